// The line charts' time and value axes and their series: labels, units and points.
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

// ---- time axis ----

StrWrapper Chart::GetTimebyStartTime(const StrWrapper& start, unsigned slot) {
    // The sum wraps at midnight: a start of "23:59:50" with slot 15 gives "00:00:05".
    return StrWrapper(TimeAfter(start.ToStdString(), slot).c_str());
}

// Gives the signed distance in the axis unit: "08:00:00" to "08:01:30" is 1.5 in minutes, or 90 in
// the zoom chart while its unit is seconds. Midnight is not unwrapped here, so "23:59:00" to
// "00:01:00" gives −1438 minutes.
double Chart::GetMinByDataTime(const StrWrapper& first, const StrWrapper& time) {
    const Hms a = ParseTime(first.ToStdString()), b = ParseTime(time.ToStdString());
    if (m_zoom && !m_v.GapUnitMin.Get(m_h)) return static_cast<double>(b.Seconds() - a.Seconds());
    return (b.m + 60.0 * b.h + b.s / 60.0) - (a.m + 60.0 * a.h + a.s / 60.0);
}

// The start given here is not stored. StartTimeJson still names the time of slot 0, and SlotBase
// bridges the two for points added later: start time "08:00:00" under a first label of "07:50:00"
// puts slot 0 at offset 600.
void Chart::SetXAxesLabel(const StrWrapper& start, int gap) { SetXLabels(start.ToStdString(), gap); }

void Chart::SetXLabels(const std::string& start, int gap) {
    std::vector<std::string>& labels = XLabels();
    labels.clear();
    std::vector<std::string> f;
    ORV::SplitString(start, ":", f);
    // The loops below index f[0] to f[2], so a text with fewer fields is padded first.
    f.resize(std::max<size_t>(f.size(), 3));
    for (std::string& field : f)
        if (ORV::ReadIntPrefix(field) < 0) field = "00";  // malformed: the later labels count from 0
    // The first label is the text as given, pushed before the count is read, so a count of zero or
    // less still leaves one label.
    labels.push_back(start);
    const int count = std::min(ORV::PropInt(m_ctrl, "nXLabel"), kMaxLabels);
    const bool seconds = m_zoom && !m_v.GapUnitMin.Get(m_h);
    for (int k = 1; k < count; ++k) {
        if (!seconds) {
            // Each label is made from the previous one, whose fields stay in f. The 64-bit sum
            // keeps a very large gap from overflowing. From "23:50:00" a gap of 15 gives 65
            // minutes, which carries to "24:05:00" in the drag chart and "0:05:00" in the zoom
            // chart.
            int64_t m = TimeField(f[1]) + static_cast<int64_t>(gap);
            if (m > 59) {
                int64_t h = TimeField(f[0]) + m / 60;
                // The drag chart's hours run on past 24 ("24:05:00"); the zoom chart's wrap.
                if (m_zoom) h %= 24;
                f[0] = std::to_string(h);
                m %= 60;
            }
            f[1] = TwoDigits(m);
        } else {
            // Seconds carry into minutes and those into hours, which wrap at 24; the minutes field
            // is rewritten only when a carry reaches it.
            int64_t s = TimeField(f[2]) + static_cast<int64_t>(gap);
            if (s > 59) {
                int64_t m = TimeField(f[1]) + s / 60;
                if (m > 59) {
                    f[0] = std::to_string((TimeField(f[0]) + m / 60) % 24);
                    m %= 60;
                }
                f[1] = std::to_string(m);
                s %= 60;
            }
            f[2] = TwoDigits(s);
        }
        labels.push_back(f[0] + ":" + f[1] + ":" + f[2]);
    }
    m_ctrl.ReDraw();
}

void Chart::SetXLabelCount(int count) {
    ORV::SetProp(m_ctrl, "nXLabel", count);
    const int width = m_v.HorScaleLineRect.Get(m_h).GetWidth();
    const int gap = m_v.GapTimeJson.Get(m_h);
    // Spreads the plot width over the labels, then over the gap units within one label: 600
    // pixels, 6 labels and a gap of 5 give 100, then 20 pixels per unit. INT_MIN marks a division
    // that could not be made; the previous pixel gap is then kept.
    const int perLabel = DivideOr(width, count, INT_MIN);
    if (perLabel != INT_MIN && gap != 0) {
        const int pixels = DivideOr(perLabel, gap, 0);
        m_v.GapTimeMinJson.Set(m_h, static_cast<double>(pixels));
        ORV::SetProp(m_ctrl, "nGapTimeMin", pixels);
    }
    m_v.CacheDraw.Set(m_h, false);
    SetXLabels(StartTime(), m_v.GapTimeJson.Get(m_h));
}

