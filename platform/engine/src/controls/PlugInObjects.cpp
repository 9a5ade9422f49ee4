#include "PlugInObjects.h"

#include <unordered_map>
#include <vector>

#include "orv/Platform.h"
#include "orvengine/Inspect.h"

namespace orvengine {

namespace {

struct Owned {
    CtrlObjectDestroyer destroy = nullptr;
    int instances = 0;
};

struct Objects {
    std::unordered_map<IORVCtrlPlugIn*, Owned> owned;
    std::vector<IORVCtrlPlugIn*> kept;     // made without a destroyer: never freed
    std::vector<IORVCtrlPlugIn*> ending;   // last instance gone during a call
    int calls = 0;                         // calls into plug-in objects under way
};

Objects& TheObjects() {
    // Never destroyed: controls may end during the process's static teardown.
    static Objects* objects = new Objects;
    return *objects;
}

// The factory call the engine is making, and the destroyer its object was handed over with.
struct Asking {
    bool active = false;
    IORVCtrlPlugIn* object = nullptr;
    CtrlObjectDestroyer destroy = nullptr;
};
Asking g_asking;

void FreeIfUnused(IORVCtrlPlugIn* object) {
    Objects& objects = TheObjects();
    auto it = objects.owned.find(object);
    if (it == objects.owned.end() || it->second.instances > 0) return;
    const CtrlObjectDestroyer destroy = it->second.destroy;
    objects.owned.erase(it);  // first: the destructor may end further controls
    destroy(object);
}

}  // namespace

IORVCtrlPlugIn* MakeFactoryObject(CtrlFactory factory) {
    const Asking outer = g_asking;
    g_asking = Asking{true, nullptr, nullptr};
    IORVCtrlPlugIn* object = factory();
    const Asking answer = g_asking;
    g_asking = outer;
    if (!object) return nullptr;
    if (answer.object == object && answer.destroy) TheObjects().owned[object] = Owned{answer.destroy, 0};
    else TheObjects().kept.push_back(object);
    return object;
}

void AddObjectInstance(IORVCtrlPlugIn* object) {
    if (!object) return;
    auto& owned = TheObjects().owned;
    if (auto it = owned.find(object); it != owned.end()) ++it->second.instances;
}

void EndObjectInstance(IORVCtrlPlugIn* object) {
    if (!object) return;
    Objects& objects = TheObjects();
    auto it = objects.owned.find(object);
    if (it == objects.owned.end() || --it->second.instances > 0) return;
    if (objects.calls > 0) objects.ending.push_back(object);
    else FreeIfUnused(object);
}

PlugInCall::PlugInCall() { ++TheObjects().calls; }

PlugInCall::~PlugInCall() {
    Objects& objects = TheObjects();
    if (--objects.calls > 0) return;
    // An object may have gained an instance again meanwhile (a host-made control of it).
    while (!objects.ending.empty()) {
        IORVCtrlPlugIn* object = objects.ending.back();
        objects.ending.pop_back();
        FreeIfUnused(object);
    }
}

FactoryObjectStats FactoryObjects() { return {TheObjects().owned.size(), TheObjects().kept.size()}; }

}  // namespace orvengine

void SetCtrlObjectDestroyer(IORVCtrlPlugIn* object, CtrlObjectDestroyer destroy) {
    if (!orvengine::g_asking.active || !object) return;
    orvengine::g_asking.object = object;
    orvengine::g_asking.destroy = destroy;
}
