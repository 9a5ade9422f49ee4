// Tarnby end to end: the application's own code in this process on the engine, browser-library
// and Windows stand-ins, with the real plug-ins, the sample skin and a copy of the sample work
// folder beside the (staged) executable. Input goes through the Windows stand-in's queue into the
// engine, dialogs are answered through its automation interface, the page is read back through
// the browser library's inspection interface.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "PageActions.h"
#include "ProjectText.h"
#include "TarnbyDlg.h"
#include "TarnbyRun.h"
#include "Watcher.h"
#include "orv/TextConversion.h"
#include "orvengine/InspectNative.h"
#include "weq/Inspect.h"
#include "win/Dialogs.h"
#include "win/Process.h"
#include "win/Window.h"

// POSIX leaves this declaration to the program. It is handed to posix_spawnp further down, so the
// node process started there gets this process's environment.
extern char** environ;

namespace tarnby_test {
namespace {

namespace automation = win::automation;
using automation::DialogKind;
using automation::ShowState;

// These two tags are compared byte for byte with what the open button writes into the work page
// and what the export removes, so quotes, back quotes and path must stay exactly as the
// application spells them.
const std::string kInspectorTag = "<script src=\"./`101`/dataSrc/orv3d_inspector.js\"></script>";
const std::string kModelPathTag = "<script src=\"./`101`/dataSrc/getModelPath.js\"></script>";
// Identifier of the About entry in the window's system menu. Its low four bits are zero, as
// Windows needs for system-menu commands, because it uses those bits itself.
constexpr win::UINT kAboutCommand = 0x10;

// RecordedPageCalls returns a JSON array of strings, one per call in the order made. Anything else
// makes the parse or the conversion throw instead of yielding an empty list that could pass for
// "no calls".
std::vector<std::string> Calls() { return nlohmann::json::parse(RecordedPageCalls()).get<std::vector<std::string>>(); }

// Builds the expected text of one recorded call. The argument goes through JSON so that quotes are
// escaped as in the record: Call("SetModelColor", "#ff0000") gives SetModelColor("#ff0000"), and
// an inner " becomes \". Non-ASCII letters stay as UTF-8.
std::string Call(const std::string& function, const std::string& argument) {
    return function + "(" + nlohmann::json(argument).dump() + ")";
}

// Waits up to 5 s for the process to end.
bool EndsSoon(win::DWORD pid) {
    // 500 rounds of 10 ms make the 5 s, and the loop stops as soon as the process is gone. The
    // state is asked once more afterwards, so an end during the last sleep still counts.
    for (int i = 0; i < 500 && IsRunning(pid); ++i) win::Sleep(10);
    return !IsRunning(pid);
}

// A marker in the page's globals: gone after the page was loaded again.
void MarkPage() { EXPECT_EQ(PageEval("var tarnbyTestMarker = 1; true"), "true"); }
// typeof yields "undefined" for a name that does not exist instead of throwing, so the question
// can be put to a freshly loaded page.
bool PageWasReloaded() { return PageEval("typeof tarnbyTestMarker") == "undefined"; }

// ---- start-up ----

// A start that cannot do its job names what is missing, in a box (error icon) and on
// standard error, and ends with its own exit code: no window is shown, no watcher started.
void ExpectAStartThatNamesWhatIsMissing(DrivenTarnbyApp& app, int code, const std::u16string& text) {
    // The capture has to surround RunApp and be closed before the checks. Otherwise the messages
    // of failing checks could end up in the captured text.
    testing::internal::CaptureStderr();
    EXPECT_EQ(app.RunApp(), code);
    const std::string stderrText = testing::internal::GetCapturedStderr();

    // The class name is needed because this is a free function and not a test body of the fixture.
    const auto boxes = TarnbyRun::Shown(DialogKind::MessageBox);
    // A failing ASSERT leaves only this helper, not the test that called it. That is enough here,
    // since the call is the last statement of both tests, and it keeps boxes[0] from being read
    // out of an empty list.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, text);
    EXPECT_EQ(boxes[0].caption, u"Tarnby");
    EXPECT_EQ(boxes[0].type, win::MB_OK | win::MB_ICONERROR);
    // Searched for rather than compared, so other output on standard error does not matter. The
    // line must hold the same text as the box, in UTF-8, with the program name in front and a line
    // end behind.
    EXPECT_NE(stderrText.find("Tarnby: " + ORV::Utf16ToUtf8(text) + "\n"), std::string::npos) << stderrText;
    EXPECT_EQ(app.Turns(), 0) << "no dialog loop ran";
    EXPECT_TRUE(automation::Windows().empty());
    EXPECT_TRUE(WatcherLaunches().empty());
}

TEST_F(TarnbyRun, WithoutItsSkinItNamesTheSkinFileAndEndsWithCode2) {
    fs::remove(SkinFolder() / "Tarnby.orv");
    ExpectAStartThatNamesWhatIsMissing(app, 2, u"皮肤读取失败！\n“" + Named(SkinFolder() / "Tarnby.orv") + u"”");
}

TEST_F(TarnbyRun, WithoutItsWorkFolderItNamesTheFolderAndEndsWithCode3) {
    fs::remove_all(WorkFolder());
    ExpectAStartThatNamesWhatIsMissing(app, 3, u"找不到工作文件夹，Tarnby 未启动。\n“" + Named(WorkFolder()) + u"”");
}

TEST_F(TarnbyRun, WithoutItsFormItSaysSoAndLeavesTheWindowEmptyWithoutWatcher) {
    std::string skin = ReadFile(SkinFolder() / "Tarnby.orv");
    // The 11 characters are the nine of the form's name plus its two quotes. If the name is not in
    // the skin, find returns npos and replace throws, so the test cannot go on with an unchanged
    // skin.
    skin.replace(skin.find("\"Tarnby_UI\""), 11, "\"Other_UI\"");
    WriteFile(SkinFolder() / "Tarnby.orv", skin);
    win::HWND window = nullptr;
    ShowState state = ShowState::NoWindow;
    std::vector<int> pages;
    // Then only queues steps; they run while RunApp runs the application. That is why the results
    // live in variables outside the chain, and why window state and page list are noted in a step:
    // the window is gone once RunApp has returned.
    app.Then(WaitUntilVisible())
        .Then(Do([&] {
            window = MainWindow();
            state = automation::GetShowState(window);
            pages = weq::inspect::Library().windowIds;
        }))
        .Then(StopLoop());  // the empty window has no control of its own that ends it
    app.RunApp();

    const auto boxes = Shown(DialogKind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"TarnbyDlg 创建失败！");
    EXPECT_EQ(boxes[0].caption, u"提示");
    EXPECT_EQ(boxes[0].owner, window);
    EXPECT_EQ(state, ShowState::Normal) << "shown by the dialog, never maximised";
    EXPECT_TRUE(pages.empty()) << "no browser window, no page";
    EXPECT_TRUE(WatcherLaunches().empty());
}

TEST_F(TarnbyRun, AControlThatTheFormLacksTakesNoOtherControlsHandlerAway) {
    nlohmann::json skin = nlohmann::json::parse(ReadFile(SkinFolder() / "Tarnby.orv"));
    nlohmann::json& controls = skin["forms"]["Tarnby_UI"]["controls"];
    // Removes one control per name from the form's array. The result of the search goes straight
    // into erase, so both names have to exist in the sample skin.
    for (const char* missing : {"ORVButton_6", "ORVButton_Open"})
        controls.erase(std::find_if(controls.begin(), controls.end(),
                                    [&](const nlohmann::json& c) { return c["name"] == missing; }));
    WriteFile(SkinFolder() / "Tarnby.orv", skin.dump(2));
    const fs::path target = EmptyFolder("export");
    bool minimiseMissing = false;
    // Answers for dialogs are set before the click that opens them, because the dialog runs inside
    // the handling of that click. The first step confirms that the edited skin took effect: a
    // control the form lacks has an empty rectangle.
    app.Then(WaitUntilShown())
        .Then(Do([&] { minimiseMissing = orvengine::NativeControlRect(MainWindow(), "ORVButton_6").IsEmpty(); }))
        .Then(Do([&] { automation::AnswerNextFolderBrowser(Windows(target)); }))
        .Then(ClickControl("ORVButton_0ut"))
        .Then(Do([] { automation::AnswerNextMessageBox(win::IDYES); }))
        .Then(ClickControl("ORVButton_Create"))
        .Then(ClickControl("ORVButton_8"));
    app.RunApp();

    EXPECT_TRUE(minimiseMissing);
    EXPECT_TRUE(fs::exists(target / "ExportFile" / "index.html")) << "the export button works without the minimise button";
    // The new button puts the template js/index.orv3d in place of the work page, so equal contents
    // show that its handler ran.
    EXPECT_EQ(ReadFile(WorkFolder() / "index.html"), ReadFile(WorkFolder() / "js" / "index.orv3d"))
        << "the new button works without the open button";
}

// The stage's name holds U+1F600, which code page 936 cannot represent: the page and package
// paths reach the library as file URLs and name the real files.
TEST_F(TarnbyRun, TheEditorPageLoadsFromAWorkFolderOutsideTheCodePage) {
    // These four bytes are U+1F600 in UTF-8. Without that character in the path the test would
    // pass without testing anything, so it stops here if the stage is ever renamed.
    ASSERT_NE(Stage().string().find("\xF0\x9F\x98\x80"), std::string::npos);
    weq::inspect::WindowState page;
    std::string inspector;
    app.Then(WaitUntilShown())
        .Then(Do([&] {
            // Taken while the window is open; the close button in the next step ends it. The
            // evaluated text joins a flag set by one script with the type of a function defined by
            // the other, so a single string covers both.
            page = weq::inspect::Window(editorWindowId);
            inspector = PageEval("[ORV3D.inspector, typeof getModelPath].join()");
        }))
        .Then(ClickControl("ORVButton_8"));
    app.RunApp();

    EXPECT_EQ(page.pagePath, (WorkFolder() / "index.html").string());
    EXPECT_EQ(page.packages, std::vector<std::string>{(WorkFolder() / "dataSrc.weq").string()});
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(page.errors.empty()) << page.errors.front();
    for (const weq::inspect::ScriptRun& script : page.scripts)
        EXPECT_TRUE(script.ran) << script.source << ": " << script.error;
    EXPECT_EQ(inspector, "true,function") << "the package's two scripts ran";
}

// ---- the watcher ----

TEST_F(TarnbyRun, FindsTheWatchersNodeBeforeThePageLoadsAndItsCloseButtonEndsOnlyTheWatcher) {
    // Snapshots show this program's processes only (TarnbyRun::SetUp): no other "node.exe" can
    // end the application's wait before its watcher's one runs.
    ASSERT_FALSE(IsNodeProcessRunning());
    // A probe in the page notes when the page's scripts ran.
    std::string page = ReadFile(WorkFolder() / "index.html");
    // "<head>" has six characters, so the probe lands directly behind it and runs before the
    // scripts that follow in the head. Its time is therefore the earliest moment of the page's
    // load that a script can note.
    page.insert(page.find("<head>") + 6, "<script>var tarnbyTestLoadedAt = Date.now();</script>");
    WriteFile(WorkFolder() / "index.html", page);

    automation::ShellExecution launch{};
    std::vector<win::DWORD> watcherTree;
    win::DWORD node = 0;
    long long nodeStartedAt = 0;
    long long pageLoadedAt = 0;
    // Zero stands for "not started" and is tested before the kill at the end.
    pid_t ownNode = 0;
    app.Then(WaitUntilShown())
        .Then(Do([&] {
            const auto launches = WatcherLaunches();
            // A failing ASSERT in a step leaves only that lambda. The queued steps still run, so
            // the close button ends the application in that case too.
            ASSERT_EQ(launches.size(), 1u);
            launch = launches[0];
            // The launched process is cmd.exe and node.exe runs somewhere below it. The tree is
            // collected now because it can no longer be walked from its root once the close button
            // has ended the watcher.
            watcherTree = DescendantsOf(launch.processId);
            for (win::DWORD pid : watcherTree)
                if (ProcessName(pid) == u"node.exe") node = pid;
            ASSERT_NE(node, 0u) << "the watcher's Node.js program runs";
            nodeStartedAt = StartTimeMs(node);
            pageLoadedAt = std::stoll(PageEval("tarnbyTestLoadedAt"));
            // A Node.js program of the user's, outside the application.
            const char* arguments[] = {"node", "-e", "setInterval(function () {}, 1000)", nullptr};
            // The argument list ends with a null pointer, as posix_spawnp requires. The cast only
            // adapts the type: the function takes pointers to non-const characters but does not
            // change the strings.
            ASSERT_EQ(posix_spawnp(&ownNode, "node", nullptr, nullptr, const_cast<char**>(arguments), environ), 0);
        }))
        .Then(WaitFor([&] { return ProcessName(ownNode) == u"node.exe"; }))
        .Then(ClickControl("ORVButton_8"));
    EXPECT_EQ(app.RunApp(), 0);

    EXPECT_EQ(launch.file, u"cmd.exe");
    EXPECT_EQ(launch.parameters, WatcherParameters(Windows(WorkFolder())));
    EXPECT_EQ(launch.show, win::SW_HIDE);
    EXPECT_TRUE(launch.succeeded);
    // Both times are in milliseconds, one from the process start and one from Date.now() in the
    // page. Asking for 900 instead of the full 1000 leaves a tenth of a second for differences
    // between the two sources.
    EXPECT_GE(pageLoadedAt - nodeStartedAt, 900) << "the page loads after node runs and the second's pause";
    // A killed process takes a moment to go.
    EXPECT_TRUE(EndsSoon(launch.processId));
    // Ending cmd.exe alone would leave its children running, so each process noted earlier is
    // checked for itself.
    for (win::DWORD pid : watcherTree) EXPECT_TRUE(EndsSoon(pid)) << "descendant " << pid;
    EXPECT_TRUE(IsRunning(ownNode)) << "the user's own node.exe is not the watcher's";
    EXPECT_TRUE(automation::Windows().empty()) << "the close button ended the dialog";
    // kill with process id 0 would signal the whole process group, including this test program, so
    // nothing is sent unless the start succeeded. waitpid then collects the ended child, which
    // would otherwise remain as a zombie.
    if (ownNode > 0) {
        kill(ownNode, SIGKILL);
        waitpid(ownNode, nullptr, 0);
    }
}

// ---- buttons ----

TEST_F(TarnbyRun, EachPageButtonRunsItsPageFunction) {
    std::vector<std::string> calls;
    std::string scene;
    // The recording starts once the page is shown and before the first click, since the functions
    // to be recorded belong to the loaded page.
    app.Then(WaitUntilShown())
        .Then(Do([] { RecordPageCalls({"btnSave", "addEntity", "animatePase", "exportGltf"}); }))
        .Then(ClickControl("ORVButton_Save"))
        .Then(ClickControl("ORVButton_EntityNew"))
        .Then(ClickControl("ORVButton_Play"))
        .Then(ClickControl("ORVButton_Gltf"))
        .Then(Do([&] {
            calls = Calls();
            // Reads what the page functions changed, not just that they were called. The expected
            // "1,1,true,1" shows that the functions still do their work while they are being
            // recorded.
            scene = PageEval("[ORV3D.saved, ORV3D.entities.length, ORV3D.playing, ORV3D.exported].join()");
        }))
        .Then(ClickControl("ORVButton_8"));
    app.RunApp();

    EXPECT_EQ(calls, (std::vector<std::string>{"btnSave()", "addEntity()", "animatePase()", "exportGltf()"}));
    EXPECT_EQ(scene, "1,1,true,1");
}

TEST_F(TarnbyRun, TheWindowFollowsItsCheckBoxAndMinimiseButtonAndIgnoresEscapeAndEnter) {
    std::vector<ShowState> states;
    // Makes a step that appends the window's current state. The inner lambda refers to the test's
    // own vector, not to anything local to note, so it stays valid when the step runs later.
    auto note = [&] { return Do([&] { states.push_back(automation::GetShowState(MainWindow())); }); };
    std::vector<automation::MenuItem> systemMenu;
    app.Then(WaitUntilShown())
        .Then(note())
        .Then(PressKey(win::VK_ESCAPE))
        .Then(PressKey(win::VK_RETURN))
        .Then(note())
        .Then(ClickControl("ORVCheckbox_1"))
        .Then(note())
        .Then(ClickControl("ORVCheckbox_1"))
        .Then(note())
        .Then(ClickControl("ORVButton_6"))
        .Then(note())
        .Then(Do([] { win::ShowWindow(MainWindow(), win::SW_RESTORE); }))
        .Then(WaitUntilVisible())
        .Then(ClickControl("ORVButton_Vscode"))
        .Then(Do([&] {
            // The menu is copied before the About item is chosen, so the later checks on its
            // entries do not depend on what the About dialog does.
            systemMenu = automation::SystemMenu(MainWindow());
            automation::ChooseSystemMenuItem(MainWindow(), kAboutCommand);
        }))
        .Then(WaitTurns(3))
        .Then(ClickControl("ORVButton_8"));
    app.RunApp();

    // In order: at the start, after Escape and Enter, after the first and the second click on the
    // check box, and after the minimise button. A plain dialog would close on Escape or Enter;
    // here the second entry still reads Maximized.
    EXPECT_EQ(states, (std::vector<ShowState>{ShowState::Maximized, ShowState::Maximized, ShowState::Normal,
                                              ShowState::Maximized, ShowState::Minimized}));
    const auto boxes = Shown(DialogKind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"打开代码编辑失败") << "the code editor is not installed here";
    EXPECT_EQ(boxes[0].caption, u"Tarnby");
    ASSERT_EQ(systemMenu.size(), 2u);
    EXPECT_EQ(systemMenu[1].text, u"关于 Tarnby(&A)...");
    const auto about = Shown(DialogKind::Dialog);
    // The About window is recorded as a dialog and not as a message box, so the single box counted
    // above is the code editor's alone.
    ASSERT_EQ(about.size(), 1u);
    EXPECT_EQ(about[0].caption, u"关于 Tarnby");
    EXPECT_EQ(about[0].text, u"Tarnby，版本 1.0");
    EXPECT_EQ(about[0].buttons, std::vector<std::u16string>{u"确定"});
}

// ---- the page's callbacks ----

TEST_F(TarnbyRun, ThePagesColourAndModelRequestsCallItsFunctionsWithTheChosenTexts) {
    const std::u16string work = Windows(WorkFolder());
    ASSERT_EQ(work.find(u"model"), std::u16string::npos) << "the model path starts at the first \"model\"";
    std::vector<std::string> calls;
    app.Then(WaitUntilShown())
        .Then(PostToMainWindow(WM_BROWSER_READY))
        .Then(Do([] { RecordPageCalls({"SetModelColor", "SetModelPath"}); }))
        .Then(Do([] { automation::AnswerNextColorDialog(win::RGB(255, 0, 0)); }))
        .Then(ClickPageColorButton())
        .Then(Do([] { automation::CancelNext(DialogKind::ColorDialog); }))
        .Then(ClickPageColorButton())
        .Then(Do([&] { automation::AnswerNextFileDialog(work + u"\\model\\duck\\duck.gltf"); }))
        .Then(ClickPageModelButton())
        // 模 is C4 A3 in code page 936, which is also well-formed UTF-8 (for "ģ").
        .Then(Do([&] { automation::AnswerNextFileDialog(work + u"\\model\\模\\模.gltf"); }))
        .Then(ClickPageModelButton())
        .Then(Do([] { automation::AnswerNextFileDialog(u"C:\\projects\\assets\\tree.gltf"); }))
        .Then(ClickPageModelButton())
        .Then(Do([] { automation::AnswerNextFileDialog(u"C:\\x\\my models\\it's \"模型\"\\a.gltf"); }))
        .Then(ClickPageModelButton())
        .Then(Do([] { automation::CancelNext(DialogKind::FileDialog); }))
        .Then(ClickPageModelButton())
        .Then(Do([&] { calls = Calls(); }))
        .Then(ClickControl("ORVButton_8"));
    app.RunApp();

    // Seven dialogs lead to four calls: the two cancelled ones and tree.gltf, whose path has no
    // "model", add none. The rest is cut at the first "model" and each backslash becomes two
    // slashes. From C:\x\my models\it's "模型"\a.gltf the cut falls inside the folder name "my
    // models", which leaves models//it's "模型"//a.gltf.
    EXPECT_EQ(calls, (std::vector<std::string>{Call("SetModelColor", "#ff0000"),
                                               Call("SetModelPath", "model//duck//duck.gltf"),
                                               Call("SetModelPath", "model//模//模.gltf"),
                                               Call("SetModelPath", "models//it's \"模型\"//a.gltf")}));
    const auto colors = Shown(DialogKind::ColorDialog);
    ASSERT_EQ(colors.size(), 2u);
    EXPECT_EQ(colors[0].initialColor, win::RGB(0, 0, 0)) << "the first dialog of a run starts on black";
    EXPECT_EQ(colors[1].initialColor, win::RGB(255, 0, 0)) << "then on the colour accepted last";
    // Both flags must be set, while others may be set as well.
    EXPECT_EQ(colors[0].flags & (win::CC_RGBINIT | win::CC_FULLOPEN), win::CC_RGBINIT | win::CC_FULLOPEN);
    EXPECT_EQ(lastModelColor, win::RGB(255, 0, 0)) << "a cancel keeps it";
    const auto files = Shown(DialogKind::FileDialog);
    // Four accepted choices and one cancel. The path refused for lacking "model" also came from a
    // dialog, so it counts here and accounts for the one message box below.
    ASSERT_EQ(files.size(), 5u);
    EXPECT_EQ(files[0].filter,
              (std::vector<std::u16string>{u"gltf Files (*.gltf)", u"*.gltf", u"All Files (*.*)", u"*.*"}));
    EXPECT_NE(files[0].flags & win::OFN_HIDEREADONLY, 0u);
    const auto boxes = Shown(DialogKind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u) << "a cancelled model dialog says nothing";
    EXPECT_EQ(boxes[0].text, u"请选择model文件夹下的模型！");
    EXPECT_EQ(boxes[0].caption, u"Tarnby");
}

// ---- open, new, export ----

TEST_F(TarnbyRun, OpenPutsTheEditorTagsBeforeTheComponentsJsTagAndExportTakesThemOutAgain) {
    // Head and tail are split exactly where the editor tags belong: the tail begins with the
    // components.js tag, so an expected page is head, inserted tags, tail.
    const std::string head = "<html><head>\r\n<script src=\"./js/orv3d_master.min.js\"></script>\r\n";
    const std::string tail = std::string(kComponentsJsTag) + "\r\n</head><body></body></html>\r\n";
    const std::string withNeither = head + tail;
    struct Case {
        const char* name;
        std::string page;
        std::string expected;  // the work page afterwards; empty: unchanged and not reloaded
    };
    // Only a missing tag is inserted, directly before the components.js tag and followed by a
    // carriage return. With the model-path tag already there, the inspector tag therefore comes
    // after it. A page holding both tags needs no insertion and opens even without components.js;
    // a page lacking both and components.js is refused.
    const std::vector<Case> cases = {
        {"neither tag", withNeither, head + kInspectorTag + "\r" + kModelPathTag + "\r" + tail},
        {"both tags", head + kInspectorTag + kModelPathTag + tail, head + kInspectorTag + kModelPathTag + tail},
        {"model-path tag only", head + kModelPathTag + "\r\n" + tail,
         head + kModelPathTag + "\r\n" + kInspectorTag + "\r" + tail},
        {"both tags, no components.js tag", head + kInspectorTag + kModelPathTag + "</head>",
         head + kInspectorTag + kModelPathTag + "</head>"},
        {"no components.js tag", head + "</head>", ""},
    };
    const fs::path pages = Stage() / "pages";
    fs::create_directories(pages);
    for (size_t i = 0; i < cases.size(); ++i) WriteFile(pages / (std::to_string(i) + ".html"), cases[i].page);
    WriteFile(pages / "last.html", withNeither);

    struct Result {
        std::string workPage;
        bool reloaded;
    };
    std::vector<Result> results;
    // Read before the run, as the content to expect if the very first page were refused.
    const std::string samplePage = ReadFile(WorkFolder() / "index.html");
    app.Then(WaitUntilShown());
    for (size_t i = 0; i < cases.size(); ++i) {
        // The index is captured by value because the step runs after this loop has ended; by
        // reference it would be read when it no longer exists. The marker is set anew for each
        // case, since a successful open reloads the page and removes it.
        app.Then(Do([&, i] {
               MarkPage();
               automation::AnswerNextFileDialog(Windows(pages / (std::to_string(i) + ".html")));
           }))
            .Then(ClickControl("ORVButton_Open"))
            .Then(Do([&] { results.push_back({ReadFile(WorkFolder() / "index.html"), PageWasReloaded()}); }));
    }
    // Exporting right after opening a page without the tags gives that page back.
    const fs::path target = EmptyFolder("export");
    // The same target is chosen twice. The first export creates ExportFile there, and the second
    // finds it and only reports that it exists.
    app.Then(Do([&] { automation::AnswerNextFileDialog(Windows(pages / "last.html")); }))
        .Then(ClickControl("ORVButton_Open"))
        .Then(Do([&] { automation::AnswerNextFolderBrowser(Windows(target)); }))
        .Then(ClickControl("ORVButton_0ut"))
        .Then(Do([&] { automation::AnswerNextFolderBrowser(Windows(target)); }))
        .Then(ClickControl("ORVButton_0ut"))
        .Then(ClickControl("ORVButton_8"));
    app.RunApp();

    // Has to hold before the loop below, which uses one index for both lists.
    ASSERT_EQ(results.size(), cases.size());
    // Follows the work page from case to case, because a refused page must leave what the case
    // before it wrote. The last case is compared with the result of the fourth one, not with the
    // sample page.
    std::string previous = samplePage;
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const bool refused = cases[i].expected.empty();
        EXPECT_EQ(results[i].workPage, refused ? previous : cases[i].expected);
        EXPECT_EQ(results[i].reloaded, !refused);
        previous = results[i].workPage;
    }
    // Open put in both tags with a carriage return each, and the export must remove those returns
    // too, or the page would differ from the one opened by two characters.
    EXPECT_EQ(ReadFile(target / "ExportFile" / "index.html"), withNeither);
    EXPECT_EQ(MessageTexts(), (std::vector<std::u16string>{u"页面缺少 components.js 脚本，未打开！", u"导出成功!",
                                                           u"文件已存在!"}));
    const auto files = Shown(DialogKind::FileDialog);
    ASSERT_FALSE(files.empty());
    EXPECT_EQ(files[0].filter, (std::vector<std::u16string>{u"(*.html)", u"*.html"}));
    // Both bits of the mask have to be set; other flags are not looked at.
    EXPECT_EQ(files[0].flags & 0x5u, 0x5u);
    const auto folders = Shown(DialogKind::FolderBrowser);
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_EQ(folders[0].caption, u"请选择文件夹");
    EXPECT_EQ(folders[0].flags, 0x50u);
}

TEST_F(TarnbyRun, NewAsksFirstAndReplacesTheWorkPageByTheTemplateOnYesOnly) {
    const std::string samplePage = ReadFile(WorkFolder() / "index.html");
    std::vector<std::string> pages;
    std::vector<bool> reloads;
    // Notes the work page and the reload state together, so that entry i of both lists belongs to
    // the same click.
    auto note = [&] {
        return Do([&] {
            pages.push_back(ReadFile(WorkFolder() / "index.html"));
            reloads.push_back(PageWasReloaded());
        });
    };
    // The marker is set only once, before the first click. Answering No must leave it in place and
    // answering Yes must make it disappear, which gives the expected false, true.
    app.Then(WaitUntilShown())
        .Then(Do([] {
            MarkPage();
            automation::AnswerNextMessageBox(win::IDNO);
        }))
        .Then(ClickControl("ORVButton_Create"))
        .Then(note())
        .Then(Do([] { automation::AnswerNextMessageBox(win::IDYES); }))
        .Then(ClickControl("ORVButton_Create"))
        .Then(note())
        .Then(ClickControl("ORVButton_8"));
    app.RunApp();

    EXPECT_EQ(pages, (std::vector<std::string>{samplePage, ReadFile(WorkFolder() / "js" / "index.orv3d")}));
    EXPECT_EQ(reloads, (std::vector<bool>{false, true}));
    const auto boxes = Shown(DialogKind::MessageBox);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, u"是否新建");
    EXPECT_EQ(boxes[0].type, win::MB_YESNO);
    EXPECT_EQ(boxes[0].caption, u"Tarnby");
}

