// The application layer: the modal loop and its per-message pump, PreTranslateMessage, show
// states, the window's input handler and pictures, the system menu and a standard dialog,
// message boxes with the application's title, and the common dialogs, all answered through the
// automation interface; the prompt scopes that refuse them, and the posted-message quota.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "win/App.h"
#include "win/Automation.h"
#include "win/Dialogs.h"
#include "win/Error.h"
#include "win/Path.h"
#include "win/Prompts.h"

namespace {

// These tests run offscreen whatever the environment (the display is chosen once, at the first
// window or box): unanswered boxes then give their cancel answers instead of waiting for a user.
const bool kOffscreen = [] {
    // This runs while the globals of this translation unit are initialised, ahead of the first
    // test body, so both variables are gone before a test opens a window. Moving it into a test or
    // a fixture could come too late, as the choice is made once.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    return true;
}();

namespace automation = win::automation;
using automation::DialogKind;
using automation::ShowState;

// Numbers from WM_USER upwards are free for a program's own messages. WM_TEST_STEP carries a step
// number in wParam, and WM_TEST_END carries the result that the dialog should end with.
constexpr win::UINT WM_TEST_STEP = win::WM_USER + 1;
constexpr win::UINT WM_TEST_END = win::WM_USER + 2;
constexpr win::UINT WM_BROWSER_READY = win::WM_USER + 2019;
// Windows keeps the low four bits of a WM_SYSCOMMAND id for itself, so an item's id must leave
// them clear. 0x10 does, and it stays below the SC_ range that starts at 0xF000.
constexpr win::UINT kAboutCommand = 0x10;

// The program's title: its file name without extension.
std::u16string ProgramTitle() { return win::ToWindowsPath(std::filesystem::path(ORV_TEST_PROGRAM_NAME).stem().string()); }

// An application object that logs each PumpMessage before running the base's.
class LoggingApp : public win::CWinApp {
public:
    using win::CWinApp::CWinApp;
    // The entry goes in before the base takes and dispatches a message. Whatever a handler logs
    // during that dispatch therefore lands behind its own "pump".
    win::BOOL PumpMessage() override {
        log.push_back("pump");
        return win::CWinApp::PumpMessage();
    }
    // Shared with the dialogs, which add their entries through LoggingDialog::Log, so one vector
    // holds pumps and handled messages in the order they happened.
    std::vector<std::string> log;
};

// A dialog that logs the messages it handles into the application's log.
class LoggingDialog : public win::CDialogEx {
public:
    // The handlers mapped here capture this, so the dialog has to stay where it was built while
    // they are mapped. Tests may map further messages on the finished object or override virtual
    // methods in a local subclass.
    explicit LoggingDialog(LoggingApp& app) : win::CDialogEx(102), m_app(app) {
        MapMessage(WM_TEST_STEP, [this](win::WPARAM w, win::LPARAM) {
            Log("step " + std::to_string(w));
            return 0;
        });
        // The wParam becomes the result of DoModal: posting WM_TEST_END with 42 makes DoModal
        // return 42. A test that posts it last lets the messages queued before it be handled
        // first.
        MapMessage(WM_TEST_END, [this](win::WPARAM w, win::LPARAM) {
            EndDialog(static_cast<int>(w));
            return 0;
        });
    }
    void Log(const std::string& entry) { m_app.log.push_back(entry); }
    std::vector<std::pair<win::WPARAM, std::pair<int, int>>> sizes;  // WM_SIZE: type, client size
    std::vector<ShowState> states;

protected:
    // One call adds one entry to both vectors, so an index means the same WM_SIZE in each. The
    // show state is read inside the handler, which captures what the window reports at that very
    // moment.
    void OnSize(win::UINT type, int cx, int cy) override {
        sizes.push_back({type, {cx, cy}});
        states.push_back(automation::GetShowState(m_hWnd));
    }

    // Held by reference, so the application must outlive the dialog. The fixture's app does, since
    // the dialogs are locals of the test bodies.
    LoggingApp& m_app;
};

// Answers, shown-dialog records and the screen size belong to the automation interface and not to
// a test, so they outlast a test unless they are reset. The fixture gives a test empty queues, a
// known screen and an application object of its own.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        automation::ClearAnswers();
        automation::ClearShownDialogs();
        // Maximized windows are expected to have exactly this client size in the show-state test,
        // so a change here must be made there too.
        automation::SetScreenSize(1280, 720);
    }
    // An answer left in a queue would be taken by the next box of that kind, perhaps in another
    // test, and change its result.
    void TearDown() override { automation::ClearAnswers(); }
    // Built without a title, so boxes that fall back on the application's title show
    // ProgramTitle(). AfxGetApp finds this object while no later one has been built.
    LoggingApp app;
};

// Five numbered steps and an end message are queued before the loop starts, then the log is read
// back. The expected pattern is pump, step 0, pump, step 1 and so on. Other messages may add pumps
// in between, so just the entry directly before a step is checked.
TEST_F(AppTest, TheModalLoopPumpsOnceBeforeEachMessage) {
    class Dialog : public LoggingDialog {
    public:
        using LoggingDialog::LoggingDialog;
        win::BOOL OnInitDialog() override {
            // Posted and not sent: the steps wait in the queue until the modal loop takes them,
            // which is what brings PumpMessage into play. A sent message would reach the handler
            // directly without a pump.
            for (int i = 0; i < 5; ++i) PostMessage(WM_TEST_STEP, i);
            PostMessage(WM_TEST_END, 7);
            return win::TRUE;
        }
    } dialog(app);
    app.m_pMainWnd = &dialog;
    EXPECT_EQ(dialog.DoModal(), 7);
    EXPECT_EQ(dialog.m_hWnd, nullptr);  // the window is gone after the loop

    int steps = 0;
    for (size_t i = 0; i < app.log.size(); ++i) {
        if (app.log[i].starts_with("step")) {
            // Guards the log[i - 1] below: with i at 0 the unsigned index would wrap round to a
            // huge value.
            ASSERT_GT(i, 0u);
            EXPECT_EQ(app.log[i - 1], "pump") << "message " << i << " came without its pump";
            // The counter serves as the expected number and as the count. The first step must read
            // "step 0" and leaves 1 behind, so five steps in the right order end at 5, and a lost,
            // repeated or swapped one fails.
            EXPECT_EQ(app.log[i], "step " + std::to_string(steps++));
        }
    }
    EXPECT_EQ(steps, 5);
}

TEST_F(AppTest, EscapeAndEnterEndAPlainDialogButNotOneThatDiscardsThem) {
    LoggingDialog plain(app);
    // WM_CREATE arrives with m_hWnd already set but before the modal loop runs, so the injected
    // key waits in the queue and is the loop's to handle. Returning 0 lets the creation go on.
    plain.MapMessage(win::WM_CREATE, [&](win::WPARAM, win::LPARAM) {
        automation::InjectKey(plain.m_hWnd, win::VK_ESCAPE, true);
        return 0;
    });
    EXPECT_EQ(plain.DoModal(), win::IDCANCEL);

    class Discarding : public LoggingDialog {
    public:
        using LoggingDialog::LoggingDialog;
        // Returning TRUE says the message is dealt with: it is not dispatched, and the base, which
        // would turn Escape into a cancel, doesn't see it. Everything but these two key presses
        // still goes to the base.
        win::BOOL PreTranslateMessage(win::MSG* msg) override {
            if (msg->message == win::WM_KEYDOWN && (msg->wParam == win::VK_ESCAPE || msg->wParam == win::VK_RETURN))
                return win::TRUE;
            return LoggingDialog::PreTranslateMessage(msg);
        }
        win::BOOL OnInitDialog() override {
            automation::InjectKey(m_hWnd, win::VK_ESCAPE, true);
            automation::InjectKey(m_hWnd, win::VK_RETURN, true);
            // Queued behind both keys, so it is reached only if neither of them ended the dialog.
            // A result of 42 can't be mistaken for IDOK or IDCANCEL.
            PostMessage(WM_TEST_END, 42);
            return win::TRUE;
        }
    } discarding(app);
    app.m_pMainWnd = &discarding;
    EXPECT_EQ(discarding.DoModal(), 42);
}

