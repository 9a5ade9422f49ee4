#pragma once
// What /proc tells about processes.
#include <sys/types.h>

#include <optional>
#include <string>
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
// Every process, zombies included.
std::vector<ProcStat> ReadAllProcesses();
// The base name of the process's executable ("node", "dash"); from its command line or its
// short name when the executable cannot be read.
std::string ExecutableBaseName(const ProcStat& process);
// Runs and has not ended (a zombie has ended).
bool IsAlive(pid_t pid);

}  // namespace win
