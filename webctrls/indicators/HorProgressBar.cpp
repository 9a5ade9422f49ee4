/*
 * Expands the progress bar's setters and getters from one list, first as script entries, then as
 * method definitions.
 */
#include "indicators/HorProgressBar.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQHorProgressBar

namespace {
const ORV::WEQScriptTable<CORVWEQHorProgressBar> s_horProgressBarScripts{
    ORV_WEQ_HORPROGRESSBAR_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_HORPROGRESSBAR_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQHorProgressBar)
