#pragma once
// The engine's record of an area: a named, laid-out part of a control with value states, UI
// states, graphics and events.
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "AreaLayout.h"
#include "ChildList.h"
#include "CompactText.h"
#include "CopyOnWrite.h"
#include "Objects.h"
#include "Pool.h"
#include "orv/Components.h"
#include "orv/Types.h"
#include "orv/Value.h"

namespace orvengine {

struct Area;
struct ClonedReferences;
struct ListedTextCache;
struct Control;
struct Graphic;

// The graphics an area draws in one UI state of one value state, in drawing order.
struct UIStateGraphics {
    int uiState;  // ORV::UISTATE number
    std::vector<Graphic*> graphics;
    // In a frozen table (GraphicTable): the number of the first graphic, counting the graphics
    // of every state in table order.
    uint32_t firstSlot = 0;
};

// What an area draws in one value state. (The lists of states come from the pool: every area
// copied from a template copies them.)
struct ValueStateGraphics {
    std::string valueState;  // "DefaultValue", "Unchecked", ...
    std::vector<UIStateGraphics, PoolAllocator<UIStateGraphics>> states;
};

// The graphics of an area in every value state and UI state. An area's own table lists the
// area's own graphics. A frozen table is made when an area is copied: it holds copies of the
// area's graphics that belong to the table, are found by no handle and are never written, and
// every copy of the area shares it (counted), holding a graphic of its own only for each one it
// writes (Area::Own). A list of 100,000 items built from one template then holds one set of its
// graphics instead of 100,000.
struct GraphicTable : Pooled {
    GraphicTable() = default;
    GraphicTable(const GraphicTable&) = delete;
    GraphicTable& operator=(const GraphicTable&) = delete;
    ~GraphicTable();  // destroys the graphics it lists

    PoolVector<ValueStateGraphics> valueStates;
    uint32_t slots = 0;  // graphics of a frozen table, every state
    bool frozen = false;
    unsigned refs = 1;  // holders of a frozen table (an own table has one; counted as CopyOnWrite counts)
};

// A counted hold of a graphic table.
class TableRef {
public:
    TableRef() = default;
    explicit TableRef(GraphicTable* adopted) : m_table(adopted) {}
    TableRef(const TableRef& other) : m_table(other.m_table) { Hold(m_table); }
    TableRef& operator=(const TableRef& other) {
        Hold(other.m_table);
        Reset();
        m_table = other.m_table;
        return *this;
    }
    ~TableRef() { Reset(); }
    void Reset() {
        if (m_table && --m_table->refs == 0) delete m_table;
        m_table = nullptr;
    }
    GraphicTable* get() const { return m_table; }
    GraphicTable* operator->() const { return m_table; }
    explicit operator bool() const { return m_table != nullptr; }

private:
    static void Hold(GraphicTable* table) {
        if (table) ++table->refs;
    }
    GraphicTable* m_table = nullptr;
};

// The graphics of its own an area that shares a frozen table holds, by slot of the table (null
// where it draws the table's). Most such areas own one graphic (a grid's cell its text, a list
// item's part): that one is held in the word itself with its slot, so owning it takes no block;
// a second one makes a list with an entry per slot.
class OwnSlots {
public:
    OwnSlots() = default;
    OwnSlots(const OwnSlots&) = delete;
    OwnSlots& operator=(const OwnSlots&) = delete;
    bool empty() const { return m_word == 0; }
    Graphic* At(uint32_t slot) const {
        if (m_word & kOne) return slot == (m_word >> kSlotShift) ? One() : nullptr;
        return m_word ? List()[slot] : nullptr;
    }
    // Holds graphic at slot of a table of slots (where none is held yet).
    void Set(uint32_t slots, uint32_t slot, Graphic* graphic);
    // Lets go of every graphic (destroying them when asked).
    void Clear(uint32_t slots, bool destroyGraphics);

private:
    // The word: 0, a list's address, or a graphic's address (below 2^48, as user-space addresses
    // are) with kOne set and its slot in the bits above; anything else takes a list.
    static constexpr uintptr_t kOne = 1;
    static constexpr int kSlotShift = 48;
    static constexpr uintptr_t kAddressBits = (uintptr_t(1) << kSlotShift) - 1;
    Graphic* One() const { return reinterpret_cast<Graphic*>(m_word & kAddressBits & ~kOne); }
    Graphic** List() const { return reinterpret_cast<Graphic**>(m_word); }
    uintptr_t m_word = 0;
};

// The graphics an area draws in one UI state, as it draws them: its own where it wrote one,
// else its frozen table's. Read only; Area::Own gives a graphic to write.
class GraphicList {
public:
    GraphicList() = default;
    GraphicList(const UIStateGraphics* ui, const OwnSlots* own) : m_ui(ui), m_own(own) {}
    explicit operator bool() const { return m_ui != nullptr; }
    size_t size() const { return m_ui ? m_ui->graphics.size() : 0; }
    const Graphic* operator[](size_t i) const {
        if (m_own)
            if (const Graphic* own = m_own->At(m_ui->firstSlot + static_cast<uint32_t>(i))) return own;
        return m_ui->graphics[i];
    }
    class Iterator {
    public:
        Iterator(const GraphicList* list, size_t at) : m_list(list), m_at(at) {}
        const Graphic* operator*() const { return (*m_list)[m_at]; }
        Iterator& operator++() {
            ++m_at;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return m_at != other.m_at; }

