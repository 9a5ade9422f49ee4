// The text list's columns, the header's setters and the column groups.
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

namespace {

// The process-wide counter of group ids (shared by every text list).
int64_t s_groupIdCounter = 0;

}  // namespace

// ---- columns ----

void CORVTextList::InsertColumn(const StrWrapper& title, int width) {
    // Appends one plain column: the unit template is cloned as the last child of the header, then
    // a record and a width are added at the end of their lists. With either template unbound
    // nothing changes. Rows that already exist get no cell here; InsertColumnByIndex is the one
    // that also widens rows.
    CArea* header = s_areaHeaderTemplate.Get(*this);
    CArea* unit = s_areaHeaderUnitTemplate.Get(*this);
    if (!Bound(header) || !Bound(unit)) return;
    CArea column = unit->Clone(m_handle, title, *header, false, -1);
    // A clone that failed must leave before the record is made, otherwise the column list would
    // hold an entry with no header area behind it.
    if (column.GetJSObject().IsNull()) return;
    ORV::CTextGraphic(column.GetGraphicByStateAndName(m_handle, StrWrapper("text"), StrWrapper("normal"),
                                                      StrWrapper("DefaultValue")))
        .SetText(m_handle, title);
    auto* record = new tagHeaderItem;
    // The index can only be read once the clone is in the header, because it is the area's place
    // among its parent's children.
    record->index = column.GetAreaIndexInParent(m_handle, 3);
    record->area = column;
    if (CRelativeLayout* layout = record->area.GetLayout(m_handle, true)) {
        layout->SetWidthValue(width);
        layout->SetVerValue(0);
    }
    // Records and widths are parallel lists, so both grow in the same call. The record stays at
    // its heap address while the list moves its pointers, which lets a reference to a record
    // outlast later insertions.
    s_vecHeaderArea.Get(*this)->items.push_back(record);
    s_vecHeaderWidth.Get(*this)->push_back(width);
    UpdateTotals();
}

void CORVTextList::InsertColumnByIndex(uint64_t position, const StrWrapper& title, int width) {
    ColumnList* columns = s_vecHeaderArea.Get(*this);
    // A position equal to the count is allowed and appends. With three columns 0 to 3 are accepted
    // and 4 is ignored, which also keeps the iterator arithmetic below within the list.
    if (position > columns->Count()) return;
    CArea* header = s_areaHeaderTemplate.Get(*this);
    CArea* unit = s_areaHeaderUnitTemplate.Get(*this);
    if (!Bound(header) || !Bound(unit)) return;
    CArea column = unit->Clone(m_handle, title, *header, false, static_cast<int>(position));
    if (column.GetJSObject().IsNull()) return;
    auto* record = new tagHeaderItem;
    record->index = column.GetAreaIndexInParent(m_handle, 3);
    record->area = column;
    columns->items.insert(columns->items.begin() + static_cast<std::ptrdiff_t>(position), record);
    ORV::CTextGraphic(record->area.GetGraphicByStateAndName(m_handle, StrWrapper("text"), StrWrapper("normal"),
                                                            StrWrapper("DefaultValue")))
        .SetText(m_handle, title);
    const uint32_t fontSize = static_cast<uint32_t>(s_fontSize.Get(*this));
    if (TextRowList* rows = s_vecRow.Find(*this)) {
        for (size_t r = 0; r < rows->Count(); ++r) {
            std::vector<CCellData>& cells = rows->Row(r)->cells;
            // A row may hold fewer cells than there are columns. One that ends before this
            // position is left alone, since inserting there would run past its end; a row that
            // ends exactly at it gets the cell appended.
            if (position > cells.size()) continue;
            uint64_t key = 0;
            // The new cell needs a key that no other cell of the row has, so it takes one more
            // than the highest. Keys 0, 1, 2 give 3, and an insertion at place 1 leaves the row as
            // 0, 3, 1, 2. An empty row starts at 0.
            for (const CCellData& cell : cells) key = std::max(key, cell.columnKey + 1);
            CCellData cell;
            cell.columnKey = key;
            cell.fontSize = fontSize;
            cell.area = CArea(record->area);
            cells.insert(cells.begin() + static_cast<std::ptrdiff_t>(position), cell);
        }
    }
    std::vector<int64_t>* widths = s_vecHeaderWidth.Get(*this);
    // The place is limited to the length of the width list, so if that list is the shorter one the
    // width goes to its end instead of beyond it.
    widths->insert(widths->begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(position, widths->size())), width);
    SetWidthOf(record->area, width);
    UpdateTotals();
    ReSize();
    ReDraw();
}

