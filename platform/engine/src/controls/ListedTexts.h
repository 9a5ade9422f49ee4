#pragma once
// What a list area keeps of the texts of its children for CArea::GetListedTexts, so that a whole
// column of a long list is read in one sequential pass over the list's order and its texts
// instead of a walk through each child's cells, graphic tables, graphics and styles.
//
// Each child the list has met holds a slot (Area::listedTextSlot); each query (cell, part,
// graphic, UI state, value state) keeps per slot the text it found and the slot's epoch then.
// The cache follows every change as it happens:
// - a graphic written in a child's subtree (Change, Graphic::SetAttr) reads that child's text
//   again for the queries the write can concern (the written cell's, and those of the child
//   itself), so that the next read finds it ready;
// - anything else that changes what a query finds in a child (a child list below it, a name, a
//   graphic table) moves the child's epoch on, and its texts are read again when next asked for;
// - a child leaving the list moves its epoch on (writes made while it is away are not seen);
// - the list's own order is kept while children are only appended, and found again from the
//   child list at the next read after any other change of it.
// A query that has never been asked for (nor kept with CArea::KeepListedTexts) costs nothing.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "CompactText.h"
#include "Pool.h"

namespace orvengine {

struct Area;

struct ListedTextCache {
    static constexpr uint32_t kNoSlot = UINT32_MAX;
    // Queries kept per list; a further one replaces the oldest.
    static constexpr size_t kMaxQueries = 32;

    // 20 bytes: a grid keeps one per column for every row.
    struct Entry {
        uint32_t epoch = 0;  // 0: never read (slot epochs start at 1)
        CompactText text;
    };
    struct Query {
        int cell = -1;
        int uiState = 0;
        std::string part, graphic, valueState;
        // By slot. Deques here and for the slots, from the pool: a list filled row by row grows
        // them without moving what they hold or touching twice its memory, as a doubling vector
        // would, and with the rest of its records.
        std::deque<Entry, PoolAllocator<Entry>> entries;
    };
    struct Slot {
        const Area* area = nullptr;  // compared with its id: the area may be gone
        uint64_t id = 0;
        // Moves on at every change; past the last value it starts again at 1 with every entry of
        // the slot read again (Restart), so an old entry never matches a later epoch.
        uint32_t epoch = 1;
    };

    std::deque<Slot, PoolAllocator<Slot>> slots;
    std::vector<uint32_t> order;  // the listed children's slots, in list order, while orderValid
    bool orderValid = false;
    std::vector<Query> queries;

    Query& Find(int cell, const std::string& part, const std::string& graphic, int uiState, const std::string& valueState);
    // The child's slot, given now when it has none here.
    uint32_t SlotOf(Area& child);
    // Its slot when it has one here, else kNoSlot.
    uint32_t KnownSlot(const Area& child) const;
    // The list's order, found again from its children when it changed.
    void Refresh(const Area& list);
    // child was appended to the list while its order was kept (after the list noted the change).
    void Appended(Area& child);
    // A graphic of child's subtree was written; cell is the child's child on the way to it
    // (null: the write was in child itself).
    void GraphicWritten(Area& child, const Area* cell);
    // What child shows changed otherwise, or it left the list.
    void Changed(const Area& child);

private:
    // The slot's epoch ran out: its entries are to be read again, and it counts from 1.
    void Restart(uint32_t slot);
};

// The text child holds for query, read through its cells and graphics; the view lasts while the
// graphic's text does.
std::string_view ReadListedText(Area& child, const ListedTextCache::Query& query);

}  // namespace orvengine
