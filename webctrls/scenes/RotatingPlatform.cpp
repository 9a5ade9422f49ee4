/*
 * Generates the rotating platform's script table and method bodies.
 */
#include "scenes/RotatingPlatform.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQRotatingPlatform

namespace {
const ORV::WEQScriptTable<CORVWEQRotatingPlatform> s_rotatingPlatformScripts{ORV_WEQ_ROTATINGPLATFORM_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

// The spin speed is int, so a C++ caller's 0.5 becomes 0 on that axis.
ORV_WEQ_ROTATINGPLATFORM_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQRotatingPlatform)
