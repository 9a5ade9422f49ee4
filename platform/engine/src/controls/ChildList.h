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
// Each entry also carries its advance: how far a flow of the children moves on past it (see
// Area::lazyFlow). The nodes sum the advances below them, so the offset of an entry along the
// flow, and the entry at an offset, cost O(log n) too, and a change of one entry's advance moves
// every entry after it at once.
#include <cstddef>
#include <climits>
#include <cstdint>
#include <iterator>
#include <vector>

namespace orvengine {

struct Area;

class ChildList {
public:
    struct Node {
        Area* area = nullptr;
        Node* left = nullptr;
        Node* right = nullptr;
        Node* up = nullptr;
        uint32_t priority = 0;
        uint32_t size = 1;        // entries in this subtree
        uint32_t listed = 0;      // non-template entries in this subtree
        bool isListed = false;    // this entry's area is no template
        bool first = false;       // the first entry of its area
        bool inFlow = false;      // the flow places this entry (its advance counts)
        int64_t advance = 0;      // how far the flow moves on past this entry
        int64_t advanceSum = 0;   // the advances in this subtree
        int64_t reach = INT64_MIN;     // across the flow: how far the entry's area reaches
        int64_t reachMax = INT64_MIN;  // the farthest reach in this subtree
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
    bool empty() const { return m_children == 0; }
    size_t size() const { return m_children; }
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
    // The entries become areas, in that order (O(n)).
    void Assign(const std::vector<Area*>& areas);
    // The listed entries take the areas of listed in turn (the list's own listed areas, each
    // listed once, in a new order); templates keep their entries. One pass over the nodes, which
    // stay (none is freed or made); as with Assign, the flow gives every entry its advance again.
    void Permute(const std::vector<Area*>& listed);
    // Takes every entry out.
    void Clear();
    // area's template flag changed: its entries are counted again.
    void Refresh(Area* area);

    // Advances along a flow. The sum of the advances of the entries before node.
    int64_t AdvanceBefore(const Node* node) const;
    int64_t TotalAdvance() const;
    // The farthest reach across the flow (INT64_MIN for none).
    int64_t MaxReach() const;
    void SetAdvance(Node* node, int64_t advance, int64_t reach, bool inFlow);
    // Gives every entry, in order, its advance, reach and inFlow by advanceOf(node), in O(n);
    // stops, and returns false, when advanceOf returns false.
    template <class AdvanceOf>
    bool SetAdvances(AdvanceOf advanceOf);
    // The first entry whose advances up to and including its own pass offset, or null.
    Node* FirstEndingPast(int64_t offset) const;
    // The entry after node, or null.
    static Node* NextEntry(const Node* node);

private:
    std::vector<Node*> Nodes() const;
    void SumAdvances();
    void FreeNodes();
    void Detach(Node* node);
    void FindFirstEntries();
    Node* m_root = nullptr;
    size_t m_children = 0;
};

template <class AdvanceOf>
bool ChildList::SetAdvances(AdvanceOf advanceOf) {
    for (Node* node : Nodes())
        if (!advanceOf(*node)) return false;
    SumAdvances();
    return true;
}

}  // namespace orvengine
