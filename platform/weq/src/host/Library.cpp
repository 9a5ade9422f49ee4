/*
 * Keeps the host's records of windows, client handlers and settings, and carries the traffic
 * between them and the pages that run the scripts. Requests made before a window has a page wait
 * in order in untold until StartPage sends them; Load replaces the page and builds the new one
 * from the records. DoWork is the regular turn: it polls the pages, lets due passes run, takes
 * over their pictures and calls the paint handlers. Messages come back through FromPage,
 * ServeCallback and PageEnded, which ignore a page that its window has replaced. A wait for a page
 * can run application code that closes windows, so code that goes on with a window afterwards
 * finds it anew by number.
 */
#include "Library.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>

#include "Files.h"
#include "Holders.h"
#include "Notice.h"
#include "Text.h"
#include "win/App.h"
#include "win/Prompts.h"
#include "win/Window.h"

namespace weq {

namespace {

using protocol::ToHost;
using protocol::ToPage;
using Clock = std::chrono::steady_clock;

// A page may have a dialog opened for it this long after the user's press in it.
constexpr auto kActivationTime = std::chrono::seconds(5);

// The earliest lines are kept: once the list is full, later ones are dropped.
void AppendLimited(std::vector<std::string>& lines, std::string line) {
    if (lines.size() >= protocol::kMaxLogLines) return;
    if (line.size() > protocol::kMaxLineBytes) {
        // The cut must not split a UTF-8 character, so it moves back while the first byte to be
        // dropped is a continuation byte. With a limit of 100 and a three-byte character at bytes
        // 99 to 101, byte 100 is a continuation and byte 99 is not, so 99 bytes stay.
        size_t end = protocol::kMaxLineBytes;
        while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) --end;
        line.resize(end);
    }
    lines.push_back(std::move(line));
}

// The argument array belongs to the library and is released here whether the callback returns or
// throws. With an exception or a 0 handle as the answer, the result is a default Var.
Var CallPageCallback(WEQCtrlCallBackFunc function, std::vector<Var> args, std::string& error) {
    const WEQArray array = NewArray(args, Owner::Library);
    Var result;
    try {
        const CWEQArray holder{array};
        const CWEQValue answer = function(holder);
        if (answer.handle) {
            ReadValue(answer.handle, result, "page callback result");
            // The holder's destructor deletes nothing, so the answer's handle is deleted here,
            // after its content has been read.
            WEQ_Value_DeleteValue(answer.handle);
        }
    } catch (...) {
        error = "the callback threw an exception";
    }
    ReleaseLibraryHandle(array);
    return result;
}

// The window that a page's messages go to: the browser window's native parent when it is a
// window of the Windows stand-in; otherwise (the own handle of a skin window, which stands for a
// child window inside the application's window, or no widget yet) the application's main window.
win::HWND HostWindow(const Window& window) {
    auto parent = static_cast<win::HWND>(window.native);
    if (parent && win::IsWindow(parent)) return parent;
    win::CWnd* main = win::AfxGetMainWnd();
    return main ? main->GetSafeHwnd() : nullptr;
}

// Whether an application message (WM_USER to 0x7FFF) waits in the thread's queue.
bool ApplicationMessagesWait() {
    win::MSG message{};
    // The null window asks for the whole thread's queue, and PM_NOREMOVE leaves the message there
    // for the application's own loop.
    return win::PeekMessageW(&message, nullptr, win::WM_USER, 0x7FFF, win::PM_NOREMOVE) != 0;
}

std::string EndError(PageEnd why, int limitMs) {
    switch (why) {
        case PageEnd::TimeLimit:
            return "the page process was ended: it did not answer within the script time limit (" +
                   std::to_string(limitMs) + " ms)";
        case PageEnd::OutOfMemory: return "the page process ran out of memory";
        case PageEnd::CannotStart: return "the page process cannot be started";
        case PageEnd::Broken: return "the page process was ended: it sent what no page sends";
        case PageEnd::Crashed:
        case PageEnd::None:
        case PageEnd::Closed: break;
    }
    return "the page process ended unexpectedly";
}

}  // namespace

