#pragma once
// The simple gauge: one dial with a title, one value with its name and pointer colour, a dial
// coloured by a three-colour gradient ending at three fractions, the scale's minimum, maximum
// and divisions, and a background colour.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the page's method table, which is also the order of the script
// functions and of the template's properties. SetCenterTitleSize takes the gauge title's colour
// text here (an int in the complex and perfect gauges).
#define ORV_WEQ_GAUGESIMPLE_METHODS(M)                                                                 \
    M(void, SetbackgroundColor, (const ORV::StrWrapper& color), (color))                               \
    M(void, SetTitleColor, (const ORV::StrWrapper& color), (color))                                    \
    M(void, SetTitleText, (const ORV::StrWrapper& title), (title))                                     \
    M(void, SetTitlePostion, (const ORV::StrWrapper& position), (position))                            \
    M(void, SetSeriesdateValue, (int value), (value))                                                  \
    M(void, SetSeriesDateName, (const ORV::StrWrapper& name), (name))                                  \
    M(void, SetSeriesItemStyleColor, (const ORV::StrWrapper& color), (color))                          \
    M(void, SetCenterColor,                                                                            \
      (const ORV::StrWrapper& firstColor, const ORV::StrWrapper& secondColor,                          \
       const ORV::StrWrapper& thirdColor, double start, double center, double end),                    \
      (firstColor, secondColor, thirdColor, start, center, end))                                       \
    M(void, SetCenterTitleSize, (const ORV::StrWrapper& color), (color))                               \
    M(void, SetCenterMin, (int min), (min))                                                            \
    M(void, SetCenterMax, (int max), (max))                                                            \
    M(void, SetCenterSplitNumber, (int divisions), (divisions))

class ORVWEQ_API CORVWEQGaugeSimple : public CORVWEQControlBase<CORVWEQGaugeSimple> {
public:
    static constexpr char kControlName[] = "GaugeSimple";
    static constexpr int kTemplateIds[] = {154, -1};
    static constexpr bool kRunsWithoutWaiting = true;

    CORVWEQGaugeSimple() = default;
    explicit CORVWEQGaugeSimple(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    ORV_WEQ_GAUGESIMPLE_METHODS(ORV_WEQ_DECLARE)
};
