/*
 * Runs a skinned window's title bar: its background, title text, caption buttons and stored
 * settings. State is kept in the control's member variables and engine properties, not in fields
 * declared by this class. Changes that affect the room for the title, such as showing a button or
 * toggling the window size, go on to call SetTitleTextWidth, which reads visibility and layout
 * afresh and so has to run after them. The maximise and minimise presses change the window and a
 * stored flag before they raise their event.
 */
#include "containers/TitleForm.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "frame/CtrlAccess.h"
#include "frame/Flat.h"
#include "frame/Helpers.h"
#include "orv/JsCppAPIs.h"
#include "orv/ScriptFunction.h"

using ORV::StrWrapper;

namespace {

ORV::MemberVar<int> s_dragMinWidth, s_dragMinHeight, s_dragMaxWidth, s_dragMaxHeight, s_topHeight, s_bottomHeight,
    s_leftWidth, s_rightWidth;
ORV::MemberVar<bool> s_max, s_min, s_dragable, s_prePixel, s_resizeable;

}  // namespace

// Built once, on the first call, and shared by all forms: an entry ties a name to its typed
// variable and default. Get and Set take the form as an argument to select whose value is meant.
ORV::MemberVarList& CORVTitleForm::MemberVars() {
    static ORV::MemberVarList vars{
        {"DragMinWidth", s_dragMinWidth, -1},
        {"DragMinHeight", s_dragMinHeight, -1},
        {"DragMaxWidth", s_dragMaxWidth, -1},
        {"DragMaxHeight", s_dragMaxHeight, -1},
        {"TopHeight", s_topHeight, 4},
        {"BottomHeight", s_bottomHeight, 4},
        {"LeftWidth", s_leftWidth, 4},
        {"RightWidth", s_rightWidth, 4},
        {"Max", s_max, false},
        {"Min", s_min, false},
        {"Dragable", s_dragable, false},
        {"PrePixel", s_prePixel, false},
        {"Resizeable", s_resizeable, false},
    };
    return vars;
}

#define ORV_KC_CLASS CORVTitleForm