// The sample page with the two editor tags taken out (it has them as open puts them, each with a
// carriage return after it).
std::string WithoutEditorTags(std::string page) {
    // The extra character is the carriage return behind the tag. If a tag is missing, find returns
    // npos and erase throws, so a changed sample page shows up here and not as a puzzling
    // difference later.
    for (const std::string& tag : {kInspectorTag, kModelPathTag}) page.erase(page.find(tag + "\r"), tag.size() + 1);
    return page;
}

// Lists everything below the folder as relative paths with forward slashes, folders marked by a
// trailing slash. Sorting is needed because directory iteration has no fixed order. Links to
// folders are listed but not entered, and a folder that does not exist makes the iterator throw.
std::vector<std::string> FilesBelow(const fs::path& folder) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        files.push_back(fs::relative(entry.path(), folder).generic_string() + (entry.is_directory() ? "/" : ""));
    std::sort(files.begin(), files.end());
    return files;
}

TEST_F(TarnbyRun, ExportCopiesTheScriptsImagesAndPageAndOnlyTheModelFoldersThePageNames) {
    const fs::path targets = Stage() / "targets";
    for (const char* name : {"scene", "names", "none"}) fs::create_directories(targets / name);
    const std::u16string work = Windows(WorkFolder());
    // The name is copied into the step because the parameter is gone by the time the step runs.
    // The pointer itself stays valid, as only string literals are passed.
    auto exportTo = [&](const char* name) {
        return Do([&, name] { automation::AnswerNextFolderBrowser(Windows(targets / name)); });
    };
    app.Then(WaitUntilShown())
        // The scene gets an entity with the duck model, so the page names the folder "duck".
        .Then(PostToMainWindow(WM_BROWSER_READY))
        .Then(Do([&] { automation::AnswerNextFileDialog(work + u"\\model\\duck\\duck.gltf"); }))
        .Then(ClickPageModelButton())
        .Then(ClickControl("ORVButton_EntityNew"))
        .Then(exportTo("scene"))
        .Then(ClickControl("ORVButton_0ut"))
        // Names that lead outside "model", or name no folder below it, are skipped.
        .Then(Do([] {
            // Replaces the page function that tells the export which model folders are in use. Of
            // the ten entries only 'tree' and 'duck/textures' name folders below "model": '' and
            // '.' mean "model" itself, 42 is no text, and the others lead out of it. The four
            // backslashes reach the page's string as one.
            EXPECT_EQ(PageEval("modelsPath = function () { return ['tree', '../js', '/etc', 'C:\\\\x', "
                               "'tree/../..', '..', '', '.', 42, 'duck/textures']; }; true"),
                      "true");
        }))
        .Then(exportTo("names"))
        .Then(ClickControl("ORVButton_0ut"))
        .Then(Do([] { EXPECT_EQ(PageEval("modelsPath = function () { return []; }; true"), "true"); }))
        .Then(exportTo("none"))
        .Then(ClickControl("ORVButton_0ut"))
        .Then(exportTo("scene"))
        .Then(ClickControl("ORVButton_0ut"))
        .Then(ClickControl("ORVButton_8"));
    app.RunApp();

    // The fourth export also went to this target but found ExportFile there, so the folder still
    // holds the first export, including the duck that the page no longer named by then.
    const fs::path scene = targets / "scene" / "ExportFile";
    EXPECT_EQ(FilesBelow(scene),
              (std::vector<std::string>{"images/", "images/background.png", "index.html", "js/", "js/components.js",
                                        "js/orv3d_master.min.js", "model/", "model/duck/", "model/duck/duck.gltf",
                                        "model/duck/textures/", "model/duck/textures/README.txt"}));
    for (const char* file : {"js/components.js", "js/orv3d_master.min.js", "images/background.png",
                             "model/duck/duck.gltf"})
        EXPECT_EQ(ReadFile(scene / file), ReadFile(WorkFolder() / file)) << file;
    EXPECT_EQ(ReadFile(scene / "index.html"), WithoutEditorTags(ReadFile(WorkFolder() / "index.html")));

    // Naming 'duck/textures' copies that subfolder alone: "duck/" appears as its parent, but
    // duck.gltf beside it does not.
    EXPECT_EQ(FilesBelow(targets / "names" / "ExportFile" / "model"),
              (std::vector<std::string>{"duck/", "duck/textures/", "duck/textures/README.txt", "tree/",
                                        "tree/tree.gltf"}));
    // Also shows that the "model" folder is created when the page names no models, since listing a
    // missing folder would throw.
    EXPECT_TRUE(FilesBelow(targets / "none" / "ExportFile" / "model").empty());
    EXPECT_EQ(MessageTexts(), (std::vector<std::u16string>{u"导出成功!", u"导出成功!", u"导出成功!", u"文件已存在!"}));
}

