#pragma once
// The scatter map: a scatter layer of named points (two coordinates and a value) and a layer of
// animated effect points over a street map that the page draws, with a title, a subtitle and its
// link, the map's zoom, centre, dragging and style, the count of leading data shown and four
// optional map widgets. Coordinates are doubles, sent with two decimals.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the page's method table, which is also the order of the script
// functions. The page spells "Tittle" and "Mapcenter" as here.
#define ORV_WEQ_SCATTERMAP_METHODS(M)                                                                      \
    M(void, SetMainTittle, (const ORV::StrWrapper& title), (title))                                        \
    M(void, SetSubTittle, (const ORV::StrWrapper& subtitle), (subtitle))                                   \
    M(void, SetSubTittleLink, (const ORV::StrWrapper& link), (link))                                       \
    M(void, SetScatterPointColor, (const ORV::StrWrapper& color), (color))                                 \
    M(void, SetEffectScatterPointColor, (const ORV::StrWrapper& color), (color))                           \
    M(void, SetEffectScatterDynamicColor, (const ORV::StrWrapper& color), (color))                         \
    M(void, SetMapZoom, (int zoom), (zoom))                                                                \
    M(void, SetMapcenter, (double longitude, double latitude), (longitude, latitude))                      \
    M(void, SetMapDrag, (bool draggable), (draggable))                                                     \
    M(void, SetScatterData, (const ORV::ORVArray& data), (array("arrData", data)))                         \
    M(void, AddScatterData,                                                                                \
      (const ORV::StrWrapper& name, double longitude, double latitude, int value),                         \
      (name, longitude, latitude, value))                                                                  \
    M(void, SetDataMaxCount, (int count), (count))                                                         \
    M(void, SetMapStyle, (const ORV::StrWrapper& style), (style))                                          \
    M(void, SetNavigationControl, (bool shown), (shown))                                                   \
    M(void, SetScaleControl, (bool shown), (shown))                                                        \
    M(void, SetOverviewMapControl, (bool shown), (shown))                                                  \
    M(void, SetMapTypeControl, (bool shown), (shown))

class ORVWEQ_API CORVWEQScatterMap : public CORVWEQControlBase<CORVWEQScatterMap> {
public:
    static constexpr char kControlName[] = "ScatterMap";
    static constexpr int kTemplateIds[] = {161, -1};
    static constexpr bool kRunsWithoutWaiting = true;

    CORVWEQScatterMap() = default;
    explicit CORVWEQScatterMap(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    ORV_WEQ_SCATTERMAP_METHODS(ORV_WEQ_DECLARE)
};
