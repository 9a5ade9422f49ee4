// The text rules of the project files and of the model path: the export's removal of the editor
// tags, the model folders that the export takes from the page, and the SetModelPath call.
#include <gtest/gtest.h>

#include <clocale>

#include "PageActions.h"
#include "ProjectFiles.h"
#include "win/Crt.h"

namespace {

const std::string kInspector = "<script src=\"./`101`/dataSrc/orv3d_inspector.js\"></script>";
const std::string kModelPath = "<script src=\"./`101`/dataSrc/getModelPath.js\"></script>";

TEST(TarnbyEditorTags, TheExportRemovesEachTagOnceWithTheCarriageReturnAfterIt) {
    const std::string components = kComponentsTag;
    const struct {
        const char* name;
        std::string page;
        std::string exported;
    } cases[] = {
        {"as open puts them", "a" + kInspector + "\r" + kModelPath + "\r" + components, "a" + components},
        {"without carriage returns, next to each other", "a" + kInspector + kModelPath + components,
         "a" + components},
        {"a line end after a tag keeps its line feed", kInspector + "\r\n" + components, "\n" + components},
        {"at the very end", "a" + kModelPath, "a"},
        {"neither", "a" + components, "a" + components},
        {"twice: the first only", kInspector + "\r" + kInspector + "\r", kInspector + "\r"},
    };
    for (const auto& c : cases) {
        std::string page = c.page;
        RemoveEditorTags(page, kInspector, kModelPath);
        EXPECT_EQ(page, c.exported) << c.name;
    }
}

TEST(TarnbyEditorTags, OpenFindsNoPlaceForTagsWithoutTheComponentsTag) {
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

TEST(TarnbyModelPath, ThePageCallIsInTheCodePageWithThePathAsAStringLiteral) {
    win::setlocale(LC_ALL, "chs");
    // 模 is 0xC4 0xA3 in code page 936.
    EXPECT_EQ(SetModelPathScript(u"model//模'\"\\x"), "SetModelPath(\"model//\xC4\xA3\\'\\\"\\\\x\")");
    // A character outside the code page: the call stays UTF-8, which the library reads as such.
    EXPECT_EQ(SetModelPathScript(u"model//\U0001F600"), "SetModelPath(\"model//\xF0\x9F\x98\x80\")");
    win::setlocale(LC_ALL, "C");
}

}  // namespace
