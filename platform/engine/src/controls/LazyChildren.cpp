// Children made on first use. A copy of a template area (a list's item) makes none of its
// children when it is made: it shares a snapshot of its source's children and reserves, in copy
// order, the ids they would have taken. A child is made, with its subtree and at its reserved
// ids, when anything asks for it: a walk of the copy's child list (ChildList makes them all), a
// lookup of one of its ids (ObjectTable::Find makes its child), a name found below it
// (Area::FindByName makes the child that holds the name and compares the others' names in the
// snapshot). A list of 100,000 items whose text alone is written then holds one child each.
//
// The snapshot is a copy of the source as it stood (kept out of the object table, owned by no
// control) and lasts while a copy still has a child to make from it. It serves the copies made
// while its source stays unchanged: finding an object of the source's children by its handle
// (the way to write one) or changing a list below the source makes the next copy take a new one.
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

#include "Area.h"
#include "Control.h"
#include "Graphic.h"
#include "LayoutHooks.h"

namespace orvengine {

struct ChildSnapshot {
    // What a reserved id stands for: the object at position (1 for the first child) in copy
    // order below the copy's root, part of the subtree of the root's child number unit.
    struct Entry {
        ChildSnapshot* snapshot;
        uint32_t position;
        uint32_t unit;
    };
    // One child of the source with its subtree: the copy's positions [first, first + count).
    struct Unit {
        const Area* area;
        uint32_t first;
        uint32_t count;
    };

    Area* proto = nullptr;  // the source's copy; its children are the units
    std::vector<Unit> units;
    std::vector<Entry> entries;  // by position - 1; never moves (reserved ids name its entries)
    uint64_t holds = 0;  // the ids reserved from it, and one while it is its source's
    uint64_t sourceId = 0;

    ~ChildSnapshot() {
        ObjectTable::ClaimIds quiet(ObjectTable::kQuiet);
        delete proto;
    }
    void Let(uint64_t count) {
        holds -= count;
        if (holds == 0) delete this;
    }

