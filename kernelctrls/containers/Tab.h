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
#include "frame/MethodList.h"
#include "lists/PopupLook.h"
#include "orv/CORVCtrl.h"
#include "orv/MemberVars.h"

class CORVPopupList;
class CORVScrollBar;

// The methods that are script functions, flat functions or both, in the order of the public
// header (frame/MethodList.h).
#define ORV_KC_TAB_METHODS(M)                                                                                          \
    M(F, CORVTabItem*, AppendItem, (const ORV::StrWrapper&, name), (const ORV::StrWrapper&, text), (int, id),          \
        (const ORV::StrWrapper&, icon))                                                                                \
    M(SF, (ORV::ORVArray&, items, ORV::flat::Pointers), GetItemArray)                                                  \
    M(SF, int, GetItemCount)                                                                                           \
    M(SF, (ORV::StrWrapper, data), GetItemDataById, (int, id))                                                         \
    M(SF, (ORV::StrWrapper, data), GetItemDataByIndex, (int, index))                                                   \
    M(SF, (uint64_t, , int32_t), GetItemIndex, (ORV::CArea, area, const ORVEngineHandle*))                             \
    M(SF, int, GetItemIndexByName, (const ORV::StrWrapper&, name))                                                     \
    M(SF, (ORV::StrWrapper, text), GetItemTextByIndex, (int, index))                                                   \
    M(SF, int, GetItemsTotalWidth)                                                                                     \
    M(SF, ORV::CArea&, GetSelectedArea)                                                                                \
    M(SF, int, GetSelectedItemID)                                                                                      \
    M(SF, uint64_t, GetSelectedItemIndex)                                                                              \
    M(SF, void, GetUpdateItemNameByName, (const ORV::StrWrapper&, name), (const ORV::StrWrapper&, newName))            \
    /* Null for a negative index; an index past the end appends. */                                                    \
    M(F, CORVTabItem*, InsertItem, (const ORV::StrWrapper&, name), (const ORV::StrWrapper&, text), (int, id),          \
        (int, index), (const ORV::StrWrapper&, dataAndIcon))                                                           \
    M(SF, bool, IsBgDrawColor)                                                                                         \
    M(SF, void, RemoveAll)                                                                                             \
    M(SF, void, RemoveByIndex, (int, index))                                                                           \
    M(SF, void, RemoveItemById, (int, id))                                                                             \
    M(SF, void, ReSize)                                                                                                \
    M(SF, void, SetBgColor, (const ORV::Color&, color))                                                                \
    M(SF, void, SetBgDrawColor, (bool, drawColor))                                                                     \
    M(SF, void, SetBgImage, (const ORV::StrWrapper&, path))                                                            \
    M(SF, void, SetFontColorByState, (Enum<ORV::UISTATE>, state), (const ORV::Color&, color))                          \
    M(SF, void, SetFontFamilyByState, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, family))                   \
    M(SF, void, SetFontSizeByState, (Enum<ORV::UISTATE>, state), (int, size))                                          \
    M(SF, void, SetItemBgByIndexAndState, (const ORV::StrWrapper&, path), (Enum<ORV::UISTATE>, state), (int, index))   \
    M(SF, void, SetItemDataById, (int, id), (const ORV::StrWrapper&, data))                                            \
    M(SF, void, SetItemDataByIndex, (int, index), (const ORV::StrWrapper&, data))                                      \
    M(SF, void, SetItemIconByIndexAndState, (const ORV::StrWrapper&, path), (Enum<ORV::UISTATE>, state), (int, index)) \
    M(SF, void, SetItemIconVisible, (bool, visible))                                                                   \
    M(SF, void, SetItemIconVisibleByIndex, (int, index), (bool, visible))                                              \
    M(SF, void, SetItemPageVisible, (bool, visible))                                                                   \
    M(SF, void, SetItemTextByIndex, (int, index), (const ORV::StrWrapper&, text))                                      \
    M(SF, void, SetItemTextByStateAndIndex, (int, index), (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, text)) \
    M(SF, void, SetItemTextHorOffset, (int, offset))                                                                   \
    M(SF, void, SetMoreBtnVisible, (bool, visible))                                                                    \
    /* The popup's style (SetPopup..., SetScroll...) applies at its next opening; -1 keeps its own. */                 \
    M(SF, void, SetPopupBgColor, (const ORV::Color&, color))                                                           \
    M(SF, void, SetPopupBgDrawColor, (bool, drawColor))                                                                \
    M(SF, void, SetPopupFontColor, (const ORV::Color&, color))                                                         \
    M(SF, void, SetPopupFontHorAlign, (Enum<ORV::ALIGNTYPE>, align))                                                   \
    M(SF, void, SetPopupFontHorValue, (int, offset))                                                                   \
    M(SF, void, SetPopupFontSize, (int, size))                                                                         \
    /* The colour (text) of the popup rows in UI state number state. */                                                \
    M(SF, void, SetPopupItemColor, (int, state), (const ORV::StrWrapper&, color))                                      \
    M(SF, void, SetPopupItemDrawColor, (bool, drawColor))                                                              \
    M(SF, void, SetScrollBgImgPath, (const ORV::StrWrapper&, path))                                                    \
    M(SF, void, SetScrollBgImgSrcNine, (const ORV::StrWrapper&, source), (const ORV::StrWrapper&, nine))               \
    M(SF, void, SetScrollDownBtnImgPath, (int, state), (const ORV::StrWrapper&, path),                                 \
        (const ORV::StrWrapper&, source), (const ORV::StrWrapper&, nine))                                              \
    M(SF, void, SetScrollDownBtnSize, (int, width), (int, height))                                                     \
    /* The popup scroll bar's pictures in UI state number state. */                                                    \
    M(SF, void, SetScrollThumbImgPath, (int, state), (const ORV::StrWrapper&, path), (const ORV::StrWrapper&, source), \
        (const ORV::StrWrapper&, nine))                                                                                \
    M(SF, void, SetScrollThumbWidth, (int, width))                                                                     \
    M(SF, void, SetScrollUpBtnImgPath, (int, state), (const ORV::StrWrapper&, path), (const ORV::StrWrapper&, source), \
        (const ORV::StrWrapper&, nine))                                                                                \
    M(SF, void, SetScrollUpBtnSize, (int, width), (int, height))                                                       \
    M(SF, void, SetSelectedArea, (ORV::CArea, area, const ORVEngineHandle*))                                           \
    M(SF, bool, SetSelectItem, (int, index))                                                                           \
    M(SF, void, SetSelectItemById, (int, id))                                                                          \
    M(X, bool, SetSelectItemByIndex, (int, index))                                                                     \
    M(S, void, VisibleReSize, (bool, pageVisible))                                                                     \
    M(S, void, CreateDemoData)                                                                                         \
    /* ---- script functions of the template's events and of the popup ---- */                                         \
    M(S, void, onFinishCreate, (ORV::CArea, area))                                                                     \
    M(S, void, itemClick, (ORV::CArea, area), (int, x), (int, y))                                                      \
    M(S, void, itemMouseRDown, (ORV::CArea, area), (int, x), (int, y))                                                 \
    M(S, void, ItemIconClick, (ORV::CArea, icon))                                                                      \
    M(S, void, ItemCloseClick, (ORV::CArea, button))                                                                   \
    M(S, void, BtnMoreClick, (ORV::CArea, area), (int, x), (int, y))                                                   \
    M(S, void, BtnMoreMouseMoveOut, (ORV::CArea, area), (int, x), (int, y))                                            \
    /* Event 452 of the popup: values [event, chosen name, ...]. */                                                    \
    M(S, void, SetComboText, (const CORVValue&, sender), (const ORV::ORVArray&, values))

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

    ORV_KC_TAB_METHODS(ORV_KC_DECLARE)

    int GetItemIdByIndex(int index);
    CORVTabItem* GetTabItemByID(int id);
    CORVTabItem* GetTabItemByIndex(int index);

    // ---- layout, properties, background ----
    // The layout pass: shares the width among the items (with "bAutoReSize"), lays them out and
    // shows the more button when the rightmost item reaches past the right edge. (The control
    // operation ReSize(bool) stays the engine's.)
    using CORVCtrl::ReSize;
    void SetItemAutoSize(bool autoSize);
    bool IsItemAutoSize();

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