// "$x" and "_1" pass; "1x", "a-b" and the empty text do not. Reserved words are not told apart.
// The casts are needed because the character functions are undefined for negative values.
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

// The pointer is only compared with those in the table and never followed, so one that is not in
// the table gives null.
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

// After a load the old page still carries the window's number, so the number alone is not enough:
// the page must also be the one the window holds now. Otherwise late messages of the old page
// would land in the records of the new one.
Window* Library::Live(const PageProcess& page) {
    Window* window = Find(page.WindowId());
    return window && window->page.get() == &page ? window : nullptr;
}

// A new spawner is made when there is none, when the last has stopped, or when subprocessPath now
// leads to another program. Whoever still holds the old one keeps it alive.
std::shared_ptr<PageSpawner> Library::Spawner() {
    const std::string program = PageProgram(subprocessPath);
    if (m_spawner) m_spawner->Poll();
    if (!m_spawner || !m_spawner->Running() || m_spawner->Program() != program)
        m_spawner = std::make_shared<PageSpawner>(program);
    return m_spawner;
}

// For the type "Button" the path ends in Button/Button.js below ctrlDir; without a ctrlDir it is
// empty.
std::string Library::CtrlPagePath(const std::string& type) const {
    if (ctrlDir.empty()) return "";
    return JoinPath(ToLinuxPath(ctrlDir), type + "/" + type + ".js");
}

protocol::ElementSpec Library::Spec(const Element& element) const {
    return {element.name, element.type, element.parent, CtrlPagePath(element.type), element.hasPropsScript,
            element.propsScript};
}

void Library::AddError(Window& window, const std::string& text) { AppendLimited(window.errors, text); }

void Library::LogScriptCall(int id, const char* script, bool wait, bool resultValue) {
    if (scriptCalls.size() < kMaxScriptCalls)
        scriptCalls.push_back({id, script ? script : "", wait, resultValue});
    else
        ++scriptCallsDropped;
}

// ---- pages ----

void Library::StartPage(Window& window) {
    ++pagesStarted;
    window.page = PageProcess::Start(window.id);
    std::vector<std::string> untold = std::exchange(window.untold, {});
    window.untoldBytes = 0;
    PageProcess& page = *window.page;
    // A failed start leaves the dead page in the window, so PageFor does not try again; the next
    // Load does. The requests taken from untold are discarded, and DoWork shows the notice.
    if (!page.Alive()) {
        AddError(window, EndError(page.End(), limits.timeMs));
        window.noticeDirty = true;
        return;
    }
    // Limits and gate go out before the kept requests, since those may run scripts that must
    // already be bound by them.
    wire::Writer limitsMessage = PageProcess::Request(ToPage::Limits);
    limitsMessage.I32(limits.timeMs).U64(limits.heapBytes);
    page.Send(limitsMessage);
    if (gate) {
        wire::Writer gateMessage = PageProcess::Request(ToPage::Gate);
        gateMessage.Bool(true);
        page.Send(gateMessage);
    }
    for (std::string& request : untold) page.Send(std::move(request));
}

// Gives a new page the window's whole recorded state. It goes through Tell, so for a window
// without a page it is queued instead of sent.
void Library::TellWindow(Window& window) {
    wire::Writer size = PageProcess::Request(ToPage::Size);
    size.Bool(window.widget).I32(window.width).I32(window.height);
    Tell(window, size);
    wire::Writer title = PageProcess::Request(ToPage::Title);
    title.Bytes(window.title);
    Tell(window, title);
    wire::Writer background = PageProcess::Request(ToPage::Background);
    background.U8(window.bgRed).U8(window.bgGreen).U8(window.bgBlue).F64(window.bgAlpha).Bool(window.drawColor);
    Tell(window, background);
    if (!window.bgImagePath.empty()) {
        wire::Writer image = PageProcess::Request(ToPage::BackgroundImage);
        image.Bytes(window.bgImagePath);
        Tell(window, image);
    }
    TellPosts(window, true);
}

// Numbers only count up and are not reused, so looking up an old number after a wait cannot yield
// a different window.
int Library::NewWindow() {
    const int id = nextId++;
    auto window = std::make_unique<Window>(id);
    Window& made = *window;
    windows[id] = std::move(window);
    TellWindow(made);  // told when its page starts
    return id;
}

