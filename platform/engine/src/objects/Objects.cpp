#include "Objects.h"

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
    m_objects.emplace(id, object);
    m_byHandle.emplace(&object->handle, object);
    return id;
}

void ObjectTable::Remove(EngineObject* object) {
    m_objects.erase(object->handle.GetId());
    m_byHandle.erase(&object->handle);
}

void ObjectTable::Unlist(uint64_t first, uint64_t last) {
    for (uint64_t id = first; id < last; ++id)
        if (EngineObject* object = Find(id)) {
            Remove(object);
            m_unlisted.push_back(object);
        }
}

EngineObject* ObjectTable::FindByHandleAddress(const void* address) const {
    auto it = m_byHandle.find(address);
    return it == m_byHandle.end() ? nullptr : it->second;
}

EngineObject* ObjectTable::Find(uint64_t id) const {
    if (id == 0) return nullptr;
    auto it = m_objects.find(id);
    return it == m_objects.end() ? nullptr : it->second;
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

}  // namespace orvengine
