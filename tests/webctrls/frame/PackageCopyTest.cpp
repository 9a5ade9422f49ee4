// The control-page package copy: the page folders of the browser types a window holds, then the
// five shared scripts, in that order, from a package folder to a target folder.
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>

#include "WebTestSupport.h"

namespace {

using webtest::WebTest;
namespace fs = std::filesystem;

const char* const kScripts[] = {"anime.min.js", "jquery.js", "echarts.js", "publicMethod.js", "WEQControlBase.js"};

class WebPackageCopyTest : public WebTest {
protected:
    void SetUp() override {
        WebTest::SetUp();
        web = AddWebWindow();
        package = Folder() / "package";
        target = Folder() / "target";
        WriteFile("package/WEQLabel/WEQLabel.js", "label");
        WriteFile("package/WEQLabel/img/a.png", "png");
        fs::create_directories(package / "WEQLabel/empty");
        WriteFile("package/WEQLabel/.hidden", "hidden");
        WriteFile("package/WEQLabel/.git/config", "hidden folder");
        WriteFile("package/WEQGaugeSimple/WEQGaugeSimple.js", "gauge");
        WriteFile("package/WEQUnused/WEQUnused.js", "unused");
        for (const char* script : kScripts) WriteFile(std::string("package/") + script, script);
        WriteFile("package/other.js", "other");
    }

    void AddType(const char* type) {
        WebWindow(web).AddCtrl(ORV::StrWrapper(type), ORV::StrWrapper(""), ORV::ORVReLayout{});
    }
    void Copy(const std::string& from, const std::string& to) {
        WebWindow(web).CopyWEQCtrlDir(ORV::StrWrapper(from), ORV::StrWrapper(to));
    }

    // Every path below folder, relative, sorted.
    static std::vector<std::string> Tree(const fs::path& folder) {
        std::vector<std::string> paths;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            paths.push_back(entry.path().lexically_relative(folder).string());
        std::sort(paths.begin(), paths.end());
        return paths;
    }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    ORV::ORVJSObject web;
    fs::path package, target;
};

TEST_F(WebPackageCopyTest, CopiesTheWindowsTypesThenTheScripts) {
    AddType("WEQLabel");
    AddType("WEQLabel");
    AddType("WEQGaugeSimple");
    fs::create_directories(target);
    // The order in which the entries of the target appear.
    const int watch = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, target.c_str(), IN_CREATE), 0);
    Copy(package.string(), target.string());
    std::vector<std::string> created;
    alignas(inotify_event) char buffer[8192];
    for (ssize_t n; (n = read(watch, buffer, sizeof buffer)) > 0;)
        for (char* at = buffer; at < buffer + n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            if (event->len) created.push_back(event->name);
            at += sizeof(inotify_event) + event->len;
        }
    close(watch);
    EXPECT_EQ(created, (std::vector<std::string>{"WEQLabel", "WEQGaugeSimple", "anime.min.js", "jquery.js", "echarts.js",
                                                 "publicMethod.js", "WEQControlBase.js"}));
    // Everything of each type folder, empty folders too; no hidden file or folder.
    EXPECT_EQ(Tree(target / "WEQLabel"), (std::vector<std::string>{"WEQLabel.js", "empty", "img", "img/a.png"}));
    EXPECT_EQ(Read(target / "WEQGaugeSimple/WEQGaugeSimple.js"), "gauge");
    EXPECT_FALSE(fs::exists(target / "WEQUnused"));
    EXPECT_FALSE(fs::exists(target / "other.js"));
}

TEST_F(WebPackageCopyTest, WindowsPathsWorkLikeLinuxPaths) {
    AddType("WEQLabel");
    std::string windowsPackage = "C:" + package.string(), windowsTarget = "C:" + target.string();
    std::replace(windowsPackage.begin(), windowsPackage.end(), '/', '\\');
    std::replace(windowsTarget.begin(), windowsTarget.end(), '/', '\\');
    Copy(windowsPackage, windowsTarget);
    EXPECT_EQ(Read(target / "WEQLabel/WEQLabel.js"), "label");
    EXPECT_EQ(Read(target / "jquery.js"), "jquery.js");
}

TEST_F(WebPackageCopyTest, CopyingAgainOverwrites) {
    AddType("WEQLabel");
    Copy(package.string(), target.string());
    WriteFile("package/WEQLabel/WEQLabel.js", "label, second edition");
    WriteFile("target/echarts.js", "changed in the target");
    Copy(package.string(), target.string());
    EXPECT_EQ(Read(target / "WEQLabel/WEQLabel.js"), "label, second edition");
    EXPECT_EQ(Read(target / "echarts.js"), "echarts.js");
}

