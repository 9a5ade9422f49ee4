/*
 * Turns the rose diagram's rows into script entries and method definitions, both for the class
 * named in ORV_WEQ_CLASS, and registers the control.
 */
#include "pie/NightingaleRoseDiagram.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQNightingaleRoseDiagram

namespace {
const ORV::WEQScriptTable<CORVWEQNightingaleRoseDiagram> s_nightingaleRoseDiagramScripts{ORV_WEQ_NIGHTINGALEROSEDIAGRAM_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_NIGHTINGALEROSEDIAGRAM_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQNightingaleRoseDiagram)
