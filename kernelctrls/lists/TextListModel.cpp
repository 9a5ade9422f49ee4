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
    // An area without a layout counts as 0 wide, so it adds nothing to a sum such as GroupsWidth.
    CRelativeLayout* layout = const_cast<CArea&>(area).GetLayout(m_handle, false);
    return layout ? layout->GetWidthValue() : 0;
}
void CORVTextList::SetWidthOf(CArea& area, double width) {
    // Changes the area's layout alone and does nothing without one. For a column, the caller must
    // also set the entry in s_vecHeaderWidth, as OnMouseMove does.
    if (CRelativeLayout* layout = area.GetLayout(m_handle, true)) layout->SetWidthValue(width);
}

// Turns a column's own index into its present place in the header list, or -1. The two part ways
// once columns are moved or removed.
int CORVTextList::ColumnPosition(uint64_t column) {
    const ColumnList* columns = s_vecHeaderArea.Find(*this);
    if (!columns) return -1;
    // Negative indexes are passed over before the cast, because -1 as a uint64_t is a huge number
    // that could equal the one asked for.
    for (size_t i = 0; i < columns->Count(); ++i)
        if (columns->items[i]->index >= 0 && static_cast<uint64_t>(columns->items[i]->index) == column)
            return static_cast<int>(i);
    return -1;
}

// The pointer leads into the column's own record, not into the list, so it outlives a reordering
// but not EraseColumnAt, which deletes the record.
CArea* CORVTextList::ColumnArea(uint64_t column) {
    const int p = ColumnPosition(column);
    return p < 0 ? nullptr : &s_vecHeaderArea.Get(*this)->items[p]->area;
}

tagHeaderGroup* CORVTextList::GroupOf(const CArea& area) {
    // An area without a script object is turned away first; otherwise it could match a group whose
    // area has none either.
    if (area.GetJSObject().IsNull()) return nullptr;
    if (GroupList* groups = s_vecGroupArea.Find(*this))
        for (tagHeaderGroup* group : groups->items)
            if (group->area.GetJSObject() == area.GetJSObject()) return group;
    return nullptr;
}

// Columns are matched by the address of their record, so the result does not depend on their index
// or place. A column in no group gives nullptr.
tagHeaderGroup* CORVTextList::GroupHolding(const tagHeaderItem* column) {
    if (GroupList* groups = s_vecGroupArea.Find(*this))
        for (tagHeaderGroup* group : groups->items)
            if (std::find(group->columns.begin(), group->columns.end(), column) != group->columns.end()) return group;
    return nullptr;
}

// The places of the group's columns in the header list, from the last to the first.
std::vector<size_t> CORVTextList::PositionsOf(const tagHeaderGroup& group) {
    // The reversed order lets a caller erase by these positions one after another: for 1, 2 and 4
    // it gets 4, 2, 1, and taking out 4 leaves 2 and 1 still right.
    const std::vector<tagHeaderItem*>& columns = s_vecHeaderArea.Get(*this)->items;
    std::vector<size_t> positions;
    for (size_t k = 0; k < columns.size(); ++k)
        if (std::find(group.columns.begin(), group.columns.end(), columns[k]) != group.columns.end())
            positions.push_back(k);
    std::reverse(positions.begin(), positions.end());
    return positions;
}

// The answer is -1 when there is no group at that position.
int64_t CORVTextList::GetGroupId(uint64_t position) {
    GroupList* groups = s_vecGroupArea.Find(*this);
    const tagHeaderGroup* group = groups ? groups->At(position) : nullptr;
    return group ? group->id : -1;
}

// The address is just compared with those of the groups' script objects, never read through, so a
// stale pointer does no harm here. Null is refused first, as it could equal the address of an
// unbound area.
bool CORVTextList::IsOwnGroupHandle(const void* address) {
    if (!address) return false;
    if (GroupList* groups = s_vecGroupArea.Find(*this))
        for (tagHeaderGroup* group : groups->items)
            if (ORV::CObjectBase().GetHandleObject(group->area.GetJSObject()) == address) return true;
    return false;
}

