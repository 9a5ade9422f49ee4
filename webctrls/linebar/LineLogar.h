/*
 * Keeps the chart's scripted interface in a single list macro. The class body expands that list
 * into declarations, and the source file expands it again for the script table and the
 * definitions, so the three stay in step. The control name, the template ids and the constructors
 * are written out by hand.
 */
#pragma once
// The logarithmic line chart: named lines with their colours and data, a main title and a
// subtitle, one line width and type, nodes, the texts of both axes, split lines and the x-axis
// tick names. Its page element draws it; every method is one script call on that element, run
// without waiting.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// An entry gives M four things: return type, method name, parameters and the arguments to pass on.
// The inner parentheses hold a list together as one macro argument; with its last pair removed,
// SetLineColor would hand M five arguments instead of four, because the preprocessor splits at
// bare commas. The backslashes join the lines before comments are recognised, so a line comment
// inside the list would swallow the entries after it.
#define ORV_WEQ_LINELOGAR_METHODS(M)                                                                            \
    M(void, SetBackgroundColor, (const ORV::StrWrapper& color), (color))                                        \
    M(void, SetTextName, (const ORV::StrWrapper& title), (title))                                               \
    M(void, SetSubTextName, (const ORV::StrWrapper& subtitle), (subtitle))                                      \
    M(void, SetLineWidth, (int width), (width))                                                                 \
    M(void, SetLineTpye, (const ORV::StrWrapper& type), (type))                                                 \
    M(void, SetLineColor, (const ORV::StrWrapper& line, const ORV::StrWrapper& color), (line, color))           \
    M(void, SetXAxisTextColor, (const ORV::StrWrapper& color), (color))                                         \
    M(void, SetYAxisTextColor, (const ORV::StrWrapper& color), (color))                                         \
    M(void, SetXAxisTextSize, (int size), (size))                                                               \
    M(void, SetXAxisNameSize, (int size), (size))                                                               \
    M(void, SetYAxisTextSize, (int size), (size))                                                               \
    M(void, SetYAxisNameSize, (int size), (size))                                                               \
    M(void, SetNodeType, (const ORV::StrWrapper& type), (type))                                                 \
    M(void, SetNodeSize, (int size), (size))                                                                    \
    M(void, SetXAxisSplitLine, (bool shown), (shown))                                                           \
    M(void, SetYAxisSplitLine, (bool shown), (shown))                                                           \
    M(void, SetXAxisValue, (const ORV::ORVArray& names), (array("arrName", names)))                             \
    M(void, SetAddData, (const ORV::StrWrapper& line, const ORV::ORVArray& data), (line, array("nData", data))) \
    M(void, SetRemoveClass, (int index), (index))                                                               \
    M(void, AddDataForProp, (const ORV::ORVArray& data), (array("arrData", data)))                              \
    M(void, SetData, (const ORV::StrWrapper& line, int first, int second), (line, first, second))               \
    M(void, SetRemoveClassByName, (const ORV::StrWrapper& line), (line))                                        \
    M(void, SetClearData, (), ())

class ORVWEQ_API CORVWEQLineLogar : public CORVWEQControlBase<CORVWEQLineLogar> {
public:
    static constexpr char kControlName[] = "LineLogar";
    // The array's length is deduced: two elements here, the id 152 and the closing -1. A further
    // id belongs before the -1.
    static constexpr int kTemplateIds[] = {152, -1};

    CORVWEQLineLogar() = default;
    // Explicit, so a plain CCtrlBase doesn't turn into this type unnoticed in a call. The using
    // line below keeps the base's assignment operators visible, which the implicit copy assignment
    // of this class would otherwise hide.
    explicit CORVWEQLineLogar(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    ORV_WEQ_LINELOGAR_METHODS(ORV_WEQ_DECLARE)
};
