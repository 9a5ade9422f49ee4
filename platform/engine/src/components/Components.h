#pragma once
// Engine-side component classes and the handle objects of components.
#include "Objects.h"
#include "orv/Components.h"

namespace orvengine {

// The engine object that a component's handle names.
struct ComponentObject : EngineObject {
    explicit ComponentObject(CORVComponentBase* c) : EngineObject(ObjectKind::Component), component(c) { attached = true; }
    CORVComponentBase* component;
};

// Holds the member-variable values of one instance.
class MemberVarStorage : public CORVComponentBase {
public:
    explicit MemberVarStorage(const ORV::ORVJSObject& owner)
        : CORVComponentBase(owner, ORV::StrWrapper("MemberVars"), ORV::StrWrapper("MemberVarComponent")) {}
};

// Creates a component of a known type name, or null.
CORVComponentBase* MakeComponent(const ORV::ORVJSObject& owner, const ORV::StrWrapper& name,
                                 const ORV::StrWrapper& type);

}  // namespace orvengine
