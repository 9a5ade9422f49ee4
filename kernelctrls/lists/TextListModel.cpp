// The text list's model: the shared steps on its records, and its rows and cells.
#include "lists/TextList.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

#include "frame/CtrlAccess.h"
#include "frame/Flat.h"
#include "frame/Helpers.h"
#include "input/HScrollBar.h"
#include "input/ScrollBar.h"
#include "lists/TextListDetail.h"
#include "orv/Components.h"
#include "orv/JsCppAPIs.h"
#include "orv/ScriptFunction.h"

using ORV::CArea;
using ORV::StrWrapper;
using namespace textlist::detail;

// ---- shared steps ----

double CORVTextList::WidthOf(const CArea& area) {
    CRelativeLayout* layout = const_cast<CArea&>(area).GetLayout(m_handle, false);
    return layout ? layout->GetWidthValue() : 0;
}
void CORVTextList::SetWidthOf(CArea& area, double width) {
    if (CRelativeLayout* layout = area.GetLayout(m_handle, true)) layout->SetWidthValue(width);
}

int CORVTextList::ColumnPosition(uint64_t column) {
    const ColumnList* columns = MemberVar_vecHeaderArea(false);
    if (!columns) return -1;
    for (size_t i = 0; i < columns->Count(); ++i)
        if (columns->items[i]->index >= 0 && static_cast<uint64_t>(columns->items[i]->index) == column)
            return static_cast<int>(i);
    return -1;
}

CArea* CORVTextList::ColumnArea(uint64_t column) {
    const int p = ColumnPosition(column);
    return p < 0 ? nullptr : &MemberVar_vecHeaderArea()->items[p]->area;
}

tagHeaderGroup* CORVTextList::GroupOf(const CArea& area) {
    if (area.GetJSObject().IsNull()) return nullptr;
    if (GroupList* groups = MemberVar_vecGroupArea(false))
        for (tagHeaderGroup* group : groups->items)
            if (group->area.GetJSObject() == area.GetJSObject()) return group;
    return nullptr;
}

tagHeaderGroup* CORVTextList::GroupHolding(const tagHeaderItem* column) {
    if (GroupList* groups = MemberVar_vecGroupArea(false))
        for (tagHeaderGroup* group : groups->items)
            if (std::find(group->columns.begin(), group->columns.end(), column) != group->columns.end()) return group;
    return nullptr;
}

// The places of the group's columns in the header list, from the last to the first.
std::vector<size_t> CORVTextList::PositionsOf(const tagHeaderGroup& group) {
    const std::vector<tagHeaderItem*>& columns = MemberVar_vecHeaderArea()->items;
    std::vector<size_t> positions;
    for (size_t k = 0; k < columns.size(); ++k)
        if (std::find(group.columns.begin(), group.columns.end(), columns[k]) != group.columns.end())
            positions.push_back(k);
    std::reverse(positions.begin(), positions.end());
    return positions;
}

int64_t CORVTextList::GetGroupId(uint64_t position) {
    GroupList* groups = MemberVar_vecGroupArea(false);
    const tagHeaderGroup* group = groups ? groups->At(position) : nullptr;
    return group ? group->id : -1;
}

bool CORVTextList::IsOwnGroupHandle(const void* address) {
    if (!address) return false;
    if (GroupList* groups = MemberVar_vecGroupArea(false))
        for (tagHeaderGroup* group : groups->items)
            if (ORV::CObjectBase().GetHandleObject(group->area.GetJSObject()) == address) return true;
    return false;
}

// The painted width of the columns that show: a column shows while its area does and, for a
// group column, while its group does.
int CORVTextList::ColumnsWidth() {
    const ColumnList* columns = MemberVar_vecHeaderArea(false);
    const std::vector<int64_t>* widths = MemberVar_vecHeaderWidth(false);
    if (!columns || !widths) return 0;
    int64_t sum = 0;
    for (size_t k = 0; k < columns->Count() && k < widths->size(); ++k) {
        tagHeaderItem* column = columns->items[k];
        if (!column->area.IsVisible(m_handle)) continue;
        if (column->inGroup) {
            const tagHeaderGroup* group = GroupHolding(column);
            if (group && !group->area.IsVisible(m_handle)) continue;
        }
        sum += static_cast<int32_t>((*widths)[k]);
    }
    return ClampToInt(sum);
}

