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

int CORVForm::s_leftWidth = -1;
int CORVForm::s_rightWidth = -1;
int CORVForm::s_topHeight = -1;
int CORVForm::s_bottomHeight = -1;
int CORVForm::s_dragMinWidth = -1;
int CORVForm::s_dragMinHeight = -1;
int CORVForm::s_dragMaxWidth = -1;
int CORVForm::s_dragMaxHeight = -1;
int CORVForm::s_dragable = -1;
int CORVForm::s_prePixel = -1;
int CORVForm::s_resizeable = -1;
int CORVForm::s_vScrollBar = -1;
int CORVForm::s_hScrollBar = -1;
int CORVForm::s_verLayData = -1;
int CORVForm::s_horLayData = -1;
int CORVForm::s_verOffset = -1;
int CORVForm::s_horOffset = -1;

ORV::MemberVarList& CORVForm::MemberVars() {
    const CORVValue none(static_cast<void*>(nullptr));
    static ORV::MemberVarList vars{
        {"LeftWidth", &s_leftWidth, CORVValue(4)},
        {"RightWidth", &s_rightWidth, CORVValue(4)},
        {"TopHeight", &s_topHeight, CORVValue(4)},
        {"BottomHeight", &s_bottomHeight, CORVValue(4)},
        {"DragMinWidth", &s_dragMinWidth, CORVValue(-1)},
        {"DragMinHeight", &s_dragMinHeight, CORVValue(-1)},
        {"DragMaxWidth", &s_dragMaxWidth, CORVValue(-1)},
        {"DragMaxHeight", &s_dragMaxHeight, CORVValue(-1)},
        {"Dragable", &s_dragable, CORVValue(false)},
        {"PrePixel", &s_prePixel, CORVValue(false)},
        {"Resizeable", &s_resizeable, CORVValue(false)},
        {"vScrollBar", &s_vScrollBar, none, ORV::DeleteObjectVarValue, ORV::CopyObjectVarValue},
        {"hScrollBar", &s_hScrollBar, none, ORV::DeleteObjectVarValue, ORV::CopyObjectVarValue},
        {"vecVerCtrlLayData", &s_verLayData, none, ORV::DeleteVarValue<LayData>, ORV::CopyVarValue<LayData>},
        {"vecHorCtrlLayData", &s_horLayData, none, ORV::DeleteVarValue<LayData>, ORV::CopyVarValue<LayData>},
        // The offsets the children were last scrolled to; a resize reads them, not the children.
        {"VerScrollOffset", &s_verOffset, CORVValue(0)},
        {"HorScrollOffset", &s_horOffset, CORVValue(0)},
    };
    return vars;
}

#define ORV_KC_CLASS CORVForm

