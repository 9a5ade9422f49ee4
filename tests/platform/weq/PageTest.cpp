// Loading pages: inline and src scripts in document order, what is not run, package folders,
// file URLs and Windows paths, reloading from the file; the page globals ($(..).css style
// records, ready functions, console, timers, window and document).
#include <clocale>
#include <string>
#include <vector>

#include <unistd.h>

#include "WeqTestSupport.h"
#include "win/Crt.h"

namespace {

// Exercises page loading and script running through the library's calls, with a new window id
// taken in SetUp for each test. A test typically writes small pages and scripts under Folder(),
// loads one with LoadURL, then checks the outcome from two sides: Eval reads variables that the
// scripts left in the page, and the inspect functions report what the window recorded, such as
// script results, errors and console lines. Page variables last from one call to the next until a
// load replaces the page, so the order of steps matters. The locale, the script gate and the
// thread mode are not tied to a window id, and the tests that change them set them back.
class WeqPageTest : public weqtest::WeqTest {
protected:
    void SetUp() override {
        WeqTest::SetUp();
        m_id = NewWEQWindowID();
    }
    int m_id = -1;
};

TEST_F(WeqPageTest, InlineAndSrcScriptsRunInDocumentOrder) {
    WriteFile("js/first.js", "order.push('first.js');");
    // The escape ends at the "o" because that is not a hex digit. Text starting with a digit or a
    // to f would be swallowed into \xBF and would need a split literal.
    WriteFile("second.js", "\xEF\xBB\xBForder.push('second.js');");  // with a byte-order mark
    // The first script creates the array and the later ones push to it, so the joined text proves
    // both which scripts ran and in what order. The markup also varies on purpose: an upper-case
    // tag, a "./" prefix, and a query that has to be dropped to find second.js.
    const std::string page = WriteFile("index.html",
                                       "<html><head>\n"
                                       "<script>var order = ['inline 1'];</script>\n"
                                       "<SCRIPT type=\"text/javascript\" src=\"./js/first.js\"></SCRIPT>\n"
                                       "<!-- <script>order.push('commented out');</script> -->\n"
                                       "<script type='text/template'>order.push('template');</script>\n"
                                       "<script src=\"second.js?v=2\"></script>\n"
                                       "</head><body><script>\norder.push('inline 2');\n</script></body></html>\n");
    EXPECT_TRUE(LoadURL(m_id, page.c_str()));
    EXPECT_EQ(Eval(m_id, "order.join()"), "inline 1,first.js,second.js,inline 2");
    const weq::inspect::WindowState state = weq::inspect::Window(m_id);
    EXPECT_EQ(state.url, page);
    EXPECT_EQ(state.pagePath, page);
    // Five entries for four scripts that ran: the template gets an entry at index 2 although it is
    // not run, while the commented-out script gets none.
    ASSERT_EQ(state.scripts.size(), 5u);
    EXPECT_EQ(state.scripts[1].source, (Folder() / "js/first.js").string());
    EXPECT_FALSE(state.scripts[2].ran);  // the template
    EXPECT_TRUE(state.scripts[4].ran);
}

TEST_F(WeqPageTest, AFailingScriptDoesNotStopTheOthers) {
    // The sum is 3 only if the first and last scripts both ran and share one global scope, with a
    // syntax error and a missing file between them. Neither failure makes LoadURL return false;
    // each is recorded in its own script entry.
    const std::string page = WriteFile("index.html",
                                       "<script>var a = 1;</script><script>syntax error here</script>"
                                       "<script src='missing.js'></script><script>var b = 2;</script>");
    EXPECT_TRUE(LoadURL(m_id, page.c_str()));
    EXPECT_EQ(Eval(m_id, "a + b"), "3");
    const weq::inspect::WindowState state = weq::inspect::Window(m_id);
    ASSERT_EQ(state.scripts.size(), 4u);
    EXPECT_FALSE(state.scripts[1].error.empty());
    EXPECT_EQ(state.scripts[2].error, "cannot read the file");
}

TEST_F(WeqPageTest, NothingIsFetchedFromTheNetwork) {
    // The second address has no scheme. It must count as a network address and not as an absolute
    // local path that begins with two slashes.
    const std::string page = WriteFile("index.html",
                                       "<script src='http://example.invalid/x.js'></script>"
                                       "<script src='//example.invalid/y.js'></script><script>var ok = 1;</script>");
    EXPECT_TRUE(LoadURL(m_id, page.c_str()));
    const weq::inspect::WindowState state = weq::inspect::Window(m_id);
    EXPECT_EQ(state.scripts[0].error, "not fetched (network)");
    EXPECT_EQ(state.scripts[1].error, "not fetched (network)");
    EXPECT_EQ(Eval(m_id, "ok"), "1");
    // A network script is skipped and the page still loads, but a network page makes the load
    // itself fail.
    EXPECT_FALSE(LoadURL(m_id, "https://example.invalid/index.html"));
}

TEST_F(WeqPageTest, FileUrlsAndWindowsPathsNameLocalFiles) {
    const std::string page = WriteFile("my page/index.html", "<script>var loaded = 'yes';</script>");
    std::string url = "file://" + page;
    // Replaces the first space, which is the one in "my page" as long as the test folder's own
    // path has none.
    url.replace(url.find(' '), 1, "%20");
    EXPECT_TRUE(LoadURL(m_id, url.c_str()));
    EXPECT_EQ(Eval(m_id, "loaded"), "yes");
    // Drive C stands for the root: "C:" plus the absolute path, with its slashes turned round,
    // must lead back to the same pagePath.
    std::string windowsPath = "C:" + page;
    for (char& c : windowsPath)
        if (c == '/') c = '\\';
    EXPECT_TRUE(LoadURL(m_id, windowsPath.c_str()));
    EXPECT_EQ(weq::inspect::Window(m_id).pagePath, page);
    EXPECT_TRUE(LoadURL(m_id, ("file:///C:" + page).c_str()));
    // Other drives are folders under /mnt.
    EXPECT_FALSE(LoadURL(m_id, "D:\\work\\index.html"));
    // pagePath is set even though the load failed, so the mapping can be checked without such a
    // file: the drive letter becomes a lower-case folder name.
    EXPECT_EQ(weq::inspect::Window(m_id).pagePath, "/mnt/d/work/index.html");
}

// Paths are code-page text and nothing else: GBK in "chs", and a path the code page cannot
// represent only as an ASCII file URL. UTF-8 bytes are never taken for what they would be in
// UTF-8.
TEST_F(WeqPageTest, PathsAreReadInTheCodePageOnly) {
    const std::string zh = WriteFile("\xE4\xB8\xAD/index.html", "<script>var where = 'zh';</script>");  // 中/
    std::string gbk = zh;
    // The same character takes three bytes in UTF-8 and two in GBK. The remainder of the path has
    // to be ASCII for the result to be a valid GBK path.
    gbk.replace(gbk.find("\xE4\xB8\xAD"), 3, "\xD6\xD0");
    const std::string stage =
        WriteFile("stage \xF0\x9F\x98\x80/index.html", "<script>var where = 'stage';</script>");
    // Escaped by hand: the space becomes %20 and the four UTF-8 bytes of the emoji become
    // %F0%9F%98%80. The name is then plain ASCII, which reads the same in both locales.
    const std::string stageUrl = "file://" + (Folder() / "stage%20%F0%9F%98%80/index.html").string();
    // The order of the cases matters. The checks after the loop look at the window as the last
    // case left it, so that case must be the refused URL. The case before it is a path that can be
    // read but is not found.
    const struct {
        const char* name;
        const char* locale;
        std::string url;
        const char* where;  // null: refused or not found
    } cases[] = {
        {"GBK path", "chs", gbk, "zh"},
        {"a path outside the code page as a file URL", "chs", stageUrl, "stage"},
        {"the same file URL in the C locale", "C", stageUrl, "stage"},
        {"UTF-8 bytes read as GBK name another folder", "chs", stage, nullptr},
        {"UTF-8 bytes in the C locale are refused", "C", zh, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets the marker so that a value left by an earlier case cannot pass for this one.
        // After the refused last case it must still be there.
        ExecuteJavaScript(m_id, "var where = 'before';", false, nullptr);
        ASSERT_NE(win::setlocale(LC_ALL, c.locale), nullptr);
        const bool loaded = LoadURL(m_id, c.url.c_str());
        // The case's locale is needed just for the load, so it is put back before the expectations
        // and Eval run.
        win::setlocale(LC_ALL, "C");
        EXPECT_EQ(loaded, c.where != nullptr);
        if (c.where) {
            EXPECT_EQ(Eval(m_id, "where"), c.where);
        }
    }
    // A refused URL leaves the page as it was and says why.
    EXPECT_EQ(Eval(m_id, "where"), "before");
    const auto errors = weq::inspect::Window(m_id).errors;
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), "LoadURL: the URL is not valid in the code page");
    // The same rule for package folders.
    EXPECT_FALSE(SetWEQPackageFiles(m_id, (Folder() / "\xE4\xB8\xAD").string().c_str()));
    EXPECT_TRUE(weq::inspect::Window(m_id).packages.empty());
    ASSERT_NE(win::setlocale(LC_ALL, "chs"), nullptr);
    // Cutting at the last slash turns the page's path into its folder, still in GBK bytes.
    EXPECT_TRUE(SetWEQPackageFiles(m_id, gbk.substr(0, gbk.rfind('/')).c_str()));
    win::setlocale(LC_ALL, "C");
    EXPECT_TRUE(SetWEQPackageFiles(m_id, ("file://" + (Folder() / "stage%20%F0%9F%98%80").string()).c_str()));
    const auto packages = weq::inspect::Window(m_id).packages;
    // Packages are listed in the order they were added and in UTF-8, whether they were given as
    // GBK text or as a percent-encoded URL. The folder refused above is absent.
    EXPECT_EQ(packages, (std::vector<std::string>{(Folder() / "\xE4\xB8\xAD").string(),
                                                  (Folder() / "stage \xF0\x9F\x98\x80").string()}));
}

