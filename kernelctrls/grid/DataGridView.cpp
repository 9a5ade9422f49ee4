// The data grid's scrolling, the wheel, the hover line, custom drawing and creation.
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

// ---- scrolling, drawing, creation ----

void CORVDataGrid::SetHorOffset(int offset) {
    // The offset is stored first and then given to the header and the content alike, so the column
    // titles stay above their cells. The fixCol area is left out because the row headers do not
    // move sideways.
    s_horOffset.Set(*this, offset);
    for (const char* name : {"header", "content"}) {
        CArea area = GetArea(StrWrapper(name), kNamed);
        area.SetHorOffset(m_handle, offset);
        area.ReSize(m_handle);
    }
}

// Counterpart of SetHorOffset for rows: fixCol and content get the same offset, so each row header
// stays beside its row. The value is stored unclamped, which is why wheelEvent does its arithmetic
// on it in 64 bits.
void CORVDataGrid::SetVerOffset(int offset) {
    s_verOffset.Set(*this, offset);
    for (const char* name : {"fixCol", "content"}) {
        CArea area = GetArea(StrWrapper(name), kNamed);
        area.SetVerOffset(m_handle, offset);
        area.ReSize(m_handle);
    }
}

// Caches the named areas, the optional cell editor and the content's two scroll bars, then
// attaches the scroll handlers. The bars must be stored before the handlers are attached, because
// the vertical bar is read back from its slot for that.
void CORVDataGrid::onFinishCreate(CArea) {
    *s_fixColAreaTemp.Get(*this) = GetArea(StrWrapper("fixCol"), kNamed);
    *s_contentAreaTemp.Get(*this) = GetArea(StrWrapper("content"), kNamed);
    *s_fixHeaderAreaTemp.Get(*this) = GetArea(StrWrapper("fixHeader"), kNamed);
    *s_headerAreaTemp.Get(*this) = GetArea(StrWrapper("header"), kNamed);
    *s_groupRowAreaTemp.Get(*this) = GetArea(StrWrapper("groupRow"), kNamed);
    *s_fixColUnitAreaTemp.Get(*this) = FixCol().GetArea(m_handle, StrWrapper("fixColUnit"));

    // An empty name means that the grid has no editor control, and the slot then keeps what it
    // had.
    const std::string editorName = PropText("editControlName").ToStdString();
    if (!editorName.empty()) {
        *s_editCtrl.Get(*this) = GetControlBaseByName(StrWrapper(editorName));
        // The editor starts hidden. The null test covers a name that matches no control.
        if (!s_editCtrl.Get(*this)->GetJSObject().IsNull()) s_editCtrl.Get(*this)->SetVisible(false);
    }
    *s_hScrollBar.Get(*this) = Content().GetHorScrollBar(m_handle);
    *s_vScrollBar.Get(*this) = Content().GetVerScrollBar(m_handle);

    ORV::CCtrlBase self(m_handle);
    const CORVValue target(m_handle);
    ORV::CCtrlBase* bar = s_vScrollBar.Get(*this);
    // A grid without a vertical bar skips the drag handler, but still gets the two handlers below,
    // since those are attached to the grid itself.
    if (!bar->GetJSObject().IsNull())
        bar->SetEventHandle(CORVScrollBar::kScrolledEvent, self.GetFunctionHandle(StrWrapper("OnVScrollDrag")), true, target);
    self.SetEventHandle(149, self.GetFunctionHandle(StrWrapper("VerScrollEvent")), true, target);
    self.SetEventHandle(150, self.GetFunctionHandle(StrWrapper("HorScrollEvent")), true, target);
    // Comes last, as the demo inserts columns and rows and so needs the areas cached above.
    if (ORV::CORVRes::IsTestState()) CreateDemoData();
}

void CORVDataGrid::WheelScript(int, int, int delta) { wheelEvent(delta); }

