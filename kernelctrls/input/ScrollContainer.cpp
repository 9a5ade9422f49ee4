#include "input/ScrollContainer.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "frame/CtrlAccess.h"
#include "frame/Flat.h"
#include "frame/Helpers.h"
#include "input/HScrollBar.h"
#include "input/ScrollBar.h"
#include "input/ScrollParts.h"
#include "orv/ScriptFunction.h"

using ORV::StrWrapper;

int CORVScrollContainer::s_docHeight = -1;
int CORVScrollContainer::s_docWidth = -1;
int CORVScrollContainer::s_ctrlHeight = -1;
int CORVScrollContainer::s_ctrlWidth = -1;
int CORVScrollContainer::s_vertOffset = -1;
int CORVScrollContainer::s_containerForm = -1;
int CORVScrollContainer::s_vScrollBar = -1;
int CORVScrollContainer::s_hScrollBar = -1;

ORV::MemberVarList& CORVScrollContainer::MemberVars() {
    const CORVValue none(static_cast<void*>(nullptr));
    static ORV::MemberVarList vars{
        {"DocHeight", &s_docHeight, CORVValue(0)},
        {"DocWidth", &s_docWidth, CORVValue(0)},
        {"CtrlHeight", &s_ctrlHeight, CORVValue(0)},
        {"CtrlWidth", &s_ctrlWidth, CORVValue(0)},
        {"VertOffset", &s_vertOffset, CORVValue(0)},
        {"containerForm", &s_containerForm, none, ORV::DeleteObjectVarValue, ORV::CopyObjectVarValue},
        {"vScrollBar", &s_vScrollBar, none, ORV::DeleteObjectVarValue, ORV::CopyObjectVarValue},
        {"hScrollBar", &s_hScrollBar, none, ORV::DeleteObjectVarValue, ORV::CopyObjectVarValue},
    };
    return vars;
}

#define ORV_KC_CLASS CORVScrollContainer

namespace {

const ORV::MemberVarList& s_scrollContainerVars = CORVScrollContainer::MemberVars();

const ORV::ScriptTable<CORVScrollContainer> s_scrollContainerScripts{
    ORV_KC_SCROLLCONTAINER_METHODS(ORV_KC_SCRIPT)
    {"OnFinishCreate", ORV::CallOnFinishCreate},
};

// Runs call(bar) with the bar's own object, bound to its control for the call. A wrapper that
// names no live control, or a control that is not a bar of class Bar, counts as no bar: false,
// and nothing is called.
template <class Bar, class Call>
bool CallBar(const ORV::CCtrlBase& wrapper, Call&& call) {
    return ORV::WithSibling<Bar>(wrapper.GetJSObject(), std::forward<Call>(call));
}

// -value without overflow (the offsets are ints from outside).
int Negated(int value) { return value == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -value; }

// A bar's layout: pinned to one corner with the given alignments, at offset 0.
void PinLayout(CRelativeLayout* layout, int horAlign, int verAlign) {
    if (!layout) return;
    layout->SetHorAlign(horAlign);
    layout->SetHorValue(0);
    layout->SetVerAlign(verAlign);
    layout->SetVerValue(0);
}

}  // namespace

CORVScrollContainer& CORVScrollContainer::operator=(const ORV::CCtrlBase& control) {
    CORVCtrl::operator=(control);
    return *this;
}

CORVScrollContainer::~CORVScrollContainer() = default;

StrWrapper CORVScrollContainer::GetTypeName() { return StrWrapper("ORVScrollContainer"); }
int CORVScrollContainer::GetPreStyleType() { return 6; }

// ---- member variables ----

int CORVScrollContainer::Var(int index) { return ORV::ReadMemberVar(m_handle, index).AsInt(); }
void CORVScrollContainer::SetVar(int index, int value) { ORV::WriteMemberVar(m_handle, index, CORVValue(value)); }

ORV::CCtrlBase* CORVScrollContainer::MemberVar_ContainerForm() {
    return ORV::AccessPointerVar<ORV::CCtrlBase>(m_handle, s_containerForm);
}
ORV::CCtrlBase* CORVScrollContainer::MemberVar_VScrollBar() {
    return ORV::AccessPointerVar<ORV::CCtrlBase>(m_handle, s_vScrollBar);
}
ORV::CCtrlBase* CORVScrollContainer::MemberVar_HScrollBar() {
    return ORV::AccessPointerVar<ORV::CCtrlBase>(m_handle, s_hScrollBar);
}

