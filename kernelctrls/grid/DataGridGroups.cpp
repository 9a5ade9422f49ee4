// The data grid's row groups: inserting, expanding and removing groups and their items.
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

// ---- row groups ----

CORVDataGridGroupItem* CORVDataGrid::InsertGroup(int index, const StrWrapper& text, bool resize) {
    // New groups go at the end: n, the number of row headers so far, is the position of both the
    // header and the group row, which keeps the two lists parallel. With 5 headers, both get
    // position 5. The index argument is no position, just a number recorded for later lookup.
    const int n = ChildCount(FixCol());
    CArea header = s_fixColUnitAreaTemp.Get(*this)->Clone(m_handle, text, FixCol(), true, n);
    // No row header, no group: an object of no control hands out no group handle, which no flat
    // function frees.
    if (header.GetJSObject().IsNull()) return nullptr;
    // This mark is what rowGroupMouseUp and GetGroupByIndex test to tell a group's header from
    // that of an ordinary row.
    s_vecTypeInfo.Get(*this)->Append({header, kGroupRow});
    s_vecGroupIndexInfo.Get(*this)->Append({header, index});
    // Both states get the text, so the header reads the same whether selected or not.
    TextOf(header, "normal").SetText(m_handle, text);
    TextOf(header, "selected").SetText(m_handle, text);
    header.GetArea(m_handle, StrWrapper("RadioIcon")).SetVisible(m_handle, true);

    CArea groupRow = s_groupRowAreaTemp.Get(*this)->Clone(m_handle, text, Content(), false, n);
    SetWidthValue(groupRow, ORV::Truncated(s_totalWidth.Get(*this)));
    const int columns = ChildCount(Header());
    // The group row gets one cell per column, each as wide as its column; without columns it stays
    // empty.
    for (int j = 0; j < columns; ++j) {
        CArea column = Child(Header(), j);
        AddCell(groupRow, j, kGroupRow, WidthValue(column));
    }
    s_vecFixRowInfo.Get(*this)->Append({groupRow, header});
    if (resize) ReSize(false);
    // A group starts expanded, so the first ExpandGroup collapses it. The record is looked up by
    // group row, or with key 1 by row header.
    s_vecGroupInfo.Get(*this)->Append({groupRow, true, n, header});
    // The caller owns this object; InsertGroupScript deletes it at once because it reports just a
    // bool.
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
    if (!s_vecGroupInfo.Get(*this)->Last(group->GetJSObject())) return CArea();
    grid::GroupItemInfo* info = s_vecGroupItemInfo.Get(*this)->Last(group->GetJSObject());
    const ORV::ORVArray* items = info ? info->items.AsArray() : nullptr;
    // Without an item record n is -1, so the first item may come with position -1 or above. With 3
    // recorded items, positions 0 to 2 are refused and 3 or more appends.
    const int n = items ? items->GetCount() : -1;
    if (position < n) return CArea();
    const int groupAt = IndexInParent(*group);
    if (groupAt < 0) return CArea();
    int at = groupAt + 1;
    // Walks back over items that have left the content. With the group at row 4, items at rows 5
    // and 6 and a third one removed, the third gives -1, the second gives 6, and the new row goes
    // to 7.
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
        // The group's item record is made with its first item; later items are pushed onto the
        // same array.
        grid::GroupItemInfo record{*group, CORVValue(ORV::ORVArray())};
        record.items.AsArray()->push_back(CORVValue(row.GetJSObject()));
        s_vecGroupItemInfo.Get(*this)->Append(std::move(record));
    }
    if (resize) ReSize(false);
    ReDraw();
    return row;
}

void CORVDataGrid::ExpandGroup(CArea& groupRow) {
    // Without a group record nothing is toggled, and items, if there are some, are shown.
    bool visible = true;
    if (grid::GroupInfo* info = s_vecGroupInfo.Get(*this)->Last(groupRow.GetJSObject())) {
        info->expanded = !info->expanded;
        visible = info->expanded;
    }
    if (grid::GroupItemInfo* items = s_vecGroupItemInfo.Get(*this)->Last(groupRow.GetJSObject())) {
        const ORV::ORVArray& rows = *items->items.AsArray();
        for (int k = 0; k < rows.GetCount(); ++k) {
            CArea row(rows[k]);
            row.SetVisible(m_handle, visible);
            // The row header lives in the fixed column, outside the row, so it must be hidden or
            // shown separately to stay in step.
            RowHeaderOf(row).SetVisible(m_handle, visible);
        }
    }
    ReSize(false);
}

void CORVDataGrid::ExpandGroupScript(CArea groupRow) { ExpandGroup(groupRow); }

