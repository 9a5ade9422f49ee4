/*
 * Copies the library's live state into plain values that the caller can keep, and sets a few
 * switches for how pages run. What the host has recorded is read straight from Lib(); what only a
 * page knows, such as styles or recorded calls, is fetched with a request that waits for the
 * page's answer. Such a request starts the page of a window that has none yet, so asking can
 * change the counts. While it waits, application code may run and close the window, so the window
 * is looked up by its number again before more is read from it.
 */
#include "weq/Inspect.h"

#include "FixedScripts.h"
#include "Library.h"
#include "Text.h"

namespace weq::inspect {

namespace {

// The result of the read is not looked at: the fields start as zeros, so a handle that yields
// nothing gives a layout of eight zeros. The values go in by position, in the order of
// LayoutFields.
Layout ToLayout(WEQLayout handle) {
    LayoutFields fields;
    ReadLayout(handle, fields, "inspect");
    const int32_t* f = fields.field;
    return {f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]};
}

Rect ToRect(WEQRect handle) {
    RectFields fields;
    ReadRect(handle, fields, "inspect");
    return {fields.left, fields.top, fields.right, fields.bottom};
}

// Asks the window's page one text-argument question: its answer, or nothing without a window or
// an answer.
std::optional<std::string> AskPage(int id, protocol::ToPage kind, const std::string& argument) {
    weq::Window* window = Lib().Find(id);
    if (!window) return std::nullopt;
    // The shared pointer keeps the page object alive through Ask, even if the window is closed or
    // loads another page meanwhile.
    const std::shared_ptr<PageProcess> page = Lib().PageFor(*window);
    wire::Writer request = PageProcess::Request(kind);
    request.Bytes(argument);
    return page->Ask(request);
}

const char* PageEndName(PageEnd end) {
    switch (end) {
        case PageEnd::None: return "";
        case PageEnd::TimeLimit: return "time limit";
        case PageEnd::Crashed: return "crashed";
        case PageEnd::OutOfMemory: return "out of memory";
        case PageEnd::CannotStart: return "cannot start";
        case PageEnd::Broken: return "broken";
        case PageEnd::Closed: return "closed";
    }
    // Reached only for a value outside the enumerators. The switch has no default, so that a
    // compiler can warn when a new one is not handled.
    return "";
}

}  // namespace

HandleCounts Handles() {
    const HandleStats stats = GetHandleStats();
    // Filled by position: moving a member in either structure would shift the counts without a
    // compile error.
    return {stats.values,        stats.arrays,    stats.rects,       stats.layouts,       stats.libraryOwned,
            stats.doubleDeletes, stats.staleUses, stats.invalidUses, stats.foreignDeletes, stats.valuesMade};
}

std::vector<std::string> HandleProblems() { return weq::HandleProblems(); }
void ResetHandleDiagnostics() { weq::ResetHandleDiagnostics(); }

LibraryState Library() {
    // The qualifier is needed: in this namespace Library is the function, which hides the class of
    // that name. The same holds for Window and FixedScripts.
    weq::Library& library = Lib();
    LibraryState state;
    state.initialized = library.initialized;
    state.subprocessPath = library.subprocessPath;
    state.webSecurityDisabled = library.webSecurityDisabled;
    state.ctrlDir = library.ctrlDir;
    state.imageDir = library.imageDir;
    for (const auto& [id, window] : library.windows) state.windowIds.push_back(id);
    state.clientHandlers = library.handlers.size();
    state.pages = PageProcess::LiveCount();
    // Counts starts since the last Reset, failed ones included, so it can exceed the number of
    // live pages.
    state.pagesStarted = library.pagesStarted;
    state.scriptTimeLimitMs = library.limits.timeMs;
    state.scriptHeapLimit = library.limits.heapBytes;
    state.pageMemoryLimit = library.pageMemoryLimit;
    state.pagesOnThreads = library.pagesOnThreads;
    return state;
}

