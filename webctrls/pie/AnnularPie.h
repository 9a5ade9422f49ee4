/*
 * Lets one ordered list drive the class declarations here and the script table and definitions in
 * the source file. Because the expansions keep the list's order, inserting an entry in the middle
 * moves the later ones down a place in the table. The page's table has to be changed in the same
 * way.
 */
#pragma once
// The annular pie: values as the sectors of a ring (index, value, name and colour each), with a
// tooltip title, the pie's size and position, a legend and sector labels.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the page's method table, which is also the order of the script
// functions.
#define ORV_WEQ_ANNULARPIE_METHODS(M)                                                                      \
    M(void, SetBackgroundColor, (const ORV::StrWrapper& color), (color))                                   \
    M(void, SetLegendLeft, (const ORV::StrWrapper& left), (left))                                          \
    M(void, SetLegendTop, (const ORV::StrWrapper& top), (top))                                             \
    M(void, SetLegendOrient, (const ORV::StrWrapper& orient), (orient))                                    \
    M(void, SetLegendTextColor, (const ORV::StrWrapper& color), (color))                                   \
    M(void, SetLegendLabelSize, (int size), (size))                                                        \
    M(void, SetPieName, (const ORV::StrWrapper& name), (name))                                             \
    M(void, SetPieRadius, (const ORV::ORVArray& radius), (array("strPieRadius", radius)))                  \
    M(void, SetPieCenter, (const ORV::ORVArray& center), (array("strPieCenter", center)))                  \
    M(void, SetstrPieData,                                                                                 \
      (int index, int pieDataValue, const ORV::StrWrapper& pieDataName),                                   \
      (index, pieDataValue, pieDataName))                                                                  \
    M(void, SetPieDataObj, (int index, const ORV::StrWrapper& data), (index, data))                        \
    M(void, AddDataForProp, (const ORV::ORVArray& data), (array("arrData", data)))                         \
    M(void, SetPieDataSplice, (const ORV::StrWrapper& splice), (splice))                                   \
    M(void, SetPieDataColor, (int indexColor, const ORV::StrWrapper& dataColor), (indexColor, dataColor))  \
    M(void, SetLabelPosition, (const ORV::StrWrapper& position), (position))                               \
    M(void, SetLabelTextStyleSize, (int size), (size))                                                     \
    M(void, SetLabelTextStyleWeight, (const ORV::StrWrapper& weight), (weight))                            \
    M(void, SetLegendIcon, (const ORV::StrWrapper& icon), (icon))

// SetstrPieData takes the index, then the value, then the name, so SetstrPieData(0, 40, "a") gives
// value 40 and name "a" for index 0. The two leading integers can be swapped without a compile
// error. SetPieDataObj and SetPieDataColor also start with an index but follow it with one string.
// Radius and center are arrays, wrapped by array together with a name, while the other settings go
// bare.
class ORVWEQ_API CORVWEQAnnularPie : public CORVWEQControlBase<CORVWEQAnnularPie> {
public:
    static constexpr char kControlName[] = "AnnularPie";
    // Holds 151 and then -1; the length follows from the initialiser.
    static constexpr int kTemplateIds[] = {151, -1};

    CORVWEQAnnularPie() = default;
    // Explicit, so that passing a CCtrlBase where this pie is expected is a compile error and not
    // a silent conversion.
    explicit CORVWEQAnnularPie(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    // Relies on the list macro defined above the class; the entries become member declarations in
    // list order.
    ORV_WEQ_ANNULARPIE_METHODS(ORV_WEQ_DECLARE)
};
