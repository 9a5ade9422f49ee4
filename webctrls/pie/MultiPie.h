/*
 * Keeps the control's whole callable interface in one list of rows, each with a return type, a
 * name, the parameters and the arguments to send. The class expands the rows into declarations,
 * and the source file expands the same rows into the script table and the definitions, so one edit
 * to a row changes all three together. The position of a row matters as much as its content:
 * SetStartAngle is the fourth row, and a new row placed above it would make it the fifth and shift
 * every later one as well.
 */
#pragma once
// The multiple pie: named data items inside a set of circles (outermost and innermost dashed
// circles, a two-layer middle circle, an inner circle), with tick marks, a start angle and a text
// and a value in the middle. Items are added, changed, recoloured, resized and removed by name.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the page's method table, which is also the order of the script
// functions.
#define ORV_WEQ_MULTIPIE_METHODS(M)                                                                        \
    M(void, AddData,                                                                                       \
      (const ORV::StrWrapper& name, int value, const ORV::StrWrapper& text1, const ORV::StrWrapper& text2, const ORV::StrWrapper& text3), \
      (name, value, text1, text2, text3))                                                                  \
    M(void, ChangeDataByName,                                                                              \
      (const ORV::StrWrapper& name, const ORV::StrWrapper& text1, int value, const ORV::StrWrapper& text2), \
      (name, text1, value, text2))                                                                         \
    M(void, RemoveDataByName, (const ORV::StrWrapper& name), (name))                                       \
    M(void, SetStartAngle, (int angle), (angle))                                                           \
    M(void, SetTickMarksColor, (const ORV::StrWrapper& color), (color))                                    \
    M(void, SetOutermostCircleColor, (const ORV::StrWrapper& color), (color))                              \
    M(void, SetMiddleCircleColor,                                                                          \
      (const ORV::StrWrapper& downColor, const ORV::StrWrapper& upColor),                                  \
      (downColor, upColor))                                                                                \
    M(void, SetInsideCircleColor, (const ORV::StrWrapper& color), (color))                                 \
    M(void, SetInnermostCircleColor, (const ORV::StrWrapper& color), (color))                              \
    M(void, SetDataColorByName,                                                                            \
      (const ORV::StrWrapper& name, const ORV::StrWrapper& color),                                         \
      (name, color))                                                                                       \
    M(void, SetFirstDataColor, (const ORV::StrWrapper& color), (color))                                    \
    M(void, SetSecondDataColor, (const ORV::StrWrapper& color), (color))                                   \
    M(void, SetThirdDataColor, (const ORV::StrWrapper& color), (color))                                    \
    M(void, SetDataFontSizeByName, (const ORV::StrWrapper& name, int fontSize), (name, fontSize))          \
    M(void, SetFirstDataFontSize, (int size), (size))                                                      \
    M(void, SetSecondDataFontSize, (int size), (size))                                                     \
    M(void, SetThirdDataFontSize, (int size), (size))                                                      \
    M(void, SetMiddleCircleFillColor, (const ORV::StrWrapper& color), (color))                             \
    M(void, SetMiddleTextColor,                                                                            \
      (const ORV::StrWrapper& textColor, const ORV::StrWrapper& valueColor),                               \
      (textColor, valueColor))                                                                             \
    M(void, SetMiddleTextSize, (int textSize, int valueSize), (textSize, valueSize))                       \
    M(void, SetMiddleText, (const ORV::StrWrapper& text), (text))

// Derives from a base template that takes this class as its argument, which lets the base refer to
// the constants below at compile time, without virtual calls.
class ORVWEQ_API CORVWEQMultiPie : public CORVWEQControlBase<CORVWEQMultiPie> {
public:
    static constexpr char kControlName[] = "MultiPie";
    static constexpr int kTemplateIds[] = {118, -1};

    // Has to be written out, because the constructor below stops the compiler from supplying a
    // default one.
    CORVWEQMultiPie() = default;
    // Explicit, so a plain CCtrlBase does not turn into a multiple pie through an implicit
    // conversion. The using line that follows keeps the base's assignment operators usable; the
    // copy assignment the compiler declares for this class would otherwise hide them.
    explicit CORVWEQMultiPie(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    // The two data calls order their arguments differently. AddData("a", 30, "x", "y", "z") sends
    // the value second and three texts after it, while ChangeDataByName("a", "x", 40, "y") sends
    // the value third, between two texts. SetMiddleCircleColor takes the lower colour before the
    // upper one.
    ORV_WEQ_MULTIPIE_METHODS(ORV_WEQ_DECLARE)
};
