// Tarnby on a real X display (Xvfb), driven as a user would: real clicks and keys through XTest
// (xdotool) into the desktop's own dialogs, which the program opens from its buttons and from
// the page. Each dialog is awaited by its window's title, with a time limit. The pictures go to
// ORV_DESKTOP_PICTURES. Without a display every test is skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <nlohmann/json.hpp>
#include <thread>

#include "PageActions.h"
#include "TarnbyDlg.h"
#include "TarnbyRun.h"
#include "XScreen.h"
#include "orvengine/InspectNative.h"
#include "win/Dialogs.h"
#include "win/Window.h"

namespace tarnby_test {
namespace {

namespace automation = win::automation;
using automation::DialogKind;

const std::string kInspectorTag = "<script src=\"./`101`/dataSrc/orv3d_inspector.js\"></script>";
const std::string kModelPathTag = "<script src=\"./`101`/dataSrc/getModelPath.js\"></script>";
const std::string kComponentsTag = "<script src=\"./js/components.js\"></script>";

bool HasDisplay() { return std::getenv("DISPLAY") && *std::getenv("DISPLAY"); }

// A script of real input run beside the application (whose thread is inside the dialog while
// it is open). The script answers "" when all went well, else what went wrong.
class InputScript {
public:
    ~InputScript() { Join(); }
    void Start(std::function<std::string()> script) {
        m_thread = std::thread([this, script] {
            m_failure = script();
            m_done = true;
        });
    }
    bool Done() const { return m_done; }
    std::string Failure() {
        Join();
        return m_failure;
    }

private:
    void Join() {
        if (m_thread.joinable()) m_thread.join();
    }
    std::thread m_thread;
    std::atomic<bool> m_done{false};
    std::string m_failure;
};

// The centre of a control of the form on the screen (on the user-interface thread).
win::POINT ScreenCentre(const std::string& name) {
    win::RECT place{};
    win::GetWindowRect(MainWindow(), &place);
    const ORV::Rect rect = orvengine::NativeControlRect(MainWindow(), name.c_str());
    return {place.left + rect.GetCenterX(), place.top + rect.GetCenterY()};
}

// The colour button of the sample page's inspector, on the screen.
win::POINT PageColourButton() {
    win::RECT place{};
    win::GetWindowRect(MainWindow(), &place);
    const ORV::Rect browser = orvengine::NativeControlRect(MainWindow(), "ORVWEQWindow1");
    return {place.left + browser.left + browser.GetWidth() - 260 + 60, place.top + browser.top + 164};
}

// Clicks at the point, waits for the dialog's window and for the keyboard focus in it, then
// types, and presses the closing key. With a picture path, the screen is written there before
// the closing key, the dialog drawn by then.
std::function<std::string()> ThroughDialog(win::POINT click, std::string title, std::function<bool()> keys,
                                           std::string closingKey, std::string picture = {}) {
    return [=] {
        desktop::XScreen screen;
        if (!screen.IsOpen()) return std::string("no X display");
        if (!desktop::ClickAt(click.x, click.y)) return std::string("xdotool could not click");
        const unsigned long dialog = screen.WaitForWindow(title);
        if (!dialog) return "no window titled " + title + " appeared";
        if (!desktop::WaitUntil([&] { return screen.Focus() == dialog; }))
            return "the dialog " + title + " did not get the keyboard focus";
        if (!keys()) return std::string("xdotool could not type");
        if (!picture.empty() && !screen.SavePng(picture)) return "cannot write " + picture;
        if (!desktop::PressKey(closingKey)) return std::string("xdotool could not press ") + closingKey;
        if (!screen.WaitUntilGone(title)) return "the dialog " + title + " stayed open";
        return std::string();
    };
}

Step WhenScriptDone(InputScript& script) {
    return [&script] { return script.Done(); };
}

std::filesystem::path Pictures() {
    std::filesystem::create_directories(ORV_DESKTOP_PICTURES);
    return ORV_DESKTOP_PICTURES;
}

// ASCII folders for what the tests type (the stage's own name holds characters a keyboard
// layout may not have).
std::filesystem::path TypingFolder(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(ORV_DESKTOP_SCRATCH) / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

class TarnbyDesktop : public TarnbyRun {
protected:
    void SetUp() override {
        if (!HasDisplay()) GTEST_SKIP() << "no display";
        TarnbyRun::SetUp();
    }
};

TEST_F(TarnbyDesktop, OpenTakesAPageTypedIntoTheDesktopsFileDialogAndEscapeCancelsIt) {
    ASSERT_TRUE(automation::UsesDisplay());
    const std::filesystem::path pages = TypingFolder("pages");
    const std::string head = "<html><head>\r\n";
    const std::string tail = kComponentsTag + "\r\n</head><body></body></html>\r\n";
    WriteFile(pages / "chosen.html", head + tail);
    const std::string picture = (Pictures() / "open-dialog-over-tarnby.png").string();
    InputScript open, cancel;
    std::string afterOpen, afterCancel;
    app.Then(WaitUntilShown())
        .Then(Do([&] {
            open.Start(ThroughDialog(ScreenCentre("ORVButton_Open"), "打开", [&] {
                return desktop::TypeText((pages / "chosen.html").string());
            }, "Return", picture));
        }))
        .Then(WhenScriptDone(open))
        .Then(Do([&] { afterOpen = ReadFile(WorkFolder() / "index.html"); }))
        .Then(Do([&] {
            cancel.Start(ThroughDialog(ScreenCentre("ORVButton_Open"), "打开", [] { return true; }, "Escape"));
        }))
        .Then(WhenScriptDone(cancel))
        .Then(Do([&] { afterCancel = ReadFile(WorkFolder() / "index.html"); }))
        .Then(ClickControl("ORVButton_8"));
    app.RunApp();

    EXPECT_EQ(open.Failure(), "");
    EXPECT_EQ(cancel.Failure(), "");
    EXPECT_EQ(afterOpen, head + kInspectorTag + "\r" + kModelPathTag + "\r" + tail) << "the chosen page is the work page";
    EXPECT_EQ(afterCancel, afterOpen) << "a cancel changes nothing";
    const auto files = Shown(DialogKind::FileDialog);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_FALSE(files[0].automated);
    EXPECT_EQ(files[0].result, win::IDOK);
    EXPECT_EQ(files[0].path, Windows(pages / "chosen.html"));
    EXPECT_EQ(files[0].filter, (std::vector<std::u16string>{u"(*.html)", u"*.html"}));
    EXPECT_EQ(files[1].result, win::IDCANCEL);
    EXPECT_TRUE(std::filesystem::exists(picture));
}

TEST_F(TarnbyDesktop, AQueuedAnswerIsTakenOnTheDisplayTooWithoutADialog) {
    const std::filesystem::path pages = TypingFolder("queued");
    const std::string page = "<html><head>" + kInspectorTag + kModelPathTag + kComponentsTag + "</head></html>";
    WriteFile(pages / "queued.html", page);
    std::string after;
    app.Then(WaitUntilShown())
        .Then(Do([&] { automation::AnswerNextFileDialog(Windows(pages / "queued.html")); }))
        .Then(ClickControl("ORVButton_Open"))
        .Then(Do([&] { after = ReadFile(WorkFolder() / "index.html"); }))
        .Then(ClickControl("ORVButton_8"));
    app.RunApp();

    EXPECT_EQ(after, page);
    const auto files = Shown(DialogKind::FileDialog);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(files[0].automated);
}

TEST_F(TarnbyDesktop, TheColourTypedIntoTheDesktopsColourDialogReachesThePage) {
    std::string calls;
    InputScript script;
    app.Then(WaitUntilShown())
        .Then(PostToMainWindow(WM_BROWSER_READY))
        .Then(Do([] { RecordPageCalls({"SetModelColor"}); }))
        .Then(Do([&] {
            script.Start(ThroughDialog(PageColourButton(), "颜色", [] {
                // The editor's entry has the focus: select what it shows, type over it, Enter.
                return desktop::Xdotool({"key", "ctrl+a"}) && desktop::TypeText("#3366cc");
            }, "Return"));
        }))
        .Then(WhenScriptDone(script))
        .Then(WaitFor([&] { return (calls = RecordedPageCalls()) != "[]"; }))
        .Then(ClickControl("ORVButton_8"));
    app.RunApp();

    EXPECT_EQ(script.Failure(), "");
    EXPECT_EQ(nlohmann::json::parse(calls), nlohmann::json::array({"SetModelColor(\"#3366cc\")"}));
    EXPECT_EQ(lastModelColor, win::RGB(0x33, 0x66, 0xcc));
    const auto colours = Shown(DialogKind::ColorDialog);
    ASSERT_EQ(colours.size(), 1u);
    EXPECT_FALSE(colours[0].automated);
}

TEST_F(TarnbyDesktop, ExportGoesIntoTheFolderTypedIntoTheDesktopsFolderDialog) {
    const std::filesystem::path target = TypingFolder("export");
    InputScript script;
    app.Then(WaitUntilShown())
        .Then(Do([&] {
            automation::AnswerNextMessageBox(win::IDOK);  // "导出成功!"
            script.Start(ThroughDialog(ScreenCentre("ORVButton_0ut"), "请选择文件夹", [&] {
                return desktop::TypeText(target.string());
            }, "Return"));
        }))
        .Then(WhenScriptDone(script))
        .Then(ClickControl("ORVButton_8"));
    app.RunApp();

    EXPECT_EQ(script.Failure(), "");
    EXPECT_TRUE(std::filesystem::is_regular_file(target / "ExportFile" / "index.html"));
    EXPECT_EQ(MessageTexts(), std::vector<std::u16string>{u"导出成功!"});
    const auto folders = Shown(DialogKind::FolderBrowser);
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_FALSE(folders[0].automated);
    EXPECT_EQ(folders[0].path, Windows(target));
}

// The main window's title as the X server has it (on the user-interface thread).
std::string MainTitle() {
    char16_t title[256] = {};
    win::GetWindowTextW(MainWindow(), title, 256);
    std::string utf8;
    for (char16_t unit : std::u16string(title)) {  // the title is ASCII
        utf8 += static_cast<char>(unit);
    }
    return utf8;
}

// A box of the application: a shown window titled title that is transient for a shown window
// titled ownerTitle.
struct OwnedBox {
    unsigned long box = 0;
    unsigned long owner = 0;
};

OwnedBox FindOwnedBox(const desktop::XScreen& screen, const std::string& title, const std::string& ownerTitle) {
    const std::vector<unsigned long> owners = screen.FindWindows(ownerTitle);
    for (unsigned long window : screen.FindWindows(title)) {
        const unsigned long owner = screen.TransientFor(window);
        if (std::find(owners.begin(), owners.end(), owner) != owners.end()) return {window, owner};
    }
    return {};
}

// Points around the screen's centre, where a box is shown, and the colours there.
std::vector<uint32_t> CentreColours(const desktop::XScreen& screen) {
    const desktop::ScreenRect root = screen.Root();
    std::vector<uint32_t> colours;
    for (int dy = -60; dy <= 60; dy += 30)
        for (int dx = -150; dx <= 150; dx += 50) colours.push_back(screen.Pixel(root.width / 2 + dx, root.height / 2 + dy));
    return colours;
}

// Opens a message box with a click, checks that it is transient for Tarnby's main window, clicks
// the owner at each point of clicks while the box is up (the box staying above it and keeping
// the keyboard focus), writes the picture, presses the closing key and checks that the owner
// has the keyboard focus again and is drawn again where the box was.
std::function<std::string()> ThroughBox(win::POINT open, std::string boxTitle, std::string ownerTitle,
                                        std::vector<win::POINT> clicks, std::string closingKey,
                                        std::string picture = {}) {
    const auto steps = [=] {
        desktop::XScreen screen;
        if (!screen.IsOpen()) return std::string("no X display");
        const std::vector<uint32_t> before = CentreColours(screen);
        if (!desktop::ClickAt(open.x, open.y)) return std::string("xdotool could not click");
        OwnedBox shown;
        desktop::WaitUntil([&] { return (shown = FindOwnedBox(screen, boxTitle, ownerTitle)).box != 0; });
        if (!shown.box) return "no window titled " + boxTitle + " transient for " + ownerTitle + " appeared";
        if (!desktop::WaitUntil([&] { return screen.Focus() == shown.box; })) return std::string("the box has no focus");
        for (const win::POINT& click : clicks)
            if (!desktop::ClickAt(click.x, click.y)) return std::string("xdotool could not click");
        if (!desktop::WaitUntil([&] { return screen.Focus() == shown.box; }, desktop::Milliseconds(5000)))
            return std::string("a click on the owner took the focus from the box");
        if (!screen.IsAbove(shown.box, shown.owner)) return std::string("the box went below its owner");
        if (!picture.empty() && !screen.SavePng(picture)) return "cannot write " + picture;
        if (!desktop::PressKey(closingKey)) return "xdotool could not press " + closingKey;
        if (!desktop::WaitUntil([&] { return FindOwnedBox(screen, boxTitle, ownerTitle).box == 0; }))
            return std::string("the box stayed open");
        if (!desktop::WaitUntil([&] { return screen.Focus() == shown.owner; }))
            return std::string("the keyboard focus did not come back to the owner");
        if (!desktop::WaitUntil([&] { return CentreColours(screen) == before; }, desktop::Milliseconds(5000)))
            return std::string("the owner was not drawn again where the box was");
        return std::string();
    };
    // A failure closes a box still open with Escape, so that the run goes on to tell it.
    return [=] {
        const std::string failure = steps();
        if (!failure.empty()) desktop::PressKey("Escape");
        return failure;
    };
}

TEST_F(TarnbyDesktop, AMessageBoxIsOwnedByTarnbyStaysAboveItAndSwallowsTheClicksMeantForIt) {
    InputScript script;
    std::string entitiesBefore, entitiesAfter;
    const std::string picture = (Pictures() / "message-box-over-tarnby.png").string();
    app.Then(WaitUntilShown())
        .Then(Do([&] {
            entitiesBefore = PageEval("ORV3D.entities.length");
            const win::POINT addEntity = ScreenCentre("ORVButton_EntityNew");
            script.Start(ThroughBox(ScreenCentre("ORVButton_Vscode"), "Tarnby", MainTitle(), {addEntity, addEntity},
                                    "Return", picture));
        }))
        .Then(WhenScriptDone(script))
        .Then(WaitTurns(30))
        .Then(Do([&] { entitiesAfter = PageEval("ORV3D.entities.length"); }))
        .Then(ClickControl("ORVButton_8"));
    app.RunApp();

    EXPECT_EQ(script.Failure(), "");
    EXPECT_EQ(entitiesAfter, entitiesBefore) << "the clicks made while the box was up are dropped";
    const auto boxes = Shown(DialogKind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_FALSE(boxes[0].automated);
    EXPECT_EQ(boxes[0].text, u"打开代码编辑失败");
    EXPECT_EQ(boxes[0].result, win::IDOK);
    EXPECT_TRUE(std::filesystem::exists(picture));
}

TEST_F(TarnbyDesktop, AClickOnTheCloseButtonWhileAskingIsDroppedAndTheNoKeyAnswersNo) {
    InputScript script;
    bool ranOn = false;
    app.Then(WaitUntilShown())
        .Then(Do([&] {
            script.Start(ThroughBox(ScreenCentre("ORVButton_Create"), "Tarnby", MainTitle(), {ScreenCentre("ORVButton_8")},
                                    "alt+n"));
        }))
        .Then(WhenScriptDone(script))
        .Then(WaitTurns(30))
        .Then(Do([&] { ranOn = true; }))
        .Then(ClickControl("ORVButton_8"));
    app.RunApp();

    EXPECT_EQ(script.Failure(), "");
    EXPECT_TRUE(ranOn) << "the click on the close button made while the box was up closed Tarnby";
    const auto boxes = Shown(DialogKind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"是否新建");
    EXPECT_EQ(boxes[0].result, win::IDNO);
}

TEST_F(TarnbyDesktop, TheTypedFolderIsExportedIntoEvenWithOneFolderInItAndAltF4ClosesTarnbyAfterwards) {
    const std::filesystem::path target = TypingFolder("one-folder");
    std::filesystem::create_directories(target / "only");
    InputScript script;
    bool stillOpen = false;
    std::chrono::steady_clock::time_point scriptDone;
    app.Then(WaitUntilShown())
        .Then(Do([&] {
            automation::AnswerNextMessageBox(win::IDOK);  // "导出成功!"
            const std::string title = MainTitle();
            const auto folder = ThroughDialog(ScreenCentre("ORVButton_0ut"), "请选择文件夹", [=] {
                return desktop::TypeText(target.string());
            }, "Return");
            script.Start([=] {
                const std::string failure = folder();
                if (!failure.empty()) return failure;
                desktop::XScreen screen;
                const unsigned long main = screen.FindWindow(title);
                if (!desktop::WaitUntil([&] { return main && screen.Focus() == main; }))
                    return std::string("the keyboard focus did not come back to Tarnby");
                return desktop::PressKey("alt+F4") ? std::string() : std::string("xdotool could not press alt+F4");
            });
        }))
        .Then(WhenScriptDone(script))
        .Then(Do([&] { scriptDone = std::chrono::steady_clock::now(); }))
        .Then(WaitFor([&] { return std::chrono::steady_clock::now() - scriptDone > std::chrono::seconds(10); }))
        .Then(Do([&] { stillOpen = true; }))
        .Then(ClickControl("ORVButton_8"));
    app.RunApp();

    EXPECT_EQ(script.Failure(), "");
    EXPECT_FALSE(stillOpen) << "Alt+F4 did not close Tarnby";
    EXPECT_TRUE(std::filesystem::is_regular_file(target / "ExportFile" / "index.html"));
    EXPECT_FALSE(std::filesystem::exists(target / "only" / "ExportFile"));
    const auto folders = Shown(DialogKind::FolderBrowser);
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_EQ(folders[0].path, Windows(target));
}

}  // namespace
}  // namespace tarnby_test
