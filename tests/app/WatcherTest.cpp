// The watcher's launch through the command processor with folder names that a shell would read
// as commands, its end with its whole tree, the "node.exe" test, and the code editor's launch,
// which never waits for the program nor lets it stall on its output.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "TempFolder.h"
#include "Watcher.h"
#include "win/Path.h"
#include "win/Process.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a comparison with its expected text
// fails instead of throwing. std::stoi would throw on that empty text, which is why the tests wait
// for a pid file before they read it.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteScript(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // The unnamed stream is closed at the end of this statement, before a test launches the
    // script: Linux refuses to execute a file that is still open for writing.
    std::ofstream(path, std::ios::binary) << text;
    fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

// Waits up to 20 s for the file to appear.
bool AppearsSoon(const fs::path& path) {
    for (int i = 0; i < 2000 && !fs::exists(path); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return fs::exists(path);
}

// Running and not a zombie.
bool Runs(pid_t pid) {
    // The line reads like "42 (sleep) S 1 ...". The name may itself hold blanks and parentheses,
    // so the last ")" is looked for, here at index 9, and the state letter stands two further on,
    // at 11. A process that is gone has no such file: the text stays empty and the answer is
    // false.
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t close = stat.rfind(')');
    return close != std::string::npos && close + 2 < stat.size() && stat[close + 2] != 'Z' && stat[close + 2] != 'X';
}

// Waits up to 10 s for the process to end.
bool EndsSoon(pid_t pid) {
    for (int i = 0; i < 1000 && Runs(pid); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return !Runs(pid);
}

// Gives each test a scratch folder of its own as the current folder. TearDown leaves that folder
// before the fixture's members, and m_scratch with them, are destroyed. m_folder is bound to what
// m_scratch gives, so m_scratch has to be declared first.
class TarnbyProcesses : public testing::Test {
protected:
    void SetUp() override {
        m_previous = fs::current_path();
        fs::current_path(m_folder);  // what a broken command line would run lands here
    }
    void TearDown() override { fs::current_path(m_previous); }
    static std::u16string Windows(const fs::path& path) { return win::ToWindowsPath(path.string()); }

    const testing_support::TempFolder m_scratch{"tarnby-watcher"};
    const fs::path& m_folder = m_scratch.Path();
    fs::path m_previous;
};

// ---- the watcher ----

TEST(TarnbyWatcherCommand, ChangesToTheWorkFolderAndRunsItsWatcherByItsFullPath) {
    EXPECT_EQ(WatcherParameters(u"C:\\opt\\Tarnby"), u"/c cd \"C:\\opt\\Tarnby\" && \"C:\\opt\\Tarnby\\npm\\orv-watcher\"");
    // A quote in the folder's name is doubled in both places where the folder appears, so that it
    // does not end the quoted word: a "b" becomes a ""b"".
    EXPECT_EQ(WatcherParameters(u"C:\\a \"b\"\\Tarnby"),
              u"/c cd \"C:\\a \"\"b\"\"\\Tarnby\" && \"C:\\a \"\"b\"\"\\Tarnby\\npm\\orv-watcher\"");
}

TEST_F(TarnbyProcesses, AWorkFolderOfAnyNameStartsItsWatcherAndNothingElse) {
    // Several names try to end the quoted word or to have a command substituted. A command that
    // got through would make INJECTED in the current folder or in the work folder, and both lie
    // below m_folder.
    const char* names[] = {
        "plain",
        "with  two blanks",
        "quote \"q\" inside",
        "a\" & touch INJECTED & \"b",
        "amp & touch INJECTED && touch INJECTED",
        "dollar $HOME $(touch INJECTED)",
        "back `touch INJECTED` quote",
        "caret ^& percent %PATH% ; semi | bar",
        "中文 文件夹",
    };
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const fs::path work = m_folder / name / "Tarnby";
        // The script writes to a relative path, so "ran" turns up in the work folder only if the
        // command processor changed to it first.
        WriteScript(work / "npm" / "orv-watcher", "#!/bin/sh\npwd > ran\n");
        win::SHELLEXECUTEINFOW record{};
        LaunchWatcher(record, Windows(work));
        ASSERT_NE(record.hProcess, nullptr);
        EXPECT_EQ(win::WaitForSingleObject(record.hProcess, 10000), win::WAIT_OBJECT_0);
        // Starts at 1, so that a call that leaves it unset cannot pass for a successful exit.
        win::DWORD code = 1;
        win::GetExitCodeProcess(record.hProcess, &code);
        EXPECT_EQ(code, 0u);
        EXPECT_EQ(Read(work / "ran"), work.string() + "\n");
        EndWatcher(record);
        EXPECT_EQ(record.hProcess, nullptr);
    }
    // Only an entry named exactly INJECTED counts; the test's own folders merely hold the word
    // within longer names.
    for (const auto& entry : fs::recursive_directory_iterator(m_folder))
        EXPECT_NE(entry.path().filename(), "INJECTED") << entry.path();
}

TEST_F(TarnbyProcesses, EndingTheWatcherEndsItsWholeTree) {
    const fs::path work = m_folder / "Tarnby";
    // The pid is written to another name and then renamed, so "child" never appears half written.
    // The final wait keeps the script alive as the parent of the sleep, which makes a tree of
    // several processes to end.
    WriteScript(work / "npm" / "orv-watcher", "#!/bin/sh\nsleep 60 &\necho $! > child.tmp && mv child.tmp child\nwait\n");
    win::SHELLEXECUTEINFOW record{};
    LaunchWatcher(record, Windows(work));
    ASSERT_NE(record.hProcess, nullptr);
    ASSERT_TRUE(AppearsSoon(work / "child"));
    const pid_t child = std::stoi(Read(work / "child"));
    // Read before EndWatcher, which clears the handle that the id is asked from.
    const pid_t processor = static_cast<pid_t>(win::GetProcessId(record.hProcess));
    // Without this check, a child that had already ended would let the checks below pass for
    // nothing.
    ASSERT_TRUE(Runs(child));

    EndWatcher(record);
    EXPECT_EQ(record.hProcess, nullptr);
    // The child sleeps for 60 s and EndsSoon gives up after 10 s, so the child's own end is not
    // mistaken for EndWatcher's work.
    EXPECT_TRUE(EndsSoon(child));
    EXPECT_TRUE(EndsSoon(processor));
    EndWatcher(record);  // nothing left to end
}

TEST_F(TarnbyProcesses, AWatcherThatCannotRunEndsItsCommandProcessorAndItsEndOnlyClearsTheHandle) {
    const fs::path work = m_folder / "line\nbreak" / "Tarnby";  // any name is one word, even this
    fs::create_directories(work);                                // but there is no npm\orv-watcher
    win::SHELLEXECUTEINFOW record{};
    LaunchWatcher(record, Windows(work));
    ASSERT_NE(record.hProcess, nullptr);
    EXPECT_EQ(win::WaitForSingleObject(record.hProcess, 10000), win::WAIT_OBJECT_0);
    // Starts at 0, the value that fails the check below, so an exit code that was never filled in
    // is noticed.
    win::DWORD code = 0;
    win::GetExitCodeProcess(record.hProcess, &code);
    EXPECT_NE(code, 0u);
    EndWatcher(record);
    EXPECT_EQ(record.hProcess, nullptr);
}

TEST(TarnbyWatcherWait, OnlyTheExactNameNodeExeCounts) {
    const struct {
        const char16_t* name;
        bool node;
    } cases[] = {
        {u"node.exe", true},   {u"Node.exe", false}, {u"NODE.EXE", false},   {u"node.exe.old", false},
        {u"node", false},      {u"nodejs.exe", false}, {u"xnode.exe", false}, {u"", false},
        {nullptr, false},
    };
    // The comparison heeds case, and neither a longer name nor a missing extension counts. A null
    // name is a valid input and is answered with false.
    for (const auto& c : cases) EXPECT_EQ(IsNodeExecutableName(c.name), c.node) << (c.name ? "name" : "null");
}

TEST(TarnbyWatcherWait, ARunningNodeJsProgramIsFound) {
    pid_t node = 0;
    // The repeating timer keeps node's event loop from running empty, so the process stays until
    // it is killed.
    const char* arguments[] = {"node", "-e", "setInterval(function () {}, 1000)", nullptr};
    ASSERT_EQ(posix_spawnp(&node, "node", nullptr, nullptr, const_cast<char**>(arguments), environ), 0);
    bool found = false;
    // The new process may not carry node's name yet when the spawn returns, so the question is
    // repeated for up to 1000 turns of 10 ms. The assignment inside the condition keeps the last
    // answer for the check.
    for (int i = 0; i < 1000 && !(found = IsNodeProcessRunning()); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(found);
    kill(node, SIGKILL);
    // Collects the killed child, which would otherwise stay as a zombie of the test program.
    waitpid(node, nullptr, 0);
}

// ---- the code editor ----

TEST_F(TarnbyProcesses, TheCodeEditorsLaunchFailsWithoutAProgramOrAFile) {
    // The program exists here, so the second call below can only fail for its empty page.
    WriteScript(m_folder / "editor", "#!/bin/sh\n");
    EXPECT_FALSE(RunCommandCaptured(u"", u"C:\\page.html"));
    EXPECT_FALSE(RunCommandCaptured(Windows(m_folder / "editor"), u""));
    EXPECT_FALSE(RunCommandCaptured(kCodeEditorPath, u"C:\\page.html")) << "not installed here";
    EXPECT_FALSE(RunCommandCaptured(Windows(m_folder / "absent"), u"C:\\page.html"));
}

// The output is far larger than a pipe holds by default on Linux, so an editor whose output nobody
// took would block before it noted its pid. The exec keeps the shell's pid, so the noted pid is
// that of the running sleep.
TEST_F(TarnbyProcesses, TheEditorGetsThePageAsOneArgumentNeverStallsOnItsOutputAndRunsOnAlone) {
    // Two megabytes of output before it notes its pid; then it runs on for a minute.
    WriteScript(m_folder / "editor",
                "#!/bin/sh\n"
                "here=$(dirname \"$0\")\n"
                "printf '%s' \"$1\" > \"$here/argument\"\n"
                "head -c 1048576 /dev/zero\n"
                "head -c 1048576 /dev/zero >&2\n"
                "echo $$ > \"$here/pid.tmp\" && mv \"$here/pid.tmp\" \"$here/pid\"\n"
                "exec sleep 60\n");
    // Quotes inside and a backslash at the end are the hard cases of quoting an argument: a final
    // backslash can be taken together with the closing quote.
    const std::u16string page = u"C:\\work \"q\"\\Tarnby\\index.html\\";
    ASSERT_TRUE(RunCommandCaptured(Windows(m_folder / "editor"), page));

    ASSERT_TRUE(AppearsSoon(m_folder / "pid")) << "the editor stalled on its output";
    const pid_t editor = std::stoi(Read(m_folder / "pid"));
    EXPECT_TRUE(Runs(editor)) << "the launch returned while the editor runs";
    EXPECT_EQ(Read(m_folder / "argument"), "C:\\work \"q\"\\Tarnby\\index.html\\");
    kill(editor, SIGKILL);
    // EndsSoon counts a zombie as ended, so this holds even if nobody has collected the editor
    // yet.
    EXPECT_TRUE(EndsSoon(editor));
}

}  // namespace
