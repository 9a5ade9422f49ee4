/*
 * Runs a page's scripts in a Duktape heap and carries values between that heap and a PageHost.
 * Calls from the host's side open a ScriptGuard::Entry, run page code or a prelude helper in a
 * protected call, then read and pop the single value it leaves on the stack. Calls from scripts
 * reach the Native functions, which find their Page through the heap's global stash, convert the
 * arguments and ask m_host. Both paths rely on the constructor having filled that stash. The guard
 * is the heap's allocator data and also tells ErrorText whether a script was stopped.
 */
#include "Page.h"

#include <duktape.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Files.h"
#include "FixedScripts.h"
#include "Prelude.h"
#include "Text.h"

namespace weq {

namespace {

constexpr const char* kPageKey = "weqPage";
constexpr const char* kHelpersKey = "weqHelpers";
// Arrays nested deeper than this are not followed: with the outermost at depth 0, an array at
// depth 32 reads as null in ReadVar and is pushed empty by PushVar. This also ends the recursion
// on an array that contains itself.
constexpr int kMaxDepth = 32;
// In bytes of UTF-8. The heap limit note is inserted after the cut, so a message that carries it
// can be longer.
constexpr size_t kMaxErrorLength = 2000;

// Duktape ends the process on a fatal error (out of memory, an error outside any protected
// call); nothing can continue after one.
void Fatal(void*, const char* message) {
    std::fprintf(stderr, "weq: fatal script engine error: %s\n", message ? message : "");
    std::abort();
}

// The page globals' installer: the library's own text, kept compiled (FixedScripts.h).
const FixedScript kPreludeScript{"prelude", kPrelude};

// NaN fails the first test because it equals nothing; infinities pass it and fail the range.
// Negative zero passes both and so becomes the integer 0.
bool IsInt32(double number) {
    return std::trunc(number) == number && number >= -2147483648.0 && number <= 2147483647.0;
}

}  // namespace

// The stash entry is written before InstallGlobals, so a native finds its Page from the first
// script on. It is a raw address, which holds because a Page cannot be copied. Scripts have no way
// to reach the global stash.
Page::Page(PageHost& host, const ScriptLimits& limits)
    : m_host(host),
      m_guard(limits),
      m_ctx(duk_create_heap(ScriptGuard::Alloc, ScriptGuard::Realloc, ScriptGuard::Free, &m_guard, Fatal)) {
    if (!m_ctx) Fatal(nullptr, "cannot create a heap");
    duk_push_global_stash(m_ctx);
    duk_push_pointer(m_ctx, this);
    duk_put_prop_string(m_ctx, -2, kPageKey);
    duk_pop(m_ctx);
    InstallGlobals();
}

// The heap is a throwaway on Duktape's default allocator, with no Page and no limits behind it;
// what FixedScripts keeps from the Push is what outlives it.
void Page::Prepare() {
    if (!FixedScripts::kEnabled) return;
    duk_context* ctx = duk_create_heap(nullptr, nullptr, nullptr, nullptr, Fatal);
    if (!ctx) Fatal(nullptr, "cannot create a heap");
    FixedScripts::Push(ctx, kPreludeScript);
    duk_destroy_heap(ctx);
}

Page::~Page() {
    // Finalizers of the page's objects run here: bounded as any of its scripts.
    const ScriptGuard::Entry entry(m_guard);
    duk_destroy_heap(m_ctx);
}

// A native is a static function that receives just the context, so the object comes back from the
// stash. The stack is left as it was found, and the native's arguments keep their indexes from 0.
Page* Page::From(duk_context* ctx) {
    duk_push_global_stash(ctx);
    duk_get_prop_string(ctx, -1, kPageKey);
    Page* page = static_cast<Page*>(duk_get_pointer(ctx, -1));
    duk_pop_2(ctx);
    return page;
}

void Page::InstallGlobals() {
    // The number is how many arguments Duktape hands the native: missing ones arrive as undefined
    // and extra ones are dropped. getStyle called with one argument therefore sees undefined at
    // index 1, which ReadText turns into "".
    static const duk_function_list_entry natives[] = {
        {"setStyle", NativeSetStyle, 3}, {"getStyle", NativeGetStyle, 2}, {"callback", NativeCallback, 2},
        {"log", NativeLog, 2},           {"size", NativeSize, 0},         {"title", NativeTitle, 0},
        {"draw", NativeDraw, 3},         {"post", NativePost, 3},         {nullptr, nullptr, 0}};
    FixedScripts::Push(m_ctx, kPreludeScript);
    duk_push_global_object(m_ctx);
    // Calling the prelude's function with the global object as this yields the installer. No page
    // can work without it, so a failure ends the process.
    if (duk_pcall_method(m_ctx, 0) != 0) Fatal(nullptr, duk_safe_to_string(m_ctx, -1));
    // [installer] -> installer(global, natives)
    duk_push_global_object(m_ctx);
    duk_push_object(m_ctx);
    duk_put_function_list(m_ctx, -1, natives);
    if (duk_pcall(m_ctx, 2) != 0) Fatal(nullptr, duk_safe_to_string(m_ctx, -1));
    duk_push_global_stash(m_ctx);
    // The stack is [helpers, stash] here, and duk_put_prop_string wants the value on top of its
    // object.
    duk_swap_top(m_ctx, -2);
    duk_put_prop_string(m_ctx, -2, kHelpersKey);
    duk_pop(m_ctx);
}

// [args...] -> [result] or [error]; the helpers get primitives or plain values only.
bool Page::CallHelper(const char* name, int argumentCount, std::string* error) {
    // Leaves exactly one value in place of the arguments, the result or the error, so callers pop
    // once whichever way it went. The message goes to error when that is given.
    duk_push_global_stash(m_ctx);
    duk_get_prop_string(m_ctx, -1, kHelpersKey);
    duk_get_prop_string(m_ctx, -1, name);
    duk_remove(m_ctx, -2);
    duk_remove(m_ctx, -2);
    // With three arguments the stack is [a, b, c, helper] and -4 is the place of a, so this makes
    // [helper, a, b, c], the order duk_pcall expects.
    duk_insert(m_ctx, -(argumentCount + 1));
    bool ok;
    {
        // Allocations may be refused just while the protected call runs, where a refusal becomes a
        // script error. The block closes before ErrorText, whose own pushes may be outside any
        // protected call, where a failure goes to Fatal.
        const ScriptGuard::Refusable pageCode(m_guard, true);
        ok = duk_pcall(m_ctx, argumentCount) == 0;
    }
    if (ok) return true;
    const std::string text = ErrorText(-1);
    if (error) *error = text;
    return false;
}

// Failures go to the host as, for example, "timer: " and the message. The result or error stays on
// the stack for the caller to pop.
bool Page::CallPageHelper(const char* name, int argumentCount, const std::string& where) {
    std::string error;
    const bool ok = CallHelper(name, argumentCount, &error);
    if (!ok) m_host.Error(*this, where + ": " + error);
    return ok;
}

bool Page::CompileAndRun(std::u16string_view source, const std::string& fileName) {
    // Duktape keeps a character beyond U+FFFF as two surrogates of three bytes, so it takes six
    // bytes here instead of the four of UTF-8.
    const std::string code = Utf16ToCesu8(source);
    // Pushed before refusals are switched on, since making this string is not covered by the
    // protected calls below.
    PushText(fileName);
    const ScriptGuard::Refusable pageCode(m_guard, true);
    // Compiling takes the file name off the stack and leaves the function or the error. The call
    // then replaces the function and its this value by one result, so both returns leave a single
    // value.
    if (duk_pcompile_lstring_filename(m_ctx, DUK_COMPILE_EVAL, code.data(), code.size()) != 0) return false;
    duk_push_global_object(m_ctx);
    return duk_pcall_method(m_ctx, 0) == 0;
}

std::string Page::ErrorText(int index) {
    // A stopped script's error is the stop, whatever the page made of it on its way out.
    if (m_guard.Expired()) return StoppedMessage(m_guard.Limits());
    // Replaces the value at index by its text, so the original error object is gone from the stack
    // afterwards.
    duk_safe_to_stacktrace(m_ctx, index);
    duk_size_t length = 0;
    const char* text = duk_get_lstring(m_ctx, index, &length);
    std::string out = Cesu8ToUtf8(std::string_view(text ? text : "", text ? length : 0));
    if (out.size() > kMaxErrorLength) out.resize(kMaxErrorLength);
    // The note goes at the end of the first line, before the stack trace. Without a line break
    // find gives npos, and the minimum puts the note at the very end.
    if (m_guard.MetHeapLimit()) out.insert(std::min(out.find('\n'), out.size()), HeapLimitNote(m_guard.Limits()));
    return out;
}

bool Page::Run(std::u16string_view source, const std::string& fileName, Var* result, std::string* error) {
    // Null first, so a refused or failed script does not leave an older value with the caller.
    // error, by contrast, is written on failure alone; callers test it for being empty.
    if (result) *result = Var::Null();
    if (!m_host.MayRun(source)) {
        if (error) *error = kRefusedByGate;
        return false;
    }
    const ScriptGuard::Entry entry(m_guard);
    if (!CompileAndRun(source, fileName)) {
        if (error) *error = ErrorText(-1);
        duk_pop(m_ctx);
        return false;
    }
    // Without a taker for the value the snapshot is skipped.
    if (!result) {
        duk_pop(m_ctx);
        return true;
    }
    // ReadVar works on what the snapshot helper makes of the completion value, not on that value
    // itself: its property reads may run outside a protected call, where a thrown error would be
    // fatal.
    const bool ok = CallHelper("snapshot", 1, error);
    size_t budget = kMaxVarItems;
    if (ok) *result = ReadVar(-1, 0, budget);
    duk_pop(m_ctx);
    return ok;
}

std::string Page::CreateElementObject(const std::string& name, const std::string& type, const std::string& parent,
                                      const std::string& ctrlPagePath) {
    const ScriptGuard::Entry entry(m_guard);
    std::string pageError;
    // The path counts as loaded before the attempt, so a control page that failed is not tried
    // again for the next element of its type; that element gets no reason in its status.
    if (!ctrlPagePath.empty() && m_loadedTypes.insert(ctrlPagePath).second) {
        std::string bytes, refusal;
        // A failed read without a refusal text is passed over in silence, and the element goes on
        // to makeElement.
        if (ReadFile(ctrlPagePath, kMaxSourceBytes, bytes, refusal))
            Run(DecodeSource(bytes), ctrlPagePath, nullptr, &pageError);
        else if (!refusal.empty())
            pageError = "cannot read the file (" + refusal + ")";
        if (!pageError.empty()) m_host.Log(*this, "error", "control page " + ctrlPagePath + ": " + pageError);
    }
    PushText(name);
    PushText(type);
    PushText(parent);
    std::string error;
    std::string status = CallHelper("makeElement", 3, &error) ? ReadText(-1) : "recorder (" + error + ")";
    duk_pop(m_ctx);
    // The reason is added just when the helper answered plain "recorder". If it answered something
    // else, the status stays as it is and the failure shows in the log alone.
    if (status == "recorder" && !pageError.empty()) status = "recorder (" + pageError + ")";
    return status;
}

void Page::CollectGarbage() {
    const ScriptGuard::Entry entry(m_guard);
    duk_gc(m_ctx, 0);
    duk_gc(m_ctx, 0);
}

void Page::RemoveElementObject(const std::string& name) {
    const ScriptGuard::Entry entry(m_guard);
    PushText(name);
    CallHelper("removeElement", 1, nullptr);
    duk_pop(m_ctx);
}

void Page::MarkLoaded() {
    if (Hung()) return;
    const ScriptGuard::Entry entry(m_guard);
    CallPageHelper("pageLoaded", 0, "ready function");
    duk_pop(m_ctx);
}

void Page::RunTimers() {
    if (Hung()) return;
    const ScriptGuard::Entry entry(m_guard);
    CallPageHelper("runTimers", 0, "timer");
    duk_pop(m_ctx);
}

int Page::NextTimerDelay() {
    if (Hung()) return -1;
    const ScriptGuard::Entry entry(m_guard);
    int delay = -1;
    // A result that is no number counts as no timer, as does a failed helper.
    if (CallHelper("nextTimer", 0, nullptr)) delay = duk_get_int_default(m_ctx, -1, -1);
    duk_pop(m_ctx);
    return delay;
}

bool Page::DispatchMouse(const std::string& type, int x, int y, int button, int delta) {
    if (Hung()) return false;
    const ScriptGuard::Entry entry(m_guard);
    PushText(type);
    duk_push_int(m_ctx, x);
    duk_push_int(m_ctx, y);
    duk_push_int(m_ctx, button);
    duk_push_int(m_ctx, delta);
    // The && keeps the error value from being read as an answer, and a result that is not a
    // boolean counts as not handled.
    const bool handled = CallPageHelper("dispatch", 5, "on" + type) && duk_get_boolean(m_ctx, -1);
    duk_pop(m_ctx);
    return handled;
}

std::optional<std::vector<RecordedCall>> Page::RecordedCalls(const std::string& name) {
    const ScriptGuard::Entry entry(m_guard);
    PushText(name);
    std::optional<std::vector<RecordedCall>> calls;
    // An empty array gives an empty list, while a result that is no array gives no list.
    if (CallHelper("recordedCalls", 1, nullptr) && duk_is_array(m_ctx, -1)) {
        calls.emplace();
        const duk_size_t count = duk_get_length(m_ctx, -1);
        for (duk_size_t i = 0; i < count; ++i) {
            duk_get_prop_index(m_ctx, -1, static_cast<duk_uarridx_t>(i));
            duk_get_prop_index(m_ctx, -1, 0);
            // The method now lies on top of the entry, hence -2. The pop of three below removes
            // the entry and its two texts.
            duk_get_prop_index(m_ctx, -2, 1);
            calls->push_back({ReadText(-2), ReadText(-1)});
            duk_pop_3(m_ctx);
        }
    }
    duk_pop(m_ctx);
    return calls;
}

bool Page::Evaluate(std::u16string_view source, std::string& type, std::string& text, std::string& error) {
    const ScriptGuard::Entry entry(m_guard);
    // Goes straight to CompileAndRun, without the gate question that Run asks.
    bool ok = CompileAndRun(source, "inspect");
    if (!ok) {
        error = ErrorText(-1);
        duk_pop(m_ctx);
        return false;
    }
    ok = CallHelper("describe", 1, &error);
    if (ok) {
        // The describe helper returns a pair, the type first and the text second.
        duk_get_prop_index(m_ctx, -1, 0);
        duk_get_prop_index(m_ctx, -2, 1);
        type = ReadText(-2);
        text = ReadText(-1);
        duk_pop_2(m_ctx);
    }
    duk_pop(m_ctx);
    return ok;
}

// ---- values across the boundary ----

Var Page::ReadVar(int index, int depth, size_t& budget) {
    // The loop below pushes elements, after which a relative -1 would name the element instead of
    // the array.
    index = duk_normalize_index(m_ctx, index);
    switch (duk_get_type(m_ctx, index)) {
        case DUK_TYPE_BOOLEAN: return Var::Bool(duk_get_boolean(m_ctx, index));
        case DUK_TYPE_NUMBER: {
            const double number = duk_get_number(m_ctx, index);
            // Whole numbers become integers: 3.0 reads as Int 3, while 2147483648 is out of range
            // and stays a double.
            return IsInt32(number) ? Var::Int(static_cast<int32_t>(number)) : Var::Double(number);
        }
        case DUK_TYPE_STRING: {
            // Duktape reports symbols as strings, but their bytes are an internal form and no
            // text.
            if (duk_is_symbol(m_ctx, index)) return Var::Null();
            duk_size_t length = 0;
            const char* text = duk_get_lstring(m_ctx, index, &length);
            return Var::String(Cesu8ToUtf16(std::string_view(text, length)));
        }
        case DUK_TYPE_OBJECT: {
            if (!duk_is_array(m_ctx, index) || depth >= kMaxDepth) return Var::Null();
            // A value holds at most kMaxVarItems elements in all: a longer array is cut there.
            std::vector<Var> items;
            const size_t count = std::min<size_t>(duk_get_length(m_ctx, index), budget);
            // Taken off before the elements are read, so nested arrays share what is left. With a
            // budget of 10, an outer array of 4 leaves 6; a nested array of 8 is cut to 6 and
            // later ones come out empty.
            budget -= count;
            items.reserve(count);
            for (size_t i = 0; i < count; ++i) {
                duk_get_prop_index(m_ctx, index, static_cast<duk_uarridx_t>(i));
                items.push_back(ReadVar(-1, depth + 1, budget));
                duk_pop(m_ctx);
            }
            return Var::Array(std::move(items));
        }
        default: return Var::Null();
    }
}

void Page::PushVar(const Var& value, int depth) {
    switch (value.type) {
        case WEQ_VALUE_BOOL: duk_push_boolean(m_ctx, value.boolean); break;
        case WEQ_VALUE_INT: duk_push_int(m_ctx, value.integer); break;
        case WEQ_VALUE_DOUBLE: duk_push_number(m_ctx, value.number); break;
        case WEQ_VALUE_STRING: {
            const std::string text = Utf16ToCesu8(value.text);
            duk_push_lstring(m_ctx, text.data(), text.size());
            break;
        }
        case WEQ_VALUE_ARRAY: {
            duk_push_array(m_ctx);
            if (depth >= kMaxDepth) break;
            for (size_t i = 0; i < value.items.size(); ++i) {
                PushVar(value.items[i], depth + 1);
                duk_put_prop_index(m_ctx, -2, static_cast<duk_uarridx_t>(i));
            }
            break;
        }
        case WEQ_VALUE_NULL: duk_push_null(m_ctx); break;
    }
}

void Page::PushText(const std::string& utf8) {
    const std::string text = Utf8ToCesu8(utf8);
    duk_push_lstring(m_ctx, text.data(), text.size());
}

std::string Page::ReadText(int index) {
    // Nothing is converted: a number 5 gives "", so the prelude has to pass texts as strings.
    if (!duk_is_string(m_ctx, index) || duk_is_symbol(m_ctx, index)) return "";
    duk_size_t length = 0;
    const char* text = duk_get_lstring(m_ctx, index, &length);
    // As many characters as bytes: ASCII, the same in UTF-8 (the engine keeps the count).
    if (duk_get_length(m_ctx, index) == length) return std::string(text, length);
    return Cesu8ToUtf8(std::string_view(text, length));
}

// ---- natives: they get primitives and plain arrays from the prelude; what they push is counted
// in the heap but never refused (a failure outside the page's code would end the process) ----

int Page::NativeSetStyle(duk_context* ctx) {
    Page* page = From(ctx);
    const ScriptGuard::Refusable library(page->m_guard, false);
    page->m_host.SetStyle(*page, page->ReadText(0), page->ReadText(1), page->ReadText(2));
    return 0;
}

int Page::NativeGetStyle(duk_context* ctx) {
    Page* page = From(ctx);
    const ScriptGuard::Refusable library(page->m_guard, false);
    const std::optional<std::string> value = page->m_host.GetStyle(*page, page->ReadText(0), page->ReadText(1));
    // Returning 0 makes the script see undefined, which tells a missing style from an empty text.
    if (!value) return 0;
    page->PushText(*value);
    return 1;
}

int Page::NativeCallback(duk_context* ctx) {
    Page* page = From(ctx);
    const ScriptGuard::Refusable library(page->m_guard, false);
    const int event = duk_get_int(ctx, 0);
    size_t budget = kMaxVarItems;
    // The arguments are copied out of the heap before the host is asked, because the host may run
    // other scripts in this page before it answers.
    Var args = page->ReadVar(1, 0, budget);
    Var answer;
    {
        // The host may take its time (a dialog): not the script's.
        const ScriptGuard::Pause pause(page->m_guard);
        answer = page->m_host.Callback(*page, event, std::move(args.items));
    }
    page->PushVar(answer, 0);
    return 1;
}

int Page::NativeLog(duk_context* ctx) {
    Page* page = From(ctx);
    const ScriptGuard::Refusable library(page->m_guard, false);
    page->m_host.Log(*page, page->ReadText(0), page->ReadText(1));
    return 0;
}

int Page::NativeSize(duk_context* ctx) {
    Page* page = From(ctx);
    const ScriptGuard::Refusable library(page->m_guard, false);
    const auto [width, height] = page->m_host.Size(*page);
    duk_push_array(ctx);
    duk_push_int(ctx, width);
    duk_put_prop_index(ctx, -2, 0);
    duk_push_int(ctx, height);
    duk_put_prop_index(ctx, -2, 1);
    return 1;
}

int Page::NativeTitle(duk_context* ctx) {
    Page* page = From(ctx);
    const ScriptGuard::Refusable library(page->m_guard, false);
    page->PushText(page->m_host.Title(*page));
    return 1;
}

int Page::NativePost(duk_context* ctx) {
    Page* page = From(ctx);
    const ScriptGuard::Refusable library(page->m_guard, false);
    // duk_get_int clamps to the int range and reads NaN as 0.
    duk_push_boolean(ctx, page->m_host.PostToHost(*page, duk_get_int(ctx, 0), duk_get_int(ctx, 1), duk_get_int(ctx, 2)));
    return 1;
}

int Page::NativeDraw(duk_context* ctx) {
    Page* page = From(ctx);
    const ScriptGuard::Refusable library(page->m_guard, false);
    const std::string operation = page->ReadText(0);
    std::vector<double> numbers;
    std::vector<std::string> texts;
    // A value that is no array counts as an empty list. Inside an array an entry of the wrong type
    // keeps its place, as NaN here and as "" among the texts, so the host still sees the true
    // counts.
    for (duk_size_t i = 0, n = duk_is_array(ctx, 1) ? duk_get_length(ctx, 1) : 0; i < n; ++i) {
        duk_get_prop_index(ctx, 1, static_cast<duk_uarridx_t>(i));
        numbers.push_back(duk_get_number(ctx, -1));
        duk_pop(ctx);
    }
    for (duk_size_t i = 0, n = duk_is_array(ctx, 2) ? duk_get_length(ctx, 2) : 0; i < n; ++i) {
        duk_get_prop_index(ctx, 2, static_cast<duk_uarridx_t>(i));
        texts.push_back(page->ReadText(-1));
        duk_pop(ctx);
    }
    page->m_host.Draw(*page, operation, numbers, texts);
    return 0;
}

}  // namespace weq
