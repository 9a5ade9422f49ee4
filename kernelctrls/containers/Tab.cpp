/*
 * Runs a strip of tabs, each a clone of the "ItemTemp" area inside "Background" paired with a
 * CORVTabItem record. The vecAreaInfo list owns the records, while "TabItems" holds plain pointers
 * to them in tab order, so insertion and removal must update both lists and the child areas
 * together. Clicks and the select functions meet in itemClick, which moves the selection and
 * raises the select event. ReSize shows the more button when the tabs overflow; its popup lists
 * the tab names, and a choice comes back through SetComboText. onFinishCreate has to run first, as
 * it stores the areas that new tabs are cloned from.
 */
#include "containers/Tab.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "flat/FlatBodies.h"
#include "frame/CtrlAccess.h"
#include "frame/Flat.h"
#include "frame/Helpers.h"
#include "input/ScrollBar.h"
#include "lists/PopupList.h"
#include "orv/JsCppAPIs.h"
#include "orv/ScriptFunction.h"

using ORV::StrWrapper;
using AreaInfos = std::vector<TabAreaInfo>;
using ScrollImages = ScrollImageList;

namespace {

// Shared by all tab controls; Get(*this) or Set(*this, ...) reaches the value of one control.
ORV::MemberVar<int> s_selectedId, s_downX, s_downY, s_popupFontSize, s_popupFontHorValue;
ORV::MemberVar<ORV::Rect> s_tabRect;
ORV::MemberVar<bool> s_btnMoreClicked;
ORV::MemberVar<ORV::ORVArray> s_popupItemColor, s_tabItems, s_index, s_itemIndex;
ORV::MemberVar<ORV::CArea> s_selectedItem, s_bgArea, s_itemAreaTemp;
ORV::MemberVar<ORV::CCtrlBase> s_popupList;
ORV::MemberVar<AreaInfos> s_areaInfo;
PopupLookVars s_look;  // the part of the popup's look that the combo box keeps alike

}  // namespace

ORV::MemberVarList& CORVTab::MemberVars() {
    // The third value is the default. -1 in "SelectedID" means that nothing is selected, the value
    // ClearSelection puts back.
    static ORV::MemberVarList vars{
        {"SelectedID", s_selectedId, -1},
        {"DownX", s_downX, -1},
        {"DownY", s_downY, -1},
        {"PopupFontSize", s_popupFontSize, 12},
        {"PopupFontHorValue", s_popupFontHorValue, 0},
        {"ScrollDownBtnWidth", s_look.downButtonWidth, -1},
        {"ScrollDownBtnHeight", s_look.downButtonHeight, -1},
        {"ScrollUpBtnWidth", s_look.upButtonWidth, -1},
        {"ScrollUpBtnHeight", s_look.upButtonHeight, -1},
        {"ScrollThumbWidth", s_look.thumbWidth, -1},
        {"PopupFontHorAlign", s_look.fontHorAlign, 0},
        {"TabRect", s_tabRect, ORV::Rect(0, 0, 0, 0)},
        {"PopupFontColor", s_look.fontColor, ORV::Color(0, 0, 0, 255)},
        {"PopupBgColor", s_look.bgColor, ORV::Color(StrWrapper(""))},
        {"ScrollBgImgPath", s_look.scrollBgPath, ""},
        {"ScrollBgImgSrc", s_look.scrollBgSource, ""},
        {"ScrollBgImgNineData", s_look.scrollBgNine, ""},
        {"btnMoreClicked", s_btnMoreClicked, false},
        {"PopupBgDrawColor", s_look.bgDrawColor, false},
        {"PopupItemDrawColor", s_look.itemDrawColor, false},
        {"PopupItemColor", s_popupItemColor},
        {"TabItems", s_tabItems},
        {"Index", s_index},
        {"ItemIndex", s_itemIndex},
        {"SelectedItem", s_selectedItem},
        {"bgArea", s_bgArea},
        {"itemAreaTemp", s_itemAreaTemp},
        {"popupList", s_popupList},
        {"vecAreaInfo", s_areaInfo},
        {"vecThumbImg", s_look.thumbImages},
        {"vecUpBtnImg", s_look.upButtonImages},
        {"vecDownBtnImg", s_look.downButtonImages},
    };
    return vars;
}

#define ORV_KC_CLASS CORVTab

namespace {

// Builds the list during static initialization, after the variables above it in this file have
// been constructed.
const ORV::MemberVarList& s_tabVars = CORVTab::MemberVars();

// Uses the control's method list, so the script table follows that list without a second one to
// maintain.
const ORV::ScriptTable<CORVTab> s_tabScripts{ORV_KC_TAB_METHODS(ORV_KC_SCRIPT)};

// The two value states of a tab. A new tab starts in the second, and MoveSelection swaps them
// between the old and the new tab.
const StrWrapper kChecked("Checked");
const StrWrapper kUnchecked("Unchecked");
const StrWrapper kPopupName("popupList");
// Creating, labelling and showing the popup must all use this id and the name above, so that they
// mean the same popup.
constexpr int kPopupId = 1;
// Entries of the per-state lists beyond this UI state number are not kept.
constexpr int kMaxStateNumber = 16;
// Fills event parameters that carry nothing. It is 4294967295 in 64 bits, so it differs from a
// real -1 sent through Signed().
constexpr uint64_t kUnused = 0xFFFFFFFFu;

// Sign-extends before the conversion: -1 becomes 0xFFFFFFFFFFFFFFFF, and a receiver that casts
// back to a signed 64-bit value gets -1 again.
uint64_t Signed(int64_t value) { return static_cast<uint64_t>(value); }

}  // namespace

