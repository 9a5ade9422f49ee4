#pragma once
// The drop-down chooser: a list of text, colour or picture items, each with a user data text.
// It shows the current choice in its own areas (a text in "SelText", a colour in "itemColor", a
// picture in "itemImage": the shown value, which is all the selection there is) and opens a popup
// list under itself to choose another. A text combo box can also be typed into (edit mode).
//
// Events (values, not addresses): 96 a choice (the item's data, or the chosen value when the data
// is empty; the item's index), 97 the end of an edit by leaving it and 98 by Enter (the text).
//
// The popup's settings are kept in member variables and applied at each opening; the popup list
// and its scroll bar are reached through their own objects for the length of one call.
#include <optional>
#include <string>
#include <vector>

#include "frame/KernelExport.h"
#include "frame/MethodList.h"
#include "lists/PopupLook.h"
#include "orv/CORVCtrl.h"
#include "orv/MemberVars.h"
#include "orv/Render.h"

// One item of the list. An insert fills every field; the fields it does not set are empty (the
// colour: the default colour).
struct ComboBoxItem {
    std::string text;
    ORV::Color color;
    std::string image;
    std::string data;
};

// A plain record: a clone's copy is the copy itself.
inline void RemapHandles(ComboBoxItem&, ORV::CloneMap&) {}

using ComboItemList = std::vector<ComboBoxItem>;

