#pragma once
// Windows command lines: splitting into arguments, and the command processor's subset that
// "cmd.exe /c" runs (docs/win.md, "The command processor").
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace win {

// The program name at the start of a command line by CreateProcess's rule (double quotes group,
// no escapes, ends at a blank outside quotes), and where the rest begins.
struct ProgramAndRest {
    std::u16string program;
    std::u16string_view rest;  // after the program name, blanks not skipped
};
ProgramAndRest SplitProgram(std::u16string_view commandLine);

// Every argument by the C runtime's rules: blanks separate outside quotes; 2n backslashes before
// a quote are n backslashes and the quote groups; 2n+1 are n and a literal quote; other
// backslashes are literal; "" inside quotes is a literal quote. The first argument is read as
// SplitProgram reads it.
std::vector<std::u16string> SplitCommandLine(std::u16string_view commandLine);

// Whether a program name stands for the command processor ("cmd", "cmd.exe", any case, with or
// without a Windows folder).
bool IsCommandProcessor(std::u16string_view program);

// What "cmd.exe <parameters>" runs: a fixed /bin/sh script made only of the plan's own words, and
// the command's texts as the script's positional arguments ($1, $2, ...), so that no text of the
// command is ever read by the shell's parser.
struct ShellPlan {
    std::string script;
    std::vector<std::string> arguments;
};
// Null (with a reason in error) for what the subset does not accept.
std::optional<ShellPlan> PlanCommandProcessor(std::u16string_view parameters, std::string& error);

}  // namespace win
