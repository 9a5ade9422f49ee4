/*
 * Declares the chart's class from a method list that names each method once and is expanded with a
 * different macro each time. The class body turns the list into declarations, and BarYears.cpp
 * turns it into the script table and the definitions, so one edit to the list reaches all three. A
 * call goes from the caller through the generated method to the page element. The class adds no
 * data members, so it keeps no copy of the values set through it.
 */
#pragma once
// The yearly bar chart: bar series over a category axis, with a titled value axis, a legend, a
// tooltip with an axis pointer, a grid background and x-axis ticks; bars set by index, one value
// by series and data index. Its page element draws it; every method is one script call on that
// element, run without waiting.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// Each entry gives M a return type, a name, a parameter list and an argument list. The last two
// stand in parentheses because their commas would otherwise split them into further macro
// arguments. The arguments keep the order written here: SetColumData(1, 3, 2.5) hands on series 1,
// data index 3 and value 2.5. An array travels with a quoted name that belongs to its method:
// SetBarDataObj uses nData, AddGroupData arrData. A // comment after a backslash-joined line would
// swallow the entries below it, so notes belong above the list.
#define ORV_WEQ_BARYEARS_METHODS(M)                                                                                 \
    M(void, SetBackgroundColor, (const ORV::StrWrapper& color), (color))                                            \
    M(void, SetAxisPointerStyle, (const ORV::StrWrapper& style), (style))                                           \
    M(void, SetToolTipBgColor, (const ORV::StrWrapper& color), (color))                                             \
    M(void, SetToolTipBorderColor, (const ORV::StrWrapper& color), (color))                                         \
    M(void, SetToolTipBorderWidth, (int width), (width))                                                            \
    M(void, SetToolTipColor, (const ORV::StrWrapper& color), (color))                                               \
    M(void, SetToolTipFontSize, (int size), (size))                                                                 \
    M(void, SetGridBgColor, (const ORV::StrWrapper& color), (color))                                                \
    M(void, SetAlignWithLabel, (bool align), (align))                                                               \
    M(void, SetAxisTickInside, (bool inside), (inside))                                                             \
    M(void, SetAxisTickColor, (const ORV::StrWrapper& color), (color))                                              \
    M(void, SetAxisTickWidth, (int width), (width))                                                                 \
    M(void, SetAxisTickLength, (int length), (length))                                                              \
    M(void, SetAxisTickStyle, (const ORV::StrWrapper& style), (style))                                              \
    M(void, SetxAxisData, (const ORV::ORVArray& data), (array("arrData", data)))                                    \
    M(void, SetyAxisName, (const ORV::StrWrapper& name), (name))                                                    \
    M(void, SetyAxisNameSize, (int size), (size))                                                                   \
    M(void, SetBarBgColorByIndex, (int index, const ORV::StrWrapper& color), (index, color))                        \
    M(void, SetBarWidthByIndex, (int index, const ORV::StrWrapper& width), (index, width))                          \
    M(void, SetBarDataObj, (const ORV::StrWrapper& name, const ORV::ORVArray& data), (name, array("nData", data)))  \
    M(void, SetBarDelete, (), ())                                                                                   \
    M(void, SetSeriesBarData, (int index, const ORV::ORVArray& data), (index, array("arrData", data)))              \
    M(void, SetLegendBarNameByIndex, (int index, const ORV::StrWrapper& name), (index, name))                       \
    M(void, SetColumData, (int series, int index, double value), (series, index, value))                            \
    M(void, AddGroupData, (const ORV::StrWrapper& name, const ORV::ORVArray& data), (name, array("arrData", data))) \
    M(void, SetLegendTextColor, (const ORV::StrWrapper& color), (color))                                            \
    M(void, SetXLabelColor, (const ORV::StrWrapper& color), (color))                                                \
    M(void, SetYLabelColor, (const ORV::StrWrapper& color), (color))                                                \
    M(void, SetXLabelSize, (int size), (size))                                                                      \
    M(void, SetYLabelSize, (int size), (size))                                                                      \
    M(void, SetLegendLabelSize, (int size), (size))                                                                 \
    M(void, SetIconShap, (const ORV::StrWrapper& shape), (shape))

class ORVWEQ_API CORVWEQBarYears : public CORVWEQControlBase<CORVWEQBarYears> {
public:
    static constexpr char kControlName[] = "BarYears";
    // One id, 153, then the closing -1; the array takes its length from the initialiser.
    static constexpr int kTemplateIds[] = {153, -1};

    // Has to be spelled out, because the constructor below suppresses the implicit default one.
    CORVWEQBarYears() = default;
    // Explicit, so a plain control does not turn into a bar chart unasked; the control is handed
    // on to the base class.
    explicit CORVWEQBarYears(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    ORV_WEQ_BARYEARS_METHODS(ORV_WEQ_DECLARE)
};
