/*
 * Expands the scatter and line chart's method list first as script table entries, then as member
 * definitions at file scope.
 */
#include "scatter/AnscombeQuartet.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQAnscombeQuartet

namespace {
const ORV::WEQScriptTable<CORVWEQAnscombeQuartet> s_anscombeQuartetScripts{ORV_WEQ_ANSCOMBEQUARTET_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_ANSCOMBEQUARTET_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQAnscombeQuartet)
