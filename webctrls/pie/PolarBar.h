/*
 * Defines the polar bar's calls as rows from which the declarations, the definitions and the
 * script table are all produced. A signature is therefore changed in its row and nowhere else, and
 * the parameters and the arguments of that row must be changed together. The rows must stay in
 * their present order: SetBarData is the twelfth and SetNewBar the fourteenth, with SetStartAngle
 * between them.
 */
#pragma once
// The polar bar chart: bar series on polar coordinates, with the angle axis (labels, line, ticks,
// split lines, start angle), the radial axis's labels and a legend.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the page's method table, which is also the order of the script
// functions.
#define ORV_WEQ_POLARBAR_METHODS(M)                                                                        \
    M(void, SetAngleAxisLabelSize, (int size), (size))                                                     \
    M(void, SetAngleAxisLabelColor, (const ORV::StrWrapper& color), (color))                               \
    M(void, SetRadiusAxisLabelSize, (int size), (size))                                                    \
    M(void, SetRadiusAxisLabelColor, (const ORV::StrWrapper& color), (color))                              \
    M(void, SetLegendColor, (const ORV::StrWrapper& color), (color))                                       \
    M(void, SetLegendFontSize, (int size), (size))                                                         \
    M(void, SetBarColor, (const ORV::StrWrapper& name, const ORV::StrWrapper& color), (name, color))       \
    M(void, SetAngleAxisLineColor, (const ORV::StrWrapper& color), (color))                                \
    M(void, SetAngleAxisTickColor, (const ORV::StrWrapper& color), (color))                                \
    M(void, SetAngleAxisTickWidth, (int width), (width))                                                   \
    M(void, SetAngleSplitLineColor, (const ORV::StrWrapper& color), (color))                               \
    M(void, SetBarData,                                                                                    \
      (int value, const ORV::StrWrapper& text1, const ORV::StrWrapper& text2),                             \
      (value, text1, text2))                                                                               \
    M(void, SetStartAngle, (int angle), (angle))                                                           \
    M(void, SetNewBar,                                                                                     \
      (const ORV::ORVArray& data, const ORV::StrWrapper& text1, const ORV::StrWrapper& text2, const ORV::StrWrapper& text3), \
      (array("arrData", data), text1, text2, text3))                                                       \
    M(void, SetClearData, (), ())

// The class body names no method directly; its calls come from the list expanded at its end, and
// the handling of the control itself comes from the base.
class ORVWEQ_API CORVWEQPolarBar : public CORVWEQControlBase<CORVWEQPolarBar> {
public:
    static constexpr char kControlName[] = "PolarBar";
    static constexpr int kTemplateIds[] = {140, -1};

    CORVWEQPolarBar() = default;
    // Passes the control on to the base. Being explicit, it must be called by name, and the using
    // line after it brings back the base assignments that the implicit copy assignment would hide.
    explicit CORVWEQPolarBar(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    // The two calls that supply bar values differ in shape. SetBarData takes a single integer and
    // two texts, while SetNewBar takes an array, paired with the text "arrData", and three texts.
    // SetBarColor picks its bar by name, so the name comes before the colour.
    ORV_WEQ_POLARBAR_METHODS(ORV_WEQ_DECLARE)
};
