// The text list's appearance setters, painting, layout and scrolling.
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

// ---- appearance ----

void CORVTextList::SetFontSize(uint64_t size) {
    // The size is kept both as a property and in s_fontSize, which MakeRow copies into each new
    // cell. Cells that already exist keep their own size, and drawGraphics treats a differing one
    // as the cell's override.
    const int value = static_cast<int>(size);
    SetProp("FontSize", value);
    s_fontSize.Set(*this, value);
}
void CORVTextList::SetTextAlignType(int horAlign, int verAlign) {
    s_textHorType.Set(*this, horAlign);
    s_textVerType.Set(*this, verAlign);
}
void CORVTextList::SetBgColor(const StrWrapper& color) {
    SetProp("contentColor", color);
    ReDraw();
}
void CORVTextList::SetBgImage(const StrWrapper& path) { SetProp("sBgImage", path); }
void CORVTextList::SetBgDrawColor(bool drawColor) {
    SetProp("bDrawColor", drawColor);
}
void CORVTextList::SetContentBgImage(const StrWrapper& path) {
    SetProp("sContentBgImage", path);
}
void CORVTextList::SetSelectColor(const ORV::Color& color) {
    // The colour is held as text in the property and as a Color in the field that drawGraphics
    // reads, so both must change together.
    SetProp("sSelRectColor", color.ToString());
    s_selRectColor.Set(*this, color);
}
void CORVTextList::SetSelectImage(const StrWrapper& path) {
    SetProp("sSelRectImage", path);
    s_selRectImg.Set(*this, path);
}
// Fills the done part of a cell's percent bar; the total colour is painted under it over the bar's
// full length.
void CORVTextList::SetDealColor(const ORV::Color& color) { s_dealColor.Set(*this, color); }
void CORVTextList::SetTotalColor(const ORV::Color& color) { s_totalColor.Set(*this, color); }
void CORVTextList::SetSplitLineColor(const ORV::Color& color) { s_splitColor.Set(*this, color); }
// Sets just the flag; the bars' visibility follows at the next ReSize or pointer event.
void CORVTextList::SetScrollAutoHide(bool autoHide) { s_autoHideScroll.Set(*this, autoHide); }

// ---- painting ----