// The painted width of the columns that show: a column shows while its area does and, for a
// group column, while its group does.
int CORVTextList::ColumnsWidth() {
    const ColumnList* columns = s_vecHeaderArea.Find(*this);
    const std::vector<int64_t>* widths = s_vecHeaderWidth.Find(*this);
    if (!columns || !widths) return 0;
    int64_t sum = 0;
    // Columns and widths are paired by place, so the two lists must be kept in step; if one is
    // shorter, the rest of the other is left out.
    for (size_t k = 0; k < columns->Count() && k < widths->size(); ++k) {
        tagHeaderItem* column = columns->items[k];
        if (!column->area.IsVisible(m_handle)) continue;
        if (column->inGroup) {
            // A column marked as grouped but held by no group is still counted.
            const tagHeaderGroup* group = GroupHolding(column);
            if (group && !group->area.IsVisible(m_handle)) continue;
        }
        // Just the low 32 bits count, read as signed, which is the same cut drawGraphics makes.
        // The total and the painted cells therefore agree. The sum is 64-bit and is clamped at the
        // end.
        sum += static_cast<int32_t>((*widths)[k]);
    }
    return ClampToInt(sum);
}

// Groups are measured from their areas' layouts, not from the width list. Each width is truncated
// before it is added, so two groups of 100.6 give 200.
int CORVTextList::GroupsWidth() {
    int64_t sum = 0;
    if (GroupList* groups = s_vecGroupArea.Find(*this))
        for (tagHeaderGroup* group : groups->items)
            if (group->area.IsVisible(m_handle)) sum += ORV::Truncated(WidthOf(group->area));
    return ClampToInt(sum);
}

// To be called after a change to the rows, the column widths or what is visible, since UpdateBars
// reads these stored totals and does not compute them.
void CORVTextList::UpdateTotals() {
    const TextRowList* rows = s_vecRow.Find(*this);
    const int rowsHeight = rows ? ClampToInt(rows->TotalHeight()) : 0;
    const int columnsWidth = ColumnsWidth();
    const int groupsWidth = GroupsWidth();
    // The old totals must be compared before they are overwritten below; without a difference the
    // bars are left alone.
    const bool changed = s_totalRowHeight.Get(*this) != rowsHeight || s_totalHeaderWidth.Get(*this) != columnsWidth ||
                         s_totalGroupWidth.Get(*this) != groupsWidth;
    s_totalRowHeight.Set(*this, rowsHeight);
    s_totalHeaderWidth.Set(*this, columnsWidth);
    s_totalGroupWidth.Set(*this, groupsWidth);
    // Once laid out, the bars follow the content at once.
    if (changed && s_contentRect.Get(*this).GetHeight() > 0) UpdateBars();
}

// Steps 3 and 4 of the layout: the bars' documents, visible lengths and positions. Bars that
// hide themselves keep the visibility they had.
void CORVTextList::UpdateBars() {
    const ORV::Rect content = s_contentRect.Get(*this);
    ORV::CCtrlBase* vBar = s_vScrollBar.Find(*this);
    ORV::CCtrlBase* hBar = s_hScrollBar.Find(*this);
    const bool autoHide = s_autoHideScroll.Get(*this);
    if (Bound(vBar)) {
        // The horizontal bar's height is taken off the visible length whether or not that bar is
        // showing. With 300 of content and a bar 12 high, the vertical bar works with 288.
        int h = 0;
        if (Bound(hBar))
            if (CRelativeLayout* layout = hBar->GetLayout()) h = ORV::Truncated(layout->GetHeightValue());
        // The visibility is read before SetScrollInfo, so that a bar hidden by auto-hide can be
        // hidden again if the call shows it.
        const bool shown = vBar->IsVisible();
        WithBar<CORVScrollBar>(vBar, [&](CORVScrollBar& bar) {
            // The bars take the position with the opposite sign: a scroll of 50 is passed as -50.
            bar.SetScrollInfo(s_totalRowHeight.Get(*this), ORV::ClampedToInt(int64_t{content.GetHeight()} - h),
                              -ORV::Truncated(Pixels(s_scrollIndex.Get(*this))));
        });
        if (autoHide && !shown) vBar->SetVisible(false);
    }
    if (Bound(hBar)) {
        const GroupList* groups = s_vecGroupArea.Find(*this);
        // With groups present the groups' width is what scrolls sideways, otherwise the columns'
        // width.
        const int document =
            groups && groups->Count() > 0 ? s_totalGroupWidth.Get(*this) : s_totalHeaderWidth.Get(*this);
        const bool shown = hBar->IsVisible();
        WithBar<CORVHScrollBar>(hBar, [&](CORVHScrollBar& bar) {
            bar.SetScrollInfo(document, content.GetWidth(), -ORV::Truncated(Pixels(s_hScrollIndex2.Get(*this))));
        });
        if (autoHide && !shown) hBar->SetVisible(false);
    }
}

