/*
 * Builds the overlay carousel's script table and member bodies from its method list, then
 * registers the class for export.
 */
#include "indicators/OverlayCarousel.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQOverlayCarousel

namespace {
const ORV::WEQScriptTable<CORVWEQOverlayCarousel> s_overlayCarouselScripts{
    ORV_WEQ_OVERLAYCAROUSEL_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_OVERLAYCAROUSEL_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQOverlayCarousel)
