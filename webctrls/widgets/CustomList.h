#pragma once
// The browser-drawn custom list: items added one call at a time, kept and drawn by the page.
// "test" is lower case, as the page names it.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the class and of its script functions (WEQMethodList.h).
#define ORV_WEQ_CUSTOMLIST_METHODS(M)                                         \
    M(void, test, (int value), (value))                                       \
    M(void, SetTemplateName, (const ORV::StrWrapper& name), (name))           \
    M(void, SetItemHeight, (int height), (height))                            \
    M(void, AddItem, (int value, const ORV::StrWrapper& text), (value, text))

class ORVWEQ_API CORVWEQCustomList : public CORVWEQControlBase<CORVWEQCustomList> {
public:
    static constexpr char kControlName[] = "CustomList";
    static constexpr int kTemplateIds[] = {177, -1};
    static constexpr bool kRunsWithoutWaiting = true;

    CORVWEQCustomList() = default;
    explicit CORVWEQCustomList(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    ORV_WEQ_CUSTOMLIST_METHODS(ORV_WEQ_DECLARE)
};
