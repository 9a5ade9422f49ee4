/*
 * Serves a page to a host over a socket: takes the host's frames, applies them to the current Page
 * and to the state kept here, and sends back replies and records. Run takes frames in order,
 * Handle reads their two leading ids and Dispatch the rest. Scripts reach this object as their
 * PageHost; Callback and MayRun then wait on the same socket, so Dispatch can be entered again
 * while a script is on the stack. Such a message may replace m_page, hence the held shared_ptr and
 * the Live checks after page code. Pass composes background and canvas into a two-half bitmap.
 */
#include "PageServer.h"

#include <sys/mman.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "Files.h"
#include "Html.h"
#include "Text.h"

namespace weq {

namespace {

using protocol::ToHost;
using protocol::ToPage;

// Steps pile up until the page clears its canvas or another page is loaded. Draw drops a step
// beyond this without an error.
constexpr size_t kMaxCanvasOps = 65536;
// What a page's drawing steps and style records may hold of text: past it a step or a style is
// refused, so that a page cannot take its process's memory through them.
constexpr size_t kMaxCanvasTextBytes = size_t(64) << 20;
// Property names and values count towards this, element ids do not.
constexpr size_t kMaxStyleBytes = size_t(64) << 20;
// Records wait here while the host does not take them; past this they are dropped.
constexpr size_t kMaxUnsentBytes = size_t(16) << 20;
// The application's own messages, the only ones a page may post.
constexpr int kFirstApplicationMessage = 0x0400;  // WM_USER
// Both ends belong to the range: 0x7FFF can be posted, 0x8000 is refused with an error.
constexpr int kLastApplicationMessage = 0x7FFF;
constexpr const char* kNotRunInHungPage = "not run: an earlier script of the page was stopped";

// A line as the host keeps it: at most kMaxLineBytes, cut where a UTF-8 sequence begins.
std::string Line(std::string text) {
    if (text.size() <= protocol::kMaxLineBytes) return text;
    // text[end] is the first byte to be cut off. While it is a continuation byte (10xxxxxx) the
    // cut moves back, so a character that straddles the limit goes as a whole: if a three-byte
    // character begins one byte before the limit, the line ends one byte short of it.
    size_t end = protocol::kMaxLineBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text;
}

// The rest of a src after a package segment ("`101`"), or "" when it has none.
std::string AfterPackageSegment(const std::string& path) {
    // Looks at the path segment by segment: "a/`101`/js/x.js" gives "js/x.js", and a path that
    // ends in the package segment gives "". The <= lets a last, empty segment after a trailing
    // slash be looked at before start moves past the end.
    size_t start = 0;
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string segment = path.substr(start, end - start);
        // At least one digit is needed between the backquotes, so "``" is an ordinary segment.
        if (segment.size() >= 3 && segment.front() == '`' && segment.back() == '`' &&
            std::all_of(segment.begin() + 1, segment.end() - 1, [](char c) { return c >= '0' && c <= '9'; }))
            return end < path.size() ? path.substr(end + 1) : "";
        start = end + 1;
    }
    return "";
}

// Turns a src into a local path, or returns "" with the reason in whyNot. The order decides:
// network addresses are turned away first, then come file addresses, package files, drive paths,
// and last paths relative to the page's folder. Apart from package candidates the result is not
// checked for existence; the read that follows finds that out.
std::string ResolveScript(const std::string& src, const std::string& pageFolder,
                          const std::vector<std::string>& packages, std::string& whyNot) {
    std::string scheme;
    // A src that begins with "//" has no scheme of its own but still names a network host.
    if (src.rfind("//", 0) == 0 || (HasScheme(src, scheme) && scheme != "file")) {
        whyNot = "not fetched (network)";
        return "";
    }
    if (scheme == "file") return ToLinuxPath(StripQuery(src));
    // The query goes before the decoding, so a %3F in a file name becomes a question mark in the
    // name and does not start a query.
    std::string path = PercentDecode(StripQuery(src));
    std::replace(path.begin(), path.end(), '\\', '/');
    const std::string packaged = AfterPackageSegment(path);
    if (!packaged.empty()) {
        // The first package that has the file wins. When none has it, the path goes on below with
        // its package segment still in it.
        for (const std::string& package : packages) {
            const std::string candidate = JoinPath(package, packaged);
            if (IsRegularFile(candidate)) return candidate;
        }
    }
    if (path.size() >= 2 && path[1] == ':') return ToLinuxPath(path);
    return JoinPath(pageFolder, path);
}

}  // namespace

