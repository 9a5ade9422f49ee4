#include "Area.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "Control.h"
#include "DestroyHooks.h"
#include "Graphic.h"
#include "ListedTexts.h"
#include "Skin.h"
#include "LayoutHooks.h"

namespace orvengine {

// Every cell and row of a list is an area, and the pool's blocks come in steps of 8 bytes: each
// 8 bytes the record loses save 104 bytes a grid row (13 areas).
static_assert(sizeof(Area) <= 176);

namespace {
// The origins that do not fit in 32 bits, by their holder (see PlacedOrigin): only areas placed
// at the ends of the coordinate range have one.
std::unordered_map<const PlacedOrigin*, Origin>& WideOrigins() {
    static auto* wide = new std::unordered_map<const PlacedOrigin*, Origin>;  // outlives every area
    return *wide;
}

bool Fits(int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }
}  // namespace

void PlacedOrigin::Set(const Origin& origin) {
    if (origin.x != kWide && Fits(origin.x) && Fits(origin.y)) {
        if (m_x == kWide) ForgetWide();
        m_x = static_cast<int32_t>(origin.x);
        m_y = static_cast<int32_t>(origin.y);
        return;
    }
    WideOrigins()[this] = origin;
    m_x = kWide;
    m_y = 0;
}

Origin PlacedOrigin::Wide() const {
    const auto& wide = WideOrigins();
    const auto found = wide.find(this);
    return found != wide.end() ? found->second : Origin{};
}

void PlacedOrigin::ForgetWide() { WideOrigins().erase(this); }

Area::Area(Control* o, std::string_view n)
    : EngineObject(ObjectKind::Area), owner(o) {
    name = n;
}

void Area::NoteChildrenChanged() const {
    if (snapshotSource) DropChildSnapshot(const_cast<Area&>(*this));
    if (snapshotted) ObjectTable::s_touched(const_cast<Area*>(this));
    if (m_extras) ++m_extras->childrenVersion;
    if (ListedTextCache* texts = ListedTexts()) texts->orderValid = false;
    NoteContentChange();
}

void Area::NoteContentChange() const {
    for (const Area* child = this; child->parent; child = child->parent)
        if (ListedTextCache* texts = child->parent->ListedTexts()) texts->Changed(*child);
}

void Area::NoteGraphicWrite() {
    const Area* below = nullptr;  // the child of `child` on the way up
    for (Area* child = this; child->parent; below = child, child = child->parent)
        if (ListedTextCache* texts = child->parent->ListedTexts()) texts->GraphicWritten(*child, below);
}

Area::~Area() {
    ReleasePendingChildren(*this);
    if (snapshotSource) DropChildSnapshot(*this);
    if (owner) owner->ForgetBindingsOf(*this);
    if (m_extras)  // only an area with extras can have a bound control (most, a list's items, have none)
        if (Control* bound = FindControl(m_extras->bindCtrl)) bound->boundArea.SetNull();
    // The children go with it in one walk of the list, each taken out of it as it goes.
    children.Dissolve([](Area* child) { delete child; });
    DropOwnSlots(true);
    m_graphics.Reset();
    ForgetFrozen();
    if (copiedBindings) DropClonedTree(*this);
    ForgetDragLimits(handle.GetId());
}

GraphicTable::~GraphicTable() {
    for (auto& values : valueStates)
        for (auto& ui : values.states)
            for (Graphic* graphic : ui.graphics) delete graphic;
}

void Area::AddChild(Area* child) { InsertListed(child, -1); }

// The owner's areas are to be placed again at its next layout (Control::layoutVersion); a long
// list learns which of its children that concerns.
void Area::NoteChange() const {
    if (owner) ++owner->layoutVersion;
    NoteChangeForLongLists(*this);
}

void Area::NoteReorder() const {
    if (owner) ++owner->layoutVersion;
    NoteReorderForLongLists(*this);
}

void Area::NoteListChange(const Area* child) const {
    if (owner) ++owner->layoutVersion;
    NoteListChangeForLongLists(*this, child);
}

Origin Area::ParentOrigin() const {
    if (!parent) return owner ? Origin{owner->rect.left, owner->rect.top} : Origin{};
    Origin origin = parent->ContentOrigin();
    if (InLongList()) PlaceAlongLongList(*this, origin);
    return origin;
}

Origin Area::ContentOrigin() const {
    const ORV::Rect& r = Rect();
    return {int64_t(r.left) + Offset(false), int64_t(r.top) + Offset(true)};
}

void Area::SetOffset(bool vertical, int offset) {
    if (offset == Offset(vertical)) return;  // an area never scrolled keeps no extras
    AreaExtras& extras = OwnExtras();
    (vertical ? extras.verOffset : extras.horOffset) = offset;
}

namespace {
int32_t Clamped(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }
}  // namespace

const ORV::Rect& Area::Rect() const {
    if (InLongList()) SettleInLongList(*this);  // a rectangle read settles a row placed on demand
    const Origin origin = ParentOrigin();
    const Origin placed = placedOrigin.Get();
    const int64_t dx = origin.x - placed.x, dy = origin.y - placed.y;
    if (dx || dy) {
        // mutable in effect: the rectangle catches up with where its parent stands now
        auto& self = const_cast<Area&>(*this);
        ORV::Rect& r = self.placedRect;
        r = ORV::Rect(Clamped(r.left + dx), Clamped(r.top + dy), Clamped(r.right + dx), Clamped(r.bottom + dy));
        self.placedOrigin.Set(origin);
    }
    return placedRect;
}

void Area::SetRect(const ORV::Rect& rect) {
    NoteChange();  // a rectangle set from outside lasts until the next layout that places it
    NoteRectSetForLongLists(*this);
    PlaceAt(rect);
}

void Area::PlaceAt(const ORV::Rect& rect) {
    placedRect = rect;
    placedOrigin.Set(ParentOrigin());
}

const AreaExtras& Area::NoExtras() {
    static const AreaExtras none;
    return none;
}

AreaExtras& Area::OwnExtras() const {
    if (!m_extras) m_extras = std::make_unique<AreaExtras>();
    return *m_extras;
}

namespace {
// A child out of its parent's list: a flow it comes into next places it anew.
void Detached(Area* child) {
    // What its list kept of it is read again should it come back (writes while away are not seen).
    if (ListedTextCache* texts = child->parent ? child->parent->ListedTexts() : nullptr) texts->Changed(*child);
    child->parent = nullptr;
    child->attached = false;
    child->flowDirty = false;
    child->placedGeneration = 0;
}

// An area leaves parent: the cloned tree around it, if any, keeps the references of what left
// when it goes (Control::NoteAreaLeftTree).
void NoteAreaLeft(const Area* parent) {
    for (const Area* up = parent; up; up = up->parent)
        if (up->copiedBindings) {
            if (up->owner) up->owner->NoteAreaLeftTree(up->handle.GetId());
            return;
        }
}
}  // namespace

void Area::DetachChild(Area* child) {
    if (!child || child->parent != this) return;
    NoteAreaLeft(this);
    children.EraseAll(child);
    NoteChildrenChanged();
    NoteListChange();
    Detached(child);
}

Area* Area::FindByName(const std::string& wanted) {
    if (name == wanted) return this;
    if (children.Pending()) return FindPendingByName(*this, wanted);
    for (Area* child : children)
        if (Area* found = child->FindByName(wanted)) return found;
    return nullptr;
}

int Area::ListedCount() const { return children.ListedCount(); }

Area* Area::ListedAt(int index) const {
    const ChildList::Node* entry = children.ListedNode(index);
    return entry ? entry->area : nullptr;
}

// From the entries' own flags: no area is read.
std::vector<Area*> Area::Listed() const { return children.ListedEntries(); }

int Area::ListedIndexOf(const Area* child) const {
    if (!child || child->parent != this || child->templateArea || !child->entryInParent) return -1;
    return children.ListedPosition(child->entryInParent);
}

void Area::InsertListed(Area* child, int index) {
    if (!child || child == this) return;
    for (Area* up = this; up; up = up->parent)
        if (up == child) return;  // an area cannot hold one of its ancestors
    // Out of whichever list holds it: another area's children or its control's top-level areas.
    // Appending a new child keeps the order of the texts kept of the children.
    ListedTextCache* texts = ListedTexts();
    const bool appended = texts && texts->orderValid && (index < 0 || index >= ListedCount()) &&
                          child->parent != this && !child->templateArea;
    if (child->parent != this) TakeOut(child);
    child->parent = this;
    child->attached = true;
    children.Insert(child, children.ListedNode(index));
    NoteChildrenChanged();
    if (appended) texts->Appended(*child);
    NoteListChange(child);
    ForgetNamesOf(child);  // a name it holds may now come first
}

namespace {
}  // namespace

Area* Area::RemoveListedAt(int index) {
    ChildList::Node* entry = children.ListedNode(index);
    if (!entry) return nullptr;
    Area* child = entry->area;
    children.Erase(entry);
    NoteChildrenChanged();
    NoteListChange();
    if (!child->entryInParent) {
        NoteAreaLeft(this);
        Detached(child);
    }
    return child;
}

std::vector<Area*> Area::RemoveListedRange(int first, int last) {
    std::vector<Area*> gone = children.EraseListed(first, last);
    NoteChildrenChanged();
    NoteListChange();
    if (!gone.empty()) NoteAreaLeft(this);
    for (Area* child : gone) Detached(child);
    return gone;
}

size_t Area::DestroyListedRange(int first, int last) {
    size_t destroyed = 0;
    children.EraseListedEach(first, last, [&](Area* child) {
        if (destroyed++ == 0) NoteAreaLeft(this);
        Detached(child);
        DestroyDetached(child);
    });
    NoteChildrenChanged();
    NoteListChange();
    return destroyed;
}

bool Area::ReorderListed(const std::vector<Area*>& order) {
    if (children.size() != children.EntryCount()) return false;
    if (order.size() != static_cast<size_t>(children.ListedCount())) return false;
    // Each listed child once, in one pass that reads each area once: every child has one entry
    // here, marked (its `first` flag cleared) as its area comes; a mark found already made is a
    // repeat. A refusal undoes the marks made; Permute sets every entry's flag again.
    size_t marked = 0;
    for (; marked < order.size(); ++marked) {
        const Area* child = order[marked];
        if (!child || child->parent != this || child->templateArea || !child->entryInParent->first) break;
        child->entryInParent->first = false;
    }
    if (marked != order.size()) {
        for (size_t k = 0; k < marked; ++k) order[k]->entryInParent->first = true;
        return false;
    }
    children.Permute(order);
    NoteChildrenChanged();
    NoteReorder();
    ForgetNamesReorderedUnder(this);
    return true;
}

const std::string& Area::ActiveValueState() const {
    static const std::string none;
    // An item's parts draw the value state set on the item: the nearest area up the tree that
    // has one set, else the control's.
    for (const Area* area = this; area; area = area->parent)
        if (!area->settings->ownValueState.empty()) return area->settings->ownValueState;
    return owner ? owner->valueState : none;
}

ValueStateGraphics& Area::StatesFor(const std::string& valueState) {
    GraphicTable& table = OwnTable();
    NoteContentChange();  // graphics may be added to it
    for (auto& states : table.valueStates)
        if (states.valueState == valueState) return states;
    table.valueStates.push_back(ValueStateGraphics{valueState, {}});
    return table.valueStates.back();
}

const PoolVector<ValueStateGraphics>& Area::ValueStates() const {
    static const PoolVector<ValueStateGraphics> none;
    return m_graphics ? m_graphics->valueStates : none;
}

namespace {
const ValueStateGraphics* FindValueState(const PoolVector<ValueStateGraphics>& states, const std::string& name) {
    for (const auto& s : states)
        if (s.valueState == name) return &s;
    return nullptr;
}
const UIStateGraphics* FindUIState(const ValueStateGraphics& states, int uiState) {
    for (const auto& s : states.states)
        if (s.uiState == uiState) return &s;
    return nullptr;
}

// A copy of graphic for a frozen table: no area's, found by no handle.
Graphic* FrozenCopy(const Graphic& graphic) {
    auto* copy = new Graphic(nullptr, graphic);
    ObjectTable::Instance().Remove(copy);
    copy->handle.SetNull();
    copy->attached = false;
    return copy;
}
}  // namespace

GraphicList Area::ActiveGraphics() const {
    const PoolVector<ValueStateGraphics>& all = ValueStates();
    const ValueStateGraphics* states = FindValueState(all, ActiveValueState());
    if (!states) states = FindValueState(all, "DefaultValue");
    if (!states) return GraphicList();
    const UIStateGraphics* current = FindUIState(*states, uiState);
    if (!current) current = FindUIState(*states, ORV::UISTATE_NORMAL);
    return current ? GraphicList(current, m_own.empty() ? nullptr : &m_own) : GraphicList();
}

const Graphic* Area::FindGraphic(const std::string& graphicName, int state) const {
    auto search = [&](const ValueStateGraphics& states) -> const Graphic* {
        const UIStateGraphics* ui = FindUIState(states, state);
        if (!ui) return nullptr;
        for (size_t g = 0; g < ui->graphics.size(); ++g)
            if (const Graphic* graphic = Resolved(*ui, g); graphic->data->name == graphicName) return graphic;
        return nullptr;
    };
    const PoolVector<ValueStateGraphics>& all = ValueStates();
    if (const ValueStateGraphics* active = FindValueState(all, ActiveValueState()))
        if (const Graphic* found = search(*active)) return found;
    for (const auto& states : all)
        if (const Graphic* found = search(states)) return found;
    return nullptr;
}

Graphic* Area::FindGraphic(const std::string& graphicName, int state) {
    return Own(std::as_const(*this).FindGraphic(graphicName, state));
}

std::vector<const Graphic*> Area::AllGraphics() const {
    std::vector<const Graphic*> all;
    for (const auto& states : ValueStates())
        for (const auto& ui : states.states)
            for (size_t g = 0; g < ui.graphics.size(); ++g) all.push_back(Resolved(ui, g));
    return all;
}

size_t Area::OwnGraphicCount() const {
    size_t count = 0;
    for (const auto& states : ValueStates())
        for (const auto& ui : states.states)
            for (size_t g = 0; g < ui.graphics.size(); ++g)
                count += !SharesGraphics() || (MineAt(ui.firstSlot + g) != nullptr);
    return count;
}

Graphic* Area::Own(const Graphic* graphic) {
    if (!graphic || !m_graphics) return nullptr;
    const bool shared = SharesGraphics();
    for (auto& states : m_graphics->valueStates)
        for (auto& ui : states.states)
            for (size_t g = 0; g < ui.graphics.size(); ++g) {
                Graphic* mine = shared ? MineAt(ui.firstSlot + g) : ui.graphics[g];
                if (mine == graphic) {
                    ForgetFrozen();  // it may be written
                    return mine;
                }
                if (shared && !mine && ui.graphics[g] == graphic) return OwnSlot(ui.firstSlot + g, *ui.graphics[g]);
            }
    return nullptr;
}

Graphic* Area::OwnSlot(uint32_t slot, const Graphic& frozen) {
    ForgetFrozen();
    if (Graphic* mine = m_own.At(slot)) return mine;
    auto* mine = new Graphic(this, frozen);
    m_own.Set(m_graphics->slots, slot, mine);
    return mine;
}

void Area::DropOwnSlots(bool destroyGraphics) {
    if (m_graphics) m_own.Clear(m_graphics->slots, destroyGraphics);
}

void OwnSlots::Set(uint32_t slots, uint32_t slot, Graphic* graphic) {
    const auto address = reinterpret_cast<uintptr_t>(graphic);
    if (!m_word && slot <= (UINTPTR_MAX >> kSlotShift) && (address & ~kAddressBits) == 0 && (address & kOne) == 0) {
        m_word = address | kOne | (uintptr_t(slot) << kSlotShift);
        return;
    }
    if (!m_word || (m_word & kOne)) {
        auto** entries = static_cast<Graphic**>(PoolTake(slots * sizeof(Graphic*)));
        std::fill_n(entries, slots, nullptr);
        if (m_word) entries[m_word >> kSlotShift] = One();
        m_word = reinterpret_cast<uintptr_t>(entries);
    }
    List()[slot] = graphic;
}

void OwnSlots::Clear(uint32_t slots, bool destroyGraphics) {
    if (m_word & kOne) {
        if (destroyGraphics) delete One();
    } else if (m_word) {
        if (destroyGraphics)
            for (uint32_t slot = 0; slot < slots; ++slot) delete List()[slot];
        PoolGive(List(), slots * sizeof(Graphic*));
    }
    m_word = 0;
}

GraphicTable& Area::OwnTable() {
    ForgetFrozen();
    if (!m_graphics) m_graphics = TableRef(new GraphicTable);
    if (!m_graphics->frozen) return *m_graphics.get();
    // Every graphic becomes the area's own, in the same places.
    auto* own = new GraphicTable;
    own->valueStates.reserve(m_graphics->valueStates.size());
    for (const auto& values : m_graphics->valueStates) {
        ValueStateGraphics& target = own->valueStates.emplace_back();
        target.valueState = values.valueState;
        target.states.reserve(values.states.size());
        for (const auto& ui : values.states) {
            UIStateGraphics& targetUI = target.states.emplace_back(UIStateGraphics{ui.uiState, {}});
            targetUI.graphics.reserve(ui.graphics.size());
            for (size_t g = 0; g < ui.graphics.size(); ++g) {
                Graphic* mine = MineAt(ui.firstSlot + g);
                targetUI.graphics.push_back(mine ? mine : new Graphic(this, *ui.graphics[g]));
            }
        }
    }
    DropOwnSlots(false);  // moved into the own table
    m_graphics = TableRef(own);
    return *own;
}

GraphicTable* Area::FreezeCopy() const {
    auto* table = new GraphicTable;
    table->frozen = true;
    const PoolVector<ValueStateGraphics>& all = ValueStates();
    table->valueStates.reserve(all.size());
    uint32_t slot = 0;
    for (const auto& values : all) {
        ValueStateGraphics& target = table->valueStates.emplace_back();
        target.valueState = values.valueState;
        target.states.reserve(values.states.size());
        for (const auto& ui : values.states) {
            UIStateGraphics& targetUI = target.states.emplace_back(UIStateGraphics{ui.uiState, {}, slot});
            targetUI.graphics.reserve(ui.graphics.size());
            for (size_t g = 0; g < ui.graphics.size(); ++g) targetUI.graphics.push_back(FrozenCopy(*Resolved(ui, g)));
            slot += static_cast<uint32_t>(ui.graphics.size());
        }
    }
    table->slots = slot;
    return table;
}

const TableRef& Area::FrozenTable() const {
    if (!m_graphics || (SharesGraphics() && m_own.empty())) return m_graphics;  // nothing of its own
    TableRef& frozen = OwnExtras().frozen;
    if (!frozen) frozen = TableRef(FreezeCopy());
    return frozen;
}

Graphic* Area::OwnAt(uint32_t slot) {
    if (!m_graphics) return nullptr;
    uint32_t first = 0;
    for (auto& states : m_graphics->valueStates)
        for (auto& ui : states.states) {
            if (slot < first + ui.graphics.size()) {
                const size_t g = slot - first;
                if (!SharesGraphics()) {
                    ForgetFrozen();
                    return ui.graphics[g];
                }
                return OwnSlot(ui.firstSlot + static_cast<uint32_t>(g), *ui.graphics[g]);
            }
            first += static_cast<uint32_t>(ui.graphics.size());
        }
    return nullptr;
}

void Area::CopyGraphicsInto(Area& copy, IdMap* idMap, CopyGraphics mode, SharedBoundList* bound) const {
    if (!m_graphics) return;
    auto mapped = [&](const Graphic& from, const Graphic& to) {
        if (idMap) idMap->emplace_back(from.handle.GetId(), to.handle.GetId());
    };
    if (mode == CopyGraphics::OwnCopied && !SharesGraphics()) {
        // Its own table, copied whole.
        auto* table = new GraphicTable;
        table->valueStates.reserve(m_graphics->valueStates.size());
        for (const auto& states : m_graphics->valueStates) {
            ValueStateGraphics& target = table->valueStates.emplace_back();
            target.valueState = states.valueState;
            target.states.reserve(states.states.size());
            for (const auto& ui : states.states) {
                UIStateGraphics& targetUI = target.states.emplace_back(UIStateGraphics{ui.uiState, {}});
                targetUI.graphics.reserve(ui.graphics.size());
                for (const Graphic* graphic : ui.graphics) {
                    targetUI.graphics.push_back(graphic->CloneInto(&copy));
                    mapped(*graphic, *targetUI.graphics.back());
                }
            }
        }
        copy.m_graphics = TableRef(table);
        return;
    }
    if (mode == CopyGraphics::OwnCopied) {
        // The shared table as it is, with a copy of each graphic the area holds of its own.
        copy.m_graphics = m_graphics;
        if (m_own.empty()) return;
        for (const auto& states : m_graphics->valueStates)
            for (const auto& ui : states.states)
                for (size_t g = 0; g < ui.graphics.size(); ++g)
                    if (const Graphic* mine = MineAt(ui.firstSlot + g))
                        mapped(*mine, *copy.OwnSlot(ui.firstSlot + g, *mine));
        return;
    }
    copy.m_graphics = FrozenTable();
    // A graphic that a property reference names takes the property's values: the copy holds it
    // of its own, under a handle of its own that the copied reference names.
    ForEachBoundGraphic([&](const Graphic& mine, uint32_t slot, const Graphic& frozen) {
        if (bound) bound->push_back(SharedBound{mine.handle.GetId(), copy.handle.GetId(), slot});
        else mapped(mine, *copy.OwnSlot(slot, frozen));
    });
}

void Area::CollectBound(uint64_t copyId, SharedBoundList& bound) const {
    ForEachBoundGraphic([&](const Graphic& mine, uint32_t slot, const Graphic&) {
        bound.push_back(SharedBound{mine.handle.GetId(), copyId, slot});
    });
}

template <class Use>
void Area::ForEachBoundGraphic(Use use) const {
    if (!m_graphics || !owner || owner->bindingIndex.empty()) return;
    const GraphicTable& frozen = *FrozenTable().get();
    const PoolVector<ValueStateGraphics>& all = ValueStates();
    for (size_t v = 0; v < all.size(); ++v)
        for (size_t u = 0; u < all[v].states.size(); ++u) {
            const UIStateGraphics& ui = all[v].states[u];
            const UIStateGraphics& frozenUI = frozen.valueStates[v].states[u];
            for (size_t g = 0; g < ui.graphics.size(); ++g) {
                const Graphic* mine = SharesGraphics() ? MineAt(ui.firstSlot + g) : ui.graphics[g];
                if (!mine || !owner->bindingIndex.count(mine->handle.GetId())) continue;
                use(*mine, frozenUI.firstSlot + static_cast<uint32_t>(g), *frozenUI.graphics[g]);
            }
        }
}

// The copy's lists are made at their final size, and its children are listed in one step: a
// control built from its template copies every area of it this way.
Area* Area::CloneTree(Control* control, IdMap* idMap, CopyGraphics graphics, SharedBoundList* bound) const {
    Area* copy = CopyTree(control, idMap, graphics, bound);
    NoteLayoutChange(control);  // the copy is to be laid out (its layouts are shared, not written)
    return copy;
}

bool Area::SubtreeFrozen() const {
    if (m_graphics && !(SharesGraphics() && m_own.empty()) && !(m_extras && m_extras->frozen)) return false;
    for (const Area* child : children)
        if (!child->SubtreeFrozen()) return false;
    return true;
}

Area* Area::CopyNode(Control* control, IdMap* idMap, CopyGraphics graphics, SharedBoundList* bound) const {
    auto* copy = new Area(control, {});  // its name comes with the rest of AreaInfo
    if (idMap) idMap->emplace_back(handle.GetId(), copy->handle.GetId());
    copy->attached = true;
    static_cast<AreaInfo&>(*copy) = *this;
    copy->flowDirty = false;  // in no flow's dirty list yet
    copy->listedTextSlot = UINT32_MAX;  // in no list's texts yet
    copy->SetOffset(false, Offset(false));  // scrolled as its source is
    copy->SetOffset(true, Offset(true));
    copy->layout.ShareValuesOf(layout);
    CopyGraphicsInto(*copy, idMap, graphics, bound);
    return copy;
}

Area* Area::CopyTree(Control* control, IdMap* idMap, CopyGraphics graphics, SharedBoundList* bound) const {
    Area* copy = CopyNode(control, idMap, graphics, bound);
    // Each child once, as AddChild would list them (a child listed twice here is copied once).
    PoolVector<Area*> copies;
    copies.reserve(children.size());
    for (const Area* child : children) {
        Area* childCopy = child->CopyTree(control, idMap, graphics, bound);
        childCopy->parent = copy;
        copies.push_back(childCopy);
    }
    copy->children.Assign(copies);
    return copy;
}

Area* FindArea(const ORV::ORVJSObject& handle) { return ObjectTable::Instance().Find<Area>(handle, ObjectKind::Area); }

void AttachTopArea(Control* control, Area* area) {
    if (area->attached || area->owner != control) return;
    area->attached = true;
    control->areas.push_back(area);
    ++control->layoutVersion;
    ForgetNamesOf(area);
}

namespace {
bool Unpark(Area* area);
}

// Takes the area out of its parent or its control's top-level areas; nothing is destroyed.
void TakeOut(Area* area) {
    if (area->parent) {
        area->parent->DetachChild(area);
    } else if (area->attached && area->owner) {
        auto& top = area->owner->areas;
        top.erase(std::remove(top.begin(), top.end(), area), top.end());
        area->attached = false;
        ++area->owner->layoutVersion;
    }
}

void RemoveArea(Area* area) {
    TakeOut(area);
    DestroyDetached(area);
}

void DestroyDetached(Area* area) {
    if (!area || area->attached || area->wrapperOwned) return;
    Unpark(area);
    delete area;
}

bool IsShown(const Area* area) {
    const Area* top = area;
    for (; area; area = area->parent) {
        if (!area->visible || area->templateArea || !area->attached) return false;
        top = area;
    }
    return top && top->owner && std::find(top->owner->areas.begin(), top->owner->areas.end(), top) != top->owner->areas.end();
}

namespace {
// The area is in its control's tree: attached up to one of the control's top-level areas.
bool InOwnersTree(const Area* area) {
    const Area* top = area;
    for (; top->parent; top = top->parent)
        if (!top->attached) return false;
    return top->attached && top->owner &&
           std::find(top->owner->areas.begin(), top->owner->areas.end(), top) != top->owner->areas.end();
}

void ForgetSubtreeNames(const Area* area, std::unordered_map<std::string, ORV::ORVJSObject>& named) {
    named.erase(area->name.str());
    if (area->children.Pending()) {  // nothing made for it
        ForEachPendingName(*area, [&](const CompactText& name) { named.erase(name.str()); });
        for (auto it = area->children.MadeBegin(); it != area->children.end(); ++it) ForgetSubtreeNames(*it, named);
        return;
    }
    for (const Area* child : area->children) ForgetSubtreeNames(child, named);
}
}  // namespace

Area* FindNamedArea(Control* control, const std::string& name) {
    if (!control) return nullptr;
    auto known = control->namedAreas.find(name);
    if (known != control->namedAreas.end()) {
        Area* area = FindArea(known->second);
        if (area && area->owner == control && area->name == name && InOwnersTree(area)) return area;
        control->namedAreas.erase(known);
    }
    for (Area* top : control->areas)
        if (Area* found = top->FindByName(name)) {
            control->namedAreas[name] = found->handle;
            return found;
        }
    return nullptr;
}

void ForgetNamesOf(const Area* area) {
    if (area && area->owner && !area->owner->namedAreas.empty()) ForgetSubtreeNames(area, area->owner->namedAreas);
}

void ForgetNamesReorderedUnder(const Area* parent) {
    Control* control = parent ? parent->owner : nullptr;
    if (!control) return;
    std::erase_if(control->namedAreas, [&](const auto& known) {
        const Area* found = FindArea(known.second);
        if (!found) return true;
        const Area* child = found;  // the child of parent that holds the area found
        while (child && child->parent != parent) child = child->parent;
        if (!child) return false;  // elsewhere: what comes before it has not moved
        // A template standing before every listed child: nothing has moved before it either.
        const bool stays = child->templateArea && child->entryInParent &&
                           parent->children.ListedPosition(child->entryInParent) == 0;
        return !stays;
    });
}

void ForgetAllNames(Control* control) {
    if (control) control->namedAreas.clear();
}

ORV::Rect ClipOf(const Area* area) {
    ORV::Rect clip = area->Rect();
    for (const Area* up = area->parent; up; up = up->parent) {
        const ORV::Rect& r = up->Rect();
        clip.left = std::max(clip.left, r.left);
        clip.top = std::max(clip.top, r.top);
        clip.right = std::min(clip.right, r.right);
        clip.bottom = std::min(clip.bottom, r.bottom);
    }
    if (clip.right < clip.left) clip.right = clip.left;
    if (clip.bottom < clip.top) clip.bottom = clip.top;
    return clip;
}

namespace {

void MarkLayout(Control* control) { NoteLayoutChange(control); }

bool Unpark(Area* area) {
    if (!area->owner) return false;
    auto& parked = area->owner->parkedAreas;
    auto it = std::find(parked.begin(), parked.end(), area);
    if (it == parked.end()) return false;
    parked.erase(it);
    return true;
}

}  // namespace

void ParkArea(Area* area) {
    TakeOut(area);
    if (area->attached || area->wrapperOwned || !area->owner) return;
    auto& parked = area->owner->parkedAreas;
    if (std::find(parked.begin(), parked.end(), area) == parked.end()) parked.push_back(area);
}

void ListChild(Area* parent, Area* child, int index) {
    if (!parent || !child || parent->owner != child->owner) return;
    Unpark(child);
    parent->InsertListed(child, index);
    if (!child->attached) ParkArea(child);  // refused (an ancestor): keep it
    MarkLayout(parent->owner);
}

void LiveInsert(LiveChildList& live, int index, const CORVValue& item) {
    Area* area = FindArea(live.area);
    Area* child = FindArea(item.AsObject());
    if (!area || !child) return;
    ListChild(area, child, index);
    if (child->parent == area)
        live.removed.erase(std::remove(live.removed.begin(), live.removed.end(), child->handle), live.removed.end());
}

void LiveRemove(LiveChildList& live, int index) {
    Area* area = FindArea(live.area);
    Area* child = area ? area->RemoveListedAt(index) : nullptr;
    if (!child) return;
    MarkLayout(area->owner);
    if (child->attached) return;  // still listed at another entry
    ParkArea(child);
    live.removed.push_back(child->handle);
}

LiveChildList::~LiveChildList() {
    for (const ORV::ORVJSObject& handle : removed) {
        Area* area = FindArea(handle);
        if (area && !area->attached && Unpark(area)) delete area;
    }
}

}  // namespace orvengine

