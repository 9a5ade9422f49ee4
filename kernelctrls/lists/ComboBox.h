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

    // ---- items ----
    // Replaces the list by one text item per value.
    void InsertItems(const ORV::ORVArray& values);
    // Insert before index; an index outside 0 .. count appends.
    void InsertItem(int index, const ORV::StrWrapper& text, const ORV::StrWrapper& data);
    void InsertColorItem(int index, const ORV::Color& color, const ORV::StrWrapper& data);
    void InsertImageItem(int index, const ORV::StrWrapper& image, const ORV::StrWrapper& data);
    void AppendItem(const ORV::StrWrapper& text, const ORV::StrWrapper& data);
    void RemoveAllItems();
    // Removes the items equal to the shown value and shows the first item left.
    void RemoveSelectedItems();
    uint64_t GetPopupCount();
    void SetItemData(int index, const ORV::StrWrapper& data);
    ORV::StrWrapper GetItemData(int index);

    // ---- the shown value ----
    void SetSelectedText(const ORV::StrWrapper& text);
    ORV::StrWrapper GetSelectedText();
    void SetSelectedColor(const ORV::Color& color);
    ORV::Color GetSelectedColor();
    void SetSelectedImage(const ORV::StrWrapper& path);
    ORV::StrWrapper GetSelectedImage();
    // Shows item index and raises 96 with its data and index.
    void SetSelectItem(int index);
    // The last item equal to the shown value; all bits set for none.
    uint64_t GetSelectItem();

    // ---- choices from the popup (452: [event, value]) ----
    void SetComboText(ORV::CCtrlBase sender, const ORV::ORVArray& values);
    void SetComboColor(ORV::CCtrlBase sender, const ORV::ORVArray& values);
    void SetComboImage(ORV::CCtrlBase sender, const ORV::ORVArray& values);

    // ---- edit mode ----
    void SetUseEditMode(bool on);
    void TextMouseDown(ORV::CArea area, int x, int y);
    void EditGotFocusEvent();
    void EditLoseFocusEvent();
    void EditReturn();

    // ---- creation ----
    // "finishCreate" of "BgArea": the items of "aComboData" (the demo items in the test state).
    void OnFinishCreate(ORV::CArea area);
    void CreateDemoData();

    // ---- the popup ----
    // Fills, styles, places under "BgArea" and shows the popup list, then styles its bar.
    void ShowPopuList(ORV::CArea area);
    void PopUpBtnMouseUp(ORV::CArea area, int x, int y);
    void killFocusEvent();
    void SetPopListName(const ORV::StrWrapper& name);
    void SetPopuListVisible(bool visible);
    void SetNoScrollMaxCount(int count);
    uint64_t GetNoScrollMaxCount();
    void SetItemHeight(int height);
    void SetItemGap(int gap);
    // The held popup's gap; 0 while no popup is held.
    uint64_t GetItemGap();
    void SetPopupFontColor(const ORV::Color& color);
    void SetPopupFontSize(int size);
    void SetPopupFontHorAlign(Enum<ORV::ALIGNTYPE> align);
    void SetPopupFontHorValue(int value);
    void SetItemDrawColor(bool drawColor);
    // The popup rows' colour of that UI state (0 to 6; others are ignored).
    void SetItemColor(Enum<ORV::UISTATE> state, const ORV::Color& color);
    void SetPopupBgDrawColor(bool drawColor);
    void SetPopupBgColor(const ORV::Color& color);
    void SetPopupBgImg(const ORV::StrWrapper& picture);
    // Height first.
    void SetImageItemSize(int height, int width);
    // Width flag first.
    void SetPopupAutoSize(bool width, bool height);
    // Height first.
    void SetPopupSize(int height, int width);
    void SetScrollBgImgPath(const ORV::StrWrapper& path);
    void SetScrollBgImgSrcNine(const ORV::StrWrapper& source, const ORV::StrWrapper& nine);
    // The bar's part pictures of that UI state (0 to 6; others are ignored).
    void SetScrollThumbImgPath(Enum<ORV::UISTATE> state, const ORV::StrWrapper& path, const ORV::StrWrapper& source,
                               const ORV::StrWrapper& nine);
    void SetScrollUpBtnImgPath(Enum<ORV::UISTATE> state, const ORV::StrWrapper& path, const ORV::StrWrapper& source,
                               const ORV::StrWrapper& nine);
    void SetScrollDownBtnImgPath(Enum<ORV::UISTATE> state, const ORV::StrWrapper& path, const ORV::StrWrapper& source,
                                 const ORV::StrWrapper& nine);
    // Width first.
    void SetScrollThumbSize(int width, int height);
    void SetScrollUpBtnSize(int width, int height);
    void SetScrollDownBtnSize(int width, int height);

    // ---- appearance ----
    void SetBackImage(Enum<ORV::UISTATE> state, const ORV::StrWrapper& path);
    void SetBgImgPath(Enum<ORV::UISTATE> state, const ORV::StrWrapper& path);
    void SetBgFillColor(Enum<ORV::UISTATE> state, const ORV::Color& color);
    // Also insets the popup button by that state's border size.
    void SetBgBorderColor(Enum<ORV::UISTATE> state, const ORV::Color& color);
    void SetBgBorderSize(Enum<ORV::UISTATE> state, int size);
    void SetBgBorderType(Enum<ORV::UISTATE> state, int lineType);
    void ShowBgBorder(bool show);
    bool IsBgDrawImg();
    void SetBgDrawImg(bool drawImage);
    void SetPopBtnImg(Enum<ORV::UISTATE> state, const ORV::StrWrapper& path);
    // The whole picture (source rectangle reset), then the path.
    void SetPopupBtnImage(Enum<ORV::UISTATE> state, const ORV::StrWrapper& path);
    void SetFontColor(const ORV::Color& color);
    void SetFontSize(int size);
    void SetFontHorAlign(Enum<ORV::ALIGNTYPE> align);
    // Only the colour and size used while the edit has the focus.
    void SetEditFontColor(const ORV::Color& color);
    void SetEditFontSize(int size);
    // The button's width; the shown picture moves to minus half of it.
    void SetBtnWidth(int width);
    void SetImageItemHorValue(int value);
    // Height first.
    void SetShowImageSize(int height, int width);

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