TEST_F(WeqPageTest, PackageFoldersServeNumberedSources) {
    WriteFile("dataSrc.weq/dataSrc/inspector.js", "var fromPackage = 'inspector';");
    // The page lies in work/, where there is no dataSrc folder, so the script can only come from
    // the package: what follows the number in backquotes is looked up inside the package folder.
    const std::string page = WriteFile("work/index.html", "<script src=\"./`101`/dataSrc/inspector.js\"></script>");
    const std::string package = (Folder() / "dataSrc.weq").string();
    EXPECT_TRUE(SetWEQPackageFiles(m_id, package.c_str()));
    EXPECT_FALSE(SetWEQPackageFiles(m_id, (Folder() / "none.weq").string().c_str()));
    EXPECT_TRUE(LoadURL(m_id, page.c_str()));
    EXPECT_EQ(Eval(m_id, "fromPackage"), "inspector");
    // The missing folder made the call return false but is still listed, unlike a path refused for
    // its text, which is not.
    EXPECT_EQ(weq::inspect::Window(m_id).packages.size(), 2u);
}

// A percent-encoded NUL ends a path early for the system: "a.js%00.txt" would read a.js. Such a
// path names no file, for a page, a script and a package alike.
TEST_F(WeqPageTest, APathWithAnEncodedNulNamesNoFile) {
    // These files really exist, so a path cut at the NUL would find them and set the variables.
    // That is what makes the "undefined" results below meaningful.
    WriteFile("a.js", "var ran = true;");
    WriteFile("dataSrc.weq/dataSrc/b.js", "var fromPackage = true;");
    const std::string page = WriteFile("index.html", "<script src='a.js%00.txt'></script>"
                                                     "<script src='./`101`/dataSrc/b.js'></script>");
    EXPECT_FALSE(SetWEQPackageFiles(m_id, ("file://" + (Folder() / "dataSrc.weq").string() + "%00x").c_str()));
    EXPECT_FALSE(LoadURL(m_id, ("file://" + page + "%00.txt").c_str()));
    EXPECT_TRUE(LoadURL(m_id, page.c_str()));
    EXPECT_EQ(Eval(m_id, "typeof ran + ' ' + typeof fromPackage"), "undefined undefined");
    const weq::inspect::WindowState state = weq::inspect::Window(m_id);
    ASSERT_EQ(state.scripts.size(), 2u);
    EXPECT_EQ(state.scripts[0].error, "cannot read the file");
    EXPECT_EQ(state.scripts[1].error, "cannot read the file");
}

