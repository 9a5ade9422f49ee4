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
    // Pixels between two time labels: a gap of 30 at 2 pixels per unit and a scale of 1.5 gives
    // 90. It is stored because HorizontalDrag and DrawCenterImage read it instead of computing
    // their own.
    const double xGap = m_v.Scale.Get(m_h) * (m_v.GapTimeJson.Get(m_h) * m_v.GapTimeMinJson.Get(m_h));
    m_v.XGap.Set(m_h, xGap);
    const ORV::Rect h = m_v.HorScaleLineRect.Get(m_h), v = m_v.VerScaleLineRect.Get(m_h);
    const int lw = m_v.LineWidth.Get(m_h);
    const double offsetX = m_v.OffsetX.Get(m_h);
    const std::vector<std::string>& labels = XLabels();
    const int nX = static_cast<int>(labels.size());
    const ORV::Color lineColour = m_v.HorLineColor.Get(m_h);
    ORV::ORVFont& font = *m_v.FontXSet.Get(m_h);
    const int cellHeight = m_v.HorLineHeightJson.Get(m_h);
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
    // The axis line leaves the scale out, so it keeps its unzoomed length while the labels spread
    // under it. With 11 labels, 60 pixels each and v.right at 50 it ends at 650.
    const int axisEnd = Trunc(m_v.GapTimeJson.Get(m_h) * m_v.GapTimeMinJson.Get(m_h) * (nX - 1) + v.right);
    render.DrawLineWithColor(v.right - lw - 6, h.top + lw, axisEnd, h.top + lw, lineColour, lw, ORV::LINETYPE_SOLID);
    render.SaveState();
    // Cells start half a gap early so that each text is centred on its tick: with v.right at 60
    // and a gap of 60, cell 0 runs from 30 to 90.
    const LabelRun run = LabelsInView(nX, offsetX + v.right - xGap * 0.5, xGap, xGap, h.left, h.right);
    for (int k = run.first; k < run.last; k += run.stride) {
        ORV::Rect cell;
        cell.SetRect(Trunc(offsetX + v.right - xGap * 0.5 + k * xGap), h.top, Trunc(xGap), cellHeight);
        render.SetClipRect(h);
        render.DrawORVText(cell, StrWrapper(labels[k].c_str()), font);
    }
    // Ticks must not run past the end of the axis line. The sum is done in 64 bits because axisEnd
    // + 1 could overflow an int.
    render.SetClipRect(ORV::Rect(v.right - 1, h.top, ORV::ClampedToInt(int64_t{axisEnd} + 1), h.top + 8));
    const ORV::Color tick = m_v.XScaleLineColor.Get(m_h);
    const LabelRun ticks = LabelsInView(nX, offsetX + v.right, xGap, 0, std::max(v.right - 1, h.left),
                                        std::min<double>(axisEnd + 1.0, h.right));
    // Starting at stride skips tick 0, which would fall on the value axis. The run's first is a
    // multiple of stride, so the others keep their places.
    for (int k = std::max(ticks.first, ticks.stride); k < ticks.last; k += ticks.stride) {
        const int x = Trunc(offsetX + v.right + k * xGap);
        render.DrawLineWithColor(x, h.top + lw, x, h.top + lw + 6, tick, lw, ORV::LINETYPE_SOLID);
    }
    render.RestoreState();
}

