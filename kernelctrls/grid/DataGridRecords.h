#pragma once
// The data grid's bookkeeping records, kept in its vector member variables. Records are appended
// and never removed; each list keeps, per key area, the position of the last record naming it,
// so that finding "the last match" costs a hash lookup rather than a walk of the list, and for
// each record the one before it with the same first key, so that all matches cost their number.
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "orv/MemberVars.h"
#include "orv/Objects.h"
#include "orv/Value.h"

namespace grid {

// A content row and its row header.
struct FixRowInfo {
    static constexpr int kKeys = 1;
    ORV::CArea row;
    ORV::CArea rowHeader;
    const ORV::ORVJSObject& Key(int) const { return row.GetJSObject(); }
};

// A column header's or row header's kind: 0 text, 1 combo, 2 group.
struct TypeInfo {
    static constexpr int kKeys = 1;
    ORV::CArea area;
    int32_t type = 0;
    const ORV::ORVJSObject& Key(int) const { return area.GetJSObject(); }
};

// A group's row header and the index its caller gave it.
struct GroupIndexInfo {
    static constexpr int kKeys = 1;
    ORV::CArea groupHeader;
    int32_t groupIndex = 0;
    const ORV::ORVJSObject& Key(int) const { return groupHeader.GetJSObject(); }
};

// One entry that a combo cell's popup offers.
struct ComboInfo {
    static constexpr int kKeys = 1;
    ORV::CArea cell;
    std::string items;
    const ORV::ORVJSObject& Key(int) const { return cell.GetJSObject(); }
};

// A group: found by its group row (key 0) or by its row header (key 1).
struct GroupInfo {
    static constexpr int kKeys = 2;
    ORV::CArea groupRow;
    bool expanded = true;
    int32_t position = 0;
    ORV::CArea groupHeader;
    const ORV::ORVJSObject& Key(int key) const { return key == 0 ? groupRow.GetJSObject() : groupHeader.GetJSObject(); }
};

// A group's item rows, in insertion order (a value holding an array of area objects).
struct GroupItemInfo {
    static constexpr int kKeys = 1;
    ORV::CArea groupRow;
    CORVValue items{ORV::ORVArray()};
    const ORV::ORVJSObject& Key(int) const { return groupRow.GetJSObject(); }
};

// A clone's records name the clone's copies of the areas.
inline void RemapHandles(FixRowInfo& r, ORV::CloneMap& map) {
    ORV::RemapHandles(r.row, map);
    ORV::RemapHandles(r.rowHeader, map);
}
inline void RemapHandles(TypeInfo& r, ORV::CloneMap& map) { ORV::RemapHandles(r.area, map); }
inline void RemapHandles(GroupIndexInfo& r, ORV::CloneMap& map) { ORV::RemapHandles(r.groupHeader, map); }
inline void RemapHandles(ComboInfo& r, ORV::CloneMap& map) { ORV::RemapHandles(r.cell, map); }
inline void RemapHandles(GroupInfo& r, ORV::CloneMap& map) {
    ORV::RemapHandles(r.groupRow, map);
    ORV::RemapHandles(r.groupHeader, map);
}
inline void RemapHandles(GroupItemInfo& r, ORV::CloneMap& map) {
    ORV::RemapHandles(r.groupRow, map);
    ORV::RemapHandles(r.items, map);
}

// The position of the last record naming each key area, by the area's id: an open-addressed
// table (linear probing, at most three quarters full) of 12-byte slots, so that a list of a
// record per row keeps no node per record and a lookup reads one slot or a few beside it. Its
// size is a prime and an id's first slot the id modulo it: areas made one after another, whose
// ids rise by a like step, lie in order along the table, so that a walk of the rows in order
// reads it in order too.
class LastRecordIndex {
public:
    static constexpr uint32_t kNone = UINT32_MAX;