void CORVTextList::RemoveColumnByIndex(uint64_t position) {
    // Takes a place in the column list, not a column number. The header area is deleted first
    // because that step still needs the record, both for its area and to find the group that holds
    // it; the record, its width and the cells at the same place follow.
    ColumnList* columns = s_vecHeaderArea.Get(*this);
    if (position >= columns->Count()) return;
    DeleteColumnArea(*columns->items[position]);
    EraseColumnAt(position);
    EraseCellsAt(position);
    UpdateTotals();
}

// Deletes a column's own header area: under the header, or under its group, which narrows by it.
// (With groups in the header, the header's child at a column's position is another area.)
void CORVTextList::DeleteColumnArea(tagHeaderItem& record) {
    // The place is asked of the area's own parent, so for a grouped column it counts within the
    // group. A negative answer means there is nothing to delete.
    const int place = record.area.GetAreaIndexInParent(m_handle, 3);
    if (place < 0) return;
    if (tagHeaderGroup* group = GroupHolding(&record)) {
        // The width is taken off before the area goes, while it can still be read: a group of 300
        // losing a column of 80 becomes 220.
        SetWidthOf(group->area, WidthOf(group->area) - WidthOf(record.area));
        group->area.DeleteAreaByIndex(m_handle, place, 3);
    } else if (CArea* header = s_areaHeaderTemplate.Get(*this); Bound(header)) {
        header->DeleteAreaByIndex(m_handle, place, 3);
    }
}

// Grouped columns count too, because InsertGroupColumn adds its records to this same list. The
// groups themselves do not.
int CORVTextList::GetColumnCount() { return static_cast<int>(s_vecHeaderArea.Get(*this)->Count()); }

// A column that no record names reads 0 past the record count and -1 below it.
int CORVTextList::GetColumnWidth(uint64_t column) {
    if (CArea* area = ColumnArea(column)) return ORV::Truncated(WidthOf(*area));
    return column >= s_vecHeaderArea.Get(*this)->Count() ? 0 : -1;
}

void CORVTextList::SetColumnWidth(uint64_t column, uint64_t width) {
    ColumnList* columns = s_vecHeaderArea.Get(*this);
    // The column number is first turned into a place in the list, and the two can differ. A
    // negative place means that no record answers to the number, and nothing changes.
    const int p = ColumnPosition(column);
    if (p < 0) return;
    CArea& area = columns->items[p]->area;
    SetWidthOf(area, static_cast<double>(width));
    if (tagHeaderItem* next = columns->At(static_cast<size_t>(p) + 1)) {
        CRelativeLayout* own = area.GetLayout(m_handle, true);
        // The next column is moved to where this one now ends: a left offset of 100 and a new
        // width of 60 put it at 160. A missing layout counts as offset 0, and the last column has
        // no neighbour to move.
        if (CRelativeLayout* layout = next->area.GetLayout(m_handle, true))
            layout->SetHorValue((own ? own->GetHorValue() : 0) + static_cast<double>(width));
    }
    std::vector<int64_t>* widths = s_vecHeaderWidth.Get(*this);
    if (column < widths->size()) (*widths)[column] = static_cast<int64_t>(width);
    UpdateTotals();
    ReSize();
    ReDraw();
}

