// The platform interface, member-variable registration entry points and template merging.
#include "Components.h"
#include "JsonReader.h"
#include "MemberVars.h"
#include "NameIndex.h"
#include "Objects.h"
#include "orv/Platform.h"

namespace {

class Platform final : public IORVPlatform {
public:
    void ReleaseObject(ORV::ORVJSObject handle) override { orvengine::ReleaseDetached(handle); }

    CORVComponentBase* CreateComponent(const ORV::ORVJSObject& owner, const ORV::StrWrapper& name,
                                       const ORV::StrWrapper& type) override {
        return orvengine::MakeComponent(owner, name, type);
    }

    int RegisterMemberVarDefs(std::vector<CAutoVarPropRelease*>* sets) override {
        return sets ? orvengine::RegisterDefinitions(*sets) : -1;
    }

    CPropFieldBase* RegisterMemberVar(const char* name, int* index, const CORVValue* defaultValue, bool, int, int,
                                      const char*, MemberVarDeleter deleter, bool) override {
        return orvengine::RegisterField(name, index, defaultValue, deleter);
    }
};

using orvengine::Json;

// Merges the members of further into the object base: a member of both that is an object in both
// is merged in turn, any other takes further's value at base's place, and the rest are added at
// base's end, in further's order. base's members are found through a NameIndex, so that merging
// costs time linear in the members of both.
void MergeInto(Json& base, const Json& further) {
    // The members as the list they are (the object's own operator[] takes keys).
    Json::object_t::Container& members = base.get_ref<Json::object_t&>();
    orvengine::NameIndex names;
    auto nameAt = [&](size_t i) -> const std::string& { return members[i].first; };
    for (auto it = further.begin(); it != further.end(); ++it) {
        const size_t same = names.Find(it.key(), members.size(), nameAt);
        if (same == orvengine::NameIndex::kNone)
            members.emplace_back(it.key(), *it);
        else if (members[same].second.is_object() && it->is_object())
            MergeInto(members[same].second, *it);
        else
            members[same].second = *it;
    }
}

}  // namespace

IORVPlatform* GetPlatform() {
    static Platform platform;
    return &platform;
}

namespace ORV {

StrWrapper MergeJson(const StrWrapper& base, const StrWrapper& further) {
    // Documents the engine's reader refuses (not JSON, nested too deep) merge like non-objects.
    Json merged, extra;
    orvengine::JsonProblem problem;
    if (!orvengine::ReadJson(base.ToStdString(), merged, problem) || !orvengine::ReadJson(further.ToStdString(), extra, problem))
        return base;
    if (!merged.is_object() || !extra.is_object()) return base;
    MergeInto(merged, extra);
    return StrWrapper(merged.dump());
}

}  // namespace ORV