CORVTab& CORVTab::operator=(const ORV::CCtrlBase& control) {
    CORVCtrl::operator=(control);
    return *this;
}

CORVTab::~CORVTab() = default;

StrWrapper CORVTab::GetTypeName() { return StrWrapper("ORVTab"); }
int CORVTab::GetPreStyleType() { return 2; }

// ---- member variables ----

ORV::ORVArray* CORVTab::MemberVar_PopupItemColor() { return s_popupItemColor.Get(*this); }
// Hands out the live list. Changing it from outside does not touch vecAreaInfo or the child areas,
// which AddRecord and TakeOut keep in step with it.
ORV::ORVArray* CORVTab::MemberVar_TabItems() { return s_tabItems.Get(*this); }
ORV::ORVArray* CORVTab::MemberVar_Index() { return s_index.Get(*this); }
ORV::ORVArray* CORVTab::MemberVar_ItemIndex() { return s_itemIndex.Get(*this); }
ORV::CArea* CORVTab::MemberVar_SelectedItem() { return s_selectedItem.Get(*this); }
ORV::CArea* CORVTab::MemberVar_bgArea() { return s_bgArea.Get(*this); }
ORV::CArea* CORVTab::MemberVar_itemAreaTemp() { return s_itemAreaTemp.Get(*this); }
ORV::CCtrlBase* CORVTab::MemberVar_popupList() { return s_popupList.Get(*this); }
AreaInfos* CORVTab::MemberVar_vecAreaInfo() { return s_areaInfo.Get(*this); }
ScrollImages* CORVTab::MemberVar_vecThumbImg() { return s_look.thumbImages.Get(*this); }
ScrollImages* CORVTab::MemberVar_vecUpBtnImg() { return s_look.upButtonImages.Get(*this); }
ScrollImages* CORVTab::MemberVar_vecDownBtnImg() { return s_look.downButtonImages.Get(*this); }

// ---- items: lookup ----

std::vector<CORVTabItem*> CORVTab::Items() {
    // Copies the pointers into a vector, so a caller can loop over it while the list changes. Null
    // entries are kept so that positions match tab indexes, which is why callers test each
    // pointer. The pointers are borrowed and end with the record in vecAreaInfo.
    const ORV::ORVArray& list = *s_tabItems.Get(*this);
    std::vector<CORVTabItem*> items;
    items.reserve(static_cast<size_t>(std::max(list.GetCount(), 0)));
    for (int i = 0; i < list.GetCount(); ++i) items.push_back(static_cast<CORVTabItem*>(list[i].AsPtr()));
    return items;
}

// Null for an index outside the list; most per-index functions rely on this as their only range
// check.
CORVTabItem* CORVTab::ItemAt(int index) {
    const ORV::ORVArray& list = *s_tabItems.Get(*this);
    if (index < 0 || index >= list.GetCount()) return nullptr;
    return static_cast<CORVTabItem*>(list[index].AsPtr());
}

// Ids are not checked for uniqueness when tabs are added; with duplicates the first tab in order
// is found.
int CORVTab::IndexOfId(int id) {
    const std::vector<CORVTabItem*> items = Items();
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] && items[i]->id == id) return static_cast<int>(i);
    return -1;
}

// Compares handles, since a record, a stored area and an event's area are different objects for
// the same tab.
bool CORVTab::SameArea(const ORV::CArea& a, const ORV::CArea& b) { return a.GetJSObject() == b.GetJSObject(); }

// Writes id only when a record is found, so the caller's starting value survives a miss:
// RaiseClick starts with -1 and reports that.
bool CORVTab::IdOfArea(const ORV::CArea& area, int& id) {
    for (const TabAreaInfo& info : *s_areaInfo.Get(*this))
        if (info.item && SameArea(info.area, area)) {
            id = info.item->id;
            return true;
        }
    return false;
}

int CORVTab::GetItemCount() { return s_tabItems.Get(*this)->GetCount(); }
ORV::ORVArray& CORVTab::GetItemArray() { return *s_tabItems.Get(*this); }

int CORVTab::GetItemsTotalWidth() {
    // Summed in 64 bits and clamped to int at the end, so a sum of many wide tabs cannot wrap
    // around. Three tabs of 80 give 240.
    int64_t total = 0;
    for (CORVTabItem* item : Items())
        if (item) total += item->GetRect(item->GetJSObject()).GetWidth();
    return static_cast<int>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

// A null area and an area without a record both give kNoIndex, so "nothing selected" and "not a
// tab" look the same to the caller.
uint64_t CORVTab::GetItemIndex(ORV::CArea area) {
    if (area.GetJSObject().IsNull()) return kNoIndex;
    const std::vector<CORVTabItem*> items = Items();
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] && SameArea(*items[i], area)) return i;
    return kNoIndex;
}

