/*
 * Starts the template process on one end of a socket pair and turns its reports into page
 * identities. Start and Retire each send one fixed-size request and do not wait for a reply;
 * Receive reads what comes back and files a started process in m_started under its request's id
 * until Identity takes it out. A negative m_socket means there is no template to talk to, and
 * Receive sets it once the other end has closed.
 */
#include "Spawner.h"

#include <dlfcn.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Files.h"
#include "Sanitized.h"
#include "Text.h"
#include "Zygote.h"

extern char** environ;

namespace weq {

namespace {

using Clock = std::chrono::steady_clock;

std::string LibraryFolder() {
    // dladdr finds the file that holds PageProgram, so this is the folder of the library itself,
    // even when the application's program lies elsewhere.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&PageProgram), &info) == 0 || !info.dli_fname) return ".";
    return FolderOf(info.dli_fname);
}

bool IsExecutable(const std::string& path) { return access(path.c_str(), X_OK) == 0 && IsRegularFile(path); }

// A page process that the library had retired ended with a failure: its sanitizers found
// something on its way out (they end it with an abort or their exit code).
bool FailedOnItsWayOut(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status) != 0;
    return WIFSIGNALED(status) && WTERMSIG(status) != SIGKILL;
}

}  // namespace

std::string PageProgram(const std::string& path) {
    std::string program = ToLinuxPath(path.empty() ? "weq_subprocess" : path);
    if (program.empty() || program[0] != '/') program = JoinPath(LibraryFolder(), program);
    const std::string windowsSuffix = ".exe";
    // With "/opt/app/page.exe" not executable, the result is "/opt/app/page". The shorter name is
    // returned unchecked.
    if (!IsExecutable(program) && program.size() > windowsSuffix.size() &&
        program.compare(program.size() - windowsSuffix.size(), windowsSuffix.size(), windowsSuffix) == 0)
        program.resize(program.size() - windowsSuffix.size());
    return program;
}

PageSpawner::PageSpawner(const std::string& program) : m_program(program) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], zygote::kControlFd);
    // Keeps the application's other open descriptors, which may lack close-on-exec, out of the
    // template and so out of what it forks.
    posix_spawn_file_actions_addclosefrom_np(&actions, zygote::kControlFd + 1);
    char* arguments[] = {const_cast<char*>(m_program.c_str()), nullptr};
    pid_t child = 0;
    const int error = posix_spawn(&child, m_program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child has its own copy. Were this one kept open, the socket would not report the
    // template's end.
    close(ends[1]);
    if (error != 0) {
        close(ends[0]);
        return;
    }
    m_socket = ends[0];
    m_processId = child;
}

PageSpawner::~PageSpawner() {
    // Descriptors that Identity never handed out still belong to the spawner.
    for (auto& [id, identity] : m_started)
        if (identity.descriptor >= 0) close(identity.descriptor);
    if (m_socket < 0) return;
    close(m_socket);
    // It ends at once (its socket has closed); reaped here so that no zombie stays behind.
    int status = 0;
    // At most 200 waits of 5 ms, about a second. waitpid gives 0 only while the child still runs,
    // so its end or an error stops the loop.
    for (int i = 0; i < 200 && waitpid(m_processId, &status, WNOHANG) == 0; ++i) usleep(5000);
}

