// Skin files read by the engine with the test plug-in's controls: forms built and their controls
// found by name, malformed, missing and oversized files reported with their place, and the
// plug-in entries a skin may name (only plug-in files in its own folder load).
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "LogEntries.h"
#include "ProbeCtrls.h"
#include "orv/Skin.h"
#include "orvengine/Inspect.h"

namespace {

using ORV::StrWrapper;
using logtest::Contains;
using logtest::IndexOf;

// Large inputs: the sanitizer tree (unoptimised and instrumented, some thirty times slower) reads
// a quarter as many members, still far more than a search from the start of each object could
// get through in the test's time.
constexpr int kLargeShrink = ORV_SANITIZER_TREE ? 4 : 1;

class SkinFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(orvengine::LoadPlugIn(ORV_TEST_PLUGIN)) << orvengine::LastError();
        folder = std::filesystem::temp_directory_path() / ("orv_skin_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string Write(const std::string& name, const std::string& text) {
        std::ofstream(folder / name, std::ios::binary) << text;
        return (folder / name).string();
    }
    std::filesystem::path folder;
};

TEST_F(SkinFileTest, FormIsBuiltAndItsControlsFoundByName) {
    std::string path = Write("good.orv", R"({"forms": {"Main": {"width": 500, "height": 320, "background": "0xff101010",
        "controls": [
          {"type": "ORVProbe", "name": "first", "layout": {"horValue": 20, "verValue": 30},
           "props": {"sTitle": "from skin"},
           "children": [{"type": "ORVProbeLabel", "name": "inner"}]},
          {"type": "ORVMissing", "name": "lost"},
          {"type": "ORVProbe", "name": "second", "layout": {"horAlign": "right", "horValue": 0}}
        ]}}})");
    probe::ClearLog();
    IORVResource* skin = OpenSkin(StrWrapper(path), 0);
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->PrepareSkin(0), 0);
    EXPECT_EQ(skin->CreateSkinWindow(StrWrapper("Absent"), nullptr, 0), nullptr);
    ORV::CORVWindow* window = skin->CreateSkinWindow(StrWrapper("Main"), nullptr, 0);
    ASSERT_NE(window, nullptr);
    EXPECT_NE(orvengine::LastError().find("Main/lost"), std::string::npos) << orvengine::LastError();
    ORV::CCtrlBase first = window->GetCtrlByName(StrWrapper("first"));
    ORV::CCtrlBase inner = window->GetCtrlByName(StrWrapper("inner"));
    ORV::CCtrlBase second = window->GetCtrlByName(StrWrapper("second"));
    EXPECT_TRUE(window->GetCtrlByName(StrWrapper("lost")).GetJSObject().IsNull());
    EXPECT_TRUE(window->GetCtrlByName(StrWrapper("nobody")).GetJSObject().IsNull());
    ASSERT_FALSE(first.GetJSObject().IsNull());
    EXPECT_EQ(first.GetRect(first.GetJSObject()), ORV::Rect(20, 30, 320, 230));
    EXPECT_EQ(second.GetRect(second.GetJSObject()).GetRight(), 500);
    EXPECT_EQ(inner.GetParent().GetJSObject(), first.GetJSObject());
    EXPECT_EQ(first.GetORVWindow().GetSkinId(), skin->GetSkinId());
    EXPECT_TRUE(Contains(probe::Log(), "SetTitle(from skin)"));
    EXPECT_LT(IndexOf(probe::Log(), "completed(first)"), IndexOf(probe::Log(), "completed(second)"));
    orvengine::DestroyWindow(window->GetJSObject());
}

