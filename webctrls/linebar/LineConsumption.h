/*
 * Declares the chart's class from one method list; the class body makes declarations of it and
 * LineConsumption.cpp the script table and the definitions. Most data methods name the line they
 * act on, so the line's name is the key that ties together its data, its colour and its areas. An
 * area has a name of its own within that line, and line and area name together select the one to
 * delete. Segments of the visual map are addressed by index and take no line name.
 */
#pragma once
// The consumption line chart: the logarithmic line chart's methods (SetAddData with its own array
// variable) and named time areas on a line, their colour, a visual map of value segments, the
// names of both axes and the legend's visibility. Its page element draws it; every method is one
// script call on that element, run without waiting.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// SetVisualMap takes the upper bound before the lower one: going by the parameter names,
// SetVisualMap(0, 8, 6, color) describes segment 0 for values above 6 and up to 8. Both are
// integers, so a swap still compiles. SetAreaSize and SetAddAreaSize have the same five parameters
// and differ only in the method called; in both, start and end are texts and follow the index.
// SetRemoveClass selects by index, SetRemoveClassByName by line name. SetAddData passes a line
// name with its array, AddDataForProp the array alone, and both name it arrData.
#define ORV_WEQ_LINECONSUMPTION_METHODS(M)                                                                        \
    M(void, SetBackgroundColor, (const ORV::StrWrapper& color), (color))                                          \
    M(void, SetTextName, (const ORV::StrWrapper& title), (title))                                                 \
    M(void, SetSubTextName, (const ORV::StrWrapper& subtitle), (subtitle))                                        \
    M(void, SetLineWidth, (int width), (width))                                                                   \
    M(void, SetLineTpye, (const ORV::StrWrapper& type), (type))                                                   \
    M(void, SetLineColor, (const ORV::StrWrapper& line, const ORV::StrWrapper& color), (line, color))             \
    M(void, SetAreaColor, (const ORV::StrWrapper& line, const ORV::StrWrapper& color), (line, color))             \
    M(void, SetAreaSize,                                                                                          \
      (const ORV::StrWrapper& line, const ORV::StrWrapper& area, int index, const ORV::StrWrapper& start,         \
       const ORV::StrWrapper& end),                                                                               \
      (line, area, index, start, end))                                                                            \
    M(void, SetAddAreaSize,                                                                                       \
      (const ORV::StrWrapper& line, const ORV::StrWrapper& area, int index, const ORV::StrWrapper& start,         \
       const ORV::StrWrapper& end),                                                                               \
      (line, area, index, start, end))                                                                            \
    M(void, SetDelAreaSize, (const ORV::StrWrapper& line, const ORV::StrWrapper& area), (line, area))             \
    M(void, SetVisualMap, (int index, int lte, int gt, const ORV::StrWrapper& color), (index, lte, gt, color))    \
    M(void, SetNodeType, (const ORV::StrWrapper& type), (type))                                                   \
    M(void, SetNodeSize, (int size), (size))                                                                      \
    M(void, SetXAxisSplitLine, (bool shown), (shown))                                                             \
    M(void, SetYAxisSplitLine, (bool shown), (shown))                                                             \
    M(void, SetXAxisTextColor, (const ORV::StrWrapper& color), (color))                                           \
    M(void, SetYAxisTextColor, (const ORV::StrWrapper& color), (color))                                           \
    M(void, SetXAxisTextSize, (int size), (size))                                                                 \
    M(void, SetXAxisNameSize, (int size), (size))                                                                 \
    M(void, SetYAxisTextSize, (int size), (size))                                                                 \
    M(void, SetYAxisNameSize, (int size), (size))                                                                 \
    M(void, SetXAxisName, (const ORV::StrWrapper& name), (name))                                                  \
    M(void, SetYAxisName, (const ORV::StrWrapper& name), (name))                                                  \
    M(void, SetXAxisValue, (const ORV::ORVArray& names), (array("arrName", names)))                               \
    M(void, SetLegendShow, (bool shown), (shown))                                                                 \
    M(void, SetAddData, (const ORV::StrWrapper& line, const ORV::ORVArray& data), (line, array("arrData", data))) \
    M(void, AddDataForProp, (const ORV::ORVArray& data), (array("arrData", data)))                                \
    M(void, SetData, (const ORV::StrWrapper& line, int first, int second), (line, first, second))                 \
    M(void, SetRemoveClass, (int index), (index))                                                                 \
    M(void, SetRemoveClassByName, (const ORV::StrWrapper& line), (line))                                          \
    M(void, SetClearData, (), ())

// Deriving from the base template with itself as argument gives each chart class its own base
// type, so static members of that base are not shared between charts.
class ORVWEQ_API CORVWEQLineConsumption : public CORVWEQControlBase<CORVWEQLineConsumption> {
public:
    static constexpr char kControlName[] = "LineConsumption";
    // A single id, 159, and the closing -1.
    static constexpr int kTemplateIds[] = {159, -1};

    // Kept explicitly, since the constructor below removes the implicit default one.
    CORVWEQLineConsumption() = default;
    // Explicit, so only a written conversion makes a consumption chart of a plain control.
    explicit CORVWEQLineConsumption(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    ORV_WEQ_LINECONSUMPTION_METHODS(ORV_WEQ_DECLARE)
};