// Turns a column number into its current place in the column list, negative when there is none.
// The place is what RemoveColumnByIndex, SwitchCol and SetGroupColumnWidth expect.
int CORVTextList::GetOldIndex(uint64_t column) { return ColumnPosition(column); }

// Exchanges what two header places show: their cells, widths, titles, colours and visibility.
// Each place keeps its header area and its column record, so a column number goes on naming the
// same place, its area and the cells under it (lookups, removal and hiding agree after any
// number of exchanges). A group's width follows the shown widths of its columns.
void CORVTextList::SwitchCol(uint64_t a, uint64_t b) {
    ColumnList* columns = s_vecHeaderArea.Get(*this);
    // Both arguments are places in the column list. Equal places leave early, since there is
    // nothing to exchange.
    if (a >= columns->Count() || b >= columns->Count() || a == b) return;
    if (TextRowList* rows = s_vecRow.Find(*this))
        for (size_t r = 0; r < rows->Count(); ++r) {
            std::vector<CCellData>& cells = rows->Row(r)->cells;
            // Whole cells change places, so text, visible flag and key travel together. A row too
            // short to have both cells keeps its order.
            if (a < cells.size() && b < cells.size()) std::swap(cells[a], cells[b]);
        }
    tagHeaderItem* columnA = columns->items[a];
    tagHeaderItem* columnB = columns->items[b];
    CArea& areaA = columnA->area;
    CArea& areaB = columnB->area;
    // Both widths and both visibilities are read before the first write; otherwise the second
    // place would get back its own value.
    const double widthA = WidthOf(areaA), widthB = WidthOf(areaB);
    const bool shownA = areaA.IsVisible(m_handle), shownB = areaB.IsVisible(m_handle);
    SetWidthOf(areaA, widthB);
    SetWidthOf(areaB, widthA);
    if (shownA != shownB) {
        areaA.SetVisible(m_handle, shownB);
        areaB.SetVisible(m_handle, shownA);
    }
    // Each place's group widens by what its place now shows more than before.
    const double shownWidthA = shownA ? widthA : 0, shownWidthB = shownB ? widthB : 0;
    // A hidden column adds nothing to its group. If the first place showed 100 and the second hid
    // 60, the first group loses 100 and the second gains 100. With both shown, they change by -40
    // and +40. Two places in one group cancel out, because the second step reads the width that
    // the first one left.
    if (tagHeaderGroup* group = GroupHolding(columnA))
        SetWidthOf(group->area, WidthOf(group->area) + shownWidthB - shownWidthA);
    if (tagHeaderGroup* group = GroupHolding(columnB))
        SetWidthOf(group->area, WidthOf(group->area) + shownWidthA - shownWidthB);
    std::vector<int64_t>* widths = s_vecHeaderWidth.Get(*this);
    if (a < widths->size() && b < widths->size()) std::swap((*widths)[a], (*widths)[b]);
    const StrWrapper normal("normal"), state("DefaultValue");
    ORV::CTextGraphic textA(areaA.GetGraphicByStateAndName(m_handle, StrWrapper("text"), normal, state));
    ORV::CTextGraphic textB(areaB.GetGraphicByStateAndName(m_handle, StrWrapper("text"), normal, state));
    const StrWrapper titleA = textA.GetText(m_handle), titleB = textB.GetText(m_handle);
    const ORV::Color* colorPtrA = textA.GetFontColor(m_handle);
    const ORV::Color* colorPtrB = textB.GetFontColor(m_handle);
    // The colours are copied out of the pointers before either text is recoloured, so the exchange
    // does not depend on what the pointers show after the first write. They are exchanged only if
    // both texts have one; the default colour is never written.
    const ORV::Color fontA = colorPtrA ? *colorPtrA : ORV::Color(), fontB = colorPtrB ? *colorPtrB : ORV::Color();
    textA.SetText(m_handle, titleB);
    textB.SetText(m_handle, titleA);
    if (colorPtrA && colorPtrB) {
        textA.SetFontColor(m_handle, fontB);
        textB.SetFontColor(m_handle, fontA);
    }
    ORV::CRectangleGraphic fillA(areaA.GetGraphicByStateAndName(m_handle, StrWrapper("color"), normal, state));
    ORV::CRectangleGraphic fillB(areaB.GetGraphicByStateAndName(m_handle, StrWrapper("color"), normal, state));
    const ORV::Color colorA = fillA.GetColor(m_handle), colorB = fillB.GetColor(m_handle);
    fillA.SetColor(m_handle, colorB);
    fillB.SetColor(m_handle, colorA);
    UpdateTotals();
}

