#pragma once
// The list: a vertical, scrollable column of items in one background area ("BackgroundList").
// Every item is a clone of the template's "item" area showing an optional check box (two- or
// three-state), an optional icon and a text; it carries a caller's id and a data text. The list
// keeps a single or a multiple selection and tells its host about selections (352, 354, 345),
// additions (353) and two-state check-box changes (355, 356). The engine makes an item's parts on
// first use: writing the text makes "Text" alone, the icon waits until the item is laid out in
// view, a hidden check box until something asks for it (their handles are reserved meanwhile).
//
// Item records. Each item has a CORVListItem that the list hands out by address. A record is
// never freed while the process runs (hosts may keep the address): records live in one pool of
// the plug-in, freed when the plug-in unloads. Removing an item clears its record's area handle,
// so a later call through the record touches nothing, and queues the record for reuse: a new
// item (of any list) takes the record that waited longest. The pool thus holds as many records
// as the lists held items at one time, and an address kept past its item's removal may come to
// name a later item.
#include "frame/KernelExport.h"
#include "frame/MethodList.h"
#include "orv/CORVCtrl.h"
#include "orv/MemberVars.h"

class ORVKERNEL_API CORVListItem {
public:
    // Takes the wrapper over (handle, kind and owned flag).
    explicit CORVListItem(const ORV::CArea& area);

    // The text of "itemText" in the child area "Text", for the UI states normal, hot and selected.
    void SetText(const ORV::StrWrapper& text);
    ORV::StrWrapper GetText();
    ORV::StrWrapper GetData();
    // The picture of "iconImage" in the child area "Icon".
    void SetIcon(const ORV::StrWrapper& path);
    // The picture of the check box's graphic "<valueState>Image", looked up under that value
    // state, for the UI state; its source rectangle becomes "0 0 0 0".
    void SetCheckBoxImage(const ORV::StrWrapper& valueState, const ORV::StrWrapper& uiState, const ORV::StrWrapper& path);

    bool selected = false;
    int32_t id = -1;
    ORV::StrWrapper data;
    ORV::CArea area;
    ORV::ORVJSObject owner;

private:
    ORV::CArea ChildArea(const ORV::StrWrapper& name);
};

