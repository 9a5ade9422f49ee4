// The watcher never outlives Tarnby: the program is staged with a copy of the sample and run as
// a process of its own, without a display. Once its window has been shown (the engine's scripted
// run writes the window's picture then), it is ended by a Ctrl+C (SIGINT), by SIGTERM, by
// SIGKILL, or through its close button; in each case its watcher's command processor and Node.js
// program end within a few seconds, and so does everything else it started.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "ProcessSupport.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace testing_support;

std::string ExecutableName(pid_t pid) {
    std::error_code error;
    return fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", error).filename().string();
}

class TarnbyWatcherLife : public testing::Test {
protected:
    // The program's layout: Tarnby.exe with the work folder "Tarnby" beside it, the skin in "skin",
    // which is the current directory of a run.
    void SetUp() override {
        std::string pattern = (fs::path(ORV_TARNBY_STAGE_PARENT) / "tarnby watcher life-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_stage = pattern;
        const fs::path program = ORV_TARNBY_PROGRAM;
        std::error_code error;
        fs::create_hard_link(program, m_stage / "Tarnby.exe", error);
        if (error) fs::copy_file(program, m_stage / "Tarnby.exe");
        const fs::path sample = ORV_TARNBY_SAMPLE;
        fs::copy(sample / "Tarnby", m_stage / "Tarnby", fs::copy_options::recursive);
        fs::create_directories(m_stage / "skin");
        fs::copy(sample / "Tarnby.orv", m_stage / "skin" / "Tarnby.orv");
        fs::copy(sample / "module", m_stage / "skin" / "module", fs::copy_options::recursive);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(m_stage, ignored);
    }

    // Starts the staged program without a display; it writes its window's picture to "shown.png"
    // once the window has been shown, and then clicks the control named, if any. Its standard
    // error goes to the file errors, or to "stderr.txt" of the stage. Libraries are looked for in
    // libraryFolder first, when given.
    pid_t StartTarnby(const std::string& click, const fs::path& libraryFolder = {}, const fs::path& errors = {}) {
        fs::remove(Shown());
        std::vector<std::string> variables;
        for (char** variable = environ; *variable; ++variable) {
            const std::string text = *variable;
            if (!text.starts_with("DISPLAY=") && !text.starts_with("WAYLAND_DISPLAY=") &&
                !text.starts_with("LD_LIBRARY_PATH=") && !text.starts_with("ORV_AUTORUN_") &&
                !text.starts_with("ASAN_OPTIONS="))
                variables.push_back(text);
        }
        // In a sanitizer tree the program's own leak check would report the font caches, which
        // the test programs suppress: the program's code is checked for leaks where the tests run
        // it in their own process (app_tarnby_test).
        const char* sanitizer = std::getenv("ASAN_OPTIONS");
        variables.push_back(std::string("ASAN_OPTIONS=") + (sanitizer && *sanitizer ? sanitizer + std::string(":") : "") +
                            "detect_leaks=0");
        // The libraries stay beside the program that was built.
        variables.push_back("LD_LIBRARY_PATH=" + (libraryFolder.empty() ? "" : libraryFolder.string() + ":") +
                            fs::path(ORV_TARNBY_PROGRAM).parent_path().string());
        variables.push_back("ORV_AUTORUN_SNAPSHOT=" + Shown().string());
        variables.push_back("ORV_AUTORUN_DELAY_MS=500");
        if (!click.empty()) variables.push_back("ORV_AUTORUN_CLICK=" + click);
        std::vector<char*> environment;
        for (std::string& text : variables) environment.push_back(text.data());
        environment.push_back(nullptr);

        const std::string program = (m_stage / "Tarnby.exe").string();
        std::vector<char*> arguments{const_cast<char*>(program.c_str()), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, (m_stage / "skin").c_str());
        const fs::path errorFile = errors.empty() ? Stage("stderr.txt") : errors;
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t pid = 0;
        const int started = posix_spawn(&pid, program.c_str(), &actions, nullptr, arguments.data(), environment.data());
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_EQ(started, 0);
        if (started == 0) reaper.Watch(pid);
        return started == 0 ? pid : 0;
    }

    fs::path Shown() const { return m_stage / "shown.png"; }
    fs::path Stage(const std::string& name) const { return m_stage / name; }

    // Replaces the work folder's watcher by a script of the test's.
    void WriteWatcher(const std::string& script) const {
        const fs::path watcher = m_stage / "Tarnby" / "npm" / "orv-watcher";
        std::ofstream(watcher, std::ios::binary | std::ios::trunc) << "#!/bin/sh\n" << script;
        fs::permissions(watcher, fs::perms::owner_all);
    }

    // Runs the staged program until it ends: its wait status and what it wrote to standard error.
    struct CapturedRun {
        int status = -1;
        std::string errors;
    };
    CapturedRun RunTarnbyToItsEnd(const std::string& click) {
        const fs::path errors = m_stage / "errors.txt";
        CapturedRun run;
        const pid_t pid = StartTarnby(click, {}, errors);
        if (pid == 0 || waitpid(pid, &run.status, 0) != pid) return run;
        std::ifstream in(errors);
        run.errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return run;
    }

    ProcessReaper reaper;

private:
    fs::path m_stage;
};

// The processes the program has started once its watcher's Node.js program runs: the command
// processor, Node.js and whatever else (its job's keeper); empty when Node.js never ran.
std::set<pid_t> StartedProcessesWithNode(pid_t tarnby) {
    std::set<pid_t> started;
    WaitUntil(
        [&] {
            started = Descendants(tarnby);
            for (pid_t pid : started)
                if (ExecutableName(pid) == "node" || ExecutableName(pid) == "nodejs") return true;
            return false;
        },
        std::chrono::seconds(30));
    for (pid_t pid : started)
        if (ExecutableName(pid) == "node" || ExecutableName(pid) == "nodejs") return started;
    return {};
}

TEST_F(TarnbyWatcherLife, NoWatcherOutlivesTheProgramHoweverItEnds) {
    const struct {
        const char* how;
        int signal;         // sent once the window is shown; 0: the close button ends it
        const char* click;  // what the scripted run clicks
    } cases[] = {
        {"Ctrl+C", SIGINT, ""},
        {"SIGTERM", SIGTERM, ""},
        {"SIGKILL", SIGKILL, ""},
        {"the close button", 0, "ORVButton_8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        const pid_t tarnby = StartTarnby(c.click);
        ASSERT_NE(tarnby, 0);
        const std::set<pid_t> started = StartedProcessesWithNode(tarnby);
        for (pid_t pid : started) reaper.Watch(pid);
        ASSERT_FALSE(started.empty()) << "the watcher's Node.js program ran";
        EXPECT_TRUE(WaitUntil([&] { return fs::exists(Shown()); }, std::chrono::seconds(60))) << "the window was shown";

        if (c.signal) kill(tarnby, c.signal);
        int status = 0;
        ASSERT_EQ(waitpid(tarnby, &status, 0), tarnby);
        if (c.signal) {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << "status " << status;
        } else {
            EXPECT_TRUE(WIFEXITED(status)) << "status " << status;
        }
        EXPECT_TRUE(WaitUntil(
            [&] {
                for (pid_t pid : started)
                    if (IsRunning(pid)) return false;
                return true;
            },
            std::chrono::seconds(5)))
            << "a process of the watcher outlived the program";
        for (pid_t pid : started)
            if (IsRunning(pid)) ADD_FAILURE() << "still running: " << pid << " " << ExecutableName(pid);
    }
}

// The pid written in the file once it is there, else 0.
pid_t PidIn(const fs::path& file) {
    std::ifstream in(file);
    pid_t pid = 0;
    in >> pid;
    return pid;
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The program is killed by its watcher's very first action (the watcher's parent is the command
// processor, whose parent is the program): the watcher was in its job before it ran anything, so
// it ends with the program instead of running on.
TEST_F(TarnbyWatcherLife, AWatcherThatKillsTheProgramAtOnceEndsWithIt) {
    WriteWatcher("read -r stat < /proc/$PPID/stat; set -- $stat; kill -KILL $4\n"
                 "echo $$ > \"" + Stage("watcher.pid").string() + ".new\"; mv \"" + Stage("watcher.pid").string() +
                 ".new\" \"" + Stage("watcher.pid").string() + "\"\n"
                 "exec sleep 60\n");
    const pid_t tarnby = StartTarnby("");
    ASSERT_NE(tarnby, 0);
    int status = 0;
    ASSERT_EQ(waitpid(tarnby, &status, 0), tarnby);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    // The watcher wrote its pid after the kill, if it lived on to do so.
    WaitUntil([&] { return fs::exists(Stage("watcher.pid")); }, std::chrono::seconds(2));
    if (const pid_t watcher = PidIn(Stage("watcher.pid"))) {
        reaper.Watch(watcher);
        EXPECT_TRUE(WaitUntil([&] { return !IsRunning(watcher); }, std::chrono::seconds(5)))
            << "the watcher outlived the program that it killed at once";
    }
}

// A process of the watcher that detaches (a session of its own, its parent gone) ends with the
// program too, killed or closed.
TEST_F(TarnbyWatcherLife, AProcessThatDetachesFromTheWatcherEndsWithTheProgram) {
    for (int signal : {SIGKILL, 0}) {
        SCOPED_TRACE(signal ? "SIGKILL" : "the close button");
        fs::remove(Stage("detached.pid"));
        WriteWatcher("setsid -f sh -c 'echo $$ > \"" + Stage("detached.pid").string() + ".new\"; mv \"" +
                     Stage("detached.pid").string() + ".new\" \"" + Stage("detached.pid").string() +
                     "\"; exec sleep 60'\n"
                     "exec node -e 'setTimeout(()=>{},60000)'\n");
        const pid_t tarnby = StartTarnby(signal ? "" : "ORVButton_8");
        ASSERT_NE(tarnby, 0);
        ASSERT_TRUE(WaitUntil([&] { return fs::exists(Stage("detached.pid")); }, std::chrono::seconds(30)));
        const pid_t detached = PidIn(Stage("detached.pid"));
        ASSERT_GT(detached, 0);
        reaper.Watch(detached);
        EXPECT_TRUE(WaitUntil([&] { return fs::exists(Shown()); }, std::chrono::seconds(60))) << "the window was shown";
        if (signal) kill(tarnby, signal);
        int status = 0;
        ASSERT_EQ(waitpid(tarnby, &status, 0), tarnby);
        EXPECT_TRUE(WaitUntil([&] { return !IsRunning(detached); }, std::chrono::seconds(5)))
            << "the detached process outlived the program";
    }
}

// Without the job's keeper no job can be made, and the watcher is not started outside one: the
// program says that its watcher could not be started, and no process of the watcher runs.
TEST_F(TarnbyWatcherLife, WithoutTheJobsKeeperTheWatcherIsAFailedStart) {
    const fs::path libraries = Stage("libraries without the keeper");
    fs::create_directories(libraries);
    fs::copy_file(fs::path(ORV_TARNBY_PROGRAM).parent_path() / "libOrvWin.so", libraries / "libOrvWin.so");
    WriteWatcher("echo $$ > \"" + Stage("watcher.pid").string() + "\"\nexec node -e 'setTimeout(()=>{},60000)'\n");
    const pid_t tarnby = StartTarnby("ORVButton_8", libraries);
    ASSERT_NE(tarnby, 0);
    int status = 0;
    ASSERT_EQ(waitpid(tarnby, &status, 0), tarnby);
    EXPECT_FALSE(fs::exists(Stage("watcher.pid"))) << "the watcher ran without a job";
    if (const pid_t watcher = PidIn(Stage("watcher.pid"))) reaper.Watch(watcher);
    EXPECT_NE(ReadText(Stage("stderr.txt")).find("Tarnby: 无法启动编辑器的监视程序。"), std::string::npos)
        << ReadText(Stage("stderr.txt"));
}

}  // namespace

// One Tarnby per work folder: a second start on the same work folder says so and ends with exit
// code 4 before it starts a watcher, while the first goes on; once the first has gone, however it
// ended, the folder is free again.
using TarnbyInstances = TarnbyWatcherLife;

TEST_F(TarnbyInstances, ASecondTarnbyOnTheSameWorkFolderSaysSoAndEnds) {
    const pid_t first = StartTarnby("");
    ASSERT_NE(first, 0);
    ASSERT_FALSE(StartedProcessesWithNode(first).empty()) << "the first Tarnby's watcher ran";
    ASSERT_TRUE(WaitUntil([&] { return fs::exists(Shown()); }, std::chrono::seconds(60))) << "the first was shown";

    const CapturedRun second = RunTarnbyToItsEnd("ORVButton_8");  // a second that did start would end through it
    EXPECT_TRUE(WIFEXITED(second.status) && WEXITSTATUS(second.status) == 4) << "status " << second.status;
    EXPECT_NE(second.errors.find("Tarnby: 另一个 Tarnby 正在使用这个工作文件夹，Tarnby 未启动。\n“"), std::string::npos)
        << second.errors;
    EXPECT_TRUE(IsRunning(first)) << "the first Tarnby goes on";

    kill(first, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(first, &status, 0), first);
    const CapturedRun third = RunTarnbyToItsEnd("ORVButton_8");
    EXPECT_TRUE(WIFEXITED(third.status) && WEXITSTATUS(third.status) == 0) << "status " << third.status << third.errors;
}