    private:
        const GraphicList* m_list;
        size_t m_at;
    };
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, size()); }

private:
    const UIStateGraphics* m_ui = nullptr;
    const OwnSlots* m_own = nullptr;  // null: none of its own
};

enum class FlowType : uint8_t { None, Horizontal, Vertical, BothSide };

// An area's event bindings (template event name -> script function name).
using AreaEvents = std::map<std::string, std::string>;

// Where an area's children count their places from: its rectangle's top-left corner moved by
// its displacement (a top-level area's children: their control's top-left corner).
struct Origin {
    int64_t x = 0, y = 0;
    bool operator==(const Origin&) const = default;
};

// The origin an area was placed from, held in two 32-bit halves: it is a corner of a rectangle
// (32-bit) moved by a displacement (32-bit) or a place along a long flow, which fits in 32 bits
// but for rectangles at the ends of the range. An origin that does not fit is kept whole in a
// table beside the records (by the holder's address), marked by kWide in x: every area of every
// list carries the narrow form, and none loses an exact origin.
class PlacedOrigin {
public:
    PlacedOrigin() = default;
    PlacedOrigin(const PlacedOrigin& other) { Set(other.Get()); }
    PlacedOrigin& operator=(const PlacedOrigin& other) {
        Set(other.Get());
        return *this;
    }
    ~PlacedOrigin() {
        if (m_x == kWide) ForgetWide();
    }
    Origin Get() const { return m_x == kWide ? Wide() : Origin{m_x, m_y}; }
    void Set(const Origin& origin);
    // Whether the origin is kept in the table (for tests).
    bool IsWide() const { return m_x == kWide; }

private:
    static constexpr int32_t kWide = INT32_MIN;
    Origin Wide() const;
    void ForgetWide();
    int32_t m_x = 0, m_y = 0;
};

// The settings that few areas set and copies rarely write, shared by the copies of an area until
// one writes them (CopyOnWrite): a template sets them once, so copying an area copies a pointer.
struct AreaSettings {
    AreaEvents events;
    std::string ownValueState;  // set: this area draws that value state
    std::string dragMoveDir;
    std::string scrollBarType;
    std::string tooltip;
    int index = 0;  // the order among its siblings in the template
    int gap = 0;    // between the children of a flow
};