namespace {

const ORV::MemberVarList& s_formVars = CORVForm::MemberVars();

const ORV::ScriptTable<CORVForm> s_formScripts{ORV_KC_FORM_METHODS(ORV_KC_SCRIPT)};

constexpr const char* kArea = "Background";

// The form's child controls, in order.
std::vector<ORV::ORVJSObject> ChildrenOf(IORVCtrlPlugIn& form) {
    const ORV::ORVArray& childs = form.GetChilds();
    std::vector<ORV::ORVJSObject> children;
    children.reserve(static_cast<size_t>(std::max(childs.GetCount(), 0)));
    for (int i = 0; i < childs.GetCount(); ++i) children.push_back(childs[i].AsObject());
    return children;
}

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
        *bar.MemberVar_OwnerCtrl() = ORV::CCtrlBase(form);
        const ORV::CCtrlBase self(form);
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

int CORVForm::Var(int index) { return ORV::ReadMemberVar(m_handle, index).AsInt(); }
void CORVForm::SetVar(int index, int value) { ORV::WriteMemberVar(m_handle, index, CORVValue(value)); }
bool CORVForm::BoolVar(int index) { return ORV::ReadMemberVar(m_handle, index).AsBool(); }
void CORVForm::SetBoolVar(int index, bool value) { ORV::WriteMemberVar(m_handle, index, CORVValue(value)); }

ORV::CCtrlBase* CORVForm::MemberVar_vScrollBar() { return ORV::AccessPointerVar<ORV::CCtrlBase>(m_handle, s_vScrollBar); }
ORV::CCtrlBase* CORVForm::MemberVar_hScrollBar() { return ORV::AccessPointerVar<ORV::CCtrlBase>(m_handle, s_hScrollBar); }
LayData* CORVForm::MemberVar_vecVerCtrlLayData() { return ORV::AccessPointerVar<LayData>(m_handle, s_verLayData); }
LayData* CORVForm::MemberVar_vecHorCtrlLayData() { return ORV::AccessPointerVar<LayData>(m_handle, s_horLayData); }

bool CORVForm::IsDragable() { return BoolVar(s_dragable); }
void CORVForm::SetDragable(bool value) { SetBoolVar(s_dragable, value); }
bool CORVForm::IsPrePixel() { return BoolVar(s_prePixel); }
void CORVForm::SetPrePixel(bool value) { SetBoolVar(s_prePixel, value); }
bool CORVForm::IsResizeable() { return BoolVar(s_resizeable); }
void CORVForm::SetResizeable(bool value) { SetBoolVar(s_resizeable, value); }
int CORVForm::GetLeftWidth() { return Var(s_leftWidth); }
void CORVForm::SetLeftWidth(int value) { SetVar(s_leftWidth, value); }
int CORVForm::GetRightWidth() { return Var(s_rightWidth); }
void CORVForm::SetRightWidth(int value) { SetVar(s_rightWidth, value); }
int CORVForm::GetTopHeight() { return Var(s_topHeight); }
void CORVForm::SetTopHeight(int value) { SetVar(s_topHeight, value); }
int CORVForm::GetBottomHeight() { return Var(s_bottomHeight); }
void CORVForm::SetBottomHeight(int value) { SetVar(s_bottomHeight, value); }
int CORVForm::GetDragMinWidth() { return Var(s_dragMinWidth); }
void CORVForm::SetDragMinWidth(int value) { SetVar(s_dragMinWidth, value); }
int CORVForm::GetDragMinHeight() { return Var(s_dragMinHeight); }
void CORVForm::SetDragMinHeight(int value) { SetVar(s_dragMinHeight, value); }
int CORVForm::GetDragMaxWidth() { return Var(s_dragMaxWidth); }
void CORVForm::SetDragMaxWidth(int value) { SetVar(s_dragMaxWidth, value); }
int CORVForm::GetDragMaxHeight() { return Var(s_dragMaxHeight); }
void CORVForm::SetDragMaxHeight(int value) { SetVar(s_dragMaxHeight, value); }

// ---- background ----

void CORVForm::SetDrawColor(bool drawColor) { ORV::AreaOf(*this, kArea).SetDrawColor(m_handle, drawColor); }
bool CORVForm::IsDrawColor() { return ORV::AreaOf(*this, kArea).IsDrawColor(m_handle); }

void CORVForm::SetGraphicColor(int uiState, const ORV::Color& color) {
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
    DispatchORVEvent(kResizeEvent, static_cast<uint64_t>(static_cast<int64_t>(r.GetWidth())),
                     static_cast<uint64_t>(static_cast<int64_t>(r.GetHeight())));
}

void CORVForm::ReSize(bool force) {
    GetCtrlBase()->ReSize(force);
    SizeBar(true);
    SizeBar(false);
}

// The children are measured where they stand unscrolled (a scrolled child's rectangle plus the
// offset), so that the range stays whole whatever the bar showed before; the offset is then
// kept within the new range, the children moved there and the thumb put at it.
void CORVForm::SizeBar(bool vertical) {
    const ORV::CCtrlBase& bar = vertical ? *MemberVar_vScrollBar() : *MemberVar_hScrollBar();
    if (bar.GetJSObject().IsNull()) return;
    const ORV::Rect own = GetRect();
    const size_t recorded = (vertical ? MemberVar_vecVerCtrlLayData() : MemberVar_vecHorCtrlLayData())->size();
    const int offset = CurrentOffset(vertical);
    const int64_t limit = vertical ? own.bottom : own.right;
    int64_t overflow = -1;
    const std::vector<ORV::ORVJSObject> children = ChildrenOf(*this);
    for (size_t i = 0; i < children.size(); ++i) {
        ORV::Rect r;
        ORV::CallControl(children[i], [&](IORVCtrlPlugIn& child) { r = child.GetRect(); });
        const int64_t edge = int64_t(vertical ? r.bottom : r.right) + (i < recorded ? offset : 0);
        if (limit < edge && edge - limit > overflow) overflow = edge - limit;
    }
    const int visible = vertical ? own.GetHeight() : own.GetWidth();
    const int kept = overflow < 0 ? 0 : Clamped(std::clamp<int64_t>(offset, 0, overflow));
    if (kept != offset) ScrollChildren(vertical, kept);
    const int content = Clamped(overflow + visible);
    if (vertical)
        ORV::CallSiblingOfType<CORVScrollBar>(bar.GetJSObject(), "ORVScrollBar", [&](CORVScrollBar& b) {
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
    ORV::CCtrlBase* ver = MemberVar_vScrollBar();
    *ver = verBar;
    BindBar<CORVScrollBar>(m_handle, *ver, "ORVScrollBar", CORVScrollBar::kScrolledEvent, "VScrollHandle");
    ORV::CCtrlBase* hor = MemberVar_hScrollBar();
    *hor = horBar;
    BindBar<CORVHScrollBar>(m_handle, *hor, "ORVHScrollBar", CORVHScrollBar::kScrolledEvent, "HScrollHandle");

    LayData& verData = *MemberVar_vecVerCtrlLayData();
    LayData& horData = *MemberVar_vecHorCtrlLayData();
    for (const ORV::ORVJSObject& child : ChildrenOf(*this))
        ORV::CallControl(child, [&](IORVCtrlPlugIn& control) {
            CRelativeLayout* layout = control.GetLayout();
            verData.push_back(layout ? ORV::Truncated(layout->GetVerValue()) : 0);
            horData.push_back(layout ? ORV::Truncated(layout->GetHorValue()) : 0);
        });
}

// Kept from the last scroll rather than read off a child, so a host that moves a child itself
// changes neither the offset nor, on the next resize, that child's place.
int CORVForm::CurrentOffset(bool vertical) { return Var(vertical ? s_verOffset : s_horOffset); }

void CORVForm::ScrollChildren(bool vertical, int offset) {
    SetVar(vertical ? s_verOffset : s_horOffset, offset);
    const LayData& recorded = vertical ? *MemberVar_vecVerCtrlLayData() : *MemberVar_vecHorCtrlLayData();
    const std::vector<ORV::ORVJSObject> children = ChildrenOf(*this);
    const size_t n = std::min(children.size(), recorded.size());
    for (size_t i = 0; i < n; ++i)
        ORV::CallControl(children[i], [&](IORVCtrlPlugIn& child) {
            if (CRelativeLayout* layout = child.GetLayout()) {
                const double value = Clamped(int64_t(recorded[i]) - offset);
                if (vertical)
                    layout->SetVerValue(value);
                else
                    layout->SetHorValue(value);
            }
            child.ReSize(false);
        });
}

void CORVForm::VScrollHandle(const ORV::CCtrlBase&, const ORV::ORVArray& values) {
    if (values.GetCount() >= 2) ScrollChildren(true, values[1].AsInt());
}

void CORVForm::HScrollHandle(const ORV::CCtrlBase&, const ORV::ORVArray& values) {
    if (values.GetCount() >= 2) ScrollChildren(false, values[1].AsInt());
}

// ---- flat functions ----

using namespace ORV::flat;

ORV_FLAT_NEW_DELETE_PLAIN(Form, CORVForm)

#define ORV_KC_PREFIX Form
ORV_KC_FORM_METHODS(ORV_KC_FLAT)
#undef ORV_KC_PREFIX
#undef ORV_KC_CLASS
