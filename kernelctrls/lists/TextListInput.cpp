// The text list's mouse input: rows clicked, the pointer over the list, and the header drag.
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

// The row whose span [top, top + height] holds y (the first such), -1 when none.
int HitRow(const TextRowList* rows, int64_t y) {
    // A y on the line shared by two rows belongs to the upper one: with rows 20 high, 20 gives row
    // 0 and 21 gives row 1. A y past the last row gives no row.
    if (!rows || y < 0) return -1;
    const size_t r = rows->FirstEndingAtOrBelow(y);
    if (r >= rows->Count() || rows->Top(r) > y) return -1;
    return static_cast<int>(r);
}

}  // namespace

// The click is turned into an offset within the rows by taking off the area's top and adding the
// scroll. With the top at 100, the scroll at 50 and y at 135, t is 50 and the offset 85, which is
// row 4 when rows are 20 high.
void CORVTextList::bgMouseUp(CArea area, int, int y) {
    const int t = ORV::Truncated(area.GetRect(area.GetJSObject()).GetTop() - Pixels(s_scrollIndex.Get(*this)));
    const TextRowList* rows = s_vecRow.Find(*this);
    const int hit = HitRow(rows, int64_t(y) - t);
    // A miss is stored too, so a click below the last row clears the selection and sends no event.
    s_selectIndex.Set(*this, hit);
    if (hit < 0) return;
    // drawGraphics paints the selection with the height kept in s_rowBgRect, so it must take the
    // height of the row just hit. Left and width stay as ReSize set them.
    ORV::Rect rowBg = s_rowBgRect.Get(*this);
    rowBg.SetRect(rowBg.GetLeft(), rowBg.GetTop(), rowBg.GetWidth(), rows->Row(hit)->height);
    s_rowBgRect.Set(*this, rowBg);
    DispatchCustomEvent(kRowClickEvent, static_cast<uint64_t>(int64_t(hit)), 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF);
}

// Finds and selects the row in the same steps as bgMouseUp; just the event differs, so a change to
// the hit arithmetic belongs in both.
void CORVTextList::bgMouseDbClick(CArea area, int, int y) {
    const int t = ORV::Truncated(area.GetRect(area.GetJSObject()).GetTop() - Pixels(s_scrollIndex.Get(*this)));
    const TextRowList* rows = s_vecRow.Find(*this);
    const int hit = HitRow(rows, int64_t(y) - t);
    s_selectIndex.Set(*this, hit);
    if (hit < 0) return;
    ORV::Rect rowBg = s_rowBgRect.Get(*this);
    rowBg.SetRect(rowBg.GetLeft(), rowBg.GetTop(), rowBg.GetWidth(), rows->Row(hit)->height);
    s_rowBgRect.Set(*this, rowBg);
    DispatchCustomEvent(kRowDoubleClickEvent, static_cast<uint64_t>(int64_t(hit)), 0xFFFFFFFF, 0xFFFFFFFF,
                        0xFFFFFFFF);
}

// A mouse-out whose point still lies inside the control keeps the bars.
void CORVTextList::OnMouseOut(int x, int y) {
    if (s_autoHideScroll.Get(*this) && !GetRect().PtInRect(x, y, true)) HideScroll();
}

void CORVTextList::scrollMouseMoveOut(int x, int y) {
    if (ORV::CCtrlBase* self = GetCtrlBase()) self->mouseMoveOut(x, y);
    HideScroll();
}

void CORVTextList::HideScroll() {
    ShowBars(false);
    ReDraw();
}

// wheelEvent finds this method by its name as a string and runs it from kHideTimer. Clearing the
// timer here stops the interval after its first run.
void CORVTextList::HideScrollBar() {
    HideScroll();
    ORV::CJsCppAPIs::ClearInterval(m_handle, kHideTimer);
}

// Both resets change the stored offset alone; the bars and the painting follow at a later
// UpdateBars and ReDraw.
void CORVTextList::ResetVerScroll() { s_scrollIndex.Set(*this, 0.0); }
void CORVTextList::ResetHorScroll() { s_hScrollIndex2.Set(*this, 0.0); }

