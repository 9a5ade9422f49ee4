/*
 * Declares a half-ring gauge that is write-only from the program's side: the rows of its macro
 * list all return void, so a caller that needs the current value later must keep it.
 * RightProgressBarHalf.cpp expands the same rows into bodies and script entries. Much of the list
 * matches the ring progress bar by name, but not always in its parameters.
 */
#pragma once
// The browser-drawn right half-ring progress bar: a bar along a half ring with a scale, the
// current value, an end icon and two legend texts. SetIconImage and SetTipBgImage put the image
// folder in front of their paths.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the class and of its script functions (WEQMethodList.h).
#define ORV_WEQ_RIGHTPROGRESSBARHALF_METHODS(M)                                                        \
    M(void, SetRadius, (const ORV::StrWrapper& radius), (radius))                                      \
    M(void, SetValueRange, (int minimum, int maximum), (minimum, maximum))                             \
    M(void, SetCurrentValue, (int value), (value))                                                     \
    M(void, SetLegendText, (const ORV::StrWrapper& first, const ORV::StrWrapper& second),              \
      (first, second))                                                                                 \
    M(void, SetDataColor, (const ORV::StrWrapper& color), (color))                                     \
    M(void, SetMinAndMaxColor, (const ORV::StrWrapper& color), (color))                                \
    M(void, SetLegendFontColor, (const ORV::StrWrapper& color), (color))                               \
    M(void, SetBarColor, (const ORV::StrWrapper& color), (color))                                      \
    M(void, SetSplitLineColor, (const ORV::StrWrapper& color), (color))                                \
    M(void, SetAxisTickColor, (const ORV::StrWrapper& color), (color))                                 \
    M(void, SetScaleLabelSize, (int size), (size))                                                     \
    M(void, SetTipFontSize, (int size), (size))                                                        \
    M(void, SetCurrentValueFontSize, (int size), (size))                                               \
    M(void, SetIconImage, (const ORV::StrWrapper& path), (image(path)))                                \
    M(void, SetTipBgImage, (const ORV::StrWrapper& path), (image(path)))                               \
    M(void, SetBgColor, (const ORV::StrWrapper& color), (color))                                       \
    M(void, SetMinValuePos, (const ORV::StrWrapper& left, const ORV::StrWrapper& top), (left, top))    \
    M(void, SetMaxValuePos, (const ORV::StrWrapper& left, const ORV::StrWrapper& bottom),              \
      (left, bottom))                                                                                  \
    M(void, SetFirstLegendPos, (const ORV::StrWrapper& left, const ORV::StrWrapper& top), (left, top)) \
    M(void, SetSecondLegendPos, (const ORV::StrWrapper& left, const ORV::StrWrapper& bottom),          \
      (left, bottom))                                                                                  \
    M(void, SetCurrentValuePos, (const ORV::StrWrapper& left, const ORV::StrWrapper& bottom),          \
      (left, bottom))                                                                                  \
    M(void, SetStartAndEndAngle, (int startAngle, int endAngle), (startAngle, endAngle))

class ORVWEQ_API CORVWEQRightProgressBarHalf : public CORVWEQControlBase<CORVWEQRightProgressBarHalf> {
public:
    static constexpr char kControlName[] = "RightProgressBarHalf";
    // The id 117 belongs to this control alone among the indicators; the full ring uses 114. The
    // -1 closes the list.
    static constexpr int kTemplateIds[] = {117, -1};
    // Suits a list without getters. A row that returned a value would need an answer from the
    // page, which this flag does not fit.
    static constexpr bool kRunsWithoutWaiting = true;

    CORVWEQRightProgressBarHalf() = default;
    // Explicit, so that a CCtrlBase passed where a half-ring bar is expected does not convert by
    // itself.
    explicit CORVWEQRightProgressBarHalf(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    // Code moved over from the ring progress bar needs care with positions. SetMinValuePos takes
    // left and top here but right and top there, and SetCurrentValuePos takes left and bottom here
    // but right and bottom there. Both forms are pairs of strings, so the old call still compiles
    // and the first offset then counts from the other side. SetRadius takes a string, while the
    // angles, the range and the font sizes are integers.
    ORV_WEQ_RIGHTPROGRESSBARHALF_METHODS(ORV_WEQ_DECLARE)
};