// Locked columns stay at their place, the others move left by offset.
void CORVTextList::PlaceHeaderColumns(double offset) {
    CArea* header = s_areaHeaderTemplate.Find(*this);
    if (!Bound(header)) return;
    const int locked = s_lockedColCount.Get(*this);
    const int count = header->GetChildAreaCount(m_handle);
    double sum = 0;
    for (int i = 0; i < count; ++i) {
        CArea child = header->GetChildAreaByIndex(m_handle, i, 3);
        CRelativeLayout* layout = child.GetLayout(m_handle, true);
        if (!layout) continue;
        // With widths 100, 80 and 60, one locked column and an offset of 30, the columns go to 0,
        // 70 and 150. The sum runs on unshifted, so each place depends just on the widths before
        // it.
        layout->SetHorValue(i < locked ? sum : sum - offset);
        sum += layout->GetWidthValue();
    }
    header->ReSize(m_handle);
}

// Builds a blank row with one cell for each column now in the header list; AppendRow and
// AppendRows both start from it.
tagRow CORVTextList::MakeRow() {
    CArea* header = s_areaHeaderTemplate.Get(*this);
    const size_t n = s_vecHeaderArea.Get(*this)->Count();
    const uint32_t fontSize = static_cast<uint32_t>(s_fontSize.Get(*this));
    tagRow row;
    // A negative s_rowHeight gives a row of height 0, since row tops are sums of heights and must
    // not run backwards.
    row.height = std::max(0, s_rowHeight.Get(*this));
    row.cells.resize(n);
    for (size_t j = 0; j < n; ++j) {
        CCellData& cell = row.cells[j];
        // The key is the cell's place when the row was made. It stays with the cell when others
        // before it are erased, which is how GetNewIndexByOldIndex finds it again.
        cell.columnKey = j;
        cell.fontSize = fontSize;
        cell.area = CArea(*header);  // a wrapper of the header, never owning it
    }
    return row;
}

void CORVTextList::ShowBars(bool visible) {
    if (ORV::CCtrlBase* bar = s_vScrollBar.Find(*this); Bound(bar)) bar->SetVisible(visible);
    if (ORV::CCtrlBase* bar = s_hScrollBar.Find(*this); Bound(bar)) bar->SetVisible(visible);
}

// The position has the bar's sign: wheelEvent passes minus the scroll offset.
void CORVTextList::SetScrollBarPos(int pos) {
    WithBar<CORVScrollBar>(s_vScrollBar.Find(*this), [&](CORVScrollBar& bar) { bar.SetScrollPos(pos); });
}

// Rows with too few cells are passed over. The remaining cells keep their keys: taking place 1 out
// of keys 0, 1, 2 leaves 0, 2.
void CORVTextList::EraseCellsAt(size_t position) {
    TextRowList* rows = s_vecRow.Find(*this);
    if (!rows) return;
    for (size_t r = 0; r < rows->Count(); ++r) {
        std::vector<CCellData>& cells = rows->Row(r)->cells;
        if (position < cells.size()) cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(position));
    }
}