int CORVTextList::GroupsWidth() {
    int64_t sum = 0;
    if (GroupList* groups = MemberVar_vecGroupArea(false))
        for (tagHeaderGroup* group : groups->items)
            if (group->area.IsVisible(m_handle)) sum += ORV::Truncated(WidthOf(group->area));
    return ClampToInt(sum);
}

void CORVTextList::UpdateTotals() {
    const TextRowList* rows = MemberVar_vecRow(false);
    const int rowsHeight = rows ? ClampToInt(rows->TotalHeight()) : 0;
    const int columnsWidth = ColumnsWidth();
    const int groupsWidth = GroupsWidth();
    const bool changed = Int(s_totalRowHeight) != rowsHeight || Int(s_totalHeaderWidth) != columnsWidth ||
                         Int(s_totalGroupWidth) != groupsWidth;
    Set(s_totalRowHeight, CORVValue(rowsHeight));
    Set(s_totalHeaderWidth, CORVValue(columnsWidth));
    Set(s_totalGroupWidth, CORVValue(groupsWidth));
    // Once laid out, the bars follow the content at once.
    if (changed && RectVar(s_contentRect).GetHeight() > 0) UpdateBars();
}

// Steps 3 and 4 of the layout: the bars' documents, visible lengths and positions. Bars that
// hide themselves keep the visibility they had.
void CORVTextList::UpdateBars() {
    const ORV::Rect content = RectVar(s_contentRect);
    ORV::CCtrlBase* vBar = MemberVar_vScrollBar(false);
    ORV::CCtrlBase* hBar = MemberVar_hScrollBar(false);
    const bool autoHide = Bool(s_autoHideScroll);
    if (Bound(vBar)) {
        int h = 0;
        if (Bound(hBar))
            if (CRelativeLayout* layout = hBar->GetLayout()) h = ORV::Truncated(layout->GetHeightValue());
        const bool shown = vBar->IsVisible();
        WithBar<CORVScrollBar>(vBar, [&](CORVScrollBar& bar) {
            bar.SetScrollInfo(Int(s_totalRowHeight), ORV::ClampedToInt(int64_t{content.GetHeight()} - h),
                              -ORV::Truncated(Double(s_scrollIndex)));
        });
        if (autoHide && !shown) vBar->SetVisible(false);
    }
    if (Bound(hBar)) {
        const GroupList* groups = MemberVar_vecGroupArea(false);
        const int document = groups && groups->Count() > 0 ? Int(s_totalGroupWidth) : Int(s_totalHeaderWidth);
        const bool shown = hBar->IsVisible();
        WithBar<CORVHScrollBar>(hBar, [&](CORVHScrollBar& bar) {
            bar.SetScrollInfo(document, content.GetWidth(), -ORV::Truncated(Double(s_hScrollIndex2)));
        });
        if (autoHide && !shown) hBar->SetVisible(false);
    }
}

// Locked columns stay at their place, the others move left by offset.
void CORVTextList::PlaceHeaderColumns(double offset) {
    CArea* header = MemberVar_areaHeaderTemplate(false);
    if (!Bound(header)) return;
    const int locked = Int(s_lockedColCount);
    const int count = header->GetChildAreaCount(m_handle);
    double sum = 0;
    for (int i = 0; i < count; ++i) {
        CArea child = header->GetChildAreaByIndex(m_handle, i, 3);
        CRelativeLayout* layout = child.GetLayout(m_handle, true);
        if (!layout) continue;
        layout->SetHorValue(i < locked ? sum : sum - offset);
        sum += layout->GetWidthValue();
    }
    header->ReSize(m_handle);
}

