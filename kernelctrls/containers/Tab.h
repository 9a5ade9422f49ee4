#pragma once
// The tab control: a horizontal strip of items inside "Background", each an area cloned from the
// template area "ItemTemp", drawn "Checked" when selected and "Unchecked" otherwise (their text
// and close button follow the item's value state). An item has a text, an icon and a close
// button, an id and a data text. Clicks select (624), right-click (624, 626), icon (627) and close
// button (628) clicks are reported. When the rightmost item reaches past the control's right edge
// the more button shows; it opens the shared popup list with every item's name, styled from the
// tab's member variables, and the choice selects that item.
//
// The items are kept in display order in "TabItems"; their records ("vecAreaInfo", one per item)
// own them, so an item is freed when its last record goes (removal, RemoveAll, the control's end).
#include <cstdint>
#include <vector>

#include "containers/TabRecords.h"
#include "frame/KernelExport.h"
#include "lists/PopupLook.h"
#include "orv/CORVCtrl.h"
#include "orv/MemberVars.h"

class CORVPopupList;
class CORVScrollBar;

class ORVKERNEL_API CORVTab : public ORV::CORVCtrl<CORVTab> {
public:
    static constexpr int kTemplateIds[] = {121, -1};
    static constexpr int kSelectEvent = 624;
    static constexpr int kRightClickEvent = 626;
    static constexpr int kIconEvent = 627;
    static constexpr int kCloseEvent = 628;
    static constexpr uint64_t kNoIndex = ~uint64_t(0);
    static constexpr int kPopupWidth = 100;

    CORVTab() = default;
    explicit CORVTab(const ORV::CCtrlBase& control) : CORVCtrl(control) {}
    CORVTab(const CORVTab& other) = default;
    CORVTab& operator=(const ORV::CCtrlBase& control);

    ORV::StrWrapper GetTypeName() override;
    int GetPreStyleType() override;

    // ---- items ----
    CORVTabItem* AppendItem(const ORV::StrWrapper& name, const ORV::StrWrapper& text, int id,
                            const ORV::StrWrapper& icon);
    // Null for a negative index; an index past the end appends.
    CORVTabItem* InsertItem(const ORV::StrWrapper& name, const ORV::StrWrapper& text, int id, int index,
                            const ORV::StrWrapper& dataAndIcon);
    void RemoveAll();
    void RemoveByIndex(int index);
    void RemoveItemById(int id);

    int GetItemCount();
    int GetItemsTotalWidth();
    ORV::ORVArray& GetItemArray();
    uint64_t GetItemIndex(ORV::CArea area);
    int GetItemIndexByName(const ORV::StrWrapper& name);
    uint64_t GetSelectedItemIndex();
    int GetSelectedItemID();
    int GetItemIdByIndex(int index);
    CORVTabItem* GetTabItemByID(int id);
    CORVTabItem* GetTabItemByIndex(int index);
    ORV::CArea& GetSelectedArea();
    void SetSelectedArea(ORV::CArea area);

    // ---- selection ----
    bool SetSelectItem(int index);
    void SetSelectItemById(int id);

    // ---- per-item look and data (state: a UI state number) ----
    void SetItemTextByIndex(int index, const ORV::StrWrapper& text);
    ORV::StrWrapper GetItemTextByIndex(int index);
    void SetItemTextHorOffset(int offset);
    void SetItemTextByStateAndIndex(int index, Enum<ORV::UISTATE> state, const ORV::StrWrapper& text);
    void SetFontSizeByState(Enum<ORV::UISTATE> state, int size);
    void SetFontColorByState(Enum<ORV::UISTATE> state, const ORV::Color& color);
    void SetFontFamilyByState(Enum<ORV::UISTATE> state, const ORV::StrWrapper& family);
    void SetItemIconByIndexAndState(const ORV::StrWrapper& path, Enum<ORV::UISTATE> state, int index);
    void SetItemBgByIndexAndState(const ORV::StrWrapper& path, Enum<ORV::UISTATE> state, int index);
    void SetItemIconVisibleByIndex(int index, bool visible);
    void SetItemIconVisible(bool visible);
    void SetItemDataById(int id, const ORV::StrWrapper& data);
    ORV::StrWrapper GetItemDataById(int id);
    void SetItemDataByIndex(int index, const ORV::StrWrapper& data);
    ORV::StrWrapper GetItemDataByIndex(int index);
    void GetUpdateItemNameByName(const ORV::StrWrapper& name, const ORV::StrWrapper& newName);

    // ---- layout, properties, background ----
    // The layout pass: shares the width among the items (with "bAutoReSize"), lays them out and
    // shows the more button when the rightmost item reaches past the right edge. (The control
    // operation ReSize(bool) stays the engine's.)
    using CORVCtrl::ReSize;
    void ReSize();
    void VisibleReSize(bool pageVisible);
    void SetItemPageVisible(bool visible);
    void SetMoreBtnVisible(bool visible);
    void SetItemAutoSize(bool autoSize);
    bool IsItemAutoSize();
    void SetBgDrawColor(bool drawColor);
    bool IsBgDrawColor();
    void SetBgImage(const ORV::StrWrapper& path);
    void SetBgColor(const ORV::Color& color);
    void CreateDemoData();