void Chart::DrawVerScaleLine(ORV::CRender render, ORV::CArea) {
    const double divisor = m_zoom ? m_v.YGapUnitNum.Get(m_h) : 100.0;
    const ORV::Rect v = m_v.VerScaleLineRect.Get(m_h);
    double yGap = m_v.YGap.Get(m_h);
    if (divisor != 0) {
        // A density of 25 pixels, a gap of 200 over 100 and a zoom factor of 1.2 give 60 pixels
        // between labels. A zero divisor leaves the previous gap in use.
        yGap = m_v.YGapHundred.Get(m_h) * (m_v.YGapHundredJson.Get(m_h) * (m_v.YGapJson.Get(m_h) / divisor));
        m_v.YGap.Set(m_h, yGap);
    }
    // RecordSeries adds the half gap back, so this and YGap must be stored together. With a bottom
    // of 500 and a gap of 60 it holds 470, and 470 + 30 puts the series' base on the bottom edge
    // again.
    m_v.StartYPixel.Set(m_h, v.bottom - yGap * 0.5);
    const int lw = m_v.LineWidth.Get(m_h);
    const double offsetY = m_v.OffsetY.Get(m_h);
    const int nY = static_cast<int>(m_zoom ? YLabelsDouble().size() : YLabelsInt().size());
    const ORV::Color lineColour = m_v.VerLineColor.Get(m_h);
    if (m_zoom) {
        const double top =
            divisor != 0 ? v.bottom - (nY - 1) * (m_v.YGapHundredJson.Get(m_h) * (m_v.YGapJson.Get(m_h) / divisor))
                         : v.bottom;
        render.DrawLineWithColor(v.right - lw, Trunc(top), v.right - lw, v.bottom + lw + 6, lineColour, lw,
                                 ORV::LINETYPE_SOLID);
    } else {
        render.DrawLineWithColor(v.right - lw, v.top + 10, v.right - lw, v.bottom + lw, lineColour, lw,
                                 ORV::LINETYPE_SOLID);
    }
    if (m_v.ShowYTriangle.Get(m_h)) render.FillPolygonWithColor(*m_v.YTrianglePointArry.Get(m_h), lineColour);
    render.SaveState();
    // What this frame can show of the axis: the clip within the strip.
    const ORV::Rect clipRect = m_v.ClipRect.Get(m_h);
    render.SetClipRect(clipRect);
    const ORV::Rect view(v.left, std::max(v.top, clipRect.top), v.right, std::min(v.bottom, clipRect.bottom));
    ORV::ORVFont& font = *m_v.FontYSet.Get(m_h);
    const int cellWidth = m_v.VerLineWidthJson.Get(m_h);
    // Text labels stand three gaps apart, each centred on its grid line. With a bottom of 300, a
    // gap of 20 and no offset, cell 0 covers 290 to 310 and cell 1 covers 230 to 250, around the
    // line at 240. The step passed on is negative because labels go up while y grows down.
    if (!m_zoom && !m_v.YValueText.Get(m_h)) {
        const std::vector<std::string>& texts = *m_v.YAxesTextLabel.Get(m_h);
        // The size is capped before it is narrowed to int, so a huge list cannot turn into a
        // negative count.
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
        const ORV::Color tick = m_v.YScaleLineColor.Get(m_h);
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

// Checked on both ends before a segment is drawn, so a value that is not finite leaves a gap in
// the line and never reaches the pixel conversion.
bool Drawable(const ChartLine& line, const ChartPoint& point) {
    return Finite(line.ScreenX(point)) && Finite(line.ScreenY(point));
}

// The index range of an ordered line's points whose segments can reach [left, right] in x.
std::pair<size_t, size_t> VisibleRange(const ChartLine& line, double left, double right) {
    const std::vector<ChartPoint>& points = line.points;
    // The binary search below needs x to rise with the index. An unordered line, or a scale that
    // is zero, negative or NaN, is therefore taken whole.
    if (!line.ordered || !(line.xScale > 0)) return {0, points.size()};
    auto below = [&](const ChartPoint& p, double x) { return line.ScreenX(p) < x; };
    size_t first = std::lower_bound(points.begin(), points.end(), left, below) - points.begin();
    size_t last = std::lower_bound(points.begin(), points.end(), right, below) - points.begin();
    // One point is added on each side so that segments crossing an edge are kept. For points at 0,
    // 10, 20, 30 and 40 and a range of 15 to 25, the result covers 10, 20 and 30.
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
    // On a band line a segment takes the colour of the point it starts from.
    auto colourOf = [&](size_t j) { return line.bandLine ? points[j].colour : line.colour; };
    auto segment = [&](Pixel a, Pixel b, const ORV::Color& colour) {
        render.DrawLineWithColor(a.x, a.y, b.x, b.y, colour, width, ORV::LINETYPE_SOLID);
    };
    const size_t columns = static_cast<size_t>(std::max(1, clip.GetWidth()));
    // Up to two points per pixel column every segment is drawn, so a plot 400 pixels wide goes
    // this way up to 800 points. The column method below also relies on ordered x, so unordered
    // lines stay here.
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
        // The step doubles while the probed point is still in column x. If the column holds points
        // 0 to 9, probes at 2, 4 and 8 succeed and 16 fails, so the binary search only has to look
        // between 8 and 16 and finds 10, the first point of the next column.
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
        // Band lines skip the value range and the vertical stroke and draw only the link to the
        // next column. For other lines a failed ValueRange leads to the segment by segment branch.
        if (line.bandLine || line.ValueRange(j, end, low, high)) {
            const Pixel lastPixel = PixelOf(line, points[end - 1]);
            if (!line.bandLine) {
                // Heights grow with values when the factor is positive: either end may be the top.
                ChartPoint probe = points[j];
                // A copy of the column's first point carries the two extreme values through
                // ScreenY, so the stroke uses the same mapping as the points themselves.
                probe.value = low;
                const int32_t y1 = Trunc(line.ScreenY(probe));
                probe.value = high;
                const int32_t y2 = Trunc(line.ScreenY(probe));
                // A flat column needs no stroke of its own; the links between columns pass through
                // it.
                if (y1 != y2) segment({x, std::min(y1, y2)}, {x, std::max(y1, y2)}, line.colour);
            }
            if (joins && Drawable(line, points[end]) && Drawable(line, points[end - 1]))
                segment(lastPixel, PixelOf(line, points[end]), colourOf(end - 1));
        } else {
            // Includes the next column's first point, so the link to it is drawn here too. With j
            // at 4 and end at 7 the segments are 4-5, 5-6 and 6-7.
            const size_t stop = joins ? end + 1 : end;
            for (size_t k = j; k + 1 < stop; ++k)
                if (Drawable(line, points[k]) && Drawable(line, points[k + 1]))
                    segment(PixelOf(line, points[k]), PixelOf(line, points[k + 1]), colourOf(k));
        }
        // The search starts at j + 1, so end is always beyond j and the loop moves on.
        j = end;
    }
}

void Chart::RecordSeries(ORV::CRender& render, const ORV::Rect& clip) {
    const bool band = !m_zoom && !m_v.YValueText.Get(m_h);
    const ORV::Rect h = m_v.HorScaleLineRect.Get(m_h), v = m_v.VerScaleLineRect.Get(m_h);
    const double x0 = m_zoom ? v.right : h.left;
    const double offsetX = m_v.OffsetX.Get(m_h);
    // Pixels per unit of a point's offset: 2 pixels per time unit at a scale of 1.5, with 60
    // seconds to the unit, give 0.05.
    const double xScale = m_v.GapTimeMinJson.Get(m_h) * m_v.Scale.Get(m_h) / UnitSeconds();
    const double yBase = m_v.OffsetY.Get(m_h) + m_v.YGap.Get(m_h) * 0.5 + m_v.StartYPixel.Get(m_h);
    for (ChartLine& line : band ? BandLines() : Lines()) {
        // The placement is written into the line before DrawLine uses it, and stays there for
        // DrawTip and DeleteRange, which work on frames where the recorded picture is reused. Code
        // that changes an offset or a scale must therefore clear CacheDraw, so that this runs
        // again.
        line.xOrigin = offsetX + x0;
        line.xScale = xScale;
        line.yBase = yBase;
        line.bandLine = band;
        DrawLine(render, line, clip);
    }
}

void Chart::DrawTip(ORV::CRender& render, const ORV::Rect& plot) {
    // Undoes the subtraction in ImgBgMouseMove: with an offset of -80 a pointer at 250 was stored
    // as 330, and the sum gives 250 again.
    const double mx = m_v.OffsetX.Get(m_h) + m_v.ContentMouseDownX.Get(m_h);
    const ORV::Color cursor = m_v.StandardScale.Get(m_h);
    if (m_zoom) {
        render.DrawLineWithColor(Trunc(mx), plot.top, Trunc(mx), plot.bottom, cursor, 1, ORV::LINETYPE_SOLID);
        return;
    }
    const ORV::Rect h = m_v.HorScaleLineRect.Get(m_h);
    const int tipTop = plot.top + plot.GetHeight() / 3;
    const int rowH = m_v.TipArticle.Get(m_h);
    const int rowBase = tipTop + rowH / 2;
    const int width = m_v.TipRectWidth.Get(m_h);
    // The box moves to the pointer's left when it would not fit on the right: for a right edge of
    // 800 and a width of 200, beyond 575.
    const bool flipped = mx > static_cast<double>(h.right) - width - 25;
    ChartLines& lines = Lines();
    const int count = static_cast<int>(lines.size());
    bool boxDrawn = false;
    // Row 0 of the box belongs to the time, so the lines start at row 1.
    int k = 1;
    // Takes the distance from the pointer for a box on the right, then the one for a box on the
    // left, which is counted from mx - width. For mx 600 and width 200, at(30, -20) gives 630 or
    // 380, in both cases 5 pixels inside the box.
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
            // The pointer is left of the line's first point, so the line gets no row.
            if (upper == points.begin()) continue;
            lo = static_cast<size_t>(upper - points.begin()) - 1;
            hi = lo + 1;
        }
        for (size_t j = lo; j < hi; ++j) {
            const ChartPoint& point = points[j];
            const double t = j + 1 < points.size() ? Nearest(line.ScreenX(points[j + 1])) : line.ScreenX(point);
            const double v = Nearest(line.ScreenX(point));
            if (!(v <= mx && mx < t)) continue;
            // The box, the cursor line and the time are drawn once, at the first match; the time
            // shown is that of the first line with a point there.
            if (!boxDrawn) {
                boxDrawn = true;
                const int height = (count + 1) * rowH;
                m_v.TipRectHeight.Set(m_h, height);
                ORV::Rect box;
                box.SetRect(flipped ? Trunc(mx - 25 - width) : Trunc(mx + 25), tipTop, width, height);
                render.DrawLineWithColor(Trunc(mx), plot.top, Trunc(mx), plot.bottom, cursor, 1, ORV::LINETYPE_SOLID);
                render.FillRectWithColor(box, m_v.TipColor.Get(m_h), 0);
                render.DrawRectWithColor(box, m_v.TipBorderColor.Get(m_h), 1);
                ORV::Rect cell;
                cell.SetRect(at(30, -20), tipTop, width, rowH);
                // A negative slot means no time is known and leaves the row blank; it has to be
                // caught before the cast to unsigned.
                const int32_t slot = point.isData ? point.slot : point.dataSlot;
                const std::string time = slot < 0 ? std::string() : TimeAfter(StartTime(), static_cast<uint32_t>(slot));
                render.DrawORVText(cell, StrWrapper(time.c_str()), *m_v.FontTipSet.Get(m_h));
            }
            if (point.isData) {
                ORV::Color halo = line.colour;
                halo.SetAlpha(51);
                const Pixel p = PixelOf(line, point);
                render.FillEllipseWithColor(p.x, p.y, halo, 9);
                render.FillEllipseWithColor(p.x, p.y, line.colour, 4);
            }
            // An unordered line can match at several points, so the row count is capped to keep
            // the text within the box's height.
            if (k < count + 1) {
                const int rowY = rowBase + k * rowH;
                render.DrawLineWithColor(at(30, -20), rowY, at(55, 5), rowY, line.colour, 2, ORV::LINETYPE_SOLID);
                ORV::Rect cell;
                // Back from the middle of the row to its top: with tipTop 100 and rows of 20, row
                // 1 has its middle at 130 and its cell starts at 120.
                cell.SetRect(at(60, 10), rowY + tipTop - rowBase, width, rowH);
                render.DrawORVText(cell, StrWrapper((line.name + ":").c_str()), *m_v.FontTipContent.Get(m_h));
                cell.SetX(at(180, 127));
                render.DrawORVText(cell, StrWrapper((Format2(point.value) + line.unit).c_str()),
                                   *m_v.FontTipValue.Get(m_h));
                ++k;
            }
        }
    }
}

