#pragma once
// A page as its page process serves it: the host's requests in, in order, and what the page does
// out (its records, its callbacks into the application, its posted messages), over one channel.
// The page's drawing, styles, timers and scripts live here; the host keeps the window's records.
// The window's bitmaps are drawn into memory shared with the host (two halves: the one the host
// shows, and the one drawn next).
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Channel.h"
#include "Page.h"
#include "Protocol.h"

namespace weq {

class PageServer final : public PageHost {
public:
    // socket: this end of the channel to the host (taken over); bitmaps: the shared memory of the
    // window's two bitmaps (protocol::kBitmapBytes).
    PageServer(int socket, uint8_t* bitmaps);
    ~PageServer();
    PageServer(const PageServer&) = delete;
    PageServer& operator=(const PageServer&) = delete;

    // Serves the host until it closes its end. Returns 0, or kExitOutOfMemory when the process ran
    // out of memory (the host was told).
    int Run();
    static constexpr int kExitOutOfMemory = 86;

    // PageHost
    void SetStyle(const Page& page, const std::string& id, const std::string& property,
                  const std::string& value) override;
    std::optional<std::string> GetStyle(const Page& page, const std::string& id, const std::string& property) override;
    Var Callback(const Page& page, int event, std::vector<Var> args) override;
    void Log(const Page& page, const std::string& level, const std::string& text) override;
    void Error(const Page& page, const std::string& text) override;
    std::pair<int, int> Size(const Page& page) override;
    std::string Title(const Page& page) override;
    bool PostToHost(const Page& page, int message, int wParam, int lParam) override;
    void Draw(const Page& page, const std::string& operation, const std::vector<double>& numbers,
              const std::vector<std::string>& texts) override;
    bool MayRun(std::u16string_view script) override;

private:
    using StyleRecord = std::vector<std::pair<std::string, std::string>>;

    void Handle(const Frame& frame);
    void Dispatch(protocol::ToPage kind, uint32_t seq, wire::Reader& in);
    // Waits for the host's answer of the kind to the page's question number, running meanwhile what
    // the host asks from inside a callback it answers, and keeping the rest for later.
    std::optional<Frame> WaitForAnswer(protocol::ToPage kind, uint32_t number);
    void Send(wire::Writer& message);
    // A record for the host; dropped when the host has not taken the records before it yet.
    void Record(wire::Writer& message);
    void TellIfHung();

    // The current page, made (empty) at its first use.
    const std::shared_ptr<Page>& CurrentPage();
    // Makes the page's script heap anew (a load), telling the host at the first.
    std::shared_ptr<Page> NewPage();
    // Tells the host, once, that the process has started: from then on the host watches its
    // answers against the time limit. Before the page's own work: its first heap, or a picture.
    void TellReady();
    bool Live(const Page& page) const { return m_page.get() == &page; }

    void Load(wire::Reader& in);
    void RunPageScripts(const std::shared_ptr<Page>& page, const std::string& pagePath, const std::string& html,
                        const std::vector<std::string>& packages);
    void Rebuild(const std::vector<protocol::ElementSpec>& elements);
    void AddElement(const protocol::ElementSpec& element);
    bool RunProperties(const std::string& name, const std::u16string& script);
    void SetStyleRecord(const std::string& id, const std::string& property, const std::string& value);
    bool SetBackgroundImage(const std::string& path);
    void ComposeAndReply(uint32_t seq, int nextTimerMs);
    void AddError(const std::string& text);

    Channel m_channel;
    uint8_t* m_bitmaps;
    ScriptLimits m_limits;
    std::shared_ptr<Page> m_page;
    std::deque<Frame> m_inbox;  // requests kept while a callback waited for its answer
    uint32_t m_nextQuestion = 0;
    bool m_gate = false;
    bool m_hungTold = false;
    bool m_readyTold = false;
    size_t m_errorsSent = 0, m_consoleSent = 0;
    std::set<std::string> m_removed;  // elements removed while the elements are rebuilt

    // The window as the page sees it.
    bool m_widget = false;
    int m_width = 0, m_height = 0;
    std::string m_title;
    Background m_background;
    std::vector<CanvasOp> m_canvas;
    size_t m_canvasTextBytes = 0;
    bool m_dirty = true;
    std::map<std::string, StyleRecord> m_styles;
    size_t m_styleBytes = 0;

    // The bitmap the host shows: which half, and its size.
    int m_shownHalf = 1;
    bool m_hasShown = false;
    int m_shownWidth = 0, m_shownHeight = 0, m_shownStride = 0;

    // Posted messages: whether there is a window to post to, those posted, and the count they may
    // reach (the page's share of the application's queue, as the host last told it).
    bool m_postTarget = false;
    uint64_t m_postsSent = 0, m_postLimit = 0;
};

}  // namespace weq
