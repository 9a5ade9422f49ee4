// Tarnby on a real X display (Xvfb, with or without a window manager), driven as a user would:
// real clicks and keys through XTest (xdotool) into the desktop's own dialogs, which the program
// opens from its buttons and from the page. Each dialog is awaited by its window's title, with a
// time limit, and read from the screen as a user reads it (ShownText.h). The pictures go to
// ORV_DESKTOP_PICTURES. Without a display every test is skipped.
#include <gtest/gtest.h>

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <atomic>
#include <clocale>
#include <cstdlib>
#include <functional>
#include <thread>

#include "PageActions.h"
#include "ShownText.h"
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
const std::string kComponentsJsTag = "<script src=\"./js/components.js\"></script>";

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

// A point of the main window's client on the screen (on the user-interface thread).
win::POINT OnScreen(win::POINT client) {
    win::RECT place{};
    win::GetWindowRect(MainWindow(), &place);
    return {place.left + client.x, place.top + client.y};
}

// The sample page's inspector on the screen (on the user-interface thread).
desktop::ScreenRect InspectorOnScreen() {
    const win::RECT inspector = PageInspectorRect();
    const win::POINT topLeft = OnScreen({inspector.left, inspector.top});
    return {topLeft.x, topLeft.y, inspector.right - inspector.left, inspector.bottom - inspector.top};
}

