#pragma once
// The rotating pie: a ring-shaped progress display with its value (at once or animated), a number
// at the top, a dot, an icon in the middle, a text, the two ends' visibility and the bar's width
// and colours.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the page's method table, which is also the order of the script
// functions.
#define ORV_WEQ_ROTATEPIE_METHODS(M)                                                                       \
    M(void, SetAnimatedValue, (int value, int time), (value, time))                                        \
    M(void, SetValue, (int value), (value))                                                                \
    M(void, SetTopNumber, (int number), (number))                                                          \
    M(void, SetTopNumberSize, (int size), (size))                                                          \
    M(void, SetPointBgColor, (const ORV::StrWrapper& color), (color))                                      \
    M(void, SetPointSize, (int size), (size))                                                              \
    M(void, SetCenterIcon, (const ORV::StrWrapper& path), (image(path)))                                   \
    M(void, SetRingBarColor, (const ORV::StrWrapper& color), (color))                                      \
    M(void, SetTextContent, (const ORV::StrWrapper& content), (content))                                   \
    M(void, SetTextContentSize, (int size), (size))                                                        \
    M(void, SetDisplaybyRight, (bool shown), (shown))                                                      \
    M(void, SetDisplaybyLeft, (bool shown), (shown))                                                       \
    M(void, SetStrokeWidth, (int width), (width))                                                          \
    M(void, SetBgColor, (const ORV::StrWrapper& color), (color))

class ORVWEQ_API CORVWEQRotatePie : public CORVWEQControlBase<CORVWEQRotatePie> {
public:
    static constexpr char kControlName[] = "RotatePie";
    static constexpr int kTemplateIds[] = {122, -1};

    CORVWEQRotatePie() = default;
    explicit CORVWEQRotatePie(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    ORV_WEQ_ROTATEPIE_METHODS(ORV_WEQ_DECLARE)
};
