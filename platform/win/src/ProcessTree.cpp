// Ending a process tree, found through /proc.
#include "ProcessTree.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "ProcFs.h"

namespace win {
namespace {

// This process and its ancestors: never ended by a tree walk.
std::set<pid_t> ProtectedProcesses() {
    std::set<pid_t> result;
    for (pid_t pid = getpid(); pid > 0 && result.insert(pid).second;) {
        std::optional<ProcStat> stat = ReadProcStat(pid);
        if (!stat) break;
        pid = stat->parent;
    }
    return result;
}

bool HasEnded(const ProcStat& stat) { return stat.state == 'Z' || stat.state == 'X'; }

// The root's descendants by parent links, plus members of the root's process group (withGroup)
// and their descendants; the root itself when it still runs.
std::map<pid_t, pid_t> TreeMembers(const TreeRoot& root, const std::set<pid_t>& excluded) {
    std::map<pid_t, ProcStat> alive;
    for (const ProcStat& stat : ReadAllProcesses())
        if (!HasEnded(stat) && !excluded.count(stat.pid)) alive.emplace(stat.pid, stat);
    std::map<pid_t, pid_t> members;  // pid -> parent
    if (alive.count(root.pid)) members.emplace(root.pid, alive[root.pid].parent);
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [pid, stat] : alive) {
            if (members.count(pid)) continue;
            if (members.count(stat.parent) || (root.withGroup && stat.group == root.pid)) {
                members.emplace(pid, stat.parent);
                grew = true;
            }
        }
    }
    return members;
}

// Whether the root's pid now names a process that started after the root: the root has gone and
// its pid was given again, so neither its children nor a group of that number are the root's.
bool PidWasReused(const TreeRoot& root) {
    if (root.startTime == 0) return false;
    std::optional<ProcStat> stat = ReadProcStat(root.pid);
    return stat && !HasEnded(*stat) && stat->startTime != root.startTime;
}

}  // namespace

void EndTree(const TreeRoot& root) {
    if (root.pid <= 0 || PidWasReused(root)) return;
    constexpr int kMaxRounds = 50;
    const std::set<pid_t> excluded = ProtectedProcesses();
    std::map<pid_t, pid_t> members;
    for (int round = 0; round < kMaxRounds; ++round) {
        const std::map<pid_t, pid_t> found = TreeMembers(root, excluded);
        bool newMember = false;
        for (const auto& [pid, parent] : found) {
            if (members.emplace(pid, parent).second) {
                kill(pid, SIGSTOP);
                newMember = true;
            }
        }
        if (!newMember) break;
    }
    std::vector<std::pair<int, pid_t>> byDepth;
    for (const auto& [pid, parent] : members) {
        int depth = 0;
        for (pid_t up = parent; members.count(up) && depth <= static_cast<int>(members.size()); up = members[up]) ++depth;
        byDepth.emplace_back(depth, pid);
    }
    std::sort(byDepth.rbegin(), byDepth.rend());
    for (const auto& [depth, pid] : byDepth) kill(pid, SIGKILL);
}

}  // namespace win
