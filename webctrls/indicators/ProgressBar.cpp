/*
 * Builds the ring progress bar's script table and member bodies from its method list, then
 * registers the class.
 */
#include "indicators/ProgressBar.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQProgressBar

namespace {
const ORV::WEQScriptTable<CORVWEQProgressBar> s_progressBarScripts{
    ORV_WEQ_PROGRESSBAR_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_PROGRESSBAR_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQProgressBar)