// Links in the work folder lead anywhere; the export follows none of them: a link named by the
// page, a link on the way to a named folder, links inside a copied folder, a linked script and a
// linked picture are all skipped, and nothing outside the work folder is copied.
TEST_F(TarnbyRun, ExportFollowsNoLink) {
    const fs::path outside = Stage() / "outside";
    fs::create_directories(outside / "sub");
    WriteFile(outside / "secret.txt", "secret");
    WriteFile(outside / "sub" / "secret.gltf", "secret");
    const fs::path model = WorkFolder() / "model";
    // One link for each way into the copy: a folder directly below "model", a folder and a file
    // inside a model folder that is copied, and a file among the pictures.
    fs::create_directory_symlink(outside, model / "linked");
    fs::create_directory_symlink(outside, model / "duck" / "linked");
    fs::create_symlink(outside / "secret.txt", model / "duck" / "secret.txt");
    fs::create_symlink(outside / "secret.txt", WorkFolder() / "images" / "secret.png");
    // The real script is moved out and replaced by a link to it. The page can still load it by its
    // old path, while an export that followed links would have it in its result.
    fs::rename(WorkFolder() / "js" / "orv3d_master.min.js", outside / "orv3d_master.min.js");
    fs::create_symlink(outside / "orv3d_master.min.js", WorkFolder() / "js" / "orv3d_master.min.js");
    const fs::path target = EmptyFolder("target");
    app.Then(WaitUntilShown())
        .Then(Do([] {
            // 'linked' is itself a link; 'linked/sub' is a real folder that can be reached only
            // through one. 'duck' is an ordinary folder and must still be copied, without the two
            // links placed in it.
            EXPECT_EQ(PageEval("modelsPath = function () { return ['linked', 'linked/sub', 'duck']; }; true"), "true");
        }))
        .Then(Do([&] { automation::AnswerNextFolderBrowser(Windows(target)); }))
        .Then(ClickControl("ORVButton_0ut"))
        .Then(ClickControl("ORVButton_8"));
    app.RunApp();

    const fs::path exported = target / "ExportFile";
    EXPECT_EQ(FilesBelow(exported),
              (std::vector<std::string>{"images/", "images/background.png", "index.html", "js/", "js/components.js",
                                        "model/", "model/duck/", "model/duck/duck.gltf", "model/duck/textures/",
                                        "model/duck/textures/README.txt"}));
    // Skipped links do not count as failures, so the usual success text is the only message.
    EXPECT_EQ(MessageTexts(), std::vector<std::u16string>{u"导出成功!"});
}

