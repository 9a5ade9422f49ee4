#include "input/SplitterBar.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "frame/CtrlAccess.h"
#include "frame/Flat.h"
#include "frame/Helpers.h"
#include "input/ScrollParts.h"
#include "orv/JsCppAPIs.h"
#include "orv/ScriptFunction.h"

using ORV::StrWrapper;

namespace {

ORV::MemberVar<int> s_mousePos, s_splitterPosVal, s_upHeightValue, s_upVerValue, s_downHeightValue, s_downVerValue,
    s_leftWidthValue, s_leftHorValue, s_rightWidthValue, s_rightHorValue, s_minUpValue, s_minDownValue;
ORV::MemberVar<bool> s_buttonDown, s_dragVertical;
ORV::MemberVar<ORV::CCtrlBase> s_parentCtrl, s_ctrlUp, s_ctrlDown;

}  // namespace

ORV::MemberVarList& CORVSplitterBar::MemberVars() {
    static ORV::MemberVarList vars{
        {"MousePos", s_mousePos, 0},
        {"SplitterPosVal", s_splitterPosVal, 0},
        {"UpHeightValue", s_upHeightValue, 0},
        {"UpVerValue", s_upVerValue, 0},
        {"DownHeightValue", s_downHeightValue, 0},
        {"DownVerValue", s_downVerValue, 0},
        {"LeftWidthValue", s_leftWidthValue, 0},
        {"LeftHorValue", s_leftHorValue, 0},
        {"RightWidthValue", s_rightWidthValue, 0},
        {"RightHorValue", s_rightHorValue, 0},
        {"MinUpValue", s_minUpValue, 50},
        {"MinDownValue", s_minDownValue, 50},
        {"ButtonDown", s_buttonDown, false},
        {"DragVertical", s_dragVertical, false},
        {"parentCtrl", s_parentCtrl},
        {"ctrlUp", s_ctrlUp},
        {"ctrlDown", s_ctrlDown},
    };
    return vars;
}

#define ORV_KC_CLASS CORVSplitterBar

namespace {

const ORV::MemberVarList& s_splitterBarVars = CORVSplitterBar::MemberVars();

const ORV::ScriptTable<CORVSplitterBar> s_splitterBarScripts{ORV_KC_SPLITTERBAR_METHODS(ORV_KC_SCRIPT)};

// The UI state the background shows while the bar is dragged, and the one that hands it back to
// the mouse afterwards (the engine keeps a set state until it is cleared).
constexpr int kDraggedState = 3;
constexpr int kMouseState = 1;

// One direction of a relative layout: the vertical one for a vertical drag, else the horizontal.
struct Axis {
    CRelativeLayout* layout;
    bool vertical;

