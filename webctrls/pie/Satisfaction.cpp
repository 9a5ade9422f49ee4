/*
 * Builds the satisfaction chart's script table and method bodies from the same list, so their
 * order cannot drift apart.
 */
#include "pie/Satisfaction.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQSatisfaction

namespace {
const ORV::WEQScriptTable<CORVWEQSatisfaction> s_satisfactionScripts{ORV_WEQ_SATISFACTION_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_SATISFACTION_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQSatisfaction)
