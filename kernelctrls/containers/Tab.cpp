#include "containers/Tab.h"

#include <algorithm>
#include <cstdint>
#include <string>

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

int CORVTab::s_selectedId = -1;
int CORVTab::s_downX = -1;
int CORVTab::s_downY = -1;
int CORVTab::s_popupFontSize = -1;
int CORVTab::s_popupFontHorValue = -1;
int CORVTab::s_scrollDownBtnWidth = -1;
int CORVTab::s_scrollDownBtnHeight = -1;
int CORVTab::s_scrollUpBtnWidth = -1;
int CORVTab::s_scrollUpBtnHeight = -1;
int CORVTab::s_scrollThumbWidth = -1;
int CORVTab::s_popupFontHorAlign = -1;
int CORVTab::s_tabRect = -1;
int CORVTab::s_popupFontColor = -1;
int CORVTab::s_popupBgColor = -1;
int CORVTab::s_scrollBgImgPath = -1;
int CORVTab::s_scrollBgImgSrc = -1;
int CORVTab::s_scrollBgImgNineData = -1;
int CORVTab::s_btnMoreClicked = -1;
int CORVTab::s_popupBgDrawColor = -1;
int CORVTab::s_popupItemDrawColor = -1;
int CORVTab::s_popupItemColor = -1;
int CORVTab::s_tabItems = -1;
int CORVTab::s_index = -1;
int CORVTab::s_itemIndex = -1;
int CORVTab::s_selectedItem = -1;
int CORVTab::s_bgArea = -1;
int CORVTab::s_itemAreaTemp = -1;
int CORVTab::s_popupList = -1;
int CORVTab::s_areaInfo = -1;
int CORVTab::s_thumbImg = -1;
int CORVTab::s_upBtnImg = -1;
int CORVTab::s_downBtnImg = -1;

ORV::MemberVarList& CORVTab::MemberVars() {
    const CORVValue none(static_cast<void*>(nullptr));
    static ORV::MemberVarList vars{
        {"SelectedID", &s_selectedId, CORVValue(-1)},
        {"DownX", &s_downX, CORVValue(-1)},
        {"DownY", &s_downY, CORVValue(-1)},
        {"PopupFontSize", &s_popupFontSize, CORVValue(12)},
        {"PopupFontHorValue", &s_popupFontHorValue, CORVValue(0)},
        {"ScrollDownBtnWidth", &s_scrollDownBtnWidth, CORVValue(-1)},
        {"ScrollDownBtnHeight", &s_scrollDownBtnHeight, CORVValue(-1)},
        {"ScrollUpBtnWidth", &s_scrollUpBtnWidth, CORVValue(-1)},
        {"ScrollUpBtnHeight", &s_scrollUpBtnHeight, CORVValue(-1)},
        {"ScrollThumbWidth", &s_scrollThumbWidth, CORVValue(-1)},
        {"PopupFontHorAlign", &s_popupFontHorAlign, CORVValue(0)},
        {"TabRect", &s_tabRect, CORVValue(ORV::Rect(0, 0, 0, 0))},
        {"PopupFontColor", &s_popupFontColor, CORVValue(ORV::Color(0, 0, 0, 255))},
        {"PopupBgColor", &s_popupBgColor, CORVValue(ORV::Color(StrWrapper("")))},
        {"ScrollBgImgPath", &s_scrollBgImgPath, CORVValue("")},
        {"ScrollBgImgSrc", &s_scrollBgImgSrc, CORVValue("")},
        {"ScrollBgImgNineData", &s_scrollBgImgNineData, CORVValue("")},
        {"btnMoreClicked", &s_btnMoreClicked, CORVValue(false)},
        {"PopupBgDrawColor", &s_popupBgDrawColor, CORVValue(false)},
        {"PopupItemDrawColor", &s_popupItemDrawColor, CORVValue(false)},
        {"PopupItemColor", &s_popupItemColor, none, ORV::DeleteVarValue<ORV::ORVArray>,
         ORV::CopyVarValue<ORV::ORVArray>},
        {"TabItems", &s_tabItems, none, ORV::DeleteVarValue<ORV::ORVArray>, ORV::CopyVarValue<ORV::ORVArray>},
        {"Index", &s_index, none, ORV::DeleteVarValue<ORV::ORVArray>, ORV::CopyVarValue<ORV::ORVArray>},
        {"ItemIndex", &s_itemIndex, none, ORV::DeleteVarValue<ORV::ORVArray>, ORV::CopyVarValue<ORV::ORVArray>},
        {"SelectedItem", &s_selectedItem, none, ORV::DeleteObjectVarValue, ORV::CopyObjectVarValue},
        {"bgArea", &s_bgArea, none, ORV::DeleteObjectVarValue, ORV::CopyObjectVarValue},
        {"itemAreaTemp", &s_itemAreaTemp, none, ORV::DeleteObjectVarValue, ORV::CopyObjectVarValue},
        {"popupList", &s_popupList, none, ORV::DeleteObjectVarValue, ORV::CopyObjectVarValue},
        {"vecAreaInfo", &s_areaInfo, none, ORV::DeleteVarValue<AreaInfos>, ORV::CopyVarValue<AreaInfos>},
        {"vecThumbImg", &s_thumbImg, none, ORV::DeleteVarValue<ScrollImages>, ORV::CopyVarValue<ScrollImages>},
        {"vecUpBtnImg", &s_upBtnImg, none, ORV::DeleteVarValue<ScrollImages>, ORV::CopyVarValue<ScrollImages>},
        {"vecDownBtnImg", &s_downBtnImg, none, ORV::DeleteVarValue<ScrollImages>, ORV::CopyVarValue<ScrollImages>},
    };
    return vars;
}