// Windows and their pages go first, then the settings return to their defaults, and the handle
// diagnostics are cleared last so that nothing reported during the teardown remains. The gate, the
// thread switch and the page runner stay as set, and window numbers go on from where they were.
void Reset() {
    weq::Library& library = Lib();
    library.Shutdown();
    // Pages on threads end once their channels have closed: gone before the next start.
    PageProcess::WaitForPageThreads(5000);
    library.subprocessPath.clear();
    library.webSecurityDisabled = false;
    library.ctrlDir.clear();
    library.imageDir.clear();
    library.limits = ScriptLimits();
    library.pageMemoryLimit = kDefaultPageMemoryBytes;
    library.pagesStarted = 0;
    ClearScriptCalls();
    weq::ResetHandleDiagnostics();
}

// The gate is stored first, for pages that start later, and then the running pages are told
// whether there is one. The function itself stays in the host, where ServeGate calls it; a null
// gate lets every script run.
void SetScriptGate(ScriptGate gate) {
    Lib().gate = gate;
    // TellPages takes a plain function pointer, so the lambda captures nothing and reads the gate
    // through its library argument.
    Lib().TellPages([](weq::Library& library, PageProcess& page) {
        wire::Writer message = PageProcess::Request(protocol::ToPage::Gate);
        message.Bool(library.gate != nullptr);
        page.Send(message);
    });
}

void RunPagesOnThreads(bool onThreads) { Lib().pagesOnThreads = onThreads; }

void RunPagesWith(PageRunner runner) { Lib().pageRunner = runner; }

void SetPageMemoryLimit(uint64_t bytes) { Lib().pageMemoryLimit = bytes; }

FixedScriptsState FixedScripts() {
    const weq::FixedScripts::Statistics kept = weq::FixedScripts::Read();
    return {kept.enabled, kept.scripts, kept.bytes, kept.compiles, kept.loads};
}

std::vector<ScriptCall> ScriptCalls() {
    std::vector<ScriptCall> calls;
    for (const ScriptCallRecord& call : Lib().scriptCalls)
        calls.push_back({call.id, call.script, call.wait, call.resultValue});
    return calls;
}

// While this is 0, ScriptCalls holds every call logged since the last clearing.
size_t ScriptCallsDropped() { return Lib().scriptCallsDropped; }

void ClearScriptCalls() {
    Lib().scriptCalls.clear();
    Lib().scriptCallsDropped = 0;
}

// A state with exists left false means that there is no such window, or that it was closed while
// its page was being asked.
WindowState Window(int id) {
    WindowState state;
    weq::Window* window = Lib().Find(id);
    if (!window) return state;
    // What the page holds, after it has taken everything asked of it before.
    const PageState page = Lib().Sync(*window);
    if ((window = Lib().Find(id)) == nullptr) return state;
    state.exists = true;
    state.widget = window->widget;
    state.native = window->native;
    state.offscreen = window->offscreen;
    state.popup = window->popup;
    state.transparent = window->transparent;
    state.frameRate = window->frameRate;
    state.x = window->x;
    state.y = window->y;
    state.width = window->width;
    state.height = window->height;
    state.title = window->title;
    state.bgRed = window->bgRed;
    state.bgGreen = window->bgGreen;
    state.bgBlue = window->bgBlue;
    state.bgAlpha = window->bgAlpha;
    state.drawColor = window->drawColor;
    state.bgImagePath = window->bgImagePath;
    state.bgImageLoaded = page.bgImageLoaded;
    state.userData = window->userData;
    state.url = window->url;
    state.pagePath = window->pagePath;
    state.packages = window->packages;
    for (const weq::ScriptRun& run : window->scripts) state.scripts.push_back({run.source, run.ran, run.error});
    state.errors = window->errors;
    state.console = window->console;
    state.paintCount = window->paintCount;
    state.canvasOps = page.canvasOps;
    state.hasBitmap = window->hasBitmap;
    state.callbackCount = static_cast<int>(window->callbacks.size());
    state.hung = page.hung;
    state.scriptHeapBytes = page.heapBytes;
    // Sync has given the window a page if it had none, so the pointer is not null here, though the
    // page may have ended.
    state.pageProcess = window->page->ProcessId();
    state.pageEnd = PageEndName(window->page->End());
    state.notice = window->Stopped();
    return state;
}

