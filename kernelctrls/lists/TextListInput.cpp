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
    if (!rows || y < 0) return -1;
    const size_t r = rows->FirstEndingAtOrBelow(y);
    if (r >= rows->Count() || rows->Top(r) > y) return -1;
    return static_cast<int>(r);
}

}  // namespace

void CORVTextList::bgMouseUp(CArea area, int, int y) {
    const int t = ORV::Truncated(area.GetRect(area.GetJSObject()).GetTop() - Double(s_scrollIndex));
    const TextRowList* rows = MemberVar_vecRow(false);
    const int hit = HitRow(rows, int64_t(y) - t);
    Set(s_selectIndex, CORVValue(hit));
    if (hit < 0) return;
    ORV::Rect rowBg = RectVar(s_rowBgRect);
    rowBg.SetRect(rowBg.GetLeft(), rowBg.GetTop(), rowBg.GetWidth(), rows->Row(hit)->height);
    Set(s_rowBgRect, CORVValue(rowBg));
    DispatchCustomEvent(kRowClickEvent, static_cast<uint64_t>(int64_t(hit)), 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF);
}

void CORVTextList::bgMouseDbClick(CArea area, int, int y) {
    const int t = ORV::Truncated(area.GetRect(area.GetJSObject()).GetTop() - Double(s_scrollIndex));
    const TextRowList* rows = MemberVar_vecRow(false);
    const int hit = HitRow(rows, int64_t(y) - t);
    Set(s_selectIndex, CORVValue(hit));
    if (hit < 0) return;
    ORV::Rect rowBg = RectVar(s_rowBgRect);
    rowBg.SetRect(rowBg.GetLeft(), rowBg.GetTop(), rowBg.GetWidth(), rows->Row(hit)->height);
    Set(s_rowBgRect, CORVValue(rowBg));
    DispatchCustomEvent(kRowDoubleClickEvent, static_cast<uint64_t>(int64_t(hit)), 0xFFFFFFFF, 0xFFFFFFFF,
                        0xFFFFFFFF);
}

void CORVTextList::OnMouseOut(int x, int y) {
    if (Bool(s_autoHideScroll) && !GetRect().PtInRect(x, y, true)) HideScroll();
}

void CORVTextList::scrollMouseMoveOut(int x, int y) {
    if (ORV::CCtrlBase* self = GetCtrlBase()) self->mouseMoveOut(x, y);
    HideScroll();
}

void CORVTextList::HideScroll() {
    ShowBars(false);
    ReDraw();
}

void CORVTextList::HideScrollBar() {
    HideScroll();
    ORV::CJsCppAPIs::ClearInterval(m_handle, kHideTimer);
}

void CORVTextList::ResetVerScroll() { Set(s_scrollIndex, CORVValue(0.0)); }
void CORVTextList::ResetHorScroll() { Set(s_hScrollIndex2, CORVValue(0.0)); }

void CORVTextList::OnMouseMove(int x, int y) {
    if (Bool(s_dragMove)) {
        CArea* dragArea = MemberVar_dragArea();
        CArea* dragHeader = MemberVar_dragHeaderArea();
        if (Bound(dragArea)) {
            const int i = Int(s_dragHeaderWidthIndex);
            if (i == -1 || i < Int(s_lockedColCount)) return;
            const int width = std::max(Int(s_dragLimitWidth), Int(s_oldWidth) + x - Int(s_downPositionX));
            SetWidthOf(*dragArea, width);
            std::vector<int64_t>* widths = MemberVar_vecHeaderWidth();
            if (i >= 0 && static_cast<size_t>(i) < widths->size()) (*widths)[i] = width;
            UpdateTotals();
            ReSize();
            ReDrawImmediately();
        } else if (Bound(dragHeader)) {
            if (CRelativeLayout* layout = dragHeader->GetLayout(m_handle, true))
                layout->SetHorValue(x + Int(s_horPos) - Int(s_downPositionX));
            ReSize();
            ReDrawImmediately();
        }
    }
    if (!Bool(s_autoHideScroll)) return;
    for (ORV::CCtrlBase* bar : {MemberVar_vScrollBar(false), MemberVar_hScrollBar(false)})
        if (Bound(bar) && bar->GetRect(bar->GetJSObject()).PtInRect(x, y, true)) bar->SetVisible(true);
}

// ---- header drag ----

