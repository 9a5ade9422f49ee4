#pragma once
// The engine's objects by id. Ids are handed out in sequence and never reused, and a control's
// objects are made together and die together, so the table is a directory of pages of 512
// consecutive ids each: a lookup is two loads, and a subtree that goes empties neighbouring
// slots of the same few pages instead of one scattered hash slot per object. A page goes when
// its ids are all handed out and none of its objects lives; the directory keeps one pointer per
// 512 ids ever handed out.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace orvengine {

template <class T>
class IdTable {
public:
    // The value stored under id, or null; id 0 is never stored.
    T* Find(uint64_t id) const {
        const uint64_t page = id >> kPageBits;
        if (page >= m_pages.size()) return nullptr;
        const Page* held = m_pages[page].get();
        return held ? held->slots[id & kPageMask] : nullptr;
    }

    // Stores value under id (a nonzero id not yet stored; ids come in sequence).
    void Insert(uint64_t id, T* value) {
        const uint64_t page = id >> kPageBits;
        if (page >= m_pages.size()) m_pages.resize(page + 1);
        // The page before has all its ids handed out now: it goes if it emptied meanwhile.
        if ((id & kPageMask) == 0 && page > 0 && m_pages[page - 1] && m_pages[page - 1]->live == 0) m_pages[page - 1].reset();
        if (!m_pages[page]) m_pages[page] = std::make_unique<Page>();
        Page& held = *m_pages[page];
        T*& slot = held.slots[id & kPageMask];
        if (slot) return;
        slot = value;
        ++held.live;
        ++m_size;
    }

    // Stores value under id in place of what id holds (a reservation), or as Insert does.
    void Replace(uint64_t id, T* value) {
        const uint64_t page = id >> kPageBits;
        if (page < m_pages.size() && m_pages[page] && m_pages[page]->slots[id & kPageMask]) {
            m_pages[page]->slots[id & kPageMask] = value;
            return;
        }
        Insert(id, value);
    }

    // Removes id when it is stored; nextId is the first id not handed out yet, so that a page
    // whose ids are all used goes once it is empty.
    void Erase(uint64_t id, uint64_t nextId) {
        const uint64_t page = id >> kPageBits;
        if (page >= m_pages.size() || !m_pages[page]) return;
        Page& held = *m_pages[page];
        T*& slot = held.slots[id & kPageMask];
        if (!slot) return;
        slot = nullptr;
        --m_size;
        if (--held.live == 0 && ((page + 1) << kPageBits) <= nextId) m_pages[page].reset();
    }

    size_t size() const { return m_size; }

private:
    static constexpr unsigned kPageBits = 9;
    static constexpr uint64_t kPageMask = (uint64_t(1) << kPageBits) - 1;
    struct Page {
        T* slots[size_t(1) << kPageBits] = {};
        uint32_t live = 0;
    };
    std::vector<std::unique_ptr<Page>> m_pages;
    size_t m_size = 0;
};

}  // namespace orvengine