void CORVTextList::drawGraphics(ORV::CRender render, CArea) {
    // Each way out of this method must restore the saved state, including the early return below.
    render.SaveState();
    ORV::ORVFont* font = s_fonty.Find(*this);
    const TextRowList* rows = s_vecRow.Find(*this);
    const std::vector<int64_t>* widthList = s_vecHeaderWidth.Find(*this);
    if (!font || !rows || !widthList) {
        render.RestoreState();
        return;
    }
    // The font object outlives this paint and is changed cell by cell, so its alignment is noted
    // here and put back at the end.
    const int savedHor = font->GetHorAlign();
    const int savedVer = font->GetVerAlign();
    const int baseSize = s_fontSize.Get(*this);
    const ORV::Color baseColor = s_fontColor.Get(*this);
    // Each flag tells that the font now differs from the base in that one respect, so a plain cell
    // resets it just after a cell that changed it.
    bool sizeChanged = false, colorChanged = false, horChanged = false, verChanged = false;
    bool firstVisibleRow = true;
    std::vector<int> lines;

    std::vector<int> w(widthList->size());
    for (size_t k = 0; k < w.size(); ++k) w[k] = static_cast<int32_t>((*widthList)[k] & 0xffffffff);
    const ORV::Rect rc = s_contentRect.Get(*this);
    const double scroll = Pixels(s_scrollIndex.Get(*this));
    const double hScroll = Pixels(s_hScrollIndex2.Get(*this));
    const int selected = s_selectIndex.Get(*this);
    // A negative locked count is treated as 0 before the cast, which would otherwise turn it into
    // a huge number and lock all columns.
    const size_t locked = static_cast<size_t>(std::max(0, s_lockedColCount.Get(*this)));
    const bool drawColor = s_drawColor.Get(*this);
    const bool contentDrawColor = s_contentDrawColor.Get(*this);
    const ORV::Color selColor = s_selRectColor.Get(*this);
    const StrWrapper selImage = s_selRectImg.Get(*this);
    const ORV::Rect rowBg = s_rowBgRect.Get(*this);
    const ORV::Color totalColor = s_totalColor.Get(*this);
    const ORV::Color dealColor = s_dealColor.Get(*this);

    // Only the rows that can reach the content are visited: from the first that ends at or
    // below the scrolled top (one pixel early, for the truncation of the offset).
    const int64_t firstY = static_cast<int64_t>(scroll) - 1;
    // With rows 20 high and a scroll of 50, the search starts from 49 and finds row 2, which spans
    // 40 to 60 and is painted 10 above the content's top.
    for (size_t r = rows->FirstEndingAtOrBelow(firstY); r < rows->Count(); ++r) {
        const tagRow& row = *rows->Row(r);
        const int top = ORV::Truncated((rc.GetTop() + static_cast<double>(rows->Top(r))) - scroll);
        // Tops never decrease from row to row, so the first one below the content ends the loop.
        if (top > rc.GetBottom()) break;
        // A row wholly above the content can come up because of the early pixel. It is passed over
        // before firstVisibleRow is cleared, so it does not use up the split lines.
        if (int64_t{top} + row.height < rc.GetTop()) continue;

        if (selected >= 0 && static_cast<size_t>(selected) == r) {
            ORV::Rect sel;
            // Just the top comes from the row. Left and width are those ReSize stored, and the
            // height is that of the row last clicked.
            sel.SetRect(rowBg.GetX(), top, rowBg.GetWidth(), rowBg.GetHeight());
            if (drawColor)
                render.FillRectWithColor(sel, selColor, 1);
            else if (!selImage.IsEmpty())
                render.DrawImage(sel, ORV::Rect(0, 0, sel.GetWidth(), sel.GetHeight()), selImage, 0);
        }

        // Locked columns do not scroll; the others are clipped to the right of them.
        int lockedRight = rc.GetLeft();
        // Adds up the widths of the visible columns before this one. It is 64-bit because many
        // wide columns could overflow an int.
        int64_t x = 0;
        for (size_t k = 0; k < row.cells.size() && k < w.size(); ++k) {
            const CCellData& cell = row.cells[k];
            // A hidden cell is skipped before its width is added, so the cells to its right close
            // up.
            if (!cell.visible) continue;
            const int64_t offset = x;
            x += w[k];
            const bool isLocked = k < locked;
            // With the content's left at 10, widths of 100 and 80, one locked column and a scroll
            // of 30, the columns start at 10 and 80. The second is clipped at 110, the locked
            // column's right side, so it slides under it.
            const int left = isLocked ? ORV::ClampedToInt(rc.GetLeft() + offset)
                                      : ORV::Truncated((rc.GetLeft() + static_cast<double>(offset)) - hScroll);
            const int right = ORV::ClampedToInt(int64_t{left} + w[k]);
            if (isLocked) lockedRight = std::max(lockedRight, right);
            ORV::Rect clip = rc;
            if (!isLocked && locked > 0) clip.SetLeft(std::min(rc.GetRight(), std::max(rc.GetLeft(), lockedRight)));
            render.SetClipRect(clip);
            // A column out of view to either side is not drawn, but its width is already in x, so
            // later columns still land in the right place.
            if (right < rc.GetLeft() || left > rc.GetRight()) continue;

            ORV::Rect cellRect;
            cellRect.SetRect(left, top, w[k], row.height);
            if (contentDrawColor && !cell.bgColor.IsEmpty()) {
                render.FillRect(cellRect, cell.bgColor, 1);
            } else if (!contentDrawColor && !cell.bgImage.IsEmpty()) {
                // The image's own size serves as the source rectangle; when no pair of sizes comes
                // back, it is 0 by 0.
                const ORV::ORVArray size = ORV::CJsCppAPIs::GetImageWH(cell.bgImage, GetSkinId());
                const int iw = size.GetCount() > 1 ? size[0].AsInt() : 0;
                const int ih = size.GetCount() > 1 ? size[1].AsInt() : 0;
                render.DrawImage(cellRect, ORV::Rect(0, 0, iw, ih), cell.bgImage, 1);
            }
            // This block and the next three work alike: a cell's own value is set on the font, and
            // the first cell without one brings the base value back. Without the reset, an
            // override would spill into the cells after it.
            if (static_cast<int>(cell.fontSize) != baseSize) {
                sizeChanged = true;
                font->SetFontSize(static_cast<int>(cell.fontSize));
            } else if (sizeChanged) {
                sizeChanged = false;
                font->SetFontSize(baseSize);
            }
            if (!cell.textColor.IsEmpty()) {
                colorChanged = true;
                font->SetTextColor(cell.textColor);
            } else if (colorChanged) {
                colorChanged = false;
                font->SetFontColor(baseColor);
            }
            // Here 3 stands for no alignment of the cell's own.
            if (cell.horAlign != 3) {
                horChanged = true;
                font->SetHorAlign(cell.horAlign);
            } else if (horChanged) {
                horChanged = false;
                font->SetHorAlign(savedHor);
            }
            if (cell.verAlign != 3) {
                verChanged = true;
                font->SetVerAlign(cell.verAlign);
            } else if (verChanged) {
                verChanged = false;
                font->SetVerAlign(savedVer);
            }
            // strtol reads the leading number, so "45%" gives 45 and text without a number gives
            // 0.
            if (!cell.percent.IsEmpty()) {
                // A percent past 0 to 100 fills the bar or leaves it empty.
                const long p = std::clamp(std::strtol(cell.percent.GetText(), nullptr, 10), 0L, 100L);
                // Room is left beside the bar for the number. If kPercentTextRoom were 50, a
                // column 200 wide would have a full bar of 150, and 50 percent would fill 75. A
                // column narrower than that room gets no bar.
                const int full = ORV::ClampedToInt(int64_t{w[k]} - kPercentTextRoom);
                ORV::Rect bar;
                bar.SetRect(left, top, full, row.height - 2);
                if (full > 0 && row.height > 2) render.FillRectWithColor(bar, totalColor, 0);
                const int filled = static_cast<int>(static_cast<double>(p) / 100.0 * full);
                bar.SetRect(left, top, filled, row.height - 2);
                if (filled > 0 && row.height > 2) render.FillRectWithColor(bar, dealColor, 0);
            }
            render.DrawORVText(cellRect, cell.text, *font);
            // The split lines run the full height of the content, so the right edges of one row's
            // cells are enough.
            if (firstVisibleRow) lines.push_back(cellRect.GetRight());
        }
        firstVisibleRow = false;
    }
    // The last cell's clip is still in force here and would cut off the lines of other columns.
    render.SetClipRect(rc);
    for (const int line : lines)
        render.DrawLineWithColor(line, rc.GetTop(), line, rc.GetBottom(), s_splitColor.Get(*this), 1, 0);
    // The next paint starts from the control's own font.
    font->SetFontSize(baseSize);
    font->SetFontColor(baseColor);
    font->SetHorAlign(savedHor);
    font->SetVerAlign(savedVer);
    render.RestoreState();
}

