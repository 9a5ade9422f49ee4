// The front end's readers of outside data, as open, new and export use them: a page file read
// whole through the Windows layer (up to its first zero byte), the editor tags put in and taken
// out, the page written over the work page and read back; the path a file dialog answers, made
// into the model path and the page call that hands it to the page, run in a page of the browser
// library; and the model folder names that the page's modelsPath() gives, read from the page's
// array as export reads them.
//
// The input: the page's bytes, then after the first "\x02" the chosen file's path (UTF-8, taken
// as UTF-16 as the dialog gives it), then after the next "\x02" the names' array as JSON (the
// page parses it: a string literal handed to JSON.parse cannot run for long).
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "../tests/support/TempFolder.h"
#include "Files.h"
#include "PageActions.h"
#include "ProjectExport.h"
#include "ProjectText.h"
#include "frame/WEQHolders.h"
#include "orv/ScriptText.h"
#include "orv/TextConversion.h"
#include "weq/Inspect.h"
#include "weq/weq.h"

namespace {

// The application's tags (CTarnbyDlg).
const std::string kInspectorTag = "<script src=\"./`101`/dataSrc/orv3d_inspector.js\"></script>";
const std::string kModelPathTag = "<script src=\"./`101`/dataSrc/getModelPath.js\"></script>";

void Check(bool condition) {
    if (!condition) std::abort();
}

// The work folder: the page chosen to open and the work page. It goes when the program ends.
const testing_support::TempFolder& Folder() {
    static const testing_support::TempFolder folder;
    return folder;
}

std::string ReadBack(const std::u16string& path) {
    std::string text;
    FileError error;
    Check(ReadWholeFile(path, text, error));
    return text;
}

// Open: the chosen page read, the tags put in, written over the work page; export: the work
// page read, the tags taken out, written. Every read gives back what was written up to its
// first zero byte.
void OpenAndExport(std::string_view bytes) {
    const std::u16string chosen = Folder().Windows("chosen.html"), work = Folder().Windows("index.html");
    std::ofstream(Folder().Path() / "chosen.html", std::ios::binary | std::ios::trunc) << bytes;
    std::string page = "unchanged";
    FileError error;
    Check(ReadWholeFile(chosen, page, error));
    Check(page == bytes.substr(0, bytes.find('\0')));
    if (!InsertEditorTags(page, kInspectorTag, kModelPathTag)) return;
    Check(WriteWholeFile(work, page, error));
    Check(ReadBack(work) == page);
    std::string exported = ReadBack(work);
    RemoveEditorTags(exported, kInspectorTag, kModelPathTag);
    Check(WriteWholeFile(work, exported, error));
    Check(ReadBack(work) == exported);
}

// The browser window the page calls run in, made once (its script functions stay).
int PageWindow() {
    static const int window = [] {
        const int id = NewWEQWindowID();
        ExecuteJavaScript(id,
                          "var got = null; function SetModelPath(path) { got = path; }"
                          "function modelsPath() { try { return JSON.parse(names); } catch (e) { return e.message; } }"
                          "var names = '[]';",
                          false, nullptr);
        return id;
    }();
    return window;
}

// The dialog's answer: the model path is empty or starts at "model" with no backslash left; the
// call is ASCII and gives the page exactly the path (lone surrogates as U+FFFD).
void ChosenFile(std::string_view text) {
    const std::u16string chosen = ORV::Utf8ToUtf16(std::string(text));
    const std::u16string modelPath = ModelPathOf(chosen);
    if (modelPath.empty()) return;
    Check(modelPath.starts_with(u"model") && modelPath.find(u'\\') == std::u16string::npos);
    const std::string script = SetModelPathScript(modelPath);
    for (unsigned char c : script) Check(c < 0x80);
    CWEQValue ignored(WEQ_Value_CreateNull());
    ExecuteJavaScript(PageWindow(), script.c_str(), false, ignored.Address());
    const weq::inspect::ScriptResult got = weq::inspect::RunScript(PageWindow(), "got");
    Check(ORV::Utf8ToUtf16(got.text) == ORV::Utf8ToUtf16(ORV::Utf16ToUtf8(modelPath)));
}

// The names as export reads them: the page's array, each text element a folder name below
// "model" (ModelSubfolder: a relative path that names itself again).
void ModelNames(std::string_view json) {
    const std::string set = "names = " + ORV::ScriptLiteral(std::string(json), '\'') + ";";
    ExecuteJavaScript(PageWindow(), set.c_str(), false, nullptr);
    for (const std::u16string& folder : PageModelFolders(PageWindow())) {
        Check(folder.front() != u'\\' && folder.back() != u'\\' && folder.find(u':') == std::u16string::npos);
        Check(ModelSubfolder(folder) == folder);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    weq::inspect::RunPagesOnThreads(true);  // in this process, where the sanitizers see the pages
    InitializeWEQ(nullptr, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t first = input.find('\x02');
    const size_t second = first == std::string_view::npos ? first : input.find('\x02', first + 1);
    OpenAndExport(input.substr(0, first));
    if (first == std::string_view::npos) return 0;
    ChosenFile(input.substr(first + 1, second == std::string_view::npos ? second : second - first - 1));
    if (second != std::string_view::npos) ModelNames(input.substr(second + 1));
    return 0;
}
