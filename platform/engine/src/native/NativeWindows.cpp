// Native windows shown and moved for the controls that host them (CJsCppAPIs::ShowCtrl, MoveCtrl).
// A window handle travels as a double; the Windows stand-in's handles are small whole numbers.
#include <cmath>
#include <cstdint>

#include "orv/JsCppAPIs.h"
#include "win/Window.h"

namespace {

// The handle a number stands for, or null for a number that cannot be one (negative, fractional,
// not finite, or beyond the range a double holds exactly).
win::HWND WindowOf(double window) {
    constexpr double kLargestExact = 9007199254740992.0;  // 2^53
    if (!(window >= 1 && window <= kLargestExact) || std::floor(window) != window) return nullptr;
    return reinterpret_cast<win::HWND>(static_cast<uintptr_t>(window));
}

}  // namespace

namespace ORV {

void CJsCppAPIs::ShowCtrl(double window, int show) {
    if (win::HWND hwnd = WindowOf(window)) win::ShowWindow(hwnd, show);
}

void CJsCppAPIs::MoveCtrl(double window, int left, int top, int width, int height) {
    if (win::HWND hwnd = WindowOf(window)) win::MoveWindow(hwnd, left, top, width, height, win::TRUE);
}

}  // namespace ORV