// No page is made here. Load or the first message that needs one makes it, so limits that arrive
// earlier are in place by then.
PageServer::PageServer(int socket, uint8_t* bitmaps)
    : m_channel(socket, protocol::kMaxFrameBytes), m_bitmaps(bitmaps) {}

PageServer::~PageServer() = default;

// Returns 0 once the channel is closed and kExitOutOfMemory when an allocation failed somewhere
// below.
int PageServer::Run() {
    // Made before anything can fail for want of memory.
    const std::string outOfMemory = wire::Writer(static_cast<uint8_t>(ToHost::Ending)).Bytes("out of memory").Finish();
    try {
        for (;;) {
            // Frames that WaitForAnswer set aside arrived before what the channel still holds, so
            // they go first. The frame leaves the queue before it is handled, because handling it
            // may queue more.
            if (!m_inbox.empty()) {
                const Frame frame = std::move(m_inbox.front());
                m_inbox.pop_front();
                Handle(frame);
                continue;
            }
            if (!m_channel.Open()) break;
            if (std::optional<Frame> frame = m_channel.Next()) {
                Handle(*frame);
                continue;
            }
            m_channel.Wait(-1);
        }
    } catch (const std::bad_alloc&) {
        // What waits goes first, then the last word, each within a second.
        for (int i = 0; i < 100 && m_channel.Unsent() && m_channel.Open(); ++i) m_channel.Wait(10);
        // With part of a frame still unsent, these bytes would land in its middle and the host
        // could not read them. The plain send of a message built beforehand needs no new string.
        if (!m_channel.Unsent())
            (void)::send(m_channel.Fd(), outOfMemory.data(), outOfMemory.size(), MSG_NOSIGNAL);
        return kExitOutOfMemory;
    }
    return 0;
}

// For what the other side waits for or must not miss: replies, questions, posts and changes of
// state go out however much is still unsent. Records that may be lost go through Record.
void PageServer::Send(wire::Writer& message) { m_channel.Send(message.Finish()); }

void PageServer::Record(wire::Writer& message) {
    if (m_channel.Unsent() < kMaxUnsentBytes) Send(message);
}

void PageServer::TellIfHung() {
    // The host is told once; m_hungTold stops later calls, which come after nearly every step that
    // can run page code.
    if (m_hungTold || !m_page || !m_page->Hung()) return;
    m_hungTold = true;
    wire::Writer hung(static_cast<uint8_t>(ToHost::Hung));
    Send(hung);
}

std::shared_ptr<Page> PageServer::NewPage() {
    // A replaced page lives on while a method further up the stack holds its shared_ptr, since one
    // of its scripts may still be waiting there for an answer.
    m_page = std::make_shared<Page>(*this, m_limits);
    TellReady();  // making the first heap (its globals, the page's start script) was the start
    return m_page;
}

void PageServer::TellReady() {
    if (m_readyTold) return;
    m_readyTold = true;
    wire::Writer ready(static_cast<uint8_t>(ToHost::Ready));
    Send(ready);
}

const std::shared_ptr<Page>& PageServer::CurrentPage() {
    // A page made this way has no scripts of its own to load, so it is marked loaded at once.
    if (!m_page) {
        const std::shared_ptr<Page> page = NewPage();
        page->MarkLoaded();
    }
    // This refers to the member itself. Callers that run page code copy it into their own
    // shared_ptr, because a nested Load can replace the page meanwhile.
    return m_page;
}

