#pragma once
// The engine's record of an area: a named, laid-out part of a control with value states, UI
// states, graphics and events.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Objects.h"
#include "orv/Components.h"
#include "orv/Types.h"

namespace orvengine {

struct Control;
struct Graphic;

// The graphics an area draws in one UI state of one value state, in drawing order.
struct UIStateGraphics {
    int uiState;  // ORV::UISTATE number
    std::vector<Graphic*> graphics;
};

// What an area draws in one value state.
struct ValueStateGraphics {
    std::string valueState;  // "DefaultValue", "Unchecked", ...
    std::vector<UIStateGraphics> states;
};

enum class FlowType { None, Horizontal, Vertical, BothSide };

// The area's "info" settings and state; copied whole when an area is cloned.
struct AreaInfo {
    std::string name;
    std::map<std::string, int> ownValueStates;  // an area's own "ValueState" declaration
    std::string ownValueState;                  // set: this area draws that value state
    int uiState = 1;                            // current ORV::UISTATE
    bool uiStateFixed = false;                  // set by SetCurUIState: the mouse does not switch it
    int fixedUIState = 1;                       // the state SetCurUIState fixed (kept while disabled)
    int index = 0;
    bool visible = true;
    bool drawColor = false;
    bool mouseState = false;
    std::map<std::string, std::string> events;  // template event name -> script function name
    FlowType flow = FlowType::None;
    int gap = 0;
    bool templateArea = false;  // a pattern for clones: neither drawn nor laid out
    bool isClone = false;       // made by cloning at run time
    bool dragMove = false;
    std::string dragMoveDir;
    bool enableMouseWheel = false;
    bool useScrollBar = false;
    std::string scrollBarType;
    bool autoResize = false;
    bool globalEvent = false;
    std::string tooltip;

    // Results of layout, in the skin window's coordinates.
    ORV::Rect rect;
    int horOffset = 0;  // scrolling of the content
    int verOffset = 0;
    bool needResize = true;
};

struct Area : EngineObject, AreaInfo {
    Area(Control* owner, std::string name);
    ~Area() override;

    // Adds child (taking it over) at position (-1: the end).
    void AddChild(Area* child, int position = -1);
    // Takes child out of the tree; it then belongs to the wrapper that owns it, if any.
    void DetachChild(Area* child);
    Area* FindByName(const std::string& name);  // this area or one below it
    int IndexInParent() const;

    // Applies one "info" setting by its template key; layout keys go to the layout.
    void SetInfoAttr(const std::string& key, const CORVValue& value);

    // The value state this area draws: its own when set, else its control's.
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
    // receives old id -> new id for every area and graphic copied.
    Area* CloneTree(Control* control, std::map<uint64_t, uint64_t>* idMap = nullptr) const;

    Control* owner;
    Area* parent = nullptr;
    std::vector<Area*> children;  // ordered
    std::vector<ValueStateGraphics> valueStates;
    std::unique_ptr<CRelativeLayout> layout;
};

Area* FindArea(const ORV::ORVJSObject& handle);
// Makes area one of the control's top-level areas.
void AttachTopArea(Control* control, Area* area);
// Takes area out of its control's tree; destroys it unless a wrapper owns it.
void RemoveArea(Area* area);

}  // namespace orvengine
