#pragma once
// Engine-side component classes and the handle objects of components.
#include <memory>

#include "Objects.h"
#include "orv/Components.h"

namespace orvengine {

// The engine object that a component's handle names.
struct ComponentObject : EngineObject {
    explicit ComponentObject(CORVComponentBase* c) : EngineObject(ObjectKind::Component), component(c) { attached = true; }
    CORVComponentBase* component;
};

// A component name or type made once and shared by every component that has it: the engine's
// own names (every area's layout is "layout" of type "RelativeLayout"), kept for the life of the
// process.
const std::shared_ptr<const ORV::StrWrapper>& SharedName(const char* text);

// Holds the member-variable values of one instance.
class MemberVarStorage : public CORVComponentBase {
public:
    explicit MemberVarStorage(const ORV::ORVJSObject& owner)
        : CORVComponentBase(owner, StorageName(), StorageType()) {}

private:
    // Every control has one: the shared names are looked up once.
    static const Name& StorageName() {
        static const Name& name = SharedName("MemberVars");
        return name;
    }
    static const Name& StorageType() {
        static const Name& type = SharedName("MemberVarComponent");
        return type;
    }
};

// Creates a component of a known type name, or null.
CORVComponentBase* MakeComponent(const ORV::ORVJSObject& owner, const ORV::StrWrapper& name,
                                 const ORV::StrWrapper& type);

}  // namespace orvengine