void PageServer::Handle(const Frame& frame) {
    wire::Reader in(frame.fields);
    // Both ids are read here, so that Dispatch finds the reader at the first field of the
    // message's own.
    const uint32_t seq = in.U32();
    in.U32();  // the callback it was made from: only a waiting callback reads it
    Dispatch(static_cast<ToPage>(frame.kind), seq, in);
    TellIfHung();
}

// Waits for the answer with this number while other frames keep arriving. During callback 7, a
// frame made from callback 7 is handled at once, because the host may need it done before it can
// answer; other frames go to m_inbox in order of arrival. A gate question handles nothing in
// between and queues the rest. Returns nothing when the channel closes first.
std::optional<Frame> PageServer::WaitForAnswer(ToPage kind, uint32_t number) {
    for (;;) {
        while (std::optional<Frame> frame = m_channel.Next()) {
            wire::Reader in(frame->fields);
            in.U32();
            const uint32_t nestedIn = in.U32();
            if (static_cast<ToPage>(frame->kind) == kind && in.U32() == number) return frame;
            if (kind == ToPage::CallbackAnswer && nestedIn == number)
                Handle(*frame);
            else
                m_inbox.push_back(std::move(*frame));
        }
        if (!m_channel.Open()) return std::nullopt;
        m_channel.Wait(-1);
    }
}

