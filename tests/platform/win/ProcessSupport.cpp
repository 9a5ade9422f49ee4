/*
 * Reads Linux's /proc to tell whether a process still runs and which processes descend from it,
 * and adds polling, pipe reading and output splitting. Each query takes a new look at /proc, so
 * its answer can be stale once returned. ProcessReaper uses the same tree walk to kill what is
 * left under each watched pid.
 */
#include "ProcessSupport.h"

#include <dirent.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace testing_support {
namespace {

struct Stat {
    pid_t parent = 0;
    char state = '?';
};

bool ReadStat(pid_t pid, Stat& stat) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(file, line)) return false;
    // The command name stands in parentheses and may itself hold spaces or ")", so the fields
    // count from the last one: "7 (a) b) S 1" gives state S and parent 1.
    const size_t close = line.rfind(')');
    if (close == std::string::npos) return false;
    std::istringstream rest(line.substr(close + 1));
    rest >> stat.state >> stat.parent;
    return true;
}

std::map<pid_t, Stat> AllProcesses() {
    std::map<pid_t, Stat> all;
    DIR* proc = opendir("/proc");
    while (dirent* entry = proc ? readdir(proc) : nullptr) {
        const pid_t pid = static_cast<pid_t>(std::atol(entry->d_name));
        Stat stat;
        if (pid > 0 && ReadStat(pid, stat)) all[pid] = stat;
    }
    if (proc) closedir(proc);
    return all;
}

}  // namespace

bool IsRunning(pid_t pid) {
    Stat stat;
    return ReadStat(pid, stat) && stat.state != 'Z' && stat.state != 'X';
}

std::set<pid_t> Descendants(pid_t root) {
    const std::map<pid_t, Stat> all = AllProcesses();
    std::set<pid_t> found;
    // The map runs in pid order and a child can have a lower pid than its parent, so passes repeat
    // until one adds nothing.
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [pid, stat] : all)
            if (stat.state != 'Z' && (stat.parent == root || found.count(stat.parent)) && found.insert(pid).second)
                grew = true;
    }
    return found;
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

std::string ReadAll(win::HANDLE readEnd) {
    std::string out;
    char buffer[4096];
    win::DWORD got = 0;
    while (win::ReadFile(readEnd, buffer, sizeof buffer, &got, nullptr) && got > 0) out.append(buffer, got);
    return out;
}

std::vector<std::string> Fields(const std::string& output) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t end; (end = output.find('\0', start)) != std::string::npos; start = end + 1)
        fields.push_back(output.substr(start, end - start));
    return fields;
}

ProcessReaper::~ProcessReaper() {
    for (pid_t pid : m_pids) {
        // Descendants go first: once the watched process is dead, its children get another parent
        // and this walk no longer finds them.
        for (pid_t descendant : Descendants(pid)) kill(descendant, SIGKILL);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, WNOHANG);
    }
}

}  // namespace testing_support