#define ORV_KC_CLASS CORVTab

namespace {

const ORV::MemberVarList& s_tabVars = CORVTab::MemberVars();

const ORV::ScriptTable<CORVTab> s_tabScripts{
    ORV_KC_TAB_METHODS(ORV_KC_SCRIPT)
    {"AppendItem", ORV::script<&CORVTab::AppendItemForScript>},
    {"InsertItem", ORV::script<&CORVTab::InsertItemForScript>},
    {"ReAllocateItems", ORV::ReturnTrue},
    {"GetTabItemByID", ORV::script<&CORVTab::TabItemAreaByID>},
    {"GetTabItemByIndex", ORV::script<&CORVTab::TabItemAreaByIndex>},
    {"itemMouseMoveOut", ORV::ReturnTrue},
    {"itemMouseMove", ORV::ReturnTrue},
    {"ItemCloseMouseMove", ORV::ReturnTrue},
    {"ItemCloseMouseMoveOut", ORV::ReturnTrue},
};

const StrWrapper kChecked("Checked");
const StrWrapper kUnchecked("Unchecked");
const StrWrapper kPopupName("popupList");
constexpr int kPopupId = 1;
// Entries of the per-state lists beyond this UI state number are not kept.
constexpr int kMaxStateNumber = 16;
constexpr uint64_t kUnused = 0xFFFFFFFFu;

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

int CORVTab::Var(int index) { return ORV::ReadMemberVar(m_handle, index).AsInt(); }
void CORVTab::SetVar(int index, const CORVValue& value) { ORV::WriteMemberVar(m_handle, index, value); }

ORV::ORVArray* CORVTab::MemberVar_PopupItemColor() { return ORV::AccessPointerVar<ORV::ORVArray>(m_handle, s_popupItemColor); }
ORV::ORVArray* CORVTab::MemberVar_TabItems() { return ORV::AccessPointerVar<ORV::ORVArray>(m_handle, s_tabItems); }
ORV::ORVArray* CORVTab::MemberVar_Index() { return ORV::AccessPointerVar<ORV::ORVArray>(m_handle, s_index); }
ORV::ORVArray* CORVTab::MemberVar_ItemIndex() { return ORV::AccessPointerVar<ORV::ORVArray>(m_handle, s_itemIndex); }
ORV::CArea* CORVTab::MemberVar_SelectedItem() { return ORV::AccessPointerVar<ORV::CArea>(m_handle, s_selectedItem); }
ORV::CArea* CORVTab::MemberVar_bgArea() { return ORV::AccessPointerVar<ORV::CArea>(m_handle, s_bgArea); }
ORV::CArea* CORVTab::MemberVar_itemAreaTemp() { return ORV::AccessPointerVar<ORV::CArea>(m_handle, s_itemAreaTemp); }
ORV::CCtrlBase* CORVTab::MemberVar_popupList() { return ORV::AccessPointerVar<ORV::CCtrlBase>(m_handle, s_popupList); }
AreaInfos* CORVTab::MemberVar_vecAreaInfo() { return ORV::AccessPointerVar<AreaInfos>(m_handle, s_areaInfo); }
ScrollImages* CORVTab::MemberVar_vecThumbImg() { return ORV::AccessPointerVar<ScrollImages>(m_handle, s_thumbImg); }
ScrollImages* CORVTab::MemberVar_vecUpBtnImg() { return ORV::AccessPointerVar<ScrollImages>(m_handle, s_upBtnImg); }
ScrollImages* CORVTab::MemberVar_vecDownBtnImg() { return ORV::AccessPointerVar<ScrollImages>(m_handle, s_downBtnImg); }

// ---- items: lookup ----

std::vector<CORVTabItem*> CORVTab::Items() {
    const ORV::ORVArray& list = *MemberVar_TabItems();
    std::vector<CORVTabItem*> items;
    items.reserve(static_cast<size_t>(std::max(list.GetCount(), 0)));
    for (int i = 0; i < list.GetCount(); ++i) items.push_back(static_cast<CORVTabItem*>(list[i].AsPtr()));
    return items;
}

CORVTabItem* CORVTab::ItemAt(int index) {
    const ORV::ORVArray& list = *MemberVar_TabItems();
    if (index < 0 || index >= list.GetCount()) return nullptr;
    return static_cast<CORVTabItem*>(list[index].AsPtr());
}

int CORVTab::IndexOfId(int id) {
    const std::vector<CORVTabItem*> items = Items();
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] && items[i]->id == id) return static_cast<int>(i);
    return -1;
}