// A case that breaks gets the common reply at the end, if seq is not 0; a case that returns sends
// none there. Pass returns because ComposeAndReply sends its own.
void PageServer::Dispatch(ToPage kind, uint32_t seq, wire::Reader& in) {
    wire::Writer reply(static_cast<uint8_t>(ToHost::Reply));
    reply.U32(seq);
    switch (kind) {
        case ToPage::Limits:
            // NewPage hands these to the pages it makes.
            m_limits.timeMs = in.I32();
            m_limits.heapBytes = in.U64();
            return;
        case ToPage::Gate: m_gate = in.Bool(); return;
        case ToPage::Size:
            m_widget = in.Bool();
            m_width = in.I32();
            m_height = in.I32();
            m_dirty = true;
            return;
        case ToPage::Title: m_title = in.Bytes(); return;
        case ToPage::Background:
            m_background.red = in.U8();
            m_background.green = in.U8();
            m_background.blue = in.U8();
            m_background.alpha = in.F64();
            m_background.drawColor = in.Bool();
            m_dirty = true;
            return;
        case ToPage::BackgroundImage: reply.Bool(SetBackgroundImage(in.Bytes())); break;
        case ToPage::Posts:
            m_postTarget = in.Bool();
            m_postLimit = in.U64();
            return;
        // The reply holds nothing but the sequence number: it tells the host that loading is over.
        case ToPage::Load: Load(in); break;
        case ToPage::Run: {
            const std::string script = in.Bytes();
            const bool wait = in.Bool();
            const std::shared_ptr<Page> page = CurrentPage();
            Var result;
            std::string error;
            // When the host does not wait, no result is asked for and the page makes no snapshot
            // of the value. A failure is still recorded.
            const bool ok = page->Run(Utf8ToUtf16(script), "script", wait ? &result : nullptr, &error);
            if (!ok) AddError("ExecuteJavaScript: " + error);
            if (seq == 0) return;
            reply.Bool(ok).Value(result);
            break;
        }
        case ToPage::AddElement: {
            std::vector<protocol::ElementSpec> elements = protocol::ReadElements(in);
            if (!elements.empty()) AddElement(elements[0]);
            return;
        }
        case ToPage::RemoveElement: {
            const std::string name = in.Bytes();
            // This message may have come from a callback made while Rebuild is still going through
            // its list further up the stack; the name tells it to pass over the element.
            m_removed.insert(name);
            if (auto style = m_styles.find(name); style != m_styles.end()) {
                // The bytes are given back before the record goes, or the total would keep
                // counting styles that no longer exist.
                for (const auto& [property, value] : style->second) m_styleBytes -= property.size() + value.size();
                m_styles.erase(style);
            }
            const std::shared_ptr<Page> page = CurrentPage();
            page->RemoveElementObject(name);
            return;
        }
        case ToPage::ReloadElements: Rebuild(protocol::ReadElements(in)); return;
        case ToPage::RunProperties: {
            const std::string name = in.Bytes();
            const bool ok = RunProperties(name, in.Text16());
            if (seq == 0) return;
            reply.Bool(ok);
            break;
        }
        case ToPage::SetStyle: {
            const std::string id = in.Bytes(), property = in.Bytes(), value = in.Bytes();
            SetStyleRecord(id, property, value);
            return;
        }
        case ToPage::Mouse: {
            const std::string type = in.Bytes();
            const int x = in.I32(), y = in.I32(), button = in.I32(), delta = in.I32();
            const std::shared_ptr<Page> page = CurrentPage();
            reply.Bool(page->DispatchMouse(type, x, y, button, delta));
            break;
        }
        case ToPage::Pass: {
            // The due timers, then the bitmap with what they drew, and when a timer is due next.
            const std::shared_ptr<Page> page = CurrentPage();
            page->RunTimers();
            // Told before the reply, so the host learns that a timer was stopped before it gets
            // the result of this pass.
            TellIfHung();
            ComposeAndReply(seq, page->NextTimerDelay());
            return;
        }
        case ToPage::Sync: {
            const std::shared_ptr<Page> page = CurrentPage();
            reply.Bool(page->Hung()).U64(page->HeapBytes()).U64(m_canvas.size()).Bool(m_background.image != nullptr);
            break;
        }
        case ToPage::RecordedCalls: {
            const std::shared_ptr<Page> page = CurrentPage();
            const auto calls = page->RecordedCalls(in.Bytes());
            // The flag tells a name without a recording object from a recording object that has no
            // calls; both have the count 0.
            reply.Bool(calls.has_value()).U32(calls ? static_cast<uint32_t>(calls->size()) : 0);
            if (calls)
                for (const RecordedCall& call : *calls) reply.Bytes(call.method).Bytes(call.argsJson);
            break;
        }
        case ToPage::Style: {
            const auto record = m_styles.find(in.Bytes());
            // Stands in for an unknown id, which is thus answered with a count of 0.
            const StyleRecord none;
            const StyleRecord& style = record == m_styles.end() ? none : record->second;
            reply.U32(static_cast<uint32_t>(style.size()));
            for (const auto& [property, value] : style) reply.Bytes(property).Bytes(value);
            break;
        }
        case ToPage::Evaluate: {
            const std::shared_ptr<Page> page = CurrentPage();
            std::string type, text, error;
            const bool ok = page->Evaluate(Utf8ToUtf16(in.Bytes()), type, text, error);
            reply.Bool(ok).Bytes(type).Bytes(text).Bytes(error);
            break;
        }
        case ToPage::CollectGarbage: {
            const std::shared_ptr<Page> page = CurrentPage();
            page->CollectGarbage();
            break;
        }
        case ToPage::CallbackAnswer:
        case ToPage::GateAnswer:
            return;  // an answer to a question that is no longer asked
    }
    if (seq != 0) Send(reply);
}

// ---- loading ----

void PageServer::Load(wire::Reader& in) {
    // The whole message is read before page code runs. The fields must be taken in the order in
    // which they were written.
    const std::string pagePath = in.Bytes();
    const std::string html = in.Bytes();
    const std::vector<std::string> packages = protocol::ReadTexts(in);
    const std::vector<protocol::ElementSpec> elements = protocol::ReadElements(in);
    // The former page's drawing goes with it; the style records are left as they are.
    m_canvas.clear();
    m_canvasTextBytes = 0;
    m_dirty = true;
    const std::shared_ptr<Page> page = NewPage();
    // The order matters: the page's scripts first, then the element objects and their properties,
    // then the ready functions, which can so rely on both. A script may have caused another Load
    // through a callback. That one has built its own elements, so this one stops when its page is
    // no longer live.
    if (!html.empty()) RunPageScripts(page, pagePath, html, packages);
    if (Live(*page)) Rebuild(elements);
    if (Live(*page)) page->MarkLoaded();
}