// The wheel moves the content 30 px a notch, counting every row as "fixHeaderHeight" high.
void CORVDataGrid::wheelEvent(int delta) {
    // Without a vertical bar the wheel does nothing, and the stored heights stay as they were.
    ORV::CCtrlBase* bar = s_vScrollBar.Get(*this);
    if (bar->GetJSObject().IsNull()) return;
    // The product is formed in 64 bits and then clamped, so a huge row count cannot wrap round to
    // a negative height. With a height of 30 and 100 rows it is 3000.
    const int docHeight = ORV::ClampedToInt(int64_t{PropInt("fixHeaderHeight")} * ChildCount(Content()));
    const int ctrlHeight = Content().GetRect(Content().GetJSObject()).GetHeight();
    // Both heights are stored before the early return, so they are up to date even when there is
    // nothing to scroll.
    s_docHeight.Set(*this, docHeight);
    s_ctrlHeight.Set(*this, ctrlHeight);
    // Past this test ctrlHeight - docHeight is zero or negative, which the clamp below relies on
    // to have a valid range. Equal heights go on and give offset 0.
    if (docHeight < ctrlHeight) return;
    // In 64 bits: the offset a host set may lie anywhere in the 32-bit range.
    const int64_t stepped = int64_t{s_verOffset.Get(*this)} + (delta > 0 ? kWheelStep : -kWheelStep);
    // Offsets run from 0 at the top down to ctrlHeight - docHeight. With a document of 3000 and a
    // view of 400 the range is -2600 to 0, so a step from -2590 to -2620 ends at -2600.
    const int offset = ORV::ClampedToInt(std::max<int64_t>(std::min<int64_t>(stepped, 0), int64_t{ctrlHeight} - docHeight));
    s_verOffset.Set(*this, offset);
    // This moves the content and the next line the bar; the row headers are moved in
    // VerScrollEvent.
    Content().SetVerScroll(m_handle, offset);
    ORV::WithSibling<CORVScrollBar>(bar->GetJSObject(), [&](CORVScrollBar& scrollBar) { scrollBar.SetScrollPos(offset); });
}

// The bar reports a positive position while the grid keeps a negative offset, so 120 is stored as
// -120. Nothing is moved here, and an event with fewer than two values is ignored.
void CORVDataGrid::OnVScrollDrag(ORV::CCtrlBase, const ORV::ORVArray& values) {
    if (values.GetCount() < 2) return;
    s_verOffset.Set(*this, -values[1].AsInt());
}

// Keeps the row headers level with the content. The value is used with its sign as it comes,
// unlike in OnVScrollDrag, and the stored offset is not changed.
void CORVDataGrid::VerScrollEvent(ORV::CCtrlBase, const ORV::ORVArray& values) {
    if (values.GetCount() < 2) return;
    FixCol().SetVerOffset(m_handle, values[1].AsInt());
    FixCol().ReSize(m_handle);
}

// Same as VerScrollEvent for the other axis: the header follows the content sideways.
void CORVDataGrid::HorScrollEvent(ORV::CCtrlBase, const ORV::ORVArray& values) {
    if (values.GetCount() < 2) return;
    Header().SetHorOffset(m_handle, values[1].AsInt());
    Header().ReSize(m_handle);
}

void CORVDataGrid::BgMouseMoveScript(CArea, int x, int y) { BgMouseMove(x, y); }