// A work page that is a link (here to a page outside the work folder) is not read for the export
// either: the rest is exported, and the export says that the page was not.
TEST_F(TarnbyRun, ExportReadsNoWorkPageThatIsALink) {
    const fs::path outside = EmptyFolder("linked-page");
    // The page is moved and not rewritten, so the link leads to the same content and the editor
    // starts with it as usual.
    fs::rename(WorkFolder() / "index.html", outside / "index.html");
    fs::create_symlink(outside / "index.html", WorkFolder() / "index.html");
    const fs::path target = EmptyFolder("target");
    app.Then(WaitUntilShown())
        .Then(Do([&] { automation::AnswerNextFolderBrowser(Windows(target)); }))
        .Then(ClickControl("ORVButton_0ut"))
        .Then(ClickControl("ORVButton_8"));
    app.RunApp();

    const fs::path exported = target / "ExportFile";
    // Together with the missing index.html this shows that the failure of the page does not stop
    // the rest of the export.
    EXPECT_TRUE(fs::exists(exported / "js" / "components.js"));
    EXPECT_FALSE(fs::exists(exported / "index.html"));
    // Unlike a linked script or picture, which is left out silently, a linked work page counts as
    // a failed item. The message gives the number of failures, the first path concerned and the
    // reason.
    EXPECT_EQ(MessageTexts(), std::vector<std::u16string>{u"导出未完成：有 1 项未能导出。\n第一个失败的是“" +
                                                          Named(WorkFolder() / "index.html") + u"”：\n" +
                                                          u"工作页面是一个链接，导出不读取链接指向的文件。"});
}

}  // namespace
}  // namespace tarnby_test