    static ChildSnapshot* Of(const Area& source);
    static ChildSnapshot* OfCopy(const Area& root);
    static void Drop(Area& source);
    static void Touched(EngineObject* object);
    static void MakeUnit(Area& root, ChildSnapshot& snapshot, uint32_t unit);
    static void MakeAll(const ChildList& list);
    static void MakeShown(const ChildList& list);
    static EngineObject* MakeReserved(uint64_t id, const void* maker);
    static bool UnitMade(const Area& root, const Unit& unit) {
        return !ObjectTable::Instance().ReservedFor(root.handle.GetId() + unit.first);
    }
};

namespace {

// The current snapshot of each source that has one, by the source's id.
std::unordered_map<uint64_t, ChildSnapshot*>& Current() {
    static auto* current = new std::unordered_map<uint64_t, ChildSnapshot*>;  // outlives every area
    return *current;
}

// Counts the subtree of area in copy order (each child once, as CopyTree copies them).
uint32_t SubtreeSize(const Area& area) {
    uint32_t count = 1;
    for (const Area* child : area.children) count += SubtreeSize(*child);
    return count;
}

// Marks (or clears) the objects of the source's children: finding one by handle tells the
// snapshot that it may change.
void MarkSubtree(const Area& area, bool mark) {
    ObjectTable& table = ObjectTable::Instance();
    for (const Area* child : area.children) {
        const_cast<Area*>(child)->snapshotted = mark;
        for (const Graphic* graphic : child->AllGraphics())
            if (table.Listed(graphic->handle.GetId()) == graphic) const_cast<Graphic*>(graphic)->snapshotted = mark;
        MarkSubtree(*child, mark);
    }
}

// The position of wanted in copy order below area (area itself at at), or 0.
uint32_t PositionIn(const Area& area, const Area* wanted, uint32_t& at) {
    if (&area == wanted) return at;
    for (const Area* child : area.children) {
        ++at;
        if (const uint32_t found = PositionIn(*child, wanted, at)) return found;
    }
    return 0;
}

const bool s_hooked = [] {
    ChildList::s_makePending = ChildSnapshot::MakeAll;
    ChildList::s_makeShown = ChildSnapshot::MakeShown;
    ObjectTable::s_makeReserved = ChildSnapshot::MakeReserved;
    ObjectTable::s_touched = ChildSnapshot::Touched;
    return true;
}();

}  // namespace

ChildSnapshot* ChildSnapshot::Of(const Area& source) {
    if (source.snapshotSource) {
        const auto found = Current().find(source.handle.GetId());
        if (found != Current().end()) return found->second;
    }
    auto* snapshot = new ChildSnapshot;
    snapshot->sourceId = source.handle.GetId();
    snapshot->holds = 1;
    {
        ObjectTable::ClaimIds quiet(ObjectTable::kQuiet);
        SharedBoundList unused;
        snapshot->proto = source.CopyTree(nullptr, nullptr, Area::CopyGraphics::Shared, &unused);
    }
    uint32_t position = 1;
    for (const Area* child : snapshot->proto->children) {
        const uint32_t unit = static_cast<uint32_t>(snapshot->units.size());
        const uint32_t count = SubtreeSize(*child);
        snapshot->units.push_back({child, position, count});
        for (uint32_t i = 0; i < count; ++i) snapshot->entries.push_back({snapshot, position + i, unit});
        position += count;
    }
    Current()[snapshot->sourceId] = snapshot;
    const_cast<Area&>(source).snapshotSource = true;
    MarkSubtree(source, true);
    return snapshot;
}

void ChildSnapshot::Drop(Area& source) {
    if (!source.snapshotSource) return;
    source.snapshotSource = false;
    const auto found = Current().find(source.handle.GetId());
    if (found == Current().end()) return;
    ChildSnapshot* snapshot = found->second;
    Current().erase(found);
    MarkSubtree(source, false);
    snapshot->Let(1);
}

// An object of a source's children was found by its handle: the source's children may change.
void ChildSnapshot::Touched(EngineObject* object) {
    Area* area = object->kind == ObjectKind::Area ? static_cast<Area*>(object)
                 : object->kind == ObjectKind::Graphic ? static_cast<Graphic*>(object)->area
                                                       : nullptr;
    object->snapshotted = false;
    while (area && area->parent && area->parent->snapshotted) area = area->parent;
    if (area && area->parent) Drop(*area->parent);
}

// The snapshot a copy with children to make takes them from: the entry of one of its reserved
// ids (the copy's ids follow its own, and one at least is still reserved).
ChildSnapshot* ChildSnapshot::OfCopy(const Area& root) {
    const ObjectTable& table = ObjectTable::Instance();
    const uint64_t rootId = root.handle.GetId();
    for (uint64_t position = 1;; ++position)
        if (const void* maker = table.ReservedFor(rootId + position)) {
            const auto* entry = static_cast<const Entry*>(maker);
            return entry->position == position ? entry->snapshot : nullptr;
        } else if (position > UINT32_MAX) {
            return nullptr;
        }
}

void ChildSnapshot::MakeUnit(Area& root, ChildSnapshot& snapshot, uint32_t unitIndex) {
    const Unit& unit = snapshot.units[unitIndex];
    const uint64_t rootId = root.handle.GetId();
    Area* child;
    {
        ObjectTable::ClaimIds claim(rootId + unit.first);
        SharedBoundList unused;  // the copy's references were made with the copy
        child = unit.area->CopyTree(root.owner, nullptr, Area::CopyGraphics::Shared, &unused);
    }
    child->parent = &root;
    // Before the first child made so far that comes after it.
    ChildList::Node* before = nullptr;
    for (auto it = root.children.MadeBegin(); it != root.children.end(); ++it) {
        const uint64_t position = (*it)->handle.GetId() - rootId;
        if (position >= unit.first + unit.count) {
            before = (*it)->entryInParent;
            break;
        }
    }
    root.children.InsertMade(child, before);
    bool pending = false;
    for (const Unit& other : snapshot.units) pending = pending || !UnitMade(root, other);
    root.children.SetPending(pending);
    snapshot.Let(unit.count);
}

void ChildSnapshot::MakeAll(const ChildList& list) {
    Area& root = AreaOfChildren(const_cast<ChildList&>(list));
    ChildSnapshot* snapshot = OfCopy(root);
    if (!snapshot) return const_cast<ChildList&>(list).SetPending(false);
    // The unit made last lets go of the snapshot: its units are walked by number.
    const uint32_t count = static_cast<uint32_t>(snapshot->units.size());
    for (uint32_t unit = 0; unit < count && root.children.Pending(); ++unit)
        if (!UnitMade(root, snapshot->units[unit])) MakeUnit(root, *snapshot, unit);
}

// A waiting child's settings are its snapshot's (anything that sets one makes it first).
void ChildSnapshot::MakeShown(const ChildList& list) {
    Area& root = AreaOfChildren(const_cast<ChildList&>(list));
    ChildSnapshot* snapshot = OfCopy(root);
    if (!snapshot) return const_cast<ChildList&>(list).SetPending(false);
    const uint32_t count = static_cast<uint32_t>(snapshot->units.size());
    for (uint32_t unit = 0; unit < count && root.children.Pending(); ++unit) {
        const Unit& waiting = snapshot->units[unit];
        if (waiting.area->visible && !waiting.area->templateArea && !UnitMade(root, waiting))
            MakeUnit(root, *snapshot, unit);
    }
}

EngineObject* ChildSnapshot::MakeReserved(uint64_t id, const void* maker) {
    const auto& entry = *static_cast<const Entry*>(maker);
    ObjectTable& table = ObjectTable::Instance();
    auto* root = static_cast<Area*>(table.Listed(id - entry.position));
    if (!root || root->kind != ObjectKind::Area || !root->children.Pending()) return nullptr;
    MakeUnit(*root, *entry.snapshot, entry.unit);
    return table.Listed(id);
}

Area& AreaOfChildren(ChildList& list) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    // The list is the area's member (the one way from a list to its area; both compilers lay out
    // the record with the member at a fixed offset).
    constexpr size_t kOffset = offsetof(Area, children);
#pragma GCC diagnostic pop
    return *reinterpret_cast<Area*>(reinterpret_cast<char*>(&list) - kOffset);
}

