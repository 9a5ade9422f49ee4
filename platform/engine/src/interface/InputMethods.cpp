// The wrapper methods and inspection functions of input, UI states and timers.
#include "Area.h"
#include "Control.h"
#include "Editing.h"
#include "Graphic.h"
#include "Input.h"
#include "Skin.h"
#include "Timers.h"
#include "orv/JsCppAPIs.h"
#include "orv/Objects.h"
#include "orvengine/Inspect.h"

using orvengine::Area;
using orvengine::Control;
using orvengine::FindArea;
using orvengine::FindControl;
using orvengine::FindWindow;

namespace ORV {

// ---- engine services ----

void CJsCppAPIs::SetCapture(const ORVJSObject& control, bool area) {
    // A handle that names no control is ignored here, as in ReleaseCapture and SetFocus.
    if (Control* c = FindControl(control)) orvengine::SetCapture(c, area);
}

// The flag is unnamed because the release is the same whether or not the capture was set for an
// area.
void CJsCppAPIs::ReleaseCapture(const ORVJSObject& control, bool) {
    if (Control* c = FindControl(control)) orvengine::ReleaseCapture(c);
}

// The callback arrives as a pointer inside the value and is cast back to ScriptFunction with no
// check of its type. The control is passed on as a handle, not looked up first as SetCapture does.
void CJsCppAPIs::SetInterval(const ORVJSObject& control, int interval, const CORVValue& function, int id,
                             const ORVArray* args, bool repeat) {
    orvengine::SetInterval(control, interval, reinterpret_cast<ScriptFunction>(function.AsPtr()), id, args, repeat);
}

void CJsCppAPIs::ClearInterval(const ORVJSObject& control, int id) { orvengine::ClearInterval(control, id); }

void CJsCppAPIs::SetFocus(const ORVJSObject& control, bool focus) {
    if (Control* c = FindControl(control)) orvengine::SetFocus(c, focus);
}

// ---- control ----

void CCtrlBase::SetCaptureArea(const CArea& area) {
    // Only the control is checked here. FindArea may yield null for the area, and that null is
    // handed on as it is.
    if (Control* c = FindControl(GetJSObject())) orvengine::SetCaptureArea(c, FindArea(area.GetJSObject()));
}

// ---- area ----

void CArea::SetCurUIState(const ORVJSObject&, int state) { orvengine::FixUIState(FindArea(m_handle), state); }

int CArea::GetCurUIState(const ORVJSObject&) const {
    Area* area = FindArea(m_handle);
    if (!area) return UISTATE_NONE;
    // States are refreshed for the whole owner control before the read, otherwise the value could
    // date from before the latest input. The leading handle parameter is ignored; the area is the
    // one this wrapper holds.
    orvengine::RefreshUIStates(area->owner);
    return area->uiState;
}

void CArea::SetLimitHorDragMove(const ORVJSObject&, int min, int max) {
    // The flag picks the axis: true here for horizontal limits, false in SetLimitVerDragMove for
    // vertical ones.
    orvengine::SetDragLimits(FindArea(m_handle), true, min, max);
}

void CArea::SetLimitVerDragMove(const ORVJSObject&, int min, int max) {
    orvengine::SetDragLimits(FindArea(m_handle), false, min, max);
}

bool CArea::GetStartDrag(const ORVJSObject&) const { return orvengine::IsDragStart(FindArea(m_handle)); }

}  // namespace ORV

// ---- inspection and automation ----

