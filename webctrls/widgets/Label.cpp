/*
 * Creates the label's script table and method definitions from the same rows that declare its
 * methods.
 */
#include "widgets/Label.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQLabel

namespace {
const ORV::WEQScriptTable<CORVWEQLabel> s_labelScripts{ORV_WEQ_LABEL_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_LABEL_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQLabel)
