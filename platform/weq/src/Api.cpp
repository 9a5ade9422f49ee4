// The library's plain functions (the handle functions are in Handles.cpp).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "Files.h"
#include "Holders.h"
#include "Library.h"
#include "Text.h"

using namespace weq;

namespace {

// Largest width or height of a window, in pixels. SetWindowRect stores sizes clamped to it and
// MoveWEQWindow compares with the same clamp; without that, a move asking for 9000 would differ
// from the stored 8192 each time and cause a needless new bitmap.
constexpr int kMaxSide = 8192;
constexpr uint32_t kDestroyMessage = 0x0002;  // WM_DESTROY

// Rectangle arithmetic: in 64 bits, the result clamped to the int range, so that rectangles that
// span the whole range neither overflow nor wrap.
int Clamped(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}
// From INT32_MIN to INT32_MAX the 64-bit difference is 4294967295, which comes back as 2147483647.
int Difference(int a, int b) { return Clamped(int64_t(a) - b); }
int Sum(int a, int b) { return Clamped(int64_t(a) + b); }

// The round trip through UTF-16 replaces ill-formed sequences. Names are stored and looked up
// through this same function, so the same bytes from a caller match again.
std::string Utf8(const char* text) { return Utf16ToUtf8(FromUtf8(text)); }

// Gives null for an unknown window, a null name or an unknown element, so callers need one test.
// The pointer leads into the window's element vector: adding or removing an element can make it
// stale, so look it up again after any call that may do so.
Element* FindElement(int id, const char* name) {
    Window* window = Lib().Find(id);
    return window && name ? window->FindElement(Utf8(name)) : nullptr;
}

// Keeps the four numbers and the library's rectangle handle in step. The right and bottom edges
// come from the clamped size: x 100 with width 9000 gives width 8192 and right edge 8292, and a
// negative width gives an empty rectangle.
void SetWindowRect(Window& window, int x, int y, int width, int height) {
    window.x = x;
    window.y = y;
    window.width = std::clamp(width, 0, kMaxSide);
    window.height = std::clamp(height, 0, kMaxSide);
    WriteRect(window.rectHandle, {x, y, Sum(x, window.width), Sum(y, window.height)}, "window rectangle");
}

// Mouse messages as page events: type and button.
bool MouseEvent(uint32_t message, std::string& type, int& button) {
    // The cases are Windows mouse messages, and the buttons are numbered as in DOM events: 0 left,
    // 1 middle, 2 right. On false, type and button keep their earlier values.
    switch (message) {
        case 0x0200: type = "mousemove", button = 0; return true;
        case 0x0201: type = "mousedown", button = 0; return true;
        case 0x0202: type = "mouseup", button = 0; return true;
        case 0x0203: type = "dblclick", button = 0; return true;
        case 0x0204: type = "mousedown", button = 2; return true;
        case 0x0205: type = "mouseup", button = 2; return true;
        case 0x0207: type = "mousedown", button = 1; return true;
        case 0x0208: type = "mouseup", button = 1; return true;
        case 0x020A: type = "wheel", button = 0; return true;
        default: return false;
    }
}

// The window procedure of every native window: mouse messages go to the topmost browser window
// of that native window under the pointer (client coordinates in lParam, as Windows packs them).
// WM_DESTROY closes the browser windows created in the native window, as a browser's child
// window goes with its parent.
intptr_t WindowProcedure(WEQNativeWindow native, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    Library& library = Lib();
    // Tested before the handler lookup, so the browser windows are closed even when this native
    // window has no client handler.
    if (message == kDestroyMessage) {
        library.CloseWindowsOf(native);
        return 0;
    }
    auto handler = library.handlers.find(native);
    if (handler == library.handlers.end()) return 0;
    // Counts messages of other kinds too, since it stands before the mouse test.
    ++handler->second->messages;
    std::string type;
    int button = 0;
    if (!MouseEvent(message, type, button)) return 0;
    // The 16-bit halves are signed, because the pointer can be left of or above the client area:
    // 0xFFFF is -1, not 65535. An lParam of 0x0014000A gives x 10 and y 20.
    const int x = static_cast<int16_t>(lParam & 0xFFFF);
    const int y = static_cast<int16_t>((lParam >> 16) & 0xFFFF);
    // The wheel distance is the signed high half of wParam, so 0xFF88 there reads as -120.
    const int delta = message == 0x020A ? static_cast<int16_t>((wParam >> 16) & 0xFFFF) : 0;
    // Runs from the end of the map, so where windows overlap the last entry gets the message.
    for (auto it = library.windows.rbegin(); it != library.windows.rend(); ++it) {
        Window& window = *it->second;
        if (!window.widget || window.native != native) continue;
        // The right and bottom edges are outside: a window at x 10 with width 100 takes 10 to 109,
        // and one of size zero takes nothing.
        if (x < window.x || y < window.y || x >= window.x + window.width || y >= window.y + window.height) continue;
        // This reference keeps the page alive through the call, even if an event handler leads the
        // application to close the window or load another page.
        std::shared_ptr<Page> page = window.page;
        // The page gets coordinates relative to its own window. A page that does not take the
        // message ends the search too; windows beneath are not asked.
        return page->DispatchMouse(type, x - window.x, y - window.y, button, delta) ? 1 : 0;
    }
    return 0;
}

}  // namespace

