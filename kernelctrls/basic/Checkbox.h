#pragma once
// The check box: an icon showing the select state (unchecked, checked, half-checked) next to a
// text. A click advances the state (a toggle, or a cycle of three in three-state mode) and raises
// custom events 65 and 66 with the new state.
#include "frame/KernelExport.h"
#include "orv/CORVCtrl.h"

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

    void SetBgDrawColor(bool drawColor);
    bool IsBgDrawColor();
    void SetBackgroundImage(Enum<ORV::UISTATE> state, const ORV::StrWrapper& path);
    ORV::StrWrapper GetBackgroundImage(Enum<ORV::UISTATE> state);
    void SetBackgroundColor(Enum<ORV::UISTATE> state, const ORV::Color& color);
    ORV::Color GetBackgroundColor(Enum<ORV::UISTATE> state);
    void SetCheckIconOffset(bool horizontal, int offset);
    int GetCheckIconOffset(bool horizontal);
    void SetCheckIconSize(int width, int height);
    int GetCheckIconWidth();
    int GetCheckIconHeight();
    void SetCheckIconImage(Enum<ORV::VALUESTATE> valueState, Enum<ORV::UISTATE> uiState, const ORV::StrWrapper& path);
    void SetTextVisible(bool visible);
    bool IsTextVisible();
    void SetTextHorOffset(int offset);
    int GetTextHorOffset();
    void SetText(const ORV::StrWrapper& text);
    ORV::StrWrapper GetText();
    void SetFontFamily(const ORV::StrWrapper& family);
    ORV::StrWrapper GetFontFamily();
    void SetFontSize(int size);
    int GetFontSize();
    void SetFontColor(const ORV::Color& color);
    ORV::Color GetFontColor();
    void SetSelectState(Enum<ORV::VALUESTATE> state);
    Enum<ORV::VALUESTATE> GetSelectState();
    void SetUseThreeState(bool threeState);
    bool IsUseThreeState();

    // "BgMouseUp", bound to "mouseUp" of the area "Background": the click.
    void BgMouseUp(ORV::CArea area, int x, int y);

    virtual ~CORVCheckbox();

private:
    void SetValueStateName(const char* name);
    std::string ValueStateName();
};