// Compares the name of the tab's area, not its visible text. If two tabs share a name, the first
// is returned.
int CORVTab::GetItemIndexByName(const StrWrapper& name) {
    const std::string wanted = name.ToStdString();
    const std::vector<CORVTabItem*> items = Items();
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] && items[i]->GetName(items[i]->GetJSObject()).ToStdString() == wanted) return static_cast<int>(i);
    return -1;
}

// Computed from the selected area on each call, so it stays right after tabs are inserted or
// removed before the selected one.
uint64_t CORVTab::GetSelectedItemIndex() { return GetItemIndex(*s_selectedItem.Get(*this)); }
int CORVTab::GetSelectedItemID() { return s_selectedId.Get(*this); }

int CORVTab::GetItemIdByIndex(int index) {
    CORVTabItem* item = ItemAt(index);
    return item ? item->id : -1;
}

// An unknown id gives index -1, which ItemAt turns into null.
CORVTabItem* CORVTab::GetTabItemByID(int id) { return ItemAt(IndexOfId(id)); }
CORVTabItem* CORVTab::GetTabItemByIndex(int index) { return ItemAt(index); }

// Returns a copy of the area part of the record, or an empty area when the id is unknown.
ORV::CArea CORVTab::TabItemAreaByID(int id) {
    CORVTabItem* item = GetTabItemByID(id);
    return item ? ORV::CArea(*item) : ORV::CArea();
}
ORV::CArea CORVTab::TabItemAreaByIndex(int index) {
    CORVTabItem* item = GetTabItemByIndex(index);
    return item ? ORV::CArea(*item) : ORV::CArea();
}

ORV::CArea& CORVTab::GetSelectedArea() { return *s_selectedItem.Get(*this); }
// Replaces just the remembered area. The value states, "SelectedID" and the select event are left
// alone; itemClick handles all of them.
void CORVTab::SetSelectedArea(ORV::CArea area) { *s_selectedItem.Get(*this) = area; }

// ---- items: insertion and removal ----

CORVTabItem* CORVTab::AddRecord(const ORV::CArea& clone, int id) {
    // The record is allocated on its own, so its address stays valid when vecAreaInfo grows. That
    // is what lets "TabItems" and callers hold plain pointers to it.
    auto item = std::make_shared<CORVTabItem>(ORV::CArea(clone));
    item->owner = m_handle;
    item->id = id;
    // This entry owns the record; erasing it ends the pointer that AddRecord returned.
    s_areaInfo.Get(*this)->push_back(TabAreaInfo{clone, item});
    return item.get();
}

// Clones the template, makes the record, sets text and icon, and only then lists the tab and lays
// out. The returned pointer stays owned by the control.
CORVTabItem* CORVTab::AppendItem(const StrWrapper& name, const StrWrapper& text, int id, const StrWrapper& icon) {
    ORV::CArea clone = s_itemAreaTemp.Get(*this)->Clone(m_handle, name, *s_bgArea.Get(*this), false, -1);
    clone.SetCurAreaValueState(m_handle, kUnchecked);
    CORVTabItem* item = AddRecord(clone, id);
    item->SetText(text);
    // Without an icon the clone keeps the picture it got from the template.
    if (icon.GetLength() != 0) item->SetIconByState(StrWrapper("normal"), icon);
    s_tabItems.Get(*this)->push_back(CORVValue(static_cast<void*>(item)));
    // Applies the current vertical alignment to all tabs, the new one included, so that it lines
    // up with the others.
    VisibleReSize(PropBool("bItemPageVisible"));
    ReSize();
    ReDraw();
    return item;
}

// The item starts "Unchecked" as an appended one does: its graphics exist only in the value
// states "Unchecked" and "Checked".
CORVTabItem* CORVTab::InsertItem(const StrWrapper& name, const StrWrapper& text, int id, int index,
                                 const StrWrapper& dataAndIcon) {
    // Negative positions are refused before anything is cloned, so a failed call leaves no area
    // behind.
    if (index < 0) return nullptr;
    // The clone goes to the same position among the child areas as the record does in the list
    // below.
    ORV::CArea clone = s_itemAreaTemp.Get(*this)->Clone(m_handle, name, *s_bgArea.Get(*this), true, index);
    clone.SetCurAreaValueState(m_handle, kUnchecked);
    CORVTabItem* item = AddRecord(clone, id);
    // One text serves twice: it is stored as the tab's data and also set as its icon path.
    item->data = dataAndIcon;
    item->SetText(text);
    item->SetIconByState(StrWrapper("normal"), dataAndIcon);
    ORV::ORVArray& list = *s_tabItems.Get(*this);
    // With 3 tabs, index 1 makes the new tab the second one, while index 3 or 7 puts it at the end
    // of the list.
    if (index < list.GetCount())
        list.insert(index, CORVValue(static_cast<void*>(item)));
    else
        list.push_back(CORVValue(static_cast<void*>(item)));
    ReSize();
    ReDraw();
    return item;
}