void CORVTextList::SetColumnVisibleByIndex(uint64_t column, bool visible) {
    ColumnList* columns = s_vecHeaderArea.Get(*this);
    const int p = ColumnPosition(column);
    if (p < 0) return;
    tagHeaderItem* record = columns->items[p];
    // Leaving when nothing changes is needed for the group's width: a second hide would otherwise
    // subtract the same column again.
    if (record->area.IsVisible(m_handle) == visible) return;
    record->area.SetVisible(m_handle, visible);
    if (TextRowList* rows = s_vecRow.Find(*this))
        for (size_t r = 0; r < rows->Count(); ++r)
            if (CCellData* cell = GetCell(r, static_cast<uint64_t>(p))) cell->visible = visible;
    const double width = WidthOf(record->area);
    if (GroupList* groups = s_vecGroupArea.Find(*this))
        for (tagHeaderGroup* group : groups->items)
            for (tagHeaderItem* member : group->columns)
                if (member->area.GetJSObject() == record->area.GetJSObject()) {
                    // The group follows what it shows: hiding a column of 80 in a group of 300
                    // leaves 220, and showing it again restores 300. The match is made on the
                    // engine object, and the break ends only the search within this group.
                    SetWidthOf(group->area, WidthOf(group->area) + (visible ? width : -width));
                    break;
                }
    UpdateTotals();
}

void CORVTextList::SetLockedColCount(uint64_t count) {
    // Dragging goes off for any count, 0 included, and nothing here turns it on again; a caller
    // who wants it must call SetCanDrag afterwards.
    s_canDrag.Set(*this, false);
    s_lockedColCount.Set(*this, static_cast<int>(count));
    CArea* header = s_areaHeaderTemplate.Get(*this);
    if (!Bound(header)) return;
    if (count == 0) {
        header->SetLayoutType(m_handle, StrWrapper("horizontal"));
        return;
    }
    header->SetLayoutType(m_handle, StrWrapper(""));
    const int children = header->GetChildAreaCount(m_handle);
    // The first children of the header are drawn on the top layer, at most as many as there are: a
    // count of 5 with 3 children marks 3. A group is one child of the header, however many columns
    // it holds.
    for (int i = 0; i < children && static_cast<uint64_t>(i) < count; ++i)
        header->GetChildAreaByIndex(m_handle, i, 3).SetTopLayerDraw(m_handle, true);
}

void CORVTextList::SetCanDrag(bool canDrag) { s_canDrag.Set(*this, canDrag); }

void CORVTextList::SetHeaderHeight(uint64_t height) {
    const int value = static_cast<int>(height);
    // The height is kept in three places that must agree: the property, the member variable and
    // the header's layout. The vertical bar then starts where the header ends, so a height of 40
    // puts its top at 40, with its position set back to 0 first.
    SetProp("iHeaderHeight", value);
    s_headerHeight.Set(*this, value);
    if (CArea* header = s_areaHeaderTemplate.Get(*this); Bound(header))
        if (CRelativeLayout* layout = header->GetLayout(m_handle, true)) layout->SetHeightValue(value);
    if (ORV::CCtrlBase* bar = s_vScrollBar.Find(*this); Bound(bar)) {
        SetScrollBarPos(0);
        if (CRelativeLayout* layout = bar->GetLayout()) layout->SetVerValue(value);
    }
}