    // The position recorded for id; kNone when none is.
    uint32_t Find(uint64_t id) const {
        if (m_slots.empty()) return kNone;
        for (size_t at = Home(id);; at = Next(at)) {
            const Slot& slot = m_slots[at];
            if (slot.position == kNone) return kNone;
            if (slot.Id() == id) return slot.position;
        }
    }
    // Records position for id; answers the position it had (kNone when it had none).
    uint32_t Set(uint64_t id, uint32_t position) {
        if (4 * (m_used + 1) > 3 * m_slots.size()) Grow();
        for (size_t at = Home(id);; at = Next(at)) {
            Slot& slot = m_slots[at];
            if (slot.position == kNone) {
                slot = Slot::Of(id, position);
                ++m_used;
                return kNone;
            }
            if (slot.Id() == id) return std::exchange(slot.position, position);
        }
    }
    void clear() {
        m_slots.clear();
        m_used = 0;
        m_size = 0;
    }
    size_t size() const { return m_used; }

private:
    // The id in two halves, so that a slot takes 12 bytes rather than 16.
    struct Slot {
        uint32_t low = 0, high = 0;
        uint32_t position = kNone;  // kNone: the slot is free
        uint64_t Id() const { return uint64_t(high) << 32 | low; }
        static Slot Of(uint64_t id, uint32_t position) {
            return Slot{static_cast<uint32_t>(id), static_cast<uint32_t>(id >> 32), position};
        }
    };

    // The first prime past each power of two from 16 on.
    static constexpr uint64_t kSizes[] = {17,        37,        67,        131,        257,        521,       1031,
                                          2053,      4099,      8209,      16411,      32771,      65537,     131101,
                                          262147,    524309,    1048583,   2097169,    4194319,    8388617,   16777259,
                                          33554467,  67108879,  134217757, 268435459,  536870923,  1073741827, 2147483659,
                                          4294967311};

    size_t Home(uint64_t id) const { return static_cast<size_t>(id % m_slots.size()); }
    size_t Next(size_t at) const { return at + 1 == m_slots.size() ? 0 : at + 1; }
    void Grow() {
        std::vector<Slot> old = std::exchange(m_slots, std::vector<Slot>(kSizes[m_size++]));
        m_used = 0;
        for (const Slot& slot : old)
            if (slot.position != kNone) Set(slot.Id(), slot.position);
    }

    std::vector<Slot> m_slots;
    size_t m_used = 0;
    size_t m_size = 0;  // the next size to grow to, in kSizes
};

template <class R>
class RecordList {
public:
    void Append(R record) {
        Index(record, static_cast<uint32_t>(m_records.size()));
        m_records.push_back(std::move(record));
    }
    // A clone's copy: every record's areas mapped, the keys found again by the mapped areas.
    void Remap(ORV::CloneMap& map) {
        m_previous.clear();
        for (auto& last : m_last) last.clear();
        for (size_t i = 0; i < m_records.size(); ++i) {
            RemapHandles(m_records[i], map);
            Index(m_records[i], static_cast<uint32_t>(i));
        }
    }
    // Every record whose first key area is handle, in list order.
    std::vector<R*> All(const ORV::ORVJSObject& handle) {
        std::vector<R*> found;
        if (handle.IsNull()) return found;
        for (uint32_t at = m_last[0].Find(handle.GetId()); at != kNone; at = m_previous[at]) found.push_back(&m_records[at]);
        return {found.rbegin(), found.rend()};
    }
    // The last record whose key area is handle; null when none (or for a null handle).
    R* Last(const ORV::ORVJSObject& handle, int key = 0) {
        if (handle.IsNull()) return nullptr;
        return LastOfLive(handle, key);
    }
    // The same by the id of an area known to be alive (one of a live child list): no look-up of
    // the handle itself.
    R* LastOfLive(const ORV::ORVJSObject& handle, int key = 0) {
        const uint32_t found = m_last[key].Find(handle.GetId());
        return found == kNone ? nullptr : &m_records[found];
    }
    std::deque<R>& Records() { return m_records; }
    size_t size() const { return m_records.size(); }

private:
    static constexpr uint32_t kNone = LastRecordIndex::kNone;

    // Keys the record at position (the next one, or its own place again).
    void Index(const R& record, uint32_t position) {
        uint32_t previous = kNone;
        for (int k = 0; k < R::kKeys; ++k) {
            if (record.Key(k).IsNull()) continue;
            const uint32_t before = m_last[k].Set(record.Key(k).GetId(), position);
            if (k == 0) previous = before;
        }
        m_previous.push_back(previous);
    }

    // Deques: a list of a record per row grows without moving (or copying) the records it holds.
    std::deque<R> m_records;
    std::deque<uint32_t> m_previous;  // the record before each with the same first key, or kNone
    std::array<LastRecordIndex, R::kKeys> m_last;
};

template <class R>
void RemapHandles(RecordList<R>& list, ORV::CloneMap& map) {
    list.Remap(map);
}

}  // namespace grid