// Scripts get a bool in place of the record pointer, which they could not use or own.
bool CORVTab::AppendItemForScript(const StrWrapper& name, const StrWrapper& text, int id, const StrWrapper& icon) {
    return AppendItem(name, text, id, icon) != nullptr;
}
bool CORVTab::InsertItemForScript(const StrWrapper& name, const StrWrapper& text, int id, int index,
                                  const StrWrapper& dataAndIcon) {
    return InsertItem(name, text, id, index, dataAndIcon) != nullptr;
}

// Needs an index whose record is not null, since the record is used without a test; both callers
// check this first. It neither lays out nor clears the selection, so they do that afterwards.
int CORVTab::TakeOut(int index) {
    CORVTabItem* item = ItemAt(index);
    // Read before the erase below, which can destroy the record.
    const int id = item->id;
    // The child area must go while item can still be dereferenced. After the erase, item is used
    // by nothing.
    s_bgArea.Get(*this)->RemoveChildArea(m_handle, *item, 3, true);
    s_tabItems.Get(*this)->splice(index, 1);
    AreaInfos& infos = *s_areaInfo.Get(*this);
    // Finds the owner entry by record address, so another tab with the same id is not affected.
    infos.erase(std::remove_if(infos.begin(), infos.end(), [&](const TabAreaInfo& info) { return info.item.get() == item; }),
                infos.end());
    return id;
}

void CORVTab::ClearSelection() {
    // Nulls the handle in place. No select event is raised, and GetSelectedItemIndex reports
    // kNoIndex from here on.
    s_selectedItem.Get(*this)->GetJSObjectPtr()->SetNull();
    s_selectedId.Set(*this, -1);
}

void CORVTab::RemoveByIndex(int index) {
    // Protects TakeOut, which does not test the index itself.
    if (!ItemAt(index)) return;
    const int id = TakeOut(index);
    if (id == s_selectedId.Get(*this)) ClearSelection();
    ReSize();
}

void CORVTab::RemoveItemById(int id) {
    // IndexOfId skips null entries, so an index of 0 or more meets TakeOut's condition. An unknown
    // id removes nothing, yet the layout still runs.
    const int index = IndexOfId(id);
    if (index >= 0) TakeOut(index);
    if (id == s_selectedId.Get(*this)) ClearSelection();
    ReSize();
}

void CORVTab::RemoveAll() {
    ORV::CArea& bg = *s_bgArea.Get(*this);
    // Removes the child areas first, because the pointers in this loop belong to records that the
    // last line releases.
    for (CORVTabItem* item : Items())
        if (item) bg.RemoveChildArea(m_handle, *item, 3, true);
    s_tabItems.Get(*this)->clear();
    s_areaInfo.Get(*this)->clear();
}

// ---- selection ----

void CORVTab::MoveSelection(const ORV::CArea& area) {
    // A reference to the stored area, so the assignment below changes the control's selection
    // itself. The old tab has to be unchecked before that, or its handle would be lost.
    ORV::CArea& selected = *s_selectedItem.Get(*this);
    if (!selected.GetJSObject().IsNull()) selected.SetCurAreaValueState(m_handle, kUnchecked);
    ORV::CArea(area).SetCurAreaValueState(m_handle, kChecked);
    selected = ORV::CArea(area);
    int id = 0;
    // An area without a record still becomes the selected area, but "SelectedID" then keeps its
    // earlier value.
    if (IdOfArea(area, id)) s_selectedId.Set(*this, id);
    SetNeedDraw(true);
    ReDraw();
}

void CORVTab::itemClick(ORV::CArea area, int x, int y) {
    // A second click on the selected tab does nothing: no event, and "DownX" and "DownY" keep
    // their values.
    if (SameArea(area, *s_selectedItem.Get(*this))) return;
    // Both indexes are taken before MoveSelection. Afterwards the selected area is the new one,
    // and the event would report the same index twice.
    const uint64_t now = GetItemIndex(area), before = GetSelectedItemIndex();
    MoveSelection(area);
    // Stored before the event, so a handler that reads them sees this click.
    s_downX.Set(*this, x);
    s_downY.Set(*this, y);
    DispatchCustomEvent(kSelectEvent, now, before, kUnused, kUnused);
}

void CORVTab::itemMouseRDown(ORV::CArea area, int x, int y) {
    const uint64_t now = GetItemIndex(area), before = GetSelectedItemIndex();
    // Unlike a left click, a right click on the selected tab still raises the select event, with
    // equal indexes. The right-click event follows it, so a listener knows the tab before it gets
    // the position.
    if (now != before) MoveSelection(area);
    DispatchCustomEvent(kSelectEvent, now, before, kUnused, kUnused);
    DispatchCustomEvent(kRightClickEvent, Signed(x), Signed(y), kUnused, kUnused);
}

