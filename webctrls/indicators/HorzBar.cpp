/*
 * Turns the HorzBar method list into member bodies and a script table, then registers the control
 * for export.
 */
#include "indicators/HorzBar.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQHorzBar

namespace {
const ORV::WEQScriptTable<CORVWEQHorzBar> s_horzBarScripts{ORV_WEQ_HORZBAR_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_HORZBAR_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQHorzBar)
