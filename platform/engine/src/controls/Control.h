#pragma once
// The engine's record of one control instance.
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "NameIndex.h"
#include "Objects.h"
#include "PlugInObjects.h"
#include "Pool.h"
#include "orv/Components.h"
#include "orv/CtrlPlugIn.h"
#include "orv/Objects.h"
#include "orv/ScriptFunction.h"
#include "orv/Value.h"

namespace orvengine {

struct Control;
struct Area;

// A host handler registered with SetMouseEvent, SetKeyEvent or SetCustomEvent (copied).
struct HostHandler {
    void* context;
    void (*function)(void* context, int code, const ORV::CCtrlBase& sender);
    bool operator==(const HostHandler& o) const { return context == o.context && function == o.function; }
};

struct HostCallback {
    void* context;
    ORV::CCtrlBase::EventCallback callback;
    bool operator==(const HostCallback& o) const { return context == o.context && callback == o.callback; }
};

// A listening control's script function subscribed to a custom event of this control.
struct Subscription {
    int event;
    ORV::ScriptFunction function;
    ORV::ORVJSObject target;
    bool operator==(const Subscription& o) const {
        return event == o.event && function == o.function && target == o.target;
    }
};

struct PropertyDef;
struct ControlTemplate;
struct SkinWindow;

// A template property (with its definition) or a property stored by SetPropValue, in
// declaration order. Every control has its template's properties: they come from the pool.
struct Property : Pooled {
    std::string name;
    CORVValueEx value;
    const PropertyDef* def = nullptr;  // null for a property the template does not declare
    bool inSetter = false;             // its setFun is running: a nested set does not call it again
};

// A place that takes a property's value: "#Name#" in the template.
struct Binding {
    // AreaGraphic: a graphic that the area may share with other copies of its template, by its
    // number among the area's graphics (Area::OwnAt): the area makes it its own when the
    // property is set.
    enum class Target { RootDisable, AreaInfo, Graphic, AreaGraphic };
    std::string property;
    Target target;
    ORV::ORVJSObject object;  // the area or graphic (null for the root's Disable)
    std::string key;          // the attribute's template key
    uint32_t slot = 0;        // AreaGraphic: the graphic's number in the area
};

// The references of the areas a control copied from its template when it was built
// (Control::templateBindings): the prototype's references, naming the prototype's objects, and a
// table from those objects to the control's copies less base.
struct BindingBlock : Pooled {
    std::shared_ptr<const PoolVector<Binding>> original;
    // The original's object id -> the copy's id less base, sorted. Copies made with ids in the
    // first control's order share one table of places and keep only their first id (base).
    std::shared_ptr<const IdMap> copies;
    uint64_t base = 0;
    // The control's object a reference of the original names, or 0.
    uint64_t ObjectOf(const Binding& binding) const {
        const uint64_t found = IdMapFind(*copies, binding.object.GetId());
        return found ? base + found : 0;
    }
};

// The references of cloned area trees (CArea::Clone), kept apart from the control's others so
// that they go with their tree in one step, where forgetting them object by object costs a
// look-up per graphic. They are the original's references, naming the original's objects, and a
// table from the original's objects to a tree's. Every tree cloned alike (the rows and cells of a
// list or grid) shares one record: the same references and, for trees whose objects got
// consecutive ids from their root on, one table of positions counted from the root. A graphic a
// tree shares with its original is named by its area and number (Binding::Target::AreaGraphic),
// so the table, which then holds the tree's areas only, maps it with its area. The tree's root
// area holds the record (Area::copiedBindings, counted); the control lists the roots in the order
// the trees were made (Control::clonedTrees).
struct ClonedReferences : Pooled {
    std::shared_ptr<const PoolVector<Binding>> original;
    // The original's object id -> the tree's id (positions: its position from the root, which is
    // 1), sorted.
    std::shared_ptr<const IdMap> copies;
    bool positions = false;
    uint32_t holders = 0;  // the roots and the gathered original holding it
    // The object of the tree under rootId that a reference of the original names, or 0.
    uint64_t ObjectOf(const Binding& binding, uint64_t rootId) const {
        const uint64_t found = IdMapFind(*copies, binding.object.GetId());
        return found && positions ? rootId - 1 + found : found;
    }
};

// A counted hold on a record of cloned references (a plain count: engine objects live on the
// user-interface thread). The last hold that goes frees it.
class HeldReferences {
public:
    HeldReferences() = default;
    explicit HeldReferences(ClonedReferences* record) : m_record(record) {
        if (m_record) ++m_record->holders;
    }
    HeldReferences(const HeldReferences& other) : HeldReferences(other.m_record) {}
    HeldReferences(HeldReferences&& other) noexcept : m_record(std::exchange(other.m_record, nullptr)) {}
    HeldReferences& operator=(HeldReferences other) noexcept {
        std::swap(m_record, other.m_record);
        return *this;
    }
    ~HeldReferences() { Let(m_record); }
    ClonedReferences* get() const { return m_record; }
    const ClonedReferences* operator->() const { return m_record; }
    explicit operator bool() const { return m_record != nullptr; }
    // Hands the hold to a raw pointer (the root area's), given back with Let.
    ClonedReferences* Release() { return std::exchange(m_record, nullptr); }
    static void Let(ClonedReferences* record) {
        if (record && --record->holders == 0) delete record;
    }

private:
    ClonedReferences* m_record = nullptr;
};

// The root ids of trees made one after another at equal distances: first, first + stride, ...
struct ClonedTreeRun {
    uint64_t first = 0;
    uint32_t stride = 0;
    uint32_t count = 0;
    uint64_t RootAt(uint32_t i) const { return first + uint64_t(stride) * i; }
};

// The root of a cloned tree goes: its references go with it (Control::ForgetClonedTree).
void DropClonedTree(Area& root);

Control* FindControl(const ORV::ORVJSObject& handle);

struct Control : EngineObject, tagInstance {
    Control(IORVCtrlPlugIn* object, std::string typeName);
    ~Control() override;