// The area's "info" settings and state; copied when an area is cloned (its settings shared).
// Fields are ordered so that the record has no holes: every cell of a grid is an area.
struct AreaInfo {
    // First, next to the object's handle: the walks over a form just built (completion, first
    // resize) read only an area's handle, its events and its children.
    CopyOnWrite<AreaSettings> settings;
    CompactText name;
    uint8_t uiState = 1;       // current ORV::UISTATE
    uint8_t fixedUIState = 1;  // the state SetCurUIState fixed (kept while disabled)
    // The switches, a bit each: every area of every control carries them.
    bool uiStateFixed : 1 = false;  // set by SetCurUIState: the mouse does not switch it
    bool visible : 1 = true;
    bool drawColor : 1 = false;
    bool mouseState : 1 = false;
    bool templateArea : 1 = false;  // a pattern for clones: neither drawn nor laid out
    bool isClone : 1 = false;       // made by cloning at run time
    bool dragMove : 1 = false;
    bool enableMouseWheel : 1 = false;
    bool useScrollBar : 1 = false;
    bool autoResize : 1 = false;
    bool globalEvent : 1 = false;
    bool topLayerDraw : 1 = false;  // drawn after the control's other areas
    bool needResize : 1 = true;
    // As a child of a long flow placed on demand: whether it waits in the flow's dirty list
    // (layout/LongList.h; never copied with the rest: see Area::CloneTree).
    bool flowDirty : 1 = false;
    FlowType flow : 2 = FlowType::None;
    // As a child: its slot in its list's ListedTextCache (UINT32_MAX until read; never copied
    // with the rest, see Area::CloneTree).
    uint32_t listedTextSlot = UINT32_MAX;

    // The result of layout, in the skin window's coordinates as they were when it was placed:
    // placedRect, with the point its parent's children counted from then (see Area::Rect).
    ORV::Rect placedRect;
    PlacedOrigin placedOrigin;
    // The rectangle the last layout pass that placed the area saw it at: a pass reports the areas
    // whose rectangle changed since, moves included.
    ORV::Rect passRect;
};

// What a live child list (CArea::GetChildAreaItems) shares between the copies of its value: the
// area it lists and the areas taken out through it, which are destroyed when the last copy goes
// unless they were put back.
struct LiveChildList {
    explicit LiveChildList(const ORV::ORVJSObject& listed) : area(listed) {}
    ~LiveChildList();
    ORV::ORVJSObject area;
    std::vector<ORV::ORVJSObject> removed;
};

// An area's long list: how the children of an area with many are placed and found
// (layout/LongList.h). Freed by the long lists' own code.
struct LongList;
struct LongListDeleter {
    void operator()(LongList* list) const;
};

// What few areas hold, apart from the area's record so that the many that hold none of it (the
// cells and rows of a list) carry one pointer instead: a bound control, the engine's scroll bars
// and what they were last told, the frozen table copies share, and what a list keeps of its
// children (the texts read of them, its long list). Made on first write; an area without one
// reads the defaults.
struct AreaExtras {
    // A control bound to the area (SetBindCtrl), and the scroll bars the engine made for it.
    ORV::ORVJSObject bindCtrl;
    ORV::ORVJSObject verBar, horBar;
    // What the bars were last told (content, visible), to tell them only of changes.
    int reportedVer[2] = {-1, -1};
    int reportedHor[2] = {-1, -1};
    uint64_t childrenVersion = 1;  // changes with every change of the children
    TableRef frozen;  // what copies share, while the area's graphics are unchanged
    // The children's displacement (Area::Offset): 0 at the top (left), negative when scrolled.
    int horOffset = 0;
    int verOffset = 0;
    std::unique_ptr<ListedTextCache> listedTexts;
    std::unique_ptr<LongList, LongListDeleter> longList;
};

struct Area : EngineObject, AreaInfo {
    Area(Control* owner, std::string_view name);
    ~Area() override;

    // The area's rectangle in the skin window's coordinates. Moving an area (a layout placing it
    // elsewhere, a drag, a scroll of an ancestor) moves its subtree without touching it: each
    // area follows the origin of its parent when it is next read, so a scroll step costs the
    // same at 10 rows and at 100,000.
    const ORV::Rect& Rect() const;
    // Places the area at rect (window coordinates, as its parent stands now), from outside a
    // layout: it lasts until the next layout that places the area.
    void SetRect(const ORV::Rect& rect);
    // The same for the layout itself.
    void PlaceAt(const ORV::Rect& rect);
    Origin ContentOrigin() const;
    // The children's displacement along an axis (see AreaExtras): 0 at the top (left), negative
    // when scrolled.
    int Offset(bool vertical) const { return m_extras ? (vertical ? m_extras->verOffset : m_extras->horOffset) : 0; }
    void SetOffset(bool vertical, int offset);
    // The settings copies share (AreaSettings), to read.
    const AreaEvents& Events() const { return settings->events; }
    int Gap() const { return settings->gap; }
    void SetEvent(const std::string& event, const std::string& function) { settings.Write().events[event] = function; }

