#pragma once
// The radio box: an icon and a text on a background, selected or not. Radio boxes with the same
// "radioId" under the same root control form a group: selecting one deselects the others.
// Selecting raises custom event 464 with the radio box's "Data". The groups live in a list of
// the plug-in, not in the engine; a control leaves it when the engine ends its instance.
//
// Selected means: the area "Background" shows UI state 6 ("selected"). Push-like mode hides the
// icon and moves the text into its place.
#include "frame/KernelExport.h"
#include "orv/CORVCtrl.h"

class ORVKERNEL_API CORVRadiobox : public ORV::CORVCtrl<CORVRadiobox> {
public:
    static constexpr int kSelectEvent = 464;
    static constexpr int kTemplateIds[] = {103, -1};

    CORVRadiobox() = default;
    explicit CORVRadiobox(const ORV::CCtrlBase& control) : CORVCtrl(control) {}
    CORVRadiobox(const CORVRadiobox& other) = default;
    CORVRadiobox& operator=(const ORV::CCtrlBase& control);

    ORV::StrWrapper GetTypeName() override;
    void Destroy(tagInstance* instance) override;
    int GetPreStyleType() override;
    using CORVCtrl::OnFinishCreate;

    void SetData(ORV::StrWrapper data);
    ORV::StrWrapper GetData();
    // Image mode: the background is drawn with its image graphic ("bDrawColor" false).
    void SetBGDrawImgMode(bool imageMode);
    bool IsBGDrawImgMode();
    void SetBackgroundImage(Enum<ORV::UISTATE> state, const ORV::StrWrapper& path);
    ORV::StrWrapper GetBackgroundImage(Enum<ORV::UISTATE> state);
    void SetBackgroundColor(Enum<ORV::UISTATE> state, const ORV::Color& color);
    ORV::Color GetBackgroundColor(Enum<ORV::UISTATE> state);
    void SetTextVisible(bool visible);
    bool IsTextVisible();
    void SetText(Enum<ORV::UISTATE> state, const ORV::StrWrapper& text);
    ORV::StrWrapper GetText(Enum<ORV::UISTATE> state);
    void SetTextColor(Enum<ORV::UISTATE> state, const ORV::Color& color);
    void SetTextSize(Enum<ORV::UISTATE> state, int size);
    void SetIconImage(Enum<ORV::UISTATE> state, const ORV::StrWrapper& path);
    ORV::StrWrapper GetIconImage(Enum<ORV::UISTATE> state);
    void SetIconOffset(bool horizontal, int offset);
    int GetIconOffset(bool horizontal);
    void SetIconSize(int width, int height);
    int GetIconWidth();
    int GetIconHeight();
    void SetIconVisible(bool visible);
    bool IsIconVisible();
    // Moves the control to another group (its registry record follows).
    void SetGroupID(int group);
    int GetGroupID();
    // Shows this radio box selected or not; selecting raises event 464. Touches no other member
    // of the group; a disabled radio box ignores it.
    void SelectRadio(bool select);
    // true: selects this radio box within its group; false: deselects only this one.
    void SetSelectState(bool select);
    bool GetSelectState();
    void SetUsePushLike(bool pushLike);
    bool IsUsePushLike();

    // Script functions bound in the template or called by scripts.
    // "SetPushLike", the setter of "bPushLike": hides or restores the icon, the text follows.
    void SetPushLike(bool pushLike);
    // "DestroyCtrl": leaves the registry.
    void DestroyCtrl();
    // "BgMouseUp", "mouseUp" of "Background": the click selects within the group.
    void BgMouseUp(ORV::CArea area, int x, int y);
    // "OnFinishCreate", "finishCreate" of "Background": joins the group of "radioId".
    void OnFinishCreate(ORV::CArea area);
    // Hover mirroring: while the pointer is over the icon or the text, both look alike.
    void OnIconMouseMoveIn(ORV::CArea area);
    void OnTextMouseMoveIn(ORV::CArea area);
    void OnIconMouseMoveOut(ORV::CArea area);
    void OnTextMouseMoveOut(ORV::CArea area);

    // The plug-in's list of radio groups. key is the control's root id (GetRootORVId), so that
    // groups of different roots never meet; a control has at most one record per key.
    // Registers the control under key in group, or moves its record of that key to group; a
    // control that is gone is not registered.
    static void RegisterRadio(int key, int group, const ORV::CCtrlBase& control);
    // Removes the control's record of that key, whatever its group.
    static void UnregisterRadio(int key, const ORV::CCtrlBase& control);
    // Removes every record of the control, under any key (its instance ended).
    static void UnregisterControl(const ORV::CCtrlBase& control);
    // Deselects the members of the control's group under key, then selects the control.
    static void SelectRadioInGroup(int key, const ORV::CCtrlBase& control);
    // The number of records the control has (under any key).
    static int CountRadioRecords(const ORV::CCtrlBase& control);

    static ORV::MemberVarList& MemberVars();

    virtual ~CORVRadiobox();

private:
    void ShowSelected(bool select);
    void MirrorHover(const char* source, const char* target, bool entering);
    ORV::CCtrlBase Self();
};