// Carries on the drag that HeaderUnitMouseDown prepared. A bound s_dragArea means a width is being
// dragged, a bound s_dragHeaderArea means a whole column is being moved, and the mouse-down leaves
// at most one of them bound.
void CORVTextList::OnMouseMove(int x, int y) {
    if (s_dragMove.Get(*this)) {
        CArea* dragArea = s_dragArea.Get(*this);
        CArea* dragHeader = s_dragHeaderArea.Get(*this);
        if (Bound(dragArea)) {
            const int i = s_dragHeaderWidthIndex.Get(*this);
            // Locked columns keep their width. This return also skips the showing of the bars
            // below.
            if (i == -1 || i < s_lockedColCount.Get(*this)) return;
            // The width is worked out from the width at the press, not from the last move, so
            // rounding does not add up. From 120 wide, pressed at 300 and now at 340, it becomes
            // 160; it stops shrinking at s_dragLimitWidth.
            const int width =
                std::max(s_dragLimitWidth.Get(*this), s_oldWidth.Get(*this) + x - s_downPositionX.Get(*this));
            // The header area and s_vecHeaderWidth hold the width separately: the header is laid
            // out from the first, the cells are painted from the second. Both must change, and
            // before UpdateTotals adds up the list.
            SetWidthOf(*dragArea, width);
            std::vector<int64_t>* widths = s_vecHeaderWidth.Get(*this);
            if (i >= 0 && static_cast<size_t>(i) < widths->size()) (*widths)[i] = width;
            UpdateTotals();
            ReSize();
            ReDrawImmediately();
        } else if (Bound(dragHeader)) {
            if (CRelativeLayout* layout = dragHeader->GetLayout(m_handle, true))
                layout->SetHorValue(x + s_horPos.Get(*this) - s_downPositionX.Get(*this));
            ReSize();
            ReDrawImmediately();
        }
    }
    if (!s_autoHideScroll.Get(*this)) return;
    // Bars that hide themselves come back when the pointer is over their own rectangle.
    for (ORV::CCtrlBase* bar : {s_vScrollBar.Find(*this), s_hScrollBar.Find(*this)})
        if (Bound(bar) && bar->GetRect(bar->GetJSObject()).PtInRect(x, y, true)) bar->SetVisible(true);
}

// ---- header drag ----

void CORVTextList::HeaderUnitMouseDown(CArea area, int x, int) {
    if (!s_canDrag.Get(*this)) return;
    // Marks the press, then empties both drag areas so that nothing of an earlier drag is taken up
    // by OnMouseMove.
    s_lDown.Set(*this, true);
    *s_dragHeaderArea.Get(*this) = CArea();
    *s_dragArea.Get(*this) = CArea();
    const int p = area.GetAreaIndexInParent(m_handle, 3);
    const ORV::Rect rect = area.GetRect(area.GetJSObject());
    const int l = rect.GetLeft(), r = rect.GetRight();
    const bool leftEdge = l <= x && x <= l + kEdge;
    const bool rightEdge = r - kEdge <= x && x <= r;
    // A press on an edge is a width drag from the start. A press elsewhere becomes a drag in
    // HeaderUnitMouseMove, once the pointer has moved far enough.
    if (leftEdge || rightEdge) s_dragMove.Set(*this, true);
    // The right edge is tested first, so in a column narrow enough for both edges to match, the
    // column itself is resized and not its left neighbour.
    if (rightEdge) {
        *s_dragArea.Get(*this) = area;
        s_dragHeaderWidthIndex.Set(*this, p);
    } else if (!leftEdge) {
        *s_dragHeaderArea.Get(*this) = area;
    } else {
        // The left edge of column p is the right edge of column p - 1, so the neighbour is
        // resized. For p = 0 the area stays empty and the index is -1, and OnMouseMove then
        // changes nothing.
        CArea parent = area.GetParentArea(m_handle);
        const int count = parent.GetChildAreaCount(m_handle);
        *s_dragArea.Get(*this) = (p > 0 && p < count) ? parent.GetChildAreaByIndex(m_handle, p - 1, 3) : CArea();
        s_dragHeaderWidthIndex.Set(*this, p - 1);
    }
    s_downPositionX.Set(*this, x);
    // The starting width is read just for a width drag; OnMouseMove adds the pointer's travel to
    // it.
    if (CArea* dragArea = s_dragArea.Get(*this); Bound(dragArea))
        s_oldWidth.Set(*this, ORV::Truncated(WidthOf(*dragArea)));
}

