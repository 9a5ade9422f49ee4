// Painting: each window keeps a premultiplied BGRA bitmap of its size with its background and
// the page's drawing; the paint callback runs only inside WEQDoMessageLoopWork and only when the
// bitmap changed. Also the client handler, the window procedure and the user data.
#include <string>
#include <vector>

#include "DecimalCommaLocale.h"
#include "WeqTestSupport.h"

namespace {

using weq::inspect::Pixel;

std::vector<WEQWindow> g_painted;

void OnPaint(WEQWindow window) { g_painted.push_back(window); }

class WeqPaintTest : public weqtest::WeqTest {
protected:
    void SetUp() override {
        WeqTest::SetUp();
        g_painted.clear();
        m_id = NewWEQWindowID();
    }

    // The browser window control's creation steps, for a native window.
    WEQWindow Create(int width, int height) {
        void* native = &m_native;
        WEQClientHandler handler = nullptr;
        EXPECT_NE(GetWindowProc(native, &handler), nullptr);
        EXPECT_TRUE(SetClientHandlerDrawPaintCallback(handler, OnPaint, nullptr));
        CWEQRect rect(WEQ_Rect_Create(0, 0, width, height));
        EXPECT_TRUE(CreateWEQWidget(m_id, rect.Get(), native, true, false, 0, true));
        return GetWEQWindowFromId(m_id);
    }

    int m_id = -1;
    int m_native = 0;  // its address stands for a native window
};

TEST_F(WeqPaintTest, PaintsOnlyInTheMessageLoopWorkAndOnlyOnChange) {
    WEQWindow window = Create(10, 10);
    EXPECT_TRUE(g_painted.empty());
    EXPECT_EQ(GetWEQWindowBmpData(window), nullptr);  // no bitmap before the first pass
    WEQDoMessageLoopWork(0);
    ASSERT_EQ(g_painted.size(), 1u);
    EXPECT_EQ(g_painted[0], window);
    WEQDoMessageLoopWork(0);
    EXPECT_EQ(g_painted.size(), 1u);  // nothing changed

    SetWEQWindowDrawColor(m_id, true);
    SetWEQWindowBgColor(m_id, 255, 0, 0, 1.0f);
    EXPECT_EQ(g_painted.size(), 1u);  // not from inside another call
    WEQDoMessageLoopWork(0);
    EXPECT_EQ(g_painted.size(), 2u);
    SetWEQWindowBgColor(m_id, 255, 0, 0, 1.0f);  // the same colour again: the same bitmap
    WEQDoMessageLoopWork(0);
    EXPECT_EQ(g_painted.size(), 2u);
    ExecuteJavaScript(m_id, "weqCanvas.fillRect(0, 0, 2, 2, '#00ff00');", false, nullptr);
    EXPECT_EQ(g_painted.size(), 2u);
    WEQDoMessageLoopWork(0);
    EXPECT_EQ(g_painted.size(), 3u);
    EXPECT_EQ(weq::inspect::Window(m_id).paintCount, 3);
}

TEST_F(WeqPaintTest, TheBitmapHoldsTheBackgroundAndThePageDrawing) {
    WEQWindow window = Create(20, 10);
    SetWEQWindowDrawColor(m_id, true);
    SetWEQWindowBgColor(m_id, 0, 0, 255, 0.5f);
    ExecuteJavaScript(m_id,
                      "weqCanvas.fillRect(2, 2, 3, 3, '#ff0000');"
                      "weqCanvas.fillRect(10, 0, 10, 10, 'rgba(0, 255, 0, 1)');",
                      false, nullptr);
    WEQDoMessageLoopWork(0);
    EXPECT_EQ(Pixel(m_id, 0, 0), 0x80000080u);  // half-transparent blue, premultiplied
    EXPECT_EQ(Pixel(m_id, 3, 3), 0xFFFF0000u);
    EXPECT_EQ(Pixel(m_id, 15, 5), 0xFF00FF00u);
    EXPECT_EQ(Pixel(m_id, 20, 0), 0u);  // outside

    const WEQBmpData* data = GetWEQWindowBmpData(window);
    ASSERT_NE(data, nullptr);
    const WEQMemDC* dc = reinterpret_cast<const WEQMemDC*>(data->memDC);
    EXPECT_EQ(dc->width, 20);
    EXPECT_EQ(dc->height, 10);
    EXPECT_EQ(data->bits, reinterpret_cast<uint64_t>(dc->bits));
    EXPECT_EQ(data->size, static_cast<uint64_t>(dc->stride) * 10);
    EXPECT_EQ(GetWEQWindowBmpBits(window), dc->bits);
    EXPECT_EQ(GetWEQWindowBmpWidth(window), 20);
    EXPECT_EQ(WEQ_Rect_GetRight(data->rect), 20);
    const uint8_t* red = dc->bits + 3 * dc->stride + 3 * 4;  // B, G, R, A in memory
    EXPECT_EQ(red[0], 0);
    EXPECT_EQ(red[2], 255);
    EXPECT_EQ(red[3], 255);

    // Clearing drops the earlier drawing; a colour fills the whole bitmap.
    ExecuteJavaScript(m_id, "weqCanvas.clear();", false, nullptr);
    WEQDoMessageLoopWork(0);
    EXPECT_EQ(Pixel(m_id, 3, 3), 0x80000080u);
    ExecuteJavaScript(m_id, "weqCanvas.clear('#ffffff');", false, nullptr);
    WEQDoMessageLoopWork(0);
    EXPECT_EQ(Pixel(m_id, 0, 0), 0xFFFFFFFFu);
    // A colour that is none draws nothing and is reported.
    ExecuteJavaScript(m_id, "weqCanvas.fillRect(0, 0, 5, 5, 'no colour');", false, nullptr);
    EXPECT_EQ(weq::inspect::Window(m_id).errors.size(), 1u);
}

TEST_F(WeqPaintTest, TextIsDrawn) {
    Create(60, 30);
    ExecuteJavaScript(m_id, "weqCanvas.clear('#ffffff'); weqCanvas.fillText('中文 W', 2, 2, '#000000', 20);", false,
                      nullptr);
    WEQDoMessageLoopWork(0);
    int dark = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x) dark += (Pixel(m_id, x, y) & 0xFF) < 0x80;
    EXPECT_GT(dark, 20);
}