TEST_F(AppTest, TheCloseMessageCancelsTheDialog) {
    LoggingDialog dialog(app);
    // The close is sent from a handler that the modal loop is running, so it is handled before
    // this handler returns and while the loop is active.
    dialog.MapMessage(WM_TEST_STEP, [&](win::WPARAM, win::LPARAM) { return dialog.SendMessage(win::WM_CLOSE); });
    // If the post failed, no close would ever come and the loop would have nothing to end it.
    // Returning -1 makes the creation fail instead, so DoModal returns at once and the expectation
    // below reports it.
    dialog.MapMessage(win::WM_CREATE, [&](win::WPARAM, win::LPARAM) { return dialog.PostMessage(WM_TEST_STEP) ? 0 : -1; });
    EXPECT_EQ(dialog.DoModal(), win::IDCANCEL);
}

TEST_F(AppTest, AFailedCreationFailsDoModal) {
    LoggingDialog dialog(app);
    // A WM_CREATE result of -1 refuses the window. DoModal must then give -1, which is no button's
    // id, and leave no half-made window in the list.
    dialog.MapMessage(win::WM_CREATE, [](win::WPARAM, win::LPARAM) { return -1; });
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_TRUE(automation::Windows().empty());
}

TEST_F(AppTest, QuittingEndsTheLoopAndLeavesTheQuitForTheProgram) {
    LoggingDialog dialog(app);
    // The quit is posted during creation, so the modal loop finds it in the queue. That loop ends
    // with -1, because no button was chosen.
    dialog.MapMessage(win::WM_CREATE, [](win::WPARAM, win::LPARAM) {
        win::PostQuitMessage(3);
        return 0;
    });
    EXPECT_EQ(dialog.DoModal(), -1);
    // Run can return 3 only if the quit and its code are still there once the modal loop has
    // ended. If the dialog swallowed them, the program would go on running after being told to
    // stop.
    EXPECT_EQ(app.Run(), 3);
}

TEST_F(AppTest, TheAutomationCanStopTheLoop) {
    LoggingDialog dialog(app);
    // Called before a loop exists: the request has to be kept until the next modal loop, which
    // then ends as if cancelled. The depth of 0 afterwards shows that entering and leaving the
    // loop balanced out.
    automation::StopModalLoop();
    EXPECT_EQ(dialog.DoModal(), win::IDCANCEL);
    EXPECT_EQ(automation::ModalLoopDepth(), 0);
}

// The window is maximized once during creation, then taken through seven commands, with the client
// size and the state read after each. The WM_SIZE messages are compared separately, since not
// every command sends one.
TEST_F(AppTest, ShowStatesChangeTheClientAndTellTheWindow) {
    class Dialog : public LoggingDialog {
    public:
        using LoggingDialog::LoggingDialog;
        // The base must succeed first, and its -1 is passed on so that a failed creation stays
        // failed. Maximizing here adds the first WM_SIZE entry before OnInitDialog runs.
        int OnCreate(win::LPCREATESTRUCT create) override {
            if (LoggingDialog::OnCreate(create) == -1) return -1;
            ShowWindow(win::SW_SHOWMAXIMIZED);
            return 0;
        }
        win::BOOL OnInitDialog() override {
            // The two restores start from different pasts. The first follows a minimize of a
            // maximized window and must bring back the maximized state; the second follows a
            // minimize of a normal window and must bring back the normal size.
            const int commands[] = {win::SW_MINIMIZE, win::SW_RESTORE, win::SW_SHOWNORMAL, win::SW_MINIMIZE,
                                    win::SW_RESTORE, win::SW_HIDE, win::SW_SHOWMAXIMIZED};
            for (int command : commands) {
                ShowWindow(command);
                win::RECT client;
                GetClientRect(&client);
                // A client rectangle starts at 0, 0, so right and bottom are its width and height.
                clients.push_back({client.right, client.bottom});
                shown.push_back(automation::GetShowState(m_hWnd));
            }
            PostMessage(WM_TEST_END, win::IDOK);
            return win::TRUE;
        }
        std::vector<std::pair<int, int>> clients;
        std::vector<ShowState> shown;
    } dialog(app);
    EXPECT_EQ(dialog.DoModal(), win::IDOK);

    // Template 102 is not registered: 320 x 200 dialog units, 560 x 375 pixels.
    const std::vector<ShowState> expectedStates{ShowState::Minimized, ShowState::Maximized, ShowState::Normal,
                                                ShowState::Minimized, ShowState::Normal,    ShowState::Hidden,
                                                ShowState::Maximized};
    // Dialog units are quarters of the base width and eighths of the base height. With a base of 7
    // by 15 pixels, 320 * 7 / 4 gives 560 and 200 * 15 / 8 gives 375. A hidden window keeps its
    // client size, hence the second 560 x 375 in a row.
    const std::vector<std::pair<int, int>> expectedClients{{0, 0},     {1280, 720}, {560, 375}, {0, 0},
                                                           {560, 375}, {560, 375},  {1280, 720}};
    EXPECT_EQ(dialog.shown, expectedStates);
    EXPECT_EQ(dialog.clients, expectedClients);
    // Seven entries, though not one for each command: the maximize in OnCreate comes first, and
    // SW_HIDE adds none as it changes no size. Restoring from minimized to maximized reports
    // SIZE_MAXIMIZED, not SIZE_RESTORED.
    const std::vector<std::pair<win::WPARAM, std::pair<int, int>>> expectedSizes{
        {win::SIZE_MAXIMIZED, {1280, 720}}, {win::SIZE_MINIMIZED, {0, 0}},   {win::SIZE_MAXIMIZED, {1280, 720}},
        {win::SIZE_RESTORED, {560, 375}},   {win::SIZE_MINIMIZED, {0, 0}},   {win::SIZE_RESTORED, {560, 375}},
        {win::SIZE_MAXIMIZED, {1280, 720}}};
    EXPECT_EQ(dialog.sizes, expectedSizes);
}