namespace orvengine {

namespace {
// Turns a lookup that may have failed into a handle, so that the queries below can answer with an
// empty handle instead of testing for null themselves.
ORV::ORVJSObject HandleOf(const Control* control) { return control ? control->handle : ORV::ORVJSObject(); }
ORV::ORVJSObject HandleOf(const Area* area) { return area ? area->handle : ORV::ORVJSObject(); }
}  // namespace

void InjectMouseMove(const ORV::ORVJSObject& window, int x, int y) { MouseMove(FindWindow(window), x, y); }
// The button comes last here but before the coordinates in the engine's MouseDown and MouseUp, so
// the arguments are reordered on the way through.
void InjectMouseDown(const ORV::ORVJSObject& window, int x, int y, MouseButton button) {
    MouseDown(FindWindow(window), button, x, y);
}
void InjectMouseUp(const ORV::ORVJSObject& window, int x, int y, MouseButton button) {
    MouseUp(FindWindow(window), button, x, y);
}
void InjectDoubleClick(const ORV::ORVJSObject& window, int x, int y) { MouseDoubleClick(FindWindow(window), x, y); }
void InjectWheel(const ORV::ORVJSObject& window, int x, int y, int delta) { MouseWheel(FindWindow(window), x, y, delta); }
void InjectKeyDown(const ORV::ORVJSObject& window, int key, int flags) { KeyDown(FindWindow(window), key, flags); }
void InjectKeyUp(const ORV::ORVJSObject& window, int key, int repeat, int flags) {
    KeyUp(FindWindow(window), key, repeat, flags);
}
void InjectKeyChar(const ORV::ORVJSObject& window, int character, int flags) {
    KeyChar(FindWindow(window), character, flags);
}

// Moves the engine's own clock by the given milliseconds; EngineClockNow reads that same clock.
void AdvanceEngineClock(int ms) { AdvanceClock(ms); }
long long EngineClockNow() { return ClockNow(); }

bool IsDragMoving(const ORV::ORVJSObject& control) {
    const Control* c = FindControl(control);
    return c && c->dragMoving;
}

int AreaUIState(const ORV::ORVJSObject& control, const char* name) {
    Control* c = FindControl(control);
    if (!c || !name) return ORV::UISTATE_NONE;
    // Top areas are searched in their stored order and the first match ends the search, so if two
    // trees hold the same name, the area in the earlier tree is reported.
    for (Area* top : c->areas)
        if (Area* area = top->FindByName(name)) {
            // The refresh has to come before the read of uiState, as in CArea::GetCurUIState. It
            // is skipped when no area has the name.
            RefreshUIStates(c);
            return area->uiState;
        }
    return ORV::UISTATE_NONE;
}

std::string WindowCursor(const ORV::ORVJSObject& window) {
    SkinWindow* w = FindWindow(window);
    if (!w) return std::string();
    // Cursor and tooltip are fields of the window that this call brings up to date; without it the
    // answer could belong to an earlier pointer position or area state.
    UpdatePointerInfo(w);
    return w->cursor;
}

std::string WindowTooltip(const ORV::ORVJSObject& window) {
    SkinWindow* w = FindWindow(window);
    if (!w) return std::string();
    UpdatePointerInfo(w);
    return w->tooltip;
}

// The window lookup is not checked here, so a null window goes on into CaptureControl; HandleOf
// then turns a null result into an empty handle. The two queries below work the same way.
ORV::ORVJSObject CaptureOf(const ORV::ORVJSObject& window) { return HandleOf(CaptureControl(FindWindow(window))); }
ORV::ORVJSObject CaptureAreaOf(const ORV::ORVJSObject& window) { return HandleOf(CaptureArea(FindWindow(window))); }
ORV::ORVJSObject FocusOf(const ORV::ORVJSObject& window) { return HandleOf(FocusControl(FindWindow(window))); }

ORV::ORVJSObject FocusedEditOf(const ORV::ORVJSObject& window) {
    Graphic* edit = FocusedEdit(FindWindow(window));
    return edit ? edit->handle : ORV::ORVJSObject();
}

EditCaretInfo EditCaret(const ORV::ORVJSObject& handle) {
    Graphic* graphic = FindGraphic(handle);
    // The type test must come before the edit data is dereferenced, as only an Edit graphic is
    // taken to have it. Anything else reports a default EditCaretInfo.
    if (!graphic || graphic->data->type != GraphicType::Edit) return EditCaretInfo{};
    const EditData& edit = *graphic->data->edit;
    // Offsets index the stored units of the text, while the result counts code points. If the text
    // is UTF-8 "éa", a caret at offset 2 lies after the two bytes of "é" and is reported as 1.
    // Offsets must not exceed the text length, or substr throws.
    auto points = [&](size_t offset) { return static_cast<long>(CodePointCount(edit.text.substr(0, offset))); };
    return EditCaretInfo{points(edit.caret), points(edit.SelectionStart()), points(edit.SelectionEnd())};
}

}  // namespace orvengine
