/*
 * Lists the radar's setters and getters together as rows, with the return type in the first
 * column. That column separates the rows that bring an answer back, declared as StrWrapper or int,
 * from those declared void. The class and the source file expand the same rows, so a changed
 * return type reaches the declaration and the body at once. Setters and getters are interleaved in
 * the page's order and should not be regrouped: SetMaxValue is the eighth row and GetRadarMax the
 * ninth.
 */
#pragma once
// The radar chart: values on radial axes up to a maximum, with marker texts and pictures, a middle
// circle, the current value as a percentage, a description text and an outer circle. Six getters
// wait for the page's answer; GetRadarMax only sends its call.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the page's method table, which is also the order of the script
// functions.
#define ORV_WEQ_RADAR_METHODS(M)                                                                           \
    M(void, SetData, (const ORV::ORVArray& data), (array("ArrayData", data)))                              \
    M(void, SetTipText, (const ORV::ORVArray& texts), (array("ArrayData", texts)))                         \
    M(void, SetTipColor, (const ORV::StrWrapper& color), (color))                                          \
    M(ORV::StrWrapper, GetTipTextColor, (), ())                                                            \
    M(void, SetTipCheckedColor, (const ORV::StrWrapper& color), (color))                                   \
    M(void, SetTipFontSize, (int size), (size))                                                            \
    M(int, GetTipFontSize, (), ())                                                                         \
    M(void, SetMaxValue, (int value), (value))                                                             \
    M(void, GetRadarMax, (), ())                                                                           \
    M(void, SetLineColor, (const ORV::StrWrapper& color), (color))                                         \
    M(ORV::StrWrapper, GetRadarLineColor, (), ())                                                          \
    M(void, SetBgColor, (const ORV::StrWrapper& color), (color))                                           \
    M(ORV::StrWrapper, GetBgColor, (), ())                                                                 \
    M(void, SetMiddleColor, (const ORV::StrWrapper& color), (color))                                       \
    M(void, SetMiddleRadius, (const ORV::StrWrapper& radius), (radius))                                    \
    M(ORV::StrWrapper, GetMiddleColor, (), ())                                                             \
    M(void, SetCurrentValueColor, (const ORV::StrWrapper& color), (color))                                 \
    M(void, SetCurrentValueTextSize, (int size), (size))                                                   \
    M(void, SetDescriptionText, (const ORV::StrWrapper& text), (text))                                     \
    M(void, SetDescriptionTextColor, (const ORV::StrWrapper& color), (color))                              \
    M(void, SetDescriptionTextSize, (int size), (size))                                                    \
    M(void, SetOutSideColor,                                                                               \
      (const ORV::StrWrapper& outColor, const ORV::StrWrapper& outLineColor),                              \
      (outColor, outLineColor))                                                                            \
    M(ORV::StrWrapper, GetOutSideRadarColor, (), ())                                                       \
    M(void, SetNormalPic, (const ORV::StrWrapper& path), (path))                                           \
    M(void, SetCheckPic, (const ORV::StrWrapper& path), (path))

// GetRadarMax is void in spite of its name, so C++ code cannot read the maximum through it. A
// caller that needs the number later has to remember what it passed to SetMaxValue.
class ORVWEQ_API CORVWEQRadar : public CORVWEQControlBase<CORVWEQRadar> {
public:
    static constexpr char kControlName[] = "Radar";
    static constexpr int kTemplateIds[] = {113, -1};

    CORVWEQRadar() = default;
    // Forwards to the base constructor. The using line that follows makes the base's assignment
    // operators visible again beside the copy assignment generated for this class.
    explicit CORVWEQRadar(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    // SetData and SetTipText both pair their array with the text "ArrayData", so the method, not
    // that text, tells values from marker texts. SetNormalPic and SetCheckPic send the path
    // exactly as the caller gives it, with no folder put in front. SetMiddleRadius takes its
    // radius as text, although the font sizes are integers. SetOutSideColor expects the area
    // colour first and the line colour second.
    ORV_WEQ_RADAR_METHODS(ORV_WEQ_DECLARE)
};
