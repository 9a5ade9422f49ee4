// The data grid's selection, sorting and column resizing by mouse.
#include "grid/DataGrid.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "frame/CtrlAccess.h"
#include "frame/Flat.h"
#include "frame/Helpers.h"
#include "grid/DataGridDetail.h"
#include "grid/IdSlots.h"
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
    // The grid takes its property texts up to a first NUL.
    const StrWrapper cellStyle(PropText(select ? "rowSelectedFont" : "unitItemText").ToStdString());
    const StrWrapper headerStyle(PropText("fixColText").ToStdString());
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
    ORV::ORVArray& selected = *s_selRows.Get(*this);
    if (select) {
        if (!s_multiSel.Get(*this)) selected.clear();
        selected.push_back(CORVValue(line.GetJSObject()));
    } else {
        DropFromSelection(line);
    }
}

void CORVDataGrid::SetColItemsSelect(int column, bool select) {
    const StrWrapper picture(PropText(select ? "colSelectBack" : "itemNorImage").ToStdString());
    const int rows = ChildCount(Content());
    for (int i = 0; i < rows; ++i) {
        CArea cell = Child(Child(Content(), i), column);
        if (cell.GetJSObject().IsNull()) return;
        ORV::CGraphicBase own = Graphic(cell, "bgImg", "normal");
        ORV::CImageGraphic image(own.GetJSObject().IsNull()
                                     ? Graphic(cell.GetArea(m_handle, StrWrapper("ComboxValue")), "bgImg", "normal")
                                     : own);
        image.SetPicturePath(m_handle, picture);
        if (!select) s_selColIndex.Set(*this, -1);
    }
    ReDraw();
}

void CORVDataGrid::SelectRadio(CArea rowHeader, bool select) {
    CArea icon = rowHeader.GetJSObject().IsNull() ? CArea() : rowHeader.GetArea(m_handle, StrWrapper("RadioIcon"));
    icon.SetCurUIState(m_handle, select ? kSelected : kNormal);
    icon.SetMouseState(m_handle, !select);
    ReDraw();
}

ORV::ORVArray CORVDataGrid::GetCurSelRows() { return *s_selRows.Get(*this); }

int CORVDataGrid::GetCurSelRowIndex() {
    const ORV::ORVArray& selected = *s_selRows.Get(*this);
    if (selected.empty()) return -1;
    const ORV::ORVJSObject first = selected[0].AsObject();
    if (first.IsNull()) return -1;
    return IndexInParent(CArea(CORVValue(first)));
}

void CORVDataGrid::SetMultiSel(bool multiSel) { s_multiSel.Set(*this, multiSel); }

void CORVDataGrid::RowMouseDown(CArea row, int, int) {
    SetColItemsSelect(s_selColIndex.Get(*this), false);
    const int index = IndexInParent(row);
    if (s_multiSel.Get(*this) && s_selRows.Get(*this)->find(CORVValue(row.GetJSObject())) >= 0) return;
    DispatchCustomEvent(kRowMouseDownEvent, static_cast<uint64_t>(static_cast<int64_t>(index)), kUnused, kUnused, kUnused);
}