    // Calls into the plug-in object with this instance bound for the length of the call. The call
    // may destroy this instance: nothing of it is read afterwards.
    template <class F>
    void WithPlugIn(F&& call) {
        IORVCtrlPlugIn* object = plugIn;
        if (!object) return;
        const ORV::ORVJSObject self = handle;
        const PlugInCall underWay;  // the object outlives the call, even when this instance does not
        ++running;
        object->PushJSObject(self);
        call(object);
        object->PopJSObject();
        if (Control* alive = FindControl(self)) --alive->running;
    }
    // Runs a script function of the control's class with this instance bound. False when the
    // class has no function of that name.
    bool CallScript(const std::string& name, std::vector<CORVValue> args, CORVValue* result = nullptr);
    // The same for a few arguments written out in the call, which then need no list of their own.
    bool CallScript(const std::string& name, std::initializer_list<CORVValue> args, CORVValue* result = nullptr);

    Property* FindProperty(const std::string& name);
    // Stores a value (converted to the template type when the template declares the property),
    // applies it to every place that refers to it, and, when callSetter, calls its setFun.
    void SetProperty(const std::string& name, const CORVValue& value, bool callSetter = false);
    void ApplyBindings(const std::string& name, const CORVValue& value);
    // Property references, indexed by the object that takes the value so that clones copy theirs
    // in time proportional to what they copy.
    void AddBinding(const Binding& binding);
    // Gives every object copied (old id -> new id) the references of its original, and every
    // graphic a copied area shares (bound) the references of the original graphic, naming the
    // copy's area and the graphic's number in it. With the area tree copied (source) and its
    // copy (root), they go into a record held by root.
    void CopyBindings(const IdMap& idMap, const SharedBoundList* bound = nullptr, const Area* source = nullptr,
                      Area* root = nullptr);
    // Drops the references of an object that goes.
    void ForgetBindings(uint64_t objectId);
    // The same, looking only when a reference named the object (EngineObject::referenced).
    void ForgetBindingsOf(const EngineObject& object);
    // The tree under rootId that held record goes (its root last): when an area was taken out of
    // it, the references of objects that are still alive become loose ones; the rest go with it.
    void ForgetClonedTree(const ClonedReferences& record, uint64_t rootId);
    // An area left the tree under rootId: the references of what left outlive the tree.
    void NoteAreaLeftTree(uint64_t rootId);
    // Every reference in the order ApplyBindings applies them: the cloned trees', the
    // template's, then the loose ones.
    std::vector<Binding> AllBindings() const;
    // A cloned tree (its root and record) inside a tree being copied.
    struct NestedTree {
        const ClonedReferences* record;
        uint64_t rootId;
    };
    struct GatheredOriginal;
    GatheredOriginal& RememberOriginal(uint64_t sourceId, const std::shared_ptr<const PoolVector<Binding>>& original,
                                       const IdMap& idMap, const SharedBoundList* bound);
    std::shared_ptr<const PoolVector<Binding>> GatherOriginal(const IdMap& idMap, const IdMap& sorted,
                                                              const SharedBoundList* bound,
                                                              const std::vector<NestedTree>& nested);
    // Lists a cloned tree's root after the others.
    void AddClonedTree(uint64_t rootId);
    void AppendClonedTree(uint64_t rootId);
    // Drops the gone trees from the runs while they are half of them (called once 64 went).
    void CloseUpClonedTrees();
    // The root area of a cloned tree of this control that is still alive, or null.
    const Area* LiveClonedRoot(uint64_t rootId) const;
    // Calls use(root id, record) for every live cloned tree, in the order they were made; trees
    // made meanwhile are visited too.
    template <class F>
    void ForEachClonedTree(F&& use) const;

