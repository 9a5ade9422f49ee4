#include "grid/DataGrid.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "frame/CtrlAccess.h"
#include "frame/Flat.h"
#include "frame/Helpers.h"
#include "input/EditCtrl.h"
#include "input/ScrollBar.h"
#include "lists/PopupList.h"
#include "orv/JsCppAPIs.h"
#include "orv/ScriptFunction.h"

using ORV::CArea;
using ORV::StrWrapper;

namespace {

// Area kinds handed to the engine: named children and lists, children by index.
constexpr int kNamed = 6;
constexpr int kByIndex = 3;
constexpr int kSelected = 6;
constexpr int kNormal = 1;
constexpr uint64_t kUnused = 0xFFFFFFFF;
constexpr int kWheelStep = 30;

// Column kinds.
constexpr int kTextColumn = 0;
constexpr int kComboColumn = 1;
constexpr int kGroupRow = 2;

template <class T>
bool DeleteList(void* list, bool isArray) {
    return ORV::DeleteVarValue<T>(list, isArray);
}

bool DeleteAreaListVarValue(void* p, bool a) { return DeleteList<std::vector<ORV::CCtrlBase>>(p, a); }
bool DeleteFixRowInfoListVarValue(void* p, bool a) { return DeleteList<grid::RecordList<grid::FixRowInfo>>(p, a); }
bool DeleteTypeInfoListVarValue(void* p, bool a) { return DeleteList<grid::RecordList<grid::TypeInfo>>(p, a); }
bool DeleteGroupIndexInfoListVarValue(void* p, bool a) {
    return DeleteList<grid::RecordList<grid::GroupIndexInfo>>(p, a);
}
bool DeleteComboInfoListVarValue(void* p, bool a) { return DeleteList<grid::RecordList<grid::ComboInfo>>(p, a); }
bool DeleteGroupInfoListVarValue(void* p, bool a) { return DeleteList<grid::RecordList<grid::GroupInfo>>(p, a); }
bool DeleteGroupItemInfoListVarValue(void* p, bool a) {
    return DeleteList<grid::RecordList<grid::GroupItemInfo>>(p, a);
}
bool DeleteArrayVarValue(void* p, bool a) { return DeleteList<ORV::ORVArray>(p, a); }

// The clone's copies: its records name its own areas and controls.
void* CopyAreaListVarValue(const void* p, ORV::CloneMap& m) {
    return ORV::CopyVarValue<std::vector<ORV::CCtrlBase>>(p, m);
}
void* CopyFixRowInfoListVarValue(const void* p, ORV::CloneMap& m) {
    return ORV::CopyVarValue<grid::RecordList<grid::FixRowInfo>>(p, m);
}
void* CopyTypeInfoListVarValue(const void* p, ORV::CloneMap& m) {
    return ORV::CopyVarValue<grid::RecordList<grid::TypeInfo>>(p, m);
}
void* CopyGroupIndexInfoListVarValue(const void* p, ORV::CloneMap& m) {
    return ORV::CopyVarValue<grid::RecordList<grid::GroupIndexInfo>>(p, m);
}
void* CopyComboInfoListVarValue(const void* p, ORV::CloneMap& m) {
    return ORV::CopyVarValue<grid::RecordList<grid::ComboInfo>>(p, m);
}
void* CopyGroupInfoListVarValue(const void* p, ORV::CloneMap& m) {
    return ORV::CopyVarValue<grid::RecordList<grid::GroupInfo>>(p, m);
}
void* CopyGroupItemInfoListVarValue(const void* p, ORV::CloneMap& m) {
    return ORV::CopyVarValue<grid::RecordList<grid::GroupItemInfo>>(p, m);
}
void* CopyArrayVarValue(const void* p, ORV::CloneMap& m) { return ORV::CopyVarValue<ORV::ORVArray>(p, m); }

bool SameText(const StrWrapper& a, const StrWrapper& b) {
    return a.GetLength() == b.GetLength() && std::equal(a.GetText(), a.GetText() + a.GetLength(), b.GetText());
}

StrWrapper NameOf(const ORV::CArea& area) { return area.GetName(area.GetJSObject()); }

}  // namespace

int CORVDataGrid::s_totalWidth = -1;
int CORVDataGrid::s_selColIndex = -1;
int CORVDataGrid::s_dragLimitWidth = -1;
int CORVDataGrid::s_downPositionX = -1;
int CORVDataGrid::s_oldWidth = -1;
int CORVDataGrid::s_sortColIndex = -1;
int CORVDataGrid::s_verOffset = -1;
int CORVDataGrid::s_horOffset = -1;
int CORVDataGrid::s_docHeight = -1;
int CORVDataGrid::s_ctrlHeight = -1;
int CORVDataGrid::s_showHScrollBar = -1;
int CORVDataGrid::s_showVScrollBar = -1;
int CORVDataGrid::s_scrollBarAutoHide = -1;
int CORVDataGrid::s_hScrollBarShowMark = -1;
int CORVDataGrid::s_vScrollBarShowMark = -1;
int CORVDataGrid::s_columnCanDrag = -1;
int CORVDataGrid::s_dragMove = -1;
int CORVDataGrid::s_positiveSort = -1;
int CORVDataGrid::s_multiSel = -1;
int CORVDataGrid::s_clickArea = -1;
int CORVDataGrid::s_vecCustomCtrl = -1;
int CORVDataGrid::s_vecFixRowInfo = -1;
int CORVDataGrid::s_vecTypeInfo = -1;
int CORVDataGrid::s_vecGroupIndexInfo = -1;
int CORVDataGrid::s_vecComboInfo = -1;
int CORVDataGrid::s_vecGroupInfo = -1;
int CORVDataGrid::s_vecGroupItemInfo = -1;
int CORVDataGrid::s_popupList = -1;
int CORVDataGrid::s_editCtrl = -1;
int CORVDataGrid::s_vScrollBar = -1;
int CORVDataGrid::s_hScrollBar = -1;
int CORVDataGrid::s_comboItems = -1;
int CORVDataGrid::s_groups = -1;
int CORVDataGrid::s_selRows = -1;
int CORVDataGrid::s_clickedArea = -1;
int CORVDataGrid::s_dragArea = -1;
int CORVDataGrid::s_fixColAreaTemp = -1;
int CORVDataGrid::s_fixColUnitAreaTemp = -1;
int CORVDataGrid::s_contentAreaTemp = -1;
int CORVDataGrid::s_fixHeaderAreaTemp = -1;
int CORVDataGrid::s_headerAreaTemp = -1;
int CORVDataGrid::s_groupRowAreaTemp = -1;

ORV::MemberVarList& CORVDataGrid::MemberVars() {
    const CORVValue none(static_cast<void*>(nullptr));
    static ORV::MemberVarList vars{
        {"TotalWidth", &s_totalWidth, CORVValue(0)},
        {"SelColIndex", &s_selColIndex, CORVValue(-1)},
        {"DragLimitWidth", &s_dragLimitWidth, CORVValue(60)},
        {"DownPositionX", &s_downPositionX, CORVValue(0)},
        {"OldWidth", &s_oldWidth, CORVValue(0)},
        {"SortColIndex", &s_sortColIndex, CORVValue(-1)},
        {"VerOffset", &s_verOffset, CORVValue(0)},
        {"HorOffset", &s_horOffset, CORVValue(0)},
        {"DocHeight", &s_docHeight, CORVValue(0)},
        {"CtrlHeight", &s_ctrlHeight, CORVValue(0)},
        {"ShowHScrollBar", &s_showHScrollBar, CORVValue(true)},
        {"ShowVScrollBar", &s_showVScrollBar, CORVValue(true)},
        {"ScrollBarAutoHide", &s_scrollBarAutoHide, CORVValue(false)},
        {"HScrollBarShowMark", &s_hScrollBarShowMark, CORVValue(false)},
        {"VScrollBarShowMark", &s_vScrollBarShowMark, CORVValue(false)},
        {"ColumnCanDrag", &s_columnCanDrag, CORVValue(true)},
        {"DragMove", &s_dragMove, CORVValue(false)},
        {"PositiveSort", &s_positiveSort, CORVValue(true)},
        {"MultiSel", &s_multiSel, CORVValue(false)},
        {"ClickArea", &s_clickArea, CORVValue(false)},
        {"vecCustomCtrl", &s_vecCustomCtrl, none, DeleteAreaListVarValue, CopyAreaListVarValue},
        {"vecFixRowInfo", &s_vecFixRowInfo, none, DeleteFixRowInfoListVarValue, CopyFixRowInfoListVarValue},
        {"vecTypeInfo", &s_vecTypeInfo, none, DeleteTypeInfoListVarValue, CopyTypeInfoListVarValue},
        {"vecGroupIndexInfo", &s_vecGroupIndexInfo, none, DeleteGroupIndexInfoListVarValue,
         CopyGroupIndexInfoListVarValue},
        {"vecComboInfo", &s_vecComboInfo, none, DeleteComboInfoListVarValue, CopyComboInfoListVarValue},
        {"vecGroupInfo", &s_vecGroupInfo, none, DeleteGroupInfoListVarValue, CopyGroupInfoListVarValue},
        {"vecGroupItemInfo", &s_vecGroupItemInfo, none, DeleteGroupItemInfoListVarValue, CopyGroupItemInfoListVarValue},
        {"popupList", &s_popupList, none, ORV::DeleteObjectVarValue, ORV::CopyObjectVarValue},
        {"editCtrl", &s_editCtrl, none, ORV::DeleteObjectVarValue, ORV::CopyObjectVarValue},
        {"vScrollBar", &s_vScrollBar, none, ORV::DeleteObjectVarValue, ORV::CopyObjectVarValue},
        {"hScrollBar", &s_hScrollBar, none, ORV::DeleteObjectVarValue, ORV::CopyObjectVarValue},
        {"ComboItems", &s_comboItems, none, DeleteArrayVarValue, CopyArrayVarValue},
        {"Groups", &s_groups, none, DeleteArrayVarValue, CopyArrayVarValue},
        {"SelRows", &s_selRows, none, DeleteArrayVarValue, CopyArrayVarValue},
        {"clickedArea", &s_clickedArea, none, ORV::DeleteObjectVarValue, ORV::CopyObjectVarValue},
        {"dragArea", &s_dragArea, none, ORV::DeleteObjectVarValue, ORV::CopyObjectVarValue},
        {"fixColAreaTemp", &s_fixColAreaTemp, none, ORV::DeleteObjectVarValue, ORV::CopyObjectVarValue},
        {"fixColUnitAreaTemp", &s_fixColUnitAreaTemp, none, ORV::DeleteObjectVarValue, ORV::CopyObjectVarValue},
        {"contentAreaTemp", &s_contentAreaTemp, none, ORV::DeleteObjectVarValue, ORV::CopyObjectVarValue},
        {"fixHeaderAreaTemp", &s_fixHeaderAreaTemp, none, ORV::DeleteObjectVarValue, ORV::CopyObjectVarValue},
        {"headerAreaTemp", &s_headerAreaTemp, none, ORV::DeleteObjectVarValue, ORV::CopyObjectVarValue},
        {"groupRowAreaTemp", &s_groupRowAreaTemp, none, ORV::DeleteObjectVarValue, ORV::CopyObjectVarValue},
    };
    return vars;
}

