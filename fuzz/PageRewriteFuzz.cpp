// The application's rewriting of pages: open puts the editor's two script tags into a chosen page,
// export takes them out again, and export copies the model folders whose names the page gives.
// Any page and any names, with the application's own tags and with tags taken from the input.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ProjectText.h"
#include "orv/TextConversion.h"

namespace {

// The application's tags (CTarnbyDlg).
const std::string kInspectorTag = "<script src=\"./`101`/dataSrc/orv3d_inspector.js\"></script>";
const std::string kModelPathTag = "<script src=\"./`101`/dataSrc/getModelPath.js\"></script>";

void Check(bool condition) {
    if (!condition) std::abort();
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Open and export with these tags: what every rewrite promises. The model-path tag, put in
// last, is always there after open; the inspector tag too unless the model-path tag went into it
// (which only a tag holding the components.js tag, or overlapping it, allows: not the
// application's).
void Rewrite(const std::string& page, const std::string& inspector, const std::string& modelPath,
             bool applicationTags) {
    std::string opened = page;
    if (!InsertEditorTags(opened, inspector, modelPath)) {
        Check(opened == page);  // no place for the tags: the page stays as it was
        Check(!Contains(page, kComponentsJsTag));
        return;
    }
    Check(Contains(opened, modelPath));
    if (applicationTags) Check(Contains(opened, inspector));
    std::string exported = opened;
    RemoveEditorTags(exported, inspector, modelPath);
    Check(exported.size() <= opened.size());
}

// The page open and export read: the file up to its first zero byte.
std::string Page(const std::string& bytes) { return bytes.substr(0, bytes.find('\0')); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string page = Page(bytes);

    // The application's tags: a page without them comes back from open and export unchanged.
    Rewrite(page, kInspectorTag, kModelPathTag, true);
    std::string opened = page;
    if (!Contains(page, kInspectorTag) && !Contains(page, kModelPathTag) && InsertEditorTags(opened, kInspectorTag, kModelPathTag)) {
        RemoveEditorTags(opened, kInspectorTag, kModelPathTag);
        Check(opened == page);
    }

    // Tags from the input: "page\x01inspector\x01model".
    const size_t first = page.find('\x01');
    const size_t second = first == std::string::npos ? std::string::npos : page.find('\x01', first + 1);
    if (second != std::string::npos)
        Rewrite(page.substr(0, first), page.substr(first + 1, second - first - 1), page.substr(second + 1), false);

    // A model folder name from the page: empty, or a relative path below "model" that names
    // itself again.
    const std::u16string folder = ModelSubfolder(ORV::Utf8ToUtf16(page));
    if (!folder.empty()) {
        Check(folder.front() != u'\\' && folder.back() != u'\\');
        Check(folder.find(u'/') == std::u16string::npos && folder.find(u':') == std::u16string::npos);
        Check(folder.find(u"\\\\") == std::u16string::npos);
        for (const std::u16string part : {u"..", u"."}) {
            const std::u16string framed = u"\\" + folder + u"\\";
            Check(framed.find(u"\\" + part + u"\\") == std::u16string::npos);
        }
        Check(ModelSubfolder(folder) == folder);
    }
    return 0;
}
