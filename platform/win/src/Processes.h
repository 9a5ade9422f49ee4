#pragma once
// Process internals shared by process creation and shell execution.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ProcessTree.h"
#include "win/Process.h"

namespace win {

struct LaunchRequest {
    std::string program;            // a resolved Linux path
    std::vector<std::string> argv;  // argv[0] included
    std::string directory;          // empty: the caller's
    bool inheritHandles = false;
    bool useStdHandles = false;
    HANDLE stdHandles[3] = {nullptr, nullptr, nullptr};  // with useStdHandles; null is /dev/null
    bool commandProcessor = false;  // started as cmd.exe: shown so in snapshots
    std::vector<int> passedDescriptors;  // stay open in the child under their numbers (3 and up)
    bool suspended = false;              // runs nothing of the program until ResumeThread
};

// Starts the process and returns a new process handle, or null with the thread's last error set.
HANDLE StartProcess(const LaunchRequest& request, DWORD* processId);

// The process behind a process handle; null for any other handle.
struct ProcessObject;
std::shared_ptr<ProcessObject> FindProcess(HANDLE handle);
// Where the process's tree starts, for finding it again from another process; none when the
// process has ended.
std::optional<TreeRoot> RunningTreeRoot(ProcessObject& process);
// TerminateProcess's work: ends the process and its tree and gives it the exit code; false when
// the process had ended before (its remaining descendants are still ended).
bool EndProcessTree(ProcessObject& process, UINT exitCode);
// Makes a process that has not yet been resumed keep its whole tree: it becomes a child
// subreaper (PR_SET_CHILD_SUBREAPER) before its program runs, so that a descendant that detaches
// (setsid) and loses its parent is adopted by it instead of by init, and is still found through
// the parent links. No effect on a process that runs already.
void KeepOrphansInTree(ProcessObject& process);
// Waits up to the time given (INFINITE: for ever) for the process to end; whether it did.
bool WaitForProcessEnd(ProcessObject& process, DWORD milliseconds);

// The Linux path of a program named the Windows way, as CreateProcessW finds it; empty when there
// is no such executable file (the last error is then set).
std::string ResolveProgram(const std::u16string& name);

// Builds the request that runs "cmd.exe <parameters>"; false (last error set) when the
// parameters lie outside the accepted subset.
bool PlanCommandProcessorLaunch(std::u16string_view parameters, LaunchRequest& request);

}  // namespace win

namespace win {

// Whether pid is a process that this library started as cmd.exe and that has not been reaped.
bool IsCommandProcessorProcess(int pid);

// write() that reports a reader that has gone as EPIPE instead of letting SIGPIPE end the process.
ssize_t WriteWithoutSignal(int fd, const void* data, size_t size);

// File descriptors behind handles, for the standard streams of a new process.
// -1 for a handle that is no file, pipe end or standard stream.
int DescriptorOf(HANDLE handle);
// The descriptors of every inheritable handle, ascending.
std::vector<int> InheritableDescriptors();

}  // namespace win
