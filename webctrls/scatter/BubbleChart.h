/*
 * Presents the bubble chart as a class with two ways to address a point: by index within a named
 * series, or by year and state across the chart's data functions. The methods are rows of one
 * list; the class declares them, and the source file defines them and fills the script table in
 * the same order. The parameters in a row and the arguments after them must be kept in step by
 * hand. A name misspelt in the arguments shows up as a compile error, but two arguments of one
 * type in the wrong order do not.
 */
#pragma once
// The bubble chart: named series of points on two value axes, with a legend and a title. A
// point has two doubles (two decimals), an integer and two texts; data is added, deleted, asked
// for (nothing is read back) and changed by series name, index, year and state. A series'
// colours and labels are set by name: the name comes first in SetScatterColorByName and last in
// the two label setters, as the page takes them.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the page's method table, which is also the order of the script
// functions. The page spells "DeleteSCatterDataByName" and "Lable" as here; its axis label
// functions are the "Label" ones.
#define ORV_WEQ_BUBBLECHART_METHODS(M)                                                                     \
    M(void, SetDrawColor, (bool draw), (draw))                                                             \
    M(void, SetCtrlBgColor,                                                                                \
      (const ORV::StrWrapper& gradientStart, const ORV::StrWrapper& gradientEnd),                          \
      (gradientStart, gradientEnd))                                                                        \
    M(void, SetCtrlBgImg, (const ORV::StrWrapper& path), (image(path)))                                    \
    M(void, SetLegendTextColor, (const ORV::StrWrapper& color), (color))                                   \
    M(void, SetLegendTextSize, (int size), (size))                                                         \
    M(void, ClearScatterData, (), ())                                                                      \
    M(void, AddScatterData,                                                                                \
      (const ORV::ORVArray& data, const ORV::StrWrapper& seriesName),                                      \
      (array("arrData", data), seriesName))                                                                \
    M(void, AddOneScatterData,                                                                             \
      (double x, double y, int value, const ORV::StrWrapper& label, const ORV::StrWrapper& seriesName),    \
      (x, y, value, label, seriesName))                                                                    \
    M(void, DeleteSCatterDataByName, (const ORV::StrWrapper& seriesName), (seriesName))                    \
    M(void, DeleteDataByIndex, (int index, const ORV::StrWrapper& seriesName), (index, seriesName))        \
    M(void, DeleteDataByYearAndState,                                                                      \
      (const ORV::StrWrapper& year, const ORV::StrWrapper& state),                                         \
      (year, state))                                                                                       \
    M(void, GetDataByIndexAndName, (int index, const ORV::StrWrapper& seriesName), (index, seriesName))    \
    M(void, GetDataByYear, (const ORV::StrWrapper& year), (year))                                          \
    M(void, GetDataByYearAndState,                                                                         \
      (const ORV::StrWrapper& year, const ORV::StrWrapper& state),                                         \
      (year, state))                                                                                       \
    M(void, SetEditScatterData,                                                                            \
      (const ORV::StrWrapper& seriesName, int index, double x, double y),                                  \
      (seriesName, index, x, y))                                                                           \
    M(void, SetDataByYearAndState,                                                                         \
      (const ORV::StrWrapper& year, const ORV::StrWrapper& state, double x, double y),                     \
      (year, state, x, y))                                                                                 \
    M(void, SetBubbleChartTitle, (const ORV::StrWrapper& title), (title))                                  \
    M(void, SetTitleFontFamily, (const ORV::StrWrapper& family), (family))                                 \
    M(void, SetBubbleChartTitlePositionLeft, (const ORV::StrWrapper& left), (left))                        \
    M(void, SetBubbleChartTitlePositionTop, (const ORV::StrWrapper& top), (top))                           \
    M(void, SetBubbleChartTitleFontSize, (int size), (size))                                               \
    M(void, SetBubbleChartTitleColor, (const ORV::StrWrapper& color), (color))                             \
    M(void, SetBubbleChartTitleFontWeight, (const ORV::StrWrapper& weight), (weight))                      \
    M(void, SetScatterColorByName,                                                                         \
      (const ORV::StrWrapper& seriesName, const ORV::StrWrapper& shadowColor,                              \
       const ORV::StrWrapper& gradientStart, const ORV::StrWrapper& gradientEnd),                          \
      (seriesName, shadowColor, gradientStart, gradientEnd))                                               \
    M(void, SetSeriesLableColorByName,                                                                     \
      (const ORV::StrWrapper& color, const ORV::StrWrapper& seriesName),                                   \
      (color, seriesName))                                                                                 \
    M(void, SetSeriesLableFontSizeByName, (int size, const ORV::StrWrapper& seriesName), (size, seriesName)) \
    M(void, SetYAxisAxisLabelColor, (const ORV::StrWrapper& color), (color))                               \
    M(void, SetXAxisAxisLabelColor, (const ORV::StrWrapper& color), (color))                               \
    M(void, SetXAxisAxisLabelFontSize, (int size), (size))                                                 \
    M(void, SetYAxisAxisLabelFontSize, (int size), (size))                                                 \
    M(void, SetYAxisLineColor, (const ORV::StrWrapper& color), (color))                                    \
    M(void, SetYAxisLineType, (const ORV::StrWrapper& type), (type))                                       \
    M(void, SetYAxisTickColor, (const ORV::StrWrapper& color), (color))                                    \
    M(void, SetYAxisTickWidth, (int width), (width))                                                       \
    M(void, SetYAxisTickLength, (int length), (length))                                                    \
    M(void, SetYAxisTickType, (const ORV::StrWrapper& type), (type))                                       \
    M(void, SetXAxisLineColor, (const ORV::StrWrapper& color), (color))                                    \
    M(void, SetXAxisLineType, (const ORV::StrWrapper& type), (type))                                       \
    M(void, SetXAxisTickColor, (const ORV::StrWrapper& color), (color))                                    \
    M(void, SetXAxisTickWidth, (int width), (width))                                                       \
    M(void, SetXAxisTickLength, (int length), (length))                                                    \
    M(void, SetXAxisTickType, (const ORV::StrWrapper& type), (type))                                       \
    M(void, SetXAxisSplitLineColor, (const ORV::StrWrapper& color), (color))                               \
    M(void, SetYAxisSplitLineColor, (const ORV::StrWrapper& color), (color))                               \
    M(void, SetXAxisSplitLineType, (const ORV::StrWrapper& type), (type))                                  \
    M(void, SetYAxisSplitLineType, (const ORV::StrWrapper& type), (type))                                  \
    M(void, SetXAxisFontFamily, (const ORV::StrWrapper& family), (family))                                 \
    M(void, SetYAxisFontFamily, (const ORV::StrWrapper& family), (family))