// ---- binding ----

void CORVScrollContainer::BindByName(const char* property, ORV::CCtrlBase* wrapper, const StrWrapper& name) {
    SetPropValue(StrWrapper(property), CORVValue(name), false);
    if (name.GetLength() != 0) *wrapper = GetCtrlBase()->GetControlBaseByName(name);
}

void CORVScrollContainer::SetContainerForm(const StrWrapper& name) {
    BindByName("ContainerForm", MemberVar_ContainerForm(), name);
}
void CORVScrollContainer::SetVScrollBarName(const StrWrapper& name) {
    BindByName("VScrollBarName", MemberVar_VScrollBar(), name);
}
void CORVScrollContainer::SetHScrollBarName(const StrWrapper& name) {
    BindByName("HScrollBarName", MemberVar_HScrollBar(), name);
}

// ---- creation ----

void CORVScrollContainer::OnFinishCreate() {
    ORV::CCtrlBase* form = MemberVar_ContainerForm();
    *form = GetCtrlBase()->GetControlBaseByName(GetPropValue(StrWrapper("ContainerForm")).AsString());
    const bool formFound = ORV::CallControl(form->GetJSObject(), [&](IORVCtrlPlugIn& control) {
        control.ReSize(false);
        const ORV::Rect doc = control.GetRect();
        SetVar(s_docHeight, doc.GetHeight());
        SetVar(s_docWidth, doc.GetWidth());
        // At the container's top-left corner, not scrolled.
        if (CRelativeLayout* layout = control.GetLayout()) {
            layout->SetHorValue(0);
            layout->SetVerValue(0);
        }
    });
    if (!formFound) return;
    const ORV::Rect own = GetRect();
    SetVar(s_ctrlHeight, own.GetHeight());
    SetVar(s_ctrlWidth, own.GetWidth());

    const StrWrapper vName = GetPropValue(StrWrapper("VScrollBarName")).AsString();
    if (vName.GetLength() != 0) *MemberVar_VScrollBar() = GetCtrlBase()->GetControlBaseByName(vName);
    const StrWrapper hName = GetPropValue(StrWrapper("HScrollBarName")).AsString();
    if (hName.GetLength() != 0) *MemberVar_HScrollBar() = GetCtrlBase()->GetControlBaseByName(hName);
    SetUpVerBar();
    SetUpHorBar();
}

void CORVScrollContainer::Subscribe(IORVCtrlPlugIn& bar, int event, const char* function) {
    bar.GetCtrlBase()->SetEventHandle(event, GetCtrlBase()->GetFunctionHandle(StrWrapper(function)), true,
                                      CORVValue(m_handle));
}

// Where both bars are needed, each is shortened by the other's thickness so that they do not
// overlap in the corner, and its visible length with it.
void CORVScrollContainer::SetUpVerBar() {
    const bool wide = Var(s_docWidth) > Var(s_ctrlWidth);
    int corner = 0;
    if (wide)
        CallBar<CORVHScrollBar>(*MemberVar_HScrollBar(), [&](CORVHScrollBar& bar) {
            if (CRelativeLayout* layout = bar.GetLayout()) corner = ORV::Truncated(layout->GetHeightValue());
        });
    // A skin may give the other bar any thickness: the difference is held to the int range.
    const int visible = ORV::ClampedToInt(int64_t(Var(s_ctrlHeight)) - corner);
    CallBar<CORVScrollBar>(*MemberVar_VScrollBar(), [&](CORVScrollBar& bar) {
        bar.SetVisible(true);
        CRelativeLayout* layout = bar.GetLayout();
        PinLayout(layout, CRelativeLayout::ALIGN_FAR, CRelativeLayout::ALIGN_NEAR);
        if (layout) layout->SetHeightValue(visible);
        *bar.MemberVar_OwnerCtrl() = ORV::CCtrlBase(m_handle);
        bar.ReSize(false);
        bar.ReDraw();
        Subscribe(bar, CORVScrollBar::kScrolledEvent, "OnVScrollDrag");
        bar.SetScrollInfo(Var(s_docHeight), visible, 0);
    });
}

