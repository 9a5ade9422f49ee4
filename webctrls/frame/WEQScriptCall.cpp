/*
 * Builds script text in two strings that grow side by side: the call, opened by the constructor
 * and extended by each Add method, and the prefix, which only array arguments fill. Every Add
 * method calls Separate before it writes. After Finish, ControlScript can join prefix, element
 * name and call into one script.
 */
#include "frame/WEQScriptCall.h"

#include <charconv>

#include "orv/ScriptText.h"

namespace ORV {

namespace {

constexpr int kDoubleDecimals = 2;

void AppendInt(std::string& out, int value) {
    // Sixteen characters hold any 32-bit int (-2147483648 takes 11), so the conversion's error
    // code needs no check.
    char digits[16];
    const std::to_chars_result result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

}  // namespace

WEQScriptCall::WEQScriptCall(std::string_view method) {
    m_call.reserve(method.size() + 32);
    m_call.append(method);
    m_call += '(';
}

void WEQScriptCall::Separate() {
    if (!m_firstArgument) m_call += ',';
    m_firstArgument = false;
}

void WEQScriptCall::AddText(std::string_view text) {
    Separate();
    AppendScriptLiteral(m_call, text);
}

void WEQScriptCall::AddInt(int value) {
    Separate();
    AppendInt(m_call, value);
}

void WEQScriptCall::AddBool(bool value) {
    Separate();
    m_call += value ? '1' : '0';
}

void WEQScriptCall::AddDouble(double value) {
    Separate();
    AppendScriptFixed(m_call, value, kDoubleDecimals);
}

void WEQScriptCall::AddImagePath(std::string_view imageFolder, std::string_view path) {
    Separate();
    std::string full;
    full.reserve(imageFolder.size() + 1 + path.size());
    full.append(imageFolder);
    full += '/';
    full.append(path);
    AppendScriptLiteral(m_call, full);
}

// The call receives just the variable name; declaration and pushes go to the prefix, which must
// run first. Arrays in one call need different variable names, or the later declaration replaces
// the earlier contents.
void WEQScriptCall::AddArray(std::string_view variable, const ORVArray& items) {
    Separate();
    m_call.append(variable);
    m_prefix += "var ";
    m_prefix.append(variable);
    m_prefix += " = [];";
    for (int i = 0; i < items.GetCount(); ++i) {
        m_prefix.append(variable);
        m_prefix += ".push(";
        const StrWrapper text = items[i].AsString();
        AppendScriptLiteral(m_prefix, std::string_view(text.GetText(), text.GetLength()));
        m_prefix += ");";
    }
}

// Call once, after the last argument; anything added later would land behind the closing
// parenthesis.
void WEQScriptCall::Finish() { m_call += ");"; }

std::string FormatDouble(double value) { return FormatScriptFixed(value, kDoubleDecimals); }

std::string ControlScript(std::string_view prefix, std::string_view element, std::string_view call) {
    std::string script;
    script.reserve(prefix.size() + element.size() + 1 + call.size());
    script.append(prefix);
    script.append(element);
    script += '.';
    script.append(call);
    return script;
}

std::string VisibilityScript(std::string_view element, bool visible) {
    std::string script = "$(";
    // The "#" joins the name before escaping, so the whole selector is one literal.
    AppendScriptLiteral(script, "#" + std::string(element), '\'');
    script += ").css({\"display\":\"";
    script += visible ? "block" : "none";
    script += "\",});";
    return script;
}

}  // namespace ORV