extern "C" {

// ---- start and stop ----

void SetSubprocessPath(const char* path) { Lib().subprocessPath = Utf8(path); }
void SetDisableWebSecurity(bool disable) { Lib().webSecurityDisabled = disable; }
bool IsInitializedWEQ() { return Lib().initialized; }

// Records the state only, so repeated calls are harmless.
bool InitializeWEQ(void*, void*) {
    Lib().initialized = true;
    return true;
}

void WEQDoMessageLoopWork(int) {
    Library& library = Lib();
    // The ids are collected first because a timer can reach application callbacks that open or
    // close windows, which would upset a walk over the map. Each id is looked up again before use,
    // and a window opened meanwhile waits for the next pass.
    std::vector<int> ids;
    for (const auto& [id, window] : library.windows) ids.push_back(id);
    for (int id : ids) {
        if (Window* window = library.Find(id)) {
            std::shared_ptr<Page> page = window->page;
            page->RunTimers();
        }
    }
    // A second loop, so that changes made by any page's timers are in before the first bitmap is
    // composed.
    for (int id : ids) {
        Window* window = library.Find(id);
        if (!window || !window->widget) continue;
        if (window->dirty) {
            // Cleared before composing, so a change that marks the window again meanwhile is kept
            // for the next pass.
            window->dirty = false;
            if (ComposeBitmap(*window)) window->pendingPaint = true;
        }
        // Kept apart from dirty: a new bitmap without a paint callback stays pending and is
        // announced once a callback is registered, without being composed again.
        if (!window->pendingPaint) continue;
        auto handler = library.handlers.find(window->native);
        if (handler == library.handlers.end() || !handler->second->paint) continue;
        // The flag and the count are settled before the callback, which may close the window; the
        // window is not touched afterwards.
        window->pendingPaint = false;
        ++window->paintCount;
        handler->second->paint(window);
    }
}

void ShutdownWEQ() { Lib().Shutdown(); }

// ---- windows ----

int NewWEQWindowID() { return Lib().NewWindow(); }

WEQWindow GetWEQWindowFromId(int id) { return Lib().Find(id); }

bool CreateWEQWidget(int id, WEQRect rect, WEQNativeWindow parent, bool offscreen, bool popup, int frameRate,
                     bool transparent) {
    Window* window = Lib().Find(id);
    // A second call is refused before anything changes, so the parent and flags of the first call
    // stand.
    if (!window || window->widget) return false;
    RectFields fields;
    ReadRect(rect, fields, "CreateWEQWidget");
    window->widget = true;
    window->native = parent;
    window->offscreen = offscreen;
    window->popup = popup;
    window->frameRate = frameRate;
    window->transparent = transparent;
    // The handle holds edges, not sizes: 10, 20, 110, 70 becomes a 100 by 50 window at (10, 20).
    // Edges in reverse order give a negative size, which is clamped to zero.
    SetWindowRect(*window, fields.left, fields.top, Difference(fields.right, fields.left),
                  Difference(fields.bottom, fields.top));
    window->dirty = true;
    return true;
}

bool MoveWEQWindow(WEQWindow handle, int x, int y, int width, int height) {
    Window* window = Lib().Find(handle);
    if (!window) return false;
    // Must be worked out before SetWindowRect overwrites the old size. A move without a change of
    // size keeps the bitmap.
    const bool resized = std::clamp(width, 0, kMaxSide) != window->width ||
                         std::clamp(height, 0, kMaxSide) != window->height;
    SetWindowRect(*window, x, y, width, height);
    if (resized) window->dirty = true;
    return true;
}

WEQRect GetWEQWindowRect(int id) {
    Window* window = Lib().Find(id);
    // The same handle for the window's whole life here: later moves write into it, so a caller
    // that keeps it reads the new position.
    return window ? window->rectHandle : 0;
}

bool SetWEQWindowTitle(int id, const char* title) {
    Window* window = Lib().Find(id);
    if (!window) return false;
    window->title = Utf8(title);
    return true;
}

bool SetWEQWindowBgColor(int id, uint8_t red, uint8_t green, uint8_t blue, float alpha) {
    Window* window = Lib().Find(id);
    if (!window) return false;
    window->bgRed = red;
    window->bgGreen = green;
    window->bgBlue = blue;
    // NaN needs its own case, as std::clamp would hand it back unchanged. An alpha of 2.5 becomes
    // 1.
    window->bgAlpha = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);
    window->dirty = true;
    return true;
}