// The engine's side: an input handler sees the window's messages first and may take them.
TEST_F(AppTest, TheInputHandlerSeesInputBeforeTheWindow) {
    // Filled by the handler through its context pointer. It is declared before the dialog and so
    // outlives it, which the handler needs for as long as the window can receive messages.
    struct Seen {
        std::vector<std::pair<win::UINT, std::pair<win::WPARAM, win::LPARAM>>> messages;
    } seen;
    class Dialog : public LoggingDialog {
    public:
        Dialog(LoggingApp& app, Seen& seen) : LoggingDialog(app), m_seen(seen) {}
        win::BOOL OnInitDialog() override {
            // The handler is a plain function pointer, so its lambda can capture nothing and gets
            // its state through the context argument passed last.
            win::SetWindowInputHandler(
                m_hWnd,
                [](void* context, win::HWND, win::UINT message, win::WPARAM wParam, win::LPARAM lParam,
                   win::LRESULT* result) -> win::BOOL {
                    // The two ranges take in the button messages between WM_MOUSEMOVE and
                    // WM_MOUSEWHEEL, and WM_KEYUP between WM_KEYDOWN and WM_CHAR.
                    const bool input = (message >= win::WM_MOUSEMOVE && message <= win::WM_MOUSEWHEEL) ||
                                       (message >= win::WM_KEYDOWN && message <= win::WM_CHAR);
                    // FALSE passes the message on to the window. Taking everything would also keep
                    // WM_TEST_END and the window's own housekeeping messages from the dialog.
                    if (!input) return win::FALSE;
                    static_cast<Seen*>(context)->messages.push_back({message, {wParam, lParam}});
                    *result = 0;
                    return win::TRUE;
                },
                &m_seen);
            // The click becomes three messages: a move to the point, the button down and the
            // button up. With one wheel, one key down and two characters that makes the seven
            // checked below; Escape doesn't reach the handler.
            automation::InjectClick(m_hWnd, 10, 20);
            automation::InjectWheel(m_hWnd, -win::WHEEL_DELTA, 3, 4);
            automation::InjectKey(m_hWnd, 'A', true);
            automation::InjectText(m_hWnd, u"中a");
            automation::InjectKey(m_hWnd, win::VK_ESCAPE, true);  // taken by the dialog before dispatch
            PostMessage(WM_TEST_END, win::IDOK);
            return win::TRUE;
        }
        // Runs only for messages that the input handler let through, so a logged click would mean
        // that the handler came too late or that its TRUE was ignored.
        win::LRESULT WindowProc(win::UINT message, win::WPARAM wParam, win::LPARAM lParam) override {
            if (message == win::WM_LBUTTONDOWN) Log("window saw a click");
            return LoggingDialog::WindowProc(message, wParam, lParam);
        }
        Seen& m_seen;
    } dialog(app, seen);
    app.m_pMainWnd = &dialog;
    EXPECT_EQ(dialog.DoModal(), win::IDCANCEL);  // Escape cancels before the end message

    // Checked in two stages so that the first three entries can be read, and a wrong click
    // reported, even when the total is off. The exact count must hold before the later indexes are
    // used.
    ASSERT_GE(seen.messages.size(), 3u);
    EXPECT_EQ(seen.messages[0].first, win::WM_MOUSEMOVE);
    EXPECT_EQ(seen.messages[1].first, win::WM_LBUTTONDOWN);
    // The point travels in one lParam, x in the low half and y in the high half.
    EXPECT_EQ(win::GET_X_LPARAM(seen.messages[1].second.second), 10);
    EXPECT_EQ(win::GET_Y_LPARAM(seen.messages[1].second.second), 20);
    EXPECT_EQ(seen.messages[1].second.first, win::MK_LBUTTON);
    EXPECT_EQ(seen.messages[2].first, win::WM_LBUTTONUP);
    ASSERT_EQ(seen.messages.size(), 7u);
    EXPECT_EQ(seen.messages[3].first, win::WM_MOUSEWHEEL);
    // HIWORD gives an unsigned 16-bit value: a wheel turn of -120 arrives as 65416. The cast to
    // int16_t brings the sign back.
    EXPECT_EQ(static_cast<int16_t>(win::HIWORD(seen.messages[3].second.first)), -win::WHEEL_DELTA);
    // The lParam of 1 is the key's repeat count. The next entry is already the first injected
    // character, so an injected key press brings no WM_CHAR of its own.
    EXPECT_EQ(seen.messages[4], (std::pair<win::UINT, std::pair<win::WPARAM, win::LPARAM>>{win::WM_KEYDOWN, {'A', 1}}));
    // Injected text arrives as one WM_CHAR per UTF-16 unit, in the order of the text.
    EXPECT_EQ(seen.messages[5].second.first, static_cast<win::WPARAM>(u'中'));
    EXPECT_EQ(seen.messages[6].second.first, static_cast<win::WPARAM>(u'a'));
    for (const std::string& entry : app.log) EXPECT_NE(entry, "window saw a click");
}

TEST_F(AppTest, PicturesArePresentedAndKept) {
    class Dialog : public LoggingDialog {
    public:
        using LoggingDialog::LoggingDialog;
        win::BOOL OnInitDialog() override {
            // The picture is two pixels wide, but its rows are four values apart. The 0xDEAD
            // values lie in the gap and must not turn up in the kept frame.
            const uint32_t rows[2][4] = {{0xFF0000FF, 0xFF00FF00, 0xDEAD, 0xDEAD}, {0xFFFF0000, 0x80000000, 0xDEAD, 0xDEAD}};
            // The last argument is the distance between rows in bytes: four values of four bytes
            // make 16.
            accepted = win::PresentPixels(m_hWnd, &rows[0][0], 2, 2, 16);
            // The refused calls, in order: a row of three pixels needs 12 bytes but 8 are given,
            // no pixels, a width of zero, and no window.
            rejected = !win::PresentPixels(m_hWnd, &rows[0][0], 3, 2, 8) && !win::PresentPixels(m_hWnd, nullptr, 2, 2, 8) &&
                       !win::PresentPixels(m_hWnd, &rows[0][0], 0, 2, 8) && !win::PresentPixels(nullptr, &rows[0][0], 2, 2, 8);
            // Read while the window still exists, since DoModal destroys it before the test can
            // look. The copy in the dialog object is what gets checked.
            frame = automation::LastFrame(m_hWnd);
            EndDialog(win::IDOK);
            return win::TRUE;
        }
        bool accepted = false;
        bool rejected = false;
        automation::Frame frame;
    } dialog(app);
    dialog.DoModal();
    EXPECT_TRUE(dialog.accepted);
    EXPECT_TRUE(dialog.rejected);
    EXPECT_EQ(dialog.frame.width, 2);
    EXPECT_EQ(dialog.frame.height, 2);
    // A count of 1 shows that the refused calls neither counted as presented nor replaced the
    // accepted picture.
    EXPECT_EQ(dialog.frame.presentCount, 1);
    // The rows come out packed, without the gap between them, and the values are kept bit for bit,
    // including the one whose top byte is 0x80.
    EXPECT_EQ(dialog.frame.pixels, (std::vector<uint32_t>{0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0x80000000}));
}