// ---- layout and scrolling ----

void CORVTextList::ReSize() {
    // The base layout runs first because the content's rectangle is read from its result.
    if (ORV::CCtrlBase* self = GetCtrlBase()) self->ReSize(true);
    CArea* content = s_areaContentTemplate.Get(*this);
    const ORV::Rect contentRect = content->GetRect(content->GetJSObject());
    s_contentRect.Set(*this, contentRect);
    ORV::Rect rowBg = s_rowBgRect.Get(*this);
    // Follows the new left and width but keeps the height, which the mouse handlers took from the
    // selected row.
    rowBg.SetRect(contentRect.GetLeft(), rowBg.GetTop(), contentRect.GetWidth(), rowBg.GetHeight());
    s_rowBgRect.Set(*this, rowBg);
    const bool autoHide = s_autoHideScroll.Get(*this);
    // With the flag off, UpdateBars does not put back the bars' old visibility; the flag is
    // restored right after, and auto-hiding bars are then hidden outright. UpdateBars also needs
    // the s_contentRect stored above.
    s_autoHideScroll.Set(*this, false);  // the layout hides the bars itself below
    UpdateBars();
    s_autoHideScroll.Set(*this, autoHide);
    if (autoHide) {
        if (ORV::CCtrlBase* bar = s_hScrollBar.Find(*this); Bound(bar)) bar->SetVisible(false);
        if (ORV::CCtrlBase* bar = s_vScrollBar.Find(*this); Bound(bar)) bar->SetVisible(false);
    }
    // With locked columns the header's areas have places of their own, which are set again here
    // from the current sideways scroll.
    if (s_lockedColCount.Get(*this) != 0) PlaceHeaderColumns(Pixels(s_hScrollIndex2.Get(*this)));
    CArea background = GetArea(StrWrapper("Background"), 6);
    background.ReSize(m_handle);
}

