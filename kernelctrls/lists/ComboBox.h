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
#define ORV_KC_COMBOBOX_METHODS(M)                                                                                 \
    M(script_flat, void, SetBackImage, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path))                \
    M(flat, void, SetBgImgPath, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path))                       \
    M(script_flat, void, SetPopBtnImg, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path))                \
    M(script_flat, uint64_t, GetPopupCount)                                                                        \
    M(script_flat, void, SetNoScrollMaxCount, (int, count))                                                        \
    M(script_flat, AS(uint64_t, int32_t), GetNoScrollMaxCount)                                                     \
    M(script_flat, void, SetItemData, (int, index), (const ORV::StrWrapper&, data))                                \
    M(script_flat, OUT(ORV::StrWrapper, data), GetItemData, (int, index))                                          \
    M(script_flat, void, SetSelectedText, (const ORV::StrWrapper&, text))                                          \
    M(script_flat, OUT(ORV::StrWrapper, text), GetSelectedText)                                                    \
    M(script_flat, void, SetSelectedColor, (const ORV::Color&, color))                                             \
    M(script_flat, ORV::Color, GetSelectedColor)                                                                   \
    M(script_flat, void, SetSelectedImage, (const ORV::StrWrapper&, path))                                         \
    M(script_flat, OUT(ORV::StrWrapper, path), GetSelectedImage)                                                   \
    /* Shows item index and raises 96 with its data and index. */                                                  \
    M(script_flat, void, SetSelectItem, (int, index))                                                              \
    /* The last item equal to the shown value; all bits set for none. */                                           \
    M(script_flat, uint64_t, GetSelectItem)                                                                        \
    /* Replaces the list by one text item per value. */                                                            \
    M(script_flat, void, InsertItems, (const ORV::ORVArray&, items, ORV::flat::Texts))                             \
    /* Insert before index; an index outside 0 .. count appends. */                                                \
    M(script_flat, void, InsertItem, (int, index), (const ORV::StrWrapper&, text), (const ORV::StrWrapper&, data)) \
    M(script_flat, void, InsertColorItem, (int, index), (const ORV::Color&, color),                                \
        (const ORV::StrWrapper&, data))                                                                            \
    M(script_flat, void, InsertImageItem, (int, index), (const ORV::StrWrapper&, image),                           \
        (const ORV::StrWrapper&, data))                                                                            \
    M(script_flat, void, AppendItem, (const ORV::StrWrapper&, text), (const ORV::StrWrapper&, data))               \
    M(script_flat, void, RemoveAllItems)                                                                           \
    /* Removes the items equal to the shown value and shows the first item left. */                                \
    M(script_flat, void, RemoveSelectedItems)                                                                      \
    M(script_flat, void, SetPopListName, (const ORV::StrWrapper&, name))                                           \
    M(script_flat, void, SetFontColor, (const ORV::Color&, color))                                                 \
    /* Only the colour and size used while the edit has the focus. */                                              \
    M(script_flat, void, SetEditFontColor, (const ORV::Color&, color))                                             \
    M(script_flat, void, SetPopupFontColor, (const ORV::Color&, color))                                            \
    M(script_flat, void, SetFontSize, (int, size))                                                                 \
    M(script_flat, void, SetEditFontSize, (int, size))                                                             \
    M(script_flat, void, SetFontHorAlign, (Enum<ORV::ALIGNTYPE>, align))                                           \
    M(script_flat, void, SetImageItemHorValue, (int, value))                                                       \
    /* Height first. */                                                                                            \
    M(script_flat, void, SetImageItemSize, (int, height), (int, width))                                            \
    /* Height first. */                                                                                            \
    M(script_flat, void, SetShowImageSize, (int, height), (int, width))                                            \
    /* The button's width; the shown picture moves to minus half of it. */                                         \
    M(script_flat, void, SetBtnWidth, (int, width))                                                                \
    M(script_flat, void, SetPopupBgDrawColor, (bool, drawColor))                                                   \
    M(script_flat, void, SetPopupFontSize, (int, size))                                                            \
    M(script_flat, void, SetPopupFontHorAlign, (Enum<ORV::ALIGNTYPE>, align))                                      \
    M(script_flat, void, SetPopupFontHorValue, (int, value))                                                       \
    M(script_flat, void, SetItemDrawColor, (bool, drawColor))                                                      \
    /* The popup rows' colour of that UI state (0 to 6; others are ignored). */                                    \
    M(script_flat, void, SetItemColor, (Enum<ORV::UISTATE>, state), (const ORV::Color&, color))                    \
    M(script_flat, void, SetPopupBgColor, (const ORV::Color&, color))                                              \
    M(script_flat, void, SetPopupBgImg, (const ORV::StrWrapper&, picture))                                         \
    M(script_flat, void, SetScrollBgImgPath, (const ORV::StrWrapper&, path))                                       \
    M(script_flat, void, SetScrollBgImgSrcNine, (const ORV::StrWrapper&, source), (const ORV::StrWrapper&, nine))  \
    /* The bar's part pictures of that UI state (0 to 6; others are ignored). */                                   \
    M(script_flat, void, SetScrollThumbImgPath, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path),       \
        (const ORV::StrWrapper&, source), (const ORV::StrWrapper&, nine))                                          \
    M(script_flat, void, SetScrollUpBtnImgPath, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path),       \
        (const ORV::StrWrapper&, source), (const ORV::StrWrapper&, nine))                                          \
    M(script_flat, void, SetScrollDownBtnImgPath, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path),     \
        (const ORV::StrWrapper&, source), (const ORV::StrWrapper&, nine))                                          \
    M(script_flat, void, SetScrollDownBtnSize, (int, width), (int, height))                                        \
    M(script_flat, void, SetScrollUpBtnSize, (int, width), (int, height))                                          \
    /* Width first. */                                                                                             \
    M(script_flat, void, SetScrollThumbSize, (int, width), (int, height))                                          \
    /* Width flag first. */                                                                                        \
    M(script_flat, void, SetPopupAutoSize, (bool, width), (bool, height))                                          \
    /* Height first. */                                                                                            \
    M(script_flat, void, SetPopupSize, (int, height), (int, width))                                                \
    /* The whole picture (source rectangle reset), then the path. */                                               \
    M(script_flat, void, SetPopupBtnImage, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path))            \
    M(script_flat, void, SetItemHeight, (int, height))                                                             \
    M(script_flat, void, SetUseEditMode, (bool, on))                                                               \
    M(script_flat, void, SetPopuListVisible, (bool, visible))                                                      \
    M(script_flat, bool, IsBgDrawImg)                                                                              \
    M(script_flat, void, SetBgDrawImg, (bool, drawImage))                                                          \
    M(script_flat, void, SetBgFillColor, (Enum<ORV::UISTATE>, state), (const ORV::Color&, color))                  \
    /* Also insets the popup button by that state's border size. */                                                \
    M(script_flat, void, SetBgBorderColor, (Enum<ORV::UISTATE>, state), (const ORV::Color&, color))                \
    M(script_flat, void, SetBgBorderSize, (Enum<ORV::UISTATE>, state), (int, size))                                \
    M(script_flat, void, SetBgBorderType, (Enum<ORV::UISTATE>, state), (int, lineType))                            \
    M(script_flat, void, ShowBgBorder, (bool, show))                                                               \
    /* The gap between the popup's rows that its height counts, kept and applied at each opening. */               \
    M(script_flat, void, SetItemGap, (int, gap))                                                                   \
    /* The gap set last; 0 until one is set. */                                                                    \
    M(script_flat, uint64_t, GetItemGap)                                                                           \
    /* ---- choices from the popup (452: [event, value]) ---- */                                                   \
    M(script, void, SetComboText, (ORV::CCtrlBase, sender), (const ORV::ORVArray&, values))                        \
    M(script, void, SetComboColor, (ORV::CCtrlBase, sender), (const ORV::ORVArray&, values))                       \
    M(script, void, SetComboImage, (ORV::CCtrlBase, sender), (const ORV::ORVArray&, values))                       \
    M(script, void, TextMouseDown, (ORV::CArea, area), (int, x), (int, y))                                         \
    M(script, void, EditGotFocusEvent)                                                                             \
    M(script, void, EditLoseFocusEvent)                                                                            \
    M(script, void, EditReturn)                                                                                    \
    M(script, void, CreateDemoData)                                                                                \
    /* ---- the popup ---- */                                                                                      \
    /* Fills, styles, places under "BgArea" and shows the popup list, then styles its bar. */                      \
    M(script, void, ShowPopuList, (ORV::CArea, area))                                                              \
    M(script, void, PopUpBtnMouseUp, (ORV::CArea, area), (int, x), (int, y))                                       \
    M(script, void, killFocusEvent)                                                                                \
    /* One function, two names. */                                                                                 \
    M(script_also_as, void, SetBackImage, "SetBgImgPath", (Enum<ORV::UISTATE>, state),                             \
        (const ORV::StrWrapper&, path))                                                                            \
    /* "finishCreate" of "BgArea": the items of "aComboData" (the demo items in the test state). */                \
    M(script, void, OnFinishCreate, (ORV::CArea, area))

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