// A page that has ended is returned as it is, so callers must expect Ask to bring no answer. They
// hold the shared pointer while they wait, as the window may drop its own.
std::shared_ptr<PageProcess> Library::PageFor(Window& window) {
    if (!window.page) StartPage(window);
    return window.page;
}

void Library::Tell(Window& window, wire::Writer& request) {
    if (window.page) {
        window.page->Send(request);
        return;
    }
    window.untold.push_back(request.Finish());
    window.untoldBytes += window.untold.back().size();
    // Too large a queue starts the page early, and StartPage hands the queue over, which bounds
    // what the host keeps for a window nobody has used yet.
    if (window.untoldBytes > kMaxUntoldBytes) StartPage(window);
}

// False means no such window, an address that is not local, or a file that cannot be read. In the
// last two cases a new page is still started and loaded, with empty HTML and the window's
// elements. Script errors do not change the result.
bool Library::Load(int id, const std::string& url) {
    Window* window = Find(id);
    if (!window) return false;
    window->url = url;
    window->pagePath.clear();
    // What was asked of the page before is done first, and recorded: requests keep their order
    // across pages. A stopped page is not waited for; one not started yet is never started: the
    // loaded page is built from the window's records.
    if (window->Started() && !window->Stopped()) {
        Sync(*window);
        if ((window = Find(id)) == nullptr) return false;
    }
    // All this must come before StartPage: it would send the old queue to the new page, although
    // TellWindow and the load repeat that state from the records, and it sets noticeDirty itself
    // when the start fails. Errors and console lines are kept across loads.
    window->scripts.clear();
    window->untold.clear();
    window->untoldBytes = 0;
    window->pageHung = false;
    // The recorded picture lies in the old page's memory, so it must not be shown for the new one.
    window->pageHasBitmap = false;
    window->noticeDirty = false;
    window->postsTaken = 0;  // counted anew by each page
    window->postTargetTold.reset();
    window->postLimitTold.reset();
    StartPage(*window);
    TellWindow(*window);

    bool ok = true;
    std::string scheme, html;
    const bool blank = url.empty() || url == "about:blank";
    if (!blank && HasScheme(url, scheme) && scheme != "file") {
        ok = false;
        AddError(*window, "LoadURL: " + url + " is not a local page; nothing is fetched from the network");
    } else if (!blank) {
        // Only a file URL loses its query; in a plain path a question mark may be part of the
        // name.
        window->pagePath = ToLinuxPath(scheme == "file" ? StripQuery(url) : url);
        std::string refusal;
        if (!ReadFile(window->pagePath, kMaxSourceBytes, html, refusal)) {
            ok = false;
            html.clear();
            AddError(*window,
                     "LoadURL: cannot read " + window->pagePath + (refusal.empty() ? "" : " (" + refusal + ")"));
        }
    }
    std::vector<protocol::ElementSpec> elements;
    for (const Element& element : window->elements) elements.push_back(Spec(element));
    wire::Writer load = PageProcess::Request(ToPage::Load);
    load.Bytes(window->pagePath).Bytes(html);
    protocol::WriteTexts(load, window->packages);
    protocol::WriteElements(load, elements);
    // The page's scripts have run (or were stopped) when the load returns, as in every browser
    // window the application may have met.
    const std::shared_ptr<PageProcess> page = window->page;
    // The window may be gone once this returns, so nothing of it is read afterwards.
    page->Ask(load);
    return ok;
}

// Sends the whole element list, not the difference, and does not wait for the page to build it.
void Library::RebuildElements(Window& window) {
    std::vector<protocol::ElementSpec> elements;
    for (const Element& element : window.elements) elements.push_back(Spec(element));
    wire::Writer reload = PageProcess::Request(ToPage::ReloadElements);
    protocol::WriteElements(reload, elements);
    Tell(window, reload);
}