TEST_F(WeqPaintTest, MovingAndResizing) {
    WEQWindow window = Create(10, 10);
    WEQDoMessageLoopWork(0);
    const uint8_t* before = GetWEQWindowBmpBits(window);
    EXPECT_TRUE(MoveWEQWindow(window, 40, 30, 10, 10));  // a move keeps the bitmap
    WEQDoMessageLoopWork(0);
    EXPECT_EQ(g_painted.size(), 1u);
    EXPECT_EQ(GetWEQWindowBmpBits(window), before);
    EXPECT_TRUE(MoveWEQWindow(window, 40, 30, 25, 15));
    EXPECT_EQ(GetWEQWindowBmpWidth(window), 10);  // until the next pass
    WEQDoMessageLoopWork(0);
    EXPECT_EQ(g_painted.size(), 2u);
    EXPECT_EQ(GetWEQWindowBmpWidth(window), 25);
    EXPECT_EQ(GetWEQWindowBmpHeight(window), 15);
    const WEQRect rect = GetWEQWindowRect(m_id);
    EXPECT_EQ(WEQ_Rect_GetLeft(rect), 40);
    EXPECT_EQ(WEQ_Rect_GetRight(rect), 65);
    // Impossible sizes are clamped.
    EXPECT_TRUE(MoveWEQWindow(window, 0, 0, -5, 100000));
    WEQDoMessageLoopWork(0);
    EXPECT_EQ(GetWEQWindowBmpData(window), nullptr);
    EXPECT_EQ(weq::inspect::Window(m_id).height, 8192);
}

TEST_F(WeqPaintTest, APaintWaitsForItsCallback) {
    CWEQRect rect(WEQ_Rect_Create(0, 0, 4, 4));
    CreateWEQWidget(m_id, rect.Get(), &m_native, true, false, 0, true);
    WEQDoMessageLoopWork(0);
    EXPECT_TRUE(g_painted.empty());
    EXPECT_NE(GetWEQWindowBmpData(GetWEQWindowFromId(m_id)), nullptr);
    WEQClientHandler handler = nullptr;
    GetWindowProc(&m_native, &handler);
    SetClientHandlerDrawPaintCallback(handler, OnPaint, nullptr);
    WEQDoMessageLoopWork(0);
    EXPECT_EQ(g_painted.size(), 1u);
}

