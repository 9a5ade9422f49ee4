#pragma once
// Process internals shared by process creation and shell execution.
#include <string>
#include <vector>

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
};

// Starts the process and returns a new process handle, or null with the thread's last error set.
HANDLE StartProcess(const LaunchRequest& request, DWORD* processId);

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

// File descriptors behind handles, for the standard streams of a new process.
// -1 for a handle that is no file, pipe end or standard stream.
int DescriptorOf(HANDLE handle);
// The descriptors of every inheritable handle, ascending.
std::vector<int> InheritableDescriptors();

}  // namespace win
