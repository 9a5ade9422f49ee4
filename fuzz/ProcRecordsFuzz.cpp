// What the Windows layer reads of /proc for its process snapshots, job keeper and process trees:
// a process's stat record and the name of its executable (the exe link's target, else the first
// word of its cmdline, else the record's short name).
//
// The input: the stat record up to the first line feed, then the exe link's target up to the
// next one, then the cmdline bytes (zero bytes and all).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ProcFs.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

// Blanks as the record's reader takes them (the classic locale's white space).
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

size_t FieldsIn(std::string_view text) {
    size_t fields = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if (!IsBlank(text[i]) && (i == 0 || IsBlank(text[i - 1]))) ++fields;
    return fields;
}

// A record of the fields the reader keeps, the others zero.
std::string RecordOf(const win::ProcStat& stat) {
    std::string line = std::to_string(stat.pid) + " (" + stat.comm + ") " + stat.state + " " +
                       std::to_string(stat.parent) + " " + std::to_string(stat.group);
    for (int number = 6; number <= 22; ++number) {
        line += ' ';
        line += number == 20 ? std::to_string(stat.threads) : number == 22 ? std::to_string(stat.startTime) : "0";
    }
    return line;
}

// A record is read when the text after its name's closing parenthesis has the fields up to the
// start time (the 22nd); the name is what the parentheses enclose, and writing the fields read
// as a record again gives the same fields.
void StatRecord(std::string_view line) {
    constexpr pid_t kPid = 4321;
    const std::optional<win::ProcStat> stat = win::ParseProcStat(kPid, line);
    const size_t open = line.find('('), close = line.rfind(')');
    const bool named = open != std::string_view::npos && close != std::string_view::npos && open <= close;
    Check(stat.has_value() == (named && FieldsIn(line.substr(close + 1)) >= 20));
    if (!stat) return;
    Check(stat->pid == kPid && stat->comm == line.substr(open + 1, close - open - 1));
    Check(!IsBlank(stat->state));
    const std::optional<win::ProcStat> again = win::ParseProcStat(kPid, RecordOf(*stat));
    Check(again && again->comm == stat->comm && again->state == stat->state && again->parent == stat->parent &&
          again->group == stat->group && again->threads == stat->threads && again->startTime == stat->startTime);
}

// The executable's name is a base name (no "/"), the end of the first source that gives one.
void ExecutableName(std::string_view exeTarget, std::string_view cmdline) {
    const std::string comm = "short";
    const std::string name = win::ExecutableBaseNameOf(exeTarget, cmdline, comm);
    Check(name.find('/') == std::string::npos);
    std::string_view source = exeTarget;
    if (source.ends_with(" (deleted)")) source.remove_suffix(10);
    if (exeTarget.empty()) source = cmdline.substr(0, cmdline.find('\0'));
    if (!exeTarget.empty() || !source.empty())
        Check(source.ends_with(name) && (name.size() == source.size() || source[source.size() - name.size() - 1] == '/'));
    else
        Check(name == comm);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t first = input.find('\n');
    StatRecord(input.substr(0, first));
    if (first == std::string_view::npos) return 0;
    const size_t second = input.find('\n', first + 1);
    const std::string_view exeTarget = input.substr(first + 1, second == std::string_view::npos ? second : second - first - 1);
    ExecutableName(exeTarget, second == std::string_view::npos ? std::string_view() : input.substr(second + 1));
    return 0;
}