bool CORVTab::SameArea(const ORV::CArea& a, const ORV::CArea& b) { return a.GetJSObject() == b.GetJSObject(); }

bool CORVTab::IdOfArea(const ORV::CArea& area, int& id) {
    for (const TabAreaInfo& info : *MemberVar_vecAreaInfo())
        if (info.item && SameArea(info.area, area)) {
            id = info.item->id;
            return true;
        }
    return false;
}

int CORVTab::GetItemCount() { return MemberVar_TabItems()->GetCount(); }
ORV::ORVArray& CORVTab::GetItemArray() { return *MemberVar_TabItems(); }

int CORVTab::GetItemsTotalWidth() {
    int64_t total = 0;
    for (CORVTabItem* item : Items())
        if (item) total += item->GetRect(item->GetJSObject()).GetWidth();
    return static_cast<int>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

uint64_t CORVTab::GetItemIndex(ORV::CArea area) {
    if (area.GetJSObject().IsNull()) return kNoIndex;
    const std::vector<CORVTabItem*> items = Items();
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] && SameArea(*items[i], area)) return i;
    return kNoIndex;
}

int CORVTab::GetItemIndexByName(const StrWrapper& name) {
    const std::string wanted = name.ToStdString();
    const std::vector<CORVTabItem*> items = Items();
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] && items[i]->GetName(items[i]->GetJSObject()).ToStdString() == wanted) return static_cast<int>(i);
    return -1;
}

uint64_t CORVTab::GetSelectedItemIndex() { return GetItemIndex(*MemberVar_SelectedItem()); }
int CORVTab::GetSelectedItemID() { return Var(s_selectedId); }

int CORVTab::GetItemIdByIndex(int index) {
    CORVTabItem* item = ItemAt(index);
    return item ? item->id : -1;
}

CORVTabItem* CORVTab::GetTabItemByID(int id) { return ItemAt(IndexOfId(id)); }
CORVTabItem* CORVTab::GetTabItemByIndex(int index) { return ItemAt(index); }

ORV::CArea CORVTab::TabItemAreaByID(int id) {
    CORVTabItem* item = GetTabItemByID(id);
    return item ? ORV::CArea(*item) : ORV::CArea();
}
ORV::CArea CORVTab::TabItemAreaByIndex(int index) {
    CORVTabItem* item = GetTabItemByIndex(index);
    return item ? ORV::CArea(*item) : ORV::CArea();
}

ORV::CArea& CORVTab::GetSelectedArea() { return *MemberVar_SelectedItem(); }
void CORVTab::SetSelectedArea(ORV::CArea area) { *MemberVar_SelectedItem() = area; }

