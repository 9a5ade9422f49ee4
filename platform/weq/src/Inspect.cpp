/*
 * Reads the library's state out for inspection and offers a few actions on it, such as Reset and
 * RunScript. A query goes to the one Library object, copies what it finds into plain structs and
 * returns them, so a result stays usable after the window changes or closes. Handles are followed
 * to their fields on the way. An unknown window id gives an empty or zero result, but RunScript
 * puts the reason in its error and RecordedCalls returns no value. The state is read without a
 * lock, so calls belong on the user-interface thread.
 */
#include "weq/Inspect.h"

#include "Library.h"
#include "Text.h"

namespace weq::inspect {

namespace {

// The eight integers are handed over by position, so the member order of Layout has to follow the
// index order of LayoutFields::field.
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

}  // namespace

// Filled by position: a counter added to HandleCounts has to be added here at the same place, or
// the later numbers shift into the wrong members.
HandleCounts Handles() {
    const HandleStats stats = GetHandleStats();
    return {stats.values,        stats.arrays,    stats.rects,       stats.layouts,       stats.libraryOwned,
            stats.doubleDeletes, stats.staleUses, stats.invalidUses, stats.foreignDeletes, stats.valuesMade};
}

std::vector<std::string> HandleProblems() { return weq::HandleProblems(); }
void ResetHandleDiagnostics() { weq::ResetHandleDiagnostics(); }

LibraryState Library() {
    weq::Library& library = Lib();
    LibraryState state;
    state.initialized = library.initialized;
    state.subprocessPath = library.subprocessPath;
    state.webSecurityDisabled = library.webSecurityDisabled;
    state.ctrlDir = library.ctrlDir;
    state.imageDir = library.imageDir;
    // The table is an ordered map, so the ids come out ascending.
    for (const auto& [id, window] : library.windows) state.windowIds.push_back(id);
    state.clientHandlers = library.handlers.size();
    state.pages = Page::LiveCount();
    state.scriptTimeLimitMs = Limits().timeMs;
    state.scriptHeapLimit = Limits().heapBytes;
    return state;
}

// Shutdown drops the windows and handlers but keeps the settings, so those are cleared here one by
// one. nextId is left alone: after windows 1 and 2, the next one made after a Reset is 3.
void Reset() {
    weq::Library& library = Lib();
    library.Shutdown();
    library.subprocessPath.clear();
    library.webSecurityDisabled = false;
    library.ctrlDir.clear();
    library.imageDir.clear();
    Limits() = ScriptLimits();
    ClearScriptCalls();
    // Comes last so that handle problems noted while the windows were torn down are wiped as well.
    weq::ResetHandleDiagnostics();
}

void SetScriptGate(ScriptGate gate) { Page::SetGate(gate); }

std::vector<ScriptCall> ScriptCalls() {
    std::vector<ScriptCall> calls;
    for (const ScriptCallRecord& call : Lib().scriptCalls)
        calls.push_back({call.id, call.script, call.wait, call.resultValue});
    return calls;
}

size_t ScriptCallsDropped() { return Lib().scriptCallsDropped; }

void ClearScriptCalls() {
    Lib().scriptCalls.clear();
    Lib().scriptCallsDropped = 0;
}

// exists is set only once the id was found. The page is used without a null check because
// NewWindow sets it before the window enters the table and Load only swaps in another one.
WindowState Window(int id) {
    WindowState state;
    const weq::Window* window = Lib().Find(id);
    if (!window) return state;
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
    state.bgImageLoaded = window->bgImage != nullptr;
    state.userData = window->userData;
    state.url = window->url;
    state.pagePath = window->pagePath;
    state.packages = window->packages;
    for (const weq::ScriptRun& run : window->scripts) state.scripts.push_back({run.source, run.ran, run.error});
    state.errors = window->errors;
    state.console = window->console;
    state.paintCount = window->paintCount;
    state.canvasOps = window->canvas.size();
    state.hasBitmap = window->hasBitmap;
    state.callbackCount = static_cast<int>(window->callbacks.size());
    state.hung = window->page->Hung();
    state.scriptHeapBytes = window->page->HeapBytes();
    return state;
}

// Reads the last composed bitmap and composes nothing itself. A result of 0 can mean no such pixel
// or a fully transparent one.
uint32_t Pixel(int id, int x, int y) {
    const weq::Window* window = Lib().Find(id);
    if (!window || !window->hasBitmap || x < 0 || y < 0 || x >= window->memDC.width || y >= window->memDC.height)
        return 0;
    // Rows are stride bytes apart and a pixel takes 4 bytes: with a stride of 400, x 3 and y 2
    // give offset 2 * 400 + 3 * 4 = 812.
    const uint8_t* p = window->pixels.data() + static_cast<size_t>(y) * window->memDC.stride + x * 4;
    // The bytes lie as blue, green, red, alpha, so 00 00 FF FF becomes 0xFFFF0000, opaque red.
    // Cairo stores colours premultiplied by alpha: half-transparent red reads as about 0x80800000.
    return uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}

std::vector<Element> Elements(int id) {
    std::vector<Element> out;
    const weq::Window* window = Lib().Find(id);
    if (!window) return out;
    for (const weq::Element& element : window->elements) {
        out.push_back({element.name, element.type, element.parent, ToLayout(element.layout), ToRect(element.rect),
                       element.hasRect, Utf16ToUtf8(element.propsScript), element.hasPropsScript, element.engineName,
                       element.parentEngineName, element.fusionChild, element.object});
    }
    return out;
}

// No value means that the window is unknown or the page has no record under that name; an empty
// list means that there is a record without calls.
std::optional<std::vector<RecordedCall>> RecordedCalls(int id, const std::string& name) {
    weq::Window* window = Lib().Find(id);
    if (!window) return std::nullopt;
    std::shared_ptr<Page> page = window->page;
    const auto calls = page->RecordedCalls(name);
    if (!calls) return std::nullopt;
    std::vector<RecordedCall> out;
    for (const weq::RecordedCall& call : *calls) out.push_back({call.method, call.argsJson});
    return out;
}

// Properties come in the order in which they were first set. An unknown window and an element
// without styles both give an empty list.
std::vector<std::pair<std::string, std::string>> Style(int id, const std::string& elementId) {
    const weq::Window* window = Lib().Find(id);
    if (!window) return {};
    auto record = window->styles.find(elementId);
    return record == window->styles.end() ? StyleRecord() : record->second;
}

ScriptResult RunScript(int id, const std::string& script) {
    ScriptResult result;
    weq::Window* window = Lib().Find(id);
    if (!window) {
        result.error = "no window " + std::to_string(id);
        return result;
    }
    // The script can reach the application through a callback, which may close the window or load
    // another page. This reference keeps the page alive until Evaluate returns.
    std::shared_ptr<Page> page = window->page;
    result.ok = page->Evaluate(Utf8ToUtf16(script), result.type, result.text, result.error);
    return result;
}

void CollectPageGarbage() {
    for (auto& [id, window] : Lib().windows)
        if (window && window->page) window->page->CollectGarbage();
}

// The key is the native window, not the client handler's own handle. Without an entry the result
// is value-initialized, so its leading flag is false.
HandlerState Handler(WEQNativeWindow native) {
    weq::Library& library = Lib();
    auto it = library.handlers.find(native);
    if (it == library.handlers.end()) return {};
    return {true, it->second->paint != nullptr, it->second->messages};
}

}  // namespace weq::inspect
