// What the browser-window library reads from its page processes: the frames a page process
// sends (answers to the library's requests, the passes' bitmaps in the shared memory, script
// records, console and error lines, element objects, posted messages, callbacks and gate
// questions), as a page process that was taken over could send them. The target plays the page
// process (PlayPage): the input goes to the library part by part, as answers to its requests, and
// the shared bitmap memory gets the input's first bytes. Meanwhile the library does what an
// application does with a window: a script with a result, passes with paint callbacks, a mouse
// press, the inspection queries. Nothing a page sends may crash the library or make it read past
// what it holds.
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "SanitizerOptions.h"
#include "weq/Inspect.h"
#include "weq/weq.h"

// Holders of the shape the library relies on: one handle, deleted when the holder goes.
class CWEQValue {
public:
    explicit CWEQValue(WEQValue handle = 0) : m_handle(handle) {}
    CWEQValue(CWEQValue&& other) noexcept : m_handle(std::exchange(other.m_handle, 0)) {}
    CWEQValue(const CWEQValue&) = delete;
    CWEQValue& operator=(const CWEQValue&) = delete;
    ~CWEQValue() { WEQ_Value_DeleteValue(m_handle); }

private:
    WEQValue m_handle;
};

class CWEQArray {
public:
    CWEQArray(const CWEQArray&) = delete;
    CWEQArray& operator=(const CWEQArray&) = delete;
    ~CWEQArray() { WEQ_Array_DeleteArray(m_handle); }
    WEQArray Get() const { return m_handle; }

private:
    WEQArray m_handle = 0;
};

namespace {

WEQNativeWindow const kNative = reinterpret_cast<WEQNativeWindow>(0x5eed);
std::string_view g_input;  // valid until the input's pages have ended (inspect::Reset waits)

void Check(bool condition) {
    if (!condition) std::abort();
}

// Reads one frame of the library's (its length, kind and fields) within timeoutMs: false at the
// channel's end or when nothing came.
bool ReadRequest(int socket, int timeoutMs, std::string& frame) {
    pollfd wait{socket, POLLIN, 0};
    if (poll(&wait, 1, timeoutMs) <= 0) return false;
    uint32_t length = 0;
    if (recv(socket, &length, sizeof length, MSG_WAITALL) != static_cast<ssize_t>(sizeof length)) return false;
    frame.resize(length);
    return length == 0 || recv(socket, frame.data(), length, MSG_WAITALL) == static_cast<ssize_t>(length);
}

// The page process. The input is parts split by "#next\n": the first is sent at once, and each
// next one once the library has asked something that it waits for (or has asked nothing for a
// moment, as when it waits for an answer the part before left out); then the channel ends.
constexpr char kNextPart[] = "#next\n";
constexpr int kQuietMs = 20;

void PlayPage(int socket, uint8_t* bitmaps) {
    if (bitmaps) std::memcpy(bitmaps, g_input.data(), std::min<size_t>(g_input.size(), 4096));
    std::string_view rest = g_input;
    std::string frame;
    for (bool first = true; !rest.empty() || first; first = false) {
        if (!first) {
            // Up to the library's next request that waits for its answer.
            for (bool waited = false; !waited;) {
                if (!ReadRequest(socket, kQuietMs, frame)) break;
                uint32_t number = 0;
                if (frame.size() >= 1 + sizeof number) std::memcpy(&number, frame.data() + 1, sizeof number);
                waited = number != 0;
            }
        }
        const void* mark = memmem(rest.data(), rest.size(), kNextPart, sizeof kNextPart - 1);
        const size_t length = mark ? static_cast<const char*>(mark) - rest.data() : rest.size();
        for (size_t at = 0; at < length;) {
            const ssize_t sent = send(socket, rest.data() + at, length - at, MSG_NOSIGNAL);
            if (sent <= 0) break;
            at += static_cast<size_t>(sent);
        }
        rest.remove_prefix(mark ? length + sizeof kNextPart - 1 : length);
    }
    close(socket);
}

// Reads the bitmap shown where the engine's drawing of it reaches its ends: its first and last
// rows (every pixel of a large one would cost seconds an input).
void OnPaint(WEQWindow window) {
    const WEQBmpData* bitmap = GetWEQWindowBmpData(window);
    if (!bitmap) return;
    const auto* dc = reinterpret_cast<const WEQMemDC*>(bitmap->memDC);
    Check(dc->width > 0 && dc->height > 0 && dc->stride >= dc->width * 4);
    Check(bitmap->size == uint64_t(dc->stride) * uint64_t(dc->height));
    volatile uint32_t sum = 0;
    for (int y : {0, dc->height - 1})
        for (int x = 0; x < dc->width * 4; ++x) sum = sum + dc->bits[size_t(y) * dc->stride + x];
}

// The application's callback: the count of the page's arguments.
CWEQValue Echo(const CWEQArray& arguments) { return CWEQValue(WEQ_Value_CreateInt(WEQ_Array_GetLength(arguments.Get()))); }

void ReadValue(WEQValue value, int depth) {
    WEQ_Value_GetWString(value);
    const WEQArray array = WEQ_Value_GetArray(value);
    for (int i = 0, n = WEQ_Array_GetLength(array); i < n && depth < 40; ++i)
        ReadValue(WEQ_Array_GetValue(array, i), depth + 1);
}

void RunWindow() {
    const int id = NewWEQWindowID();
    const WEQRect rect = WEQ_Rect_Create(0, 0, 64, 48);
    CreateWEQWidget(id, rect, kNative, true, false, 0, true);
    WEQ_Rect_Delete(rect);
    WEQClientHandler handler = nullptr;
    const WEQWindowProc proc = GetWindowProc(kNative, &handler);
    SetClientHandlerDrawPaintCallback(handler, OnPaint, nullptr);
    AddWEQCtrlCallBackFunc(id, 1, Echo);
    AddWEQCtrl(id, "WEQProbe", "", 0);

    WEQValue value = WEQ_Value_CreateNull();
    ExecuteJavaScript(id, "1", true, &value);
    ReadValue(value, 0);
    WEQ_Value_DeleteValue(value);
    for (int pass = 0; pass < 2; ++pass) WEQDoMessageLoopWork(0);
    proc(kNative, 0x0201, 0, 0x0005'0005);
    const weq::inspect::WindowState state = weq::inspect::Window(id);
    Check(state.errors.size() <= 1000 && state.console.size() <= 1000);
    weq::inspect::Elements(id);
    weq::inspect::Style(id, "a");
    weq::inspect::RecordedCalls(id, "WEQProbe1");
    weq::inspect::RunScript(id, "1");
    for (int at : {0, 31, 63}) weq::inspect::Pixel(id, at, at / 2);
    proc(kNative, 0x0002, 0, 0);  // WM_DESTROY: the window and its page go
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    weq::inspect::RunPagesWith(PlayPage);
    InitializeWEQ(nullptr, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    g_input = std::string_view(reinterpret_cast<const char*>(data), size);
    RunWindow();
    // The window's page has ended when this returns, so the input may go.
    weq::inspect::Reset();
    return 0;
}
