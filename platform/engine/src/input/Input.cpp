#include "Input.h"

#include <algorithm>
#include <iterator>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <unordered_set>

#include "Area.h"
#include "ComponentHooks.h"
#include "Control.h"
#include "Editing.h"
#include "Events.h"
#include "Graphic.h"
#include "Hyperlinks.h"
#include "LongList.h"
#include "Pending.h"
#include "WindowHooks.h"
#include "Scrolling.h"
#include "Skin.h"
#include "orv/Types.h"

namespace orvengine {

namespace {

using ORV::ORVJSObject;

// What a window's input remembers between events. Handles, not pointers: any handler may
// destroy controls and areas, so everything is looked up again before use.
struct InputState {
    ORVJSObject hoverControl;
    std::vector<ORVJSObject> hoverChain;  // hovered area and its ancestors, innermost first
    bool leftDown = false;
    ORVJSObject pressControl;
    ORVJSObject pressArea;
    ORVJSObject pressLink;  // the hyperlink text graphic the press landed on
    ORVJSObject dragArea;  // the area a drag-move moves while the left button is held
    int dragStartX = 0, dragStartY = 0;
    double dragStartHor = 0, dragStartVer = 0;
    ORV::Rect dragStartRect;
    ORVJSObject captureControl;
    ORVJSObject captureArea;  // chosen with SetCaptureArea
    bool captureToArea = false;
    bool captureUntilRelease = false;  // SetCaptureArea alone: ends at the next left release
    ORVJSObject focus;
    // The areas under the pointer or pressed at the last refresh of UI states.
    std::vector<ORVJSObject> pointerAreas;
};

std::unordered_map<uint64_t, InputState>& States() {
    static auto* states = new std::unordered_map<uint64_t, InputState>;
    return *states;
}

InputState& StateOf(SkinWindow* window) {
    auto& states = States();
    auto it = states.find(window->handle.GetId());
    if (it != states.end()) return it->second;
    std::erase_if(states, [](const auto& entry) { return !FindWindow(ORVJSObject(entry.first)); });
    return states[window->handle.GetId()];
}

struct DragLimit {
    bool set = false;
    int min = 0, max = 0;
};
struct DragLimits {
    DragLimit hor, ver;
};

std::unordered_map<uint64_t, DragLimits>& Limits() {
    static auto* limits = new std::unordered_map<uint64_t, DragLimits>;
    return *limits;
}

// ---- lookups that survive destroyed objects ----

bool InTree(const Area* area) {
    while (area->parent) area = area->parent;
    if (!area->owner) return false;
    const auto& top = area->owner->areas;
    return std::find(top.begin(), top.end(), area) != top.end();
}

Control* LiveControl(const ORVJSObject& handle, SkinWindow* window) {
    Control* control = FindControl(handle);
    return control && WindowOf(control) == window ? control : nullptr;
}

Area* LiveArea(const ORVJSObject& handle, SkinWindow* window) {
    Area* area = FindArea(handle);
    if (!area || !InTree(area) || WindowOf(area->owner) != window) return nullptr;
    return area;
}

// A control that may take input now: alive, in the window, enabled.
Control* InputControl(const ORVJSObject& handle, SkinWindow* window) {
    Control* control = LiveControl(handle, window);
    return control && !IsDisabledForInput(control) ? control : nullptr;
}

Area* InputArea(const ORVJSObject& handle, SkinWindow* window) {
    Area* area = LiveArea(handle, window);
    return area && !IsDisabledForInput(area->owner) ? area : nullptr;
}

std::vector<ORVJSObject> ChainOf(const Area* area) {
    std::vector<ORVJSObject> chain;
    for (; area; area = area->parent) chain.push_back(area->handle);
    return chain;
}

bool Contains(const std::vector<ORVJSObject>& list, const ORVJSObject& handle) {
    return std::find(list.begin(), list.end(), handle) != list.end();
}

// A control attached to an area (bound to it, or its scroll bar) shows only while the area does,
// and only within the area's clip.
bool AttachedHides(const Control& control, int x, int y) {
    const ORVJSObject& handle = control.boundArea.GetId() ? control.boundArea : control.barOfArea;
    if (!handle.GetId()) return false;
    const Area* area = FindArea(handle);
    if (!area) return control.barOfArea.GetId() != 0;  // a bar whose area is gone
    return !IsShown(area) || !ClipOf(area).PtInRect(x, y);
}

// A top-level area that neither takes the mouse nor binds an event (a drawing layer laid over
// the control, such as the data grid's line layer) lets the point through to the areas below.
bool PassesInput(const Area& area) { return !area.mouseState && area.Events().empty(); }

template <class Areas>
Area* DeepestAreaAt(const Areas& areas, int x, int y, bool topLevel = false);

// The deepest area under the point among area's children: in a long list only the children the
// point's place along it meets (as the list finds them), else all of them.
Area* DeepestChildAt(const Area& area, int x, int y) {
    FlowSpan span;
    const ORV::Rect point(x, y, x == INT32_MAX ? x : x + 1, y == INT32_MAX ? y : y + 1);
    if (!FindFlowSpan(area, point, span)) return DeepestAreaAt(area.children.MakeShown(), x, y);
    return DeepestAreaAt(span.areas, x, y);
}

template <class Areas>
Area* DeepestAreaAt(const Areas& areas, int x, int y, bool topLevel) {
    for (auto it = areas.rbegin(); it != areas.rend(); ++it) {
        Area* area = *it;
        if (!area->visible || area->templateArea || !area->Rect().PtInRect(x, y)) continue;
        if (Area* deeper = DeepestChildAt(*area, x, y)) return deeper;
        if (topLevel && PassesInput(*area) && std::next(it) != areas.rend()) continue;
        return area;
    }
    return nullptr;
}

void MarkRedraw(Control* control) {
    control->needDraw = true;
    if (SkinWindow* window = WindowOf(control)) window->needDraw = true;
}

// ---- notifications ----

std::vector<CORVValue> MouseArgs(int x, int y) { return {CORVValue(), CORVValue(x), CORVValue(y)}; }

// The name of the function that ran, or "".
std::string AreaMouseEvent(const ORVJSObject& area, SkinWindow* window, const char* event, int x, int y,
                           bool passThrough = true) {
    std::string called;
    if (Area* target = InputArea(area, window)) DeliverAreaEvent(target, event, MouseArgs(x, y), passThrough, &called);
    return called;
}

template <class F>
void Notify(const ORVJSObject& control, SkinWindow* window, F&& call) {
    if (Control* target = InputControl(control, window)) target->WithPlugIn(call);
}

// Through the control's object, so that a control that overrides DispatchMouseEvent sees the
// event; the default hands it to the engine control, which tells the host handlers.
void HostMouse(const ORVJSObject& control, SkinWindow* window, int code, int x, int y) {
    Control* target = InputControl(control, window);
    if (!target) return;
    if (!target->plugIn) return DispatchMouse(target, code, x, y);
    target->WithPlugIn([&](IORVCtrlPlugIn* object) { object->DispatchMouseEvent(code, x, y); });
}

// The script function that the control which took the press gets after every left release.
constexpr const char* kReleaseFunction = "mouseUp";

// ---- where an event goes ----

struct Target {
    ORVJSObject control;
    ORVJSObject area;
};

// The capture holder takes everything; during a drag-move the dragged area takes moves and the
// release (withDrag); otherwise the enabled control under the point and its area there.
Target TargetAt(SkinWindow* window, int x, int y, bool withDrag) {
    SettleLayout(window);  // a handler run by this input may have asked for a layout
    InputState& state = StateOf(window);
    if (Control* capture = LiveControl(state.captureControl, window)) {
        Area* area = state.captureToArea ? LiveArea(state.captureArea, window) : nullptr;
        if (!area || area->owner != capture) area = AreaAt(capture, x, y);
        return {capture->handle, area ? area->handle : ORVJSObject()};
    }
    if (withDrag && state.leftDown)
        if (Area* dragged = LiveArea(state.dragArea, window)) return {dragged->owner->handle, dragged->handle};
    Control* control = ControlAt(window, x, y);
    if (!control || IsDisabledForInput(control)) return {};
    Area* area = AreaAt(control, x, y);
    return {control->handle, area ? area->handle : ORVJSObject()};
}

// ---- hover ----

// Moves the hover to what is under the point (the capture holder only, while there is one) and
// sends the leave and enter notifications of what changed: areas left (innermost first), the
// control left, the control entered, areas entered (outermost first).
void UpdateHover(SkinWindow* window, int x, int y) {
    ORVJSObject windowHandle = window->handle;
    InputState& state = StateOf(window);
    window->mouseX = x;
    window->mouseY = y;
    Target now = TargetAt(window, x, y, false);
    std::vector<ORVJSObject> chain = ChainOf(FindArea(now.area));
    ORVJSObject oldControl = state.hoverControl;
    std::vector<ORVJSObject> oldChain = state.hoverChain;
    state.hoverControl = now.control;
    state.hoverChain = chain;
    RefreshUIStates(window);

    for (const ORVJSObject& area : oldChain) {
        if (!FindWindow(windowHandle)) return;
        if (!Contains(chain, area)) AreaMouseEvent(area, window, "mouseMoveOut", x, y, false);
    }
    if (oldControl != now.control) {
        if (!FindWindow(windowHandle)) return;
        Notify(oldControl, window, [&](IORVCtrlPlugIn* object) { object->OnMouseOut(x, y); });
        if (!FindWindow(windowHandle)) return;
        HostMouse(oldControl, window, ORV::MOUSE_MOVEOUT, x, y);
        if (!FindWindow(windowHandle)) return;
        HostMouse(now.control, window, ORV::MOUSE_MOVEIN, x, y);
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!FindWindow(windowHandle)) return;
        if (!Contains(oldChain, *it)) AreaMouseEvent(*it, window, "mouseMoveIn", x, y, false);
    }
}

// ---- drag-move ----

int64_t Limit(int64_t value, const DragLimit& limit) {
    if (!limit.set) return value;
    return std::max<int64_t>(limit.min, std::min<int64_t>(value, limit.max));
}

// Moves the area at once (its subtree follows it, see Area::Rect), so hit testing sees it there.
void ShiftArea(Area* area, int dx, int dy) {
    const ORV::Rect& r = area->Rect();
    area->SetRect(ORV::Rect(r.left + dx, r.top + dy, r.right + dx, r.bottom + dy));
}

void StartDrag(InputState& state, Area* pressed, int x, int y) {
    state.dragArea = ORVJSObject();
    Area* area = pressed;
    while (area && !area->dragMove) area = area->parent;
    if (!area || !area->layout) return;
    state.dragArea = area->handle;
    state.dragStartX = x;
    state.dragStartY = y;
    state.dragStartHor = area->layout->GetHorValue();
    state.dragStartVer = area->layout->GetVerValue();
    state.dragStartRect = area->Rect();
}

// Moves the dragged area so that it follows the mouse from the press, in its drag direction and
// within its limits: the layout value changes (so the next layout keeps the place) and the
// rectangles move at once (so hit testing sees the new place).
void DragTo(SkinWindow* window, int x, int y) {
    InputState& state = StateOf(window);
    Area* area = state.leftDown ? LiveArea(state.dragArea, window) : nullptr;
    if (!area || !area->layout) return;
    static const DragLimits kNone;
    const auto found = Limits().find(area->handle.GetId());
    const DragLimits& limits = found == Limits().end() ? kNone : found->second;
    const ORV::Rect& start = state.dragStartRect;
    int64_t dx = 0, dy = 0;
    if (area->settings->dragMoveDir != "vertical") dx = Limit(int64_t(start.left) + x - state.dragStartX, limits.hor) - start.left;
    if (area->settings->dragMoveDir != "horizontal") dy = Limit(int64_t(start.top) + y - state.dragStartY, limits.ver) - start.top;
    bool farHor = area->layout->GetHorAlign() == CRelativeLayout::ALIGN_FAR;
    bool farVer = area->layout->GetVerAlign() == CRelativeLayout::ALIGN_FAR;
    area->layout.SetValue(area->handle, ORV::LayoutValue::HorValue, state.dragStartHor + double(farHor ? -dx : dx));
    area->layout.SetValue(area->handle, ORV::LayoutValue::VerValue, state.dragStartVer + double(farVer ? -dy : dy));
    int stepX = static_cast<int>(start.left + dx - area->Rect().left);
    int stepY = static_cast<int>(start.top + dy - area->Rect().top);
    if (stepX == 0 && stepY == 0) return;
    ShiftArea(area, stepX, stepY);
    window->needLayout = true;
    MarkRedraw(area->owner);
}

// ---- focus ----

void CollectKillFocus(Area* area, std::vector<ORVJSObject>& out) {
    if (area->Events().count("killFocus")) out.push_back(area->handle);
    for (Area* child : area->children) CollectKillFocus(child, out);
}

// Every area of the control that binds "killFocus" gets it, in tree order.
void KillFocus(Control* control) {
    std::vector<ORVJSObject> areas;
    for (Area* area : control->areas) CollectKillFocus(area, areas);
    for (const ORVJSObject& handle : areas)
        if (Area* area = FindArea(handle); area && InTree(area)) DeliverAreaEvent(area, "killFocus", {CORVValue()}, false);
}

// Moves the keyboard focus to control and its edit graphic edit (either may be null). The
// events go in this order: "editLoseFocus" of the edit graphic left, "killFocus" of the control
// left, "editGotFocus" of the edit graphic entered.
void MoveFocus(SkinWindow* window, Control* control, Graphic* edit = nullptr) {
    const ORVJSObject windowHandle = window->handle;
    const ORVJSObject oldControl = StateOf(window).focus;
    const ORVJSObject nextControl = control ? control->handle : ORVJSObject();
    const ORVJSObject nextEdit = edit ? edit->handle : ORVJSObject();
    const ORVJSObject oldEdit = ExchangeFocusedEdit(window, nextEdit);
    StateOf(window).focus = nextControl;
    if (oldEdit != nextEdit && !oldEdit.IsNull()) RaiseEditEvent(oldEdit, "editLoseFocus");
    if (!(window = FindWindow(windowHandle))) return;
    if (oldControl != nextControl)
        if (Control* previous = LiveControl(oldControl, window)) KillFocus(previous);
    if (!(window = FindWindow(windowHandle))) return;
    if (oldEdit != nextEdit && !nextEdit.IsNull() && FocusedEdit(window) && FocusedEdit(window)->handle == nextEdit)
        RaiseEditEvent(nextEdit, "editGotFocus");
}

// A focused edit graphic, or a focused control, that no longer shows loses the focus.
void DropHiddenFocus(SkinWindow* window) {
    InputState& state = StateOf(window);
    Control* focus = LiveControl(state.focus, window);
    const bool controlShown = focus && focus->visible && [&] {
        for (Control* c = focus; c; c = c->parent)
            if (!c->visible) return false;
        return true;
    }();
    Graphic* edit = FocusedEdit(window);
    if (focus && !controlShown) {
        MoveFocus(window, nullptr, nullptr);
    } else if (edit && !IsEditShown(*edit)) {
        MoveFocus(window, focus, nullptr);
    } else if (!edit) {
        ExchangeFocusedEdit(window, ORVJSObject());  // a graphic that is gone takes the focus quietly
    }
}

// ---- UI states ----

struct PointerSets {
    std::unordered_set<uint64_t> hover, press;
    uint64_t hoverControl = 0, pressControl = 0;
    // The areas hovered or pressed now or at the last refresh: their states change even where
    // the walk skips the children out of view.
    std::vector<const Area*> pointerAreas;
};

PointerSets PointerOf(SkinWindow* window) {
    PointerSets sets;
    if (!window) return sets;
    InputState& state = StateOf(window);
    for (const ORVJSObject& area : state.hoverChain) sets.hover.insert(area.GetId());
    sets.hoverControl = state.hoverControl.GetId();
    if (state.leftDown) {
        sets.pressControl = state.pressControl.GetId();
        for (Area* area = LiveArea(state.pressArea, window); area; area = area->parent) sets.press.insert(area->handle.GetId());
    }
    std::vector<ORVJSObject> now;
    for (uint64_t id : sets.hover) now.emplace_back(id);
    for (uint64_t id : sets.press) now.emplace_back(id);
    for (const std::vector<ORVJSObject>* list : {&state.pointerAreas, &now})
        for (const ORVJSObject& handle : *list)
            if (const Area* area = FindArea(handle)) sets.pointerAreas.push_back(area);
    state.pointerAreas = std::move(now);
    return sets;
}

struct Inherited {
    int state;     // the state the parent shows
    bool hot;      // the parent is under the mouse
    bool pressed;  // the parent holds the press
};

void RefreshChildren(const Area& area, const Inherited& inherited, const PointerSets& sets, bool disabled, bool& changed);

void RefreshArea(Area* area, const Inherited& parent, const PointerSets& sets, bool disabled, bool& changed) {
    uint64_t id = area->handle.GetId();
    bool hot = sets.hover.count(id) || (area->globalEvent && parent.hot);
    bool pressed = sets.press.count(id) || (area->globalEvent && parent.pressed);
    int state;
    if (disabled)
        state = ORV::UISTATE_DISABLE;
    else if (area->uiStateFixed)
        state = area->fixedUIState;
    else if (!area->mouseState)
        state = parent.state;
    else if (int fromComponent = ComponentUIState(area))
        state = fromComponent;  // a UI-state component switches this area's graphics
    else
        state = pressed ? ORV::UISTATE_PRESS : hot ? ORV::UISTATE_HOT : ORV::UISTATE_NORMAL;
    if (state != area->uiState) {
        area->uiState = state;
        changed = true;
    }
    RefreshChildren(*area, {state, hot, pressed}, sets, disabled, changed);
}

// A long list refreshes the children in view (as it finds them) and those the pointer is on or
// left; the others take their states when they come into view.
void RefreshChildren(const Area& area, const Inherited& inherited, const PointerSets& sets, bool disabled, bool& changed) {
    if (FlowSpan span; FindFlowSpanInView(area, span)) {
        for (Area* child : span.areas) RefreshArea(child, inherited, sets, disabled, changed);
        for (const Area* pointed : sets.pointerAreas)
            if (pointed->parent == &area) RefreshArea(const_cast<Area*>(pointed), inherited, sets, disabled, changed);
        return;
    }
    for (Area* child : area.children) RefreshArea(child, inherited, sets, disabled, changed);
}

void RefreshControl(Control* control, const PointerSets& sets) {
    uint64_t id = control->handle.GetId();
    Inherited top{ORV::UISTATE_NORMAL, sets.hoverControl == id, sets.pressControl == id};
    bool disabled = IsDisabledForInput(control);
    bool changed = false;
    for (Area* area : control->areas) RefreshArea(area, top, sets, disabled, changed);
    if (changed) MarkRedraw(control);
}

void RefreshTree(Control* control, const PointerSets& sets) {
    RefreshControl(control, sets);
    for (Control* child : control->children) RefreshTree(child, sets);
}

// ---- the steps every mouse event ends with ----

void Finish(const ORVJSObject& windowHandle) {
    SkinWindow* window = FindWindow(windowHandle);
    if (!window) return;
    RefreshUIStates(window);
    UpdatePointerInfo(window);
}

// Moves the hover to the point; false when a handler destroyed the window.
bool Arrive(SkinWindow* window, int x, int y) {
    ORVJSObject handle = window->handle;
    UpdateHover(window, x, y);
    return FindWindow(handle) != nullptr;
}

void LeftPress(SkinWindow* window, int x, int y, bool doubleClick) {
    ORVJSObject windowHandle = window->handle;
    if (!Arrive(window, x, y)) return;
    Target target = TargetAt(window, x, y, false);
    InputState& state = StateOf(window);
    state.leftDown = true;
    state.pressControl = target.control;
    state.pressArea = target.area;
    StartDrag(state, LiveArea(target.area, window), x, y);
    Control* pressed = InputControl(target.control, window);
    Graphic* edit = pressed ? EditAt(LiveArea(target.area, window)) : nullptr;
    const ORVJSObject editHandle = edit ? edit->handle : ORVJSObject();
    if (pressed)
        MoveFocus(window, pressed, edit);
    else if (FocusedEdit(window))  // a press on no control still leaves the edit graphic
        MoveFocus(window, FocusControl(window), nullptr);
    if (!(window = FindWindow(windowHandle))) return;
    if (Graphic* focused = FocusedEdit(window); focused && focused->handle == editHandle)
        EditPress(window, focused, x, doubleClick);
    RefreshUIStates(window);
    StateOf(window).pressLink = HyperlinkAt(LiveArea(target.area, window));

    AreaMouseEvent(target.area, window, doubleClick ? "mouseDoubleClick" : "mouseDown", x, y);
    if (!(window = FindWindow(windowHandle))) return;
    Notify(target.control, window, [&](IORVCtrlPlugIn* object) { object->OnLButtonDown(x, y); });
    if (!(window = FindWindow(windowHandle))) return;
    HostMouse(target.control, window, doubleClick ? ORV::MOUSE_DBLCLICK : ORV::MOUSE_LBUTTONDOWN, x, y);
    Finish(windowHandle);
}

// The release goes to the capture holder or the dragged area wherever it happens; otherwise only
// to the control that took the press, when it happens over that control (a press that ends
// elsewhere is dropped, so nothing counts it as a click).
void LeftRelease(SkinWindow* window, int x, int y) {
    ORVJSObject windowHandle = window->handle;
    window->mouseX = x;
    window->mouseY = y;
    DragTo(window, x, y);
    InputState& state = StateOf(window);
    Target target = TargetAt(window, x, y, true);
    bool grabbed = CaptureControl(window) || (state.leftDown && LiveArea(state.dragArea, window));
    if (!grabbed && target.control != state.pressControl) target = Target();
    ORVJSObject pressControl = state.pressControl;
    ORVJSObject pressArea = state.pressArea;
    ORVJSObject pressLink = state.pressLink;
    // The control that took the press, or the capture holder, hears of the release wherever it is.
    Control* holder = CaptureControl(window);
    ORVJSObject releaseControl = holder ? holder->handle : pressControl;
    state.leftDown = false;
    EditRelease(window);
    state.pressControl = state.pressArea = state.dragArea = state.pressLink = ORVJSObject();
    if (state.captureUntilRelease) {
        state.captureControl = state.captureArea = ORVJSObject();
        state.captureToArea = state.captureUntilRelease = false;
    }
    for (const ORVJSObject& handle : {pressControl, releaseControl})
        if (Control* control = FindControl(handle)) control->dragMoving = false;
    RefreshUIStates(window);

    Area* pressed = LiveArea(pressArea, window);
    bool areaClick = pressed && target.area == pressArea && pressed->Rect().PtInRect(x, y);
    Control* over = ControlAt(window, x, y);
    bool controlClick = over && over->handle == pressControl;

    std::string ran = AreaMouseEvent(target.area, window, "mouseUp", x, y);
    if (!(window = FindWindow(windowHandle))) return;
    if (areaClick && AreaMouseEvent(pressArea, window, "mouseClick", x, y) == kReleaseFunction) ran = kReleaseFunction;
    if (!(window = FindWindow(windowHandle))) return;
    Notify(target.control, window, [&](IORVCtrlPlugIn* object) { object->OnLButtonUp(x, y); });
    if (!(window = FindWindow(windowHandle))) return;
    if (ran != kReleaseFunction)
        if (Control* control = InputControl(releaseControl, window)) {
            NoteHandler(HandlerNote::Entered, control, kReleaseFunction);
            control->CallScript(kReleaseFunction, {CORVValue(x), CORVValue(y)});
        }
    if (!(window = FindWindow(windowHandle))) return;
    if (controlClick) HostMouse(pressControl, window, ORV::MOUSE_CLICK, x, y);
    if (!(window = FindWindow(windowHandle))) return;
    if (areaClick) OpenHyperlink(pressLink);
    if (!Arrive(window, x, y)) return;
    Finish(windowHandle);
}

void RightButton(SkinWindow* window, int x, int y, bool down) {
    ORVJSObject windowHandle = window->handle;
    if (!Arrive(window, x, y)) return;
    Target target = TargetAt(window, x, y, false);
    AreaMouseEvent(target.area, window, down ? "mouseRDown" : "mouseRUp", x, y);
    if (!(window = FindWindow(windowHandle))) return;
    HostMouse(target.control, window, down ? ORV::MOUSE_RBUTTONDOWN : ORV::MOUSE_RBUTTONUP, x, y);
    Finish(windowHandle);
}

// The wheel goes up the areas from the one under the point to the first that binds "wheelEvent"
// (an area with enableMouseWheel takes it even without a binding), then on to the parent
// control's area under the point, so a scrolling container gets the wheel over its content.
void DeliverWheel(Control* control, Area* area, int x, int y, int delta) {
    std::vector<CORVValue> args{CORVValue(), CORVValue(x), CORVValue(delta), CORVValue(y), CORVValue(delta)};
    while (control && !IsDisabledForInput(control)) {
        for (Area* current = area; current; current = current->parent) {
            if (DeliverAreaEvent(current, "wheelEvent", args, false)) return;
            if (!current->enableMouseWheel && !current->useScrollBar) continue;
            // An area that takes the wheel without a binding: the class's "wheelEvent" by name,
            // else the engine scrolls an area with scroll bars itself.
            if (FindScript(control, "wheelEvent")) {
                args[0] = CORVValue(current->handle);
                NoteHandler(HandlerNote::Entered, control, "wheelEvent");
                control->CallScript("wheelEvent", args);
            } else if (current->useScrollBar) {
                WheelScroll(current, delta);
            }
            return;
        }
        control = control->parent;
        area = control ? AreaAt(control, x, y) : nullptr;
    }
}

// ---- keys ----

Control* KeyTarget(SkinWindow* window) { return InputControl(StateOf(window).focus, window); }

}  // namespace

