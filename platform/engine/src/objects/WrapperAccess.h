#pragma once
// What the engine sets in wrappers that the framework leaves to it.
#include "Objects.h"
#include "orv/Objects.h"

namespace orvengine {

struct WrapperAccess {
    // Hands the object to the wrapper as its owner.
    static void Adopt(ORV::CBase& wrapper, EngineObject& object) {
        wrapper.m_handle = object.handle;
        wrapper.m_bOwned = true;
        object.wrapperOwned = true;
    }
    static void SetHandle(ORV::CBase& wrapper, const ORV::ORVJSObject& handle) { wrapper.m_handle = handle; }
};

}  // namespace orvengine
