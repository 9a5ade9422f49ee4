#pragma once
// The push button: drawn by the engine from its template (a background picture or colour, an
// icon and a text per UI state); raises custom event 16 when the left button is released over it.
#include "frame/KernelExport.h"
#include "orv/CORVCtrl.h"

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

    void SetTextOffset(bool horizontal, int value);
    int GetTextOffset(bool horizontal);
    void SetTextVisible(bool visible);
    bool IsTextVisible();
    void SetTextMouseState(bool takesMouse);
    void SetText(Enum<ORV::UISTATE> state, const ORV::StrWrapper& text);
    ORV::StrWrapper GetText(Enum<ORV::UISTATE> state);
    void SetDrawColor(bool drawColor);
    bool IsDrawColor();
    void SetBackColor(Enum<ORV::UISTATE> state, const ORV::Color& color);
    ORV::Color GetBackColor(Enum<ORV::UISTATE> state);
    void SetRoundSize(Enum<ORV::UISTATE> state, int radius);
    void SetIconVisible(bool visible);
    bool IsIconVisible();
    void SetIconMouseState(bool takesMouse);
    void SetIconImage(Enum<ORV::UISTATE> state, const ORV::StrWrapper& path);
    void SetIconImageSrc(Enum<ORV::UISTATE> state, const ORV::StrWrapper& source);
    void SetIconOffset(bool horizontal, int value);
    int GetIconOffset(bool horizontal);
    void SetIconSize(int width, int height);
    int GetIconWidth();
    int GetIconHeight();
    void SetIconAlignType(bool horizontal, const ORV::StrWrapper& align);
    void SetBackImage(Enum<ORV::UISTATE> state, const ORV::StrWrapper& path);
    void SetBackImageSrc(Enum<ORV::UISTATE> state, const ORV::StrWrapper& source);

    // The button has no member variables but registers its (empty) list like every class.
    static ORV::MemberVarList& MemberVars();

    virtual ~CORVButton();
};