// ---- hit testing ----

Control* ControlAt(SkinWindow* window, int x, int y) { return window ? ControlAt(window->root, x, y) : nullptr; }

Control* ControlAt(Control* control, int x, int y) {
    if (!control || !control->visible || !control->rect.PtInRect(x, y) || AttachedHides(*control, x, y)) return nullptr;
    for (auto it = control->children.rbegin(); it != control->children.rend(); ++it)
        if (Control* hit = ControlAt(*it, x, y)) return hit;
    return control;
}

Area* AreaAt(Control* control, int x, int y) { return control ? DeepestAreaAt(control->areas, x, y, true) : nullptr; }

bool IsDisabledForInput(const Control* control) {
    for (; control; control = control->parent)
        if (control->disabled) return true;
    return false;
}

// ---- UI states ----

void RefreshUIStates(Control* control) {
    if (control) RefreshControl(control, PointerOf(WindowOf(control)));
}

void RefreshUIStates(SkinWindow* window) {
    if (window && window->root) RefreshTree(window->root, PointerOf(window));
}

void FixUIState(Area* area, int state) {
    if (!area || state < ORV::UISTATE_NORMAL || state > ORV::UISTATE_SELECTED) return;
    area->uiStateFixed = state != ORV::UISTATE_NORMAL;
    area->fixedUIState = state;
    area->uiState = state;
    if (area->owner) {
        MarkRedraw(area->owner);
        RefreshUIStates(area->owner);
    }
}