bool CORVTab::SetSelectItem(int index) {
    CORVTabItem* item = ItemAt(index);
    if (!item) return false;
    // Goes through itemClick, so selecting from code raises the same event as a click and sets
    // "DownX" and "DownY" to 0. Choosing the tab that is already selected returns true without an
    // event.
    itemClick(ORV::CArea(*item), 0, 0);
    return true;
}

void CORVTab::SetSelectItemById(int id) {
    // An unknown id is ignored.
    if (CORVTabItem* item = GetTabItemByID(id)) itemClick(ORV::CArea(*item), 0, 0);
}

void CORVTab::RaiseClick(int event, const ORV::CArea& clicked) {
    // The click arrives on the icon or close button inside a tab, so the tab is its parent area.
    const ORV::CArea itemArea = clicked.GetParentArea(m_handle);
    const int position = itemArea.GetAreaIndexInParent(m_handle, 3);
    int id = -1;
    // Moves "SelectedID" alone; the selected area and the checked state are not changed here.
    if (IdOfArea(itemArea, id)) s_selectedId.Set(*this, id);
    // Puts the clicked part back to its normal look before the event goes out, so this no longer
    // depends on what a handler does with the tab.
    ORV::CArea(clicked).SetCurUIState(m_handle, ORV::UISTATE_NORMAL);
    DispatchCustomEvent(event, Signed(position), Signed(id), kUnused, kUnused);
}

void CORVTab::ItemIconClick(ORV::CArea icon) { RaiseClick(kIconEvent, icon); }
// Only reports the position and id of the tab. Removing it is left to the listener, for example
// with RemoveItemById.
void CORVTab::ItemCloseClick(ORV::CArea button) { RaiseClick(kCloseEvent, button); }

// ---- per-item look and data ----

StrWrapper CORVTab::StateName(int state) { return GetTabUIStateNameByNumber(state); }

void CORVTab::SetItemTextByIndex(int index, const StrWrapper& text) {
    if (CORVTabItem* item = ItemAt(index)) item->SetText(text);
}
StrWrapper CORVTab::GetItemTextByIndex(int index) {
    CORVTabItem* item = ItemAt(index);
    return item ? item->text : StrWrapper("");
}
// Applies to the tabs that exist now; the offset is not stored for tabs added later.
void CORVTab::SetItemTextHorOffset(int offset) {
    for (CORVTabItem* item : Items())
        if (item) item->SetTextHorOffset(offset);
}
void CORVTab::SetItemTextByStateAndIndex(int index, Enum<ORV::UISTATE> state, const StrWrapper& text) {
    if (CORVTabItem* item = ItemAt(index)) item->SetTextByState(StateName(state), text);
}
void CORVTab::SetFontSizeByState(Enum<ORV::UISTATE> state, int size) {
    // The state name is looked up once and used for all tabs; the colour and family setters work
    // the same way.
    const StrWrapper name = StateName(state);
    for (CORVTabItem* item : Items())
        if (item) item->SetFontSizeByState(name, size);
}
void CORVTab::SetFontColorByState(Enum<ORV::UISTATE> state, const ORV::Color& color) {
    const StrWrapper name = StateName(state);
    for (CORVTabItem* item : Items())
        if (item) item->SetFontColorByState(name, color);
}
void CORVTab::SetFontFamilyByState(Enum<ORV::UISTATE> state, const StrWrapper& family) {
    const StrWrapper name = StateName(state);
    for (CORVTabItem* item : Items())
        if (item) item->SetFontFamilyByState(name, family);
}
void CORVTab::SetItemIconByIndexAndState(const StrWrapper& path, Enum<ORV::UISTATE> state, int index) {
    CORVTabItem* item = ItemAt(index);
    if (!item) return;
    item->SetIconByState(StateName(state), path);
    // Notes which tabs were given their own icon. Each call adds an entry, so a tab set for two
    // states is listed twice.
    s_index.Get(*this)->push_back(CORVValue(index));
}
void CORVTab::SetItemBgByIndexAndState(const StrWrapper& path, Enum<ORV::UISTATE> state, int index) {
    CORVTabItem* item = ItemAt(index);
    if (!item) return;
    item->SetBgByState(StateName(state), path);
    // The counterpart of "Index" for backgrounds, kept in its own list so that the two can be told
    // apart.
    s_itemIndex.Get(*this)->push_back(CORVValue(index));
}
void CORVTab::SetItemIconVisibleByIndex(int index, bool visible) {
    if (CORVTabItem* item = ItemAt(index)) item->GetArea(m_handle, StrWrapper("ItemIcon")).SetVisible(m_handle, visible);
}
// Switches the icons through a property for the whole control, while the function above changes
// the icon area of one tab.
void CORVTab::SetItemIconVisible(bool visible) { SetProp("bHasIcon", visible); }

