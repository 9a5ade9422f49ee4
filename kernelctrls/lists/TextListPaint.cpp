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
    const int value = static_cast<int>(size);
    SetPropValue(StrWrapper("FontSize"), CORVValue(value), true);
    Set(s_fontSize, CORVValue(value));
}
void CORVTextList::SetTextAlignType(int horAlign, int verAlign) {
    Set(s_textHorType, CORVValue(horAlign));
    Set(s_textVerType, CORVValue(verAlign));
}
void CORVTextList::SetBgColor(const StrWrapper& color) {
    SetPropValue(StrWrapper("contentColor"), CORVValue(color), true);
    ReDraw();
}
void CORVTextList::SetBgImage(const StrWrapper& path) { SetPropValue(StrWrapper("sBgImage"), CORVValue(path), true); }
void CORVTextList::SetBgDrawColor(bool drawColor) {
    SetPropValue(StrWrapper("bDrawColor"), CORVValue(drawColor), true);
}
void CORVTextList::SetContentBgImage(const StrWrapper& path) {
    SetPropValue(StrWrapper("sContentBgImage"), CORVValue(path), true);
}
void CORVTextList::SetSelectColor(const ORV::Color& color) {
    SetPropValue(StrWrapper("sSelRectColor"), CORVValue(color.ToString()), true);
    Set(s_selRectColor, CORVValue(color));
}
void CORVTextList::SetSelectImage(const StrWrapper& path) {
    SetPropValue(StrWrapper("sSelRectImage"), CORVValue(path), true);
    Set(s_selRectImg, CORVValue(path));
}
void CORVTextList::SetDealColor(const ORV::Color& color) { Set(s_dealColor, CORVValue(color)); }
void CORVTextList::SetTotalColor(const ORV::Color& color) { Set(s_totalColor, CORVValue(color)); }
void CORVTextList::SetSplitLineColor(const ORV::Color& color) { Set(s_splitColor, CORVValue(color)); }
void CORVTextList::SetScrollAutoHide(bool autoHide) { Set(s_autoHideScroll, CORVValue(autoHide)); }

// ---- painting ----

void CORVTextList::drawGraphics(ORV::CRender render, CArea) {
    render.SaveState();
    ORV::ORVFont* font = MemberVar_Fonty(false);
    const TextRowList* rows = MemberVar_vecRow(false);
    const std::vector<int64_t>* widthList = MemberVar_vecHeaderWidth(false);
    if (!font || !rows || !widthList) {
        render.RestoreState();
        return;
    }
    const int savedHor = font->GetHorAlign();
    const int savedVer = font->GetVerAlign();
    const int baseSize = Int(s_fontSize);
    const ORV::Color baseColor = ColorVar(s_fontColor);
    bool sizeChanged = false, colorChanged = false, horChanged = false, verChanged = false;
    bool firstVisibleRow = true;
    std::vector<int> lines;

    std::vector<int> w(widthList->size());
    for (size_t k = 0; k < w.size(); ++k) w[k] = static_cast<int32_t>((*widthList)[k] & 0xffffffff);
    const ORV::Rect rc = RectVar(s_contentRect);
    const double scroll = Double(s_scrollIndex);
    const double hScroll = Double(s_hScrollIndex2);
    const int selected = Int(s_selectIndex);
    const size_t locked = static_cast<size_t>(std::max(0, Int(s_lockedColCount)));
    const bool drawColor = Bool(s_drawColor);
    const bool contentDrawColor = Bool(s_contentDrawColor);
    const ORV::Color selColor = ColorVar(s_selRectColor);
    const StrWrapper selImage = ORV::ReadMemberVar(m_handle, s_selRectImg).AsString();
    const ORV::Rect rowBg = RectVar(s_rowBgRect);
    const ORV::Color totalColor = ColorVar(s_totalColor);
    const ORV::Color dealColor = ColorVar(s_dealColor);

    // Only the rows that can reach the content are visited: from the first that ends at or
    // below the scrolled top (one pixel early, for the truncation of the offset).
    const int64_t firstY = static_cast<int64_t>(scroll) - 1;
    for (size_t r = rows->FirstEndingAtOrBelow(firstY); r < rows->Count(); ++r) {
        const tagRow& row = *rows->Row(r);
        const int top = ORV::Truncated((rc.GetTop() + static_cast<double>(rows->Top(r))) - scroll);
        if (top > rc.GetBottom()) break;
        if (int64_t{top} + row.height < rc.GetTop()) continue;

        if (selected >= 0 && static_cast<size_t>(selected) == r) {
            ORV::Rect sel;
            sel.SetRect(rowBg.GetX(), top, rowBg.GetWidth(), rowBg.GetHeight());
            if (drawColor)
                render.FillRectWithColor(sel, selColor, 1);
            else if (!selImage.IsEmpty())
                render.DrawImage(sel, ORV::Rect(0, 0, sel.GetWidth(), sel.GetHeight()), selImage, 0);
        }

        // Locked columns do not scroll; the others are clipped to the right of them.
        int lockedRight = rc.GetLeft();
        int64_t x = 0;
        for (size_t k = 0; k < row.cells.size() && k < w.size(); ++k) {
            const CCellData& cell = row.cells[k];
            if (!cell.visible) continue;
            const int64_t offset = x;
            x += w[k];
            const bool isLocked = k < locked;
            const int left = isLocked ? ORV::ClampedToInt(rc.GetLeft() + offset)
                                      : ORV::Truncated((rc.GetLeft() + static_cast<double>(offset)) - hScroll);
            const int right = ORV::ClampedToInt(int64_t{left} + w[k]);
            if (isLocked) lockedRight = std::max(lockedRight, right);
            ORV::Rect clip = rc;
            if (!isLocked && locked > 0) clip.SetLeft(std::min(rc.GetRight(), std::max(rc.GetLeft(), lockedRight)));
            render.SetClipRect(clip);
            if (right < rc.GetLeft() || left > rc.GetRight()) continue;

            ORV::Rect cellRect;
            cellRect.SetRect(left, top, w[k], row.height);
            if (contentDrawColor && !cell.bgColor.IsEmpty()) {
                render.FillRect(cellRect, cell.bgColor, 1);
            } else if (!contentDrawColor && !cell.bgImage.IsEmpty()) {
                const ORV::ORVArray size = ORV::CJsCppAPIs::GetImageWH(cell.bgImage, GetSkinId());
                const int iw = size.GetCount() > 1 ? size[0].AsInt() : 0;
                const int ih = size.GetCount() > 1 ? size[1].AsInt() : 0;
                render.DrawImage(cellRect, ORV::Rect(0, 0, iw, ih), cell.bgImage, 1);
            }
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
            if (!cell.percent.IsEmpty()) {
                // A percent past 0 to 100 fills the bar or leaves it empty.
                const long p = std::clamp(std::strtol(cell.percent.GetText(), nullptr, 10), 0L, 100L);
                const int full = ORV::ClampedToInt(int64_t{w[k]} - kPercentTextRoom);
                ORV::Rect bar;
                bar.SetRect(left, top, full, row.height - 2);
                if (full > 0 && row.height > 2) render.FillRectWithColor(bar, totalColor, 0);
                const int filled = static_cast<int>(static_cast<double>(p) / 100.0 * full);
                bar.SetRect(left, top, filled, row.height - 2);
                if (filled > 0 && row.height > 2) render.FillRectWithColor(bar, dealColor, 0);
            }
            render.DrawORVText(cellRect, cell.text, *font);
            if (firstVisibleRow) lines.push_back(cellRect.GetRight());
        }
        firstVisibleRow = false;
    }
    render.SetClipRect(rc);
    for (const int line : lines)
        render.DrawLineWithColor(line, rc.GetTop(), line, rc.GetBottom(), ColorVar(s_splitColor), 1, 0);
    // The next paint starts from the control's own font.
    font->SetFontSize(baseSize);
    font->SetFontColor(baseColor);
    font->SetHorAlign(savedHor);
    font->SetVerAlign(savedVer);
    render.RestoreState();
}