// ---- area events ----

bool DeliverAreaEvent(Area* area, const std::string& event, std::vector<CORVValue> args, bool passThrough,
                      std::string* called) {
    if (args.empty()) args.emplace_back();
    for (; area; area = passThrough ? area->parent : nullptr) {
        auto it = area->Events().find(event);
        if (it == area->Events().end() || !area->owner || !FindScript(area->owner, it->second)) continue;
        std::string function = it->second;
        args[0] = CORVValue(area->handle);
        if (called) *called = function;
        NoteHandler(HandlerNote::Entered, area->owner, function);
        return area->owner->CallScript(function, std::move(args));
    }
    return false;
}

// ---- input from the window ----

namespace {

int g_dispatchDepth = 0;

// One engine dispatch: when the outermost ends, the skin windows destroyed during it go. Each is
// looked up again, since deleting one may run code that deletes another.
struct DispatchScope {
    DispatchScope() { ++g_dispatchDepth; }
    ~DispatchScope() {
        if (--g_dispatchDepth > 0) return;
        std::vector<ORVJSObject> pending;
        for (SkinWindow* window : AllWindows())
            if (window->destroyPending) pending.push_back(window->handle);
        for (const ORVJSObject& handle : pending) delete FindWindow(handle);
    }
};

// A window takes mouse input unless it is a hidden popup. A point of another window that a
// shown popup covers on the screen goes to the popup (x, y become the popup's).
SkinWindow* MouseWindow(SkinWindow* window, int& x, int& y) {
    if (!window || (window->isPopup && !IsShownPopup(window))) return nullptr;
    if (window->isPopup) return window;
    // On the screen in 64 bits: a point beyond 32 bits lies in no popup.
    const ORV::Rect place = ScreenRect(window);
    const int64_t screenX = int64_t(place.left) + x, screenY = int64_t(place.top) + y;
    auto fits = [](int64_t v) { return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max(); };
    if (!fits(screenX) || !fits(screenY)) return window;
    SkinWindow* popup = PopupAtScreen(static_cast<int>(screenX), static_cast<int>(screenY));
    if (!popup) return window;
    const ORV::Rect at = ScreenRect(popup);
    x = static_cast<int>(screenX - at.left);  // inside the popup, so within its 32-bit size
    y = static_cast<int>(screenY - at.top);
    return popup;
}

}  // namespace

