#include "Objects.h"

#include <algorithm>

namespace orvengine {

namespace {
size_t g_staleReleases = 0;
}

EngineObject::EngineObject(ObjectKind k) : kind(k) { handle = ORV::ORVJSObject(ObjectTable::Instance().Add(this)); }

EngineObject::~EngineObject() { ObjectTable::Instance().Remove(this); }

ObjectTable& ObjectTable::Instance() {
    // Never destroyed: plug-ins and hosts may release objects during their own static teardown.
    static ObjectTable* table = new ObjectTable;
    return *table;
}

uint64_t ObjectTable::Add(EngineObject* object) {
    uint64_t id = m_nextId++;
    m_objects.Insert(id, object);
    return id;
}

void ObjectTable::Remove(EngineObject* object) {
    m_objects.Erase(object->handle.GetId());
    if (object->handedOut) m_byHandle.Erase(reinterpret_cast<uintptr_t>(&object->handle));
    object->handedOut = false;
}

ORV::ORVJSObject* ObjectTable::HandOut(EngineObject* object) {
    if (!object->handedOut && Find(object->handle.GetId()) == object) {
        m_byHandle.Insert(reinterpret_cast<uintptr_t>(&object->handle), object);
        object->handedOut = true;
    }
    return &object->handle;
}

void ObjectTable::Unlist(uint64_t first, uint64_t last) {
    for (uint64_t id = first; id < last; ++id)
        if (EngineObject* object = Find(id)) {
            Remove(object);
            m_unlisted.push_back(object);
        }
}

EngineObject* ObjectTable::FindByHandleAddress(const void* address) const {
    return m_byHandle.Find(reinterpret_cast<uintptr_t>(address));
}

bool ReleaseDetached(const ORV::ORVJSObject& handle) {
    EngineObject* object = ObjectTable::Instance().Find(handle.GetId());
    if (!object) {
        ++g_staleReleases;
        return false;
    }
    object->wrapperOwned = false;
    if (!object->attached) delete object;
    return true;
}

size_t StaleReleaseCount() { return g_staleReleases; }

void IdMapSort(IdMap& map) { std::sort(map.begin(), map.end()); }

uint64_t IdMapFind(const IdMap& map, uint64_t original) {
    auto it = std::lower_bound(map.begin(), map.end(), std::make_pair(original, uint64_t(0)));
    return it != map.end() && it->first == original ? it->second : 0;
}

}  // namespace orvengine