// The methods that are script functions, flat functions or both, in the order of the public
// header (frame/MethodList.h).
#define ORV_KC_LIST_METHODS(M)                                                                                    \
    M(script_flat, OUT(const ORV::ORVArray&, items, ORV::flat::Pointers), GetAllItems)                            \
    M(flat_by_hand, void, SetSelectItemByText, (const ORV::StrWrapper&, text))                                    \
    M(script_flat, int, GetSelectedItemID)                                                                        \
    M(script_flat, OUT(ORV::StrWrapper, out), GetSelectedItemText)                                                \
    M(script_flat, OUT(const ORV::ORVArray&, ids, ORV::flat::Ints), GetMultiSelectIDs)                            \
    M(script_flat, void, ClearMultiSelectIDs)                                                                     \
    M(script_flat, OUT(const ORV::ORVArray&, items, ORV::flat::Pointers), GetSelectedItems)                       \
    M(script_flat, int, GetItemsCount)                                                                            \
    M(flat, CORVListItem*, GetItemById, (int, id))                                                                \
    M(flat, CORVListItem*, GetItemByText, (const ORV::StrWrapper&, text))                                         \
    /* The text the item had when it was added (its area's name). */                                              \
    M(script_flat, OUT(ORV::StrWrapper, out), GetNameById, (int, id))                                             \
    /* An index outside 0 ... count appends. */                                                                   \
    M(flat, CORVListItem*, AppendItem, (int, id), (const ORV::StrWrapper&, text), (const ORV::StrWrapper&, data)) \
    M(flat, CORVListItem*, AppendIconItem, (int, id), (const ORV::StrWrapper&, icon),                             \
        (const ORV::StrWrapper&, text),                                                                           \
        (const ORV::StrWrapper&, data))                                                                           \
    M(flat, CORVListItem*, InsertItem, (int, index), (int, id), (const ORV::StrWrapper&, text),                   \
        (const ORV::StrWrapper&, data))                                                                           \
    M(script_flat, void, RemoveItemById, (int, id))                                                               \
    M(script_flat, void, RemoveAll)                                                                               \
    M(script_flat, void, RemoveItemByIndex, (int, index))                                                         \
    M(script_flat, void, SetSelectItemById, (int, id))                                                            \
    M(script_flat, void, SetSelectItemByIndex, (int, index))                                                      \
    M(script_flat, void, SetAllCheckBoxChecked)                                                                   \
    M(script_flat, void, SetAllCheckBoxUnChecked)                                                                 \
    M(script_flat, int, GetCheckBoxCheckedCount)                                                                  \
    M(script_flat, void, SetCheckBoxCheckedById, (int, id))                                                       \
    M(script_flat, void, SetCheckBoxUnCheckedById, (int, id))                                                     \
    M(script_flat, void, SetCheckBoxCheckedByItemText, (const ORV::StrWrapper&, text))                            \
    M(script_flat, OUT(ORV::StrWrapper, out), GetCheckBoxStateById, (int, id))                                    \
    M(script_flat, int, GetCheckBoxCheckedItemId)                                                                 \
    /* Acts only on a record of this list's items; any other address is never read. */                            \
    M(flat, void, SetCheckBoxImage, (CORVListItem*, item), (Enum<ORV::VALUESTATE>, valueState),                   \
        (Enum<ORV::UISTATE>, uiState), (const ORV::StrWrapper&, path))                                            \
    M(script_flat, OUT(ORV::ORVArray, texts, ORV::flat::Texts), GetAllItemsText)                                  \
    M(script_flat, void, SetItemTextById, (int, id), (const ORV::StrWrapper&, text))                              \
    M(script_flat, OUT(ORV::StrWrapper, out), GetItemTextById, (int, id))                                         \
    M(script_flat, void, SetItemTextByIndex, (int, index), (const ORV::StrWrapper&, text))                        \
    M(script_flat, OUT(ORV::StrWrapper, out), GetItemTextByIndex, (int, index))                                   \
    M(script_flat, void, SetItemDataByIndex, (int, index), (const ORV::StrWrapper&, data))                        \
    M(script_flat, OUT(ORV::StrWrapper, out), GetItemDataByIndex, (int, index))                                   \
    M(script_flat, void, SetItemDataById, (int, id), (const ORV::StrWrapper&, data))                              \
    M(script_flat, OUT(ORV::StrWrapper, out), GetItemDataById, (int, id))                                         \
    M(script_flat, void, SetItemIconByIndex, (int, index), (const ORV::StrWrapper&, path))                        \
    M(script_flat, void, SetItemIconById, (int, id), (const ORV::StrWrapper&, path))                              \
    M(script_flat, void, SetIconVisible, (bool, visible))                                                         \
    M(script_flat, bool, IsIconVisible)                                                                           \
    M(script_flat, void, SetItemIconSize, (int, width), (int, height))                                            \
    M(script_flat, void, SetItemIconOffset, (int, x), (int, y))                                                   \
    M(script_flat, int, GetItemIconOffsetX)                                                                       \
    M(script_flat, int, GetItemIconOffsetY)                                                                       \
    M(script_flat, int, GetItemIconWidth)                                                                         \
    M(script_flat, int, GetItemIconHeight)                                                                        \
    M(script_flat, void, SetTextHorValue, (int, value))                                                           \
    M(script_flat, int, GetTextHorValue)                                                                          \
    M(script_flat, void, SetItemInnerGap, (int, gap))                                                             \
    M(script_flat, int, GetItemInnerGap)                                                                          \
    M(script_flat, void, SetMultiSelect, (bool, multi))                                                           \
    M(script_flat, bool, IsMultiSelect)                                                                           \
    M(script_flat, void, SetBackColor, (const ORV::StrWrapper&, color))                                           \
    M(script_flat, OUT(ORV::StrWrapper, out), GetBackColor)                                                       \
    M(script_flat, void, SetBackImage, (const ORV::StrWrapper&, path))                                            \
    M(script_flat, OUT(ORV::StrWrapper, out), GetBackImage)                                                       \
    /* These four restyle the template and every existing item. */                                                \
    M(script_flat, void, SetFontSize, (int, size))                                                                \
    M(script_flat, int, GetFontSize)                                                                              \
    M(script_flat, void, SetFontColor, (const ORV::StrWrapper&, color))                                           \
    M(script_flat, OUT(ORV::StrWrapper, out), GetFontColor)                                                       \
    M(script_flat, void, SetItemBgColor, (Enum<ORV::UISTATE>, state), (const ORV::Color&, color))                 \
    M(script_flat, void, SetItemBgImage, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path))             \
    M(script_flat, void, SetItemHeight, (int, height))                                                            \
    M(script_flat, int, GetItemHeight)                                                                            \
    M(script_flat, void, SetBgDrawColorMode, (bool, drawColor))                                                   \
    M(script_flat, bool, IsBgDrawColorMode)                                                                       \
    M(script_flat, void, SetItemBgDrawColorMode, (bool, drawColor))                                               \
    M(script_flat, bool, IsItemBgDrawColorMode)                                                                   \
    M(flat, void, SetCancelSelect, (bool, cancel))                                                                \
    /* ---- event handlers ---- */                                                                                \
    M(script, void, ItemMouseUp, (ORV::CArea, area), (int, x), (int, y))                                          \
    M(script, void, ItemMouseRUp, (ORV::CArea, area), (int, x), (int, y))                                         \
    M(script, void, CheckBoxMouseUp, (ORV::CArea, area), (int, x), (int, y))                                      \
    /* The script forms that differ from the methods. */                                                          \
    M(script_as, bool, HasItemWithId, "GetItemById", (int, id))                                                   \
    M(script_as, bool, HasItemWithText, "GetItemByText", (const ORV::StrWrapper&, text))                          \
    M(script_as, bool, ScriptAppendItem, "AppendItem", (int, id), (const ORV::StrWrapper&, text),                 \
        (const ORV::StrWrapper&, data))                                                                           \
    M(script_as, bool, ScriptAppendIconItem, "AppendIconItem", (int, id), (const ORV::StrWrapper&, icon),         \
        (const ORV::StrWrapper&, text), (const ORV::StrWrapper&, data))                                           \
    M(script_as, bool, ScriptInsertItem, "InsertItem", (int, index), (int, id), (const ORV::StrWrapper&, text),   \
        (const ORV::StrWrapper&, data))                                                                           \
    M(script_as, bool, ScriptSetSelectItemByText, "SetSelectItemByText", (const ORV::StrWrapper&, text))          \
    M(script_shared, ORV::CallOnFinishCreate, "OnFinishCreate")