bool InEngineDispatch() { return g_dispatchDepth > 0; }

void DestroyWindowSoon(SkinWindow* window) {
    if (!window) return;
    const ORVJSObject handle = window->handle;
    DestroyNativeWindow(window);  // the host's WM_DESTROY handling runs here and may do anything
    if (!(window = FindWindow(handle))) return;
    // The skin window's own native window goes too, and the browser windows made in it.
    SendDestroyToBrowserLibrary(window);
    if (!(window = FindWindow(handle))) return;
    window->ownNativeHandle = nullptr;
    if (InEngineDispatch())
        window->destroyPending = true;
    else
        delete window;
}

void ForgetInputState(SkinWindow* window) {
    if (!window) return;
    States().erase(window->handle.GetId());
    window->cursor = "Arrow";
    window->tooltip.clear();
    window->mouseX = window->mouseY = -1;
}

void MouseMove(SkinWindow* window, int x, int y) {
    DispatchScope scope;
    if (!window) return;
    SettleLayout(window);
    ORVJSObject windowHandle = window->handle;
    if (!Arrive(window, x, y)) return;
    DragTo(window, x, y);
    if (StateOf(window).leftDown) EditDrag(window, x);
    Target target = TargetAt(window, x, y, true);
    AreaMouseEvent(target.area, window, "mouseMove", x, y);
    if (!(window = FindWindow(windowHandle))) return;
    Notify(target.control, window, [&](IORVCtrlPlugIn* object) { object->OnMouseMove(x, y); });
    if (!(window = FindWindow(windowHandle))) return;
    HostMouse(target.control, window, ORV::MOUSE_MOVE, x, y);
    Finish(windowHandle);
}