// The about box: an item of the system menu opens a standard dialog from its template.
TEST_F(AppTest, TheSystemMenuOpensTheAboutBox) {
    // With this template registered, dialog 100 is a standard dialog: it is shown, recorded and
    // answered from the queue as a message box is, with its static text as the text and its
    // buttons as the choices.
    win::RegisterDialogTemplate(100, {u"关于 Tarnby", 170, 62, win::WS_POPUP | win::WS_CAPTION | win::WS_SYSMENU,
                                      {{win::DialogItem::Static, u"Tarnby，版本 1.0", -1},
                                       {win::DialogItem::Button, u"确定", win::IDOK}}});
    win::RegisterStringResource(101, u"关于 Tarnby(&A)...");
    class Dialog : public LoggingDialog {
    public:
        using LoggingDialog::LoggingDialog;
        win::BOOL OnInitDialog() override {
            char16_t text[64];
            // LoadStringW returns the number of units copied, so 0 would mean that the string is
            // missing and the menu item would get no usable text.
            EXPECT_GT(win::LoadStringW(nullptr, 101, text, 64), 0);
            win::CMenu* menu = GetSystemMenu(win::FALSE);
            menu->AppendMenu(win::MF_SEPARATOR);
            menu->AppendMenu(win::MF_STRING, kAboutCommand, text);
            SetIcon(icon, win::TRUE);
            // One answer for two about boxes: the first takes it and gives IDOK, the second finds
            // the queue empty and gives IDCANCEL.
            automation::AnswerNextDialog(win::IDOK);
            automation::ChooseSystemMenuItem(m_hWnd, kAboutCommand);
            automation::ChooseSystemMenuItem(m_hWnd, kAboutCommand);  // unanswered: closed
            automation::ChooseSystemMenuItem(m_hWnd, win::SC_CLOSE);
            // The list holds just the two appended entries, the separator and the about item, and
            // not the window's built-in commands.
            items = automation::SystemMenu(m_hWnd);
            return win::TRUE;
        }
        void OnSysCommand(win::UINT id, win::LPARAM lParam) override {
            // Masks off the four bits that Windows may set for itself before comparing, so 0x10
            // and 0x13 would both count as the about command. Other ids, SC_CLOSE among them, must
            // go to the base, or the window could no longer be closed.
            if ((id & 0xFFF0) == kAboutCommand) {
                win::CDialogEx about(100);
                results.push_back(static_cast<int>(about.DoModal()));
            } else {
                LoggingDialog::OnSysCommand(id, lParam);
            }
        }
        // Loaded while the dialog is being built, through the current application object. Loading
        // the same id again later must give the same handle.
        win::HICON icon = win::AfxGetApp()->LoadIcon(128);
        std::vector<automation::MenuItem> items;
        std::vector<int> results;
    } dialog(app);
    EXPECT_EQ(dialog.DoModal(), win::IDCANCEL);  // SC_CLOSE closes, as the close box would

    ASSERT_EQ(dialog.items.size(), 2u);
    EXPECT_EQ(dialog.items[0].flags, win::MF_SEPARATOR);
    EXPECT_EQ(dialog.items[1].id, kAboutCommand);
    EXPECT_EQ(dialog.items[1].text, u"关于 Tarnby(&A)...");
    EXPECT_EQ(dialog.results, (std::vector<int>{win::IDOK, win::IDCANCEL}));
    EXPECT_EQ(app.LoadIcon(128), dialog.icon);
    const auto shown = automation::ShownDialogs();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].kind, DialogKind::Dialog);
    EXPECT_EQ(shown[0].caption, u"关于 Tarnby");
    EXPECT_EQ(shown[0].text, u"Tarnby，版本 1.0");
    EXPECT_EQ(shown[0].buttons, (std::vector<std::u16string>{u"确定"}));
    // The automated flag tells a queued answer from the cancel given for want of one. The two
    // results alone wouldn't show why they differ.
    EXPECT_TRUE(shown[0].automated);
    EXPECT_FALSE(shown[1].automated);
}

TEST_F(AppTest, MessageBoxesAreAnsweredAndRecordedWithTheApplicationsTitle) {
    automation::AnswerNextMessageBox(win::IDYES);
    automation::AnswerNextMessageBox(win::IDYES);  // no such button on an OK box
    EXPECT_EQ(win::AfxMessageBox(u"是否新建", win::MB_YESNO), win::IDYES);
    // Takes the second queued IDYES, but a box with just an OK button can't return it and gives
    // IDOK. The answer is used up all the same, so the next Yes/No box finds the queue empty.
    EXPECT_EQ(win::AfxMessageBox(u"皮肤读取失败！"), win::IDOK);
    // A Yes/No box has no cancel button, so No stands in as its cancel answer.
    EXPECT_EQ(win::MessageBoxW(nullptr, u"是否新建", nullptr, win::MB_YESNO), win::IDNO);  // unanswered
    EXPECT_EQ(win::MessageBoxW(nullptr, u"x", u"", win::MB_OKCANCEL), win::IDCANCEL);
    // A CWnd without a window can still show a box. The caption given in the call is used as it
    // stands, in place of the application's title.
    win::CWnd none;
    EXPECT_EQ(none.MessageBox(u"TarnbyDlg 创建失败！", u"提示"), win::IDOK);

    const auto shown = automation::ShownDialogs();
    ASSERT_EQ(shown.size(), 5u);
    // In the order of the calls above. The OK box that took an unusable answer still counts as
    // automated, while the last OK box gives the same IDOK without an answer.
    const struct {
        std::u16string text;
        std::u16string caption;
        std::vector<std::u16string> buttons;
        bool automated;
        int result;
    } expected[] = {
        {u"是否新建", ProgramTitle(), {u"是(Y)", u"否(N)"}, true, win::IDYES},
        {u"皮肤读取失败！", ProgramTitle(), {u"确定"}, true, win::IDOK},
        {u"是否新建", ProgramTitle(), {u"是(Y)", u"否(N)"}, false, win::IDNO},
        {u"x", ProgramTitle(), {u"确定", u"取消"}, false, win::IDCANCEL},
        {u"TarnbyDlg 创建失败！", u"提示", {u"确定"}, false, win::IDOK},
    };
    // Bounded by the records and not by the table, which is sound because the count was asserted
    // to be 5 just before.
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].kind, DialogKind::MessageBox);
        EXPECT_EQ(shown[i].text, expected[i].text) << i;
        EXPECT_EQ(shown[i].caption, expected[i].caption) << i;
        EXPECT_EQ(shown[i].buttons, expected[i].buttons) << i;
        EXPECT_EQ(shown[i].automated, expected[i].automated) << i;
        EXPECT_EQ(shown[i].result, expected[i].result) << i;
    }
    EXPECT_EQ(automation::PendingAnswers(DialogKind::MessageBox), 0u);
}

TEST_F(AppTest, TheApplicationsOwnTitleIsTheCaption) {
    // Built while the fixture's app still exists: the application object made last is the one
    // whose title AfxMessageBox uses.
    LoggingApp named(u"Tarnby");
    win::AfxMessageBox(u"皮肤读取失败！");
    EXPECT_EQ(automation::ShownDialogs().back().caption, u"Tarnby");
}

TEST_F(AppTest, TheColourDialogStartsOnItsColourAndGivesTheChoice) {
    win::CColorDialog first(0, win::CC_RGBINIT | win::CC_FULLOPEN);
    EXPECT_EQ(first.DoModal(), win::IDCANCEL);
    // Queued after the first dialog has run, so that one is cancelled and the second takes the
    // answer.
    automation::AnswerNextColorDialog(win::RGB(255, 0, 0));
    win::CColorDialog second(win::RGB(1, 2, 3), win::CC_RGBINIT | win::CC_FULLOPEN);
    EXPECT_EQ(second.DoModal(), win::IDOK);
    // A COLORREF keeps red in its lowest byte, so RGB(255, 0, 0) is 0x0000FF and not 0xFF0000.
    EXPECT_EQ(second.GetColor(), 0x0000FFu);

    const auto shown = automation::ShownDialogs();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].kind, DialogKind::ColorDialog);
    EXPECT_EQ(shown[0].initialColor, 0u);
    EXPECT_EQ(shown[0].result, win::IDCANCEL);
    EXPECT_EQ(shown[1].initialColor, win::RGB(1, 2, 3));
    // Just the requested bits are compared, which leaves the dialog class free to add flags of its
    // own.
    EXPECT_EQ(shown[1].flags & (win::CC_RGBINIT | win::CC_FULLOPEN), win::CC_RGBINIT | win::CC_FULLOPEN);
    EXPECT_EQ(shown[1].color, win::RGB(255, 0, 0));
}