// Uses the base template with itself as the argument, so what differs from chart to chart is found
// at compile time from the constants and the method list. The two using and constructor lines name
// the base without its angle brackets, which works because the base's own name is inherited into
// this scope.
class ORVWEQ_API CORVWEQBubbleChart : public CORVWEQControlBase<CORVWEQBubbleChart> {
public:
    // Being constexpr, the name is usable in constant expressions; its array has 12 elements, 11
    // letters and the closing null.
    static constexpr char kControlName[] = "BubbleChart";
    // The array length follows from the initialiser, so adding an id before the -1 needs no other
    // change to this declaration.
    static constexpr int kTemplateIds[] = {184, -1};
    // The base scatter chart sets the same constant, while the Anscombe quartet chart, which has
    // similar data methods, declares none. A new chart class copied from that one would therefore
    // lack this setting and get whatever the base offers under the name.
    static constexpr bool kRunsWithoutWaiting = true;

    // Keeps the class default constructible, for example as a member that is given its control
    // later by assignment.
    CORVWEQBubbleChart() = default;
    // Marked explicit because it accepts a general control: nothing in this signature ties the
    // argument to a bubble chart, so the caller has to ask for the conversion by writing the class
    // name.
    explicit CORVWEQBubbleChart(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    // Year and state are both texts, with the year first; DeleteDataByYearAndState(state, year)
    // would compile as well, so the order needs care. SetEditScatterData and SetDataByYearAndState
    // carry only x and y, so neither can give a point a new integer or label; these two are passed
    // only when the point is added, as in AddOneScatterData(1.5, 2.5, 30, label, seriesName).
    // SetCtrlBgColor takes a start and an end colour here, unlike the one colour of the other
    // scatter charts. SetScatterColorByName has four texts in a row: name, shadow, gradient start
    // and gradient end.
    ORV_WEQ_BUBBLECHART_METHODS(ORV_WEQ_DECLARE)
};
