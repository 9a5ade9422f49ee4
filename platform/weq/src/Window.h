#pragma once
// A browser window: its page, elements, style records, callbacks, background, page drawing and
// bitmap.
#include <cairo.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Handles.h"
#include "Page.h"
#include "weq/weq.h"

namespace weq {

struct Rgba {
    double red = 0, green = 0, blue = 0, alpha = 0;
};
// "#rgb", "#rrggbb", "#rrggbbaa", "rgb(r, g, b)", "rgba(r, g, b, a)" (a from 0 to 1), "black",
// "white", "red", "green", "blue", "transparent".
bool ParseColor(const std::string& text, Rgba& out);

// One drawing step of the page (weqCanvas); "clear" empties the list instead of being kept.
struct CanvasOp {
    enum class Kind { Fill, FillRect, FillText } kind = Kind::Fill;
    double x = 0, y = 0, width = 0, height = 0, size = 0;
    Rgba color;
    std::string text, family;
};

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

using StyleRecord = std::vector<std::pair<std::string, std::string>>;

}  // namespace weq

struct WEQWindowObject {
    explicit WEQWindowObject(int windowId);
    ~WEQWindowObject();
    WEQWindowObject(const WEQWindowObject&) = delete;
    WEQWindowObject& operator=(const WEQWindowObject&) = delete;

    int id;
    std::shared_ptr<weq::Page> page;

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
    cairo_surface_t* bgImage = nullptr;
    void* userData = nullptr;

    std::vector<weq::Element> elements;
    std::map<std::string, int> lastNumber;  // per browser type
    std::map<std::string, weq::StyleRecord> styles;
    std::map<int, WEQCtrlCallBackFunc> callbacks;

    std::string url, pagePath;
    std::vector<std::string> packages;
    std::vector<weq::ScriptRun> scripts;
    std::vector<std::string> errors, console;

    std::vector<weq::CanvasOp> canvas;
    size_t droppedCanvasOps = 0;

    // The bitmap and its record.
    bool hasBitmap = false;
    std::vector<uint8_t> pixels;
    WEQMemDC memDC = {};
    WEQBmpData bmpData = {};
    WEQRect bmpRect = 0;
    bool dirty = false;
    bool pendingPaint = false;
    int paintCount = 0;

    weq::Element* FindElement(const std::string& name);
};

struct WEQClientHandlerObject {
    WEQNativeWindow native = nullptr;
    WEQPaintCallback paint = nullptr;
    size_t messages = 0;
};

namespace weq {

using Window = WEQWindowObject;

// Draws the background and the page's drawing into a new bitmap of the window's size; true
// (and the window's bitmap replaced) when it differs from the one before.
bool ComposeBitmap(Window& window);
// Loads the background picture (a PNG) of bgImagePath; false when it cannot be read (refusal
// says why when the file was refused, as ReadFile does).
bool LoadBackgroundImage(Window& window, std::string& refusal);

}  // namespace weq
