#pragma once
// The engine clock and the timers that controls set with SetInterval. The clock is a count of
// milliseconds that starts at 0 and moves only when asked: tests advance it by hand, the
// per-message work of a real run advances it from real time. Timers run on the calling thread,
// in the order they fall due. The rules are described in README.md ("Input and timers").
#include <cstddef>
#include <cstdint>

#include "orv/Handle.h"
#include "orv/ScriptFunction.h"
#include "orv/Value.h"

namespace orvengine {

// Calls function every interval ms (at least 1) with the control's instance bound, with the
// elements of args (none when null) followed by the timer id; once or repeatedly. A timer of
// the same control and id is replaced.
void SetInterval(const ORV::ORVJSObject& control, int interval, ORV::ScriptFunction function, int id,
                 const ORV::ORVArray* args, bool repeat);
void ClearInterval(const ORV::ORVJSObject& control, int id);
// Timers waiting (those of destroyed controls included until they would have run).
size_t PendingTimerCount();
// A GIF graphic's interval counts again from now (its timer was started).
void RestartGifInterval(const ORV::ORVJSObject& graphic);

int64_t ClockNow();
// Moves the clock forward by ms, running every timer that falls due on the way in time order
// (a repeating timer as many times as its interval fits), then steps the GIF graphics that are
// shown and whose timer runs (each by its own interval). A call made by a timer while the clock is moving does nothing.
void AdvanceClock(int ms);
// Moves the clock by the real time passed since the previous call (the first call only starts
// the count).
void AdvanceClockFromRealTime();

}  // namespace orvengine
