#pragma once
// Finding an entry of a list by its name, for the lists that outside data can make as long as it
// likes: the members of a JSON object being read or merged, a template's properties, the
// properties a skin gives a control. A short list is searched from its start, as cheaply as ever;
// once it holds kIndexFrom entries, a table of their positions (open addressing, linear probing,
// the names staying in the list) finds a name in constant time, so that reading n names costs
// time linear in n.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace orvengine {

class NameIndex {
public:
    static constexpr size_t kNone = SIZE_MAX;
    static constexpr size_t kIndexFrom = 16;

    // The position of name among the first count entries of a list that grows only at its end
    // (nameAt(i): the name of entry i, a std::string_view or what converts to one); kNone when
    // none has it. The names are distinct. The table first takes in the entries added since the
    // last call.
    template <class NameAt>
    size_t Find(std::string_view name, size_t count, const NameAt& nameAt) {
        if (count < kIndexFrom && m_indexed == 0) {
            for (size_t i = 0; i < count; ++i)
                if (std::string_view(nameAt(i)) == name) return i;
            return kNone;
        }
        for (; m_indexed < count; ++m_indexed) Add(Hash(nameAt(m_indexed)), m_indexed);
        const size_t hash = Hash(name);
        for (size_t i = hash & Mask();; i = (i + 1) & Mask()) {
            const Slot& slot = m_slots[i];
            if (slot.position == kNone) return kNone;
            if (slot.hash == hash && slot.position < count && std::string_view(nameAt(slot.position)) == name)
                return slot.position;
        }
    }

private:
    struct Slot {
        size_t hash = 0;
        size_t position = kNone;
    };

    static size_t Hash(std::string_view name) { return std::hash<std::string_view>()(name); }
    size_t Mask() const { return m_slots.size() - 1; }

    void Add(size_t hash, size_t position) {
        if ((m_indexed + 1) * 2 > m_slots.size()) Grow();
        size_t i = hash & Mask();
        while (m_slots[i].position != kNone) i = (i + 1) & Mask();
        m_slots[i] = Slot{hash, position};
    }
    // Doubles the table (kept at most half full), placing the entries anew by their hashes.
    void Grow() {
        std::vector<Slot> old(m_slots.empty() ? kIndexFrom * 2 : m_slots.size() * 2);
        old.swap(m_slots);
        for (const Slot& slot : old) {
            if (slot.position == kNone) continue;
            size_t i = slot.hash & Mask();
            while (m_slots[i].position != kNone) i = (i + 1) & Mask();
            m_slots[i] = slot;
        }
    }

    std::vector<Slot> m_slots;  // a power of two of them, or none while the list is short
    size_t m_indexed = 0;       // the entries of the list that the table holds: its first ones
};

}  // namespace orvengine
