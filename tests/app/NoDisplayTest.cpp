// Tarnby with DISPLAY naming no X server: no window could be shown anywhere, so the program says
// why on standard error and ends with a non-zero exit code, before it starts its watcher.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ProcessSupport.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace testing_support;

// A display number that no X server listens on (no socket, no lock file).
std::string UnusedDisplay() {
    for (int n = 917;; ++n)
        if (!fs::exists("/tmp/.X11-unix/X" + std::to_string(n)) && !fs::exists("/tmp/.X" + std::to_string(n) + "-lock"))
            return ":" + std::to_string(n);
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(TarnbyNoDisplay, ADisplayWithoutServerIsToldOnStandardErrorAndEndsTheProgram) {
    // The program as the build lays it out: the skin in "skin" beside it, its current directory.
    const fs::path program = ORV_TARNBY_PROGRAM;
    const fs::path errors = fs::temp_directory_path() / ("tarnby-no-display-" + std::to_string(getpid()) + ".txt");
    const std::string display = UnusedDisplay();

    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        const std::string text = *variable;
        if (!text.starts_with("DISPLAY=") && !text.starts_with("WAYLAND_DISPLAY=") &&
            !text.starts_with("ORV_AUTORUN_") && !text.starts_with("ASAN_OPTIONS="))
            variables.push_back(text);
    }
    // In a sanitizer tree the program's own leak check would report what it holds at its exit,
    // which is not this test's matter.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    variables.push_back(std::string("ASAN_OPTIONS=") + (sanitizer && *sanitizer ? sanitizer + std::string(":") : "") +
                        "detect_leaks=0");
    variables.push_back("DISPLAY=" + display);
    std::vector<char*> environment;
    for (std::string& text : variables) environment.push_back(text.data());
    environment.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, (program.parent_path() / "skin").c_str());
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::string path = program.string();
    std::vector<char*> arguments{const_cast<char*>(path.c_str()), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, path.c_str(), &actions, nullptr, arguments.data(), environment.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    ProcessReaper reaper;
    reaper.Watch(pid);

    int status = -1;
    const bool ended = WaitUntil([&] { return waitpid(pid, &status, WNOHANG) == pid; }, std::chrono::seconds(30));
    const std::string text = ReadText(errors);
    fs::remove(errors);
    ASSERT_TRUE(ended) << "Tarnby kept running without a display; standard error: " << text;
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(text.find("Tarnby.exe: 无法连接到显示 DISPLAY=" + display + "（"), std::string::npos) << text;
    EXPECT_NE(text.find("），程序无法运行。\n"), std::string::npos) << text;
}

}  // namespace