TEST_F(WebPackageCopyTest, MissingItemsAreSkippedAndTheRestCopied) {
    AddType("WEQMissing");
    AddType("WEQGaugeSimple");
    fs::remove(package / "echarts.js");
    Copy(package.string(), target.string());
    EXPECT_FALSE(fs::exists(target / "WEQMissing"));
    EXPECT_TRUE(fs::exists(target / "WEQGaugeSimple/WEQGaugeSimple.js"));
    EXPECT_FALSE(fs::exists(target / "echarts.js"));
    EXPECT_TRUE(fs::exists(target / "WEQControlBase.js"));
}

TEST_F(WebPackageCopyTest, WithoutTypesOnlyTheScripts) {
    Copy(package.string(), target.string());
    EXPECT_EQ(Tree(target), (std::vector<std::string>{"WEQControlBase.js", "anime.min.js", "echarts.js", "jquery.js",
                                                      "publicMethod.js"}));
}

// A type folder that holds the target would be copied into itself: it is skipped, as a copy that
// fails is; the scripts are still copied.
TEST_F(WebPackageCopyTest, ATypeFolderThatHoldsTheTargetIsNotCopiedIntoItself) {
    AddType("WEQLabel");
    const std::vector<std::string> before = Tree(package / "WEQLabel");
    Copy(package.string(), (package / "WEQLabel").string());
    std::vector<std::string> after = before;
    for (const char* script : kScripts) after.push_back(script);
    std::sort(after.begin(), after.end());
    EXPECT_EQ(Tree(package / "WEQLabel"), after);
}

// The copy reads only inside the package and writes only inside the target. A link in the package
// (to a file, to a folder, a type folder or a script that is one) is left out; a link already in
// the target is replaced like a file of the same name, and what it led to stays as it was.
TEST_F(WebPackageCopyTest, FollowsNoLinkOutOfThePackageOrTheTarget) {
    WriteFile("elsewhere/secret.txt", "secret");
    WriteFile("elsewhere/victim.txt", "victim");
    WriteFile("elsewhere/WEQGaugeSimple/WEQGaugeSimple.js", "not the package's");
    WriteFile("elsewhere/jquery.js", "not the package's");
    const fs::path elsewhere = Folder() / "elsewhere";
    fs::create_symlink(elsewhere / "secret.txt", package / "WEQLabel/secret.txt");
    fs::create_directory_symlink(elsewhere, package / "WEQLabel/linked folder");
    fs::remove_all(package / "WEQGaugeSimple");
    fs::create_directory_symlink(elsewhere / "WEQGaugeSimple", package / "WEQGaugeSimple");
    fs::remove(package / "echarts.js");
    fs::create_symlink(elsewhere / "jquery.js", package / "echarts.js");
    fs::create_directories(target / "WEQLabel");
    fs::create_symlink(elsewhere / "victim.txt", target / "WEQLabel/WEQLabel.js");
    fs::create_directory_symlink(elsewhere, target / "WEQLabel/img");
    fs::create_symlink(elsewhere / "victim.txt", target / "jquery.js");
    AddType("WEQLabel");
    AddType("WEQGaugeSimple");
    Copy(package.string(), target.string());

    EXPECT_EQ(Tree(target / "WEQLabel"), (std::vector<std::string>{"WEQLabel.js", "empty", "img", "img/a.png"}));
    EXPECT_FALSE(fs::is_symlink(target / "WEQLabel/WEQLabel.js"));
    EXPECT_EQ(Read(target / "WEQLabel/WEQLabel.js"), "label");
    EXPECT_FALSE(fs::is_symlink(target / "WEQLabel/img"));
    EXPECT_FALSE(fs::is_symlink(target / "jquery.js"));
    EXPECT_EQ(Read(target / "jquery.js"), "jquery.js");
    EXPECT_FALSE(fs::exists(fs::symlink_status(target / "WEQGaugeSimple")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(target / "echarts.js")));
    EXPECT_EQ(Tree(elsewhere), (std::vector<std::string>{"WEQGaugeSimple", "WEQGaugeSimple/WEQGaugeSimple.js",
                                                         "jquery.js", "secret.txt", "victim.txt"}));
    EXPECT_EQ(Read(elsewhere / "victim.txt"), "victim");
}

// A type is one folder of the package: a type that is not a plain name copies nothing (".." would
// copy the package's parent beside the target).
TEST_F(WebPackageCopyTest, ATypeThatIsNotAPlainNameCopiesNothing) {
    for (const char* type : {"", ".", "..", "../package", "WEQLabel/img", "WEQLabel\\img", "/etc", "C:\\Windows", "C:",
                             ".git"})
        AddType(type);
    WriteFile("package/.git/config", "hidden folder");
    Copy(package.string(), target.string());
    EXPECT_EQ(Tree(target), (std::vector<std::string>{"WEQControlBase.js", "anime.min.js", "echarts.js", "jquery.js",
                                                      "publicMethod.js"}));
}

TEST_F(WebPackageCopyTest, EmptyFolderNamesCopyNothing) {
    AddType("WEQLabel");
    Copy("", target.string());
    Copy(package.string(), "");
    EXPECT_FALSE(fs::exists(target));
}

}  // namespace
