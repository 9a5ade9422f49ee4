#pragma once
// The script elements of an HTML document, in document order.
#include <string>
#include <vector>

namespace weq {

struct ScriptElement {
    bool hasSrc = false;
    std::string src;      // the src attribute, entities decoded
    std::string code;     // inline content (raw text, as the document has it)
    bool runnable = true; // false for a type that is not a script language (templates, JSON, modules)
    std::string type;
};

// Finds <script> elements outside comments. Tag and attribute names match without regard to
// case; script content runs to the next "</script" (any case).
std::vector<ScriptElement> FindScripts(const std::string& html);

}  // namespace weq
