/*
 * Declares a ring gauge that is set up through many small setters and read through three getters.
 * Range, angles, current value, texts and positions go out in separate calls, and the class adds
 * no members that would tie them together. The macro list supplies the declarations here, and
 * ProgressBar.cpp turns the same rows into bodies and script entries.
 */
#pragma once
// The browser-drawn ring progress bar: a ring with a scale between two angles, the current value,
// two tip texts and an icon. The getters ask the page. Only SetIconImage puts the image folder in
// front of its path.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the class and of its script functions (WEQMethodList.h).
#define ORV_WEQ_PROGRESSBAR_METHODS(M)                                                                \
    M(void, SetBgColor, (const ORV::StrWrapper& color), (color))                                      \
    M(void, SetScaleMarkLength, (int length), (length))                                               \
    M(void, SetStartAndEndAngle, (int startAngle, int endAngle), (startAngle, endAngle))              \
    M(void, SetIconImage, (const ORV::StrWrapper& path), (image(path)))                               \
    M(void, SetValueRange, (int minimum, int maximum), (minimum, maximum))                            \
    M(void, SetMinAndMaxColor, (const ORV::StrWrapper& color), (color))                               \
    M(void, SetTipText, (const ORV::StrWrapper& beginTip, const ORV::StrWrapper& endTip),             \
      (beginTip, endTip))                                                                             \
    M(void, SetTipColor, (const ORV::StrWrapper& color), (color))                                     \
    M(void, SetCurrentValue, (int value), (value))                                                    \
    M(void, SetCurrentValueColor, (const ORV::StrWrapper& color), (color))                            \
    M(void, SetOuterRingColor, (const ORV::StrWrapper& color), (color))                               \
    M(void, SetOuterRingScaleColor, (const ORV::StrWrapper& color), (color))                          \
    M(void, SetSecondOuterRingColor, (const ORV::StrWrapper& color), (color))                         \
    M(void, SetThirdOuterRingColor, (const ORV::StrWrapper& color), (color))                          \
    M(void, SetRingBgColor, (const ORV::StrWrapper& color), (color))                                  \
    M(void, SetMaxAndMinValueFontSize, (int size), (size))                                            \
    M(void, SetTipFontSize, (int size), (size))                                                       \
    M(void, SetCurrentValueFontSize, (int size), (size))                                              \
    M(void, SetIconSize, (int width, int height), (width, height))                                    \
    M(void, SetMinValuePos, (const ORV::StrWrapper& right, const ORV::StrWrapper& top), (right, top)) \
    M(void, SetMaxValuePos, (const ORV::StrWrapper& left, const ORV::StrWrapper& bottom),             \
      (left, bottom))                                                                                 \
    M(void, SetBeginTipPos, (const ORV::StrWrapper& right, const ORV::StrWrapper& top), (right, top)) \
    M(void, SetEndTipPos, (const ORV::StrWrapper& right, const ORV::StrWrapper& bottom),              \
      (right, bottom))                                                                                \
    M(void, SetCurrentValuePos, (const ORV::StrWrapper& right, const ORV::StrWrapper& bottom),        \
      (right, bottom))                                                                                \
    M(void, SetRoundRadius, (int radius), (radius))                                                   \
    M(int, GetCurrentValue, (), ())                                                                   \
    M(ORV::StrWrapper, GetBeginTipText, (), ())                                                       \
    M(ORV::StrWrapper, GetEndTipText, (), ())

// The class names itself as the template argument of its base, so the base can use the constants
// below without virtual functions.
class ORVWEQ_API CORVWEQProgressBar : public CORVWEQControlBase<CORVWEQProgressBar> {
public:
    static constexpr char kControlName[] = "ProgressBar";
    // The getters return an int and two strings, and kRunsWithoutWaiting is not declared here,
    // while the half-ring bar, which has no getters, sets it to true.
    static constexpr int kTemplateIds[] = {114, -1};

    CORVWEQProgressBar() = default;
    // Hands an existing control to the base. The using line after it keeps the base's assignment
    // operators visible, which the ones declared implicitly for this class would hide.
    explicit CORVWEQProgressBar(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    // The position setters take different edges: right and top for the minimum value and the begin
    // tip, left and bottom for the maximum value, right and bottom for the end tip and the current
    // value. They are all strings, so the compiler cannot catch a mix-up. The value row passes its
    // argument on as it stands: after SetValueRange(0, 100), SetCurrentValue(150) still hands on
    // 150.
    ORV_WEQ_PROGRESSBAR_METHODS(ORV_WEQ_DECLARE)
};
