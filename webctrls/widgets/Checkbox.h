/*
 * Describes the check box's methods once, as rows that become declarations in the class and script
 * entries and definitions in Checkbox.cpp. Background and icon have separate rows for unchecked
 * and checked, and for normal, hot and pressed within each. Text colour is divided differently:
 * its single-colour rows are for unchecked, checked and disabled, with none for hot or pressed.
 * Three rows return a value, IsBgDrawColor, IsIconVisible and GetText; SetIconDrawColor has no
 * matching getter, so a caller who needs that flag later has to remember it.
 */
#pragma once
// The browser-drawn check box: background, icon and text for the unchecked and the checked state,
// each with a normal, a hot and a pressed look. The check state is the page's: no method reads or
// sets it. The nine setters whose names carry no appearance take an integer before the text and
// pass it on unchanged; the four of them that set images send the path as it is, while the twelve
// single-appearance image setters put the image folder in front.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the class and of its script functions (WEQMethodList.h).
#define ORV_WEQ_CHECKBOX_METHODS(M)                                                         \
    M(void, SetBgDrawColor, (bool drawColor), (drawColor))                                  \
    M(bool, IsBgDrawColor, (), ())                                                          \
    M(void, SetUncheckedBgColor, (int kind, const ORV::StrWrapper& color), (kind, color))   \
    M(void, SetUncheckedNorBgColor, (const ORV::StrWrapper& color), (color))                \
    M(void, SetUncheckedHotBgColor, (const ORV::StrWrapper& color), (color))                \
    M(void, SetUncheckedPressBgColor, (const ORV::StrWrapper& color), (color))              \
    M(void, SetCheckedBgColor, (int kind, const ORV::StrWrapper& color), (kind, color))     \
    M(void, SetCheckedNorBgColor, (const ORV::StrWrapper& color), (color))                  \
    M(void, SetCheckedHotBgColor, (const ORV::StrWrapper& color), (color))                  \
    M(void, SetCheckedPressBgColor, (const ORV::StrWrapper& color), (color))                \
    M(void, SetUncheckedBgImage, (int kind, const ORV::StrWrapper& path), (kind, path))     \
    M(void, SetUncheckedNorBgImage, (const ORV::StrWrapper& path), (image(path)))           \
    M(void, SetUncheckedHotBgImage, (const ORV::StrWrapper& path), (image(path)))           \
    M(void, SetUncheckedPressBgImage, (const ORV::StrWrapper& path), (image(path)))         \
    M(void, SetCheckedBgImage, (int kind, const ORV::StrWrapper& path), (kind, path))       \
    M(void, SetCheckedNorBgImage, (const ORV::StrWrapper& path), (image(path)))             \
    M(void, SetCheckedHotBgImage, (const ORV::StrWrapper& path), (image(path)))             \
    M(void, SetCheckedPressBgImage, (const ORV::StrWrapper& path), (image(path)))           \
    M(void, SetIconVisible, (bool visible), (visible))                                      \
    M(bool, IsIconVisible, (), ())                                                          \
    M(void, SetUncheckedIconColor, (int kind, const ORV::StrWrapper& color), (kind, color)) \
    M(void, SetUncheckedNorIconColor, (const ORV::StrWrapper& color), (color))              \
    M(void, SetUncheckedHotIconColor, (const ORV::StrWrapper& color), (color))              \
    M(void, SetUncheckedPressIconColor, (const ORV::StrWrapper& color), (color))            \
    M(void, SetCheckedIconColor, (int kind, const ORV::StrWrapper& color), (kind, color))   \
    M(void, SetCheckedNorIconColor, (const ORV::StrWrapper& color), (color))                \
    M(void, SetCheckedHotIconColor, (const ORV::StrWrapper& color), (color))                \
    M(void, SetCheckedPressIconColor, (const ORV::StrWrapper& color), (color))              \
    M(void, SetUncheckedIconImage, (int kind, const ORV::StrWrapper& path), (kind, path))   \
    M(void, SetUncheckedNorIconImage, (const ORV::StrWrapper& path), (image(path)))         \
    M(void, SetUncheckedHotIconImage, (const ORV::StrWrapper& path), (image(path)))         \
    M(void, SetUncheckedPressIconImage, (const ORV::StrWrapper& path), (image(path)))       \
    M(void, SetCheckedIconImage, (int kind, const ORV::StrWrapper& path), (kind, path))     \
    M(void, SetCheckedNorIconImage, (const ORV::StrWrapper& path), (image(path)))           \
    M(void, SetCheckedHotIconImage, (const ORV::StrWrapper& path), (image(path)))           \
    M(void, SetCheckedPressIconImage, (const ORV::StrWrapper& path), (image(path)))         \
    M(void, SetIconDrawColor, (bool drawColor), (drawColor))                                \
    M(void, SetIconSize, (int width, int height), (width, height))                          \
    M(void, SetIconOffsetValue, (int horizontal, int vertical), (horizontal, vertical))     \
    M(void, SetText, (const ORV::StrWrapper& text), (text))                                 \
    M(ORV::StrWrapper, GetText, (), ())                                                     \
    M(void, SetTextSize, (int size), (size))                                                \
    M(void, SetTextColor, (int kind, const ORV::StrWrapper& color), (kind, color))          \
    M(void, SetUncheckedTextColor, (const ORV::StrWrapper& color), (color))                 \
    M(void, SetCheckedTextColor, (const ORV::StrWrapper& color), (color))                   \
    M(void, SetDisabledTextColor, (const ORV::StrWrapper& color), (color))                  \
    M(void, SetTextOffsetValue, (int horizontal, int vertical), (horizontal, vertical))

// The class leaves out kRunsWithoutWaiting, which the map, the custom list and the rotating menu
// set to true. Those three have only void methods, while this one has methods that return an
// answer; keep that in mind before adding the constant here.
class ORVWEQ_API CORVWEQCheckbox : public CORVWEQControlBase<CORVWEQCheckbox> {
public:
    // The array has nine elements, eight letters and the closing null, so sizeof gives one more
    // than the length of the name.
    static constexpr char kControlName[] = "Checkbox";
    // 176 is used by no other control class here, so a class copied from this one needs its own
    // value in first place.
    static constexpr int kTemplateIds[] = {176, -1};

    // Has to be written out, since the constructor below stops the compiler from supplying a
    // default one.
    CORVWEQCheckbox() = default;
    // Wraps an existing control by passing it to the base; explicit, so a CCtrlBase argument is
    // not converted to a check box unasked. The using line brings back the base's assignment
    // operators, which this class's own implicit copy assignment would hide.
    explicit CORVWEQCheckbox(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    // The image rows differ in what they send: SetCheckedNorBgImage("a.png") passes on
    // image("a.png"), while SetCheckedBgImage(1, "a.png") passes on 1 and "a.png" untouched. A
    // caller of the integer form must therefore supply the complete path.
    ORV_WEQ_CHECKBOX_METHODS(ORV_WEQ_DECLARE)
};
