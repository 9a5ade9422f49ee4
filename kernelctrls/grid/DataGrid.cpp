// The data grid's registration (member variables, scripts), its access to its member
// variables, the area-tree helpers the other grid files build on, and its flat functions.
#include "grid/DataGrid.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "frame/CtrlAccess.h"
#include "frame/Flat.h"
#include "frame/Helpers.h"
#include "grid/DataGridDetail.h"
#include "input/EditCtrl.h"
#include "input/ScrollBar.h"
#include "lists/PopupList.h"
#include "orv/JsCppAPIs.h"
#include "orv/ScriptFunction.h"

using ORV::CArea;
using ORV::StrWrapper;

using namespace grid::detail;

namespace {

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

#define ORV_KC_CLASS CORVDataGrid

namespace {

const ORV::MemberVarList& s_dataGridVars = CORVDataGrid::MemberVars();

// In registration order.
const ORV::ScriptTable<CORVDataGrid> s_dataGridScripts{
    ORV_KC_DATAGRID_METHODS(ORV_KC_SCRIPT)
    {"InsertGroup", ORV::script<&CORVDataGrid::InsertGroupScript>},
    {"ExpandGroup", ORV::script<&CORVDataGrid::ExpandGroupScript>},
    {"OnResize", ORV::ReturnTrue},
    {"BgMouseMove", ORV::script<&CORVDataGrid::BgMouseMoveScript>},
    {"wheelEvent", ORV::script<&CORVDataGrid::WheelScript>},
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

// Without a pointer to the layout: the cells of a column, all given its width, share one layout.
void CORVDataGrid::SetWidthValue(CArea& area, double width) { area.SetLayoutValue(m_handle, ORV::LayoutValue::WidthValue, width); }

int CORVDataGrid::ColumnType(int column) { return HeaderType(Child(Header(), column)); }

// The header comes from the live child list (or is empty): its id is looked up as it is.
int CORVDataGrid::HeaderType(const CArea& header) {
    const grid::TypeInfo* info = MemberVar_vecTypeInfo()->LastOfLive(header.GetJSObject());
    return info ? info->type : -1;
}

ORV::CGraphicBase CORVDataGrid::Graphic(const CArea& area, const char* name, const char* uiState) {
    return Graphic(area, StrWrapper(name), StrWrapper(uiState));
}

// A wrapper naming nothing finds nothing: the engine answers it with an empty graphic.
ORV::CGraphicBase CORVDataGrid::Graphic(const CArea& area, const StrWrapper& name, const StrWrapper& uiState) {
    return area.GetGraphicByStateAndName(m_handle, name, uiState, Names().defaultValue);
}

ORV::CTextGraphic CORVDataGrid::TextOf(const CArea& area, const char* uiState) { return TextOf(area, StrWrapper(uiState)); }

ORV::CTextGraphic CORVDataGrid::TextOf(const CArea& area, const StrWrapper& uiState) {
    return ORV::CTextGraphic(Graphic(area, Names().text, uiState));
}

std::string CORVDataGrid::TextString(const ORV::CTextGraphic& text) {
    if (text.GetJSObject().IsNull()) return {};
    return text.GetText(m_handle).ToStdString();
}

ORV::CTextGraphic CORVDataGrid::CellText(const CArea& cell, int column) { return CellTextOfType(cell, ColumnType(column)); }

ORV::CTextGraphic CORVDataGrid::CellTextOfType(const CArea& cell, int type) {
    const EngineNames& names = Names();
    switch (type) {
        case kTextColumn: return TextOf(cell, names.normal);
        case kComboColumn:
            return ORV::CTextGraphic(Graphic(cell.GetArea(m_handle, names.comboValue), names.comboText, names.normal));
        default: return ORV::CTextGraphic();
    }
}

ORV::CTextGraphic CORVDataGrid::CellTextOf(const CArea& cell) {
    const EngineNames& names = Names();
    ORV::CTextGraphic text = TextOf(cell, names.normal);
    if (!text.GetJSObject().IsNull()) return text;
    return ORV::CTextGraphic(Graphic(cell.GetArea(m_handle, names.comboValue), names.comboText, names.normal));
}

namespace {
// Where a column of a kind keeps its cells' texts: the part of the cell and its text graphic.
const char* TextPart(int type) { return type == kComboColumn ? "ComboxValue" : ""; }
const char* TextGraphic(int type) { return type == kComboColumn ? "Text" : "text"; }
}  // namespace

// One engine pass over the rows: no area, graphic or value is made per row.
std::vector<std::string> CORVDataGrid::ColumnTexts(int column, int type) {
    if (type != kTextColumn && type != kComboColumn) return std::vector<std::string>(ChildCount(Content()));
    std::vector<std::string> texts = Content().GetListedTexts(m_handle, column, StrWrapper(TextPart(type)), StrWrapper(TextGraphic(type)),
                                                              StrWrapper("normal"), StrWrapper("DefaultValue"));
    // A text is read up to its first NUL, as TextString reads it.
    for (std::string& text : texts) text.resize(std::strlen(text.c_str()));
    return texts;
}

// The engine keeps each column's texts as they are written from now on, so the first whole-column
// read after a fill walks no cells.
void CORVDataGrid::KeepColumnTexts() {
    const int columns = ChildCount(Header());
    for (int j = 0; j < columns; ++j) {
        const int type = ColumnType(j);
        if (type != kTextColumn && type != kComboColumn) continue;
        Content().KeepListedTexts(m_handle, j, StrWrapper(TextPart(type)), StrWrapper(TextGraphic(type)), StrWrapper("normal"),
                                  StrWrapper("DefaultValue"));
    }
}

// The engine answers an index outside a list (and any index of an empty area) with an empty
// area, so neither list is counted first.
CArea CORVDataGrid::Cell(int row, int column) { return Child(Child(Content(), row), column); }

CArea CORVDataGrid::RowHeaderOf(const CArea& row) {
    const grid::FixRowInfo* info = MemberVar_vecFixRowInfo()->Last(row.GetJSObject());
    return info ? info->rowHeader : CArea();
}

CArea CORVDataGrid::CellTemplate(int type) {
    const EngineNames& names = Names();
    return GetArea(type == kComboColumn ? names.comboCell : type == kGroupRow ? names.groupCell : names.textCell, kNamed);
}

void CORVDataGrid::AddCell(CArea& row, int column, int type, double width) {
    CArea cellTemplate = CellTemplate(type);
    AddCellFrom(cellTemplate, row, column, width, *MemberVar_vecCustomCtrl());
}

void CORVDataGrid::AddCellFrom(CArea& cellTemplate, CArea& row, int column, double width,
                               std::vector<ORV::CCtrlBase>& custom) {
    CArea cell = cellTemplate.Clone(m_handle, CellName(column), row, false, column);
    SetWidthValue(cell, width);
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

// ---- flat functions ----

using namespace ORV::flat;

ORV_FLAT_NEW_DELETE(DataGrid, CORVDataGrid)

namespace {

// An area argument: only a live area of this grid is acted on, so these two are written by hand.
CArea GridArea(CORVDataGrid* grid, const ORVEngineHandle* address) {
    CArea area = InArea(address);
    return grid->OwnsArea(area) ? area : CArea();
}

void FlatExpandGroup(CORVDataGrid* grid, const ORVEngineHandle* groupRow) {
    CArea area = GridArea(grid, groupRow);
    if (!area.GetJSObject().IsNull()) grid->ExpandGroup(area);
}

void FlatSelectRadio(CORVDataGrid* grid, const ORVEngineHandle* rowHeader, int32_t select) {
    CArea area = GridArea(grid, rowHeader);
    if (!area.GetJSObject().IsNull()) grid->SelectRadio(area, InBool(select));
}

// The byte order of two texts needs no grid: the object argument is ignored.
int32_t FlatCompare(CORVDataGrid*, const ORVStrRecord* first, const ORVStrRecord* second) {
    return CORVDataGrid::CompareBytes(InText(first), InText(second));
}

}  // namespace

#define ORV_KC_PREFIX DataGrid
ORV_KC_DATAGRID_METHODS(ORV_KC_FLAT)
#undef ORV_KC_PREFIX

#undef ORV_KC_CLASS
