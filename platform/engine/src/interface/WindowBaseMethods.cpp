// The skin window's base object: what the browser library's binding reads from and hands to a
// skin window (its native window; the library's window procedure and client handler).
#include "Skin.h"
#include "orv/Objects.h"

namespace {

orvengine::SkinWindow* Self(ORV::CORVWindowBase* base) { return static_cast<orvengine::SkinWindow*>(base); }
const orvengine::SkinWindow* Self(const ORV::CORVWindowBase* base) {
    return static_cast<const orvengine::SkinWindow*>(base);
}

}  // namespace

namespace ORV {

void* CORVWindowBase::GetHWND() const { return Self(this)->ownNativeHandle; }
void CORVWindowBase::SetWEQWindowProc(void* procedure) { Self(this)->weqWindowProc = procedure; }
void* CORVWindowBase::GetWEQWindowProc() const { return Self(this)->weqWindowProc; }
void CORVWindowBase::SetWEQClientHandler(void* handler) { Self(this)->weqClientHandler = handler; }
void* CORVWindowBase::GetWEQClientHandler() const { return Self(this)->weqClientHandler; }

CORVWindowBase* CORVWindow::GetWindowBase() const { return orvengine::FindWindow(m_handle); }

}  // namespace ORV
