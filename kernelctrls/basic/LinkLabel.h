#pragma once
// The link label: a text over a picture, both set per UI state (normal, hot, press). It shows the
// hand cursor over its text, and its "press" text carries the hyperlink attributes that the
// engine's text graphic acts on (opening the address when the text is clicked).
#include "frame/KernelExport.h"
#include "orv/CORVCtrl.h"

class ORVKERNEL_API CORVLinkLabel : public ORV::CORVCtrl<CORVLinkLabel> {
public:
    static constexpr int kTemplateIds[] = {118, -1};

    CORVLinkLabel() = default;
    explicit CORVLinkLabel(const ORV::CCtrlBase& control) : CORVCtrl(control) {}
    CORVLinkLabel(const CORVLinkLabel& other) = default;
    CORVLinkLabel& operator=(const ORV::CCtrlBase& control);

    ORV::StrWrapper GetTypeName() override;
    int GetPreStyleType() override;

    // Per UI state: the graphics "image" and "text" of the area "Text" in that state.
    void SetBackgroundImage(Enum<ORV::UISTATE> state, const ORV::StrWrapper& path);
    void SetFontColor(Enum<ORV::UISTATE> state, const ORV::Color& color);
    // The colour as the engine's colour text ("0xAARRGGBB").
    ORV::StrWrapper GetFontColor(Enum<ORV::UISTATE> state);
    void SetText(Enum<ORV::UISTATE> state, const ORV::StrWrapper& text);
    ORV::StrWrapper GetText(Enum<ORV::UISTATE> state);
    void SetIsMultiLine(Enum<ORV::UISTATE> state, bool multiLine);
    bool GetIsMultiLine(Enum<ORV::UISTATE> state);
    void SetFontSize(Enum<ORV::UISTATE> state, int size);
    int GetFontSize(Enum<ORV::UISTATE> state);
    void SetFontFamily(Enum<ORV::UISTATE> state, const ORV::StrWrapper& family);
    ORV::StrWrapper GetFontFamily(Enum<ORV::UISTATE> state);
    void SetIsUnderline(Enum<ORV::UISTATE> state, bool underline);
    bool GetIsUnderline(Enum<ORV::UISTATE> state);
    void SetIsItalic(Enum<ORV::UISTATE> state, bool italic);
    bool GetIsItalic(Enum<ORV::UISTATE> state);
    void SetIsBold(Enum<ORV::UISTATE> state, bool bold);
    bool GetIsBold(Enum<ORV::UISTATE> state);

    // The hyperlink properties, which the template applies to the "press" text.
    void SetIsHyperLinkStyle(bool hyperlink);
    bool GetIsHyperLinkStyle();
    void SetHyperLinkUrl(const ORV::StrWrapper& url);
    ORV::StrWrapper GetHyperLinkUrl();
    void SetIsAutoOpenUrl(bool autoOpen);
    bool GetIsAutoOpenUrl();

    virtual ~CORVLinkLabel();
};