bool SetWEQWindowBgImage(int id, const char* path) {
    Library& library = Lib();
    Window* window = library.Find(id);
    if (!window) return false;
    std::string file = ToLinuxPath(Utf8(path));
    // A relative path is tried under the image folder first and is used as it stands when no
    // regular file is there.
    if (!file.empty() && file[0] != '/' && !library.imageDir.empty()) {
        const std::string underImages = JoinPath(ToLinuxPath(library.imageDir), file);
        if (IsRegularFile(underImages)) file = underImages;
    }
    // Set before loading, because LoadBackgroundImage gets only the window to work from. The new
    // path stays even when the PNG cannot be read and the call returns false.
    window->bgImagePath = file;
    window->dirty = true;
    std::string refusal;
    if (LoadBackgroundImage(*window, refusal)) return true;
    library.AddError(id, "SetWEQWindowBgImage: cannot read the PNG " + file + (refusal.empty() ? "" : " (" + refusal + ")"));
    return false;
}

bool SetWEQWindowDrawColor(int id, bool drawColor) {
    Window* window = Lib().Find(id);
    if (!window) return false;
    window->drawColor = drawColor;
    window->dirty = true;
    return true;
}

void SetWEQWindowUserData(WEQWindow handle, void* data) {
    if (Window* window = Lib().Find(handle)) window->userData = data;
}

void* GetWEQWindowUserData(WEQWindow handle) {
    Window* window = Lib().Find(handle);
    return window ? window->userData : nullptr;
}

WEQWindowProc GetWindowProc(WEQNativeWindow native, WEQClientHandler* handler) {
    // The first call creates an empty slot that is filled below; later calls find it filled. The
    // object is held by pointer, so the address given to the host stays the same as the map grows.
    auto& entry = Lib().handlers[native];
    if (!entry) {
        entry = std::make_unique<WEQClientHandlerObject>();
        entry->native = native;
    }
    if (handler) *handler = entry.get();
    // One procedure serves every native window and finds the right handler by its window argument.
    return &WindowProcedure;
}