    IORVCtrlPlugIn* plugIn;  // may be shared with clones; freed after the last of them (PlugInObjects.h)
    ORV::ScriptFunctionMapGetter scripts = nullptr;
    const ControlTemplate* tmpl = nullptr;  // null for a control built without a template
    SkinWindow* window = nullptr;           // the skin window the control is drawn in
    std::string typeName;
    std::string name;
    Control* parent = nullptr;
    std::vector<Control*> children;
    ORV::CCtrlBase wrapper;  // what tagInstance::GetCtrlBase hands out

    ORV::Rect rect;
    int minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;  // 0: no limit
    bool visible = true;
    bool disabled = false;
    bool disposeMouse = false;
    bool needDraw = true;
    std::string tooltip;
    std::string cursor;
    void* userData = nullptr;

    // The lists every control has come from the pool.
    PoolVector<std::unique_ptr<Property>> properties;
    // The properties of the template propertiesOf, in its order, are properties[templateFirst]
    // on (Template.cpp); the template's index finds them. The others, set by name, are found
    // through otherPropertyNames.
    const ControlTemplate* propertiesOf = nullptr;
    size_t templateFirst = 0;
    NameIndex otherPropertyNames;
    // Every control copies its template's references: their lists come from the pool.
    PoolVector<Binding> bindings;  // in the order they were made
    std::unordered_multimap<uint64_t, size_t, std::hash<uint64_t>, std::equal_to<uint64_t>,
                            PoolAllocator<std::pair<const uint64_t, size_t>>>
        bindingIndex;  // object id -> position in bindings
    size_t deadBindings = 0;
    // A reference was made for an object the table did not know (so it could not be marked):
    // every object that goes is looked up.
    bool referencesUnmarked = false;
    // The root ids of the cloned trees holding references, in the order they were made, as runs
    // of trees made one after another (a grid row's cells). A tree that went is passed over (ids
    // are never reused); the gone ones are dropped from the runs when a tree is added or a
    // property set while they are half of them, and all at once when the last tree goes.
    std::vector<ClonedTreeRun> clonedTrees;
    size_t clonedTreeCount = 0;  // the roots the runs hold
    size_t goneClonedTrees = 0;  // of those, the trees that went
    int walkingClonedTrees = 0;  // the runs are being walked: they are not closed up
    // The roots of trees that an area was taken out of, sorted (ForgetClonedTree).
    std::vector<uint64_t> treesLeftBy;
    // The references of the areas copied from the template when the control was built: one list
    // for every control of the template and a table of positions shared as well, so a control
    // copies none of them. No area holds the block; it lasts as long as the control, and a
    // reference whose object went is passed over (ids are never reused). They are applied after
    // the cloned trees' references and before the loose ones, as the oldest loose ones were.
    std::unique_ptr<BindingBlock> templateBindings;
    // Changes with every change of the loose references; with the objects of the tree they were
    // gathered from, it tells whether a gathered original still holds for the next copy.
    uint64_t looseBindingsVersion = 0;
    struct GatheredOriginal {
        uint64_t source = 0;  // the copied tree's root area
        std::shared_ptr<const PoolVector<Binding>> references;
        std::vector<uint64_t> objects;  // the tree's objects, in the order the copy listed them
        std::vector<std::pair<uint64_t, uint32_t>> shared;  // the graphics it shared and their numbers
        uint64_t version = 0;
        uint64_t used = 0;  // when it was last gathered or shared (Control::gatherings)
        // The record every copy made with consecutive ids from its root on shares (a table of
        // positions, ClonedReferences::positions); made for the first such copy.
        HeldReferences record;
    };
    // The originals last gathered, one per copied tree (the least recently used goes first): a
    // fill copies a few templates in turn (a grid's row header, its row and its cells), and every
    // copy of each shares one original.
    static constexpr size_t kGatheredOriginals = 8;
    std::vector<GatheredOriginal> gatheredOriginals;
    uint64_t gatherings = 0;
    std::string valueState = "DefaultValue";        // the current value state's name
    bool finished = false;                          // completion ran
    int definitionIndex = -1;
    PoolVector<std::unique_ptr<CORVValueEx>> memberVars;
    std::unique_ptr<CORVComponentBase> memberVarStorage;  // the component the values belong to
    PoolVector<std::unique_ptr<CORVComponentBase>> components;  // owned
    PoolVector<CORVComponentBase*> componentOrder;               // AddComponent order
    std::unique_ptr<CRelativeLayout> layout;
    std::vector<Area*> areas;  // top-level areas, owned
    // The first area of each name looked up (FindNamedArea), while no area of that name has come
    // into the tree since and no children were reordered.
    std::unordered_map<std::string, ORV::ORVJSObject> namedAreas;
    std::vector<Area*> parkedAreas;  // taken out with CArea::RemoveChildArea(..., false), owned