namespace {

const ORV::MemberVarList& s_dataGridVars = CORVDataGrid::MemberVars();

// In registration order.
const ORV::ScriptTable<CORVDataGrid> s_dataGridScripts{
    {"DeleteColumnByName", ORV::script<&CORVDataGrid::DeleteColumnByName>},
    {"DeleteColumnByIndex", ORV::script<&CORVDataGrid::DeleteColumnByIndex>},
    {"DeleteRowByName", ORV::script<&CORVDataGrid::DeleteRowByName>},
    {"DeleteRowByIndex", ORV::script<&CORVDataGrid::DeleteRowByIndex>},
    {"GetColInfoByName", ORV::script<&CORVDataGrid::GetColInfoByName>},
    {"GetColInfoByIndex", ORV::script<&CORVDataGrid::GetColInfoByIndex>},
    {"GetRowInfoByIndex", ORV::script<&CORVDataGrid::GetRowInfoByIndex>},
    {"SetFixHeaderTextStyle", ORV::script<&CORVDataGrid::SetFixHeaderTextStyle>},
    {"SetHeaderTextStyle", ORV::script<&CORVDataGrid::SetHeaderTextStyle>},
    {"SetUnitItemTextStyle", ORV::script<&CORVDataGrid::SetUnitItemTextStyle>},
    {"SetFixColTextStyle", ORV::script<&CORVDataGrid::SetFixColTextStyle>},
    {"GetHeaderInfo", ORV::script<&CORVDataGrid::GetHeaderInfo>},
    {"GetGroupByIndex", ORV::script<&CORVDataGrid::GetGroupByIndex>},
    {"SetHeaderBgDrawColor", ORV::script<&CORVDataGrid::SetHeaderBgDrawColor>},
    {"SetBgDrawColor", ORV::script<&CORVDataGrid::SetBgDrawColor>},
    {"IsBgDrawColor", ORV::script<&CORVDataGrid::IsBgDrawColor>},
    {"SetBgImgByState", ORV::script<&CORVDataGrid::SetBgImgByState>},
    {"SetBgColorByState", ORV::script<&CORVDataGrid::SetBgColorByState>},
    {"RemoveAllGroupItem", ORV::script<&CORVDataGrid::RemoveAllGroupItem>},
    {"CheckExist", ORV::script<&CORVDataGrid::CheckExist>},
    {"SetScrollBarAutoHide", ORV::script<&CORVDataGrid::SetScrollBarAutoHide>},
    {"SetFixHeaderTextHorAlign", ORV::script<&CORVDataGrid::SetFixHeaderTextHorAlign>},
    {"SetFixHeaderTextColor", ORV::script<&CORVDataGrid::SetFixHeaderTextColor>},
    {"SetColHeaderItemTextHorAlign", ORV::script<&CORVDataGrid::SetColHeaderItemTextHorAlign>},
    {"SetColHeaderItemTextColor", ORV::script<&CORVDataGrid::SetColHeaderItemTextColor>},
    {"SetRowHeaderItemTextHorAlign", ORV::script<&CORVDataGrid::SetRowHeaderItemTextHorAlign>},
    {"SetRowHeaderItemTextColor", ORV::script<&CORVDataGrid::SetRowHeaderItemTextColor>},
    {"SetContentItemTextHorAlign", ORV::script<&CORVDataGrid::SetContentItemTextHorAlign>},
    {"SetContentItemTextColor", ORV::script<&CORVDataGrid::SetContentItemTextColor>},
    {"SetContentItemBgColor", ORV::script<&CORVDataGrid::SetContentItemBgColor>},
    {"SetColHeaderItemBgColor", ORV::script<&CORVDataGrid::SetColHeaderItemBgColor>},
    {"SetRowHeaderItemBgColor", ORV::script<&CORVDataGrid::SetRowHeaderItemBgColor>},
    {"SetFixHeaderBgColor", ORV::script<&CORVDataGrid::SetFixHeaderBgColor>},
    {"SetItemText", ORV::script<&CORVDataGrid::SetItemText>},
    {"GetItemText", ORV::script<&CORVDataGrid::GetItemText>},
    {"InsertRow", ORV::script<&CORVDataGrid::InsertRow>},
    {"InsertColumn", ORV::script<&CORVDataGrid::InsertColumn>},
    {"SetColumnWidth", ORV::script<&CORVDataGrid::SetColumnWidth>},
    {"GetRowCount", ORV::script<&CORVDataGrid::GetRowCount>},
    {"GetColCount", ORV::script<&CORVDataGrid::GetColCount>},
    {"SetFixHeaderText", ORV::script<&CORVDataGrid::SetFixHeaderText>},
    {"SetFixHeaderWidth", ORV::script<&CORVDataGrid::SetFixHeaderWidth>},
    {"SetFixHeaderHeight", ORV::script<&CORVDataGrid::SetFixHeaderHeight>},
    {"InsertGroup", ORV::script<&CORVDataGrid::InsertGroupScript>},
    {"ShowHorLine", ORV::script<&CORVDataGrid::ShowHorLine>},
    {"ShowVerLine", ORV::script<&CORVDataGrid::ShowVerLine>},
    {"SetHorLineColor", ORV::script<&CORVDataGrid::SetHorLineColor>},
    {"SetVerLineColor", ORV::script<&CORVDataGrid::SetVerLineColor>},
    {"SetRowBgColor", ORV::script<&CORVDataGrid::SetRowBgColor>},
    {"SetColumnCanDrag", ORV::script<&CORVDataGrid::SetColumnCanDrag>},
    {"ScrollToRowByIndex", ORV::script<&CORVDataGrid::ScrollToRowByIndex>},
    {"ShowHorScrollBar", ORV::script<&CORVDataGrid::ShowHorScrollBar>},
    {"ShowVerScrollBar", ORV::script<&CORVDataGrid::ShowVerScrollBar>},
    {"SetRowHeight", ORV::script<&CORVDataGrid::SetRowHeight>},
    {"SetRowHeightByIndex", ORV::script<&CORVDataGrid::SetRowHeightByIndex>},
    {"SetUnitText", ORV::script<&CORVDataGrid::SetUnitText>},
    {"RemoveGroupByIndex", ORV::script<&CORVDataGrid::RemoveGroupByIndex>},
    {"RowMouseDown", ORV::script<&CORVDataGrid::RowMouseDown>},
    {"rowGroupMouseUp", ORV::script<&CORVDataGrid::rowGroupMouseUp>},
    {"radioIconMouseUp", ORV::script<&CORVDataGrid::radioIconMouseUp>},
    {"GetCurSelRows", ORV::script<&CORVDataGrid::GetCurSelRows>},
    {"GetCurSelRowIndex", ORV::script<&CORVDataGrid::GetCurSelRowIndex>},
    {"ExpandGroup", ORV::script<&CORVDataGrid::ExpandGroupScript>},
    {"SelectRadio", ORV::script<&CORVDataGrid::SelectRadio>},
    {"SetCustomCol", ORV::script<&CORVDataGrid::SetCustomCol>},
    {"OnResize", ORV::ReturnTrue},
    {"ItemMouseDown", ORV::script<&CORVDataGrid::ItemMouseDown>},
    {"SetColItemsSelect", ORV::script<&CORVDataGrid::SetColItemsSelect>},
    {"SetRowItemsSelect", ORV::script<&CORVDataGrid::SetRowItemsSelect>},
    {"CustomDrawFun", ORV::script<&CORVDataGrid::CustomDrawFun>},
    {"SortColumn", ORV::script<&CORVDataGrid::SortColumn>},
    {"sortFun", ORV::script<&CORVDataGrid::sortFun>},
    {"Compare", ORV::script<&CORVDataGrid::Compare>},
    {"fixColSortByContent", ORV::script<&CORVDataGrid::fixColSortByContent>},
    {"BgMouseUp", ORV::script<&CORVDataGrid::BgMouseUp>},
    {"BgMouseMove", ORV::script<&CORVDataGrid::BgMouseMoveScript>},
    {"wheelEvent", ORV::script<&CORVDataGrid::WheelScript>},
    {"HeaderUnitMouseRDown", ORV::script<&CORVDataGrid::HeaderUnitMouseRDown>},
    {"HeaderUnitMouseDown", ORV::script<&CORVDataGrid::HeaderUnitMouseDown>},
    {"HeaderUnitMouseMove", ORV::script<&CORVDataGrid::HeaderUnitMouseMove>},
    {"HeaderUnitMouseUp", ORV::script<&CORVDataGrid::HeaderUnitMouseUp>},
    {"UnitItemMouseDoubleClick", ORV::script<&CORVDataGrid::UnitItemMouseDoubleClick>},
    {"VerScrollEvent", ORV::script<&CORVDataGrid::VerScrollEvent>},
    {"HorScrollEvent", ORV::script<&CORVDataGrid::HorScrollEvent>},
    {"setText", ORV::script<&CORVDataGrid::setText>},
    {"showPopulist", ORV::script<&CORVDataGrid::showPopulist>},
    {"ComboBtnUp", ORV::script<&CORVDataGrid::ComboBtnUp>},
    {"SetMultiSel", ORV::script<&CORVDataGrid::SetMultiSel>},
    {"SetSortColByIndex", ORV::script<&CORVDataGrid::SetSortColByIndex>},
    {"OnVScrollDrag", ORV::script<&CORVDataGrid::OnVScrollDrag>},
    {"CreateDemoData", ORV::script<&CORVDataGrid::CreateDemoData>},
    {"onFinishCreate", ORV::script<&CORVDataGrid::onFinishCreate>},
};

}  // namespace

CORVDataGrid& CORVDataGrid::operator=(const ORV::CCtrlBase& control) {
    CORVCtrl::operator=(control);
    return *this;
}

CORVDataGrid::~CORVDataGrid() = default;

StrWrapper CORVDataGrid::GetTypeName() { return StrWrapper("ORVDataGrid"); }
int CORVDataGrid::GetPreStyleType() { return 2; }

// ---- member variables ----

std::vector<ORV::CCtrlBase>* CORVDataGrid::MemberVar_vecCustomCtrl() {
    return ORV::AccessPointerVar<std::vector<ORV::CCtrlBase>>(m_handle, s_vecCustomCtrl);
}
grid::RecordList<grid::FixRowInfo>* CORVDataGrid::MemberVar_vecFixRowInfo() {
    return ORV::AccessPointerVar<grid::RecordList<grid::FixRowInfo>>(m_handle, s_vecFixRowInfo);
}
grid::RecordList<grid::TypeInfo>* CORVDataGrid::MemberVar_vecTypeInfo() {
    return ORV::AccessPointerVar<grid::RecordList<grid::TypeInfo>>(m_handle, s_vecTypeInfo);
}
grid::RecordList<grid::GroupIndexInfo>* CORVDataGrid::MemberVar_vecGroupIndexInfo() {
    return ORV::AccessPointerVar<grid::RecordList<grid::GroupIndexInfo>>(m_handle, s_vecGroupIndexInfo);
}
grid::RecordList<grid::ComboInfo>* CORVDataGrid::MemberVar_vecComboInfo() {
    return ORV::AccessPointerVar<grid::RecordList<grid::ComboInfo>>(m_handle, s_vecComboInfo);
}
grid::RecordList<grid::GroupInfo>* CORVDataGrid::MemberVar_vecGroupInfo() {
    return ORV::AccessPointerVar<grid::RecordList<grid::GroupInfo>>(m_handle, s_vecGroupInfo);
}
grid::RecordList<grid::GroupItemInfo>* CORVDataGrid::MemberVar_vecGroupItemInfo() {
    return ORV::AccessPointerVar<grid::RecordList<grid::GroupItemInfo>>(m_handle, s_vecGroupItemInfo);
}
ORV::CCtrlBase* CORVDataGrid::MemberVar_editCtrl() { return ORV::AccessPointerVar<ORV::CCtrlBase>(m_handle, s_editCtrl); }
ORV::CCtrlBase* CORVDataGrid::MemberVar_popupList() {
    return ORV::AccessPointerVar<ORV::CCtrlBase>(m_handle, s_popupList);
}
ORV::CCtrlBase* CORVDataGrid::MemberVar_vScrollBar() {
    return ORV::AccessPointerVar<ORV::CCtrlBase>(m_handle, s_vScrollBar);
}
ORV::CCtrlBase* CORVDataGrid::MemberVar_hScrollBar() {
    return ORV::AccessPointerVar<ORV::CCtrlBase>(m_handle, s_hScrollBar);
}
ORV::ORVArray* CORVDataGrid::MemberVar_ComboItems() { return ORV::AccessPointerVar<ORV::ORVArray>(m_handle, s_comboItems); }
ORV::ORVArray* CORVDataGrid::MemberVar_SelRows() { return ORV::AccessPointerVar<ORV::ORVArray>(m_handle, s_selRows); }
CArea* CORVDataGrid::MemberVar_clickedArea() { return ORV::AccessPointerVar<CArea>(m_handle, s_clickedArea); }
CArea* CORVDataGrid::MemberVar_dragArea() { return ORV::AccessPointerVar<CArea>(m_handle, s_dragArea); }
CArea* CORVDataGrid::MemberVar_fixColAreaTemp() { return ORV::AccessPointerVar<CArea>(m_handle, s_fixColAreaTemp); }
CArea* CORVDataGrid::MemberVar_fixColUnitAreaTemp() {
    return ORV::AccessPointerVar<CArea>(m_handle, s_fixColUnitAreaTemp);
}
CArea* CORVDataGrid::MemberVar_contentAreaTemp() { return ORV::AccessPointerVar<CArea>(m_handle, s_contentAreaTemp); }
CArea* CORVDataGrid::MemberVar_fixHeaderAreaTemp() {
    return ORV::AccessPointerVar<CArea>(m_handle, s_fixHeaderAreaTemp);
}
CArea* CORVDataGrid::MemberVar_headerAreaTemp() { return ORV::AccessPointerVar<CArea>(m_handle, s_headerAreaTemp); }
CArea* CORVDataGrid::MemberVar_groupRowAreaTemp() { return ORV::AccessPointerVar<CArea>(m_handle, s_groupRowAreaTemp); }

int CORVDataGrid::IntVar(int index) { return ORV::ReadMemberVar(m_handle, index).AsInt(); }
bool CORVDataGrid::BoolVar(int index) { return ORV::ReadMemberVar(m_handle, index).AsBool(); }
void CORVDataGrid::SetVar(int index, const CORVValue& value) { ORV::WriteMemberVar(m_handle, index, value); }
int CORVDataGrid::PropInt(const char* name) { return GetPropValue(StrWrapper(name)).AsInt(); }
bool CORVDataGrid::PropBool(const char* name) { return GetPropValue(StrWrapper(name)).AsBool(); }
std::string CORVDataGrid::PropText(const char* name) { return GetPropValue(StrWrapper(name)).AsString().ToStdString(); }

// ---- the area tree ----

int CORVDataGrid::ChildCount(const CArea& parent) { return parent.GetChildAreaCount(m_handle); }
CArea CORVDataGrid::Child(const CArea& parent, int index) { return parent.GetChildAreaByIndex(m_handle, index, kByIndex); }
int CORVDataGrid::IndexInParent(const CArea& area) { return area.GetAreaIndexInParent(m_handle, kByIndex); }