void CORVTextList::SetHeaderBgImage(const StrWrapper& path) {
    // This setter and the two colour setters after it only store a property for the header as a
    // whole. The setters that take a column number change the graphic of one header area instead.
    SetProp("sHeaderImage", path);
}
void CORVTextList::SetHeaderBgColor(const StrWrapper& color) {
    SetProp("headerColor", color);
}
void CORVTextList::SetHeaderItemBgColor(const StrWrapper& color) {
    SetProp("headerItemColor", color);
}

void CORVTextList::SetHeaderItemBgImage(uint64_t column, const StrWrapper& path) {
    // A column number without an area changes nothing. Only the image of the normal state is given
    // the path.
    if (CArea* area = ColumnArea(column))
        ORV::CImageGraphic(area->GetGraphicByStateAndName(m_handle, StrWrapper("image"), StrWrapper("normal"),
                                                          StrWrapper("DefaultValue")))
            .SetPicturePath(m_handle, path);
}

void CORVTextList::SetHeaderItemText(uint64_t column, const StrWrapper& title) {
    CArea* area = ColumnArea(column);
    if (!area) return;
    ORV::CTextGraphic(area->GetGraphicByStateAndName(m_handle, StrWrapper("text"), StrWrapper("normal"),
                                                     StrWrapper("DefaultValue")))
        .SetText(m_handle, title);
    ReDraw();
}

void CORVTextList::SetHeaderItemTextColor(uint64_t column, const ORV::Color& color) {
    CArea* area = ColumnArea(column);
    if (!area) return;
    ORV::CTextGraphic(area->GetGraphicByStateAndName(m_handle, StrWrapper("text"), StrWrapper("normal"),
                                                     StrWrapper("DefaultValue")))
        .SetFontColor(m_handle, color);
    ReDraw();
}

void CORVTextList::SetHeaderItemBgColorByIndex(uint64_t column, const ORV::Color& color) {
    CArea* area = ColumnArea(column);
    if (!area) return;
    ORV::CRectangleGraphic(area->GetGraphicByStateAndName(m_handle, StrWrapper("color"), StrWrapper("normal"),
                                                          StrWrapper("DefaultValue")))
        .SetColor(m_handle, color);
    ReDraw();
}

// ---- column groups ----

CArea CORVTextList::InsertGroup(const StrWrapper& title, uint64_t width) {
    CArea* header = s_areaHeaderTemplate.Get(*this);
    CArea* groupTemplate = s_areaHeaderGroupTemplate.Get(*this);
    // An empty area is the answer on failure, here and after a failed clone, and no group is
    // recorded then. Callers have to test for it before using the result.
    if (!Bound(header) || !Bound(groupTemplate)) return CArea();
    CArea area = groupTemplate->Clone(m_handle, title, *header, false, -1);
    if (area.GetJSObject().IsNull()) return CArea();
    ORV::CTextGraphic(area.GetGraphicByStateAndName(m_handle, StrWrapper("text"), StrWrapper("normal"),
                                                    StrWrapper("DefaultValue")))
        .SetText(m_handle, title);
    auto* group = new tagHeaderGroup;
    // The id comes from the process-wide counter, so it is not the group's place in this list.
    // RemoveGroupByIndex looks for the id, while SetGroupBgImage takes the place.
    group->id = s_groupIdCounter++;
    group->area = area;
    // The group list holds the raw pointer from here on; RemoveGroupByIndex takes it out and
    // deletes it.
    s_vecGroupArea.Get(*this)->items.push_back(group);
    SetWidthOf(group->area, static_cast<double>(width));
    UpdateTotals();
    return CArea(group->area);
}

