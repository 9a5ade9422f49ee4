/*
 * Describes the control once, as a list of entries, and derives the rest from it. The list passes
 * through the declaring macro in the class body, then through the script and defining macros in
 * the source file. It therefore stays defined after the header ends. A changed signature has to be
 * edited only in its entry, but callers see the change as well.
 */
#pragma once
// The step line chart: named series drawn as step lines, with a background colour, a main title
// and a subtitle, a legend, the line's width, type and step type, nodes, split lines and the
// name, texts and colours of both axes. Its page element draws it; every method is one script
// call on that element, run without waiting.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// RemoveAllData still supplies two empty pairs of parentheses, since M expects four arguments from
// an entry even when there is nothing to pass. In AddData the comma inside array("arrData", data)
// is nested in parentheses and doesn't split the argument list, so M again gets four. The names
// become members exactly as spelled, SetLineTpye included, so renaming an entry changes what
// callers must write. ChangeDataByName takes two integers of the same type, first and then second;
// the compiler accepts them swapped.
#define ORV_WEQ_LINESTEPLINE_METHODS(M)                                                                      \
    M(void, AddXAxisData, (const ORV::ORVArray& data), (array("arrData", data)))                             \
    M(void, AddData, (const ORV::StrWrapper& name, const ORV::ORVArray& data, const ORV::StrWrapper& extra), \
      (name, array("arrData", data), extra))                                                                 \
    M(void, ChangeDataByName, (const ORV::StrWrapper& name, int first, int second), (name, first, second))   \
    M(void, RemoveDataByName, (const ORV::StrWrapper& name), (name))                                         \
    M(void, RemoveAllData, (), ())                                                                           \
    M(void, SetBgColor, (const ORV::StrWrapper& color), (color))                                             \
    M(void, SetTitleText, (const ORV::StrWrapper& text), (text))                                             \
    M(void, SetTitleFontColor, (const ORV::StrWrapper& color), (color))                                      \
    M(void, SetTitleFontSize, (int size), (size))                                                            \
    M(void, SetSubTitleText, (const ORV::StrWrapper& text), (text))                                          \
    M(void, SetSubTitleFontColor, (const ORV::StrWrapper& color), (color))                                   \
    M(void, SetSubTitleFontSize, (int size), (size))                                                         \
    M(void, SetLegendHorAlign, (const ORV::StrWrapper& align), (align))                                      \
    M(void, SetLegendVerAlign, (const ORV::StrWrapper& align), (align))                                      \
    M(void, SetLegendOrient, (const ORV::StrWrapper& orient), (orient))                                      \
    M(void, SetLegendFontColor, (const ORV::StrWrapper& color), (color))                                     \
    M(void, SetLineWidth, (int width), (width))                                                              \
    M(void, SetLineTpye, (const ORV::StrWrapper& type), (type))                                              \
    M(void, SetLineStepType, (const ORV::StrWrapper& step), (step))                                          \
    M(void, SetNodeType, (const ORV::StrWrapper& type), (type))                                              \
    M(void, SetNodeSize, (int size), (size))                                                                 \
    M(void, SetXAxisSplitLineVisible, (bool visible), (visible))                                             \
    M(void, SetYAxisSplitLineVisible, (bool visible), (visible))                                             \
    M(void, SetXAxisName, (const ORV::StrWrapper& name), (name))                                             \
    M(void, SetXAxisNameSize, (int size), (size))                                                            \
    M(void, SetXAxisFontSize, (int size), (size))                                                            \
    M(void, SetXAxisFontColor, (const ORV::StrWrapper& color), (color))                                      \
    M(void, SetYAxisName, (const ORV::StrWrapper& name), (name))                                             \
    M(void, SetYAxisNameSize, (int size), (size))                                                            \
    M(void, SetYAxisFontSize, (int size), (size))                                                            \
    M(void, SetYAxisFontColor, (const ORV::StrWrapper& color), (color))

// The class passes itself to the base template, so this base is a type of its own, separate from
// the one under another chart. It is instantiated while this class is still incomplete, so base
// code can use the two constants only inside member function bodies.
class ORVWEQ_API CORVWEQLineStepLine : public CORVWEQControlBase<CORVWEQLineStepLine> {
public:
    // An array, not a pointer: sizeof gives 13, the twelve letters plus the terminating zero.
    static constexpr char kControlName[] = "LineStepLine";
    // Holds the id 160 and then -1, which stays last when ids are added.
    static constexpr int kTemplateIds[] = {160, -1};

    // Has to be asked for, because declaring the constructor below suppresses the implicit default
    // one.
    CORVWEQLineStepLine() = default;
    // The base is named without its template argument, which is allowed because inside the class
    // the name already means this instantiation.
    explicit CORVWEQLineStepLine(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    // Must follow the list's definition above, and picks up new entries without an edit here.
    ORV_WEQ_LINESTEPLINE_METHODS(ORV_WEQ_DECLARE)
};