void CORVDataGrid::BgMouseMove(int x, int y) {
    // With no columns there is no first or last child to measure, so the method leaves before the
    // cursor and the auto-hide work.
    const int columns = ChildCount(Header());
    if (columns == 0) return;
    if (s_columnCanDrag.Get(*this)) {
        const ORV::Rect first = Child(Header(), 0).GetRect(Child(Header(), 0).GetJSObject());
        CArea lastColumn = Child(Header(), columns - 1);
        const ORV::Rect last = lastColumn.GetRect(lastColumn.GetJSObject());
        const ORV::Rect strip = Header().GetRect(Header().GetJSObject());
        // Five pixels either side of the columns' edges, in 64 bits: an edge can be at the int limit.
        const int64_t margin = 5;
        // With the first column ending at 100 and the last at 400, the arrow comes back for x
        // below 95 or above 405, or when y leaves the header strip.
        if (x < first.right - margin || x > last.right + margin || y < strip.top || y > strip.bottom)
            SetCurCursor(StrWrapper("Arrow"));
    }
    // Without auto-hide the bars' visibility is not touched by mouse movement.
    if (!s_scrollBarAutoHide.Get(*this)) return;
    ORV::CCtrlBase* vBar = s_vScrollBar.Get(*this);
    ORV::CCtrlBase* hBar = s_hScrollBar.Get(*this);
    // The edges count as outside: for a bar from 380 to 392, x = 380 fails and 381 passes.
    const auto inside = [&](const ORV::CCtrlBase& bar) {
        const ORV::Rect r = bar.GetRect(bar.GetJSObject());
        return x > r.left && x < r.right && y > r.top && y < r.bottom;
    };
    // A pointer to the rectangle, not a copy, so that its size can be changed in place. It can be
    // null, hence the tests at both uses.
    const auto contentRect = [&]() { return Content().GetRectObject(Content().GetJSObject()); };
    if (!vBar->GetJSObject().IsNull() && s_showVScrollBar.Get(*this)) {
        if (inside(*vBar)) {
            s_vScrollBarShowMark.Set(*this, true);
            vBar->SetVisible(true);
            vBar->ReSize(false);
            if (!hBar->GetJSObject().IsNull()) {
                // The horizontal bar gives up the vertical bar's width so that they do not overlap
                // in the corner: 500 wide with a 12 wide vertical bar leaves 488.
                const CRelativeLayout* vLayout = vBar->GetLayout();
                if (CRelativeLayout* hLayout = hBar->GetLayout())
                    hLayout->SetWidthValue(GetWidth() - (vLayout ? vLayout->GetWidthValue() : 0));
                hBar->ReSize(false);
            }
        } else {
            vBar->SetVisible(false);
            s_vScrollBarShowMark.Set(*this, false);
            vBar->ReSize(false);
            // With the bar hidden the content takes the header's full width.
            if (ORV::Rect* rect = contentRect()) rect->SetWidth(Header().GetRect(Header().GetJSObject()).GetWidth());
        }
    }
    // Handled after the vertical bar, so for a pointer inside both rectangles the full width set
    // here replaces the shortened one.
    if (!hBar->GetJSObject().IsNull() && s_showHScrollBar.Get(*this)) {
        if (inside(*hBar)) {
            s_hScrollBarShowMark.Set(*this, true);
            hBar->SetVisible(true);
            if (CRelativeLayout* hLayout = hBar->GetLayout()) hLayout->SetWidthValue(GetWidth());
            hBar->ReSize(false);
        } else {
            hBar->SetVisible(false);
            s_hScrollBarShowMark.Set(*this, false);
            hBar->ReSize(false);
            if (ORV::Rect* rect = contentRect()) rect->SetHeight(FixCol().GetRect(FixCol().GetJSObject()).GetHeight());
        }
    }
}

