// Job objects. The job's process keeps the processes it was given; a keeper program, started
// with the job, keeps what it needs to end them after this process has gone (JobKeeper.h): this
// process holds the only write end of the keeper's pipe, so the keeper reads the end of the pipe
// exactly when the job's last handle is closed or this process ends, however it ends.
#include "win/Job.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "Handles.h"
#include "JobKeeper.h"
#include "OwnFolder.h"
#include "Processes.h"

namespace win {
namespace {

// How long closing a job waits for its keeper to end the job's processes and exit.
constexpr DWORD kKeeperExitBound = 5000;

struct JobObject : KernelObject {
    JobObject(int keeperPipe, std::shared_ptr<ProcessObject> keeper) : keeperPipe(keeperPipe), keeper(std::move(keeper)) {}
    // The last handle is gone: the keeper sees the end of its pipe. With kill on close the
    // processes have ended when this returns.
    ~JobObject() override {
        close(keeperPipe);
        WaitForProcessEnd(*keeper, kKeeperExitBound);
    }

    // False when the keeper has gone (someone killed it), so the job could not keep its word.
    bool Tell(KeeperRecordKind kind, uint32_t flag, const TreeRoot& root = {}) {
        const KeeperRecord record{kind, flag, root.pid, root.startTime};
        return WriteWithoutSignal(keeperPipe, &record, sizeof record) == static_cast<ssize_t>(sizeof record);
    }

    const int keeperPipe;  // the write end, close-on-exec: no program started here inherits it
    const std::shared_ptr<ProcessObject> keeper;
    std::mutex mutex;
    std::vector<std::shared_ptr<ProcessObject>> members;
};

// The keeper: its own process group, /dev/null as its standard streams and the pipe's read end
// as its one other descriptor.
std::shared_ptr<ProcessObject> StartKeeper(int readEnd) {
    LaunchRequest request;
    request.program = BesideThisLibrary(kJobKeeperProgram).string();
    request.argv = {request.program, std::to_string(readEnd)};
    request.useStdHandles = true;
    request.passedDescriptors = {readEnd};
    const HANDLE handle = StartProcess(request, nullptr);
    if (!handle) return nullptr;
    std::shared_ptr<ProcessObject> keeper = FindProcess(handle);
    RemoveHandle(handle);  // held by the job alone
    return keeper;
}

}  // namespace

HANDLE CreateJobObjectW(SECURITY_ATTRIBUTES* /*attributes*/, LPCWSTR name) {
    if (name && *name) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return nullptr;
    }
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    std::shared_ptr<ProcessObject> keeper = StartKeeper(fds[0]);
    close(fds[0]);
    if (!keeper) {
        close(fds[1]);
        return nullptr;  // StartProcess set the last error
    }
    return AddHandle(std::make_shared<JobObject>(fds[1], std::move(keeper)));
}

BOOL SetInformationJobObject(HANDLE handle, JOBOBJECTINFOCLASS infoClass, void* info, DWORD length) {
    std::shared_ptr<JobObject> job = FindHandleOf<JobObject>(handle);
    if (!job) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (infoClass != JobObjectBasicLimitInformation && infoClass != JobObjectExtendedLimitInformation) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return FALSE;
    }
    const DWORD expected = infoClass == JobObjectBasicLimitInformation ? sizeof(JOBOBJECT_BASIC_LIMIT_INFORMATION)
                                                                       : sizeof(JOBOBJECT_EXTENDED_LIMIT_INFORMATION);
    if (!info || length != expected) {
        SetLastError(info ? ERROR_BAD_LENGTH : ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // The basic limits open both structures.
    const DWORD flags = static_cast<const JOBOBJECT_BASIC_LIMIT_INFORMATION*>(info)->LimitFlags;
    if (flags & ~JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return FALSE;
    }
    std::lock_guard lock(job->mutex);
    if (!job->Tell(KeeperRecordKind::KillOnClose, (flags & JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE) ? 1 : 0)) {
        SetLastError(ERROR_BROKEN_PIPE);
        return FALSE;
    }
    return TRUE;
}

BOOL AssignProcessToJobObject(HANDLE jobHandle, HANDLE processHandle) {
    std::shared_ptr<JobObject> job = FindHandleOf<JobObject>(jobHandle);
    std::shared_ptr<ProcessObject> process = FindProcess(processHandle);
    if (!job || !process) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    const std::optional<TreeRoot> root = RunningTreeRoot(*process);
    if (!root) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    std::lock_guard lock(job->mutex);
    if (std::find(job->members.begin(), job->members.end(), process) != job->members.end()) return TRUE;
    if (!job->Tell(KeeperRecordKind::Member, root->withGroup ? 1 : 0, *root)) {
        SetLastError(ERROR_BROKEN_PIPE);
        return FALSE;
    }
    // A process that has not run yet keeps even the descendants that detach from it.
    KeepOrphansInTree(*process);
    job->members.push_back(std::move(process));
    return TRUE;
}

BOOL TerminateJobObject(HANDLE handle, UINT exitCode) {
    std::shared_ptr<JobObject> job = FindHandleOf<JobObject>(handle);
    if (!job) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    std::lock_guard lock(job->mutex);
    for (const std::shared_ptr<ProcessObject>& member : job->members) EndProcessTree(*member, exitCode);
    job->members.clear();
    return TRUE;
}

}  // namespace win
