/*
 * Builds the label carousel's script table and member bodies from its method list, then registers
 * the class for export.
 */
#include "indicators/LabelCarousel.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQLabelCarousel

namespace {
const ORV::WEQScriptTable<CORVWEQLabelCarousel> s_labelCarouselScripts{
    ORV_WEQ_LABELCAROUSEL_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_LABELCAROUSEL_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQLabelCarousel)