// Takes the record and the width at position out of their lists and frees the record.
void CORVTextList::EraseColumnAt(size_t position) {
    ColumnList* columns = s_vecHeaderArea.Get(*this);
    std::vector<int64_t>* widths = s_vecHeaderWidth.Get(*this);
    // The width and the record are checked separately, as the lists may differ in length. The
    // rows' cells are not touched here; EraseCellsAt is the matching step, and the totals are the
    // caller's to update.
    if (position < widths->size()) widths->erase(widths->begin() + static_cast<std::ptrdiff_t>(position));
    if (position < columns->Count()) {
        // The pointer is kept before the entry is erased, then struck from each group, and just
        // then deleted. In another order a group would hold a freed record, which GroupHolding and
        // PositionsOf would go on comparing.
        tagHeaderItem* column = columns->items[position];
        columns->items.erase(columns->items.begin() + static_cast<std::ptrdiff_t>(position));
        if (GroupList* groups = s_vecGroupArea.Find(*this))
            for (tagHeaderGroup* group : groups->items)
                std::erase(group->columns, column);
        delete column;
    }
}

// ---- rows and cells ----

int CORVTextList::GetRowCount() { return static_cast<int>(s_vecRow.Get(*this)->Count()); }
// A value of -1 means no selection.
int CORVTextList::GetSelectedIndex() { return s_selectIndex.Get(*this); }

// Gives nullptr for a missing row or cell, which the cell setters rely on to ignore bad positions.
// The pointer leads into the row's cell vector, so it must not be kept across a removal of cells.
CCellData* CORVTextList::GetCell(uint64_t row, uint64_t position) {
    const TextRowList* rows = s_vecRow.Find(*this);
    tagRow* found = rows ? rows->Row(row) : nullptr;
    if (!found || position >= found->cells.size()) return nullptr;
    return &found->cells[position];
}

// The reference is to the row in the list, so the caller can fill it in place. Nothing is
// repainted here.
tagRow& CORVTextList::AppendRow() {
    TextRowList* rows = s_vecRow.Get(*this);
    tagRow& row = rows->Append(MakeRow());
    UpdateTotals();
    return row;
}

void CORVTextList::AppendRows(uint64_t count) {
    // The check below subtracts from kMaxRows instead of adding to the count, because a huge count
    // would wrap the sum and pass. With a limit of 1000 and 990 rows, a count of 11 is refused
    // whole, not cut to 10.
    TextRowList* rows = s_vecRow.Get(*this);
    // A count that would take the list past kMaxRows is refused before anything is allocated.
    if (count > kMaxRows - std::min<uint64_t>(rows->Count(), kMaxRows)) return;
    // One blank row is built and copied count times, and the totals are updated once at the end
    // rather than for each row.
    const tagRow model = MakeRow();
    rows->Reserve(rows->Count() + count);
    for (uint64_t i = 0; i < count; ++i) rows->Append(model);
    UpdateTotals();
}

void CORVTextList::RemoveItemByIndex(uint64_t row) {
    TextRowList* rows = s_vecRow.Get(*this);
    if (row >= rows->Count()) return;
    rows->Remove(row);
    // The selection is a place, so it must follow its row: with row 5 selected, removing row 2
    // makes it 4, removing row 5 makes it -1, and removing row 7 leaves it.
    const int selected = s_selectIndex.Get(*this);
    if (selected >= 0 && static_cast<uint64_t>(selected) == row)
        s_selectIndex.Set(*this, -1);
    else if (selected >= 0 && static_cast<uint64_t>(selected) > row)
        s_selectIndex.Set(*this, selected - 1);
    // The totals come first because ReSize hands them to the bars.
    UpdateTotals();
    ReSize();
    ReDraw();
}

// The groups go with the rows while the columns stay, so UpdateBars goes over to the columns'
// width for the horizontal bar.
void CORVTextList::RemoveAllItems() {
    s_vecRow.Get(*this)->Clear();
    s_vecGroupArea.Get(*this)->Clear();
    s_selectIndex.Set(*this, -1);
    UpdateTotals();
    ReSize();
    ReDraw();
}