double CORVDataGrid::WidthValue(CArea& area) {
    const CRelativeLayout* layout = area.GetLayout(m_handle, false);
    return layout ? layout->GetWidthValue() : 0;
}

void CORVDataGrid::SetWidthValue(CArea& area, double width) {
    if (CRelativeLayout* layout = area.GetLayout(m_handle, true)) layout->SetWidthValue(width);
}

int CORVDataGrid::ColumnType(int column) {
    const grid::TypeInfo* info = MemberVar_vecTypeInfo()->Last(Child(Header(), column).GetJSObject());
    return info ? info->type : -1;
}

ORV::CGraphicBase CORVDataGrid::Graphic(const CArea& area, const char* name, const char* uiState) {
    if (area.GetJSObject().IsNull()) return ORV::CGraphicBase();
    return area.GetGraphicByStateAndName(m_handle, StrWrapper(name), StrWrapper(uiState), StrWrapper("DefaultValue"));
}

ORV::CTextGraphic CORVDataGrid::TextOf(const CArea& area, const char* uiState) {
    return ORV::CTextGraphic(Graphic(area, "text", uiState));
}

std::string CORVDataGrid::TextString(const ORV::CTextGraphic& text) {
    if (text.GetJSObject().IsNull()) return {};
    return text.GetText(m_handle).ToStdString();
}

ORV::CTextGraphic CORVDataGrid::CellText(const CArea& cell, int column) {
    switch (ColumnType(column)) {
        case kTextColumn: return TextOf(cell, "normal");
        case kComboColumn: return ORV::CTextGraphic(Graphic(cell.GetArea(m_handle, StrWrapper("ComboxValue")), "Text", "normal"));
        default: return ORV::CTextGraphic();
    }
}

ORV::CTextGraphic CORVDataGrid::CellTextOf(const CArea& cell) {
    ORV::CTextGraphic text = TextOf(cell, "normal");
    if (!text.GetJSObject().IsNull()) return text;
    return ORV::CTextGraphic(Graphic(cell.GetArea(m_handle, StrWrapper("ComboxValue")), "Text", "normal"));
}

// One engine pass over the rows: no area, graphic or value is made per row.
std::vector<std::string> CORVDataGrid::ColumnTexts(int column, int type) {
    if (type != kTextColumn && type != kComboColumn) return std::vector<std::string>(ChildCount(Content()));
    const bool combo = type == kComboColumn;
    std::vector<std::string> texts =
        Content().GetListedTexts(m_handle, column, StrWrapper(combo ? "ComboxValue" : ""), StrWrapper(combo ? "Text" : "text"),
                                 StrWrapper("normal"), StrWrapper("DefaultValue"));
    // A text is read up to its first NUL, as TextString reads it.
    for (std::string& text : texts) text.resize(std::strlen(text.c_str()));
    return texts;
}

CArea CORVDataGrid::Cell(int row, int column) {
    if (row < 0 || row >= ChildCount(Content()) || column < 0) return CArea();
    CArea line = Child(Content(), row);
    if (column >= ChildCount(line)) return CArea();
    return Child(line, column);
}

CArea CORVDataGrid::RowHeaderOf(const CArea& row) {
    const grid::FixRowInfo* info = MemberVar_vecFixRowInfo()->Last(row.GetJSObject());
    return info ? info->rowHeader : CArea();
}

void CORVDataGrid::AddCell(CArea& row, int column, int type, double width) {
    const char* name = type == kComboColumn ? "ComboUnitItem" : type == kGroupRow ? "groupUnitItem" : "unitItem";
    CArea cell = GetArea(StrWrapper(name), kNamed).Clone(m_handle, StrWrapper(std::to_string(column)), row, false, column);
    SetWidthValue(cell, width);
    std::vector<ORV::CCtrlBase>& custom = *MemberVar_vecCustomCtrl();
    if (column < static_cast<int>(custom.size()) && !custom[column].GetJSObject().IsNull()) {
        const ORV::CCtrlBase copy = custom[column].Clone(StrWrapper(""), *GetCtrlBase(), false, true);
        cell.SetBindCtrl(m_handle, copy);
    }
}

void CORVDataGrid::DropFromSelection(const CArea& row) {
    ORV::ORVArray& selected = *MemberVar_SelRows();
    const CORVValue key(row.GetJSObject());
    for (int at = selected.find(key); at >= 0; at = selected.find(key)) selected.erase(at);
}

void CORVDataGrid::TakeOutRow(const CArea& row) {
    DropFromSelection(row);
    CArea header = RowHeaderOf(row);
    if (!header.GetJSObject().IsNull()) FixCol().RemoveChildArea(m_handle, header, 2, true);
    Content().RemoveChildArea(m_handle, row, 2, true);
}

// A text style carries a text of its own (the template's are empty): restyling keeps the text the
// graphic shows, so that selecting a row or styling the cells never blanks them.
void CORVDataGrid::Restyle(ORV::CTextGraphic text, const StrWrapper& style) {
    if (text.GetJSObject().IsNull()) return;
    const StrWrapper shown = text.GetText(m_handle);
    text.SetStyle(m_handle, style);
    text.SetText(m_handle, shown);
}

// ---- columns and rows ----

CArea CORVDataGrid::InsertRow(int index, const StrWrapper& name, bool showRadio) {
    const int rows = ChildCount(FixCol());
    if (index > rows) index = rows;
    CArea header = MemberVar_fixColUnitAreaTemp()->Clone(m_handle, name, FixCol(), true, index);
    MemberVar_vecTypeInfo()->Append({header, kTextColumn});
    TextOf(header, "normal").SetText(m_handle, name);
    TextOf(header, "selected").SetText(m_handle, name);
    CArea radio = header.GetArea(m_handle, StrWrapper("RadioIcon"));
    if (name.GetLength() == 0)
        if (CRelativeLayout* layout = radio.GetLayout(m_handle, true)) layout->SetHorAlign(1);
    radio.SetVisible(m_handle, showRadio);

    CArea row = GetArea(StrWrapper("row"), kNamed).Clone(m_handle, name, Content(), false, index);
    MemberVar_vecFixRowInfo()->Append({row, header});
    SetWidthValue(row, IntVar(s_totalWidth));
    const int columns = ChildCount(Header());
    for (int j = 0; j < columns; ++j) {
        CArea column = Child(Header(), j);
        AddCell(row, j, ColumnType(j) == kComboColumn ? kComboColumn : kTextColumn, WidthValue(column));
    }
    ReSize(false);
    ReDraw();
    return row;
}

// A kind other than text and combo still gives every row a cell, an inert text cell whose text
// is never read or written, so that cell j stays under column j.
CArea CORVDataGrid::InsertColumn(int index, const StrWrapper& name, int width, int type) {
    const int columns = ChildCount(Header());
    if (index > columns) index = columns;
    CArea header = Header().GetArea(m_handle, StrWrapper("headerUnit")).Clone(m_handle, name, Header(), true, index);
    MemberVar_vecTypeInfo()->Append({header, type});
    TextOf(header, "normal").SetText(m_handle, name);
    if (width != -1) SetWidthValue(header, width);
    const double headerWidth = WidthValue(header);
    SetVar(s_totalWidth, CORVValue(ORV::ReadMemberVar(m_handle, s_totalWidth).AsDouble() + headerWidth));
    const int total = IntVar(s_totalWidth);
    const int at = IndexInParent(header);
    const int rows = ChildCount(Content());
    for (int i = 0; i < rows; ++i) {
        CArea row = Child(Content(), i);
        SetWidthValue(row, total);
        AddCell(row, at, type == kComboColumn ? kComboColumn : kTextColumn, headerWidth);
    }
    SetNeedDraw(true);
    ReSize(false);
    ReDraw();
    return header;
}

// "TotalWidth" stays the sum of the cell widths: the column gives back its cells' width (its
// header's when there are no rows).
void CORVDataGrid::DeleteColumnByIndex(int column) {
    if (column < 0 || column >= ChildCount(Header())) return;
    CArea header = Child(Header(), column);
    double width = WidthValue(header);
    if (ChildCount(Content()) > 0) {
        CArea cell = Child(Child(Content(), 0), column);
        if (!cell.GetJSObject().IsNull()) width = WidthValue(cell);
    }
    SetVar(s_totalWidth, CORVValue(ORV::ReadMemberVar(m_handle, s_totalWidth).AsDouble() - width));
    const int total = IntVar(s_totalWidth);
    Header().DeleteAreaByIndex(m_handle, column, kByIndex);
    const int rows = ChildCount(Content());
    for (int i = 0; i < rows; ++i) {
        CArea row = Child(Content(), i);
        row.DeleteAreaByIndex(m_handle, column, kByIndex);
        SetWidthValue(row, total);
    }
    Content().ReSize(m_handle);
    ReSize(false);
    ReDraw();
}

void CORVDataGrid::DeleteColumnByName(const StrWrapper& name) {
    for (int j = 0; j < ChildCount(Header());) {
        CArea header = Child(Header(), j);
        if (SameText(NameOf(header), name))
            DeleteColumnByIndex(j);
        else
            ++j;
    }
}

void CORVDataGrid::DeleteRowByIndex(int row) {
    if (row < 0) return;
    if (row < ChildCount(Content())) DropFromSelection(Child(Content(), row));
    FixCol().DeleteAreaByIndex(m_handle, row, kByIndex);
    Content().DeleteAreaByIndex(m_handle, row, kByIndex);
    ReDraw();
}

// Rows are matched through their records, read before the headers of that name go.
void CORVDataGrid::DeleteRowByName(const StrWrapper& name) {
    grid::RecordList<grid::FixRowInfo>& records = *MemberVar_vecFixRowInfo();
    std::vector<CArea> doomed;
    const int rows = ChildCount(Content());
    for (int i = 0; i < rows; ++i) {
        CArea row = Child(Content(), i);
        const grid::FixRowInfo* info = records.Last(row.GetJSObject());
        if (info && SameText(NameOf(info->rowHeader), name)) doomed.push_back(row);
    }
    // By index, so that a row named like a template never takes the template with it.
    for (int i = ChildCount(FixCol()) - 1; i >= 0; --i)
        if (SameText(NameOf(Child(FixCol(), i)), name)) FixCol().DeleteAreaByIndex(m_handle, i, kByIndex);
    for (const CArea& row : doomed) {
        DropFromSelection(row);
        Content().DeleteAreaByIndex(m_handle, IndexInParent(row), kByIndex);
    }
    ReDraw();
}

ORV::ORVArray CORVDataGrid::GetColInfoByIndex(int column) {
    ORV::ORVArray texts;
    if (column < 0 || column >= ChildCount(Header())) return texts;
    for (const std::string& text : ColumnTexts(column, ColumnType(column))) texts.push_back(CORVValue(text.c_str()));
    return texts;
}

ORV::ORVArray CORVDataGrid::GetColInfoByName(const StrWrapper& name) {
    ORV::ORVArray texts;
    const int columns = ChildCount(Header());
    for (int j = 0; j < columns; ++j) {
        if (!SameText(NameOf(Child(Header(), j)), name)) continue;
        const ORV::ORVArray column = GetColInfoByIndex(j);
        for (int i = 0; i < column.GetCount(); ++i) texts.push_back(column[i]);
    }
    return texts;
}

ORV::ORVArray CORVDataGrid::GetRowInfoByIndex(int row) {
    ORV::ORVArray texts;
    if (row < 0 || row >= ChildCount(Content())) return texts;
    CArea line = Child(Content(), row);
    const int cells = std::min(ChildCount(line), ChildCount(Header()));
    for (int j = 0; j < cells; ++j) texts.push_back(CORVValue(TextString(CellText(Child(line, j), j)).c_str()));
    return texts;
}

ORV::ORVArray CORVDataGrid::GetHeaderInfo() {
    ORV::ORVArray texts;
    const int columns = ChildCount(Header());
    for (int j = 0; j < columns; ++j) texts.push_back(CORVValue(TextString(TextOf(Child(Header(), j), "normal")).c_str()));
    return texts;
}

int CORVDataGrid::GetRowCount() { return ChildCount(FixCol()); }
int CORVDataGrid::GetColCount() { return ChildCount(Header()); }

// "TotalWidth" and the rows follow the new width, so that the last cells stay inside their rows.
void CORVDataGrid::SetColumnWidth(int column, int width) {
    if (column < 0 || column >= ChildCount(Header())) return;
    CArea header = Child(Header(), column);
    double old = WidthValue(header);
    const int rows = ChildCount(Content());
    if (rows > 0) {
        CArea cell = Child(Child(Content(), 0), column);
        if (!cell.GetJSObject().IsNull()) old = WidthValue(cell);
    }
    SetWidthValue(header, width);
    SetVar(s_totalWidth, CORVValue(ORV::ReadMemberVar(m_handle, s_totalWidth).AsDouble() + (width - old)));
    const int total = IntVar(s_totalWidth);
    for (int i = 0; i < rows; ++i) {
        CArea row = Child(Content(), i);
        CArea cell = Child(row, column);
        if (!cell.GetJSObject().IsNull()) SetWidthValue(cell, width);
        SetWidthValue(row, total);
    }
    ReSize(false);
}

