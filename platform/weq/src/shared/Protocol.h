#pragma once
// The messages between the library (the host) and a page process, and the bounds both sides
// keep. Every frame to the page starts with two 32-bit fields: the request's number (0 when no
// answer is wanted; the answer is a Reply with that number first) and the number of the page's
// callback that the host made it from (0 for none), so that a page waiting for a callback's
// answer runs at once what the host asks from inside that callback and keeps the rest for later.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Wire.h"

namespace weq::protocol {

enum class ToPage : uint8_t {
    Limits = 1,       // time limit ms (i32), heap limit bytes (u64)
    Gate,             // scripts are vetted by the host first (bool)
    Size,             // widget (bool), width, height (i32)
    Title,            // UTF-8
    Background,       // red, green, blue (u8), alpha (f64), draw the colour (bool)
    BackgroundImage,  // path -> ok (bool)
    Posts,            // a window to post to (bool), the count the page's posts may reach (u64)
    Load,             // page path, html, packages, elements
    Run,              // script (UTF-8), wait (bool) -> ok (bool), value
    AddElement,       // element
    RemoveElement,    // name
    ReloadElements,   // elements
    RunProperties,    // name, script (UTF-16) -> ok (bool)
    SetStyle,         // element id, property, value
    Mouse,            // type, x, y, button, delta -> handled (bool)
    Pass,             // runs the due timers -> next timer ms (i32, -1: none), changed (bool),
                      // shown (bool)[, half (u8), width, height, stride]
    Sync,             // -> hung, heap bytes, drawing steps, background picture loaded
    RecordedCalls,    // element name -> found (bool), count, (method, arguments)...
    Style,            // element id -> count, (property, value)...
    Evaluate,         // script (UTF-8) -> ok, type, text, error
    CollectGarbage,   // -> (nothing)
    CallbackAnswer,   // callback number (u32), value
    GateAnswer,       // query number (u32), allowed (bool)
};

enum class ToHost : uint8_t {
    Reply = 1,      // request number (u32), then the request's answer
    Script,         // a page script's record: source, ran (bool), error
    Error,          // a line of the window's errors
    Console,        // level, text
    ElementObject,  // element name, how its object was built
    Hung,           // a script of the page was stopped at the time limit
    Post,           // message, wParam, lParam (i32)
    Callback,       // callback number (u32), event (i32), arguments -> CallbackAnswer
    GateQuery,      // query number (u32), script (UTF-8) -> GateAnswer
    Ending,         // why the process ends (out of memory)
    Ready,          // the page process has made its script heap: its answers are watched from now
};

// The largest frame either side takes: a page or a script text (64 MiB) or a result of that size,
// with room for the fields around it.
constexpr size_t kMaxFrameBytes = (size_t(64) << 20) + (size_t(1) << 20);
// A window's bitmap is at most this many pixels on a side; the shared memory holds two of the
// largest, side by side: the one shown and the one drawn next.
constexpr int kMaxSide = 8192;
constexpr size_t kBitmapHalfBytes = size_t(kMaxSide) * kMaxSide * 4;
constexpr size_t kBitmapBytes = 2 * kBitmapHalfBytes;
// Lines a window keeps of its errors and console, and the bytes of one line.
constexpr size_t kMaxLogLines = 1000;
constexpr size_t kMaxLineBytes = 4000;
// Messages of one page that may wait in the application's queue (whose quota, 10,000, is the
// whole application's): past them the page's posts are refused until the application has taken
// them, so that a page posting without end neither fills the queue nor holds the user's input
// back for long: the application takes one message a turn of its loop, and input queued behind
// the page's messages waits for them.
constexpr uint64_t kMaxPostsWaiting = 16;

// An element as the host sends it with a page load or a rebuild of the elements.
struct ElementSpec {
    std::string name, type, parent;
    std::string ctrlPagePath;  // its type's control page ("" without a control-page folder)
    bool hasProps = false;
    std::u16string props;  // its stored property script
};

inline void WriteElements(wire::Writer& out, const std::vector<ElementSpec>& elements) {
    out.U32(static_cast<uint32_t>(elements.size()));
    for (const ElementSpec& e : elements)
        out.Bytes(e.name).Bytes(e.type).Bytes(e.parent).Bytes(e.ctrlPagePath).Bool(e.hasProps).Text16(e.props);
}

inline std::vector<ElementSpec> ReadElements(wire::Reader& in) {
    std::vector<ElementSpec> elements;
    for (uint32_t i = 0, n = in.U32(); i < n && in.Ok(); ++i) {
        ElementSpec e;
        e.name = in.Bytes();
        e.type = in.Bytes();
        e.parent = in.Bytes();
        e.ctrlPagePath = in.Bytes();
        e.hasProps = in.Bool();
        e.props = in.Text16();
        elements.push_back(std::move(e));
    }
    return elements;
}

inline void WriteTexts(wire::Writer& out, const std::vector<std::string>& texts) {
    out.U32(static_cast<uint32_t>(texts.size()));
    for (const std::string& text : texts) out.Bytes(text);
}

inline std::vector<std::string> ReadTexts(wire::Reader& in) {
    std::vector<std::string> texts;
    for (uint32_t i = 0, n = in.U32(); i < n && in.Ok(); ++i) texts.push_back(in.Bytes());
    return texts;
}

}  // namespace weq::protocol
