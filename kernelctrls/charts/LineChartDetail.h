#pragma once
// What the line charts' core files share among themselves: event numbers, number formatting, the
// time fields, and which axis labels a frame draws. Not for the chart classes.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "frame/Helpers.h"

namespace linechart::detail {

inline constexpr uint64_t kUnused = 0xFFFFFFFF;
inline constexpr int kPanEvent = 192;
inline constexpr int kZoomEvent = 193;
inline constexpr int kAreaChild = 6;
inline constexpr double kWheelStep = 1.2;

inline std::string TwoDigits(int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

inline std::string Format2(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// A time field reads its leading integer; a negative one is malformed and reads 0, as a field
// without digits does (a time never counts backwards, nor prints a sign inside a field).
inline int64_t TimeField(const std::string& field) { return std::max(0, ORV::ReadIntPrefix(field)); }

inline int64_t ParseField(const std::vector<std::string>& fields, size_t i) {
    return i < fields.size() ? TimeField(fields[i]) : 0;
}

// Integer division that keeps fallback for a zero divisor.
inline int DivideOr(int dividend, int divisor, int fallback) {
    if (divisor == 0) return fallback;
    if (dividend == INT_MIN && divisor == -1) return INT_MAX;
    return dividend / divisor;
}

inline bool Finite(double value) { return std::isfinite(value); }

// The labels (or scale lines) of an axis that a frame draws: k = first, first + stride, ... below
// last. Label k stands at origin + k * step and reaches `reach` pixels on from there (its cell;
// 0 for a line); only those that meet [low, high] are drawn (one more each side for rounding),
// and never more than one per pixel: a step below a pixel draws every stride-th label, stride
// the labels a pixel holds. Labels that all stand at one place draw the first.
struct LabelRun {
    int first = 0, last = 0, stride = 1;
};

inline LabelRun LabelsInView(int count, double origin, double step, double reach, double low, double high) {
    LabelRun run;
    if (count <= 0 || !Finite(origin) || !Finite(step) || !Finite(reach) || !(low <= high)) return run;
    const double magnitude = std::fabs(step);
    if (magnitude * count < 1e-9) {  // one place for all
        if (origin + std::max(reach, 0.0) >= low && origin + std::min(reach, 0.0) <= high) run.last = 1;
        return run;
    }
    // The k whose cell [origin + k step, + reach] meets [low, high], as a real interval.
    const double a = (low - std::max(reach, 0.0) - origin) / step, b = (high - std::min(reach, 0.0) - origin) / step;
    const double from = std::floor(std::min(a, b)) - 1, to = std::ceil(std::max(a, b)) + 1;
    const double lastLabel = count - 1;
    if (to < 0 || from > lastLabel) return run;
    run.stride = magnitude >= 1 ? 1 : static_cast<int>(std::min<double>(std::ceil(1 / magnitude), count));
    run.first = static_cast<int>(std::max(from, 0.0));
    run.first -= run.first % run.stride;  // the same labels whatever the offset
    run.last = static_cast<int>(std::min(to, lastLabel)) + 1;
    return run;
}

// Set by DrawEverySegment.
inline bool g_everySegment = false;

}  // namespace linechart::detail
