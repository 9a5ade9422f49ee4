// The library's plain functions (the handle functions are in Handles.cpp).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

#include "Files.h"
#include "Holders.h"
#include "Library.h"
#include "Text.h"

using weq::protocol::ToPage;

using namespace weq;

namespace {

constexpr int kMaxSide = weq::protocol::kMaxSide;
constexpr uint32_t kDestroyMessage = 0x0002;  // WM_DESTROY
constexpr uint32_t kKeyDownMessage = 0x0100;  // WM_KEYDOWN

// Rectangle arithmetic: in 64 bits, the result clamped to the int range, so that rectangles that
// span the whole range neither overflow nor wrap.
int Clamped(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}
// Widening the first operand makes the whole subtraction 64-bit: INT32_MAX minus -1 gives
// INT32_MAX instead of wrapping to a negative number.
int Difference(int a, int b) { return Clamped(int64_t(a) - b); }
int Sum(int a, int b) { return Clamped(int64_t(a) + b); }

// Element names are stored and looked up through this same conversion, so both sides of a
// comparison have gone through UTF-16 and back.
std::string Utf8(const char* text) { return Utf16ToUtf8(FromUtf8(text)); }

// Null stands for an unknown window, a null name and an unknown element alike. A result that is
// not null therefore also proves that the window exists, which callers rely on.
Element* FindElement(int id, const char* name) {
    Window* window = Lib().Find(id);
    return window && name ? window->FindElement(Utf8(name)) : nullptr;
}

void SetWindowRect(Window& window, int x, int y, int width, int height) {
    window.x = x;
    window.y = y;
    // The size is limited before the right and bottom edges are computed, so the rectangle agrees
    // with the stored width and height. A negative size becomes 0.
    window.width = std::clamp(width, 0, kMaxSide);
    window.height = std::clamp(height, 0, kMaxSide);
    // The existing handle is rewritten in place, so a handle that the application got from
    // GetWEQWindowRect earlier shows the new position.
    WriteRect(window.rectHandle, {x, y, Sum(x, window.width), Sum(y, window.height)}, "window rectangle");
}

// The page's view of the window's size.
void TellSize(Window& window) {
    wire::Writer size = PageProcess::Request(ToPage::Size);
    size.Bool(window.widget).I32(window.width).I32(window.height);
    Lib().Tell(window, size);
    if (window.Stopped()) window.noticeDirty = true;  // its notice follows the size
}

void TellBackground(Window& window) {
    wire::Writer background = PageProcess::Request(ToPage::Background);
    background.U8(window.bgRed).U8(window.bgGreen).U8(window.bgBlue).F64(window.bgAlpha).Bool(window.drawColor);
    Lib().Tell(window, background);
}

// What an element's record holds, as the window's budget counts it.
size_t RecordBytes(const Element& element) {
    // The script counts two bytes for each UTF-16 unit: name "button1", type "button", no parent
    // and a script of 10 units make 7 + 6 + 0 + 20 = 33.
    return element.name.size() + element.type.size() + element.parent.size() +
           element.propsScript.size() * sizeof(char16_t);
}

// Mouse messages as page events: type and button.
bool MouseEvent(uint32_t message, std::string& type, int& button) {
    // Buttons are numbered as in DOM events: 0 is the left, 1 the middle and 2 the right one.
    // Messages that are not listed leave type and button alone and return false.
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
// of that native window under the pointer (client coordinates in lParam, as Windows packs them);
// a key down is the user's gesture in the page last pressed in.
// WM_DESTROY closes the browser windows created in the native window, as a browser's child
// window goes with its parent.
intptr_t WindowProcedure(WEQNativeWindow native, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    Library& library = Lib();
    // Handled before the handler lookup, so that closing the browser windows does not depend on a
    // handler being registered.
    if (message == kDestroyMessage) {
        library.CloseWindowsOf(native);
        return 0;
    }
    auto handler = library.handlers.find(native);
    if (handler == library.handlers.end()) return 0;
    // Counts each message that reaches a registered handler, also those that turn out not to be
    // mouse events.
    ++handler->second->messages;
    // A key goes to the page that the user last pressed a button in: the user's gesture in it.
    if (message == kKeyDownMessage) {
        // The focus is kept as an id and looked up on each key, so when no window has that id the
        // key is simply dropped.
        if (Window* focused = library.Find(handler->second->focusWindow)) library.Activate(*focused);
        return 0;
    }
    std::string type;
    int button = 0;
    if (!MouseEvent(message, type, button)) return 0;
    // Each coordinate is a signed 16-bit half of lParam, and the cast restores the sign:
    // 0x0005FFFE gives x = -2 and y = 5. Without it, a pointer left of the client area would
    // appear far to the right.
    const int x = static_cast<int16_t>(lParam & 0xFFFF);
    const int y = static_cast<int16_t>((lParam >> 16) & 0xFFFF);
    // The wheel's distance is the signed high word of wParam, so 0xFF88 there means -120. The
    // other messages carry no distance and pass 0.
    const int delta = message == 0x020A ? static_cast<int16_t>((wParam >> 16) & 0xFFFF) : 0;
    // Walks the windows from the last to the first, and the first one that contains the point
    // takes the event, so a later entry covers an earlier one.
    for (auto it = library.windows.rbegin(); it != library.windows.rend(); ++it) {
        Window& window = *it->second;
        if (!window.widget || window.native != native) continue;
        // The right and bottom edges are outside: a window at x = 10 with a width of 100 takes 10
        // to 109. A window of zero width or height gets no events.
        if (x < window.x || y < window.y || x >= window.x + window.width || y >= window.y + window.height) continue;
        // Only a press moves the focus; moving, releasing or turning the wheel over another window
        // leaves the keys where they were.
        if (type == "mousedown") handler->second->focusWindow = window.id;
        // The page gets coordinates relative to its own corner: a click at 130 in a window at x =
        // 100 arrives as 30.
        return library.Mouse(window, type, x - window.x, y - window.y, button, delta) ? 1 : 0;
    }
    return 0;
}

}  // namespace

extern "C" {

// ---- start and stop ----

void SetSubprocessPath(const char* path) { Lib().subprocessPath = Utf8(path); }
void SetDisableWebSecurity(bool disable) { Lib().webSecurityDisabled = disable; }
bool IsInitializedWEQ() { return Lib().initialized; }

// Both pointer arguments are ignored and the result is always true. The template is not started
// when the pages run on threads or a page runner is set.
bool InitializeWEQ(void*, void*) {
    Library& library = Lib();
    library.initialized = true;
    // The template of the page processes starts now, beside the application's own start.
    if (!library.pagesOnThreads && !library.pageRunner) library.Spawner();
    return true;
}

void WEQDoMessageLoopWork(int) { Lib().DoWork(); }

void ShutdownWEQ() { Lib().Shutdown(); }

// ---- windows ----

int NewWEQWindowID() { return Lib().NewWindow(); }

WEQWindow GetWEQWindowFromId(int id) { return Lib().Find(id); }

bool CreateWEQWidget(int id, WEQRect rect, WEQNativeWindow parent, bool offscreen, bool popup, int frameRate,
                     bool transparent) {
    // A window becomes a widget once; a second call returns false and changes nothing.
    Window* window = Lib().Find(id);
    if (!window || window->widget) return false;
    RectFields fields;
    // A rectangle that cannot be read does not stop the creation: ReadRect reports a dead handle
    // and fields keeps its initial values.
    ReadRect(rect, fields, "CreateWEQWidget");
    window->widget = true;
    window->native = parent;
    window->offscreen = offscreen;
    window->popup = popup;
    window->frameRate = frameRate;
    window->transparent = transparent;
    // The rectangle holds edges, not a size: {10, 20, 110, 70} gives a window of 100 by 50 at (10,
    // 20). Edges in reverse order give a negative difference, which SetWindowRect turns into 0.
    SetWindowRect(*window, fields.left, fields.top, Difference(fields.right, fields.left),
                  Difference(fields.bottom, fields.top));
    // Comes after widget and the size are set, because the message is built from these fields.
    TellSize(*window);
    Lib().TellPosts(*window, false);
    return true;
}

bool MoveWEQWindow(WEQWindow handle, int x, int y, int width, int height) {
    Window* window = Lib().Find(handle);
    if (!window) return false;
    // Compared before SetWindowRect overwrites the old size, and with the same limits applied.
    // Asking again for a size above kMaxSide is thus no resize, since the stored value is already
    // kMaxSide.
    const bool resized = std::clamp(width, 0, kMaxSide) != window->width ||
                         std::clamp(height, 0, kMaxSide) != window->height;
    SetWindowRect(*window, x, y, width, height);
    // The size message carries no position, so a mere move sends nothing to the page.
    if (resized) TellSize(*window);
    return true;
}

WEQRect GetWEQWindowRect(int id) {
    Window* window = Lib().Find(id);
    // The handle stays the library's: WEQ_Rect_Delete refuses it, and it changes along with the
    // window. An unknown window gives 0.
    return window ? window->rectHandle : 0;
}

bool SetWEQWindowTitle(int id, const char* title) {
    Window* window = Lib().Find(id);
    if (!window) return false;
    window->title = Utf8(title);
    wire::Writer message = PageProcess::Request(ToPage::Title);
    message.Bytes(window->title);
    Lib().Tell(*window, message);
    return true;
}

bool SetWEQWindowBgColor(int id, uint8_t red, uint8_t green, uint8_t blue, float alpha) {
    Window* window = Lib().Find(id);
    if (!window) return false;
    window->bgRed = red;
    window->bgGreen = green;
    window->bgBlue = blue;
    // NaN is tested first because std::clamp would pass it through: comparisons with NaN are
    // false.
    window->bgAlpha = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);
    TellBackground(*window);
    return true;
}

bool SetWEQWindowBgImage(int id, const char* path) {
    Library& library = Lib();
    Window* window = library.Find(id);
    if (!window) return false;
    std::string file = ToLinuxPath(Utf8(path));
    // A relative path is tried under the image folder first and is replaced only when a regular
    // file is there; otherwise it stays as given. Absolute paths skip the folder.
    if (!file.empty() && file[0] != '/' && !library.imageDir.empty()) {
        const std::string underImages = JoinPath(ToLinuxPath(library.imageDir), file);
        if (IsRegularFile(underImages)) file = underImages;
    }
    // Recorded before the page is asked, so the path stays set even when the call returns false.
    window->bgImagePath = file;
    if (file.empty() && !window->Started()) return true;  // a page not started has no picture to drop
    // The page reads and decodes the picture, in its own memory.
    wire::Writer image = PageProcess::Request(ToPage::BackgroundImage);
    image.Bytes(file);
    const std::shared_ptr<PageProcess> page = library.PageFor(*window);
    // Waits for the page's reply. No reply counts as a failure, just like a reply of false.
    const std::optional<std::string> answer = page->Ask(image);
    if (!answer) return false;
    wire::Reader in(*answer);
    return in.Bool();
}

bool SetWEQWindowDrawColor(int id, bool drawColor) {
    Window* window = Lib().Find(id);
    if (!window) return false;
    window->drawColor = drawColor;
    TellBackground(*window);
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
    // Each native window has one handler, made on the first request; later calls return the same
    // one. The map holds it by pointer, so the address given to the application stays the same
    // when the map grows.
    auto& entry = Lib().handlers[native];
    if (!entry) {
        entry = std::make_unique<WEQClientHandlerObject>();
        entry->native = native;
    }
    if (handler) *handler = entry.get();
    return &WindowProcedure;
}

bool SetClientHandlerDrawPaintCallback(WEQClientHandler handler, WEQPaintCallback callback, void*) {
    // The handle is looked up and not used directly, so one that FindHandler does not find gives
    // false. The last argument is ignored.
    WEQClientHandlerObject* entry = Lib().FindHandler(handler);
    if (!entry) return false;
    entry->paint = callback;
    return true;
}

const WEQBmpData* GetWEQWindowBmpData(WEQWindow handle) {
    Window* window = Lib().Find(handle);
    // Null until the window has a bitmap. The result points into the window's own record, so it
    // must not be used after the window is gone.
    return window && window->hasBitmap ? &window->bmpData : nullptr;
}

uint8_t* GetWEQWindowBmpBits(WEQWindow handle) {
    Window* window = Lib().Find(handle);
    return window && window->hasBitmap ? window->memDC.bits : nullptr;
}

int GetWEQWindowBmpWidth(WEQWindow handle) {
    Window* window = Lib().Find(handle);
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
    // The conversion works on a local string, so a failure leaves the window's current URL and
    // page alone and only adds an error.
    if (!CodePageToUtf16(url, text)) {
        // Refused rather than read another way: the page stays as it is.
        if (Window* window = Lib().Find(id)) Lib().AddError(*window, "LoadURL: the URL is not valid in the code page");
        return false;
    }
    return Lib().Load(id, Utf16ToUtf8(text));
}

bool Refresh(int id) {
    Window* window = Lib().Find(id);
    if (!window) return false;
    // Copied, so that the argument of Load does not refer to the window's own url field while Load
    // works on that window.
    const std::string url = window->url;
    return Lib().Load(id, url);
}

bool Reload(int id) { return Refresh(id); }

bool SetWEQPackageFiles(int id, const char* path) {
    Window* window = Lib().Find(id);
    if (!window || !path) return false;
    std::u16string text;
    if (!CodePageToUtf16(path, text)) {
        Lib().AddError(*window, "SetWEQPackageFiles: the path is not valid in the code page");
        return false;
    }
    const std::string folder = ToLinuxPath(Utf16ToUtf8(text));
    // The same folder is listed once, and the list keeps the order in which folders were first
    // given.
    if (std::find(window->packages.begin(), window->packages.end(), folder) == window->packages.end())
        window->packages.push_back(folder);
    // The folder is recorded in either case; the result only says whether it is a directory at the
    // moment of the call.
    return IsDirectory(folder);
}

void SetWEQCtrlDir(const char* path) { Lib().ctrlDir = Utf8(path); }

// Sends both limits at once, whichever of them was changed. The two setters below pass it to
// TellPages, which applies it to the pages.
void TellLimits(Library& library, PageProcess& page) {
    wire::Writer limits = PageProcess::Request(ToPage::Limits);
    limits.I32(library.limits.timeMs).U64(library.limits.heapBytes);
    page.Send(limits);
}

bool SetWEQScriptTimeLimit(int milliseconds) {
    // Refused before anything is stored, so the previous limit stays in force; the heap limit
    // works the same way with its minimum.
    if (milliseconds < 1) return false;
    Lib().limits.timeMs = milliseconds;
    Lib().TellPages(TellLimits);
    return true;
}

bool SetWEQScriptHeapLimit(uint64_t bytes) {
    if (bytes < ScriptLimits::kMinHeapBytes) return false;
    Lib().limits.heapBytes = bytes;
    Lib().TellPages(TellLimits);
    return true;
}
void SetWEQImageDir(const char* path) { Lib().imageDir = Utf8(path); }

bool ExecuteJavaScript(int id, const char* script, bool wait, WEQValue* value) {
    Library& library = Lib();
    // Logged before any check, so calls for an unknown window or with a null script are recorded
    // too.
    library.LogScriptCall(id, script, wait, value != nullptr);
    Window* window = library.Find(id);
    Var result;
    bool ok = false;
    // A script of exactly kMaxSourceBytes is still accepted; a longer one is not sent and leaves
    // an error in the window.
    if (window && script && std::strlen(script) > kMaxSourceBytes) {
        library.AddError(*window, "ExecuteJavaScript: the script is larger than " + SizeText(kMaxSourceBytes));
    } else if (window && script) {
        // Without waiting, the script is queued: it runs in the page's turn, before anything asked
        // of the page after it.
        wire::Writer run = PageProcess::Request(ToPage::Run);
        run.Bytes(script).Bool(wait);
        const std::shared_ptr<PageProcess> page = library.PageFor(*window);
        if (!wait) {
            page->Send(run);
            // Without waiting, true means only that the page was alive after the message was sent,
            // not that the script succeeded. With waiting, the result comes from the page's
            // answer.
            ok = page->Alive();
        } else if (const std::optional<std::string> answer = page->Ask(run)) {
            wire::Reader in(*answer);
            ok = in.Bool();
            result = in.Value();
            // Checked after both reads: an answer that ends too early counts as a failure, and a
            // value that was only partly read is replaced by null.
            if (!in.Ok()) {
                ok = false;
                result = Var::Null();
            }
        }
    }
    // The value is written even when the call failed, so the application does not keep an old
    // result. A handle of 0 asks for a new value, while any other is overwritten in place and
    // keeps its number. Without waiting, nothing is written.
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
    // There is one callback for each event number: a new one replaces the old, and null removes
    // it.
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
    const std::string parent = Utf8(parentName);
    // Estimated before the name exists: the name repeats the type and adds a number, for which 16
    // bytes are more than enough. For "button" without a parent this asks for 28 free bytes,
    // though "button1" is then charged 7 + 6 = 13.
    if (window->elementBytes + 2 * typeName.size() + parent.size() + 16 > kMaxElementBytes) {
        library.AddError(*window, "AddWEQCtrl: the window's element records are full (" + SizeText(kMaxElementBytes) + ")");
        return -1;
    }
    Element element;
    // Numbering goes on from the last number of this type, so a removed element's number is not
    // given out again.
    int number = window->lastNumber[typeName];
    do {
        element.name = typeName + std::to_string(++number);
    } while (window->FindElement(element.name));
    window->lastNumber[typeName] = number;
    element.type = typeName;
    element.parent = parent;
    LayoutFields fields;
    ReadLayout(layout, fields, "AddWEQCtrl");
    // The layout's fields are copied into a handle of the element's own, so the caller may change
    // or delete its layout afterwards.
    element.layout = NewLayout(fields, Owner::Library);
    element.rect = NewRect({}, Owner::Library);
    window->elementBytes += RecordBytes(element);
    wire::Writer add = PageProcess::Request(ToPage::AddElement);
    // The message is built before the element is moved into the list, since the move leaves the
    // local one without its strings.
    protocol::WriteElements(add, {library.Spec(element)});
    window->elements.push_back(std::move(element));
    library.Tell(*window, add);
    return number;
}

bool RemoveWEQCtrl(int id, const char* name) {
    Window* window = Lib().Find(id);
    Element* element = FindElement(id, name);
    // This check covers the window too, because an element is found only in an existing window.
    if (!element) return false;
    // The name is copied because the erase below destroys it, and the message to the page is built
    // after that.
    const std::string elementName = element->name;
    window->elementBytes -= RecordBytes(*element);
    // Erasing an Element does not release its handles, as they are plain numbers, so this has to
    // happen first.
    ReleaseLibraryHandle(element->layout);
    ReleaseLibraryHandle(element->rect);
    window->elements.erase(window->elements.begin() + (element - window->elements.data()));
    wire::Writer remove = PageProcess::Request(ToPage::RemoveElement);
    remove.Bytes(elementName);
    Lib().Tell(*window, remove);
    return true;
}

bool SetWEQCtrlParent(int id, const char* name, const char* parentName) {
    Element* element = FindElement(id, name);
    if (!element) return false;
    // The parent need not exist: ResizeWEQCtrlByName then measures from the window's corner. Only
    // the record changes here, and no message goes to the page.
    element->parent = Utf8(parentName);
    return true;
}

WEQLayout GetWEQCtrlLayout(int id, const char* name) {
    Element* element = FindElement(id, name);
    return element ? element->layout : 0;
}

bool SetWEQCtrlLayout(int id, const char* name, WEQLayout layout) {
    Element* element = FindElement(id, name);
    // Copies the fields into the element's own layout, so a handle obtained through
    // GetWEQCtrlLayout stays valid and shows the new values.
    return element && WEQ_Layout_FromAnother(element->layout, layout);
}

bool SetWEQCtrlRect(int id, const char* name, const CWEQRect& rect) {
    Element* element = FindElement(id, name);
    if (!element) return false;
    RectFields fields;
    // When the source cannot be read, the element keeps its old rectangle and hasRect is not set.
    if (!ReadRect(rect.handle, fields, "SetWEQCtrlRect")) return false;
    WriteRect(element->rect, fields, "SetWEQCtrlRect");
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
    // An element has no usable rectangle until SetWEQCtrlRect has succeeded for it, so nothing is
    // sent before that.
    if (!element || !element->hasRect) return false;
    // Positions count from the window's corner unless the parent has a rectangle of its own. With
    // a parent at (100, 50), the rectangle {120, 80, 220, 110} gives left 20px, top 30px, width
    // 100px and height 30px.
    RectFields rect, origin{window->x, window->y, 0, 0};
    ReadRect(element->rect, rect, "ResizeWEQCtrlByName");
    if (const Element* parent = window->FindElement(element->parent); parent && parent->hasRect)
        ReadRect(parent->rect, origin, "ResizeWEQCtrlByName");
    const std::pair<const char*, int> styles[] = {{"left", Difference(rect.left, origin.left)},
                                                   {"top", Difference(rect.top, origin.top)},
                                                   {"width", Difference(rect.right, rect.left)},
                                                   {"height", Difference(rect.bottom, rect.top)}};
    for (const auto& [property, value] : styles) {
        wire::Writer style = PageProcess::Request(ToPage::SetStyle);
        style.Bytes(element->name).Bytes(property).Bytes(std::to_string(value) + "px");
        library.Tell(*window, style);
    }
    return true;
}

bool SetCtrlPropsByName(int id, const char* name, const char* script) {
    Window* window = Lib().Find(id);
    Element* element = FindElement(id, name);
    if (!element) return false;
    std::u16string text = FromUtf8(script);
    // The subtraction may wrap when the new script is shorter, but unsigned arithmetic brings the
    // sum back: with 40 bytes before, 10 old units and 4 new ones, the result is 28.
    const size_t before = RecordBytes(*element), after = before + (text.size() - element->propsScript.size()) * 2;
    // Only growth is checked, so a shorter script is accepted even when the budget is exhausted.
    if (after > before && window->elementBytes - before + after > kMaxElementBytes) {
        Lib().AddError(*window, "SetCtrlPropsByName: the window's element records are full (" +
                                    SizeText(kMaxElementBytes) + ")");
        return false;
    }
    window->elementBytes = window->elementBytes - before + after;
    // Replaces the earlier script and does not run it; ExcuteCtrlPropsByName runs what is stored
    // here.
    element->propsScript = std::move(text);
    element->hasPropsScript = true;
    return true;
}

bool ExcuteCtrlPropsByName(int id, const char* name) {
    Element* element = FindElement(id, name);
    // Find(id) can be dereferenced because the element before it was found in that same window.
    return element && Lib().RunStoredScript(*Lib().Find(id), *element);
}

bool ReloadWEQCtrls(int id) {
    Window* window = Lib().Find(id);
    if (!window) return false;
    Lib().RebuildElements(*window);
    return true;
}

bool SetWEQCtrlParentORVName(int id, const char* name, const char* parentEngineName) {
    Element* element = FindElement(id, name);
    if (!element) return false;
    element->parentEngineName = Utf8(parentEngineName);
    return true;
}

bool SetWEQCtrlORVName(int id, const char* engineName, const char* name) {
    // The engine's name comes before the element's name in the arguments, the reverse of the other
    // setters; the element is looked up by the last one.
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
