#pragma once
// The check box: an icon showing the select state (unchecked, checked, half-checked) next to a
// text. A click advances the state (a toggle, or a cycle of three in three-state mode) and raises
// custom events 65 and 66 with the new state.
#include "frame/KernelExport.h"
#include "frame/MethodList.h"
#include "orv/CORVCtrl.h"

// The methods that are script functions, flat functions or both, in the order of the public
// header (frame/MethodList.h).
#define ORV_KC_CHECKBOX_METHODS(M)                                                                            \
    M(SF, void, SetBgDrawColor, (bool, drawColor))                                                            \
    M(SF, bool, IsBgDrawColor)                                                                                \
    M(SF, void, SetBackgroundImage, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path))              \
    M(SF, (ORV::StrWrapper, path), GetBackgroundImage, (Enum<ORV::UISTATE>, state))                           \
    M(SF, void, SetBackgroundColor, (Enum<ORV::UISTATE>, state), (const ORV::Color&, color, const ORVColor*)) \
    M(SF, ORV::Color, GetBackgroundColor, (Enum<ORV::UISTATE>, state))                                        \
    M(SF, void, SetCheckIconOffset, (bool, horizontal), (int, offset))                                        \
    M(SF, int, GetCheckIconOffset, (bool, horizontal))                                                        \
    M(SF, void, SetCheckIconSize, (int, width), (int, height))                                                \
    M(SF, int, GetCheckIconWidth)                                                                             \
    M(SF, int, GetCheckIconHeight)                                                                            \
    M(SF, void, SetCheckIconImage, (Enum<ORV::VALUESTATE>, valueState), (Enum<ORV::UISTATE>, uiState),        \
        (const ORV::StrWrapper&, path))                                                                       \
    M(SF, void, SetTextVisible, (bool, visible))                                                              \
    M(SF, bool, IsTextVisible)                                                                                \
    M(SF, void, SetTextHorOffset, (int, offset))                                                              \
    M(SF, int, GetTextHorOffset)                                                                              \
    M(SF, void, SetText, (const ORV::StrWrapper&, text))                                                      \
    M(SF, (ORV::StrWrapper, text), GetText)                                                                   \
    M(SF, void, SetFontFamily, (const ORV::StrWrapper&, family))                                              \
    M(SF, (ORV::StrWrapper, family), GetFontFamily)                                                           \
    M(SF, void, SetFontSize, (int, size))                                                                     \
    M(SF, int, GetFontSize)                                                                                   \
    M(SF, void, SetFontColor, (const ORV::Color&, color, const ORVColor*))                                    \
    M(SF, ORV::Color, GetFontColor)                                                                           \
    M(SF, void, SetSelectState, (Enum<ORV::VALUESTATE>, state))                                               \
    M(SF, Enum<ORV::VALUESTATE>, GetSelectState)                                                              \
    M(SF, void, SetUseThreeState, (bool, threeState))                                                         \
    M(SF, bool, IsUseThreeState)                                                                              \
    /* "BgMouseUp", bound to "mouseUp" of the area "Background": the click. */                                \
    M(S, void, BgMouseUp, (ORV::CArea, area), (int, x), (int, y))

class ORVKERNEL_API CORVCheckbox : public ORV::CORVCtrl<CORVCheckbox> {
public:
    static constexpr int kClickEvent = 65;
    static constexpr int kAfterClickEvent = 66;
    static constexpr int kTemplateIds[] = {102, -1};
    // Select states as the interface numbers them.
    enum SelectState { kUnchecked = 0, kChecked = 1, kHalfChecked = 2 };

    CORVCheckbox() = default;
    explicit CORVCheckbox(const ORV::CCtrlBase& control) : CORVCtrl(control) {}
    CORVCheckbox(const CORVCheckbox& other) = default;
    CORVCheckbox& operator=(const ORV::CCtrlBase& control);

    ORV::StrWrapper GetTypeName() override;
    int GetPreStyleType() override;

    ORV_KC_CHECKBOX_METHODS(ORV_KC_DECLARE)

    virtual ~CORVCheckbox();

private:
    void SetValueStateName(const char* name);
    std::string ValueStateName();
};