Area* Area::CloneLazily(Control* control, IdMap* idMap, SharedBoundList* bound) const {
    if (children.empty() || !bound || !idMap || !SubtreeFrozen()) return CloneTree(control, idMap, Area::CopyGraphics::Shared, bound);
    ChildSnapshot* snapshot = ChildSnapshot::Of(*this);
    Area* copy = CopyNode(control, idMap, CopyGraphics::Shared, bound);
    NoteLayoutChange(control);
    ObjectTable& table = ObjectTable::Instance();
    const uint64_t rootId = copy->handle.GetId();
    const auto count = static_cast<uint64_t>(snapshot->entries.size());
    if (table.TakeIds(count) != rootId + 1) {  // ids taken meanwhile: made at once instead
        ObjectTable::ClaimIds claim(rootId + 1);
        PoolVector<Area*> copies;
        for (const Area* child : children) {
            Area* made = child->CopyTree(control, idMap, CopyGraphics::Shared, bound);
            made->parent = copy;
            copies.push_back(made);
        }
        copy->children.Assign(copies);
        return copy;
    }
    for (uint64_t i = 0; i < count; ++i) table.Reserve(rootId + 1 + i, &snapshot->entries[i]);
    snapshot->holds += count;
    copy->children.SetPending(true);
    // What CopyTree gives idMap and bound for the children, from the source (which the snapshot
    // copied as it is).
    uint64_t position = 1;
    auto walk = [&](auto& self, const Area& area) -> void {
        for (const Area* child : area.children) {
            const uint64_t id = rootId + position++;
            idMap->emplace_back(child->handle.GetId(), id);
            child->CollectBound(id, *bound);
            self(self, *child);
        }
    };
    walk(walk, *this);
    return copy;
}

// The copy's reserved ids go with it (its children not made); the snapshot lets go of them.
void ReleasePendingChildren(Area& root) {
    if (!root.children.Pending()) return;
    root.children.SetPending(false);
    ChildSnapshot* snapshot = ChildSnapshot::OfCopy(root);
    if (!snapshot) return;
    ObjectTable& table = ObjectTable::Instance();
    const uint64_t rootId = root.handle.GetId();
    uint64_t released = 0;
    for (const ChildSnapshot::Unit& unit : snapshot->units) {
        if (ChildSnapshot::UnitMade(root, unit)) continue;
        for (uint32_t i = 0; i < unit.count; ++i) table.Unreserve(rootId + unit.first + i);
        released += unit.count;
    }
    snapshot->Let(released);
}

Area* FindPendingByName(Area& root, const std::string& wanted) {
    ChildSnapshot* snapshot = ChildSnapshot::OfCopy(root);
    if (!snapshot) return nullptr;
    const uint64_t rootId = root.handle.GetId();
    for (const ChildSnapshot::Unit& unit : snapshot->units) {
        if (ChildSnapshot::UnitMade(root, unit)) {
            auto* made = static_cast<Area*>(ObjectTable::Instance().Listed(rootId + unit.first));
            if (!made) continue;  // a child made and gone (its list then holds no child to make)
            if (Area* found = made->FindByName(wanted)) return found;
            continue;
        }
        // The names are compared in the snapshot; only the child holding the name is made.
        const Area* found = const_cast<Area*>(unit.area)->FindByName(wanted);
        if (!found) continue;
        uint32_t at = unit.first;
        const uint32_t position = PositionIn(*unit.area, found, at);
        return FindArea(ORV::ORVJSObject(rootId + position));
    }
    return nullptr;
}

void ForEachPendingName(const Area& root, const std::function<void(const CompactText&)>& use) {
    ChildSnapshot* snapshot = ChildSnapshot::OfCopy(root);
    if (!snapshot) return;
    auto walk = [&](auto& self, const Area& area) -> void {
        use(area.name);
        for (const Area* child : area.children) self(self, *child);
    };
    for (const ChildSnapshot::Unit& unit : snapshot->units)
        if (!ChildSnapshot::UnitMade(root, unit)) walk(walk, *unit.area);
}

void DropChildSnapshot(Area& source) { ChildSnapshot::Drop(source); }

}  // namespace orvengine
