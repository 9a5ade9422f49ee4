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

    // ---- items ----
    // An index outside 0 ... count appends.
    CORVListItem* AppendItem(int id, const ORV::StrWrapper& text, const ORV::StrWrapper& data);
    CORVListItem* AppendIconItem(int id, const ORV::StrWrapper& icon, const ORV::StrWrapper& text,
                                 const ORV::StrWrapper& data);
    CORVListItem* InsertItem(int index, int id, const ORV::StrWrapper& text, const ORV::StrWrapper& data);
    void RemoveItemById(int id);
    void RemoveItemByIndex(int index);
    void RemoveAll();
    const ORV::ORVArray& GetAllItems();
    int GetItemsCount();
    CORVListItem* GetItemById(int id);
    CORVListItem* GetItemByText(const ORV::StrWrapper& text);
    // The text the item had when it was added (its area's name).
    ORV::StrWrapper GetNameById(int id);
    ORV::ORVArray GetAllItemsText();
    void SetItemTextById(int id, const ORV::StrWrapper& text);
    void SetItemTextByIndex(int index, const ORV::StrWrapper& text);
    ORV::StrWrapper GetItemTextById(int id);
    ORV::StrWrapper GetItemTextByIndex(int index);
    void SetItemDataById(int id, const ORV::StrWrapper& data);
    void SetItemDataByIndex(int index, const ORV::StrWrapper& data);
    ORV::StrWrapper GetItemDataById(int id);
    ORV::StrWrapper GetItemDataByIndex(int index);
    void SetItemIconById(int id, const ORV::StrWrapper& path);
    void SetItemIconByIndex(int index, const ORV::StrWrapper& path);

    // ---- selection ----
    // The bool has no effect.
    bool SetSelectItemByText(const ORV::StrWrapper& text, bool flag);
    void SetSelectItemById(int id);
    void SetSelectItemByIndex(int index);
    void UnSelectItems();
    int GetSelectedItemID();
    ORV::StrWrapper GetSelectedItemText();
    const ORV::ORVArray& GetSelectedItems();
    const ORV::ORVArray& GetMultiSelectIDs();
    void ClearMultiSelectIDs();
    void SetCancelSelect(bool cancel);
    void ScrollToItemById(int id);

    // ---- check boxes ----
    void SetAllCheckBoxChecked();
    void SetAllCheckBoxUnChecked();
    void SetCheckBoxCheckedById(int id);
    void SetCheckBoxUnCheckedById(int id);
    void SetCheckBoxCheckedByItemText(const ORV::StrWrapper& text);
    int GetCheckBoxCheckedCount();
    int GetCheckBoxCheckedItemId();
    ORV::StrWrapper GetCheckBoxStateById(int id);
    // Acts only on a record of this list's items; any other address is never read.
    void SetCheckBoxImage(CORVListItem* item, Enum<ORV::VALUESTATE> valueState, Enum<ORV::UISTATE> uiState,
                          const ORV::StrWrapper& path);

    // ---- appearance ----
    void SetIconVisible(bool visible);
    bool IsIconVisible();
    void SetItemIconSize(int width, int height);
    int GetItemIconWidth();
    int GetItemIconHeight();
    void SetItemIconOffset(int x, int y);
    int GetItemIconOffsetX();
    int GetItemIconOffsetY();
    void SetTextHorValue(int value);
    int GetTextHorValue();
    void SetItemInnerGap(int gap);
    int GetItemInnerGap();
    void SetItemHeight(int height);
    int GetItemHeight();
    void SetMultiSelect(bool multi);
    bool IsMultiSelect();
    void SetBgDrawColorMode(bool drawColor);
    bool IsBgDrawColorMode();
    void SetItemBgDrawColorMode(bool drawColor);
    bool IsItemBgDrawColorMode();
    void SetBackColor(const ORV::StrWrapper& color);
    ORV::StrWrapper GetBackColor();
    void SetBackImage(const ORV::StrWrapper& path);
    ORV::StrWrapper GetBackImage();
    // These four restyle the template and every existing item.
    void SetFontSize(int size);
    int GetFontSize();
    void SetFontColor(const ORV::StrWrapper& color);
    ORV::StrWrapper GetFontColor();
    void SetItemBgColor(Enum<ORV::UISTATE> state, const ORV::Color& color);
    void SetItemBgImage(Enum<ORV::UISTATE> state, const ORV::StrWrapper& path);

    // ---- event handlers ----
    void ItemMouseUp(ORV::CArea area, int x, int y);
    void ItemMouseRUp(ORV::CArea area, int x, int y);
    void CheckBoxMouseUp(ORV::CArea area, int x, int y);

    // ---- script forms that differ from the methods ----
    bool HasItemWithId(int id);
    bool HasItemWithText(const ORV::StrWrapper& text);
    bool ScriptAppendItem(int id, const ORV::StrWrapper& text, const ORV::StrWrapper& data);
    bool ScriptAppendIconItem(int id, const ORV::StrWrapper& icon, const ORV::StrWrapper& text,
                              const ORV::StrWrapper& data);
    bool ScriptInsertItem(int index, int id, const ORV::StrWrapper& text, const ORV::StrWrapper& data);
    bool ScriptSetSelectItemByText(const ORV::StrWrapper& text);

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
