#pragma once
// The mobile line chart: a line chart with a title and a subtitle, a background colour, an axis
// pointer, a tooltip, a marker-line colour, nodes, x-axis data, data series and a bar series. Its
// page element draws it; every method is one script call on that element, run without waiting.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

#define ORV_WEQ_LINEMOBILE_METHODS(M)                                                                        \
    M(void, SetbackgroundColor, (const ORV::StrWrapper& color), (color))                                     \
    M(void, SetTitleColor, (const ORV::StrWrapper& color), (color))                                          \
    M(void, SetTitleText, (const ORV::StrWrapper& text), (text))                                             \
    M(void, SetTitleSubText, (const ORV::StrWrapper& text), (text))                                          \
    M(void, SetAxisPointerStyle, (const ORV::StrWrapper& style), (style))                                    \
    M(void, SetToolTipBgColor, (const ORV::StrWrapper& color), (color))                                      \
    M(void, SetToolTipBorderColor, (const ORV::StrWrapper& color), (color))                                  \
    M(void, SetToolTipBorderWidth, (int width), (width))                                                     \
    M(void, SetToolTipColor, (const ORV::StrWrapper& color), (color))                                        \
    M(void, SetToolTipFontSize, (int size), (size))                                                          \
    M(void, SetlineStyleColor, (const ORV::StrWrapper& color), (color))                                      \
    M(void, SetNodeType, (const ORV::StrWrapper& type), (type))                                              \
    M(void, SetNodeSize, (int size), (size))                                                                 \
    M(void, SetxAxisData, (const ORV::ORVArray& data), (array("arrData", data)))                             \
    M(void, SetBarDelete, (), ())                                                                            \
    M(void, SetData, (const ORV::StrWrapper& name, const ORV::ORVArray& data), (name, array("nData", data))) \
    M(void, SetBarDataObj, (const ORV::StrWrapper& name, const ORV::ORVArray& data), (name, array("nData", data)))

class ORVWEQ_API CORVWEQLineMobile : public CORVWEQControlBase<CORVWEQLineMobile> {
public:
    static constexpr char kControlName[] = "LineMobile";
    static constexpr int kTemplateIds[] = {173, -1};

    CORVWEQLineMobile() = default;
    explicit CORVWEQLineMobile(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    ORV_WEQ_LINEMOBILE_METHODS(ORV_WEQ_DECLARE)
};