    // Adds child (taking it over, out of its former parent) at the end of the list.
    void AddChild(Area* child);
    // Takes every entry of child out of the list; it then belongs to the wrapper that owns it, if
    // any.
    void DetachChild(Area* child);
    Area* FindByName(const std::string& name);  // this area or one below it

    // The list as controls see it: non-template entries only (an area may be listed twice).
    int ListedCount() const;
    Area* ListedAt(int index) const;
    std::vector<Area*> Listed() const;
    // The first listed position of child, or -1.
    int ListedIndexOf(const Area* child) const;
    // Lists child before the index-th listed entry (negative or past the end: at the end); a
    // child of another area, or a top-level area of the control, is taken out of that list
    // first, a child of this one gets a second entry.
    void InsertListed(Area* child, int index);
    // Takes the index-th listed entry out; the area stays a child while it has another entry.
    // The area of the entry, or null.
    Area* RemoveListedAt(int index);
    // Takes the listed entries at positions [first, last) out in one step (O(log n) plus the
    // run); returns the areas that are no children any more, each once.
    std::vector<Area*> RemoveListedRange(int first, int last);
    // The same, destroying each area that is no child any more (unless a wrapper owns it) as
    // the run is freed: one walk over what goes. Returns how many left the list.
    size_t DestroyListedRange(int first, int last);
    // Puts the listed entries into the order of order (each listed child once); templates keep
    // their entries. False, and nothing changed, for anything else or while an area is listed twice.
    bool ReorderListed(const std::vector<Area*>& order);

    // Applies one "info" setting by its template key; layout keys go to the layout.
    void SetInfoAttr(const std::string& key, const CORVValue& value);
    // One "layout" setting by its template key; false, and nothing changed, for any other key.
    bool ApplyAreaLayoutAttr(const std::string& key, const CORVValue& value);

    // The value state this area draws: its own when set, else the nearest ancestor area's, else
    // its control's.
    const std::string& ActiveValueState() const;
    // The graphics drawn now (active value state, falling back to "DefaultValue"; the current UI
    // state, falling back to "normal"), to read.
    GraphicList ActiveGraphics() const;
    // A graphic by name in one UI state, searching every value state (active first): to read,
    // or (non-const) the area's own, to write or to hand out.
    const Graphic* FindGraphic(const std::string& name, int uiState) const;
    Graphic* FindGraphic(const std::string& name, int uiState);
    // All graphics of the area, every state, to read.
    std::vector<const Graphic*> AllGraphics() const;
    // The area's own graphic for one it reads (from ActiveGraphics, FindGraphic, AllGraphics),
    // made from the shared one on first use; null for a graphic the area does not draw. Anything
    // that writes a graphic or hands out its handle takes it from here.
    Graphic* Own(const Graphic* graphic);
    // The value states as written: the area's own table (made first while it shares one).
    ValueStateGraphics& StatesFor(const std::string& valueState);
    // The value states as read (own or shared), each UI state's graphics resolved by Resolved.
    const PoolVector<ValueStateGraphics>& ValueStates() const;
    const Graphic* Resolved(const UIStateGraphics& ui, size_t position) const {
        if (const Graphic* mine = m_own.At(ui.firstSlot + static_cast<uint32_t>(position))) return mine;
        return ui.graphics[position];
    }
    // Whether the area draws the frozen graphics of a table it shares (and own ones, how many).
    bool SharesGraphics() const { return m_graphics && m_graphics->frozen; }
    size_t OwnGraphicCount() const;
    // A write may have reached one of the area's own graphics: copies made later no longer
    // share the frozen table made of them before.
    void ForgetFrozen() const {
        if (m_extras) m_extras->frozen.Reset();
    }

