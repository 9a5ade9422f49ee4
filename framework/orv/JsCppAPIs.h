#pragma once
// Engine services that are not methods of one wrapper: capture, timers, measurement, focus.
#include "orv/Export.h"
#include "orv/Objects.h"
#include "orv/StrWrapper.h"
#include "orv/Value.h"

namespace ORV {

class ORV_ENGINE_API CJsCppAPIs {
public:
    // The mouse goes to the control (or, with area true, to its capture area) until released.
    static void SetCapture(const ORVJSObject& control, bool area);
    static void ReleaseCapture(const ORVJSObject& control, bool area);
    // Calls function (a script function value of the control's class) every interval ms on the
    // user-interface thread, with args (or no arguments) and the timer id, once or repeatedly.
    static void SetInterval(const ORVJSObject& control, int interval, const CORVValue& function, int id,
                            const ORVArray* args, bool repeat);
    static void ClearInterval(const ORVJSObject& control, int id);
    // Width, height and number of lines of a text graphic's text as it would be drawn.
    static ORVArray GetTextWH(const ORVJSObject& control, const CBase& textGraphic);
    // Width and height of a picture (path as a skin names it).
    static ORVArray GetImageWH(const StrWrapper& path, int skinId);
    // Focuses the control and its first visible edit graphic (focus true), or takes the focus
    // from it (false, when it has it).
    static void SetFocus(const ORVJSObject& control, bool focus);
    // The text of an edit object (CEditGraphic::GetEditORVObj); "" for anything else.
    static StrWrapper GetEditText(const CORVValue& editObject);
    // Native windows, named by their window handle as a number. ShowCtrl: show is a Windows show
    // command (5 shows the window, 0 hides it). MoveCtrl: places the window at left, top with
    // that size, in the coordinates of the window's parent (the screen for a top-level window).
    // A number that names no window changes nothing.
    static void ShowCtrl(double window, int show);

    // Popups. CreatePopList: the control of the registered type "ORVPopupList" kept under
    // (name, id) in a popup window of its own, made hidden the first time; the same control
    // afterwards, with every subscription to its events dropped. ShowPopList: shows it at screen
    // (x, y), w x h (negatives 0), above every window; HidePopupList hides it. A popup that is not
    // (name, id)'s changes nothing.
    static CCtrlBase CreatePopList(const StrWrapper& name, int id);
    // CreatePopListFor: the same for the control opener, which gives the popup its items and look:
    // the popup handed out for opener last comes as opener left it; after a hand-out for another
    // opener (or by CreatePopList) a popup made anew takes the place of (name, id) and the former
    // one goes (hidden, then destroyed with its window), so no control's popup shows what another
    // gave its own. A null opener is CreatePopList.
    static CCtrlBase CreatePopListFor(const StrWrapper& name, int id, const ORVJSObject& opener);
    static void ShowPopList(CCtrlBase popup, const StrWrapper& name, int x, int y, int w, int h, int id);
    static void HidePopupList(const ORVJSObject& any, const StrWrapper& name, int id);
    // The native window showing the control: a show command (3 maximise, 6 minimise, 9 restore,
    // or any other Windows command), and its destruction with the skin window and its controls.
    // A destroy asked for while the engine dispatches input is carried out when the outermost
    // dispatch returns, so the handler that asked, and the events it raises, run to their end.
    static void ShowWindow(const ORVJSObject& control, int command);
    static void DestroyWindow(const ORVJSObject& control);
    // [left, top, right, bottom] of the control's skin window on the screen; empty for no control.
    static ORVArray GetWindowRect(const ORVJSObject& control);
    static void MoveCtrl(double window, int left, int top, int width, int height);
};

}  // namespace ORV