void PageServer::RunPageScripts(const std::shared_ptr<Page>& page, const std::string& pagePath, const std::string& html,
                                const std::vector<std::string>& packages) {
    const std::string folder = FolderOf(pagePath);
    // Counts inline scripts alone: with a src script between two inline ones, these are still
    // "inline #1" and "inline #2".
    int inlineNumber = 0;
    for (const ScriptElement& element : FindScripts(html)) {
        // Holding the shared_ptr keeps the page valid, not current: once it is replaced, the rest
        // of its scripts must not run.
        if (!Live(*page)) return;
        std::string source, error;
        std::u16string code;
        if (page->Hung()) {
            // Nothing more of a page that was stopped: it would only take its process again.
            source = element.hasSrc ? element.src : "inline #" + std::to_string(++inlineNumber);
            error = kNotRunInHungPage;
        } else if (element.hasSrc) {
            std::string whyNot, bytes, refusal;
            source = ResolveScript(element.src, folder, packages, whyNot);
            if (source.empty()) {
                source = element.src;
                error = whyNot;
            } else if (!ReadFile(source, kMaxSourceBytes, bytes, refusal)) {
                error = "cannot read the file" + (refusal.empty() ? "" : " (" + refusal + ")");
            } else {
                code = DecodeSource(bytes);
            }
        } else {
            source = "inline #" + std::to_string(++inlineNumber);
            code = Utf8ToUtf16(element.code);
        }
        // Comes last and so takes the place of an earlier reason, such as a file that could not be
        // read.
        if (!element.runnable) error = "not a script type: " + element.type;
        bool ran = false;
        if (error.empty()) {
            // Set once Run is tried, so a script that threw and one the gate refused both report
            // true with an error. False means that it was not handed to the page at all.
            ran = true;
            if (!page->Run(code, source, nullptr, &error) && Live(*page)) AddError(source + ": " + error);
            if (!Live(*page)) return;
        }
        wire::Writer record(static_cast<uint8_t>(ToHost::Script));
        record.Bytes(source).Bool(ran).Bytes(Line(error));
        Record(record);
        TellIfHung();
    }
}

void PageServer::Rebuild(const std::vector<protocol::ElementSpec>& elements) {
    const std::shared_ptr<Page> page = CurrentPage();
    // Cleared for this pass. RemoveElement messages handled during the scripts below fill it
    // again.
    m_removed.clear();
    for (const protocol::ElementSpec& element : elements) {
        if (!Live(*page)) return;
        if (!m_removed.count(element.name)) AddElement(element);
    }
    // A second pass, so that the object of an element late in the list exists before the
    // properties script of an earlier one runs and may use it.
    for (const protocol::ElementSpec& element : elements) {
        if (!Live(*page)) return;
        if (element.hasProps && !m_removed.count(element.name)) RunProperties(element.name, element.props);
    }
}

void PageServer::AddElement(const protocol::ElementSpec& element) {
    const std::shared_ptr<Page> page = CurrentPage();
    const std::string object = page->CreateElementObject(element.name, element.type, element.parent,
                                                         element.ctrlPagePath);
    // If the control page's script led to another page being loaded, the status belongs to the
    // former page and is not reported.
    if (!Live(*page)) return;
    wire::Writer record(static_cast<uint8_t>(ToHost::ElementObject));
    record.Bytes(element.name).Bytes(Line(object));
    Record(record);
    TellIfHung();
}

bool PageServer::RunProperties(const std::string& name, const std::u16string& script) {
    const std::shared_ptr<Page> page = CurrentPage();
    std::string error;
    const bool ok = page->Run(script, "properties of " + name, nullptr, &error);
    // The error is recorded just for a page that is still live, but the result is returned either
    // way.
    if (!ok && Live(*page)) AddError("properties of " + name + ": " + error);
    return ok;
}