void CORVTab::SetItemDataById(int id, const StrWrapper& data) {
    // The data is just kept with the record and plays no part in look or layout.
    if (CORVTabItem* item = GetTabItemByID(id)) item->data = data;
}
StrWrapper CORVTab::GetItemDataById(int id) {
    CORVTabItem* item = GetTabItemByID(id);
    return item ? item->data : StrWrapper("");
}
void CORVTab::SetItemDataByIndex(int index, const StrWrapper& data) {
    if (CORVTabItem* item = ItemAt(index)) item->data = data;
}
StrWrapper CORVTab::GetItemDataByIndex(int index) {
    CORVTabItem* item = ItemAt(index);
    return item ? item->data : StrWrapper("");
}
void CORVTab::GetUpdateItemNameByName(const StrWrapper& name, const StrWrapper& newName) {
    // A name that is not found gives -1, which ItemAt turns into null, so nothing is renamed.
    CORVTabItem* item = ItemAt(GetItemIndexByName(name));
    if (!item) return;
    item->SetText(newName);
    // Text and area name change together because the more button's popup lists area names; a tab
    // renamed in one place alone would read differently there.
    item->SetName(item->GetJSObject(), newName);
}

// ---- layout, properties, background ----

// The widths are shared before the items are measured, and the test is the right edge of the
// rightmost item, whichever was inserted last.
void CORVTab::ReSize() {
    // A first pass, so that the control's own rectangle read next is up to date.
    GetCtrlBase()->ReSize(false);
    const ORV::Rect own = GetRect();
    ORV::CArea& bg = *s_bgArea.Get(*this);
    if (PropBool("bAutoReSize")) {
        CORVValue children = bg.GetChildAreaItems(m_handle, ORV::AREA_CTRL);
        const ORV::ORVArray* list = children.AsArray();
        // The count test also guards the division below against zero.
        if (list && list->GetCount() > 0) {
            // Whole pixels only: a width of 400 shared by 3 tabs gives 133 each and leaves 1 pixel
            // over.
            const int width = own.GetWidth() / list->GetCount();
            for (int i = 0; i < list->GetCount(); ++i)
                if (CRelativeLayout* layout = ORV::CArea((*list)[i]).GetLayout(m_handle, true))
                    layout->SetWidthValue(width);
            // A second pass puts the new widths into effect; without it the overflow test would
            // measure the old positions.
            GetCtrlBase()->ReSize(false);
        }
    }
    const std::vector<CORVTabItem*> items = Items();
    bool overflows = false;
    // A tab that ends exactly at the control's right edge still fits: with an edge of 300, 300
    // hides the more button and 301 shows it. An empty strip hides it too.
    if (!items.empty() && items.back()) overflows = items.back()->GetRect(items.back()->GetJSObject()).right > own.right;
    SetMoreBtnVisible(overflows);
}

void CORVTab::VisibleReSize(bool pageVisible) {
    // Works on the child areas of the background, so a tab has to be cloned there before this call
    // to be aligned with the rest.
    CORVValue children = s_bgArea.Get(*this)->GetChildAreaItems(m_handle, ORV::AREA_CTRL);
    if (const ORV::ORVArray* list = children.AsArray())
        for (int i = 0; i < list->GetCount(); ++i)
            if (CRelativeLayout* layout = ORV::CArea((*list)[i]).GetLayout(m_handle, true))
                layout->SetVerAlign(pageVisible ? 0 : 1);
    // The alignment only changes layout data, so the layout has to run before the redraw.
    ReSize();
    SetNeedDraw(true);
    ReDrawImmediately();
}

void CORVTab::SetItemPageVisible(bool visible) {
    // Stores the property; AppendItem reads it back and hands it to VisibleReSize.
    SetProp("bItemPageVisible", visible);
}
void CORVTab::SetMoreBtnVisible(bool visible) { SetProp("showMoreBtn", visible); }
void CORVTab::SetItemAutoSize(bool autoSize) { SetProp("bItemAutoSize", autoSize); }
bool CORVTab::IsItemAutoSize() { return PropBool("bItemAutoSize"); }
void CORVTab::SetBgDrawColor(bool drawColor) { SetProp("bDrawColor", drawColor); }
bool CORVTab::IsBgDrawColor() { return PropBool("bDrawColor"); }
void CORVTab::SetBgImage(const StrWrapper& path) {
    // Changes the picture of the normal state of the strip's background; SetBgColor does the same
    // for its colour.
    ORV::GraphicOf<ORV::CImageGraphic>(*this, "Background", "bgImage", ORV::UISTATE_NORMAL).SetPicturePath(m_handle, path);
}
void CORVTab::SetBgColor(const ORV::Color& color) {
    ORV::GraphicOf<ORV::CRectangleGraphic>(*this, "Background", "bgColor", ORV::UISTATE_NORMAL).SetColor(m_handle, color);
}

void CORVTab::CreateDemoData() {
    // Starts from an empty strip, so a repeated call does not pile up tabs or repeat the ids 1 to
    // 3.
    RemoveAll();
    const StrWrapper icon = PropText("itemIcon");
    AppendItem(StrWrapper("Menu"), StrWrapper("Menu"), 1, icon);
    AppendItem(StrWrapper("Code"), StrWrapper("Code"), 2, icon);
    AppendItem(StrWrapper("Help"), StrWrapper("Help"), 3, icon);
    // Selects through itemClick, so the demo tabs raise a select event like real ones.
    SetSelectItem(0);
}

