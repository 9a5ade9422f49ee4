#pragma once
// The lifetime of the control objects that plug-in factories make for the engine. The control
// interface has no virtual destructor, so the engine cannot delete such an object itself; a
// factory that can free it hands over its destroyer (SetCtrlObjectDestroyer, orv/Platform.h)
// while the engine asks it. The engine counts the instances that refer to each object (a control
// and its clones) and frees the object once the last one has ended, when no call into any
// plug-in object is under way (a call may end its own control and still run on). An object
// without a destroyer is kept for the life of the process.
#include "orv/PlugInContract.h"

namespace orvengine {

// A new object from factory; null when the factory gives none.
IORVCtrlPlugIn* MakeFactoryObject(CtrlFactory factory);

// An instance starts or stops referring to object (null, or an object of no factory: nothing).
void AddObjectInstance(IORVCtrlPlugIn* object);
void EndObjectInstance(IORVCtrlPlugIn* object);

// Marks a call into a plug-in object for its length: the objects whose last instance ends
// meanwhile are freed when the outermost call returns.
class PlugInCall {
public:
    PlugInCall();
    ~PlugInCall();
    PlugInCall(const PlugInCall&) = delete;
    PlugInCall& operator=(const PlugInCall&) = delete;
};

}  // namespace orvengine
