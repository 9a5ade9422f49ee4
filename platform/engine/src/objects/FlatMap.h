#pragma once
// A hash map from nonzero 64-bit keys to pointers, in one array (open addressing, linear probing,
// deletion by shifting back). The object table looks objects up on every step of layout, drawing
// and input: a lookup here is a multiplication and usually one cache line, where a node-based map
// costs a division and a pointer chase.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvengine {

template <class T>
class FlatMap {
public:
    // The value stored under key, or null; key 0 is never stored.
    T* Find(uint64_t key) const {
        if (key == 0 || m_slots.empty()) return nullptr;
        for (size_t i = Home(key);; i = Next(i)) {
            const Slot& slot = m_slots[i];
            if (slot.key == key) return slot.value;
            if (slot.key == 0) return nullptr;
        }
    }

    // Stores value under key (a nonzero key not yet stored).
    void Insert(uint64_t key, T* value) {
        if ((m_size + 1) * 4 > m_slots.size() * 3) Grow();
        size_t i = Home(key);
        while (m_slots[i].key != 0) i = Next(i);
        m_slots[i] = Slot{key, value};
        ++m_size;
    }

    // Removes key when it is stored; the entries after it in its run move back so that every
    // entry stays reachable from its home slot.
    void Erase(uint64_t key) {
        if (key == 0 || m_slots.empty()) return;
        size_t hole = Home(key);
        while (m_slots[hole].key != key) {
            if (m_slots[hole].key == 0) return;
            hole = Next(hole);
        }
        for (size_t i = Next(hole); m_slots[i].key != 0; i = Next(i)) {
            const size_t home = Home(m_slots[i].key);
            // The entry may fill the hole unless its home lies cyclically in (hole, i].
            const bool homeAfterHole = hole <= i ? (home > hole && home <= i) : (home > hole || home <= i);
            if (homeAfterHole) continue;
            m_slots[hole] = m_slots[i];
            hole = i;
        }
        m_slots[hole] = Slot{};
        --m_size;
    }

    size_t size() const { return m_size; }

private:
    struct Slot {
        uint64_t key = 0;
        T* value = nullptr;
    };

    // Keys four apart in sequence share a group of four neighbouring slots (ids are handed out in
    // order, and a control's objects are made, walked and destroyed together, so they share cache
    // lines); the groups themselves are spread by Fibonacci hashing.
    size_t Home(uint64_t key) const {
        const size_t group = static_cast<size_t>(((key >> 2) * 0x9E3779B97F4A7C15ull) >> m_shift) & ~size_t(3);
        return group + static_cast<size_t>(key & 3);
    }
    size_t Next(size_t i) const { return (i + 1) & (m_slots.size() - 1); }

    void Grow() {
        std::vector<Slot> old;
        old.swap(m_slots);
        const size_t capacity = old.empty() ? 64 : old.size() * 2;
        m_slots.assign(capacity, Slot{});
        m_shift = 64;
        for (size_t c = capacity; c > 1; c >>= 1) --m_shift;
        m_size = 0;
        for (const Slot& slot : old)
            if (slot.key != 0) Insert(slot.key, slot.value);
    }

    std::vector<Slot> m_slots;  // a power of two in size, at most three quarters full
    size_t m_size = 0;
    int m_shift = 64;
};

}  // namespace orvengine
