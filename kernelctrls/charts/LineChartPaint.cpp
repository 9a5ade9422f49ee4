// The line charts' painting: the axis strips, the plot with its lines, tip and band lines.
#include "charts/LineChart.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <utility>

#include "charts/LineChartDetail.h"
#include "frame/Helpers.h"
#include "orv/MemberVars.h"

using ORV::StrWrapper;

namespace linechart {

using namespace detail;

// ---- drawing: the strips ----

void Chart::DrawHorScaleLine(ORV::CRender render, ORV::CArea) {
    const double xGap = Dbl(m_v.Scale) * (Int(m_v.GapTimeJson) * Dbl(m_v.GapTimeMinJson));
    Put(m_v.XGap, CORVValue(xGap));
    const ORV::Rect h = RectVar(m_v.HorScaleLineRect), v = RectVar(m_v.VerScaleLineRect);
    const int lw = Int(m_v.LineWidth);
    const double offsetX = Dbl(m_v.OffsetX);
    const std::vector<std::string>& labels = XLabels();
    const int nX = static_cast<int>(labels.size());
    const ORV::Color lineColour = Col(m_v.HorLineColor);
    ORV::ORVFont& font = Font(m_v.FontXSet);
    const int cellHeight = Int(m_v.HorLineHeightJson);
    if (!m_zoom) {
        render.DrawLineWithColor(h.left - lw, h.top + lw, h.right, h.top + lw, lineColour, lw, ORV::LINETYPE_SOLID);
        render.SaveState();
        const LabelRun run = LabelsInView(nX, offsetX + h.left, xGap, xGap, h.left, h.right);
        for (int k = run.first; k < run.last; k += run.stride) {
            ORV::Rect cell;
            cell.SetRect(Trunc(offsetX + h.left + k * xGap), h.top, Trunc(xGap), cellHeight);
            render.SetClipRect(h);
            render.DrawORVText(cell, StrWrapper(labels[k].c_str()), font);
        }
        render.RestoreState();
        return;
    }
    const int axisEnd = Trunc(Int(m_v.GapTimeJson) * Dbl(m_v.GapTimeMinJson) * (nX - 1) + v.right);
    render.DrawLineWithColor(v.right - lw - 6, h.top + lw, axisEnd, h.top + lw, lineColour, lw, ORV::LINETYPE_SOLID);
    render.SaveState();
    const LabelRun run = LabelsInView(nX, offsetX + v.right - xGap * 0.5, xGap, xGap, h.left, h.right);
    for (int k = run.first; k < run.last; k += run.stride) {
        ORV::Rect cell;
        cell.SetRect(Trunc(offsetX + v.right - xGap * 0.5 + k * xGap), h.top, Trunc(xGap), cellHeight);
        render.SetClipRect(h);
        render.DrawORVText(cell, StrWrapper(labels[k].c_str()), font);
    }
    render.SetClipRect(ORV::Rect(v.right - 1, h.top, ORV::ClampedToInt(int64_t{axisEnd} + 1), h.top + 8));
    const ORV::Color tick = Col(m_v.XScaleLineColor);
    const LabelRun ticks = LabelsInView(nX, offsetX + v.right, xGap, 0, std::max(v.right - 1, h.left),
                                        std::min<double>(axisEnd + 1.0, h.right));
    for (int k = std::max(ticks.first, ticks.stride); k < ticks.last; k += ticks.stride) {
        const int x = Trunc(offsetX + v.right + k * xGap);
        render.DrawLineWithColor(x, h.top + lw, x, h.top + lw + 6, tick, lw, ORV::LINETYPE_SOLID);
    }
    render.RestoreState();
}

void Chart::DrawVerScaleLine(ORV::CRender render, ORV::CArea) {
    const double divisor = m_zoom ? Dbl(m_v.YGapUnitNum) : 100.0;
    const ORV::Rect v = RectVar(m_v.VerScaleLineRect);
    double yGap = Dbl(m_v.YGap);
    if (divisor != 0) {
        yGap = Dbl(m_v.YGapHundred) * (Dbl(m_v.YGapHundredJson) * (Dbl(m_v.YGapJson) / divisor));
        Put(m_v.YGap, CORVValue(yGap));
    }
    Put(m_v.StartYPixel, CORVValue(v.bottom - yGap * 0.5));
    const int lw = Int(m_v.LineWidth);
    const double offsetY = Dbl(m_v.OffsetY);
    const int nY = static_cast<int>(m_zoom ? YLabelsDouble().size() : YLabelsInt().size());
    const ORV::Color lineColour = Col(m_v.VerLineColor);
    if (m_zoom) {
        const double top = divisor != 0 ? v.bottom - (nY - 1) * (Dbl(m_v.YGapHundredJson) * (Dbl(m_v.YGapJson) / divisor))
                                        : v.bottom;
        render.DrawLineWithColor(v.right - lw, Trunc(top), v.right - lw, v.bottom + lw + 6, lineColour, lw,
                                 ORV::LINETYPE_SOLID);
    } else {
        render.DrawLineWithColor(v.right - lw, v.top + 10, v.right - lw, v.bottom + lw, lineColour, lw,
                                 ORV::LINETYPE_SOLID);
    }
    if (Flag(m_v.ShowYTriangle)) render.FillPolygonWithColor(Triangle(), lineColour);
    render.SaveState();
    // What this frame can show of the axis: the clip within the strip.
    const ORV::Rect clipRect = RectVar(m_v.ClipRect);
    render.SetClipRect(clipRect);
    const ORV::Rect view(v.left, std::max(v.top, clipRect.top), v.right, std::min(v.bottom, clipRect.bottom));
    ORV::ORVFont& font = Font(m_v.FontYSet);
    const int cellWidth = Int(m_v.VerLineWidthJson);
    if (!m_zoom && !Flag(m_v.YValueText)) {
        const std::vector<std::string>& texts = YTextLabels();
        const LabelRun run = LabelsInView(static_cast<int>(std::min<size_t>(texts.size(), INT_MAX)),
                                          v.bottom - yGap * 0.5 + offsetY, -3 * yGap, yGap, view.top, view.bottom);
        for (int i = run.first; i < run.last; i += run.stride) {
            ORV::Rect cell;
            cell.SetRect(v.right - 90, Trunc(v.bottom - i * 3 * yGap - yGap * 0.5 + offsetY), cellWidth, Trunc(yGap));
            render.DrawORVText(cell, StrWrapper(texts[i].c_str()), font);
        }
    } else {
        const LabelRun run = LabelsInView(nY, v.bottom - yGap * 0.5 + offsetY, -yGap, yGap, view.top, view.bottom);
        for (int i = run.first; i < run.last; i += run.stride) {
            ORV::Rect cell;
            cell.SetRect(v.right - 80, Trunc(v.bottom - i * yGap - yGap * 0.5 + offsetY), cellWidth, Trunc(yGap));
            const std::string text = m_zoom ? Format2(YLabelsDouble()[i]) : std::to_string(YLabelsInt()[i]);
            render.DrawORVText(cell, StrWrapper(text.c_str()), font);
        }
    }
    if (m_zoom) {
        const ORV::Color tick = Col(m_v.YScaleLineColor);
        const LabelRun ticks = LabelsInView(nY, offsetY + v.bottom, -yGap, 0, view.top, view.bottom);
        for (int i = std::max(ticks.first, ticks.stride); i < ticks.last; i += ticks.stride) {
            const int y = Trunc(offsetY + v.bottom - i * yGap);
            render.DrawLineWithColor(v.right - lw, y, v.right - lw - 6, y, tick, lw, ORV::LINETYPE_SOLID);
        }
    }
    render.RestoreState();
}

// ---- drawing: the plot ----

namespace {

struct Pixel {
    int32_t x, y;
};

Pixel PixelOf(const ChartLine& line, const ChartPoint& point) {
    return {Trunc(line.ScreenX(point)), Trunc(line.ScreenY(point))};
}

bool Drawable(const ChartLine& line, const ChartPoint& point) {
    return Finite(line.ScreenX(point)) && Finite(line.ScreenY(point));
}

// The index range of an ordered line's points whose segments can reach [left, right] in x.
std::pair<size_t, size_t> VisibleRange(const ChartLine& line, double left, double right) {
    const std::vector<ChartPoint>& points = line.points;
    if (!line.ordered || !(line.xScale > 0)) return {0, points.size()};
    auto below = [&](const ChartPoint& p, double x) { return line.ScreenX(p) < x; };
    size_t first = std::lower_bound(points.begin(), points.end(), left, below) - points.begin();
    size_t last = std::lower_bound(points.begin(), points.end(), right, below) - points.begin();
    first = first > 0 ? first - 1 : 0;
    last = std::min(points.size(), last + 1);
    return {first, last};
}

}  // namespace

void Chart::DrawLine(ORV::CRender& render, ChartLine& line, const ORV::Rect& clip) {
    const std::vector<ChartPoint>& points = line.points;
    if (points.size() < 2) return;
    const std::pair<size_t, size_t> range = VisibleRange(line, clip.left - 1.0, clip.right + 1.0);
    const size_t first = range.first, last = range.second;
    if (last - first < 2) return;
    const int width = line.width;
    auto colourOf = [&](size_t j) { return line.bandLine ? points[j].colour : line.colour; };
    auto segment = [&](Pixel a, Pixel b, const ORV::Color& colour) {
        render.DrawLineWithColor(a.x, a.y, b.x, b.y, colour, width, ORV::LINETYPE_SOLID);
    };
    const size_t columns = static_cast<size_t>(std::max(1, clip.GetWidth()));
    if (g_everySegment || !line.ordered || last - first <= 2 * columns) {
        for (size_t j = first; j + 1 < last; ++j)
            if (Drawable(line, points[j]) && Drawable(line, points[j + 1]))
                segment(PixelOf(line, points[j]), PixelOf(line, points[j + 1]), colourOf(j));
        return;
    }
    // More points than columns: per pixel column the first and last pixel, the vertical span
    // (from the blocks' value ranges) and the colour the column's last segment leaves with; the
    // segments between columns are drawn whole. A column holding a value that is not finite is
    // drawn segment by segment, so its gaps stay gaps.
    auto columnOf = [&](const ChartPoint& p) { return Trunc(line.ScreenX(p)); };
    for (size_t j = first; j < last;) {
        const int32_t x = columnOf(points[j]);
        // The column's end: galloping from its start keeps the search near the points just read.
        size_t below = j + 1, step = 1;
        while (below + step < last && columnOf(points[below + step]) <= x) {
            below += step;
            step *= 2;
        }
        const size_t bound = std::min(last, below + step + 1);
        const size_t end = static_cast<size_t>(
            std::upper_bound(points.begin() + static_cast<std::ptrdiff_t>(below), points.begin() + static_cast<std::ptrdiff_t>(bound), x,
                             [&](int32_t c, const ChartPoint& p) { return c < columnOf(p); }) -
            points.begin());
        const bool joins = end < last;
        double low = 0, high = 0;
        if (line.bandLine || line.ValueRange(j, end, low, high)) {
            const Pixel lastPixel = PixelOf(line, points[end - 1]);
            if (!line.bandLine) {
                // Heights grow with values when the factor is positive: either end may be the top.
                ChartPoint probe = points[j];
                probe.value = low;
                const int32_t y1 = Trunc(line.ScreenY(probe));
                probe.value = high;
                const int32_t y2 = Trunc(line.ScreenY(probe));
                if (y1 != y2) segment({x, std::min(y1, y2)}, {x, std::max(y1, y2)}, line.colour);
            }
            if (joins && Drawable(line, points[end]) && Drawable(line, points[end - 1]))
                segment(lastPixel, PixelOf(line, points[end]), colourOf(end - 1));
        } else {
            const size_t stop = joins ? end + 1 : end;
            for (size_t k = j; k + 1 < stop; ++k)
                if (Drawable(line, points[k]) && Drawable(line, points[k + 1]))
                    segment(PixelOf(line, points[k]), PixelOf(line, points[k + 1]), colourOf(k));
        }
        j = end;
    }
}

void Chart::RecordSeries(ORV::CRender& render, const ORV::Rect& clip) {
    const bool band = !m_zoom && !Flag(m_v.YValueText);
    const ORV::Rect h = RectVar(m_v.HorScaleLineRect), v = RectVar(m_v.VerScaleLineRect);
    const double x0 = m_zoom ? v.right : h.left;
    const double offsetX = Dbl(m_v.OffsetX);
    const double xScale = Dbl(m_v.GapTimeMinJson) * Dbl(m_v.Scale) / UnitSeconds();
    const double yBase = Dbl(m_v.OffsetY) + Dbl(m_v.YGap) * 0.5 + Dbl(m_v.StartYPixel);
    for (ChartLine& line : band ? BandLines() : Lines()) {
        line.xOrigin = offsetX + x0;
        line.xScale = xScale;
        line.yBase = yBase;
        line.bandLine = band;
        DrawLine(render, line, clip);
    }
}

void Chart::DrawTip(ORV::CRender& render, const ORV::Rect& plot) {
    const double mx = Dbl(m_v.OffsetX) + Dbl(m_v.ContentMouseDownX);
    const ORV::Color cursor = Col(m_v.StandardScale);
    if (m_zoom) {
        render.DrawLineWithColor(Trunc(mx), plot.top, Trunc(mx), plot.bottom, cursor, 1, ORV::LINETYPE_SOLID);
        return;
    }
    const ORV::Rect h = RectVar(m_v.HorScaleLineRect);
    const int tipTop = plot.top + plot.GetHeight() / 3;
    const int rowH = Int(m_v.TipArticle);
    const int rowBase = tipTop + rowH / 2;
    const int width = Int(m_v.TipRectWidth);
    const bool flipped = mx > static_cast<double>(h.right) - width - 25;
    ChartLines& lines = Lines();
    const int count = static_cast<int>(lines.size());
    bool boxDrawn = false;
    int k = 1;
    auto at = [&](double right, double left) { return Trunc(flipped ? mx + left - width : mx + right); };
    for (ChartLine& line : lines) {
        const std::vector<ChartPoint>& points = line.points;
        if (points.empty()) continue;
        // The point under the cursor: nearest(x of j) <= mx < nearest(x of j + 1) (the last
        // point: its own x). Found by binary search on an ordered line.
        size_t lo = 0, hi = points.size();
        if (line.ordered && line.xScale > 0) {
            const auto upper = std::upper_bound(points.begin(), points.end(), mx, [&](double x, const ChartPoint& p) {
                return x < Nearest(line.ScreenX(p));
            });
            if (upper == points.begin()) continue;
            lo = static_cast<size_t>(upper - points.begin()) - 1;
            hi = lo + 1;
        }
        for (size_t j = lo; j < hi; ++j) {
            const ChartPoint& point = points[j];
            const double t = j + 1 < points.size() ? Nearest(line.ScreenX(points[j + 1])) : line.ScreenX(point);
            const double v = Nearest(line.ScreenX(point));
            if (!(v <= mx && mx < t)) continue;
            if (!boxDrawn) {
                boxDrawn = true;
                const int height = (count + 1) * rowH;
                Put(m_v.TipRectHeight, CORVValue(height));
                ORV::Rect box;
                box.SetRect(flipped ? Trunc(mx - 25 - width) : Trunc(mx + 25), tipTop, width, height);
                render.DrawLineWithColor(Trunc(mx), plot.top, Trunc(mx), plot.bottom, cursor, 1, ORV::LINETYPE_SOLID);
                render.FillRectWithColor(box, Col(m_v.TipColor), 0);
                render.DrawRectWithColor(box, Col(m_v.TipBorderColor), 1);
                ORV::Rect cell;
                cell.SetRect(at(30, -20), tipTop, width, rowH);
                const int32_t slot = point.isData ? point.slot : point.dataSlot;
                const std::string time = slot < 0 ? std::string() : TimeAfter(StartTime(), static_cast<uint32_t>(slot));
                render.DrawORVText(cell, StrWrapper(time.c_str()), Font(m_v.FontTipSet));
            }
            if (point.isData) {
                ORV::Color halo = line.colour;
                halo.SetAlpha(51);
                const Pixel p = PixelOf(line, point);
                render.FillEllipseWithColor(p.x, p.y, halo, 9);
                render.FillEllipseWithColor(p.x, p.y, line.colour, 4);
            }
            if (k < count + 1) {
                const int rowY = rowBase + k * rowH;
                render.DrawLineWithColor(at(30, -20), rowY, at(55, 5), rowY, line.colour, 2, ORV::LINETYPE_SOLID);
                ORV::Rect cell;
                cell.SetRect(at(60, 10), rowY + tipTop - rowBase, width, rowH);
                render.DrawORVText(cell, StrWrapper((line.name + ":").c_str()), Font(m_v.FontTipContent));
                cell.SetX(at(180, 127));
                render.DrawORVText(cell, StrWrapper((Format2(point.value) + line.unit).c_str()), Font(m_v.FontTipValue));
                ++k;
            }
        }
    }
}

void Chart::DrawCenterImage(ORV::CRender render, ORV::CArea area) {
    if (Dbl(m_v.Scale) < 1) Put(m_v.Scale, CORVValue(1.0));
    if (Dbl(m_v.YGapHundred) < 1) Put(m_v.YGapHundred, CORVValue(1.0));
    render.SaveState();
    render.SetAntiAlias(true);
    ORV::Rect plot = area.GetRect(m_h);
    const ORV::Rect v = RectVar(m_v.VerScaleLineRect);
    const int lw = Int(m_v.LineWidth);
    const int nX = static_cast<int>(XLabels().size());
    const int nY = static_cast<int>(m_zoom ? YLabelsDouble().size() : YLabelsInt().size());
    const double xGap = Dbl(m_v.XGap), yGap = Dbl(m_v.YGap);
    const double offsetX = Dbl(m_v.OffsetX), offsetY = Dbl(m_v.OffsetY);
    const ORV::Color yScale = Col(m_v.YScaleLineColor);
    ORV::Rect clip = plot;
    // The scale lines that can show: those within the area and the clip this frame draws in.
    ORV::Rect view = plot;
    if (m_zoom) {
        const double unit = Dbl(m_v.YGapUnitNum);
        const double labelStep = unit != 0 ? Dbl(m_v.YGapHundredJson) * (Dbl(m_v.YGapJson) / unit) : 0.0;
        plot.SetTo(v.right - lw, Trunc(v.bottom - (nY - 1) * labelStep),
                   Trunc((nX - 1) * (Int(m_v.GapTimeJson) * Dbl(m_v.GapTimeMinJson)) + v.right), v.bottom + lw);
        render.SetClipRect(plot);
        clip = plot;
        view = ORV::Rect(std::max(view.left, plot.left), std::max(view.top, plot.top), std::min(view.right, plot.right),
                         std::min(view.bottom, plot.bottom));
        if (Flag(m_v.HorTickMark)) {
            render.DrawLineWithColor(plot.left, plot.top, plot.left + plot.GetWidth(), plot.top, yScale, 1,
                                     ORV::LINETYPE_SOLID);
            const LabelRun lines = LabelsInView(nY, offsetY + v.bottom, -yGap, 0, view.top, view.bottom);
            for (int i = std::max(lines.first, lines.stride); i < lines.last; i += lines.stride) {
                const int y = Trunc(offsetY + v.bottom - i * yGap);
                render.DrawLineWithColor(v.right - lw, y, Trunc((nX - 1) * xGap + v.right), y, yScale, 1,
                                         ORV::LINETYPE_SOLID);
            }
        }
        if (Flag(m_v.VerTickMark)) {
            const int right = plot.left + plot.GetWidth();
            render.DrawLineWithColor(right, plot.top, right, plot.top + plot.GetHeight(), yScale, 1, ORV::LINETYPE_SOLID);
            const ORV::Color xScale = Col(m_v.XScaleLineColor);
            const LabelRun lines = LabelsInView(nX, offsetX + v.right, xGap, 0, view.left, view.right);
            for (int k = std::max(lines.first, lines.stride); k < lines.last; k += lines.stride) {
                const int x = Trunc(offsetX + v.right + k * xGap);
                render.DrawLineWithColor(x, Trunc(v.bottom - (nY - 1) * yGap), x, v.bottom + lw, xScale, 1,
                                         ORV::LINETYPE_SOLID);
            }
        }
    } else {
        const LabelRun lines = LabelsInView(nY, offsetY + v.bottom, -yGap, 0, view.top, view.bottom);
        for (int i = std::max(lines.first, lines.stride); i < lines.last; i += lines.stride) {
            render.SetClipRect(plot);
            const int y = Trunc(offsetY + v.bottom - i * yGap);
            render.DrawLineWithColor(v.right, y, v.right + plot.GetWidth(), y, yScale, 1, ORV::LINETYPE_DASH);
        }
    }
    const int id = Int(m_v.CtrlId);
    const ORV::Rect c = m_ctrl.GetRect();
    if (Flag(m_v.CacheDraw) && render.IsExistCacheImage(id)) {
        render.CacheImage(c.left, c.top, c.GetWidth(), c.GetHeight(), id);
        render.EndCacheImage(id);
    } else {
        render.DestroyCacheImage(id);
        render.CacheImage(c.left, c.top, c.GetWidth(), c.GetHeight(), id);
        RecordSeries(render, clip);
        render.EndCacheImage(id);
        Put(m_v.CacheDraw, CORVValue(true));
    }
    if (Flag(m_v.HasTip) && Flag(m_v.ShowTip)) DrawTip(render, plot);
    if (m_zoom && !Flag(m_v.DragFunctionCenter) && Flag(m_v.CenterMouseDown) && Flag(m_v.CenterMouseMouse)) {
        ORV::Rect region = RectVar(m_v.RegionRect);
        region.SetTop(plot.top);
        region.SetBottom(plot.bottom);
        Put(m_v.RegionRect, CORVValue(region));
        ORV::Rect band(std::min(region.left, region.right), region.top, std::max(region.left, region.right), region.bottom);
        render.FillRectWithColor(band, Col(m_v.RegionColor), 33);
    }
    if (m_zoom && Flag(m_v.ShowBrokenLineInfo)) {
        const int w3 = plot.GetWidth() / 3;
        ORV::ORVFont& font = Font(m_v.FontLineInfoValue);
        int i = 0;
        for (const ChartLine& line : Lines()) {
            const int y = plot.top + 15 + 13 * i++;
            render.DrawLineWithColor(plot.left + 15, y, plot.left + 40, y, line.colour, 3, ORV::LINETYPE_SOLID);
            ORV::Rect cell;
            cell.SetRect(plot.left + 45, y - 5, 2 * w3, 10);
            render.DrawORVText(cell, StrWrapper(line.name.c_str()), font);
            cell.SetRect(plot.left + 45 + 2 * w3, y - 5, w3, 10);
            render.DrawORVText(cell, StrWrapper(line.unit.c_str()), font);
        }
    }
    render.RestoreState();
}

}  // namespace linechart