TEST_F(WeqPageTest, AMissingPageGivesAnEmptyPage) {
    ExecuteJavaScript(m_id, "var old = 1;", false, nullptr);
    // A page that is not found still replaces the old one: its variables are gone, yet the
    // built-in globals such as $ are there. A refused URL, by contrast, keeps the old page.
    EXPECT_FALSE(LoadURL(m_id, (Folder() / "missing.html").string().c_str()));
    EXPECT_EQ(Eval(m_id, "typeof old"), "undefined");
    EXPECT_EQ(Eval(m_id, "typeof $"), "function");
}

TEST_F(WeqPageTest, RefreshLoadsThePageAgainFromItsFile) {
    const std::string page = WriteFile("index.html", "<script>var version = 1;</script>");
    EXPECT_TRUE(LoadURL(m_id, page.c_str()));
    // Set from outside the file, so it must disappear when the page is built again.
    ExecuteJavaScript(m_id, "var state = 'kept?';", false, nullptr);
    WriteFile("index.html", "<script>var version = 2;</script>");
    EXPECT_TRUE(Refresh(m_id));
    EXPECT_EQ(Eval(m_id, "version"), "2");
    EXPECT_EQ(Eval(m_id, "typeof state"), "undefined");
    EXPECT_TRUE(Reload(m_id));
    EXPECT_EQ(weq::inspect::Window(m_id).url, page);
}

