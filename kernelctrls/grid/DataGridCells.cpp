// The data grid's cell texts and styles: alignment, colours, background and custom columns.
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
#include "orv/EventListeners.h"
#include "orv/JsCppAPIs.h"
#include "orv/ScriptFunction.h"

using ORV::CArea;
using ORV::StrWrapper;

using namespace grid::detail;

// ---- cell texts and styles ----

void CORVDataGrid::SetFixHeaderTextStyle(const StrWrapper& style) {
    Restyle(ORV::GraphicOf<ORV::CTextGraphic>(*this, "fixHeader", "text", kNormal), style);
}

// Only the graphics of the "normal" state get the style, one header after another. Columns added
// later are not covered by this call.
void CORVDataGrid::SetHeaderTextStyle(const StrWrapper& style) {
    const int columns = ChildCount(Header());
    for (int j = 0; j < columns; ++j) Restyle(TextOf(Child(Header(), j), "normal"), style);
}

void CORVDataGrid::SetFixColTextStyle(const StrWrapper& style) {
    const int rows = ChildCount(FixCol());
    for (int i = 0; i < rows; ++i) Restyle(TextOf(Child(FixCol(), i), "normal"), style);
}

// Walks rows, then cells, and lets CellText pick the graphic by column kind, because a combo cell
// keeps its text inside "ComboxValue" and not in a graphic of its own named "text".
void CORVDataGrid::SetUnitItemTextStyle(const StrWrapper& style) {
    const int rows = ChildCount(Content());
    for (int i = 0; i < rows; ++i) {
        CArea row = Child(Content(), i);
        // The row's own child count bounds the loop, not the number of columns, so a row holding
        // fewer cells is not read past its end.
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
    // Each state of a row header has its own text graphic, so both are written; otherwise the
    // alignment would change as the row is selected or released.
    for (const char* state : {"normal", "selected"}) TextOf(header, state).SetHorAlign(m_handle, align);
}

void CORVDataGrid::SetRowHeaderItemTextColor(int row, const ORV::Color& color) {
    CArea header = Child(FixCol(), row);
    for (const char* state : {"normal", "selected"}) TextOf(header, state).SetFontColor(m_handle, color);
}

void CORVDataGrid::SetContentItemTextHorAlign(int row, int column, const StrWrapper& align) {
    CArea cell = Cell(row, column);
    // Cell gives an empty area when either index names nothing, and the call then ends without
    // touching a graphic.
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
    // The fill is kept per state, so all three take the colour. A state for which the row has no
    // "bgColor" graphic is passed over and the others are still written.
    for (const char* state : {"normal", "hot", "selected"}) {
        ORV::CRectangleGraphic fill(Graphic(line, "bgColor", state));
        if (!fill.GetJSObject().IsNull()) fill.SetColor(m_handle, color);
    }
}

void CORVDataGrid::SetHeaderBgDrawColor(bool drawColor) { ORV::AreaOf(*this, "header").SetDrawColor(m_handle, drawColor); }
// Kept as a property of the grid itself, which IsBgDrawColor reads back. The header's flag is
// separate and lives on the "header" area.
void CORVDataGrid::SetBgDrawColor(bool drawColor) { SetProp("bDrawColor", drawColor); }
bool CORVDataGrid::IsBgDrawColor() { return PropBool("bDrawColor"); }

// Changes the picture of the given state only. The state goes in as a number here, whereas Graphic
// and TextOf take state names.
void CORVDataGrid::SetBgImgByState(Enum<ORV::UISTATE> state, const StrWrapper& path) {
    ORV::GraphicOf<ORV::CImageGraphic>(*this, "background", "bgImage", static_cast<int>(state)).SetPicturePath(m_handle, path);
}

void CORVDataGrid::SetBgColorByState(Enum<ORV::UISTATE> state, const ORV::Color& color) {
    ORV::GraphicOf<ORV::CRectangleGraphic>(*this, "background", "bgColor", static_cast<int>(state)).SetColor(m_handle, color);
}

void CORVDataGrid::SetScrollBarAutoHide(bool autoHide) {
    // The flag is stored before ReSize runs, so that any layout work done there already finds the
    // new value.
    s_scrollBarAutoHide.Set(*this, autoHide);
    ReSize(false);
}

void CORVDataGrid::SetItemText(int row, int column, const StrWrapper& text, const StrWrapper& entries) {
    CArea cell = Cell(row, column);
    if (cell.GetJSObject().IsNull()) return;
    // A cell without a text of its own (a column of another kind, a group row's combo cell)
    // takes no write: nothing is recorded and nothing raised.
    const int type = ColumnType(column);
    ORV::CTextGraphic graphic = CellTextOfType(cell, type);
    // This test comes before the combo record is appended, so a refused write leaves no trace in
    // s_vecComboInfo.
    if (graphic.GetJSObject().IsNull()) return;
    // The record holds the cell itself and not its row and column, which change when rows are
    // sorted or deleted. For a text column, entries is ignored.
    if (type == kComboColumn) s_vecComboInfo.Get(*this)->Append({cell, entries.ToStdString()});
    // The text is written before the event is raised, so a listener that calls GetItemText for
    // this place reads the new text.
    graphic.SetText(m_handle, text);
    // Nobody listening, no copies of the place and the text to make.
    if (ORV::HasCustomEventListeners(*GetCtrlBase(), kCellTextEvent)) RaiseCellEvent(kCellTextEvent, {row, column}, text.ToStdString());
}

// A missing cell and a cell with no text both give "", so the result alone does not tell them
// apart.
StrWrapper CORVDataGrid::GetItemText(int row, int column) {
    CArea cell = Cell(row, column);
    if (cell.GetJSObject().IsNull()) return StrWrapper("");
    return StrWrapper(TextString(CellText(cell, column)));
}

// Works out the place from the area tree at the time of the call, so it stays right after rows
// have moved. For a "ComboxButton" inside the cell at row 2, column 1, the first step up reaches
// the cell, the next its row, and the result is {2, 1}.
std::pair<int, int> CORVDataGrid::ClickedCell() {
    CArea cell = *s_clickedArea.Get(*this);
    if (cell.GetJSObject().IsNull()) return {-1, -1};
    // A combo button stands for the combo cell that holds it.
    if (SameText(NameOf(cell), StrWrapper("ComboxButton"))) cell = cell.GetParentArea(m_handle);
    CArea row = cell.GetParentArea(m_handle);
    // Only an area whose grandparent is "content" is a cell. A column header or row header fails
    // this test and gives {-1, -1}.
    if (row.GetParentArea(m_handle).GetJSObject() != Content().GetJSObject()) return {-1, -1};
    return {IndexInParent(row), IndexInParent(cell)};
}

bool CORVDataGrid::CheckExist(int row, int column, const StrWrapper& text) {
    if (row == -1 && column == -1) return false;
    // With no cell clicked this is {-1, -1}, a pair that matches is never called with, so nothing
    // is passed over.
    const std::pair<int, int> clicked = ClickedCell();
    const std::string wanted = text.ToStdString();
    const auto matches = [&](int r, int c, const std::string& found) {
        return found == wanted && !(r == clicked.first && c == clicked.second);
    };
    // Both indexes given: one cell is compared, and the answer is false if it is the clicked one,
    // whatever its text.
    if (row != -1 && column != -1) return matches(row, column, GetItemText(row, column).ToStdString());
    if (row == -1) {
        if (column < 0 || column >= ChildCount(Header())) return false;
        // ColumnTexts yields one entry per content row, "" where a row has no such cell, so p is
        // also the row index. With texts "a", "b", "a", the clicked cell in row 0 and "a" wanted,
        // p = 0 is passed over and p = 2 gives true.
        const std::vector<std::string> texts = ColumnTexts(column, ColumnType(column));
        for (size_t p = 0; p < texts.size(); ++p)
            if (matches(static_cast<int>(p), column, texts[p])) return true;
        return false;
    }
    // The position in this list is taken as the column number when the clicked cell is passed
    // over, so GetRowInfoByIndex must keep its entries in column order.
    const ORV::ORVArray list = GetRowInfoByIndex(row);
    for (int p = 0; p < list.GetCount(); ++p) {
        const std::string found = list[p].AsString().ToStdString();
        if (matches(row, p, found)) return true;
    }
    return false;
}

// A negative position is ignored; one past the end pads the list with empty entries.
void CORVDataGrid::SetCustomCol(int column, ORV::CCtrlBase control) {
    std::vector<ORV::CCtrlBase>& custom = *s_vecCustomCtrl.Get(*this);
    // A position is an insertion point of the list or a column of the grid (the list is padded up
    // to it); any other is refused, so that no value can grow the list without bound.
    const size_t limit = std::max(custom.size(), static_cast<size_t>(ChildCount(Header())));
    // With one entry in the list and four columns the limit is 4: column 4 is accepted, column 5
    // refused. The test precedes every change, so a refused control also keeps its visibility.
    if (column < 0 || static_cast<size_t>(column) > limit) return;
    // The control given serves as a pattern, since cells are bound to copies of it, so it is
    // hidden itself.
    control.SetVisible(false);
    if (column > static_cast<int>(custom.size())) custom.resize(column);
    // Inserts and does not replace: with A and B in the list, C at position 1 gives A, C, B, and B
    // now belongs to column 2. With one entry and column 3, the list is first padded to three and
    // ends with four.
    custom.insert(custom.begin() + column, ORV::CCtrlBase(control.GetJSObject()));
}
