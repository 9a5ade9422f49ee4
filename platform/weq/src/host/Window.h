#pragma once
// A browser window as the library keeps it: its widget, elements, callbacks and records, its page
// (a page process, started at its first need), and the bitmap it shows: the page's own (in the memory shared with the page),
// or, once the page has been stopped, a copy of its last picture with a notice over it.
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Handles.h"
#include "PageProcess.h"
#include "weq/weq.h"

namespace weq {

struct Element {
    std::string name, type, parent;
    WEQLayout layout = 0;  // the library's handles, for the element's whole life
    WEQRect rect = 0;
    bool hasRect = false;
    std::u16string propsScript;
    bool hasPropsScript = false;
    std::string engineName, parentEngineName;
    bool fusionChild = false;
    std::string object;  // how its page object was built: "page", "recorder", "recorder (reason)"
};

struct ScriptRun {
    std::string source;  // a path, "inline #n" or the src that was not run
    bool ran = false;
    std::string error;
};

// A message that a page posted to the application.
struct PostedMessage {
    int message = 0, wParam = 0, lParam = 0;
};

// The bitmap a window shows: where its pixels are and their size.
struct ShownBitmap {
    const uint8_t* pixels = nullptr;
    int width = 0, height = 0, stride = 0;
};

}  // namespace weq

struct WEQWindowObject {
    explicit WEQWindowObject(int windowId);
    ~WEQWindowObject();
    WEQWindowObject(const WEQWindowObject&) = delete;
    WEQWindowObject& operator=(const WEQWindowObject&) = delete;

    int id;
    // Null until the page starts (Library::PageFor); what it is told meanwhile waits here, in order.
    std::shared_ptr<weq::PageProcess> page;
    std::vector<std::string> untold;
    size_t untoldBytes = 0;

    // The widget: native parent, flags, place and size.
    bool widget = false;
    WEQNativeWindow native = nullptr;
    bool offscreen = false, popup = false, transparent = false;
    int frameRate = 0;
    int x = 0, y = 0, width = 0, height = 0;
    WEQRect rectHandle = 0;

    std::string title;
    uint8_t bgRed = 255, bgGreen = 255, bgBlue = 255;
    float bgAlpha = 1.0f;
    bool drawColor = false;
    std::string bgImagePath;
    void* userData = nullptr;

    std::vector<weq::Element> elements;
    std::map<std::string, int> lastNumber;  // per browser type
    size_t elementBytes = 0;                 // what the element records and stored scripts hold
    std::map<int, WEQCtrlCallBackFunc> callbacks;

    std::string url, pagePath;
    std::vector<std::string> packages;
    std::vector<weq::ScriptRun> scripts;
    std::vector<std::string> errors, console;

    // Posted messages: those the page posted that the library has taken, those it posted that
    // may still wait in the application's queue, the one the full queue refused (posted again at
    // each pass until there is room), and what the page was told last.
    uint64_t postsTaken = 0;
    uint64_t postsWaiting = 0;
    std::optional<weq::PostedMessage> heldPost;
    std::optional<bool> postTargetTold;
    std::optional<uint64_t> postLimitTold;

    // The user's last gesture in the page (a button pressed in it, a key while it had the last
    // press): a page may have a dialog opened for it only soon after one, once.
    std::optional<std::chrono::steady_clock::time_point> activation;

    // The page's bitmap (in the shared memory), as its last pass gave it.
    bool pageHasBitmap = false;
    weq::ShownBitmap pageBitmap;
    // The page was stopped at the time limit (its process still runs).
    bool pageHung = false;
    // The notice over the last picture of a stopped page, drawn anew when either changes.
    std::vector<uint8_t> notice;
    bool noticeDirty = false;

    // The record handed out (GetWEQWindowBmpData) and what it points at.
    bool hasBitmap = false;
    WEQMemDC memDC = {};
    WEQBmpData bmpData = {};
    WEQRect bmpRect = 0;
    bool pendingPaint = false;
    int paintCount = 0;

    weq::Element* FindElement(const std::string& name);
    bool Started() const { return page != nullptr; }
    // Its page was stopped: at its time limit, or its process is gone.
    bool Stopped() const { return page && (pageHung || !page->Alive()); }
};

// What the library keeps for one native window: its paint callback and a count of its messages.
struct WEQClientHandlerObject {
    WEQNativeWindow native = nullptr;
    WEQPaintCallback paint = nullptr;
    size_t messages = 0;
    int focusWindow = 0;  // the browser window that the user last pressed a button in
};

namespace weq {

using Window = WEQWindowObject;

}  // namespace weq
