/*
 * Keeps the browser windows and carries out what the application and the pages ask of them. Load
 * gives a window a fresh Page, runs the scripts of its HTML in order, recreates the element
 * objects, runs their stored property scripts and then marks the page loaded. A script can call
 * back into the application, which may close the window or load another page, so the code holds
 * the page by shared_ptr and asks Live again before it touches the window. The overrides for the
 * page use Live too, so a replaced page no longer changes anything. Failures go into the window's
 * error list.
 */
#include "Library.h"

#include <algorithm>
#include <cctype>

#include "Files.h"
#include "Holders.h"
#include "Html.h"
#include "Text.h"
#include "win/App.h"
#include "win/Window.h"

namespace weq {

namespace {

constexpr size_t kMaxLogLines = 1000;
constexpr size_t kMaxCanvasOps = 65536;
// Messages from WM_USER up to here are the application's own.
constexpr int kLastApplicationMessage = 0x7FFF;
constexpr const char* kNotRunInHungPage = "not run: an earlier script of the page was stopped";

// Keeps the first 1000 lines and silently drops later ones, so a script that logs in a loop cannot
// fill the memory.
void AppendLimited(std::vector<std::string>& lines, std::string line) {
    if (lines.size() < kMaxLogLines) lines.push_back(std::move(line));
}

// "http:", "about:"... but not a drive letter ("C:").
bool HasScheme(const std::string& text, std::string& scheme) {
    const size_t colon = text.find(':');
    // "C:/a" has its colon at 1 and ":x" at 0, and both are refused; "http:" has it at 4.
    if (colon == std::string::npos || colon < 2) return false;
    for (size_t i = 0; i < colon; ++i) {
        const char c = text[i];
        // Any other character before the colon, such as the slash in "a/b:c", makes the text a
        // plain path.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    }
    // Written only on success, so a caller's empty scheme stays empty for a path and can be
    // compared with "file" afterwards.
    scheme = text.substr(0, colon);
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return true;
}

std::string StripQuery(const std::string& text) { return text.substr(0, text.find_first_of("?#")); }

// The rest of a src after a package segment ("`101`"), or "" when it has none.
std::string AfterPackageSegment(const std::string& path) {
    size_t start = 0;
    // Walks the path segment by segment: "x/`101`/a/b.js" skips "x", matches "`101`" and returns
    // "a/b.js". The last segment ends at path.size(), which sets start one past it and ends the
    // loop.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string segment = path.substr(start, end - start);
        // The minimum of 3 demands at least one digit; without it "``" would match, since all_of
        // is true for an empty range.
        if (segment.size() >= 3 && segment.front() == '`' && segment.back() == '`' &&
            std::all_of(segment.begin() + 1, segment.end() - 1, [](char c) { return c >= '0' && c <= '9'; }))
            return end < path.size() ? path.substr(end + 1) : "";
        start = end + 1;
    }
    return "";
}

// Passes the arguments to the application as a library-owned array and takes over the value it
// returns: the answer is read and then deleted here. A null answer leaves result as a default Var.
Var CallPageCallback(WEQCtrlCallBackFunc function, std::vector<Var> args, std::string& error) {
    const WEQArray array = NewArray(args, Owner::Library);
    Var result;
    try {
        const CWEQArray holder{array};
        const CWEQValue answer = function(holder);
        if (answer.handle) {
            ReadValue(answer.handle, result, "page callback result");
            WEQ_Value_DeleteValue(answer.handle);
        }
    } catch (...) {
        error = "the callback threw an exception";
    }
    // Reached after a normal return and after an exception alike. The array is valid only during
    // the call, so the application has to copy what it wants to keep.
    ReleaseLibraryHandle(array);
    return result;
}

}  // namespace

// "_a1" passes; "2d" and the empty text do not. Since "/" and "." fail as well, a type that passed
// cannot lead CtrlPagePath out of the control folder.
bool IsIdentifier(const std::string& text) {
    if (text.empty() || std::isdigit(static_cast<unsigned char>(text[0]))) return false;
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; });
}

Library& Lib() {
    static Library* library = new Library;  // outlives every static that may call the library at exit
    return *library;
}