// Returns 0 for a missing bitmap or a point outside it; a pixel whose four bytes are all zero
// gives 0 too.
uint32_t Pixel(int id, int x, int y) {
    const weq::Window* window = Lib().Find(id);
    if (!window || !window->hasBitmap || x < 0 || y < 0 || x >= window->memDC.width || y >= window->memDC.height)
        return 0;
    // Rows are stride bytes apart and pixels 4: with a stride of 40, the pixel at x 3, y 2 starts
    // at byte 92. Bytes 10 20 30 FF (hex) there give 0xFF302010.
    const uint8_t* p = window->memDC.bits + static_cast<size_t>(y) * window->memDC.stride + x * 4;
    return uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}

std::vector<Element> Elements(int id) {
    std::vector<Element> out;
    weq::Window* window = Lib().Find(id);
    if (!window) return out;
    Lib().Sync(*window);  // the elements' objects as the page built them
    if ((window = Lib().Find(id)) == nullptr) return out;
    for (const weq::Element& element : window->elements) {
        out.push_back({element.name, element.type, element.parent, ToLayout(element.layout), ToRect(element.rect),
                       element.hasRect, Utf16ToUtf8(element.propsScript), element.hasPropsScript, element.engineName,
                       element.parentEngineName, element.fusionChild, element.object});
    }
    return out;
}

// Nothing is returned when the window is missing, when the page gives no answer or when its answer
// begins with false; an empty list is a real answer without calls.
std::optional<std::vector<RecordedCall>> RecordedCalls(int id, const std::string& name) {
    const std::optional<std::string> answer = AskPage(id, protocol::ToPage::RecordedCalls, name);
    if (!answer) return std::nullopt;
    wire::Reader in(*answer);
    if (!in.Bool()) return std::nullopt;
    std::vector<RecordedCall> calls;
    // Ok is tested before each entry, so a count larger than the data behind it does not keep the
    // loop running.
    for (uint32_t i = 0, n = in.U32(); i < n && in.Ok(); ++i) {
        RecordedCall call;
        call.method = in.Bytes();
        call.argsJson = in.Bytes();
        calls.push_back(std::move(call));
    }
    return calls;
}

std::vector<std::pair<std::string, std::string>> Style(int id, const std::string& elementId) {
    std::vector<std::pair<std::string, std::string>> style;
    const std::optional<std::string> answer = AskPage(id, protocol::ToPage::Style, elementId);
    if (!answer) return style;
    wire::Reader in(*answer);
    for (uint32_t i = 0, n = in.U32(); i < n && in.Ok(); ++i) {
        // Read in a statement of its own: the order in which function arguments are evaluated is
        // not fixed, so two reads in one call could swap property and value.
        std::string property = in.Bytes();
        style.emplace_back(std::move(property), in.Bytes());
    }
    return style;
}

// The two failures named here leave ok as it was made; otherwise the four fields are read in the
// order in which the page wrote them.
ScriptResult RunScript(int id, const std::string& script) {
    ScriptResult result;
    if (!Lib().Find(id)) {
        result.error = "no window " + std::to_string(id);
        return result;
    }
    const std::optional<std::string> answer = AskPage(id, protocol::ToPage::Evaluate, script);
    if (!answer) {
        result.error = "the page process is gone";
        return result;
    }
    wire::Reader in(*answer);
    result.ok = in.Bool();
    result.type = in.Bytes();
    result.text = in.Bytes();
    result.error = in.Bytes();
    return result;
}

// The pages are gathered before any is asked, because application code that runs during Ask may
// change the window table. Windows whose page has not started are passed over.
void CollectPageGarbage() {
    std::vector<std::shared_ptr<PageProcess>> pages;
    for (auto& [id, window] : Lib().windows)
        if (window->page) pages.push_back(window->page);
    for (const std::shared_ptr<PageProcess>& page : pages) {
        wire::Writer collect = PageProcess::Request(protocol::ToPage::CollectGarbage);
        page->Ask(collect);
    }
}

HandlerState Handler(WEQNativeWindow native) {
    weq::Library& library = Lib();
    auto it = library.handlers.find(native);
    if (it == library.handlers.end()) return {};
    return {true, it->second->paint != nullptr, it->second->messages};
}

}  // namespace weq::inspect