// False stands for three cases: the element has no script, the page gave no answer, or the page
// itself answered false.
bool Library::RunStoredScript(Window& window, const Element& element) {
    if (!element.hasPropsScript) return false;
    wire::Writer run = PageProcess::Request(ToPage::RunProperties);
    run.Bytes(element.name).Text16(element.propsScript);
    const std::shared_ptr<PageProcess> page = PageFor(window);
    const std::optional<std::string> answer = page->Ask(run);
    if (!answer) return false;
    wire::Reader in(*answer);
    return in.Bool();
}

// The page takes requests in order, so its answer shows that everything sent before has been dealt
// with. Without an answer the state counts as hung and its other fields keep their defaults.
PageState Library::Sync(Window& window) {
    PageState state;
    const std::shared_ptr<PageProcess> page = PageFor(window);
    // Read before the wait, because the window may not exist after it. A page already stopped
    // stays marked as hung even if it answers.
    state.hung = window.Stopped();
    wire::Writer sync = PageProcess::Request(ToPage::Sync);
    const std::optional<std::string> answer = page->Ask(sync);
    if (!answer) {
        state.hung = true;
        return state;
    }
    wire::Reader in(*answer);
    state.hung = in.Bool() || state.hung;
    state.heapBytes = in.U64();
    state.canvasOps = static_cast<size_t>(in.U64());
    state.bgImageLoaded = in.Bool();
    return state;
}

// Pages not started yet are left out, as StartPage tells them the settings. The function passed in
// must not add or remove windows, since the table is being walked.
void Library::TellPages(void (*tell)(Library&, PageProcess&)) {
    for (auto& [id, window] : windows)
        if (window->page && window->page->Alive()) tell(*this, *window->page);
}

void Library::TellPosts(Window& window, bool force) {
    const bool target = HostWindow(window) != nullptr;
    // The page may post until its posts reach this count: its share of the queue that is left.
    const uint64_t room = window.heldPost ? 0 : protocol::kMaxPostsWaiting - std::min(window.postsWaiting, protocol::kMaxPostsWaiting);
    // The limit is a running total for this page, not a number of free places, so posts still on
    // their way are not counted twice. Were the maximum 100, with 10 posts taken and 4 waiting,
    // the room would be 96 and the limit 106; with a post held back the limit is 10 and the page
    // must stop.
    const uint64_t limit = window.postsTaken + room;
    if (!force && window.postTargetTold == target && window.postLimitTold == limit) return;
    window.postTargetTold = target;
    window.postLimitTold = limit;
    wire::Writer posts = PageProcess::Request(ToPage::Posts);
    posts.Bool(target).U64(limit);
    Tell(window, posts);
}

// Only windows with a widget are closed; one that has the same native handle but no widget stays.
void Library::CloseWindowsOf(WEQNativeWindow native) {
    // Taken out of the table first and destroyed after: a callback of their pages may still call
    // the library while they go, and then find no window of them.
    std::vector<std::unique_ptr<Window>> closing;
    for (auto it = windows.begin(); it != windows.end();) {
        if (it->second->widget && it->second->native == native) {
            closing.push_back(std::move(it->second));
            it = windows.erase(it);
        } else {
            ++it;
        }
    }
    handlers.erase(native);
}

// Settings, the page spawner and the window numbering are left as they are.
void Library::Shutdown() {
    windows.clear();
    handlers.clear();
    initialized = false;
}

void Library::Activate(Window& window) { window.activation = Clock::now(); }

// Waits for the page and returns its answer to the event, or false when there is none. A press is
// recorded even if the page has not started.
bool Library::Mouse(Window& window, const std::string& type, int x, int y, int button, int delta) {
    // A press is the user's: it lets the page have one dialog opened for it, soon.
    if (type == "mousedown") Activate(window);
    // A page not started yet has no handler of the event.
    if (!window.Started() || window.Stopped()) return false;
    wire::Writer mouse = PageProcess::Request(ToPage::Mouse);
    mouse.Bytes(type).I32(x).I32(y).I32(button).I32(delta);
    const std::shared_ptr<PageProcess> page = window.page;
    const std::optional<std::string> answer = page->Ask(mouse);
    if (!answer) return false;
    wire::Reader in(*answer);
    return in.Bool();
}

// ---- the message-loop work ----

