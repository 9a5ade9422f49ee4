#pragma once
// The label: one text graphic over a colour or picture background. It can size the control to
// its text (auto size, per direction), carries the hyperlink attributes of its text graphic and
// raises custom event 880 with its text when the mouse button is released over it.
//
// Auto size measures only in SetText, SetAutoResize and ReSize(); style changes alone never
// resize the control.
#include "frame/KernelExport.h"
#include "frame/MethodList.h"
#include "orv/CORVCtrl.h"

// The methods that are script functions, flat functions or both, in the order of the public
// header (frame/MethodList.h).
#define ORV_KC_LABEL_METHODS(M)                                                       \
    M(SF, void, SetAutoResize, (bool, width), (bool, height))                         \
    /* The control's current rectangle. */                                            \
    M(SFO, int, GetWidth)                                                             \
    M(SFO, int, GetHeight)                                                            \
    /* Lines of the text as the engine lays it out; at least 1. */                    \
    M(SF, int, GetTextLineCount)                                                      \
    /* Background: the colour graphic when true, the picture when false. */           \
    M(SF, void, SetDrawColor, (bool, drawColor))                                      \
    M(SF, bool, IsDrawColor)                                                          \
    M(SF, void, SetBackGroundColor, (const ORV::Color&, color))                       \
    M(SF, ORV::Color, GetBackGroundColor)                                             \
    M(SF, void, SetBackGroundImage, (const ORV::StrWrapper&, path))                   \
    M(SF, (ORV::StrWrapper, path), GetBackGroundImage)                                \
    M(SF, void, SetText, (const ORV::StrWrapper&, text))                              \
    M(SF, (ORV::StrWrapper, text), GetText)                                           \
    M(SF, void, SetMultiLine, (bool, multiLine))                                      \
    M(SF, bool, IsMultiLine)                                                          \
    M(SF, void, SetFontSize, (int, size))                                             \
    M(SF, int, GetFontSize)                                                           \
    M(SF, void, SetFontColor, (const ORV::Color&, color))                             \
    M(SF, ORV::Color, GetFontColor)                                                   \
    M(SF, void, SetFontFamily, (const ORV::StrWrapper&, family))                      \
    M(SF, (ORV::StrWrapper, family), GetFontFamily)                                   \
    M(SF, void, SetUnderline, (bool, underline))                                      \
    M(SF, bool, IsUnderline)                                                          \
    M(SF, void, SetItalic, (bool, italic))                                            \
    M(SF, bool, IsItalic)                                                             \
    M(SF, void, SetBold, (bool, bold))                                                \
    M(SF, bool, IsBold)                                                               \
    /* horizontal: "left", "center", "right"; otherwise "top", "middle", "bottom". */ \
    M(SF, void, SetAlignType, (bool, horizontal), (const ORV::StrWrapper&, align))    \
    M(SF, (ORV::StrWrapper, align), GetAlignType, (bool, horizontal))                 \
    M(SF, void, SetHyperLink, (bool, hyperlink))                                      \
    M(SF, bool, IsHyperLink)                                                          \
    M(SF, void, SetHyperLinkUrl, (const ORV::StrWrapper&, url))                       \
    M(SF, (ORV::StrWrapper, url), GetHyperLinkUrl)                                    \
    M(SF, void, SetUseShellExcute, (bool, use))                                       \
    M(SF, bool, IsUseShellExcute)                                                     \
    M(SF, void, SetOmit, (bool, omit))                                                \
    M(SF, bool, IsOmit)                                                               \
    /* "mouseUp" of "Text": raises 880 with the text. */                              \
    M(S, void, itemId, (ORV::CArea, area), (int, x), (int, y))

class ORVKERNEL_API CORVLabel : public ORV::CORVCtrl<CORVLabel> {
public:
    static constexpr int kClickEvent = 880;
    static constexpr int kTemplateIds[] = {104, -1};

    CORVLabel() = default;
    explicit CORVLabel(const ORV::CCtrlBase& control) : CORVCtrl(control) {}
    CORVLabel(const CORVLabel& other) = default;
    CORVLabel& operator=(const ORV::CCtrlBase& control);

    ORV::StrWrapper GetTypeName() override;
    ORV_KC_LABEL_METHODS(ORV_KC_DECLARE)
    int GetPreStyleType() override;
    using CORVCtrl::OnFinishCreate;
    using CORVCtrl::ReSize;

    // "finishCreate" of "Text": the tooltip and the auto-size flags of the template.
    void OnFinishCreate(ORV::CArea area);
    // Auto size: lays the control out, then sizes it to its text in the directions switched on.
    void ReSize();

    static ORV::MemberVarList& MemberVars();

    virtual ~CORVLabel();

private:
    ORV::CTextGraphic TextGraphic();
    void RelayoutControl();
};