void MouseDown(SkinWindow* window, MouseButton button, int x, int y) {
    DispatchScope scope;
    if (!(window = MouseWindow(window, x, y))) return;
    SettleLayout(window);
    HidePopupsOnPress(window);
    if (button == MouseButton::Left)
        LeftPress(window, x, y, false);
    else
        RightButton(window, x, y, true);
}

void MouseUp(SkinWindow* window, MouseButton button, int x, int y) {
    DispatchScope scope;
    if (!(window = MouseWindow(window, x, y))) return;
    SettleLayout(window);
    if (button == MouseButton::Left)
        LeftRelease(window, x, y);
    else
        RightButton(window, x, y, false);
}

void MouseDoubleClick(SkinWindow* window, int x, int y) {
    DispatchScope scope;
    if (!(window = MouseWindow(window, x, y))) return;
    SettleLayout(window);
    HidePopupsOnPress(window);
    LeftPress(window, x, y, true);
}

void MouseWheel(SkinWindow* window, int x, int y, int delta) {
    DispatchScope scope;
    if (!(window = MouseWindow(window, x, y))) return;
    SettleLayout(window);
    ORVJSObject windowHandle = window->handle;
    if (!Arrive(window, x, y)) return;
    Target target = TargetAt(window, x, y, false);
    if (Control* control = InputControl(target.control, window))
        DeliverWheel(control, LiveArea(target.area, window), x, y, delta);
    if (!(window = FindWindow(windowHandle))) return;
    HostMouse(target.control, window, ORV::MOUSE_WHEEL, x, y);
    Finish(windowHandle);
}

