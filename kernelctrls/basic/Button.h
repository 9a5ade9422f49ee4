#pragma once
// The push button: drawn by the engine from its template (a background picture or colour, an
// icon and a text per UI state); raises custom event 16 when the left button is released over it.
#include "frame/KernelExport.h"
#include "frame/MethodList.h"
#include "orv/CORVCtrl.h"

// The methods that are script functions, flat functions or both, in the order of the public
// header (frame/MethodList.h).
#define ORV_KC_BUTTON_METHODS(M)                                                                        \
    M(SF, void, SetTextVisible, (bool, visible))                                                        \
    M(SF, bool, IsTextVisible)                                                                          \
    M(SF, void, SetText, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, text))                   \
    M(SF, (ORV::StrWrapper, text), GetText, (Enum<ORV::UISTATE>, state))                                \
    M(SF, void, SetDrawColor, (bool, drawColor))                                                        \
    M(SF, bool, IsDrawColor)                                                                            \
    M(SF, void, SetBackColor, (Enum<ORV::UISTATE>, state), (const ORV::Color&, color, const ORVColor*)) \
    M(SF, ORV::Color, GetBackColor, (Enum<ORV::UISTATE>, state))                                        \
    M(SF, void, SetRoundSize, (Enum<ORV::UISTATE>, state), (int, radius))                               \
    M(SF, void, SetIconVisible, (bool, visible))                                                        \
    M(SF, bool, IsIconVisible)                                                                          \
    M(SF, void, SetIconMouseState, (bool, takesMouse))                                                  \
    M(SF, void, SetIconOffset, (bool, horizontal), (int, value))                                        \
    M(SF, int, GetIconOffset, (bool, horizontal))                                                       \
    M(SF, void, SetIconSize, (int, width), (int, height))                                               \
    M(SF, int, GetIconWidth)                                                                            \
    M(SF, int, GetIconHeight)                                                                           \
    M(SF, void, SetIconAlignType, (bool, horizontal), (const ORV::StrWrapper&, align))                  \
    M(SF, void, SetTextMouseState, (bool, takesMouse))                                                  \
    M(SF, void, SetTextOffset, (bool, horizontal), (int, value))                                        \
    M(SF, int, GetTextOffset, (bool, horizontal))                                                       \
    M(SF, void, SetBackImage, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path))              \
    M(S, void, SetIconImage, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path))               \
    M(S, void, SetIconImageSrc, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, source))          \
    M(S, void, SetBackImageSrc, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, source))

class ORVKERNEL_API CORVButton : public ORV::CORVCtrl<CORVButton> {
public:
    static constexpr int kClickEvent = 16;
    static constexpr int kTemplateIds[] = {101, -1};

    CORVButton() = default;
    explicit CORVButton(const ORV::CCtrlBase& control);
    CORVButton(const CORVButton& other) = default;
    CORVButton& operator=(const ORV::CCtrlBase& control);

    ORV::StrWrapper GetTypeName() override;
    void ReSize(bool force) override;
    void OnLButtonUp(int x, int y) override;

    ORV_KC_BUTTON_METHODS(ORV_KC_DECLARE)

    // The button has no member variables but registers its (empty) list like every class.
    static ORV::MemberVarList& MemberVars();

    virtual ~CORVButton();
};
