#pragma once
// Inspection and automation interface of the engine stand-in, for tests and tools only.
// Kept apart from the engine interface that the system uses.
#include <cstddef>

#include "orv/CtrlPlugIn.h"
#include "orv/Export.h"
#include "orv/ScriptFunction.h"

namespace orvengine {

// Blocks from ORV::Alloc not yet freed.
ORV_EXPORT long LiveAllocations();
// Engine objects (controls, areas, graphics, components) alive.
ORV_EXPORT size_t LiveObjects();
// Releases of handles that named nothing any more.
ORV_EXPORT size_t StaleReleases();

// Creates and completes a control implemented by object (which the caller keeps alive longer
// than the control), under parent (a null handle: top level).
ORV_EXPORT ORV::ORVJSObject CreateTestControl(IORVCtrlPlugIn* object, const char* typeName, const char* name,
                                              const ORV::ORVJSObject& parent = ORV::ORVJSObject(),
                                              ORV::ScriptFunctionMapGetter scripts = nullptr);
// Destroys a control and its subtree.
ORV_EXPORT void DestroyTestControl(const ORV::ORVJSObject& handle);

}  // namespace orvengine