void CORVDataGrid::SetFixHeaderText(const StrWrapper& text) {
    ORV::GraphicOf<ORV::CTextGraphic>(*this, "fixHeader", "text", kNormal).SetText(m_handle, text);
}

void CORVDataGrid::SetFixHeaderWidth(int width) {
    for (const char* name : {"fixHeader", "fixCol"})
        if (CRelativeLayout* layout = ORV::AreaOf(*this, name).GetLayout(m_handle, true)) layout->SetWidthValue(width);
    for (const char* name : {"header", "content"})
        if (CRelativeLayout* layout = ORV::AreaOf(*this, name).GetLayout(m_handle, true)) layout->SetHorValue(width);
    ReSize(false);
}

void CORVDataGrid::SetFixHeaderHeight(int height) {
    for (const char* name : {"fixHeader", "header"})
        if (CRelativeLayout* layout = ORV::AreaOf(*this, name).GetLayout(m_handle, true)) layout->SetHeightValue(height);
    for (const char* name : {"fixCol", "content"})
        if (CRelativeLayout* layout = ORV::AreaOf(*this, name).GetLayout(m_handle, true)) layout->SetVerValue(height);
    ReSize(false);
}

void CORVDataGrid::ShowHorLine(bool show) { SetPropValue(StrWrapper("bShowHorLine"), CORVValue(show), true); }
void CORVDataGrid::ShowVerLine(bool show) { SetPropValue(StrWrapper("bShowVerLine"), CORVValue(show), true); }
void CORVDataGrid::SetHorLineColor(const StrWrapper& color) { SetPropValue(StrWrapper("sHorLineColor"), CORVValue(color), true); }
void CORVDataGrid::SetVerLineColor(const StrWrapper& color) { SetPropValue(StrWrapper("sVerLineColor"), CORVValue(color), true); }
void CORVDataGrid::SetColumnCanDrag(bool canDrag) { SetVar(s_columnCanDrag, CORVValue(canDrag)); }
void CORVDataGrid::ShowHorScrollBar(bool show) { SetVar(s_showHScrollBar, CORVValue(show)); }
void CORVDataGrid::ShowVerScrollBar(bool show) { SetVar(s_showVScrollBar, CORVValue(show)); }

void CORVDataGrid::ScrollToRowByIndex(int row) {
    // A row the grid does not have would scroll into blank space: it does nothing.
    if (row < 0 || row >= ChildCount(Content())) return;
    const int64_t rowHeight = PropInt("fixHeaderHeight");
    const int64_t height = GetRect().GetHeight();
    const int64_t visible = rowHeight != 0 ? (height - rowHeight - 16) / rowHeight : 0;
    if (row + int64_t{1} <= visible) return;
    const int offset = ORV::ClampedToInt((visible - row - 1) * rowHeight);
    Content().SetVerOffset(m_handle, offset);
    FixCol().SetVerOffset(m_handle, offset);
    Content().ReSize(m_handle);
    FixCol().ReSize(m_handle);
}

void CORVDataGrid::SetRowHeight(int height) {
    const int rows = ChildCount(Content());
    for (int i = 0; i < rows; ++i)
        if (CRelativeLayout* layout = Child(Content(), i).GetLayout(m_handle, true)) layout->SetHeightValue(height);
}

void CORVDataGrid::SetRowHeightByIndex(int row, int height) {
    if (row < 0 || row >= ChildCount(Content())) return;
    if (CRelativeLayout* layout = Child(Content(), row).GetLayout(m_handle, true)) layout->SetHeightValue(height);
}

// ---- cell texts and styles ----

void CORVDataGrid::SetFixHeaderTextStyle(const StrWrapper& style) {
    Restyle(ORV::GraphicOf<ORV::CTextGraphic>(*this, "fixHeader", "text", kNormal), style);
}

void CORVDataGrid::SetHeaderTextStyle(const StrWrapper& style) {
    const int columns = ChildCount(Header());
    for (int j = 0; j < columns; ++j) Restyle(TextOf(Child(Header(), j), "normal"), style);
}

void CORVDataGrid::SetFixColTextStyle(const StrWrapper& style) {
    const int rows = ChildCount(FixCol());
    for (int i = 0; i < rows; ++i) Restyle(TextOf(Child(FixCol(), i), "normal"), style);
}

void CORVDataGrid::SetUnitItemTextStyle(const StrWrapper& style) {
    const int rows = ChildCount(Content());
    for (int i = 0; i < rows; ++i) {
        CArea row = Child(Content(), i);
        const int cells = ChildCount(row);
        for (int j = 0; j < cells; ++j) Restyle(CellText(Child(row, j), j), style);
    }
}

void CORVDataGrid::SetFixHeaderTextHorAlign(const StrWrapper& align) {
    ORV::GraphicOf<ORV::CTextGraphic>(*this, "fixHeader", "text", kNormal).SetHorAlign(m_handle, align);
}

void CORVDataGrid::SetFixHeaderTextColor(const ORV::Color& color) {
    ORV::GraphicOf<ORV::CTextGraphic>(*this, "fixHeader", "text", kNormal).SetFontColor(m_handle, color);
}

void CORVDataGrid::SetColHeaderItemTextHorAlign(int column, const StrWrapper& align) {
    TextOf(Child(Header(), column), "normal").SetHorAlign(m_handle, align);
}

void CORVDataGrid::SetColHeaderItemTextColor(int column, const ORV::Color& color) {
    TextOf(Child(Header(), column), "normal").SetFontColor(m_handle, color);
}

void CORVDataGrid::SetRowHeaderItemTextHorAlign(int row, const StrWrapper& align) {
    CArea header = Child(FixCol(), row);
    for (const char* state : {"normal", "selected"}) TextOf(header, state).SetHorAlign(m_handle, align);
}

void CORVDataGrid::SetRowHeaderItemTextColor(int row, const ORV::Color& color) {
    CArea header = Child(FixCol(), row);
    for (const char* state : {"normal", "selected"}) TextOf(header, state).SetFontColor(m_handle, color);
}

void CORVDataGrid::SetContentItemTextHorAlign(int row, int column, const StrWrapper& align) {
    CArea cell = Cell(row, column);
    if (!cell.GetJSObject().IsNull()) CellText(cell, column).SetHorAlign(m_handle, align);
}

void CORVDataGrid::SetContentItemTextColor(int row, int column, const ORV::Color& color) {
    CArea cell = Cell(row, column);
    if (!cell.GetJSObject().IsNull()) CellText(cell, column).SetFontColor(m_handle, color);
}

void CORVDataGrid::SetContentItemBgColor(int row, int column, const ORV::Color& color) {
    ORV::CRectangleGraphic(Graphic(Cell(row, column), "color", "normal")).SetColor(m_handle, color);
}

void CORVDataGrid::SetColHeaderItemBgColor(int column, const ORV::Color& color) {
    ORV::CRectangleGraphic(Graphic(Child(Header(), column), "color", "normal")).SetColor(m_handle, color);
}

void CORVDataGrid::SetRowHeaderItemBgColor(int row, const ORV::Color& color) {
    CArea header = Child(FixCol(), row);
    for (const char* state : {"normal", "selected"})
        ORV::CRectangleGraphic(Graphic(header, "color", state)).SetColor(m_handle, color);
}

void CORVDataGrid::SetFixHeaderBgColor(const ORV::Color& color) {
    ORV::GraphicOf<ORV::CRectangleGraphic>(*this, "fixHeader", "color", kNormal).SetColor(m_handle, color);
}

void CORVDataGrid::SetRowBgColor(int row, const ORV::Color& color) {
    if (row < 0 || row >= ChildCount(Content())) return;
    CArea line = Child(Content(), row);
    for (const char* state : {"normal", "hot", "selected"}) {
        ORV::CRectangleGraphic fill(Graphic(line, "bgColor", state));
        if (!fill.GetJSObject().IsNull()) fill.SetColor(m_handle, color);
    }
}

void CORVDataGrid::SetHeaderBgDrawColor(bool drawColor) { ORV::AreaOf(*this, "header").SetDrawColor(m_handle, drawColor); }
void CORVDataGrid::SetBgDrawColor(bool drawColor) { SetPropValue(StrWrapper("bDrawColor"), CORVValue(drawColor), true); }
bool CORVDataGrid::IsBgDrawColor() { return PropBool("bDrawColor"); }

void CORVDataGrid::SetBgImgByState(Enum<ORV::UISTATE> state, const StrWrapper& path) {
    ORV::GraphicOf<ORV::CImageGraphic>(*this, "background", "bgImage", static_cast<int>(state)).SetPicturePath(m_handle, path);
}

void CORVDataGrid::SetBgColorByState(Enum<ORV::UISTATE> state, const ORV::Color& color) {
    ORV::GraphicOf<ORV::CRectangleGraphic>(*this, "background", "bgColor", static_cast<int>(state)).SetColor(m_handle, color);
}

void CORVDataGrid::SetScrollBarAutoHide(bool autoHide) {
    SetVar(s_scrollBarAutoHide, CORVValue(autoHide));
    ReSize(false);
}

void CORVDataGrid::SetItemText(int row, int column, const StrWrapper& text, const StrWrapper& entries) {
    CArea cell = Cell(row, column);
    if (cell.GetJSObject().IsNull()) return;
    // A cell without a text of its own (a column of another kind, a group row's combo cell)
    // takes no write: nothing is recorded and nothing raised.
    ORV::CTextGraphic graphic = CellText(cell, column);
    if (graphic.GetJSObject().IsNull()) return;
    if (ColumnType(column) == kComboColumn) MemberVar_vecComboInfo()->Append({cell, entries.ToStdString()});
    graphic.SetText(m_handle, text);
    // The handler may change the cell: it gets copies that live until the dispatch returns.
    ORV::ORVArray where;
    where.push_back(CORVValue(row));
    where.push_back(CORVValue(column));
    const std::string copy = text.ToStdString();
    DispatchCustomEvent(kCellTextEvent, reinterpret_cast<uint64_t>(&where), reinterpret_cast<uint64_t>(copy.c_str()),
                        kUnused, kUnused);
}

StrWrapper CORVDataGrid::GetItemText(int row, int column) {
    CArea cell = Cell(row, column);
    if (cell.GetJSObject().IsNull()) return StrWrapper("");
    return StrWrapper(TextString(CellText(cell, column)));
}

std::pair<int, int> CORVDataGrid::ClickedCell() {
    CArea cell = *MemberVar_clickedArea();
    if (cell.GetJSObject().IsNull()) return {-1, -1};
    // A combo button stands for the combo cell that holds it.
    if (SameText(NameOf(cell), StrWrapper("ComboxButton"))) cell = cell.GetParentArea(m_handle);
    CArea row = cell.GetParentArea(m_handle);
    if (row.GetParentArea(m_handle).GetJSObject() != Content().GetJSObject()) return {-1, -1};
    return {IndexInParent(row), IndexInParent(cell)};
}

bool CORVDataGrid::CheckExist(int row, int column, const StrWrapper& text) {
    if (row == -1 && column == -1) return false;
    const std::pair<int, int> clicked = ClickedCell();
    const std::string wanted = text.ToStdString();
    const auto matches = [&](int r, int c, const std::string& found) {
        return found == wanted && !(r == clicked.first && c == clicked.second);
    };
    if (row != -1 && column != -1) return matches(row, column, GetItemText(row, column).ToStdString());
    if (row == -1) {
        if (column < 0 || column >= ChildCount(Header())) return false;
        const std::vector<std::string> texts = ColumnTexts(column, ColumnType(column));
        for (size_t p = 0; p < texts.size(); ++p)
            if (matches(static_cast<int>(p), column, texts[p])) return true;
        return false;
    }
    const ORV::ORVArray list = GetRowInfoByIndex(row);
    for (int p = 0; p < list.GetCount(); ++p) {
        const std::string found = list[p].AsString().ToStdString();
        if (matches(row, p, found)) return true;
    }
    return false;
}

// A negative position is ignored; one past the end pads the list with empty entries.
void CORVDataGrid::SetCustomCol(int column, ORV::CCtrlBase control) {
    std::vector<ORV::CCtrlBase>& custom = *MemberVar_vecCustomCtrl();
    // A position is an insertion point of the list or a column of the grid (the list is padded up
    // to it); any other is refused, so that no value can grow the list without bound.
    const size_t limit = std::max(custom.size(), static_cast<size_t>(ChildCount(Header())));
    if (column < 0 || static_cast<size_t>(column) > limit) return;
    control.SetVisible(false);
    if (column > static_cast<int>(custom.size())) custom.resize(column);
    custom.insert(custom.begin() + column, ORV::CCtrlBase(control.GetJSObject()));
}

// ---- row groups ----