// ---- items: insertion and removal ----

CORVTabItem* CORVTab::AddRecord(const ORV::CArea& clone, int id) {
    auto item = std::make_shared<CORVTabItem>(ORV::CArea(clone));
    item->owner = m_handle;
    item->id = id;
    MemberVar_vecAreaInfo()->push_back(TabAreaInfo{clone, item});
    return item.get();
}

CORVTabItem* CORVTab::AppendItem(const StrWrapper& name, const StrWrapper& text, int id, const StrWrapper& icon) {
    ORV::CArea clone = MemberVar_itemAreaTemp()->Clone(m_handle, name, *MemberVar_bgArea(), false, -1);
    clone.SetCurAreaValueState(m_handle, kUnchecked);
    CORVTabItem* item = AddRecord(clone, id);
    item->SetText(text);
    if (icon.GetLength() != 0) item->SetIconByState(StrWrapper("normal"), icon);
    MemberVar_TabItems()->push_back(CORVValue(static_cast<void*>(item)));
    VisibleReSize(GetPropValue(StrWrapper("bItemPageVisible")).AsBool());
    ReSize();
    ReDraw();
    return item;
}

// The item starts "Unchecked" as an appended one does: its graphics exist only in the value
// states "Unchecked" and "Checked".
CORVTabItem* CORVTab::InsertItem(const StrWrapper& name, const StrWrapper& text, int id, int index,
                                 const StrWrapper& dataAndIcon) {
    if (index < 0) return nullptr;
    ORV::CArea clone = MemberVar_itemAreaTemp()->Clone(m_handle, name, *MemberVar_bgArea(), true, index);
    clone.SetCurAreaValueState(m_handle, kUnchecked);
    CORVTabItem* item = AddRecord(clone, id);
    item->data = dataAndIcon;
    item->SetText(text);
    item->SetIconByState(StrWrapper("normal"), dataAndIcon);
    ORV::ORVArray& list = *MemberVar_TabItems();
    if (index < list.GetCount())
        list.insert(index, CORVValue(static_cast<void*>(item)));
    else
        list.push_back(CORVValue(static_cast<void*>(item)));
    ReSize();
    ReDraw();
    return item;
}

bool CORVTab::AppendItemForScript(const StrWrapper& name, const StrWrapper& text, int id, const StrWrapper& icon) {
    return AppendItem(name, text, id, icon) != nullptr;
}
bool CORVTab::InsertItemForScript(const StrWrapper& name, const StrWrapper& text, int id, int index,
                                  const StrWrapper& dataAndIcon) {
    return InsertItem(name, text, id, index, dataAndIcon) != nullptr;
}

int CORVTab::TakeOut(int index) {
    CORVTabItem* item = ItemAt(index);
    const int id = item->id;
    MemberVar_bgArea()->RemoveChildArea(m_handle, *item, 3, true);
    MemberVar_TabItems()->splice(index, 1);
    AreaInfos& infos = *MemberVar_vecAreaInfo();
    infos.erase(std::remove_if(infos.begin(), infos.end(), [&](const TabAreaInfo& info) { return info.item.get() == item; }),
                infos.end());
    return id;
}

void CORVTab::ClearSelection() {
    MemberVar_SelectedItem()->GetJSObjectPtr()->SetNull();
    SetVar(s_selectedId, CORVValue(-1));
}

void CORVTab::RemoveByIndex(int index) {
    if (!ItemAt(index)) return;
    const int id = TakeOut(index);
    if (id == Var(s_selectedId)) ClearSelection();
    ReSize();
}

void CORVTab::RemoveItemById(int id) {
    const int index = IndexOfId(id);
    if (index >= 0) TakeOut(index);
    if (id == Var(s_selectedId)) ClearSelection();
    ReSize();
}

void CORVTab::RemoveAll() {
    ORV::CArea& bg = *MemberVar_bgArea();
    for (CORVTabItem* item : Items())
        if (item) bg.RemoveChildArea(m_handle, *item, 3, true);
    MemberVar_TabItems()->clear();
    MemberVar_vecAreaInfo()->clear();
}

// ---- selection ----

