// The text rules of the project files and of the model path: the export's removal of the editor
// tags, the model folders that the export takes from the page, the SetModelPath call and the
// paths handed to the browser library.
#include <gtest/gtest.h>

#include <clocale>

#include "LibraryText.h"
#include "PageActions.h"
#include "ProjectText.h"
#include "orv/TextConversion.h"
#include "weq/Inspect.h"
#include "weq/weq.h"
#include "win/Crt.h"

namespace {

void RunScriptIn(int window, const std::string& script) { ExecuteJavaScript(window, script.c_str(), false, nullptr); }

const std::string kInspector = "<script src=\"./`101`/dataSrc/orv3d_inspector.js\"></script>";
const std::string kModelPath = "<script src=\"./`101`/dataSrc/getModelPath.js\"></script>";

TEST(TarnbyEditorTags, TheExportRemovesEachTagOnceWithTheCarriageReturnAfterIt) {
    const std::string componentsJs = kComponentsJsTag;
    const struct {
        const char* name;
        std::string page;
        std::string exported;
    } cases[] = {
        {"as open puts them", "a" + kInspector + "\r" + kModelPath + "\r" + componentsJs, "a" + componentsJs},
        {"without carriage returns, next to each other", "a" + kInspector + kModelPath + componentsJs,
         "a" + componentsJs},
        {"a line end after a tag keeps its line feed", kInspector + "\r\n" + componentsJs, "\n" + componentsJs},
        {"at the very end", "a" + kModelPath, "a"},
        {"neither", "a" + componentsJs, "a" + componentsJs},
        {"twice: the first only", kInspector + "\r" + kInspector + "\r", kInspector + "\r"},
    };
    for (const auto& c : cases) {
        std::string page = c.page;
        RemoveEditorTags(page, kInspector, kModelPath);
        EXPECT_EQ(page, c.exported) << c.name;
    }
}

TEST(TarnbyEditorTags, OpenFindsNoPlaceForTagsWithoutTheComponentsJsTag) {
    std::string page = "<head>" + kInspector + "</head>";
    EXPECT_FALSE(InsertEditorTags(page, kInspector, kModelPath));
    EXPECT_EQ(page, "<head>" + kInspector + "</head>");
    EXPECT_EQ(TagWithCarriageReturn(kModelPath), kModelPath + "\r");
}

TEST(TarnbyModelFolders, OnlyNamesOfFoldersBelowModelAreTaken) {
    const struct {
        std::u16string name;
        std::u16string folder;  // empty: skipped
    } cases[] = {
        {u"duck", u"duck"},
        {u"duck/textures", u"duck\\textures"},
        {u"a\\.\\b\\..\\c", u"a\\c"},
        {u"duck/", u"duck"},
        {u"..", u""},
        {u"../js", u""},
        {u"duck/../../js", u""},
        {u"duck/..", u""},
        {u".", u""},
        {u"", u""},
        {u"/etc", u""},
        {u"\\\\server\\share", u""},
        {u"C:\\x", u""},
        {u"C:x", u""},
        {u"模型 一", u"模型 一"},
    };
    for (const auto& c : cases) EXPECT_EQ(ModelSubfolder(c.name), c.folder);
}

TEST(TarnbyModelPath, StartsAtTheFirstModelWithDoubleSlashesForBackslashes) {
    EXPECT_EQ(ModelPathOf(u"C:\\w\\Tarnby\\model\\duck\\duck.gltf"), u"model//duck//duck.gltf");
    EXPECT_EQ(ModelPathOf(u"C:\\my models\\model\\a.gltf"), u"models//model//a.gltf");
    EXPECT_EQ(ModelPathOf(u"C:\\assets\\Model\\a.gltf"), u"") << "case-sensitive";
    EXPECT_EQ(ModelColorText(win::RGB(255, 0, 0)), "#ff0000");
    EXPECT_EQ(ModelColorText(win::RGB(0x0a, 0xbc, 0xde)), "#0abcde");
}

// The call is ASCII: every other character of the path a \u escape (a pair beyond U+FFFF).
TEST(TarnbyModelPath, ThePageCallIsAsciiWithThePathAsAStringLiteral) {
    EXPECT_EQ(SetModelPathScript(u"model//模"), "SetModelPath(\"model//\\u6a21\")");
    EXPECT_EQ(SetModelPathScript(u"model//模'\"\\x"), "SetModelPath(\"model//\\u6a21\\'\\\"\\\\x\")");
    EXPECT_EQ(SetModelPathScript(u"model//\U0001F600"), "SetModelPath(\"model//\\ud83d\\ude00\")");
}

// Run in a page of the browser library, the call gives the page exactly the path, whether the
// runtime locale is "chs" or "C" (模 is C4 A3 in code page 936, which is also UTF-8 for "ģ").
TEST(TarnbyModelPath, ThePageGetsExactlyThePathInEitherLocale) {
    weq::inspect::Reset();
    const int window = NewWEQWindowID();
    ExecuteJavaScript(window, "var got = null; function SetModelPath(path) { got = path; }", false, nullptr);
    for (const char* locale : {"chs", "C"}) {
        for (const std::u16string path : {u"model//模//模.gltf", u"model//模", u"models//it's \"模型\"//a.gltf",
                                          u"model//stage \U0001F600//a.gltf"}) {
            win::setlocale(LC_ALL, locale);
            RunScriptIn(window, SetModelPathScript(path));
            win::setlocale(LC_ALL, "C");
            const weq::inspect::ScriptResult got = weq::inspect::RunScript(window, "got");
            EXPECT_EQ(ORV::Utf8ToUtf16(got.text), path) << locale;
        }
    }
    weq::inspect::Reset();
}

// Paths for the library: in the code page when it has every character, else a file URL in ASCII.
TEST(TarnbyLibraryPath, CodePageWhereItCanAFileUrlOtherwise) {
    win::setlocale(LC_ALL, "chs");
    EXPECT_EQ(PathForLibrary(u"C:\\w\\模\\index.html"), "C:\\w\\\xC4\xA3\\index.html");
    EXPECT_EQ(PathForLibrary(u"C:\\stage \U0001F600\\Tarnby\\index.html"),
              "file:///C:/stage%20%F0%9F%98%80/Tarnby/index.html");
    EXPECT_EQ(PathForLibrary(u""), "");
    win::setlocale(LC_ALL, "C");
    EXPECT_EQ(PathForLibrary(u"C:\\w\\模\\a%#?.html"), "file:///C:/w/%E6%A8%A1/a%25%23%3F.html");
    EXPECT_EQ(PathForLibrary(u"C:\\w\\a b.html"), "C:\\w\\a b.html");
    EXPECT_EQ(FileUrlOf(u"\\\\server\\share\\x y"), "file:////server/share/x%20y");
}

}  // namespace