// The methods that are script functions, flat functions or both, in the order of the public
// header (frame/MethodList.h).
#define ORV_KC_COMBOBOX_METHODS(M)                                                                              \
    M(SF, void, SetBackImage, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path))                      \
    M(F, void, SetBgImgPath, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path))                       \
    M(SF, void, SetPopBtnImg, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path))                      \
    M(SF, uint64_t, GetPopupCount)                                                                              \
    M(SF, void, SetNoScrollMaxCount, (int, count))                                                              \
    M(SF, (uint64_t, , int32_t), GetNoScrollMaxCount)                                                           \
    M(SF, void, SetItemData, (int, index), (const ORV::StrWrapper&, data))                                      \
    M(SF, (ORV::StrWrapper, data), GetItemData, (int, index))                                                   \
    M(SF, void, SetSelectedText, (const ORV::StrWrapper&, text))                                                \
    M(SF, (ORV::StrWrapper, text), GetSelectedText)                                                             \
    M(SF, void, SetSelectedColor, (const ORV::Color&, color))                                                   \
    M(SF, ORV::Color, GetSelectedColor)                                                                         \
    M(SF, void, SetSelectedImage, (const ORV::StrWrapper&, path))                                               \
    M(SF, (ORV::StrWrapper, path), GetSelectedImage)                                                            \
    /* Shows item index and raises 96 with its data and index. */                                               \
    M(SF, void, SetSelectItem, (int, index))                                                                    \
    /* The last item equal to the shown value; all bits set for none. */                                        \
    M(SF, uint64_t, GetSelectItem)                                                                              \
    /* Replaces the list by one text item per value. */                                                         \
    M(SF, void, InsertItems, (const ORV::ORVArray&, items, ORV::flat::Texts))                                   \
    /* Insert before index; an index outside 0 .. count appends. */                                             \
    M(SF, void, InsertItem, (int, index), (const ORV::StrWrapper&, text), (const ORV::StrWrapper&, data))       \
    M(SF, void, InsertColorItem, (int, index), (const ORV::Color&, color), (const ORV::StrWrapper&, data))      \
    M(SF, void, InsertImageItem, (int, index), (const ORV::StrWrapper&, image), (const ORV::StrWrapper&, data)) \
    M(SF, void, AppendItem, (const ORV::StrWrapper&, text), (const ORV::StrWrapper&, data))                     \
    M(SF, void, RemoveAllItems)                                                                                 \
    /* Removes the items equal to the shown value and shows the first item left. */                             \
    M(SF, void, RemoveSelectedItems)                                                                            \
    M(SF, void, SetPopListName, (const ORV::StrWrapper&, name))                                                 \
    M(SF, void, SetFontColor, (const ORV::Color&, color))                                                       \
    /* Only the colour and size used while the edit has the focus. */                                           \
    M(SF, void, SetEditFontColor, (const ORV::Color&, color))                                                   \
    M(SF, void, SetPopupFontColor, (const ORV::Color&, color))                                                  \
    M(SF, void, SetFontSize, (int, size))                                                                       \
    M(SF, void, SetEditFontSize, (int, size))                                                                   \
    M(SF, void, SetFontHorAlign, (Enum<ORV::ALIGNTYPE>, align))                                                 \
    M(SF, void, SetImageItemHorValue, (int, value))                                                             \
    /* Height first. */                                                                                         \
    M(SF, void, SetImageItemSize, (int, height), (int, width))                                                  \
    /* Height first. */                                                                                         \
    M(SF, void, SetShowImageSize, (int, height), (int, width))                                                  \
    /* The button's width; the shown picture moves to minus half of it. */                                      \
    M(SF, void, SetBtnWidth, (int, width))                                                                      \
    M(SF, void, SetPopupBgDrawColor, (bool, drawColor))                                                         \
    M(SF, void, SetPopupFontSize, (int, size))                                                                  \
    M(SF, void, SetPopupFontHorAlign, (Enum<ORV::ALIGNTYPE>, align))                                            \
    M(SF, void, SetPopupFontHorValue, (int, value))                                                             \
    M(SF, void, SetItemDrawColor, (bool, drawColor))                                                            \
    /* The popup rows' colour of that UI state (0 to 6; others are ignored). */                                 \
    M(SF, void, SetItemColor, (Enum<ORV::UISTATE>, state), (const ORV::Color&, color))                          \
    M(SF, void, SetPopupBgColor, (const ORV::Color&, color))                                                    \
    M(SF, void, SetPopupBgImg, (const ORV::StrWrapper&, picture))                                               \
    M(SF, void, SetScrollBgImgPath, (const ORV::StrWrapper&, path))                                             \
    M(SF, void, SetScrollBgImgSrcNine, (const ORV::StrWrapper&, source), (const ORV::StrWrapper&, nine))        \
    /* The bar's part pictures of that UI state (0 to 6; others are ignored). */                                \
    M(SF, void, SetScrollThumbImgPath, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path),             \
        (const ORV::StrWrapper&, source), (const ORV::StrWrapper&, nine))                                       \
    M(SF, void, SetScrollUpBtnImgPath, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path),             \
        (const ORV::StrWrapper&, source), (const ORV::StrWrapper&, nine))                                       \
    M(SF, void, SetScrollDownBtnImgPath, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path),           \
        (const ORV::StrWrapper&, source), (const ORV::StrWrapper&, nine))                                       \
    M(SF, void, SetScrollDownBtnSize, (int, width), (int, height))                                              \
    M(SF, void, SetScrollUpBtnSize, (int, width), (int, height))                                                \
    /* Width first. */                                                                                          \
    M(SF, void, SetScrollThumbSize, (int, width), (int, height))                                                \
    /* Width flag first. */                                                                                     \
    M(SF, void, SetPopupAutoSize, (bool, width), (bool, height))                                                \
    /* Height first. */                                                                                         \
    M(SF, void, SetPopupSize, (int, height), (int, width))                                                      \
    /* The whole picture (source rectangle reset), then the path. */                                            \
    M(SF, void, SetPopupBtnImage, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path))                  \
    M(SF, void, SetItemHeight, (int, height))                                                                   \
    M(SF, void, SetUseEditMode, (bool, on))                                                                     \
    M(SF, void, SetPopuListVisible, (bool, visible))                                                            \
    M(SF, bool, IsBgDrawImg)                                                                                    \
    M(SF, void, SetBgDrawImg, (bool, drawImage))                                                                \
    M(SF, void, SetBgFillColor, (Enum<ORV::UISTATE>, state), (const ORV::Color&, color))                        \
    /* Also insets the popup button by that state's border size. */                                             \
    M(SF, void, SetBgBorderColor, (Enum<ORV::UISTATE>, state), (const ORV::Color&, color))                      \
    M(SF, void, SetBgBorderSize, (Enum<ORV::UISTATE>, state), (int, size))                                      \
    M(SF, void, SetBgBorderType, (Enum<ORV::UISTATE>, state), (int, lineType))                                  \
    M(SF, void, ShowBgBorder, (bool, show))                                                                     \
    /* The gap between the popup's rows that its height counts, kept and applied at each opening. */            \
    M(SF, void, SetItemGap, (int, gap))                                                                         \
    /* The gap set last; 0 until one is set. */                                                                 \
    M(SF, uint64_t, GetItemGap)                                                                                 \
    /* ---- choices from the popup (452: [event, value]) ---- */                                                \
    M(S, void, SetComboText, (ORV::CCtrlBase, sender), (const ORV::ORVArray&, values))                          \
    M(S, void, SetComboColor, (ORV::CCtrlBase, sender), (const ORV::ORVArray&, values))                         \
    M(S, void, SetComboImage, (ORV::CCtrlBase, sender), (const ORV::ORVArray&, values))                         \
    M(S, void, TextMouseDown, (ORV::CArea, area), (int, x), (int, y))                                           \
    M(S, void, EditGotFocusEvent)                                                                               \
    M(S, void, EditLoseFocusEvent)                                                                              \
    M(S, void, EditReturn)                                                                                      \
    M(S, void, CreateDemoData)                                                                                  \
    /* ---- the popup ---- */                                                                                   \
    /* Fills, styles, places under "BgArea" and shows the popup list, then styles its bar. */                   \
    M(S, void, ShowPopuList, (ORV::CArea, area))                                                                \
    M(S, void, PopUpBtnMouseUp, (ORV::CArea, area), (int, x), (int, y))                                         \
    M(S, void, killFocusEvent)

