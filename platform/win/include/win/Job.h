#pragma once
// Job objects (docs/win.md, "Processes"): a group of processes that ends together. A job that
// kills on close ends its processes, each with every process that descends from it, when its
// last handle is closed, which also happens when the process holding it ends in any way: its
// exit, a signal, a kill or a crash.
#include <cstdint>

#include "orv/Export.h"
#include "win/Process.h"

namespace win {

constexpr DWORD JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE = 0x00002000;

enum JOBOBJECTINFOCLASS {
    JobObjectBasicLimitInformation = 2,
    JobObjectExtendedLimitInformation = 9,
};

struct LARGE_INTEGER {
    int64_t QuadPart;
};

struct JOBOBJECT_BASIC_LIMIT_INFORMATION {
    LARGE_INTEGER PerProcessUserTimeLimit;
    LARGE_INTEGER PerJobUserTimeLimit;
    DWORD LimitFlags;  // only JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE is kept here
    size_t MinimumWorkingSetSize;
    size_t MaximumWorkingSetSize;
    DWORD ActiveProcessLimit;
    uintptr_t Affinity;
    DWORD PriorityClass;
    DWORD SchedulingClass;
};

struct IO_COUNTERS {
    uint64_t ReadOperationCount;
    uint64_t WriteOperationCount;
    uint64_t OtherOperationCount;
    uint64_t ReadTransferCount;
    uint64_t WriteTransferCount;
    uint64_t OtherTransferCount;
};

struct JOBOBJECT_EXTENDED_LIMIT_INFORMATION {
    JOBOBJECT_BASIC_LIMIT_INFORMATION BasicLimitInformation;
    IO_COUNTERS IoInfo;
    size_t ProcessMemoryLimit;
    size_t JobMemoryLimit;
    size_t PeakProcessMemoryUsed;
    size_t PeakJobMemoryUsed;
};

// A new job without processes and without limits. Jobs have no names here: a name fails
// (ERROR_NOT_SUPPORTED); attributes are not used (no program inherits a job's handle). Null with
// the last error set when the job's keeper cannot be started.
ORV_EXPORT HANDLE CreateJobObjectW(SECURITY_ATTRIBUTES* attributes, LPCWSTR name);
// JobObjectBasicLimitInformation or JobObjectExtendedLimitInformation, with length the size of
// its structure (ERROR_BAD_LENGTH otherwise). Of the limits only JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE
// is supported: any other flag fails (ERROR_NOT_SUPPORTED), so that no caller relies on a limit
// that is not kept; the other fields are not read.
ORV_EXPORT BOOL SetInformationJobObject(HANDLE job, JOBOBJECTINFOCLASS infoClass, void* info, DWORD length);
// Puts a running process into the job: it and every process that descends from it (also one
// started before, and one whose parent has gone) belong to the job from now on. A process that
// has ended fails (ERROR_ACCESS_DENIED). This call and the one above fail with ERROR_BROKEN_PIPE
// when the job's keeper (docs/win.md) has been killed, since the job could not keep its limits.
ORV_EXPORT BOOL AssignProcessToJobObject(HANDLE job, HANDLE process);
// Ends every process of the job, each with its whole tree; a process handle still open reports
// exitCode. The job stays, empty.
ORV_EXPORT BOOL TerminateJobObject(HANDLE job, UINT exitCode);

}  // namespace win