Window* Library::Find(int id) {
    auto it = windows.find(id);
    return it == windows.end() ? nullptr : it->second.get();
}

// Compares addresses and does not dereference the argument, so a handle that is not in the table
// gives null.
Window* Library::Find(WEQWindow window) {
    if (!window) return nullptr;
    for (auto& [id, entry] : windows)
        if (entry.get() == window) return entry.get();
    return nullptr;
}

WEQClientHandlerObject* Library::FindHandler(WEQClientHandler handler) {
    if (!handler) return nullptr;
    for (auto& [native, entry] : handlers)
        if (entry.get() == handler) return entry.get();
    return nullptr;
}

// The id alone is not enough: after window 3 has loaded again, its old page still carries id 3,
// but window->page is another object and the result is null.
Window* Library::Live(const Page& page) {
    Window* window = Find(page.WindowId());
    return window && window->page.get() == &page ? window : nullptr;
}

int Library::NewWindow() {
    const int id = nextId++;
    auto window = std::make_unique<Window>(id);
    window->page = std::make_shared<Page>(id, *this);
    std::shared_ptr<Page> page = window->page;
    windows[id] = std::move(window);
    // Done after the window is in the table, so that a call from the page to its host finds the
    // window. The local reference holds the page even if the window is closed meanwhile.
    page->MarkLoaded();
    return id;
}

// Type "Foo" gives the control folder plus "/Foo/Foo.js"; without a control folder the result is
// empty.
std::string Library::CtrlPagePath(const std::string& type) const {
    if (ctrlDir.empty()) return "";
    return JoinPath(ToLinuxPath(ctrlDir), type + "/" + type + ".js");
}

// Takes an id and not a pointer, because callers report here after running code that may have
// closed the window; then the text is dropped.
void Library::AddError(int id, const std::string& text) {
    if (Window* window = Find(id)) AppendLimited(window->errors, text);
}

void Library::LogScriptCall(int id, const char* script, bool wait, bool resultValue) {
    if (scriptCalls.size() < kMaxScriptCalls)
        scriptCalls.push_back({id, script ? script : "", wait, resultValue});
    else
        ++scriptCallsDropped;
}

// ---- loading ----

bool Library::Load(int id, const std::string& url) {
    Window* window = Find(id);
    if (!window) return false;
    window->url = url;
    // What belongs to the old page goes. Elements, styles, callbacks and packages stay with the
    // window and serve the new page.
    window->pagePath.clear();
    window->scripts.clear();
    window->canvas.clear();
    window->dirty = true;
    std::shared_ptr<Page> page = std::make_shared<Page>(id, *this);
    // From here on Live gives null for the old page, so late calls from it cannot reach the new
    // page's state.
    window->page = page;

    bool ok = true;
    std::string scheme, html;
    const bool blank = url.empty() || url == "about:blank";
    if (!blank && HasScheme(url, scheme) && scheme != "file") {
        ok = false;
        AddError(id, "LoadURL: " + url + " is not a local page; nothing is fetched from the network");
    } else if (!blank) {
        // Only a file: URL loses its query or fragment; in a plain path "?" and "#" are part of
        // the file name.
        window->pagePath = ToLinuxPath(scheme == "file" ? StripQuery(url) : url);
        std::string refusal;
        if (!ReadFile(window->pagePath, kMaxSourceBytes, html, refusal)) {
            ok = false;
            AddError(id, "LoadURL: cannot read " + window->pagePath + (refusal.empty() ? "" : " (" + refusal + ")"));
        }
    }
    // A blank or failed load runs no page scripts but goes on below, so the elements still get
    // their objects in the empty page.
    if (ok && !html.empty()) RunPageScripts(page, Find(id)->pagePath, html);
    // Asked before each step, as scripts of the step before may have closed the window or started
    // another load. That load does these steps for its own page.
    if (Live(*page)) RebuildElements(id);
    if (Live(*page)) page->MarkLoaded();
    return ok;
}

