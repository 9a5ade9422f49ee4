/*
 * Exposes the polar chart as a class whose methods come from one list of four-part rows. The third
 * part is the parameter list and the fourth is what is sent on, so the two may differ: a text goes
 * through as it is, while the values of a line are first wrapped as array("arr", values). The
 * parentheses around both parts keep their commas from splitting the row into more macro
 * arguments. The class declares the rows, and the source file defines them and builds the script
 * table from them.
 */
#pragma once
// The single polar broken-line chart: data lines on polar axes inside five rings, with ring labels,
// a scale of two maxima and a minimum, tips and a legend of two texts. The array of its two line
// methods is their second argument.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the page's method table, which is also the order of the script
// functions.
#define ORV_WEQ_SINGLEPOLARBROKENLINE_METHODS(M)                                                           \
    M(void, SetCircleLabel, (int min, int max, const ORV::StrWrapper& unit), (min, max, unit))             \
    M(void, ClearAllData, (), ())                                                                          \
    M(void, SetValueRange, (int firstMax, int secondMax, int min), (firstMax, secondMax, min))             \
    M(void, AddValueLine,                                                                                  \
      (const ORV::StrWrapper& name, const ORV::ORVArray& values, const ORV::StrWrapper& text1, const ORV::StrWrapper& text2, const ORV::StrWrapper& text3, bool flag), \
      (name, array("arr", values), text1, text2, text3, flag))                                             \
    M(void, AddValueLineSecond,                                                                            \
      (const ORV::StrWrapper& name, const ORV::ORVArray& values, const ORV::StrWrapper& text1, const ORV::StrWrapper& text2, const ORV::StrWrapper& text3, bool flag), \
      (name, array("arr", values), text1, text2, text3, flag))                                             \
    M(void, SetLabelColor, (const ORV::StrWrapper& color), (color))                                        \
    M(void, SetLabelFontSize, (int size), (size))                                                          \
    M(void, SetPolarLabelColor, (const ORV::StrWrapper& color), (color))                                   \
    M(void, SetPolarLabelFontSize, (int size), (size))                                                     \
    M(void, SetPolarColor, (const ORV::StrWrapper& color), (color))                                        \
    M(void, SetFitstCircleColor, (const ORV::StrWrapper& color), (color))                                  \
    M(void, SetFitstAxisTickColor, (const ORV::StrWrapper& color), (color))                                \
    M(void, SetSecondCircleColor, (const ORV::StrWrapper& color), (color))                                 \
    M(void, SetThirdCircleColor, (const ORV::StrWrapper& color), (color))                                  \
    M(void, SetThirdCircleTickColor, (const ORV::StrWrapper& color), (color))                              \
    M(void, SetFourthCircleColor, (const ORV::StrWrapper& color), (color))                                 \
    M(void, SetFourthCircleTickColor, (const ORV::StrWrapper& color), (color))                             \
    M(void, SetFifthCircleColor, (const ORV::StrWrapper& color), (color))                                  \
    M(void, SetFifthCircleTickColor, (const ORV::StrWrapper& color), (color))                              \
    M(void, SetLegendTextColor, (const ORV::StrWrapper& color), (color))                                   \
    M(void, SetTipTextColor, (const ORV::StrWrapper& color), (color))                                      \
    M(void, SetTipBgColor, (const ORV::StrWrapper& color), (color))                                        \
    M(void, SetTipBorderColor, (const ORV::StrWrapper& color), (color))                                    \
    M(void, SetValueByIndex, (const ORV::StrWrapper& text, int index, int value), (text, index, value))    \
    M(void, SetLegendFontSize, (int size), (size))                                                         \
    M(void, SetLegendPos, (const ORV::StrWrapper& left, const ORV::StrWrapper& bottom), (left, bottom))    \
    M(void, SetDemoLegendData,                                                                             \
      (const ORV::StrWrapper& text1, const ORV::StrWrapper& text2),                                        \
      (text1, text2))                                                                                      \
    M(void, SetValueLineInfo,                                                                              \
      (const ORV::StrWrapper& name, const ORV::StrWrapper& color, const ORV::StrWrapper& symbol, const ORV::StrWrapper& legendSymbol, const ORV::StrWrapper& fillColor), \
      (name, color, symbol, legendSymbol, fillColor))

// The class hands itself to its base as the template argument, which lets the base reach the
// constants below without virtual calls. They must stay public, or the base would need to be a
// friend.
class ORVWEQ_API CORVWEQSinglePolarBrokenLine : public CORVWEQControlBase<CORVWEQSinglePolarBrokenLine> {
public:
    static constexpr char kControlName[] = "SinglePolarBrokenLine";
    // The id 115 is followed by -1 inside the array itself, so its element count is 2 and not 1.
    static constexpr int kTemplateIds[] = {115, -1};

    // Has to be written out, because the constructor below suppresses the implicit default
    // constructor.
    CORVWEQSinglePolarBrokenLine() = default;
    explicit CORVWEQSinglePolarBrokenLine(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    // The place of the minimum differs between two setters: a scale from 0 with maxima 100 and 200
    // is SetValueRange(100, 200, 0), while a label range from 0 to 100 is SetCircleLabel(0, 100,
    // unit). These numbers are all int, so a mixed-up order still compiles. AddValueLine and
    // AddValueLineSecond share one signature and differ only in the name handed to the macros.
    // SetValueLineInfo takes five texts with the line's name first, where a swap goes unnoticed in
    // the same way.
    ORV_WEQ_SINGLEPOLARBROKENLINE_METHODS(ORV_WEQ_DECLARE)
};