void CORVTab::MoveSelection(const ORV::CArea& area) {
    ORV::CArea& selected = *MemberVar_SelectedItem();
    if (!selected.GetJSObject().IsNull()) selected.SetCurAreaValueState(m_handle, kUnchecked);
    ORV::CArea(area).SetCurAreaValueState(m_handle, kChecked);
    selected = ORV::CArea(area);
    int id = 0;
    if (IdOfArea(area, id)) SetVar(s_selectedId, CORVValue(id));
    SetNeedDraw(true);
    ReDraw();
}

void CORVTab::itemClick(ORV::CArea area, int x, int y) {
    if (SameArea(area, *MemberVar_SelectedItem())) return;
    const uint64_t now = GetItemIndex(area), before = GetSelectedItemIndex();
    MoveSelection(area);
    SetVar(s_downX, CORVValue(x));
    SetVar(s_downY, CORVValue(y));
    DispatchCustomEvent(kSelectEvent, now, before, kUnused, kUnused);
}

void CORVTab::itemMouseRDown(ORV::CArea area, int x, int y) {
    const uint64_t now = GetItemIndex(area), before = GetSelectedItemIndex();
    if (now != before) MoveSelection(area);
    DispatchCustomEvent(kSelectEvent, now, before, kUnused, kUnused);
    DispatchCustomEvent(kRightClickEvent, Signed(x), Signed(y), kUnused, kUnused);
}

bool CORVTab::SetSelectItem(int index) {
    CORVTabItem* item = ItemAt(index);
    if (!item) return false;
    itemClick(ORV::CArea(*item), 0, 0);
    return true;
}

void CORVTab::SetSelectItemById(int id) {
    if (CORVTabItem* item = GetTabItemByID(id)) itemClick(ORV::CArea(*item), 0, 0);
}

void CORVTab::RaiseClick(int event, const ORV::CArea& clicked) {
    const ORV::CArea itemArea = clicked.GetParentArea(m_handle);
    const int position = itemArea.GetAreaIndexInParent(m_handle, 3);
    int id = -1;
    if (IdOfArea(itemArea, id)) SetVar(s_selectedId, CORVValue(id));
    ORV::CArea(clicked).SetCurUIState(m_handle, ORV::UISTATE_NORMAL);
    DispatchCustomEvent(event, Signed(position), Signed(id), kUnused, kUnused);
}

void CORVTab::ItemIconClick(ORV::CArea icon) { RaiseClick(kIconEvent, icon); }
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
void CORVTab::SetItemTextHorOffset(int offset) {
    for (CORVTabItem* item : Items())
        if (item) item->SetTextHorOffset(offset);
}
void CORVTab::SetItemTextByStateAndIndex(int index, Enum<ORV::UISTATE> state, const StrWrapper& text) {
    if (CORVTabItem* item = ItemAt(index)) item->SetTextByState(StateName(state), text);
}
void CORVTab::SetFontSizeByState(Enum<ORV::UISTATE> state, int size) {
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
    MemberVar_Index()->push_back(CORVValue(index));
}
void CORVTab::SetItemBgByIndexAndState(const StrWrapper& path, Enum<ORV::UISTATE> state, int index) {
    CORVTabItem* item = ItemAt(index);
    if (!item) return;
    item->SetBgByState(StateName(state), path);
    MemberVar_ItemIndex()->push_back(CORVValue(index));
}
void CORVTab::SetItemIconVisibleByIndex(int index, bool visible) {
    if (CORVTabItem* item = ItemAt(index)) item->GetArea(m_handle, StrWrapper("ItemIcon")).SetVisible(m_handle, visible);
}
void CORVTab::SetItemIconVisible(bool visible) { SetPropValue(StrWrapper("bHasIcon"), CORVValue(visible), true); }

void CORVTab::SetItemDataById(int id, const StrWrapper& data) {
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
    CORVTabItem* item = ItemAt(GetItemIndexByName(name));
    if (!item) return;
    item->SetText(newName);
    item->SetName(item->GetJSObject(), newName);
}

// ---- layout, properties, background ----

