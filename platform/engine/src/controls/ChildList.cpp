/*
 * Keeps an area's children in order in a treap whose nodes store no position: it is worked out
 * from subtree counts on the way up or down the tree. Edits split and merge the tree, or build it
 * whole, and every change to a node's own values must be summed again up to the root, because
 * lookups trust those sums on the way down. A list shares state with its areas: an area's entry
 * count and first entry live on the area and must agree with the nodes' first marks. Most calls
 * start with Ensure, which has waiting children made before the tree is read; the few that skip it
 * work on the entries already made.
 */
#include "ChildList.h"

#include <algorithm>
#include <span>
#include <utility>

#include "Area.h"

namespace orvengine {

// Both hooks start null and are called without a check, so they must be set before a list is
// marked pending.
void (*ChildList::s_makePending)(const ChildList& list) = nullptr;
void (*ChildList::s_makeShown)(const ChildList& list) = nullptr;

namespace {

using Node = ChildList::Node;
// Every area of every list has a node: a byte more costs 16 in the pool.
static_assert(sizeof(Node) == 64);

// A node's priority, from its address: well spread whatever the order of the changes, and it
// costs the node no field.
uint32_t PriorityOf(const Node* node) {
    // Each step can be undone on 64 bits, so two live nodes differ until the cut to 32 bits; equal
    // priorities can only come from that cut, and they affect the tree's shape, not its order. A
    // node must stay at its address while it is linked.
    uint64_t x = reinterpret_cast<uintptr_t>(node);
    x ^= x >> 33;
    x *= 0xFF51AFD7ED558CCDull;
    x ^= x >> 33;
    x *= 0xC4CEB9FE1A85EC53ull;
    x ^= x >> 33;
    return static_cast<uint32_t>(x);
}

// These four read a null child as an empty subtree, so Pull needs no case for leaves. kNoReach is
// the lowest int32_t and so loses to every real reach.
uint32_t SizeOf(const Node* node) { return node ? node->size : 0; }
uint32_t ListedOf(const Node* node) { return node ? node->listed : 0; }
int64_t AdvanceOf(const Node* node) { return node ? node->advanceSum : 0; }
int32_t ReachOf(const Node* node) { return node ? node->reachMax : ChildList::kNoReach; }

// Reads only the two children's sums, so those must be right already: callers go from the bottom
// up. With 3 entries on the left and 2 on the right, size becomes 6.
void Pull(Node* node) {
    node->size = 1 + SizeOf(node->left) + SizeOf(node->right);
    node->listed = uint32_t(node->isListed) + ListedOf(node->left) + ListedOf(node->right);
    node->advanceSum = int64_t(node->advance) + AdvanceOf(node->left) + AdvanceOf(node->right);
    node->reachMax = std::max({node->reach, ReachOf(node->left), ReachOf(node->right)});
}

// The child that was there before keeps its up link; whoever moved it must set that link anew.
void SetLeft(Node* node, Node* child) {
    node->left = child;
    if (child) child->up = node;
}

void SetRight(Node* node, Node* child) {
    node->right = child;
    if (child) child->up = node;
}

// Splits tree into its first count entries and the rest; both roots have no parent.
std::pair<Node*, Node*> Split(Node* tree, uint32_t count) {
    if (!tree) return {nullptr, nullptr};
    // Cleared on the way down: a piece hung under another node gets its up link back from SetLeft
    // or SetRight, and the two roots returned keep null.
    tree->up = nullptr;
    if (count <= SizeOf(tree->left)) {
        auto [front, back] = Split(tree->left, count);
        SetLeft(tree, back);
        Pull(tree);
        return {front, tree};
    }
    // The root and its whole left side belong to the front. With 3 entries on the left and count
    // 5, the root is the fourth, so 5 - 3 - 1 = 1 more comes from the right.
    auto [front, back] = Split(tree->right, count - SizeOf(tree->left) - 1);
    SetRight(tree, front);
    Pull(tree);
    return {tree, back};
}

// The entries of front, then those of back.
Node* Merge(Node* front, Node* back) {
    if (!front) return back;
    if (!back) return front;
    // The higher priority becomes the root, which keeps the tree balanced on average. The up link
    // of the returned root is not touched, so callers set it.
    if (PriorityOf(front) > PriorityOf(back)) {
        SetRight(front, Merge(front->right, back));
        Pull(front);
        return front;
    }
    SetLeft(back, Merge(front, back->left));
    Pull(back);
    return back;
}

Node* Leftmost(Node* node) {
    while (node->left) node = node->left;
    return node;
}

Node* Rightmost(Node* node) {
    while (node->right) node = node->right;
    return node;
}

Node* Next(const Node* node) {
    // Without a right subtree, the next entry is the first ancestor reached from its left side;
    // climbing past the root gives null.
    if (node->right) return Leftmost(node->right);
    while (node->up && node == node->up->right) node = node->up;
    return node->up;
}

Node* Previous(const Node* node) {
    if (node->left) return Rightmost(node->left);
    while (node->up && node == node->up->left) node = node->up;
    return node->up;
}

// The entries before node.
uint32_t PositionOf(const Node* node) {
    // Each step up from a right child adds the parent and its left subtree. A node with 2 entries
    // on its left, itself the right child of a parent with 4 on its left, is at 2 + 4 + 1 = 7.
    uint32_t position = SizeOf(node->left);
    for (; node->up; node = node->up)
        if (node == node->up->right) position += SizeOf(node->up->left) + 1;
    return position;
}

void PullUp(Node* node) {
    for (; node; node = node->up) Pull(node);
}

void PullAll(Node* node) {
    if (!node) return;
    PullAll(node->left);
    PullAll(node->right);
    Pull(node);
}

// A treap of nodes in that order, in O(n): each node's parent is the nearer of its neighbours of
// higher priority (a Cartesian tree, built with a stack).
Node* Build(std::span<Node* const> nodes) {
    PoolVector<Node*> stack;  // pooled: every copied area with children builds one
    stack.reserve(nodes.size());
    for (Node* node : nodes) {
        // Nodes may come from an earlier tree (templates kept from a run), so their old links are
        // dropped first.
        node->left = node->right = node->up = nullptr;
        Node* below = nullptr;
        // The stack holds the right spine of the tree so far. With priorities 5, 3, 8, the 3 goes
        // to the right of the 5, then the 8 pops both and takes the 5 as its left child.
        while (!stack.empty() && PriorityOf(stack.back()) < PriorityOf(node)) {
            below = stack.back();
            stack.pop_back();
        }
        SetLeft(node, below);
        // The right child replaced here is the one popped last, which now hangs on node's left, so
        // no entry is lost.
        if (!stack.empty()) SetRight(stack.back(), node);
        stack.push_back(node);
    }
    if (stack.empty()) return nullptr;
    Node* root = stack.front();
    root->up = nullptr;
    PullAll(root);
    return root;
}

// Visits every node of tree in order, then counts its subtree again (Pull): fn may change what a
// node holds, and the sums follow in the same pass.
template <class Fn>
void ChangeEachNode(Node* tree, Fn& fn) {
    if (!tree) return;
    ChangeEachNode(tree->left, fn);
    fn(tree);
    ChangeEachNode(tree->right, fn);
    Pull(tree);
}

// Visits every node of tree in order (fn may delete the node it is given).
template <class Fn>
void ForEachNode(Node* tree, Fn fn) {
    std::vector<Node*> stack;
    Node* node = tree;
    while (node || !stack.empty()) {
        while (node) {
            stack.push_back(node);
            node = node->left;
        }
        node = stack.back();
        stack.pop_back();
        // Read before fn, which may delete node. The ancestors on the stack have had their left
        // links followed already, so a deleted node is not reached again.
        Node* right = node->right;
        fn(node);
        node = right;
    }
}

Node* NewNode(Area* area) {
    auto* node = new Node;
    node->area = area;
    // Set before Pull, which counts it into listed. The first mark stays false: only the caller
    // knows whether the area has an earlier entry.
    node->isListed = !area->templateArea;
    Pull(node);
    return node;
}

}  // namespace

void ChildList::Prefetch(const Node* node) {
    const auto* bytes = reinterpret_cast<const char*>(node->area);
    for (size_t at = 0; at < sizeof(Area); at += 64) __builtin_prefetch(bytes + at);
}

ChildList::iterator& ChildList::iterator::operator++() {
    // Later entries of an area listed more than once are skipped. The end has no node to step
    // from, so it must not be incremented.
    do m_node = Next(m_node);
    while (m_node && !m_node->first);
    return *this;
}

ChildList::iterator& ChildList::iterator::operator--() {
    // Stepping back from the end starts at the last entry; stepping back from the first child
    // gives null, the same as the end.
    m_node = m_node ? Previous(m_node) : (m_list->m_root ? Rightmost(m_list->m_root) : nullptr);
    while (m_node && !m_node->first) m_node = Previous(m_node);
    return *this;
}

ChildList::~ChildList() { FreeNodes(); }

ChildList::iterator ChildList::begin() const {
    Ensure();
    return MadeBegin();
}

ChildList::iterator ChildList::MadeBegin() const {
    const Node* node = m_root ? Leftmost(m_root) : nullptr;
    while (node && !node->first) node = Next(node);
    return {this, node};
}

size_t ChildList::EntryCount() const {
    Ensure();
    return SizeOf(m_root);
}

std::vector<Area*> ChildList::Entries() const {
    Ensure();
    std::vector<Area*> entries;
    entries.reserve(EntryCount());
    ForEachNode(m_root, [&](Node* node) { entries.push_back(node->area); });
    return entries;
}

std::vector<Area*> ChildList::ListedEntries() const {
    Ensure();
    std::vector<Area*> listed;
    listed.reserve(static_cast<size_t>(ListedCount()));
    ForEachNode(m_root, [&](Node* node) {
        if (node->isListed) listed.push_back(node->area);
    });
    return listed;
}

int ChildList::ListedCount() const {
    Ensure();
    return static_cast<int>(ListedOf(m_root));
}

ChildList::Node* ChildList::ListedNode(int index) const {
    Ensure();
    if (index < 0 || index >= ListedCount()) return nullptr;
    auto wanted = static_cast<uint32_t>(index);
    Node* node = m_root;
    while (node) {
        const uint32_t before = ListedOf(node->left);
        if (wanted < before) {
            node = node->left;
        } else if (wanted == before && node->isListed) {
            return node;
        } else {
            // Passes the left subtree and this entry. With 2 listed on the left and a listed entry
            // here, index 4 becomes 4 - 3 = 1 on the right; a template here takes off only the 2.
            wanted -= before + uint32_t(node->isListed);
            node = node->right;
        }
    }
    return nullptr;
}

int ChildList::ListedPosition(const Node* node) const {
    Ensure();
    // A template gets the number of listed entries before it, the same position as the next listed
    // entry.
    uint32_t position = ListedOf(node->left);
    for (; node->up; node = node->up)
        if (node == node->up->right) position += ListedOf(node->up->left) + uint32_t(node->up->isListed);
    return static_cast<int>(position);
}

ChildList::Node* ChildList::Insert(Area* area, Node* before) {
    Ensure();
    return InsertMade(area, before);
}

ChildList::Node* ChildList::InsertMade(Area* area, Node* before) {
    // Ensure is not called, so a child can be listed while the list is still marked pending. The
    // node before must be in this list, since its position is counted up to the root.
    Node* node = NewNode(area);
    if (before) {
        auto [front, back] = Split(m_root, PositionOf(before));
        m_root = Merge(Merge(front, node), back);
    } else {
        m_root = Merge(m_root, node);  // an append splits nothing: one walk down the right spine
    }
    m_root->up = nullptr;
    // A further entry becomes the area's first only when it lies ahead of the current one, so the
    // positions are compared after the new node is in the tree.
    if (area->entriesInParent++ == 0) {
        ++m_children;
        area->entryInParent = node;
        node->first = true;
    } else if (PositionOf(node) < PositionOf(area->entryInParent)) {
        area->entryInParent->first = false;
        area->entryInParent = node;
        node->first = true;
    }
    return node;
}

// Unlinks node from the tree: its subtrees merged take its place.
void ChildList::Detach(Node* node) {
    Node* parent = node->up;
    Node* joined = Merge(node->left, node->right);
    if (joined) joined->up = parent;
    if (!parent) m_root = joined;
    else if (parent->left == node) parent->left = joined;
    else parent->right = joined;
    // Merge has summed the joined subtree already; only the ancestors still count the node that
    // left.
    PullUp(parent);
}

void ChildList::Erase(Node* node) {
    Ensure();
    Area* area = node->area;
    Detach(node);
    const bool wasFirst = node->first;
    delete node;
    if (--area->entriesInParent == 0) {
        --m_children;
        area->entryInParent = nullptr;
    } else if (wasFirst) {
        // A null first entry on an area that still has entries is the mark FindFirstEntries looks
        // for.
        area->entryInParent = nullptr;
        FindFirstEntries();
    }
}

void ChildList::EraseAll(Area* area) {
    Ensure();
    while (area->entriesInParent > 0 && area->entryInParent) Erase(area->entryInParent);
}

std::vector<Area*> ChildList::EraseListed(int first, int last) {
    Ensure();
    std::vector<Area*> gone;
    EraseListedEach(first, last, [&](Area* area) { gone.push_back(area); });
    return gone;
}

bool ChildList::CutListed(int first, int last, Node*& front, Node*& run, Node*& back) {
    // Out-of-range ends are clipped: [-2, 3) in a list of 10 becomes [0, 3).
    first = std::max(first, 0);
    last = std::min(last, ListedCount());
    if (first >= last) return false;
    // Listed positions are turned into entry positions while the tree is whole. For entries A, T,
    // B, C with T a template, listed [0, 2) gives from 0 and to 3, so the run is A, T, B.
    const uint32_t from = PositionOf(ListedNode(first));
    const uint32_t to = PositionOf(ListedNode(last - 1)) + 1;
    auto [before, rest] = Split(m_root, from);
    auto [cut, after] = Split(rest, to - from);
    front = before;
    run = cut;
    back = after;
    m_root = nullptr;
    return true;
}

void ChildList::Join(Node* front, Node* middle, Node* back) {
    m_root = Merge(Merge(front, middle), back);
    if (m_root) m_root->up = nullptr;
}

bool ChildList::EraseEntryOf(const Node* node, bool& lostFirst) {
    Area* area = node->area;
    if (--area->entriesInParent == 0) {
        --m_children;
        area->entryInParent = nullptr;
        return true;
    }
    // The new first entry is not looked for here, because the area's next entry may be in the same
    // run; one walk after the run is gone serves every area affected.
    if (node->first) {
        area->entryInParent = nullptr;
        lostFirst = true;
    }
    return false;
}

std::vector<Area*> ChildList::EraseRunKeepingTemplates(Node* front, Node* run, Node* back) {
    std::vector<Area*> gone;
    std::vector<Node*> kept;  // the templates in the run
    bool lostFirst = false;
    ForEachNode(run, [&](Node* node) {
        // Templates keep their nodes and, through Build, their order; they are joined back where
        // the run was.
        if (!node->isListed) return kept.push_back(node);
        if (EraseEntryOf(node, lostFirst)) gone.push_back(node->area);
        delete node;
    });
    Join(front, Build(kept), back);
    if (lostFirst) FindFirstEntries();
    return gone;
}

bool ChildList::RunIsListed(const Node* run) { return ListedOf(run) == SizeOf(run); }

void ChildList::Assign(std::span<Area* const> areas) {
    Ensure();
    // Resets the counts on the areas held so far, so an area that is also in the new list is
    // counted from 0 again.
    Clear();
    PoolVector<Node*> nodes;
    nodes.reserve(areas.size());
    for (Area* area : areas) {
        Node* node = NewNode(area);
        // Nodes are made in list order, so the first one made for an area is its first entry and
        // no positions need comparing.
        if (area->entriesInParent++ == 0) {
            ++m_children;
            area->entryInParent = node;
            node->first = true;
        }
        nodes.push_back(node);
    }
    m_root = Build(nodes);
}

void ChildList::Permute(const std::vector<Area*>& listed) {
    Ensure();
    // The shape and the listed counts stay. Each area takes its advance and reach to its new place
    // (they follow from its own layout), so a long flow placed on demand gives none again; the
    // sums are counted again.
    struct Flow {
        uint32_t advance;
        int32_t reach;
        bool inFlow;
    };
    // Copied before the walk, which overwrites the nodes it would otherwise read: when C moves to
    // A's node, A's values are still needed for A's new place.
    PoolVector<Flow> flows;
    flows.reserve(listed.size());
    for (const Area* area : listed) {
        const Node& was = *area->entryInParent;
        flows.push_back({was.advance, was.reach, was.inFlow});
    }
    size_t next = 0;
    auto take = [&](Node* node) {
        if (node->isListed && next < listed.size()) {
            node->area = listed[next];
            node->advance = flows[next].advance;
            node->reach = flows[next].reach;
            node->inFlow = flows[next].inFlow;
            ++next;
        }
        // Marks every node, templates' too, so each area in the list must have just one entry
        // here.
        node->first = true;
        node->area->entryInParent = node;
    };
    ChangeEachNode(m_root, take);
}

void ChildList::Clear() {
    Ensure();
    Dissolve([](Area*) {});
}

void ChildList::ClearEntry(Area* area) {
    area->entryInParent = nullptr;
    area->entriesInParent = 0;
}

void ChildList::Refresh(Area* area) {
    Ensure();
    const bool listed = !area->templateArea;
    if (area->entriesInParent == 0) return;
    // A single entry is reached from the area, and only its ancestors are counted again, in O(log
    // n). Several entries may lie anywhere, so the whole list is walked and summed.
    if (area->entriesInParent == 1 && area->entryInParent) {
        area->entryInParent->isListed = listed;
        PullUp(area->entryInParent);
        return;
    }
    ForEachNode(m_root, [&](Node* node) {
        if (node->area == area) node->isListed = listed;
    });
    PullAll(m_root);
}

int64_t ChildList::AdvanceBefore(const Node* node) const {
    // With advances 20, 30 and 25, the third entry gets 20 + 30 = 50; its own advance is not
    // counted.
    int64_t before = AdvanceOf(node->left);
    for (; node->up; node = node->up)
        if (node == node->up->right) before += AdvanceOf(node->up->left) + int64_t(node->up->advance);
    return before;
}

int64_t ChildList::TotalAdvance() const {
    return AdvanceOf(m_root);
}

int64_t ChildList::MaxReach() const {
    const int32_t reach = ReachOf(m_root);
    // A reach that was set is held to at least INT32_MIN + 1, so the marker cannot be mistaken for
    // one.
    return reach == kNoReach ? INT64_MIN : reach;
}

void ChildList::SetAdvance(Node* node, int64_t advance, int64_t reach, bool inFlow) {
    Ensure();
    const uint32_t advanceBefore = node->advance;
    const int32_t reachBefore = node->reach;
    node->SetFlow(advance, reach, inFlow);
    // Compared after SetFlow has clamped the values: an advance of -5 on an entry at 0 changes no
    // sum. inFlow is in no sum, so a change of it alone needs no walk up.
    if (node->advance != advanceBefore || node->reach != reachBefore) PullUp(node);
}

ChildList::Node* ChildList::FirstEndingPast(int64_t offset) const {
    Node* node = m_root;
    int64_t before = 0;
    while (node) {
        const int64_t left = AdvanceOf(node->left);
        // The check for a left child matters for a negative offset, which would otherwise step to
        // null instead of returning the first entry. An entry ending exactly at offset is passed:
        // with advances 20, 0, 30, offset 19 gives the first entry and offset 20 the third.
        if (node->left && before + left > offset) {
            node = node->left;
        } else if (before + left + int64_t(node->advance) > offset) {
            return node;
        } else {
            before += left + int64_t(node->advance);
            node = node->right;
        }
    }
    return nullptr;
}

ChildList::Node* ChildList::NextEntry(const Node* node) { return Next(node); }

void ChildList::FreeNodes() {
    // Leaves the links on the areas as they are, unlike Clear, and makes no waiting children just
    // to free their nodes.
    FreeTree(m_root, [](Node*) {});
    m_root = nullptr;
    m_children = 0;
}

// The areas whose first entry went (entryInParent null while they still have entries) find it
// again: one walk of the list, only for areas listed more than once.
void ChildList::FindFirstEntries() {
    ForEachNode(m_root, [](Node* node) {
        Area* area = node->area;
        // The walk must go in order: the first entry met claims an area without one, and later
        // entries then find it taken and lose their mark.
        node->first = area->entryInParent == nullptr || area->entryInParent == node;
        if (node->first) area->entryInParent = node;
    });
}

}  // namespace orvengine
