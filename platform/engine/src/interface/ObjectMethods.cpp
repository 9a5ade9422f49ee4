// Methods of the object, area, graphic and window wrappers.
#include <algorithm>
#include <cstdio>
#include <string>

#include "Area.h"
#include "ComponentHooks.h"
#include "Components.h"
#include "Control.h"
#include "Input.h"
#include "Skin.h"
#include "WrapperAccess.h"
#include "Pending.h"
#include "orv/Objects.h"

using orvengine::Area;
using orvengine::Control;
using orvengine::FindArea;
using orvengine::FindControl;

namespace ORV {

// ---- CObjectBase: acts on the object the handle names ----

StrWrapper CObjectBase::GetName(const ORVJSObject& handle) const {
    // The handle is tried as a control first, then as an area, and an unknown one gives an empty
    // name. The other methods taking a handle follow the same order where they serve both kinds.
    if (Control* control = FindControl(handle)) return StrWrapper(control->name);
    if (Area* area = FindArea(handle)) return StrWrapper(area->name.str());
    return StrWrapper("");
}

void CObjectBase::SetName(const ORVJSObject& handle, const StrWrapper& name) {
    if (Control* control = FindControl(handle)) control->name = name.ToStdString();
    else if (Area* area = FindArea(handle)) {
        ForgetAllNames(area->owner);  // the name it had may now be found elsewhere first
        area->name = name.ToStdString();
        area->NoteContentChange();  // a part found by name may now be another
    }
}

Rect CObjectBase::GetRect(const ORVJSObject& handle) const {
    // Pending layout is settled first, so the rectangle returned reflects changes made since the
    // last layout pass.
    orvengine::SettleLayoutOf(handle);
    if (Control* control = FindControl(handle)) return control->rect;
    if (Area* area = FindArea(handle)) return area->Rect();
    return Rect();
}

void CObjectBase::SetRect(const ORVJSObject& handle, int x, int y, int width, int height) {
    // A control's rectangle is written in place, whereas an area goes through Area::SetRect, which
    // gets the whole rectangle at once.
    if (Control* control = FindControl(handle)) control->rect.SetRect(x, y, width, height);
    else if (Area* area = FindArea(handle)) {
        Rect rect;
        rect.SetRect(x, y, width, height);
        area->SetRect(rect);
    }
}

Rect* CObjectBase::GetRectObject(const ORVJSObject& handle) const {
    orvengine::SettleLayoutOf(handle);
    if (Control* control = FindControl(handle)) {
        // The caller can now write to the rectangle without any call into the engine, so the
        // control is marked as having given out a pointer. The second flag is set only for the
        // control's own rectangle; the area branch sets just the first.
        control->holdsRectPointer = control->holdsOwnRectPointer = true;
        return &control->rect;
    }
    if (Area* area = FindArea(handle)) {
        if (Control* owner = area->owner) {
            owner->holdsRectPointer = true;
            std::vector<ORVJSObject>& pointed = owner->pointedAreas;
            // Records which area was pointed at, by handle and not by address, and only once
            // however often its pointer is requested.
            if (std::find(pointed.begin(), pointed.end(), area->handle) == pointed.end()) pointed.push_back(area->handle);
        }
        area->Rect();  // caught up with its ancestors
        // The pointer leads into the area itself, so it must not be used after the area is
        // destroyed.
        return &area->placedRect;
    }
    return nullptr;
}

// The batch lasts exactly as long as this object, so it has to be a named local: an unnamed
// temporary would end the batch in the same statement.
CLayoutBatch::CLayoutBatch() { orvengine::BeginLayoutBatch(); }
CLayoutBatch::~CLayoutBatch() { orvengine::EndLayoutBatch(); }

void CObjectBase::SetUserData(const ORVJSObject& handle, void* data) {
    // Only controls store user data. For an area handle the pointer is dropped, and GetUserData
    // answers null.
    if (Control* control = FindControl(handle)) control->userData = data;
}

void* CObjectBase::GetUserData(const ORVJSObject& handle) const {
    Control* control = FindControl(handle);
    return control ? control->userData : nullptr;
}

CORVValueEx* CObjectBase::SetPropNameAndValue(const ORVJSObject& handle, const StrWrapper& attr, const StrWrapper& prop,
                                              const StrWrapper&, const CORVValue& value, bool, CPropGroup*) {
    Control* control = FindControl(handle);
    if (!control) {
        // An area handle is accepted too, but the property then belongs to the control that owns
        // the area.
        Area* area = FindArea(handle);
        control = area ? area->owner : nullptr;
    }
    if (!control) return nullptr;
    std::string name = prop.ToStdString();
    // An existing property is not overwritten here. If it holds 5 and the call brings 8,
    // SetProperty is skipped and the 8 goes only to BindObjectAttr.
    if (!control->FindProperty(name)) control->SetProperty(name, value);
    // Two handles are at work: the parameter chose the control that keeps the property, while
    // m_handle names the object whose attribute is bound to it.
    orvengine::BindObjectAttr(control, m_handle, attr.ToStdString(), name, value);
    // The lookup is repeated after binding and dereferenced unchecked, relying on the property
    // being present since the step above. The result points at the property's own value, not at a
    // copy.
    return &control->FindProperty(name)->value;
}

// The stand-in keeps no configuration; a call on a control is recorded for inspection
// (orvengine/InspectComponents.h), with the value's kind and, for a pointer or a number, itself.
void CObjectBase::AccessConfig(const ORVJSObject& handle, bool write, const CORVValue& value, bool full) {
    const Control* control = FindControl(handle);
    if (!control) return;
    std::string shown;
    switch (value.GetDataType()) {
    case CORVValue::DT_NULL: shown = "null"; break;
    case CORVValue::DT_POINTER: {
        // On a 64-bit platform that prints 0x and 16 digits, the text takes 8 + 18 characters and
        // a terminator, 27 in all; snprintf would cut anything longer than the buffer.
        char pointer[32];
        std::snprintf(pointer, sizeof pointer, "pointer %p", value.AsPtr());
        shown = pointer;
        break;
    }
    case CORVValue::DT_INT: shown = "int " + std::to_string(value.AsInt()); break;
    default: shown = "type " + std::to_string(value.GetDataType()); break;
    }
    // For a control named c1, a write with full off and the integer 3 records "AccessConfig c1
    // write=1 full=0 value=int 3".
    orvengine::RecordComponentCall("AccessConfig " + control->name + " write=" + (write ? "1" : "0") +
                                   " full=" + (full ? "1" : "0") + " value=" + shown);
}

tagInstance* CObjectBase::GetCtrlHandle(const ORVJSObject& handle) const { return handle.GetCtrlHandle(); }

void CObjectBase::AddComponent(CORVComponentBase* component) {
    // Areas keep their components through their own functions. A null component fails this test
    // even for an area and is then stopped by the check below.
    if (Area* area = FindArea(m_handle); area && component) return orvengine::AddAreaComponent(area, component);
    Control* control = FindControl(m_handle);
    if (!control || !component) return;
    auto& order = control->componentOrder;
    // Adding the same component twice keeps its first place, so the list stays free of duplicates
    // and in order of addition, the order GetComponent searches.
    if (std::find(order.begin(), order.end(), component) == order.end()) order.push_back(component);
}

CORVComponentBase* CObjectBase::GetComponent(const StrWrapper& name) const {
    if (Area* area = FindArea(m_handle)) return orvengine::FindAreaComponent(area, name);
    Control* control = FindControl(m_handle);
    if (!control) return nullptr;
    // If several components share a name, the one added first is returned.
    for (CORVComponentBase* component : control->componentOrder)
        if (component->GetName() == name) return component;
    return nullptr;
}

// ---- CArea ----

void CArea::SetDrawColor(const ORVJSObject&, bool drawColor) {
    // The handle parameter is unnamed and unused in the CArea methods here: the wrapper's own
    // m_handle decides which area is meant, and a handle that finds none makes setters do nothing
    // and getters answer false.
    if (Area* area = FindArea(m_handle)) area->drawColor = drawColor;
}
bool CArea::IsDrawColor(const ORVJSObject&) const {
    Area* area = FindArea(m_handle);
    return area && area->drawColor;
}
void CArea::SetMouseState(const ORVJSObject&, bool takesMouse) {
    if (Area* area = FindArea(m_handle)) area->mouseState = takesMouse;
}
bool CArea::GetMouseState(const ORVJSObject&) const {
    Area* area = FindArea(m_handle);
    return area && area->mouseState;
}
void CArea::SetVisible(const ORVJSObject&, bool visible) {
    Area* area = FindArea(m_handle);
    // Setting the value it already has returns early, so no change is noted and no layout work is
    // caused.
    if (!area || area->visible == visible) return;
    area->visible = visible;
    area->NoteChange();
    orvengine::NoteLayoutChange(area->owner);
    if (orvengine::SkinWindow* window = orvengine::WindowOf(area->owner)) {
        // Needed only when hiding, since the focus may lie in what just disappeared. It runs after
        // the flag is stored, so the check sees the area as hidden; an area whose control has no
        // window skips it.
        if (!visible) orvengine::CheckFocusShown(window);
    }
}
bool CArea::IsVisible(const ORVJSObject&) const {
    Area* area = FindArea(m_handle);
    return area && area->visible;
}
CRelativeLayout* CArea::GetLayout(const ORVJSObject&, bool) {
    Area* area = FindArea(m_handle);
    if (!area) return nullptr;
    // A host may write through the pointer: it is the area's own layout, never a shared one.
    return &area->layout.Write(area->handle);
}
void CArea::SetLayoutValue(const ORVJSObject&, LayoutValue which, double value) {
    // The area's handle goes along with the value, as it does for Write in GetLayout, so the
    // layout knows which area the change is for.
    if (Area* area = FindArea(m_handle)) area->layout.SetValue(area->handle, which, value);
}
CArea CArea::GetParentArea(const ORVJSObject&) const {
    CArea result;
    Area* area = FindArea(m_handle);
    // A top area has no parent area, so the result stays an empty wrapper, the same as for an
    // unknown handle.
    if (area && area->parent) result.m_handle = area->parent->handle;
    return result;
}
// ---- resources ----

CArea CORVRes::CreateArea(const ORVJSObject& ctrl, const StrWrapper& name, const ORVJSObject& parent) {
    CArea result;
    Control* control = FindControl(ctrl);
    // Checked before anything is allocated, so an unknown control yields an empty wrapper and no
    // area.
    if (!control) return result;
    auto* area = new Area(control, name.ToStdString());
    orvengine::WrapperAccess::Adopt(result, *area);
    // Passing the control itself as parent makes a top area. Otherwise the parent must be an area
    // of this same control; with any other parent the new area is returned without being attached
    // to a tree.
    if (parent == ctrl)
        orvengine::AttachTopArea(control, area);
    else if (Area* parentArea = FindArea(parent); parentArea && parentArea->owner == control)
        parentArea->AddChild(area);
    return result;
}

}  // namespace ORV