// Keys edit the focused edit graphic first, then reach the focused control.
void KeyDown(SkinWindow* window, int key, int flags) {
    DispatchScope scope;
    if (!window) return;
    SettleLayout(window);
    ORVJSObject windowHandle = window->handle;
    DropHiddenFocus(window);
    EditKeyDown(window, key);
    if (!(window = FindWindow(windowHandle))) return;
    if (Control* control = KeyTarget(window)) DispatchKey(control, ORV::KEY_DOWN, key, flags);
}

void KeyUp(SkinWindow* window, int key, int repeat, int flags) {
    DispatchScope scope;
    if (window) EditKeyUp(window, key);
    Control* control = window ? KeyTarget(window) : nullptr;
    if (!control) return;
    ORVJSObject handle = control->handle;
    control->WithPlugIn([&](IORVCtrlPlugIn* object) { object->OnKeyUp(key, repeat, flags); });
    if ((control = FindControl(handle)) && !IsDisabledForInput(control)) DispatchKey(control, ORV::KEY_UP, key, flags);
}

void KeyChar(SkinWindow* window, int character, int flags) {
    DispatchScope scope;
    if (!window) return;
    SettleLayout(window);
    ORVJSObject windowHandle = window->handle;
    DropHiddenFocus(window);
    EditChar(window, character);
    if (!(window = FindWindow(windowHandle))) return;
    if (Control* control = KeyTarget(window)) DispatchKey(control, ORV::KEY_CHAR, character, flags);
}