tagRow CORVTextList::MakeRow() {
    CArea* header = MemberVar_areaHeaderTemplate();
    const size_t n = MemberVar_vecHeaderArea()->Count();
    const uint32_t fontSize = static_cast<uint32_t>(Int(s_fontSize));
    tagRow row;
    row.height = std::max(0, Int(s_rowHeight));
    row.cells.resize(n);
    for (size_t j = 0; j < n; ++j) {
        CCellData& cell = row.cells[j];
        cell.columnKey = j;
        cell.fontSize = fontSize;
        cell.area = CArea(*header);  // a wrapper of the header, never owning it
    }
    return row;
}

void CORVTextList::ShowBars(bool visible) {
    if (ORV::CCtrlBase* bar = MemberVar_vScrollBar(false); Bound(bar)) bar->SetVisible(visible);
    if (ORV::CCtrlBase* bar = MemberVar_hScrollBar(false); Bound(bar)) bar->SetVisible(visible);
}

void CORVTextList::SetScrollBarPos(int pos) {
    WithBar<CORVScrollBar>(MemberVar_vScrollBar(false), [&](CORVScrollBar& bar) { bar.SetScrollPos(pos); });
}

void CORVTextList::EraseCellsAt(size_t position) {
    TextRowList* rows = MemberVar_vecRow(false);
    if (!rows) return;
    for (size_t r = 0; r < rows->Count(); ++r) {
        std::vector<CCellData>& cells = rows->Row(r)->cells;
        if (position < cells.size()) cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(position));
    }
}

// Takes the record and the width at position out of their lists and frees the record.
void CORVTextList::EraseColumnAt(size_t position) {
    ColumnList* columns = MemberVar_vecHeaderArea();
    std::vector<int64_t>* widths = MemberVar_vecHeaderWidth();
    if (position < widths->size()) widths->erase(widths->begin() + static_cast<std::ptrdiff_t>(position));
    if (position < columns->Count()) {
        tagHeaderItem* column = columns->items[position];
        columns->items.erase(columns->items.begin() + static_cast<std::ptrdiff_t>(position));
        if (GroupList* groups = MemberVar_vecGroupArea(false))
            for (tagHeaderGroup* group : groups->items)
                std::erase(group->columns, column);
        delete column;
    }
}

// ---- rows and cells ----

int CORVTextList::GetRowCount() { return static_cast<int>(MemberVar_vecRow()->Count()); }
int CORVTextList::GetSelectedIndex() { return Int(s_selectIndex); }

CCellData* CORVTextList::GetCell(uint64_t row, uint64_t position) {
    const TextRowList* rows = MemberVar_vecRow(false);
    tagRow* found = rows ? rows->Row(row) : nullptr;
    if (!found || position >= found->cells.size()) return nullptr;
    return &found->cells[position];
}

tagRow& CORVTextList::AppendRow() {
    TextRowList* rows = MemberVar_vecRow();
    tagRow& row = rows->Append(MakeRow());
    UpdateTotals();
    return row;
}

void CORVTextList::AppendRows(uint64_t count) {
    TextRowList* rows = MemberVar_vecRow();
    // A count that would take the list past kMaxRows is refused before anything is allocated.
    if (count > kMaxRows - std::min<uint64_t>(rows->Count(), kMaxRows)) return;
    const tagRow model = MakeRow();
    rows->Reserve(rows->Count() + count);
    for (uint64_t i = 0; i < count; ++i) rows->Append(model);
    UpdateTotals();
}

void CORVTextList::RemoveItemByIndex(uint64_t row) {
    TextRowList* rows = MemberVar_vecRow();
    if (row >= rows->Count()) return;
    rows->Remove(row);
    const int selected = Int(s_selectIndex);
    if (selected >= 0 && static_cast<uint64_t>(selected) == row)
        Set(s_selectIndex, CORVValue(-1));
    else if (selected >= 0 && static_cast<uint64_t>(selected) > row)
        Set(s_selectIndex, CORVValue(selected - 1));
    UpdateTotals();
    ReSize();
    ReDraw();
}

