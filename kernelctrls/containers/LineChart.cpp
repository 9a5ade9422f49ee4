/*
 * Draws a line chart on a control and pans and zooms it with the mouse, in two kinds that m_zoom
 * tells apart. Its state lives in the control's member variables: setters write template
 * properties or variables, and ReSize copies the properties over and refits the axes. Drawing the
 * two strips computes the gap between labels, which the plot's drawing and the drags then read,
 * while the mouse handlers change the offsets and zoom factors. The series are recorded into a
 * cached picture that is used again until something clears CacheDraw, so a change to points,
 * offsets or scales has to clear that flag.
 */
#include "containers/LineChart.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>
#include <limits>

#include "frame/Helpers.h"
#include "orv/MemberVars.h"

using ORV::StrWrapper;

namespace linechart {

namespace {

// Fills the arguments of a custom event that carry nothing; both events here pass four arguments
// but have only one or two values to tell.
constexpr uint64_t kUnused = 0xFFFFFFFF;
constexpr int kPanEvent = 192;
constexpr int kZoomEvent = 193;
constexpr int kAreaChild = 6;
// One wheel step multiplies or divides a zoom factor by this. The 0.2 in OnBgWheelEvent is this
// step less 1, so the two numbers must change together.
constexpr double kWheelStep = 1.2;

// Pads but doesn't cut: 5 gives "05" and 125 gives "125".
std::string TwoDigits(int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// The buffer bounds the text: a value near 1e300 has about 300 digits and is cut after 63
// characters, still with its terminating zero.
std::string Format2(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// A time field reads its leading integer; a negative one is malformed and reads 0, as a field
// without digits does (a time never counts backwards, nor prints a sign inside a field).
int64_t TimeField(const std::string& field) { return std::max(0, ORV::ReadIntPrefix(field)); }

// A time may leave out its last fields: "12:30" has no third field, so its seconds read 0.
int64_t ParseField(const std::vector<std::string>& fields, size_t i) {
    return i < fields.size() ? TimeField(fields[i]) : 0;
}

// Integer division that keeps fallback for a zero divisor.
int DivideOr(int dividend, int divisor, int fallback) {
    if (divisor == 0) return fallback;
    // The one quotient that overflows an int: the negated INT_MIN is one more than INT_MAX, so the
    // nearest int is returned.
    if (dividend == INT_MIN && divisor == -1) return INT_MAX;
    return dividend / divisor;
}

bool Finite(double value) { return std::isfinite(value); }

// The labels (or scale lines) of an axis that a frame draws: k = first, first + stride, ... below
// last. Label k stands at origin + k * step and reaches `reach` pixels on from there (its cell;
// 0 for a line); only those that meet [low, high] are drawn (one more each side for rounding),
// and never more than one per pixel: a step below a pixel draws every stride-th label, stride
// the labels a pixel holds. Labels that all stand at one place draw the first.
struct LabelRun {
    // The defaults are an empty run: last is exclusive, so a loop from first stops at once. The
    // stride stays at 1 or more, which the drawing loops need to move on.
    int first = 0, last = 0, stride = 1;
};

// Solves for k instead of testing each label, so a long axis costs no more than its visible part.
// With 10 labels from origin 0, step 40, reach 40 and a view of 100 to 200, the bounds are (100 -
// 40) / 40 = 1.5 and 200 / 40 = 5; widened by one each way they give labels 0 to 6. The value axis
// passes a negative step, which is why the two bounds are sorted.
LabelRun LabelsInView(int count, double origin, double step, double reach, double low, double high) {
    LabelRun run;
    // Written as a negation so that a NaN bound gives the empty run too, as an empty view does.
    if (count <= 0 || !Finite(origin) || !Finite(step) || !Finite(reach) || !(low <= high)) return run;
    const double magnitude = std::fabs(step);
    // Dividing by a step this small would give useless bounds, so the first label's cell is tested
    // directly against the view.
    if (magnitude * count < 1e-9) {  // one place for all
        if (origin + std::max(reach, 0.0) >= low && origin + std::min(reach, 0.0) <= high) run.last = 1;
        return run;
    }
    // The k whose cell [origin + k step, + reach] meets [low, high], as a real interval.
    const double a = (low - std::max(reach, 0.0) - origin) / step, b = (high - std::min(reach, 0.0) - origin) / step;
    const double from = std::floor(std::min(a, b)) - 1, to = std::ceil(std::max(a, b)) + 1;
    const double lastLabel = count - 1;
    // The view ends before the first label or begins after the last one: the run stays empty.
    if (to < 0 || from > lastLabel) return run;
    // A step of 0.25 pixel gives a stride of 4, so labels 0, 4, 8 and so on are drawn; a first
    // label of 7 is then moved back to 4.
    run.stride = magnitude >= 1 ? 1 : static_cast<int>(std::min<double>(std::ceil(1 / magnitude), count));
    run.first = static_cast<int>(std::max(from, 0.0));
    run.first -= run.first % run.stride;  // the same labels whatever the offset
    // The bound is clamped to the last label before the cast, so the conversion stays within int;
    // the 1 makes last exclusive.
    run.last = static_cast<int>(std::min(to, lastLabel)) + 1;
    return run;
}

// Shared by all charts: while it is set, DrawLine draws each segment in view and skips the merging
// by pixel column.
bool g_everySegment = false;

}  // namespace

// CacheDraw is left alone, so a chart with a recorded picture shows the difference only when its
// series are next recorded.
void DrawEverySegment(bool on) { g_everySegment = on; }

// ---- records and time ----

void ChartLine::NoteOffsetAt(size_t i) {
    // Compares point i with its two neighbours only, so it has to be called after each write of an
    // offset. Once ordered is false it isn't set again here, and the line does without binary
    // search and column merging from then on.
    if (!ordered) return;
    if (i > 0 && points[i].offset < points[i - 1].offset) ordered = false;
    if (i + 1 < points.size() && points[i + 1].offset < points[i].offset) ordered = false;
}

// Adds a block for each full run of kBlock points that has none yet; the points after the last
// full run stay without one. Blocks already there are not read again, so whoever changes or moves
// values has to discard them, as DeleteRange does.
void ChartLine::Summarise() {
    while ((blocks.size() + 1) * kBlock <= points.size()) {
        Block block{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(), false};
        const size_t first = blocks.size() * kBlock;
        for (size_t i = first; i < first + kBlock; ++i) {
            const double v = points[i].value;
            // std::min and std::max keep their first argument when v is NaN, so the bounds would
            // hide such a value; the gap flag is what tells ValueRange of it.
            block.gap |= !std::isfinite(v);
            block.low = std::min(block.low, v);
            block.high = std::max(block.high, v);
        }
        blocks.push_back(block);
    }
}

// Finds the lowest and highest value of points first to last - 1 and returns false if one of them
// isn't finite. Whole blocks stand in for their points: were kBlock 64, the range 60 to 200 would
// read points 60 to 63, then blocks 1 and 2, then points 192 to 199. An empty range returns true
// with low at plus and high at minus infinity.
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

// The fields are not brought into range: "0:90:00" keeps 90 minutes, and carrying them into the
// hours is left to the user of the result.
Hms ParseTime(const std::string& text) {
    std::vector<std::string> fields;
    ORV::SplitString(text, ":", fields);
    return Hms{ParseField(fields, 0), ParseField(fields, 1), ParseField(fields, 2)};
}

// Carries from seconds to minutes to hours and wraps at midnight: "23:59:50" plus 15 has 65
// seconds, then 60 minutes, then 24 hours, and gives "00:00:05".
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

// Converting a double outside the range of int32_t is undefined in C++, so such values stop at the
// nearest limit and NaN becomes 0. Far zoomed coordinates thus stay on their own side of the
// screen.
int32_t Trunc(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return INT_MAX;
    if (value <= -2147483648.0) return INT_MIN;
    return static_cast<int32_t>(value);
}

// Halves go away from zero on both sides: 2.5 gives 3 and -2.5 gives -3.
double Nearest(double value) { return value > 0 ? std::floor(value + 0.5) : std::ceil(value - 0.5); }

// Turns a variable's name into its index for one chart by way of pointers to members, so a new
// variable needs a field in ChartVars and a row here.
int IndexByName(const ChartVars& vars, const char* name) {
    static const std::pair<const char*, int ChartVars::*> kNames[] = {
        {"HorLineColor", &ChartVars::HorLineColor}, {"VerLineColor", &ChartVars::VerLineColor},
        {"HorFontColor", &ChartVars::HorFontColor}, {"VerFontColor", &ChartVars::VerFontColor},
        {"TipColor", &ChartVars::TipColor}, {"TipBorderColor", &ChartVars::TipBorderColor},
        {"TipTimeColor", &ChartVars::TipTimeColor}, {"TipContentColor", &ChartVars::TipContentColor},
        {"StandardScale", &ChartVars::StandardScale}, {"YScaleLineColor", &ChartVars::YScaleLineColor},
        {"XScaleLineColor", &ChartVars::XScaleLineColor},
        {"TipConnectValueColor", &ChartVars::TipConnectValueColor}, {"LineInfoColor", &ChartVars::LineInfoColor},
        {"RegionColor", &ChartVars::RegionColor}, {"StartTimeJson", &ChartVars::StartTimeJson},
        {"YStartNumJson", &ChartVars::YStartNumJson}, {"LineWidth", &ChartVars::LineWidth},
        {"TextSize", &ChartVars::TextSize}, {"TipTextSize", &ChartVars::TipTextSize}, {"XGap", &ChartVars::XGap},
        {"YGap", &ChartVars::YGap}, {"StartYPixel", &ChartVars::StartYPixel},
        {"YGapUnitNum", &ChartVars::YGapUnitNum}, {"XAxialDownx", &ChartVars::XAxialDownx},
        {"YAxialDowny", &ChartVars::YAxialDowny}, {"LastOffsetSave", &ChartVars::LastOffsetSave},
        {"OffsetX", &ChartVars::OffsetX}, {"OffsetY", &ChartVars::OffsetY},
        {"MouseUpOffsetX", &ChartVars::MouseUpOffsetX}, {"MouseUpOffsetY", &ChartVars::MouseUpOffsetY},
        {"LastOffsetSaveY", &ChartVars::LastOffsetSaveY}, {"ContentMouseDownX", &ChartVars::ContentMouseDownX},
        {"ContentMouseDownY", &ChartVars::ContentMouseDownY}, {"TipRectWidth", &ChartVars::TipRectWidth},
        {"TipRectHeight", &ChartVars::TipRectHeight}, {"TipArticle", &ChartVars::TipArticle},
        {"YGapHundred", &ChartVars::YGapHundred}, {"Scale", &ChartVars::Scale},
        {"LastOffsetX", &ChartVars::LastOffsetX}, {"ViewWidth", &ChartVars::ViewWidth},
        {"GapTimeMinJson", &ChartVars::GapTimeMinJson}, {"GapTimeJson", &ChartVars::GapTimeJson},
        {"HorLineHeightJson", &ChartVars::HorLineHeightJson}, {"YGapJson", &ChartVars::YGapJson},
        {"YGapHundredJson", &ChartVars::YGapHundredJson}, {"VerLineWidthJson", &ChartVars::VerLineWidthJson},
        {"CtrlId", &ChartVars::CtrlId}, {"ClipRect", &ChartVars::ClipRect},
        {"VerScaleLineRect", &ChartVars::VerScaleLineRect}, {"HorScaleLineRect", &ChartVars::HorScaleLineRect},
        {"RegionRect", &ChartVars::RegionRect}, {"XCanDrag", &ChartVars::XCanDrag},
        {"FirstTimeX", &ChartVars::FirstTimeX}, {"FirstTimeY", &ChartVars::FirstTimeY},
        {"YCanDrag", &ChartVars::YCanDrag}, {"ShowTip", &ChartVars::ShowTip},
        {"YValueText", &ChartVars::YValueText}, {"ShowYTriangle", &ChartVars::ShowYTriangle},
        {"HasTip", &ChartVars::HasTip}, {"HorTickMark", &ChartVars::HorTickMark},
        {"VerTickMark", &ChartVars::VerTickMark}, {"GapUnitMin", &ChartVars::GapUnitMin},
        {"DragFunctionCenter", &ChartVars::DragFunctionCenter}, {"CenterMouseDown", &ChartVars::CenterMouseDown},
        {"CenterMouseMouse", &ChartVars::CenterMouseMouse}, {"ShowBrokenLineInfo", &ChartVars::ShowBrokenLineInfo},
        {"ArrLinesLF", &ChartVars::ArrLinesLF}, {"CacheDraw", &ChartVars::CacheDraw},
        {"FontXSet", &ChartVars::FontXSet}, {"FontYSet", &ChartVars::FontYSet},
        {"FontTipSet", &ChartVars::FontTipSet}, {"FontTipContent", &ChartVars::FontTipContent},
        {"FontTipValue", &ChartVars::FontTipValue}, {"FontLineInfoValue", &ChartVars::FontLineInfoValue},
        {"YTrianglePointArry", &ChartVars::YTrianglePointArry}, {"XAxesLabel", &ChartVars::XAxesLabel},
        {"YAxesLabel", &ChartVars::YAxesLabel}, {"YAxesTextLabel", &ChartVars::YAxesTextLabel},
        {"ArrLines", &ChartVars::ArrLines},
    };
    for (const auto& entry : kNames)
        if (std::strcmp(entry.first, name) == 0) return vars.*entry.second;
    // An unknown name gives a negative index, which Var and Put take as a variable that isn't
    // there.
    return -1;
}

// The variables are handled as void pointers, so each of these functions supplies the real type.
// The type must be the one the matching accessor below uses, such as ChartLines for Lines and
// BandLines; with another one the wrong destructor would run.
bool DeleteFontVarValue(void* object, bool isArray) { return ORV::DeleteVarValue<ORV::ORVFont>(object, isArray); }
bool DeleteLinesVarValue(void* object, bool isArray) { return ORV::DeleteVarValue<ChartLines>(object, isArray); }
bool DeleteTextsVarValue(void* object, bool isArray) {
    return ORV::DeleteVarValue<std::vector<std::string>>(object, isArray);
}
bool DeleteIntsVarValue(void* object, bool isArray) { return ORV::DeleteVarValue<std::vector<int32_t>>(object, isArray); }
bool DeleteDoublesVarValue(void* object, bool isArray) {
    return ORV::DeleteVarValue<std::vector<double>>(object, isArray);
}

// The copying partners of the functions above: a variable needs its delete and its copy function
// for the same type.
void* CopyFontVarValue(const void* object, ORV::CloneMap& map) { return ORV::CopyVarValue<ORV::ORVFont>(object, map); }
void* CopyLinesVarValue(const void* object, ORV::CloneMap& map) { return ORV::CopyVarValue<ChartLines>(object, map); }
void* CopyTextsVarValue(const void* object, ORV::CloneMap& map) {
    return ORV::CopyVarValue<std::vector<std::string>>(object, map);
}
void* CopyIntsVarValue(const void* object, ORV::CloneMap& map) {
    return ORV::CopyVarValue<std::vector<int32_t>>(object, map);
}
void* CopyDoublesVarValue(const void* object, ORV::CloneMap& map) {
    return ORV::CopyVarValue<std::vector<double>>(object, map);
}

// ---- state ----

CORVValue Chart::Var(int index) const { return index < 0 ? CORVValue() : ORV::ReadMemberVar(m_h, index); }
// A negative index marks a variable this chart doesn't have. The write is dropped and Var returns
// a default value, so code shared by both charts can name variables that only one of them has.
void Chart::Put(int index, const CORVValue& value) {
    if (index >= 0) ORV::WriteMemberVar(m_h, index, value);
}
// Properties hold what was configured, while the drawing code reads the copies in member
// variables; a property that is set alone shows only after RefreshCopies has run in ReSize.
CORVValue Chart::Prop(const char* name) { return m_ctrl.GetPropValue(StrWrapper(name)); }
void Chart::PutProp(const char* name, const CORVValue& value) { m_ctrl.SetPropValue(StrWrapper(name), value, true); }

// The accessors return references to the objects the control holds, so changes through them take
// effect directly. The pointer is used without a test: the chart must have the variable.
ChartLines& Chart::Lines() { return *ORV::AccessPointerVar<ChartLines>(m_h, m_v.ArrLines); }
ChartLines& Chart::BandLines() { return *ORV::AccessPointerVar<ChartLines>(m_h, m_v.ArrLinesLF); }
std::vector<std::string>& Chart::XLabels() { return *ORV::AccessPointerVar<std::vector<std::string>>(m_h, m_v.XAxesLabel); }
std::vector<int32_t>& Chart::YLabelsInt() { return *ORV::AccessPointerVar<std::vector<int32_t>>(m_h, m_v.YAxesLabel); }
// Reads the same variable as YLabelsInt but as doubles: the zoom chart keeps its value labels as
// double and the drag chart as int32_t. Each use must choose by m_zoom, or the memory is read as
// the wrong type.
std::vector<double>& Chart::YLabelsDouble() { return *ORV::AccessPointerVar<std::vector<double>>(m_h, m_v.YAxesLabel); }
std::vector<std::string>& Chart::YTextLabels() {
    return *ORV::AccessPointerVar<std::vector<std::string>>(m_h, m_v.YAxesTextLabel);
}
ORV::ORVArray& Chart::Triangle() { return *ORV::AccessPointerVar<ORV::ORVArray>(m_h, m_v.YTrianglePointArry); }
ORV::ORVFont& Chart::Font(int index) { return *ORV::AccessPointerVar<ORV::ORVFont>(m_h, index); }

double Chart::YStart() {
    const CORVValue start = Var(m_v.YStartNumJson);
    // The zoom chart stores the start as a number. The drag chart stores it as text, of which only
    // the leading integer counts, so "12.7" starts the axis at 12.
    if (m_zoom) return start.AsDouble();
    return ORV::ReadIntPrefix(start.AsString().ToStdString());
}

// Seconds in one unit of the time gap. Points are placed by seconds but the density is in pixels
// per unit, so RecordSeries divides by this: 6 pixels per minute become 0.1 pixel per second.
double Chart::UnitSeconds() { return m_zoom && !Flag(m_v.GapUnitMin) ? 1.0 : 60.0; }

double Chart::FirstLabelSeconds() {
    // Offsets of points are counted from this time; without labels the start time takes their
    // place.
    const std::vector<std::string>& labels = XLabels();
    return static_cast<double>(ParseTime(labels.empty() ? StartTime() : labels.front()).Seconds());
}

// ---- time axis ----

double Chart::GetMinByDataTime(const std::string& first, const std::string& time) {
    // The result is in the axis's own unit, as UnitSeconds tells: from "00:01:00" to "00:02:30" it
    // is 1.5 minutes, or 90 in a zoom chart that counts seconds. A time before the first one gives
    // a negative result.
    const Hms a = ParseTime(first), b = ParseTime(time);
    if (m_zoom && !Flag(m_v.GapUnitMin)) return static_cast<double>(b.Seconds() - a.Seconds());
    return (b.m + 60.0 * b.h + b.s / 60.0) - (a.m + 60.0 * a.h + a.s / 60.0);
}

// Replaces the labels by start and the times that follow at the given gap, each computed from the
// fields of the one before. In minutes, "23:50:00" with a gap of 20 is followed by "24:10:00" in
// the drag chart and by "0:10:00" in the zoom chart.
void Chart::SetXAxesLabel(const std::string& start, int gap) {
    std::vector<std::string>& labels = XLabels();
    labels.clear();
    std::vector<std::string> f;
    ORV::SplitString(start, ":", f);
    // The loop below uses fields 0 to 2, so a shorter text is filled up with empty fields, which
    // TimeField reads as 0.
    f.resize(std::max<size_t>(f.size(), 3));
    for (std::string& field : f)
        if (ORV::ReadIntPrefix(field) < 0) field = "00";  // malformed: the later labels count from 0
    // The first label is the text as given and is there whatever the count is; a count of 1 or
    // less adds nothing to it.
    labels.push_back(start);
    const int count = std::min(Prop("nXLabel").AsInt(), kMaxLabels);
    const bool seconds = m_zoom && !Flag(m_v.GapUnitMin);
    for (int k = 1; k < count; ++k) {
        if (!seconds) {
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
            int64_t s = TimeField(f[2]) + static_cast<int64_t>(gap);
            if (s > 59) {
                int64_t m = TimeField(f[1]) + s / 60;
                if (m > 59) {
                    // The hours wrap here without asking which chart it is, because only a zoom
                    // chart counts in seconds.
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

// Keeps the strip's width and derives the pixels per time unit from it: a width of 600 with 10
// labels leaves 60 pixels per label, and a gap of 5 makes that 12 per unit. Both divisions drop
// the remainder.
void Chart::SetXLabelCount(int count) {
    PutProp("nXLabel", CORVValue(count));
    const int width = RectVar(m_v.HorScaleLineRect).GetWidth();
    const int gap = Int(m_v.GapTimeJson);
    // INT_MIN marks a count of 0: the density then keeps its last value, and only the labels are
    // built again.
    const int perLabel = DivideOr(width, count, INT_MIN);
    if (perLabel != INT_MIN && gap != 0) {
        const int pixels = DivideOr(perLabel, gap, 0);
        Put(m_v.GapTimeMinJson, CORVValue(static_cast<double>(pixels)));
        PutProp("nGapTimeMin", CORVValue(pixels));
    }
    Put(m_v.CacheDraw, CORVValue(false));
    SetXAxesLabel(StartTime(), Int(m_v.GapTimeJson));
}

void Chart::SetXStartTime(const std::string& start) {
    PutProp("sStartTime", CORVValue(start.c_str()));
    Put(m_v.StartTimeJson, CORVValue(start.c_str()));
    Put(m_v.CacheDraw, CORVValue(false));
    SetXAxesLabel(start, Int(m_v.GapTimeJson));
    // Slot j stays j seconds after the first label: only the time texts follow the new start.
    for (ChartLine& line : Lines()) {
        // Walks forward with the slot of the last real data point, so a filled slot refers to the
        // data before it. If only slots 0 and 3 hold data, the data slots read 0, 0, 0, 3; slots
        // ahead of the first data get -1, for which the tip shows no time.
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
    PutProp("nGapTime", CORVValue(gap));
    Put(m_v.GapTimeJson, CORVValue(gap));
    SetXAxesLabel(StartTime(), gap);
}

// Writes the property only. The zoom chart takes it over at the next ReSize, while the drag chart
// computes the density there itself and overwrites it if its label count and gap allow.
void Chart::SetXGapPixelMin(double pixels) {
    if (Finite(pixels)) PutProp("nGapTimeMin", CORVValue(pixels));
}

// ---- value axis ----

double Chart::GetYValueByData(double start, double value) {
    // The height in pixels above the axis start: units of divisor, times pixels per unit, times
    // the vertical zoom. In the drag chart a value of 250 from start 0, with 40 pixels per hundred
    // and no zoom, stands at 250 / 100 * 40 = 100.
    const double divisor = m_zoom ? Dbl(m_v.YGapUnitNum) : 100.0;
    if (divisor == 0) return 0.0;
    return (value - start) / divisor * Dbl(m_v.YGapHundredJson) * Dbl(m_v.YGapHundred);
}

// Keeps the mapping from value to height in the line instead of a height in each point, so a zoom
// step or resize costs the same however many points the line has.
void Chart::Measure(ChartLine& line, double start, double divisor, double factor) {
    line.heightStart = start;
    line.heightDivisor = divisor;
    line.heightFactor = factor;
    line.measured = true;
}

// Has to run after each change of the axis start, the density or the vertical zoom; ReSize and
// OnBgWheelEvent both do so.
void Chart::SetYValueByData() {
    const double divisor = m_zoom ? Dbl(m_v.YGapUnitNum) : 100.0;
    if (divisor == 0) return;  // the heights keep their last mapping
    const double start = YStart();
    const double factor = Dbl(m_v.YGapHundredJson) * Dbl(m_v.YGapHundred);
    ChartLines& lines = Lines();
    for (ChartLine& line : lines) Measure(line, start, divisor, factor);
    // Only the drag chart has band lines to place, and they wait until there is at least one
    // ordinary line.
    if (m_zoom || lines.empty()) return;
    for (ChartLine& line : BandLines()) line.levelHeight = (line.level - start) / divisor * factor;
}

// Builds the labels from bottom to top, each from the one before it. The first is there even when
// the count is 0, and the drag chart drops the fraction of start and gap.
void Chart::SetYAxesLabel(double start, double gap) {
    const int count = std::min(Prop("nYLabel").AsInt(), kMaxLabels);
    if (m_zoom) {
        std::vector<double>& labels = YLabelsDouble();
        labels.assign(1, start);
        for (int i = 1; i < count; ++i) labels.push_back(labels.back() + gap);
    } else {
        std::vector<int32_t>& labels = YLabelsInt();
        const int32_t first = static_cast<int32_t>(start), step = static_cast<int32_t>(gap);
        labels.assign(1, first);
        // 32-bit sums that wrap as the labels' type does, without undefined overflow.
        for (int i = 1; i < count; ++i)
            labels.push_back(static_cast<int32_t>(static_cast<uint32_t>(labels.back()) + static_cast<uint32_t>(step)));
    }
    m_ctrl.ReDraw();
}

// The labels themselves are built again by SetYAxesLabel at the next ReSize.
void Chart::SetYLabelCount(int count) { PutProp("nYLabel", CORVValue(count)); }

// A start that isn't finite would spoil each height computed from it, so it is ignored. The two
// charts keep the start under different property names, and the drag chart stores its whole part
// only.
void Chart::SetYStartValue(double start) {
    if (!Finite(start)) return;
    if (m_zoom)
        PutProp("dYStartNum", CORVValue(start));
    else
        PutProp("sYStartNum", CORVValue(static_cast<int>(start)));
}

void Chart::SetYGapValue(int gap) { PutProp("nYGap", CORVValue(gap)); }

// The drag chart replaces this value at its next ReSize, unless the label count is 0 or the gap is
// less than 100.
void Chart::SetYPiexlHundred(double pixels) {
    if (Finite(pixels)) PutProp("nYGapHundred", CORVValue(pixels));
}

// ---- series ----

double Chart::SlotBase() { return static_cast<double>(ParseTime(StartTime()).Seconds()) - FirstLabelSeconds(); }

// Places a point at its slot, one second per slot, counted from the first label: with a start of
// "00:10:00" and a first label of "00:09:00" the base is 60, so slot 5 stands at 65. With timeOnly
// the data marks stay as they were.
void Chart::SetPoint(ChartPoint& point, int slot, double base, bool timeOnly) {
    point.slot = slot;
    point.offset = base + slot;
    if (timeOnly) return;
    point.isData = true;
    point.dataSlot = slot;
}

// Makes sure that the line and the slot exist and lets apply write the point. A slot already there
// is overwritten, the next one is appended, a later one first fills the gap, and a line index past
// the end appends lines up to it.
template <class Apply>
void Chart::AddPoint(ChartLines& lines, int line, int slot, Apply apply) {
    // The bounds are tested before the arithmetic below, which relies on a line and a slot that
    // are not negative.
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
        if (have < static_cast<size_t>(slot)) {
            // Fill the skipped slots with copies of the last point (a line has no gaps).
            const ChartPoint last = have ? points.back() : ChartPoint();
            // Grown geometrically: a point every few slots must not copy the whole line each time.
            const size_t needed = static_cast<size_t>(slot) + 1;
            if (points.capacity() < needed) points.reserve(std::max(needed, 2 * points.capacity()));
            for (int i = static_cast<int>(have); i < slot; ++i) {
                ChartPoint copy = last;
                SetPoint(copy, i, base, true);
                // A filled slot repeats the value but doesn't count as data: it gets no dot in the
                // tip, and its dataSlot still names the point it was copied from.
                copy.isData = false;
                points.push_back(copy);
                // The base may differ from the one older points were stored with, so a new offset
                // can fall behind the point before it; the order is therefore checked for filled
                // points too.
                target.NoteOffsetAt(points.size() - 1);
            }
        }
        if (points.size() == static_cast<size_t>(slot)) points.emplace_back();
        // The point has to be written first, because the check of the order reads its new offset.
        // The changed value must be reported as well, since Summarise doesn't read a finished
        // block again.
        apply(points[slot], slot, base);
        target.NoteOffsetAt(slot);
        target.ValueChangedAt(slot);
    } else {
        while (static_cast<int>(lines.size()) <= line) {
            ChartLine& added = lines.emplace_back();
            // A new line stands on the value axis as the lines before it do.
            if (lines.size() > 1) {
                // Taken after emplace_back, which may move the lines and would leave an earlier
                // reference dangling.
                const ChartLine& first = lines.front();
                Measure(added, first.heightStart, first.heightDivisor, first.heightFactor);
                // Measure always sets the flag, so the first line's own state is put back: a
                // mapping that was never computed must not pass for one.
                added.measured = first.measured;
            }
            added.points.resize(static_cast<size_t>(slot) + 1);
            // In a new line apply writes each slot up to the given one, so a first point at slot
            // 500 gives a flat line of 501 points, not a single point.
            for (int i = 0; i <= slot; ++i) apply(added.points[i], i, base);
        }
    }
    Put(m_v.CacheDraw, CORVValue(false));
}

// The slot to use is the argument s, which runs from 0 in a new line; the outer slot is only the
// last of them.
void Chart::AddData(int line, int slot, double value) {
    AddPoint(Lines(), line, slot, [&](ChartPoint& point, int s, double base) {
        SetPoint(point, s, base, false);
        point.value = value;
    });
}

// Points of a band line carry a colour and no data. The colour of a point paints the segment that
// leaves it to the right.
void Chart::AddDataLF(int line, int slot, const ORV::Color& colour) {
    AddPoint(BandLines(), line, slot, [&](ChartPoint& point, int s, double base) {
        SetPoint(point, s, base, true);
        point.colour = colour;
    });
}

// Describes a line that exists already and ignores other indexes, so AddData has to come first for
// a new line.
void Chart::AddLine(int index, const std::string& name, const std::string& unit, const ORV::Color& colour,
                    int width) {
    ChartLines& lines = Lines();
    if (index < 0 || index >= static_cast<int>(lines.size())) return;
    ChartLine& line = lines[index];
    line.colour = colour;
    line.name = name;
    line.unit = unit;
    line.width = width;
    Put(m_v.CacheDraw, CORVValue(false));
}

// Stores the level only; its height in pixels is computed by SetYValueByData, so a new level shows
// after the next resize or zoom.
void Chart::AddLineLF(int index, double level, int width) {
    ChartLines& lines = BandLines();
    if (index < 0 || index >= static_cast<int>(lines.size())) return;
    lines[index].level = level;
    lines[index].width = width;
    Put(m_v.CacheDraw, CORVValue(false));
}

// The lines behind the removed one move down by one index, so indexes a caller has kept for them
// must follow.
void Chart::RemovelineByIndex(int index) {
    ChartLines& lines = Lines();
    if (index < 0 || index >= static_cast<int>(lines.size())) return;
    lines.erase(lines.begin() + index);
    Put(m_v.CacheDraw, CORVValue(false));
    m_ctrl.ReDraw();
}

void Chart::RemoveAll() {
    // Swapping with an empty temporary also frees the memory, which clear would keep for later
    // points. The band lines stay.
    ChartLines().swap(Lines());
    Put(m_v.CacheDraw, CORVValue(false));
}

void Chart::RemoveAllLF() {
    ChartLines().swap(BandLines());
    Put(m_v.CacheDraw, CORVValue(false));
}

// ---- layout and creation ----

// The member variables that copy template properties, taken again so that what setters wrote
// reaches labels, grid and points alike.
void Chart::RefreshCopies() {
    Put(m_v.GapTimeJson, CORVValue(Prop("nGapTime").AsInt()));
    Put(m_v.YGapJson, CORVValue(Prop("nYGap").AsInt()));
    // The drag chart computes its two densities from the strips at every re-layout.
    if (m_zoom) {
        Put(m_v.GapTimeMinJson, CORVValue(Prop("nGapTimeMin").AsDouble()));
        Put(m_v.YGapHundredJson, CORVValue(Prop("nYGapHundred").AsInt()));
    }
    Put(m_v.HorLineHeightJson, CORVValue(Prop("iHorLineHeight").AsInt()));
    Put(m_v.VerLineWidthJson, CORVValue(Prop("iVerLineWidth").AsInt()));
    if (m_zoom)
        Put(m_v.YStartNumJson, CORVValue(Prop("dYStartNum").AsDouble()));
    else
        Put(m_v.YStartNumJson, CORVValue(Prop("sYStartNum").AsString()));
}

// Lays the chart out again. The engine's resize comes first, since the strips' rectangles are read
// from its result, and the copies are refreshed before the labels because YStart reads one of
// them.
void Chart::ReSize() {
    m_ctrl.GetCtrlBase()->ReSize(true);
    Put(m_v.CacheDraw, CORVValue(false));
    RefreshCopies();
    SetYAxesLabel(YStart(), Int(m_v.YGapJson));
    const ORV::CArea ver = m_ctrl.GetArea(StrWrapper("VerScaleLine"), kAreaChild);
    const ORV::CArea hor = m_ctrl.GetArea(StrWrapper("HorScaleLine"), kAreaChild);
    const ORV::Rect v = ver.GetRect(ver.GetJSObject());
    const ORV::Rect h = hor.GetRect(hor.GetJSObject());
    // Drawing, dragging and the wheel's hit test all use these two stored rectangles, so they hold
    // until the next ReSize.
    Put(m_v.VerScaleLineRect, CORVValue(v));
    Put(m_v.HorScaleLineRect, CORVValue(h));
    ORV::Rect clip;
    if (m_zoom) {
        const double unit = Dbl(m_v.YGapUnitNum);
        if (unit != 0) {
            // The clip ends 6 pixels above the top label: 5 labels 50 pixels apart on a strip with
            // its bottom at 400 give 400 - 4 * 50 - 6 = 194. The bottom of 0 is a filler that
            // SetHeight replaces.
            const double labels = static_cast<double>(YLabelsDouble().size());
            clip.SetTo(v.left, Trunc(v.bottom - (labels - 1) * (Dbl(m_v.YGapJson) / unit * Dbl(m_v.YGapHundredJson)) - 6),
                       v.right, 0);
            clip.SetHeight(v.GetHeight() + 5);
            Put(m_v.ClipRect, CORVValue(clip));
        }
    } else {
        // The bottom is a filler here as well; the next line sets the height.
        clip.SetTo(v.left, v.top, v.right, v.top);
        clip.SetHeight(Trunc(v.GetHeight() + Prop("nYGapHundred").AsDouble()));
        Put(m_v.ClipRect, CORVValue(clip));
    }
    Put(m_v.ViewWidth, CORVValue(h.GetWidth()));
    if (!m_zoom) {
        // Fit the labels into the strips; a zero count, gap or strip keeps the last density.
        const int nx = Prop("nXLabel").AsInt(), ny = Prop("nYLabel").AsInt(), gy = Prop("nYGap").AsInt();
        const double gx = Prop("nGapTime").AsDouble();
        if (nx != 0 && gx != 0 && Finite(gx)) {
            // A strip 600 pixels wide with 10 labels and a gap of 5 gives 600 / 10 / 5 = 12 pixels
            // per time unit. The first division is between ints: a width of 605 gives the same.
            const double pixels = (h.GetWidth() / nx) / gx;
            PutProp("nGapTimeMin", CORVValue(pixels));
            Put(m_v.GapTimeMinJson, CORVValue(pixels));
        }
        // Counts whole hundreds, so a gap below 100 gives 0 and is skipped. A strip 300 high with
        // 5 labels and a gap of 200 leaves 60 pixels per label and so 30 per hundred.
        if (ny != 0 && gy / 100 != 0) {
            const int pixels = (v.GetHeight() / ny) / (gy / 100);
            PutProp("nYGapHundred", CORVValue(pixels));
            Put(m_v.YGapHundredJson, CORVValue(pixels));
        }
    }
    // The list is kept between resizes and must be emptied before the three corners are added.
    // They form a small right-angled triangle against the left side of the axis line, 10 to 20
    // pixels below the top of the strip.
    ORV::ORVArray& triangle = Triangle();
    triangle.clear();
    const int lw = Int(m_v.LineWidth);
    triangle.push_back(CORVValue(ORV::Point(v.right - lw, v.top + 10)));
    triangle.push_back(CORVValue(ORV::Point(v.right - lw, v.top + 20)));
    triangle.push_back(CORVValue(ORV::Point(v.right - lw - 6, v.top + 20)));
    // Comes last because it uses the start and the density that were settled above.
    SetYValueByData();
}

// Fills the variables from the template's properties once. The order matters: the value start must
// be there before the labels, the colours and text size before the fonts that read them, and the
// labels before the sample points that are placed against them.
void Chart::OnBgFinishCreate() {
    Put(m_v.HorLineColor, CORVValue(Prop("horLineColor").AsColor()));
    Put(m_v.VerLineColor, CORVValue(Prop("verLineColor").AsColor()));
    Put(m_v.HorFontColor, CORVValue(Prop("sHorFontColor").AsColor()));
    Put(m_v.VerFontColor, CORVValue(Prop("sVerFontColor").AsColor()));
    Put(m_v.TextSize, CORVValue(Prop("nTextSize").AsInt()));
    Put(m_v.StartTimeJson, CORVValue(Prop("sStartTime").AsString()));
    if (m_zoom) {
        Put(m_v.GapUnitMin, CORVValue(Prop("bSetXGapUnitMin").AsBool()));
        Put(m_v.YGapUnitNum, CORVValue(Prop("nYGapUnitNum").AsInt()));
        Put(m_v.DragFunctionCenter, CORVValue(Prop("bDragFunctionCenter").AsBool()));
        Put(m_v.RegionColor, CORVValue(Prop("sRegionColor").AsColor()));
        Put(m_v.ShowBrokenLineInfo, CORVValue(Prop("bShowBrokenLineInfo").AsBool()));
        Put(m_v.YScaleLineColor, CORVValue(Prop("YScaleLineColor").AsColor()));
        Put(m_v.XScaleLineColor, CORVValue(Prop("XScaleLineColor").AsColor()));
        Put(m_v.YStartNumJson, CORVValue(Prop("dYStartNum").AsDouble()));
    } else {
        Put(m_v.YStartNumJson, CORVValue(Prop("sYStartNum").AsString()));
    }
    Put(m_v.YGapJson, CORVValue(Prop("nYGap").AsInt()));
    SetYAxesLabel(YStart(), m_zoom ? Prop("nYGap").AsDouble() : Prop("nYGap").AsInt());
    Put(m_v.GapTimeJson, CORVValue(Prop("nGapTime").AsInt()));
    Put(m_v.HorLineHeightJson, CORVValue(Prop("iHorLineHeight").AsInt()));
    Put(m_v.VerLineWidthJson, CORVValue(Prop("iVerLineWidth").AsInt()));
    SetXAxesLabel(Prop("sStartTime").AsString().ToStdString(), Prop("nGapTime").AsInt());
    // The drag chart takes its densities from the strips at the first re-layout.
    if (m_zoom) {
        Put(m_v.GapTimeMinJson, CORVValue(Prop("nGapTimeMin").AsDouble()));
        Put(m_v.YGapHundredJson, CORVValue(Prop("nYGapHundred").AsInt()));
    }
    const double divisor = m_zoom ? Dbl(m_v.YGapUnitNum) : 100.0;
    const double gy = m_zoom ? Prop("nYGap").AsDouble() : Prop("nYGap").AsInt();
    // A first value for the gap between labels in pixels, which DrawVerScaleLine works out again
    // at each draw; a divisor of 0 leaves it unset.
    if (divisor != 0)
        Put(m_v.YGap, CORVValue(Trunc(gy / divisor * Prop("nYGapHundred").AsDouble() * Dbl(m_v.YGapHundred))));
    Put(m_v.XGap, CORVValue(Trunc(Prop("nGapTime").AsDouble() * Prop("nGapTimeMin").AsDouble() * Dbl(m_v.Scale))));
    const StrWrapper family("微软雅黑");
    struct FontSetup {
        // The first three are indexes of member variables; the last two are the value handed to
        // SetTo in the drag chart and in the zoom chart.
        int font, size, colour, horDrag, horZoom;
    };
    const FontSetup fonts[] = {
        {m_v.FontXSet, m_v.TextSize, m_v.HorFontColor, 0, 1},
        {m_v.FontYSet, m_v.TextSize, m_v.VerFontColor, 2, 2},
        {m_v.FontTipSet, m_v.TipTextSize, m_v.TipTimeColor, 0, 0},
        {m_v.FontTipContent, m_v.TipTextSize, m_v.TipContentColor, 0, 0},
        {m_v.FontTipValue, m_v.TipTextSize, m_v.TipConnectValueColor, 0, 0},
        {m_v.FontLineInfoValue, m_v.TipTextSize, m_v.LineInfoColor, 0, 0},
    };
    for (const FontSetup& f : fonts) {
        // A chart may lack some of these fonts, and Font must not be called with a negative index.
        if (f.font < 0) continue;
        ORV::ORVFont& font = Font(f.font);
        font.SetTo(family, Int(f.size), 0, 0, 0, 255, true, false, false, false, m_zoom ? f.horZoom : f.horDrag, 1);
        font.SetFontColor(Col(f.colour));
    }
    // Needs the labels and the start time from above, since AddPoint places points against them.
    // The sample series stay until they are removed or overwritten.
    if (!m_zoom) CreateDemoData();
    Put(m_v.CtrlId, CORVValue(Prop("nID").AsInt()));
}

void Chart::CreateDemoData() {
    AddData(0, 0, 200.2);
    // Slots 1 to 499 are filled with copies of 200.2, so the line runs flat and jumps at slot 500.
    AddData(0, 500, 500.2);
    AddLine(0, "14090 AG 功出电流", "mV", ORV::Color(36, 198, 111, 255), 2);
    AddDataLF(0, 0, ORV::Color(255, 0, 0, 255));
    // Band colours hold until the next given slot: red up to slot 500, green up to 1000, blue
    // after that.
    AddDataLF(0, 500, ORV::Color(0, 255, 0, 255));
    AddDataLF(0, 1000, ORV::Color(0, 0, 255, 255));
    AddDataLF(0, 2000, ORV::Color(0, 0, 255, 255));
    AddLineLF(0, 12, 2);
}

// ---- setters and getters ----

void Chart::SetColour(int var, const ORV::Color& colour) { Put(var, CORVValue(colour)); }

// The font took its colour when it was set up, so the variable and the font are both changed.
void Chart::SetFontColour(int var, int font, const ORV::Color& colour) {
    Put(var, CORVValue(colour));
    Font(font).SetFontColor(colour);
}

void Chart::SetFlag(int var, bool flag) { Put(var, CORVValue(flag)); }
void Chart::SetInt(int var, int value) { Put(var, CORVValue(value)); }

// Sets the flag, despite its name. In the drag chart it chooses between number labels with the
// ordinary lines and text labels with the band lines, so the recorded picture no longer fits.
void Chart::IsYValueNum(bool numbers) {
    Put(m_v.YValueText, CORVValue(numbers));
    Put(m_v.CacheDraw, CORVValue(false));
}

// The factor is kept from 1 to kMaxZoom, the same range a wheel step respects.
void Chart::SetZoomScale(double scale) {
    if (!Finite(scale)) return;
    Put(m_v.Scale, CORVValue(std::clamp(scale, 1.0, kMaxZoom)));
    Put(m_v.CacheDraw, CORVValue(false));
}

double Chart::GetZoomScale() { return Dbl(m_v.Scale); }

// Takes any finite offset as it is; the limits that HorizontalDrag applies are not tested here.
void Chart::SetHorOffset(double offset) {
    if (!Finite(offset)) return;
    Put(m_v.OffsetX, CORVValue(offset));
    Put(m_v.CacheDraw, CORVValue(false));
}

double Chart::GetHorOffset() { return Dbl(m_v.OffsetX); }
// Not the pan offset: it is the pixel where the labels ended during the last drag on the time
// axis.
int Chart::GetHorDocOffset() { return Int(m_v.LastOffsetX); }
int Chart::GetHorViewWidth() { return Int(m_v.ViewWidth); }

// The tip's fonts have a size variable of their own and are left alone.
void Chart::SetTextSize(int size) {
    Put(m_v.TextSize, CORVValue(size));
    Font(m_v.FontXSet).SetFontSize(size);
    Font(m_v.FontYSet).SetFontSize(size);
}

// A redraw is enough here: axis and scale lines are drawn anew in each frame, and the recorded
// picture holds only the series.
void Chart::SetLineColour(int var, const ORV::Color& colour) {
    Put(var, CORVValue(colour));
    m_ctrl.ReDraw();
}

void Chart::SetAxisFontColour(int var, int font, const ORV::Color& colour) {
    SetFontColour(var, font, colour);
    m_ctrl.ReDraw();
}

void Chart::SetTipBgAndBorderColor(const ORV::Color& fill, const ORV::Color& border) {
    Put(m_v.TipColor, CORVValue(fill));
    Put(m_v.TipBorderColor, CORVValue(border));
}

// ---- drawing: the strips ----

void Chart::DrawHorScaleLine(ORV::CRender& render) {
    // Pixels from one label to the next: a gap of 5 units at 12 pixels each gives 60, or 120 at a
    // zoom of 2. It is stored because the plot's vertical lines and the horizontal drag read it.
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
    // The horizontal zoom is left out on purpose of the formula: the axis line keeps its length
    // while labels and ticks spread beneath it. In the zoom chart the plot begins at the right
    // edge of the vertical strip.
    const int axisEnd = Trunc(Int(m_v.GapTimeJson) * Dbl(m_v.GapTimeMinJson) * (nX - 1) + v.right);
    render.DrawLineWithColor(v.right - lw - 6, h.top + lw, axisEnd, h.top + lw, lineColour, lw, ORV::LINETYPE_SOLID);
    render.SaveState();
    // Half a gap to the left of the tick, so that a cell one gap wide has its tick in the middle.
    const LabelRun run = LabelsInView(nX, offsetX + v.right - xGap * 0.5, xGap, xGap, h.left, h.right);
    for (int k = run.first; k < run.last; k += run.stride) {
        ORV::Rect cell;
        cell.SetRect(Trunc(offsetX + v.right - xGap * 0.5 + k * xGap), h.top, Trunc(xGap), cellHeight);
        render.SetClipRect(h);
        render.DrawORVText(cell, StrWrapper(labels[k].c_str()), font);
    }
    // Trunc may return INT_MAX for a very long axis, so the extra pixel is added in 64 bits and
    // clamped.
    render.SetClipRect(ORV::Rect(v.right - 1, h.top, ORV::ClampedToInt(int64_t{axisEnd} + 1), h.top + 8));
    const ORV::Color tick = Col(m_v.XScaleLineColor);
    const LabelRun ticks = LabelsInView(nX, offsetX + v.right, xGap, 0, std::max(v.right - 1, h.left),
                                        std::min<double>(axisEnd + 1.0, h.right));
    // Tick 0 would lie on the value axis and is left out. Starting at the stride instead of 1
    // keeps thinned ticks on its multiples: with a stride of 4 the first one is tick 4.
    for (int k = std::max(ticks.first, ticks.stride); k < ticks.last; k += ticks.stride) {
        const int x = Trunc(offsetX + v.right + k * xGap);
        render.DrawLineWithColor(x, h.top + lw, x, h.top + lw + 6, tick, lw, ORV::LINETYPE_SOLID);
    }
    render.RestoreState();
}

void Chart::DrawVerScaleLine(ORV::CRender& render) {
    const double divisor = m_zoom ? Dbl(m_v.YGapUnitNum) : 100.0;
    const ORV::Rect v = RectVar(m_v.VerScaleLineRect);
    double yGap = Dbl(m_v.YGap);
    if (divisor != 0) {
        // With a gap of 200, 30 pixels per hundred and no zoom this is 30 * 2 = 60 pixels between
        // labels. A divisor of 0 keeps the last gap.
        yGap = Dbl(m_v.YGapHundred) * (Dbl(m_v.YGapHundredJson) * (Dbl(m_v.YGapJson) / divisor));
        Put(m_v.YGap, CORVValue(yGap));
    }
    // The middle of the gap below the first line; RecordSeries adds the half gap again and so
    // arrives at the strip's bottom.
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
    // Labels outside either rectangle can't show, so the run is computed for their overlap only.
    const ORV::Rect view(v.left, std::max(v.top, clipRect.top), v.right, std::min(v.bottom, clipRect.bottom));
    ORV::ORVFont& font = Font(m_v.FontYSet);
    const int cellWidth = Int(m_v.VerLineWidthJson);
    if (!m_zoom && !Flag(m_v.YValueText)) {
        const std::vector<std::string>& texts = YTextLabels();
        const LabelRun run = LabelsInView(static_cast<int>(std::min<size_t>(texts.size(), INT_MAX)),
                                          v.bottom - yGap * 0.5 + offsetY, -3 * yGap, yGap, view.top, view.bottom);
        // A text label takes the room of three gaps: with a gap of 60 and the bottom at 400 the
        // first cell begins at 370 and the second at 190.
        for (int i = run.first; i < run.last; i += run.stride) {
            ORV::Rect cell;
            cell.SetRect(v.right - 90, Trunc(v.bottom - i * 3 * yGap - yGap * 0.5 + offsetY), cellWidth, Trunc(yGap));
            render.DrawORVText(cell, StrWrapper(texts[i].c_str()), font);
        }
    } else {
        // The step is negative because values grow upwards while y grows downwards. Each cell
        // reaches half a gap above and below its value's line.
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

// Only for points that pass Drawable: Trunc turns NaN into 0, which would draw a line to the edge
// of the screen.
Pixel PixelOf(const ChartLine& line, const ChartPoint& point) {
    return {Trunc(line.ScreenX(point)), Trunc(line.ScreenY(point))};
}

bool Drawable(const ChartLine& line, const ChartPoint& point) {
    return Finite(line.ScreenX(point)) && Finite(line.ScreenY(point));
}

// The index range of an ordered line's points whose segments can reach [left, right] in x.
std::pair<size_t, size_t> VisibleRange(const ChartLine& line, double left, double right) {
    const std::vector<ChartPoint>& points = line.points;
    // Binary search needs x to rise with the index. An unordered line, or a scale that is 0,
    // negative or NaN, therefore gives the whole range.
    if (!line.ordered || !(line.xScale > 0)) return {0, points.size()};
    auto below = [&](const ChartPoint& p, double x) { return line.ScreenX(p) < x; };
    size_t first = std::lower_bound(points.begin(), points.end(), left, below) - points.begin();
    size_t last = std::lower_bound(points.begin(), points.end(), right, below) - points.begin();
    // One point more on each side keeps the segments that cross the edges: with points at 0, 10,
    // 20, 30 and 40 and a view of 15 to 25, the range holds 10, 20 and 30.
    first = first > 0 ? first - 1 : 0;
    last = std::min(points.size(), last + 1);
    return {first, last};
}

}  // namespace

// Draws one line, limited to the points in view. A few points are drawn segment by segment; a
// crowded line is merged by pixel column, so the number of draw calls follows the width of the
// plot and not the number of points.
void Chart::DrawLine(ORV::CRender& render, ChartLine& line, const ORV::Rect& clip) {
    const std::vector<ChartPoint>& points = line.points;
    if (points.size() < 2) return;
    const std::pair<size_t, size_t> range = VisibleRange(line, clip.left - 1.0, clip.right + 1.0);
    const size_t first = range.first, last = range.second;
    if (last - first < 2) return;
    const int width = line.width;
    // A segment takes the colour of its left point in a band line, and the line's single colour
    // otherwise.
    auto colourOf = [&](size_t j) { return line.bandLine ? points[j].colour : line.colour; };
    auto segment = [&](Pixel a, Pixel b, const ORV::Color& colour) {
        render.DrawLineWithColor(a.x, a.y, b.x, b.y, colour, width, ORV::LINETYPE_SOLID);
    };
    const size_t columns = static_cast<size_t>(std::max(1, clip.GetWidth()));
    // In a plot 600 pixels wide, up to 1200 points are drawn one by one. Merging also needs an
    // ordered line, since a column must be one unbroken run of indexes.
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
        // Doubles the step while the point ahead is still in the column. For a column of points 0
        // to 9 in a long line it goes from 1 to 2, 4 and 8, finds point 16 outside, and leaves 8
        // to 16 for the search.
        while (below + step < last && columnOf(points[below + step]) <= x) {
            below += step;
            step *= 2;
        }
        const size_t bound = std::min(last, below + step + 1);
        // The first point of a later column. It is at least j + 1, so the outer loop moves on in
        // each round.
        const size_t end = static_cast<size_t>(
            std::upper_bound(points.begin() + static_cast<std::ptrdiff_t>(below), points.begin() + static_cast<std::ptrdiff_t>(bound), x,
                             [&](int32_t c, const ChartPoint& p) { return c < columnOf(p); }) -
            points.begin());
        const bool joins = end < last;
        double low = 0, high = 0;
        // Band lines have no values to range over and skip the call; for them only the segments
        // from column to column are drawn.
        if (line.bandLine || line.ValueRange(j, end, low, high)) {
            const Pixel lastPixel = PixelOf(line, points[end - 1]);
            if (!line.bandLine) {
                // Heights grow with values when the factor is positive: either end may be the top.
                ChartPoint probe = points[j];
                // A copy of a point is moved to the lowest and then the highest value, so the span
                // uses the same mapping as the points themselves.
                probe.value = low;
                const int32_t y1 = Trunc(line.ScreenY(probe));
                probe.value = high;
                const int32_t y2 = Trunc(line.ScreenY(probe));
                // If both ends fall on one pixel, nothing is drawn here; the segments to the
                // neighbouring columns pass through it.
                if (y1 != y2) segment({x, std::min(y1, y2)}, {x, std::max(y1, y2)}, line.colour);
            }
            if (joins && Drawable(line, points[end]) && Drawable(line, points[end - 1]))
                segment(lastPixel, PixelOf(line, points[end]), colourOf(end - 1));
        } else {
            // Takes in the next column's first point, so the segment that leaves this column isn't
            // lost.
            const size_t stop = joins ? end + 1 : end;
            for (size_t k = j; k + 1 < stop; ++k)
                if (Drawable(line, points[k]) && Drawable(line, points[k + 1]))
                    segment(PixelOf(line, points[k]), PixelOf(line, points[k + 1]), colourOf(k));
        }
        j = end;
    }
}

// Writes the current offset and scale into each line before drawing it. DrawTip and DeleteRange
// place the points by these stored values, which is a further reason why a change of offset has to
// clear CacheDraw.
void Chart::RecordSeries(ORV::CRender& render, const ORV::Rect& clip) {
    const bool band = !m_zoom && !Flag(m_v.YValueText);
    const ORV::Rect h = RectVar(m_v.HorScaleLineRect), v = RectVar(m_v.VerScaleLineRect);
    const double x0 = m_zoom ? v.right : h.left;
    const double offsetX = Dbl(m_v.OffsetX);
    // At 12 pixels per minute without zoom this is 12 / 60 = 0.2 pixel per second.
    const double xScale = Dbl(m_v.GapTimeMinJson) * Dbl(m_v.Scale) / UnitSeconds();
    // The half gap cancels the one taken off in StartYPixel, which leaves the strip's bottom plus
    // the vertical offset.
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
    // The stored position is free of the offset, so adding the current one keeps the cursor line
    // over the same content when the chart is panned.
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
    // The box normally stands 25 pixels right of the cursor. With the strip ending at 800 and a
    // width of 200 it changes sides once the cursor is past 575.
    const bool flipped = mx > static_cast<double>(h.right) - width - 25;
    ChartLines& lines = Lines();
    const int count = static_cast<int>(lines.size());
    bool boxDrawn = false;
    int k = 1;
    // Gives an x inside the box for either side: the first argument counts from the cursor, the
    // second from the cursor less the box width. Both 30 and -20 lie 5 pixels inside the box.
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
            // The cursor is left of the line's first point, so this line has no row in the tip.
            if (upper == points.begin()) continue;
            lo = static_cast<size_t>(upper - points.begin()) - 1;
            hi = lo + 1;
        }
        for (size_t j = lo; j < hi; ++j) {
            const ChartPoint& point = points[j];
            const double t = j + 1 < points.size() ? Nearest(line.ScreenX(points[j + 1])) : line.ScreenX(point);
            const double v = Nearest(line.ScreenX(point));
            if (!(v <= mx && mx < t)) continue;
            // The box waits for the first line with a point under the cursor, and the time shown
            // is that point's. Without such a line neither the box nor the cursor line appears.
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
                // A filled slot shows the time of the data it repeats; a negative slot means there
                // was none before it.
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
            // An unordered line can match at several points; this keeps the rows within a box made
            // for the time and one row per line.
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

// Draws the plot in layers: scale lines, the series from the cached picture, then tip, selection
// and legend. The later layers stay out of the recording, so moving the mouse doesn't make the
// series be drawn again.
void Chart::DrawCenterImage(ORV::CRender& render, const ORV::CArea& area) {
    // Both factors are brought up to 1, the lower limit of the wheel, before anything in the plot
    // is drawn.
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
        // Spans from the first to the last label on both axes, without zoom: with the strip's
        // right edge at 80 and 10 labels 60 pixels apart, the plot ends at 9 * 60 + 80 = 620.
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
    // Both the flag and a stored picture are needed. Otherwise the old picture is dropped, the
    // series are recorded under the control's id, and the flag is set for the next frames.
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
        // The region's left is where the button went down and its right is where the mouse is, so
        // after a move to the left they are in reverse order.
        ORV::Rect band(std::min(region.left, region.right), region.top, std::max(region.left, region.right), region.bottom);
        render.FillRectWithColor(band, Col(m_v.RegionColor), 33);
    }
    if (m_zoom && Flag(m_v.ShowBrokenLineInfo)) {
        const int w3 = plot.GetWidth() / 3;
        ORV::ORVFont& font = Font(m_v.FontLineInfoValue);
        int i = 0;
        for (const ChartLine& line : Lines()) {
            // One legend row per line, 13 pixels apart: a colour sample, then the name in two
            // thirds of the width and the unit in the last third.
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

// ---- pan and zoom ----

// The drag keeps the mouse: its release reaches the area's up handler wherever it happens.
void Chart::Capture(const ORV::CArea& area) {
    if (!area.GetJSObject().IsNull()) m_ctrl.SetCaptureArea(ORV::CArea(area));
}

void Chart::HorizontalDrag(int x, bool onAxis) {
    if (onAxis) m_ctrl.SetCurCursor(StrWrapper("Hand"));
    // The offset of the last release plus the way since the press: pressed at 300 with an offset
    // of -50, a mouse at 260 gives -90. It never rises above 0, so the first label can't leave the
    // left edge.
    double offset = std::min(0.0, static_cast<double>(x) + Dbl(m_v.MouseUpOffsetX) - Int(m_v.XAxialDownx));
    const ORV::Rect h = RectVar(m_v.HorScaleLineRect);
    const int nX = static_cast<int>(XLabels().size());
    const double xGap = Dbl(m_v.XGap);
    const double end = h.left + (nX - 1) * xGap + xGap * 0.5 + offset;
    // The labels would end before the strip does. The offset at the first such moment is saved and
    // used from then on, so the chart stops there; a wheel event clears the mark because the gaps
    // may change.
    if (nX > 0 && h.right >= end) {
        if (!Flag(m_v.FirstTimeX)) {
            Put(m_v.LastOffsetSave, CORVValue(Trunc(offset)));
            Put(m_v.FirstTimeX, CORVValue(true));
        }
        offset = Int(m_v.LastOffsetSave);
    }
    Put(m_v.OffsetX, CORVValue(offset));
    if (onAxis) Put(m_v.LastOffsetX, CORVValue(Trunc(end)));
    Put(m_v.CacheDraw, CORVValue(false));
    // Goes through a signed 64-bit integer, so a negative offset arrives as its two's complement
    // and can be cast back.
    m_ctrl.DispatchCustomEvent(kPanEvent, static_cast<uint64_t>(static_cast<int64_t>(std::trunc(offset))), kUnused,
                               kUnused, kUnused);
}

void Chart::VerticalDrag(int y, bool onAxis) {
    m_ctrl.SetCurCursor(StrWrapper("Hand"));
    // The signs are opposite to the horizontal drag: the content moves down to show higher values,
    // so the offset is 0 or more.
    double offset = std::max(0.0, static_cast<double>(y) + Dbl(m_v.MouseUpOffsetY) - Int(m_v.YAxialDowny));
    const ORV::Rect v = RectVar(m_v.VerScaleLineRect);
    const int nY = static_cast<int>(m_zoom ? YLabelsDouble().size() : YLabelsInt().size());
    const double top = v.bottom - nY * Dbl(m_v.YGap) + offset;
    // The same stop as in HorizontalDrag, reached when the top of the labels comes below the
    // strip's top; a drag in the plot stops already when the two meet.
    if (onAxis ? top > v.top : top >= v.top) {
        if (!Flag(m_v.FirstTimeY)) {
            Put(m_v.LastOffsetSaveY, CORVValue(Trunc(offset)));
            Put(m_v.FirstTimeY, CORVValue(true));
        }
        offset = Int(m_v.LastOffsetSaveY);
    }
    Put(m_v.OffsetY, CORVValue(offset));
    Put(m_v.CacheDraw, CORVValue(false));
}

// A press in the plot starts a pan in both directions or, in a zoom chart without
// DragFunctionCenter, a selection that deletes the points under it on release.
void Chart::ImgBgMouseDown(const ORV::CArea& area, int x, int y) {
    Capture(area);
    if (!m_zoom || Flag(m_v.DragFunctionCenter)) {
        Put(m_v.XCanDrag, CORVValue(true));
        Put(m_v.XAxialDownx, CORVValue(x));
        Put(m_v.YCanDrag, CORVValue(true));
        Put(m_v.YAxialDowny, CORVValue(y));
        return;
    }
    Put(m_v.XCanDrag, CORVValue(false));
    Put(m_v.YCanDrag, CORVValue(false));
    Put(m_v.CenterMouseDown, CORVValue(true));
    // A selection counts only moves made since its own press.
    Put(m_v.CenterMouseMouse, CORVValue(false));
    ORV::Rect region = RectVar(m_v.RegionRect);
    // Both edges start at the press, so the region has no width until the mouse moves.
    region.SetLeft(x);
    region.SetRight(x);
    Put(m_v.RegionRect, CORVValue(region));
}

void Chart::ImgBgMouseMove(int x, int y) {
    Put(m_v.ShowTip, CORVValue(true));
    // Taken before the drags below change the offsets, so the position belongs to the content
    // under the mouse as last drawn.
    Put(m_v.ContentMouseDownX, CORVValue(x - Dbl(m_v.OffsetX)));
    Put(m_v.ContentMouseDownY, CORVValue(y - Dbl(m_v.OffsetY)));
    if (Flag(m_v.YCanDrag)) VerticalDrag(y, false);
    if (Flag(m_v.XCanDrag)) HorizontalDrag(x, false);
    if (m_zoom && !Flag(m_v.DragFunctionCenter) && Flag(m_v.CenterMouseDown)) {
        Put(m_v.CenterMouseMouse, CORVValue(true));
        ORV::Rect region = RectVar(m_v.RegionRect);
        region.SetRight(x);
        Put(m_v.RegionRect, CORVValue(region));
    }
    m_ctrl.ReDraw();
}

// Removes the points of each line whose x lies in the selected region and closes the hole. If
// offsets 3 to 5 of the points 0 to 9 are cut out, the points at 6 to 9 move to 3 to 6. The
// positions come from the last recording, as the user saw them.
void Chart::DeleteRange() {
    const ORV::Rect region = RectVar(m_v.RegionRect);
    const double lo = std::min(region.left, region.right), hi = std::max(region.left, region.right);
    for (ChartLine& line : Lines()) {
        std::vector<ChartPoint>& points = line.points;
        double removed = 0;
        size_t kept = 0;
        for (size_t j = 0; j < points.size(); ++j) {
            const double x = line.ScreenX(points[j]);
            if (lo <= x && x <= hi) {
                ++removed;
                continue;
            }
            if (x > hi) points[j].offset -= removed;  // seconds: one per slot removed
            // Moves the kept points forward in place; kept can't pass j, so no unread point is
            // overwritten.
            points[kept++] = points[j];
        }
        points.resize(kept);
        // The indexes have changed, so the ranges stored per block belong to other points now.
        line.blocks.clear();
    }
}

void Chart::ImgBgMouseUp() {
    if (!m_zoom || Flag(m_v.DragFunctionCenter)) {
        Put(m_v.XCanDrag, CORVValue(false));
        // The offset reached becomes the base from which the next drag counts.
        Put(m_v.MouseUpOffsetX, Var(m_v.OffsetX));
        Put(m_v.YCanDrag, CORVValue(false));
        Put(m_v.MouseUpOffsetY, Var(m_v.OffsetY));
        m_ctrl.SetCurCursor(StrWrapper("Arrow"));
        Put(m_v.CacheDraw, CORVValue(true));
        return;
    }
    // A click without a move deletes nothing. DeleteRange reads the region, so it must run before
    // the region is reset below.
    const bool moved = Flag(m_v.CenterMouseDown) && Flag(m_v.CenterMouseMouse);
    if (moved) DeleteRange();
    Put(m_v.CenterMouseMouse, CORVValue(false));
    Put(m_v.RegionRect, CORVValue(ORV::Rect(0, 0, 0, 0)));
    Put(m_v.CenterMouseDown, CORVValue(false));
    if (moved) Put(m_v.CacheDraw, CORVValue(false));
    m_ctrl.ReDraw();
}

// Uses the same variables as a press in the plot, but allows only the horizontal direction.
void Chart::OnAxisXMouseDown(const ORV::CArea& area, int x) {
    Capture(area);
    Put(m_v.XCanDrag, CORVValue(true));
    Put(m_v.XAxialDownx, CORVValue(x));
}

void Chart::OnAxisXMouseMove(int x) {
    // Moves also arrive without a pressed button; they must not pan.
    if (!Flag(m_v.XCanDrag)) return;
    HorizontalDrag(x, true);
    m_ctrl.ReDraw();
}

void Chart::OnAxisXMouseUp() {
    Put(m_v.XCanDrag, CORVValue(false));
    Put(m_v.MouseUpOffsetX, Var(m_v.OffsetX));
    m_ctrl.SetCurCursor(StrWrapper("Arrow"));
    Put(m_v.CacheDraw, CORVValue(true));
}

// The vertical partner: only YCanDrag is set, so the time axis stays in place.
void Chart::OnAxisYMouseDown(const ORV::CArea& area, int y) {
    Capture(area);
    Put(m_v.YCanDrag, CORVValue(true));
    Put(m_v.YAxialDowny, CORVValue(y));
}

void Chart::OnAxisYMouseMove(int y) {
    if (!Flag(m_v.YCanDrag)) return;
    VerticalDrag(y, true);
    m_ctrl.ReDraw();
}

void Chart::OnAxisYMouseUp() {
    Put(m_v.YCanDrag, CORVValue(false));
    Put(m_v.MouseUpOffsetY, Var(m_v.OffsetY));
    m_ctrl.SetCurCursor(StrWrapper("Arrow"));
    Put(m_v.CacheDraw, CORVValue(true));
}

// Zooms by one step about the mouse: only the value axis over the vertical strip, only the time
// axis over the horizontal one, and both elsewhere.
void Chart::OnBgWheelEvent(int x, int y, int delta) {
    Put(m_v.FirstTimeX, CORVValue(false));
    Put(m_v.FirstTimeY, CORVValue(false));
    Put(m_v.ShowTip, CORVValue(false));
    const bool in = delta > 0;
    double offX = Dbl(m_v.OffsetX), offY = Dbl(m_v.OffsetY), scale = Dbl(m_v.Scale), yh = Dbl(m_v.YGapHundred);
    const ORV::Rect h = RectVar(m_v.HorScaleLineRect), v = RectVar(m_v.VerScaleLineRect);
    // A fifth of the distance from the content's origin, which keeps the point under the mouse in
    // place. At 300 pixels from the strip's left with an offset of -100 the distance is 400:
    // zooming in moves the offset by 80 to -180, and -180 + 400 * 1.2 is 300 again.
    const double dx = (x - h.left - offX) * 0.2, dy = (y - h.top - offY) * 0.2;
    // One step of one axis; a step that would leave [1, kMaxZoom] leaves the axis as it is.
    auto step = [in](double& factor, double& offset, double d) {
        const double next = in ? factor * kWheelStep : factor / kWheelStep;
        if (next < 1.0 || next > kMaxZoom) return;
        factor = next;
        // Going back the distance shrinks to 400 / 1.2, so the offset moves by 80 / 1.2 and the
        // point stays in place again.
        offset = in ? offset - d : offset + d / kWheelStep;
    };
    const bool overV = v.PtInRect(x, y, true), overH = h.PtInRect(x, y, true);
    if (overV) {
        step(yh, offY, dy);
    } else if (overH) {
        step(scale, offX, dx);
    } else {
        // With text labels the drag chart zooms only over its strips; a wheel step in the plot
        // ends here, without redraw or event.
        if (!m_zoom && !Flag(m_v.YValueText)) return;
        step(yh, offY, dy);
        step(scale, offX, dx);
    }
    Put(m_v.MouseUpOffsetX, CORVValue(offX));
    Put(m_v.MouseUpOffsetY, CORVValue(offY));
    // Drags keep the horizontal offset at 0 or less and the vertical one at 0 or more. A step that
    // leaves these limits puts the whole view back to no zoom and no offset.
    if (offX > 0 || offY < 0) {
        yh = 1.0;
        scale = 1.0;
        offX = 0.0;
        offY = 0.0;
    }
    Put(m_v.YGapHundred, CORVValue(yh));
    Put(m_v.Scale, CORVValue(scale));
    Put(m_v.OffsetX, CORVValue(offX));
    Put(m_v.OffsetY, CORVValue(offY));
    // The vertical zoom is part of each line's mapping, so the mapping is computed again before
    // the redraw.
    SetYValueByData();
    Put(m_v.CacheDraw, CORVValue(false));
    m_ctrl.ReDraw();
    // The event carries the whole part of both factors: 1.44 arrives as 1.
    m_ctrl.DispatchCustomEvent(kZoomEvent, static_cast<uint64_t>(static_cast<int64_t>(scale)),
                               static_cast<uint64_t>(static_cast<int64_t>(yh)), kUnused, kUnused);
}

// Passes the release on to the base control first and then ends a drag on either axis, so a drag
// can't outlast the button.
void Chart::MouseUp(int x, int y) {
    if (ORV::CCtrlBase* control = m_ctrl.GetCtrlBaseWithFlag()) control->mouseUp(x, y);
    Put(m_v.XCanDrag, CORVValue(false));
    Put(m_v.YCanDrag, CORVValue(false));
    m_ctrl.SetCurCursor(StrWrapper("Arrow"));
    if (!m_zoom || Flag(m_v.DragFunctionCenter)) Put(m_v.CacheDraw, CORVValue(true));
}

}  // namespace linechart
