#pragma once
// The dashboard: a full dial with an outer ring (radius, start and end angle, line width, tick
// length, precision), an inner ring and its ticks, the value range, a pointer and its value, a
// caption of a text and a unit, three coloured value segments and a background colour.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the page's method table, which is also the order of the script
// functions and of the template's properties.
#define ORV_WEQ_DASHBOARD_METHODS(M)                                                                   \
    M(void, SetBackGroundColor, (const ORV::StrWrapper& color), (color))                               \
    M(void, SetOuterRadius, (int radius), (radius))                                                    \
    M(void, SetValueRange, (int min, int max), (min, max))                                             \
    M(void, SetOuterStartAndEndAngle, (int startAngle, int endAngle), (startAngle, endAngle))          \
    M(void, SetOuterLineWidth, (int width), (width))                                                   \
    M(void, SetOuterLineLength, (int length), (length))                                                \
    M(void, SetDashBoardAccuracy, (int precision), (precision))                                        \
    M(void, SetInnerRadius, (int radius), (radius))                                                    \
    M(void, SetInsideLineWidth, (int width), (width))                                                  \
    M(void, SetInsideLineLength, (int length), (length))                                               \
    M(void, SetInsideLineCount, (int count), (count))                                                  \
    M(void, SetInnerRingWidth, (int width), (width))                                                   \
    M(void, SetInnerRingColor, (const ORV::StrWrapper& color), (color))                                \
    M(void, SetDialScaleValueFontSize, (int size), (size))                                             \
    M(void, SetPointerLength, (int length), (length))                                                  \
    M(void, SetPointerColor, (const ORV::StrWrapper& color), (color))                                  \
    M(void, SetCurrentValue, (int value), (value))                                                     \
    M(void, SetCurrentValueFontSize, (int size), (size))                                               \
    M(void, SetCurrentValueFontColor, (const ORV::StrWrapper& color), (color))                         \
    M(void, SetTextVisible, (bool visible), (visible))                                                 \
    M(void, SetTextPosition, (int x, int y), (x, y))                                                   \
    M(void, SetTextFontSize, (int size), (size))                                                       \
    M(void, SetTextGap, (int gap), (gap))                                                              \
    M(void, SetTextContentAndCompany,                                                                  \
      (const ORV::StrWrapper& text, const ORV::StrWrapper& unit), (text, unit))                        \
    M(void, SetTextColor, (const ORV::StrWrapper& color), (color))                                     \
    M(void, SetValueStartStyle, (int end, const ORV::StrWrapper& color), (end, color))                 \
    M(void, SetValueMiddleStyle, (int end, const ORV::StrWrapper& color), (end, color))                \
    M(void, SetValueEndStyle, (int end, const ORV::StrWrapper& color), (end, color))

class ORVWEQ_API CORVWEQDashBoard : public CORVWEQControlBase<CORVWEQDashBoard> {
public:
    static constexpr char kControlName[] = "DashBoard";
    static constexpr int kTemplateIds[] = {104, -1};
    static constexpr bool kRunsWithoutWaiting = true;

    CORVWEQDashBoard() = default;
    explicit CORVWEQDashBoard(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    ORV_WEQ_DASHBOARD_METHODS(ORV_WEQ_DECLARE)
};