void CORVTextList::HeaderUnitMouseDown(CArea area, int x, int) {
    if (!Bool(s_canDrag)) return;
    Set(s_lDown, CORVValue(true));
    *MemberVar_dragHeaderArea() = CArea();
    *MemberVar_dragArea() = CArea();
    const int p = area.GetAreaIndexInParent(m_handle, 3);
    const ORV::Rect rect = area.GetRect(area.GetJSObject());
    const int l = rect.GetLeft(), r = rect.GetRight();
    const bool leftEdge = l <= x && x <= l + kEdge;
    const bool rightEdge = r - kEdge <= x && x <= r;
    if (leftEdge || rightEdge) Set(s_dragMove, CORVValue(true));
    if (rightEdge) {
        *MemberVar_dragArea() = area;
        Set(s_dragHeaderWidthIndex, CORVValue(p));
    } else if (!leftEdge) {
        *MemberVar_dragHeaderArea() = area;
    } else {
        CArea parent = area.GetParentArea(m_handle);
        const int count = parent.GetChildAreaCount(m_handle);
        *MemberVar_dragArea() = (p > 0 && p < count) ? parent.GetChildAreaByIndex(m_handle, p - 1, 3) : CArea();
        Set(s_dragHeaderWidthIndex, CORVValue(p - 1));
    }
    Set(s_downPositionX, CORVValue(x));
    if (CArea* dragArea = MemberVar_dragArea(); Bound(dragArea))
        Set(s_oldWidth, CORVValue(ORV::Truncated(WidthOf(*dragArea))));
}

void CORVTextList::HeaderUnitMouseMove(CArea area, int x, int) {
    if (!Bool(s_canDrag)) return;
    const ORV::Rect rect = area.GetRect(area.GetJSObject());
    const int l = rect.GetLeft(), r = rect.GetRight();
    if ((l <= x && x <= l + kEdge) || (r - kEdge <= x && x <= r)) {
        SetCurCursor(StrWrapper("SizeWE"));
        return;
    }
    SetCurCursor(StrWrapper("Arrow"));
    if (!Bool(s_dragMove) && Bool(s_lDown) && std::abs(x - Int(s_downPositionX)) > kMoveSlop) {
        Set(s_dragMove, CORVValue(true));
        CArea* dragged = MemberVar_dragHeaderArea();
        CRelativeLayout* layout = Bound(dragged) ? dragged->GetLayout(m_handle, true) : nullptr;
        Set(s_horPos, CORVValue(layout ? ORV::Truncated(layout->GetHorValue()) : 0));
        if (CArea* header = MemberVar_areaHeaderTemplate(); Bound(header))
            header->SetLayoutType(m_handle, StrWrapper(""));
    }
}

void CORVTextList::mouseUp(int x, int y) {
    if (!Bool(s_dragMove) && !Bool(s_lDown)) {
        if (ORV::CCtrlBase* self = GetCtrlBase()) self->mouseUp(x, y);
        return;
    }
    SetCurCursor(StrWrapper("Arrow"));
    Set(s_dragMove, CORVValue(false));
    Set(s_lDown, CORVValue(false));
    CArea* dragged = MemberVar_dragHeaderArea();
    CArea* header = MemberVar_areaHeaderTemplate();
    if (Bound(dragged) && Bound(header)) {
        const auto centre = [&](CArea& area) {
            CRelativeLayout* layout = area.GetLayout(m_handle, true);
            return layout ? static_cast<int>(layout->GetHorValue() + layout->GetWidthValue() * 0.5) : 0;
        };
        const int c = centre(*dragged);
        const int count = header->GetChildAreaCount(m_handle);
        int n = 0;
        for (int i = 0; i < count - 1; ++i) {
            CArea child = header->GetChildAreaByIndex(m_handle, i, 3);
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
        header->SetLayoutType(m_handle, StrWrapper("horizontal"));
        header->ReSize(m_handle);
    }
    *MemberVar_dragArea() = CArea();
    *MemberVar_dragHeaderArea() = CArea();
}

void CORVTextList::HeaderUnitMouseUp(CArea area, int, int) {
    if (!Bool(s_dragMove) && area.GetAreaIndexInParent(m_handle, 3) == Int(s_sortColIndex)) {
        CArea arrow = area.GetArea(m_handle, StrWrapper("sortArrow"));
        arrow.SetVisible(m_handle, true);
        const bool positive = Bool(s_positiveSort);
        const CORVValue path = GetPropValue(StrWrapper(positive ? "positiveSortImage" : "reverseSortImage"));
        ORV::CImageGraphic(arrow.GetGraphicByStateAndName(m_handle, StrWrapper("sortImg"), StrWrapper("normal"),
                                                          StrWrapper("DefaultValue")))
            .SetPicturePath(m_handle, path.AsString());
        Set(s_positiveSort, CORVValue(!positive));
    }
    Set(s_dragMove, CORVValue(false));
    area.ReSize(m_handle);
    ReDraw();
}
