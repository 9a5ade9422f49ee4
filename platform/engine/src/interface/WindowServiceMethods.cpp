// The popup and native-window services of CJsCppAPIs.
#include "Control.h"
#include "Input.h"
#include "Popups.h"
#include "Skin.h"
#include "WrapperAccess.h"
#include "orv/JsCppAPIs.h"
#include "win/Window.h"

namespace ORV {

// A popup that cannot be handed out gives an empty wrapper, so callers receive an object in either
// case.
CCtrlBase CJsCppAPIs::CreatePopList(const StrWrapper& name, int id) {
    orvengine::Control* control = orvengine::HandOutPopup(name.ToStdString(), id);
    return control ? CCtrlBase(control->handle) : CCtrlBase();
}

// Works like CreatePopList, but also passes on the handle of the opener.
CCtrlBase CJsCppAPIs::CreatePopListFor(const StrWrapper& name, int id, const ORVJSObject& opener) {
    orvengine::Control* control = orvengine::HandOutPopupFor(name.ToStdString(), id, opener);
    return control ? CCtrlBase(control->handle) : CCtrlBase();
}

void CJsCppAPIs::ShowPopList(CCtrlBase popup, const StrWrapper& name, int x, int y, int w, int h, int id) {
    // The order changes here: id moves ahead of the position and size.
    orvengine::ShowPopup(orvengine::FindControl(popup.GetJSObject()), name.ToStdString(), id, x, y, w, h);
}

// The handle is ignored; the name and id alone select the popup.
void CJsCppAPIs::HidePopupList(const ORVJSObject&, const StrWrapper& name, int id) {
    orvengine::HidePopup(name.ToStdString(), id);
}

ORVArray CJsCppAPIs::GetWindowRect(const ORVJSObject& control) {
    ORVArray rect;
    orvengine::SkinWindow* window = orvengine::WindowOf(orvengine::FindControl(control));
    // Without a window the array stays empty, so callers must check its count before reading the
    // four numbers.
    if (!window) return rect;
    const Rect place = orvengine::ScreenRect(window);
    // These are edges, not sizes: a window 300 wide and 200 high at 100, 50 gives 100, 50, 400,
    // 250.
    for (int value : {place.left, place.top, place.right, place.bottom}) rect.push_back(CORVValue(value));
    return rect;
}

}  // namespace ORV

namespace ORV {

void CJsCppAPIs::ShowWindow(const ORVJSObject& control, int command) {
    orvengine::SkinWindow* window = orvengine::WindowOf(orvengine::FindControl(control));
    if (!window) return;
    // The command is recorded even when there is no native parent to apply it to.
    window->showCommand = command;
    if (window->nativeParent) win::ShowWindow(static_cast<win::HWND>(window->nativeParent), command);
}

// Acts on the window that holds the control, not on the control alone.
void CJsCppAPIs::DestroyWindow(const ORVJSObject& control) {
    orvengine::DestroyWindowSoon(orvengine::WindowOf(orvengine::FindControl(control)));
}

}  // namespace ORV
