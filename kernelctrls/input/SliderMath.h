#pragma once
// The sliders' conversions between values and pixels, in 64 bits (a 70-px slot times a range of
// a hundred million does not fit in 32) and without dividing by an empty range or slot.
#include <algorithm>
#include <cstdint>

namespace ORV::slider {

inline int Clamped(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

// The pixel of value v on a slot of length span for the range a to b, counted from the slot's
// start: span × (v − a) ÷ (b − a), truncated; the slot's start for a range without span.
inline int64_t PixelOf(int v, int a, int b, int span) {
    const int64_t range = int64_t(b) - a;
    if (range == 0) return 0;
    return int64_t(span) * (int64_t(v) - a) / range;
}

// The value at pixel p from the slot's start: a + (b − a) × p ÷ span, truncated; a for an empty
// slot.
inline int ValueAt(int64_t p, int a, int b, int span) {
    if (span == 0) return a;
    return Clamped(int64_t(a) + (int64_t(b) - a) * p / span);
}

}  // namespace ORV::slider
