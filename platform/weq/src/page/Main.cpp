// weq_subprocess: the browser-window library's page processes. The library starts this program
// once, as a template: it loads what every page needs (fonts, the page globals' compiled
// script) and then forks one page process for each page the library asks for, so that a page
// starts in about a millisecond, apart from its host and from every other page. The template
// ends when the library's end of its socket closes (the host ended, however it ended), and takes
// its page processes with it; each page process also ends when its own channel closes, and the
// system ends it when the template goes (PR_SET_PDEATHSIG).
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>

#include "Page.h"
#include "PageServer.h"
#include "Protocol.h"
#include "Sanitized.h"
#include "Zygote.h"

namespace {

using namespace weq;
using Clock = std::chrono::steady_clock;

// Loads the fonts once, here, so that no page process loads them again.
void PrepareFonts() {
    FcInit();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
    cairo_t* cr = cairo_create(surface);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("WenQuanYi Micro Hei 12");
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, "Wg中文", -1);
    pango_cairo_show_layout(cr, layout);
    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

// The data a process holds now (heap and private mappings), as the system counts it for
// RLIMIT_DATA.
uint64_t DataBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmData:", 0) == 0) return std::strtoull(line.c_str() + 7, nullptr, 10) * 1024;
    return 0;
}

// Receives one request with the descriptors it carries (up to two).
bool ReceiveRequest(int control, zygote::Request& request, int fds[2], int& fdCount) {
    char space[CMSG_SPACE(2 * sizeof(int))];
    iovec data{&request, sizeof request};
    msghdr message{};
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    message.msg_control = space;
    message.msg_controllen = sizeof space;
    ssize_t got;
    do {
        got = recvmsg(control, &message, MSG_CMSG_CLOEXEC);
    } while (got < 0 && errno == EINTR);
    if (got != static_cast<ssize_t>(sizeof request)) return false;
    fdCount = 0;
    for (cmsghdr* part = CMSG_FIRSTHDR(&message); part; part = CMSG_NXTHDR(&message, part)) {
        if (part->cmsg_level != SOL_SOCKET || part->cmsg_type != SCM_RIGHTS) continue;
        const int count = static_cast<int>((part->cmsg_len - CMSG_LEN(0)) / sizeof(int));
        for (int i = 0; i < count; ++i) {
            int fd;
            std::memcpy(&fd, CMSG_DATA(part) + i * sizeof(int), sizeof fd);
            if (fdCount < 2)
                fds[fdCount++] = fd;
            else
                close(fd);
        }
    }
    return true;
}

void SendReport(int control, const zygote::Report& report, int fd) {
    char space[CMSG_SPACE(sizeof(int))] = {};
    iovec data{const_cast<zygote::Report*>(&report), sizeof report};
    msghdr message{};
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    if (fd >= 0) {
        message.msg_control = space;
        message.msg_controllen = sizeof space;
        cmsghdr* part = CMSG_FIRSTHDR(&message);
        part->cmsg_level = SOL_SOCKET;
        part->cmsg_type = SCM_RIGHTS;
        part->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(part), &fd, sizeof fd);
    }
    while (sendmsg(control, &message, MSG_NOSIGNAL) < 0 && errno == EINTR) {
    }
}

// The page process, right after the fork: its own limits, the bitmap memory, then the page.
[[noreturn]] void RunPage(pid_t templateProcess, uint64_t memoryLimit, int channel, int bitmapMemory) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != templateProcess) _exit(0);  // the template went before the line above
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    signal(SIGCHLD, SIG_DFL);
    // The system bounds what the process may take besides the script heap's own limit. The
    // sanitizers reserve their shadow memory as data, so under them the bound would refuse
    // every allocation: it is left to the heap limit there.
    if (!kAddressSanitized && memoryLimit > 0) {
        const rlim_t limit = static_cast<rlim_t>(DataBytes() + memoryLimit);
        const rlimit data{limit, limit};
        setrlimit(RLIMIT_DATA, &data);
    }
    void* bitmaps = mmap(nullptr, protocol::kBitmapBytes, PROT_READ | PROT_WRITE, MAP_SHARED, bitmapMemory, 0);
    close(bitmapMemory);
    int status = 0;
    {
        PageServer server(channel, bitmaps == MAP_FAILED ? nullptr : static_cast<uint8_t*>(bitmaps));
        status = server.Run();
    }
    // A sanitizer build checks the page's memory on the way out (its leak check runs at exit).
    if (kAddressSanitized) std::exit(status);
    _exit(status);
}

