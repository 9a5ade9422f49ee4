#pragma once
// The half dashboard: a half dial with a progress bar, an inner dial and its ticks, a pointer, a
// title, the value range and the current value, the texts of the start, end and current values
// and a background colour.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the page's method table, which is also the order of the script
// functions and of the template's properties.
#define ORV_WEQ_DASHBOARDHALF_METHODS(M)                                                               \
    M(void, SetBackgroundColor, (const ORV::StrWrapper& color), (color))                               \
    M(void, SetProgressColor, (const ORV::StrWrapper& color), (color))                                 \
    M(void, SetProgressSize, (int width), (width))                                                     \
    M(void, SetProgressBgColor, (const ORV::StrWrapper& color), (color))                               \
    M(void, SetInnerLineColor, (const ORV::StrWrapper& color), (color))                                \
    M(void, SetInnerTickMarkColor, (const ORV::StrWrapper& color), (color))                            \
    M(void, SetInnerTickMarkLength, (int length), (length))                                            \
    M(void, SetPointerColor, (const ORV::StrWrapper& color), (color))                                  \
    M(void, SetPointerSize, (int width, int length), (width, length))                                  \
    M(void, SetTitle, (const ORV::StrWrapper& title), (title))                                         \
    M(void, SetTitleFontColor, (const ORV::StrWrapper& color), (color))                                \
    M(void, SetTitleFontSize, (int size), (size))                                                      \
    M(void, SetTitlePos, (const ORV::StrWrapper& x, const ORV::StrWrapper& y), (x, y))                 \
    M(void, SetValueRange, (int start, int end), (start, end))                                         \
    M(void, SetCurrentValue, (int value), (value))                                                     \
    M(void, SetStartValueFontColor, (const ORV::StrWrapper& color), (color))                           \
    M(void, SetStartValueFontSize, (int size), (size))                                                 \
    M(void, SetEndValueFontColor, (const ORV::StrWrapper& color), (color))                             \
    M(void, SetEndValueFontSize, (int size), (size))                                                   \
    M(void, SetCurrentValueFontColor, (const ORV::StrWrapper& color), (color))                         \
    M(void, SetCurrentValueFontSize, (int size), (size))

class ORVWEQ_API CORVWEQDashBoardHalf : public CORVWEQControlBase<CORVWEQDashBoardHalf> {
public:
    static constexpr char kControlName[] = "DashBoardHalf";
    static constexpr int kTemplateIds[] = {126, -1};
    static constexpr bool kRunsWithoutWaiting = true;

    CORVWEQDashBoardHalf() = default;
    explicit CORVWEQDashBoardHalf(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    ORV_WEQ_DASHBOARDHALF_METHODS(ORV_WEQ_DECLARE)
};