TEST_F(AppTest, TheFileDialogTakesMfcFiltersAndGivesAWindowsPath) {
    win::CFileDialog cancelled(win::TRUE, nullptr, nullptr, win::OFN_HIDEREADONLY,
                               u"gltf Files (*.gltf)|*.gltf|All Files (*.*)|*.*||");
    EXPECT_EQ(cancelled.DoModal(), win::IDCANCEL);
    // The answer is a path of the host system; the dialog must hand it out in Windows form, with a
    // drive and backslashes.
    automation::AnswerNextFileDialog(u"/tmp/场景/models/车.gltf");
    win::CFileDialog chosen(win::TRUE, u"", u"", 0x5, u"(*.html)|*.html||");
    EXPECT_EQ(chosen.DoModal(), win::IDOK);
    EXPECT_EQ(chosen.GetPathName(), u"C:\\tmp\\场景\\models\\车.gltf");
    // The offset is the index of the file name in the full path: "C:\tmp\" takes 7 units, the
    // two-character folder and its backslash 3, and "models\" 7, so the name starts at 17.
    EXPECT_EQ(chosen.m_ofn.nFileOffset, 17);

    const auto shown = automation::ShownDialogs();
    ASSERT_EQ(shown.size(), 2u);
    // The recorded filter is split at the bars into description and pattern in turn, and the
    // closing pair of bars adds no empty entries.
    EXPECT_EQ(shown[0].filter,
              (std::vector<std::u16string>{u"gltf Files (*.gltf)", u"*.gltf", u"All Files (*.*)", u"*.*"}));
    EXPECT_EQ(shown[0].flags & win::OFN_HIDEREADONLY, win::OFN_HIDEREADONLY);
    EXPECT_EQ(shown[1].filter, (std::vector<std::u16string>{u"(*.html)", u"*.html"}));
    EXPECT_EQ(shown[1].path, u"C:\\tmp\\场景\\models\\车.gltf");
}

// A filter is read within its own text however it ends: without "||" (or with one "|") it was read
// past its end, which the sanitizer tree reports as a heap-buffer-overflow.
TEST_F(AppTest, AFileDialogFilterIsReadWithinItsTextWhateverItsEnding) {
    struct Case {
        const char16_t* filter;
        std::vector<std::u16string> shown;
    };
    // The first three cases differ only in their ending and must give the same two entries. A
    // description without a pattern gives one entry, and a lone bar gives none.
    const Case cases[] = {
        {u"Pages of the editor (*.html)|*.html||", {u"Pages of the editor (*.html)", u"*.html"}},
        {u"Pages of the editor (*.html)|*.html|", {u"Pages of the editor (*.html)", u"*.html"}},
        {u"Pages of the editor (*.html)|*.html", {u"Pages of the editor (*.html)", u"*.html"}},
        {u"Pages of the editor (*.html)", {u"Pages of the editor (*.html)"}},
        {u"|", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &c - cases);
        // Without this the records of earlier cases would add up, and both the count of 1 and the
        // index 0 below would be wrong.
        automation::ClearShownDialogs();
        win::CFileDialog dialog(win::TRUE, nullptr, nullptr, 0, c.filter);
        EXPECT_EQ(dialog.DoModal(), win::IDCANCEL);
        const auto shown = automation::ShownDialogs();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].filter, c.shown);
    }
}

// MFC's save dialog (the first argument FALSE) is GetSaveFileNameW: answered and recorded as the
// open dialog is, marked as saving.
TEST_F(AppTest, TheSaveDialogIsAnsweredAsTheOpenDialogAndRecordedAsSaving) {
    // Open and save dialogs draw on the same queue. The save dialog is asked first and takes this
    // answer, which leaves the open dialog below to be cancelled.
    automation::AnswerNextFileDialog(u"/tmp/out/scene.gltf");
    win::CFileDialog save(win::FALSE, u"gltf", u"scene", win::OFN_OVERWRITEPROMPT, u"gltf Files (*.gltf)|*.gltf||");
    EXPECT_EQ(save.DoModal(), win::IDOK);
    EXPECT_EQ(save.GetPathName(), u"C:\\tmp\\out\\scene.gltf");
    win::CFileDialog open(win::TRUE, nullptr, nullptr, 0, u"gltf Files (*.gltf)|*.gltf||");
    EXPECT_EQ(open.DoModal(), win::IDCANCEL);
    const auto shown = automation::ShownDialogs();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shown[0].save);
    EXPECT_EQ(shown[0].flags & win::OFN_OVERWRITEPROMPT, win::OFN_OVERWRITEPROMPT);
    EXPECT_FALSE(shown[1].save);
    EXPECT_EQ(shown[1].result, win::IDCANCEL) << "no display, no answer: cancelled";
}

TEST_F(AppTest, AFileDialogPathThatDoesNotFitFails) {
    // This path has 23 units, 24 with its terminating zero, while the buffer below holds 8.
    automation::AnswerNextFileDialog(u"C:\\tmp\\a-long-name.html");
    char16_t buffer[8] = u"";
    win::OPENFILENAMEW open{};
    open.lStructSize = sizeof open;
    open.lpstrFile = buffer;
    open.nMaxFile = 8;
    // A result of FALSE also means a cancel, so the extended error is what tells a path that
    // didn't fit from a user who changed their mind.
    EXPECT_FALSE(win::GetOpenFileNameW(&open));
    EXPECT_EQ(win::CommDlgExtendedError(), win::FNERR_BUFFERTOOSMALL);
    EXPECT_EQ(buffer[0], 24);  // the units needed
}

TEST_F(AppTest, TheFolderBrowserGivesAnItemWithAFileSystemPath) {
    win::BROWSEINFOW browse{};
    browse.lpszTitle = u"请选择文件夹";
    browse.ulFlags = win::BIF_USENEWUI;
    // No answer is queued yet, so the browser is cancelled and gives no item. The call is still
    // recorded, as the first of the three.
    EXPECT_EQ(win::SHBrowseForFolderW(&browse), nullptr);

    automation::AnswerNextFolderBrowser(u"/tmp/导出");
    char16_t name[win::MAX_PATH];
    // The display name gets the last part of the path alone; the full path has to be asked for
    // separately, through the item.
    browse.pszDisplayName = name;
    win::PIDLIST_ABSOLUTE item = win::SHBrowseForFolderW(&browse);
    ASSERT_NE(item, nullptr);
    char16_t path[win::MAX_PATH];
    EXPECT_TRUE(win::SHGetPathFromIDListW(item, path));
    EXPECT_EQ(std::u16string(path), u"C:\\tmp\\导出");
    EXPECT_EQ(std::u16string(name), u"导出");
    win::CoTaskMemFree(item);
    EXPECT_FALSE(win::SHGetPathFromIDListW(item, path));  // freed

    // "C:\tmp\" and 300 more units make 307, above MAX_PATH's 260. Choosing the folder still
    // succeeds; the failure comes when its path is asked for, and the buffer is then left empty
    // instead of holding a cut-off path.
    automation::AnswerNextFolderBrowser(u"/tmp/" + std::u16string(300, u'x'));
    item = win::SHBrowseForFolderW(&browse);
    EXPECT_FALSE(win::SHGetPathFromIDListW(item, path));  // longer than MAX_PATH
    EXPECT_EQ(path[0], u'\0');
    win::CoTaskMemFree(item);

    const auto shown = automation::ShownDialogs();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].kind, DialogKind::FolderBrowser);
    EXPECT_EQ(shown[0].caption, u"请选择文件夹");
    EXPECT_EQ(shown[0].flags, win::BIF_USENEWUI);
    EXPECT_EQ(shown[0].result, win::IDCANCEL);
}

