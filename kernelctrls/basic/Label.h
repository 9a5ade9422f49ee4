#pragma once
// The label: one text graphic over a colour or picture background. It can size the control to
// its text (auto size, per direction), carries the hyperlink attributes of its text graphic and
// raises custom event 880 with its text when the mouse button is released over it.
//
// Auto size measures only in SetText, SetAutoResize and ReSize(); style changes alone never
// resize the control.
#include "frame/KernelExport.h"
#include "orv/CORVCtrl.h"

class ORVKERNEL_API CORVLabel : public ORV::CORVCtrl<CORVLabel> {
public:
    static constexpr int kClickEvent = 880;
    static constexpr int kTemplateIds[] = {104, -1};

    CORVLabel() = default;
    explicit CORVLabel(const ORV::CCtrlBase& control) : CORVCtrl(control) {}
    CORVLabel(const CORVLabel& other) = default;
    CORVLabel& operator=(const ORV::CCtrlBase& control);

    ORV::StrWrapper GetTypeName() override;
    // The control's current rectangle.
    int GetWidth() override;
    int GetHeight() override;
    int GetPreStyleType() override;
    using CORVCtrl::OnFinishCreate;
    using CORVCtrl::ReSize;

    void SetAutoResize(bool width, bool height);
    // Background: the colour graphic when true, the picture when false.
    void SetDrawColor(bool drawColor);
    bool IsDrawColor();
    void SetBackGroundColor(const ORV::Color& color);
    ORV::Color GetBackGroundColor();
    void SetBackGroundImage(const ORV::StrWrapper& path);
    ORV::StrWrapper GetBackGroundImage();
    void SetText(const ORV::StrWrapper& text);
    ORV::StrWrapper GetText();
    void SetMultiLine(bool multiLine);
    bool IsMultiLine();
    void SetFontSize(int size);
    int GetFontSize();
    void SetFontColor(const ORV::Color& color);
    ORV::Color GetFontColor();
    void SetFontFamily(const ORV::StrWrapper& family);
    ORV::StrWrapper GetFontFamily();
    void SetUnderline(bool underline);
    bool IsUnderline();
    void SetItalic(bool italic);
    bool IsItalic();
    void SetBold(bool bold);
    bool IsBold();
    // horizontal: "left", "center", "right"; otherwise "top", "middle", "bottom".
    void SetAlignType(bool horizontal, const ORV::StrWrapper& align);
    ORV::StrWrapper GetAlignType(bool horizontal);
    void SetHyperLink(bool hyperlink);
    bool IsHyperLink();
    void SetHyperLinkUrl(const ORV::StrWrapper& url);
    ORV::StrWrapper GetHyperLinkUrl();
    void SetUseShellExcute(bool use);
    bool IsUseShellExcute();
    void SetOmit(bool omit);
    bool IsOmit();

    // "finishCreate" of "Text": the tooltip and the auto-size flags of the template.
    void OnFinishCreate(ORV::CArea area);
    // Auto size: lays the control out, then sizes it to its text in the directions switched on.
    void ReSize();
    // "mouseUp" of "Text": raises 880 with the text.
    void itemId(ORV::CArea area, int x, int y);
    // Lines of the text as the engine lays it out; at least 1.
    int GetTextLineCount();

    static ORV::MemberVarList& MemberVars();

    virtual ~CORVLabel();

private:
    ORV::CTextGraphic TextGraphic();
    void RelayoutControl();
};
