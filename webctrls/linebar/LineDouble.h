/*
 * Declares the chart's class from one method list, which becomes declarations in the class body
 * and the script table and definitions in LineDouble.cpp. Much of the input comes as arrays: axis
 * data, series data, legend names and colours each have a method that hands over a whole array in
 * one call. Single values remain for the tooltip, the ticks and the axis pointer.
 */
#pragma once
// The double line chart: a line chart whose x-axis data come as two arrays (the data and the last
// data), with an axis pointer, a tooltip, axis ticks, legend names, axis-line and series-line
// colours and a bar series. Its page element draws it; every method is one script call on that
// element, run without waiting.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// SetxAxisData hands over two arrays in one call, and the different names arrData and arrLastData
// keep them apart. The other array names also belong to their methods: LegendName, ArrayColor,
// lineStyleColor and nData. SetserieslineStyle takes an array of colours, not a single one.
// SetLegendName takes an array of names, whereas SetLegendBarName takes exactly two texts, the
// first before the second.
#define ORV_WEQ_LINEDOUBLE_METHODS(M)                                                                         \
    M(void, SetAxisPointerStyle, (const ORV::StrWrapper& style), (style))                                     \
    M(void, SetToolTipBgColor, (const ORV::StrWrapper& color), (color))                                       \
    M(void, SetToolTipBorderColor, (const ORV::StrWrapper& color), (color))                                   \
    M(void, SetToolTipBorderWidth, (int width), (width))                                                      \
    M(void, SetToolTipColor, (const ORV::StrWrapper& color), (color))                                         \
    M(void, SetToolTipFontSize, (int size), (size))                                                           \
    M(void, SetAlignWithLabel, (bool align), (align))                                                         \
    M(void, SetAxisTickInside, (bool inside), (inside))                                                       \
    M(void, SetAxisTickColor, (const ORV::StrWrapper& color), (color))                                        \
    M(void, SetAxisTickWidth, (int width), (width))                                                           \
    M(void, SetAxisTickStyle, (const ORV::StrWrapper& style), (style))                                        \
    M(void, SetxAxisData, (const ORV::ORVArray& data, const ORV::ORVArray& lastData),                         \
      (array("arrData", data), array("arrLastData", lastData)))                                               \
    M(void, SetData, (const ORV::StrWrapper& name, const ORV::ORVArray& data), (name, array("nData", data)))  \
    M(void, SetLegendName, (const ORV::ORVArray& names), (array("LegendName", names)))                        \
    M(void, SetaxisLineStyleColor, (const ORV::ORVArray& colors), (array("ArrayColor", colors)))              \
    M(void, SetserieslineStyle, (const ORV::ORVArray& colors), (array("lineStyleColor", colors)))             \
    M(void, SetBarDelete, (), ())                                                                             \
    M(void, SetLegendBarName, (const ORV::StrWrapper& first, const ORV::StrWrapper& second), (first, second)) \
    M(void, SetBarxData, (const ORV::ORVArray& data), (array("arrData", data)))                               \
    M(void, SetBarDataObj, (const ORV::StrWrapper& name, const ORV::ORVArray& data), (name, array("nData", data)))

class ORVWEQ_API CORVWEQLineDouble : public CORVWEQControlBase<CORVWEQLineDouble> {
public:
    static constexpr char kControlName[] = "LineDouble";
    // A single id, 174, and the closing -1.
    static constexpr int kTemplateIds[] = {174, -1};

    CORVWEQLineDouble() = default;
    // Explicit, so a plain control is not converted unasked; the base class receives it.
    explicit CORVWEQLineDouble(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    ORV_WEQ_LINEDOUBLE_METHODS(ORV_WEQ_DECLARE)
};