void PageServer::AddError(const std::string& text) {
    // The count runs on across page loads and includes lines that Record drops, so a script
    // failing in a loop cannot flood the host.
    if (m_errorsSent >= protocol::kMaxLogLines) return;
    ++m_errorsSent;
    wire::Writer record(static_cast<uint8_t>(ToHost::Error));
    record.Bytes(Line(text));
    Record(record);
}

// ---- the window's background and bitmap ----

bool PageServer::SetBackgroundImage(const std::string& path) {
    TellReady();  // a picture read is the page's own work, watched as its scripts are
    m_dirty = true;
    std::string png, refusal;
    // Read as every file the page reads (a regular file of a bounded size), then decoded from memory.
    const bool ok = path.empty() ? m_background.SetImage("")
                                 : ReadFile(path, kMaxPictureBytes, png, refusal) && m_background.SetImage(png);
    // A failed read or decode ends with the same SetImage call as an empty path, and the reason is
    // added when the read gave one.
    if (!ok) {
        m_background.SetImage("");
        AddError("SetWEQWindowBgImage: cannot read the PNG " + path + (refusal.empty() ? "" : " (" + refusal + ")"));
    }
    return ok;
}

// Composes into the half that is not shown, so the host can go on reading the other one. The
// halves change places just when the size or a pixel differs. The reply holds the timer delay,
// whether something changed and whether there is a bitmap, followed by the place and size of a
// bitmap that exists.
void PageServer::ComposeAndReply(uint32_t seq, int nextTimerMs) {
    wire::Writer reply(static_cast<uint8_t>(ToHost::Reply));
    reply.U32(seq).I32(nextTimerMs);
    // A negative side becomes 0, which means no bitmap, and a side beyond kMaxSide is cut to it.
    const int width = std::clamp(m_width, 0, protocol::kMaxSide);
    const int height = std::clamp(m_height, 0, protocol::kMaxSide);
    bool changed = false;
    if (!m_widget || !m_dirty || !m_bitmaps) {
        // Nothing new to show (a window without its widget has no bitmap yet).
    } else if (width == 0 || height == 0) {
        // A window that shrinks to nothing counts as changed once, when there was a bitmap to take
        // away.
        changed = m_hasShown;
        m_hasShown = false;
    } else {
        const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
        const size_t bytes = size_t(stride) * height;
        // Switches between the two: with half 0 shown, the new picture goes to half 1.
        const int half = 1 - m_shownHalf;
        uint8_t* next = m_bitmaps + half * protocol::kBitmapHalfBytes;
        const uint8_t* shown = m_bitmaps + m_shownHalf * protocol::kBitmapHalfBytes;
        Compose(next, width, height, stride, m_background, m_canvas);
        // The bytes are compared last, when both sizes are known to be equal; otherwise the two
        // halves would have different row lengths. An equal picture leaves the shown half as it
        // is.
        changed = !m_hasShown || m_shownWidth != width || m_shownHeight != height || std::memcmp(next, shown, bytes) != 0;
        if (changed) {
            // What the smaller picture no longer uses of the half goes back to the system.
            if (m_hasShown && size_t(m_shownStride) * m_shownHeight > bytes) {
                // Rounds up to a whole memory page, as madvise needs an aligned start. If the new
                // picture takes 10000 bytes and the old one took 20000, from is 12288 and the 7712
                // bytes after it are released in the old half. The first 12288 stay for the next
                // picture of that size.
                const size_t page = 4096, from = (bytes + page - 1) / page * page;
                uint8_t* old = m_bitmaps + m_shownHalf * protocol::kBitmapHalfBytes;
                const size_t oldBytes = size_t(m_shownStride) * m_shownHeight;
                if (oldBytes > from) madvise(old + from, oldBytes - from, MADV_REMOVE);
            }
            // The shown fields change after the release above, which still needs the old half,
            // stride and height.
            m_shownHalf = half;
            m_hasShown = true;
            m_shownWidth = width;
            m_shownHeight = height;
            m_shownStride = stride;
        }
    }
    // Without a widget the mark stays, so the first pass after the widget appears composes the
    // picture.
    if (m_widget) m_dirty = false;
    reply.Bool(changed).Bool(m_hasShown);
    if (m_hasShown) reply.U8(static_cast<uint8_t>(m_shownHalf)).I32(m_shownWidth).I32(m_shownHeight).I32(m_shownStride);
    Send(reply);
}