void Chart::SetXStartTime(const StrWrapper& text) {
    const std::string start = text.ToStdString();
    ORV::SetProp(m_ctrl, "sStartTime", start.c_str());
    m_v.StartTimeJson.Set(m_h, start.c_str());
    m_v.CacheDraw.Set(m_h, false);
    SetXLabels(start, m_v.GapTimeJson.Get(m_h));
    // Slot j stays j seconds after the first label: only the time texts follow the new start.
    for (ChartLine& line : Lines()) {
        // Carries the last data slot forward, so a filled point names the data it repeats: data in
        // slots 0 and 3 gives data slots 0, 0, 0, 3. Points before any data get −1.
        int32_t data = -1;
        for (size_t j = 0; j < line.points.size(); ++j) {
            ChartPoint& point = line.points[j];
            point.slot = static_cast<int32_t>(j);
            if (point.isData) data = point.slot;
            point.dataSlot = point.isData ? point.slot : data;
        }
    }
}

void Chart::SetXGapTime(int gap) {
    ORV::SetProp(m_ctrl, "nGapTime", gap);
    m_v.GapTimeJson.Set(m_h, gap);
    // Starts again from the stored start time, which replaces a different first label set through
    // SetXAxesLabel.
    SetXLabels(StartTime(), gap);
}

void Chart::SetXGapPixelMin(double pixels) {
    if (Finite(pixels)) ORV::SetProp(m_ctrl, "nGapTimeMin", pixels);
}

// Existing labels are not rebuilt; the unit reaches them at the next SetXLabels.
void Chart::IsGapUnitMin(bool minutes) { m_v.GapUnitMin.Set(m_h, minutes); }

// ---- value axis ----

double Chart::GetYValueByData(double start, double value) {
    // With a divisor of 100, a start of 100, a value of 350 and factors 40 and 1, the height is
    // 250 / 100 × 40 × 1 = 100.
    const double divisor = m_zoom ? m_v.YGapUnitNum.Get(m_h) : 100.0;
    if (divisor == 0) return 0.0;
    return (value - start) / divisor * m_v.YGapHundredJson.Get(m_h) * m_v.YGapHundred.Get(m_h);
}

// Stores the mapping, not heights, so a re-layout costs one step per line instead of one per
// point. ValueHeight divides by the divisor unchecked, so callers must not pass zero.
void Chart::Measure(ChartLine& line, double start, double divisor, double factor) {
    line.heightStart = start;
    line.heightDivisor = divisor;
    line.heightFactor = factor;
    line.measured = true;
}

void Chart::SetYValueByData() {
    const double divisor = m_zoom ? m_v.YGapUnitNum.Get(m_h) : 100.0;
    if (divisor == 0) return;  // the heights keep their last mapping
    const double start = YStart();
    const double factor = m_v.YGapHundredJson.Get(m_h) * m_v.YGapHundred.Get(m_h);
    ChartLines& lines = Lines();
    for (ChartLine& line : lines) Measure(line, start, divisor, factor);
    if (m_zoom || lines.empty()) return;
    // A band's height is a stored number, unlike a point's, so a new level shows only after this
    // has run again. It is skipped while the chart has no ordinary lines.
    for (ChartLine& line : BandLines()) line.levelHeight = (line.level - start) / divisor * factor;
}

void Chart::SetYAxesLabel(double start, double gap) {
    const int count = std::min(ORV::PropInt(m_ctrl, "nYLabel"), kMaxLabels);
    if (m_zoom) {
        std::vector<double>& labels = YLabelsDouble();
        labels.assign(1, start);
        for (int i = 1; i < count; ++i) labels.push_back(labels.back() + gap);
    } else {
        std::vector<int32_t>& labels = YLabelsInt();
        // The drag chart's own method takes integers, so these casts lose nothing for its callers.
        const int32_t first = static_cast<int32_t>(start), step = static_cast<int32_t>(gap);
        labels.assign(1, first);
        // 32-bit sums that wrap as the labels' type does, without undefined overflow.
        for (int i = 1; i < count; ++i)
            labels.push_back(static_cast<int32_t>(static_cast<uint32_t>(labels.back()) + static_cast<uint32_t>(step)));
    }
    m_ctrl.ReDraw();
}

// Only the property changes; the labels follow at the next SetYAxesLabel.
void Chart::SetYLabelCount(int count) { ORV::SetProp(m_ctrl, "nYLabel", count); }

void Chart::SetYStartValue(double start) {
    // Also protects the integer conversion below, which is undefined for NaN and infinity.
    if (!Finite(start)) return;
    if (m_zoom)
        ORV::SetProp(m_ctrl, "dYStartNum", start);
    else
        ORV::SetProp(m_ctrl, "sYStartNum", static_cast<int>(start));
}

void Chart::SetYGapValue(int gap) { ORV::SetProp(m_ctrl, "nYGap", gap); }

void Chart::SetYPiexlHundred(double pixels) {
    if (Finite(pixels)) ORV::SetProp(m_ctrl, "nYGapHundred", pixels);
}

// ---- series ----

double Chart::SlotBase() { return static_cast<double>(ParseTime(StartTime()).Seconds()) - FirstLabelSeconds(); }

// With timeOnly the data mark and data slot stay as they were, which lets filled points keep the
// data slot of the point they copy.
void Chart::SetPoint(ChartPoint& point, int slot, double base, bool timeOnly) {
    point.slot = slot;
    point.offset = base + slot;
    if (timeOnly) return;
    point.isData = true;
    point.dataSlot = slot;
}