CArea CORVDataGrid::GetGroupByIndex(int index) {
    // Groups are found through their row headers' records: walk those, not every content row.
    grid::RecordList<grid::GroupInfo>& groups = *s_vecGroupInfo.Get(*this);
    for (grid::GroupInfo& group : groups.Records()) {
        const grid::GroupIndexInfo* named = s_vecGroupIndexInfo.Get(*this)->Last(group.groupHeader.GetJSObject());
        const grid::TypeInfo* kind = s_vecTypeInfo.Get(*this)->Last(group.groupHeader.GetJSObject());
        // The number alone is not enough: the header must also be marked as a group's, and the row
        // must still be in the content and paired with that header.
        if (!named || named->groupIndex != index || !kind || kind->type != kGroupRow) continue;
        if (IndexInParent(group.groupRow) < 0 || RowHeaderOf(group.groupRow).GetJSObject() != group.groupHeader.GetJSObject())
            continue;
        // The first in row order among the live ones.
        CArea best = group.groupRow;
        int bestAt = IndexInParent(best);
        for (grid::GroupInfo& other : groups.Records()) {
            const grid::GroupIndexInfo* n2 = s_vecGroupIndexInfo.Get(*this)->Last(other.groupHeader.GetJSObject());
            const int at = IndexInParent(other.groupRow);
            // Several groups may carry the same number. With number 3 at rows 8 and 2, the one at
            // row 2 wins; removed rows give -1 and are passed over.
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
    const grid::GroupItemInfo* items = s_vecGroupItemInfo.Get(*this)->Last(group.GetJSObject());
    const ORV::ORVArray rows = items ? *items->items.AsArray() : ORV::ORVArray();
    TakeOutRow(group);
    for (int k = 0; k < rows.GetCount(); ++k) {
        CArea row(rows[k]);
        // Items removed one by one earlier may still be listed, so those without a place are
        // skipped.
        if (IndexInParent(row) >= 0) TakeOutRow(row);
    }
    if (ChildCount(FixCol()) == 0) {
        Header().DeleteAllAreas(m_handle, kNamed);
        // InsertGroup sizes its row from this total; a leftover value would make the next group as
        // wide as the deleted columns.
        s_totalWidth.Set(*this, 0.0);
    }
    ReSize(false);
    ReDraw();
}

void CORVDataGrid::RemoveGroupItemByIndex(CORVDataGridGroupItem* group, int position) {
    if (!group) return;
    grid::GroupItemInfo* info = s_vecGroupItemInfo.Get(*this)->Last(group->GetJSObject());
    if (!info) return;
    const ORV::ORVArray& rows = *info->items.AsArray();
    // Positions refer to the recorded list, which this method does not shorten itself, so a
    // position can name a row already gone; the check below then does nothing.
    if (position < 0 || position >= rows.GetCount()) return;
    CArea row(rows[position]);
    if (IndexInParent(row) >= 0) TakeOutRow(row);
}

void CORVDataGrid::RemoveAllGroupItem() {
    // The numbers are collected first, so the records are not being walked while groups are taken
    // out. A number shared by two groups is listed twice, and each call removes one of them.
    std::vector<int> indexes;
    for (grid::GroupInfo& group : s_vecGroupInfo.Get(*this)->Records())
        if (const grid::GroupIndexInfo* named = s_vecGroupIndexInfo.Get(*this)->Last(group.groupHeader.GetJSObject()))
            indexes.push_back(named->groupIndex);
    for (int index : indexes) RemoveGroupByIndex(index);
}

// The group is the one whose row header was clicked; 146 still tells the caller's index.
void CORVDataGrid::rowGroupMouseUp(CArea area, int, int) {
    const grid::TypeInfo* kind = s_vecTypeInfo.Get(*this)->Last(area.GetJSObject());
    if (!kind || kind->type != kGroupRow) return;
    const grid::GroupIndexInfo* named = s_vecGroupIndexInfo.Get(*this)->Last(area.GetJSObject());
    const int index = named ? named->groupIndex : -1;
    // Key 1 looks the record up by its row header, which is the area clicked; the default key is
    // the group row.
    grid::GroupInfo* group = s_vecGroupInfo.Get(*this)->Last(area.GetJSObject(), 1);
    if (!group) return;
    CArea groupRow = group->groupRow;
    ExpandGroup(groupRow);
    // Looked up again because ExpandGroup has toggled the record and laid the grid out since; the
    // earlier pointer is not relied on.
    group = s_vecGroupInfo.Get(*this)->Last(area.GetJSObject(), 1);
    // The header is selected when the group has just collapsed and deselected when it has opened.
    SelectRadio(area, !group->expanded);
    // Widened with its sign first: a missing index of -1 arrives as 64 set bits, distinct from
    // kUnused, which has 32.
    DispatchCustomEvent(kGroupClickEvent, static_cast<uint64_t>(static_cast<int64_t>(index)), kUnused, kUnused, kUnused);
}