void CORVTextList::HeaderUnitMouseMove(CArea area, int x, int) {
    if (!s_canDrag.Get(*this)) return;
    const ORV::Rect rect = area.GetRect(area.GetJSObject());
    const int l = rect.GetLeft(), r = rect.GetRight();
    if ((l <= x && x <= l + kEdge) || (r - kEdge <= x && x <= r)) {
        SetCurCursor(StrWrapper("SizeWE"));
        return;
    }
    SetCurCursor(StrWrapper("Arrow"));
    // A press away from the edges turns into a column move after more than kMoveSlop pixels, so a
    // slightly shaky click still counts as a click in HeaderUnitMouseUp.
    if (!s_dragMove.Get(*this) && s_lDown.Get(*this) && std::abs(x - s_downPositionX.Get(*this)) > kMoveSlop) {
        s_dragMove.Set(*this, true);
        CArea* dragged = s_dragHeaderArea.Get(*this);
        CRelativeLayout* layout = Bound(dragged) ? dragged->GetLayout(m_handle, true) : nullptr;
        // The column's place at the start of the move, to which OnMouseMove adds the distance from
        // the press.
        s_horPos.Set(*this, layout ? ORV::Truncated(layout->GetHorValue()) : 0);
        if (CArea* header = s_areaHeaderTemplate.Get(*this); Bound(header))
            header->SetLayoutType(m_handle, StrWrapper(""));
    }
}

void CORVTextList::mouseUp(int x, int y) {
    // With neither a press nor a drag on the header, the release belongs to the base control.
    if (!s_dragMove.Get(*this) && !s_lDown.Get(*this)) {
        if (ORV::CCtrlBase* self = GetCtrlBase()) self->mouseUp(x, y);
        return;
    }
    SetCurCursor(StrWrapper("Arrow"));
    s_dragMove.Set(*this, false);
    s_lDown.Set(*this, false);
    CArea* dragged = s_dragHeaderArea.Get(*this);
    CArea* header = s_areaHeaderTemplate.Get(*this);
    if (Bound(dragged) && Bound(header)) {
        // The middle of an area: at 200 and 100 wide it is 250. An area without a layout counts as
        // 0.
        const auto centre = [&](CArea& area) {
            CRelativeLayout* layout = area.GetLayout(m_handle, true);
            return layout ? static_cast<int>(layout->GetHorValue() + layout->GetWidthValue() * 0.5) : 0;
        };
        const int c = centre(*dragged);
        const int count = header->GetChildAreaCount(m_handle);
        int n = 0;
        // Counts, from the left, the other columns whose middle is not right of the dragged one's;
        // that count is the new place. With middles at 50, 150, 250 and 350 and column 0 dropped
        // with its middle at 200, n is 1 and columns 0 and 1 change places.
        for (int i = 0; i < count - 1; ++i) {
            CArea child = header->GetChildAreaByIndex(m_handle, i, 3);
            // Each child comes as a new wrapper, so the dragged column is recognised by its script
            // object and not by address.
            if (child.GetJSObject() == dragged->GetJSObject()) continue;
            if (centre(child) > c) break;
            ++n;
        }
        const int p = dragged->GetAreaIndexInParent(m_handle, 3);
        // The exchange is SwitchCol's alone: the header's areas keep their places.
        if (p >= 0 && n != p) {
            SwitchCol(static_cast<uint64_t>(p), static_cast<uint64_t>(n));
            ReSize();
        }
        dragged->SetTopLayerDraw(m_handle, false);
        // Ends the free placing begun in HeaderUnitMouseMove; the ReSize after it lines the
        // header's areas up again.
        header->SetLayoutType(m_handle, StrWrapper("horizontal"));
        header->ReSize(m_handle);
    }
    *s_dragArea.Get(*this) = CArea();
    *s_dragHeaderArea.Get(*this) = CArea();
}

void CORVTextList::HeaderUnitMouseUp(CArea area, int, int) {
    // Just a click without a drag, on the column at s_sortColIndex, changes the arrow. No rows are
    // reordered here.
    if (!s_dragMove.Get(*this) && area.GetAreaIndexInParent(m_handle, 3) == s_sortColIndex.Get(*this)) {
        CArea arrow = area.GetArea(m_handle, StrWrapper("sortArrow"));
        arrow.SetVisible(m_handle, true);
        const bool positive = s_positiveSort.Get(*this);
        // The picture is chosen before the flag is flipped: with the flag true the arrow shows
        // positiveSortImage, and the next click shows reverseSortImage.
        const StrWrapper path = PropText(positive ? "positiveSortImage" : "reverseSortImage");
        ORV::CImageGraphic(arrow.GetGraphicByStateAndName(m_handle, StrWrapper("sortImg"), StrWrapper("normal"),
                                                          StrWrapper("DefaultValue")))
            .SetPicturePath(m_handle, path);
        s_positiveSort.Set(*this, !positive);
    }
    // s_lDown and the drag areas are left alone, so a mouseUp that runs after this still passes
    // its first test and can finish the column move.
    s_dragMove.Set(*this, false);
    area.ReSize(m_handle);
    ReDraw();
}
