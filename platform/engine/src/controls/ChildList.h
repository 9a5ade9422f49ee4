#pragma once
// An area's child list: its entries in order, kept in a balanced tree (a treap ordered by
// position, each node counting the entries and the listed entries below it). Counting, finding
// the entry at a listed position, the position of an entry, inserting and removing anywhere cost
// O(log n) whatever the order of the changes; taking a run of entries out costs O(log n) plus the
// run, and nothing is ever rebuilt for a later lookup.
//
// An area may have several entries in one list; each area is a child once, at its first entry
// (what layout, drawing and input walk). The list keeps that entry and the number of entries on
// the area itself (Area::entryInParent, Area::entriesInParent). Only an area listed twice costs a
// walk of the list when its first entry goes or its template flag changes.
//
// Each entry also carries its advance: how far a long list of the children moves on past it
// (layout/LongList.h), held with its reach across the list to the 32-bit range. The nodes sum
// the advances below them, so the offset of an entry along the list, and the entry at an offset,
// cost O(log n) too, and a change of one entry's advance moves every entry after it at once.
//
// A list may hold children not made yet (an area copied from a template makes its children on
// first use, see README.md, "At scale"): every call but the few named "Made" and the advance
// queries makes them first, so that no caller needs to know. The advance queries read the entries
// made: a child still waiting has none, and takes no place until it is made.
#include <algorithm>
#include <cstddef>
#include <climits>
#include <cstdint>
#include <iterator>
#include <span>
#include <vector>

#include "Pool.h"

namespace orvengine {

struct Area;

class ChildList {
public:
    // Every area of every list has one, so it is kept to 64 bytes: its priority in the treap comes
    // from its address, and an entry's advance and reach are held to the 32-bit range (as every
    // edge is), their sums to 64 bits. Nodes come from the pool: a list of 100,000 rows makes and
    // frees that many.
    static constexpr int32_t kNoReach = INT32_MIN;
    struct Node : Pooled {
        Area* area = nullptr;
        Node* left = nullptr;
        Node* right = nullptr;
        Node* up = nullptr;
        uint32_t size = 1;             // entries in this subtree
        uint32_t listed = 0;           // non-template entries in this subtree
        uint32_t advance = 0;          // how far the flow moves on past this entry
        int32_t reach = kNoReach;      // across the flow: how far the entry's area reaches
        int32_t reachMax = kNoReach;   // the farthest reach in this subtree
        bool isListed : 1 = false;     // this entry's area is no template
        bool first : 1 = false;        // the first entry of its area
        bool inFlow : 1 = false;       // the flow places this entry (its advance counts)
        int64_t advanceSum = 0;        // the advances in this subtree

        // The entry's place in the flow: its advance and reach, held to their ranges.
        void SetFlow(int64_t along, int64_t across, bool placed) {
            advance = static_cast<uint32_t>(std::clamp<int64_t>(along, 0, UINT32_MAX));
            reach = HeldReach(across);
            inFlow = placed;
        }
        static int32_t HeldReach(int64_t across) {
            return static_cast<int32_t>(std::clamp<int64_t>(across, int64_t(kNoReach) + 1, INT32_MAX));
        }
    };

    // The children in order, each area once at its first entry.
    class iterator {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = Area*;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Area*;
        iterator() = default;
        iterator(const ChildList* list, const Node* node) : m_list(list), m_node(node) {}
        Area* operator*() const { return m_node->area; }
        iterator& operator++();
        iterator operator++(int) {
            iterator before = *this;
            ++*this;
            return before;
        }
        iterator& operator--();
        iterator operator--(int) {
            iterator before = *this;
            --*this;
            return before;
        }
        bool operator==(const iterator& other) const { return m_node == other.m_node; }

    private:
        const ChildList* m_list = nullptr;
        const Node* m_node = nullptr;
    };
    using const_iterator = iterator;
    using reverse_iterator = std::reverse_iterator<iterator>;

    ChildList() = default;
    ~ChildList();
    ChildList(const ChildList&) = delete;
    ChildList& operator=(const ChildList&) = delete;

    // The children (each area once).
    bool empty() const {
        Ensure();
        return m_children == 0;
    }
    size_t size() const {
        Ensure();
        return m_children;
    }
    iterator begin() const;
    iterator end() const { return {this, nullptr}; }
    reverse_iterator rbegin() const { return reverse_iterator(end()); }
    reverse_iterator rend() const { return reverse_iterator(begin()); }

