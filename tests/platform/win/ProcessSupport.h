// Helpers of the process tests: reading a child's output, watching processes, and making sure
// that nothing a test started outlives it.
#pragma once
#include <signal.h>
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "win/Process.h"

namespace testing_support {

// Runs and has not ended.
bool IsRunning(pid_t pid);
// The pids of the process's living descendants.
std::set<pid_t> Descendants(pid_t root);
// Polls condition until it holds or the bound passes.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds bound = std::chrono::seconds(10));
// Reads a pipe's read end until every write end is closed.
std::string ReadAll(win::HANDLE readEnd);
// Splits the NUL-ended fields that PrintArgs writes.
std::vector<std::string> Fields(const std::string& output);

// Kills the processes it was told about, and their descendants, when the test ends.
class ProcessReaper {
public:
    ~ProcessReaper();
    void Watch(pid_t pid) { m_pids.insert(pid); }

private:
    std::set<pid_t> m_pids;
};

}  // namespace testing_support