TEST_F(WeqPageTest, CssUpdatesTheStyleRecordOfAnElementId) {
    // The visibility script of the browser-drawn controls, character for character.
    EXPECT_TRUE(ExecuteJavaScript(m_id, "$('#WEQLabel3').css({\"display\":\"block\",});", false, nullptr));
    using Style = std::vector<std::pair<std::string, std::string>>;
    // The record is an ordered list, so these comparisons check order too. Setting display again
    // below changes its value in place and leaves it ahead of color.
    EXPECT_EQ(weq::inspect::Style(m_id, "WEQLabel3"), (Style{{"display", "block"}}));
    ExecuteJavaScript(m_id, "$('#WEQLabel3').css('display', 'none').css('color', 'red');", false, nullptr);
    // One call with two ids updates both records. The number 5 is stored as "5", with no unit
    // added.
    ExecuteJavaScript(m_id, "$('#a, #b').css({left: 5, top: '6px'});", false, nullptr);
    EXPECT_EQ(weq::inspect::Style(m_id, "WEQLabel3"), (Style{{"display", "none"}, {"color", "red"}}));
    EXPECT_EQ(weq::inspect::Style(m_id, "b"), (Style{{"left", "5"}, {"top", "6px"}}));
    EXPECT_EQ(Eval(m_id, "$('#WEQLabel3').css('color')"), "red");
    ExecuteJavaScript(m_id, "$('#WEQLabel3').css('color', '');", false, nullptr);  // "" removes it
    EXPECT_EQ(weq::inspect::Style(m_id, "WEQLabel3"), (Style{{"display", "none"}}));
    // Selectors other than ids select nothing, harmlessly.
    EXPECT_TRUE(ExecuteJavaScript(m_id, "$('.cls').css('x', 1); $(document).css('y', 2); $('div').hide();", false,
                                  nullptr));
    EXPECT_TRUE(weq::inspect::Style(m_id, "cls").empty());
}

TEST_F(WeqPageTest, ReadyFunctionsRunAfterThePageScripts) {
    const std::string page = WriteFile("index.html",
                                       "<script>var log = []; $(function () { log.push('ready'); });"
                                       "window.addEventListener('load', function () { log.push('load'); });"
                                       "log.push(document.readyState);</script><script>log.push('second');</script>");
    LoadURL(m_id, page.c_str());
    // The first entry is readyState itself, read while the page is still loading. The ready
    // function was registered before it but waits for the second script, and the load listener
    // follows.
    EXPECT_EQ(Eval(m_id, "log.join()"), "loading,second,ready,load");
    // Once the page is complete, a function given to $ runs at once, so its entry is already last
    // when the same script reads the array.
    EXPECT_EQ(Eval(m_id, "$(function () { log.push('late'); }); log[log.length - 1]"), "late");
    EXPECT_EQ(Eval(m_id, "document.readyState"), "complete");
}

