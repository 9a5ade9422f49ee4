#pragma once
// The distinct ids of a list of areas, each with its slot (its number among them in first-seen
// order), in one flat table searched by open addressing: building it and each look-up cost O(1),
// and neither allocates per id. Ids are nonzero; id 0 (a null handle) is found nowhere. The data
// grid finds its row headers by id with it when it sorts them to its rows.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace grid {

class IdSlots {
public:
    // A table for at most count ids.
    explicit IdSlots(size_t count);
    // Gives id the next slot unless it has one.
    void Add(uint64_t id);
    // The slot of id, or -1.
    ptrdiff_t Find(uint64_t id) const;
    size_t size() const { return m_count; }

private:
    struct Entry {
        uint64_t id = 0;
        size_t slot = 0;
    };
    // Where id is, or the empty entry where it would go (the table is never more than half full).
    size_t At(uint64_t id) const;

    std::vector<Entry> m_entries;
    unsigned m_shift = 0;
    size_t m_count = 0;
};

}  // namespace grid
