#pragma once
// The perfect gauge: the complex gauge's twin (GaugeComplex.h), the same four dials and the same
// calls, with its own name for the main dial's value-box background
// (SetCenterMainBackgroundcolor) and the main dial's minimum and maximum registered third and
// fourth.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the script functions and of the template's properties: the
// complex gauge's 1, 2, 31, 32, 3 to 30, 33 to 39, with SetCenterMainBackgroundcolor in place
// of SetMainBgColor.
#define ORV_WEQ_GAUGEPERFECT_METHODS(M)                                                                \
    M(void, SetbackgroundColor, (const ORV::StrWrapper& color), (color))                               \
    M(void, SetSeriesRadius, (const ORV::StrWrapper& size), (size))                                    \
    M(void, SetCenterMin, (int min), (min))                                                            \
    M(void, SetCenterMax, (int max), (max))                                                            \
    M(void, SetSeriesLine, (int width), (width))                                                       \
    M(void, SetSeriesLineLength, (int length), (length))                                               \
    M(void, SetSeriesSplitLine, (int length), (length))                                                \
    M(void, SetSeriesCenterNumColor, (const ORV::StrWrapper& color), (color))                          \
    M(void, SetCenterAxisLabelPadding, (int padding), (padding))                                       \
    M(void, SetCenterAxisLabelBackgroundColor, (const ORV::StrWrapper& color), (color))                \
    M(void, SetCenterTitleColor, (const ORV::StrWrapper& color), (color))                              \
    M(void, SetCenterTitleSize, (int size), (size))                                                    \
    M(void, SetCenterMainBackgroundcolor, (const ORV::StrWrapper& color), (color))                     \
    M(void, SetCenterMainBorderRadius, (int radius), (radius))                                         \
    M(void, SetCenterMainBorderWidth, (int width), (width))                                            \
    M(void, SetCenterColor,                                                                            \
      (const ORV::StrWrapper& startColor, const ORV::StrWrapper& middleColor,                          \
       const ORV::StrWrapper& endColor, double startEnd, double middleEnd, double endEnd),             \
      (startColor, middleColor, endColor, startEnd, middleEnd, endEnd))                                \
    M(void, SetCenterMainNumber, (int value), (value))                                                 \
    M(void, SetCenterMainNumName, (const ORV::StrWrapper& name), (name))                               \
    M(void, SetSeriesleftSize, (const ORV::StrWrapper& size), (size))                                  \
    M(void, SetLeftSeriesLine, (int width), (width))                                                   \
    M(void, SetLeftSeriesLineLength, (int length), (length))                                           \
    M(void, SetLeftSeriesSplitLine, (int length), (length))                                            \
    M(void, SetSeriesLeftNumColor, (const ORV::StrWrapper& color), (color))                            \
    M(void, SetLeftColor,                                                                              \
      (const ORV::StrWrapper& startColor, const ORV::StrWrapper& middleColor,                          \
       const ORV::StrWrapper& endColor, double startEnd, double middleEnd, double endEnd),             \
      (startColor, middleColor, endColor, startEnd, middleEnd, endEnd))                                \
    M(void, SetLeftMainNumber, (double value), (value))                                                \
    M(void, SetLeftMainNumName, (const ORV::StrWrapper& name), (name))                                 \
    M(void, SetRightColor,                                                                             \
      (const ORV::StrWrapper& startColor, const ORV::StrWrapper& middleColor,                          \
       const ORV::StrWrapper& endColor, double startEnd, double middleEnd, double endEnd),             \
      (startColor, middleColor, endColor, startEnd, middleEnd, endEnd))                                \
    M(void, SetGasMainvalue, (double value), (value))                                                  \
    M(void, SetWaterColor,                                                                             \
      (const ORV::StrWrapper& startColor, const ORV::StrWrapper& middleColor,                          \
       const ORV::StrWrapper& endColor, double startEnd, double middleEnd, double endEnd),             \
      (startColor, middleColor, endColor, startEnd, middleEnd, endEnd))                                \
    M(void, SetWatervalue, (double value), (value))                                                    \
    M(void, SetRightGasSize, (const ORV::StrWrapper& size), (size))                                    \
    M(void, SetRightWaterSize, (const ORV::StrWrapper& size), (size))                                  \
    M(void, SetCenterSplitNumber, (int divisions), (divisions))                                        \
    M(void, SetLeftMin, (int min), (min))                                                              \
    M(void, SetLeftMax, (int max), (max))                                                              \
    M(void, SetLeftSplitNumber, (int divisions), (divisions))                                          \
    M(void, SetGasLabel,                                                                               \
      (const ORV::StrWrapper& left, const ORV::StrWrapper& middle, const ORV::StrWrapper& right),      \
      (left, middle, right))                                                                           \
    M(void, SetWaterLabel,                                                                             \
      (const ORV::StrWrapper& left, const ORV::StrWrapper& middle, const ORV::StrWrapper& right),      \
      (left, middle, right))                                                                           \
    M(void, SetLeftTitleColor, (const ORV::StrWrapper& color), (color))

class ORVWEQ_API CORVWEQGaugePerfect : public CORVWEQControlBase<CORVWEQGaugePerfect> {
public:
    static constexpr char kControlName[] = "GaugePerfect";
    static constexpr int kTemplateIds[] = {158, -1};
    static constexpr bool kRunsWithoutWaiting = true;

    CORVWEQGaugePerfect() = default;
    explicit CORVWEQGaugePerfect(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    ORV_WEQ_GAUGEPERFECT_METHODS(ORV_WEQ_DECLARE)
};