// ---- what the page reaches ----

void PageServer::SetStyle(const Page& page, const std::string& id, const std::string& property,
                          const std::string& value) {
    // A replaced page whose script is still running must not change the styles any more.
    if (Live(page)) SetStyleRecord(id, property, value);
}

void PageServer::SetStyleRecord(const std::string& id, const std::string& property, const std::string& value) {
    StyleRecord& record = m_styles[id];
    auto it = std::find_if(record.begin(), record.end(), [&](const auto& entry) { return entry.first == property; });
    // Changing color from red to #ff0000 has before = 5 + 3 and after = 5 + 7, so the total grows
    // by 4. A new property has before 0, and an empty value has after 0.
    const size_t before = it == record.end() ? 0 : property.size() + it->second.size();
    const size_t after = value.empty() ? 0 : property.size() + value.size();
    // Just a change that grows the total can be refused: a page whose records are full can still
    // shorten or remove styles.
    if (after > before && m_styleBytes - before + after > kMaxStyleBytes) {
        AddError("css: the page's style records are full (" + SizeText(kMaxStyleBytes) + "); " + property + " of " +
                 id + " is not set");
        return;
    }
    m_styleBytes = m_styleBytes - before + after;
    // An empty value removes the property; removing one that is not there changes nothing.
    if (value.empty()) {
        if (it != record.end()) record.erase(it);
    } else if (it != record.end()) {
        it->second = value;
    } else {
        record.emplace_back(property, value);
    }
}

// Answers from the records kept here alone. A property that was not set, or was set to "", gives
// nothing, which the script sees as undefined.
std::optional<std::string> PageServer::GetStyle(const Page& page, const std::string& id, const std::string& property) {
    if (!Live(page)) return std::nullopt;
    auto record = m_styles.find(id);
    if (record == m_styles.end()) return std::nullopt;
    for (const auto& [name, value] : record->second)
        if (name == property) return value;
    return std::nullopt;
}

Var PageServer::Callback(const Page& page, int event, std::vector<Var> args) {
    if (!Live(page)) return Var::Null();
    // The numbers are shared with MayRun, so a question nested in another one has a number of its
    // own.
    const uint32_t number = ++m_nextQuestion;
    wire::Writer question(static_cast<uint8_t>(ToHost::Callback));
    question.U32(number).I32(event).Value(Var::Array(std::move(args)));
    Send(question);
    // The script stands still here, but the page does not: messages the host sends from within
    // this callback are handled before the answer, and may run scripts in this page or replace it.
    const std::optional<Frame> answer = WaitForAnswer(ToPage::CallbackAnswer, number);
    if (!answer) return Var::Null();
    wire::Reader in(answer->fields);
    // Skips the two ids and the question's number, which WaitForAnswer has already compared.
    in.U32();
    in.U32();
    in.U32();
    const Var value = in.Value();
    // An answer that cannot be read in full counts as null.
    return in.Ok() ? value : Var::Null();
}

bool PageServer::MayRun(std::u16string_view script) {
    if (!m_gate) return true;
    const uint32_t number = ++m_nextQuestion;
    wire::Writer question(static_cast<uint8_t>(ToHost::GateQuery));
    question.U32(number).Bytes(Utf16ToUtf8(script));
    Send(question);
    const std::optional<Frame> answer = WaitForAnswer(ToPage::GateAnswer, number);
    // A host that is gone cannot allow a script, so the script does not run.
    if (!answer) return false;
    wire::Reader in(answer->fields);
    in.U32();
    in.U32();
    in.U32();
    return in.Bool();
}