TEST_F(SkinFileTest, MalformedOrMissingFilesAreReportedWithTheirPlace) {
    struct Case {
        const char* file;
        std::string text;
        const char* expected;
    } cases[] = {
        {"broken.orv", "{\n  \"forms\": {\n    \"Main\": [1, 2,,]\n  }\n}", "line 3"},
        {"notaskin.orv", "[1, 2, 3]", "not a skin"},
        {"empty.orv", "", "line 1"},
        // Extreme input: a number beyond the doubles, nesting past the reader's limit (here in a
        // property value, which the engine converts recursively).
        {"huge.orv", "{\"forms\": {\"Main\": {\"width\": 1e999}}}", "line 1, column 30: "},
        {"deep.orv",
         R"({"forms": {"Main": {"controls": [{"type": "ORVProbe", "props": {"sTitle": )" + std::string(100000, '[') +
             std::string(100000, ']') + "}}]}}}",
         "line 1, column 325: arrays and objects nested deeper than 256 levels"},
        {"spaced.orv", "\n\n   [1]", "line 3, column 4: not a skin"},
    };
    for (const Case& c : cases) {
        std::string path = Write(c.file, c.text);
        EXPECT_EQ(OpenSkin(StrWrapper(path), 0), nullptr) << c.file;
        std::string error = orvengine::LastError();
        EXPECT_NE(error.find(c.file), std::string::npos) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
    EXPECT_EQ(OpenSkin(StrWrapper((folder / "absent.orv").string()), 0), nullptr);
}

// A skin object of very many members, here the properties a control is given: each property is
// made once, at the place of its first member, with the value of its last.
TEST_F(SkinFileTest, ObjectsOfVeryManyMembersKeepTheRuleForDuplicates) {
    constexpr int kCount = 200000 / kLargeShrink;
    std::string props;
    char member[64];
    for (int i = 0; i < kCount; ++i) props.append(member, std::snprintf(member, sizeof member, "%s\"k%d\":%d", i ? "," : "", i, i));
    for (int i = 0; i < kCount; i += 3) props.append(member, std::snprintf(member, sizeof member, ",\"k%d\":%d", i, -i));
    const std::string path =
        Write("many.orv", R"({"forms": {"Main": {"controls": [{"type": "ORVProbe", "name": "p", "props": {)" + props + "}}]}}}");
    IORVResource* skin = OpenSkin(StrWrapper(path), 0);
    ASSERT_NE(skin, nullptr);
    ORV::CORVWindow* window = skin->CreateSkinWindow(StrWrapper("Main"), nullptr, 0);
    ASSERT_NE(window, nullptr);
    ORV::CCtrlBase control = window->GetCtrlByName(StrWrapper("p"));
    const std::vector<CORVValueEx*> all = control.GetAllProps();
    constexpr size_t kFromTemplate = 10;  // the template's, first
    ASSERT_EQ(all.size(), kFromTemplate + kCount);
    for (int i = 0; i < kCount; ++i) ASSERT_EQ(all[kFromTemplate + i]->AsInt(), i % 3 ? i : -i) << "k" << i;
    const int last = kCount - 1, lastThird = last / 3 * 3;
    EXPECT_EQ(control.GetPropValue(StrWrapper("k" + std::to_string(last))).AsInt(), last % 3 ? last : -last);
    EXPECT_EQ(control.GetPropValue(StrWrapper("k" + std::to_string(lastThird))).AsInt(), -lastThird);
    orvengine::DestroyWindow(window->GetJSObject());
}

// What OpenSkin reports for the path, opened in a child process that is given five seconds:
// "blocked" when it had not returned by then (it is killed), the error otherwise.
std::string OpenSkinError(const std::string& path) {
    int report[2];
    if (pipe(report) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        const bool opened = OpenSkin(StrWrapper(path), 0) != nullptr;
        const std::string error = opened ? "opened" : orvengine::LastError();
        const ssize_t written = write(report[1], error.data(), error.size());
        _exit(written == static_cast<ssize_t>(error.size()) ? 0 : 1);
    }
    close(report[1]);
    int status = 0;
    bool ended = false;
    for (int i = 0; i < 500 && !ended; ++i) {
        ended = waitpid(child, &status, WNOHANG) == child;
        if (!ended) usleep(10000);
    }
    if (!ended) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        close(report[0]);
        return "blocked";
    }
    std::string error;
    char buffer[4096];
    for (ssize_t got; (got = read(report[0], buffer, sizeof buffer)) > 0;) error.append(buffer, static_cast<size_t>(got));
    close(report[0]);
    return error;
}

// A skin is read as a page is: only a regular file of at most 64 MiB, never waited for. A FIFO
// without a writer, a folder or a device is refused at once, and a larger file (sparse here)
// before anything is read; each refusal names the file and says why. A link to a skin is fine.
TEST_F(SkinFileTest, OnlyARegularFileOfBoundedSizeIsReadAsASkin) {
    const std::string fifo = (folder / "pipe.orv").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string huge = (folder / "huge.orv").string();
    ASSERT_EQ(truncate(Write("huge.orv", "{").c_str(), off_t(256) << 20), 0);
    std::filesystem::create_directory(folder / "folder.orv");
    const std::string good = Write("good.orv", R"({"forms": {"Main": {}}})");
    std::filesystem::create_symlink(good, folder / "link.orv");
    const struct {
        std::string path;
        const char* expected;
    } cases[] = {
        {fifo, ": cannot be opened (not a regular file)"},
        {(folder / "folder.orv").string(), ": cannot be opened (not a regular file)"},
        {"/dev/zero", ": cannot be opened (not a regular file)"},
        {huge, ": cannot be opened (larger than 64 MiB)"},
        {(folder / "link.orv").string(), "opened"},
    };
    for (const auto& c : cases) {
        const std::string error = OpenSkinError(c.path);
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.path << ": " << error;
        if (std::string(c.expected) != "opened") {
            EXPECT_EQ(error.rfind(c.path, 0), 0u) << "the error names the file first: " << error;
        }
    }
}