// Tries in this order: refuse network addresses, take a file: URL, look in the packages, take a
// drive path, and at last join with the page's folder. An empty result means refused, with the
// reason in whyNot; a path returned may still not exist.
std::string Library::ResolveScript(const Window& window, const std::string& src, const std::string& pageFolder,
                                   std::string& whyNot) const {
    std::string scheme;
    // A leading "//" is an address that borrows the page's scheme, so it counts as network too.
    if (src.rfind("//", 0) == 0 || (HasScheme(src, scheme) && scheme != "file")) {
        whyNot = "not fetched (network)";
        return "";
    }
    if (scheme == "file") return ToLinuxPath(StripQuery(src));
    // The query is cut before decoding, so an encoded "?" stays in the name: "a%3Fb.js?v=1"
    // becomes "a?b.js".
    std::string path = PercentDecode(StripQuery(src));
    std::replace(path.begin(), path.end(), '\\', '/');
    const std::string packaged = AfterPackageSegment(path);
    if (!packaged.empty()) {
        // The first package that holds the file wins; the number between the backquotes plays no
        // part in the choice. If no package has it, the src is treated as an ordinary path.
        for (const std::string& package : window.packages) {
            const std::string candidate = JoinPath(package, packaged);
            if (IsRegularFile(candidate)) return candidate;
        }
    }
    if (path.size() >= 2 && path[1] == ':') return ToLinuxPath(path);
    return JoinPath(pageFolder, path);
}

void Library::RunPageScripts(const std::shared_ptr<Page>& page, const std::string& pagePath,
                             const std::string& html) {
    // Worked out before the first script runs: pagePath refers to a string inside the window,
    // which a script may close.
    const std::string folder = FolderOf(pagePath);
    // Inline scripts that are not run count too, so "inline #2" is the second one in the page
    // whatever became of the first.
    int inlineNumber = 0;
    for (const ScriptElement& element : FindScripts(html)) {
        // Looked up anew for each script, since the one before may have closed the window or
        // replaced the page.
        Window* window = Live(*page);
        if (!window) return;
        ScriptRun run;
        std::u16string source;
        if (page->Hung()) {
            // Nothing more of a page that was stopped: it would only take the thread again.
            run.source = element.hasSrc ? element.src : "inline #" + std::to_string(++inlineNumber);
            run.error = kNotRunInHungPage;
        } else if (element.hasSrc) {
            std::string whyNot, bytes, refusal;
            run.source = ResolveScript(*window, element.src, folder, whyNot);
            if (run.source.empty()) {
                run.source = element.src;
                run.error = whyNot;
            } else if (!ReadFile(run.source, kMaxSourceBytes, bytes, refusal)) {
                run.error = "cannot read the file" + (refusal.empty() ? "" : " (" + refusal + ")");
            } else {
                source = DecodeSource(bytes);
            }
        } else {
            run.source = "inline #" + std::to_string(++inlineNumber);
            source = Utf8ToUtf16(element.code);
        }
        // Replaces an earlier reason, so such an element reports its type even when its file could
        // not be read.
        if (!element.runnable) run.error = "not a script type: " + element.type;
        const bool runIt = run.error.empty();
        // The entry is added before the run and found again by index afterwards, because the
        // window pointer is looked up anew in between.
        const size_t index = window->scripts.size();
        window->scripts.push_back(run);
        if (!runIt) continue;
        std::string error;
        const bool ran = page->Run(source, run.source, nullptr, &error);
        // If the page was replaced, window->scripts now lists another page's scripts and this
        // index would hit the wrong entry.
        if ((window = Live(*page)) == nullptr) return;
        // Means that the script was started; one that failed has ran set and an error as well.
        window->scripts[index].ran = true;
        if (!ran) {
            window->scripts[index].error = error;
            AppendLimited(window->errors, run.source + ": " + error);
        }
    }
}

