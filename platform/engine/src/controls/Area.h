#pragma once
// The engine's record of an area: a named, laid-out part of a control with value states, UI
// states, graphics and events.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ChildList.h"
#include "CopyOnWrite.h"
#include "Objects.h"
#include "Pool.h"
#include "orv/Components.h"
#include "orv/Types.h"
#include "orv/Value.h"

namespace orvengine {

struct Area;
struct BindingBlock;
struct Control;
struct Graphic;

// The graphics an area draws in one UI state of one value state, in drawing order.
struct UIStateGraphics {
    int uiState;  // ORV::UISTATE number
    std::vector<Graphic*> graphics;
};

// What an area draws in one value state. (The lists of states come from the pool: every area
// copied from a template copies them.)
struct ValueStateGraphics {
    std::string valueState;  // "DefaultValue", "Unchecked", ...
    std::vector<UIStateGraphics, PoolAllocator<UIStateGraphics>> states;
};

enum class FlowType { None, Horizontal, Vertical, BothSide };

// An area's event bindings (template event name -> script function name). A template sets them
// once; every copy of the area shares them, so copying an area copies a pointer. Set makes the
// area's own copy first when others share it.
class AreaEvents {
public:
    using Map = std::map<std::string, std::string>;
    Map::const_iterator find(const std::string& event) const { return Bound().find(event); }
    Map::const_iterator end() const { return Bound().end(); }
    size_t count(const std::string& event) const { return Bound().count(event); }
    bool empty() const { return Bound().empty(); }
    void Set(const std::string& event, const std::string& function);

private:
    const Map& Bound() const;
    std::shared_ptr<Map> m_map;  // never changed while shared
};

// The texts of an area's settings that few areas set and copies rarely write: shared by the
// copies of an area until one writes them (CopyOnWrite).
struct AreaTexts {
    std::string ownValueState;  // set: this area draws that value state
    std::string dragMoveDir;
    std::string scrollBarType;
    std::string tooltip;
};

// The area's "info" settings and state; copied when an area is cloned (its texts shared).
struct AreaInfo {
    // First, next to the object's handle: the walks over a form just built (completion, first
    // resize) read only an area's handle, its events and its children.
    AreaEvents events;
    std::string name;
    int uiState = 1;                            // current ORV::UISTATE
    bool uiStateFixed = false;                  // set by SetCurUIState: the mouse does not switch it
    int fixedUIState = 1;                       // the state SetCurUIState fixed (kept while disabled)
    int index = 0;
    bool visible = true;
    bool drawColor = false;
    bool mouseState = false;
    FlowType flow = FlowType::None;
    int gap = 0;
    bool templateArea = false;  // a pattern for clones: neither drawn nor laid out
    bool isClone = false;       // made by cloning at run time
    bool dragMove = false;
    bool enableMouseWheel = false;
    bool useScrollBar = false;
    bool autoResize = false;
    bool globalEvent = false;
    bool topLayerDraw = false;  // drawn after the control's other areas
    CopyOnWrite<AreaTexts> texts;

    // The result of layout, in the skin window's coordinates as they were when it was placed:
    // placedRect, with the point its parent's children counted from then (see Area::Rect).
    ORV::Rect placedRect;
    int64_t placedOriginX = 0, placedOriginY = 0;
    // The rectangle the last layout pass that placed the area saw it at: a pass reports the areas
    // whose rectangle changed since, moves included.
    ORV::Rect passRect;
    // The children's displacement: 0 at the top (left), negative when scrolled.
    int horOffset = 0;
    int verOffset = 0;
    bool needResize = true;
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

// Where an area's children count their places from: its rectangle's top-left corner moved by
// its displacement (a top-level area's children: their control's top-left corner).
struct Origin {
    int64_t x = 0, y = 0;
    bool operator==(const Origin&) const = default;
};

// The placed children of a flow in the order the flow placed them, kept by the layout pass so
// that drawing, hit testing and scrolling find the children at a point by binary search. Valid
// while the area's children are the ones it was made from (version) and only when their extents
// along the flow never go back (sorted).
struct FlowIndex {
    uint64_t version = 0;
    bool sorted = false;
    bool vertical = true;
    std::vector<Area*> placed;
};

struct Area : EngineObject, AreaInfo {
    Area(Control* owner, std::string name);
    ~Area() override;