void CORVScrollContainer::SetUpHorBar() {
    const bool tall = Var(s_docHeight) > Var(s_ctrlHeight);
    int corner = 0;
    if (tall)
        CallBar<CORVScrollBar>(*MemberVar_VScrollBar(), [&](CORVScrollBar& bar) { corner = bar.GetRect().GetWidth(); });
    const int visible = ORV::ClampedToInt(int64_t(Var(s_ctrlWidth)) - corner);
    CallBar<CORVHScrollBar>(*MemberVar_HScrollBar(), [&](CORVHScrollBar& bar) {
        bar.SetVisible(true);
        CRelativeLayout* layout = bar.GetLayout();
        PinLayout(layout, CRelativeLayout::ALIGN_NEAR, CRelativeLayout::ALIGN_FAR);
        if (layout) layout->SetWidthValue(visible);
        *bar.MemberVar_OwnerCtrl() = ORV::CCtrlBase(m_handle);
        Subscribe(bar, CORVHScrollBar::kScrolledEvent, "OnHScrollDrag");
        bar.SetScrollInfo(Var(s_docWidth), visible, 0);
    });
}

// ---- scrolling ----

void CORVScrollContainer::MoveForm(bool vertical, int value) {
    ORV::CallControl(MemberVar_ContainerForm()->GetJSObject(), [&](IORVCtrlPlugIn& control) {
        if (CRelativeLayout* layout = control.GetLayout()) {
            if (vertical)
                layout->SetVerValue(value);
            else
                layout->SetHorValue(value);
        }
        control.ReSize(false);
        control.ReDraw();
    });
}

// Delta above 0 scrolls toward the top. A missing horizontal bar adds nothing to the range and a
// missing vertical bar is not moved.
void CORVScrollContainer::OnWheelEvent(ORV::CArea, int, int delta) {
    const int docHeight = Var(s_docHeight), ctrlHeight = Var(s_ctrlHeight);
    if (docHeight < ctrlHeight) return;
    int64_t range = int64_t(docHeight) - ctrlHeight;
    if (Var(s_docWidth) > Var(s_ctrlWidth))
        CallBar<CORVHScrollBar>(*MemberVar_HScrollBar(), [&](CORVHScrollBar& bar) {
            if (CRelativeLayout* layout = bar.GetLayout()) range += ORV::Truncated(layout->GetHeightValue());
        });
    const int64_t offset = Var(s_vertOffset);
    const int64_t target = delta > 0 ? std::min<int64_t>(offset + kWheelStep, 0)
                                     : std::max<int64_t>(offset - kWheelStep, -range);
    const int t = int(std::clamp<int64_t>(target, std::numeric_limits<int>::min(), 0));
    SetVar(s_vertOffset, t);
    MoveForm(true, t);
    CallBar<CORVScrollBar>(*MemberVar_VScrollBar(), [&](CORVScrollBar& bar) { bar.SetScrollPos(t); });
    DispatchCustomEvent(kWheelEvent, ORV::scroll::EventWord(t), ORV::scroll::kUnused, ORV::scroll::kUnused,
                        ORV::scroll::kUnused);
}

// values: [event, content offset, ...]; a shorter array is not an offset and is ignored.
void CORVScrollContainer::OnVScrollDrag(ORV::CCtrlBase, ORV::ORVArray values) {
    if (values.GetCount() < 2) return;
    const int displacement = Negated(values[1].AsInt());
    SetVar(s_vertOffset, displacement);
    MoveForm(true, displacement);
    DispatchCustomEvent(kVerDragEvent, ORV::scroll::EventWord(displacement), ORV::scroll::kUnused,
                        ORV::scroll::kUnused, ORV::scroll::kUnused);
}

void CORVScrollContainer::OnHScrollDrag(ORV::CCtrlBase, ORV::ORVArray values) {
    if (values.GetCount() < 2) return;
    MoveForm(false, Negated(values[1].AsInt()));
}

void CORVScrollContainer::SetContainerFormVerOffset(int offset) {
    const int displacement = Negated(offset);
    SetVar(s_vertOffset, displacement);
    MoveForm(true, displacement);
    CallBar<CORVScrollBar>(*MemberVar_VScrollBar(), [&](CORVScrollBar& bar) { bar.SetScrollPos(displacement); });
}

// ---- flat functions ----

using namespace ORV::flat;

ORV_FLAT_NEW_DELETE(ScrollContainer, CORVScrollContainer)

#define ORV_KC_PREFIX ScrollContainer
ORV_KC_SCROLLCONTAINER_METHODS(ORV_KC_FLAT)
#undef ORV_KC_PREFIX
#undef ORV_KC_CLASS
