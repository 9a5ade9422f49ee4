#include "PageProcess.h"

#include <signal.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>

#include "Library.h"
#include "PageServer.h"

namespace weq {

namespace {

using protocol::ToHost;
using protocol::ToPage;

// Beyond the script time limit, what an answer may take: the page's own stop of a script comes
// within milliseconds of the limit, and its answer after that.
constexpr auto kMargin = std::chrono::milliseconds(500);
// What of each callback counts as the page's time (the rest is the application's).
constexpr auto kCallbackPageTime = std::chrono::milliseconds(10);
// What may wait unsent for a page before a request waits for the page to take it.
constexpr size_t kMaxUnsentBytes = size_t(8) << 20;
// What starting a page process may take, up to its first script heap: its template may be starting
// too (the fonts, the page globals' script), on a machine that may be loaded.
constexpr auto kStartBound = std::chrono::seconds(30);
// How long a page process that is no longer wanted may take to end by itself.
constexpr int kRetireGraceMs = 3000;
// The fields of every request's frame: its number and the callback it is made from.
constexpr size_t kSeqOffset = wire::kFrameHeader;
constexpr size_t kNestedOffset = kSeqOffset + sizeof(uint32_t);

std::atomic<int> g_pageThreads{0};  // page servers running on threads of this process

size_t& LivePages() {
    static size_t count = 0;  // on the user-interface thread only
    return count;
}

int SendSignal(const PageIdentity& identity, int signal) {
#ifdef SYS_pidfd_send_signal
    if (identity.descriptor >= 0) return static_cast<int>(syscall(SYS_pidfd_send_signal, identity.descriptor, signal, nullptr, 0));
#endif
    return identity.processId > 0 ? kill(identity.processId, signal) : -1;
}

int Milliseconds(PageProcess::Clock::duration duration) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(duration).count() + 1;
    return static_cast<int>(std::clamp<long long>(ms, 0, 24 * 3600 * 1000));
}

// The bitmap memory of a page: two of the largest bitmaps, taken from the system only as drawn.
int MakeBitmapMemory(uint8_t*& mapping) {
    mapping = nullptr;
    const int fd = memfd_create("weq-bitmaps", MFD_CLOEXEC);
    if (fd < 0) return -1;
    if (ftruncate(fd, static_cast<off_t>(protocol::kBitmapBytes)) != 0) {
        close(fd);
        return -1;
    }
    void* memory = mmap(nullptr, protocol::kBitmapBytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (memory == MAP_FAILED) {
        close(fd);
        return -1;
    }
    mapping = static_cast<uint8_t*>(memory);
    return fd;
}

}  // namespace

size_t PageProcess::LiveCount() { return LivePages(); }

bool PageProcess::WaitForPageThreads(int timeoutMs) {
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (g_pageThreads > 0 && Clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return g_pageThreads == 0;
}

std::shared_ptr<PageProcess> PageProcess::Start(int windowId) {
    Library& library = Lib();
    int ends[2] = {-1, -1};
    uint8_t* bitmaps = nullptr;
    const int memory = MakeBitmapMemory(bitmaps);
    if (memory < 0 || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        if (memory >= 0) close(memory);
        if (bitmaps) munmap(bitmaps, protocol::kBitmapBytes);
        std::shared_ptr<PageProcess> none(new PageProcess(windowId, -1, nullptr, nullptr, 0));
        none->MarkEnded(PageEnd::CannotStart);
        return none;
    }
    static uint32_t nextStart = 0;
    const uint32_t id = ++nextStart;
    std::shared_ptr<PageSpawner> spawner;
    bool started;
    if (library.pagesOnThreads || library.pageRunner) {
        // The thread maps the bitmap memory itself, so that the mapping lives as long as it runs.
        const int pageEnd = ends[1];
        const inspect::PageRunner runner = library.pageRunner;
        ++g_pageThreads;
        std::thread([pageEnd, memory, runner] {
            void* own = mmap(nullptr, protocol::kBitmapBytes, PROT_READ | PROT_WRITE, MAP_SHARED, memory, 0);
            close(memory);
            uint8_t* pageBitmaps = own == MAP_FAILED ? nullptr : static_cast<uint8_t*>(own);
            if (runner)
                runner(pageEnd, pageBitmaps);
            else
                PageServer(pageEnd, pageBitmaps).Run();
            if (pageBitmaps) munmap(pageBitmaps, protocol::kBitmapBytes);
            --g_pageThreads;
        }).detach();
        started = true;
    } else {
        spawner = library.Spawner();
        started = spawner && spawner->Start(id, library.pageMemoryLimit, ends[1], memory);
    }
    std::shared_ptr<PageProcess> page(new PageProcess(windowId, ends[0], bitmaps, spawner, id));
    if (!started) page->MarkEnded(PageEnd::CannotStart);
    return page;
}

PageProcess::PageProcess(int windowId, int channel, uint8_t* bitmaps, std::shared_ptr<PageSpawner> spawner,
                         uint32_t id)
    : m_windowId(windowId),
      m_channel(channel, protocol::kMaxFrameBytes),
      m_bitmaps(bitmaps),
      m_spawner(std::move(spawner)),
      m_startId(id),
      m_startBound(Clock::now() + kStartBound) {
    ++LivePages();
}

PageProcess::~PageProcess() {
    MarkEnded(PageEnd::Closed);
    m_channel.Close();
    // Its channel has closed, so it ends by itself once idle; the template ends it if it does not.
    if (m_spawner && m_startId != 0) {
        if (!m_identity) {
            PageIdentity identity;
            if (m_spawner->Identity(m_startId, 0, identity)) m_identity = identity;
        }
        if (m_identity) m_spawner->Retire(m_identity->processId, kRetireGraceMs);
    }
    if (m_identity && m_identity->descriptor >= 0) close(m_identity->descriptor);
    if (m_bitmaps) munmap(m_bitmaps, protocol::kBitmapBytes);
}

int PageProcess::ProcessId() {
    if (!m_identity && m_spawner) {
        PageIdentity identity;
        if (m_spawner->Identity(m_startId, Alive() ? 5000 : 0, identity)) m_identity = identity;
    }
    return m_identity ? m_identity->processId : 0;
}

wire::Writer PageProcess::Request(ToPage kind) {
    wire::Writer request(static_cast<uint8_t>(kind));
    request.U32(0).U32(0);
    return request;
}

PageProcess::Clock::time_point PageProcess::Due(const Watch& watch) const {
    const Clock::duration allowed = std::chrono::milliseconds(Lib().limits.timeMs) + kMargin + watch.notCounted;
    if (!m_readyAt) return std::max(watch.asked + allowed, m_startBound);
    return std::max(watch.asked, *m_readyAt) + allowed;
}

void PageProcess::Queue(std::string frame, uint32_t seq) {
    std::memcpy(frame.data() + kSeqOffset, &seq, sizeof seq);
    std::memcpy(frame.data() + kNestedOffset, &m_servingCallback, sizeof m_servingCallback);
    // Past the bound, the page takes what waits first, as a waiting call would wait for it.
    if (m_channel.Unsent() > kMaxUnsentBytes) {
        const std::shared_ptr<PageProcess> self = shared_from_this();
        Watch watch;
        while (Alive() && m_channel.Unsent() > kMaxUnsentBytes) {
            const Clock::time_point now = Clock::now();
            if (now >= Due(watch)) {
                EndOverdue();
                break;
            }
            m_channel.Wait(Milliseconds(Due(watch) - now));
            watch.notCounted += Dispatch();
        }
    }
    if (Alive()) m_channel.Send(std::move(frame));
}

void PageProcess::Send(std::string request) {
    m_askedSincePass = true;
    if (Alive()) Queue(std::move(request), 0);
}

std::optional<std::string> PageProcess::Ask(wire::Writer& request) {
    if (!Alive()) return std::nullopt;
    m_askedSincePass = true;
    const std::shared_ptr<PageProcess> self = shared_from_this();  // the window may let go of it meanwhile
    const uint32_t seq = ++m_nextSeq;
    m_answers[seq];
    Queue(request.Finish(), seq);
    Watch watch;
    std::optional<std::string> answer;
    for (;;) {
        if (auto awaited = m_answers.find(seq); awaited != m_answers.end() && awaited->second) {
            answer = std::move(awaited->second);
            break;
        }
        if (!Alive()) break;
        const Clock::time_point now = Clock::now();
        if (now >= Due(watch)) {
            EndOverdue();
            break;
        }
        m_channel.Wait(Milliseconds(Due(watch) - now));
        watch.notCounted += Dispatch();
    }
    m_answers.erase(seq);
    return answer;
}

void PageProcess::StartPass() {
    if (!Alive() || m_passSeq != 0) return;
    wire::Writer pass = Request(ToPage::Pass);
    m_passSeq = ++m_nextSeq;
    m_passWatch = Watch();
    m_askedSincePass = false;
    Queue(pass.Finish(), m_passSeq);
}

bool PageProcess::PassDue(Clock::time_point now) const {
    return m_askedSincePass || (m_nextTimer && now >= *m_nextTimer);
}

void PageProcess::SetNextTimer(int delayMs) {
    if (delayMs < 0)
        m_nextTimer.reset();
    else
        m_nextTimer = Clock::now() + std::chrono::milliseconds(delayMs);
}

std::optional<std::string> PageProcess::TakePassAnswer() {
    std::optional<std::string> answer = std::move(m_passAnswer);
    m_passAnswer.reset();
    return answer;
}

void PageProcess::Poll() {
    if (!Alive()) return;
    const std::shared_ptr<PageProcess> self = shared_from_this();
    m_channel.Receive();
    m_channel.Flush();
    Dispatch();
}

void PageProcess::Wait(int timeoutMs) {
    if (!Alive()) return;
    const std::shared_ptr<PageProcess> self = shared_from_this();
    m_channel.Wait(timeoutMs);
    Dispatch();
}

PageProcess::Clock::duration PageProcess::Dispatch() {
    Clock::duration inCallbacks{};
    while (Alive()) {
        std::optional<Frame> frame = m_channel.Next();
        if (!frame) break;
        wire::Reader in(frame->fields);
        switch (static_cast<ToHost>(frame->kind)) {
            case ToHost::Ready:
                if (!m_readyAt) m_readyAt = Clock::now();
                break;
            case ToHost::Reply: {
                // An answer to what is waited for; any other is what no page sends.
                const uint32_t seq = in.U32();
                const auto awaited = m_answers.find(seq);
                if (!in.Ok() || seq == 0) {
                    Kill(PageEnd::Broken);
                } else if (seq == m_passSeq) {
                    m_passSeq = 0;
                    m_passAnswer = frame->fields.substr(sizeof seq);
                } else if (awaited != m_answers.end() && !awaited->second) {
                    awaited->second = frame->fields.substr(sizeof seq);
                } else {
                    Kill(PageEnd::Broken);
                }
                break;
            }
            case ToHost::Ending: m_endingTold = true; break;
            case ToHost::Callback: {
                const uint32_t number = in.U32();
                const int event = in.I32();
                Var args = in.Value();
                if (!in.Ok() || args.type != WEQ_VALUE_ARRAY) {
                    Kill(PageEnd::Broken);
                    break;
                }
                const uint32_t outer = m_servingCallback;
                m_servingCallback = number;
                const Clock::time_point begun = Clock::now();
                const Var answer = Lib().ServeCallback(*this, event, std::move(args.items));
                // The page's clock stood still while the application worked (at a dialog, say):
                // so does the watch over it, but for the first moment of each callback, so that
                // a page that calls the application without end is held to the limit too.
                const Clock::duration spent = std::max(Clock::duration::zero(), Clock::now() - begun - kCallbackPageTime);
                m_servingCallback = outer;
                inCallbacks += spent;
                m_passWatch.notCounted += spent;
                wire::Writer reply = Request(ToPage::CallbackAnswer);
                reply.U32(number).Value(answer);
                if (Alive()) m_channel.Send(reply.Finish());
                break;
            }
            case ToHost::GateQuery: {
                const uint32_t number = in.U32();
                const std::string script = in.Bytes();
                const bool allowed = in.Ok() && Lib().ServeGate(script);
                wire::Writer reply = Request(ToPage::GateAnswer);
                reply.U32(number).Bool(allowed);
                if (Alive()) m_channel.Send(reply.Finish());
                break;
            }
            default:
                if (!Lib().FromPage(*this, static_cast<ToHost>(frame->kind), in)) Kill(PageEnd::Broken);
                break;
        }
    }
    if (Alive() && !m_channel.Open()) Closed();
    return inCallbacks;
}

void PageProcess::MarkEnded(PageEnd why) {
    if (m_end != PageEnd::None) return;
    m_end = why;
    --LivePages();
}

void PageProcess::Closed() {
    MarkEnded(m_channel.Broken() ? PageEnd::Broken : m_endingTold ? PageEnd::OutOfMemory : PageEnd::Crashed);
    m_channel.Close();
    Lib().PageEnded(*this);
}

void PageProcess::Kill(PageEnd why) {
    if (!Alive()) return;
    if (m_spawner) {
        ProcessId();
        if (m_identity) SendSignal(*m_identity, SIGKILL);
    }
    // A page on a thread cannot be ended: its channel closes, and its thread ends once its script
    // gives it back.
    MarkEnded(why);
    m_channel.Close();
    Lib().PageEnded(*this);
}

}  // namespace weq