// The selection moves with its row: with row 3 selected, swapping 3 and 7 selects 7. The sum of
// the heights is unchanged, so the totals need no update.
void CORVTextList::SwapRow(uint64_t a, uint64_t b) {
    TextRowList* rows = s_vecRow.Get(*this);
    if (a >= rows->Count() || b >= rows->Count()) return;
    rows->Swap(a, b);
    const int selected = s_selectIndex.Get(*this);
    if (selected >= 0 && static_cast<uint64_t>(selected) == a)
        s_selectIndex.Set(*this, static_cast<int>(b));
    else if (selected >= 0 && static_cast<uint64_t>(selected) == b)
        s_selectIndex.Set(*this, static_cast<int>(a));
    ReDraw();
}

void CORVTextList::SetRowHeight(uint64_t height) {
    s_vecRow.Get(*this)->SetAllHeights(ClampHeight(height));
    UpdateTotals();
    ReDraw();
}

// Updates the totals, and through them the bars, but does not repaint; a caller that wants the
// rows redrawn must call ReDraw.
void CORVTextList::SetRowHeightByIndex(uint64_t row, uint64_t height) {
    TextRowList* rows = s_vecRow.Get(*this);
    if (row >= rows->Count()) return;
    rows->SetHeight(row, ClampHeight(height));
    UpdateTotals();
}

// An empty colour keeps the one the cell has. None of the cell setters repaints, and a position
// outside the list is ignored.
void CORVTextList::SetCellText(uint64_t row, uint64_t position, const StrWrapper& text, const StrWrapper& color) {
    if (CCellData* cell = GetCell(row, position)) {
        cell->text = text;
        if (!color.IsEmpty()) cell->textColor = color;
    }
}
// Unlike in SetCellText, an empty colour is stored here, and drawGraphics then uses the list's own
// font colour.
void CORVTextList::SetCellTextColor(uint64_t row, uint64_t position, const StrWrapper& color) {
    if (CCellData* cell = GetCell(row, position)) cell->textColor = color;
}
// Painted just while s_contentDrawColor is on; while it is off, the cell's image is used instead.
void CORVTextList::SetCellBgColor(uint64_t row, uint64_t position, const StrWrapper& color) {
    if (CCellData* cell = GetCell(row, position)) cell->bgColor = color;
}
void CORVTextList::SetCellBgImage(uint64_t row, uint64_t position, const StrWrapper& path) {
    if (CCellData* cell = GetCell(row, position)) cell->bgImage = path;
}
// A value of 3 makes drawGraphics keep the font's own alignment for that direction.
void CORVTextList::SetCellTextAlignType(uint64_t row, uint64_t position, int horAlign, int verAlign) {
    if (CCellData* cell = GetCell(row, position)) cell->SetTextAlignType(horAlign, verAlign);
}
void CORVTextList::SetCellFontSize(uint64_t row, uint64_t position, uint64_t size) {
    if (CCellData* cell = GetCell(row, position)) cell->fontSize = static_cast<uint32_t>(size);
}

// After the cell with key 1 has been erased from keys 0, 1, 2, 3, key 2 is found at place 1 and
// key 1 gives -1.
int CORVTextList::GetNewIndexByOldIndex(uint64_t row, uint64_t key) {
    const TextRowList* rows = s_vecRow.Find(*this);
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

// The percent is stored twice, once for the bar and once as the cell's text, so the number is
// drawn along with its bar.
void CORVTextList::SetGraphic(uint64_t row, uint64_t key, const StrWrapper& percent, const StrWrapper& color) {
    const int d = GetNewIndexByOldIndex(row, key);
    if (d < 0) return;
    if (CCellData* cell = GetCell(row, static_cast<uint64_t>(d))) cell->percent = percent;
    // This widens the whole column, not just the one cell. The cell is looked up again afterwards
    // instead of holding a pointer across the call.
    SetColumnWidth(static_cast<uint64_t>(d), 200);
    if (CCellData* cell = GetCell(row, static_cast<uint64_t>(d))) cell->SetTextAlignType(2, 1);
    SetCellText(row, static_cast<uint64_t>(d), percent, color);
}