void CORVDataGrid::ItemMouseDown(CArea cell, int, int) {
    CArea header = RowHeaderOf(cell.GetParentArea(m_handle));
    const grid::TypeInfo* kind = s_vecTypeInfo.Get(*this)->Last(header.GetJSObject());
    const int type = kind ? kind->type : 0;
    const grid::GroupIndexInfo* named = s_vecGroupIndexInfo.Get(*this)->Last(header.GetJSObject());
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

void CORVDataGrid::BgMouseUp(CArea, int, int) { SetColItemsSelect(s_selColIndex.Get(*this), false); }

void CORVDataGrid::HeaderUnitMouseRDown(CArea header, int, int) {
    ORV::CCtrlBase* editor = s_editCtrl.Get(*this);
    if (!editor->GetJSObject().IsNull() && editor->IsVisible()) editor->SetVisible(false);
    const int selected = s_selColIndex.Get(*this);
    if (selected != -1) SetColItemsSelect(selected, false);
    const int column = IndexInParent(header);
    s_selColIndex.Set(*this, column);
    SetColItemsSelect(column, true);
}

// ---- sorting and column resizing ----

namespace {

// The edge band of a column header: 5 px inside each side, both ends included.
constexpr int kEdgeBand = 5;

bool InLeftBand(const ORV::Rect& r, int x) { return x >= r.left && x <= r.left + kEdgeBand; }
bool InRightBand(const ORV::Rect& r, int x) { return x >= r.right - kEdgeBand && x <= r.right; }

}  // namespace

void CORVDataGrid::SetSortColByIndex(int column) { s_sortColIndex.Set(*this, column); }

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
    const int column = s_sortColIndex.Get(*this);
    const int type = std::max(ColumnType(column), kTextColumn);
    const auto key = [&](const CArea& row) -> StrWrapper {
        if (column < 0 || row.GetJSObject().IsNull() || type > kComboColumn) return StrWrapper("");
        const ORV::CTextGraphic text = CellText(row.GetChildAreaByIndex(m_handle, column, kByIndex), column);
        return StrWrapper(TextString(text));
    };
    const int result = CompareBytes(key(first), key(second));
    return s_positiveSort.Get(*this) ? result : -result;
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

namespace {

// A row's place with the first 8 bytes of its key, big-endian and padded with zero bytes: keys
// whose heads differ compare as their heads do (a shorter key that is a prefix of a longer one
// has the smaller head or the same), so most comparisons read no key at all.
struct SortEntry {
    uint64_t head;
    size_t row;
};

uint64_t HeadOf(const std::string& key) {
    uint64_t head = 0;
    for (size_t i = 0; i < 8; ++i) head = head << 8 | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
    return head;
}

}  // namespace

// Each row's key is read once, in one pass over the column; one stable sort per run of rows
// between group rows. Keys compare as std::string does: bytes as unsigned values, a common prefix
// putting the shorter first, as CompareBytes. The order: order[k] is the index in rows of the row
// that goes to place k; empty when the column cannot be sorted.
std::vector<size_t> CORVDataGrid::SortedOrder(const std::vector<ORV::ORVJSObject>& rows, int column, bool ascending) {
    if (column < 0 || column >= ChildCount(Header())) return {};
    // A column without a kind sorts by its cells' "text", as "sortFun" reads it.
    const std::vector<std::string> keys = ColumnTexts(column, std::max(ColumnType(column), kTextColumn));
    if (keys.size() != rows.size()) return {};
    std::vector<SortEntry> entries(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) entries[i] = {HeadOf(keys[i]), i};
    const auto byKey = [&](const SortEntry& a, const SortEntry& b) {
        const int order = a.head != b.head ? (a.head < b.head ? -1 : 1) : keys[a.row].compare(keys[b.row]);
        return ascending ? order < 0 : order > 0;
    };
    grid::RecordList<grid::GroupInfo>& groups = *s_vecGroupInfo.Get(*this);
    size_t start = 0;
    for (size_t i = 0; i <= rows.size(); ++i) {
        // The rows come from a live child list: their records are looked up by id alone.
        if (i < rows.size() && !groups.LastOfLive(rows[i])) continue;
        std::stable_sort(entries.begin() + static_cast<ptrdiff_t>(start), entries.begin() + static_cast<ptrdiff_t>(i), byKey);
        start = i + 1;
    }
    std::vector<size_t> order(rows.size());
    for (size_t k = 0; k < entries.size(); ++k) order[k] = entries[k].row;
    return order;
}

namespace {

bool IsIdentity(const std::vector<size_t>& order) {
    for (size_t k = 0; k < order.size(); ++k)
        if (order[k] != k) return false;
    return true;
}

}  // namespace

// Whether each row header stands level with its row: the same count, and the header at each
// place is the one the row's record names.
bool CORVDataGrid::HeadersLevelWith(const std::vector<ORV::ORVJSObject>& rows, const std::vector<ORV::ORVJSObject>& headers) {
    if (rows.size() != headers.size()) return false;
    grid::RecordList<grid::FixRowInfo>& records = *s_vecFixRowInfo.Get(*this);
    for (size_t i = 0; i < rows.size(); ++i) {
        const grid::FixRowInfo* info = records.LastOfLive(rows[i]);
        if (!info || info->rowHeader.GetJSObject().GetId() != headers[i].GetId()) return false;
    }
    return true;
}

// The rows ordered, then their headers aligned with them. Headers that stood level with their
// rows take the rows' moves, the order fixColSortByContent would give them, without a second
// reading of either list; otherwise fixColSortByContent places them. Each list is reordered by
// places in one engine pass (no area looked up by handle), and only when its order changes.
void CORVDataGrid::SortRowsAndHeaders(int column, bool ascending) {
    const std::vector<ORV::ORVJSObject> rows = ChildList(Content());
    const std::vector<size_t> order = SortedOrder(rows, column, ascending);
    const bool moved = !order.empty() && !IsIdentity(order);
    const bool level = HeadersLevelWith(rows, ChildList(FixCol()));
    if (moved) Content().PermuteChildAreas(m_handle, order);
    if (!level) return fixColSortByContent();
    if (moved) FixCol().PermuteChildAreas(m_handle, order);
}

// The row headers of the rows, in row order, then any others in the order they stand; every
// header stays the same area. Each row and header is visited a fixed number of times, the
// headers found by id in one flat table, so the work is linear in the rows; an order that is
// already the one standing is left alone, so no layout follows.
void CORVDataGrid::fixColSortByContent() {
    const std::vector<ORV::ORVJSObject> rows = ChildList(Content());
    const std::vector<ORV::ORVJSObject> headers = ChildList(FixCol());
    grid::IdSlots slots(headers.size());
    for (const ORV::ORVJSObject& header : headers) slots.Add(header.GetId());
    std::vector<char> placed(slots.size(), 0);
    std::vector<ORV::ORVJSObject> order;
    order.reserve(headers.size());
    grid::RecordList<grid::FixRowInfo>& records = *s_vecFixRowInfo.Get(*this);
    for (const ORV::ORVJSObject& row : rows) {
        const grid::FixRowInfo* info = records.LastOfLive(row);
        if (!info) continue;
        const ORV::ORVJSObject& header = info->rowHeader.GetJSObject();
        const ptrdiff_t at = slots.Find(header.GetId());
        if (at >= 0 && !placed[at]) {
            placed[at] = 1;
            order.push_back(header);
        }
    }
    // Every header placed (so none repeats): no header is left to keep its place after them.
    if (order.size() != headers.size())
        for (const ORV::ORVJSObject& header : headers)
            if (const ptrdiff_t at = slots.Find(header.GetId()); at < 0 || !placed[at]) order.push_back(header);
    if (order != headers) FixCol().SetChildAreaOrder(m_handle, AsValues(order));
}

void CORVDataGrid::SortColumn() { fixColSortByContent(); }

void CORVDataGrid::HeaderUnitMouseDown(CArea header, int x, int) {
    const ORV::Rect r = header.GetRect(header.GetJSObject());
    const bool left = InLeftBand(r, x), right = InRightBand(r, x);
    if (left || right) s_dragMove.Set(*this, true);
    CArea* drag = s_dragArea.Get(*this);
    if (right) *drag = header;
    if (left) {
        const int index = IndexInParent(header);
        *drag = index >= 1 && index < ChildCount(Header()) ? Child(Header(), index - 1) : CArea();
    }
    if (drag->GetJSObject().IsNull()) return;
    s_downPositionX.Set(*this, x);
    s_oldWidth.Set(*this, ORV::Truncated(WidthValue(*drag)));
    SetCaptureArea(header);
}

void CORVDataGrid::HeaderUnitMouseMove(CArea header, int x, int) {
    if (!s_columnCanDrag.Get(*this)) return;
    const ORV::Rect r = header.GetRect(header.GetJSObject());
    SetCurCursor(StrWrapper(InLeftBand(r, x) || InRightBand(r, x) ? "SizeWE" : "Arrow"));
    CArea* drag = s_dragArea.Get(*this);
    if (drag->GetJSObject().IsNull() || !s_dragMove.Get(*this)) return;
    // The travel is added in 64 bits and held to the int range: a skin may give any width.
    const int dragged = ORV::ClampedToInt(int64_t{s_oldWidth.Get(*this)} + x - s_downPositionX.Get(*this));
    const int width = std::max(dragged, s_dragLimitWidth.Get(*this));
    SetWidthValue(*drag, width);
    Header().ReSize(m_handle);
    Content().ReSize(m_handle);
    ReDrawImmediately();
}

void CORVDataGrid::HeaderUnitMouseUp(CArea header, int, int) {
    const int column = s_sortColIndex.Get(*this);
    if (!s_dragMove.Get(*this) && column >= 0 && IndexInParent(header) == column) {
        const bool ascending = s_positiveSort.Get(*this);
        CArea arrow = header.GetArea(m_handle, StrWrapper("sortArrow"));
        arrow.SetVisible(m_handle, true);
        const StrWrapper picture(PropText(ascending ? "positiveSortImage" : "reverseSortImage").ToStdString());
        ORV::CImageGraphic(Graphic(arrow, "sortImg", "normal")).SetPicturePath(m_handle, picture);
        WriteBackOpenEdit();
        SortRowsAndHeaders(column, ascending);
        s_positiveSort.Set(*this, !ascending);
    }
    s_dragMove.Set(*this, false);
    SetNeedDraw(true);
    ReSize(false);
    ReDraw();
}
