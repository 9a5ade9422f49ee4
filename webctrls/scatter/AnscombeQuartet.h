/*
 * Offers the quartet chart as a class that callers fill series by series, with the series name as
 * the key that ties data, symbol size and colour together. Its methods exist only as rows of one
 * list, which the class turns into declarations and the source file into definitions and scripts.
 * Each row but the last must end in a backslash, since a missing one ends the macro early. A line
 * comment between the rows would swallow all rows after it, because the lines are joined before
 * comments are removed.
 */
#pragma once
// The Anscombe quartet chart: named scatter series and straight lines on two value axes, with a
// title and a tooltip. Coordinates are doubles, sent with two decimals.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the page's method table, which is also the order of the script
// functions.
#define ORV_WEQ_ANSCOMBEQUARTET_METHODS(M)                                                                 \
    M(void, SetDrawColor, (bool draw), (draw))                                                             \
    M(void, SetCtrlBgColor, (const ORV::StrWrapper& color), (color))                                       \
    M(void, SetCtrlBgImg, (const ORV::StrWrapper& path), (image(path)))                                    \
    M(void, ClearScatterData, (), ())                                                                      \
    M(void, AddScatterData,                                                                                \
      (const ORV::ORVArray& data, const ORV::StrWrapper& seriesName),                                      \
      (array("arrData", data), seriesName))                                                                \
    M(void, AddOneScatterData,                                                                             \
      (double x, double y, const ORV::StrWrapper& seriesName),                                             \
      (x, y, seriesName))                                                                                  \
    M(void, AddLineData,                                                                                   \
      (int value1, int value2, int value3, int value4, const ORV::StrWrapper& text1, const ORV::StrWrapper& text2), \
      (value1, value2, value3, value4, text1, text2))                                                      \
    M(void, DeleteScatterData, (const ORV::StrWrapper& seriesName), (seriesName))                          \
    M(void, DeleteDataByIndex, (int index, const ORV::StrWrapper& seriesName), (index, seriesName))        \
    M(void, GetDataByIndexAndName, (int index, const ORV::StrWrapper& seriesName), (index, seriesName))    \
    M(void, ChangeScatterData,                                                                             \
      (const ORV::StrWrapper& seriesName, int index, double x, double y),                                  \
      (seriesName, index, x, y))                                                                           \
    M(void, DeleteLineData, (const ORV::StrWrapper& name), (name))                                         \
    M(void, SetScatterSymbolSize, (int size, const ORV::StrWrapper& seriesName), (size, seriesName))       \
    M(void, SetScatterColor,                                                                               \
      (const ORV::StrWrapper& seriesName, const ORV::StrWrapper& color),                                   \
      (seriesName, color))                                                                                 \
    M(void, SetLineColorByName,                                                                            \
      (const ORV::StrWrapper& seriesName, const ORV::StrWrapper& color),                                   \
      (seriesName, color))                                                                                 \
    M(void, SetAnscombeQuartetTitle, (const ORV::StrWrapper& title), (title))                              \
    M(void, SetAnscombeQuartetTitlePositionLeft, (const ORV::StrWrapper& left), (left))                    \
    M(void, SetAnscombeQuartetTitlePositionTop, (const ORV::StrWrapper& top), (top))                       \
    M(void, SetAnscombeQuartetTitleFontSize, (int size), (size))                                           \
    M(void, SetAnscombeQuartetTitleColor, (const ORV::StrWrapper& color), (color))                         \
    M(void, SetAnscombeQuartetTitleFontWeight, (const ORV::StrWrapper& weight), (weight))                  \
    M(void, SetTooltipTextColor, (const ORV::StrWrapper& color), (color))                                  \
    M(void, SetTooltipTextFontSize, (int size), (size))                                                    \
    M(void, SetTooltipTextFontWeight, (const ORV::StrWrapper& weight), (weight))                           \
    M(void, SetTooltipBackgroundColor, (const ORV::StrWrapper& color), (color))                            \
    M(void, SetYAxisLineAxisLabelColor, (const ORV::StrWrapper& color), (color))                           \
    M(void, SetXAxisLineAxisLabelColor, (const ORV::StrWrapper& color), (color))                           \
    M(void, SetYAxisAxisLabelFontSize, (int size), (size))                                                 \
    M(void, SetXAxisAxisLabelFontSize, (int size), (size))                                                 \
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
    M(void, SetXAxisMinValueAndMaxValue, (int min, int max), (min, max))                                   \
    M(void, SetYAxisMinValueAndMaxValue, (int min, int max), (min, max))                                   \
    M(void, SetYAxisSplitLine, (bool hidden), (hidden))                                                    \
    M(void, SetXAxisSplitLine, (bool hidden), (hidden))

// The base is a template instantiated with this class while the class is still incomplete. Code in
// the base can therefore read the constants below inside its member function bodies, but not in
// its own class-level declarations. A new chart class has to name itself in the angle brackets;
// with another chart's name there, the base would work with that chart's constants.
class ORVWEQ_API CORVWEQAnscombeQuartet : public CORVWEQControlBase<CORVWEQAnscombeQuartet> {
public:
    // A char array and not a pointer: sizeof gives 16 here, the 15 letters and the closing null,
    // so code that needs the length has to subtract one.
    static constexpr char kControlName[] = "AnscombeQuartet";
    // Holds 185 and then -1. A further id belongs before the -1, so that the array keeps ending
    // with it like those of the other charts.
    static constexpr int kTemplateIds[] = {185, -1};

    // Allows a chart object to exist before there is a control to wrap; the constructor below
    // would otherwise remove this possibility.
    CORVWEQAnscombeQuartet() = default;
    // Because this constructor is explicit, a plain assignment from a control cannot convert
    // through it. Such an assignment can use only a base operator= that accepts the control, and
    // the using-declaration below keeps those operators visible; the class's own implicit
    // assignment would hide them.
    explicit CORVWEQAnscombeQuartet(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    // The series name has no fixed place: it comes last in AddOneScatterData(x, y, seriesName) and
    // DeleteDataByIndex(index, seriesName), but first in ChangeScatterData(seriesName, index, x,
    // y) and in the two colour setters that take it. AddLineData takes int values, so a 3.7 passed
    // to it is cut to 3 before anything is sent, and the same holds for the minimum and maximum of
    // both axes; the scatter points are taken as double. GetDataByIndexAndName returns void, so
    // the caller gets no point back from the call.
    ORV_WEQ_ANSCOMBEQUARTET_METHODS(ORV_WEQ_DECLARE)
};
