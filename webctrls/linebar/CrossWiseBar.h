/*
 * Builds the chart's class from a single method list, expanded here into declarations and in
 * CrossWiseBar.cpp into the script table and the definitions. Callers add entries first and then
 * address them by index to change the value, the colours or the mark position. The maximum, bar
 * height, gaps and border take no index, so they are set for the chart as a whole.
 */
#pragma once
// The cross-wise bar chart: data entries as bars laid across the chart, one above the other,
// each with a value against a maximum, a data and a background colour, a border and a mark
// position; and a legend. Its page element draws it; every method is one script call on that
// element, run without waiting.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The parentheses around parameters and arguments keep each list a single macro argument despite
// its commas. AddData puts its integer second, between the texts, so AddData("a", 40, "b", "c")
// hands on a, 40, b, c in that order. SetBothSizeGap takes the top gap before the bottom one; as
// both are integers, swapping them still compiles. The same holds for index and value in
// SetDataByIndex.
#define ORV_WEQ_CROSSWISEBAR_METHODS(M)                                                                       \
    M(void, SetBackgroundColor, (const ORV::StrWrapper& color), (color))                                      \
    M(void, SetDataColorByIndex, (int index, const ORV::StrWrapper& color), (index, color))                   \
    M(void, SetDataBgColorByIndex, (int index, const ORV::StrWrapper& color), (index, color))                 \
    M(void, SetBarHeight, (int height), (height))                                                             \
    M(void, SetBothSizeGap, (int topGap, int bottomGap), (topGap, bottomGap))                                 \
    M(void, AddData,                                                                                          \
      (const ORV::StrWrapper& first, int value, const ORV::StrWrapper& second, const ORV::StrWrapper& third), \
      (first, value, second, third))                                                                          \
    M(void, SetDataByIndex, (int index, int value), (index, value))                                           \
    M(void, SetMaxValue, (int value), (value))                                                                \
    M(void, DeleteDataByIndex, (int index), (index))                                                          \
    M(void, SetMarkPosByIndex, (int index, int position), (index, position))                                  \
    M(void, ClearData, (), ())                                                                                \
    M(void, SetLegendFontColor, (const ORV::StrWrapper& color), (color))                                      \
    M(void, SetLegendFontSize, (int size), (size))                                                            \
    M(void, SetRectSize, (int size), (size))                                                                  \
    M(void, SetLegendPos, (const ORV::StrWrapper& left, const ORV::StrWrapper& bottom), (left, bottom))       \
    M(void, SetLegendIconSize, (int size), (size))                                                            \
    M(void, SetLegendIconShap, (const ORV::StrWrapper& shape), (shape))                                       \
    M(void, SetBarBorderColor, (const ORV::StrWrapper& color), (color))                                       \
    M(void, SetBarBorderSize, (int size), (size))

class ORVWEQ_API CORVWEQCrossWiseBar : public CORVWEQControlBase<CORVWEQCrossWiseBar> {
public:
    static constexpr char kControlName[] = "CrossWiseBar";
    // A single id, 123, stands before the closing -1.
    static constexpr int kTemplateIds[] = {123, -1};

    CORVWEQCrossWiseBar() = default;
    // Explicit, so the conversion from a plain control must be written out; the base class
    // receives the control.
    explicit CORVWEQCrossWiseBar(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    ORV_WEQ_CROSSWISEBAR_METHODS(ORV_WEQ_DECLARE)
};
