/*
 * Builds the LCD's script table and member bodies from the method list in its header, then
 * registers the class.
 */
#include "indicators/NumericalLCD.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQNumericalLCD

namespace {
const ORV::WEQScriptTable<CORVWEQNumericalLCD> s_numericalLCDScripts{
    ORV_WEQ_NUMERICALLCD_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_NUMERICALLCD_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQNumericalLCD)