// A form's window is drawn in memory at its size: sizes past 8192 are reported and held there.
TEST_F(SkinFileTest, FormSizesPastTheLimitAreReportedAndHeldThere) {
    std::string path = Write("large.orv", "{\"forms\": {\"Main\": {\"width\": 30000,\n \"height\": 1e300},\n"
                                          " \"Small\": {\"width\": 8192, \"height\": 12}}}");
    testing::internal::CaptureStderr();
    IORVResource* skin = OpenSkin(StrWrapper(path), 0);
    const std::string reports = testing::internal::GetCapturedStderr();
    ASSERT_NE(skin, nullptr);
    EXPECT_NE(reports.find("line 1, column 30: the width of the form \"Main\" is 30000, more than 8192"), std::string::npos)
        << reports;
    EXPECT_NE(reports.find("line 2, column 12: the height of the form \"Main\" is 1e+300"), std::string::npos) << reports;
    EXPECT_EQ(reports.find("Small"), std::string::npos) << reports;
    for (auto [form, size] : {std::pair{"Main", ORV::Rect(0, 0, 8192, 8192)}, {"Small", ORV::Rect(0, 0, 8192, 12)}}) {
        ORV::CORVWindow* window = skin->CreateSkinWindow(StrWrapper(form), nullptr, 0);
        ASSERT_NE(window, nullptr);
        const ORV::CCtrlBase root(orvengine::WindowRoot(window->GetJSObject()));
        EXPECT_EQ(root.GetRect(root.GetJSObject()), size) << form;
        orvengine::DestroyWindow(window->GetJSObject());
    }
}

// The places of many reports are found in one pass over the file: a form size past the limit
// and a plug-in entry that is no file name, thousands of each, each on a line of its own.
TEST_F(SkinFileTest, ManyReportsHaveTheirPlaces) {
    constexpr int kCount = 20000 / kLargeShrink;
    std::string text = "{\"plugins\": [";
    for (int i = 0; i < kCount; ++i) text += std::string(i ? "," : "") + "\n  " + std::to_string(i);
    text += "],\n\"forms\": {";
    for (int i = 0; i < kCount; ++i) text += std::string(i ? "," : "") + "\n\"F" + std::to_string(i) + "\": {\"width\": 9000}";
    text += "}}";
    const std::string path = Write("reports.orv", text);
    testing::internal::CaptureStderr();
    IORVResource* skin = OpenSkin(StrWrapper(path), 0);
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->PrepareSkin(0), kCount);
    const std::string reports = testing::internal::GetCapturedStderr();
    for (int i : {0, 1, kCount / 2, kCount - 1}) {
        const std::string entry = path + ": line " + std::to_string(i + 2) + ", column 3: the plug-in entry " + std::to_string(i) +
                                  " is not a file name";
        EXPECT_NE(reports.find(entry), std::string::npos) << entry;
        const std::string form = path + ": line " + std::to_string(kCount + 3 + i) + ", column " +
                                 std::to_string(16 + std::to_string(i).size()) + ": the width of the form \"F" +
                                 std::to_string(i) + "\" is 9000";
        EXPECT_NE(reports.find(form), std::string::npos) << form;
    }
}

// A file placed in a folder as another name of the same file (a copy where the file system has no
// hard links).
void PlaceFile(const std::filesystem::path& file, const std::filesystem::path& at) {
    std::filesystem::create_directories(at.parent_path());
    std::error_code error;
    std::filesystem::create_hard_link(file, at, error);
    if (error) std::filesystem::copy_file(file, at);
}

TEST_F(SkinFileTest, PlugInsThatCannotBeLoadedAreReportedAndTheRestLoads) {
    const std::string tooLong(300, 'n');  // a folder name longer than a file name can be
    PlaceFile(ORV_TEST_PLUGIN, folder / "OrvelleTestCtrls.octrl");
    const std::string text = R"({"plugins": [")" + tooLong + R"(/x.octrl", "missing.octrl",
        "OrvelleTestCtrls.octrl"], "forms": {"Main": {"controls": [{"type": "ORVProbe", "name": "p"}]}}})";
    const std::string path = Write("plugins.orv", text);
    const std::string missingColumn = std::to_string(text.find("\"missing.octrl\"") + 1);
    IORVResource* skin = OpenSkin(StrWrapper(path), 0);
    ASSERT_NE(skin, nullptr);
    testing::internal::CaptureStderr();
    EXPECT_EQ(skin->PrepareSkin(0), 2);
    const std::string reports = testing::internal::GetCapturedStderr();
    EXPECT_NE(reports.find(path + ": line 1, column 14: the plug-in entry \"" + tooLong +
                           "/x.octrl\" cannot be looked up: File name too long"),
              std::string::npos)
        << reports;
    EXPECT_NE(reports.find(path + ": line 1, column " + missingColumn + ": the plug-in entry \"missing.octrl\" is in neither"),
              std::string::npos)
        << reports;
    ORV::CORVWindow* window = skin->CreateSkinWindow(StrWrapper("Main"), nullptr, 0);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->GetCtrlByName(StrWrapper("p")).GetJSObject().IsNull());
    orvengine::DestroyWindow(window->GetJSObject());
}

