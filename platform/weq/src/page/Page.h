#pragma once
// One page: a Duktape heap with the page globals ($, window, document, console, timers,
// weqCallback, weqCanvas), the page's scripts and one global object per element.
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ScriptGuard.h"
#include "Var.h"

struct duk_hthread;
typedef struct duk_hthread duk_context;

namespace weq {

class Page;

// What a page's globals reach outside the heap. Texts are UTF-8.
class PageHost {
public:
    virtual void SetStyle(const Page& page, const std::string& id, const std::string& property,
                          const std::string& value) = 0;
    virtual std::optional<std::string> GetStyle(const Page& page, const std::string& id,
                                                const std::string& property) = 0;
    virtual Var Callback(const Page& page, int event, std::vector<Var> args) = 0;
    virtual void Log(const Page& page, const std::string& level, const std::string& text) = 0;
    // A script of the page that the library itself runs (a timer, a ready function, an event
    // handler) failed where the page could not catch it: it was stopped.
    virtual void Error(const Page& page, const std::string& text) = 0;
    virtual std::pair<int, int> Size(const Page& page) = 0;
    virtual std::string Title(const Page& page) = 0;
    // weqPostMessage: queues an application message for the window that holds the page's
    // window; false when it cannot be posted.
    virtual bool PostToHost(const Page& page, int message, int wParam, int lParam) = 0;
    // weqCanvas: "clear" (color), "fillRect" (x, y, w, h, color), "fillText" (text, x, y, color,
    // size, family).
    virtual void Draw(const Page& page, const std::string& operation, const std::vector<double>& numbers,
                      const std::vector<std::string>& texts) = 0;
    // Whether a script of the page may run (the host's script gate).
    virtual bool MayRun(std::u16string_view script) = 0;

protected:
    ~PageHost() = default;
};

struct RecordedCall {
    std::string method;
    std::string argsJson;  // the arguments as a JSON array
};

class Page {
public:
    Page(PageHost& host, const ScriptLimits& limits);
    ~Page();
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    static constexpr const char* kRefusedByGate = "refused by the script gate";
    // Compiles what every page runs first and keeps it (FixedScripts.h), so that the pages of a
    // process made after this (forked from it) start without compiling it.
    static void Prepare();

    // A script of the page ran longer than the time limit and was stopped: the page is hung. It
    // runs no timer, ready function or event handler any more, until it is replaced; what the
    // host runs in it still runs, each within the limit.
    bool Hung() const { return m_guard.TimedOut(); }
    // Bytes the page's script heap holds.
    uint64_t HeapBytes() const { return m_guard.Bytes(); }

    // Runs source as global eval code. result (when given) receives the completion value; error
    // the message of a failure. A script that the host's gate refuses fails without running.
    bool Run(std::u16string_view source, const std::string& fileName, Var* result, std::string* error);

    // Builds the element's global object: from the type's control page (loaded once per page
    // from ctrlPagePath when the file exists) or a recording object. Returns "page",
    // "recorder" or "recorder (" + the reason the control page failed + ")".
    // A full garbage collection of the page's heap (twice: finalizers may free more).
    void CollectGarbage();
    std::string CreateElementObject(const std::string& name, const std::string& type, const std::string& parent,
                                    const std::string& ctrlPagePath);
    void RemoveElementObject(const std::string& name);

    // The page's scripts have run: queued ready functions run now.
    void MarkLoaded();
    void RunTimers();
    // Milliseconds until the page's first timer is due, or -1 without one (or once it is hung).
    int NextTimerDelay();
    // Calls window["on" + type](event) when the page defines it; true when it did.
    bool DispatchMouse(const std::string& type, int x, int y, int button, int delta);

    // The calls a recording object kept; nothing when name is no recording object.
    std::optional<std::vector<RecordedCall>> RecordedCalls(const std::string& name);
    // Runs source; text is a string result as it is, anything else as JSON ("undefined" for
    // undefined); type is its typeof.
    bool Evaluate(std::u16string_view source, std::string& type, std::string& text, std::string& error);

private:
    static Page* From(duk_context* ctx);
    void InstallGlobals();
    // [] -> [completion value] or [error]: source compiled and run as global eval code.
    bool CompileAndRun(std::u16string_view source, const std::string& fileName);
    bool CallHelper(const char* name, int argumentCount, std::string* error);
    // Calls a helper for the page's own code (timers, ready functions, event handlers), whose
    // errors the prelude reports itself; a failure that reaches here is recorded as where: error.
    bool CallPageHelper(const char* name, int argumentCount, const std::string& where);
    std::string ErrorText(int index);
    // budget: the elements the value may still hold (kMaxVarItems in all).
    Var ReadVar(int index, int depth, size_t& budget);
    void PushVar(const Var& value, int depth);
    void PushText(const std::string& utf8);
    std::string ReadText(int index);  // a string argument as UTF-8 ("" otherwise)

    static int NativeSetStyle(duk_context* ctx);
    static int NativeGetStyle(duk_context* ctx);
    static int NativeCallback(duk_context* ctx);
    static int NativeLog(duk_context* ctx);
    static int NativeSize(duk_context* ctx);
    static int NativeTitle(duk_context* ctx);
    static int NativePost(duk_context* ctx);
    static int NativeDraw(duk_context* ctx);

    PageHost& m_host;
    ScriptGuard m_guard;  // the heap's user data: made before the heap, gone after it
    duk_context* m_ctx;
    std::set<std::string> m_loadedTypes;
};

}  // namespace weq
