/*
 * Generates the animation control's script table and method bodies from one list.
 */
#include "scenes/Animation.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQAnimation

namespace {
const ORV::WEQScriptTable<CORVWEQAnimation> s_animationScripts{ORV_WEQ_ANIMATION_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

// Only SetSource and SetBgImage wrap their argument in image().
ORV_WEQ_ANIMATION_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQAnimation)
