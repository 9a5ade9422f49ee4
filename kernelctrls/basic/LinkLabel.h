#pragma once
// The link label: a text over a picture, both set per UI state (normal, hot, press). It shows the
// hand cursor over its text, and its "press" text carries the hyperlink attributes that the
// engine's text graphic acts on (opening the address when the text is clicked).
#include "frame/KernelExport.h"
#include "frame/MethodList.h"
#include "orv/CORVCtrl.h"

// The methods that are script functions, flat functions or both, in the order of the public
// header (frame/MethodList.h).
#define ORV_KC_LINKLABEL_METHODS(M)                                                                       \
    /* Per UI state: the graphics "image" and "text" of the area "Text" in that state. */                 \
    M(script_flat, void, SetBackgroundImage, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path)) \
    M(script_flat, void, SetFontColor, (Enum<ORV::UISTATE>, state), (const ORV::Color&, color))           \
    /* The colour as the engine's colour text ("0xAARRGGBB"). */                                          \
    M(script_flat, OUT(ORV::StrWrapper, color), GetFontColor, (Enum<ORV::UISTATE>, state))                \
    M(script_flat, void, SetText, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, text))            \
    M(script_flat, OUT(ORV::StrWrapper, text), GetText, (Enum<ORV::UISTATE>, state))                      \
    M(script_flat, void, SetIsMultiLine, (Enum<ORV::UISTATE>, state), (bool, multiLine))                  \
    M(script_flat, bool, GetIsMultiLine, (Enum<ORV::UISTATE>, state))                                     \
    M(script_flat, void, SetFontSize, (Enum<ORV::UISTATE>, state), (int, size))                           \
    M(script_flat, int, GetFontSize, (Enum<ORV::UISTATE>, state))                                         \
    M(script_flat, void, SetFontFamily, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, family))    \
    M(script_flat, OUT(ORV::StrWrapper, family), GetFontFamily, (Enum<ORV::UISTATE>, state))              \
    M(script_flat, void, SetIsUnderline, (Enum<ORV::UISTATE>, state), (bool, underline))                  \
    M(script_flat, bool, GetIsUnderline, (Enum<ORV::UISTATE>, state))                                     \
    M(script_flat, void, SetIsItalic, (Enum<ORV::UISTATE>, state), (bool, italic))                        \
    M(script_flat, bool, GetIsItalic, (Enum<ORV::UISTATE>, state))                                        \
    M(script_flat, void, SetIsBold, (Enum<ORV::UISTATE>, state), (bool, bold))                            \
    M(script_flat, bool, GetIsBold, (Enum<ORV::UISTATE>, state))                                          \
    /* The hyperlink properties, which the template applies to the "press" text. */                       \
    M(script_flat, void, SetIsHyperLinkStyle, (bool, hyperlink))                                          \
    M(script_flat, bool, GetIsHyperLinkStyle)                                                             \
    M(script_flat, void, SetHyperLinkUrl, (const ORV::StrWrapper&, url))                                  \
    M(script_flat, OUT(ORV::StrWrapper, url), GetHyperLinkUrl)                                            \
    M(script_flat, void, SetIsAutoOpenUrl, (bool, autoOpen))                                              \
    M(script_flat, bool, GetIsAutoOpenUrl)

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