// The widths are shared before the items are measured, and the test is the right edge of the
// rightmost item, whichever was inserted last.
void CORVTab::ReSize() {
    GetCtrlBase()->ReSize(false);
    const ORV::Rect own = GetRect();
    ORV::CArea& bg = *MemberVar_bgArea();
    if (GetPropValue(StrWrapper("bAutoReSize")).AsBool()) {
        CORVValue children = bg.GetChildAreaItems(m_handle, ORV::AREA_CTRL);
        const ORV::ORVArray* list = children.AsArray();
        if (list && list->GetCount() > 0) {
            const int width = own.GetWidth() / list->GetCount();
            for (int i = 0; i < list->GetCount(); ++i)
                if (CRelativeLayout* layout = ORV::CArea((*list)[i]).GetLayout(m_handle, true))
                    layout->SetWidthValue(width);
            GetCtrlBase()->ReSize(false);
        }
    }
    const std::vector<CORVTabItem*> items = Items();
    bool overflows = false;
    if (!items.empty() && items.back()) overflows = items.back()->GetRect(items.back()->GetJSObject()).right > own.right;
    SetMoreBtnVisible(overflows);
}

void CORVTab::VisibleReSize(bool pageVisible) {
    CORVValue children = MemberVar_bgArea()->GetChildAreaItems(m_handle, ORV::AREA_CTRL);
    if (const ORV::ORVArray* list = children.AsArray())
        for (int i = 0; i < list->GetCount(); ++i)
            if (CRelativeLayout* layout = ORV::CArea((*list)[i]).GetLayout(m_handle, true))
                layout->SetVerAlign(pageVisible ? 0 : 1);
    ReSize();
    SetNeedDraw(true);
    ReDrawImmediately();
}

void CORVTab::SetItemPageVisible(bool visible) {
    SetPropValue(StrWrapper("bItemPageVisible"), CORVValue(visible), true);
}
void CORVTab::SetMoreBtnVisible(bool visible) { SetPropValue(StrWrapper("showMoreBtn"), CORVValue(visible), true); }
void CORVTab::SetItemAutoSize(bool autoSize) { SetPropValue(StrWrapper("bItemAutoSize"), CORVValue(autoSize), true); }
bool CORVTab::IsItemAutoSize() { return GetPropValue(StrWrapper("bItemAutoSize")).AsBool(); }
void CORVTab::SetBgDrawColor(bool drawColor) { SetPropValue(StrWrapper("bDrawColor"), CORVValue(drawColor), true); }
bool CORVTab::IsBgDrawColor() { return GetPropValue(StrWrapper("bDrawColor")).AsBool(); }
void CORVTab::SetBgImage(const StrWrapper& path) {
    ORV::GraphicOf<ORV::CImageGraphic>(*this, "Background", "bgImage", ORV::UISTATE_NORMAL).SetPicturePath(m_handle, path);
}
void CORVTab::SetBgColor(const ORV::Color& color) {
    ORV::GraphicOf<ORV::CRectangleGraphic>(*this, "Background", "bgColor", ORV::UISTATE_NORMAL).SetColor(m_handle, color);
}

void CORVTab::CreateDemoData() {
    RemoveAll();
    const StrWrapper icon = GetPropValue(StrWrapper("itemIcon")).AsString();
    AppendItem(StrWrapper("Menu"), StrWrapper("Menu"), 1, icon);
    AppendItem(StrWrapper("Code"), StrWrapper("Code"), 2, icon);
    AppendItem(StrWrapper("Help"), StrWrapper("Help"), 3, icon);
    SetSelectItem(0);
}

void CORVTab::onFinishCreate(ORV::CArea) {
    *MemberVar_bgArea() = GetArea(StrWrapper("Background"), ORV::AREA_CTRL);
    *MemberVar_itemAreaTemp() = GetArea(StrWrapper("ItemTemp"), 1);
    if (ORV::CORVRes::IsTestState()) CreateDemoData();
}

// ---- popup style ----

