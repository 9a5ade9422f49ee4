/*
 * Declares the rose diagram's calls through a row list that is expanded once in the class and
 * twice in the source file. Parameters and arguments each stand in their own parentheses, so the
 * commas inside them do not split a row, and the macro M receives four arguments however many
 * parameters a method has. A method without parameters, such as RemoveAllData, still needs both
 * empty pairs. New rows have to respect the order of the page's table.
 */
#pragma once
// The Nightingale rose diagram: a pie whose sectors differ in radius by value, with a title, a
// subtitle, a legend, a tooltip name, the pie's size and position, and data items (name, value,
// colour) added, changed and removed by name.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the page's method table, which is also the order of the script
// functions.
#define ORV_WEQ_NIGHTINGALEROSEDIAGRAM_METHODS(M)                                                          \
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
    M(void, SetBgColor, (const ORV::StrWrapper& color), (color))                                           \
    M(void, SetLegendHorAlign, (const ORV::StrWrapper& align), (align))                                    \
    M(void, SetLegendVerAlign, (const ORV::StrWrapper& align), (align))                                    \
    M(void, SetLegendOrient, (const ORV::StrWrapper& orient), (orient))                                    \
    M(void, SetLegendFontColor, (const ORV::StrWrapper& color), (color))                                   \
    M(void, SetToolTipName, (const ORV::StrWrapper& name), (name))                                         \
    M(void, SetRadius, (const ORV::ORVArray& radius), (array("strRadius", radius)))                        \
    M(void, SetPiePos, (const ORV::ORVArray& position), (array("strPos", position)))                       \
    M(void, AddData,                                                                                       \
      (const ORV::StrWrapper& name, int value, const ORV::StrWrapper& color),                              \
      (name, value, color))                                                                                \
    M(void, ChangeDataByName,                                                                              \
      (const ORV::StrWrapper& oldName, const ORV::StrWrapper& newName, int value, const ORV::StrWrapper& color), \
      (oldName, newName, value, color))                                                                    \
    M(void, RemoveDataByName, (const ORV::StrWrapper& name), (name))                                       \
    M(void, RemoveAllData, (), ())                                                                         \
    M(void, SetShowType, (const ORV::StrWrapper& type), (type))

// Most rows send their parameters unchanged. SetRadius and SetPiePos are the exceptions: they pair
// the caller's array with a fixed text, "strRadius" or "strPos", which belongs to the row and is
// not supplied by the caller.
class ORVWEQ_API CORVWEQNightingaleRoseDiagram : public CORVWEQControlBase<CORVWEQNightingaleRoseDiagram> {
public:
    static constexpr char kControlName[] = "NightingaleRoseDiagram";
    // The length comes from the initializer, so no separate count has to be kept in step with the
    // entries.
    static constexpr int kTemplateIds[] = {155, -1};

    CORVWEQNightingaleRoseDiagram() = default;
    // Leaves all the work to the base constructor. Without the using line below it, the implicit
    // copy assignment of this class would hide the other assignment forms the base offers.
    explicit CORVWEQNightingaleRoseDiagram(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    // ChangeDataByName sends all four of its values on every call. ChangeDataByName("a", "b", 5,
    // "red") sends the old name, the new name, 5 and the colour in that order, so a caller who
    // wants to alter only the colour must still give both names and the value.
    ORV_WEQ_NIGHTINGALEROSEDIAGRAM_METHODS(ORV_WEQ_DECLARE)
};