CORVDataGridGroupItem* CORVDataGrid::InsertGroup(int index, const StrWrapper& text, bool resize) {
    const int n = ChildCount(FixCol());
    CArea header = MemberVar_fixColUnitAreaTemp()->Clone(m_handle, text, FixCol(), true, n);
    // No row header, no group: an object of no control hands out no group handle, which no flat
    // function frees.
    if (header.GetJSObject().IsNull()) return nullptr;
    MemberVar_vecTypeInfo()->Append({header, kGroupRow});
    MemberVar_vecGroupIndexInfo()->Append({header, index});
    TextOf(header, "normal").SetText(m_handle, text);
    TextOf(header, "selected").SetText(m_handle, text);
    header.GetArea(m_handle, StrWrapper("RadioIcon")).SetVisible(m_handle, true);

    CArea groupRow = MemberVar_groupRowAreaTemp()->Clone(m_handle, text, Content(), false, n);
    SetWidthValue(groupRow, IntVar(s_totalWidth));
    const int columns = ChildCount(Header());
    for (int j = 0; j < columns; ++j) {
        CArea column = Child(Header(), j);
        AddCell(groupRow, j, kGroupRow, WidthValue(column));
    }
    MemberVar_vecFixRowInfo()->Append({groupRow, header});
    if (resize) ReSize(false);
    MemberVar_vecGroupInfo()->Append({groupRow, true, n, header});
    auto* group = new CORVDataGridGroupItem(groupRow);
    SetNeedDraw(true);
    ReDraw();
    return group;
}

bool CORVDataGrid::InsertGroupScript(int index, const StrWrapper& text, bool resize) {
    CORVDataGridGroupItem* group = InsertGroup(index, text, resize);
    const bool made = group != nullptr;
    delete group;
    return made;
}

// An item goes after the group's last item still in the content, else right after the group row.
CArea CORVDataGrid::InsertGroupItem(CORVDataGridGroupItem* group, int position, const StrWrapper& text, bool resize) {
    if (!group || group->GetJSObject().IsNull()) return CArea();
    // Only a group row of this grid takes items.
    if (!MemberVar_vecGroupInfo()->Last(group->GetJSObject())) return CArea();
    grid::GroupItemInfo* info = MemberVar_vecGroupItemInfo()->Last(group->GetJSObject());
    const ORV::ORVArray* items = info ? info->items.AsArray() : nullptr;
    const int n = items ? items->GetCount() : -1;
    if (position < n) return CArea();
    const int groupAt = IndexInParent(*group);
    if (groupAt < 0) return CArea();
    int at = groupAt + 1;
    for (int k = n - 1; k >= 0; --k) {
        const int itemAt = IndexInParent(CArea((*items)[k]));
        if (itemAt >= 0) {
            at = itemAt + 1;
            break;
        }
    }
    CArea row = InsertRow(at, text, false);
    if (info)
        info->items.AsArray()->push_back(CORVValue(row.GetJSObject()));
    else {
        grid::GroupItemInfo record{*group, CORVValue(ORV::ORVArray())};
        record.items.AsArray()->push_back(CORVValue(row.GetJSObject()));
        MemberVar_vecGroupItemInfo()->Append(std::move(record));
    }
    if (resize) ReSize(false);
    ReDraw();
    return row;
}

void CORVDataGrid::ExpandGroup(CArea& groupRow) {
    bool visible = true;
    if (grid::GroupInfo* info = MemberVar_vecGroupInfo()->Last(groupRow.GetJSObject())) {
        info->expanded = !info->expanded;
        visible = info->expanded;
    }
    if (grid::GroupItemInfo* items = MemberVar_vecGroupItemInfo()->Last(groupRow.GetJSObject())) {
        const ORV::ORVArray& rows = *items->items.AsArray();
        for (int k = 0; k < rows.GetCount(); ++k) {
            CArea row(rows[k]);
            row.SetVisible(m_handle, visible);
            RowHeaderOf(row).SetVisible(m_handle, visible);
        }
    }
    ReSize(false);
}

void CORVDataGrid::ExpandGroupScript(CArea groupRow) { ExpandGroup(groupRow); }

CArea CORVDataGrid::GetGroupByIndex(int index) {
    // Groups are found through their row headers' records: walk those, not every content row.
    grid::RecordList<grid::GroupInfo>& groups = *MemberVar_vecGroupInfo();
    for (grid::GroupInfo& group : groups.Records()) {
        const grid::GroupIndexInfo* named = MemberVar_vecGroupIndexInfo()->Last(group.groupHeader.GetJSObject());
        const grid::TypeInfo* kind = MemberVar_vecTypeInfo()->Last(group.groupHeader.GetJSObject());
        if (!named || named->groupIndex != index || !kind || kind->type != kGroupRow) continue;
        if (IndexInParent(group.groupRow) < 0 || RowHeaderOf(group.groupRow).GetJSObject() != group.groupHeader.GetJSObject())
            continue;
        // The first in row order among the live ones.
        CArea best = group.groupRow;
        int bestAt = IndexInParent(best);
        for (grid::GroupInfo& other : groups.Records()) {
            const grid::GroupIndexInfo* n2 = MemberVar_vecGroupIndexInfo()->Last(other.groupHeader.GetJSObject());
            const int at = IndexInParent(other.groupRow);
            if (n2 && n2->groupIndex == index && at >= 0 && at < bestAt) {
                best = other.groupRow;
                bestAt = at;
            }
        }
        return best;
    }
    return CArea();
}

// Only a group that went can leave the grid without rows; then its columns go too and
// "TotalWidth" starts again from 0.
void CORVDataGrid::RemoveGroupByIndex(int index) {
    CArea group = GetGroupByIndex(index);
    if (group.GetJSObject().IsNull()) return;
    // The items are read before the group row goes (a gone area's handle reads as null).
    const grid::GroupItemInfo* items = MemberVar_vecGroupItemInfo()->Last(group.GetJSObject());
    const ORV::ORVArray rows = items ? *items->items.AsArray() : ORV::ORVArray();
    TakeOutRow(group);
    for (int k = 0; k < rows.GetCount(); ++k) {
        CArea row(rows[k]);
        if (IndexInParent(row) >= 0) TakeOutRow(row);
    }
    if (ChildCount(FixCol()) == 0) {
        Header().DeleteAllAreas(m_handle, kNamed);
        SetVar(s_totalWidth, CORVValue(0));
    }
    ReSize(false);
    ReDraw();
}

void CORVDataGrid::RemoveGroupItemByIndex(CORVDataGridGroupItem* group, int position) {
    if (!group) return;
    grid::GroupItemInfo* info = MemberVar_vecGroupItemInfo()->Last(group->GetJSObject());
    if (!info) return;
    const ORV::ORVArray& rows = *info->items.AsArray();
    if (position < 0 || position >= rows.GetCount()) return;
    CArea row(rows[position]);
    if (IndexInParent(row) >= 0) TakeOutRow(row);
}

void CORVDataGrid::RemoveAllGroupItem() {
    std::vector<int> indexes;
    for (grid::GroupInfo& group : MemberVar_vecGroupInfo()->Records())
        if (const grid::GroupIndexInfo* named = MemberVar_vecGroupIndexInfo()->Last(group.groupHeader.GetJSObject()))
            indexes.push_back(named->groupIndex);
    for (int index : indexes) RemoveGroupByIndex(index);
}

// The group is the one whose row header was clicked; 146 still tells the caller's index.
void CORVDataGrid::rowGroupMouseUp(CArea area, int, int) {
    const grid::TypeInfo* kind = MemberVar_vecTypeInfo()->Last(area.GetJSObject());
    if (!kind || kind->type != kGroupRow) return;
    const grid::GroupIndexInfo* named = MemberVar_vecGroupIndexInfo()->Last(area.GetJSObject());
    const int index = named ? named->groupIndex : -1;
    grid::GroupInfo* group = MemberVar_vecGroupInfo()->Last(area.GetJSObject(), 1);
    if (!group) return;
    CArea groupRow = group->groupRow;
    ExpandGroup(groupRow);
    group = MemberVar_vecGroupInfo()->Last(area.GetJSObject(), 1);
    SelectRadio(area, !group->expanded);
    DispatchCustomEvent(kGroupClickEvent, static_cast<uint64_t>(static_cast<int64_t>(index)), kUnused, kUnused, kUnused);
}

// ---- selection ----

// An index with no row changes nothing.
void CORVDataGrid::SetRowItemsSelect(int row, bool select) {
    if (row < 0 || row >= ChildCount(Content())) return;
    const StrWrapper cellStyle(PropText(select ? "rowSelectedFont" : "unitItemText"));
    const StrWrapper headerStyle(PropText("fixColText"));
    CArea line = Child(Content(), row);
    CArea header = RowHeaderOf(line);
    const int state = select ? kSelected : kNormal;
    line.SetCurUIState(m_handle, state);
    line.SetMouseState(m_handle, !select);
    if (!header.GetJSObject().IsNull()) {
        header.SetCurUIState(m_handle, state);
        header.SetMouseState(m_handle, !select);
    }
    const int cells = ChildCount(line);
    for (int j = 0; j < cells; ++j) Restyle(CellTextOf(Child(line, j)), cellStyle);
    Restyle(TextOf(header, select ? "selected" : "normal"), headerStyle);
    ORV::ORVArray& selected = *MemberVar_SelRows();
    if (select) {
        if (!BoolVar(s_multiSel)) selected.clear();
        selected.push_back(CORVValue(line.GetJSObject()));
    } else {
        DropFromSelection(line);
    }
}

void CORVDataGrid::SetColItemsSelect(int column, bool select) {
    const StrWrapper picture(PropText(select ? "colSelectBack" : "itemNorImage"));
    const int rows = ChildCount(Content());
    for (int i = 0; i < rows; ++i) {
        CArea cell = Child(Child(Content(), i), column);
        if (cell.GetJSObject().IsNull()) return;
        ORV::CGraphicBase own = Graphic(cell, "bgImg", "normal");
        ORV::CImageGraphic image(own.GetJSObject().IsNull()
                                     ? Graphic(cell.GetArea(m_handle, StrWrapper("ComboxValue")), "bgImg", "normal")
                                     : own);
        image.SetPicturePath(m_handle, picture);
        if (!select) SetVar(s_selColIndex, CORVValue(-1));
    }
    ReDraw();
}

void CORVDataGrid::SelectRadio(CArea rowHeader, bool select) {
    CArea icon = rowHeader.GetJSObject().IsNull() ? CArea() : rowHeader.GetArea(m_handle, StrWrapper("RadioIcon"));
    icon.SetCurUIState(m_handle, select ? kSelected : kNormal);
    icon.SetMouseState(m_handle, !select);
    ReDraw();
}

ORV::ORVArray CORVDataGrid::GetCurSelRows() { return *MemberVar_SelRows(); }

int CORVDataGrid::GetCurSelRowIndex() {
    const ORV::ORVArray& selected = *MemberVar_SelRows();
    if (selected.empty()) return -1;
    const ORV::ORVJSObject first = selected[0].AsObject();
    if (first.IsNull()) return -1;
    return IndexInParent(CArea(CORVValue(first)));
}

void CORVDataGrid::SetMultiSel(bool multiSel) { SetVar(s_multiSel, CORVValue(multiSel)); }

void CORVDataGrid::RowMouseDown(CArea row, int, int) {
    SetColItemsSelect(IntVar(s_selColIndex), false);
    const int index = IndexInParent(row);
    if (BoolVar(s_multiSel) && MemberVar_SelRows()->find(CORVValue(row.GetJSObject())) >= 0) return;
    DispatchCustomEvent(kRowMouseDownEvent, static_cast<uint64_t>(static_cast<int64_t>(index)), kUnused, kUnused, kUnused);
}

void CORVDataGrid::ItemMouseDown(CArea cell, int, int) {
    CArea header = RowHeaderOf(cell.GetParentArea(m_handle));
    const grid::TypeInfo* kind = MemberVar_vecTypeInfo()->Last(header.GetJSObject());
    const int type = kind ? kind->type : 0;
    const grid::GroupIndexInfo* named = MemberVar_vecGroupIndexInfo()->Last(header.GetJSObject());
    const int groupIndex = named ? named->groupIndex : -1;
    const int column = IndexInParent(cell);
    const std::string text = TextString(CellTextOf(cell));
    const int row = type == kGroupRow ? groupIndex : IndexInParent(header);
    DispatchCustomEvent(kCellMouseDownEvent, static_cast<uint64_t>(static_cast<int64_t>(type)),
                        static_cast<uint64_t>(static_cast<int64_t>(column)), static_cast<uint64_t>(static_cast<int64_t>(row)),
                        reinterpret_cast<uint64_t>(text.c_str()));
}

// Icons have no kind records, so a click on one finds nothing to do.
void CORVDataGrid::radioIconMouseUp(CArea, int, int) {}

void CORVDataGrid::BgMouseUp(CArea, int, int) { SetColItemsSelect(IntVar(s_selColIndex), false); }

void CORVDataGrid::HeaderUnitMouseRDown(CArea header, int, int) {
    ORV::CCtrlBase* editor = MemberVar_editCtrl();
    if (!editor->GetJSObject().IsNull() && editor->IsVisible()) editor->SetVisible(false);
    const int selected = IntVar(s_selColIndex);
    if (selected != -1) SetColItemsSelect(selected, false);
    const int column = IndexInParent(header);
    SetVar(s_selColIndex, CORVValue(column));
    SetColItemsSelect(column, true);
}

