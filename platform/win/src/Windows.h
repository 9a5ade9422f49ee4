#pragma once
// Window internals: the window table, the message queue, and the display backend's side.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "win/Automation.h"
#include "win/Window.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace win {

using WindowProcedure = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>;

enum class State { Normal, Maximized, Minimized };

struct ClientSizeAndType {
    int width = 0;
    int height = 0;
    WPARAM type = SIZE_RESTORED;
    bool operator==(const ClientSizeAndType&) const = default;
};

// One top-level window. Its fields change on the user-interface thread only.
struct WindowRecord {
    HWND handle = nullptr;
    std::u16string title;
    DWORD style = 0;
    DWORD exStyle = 0;  // WS_EX_*: a WS_EX_NOACTIVATE window never takes the keyboard focus
    bool visible = false;
    State state = State::Normal;
    State beforeMinimize = State::Normal;  // what SW_RESTORE gives back
    RECT normal{};                          // the normal state's place on the screen
    WindowProcedure procedure;
    WindowInputHandler inputHandler = nullptr;
    void* inputContext = nullptr;
    std::vector<automation::MenuItem> systemMenu;
    HICON icons[2] = {nullptr, nullptr};  // ICON_SMALL, ICON_BIG
    bool paintPending = false;
    bool sizeSent = false;
    ClientSizeAndType lastSize;  // what the last WM_SIZE told
    automation::Frame frame;

    // With a display.
    SDL_Window* sdlWindow = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureWidth = 0;
    int textureHeight = 0;
};

// Makes a hidden window; the procedure gets every message that reaches the window.
HWND CreateWindowRecord(std::u16string title, DWORD style, const RECT& normal, WindowProcedure procedure,
                        DWORD exStyle = 0);
std::shared_ptr<WindowRecord> FindWindowRecord(HWND hwnd);
std::vector<std::shared_ptr<WindowRecord>> AllWindowRecords();
ClientSizeAndType ClientSizeOf(const WindowRecord& window);
// Sends WM_SIZE when the client's size or state differs from what the window was last told.
void TellSize(HWND hwnd);
RECT WorkArea();
// The exit code of the last WM_QUIT that GetMessageW returned.
int LastQuitCode();
// Queues a message that the system makes, as PostMessageW does but outside its quota: the
// display's input and close requests, the application's activation, and the automation
// interface's input. On Windows input comes through a queue of its own, so a program that has
// filled its quota still takes the user's input.
BOOL QueueSystemMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// ---- the display backend (Display.cpp); only used when DisplayInUse() ----
bool DisplayInUse();
void CreateNativeWindow(WindowRecord& window);
void DestroyNativeWindow(WindowRecord& window);
void ApplyNativeState(WindowRecord& window);
void PresentNative(WindowRecord& window);
void SetNativeTitle(WindowRecord& window);
void SetNativeCapture(bool capture);
// Turns the display's events into queued messages. The application's activation is followed
// too: when the keyboard focus leaves the process's windows (or comes back), every window is
// sent WM_ACTIVATEAPP through the queue.
void PumpNativeEvents();
// While a modal dialog of the desktop is open: the windows' last pictures are shown again when
// they are exposed; input to them is dropped, as the owner of a modal dialog is disabled.
void PumpNativeEventsWhileModal();
// The window of the process that had the keyboard focus last (null before any had it).
HWND LastActiveWindow();
// When a modal box or dialog of the desktop has closed: the input that reached the windows while
// it was open is dropped, and every shown window's last picture is presented again (the box's
// picture goes even where nothing sends an exposure).
void EndNativeModal();
// Gives the keyboard focus to the window (after a dialog of the desktop closed over it).
void FocusNative(WindowRecord& window);
// The window's X11 window, 0 when it has none (no native window, or not on X11).
uint64_t NativeX11Window(const WindowRecord& window);
bool NativeWorkArea(RECT& area);
// A modal box with the buttons (id, label); the id chosen, or -1 when no box could be shown.
int NativeMessageBox(const std::u16string& caption, const std::u16string& text,
                     const std::vector<std::pair<int, std::u16string>>& buttons, int returnId, int escapeId);

}  // namespace win
