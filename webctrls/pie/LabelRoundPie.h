/*
 * Uses a single ordered list as the source for the class declarations and, in the source file, for
 * the script table and the definitions. Adding, removing or moving an entry therefore affects the
 * table as well as the class. The constants and constructors stand outside the list and don't
 * change with it.
 */
#pragma once
// The labelled-round pie: a pie with a main title and a subtitle, a legend and named data items
// (added by name and value, set by name, removed and recoloured by index).
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the page's method table, which is also the order of the script
// functions.
#define ORV_WEQ_LABELROUNDPIE_METHODS(M)                                                                   \
    M(void, SetTitleText, (const ORV::StrWrapper& text), (text))                                           \
    M(void, SetSubTitleText, (const ORV::StrWrapper& text), (text))                                        \
    M(void, SetTitleFontSize, (int size), (size))                                                          \
    M(void, SetTitleFontColor, (const ORV::StrWrapper& color), (color))                                    \
    M(void, SetTitleFontFamily, (const ORV::StrWrapper& family), (family))                                 \
    M(void, SetSubTitleFontSize, (int size), (size))                                                       \
    M(void, SetSubTitleFontColor, (const ORV::StrWrapper& color), (color))                                 \
    M(void, SetSubTitleFontFamily, (const ORV::StrWrapper& family), (family))                              \
    M(void, SetTitleHorAlign, (const ORV::StrWrapper& align), (align))                                     \
    M(void, SetTitleVerAlign, (const ORV::StrWrapper& align), (align))                                     \
    M(void, SetBackgroundColor, (const ORV::StrWrapper& color), (color))                                   \
    M(void, SetLegendHorAlign, (const ORV::StrWrapper& align), (align))                                    \
    M(void, SetLegendVerAlign, (const ORV::StrWrapper& align), (align))                                    \
    M(void, LegendOrient, (const ORV::StrWrapper& orient), (orient))                                       \
    M(void, SetLegendFontColor, (const ORV::StrWrapper& color), (color))                                   \
    M(void, SetRadius, (const ORV::StrWrapper& radius), (radius))                                          \
    M(void, SetPiePos, (const ORV::ORVArray& position), (array("arrPos", position)))                       \
    M(void, SetDataByName, (const ORV::StrWrapper& name, int value), (name, value))                        \
    M(void, AddPieData, (const ORV::StrWrapper& name, int value), (name, value))                           \
    M(void, RemoveDataByIndex, (int index), (index))                                                       \
    M(void, SetDataColorByIndex, (int index, const ORV::StrWrapper& color), (index, color))                \
    M(void, SetTipName, (const ORV::StrWrapper& name), (name))

// SetDataByName and AddPieData have the same signature, a name and an integer, so calling one in
// place of the other compiles without a warning. Removal and recolouring take an index instead:
// SetDataColorByIndex(2, "red") passes 2 first and the colour second. SetRadius takes a string,
// while SetPiePos takes an array that goes through array under the name "arrPos". LegendOrient is
// a setter too, though its name lacks the Set of its neighbours.
class ORVWEQ_API CORVWEQLabelRoundPie : public CORVWEQControlBase<CORVWEQLabelRoundPie> {
public:
    // Thirteen letters and a terminating zero make 14 chars, which is what sizeof returns.
    static constexpr char kControlName[] = "LabelRoundPie";
    // The id 139, with -1 kept as the last element.
    static constexpr int kTemplateIds[] = {139, -1};

    // Needed beside the constructor below, which would otherwise be the only way to create the
    // object from something other than another pie.
    CORVWEQLabelRoundPie() = default;
    // Hands the given control to the base constructor and adds no step of its own.
    explicit CORVWEQLabelRoundPie(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    ORV_WEQ_LABELROUNDPIE_METHODS(ORV_WEQ_DECLARE)
};
