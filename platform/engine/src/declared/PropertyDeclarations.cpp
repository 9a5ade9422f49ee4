// Properties declared in code rather than by a template: on an area (CObjectBase::
// SetPropNameAndValue), on an area's layout (CRelativeLayout::SetPropNameAndValue), and the
// layouts that code sets up for its areas. A declared property drives its object's attribute
// through a binding, as a "#name#" reference of a template does. Also the style objects of
// graphics (CObjectBase::GetStyleObject, CTextStyle).
#include "Area.h"
#include "ComponentHooks.h"
#include "Control.h"
#include "Graphic.h"
#include "Skin.h"
#include "Pending.h"
#include "orv/Objects.h"

namespace orvengine {

namespace {

void MarkLayout(Control* control) { NoteLayoutChange(control); }

void MarkDraw(const Graphic* graphic) {
    if (graphic && graphic->area)
        if (SkinWindow* window = WindowOf(graphic->area->owner)) window->needDraw = true;
}

bool IsTextGraphic(const Graphic* graphic) {
    return graphic && (graphic->data->type == GraphicType::Text || graphic->data->type == GraphicType::Edit);
}

}  // namespace

CORVValueEx* DeclareBoundProperty(Control* control, const std::string& name, const CORVValue& value,
                                  const Binding& binding) {
    if (!control->FindProperty(name)) control->SetProperty(name, value);
    control->AddBinding(binding);
    Property* property = control->FindProperty(name);
    control->ApplyBindings(name, CORVValue(property->value));
    return &property->value;
}

void BindObjectAttr(Control* control, const ORV::ORVJSObject& object, const std::string& attr, const std::string& prop,
                    const CORVValue& value) {
    Area* area = FindArea(object);
    if (!control || !area || area->owner != control) return;
    // Several areas may declare the same property (each its own "mouseState"): each takes the
    // value it declares now, and all follow the property when it is set later.
    control->AddBinding(Binding{prop, Binding::Target::AreaInfo, area->handle, attr});
    area->SetInfoAttr(attr, value);
    MarkLayout(control);
}

}  // namespace orvengine

using orvengine::Area;
using orvengine::Control;
using orvengine::Graphic;

// ---- layouts set up in code ----

CRelativeLayout* CRelativeLayout::CreateRelativeLayoutComponent(const ORV::ORVJSObject& handle,
                                                                const ORV::StrWrapper& name, int mode, int value,
                                                                ORV::CObjectBase*, ORV::CArea* area) {
    // The area's place in the tree (CORVRes::CreateArea) decides what it is laid out in.
    Control* control = orvengine::FindControl(handle);
    Area* target = area ? orvengine::FindArea(area->GetJSObject()) : nullptr;
    if (!control || !target || target->owner != control) return nullptr;
    CRelativeLayout* layout = &target->layout.Write(target->handle);
    layout->m_name = MakeName(name);
    if (mode == 10) {  // a square at the left, centred vertically
        layout->SetHorAlign(ALIGN_NEAR);
        layout->SetVerAlign(ALIGN_CENTER);
        layout->SetHorSpaceType(SPACE_FASTNESS);
        layout->SetVerSpaceType(SPACE_FASTNESS);
        layout->SetHorValue(0);
        layout->SetVerValue(0);
    } else {  // the parent, value pixels in from every edge
        layout->SetHorAlign(ALIGN_NEAR);
        layout->SetVerAlign(ALIGN_NEAR);
        layout->SetHorSpaceType(SPACE_FAR);
        layout->SetVerSpaceType(SPACE_FAR);
        layout->SetHorValue(value);
        layout->SetVerValue(value);
    }
    layout->SetWidthValue(value);
    layout->SetHeightValue(value);
    target->needResize = true;
    orvengine::MarkLayout(control);
    return layout;
}

CORVValueEx* CRelativeLayout::SetPropNameAndValue(tagInstance*, const ORV::StrWrapper& attr,
                                                  const ORV::StrWrapper& prop, const ORV::StrWrapper&,
                                                  const CORVValue& value, bool, CPropGroup*) {
    Area* area = orvengine::FindArea(m_owner);
    if (!area || area->layout.get() != this || !area->owner) return nullptr;
    const std::string name = prop.ToStdString();
    return orvengine::DeclareBoundProperty(
        area->owner, name, value,
        orvengine::Binding{name, orvengine::Binding::Target::AreaInfo, area->handle, attr.ToStdString()});
}

// ---- style objects ----

// A graphic is its own style object: the style's handle is the graphic's.
ORV::ORVJSObject* ORV::CObjectBase::GetStyleObject(const ORVJSObject&, const StrWrapper& styleName) {
    Graphic* graphic = orvengine::FindGraphic(m_handle);
    if (!graphic) return nullptr;
    const bool picture = graphic->data->type == orvengine::GraphicType::Image || graphic->data->type == orvengine::GraphicType::Gif;
    if (styleName == "TextStyleName" && orvengine::IsTextGraphic(graphic)) return orvengine::ObjectTable::Instance().HandOut(graphic);
    if (styleName == "ImageStyle" && picture) return orvengine::ObjectTable::Instance().HandOut(graphic);
    return nullptr;
}

namespace {
// The text style methods keep no state: each acts on the graphic its handle names.
struct TextStyleAccess : CTextStyle {};
Graphic* TextOf(const ORV::ORVJSObject& handle) {
    Graphic* graphic = orvengine::FindGraphic(handle);
    return orvengine::IsTextGraphic(graphic) ? graphic : nullptr;
}
}  // namespace

CTextStyle* CTextStyle::FromHandle(const ORV::ORVJSObject& handle) {
    static TextStyleAccess style;
    return TextOf(handle) ? &style : nullptr;
}

void CTextStyle::SetHorzOffset(const ORV::ORVJSObject& handle, int offset) {
    if (Graphic* graphic = TextOf(handle)) {
        graphic->WriteTextStyle().horOffset = offset;
        orvengine::MarkDraw(graphic);
    }
}

int CTextStyle::GetHorzOffset(const ORV::ORVJSObject& handle) const {
    Graphic* graphic = TextOf(handle);
    return graphic ? graphic->data->textStyle->horOffset : 0;
}

void CTextStyle::SetVertOffset(const ORV::ORVJSObject& handle, int offset) {
    if (Graphic* graphic = TextOf(handle)) {
        graphic->WriteTextStyle().verOffset = offset;
        orvengine::MarkDraw(graphic);
    }
}

int CTextStyle::GetVertOffset(const ORV::ORVJSObject& handle) const {
    Graphic* graphic = TextOf(handle);
    return graphic ? graphic->data->textStyle->verOffset : 0;
}
