/*
 * Declares the class for a chart that combines two kinds of data, again from one method list: the
 * class body expands it into declarations, HistogramAndBrokenLine.cpp into the script table and
 * the definitions. Columns and line each have their own methods to add, set, delete and clear, and
 * a single value is addressed by its x label instead of an index. The label is therefore the key
 * that a caller has to keep in order to change or delete a value later. DeleteXLabel and
 * ClearXAxis form a separate group that addresses the axis both series share.
 */
#pragma once
// The histogram with broken line: one series of columns and one broken line over a shared
// x axis, a left and a right y axis, mark lines, a tooltip, two legend entries with icons and a
// displayed range. Its page element draws it; every method is one script call on that element,
// run without waiting. The legend icons are written under the image folder.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// Icon arguments go through image(), unlike the other texts, because the icons lie under the image
// folder; a new entry that takes an icon needs the same wrapper. Several entries take parameters
// of one type, where a swap still compiles, so the order matters: SetTipTextColor takes the title,
// line value and column value colours, SetLineIconColor the colour before the border colour, and
// SetDataZommRange the start before the end. SetDataZommRange(20, 80) thus hands on 20 and then
// 80. Entries that run over several lines need the backslash on each of them, or the macro ends
// early.
#define ORV_WEQ_HISTOGRAMANDBROKENLINE_METHODS(M)                                                           \
    M(void, AddHistogramData, (const ORV::StrWrapper& label, int value), (label, value))                    \
    M(void, AddBrokenLineData, (const ORV::StrWrapper& label, int value), (label, value))                   \
    M(void, ClearHistogramData, (), ())                                                                     \
    M(void, ClearBrokenLineData, (), ())                                                                    \
    M(void, ClearXAxis, (), ())                                                                             \
    M(void, SetHistogramDataByXLabel, (const ORV::StrWrapper& label, int value), (label, value))            \
    M(void, SetBrokenLineDataByXLabel, (const ORV::StrWrapper& label, int value), (label, value))           \
    M(void, DeleteHistogramDataByXLabel, (const ORV::StrWrapper& label), (label))                           \
    M(void, DeleteBrokenLineDataByXLabel, (const ORV::StrWrapper& label), (label))                          \
    M(void, DeleteXLabel, (const ORV::StrWrapper& label), (label))                                          \
    M(void, SetBgColor, (const ORV::StrWrapper& color), (color))                                            \
    M(void, SetXLabelColor, (const ORV::StrWrapper& color), (color))                                        \
    M(void, SetLeftYLabelColor, (const ORV::StrWrapper& color), (color))                                    \
    M(void, SetRightYLabelColor, (const ORV::StrWrapper& color), (color))                                   \
    M(void, SetXAxisLineColor, (const ORV::StrWrapper& color), (color))                                     \
    M(void, SetLeftYAxisLineColor, (const ORV::StrWrapper& color), (color))                                 \
    M(void, SetRightYAxisLineColor, (const ORV::StrWrapper& color), (color))                                \
    M(void, SetLeftYAxisTickColor, (const ORV::StrWrapper& color), (color))                                 \
    M(void, SetRightYAxisTickColor, (const ORV::StrWrapper& color), (color))                                \
    M(void, SetLegendTextColor, (const ORV::StrWrapper& color), (color))                                    \
    M(void, SetColumnColor, (const ORV::StrWrapper& color), (color))                                        \
    M(void, SetLineColor, (const ORV::StrWrapper& color), (color))                                          \
    M(void, SetLineIconColor, (const ORV::StrWrapper& color, const ORV::StrWrapper& borderColor),           \
      (color, borderColor))                                                                                 \
    M(void, SetVerMarkLineColor, (const ORV::StrWrapper& color), (color))                                   \
    M(void, SetHorMarkLineColor, (const ORV::StrWrapper& color), (color))                                   \
    M(void, SetTipBgColor, (const ORV::StrWrapper& color), (color))                                         \
    M(void, SetTipBorderColor, (const ORV::StrWrapper& color), (color))                                     \
    M(void, SetTipTextColor,                                                                                \
      (const ORV::StrWrapper& titleColor, const ORV::StrWrapper& lineValueColor,                            \
       const ORV::StrWrapper& columnValueColor),                                                            \
      (titleColor, lineValueColor, columnValueColor))                                                       \
    M(void, SetXLabelFontSize, (int size), (size))                                                          \
    M(void, SetLeftYLabelFontSize, (int size), (size))                                                      \
    M(void, SetRightYLabelFontSize, (int size), (size))                                                     \
    M(void, SetLegendFontSize, (int size), (size))                                                          \
    M(void, SetLegendLabel, (const ORV::StrWrapper& first, const ORV::StrWrapper& second), (first, second)) \
    M(void, SetLegendPos, (const ORV::StrWrapper& right, const ORV::StrWrapper& top), (right, top))         \
    M(void, SetFirstLegendIcon, (const ORV::StrWrapper& icon), (image(icon)))                               \
    M(void, SetSecondLegendIcon, (const ORV::StrWrapper& icon), (image(icon)))                              \
    M(void, SetLegendGap, (int gap), (gap))                                                                 \
    M(void, SetLineAreaColor, (const ORV::StrWrapper& startColor, const ORV::StrWrapper& endColor),         \
      (startColor, endColor))                                                                               \
    M(void, SetDataZommRange, (int start, int end), (start, end))                                           \
    M(void, SetBarWidth, (int width), (width))

// The class passes itself to the base template as the type argument. Its name and ids are public
// static members, so the base can reach them through that argument without an object.
class ORVWEQ_API CORVWEQHistogramAndBrokenLine : public CORVWEQControlBase<CORVWEQHistogramAndBrokenLine> {
public:
    static constexpr char kControlName[] = "HistogramAndBrokenLine";
    // A single id, 109, and the closing -1; the length follows from the initialiser.
    static constexpr int kTemplateIds[] = {109, -1};

    // Written out because a class that declares another constructor gets no implicit default one.
    CORVWEQHistogramAndBrokenLine() = default;
    // Explicit, so that a plain control is not converted unasked. The using line below keeps the
    // base's assignment operators callable, which the class's own implicit ones would otherwise
    // hide.
    explicit CORVWEQHistogramAndBrokenLine(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    // Produces the declarations that match the definitions in the .cpp, as both come from the same
    // entries.
    ORV_WEQ_HISTOGRAMANDBROKENLINE_METHODS(ORV_WEQ_DECLARE)
};
