/*
 * Declares the chart's class from one method list, expanded in the class body into declarations
 * and in LineCategory.cpp into the script table and the definitions. Appearance methods mostly
 * take a single colour, size or style, while data arrive either as a whole array or as a name with
 * its value. Line and bar data have separate methods, and SetBarDelete concerns the bar series
 * alone.
 */
#pragma once
// The category line chart: a line chart with an axis pointer, a tooltip, axis ticks, one line
// with its nodes, the texts of both axes, the first series' data and a bar series. Its page
// element draws it; every method is one script call on that element, run without waiting.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The quoted array name is part of each entry and differs between methods: SetseriesFirstData uses
// arrLinetData, SetyAxisData and SetBarDataObj use arrData. SetBarDataObj of the yearly bar chart
// and of the double line chart says nData instead, so an entry copied from there does not fit
// unchanged. SetLinexData takes one integer for a name, so SetLinexData("a", 12) hands on a and
// 12, whereas SetBarDataObj takes a name with an array.
#define ORV_WEQ_LINECATEGORY_METHODS(M)                                                                       \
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
    M(void, SetLineWidth, (int width), (width))                                                               \
    M(void, SetLineTpye, (const ORV::StrWrapper& type), (type))                                               \
    M(void, SetNodeType, (const ORV::StrWrapper& type), (type))                                               \
    M(void, SetNodeSize, (int size), (size))                                                                  \
    M(void, SetXAxisSize, (int size), (size))                                                                 \
    M(void, SetyAxisSize, (int size), (size))                                                                 \
    M(void, SetyAxisData, (const ORV::ORVArray& data), (array("arrData", data)))                              \
    M(void, SetseriesFirstData, (const ORV::ORVArray& data), (array("arrLinetData", data)))                   \
    M(void, SetserieslineStyleColor, (const ORV::StrWrapper& color), (color))                                 \
    M(void, SetBarDelete, (), ())                                                                             \
    M(void, SetLegendBarName, (const ORV::StrWrapper& first, const ORV::StrWrapper& second), (first, second)) \
    M(void, SetLinexData, (const ORV::StrWrapper& name, int value), (name, value))                            \
    M(void, SetBarDataObj, (const ORV::StrWrapper& name, const ORV::ORVArray& data), (name, array("arrData", data)))

class ORVWEQ_API CORVWEQLineCategory : public CORVWEQControlBase<CORVWEQLineCategory> {
public:
    static constexpr char kControlName[] = "LineCategory";
    // A single id, 162, and the closing -1.
    static constexpr int kTemplateIds[] = {162, -1};

    CORVWEQLineCategory() = default;
    // Explicit, so a plain control is not converted unasked. The using line below keeps the base's
    // assignment operators from being hidden by the implicit ones of this class.
    explicit CORVWEQLineCategory(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    ORV_WEQ_LINECATEGORY_METHODS(ORV_WEQ_DECLARE)
};