void PageServer::Log(const Page& page, const std::string& level, const std::string& text) {
    // Counted apart from errors, so a page that writes much to its console does not use up the
    // lines left for them.
    if (!Live(page) || m_consoleSent >= protocol::kMaxLogLines) return;
    ++m_consoleSent;
    wire::Writer record(static_cast<uint8_t>(ToHost::Console));
    record.Bytes(level).Bytes(Line(text));
    Record(record);
}

void PageServer::Error(const Page& page, const std::string& text) {
    if (Live(page)) AddError(text);
}

// The size as the host sent it, without the limits that ComposeAndReply puts on the bitmap.
std::pair<int, int> PageServer::Size(const Page&) { return {m_width, m_height}; }

std::string PageServer::Title(const Page&) { return m_title; }

bool PageServer::PostToHost(const Page& page, int message, int wParam, int lParam) {
    if (!Live(page)) return false;
    // Only the application's own messages: a page cannot fake input, close or destroy a window.
    if (message < kFirstApplicationMessage || message > kLastApplicationMessage) {
        AddError("weqPostMessage: " + std::to_string(message) + " is no application message (WM_USER to 0x7FFF)");
        return false;
    }
    if (!m_postTarget) {
        AddError("weqPostMessage: no window to post " + std::to_string(message) + " to");
        return false;
    }
    // m_postLimit is a running total, compared with the number of posts sent so far. At a limit of
    // 5 the sixth post is refused; when the host raises it to 8, three more can go. Posts are sent
    // past Record's check, so the unsent bytes are tested here, and the script gets false instead
    // of a silent loss.
    if (m_postsSent >= m_postLimit || m_channel.Unsent() >= kMaxUnsentBytes) {
        AddError("weqPostMessage: the application has not taken the page's earlier messages; " +
                 std::to_string(message) + " is not posted");
        return false;
    }
    ++m_postsSent;
    wire::Writer post(static_cast<uint8_t>(ToHost::Post));
    post.I32(message).I32(wParam).I32(lParam);
    Send(post);
    return true;
}

void PageServer::Draw(const Page& page, const std::string& operation, const std::vector<double>& numbers,
                      const std::vector<std::string>& texts) {
    if (!Live(page)) return;
    CanvasOp op;
    // The texts of fillText are text, colour and family, so its colour is the second; the other
    // operations have theirs first.
    const std::string colorText = operation == "fillText" ? (texts.size() > 1 ? texts[1] : "")
                                                          : (texts.empty() ? "" : texts[0]);
    if (operation == "clear") {
        // The earlier steps are covered by nothing from here on, so they are dropped. With a
        // colour the list starts again with one Fill step, without one it stays empty. The
        // clearing stands even if the colour then proves unreadable.
        m_canvas.clear();
        m_canvasTextBytes = 0;
        m_dirty = true;
        if (colorText.empty()) return;
        op.kind = CanvasOp::Kind::Fill;
    } else if (operation == "fillRect" && numbers.size() == 4) {
        op.kind = CanvasOp::Kind::FillRect;
        op.x = numbers[0], op.y = numbers[1], op.width = numbers[2], op.height = numbers[3];
    } else if (operation == "fillText" && numbers.size() == 3 && texts.size() == 3) {
        op.kind = CanvasOp::Kind::FillText;
        op.x = numbers[0], op.y = numbers[1], op.size = numbers[2];
        op.text = texts[0];
        op.family = texts[2];
    } else {
        // An unknown operation, or one with the wrong number of values, is passed over without an
        // error.
        return;
    }
    if (!ParseColor(colorText, op.color)) {
        AddError("weqCanvas." + operation + ": not a colour: " + colorText);
        return;
    }
    const size_t textBytes = op.text.size() + op.family.size();
    // A step that does not fit is left out silently, and the next clear makes room again.
    // textBytes is taken before the step is moved into the list, as its texts are gone from op
    // afterwards.
    if (m_canvas.size() >= kMaxCanvasOps || m_canvasTextBytes + textBytes > kMaxCanvasTextBytes) return;
    m_canvasTextBytes += textBytes;
    m_canvas.push_back(std::move(op));
    m_dirty = true;
}

}  // namespace weq