void Library::DoWork() {
    if (m_spawner) m_spawner->Poll();
    std::vector<std::shared_ptr<PageProcess>> passing;
    const Clock::time_point now = Clock::now();
    for (auto& [id, window] : windows) {
        // A window with a widget shows its page's picture: its page starts for it.
        if (!window->Started() && !(window->widget && window->width > 0 && window->height > 0)) continue;
        const std::shared_ptr<PageProcess> page = PageFor(*window);
        page->Poll();
        if (!page->Alive() || Live(*page) == nullptr) continue;
        // What the application has taken of the page's messages: the page may post more.
        TakeStockOfPosts(*window);
        if (page->PassDue(now)) page->StartPass();
        if (page->PassPending()) passing.push_back(page);
    }
    // The pages run their passes side by side; each answer is waited for as long as any answer,
    // each page on its own deadline.
    for (const std::shared_ptr<PageProcess>& page : passing) {
        // Wait can return for something other than the pass's answer, so the time left is worked
        // out again each round.
        while (page->Alive() && page->PassPending()) {
            const auto left = page->PassDeadline() - Clock::now();
            if (left <= Clock::duration::zero()) {
                page->EndOverdue();
                break;
            }
            // The cast cuts off fractions, so 1 is added: with 0.4 ms left the wait is 1 ms, not
            // 0, which would make the loop spin until the deadline.
            page->Wait(static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(left).count() + 1));
        }
    }
    // The numbers are copied because paint handlers may open or close windows during the loop. A
    // window opened meanwhile gets its turn in the next call.
    std::vector<int> ids;
    for (const auto& [id, window] : windows) ids.push_back(id);
    for (int id : ids) {
        Window* window = Find(id);
        if (!window) continue;
        const std::shared_ptr<PageProcess> page = window->page;
        if (!page) continue;
        if (std::optional<std::string> answer = page->TakePassAnswer()) ApplyPass(*window, *answer);
        if ((window = Find(id)) == nullptr || !window->widget) continue;
        if (window->noticeDirty) Show(*window);
        if (!window->pendingPaint) continue;
        auto handler = handlers.find(window->native);
        if (handler == handlers.end() || !handler->second->paint) continue;
        // Cleared before the handler runs, so that a paint asked for during the call is kept for
        // the next turn. Without a handler the flag stays set until there is one.
        window->pendingPaint = false;
        ++window->paintCount;
        // The handler may delete the window, so the window is not touched after this call.
        handler->second->paint(window);
    }
}

void Library::ApplyPass(Window& window, const std::string& answer) {
    wire::Reader in(answer);
    window.page->SetNextTimer(in.I32());
    const bool changed = in.Bool();
    const bool shown = in.Bool();
    ShownBitmap bitmap;
    if (shown) {
        // The mask leaves 0 or 1, so the offset computed from it always names one of the two
        // halves of the bitmap memory.
        const int half = in.U8() & 1;
        bitmap.width = in.I32();
        bitmap.height = in.I32();
        bitmap.stride = in.I32();
        // The sides are bounded before they are multiplied, so the products cannot overflow. A
        // width of 100 needs a stride of at least 400, and all rows together must fit in one half;
        // otherwise the host would read beyond the picture's memory.
        const bool fits = bitmap.width > 0 && bitmap.height > 0 && bitmap.width <= protocol::kMaxSide &&
                          bitmap.height <= protocol::kMaxSide && bitmap.stride >= bitmap.width * 4 &&
                          size_t(bitmap.stride) * bitmap.height <= protocol::kBitmapHalfBytes;
        if (!in.Ok() || !fits || !window.page->Bitmaps()) {
            window.page->Kill(PageEnd::Broken);
            return;
        }
        bitmap.pixels = window.page->Bitmaps() + half * protocol::kBitmapHalfBytes;
    }
    // A pass without changes still sets the timer and has its bitmap checked, but the window keeps
    // its picture and is not painted.
    if (!changed) return;
    window.pageHasBitmap = shown;
    window.pageBitmap = bitmap;
    Show(window);
}