void CORVTextList::InsertGroupColumn(CArea groupArea, const StrWrapper& title, uint64_t width) {
    // Both drag flags are cleared before the group is looked up, so dragging ends even when the
    // group is unknown and no column is added.
    s_canDrag.Set(*this, false);
    s_dragMove.Set(*this, false);
    tagHeaderGroup* group = GroupOf(groupArea);
    CArea* unit = s_areaHeaderUnitTemplate.Get(*this);
    if (!group || !Bound(unit)) return;
    CArea column = unit->Clone(m_handle, title, group->area, false, -1);
    if (column.GetJSObject().IsNull()) return;
    ORV::CTextGraphic(column.GetGraphicByStateAndName(m_handle, StrWrapper("text"), StrWrapper("normal"),
                                                      StrWrapper("DefaultValue")))
        .SetText(m_handle, title);
    auto* record = new tagHeaderItem;
    record->inGroup = true;
    // The index comes from the list's own counter, unlike that of a plain column, as the area's
    // place in its parent would only count within this group. The counter moves on only after the
    // column has been recorded.
    record->index = s_index.Get(*this);
    record->area = column;
    SetWidthOf(record->area, static_cast<double>(width));
    // One record stands in two lists, the group's and the header's, so it has to leave both when
    // the column is removed.
    group->columns.push_back(record);
    int64_t sum = 0;
    for (tagHeaderItem* member : group->columns) sum += ORV::Truncated(WidthOf(member->area));
    // The group's width becomes the sum of its columns and replaces the one given to InsertGroup:
    // a group made 200 wide is 80 after a first column of 80 and 150 after a second of 70. The sum
    // is kept in 64 bits and limited to the int range at the end.
    SetWidthOf(group->area, ClampToInt(sum));
    // The record goes to the end of the header list even if its group is not the last one. Columns
    // added to group A, then B, then A again take places 0, 1 and 2, so the places of one group
    // need not be adjacent.
    s_vecHeaderArea.Get(*this)->items.push_back(record);
    s_index.Set(*this, s_index.Get(*this) + 1);
    s_vecHeaderWidth.Get(*this)->push_back(static_cast<int64_t>(width));
    UpdateTotals();
}

void CORVTextList::SetGroupColumnWidth(uint64_t position, uint64_t width) {
    ColumnList* columns = s_vecHeaderArea.Get(*this);
    if (position >= columns->Count()) return;
    tagHeaderItem* record = columns->items[position];
    // Takes a place in the column list, not a column number. The old width is read before it is
    // overwritten because the group changes by the difference: in a group of 150, a column going
    // from 80 to 100 makes the group 170.
    const double old = WidthOf(record->area);
    SetWidthOf(record->area, static_cast<double>(width));
    std::vector<int64_t>* widths = s_vecHeaderWidth.Get(*this);
    if (position < widths->size()) (*widths)[position] = static_cast<int64_t>(width);
    if (tagHeaderGroup* group = GroupHolding(record))
        SetWidthOf(group->area, WidthOf(group->area) - old + static_cast<double>(width));
    UpdateTotals();
}

void CORVTextList::SetGroupBgImage(uint64_t group, const StrWrapper& path) {
    GroupList* groups = s_vecGroupArea.Find(*this);
    // The argument is the place in the group list, not the group's id. A missing list and a place
    // beyond its end both end the call without effect.
    tagHeaderGroup* found = groups ? groups->At(group) : nullptr;
    if (!found) return;
    ORV::CImageGraphic(found->area.GetGraphicByStateAndName(m_handle, StrWrapper("image"), StrWrapper("normal"),
                                                            StrWrapper("DefaultValue")))
        .SetPicturePath(m_handle, path);
}

