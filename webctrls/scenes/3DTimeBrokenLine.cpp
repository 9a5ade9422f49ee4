/*
 * Registers the time broken-line chart and its script table.
 */
#include "scenes/3DTimeBrokenLine.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQ3DTimeBrokenLine

namespace {
// The unnamed namespace gives the table internal linkage; nothing in this file refers to it by
// name.
const ORV::WEQScriptTable<CORVWEQ3DTimeBrokenLine> s_3DTimeBrokenLineScripts{ORV_WEQ_3DTIMEBROKENLINE_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQ3DTimeBrokenLine)