// Publishes what the application's paint handler will find in memDC and bmpData: the page's
// picture, or, for a stopped page, a copy of it with the notice drawn in.
void Library::Show(Window& window) {
    window.noticeDirty = false;
    ShownBitmap shown = window.pageHasBitmap ? window.pageBitmap : ShownBitmap{};
    if (window.Stopped()) {
        // The last picture, or white where there is none, at the window's size, with the notice.
        const bool gone = !window.page->Alive();
        // When the page has ended, the notice takes the window's size; when it only hangs, that of
        // its last picture, so without a picture there is no notice.
        const int width = std::clamp(gone ? window.width : shown.width, 0, protocol::kMaxSide);
        const int height = std::clamp(gone ? window.height : shown.height, 0, protocol::kMaxSide);
        const int stride = width * 4;
        if (width == 0 || height == 0) {
            shown = {};
        } else {
            // The picture is copied into a buffer of the window, since drawing must not change the
            // page's memory. A picture 300 wide in a window 200 wide gives 200 pixels, 800 bytes,
            // of each row; where the picture is smaller, the white fill remains.
            window.notice.assign(size_t(stride) * height, 0xFF);
            for (int y = 0; shown.pixels && y < std::min(height, shown.height); ++y)
                std::memcpy(window.notice.data() + size_t(y) * stride, shown.pixels + size_t(y) * shown.stride,
                            size_t(std::min(width, shown.width)) * 4);
            const PageEnd why = gone ? window.page->End() : PageEnd::TimeLimit;
            DrawNotice(window.notice.data(), width, height, stride, NoticeText(why, limits.timeMs), gone);
            shown = {window.notice.data(), width, height, stride};
        }
    }
    // A window that loses its picture is painted once more; one that never had a picture is not
    // painted for the lack of it.
    const bool had = window.hasBitmap;
    window.hasBitmap = shown.pixels != nullptr;
    if (!window.hasBitmap) {
        window.memDC = {};
        window.bmpData = {};
        window.pendingPaint = window.pendingPaint || had;
        return;
    }
    window.memDC = {shown.width, shown.height, shown.stride, 0, const_cast<uint8_t*>(shown.pixels)};
    // The rectangle is made once and then rewritten, so its handle stays the same for the window
    // from one picture to the next.
    if (!window.bmpRect) window.bmpRect = NewRect({}, Owner::Library);
    WriteRect(window.bmpRect, {0, 0, shown.width, shown.height}, "bitmap");
    // This holds the address of memDC inside the window, so a Window must not move in memory. The
    // table keeps it behind a unique pointer, which allows for that.
    window.bmpData = {reinterpret_cast<uint64_t>(&window.memDC), static_cast<uint64_t>(shown.stride) * shown.height,
                      reinterpret_cast<uint64_t>(shown.pixels), window.bmpRect};
    window.pendingPaint = true;
}

// ---- what the pages tell ----

bool Library::FromPage(PageProcess& page, ToHost kind, wire::Reader& in) {
    // Null when the page has been replaced: its messages are still read, but nothing is recorded.
    // The function returns false for an unknown kind or a message that cannot be read in full.
    Window* window = Live(page);
    switch (kind) {
        case ToHost::Script: {
            ScriptRun run;
            run.source = in.Bytes();
            run.ran = in.Bool();
            run.error = in.Bytes();
            if (window && in.Ok() && window->scripts.size() < protocol::kMaxLogLines) window->scripts.push_back(run);
            break;
        }
        case ToHost::Error: {
            std::string text = in.Bytes();
            if (window && in.Ok()) AddError(*window, std::move(text));
            break;
        }
        case ToHost::Console: {
            // Two declarators in one statement are initialised from left to right, so level is
            // read before text.
            const std::string level = in.Bytes(), text = in.Bytes();
            if (window && in.Ok()) AppendLimited(window->console, level + ": " + text);
            break;
        }
        case ToHost::ElementObject: {
            const std::string name = in.Bytes(), object = in.Bytes();
            if (Element* element = window && in.Ok() ? window->FindElement(name) : nullptr) element->object = object;
            break;
        }
        case ToHost::Hung:
            if (window) {
                window->pageHung = true;
                window->noticeDirty = true;
            }
            break;
        case ToHost::Post: {
            const int message = in.I32(), wParam = in.I32(), lParam = in.I32();
            if (window && in.Ok()) Post(*window, message, wParam, lParam);
            break;
        }
        default: return false;
    }
    return in.Ok();
}