// Reads the switches and colours, measures the areas, then draws column lines, row lines and the
// border in that order, so the border ends up on top where they meet.
void CORVDataGrid::CustomDrawFun(ORV::CRender surface, CArea) {
    const bool verLines = PropBool("bShowVerLine");
    const bool horLines = PropBool("bShowHorLine");
    const bool border = PropBool("bShowBorderLine");
    // (Colour texts up to a first NUL, as the grid takes its property texts.)
    const StrWrapper verColor(PropText("sVerLineColor").ToStdString());
    const StrWrapper horColor(PropText("sHorLineColor").ToStdString());
    const StrWrapper borderColor(PropText("sBorderLineColor").ToStdString());
    const auto rectOf = [&](const CArea& area) { return area.GetRect(area.GetJSObject()); };
    const ORV::Rect corner = ORV::AreaOf(*this, "fixHeader").GetRect(ORV::AreaOf(*this, "fixHeader").GetJSObject());
    const ORV::Rect fixCol = rectOf(FixCol());
    const ORV::Rect header = rectOf(Header());
    const ORV::Rect content = rectOf(Content());
    if (verLines) {
        surface.DrawLine(corner.right, corner.top, corner.right, fixCol.bottom, verColor, 1, 0);
        const int columns = ChildCount(Header());
        for (int j = 0; j < columns; ++j) {
            const ORV::Rect c = rectOf(Child(Header(), j));
            // A column scrolled under the fixed corner gets no line, which would otherwise cross
            // the row headers. With the corner ending at 80, a column ending at 60 is skipped and
            // one ending at 80 is drawn.
            if (c.right < corner.right) continue;
            surface.DrawLine(c.right, c.top, c.right, content.bottom, verColor, 1, 0);
        }
    }
    if (horLines) {
        surface.DrawLine(corner.left, corner.bottom, header.right, corner.bottom, horColor, 1, 0);
        int first = 0, shown = 0;  // only the row headers in view
        // Fills in the first row header in view and how many follow, so the loop's cost depends on
        // the visible rows and not on the total. Both start at 0, which makes the loop empty if
        // nothing is found.
        FixCol().GetChildAreasInRect(m_handle, fixCol, &first, &shown);
        for (int i = first; i < first + shown; ++i) {
            CArea rowHeader = Child(FixCol(), i);
            const ORV::Rect r = rectOf(rowHeader);
            if (r.bottom < corner.bottom || !rowHeader.GetNeedResize(m_handle)) continue;
            surface.DrawLine(fixCol.left, r.bottom, content.right, r.bottom, horColor, 1, 0);
        }
    }
    if (border) {
        surface.DrawLine(corner.left, corner.top, corner.left, fixCol.bottom, borderColor, 1, 0);
        surface.DrawLine(header.right, corner.top, header.right, fixCol.bottom, borderColor, 2, 0);
        surface.DrawLine(corner.left, corner.top, header.right, corner.top, borderColor, 1, 0);
        surface.DrawLine(corner.left, fixCol.bottom, header.right, fixCol.bottom, borderColor, 2, 0);
    }
    ReDraw();
}

// Fills the grid with 7 columns and 5 rows. Columns and rows go in before the cells, because the
// cells are addressed by row and column.
void CORVDataGrid::CreateDemoData() {
    ORV::AreaOf(*this, "background").SetMouseState(m_handle, false);
    SetProp("sHorLineColor", "0xffdbdee7");
    SetProp("sVerLineColor", "0xffdbdee7");
    const ORV::Color grey(255, 250, 250, 250);
    const ORV::Color white(255, 255, 255, 255);
    SetHeaderBgDrawColor(true);
    SetFixHeaderBgColor(grey);
    SetBgColorByState(Enum<ORV::UISTATE>(1), white);
    SetBgDrawColor(true);
    SetFixHeaderText(StrWrapper("250"));
    SetFixHeaderWidth(0);
    SetFixHeaderHeight(0);
    for (int c = 0; c < 7; ++c) {
        InsertColumn(c, StrWrapper("0"), 50, kTextColumn);
        SetColHeaderItemBgColor(c, grey);
    }
    for (int r = 0; r < 5; ++r) {
        InsertRow(r, StrWrapper("\xC3\x81\xC3\x90"), false);
        // Even rows are white and odd rows grey, in the row header and the row alike.
        const ORV::Color& shade = r % 2 ? grey : white;
        SetRowHeaderItemBgColor(r, shade);
        SetRowBgColor(r, shade);
    }
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 7; ++c) {
            // The text is the column followed by the row, so row 2, column 5 shows "52".
            SetItemText(r, c, StrWrapper(std::to_string(c) + std::to_string(r)), StrWrapper("0"));
            SetContentItemBgColor(r, c, ORV::Color(255, 0, 0, 255));
        }
}

// An area belongs to this grid when its owner control has the grid's own handle. A null area is
// turned away first, before its owner is asked for.
bool CORVDataGrid::OwnsArea(const CArea& area) const {
    if (area.GetJSObject().IsNull()) return false;
    return area.GetOwnerControl(area.GetJSObject()).GetJSObject() == m_handle;
}