bool PageSpawner::Start(uint32_t id, uint64_t memoryLimit, int channel, int bitmaps) {
    zygote::Request request;
    request.ask = zygote::Ask::Start;
    request.id = id;
    request.memoryLimit = memoryLimit;
    char space[CMSG_SPACE(2 * sizeof(int))] = {};
    iovec data{&request, sizeof request};
    msghdr message{};
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    message.msg_control = space;
    message.msg_controllen = sizeof space;
    cmsghdr* part = CMSG_FIRSTHDR(&message);
    part->cmsg_level = SOL_SOCKET;
    part->cmsg_type = SCM_RIGHTS;
    part->cmsg_len = CMSG_LEN(2 * sizeof(int));
    const int fds[2] = {channel, bitmaps};
    // SCM_RIGHTS makes the kernel pass duplicates of both descriptors along with the request.
    std::memcpy(CMSG_DATA(part), fds, sizeof fds);
    ssize_t sent = -1;
    if (m_socket >= 0) {
        do {
            sent = sendmsg(m_socket, &message, MSG_NOSIGNAL);
        } while (sent < 0 && errno == EINTR);
    }
    // Closed whether or not the request went out, so the caller must not use or close either one
    // after Start.
    close(channel);
    close(bitmaps);
    return sent == static_cast<ssize_t>(sizeof request);
}

void PageSpawner::Retire(int processId, int graceMs) {
    if (m_socket < 0 || processId <= 0) return;
    zygote::Request request;
    request.ask = zygote::Ask::Retire;
    request.processId = processId;
    request.graceMs = graceMs;
    while (send(m_socket, &request, sizeof request, MSG_NOSIGNAL) < 0 && errno == EINTR) {
    }
}

bool PageSpawner::Receive(int timeoutMs) {
    if (m_socket < 0) return false;
    pollfd wait{m_socket, POLLIN, 0};
    int ready;
    do {
        ready = poll(&wait, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    if (ready <= 0) return false;
    zygote::Report report;
    char space[CMSG_SPACE(sizeof(int))];
    iovec data{&report, sizeof report};
    msghdr message{};
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    message.msg_control = space;
    message.msg_controllen = sizeof space;
    ssize_t got;
    do {
        // MSG_CMSG_CLOEXEC keeps a received descriptor from leaking into programs that the
        // application starts.
        got = recvmsg(m_socket, &message, MSG_CMSG_CLOEXEC | MSG_DONTWAIT);
    } while (got < 0 && errno == EINTR);
    int descriptor = -1;
    for (cmsghdr* part = CMSG_FIRSTHDR(&message); got > 0 && part; part = CMSG_NXTHDR(&message, part))
        if (part->cmsg_level == SOL_SOCKET && part->cmsg_type == SCM_RIGHTS)
            std::memcpy(&descriptor, CMSG_DATA(part), sizeof descriptor);
    // A report of the wrong size is dropped, and a descriptor that came with it is closed here
    // because nobody else will know of it.
    if (got != static_cast<ssize_t>(sizeof report)) {
        if (descriptor >= 0) close(descriptor);
        if (got == 0 || (got < 0 && errno != EAGAIN)) {  // the template is gone
            close(m_socket);
            m_socket = -1;
        }
        return false;
    }
    if (report.tell == zygote::Tell::Started) {
        m_started[report.id] = PageIdentity{report.processId, descriptor};
    } else {
        if (descriptor >= 0) close(descriptor);
        if (kAddressSanitized && report.retired && FailedOnItsWayOut(report.status)) {
            std::fprintf(stderr, "weq: page process %d failed its sanitizers' check on its way out (status %d); its report is above\n",
                         report.processId, report.status);
            std::abort();
        }
    }
    return true;
}

void PageSpawner::Poll() {
    // Stops at the first call that takes no report, which includes the template being gone.
    while (Receive(0)) {
    }
}

// Each identity is handed out once: the entry leaves the map along with ownership of its
// descriptor, so the caller must keep it. With a timeout of 0 it looks only at what has already
// arrived.
bool PageSpawner::Identity(uint32_t id, int timeoutMs, PageIdentity& identity) {
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        Poll();
        if (auto it = m_started.find(id); it != m_started.end()) {
            identity = it->second;
            m_started.erase(it);
            return identity.processId > 0;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left <= 0 || !Running()) return false;
        // The report that arrives may be for another id, so the loop looks again with the time
        // that is left.
        Receive(static_cast<int>(left));
    }
}

}  // namespace weq