bool SetClientHandlerDrawPaintCallback(WEQClientHandler handler, WEQPaintCallback callback, void*) {
    // The host's pointer is looked up, not used directly, so an unknown one gives false. A null
    // callback is accepted and leaves paints pending.
    WEQClientHandlerObject* entry = Lib().FindHandler(handler);
    if (!entry) return false;
    entry->paint = callback;
    return true;
}

const WEQBmpData* GetWEQWindowBmpData(WEQWindow handle) {
    Window* window = Lib().Find(handle);
    return window && window->hasBitmap ? &window->bmpData : nullptr;
}

uint8_t* GetWEQWindowBmpBits(WEQWindow handle) {
    Window* window = Lib().Find(handle);
    return window && window->hasBitmap ? window->pixels.data() : nullptr;
}

int GetWEQWindowBmpWidth(WEQWindow handle) {
    Window* window = Lib().Find(handle);
    // The size of the bitmap, not of the window: after MoveWEQWindow the two can differ until the
    // next WEQDoMessageLoopWork.
    return window && window->hasBitmap ? window->memDC.width : 0;
}

int GetWEQWindowBmpHeight(WEQWindow handle) {
    Window* window = Lib().Find(handle);
    return window && window->hasBitmap ? window->memDC.height : 0;
}

// ---- pages ----

bool LoadURL(int id, const char* url) {
    if (!url) return false;
    std::u16string text;
    if (!CodePageToUtf16(url, text)) {
        // Refused rather than read another way: the page stays as it is.
        if (Lib().Find(id)) Lib().AddError(id, "LoadURL: the URL is not valid in the code page");
        return false;
    }
    return Lib().Load(id, Utf16ToUtf8(text));
}

bool Refresh(int id) {
    Window* window = Lib().Find(id);
    if (!window) return false;
    // A copy, so the text does not depend on the window's own field while Load works on that
    // window.
    const std::string url = window->url;
    return Lib().Load(id, url);
}

bool Reload(int id) { return Refresh(id); }

bool SetWEQPackageFiles(int id, const char* path) {
    Window* window = Lib().Find(id);
    if (!window || !path) return false;
    std::u16string text;
    if (!CodePageToUtf16(path, text)) {
        Lib().AddError(id, "SetWEQPackageFiles: the path is not valid in the code page");
        return false;
    }
    const std::string folder = ToLinuxPath(Utf16ToUtf8(text));
    // A folder already listed is not added twice and keeps its place in the order.
    if (std::find(window->packages.begin(), window->packages.end(), folder) == window->packages.end())
        window->packages.push_back(folder);
    // Tells only whether the folder exists now; it stays listed when the result is false.
    return IsDirectory(folder);
}

void SetWEQCtrlDir(const char* path) { Lib().ctrlDir = Utf8(path); }

bool SetWEQScriptTimeLimit(int milliseconds) {
    if (milliseconds < 1) return false;
    Limits().timeMs = milliseconds;
    return true;
}

bool SetWEQScriptHeapLimit(uint64_t bytes) {
    // The minimum itself is accepted.
    if (bytes < ScriptLimits::kMinHeapBytes) return false;
    Limits().heapBytes = bytes;
    return true;
}
// Kept as given; SetWEQWindowBgImage maps it to a Linux path when it uses it, so images set
// earlier keep their paths.
void SetWEQImageDir(const char* path) { Lib().imageDir = Utf8(path); }