TEST_F(WeqPageTest, ConsoleWindowAndDocument) {
    SetWEQWindowTitle(m_id, "标题");
    EXPECT_EQ(Eval(m_id, "document.title"), "标题");
    EXPECT_EQ(Eval(m_id, "window === this && self === window"), "true");
    CWEQRect rect(WEQ_Rect_Create(0, 0, 30, 20));
    CreateWEQWidget(m_id, rect.Get(), nullptr, true, false, 0, true);
    // The inner size comes from the rectangle given when the widget is created.
    EXPECT_EQ(Eval(m_id, "innerWidth + 'x' + innerHeight"), "30x20");
    ExecuteJavaScript(m_id, "console.log('a', 1, [2, 3]); console.error('bad');", false, nullptr);
    const auto console = weq::inspect::Window(m_id).console;
    ASSERT_EQ(console.size(), 2u);
    // Arguments are joined with spaces after the level's name, and the array is turned into text
    // as "2,3".
    EXPECT_EQ(console[0], "log: a 1 2,3");
    EXPECT_EQ(console[1], "error: bad");
}

TEST_F(WeqPageTest, TimersRunInTheMessageLoopWork) {
    ExecuteJavaScript(m_id,
                      "var ticks = []; setTimeout(function (x) { ticks.push(x); }, 0, 'once');"
                      "var id = setTimeout(function () { ticks.push('cancelled'); }, 0); clearTimeout(id);"
                      "var every = setInterval(function () { ticks.push('every'); if (ticks.length > 2) "
                      "clearInterval(every); }, 0);",
                      false, nullptr);
    // Even a delay of 0 does not run a timer inside the script that sets it; it waits for the
    // message loop work.
    EXPECT_EQ(Eval(m_id, "ticks.length"), "0");
    // The list grows to 1 with "once", to 2 with the first "every" and to 3 with the second, which
    // clears the interval. Five turns leave room to show that nothing follows.
    for (int i = 0; i < 5; ++i) {
        WEQDoMessageLoopWork(0);
        usleep(2000);  // intervals are at least a millisecond apart
    }
    EXPECT_EQ(Eval(m_id, "ticks.join()"), "once,every,every");
}

// A gate that lets through every script but those that would never end (the script engine
// cannot stop a running script): the page and the host go on, and the refusals are recorded.
bool RefuseEndlessLoops(const std::string& script) { return script.find("while (true)") == std::string::npos; }

