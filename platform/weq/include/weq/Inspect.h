#pragma once
// Inspection interface of the browser-window library, for tests and tools only; kept apart from
// the library interface (weq.h) that the system uses. Texts are UTF-8. Call it on the
// user-interface thread, like the library.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "weq/weq.h"

namespace weq::inspect {

// ---- handles ----
struct HandleCounts {
    size_t values = 0, arrays = 0, rects = 0, layouts = 0;  // live handles that callers must delete
    size_t libraryOwned = 0;                                // live handles the library owns
    size_t doubleDeletes = 0;   // deletes of handles deleted already
    size_t staleUses = 0;       // other uses of deleted handles
    size_t invalidUses = 0;     // handles never issued, or of the wrong kind
    size_t foreignDeletes = 0;  // deletes of handles that the library or another handle owns
    size_t valuesMade = 0;      // value handles made for callers (made and deleted ones too)
};
WEQ_API HandleCounts Handles();
// One line per misuse, in order (the first 1000).
WEQ_API std::vector<std::string> HandleProblems();
// Clears the misuse counters, the made count and the lines (live handles stay).
WEQ_API void ResetHandleDiagnostics();

// ---- the library ----
struct LibraryState {
    bool initialized = false;
    std::string subprocessPath;
    bool webSecurityDisabled = false;
    std::string ctrlDir, imageDir;
    std::vector<int> windowIds;
    size_t clientHandlers = 0;  // client handlers of native windows (GetWindowProc)
    size_t pages = 0;           // page processes alive: the windows' pages, and replaced ones still waited on
    size_t pagesStarted = 0;    // page processes started since the last Reset (a window's starts at its first need)
    int scriptTimeLimitMs = 0;  // SetWEQScriptTimeLimit
    uint64_t scriptHeapLimit = 0;  // SetWEQScriptHeapLimit, in bytes
    uint64_t pageMemoryLimit = 0;  // SetPageMemoryLimit
    bool pagesOnThreads = false;   // RunPagesOnThreads
};
WEQ_API LibraryState Library();
// Shuts the library down and clears its settings (folders, subprocess path, web security, the
// script limits and the page memory limit back to their defaults), the script log and the handle
// diagnostics: a clean start for the next test; pages on threads have ended when it returns (it
// waits up to 5 s for them). Handles stay; the script gate and where pages run stay too.
WEQ_API void Reset();

// ---- the script gate ----
// A script that runs forever is stopped only after the time limit, so a tool that loads many
// pages it did not write (a fuzz target) vets their scripts first: with a gate set, every script of a page
// (its inline and src scripts, control pages, stored property scripts, ExecuteJavaScript) runs
// only when the gate answers true for its text (UTF-8). A refused script fails with the error
// "refused by the script gate", recorded as any failing script is. Null (the default) lets every
// script run. RunScript is not gated.
using ScriptGate = bool (*)(const std::string& script);
WEQ_API void SetScriptGate(ScriptGate gate);

// ---- page processes ----
// Each page runs in a process of its own, started from the subprocess program. A tool that loads
// pages by the thousand in one process (a fuzz target, whose sanitizers must see the page's code)
// runs them on threads of this process instead: pages loaded from then on run there. A page on a
// thread that the hang monitor gives up on cannot be ended; its thread ends when its script
// returns, so such a tool gates its scripts (SetScriptGate).
WEQ_API void RunPagesOnThreads(bool onThreads);
// What serves a page on a thread: socket is the page's end of its channel (closed by the runner
// when it is done), bitmaps the window's shared bitmap memory (null when it could not be mapped).
// A tool that plays a page process itself (a fuzz target of what the library reads from its
// pages) sets one: pages loaded from then on run on threads, served by it. Null (the default)
// serves them with the library's own page server.
using PageRunner = void (*)(int socket, uint8_t* bitmaps);
WEQ_API void RunPagesWith(PageRunner runner);
// The memory a page process may take beyond what it holds at its start, for pages started from
// then on (512 MiB by default). Past it the page ends with "out of memory". Not kept in a sanitizer
// build, whose shadow memory no page could live within.
WEQ_API void SetPageMemoryLimit(uint64_t bytes);

// The library's own scripts that every page runs at its start, kept compiled in the process that
// runs the pages (this one for pages on threads; the template of the page processes otherwise).
// Off in a sanitizer build, whose pages compile them each.
struct FixedScriptsState {
    bool enabled = false;
    size_t scripts = 0, bytes = 0;   // kept
    size_t compiles = 0, loads = 0;  // in this process since it started
};
WEQ_API FixedScriptsState FixedScripts();

// ---- the script log ----
// Every ExecuteJavaScript call as the library received it, whether or not it ran.
struct ScriptCall {
    int windowId = 0;          // as passed, also an id with no window
    std::string script;        // the text's bytes as passed ("" for a null text)
    bool wait = false;
    bool resultValue = false;  // the address of a value was passed to receive the result
    bool operator==(const ScriptCall&) const = default;
};
// The calls since the last Reset or ClearScriptCalls, in order: the first 100,000 are kept,
// ScriptCallsDropped counts the later ones.
WEQ_API std::vector<ScriptCall> ScriptCalls();
WEQ_API size_t ScriptCallsDropped();
WEQ_API void ClearScriptCalls();

// ---- windows ----
struct ScriptRun {
    std::string source;  // the script's file, "inline #n", or the src that was not run
    bool ran = false;
    std::string error;   // why it failed or was not run
};
struct WindowState {
    bool exists = false;
    bool widget = false;  // CreateWEQWidget has run
    WEQNativeWindow native = nullptr;
    bool offscreen = false, popup = false, transparent = false;
    int frameRate = 0;
    int x = 0, y = 0, width = 0, height = 0;
    std::string title;
    uint8_t bgRed = 0, bgGreen = 0, bgBlue = 0;
    float bgAlpha = 0;
    bool drawColor = false;
    std::string bgImagePath;
    bool bgImageLoaded = false;
    void* userData = nullptr;
    std::string url;       // the last URL given to LoadURL, as UTF-8
    std::string pagePath;  // the file it named
    std::vector<std::string> packages;
    std::vector<ScriptRun> scripts;  // the page's scripts in document order
    std::vector<std::string> errors;   // script errors and refused calls, in order
    std::vector<std::string> console;  // "level: text" lines from console.* and the page globals
    int paintCount = 0;                // paint callbacks made
    size_t canvasOps = 0;
    bool hasBitmap = false;
    int callbackCount = 0;  // registered page callbacks
    bool hung = false;      // a script of the page was stopped at the time limit, or its process is gone
    uint64_t scriptHeapBytes = 0;  // what the page's script heap holds
    int pageProcess = 0;    // the page's process id (0 on a thread, or when none started)
    // Why the page's process is gone: "" while it runs, "time limit", "crashed", "out of memory",
    // "cannot start", "broken" (it sent what no page sends).
    std::string pageEnd;
    bool notice = false;    // the window shows the notice of a stopped page over its last picture
};
// The page is asked first for what it holds: it has taken every call made before.
WEQ_API WindowState Window(int id);
// A pixel of the window's bitmap as 0xAARRGGBB (premultiplied); 0 outside it or without one.
WEQ_API uint32_t Pixel(int id, int x, int y);

struct Layout {
    int horAlign = 0, horValue = 0, horSpaceType = 0, widthValue = 0;
    int verAlign = 0, verValue = 0, verSpaceType = 0, heightValue = 0;
};
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
};
struct Element {
    std::string name, type, parent;
    Layout layout;
    Rect rect;
    bool hasRect = false;
    std::string propsScript;
    bool hasPropsScript = false;
    std::string engineName, parentEngineName;
    bool fusionChild = false;
    std::string object;  // "page", "recorder" or "recorder (why the control page failed)"
};
// The window's elements in the order they were added.
WEQ_API std::vector<Element> Elements(int id);

struct RecordedCall {
    std::string method;
    std::string argsJson;  // the arguments as a JSON array
};
// The calls that the element's recording object kept; nothing when the element's object is no
// recording object.
WEQ_API std::optional<std::vector<RecordedCall>> RecordedCalls(int id, const std::string& name);

// The style record of a page element id: properties in the order first set.
WEQ_API std::vector<std::pair<std::string, std::string>> Style(int id, const std::string& elementId);

struct ScriptResult {
    bool ok = false;
    std::string type;   // typeof the result ("string", "number", "object", "undefined", ...)
    std::string text;   // a string as it is; anything else as JSON (String() when JSON has none)
    std::string error;
};
// Runs a script (UTF-8) in the window's page.
WEQ_API ScriptResult RunScript(int id, const std::string& script);
// Runs the script engine's full garbage collection in every page now (the engine otherwise
// collects cycles on its own schedule), so that what a page holds can be measured.
WEQ_API void CollectPageGarbage();

struct HandlerState {
    bool exists = false;
    bool hasPaintCallback = false;
    size_t messages = 0;  // messages its window procedure received
};
WEQ_API HandlerState Handler(WEQNativeWindow native);

}  // namespace weq::inspect