class ORVKERNEL_API CORVList : public ORV::CORVCtrl<CORVList> {
public:
    static constexpr int kTemplateIds[] = {122, -1};
    static constexpr int kUnselectedEvent = 345;
    static constexpr int kSelectedEvent = 352;
    static constexpr int kAddedEvent = 353;
    static constexpr int kRightClickEvent = 354;
    static constexpr int kCheckedEvent = 355;
    static constexpr int kUncheckedEvent = 356;

    CORVList() = default;
    explicit CORVList(const ORV::CCtrlBase& control) : CORVCtrl(control) {}
    CORVList(const CORVList& other) = default;
    CORVList& operator=(const ORV::CCtrlBase& control);

    ORV::StrWrapper GetTypeName() override;
    // Binds "itemAreaTemp" and "bgArea"; in the engine's test state adds five demo items.
    void OnFinishCreate() override;
    int GetPreStyleType() override;
    // The instance goes: its items' records wait for the next list's items, as after RemoveAll.
    void Destroy(tagInstance* instance) override;

    ORV_KC_LIST_METHODS(ORV_KC_DECLARE)

    // ---- selection ----
    // The bool has no effect.
    bool SetSelectItemByText(const ORV::StrWrapper& text, bool flag);
    void UnSelectItems();
    void ScrollToItemById(int id);

    static ORV::MemberVarList& MemberVars();

    virtual ~CORVList();

private:
    CORVListItem* ItemAt(int index);
    int IndexOfId(int id);
    // Applies the item's selected flag to its areas and to the selection lists.
    void SelectItem(CORVListItem* item, bool scroll);
    // Scrolls the background so that the item's top is at the control's vertical centre, within
    // the content.
    void ScrollToItem(CORVListItem* item);
    CORVListItem* AddItem(int position, int id, const ORV::StrWrapper& text, const ORV::StrWrapper& data,
                          const ORV::StrWrapper* icon);
    void RemoveAt(int index);
    void ClickItem(const ORV::CArea& area, bool alwaysToggle, int event);
    ORV::CArea CheckBoxOf(CORVListItem* item);
    void SetCheckBoxState(CORVListItem* item, const char* state);
    void SetIntProp(const char* name, int value, bool resize);
    // Applies change to the graphic of each of the template's and the items' areas.
    template <class Change>
    void RestyleItems(const ORV::StrWrapper* childArea, Change change);
};
