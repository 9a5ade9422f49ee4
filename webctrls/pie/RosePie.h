/*
 * Sets out the rose pie's calls as rows, expanded into declarations here and into the script table
 * and the bodies in the source file. Adding a call means adding one row at the place the page's
 * table gives it, with the parameters and the arguments in matching order. RemoveAllData is the
 * twentieth and last row, so a row appended after it leaves the positions of the others unchanged.
 */
#pragma once
// The rose pie: a pie whose sectors can differ in radius by value, with a title, a series name,
// labels and guide lines, a visual-map range and data items (name, value) added, changed and
// removed by name.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the page's method table, which is also the order of the script
// functions.
#define ORV_WEQ_ROSEPIE_METHODS(M)                                                                         \
    M(void, SetTitleText, (const ORV::StrWrapper& text), (text))                                           \
    M(void, SetTitleFontSize, (int size), (size))                                                          \
    M(void, SetTitleFontColor, (const ORV::StrWrapper& color), (color))                                    \
    M(void, SetTitleFontFamily, (const ORV::StrWrapper& family), (family))                                 \
    M(void, SetTitleHorAlign, (const ORV::StrWrapper& align), (align))                                     \
    M(void, SetTitleVerAlign, (const ORV::StrWrapper& align), (align))                                     \
    M(void, SetBgColor, (const ORV::StrWrapper& color), (color))                                           \
    M(void, SetVisualMapRange, (int min, int max), (min, max))                                             \
    M(void, SetToolTipName, (const ORV::StrWrapper& name), (name))                                         \
    M(void, SetRadius, (const ORV::StrWrapper& radius), (radius))                                          \
    M(void, SetPiePos, (const ORV::ORVArray& position), (array("strPiePos", position)))                    \
    M(void, SetShowType, (const ORV::StrWrapper& type), (type))                                            \
    M(void, SetTipTextColor, (const ORV::StrWrapper& color), (color))                                      \
    M(void, SetLineColor, (const ORV::StrWrapper& color), (color))                                         \
    M(void, SetLineLength, (int firstLen, int secondLen), (firstLen, secondLen))                           \
    M(void, SetPieItemStyleColor, (const ORV::StrWrapper& color), (color))                                 \
    M(void, AddData, (const ORV::StrWrapper& name, int value), (name, value))                              \
    M(void, ChangeDataByName,                                                                              \
      (const ORV::StrWrapper& oldName, const ORV::StrWrapper& newName, int value),                         \
      (oldName, newName, value))                                                                           \
    M(void, RemoveDataByName, (const ORV::StrWrapper& name), (name))                                       \
    M(void, RemoveAllData, (), ())

// Its interface resembles the rose diagram's but is not interchangeable with it. SetRadius takes
// one text here and an array there, and the data items carry no colour, so AddData has two
// parameters instead of three.
class ORVWEQ_API CORVWEQRosePie : public CORVWEQControlBase<CORVWEQRosePie> {
public:
    static constexpr char kControlName[] = "RosePie";
    static constexpr int kTemplateIds[] = {179, -1};

    CORVWEQRosePie() = default;
    // Explicit, so that a general control is wrapped as a rose pie only where the code says so.
    // The using line below keeps the assignment operators of the base from being hidden.
    explicit CORVWEQRosePie(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    // ChangeDataByName("a", "b", 7) sends the old name, the new name and the value; the new name
    // has no default, so it must be given even when only the value changes. SetPiePos pairs its
    // array with "strPiePos". SetVisualMapRange and SetLineLength each take two integers, so
    // swapped arguments still compile: the minimum and the first length come first.
    ORV_WEQ_ROSEPIE_METHODS(ORV_WEQ_DECLARE)
};
