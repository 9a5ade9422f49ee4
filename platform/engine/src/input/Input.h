#pragma once
// Mouse and keyboard input of skin windows: hit testing, the UI states that the mouse gives
// areas, area events, control notifications, host handlers, capture, focus, cursor, tooltip and
// drag-move. Everything runs synchronously on the calling thread. The rules are described in
// README.md ("Input and timers").
#include <string>
#include <vector>

#include "DestroyHooks.h"
#include "orv/Handle.h"
#include "orv/Value.h"
#include "orvengine/Inspect.h"

namespace orvengine {

struct Control;
struct Area;
struct Graphic;
struct SkinWindow;

// ---- input from the window (positions in skin-window coordinates) ----

void MouseMove(SkinWindow* window, int x, int y);
void MouseDown(SkinWindow* window, MouseButton button, int x, int y);
void MouseUp(SkinWindow* window, MouseButton button, int x, int y);
// The second press of a double click (it takes the place of that press's button-down).
void MouseDoubleClick(SkinWindow* window, int x, int y);
void MouseWheel(SkinWindow* window, int x, int y, int delta);
void KeyDown(SkinWindow* window, int key, int flags);
void KeyUp(SkinWindow* window, int key, int repeat, int flags);
void KeyChar(SkinWindow* window, int character, int flags);

// ---- dispatch ----

// Every input entry point above is one engine dispatch; they nest (a handler may inject input).
bool InEngineDispatch();
// Destroys the window's native window now, and the skin window with its controls now or, inside
// a dispatch, when the outermost dispatch returns (the running handlers still reach them).
void DestroyWindowSoon(SkinWindow* window);

// Forgets what the window's input remembers (hover, press, drag, capture, focus, drag limits),
// as for a new window: the testing interface's window reset.
void ForgetInputState(SkinWindow* window);

// ---- hit testing ----

// The topmost visible control under the point (children after parents, the last child on top),
// disabled or not; null when the point is outside the root.
Control* ControlAt(SkinWindow* window, int x, int y);
// The same within control's subtree (control itself when no child is hit; null when control is
// hidden or not under the point). A control bound to an area, or an area's engine bar, counts
// only while its area shows and only within the area's clip. CCtrlBase::GetControlBaseByPt.
Control* ControlAt(Control* control, int x, int y);
// The deepest visible, non-template area of the control whose rectangle holds the point (later
// areas are on top); null when none does.
Area* AreaAt(Control* control, int x, int y);
// The control or one of its ancestors is disabled: it takes no input.
bool IsDisabledForInput(const Control* control);

// ---- UI states ----

// Recomputes the UI state of every area of one control (or of every control of the window)
// from the mouse, the fixed states and the disabled flags; asks for a redraw when one changed.
void RefreshUIStates(Control* control);
void RefreshUIStates(SkinWindow* window);
// CArea::SetCurUIState: fixes the area's state (state 1 hands it back to the mouse).
void FixUIState(Area* area, int state);

// ---- area events ----

// Calls the control's script function that area binds to event, with args (argument 0 is
// replaced by the area). With passThrough, an area without a binding to a registered function
// hands the event to its parent area. True when a function was called.
// called, when given, receives the name of the function that ran.
bool DeliverAreaEvent(Area* area, const std::string& event, std::vector<CORVValue> args, bool passThrough = true,
                      std::string* called = nullptr);

// ---- capture, focus, cursor, tooltip ----

void SetCapture(Control* control, bool toArea);
void ReleaseCapture(Control* control);
// The area that SetCapture with toArea true routes the mouse to (null clears it).
// Alone (the control holds no capture) it captures the mouse to the area until the next left
// release.
void SetCaptureArea(Control* control, Area* area);
// CCtrlBase::mouseUp and mouseMoveOut: the control's press, drag and hover end (with
// releaseCapture, its capture too); no script is called.
void EndPointer(Control* control, bool releaseCapture);
Control* CaptureControl(SkinWindow* window);
// The capture area when the capture routes to one, else null.
Area* CaptureArea(SkinWindow* window);
// With focus: the control and its first visible edit graphic take the focus.
void SetFocus(Control* control, bool focus);
// CEditGraphic::SetFocus: the graphic and its control take the focus.
void FocusEdit(Graphic* edit);
// A focused control or edit graphic that no longer shows (hidden, or an ancestor hidden) loses
// the focus, with the events of a focus move.
void CheckFocusShown(SkinWindow* window);
Control* FocusControl(SkinWindow* window);
// Brings the window's cursor and tooltip up to date with the hovered control and area.
void UpdatePointerInfo(SkinWindow* window);

// ---- drag-move ----

// Keeps a dragged area's left (horizontal) or top edge between min and max, in skin-window
// coordinates. A max below min holds the edge at min.
void SetDragLimits(Area* area, bool horizontal, int min, int max);
// How many areas have drag limits (each area's go with it: ForgetDragLimits).
size_t DragLimitCount();
// The current left-button press started a drag of this area.
bool IsDragStart(const Area* area);

}  // namespace orvengine
