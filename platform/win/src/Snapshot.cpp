// Process snapshots from /proc, with executable names shown the Windows way.
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <vector>

#include "Handles.h"
#include "JobKeeper.h"
#include "ProcFs.h"
#include "Processes.h"
#include "Utf.h"
#include "win/Automation.h"

namespace win {
namespace {

struct SnapshotObject : KernelObject {
    std::mutex mutex;
    std::vector<PROCESSENTRY32W> entries;
    size_t next = 0;
};

bool EndsWithExeNoCase(const std::string& name) {
    if (name.size() < 4) return false;
    std::string end = name.substr(name.size() - 4);
    for (char& c : end) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return end == ".exe";
}

// The executable's base name the Windows way: "node" -> "node.exe", "nodejs" -> "node.exe", the
// shell of a process started as cmd.exe -> "cmd.exe"; every other name gets ".exe" unless it ends
// with it already.
std::string WindowsExecutableName(const ProcStat& process, std::string name) {
    if (IsCommandProcessorProcess(process.pid) && (name == "sh" || name == "dash" || name == "bash")) return "cmd.exe";
    if (name == "nodejs") name = "node";
    if (!EndsWithExeNoCase(name)) name += ".exe";
    return name;
}

// The process whose tree the snapshots show (automation::LimitProcessSnapshots); 0: all.
std::atomic<DWORD> g_snapshotRoot{0};

// The processes of the root's tree (the root among them), by the parent links of the list.
std::set<pid_t> TreeOf(pid_t root, const std::vector<ProcStat>& processes) {
    std::multimap<pid_t, pid_t> children;
    for (const ProcStat& process : processes) children.emplace(process.parent, process.pid);
    std::set<pid_t> tree{root};
    std::vector<pid_t> pending{root};
    while (!pending.empty()) {
        const pid_t parent = pending.back();
        pending.pop_back();
        for (auto [it, end] = children.equal_range(parent); it != end; ++it)
            if (tree.insert(it->second).second) pending.push_back(it->second);
    }
    return tree;
}

bool CopyEntry(HANDLE snapshot, PROCESSENTRY32W* entry, bool first) {
    std::shared_ptr<SnapshotObject> object = FindHandleOf<SnapshotObject>(snapshot);
    if (!object) {
        SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    if (!entry || entry->dwSize < sizeof(PROCESSENTRY32W)) {
        SetLastError(ERROR_BAD_LENGTH);
        return false;
    }
    std::lock_guard lock(object->mutex);
    if (first) object->next = 0;
    if (object->next >= object->entries.size()) {
        SetLastError(ERROR_NO_MORE_FILES);
        return false;
    }
    const DWORD size = entry->dwSize;
    *entry = object->entries[object->next++];
    entry->dwSize = size;
    return true;
}

}  // namespace

HANDLE CreateToolhelp32Snapshot(DWORD flags, DWORD /*processId*/) {
    auto snapshot = std::make_shared<SnapshotObject>();
    if (flags & TH32CS_SNAPPROCESS) {
        const std::vector<ProcStat> processes = ReadAllProcesses();
        if (processes.empty()) {  // this process at least runs: /proc cannot be read
            SetLastError(ERROR_ACCESS_DENIED);
            return INVALID_HANDLE_VALUE;
        }
        const pid_t root = static_cast<pid_t>(g_snapshotRoot.load());
        const std::set<pid_t> tree = root ? TreeOf(root, processes) : std::set<pid_t>();
        for (const ProcStat& process : processes) {
            if (process.state == 'Z' || process.state == 'X') continue;
            if (root && !tree.count(process.pid)) continue;
            const std::string executable = ExecutableBaseName(process);
            if (executable == kJobKeeperProgram) continue;  // part of a job object, no process on Windows
            PROCESSENTRY32W entry{};
            entry.dwSize = sizeof entry;
            entry.th32ProcessID = static_cast<DWORD>(process.pid);
            entry.th32ParentProcessID = static_cast<DWORD>(process.parent);
            entry.cntThreads = static_cast<DWORD>(process.threads);
            const std::u16string name = Utf8ToUtf16(WindowsExecutableName(process, executable));
            name.copy(entry.szExeFile, std::min<size_t>(name.size(), MAX_PATH - 1));
            snapshot->entries.push_back(entry);
        }
    }
    return AddHandle(std::move(snapshot));
}

namespace automation {
void LimitProcessSnapshots(DWORD rootProcessId) { g_snapshotRoot = rootProcessId; }
}  // namespace automation

BOOL Process32FirstW(HANDLE snapshot, PROCESSENTRY32W* entry) { return CopyEntry(snapshot, entry, true); }
BOOL Process32NextW(HANDLE snapshot, PROCESSENTRY32W* entry) { return CopyEntry(snapshot, entry, false); }

}  // namespace win
