// Windows command lines and the command processor's subset. Only the parameters' structure is
// interpreted here; every word of a command reaches the program as one argv element.
#include "CommandLine.h"

#include "Utf.h"
#include "win/Path.h"

namespace win {
namespace {

// Splits Windows command lines into arguments and turns the text after "/c" into a shell plan. For
// a plan, CommandText finds the command text, ReadCommands cuts it into commands with their
// joining operators, and ScriptWriter collects the script and its arguments as each command is
// written. A failure at any of these steps gives no plan, only a reason in error. SplitProgram and
// SplitCommandLine are separate from that path and use different quoting rules from ReadCommands.
// No state is kept between calls.
bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

// Only A to Z change (u'A' is 65, and 65 + 32 is u'a'), so letters outside ASCII must match
// exactly in the comparisons below.
char16_t LowerAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

bool EqualsNoCase(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

bool EndsWithNoCase(std::u16string_view text, std::u16string_view end) {
    // The size test comes first because the subtraction would wrap round for a text shorter than
    // the ending.
    return text.size() >= end.size() && EqualsNoCase(text.substr(text.size() - end.size()), end);
}

bool IsAsciiLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

// "C:\x", "c:/x", "\\?\C:\x": an absolute path with a drive.
bool IsAbsoluteWindowsPath(std::u16string_view word) {
    if (word.starts_with(u"\\\\?\\")) return true;
    // The separator is required: "C:x" and a bare "C:" do not count as absolute.
    return word.size() >= 3 && IsAsciiLetter(word[0]) && word[1] == u':' && (word[2] == u'\\' || word[2] == u'/');
}

// ---- the command processor's words ----

enum class Operator { None, And, Or, Then };

struct Command {
    std::vector<std::u16string> words;
    Operator next = Operator::None;  // joins this command to the following one
};

// Reads the commands of a /c text. Outside quotes: blanks separate words, ^ takes the next
// character literally, && || & join commands, and | < > ( ) are not accepted. Inside quotes
// every character is literal except "" (a literal quote) and the closing quote.
std::optional<std::vector<Command>> ReadCommands(std::u16string_view text, std::string& error) {
    std::vector<Command> commands(1);
    std::u16string word;
    // Kept apart from word.empty() so that a quoted empty word, "", still becomes an argument.
    bool inWord = false;
    bool inQuotes = false;
    const auto endWord = [&] {
        if (inWord) commands.back().words.push_back(word);
        word.clear();
        inWord = false;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (inQuotes) {
            if (c != u'"') {
                word += c;
            } else if (i + 1 < text.size() && text[i + 1] == u'"') {
                word += u'"';
                ++i;
            } else {
                inQuotes = false;
            }
            continue;
        }
        if (c == u'"') {
            inQuotes = inWord = true;
        } else if (IsBlank(c)) {
            endWord();
        } else if (c == u'^') {
            // Stepping over the next character here keeps it from being seen as an operator, blank
            // or quote: a^&b is the single word a&b.
            if (i + 1 < text.size()) word += text[++i];
            inWord = true;
        } else if (c == u'&' || (c == u'|' && i + 1 < text.size() && text[i + 1] == u'|')) {
            // The word touching the operator must be stored before the check below, or "a&&b"
            // would seem to have no command before &&.
            endWord();
            const bool doubled = i + 1 < text.size() && text[i + 1] == c;
            if (commands.back().words.empty()) {
                error = "a command is missing before an operator";
                return std::nullopt;
            }
            // A single | never gets here, so | always means Or. For &, "a&&b" gives And and "a&b"
            // gives Then.
            commands.back().next = c == u'|' ? Operator::Or : doubled ? Operator::And : Operator::Then;
            if (doubled) ++i;
            // The new command is empty until a word follows, which is how the check after the loop
            // notices a trailing operator.
            commands.emplace_back();
        } else if (c == u'|' || c == u'<' || c == u'>' || c == u'(' || c == u')' || c == u'\r' || c == u'\n') {
            error = "pipes, redirections, blocks and line breaks are not accepted";
            return std::nullopt;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inQuotes) {
        error = "a quote is not closed";
        return std::nullopt;
    }
    endWord();
    if (commands.back().words.empty()) {
        // "a &" (nothing after a sequence) is accepted by the command processor; && and || are not.
        if (commands.size() > 1 && commands[commands.size() - 2].next == Operator::Then) {
            commands.pop_back();
            // The last command must join to nothing, or PlanCommandProcessor would write a
            // separator after it.
            commands.back().next = Operator::None;
        } else {
            error = commands.size() > 1 ? "a command is missing after an operator" : "there is no command";
            return std::nullopt;
        }
    }
    return commands;
}

// ---- the shell script ----

class ScriptWriter {
public:
    // Appends the text as the next positional argument and writes its reference.
    void Argument(std::string text) {
        m_plan.arguments.push_back(std::move(text));
        // The number is the size after the push, so the first reference is "${1}". The braces
        // matter from the tenth on, since the shell reads $10 as $1 followed by 0. The double
        // quotes keep the value one word, even with blanks or wildcards in it.
        m_plan.script += "\"${" + std::to_string(m_plan.arguments.size()) + "}\"";
    }
    void Raw(const char* text) { m_plan.script += text; }
    ShellPlan Take() { return std::move(m_plan); }

private:
    ShellPlan m_plan;
};

// "cd", "chdir", and the glued forms "cd..", "cd\x".
std::optional<std::u16string> GluedCdTarget(std::u16string_view first) {
    for (std::u16string_view name : {std::u16string_view(u"chdir"), std::u16string_view(u"cd")}) {
        if (first.size() > name.size() && EqualsNoCase(first.substr(0, name.size()), name)) {
            const char16_t next = first[name.size()];
            // For "cd..\x" this returns "..\x". A name that merely starts the same way, such as
            // "cdrom", is left to run as a program.
            if (next == u'.' || next == u'\\' || next == u'/') return std::u16string(first.substr(name.size()));
        }
    }
    return std::nullopt;
}

// Joins all remaining words with single spaces, so an unquoted "cd My Folder" goes to "My Folder".
// In the glued form, the words after the first continue the glued target.
void WriteChangeDirectory(const Command& command, std::optional<std::u16string> glued, ScriptWriter& out) {
    std::u16string target = glued ? *glued : std::u16string();
    size_t first = 1;
    if (!glued && command.words.size() > 1 && EqualsNoCase(command.words[1], u"/d")) first = 2;
    for (size_t i = first; i < command.words.size(); ++i) {
        if (!target.empty()) target += u' ';
        target += command.words[i];
    }
    if (target.empty()) {
        out.Raw("pwd");  // a bare cd shows the current folder
        return;
    }
    // The -- keeps a target such as "-x" from being read as an option of cd.
    out.Raw("cd -- ");
    out.Argument(ToLinuxPath(target));
}

void WriteProgram(const Command& command, ScriptWriter& out) {
    std::u16string program = command.words[0];
    // A name without a separator or colon is left for the shell to search for. Only such a name
    // loses ".exe"; a program given by path keeps its full file name.
    const bool searched = program.find_first_of(u"\\/:") == std::u16string::npos;
    if (searched && EndsWithNoCase(program, u".exe")) program.resize(program.size() - 4);  // "node.exe" is node
    out.Argument(ToLinuxPath(program));
    for (size_t i = 1; i < command.words.size(); ++i) {
        const std::u16string& word = command.words[i];
        out.Raw(" ");
        // Only a word that is an absolute path from its first character is converted. Relative
        // paths and switches with a path inside, such as "/out:C:\x", pass through unchanged.
        out.Argument(IsAbsoluteWindowsPath(word) ? ToLinuxPath(word) : Utf16ToUtf8(word));
    }
}

// Skips the switches before /c (or /k) and returns the command text; null when there is none.
std::optional<std::u16string_view> CommandText(std::u16string_view parameters, bool& stripQuotes) {
    size_t i = 0;
    stripQuotes = false;
    while (true) {
        while (i < parameters.size() && IsBlank(parameters[i])) ++i;
        if (i + 1 >= parameters.size() || parameters[i] != u'/') return std::nullopt;
        const char16_t letter = LowerAscii(parameters[i + 1]);
        // The text starts right after the letter, so "/d /s /c dir" gives " dir" with stripQuotes
        // set, and "/cdir" gives "dir".
        if (letter == u'c' || letter == u'k') return parameters.substr(i + 2);
        if (letter == u's') stripQuotes = true;
        while (i < parameters.size() && !IsBlank(parameters[i])) ++i;  // /q, /d, /s, /u, /a, /e:on ...
    }
}

}  // namespace

ProgramAndRest SplitProgram(std::u16string_view commandLine) {
    ProgramAndRest result;
    size_t i = 0;
    bool inQuotes = false;
    for (; i < commandLine.size(); ++i) {
        const char16_t c = commandLine[i];
        if (c == u'"') {
            // Quotes are dropped wherever they stand, so "C:\My Dir"\a.exe is one name. An
            // unclosed quote takes in the rest of the line.
            inQuotes = !inQuotes;
        } else if (IsBlank(c) && !inQuotes) {
            break;
        } else {
            result.program += c;
        }
    }
    // This is a view into the caller's text, which must outlive the result.
    result.rest = commandLine.substr(i);
    return result;
}

std::vector<std::u16string> SplitCommandLine(std::u16string_view commandLine) {
    ProgramAndRest first = SplitProgram(commandLine);
    // The first entry is always present, even if empty. Moving the program out leaves first.rest
    // valid, since it views commandLine.
    std::vector<std::u16string> arguments{std::move(first.program)};
    std::u16string_view text = first.rest;
    size_t i = 0;
    while (true) {
        while (i < text.size() && IsBlank(text[i])) ++i;
        if (i >= text.size()) break;
        std::u16string argument;
        bool inQuotes = false;
        while (i < text.size()) {
            // Backslashes are counted before anything is added, because their meaning depends on
            // whether a quote follows the run.
            size_t backslashes = 0;
            while (i < text.size() && text[i] == u'\\') ++backslashes, ++i;
            if (i < text.size() && text[i] == u'"') {
                // Three backslashes and a quote give one backslash and a literal quote. Two and a
                // quote give one backslash, and the quote opens or closes a group.
                argument.append(backslashes / 2, u'\\');
                if (backslashes % 2 == 1) {
                    argument += u'"';
                } else if (inQuotes && i + 1 < text.size() && text[i + 1] == u'"') {
                    // The pair adds one quote and the group stays open.
                    argument += u'"';
                    ++i;
                } else {
                    inQuotes = !inQuotes;
                }
                ++i;
                continue;
            }
            argument.append(backslashes, u'\\');
            // Tested after the backslashes are added, so an argument ending in a backslash, like
            // C:\dir\, keeps it.
            if (i >= text.size() || (IsBlank(text[i]) && !inQuotes)) break;
            argument += text[i++];
        }
        arguments.push_back(std::move(argument));
    }
    return arguments;
}

bool IsCommandProcessor(std::u16string_view program) {
    // Only the last path component is compared, so C:\Windows\System32\CMD.EXE matches. Quotes are
    // not removed here, so the caller passes a name already split off.
    const size_t slash = program.find_last_of(u"\\/");
    const std::u16string_view name = slash == std::u16string_view::npos ? program : program.substr(slash + 1);
    return EqualsNoCase(name, u"cmd.exe") || EqualsNoCase(name, u"cmd");
}

std::optional<ShellPlan> PlanCommandProcessor(std::u16string_view parameters, std::string& error) {
    bool stripQuotes = false;
    std::optional<std::u16string_view> text = CommandText(parameters, stripQuotes);
    if (!text) {
        error = "only /c (or /k) with a command is accepted";
        return std::nullopt;
    }
    std::u16string command(*text);
    if (stripQuotes) {  // /s: the first and the last quote go, whatever lies between
        const size_t open = command.find(u'"');
        const size_t close = command.rfind(u'"');
        if (open != std::u16string::npos && close != open) {
            // The later quote goes first, so that the position of the earlier one stays right.
            // With /s, "a "b" c" in outer quotes becomes a "b" c. A lone quote is left in place,
            // and ReadCommands then reports it as not closed.
            command.erase(close, 1);
            command.erase(open, 1);
        }
    }
    std::optional<std::vector<Command>> commands = ReadCommands(command, error);
    if (!commands) return std::nullopt;
    ScriptWriter out;
    for (const Command& each : *commands) {
        // There is always a first word, because ReadCommands never returns a command without one.
        const std::u16string& first = each.words[0];
        std::optional<std::u16string> glued = GluedCdTarget(first);
        if (glued || EqualsNoCase(first, u"cd") || EqualsNoCase(first, u"chdir")) {
            WriteChangeDirectory(each, glued, out);
        } else if (IsCommandProcessor(first)) {
            error = "a command processor inside the command is not accepted";
            return std::nullopt;
        } else {
            WriteProgram(each, out);
        }
        // For "cd C:\x && node a.js" the finished script is cd -- "${1}" && "${2}" "${3}", with
        // the folder, node and a.js as its arguments.
        switch (each.next) {
        case Operator::And: out.Raw(" && "); break;
        case Operator::Or: out.Raw(" || "); break;
        case Operator::Then: out.Raw("; "); break;
        case Operator::None: break;
        }
    }
    return out.Take();
}

}  // namespace win
