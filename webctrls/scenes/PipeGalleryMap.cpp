/*
 * Generates the pipe gallery scene's script table and method bodies.
 */
#include "scenes/PipeGalleryMap.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQPipeGalleryMap

namespace {
const ORV::WEQScriptTable<CORVWEQPipeGalleryMap> s_pipeGalleryMapScripts{ORV_WEQ_PIPEGALLERYMAP_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

// All three methods take int, so a C++ caller's 2.7 becomes 2.
ORV_WEQ_PIPEGALLERYMAP_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQPipeGalleryMap)
