// The data grid's selection, sorting and column resizing by mouse.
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
        const grid::FixRowInfo* info = records.LastOfLive(row);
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