// ---- capture, focus, cursor, tooltip ----

void SetCapture(Control* control, bool toArea) {
    SkinWindow* window = WindowOf(control);
    if (!window) return;
    InputState& state = StateOf(window);
    state.captureControl = control->handle;
    state.captureToArea = toArea;
}

void ReleaseCapture(Control* control) {
    SkinWindow* window = WindowOf(control);
    if (!window) return;
    InputState& state = StateOf(window);
    if (state.captureControl != control->handle) return;
    state.captureControl = ORVJSObject();
    state.captureToArea = state.captureUntilRelease = false;
}

void SetCaptureArea(Control* control, Area* area) {
    SkinWindow* window = WindowOf(control);
    if (!window || (area && area->owner != control)) return;
    InputState& state = StateOf(window);
    state.captureArea = area ? area->handle : ORVJSObject();
    // Alone (no capture held by the control) it captures the mouse to the area until the next
    // left release.
    if (area && LiveControl(state.captureControl, window) != control) {
        state.captureControl = control->handle;
        state.captureToArea = true;
        state.captureUntilRelease = true;
    }
}

void EndPointer(Control* control, bool releaseCapture) {
    SkinWindow* window = WindowOf(control);
    if (!window) return;
    InputState& state = StateOf(window);
    auto owns = [&](const ORVJSObject& area) {
        Area* a = FindArea(area);
        return a && a->owner == control;
    };
    if (state.pressControl == control->handle || owns(state.pressArea)) {
        state.leftDown = false;
        state.pressControl = state.pressArea = state.pressLink = ORVJSObject();
    }
    if (owns(state.dragArea)) state.dragArea = ORVJSObject();
    if (state.hoverControl == control->handle) {
        state.hoverControl = ORVJSObject();
        state.hoverChain.clear();
    }
    control->dragMoving = false;
    if (releaseCapture && state.captureControl == control->handle) {
        state.captureControl = state.captureArea = ORVJSObject();
        state.captureToArea = state.captureUntilRelease = false;
    }
    RefreshUIStates(control);
    UpdatePointerInfo(window);
}