    // Every entry, templates included.
    size_t EntryCount() const;
    std::vector<Area*> Entries() const;
    // The non-template entries.
    int ListedCount() const;
    // Their areas in order, found without reading the areas.
    std::vector<Area*> ListedEntries() const;
    // The index-th listed entry, or null when there is none.
    Node* ListedNode(int index) const;
    // The number of listed entries before node.
    int ListedPosition(const Node* node) const;

    // Lists area before the entry before (null: at the end); returns its new entry.
    Node* Insert(Area* area, Node* before);
    // Takes the entry out.
    void Erase(Node* node);
    // Takes every entry of area out.
    void EraseAll(Area* area);
    // Takes the listed entries at positions [first, last) out; templates among them keep their
    // entries. Returns the areas that have no entry left, each once.
    std::vector<Area*> EraseListed(int first, int last);
    // The same, handing each area left with no entry to gone (which may destroy it) as the run
    // is freed, in one walk of it: the list is whole without the run before the first call.
    template <class Gone>
    void EraseListedEach(int first, int last, Gone gone);
    // The entries become areas, in that order (O(n)).
    void Assign(std::span<Area* const> areas);
    // The listed entries take the areas of listed in turn (the list's own listed areas, each
    // listed once, in a new order); templates keep their entries. One pass over the nodes, which
    // stay (none is freed or made); each area keeps its advance and reach, which follow from its
    // own layout, so a long flow places its children again without giving any advance again.
    void Permute(const std::vector<Area*>& listed);
    // Takes every entry out.
    void Clear();
    // Takes every entry out and hands each area, once and in order, to gone (which may destroy
    // it): the list is empty before the first call. One walk, nothing allocated.
    template <class Gone>
    void Dissolve(Gone gone);
    // area's template flag changed: its entries are counted again.
    void Refresh(Area* area);

    // Children not made yet (their maker: s_makePending, which makes them all and clears the mark).
    bool Pending() const { return m_pending; }
    void SetPending(bool pending) { m_pending = pending; }
    // The children made so far, and listing one that was made late: nothing else is made.
    iterator MadeBegin() const;
    Node* InsertMade(Area* area, Node* before);
    static void (*s_makePending)(const ChildList& list);
    // What layout, drawing and hit tests walk: the children that show, a hidden one still waiting
    // left unmade (it takes no place, draws nothing and is hit nowhere).
    struct Shown {
        const ChildList* list;
        bool empty() const { return list->m_root == nullptr; }
        iterator begin() const { return list->MadeBegin(); }
        iterator end() const { return list->end(); }
        reverse_iterator rbegin() const { return reverse_iterator(end()); }
        reverse_iterator rend() const { return reverse_iterator(begin()); }
    };
    Shown MakeShown() const {
        if (m_pending) s_makeShown(*this);
        return {this};
    }
    static void (*s_makeShown)(const ChildList& list);