void CORVTab::onFinishCreate(ORV::CArea) {
    *s_bgArea.Get(*this) = GetArea(StrWrapper("Background"), ORV::AREA_CTRL);
    *s_itemAreaTemp.Get(*this) = GetArea(StrWrapper("ItemTemp"), 1);
    // Must stay after the two assignments, because the demo tabs are cloned from the template area
    // into the background area.
    if (ORV::CORVRes::IsTestState()) CreateDemoData();
}

// ---- popup style ----

void CORVTab::SetPopupBgDrawColor(bool drawColor) { s_look.bgDrawColor.Set(*this, drawColor); }
// The popup setters only store values. Look() collects them when the more button is clicked, so a
// popup that is already open does not change.
void CORVTab::SetPopupFontSize(int size) { s_popupFontSize.Set(*this, size); }
void CORVTab::SetPopupFontColor(const ORV::Color& color) { s_look.fontColor.Set(*this, color); }
void CORVTab::SetPopupFontHorAlign(Enum<ORV::ALIGNTYPE> align) { s_look.fontHorAlign.Set(*this, int(align)); }
void CORVTab::SetPopupFontHorValue(int offset) { s_popupFontHorValue.Set(*this, offset); }
void CORVTab::SetPopupItemDrawColor(bool drawColor) { s_look.itemDrawColor.Set(*this, drawColor); }
void CORVTab::SetPopupBgColor(const ORV::Color& color) { s_look.bgColor.Set(*this, color); }
void CORVTab::SetScrollBgImgPath(const StrWrapper& path) { s_look.scrollBgPath.Set(*this, path); }
// Source and nine-part data are set as a pair, so a new picture is not combined with the old one's
// division.
void CORVTab::SetScrollBgImgSrcNine(const StrWrapper& source, const StrWrapper& nine) {
    s_look.scrollBgSource.Set(*this, source);
    s_look.scrollBgNine.Set(*this, nine);
}
void CORVTab::SetScrollDownBtnSize(int width, int height) {
    s_look.downButtonWidth.Set(*this, width);
    s_look.downButtonHeight.Set(*this, height);
}
void CORVTab::SetScrollUpBtnSize(int width, int height) {
    s_look.upButtonWidth.Set(*this, width);
    s_look.upButtonHeight.Set(*this, height);
}
void CORVTab::SetScrollThumbWidth(int width) { s_look.thumbWidth.Set(*this, width); }

// The state chooses the entry (element s for UI state s, replacing what it held); the entries
// in between stay unset and are skipped when the popup is styled.
void CORVTab::SetPopupItemColor(int state, const StrWrapper& color) {
    // Accepts 0 to 16, so the list never has more than 17 entries; otherwise one large number from
    // a script would make it grow that far. On an empty list, state 3 adds four entries and leaves
    // 0 to 2 unset.
    if (state < 0 || state > kMaxStateNumber) return;
    ORV::ORVArray& colors = *s_popupItemColor.Get(*this);
    while (colors.GetCount() <= state) colors.push_back(CORVValue());
    // Kept as text and turned into a colour in Look().
    colors[state] = CORVValue(color);
}

// Shared by the thumb and the two buttons; var chooses which picture list of this control is
// changed.
void CORVTab::SetScrollImage(const ORV::MemberVar<ScrollImages>& var, int state, const StrWrapper& path,
                             const StrWrapper& source, const StrWrapper& nine) {
    if (state < 0 || state > kMaxStateNumber) return;
    ScrollImages& images = *var.Get(*this);
    // Only ever grows the list, so pictures of higher states survive. Setting state 2 on an empty
    // list makes three entries, with 0 and 1 holding no picture.
    if (images.size() <= static_cast<size_t>(state)) images.resize(static_cast<size_t>(state) + 1);
    // A picture of empty texts is no picture: the state keeps the bar's own.
    const bool given = path.GetLength() || source.GetLength() || nine.GetLength();
    // Replaces the whole entry, so passing three empty texts takes back a picture set earlier.
    images[static_cast<size_t>(state)] =
        given ? std::optional(ScrollPartImage{path.ToStdString(), source.ToStdString(), nine.ToStdString()})
              : std::nullopt;
}
void CORVTab::SetScrollThumbImgPath(int state, const StrWrapper& path, const StrWrapper& source,
                                    const StrWrapper& nine) {
    SetScrollImage(s_look.thumbImages, state, path, source, nine);
}
void CORVTab::SetScrollUpBtnImgPath(int state, const StrWrapper& path, const StrWrapper& source,
                                    const StrWrapper& nine) {
    SetScrollImage(s_look.upButtonImages, state, path, source, nine);
}
void CORVTab::SetScrollDownBtnImgPath(int state, const StrWrapper& path, const StrWrapper& source,
                                      const StrWrapper& nine) {
    SetScrollImage(s_look.downButtonImages, state, path, source, nine);
}

// ---- the more button's popup ----

void CORVTab::BtnMoreMouseMoveOut(ORV::CArea, int, int) {
    // Ends the mark that BtnMoreClick sets, once the mouse leaves the button.
    if (s_btnMoreClicked.Get(*this)) s_btnMoreClicked.Set(*this, false);
}