void CORVTextList::SetGroupVisible(CArea groupArea, bool visible) {
    tagHeaderGroup* group = GroupOf(groupArea);
    if (!group) return;
    group->area.SetVisible(m_handle, visible);
    if (TextRowList* rows = s_vecRow.Find(*this))
        for (size_t position : PositionsOf(*group))
            for (size_t r = 0; r < rows->Count(); ++r) {
                std::vector<CCellData>& cells = rows->Row(r)->cells;
                if (position < cells.size()) cells[position].visible = visible;
            }
    UpdateTotals();
    WithBar<CORVHScrollBar>(s_hScrollBar.Find(*this), [&](CORVHScrollBar& bar) {
        // The range of the horizontal bar depends on the total group width, so this must follow
        // UpdateTotals. The last argument puts the bar back to the start, and the header offset
        // and stored scroll index are set to 0 below to match.
        bar.SetScrollInfo(s_totalGroupWidth.Get(*this), GetRect().GetWidth(), 0);
    });
    CArea* header = s_areaHeaderTemplate.Get(*this);
    if (s_lockedColCount.Get(*this) == 0 && Bound(header)) {
        if (CRelativeLayout* layout = header->GetLayout(m_handle, true)) layout->SetHorValue(0);
        header->ReSize(m_handle);
    }
    s_hScrollIndex2.Set(*this, 0.0);
    ReDraw();
}

// Removes the group with that id: its columns' cells in every row, its column records and widths
// (all found by the columns' places in the header list, which the cells share whatever plain
// columns come before) and its own header area.
void CORVTextList::RemoveGroupByIndex(uint64_t id) {
    GroupList* groups = s_vecGroupArea.Find(*this);
    if (!groups) return;
    const auto found = std::find_if(groups->items.begin(), groups->items.end(), [&](const tagHeaderGroup* group) {
        // The sign is tested before the conversion, because a negative id would turn into a huge
        // unsigned number and could match one passed by the caller.
        return group->id >= 0 && static_cast<uint64_t>(group->id) == id;
    });
    if (found == groups->items.end()) return;
    tagHeaderGroup* group = *found;
    for (size_t position : PositionsOf(*group)) {  // from the last, so the earlier ones stay put
        // Cells and column record are erased at the same place in each round, so the rows and the
        // column list stay aligned for the next, lower place.
        EraseCellsAt(position);
        EraseColumnAt(position);
    }
    CArea* header = s_areaHeaderTemplate.Get(*this);
    // The columns' areas are children of the group's area, so only the group's area is removed
    // from the header. This happens while the group still exists, since its area gives the place.
    const int place = group->area.GetAreaIndexInParent(m_handle, 3);
    if (Bound(header) && place >= 0) header->DeleteAreaByIndex(m_handle, place, 3);
    // The group is searched again by its pointer, so nothing rests on the iterator found before
    // the columns were erased. It leaves the list before it is deleted, so the list never holds a
    // dangling pointer.
    groups->items.erase(std::find(groups->items.begin(), groups->items.end(), group));
    delete group;
    UpdateTotals();
    WithBar<CORVHScrollBar>(s_hScrollBar.Find(*this), [&](CORVHScrollBar& bar) {
        bar.SetScrollInfo(s_totalGroupWidth.Get(*this), GetRect().GetWidth(), 0);
    });
}

void CORVTextList::RemoveGroupColumnByIndex(uint64_t column) {
    ColumnList* columns = s_vecHeaderArea.Get(*this);
    const int p = ColumnPosition(column);
    if (p < 0) return;
    tagHeaderItem* record = columns->items[p];
    // A plain column is refused here; RemoveColumnByIndex handles both kinds, but takes a place
    // instead of a column number.
    if (!GroupHolding(record)) return;
    EraseCellsAt(static_cast<size_t>(p));
    // The area is deleted while the record is still listed, because DeleteColumnArea uses it to
    // find the group and narrow it.
    DeleteColumnArea(*record);
    EraseColumnAt(static_cast<size_t>(p));
    UpdateTotals();
}
