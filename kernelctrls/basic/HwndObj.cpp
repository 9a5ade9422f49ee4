#include "basic/HwndObj.h"

#include <algorithm>

#include "frame/CtrlAccess.h"
#include "frame/Flat.h"
#include "orv/JsCppAPIs.h"
#include "orv/ScriptFunction.h"

using ORV::StrWrapper;

namespace {

// The instance's own window list (made on first use; a clone starts with a copy of its source's:
// the windows are the host's to show, never the control's to destroy).
ORV::MemberVar<CORVHwndObj::WindowList> s_vecHwnds;

}  // namespace

ORV::MemberVarList& CORVHwndObj::MemberVars() {
    static ORV::MemberVarList vars{
        {"vecHwnds", s_vecHwnds},
    };
    return vars;
}

#define ORV_KC_CLASS CORVHwndObj

namespace {

// The fields are registered when the plug-in is loaded, as every class's table is.
const ORV::MemberVarList& s_hwndObjVars = CORVHwndObj::MemberVars();

const ORV::ScriptTable<CORVHwndObj> s_hwndObjScripts{ORV_KC_HWNDOBJ_METHODS(ORV_KC_SCRIPT)};

void ShowOrHide(double window, bool visible) {
    ORV::CJsCppAPIs::ShowCtrl(window, visible ? CORVHwndObj::kShow : CORVHwndObj::kHide);
}

}  // namespace

CORVHwndObj& CORVHwndObj::operator=(const ORV::CCtrlBase& control) {
    CORVCtrl::operator=(control);
    return *this;
}

CORVHwndObj::~CORVHwndObj() = default;

StrWrapper CORVHwndObj::GetTypeName() { return StrWrapper("ORVHwndObj"); }

// ---- background ----

void CORVHwndObj::SetBackColor(const ORV::Color& color) {
    SetProp("DrawColor", true);
    ORV::GraphicOf<ORV::CRectangleGraphic>(*this, "Background", "bgColor", ORV::UISTATE_NORMAL).SetColor(m_handle, color);
}

ORV::Color CORVHwndObj::GetBackColor() {
    return ORV::GraphicOf<ORV::CRectangleGraphic>(*this, "Background", "bgColor", ORV::UISTATE_NORMAL).GetColor(m_handle);
}

// ---- the window list ----

void CORVHwndObj::Attach(double window, bool visible) {
    WindowList& windows = *s_vecHwnds.Get(*this);
    bool known = std::any_of(windows.begin(), windows.end(), [&](const WindowEntry& e) { return e.window == window; });
    if (!known) windows.push_back(WindowEntry{window, visible});
    ShowOrHide(window, true);
}

void CORVHwndObj::Detach(double window) {
    WindowList& windows = *s_vecHwnds.Get(*this);
    auto entry = std::find_if(windows.begin(), windows.end(), [&](const WindowEntry& e) { return e.window == window; });
    if (entry != windows.end()) windows.erase(entry);
}

void CORVHwndObj::DetachAll() { s_vecHwnds.Get(*this)->clear(); }

bool CORVHwndObj::IsAttachedHandleExits(double window) {
    const WindowList& windows = *s_vecHwnds.Get(*this);
    return std::any_of(windows.begin(), windows.end(), [&](const WindowEntry& e) { return e.window == window; });
}

void CORVHwndObj::SetWinObjVisible(double window, bool visible) {
    for (WindowEntry& entry : *s_vecHwnds.Get(*this)) {
        if (entry.window == window) {
            entry.visible = visible;
            ShowOrHide(entry.window, visible);
        } else if (visible) {
            ShowOrHide(entry.window, false);  // the other windows keep their flags
        }
    }
}

void CORVHwndObj::SetVisible(bool visible) {
    GetCtrlBase()->SetVisible(visible);
    for (WindowEntry& entry : *s_vecHwnds.Get(*this)) {
        entry.visible = visible;
        ShowOrHide(entry.window, visible);
    }
}

// Reads the list without making one: a host that never had windows only lays itself out.
void CORVHwndObj::ReSize() {
    ORV::CCtrlBase* control = GetCtrlBase();
    control->ReSize(true);
    const ORV::Rect rect = control->GetRect(m_handle);
    const WindowList* windows = s_vecHwnds.Find(*this);
    if (!windows) return;
    for (const WindowEntry& entry : *windows)
        if (entry.visible) ORV::CJsCppAPIs::MoveCtrl(entry.window, rect.left, rect.top, rect.GetWidth(), rect.GetHeight());
}

#undef ORV_KC_CLASS
