/*
 * Holds the broken-line chart's calls as rows and lets the preprocessor build the class members
 * from them. The source file runs the same rows through two more macros, one for the script table
 * and one for the bodies, so the C++ signature and the script entry of a call come from the same
 * text. ClearAllData is the first row and SetleftValueRange the second; moving either would change
 * its place among the script functions. Correcting the spelling of a name here would rename the
 * C++ method for its callers and take it away from the page's own name.
 */
#pragma once
// The polar broken-line chart: data lines on polar axes inside six rings, with ring labels from a
// minimum to a maximum with a unit, tick colours, a centre text and value, and a legend of three
// texts. The page's names are kept as they are ("SetleftValueRange", "Fitst").
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the page's method table, which is also the order of the script
// functions.
#define ORV_WEQ_POLARBROKENLINE_METHODS(M)                                                                 \
    M(void, ClearAllData, (), ())                                                                          \
    M(void, SetleftValueRange, (int first, int second), (first, second))                                   \
    M(void, AddLine,                                                                                       \
      (const ORV::ORVArray& values, const ORV::StrWrapper& text, bool flag),                               \
      (array("arr", values), text, flag))                                                                  \
    M(void, AddValueLine,                                                                                  \
      (const ORV::ORVArray& values, const ORV::StrWrapper& text, bool flag),                               \
      (array("arr", values), text, flag))                                                                  \
    M(void, SetCircleLabel, (int min, int max, const ORV::StrWrapper& unit), (min, max, unit))             \
    M(void, SetLabelColor, (const ORV::StrWrapper& color), (color))                                        \
    M(void, SetPolarLabelColor, (const ORV::StrWrapper& color), (color))                                   \
    M(void, SetPolarColor, (const ORV::StrWrapper& color), (color))                                        \
    M(void, SetFitstCircleColor, (const ORV::StrWrapper& color), (color))                                  \
    M(void, SetFitstAxisTickColor, (const ORV::StrWrapper& color), (color))                                \
    M(void, SetSecondCircleColor, (const ORV::StrWrapper& color), (color))                                 \
    M(void, SetThirdCircleColor, (const ORV::StrWrapper& color), (color))                                  \
    M(void, SetFourthCircleColor, (const ORV::StrWrapper& color), (color))                                 \
    M(void, SetFourthCircleTickColor, (const ORV::StrWrapper& color), (color))                             \
    M(void, SetFifthCircleColor, (const ORV::StrWrapper& color), (color))                                  \
    M(void, SetSixthCircleColor, (const ORV::StrWrapper& color), (color))                                  \
    M(void, SetSixthCircleTickColor, (const ORV::StrWrapper& color), (color))                              \
    M(void, SetCenterHalfCircle, (const ORV::StrWrapper& color), (color))                                  \
    M(void, SetLegendTextColor, (const ORV::StrWrapper& color), (color))                                   \
    M(void, SetCenterLabel, (const ORV::StrWrapper& label), (label))                                       \
    M(void, SetCenterLabelColor, (const ORV::StrWrapper& color), (color))                                  \
    M(void, SetCenterLabelFontSize, (int size), (size))                                                    \
    M(void, SetCenterLabelPos, (const ORV::StrWrapper& left, const ORV::StrWrapper& top), (left, top))     \
    M(void, SetDemoLegendData,                                                                             \
      (const ORV::StrWrapper& text1, const ORV::StrWrapper& text2, const ORV::StrWrapper& text3),          \
      (text1, text2, text3))                                                                               \
    M(void, SetLegendPos, (const ORV::StrWrapper& left, const ORV::StrWrapper& top), (left, top))          \
    M(void, SetCenterValue, (int value), (value))                                                          \
    M(void, SetCenterValueColor, (const ORV::StrWrapper& color), (color))                                  \
    M(void, SetCenterValueFontSize, (int size), (size))                                                    \
    M(void, SetLegendFontSize, (int size), (size))                                                         \
    M(void, SetValueLineInfo,                                                                              \
      (int index, const ORV::StrWrapper& color, const ORV::StrWrapper& symbol, const ORV::StrWrapper& fillColor), \
      (index, color, symbol, fillColor))

// Many of the setters take a single colour text and differ only in name, so the compiler cannot
// notice when one ring's setter is called in place of another's. The rings run from
// SetFitstCircleColor to SetSixthCircleColor, and only the first, fourth and sixth have a tick
// colour setter beside the ring colour.
class ORVWEQ_API CORVWEQPolarBrokenLine : public CORVWEQControlBase<CORVWEQPolarBrokenLine> {
public:
    // Declared as an array, so its size is part of its type: fifteen characters and the
    // terminating zero make sixteen.
    static constexpr char kControlName[] = "PolarBrokenLine";
    static constexpr int kTemplateIds[] = {111, -1};

    // Needed beside the converting constructor, whose presence suppresses the implicit default
    // constructor.
    CORVWEQPolarBrokenLine() = default;
    // The base receives the control, and nothing else is set up here. The using line below is
    // required for assignments other than copying from the same class, since the implicit copy
    // assignment hides the operators inherited from the base.
    explicit CORVWEQPolarBrokenLine(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    // AddLine and AddValueLine have the same parameters and both pair their array with "arr", so
    // only the method called tells the two kinds of line apart. SetCircleLabel(0, 100, "%") sends
    // the minimum, the maximum and then the unit; two integers swapped by mistake would still
    // compile. SetCenterLabelPos and SetLegendPos take left before top, both as texts and not as
    // numbers. SetValueLineInfo starts with the index of the line, followed by three texts:
    // colour, symbol and fill colour.
    ORV_WEQ_POLARBROKENLINE_METHODS(ORV_WEQ_DECLARE)
};
