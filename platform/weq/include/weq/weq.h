#pragma once
// The browser-window library: off-screen browser windows whose pages run in an embedded script
// engine, named elements inside those pages, scripts with results, page-to-application
// callbacks, and value, array, rectangle and layout handles. docs/weq.md gives the contract.
//
// Pages: every page runs in a process of its own (the subprocess program), watched by a hang
// monitor. A call that waits for its page waits at most the script time limit and a margin; a
// page that has not answered by then, or that crashes or runs out of memory, is ended, and its
// window shows a notice over its last picture until another page is loaded. A call never waits
// for a page beyond that, whatever the page does.
//
// Threads: every function except the handle functions (WEQ_Value_*, WEQ_Array_*, WEQ_Rect_*,
// WEQ_Layout_*) is called on one thread, the user-interface thread; callbacks run on it.
// The handle functions may be called from any thread.
//
// Text: every function takes one encoding, never guessed. LoadURL and SetWEQPackageFiles take
// "code page" text: narrow text in the runtime locale's code page (win::setlocale), refused when
// it is not valid there; a path that the code page cannot represent is passed as a file:// URL
// whose other bytes are percent-encoded UTF-8. Every other text, scripts included, is UTF-8
// (ill-formed sequences become U+FFFD). Paths may be Windows paths (backslashes, drive letters);
// they are mapped to Linux paths.
//
// Handles are 64-bit values, 0 is "no handle". Whoever creates a handle deletes it; a handle that
// a getter returns belongs to the library (or to the handle it came from) and is copied for later
// use. Misuse (double deletes, stale or foreign handles) is detected, counted and harmless.
#include <cstdint>

#define WEQ_API __attribute__((visibility("default")))

typedef uint64_t WEQValue;
typedef uint64_t WEQArray;
typedef uint64_t WEQRect;
typedef uint64_t WEQLayout;

// A browser window as the paint, move, user-data and resize calls name it.
typedef struct WEQWindowObject* WEQWindow;
// The client handler that the library keeps for one native window.
typedef struct WEQClientHandlerObject* WEQClientHandler;
// A native window handle (an HWND).
typedef void* WEQNativeWindow;

// The library's window procedure for a native window: the host calls it with the window's
// messages (mouse messages reach the page under the pointer; WM_DESTROY closes the browser
// windows created in that native window and its client handler). Returns 1 when a page took the
// message, else 0.
typedef intptr_t (*WEQWindowProc)(WEQNativeWindow window, uint32_t message, uintptr_t wParam, intptr_t lParam);
// Called on the user-interface thread, from WEQDoMessageLoopWork, when a window's bitmap changed.
typedef void (*WEQPaintCallback)(WEQWindow window);

// The system's holders of one handle each. Each is a class whose only data member is the 64-bit
// handle and whose destructor is user-provided (it deletes the handle); the library relies on
// exactly that shape.
class CWEQValue;
class CWEQArray;
class CWEQRect;
class CWEQLayout;

// A page-to-application callback: gets the page's arguments (the array belongs to the library)
// and returns a new value, which the library takes over and deletes.
typedef CWEQValue (*WEQCtrlCallBackFunc)(const CWEQArray& args);

// The value kinds.
enum WEQValueType { WEQ_VALUE_NULL = 0, WEQ_VALUE_BOOL, WEQ_VALUE_INT, WEQ_VALUE_DOUBLE, WEQ_VALUE_STRING, WEQ_VALUE_ARRAY };

// The memory device context of a window's bitmap: premultiplied BGRA (Cairo's ARGB32 on a
// little-endian machine), top-down, stride bytes per row.
struct WEQMemDC {
    int32_t width;
    int32_t height;
    int32_t stride;
    int32_t reserved;
    uint8_t* bits;
};

// The bitmap record of a window: four 64-bit fields.
struct WEQBmpData {
    uint64_t memDC;  // const WEQMemDC*
    uint64_t size;   // bytes of the bitmap (stride * height)
    uint64_t bits;   // uint8_t*, the same as memDC->bits
    uint64_t rect;   // WEQRect of the bitmap (0, 0, width, height), the library's
};

