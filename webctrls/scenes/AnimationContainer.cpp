/*
 * Generates the animation container's script table and method bodies from one list.
 */
#include "scenes/AnimationContainer.h"

#include "frame/WEQControlDefinition.h"

// Must precede both expansions, because the list entries carry no class name.
#define ORV_WEQ_CLASS CORVWEQAnimationContainer

namespace {
const ORV::WEQScriptTable<CORVWEQAnimationContainer> s_animationContainerScripts{ORV_WEQ_ANIMATIONCONTAINER_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_ANIMATIONCONTAINER_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQAnimationContainer)
