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
#define ORV_KC_TAB_METHODS(M)                                                                                     \
    M(flat, CORVTabItem*, AppendItem, (const ORV::StrWrapper&, name), (const ORV::StrWrapper&, text), (int, id),  \
        (const ORV::StrWrapper&, icon))                                                                           \
    M(script_flat, OUT(ORV::ORVArray&, items, ORV::flat::Pointers), GetItemArray)                                 \
    M(script_flat, int, GetItemCount)                                                                             \
    M(script_flat, OUT(ORV::StrWrapper, data), GetItemDataById, (int, id))                                        \
    M(script_flat, OUT(ORV::StrWrapper, data), GetItemDataByIndex, (int, index))                                  \
    M(script_flat, AS(uint64_t, int32_t), GetItemIndex, (ORV::CArea, area, const ORVEngineHandle*))               \
    M(script_flat, int, GetItemIndexByName, (const ORV::StrWrapper&, name))                                       \
    M(script_flat, OUT(ORV::StrWrapper, text), GetItemTextByIndex, (int, index))                                  \
    M(script_flat, int, GetItemsTotalWidth)                                                                       \
    M(script_flat, ORV::CArea&, GetSelectedArea)                                                                  \
    M(script_flat, int, GetSelectedItemID)                                                                        \
    M(script_flat, uint64_t, GetSelectedItemIndex)                                                                \
    M(script_flat, void, GetUpdateItemNameByName, (const ORV::StrWrapper&, name),                                 \
        (const ORV::StrWrapper&, newName))                                                                        \
    /* Null for a negative index; an index past the end appends. */                                               \
    M(flat, CORVTabItem*, InsertItem, (const ORV::StrWrapper&, name), (const ORV::StrWrapper&, text), (int, id),  \
        (int, index), (const ORV::StrWrapper&, dataAndIcon))                                                      \
    M(script_flat, bool, IsBgDrawColor)                                                                           \
    M(script_flat, void, RemoveAll)                                                                               \
    M(script_flat, void, RemoveByIndex, (int, index))                                                             \
    M(script_flat, void, RemoveItemById, (int, id))                                                               \
    M(script_flat, void, ReSize)                                                                                  \
    M(script_flat, void, SetBgColor, (const ORV::Color&, color))                                                  \
    M(script_flat, void, SetBgDrawColor, (bool, drawColor))                                                       \
    M(script_flat, void, SetBgImage, (const ORV::StrWrapper&, path))                                              \
    M(script_flat, void, SetFontColorByState, (Enum<ORV::UISTATE>, state), (const ORV::Color&, color))            \
    M(script_flat, void, SetFontFamilyByState, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, family))     \
    M(script_flat, void, SetFontSizeByState, (Enum<ORV::UISTATE>, state), (int, size))                            \
    M(script_flat, void, SetItemBgByIndexAndState, (const ORV::StrWrapper&, path), (Enum<ORV::UISTATE>, state),   \
        (int, index))                                                                                             \
    M(script_flat, void, SetItemDataById, (int, id), (const ORV::StrWrapper&, data))                              \
    M(script_flat, void, SetItemDataByIndex, (int, index), (const ORV::StrWrapper&, data))                        \
    M(script_flat, void, SetItemIconByIndexAndState, (const ORV::StrWrapper&, path), (Enum<ORV::UISTATE>, state), \
        (int, index))                                                                                             \
    M(script_flat, void, SetItemIconVisible, (bool, visible))                                                     \
    M(script_flat, void, SetItemIconVisibleByIndex, (int, index), (bool, visible))                                \
    M(script_flat, void, SetItemPageVisible, (bool, visible))                                                     \
    M(script_flat, void, SetItemTextByIndex, (int, index), (const ORV::StrWrapper&, text))                        \
    M(script_flat, void, SetItemTextByStateAndIndex, (int, index), (Enum<ORV::UISTATE>, state),                   \
        (const ORV::StrWrapper&, text))                                                                           \
    M(script_flat, void, SetItemTextHorOffset, (int, offset))                                                     \
    M(script_flat, void, SetMoreBtnVisible, (bool, visible))                                                      \
    /* The popup's style (SetPopup..., SetScroll...) applies at its next opening; -1 keeps its own. */            \
    M(script_flat, void, SetPopupBgColor, (const ORV::Color&, color))                                             \
    M(script_flat, void, SetPopupBgDrawColor, (bool, drawColor))                                                  \
    M(script_flat, void, SetPopupFontColor, (const ORV::Color&, color))                                           \
    M(script_flat, void, SetPopupFontHorAlign, (Enum<ORV::ALIGNTYPE>, align))                                     \
    M(script_flat, void, SetPopupFontHorValue, (int, offset))                                                     \
    M(script_flat, void, SetPopupFontSize, (int, size))                                                           \
    /* The colour (text) of the popup rows in UI state number state. */                                           \
    M(script_flat, void, SetPopupItemColor, (int, state), (const ORV::StrWrapper&, color))                        \
    M(script_flat, void, SetPopupItemDrawColor, (bool, drawColor))                                                \
    M(script_flat, void, SetScrollBgImgPath, (const ORV::StrWrapper&, path))                                      \
    M(script_flat, void, SetScrollBgImgSrcNine, (const ORV::StrWrapper&, source), (const ORV::StrWrapper&, nine)) \
    M(script_flat, void, SetScrollDownBtnImgPath, (int, state), (const ORV::StrWrapper&, path),                   \
        (const ORV::StrWrapper&, source), (const ORV::StrWrapper&, nine))                                         \
    M(script_flat, void, SetScrollDownBtnSize, (int, width), (int, height))                                       \
    /* The popup scroll bar's pictures in UI state number state. */                                               \
    M(script_flat, void, SetScrollThumbImgPath, (int, state), (const ORV::StrWrapper&, path),                     \
        (const ORV::StrWrapper&, source),                                                                         \
        (const ORV::StrWrapper&, nine))                                                                           \
    M(script_flat, void, SetScrollThumbWidth, (int, width))                                                       \
    M(script_flat, void, SetScrollUpBtnImgPath, (int, state), (const ORV::StrWrapper&, path),                     \
        (const ORV::StrWrapper&, source),                                                                         \
        (const ORV::StrWrapper&, nine))                                                                           \
    M(script_flat, void, SetScrollUpBtnSize, (int, width), (int, height))                                         \
    M(script_flat, void, SetSelectedArea, (ORV::CArea, area, const ORVEngineHandle*))                             \
    M(script_flat, bool, SetSelectItem, (int, index))                                                             \
    M(script_flat, void, SetSelectItemById, (int, id))                                                            \
    M(flat_by_hand, bool, SetSelectItemByIndex, (int, index))                                                     \
    M(script, void, VisibleReSize, (bool, pageVisible))                                                           \
    M(script, void, CreateDemoData)                                                                               \
    /* ---- script functions of the template's events and of the popup ---- */                                    \
    M(script, void, onFinishCreate, (ORV::CArea, area))                                                           \
    M(script, void, itemClick, (ORV::CArea, area), (int, x), (int, y))                                            \
    M(script, void, itemMouseRDown, (ORV::CArea, area), (int, x), (int, y))                                       \
    M(script, void, ItemIconClick, (ORV::CArea, icon))                                                            \
    M(script, void, ItemCloseClick, (ORV::CArea, button))                                                         \
    M(script, void, BtnMoreClick, (ORV::CArea, area), (int, x), (int, y))                                         \
    M(script, void, BtnMoreMouseMoveOut, (ORV::CArea, area), (int, x), (int, y))                                  \
    /* Event 452 of the popup: values [event, chosen name, ...]. */                                               \
    M(script, void, SetComboText, (const CORVValue&, sender), (const ORV::ORVArray&, values))                     \
    /* The script forms that answer differently from the methods. */                                              \
    M(script_as, bool, AppendItemForScript, "AppendItem", (const ORV::StrWrapper&, name),                         \
        (const ORV::StrWrapper&, text), (int, id), (const ORV::StrWrapper&, icon))                                \
    M(script_as, bool, InsertItemForScript, "InsertItem", (const ORV::StrWrapper&, name),                         \
        (const ORV::StrWrapper&, text), (int, id), (int, index), (const ORV::StrWrapper&, dataAndIcon))           \
    M(script_shared, ORV::ReturnTrue, "ReAllocateItems")                                                          \
    M(script_as, ORV::CArea, TabItemAreaByID, "GetTabItemByID", (int, id))                                        \
    M(script_as, ORV::CArea, TabItemAreaByIndex, "GetTabItemByIndex", (int, index))                               \
    M(script_shared, ORV::ReturnTrue, "itemMouseMoveOut")                                                         \
    M(script_shared, ORV::ReturnTrue, "itemMouseMove")                                                            \
    M(script_shared, ORV::ReturnTrue, "ItemCloseMouseMove")                                                       \
    M(script_shared, ORV::ReturnTrue, "ItemCloseMouseMoveOut")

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
