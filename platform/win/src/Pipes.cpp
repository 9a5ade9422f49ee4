// Anonymous pipes and the standard streams behind handles. Every descriptor made here is
// close-on-exec; an inheritable one is opened up only in a child that inherits handles
// (CreateProcessW with inheritHandles), so no other program started in the process gets it.
#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <mutex>
#include <set>

#include "Errors.h"
#include "FileObject.h"
#include "Handles.h"
#include "Processes.h"

namespace win {
namespace {

struct Inheritable {
    std::mutex mutex;
    std::set<int> descriptors;
};

Inheritable& TheInheritable() {
    static Inheritable inheritable;
    return inheritable;
}

void MarkInheritable(int fd, bool inheritable) {
    Inheritable& all = TheInheritable();
    std::lock_guard lock(all.mutex);
    if (inheritable)
        all.descriptors.insert(fd);
    else
        all.descriptors.erase(fd);
}

bool IsPipe(int fd) {
    struct stat info;
    return fstat(fd, &info) == 0 && S_ISFIFO(info.st_mode);
}

}  // namespace

// write() that reports a reader that has gone as EPIPE instead of letting SIGPIPE end the
// process: the signal is blocked for this thread around the call and a pending one is taken.
ssize_t WriteWithoutSignal(int fd, const void* data, size_t size) {
    sigset_t pipeSignal, previous;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
    ssize_t written;
    do {
        written = write(fd, data, size);
    } while (written < 0 && errno == EINTR);
    const int writeError = errno;
    if (written < 0 && writeError == EPIPE) {
        const timespec now{0, 0};
        while (sigtimedwait(&pipeSignal, nullptr, &now) < 0 && errno == EINTR) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    errno = writeError;
    return written;
}

FileObject::~FileObject() { Close(); }

int FileObject::Close() {
    if (!owned || fd < 0) return 0;
    MarkInheritable(fd, false);
    const int result = close(fd);
    fd = -1;
    return result == 0 || errno == EINTR ? 0 : errno;  // after EINTR the descriptor is gone all the same
}

HANDLE AddFileHandle(int fd) { return AddHandle(std::make_shared<FileObject>(fd, true)); }

int DescriptorOf(HANDLE handle) {
    std::shared_ptr<FileObject> file = FindHandleOf<FileObject>(handle);
    return file ? file->fd : -1;
}

std::vector<int> InheritableDescriptors() {
    Inheritable& all = TheInheritable();
    std::lock_guard lock(all.mutex);
    return {all.descriptors.begin(), all.descriptors.end()};
}

BOOL CreatePipe(HANDLE* readPipe, HANDLE* writePipe, SECURITY_ATTRIBUTES* attributes, DWORD /*size*/) {
    if (!readPipe || !writePipe) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);  // out of descriptors
        return FALSE;
    }
    const bool inheritable = attributes && attributes->bInheritHandle;
    for (int fd : fds) MarkInheritable(fd, inheritable);
    *readPipe = AddHandle(std::make_shared<FileObject>(fds[0], true));
    *writePipe = AddHandle(std::make_shared<FileObject>(fds[1], true));
    return TRUE;
}

BOOL SetHandleInformation(HANDLE handle, DWORD mask, DWORD flags) {
    std::shared_ptr<FileObject> file = FindHandleOf<FileObject>(handle);
    if (!file || !file->owned) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (mask & HANDLE_FLAG_INHERIT) MarkInheritable(file->fd, (flags & HANDLE_FLAG_INHERIT) != 0);
    return TRUE;
}

BOOL ReadFile(HANDLE handle, void* buffer, DWORD bytesToRead, DWORD* bytesRead, void* /*overlapped*/) {
    if (bytesRead) *bytesRead = 0;
    std::shared_ptr<FileObject> file = FindHandleOf<FileObject>(handle);
    if (!file || (!buffer && bytesToRead > 0)) {
        SetLastError(file ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return FALSE;
    }
    ssize_t got;
    do {
        got = read(file->fd, buffer, bytesToRead);
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
        SetLastError(errno == EAGAIN ? ERROR_BROKEN_PIPE : errno == EIO ? ERROR_READ_FAULT : ErrorFromErrno(errno));
        return FALSE;
    }
    if (got == 0 && bytesToRead > 0 && IsPipe(file->fd)) {
        SetLastError(ERROR_BROKEN_PIPE);  // every write end is closed
        return FALSE;
    }
    if (bytesRead) *bytesRead = static_cast<DWORD>(got);
    return TRUE;
}

BOOL WriteFile(HANDLE handle, const void* buffer, DWORD bytesToWrite, DWORD* bytesWritten, void* /*overlapped*/) {
    if (bytesWritten) *bytesWritten = 0;
    std::shared_ptr<FileObject> file = FindHandleOf<FileObject>(handle);
    if (!file || (!buffer && bytesToWrite > 0)) {
        SetLastError(file ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return FALSE;
    }
    DWORD done = 0;
    while (done < bytesToWrite) {
        const ssize_t written = WriteWithoutSignal(file->fd, static_cast<const char*>(buffer) + done, bytesToWrite - done);
        if (written < 0) {
            SetLastError(ErrorFromErrno(errno));
            if (bytesWritten) *bytesWritten = done;
            return FALSE;
        }
        done += static_cast<DWORD>(written);
    }
    if (bytesWritten) *bytesWritten = done;
    return TRUE;
}

BOOL PeekNamedPipe(HANDLE pipe, void* /*buffer*/, DWORD /*bufferSize*/, DWORD* bytesRead, DWORD* totalBytesAvail,
                   DWORD* bytesLeftThisMessage) {
    std::shared_ptr<FileObject> file = FindHandleOf<FileObject>(pipe);
    int available = 0;
    if (!file || ioctl(file->fd, FIONREAD, &available) != 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (bytesRead) *bytesRead = 0;  // only the count is told; nothing is copied
    if (totalBytesAvail) *totalBytesAvail = static_cast<DWORD>(available);
    if (bytesLeftThisMessage) *bytesLeftThisMessage = 0;
    return TRUE;
}

HANDLE GetStdHandle(DWORD which) {
    static const HANDLE streams[3] = {AddHandle(std::make_shared<FileObject>(0, false)),
                                      AddHandle(std::make_shared<FileObject>(1, false)),
                                      AddHandle(std::make_shared<FileObject>(2, false))};
    if (which == STD_INPUT_HANDLE) return streams[0];
    if (which == STD_OUTPUT_HANDLE) return streams[1];
    if (which == STD_ERROR_HANDLE) return streams[2];
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
}

// Closing the last handle of a file closes its descriptor, and an error the system reports then
// (a write that a network or full file system could not keep) is this call's failure.
BOOL CloseHandle(HANDLE handle) {
    std::shared_ptr<KernelObject> object = TakeHandle(handle);
    if (!object) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    auto file = std::dynamic_pointer_cast<FileObject>(std::move(object));
    if (file && file.use_count() == 1) {
        if (const int error = file->Close()) {
            SetLastError(ErrorFromErrno(error));
            return FALSE;
        }
    }
    return TRUE;
}

}  // namespace win
