/*
 * Makes the histogram's class out of one method list, which the class body expands into
 * declarations and Histogram.cpp into the script table and the definitions. Setters send their
 * arguments to the page and return nothing, while the two entries with a return type other than
 * void bring a value back. Data can be replaced as a whole through an array, or changed, inserted
 * and deleted one value at a time by index.
 */
#pragma once
// The histogram: a column chart of one series of integers, with x-axis labels and a unit, a
// y axis with tick lines and one legend entry. Its page element draws it; every method is one
// script call on that element. Two methods wait for the page and read its answer: a value by
// index and the legend text.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The first item of an entry is the return type: int for GetDataByIndex and StrWrapper for
// GetLegendText, void for the rest. Methods without parameters still need both pairs of empty
// parentheses, since M takes four arguments. InsertDataByIndex(2, "Mar", 40) hands on index 2, the
// text and then 40. SetXLabel and SetXLabelByProp both name their array ArrText, but only the
// first passes a further text. SetLegendPos goes by left and bottom, SetXUnitPos by right and top,
// so the two pairs are not interchangeable.
#define ORV_WEQ_HISTOGRAM_METHODS(M)                                                                                 \
    M(void, SetBgColor, (const ORV::StrWrapper& color), (color))                                                     \
    M(void, SetXLabel, (const ORV::ORVArray& labels, const ORV::StrWrapper& text), (array("ArrText", labels), text)) \
    M(void, ClearAllData, (), ())                                                                                    \
    M(void, SetData, (const ORV::ORVArray& data), (array("ArrData", data)))                                          \
    M(void, SetXLabelByProp, (const ORV::ORVArray& labels), (array("ArrText", labels)))                              \
    M(void, SetXLabelColor, (const ORV::StrWrapper& color), (color))                                                 \
    M(void, SetYLabelColor, (const ORV::StrWrapper& color), (color))                                                 \
    M(void, SetXAxisLineColor, (const ORV::StrWrapper& color), (color))                                              \
    M(void, SetYAxisLineColor, (const ORV::StrWrapper& color), (color))                                              \
    M(void, SetYAxisTickColor, (const ORV::StrWrapper& color), (color))                                              \
    M(void, SetValueColColor, (const ORV::StrWrapper& color), (color))                                               \
    M(void, SetBgColColor, (const ORV::StrWrapper& color), (color))                                                  \
    M(void, SetBgColBorderColor, (const ORV::StrWrapper& color), (color))                                            \
    M(void, SetLegendTextColor, (const ORV::StrWrapper& color), (color))                                             \
    M(void, SetLegend, (const ORV::StrWrapper& text), (text))                                                        \
    M(void, SetLegendPos, (const ORV::StrWrapper& left, const ORV::StrWrapper& bottom), (left, bottom))              \
    M(void, SetLegendFontSize, (int size), (size))                                                                   \
    M(void, SetXFontSize, (int size), (size))                                                                        \
    M(void, SetXUnit, (const ORV::StrWrapper& unit), (unit))                                                         \
    M(void, SetXUnitFontSize, (int size), (size))                                                                    \
    M(void, SetXUnitPos, (const ORV::StrWrapper& right, const ORV::StrWrapper& top), (right, top))                   \
    M(void, SetYFontSize, (int size), (size))                                                                        \
    M(void, SetDataByIndex, (int index, int value), (index, value))                                                  \
    M(int, GetDataByIndex, (int index), (index))                                                                     \
    M(ORV::StrWrapper, GetLegendText, (), ())                                                                        \
    M(void, DeleteDataByIndex, (int index), (index))                                                                 \
    M(void, InsertDataByIndex, (int index, const ORV::StrWrapper& text, int value), (index, text, value))

class ORVWEQ_API CORVWEQHistogram : public CORVWEQControlBase<CORVWEQHistogram> {
public:
    static constexpr char kControlName[] = "Histogram";
    // A single id, 108, and the closing -1.
    static constexpr int kTemplateIds[] = {108, -1};

    // Declared because the converting constructor below would otherwise leave the class without a
    // default one.
    CORVWEQHistogram() = default;
    // Explicit, so a plain control becomes a histogram only where the code says so.
    explicit CORVWEQHistogram(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    // Expands the list into member declarations; a new entry in the list needs no line here.
    ORV_WEQ_HISTOGRAM_METHODS(ORV_WEQ_DECLARE)
};