// Works in two passes, so that a stored script finds the objects of the other elements already
// made. Only names are carried along, because code run on the way may add or remove elements and
// leave pointers into the list dangling.
void Library::RebuildElements(int id) {
    Window* window = Find(id);
    if (!window) return;
    std::shared_ptr<Page> page = window->page;
    std::vector<std::string> names;
    for (const Element& element : window->elements) names.push_back(element.name);
    for (const std::string& name : names) {
        window = Live(*page);
        Element* element = window ? window->FindElement(name) : nullptr;
        if (!element) continue;
        // Copied, as the element may be gone by the time CreateElementObject returns.
        const std::string type = element->type, parent = element->parent;
        const std::string object = page->CreateElementObject(name, type, parent, CtrlPagePath(type));
        if ((window = Live(*page)) == nullptr) return;
        // Searched again by name; if the element was removed meanwhile, its object is not
        // recorded.
        if ((element = window->FindElement(name)) != nullptr) element->object = object;
    }
    for (const std::string& name : names) {
        if (!Live(*page)) return;
        RunStoredScript(id, name);
    }
}

// False means either that there was nothing to run or that the script failed; only a failure adds
// an error.
bool Library::RunStoredScript(int id, const std::string& name) {
    Window* window = Find(id);
    Element* element = window ? window->FindElement(name) : nullptr;
    if (!element || !element->hasPropsScript) return false;
    std::shared_ptr<Page> page = window->page;
    // A copy, because the script may lead to a change of the very element that holds it.
    const std::u16string script = element->propsScript;
    std::string error;
    const bool ok = page->Run(script, "properties of " + name, nullptr, &error);
    if (!ok) AddError(id, "properties of " + name + ": " + error);
    return ok;
}

// An empty value removes the property. A changed one keeps its place: color=red, width=5,
// color=blue leaves color=blue, width=5. One that is removed and set again moves to the end.
void Library::SetStyle(Window& window, const std::string& id, const std::string& property, const std::string& value) {
    StyleRecord& record = window.styles[id];
    auto it = std::find_if(record.begin(), record.end(), [&](const auto& entry) { return entry.first == property; });
    if (value.empty()) {
        if (it != record.end()) record.erase(it);
    } else if (it != record.end()) {
        it->second = value;
    } else {
        record.emplace_back(property, value);
    }
}

void Library::CloseWindowsOf(WEQNativeWindow native) {
    // Taken out of the table first and destroyed after: a page's finalizers may still call the
    // library while its heap goes, and then find no window of it.
    std::vector<std::unique_ptr<Window>> closing;
    for (auto it = windows.begin(); it != windows.end();) {
        // A window without a widget stays, even if its native handle is the same.
        if (it->second->widget && it->second->native == native) {
            closing.push_back(std::move(it->second));
            it = windows.erase(it);
        } else {
            ++it;
        }
    }
    // The closing list is destroyed when the method returns, so the handler is already gone when
    // the pages' finalizers run.
    handlers.erase(native);
}

// Leaves the settings, the script log and nextId as they are, so ids of closed windows are not
// given out again.
void Library::Shutdown() {
    windows.clear();
    handlers.clear();
    initialized = false;
}

// ---- what the pages reach ----

void Library::SetStyle(const Page& page, const std::string& id, const std::string& property,
                       const std::string& value) {
    if (Window* window = Live(page)) SetStyle(*window, id, property, value);
}

// No value covers a page that is no longer current, an unknown element and an unset property
// alike. An empty string is not returned, since setting one removes the property.
std::optional<std::string> Library::GetStyle(const Page& page, const std::string& id, const std::string& property) {
    Window* window = Live(page);
    if (!window) return std::nullopt;
    auto record = window->styles.find(id);
    if (record == window->styles.end()) return std::nullopt;
    for (const auto& [name, value] : record->second)
        if (name == property) return value;
    return std::nullopt;
}

Var Library::Callback(const Page& page, int event, std::vector<Var> args) {
    Window* window = Live(page);
    if (!window) return Var::Null();
    auto it = window->callbacks.find(event);
    if (it == window->callbacks.end()) {
        AppendLimited(window->errors, "weqCallback: no callback " + std::to_string(event));
        return Var::Null();
    }
    // Copied before the call: the callback may close this window, and then AddError finds nothing
    // under the id and drops the text.
    const int id = window->id;
    std::string error;
    Var answer = CallPageCallback(it->second, std::move(args), error);
    if (!error.empty()) AddError(id, "weqCallback " + std::to_string(event) + ": " + error);
    return answer;
}

