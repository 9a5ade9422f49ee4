#pragma once
// Inspection and automation interface of the engine stand-in, for tests and tools only.
// Kept apart from the engine interface that the system uses.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "orv/CtrlPlugIn.h"
#include "orv/Export.h"
#include "orv/ScriptFunction.h"

namespace orvengine {

// Blocks from ORV::Alloc not yet freed.
ORV_EXPORT long LiveAllocations();
// Engine objects (controls, areas, graphics, components) alive.
ORV_EXPORT size_t LiveObjects();
// The bytes the process holds in live heap blocks: the allocator's in-use bytes (mapped blocks
// included) and the memory the calling thread's engine pool took from the system, less that
// pool's free blocks and uncut memory. Benchmarks take the difference around a fill for the
// memory it keeps.
ORV_EXPORT size_t HeapBytesInUse();
// Releases of handles that named nothing any more.
ORV_EXPORT size_t StaleReleases();

// Creates and completes a control implemented by object (which the caller keeps alive longer
// than the control), under parent (a null handle: top level).
ORV_EXPORT ORV::ORVJSObject CreateTestControl(IORVCtrlPlugIn* object, const char* typeName, const char* name,
                                              const ORV::ORVJSObject& parent = ORV::ORVJSObject(),
                                              ORV::ScriptFunctionMapGetter scripts = nullptr);
// Destroys a control and its subtree.
ORV_EXPORT void DestroyTestControl(const ORV::ORVJSObject& handle);

// ---- skin windows and controls built from plug-ins ----

// Loads a control plug-in (.octrl) as the engine's own loader does. False, with LastError().
ORV_EXPORT bool LoadPlugIn(const char* path);
// The last problem the engine reported (skin or template file, line and reason; plug-in loading).
ORV_EXPORT std::string LastError();
// Whether reports also go to standard error (on at first); LastError keeps them either way. A
// fuzzer, which feeds the engine nothing but bad files, turns it off.
ORV_EXPORT void EchoReports(bool on);
// Ends every skin that OpenSkin opened, for tools that open skins by the thousand (a skin
// otherwise lives until the process ends). The windows made from them stay until DestroyWindow;
// the skin and window pointers that OpenSkin and CreateSkinWindow gave are gone.
ORV_EXPORT void CloseAllSkins();
// An offscreen skin window with an empty form of the given size; pictures with relative paths
// are looked up in skinFolder.
ORV_EXPORT ORV::ORVJSObject CreateTestWindow(int width, int height, const char* skinFolder = "");
// The window's form (its root control).
ORV_EXPORT ORV::ORVJSObject WindowRoot(const ORV::ORVJSObject& window);
// Builds a control of a registered type under parent (a control of the window; null: the form),
// completes it and lays the window out. A null handle when no plug-in registers the type.
ORV_EXPORT ORV::ORVJSObject AddControl(const ORV::ORVJSObject& window, const ORV::ORVJSObject& parent,
                                       const char* type, const char* name);
// The same from the template text given instead of the type's own: the plug-in's class and
// script functions over another template (for the template fuzz target). Null, with the reason
// in LastError, for an unregistered type or a text that is no template. The template is kept
// until ReleaseGivenTemplates, which may only run once no control built from one is left.
ORV_EXPORT ORV::ORVJSObject AddControlFromTemplate(const ORV::ORVJSObject& window, const ORV::ORVJSObject& parent,
                                                   const char* type, const std::string& templateText,
                                                   const char* name);
ORV_EXPORT void ReleaseGivenTemplates();
// Every type the loaded plug-ins register, in load order.
ORV_EXPORT std::vector<std::string> RegisteredTypes();

// ---- input handlers ----

// A script function of a registered type that the engine runs for the user's input: one that the
// type's template binds to an input event of an area (every area event but "finishCreate" and
// "resize"), or the class's "mouseUp" or "wheelEvent", which the engine calls by name (the
// release of a press, the wheel over an area that takes it). where: the bindings ("Area.event",
// joined by ", ") or "by name". A function the template names but the class lacks is none.
struct InputHandler {
    std::string type;
    std::string function;
    std::string where;
};
// Those of every registered type, read from the types' templates and script maps, in
// registration order and then template order.
ORV_EXPORT std::vector<InputHandler> InputHandlers();
// What the hook hears: a handler the engine enters (an input handler as above, or a subscribed
// receiver of another control's custom event), and a receiver that a control subscribes (the
// receivers are code's, not the templates': InputHandlers cannot list them).
enum class HandlerNote { Entered, Subscribed };
using InputHandlerHook = void (*)(HandlerNote note, const std::string& type, const std::string& function);
// Sets the hook (null: none, the default). It runs before the function, on the dispatching thread.
ORV_EXPORT void SetInputHandlerHook(InputHandlerHook hook);
// The skin window that shows a control.
ORV_EXPORT ORV::ORVJSObject WindowOf(const ORV::ORVJSObject& control);
// Lays out and draws what changed (what the per-message work does for one window).
ORV_EXPORT void RunWindowWork(const ORV::ORVJSObject& window);
ORV_EXPORT void DestroyWindow(const ORV::ORVJSObject& window);
// Returns a test window to the state CreateTestWindow gave it, for fuzzers that keep one window
// across inputs: every control under the form is destroyed (with its timers, popups and focus)
// and the window's input state (hover, press, capture, focus) is forgotten.
ORV_EXPORT void ResetTestWindow(const ORV::ORVJSObject& window);
// How many controls of the window wait for a layout (they run at the next paint, hit test or
// rectangle read).
ORV_EXPORT size_t PendingLayouts(const ORV::ORVJSObject& window);
// The rectangle of a control's area (any depth), as the last layout placed it.
ORV_EXPORT ORV::Rect AreaRect(const ORV::ORVJSObject& control, const char* area);

// ---- drawing ----

// Writes the window's frame as a PNG file, drawing it first when it has none or is marked to be
// drawn (it does not lay the window out). False when the window is gone or the file cannot be
// written.
ORV_EXPORT bool WriteSnapshot(const ORV::ORVJSObject& window, const char* path);
// One pixel of the window's frame (drawn first as for WriteSnapshot) as 0xAARRGGBB, not
// premultiplied; 0 outside the frame.
ORV_EXPORT uint32_t SnapshotPixel(const ORV::ORVJSObject& window, int x, int y);
// Recording of the calls made on drawing surfaces (ORV::CRender) while on: one line per call,
// "Name key=value ...", e.g. "DrawImage dest=0,0,10,10 source=0,0,0,0 path=a.png mode=0".
ORV_EXPORT void RecordRenderCalls(bool on);
ORV_EXPORT std::vector<std::string> RenderLog();
ORV_EXPORT void ClearRenderLog();
// The text layouts kept between frames (bounded), and how often a draw or measurement found its
// layout there.
struct TextLayoutCacheStats {
    size_t entries = 0;
    size_t capacity = 0;
    uint64_t hits = 0;
    uint64_t misses = 0;
};
ORV_EXPORT TextLayoutCacheStats TextLayoutCache();
// The regions that custom drawing cached (CRender::CacheImage ... EndCacheImage) and that are
// kept: each belongs to a live control and goes with it.
ORV_EXPORT size_t CachedRegionCount();
// The picture caches: composed pictures (bounded in bytes, least recently used out), picture
// files remembered as unreadable, and how many times picture bytes were decoded in all.
struct PictureCacheStats {
    size_t composedEntries = 0;
    size_t composedBytes = 0;
    size_t composedCapacityBytes = 0;
    size_t failedLoads = 0;
    uint64_t decodes = 0;
};
ORV_EXPORT PictureCacheStats PictureCaches();
// Control objects that plug-in factories made for the engine and that are still alive (each goes
// with the last control that refers to it), and those the engine keeps for the process because
// their factory handed over no destroyer.
struct FactoryObjectStats {
    size_t alive = 0;
    size_t kept = 0;
};
ORV_EXPORT FactoryObjectStats FactoryObjects();

// ---- area trees ----

// The names of an area's listed (non-template) children, in list order, an area listed twice
// appearing twice; empty when there is no such area.
ORV_EXPORT std::vector<std::string> ChildAreaNames(const ORV::ORVJSObject& control, const char* area);
// The engine's test state (ORV::CORVRes::IsTestState), false until set here.
ORV_EXPORT void SetEngineTestState(bool on);

// ---- input, UI states and the engine clock ----

enum class MouseButton { Left, Right };
// Input injected into a skin window, in the window's coordinates; handled at once, on this thread.
ORV_EXPORT void InjectMouseMove(const ORV::ORVJSObject& window, int x, int y);
ORV_EXPORT void InjectMouseDown(const ORV::ORVJSObject& window, int x, int y, MouseButton button = MouseButton::Left);
ORV_EXPORT void InjectMouseUp(const ORV::ORVJSObject& window, int x, int y, MouseButton button = MouseButton::Left);
// The second press of a double click (in place of its button-down); inject the release after it.
ORV_EXPORT void InjectDoubleClick(const ORV::ORVJSObject& window, int x, int y);
// delta > 0: away from the user (up), as many units as the wheel reports (120 a notch).
ORV_EXPORT void InjectWheel(const ORV::ORVJSObject& window, int x, int y, int delta);
ORV_EXPORT void InjectKeyDown(const ORV::ORVJSObject& window, int key, int flags = 0);
ORV_EXPORT void InjectKeyUp(const ORV::ORVJSObject& window, int key, int repeat = 1, int flags = 0);
ORV_EXPORT void InjectKeyChar(const ORV::ORVJSObject& window, int character, int flags = 0);
// Advances the engine clock by ms, running the timers that fall due in time order.
ORV_EXPORT void AdvanceEngineClock(int ms);
// Milliseconds on the engine clock (0 at start).
ORV_EXPORT long long EngineClockNow();
// The UI state (1 normal, 2 hot, 3 press, 4 disable, 6 selected) of a control's area (any
// depth) as it is now; 0 when there is no such area.
ORV_EXPORT int AreaUIState(const ORV::ORVJSObject& control, const char* area);
// Whether the control is marked as being drag-moved (CCtrlBase::SetDragMoving; the engine clears
// the mark at the next left release).
ORV_EXPORT bool IsDragMoving(const ORV::ORVJSObject& control);
// The window's cursor name ("Arrow", "Hand", ...) and tooltip text as they are now.
ORV_EXPORT std::string WindowCursor(const ORV::ORVJSObject& window);
ORV_EXPORT std::string WindowTooltip(const ORV::ORVJSObject& window);
// The control holding the window's mouse capture, and its capture area when the capture routes
// to one; the control with the keyboard focus. Null handles when there is none.
ORV_EXPORT ORV::ORVJSObject CaptureOf(const ORV::ORVJSObject& window);
ORV_EXPORT ORV::ORVJSObject CaptureAreaOf(const ORV::ORVJSObject& window);
ORV_EXPORT ORV::ORVJSObject FocusOf(const ORV::ORVJSObject& window);
// The window's focused edit graphic (a null handle when none).
ORV_EXPORT ORV::ORVJSObject FocusedEditOf(const ORV::ORVJSObject& window);

// An edit graphic's caret and selection as code-point indices into its text (selection start <=
// end; equal when nothing is selected); all -1 for a handle of no edit graphic.
struct EditCaretInfo {
    long caret = -1;
    long selectionStart = -1;
    long selectionEnd = -1;
};
ORV_EXPORT EditCaretInfo EditCaret(const ORV::ORVJSObject& editGraphic);

// ---- the screen, popups and native window commands ----
// Where an offscreen window's client lies on the screen (0, 0 until set).
ORV_EXPORT void SetScreenOrigin(const ORV::ORVJSObject& window, int x, int y);
struct PopupInfo {
    ORV::ORVJSObject window;   // the popup window (null: no popup of that name and id)
    ORV::ORVJSObject control;  // its popup list control
    bool shown = false;
    ORV::Rect screenRect;      // left, top, right, bottom on the screen
};
ORV_EXPORT PopupInfo PopupOf(const char* name, int id);
// The last show command given to the window through CJsCppAPIs::ShowWindow (-1: none).
ORV_EXPORT int WindowShowCommand(const ORV::ORVJSObject& window);
// Writes the screen as PNG: every window at its screen place, oldest first, shown popups on top
// (last shown topmost), on a transparent background just large enough to hold them.
ORV_EXPORT bool WriteScreenSnapshot(const char* path);

}  // namespace orvengine