extern "C" {

// ---- start and stop ----
// The program that runs the pages (UTF-8): a path relative to the library's folder, or absolute;
// a ".exe" at its end is dropped when only the name without it exists. "" is "weq_subprocess".
WEQ_API void SetSubprocessPath(const char* path);
WEQ_API void SetDisableWebSecurity(bool disable);
WEQ_API bool IsInitializedWEQ();
// Starts the library; true (also when it runs already). Both arguments are reserved (0).
WEQ_API bool InitializeWEQ(void* instance, void* settings);
// One pass of the library's work: each page's due timers, then its bitmap (the pages side by side,
// each waited for as long as any answer), then the paint callbacks. The argument is reserved (0).
WEQ_API void WEQDoMessageLoopWork(int reserved);
// Closes every window; handles stay valid. A second call does nothing.
WEQ_API void ShutdownWEQ();

// ---- windows ----
WEQ_API int NewWEQWindowID();  // 1, 2, ...; the window (with an empty page) exists from here on
WEQ_API WEQWindow GetWEQWindowFromId(int id);  // null for an unknown id
// Gives the window its native parent and its bitmap, of the rectangle's size. The flags are kept
// (docs/weq.md). False for an unknown id or a second call.
WEQ_API bool CreateWEQWidget(int id, WEQRect rect, WEQNativeWindow parent, bool offscreen, bool popup, int frameRate,
                             bool transparent);
WEQ_API bool MoveWEQWindow(WEQWindow window, int x, int y, int width, int height);
WEQ_API WEQRect GetWEQWindowRect(int id);  // the library's rectangle; 0 for an unknown id
WEQ_API bool SetWEQWindowTitle(int id, const char* title);  // UTF-8
WEQ_API bool SetWEQWindowBgColor(int id, uint8_t red, uint8_t green, uint8_t blue, float alpha);
WEQ_API bool SetWEQWindowBgImage(int id, const char* path);  // UTF-8, PNG; relative: under the image folder
WEQ_API bool SetWEQWindowDrawColor(int id, bool drawColor);
WEQ_API void SetWEQWindowUserData(WEQWindow window, void* data);
WEQ_API void* GetWEQWindowUserData(WEQWindow window);
// The procedure and client handler of a native window (one of each per native window; a second
// call gives the same ones). handler may be null.
WEQ_API WEQWindowProc GetWindowProc(WEQNativeWindow window, WEQClientHandler* handler);
WEQ_API bool SetClientHandlerDrawPaintCallback(WEQClientHandler handler, WEQPaintCallback callback, void* reserved);
// The window's bitmap record, valid until the next WEQDoMessageLoopWork or ShutdownWEQ; null
// before the window has its first bitmap.
WEQ_API const WEQBmpData* GetWEQWindowBmpData(WEQWindow window);
WEQ_API uint8_t* GetWEQWindowBmpBits(WEQWindow window);
WEQ_API int GetWEQWindowBmpWidth(WEQWindow window);
WEQ_API int GetWEQWindowBmpHeight(WEQWindow window);

// ---- pages ----
// Loads a local HTML file (a path or a file:// URL, code page) and runs its scripts; nothing is
// ever fetched from the network. False when the page cannot be read (the window then shows an
// empty page) or the URL is not valid in the code page (the page stays as it was).
WEQ_API bool LoadURL(int id, const char* url);
WEQ_API bool Refresh(int id);  // loads the last page again, from its file
WEQ_API bool Reload(int id);   // the same as Refresh
WEQ_API bool SetWEQPackageFiles(int id, const char* path);  // code page (or a file:// URL); a package folder
WEQ_API void SetWEQCtrlDir(const char* path);    // UTF-8; the control-page folder
WEQ_API void SetWEQImageDir(const char* path);   // UTF-8; the image folder
// Runs a script (UTF-8) in the window's page. With wait, it has run before this returns, and
// *value (a value handle; 0 makes a new one) receives the result; a failed script leaves null;
// false when the script failed. Without wait, the script is queued for the page, after every call
// before it, and *value is not touched; true once it is queued (a failure is the window's error
// line). False for an unknown id, or a page that is gone.
WEQ_API bool ExecuteJavaScript(int id, const char* script, bool wait, WEQValue* value);
// Registers the function for callback number event of the window (replacing an earlier one; a
// null function removes it).
WEQ_API bool AddWEQCtrlCallBackFunc(int id, int event, WEQCtrlCallBackFunc function);

// ---- script limits (for every page, those loaded already included; docs/weq.md) ----
// A script that runs longer than this, counted from the library's entry into the page and
// without the time spent in the application's callbacks, is stopped as a failing script, and
// its page is hung from then on: no timer, ready function or event handler of it runs again.
// Default 5000 ms; false (and the limit unchanged) below 1.
WEQ_API bool SetWEQScriptTimeLimit(int milliseconds);
// The bytes each page's script heap may hold; past them the page's allocation fails as
// Duktape's out-of-memory error. Default 256 MiB; false (and the limit unchanged) below 1 MiB.
WEQ_API bool SetWEQScriptHeapLimit(uint64_t bytes);

// ---- elements (names, types and scripts UTF-8) ----
// Adds an element of the browser type under the parent element ("" for none) with a copy of the
// layout. Returns the number that its name ends with (name = type + number), or -1.
WEQ_API int AddWEQCtrl(int id, const char* type, const char* parentName, WEQLayout layout);
WEQ_API bool RemoveWEQCtrl(int id, const char* name);
WEQ_API bool SetWEQCtrlParent(int id, const char* name, const char* parentName);
WEQ_API WEQLayout GetWEQCtrlLayout(int id, const char* name);  // the element's; 0 when unknown
WEQ_API bool SetWEQCtrlLayout(int id, const char* name, WEQLayout layout);
WEQ_API bool SetWEQCtrlRect(int id, const char* name, const CWEQRect& rect);
WEQ_API WEQRect GetWEQCtrlRect(int id, const char* name);  // the element's; 0 when unknown
// Applies the element's rectangle to its style record (left, top, width, height).
WEQ_API bool ResizeWEQCtrlByName(WEQWindow window, const char* name);
WEQ_API bool SetCtrlPropsByName(int id, const char* name, const char* script);  // replaces the stored script
WEQ_API bool ExcuteCtrlPropsByName(int id, const char* name);  // runs the stored script
// Creates every element's page object again and runs the stored scripts, in element order.
WEQ_API bool ReloadWEQCtrls(int id);
WEQ_API bool SetWEQCtrlParentORVName(int id, const char* name, const char* parentEngineName);
WEQ_API bool SetWEQCtrlORVName(int id, const char* engineName, const char* name);
WEQ_API bool SetWEQCtrlFusionChild(int id, const char* name, bool fusion);

// ---- values ----
WEQ_API WEQValue WEQ_Value_CreateNull();
WEQ_API WEQValue WEQ_Value_CreateInt(int value);
WEQ_API WEQValue WEQ_Value_CreateBool(bool value);
WEQ_API WEQValue WEQ_Value_CreateDouble(double value);
WEQ_API WEQValue WEQ_Value_CreateString(const char* utf8);
WEQ_API WEQValue WEQ_Value_CreateWString(const char16_t* text);
WEQ_API WEQValue WEQ_Value_CreateArray(WEQArray array);  // holds a copy of the array
WEQ_API WEQValue WEQ_Value_CreateValue(WEQValue other);  // a deep copy; null for a bad handle
WEQ_API void WEQ_Value_DeleteValue(WEQValue value);
WEQ_API WEQValueType WEQ_Value_GetType(WEQValue value);
// Reads: a bool as itself, a number != 0 as true, a text as true when not empty, an array as true.
WEQ_API bool WEQ_Value_GetBool(WEQValue value);
// Reads: a bool as 0 or 1, a double truncated toward zero and clamped to 32 bits (NaN 0); else 0.
WEQ_API int WEQ_Value_GetInt(WEQValue value);
WEQ_API double WEQ_Value_GetDouble(WEQValue value);  // an int or double; a bool as 0 or 1; else 0
// The text (NUL-terminated UTF-16, owned by the value) of a text value; null for other kinds.
WEQ_API const char16_t* WEQ_Value_GetWString(WEQValue value);
WEQ_API WEQArray WEQ_Value_GetArray(WEQValue value);  // owned by the value; 0 for other kinds

// ---- arrays ----
WEQ_API WEQArray WEQ_Array_CreateArray();
WEQ_API WEQArray WEQ_Array_CreateArrayByAnother(WEQArray other);  // a deep copy; empty for a bad handle
WEQ_API void WEQ_Array_DeleteArray(WEQArray array);
WEQ_API int WEQ_Array_GetLength(WEQArray array);
WEQ_API WEQValue WEQ_Array_GetValue(WEQArray array, int index);  // owned by the array; 0 out of range
WEQ_API bool WEQ_Array_AddValue(WEQArray array, WEQValue value);  // appends a copy

// ---- rectangles ----
WEQ_API WEQRect WEQ_Rect_Create(int left, int top, int right, int bottom);
WEQ_API WEQRect WEQ_Rect_CreateNull();
WEQ_API WEQRect WEQ_Rect_CreateByAnother(WEQRect other);  // all zero for a bad handle
WEQ_API void WEQ_Rect_Delete(WEQRect rect);
WEQ_API bool WEQ_Rect_EqualAnother(WEQRect rect, WEQRect other);  // false when either is bad
WEQ_API bool WEQ_Rect_Set(WEQRect rect, int left, int top, int right, int bottom);
WEQ_API int WEQ_Rect_GetLeft(WEQRect rect);
WEQ_API int WEQ_Rect_GetTop(WEQRect rect);
WEQ_API int WEQ_Rect_GetRight(WEQRect rect);
WEQ_API int WEQ_Rect_GetBottom(WEQRect rect);

// ---- layouts: the eight fields of a relative layout ----
WEQ_API WEQLayout WEQ_Layout_CreateNull();
WEQ_API WEQLayout WEQ_Layout_CreateByAnother(WEQLayout other);
WEQ_API void WEQ_Layout_Delete(WEQLayout layout);
WEQ_API bool WEQ_Layout_FromAnother(WEQLayout layout, WEQLayout other);  // copies other into layout
WEQ_API void WEQ_Layout_SetHorAlign(WEQLayout layout, int value);
WEQ_API void WEQ_Layout_SetHorValue(WEQLayout layout, int value);
WEQ_API void WEQ_Layout_SetHorSpaceType(WEQLayout layout, int value);
WEQ_API void WEQ_Layout_SetWidthValue(WEQLayout layout, int value);
WEQ_API void WEQ_Layout_SetVerAlign(WEQLayout layout, int value);
WEQ_API void WEQ_Layout_SetVerValue(WEQLayout layout, int value);
WEQ_API void WEQ_Layout_SetVerSpaceType(WEQLayout layout, int value);
WEQ_API void WEQ_Layout_SetHeightValue(WEQLayout layout, int value);
WEQ_API int WEQ_Layout_GetHorAlign(WEQLayout layout);
WEQ_API int WEQ_Layout_GetHorValue(WEQLayout layout);
WEQ_API int WEQ_Layout_GetHorSpaceType(WEQLayout layout);
WEQ_API int WEQ_Layout_GetWidthValue(WEQLayout layout);
WEQ_API int WEQ_Layout_GetVerAlign(WEQLayout layout);
WEQ_API int WEQ_Layout_GetVerValue(WEQLayout layout);
WEQ_API int WEQ_Layout_GetVerSpaceType(WEQLayout layout);
WEQ_API int WEQ_Layout_GetHeightValue(WEQLayout layout);

}  // extern "C"
