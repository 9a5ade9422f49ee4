/*
 * Collects the script elements of an HTML text in one pass from front to back, without building a
 * tree. FindScripts steps over comments, has ReadAttributes read each script start tag, and takes
 * the raw text up to the closing tag as code. The position then moves past that tag, so markup
 * inside a script's text is not scanned for further elements or comments.
 */
#include "Html.h"

#include <cctype>
#include <set>

namespace weq {

namespace {

// The cast matters where char is signed: tolower is undefined for negative values, which the bytes
// of UTF-8 text would give.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// Only the text is lowered, so word must be given in lower case.
bool MatchesAt(const std::string& text, size_t at, const char* word) {
    for (size_t i = 0; word[i]; ++i)
        if (at + i >= text.size() || Lower(text[at + i]) != word[i]) return false;
    return true;
}

size_t FindNoCase(const std::string& text, size_t from, const char* word) {
    for (size_t i = from; i < text.size(); ++i)
        if (MatchesAt(text, i, word)) return i;
    return std::string::npos;
}

// Replaced characters are not read again, so "&amp;lt;" becomes "&lt;" and not "<". Entities
// outside the table, numeric ones included, stay as they are.
std::string DecodeEntities(const std::string& text) {
    static const std::pair<const char*, char> named[] = {
        {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}, {"&lt;", '<'}, {"&gt;", '>'}};
    std::string out;
    for (size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& [entity, c] : named) {
            if (text.compare(i, std::char_traits<char>::length(entity), entity) == 0) {
                out += c;
                i += std::char_traits<char>::length(entity);
                replaced = true;
                break;
            }
        }
        if (!replaced) out += text[i++];
    }
    return out;
}

// An empty type counts as a script. Parameters and case do not matter: "Text/JavaScript;
// charset=utf-8" is cut to "Text/JavaScript" and lowered before the lookup, while "module" is not
// in the set.
bool IsScriptType(std::string type) {
    static const std::set<std::string> types = {"",
                                                "text/javascript",
                                                "application/javascript",
                                                "application/x-javascript",
                                                "text/ecmascript",
                                                "application/ecmascript",
                                                "text/jscript"};
    const size_t parameters = type.find(';');
    if (parameters != std::string::npos) type.resize(parameters);
    while (!type.empty() && IsSpace(type.back())) type.pop_back();
    for (char& c : type) c = Lower(c);
    return types.count(type) > 0;
}

// Reads the attributes of a start tag from at (after the tag name) to its ">"; returns the
// position after it.
size_t ReadAttributes(const std::string& html, size_t at, ScriptElement& script) {
    while (at < html.size() && html[at] != '>') {
        if (IsSpace(html[at]) || html[at] == '/') {
            ++at;
            continue;
        }
        // Each pass consumes at least one character, so the loop ends: a stray "=" gives an empty
        // name, but is itself skipped below.
        std::string name;
        while (at < html.size() && !IsSpace(html[at]) && html[at] != '=' && html[at] != '>' && html[at] != '/')
            name += Lower(html[at++]);
        while (at < html.size() && IsSpace(html[at])) ++at;
        std::string value;
        if (at < html.size() && html[at] == '=') {
            ++at;
            while (at < html.size() && IsSpace(html[at])) ++at;
            if (at < html.size() && (html[at] == '"' || html[at] == '\'')) {
                const char quote = html[at++];
                // Searching for the matching quote lets a value hold ">" or blanks without ending
                // the tag. If the quote never closes, the value takes the rest of the document.
                const size_t end = html.find(quote, at);
                value = html.substr(at, end == std::string::npos ? std::string::npos : end - at);
                at = end == std::string::npos ? html.size() : end + 1;
            } else {
                while (at < html.size() && !IsSpace(html[at]) && html[at] != '>') value += html[at++];
            }
        }
        if (name == "src") {
            // Set even without a value, so a bare "src" differs from no src at all.
            script.hasSrc = true;
            script.src = DecodeEntities(value);
        } else if (name == "type") {
            script.type = DecodeEntities(value);
        }
    }
    return at < html.size() ? at + 1 : at;
}

}  // namespace

std::vector<ScriptElement> FindScripts(const std::string& html) {
    std::vector<ScriptElement> scripts;
    size_t at = 0;
    while (at < html.size()) {
        if (html.compare(at, 4, "<!--") == 0) {
            const size_t end = html.find("-->", at + 4);
            at = end == std::string::npos ? html.size() : end + 3;
            continue;
        }
        // The character after the seven of "<script" must end the tag name, so "<scripts>" is
        // passed over.
        if (!MatchesAt(html, at, "<script") ||
            (at + 7 < html.size() && !IsSpace(html[at + 7]) && html[at + 7] != '>' && html[at + 7] != '/')) {
            ++at;
            continue;
        }
        ScriptElement script;
        const size_t contentStart = ReadAttributes(html, at + 7, script);
        const size_t contentEnd = FindNoCase(html, contentStart, "</script");
        script.code = html.substr(contentStart, contentEnd == std::string::npos ? std::string::npos
                                                                                 : contentEnd - contentStart);
        // Elements of other types stay in the list, marked as not runnable.
        script.runnable = IsScriptType(script.type);
        scripts.push_back(std::move(script));
        // Without a closing tag the code has taken the rest of the document, so nothing is left to
        // scan.
        if (contentEnd == std::string::npos) break;
        // Searched for separately because blanks may stand before the ">", as in "</script >".
        const size_t close = html.find('>', contentEnd);
        at = close == std::string::npos ? html.size() : close + 1;
    }
    return scripts;
}

}  // namespace weq
