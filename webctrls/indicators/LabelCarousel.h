#pragma once
// The browser-drawn label carousel: item names with one checked item, kept and animated by the
// page. The carousel item calls (ClearAll, AppendItem, SetItemNameByIndex, DeleteItemByIndex,
// SetItemArrData, GetCheckedName) are those of the overlay carousel.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the class and of its script functions (WEQMethodList.h).
#define ORV_WEQ_LABELCAROUSEL_METHODS(M)                                                            \
    M(void, SetRingColor, (const ORV::StrWrapper& circleColor, const ORV::StrWrapper& borderColor), \
      (circleColor, borderColor))                                                                   \
    M(void, SetCheckTextColor, (const ORV::StrWrapper& color), (color))                             \
    M(void, SetReadyTextColor, (const ORV::StrWrapper& color), (color))                             \
    M(void, SetRNormalTextColor, (const ORV::StrWrapper& color), (color))                           \
    M(void, SetTextSize, (int size), (size))                                                        \
    M(void, SetTextIconColor, (const ORV::StrWrapper& color), (color))                              \
    M(void, SetIconImage, (const ORV::StrWrapper& path), (image(path)))                             \
    M(void, SetIconInfo, (int left, int top, int width, int height), (left, top, width, height))    \
    M(void, SetBgImage, (const ORV::StrWrapper& path), (image(path)))                               \
    M(void, SetItemArrData, (const ORV::ORVArray& items), (array("itemArr", items)))                \
    M(void, ClearAll, (), ())                                                                       \
    M(void, AppendItem, (const ORV::StrWrapper& name), (name))                                      \
    M(void, SetItemNameByIndex, (int index, const ORV::StrWrapper& name), (index, name))            \
    M(void, DeleteItemByIndex, (int index), (index))                                                \
    M(ORV::StrWrapper, GetCheckedName, (), ())

class ORVWEQ_API CORVWEQLabelCarousel : public CORVWEQControlBase<CORVWEQLabelCarousel> {
public:
    static constexpr char kControlName[] = "LabelCarousel";
    static constexpr int kTemplateIds[] = {110, -1};

    CORVWEQLabelCarousel() = default;
    explicit CORVWEQLabelCarousel(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    ORV_WEQ_LABELCAROUSEL_METHODS(ORV_WEQ_DECLARE)
};