// ---- sorting and column resizing ----

namespace {

// The edge band of a column header: 5 px inside each side, both ends included.
constexpr int kEdgeBand = 5;

bool InLeftBand(const ORV::Rect& r, int x) { return x >= r.left && x <= r.left + kEdgeBand; }
bool InRightBand(const ORV::Rect& r, int x) { return x >= r.right - kEdgeBand && x <= r.right; }

// Set while the editor's text is written back: hiding the focused editor loses its focus, and
// the 208 that comes of it must not write the same text a second time.
bool g_writingBack = false;

}  // namespace

void CORVDataGrid::SetSortColByIndex(int column) { SetVar(s_sortColIndex, CORVValue(column)); }

int CORVDataGrid::CompareBytes(const StrWrapper& first, const StrWrapper& second) {
    const size_t a = first.GetLength(), b = second.GetLength();
    const size_t common = std::min(a, b);
    // memcmp compares bytes as unsigned char, whatever the signedness of char.
    const int order = common ? std::memcmp(first.GetText(), second.GetText(), common) : 0;
    if (order != 0) return order < 0 ? -1 : 1;
    return a < b ? -1 : a > b ? 1 : 0;
}

int CORVDataGrid::Compare(const StrWrapper& first, const StrWrapper& second) { return CompareBytes(first, second); }

int CORVDataGrid::sortFun(CArea first, CArea second) {
    const int column = IntVar(s_sortColIndex);
    const int type = std::max(ColumnType(column), kTextColumn);
    const auto key = [&](const CArea& row) -> StrWrapper {
        if (column < 0 || row.GetJSObject().IsNull() || type > kComboColumn) return StrWrapper("");
        const ORV::CTextGraphic text = CellText(row.GetChildAreaByIndex(m_handle, column, kByIndex), column);
        return StrWrapper(TextString(text));
    };
    const int result = CompareBytes(key(first), key(second));
    return BoolVar(s_positiveSort) ? result : -result;
}

std::vector<ORV::ORVJSObject> CORVDataGrid::ChildList(const CArea& parent) {
    std::vector<ORV::ORVJSObject> list;
    const CORVValue items = parent.GetChildAreaItems(m_handle, kNamed);
    if (const ORV::ORVArray* array = items.AsArray()) {
        list.reserve(array->GetCount());
        for (int i = 0; i < array->GetCount(); ++i) list.push_back((*array)[i].AsObject());
    }
    return list;
}

namespace {

ORV::ORVArray AsValues(const std::vector<ORV::ORVJSObject>& handles) {
    ORV::ORVArray values;
    for (const ORV::ORVJSObject& handle : handles) values.push_back(CORVValue(handle));
    return values;
}

}  // namespace

// Each row's key is read once, in one pass over the column; one stable sort per run of rows
// between group rows. Keys compare as std::string does: bytes as unsigned values, a common prefix
// putting the shorter first, as CompareBytes.
void CORVDataGrid::SortRows(int column, bool ascending) {
    if (column < 0 || column >= ChildCount(Header())) return;
    std::vector<ORV::ORVJSObject> rows = ChildList(Content());
    // A column without a kind sorts by its cells' "text", as "sortFun" reads it.
    const std::vector<std::string> keys = ColumnTexts(column, std::max(ColumnType(column), kTextColumn));
    if (keys.size() != rows.size()) return;
    std::vector<size_t> run;
    const auto byKey = [&](size_t a, size_t b) {
        const int order = keys[a].compare(keys[b]);
        return ascending ? order < 0 : order > 0;
    };
    const std::vector<ORV::ORVJSObject> before = rows;
    size_t start = 0;
    const auto flush = [&](size_t end) {
        std::stable_sort(run.begin(), run.end(), byKey);
        for (size_t k = 0; k < run.size(); ++k) rows[start + k] = before[run[k]];
        run.clear();
        start = end + 1;
    };
    grid::RecordList<grid::GroupInfo>& groups = *MemberVar_vecGroupInfo();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (groups.Last(rows[i])) {
            flush(i);
            continue;
        }
        run.push_back(i);
    }
    flush(rows.size());
    if (rows != before) Content().SetChildAreaOrder(m_handle, AsValues(rows));
}

// The row headers of the rows, in row order, then any others in the order they stand; every
// header stays the same area. The headers are looked up by id in one sorted list (no allocation
// per row), and an order that is already the one standing is left alone, so no layout follows.
void CORVDataGrid::fixColSortByContent() {
    const std::vector<ORV::ORVJSObject> rows = ChildList(Content());
    const std::vector<ORV::ORVJSObject> headers = ChildList(FixCol());
    std::vector<uint64_t> ids;
    ids.reserve(headers.size());
    for (const ORV::ORVJSObject& header : headers) ids.push_back(header.GetId());
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    std::vector<char> placed(ids.size(), 0);
    // The slot of a listed header's id, or -1 for an area that is not listed.
    const auto slot = [&ids](uint64_t id) -> ptrdiff_t {
        const auto at = std::lower_bound(ids.begin(), ids.end(), id);
        return at != ids.end() && *at == id ? at - ids.begin() : -1;
    };
    std::vector<ORV::ORVJSObject> order;
    order.reserve(headers.size());
    grid::RecordList<grid::FixRowInfo>& records = *MemberVar_vecFixRowInfo();
    for (const ORV::ORVJSObject& row : rows) {
        const grid::FixRowInfo* info = records.Last(row);
        if (!info) continue;
        const ORV::ORVJSObject& header = info->rowHeader.GetJSObject();
        const ptrdiff_t at = slot(header.GetId());
        if (at >= 0 && !placed[at]) {
            placed[at] = 1;
            order.push_back(header);
        }
    }
    for (const ORV::ORVJSObject& header : headers)
        if (!placed[slot(header.GetId())]) order.push_back(header);
    if (order != headers) FixCol().SetChildAreaOrder(m_handle, AsValues(order));
}

void CORVDataGrid::SortColumn() { fixColSortByContent(); }

void CORVDataGrid::HeaderUnitMouseDown(CArea header, int x, int) {
    const ORV::Rect r = header.GetRect(header.GetJSObject());
    const bool left = InLeftBand(r, x), right = InRightBand(r, x);
    if (left || right) SetVar(s_dragMove, CORVValue(true));
    CArea* drag = MemberVar_dragArea();
    if (right) *drag = header;
    if (left) {
        const int index = IndexInParent(header);
        *drag = index >= 1 && index < ChildCount(Header()) ? Child(Header(), index - 1) : CArea();
    }
    if (drag->GetJSObject().IsNull()) return;
    SetVar(s_downPositionX, CORVValue(x));
    SetVar(s_oldWidth, CORVValue(ORV::Truncated(WidthValue(*drag))));
    SetCaptureArea(header);
}

void CORVDataGrid::HeaderUnitMouseMove(CArea header, int x, int) {
    if (!BoolVar(s_columnCanDrag)) return;
    const ORV::Rect r = header.GetRect(header.GetJSObject());
    SetCurCursor(StrWrapper(InLeftBand(r, x) || InRightBand(r, x) ? "SizeWE" : "Arrow"));
    CArea* drag = MemberVar_dragArea();
    if (drag->GetJSObject().IsNull() || !BoolVar(s_dragMove)) return;
    const int width = std::max(IntVar(s_oldWidth) + x - IntVar(s_downPositionX), IntVar(s_dragLimitWidth));
    SetWidthValue(*drag, width);
    Header().ReSize(m_handle);
    Content().ReSize(m_handle);
    ReDrawImmediately();
}

void CORVDataGrid::HeaderUnitMouseUp(CArea header, int, int) {
    const int column = IntVar(s_sortColIndex);
    if (!BoolVar(s_dragMove) && column >= 0 && IndexInParent(header) == column) {
        const bool ascending = BoolVar(s_positiveSort);
        CArea arrow = header.GetArea(m_handle, StrWrapper("sortArrow"));
        arrow.SetVisible(m_handle, true);
        ORV::CImageGraphic(Graphic(arrow, "sortImg", "normal"))
            .SetPicturePath(m_handle, StrWrapper(PropText(ascending ? "positiveSortImage" : "reverseSortImage")));
        WriteBackOpenEdit();
        SortRows(column, ascending);
        fixColSortByContent();
        SetVar(s_positiveSort, CORVValue(!ascending));
    }
    SetVar(s_dragMove, CORVValue(false));
    SetNeedDraw(true);
    ReSize(false);
    ReDraw();
}

// ---- editing and combo cells ----

std::pair<int, int> CORVDataGrid::CellPlace(const CArea& cell) {
    if (cell.GetJSObject().IsNull()) return {-1, -1};
    CArea row = cell.GetParentArea(m_handle);
    if (row.GetJSObject().IsNull() || row.GetParentArea(m_handle).GetJSObject() != Content().GetJSObject()) return {-1, -1};
    return {IndexInParent(row), IndexInParent(cell)};
}

bool CORVDataGrid::IsTextCell(const CArea& area) {
    if (CellPlace(area).first < 0) return false;
    return !TextOf(area, "normal").GetJSObject().IsNull();
}

void CORVDataGrid::RaiseCellEvent(int event, std::pair<int, int> place, const std::string& text) {
    ORV::ORVArray where;
    where.push_back(CORVValue(place.first));
    where.push_back(CORVValue(place.second));
    const std::string copy = text;
    DispatchCustomEvent(event, reinterpret_cast<uint64_t>(&where), reinterpret_cast<uint64_t>(copy.c_str()), kUnused,
                        kUnused);
}

void CORVDataGrid::UnitItemMouseDoubleClick(CArea cell, int, int) {
    ORV::CCtrlBase* editor = MemberVar_editCtrl();
    if (editor->GetJSObject().IsNull()) return;
    SetColItemsSelect(IntVar(s_selColIndex), false);
    *MemberVar_clickedArea() = cell;
    const ORV::Rect c = cell.GetRect(cell.GetJSObject());
    const ORV::Rect g = GetRect();
    const int dx = c.left - g.left, dy = c.top - g.top;
    if (dx < PropInt("fixHeaderWidth") || dy < PropInt("fixHeaderHeight")) return;
    if (CRelativeLayout* layout = editor->GetLayout()) {
        layout->SetHorValue(dx);
        layout->SetVerValue(dy);
        layout->SetWidthValue(c.GetWidth());
        layout->SetHeightValue(c.GetHeight());
    }
    editor->SetVisible(true);
    editor->ReSize(false);
    ORV::CJsCppAPIs::SetFocus(editor->GetJSObject(), true);
    ORV::CTextGraphic text = TextOf(cell, "normal");
    const std::string shown = TextString(text);
    ORV::WithSibling<CORVEditCtrl>(editor->GetJSObject(), [&](CORVEditCtrl& edit) {
        edit.UpdateFocusImage(true, true);
        edit.SetText(StrWrapper(shown));
    });
    text.SetText(m_handle, StrWrapper(""));
    editor->SetEventHandle(CORVEditCtrl::kLoseFocusEvent, GetCtrlBase()->GetFunctionHandle(StrWrapper("SetUnitText")), true,
                           CORVValue(m_handle));
    RaiseCellEvent(kEditOpenedEvent, CellPlace(cell), shown);
}

void CORVDataGrid::SetUnitText() {
    if (g_writingBack) return;
    ORV::CCtrlBase* editor = MemberVar_editCtrl();
    const CArea cell = *MemberVar_clickedArea();
    if (editor->GetJSObject().IsNull() || !IsTextCell(cell)) return;
    std::string text;
    ORV::WithSibling<CORVEditCtrl>(editor->GetJSObject(),
                                   [&](CORVEditCtrl& edit) { text = edit.GetText().ToStdString(); });
    TextOf(cell, "normal").SetText(m_handle, StrWrapper(text));
    g_writingBack = true;
    editor->SetVisible(false);
    g_writingBack = false;
    RaiseCellEvent(kCellTextEvent, CellPlace(cell), text);
}

void CORVDataGrid::WriteBackOpenEdit() {
    ORV::CCtrlBase* editor = MemberVar_editCtrl();
    if (!editor->GetJSObject().IsNull() && editor->IsVisible()) SetUnitText();
}

void CORVDataGrid::ComboBtnUp(CArea button) {
    SetColItemsSelect(IntVar(s_selColIndex), false);
    const CArea cell = button.GetParentArea(m_handle);
    ORV::ORVArray& items = *MemberVar_ComboItems();
    items.clear();
    if (!cell.GetJSObject().IsNull())
        for (const grid::ComboInfo* info : MemberVar_vecComboInfo()->All(cell.GetJSObject()))
            items.push_back(CORVValue(info->items.c_str()));
    showPopulist(button);
}

