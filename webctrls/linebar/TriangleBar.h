/*
 * Defines the control through a list whose entries carry their own return type, so a getter can
 * stand among the setters. The class body turns the entries into declarations, and the source file
 * turns them into table entries and definitions. A macro used as M must therefore cope with both
 * void and int.
 */
#pragma once
// The triangle bar chart: named entries as triangle-shaped bars, each with a value, a colour and
// a tip image, against a y axis with a name, a maximum and a gap. Its page element draws it;
// every method is one script call on that element. GetYAxisMaxValue waits for the page and reads
// its answer. Tip images are passed as given, without the image folder.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The entries that act on an existing bar take its current name first. ChangeDataByName("a", "b",
// 5, color, image) addresses "a" and gives "b" as the new name, followed by value, color and
// tipImage; swapping the two names still compiles. ChangeDataNameByName, ChangeDataValueByName,
// ChangeDataColorByName and ChangeDataTipImgByName each carry just one of those four values.
// GetYAxisMaxValue is the only entry returning int, and its empty parentheses keep M's argument
// count at four.
#define ORV_WEQ_TRIANGLEBAR_METHODS(M)                                                                            \
    M(void, AddData,                                                                                              \
      (const ORV::StrWrapper& name, int value, const ORV::StrWrapper& color, const ORV::StrWrapper& tipImage),    \
      (name, value, color, tipImage))                                                                             \
    M(void, RemoveDataByName, (const ORV::StrWrapper& name), (name))                                              \
    M(void, ChangeDataByName,                                                                                     \
      (const ORV::StrWrapper& name, const ORV::StrWrapper& newName, int value, const ORV::StrWrapper& color,      \
       const ORV::StrWrapper& tipImage),                                                                          \
      (name, newName, value, color, tipImage))                                                                    \
    M(void, ChangeDataNameByName, (const ORV::StrWrapper& name, const ORV::StrWrapper& newName), (name, newName)) \
    M(void, ChangeDataValueByName, (const ORV::StrWrapper& name, int value), (name, value))                       \
    M(void, ChangeDataColorByName, (const ORV::StrWrapper& name, const ORV::StrWrapper& color), (name, color))    \
    M(void, ChangeDataTipImgByName, (const ORV::StrWrapper& name, const ORV::StrWrapper& tipImage),               \
      (name, tipImage))                                                                                           \
    M(void, SetYAxisName, (const ORV::StrWrapper& name), (name))                                                  \
    M(void, SetYAxisNameFontSize, (int size), (size))                                                             \
    M(void, SetYAxisNameColor, (const ORV::StrWrapper& color), (color))                                           \
    M(void, SetYAxisMaxValue, (int value), (value))                                                               \
    M(int, GetYAxisMaxValue, (), ())                                                                              \
    M(void, SetYAxisGap, (int gap), (gap))                                                                        \
    M(void, SetYAxisLabelColor, (const ORV::StrWrapper& color), (color))                                          \
    M(void, SetYAxisFontSize, (int size), (size))                                                                 \
    M(void, SetXAxisLabelColor, (const ORV::StrWrapper& color), (color))                                          \
    M(void, SetXAxisFontSize, (int size), (size))                                                                 \
    M(void, SetTipFontSize, (int size), (size))

// Inherits from an instantiation made for this class alone, so static data in the base template,
// if used, is separate for each control type.
class ORVWEQ_API CORVWEQTriangleBar : public CORVWEQControlBase<CORVWEQTriangleBar> {
public:
    static constexpr char kControlName[] = "TriangleBar";
    // The id 116 followed by -1, two elements in all.
    static constexpr int kTemplateIds[] = {116, -1};

    // Kept explicitly, since the constructor below removes the implicit one.
    CORVWEQTriangleBar() = default;
    // Passes the control straight to the base; the body is empty because there is nothing else to
    // set up here.
    explicit CORVWEQTriangleBar(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    // Declares the list's methods, GetYAxisMaxValue with its int result among them.
    ORV_WEQ_TRIANGLEBAR_METHODS(ORV_WEQ_DECLARE)
};
