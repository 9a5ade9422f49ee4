// Reading /proc/<pid>/stat, exe and cmdline.
#include "ProcFs.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace win {
namespace {

// A path without a slash comes back whole; one that ends in a slash gives an empty name.
std::string BaseName(std::string path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// A process that has gone has no stat file, so a failed open or read is reported as null.
std::optional<ProcStat> ReadProcStat(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!file || !std::getline(file, line)) return std::nullopt;
    return ParseProcStat(pid, line);
}

std::optional<ProcStat> ParseProcStat(pid_t pid, std::string_view line) {
    // "pid (comm) state ppid pgrp ...": the name may hold blanks and parentheses.
    const size_t open = line.find('(');
    // Searching from the end keeps a ")" inside the name: "7 (a) b) S 1" gives the name "a) b" and
    // leaves " S 1" for the fields.
    const size_t close = line.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open) return std::nullopt;
    ProcStat stat;
    stat.pid = pid;
    stat.comm = line.substr(open + 1, close - open - 1);
    std::istringstream fields(std::string(line.substr(close + 1)));
    std::string field;
    // Fields after the name, numbered as proc(5) numbers them from 3.
    for (int number = 3; fields >> field; ++number) {
        switch (number) {
        case 3: stat.state = field.empty() ? '?' : field[0]; break;
        case 4: stat.parent = static_cast<pid_t>(std::atol(field.c_str())); break;
        case 5: stat.group = static_cast<pid_t>(std::atol(field.c_str())); break;
        case 20: stat.threads = std::atol(field.c_str()); break;
        // The start time is the last field needed, and reaching it is the only way to succeed. A
        // line that stops before field 22 falls out of the loop and gives null.
        case 22: stat.startTime = std::strtoull(field.c_str(), nullptr, 10); return stat;
        default: break;
        }
    }
    return std::nullopt;
}

std::vector<ProcStat> ReadAllProcesses() {
    std::vector<ProcStat> processes;
    DIR* proc = opendir("/proc");
    if (!proc) return processes;
    while (dirent* entry = readdir(proc)) {
        char* end = nullptr;
        const long pid = std::strtol(entry->d_name, &end, 10);
        // Drops entries that are not processes: "self" converts to 0, and a name with anything
        // after its digits leaves end short of the terminator.
        if (pid <= 0 || *end != '\0') continue;
        // A process may end between the listing and this read; it is then left out.
        if (std::optional<ProcStat> stat = ReadProcStat(static_cast<pid_t>(pid))) processes.push_back(*stat);
    }
    closedir(proc);
    return processes;
}

std::string ExecutableBaseName(const ProcStat& process) {
    const std::string folder = "/proc/" + std::to_string(process.pid);
    char target[4096];
    // readlink adds no terminating zero, so the name is taken by the returned length.
    const ssize_t length = readlink((folder + "/exe").c_str(), target, sizeof target - 1);
    if (length > 0) return ExecutableBaseNameOf(std::string_view(target, static_cast<size_t>(length)), {}, process.comm);
    // Another user's process: the first word of its command line, else the kernel's short name.
    std::ifstream cmdline(folder + "/cmdline");
    std::string first;
    // Arguments are separated by zero bytes, so this reads the first one only. A kernel thread has
    // an empty command line; first then stays empty and comm is used.
    if (cmdline) std::getline(cmdline, first, '\0');
    return ExecutableBaseNameOf({}, first, process.comm);
}

std::string ExecutableBaseNameOf(std::string_view exeTarget, std::string_view cmdline, const std::string& comm) {
    if (!exeTarget.empty()) {
        constexpr std::string_view kDeleted = " (deleted)";
        // The kernel adds this suffix once the file is unlinked: "/usr/bin/node (deleted)" still
        // gives "node".
        if (exeTarget.ends_with(kDeleted)) exeTarget.remove_suffix(kDeleted.size());
        return BaseName(std::string(exeTarget));
    }
    // Without a zero byte, find gives npos and the whole text is the first word.
    const std::string_view first = cmdline.substr(0, cmdline.find('\0'));
    return first.empty() ? comm : BaseName(std::string(first));
}

// Judges by the pid alone, so a new process that reuses the number counts as alive. A caller that
// means one particular process must compare startTime as well.
bool IsAlive(pid_t pid) {
    std::optional<ProcStat> stat = ReadProcStat(pid);
    return stat && stat->state != 'Z' && stat->state != 'X';
}

}  // namespace win