void CORVDataGrid::showPopulist(CArea button) {
    const StrWrapper name("popupList");
    ORV::CCtrlBase* popup = MemberVar_popupList();
    *popup = ORV::CJsCppAPIs::CreatePopList(name, 1);
    const ORV::ORVJSObject popupHandle = popup->GetJSObject();
    ORV::WithSibling<CORVPopupList>(popupHandle, [&](CORVPopupList& list) {
        list.SetPopupListName(name);
        list.SetPopupListID(1);
        list.UpdateItems(*MemberVar_ComboItems());
        ORV::CCtrlBase(popupHandle)
            .SetEventHandle(CORVPopupList::kChoiceEvent, GetCtrlBase()->GetFunctionHandle(StrWrapper("setText")), true,
                            CORVValue(m_handle));
        *MemberVar_clickedArea() = button;
        const CArea cell = button.GetParentArea(m_handle);
        const ORV::Rect c = cell.GetRect(cell.GetJSObject());
        const ORV::ORVArray window = ORV::CJsCppAPIs::GetWindowRect(m_handle);
        const int wx = window.GetCount() > 1 ? window[0].AsInt() : 0;
        const int wy = window.GetCount() > 1 ? window[1].AsInt() : 0;
        const int height = static_cast<int>(std::min<uint64_t>(list.GetPreferenceHeight(), INT32_MAX));
        ORV::CJsCppAPIs::ShowPopList(ORV::CCtrlBase(popupHandle), name, wx + c.left, wy + c.top + c.GetHeight(), c.GetWidth(),
                                     height, 1);
    });
}

// Only a combo button in "clickedArea" names a combo cell: anything else there is left alone.
void CORVDataGrid::setText(ORV::CCtrlBase, const ORV::ORVArray& values) {
    if (values.GetCount() < 2) return;
    const CArea button = *MemberVar_clickedArea();
    if (!SameText(NameOf(button), StrWrapper("ComboxButton"))) return;
    const CArea cell = button.GetParentArea(m_handle);
    if (CellPlace(cell).first < 0) return;
    ORV::CTextGraphic(Graphic(cell.GetArea(m_handle, StrWrapper("ComboxValue")), "Text", "normal"))
        .SetText(m_handle, values[1].AsString());
}

// ---- scrolling, drawing, creation ----

void CORVDataGrid::SetHorOffset(int offset) {
    SetVar(s_horOffset, CORVValue(offset));
    for (const char* name : {"header", "content"}) {
        CArea area = GetArea(StrWrapper(name), kNamed);
        area.SetHorOffset(m_handle, offset);
        area.ReSize(m_handle);
    }
}

void CORVDataGrid::SetVerOffset(int offset) {
    SetVar(s_verOffset, CORVValue(offset));
    for (const char* name : {"fixCol", "content"}) {
        CArea area = GetArea(StrWrapper(name), kNamed);
        area.SetVerOffset(m_handle, offset);
        area.ReSize(m_handle);
    }
}

void CORVDataGrid::onFinishCreate(CArea) {
    *MemberVar_fixColAreaTemp() = GetArea(StrWrapper("fixCol"), kNamed);
    *MemberVar_contentAreaTemp() = GetArea(StrWrapper("content"), kNamed);
    *MemberVar_fixHeaderAreaTemp() = GetArea(StrWrapper("fixHeader"), kNamed);
    *MemberVar_headerAreaTemp() = GetArea(StrWrapper("header"), kNamed);
    *MemberVar_groupRowAreaTemp() = GetArea(StrWrapper("groupRow"), kNamed);
    *MemberVar_fixColUnitAreaTemp() = FixCol().GetArea(m_handle, StrWrapper("fixColUnit"));

    const std::string editorName = PropText("editControlName");
    if (!editorName.empty()) {
        *MemberVar_editCtrl() = GetControlBaseByName(StrWrapper(editorName));
        if (!MemberVar_editCtrl()->GetJSObject().IsNull()) MemberVar_editCtrl()->SetVisible(false);
    }
    *MemberVar_hScrollBar() = Content().GetHorScrollBar(m_handle);
    *MemberVar_vScrollBar() = Content().GetVerScrollBar(m_handle);

    ORV::CCtrlBase self(m_handle);
    const CORVValue target(m_handle);
    ORV::CCtrlBase* bar = MemberVar_vScrollBar();
    if (!bar->GetJSObject().IsNull())
        bar->SetEventHandle(CORVScrollBar::kScrolledEvent, self.GetFunctionHandle(StrWrapper("OnVScrollDrag")), true, target);
    self.SetEventHandle(149, self.GetFunctionHandle(StrWrapper("VerScrollEvent")), true, target);
    self.SetEventHandle(150, self.GetFunctionHandle(StrWrapper("HorScrollEvent")), true, target);
    if (ORV::CORVRes::IsTestState()) CreateDemoData();
}

void CORVDataGrid::WheelScript(int, int, int delta) { wheelEvent(delta); }

// The wheel moves the content 30 px a notch, counting every row as "fixHeaderHeight" high.
void CORVDataGrid::wheelEvent(int delta) {
    ORV::CCtrlBase* bar = MemberVar_vScrollBar();
    if (bar->GetJSObject().IsNull()) return;
    const int docHeight = ORV::ClampedToInt(int64_t{PropInt("fixHeaderHeight")} * ChildCount(Content()));
    const int ctrlHeight = Content().GetRect(Content().GetJSObject()).GetHeight();
    SetVar(s_docHeight, CORVValue(docHeight));
    SetVar(s_ctrlHeight, CORVValue(ctrlHeight));
    if (docHeight < ctrlHeight) return;
    // In 64 bits: the offset a host set may lie anywhere in the 32-bit range.
    const int64_t stepped = int64_t{IntVar(s_verOffset)} + (delta > 0 ? kWheelStep : -kWheelStep);
    const int offset = ORV::ClampedToInt(std::max<int64_t>(std::min<int64_t>(stepped, 0), int64_t{ctrlHeight} - docHeight));
    SetVar(s_verOffset, CORVValue(offset));
    Content().SetVerScroll(m_handle, offset);
    ORV::WithSibling<CORVScrollBar>(bar->GetJSObject(), [&](CORVScrollBar& scrollBar) { scrollBar.SetScrollPos(offset); });
}

void CORVDataGrid::OnVScrollDrag(ORV::CCtrlBase, const ORV::ORVArray& values) {
    if (values.GetCount() < 2) return;
    SetVar(s_verOffset, CORVValue(-values[1].AsInt()));
}

void CORVDataGrid::VerScrollEvent(ORV::CCtrlBase, const ORV::ORVArray& values) {
    if (values.GetCount() < 2) return;
    FixCol().SetVerOffset(m_handle, values[1].AsInt());
    FixCol().ReSize(m_handle);
}

void CORVDataGrid::HorScrollEvent(ORV::CCtrlBase, const ORV::ORVArray& values) {
    if (values.GetCount() < 2) return;
    Header().SetHorOffset(m_handle, values[1].AsInt());
    Header().ReSize(m_handle);
}

void CORVDataGrid::BgMouseMoveScript(CArea, int x, int y) { BgMouseMove(x, y); }

void CORVDataGrid::BgMouseMove(int x, int y) {
    const int columns = ChildCount(Header());
    if (columns == 0) return;
    if (BoolVar(s_columnCanDrag)) {
        const ORV::Rect first = Child(Header(), 0).GetRect(Child(Header(), 0).GetJSObject());
        CArea lastColumn = Child(Header(), columns - 1);
        const ORV::Rect last = lastColumn.GetRect(lastColumn.GetJSObject());
        const ORV::Rect strip = Header().GetRect(Header().GetJSObject());
        // Five pixels either side of the columns' edges, in 64 bits: an edge can be at the int limit.
        const int64_t margin = 5;
        if (x < first.right - margin || x > last.right + margin || y < strip.top || y > strip.bottom)
            SetCurCursor(StrWrapper("Arrow"));
    }
    if (!BoolVar(s_scrollBarAutoHide)) return;
    ORV::CCtrlBase* vBar = MemberVar_vScrollBar();
    ORV::CCtrlBase* hBar = MemberVar_hScrollBar();
    const auto inside = [&](const ORV::CCtrlBase& bar) {
        const ORV::Rect r = bar.GetRect(bar.GetJSObject());
        return x > r.left && x < r.right && y > r.top && y < r.bottom;
    };
    const auto contentRect = [&]() { return Content().GetRectObject(Content().GetJSObject()); };
    if (!vBar->GetJSObject().IsNull() && BoolVar(s_showVScrollBar)) {
        if (inside(*vBar)) {
            SetVar(s_vScrollBarShowMark, CORVValue(true));
            vBar->SetVisible(true);
            vBar->ReSize(false);
            if (!hBar->GetJSObject().IsNull()) {
                const CRelativeLayout* vLayout = vBar->GetLayout();
                if (CRelativeLayout* hLayout = hBar->GetLayout())
                    hLayout->SetWidthValue(GetWidth() - (vLayout ? vLayout->GetWidthValue() : 0));
                hBar->ReSize(false);
            }
        } else {
            vBar->SetVisible(false);
            SetVar(s_vScrollBarShowMark, CORVValue(false));
            vBar->ReSize(false);
            if (ORV::Rect* rect = contentRect()) rect->SetWidth(Header().GetRect(Header().GetJSObject()).GetWidth());
        }
    }
    if (!hBar->GetJSObject().IsNull() && BoolVar(s_showHScrollBar)) {
        if (inside(*hBar)) {
            SetVar(s_hScrollBarShowMark, CORVValue(true));
            hBar->SetVisible(true);
            if (CRelativeLayout* hLayout = hBar->GetLayout()) hLayout->SetWidthValue(GetWidth());
            hBar->ReSize(false);
        } else {
            hBar->SetVisible(false);
            SetVar(s_hScrollBarShowMark, CORVValue(false));
            hBar->ReSize(false);
            if (ORV::Rect* rect = contentRect()) rect->SetHeight(FixCol().GetRect(FixCol().GetJSObject()).GetHeight());
        }
    }
}

void CORVDataGrid::CustomDrawFun(ORV::CRender surface, CArea) {
    const bool verLines = PropBool("bShowVerLine");
    const bool horLines = PropBool("bShowHorLine");
    const bool border = PropBool("bShowBorderLine");
    const StrWrapper verColor(PropText("sVerLineColor"));
    const StrWrapper horColor(PropText("sHorLineColor"));
    const StrWrapper borderColor(PropText("sBorderLineColor"));
    const auto rectOf = [&](const CArea& area) { return area.GetRect(area.GetJSObject()); };
    const ORV::Rect corner = ORV::AreaOf(*this, "fixHeader").GetRect(ORV::AreaOf(*this, "fixHeader").GetJSObject());
    const ORV::Rect fixCol = rectOf(FixCol());
    const ORV::Rect header = rectOf(Header());
    const ORV::Rect content = rectOf(Content());
    if (verLines) {
        surface.DrawLine(corner.right, corner.top, corner.right, fixCol.bottom, verColor, 1, 0);
        const int columns = ChildCount(Header());
        for (int j = 0; j < columns; ++j) {
            const ORV::Rect c = rectOf(Child(Header(), j));
            if (c.right < corner.right) continue;
            surface.DrawLine(c.right, c.top, c.right, content.bottom, verColor, 1, 0);
        }
    }
    if (horLines) {
        surface.DrawLine(corner.left, corner.bottom, header.right, corner.bottom, horColor, 1, 0);
        int first = 0, shown = 0;  // only the row headers in view
        FixCol().GetChildAreasInRect(m_handle, fixCol, &first, &shown);
        for (int i = first; i < first + shown; ++i) {
            CArea rowHeader = Child(FixCol(), i);
            const ORV::Rect r = rectOf(rowHeader);
            if (r.bottom < corner.bottom || !rowHeader.GetNeedResize(m_handle)) continue;
            surface.DrawLine(fixCol.left, r.bottom, content.right, r.bottom, horColor, 1, 0);
        }
    }
    if (border) {
        surface.DrawLine(corner.left, corner.top, corner.left, fixCol.bottom, borderColor, 1, 0);
        surface.DrawLine(header.right, corner.top, header.right, fixCol.bottom, borderColor, 2, 0);
        surface.DrawLine(corner.left, corner.top, header.right, corner.top, borderColor, 1, 0);
        surface.DrawLine(corner.left, fixCol.bottom, header.right, fixCol.bottom, borderColor, 2, 0);
    }
    ReDraw();
}

void CORVDataGrid::CreateDemoData() {
    ORV::AreaOf(*this, "background").SetMouseState(m_handle, false);
    SetPropValue(StrWrapper("sHorLineColor"), CORVValue("0xffdbdee7"), true);
    SetPropValue(StrWrapper("sVerLineColor"), CORVValue("0xffdbdee7"), true);
    const ORV::Color grey(255, 250, 250, 250);
    const ORV::Color white(255, 255, 255, 255);
    SetHeaderBgDrawColor(true);
    SetFixHeaderBgColor(grey);
    SetBgColorByState(Enum<ORV::UISTATE>(1), white);
    SetBgDrawColor(true);
    SetFixHeaderText(StrWrapper("250"));
    SetFixHeaderWidth(0);
    SetFixHeaderHeight(0);
    for (int c = 0; c < 7; ++c) {
        InsertColumn(c, StrWrapper("0"), 50, kTextColumn);
        SetColHeaderItemBgColor(c, grey);
    }
    for (int r = 0; r < 5; ++r) {
        InsertRow(r, StrWrapper("\xC3\x81\xC3\x90"), false);
        const ORV::Color& shade = r % 2 ? grey : white;
        SetRowHeaderItemBgColor(r, shade);
        SetRowBgColor(r, shade);
    }
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 7; ++c) {
            SetItemText(r, c, StrWrapper(std::to_string(c) + std::to_string(r)), StrWrapper("0"));
            SetContentItemBgColor(r, c, ORV::Color(255, 0, 0, 255));
        }
}

