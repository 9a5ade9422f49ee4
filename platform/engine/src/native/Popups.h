#pragma once
// Popup windows: a control of the registered type "ORVPopupList" in a window of its own, handed
// out by (name, id), shown on the screen above every window and hidden when the user presses
// elsewhere or the application loses activation. On a display a shown popup is a borderless
// top-level native window of its own. Described in README.md ("Popups").
#include <string>

#include "DestroyHooks.h"
#include "WindowHooks.h"
#include "orv/Types.h"
#include "orv/Value.h"

namespace orvengine {

struct Control;
struct SkinWindow;

// The popup control of (name, id): made, built, completed and hidden the first time; the same
// control afterwards, with every subscription to its events dropped. Null when no plug-in
// registers the type.
Control* HandOutPopup(const std::string& name, int id);
// The same for the control opener: the popup handed out for opener last comes as it is; after a
// hand-out for another opener (or for none) a popup made anew takes the place of (name, id), and
// the former one is hidden and destroyed with its window, so that nothing one control gave its
// popup shows in another's.
Control* HandOutPopupFor(const std::string& name, int id, const ORV::ORVJSObject& opener);
// Shows control's popup window at screen (x, y), width x height (negatives 0), on top; nothing
// when control is not the popup of (name, id).
void ShowPopup(Control* control, const std::string& name, int id, int x, int y, int width, int height);
void HidePopup(const std::string& name, int id);
// Hides every shown popup: the application is no longer the active one (WM_ACTIVATEAPP).
void HidePopupsOnDeactivation();
// Shows or hides each popup's native window as its popup is shown (once per turn of the loop:
// a popup control may hide itself).
void FollowPopupWindows();

}  // namespace orvengine
