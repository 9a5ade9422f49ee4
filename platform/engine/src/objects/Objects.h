#pragma once
// The engine's object table: every engine object has an id; handles carry the id, so a handle
// of an object that is gone simply finds nothing.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "FlatMap.h"
#include "IdTable.h"
#include "Pool.h"
#include "orv/Handle.h"

namespace orvengine {

enum class ObjectKind : uint8_t { Control, Area, Graphic, Component, Window, Render };

struct EngineObject {
    explicit EngineObject(ObjectKind k);
    virtual ~EngineObject();
    EngineObject(const EngineObject&) = delete;
    EngineObject& operator=(const EngineObject&) = delete;

    // Engine objects are made and destroyed by the thousand (every control copies its template's
    // areas and graphics): they come from per-size free lists (ObjectPool.cpp) instead of the
    // general heap, whose search and consolidation of large blocks cost more than the copy.
    static void* operator new(size_t size);
    static void operator delete(void* block, size_t size) noexcept;

    const ObjectKind kind;
    // The switches, a bit each, so that the record keeps four bytes for its kind's use (below).
    // Attached objects belong to their parent in a tree; detached ones to the wrapper that the
    // engine handed them to as owner.
    bool attached : 1 = false;
    // A wrapper owns the object: a detached object waits for that wrapper's release.
    bool wrapperOwned : 1 = false;
    // A property reference of its control's own list names the object: when it goes, the
    // control forgets them. Most objects (the rows of a list) have none, and go without a look-up.
    bool referenced : 1 = false;
    // A handle object was handed out for it (ObjectTable::HandOut): few objects have one, so the
    // table keeps it by the object's id instead of every object keeping room for its address.
    bool handedOut : 1 = false;
    // Part of a tree that copies made from it share unmade (see Area.h, ChildSnapshot): found by
    // its handle, it may be written, and copies made later no longer share what they shared.
    bool snapshotted : 1 = false;
    // (An area) copies made of it share a snapshot of its children.
    bool snapshotSource : 1 = false;
    // Room the record has anyway (it would be padding before the handle): an area that is a child
    // of a long flow placed on demand keeps there the flow's generation it was last placed in
    // (see LazyFlow, layout/LongListForms.h); other kinds leave it 0.
    uint32_t placedGeneration = 0;
    ORV::ORVJSObject handle;  // the object's own handle
};

// The handle objects that the engine hands out: slots holding a copy of their object's handle,
// in blocks kept for the life of the process that hold nothing else. An address once handed out
// therefore stays a handle object's: when its object goes the slot is emptied (it reads as a null
// handle), and no other memory (a host's own copy of a handle) can ever lie at that address.
// Emptied slots are taken again oldest first, and only when the newest block has no untaken slot
// left, so a stale address stays unused as long as the others allow, and the slots never exceed
// twice the most handle objects out at one time by more than the first block.
class HandleSlots {
public:
    // A slot holding handle.
    ORV::ORVJSObject* Take(const ORV::ORVJSObject& handle);
    // The slot's object is gone: the slot is emptied and waits to be taken again.
    void Give(ORV::ORVJSObject* slot);
    // Whether address lies in a slot (compared, never read).
    bool Holds(const void* address) const;

private:
    static constexpr size_t kFirstBlock = 256;
    struct Block {
        std::unique_ptr<ORV::ORVJSObject[]> slots;
        size_t count;
    };
    std::vector<Block> m_blocks;  // each twice the size of the one before
    std::deque<ORV::ORVJSObject*> m_free;  // emptied slots, oldest first
    size_t m_used = 0;  // slots of the last block taken at least once
};

class ObjectTable {
public:
    static ObjectTable& Instance();

    uint64_t Add(EngineObject* object);
    void Remove(EngineObject* object);
    // The object of id. A reserved id makes its object now (see Reserve); an object of a shared
    // snapshot's source tells it that it may be written.
    EngineObject* Find(uint64_t id) const {
        EngineObject* object = m_objects.Find(id);
        if (IsReservation(object)) return s_makeReserved(id, Reservation(object));
        if (object && object->snapshotted && !m_reading) s_touched(object);
        return object;
    }
    // The object listed under id as it is: null for a reservation; nothing is made or told.
    EngineObject* Listed(uint64_t id) const {
        EngineObject* object = m_objects.Find(id);
        return IsReservation(object) ? nullptr : object;
    }

