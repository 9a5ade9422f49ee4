// The same window on a real display (SDL): show states, pictures and the modal loop. Runs only
// where a display is set (for example under xvfb-run); elsewhere every test is skipped.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "win/App.h"
#include "win/Automation.h"
#include "ShownText.h"
#include "XScreen.h"

namespace {

namespace automation = win::automation;
using automation::ShowState;

bool HasDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

TEST(DisplayTest, AWindowOnTheDisplayKeepsItsStatesAndPictures) {
    if (!HasDisplay()) GTEST_SKIP() << "no display";
    ASSERT_TRUE(automation::UsesDisplay());
    class Dialog : public win::CDialogEx {
    public:
        Dialog() : win::CDialogEx(102) {}
        win::BOOL OnInitDialog() override {
            ShowWindow(win::SW_SHOWMAXIMIZED);
            maximized = automation::GetShowState(m_hWnd) == ShowState::Maximized;
            win::RECT client;
            GetClientRect(&client);
            std::vector<uint32_t> pixels(static_cast<size_t>(client.right) * client.bottom, 0xFF336699);
            presented = win::PresentPixels(m_hWnd, pixels.data(), client.right, client.bottom, client.right * 4);
            ShowWindow(win::SW_MINIMIZE);
            ShowWindow(win::SW_RESTORE);
            restored = automation::GetShowState(m_hWnd) == ShowState::Maximized;
            ShowWindow(win::SW_SHOWNORMAL);
            GetClientRect(&client);
            normal = client.right == 560 && client.bottom == 375;
            automation::StopModalLoop();
            return win::TRUE;
        }
        bool maximized = false, presented = false, restored = false, normal = false;
    } dialog;
    win::CWinApp app;
    EXPECT_EQ(dialog.DoModal(), win::IDCANCEL);
    EXPECT_TRUE(dialog.maximized);
    EXPECT_TRUE(dialog.presented);
    EXPECT_TRUE(dialog.restored);
    EXPECT_TRUE(dialog.normal);
}

// A click that comes just as a window gets the keyboard focus reaches the window, as on Windows,
// where the click that activates a window is also the window's: a user's click is never lost.
TEST(DisplayTest, AClickThatComesWithTheFocusReachesTheWindow) {
    if (!HasDisplay()) GTEST_SKIP() << "no display";
    constexpr int kClicks = 5;
    class Dialog : public win::CDialogEx {
    public:
        Dialog() : win::CDialogEx(102) {}
        win::BOOL OnInitDialog() override {
            win::SetWindowTextW(m_hWnd, u"click target");
            user = std::thread([this] {
                failure = ClickWithTheFocus();
                automation::StopModalLoop();
            });
            return win::TRUE;
        }
        win::LRESULT WindowProc(win::UINT message, win::WPARAM wParam, win::LPARAM lParam) override {
            if (message == win::WM_LBUTTONDOWN || message == win::WM_LBUTTONDBLCLK) ++presses;
            if (message == win::WM_LBUTTONUP) ++releases;
            return win::CDialogEx::WindowProc(message, wParam, lParam);
        }
        // Each round takes the focus from every window, then gives it back to the dialog with
        // a click straight after.
        std::string ClickWithTheFocus() {
            desktop::XScreen screen;
            const unsigned long window = screen.WaitForWindow("click target");
            if (!window) return "no window";
            const std::string id = std::to_string(window);
            for (int round = 0; round < kClicks; ++round) {
                screen.DropFocus();
                if (!desktop::Xdotool({"windowfocus", "--sync", id, "mousemove", "--window", id, "40", "40", "click", "1"}))
                    return "xdotool failed";
                if (!desktop::WaitUntil([&] { return releases > round; }, desktop::Milliseconds(5000)))
                    return "click " + std::to_string(round + 1) + " never came";
            }
            return std::string();
        }
        std::thread user;
        std::string failure;
        std::atomic<int> presses{0}, releases{0};
    } dialog;
    win::CWinApp app;
    dialog.DoModal();
    dialog.user.join();
    EXPECT_EQ(dialog.failure, "");
    EXPECT_EQ(dialog.presses, kClicks) << "every press reaches the window";
}

// A message box answered by the automation interface does not wait for a user, display or not.
TEST(DisplayTest, AnAnsweredMessageBoxDoesNotWait) {
    if (!HasDisplay()) GTEST_SKIP() << "no display";
    automation::AnswerNextMessageBox(win::IDYES);
    EXPECT_EQ(win::MessageBoxW(nullptr, u"是否新建", nullptr, win::MB_YESNO), win::IDYES);
}

// The desktop's message box shows its text and its type's buttons, read from the screen, and
// answers a real key as Windows does: Enter the default button (the first, or the one
// MB_DEFBUTTON2 names), Escape the cancel answer, Alt and a button's letter that button.
TEST(DisplayTest, TheDesktopsMessageBoxShowsItsTextAndButtonsAndAnswersTheKeysAsWindowsDoes) {
    if (!HasDisplay()) GTEST_SKIP() << "no display";
    struct Case {
        win::UINT type;
        std::vector<std::string> buttons;
        std::string key;
        int answer;
    };
    const Case cases[] = {
        {win::MB_YESNO, {"是(Y)", "否(N)"}, "Return", win::IDYES},
        {win::MB_YESNO | win::MB_DEFBUTTON2 | win::MB_ICONQUESTION, {"是(Y)", "否(N)"}, "Return", win::IDNO},
        {win::MB_OKCANCEL | win::MB_ICONWARNING, {"确定", "取消"}, "Escape", win::IDCANCEL},
        {win::MB_YESNOCANCEL | win::MB_ICONERROR, {"是(Y)", "否(N)", "取消"}, "alt+n", win::IDNO},
        {win::MB_OK, {"确定"}, "Return", win::IDOK},
    };
    int index = 0;
    for (const Case& each : cases) {
        const std::string title = "box " + std::to_string(++index);
        std::string failure;
        std::thread user([&] {
            desktop::XScreen screen;
            const unsigned long box = screen.WaitForWindow(title);
            if (!box || !desktop::WaitUntil([&] { return screen.HasFocus(box); })) {
                failure = "no focused box " + title;
                desktop::PressKey("Escape");
                return;
            }
            std::vector<std::string> texts = each.buttons;
            texts.push_back("是否新建");
            for (const std::string& text : texts)
                if (!desktop::WaitUntil([&] { return desktop::ShowsText(screen, box, text); }, desktop::Milliseconds(5000)))
                    failure += title + " does not show " + text + "; ";
            if (!desktop::PressKey(each.key)) failure = "xdotool failed";
        });
        const std::u16string caption(title.begin(), title.end());
        const int answer = win::MessageBoxW(nullptr, u"是否新建", caption.c_str(), each.type);
        user.join();
        EXPECT_EQ(failure, "") << title;
        EXPECT_EQ(answer, each.answer) << title;
        const auto shown = automation::ShownDialogs();
        ASSERT_FALSE(shown.empty());
        EXPECT_FALSE(shown.back().automated) << title;
    }
}

}  // namespace