// A message of the application's own number reaches its mapped handler.
TEST_F(AppTest, MappedMessagesReachTheirHandlers) {
    LoggingDialog dialog(app);
    int ready = 0;
    // The comma expression counts the message and then returns 0 as the message's result.
    dialog.MapMessage(WM_BROWSER_READY, [&](win::WPARAM, win::LPARAM) { return ++ready, 0; });
    dialog.MapMessage(win::WM_CREATE, [&](win::WPARAM, win::LPARAM) {
        dialog.PostMessage(WM_BROWSER_READY, 1, 2);
        dialog.PostMessage(WM_BROWSER_READY);
        // Posted last, so both application messages are handled before the dialog ends. The
        // handler for it comes from the LoggingDialog constructor.
        dialog.PostMessage(WM_TEST_END, win::IDOK);
        return 0;
    });
    EXPECT_EQ(dialog.DoModal(), win::IDOK);
    EXPECT_EQ(ready, 2);
}

TEST_F(AppTest, TheProgramRunsThroughTheApplicationObject) {
    class Failing : public LoggingApp {
    public:
        // A FALSE here tells the program not to enter its message loop. ExitInstance must still
        // run, so the log holds "exit" and not a single "pump".
        win::BOOL InitInstance() override { return win::FALSE; }
        int ExitInstance() override {
            log.push_back("exit");
            return LoggingApp::ExitInstance();
        }
    };
    {
        // The inner block destroys this object before the next one is built, so AfxWinMain finds
        // the running application and not the failing one.
        Failing failing;
        EXPECT_EQ(win::AfxWinMain(0, nullptr), 0);
        EXPECT_EQ(failing.log, (std::vector<std::string>{"exit"}));
    }
    LoggingApp running;
    // Queued before the program starts, so the main loop ends at this message and its code 7
    // becomes the program's result.
    win::PostQuitMessage(7);
    EXPECT_EQ(win::AfxWinMain(0, nullptr), 7);
}

// ---- prompt scopes ----

constexpr win::UINT kStandardDialog = 120;  // a template with items
constexpr win::UINT kPlainDialog = 121;     // no template: a window of its own with a modal loop

// Not reset between tests: it grows over the whole run, so a test must compare it with a value
// read beforehand and not with a fixed number.
int g_dialogWindowsMade = 0;

// A dialog that counts the windows made for it and ends as soon as it is made (with IDOK); a
// standard dialog's answer then comes as a message box's does.
class SelfEndingDialog : public win::CDialogEx {
public:
    using win::CDialogEx::CDialogEx;

protected:
    int OnCreate(win::LPCREATESTRUCT create) override {
        ++g_dialogWindowsMade;
        return win::CDialogEx::OnCreate(create);
    }
    win::BOOL OnInitDialog() override {
        // The dialog without a template returns this IDOK. The standard dialog is expected to give
        // its queued IDYES instead, so the two results show which way a dialog went.
        EndDialog(win::IDOK);
        return win::TRUE;
    }
};

// One way of asking for a box or dialog.
struct Prompt {
    const char* name;
    DialogKind kind;
    // Empty for the dialog with its own loop, so callers must test it before the call: calling an
    // empty std::function throws.
    std::function<void()> answer;  // queues the answer it takes (none for a dialog that loops)
    std::function<int()> ask;      // asks, and gives the result
    int answered;                  // the result with the queued answer
    // For message boxes this is the cancel answer: IDCANCEL where the box has that button, IDNO
    // for a Yes/No box, and IDOK where OK is the sole choice.
    int refused;                   // the result when a scope refuses it
    bool recorded;                 // in ShownDialogs when it is shown
};

// Gives the raw TRUE or FALSE of the call. The path is thrown away, as the prompt tests look just
// at whether an answer was taken.
int AskFileName(bool save) {
    char16_t path[win::MAX_PATH] = u"";
    win::OPENFILENAMEW open{};
    open.lStructSize = sizeof open;
    open.lpstrFile = path;
    open.nMaxFile = win::MAX_PATH;
    return save ? win::GetSaveFileNameW(&open) : win::GetOpenFileNameW(&open);
}

int AskColor() {
    win::CHOOSECOLORW choose{};
    choose.lStructSize = sizeof choose;
    return win::ChooseColorW(&choose);
}

int AskFolder() {
    win::BROWSEINFOW browse{};
    win::PIDLIST_ABSOLUTE item = win::SHBrowseForFolderW(&browse);
    // Noted before the item is released. The caller owns the item, and CoTaskMemFree accepts null,
    // so a cancelled browser needs no branch.
    const bool chosen = item != nullptr;
    win::CoTaskMemFree(item);
    return chosen ? win::TRUE : win::FALSE;
}

int AskBox(win::UINT type) { return win::MessageBoxW(nullptr, u"是否保存？", u"Tarnby", type); }

std::vector<Prompt> Prompts() {
    // The inner lambda copies the button, because box's own parameter is gone by the time a test
    // calls the stored function.
    const auto box = [](int button) { return [button] { automation::AnswerNextMessageBox(button); }; };
    const auto file = [] { automation::AnswerNextFileDialog(u"/tmp/场景/车.gltf"); };
    const auto color = [] { automation::AnswerNextColorDialog(win::RGB(1, 2, 3)); };
    // Most rows queue an answer that differs from the refused result, so the result alone shows
    // which path was taken: Yes/No/Cancel queues IDNO since a refusal gives IDCANCEL. The MB_OK
    // row gives IDOK either way, and there the counts and records must tell.
    return {
        {"MessageBoxW MB_OK", DialogKind::MessageBox, box(win::IDOK), [] { return AskBox(win::MB_OK); },
         win::IDOK, win::IDOK, true},
        {"MessageBoxW MB_OKCANCEL", DialogKind::MessageBox, box(win::IDOK),
         [] { return AskBox(win::MB_OKCANCEL); }, win::IDOK, win::IDCANCEL, true},
        {"MessageBoxW MB_YESNO", DialogKind::MessageBox, box(win::IDYES), [] { return AskBox(win::MB_YESNO); },
         win::IDYES, win::IDNO, true},
        {"MessageBoxW MB_YESNOCANCEL", DialogKind::MessageBox, box(win::IDNO),
         [] { return AskBox(win::MB_YESNOCANCEL); }, win::IDNO, win::IDCANCEL, true},
        {"AfxMessageBox", DialogKind::MessageBox, box(win::IDYES),
         [] { return win::AfxMessageBox(u"是否新建", win::MB_YESNO); }, win::IDYES, win::IDNO, true},
        {"ChooseColorW", DialogKind::ColorDialog, color, AskColor, win::TRUE, win::FALSE, true},
        {"GetOpenFileNameW", DialogKind::FileDialog, file, [] { return AskFileName(false); }, win::TRUE, win::FALSE,
         true},
        {"GetSaveFileNameW", DialogKind::FileDialog, file, [] { return AskFileName(true); }, win::TRUE, win::FALSE,
         true},
        {"SHBrowseForFolderW", DialogKind::FolderBrowser, [] { automation::AnswerNextFolderBrowser(u"/tmp"); },
         AskFolder, win::TRUE, win::FALSE, true},
        {"CColorDialog::DoModal", DialogKind::ColorDialog, color,
         [] { return static_cast<int>(win::CColorDialog().DoModal()); }, win::IDOK, win::IDCANCEL, true},
        {"CFileDialog::DoModal", DialogKind::FileDialog, file,
         [] { return static_cast<int>(win::CFileDialog(win::TRUE).DoModal()); }, win::IDOK, win::IDCANCEL, true},
        {"CDialog::DoModal of a standard dialog", DialogKind::Dialog, [] { automation::AnswerNextDialog(win::IDYES); },
         [] { return static_cast<int>(SelfEndingDialog(kStandardDialog).DoModal()); }, win::IDYES, win::IDCANCEL,
         true},
        {"CDialog::DoModal of a dialog with its own loop", DialogKind::Dialog, nullptr,
         [] { return static_cast<int>(SelfEndingDialog(kPlainDialog).DoModal()); }, win::IDOK, win::IDCANCEL, false},
    };
}

