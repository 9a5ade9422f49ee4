/*
 * Generates the duty-system scene's script table and method bodies.
 */
#include "scenes/DutySystemAnimation.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQDutySystemAnimation

namespace {
const ORV::WEQScriptTable<CORVWEQDutySystemAnimation> s_dutySystemAnimationScripts{ORV_WEQ_DUTYSYSTEMANIMATION_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

// SetModelScale takes int, so a C++ caller's 1.5 becomes 1.
ORV_WEQ_DUTYSYSTEMANIMATION_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQDutySystemAnimation)
