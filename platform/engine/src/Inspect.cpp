// The inspection and automation interface.
#include "orvengine/Inspect.h"

#include "Control.h"
#include "Objects.h"

namespace orvengine {

size_t LiveObjects() { return ObjectTable::Instance().LiveCount(); }
size_t StaleReleases() { return StaleReleaseCount(); }

// Creates and completes the control in one call. Null strings count as empty ones, and a parent
// handle that finds no control gives a control without parent.
ORV::ORVJSObject CreateTestControl(IORVCtrlPlugIn* object, const char* typeName, const char* name,
                                   const ORV::ORVJSObject& parent, ORV::ScriptFunctionMapGetter scripts) {
    Control* control = CreateControl(object, typeName ? typeName : "", name ? name : "", FindControl(parent), scripts);
    FinishCreate(control);
    return control->handle;
}

// A handle that finds no control does nothing, since DestroyControl accepts null.
void DestroyTestControl(const ORV::ORVJSObject& handle) { DestroyControl(FindControl(handle)); }

}  // namespace orvengine