    // Reserved ids: objects to be made on first use keep the ids they would have had when made at
    // once. TakeIds hands out count ids in sequence; Reserve lists one of them for maker (what
    // s_makeReserved is given to make it: an address of at least 2-byte alignment); the object
    // then made takes it (ClaimIds), or Unreserve frees it. A reserved id counts as a live object.
    uint64_t TakeIds(uint64_t count) {
        const uint64_t first = m_nextId;
        m_nextId += count;
        return first;
    }
    void Reserve(uint64_t id, const void* maker) {
        m_objects.Insert(id, reinterpret_cast<EngineObject*>(reinterpret_cast<uintptr_t>(maker) | kReserved));
    }
    // The maker id was reserved for, or null.
    const void* ReservedFor(uint64_t id) const {
        EngineObject* object = m_objects.Find(id);
        return IsReservation(object) ? Reservation(object) : nullptr;
    }
    void Unreserve(uint64_t id) {
        if (ReservedFor(id)) m_objects.Erase(id, m_nextId);
    }
    // While a claim lasts, the objects made take the ids from first on, in turn (reserved ones);
    // while a quiet one lasts, they get no id (kept where no handle reaches them).
    class ClaimIds {
    public:
        explicit ClaimIds(uint64_t first) : m_saved(std::exchange(Instance().m_claim, first)) {}
        ~ClaimIds() { Instance().m_claim = m_saved; }
        ClaimIds(const ClaimIds&) = delete;
        ClaimIds& operator=(const ClaimIds&) = delete;

    private:
        uint64_t m_saved;
    };
    static constexpr uint64_t kQuiet = UINT64_MAX;
    // While it lasts, finding a snapshot's source object tells nothing (the finder only reads).
    class Reading {
    public:
        Reading() { ++Instance().m_reading; }
        ~Reading() { --Instance().m_reading; }
        Reading(const Reading&) = delete;
        Reading& operator=(const Reading&) = delete;
    };
    static EngineObject* (*s_makeReserved)(uint64_t id, const void* maker);
    static void (*s_touched)(EngineObject* object);
    template <class T>
    T* Find(const ORV::ORVJSObject& handle, ObjectKind kind) const {
        EngineObject* object = Find(handle.GetId());
        return object && object->kind == kind ? static_cast<T*>(object) : nullptr;
    }
    // The object's handle object (a slot holding its handle, the same one while it lives), whose
    // address FindByHandleAddress then knows. Addresses are listed only once handed out: most
    // objects never are, and listing each one as it is made would cost every object built a
    // second table entry. An object kept out of the table gives its own handle.
    ORV::ORVJSObject* HandOut(EngineObject* object);
    // The live object whose handle object is at address (compared, never read), or null.
    EngineObject* FindByHandleAddress(const void* address) const;
    // Whether address is a handle object handed out for an object that is gone (compared, never
    // read).
    bool IsGoneHandleAddress(const void* address) const {
        return m_slots.Holds(address) && !FindByHandleAddress(address);
    }
    size_t LiveCount() const { return m_objects.size(); }
    // The id the next object gets.
    uint64_t NextId() const { return m_nextId; }
    // Takes the objects made with ids from first up to (not including) last out of the table,
    // for objects kept where no handle may reach them (their owner holds them).
    void Unlist(uint64_t first, uint64_t last);

private:
    static constexpr uintptr_t kReserved = 1;
    static bool IsReservation(const EngineObject* object) { return reinterpret_cast<uintptr_t>(object) & kReserved; }
    static const void* Reservation(const EngineObject* object) {
        return reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(object) & ~kReserved);
    }
    IdTable<EngineObject> m_objects;   // by id
    FlatMap<EngineObject> m_byHandle;  // by the address of the object's handle object, once handed out
    FlatMap<ORV::ORVJSObject> m_handedOut;  // the handle object of each object that has one, by id
    HandleSlots m_slots;
    uint64_t m_nextId = 1;
    uint64_t m_claim = 0;  // 0: none; kQuiet: no ids
    unsigned m_reading = 0;
};

// Old id -> new id of every area and graphic a deep copy made, sorted by old id (IdMapSort).
using IdMap = std::vector<std::pair<uint64_t, uint64_t>, PoolAllocator<std::pair<uint64_t, uint64_t>>>;
void IdMapSort(IdMap& map);
// A graphic (by id) whose copy an area copy shares instead of copying it: the copy's area and
// the graphic's number among its graphics.
struct SharedBound {
    uint64_t graphic;
    uint64_t area;
    uint32_t slot;
};
using SharedBoundList = std::vector<SharedBound>;
// The copy's id of an original, or 0.
uint64_t IdMapFind(const IdMap& map, uint64_t original);

// ReleaseObject of the platform interface: the owning wrapper lets go; a detached object is
// destroyed. Returns false when the handle names nothing, which counts as a stale release.
bool ReleaseDetached(const ORV::ORVJSObject& handle);
size_t StaleReleaseCount();

}  // namespace orvengine
