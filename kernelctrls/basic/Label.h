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
#define ORV_KC_LABEL_METHODS(M)                                                                     \
    M(script_flat, void, SetAutoResize, (bool, width), (bool, height))                              \
    /* The control's current rectangle. */                                                          \
    M(script_flat_override, int, GetWidth)                                                          \
    M(script_flat_override, int, GetHeight)                                                         \
    /* Lines of the text as the engine lays it out; at least 1. */                                  \
    M(script_flat, int, GetTextLineCount)                                                           \
    /* Background: the colour graphic when true, the picture when false. */                         \
    M(script_flat, void, SetDrawColor, (bool, drawColor))                                           \
    M(script_flat, bool, IsDrawColor)                                                               \
    M(script_flat, void, SetBackGroundColor, (const ORV::Color&, color))                            \
    M(script_flat, ORV::Color, GetBackGroundColor)                                                  \
    M(script_flat, void, SetBackGroundImage, (const ORV::StrWrapper&, path))                        \
    M(script_flat, OUT(ORV::StrWrapper, path), GetBackGroundImage)                                  \
    M(script_flat, void, SetText, (const ORV::StrWrapper&, text))                                   \
    M(script_flat, OUT(ORV::StrWrapper, text), GetText)                                             \
    M(script_flat, void, SetMultiLine, (bool, multiLine))                                           \
    M(script_flat, bool, IsMultiLine)                                                               \
    M(script_flat, void, SetFontSize, (int, size))                                                  \
    M(script_flat, int, GetFontSize)                                                                \
    M(script_flat, void, SetFontColor, (const ORV::Color&, color))                                  \
    M(script_flat, ORV::Color, GetFontColor)                                                        \
    M(script_flat, void, SetFontFamily, (const ORV::StrWrapper&, family))                           \
    M(script_flat, OUT(ORV::StrWrapper, family), GetFontFamily)                                     \
    M(script_flat, void, SetUnderline, (bool, underline))                                           \
    M(script_flat, bool, IsUnderline)                                                               \
    M(script_flat, void, SetItalic, (bool, italic))                                                 \
    M(script_flat, bool, IsItalic)                                                                  \
    M(script_flat, void, SetBold, (bool, bold))                                                     \
    M(script_flat, bool, IsBold)                                                                    \
    /* horizontal: "left", "center", "right"; otherwise "top", "middle", "bottom". */               \
    M(script_flat, void, SetAlignType, (bool, horizontal), (const ORV::StrWrapper&, align))         \
    M(script_flat, OUT(ORV::StrWrapper, align), GetAlignType, (bool, horizontal))                   \
    M(script_flat, void, SetHyperLink, (bool, hyperlink))                                           \
    M(script_flat, bool, IsHyperLink)                                                               \
    M(script_flat, void, SetHyperLinkUrl, (const ORV::StrWrapper&, url))                            \
    M(script_flat, OUT(ORV::StrWrapper, url), GetHyperLinkUrl)                                      \
    M(script_flat, void, SetUseShellExcute, (bool, use))                                            \
    M(script_flat, bool, IsUseShellExcute)                                                          \
    M(script_flat, void, SetOmit, (bool, omit))                                                     \
    M(script_flat, bool, IsOmit)                                                                    \
    /* "mouseUp" of "Text": raises 880 with the text. */                                            \
    M(script, void, itemId, (ORV::CArea, area), (int, x), (int, y))                                 \
    /* "finishCreate" of "Text": the tooltip and the auto-size flags of the template. */            \
    M(script, void, OnFinishCreate, (ORV::CArea, area))                                             \
    /* Auto size: lays the control out, then sizes it to its text in the directions switched on. */ \
    M(script, void, ReSize)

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

    static ORV::MemberVarList& MemberVars();

    virtual ~CORVLabel();

private:
    ORV::CTextGraphic TextGraphic();
    void RelayoutControl();
};