void CORVTab::SetPopupBgDrawColor(bool drawColor) { SetVar(s_popupBgDrawColor, CORVValue(drawColor)); }
void CORVTab::SetPopupFontSize(int size) { SetVar(s_popupFontSize, CORVValue(size)); }
void CORVTab::SetPopupFontColor(const ORV::Color& color) { SetVar(s_popupFontColor, CORVValue(color)); }
void CORVTab::SetPopupFontHorAlign(Enum<ORV::ALIGNTYPE> align) { SetVar(s_popupFontHorAlign, CORVValue(int(align))); }
void CORVTab::SetPopupFontHorValue(int offset) { SetVar(s_popupFontHorValue, CORVValue(offset)); }
void CORVTab::SetPopupItemDrawColor(bool drawColor) { SetVar(s_popupItemDrawColor, CORVValue(drawColor)); }
void CORVTab::SetPopupBgColor(const ORV::Color& color) { SetVar(s_popupBgColor, CORVValue(color)); }
void CORVTab::SetScrollBgImgPath(const StrWrapper& path) { SetVar(s_scrollBgImgPath, CORVValue(path)); }
void CORVTab::SetScrollBgImgSrcNine(const StrWrapper& source, const StrWrapper& nine) {
    SetVar(s_scrollBgImgSrc, CORVValue(source));
    SetVar(s_scrollBgImgNineData, CORVValue(nine));
}
void CORVTab::SetScrollDownBtnSize(int width, int height) {
    SetVar(s_scrollDownBtnWidth, CORVValue(width));
    SetVar(s_scrollDownBtnHeight, CORVValue(height));
}
void CORVTab::SetScrollUpBtnSize(int width, int height) {
    SetVar(s_scrollUpBtnWidth, CORVValue(width));
    SetVar(s_scrollUpBtnHeight, CORVValue(height));
}
void CORVTab::SetScrollThumbWidth(int width) { SetVar(s_scrollThumbWidth, CORVValue(width)); }

// The state chooses the entry (element s for UI state s, replacing what it held); the entries
// in between stay unset and are skipped when the popup is styled.
void CORVTab::SetPopupItemColor(int state, const StrWrapper& color) {
    if (state < 0 || state > kMaxStateNumber) return;
    ORV::ORVArray& colors = *MemberVar_PopupItemColor();
    while (colors.GetCount() <= state) colors.push_back(CORVValue());
    colors[state] = CORVValue(color);
}

void CORVTab::SetScrollImage(int var, int state, const StrWrapper& path, const StrWrapper& source,
                             const StrWrapper& nine) {
    if (state < 0 || state > kMaxStateNumber) return;
    ScrollImages& images = *ORV::AccessPointerVar<ScrollImages>(m_handle, var);
    if (images.size() <= static_cast<size_t>(state)) images.resize(static_cast<size_t>(state) + 1);
    // A picture of empty texts is no picture: the state keeps the bar's own.
    const bool given = path.GetLength() || source.GetLength() || nine.GetLength();
    images[static_cast<size_t>(state)] =
        given ? std::optional(ScrollPartImage{path.ToStdString(), source.ToStdString(), nine.ToStdString()})
              : std::nullopt;
}
void CORVTab::SetScrollThumbImgPath(int state, const StrWrapper& path, const StrWrapper& source,
                                    const StrWrapper& nine) {
    SetScrollImage(s_thumbImg, state, path, source, nine);
}
void CORVTab::SetScrollUpBtnImgPath(int state, const StrWrapper& path, const StrWrapper& source,
                                    const StrWrapper& nine) {
    SetScrollImage(s_upBtnImg, state, path, source, nine);
}
void CORVTab::SetScrollDownBtnImgPath(int state, const StrWrapper& path, const StrWrapper& source,
                                      const StrWrapper& nine) {
    SetScrollImage(s_downBtnImg, state, path, source, nine);
}

// ---- the more button's popup ----

void CORVTab::BtnMoreMouseMoveOut(ORV::CArea, int, int) {
    if (ORV::ReadMemberVar(m_handle, s_btnMoreClicked).AsBool()) SetVar(s_btnMoreClicked, CORVValue(false));
}