bool CORVDataGrid::OwnsArea(const CArea& area) const {
    if (area.GetJSObject().IsNull()) return false;
    return area.GetOwnerControl(area.GetJSObject()).GetJSObject() == m_handle;
}

// ---- flat functions ----

using namespace ORV::flat;

namespace {

std::vector<std::string> Texts(const ORV::ORVArray& array) {
    std::vector<std::string> texts;
    texts.reserve(array.GetCount());
    for (int i = 0; i < array.GetCount(); ++i) texts.push_back(array[i].AsString().ToStdString());
    return texts;
}

void OutTextArray(ORVArrayRecord* record, const ORV::ORVArray& array) { OutTexts(record, Texts(array)); }

// An area argument: only a live area of this grid is acted on.
CArea GridArea(CORVDataGrid* grid, const ORVEngineHandle* address) {
    CArea area = InArea(address);
    return grid->OwnsArea(area) ? area : CArea();
}

}  // namespace

ORV_FLAT_NEW_DELETE(DataGrid, CORVDataGrid)

extern "C" {
// columns and rows
ORVKERNEL_API void DataGrid_DeleteColumnByName(CORVDataGrid* p, const ORVStrRecord* name) try {
    p->DeleteColumnByName(InText(name));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_DeleteColumnByIndex(CORVDataGrid* p, int32_t column) try {
    p->DeleteColumnByIndex(column);
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_DeleteRowByName(CORVDataGrid* p, const ORVStrRecord* name) try {
    p->DeleteRowByName(InText(name));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_DeleteRowByIndex(CORVDataGrid* p, int32_t row) try {
    p->DeleteRowByIndex(row);
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_GetColInfoByName(CORVDataGrid* p, const ORVStrRecord* name, ORVArrayRecord* texts) try {
    OutTextArray(texts, p->GetColInfoByName(InText(name)));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_GetColInfoByIndex(CORVDataGrid* p, int32_t column, ORVArrayRecord* texts) try {
    OutTextArray(texts, p->GetColInfoByIndex(column));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_GetRowInfoByIndex(CORVDataGrid* p, int32_t row, ORVArrayRecord* texts) try {
    OutTextArray(texts, p->GetRowInfoByIndex(row));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_GetHeaderInfo(CORVDataGrid* p, ORVArrayRecord* texts) try {
    OutTextArray(texts, p->GetHeaderInfo());
} ORV_FLAT_CATCH
ORVKERNEL_API void* DataGrid_InsertRow(CORVDataGrid* p, int32_t index, const ORVStrRecord* name, int32_t showRadio) try {
    return OutHandle(p->InsertRow(index, InText(name), InBool(showRadio)));
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void* DataGrid_InsertColumn(CORVDataGrid* p, int32_t index, const ORVStrRecord* name, int32_t width,
                                          int32_t type) try {
    return OutHandle(p->InsertColumn(index, InText(name), width, type));
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void DataGrid_SetColumnWidth(CORVDataGrid* p, int32_t column, int32_t width) try {
    p->SetColumnWidth(column, width);
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t DataGrid_GetRowCount(CORVDataGrid* p) try { return p->GetRowCount(); } ORV_FLAT_CATCH_RESULT
ORVKERNEL_API int32_t DataGrid_GetColCount(CORVDataGrid* p) try { return p->GetColCount(); } ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void DataGrid_SetFixHeaderText(CORVDataGrid* p, const ORVStrRecord* text) try {
    p->SetFixHeaderText(InText(text));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetFixHeaderWidth(CORVDataGrid* p, int32_t width) try {
    p->SetFixHeaderWidth(width);
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetFixHeaderHeight(CORVDataGrid* p, int32_t height) try {
    p->SetFixHeaderHeight(height);
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_ShowHorLine(CORVDataGrid* p, int32_t show) try {
    p->ShowHorLine(InBool(show));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_ShowVerLine(CORVDataGrid* p, int32_t show) try {
    p->ShowVerLine(InBool(show));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetHorLineColor(CORVDataGrid* p, const ORVStrRecord* color) try {
    p->SetHorLineColor(InText(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetVerLineColor(CORVDataGrid* p, const ORVStrRecord* color) try {
    p->SetVerLineColor(InText(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetColumnCanDrag(CORVDataGrid* p, int32_t canDrag) try {
    p->SetColumnCanDrag(InBool(canDrag));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_ScrollToRowByIndex(CORVDataGrid* p, int32_t row) try {
    p->ScrollToRowByIndex(row);
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_ShowHorScrollBar(CORVDataGrid* p, int32_t show) try {
    p->ShowHorScrollBar(InBool(show));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_ShowVerScrollBar(CORVDataGrid* p, int32_t show) try {
    p->ShowVerScrollBar(InBool(show));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetRowHeight(CORVDataGrid* p, int32_t height) try {
    p->SetRowHeight(height);
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetRowHeightByIndex(CORVDataGrid* p, int32_t row, int32_t height) try {
    p->SetRowHeightByIndex(row, height);
} ORV_FLAT_CATCH
// cell texts and styles
ORVKERNEL_API void DataGrid_SetFixHeaderTextStyle(CORVDataGrid* p, const ORVStrRecord* style) try {
    p->SetFixHeaderTextStyle(InText(style));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetHeaderTextStyle(CORVDataGrid* p, const ORVStrRecord* style) try {
    p->SetHeaderTextStyle(InText(style));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetUnitItemTextStyle(CORVDataGrid* p, const ORVStrRecord* style) try {
    p->SetUnitItemTextStyle(InText(style));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetFixColTextStyle(CORVDataGrid* p, const ORVStrRecord* style) try {
    p->SetFixColTextStyle(InText(style));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetHeaderBgDrawColor(CORVDataGrid* p, int32_t drawColor) try {
    p->SetHeaderBgDrawColor(InBool(drawColor));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetBgDrawColor(CORVDataGrid* p, int32_t drawColor) try {
    p->SetBgDrawColor(InBool(drawColor));
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t DataGrid_IsBgDrawColor(CORVDataGrid* p) try {
    return OutBool(p->IsBgDrawColor());
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void DataGrid_SetBgImgByState(CORVDataGrid* p, int32_t state, const ORVStrRecord* path) try {
    p->SetBgImgByState(state, InText(path));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetBgColorByState(CORVDataGrid* p, int32_t state, ORVColor color) try {
    p->SetBgColorByState(state, InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t DataGrid_CheckExist(CORVDataGrid* p, int32_t row, int32_t column, const ORVStrRecord* text) try {
    return OutBool(p->CheckExist(row, column, InText(text)));
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void DataGrid_SetScrollBarAutoHide(CORVDataGrid* p, int32_t autoHide) try {
    p->SetScrollBarAutoHide(InBool(autoHide));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetFixHeaderTextHorAlign(CORVDataGrid* p, const ORVStrRecord* align) try {
    p->SetFixHeaderTextHorAlign(InText(align));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetFixHeaderTextColor(CORVDataGrid* p, ORVColor color) try {
    p->SetFixHeaderTextColor(InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetColHeaderItemTextHorAlign(CORVDataGrid* p, int32_t column, const ORVStrRecord* align) try {
    p->SetColHeaderItemTextHorAlign(column, InText(align));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetColHeaderItemTextColor(CORVDataGrid* p, int32_t column, ORVColor color) try {
    p->SetColHeaderItemTextColor(column, InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetRowHeaderItemTextHorAlign(CORVDataGrid* p, int32_t row, const ORVStrRecord* align) try {
    p->SetRowHeaderItemTextHorAlign(row, InText(align));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetRowHeaderItemTextColor(CORVDataGrid* p, int32_t row, ORVColor color) try {
    p->SetRowHeaderItemTextColor(row, InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetContentItemTextHorAlign(CORVDataGrid* p, int32_t row, int32_t column,
                                                       const ORVStrRecord* align) try {
    p->SetContentItemTextHorAlign(row, column, InText(align));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetContentItemTextColor(CORVDataGrid* p, int32_t row, int32_t column, ORVColor color) try {
    p->SetContentItemTextColor(row, column, InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetContentItemBgColor(CORVDataGrid* p, int32_t row, int32_t column, ORVColor color) try {
    p->SetContentItemBgColor(row, column, InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetColHeaderItemBgColor(CORVDataGrid* p, int32_t column, ORVColor color) try {
    p->SetColHeaderItemBgColor(column, InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetRowHeaderItemBgColor(CORVDataGrid* p, int32_t row, ORVColor color) try {
    p->SetRowHeaderItemBgColor(row, InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetFixHeaderBgColor(CORVDataGrid* p, ORVColor color) try {
    p->SetFixHeaderBgColor(InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetItemText(CORVDataGrid* p, int32_t row, int32_t column, const ORVStrRecord* text,
                                        const ORVStrRecord* entries) try {
    p->SetItemText(row, column, InText(text), InText(entries));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_GetItemText(CORVDataGrid* p, int32_t row, int32_t column, ORVOutStrRecord* text) try {
    OutText(text, p->GetItemText(row, column));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetRowBgColor(CORVDataGrid* p, int32_t row, ORVColor color) try {
    p->SetRowBgColor(row, InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetCustomCol(CORVDataGrid* p, int32_t column, const ORVEngineHandle* control) try {
    p->SetCustomCol(column, InControl(control));
} ORV_FLAT_CATCH
// row groups
ORVKERNEL_API CORVDataGridGroupItem* DataGrid_InsertGroup(CORVDataGrid* p, int32_t index, const ORVStrRecord* text,
                                                          int32_t resize) try {
    return p->InsertGroup(index, InText(text), InBool(resize));
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void* DataGrid_InsertGroupItem(CORVDataGrid* p, CORVDataGridGroupItem* group, int32_t position,
                                             const ORVStrRecord* text, int32_t resize) try {
    return OutHandle(p->InsertGroupItem(group, position, InText(text), InBool(resize)));
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void DataGrid_ExpandGroup(CORVDataGrid* p, const ORVEngineHandle* groupRow) try {
    CArea area = GridArea(p, groupRow);
    if (!area.GetJSObject().IsNull()) p->ExpandGroup(area);
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_RemoveGroupByIndex(CORVDataGrid* p, int32_t index) try {
    p->RemoveGroupByIndex(index);
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_RemoveGroupItemByIndex(CORVDataGrid* p, CORVDataGridGroupItem* group, int32_t position) try {
    p->RemoveGroupItemByIndex(group, position);
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_RemoveAllGroupItem(CORVDataGrid* p) try { p->RemoveAllGroupItem(); } ORV_FLAT_CATCH
ORVKERNEL_API void* DataGrid_GetGroupByIndex(CORVDataGrid* p, int32_t index) try {
    return OutHandle(p->GetGroupByIndex(index));
} ORV_FLAT_CATCH_RESULT
// selection
ORVKERNEL_API void DataGrid_SelectRadio(CORVDataGrid* p, const ORVEngineHandle* rowHeader, int32_t select) try {
    CArea area = GridArea(p, rowHeader);
    if (!area.GetJSObject().IsNull()) p->SelectRadio(area, InBool(select));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_GetCurSelRows(CORVDataGrid* p, ORVArrayRecord* rows) try {
    const ORV::ORVArray selected = p->GetCurSelRows();
    std::vector<void*> pointers;
    pointers.reserve(selected.GetCount());
    for (int i = 0; i < selected.GetCount(); ++i) pointers.push_back(OutHandle(ORV::CObjectBase(selected[i].AsObject())));
    OutPointers(rows, pointers);
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t DataGrid_GetCurSelRowIndex(CORVDataGrid* p) try {
    return p->GetCurSelRowIndex();
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void DataGrid_SetColItemsSelect(CORVDataGrid* p, int32_t column, int32_t select) try {
    p->SetColItemsSelect(column, InBool(select));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetRowItemsSelect(CORVDataGrid* p, int32_t row, int32_t select) try {
    p->SetRowItemsSelect(row, InBool(select));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetMultiSel(CORVDataGrid* p, int32_t multiSel) try {
    p->SetMultiSel(InBool(multiSel));
} ORV_FLAT_CATCH
// sorting and editing
ORVKERNEL_API int32_t DataGrid_Compare(CORVDataGrid*, const ORVStrRecord* first, const ORVStrRecord* second) try {
    return CORVDataGrid::CompareBytes(InText(first), InText(second));
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void DataGrid_fixColSortByContent(CORVDataGrid* p) try { p->fixColSortByContent(); } ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetSortColByIndex(CORVDataGrid* p, int32_t column) try {
    p->SetSortColByIndex(column);
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetUnitText(CORVDataGrid* p) try { p->SetUnitText(); } ORV_FLAT_CATCH
// scrolling
ORVKERNEL_API void DataGrid_SetHorOffset(CORVDataGrid* p, int32_t offset) try {
    p->SetHorOffset(offset);
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetVerOffset(CORVDataGrid* p, int32_t offset) try {
    p->SetVerOffset(offset);
} ORV_FLAT_CATCH
}
