// Handles and instances.
#include "Control.h"
#include "Objects.h"
#include "orv/Handle.h"

namespace ORV {

ORVJSObject::ORVJSObject() : m_id(0) {}
ORVJSObject::ORVJSObject(uint64_t id) : m_id(id) {}
ORVJSObject::ORVJSObject(const ORVJSObject& other) = default;
ORVJSObject& ORVJSObject::operator=(const ORVJSObject& other) = default;
ORVJSObject::~ORVJSObject() = default;

// Asks the object table rather than comparing the id with 0, so a handle with a nonzero id also
// reads as null once the table finds no object under it.
bool ORVJSObject::IsNull() const { return orvengine::ObjectTable::Instance().Find(m_id) == nullptr; }
// Only this copy of the handle lets go of its id; the object and other handles to it are
// untouched.
void ORVJSObject::SetNull() { m_id = 0; }

tagInstance* ORVJSObject::GetCtrlHandle() const {
    orvengine::Control* control = orvengine::FindControl(*this);
    // Callers get a usable pointer even for a handle that names no control: the one NullControl
    // object stands in, so a null check on the result tells nothing.
    return control ? control : &orvengine::NullControl();
}

}  // namespace ORV

namespace {
// The downcast is unchecked, so it holds only for a tagCtrlHandle that is the base part of an
// orvengine::Control.
orvengine::Control* Self(const tagCtrlHandle* handle) {
    return static_cast<orvengine::Control*>(const_cast<tagInstance*>(static_cast<const tagInstance*>(handle)));
}
}  // namespace

void tagCtrlHandle::AttachCloneIns(const ORV::ORVJSObject& handle) {
    orvengine::Control* self = Self(this);
    IORVCtrlPlugIn* object = self->plugIn;
    if (!object) return;
    // The current binding is copied before the push, so that DetachCloneIns can compare and
    // restore it. Nested attaches unwind last in, first out.
    self->savedBindings.push_back(*object->GetJSObject());
    object->PushJSObject(handle);
}

void tagCtrlHandle::DetachCloneIns() {
    orvengine::Control* self = Self(this);
    IORVCtrlPlugIn* object = self->plugIn;
    if (!object || self->savedBindings.empty()) return;
    // Taken by value, because pop_back destroys the element that back() refers to.
    ORV::ORVJSObject previous = self->savedBindings.back();
    self->savedBindings.pop_back();
    object->PopJSObject();
    // An object whose stack did not hold the previous binding falls back to empty on the pop.
    if (*object->GetJSObject() != previous) object->SetJSObject(previous);
}

ORV::CCtrlBase* tagInstance::GetCtrlBase(bool) const { return &Self(this)->wrapper; }
IORVCtrlPlugIn* tagInstance::GetCtrlPlugIn() const { return Self(this)->plugIn; }
ORV::ORVJSObject* tagInstance::GetJSObject() const { return orvengine::ObjectTable::Instance().HandOut(Self(this)); }
