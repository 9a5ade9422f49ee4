#pragma once
// What /proc tells about processes.
#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace win {

struct ProcStat {
    pid_t pid = 0;
    pid_t parent = 0;
    pid_t group = 0;
    char state = '?';  // 'Z' for a process that has ended and waits to be reaped
    long threads = 0;
    unsigned long long startTime = 0;  // clock ticks after boot; tells a reused pid apart
    std::string comm;
};

std::optional<ProcStat> ReadProcStat(pid_t pid);
// The fields of a /proc/<pid>/stat line ("pid (comm) state ppid pgrp ..."): the name is what lies
// between the first "(" and the last ")"; null when the line is no such record.
std::optional<ProcStat> ParseProcStat(pid_t pid, std::string_view line);
// Every process, zombies included.
std::vector<ProcStat> ReadAllProcesses();
// The base name of the process's executable ("node", "dash"); from its command line or its
// short name when the executable cannot be read.
std::string ExecutableBaseName(const ProcStat& process);
// The same from what /proc gives: the target of the exe link (empty when it cannot be read, and
// without its " (deleted)"), else the first word of the cmdline bytes (up to a zero byte), else comm.
std::string ExecutableBaseNameOf(std::string_view exeTarget, std::string_view cmdline, const std::string& comm);
// Runs and has not ended (a zombie has ended).
bool IsAlive(pid_t pid);

}  // namespace win
