/*
 * Wraps a scatter chart with a single series, so a point is addressed by its index alone and the
 * symbol size and colour apply without a series name. A call goes from a method generated from the
 * list to the script entry generated from the same row. The row's name is handed to both
 * expansions, so correcting an odd spelling in it would change the script side along with the C++
 * method. Callers of the old name would also stop compiling.
 */
#pragma once
// The base scatter chart: one series of points on two value axes, with a title. Points are
// doubles, sent with two decimals; the data functions (clear, add, delete, ask for, edit) belong
// to no template property, and the one that asks the page for a point reads nothing back.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the page's method table, which is also the order of the script
// functions. The page spells "Lable" and "BaseScattert" as here.
#define ORV_WEQ_BASESCATTERCHART_METHODS(M)                                                                \
    M(void, SetDrawColor, (bool draw), (draw))                                                             \
    M(void, SetCtrlBgColor, (const ORV::StrWrapper& color), (color))                                       \
    M(void, SetCtrlBgImg, (const ORV::StrWrapper& path), (image(path)))                                    \
    M(void, SetSymbolSize, (int size), (size))                                                             \
    M(void, ClearScatterData, (), ())                                                                      \
    M(void, SetAddScatterData, (const ORV::ORVArray& data), (array("arrData", data)))                      \
    M(void, AddOneScatterData, (double x, double y), (x, y))                                               \
    M(void, DeleteDataByIndex, (int index), (index))                                                       \
    M(void, GetDataByIndex, (int index), (index))                                                          \
    M(void, SetEditScatterData, (int index, double x, double y), (index, x, y))                            \
    M(void, SetBaseScatterTitle, (const ORV::StrWrapper& title), (title))                                  \
    M(void, SetTitleFontFamily, (const ORV::StrWrapper& family), (family))                                 \
    M(void, SetBaseScatterTitlePosition, (const ORV::StrWrapper& left), (left))                            \
    M(void, SetBaseScatterTitlePositionTop, (const ORV::StrWrapper& top), (top))                           \
    M(void, SetBaseScatterTitleFontSize, (int size), (size))                                               \
    M(void, SetBaseScatterTitleColor, (const ORV::StrWrapper& color), (color))                             \
    M(void, SetBaseScattertTitleFontWeight, (const ORV::StrWrapper& weight), (weight))                     \
    M(void, SetBaseScatterColor, (const ORV::StrWrapper& color), (color))                                  \
    M(void, SetXAxisAxisLableColor, (const ORV::StrWrapper& color), (color))                               \
    M(void, SetYAxisAxisLableColor, (const ORV::StrWrapper& color), (color))                               \
    M(void, SetXAxisAxisLableFontSize, (int size), (size))                                                 \
    M(void, SetYAxisAxisLableFontSize, (int size), (size))                                                 \
    M(void, SetYAxisLineColor, (const ORV::StrWrapper& color), (color))                                    \
    M(void, SetYAxisLineType, (const ORV::StrWrapper& type), (type))                                       \
    M(void, SetYAxisTickColor, (const ORV::StrWrapper& color), (color))                                    \
    M(void, SetYAxisTickWidth, (int width), (width))                                                       \
    M(void, SetYAxisTickLength, (int length), (length))                                                    \
    M(void, SetYAxisTickType, (const ORV::StrWrapper& type), (type))                                       \
    M(void, SetXAxisLineColor, (const ORV::StrWrapper& color), (color))                                    \
    M(void, SetXAxisLineType, (const ORV::StrWrapper& type), (type))                                       \
    M(void, SetXAxisTickColor, (const ORV::StrWrapper& color), (color))                                    \
    M(void, SetXAxisTickWidth, (int width), (width))                                                       \
    M(void, SetXAxisTickLength, (int length), (length))                                                    \
    M(void, SetXAxisTickType, (const ORV::StrWrapper& type), (type))                                       \
    M(void, SetXAxisSplitLineColor, (const ORV::StrWrapper& color), (color))                               \
    M(void, SetYAxisSplitLineColor, (const ORV::StrWrapper& color), (color))                               \
    M(void, SetXAxisSplitLineType, (const ORV::StrWrapper& type), (type))                                  \
    M(void, SetYAxisSplitLineType, (const ORV::StrWrapper& type), (type))                                  \
    M(void, SetYAxisSplitLine, (bool on), (on))                                                      \
    M(void, SetXAxisSplitLine, (bool on), (on))                                                      \
    M(void, SetXAxisFontFamily, (const ORV::StrWrapper& family), (family))                                 \
    M(void, SetYAxisFontFamily, (const ORV::StrWrapper& family), (family))

// Inherits from a base made for this class alone, so it shares no static members of that base with
// the other charts, and no common type for them follows from this declaration.
class ORVWEQ_API CORVWEQBaseScatterChart : public CORVWEQControlBase<CORVWEQBaseScatterChart> {
public:
    static constexpr char kControlName[] = "BaseScatterChart";
    // Contains 183 and the closing -1; both are elements, so a search for an id has to allow for
    // the -1.
    static constexpr int kTemplateIds[] = {183, -1};
    // Declared in this class and so found before any base member of the same name, but only when
    // the lookup goes through this type. As a static constexpr it is one setting for the whole
    // class: an object cannot switch it at run time, while templates can branch on it at compile
    // time.
    static constexpr bool kRunsWithoutWaiting = true;

    CORVWEQBaseScatterChart() = default;
    // Passes the control on to the base and keeps nothing itself, so how the control is held is
    // decided by the base.
    explicit CORVWEQBaseScatterChart(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    // A point is edited as a whole: SetEditScatterData(4, 1.5, 2.5) gives index 4 both
    // coordinates, and no method changes just one of them. SetBaseScatterTitlePosition covers only
    // the left side; the top has its own setter. Both take text, whereas sizes, tick widths and
    // tick lengths are int, so a tick width of 1.5 becomes 1 at the call. SetAddScatterData wraps
    // its array under the name "arrData", and SetCtrlBgImg passes its path through image() first.
    ORV_WEQ_BASESCATTERCHART_METHODS(ORV_WEQ_DECLARE)
};
