#pragma once
// The engine interface that GetPlatform returns. Asked for at every use, never kept.
#include <vector>

#include "orv/CloneMap.h"
#include "orv/Export.h"
#include "orv/Handle.h"
#include "orv/StrWrapper.h"
#include "orv/Value.h"

class CAutoVarPropRelease;
class CORVComponentBase;
class CPropFieldBase;
class IORVCtrlPlugIn;

class IORVPlatform {
public:
    // Releases an engine object that a wrapper owned.
    virtual void ReleaseObject(ORV::ORVJSObject handle) = 0;
    // Creates a component of the named type on the object owner names; null for an unknown type.
    virtual CORVComponentBase* CreateComponent(const ORV::ORVJSObject& owner, const ORV::StrWrapper& name,
                                               const ORV::StrWrapper& type) = 0;
    // Registers one control class's member-variable lists; returns the class's definition index
    // and fills in every field's index variable.
    virtual int RegisterMemberVarDefs(std::vector<CAutoVarPropRelease*>* sets) = 0;
    // Registers one member variable: its name, the class's index variable for it (the engine
    // fills it in when the definitions are registered), its default value and its deleter.
    virtual CPropFieldBase* RegisterMemberVar(const char* name, int* index, const CORVValue* defaultValue,
                                              bool inherit, int reserved1, int reserved2,
                                              const char* category, MemberVarDeleter deleter,
                                              bool designOnly) = 0;

protected:
    ~IORVPlatform() = default;
};

extern "C" ORV_ENGINE_API IORVPlatform* GetPlatform();

// The value of member variable index of the instance that handle names, or null.
ORV_ENGINE_API CORVValueEx* GetMemberVarValue(const ORV::ORVJSObject& handle, CORVComponentBase* component,
                                              int index);
// The component that holds the member variables of the instance that handle names, or null.
ORV_ENGINE_API CORVComponentBase* GetMemberVarComponent(const ORV::ORVJSObject& handle);
// Frees a control object as the exact class a plug-in made it of.
using CtrlObjectDestroyer = void (*)(IORVCtrlPlugIn* object);
// Called by a plug-in's factory with the object it is about to return: while the engine is
// asking that factory for a control object, the engine then frees the object with destroy once
// the last control instance that refers to it (the control and its clones) has ended and no call
// into the object is under way. Outside such a call it does nothing: the object belongs to
// whoever asked the factory for it. An object whose factory does not call it is kept by the
// engine for the life of the process.
ORV_ENGINE_API void SetCtrlObjectDestroyer(IORVCtrlPlugIn* object, CtrlObjectDestroyer destroy);
// Gives a registered pointer-valued field the copier that makes a clone's own copy of its object
// (orv/CloneMap.h). A field without one starts at its default (null) in a clone.
ORV_ENGINE_API void SetMemberVarCopier(CPropFieldBase* field, ORV::MemberVarCopier copier);

namespace ORV {
// Maps what a value of the source names for the clone: handles and control instances, the
// elements of an array, and record addresses (raw pointers), which become the addresses of the
// clone's copies of those records once every value is copied (null when it has none).
ORV_ENGINE_API void RemapValue(CORVValue& value, CloneMap& map);
}  // namespace ORV

namespace ORV {
// Merges two template documents: members of further replace or extend those of base, objects
// merging recursively. Returns base unchanged when further is not a JSON object.
ORV_ENGINE_API StrWrapper MergeJson(const StrWrapper& base, const StrWrapper& further);
}  // namespace ORV