    // How a copy takes the graphics of its source.
    enum class CopyGraphics {
        // Shared until written: the copy holds the frozen table of its source's graphics and
        // graphics of its own only for those that property references name.
        Shared,
        // Each graphic the source holds of its own is copied (old id -> new id in idMap), so
        // that handles of the source's graphics map to the copy's; the rest stays shared.
        OwnCopied,
    };
    // A deep copy (children, graphics, states, events) owned by control; idMap, when given,
    // receives old id -> new id for every area and graphic copied (unsorted).
    // With Shared, bound (when given) receives the graphics named by property references that
    // the copy shares: their references are to name the copy's area and the graphic's number
    // (without it, the copy holds such a graphic of its own, its id in idMap).
    Area* CloneTree(Control* control, IdMap* idMap = nullptr, CopyGraphics graphics = CopyGraphics::Shared,
                    SharedBoundList* bound = nullptr) const;
    // The same as CloneTree with Shared and bound, but for the children: the copy makes each of
    // its children (with its subtree) on first use, from a snapshot of this area's children that
    // the copies made while they stay unchanged share. Their ids are reserved now, in copy order,
    // so handles, names, lookups and property references read as if they were made at once.
    Area* CloneLazily(Control* control, IdMap* idMap, SharedBoundList* bound) const;
    // Whether every area of the subtree has the frozen table its copies share (a copy made
    // before that takes ids for the frozen graphics, so it is made at once).
    bool SubtreeFrozen() const;
    // The area's own graphic numbered slot, counting its graphics in every state in order (as
    // its frozen table numbers them); null past the last.
    Graphic* OwnAt(uint32_t slot);

    // (As a child of a long flow placed on demand, the flow's generation it was last placed in
    // is EngineObject::placedGeneration.)
    Control* owner;
    Area* parent = nullptr;
    // Every entry, templates included, in order; iterated, each child once at its first entry
    // (what layout, drawing and input walk). An area is listed twice only when a script lists it
    // again. The list leaves four bytes at its end, which entriesInParent takes.
    [[no_unique_address]] ChildList children;
    // As a child: how many entries it has in its parent's list, and the first of them.
    uint32_t entriesInParent = 0;
    ChildList::Node* entryInParent = nullptr;
    // Shared with every area that lays out alike until something writes it (AreaLayout.h).
    AreaLayout layout;
    // The property references copied with this area's tree when it was cloned, shared with the
    // trees cloned alike (a counted hold, let go with the area).
    ClonedReferences* copiedBindings = nullptr;

    // The children changed: what a long list knows of them no longer holds, nor the order of
    // the texts kept of them, and what the ancestors' lists kept of this one.
    void NoteChildrenChanged() const;
    // What few areas hold (see AreaExtras): to read, or made on first use to write.
    const AreaExtras& Extras() const { return m_extras ? *m_extras : NoExtras(); }
    AreaExtras& OwnExtras() const;

    // What the lists above keep of the texts of their children (ListedTextCache): a graphic of
    // this area was written, or something else it shows changed (a name, a graphic table).
    void NoteGraphicWrite();
    void NoteContentChange() const;
    // As a list: the texts GetListedTexts read in its children (made on the first read; see
    // AreaExtras). As a child: its slot in its list's is AreaInfo::listedTextSlot.
    ListedTextCache* ListedTexts() const { return m_extras ? m_extras->listedTexts.get() : nullptr; }

    // Something of this area that can move the owner's areas changed: the area (and, in a
    // long flow, its children) is placed again at the next layout.
    void NoteChange() const;
    // The list of children changed (child: the entry that came in, if any).
    void NoteListChange(const Area* child = nullptr) const;
    // The listed children were reordered, each with its advance along a long flow.
    void NoteReorder() const;

    // The long list the area's children form (layout/LongList.h; held in AreaExtras), or null.
    const LongList* Flow() const { return m_extras ? m_extras->longList.get() : nullptr; }
    // As a child: its parent holds a long list, which places it.
    bool InLongList() const { return parent && parent->Flow(); }

private:
    friend struct ChildSnapshot;
    // The area without its children (CopyTree's first step).
    Area* CopyNode(Control* control, IdMap* idMap, CopyGraphics graphics, SharedBoundList* bound) const;
    // The graphics a copy of this area at copyId shares that property references name (as
    // CopyGraphicsInto gives them to bound).
    void CollectBound(uint64_t copyId, SharedBoundList& bound) const;
    // use(own graphic, slot, frozen graphic) for each graphic of the area that a property
    // reference names, numbered as its frozen table numbers them.
    template <class Use>
    void ForEachBoundGraphic(Use use) const;
    Area* CopyTree(Control* control, IdMap* idMap, CopyGraphics graphics, SharedBoundList* bound) const;
    Origin ParentOrigin() const;
    // The area's own table, made from the shared one (every graphic then its own) while it shares.
    GraphicTable& OwnTable();
    // The frozen table of the area's graphics as they are now, for its copies.
    const TableRef& FrozenTable() const;
    GraphicTable* FreezeCopy() const;
    void CopyGraphicsInto(Area& copy, IdMap* idMap, CopyGraphics mode, SharedBoundList* bound) const;
    void DropOwnSlots(bool destroyGraphics);
    // With a frozen table: its own graphic at slot, or null.
    Graphic* MineAt(uint32_t slot) const { return m_own.At(slot); }
    // The area's own graphic at slot of its frozen table, made on first use.
    Graphic* OwnSlot(uint32_t slot, const Graphic& frozen);

