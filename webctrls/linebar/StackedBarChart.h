/*
 * Fixes the chart's four categories in its method names instead of passing a category as an
 * argument. A further category would thus need a new data entry and a further parameter in both
 * SetScatterColor and SetBarColor. The class body and the source file expand the same list, so
 * such a change is made in the list alone.
 */
#pragma once
// The stacked bar chart: four fixed categories (spares, resources, logistics, mission) of three
// integers each, with the block, scatter-point and bar colours, the y axis's texts, a legend, an
// outer frame and the bar's background. Its page element draws it; every method is one script
// call on that element, run without waiting.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// SetScatterColor and SetBarColor share one order: spares, resources, logistics, mission. With
// "red", "green", "blue", "white" the third string, "blue", goes to logistics. All four are of one
// type, so swapped colours still compile. SetBgBarColor and SetYaxisCont take three strings
// instead, matching the three integers of a data entry in number. C++ names are case-sensitive:
// SetYAxisFontSize has a capital A where SetYaxisFontColor and SetYaxisCont have a small one.
#define ORV_WEQ_STACKEDBARCHART_METHODS(M)                                                                \
    M(void, SetBackgroundColor, (const ORV::StrWrapper& color), (color))                                  \
    M(void, SetSparesData, (int first, int second, int third), (first, second, third))                    \
    M(void, SetResourcesData, (int first, int second, int third), (first, second, third))                 \
    M(void, SetLogisticsData, (int first, int second, int third), (first, second, third))                 \
    M(void, SetMissionData, (int first, int second, int third), (first, second, third))                   \
    M(void, SetBgBarColor,                                                                                \
      (const ORV::StrWrapper& first, const ORV::StrWrapper& second, const ORV::StrWrapper& third),        \
      (first, second, third))                                                                             \
    M(void, SetYAxisFontSize, (int size), (size))                                                         \
    M(void, SetYaxisFontColor, (const ORV::StrWrapper& color), (color))                                   \
    M(void, SetYaxisCont,                                                                                 \
      (const ORV::StrWrapper& first, const ORV::StrWrapper& second, const ORV::StrWrapper& third),        \
      (first, second, third))                                                                             \
    M(void, SetScatterColor,                                                                              \
      (const ORV::StrWrapper& spares, const ORV::StrWrapper& resources, const ORV::StrWrapper& logistics, \
       const ORV::StrWrapper& mission),                                                                   \
      (spares, resources, logistics, mission))                                                            \
    M(void, SetScatterSize, (int size), (size))                                                           \
    M(void, SetBarColor,                                                                                  \
      (const ORV::StrWrapper& spares, const ORV::StrWrapper& resources, const ORV::StrWrapper& logistics, \
       const ORV::StrWrapper& mission),                                                                   \
      (spares, resources, logistics, mission))                                                            \
    M(void, SetLegendColor, (const ORV::StrWrapper& color), (color))                                      \
    M(void, SetLegendFontSize, (int size), (size))                                                        \
    M(void, SetLengthIconShape, (const ORV::StrWrapper& shape), (shape))                                  \
    M(void, SetOutBorderColor, (const ORV::StrWrapper& color), (color))                                   \
    M(void, SetOutBarWidth, (int width), (width))                                                         \
    M(void, SetBarBackColor, (const ORV::StrWrapper& color), (color))                                     \
    M(void, SetBarBackWidth, (int width), (width))                                                        \
    M(void, WhetherShowYaxis, (bool shown), (shown))

// Deriving from a template that takes this class as its argument lets the base reach kControlName
// and kTemplateIds at compile time, with no virtual functions. Both names must therefore stay
// accessible to it.
class ORVWEQ_API CORVWEQStackedBarChart : public CORVWEQControlBase<CORVWEQStackedBarChart> {
public:
    static constexpr char kControlName[] = "StackedBarChart";
    // Two elements: the id 125, then the closing -1.
    static constexpr int kTemplateIds[] = {125, -1};

    CORVWEQStackedBarChart() = default;
    // Being explicit, it makes a caller name the type when wrapping an existing control. The using
    // line after it keeps the base's assignments from being hidden by the implicit ones.
    explicit CORVWEQStackedBarChart(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    // Needs the list macro to be defined already, so the list stands before the class.
    ORV_WEQ_STACKEDBARCHART_METHODS(ORV_WEQ_DECLARE)
};
