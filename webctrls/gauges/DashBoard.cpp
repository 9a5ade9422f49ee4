/*
 * Expands the dashboard's method list twice, into the script table and the method definitions,
 * then registers the class.
 */
#include "gauges/DashBoard.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQDashBoard

namespace {
const ORV::WEQScriptTable<CORVWEQDashBoard> s_dashBoardScripts{ORV_WEQ_DASHBOARD_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_DASHBOARD_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQDashBoard)