// Adds to AppTest what the scopes need: empty refusal records, and a template that makes
// kStandardDialog a standard dialog. Its buttons are Yes and No, so the IDCANCEL of a refusal
// can't have come from a button.
class PromptTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        automation::ClearRefusedDialogs();
        win::RegisterDialogTemplate(kStandardDialog, {u"导出", 170, 62, win::WS_POPUP | win::WS_CAPTION,
                                                      {{win::DialogItem::Static, u"是否导出场景？", -1},
                                                       {win::DialogItem::Button, u"是(Y)", win::IDYES},
                                                       {win::DialogItem::Button, u"否(N)", win::IDNO}}});
    }
    void TearDown() override {
        AppTest::TearDown();
        automation::ClearRefusedDialogs();
    }

    // Clears the records and answers, and leaves an error for the common dialogs to reset.
    static void StartCase() {
        // This path is far longer than the 4 units offered below, so the call fails and leaves
        // FNERR_BUFFERTOOSMALL behind. That gives a later check for 0 something to prove. It has
        // to be called with no refusing scope in force, or this dialog would be refused too.
        automation::AnswerNextFileDialog(u"C:\\tmp\\a-long-name.html");
        char16_t small[4] = u"";
        win::OPENFILENAMEW open{};
        open.lStructSize = sizeof open;
        open.lpstrFile = small;
        open.nMaxFile = 4;
        win::GetOpenFileNameW(&open);
        ASSERT_EQ(win::CommDlgExtendedError(), win::FNERR_BUFFERTOOSMALL);
        // Removes the traces of the failed dialog, so that the counts in the test begin at zero.
        // The extended error stays.
        automation::ClearAnswers();
        automation::ClearShownDialogs();
        automation::ClearRefusedDialogs();
    }
};

// Inside a refusing scope nothing is shown: each prompt gives its answer without a chooser, its
// queued answer stays for the next one, and only the refusal is recorded. Outside the scope the
// same prompt takes that answer as before.
TEST_F(PromptTest, ARefusingScopeRefusesEveryPromptAndLeavesItsAnswer) {
    for (const Prompt& prompt : Prompts()) {
        SCOPED_TRACE(prompt.name);
        StartCase();
        if (prompt.answer) prompt.answer();
        // One for the prompts that take an answer, none for the dialog with its own loop. It is
        // read here so that one comparison fits both.
        const size_t pending = automation::PendingAnswers(prompt.kind);
        const int windowsMade = g_dialogWindowsMade;
        {
            // The block bounds the refusal: it ends when the scope is destroyed, and the same
            // prompt is then asked again outside.
            win::PromptScope refusing(false);
            EXPECT_EQ(prompt.ask(), prompt.refused);
            EXPECT_EQ(refusing.Refused(), 1);
            EXPECT_EQ(refusing.Shown(), 0);
        }
        if (prompt.kind == DialogKind::ColorDialog || prompt.kind == DialogKind::FileDialog) {
            // StartCase left an error behind, so 0 shows that a refused common dialog resets it.
            // To the caller the refusal looks like a user's cancel and not like a failure.
            EXPECT_EQ(win::CommDlgExtendedError(), 0u);
        }
        EXPECT_EQ(automation::PendingAnswers(prompt.kind), pending);
        EXPECT_TRUE(automation::ShownDialogs().empty());
        EXPECT_EQ(automation::RefusedDialogs(), std::vector<DialogKind>{prompt.kind});
        EXPECT_EQ(g_dialogWindowsMade, windowsMade) << "a refused dialog makes no window";

        // The same question outside the scope: the answer that the refusal left in the queue is
        // now taken.
        EXPECT_EQ(prompt.ask(), prompt.answered);
        EXPECT_EQ(automation::PendingAnswers(prompt.kind), 0u);
        EXPECT_EQ(automation::ShownDialogs().size(), prompt.recorded ? 1u : 0u);
        // Still the one refusal from inside the scope; the prompt shown since has added none.
        EXPECT_EQ(automation::RefusedDialogs().size(), 1u);
    }
}

// Inside an allowing scope every prompt goes on as outside any scope, and counts as shown:
// answered from the queue, or cancelled for want of a display.
TEST_F(PromptTest, AnAllowingScopeShowsEveryPromptAndCountsIt) {
    for (const Prompt& prompt : Prompts()) {
        SCOPED_TRACE(prompt.name);
        StartCase();
        if (prompt.answer) prompt.answer();
        // Made after StartCase, so the failed file dialog there isn't counted.
        win::PromptScope allowing(true);
        EXPECT_EQ(prompt.ask(), prompt.answered);
        EXPECT_EQ(automation::PendingAnswers(prompt.kind), 0u);
        // The queue is empty now. The result isn't compared, as it differs by prompt: the boxes
        // and common dialogs are cancelled, while the dialog with its own loop ends itself with
        // IDOK again.
        prompt.ask();  // unanswered
        EXPECT_EQ(allowing.Shown(), 2);
        EXPECT_EQ(allowing.Refused(), 0);
        EXPECT_EQ(automation::ShownDialogs().size(), prompt.recorded ? 2u : 0u);
        EXPECT_TRUE(automation::RefusedDialogs().empty());
    }
}

// The innermost scope decides; every scope counts each prompt asked while it is on the stack,
// those that scopes within it decided too.
TEST_F(PromptTest, TheInnermostScopeDecidesAndEveryScopeCounts) {
    struct Case {
        bool outer;
        bool inner;
    };
    const Case cases[] = {{true, false}, {false, true}, {true, true}, {false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "outer " << c.outer << ", inner " << c.inner);
        StartCase();
        // One answer for each of the three boxes below. Since a refused box takes none, the
        // answers left at the end equal the number of refusals.
        for (int i = 0; i < 3; ++i) automation::AnswerNextMessageBox(win::IDYES);  // taken only when shown
        win::PromptScope outer(c.outer);
        {
            win::PromptScope inner(c.inner);
            EXPECT_EQ(AskBox(win::MB_YESNO), c.inner ? win::IDYES : win::IDNO);
            EXPECT_EQ(AskBox(win::MB_YESNO), c.inner ? win::IDYES : win::IDNO);
            EXPECT_EQ(inner.Shown(), c.inner ? 2 : 0);
            EXPECT_EQ(inner.Refused(), c.inner ? 0 : 2);
        }
        EXPECT_EQ(AskBox(win::MB_YESNO), c.outer ? win::IDYES : win::IDNO);
        // With the outer scope refusing and the inner allowing, the two inner boxes are shown and
        // the last is refused: 2 shown and 1 refused, all counted by the outer scope although it
        // decided just one of them.
        const int shown = (c.inner ? 2 : 0) + (c.outer ? 1 : 0);
        EXPECT_EQ(outer.Shown(), shown);
        EXPECT_EQ(outer.Refused(), 3 - shown);
        EXPECT_EQ(automation::ShownDialogs().size(), static_cast<size_t>(shown));
        EXPECT_EQ(automation::RefusedDialogs().size(), static_cast<size_t>(3 - shown));
        EXPECT_EQ(automation::PendingAnswers(DialogKind::MessageBox), static_cast<size_t>(3 - shown));
    }
}

