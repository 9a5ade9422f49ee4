#pragma once
// Keyboard, mouse and clipboard handling of edit graphics, and the window's focused edit graphic.
// Each window has at most one; it belongs to the window's focused control. The focus moves
// themselves (with their events) are made by the input code (Input.h).
#include <cstddef>

#include "InputHooks.h"
#include "orv/Handle.h"

namespace orvengine {

struct Area;
struct Control;
struct Graphic;
struct SkinWindow;

// The window's focused edit graphic (null: none, or it is gone).
Graphic* FocusedEdit(SkinWindow* window);
// The focused edit graphic when its control takes input now (enabled).
Graphic* KeyEdit(SkinWindow* window);
// Makes next the window's focused edit graphic and gives the one before.
ORV::ORVJSObject ExchangeFocusedEdit(SkinWindow* window, const ORV::ORVJSObject& next);
// Raises "editGotFocus", "editLoseFocus" or "editReturnEvent" (area) from the graphic's area up
// to the first area that binds it.
void RaiseEditEvent(const ORV::ORVJSObject& graphic, const char* event);

// The edit graphic that a press on area focuses: the first visible one its current state
// draws, else its nearest ancestor's; null when there is none.
Graphic* EditAt(Area* area);
// The first visible edit graphic of the control's shown areas, in tree order.
Graphic* FirstEditOf(Control* control);
// The graphic is drawn: visible, in a shown area of a shown control.
bool IsEditShown(const Graphic& graphic);

// Keys of the window: they edit the focused graphic first. Shift and Ctrl are tracked per window.
void EditKeyDown(SkinWindow* window, int key);
void EditKeyUp(SkinWindow* window, int key);
// A WM_CHAR unit (UTF-16): a high surrogate waits for its low one.
void EditChar(SkinWindow* window, int unit);
// A left press on the focused graphic at x: the caret goes to the nearest boundary (Shift
// extends the selection); a double click selects all. Moves while the button is held select.
void EditPress(SkinWindow* window, Graphic* graphic, int x, bool doubleClick);
void EditDrag(SkinWindow* window, int x);
void EditRelease(SkinWindow* window);

}  // namespace orvengine