int OpenProcessDescriptor(pid_t process) {
#ifdef SYS_pidfd_open
    return static_cast<int>(syscall(SYS_pidfd_open, process, 0));
#else
    (void)process;
    return -1;
#endif
}

struct Child {
    bool retired = false;
    Clock::time_point deadline;
};

void Start(int control, int signals, const zygote::Request& request, int fds[2], std::map<pid_t, Child>& children) {
    const pid_t self = getpid();
    const pid_t child = fork();
    if (child == 0) {
        close(control);
        close(signals);
        RunPage(self, request.memoryLimit, fds[0], fds[1]);
    }
    close(fds[0]);
    close(fds[1]);
    zygote::Report report;
    report.tell = zygote::Tell::Started;
    report.id = request.id;
    report.processId = child > 0 ? child : 0;
    // Unreaped, the child cannot be mistaken for another process: the descriptor names it alone.
    const int descriptor = child > 0 ? OpenProcessDescriptor(child) : -1;
    SendReport(control, report, descriptor);
    if (descriptor >= 0) close(descriptor);
    if (child > 0) children[child] = Child{};
}

void Reap(int control, std::map<pid_t, Child>& children) {
    int status = 0;
    pid_t child;
    while ((child = waitpid(-1, &status, WNOHANG)) > 0) {
        auto it = children.find(child);
        zygote::Report report;
        report.tell = zygote::Tell::Ended;
        report.processId = child;
        report.status = status;
        report.retired = it != children.end() && it->second.retired;
        SendReport(control, report, -1);
        if (it != children.end()) children.erase(it);
    }
}

int Serve(int control) {
    sigset_t childSignals;
    sigemptyset(&childSignals);
    sigaddset(&childSignals, SIGCHLD);
    sigprocmask(SIG_BLOCK, &childSignals, nullptr);
    const int signals = signalfd(-1, &childSignals, SFD_CLOEXEC | SFD_NONBLOCK);
    std::map<pid_t, Child> children;
    for (;;) {
        // Retired children past their grace are ended now.
        int timeoutMs = -1;
        const Clock::time_point now = Clock::now();
        for (auto& [pid, child] : children) {
            if (!child.retired) continue;
            if (child.deadline <= now) {
                kill(pid, SIGKILL);
                child.retired = true;
                child.deadline = Clock::time_point::max();
                continue;
            }
            if (child.deadline == Clock::time_point::max()) continue;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(child.deadline - now).count() + 1;
            timeoutMs = timeoutMs < 0 ? static_cast<int>(left) : std::min(timeoutMs, static_cast<int>(left));
        }
        pollfd waits[2] = {{control, POLLIN, 0}, {signals, POLLIN, 0}};
        if (poll(waits, 2, timeoutMs) < 0 && errno != EINTR) break;
        if (waits[1].revents & POLLIN) {
            signalfd_siginfo info;
            while (read(signals, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
            }
            Reap(control, children);
        }
        if (waits[0].revents & POLLIN) {
            zygote::Request request;
            int fds[2] = {-1, -1}, fdCount = 0;
            if (!ReceiveRequest(control, request, fds, fdCount)) break;  // the library's end has closed
            if (request.ask == zygote::Ask::Start && fdCount == 2) {
                Start(control, signals, request, fds, children);
            } else if (request.ask == zygote::Ask::Retire) {
                for (int i = 0; i < fdCount; ++i) close(fds[i]);
                auto it = children.find(request.processId);
                if (it != children.end() && !it->second.retired) {
                    it->second.retired = true;
                    it->second.deadline = Clock::now() + std::chrono::milliseconds(std::max(0, request.graceMs));
                }
            } else {
                for (int i = 0; i < fdCount; ++i) close(fds[i]);
            }
        } else if (waits[0].revents & (POLLHUP | POLLERR)) {
            break;
        }
    }
    // The library is gone: so are its pages.
    for (const auto& [pid, child] : children) kill(pid, SIGKILL);
    return 0;
}

}  // namespace

int main() {
    signal(SIGPIPE, SIG_IGN);
    // Made for the library alone: started any other way, it has no socket at its descriptor.
    int type = 0;
    socklen_t length = sizeof type;
    if (getsockopt(zygote::kControlFd, SOL_SOCKET, SO_TYPE, &type, &length) != 0 || type != SOCK_SEQPACKET) {
        std::fprintf(stderr, "weq_subprocess: the browser-window library starts this program itself\n");
        return 2;
    }
    PrepareFonts();
    Page::Prepare();
    return Serve(zygote::kControlFd);
}