PopupLook CORVTab::Look() {
    PopupLook look;
    look.fontColor = ORV::ReadMemberVar(m_handle, s_popupFontColor).AsColor();
    if (const int size = Var(s_popupFontSize); size != -1) look.fontSize = size;
    look.fontHorAlign = Var(s_popupFontHorAlign);
    if (const int offset = Var(s_popupFontHorValue); offset != -1) look.fontHorOffset = offset;
    look.itemDrawColor = ORV::ReadMemberVar(m_handle, s_popupItemDrawColor).AsBool();
    const ORV::ORVArray& colors = *MemberVar_PopupItemColor();
    for (int i = 0; i < colors.GetCount(); ++i)
        look.itemColors.push_back(colors[i].IsNull() ? std::nullopt : std::optional(colors[i].AsColor()));
    look.bgDrawColor = ORV::ReadMemberVar(m_handle, s_popupBgDrawColor).AsBool();
    look.bgColor = ORV::ReadMemberVar(m_handle, s_popupBgColor).AsColor();
    look.scrollBgPath = ORV::ReadMemberVar(m_handle, s_scrollBgImgPath).AsString();
    look.scrollBgSource = ORV::ReadMemberVar(m_handle, s_scrollBgImgSrc).AsString();
    look.scrollBgNine = ORV::ReadMemberVar(m_handle, s_scrollBgImgNineData).AsString();
    look.thumbImages = *MemberVar_vecThumbImg();
    look.upButtonImages = *MemberVar_vecUpBtnImg();
    look.downButtonImages = *MemberVar_vecDownBtnImg();
    look.downButtonWidth = Var(s_scrollDownBtnWidth);
    look.downButtonHeight = Var(s_scrollDownBtnHeight);
    look.upButtonWidth = Var(s_scrollUpBtnWidth);
    look.upButtonHeight = Var(s_scrollUpBtnHeight);
    look.thumbWidth = Var(s_scrollThumbWidth);
    return look;
}

// The popup lists the items' area names. It opens at the click plus the window's origin, 100
// pixels to the left of the click when it would pass the window's right edge.
void CORVTab::BtnMoreClick(ORV::CArea, int x, int y) {
    SetVar(s_btnMoreClicked, CORVValue(true));
    const std::vector<CORVTabItem*> items = Items();
    if (items.empty()) return;
    ORV::CCtrlBase& popup = *MemberVar_popupList();
    popup = ORV::CJsCppAPIs::CreatePopListFor(kPopupName, kPopupId, m_handle);
    ORV::CallSiblingOfType<CORVPopupList>(popup.GetJSObject(), "ORVPopupList", [&](CORVPopupList& list) {
        list.SetPopupListName(kPopupName);
        list.SetPopupListID(kPopupId);
        ORV::ORVArray names;
        for (CORVTabItem* item : items) names.push_back(CORVValue(item ? item->GetName(item->GetJSObject()) : StrWrapper("")));
        list.UpdateItems(names);
        popup.SetEventHandle(CORVPopupList::kChoiceEvent, GetCtrlBase()->GetFunctionHandle(StrWrapper("SetComboText")),
                             true, CORVValue(m_handle));
        const PopupLook look = Look();
        look.ApplyTo(list);

        const ORV::ORVArray window = ORV::CJsCppAPIs::GetWindowRect(m_handle);
        if (window.GetCount() < 2) return;
        int64_t left = x;
        if (window.GetCount() >= 4 && int64_t(x) + kPopupWidth > int64_t(window[2].AsInt()) - window[0].AsInt())
            left = int64_t(x) - kPopupWidth;
        const auto screen = [](int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
        const int height = static_cast<int>(std::min<uint64_t>(list.GetPreferenceHeight(), INT32_MAX));
        ORV::CJsCppAPIs::ShowPopList(popup, kPopupName, screen(left + window[0].AsInt()),
                                     screen(int64_t(y) + window[1].AsInt()), kPopupWidth, height, kPopupId);

        const ORV::CCtrlBase bar = list.GetVerScrollBar();
        ORV::CallSiblingOfType<CORVScrollBar>(bar.GetJSObject(), "ORVScrollBar",
                                              [&](CORVScrollBar& scrollBar) { look.ApplyTo(scrollBar); });
    });
}

void CORVTab::SetComboText(const CORVValue&, const ORV::ORVArray& values) {
    if (values.GetCount() < 2) return;
    const int index = GetItemIndexByName(values[1].AsString());
    if (index >= 0) SetSelectItem(index);
}

// ---- flat functions ----

using namespace ORV::flat;

ORV_FLAT_NEW_DELETE(Tab, CORVTab)

// The flat name of selecting an item by its index.
namespace {

int32_t FlatSetSelectItemByIndex(CORVTab* tab, int32_t index) { return OutBool(tab->SetSelectItem(index)); }

}  // namespace

#define ORV_KC_PREFIX Tab
ORV_KC_TAB_METHODS(ORV_KC_FLAT)
#undef ORV_KC_PREFIX
#undef ORV_KC_CLASS