void Library::Post(Window& window, int message, int wParam, int lParam) {
    // Counted even if the message is then refused, because the page's limit is a total of all that
    // it has posted.
    ++window.postsTaken;
    // The page checked the message and its share; a broken page is held to the same rules.
    if (message < static_cast<int>(win::WM_USER) || message > 0x7FFF) return;
    if (window.heldPost || window.postsWaiting >= protocol::kMaxPostsWaiting) {
        AddError(window, "weqPostMessage: the application has not taken the page's earlier messages; " +
                             std::to_string(message) + " is not posted");
        return;
    }
    const PostedMessage post{message, wParam, lParam};
    if (PostToHost(window, post)) {
        ++window.postsWaiting;
        return;
    }
    // The application's queue is full: this one waits for room, and the page posts nothing more
    // until it has gone.
    window.heldPost = post;
    TellPosts(window, false);
}

void Library::TakeStockOfPosts(Window& window) {
    // The held post goes first, before the page is allowed any new one, which keeps the posts in
    // order.
    if (window.heldPost && PostToHost(window, *window.heldPost)) {
        window.heldPost.reset();
        ++window.postsWaiting;
    }
    // Once no application message waits, the application has taken every one the page posted.
    if (window.postsWaiting > 0 && !ApplicationMessagesWait()) window.postsWaiting = 0;
    TellPosts(window, false);
}

// True means that the post is done with, also when there is no window and it is dropped with an
// error. Only false, from a post that was not accepted, makes the caller hold it and try again.
bool Library::PostToHost(Window& window, const PostedMessage& post) {
    const win::HWND host = HostWindow(window);
    if (!host) {
        AddError(window, "weqPostMessage: no window to post " + std::to_string(post.message) + " to");
        return true;
    }
    return win::PostMessageW(host, static_cast<win::UINT>(post.message), static_cast<win::WPARAM>(post.wParam),
                             static_cast<win::LPARAM>(post.lParam)) != 0;
}

// Answers Null when the page is no longer its window's page or when no callback is registered for
// the event.
Var Library::ServeCallback(PageProcess& page, int event, std::vector<Var> args) {
    Window* window = Live(page);
    if (!window) return Var::Null();
    auto it = window->callbacks.find(event);
    if (it == window->callbacks.end()) {
        AddError(*window, "weqCallback: no callback " + std::to_string(event));
        return Var::Null();
    }
    const int id = window->id;
    // A dialog only for the user: soon after a press in the page, and once for that press.
    const bool activated = window->activation && Clock::now() - *window->activation <= kActivationTime;
    std::string error;
    Var answer;
    int shown = 0, refused = 0;
    {
        const win::PromptScope prompts(activated);
        answer = CallPageCallback(it->second, std::move(args), error);
        shown = prompts.Shown();
        refused = prompts.Refused();
    }
    window = Find(id);
    if (!window) return answer;
    if (!error.empty()) AddError(*window, "weqCallback " + std::to_string(event) + ": " + error);
    // Only a dialog that was shown uses up the press; a callback that opens none leaves it for a
    // later one within the time.
    if (shown > 0) window->activation.reset();
    // A refusal replaces whatever the callback returned with false, even if another dialog was
    // shown in the same call.
    if (refused > 0) {
        AppendLimited(window->console, "warn: weqCallback " + std::to_string(event) +
                                           ": refused: a page has a dialog opened only within 5 s of the user's "
                                           "click in it, once");
        return Var::Bool(false);
    }
    return answer;
}

bool Library::ServeGate(const std::string& script) { return !gate || gate(script); }

// The ended page stays in the window and no new one is started here; the next DoWork draws the
// notice. The end of a page that has already been replaced is ignored.
void Library::PageEnded(PageProcess& page) {
    Window* window = Live(page);
    if (!window) return;
    AddError(*window, EndError(page.End(), limits.timeMs));
    window->noticeDirty = true;
}

}  // namespace weq
