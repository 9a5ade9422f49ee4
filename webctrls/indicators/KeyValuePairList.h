/*
 * Declares a control that changes rows it does not store itself. A row is reached by its index or,
 * for its value, by its key, and several settings come in two forms, one for the whole list and
 * one for a single row, such as SetItemHeight and SetItemHeightByIndex. AddData returns nothing
 * and no method reports a row count, so a caller that works by index has to keep track of the
 * positions itself.
 */
#pragma once
// The browser-drawn key/value pair list: rows of a key and a value, with a scroll bar, kept and
// drawn by the page.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the class and of its script functions (WEQMethodList.h).
#define ORV_WEQ_KEYVALUEPAIRLIST_METHODS(M)                                                              \
    M(void, AddData, (const ORV::StrWrapper& key, const ORV::StrWrapper& value), (key, value))           \
    M(void, ShowScroll, (bool show), (show))                                                             \
    M(void, SetInnerGap, (int gap), (gap))                                                               \
    M(void, RemoveItem, (int index), (index))                                                            \
    M(void, Clear, (), ())                                                                               \
    M(void, SetItemKey, (int index, const ORV::StrWrapper& key), (index, key))                           \
    M(void, SetItemValue, (int index, const ORV::StrWrapper& value), (index, value))                     \
    M(void, SetItemValueByKey, (const ORV::StrWrapper& key, const ORV::StrWrapper& value), (key, value)) \
    M(void, SetItemHeightByIndex, (int index, int height), (index, height))                              \
    M(void, SetItemHeight, (int height), (height))                                                       \
    M(void, SetBackgroundColor, (const ORV::StrWrapper& color), (color))                                 \
    M(void, SetKeyColor, (const ORV::StrWrapper& color), (color))                                        \
    M(void, SetValueColor, (const ORV::StrWrapper& color), (color))                                      \
    M(void, SetItemKeyValueColor,                                                                        \
      (int index, const ORV::StrWrapper& keyColor, const ORV::StrWrapper& valueColor),                   \
      (index, keyColor, valueColor))                                                                     \
    M(void, SetKeyValueFontSize, (int keySize, int valueSize), (keySize, valueSize))                     \
    M(void, SetItemKeyValueFontSize, (int index, int keySize, int valueSize),                            \
      (index, keySize, valueSize))                                                                       \
    M(void, SetScrollBarSize,                                                                            \
      (int width, int trackRadius, int thumbRadius, int buttonHeight, int buttonRadius),                 \
      (width, trackRadius, thumbRadius, buttonHeight, buttonRadius))                                     \
    M(void, SetScrollBarColor,                                                                           \
      (const ORV::StrWrapper& background, const ORV::StrWrapper& track, const ORV::StrWrapper& thumb,    \
       const ORV::StrWrapper& button),                                                                   \
      (background, track, thumb, button))

// Passing itself to the base template lets the base reach the static constants below at compile
// time, with no virtual functions.
class ORVWEQ_API CORVWEQKeyValuePairList : public CORVWEQControlBase<CORVWEQKeyValuePairList> {
public:
    static constexpr char kControlName[] = "KeyValuePairList";
    static constexpr int kTemplateIds[] = {180, -1};
    // RemoveItem and the setters return void like the rest, so a caller does not learn from the
    // return value whether an index or a key matched a row.
    static constexpr bool kRunsWithoutWaiting = true;

    CORVWEQKeyValuePairList() = default;
    explicit CORVWEQKeyValuePairList(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    // Neighbouring parameters of one type are told apart by position alone.
    // SetItemKeyValueFontSize(2, 14, 18) means index 2, key size 14 and value size 18; a swapped
    // pair would still compile. The same goes for the five sizes of SetScrollBarSize and the four
    // colours of SetScrollBarColor.
    ORV_WEQ_KEYVALUEPAIRLIST_METHODS(ORV_WEQ_DECLARE)
};
