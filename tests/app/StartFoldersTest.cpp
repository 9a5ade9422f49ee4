// Where Tarnby takes its code and its work folder from when it starts: plug-ins only from the
// skin's folder and the engine's own folder, whatever the skin in the current directory names,
// and the work folder from the executable's whole path, however long.
#include <gtest/gtest.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "PageActions.h"
#include "TarnbyRun.h"
#include "Watcher.h"
#include "weq/Inspect.h"
#include "win/Path.h"

extern char** environ;

namespace tarnby_test {
namespace {

namespace automation = win::automation;

constexpr char kLoadMarks[] = "ORV_TEST_LOAD_MARKS";

// Tarnby started in a folder that holds its own Tarnby.orv: the skin's "plugins" name libraries
// outside that folder, one that is no plug-in file, and a link out of it. Each is reported and
// none is loaded (the marking library notes any load of it); Tarnby starts as it always does.
TEST_F(TarnbyRun, ASkinInTheStartFolderLoadsNoLibraryFromOutsideItsFolders) {
    const fs::path outside = EmptyFolder("outside");
    fs::copy_file(ORV_TEST_MARKING_LIBRARY, outside / "outside.octrl");
    fs::copy_file(ORV_TEST_MARKING_LIBRARY, SkinFolder() / "library.so");
    fs::create_symlink(outside / "outside.octrl", SkinFolder() / "link.octrl");
    const std::vector<std::pair<std::string, std::string>> entries = {
        {(outside / "outside.octrl").string(), "is an absolute path"},
        {"../outside/outside.octrl", "climbs out of its folder"},
        {"library.so", "does not have the plug-in extension"},
        {"link.octrl", "leads out of its folder"},
    };
    nlohmann::ordered_json skin = nlohmann::ordered_json::parse(ReadFile(SkinFolder() / "Tarnby.orv"));
    for (const auto& [entry, reason] : entries) skin["plugins"].push_back(entry);
    WriteFile(SkinFolder() / "Tarnby.orv", skin.dump(1));
    const fs::path marks = Stage() / "load marks.txt";
    fs::remove(marks);
    setenv(kLoadMarks, marks.c_str(), 1);
    testing::internal::CaptureStderr();
    app.Then(WaitUntilShown()).Then(ClickControl("ORVButton_8"));
    EXPECT_EQ(app.RunApp(), 0);
    const std::string reports = testing::internal::GetCapturedStderr();
    unsetenv(kLoadMarks);

    EXPECT_FALSE(fs::exists(marks)) << ReadFile(marks);
    for (const auto& [entry, reason] : entries) {
        const size_t at = reports.find("the plug-in entry \"" + entry + "\" " + reason);
        ASSERT_NE(at, std::string::npos) << reports;
        const size_t line = reports.rfind('\n', at) + 1;  // npos + 1: the first line
        EXPECT_TRUE(reports.substr(line, at - line).starts_with("orvengine: Tarnby.orv: line ")) << reports;
    }
}

// Runs in every stage; run in a stage deep below a long path (the next test), it shows that the
// work folder, its page and its watcher are those beside the executable.
TEST_F(TarnbyRun, TakesItsWorkFolderPageAndWatcherFromBesideTheExecutable) {
    weq::inspect::WindowState page;
    std::vector<automation::ShellExecution> launches;
    app.Then(WaitUntilShown())
        .Then(Do([&] {
            page = weq::inspect::Window(editorWindowId);
            launches = WatcherLaunches();
        }))
        .Then(ClickControl("ORVButton_8"));
    EXPECT_EQ(app.RunApp(), 0);

    EXPECT_EQ(page.pagePath, (WorkFolder() / "index.html").string());
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(launches[0].parameters, WatcherParameters(Windows(WorkFolder())));
}

// The environment with the stage variable naming another stage.
std::vector<std::string> EnvironmentWithStage(const fs::path& stage) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable)
        if (!std::string(*variable).starts_with("TARNBY_TEST_STAGE=")) variables.emplace_back(*variable);
    variables.push_back("TARNBY_TEST_STAGE=" + stage.string());
    return variables;
}

// Runs this program as the staged executable of another stage, with one test; its exit status.
int RunStagedTest(const fs::path& executable, const fs::path& stage, const std::string& test, const fs::path& report) {
    std::vector<std::string> arguments = {executable.string(), "--gtest_filter=" + test,
                                          "--gtest_output=json:" + report.string()};
    std::vector<std::string> variables = EnvironmentWithStage(stage);
    auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> result;
        for (std::string& text : texts) result.push_back(text.data());
        result.push_back(nullptr);
        return result;
    };
    std::vector<char*> argv = pointers(arguments), envp = pointers(variables);
    pid_t child = 0;
    if (posix_spawn(&child, executable.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Tarnby in a folder whose path is longer than 255 characters. A path cut at 255 characters
// would end inside the folder's long name, so its folder would be the one above, where a work
// folder lies in wait; the whole path is read, and the work folder beside the executable is used.
TEST(TarnbyStart, ReadsTheWholePathOfAnExecutableInAFolderPast255Characters) {
    const char* stage = std::getenv("TARNBY_TEST_STAGE");
    ASSERT_TRUE(stage) << "the program stages itself (StagedMain.cpp)";
    const fs::path above = fs::path(stage) / "above";
    fs::remove_all(above);
    const size_t aboveUnits = win::ToWindowsPath(above.string()).size() + 1;
    ASSERT_LT(aboveUnits, 200u) << "the stage leaves room for a long name below it";
    const fs::path deep = above / std::string(300 - aboveUnits, 'd');
    const fs::path executable = deep / "Tarnby.exe";
    const std::u16string windowsExecutable = win::ToWindowsPath(executable.string());
    ASSERT_GT(windowsExecutable.size(), 255u);
    const std::u16string cut = windowsExecutable.substr(0, 255);
    ASSERT_EQ(cut.substr(0, cut.rfind(u'\\')), win::ToWindowsPath(above.string()));

    fs::create_directories(deep);
    std::error_code error;
    fs::create_hard_link(fs::read_symlink("/proc/self/exe"), executable, error);
    if (error) fs::copy_file(fs::read_symlink("/proc/self/exe"), executable);
    fs::copy(fs::path(ORV_TARNBY_SAMPLE) / "Tarnby", above / "Tarnby", fs::copy_options::recursive);
    const fs::path report = fs::path(stage) / "deep run.json";
    EXPECT_EQ(RunStagedTest(executable, deep, "TarnbyRun.TakesItsWorkFolderPageAndWatcherFromBesideTheExecutable", report),
              0);

    std::ifstream in(report);
    const nlohmann::json results = nlohmann::json::parse(in, nullptr, false);
    EXPECT_EQ(results.value("tests", 0), 1) << "the test ran in the deep stage";
    EXPECT_EQ(results.value("failures", -1), 0);
    fs::remove_all(above, error);
    fs::remove(report, error);
}

}  // namespace
}  // namespace tarnby_test