    // The area's rectangle in the skin window's coordinates. Moving an area (a layout placing it
    // elsewhere, a drag, a scroll of an ancestor) moves its subtree without touching it: each
    // area follows the origin of its parent when it is next read, so a scroll step costs the
    // same at 10 rows and at 100,000.
    const ORV::Rect& Rect() const;
    // Places the area at rect (window coordinates, as its parent stands now).
    void SetRect(const ORV::Rect& rect);
    Origin ContentOrigin() const;
    // The flow index when it can be used for the current children, else null.
    const FlowIndex* Flow() const;
    void SetFlowIndex(std::vector<Area*> placed, bool sorted, bool vertical);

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
    // Puts the listed entries into the order of order (each listed child once); templates keep
    // their entries. False, and nothing changed, for anything else or while an area is listed twice.
    bool ReorderListed(const std::vector<Area*>& order);

    // Applies one "info" setting by its template key; layout keys go to the layout.
    void SetInfoAttr(const std::string& key, const CORVValue& value);

    // The value state this area draws: its own when set, else the nearest ancestor area's, else
    // its control's.
    const std::string& ActiveValueState() const;
    // The graphics drawn now (active value state, falling back to "DefaultValue"; the current UI
    // state, falling back to "normal").
    const std::vector<Graphic*>* ActiveGraphics() const;
    // A graphic by name in one UI state, searching every value state (active first).
    Graphic* FindGraphic(const std::string& name, int uiState) const;
    // All graphics of the area, every state.
    std::vector<Graphic*> AllGraphics() const;
    ValueStateGraphics& StatesFor(const std::string& valueState);

    // A deep copy (children, graphics, states, events) owned by control; idMap, when given,
    // receives old id -> new id for every area and graphic copied (unsorted).
    Area* CloneTree(Control* control, IdMap* idMap = nullptr) const;

    Control* owner;
    Area* parent = nullptr;
    // Every entry, templates included, in order; iterated, each child once at its first entry
    // (what layout, drawing and input walk). An area is listed twice only when a script lists it
    // again.
    ChildList children;
    // As a child: its first entry in its parent's list and how many entries it has there.
    ChildList::Node* entryInParent = nullptr;
    uint32_t entriesInParent = 0;
    // A control bound to the area (SetBindCtrl), and the scroll bars the engine made for it.
    ORV::ORVJSObject bindCtrl;
    ORV::ORVJSObject verBar, horBar;
    // What the bars were last told (content, visible), to tell them only of changes.
    int reportedVer[2] = {-1, -1};
    int reportedHor[2] = {-1, -1};
    std::vector<ValueStateGraphics, PoolAllocator<ValueStateGraphics>> valueStates;
    std::unique_ptr<CRelativeLayout> layout;
    // The block of property references copied with this area's tree when it was cloned (its
    // control's; it goes with the area).
    BindingBlock* copiedBindings = nullptr;

    // The children changed: an index made of them (the flow index) no longer holds.
    void NoteChildrenChanged() const { ++m_childrenVersion; }

    // Something that can move the owner's areas changed.
    void NoteChange() const;

private:
    Origin ParentOrigin() const;
    mutable uint64_t m_childrenVersion = 1;  // changes with every change of the children
    FlowIndex m_flow;
};

Area* FindArea(const ORV::ORVJSObject& handle);
// The control's first area named name, in tree order (templates included), or null. Repeated
// lookups of a name cost O(depth) while the tree grows, not a walk of every area.
Area* FindNamedArea(Control* control, const std::string& name);
// Forgets the looked-up names the subtree of area holds (it came into its control's tree), or
// every name (children were reordered).
void ForgetNamesOf(const Area* area);
void ForgetAllNames(Control* control);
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
// The positions [first, last) in area's flow index (Area::Flow) of the placed children that may
// meet the span [from, to) along the flow (top to bottom of a vertical flow, left to right of a
// horizontal one), found by binary search. False when the area has no usable index.
struct FlowSpan {
    const std::vector<Area*>* placed = nullptr;
    size_t first = 0, last = 0;
};
bool FindFlowSpan(const Area& area, int64_t from, int64_t to, FlowSpan& span);
// The area and every ancestor are shown: visible, not templates, attached to their control.
bool IsShown(const Area* area);
// The area's rectangle cut by its ancestors' (what it is drawn and hit in).
ORV::Rect ClipOf(const Area* area);

}  // namespace orvengine