template <class Apply>
void Chart::AddPoint(ChartLines& lines, int line, int slot, Apply apply) {
    if (line < 0 || slot < 0 || slot > kMaxSlot || line >= kMaxLines) return;
    // Lines appended up to the index take slot + 1 points each: a call that would append more
    // points than one line can hold is refused before anything is allocated.
    const int64_t appended = std::max<int64_t>(0, int64_t{line} + 1 - static_cast<int64_t>(lines.size()));
    if (appended * (int64_t{slot} + 1) > int64_t{kMaxSlot} + 1) return;
    const double base = SlotBase();
    if (line < static_cast<int>(lines.size())) {
        ChartLine& target = lines[line];
        std::vector<ChartPoint>& points = target.points;
        const size_t have = points.size();
        // With slots 0 to 2 present, adding slot 6 first fills 3, 4 and 5 with the value and
        // colour of slot 2, so the size then equals the slot.
        if (have < static_cast<size_t>(slot)) {
            // Fill the skipped slots with copies of the last point (a line has no gaps).
            const ChartPoint last = have ? points.back() : ChartPoint();
            // Grown geometrically: a point every few slots must not copy the whole line each time.
            const size_t needed = static_cast<size_t>(slot) + 1;
            if (points.capacity() < needed) points.reserve(std::max(needed, 2 * points.capacity()));
            for (int i = static_cast<int>(have); i < slot; ++i) {
                ChartPoint copy = last;
                SetPoint(copy, i, base, true);
                copy.isData = false;
                points.push_back(copy);
                target.NoteOffsetAt(points.size() - 1);
            }
        }
        // Appends when the slot is next in line; a smaller slot is overwritten in place.
        if (points.size() == static_cast<size_t>(slot)) points.emplace_back();
        apply(points[slot], slot, base);
        // Must follow apply, which writes the offset being checked. The value change then drops
        // the summaries from this slot's block on: slot 130 keeps blocks 0 and 1.
        target.NoteOffsetAt(slot);
        target.ValueChangedAt(slot);
    } else {
        while (static_cast<int>(lines.size()) <= line) {
            ChartLine& added = lines.emplace_back();
            // A new line stands on the value axis as the lines before it do.
            if (lines.size() > 1) {
                const ChartLine& first = lines.front();
                Measure(added, first.heightStart, first.heightDivisor, first.heightFactor);
                // Measure sets this mark; copying it back keeps the heights at 0 if the first line
                // has had no layout yet.
                added.measured = first.measured;
            }
            added.points.resize(static_cast<size_t>(slot) + 1);
            for (int i = 0; i <= slot; ++i) apply(added.points[i], i, base);
        }
    }
    m_v.CacheDraw.Set(m_h, false);
}

void Chart::AddData(int line, int slot, double value) {
    AddPoint(Lines(), line, slot, [&](ChartPoint& point, int s, double base) {
        SetPoint(point, s, base, false);
        point.value = value;
    });
}

// Band points carry a colour and no value, since the whole line is drawn at its level; they are
// never marked as data.
void Chart::AddDataLF(int line, int slot, const ORV::Color& colour) {
    AddPoint(BandLines(), line, slot, [&](ChartPoint& point, int s, double base) {
        SetPoint(point, s, base, true);
        point.colour = colour;
    });
}

// Describes a line but does not create one: AddData must have made the index first, or the call
// does nothing.
void Chart::AddLine(int index, const StrWrapper& name, const StrWrapper& unit, const ORV::Color& colour,
                    int width) {
    ChartLines& lines = Lines();
    if (index < 0 || index >= static_cast<int>(lines.size())) return;
    ChartLine& line = lines[index];
    line.colour = colour;
    line.name = name.ToStdString();
    line.unit = unit.ToStdString();
    line.width = width;
    m_v.CacheDraw.Set(m_h, false);
}

void Chart::AddLineLF(int index, double level, int width) {
    ChartLines& lines = BandLines();
    if (index < 0 || index >= static_cast<int>(lines.size())) return;
    lines[index].level = level;
    lines[index].width = width;
    m_v.CacheDraw.Set(m_h, false);
}

void Chart::RemovelineByIndex(int index) {
    ChartLines& lines = Lines();
    if (index < 0 || index >= static_cast<int>(lines.size())) return;
    // Later lines move down one index, so callers holding indices must adjust them.
    lines.erase(lines.begin() + index);
    m_v.CacheDraw.Set(m_h, false);
    m_ctrl.ReDraw();
}

void Chart::RemoveAll() {
    // Swapping with an empty list frees the memory, which clear() would keep as capacity. Band
    // lines are untouched, and no redraw is requested here.
    ChartLines().swap(Lines());
    m_v.CacheDraw.Set(m_h, false);
}

void Chart::RemoveAllLF() {
    ChartLines().swap(BandLines());
    m_v.CacheDraw.Set(m_h, false);
}

}  // namespace linechart