bool ExecuteJavaScript(int id, const char* script, bool wait, WEQValue* value) {
    Library& library = Lib();
    // Logged before the lookup, so calls with an unknown id or a null script are recorded too.
    library.LogScriptCall(id, script, wait, value != nullptr);
    Window* window = library.Find(id);
    Var result;
    bool ok = false;
    if (window && script) {
        std::shared_ptr<Page> page = window->page;
        std::string error;
        // The null result pointer is what tells the page that nobody waits for the script.
        ok = page->Run(FromUtf8(script), "script", wait ? &result : nullptr, &error);
        if (!ok) library.AddError(id, "ExecuteJavaScript: " + error);
    }
    // Done after a failure or for an unknown id as well, with the result still null. A caller that
    // passed 0 therefore owns a new handle even when the call returns false.
    if (wait && value) {
        if (*value == 0)
            *value = NewValue(result);
        else
            AssignValue(*value, result, "ExecuteJavaScript");
    }
    return ok;
}

bool AddWEQCtrlCallBackFunc(int id, int event, WEQCtrlCallBackFunc function) {
    Window* window = Lib().Find(id);
    if (!window) return false;
    // Removing a number that was never registered also returns true.
    if (function)
        window->callbacks[event] = function;
    else
        window->callbacks.erase(event);
    return true;
}

// ---- elements ----

int AddWEQCtrl(int id, const char* type, const char* parentName, WEQLayout layout) {
    Library& library = Lib();
    Window* window = library.Find(id);
    const std::string typeName = Utf8(type);
    if (!window || !IsIdentifier(typeName)) return -1;
    Element element;
    // Numbers are counted per type and window, and removing an element does not give its number
    // back.
    int number = window->lastNumber[typeName];
    // Names of different types can collide: type "a1" with number 1 and type "a" with number 11
    // both give "a11", so the second one moves on to "a12".
    do {
        element.name = typeName + std::to_string(++number);
    } while (window->FindElement(element.name));
    window->lastNumber[typeName] = number;
    element.type = typeName;
    element.parent = Utf8(parentName);
    LayoutFields fields;
    ReadLayout(layout, fields, "AddWEQCtrl");
    // The element gets handles of its own, owned by the library and released in RemoveWEQCtrl; the
    // caller's layout handle stays the caller's.
    element.layout = NewLayout(fields, Owner::Library);
    element.rect = NewRect({}, Owner::Library);
    // Copied before the move below empties the element.
    const std::string name = element.name;
    // Listed before its page object is created, so a callback during the creation can already find
    // it.
    window->elements.push_back(std::move(element));

    std::shared_ptr<Page> page = window->page;
    const std::string object = page->CreateElementObject(name, typeName, Utf8(parentName), library.CtrlPagePath(typeName));
    // Looked up again by name: a callback during the creation may have added or removed elements,
    // or closed the window, leaving older pointers stale.
    if (Element* added = FindElement(id, name.c_str())) added->object = object;
    return number;
}

bool RemoveWEQCtrl(int id, const char* name) {
    Window* window = Lib().Find(id);
    Element* element = FindElement(id, name);
    if (!element) return false;
    // Copied because the erase below destroys the element, while the style record and the page
    // object still have to be found by name.
    const std::string elementName = element->name;
    ReleaseLibraryHandle(element->layout);
    ReleaseLibraryHandle(element->rect);
    // The pointer's distance from the start of the vector is its index. Elements that name this
    // one as their parent keep that name.
    window->elements.erase(window->elements.begin() + (element - window->elements.data()));
    window->styles.erase(elementName);
    std::shared_ptr<Page> page = window->page;
    // Comes last, so whatever the page runs finds the library's records of the element already
    // gone.
    page->RemoveElementObject(elementName);
    return true;
}

bool SetWEQCtrlParent(int id, const char* name, const char* parentName) {
    Element* element = FindElement(id, name);
    if (!element) return false;
    // Changes the record only, without checking that such a parent exists; ResizeWEQCtrlByName
    // reads it at its next call.
    element->parent = Utf8(parentName);
    return true;
}

WEQLayout GetWEQCtrlLayout(int id, const char* name) {
    Element* element = FindElement(id, name);
    return element ? element->layout : 0;
}