TEST_F(WeqPaintTest, OneHandlerPerNativeWindowAndItsProcedureReachesThePage) {
    WEQClientHandler first = nullptr, second = nullptr;
    const WEQWindowProc proc = GetWindowProc(&m_native, &first);
    EXPECT_EQ(GetWindowProc(&m_native, &second), proc);
    EXPECT_EQ(first, second);
    int otherNative = 0;
    WEQClientHandler other = nullptr;
    GetWindowProc(&otherNative, &other);
    EXPECT_NE(other, first);

    WEQWindow window = Create(100, 50);
    MoveWEQWindow(window, 10, 20, 100, 50);
    ExecuteJavaScript(m_id, "var clicks = []; window.onmousedown = function (e) { clicks.push(e.x + ',' + e.y + ',' "
                            "+ e.button); };",
                      false, nullptr);
    auto lParam = [](int x, int y) { return static_cast<intptr_t>((y << 16) | (x & 0xFFFF)); };
    EXPECT_EQ(proc(&m_native, 0x0201, 0, lParam(15, 25)), 1);  // left button down inside
    EXPECT_EQ(proc(&m_native, 0x0204, 0, lParam(109, 69)), 1);  // right button, last pixel
    EXPECT_EQ(proc(&m_native, 0x0201, 0, lParam(5, 25)), 0);    // outside
    EXPECT_EQ(proc(&m_native, 0x0202, 0, lParam(15, 25)), 0);   // the page has no onmouseup
    EXPECT_EQ(proc(&m_native, 0x000F, 0, 0), 0);                // not a mouse message
    EXPECT_EQ(proc(&otherNative, 0x0201, 0, lParam(15, 25)), 0);
    EXPECT_EQ(Eval(m_id, "clicks.join(';')"), "5,5,0;99,49,2");
    EXPECT_EQ(weq::inspect::Handler(&m_native).messages, 5u);
    EXPECT_TRUE(weq::inspect::Handler(&m_native).hasPaintCallback);
    EXPECT_FALSE(weq::inspect::Handler(&otherNative).hasPaintCallback);
}

// A browser window goes with the native window it was created in: WM_DESTROY to the procedure
// closes the windows of that native window (their pages too) and drops its client handler;
// windows of other native windows, and ones without a widget yet, stay and keep working.
TEST_F(WeqPaintTest, ANativeWindowsDestroyClosesTheBrowserWindowsCreatedInIt) {
    constexpr uint32_t kDestroy = 0x0002;  // WM_DESTROY
    int otherNative = 0;
    const WEQWindowProc proc = GetWindowProc(&m_native, nullptr);
    WEQClientHandler otherHandler = nullptr;
    GetWindowProc(&otherNative, &otherHandler);
    SetClientHandlerDrawPaintCallback(otherHandler, OnPaint, nullptr);
    Create(4, 4);
    const int second = NewWEQWindowID();
    CWEQRect rect(WEQ_Rect_Create(0, 0, 4, 4));
    CreateWEQWidget(second, rect.Get(), &m_native, true, false, 0, true);
    const int other = NewWEQWindowID();
    CreateWEQWidget(other, rect.Get(), &otherNative, true, false, 0, true);
    const int noWidget = NewWEQWindowID();
    for (int id : {m_id, second, other, noWidget}) ExecuteJavaScript(id, "var x = 1;", false, nullptr);  // each starts its page
    ASSERT_EQ(weq::inspect::Library().pages, 4u);

    EXPECT_EQ(proc(&m_native, kDestroy, 0, 0), 0);
    const weq::inspect::LibraryState state = weq::inspect::Library();
    EXPECT_EQ(state.windowIds, std::vector<int>({other, noWidget}));
    EXPECT_EQ(state.pages, 2u);
    EXPECT_EQ(state.clientHandlers, 1u);
    EXPECT_FALSE(weq::inspect::Handler(&m_native).exists);
    EXPECT_EQ(GetWEQWindowFromId(m_id), nullptr);
    EXPECT_FALSE(ExecuteJavaScript(m_id, "x", false, nullptr));

    // The others work as before; a new window in the gone native window's place gets a new handler.
    EXPECT_EQ(Eval(other, "1 + 1"), "2");
    EXPECT_EQ(Eval(noWidget, "2 + 2"), "4");
    WEQDoMessageLoopWork(0);
    EXPECT_EQ(g_painted, std::vector<WEQWindow>{GetWEQWindowFromId(other)});
    EXPECT_EQ(proc(&m_native, kDestroy, 0, 0), 0);  // again: nothing is left to close
    WEQClientHandler renewed = nullptr;
    GetWindowProc(&m_native, &renewed);
    EXPECT_TRUE(weq::inspect::Handler(&m_native).exists);
    EXPECT_FALSE(weq::inspect::Handler(&m_native).hasPaintCallback);
}