    // ---- popup style, applied at the next opening (-1 keeps the popup's own) ----
    void SetPopupBgDrawColor(bool drawColor);
    void SetPopupFontSize(int size);
    void SetPopupFontColor(const ORV::Color& color);
    void SetPopupFontHorAlign(Enum<ORV::ALIGNTYPE> align);
    void SetPopupFontHorValue(int offset);
    void SetPopupItemDrawColor(bool drawColor);
    // The colour (text) of the popup rows in UI state number state.
    void SetPopupItemColor(int state, const ORV::StrWrapper& color);
    void SetPopupBgColor(const ORV::Color& color);
    void SetScrollBgImgPath(const ORV::StrWrapper& path);
    void SetScrollBgImgSrcNine(const ORV::StrWrapper& source, const ORV::StrWrapper& nine);
    // The popup scroll bar's pictures in UI state number state.
    void SetScrollThumbImgPath(int state, const ORV::StrWrapper& path, const ORV::StrWrapper& source,
                               const ORV::StrWrapper& nine);
    void SetScrollUpBtnImgPath(int state, const ORV::StrWrapper& path, const ORV::StrWrapper& source,
                               const ORV::StrWrapper& nine);
    void SetScrollDownBtnImgPath(int state, const ORV::StrWrapper& path, const ORV::StrWrapper& source,
                                 const ORV::StrWrapper& nine);
    void SetScrollDownBtnSize(int width, int height);
    void SetScrollUpBtnSize(int width, int height);
    void SetScrollThumbWidth(int width);

    // ---- script functions of the template's events and of the popup ----
    void onFinishCreate(ORV::CArea area);
    void itemClick(ORV::CArea area, int x, int y);
    void itemMouseRDown(ORV::CArea area, int x, int y);
    void ItemIconClick(ORV::CArea icon);
    void ItemCloseClick(ORV::CArea button);
    void BtnMoreClick(ORV::CArea area, int x, int y);
    void BtnMoreMouseMoveOut(ORV::CArea area, int x, int y);
    // Event 452 of the popup: values [event, chosen name, ...].
    void SetComboText(const CORVValue& sender, const ORV::ORVArray& values);
    // The script forms that answer differently from the methods.
    bool AppendItemForScript(const ORV::StrWrapper& name, const ORV::StrWrapper& text, int id,
                             const ORV::StrWrapper& icon);
    bool InsertItemForScript(const ORV::StrWrapper& name, const ORV::StrWrapper& text, int id, int index,
                             const ORV::StrWrapper& dataAndIcon);
    ORV::CArea TabItemAreaByID(int id);
    ORV::CArea TabItemAreaByIndex(int index);

    // ---- member variables ----
    ORV::ORVArray* MemberVar_PopupItemColor();
    ORV::ORVArray* MemberVar_TabItems();
    ORV::ORVArray* MemberVar_Index();
    ORV::ORVArray* MemberVar_ItemIndex();
    ORV::CArea* MemberVar_SelectedItem();
    ORV::CArea* MemberVar_bgArea();
    ORV::CArea* MemberVar_itemAreaTemp();
    ORV::CCtrlBase* MemberVar_popupList();
    std::vector<TabAreaInfo>* MemberVar_vecAreaInfo();
    ScrollImageList* MemberVar_vecThumbImg();
    ScrollImageList* MemberVar_vecUpBtnImg();
    ScrollImageList* MemberVar_vecDownBtnImg();
    static ORV::MemberVarList& MemberVars();

    virtual ~CORVTab();

private:
    // The items in display order (the records first, so that an engine copy takes both together).
    std::vector<CORVTabItem*> Items();
    CORVTabItem* ItemAt(int index);
    int IndexOfId(int id);
    static bool SameArea(const ORV::CArea& a, const ORV::CArea& b);
    // The id of the item whose record has that area; false when none.
    bool IdOfArea(const ORV::CArea& area, int& id);
    // Makes the record and the item of a fresh clone.
    CORVTabItem* AddRecord(const ORV::CArea& clone, int id);
    // Takes the item at index out of the tree, the list and the records; its id.
    int TakeOut(int index);
    void ClearSelection();
    void MoveSelection(const ORV::CArea& area);
    void RaiseClick(int event, const ORV::CArea& clicked);
    ORV::StrWrapper StateName(int state);
    void SetScrollImage(const ORV::MemberVar<ScrollImageList>& var, int state, const ORV::StrWrapper& path,
                        const ORV::StrWrapper& source, const ORV::StrWrapper& nine);
    // The popup's look as the member variables hold it.
    PopupLook Look();
};