// A scope holds for the thread that made it: a box that another thread asks for meanwhile is
// shown as outside every scope, and counted by none.
TEST_F(PromptTest, AScopeHoldsForItsOwnThreadOnly) {
    win::PromptScope refusing(false);
    automation::AnswerNextMessageBox(win::IDYES);
    int elsewhere = 0;
    // The join makes the write to elsewhere visible here and keeps the other thread's prompt ahead
    // of the checks below. The answer queue is shared by the threads; the scope is not.
    std::thread([&] { elsewhere = AskBox(win::MB_YESNO); }).join();
    EXPECT_EQ(elsewhere, win::IDYES);
    EXPECT_EQ(refusing.Shown(), 0);
    EXPECT_EQ(refusing.Refused(), 0);
    EXPECT_EQ(automation::ShownDialogs().size(), 1u);
    // The refusing scope was in force for this thread all along: the same question that the other
    // thread got answered is refused here.
    EXPECT_EQ(AskBox(win::MB_YESNO), win::IDNO);
    EXPECT_EQ(refusing.Refused(), 1);
    EXPECT_EQ(automation::RefusedDialogs(), std::vector<DialogKind>{DialogKind::MessageBox});
}

TEST(QueueTest, TheQueueTicksWhenIdleAndRefusesGoneWindows) {
    win::MSG msg;
    // With nothing queued, GetMessageW returns a WM_NULL for no window instead of waiting, so a
    // loop built on it keeps turning. The test needs an empty queue, so earlier tests must not
    // leave messages behind.
    ASSERT_TRUE(win::GetMessageW(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, win::WM_NULL);
    EXPECT_EQ(msg.hwnd, nullptr);
    EXPECT_FALSE(win::PostMessageW(reinterpret_cast<win::HWND>(0x10008), WM_TEST_STEP, 0, 0));
    // The refused post must not have left a message in the queue either.
    EXPECT_FALSE(win::PeekMessageW(&msg, nullptr, 0, 0, win::PM_REMOVE));
    EXPECT_FALSE(win::ShowWindow(nullptr, win::SW_SHOW));
    EXPECT_EQ(automation::GetShowState(nullptr), ShowState::NoWindow);
}

// The queue holds at most 10,000 posted messages, as Windows' default quota has it: thread
// messages and every window's count together. Taking one out, or destroying a window with its
// messages, makes room again; WM_QUIT, WM_PAINT and injected input are never refused.
TEST(QueueTest, PostingStopsAtTheQuotaUntilMessagesAreTaken) {
    constexpr int kQuota = 10000;
    const auto makeWindow = [] {
        return win::CreateWindowExW(0, nullptr, u"", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    };
    const win::HWND first = makeWindow();
    const win::HWND second = makeWindow();
    // Null stands for a message to the thread itself, so the posts are spread over the thread and
    // two windows and the quota has to be counted over all three.
    const win::HWND targets[] = {nullptr, first, second};
    const auto refused = [](win::HWND target) {
        // Cleared first, so that the error read afterwards comes from this post and not from an
        // earlier call. Should the post succeed, it leaves one more message in the queue.
        win::SetLastError(win::ERROR_SUCCESS);
        return !win::PostMessageW(target, WM_TEST_STEP, 0, 0) && win::GetLastError() == win::ERROR_NOT_ENOUGH_QUOTA;
    };
    // With i % 3 the thread gets 3,334 messages and each window 3,333. The number i goes along as
    // wParam, which makes the second window's first message number 2.
    for (int i = 0; i < kQuota; ++i) ASSERT_TRUE(win::PostMessageW(targets[i % 3], WM_TEST_STEP, i, 0)) << i;
    for (win::HWND target : targets) EXPECT_TRUE(refused(target)) << target;
    char16_t text[64];
    const win::DWORD flags = win::FORMAT_MESSAGE_FROM_SYSTEM | win::FORMAT_MESSAGE_IGNORE_INSERTS;
    ASSERT_GT(win::FormatMessageW(flags, nullptr, win::ERROR_NOT_ENOUGH_QUOTA, 0, text, 64, nullptr), 0u);
    EXPECT_EQ(std::u16string(text), u"配额不足，无法处理此命令。\r\n");

    // The quit, the repaint and the key are asked for while the queue is full. The final count
    // shows that they got through and took no room from posted messages.
    win::PostQuitMessage(4);
    EXPECT_TRUE(win::InvalidateRect(first, nullptr, win::FALSE));
    automation::InjectKey(first, win::VK_SPACE, true);

    win::MSG msg;
    ASSERT_TRUE(win::PeekMessageW(&msg, second, 0, 0, win::PM_REMOVE));
    EXPECT_EQ(msg.wParam, 2u);  // the second window's first
    // The message just taken left 9,999, so this post fits and fills the queue again; the next is
    // refused.
    EXPECT_TRUE(win::PostMessageW(first, WM_TEST_END, 0, 0));
    EXPECT_TRUE(refused(nullptr));

    EXPECT_TRUE(win::DestroyWindow(second));  // its other 3,332 go
    // Destroying the window took 3,332 messages with it, and 10,000 / 3 - 1 is 3,332 in whole
    // numbers, so this loop fills exactly the room that was freed.
    for (int i = 0; i < kQuota / 3 - 1; ++i) ASSERT_TRUE(win::PostMessageW(nullptr, WM_TEST_STEP, i, 0)) << i;
    EXPECT_TRUE(refused(first));

    std::map<win::UINT, int> taken;
    while (win::PeekMessageW(&msg, nullptr, 0, 0, win::PM_REMOVE)) ++taken[msg.message];
    // Of the 10,000 posted messages in the queue one is the WM_TEST_END, which leaves 9,999 steps.
    // The key, the quit and the repaint come on top of the quota.
    EXPECT_EQ(taken, (std::map<win::UINT, int>{{WM_TEST_STEP, kQuota - 1},
                                               {WM_TEST_END, 1},
                                               {win::WM_KEYDOWN, 1},
                                               {win::WM_QUIT, 1},
                                               {win::WM_PAINT, 1}}));
    EXPECT_TRUE(win::PostMessageW(first, WM_TEST_STEP, 0, 0));
    // The message posted just before goes with its window, so the queue ends empty for the tests
    // that follow.
    EXPECT_TRUE(win::DestroyWindow(first));
    EXPECT_FALSE(win::PeekMessageW(&msg, nullptr, 0, 0, win::PM_REMOVE));
}

TEST(OffscreenTest, WithoutADisplayEverythingRunsOffscreen) {
    // Its initialiser returns true after clearing the variables, so this confirms that it has run
    // before the automation is asked about the display.
    ASSERT_TRUE(kOffscreen);
    EXPECT_FALSE(automation::UsesDisplay());
}

}  // namespace