    // Advances along a flow, over the entries made (children still waiting stay unmade). The sum
    // of the advances of the entries before node.
    int64_t AdvanceBefore(const Node* node) const;
    int64_t TotalAdvance() const;
    // The farthest reach across the flow (INT64_MIN for none).
    int64_t MaxReach() const;
    void SetAdvance(Node* node, int64_t advance, int64_t reach, bool inFlow);
    // Gives every entry made, in order, its advance, reach and inFlow by advanceOf(node), in
    // O(n) (children still waiting stay unmade); stops, and returns false, when advanceOf
    // returns false.
    template <class AdvanceOf>
    bool SetAdvances(AdvanceOf advanceOf);
    // Gives every entry in the flow, in order, its reach by reachOf(node), in O(n); the
    // advances stay.
    template <class ReachOf>
    void SetReaches(ReachOf reachOf);
    // The first entry whose advances up to and including its own pass offset, or null.
    Node* FirstEndingPast(int64_t offset) const;
    // The entry after node, or null.
    static Node* NextEntry(const Node* node);

private:
    template <class AdvanceOf>
    static bool GiveAdvances(Node* node, AdvanceOf& advanceOf);
    template <class ReachOf>
    static void GiveReaches(Node* node, ReachOf& reachOf);
    // The sums of node's subtree from its own and its children's.
    static void SumAt(Node* node);
    // Frees every node of tree in order, handing each to visit first (no stack: the walk
    // rotates left children up as it goes).
    template <class Visit>
    static void FreeTree(Node* tree, Visit visit);
    static Node* Leftmost(Node* node) {
        while (node->left) node = node->left;
        return node;
    }
    // Asks for the memory of the node's area to be brought in.
    static void Prefetch(const Node* node);
    // Splits the list around the listed run [first, last) (false, nothing changed, when it is
    // empty); the list holds nothing until Join.
    bool CutListed(int first, int last, Node*& front, Node*& run, Node*& back);
    void Join(Node* front, Node* middle, Node* back);
    // One entry of the run goes: true when its area has no entry left.
    bool EraseEntryOf(const Node* node, bool& lostFirst);
    std::vector<Area*> EraseRunKeepingTemplates(Node* front, Node* run, Node* back);
    static bool RunIsListed(const Node* run);
    void FreeNodes();
    void Detach(Node* node);
    void FindFirstEntries();
    static void ClearEntry(Area* area);
    void Ensure() const {
        if (m_pending) s_makePending(*this);
    }
    Node* m_root = nullptr;
    uint32_t m_children : 31 = 0;  // as many as the entries (a list holds fewer than 2^31)
    uint32_t m_pending : 1 = 0;
};

template <class Visit>
void ChildList::FreeTree(Node* tree, Visit visit) {
    Node* node = tree;
    while (node) {
        if (Node* left = node->left) {
            node->left = left->right;
            left->right = node;
            node = left;
            continue;
        }
        Node* right = node->right;
        // The area visited next is read while this one is visited (areas that go together lie
        // apart in memory: one cache miss after another otherwise).
        if (right) Prefetch(Leftmost(right));
        visit(node);
        delete node;
        node = right;
    }
}

template <class Gone>
void ChildList::Dissolve(Gone gone) {
    Ensure();
    Node* tree = m_root;
    m_root = nullptr;
    m_children = 0;
    FreeTree(tree, [&](Node* node) {
        if (!node->first) return;  // a later entry of an area listed twice: it goes at its first
        Area* area = node->area;
        ClearEntry(area);
        gone(area);
    });
}

template <class Gone>
void ChildList::EraseListedEach(int first, int last, Gone gone) {
    Ensure();
    Node *front, *run, *back;
    if (!CutListed(first, last, front, run, back)) return;
    if (!RunIsListed(run)) {
        for (Area* area : EraseRunKeepingTemplates(front, run, back)) gone(area);
        return;
    }
    Join(front, nullptr, back);
    bool lostFirst = false;
    // An area goes at its last entry in the run, so no later node names a destroyed one.
    FreeTree(run, [&](const Node* node) {
        if (EraseEntryOf(node, lostFirst)) gone(node->area);
    });
    if (lostFirst) FindFirstEntries();
}

// One walk in order that sums each subtree as soon as its entries have their advances, so the
// tree is visited once and nothing is gathered on the way.
template <class AdvanceOf>
bool ChildList::SetAdvances(AdvanceOf advanceOf) {
    return GiveAdvances(m_root, advanceOf);
}

template <class AdvanceOf>
bool ChildList::GiveAdvances(Node* node, AdvanceOf& advanceOf) {
    if (!node) return true;
    if (!GiveAdvances(node->left, advanceOf) || !advanceOf(*node) || !GiveAdvances(node->right, advanceOf)) return false;
    SumAt(node);
    return true;
}

template <class ReachOf>
void ChildList::SetReaches(ReachOf reachOf) {
    Ensure();
    GiveReaches(m_root, reachOf);
}

template <class ReachOf>
void ChildList::GiveReaches(Node* node, ReachOf& reachOf) {
    if (!node) return;
    GiveReaches(node->left, reachOf);
    if (node->inFlow) node->reach = Node::HeldReach(reachOf(*node));
    GiveReaches(node->right, reachOf);
    node->reachMax = std::max({node->reach, node->left ? node->left->reachMax : kNoReach,
                               node->right ? node->right->reachMax : kNoReach});
}

inline void ChildList::SumAt(Node* node) {
    const Node* left = node->left;
    const Node* right = node->right;
    node->advanceSum = int64_t(node->advance) + (left ? left->advanceSum : 0) + (right ? right->advanceSum : 0);
    node->reachMax = std::max({node->reach, left ? left->reachMax : kNoReach, right ? right->reachMax : kNoReach});
}

}  // namespace orvengine
