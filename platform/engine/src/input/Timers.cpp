/*
 * Keeps the engine's millisecond clock and runs what depends on it: script timers first, then GIF
 * frames. AdvanceClock is the one place that moves time; the real-time variant measures how much
 * has passed and calls it. The timer list, the GIF remainders and the current time live in one
 * shared Clock that takes no lock, so calls must come from one thread. A timer names its control
 * by handle and looks it up before each run, because a timer function may destroy controls or
 * change the timer list.
 */
#include "Timers.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <unordered_map>
#include <vector>

#include "Area.h"
#include "Control.h"
#include "Graphic.h"
#include "Render.h"
#include "Skin.h"

namespace orvengine {

// Every skin window, in creation order (Skin.cpp).

namespace {

struct Timer {
    ORV::ORVJSObject control;
    int id;
    int interval;
    ORV::ScriptFunction function;
    std::vector<CORVValue> args;
    bool repeat;
    // An absolute clock time, not a delay: set at 200 with interval 50, it holds 250.
    int64_t due;
    uint64_t order;  // arming order: timers due at the same moment run in it
};

struct Clock {
    int64_t now = 0;
    uint64_t nextOrder = 0;
    // Set while AdvanceClock runs, so that a call from inside a timer function returns at once.
    bool advancing = false;
    std::vector<Timer> timers;
    std::unordered_map<uint64_t, int64_t> gifElapsed;  // per GIF graphic: ms since its last frame step
};

// Created on first use and never deleted, so code that runs during static destruction can still
// reach it.
Clock& TheClock() {
    static auto* clock = new Clock;
    return *clock;
}

bool SameTimer(const Timer& timer, const ORV::ORVJSObject& control, int id) {
    return timer.control == control && timer.id == id;
}

// The timer due first by the target time, or end().
std::vector<Timer>::iterator NextDue(std::vector<Timer>& timers, int64_t target) {
    auto next = timers.end();
    for (auto it = timers.begin(); it != timers.end(); ++it) {
        if (it->due > target) continue;
        if (next == timers.end() || it->due < next->due || (it->due == next->due && it->order < next->order)) next = it;
    }
    return next;
}

// The function gets the stored arguments plus the timer id last: two arguments and id 7 make a
// call with three values. They are copied first because the function takes a mutable pointer to
// them.
void Run(const Timer& timer) {
    Control* control = FindControl(timer.control);
    if (!control) return;
    std::vector<CORVValue> args = timer.args;
    args.emplace_back(timer.id);
    CORVValue result;
    control->WithPlugIn([&](IORVCtrlPlugIn* object) {
        timer.function(object, static_cast<int>(args.size()), args.data(), &result);
    });
}

// Searches the whole list again after each run, since a function may add or remove timers. From 0
// to a target of 100, a repeating interval of 30 runs at 30, 60 and 90, and stays armed for 120.
void RunDueTimers(Clock& clock, int64_t target) {
    for (;;) {
        auto next = NextDue(clock.timers, target);
        if (next == clock.timers.end()) return;
        // The clock shows the due time while the function runs, so a 20 ms timer set by one that
        // ran at 30 falls due at 50.
        clock.now = std::max(clock.now, next->due);
        // Copied, and the list brought up to date, before the call: the function may set or clear
        // timers, which invalidates the iterator. Clearing its own repeating timer works because
        // the next run is already in the list.
        Timer timer = *next;
        if (!FindControl(timer.control) || !timer.repeat) {
            clock.timers.erase(next);
        } else {
            next->due += timer.interval;
            // A fresh number puts it behind timers already armed for the same moment.
            next->order = clock.nextOrder++;
        }
        Run(timer);
    }
}

// ---- GIF animation ----

void StepGif(Graphic& gif, int ms, Clock& clock, std::unordered_map<uint64_t, int64_t>& seen, SkinWindow* window) {
    // With interval 100, a remainder of 70 and 250 ms passed, 320 ms give 3 steps and leave 20 for
    // the next time.
    int frames = GifFrameCount(gif);
    if (frames < 2) return;
    uint64_t id = gif.handle.GetId();
    auto previous = clock.gifElapsed.find(id);
    int64_t elapsed = (previous == clock.gifElapsed.end() ? 0 : previous->second) + ms;
    int64_t interval = std::max(1, gif.data->gifInterval);
    int64_t steps = elapsed / interval;
    // Stored before the early return, so that advances shorter than one interval add up.
    seen[id] = elapsed % interval;
    if (steps == 0) return;
    // Brings a stored frame outside the range back into it, negative ones too: -1 of 4 frames
    // becomes 3.
    const int64_t current = ((gif.data->gifFrame % frames) + frames) % frames;
    if (gif.data->gifLoop) {
        gif.data.Write().gifFrame = static_cast<int>((current + steps % frames) % frames);
    } else {
        // Without looping the timer ends on the last frame.
        gif.data.Write().gifFrame = static_cast<int>(std::min<int64_t>(current + steps, frames - 1));
        if (gif.data->gifFrame == frames - 1) gif.data.Write().gifTimerOn = false;
    }
    window->needDraw = true;
}

void StepAreaGifs(Area* area, int ms, Clock& clock, std::unordered_map<uint64_t, int64_t>& seen, SkinWindow* window) {
    if (!area->visible || area->templateArea) return;
    // A running GIF steps its own frame: the area's own graphic (copied on the first step).
    const GraphicList graphics = area->ActiveGraphics();
    for (size_t i = 0; i < graphics.size(); ++i)
        if (const GraphicData& gif = *graphics[i]->data; gif.type == GraphicType::Gif && gif.visible && gif.gifTimerOn)
            if (Graphic* own = area->Own(graphics[i])) StepGif(*own, ms, clock, seen, window);
    for (Area* child : area->children) StepAreaGifs(child, ms, clock, seen, window);
}

void StepControlGifs(Control* control, int ms, Clock& clock, std::unordered_map<uint64_t, int64_t>& seen,
                     SkinWindow* window) {
    if (!control->visible) return;
    for (Area* area : control->areas) StepAreaGifs(area, ms, clock, seen, window);
    for (Control* child : control->children) StepControlGifs(child, ms, clock, seen, window);
}

// Every shown GIF whose timer runs steps on its own interval; a GIF that is not shown, or whose
// timer is stopped, keeps its frame and starts its interval again when it steps again.
void StepGifs(Clock& clock, int ms) {
    std::unordered_map<uint64_t, int64_t> seen;
    for (SkinWindow* window : AllWindows())
        if (window->root) StepControlGifs(window->root, ms, clock, seen, window);
    // Only the GIFs reached in this pass are in the new map, so a hidden or stopped one loses its
    // remainder here.
    clock.gifElapsed.swap(seen);
}

}  // namespace

void SetInterval(const ORV::ORVJSObject& control, int interval, ORV::ScriptFunction function, int id,
                 const ORV::ORVArray* args, bool repeat) {
    Clock& clock = TheClock();
    if (!function || !FindControl(control)) return;
    auto& timers = clock.timers;
    // Timers of destroyed controls are dropped in the same sweep.
    std::erase_if(timers, [&](const Timer& timer) { return SameTimer(timer, control, id) || !FindControl(timer.control); });
    // The minimum of 1 matters for repeating timers: with 0 the due time would not move and
    // RunDueTimers would never finish.
    Timer timer{control, id, std::max(1, interval), function, {}, repeat, 0, clock.nextOrder++};
    timer.due = clock.now + timer.interval;
    if (args)
        for (int i = 0; i < args->GetCount(); ++i) timer.args.push_back((*args)[i]);
    timers.push_back(std::move(timer));
}

void ClearInterval(const ORV::ORVJSObject& control, int id) {
    std::erase_if(TheClock().timers, [&](const Timer& timer) { return SameTimer(timer, control, id); });
}

size_t PendingTimerCount() { return TheClock().timers.size(); }

void RestartGifInterval(const ORV::ORVJSObject& graphic) { TheClock().gifElapsed.erase(graphic.GetId()); }

int64_t ClockNow() { return TheClock().now; }

void AdvanceClock(int ms) {
    Clock& clock = TheClock();
    if (ms <= 0 || clock.advancing) return;
    clock.advancing = true;
    int64_t target = clock.now + ms;
    RunDueTimers(clock, target);
    clock.now = target;
    // Comes after the timers, so a GIF that one of them hides or stops is not stepped.
    StepGifs(clock, ms);
    clock.advancing = false;
}

void AdvanceClockFromRealTime() {
    using std::chrono::steady_clock;
    static bool started = false;
    static steady_clock::time_point last;
    steady_clock::time_point now = steady_clock::now();
    if (!started) {
        started = true;
        last = now;
        return;
    }
    auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - last);
    if (elapsed.count() <= 0) return;
    // After 16.7 ms the clock gets 16 and the other 0.7 stays between last and now.
    last += elapsed;  // the part of a millisecond left over counts next time
    AdvanceClock(static_cast<int>(std::min<int64_t>(elapsed.count(), INT_MAX)));
}

}  // namespace orvengine
