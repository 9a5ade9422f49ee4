/*
 * Lists the radio box's methods as rows, expanded here into declarations and in Radiobox.cpp into
 * script entries and definitions. Background, icon and text each have four single-state colour
 * setters besides one that takes an integer. Of those integer forms, the colour ones for
 * background and icon are called SetUncheckedBgColor and SetUncheckedIconColor, the image ones
 * plainly SetBgImage and SetIconImage. Four rows return a value: the two draw-colour flags, the
 * icon's visibility and the text. The group id can be set but not read back, so a caller who needs
 * it later keeps it.
 */
#pragma once
// The browser-drawn radio box: background, icon and text with a normal, a hot, a selected and a
// disabled look each, and a group id. Selection and grouping are the page's. The five
// integer-and-text setters pass the integer on unchanged (the two image ones send the path as it
// is); the eight single-state image setters put the image folder in front.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the class and of its script functions (WEQMethodList.h).
#define ORV_WEQ_RADIOBOX_METHODS(M)                                                         \
    M(void, SetGroupId, (int id), (id))                                                     \
    M(void, SetBgDrawColor, (bool drawColor), (drawColor))                                  \
    M(bool, IsBgDrawColor, (), ())                                                          \
    M(void, SetUncheckedBgColor, (int kind, const ORV::StrWrapper& color), (kind, color))   \
    M(void, SetNormalBgColor, (const ORV::StrWrapper& color), (color))                      \
    M(void, SetHotBgColor, (const ORV::StrWrapper& color), (color))                         \
    M(void, SetSelectedBgColor, (const ORV::StrWrapper& color), (color))                    \
    M(void, SetDisabledBgColor, (const ORV::StrWrapper& color), (color))                    \
    M(void, SetBgImage, (int kind, const ORV::StrWrapper& path), (kind, path))              \
    M(void, SetNormalBgImage, (const ORV::StrWrapper& path), (image(path)))                 \
    M(void, SetHotBgImage, (const ORV::StrWrapper& path), (image(path)))                    \
    M(void, SetSelectedBgImage, (const ORV::StrWrapper& path), (image(path)))               \
    M(void, SetDisabledBgImage, (const ORV::StrWrapper& path), (image(path)))               \
    M(void, SetIconVisible, (bool visible), (visible))                                      \
    M(bool, IsIconVisible, (), ())                                                          \
    M(void, SetIconDrawColor, (bool drawColor), (drawColor))                                \
    M(bool, IsIconDrawColor, (), ())                                                        \
    M(void, SetUncheckedIconColor, (int kind, const ORV::StrWrapper& color), (kind, color)) \
    M(void, SetNormalIconColor, (const ORV::StrWrapper& color), (color))                    \
    M(void, SetHotIconColor, (const ORV::StrWrapper& color), (color))                       \
    M(void, SetSelectedIconColor, (const ORV::StrWrapper& color), (color))                  \
    M(void, SetDisabledIconColor, (const ORV::StrWrapper& color), (color))                  \
    M(void, SetIconImage, (int kind, const ORV::StrWrapper& path), (kind, path))            \
    M(void, SetNormalIconImage, (const ORV::StrWrapper& path), (image(path)))               \
    M(void, SetHotIconImage, (const ORV::StrWrapper& path), (image(path)))                  \
    M(void, SetSelectedIconImage, (const ORV::StrWrapper& path), (image(path)))             \
    M(void, SetDisabledIconImage, (const ORV::StrWrapper& path), (image(path)))             \
    M(void, SetIconSize, (int width, int height), (width, height))                          \
    M(void, SetIconOffsetValue, (int horizontal, int vertical), (horizontal, vertical))     \
    M(void, SetText, (const ORV::StrWrapper& text), (text))                                 \
    M(ORV::StrWrapper, GetText, (), ())                                                     \
    M(void, SetTextSize, (int size), (size))                                                \
    M(void, SetTextColor, (int kind, const ORV::StrWrapper& color), (kind, color))          \
    M(void, SetNormalTextColor, (const ORV::StrWrapper& color), (color))                    \
    M(void, SetHotTextColor, (const ORV::StrWrapper& color), (color))                       \
    M(void, SetSelectedTextColor, (const ORV::StrWrapper& color), (color))                  \
    M(void, SetDisabledTextColor, (const ORV::StrWrapper& color), (color))                  \
    M(void, SetTextOffsetValue, (int horizontal, int vertical), (horizontal, vertical))

// The base is instantiated for this class alone, so any static member of the base template is
// separate from that of the other controls.
class ORVWEQ_API CORVWEQRadiobox : public CORVWEQControlBase<CORVWEQRadiobox> {
public:
    // Eight letters and the closing null make nine elements.
    static constexpr char kControlName[] = "Radiobox";
    // 178 is not shared with another control class here; -1 remains the last element.
    static constexpr int kTemplateIds[] = {178, -1};

    // Needed beside the constructor below, which on its own would leave the class without a
    // default constructor.
    CORVWEQRadiobox() = default;
    // Explicit, so a function that expects a radio box does not accept a plain control by
    // conversion. The using line makes the base's assignment operators visible again beside the
    // implicit copy assignment.
    explicit CORVWEQRadiobox(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    // The last column of a row decides what is sent: SetHotBgImage("a.png") passes on
    // image("a.png"), but SetBgImage(1, "a.png") passes on 1 and "a.png" as given. Swapping one
    // call for the other therefore means changing the path as well.
    ORV_WEQ_RADIOBOX_METHODS(ORV_WEQ_DECLARE)
};
