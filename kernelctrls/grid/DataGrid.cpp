// The data grid's registration (member variables, scripts), the area-tree helpers the other grid
// files build on, and its flat functions.
#include "grid/DataGrid.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "flat/FlatBodies.h"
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

ORV::MemberVarList& CORVDataGrid::MemberVars() {
    static ORV::MemberVarList vars{
        {"TotalWidth", s_totalWidth, 0.0},
        {"SelColIndex", s_selColIndex, -1},
        {"DragLimitWidth", s_dragLimitWidth, 60},
        {"DownPositionX", s_downPositionX, 0},
        {"OldWidth", s_oldWidth, 0},
        {"SortColIndex", s_sortColIndex, -1},
        {"VerOffset", s_verOffset, 0},
        {"HorOffset", s_horOffset, 0},
        {"DocHeight", s_docHeight, 0},
        {"CtrlHeight", s_ctrlHeight, 0},
        {"ShowHScrollBar", s_showHScrollBar, true},
        {"ShowVScrollBar", s_showVScrollBar, true},
        {"ScrollBarAutoHide", s_scrollBarAutoHide, false},
        {"HScrollBarShowMark", s_hScrollBarShowMark, false},
        {"VScrollBarShowMark", s_vScrollBarShowMark, false},
        {"ColumnCanDrag", s_columnCanDrag, true},
        {"DragMove", s_dragMove, false},
        {"PositiveSort", s_positiveSort, true},
        {"MultiSel", s_multiSel, false},
        {"ClickArea", s_clickArea, false},
        {"vecCustomCtrl", s_vecCustomCtrl},
        {"vecFixRowInfo", s_vecFixRowInfo},
        {"vecTypeInfo", s_vecTypeInfo},
        {"vecGroupIndexInfo", s_vecGroupIndexInfo},
        {"vecComboInfo", s_vecComboInfo},
        {"vecGroupInfo", s_vecGroupInfo},
        {"vecGroupItemInfo", s_vecGroupItemInfo},
        {"popupList", s_popupList},
        {"editCtrl", s_editCtrl},
        {"vScrollBar", s_vScrollBar},
        {"hScrollBar", s_hScrollBar},
        {"ComboItems", s_comboItems},
        {"Groups", s_groups},
        {"SelRows", s_selRows},
        {"clickedArea", s_clickedArea},
        {"dragArea", s_dragArea},
        {"fixColAreaTemp", s_fixColAreaTemp},
        {"fixColUnitAreaTemp", s_fixColUnitAreaTemp},
        {"contentAreaTemp", s_contentAreaTemp},
        {"fixHeaderAreaTemp", s_fixHeaderAreaTemp},
        {"headerAreaTemp", s_headerAreaTemp},
        {"groupRowAreaTemp", s_groupRowAreaTemp},
        {"rowAreaTemp", s_rowAreaTemp},
    };
    return vars;
}

#define ORV_KC_CLASS CORVDataGrid

namespace {

const ORV::MemberVarList& s_dataGridVars = CORVDataGrid::MemberVars();

// In registration order.
const ORV::ScriptTable<CORVDataGrid> s_dataGridScripts{ORV_KC_DATAGRID_METHODS(ORV_KC_SCRIPT)};

}  // namespace

CORVDataGrid& CORVDataGrid::operator=(const ORV::CCtrlBase& control) {
    CORVCtrl::operator=(control);
    return *this;
}

CORVDataGrid::~CORVDataGrid() = default;

StrWrapper CORVDataGrid::GetTypeName() { return StrWrapper("ORVDataGrid"); }
int CORVDataGrid::GetPreStyleType() { return 2; }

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
    const grid::TypeInfo* info = s_vecTypeInfo.Get(*this)->LastOfLive(header.GetJSObject());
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
    const grid::FixRowInfo* info = s_vecFixRowInfo.Get(*this)->Last(row.GetJSObject());
    return info ? info->rowHeader : CArea();
}

CArea CORVDataGrid::CellTemplate(int type) {
    const EngineNames& names = Names();
    return GetArea(type == kComboColumn ? names.comboCell : type == kGroupRow ? names.groupCell : names.textCell, kNamed);
}

// Looked up again only when the kept area no longer answers to the template's name (it went, or
// was renamed), so that the answer stays that of a lookup by name.
CArea& CORVDataGrid::RowTemplate() {
    CArea& kept = *s_rowAreaTemp.Get(*this);
    if (!SameText(NameOf(kept), Names().row)) kept = GetArea(Names().row, kNamed);
    return kept;
}

void CORVDataGrid::AddCell(CArea& row, int column, int type, double width) {
    CArea cellTemplate = CellTemplate(type);
    AddCellFrom(cellTemplate, row, column, width, *s_vecCustomCtrl.Get(*this));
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
    ORV::ORVArray& selected = *s_selRows.Get(*this);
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

namespace {

// An area argument: only a live area of this grid is acted on, so these two are written by hand.
CArea GridArea(CORVDataGrid* grid, const ORVEngineHandle* address) {
    CArea area = InArea(address);
    return grid->OwnsArea(area) ? area : CArea();
}

}  // namespace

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

#undef ORV_KC_CLASS
