#pragma once
// The complex gauge: a panel of four dials (main, left, upper right "Gas", lower right "Water").
// Each dial has a colour band of three colours ending at three ratios, a value and a size; the
// main and left dials also a scale, the two right dials three texts each. Its twin is the
// perfect gauge (GaugePerfect.h), which builds the same calls from the same list.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods of the two twin gauges, this one and the perfect gauge (GaugePerfect.h), in the
// order of the page's method table, which is also the order of the script functions and of the
// template's properties. M(...) is an entry of both; the main dial's minimum and maximum are
// RANGE_FIRST(...) where the perfect gauge has them (third and fourth) and RANGE_LAST(...) where
// this one does (after the right dials' sizes); MAIN_BG names the main dial's value-box
// background, which the two name differently. The colour bands send three colour texts, then three
// ratios with two decimals.
#define ORV_WEQ_TWIN_GAUGE_METHODS(M, RANGE_FIRST, RANGE_LAST, MAIN_BG)                                 \
    M(void, SetbackgroundColor, (const ORV::StrWrapper& color), (color))                               \
    M(void, SetSeriesRadius, (const ORV::StrWrapper& size), (size))                                    \
    RANGE_FIRST(void, SetCenterMin, (int min), (min))                                                  \
    RANGE_FIRST(void, SetCenterMax, (int max), (max))                                                  \
    M(void, SetSeriesLine, (int width), (width))                                                       \
    M(void, SetSeriesLineLength, (int length), (length))                                               \
    M(void, SetSeriesSplitLine, (int length), (length))                                                \
    M(void, SetSeriesCenterNumColor, (const ORV::StrWrapper& color), (color))                          \
    M(void, SetCenterAxisLabelPadding, (int padding), (padding))                                       \
    M(void, SetCenterAxisLabelBackgroundColor, (const ORV::StrWrapper& color), (color))                \
    M(void, SetCenterTitleColor, (const ORV::StrWrapper& color), (color))                              \
    M(void, SetCenterTitleSize, (int size), (size))                                                    \
    M(void, MAIN_BG, (const ORV::StrWrapper& color), (color))                                          \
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
    RANGE_LAST(void, SetCenterMin, (int min), (min))                                                   \
    RANGE_LAST(void, SetCenterMax, (int max), (max))                                                   \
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

#define ORV_WEQ_GAUGECOMPLEX_METHODS(M) ORV_WEQ_TWIN_GAUGE_METHODS(M, ORV_WEQ_NONE, M, SetMainBgColor)

class ORVWEQ_API CORVWEQGaugeComplex : public CORVWEQControlBase<CORVWEQGaugeComplex> {
public:
    static constexpr char kControlName[] = "GaugeComplex";
    static constexpr int kTemplateIds[] = {157, -1};
    static constexpr bool kRunsWithoutWaiting = true;

    CORVWEQGaugeComplex() = default;
    explicit CORVWEQGaugeComplex(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    ORV_WEQ_GAUGECOMPLEX_METHODS(ORV_WEQ_DECLARE)
};
