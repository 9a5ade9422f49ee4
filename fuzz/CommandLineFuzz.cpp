// Windows command lines as the Windows layer reads them (program and arguments by the C runtime's
// rules; the command processor's "/c" text planned as a shell script), and what the application
// hands the command processor and reads of processes for its editor's watcher: the watcher's
// parameters for a work folder, the executable names of a process snapshot, the exit code told.
//
// The input's first byte says how the rest is text: even, UTF-8 (ill-formed sequences U+FFFD);
// odd, UTF-16 units (little-endian pairs, lone surrogates and all).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "CommandLine.h"
#include "Watcher.h"
#include "orv/TextConversion.h"
#include "win/Path.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

std::u16string TextOf(std::string_view bytes) {
    if (bytes.empty() || bytes[0] % 2 == 0) return ORV::Utf8ToUtf16(std::string(bytes.substr(bytes.empty() ? 0 : 1)));
    std::u16string text;
    for (size_t i = 1; i + 1 < bytes.size(); i += 2)
        text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8);
    return text;
}

// An argument written so that the C runtime's rules read exactly it back: in quotes, a quote as
// \", the backslashes before a quote or the closing quote doubled.
std::u16string Quoted(std::u16string_view argument) {
    std::u16string out = u"\"";
    size_t backslashes = 0;
    for (char16_t c : argument) {
        if (c == u'\\') {
            ++backslashes;
        } else {
            out.append(c == u'"' ? 2 * backslashes + 1 : backslashes, u'\\');
            out += c;
            backslashes = 0;
        }
    }
    return out.append(2 * backslashes, u'\\') + u"\"";
}

// The program (quotes group, no escapes: it holds none) and the arguments as one line.
std::u16string LineOf(const std::vector<std::u16string>& arguments) {
    std::u16string line = u"\"" + arguments[0] + u"\"";
    for (size_t i = 1; i < arguments.size(); ++i) line += u" " + Quoted(arguments[i]);
    return line;
}

// Any line: its program holds no quote, and the arguments written again read back the same.
void SplitLine(std::u16string_view text) {
    const std::vector<std::u16string> arguments = win::SplitCommandLine(text);
    Check(!arguments.empty() && arguments[0] == win::SplitProgram(text).program);
    Check(arguments[0].find(u'"') == std::u16string::npos);
    Check(win::SplitCommandLine(LineOf(arguments)) == arguments);
}

// Arguments separated by U+0001, each as the line's words read it back.
void Arguments(std::u16string_view text) {
    std::vector<std::u16string> arguments{u"C:\\Program Files\\app.exe"};
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(u'\x01', start), text.size());
        arguments.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    Check(win::SplitCommandLine(LineOf(arguments)) == arguments);
}

// A planned "/c" text is only the plan's own words and references "${1}", "${2}", ... in order,
// one for each argument: nothing of the command reaches the shell's parser.
void CommandProcessor(std::u16string_view text) {
    std::string error;
    const std::optional<win::ShellPlan> plan = win::PlanCommandProcessor(text, error);
    if (!plan) {
        Check(!error.empty());
        return;
    }
    std::string words;
    size_t references = 0;
    for (size_t i = 0; i < plan->script.size();) {
        const std::string reference = "\"${" + std::to_string(references + 1) + "}\"";
        if (plan->script.compare(i, reference.size(), reference) == 0) {
            ++references;
            words += '@';
            i += reference.size();
        } else {
            words += plan->script[i++];
        }
    }
    Check(references == plan->arguments.size());
    for (std::string_view word : {"cd -- @", "pwd", " && ", " || ", "; ", " @", "@"}) {
        for (size_t at; (at = words.find(word)) != std::string::npos;) words.replace(at, word.size(), "#");
    }
    Check(words.find_first_not_of('#') == std::string::npos);
}

// The watcher's parameters for a work folder "C:\...": the command processor changes to exactly
// that folder and runs exactly its watcher, whatever the folder's name holds.
void WatcherFolder(std::u16string_view text) {
    std::u16string folder = u"C:\\" + std::u16string(text);
    std::erase(folder, u'\0');  // a Windows path ends at its first zero
    std::string error;
    const std::optional<win::ShellPlan> plan = win::PlanCommandProcessor(WatcherParameters(folder), error);
    Check(plan && plan->script == "cd -- \"${1}\" && \"${2}\"");
    Check(plan->arguments == (std::vector<std::string>{win::ToLinuxPath(folder),
                                                        win::ToLinuxPath(folder + u"\\npm\\orv-watcher")}));
}

// A snapshot's executable name (a buffer of MAX_PATH units ending in zero) is the watcher's
// Node.js exactly when it reads "node.exe"; the exit code is told in the text of an ended watcher.
void WatcherReads(std::u16string_view text, std::string_view bytes) {
    char16_t exeFile[win::MAX_PATH] = {};
    text.substr(0, win::MAX_PATH - 1).copy(exeFile, win::MAX_PATH - 1);
    Check(IsNodeExecutableName(exeFile) == (std::u16string_view(exeFile) == u"node.exe"));
    uint32_t code = 0;
    for (size_t i = 0; i < 4 && i < bytes.size(); ++i) code |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    const std::u16string told = ORV::Utf8ToUtf16(std::to_string(code));
    for (WatcherStart start : {WatcherStart::Running, WatcherStart::NotLaunched, WatcherStart::NoNode,
                               WatcherStart::Ended, WatcherStart::TimedOut}) {
        const std::u16string said = WatcherStartText(start, code);
        Check(said.empty() == (start == WatcherStart::Running));
        if (start == WatcherStart::Ended) Check(said.find(told) != std::u16string::npos);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::u16string text = TextOf(bytes);
    SplitLine(text);
    Arguments(text);
    CommandProcessor(text);
    WatcherFolder(text);
    WatcherReads(text, bytes);
    return 0;
}