Control* CaptureControl(SkinWindow* window) {
    return window ? LiveControl(StateOf(window).captureControl, window) : nullptr;
}

Area* CaptureArea(SkinWindow* window) {
    Control* capture = CaptureControl(window);
    if (!capture) return nullptr;
    InputState& state = StateOf(window);
    Area* area = state.captureToArea ? LiveArea(state.captureArea, window) : nullptr;
    return area && area->owner == capture ? area : nullptr;
}

void SetFocus(Control* control, bool focus) {
    SkinWindow* window = WindowOf(control);
    if (!window) return;
    if (focus)
        MoveFocus(window, control, FirstEditOf(control));
    else if (StateOf(window).focus == control->handle)
        MoveFocus(window, nullptr);
}

void FocusEdit(Graphic* edit) {
    Control* control = edit && edit->area ? edit->area->owner : nullptr;
    if (SkinWindow* window = WindowOf(control)) MoveFocus(window, control, edit);
}

void CheckFocusShown(SkinWindow* window) {
    if (window) DropHiddenFocus(window);
}

namespace {
bool InSubtree(const Control* control, const Control* root) {
    for (; control; control = control->parent)
        if (control == root) return true;
    return false;
}

// The window's focused control or edit graphic is control or one of its descendants.
bool FocusWithin(SkinWindow* window, const Control* control) {
    if (InSubtree(LiveControl(StateOf(window).focus, window), control)) return true;
    const Graphic* edit = FocusedEdit(window);
    return edit && edit->area && InSubtree(edit->area->owner, control);
}
}  // namespace

void ReleaseFocusBeforeDestroy(Control* control) {
    SkinWindow* window = control ? WindowOf(control) : nullptr;
    if (!window || window->root == control || !FocusWithin(window, control)) return;
    const ORVJSObject windowHandle = window->handle, self = control->handle;
    MoveFocus(window, nullptr, nullptr);
    // A handler gave the focus back to what goes: it goes with it, without more events.
    if (!(window = FindWindow(windowHandle)) || !(control = FindControl(self)) || !FocusWithin(window, control)) return;
    StateOf(window).focus = ORVJSObject();
    ExchangeFocusedEdit(window, ORVJSObject());
}

Control* FocusControl(SkinWindow* window) { return window ? LiveControl(StateOf(window).focus, window) : nullptr; }

void UpdatePointerInfo(SkinWindow* window) {
    if (!window) return;
    InputState& state = StateOf(window);
    Control* control = CaptureControl(window);
    if (!control) control = InputControl(state.hoverControl, window);
    window->cursor = control && !control->cursor.empty() ? control->cursor : "Arrow";
    window->tooltip.clear();
    if (!control) return;
    for (const ORVJSObject& handle : state.hoverChain) {
        Area* area = LiveArea(handle, window);
        if (area && area->owner == control && !area->settings->tooltip.empty()) {
            window->tooltip = area->settings->tooltip;
            return;
        }
    }
    window->tooltip = control->tooltip;
}

// ---- drag-move ----

void SetDragLimits(Area* area, bool horizontal, int min, int max) {
    if (!area) return;
    DragLimits& entry = Limits()[area->handle.GetId()];
    (horizontal ? entry.hor : entry.ver) = DragLimit{true, min, max};
}

void ForgetDragLimits(uint64_t area) {
    if (!Limits().empty()) Limits().erase(area);
}

size_t DragLimitCount() { return Limits().size(); }

bool IsDragStart(const Area* area) {
    if (!area || !area->owner) return false;
    SkinWindow* window = WindowOf(area->owner);
    if (!window) return false;
    InputState& state = StateOf(window);
    return state.leftDown && state.dragArea == area->handle;
}

}  // namespace orvengine
