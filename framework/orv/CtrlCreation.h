#pragma once
// Controls that a host makes from control objects of its own: classes that no plug-in registers
// (the extended button builds itself in code and has no template).
//
//   CORVButtonEx button;  // lives longer than the control
//   ORV::CCtrlBase control =
//       ORV::CreateCtrlByPlugIn(form, &button, ORV::StrWrapper("ok"), CORVButtonEx::GetScriptFunctionMap);
//   button.SetWidth(120);
#include "orv/CtrlPlugIn.h"
#include "orv/Export.h"
#include "orv/Objects.h"
#include "orv/ScriptFunction.h"

namespace ORV {

// A new control named name under parent (a control; a null handle makes a control of no
// window), implemented by object with the script functions that scripts gives (null: none). Its
// type is object's GetTypeName. The engine binds object to the new instance, calls its
// InitComponents, lays the window out and completes the control (OnFinishCreate). The engine
// never deletes object: the caller keeps it until the control is gone. A control with a null
// handle for a null object or a parent that names no control.
ORV_ENGINE_API CCtrlBase CreateCtrlByPlugIn(const CCtrlBase& parent, IORVCtrlPlugIn* object, const StrWrapper& name,
                                            ScriptFunctionMapGetter scripts);

}  // namespace ORV
