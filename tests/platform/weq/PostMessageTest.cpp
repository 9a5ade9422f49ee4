// Page-to-application messages: weqPostMessage(message, wParam, lParam) queues an application
// message for the window that holds the browser window, through the Windows stand-in's queue.
#include <string>

#include "WeqTestSupport.h"
#include "win/Window.h"

namespace {

constexpr win::UINT kReady = win::WM_USER + 2019;

class WeqPostMessageTest : public weqtest::WeqTest {
protected:
    void SetUp() override {
        WeqTest::SetUp();
        m_host = win::CreateWindowExW(0, u"", u"host", 0, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
        ASSERT_TRUE(m_host);
        DropQueuedMessages();
        m_id = NewWEQWindowID();
    }
    void TearDown() override {
        win::DestroyWindow(m_host);
        DropQueuedMessages();
        WeqTest::TearDown();
    }
    void CreateIn(void* parent) {
        const CWEQRect rect(WEQ_Rect_Create(0, 0, 100, 50));
        ASSERT_TRUE(CreateWEQWidget(m_id, rect.Get(), parent, true, false, 0, true));
    }
    // The messages queued for the host window, as "message wParam lParam" lines.
    std::string TakeHostMessages() {
        std::string lines;
        win::MSG msg{};
        while (win::PeekMessageW(&msg, m_host, 0, 0, win::PM_REMOVE))
            if (msg.message >= win::WM_USER)
                lines += std::to_string(msg.message) + " " + std::to_string(msg.wParam) + " " +
                         std::to_string(msg.lParam) + "\n";
        return lines;
    }
    static void DropQueuedMessages() {
        win::MSG msg{};
        while (win::PeekMessageW(&msg, nullptr, 0, 0, win::PM_REMOVE)) {}
    }
    win::HWND m_host = nullptr;
    int m_id = -1;
};

TEST_F(WeqPostMessageTest, AReadyPageAsksItsHostWindowThroughTheQueue) {
    CreateIn(m_host);
    const std::string page = WriteFile("index.html",
        "<script>$(function () { window.posted = weqPostMessage(0xBE3, 1, -2); });</script>");
    ASSERT_TRUE(LoadURL(m_id, page.c_str()));
    EXPECT_EQ(Eval(m_id, "posted"), "true");
    EXPECT_EQ(TakeHostMessages(), std::to_string(kReady) + " 1 -2\n");
    // Each load of the page asks again.
    ASSERT_TRUE(Refresh(m_id));
    EXPECT_EQ(TakeHostMessages(), std::to_string(kReady) + " 1 -2\n");
}

TEST_F(WeqPostMessageTest, OnlyApplicationMessagesArePosted) {
    CreateIn(m_host);
    struct Case {
        const char* call;
        const char* posted;
    };
    const Case cases[] = {
        {"weqPostMessage(0x0010)", "false"},   // WM_CLOSE: no page closes a window
        {"weqPostMessage(0x0201)", "false"},   // no faked input
        {"weqPostMessage(0x03FF)", "false"},
        {"weqPostMessage(0x8000)", "false"},
        {"weqPostMessage('x')", "false"},
        {"weqPostMessage(0x0400)", "true"},
        {"weqPostMessage(0x7FFF, 1e300, NaN)", "true"},  // parameters clamped to the int range, NaN is 0
    };
    for (const Case& c : cases) EXPECT_EQ(Eval(m_id, c.call), c.posted) << c.call;
    EXPECT_EQ(TakeHostMessages(), "1024 0 0\n32767 2147483647 0\n");
    EXPECT_EQ(weq::inspect::Window(m_id).errors.size(), 5u);
}

TEST_F(WeqPostMessageTest, WithoutAHostWindowNothingIsPostedAndTheErrorIsRecorded) {
    // A parent that is no window of the stand-in (a skin window's own handle) and no main window
    // of an application: nowhere to post.
    CreateIn(reinterpret_cast<void*>(uintptr_t{1} << 44));
    EXPECT_EQ(Eval(m_id, "weqPostMessage(0xBE3)"), "false");
    EXPECT_EQ(TakeHostMessages(), "");
    const auto errors = weq::inspect::Window(m_id).errors;
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "weqPostMessage: no window to post 3043 to");
}

}  // namespace