    static const AreaExtras& NoExtras();

    TableRef m_graphics;          // own or frozen (shared); null: no graphics
    OwnSlots m_own;               // with a frozen table: the area's own graphic per slot
    mutable std::unique_ptr<AreaExtras> m_extras;
};

Area* FindArea(const ORV::ORVJSObject& handle);
// Children made on first use (Area::CloneLazily; LazyChildren.cpp). The area whose member list
// is; the copy's children not made go (their ids freed); the first area named wanted below root
// (children pending), making only the child that holds it; the names of the children not made;
// the source's snapshot is no longer what later copies share.
Area& AreaOfChildren(ChildList& list);
void ReleasePendingChildren(Area& root);
Area* FindPendingByName(Area& root, const std::string& wanted);
void ForEachPendingName(const Area& root, const std::function<void(const CompactText&)>& use);
void DropChildSnapshot(Area& source);
// The control's first area named name, in tree order (templates included), or null. Repeated
// lookups of a name cost O(depth) while the tree grows, not a walk of every area.
Area* FindNamedArea(Control* control, const std::string& name);
// Forgets the looked-up names the subtree of area holds (it came into its control's tree), or
// every name (an area was renamed).
void ForgetNamesOf(const Area* area);
void ForgetAllNames(Control* control);
// After parent's listed children were reordered: the names whose area found lies under one whose
// place among them may now be found elsewhere first. The others stay (a template ahead of every
// listed child, and anything outside parent, has the same areas before it as before).
void ForgetNamesReorderedUnder(const Area* parent);
// Makes area one of the control's top-level areas.
void AttachTopArea(Control* control, Area* area);
// Takes area out of its control's tree; destroys it unless a wrapper owns it.
void RemoveArea(Area* area);
// Takes area out of its parent (or its control's top-level areas) without destroying it.
void TakeOut(Area* area);
// The engine's side of ORV::ORVArray: binding an array to the children it lists.
struct ArrayAccess {
    static void Bind(ORV::ORVArray& array, std::shared_ptr<LiveChildList> live);
    static LiveChildList* LiveOf(const ORV::ORVArray& array);
    // The items become the listed children as they are now (none once the area is gone).
    static void Refresh(ORV::ORVArray& array);
};
// A live child list's insert and removal (CORVValue::InsertArrayItem, RemoveArrayItem).
void LiveInsert(LiveChildList& live, int index, const CORVValue& item);
void LiveRemove(LiveChildList& live, int index);
// Lists child in parent before the index-th listed entry, taking it back from the control's
// parked areas when it was there.
void ListChild(Area* parent, Area* child, int index);
// Takes area out of the tree and keeps it with its control (or its owning wrapper).
void ParkArea(Area* area);
// The flow a "layoutType" names ("static" and unknown names: none).
FlowType FlowOf(const std::string& layoutType);
// Applies one "layout" setting by its template key ("horAlign", "horValue", ...); false, and
// nothing changed, for any other key.
bool ApplyLayoutAttr(CRelativeLayout& layout, const std::string& key, const CORVValue& value);
// Destroys a detached area unless a wrapper owns it.
void DestroyDetached(Area* area);
// The area and every ancestor are shown: visible, not templates, attached to their control.
bool IsShown(const Area* area);
// The area's rectangle cut by its ancestors' (what it is drawn and hit in).
ORV::Rect ClipOf(const Area* area);

}  // namespace orvengine
