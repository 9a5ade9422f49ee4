/*
 * Gives a form its stored settings, its background per UI state, and scrolling of its child
 * controls. SetScrollBar attaches the two bars and records where each child stands unscrolled;
 * from then on a bar's event reaches a scroll handler, which moves the recorded children by the
 * new offset. A resize measures the children again, pulls the offset back into range and updates
 * the bars. Both paths share the stored offsets and the recorded positions, which are matched to
 * the children by index, so the order of the children matters.
 */
#include "containers/Form.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "frame/CtrlAccess.h"
#include "frame/Flat.h"
#include "frame/Helpers.h"
#include "input/HScrollBar.h"
#include "input/ScrollBar.h"
#include "orv/ScriptFunction.h"

using ORV::StrWrapper;
using LayData = std::vector<int>;

namespace {

// These handles are shared by all forms; the value belongs to one form and is reached by passing
// that form to Get or Set.
ORV::MemberVar<int> s_leftWidth, s_rightWidth, s_topHeight, s_bottomHeight, s_dragMinWidth, s_dragMinHeight,
    s_dragMaxWidth, s_dragMaxHeight;
ORV::MemberVar<bool> s_dragable, s_prePixel, s_resizeable;
ORV::MemberVar<ORV::CCtrlBase> s_vScrollBar, s_hScrollBar;
ORV::MemberVar<LayData> s_verLayData, s_horLayData;
ORV::MemberVar<int> s_verOffset, s_horOffset;

}  // namespace

ORV::MemberVarList& CORVForm::MemberVars() {
    // Built once, on the first call, and the same list is returned afterwards.
    static ORV::MemberVarList vars{
        {"LeftWidth", s_leftWidth, 4},
        {"RightWidth", s_rightWidth, 4},
        {"TopHeight", s_topHeight, 4},
        {"BottomHeight", s_bottomHeight, 4},
        {"DragMinWidth", s_dragMinWidth, -1},
        {"DragMinHeight", s_dragMinHeight, -1},
        {"DragMaxWidth", s_dragMaxWidth, -1},
        {"DragMaxHeight", s_dragMaxHeight, -1},
        {"Dragable", s_dragable, false},
        {"PrePixel", s_prePixel, false},
        {"Resizeable", s_resizeable, false},
        {"vScrollBar", s_vScrollBar},
        {"hScrollBar", s_hScrollBar},
        {"vecVerCtrlLayData", s_verLayData},
        {"vecHorCtrlLayData", s_horLayData},
        // The offsets the children were last scrolled to; a resize reads them, not the children.
        {"VerScrollOffset", s_verOffset, 0},
        {"HorScrollOffset", s_horOffset, 0},
    };
    return vars;
}

#define ORV_KC_CLASS CORVForm

