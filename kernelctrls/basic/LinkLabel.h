#pragma once
// The link label: a text over a picture, both set per UI state (normal, hot, press). It shows the
// hand cursor over its text, and its "press" text carries the hyperlink attributes that the
// engine's text graphic acts on (opening the address when the text is clicked).
#include "frame/KernelExport.h"
#include "frame/MethodList.h"
#include "orv/CORVCtrl.h"

// The methods that are script functions, flat functions or both, in the order of the public
// header (frame/MethodList.h).
#define ORV_KC_LINKLABEL_METHODS(M)                                                              \
    /* Per UI state: the graphics "image" and "text" of the area "Text" in that state. */        \
    M(SF, void, SetBackgroundImage, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path)) \
    M(SF, void, SetFontColor, (Enum<ORV::UISTATE>, state), (const ORV::Color&, color))           \
    /* The colour as the engine's colour text ("0xAARRGGBB"). */                                 \
    M(SF, (ORV::StrWrapper, color), GetFontColor, (Enum<ORV::UISTATE>, state))                   \
    M(SF, void, SetText, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, text))            \
    M(SF, (ORV::StrWrapper, text), GetText, (Enum<ORV::UISTATE>, state))                         \
    M(SF, void, SetIsMultiLine, (Enum<ORV::UISTATE>, state), (bool, multiLine))                  \
    M(SF, bool, GetIsMultiLine, (Enum<ORV::UISTATE>, state))                                     \
    M(SF, void, SetFontSize, (Enum<ORV::UISTATE>, state), (int, size))                           \
    M(SF, int, GetFontSize, (Enum<ORV::UISTATE>, state))                                         \
    M(SF, void, SetFontFamily, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, family))    \
    M(SF, (ORV::StrWrapper, family), GetFontFamily, (Enum<ORV::UISTATE>, state))                 \
    M(SF, void, SetIsUnderline, (Enum<ORV::UISTATE>, state), (bool, underline))                  \
    M(SF, bool, GetIsUnderline, (Enum<ORV::UISTATE>, state))                                     \
    M(SF, void, SetIsItalic, (Enum<ORV::UISTATE>, state), (bool, italic))                        \
    M(SF, bool, GetIsItalic, (Enum<ORV::UISTATE>, state))                                        \
    M(SF, void, SetIsBold, (Enum<ORV::UISTATE>, state), (bool, bold))                            \
    M(SF, bool, GetIsBold, (Enum<ORV::UISTATE>, state))                                          \
    /* The hyperlink properties, which the template applies to the "press" text. */              \
    M(SF, void, SetIsHyperLinkStyle, (bool, hyperlink))                                          \
    M(SF, bool, GetIsHyperLinkStyle)                                                             \
    M(SF, void, SetHyperLinkUrl, (const ORV::StrWrapper&, url))                                  \
    M(SF, (ORV::StrWrapper, url), GetHyperLinkUrl)                                               \
    M(SF, void, SetIsAutoOpenUrl, (bool, autoOpen))                                              \
    M(SF, bool, GetIsAutoOpenUrl)

class ORVKERNEL_API CORVLinkLabel : public ORV::CORVCtrl<CORVLinkLabel> {
public:
    static constexpr int kTemplateIds[] = {118, -1};

    CORVLinkLabel() = default;
    explicit CORVLinkLabel(const ORV::CCtrlBase& control) : CORVCtrl(control) {}
    CORVLinkLabel(const CORVLinkLabel& other) = default;
    CORVLinkLabel& operator=(const ORV::CCtrlBase& control);

    ORV::StrWrapper GetTypeName() override;
    int GetPreStyleType() override;

    ORV_KC_LINKLABEL_METHODS(ORV_KC_DECLARE)

    virtual ~CORVLinkLabel();
};
