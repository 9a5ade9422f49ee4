#pragma once
// The engine's side of member variables: registered fields, per-class definitions and the
// per-instance values.
#include <memory>
#include <string>
#include <vector>

#include "Pool.h"
#include "orv/CloneMap.h"
#include "orv/Components.h"
#include "orv/Value.h"

namespace orvengine {

// A registered member variable.
class MemberField : public CPropFieldBase {
public:
    MemberField(const char* name, int* index, const CORVValue& defaultValue, MemberVarDeleter deleter);
    int* indexVariable;
    MemberVarDeleter deleter;
    ORV::MemberVarCopier copier = nullptr;  // makes a clone's own copy of the pointer value
};

// Registers a class's lists; fills every field's index variable; returns the definition index.
int RegisterDefinitions(const std::vector<CAutoVarPropRelease*>& sets);
MemberField* RegisterField(const char* name, int* index, const CORVValue* defaultValue, MemberVarDeleter deleter);
// The fields of a definition in index order (empty for an unknown index).
const std::vector<MemberField*>& DefinitionFields(int definitionIndex);

// Values of one instance, starting at the defaults.
PoolVector<std::unique_ptr<CORVValueEx>> MakeInstanceValues(int definitionIndex, CORVComponentBase* storage);
// Frees the pointer a value holds when it is the instance's own to free.
void ReleaseValue(CORVValueEx& value);
// Gives a clone's value its own copy of the source's: plain values as they are, with the engine
// objects they name mapped; a pointer value through its field's copier (null without one).
void CopyMemberValue(const CORVValueEx& from, CORVValueEx& to, CORVComponentBase* storage, ORV::CloneMap& map);

}  // namespace orvengine