bool SetWEQCtrlLayout(int id, const char* name, WEQLayout layout) {
    Element* element = FindElement(id, name);
    // Copies into the element's existing handle, so one obtained from GetWEQCtrlLayout stays valid
    // and shows the new fields.
    return element && WEQ_Layout_FromAnother(element->layout, layout);
}

bool SetWEQCtrlRect(int id, const char* name, const CWEQRect& rect) {
    Element* element = FindElement(id, name);
    if (!element) return false;
    RectFields fields;
    // A bad handle leaves the old rectangle and hasRect as they were.
    if (!ReadRect(rect.handle, fields, "SetWEQCtrlRect")) return false;
    WriteRect(element->rect, fields, "SetWEQCtrlRect");
    // ResizeWEQCtrlByName refuses an element until this is set, which tells a rectangle of zeros
    // from none.
    element->hasRect = true;
    return true;
}

WEQRect GetWEQCtrlRect(int id, const char* name) {
    Element* element = FindElement(id, name);
    return element ? element->rect : 0;
}

bool ResizeWEQCtrlByName(WEQWindow handle, const char* name) {
    Library& library = Lib();
    Window* window = library.Find(handle);
    Element* element = window ? FindElement(window->id, name) : nullptr;
    if (!element || !element->hasRect) return false;
    // Element rectangles share the window's coordinates, while styles are relative to the parent.
    // With the window at (100, 50), the rectangle 120, 80, 220, 110 gives left 20px, top 30px,
    // width 100px, height 30px.
    RectFields rect, origin{window->x, window->y, 0, 0};
    ReadRect(element->rect, rect, "ResizeWEQCtrlByName");
    // A parent with a rectangle replaces the window as origin: one at (110, 60) makes that left
    // 10px and top 20px. A parent without one is skipped, and its own parents are not searched.
    if (const Element* parent = window->FindElement(element->parent); parent && parent->hasRect)
        ReadRect(parent->rect, origin, "ResizeWEQCtrlByName");
    auto px = [](int value) { return std::to_string(value) + "px"; };
    library.SetStyle(*window, element->name, "left", px(Difference(rect.left, origin.left)));
    library.SetStyle(*window, element->name, "top", px(Difference(rect.top, origin.top)));
    library.SetStyle(*window, element->name, "width", px(Difference(rect.right, rect.left)));
    library.SetStyle(*window, element->name, "height", px(Difference(rect.bottom, rect.top)));
    return true;
}

bool SetCtrlPropsByName(int id, const char* name, const char* script) {
    Element* element = FindElement(id, name);
    if (!element) return false;
    element->propsScript = FromUtf8(script);
    // Marks that a script was stored, even an empty one. Nothing runs until ExcuteCtrlPropsByName
    // or ReloadWEQCtrls.
    element->hasPropsScript = true;
    return true;
}

bool ExcuteCtrlPropsByName(int id, const char* name) {
    Element* element = FindElement(id, name);
    return element && Lib().RunStoredScript(id, element->name);
}

bool ReloadWEQCtrls(int id) {
    if (!Lib().Find(id)) return false;
    // The result does not report scripts that fail during the rebuild.
    Lib().RebuildElements(id);
    return true;
}

bool SetWEQCtrlParentORVName(int id, const char* name, const char* parentEngineName) {
    Element* element = FindElement(id, name);
    if (!element) return false;
    element->parentEngineName = Utf8(parentEngineName);
    return true;
}

bool SetWEQCtrlORVName(int id, const char* engineName, const char* name) {
    // The element is found by the last argument; engineName is the value to store, the reverse of
    // the order in SetWEQCtrlParentORVName.
    Element* element = FindElement(id, name);
    if (!element) return false;
    element->engineName = Utf8(engineName);
    return true;
}

bool SetWEQCtrlFusionChild(int id, const char* name, bool fusion) {
    Element* element = FindElement(id, name);
    if (!element) return false;
    element->fusionChild = fusion;
    return true;
}

}  // extern "C"
