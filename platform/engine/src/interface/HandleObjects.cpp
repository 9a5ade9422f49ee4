// The handle objects of engine objects: the one address by which a control, an area or a graphic
// crosses a C interface while it lives (objects/Objects.h, the object table), and the way back
// from such an address to the object's handle. Other kinds of object have none.
#include "Objects.h"
#include "orv/Objects.h"

namespace ORV {

const ORVJSObject* CObjectBase::GetHandleObject(const ORVJSObject& handle) const {
    orvengine::EngineObject* object = orvengine::ObjectTable::Instance().Find(handle.GetId());
    if (!object) return nullptr;
    switch (object->kind) {
        case orvengine::ObjectKind::Control:
        case orvengine::ObjectKind::Area:
        case orvengine::ObjectKind::Graphic: return orvengine::ObjectTable::Instance().HandOut(object);
        default: return nullptr;
    }
}

ORVJSObject CObjectBase::FromHandleObject(const void* address) {
    orvengine::EngineObject* object = orvengine::ObjectTable::Instance().FindByHandleAddress(address);
    if (!object) return ORVJSObject();
    switch (object->kind) {
        case orvengine::ObjectKind::Control:
        case orvengine::ObjectKind::Area:
        case orvengine::ObjectKind::Graphic: return object->handle;
        default: return ORVJSObject();
    }
}

bool CObjectBase::IsGoneHandleObject(const void* address) {
    return orvengine::ObjectTable::Instance().IsGoneHandleAddress(address);
}

}  // namespace ORV