// The shared part, and what the tab control keeps its own way: the font size and offset (-1
// keeps the popup's) and the row colours (an array of colour texts, unset entries null).
PopupLook CORVTab::Look() {
    PopupLook look = s_look.Read(*this);
    // The member variables start at 12 and 0, so the popup's own values apply only after -1 has
    // been set. As a result -1 cannot be used as a real offset.
    if (const int size = s_popupFontSize.Get(*this); size != -1) look.fontSize = size;
    if (const int offset = s_popupFontHorValue.Get(*this); offset != -1) look.fontHorOffset = offset;
    // Unset entries are passed on as empty optionals instead of being dropped, so that each colour
    // keeps its state number as position.
    const ORV::ORVArray& colors = *s_popupItemColor.Get(*this);
    for (int i = 0; i < colors.GetCount(); ++i)
        look.itemColors.push_back(colors[i].IsNull() ? std::nullopt : std::optional(colors[i].AsColor()));
    return look;
}

// The popup lists the items' area names. It opens at the click plus the window's origin, 100
// pixels to the left of the click when it would pass the window's right edge.
void CORVTab::BtnMoreClick(ORV::CArea, int x, int y) {
    // Set before the test for tabs, so the click is noted even when there is nothing to list.
    s_btnMoreClicked.Set(*this, true);
    const std::vector<CORVTabItem*> items = Items();
    if (items.empty()) return;
    // A reference to the member variable, so the new popup control stays stored after this
    // function returns.
    ORV::CCtrlBase& popup = *s_popupList.Get(*this);
    popup = ORV::CJsCppAPIs::CreatePopListFor(kPopupName, kPopupId, m_handle);
    // The lambdas capture locals by reference, so the calls have to run them before they return;
    // keeping one for later would leave dangling references.
    ORV::CallSiblingOfType<CORVPopupList>(popup.GetJSObject(), "ORVPopupList", [&](CORVPopupList& list) {
        list.SetPopupListName(kPopupName);
        list.SetPopupListID(kPopupId);
        ORV::ORVArray names;
        // A null record still gives a row, so the rows stay in line with the tab indexes.
        for (CORVTabItem* item : items) names.push_back(CORVValue(item ? item->GetName(item->GetJSObject()) : StrWrapper("")));
        list.UpdateItems(names);
        // The handler is looked up by its script name, so renaming SetComboText in the method list
        // would break the popup's choice.
        popup.SetEventHandle(CORVPopupList::kChoiceEvent, GetCtrlBase()->GetFunctionHandle(StrWrapper("SetComboText")),
                             true, CORVValue(m_handle));
        const PopupLook look = Look();
        // Rows and look are applied before the preferred height is read further down, so the
        // height is asked of a finished list.
        look.ApplyTo(list);

        const ORV::ORVArray window = ORV::CJsCppAPIs::GetWindowRect(m_handle);
        // Without the window's origin no screen position can be worked out, so the popup stays
        // unshown; this leaves the lambda, not the outer function.
        if (window.GetCount() < 2) return;
        int64_t left = x;
        // x is relative to the window, so it is compared with the window's width, right minus
        // left. With a popup width of 100 and a window from 200 to 1000, a click at 750 gives 850
        // > 800 and moves left to 650. The 64-bit sums cannot overflow.
        if (window.GetCount() >= 4 && int64_t(x) + kPopupWidth > int64_t(window[2].AsInt()) - window[0].AsInt())
            left = int64_t(x) - kPopupWidth;
        const ORV::Point at = PopupScreenPoint(window, left, y);
        // The height is unsigned, so it is capped at INT32_MAX before the cast; a huge value would
        // otherwise turn negative.
        const int height = static_cast<int>(std::min<uint64_t>(list.GetPreferenceHeight(), INT32_MAX));
        ORV::CJsCppAPIs::ShowPopList(popup, kPopupName, at.x, at.y, kPopupWidth, height, kPopupId);

        const ORV::CCtrlBase bar = list.GetVerScrollBar();
        // The scroll bar is a control of its own, so the same look is applied to it separately.
        ORV::CallSiblingOfType<CORVScrollBar>(bar.GetJSObject(), "ORVScrollBar",
                                              [&](CORVScrollBar& scrollBar) { look.ApplyTo(scrollBar); });
    });
}

void CORVTab::SetComboText(const CORVValue&, const ORV::ORVArray& values) {
    // The chosen name is the second value, so a shorter array is ignored.
    if (values.GetCount() < 2) return;
    // The popup reports a name, not a row, so the tab is found by its area name; a name that no
    // longer exists changes nothing. Otherwise the choice acts like a click at 0, 0.
    const int index = GetItemIndexByName(values[1].AsString());
    if (index >= 0) SetSelectItem(index);
}

// ---- flat functions ----

using namespace ORV::flat;

// The flat name of selecting an item by its index.
int32_t FlatSetSelectItemByIndex(CORVTab* tab, int32_t index) { return OutBool(tab->SetSelectItem(index)); }

#undef ORV_KC_CLASS
