#pragma once
// The radio box: an icon and a text on a background, selected or not. Radio boxes with the same
// "radioId" under the same root control form a group: selecting one deselects the others.
// Selecting raises custom event 464 with the radio box's "Data". The groups live in a list of
// the plug-in, not in the engine; a control leaves it when the engine ends its instance.
//
// Selected means: the area "Background" shows UI state 6 ("selected"). Push-like mode hides the
// icon and moves the text into its place.
#include "frame/KernelExport.h"
#include "frame/MethodList.h"
#include "orv/CORVCtrl.h"

// The methods that are script functions, flat functions or both, in the order of the public
// header (frame/MethodList.h).
#define ORV_KC_RADIOBOX_METHODS(M)                                                                        \
    M(script_flat, void, SetData, (ORV::StrWrapper, data))                                                \
    M(script_flat, OUT(ORV::StrWrapper, data), GetData)                                                   \
    /* Image mode: the background is drawn with its image graphic ("bDrawColor" false). */                \
    M(script_flat, void, SetBGDrawImgMode, (bool, imageMode))                                             \
    M(flat_by_hand, bool, IsBgDrawImgMode)                                                                \
    M(script_flat, void, SetBackgroundImage, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path)) \
    M(script_flat, OUT(ORV::StrWrapper, path), GetBackgroundImage, (Enum<ORV::UISTATE>, state))           \
    M(script_flat, void, SetBackgroundColor, (Enum<ORV::UISTATE>, state), (const ORV::Color&, color))     \
    M(script_flat, ORV::Color, GetBackgroundColor, (Enum<ORV::UISTATE>, state))                           \
    M(script_flat, void, SetTextVisible, (bool, visible))                                                 \
    M(script_flat, bool, IsTextVisible)                                                                   \
    M(script_flat, void, SetText, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, text))            \
    M(script_flat, OUT(ORV::StrWrapper, text), GetText, (Enum<ORV::UISTATE>, state))                      \
    M(script_flat, void, SetTextColor, (Enum<ORV::UISTATE>, state), (const ORV::Color&, color))           \
    M(script_flat, void, SetTextSize, (Enum<ORV::UISTATE>, state), (int, size))                           \
    M(script_flat, void, SetIconImage, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path))       \
    M(script_flat, OUT(ORV::StrWrapper, path), GetIconImage, (Enum<ORV::UISTATE>, state))                 \
    M(script_flat, void, SetIconOffset, (bool, horizontal), (int, offset))                                \
    M(script_flat, int, GetIconOffset, (bool, horizontal))                                                \
    M(script_flat, void, SetIconSize, (int, width), (int, height))                                        \
    M(script_flat, int, GetIconWidth)                                                                     \
    M(script_flat, int, GetIconHeight)                                                                    \
    M(script_flat, void, SetIconVisible, (bool, visible))                                                 \
    M(script_flat, bool, IsIconVisible)                                                                   \
    /* Moves the control to another group (its registry record follows). */                               \
    M(script_flat, void, SetGroupID, (int, group))                                                        \
    M(script_flat, int, GetGroupID)                                                                       \
    /* Shows this radio box selected or not; selecting raises event 464. Touches no other member */       \
    /* of the group; a disabled radio box ignores it. */                                                  \
    M(script_flat, void, SelectRadio, (bool, select))                                                     \
    /* true: selects this radio box within its group; false: deselects only this one. */                  \
    M(script_flat, void, SetSelectState, (bool, select))                                                  \
    M(script_flat, bool, GetSelectState)                                                                  \
    M(script_flat, void, SetUsePushLike, (bool, pushLike))                                                \
    M(script_flat, bool, IsUsePushLike)                                                                   \
    M(script, bool, IsBGDrawImgMode)                                                                      \
    /* Script functions bound in the template or called by scripts. */                                    \
    /* "SetPushLike", the setter of "bPushLike": hides or restores the icon, the text follows. */         \
    M(script, void, SetPushLike, (bool, pushLike))                                                        \
    /* "DestroyCtrl": leaves the registry. */                                                             \
    M(script, void, DestroyCtrl)                                                                          \
    /* "BgMouseUp", "mouseUp" of "Background": the click selects within the group. */                     \
    M(script, void, BgMouseUp, (ORV::CArea, area), (int, x), (int, y))                                    \
    /* Hover mirroring: while the pointer is over the icon or the text, both look alike. */               \
    M(script, void, OnIconMouseMoveIn, (ORV::CArea, area))                                                \
    M(script, void, OnTextMouseMoveIn, (ORV::CArea, area))                                                \
    M(script, void, OnIconMouseMoveOut, (ORV::CArea, area))                                               \
    M(script, void, OnTextMouseMoveOut, (ORV::CArea, area))                                               \
    /* "OnFinishCreate", "finishCreate" of "Background": joins the group of "radioId". */                 \
    M(script, void, OnFinishCreate, (ORV::CArea, area))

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

    ORV_KC_RADIOBOX_METHODS(ORV_KC_DECLARE)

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
