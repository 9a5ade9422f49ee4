/*
 * Takes the script table and the method definitions from one list, so both follow the same entry
 * order.
 */
#include "gauges/DashBoardHalf.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQDashBoardHalf

namespace {
const ORV::WEQScriptTable<CORVWEQDashBoardHalf> s_dashBoardHalfScripts{ORV_WEQ_DASHBOARDHALF_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_DASHBOARDHALF_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQDashBoardHalf)