void Library::Log(const Page& page, const std::string& level, const std::string& text) {
    if (Window* window = Live(page)) AppendLimited(window->console, level + ": " + text);
}

void Library::Error(const Page& page, const std::string& text) {
    if (Window* window = Live(page)) AppendLimited(window->errors, text);
}

std::pair<int, int> Library::Size(const Page& page) {
    Window* window = Live(page);
    return window ? std::make_pair(window->width, window->height) : std::make_pair(0, 0);
}

std::string Library::Title(const Page& page) {
    Window* window = Live(page);
    return window ? window->title : "";
}

// The window that a page's messages go to: the browser window's native parent when it is a
// window of the Windows stand-in; otherwise (the own handle of a skin window, which stands for a
// child window inside the application's window, or no widget yet) the application's main window.
static win::HWND HostWindow(const Window& window) {
    auto parent = static_cast<win::HWND>(window.native);
    if (parent && win::IsWindow(parent)) return parent;
    win::CWnd* main = win::AfxGetMainWnd();
    return main ? main->GetSafeHwnd() : nullptr;
}

bool Library::PostToHost(const Page& page, int message, int wParam, int lParam) {
    Window* window = Live(page);
    if (!window) return false;
    // Only the application's own messages: a page cannot fake input, close or destroy a window.
    if (message < static_cast<int>(win::WM_USER) || message > kLastApplicationMessage) {
        AppendLimited(window->errors, "weqPostMessage: " + std::to_string(message) +
                                          " is no application message (WM_USER to 0x7FFF)");
        return false;
    }
    // The message is only queued: the script goes on before the window handles it, and true means
    // queued, not handled.
    const win::HWND host = HostWindow(*window);
    if (host && win::PostMessageW(host, static_cast<win::UINT>(message), static_cast<win::WPARAM>(wParam),
                                  static_cast<win::LPARAM>(lParam)))
        return true;
    AppendLimited(window->errors, "weqPostMessage: no window to post " + std::to_string(message) + " to");
    return false;
}

// Checks one drawing call and adds it to the window's list, which ComposeBitmap paints later. An
// unknown operation or a wrong count of arguments is ignored without an error.
void Library::Draw(const Page& page, const std::string& operation, const std::vector<double>& numbers,
                   const std::vector<std::string>& texts) {
    Window* window = Live(page);
    if (!window) return;
    CanvasOp op;
    // fillText passes text, colour and family, so its colour is the second text; for the others it
    // is the first.
    const std::string colorText = operation == "fillText" ? (texts.size() > 1 ? texts[1] : "")
                                                          : (texts.empty() ? "" : texts[0]);
    if (operation == "clear") {
        // Older operations would be painted over anyway, and dropping them lets a page that clears
        // for every frame stay below the limit. This happens before the colour is checked, so a
        // bad colour still empties the canvas.
        window->canvas.clear();
        window->dirty = true;
        if (colorText.empty()) return;
        op.kind = CanvasOp::Kind::Fill;
    } else if (operation == "fillRect" && numbers.size() == 4) {
        op.kind = CanvasOp::Kind::FillRect;
        op.x = numbers[0], op.y = numbers[1], op.width = numbers[2], op.height = numbers[3];
    } else if (operation == "fillText" && numbers.size() == 3 && texts.size() == 3) {
        op.kind = CanvasOp::Kind::FillText;
        op.x = numbers[0], op.y = numbers[1], op.size = numbers[2];
        op.text = texts[0];
        op.family = texts[2];
    } else {
        return;
    }
    if (!ParseColor(colorText, op.color)) {
        AppendLimited(window->errors, "weqCanvas." + operation + ": not a colour: " + colorText);
        return;
    }
    // At the limit the new operation is dropped and counted; the ones already recorded stay.
    if (window->canvas.size() >= kMaxCanvasOps) {
        ++window->droppedCanvasOps;
        return;
    }
    window->canvas.push_back(std::move(op));
    window->dirty = true;
}

}  // namespace weq
