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

namespace {
EngineObject* MakeNothing(uint64_t, const void*) { return nullptr; }
void TellNothing(EngineObject*) {}
}  // namespace

EngineObject* (*ObjectTable::s_makeReserved)(uint64_t, const void*) = MakeNothing;
void (*ObjectTable::s_touched)(EngineObject*) = TellNothing;

uint64_t ObjectTable::Add(EngineObject* object) {
    if (m_claim == kQuiet) return 0;
    if (m_claim) {
        const uint64_t claimed = m_claim++;
        m_objects.Replace(claimed, object);
        return claimed;
    }
    uint64_t id = m_nextId++;
    m_objects.Insert(id, object);
    return id;
}

void ObjectTable::Remove(EngineObject* object) {
    m_objects.Erase(object->handle.GetId(), m_nextId);
    if (!object->handedOut) return;
    ORV::ORVJSObject* slot = m_handedOut.Find(object->handle.GetId());
    m_handedOut.Erase(object->handle.GetId());
    m_byHandle.Erase(reinterpret_cast<uintptr_t>(slot));
    m_slots.Give(slot);
    object->handedOut = false;
}

ORV::ORVJSObject* ObjectTable::HandOut(EngineObject* object) {
    if (object->handedOut) return m_handedOut.Find(object->handle.GetId());
    // An object kept out of the table (a template's prototype, the stand-in for no control) is
    // reached by no handle: its own handle serves.
    if (Find(object->handle.GetId()) != object) return &object->handle;
    ORV::ORVJSObject* slot = m_slots.Take(object->handle);
    m_byHandle.Insert(reinterpret_cast<uintptr_t>(slot), object);
    m_handedOut.Insert(object->handle.GetId(), slot);
    object->handedOut = true;
    return slot;
}

void ObjectTable::Unlist(uint64_t first, uint64_t last) {
    for (uint64_t id = first; id < last; ++id)
        if (EngineObject* object = Listed(id)) Remove(object);
}

EngineObject* ObjectTable::FindByHandleAddress(const void* address) const {
    return m_byHandle.Find(reinterpret_cast<uintptr_t>(address));
}

// The newest block's untaken slots first, then the oldest emptied one, so that an emptied slot
// waits as long as it can before it names another object; a new block only when every slot is
// taken.
ORV::ORVJSObject* HandleSlots::Take(const ORV::ORVJSObject& handle) {
    ORV::ORVJSObject* slot = nullptr;
    if (!m_blocks.empty() && m_used < m_blocks.back().count) {
        slot = &m_blocks.back().slots[m_used++];
    } else if (!m_free.empty()) {
        slot = m_free.front();
        m_free.pop_front();
    } else {
        const size_t count = m_blocks.empty() ? kFirstBlock : m_blocks.back().count * 2;
        m_blocks.push_back(Block{std::make_unique<ORV::ORVJSObject[]>(count), count});
        m_used = 1;
        slot = &m_blocks.back().slots[0];
    }
    *slot = handle;
    return slot;
}

void HandleSlots::Give(ORV::ORVJSObject* slot) {
    slot->SetNull();
    m_free.push_back(slot);
}

bool HandleSlots::Holds(const void* address) const {
    const auto at = reinterpret_cast<uintptr_t>(address);
    for (const Block& block : m_blocks) {
        const auto first = reinterpret_cast<uintptr_t>(block.slots.get());
        if (at >= first && at < first + block.count * sizeof(ORV::ORVJSObject)) return true;
    }
    return false;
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