TEST_F(WeqPageTest, TheScriptGateRefusesScriptsBeforeTheyRun) {
    // The loop sits in a function that nothing has called yet, but the gate judges the text, so
    // the whole file is refused and WEQLoop is never defined.
    WriteFile("ctrls/WEQLoop/WEQLoop.js", "function WEQLoop() { while (true) {} }");
    WriteFile("loop.js", "while (true) {}");
    SetWEQCtrlDir((Folder() / "ctrls").c_str());
    const std::string page = WriteFile("index.html",
                                       "<script>var before = 1;</script><script>while (true) {}</script>"
                                       "<script src='loop.js'></script><script>var after = 2;</script>");
    // Set before the control is added and the page is loaded, so that the control's script and the
    // page's scripts all pass through it. It matches the exact text "while (true)", so scripts
    // meant to be refused must be spelled that way.
    weq::inspect::SetScriptGate(RefuseEndlessLoops);
    ASSERT_EQ(AddWEQCtrl(m_id, "WEQLoop", "", 0), 1);
    EXPECT_TRUE(LoadURL(m_id, page.c_str()));
    const std::string refused = "refused by the script gate";
    // Storing the properties succeeds because nothing runs yet; the refusal comes when they are
    // executed.
    EXPECT_TRUE(SetCtrlPropsByName(m_id, "WEQLoop1", "while (true) {}"));
    EXPECT_FALSE(ExcuteCtrlPropsByName(m_id, "WEQLoop1"));
    // Starts as 7 so that a null afterwards proves the failed call overwrote the slot.
    CWEQValue value(WEQ_Value_CreateInt(7));
    WEQValue slot = value.Get();
    EXPECT_FALSE(ExecuteJavaScript(m_id, "while (true) {}", true, &slot));
    EXPECT_EQ(WEQ_Value_GetType(slot), WEQ_VALUE_NULL);  // a failed script leaves null
    EXPECT_TRUE(ExecuteJavaScript(m_id, "before + after", true, &slot));
    EXPECT_EQ(WEQ_Value_GetInt(slot), 3);
    weq::inspect::SetScriptGate(nullptr);

    const weq::inspect::WindowState state = weq::inspect::Window(m_id);
    ASSERT_EQ(state.scripts.size(), 4u);
    for (size_t i : {0u, 3u}) EXPECT_TRUE(state.scripts[i].ran && state.scripts[i].error.empty()) << i;
    for (size_t i : {1u, 2u}) EXPECT_EQ(state.scripts[i].error, refused) << i;
    EXPECT_EQ(weq::inspect::Elements(m_id)[0].object, "recorder (" + refused + ")");
    // The window's page started at the load: the element's object was built once, in the loaded page.
    const std::string controlPage = "error: control page " + (Folder() / "ctrls/WEQLoop/WEQLoop.js").string() + ": " + refused;
    EXPECT_EQ(state.console, (std::vector<std::string>{controlPage}));
    // Errors appear in the order they happened: the load, then the properties, then the direct
    // call. "inline #2" counts from one and is scripts[1]. The control page's refusal goes to the
    // console instead.
    EXPECT_EQ(state.errors,
              (std::vector<std::string>{"inline #2: " + refused, (Folder() / "loop.js").string() + ": " + refused,
                                        "properties of WEQLoop1: " + refused, "ExecuteJavaScript: " + refused}));
    // Without the gate every script runs again.
    EXPECT_EQ(Eval(m_id, "typeof WEQLoop"), "undefined");
}

// The library's own start-up script (the page globals) is kept compiled, as bytecode made from its
// own text, outside the sanitizer tree; there every page compiles it, so that the sanitizers see
// that work in every page. The build says which tree it is (ORV_SANITIZER_TREE), independently of
// how the library detects the sanitizer. Pages on threads, so that the counts are this process's.
TEST_F(WeqPageTest, TheStartScriptIsKeptCompiledOutsideTheSanitizerTreeOnly) {
    // The destructor switches the mode back however the test is left.
    struct OnThreads {
        OnThreads() { weq::inspect::RunPagesOnThreads(true); }
        ~OnThreads() { weq::inspect::RunPagesOnThreads(false); }
    } const onThreads;
    // The counters are totals that may already include earlier pages, so the test compares the
    // difference between two readings.
    const weq::inspect::FixedScriptsState before = weq::inspect::FixedScripts();
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Eval(NewWEQWindowID(), "typeof weqCallback"), "function") << i;
    const weq::inspect::FixedScriptsState after = weq::inspect::FixedScripts();
    const size_t compiled = after.compiles - before.compiles, loaded = after.loads - before.loads;
    EXPECT_EQ(compiled + loaded, 2u) << "one start script a page";
#if ORV_SANITIZER_TREE
    EXPECT_FALSE(after.enabled) << "the sanitizer tree keeps no compiled script";
    EXPECT_EQ(after.scripts, 0u);
    EXPECT_EQ(after.bytes, 0u);
    EXPECT_EQ(loaded, 0u);
#else
    EXPECT_TRUE(after.enabled);
    EXPECT_EQ(after.scripts, 1u);
    EXPECT_GT(after.bytes, 0u);
    EXPECT_LE(after.compiles, 1u) << "compiled at most by the process's first page";
    // If the first of the two pages has to compile, the second loads the kept bytecode, giving 1
    // and 1; if the script was kept already, it is 0 and 2.
    EXPECT_GE(loaded, 1u);
#endif
}

}  // namespace
