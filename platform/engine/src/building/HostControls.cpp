// Controls that a host makes from control objects of its own (orv/CtrlCreation.h): built like a
// control of a registered type, without a template.
#include "Build.h"
#include "Resize.h"
#include "Control.h"
#include "Layout.h"
#include "Skin.h"
#include "orv/CtrlCreation.h"

namespace ORV {

CCtrlBase CreateCtrlByPlugIn(const CCtrlBase& parent, IORVCtrlPlugIn* object, const StrWrapper& name,
                             ScriptFunctionMapGetter scripts) {
    using namespace orvengine;
    Control* under = nullptr;
    if (parent.GetJSObject().GetId() != 0 && !(under = FindControl(parent.GetJSObject()))) return CCtrlBase();
    if (!object) return CCtrlBase();
    // The object is bound to the new instance and builds its components here (InitComponents).
    Control* control = CreateControl(object, object->GetTypeName().ToStdString(), name.ToStdString(), under, scripts);
    control->window = WindowOf(under);
    const ORVJSObject created = control->handle;
    if (SkinWindow* window = WindowOf(control)) LayoutWindow(window);
    if (Control* alive = FindControl(created)) CompleteTree(alive);
    if (Control* alive = FindControl(created)) {
        SendInitialResize(alive);
        if (SkinWindow* window = WindowOf(alive)) window->needLayout = window->needDraw = true;
    }
    return CCtrlBase(created);
}

}  // namespace ORV
