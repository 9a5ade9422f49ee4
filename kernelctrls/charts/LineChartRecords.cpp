// The line charts' records, time arithmetic, owned values and the core's access to its state.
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


void DrawEverySegment(bool on) { g_everySegment = on; }

// ---- records and time ----

void ChartLine::NoteOffsetAt(size_t i) {
    // Compares the point at i with its two neighbours only, so the cost stays constant however
    // long the line is. Equal offsets still count as ordered. Once the flag is false this method
    // leaves it so, even if a later change puts the points back in order.
    if (!ordered) return;
    if (i > 0 && points[i].offset < points[i - 1].offset) ordered = false;
    if (i + 1 < points.size() && points[i + 1].offset < points[i].offset) ordered = false;
}

// Adds a summary for each full run of kBlock points that has none yet; a shorter tail waits until
// it fills. Existing blocks are not recomputed, so a change to points they cover leaves them stale
// unless those blocks are dropped first.
void ChartLine::Summarise() {
    while ((blocks.size() + 1) * kBlock <= points.size()) {
        Block block{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(), false};
        const size_t first = blocks.size() * kBlock;
        for (size_t i = first; i < first + kBlock; ++i) {
            const double v = points[i].value;
            block.gap |= !std::isfinite(v);
            // The running value must stay the first argument: a NaN compares false, so min and max
            // then keep what they had.
            block.low = std::min(block.low, v);
            block.high = std::max(block.high, v);
        }
        blocks.push_back(block);
    }
}

// Covers the half-open range from first to last and returns false if a value in it is NaN or
// infinite. An empty range returns true with low at plus infinity and high at minus infinity.
bool ChartLine::ValueRange(size_t first, size_t last, double& low, double& high) {
    Summarise();
    low = std::numeric_limits<double>::infinity();
    high = -low;
    bool finite = true;
    auto visit = [&](double v) {
        finite &= std::isfinite(v);
        low = std::min(low, v);
        high = std::max(high, v);
    };
    // Single points up to a block boundary, then whole blocks, then single points again. If kBlock
    // were 4, the range 3 to 13 would read point 3, blocks 1 and 2, then point 12.
    size_t i = first;
    for (; i < last && i % kBlock != 0; ++i) visit(points[i].value);
    for (; i + kBlock <= last && i / kBlock < blocks.size(); i += kBlock) {
        const Block& block = blocks[i / kBlock];
        finite &= !block.gap;
        low = std::min(low, block.low);
        high = std::max(high, block.high);
    }
    for (; i < last; ++i) visit(points[i].value);
    return finite;
}

Hms ParseTime(const std::string& text) {
    std::vector<std::string> fields;
    ORV::SplitString(text, ":", fields);
    return Hms{ParseField(fields, 0), ParseField(fields, 1), ParseField(fields, 2)};
}

// Carries seconds into minutes and minutes into hours, then drops whole days: 23:59:50 plus 15
// gives 65 seconds, so 60 minutes and 5 seconds, so hour 24, which wraps to 0.
std::string TimeAfter(const std::string& start, uint64_t seconds) {
    Hms t = ParseTime(start);
    t.s += static_cast<int64_t>(seconds);
    if (t.s >= 60) {
        t.m += t.s / 60;
        t.s %= 60;
    }
    if (t.m >= 60) {
        t.h += t.m / 60;
        t.m %= 60;
    }
    if (t.h >= 24) t.h %= 24;
    return TwoDigits(t.h) + ":" + TwoDigits(t.m) + ":" + TwoDigits(t.s);
}

// Casting a double outside the int range is undefined, so NaN becomes 0 and large values stop at
// the limits.
int32_t Trunc(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return INT_MAX;
    if (value <= -2147483648.0) return INT_MIN;
    return static_cast<int32_t>(value);
}

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
double Nearest(double value) { return value > 0 ? std::floor(value + 0.5) : std::ceil(value - 0.5); }

// ---- state ----

CORVValue Chart::MemberVar(const char* name) const { return ORV::ReadMemberVar(m_h, m_list.IndexOf(name)); }

ChartLines& Chart::Lines() { return *m_v.ArrLines.Get(m_h); }
ChartLines& Chart::BandLines() { return *m_v.ArrLinesLF.Get(m_h); }
std::vector<std::string>& Chart::XLabels() { return *m_v.XAxesLabel.Get(m_h); }
std::vector<int32_t>& Chart::YLabelsInt() { return *m_v.YAxesLabelInt.Get(m_h); }
std::vector<double>& Chart::YLabelsDouble() { return *m_v.YAxesLabelDouble.Get(m_h); }

double Chart::YStart() {
    const CORVValue start = m_v.YStartNumJson.Get(m_h);
    if (m_zoom) return start.AsDouble();
    return ORV::ReadIntPrefix(start.AsString().ToStdString());
}

// A unit is one second only on the zoom chart with GapUnitMin off; otherwise it is a minute.
double Chart::UnitSeconds() { return m_zoom && !m_v.GapUnitMin.Get(m_h) ? 1.0 : 60.0; }

double Chart::FirstLabelSeconds() {
    const std::vector<std::string>& labels = XLabels();
    return static_cast<double>(ParseTime(labels.empty() ? StartTime() : labels.front()).Seconds());
}

}  // namespace linechart