TEST_F(WeqPaintTest, UserDataTitleAndBackgroundSettingsAreKept) {
    WEQWindow window = Create(4, 4);
    int graphic = 0;
    SetWEQWindowUserData(window, &graphic);
    EXPECT_EQ(GetWEQWindowUserData(window), &graphic);
    EXPECT_TRUE(SetWEQWindowTitle(m_id, "WEQ Window"));
    EXPECT_FALSE(SetWEQWindowBgImage(m_id, (Folder() / "missing.png").string().c_str()));
    const weq::inspect::WindowState state = weq::inspect::Window(m_id);
    EXPECT_EQ(state.title, "WEQ Window");
    EXPECT_EQ(state.native, &m_native);
    EXPECT_TRUE(state.offscreen);
    EXPECT_FALSE(state.popup);
    EXPECT_TRUE(state.transparent);
    EXPECT_FALSE(state.bgImageLoaded);
    EXPECT_TRUE(SetWEQWindowBgImage(m_id, ""));
}

// A 1x1 opaque red PNG.
std::string RedPng() {
    static const unsigned char png[] = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
        0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x90, 0x77, 0x53, 0xDE, 0x00, 0x00, 0x00,
        0x0C, 0x49, 0x44, 0x41, 0x54, 0x08, 0xD7, 0x63, 0xF8, 0xCF, 0xC0, 0x00, 0x00, 0x03, 0x01, 0x01, 0x00, 0x18,
        0xDD, 0x8D, 0xB0, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    return std::string(reinterpret_cast<const char*>(png), sizeof png);
}

TEST_F(WeqPaintTest, ABackgroundPictureFillsTheWindow) {
    WriteFile("images/red.png", RedPng());
    SetWEQImageDir((Folder() / "images").string().c_str());
    Create(8, 8);
    EXPECT_TRUE(SetWEQWindowBgImage(m_id, "red.png"));  // relative: under the image folder
    WEQDoMessageLoopWork(0);
    EXPECT_EQ(Pixel(m_id, 7, 7), 0xFFFF0000u);
    SetWEQWindowDrawColor(m_id, true);  // the colour wins over the picture
    SetWEQWindowBgColor(m_id, 0, 0, 0, 1.0f);
    WEQDoMessageLoopWork(0);
    EXPECT_EQ(Pixel(m_id, 7, 7), 0xFF000000u);
}

// A path is read only when it names a file: a percent-encoded NUL would end the path early for
// the system, so "red.png%00.txt" would read red.png; a folder or a device is no picture.
TEST_F(WeqPaintTest, ABackgroundPathNamesAFileOrNothing) {
    WriteFile("images/red.png", RedPng());
    Create(8, 8);
    const std::string folder = (Folder() / "images").string();
    const std::pair<std::string, std::string> cases[] = {
        {"file://" + folder + "/red.png%00.txt", ""},
        {folder, " (not a regular file)"},
        {"/dev/null", " (not a regular file)"},
    };
    for (const auto& [path, why] : cases) {
        EXPECT_FALSE(SetWEQWindowBgImage(m_id, path.c_str())) << path;
        EXPECT_FALSE(weq::inspect::Window(m_id).bgImageLoaded) << path;
        EXPECT_EQ(weq::inspect::Window(m_id).errors.back(), "SetWEQWindowBgImage: cannot read the PNG " +
                                                                weq::inspect::Window(m_id).bgImagePath + why);
    }
}

}  // namespace

namespace {

// GTK sets the process's locale from the user's; a page's colours read the same in every locale.
TEST_F(WeqPaintTest, APageColoursNumbersReadTheSameInADecimalCommaLocale) {
    ORV_IN_DECIMAL_COMMA_LOCALE(locale);
    Create(4, 1);
    ExecuteJavaScript(m_id,
                      "weqCanvas.fillRect(0, 0, 1, 1, 'rgba(255, 0, 0, 0.5)');"
                      "weqCanvas.fillRect(1, 0, 1, 1, 'rgba(0, 0, 255, .25)');"
                      "weqCanvas.fillRect(2, 0, 1, 1, 'rgba(0, 127.5, 0, +1e0)');"
                      "weqCanvas.fillRect(3, 0, 1, 1, 'rgba(0, 0, 0, 1,5)');",
                      false, nullptr);
    WEQDoMessageLoopWork(0);
    // Premultiplied 0xAARRGGBB.
    EXPECT_EQ(Pixel(m_id, 0, 0), 0x80800000u);
    EXPECT_EQ(Pixel(m_id, 1, 0), 0x40000040u);
    EXPECT_EQ(Pixel(m_id, 2, 0) & 0xFF000000u, 0xFF000000u);
    EXPECT_EQ(Pixel(m_id, 3, 0), 0u) << "\"1,5\" is no number of a page: the colour draws nothing";
}

}  // namespace