namespace {

// Calls MemberVars() during static initialisation, so the list is built without waiting for a
// first form. The variables it binds are defined higher up in this file and are therefore
// constructed before it.
const ORV::MemberVarList& s_titleFormVars = CORVTitleForm::MemberVars();

// Expands the same method list that declares the methods in the class, so a signature changed
// there changes in both places.
const ORV::ScriptTable<CORVTitleForm> s_titleFormScripts{ORV_KC_TITLEFORM_METHODS(ORV_KC_SCRIPT)};

// The right edge of an area's layout (horizontal value plus width), truncated toward zero.
int FarEdge(CRelativeLayout* layout) {
    // The sum is formed before truncation: 10.6 plus 20.6 gives 31, not 30. An area without a
    // layout takes up no room.
    return layout ? ORV::Truncated(layout->GetHorValue() + layout->GetWidthValue()) : 0;
}

// Saturates at the limits of int, where a plain cast of a larger value would not keep it.
int Clamped(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

CORVTitleForm& CORVTitleForm::operator=(const ORV::CCtrlBase& control) {
    CORVCtrl::operator=(control);
    return *this;
}

CORVTitleForm::~CORVTitleForm() = default;

StrWrapper CORVTitleForm::GetTypeName() { return StrWrapper("ORVTitleForm"); }
int CORVTitleForm::GetPreStyleType() { return 5; }
void CORVTitleForm::OnFinishCreate() { SetTitleTextWidth(); }

// ---- member variables ----

int CORVTitleForm::GetDragMinWidth() { return s_dragMinWidth.Get(*this); }
void CORVTitleForm::SetDragMinWidth(int value) { s_dragMinWidth.Set(*this, value); }
int CORVTitleForm::GetDragMinHeight() { return s_dragMinHeight.Get(*this); }
void CORVTitleForm::SetDragMinHeight(int value) { s_dragMinHeight.Set(*this, value); }
int CORVTitleForm::GetTopHeight() { return s_topHeight.Get(*this); }
void CORVTitleForm::SetTopHeight(int value) { s_topHeight.Set(*this, value); }
int CORVTitleForm::GetBottomHeight() { return s_bottomHeight.Get(*this); }
void CORVTitleForm::SetBottomHeight(int value) { s_bottomHeight.Set(*this, value); }
int CORVTitleForm::GetLeftWidth() { return s_leftWidth.Get(*this); }
void CORVTitleForm::SetLeftWidth(int value) { s_leftWidth.Set(*this, value); }
int CORVTitleForm::GetRightWidth() { return s_rightWidth.Get(*this); }
void CORVTitleForm::SetRightWidth(int value) { s_rightWidth.Set(*this, value); }
bool CORVTitleForm::GetDragable() { return s_dragable.Get(*this); }
void CORVTitleForm::SetDragable(bool value) { s_dragable.Set(*this, value); }
bool CORVTitleForm::GetPrePixel() { return s_prePixel.Get(*this); }
void CORVTitleForm::SetPrePixel(bool value) { s_prePixel.Set(*this, value); }
bool CORVTitleForm::GetResizeable() { return s_resizeable.Get(*this); }
void CORVTitleForm::SetResizeable(bool value) { s_resizeable.Set(*this, value); }

// ---- background ----

void CORVTitleForm::SetDrawColor(bool drawColor) { ORV::AreaOf(*this, "Background").SetDrawColor(m_handle, drawColor); }
bool CORVTitleForm::IsDrawColor() { return ORV::AreaOf(*this, "Background").IsDrawColor(m_handle); }

void CORVTitleForm::SetBackColor(const ORV::Color& color) {
    // Switches the background to colour drawing first; SetBackImage switches it off, so the later
    // of the two calls decides what is drawn.
    SetDrawColor(true);
    ORV::GraphicOf<ORV::CRectangleGraphic>(*this, "Background", "DownloadColor", ORV::UISTATE_NORMAL)
        .SetColor(m_handle, color);
}
ORV::Color CORVTitleForm::GetBackColor() {
    return ORV::GraphicOf<ORV::CRectangleGraphic>(*this, "Background", "DownloadColor", ORV::UISTATE_NORMAL)
        .GetColor(m_handle);
}
void CORVTitleForm::SetBackImage(const StrWrapper& path) {
    SetDrawColor(false);
    ORV::GraphicOf<ORV::CImageGraphic>(*this, "Background", "bgImg", ORV::UISTATE_NORMAL).SetPicturePath(m_handle, path);
}
StrWrapper CORVTitleForm::GetBackImage() {
    return ORV::GraphicOf<ORV::CImageGraphic>(*this, "Background", "bgImg", ORV::UISTATE_NORMAL).GetPicturePath(m_handle);
}

// ---- title bar ----

// The property keeps the title's whole style with the new text in its text field. A text style has
// no escapes, so when the engine applies the stored style to the graphic a ';' in the text would
// split into the style's fields: the graphic therefore gets its own style back, then the text.
void CORVTitleForm::SetTitleText(const StrWrapper& text) {
    ORV::CTextGraphic title = ORV::GraphicOf<ORV::CTextGraphic>(*this, "Text", "TitleText", ORV::UISTATE_NORMAL);
    // Style and text are read before SetProp, because applying the property overwrites the
    // graphic's style.
    const std::string packed = title.GetStyle(m_handle).ToStdString();
    const std::string oldText = title.GetText(m_handle).ToStdString();
    std::string rest;
    // Matching the whole old text copes with a ';' inside it: text "a;b" in style "a;b;12;red"
    // leaves ";12;red", whereas cutting at the first ';' would leave ";b;12;red". That cut serves
    // only when the style does not start with the text; with no ';' at all, rest stays empty.
    if (packed.compare(0, oldText.size() + 1, oldText + ";") == 0)
        rest = packed.substr(oldText.size());
    else if (const size_t end = packed.find(';'); end != std::string::npos)
        rest = packed.substr(end);
    const std::string stored = text.ToStdString() + rest;
    SetProp("TitleText", CORVValue(stored.c_str(), CORVValue::DT_TEXT));
    if (!rest.empty()) title.SetStyle(m_handle, StrWrapper(rest.c_str()));  // the style without its text
    // Comes last, since the style set above has an empty text field.
    title.SetText(m_handle, text);
}

void CORVTitleForm::SetTitleTextWidth() {
    const int width = GetWidth();
    // A control without a width yet has nothing to lay out against, so its layout stays untouched.
    if (width == 0) return;
    ORV::CArea icon = ORV::AreaOf(*this, "Icon"), text = ORV::AreaOf(*this, "Text");
    ORV::CArea min = ORV::AreaOf(*this, "Min"), max = ORV::AreaOf(*this, "Max"), close = ORV::AreaOf(*this, "Close");
    const int left = icon.IsVisible(m_handle) ? FarEdge(icon.GetLayout(m_handle, true)) : 0;
    const int minEdge = FarEdge(min.GetLayout(m_handle, true));
    const int maxEdge = FarEdge(max.GetLayout(m_handle, true));
    const int closeEdge = close.IsVisible(m_handle) ? FarEdge(close.GetLayout(m_handle, true)) : 0;
    // The buttons stand in the order Min, Max, Close from the left, so the first visible one
    // bounds the text. Their edges count from the right side of the form; with all three hidden
    // the reserve is 0.
    const int reserve = min.IsVisible(m_handle) ? minEdge : max.IsVisible(m_handle) ? maxEdge : closeEdge;
    if (CRelativeLayout* layout = text.GetLayout(m_handle, true)) {
        layout->SetHorValue(left);
        // With width 400, an icon ending at 24 and a reserve of 110, the text gets 400 - 110 - 24
        // = 266. The 64-bit subtraction cannot overflow before Clamped narrows it.
        layout->SetWidthValue(Clamped(int64_t(width) - reserve - left));
    }
    text.ReSize(m_handle);
}

void CORVTitleForm::ShowTitleBarIcon(bool show) {
    ORV::AreaOf(*this, "Icon").SetVisible(m_handle, show);
    SetTitleTextWidth();
}

// Needs no repositioning: Min is the leftmost button, and ShowMaxIcon and ShowCloseIcon keep its
// place up to date even while it is hidden.
void CORVTitleForm::ShowMinIcon(bool show) {
    ORV::AreaOf(*this, "Min").SetVisible(m_handle, show);
    SetTitleTextWidth();
}

void CORVTitleForm::ShowMaxIcon(bool show) {
    ORV::CArea min = ORV::AreaOf(*this, "Min"), max = ORV::AreaOf(*this, "Max");
    const bool closeShown = ORV::AreaOf(*this, "Close").IsVisible(m_handle);
    // Min moves one slot to the right for each hidden button beside it: the Min slot with Max and
    // Close shown, the Max slot with one of them, the Close slot with neither. Max stays put, as
    // its slot depends on Close alone.
    const char* minFrom = show ? (closeShown ? "iMinIconHorValue" : "iMaxIconHorValue")
                               : (closeShown ? "iMaxIconHorValue" : "iCloseIconHorValue");
    if (CRelativeLayout* layout = min.GetLayout(m_handle, true)) layout->SetHorValue(PropInt(minFrom));
    max.SetVisible(m_handle, show);
    SetTitleTextWidth();
}

void CORVTitleForm::ShowCloseIcon(bool show) {
    ORV::CArea min = ORV::AreaOf(*this, "Min"), max = ORV::AreaOf(*this, "Max");
    const bool maxShown = max.IsVisible(m_handle);
    const char* minFrom = show ? (maxShown ? "iMinIconHorValue" : "iMaxIconHorValue")
                               : (maxShown ? "iMaxIconHorValue" : "iCloseIconHorValue");
    // Max has only Close to its right, so it takes the Close slot exactly when Close is hidden.
    const char* maxFrom = show ? "iMaxIconHorValue" : "iCloseIconHorValue";
    if (CRelativeLayout* layout = min.GetLayout(m_handle, true)) layout->SetHorValue(PropInt(minFrom));
    if (CRelativeLayout* layout = max.GetLayout(m_handle, true)) layout->SetHorValue(PropInt(maxFrom));
    ORV::AreaOf(*this, "Close").SetVisible(m_handle, show);
    SetTitleTextWidth();
}

void CORVTitleForm::SetMaxImg(bool maximizePictures) {
    static const char* const kMaximize[] = {"sMaxIconNormalPath", "sMaxIconHotPath", "sMaxIconPressPath"};
    static const char* const kRestore[] = {"sRestoreIconNormalPath", "sRestoreIconHotPath", "sRestoreIconPressPath"};
    const char* const* pictures = maximizePictures ? kMaximize : kRestore;
    // The index state - 1 requires the normal, hot and press states to be numbered 1 to 3, in the
    // order of the picture arrays.
    for (int state = ORV::UISTATE_NORMAL; state <= ORV::UISTATE_PRESS; ++state)
        ORV::GraphicOf<ORV::CImageGraphic>(*this, "Max", "iconImg", state)
            .SetPicturePath(m_handle, PropText(pictures[state - 1]));
    // The pictures offer the next action, so the window gets the opposite one: maximise pictures
    // go with a restored window.
    ORV::CJsCppAPIs::ShowWindow(m_handle, maximizePictures ? kShowRestore : kShowMaximized);
}

// ---- caption buttons ----

void CORVTitleForm::RaiseEvent(int event) {
    // These events carry no data, so all four value slots get the same filler.
    DispatchCustomEvent(event, kUnusedEventValue, kUnusedEventValue, kUnusedEventValue, kUnusedEventValue);
}

void CORVTitleForm::ToggleMaximized(int event) {
    // The stored flag alone picks the direction. From false, the button gets the restore pictures,
    // the window is maximised and the flag becomes true; the next call reverses this.
    const bool maximized = s_max.Get(*this);
    SetMaxImg(maximized);
    // Follows the show command in SetMaxImg, because the form's width may have changed with the
    // window.
    SetTitleTextWidth();
    // Set before the event, so a handler that reads "Max" finds the new state.
    s_max.Set(*this, !maximized);
    RaiseEvent(event);
}

// Raises only its own event, so a host that follows maximising has to handle this one as well as
// kMaximizeEvent.
void CORVTitleForm::DBClick() { ToggleMaximized(kDoubleClickEvent); }
void CORVTitleForm::Maximize() { ToggleMaximized(kMaximizeEvent); }

// A minimised window's button cannot be pressed, so every press minimises; "Min" still toggles.
void CORVTitleForm::Minimize() {
    ORV::CJsCppAPIs::ShowWindow(m_handle, kShowMinimized);
    s_min.Set(*this, !s_min.Get(*this));
    RaiseEvent(kMinimizeEvent);
}

// Asked for from an input event, the window goes when the dispatch returns, so 122 reaches the
// host; asked for outside one, the control is gone at once and nothing is left to raise it.
void CORVTitleForm::Close() {
    // A local copy of the handle, because the form itself may be gone once DestroyWindow returns.
    const ORV::ORVJSObject self = m_handle;
    ORV::CJsCppAPIs::DestroyWindow(self);
    // A non-empty type name shows that the control still exists; otherwise RaiseEvent, which uses
    // this object, is not reached.
    if (ORV::CCtrlBase(self).GetType().GetLength() != 0) RaiseEvent(kCloseEvent);
}

#undef ORV_KC_CLASS
