/*
 * Declares a control for exactly one key and one value, so its setters take no index, unlike those
 * of the key/value pair list. The class expands the macro list into declarations, and
 * KeyValuePair.cpp expands it again into bodies and script entries.
 */
#pragma once
// The browser-drawn key/value pair: one key and one value side by side, drawn by the page.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the class and of its script functions (WEQMethodList.h).
#define ORV_WEQ_KEYVALUEPAIR_METHODS(M)                                              \
    M(void, SetHorAlignType, (const ORV::StrWrapper& align), (align))                \
    M(void, SetVerAlignType, (const ORV::StrWrapper& align), (align))                \
    M(void, Clear, (), ())                                                           \
    M(void, SetKey, (const ORV::StrWrapper& key), (key))                             \
    M(void, SetValue, (const ORV::StrWrapper& value), (value))                       \
    M(void, SetInnerGap, (int gap), (gap))                                           \
    M(void, SetBackgroundColor, (const ORV::StrWrapper& color), (color))             \
    M(void, SetKeyColor, (const ORV::StrWrapper& color), (color))                    \
    M(void, SetValueColor, (const ORV::StrWrapper& color), (color))                  \
    M(void, SetKeyValueFontSize, (int keySize, int valueSize), (keySize, valueSize)) \
    M(void, SetFontSize, (int first, int second, int third), (first, second, third)) \
    M(void, SetFontFamily, (const ORV::StrWrapper& family), (family))

class ORVWEQ_API CORVWEQKeyValuePair : public CORVWEQControlBase<CORVWEQKeyValuePair> {
public:
    static constexpr char kControlName[] = "KeyValuePair";
    static constexpr int kTemplateIds[] = {187, -1};
    // No row returns a value, Clear included, so there is no answer to wait for.
    static constexpr bool kRunsWithoutWaiting = true;

    CORVWEQKeyValuePair() = default;
    explicit CORVWEQKeyValuePair(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    // The last column of a row uses the parameter names of the column before it, so renaming
    // keySize, for example, means changing both places in that row.
    ORV_WEQ_KEYVALUEPAIR_METHODS(ORV_WEQ_DECLARE)
};