void Chart::DrawCenterImage(ORV::CRender render, ORV::CArea area) {
    // Raises both factors to at least 1 before the plot is drawn.
    if (m_v.Scale.Get(m_h) < 1) m_v.Scale.Set(m_h, 1.0);
    if (m_v.YGapHundred.Get(m_h) < 1) m_v.YGapHundred.Set(m_h, 1.0);
    render.SaveState();
    render.SetAntiAlias(true);
    ORV::Rect plot = area.GetRect(m_h);
    const ORV::Rect v = m_v.VerScaleLineRect.Get(m_h);
    const int lw = m_v.LineWidth.Get(m_h);
    const int nX = static_cast<int>(XLabels().size());
    const int nY = static_cast<int>(m_zoom ? YLabelsDouble().size() : YLabelsInt().size());
    const double xGap = m_v.XGap.Get(m_h), yGap = m_v.YGap.Get(m_h);
    const double offsetX = m_v.OffsetX.Get(m_h), offsetY = m_v.OffsetY.Get(m_h);
    const ORV::Color yScale = m_v.YScaleLineColor.Get(m_h);
    ORV::Rect clip = plot;
    // The scale lines that can show: those within the area and the clip this frame draws in.
    ORV::Rect view = plot;
    if (m_zoom) {
        const double unit = m_v.YGapUnitNum.Get(m_h);
        const double labelStep = unit != 0 ? m_v.YGapHundredJson.Get(m_h) * (m_v.YGapJson.Get(m_h) / unit) : 0.0;
        // On the zoom chart the plot is the unzoomed grid, from the value axis to the last time
        // label and up to the top value label. Neither zoom factor enters, so zooming enlarges the
        // content inside a fixed frame and the clip cuts off the rest.
        plot.SetTo(v.right - lw, Trunc(v.bottom - (nY - 1) * labelStep),
                   Trunc((nX - 1) * (m_v.GapTimeJson.Get(m_h) * m_v.GapTimeMinJson.Get(m_h)) + v.right), v.bottom + lw);
        render.SetClipRect(plot);
        clip = plot;
        view = ORV::Rect(std::max(view.left, plot.left), std::max(view.top, plot.top), std::min(view.right, plot.right),
                         std::min(view.bottom, plot.bottom));
        if (m_v.HorTickMark.Get(m_h)) {
            render.DrawLineWithColor(plot.left, plot.top, plot.left + plot.GetWidth(), plot.top, yScale, 1,
                                     ORV::LINETYPE_SOLID);
            const LabelRun lines = LabelsInView(nY, offsetY + v.bottom, -yGap, 0, view.top, view.bottom);
            for (int i = std::max(lines.first, lines.stride); i < lines.last; i += lines.stride) {
                const int y = Trunc(offsetY + v.bottom - i * yGap);
                // The line's end follows the zoomed gap and may lie far outside the frame; the
                // clip set above trims it.
                render.DrawLineWithColor(v.right - lw, y, Trunc((nX - 1) * xGap + v.right), y, yScale, 1,
                                         ORV::LINETYPE_SOLID);
            }
        }
        if (m_v.VerTickMark.Get(m_h)) {
            const int right = plot.left + plot.GetWidth();
            render.DrawLineWithColor(right, plot.top, right, plot.top + plot.GetHeight(), yScale, 1, ORV::LINETYPE_SOLID);
            const ORV::Color xScale = m_v.XScaleLineColor.Get(m_h);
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
    const int id = m_v.CtrlId.Get(m_h);
    const ORV::Rect c = m_ctrl.GetRect();
    // The recorded series is reused only if nothing has cleared the flag and the renderer still
    // holds an image under this id. The reusing branch opens and closes the image with no drawing
    // between, while the other discards the old one and records the series again.
    if (m_v.CacheDraw.Get(m_h) && render.IsExistCacheImage(id)) {
        render.CacheImage(c.left, c.top, c.GetWidth(), c.GetHeight(), id);
        render.EndCacheImage(id);
    } else {
        render.DestroyCacheImage(id);
        render.CacheImage(c.left, c.top, c.GetWidth(), c.GetHeight(), id);
        RecordSeries(render, clip);
        render.EndCacheImage(id);
        // Later frames reuse this picture until a drag, a zoom, a deletion or a new layout clears
        // the flag.
        m_v.CacheDraw.Set(m_h, true);
    }
    // The tip and the selection follow the mouse, so they are drawn outside the recorded image and
    // need no new recording.
    if (m_v.HasTip.Get(m_h) && m_v.ShowTip.Get(m_h)) DrawTip(render, plot);
    if (m_zoom && !m_v.DragFunctionCenter.Get(m_h) && m_v.CenterMouseDown.Get(m_h) && m_v.CenterMouseMouse.Get(m_h)) {
        ORV::Rect region = m_v.RegionRect.Get(m_h);
        region.SetTop(plot.top);
        region.SetBottom(plot.bottom);
        m_v.RegionRect.Set(m_h, region);
        // A selection dragged to the left has its right edge below its left one, so the edges are
        // sorted for the fill.
        ORV::Rect band(std::min(region.left, region.right), region.top, std::max(region.left, region.right), region.bottom);
        render.FillRectWithColor(band, m_v.RegionColor.Get(m_h), 33);
    }
    if (m_zoom && m_v.ShowBrokenLineInfo.Get(m_h)) {
        // The line's name gets two thirds of the plot's width and its unit one third.
        const int w3 = plot.GetWidth() / 3;
        ORV::ORVFont& font = *m_v.FontLineInfoValue.Get(m_h);
        int i = 0;
        for (const ChartLine& line : Lines()) {
            // Rows are 13 pixels apart: the first line's stroke lies 15 pixels below the top, the
            // second's 28.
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
