/*
 * Derives the rose pie's script table and its definitions from one shared list, then registers the
 * export.
 */
#include "pie/RosePie.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQRosePie

namespace {
const ORV::WEQScriptTable<CORVWEQRosePie> s_rosePieScripts{ORV_WEQ_ROSEPIE_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_ROSEPIE_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQRosePie)