void CORVTextList::wheelEvent(int, int, int delta) {
    const double step = s_rowHeight.Get(*this);
    // A negative delta moves down the list by one s_rowHeight, any other delta moves up by one.
    const double pos = Pixels(s_scrollIndex.Get(*this)) + (delta < 0 ? step : -step);
    const TextRowList* rows = s_vecRow.Find(*this);
    // The furthest scroll puts the last row at the content's bottom: 1000 of rows in 300 of
    // content gives 700, so a step of 20 from 690 stops at 700. When all rows fit, the scroll goes
    // back to 0.
    const double max = double(rows ? rows->TotalHeight() : 0) - s_contentRect.Get(*this).GetHeight();
    s_scrollIndex.Set(*this, max <= 0 ? 0.0 : std::min(max, std::max(0.0, pos)));
    SetScrollBarPos(-ORV::Truncated(Pixels(s_scrollIndex.Get(*this))));
    if (s_autoHideScroll.Get(*this)) {
        ShowBars(true);
        // The old timer is cleared before a new one is set, so the bars stay while the wheel keeps
        // turning and hide after the last turn.
        ORV::CJsCppAPIs::ClearInterval(m_handle, kHideTimer);
        if (ORV::CCtrlBase* self = GetCtrlBase())
            ORV::CJsCppAPIs::SetInterval(m_handle, 1000, self->GetFunctionHandle(StrWrapper("HideScrollBar")),
                                         kHideTimer, nullptr, false);
    }
    ReDraw();
}

// The second value is the new offset. It comes from the bar, so the bar's position is not set
// again, unlike in wheelEvent.
void CORVTextList::ScrollEvent(ORV::CCtrlBase, ORV::ORVArray values) {
    if (values.GetCount() < 2) return;
    s_scrollIndex.Set(*this, values[1].AsDouble());
    ReDraw();
}

void CORVTextList::HScrollEvent(ORV::CCtrlBase, ORV::ORVArray values) {
    if (values.GetCount() < 2) return;
    const double x = values[1].AsDouble();
    s_hScrollIndex2.Set(*this, x);
    CArea* header = s_areaHeaderTemplate.Get(*this);
    // With locked columns each area is placed by itself, so the locked ones can stay put.
    // Otherwise the whole header shifts as one: for x = 30 it goes to -30, in step with the cells.
    if (s_lockedColCount.Get(*this) != 0) {
        PlaceHeaderColumns(x);
    } else if (CRelativeLayout* layout = header->GetLayout(m_handle, true)) {
        layout->SetHorValue(-x);
    }
    header->ReSize(m_handle);
    ReDraw();
}
