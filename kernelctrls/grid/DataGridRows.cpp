// The data grid's columns and rows: inserting, deleting, sizing and their information.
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

// ---- columns and rows ----

CArea CORVDataGrid::InsertRow(int index, const StrWrapper& name, bool showRadio) {
    // The place is counted among the row headers, and the same index then serves both the header
    // and the row, so the two lists stay level. An index past the end appends: with 4 rows, 9
    // becomes 4. A negative index goes unchanged to both Clone calls.
    const int rows = ChildCount(FixCol());
    if (index > rows) index = rows;
    CArea header = s_fixColUnitAreaTemp.Get(*this)->Clone(m_handle, name, FixCol(), true, index);
    // The text kind marks an ordinary row: ItemMouseDown reads it back from the header and, for a
    // kind other than kGroupRow, reports the header's place instead of a group index.
    s_vecTypeInfo.Get(*this)->Append({header, kTextColumn});
    const EngineNames& names = Names();
    // Each state has its own text, and SetRowItemsSelect switches the header between the states,
    // so the name must be written to both or it would change on selection.
    TextOf(header, names.normal).SetText(m_handle, name);
    TextOf(header, names.selected).SetText(m_handle, name);
    CArea radio = header.GetArea(m_handle, names.radioIcon);
    if (name.GetLength() == 0)
        if (CRelativeLayout* layout = radio.GetLayout(m_handle, true)) layout->SetHorAlign(1);
    radio.SetVisible(m_handle, showRadio);

    CArea row = RowTemplate().Clone(m_handle, name, Content(), false, index);
    // This pairing is how a row finds its header later: HeadersLevelWith, fixColSortByContent and
    // DeleteRowByName go through it, and the last two pass over a row that has none.
    s_vecFixRowInfo.Get(*this)->Append({row, header});
    // The sum is kept as a double and truncated only when handed to a row, so fractions are not
    // lost column by column: 100.5 + 100.5 gives 201, not 200.
    SetWidthValue(row, ORV::Truncated(s_totalWidth.Get(*this)));
    // Each kind's template and the custom columns are looked up once for the row.
    CArea textTemplate = CellTemplate(kTextColumn);
    // Filled at the first combo column met, so a grid without one never looks this template up.
    CArea comboTemplate;
    std::vector<ORV::CCtrlBase>& custom = *s_vecCustomCtrl.Get(*this);
    // The headers and their kinds are reached once for the row, not once per cell.
    CArea& headers = Header();
    grid::RecordList<grid::TypeInfo>& types = *s_vecTypeInfo.Get(*this);
    const int columns = ChildCount(headers);
    for (int j = 0; j < columns; ++j) {
        CArea column = Child(headers, j);
        // The header comes straight from the live child list, which is what LastOfLive requires.
        // The latest record wins, and a column with no record gets a text cell.
        const grid::TypeInfo* info = types.LastOfLive(column.GetJSObject());
        const bool combo = info && info->type == kComboColumn;
        if (combo && comboTemplate.GetJSObject().IsNull()) comboTemplate = CellTemplate(kComboColumn);
        AddCellFrom(combo ? comboTemplate : textTemplate, row, j, WidthValue(column), custom);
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
    s_vecTypeInfo.Get(*this)->Append({header, type});
    TextOf(header, "normal").SetText(m_handle, name);
    // A width of -1 keeps the one the clone brought from headerUnit. Reading the width back
    // afterwards covers both cases, so the total grows by what the header really has: 200 with a
    // new column of 80 gives 280, and each existing row is widened to that.
    if (width != -1) SetWidthValue(header, width);
    const double headerWidth = WidthValue(header);
    s_totalWidth.Set(*this, s_totalWidth.Get(*this) + headerWidth);
    const int total = ORV::Truncated(s_totalWidth.Get(*this));
    // Asked of the header once it stands in place, since index may be negative. The rows must take
    // their new cell at this same place, or the cells after it would stand under the wrong
    // columns.
    const int at = IndexInParent(header);
    const int rows = ChildCount(Content());
    {
        const ORV::CLayoutBatch onePass;  // a grid holding its content's live rectangle lays out once
        for (int i = 0; i < rows; ++i) {
            CArea row = Child(Content(), i);
            SetWidthValue(row, total);
            AddCell(row, at, type == kComboColumn ? kComboColumn : kTextColumn, headerWidth);
        }
    }
    KeepColumnTexts();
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
    // Measured before anything is deleted. The first row's cell is preferred because
    // HeaderUnitMouseMove changes a header's width without adjusting the total: with a total of
    // 300, a header at 150 and cells at 100, deleting the column leaves 200.
    double width = WidthValue(header);
    if (ChildCount(Content()) > 0) {
        CArea cell = Child(Child(Content(), 0), column);
        if (!cell.GetJSObject().IsNull()) width = WidthValue(cell);
    }
    s_totalWidth.Set(*this, s_totalWidth.Get(*this) - width);
    const int total = ORV::Truncated(s_totalWidth.Get(*this));
    Header().DeleteAreaByIndex(m_handle, column, kByIndex);
    const int rows = ChildCount(Content());
    {
        const ORV::CLayoutBatch onePass;
        for (int i = 0; i < rows; ++i) {
            CArea row = Child(Content(), i);
            row.DeleteAreaByIndex(m_handle, column, kByIndex);
            SetWidthValue(row, total);
        }
    }
    Content().ReSize(m_handle);
    ReSize(false);
    ReDraw();
}

void CORVDataGrid::DeleteColumnByName(const StrWrapper& name) {
    // A deletion moves the next header into place j, so j advances only when nothing was deleted,
    // and the count is read again on each pass. Deleting "A" from A, A, B removes place 0 twice,
    // then steps over B.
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
    // The selection is updated first: once the row is deleted, the same index would name the row
    // after it.
    if (row < ChildCount(Content())) DropFromSelection(Child(Content(), row));
    FixCol().DeleteAreaByIndex(m_handle, row, kByIndex);
    Content().DeleteAreaByIndex(m_handle, row, kByIndex);
    ReDraw();
}

// Rows are matched through their records, read before the headers of that name go.
void CORVDataGrid::DeleteRowByName(const StrWrapper& name) {
    grid::RecordList<grid::FixRowInfo>& records = *s_vecFixRowInfo.Get(*this);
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
    // The rows are held as areas and their places looked up one at a time, because each deletion
    // shifts the rows below it: with rows 1 and 2 doomed, the second stands at 1 by its turn.
    for (const CArea& row : doomed) {
        DropFromSelection(row);
        Content().DeleteAreaByIndex(m_handle, IndexInParent(row), kByIndex);
    }
    ReDraw();
}

ORV::ORVArray CORVDataGrid::GetColInfoByIndex(int column) {
    ORV::ORVArray texts;
    if (column < 0 || column >= ChildCount(Header())) return texts;
    // The kind is passed as ColumnType gives it, whereas SortedOrder raises it to at least
    // kTextColumn.
    for (const std::string& text : ColumnTexts(column, ColumnType(column))) texts.push_back(CORVValue(text.c_str()));
    return texts;
}

ORV::ORVArray CORVDataGrid::GetColInfoByName(const StrWrapper& name) {
    ORV::ORVArray texts;
    const int columns = ChildCount(Header());
    for (int j = 0; j < columns; ++j) {
        // Names need not be unique: the texts of each matching column are joined in column order
        // with nothing between them, so two matches of 3 texts each give 6 values.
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
    // CellText needs the column as well as the cell, so the walk stops at the shorter of the two
    // lists: 5 cells under 4 headers give 4 texts.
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

// Counts the row headers, the same count InsertRow limits its index by; InsertRow adds one header
// for each content row.
int CORVDataGrid::GetRowCount() { return ChildCount(FixCol()); }
int CORVDataGrid::GetColCount() { return ChildCount(Header()); }

// "TotalWidth" and the rows follow the new width, so that the last cells stay inside their rows.
void CORVDataGrid::SetColumnWidth(int column, int width) {
    if (column < 0 || column >= ChildCount(Header())) return;
    CArea header = Child(Header(), column);
    // The old width must be read before the loop below overwrites the cells. As in
    // DeleteColumnByIndex, the first row's cell outranks the header, since the total is a sum of
    // cell widths.
    double old = WidthValue(header);
    const int rows = ChildCount(Content());
    if (rows > 0) {
        CArea cell = Child(Child(Content(), 0), column);
        if (!cell.GetJSObject().IsNull()) old = WidthValue(cell);
    }
    SetWidthValue(header, width);
    // Only the difference is applied: with a total of 300, a column going from 100 to 150 gives
    // 350, the width each row then takes.
    s_totalWidth.Set(*this, s_totalWidth.Get(*this) + (width - old));
    const int total = ORV::Truncated(s_totalWidth.Get(*this));
    for (int i = 0; i < rows; ++i) {
        CArea row = Child(Content(), i);
        CArea cell = Child(row, column);
        // A row with no cell in this column still takes the new total, so the rows stay equally
        // wide.
        if (!cell.GetJSObject().IsNull()) SetWidthValue(cell, width);
        SetWidthValue(row, total);
    }
    ReSize(false);
}

void CORVDataGrid::SetFixHeaderText(const StrWrapper& text) {
    ORV::GraphicOf<ORV::CTextGraphic>(*this, "fixHeader", "text", kNormal).SetText(m_handle, text);
}

void CORVDataGrid::SetFixHeaderWidth(int width) {
    // The width of the fixed column is also the horizontal value of the header and content areas,
    // so all four are set together; changing one pair alone would leave a gap or an overlap. An
    // area without a layout is skipped.
    for (const char* name : {"fixHeader", "fixCol"})
        if (CRelativeLayout* layout = ORV::AreaOf(*this, name).GetLayout(m_handle, true)) layout->SetWidthValue(width);
    for (const char* name : {"header", "content"})
        if (CRelativeLayout* layout = ORV::AreaOf(*this, name).GetLayout(m_handle, true)) layout->SetHorValue(width);
    ReSize(false);
}

void CORVDataGrid::SetFixHeaderHeight(int height) {
    // The same pairing as in SetFixHeaderWidth, turned vertical: the height of the top strip
    // becomes the vertical value of the areas below it.
    for (const char* name : {"fixHeader", "header"})
        if (CRelativeLayout* layout = ORV::AreaOf(*this, name).GetLayout(m_handle, true)) layout->SetHeightValue(height);
    for (const char* name : {"fixCol", "content"})
        if (CRelativeLayout* layout = ORV::AreaOf(*this, name).GetLayout(m_handle, true)) layout->SetVerValue(height);
    ReSize(false);
}

void CORVDataGrid::ShowHorLine(bool show) { SetProp("bShowHorLine", show); }
void CORVDataGrid::ShowVerLine(bool show) { SetProp("bShowVerLine", show); }
void CORVDataGrid::SetHorLineColor(const StrWrapper& color) { SetProp("sHorLineColor", color); }
void CORVDataGrid::SetVerLineColor(const StrWrapper& color) { SetProp("sVerLineColor", color); }
// HeaderUnitMouseMove tests this flag before anything else, so false stops both the resize cursor
// and the change of width.
void CORVDataGrid::SetColumnCanDrag(bool canDrag) { s_columnCanDrag.Set(*this, canDrag); }
void CORVDataGrid::ShowHorScrollBar(bool show) { s_showHScrollBar.Set(*this, show); }
void CORVDataGrid::ShowVerScrollBar(bool show) { s_showVScrollBar.Set(*this, show); }

void CORVDataGrid::ScrollToRowByIndex(int row) {
    // A row the grid does not have would scroll into blank space: it does nothing.
    if (row < 0 || row >= ChildCount(Content())) return;
    // The arithmetic takes each row to be as tall as this property, not as tall as its own layout
    // says.
    const int64_t rowHeight = PropInt("fixHeaderHeight");
    const int64_t height = GetRect().GetHeight();
    // Whole rows that fit, after one row height and 16 more are taken off: a height of 216 with
    // rows of 20 gives 180 / 20 = 9. A row height of zero gives 0 here rather than a division by
    // zero.
    const int64_t visible = rowHeight != 0 ? (height - rowHeight - 16) / rowHeight : 0;
    if (row + int64_t{1} <= visible) return;
    // Negative, and just enough to make the wanted row the last one that fits: with 9 fitting, row
    // 12 gives (9 - 12 - 1) * 20 = -80. The product is formed in 64 bits and held to the int
    // range.
    const int offset = ORV::ClampedToInt((visible - row - 1) * rowHeight);
    // Rows and row headers are separate areas, so both take the same offset to stay side by side.
    Content().SetVerOffset(m_handle, offset);
    FixCol().SetVerOffset(m_handle, offset);
    Content().ReSize(m_handle);
    FixCol().ReSize(m_handle);
}

// Without a pointer to the layouts: rows given one height keep sharing one layout.
void CORVDataGrid::SetRowHeight(int height) {
    const int rows = ChildCount(Content());
    for (int i = 0; i < rows; ++i) Child(Content(), i).SetLayoutValue(m_handle, ORV::LayoutValue::HeightValue, height);
}

void CORVDataGrid::SetRowHeightByIndex(int row, int height) {
    if (row < 0 || row >= ChildCount(Content())) return;
    Child(Content(), row).SetLayoutValue(m_handle, ORV::LayoutValue::HeightValue, height);
}