// ---- layout and scrolling ----

void CORVTextList::ReSize() {
    if (ORV::CCtrlBase* self = GetCtrlBase()) self->ReSize(true);
    CArea* content = MemberVar_areaContentTemplate();
    const ORV::Rect contentRect = content->GetRect(content->GetJSObject());
    Set(s_contentRect, CORVValue(contentRect));
    ORV::Rect rowBg = RectVar(s_rowBgRect);
    rowBg.SetRect(contentRect.GetLeft(), rowBg.GetTop(), contentRect.GetWidth(), rowBg.GetHeight());
    Set(s_rowBgRect, CORVValue(rowBg));
    const bool autoHide = Bool(s_autoHideScroll);
    Set(s_autoHideScroll, CORVValue(false));  // the layout hides the bars itself below
    UpdateBars();
    Set(s_autoHideScroll, CORVValue(autoHide));
    if (autoHide) {
        if (ORV::CCtrlBase* bar = MemberVar_hScrollBar(false); Bound(bar)) bar->SetVisible(false);
        if (ORV::CCtrlBase* bar = MemberVar_vScrollBar(false); Bound(bar)) bar->SetVisible(false);
    }
    if (Int(s_lockedColCount) != 0) PlaceHeaderColumns(Double(s_hScrollIndex2));
    CArea background = GetArea(StrWrapper("Background"), 6);
    background.ReSize(m_handle);
}

void CORVTextList::wheelEvent(int, int, int delta) {
    const double step = Int(s_rowHeight);
    const double pos = Double(s_scrollIndex) + (delta < 0 ? step : -step);
    const TextRowList* rows = MemberVar_vecRow(false);
    const double max = double(rows ? rows->TotalHeight() : 0) - RectVar(s_contentRect).GetHeight();
    Set(s_scrollIndex, CORVValue(max <= 0 ? 0.0 : std::min(max, std::max(0.0, pos))));
    SetScrollBarPos(-ORV::Truncated(Double(s_scrollIndex)));
    if (Bool(s_autoHideScroll)) {
        ShowBars(true);
        ORV::CJsCppAPIs::ClearInterval(m_handle, kHideTimer);
        if (ORV::CCtrlBase* self = GetCtrlBase())
            ORV::CJsCppAPIs::SetInterval(m_handle, 1000, self->GetFunctionHandle(StrWrapper("HideScrollBar")),
                                         kHideTimer, nullptr, false);
    }
    ReDraw();
}

void CORVTextList::ScrollEvent(ORV::CCtrlBase, ORV::ORVArray values) {
    if (values.GetCount() < 2) return;
    Set(s_scrollIndex, CORVValue(values[1].AsDouble()));
    ReDraw();
}

void CORVTextList::HScrollEvent(ORV::CCtrlBase, ORV::ORVArray values) {
    if (values.GetCount() < 2) return;
    const double x = values[1].AsDouble();
    Set(s_hScrollIndex2, CORVValue(x));
    CArea* header = MemberVar_areaHeaderTemplate();
    if (Int(s_lockedColCount) != 0) {
        PlaceHeaderColumns(x);
    } else if (CRelativeLayout* layout = header->GetLayout(m_handle, true)) {
        layout->SetHorValue(-x);
    }
    header->ReSize(m_handle);
    ReDraw();
}
