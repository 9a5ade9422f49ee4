/*
 * Declares a script-callable control from a single method list: ORV_KC_CHECKBOX_METHODS states
 * each return type, name and parameter list once, and the class body expands it with
 * ORV_KC_DECLARE into member declarations. Changing an entry therefore changes the class, and the
 * method's definition has to follow. Appearance is addressed by state: the background by a
 * UISTATE, the check icon by a VALUESTATE and a UISTATE together. BgMouseUp is marked script only,
 * while the other entries are script_flat.
 */
#pragma once
// The check box: an icon showing the select state (unchecked, checked, half-checked) next to a
// text. A click advances the state (a toggle, or a cycle of three in three-state mode) and raises
// custom events 65 and 66 with the new state.
#include "frame/KernelExport.h"
#include "frame/MethodList.h"
#include "orv/CORVCtrl.h"

// The methods that are script functions, flat functions or both, in the order of the public
// header (frame/MethodList.h).
#define ORV_KC_CHECKBOX_METHODS(M)                                                                              \
    M(script_flat, void, SetBgDrawColor, (bool, drawColor))                                                     \
    M(script_flat, bool, IsBgDrawColor)                                                                         \
    M(script_flat, void, SetBackgroundImage, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path))       \
    M(script_flat, OUT(ORV::StrWrapper, path), GetBackgroundImage, (Enum<ORV::UISTATE>, state))                 \
    M(script_flat, void, SetBackgroundColor, (Enum<ORV::UISTATE>, state),                                       \
        (const ORV::Color&, color, const ORVColor*))                                                            \
    M(script_flat, ORV::Color, GetBackgroundColor, (Enum<ORV::UISTATE>, state))                                 \
    M(script_flat, void, SetCheckIconOffset, (bool, horizontal), (int, offset))                                 \
    M(script_flat, int, GetCheckIconOffset, (bool, horizontal))                                                 \
    M(script_flat, void, SetCheckIconSize, (int, width), (int, height))                                         \
    M(script_flat, int, GetCheckIconWidth)                                                                      \
    M(script_flat, int, GetCheckIconHeight)                                                                     \
    M(script_flat, void, SetCheckIconImage, (Enum<ORV::VALUESTATE>, valueState), (Enum<ORV::UISTATE>, uiState), \
        (const ORV::StrWrapper&, path))                                                                         \
    M(script_flat, void, SetTextVisible, (bool, visible))                                                       \
    M(script_flat, bool, IsTextVisible)                                                                         \
    M(script_flat, void, SetTextHorOffset, (int, offset))                                                       \
    M(script_flat, int, GetTextHorOffset)                                                                       \
    M(script_flat, void, SetText, (const ORV::StrWrapper&, text))                                               \
    M(script_flat, OUT(ORV::StrWrapper, text), GetText)                                                         \
    M(script_flat, void, SetFontFamily, (const ORV::StrWrapper&, family))                                       \
    M(script_flat, OUT(ORV::StrWrapper, family), GetFontFamily)                                                 \
    M(script_flat, void, SetFontSize, (int, size))                                                              \
    M(script_flat, int, GetFontSize)                                                                            \
    M(script_flat, void, SetFontColor, (const ORV::Color&, color, const ORVColor*))                             \
    M(script_flat, ORV::Color, GetFontColor)                                                                    \
    M(script_flat, void, SetSelectState, (Enum<ORV::VALUESTATE>, state))                                        \
    M(script_flat, Enum<ORV::VALUESTATE>, GetSelectState)                                                       \
    M(script_flat, void, SetUseThreeState, (bool, threeState))                                                  \
    M(script_flat, bool, IsUseThreeState)                                                                       \
    /* "BgMouseUp", bound to "mouseUp" of the area "Background": the click. */                                  \
    M(script, void, BgMouseUp, (ORV::CArea, area), (int, x), (int, y))

// Most of the public methods come from the list macro, so a search for the declaration of SetText,
// for example, ends there and not in this class body.
class ORVKERNEL_API CORVCheckbox : public ORV::CORVCtrl<CORVCheckbox> {
public:
    // Listeners recognise the events by these numbers; a changed value would cut off those that
    // compare against the old one.
    static constexpr int kClickEvent = 65;
    static constexpr int kAfterClickEvent = 66;
    // Same shape as in the other control classes: one id followed by -1, with 102 here, 104 in
    // CORVLabel and 114 in CORVHwndObj.
    static constexpr int kTemplateIds[] = {102, -1};
    // Select states as the interface numbers them.
    enum SelectState { kUnchecked = 0, kChecked = 1, kHalfChecked = 2 };

    CORVCheckbox() = default;
    // Explicit, so a plain CCtrlBase is not silently turned into a check box when it is passed to
    // a function that takes one.
    explicit CORVCheckbox(const ORV::CCtrlBase& control) : CORVCtrl(control) {}
    // With the copy constructor and the destructor declared, the compiler adds no move
    // constructor: moving a check box copies it.
    CORVCheckbox(const CORVCheckbox& other) = default;
    // Takes a CCtrlBase, so it is not the copy assignment; assigning one check box to another uses
    // the operator that the compiler supplies.
    CORVCheckbox& operator=(const ORV::CCtrlBase& control);

    // Neither this override nor the next is in the method list, so nothing generated from that
    // list includes them.
    ORV::StrWrapper GetTypeName() override;
    int GetPreStyleType() override;

    // Expanded under public, so the script handler BgMouseUp can be called from C++ as well.
    ORV_KC_CHECKBOX_METHODS(ORV_KC_DECLARE)

    virtual ~CORVCheckbox();

private:
    // Private and not in the method list; the listed way to set the state is SetSelectState, which
    // takes a VALUESTATE.
    void SetValueStateName(const char* name);
    // Returns a std::string of its own, so the caller can keep the text after the state changes.
    std::string ValueStateName();
};
