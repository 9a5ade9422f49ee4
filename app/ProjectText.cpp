// The text rules of the project files: the editor's script tags put into a page and taken out
// again, and the model folders a page names.
#include "ProjectText.h"

#include <vector>

namespace {

// Inserts the tag with its carriage return before the first components.js tag, when it is missing.
bool InsertMissingTag(std::string& page, const std::string& tag) {
    if (page.find(tag) != std::string::npos) return true;
    const size_t place = page.find(kComponentsJsTag);
    if (place == std::string::npos) return false;
    page.insert(place, TagWithCarriageReturn(tag));
    return true;
}

void RemoveTag(std::string& page, const std::string& tag) {
    const size_t at = page.find(tag);
    if (at == std::string::npos) return;
    const size_t end = at + tag.size();
    page.erase(at, end < page.size() && page[end] == '\r' ? tag.size() + 1 : tag.size());
}

}  // namespace

std::string TagWithCarriageReturn(const std::string& tag) { return tag + '\r'; }

bool InsertEditorTags(std::string& page, const std::string& inspectorTag, const std::string& modelPathTag) {
    std::string result = page;
    if (!InsertMissingTag(result, inspectorTag) || !InsertMissingTag(result, modelPathTag)) return false;
    page = std::move(result);
    return true;
}

void RemoveEditorTags(std::string& page, const std::string& inspectorTag, const std::string& modelPathTag) {
    RemoveTag(page, inspectorTag);
    RemoveTag(page, modelPathTag);
}

std::u16string ModelSubfolder(const std::u16string& name) {
    if (name.empty() || name.front() == u'\\' || name.front() == u'/' || name.find(u':') != std::u16string::npos)
        return {};
    std::vector<std::u16string> parts;
    std::u16string part;
    auto takePart = [&]() -> bool {
        if (part == u"..") {
            if (parts.empty()) return false;  // above "model"
            parts.pop_back();
        } else if (!part.empty() && part != u".") {
            parts.push_back(part);
        }
        part.clear();
        return true;
    };
    for (char16_t c : name) {
        if (c != u'\\' && c != u'/') {
            part += c;
        } else if (!takePart()) {
            return {};
        }
    }
    if (!takePart()) return {};
    std::u16string folder;
    for (const std::u16string& p : parts) folder += (folder.empty() ? u"" : u"\\") + p;
    return folder;
}
