#pragma once
// The browser-drawn overlay carousel: item names shown as overlaid labels, one of them current.
// Its carousel item calls are the label carousel's; DeleteItemByIndex comes before
// SetItemNameByIndex.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the class and of its script functions (WEQMethodList.h).
#define ORV_WEQ_OVERLAYCAROUSEL_METHODS(M)                                               \
    M(void, SetAutoPlay, (bool autoPlay), (autoPlay))                                    \
    M(void, SetRunSpeed, (int milliseconds), (milliseconds))                             \
    M(void, ClearAll, (), ())                                                            \
    M(void, AppendItem, (const ORV::StrWrapper& name), (name))                           \
    M(void, DeleteItemByIndex, (int index), (index))                                     \
    M(void, SetItemNameByIndex, (int index, const ORV::StrWrapper& name), (index, name)) \
    M(void, SetFirstTextColor, (const ORV::StrWrapper& color), (color))                  \
    M(void, SetBgTextColor, (const ORV::StrWrapper& color), (color))                     \
    M(void, SetFirstBgImg, (const ORV::StrWrapper& path), (image(path)))                 \
    M(void, SetOtherBgImg, (const ORV::StrWrapper& path), (image(path)))                 \
    M(void, SetItemArrData, (const ORV::ORVArray& items), (array("itemArr", items)))     \
    M(ORV::StrWrapper, GetNameByIndex, (int index), (index))                             \
    M(ORV::StrWrapper, GetCheckedName, (), ())

class ORVWEQ_API CORVWEQOverlayCarousel : public CORVWEQControlBase<CORVWEQOverlayCarousel> {
public:
    static constexpr char kControlName[] = "OverlayCarousel";
    static constexpr int kTemplateIds[] = {119, -1};

    CORVWEQOverlayCarousel() = default;
    explicit CORVWEQOverlayCarousel(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    ORV_WEQ_OVERLAYCAROUSEL_METHODS(ORV_WEQ_DECLARE)
};