class ORVKERNEL_API CORVComboBox : public ORV::CORVCtrl<CORVComboBox> {
public:
    static constexpr int kTemplateIds[] = {106, -1};
    static constexpr int kChosenEvent = 96;
    static constexpr int kEditLeftEvent = 97;
    static constexpr int kEditReturnEvent = 98;
    // The UI states a per-state popup setting is kept for.
    static constexpr int kStateCount = 7;

    CORVComboBox() = default;
    explicit CORVComboBox(const ORV::CCtrlBase& control) : CORVCtrl(control) {}
    CORVComboBox(const CORVComboBox& other) = default;
    CORVComboBox& operator=(const ORV::CCtrlBase& control);

    ORV::StrWrapper GetTypeName() override;
    int GetPreStyleType() override;
    using CORVCtrl::OnFinishCreate;

    ORV_KC_COMBOBOX_METHODS(ORV_KC_DECLARE)

    // ---- creation ----
    // "finishCreate" of "BgArea": the items of "aComboData" (the demo items in the test state).
    void OnFinishCreate(ORV::CArea area);

    // ---- member variables ----
    ComboItemList* MemberVar_Items();
    StateColorList* MemberVar_PopupItemColors();
    ScrollImageList* MemberVar_ThumbImages();
    ScrollImageList* MemberVar_UpBtnImages();
    ScrollImageList* MemberVar_DownBtnImages();
    ORV::CCtrlBase* MemberVar_PopupList();
    static ORV::MemberVarList& MemberVars();

    virtual ~CORVComboBox();

private:
    // The items changed (or may have): "itemsStamp" counts on, so a popup that holds them filled
    // from before is filled again at the next opening.
    void NoteItemsChanged();
    std::vector<CORVValue> PopupValues(int kind);
    void ApplyEditText();
    bool EditModeOn();
    // Raises a value event: value 1 a text, value 2 an index when given.
    void Raise(int event, const ORV::StrWrapper& text, int64_t index = -1);
    // Raises 96 for every item whose field equals the chosen value.
    template <class Matches>
    void RaiseChosen(const ORV::StrWrapper& chosen, Matches matches);
    // The popup's look as the member variables hold it.
    PopupLook Look();
};