// A skin names plug-ins in its own folder (or the engine's): an entry that leads anywhere else is
// reported with its place and never loaded, so none of its code runs. The marking library notes
// every copy of it that was loaded.
TEST_F(SkinFileTest, PlugInEntriesLeadOnlyToPlugInFilesInTheirFolders) {
    namespace fs = std::filesystem;
    const fs::path skinFolder = folder / "skin", outside = folder / "outside";
    // Copies, each a file of its own: the loader would take a second name of a loaded file for it.
    for (const fs::path& copy : {outside / "outside.octrl", skinFolder / "library.so", skinFolder / "sub" / "library.so",
                                 skinFolder / "inside.octrl"}) {
        fs::create_directories(copy.parent_path());
        fs::copy_file(ORV_TEST_MARKING_LIBRARY, copy);
    }
    fs::create_symlink(outside / "outside.octrl", skinFolder / "link.octrl");
    fs::create_symlink(skinFolder / "sub" / "library.so", skinFolder / "sub" / "renamed.octrl");
    fs::create_directory_symlink(outside, skinFolder / "linked folder");
    fs::create_directories(skinFolder / "folder.octrl");
    const std::string realOutside = fs::canonical(outside / "outside.octrl").string();
    const std::string realInside = fs::canonical(skinFolder / "inside.octrl").string();
    struct Case {
        std::string entry;  // as JSON
        std::string report;  // after "the plug-in entry "; empty: loaded
    };
    const std::vector<Case> cases = {
        {'"' + (outside / "outside.octrl").string() + '"', "is an absolute path"},
        {R"("../outside/outside.octrl")", "climbs out of its folder"},
        {R"("sub/../../outside/outside.octrl")", "climbs out of its folder"},
        {R"("library.so")", "does not have the plug-in extension \".octrl\""},
        {R"("link.octrl")", "leads out of its folder (to " + realOutside + ")"},
        {R"("linked folder/outside.octrl")", "leads out of its folder"},
        {R"("sub/renamed.octrl")", "leads to a file without the plug-in extension"},
        {R"("folder.octrl")", "is not a file"},
        {R"("")", "names no file"},
        {"5", "is not a file name"},
        {R"("sub/../inside.octrl")", ""},
    };
    std::string text = "{\"plugins\": [";
    for (const Case& c : cases) text += "\n  " + c.entry + (&c == &cases.back() ? "" : ",");
    text += "\n], \"forms\": {}}";
    std::ofstream(skinFolder / "hostile.orv", std::ios::binary) << text;
    const fs::path marks = folder / "marks.txt";
    setenv("ORV_TEST_LOAD_MARKS", marks.c_str(), 1);
    IORVResource* skin = OpenSkin(StrWrapper((skinFolder / "hostile.orv").string()), 0);
    ASSERT_NE(skin, nullptr);
    testing::internal::CaptureStderr();
    const int failures = skin->PrepareSkin(0);
    const std::string reports = testing::internal::GetCapturedStderr();
    unsetenv("ORV_TEST_LOAD_MARKS");

    EXPECT_EQ(failures, static_cast<int>(cases.size())) << "the one that loads is no plug-in either";
    for (size_t i = 0; i < cases.size(); ++i) {
        const std::string place = (skinFolder / "hostile.orv").string() + ": line " + std::to_string(i + 2) + ", column 3: ";
        if (cases[i].report.empty()) {
            EXPECT_NE(reports.find(place + realInside + ": not a control plug-in"),
                      std::string::npos)
                << reports;
        } else {
            EXPECT_NE(reports.find(place + "the plug-in entry " + cases[i].entry + " " + cases[i].report),
                      std::string::npos)
                << cases[i].entry << "\n" << reports;
        }
    }
    std::ifstream in(marks);
    const std::string loaded((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(loaded, realInside + "\n") << "only the plug-in file in the folder was loaded";
}

}  // namespace
