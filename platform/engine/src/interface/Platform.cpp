// The platform interface, member-variable registration entry points and template merging.
#include "Components.h"
#include "JsonReader.h"
#include "MemberVars.h"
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

void MergeInto(Json& base, const Json& further) {
    for (auto it = further.begin(); it != further.end(); ++it) {
        auto existing = base.find(it.key());
        if (existing != base.end() && existing->is_object() && it->is_object())
            MergeInto(*existing, *it);
        else
            base[it.key()] = *it;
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