// The centre of a control of the form on the screen (on the user-interface thread).
win::POINT ScreenCentre(const std::string& name) {
    const ORV::Rect rect = orvengine::NativeControlRect(MainWindow(), name.c_str());
    return OnScreen({rect.GetCenterX(), rect.GetCenterY()});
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

// How long what a window is to show (its texts, what was typed, the focus after a click) is
// awaited: a sanitizer build on a busy machine may take seconds to draw a dialog again.
constexpr desktop::Milliseconds kDrawnWithin(15000);

// A box or dialog of the application: a shown window titled title that is transient for a shown
// window titled ownerTitle.
struct OwnedWindow {
    unsigned long window = 0;
    unsigned long owner = 0;
};

OwnedWindow FindOwned(const desktop::XScreen& screen, const std::string& title, const std::string& ownerTitle) {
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

// What a user does with a box or dialog that a click opens, and what is checked on the way.
struct UserSteps {
    win::POINT open{};                    // the click (on the screen) that opens it
    std::string title{};                  // its window's title
    std::string ownerTitle{};             // it must be transient for the window of this title
    std::vector<win::POINT> clicks{};     // clicks on the owner while it is open: it stays above, with the focus
    std::vector<std::string> shown{};     // texts it must show, read from its picture
    std::vector<std::string> notShown{};  // texts it must not show
    std::function<bool()> keys = [] { return true; };  // what is typed into it
    std::vector<std::string> shownTyped{};  // texts it must show once typed (awaited)
    std::string picture{};                // where the screen is written before the closing key
    std::string closingKey{};
    bool ownerRedrawn = false;            // the screen where it was shows what it showed before
};

std::string CheckShownTexts(const desktop::XScreen& screen, unsigned long window, const UserSteps& steps) {
    for (const std::string& text : steps.shown)
        if (!desktop::ShowsText(screen, window, text)) return steps.title + " does not show " + text;
    for (const std::string& text : steps.notShown)
        if (desktop::ShowsText(screen, window, text)) return steps.title + " shows " + text;
    return std::string();
}

// Clicks on the owner while the window is open: the window stays above it, with the focus.
std::string ClickTheOwner(const desktop::XScreen& screen, const OwnedWindow& shown, const UserSteps& steps) {
    if (steps.clicks.empty()) return std::string();
    for (const win::POINT& click : steps.clicks)
        if (!desktop::ClickAt(click.x, click.y)) return std::string("xdotool could not click");
    if (!desktop::WaitUntil([&] { return screen.HasFocus(shown.window); }, kDrawnWithin))
        return "a click on the owner took the focus from " + steps.title;
    if (!screen.IsAbove(shown.window, shown.owner)) return steps.title + " went below its owner";
    return std::string();
}

// Reads the window's texts, types into it and writes the picture.
std::string ReadAndType(const desktop::XScreen& screen, const OwnedWindow& shown, const UserSteps& steps) {
    std::string texts;
    // The window is drawn once it has the focus; a text still missing may be drawn a moment later.
    desktop::WaitUntil([&] { return (texts = CheckShownTexts(screen, shown.window, steps)).empty(); },
                       kDrawnWithin);
    if (!texts.empty()) return texts;
    if (!steps.keys()) return std::string("xdotool could not type");
    for (const std::string& text : steps.shownTyped)
        if (!desktop::WaitUntil([&] { return desktop::ShowsText(screen, shown.window, text); }, kDrawnWithin))
            return steps.title + " does not show what was typed, " + text;
    if (!steps.picture.empty() && !screen.SavePng(steps.picture)) return "cannot write " + steps.picture;
    return std::string();
}

// Clicks to open the box or dialog, waits for its window by title, transient for its owner and
// with the keyboard focus, clicks on the owner, reads its texts, types, writes the picture,
// presses the closing key, and checks that the focus is back on the owner (and, when asked, that
// the owner is drawn again where the window was).
std::function<std::string()> Through(UserSteps steps) {
    const auto run = [steps] {
        desktop::XScreen screen;
        if (!screen.IsOpen()) return std::string("no X display");
        const std::vector<uint32_t> before = CentreColours(screen);
        if (!desktop::ClickAt(steps.open.x, steps.open.y)) return std::string("xdotool could not click");
        OwnedWindow shown;
        desktop::WaitUntil([&] { return (shown = FindOwned(screen, steps.title, steps.ownerTitle)).window != 0; });
        if (!shown.window) return "no window titled " + steps.title + " transient for " + steps.ownerTitle + " appeared";
        if (!desktop::WaitUntil([&] { return screen.HasFocus(shown.window); }))
            return steps.title + " did not get the keyboard focus";
        for (const auto& part : {ClickTheOwner, ReadAndType})
            if (const std::string failure = part(screen, shown, steps); !failure.empty()) return failure;
        if (!desktop::PressKey(steps.closingKey)) return "xdotool could not press " + steps.closingKey;
        if (!desktop::WaitUntil([&] { return FindOwned(screen, steps.title, steps.ownerTitle).window == 0; }))
            return steps.title + " stayed open";
        if (!desktop::WaitUntil([&] { return screen.HasFocus(shown.owner); }))
            return "the keyboard focus did not come back to the owner of " + steps.title;
        if (steps.ownerRedrawn &&
            !desktop::WaitUntil([&] { return CentreColours(screen) == before; }, kDrawnWithin))
            return "the owner was not drawn again where " + steps.title + " was";
        return std::string();
    };
    // A failure closes a box or dialog still open with Escape, so that the run goes on to tell it.
    return [run] {
        const std::string failure = run();
        if (!failure.empty()) desktop::PressKey("Escape");
        return failure;
    };
}

Step WhenScriptDone(InputScript& script) {
    return [&script] { return script.Done(); };
}

// The pictures of a run under a window manager go to a folder named after it.
std::filesystem::path Pictures() {
    const char* manager = std::getenv("ORV_WINDOW_MANAGER");
    const std::filesystem::path folder = std::filesystem::path(ORV_DESKTOP_PICTURES) / (manager ? manager : "");
    std::filesystem::create_directories(folder);
    return folder;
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
    const std::string tail = kComponentsJsTag + "\r\n</head><body></body></html>\r\n";
    WriteFile(pages / "chosen.html", head + tail);
    const std::string picture = (Pictures() / "open-dialog-over-tarnby.png").string();
    InputScript open, cancel;
    std::string afterOpen, afterCancel;
    app.Then(WaitUntilShown())
        .Then(Do([&] {
            const std::string chosen = (pages / "chosen.html").string();
            open.Start(Through({.open = ScreenCentre("ORVButton_Open"),
                                .title = "打开",
                                .ownerTitle = MainTitle(),
                                .keys = [=] { return desktop::TypeText(chosen); },
                                .picture = picture,
                                .closingKey = "Return"}));
        }))
        .Then(WhenScriptDone(open))
        .Then(Do([&] { afterOpen = ReadFile(WorkFolder() / "index.html"); }))
        .Then(Do([&] {
            cancel.Start(Through({.open = ScreenCentre("ORVButton_Open"),
                                  .title = "打开",
                                  .ownerTitle = MainTitle(),
                                  .closingKey = "Escape"}));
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
    const std::string page = "<html><head>" + kInspectorTag + kModelPathTag + kComponentsJsTag + "</head></html>";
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

// The sample page draws its texts in this font (the browser library's default family), 13 pixels high.
constexpr char kPageFont[] = "WenQuanYi Micro Hei 13px";

// In a plain run (the page asks for its callbacks itself, nothing posted by the test), a real
// click on the page's 选择颜色 opens GTK's colour dialog over Tarnby, with GTK's own buttons in
// Chinese; the colour typed into its editor and Enter reach the page, whose inspector shows it.
TEST_F(TarnbyDesktop, InAPlainRunThePagesColourButtonOpensTheColourDialogAndTheInspectorShowsTheColourTyped) {
    const std::string picture = (Pictures() / "colour-dialog-over-tarnby.png").string();
    InputScript script;
    desktop::XScreen screen;
    uint32_t swatch = 0;
    bool textShown = false;
    win::POINT swatchPoint{};
    desktop::ScreenRect inspector;
    app.Then(WaitUntilShown())
        .Then(WaitForPageCallbacks())
        .Then(Do([&] {
            swatchPoint = OnScreen(PageColorSwatchPoint());
            inspector = InspectorOnScreen();
            script.Start(Through({.open = OnScreen(PageColorButtonPoint()),
                                  .title = "颜色",
                                  .ownerTitle = MainTitle(),
                                  // GTK's own labels, from its Simplified Chinese translation.
                                  .shown = {"取消(C)", "选择(S)"},
                                  .notShown = {"Cancel", "Select"},
                                  // The editor's entry has the focus: select what it shows, type over it.
                                  .keys = [] { return desktop::Xdotool({"key", "ctrl+a"}) && desktop::TypeText("#3366cc"); },
                                  .shownTyped = {"#3366cc"},
                                  .picture = picture,
                                  .closingKey = "Return"}));
        }))
        .Then(WhenScriptDone(script))
        .Then(WaitFor([&] { return (swatch = screen.Pixel(swatchPoint.x, swatchPoint.y)) == 0x3366cc; }))
        .Then(WaitFor([&] { return textShown = desktop::ShowsText(screen, inspector, "颜色 #3366cc", kPageFont); }))
        .Then(ClickControl("ORVButton_8"));
    app.RunApp();

    EXPECT_EQ(script.Failure(), "");
    EXPECT_EQ(swatch, 0x3366ccu) << "the inspector's swatch shows the colour typed";
    EXPECT_TRUE(textShown) << "the inspector reads 颜色 #3366cc";
    EXPECT_EQ(lastModelColor, win::RGB(0x33, 0x66, 0xcc));
    const auto colours = Shown(DialogKind::ColorDialog);
    ASSERT_EQ(colours.size(), 1u);
    EXPECT_FALSE(colours[0].automated);
    EXPECT_TRUE(std::filesystem::exists(picture));
}

// Likewise 选择模型 opens GTK's file dialog (its places in Chinese), and the model file typed
// into it reaches the page as its path below "model", which the inspector shows.
TEST_F(TarnbyDesktop, InAPlainRunThePagesModelButtonOpensTheFileDialogAndTheInspectorShowsTheModelChosen) {
    const std::filesystem::path models = TypingFolder("pick") / "model" / "tree";
    std::filesystem::create_directories(models);
    std::filesystem::copy_file(std::filesystem::path(ORV_TARNBY_SAMPLE) / "Tarnby" / "model" / "tree" / "tree.gltf",
                               models / "tree.gltf");
    InputScript script;
    desktop::XScreen screen;
    std::string modelPath;
    bool textShown = false;
    desktop::ScreenRect inspector;
    app.Then(WaitUntilShown())
        .Then(WaitForPageCallbacks())
        .Then(Do([&] {
            inspector = InspectorOnScreen();
            const std::string chosen = (models / "tree.gltf").string();
            script.Start(Through({.open = OnScreen(PageModelButtonPoint()),
                                  .title = "打开",
                                  .ownerTitle = MainTitle(),
                                  .shown = {"其他位置"},  // GTK's own place "Other Locations"
                                  .notShown = {"Other Locations"},
                                  .keys = [=] { return desktop::TypeText(chosen); },
                                  .closingKey = "Return"}));
        }))
        .Then(WhenScriptDone(script))
        .Then(WaitFor([&] { return (modelPath = PageEval("ORV3D.modelPath")) != ""; }))
        .Then(WaitFor([&] { return textShown = desktop::ShowsText(screen, inspector, "模型 model//tree//tree.gltf", kPageFont); }))
        .Then(ClickControl("ORVButton_8"));
    app.RunApp();

    EXPECT_EQ(script.Failure(), "");
    EXPECT_EQ(modelPath, "model//tree//tree.gltf");
    EXPECT_TRUE(textShown) << "the inspector reads 模型 model//tree//tree.gltf";
    const auto files = Shown(DialogKind::FileDialog);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_FALSE(files[0].automated);
    EXPECT_EQ(files[0].path, Windows(models / "tree.gltf"));
    EXPECT_EQ(files[0].filter, (std::vector<std::u16string>{u"gltf Files (*.gltf)", u"*.gltf", u"All Files (*.*)", u"*.*"}));
}

TEST_F(TarnbyDesktop, ExportGoesIntoTheFolderTypedIntoTheDesktopsFolderDialog) {
    const std::filesystem::path target = TypingFolder("export");
    InputScript script;
    app.Then(WaitUntilShown())
        .Then(Do([&] {
            automation::AnswerNextMessageBox(win::IDOK);  // "导出成功!"
            script.Start(Through({.open = ScreenCentre("ORVButton_0ut"),
                                  .title = "请选择文件夹",
                                  .ownerTitle = MainTitle(),
                                  .keys = [=] { return desktop::TypeText(target.string()); },
                                  .closingKey = "Return"}));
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

// The box is read from the screen: its text and its button drawn in GTK's font, not a text
// that differs in two characters, nor what SDL's box in X core fonts showed of it.
TEST_F(TarnbyDesktop, AMessageBoxIsOwnedByTarnbyShowsItsTextStaysAboveItAndSwallowsTheClicksMeantForIt) {
    InputScript script;
    std::string entitiesBefore, entitiesAfter;
    const std::string picture = (Pictures() / "message-box-over-tarnby.png").string();
    app.Then(WaitUntilShown())
        .Then(Do([&] {
            entitiesBefore = PageEval("ORV3D.entities.length");
            const win::POINT addEntity = ScreenCentre("ORVButton_EntityNew");
            script.Start(Through({.open = ScreenCentre("ORVButton_Vscode"),
                                  .title = "Tarnby",
                                  .ownerTitle = MainTitle(),
                                  .clicks = {addEntity, addEntity},
                                  .shown = {"打开代码编辑失败", "确定"},
                                  .notShown = {"打开代码编辑成功", "BG?*BeBk1`<-<:0\\", "H7Dj"},
                                  .picture = picture,
                                  .closingKey = "Return",
                                  .ownerRedrawn = true}));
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
            script.Start(Through({.open = ScreenCentre("ORVButton_Create"),
                                  .title = "Tarnby",
                                  .ownerTitle = MainTitle(),
                                  .clicks = {ScreenCentre("ORVButton_8")},
                                  .shown = {"是否新建", "是(Y)", "否(N)"},
                                  .closingKey = "alt+n",
                                  .ownerRedrawn = true}));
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

// The folder dialog, opened without an owner, is owned by Tarnby: a click on Tarnby while it is
// open leaves it above with the focus (and adds no entity); after it Alt+F4 closes Tarnby.
TEST_F(TarnbyDesktop, TheFolderDialogStaysAboveTarnbyTheTypedFolderIsExportedIntoAndAltF4ClosesTarnbyAfterwards) {
    const std::filesystem::path target = TypingFolder("one-folder");
    std::filesystem::create_directories(target / "only");  // GTK's entry completes a folder that holds one
    InputScript folder, close;
    bool stillOpen = false;
    std::string entitiesBefore, entitiesAfter;
    std::chrono::steady_clock::time_point closePressed;
    app.Then(WaitUntilShown())
        .Then(Do([&] {
            automation::AnswerNextMessageBox(win::IDOK);  // "导出成功!"
            entitiesBefore = PageEval("ORV3D.entities.length");
            folder.Start(Through({.open = ScreenCentre("ORVButton_0ut"),
                                  .title = "请选择文件夹",
                                  .ownerTitle = MainTitle(),
                                  .clicks = {ScreenCentre("ORVButton_EntityNew")},
                                  .keys = [=] { return desktop::TypeText(target.string()); },
                                  .closingKey = "Return"}));
        }))
        .Then(WhenScriptDone(folder))
        .Then(WaitTurns(30))
        .Then(Do([&] {
            entitiesAfter = PageEval("ORV3D.entities.length");
            close.Start([] { return desktop::PressKey("alt+F4") ? std::string() : std::string("xdotool could not press alt+F4"); });
        }))
        .Then(WhenScriptDone(close))
        .Then(Do([&] { closePressed = std::chrono::steady_clock::now(); }))
        .Then(WaitFor([&] { return std::chrono::steady_clock::now() - closePressed > std::chrono::seconds(10); }))
        .Then(Do([&] { stillOpen = true; }))
        .Then(ClickControl("ORVButton_8"));
    app.RunApp();

    EXPECT_EQ(folder.Failure(), "");
    EXPECT_EQ(close.Failure(), "");
    EXPECT_FALSE(stillOpen) << "Alt+F4 did not close Tarnby";
    EXPECT_EQ(entitiesAfter, entitiesBefore) << "the click made while the folder dialog was up is dropped";
    EXPECT_TRUE(std::filesystem::is_regular_file(target / "ExportFile" / "index.html"));
    EXPECT_FALSE(std::filesystem::exists(target / "only" / "ExportFile"));
    const auto folders = Shown(DialogKind::FolderBrowser);
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_EQ(folders[0].path, Windows(target));
}

// The folder typed with a trailing "/" is the one exported into, also when it holds exactly one
// folder (which GTK's entry then completes and selects).
TEST_F(TarnbyDesktop, AFolderTypedWithATrailingSlashIsTheOneExportedInto) {
    const std::filesystem::path target = TypingFolder("slash-typed");
    std::filesystem::create_directories(target / "only");
    InputScript folder;
    app.Then(WaitUntilShown())
        .Then(Do([&] {
            automation::AnswerNextMessageBox(win::IDOK);  // "导出成功!"
            folder.Start(Through({.open = ScreenCentre("ORVButton_0ut"),
                                  .title = "请选择文件夹",
                                  .ownerTitle = MainTitle(),
                                  .keys = [=] { return desktop::TypeText(target.string() + "/"); },
                                  .closingKey = "Return"}));
        }))
        .Then(WhenScriptDone(folder))
        .Then(WaitTurns(30))
        .Then(ClickControl("ORVButton_8"));
    app.RunApp();

    EXPECT_EQ(folder.Failure(), "");
    EXPECT_TRUE(std::filesystem::is_regular_file(target / "ExportFile" / "index.html"));
    EXPECT_FALSE(std::filesystem::exists(target / "only" / "ExportFile"));
    const auto folders = Shown(DialogKind::FolderBrowser);
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_EQ(folders[0].path, Windows(target));
}

// The number of points of the rectangle, every third in each direction, that show a strong red.
int RedPoints(const desktop::XScreen& screen, const desktop::ScreenRect& rect) {
    int red = 0;
    for (int y = rect.y; y < rect.y + rect.height; y += 3)
        for (int x = rect.x; x < rect.x + rect.width; x += 3) {
            const uint32_t colour = screen.Pixel(x, y);
            red += (colour >> 16) > 160 && ((colour >> 8) & 0xFF) < 100 && (colour & 0xFF) < 100;
        }
    return red;
}

// How far two pictures of the same rectangle differ: the mean difference of their grey levels.
float Difference(const desktop::GreyPicture& a, const desktop::GreyPicture& b) {
    if (a.grey.size() != b.grey.size() || a.grey.empty()) return 255;
    float sum = 0;
    for (size_t i = 0; i < a.grey.size(); ++i) sum += std::abs(a.grey[i] - b.grey[i]);
    return sum / static_cast<float>(a.grey.size());
}

// Opens the error box through the button, checks its icon, moves the pointer away while it is
// up, closes it and waits until the button shows its normal face again.
std::string ErrorBoxThroughTheButton(win::POINT button, desktop::ScreenRect face, const std::string& ownerTitle) {
    desktop::XScreen screen;
    if (!screen.IsOpen()) return "no X display";
    const desktop::ScreenRect root = screen.Root();
    const std::vector<std::string> away = {"mousemove", "40", std::to_string(root.height - 40)};
    if (!desktop::Xdotool(away)) return "xdotool could not move the pointer";
    const desktop::GreyPicture normal = screen.Picture(face);
    if (!desktop::ClickAt(button.x, button.y)) return "xdotool could not click";
    OwnedWindow shown;
    desktop::WaitUntil([&] { return (shown = FindOwned(screen, "Tarnby", ownerTitle)).window != 0; });
    if (!shown.window) return "no box appeared";
    if (!desktop::WaitUntil([&] { return screen.HasFocus(shown.window); })) return "the box did not get the focus";
    const std::optional<desktop::ScreenRect> box = screen.Rect(shown.window);
    if (!box) return "the box has no rectangle";
    if (!desktop::WaitUntil([&] { return RedPoints(screen, *box) >= 60; }, kDrawnWithin))
        return "the error box shows no error icon";
    if (!desktop::Xdotool(away)) return "xdotool could not move the pointer";
    if (!desktop::PressKey("Return")) return "xdotool could not press Return";
    if (!desktop::WaitUntil([&] { return FindOwned(screen, "Tarnby", ownerTitle).window == 0; })) return "the box stayed";
    if (!desktop::WaitUntil([&] { return Difference(screen.Picture(face), normal) < 2; }, kDrawnWithin))
        return "the button keeps the face of a pointer that has left it";
    return std::string();
}

// An error box shows the error icon that its type asks for, and the toolbar button that opened
// it is drawn as the pointer is once it closes (not hot, the pointer having left it meanwhile).
TEST_F(TarnbyDesktop, AnErrorBoxShowsItsIconAndTheButtonThatOpenedItIsDrawnAsThePointerIsAfterwards) {
    InputScript script;
    app.Then(WaitUntilShown())
        .Then(Do([&] { automation::AnswerNextFileDialog(Windows(Stage() / "no such page.html")); }))
        .Then(Do([&] {
            const ORV::Rect rect = orvengine::NativeControlRect(MainWindow(), "ORVButton_Open");
            const win::POINT corner = OnScreen({rect.left, rect.top});
            const desktop::ScreenRect face{corner.x, corner.y, rect.GetWidth(), rect.GetHeight()};
            script.Start([button = ScreenCentre("ORVButton_Open"), face, owner = MainTitle()] {
                const std::string failure = ErrorBoxThroughTheButton(button, face, owner);
                if (!failure.empty()) desktop::PressKey("Escape");
                return failure;
            });
        }))
        .Then(WhenScriptDone(script))
        .Then(ClickControl("ORVButton_8"));
    app.RunApp();

    EXPECT_EQ(script.Failure(), "");
    const auto boxes = Shown(DialogKind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].type, win::MB_OK | win::MB_ICONERROR);
}

// Whether the environment names a locale (LC_ALL) that writes numbers with a decimal comma.
bool DecimalCommaEnvironment() {
    const char* name = std::getenv("LC_ALL");
    if (!name || !*name) return false;
    const locale_t locale = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(0));
    if (!locale) return false;
    const bool comma = std::string(nl_langinfo_l(RADIXCHAR, locale)) == ",";
    freelocale(locale);
    return comma;
}

// Under a German desktop's environment (ctest runs these tests with LC_ALL=de_DE.UTF-8), a page
// colour with a decimal fraction is drawn the same before and after one of GTK's dialogs, and the
// dialog leaves the process's locale as it was.
TEST_F(TarnbyDesktop, APageColourIsDrawnTheSameUnderADecimalCommaLocaleBeforeAndAfterADialog) {
    if (!DecimalCommaEnvironment())
        GTEST_SKIP() << "LC_ALL names no decimal-comma locale (ctest sets LC_ALL=de_DE.UTF-8; install-deps generates it)";
    const auto fill = [](int x) {
        PageEval("weqCanvas.fillRect(" + std::to_string(x) + ", 300, 40, 40, 'rgba(255, 0, 0, 0.5)')");
    };
    desktop::XScreen screen;
    win::POINT first{}, second{};
    uint32_t background = 0, before = 0, after = 0;
    std::string localeBefore, localeAfter;
    InputScript script;
    app.Then(WaitUntilShown())
        .Then(WaitForPageCallbacks())
        .Then(Do([&] {
            first = OnScreen(PagePoint(320, 320));
            second = OnScreen(PagePoint(420, 320));
            background = screen.Pixel(first.x, first.y);
            localeBefore = std::setlocale(LC_ALL, nullptr);
            fill(300);
        }))
        .Then(WaitFor([&] { return (before = screen.Pixel(first.x, first.y)) != background; }))
        .Then(Do([&] {
            script.Start(Through({.open = OnScreen(PageColorButtonPoint()),
                                  .title = "颜色",
                                  .ownerTitle = MainTitle(),
                                  .closingKey = "Escape"}));
        }))
        .Then(WhenScriptDone(script))
        .Then(Do([&] {
            localeAfter = std::setlocale(LC_ALL, nullptr);
            fill(400);
        }))
        .Then(WaitFor([&] { return (after = screen.Pixel(second.x, second.y)) != background; }))
        .Then(ClickControl("ORVButton_8"));
    app.RunApp();

    EXPECT_EQ(script.Failure(), "");
    EXPECT_EQ(localeAfter, localeBefore) << "the dialog changed the process's locale";
    // Half red over the page's background #1e2227.
    const auto near = [](uint32_t colour, uint32_t wanted) {
        for (int shift : {16, 8, 0})
            if (std::abs(static_cast<int>((colour >> shift) & 0xFF) - static_cast<int>((wanted >> shift) & 0xFF)) > 1) return false;
        return true;
    };
    EXPECT_EQ(background, 0x1e2227u);
    EXPECT_TRUE(near(before, 0x8e1113)) << std::hex << before;
    EXPECT_EQ(after, before) << std::hex << after;
}

}  // namespace
}  // namespace tarnby_test