    // The area this control is bound to (CArea::SetBindCtrl), and the area whose scroll bar the
    // engine made it (with its direction).
    ORV::ORVJSObject boundArea;
    ORV::ORVJSObject barOfArea;
    bool barVertical = true;
    bool dragMoving = false;  // CCtrlBase::SetDragMoving; cleared at the next left release
    int running = 0;  // calls into the plug-in object for this instance under way
    // The engine is running the plug-in's ReSize operation after a layout pass: the engine's own
    // CCtrlBase::ReSize of this control then neither lays out nor reports anything.
    bool inResizeOperation = false;
    // A layout of the control's subtree (of only its areas) waits for the window to settle
    // (layout/Pending.h).
    bool layoutPending = false;
    bool areaLayoutPending = false;
    // Changes with every change that can move the control's areas (their layouts, children,
    // visibility and settings); a pass leaves the areas of a control alone while it is the
    // version they were placed at and the control keeps the rectangle they were placed in.
    uint64_t layoutVersion = 1;
    uint64_t areasPlacedVersion = 0;
    ORV::Rect areasPlacedIn;
    // The control was handed the live rectangle of itself or one of its areas (GetRectObject).
    // Reads through that pointer cannot wait for a pending layout, so its layouts run at once.
    bool holdsRectPointer = false;
    // Whose live rectangles it holds: its own, and the areas named here (each once). A long flow
    // above one of those areas is placed whole at every pass (the pointer cannot wait for a
    // child placed on demand); the others stay placed on demand.
    bool holdsOwnRectPointer = false;
    std::vector<ORV::ORVJSObject> pointedAreas;

    std::vector<HostHandler> mouseHandlers, keyHandlers, customHandlers;
    std::vector<HostCallback> mouseCallbacks, customCallbacks;
    std::vector<Subscription> subscriptions;

    // Saved bindings of AttachCloneIns, restored by DetachCloneIns.
    std::vector<ORV::ORVJSObject> savedBindings;

private:
    bool Invoke(const std::string& name, CORVValue* args, size_t count, CORVValue* result);
};

Control* FindControl(const ORV::ORVJSObject& handle);
// The instance that stands for "no control": every answer is empty.
Control& NullControl();

// Creates a control implemented by object, under parent (null: top level).
Control* CreateControl(IORVCtrlPlugIn* object, const std::string& typeName, const std::string& name,
                       Control* parent, ORV::ScriptFunctionMapGetter scripts);
// A new instance like source under parent (null: source's parent), sharing its plug-in object.
Control* CloneControl(Control* source, Control* parent, const std::string& name, bool withChildren);
// Removes the control from its parent and destroys it with its subtree. A focus among them is
// taken first, with its events (ReleaseFocusBeforeDestroy), whose handlers may destroy controls:
// a caller looks up again what it holds.
void DestroyControl(Control* control);

}  // namespace orvengine
