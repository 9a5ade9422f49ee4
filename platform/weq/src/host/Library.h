#pragma once
// The library's state: settings, windows by id, client handlers by native window, and what the
// windows' page processes tell it. Used on the user-interface thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Limits.h"
#include "PageProcess.h"
#include "Protocol.h"
#include "Spawner.h"
#include "Window.h"
#include "weq/Inspect.h"

namespace weq {

// One ExecuteJavaScript call as the library received it (the inspection interface's script log).
struct ScriptCallRecord {
    int id = 0;
    std::string script;  // the bytes as passed
    bool wait = false;
    bool resultValue = false;  // the address of a value was passed
};

// What a window keeps of its elements' records and stored scripts; past it an element or a
// script is refused.
constexpr size_t kMaxElementBytes = size_t(64) << 20;
// What a window that has not started its page keeps of the requests for it; past it the page
// starts and takes them.
constexpr size_t kMaxUntoldBytes = size_t(1) << 20;

// What the inspection interface reads of a page when it asks it.
struct PageState {
    bool hung = false;
    uint64_t heapBytes = 0;
    size_t canvasOps = 0;
    bool bgImageLoaded = false;
};

class Library final {
public:
    bool initialized = false;
    std::string subprocessPath;
    bool webSecurityDisabled = false;
    std::string ctrlDir, imageDir;  // UTF-8, as given
    ScriptLimits limits;
    bool (*gate)(const std::string& script) = nullptr;  // the inspection interface's script gate
    uint64_t pageMemoryLimit = kDefaultPageMemoryBytes;
    bool pagesOnThreads = false;
    inspect::PageRunner pageRunner = nullptr;  // pages on threads, served by this instead
    int nextId = 1;
    size_t pagesStarted = 0;  // since the inspection interface's last Reset
    std::map<int, std::unique_ptr<Window>> windows;
    std::map<WEQNativeWindow, std::unique_ptr<WEQClientHandlerObject>> handlers;
    // Every ExecuteJavaScript call since the last clear: the first kMaxScriptCalls kept, the
    // rest counted.
    static constexpr size_t kMaxScriptCalls = 100000;
    std::vector<ScriptCallRecord> scriptCalls;
    size_t scriptCallsDropped = 0;

    Window* Find(int id);
    Window* Find(WEQWindow window);
    WEQClientHandlerObject* FindHandler(WEQClientHandler handler);
    // The window whose current page is page (null when the page was replaced or the window closed).
    Window* Live(const PageProcess& page);
    // The template process for the current subprocess setting, started when there is none.
    std::shared_ptr<PageSpawner> Spawner();

    // A new window. Its page (process and script heap) starts at its first need (PageFor): a
    // window whose first need is a load starts one page, the loaded one.
    int NewWindow();
    // The window's page, started now when it has not started yet.
    std::shared_ptr<PageProcess> PageFor(Window& window);
    // Sends the window's page a request that needs no answer. A page not started yet is told it
    // when it starts, unless a load replaces it first: what it would be told (the window's
    // settings, elements and styles) is built from the window's records in the loaded page.
    void Tell(Window& window, wire::Writer& request);
    // Loads a page (UTF-8 url; "" is the empty page) into the window: a new page process.
    bool Load(int id, const std::string& url);
    // Makes every element's page object anew in the window's page, then runs the stored scripts,
    // in element order.
    void RebuildElements(Window& window);
    bool RunStoredScript(Window& window, const Element& element);
    std::string CtrlPagePath(const std::string& type) const;
    protocol::ElementSpec Spec(const Element& element) const;
    // The window's page, after it has taken every request sent before: what it holds.
    PageState Sync(Window& window);
    void AddError(Window& window, const std::string& text);
    void LogScriptCall(int id, const char* script, bool wait, bool resultValue);
    // Tells every page of a setting that every page keeps (the limits, the gate).
    void TellPages(void (*tell)(Library&, PageProcess&));
    // The native window is gone: the browser windows created in it and its client handler go too.
    void CloseWindowsOf(WEQNativeWindow native);
    void Shutdown();
    // One pass of the message-loop work.
    void DoWork();
    // The user's gesture in the window's page: a dialog may be opened for the page soon after.
    void Activate(Window& window);
    // A mouse message for the window's page: whether the page handled it.
    bool Mouse(Window& window, const std::string& type, int x, int y, int button, int delta);

    // What page processes tell: false for what no page process sends.
    bool FromPage(PageProcess& page, protocol::ToHost kind, wire::Reader& in);
    Var ServeCallback(PageProcess& page, int event, std::vector<Var> args);
    bool ServeGate(const std::string& script);
    void PageEnded(PageProcess& page);
    void TellPosts(Window& window, bool force);

private:
    // Starts a page process for the window, and tells it the library's settings, then what the
    // window's page was told before it started.
    void StartPage(Window& window);
    // Tells the window's page what the window is made of: its size, title, background and its
    // share of the application's queue.
    void TellWindow(Window& window);
    void ApplyPass(Window& window, const std::string& answer);
    void Show(Window& window);
    void Post(Window& window, int message, int wParam, int lParam);
    // Posts to the window's host window: false when its queue is full.
    bool PostToHost(Window& window, const PostedMessage& post);
    // Posts the message that waits for room, and tells the page its share of the queue anew.
    void TakeStockOfPosts(Window& window);
    std::shared_ptr<PageSpawner> m_spawner;
};

// An ASCII identifier: what a browser type must be, as it names files and page globals.
bool IsIdentifier(const std::string& text);

// The one library of the process.
Library& Lib();

}  // namespace weq