namespace {

// Forces the list to be built during static initialisation. The handles it refers to are defined
// earlier in this file, so they are constructed by then.
const ORV::MemberVarList& s_formVars = CORVForm::MemberVars();

const ORV::ScriptTable<CORVForm> s_formScripts{ORV_KC_FORM_METHODS(ORV_KC_SCRIPT)};

constexpr const char* kArea = "Background";

// The form's child controls, in order.
std::vector<ORV::ORVJSObject> ChildrenOf(IORVCtrlPlugIn& form) {
    // Returns a copy of the child list, so callers loop over a fixed set even if resizing a child
    // alters the form's own array. The max keeps a negative count from turning into a huge size in
    // reserve.
    const ORV::ORVArray& childs = form.GetChilds();
    std::vector<ORV::ORVJSObject> children;
    children.reserve(static_cast<size_t>(std::max(childs.GetCount(), 0)));
    for (int i = 0; i < childs.GetCount(); ++i) children.push_back(childs[i].AsObject());
    return children;
}

// Stops at the int limits instead of wrapping, for sums and differences worked out in 64 bits.
int Clamped(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Binds a scroll bar of class Bar to the form: hidden, owned by the form, its offset event routed
// to the form's handler.
template <class Bar>
void BindBar(const ORV::ORVJSObject& form, const ORV::CCtrlBase& wrapper, const char* type, int event,
             const char* handler) {
    ORV::CallSiblingOfType<Bar>(wrapper.GetJSObject(), type, [&](Bar& bar) {
        bar.SetVisible(false);
        bar.SetOwnerCtrl(ORV::CCtrlBase(form));
        const ORV::CCtrlBase self(form);
        // The handler is looked up on the form by its name, so the strings given by SetScrollBar
        // must match the names under which the form's methods are registered.
        bar.GetCtrlBase()->SetEventHandle(event, self.GetFunctionHandle(StrWrapper(handler)), true, CORVValue(form));
    });
}

}  // namespace

CORVForm& CORVForm::operator=(const ORV::CCtrlBase& control) {
    CORVCtrl::operator=(control);
    return *this;
}

CORVForm::~CORVForm() = default;

StrWrapper CORVForm::GetTypeName() { return StrWrapper("ORVForm"); }
int CORVForm::GetPreStyleType() { return 6; }

// ---- member variables ----

ORV::CCtrlBase* CORVForm::MemberVar_vScrollBar() { return s_vScrollBar.Get(*this); }
ORV::CCtrlBase* CORVForm::MemberVar_hScrollBar() { return s_hScrollBar.Get(*this); }
// Both lists hold one entry per child recorded by SetScrollBar, in child order. The caller gets
// the stored list itself, so edits to it change where the next scroll puts the children.
LayData* CORVForm::MemberVar_vecVerCtrlLayData() { return s_verLayData.Get(*this); }
LayData* CORVForm::MemberVar_vecHorCtrlLayData() { return s_horLayData.Get(*this); }

bool CORVForm::IsDragable() { return s_dragable.Get(*this); }
void CORVForm::SetDragable(bool value) { s_dragable.Set(*this, value); }
bool CORVForm::IsPrePixel() { return s_prePixel.Get(*this); }
void CORVForm::SetPrePixel(bool value) { s_prePixel.Set(*this, value); }
bool CORVForm::IsResizeable() { return s_resizeable.Get(*this); }
void CORVForm::SetResizeable(bool value) { s_resizeable.Set(*this, value); }
int CORVForm::GetLeftWidth() { return s_leftWidth.Get(*this); }
void CORVForm::SetLeftWidth(int value) { s_leftWidth.Set(*this, value); }
int CORVForm::GetRightWidth() { return s_rightWidth.Get(*this); }
void CORVForm::SetRightWidth(int value) { s_rightWidth.Set(*this, value); }
int CORVForm::GetTopHeight() { return s_topHeight.Get(*this); }
void CORVForm::SetTopHeight(int value) { s_topHeight.Set(*this, value); }
int CORVForm::GetBottomHeight() { return s_bottomHeight.Get(*this); }
void CORVForm::SetBottomHeight(int value) { s_bottomHeight.Set(*this, value); }
int CORVForm::GetDragMinWidth() { return s_dragMinWidth.Get(*this); }
void CORVForm::SetDragMinWidth(int value) { s_dragMinWidth.Set(*this, value); }
int CORVForm::GetDragMinHeight() { return s_dragMinHeight.Get(*this); }
void CORVForm::SetDragMinHeight(int value) { s_dragMinHeight.Set(*this, value); }
int CORVForm::GetDragMaxWidth() { return s_dragMaxWidth.Get(*this); }
void CORVForm::SetDragMaxWidth(int value) { s_dragMaxWidth.Set(*this, value); }
int CORVForm::GetDragMaxHeight() { return s_dragMaxHeight.Get(*this); }
void CORVForm::SetDragMaxHeight(int value) { s_dragMaxHeight.Set(*this, value); }

// ---- background ----

void CORVForm::SetDrawColor(bool drawColor) { ORV::AreaOf(*this, kArea).SetDrawColor(m_handle, drawColor); }
bool CORVForm::IsDrawColor() { return ORV::AreaOf(*this, kArea).IsDrawColor(m_handle); }

void CORVForm::SetGraphicColor(int uiState, const ORV::Color& color) {
    // The colour or picture choice is one flag for the whole background, not one per state.
    // Setting a disabled colour therefore also turns the normal state to colour, and the last
    // setter called decides for both.
    SetDrawColor(true);
    ORV::GraphicOf<ORV::CRectangleGraphic>(*this, kArea, "bgColor", uiState).SetColor(m_handle, color);
}
ORV::Color CORVForm::GraphicColor(int uiState) {
    return ORV::GraphicOf<ORV::CRectangleGraphic>(*this, kArea, "bgColor", uiState).GetColor(m_handle);
}
void CORVForm::SetGraphicPicture(int uiState, const StrWrapper& path) {
    SetDrawColor(false);
    ORV::GraphicOf<ORV::CImageGraphic>(*this, kArea, "bgImage", uiState).SetPicturePath(m_handle, path);
}
StrWrapper CORVForm::GraphicPicture(int uiState) {
    return ORV::GraphicOf<ORV::CImageGraphic>(*this, kArea, "bgImage", uiState).GetPicturePath(m_handle);
}

void CORVForm::SetBackColor(const ORV::Color& color) { SetGraphicColor(ORV::UISTATE_NORMAL, color); }
ORV::Color CORVForm::GetBackColor() { return GraphicColor(ORV::UISTATE_NORMAL); }
void CORVForm::SetBackImage(const StrWrapper& path) { SetGraphicPicture(ORV::UISTATE_NORMAL, path); }
StrWrapper CORVForm::GetBackImage() { return GraphicPicture(ORV::UISTATE_NORMAL); }
void CORVForm::SetDisabledBackColor(const ORV::Color& color) { SetGraphicColor(ORV::UISTATE_DISABLE, color); }
ORV::Color CORVForm::GetDisabledBackColor() { return GraphicColor(ORV::UISTATE_DISABLE); }
void CORVForm::SetDisabledBackImage(const StrWrapper& path) { SetGraphicPicture(ORV::UISTATE_DISABLE, path); }
StrWrapper CORVForm::GetDisabledBackImage() { return GraphicPicture(ORV::UISTATE_DISABLE); }

// ---- resizing ----

void CORVForm::bgResize(ORV::CArea area) {
    const ORV::Rect r = area.GetRect(area.GetJSObject());
    // The size goes through a signed 64-bit value, so a negative width keeps its sign bits and can
    // be recovered by casting back.
    DispatchORVEvent(kResizeEvent, static_cast<uint64_t>(static_cast<int64_t>(r.GetWidth())),
                     static_cast<uint64_t>(static_cast<int64_t>(r.GetHeight())));
}

void CORVForm::ReSize(bool force) {
    // The form and its layout must be resized first, because SizeBar works from the rectangles
    // that result.
    GetCtrlBase()->ReSize(force);
    SizeBar(true);
    SizeBar(false);
}

// The children are measured where they stand unscrolled (a scrolled child's rectangle plus the
// offset), so that the range stays whole whatever the bar showed before; the offset is then
// kept within the new range, the children moved there and the thumb put at it.
void CORVForm::SizeBar(bool vertical) {
    const ORV::CCtrlBase& bar = vertical ? *s_vScrollBar.Get(*this) : *s_hScrollBar.Get(*this);
    // Without a bar in this direction nothing is measured and the offset stays as it is.
    if (bar.GetJSObject().IsNull()) return;
    const ORV::Rect own = GetRect();
    const size_t recorded = (vertical ? s_verLayData.Get(*this) : s_horLayData.Get(*this))->size();
    const int offset = CurrentOffset(vertical);
    const int64_t limit = vertical ? own.bottom : own.right;
    // -1 stands for no overflow. Only an edge strictly beyond the limit replaces it, so any other
    // value is at least 1, and the tests below need only look at the sign.
    int64_t overflow = -1;
    const std::vector<ORV::ORVJSObject> children = ChildrenOf(*this);
    for (size_t i = 0; i < children.size(); ++i) {
        ORV::Rect r;
        ORV::CallControl(children[i], [&](IORVCtrlPlugIn& child) { r = child.GetRect(); });
        // Only children recorded by SetScrollBar move when scrolling, so only they get the offset
        // added back. A child added later is measured where it stands.
        const int64_t edge = int64_t(vertical ? r.bottom : r.right) + (i < recorded ? offset : 0);
        if (limit < edge && edge - limit > overflow) overflow = edge - limit;
    }
    const int visible = vertical ? own.GetHeight() : own.GetWidth();
    // Take a form from 0 to 400, scrolled by 50, with a child whose bottom now shows at 550. Its
    // unscrolled edge is 600, the overflow 200, and the offset of 50 stays. If the form grows to
    // 580 and the child keeps its place, the overflow is 20, so the offset drops to 20 and the
    // content height is 20 + 580 = 600.
    const int kept = overflow < 0 ? 0 : Clamped(std::clamp<int64_t>(offset, 0, overflow));
    // If the offset is unchanged the children already stand in the right place, and a needless
    // round of child resizes is saved.
    if (kept != offset) ScrollChildren(vertical, kept);
    // With no overflow this comes to one less than the visible size, but it is not used then: both
    // branches below test the overflow first.
    const int content = Clamped(overflow + visible);
    if (vertical)
        ORV::CallSiblingOfType<CORVScrollBar>(bar.GetJSObject(), "ORVScrollBar", [&](CORVScrollBar& b) {
            // The bar is given the position negated, so an offset of 20 is passed as -20. The
            // horizontal branch follows the same convention.
            if (overflow < 0)
                b.SetVisible(false);
            else
                b.SetScrollInfo(content, visible, -kept);
        });
    else
        ORV::CallSiblingOfType<CORVHScrollBar>(bar.GetJSObject(), "ORVHScrollBar", [&](CORVHScrollBar& b) {
            if (overflow < 0)
                b.SetVisible(false);
            else
                b.SetScrollInfo(content, visible, -kept);
        });
}

// ---- scrolling ----

void CORVForm::SetScrollBar(const ORV::CCtrlBase& verBar, const ORV::CCtrlBase& horBar) {
    // This points at the form's stored control, so the assignment below is what later lets SizeBar
    // find the bar.
    ORV::CCtrlBase* ver = s_vScrollBar.Get(*this);
    *ver = verBar;
    BindBar<CORVScrollBar>(m_handle, *ver, "ORVScrollBar", CORVScrollBar::kScrolledEvent, "VScrollHandle");
    ORV::CCtrlBase* hor = s_hScrollBar.Get(*this);
    *hor = horBar;
    BindBar<CORVHScrollBar>(m_handle, *hor, "ORVHScrollBar", CORVHScrollBar::kScrolledEvent, "HScrollHandle");

    // Records the layout values the children have at this moment as their unscrolled positions, so
    // the children and their layouts must be in place before the bars are set.
    LayData& verData = *s_verLayData.Get(*this);
    LayData& horData = *s_horLayData.Get(*this);
    for (const ORV::ORVJSObject& child : ChildrenOf(*this))
        ORV::CallControl(child, [&](IORVCtrlPlugIn& control) {
            CRelativeLayout* layout = control.GetLayout();
            // A child without a layout still adds a 0, which keeps the entries after it lined up
            // with their children.
            verData.push_back(layout ? ORV::Truncated(layout->GetVerValue()) : 0);
            horData.push_back(layout ? ORV::Truncated(layout->GetHorValue()) : 0);
        });
}

// Kept from the last scroll rather than read off a child, so a host that moves a child itself
// changes neither the offset nor, on the next resize, that child's place.
int CORVForm::CurrentOffset(bool vertical) { return (vertical ? s_verOffset : s_horOffset).Get(*this); }

void CORVForm::ScrollChildren(bool vertical, int offset) {
    (vertical ? s_verOffset : s_horOffset).Set(*this, offset);
    // Each position is worked out from the recorded value, not from the current one, so repeated
    // scrolls do not add up. A child recorded at 120 goes to 70 for offset 50, and then to 100 for
    // offset 20. The offset is stored as given; bringing it into range is left to SizeBar.
    const LayData& recorded = vertical ? *s_verLayData.Get(*this) : *s_horLayData.Get(*this);
    const std::vector<ORV::ORVJSObject> children = ChildrenOf(*this);
    // The two counts can differ when children were added or removed after recording; the shorter
    // one keeps both indexes valid.
    const size_t n = std::min(children.size(), recorded.size());
    for (size_t i = 0; i < n; ++i)
        ORV::CallControl(children[i], [&](IORVCtrlPlugIn& child) {
            if (CRelativeLayout* layout = child.GetLayout()) {
                // Subtracting in 64 bits avoids int overflow when a recorded value lies near the
                // limits.
                const double value = Clamped(int64_t(recorded[i]) - offset);
                if (vertical)
                    layout->SetVerValue(value);
                else
                    layout->SetHorValue(value);
            }
            // Must follow the new layout value, since it is this resize that applies it to the
            // child.
            child.ReSize(false);
        });
}

void CORVForm::VScrollHandle(const ORV::CCtrlBase&, const ORV::ORVArray& values) {
    // The new offset is the second event value, so an event with fewer than two is ignored.
    if (values.GetCount() >= 2) ScrollChildren(true, values[1].AsInt());
}

void CORVForm::HScrollHandle(const ORV::CCtrlBase&, const ORV::ORVArray& values) {
    // Same rule as the vertical handler, applied to the horizontal offset and layout values.
    if (values.GetCount() >= 2) ScrollChildren(false, values[1].AsInt());
}

#undef ORV_KC_CLASS
