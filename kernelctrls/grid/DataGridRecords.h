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
#include <unordered_map>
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

template <class R>
class RecordList {
public:
    void Append(R record) {
        Index(record, m_records.size());
        m_records.push_back(std::move(record));
    }
    // A clone's copy: every record's areas mapped, the keys found again by the mapped areas.
    void Remap(ORV::CloneMap& map) {
        m_previous.clear();
        for (auto& last : m_last) last.clear();
        for (size_t i = 0; i < m_records.size(); ++i) {
            RemapHandles(m_records[i], map);
            Index(m_records[i], i);
        }
    }
    // Every record whose first key area is handle, in list order.
    std::vector<R*> All(const ORV::ORVJSObject& handle) {
        std::vector<R*> found;
        if (handle.IsNull()) return found;
        const auto last = m_last[0].find(handle.GetId());
        for (size_t at = last == m_last[0].end() ? kNone : last->second; at != kNone; at = m_previous[at])
            found.push_back(&m_records[at]);
        return {found.rbegin(), found.rend()};
    }
    // The last record whose key area is handle; null when none (or for a null handle).
    R* Last(const ORV::ORVJSObject& handle, int key = 0) {
        if (handle.IsNull()) return nullptr;
        const auto found = m_last[key].find(handle.GetId());
        return found == m_last[key].end() ? nullptr : &m_records[found->second];
    }
    // The same by the id of an area known to be alive (one of a live child list): no look-up of
    // the handle itself.
    R* LastOfLive(const ORV::ORVJSObject& handle, int key = 0) {
        const auto found = m_last[key].find(handle.GetId());
        return found == m_last[key].end() ? nullptr : &m_records[found->second];
    }
    std::deque<R>& Records() { return m_records; }
    size_t size() const { return m_records.size(); }

private:
    static constexpr size_t kNone = static_cast<size_t>(-1);

    // Keys the record at position (the next one, or its own place again).
    void Index(const R& record, size_t position) {
        size_t previous = kNone;
        for (int k = 0; k < R::kKeys; ++k) {
            if (record.Key(k).IsNull()) continue;
            const auto [at, fresh] = m_last[k].try_emplace(record.Key(k).GetId(), position);
            if (k == 0 && !fresh) previous = at->second;
            at->second = position;
        }
        m_previous.push_back(previous);
    }

    // Deques: a list of a record per row grows without moving (or copying) the records it holds.
    std::deque<R> m_records;
    std::deque<size_t> m_previous;  // the record before each with the same first key, or kNone
    std::array<std::unordered_map<uint64_t, size_t>, R::kKeys> m_last;
};

template <class R>
void RemapHandles(RecordList<R>& list, ORV::CloneMap& map) {
    list.Remap(map);
}

}  // namespace grid
