#pragma once
// One page's process as the library sees it: the channel to it, the bitmap memory shared with it,
// and the hang monitor. Requests that need no answer are queued in order; a request that waits
// for its answer waits at most the script time limit and a margin (the time the application spends
// in the page's callbacks not counted, but for 10 ms of each), and a page that does not answer by
// then is ended. A page whose process ends (ended here, crashed, out of memory, ended from
// outside) answers nothing from then on. Used on the user-interface thread only.
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Channel.h"
#include "Protocol.h"
#include "Spawner.h"
#include "Wire.h"

namespace weq {

// Why a page's process is gone.
// Broken: it sent what no page process sends. Closed: the library let go of it.
enum class PageEnd { None, TimeLimit, Crashed, OutOfMemory, CannotStart, Broken, Closed };

class PageProcess : public std::enable_shared_from_this<PageProcess> {
public:
    using Clock = std::chrono::steady_clock;

    // Starts the page process of a window, without waiting for it: through the template process,
    // or on a thread of this process when pages run on threads (inspect::RunPagesOnThreads).
    static std::shared_ptr<PageProcess> Start(int windowId);
    // The page is no longer wanted: its channel closes, and its process ends.
    ~PageProcess();
    PageProcess(const PageProcess&) = delete;
    PageProcess& operator=(const PageProcess&) = delete;

    int WindowId() const { return m_windowId; }
    bool Alive() const { return m_end == PageEnd::None; }
    PageEnd End() const { return m_end; }
    int ProcessId();
    // The two bitmaps shared with the page (protocol::kBitmapHalfBytes each); null without them.
    const uint8_t* Bitmaps() const { return m_bitmaps; }
    // Page processes alive in this process: the windows' pages, and those of replaced or closed
    // windows that a call still waits on.
    static size_t LiveCount();
    // Waits up to timeoutMs for the pages on threads to end (their channels have closed); false
    // when one still runs.
    static bool WaitForPageThreads(int timeoutMs);

    // A request as Send and Ask take it.
    static wire::Writer Request(protocol::ToPage kind);
    // Queues a request that needs no answer. Past the bound of what may wait unsent, it waits for
    // the page to take what waits (as long as an answer would be waited for).
    void Send(wire::Writer& request) { Send(request.Finish()); }
    // The same for a request finished before (Writer::Finish).
    void Send(std::string request);
    // Sends a request and waits for its answer: the answer's fields after its number, or nothing
    // when the page has not answered (it is ended now, or was before).
    std::optional<std::string> Ask(wire::Writer& request);
    // Sends a pass (the page's due timers, then its bitmap) without waiting for its answer, which
    // is waited for as long as any answer.
    void StartPass();
    bool PassPending() const { return m_passSeq != 0; }
    // Whether a pass has work: something was asked of the page since its last pass, or a timer of
    // it is due. A page with neither draws nothing new.
    bool PassDue(Clock::time_point now) const;
    // What the page's last pass said of its timers: milliseconds until the first is due, or -1.
    void SetNextTimer(int delayMs);
    // The answer to the pass started, once it has come.
    std::optional<std::string> TakePassAnswer();
    // Takes what has arrived, without waiting.
    void Poll();
    // Waits up to timeoutMs for anything from the page, then takes it.
    void Wait(int timeoutMs);
    Clock::time_point PassDeadline() const { return Due(m_passWatch); }

    // Ends the process now, for why.
    void Kill(PageEnd why);
    // Ends a page whose answer is overdue: at the time limit, or as one that could not start.
    void EndOverdue() { Kill(m_readyAt ? PageEnd::TimeLimit : PageEnd::CannotStart); }

private:
    PageProcess(int windowId, int channel, uint8_t* bitmaps, std::shared_ptr<PageSpawner> spawner, uint32_t id);
    void Queue(std::string frame, uint32_t seq);
    // Takes the frames received; callbacks are served as they come. Returns the time of the
    // application's callbacks that the watch does not count.
    Clock::duration Dispatch();
    void MarkEnded(PageEnd why);
    void Closed();
    // The watch over one answer: when it was asked for, and the application's time in the page's
    // callbacks meanwhile, which is not the page's.
    struct Watch {
        Clock::time_point asked = Clock::now();
        Clock::duration notCounted{};
    };
    // When the answer watched is overdue: the script time limit and a margin after the later of
    // its asking and the page process's start (its word that it has made its script heap, so
    // that the page's time is what is watched). Until then the start bound holds instead: the
    // process may wait for its template to start, and for a loaded machine.
    Clock::time_point Due(const Watch& watch) const;

    int m_windowId;
    Channel m_channel;
    uint8_t* m_bitmaps;
    std::shared_ptr<PageSpawner> m_spawner;  // null for a page on a thread
    uint32_t m_startId;
    std::optional<PageIdentity> m_identity;
    PageEnd m_end = PageEnd::None;
    bool m_endingTold = false;  // the page said it ran out of memory
    uint32_t m_nextSeq = 0;
    std::map<uint32_t, std::optional<std::string>> m_answers;  // by request: waited for, and its answer once come
    uint32_t m_servingCallback = 0;  // the page's callback whose application function runs now
    uint32_t m_passSeq = 0;
    std::optional<std::string> m_passAnswer;
    Watch m_passWatch;
    Clock::time_point m_startBound;
    std::optional<Clock::time_point> m_readyAt;  // when it said it has made its script heap
    bool m_askedSincePass = true;
    std::optional<Clock::time_point> m_nextTimer;
};

}  // namespace weq
