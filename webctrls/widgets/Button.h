/*
 * Keeps the button's interface in one list macro, which the class expands into declarations and
 * Button.cpp into script table entries and definitions. A row holds the return type, the name, the
 * parameters and the arguments passed on, so a changed row changes all three expansions together.
 * Where the last column wraps an argument, as image(path) does, the page gets the wrapped value
 * and not the caller's.
 */
#pragma once
// The browser-drawn button: background, text and icon with a normal, a hot and a pressed look
// each. The integer-and-text setters (SetBgColor, SetBgImage, SetTextColor) pass the integer on
// unchanged: its meaning is the page's. Only SetIconImage puts the image folder in front of its
// path.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the class and of its script functions (WEQMethodList.h).
#define ORV_WEQ_BUTTON_METHODS(M)                                                       \
    M(void, SetDrawColor, (bool drawColor), (drawColor))                                \
    M(bool, IsDrawColor, (), ())                                                        \
    M(void, SetBgColor, (int kind, const ORV::StrWrapper& color), (kind, color))        \
    M(void, SetNorBgColor, (const ORV::StrWrapper& color), (color))                     \
    M(void, SetHotBgColor, (const ORV::StrWrapper& color), (color))                     \
    M(void, SetPressBgColor, (const ORV::StrWrapper& color), (color))                   \
    M(void, SetBgImage, (int kind, const ORV::StrWrapper& path), (kind, path))          \
    M(void, SetNorBgImage, (const ORV::StrWrapper& path), (path))                       \
    M(void, SetHotBgImage, (const ORV::StrWrapper& path), (path))                       \
    M(void, SetPressBgImage, (const ORV::StrWrapper& path), (path))                     \
    M(void, SetIconVisible, (bool visible), (visible))                                  \
    M(bool, IsIconVisible, (), ())                                                      \
    M(void, SetIconDrawColor, (bool drawColor), (drawColor))                            \
    M(bool, IsIconDrawColor, (), ())                                                    \
    M(void, SetIconColor, (const ORV::StrWrapper& color), (color))                      \
    M(void, SetIconImage, (const ORV::StrWrapper& path), (image(path)))                 \
    M(void, SetIconSize, (int width, int height), (width, height))                      \
    M(void, SetIconOffsetValue, (int horizontal, int vertical), (horizontal, vertical)) \
    M(void, SetText, (const ORV::StrWrapper& text), (text))                             \
    M(ORV::StrWrapper, GetText, (), ())                                                 \
    M(void, SetTextSize, (int size), (size))                                            \
    M(void, SetTextColor, (int kind, const ORV::StrWrapper& color), (kind, color))      \
    M(void, SetNorTextColor, (const ORV::StrWrapper& color), (color))                   \
    M(void, SetHotTextColor, (const ORV::StrWrapper& color), (color))                   \
    M(void, SetPressTextColor, (const ORV::StrWrapper& color), (color))                 \
    M(void, SetTextOffsetValue, (int horizontal, int vertical), (horizontal, vertical))

// The class hands itself to its base as the template argument, so code in the base's methods can
// reach the static constants below without a virtual call.
class ORVWEQ_API CORVWEQButton : public CORVWEQControlBase<CORVWEQButton> {
public:
    static constexpr char kControlName[] = "Button";
    // The first value is the button's alone among the control classes here; -1 stays in last
    // place, as in each of them.
    static constexpr int kTemplateIds[] = {149, -1};

    CORVWEQButton() = default;
    // Being explicit, this does not turn a control into a button silently. The using line is
    // needed because the copy assignment that the compiler declares for this class would otherwise
    // hide the base's assignment operators.
    explicit CORVWEQButton(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    // No semicolon follows: the rows have no separators between them, so each row's expansion must
    // end its own declaration.
    ORV_WEQ_BUTTON_METHODS(ORV_WEQ_DECLARE)
};