namespace orvengine {

namespace {

int SpaceTypeOf(std::string_view name) {
    if (name == "percent") return CRelativeLayout::SPACE_PERCENT;
    if (name == "rightWidth" || name == "bottomHeight") return CRelativeLayout::SPACE_FAR;
    if (name == "leftWidth" || name == "topHeight") return CRelativeLayout::SPACE_LEFTWIDTH;
    return CRelativeLayout::SPACE_FASTNESS;  // "fastness" and anything unknown
}

}  // namespace

FlowType FlowOf(const std::string& name) {
    if (name == "horizontal" || name == "horFloat") return FlowType::Horizontal;
    if (name == "vertical" || name == "verFloat") return FlowType::Vertical;
    if (name == "bothSide" || name == "grid") return FlowType::BothSide;
    return FlowType::None;
}

bool ApplyLayoutAttr(CRelativeLayout& layout, const std::string& key, const CORVValue& value) {
    auto text = [&] { return value.AsString(); };
    if (key == "horAlign") layout.SetHorAlignString(text());
    else if (key == "verAlign") layout.SetVerAlignString(text());
    else if (key == "horSpaceType") layout.SetHorSpaceType(SpaceTypeOf(text().GetText()));
    else if (key == "verSpaceType") layout.SetVerSpaceType(SpaceTypeOf(text().GetText()));
    else if (key == "horValue") layout.SetHorValue(value.AsDouble());
    else if (key == "verValue") layout.SetVerValue(value.AsDouble());
    else if (key == "widthValue") layout.SetWidthValue(value.AsDouble());
    else if (key == "heightValue") layout.SetHeightValue(value.AsDouble());
    else return false;
    return true;
}

// The four values keep a layout shared with other areas shared (AreaLayout::SetValue).
bool Area::ApplyAreaLayoutAttr(const std::string& key, const CORVValue& value) {
    if (key == "horValue") layout.SetValue(handle, ORV::LayoutValue::HorValue, value.AsDouble());
    else if (key == "verValue") layout.SetValue(handle, ORV::LayoutValue::VerValue, value.AsDouble());
    else if (key == "widthValue") layout.SetValue(handle, ORV::LayoutValue::WidthValue, value.AsDouble());
    else if (key == "heightValue") layout.SetValue(handle, ORV::LayoutValue::HeightValue, value.AsDouble());
    else if (key == "horAlign" || key == "verAlign" || key == "horSpaceType" || key == "verSpaceType")
        ApplyLayoutAttr(layout.Write(handle), key, value);
    else return false;
    return true;
}

void Area::SetInfoAttr(const std::string& key, const CORVValue& value) {
    NoteChange();
    // Texts are made only for the keys that take one (most keys are numbers and flags).
    auto text = [&] { return value.AsString().ToStdString(); };
    if (ApplyAreaLayoutAttr(key, value)) {}
    else if (key == "index") {
        if (settings->index != value.AsInt()) settings.Write().index = value.AsInt();
    }
    else if (key == "visible") visible = value.AsBool();
    else if (key == "drawColor") drawColor = value.AsBool();
    else if (key == "mouseState") mouseState = value.AsBool();
    else if (key == "layoutType") flow = FlowOf(text());
    else if (key == "gap") {
        if (settings->gap != value.AsInt()) settings.Write().gap = value.AsInt();
    }
    else if (key == "templateArea") {
        templateArea = value.AsBool();
        if (parent) {
            parent->children.Refresh(this);
            parent->NoteChildrenChanged();
        }
    }
    else if (key == "dragMove") dragMove = value.AsBool();
    else if (key == "dragMoveDir") settings.Write().dragMoveDir = text();
    else if (key == "enableMouseWheel") enableMouseWheel = value.AsBool();
    else if (key == "useScrollBar") useScrollBar = value.AsBool();
    else if (key == "scrollBarType") settings.Write().scrollBarType = text();
    else if (key == "autoResize") autoResize = value.AsBool();
    else if (key == "globalEvent") globalEvent = value.AsBool();
    else if (key == "topLayerDraw") topLayerDraw = value.AsBool();
    else if (key == "tooltip") settings.Write().tooltip = text();
    needResize = true;
}

}  // namespace orvengine
