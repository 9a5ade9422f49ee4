/*
 * Builds the step line's script table and its method bodies from one list, then exports the
 * control's registration.
 */
#include "linebar/LineStepLine.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQLineStepLine

namespace {
const ORV::WEQScriptTable<CORVWEQLineStepLine> s_lineStepLineScripts{ORV_WEQ_LINESTEPLINE_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_LINESTEPLINE_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQLineStepLine)
