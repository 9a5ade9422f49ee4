// The end-to-end tests run Tarnby's code in this process, and Tarnby finds its work folder in the
// executable's folder. So the program first stages itself: it makes a fresh folder, links (or
// copies) its own executable into it as "Tarnby.exe", and runs that with the same arguments; the
// staged run (TARNBY_TEST_STAGE set) is the one that runs the tests, each with a fresh copy of
// the sample beside the executable. The folder's name holds blanks, a quote, "&", "$", a
// backquote and a character that code page 936 cannot represent (U+1F600), so every run also
// shows that such a folder works: its watcher starts and its editor page loads.
#include <gtest/gtest.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr char kStageVariable[] = "TARNBY_TEST_STAGE";

fs::path OwnExecutable() { return fs::read_symlink("/proc/self/exe"); }

// In the build tree, on the executable's file system, so that a hard link can be made.
fs::path MakeStage() {
    std::string pattern =
        (fs::path(ORV_TARNBY_STAGE_PARENT) / "tarnby e2e stage \xF0\x9F\x98\x80 & $x `q` \"q\"-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

// A hard link keeps the executable's bytes without a copy; a copy where links cannot be made.
bool PlaceExecutable(const fs::path& source, const fs::path& target) {
    std::error_code error;
    fs::create_hard_link(source, target, error);
    if (error) fs::copy_file(source, target, error);
    return !error;
}

int RunStaged(int argc, char** argv) {
    const fs::path executable = OwnExecutable();
    const fs::path stage = MakeStage();
    const fs::path staged = stage / "Tarnby.exe";
    if (stage.empty() || !PlaceExecutable(executable, staged)) {
        std::fprintf(stderr, "cannot stage the test program in %s\n", stage.c_str());
        return 1;
    }
    // The libraries stay beside the original executable.
    const char* libraries = std::getenv("LD_LIBRARY_PATH");
    std::string path = executable.parent_path().string();
    if (libraries && *libraries) path += std::string(":") + libraries;
    setenv("LD_LIBRARY_PATH", path.c_str(), 1);
    setenv(kStageVariable, stage.c_str(), 1);
    // The stage's name holds a double quote, which the sanitizers' external symbolizer cannot
    // read in a module path (it waits for the rest of the line for ever): the staged run's
    // reports, and the leak check's matching of its suppressions, go without it.
    const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
    std::string options = sanitizerOptions && *sanitizerOptions ? std::string(sanitizerOptions) + ":" : "";
    setenv("ASAN_OPTIONS", (options + "symbolize=0").c_str(), 1);

    std::vector<char*> arguments(argv, argv + argc);
    arguments[0] = const_cast<char*>(staged.c_str());
    arguments.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    const bool started = posix_spawn(&child, staged.c_str(), nullptr, nullptr, arguments.data(), environ) == 0;
    while (started && waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    std::error_code ignored;
    fs::remove_all(stage, ignored);
    if (!started) return 1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv(kStageVariable)) return RunStaged(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
