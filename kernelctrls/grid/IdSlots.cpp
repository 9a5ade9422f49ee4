/*
 * Builds and probes a power-of-two table of ids and their slots. The constructor fixes the size
 * for good, so Add must not bring in more distinct ids than count. Add and Find both go through
 * At, which stops at the id or at a free entry.
 */
#include "grid/IdSlots.h"

#include <bit>

namespace grid {

IdSlots::IdSlots(size_t count) {
    size_t capacity = 16;
    while (capacity < 2 * count) capacity *= 2;
    m_entries.resize(capacity);
    // For a count of 10 the capacity is 32 and the shift 64 - 5 = 59, so the top five bits of the
    // product pick an entry from 0 to 31.
    m_shift = 64 - static_cast<unsigned>(std::countr_zero(capacity));
}

void IdSlots::Add(uint64_t id) {
    if (id == 0) return;
    Entry& entry = m_entries[At(id)];
    if (entry.id == 0) entry = {id, m_count++};
}

ptrdiff_t IdSlots::Find(uint64_t id) const {
    if (id == 0) return -1;
    const Entry& entry = m_entries[At(id)];
    return entry.id == id ? static_cast<ptrdiff_t>(entry.slot) : -1;
}

size_t IdSlots::At(uint64_t id) const {
    const size_t mask = m_entries.size() - 1;
    size_t at = static_cast<size_t>((id * 0x9E3779B97F4A7C15ull) >> m_shift);
    while (m_entries[at].id != id && m_entries[at].id != 0) at = (at + 1) & mask;
    return at;
}

}  // namespace grid