void CORVTextList::RemoveAllItems() {
    MemberVar_vecRow()->Clear();
    MemberVar_vecGroupArea()->Clear();
    Set(s_selectIndex, CORVValue(-1));
    UpdateTotals();
    ReSize();
    ReDraw();
}

void CORVTextList::SwapRow(uint64_t a, uint64_t b) {
    TextRowList* rows = MemberVar_vecRow();
    if (a >= rows->Count() || b >= rows->Count()) return;
    rows->Swap(a, b);
    const int selected = Int(s_selectIndex);
    if (selected >= 0 && static_cast<uint64_t>(selected) == a)
        Set(s_selectIndex, CORVValue(static_cast<int>(b)));
    else if (selected >= 0 && static_cast<uint64_t>(selected) == b)
        Set(s_selectIndex, CORVValue(static_cast<int>(a)));
    ReDraw();
}

void CORVTextList::SetRowHeight(uint64_t height) {
    MemberVar_vecRow()->SetAllHeights(ClampHeight(height));
    UpdateTotals();
    ReDraw();
}

void CORVTextList::SetRowHeightByIndex(uint64_t row, uint64_t height) {
    TextRowList* rows = MemberVar_vecRow();
    if (row >= rows->Count()) return;
    rows->SetHeight(row, ClampHeight(height));
    UpdateTotals();
}

void CORVTextList::SetCellText(uint64_t row, uint64_t position, const StrWrapper& text, const StrWrapper& color) {
    if (CCellData* cell = GetCell(row, position)) {
        cell->text = text;
        if (!color.IsEmpty()) cell->textColor = color;
    }
}
void CORVTextList::SetCellTextColor(uint64_t row, uint64_t position, const StrWrapper& color) {
    if (CCellData* cell = GetCell(row, position)) cell->textColor = color;
}
void CORVTextList::SetCellBgColor(uint64_t row, uint64_t position, const StrWrapper& color) {
    if (CCellData* cell = GetCell(row, position)) cell->bgColor = color;
}
void CORVTextList::SetCellBgImage(uint64_t row, uint64_t position, const StrWrapper& path) {
    if (CCellData* cell = GetCell(row, position)) cell->bgImage = path;
}
void CORVTextList::SetCellTextAlignType(uint64_t row, uint64_t position, int horAlign, int verAlign) {
    if (CCellData* cell = GetCell(row, position)) cell->SetTextAlignType(horAlign, verAlign);
}
void CORVTextList::SetCellFontSize(uint64_t row, uint64_t position, uint64_t size) {
    if (CCellData* cell = GetCell(row, position)) cell->fontSize = static_cast<uint32_t>(size);
}

int CORVTextList::GetNewIndexByOldIndex(uint64_t row, uint64_t key) {
    const TextRowList* rows = MemberVar_vecRow(false);
    const tagRow* found = rows ? rows->Row(row) : nullptr;
    if (!found) return -1;
    for (size_t i = 0; i < found->cells.size(); ++i)
        if (found->cells[i].columnKey == key) return static_cast<int>(i);
    return -1;
}

// The cell that carries the key gets the text; a key that no cell carries does nothing (keys stay
// after column removals, so they may exceed the cell count).
void CORVTextList::SetMyText(uint64_t row, uint64_t key, const StrWrapper& text, const StrWrapper& color) {
    const int d = GetNewIndexByOldIndex(row, key);
    if (d < 0) return;
    SetCellText(row, static_cast<uint64_t>(d), text, color);
}

void CORVTextList::SetGraphic(uint64_t row, uint64_t key, const StrWrapper& percent, const StrWrapper& color) {
    const int d = GetNewIndexByOldIndex(row, key);
    if (d < 0) return;
    if (CCellData* cell = GetCell(row, static_cast<uint64_t>(d))) cell->percent = percent;
    SetColumnWidth(static_cast<uint64_t>(d), 200);
    if (CCellData* cell = GetCell(row, static_cast<uint64_t>(d))) cell->SetTextAlignType(2, 1);
    SetCellText(row, static_cast<uint64_t>(d), percent, color);
}
