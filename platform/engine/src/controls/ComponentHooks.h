#pragma once
// Where what controls declare in code (UI-state components, property links, properties declared
// on areas) meets the rest of the engine: creation, the UI state an area shows, property changes
// and the components listed on areas. Implemented in declared/UIStateComponents.cpp and
// declared/PropertyDeclarations.cpp.
#include <string>

#include "orv/Components.h"
#include "orv/Handle.h"
#include "orv/Value.h"

namespace orvengine {

struct Area;
struct Binding;
struct Control;

// A UI-state component for the control that owner names, with its first component object (the
// owner's). The engine keeps it for the rest of the process: clones share it through their
// member variables, so it must outlive the control that made it. Null when owner names no
// control.
CORVComponentBase* MakeUIStateComponent(const ORV::ORVJSObject& owner, const ORV::StrWrapper& name);

// The UI state that a UI-state component gives the area (1 to 4), or 0 when no live component
// object is attached to it.
int ComponentUIState(const Area* area);

// Adds a line to the inspection log of component calls while it records.
void RecordComponentCall(const std::string& line);

// Runs the links attached to the control's property (CPropComp::AddObjORVFun) with its new value.
void RunPropertyLinks(Control* control, const std::string& property, const CORVValue& value);

// Components listed on an area (CObjectBase::AddComponent and GetComponent on an area wrapper).
void AddAreaComponent(Area* area, CORVComponentBase* component);
CORVComponentBase* FindAreaComponent(const Area* area, const ORV::StrWrapper& name);

// CObjectBase::SetPropNameAndValue on an area of the control: the declared value goes to the
// area's attribute attr (a key of an area's "info"), and the property prop drives it from now on.
// Nothing for another object or an attribute that is no such key.
void BindObjectAttr(Control* control, const ORV::ORVJSObject& object, const std::string& attr,
                    const std::string& prop, const CORVValue& value);

// Declares the control's property name (value is its first value unless it has the property
// already), adds binding (which names the property) and applies the property's value to every
// place bound to it. Returns the property's stored value.
CORVValueEx* DeclareBoundProperty(Control* control, const std::string& name, const CORVValue& value,
                                  const Binding& binding);

}  // namespace orvengine