    int Align() const { return vertical ? layout->GetVerAlign() : layout->GetHorAlign(); }
    int SpaceType() const { return vertical ? layout->GetVerSpaceType() : layout->GetHorSpaceType(); }
    void SetPos(int64_t value) const {
        vertical ? layout->SetVerValue(double(value)) : layout->SetHorValue(double(value));
    }
    void SetSize(int64_t value) const {
        vertical ? layout->SetHeightValue(double(value)) : layout->SetWidthValue(double(value));
    }
};

int ClampToInt(int64_t value) {
    return int(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// How a neighbour's layout gives its size along the drag: a size in pixels, a percentage of the
// parent, or a margin (the size value is the far edge's distance from the parent's opposite edge).
// Any other combination is neither limited nor changed; so is a percentage of a parent of size 0.
enum class SizeForm { None, Pixels, Percent, Margin };

SizeForm FormOf(int align, int spaceType, int parent) {
    if (align != CRelativeLayout::ALIGN_NEAR && align != CRelativeLayout::ALIGN_FAR) return SizeForm::None;
    if (spaceType == CRelativeLayout::SPACE_FASTNESS) return SizeForm::Pixels;
    if (spaceType == CRelativeLayout::SPACE_PERCENT) return parent != 0 ? SizeForm::Percent : SizeForm::None;
    if (align == CRelativeLayout::ALIGN_NEAR && spaceType == CRelativeLayout::SPACE_FAR) return SizeForm::Margin;
    if (align == CRelativeLayout::ALIGN_FAR && spaceType == CRelativeLayout::SPACE_LEFTWIDTH) return SizeForm::Margin;
    return SizeForm::None;
}

// A neighbour as the press found it. The up neighbour grows with the travel (grow +1), the down
// one shrinks (grow -1). Sizes are whole pixels; divisions truncate toward zero.
struct Neighbour {
    Axis axis;
    SizeForm form;
    int pos, size;  // layout position and size value at the press
    int grow;
    int64_t parent;

    int64_t SizeAtPress() const {
        switch (form) {
            case SizeForm::Pixels: return size;
            case SizeForm::Percent: return parent * size / 100;
            case SizeForm::Margin: return parent - pos - size;
            case SizeForm::None: break;
        }
        return 0;
    }

    // The travel limited so that the size stays at least min and, unless max is 0, at most max
    // (the maximum wins when the two conflict).
    int64_t Limit(int64_t travel, int min, int max) const {
        if (form == SizeForm::None) return travel;
        const int64_t base = SizeAtPress();
        if (base + grow * travel < min) travel = grow * (min - base);
        if (max != 0 && base + grow * travel > max) travel = grow * (max - base);
        return travel;
    }

    // Rewrites the layout for the travel: the edge next to the bar follows it. That edge is the
    // position's edge for a far-aligned up neighbour and a near-aligned down one, else the size's.
    void Move(int64_t travel) const {
        if (form == SizeForm::None) return;
        const bool barAtPosEdge = (grow > 0) == (axis.Align() == CRelativeLayout::ALIGN_FAR);
        if (barAtPosEdge) axis.SetPos(pos - grow * travel);
        switch (form) {
            case SizeForm::Pixels: axis.SetSize(size + grow * travel); break;
            case SizeForm::Percent: axis.SetSize((parent * size / 100 + grow * travel) * 100 / parent); break;
            case SizeForm::Margin:
                if (!barAtPosEdge) axis.SetSize(size - grow * travel);
                break;
            case SizeForm::None: break;
        }
    }
};

}  // namespace

CORVSplitterBar& CORVSplitterBar::operator=(const ORV::CCtrlBase& control) {
    CORVCtrl::operator=(control);
    return *this;
}

CORVSplitterBar::~CORVSplitterBar() = default;

StrWrapper CORVSplitterBar::GetTypeName() { return StrWrapper("ORVSplitterBar"); }

// ---- member variables ----

ORV::CCtrlBase* CORVSplitterBar::MemberVar_ParentCtrl() {
    return s_parentCtrl.Get(*this);
}
ORV::CCtrlBase* CORVSplitterBar::MemberVar_CtrlUp() {
    return s_ctrlUp.Get(*this);
}
ORV::CCtrlBase* CORVSplitterBar::MemberVar_CtrlDown() {
    return s_ctrlDown.Get(*this);
}

// ---- neighbours and limits ----

ORV::CCtrlBase CORVSplitterBar::ParentChild(const StrWrapper& name) {
    ORV::CCtrlBase child;
    ORV::CallControl(s_parentCtrl.Get(*this)->GetJSObject(),
                     [&](IORVCtrlPlugIn& parent) { child = parent.GetChildByName(name); });
    return child;
}

bool CORVSplitterBar::NeighboursPresent() {
    return !s_parentCtrl.Get(*this)->GetJSObject().IsNull() && !s_ctrlUp.Get(*this)->GetJSObject().IsNull() &&
           !s_ctrlDown.Get(*this)->GetJSObject().IsNull();
}

void CORVSplitterBar::SetUpFormName(const StrWrapper& name) {
    *s_parentCtrl.Get(*this) = GetParent();
    *s_ctrlUp.Get(*this) = ParentChild(name);
}

void CORVSplitterBar::SetDownFormName(const StrWrapper& name) {
    *s_parentCtrl.Get(*this) = GetParent();
    *s_ctrlDown.Get(*this) = ParentChild(name);
}

void CORVSplitterBar::SetUpMin(int min) { s_minUpValue.Set(*this, min); }
int CORVSplitterBar::GetUpMin() { return s_minUpValue.Get(*this); }
void CORVSplitterBar::SetDownMin(int min) { s_minDownValue.Set(*this, min); }
int CORVSplitterBar::GetDownMin() { return s_minDownValue.Get(*this); }

void CORVSplitterBar::SetVerticalDrag(bool vertical) {
    s_dragVertical.Set(*this, vertical);
    SetProp("moveDir", vertical ? "Vertical" : "Horizontal");
}
bool CORVSplitterBar::GetVerticalDrag() { return s_dragVertical.Get(*this); }

void CORVSplitterBar::SetCtrlWidth(int width) {
    if (CRelativeLayout* layout = GetLayout()) layout->SetWidthValue(width);
}
void CORVSplitterBar::SetCtrlHeight(int height) {
    if (CRelativeLayout* layout = GetLayout()) layout->SetHeightValue(height);
}

// ---- appearance ----

void CORVSplitterBar::SetBgDrawColor(bool drawColor) {
    SetProp("bDrawColor", drawColor);
}
bool CORVSplitterBar::GetBgDrawColor() { return PropBool("bDrawColor"); }
void CORVSplitterBar::SetBgImage(Enum<ORV::UISTATE> state, const StrWrapper& path) {
    ORV::GraphicOf<ORV::CImageGraphic>(*this, "BgArea", "bgImg", state).SetPicturePath(m_handle, path);
}
void CORVSplitterBar::SetBgColor(Enum<ORV::UISTATE> state, const ORV::Color& color) {
    ORV::GraphicOf<ORV::CRectangleGraphic>(*this, "BgArea", "bgColor", state).SetColor(m_handle, color);
}

// ---- template events ----

void CORVSplitterBar::onBgFinishCreate(ORV::CArea) {
    s_minUpValue.Set(*this, PropInt("iUpMin"));
    s_minDownValue.Set(*this, PropInt("iDownMin"));
    *s_parentCtrl.Get(*this) = GetParent();
    *s_ctrlUp.Get(*this) = ParentChild(PropText("sUpFormName"));
    *s_ctrlDown.Get(*this) = ParentChild(PropText("sDownFormName"));
    const std::string direction = PropText("moveDir").ToStdString();
    if (direction == "Horizontal") s_dragVertical.Set(*this, false);
    if (direction == "Vertical") s_dragVertical.Set(*this, true);
}

void CORVSplitterBar::mouseMoveOutEvent(ORV::CArea, int, int) { SetCurCursor(StrWrapper("Arrow")); }

// ---- the drag ----

void CORVSplitterBar::SetResizeCursor() { SetCurCursor(StrWrapper(GetVerticalDrag() ? "SizeNS" : "SizeWE")); }

// Without the parent or a neighbour there is nothing to lay out: the press is not taken.
void CORVSplitterBar::OnLButtonDown(int x, int y) {
    if (!NeighboursPresent()) return;
    ORV::CJsCppAPIs::SetCapture(m_handle, false);
    s_buttonDown.Set(*this, true);
    const bool vertical = GetVerticalDrag();
    s_mousePos.Set(*this, vertical ? y : x);
    if (CRelativeLayout* own = GetLayout())
        s_splitterPosVal.Set(*this, ORV::Truncated(vertical ? own->GetVerValue() : own->GetHorValue()));
    const auto record = [&](ORV::CCtrlBase* neighbour, const ORV::MemberVar<int>& sizeVar,
                            const ORV::MemberVar<int>& posVar) {
        ORV::CallControl(neighbour->GetJSObject(), [&](IORVCtrlPlugIn& control) {
            CRelativeLayout* layout = control.GetLayout();
            if (!layout) return;
            sizeVar.Set(*this, ORV::Truncated(vertical ? layout->GetHeightValue() : layout->GetWidthValue()));
            posVar.Set(*this, ORV::Truncated(vertical ? layout->GetVerValue() : layout->GetHorValue()));
        });
    };
    if (vertical) {
        record(s_ctrlUp.Get(*this), s_upHeightValue, s_upVerValue);
        record(s_ctrlDown.Get(*this), s_downHeightValue, s_downVerValue);
    } else {
        record(s_ctrlUp.Get(*this), s_leftWidthValue, s_leftHorValue);
        record(s_ctrlDown.Get(*this), s_rightWidthValue, s_rightHorValue);
    }
}

// Every move starts again from the values of the press, so the result depends only on the travel
// since the press: first the travel is limited by each neighbour's sizes, then the bar and both
// neighbours are laid out for it.
void CORVSplitterBar::OnMouseMove(int x, int y) {
    SetResizeCursor();
    if (!s_buttonDown.Get(*this) || !NeighboursPresent()) return;
    ORV::AreaOf(*this, "BgArea").SetCurUIState(m_handle, kDraggedState);

    const bool vertical = GetVerticalDrag();
    int64_t parent = 0;
    ORV::CallControl(s_parentCtrl.Get(*this)->GetJSObject(),
                     [&](IORVCtrlPlugIn& control) { parent = vertical ? control.GetHeight() : control.GetWidth(); });
    const auto neighbourAt = [&](ORV::CCtrlBase* control, const ORV::MemberVar<int>& sizeVar,
                                 const ORV::MemberVar<int>& posVar, int grow, int& max) {
        CRelativeLayout* layout = nullptr;
        ORV::CallControl(control->GetJSObject(), [&](IORVCtrlPlugIn& c) {
            layout = c.GetLayout();
            max = vertical ? c.GetMaxHeight() : c.GetMaxWidth();
        });
        const Axis axis{layout, vertical};
        const SizeForm form = layout ? FormOf(axis.Align(), axis.SpaceType(), int(parent)) : SizeForm::None;
        return Neighbour{axis, form, posVar.Get(*this), sizeVar.Get(*this), grow, parent};
    };
    int maxUp = 0, maxDown = 0;
    const Neighbour up = vertical ? neighbourAt(s_ctrlUp.Get(*this), s_upHeightValue, s_upVerValue, +1, maxUp)
                                  : neighbourAt(s_ctrlUp.Get(*this), s_leftWidthValue, s_leftHorValue, +1, maxUp);
    const Neighbour down = vertical
                               ? neighbourAt(s_ctrlDown.Get(*this), s_downHeightValue, s_downVerValue, -1, maxDown)
                               : neighbourAt(s_ctrlDown.Get(*this), s_rightWidthValue, s_rightHorValue, -1, maxDown);

    int64_t travel = int64_t(vertical ? y : x) - s_mousePos.Get(*this);
    travel = up.Limit(travel, s_minUpValue.Get(*this), maxUp);
    travel = down.Limit(travel, s_minDownValue.Get(*this), maxDown);

    // The bar follows the mouse whatever its alignment: its value counts from the far edge only
    // when it is far-aligned.
    if (CRelativeLayout* own = GetLayout()) {
        const Axis axis{own, vertical};
        const int64_t pos = s_splitterPosVal.Get(*this);
        axis.SetPos(ClampToInt(axis.Align() == CRelativeLayout::ALIGN_FAR ? pos - travel : pos + travel));
    }
    up.Move(travel);
    down.Move(travel);

    for (ORV::CCtrlBase* neighbour : {s_ctrlUp.Get(*this), s_ctrlDown.Get(*this)})
        ORV::CallControl(neighbour->GetJSObject(), [](IORVCtrlPlugIn& control) {
            control.ReSize(false);
            control.ReDraw();
        });
    ReSize(false);
    ReDraw();
    ORV::CallControl(s_parentCtrl.Get(*this)->GetJSObject(), [](IORVCtrlPlugIn& control) { control.ReSize(false); });
    DispatchCustomEvent(kMovedEvent, ORV::scroll::kUnused, ORV::scroll::kUnused, ORV::scroll::kUnused,
                        ORV::scroll::kUnused);
}

void CORVSplitterBar::OnLButtonUp(int, int) {
    SetCurCursor(StrWrapper("Arrow"));
    ORV::CJsCppAPIs::ReleaseCapture(m_handle, false);
    SetCurCursor(StrWrapper("Arrow"));
    if (s_buttonDown.Get(*this)) ORV::AreaOf(*this, "BgArea").SetCurUIState(m_handle, kMouseState);
    s_buttonDown.Set(*this, false);
}

#undef ORV_KC_CLASS
