// The engine finds its font alias file next to its module however the program holding it was
// started: through a relative path from another folder, as ./name in its own folder, or by its
// bare name through PATH. The file reaches fontconfig as an absolute path (a relative one is
// looked up in fontconfig's own folders), so the Windows font names keep their alias.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A shell word that stands for text exactly.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The probe's lines, run by the shell command given.
std::vector<std::string> RunProbe(const std::string& command) {
    std::vector<std::string> lines;
    FILE* output = popen(command.c_str(), "r");
    if (!output) return lines;
    std::string line;
    for (int c; (c = std::fgetc(output)) != EOF;) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        lines.push_back(line);
        line.clear();
    }
    EXPECT_EQ(pclose(output), 0) << command;
    return lines;
}

TEST(FontAliasFile, FoundNextToTheProgramHoweverItWasStarted) {
    const fs::path probe = ORV_FONT_PROBE;
    const fs::path folder = probe.parent_path();
    const std::string name = probe.filename().string();
    struct Case {
        const char* how;
        std::string command;
    };
    const std::vector<Case> cases = {
        {"a relative path from the folder above",
         "cd " + Quoted(folder.parent_path().string()) + " && exec " + Quoted((folder.filename() / name).string())},
        {"./name in its own folder", "cd " + Quoted(folder.string()) + " && exec " + Quoted("./" + name)},
        {"its bare name through PATH",
         "cd / && PATH=" + Quoted(folder.string()) + " && export PATH && exec " + Quoted(name)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        const std::vector<std::string> lines = RunProbe(c.command);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0], (folder / "orvelle-fonts.conf").string()) << "the alias file, absolute";
        EXPECT_EQ(lines[1], "WenQuanYi Micro Hei") << "Latin text in 微软雅黑";
        EXPECT_EQ(lines[2], "WenQuanYi Micro Hei") << "Chinese text in 微软雅黑";
    }
}

}  // namespace
