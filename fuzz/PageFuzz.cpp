// Pages from outside, through the browser-window library: the HTML (its script elements, their
// attributes, entities and the paths they name, package segments and URLs included), the
// elements the page gets (types, parents, rectangles, the control pages their types name, their
// stored property scripts), the window's background picture, and texts handed to the page's
// functions as string literals and as callback answers; with the message-loop work (timers,
// drawing, painting) and mouse messages between.
//
// The library stops a script that never ends only at its time limit (seconds, and the page is
// hung from then on), so the scripts that run come from a fixed set: those of the seeds (learnt when the target starts, by loading every seed) and the
// calls the target writes itself, each one method call with a string literal. Any other script
// text (an inline script the fuzzer changed, a file a changed path names) is refused by the
// library's script gate, as a failing script.
//
// The input is a page, then lines of commands ("#weq <command> <fields>", the last field running
// to the end of the line; docs/fuzzing.md lists them).
#include <cctype>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../tests/support/TempFolder.h"
#include "SanitizerOptions.h"
#include "orv/ScriptText.h"
#include "weq/Inspect.h"
#include "weq/weq.h"

// Holders of the shape the library relies on: one handle, deleted when the holder goes.
class CWEQValue {
public:
    explicit CWEQValue(WEQValue handle = 0) : m_handle(handle) {}
    CWEQValue(CWEQValue&& other) noexcept : m_handle(std::exchange(other.m_handle, 0)) {}
    CWEQValue(const CWEQValue&) = delete;
    CWEQValue& operator=(const CWEQValue&) = delete;
    ~CWEQValue() { WEQ_Value_DeleteValue(m_handle); }

private:
    WEQValue m_handle;
};

class CWEQArray {
public:
    CWEQArray(const CWEQArray&) = delete;
    CWEQArray& operator=(const CWEQArray&) = delete;
    ~CWEQArray() { WEQ_Array_DeleteArray(m_handle); }

private:
    WEQArray m_handle = 0;
};

class CWEQRect {
public:
    explicit CWEQRect(WEQRect handle) : m_handle(handle) {}
    CWEQRect(const CWEQRect&) = delete;
    CWEQRect& operator=(const CWEQRect&) = delete;
    ~CWEQRect() { WEQ_Rect_Delete(m_handle); }
    WEQRect Get() const { return m_handle; }

private:
    WEQRect m_handle;
};

namespace {

constexpr const char* kCommand = "#weq ";
constexpr int kMaxSide = 320;  // the window's largest side here: a bitmap is drawn on every pass
WEQNativeWindow const kNative = reinterpret_cast<WEQNativeWindow>(0x5eed);

void Check(bool condition) {
    if (!condition) std::abort();
}

// The process's own folder: a copy of the sample page's folder ("Tarnby": its scripts, its
// package "dataSrc.weq", its images), where the input is written as "page.html", and the
// control pages ("ctrls/<type>/<type>.js"). It goes when the program ends.
struct PageFolder {
    testing_support::TempFolder folder;
    std::string page, pageFolder, ctrls;
    PageFolder() {
        namespace fs = std::filesystem;
        const fs::path root = folder.Path();
        fs::copy(ORV_FUZZ_SAMPLE_PAGE, root / "Tarnby", fs::copy_options::recursive);
        fs::copy(ORV_FUZZ_CONTROL_PAGES, root / "ctrls", fs::copy_options::recursive);
        pageFolder = (root / "Tarnby").string();
        page = (root / "Tarnby" / "page.html").string();
        ctrls = (root / "ctrls").string();
    }
};

const PageFolder& Folder() {
    static const PageFolder folder;
    return folder;
}

// ---- the script gate ----

bool g_learning = false;
std::set<std::string>& Allowed() {
    static std::set<std::string> scripts;  // the seeds' scripts
    return scripts;
}
std::set<std::string>& Written() {
    static std::set<std::string> scripts;  // the calls this input's commands wrote
    return scripts;
}

bool Gate(const std::string& script) {
    if (g_learning) Allowed().insert(script);
    return g_learning || Allowed().count(script) > 0 || Written().count(script) > 0;
}

// ---- commands ----

struct Command {
    std::string name;
    std::vector<std::string> fields;
};

// Splits the rest of a command line into count fields at single spaces; the last field keeps
// the rest of the line, spaces included. Missing fields are empty.
std::vector<std::string> Fields(std::string_view rest, size_t count) {
    std::vector<std::string> fields;
    while (fields.size() + 1 < count) {
        const size_t space = rest.find(' ');
        fields.emplace_back(rest.substr(0, space));
        rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    }
    fields.emplace_back(rest);
    return fields;
}

size_t FieldCount(const std::string& name) {
    static const std::pair<const char*, size_t> counts[] = {
        {"element", 2}, {"parent", 2}, {"names", 3}, {"rect", 5}, {"layout", 9}, {"props", 3}, {"call", 3},
        {"callback", 2}, {"size", 2}, {"mouse", 3}, {"bg", 1}, {"color", 5}, {"title", 1}, {"package", 1},
        {"remove", 1}, {"fusion", 2}};
    for (const auto& [command, count] : counts)
        if (name == command) return count;
    return 1;
}

// The page (the input up to its first command line) and the commands after it.
std::pair<std::string, std::vector<Command>> Parse(std::string_view input) {
    size_t at = input.rfind(kCommand, 0) == 0 ? 0 : input.find(std::string("\n") + kCommand);
    const std::string page(input.substr(0, at));
    std::vector<Command> commands;
    while (at != std::string_view::npos && at < input.size()) {
        if (input[at] == '\n') ++at;
        size_t end = input.find('\n', at);
        std::string_view line = input.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        at = end;
        if (line.rfind(kCommand, 0) != 0) continue;
        line.remove_prefix(std::char_traits<char>::length(kCommand));
        const size_t space = line.find(' ');
        Command command{std::string(line.substr(0, space)), {}};
        command.fields = Fields(space == std::string_view::npos ? std::string_view() : line.substr(space + 1),
                                FieldCount(command.name));
        commands.push_back(std::move(command));
    }
    return {page, commands};
}

int Number(const std::string& text) {
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

// An identifier of the input's letters, digits, "_" and "$" (others dropped); "" when none is
// left or when it names a global that runs text as code.
std::string Identifier(const std::string& text) {
    std::string out;
    for (char c : text)
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$') out += c;
    if (!out.empty() && std::isdigit(static_cast<unsigned char>(out[0]))) out.insert(out.begin(), '_');
    if (out == "eval" || out == "Function") return "";
    return out;
}

// "object.method('text');": one call of a page function with a string literal, which cannot
// run for long by itself; the functions it reaches are the fixed set's.
std::string CallScript(const std::string& object, const std::string& method, const std::string& text) {
    const std::string name = Identifier(object), function = Identifier(method);
    if (name.empty() || function.empty()) return "";
    std::string script = name + "." + function + "(" + ORV::ScriptLiteral(text, '\'') + ");";
    Written().insert(script);
    return script;
}

std::string g_answer;  // what the page callbacks answer
CWEQValue Answer(const CWEQArray&) { return CWEQValue(WEQ_Value_CreateString(g_answer.c_str())); }

void OnPaint(WEQWindow window) {
    const WEQBmpData* bitmap = GetWEQWindowBmpData(window);
    if (!bitmap) return;
    const auto* dc = reinterpret_cast<const WEQMemDC*>(bitmap->memDC);
    Check(dc && dc->width > 0 && dc->height > 0 && bitmap->size == uint64_t(dc->stride) * uint64_t(dc->height));
    Check(dc->width <= kMaxSide && dc->height <= kMaxSide);
}

// Reads a value as the system does, all the way down.
void ReadValue(WEQValue value, int depth) {
    const WEQValueType type = WEQ_Value_GetType(value);
    WEQ_Value_GetBool(value);
    WEQ_Value_GetInt(value);
    WEQ_Value_GetDouble(value);
    const char16_t* text = WEQ_Value_GetWString(value);
    Check((type == WEQ_VALUE_STRING) == (text != nullptr));
    const WEQArray array = WEQ_Value_GetArray(value);
    Check((type == WEQ_VALUE_ARRAY) == (array != 0));
    for (int i = 0, n = WEQ_Array_GetLength(array); i < n && depth < 40; ++i)
        ReadValue(WEQ_Array_GetValue(array, i), depth + 1);
}

class Session {
public:
    Session() {
        weq::inspect::Reset();
        Written().clear();
        SetWEQCtrlDir(Folder().ctrls.c_str());
        SetWEQImageDir((Folder().pageFolder + "/images").c_str());
        m_id = NewWEQWindowID();
        const CWEQRect rect(WEQ_Rect_Create(0, 0, 160, 100));
        Check(CreateWEQWidget(m_id, rect.Get(), kNative, true, false, 0, true));
        m_proc = GetWindowProc(kNative, &m_handler);
        SetClientHandlerDrawPaintCallback(m_handler, OnPaint, nullptr);
        SetWEQPackageFiles(m_id, (Folder().pageFolder + "/dataSrc.weq").c_str());
    }

    void Run(const std::string& page, const std::vector<Command>& commands) {
        std::ofstream(Folder().page, std::ios::binary | std::ios::trunc) << page;
        const bool loadsItself = std::any_of(commands.begin(), commands.end(), [](const Command& c) { return c.name == "load"; });
        if (!loadsItself) Load();
        for (const Command& command : commands) Do(command);
        for (int pass = 0; pass < 2; ++pass) WEQDoMessageLoopWork(0);
        for (intptr_t at : {0x0010'0010, 0x0060'0100}) {
            m_proc(kNative, 0x0201, 0, at);
            m_proc(kNative, 0x0202, 0, at);
        }
        CheckState();
    }

    ~Session() {
        SetClientHandlerDrawPaintCallback(m_handler, nullptr, nullptr);
        m_proc(kNative, 0x0002, 0, 0);  // WM_DESTROY: the window and its page go
        // The library's records of this input and its written calls go with it, so that an
        // input's allocations and frees balance (the leak checker looks only when they differ).
        weq::inspect::Reset();
        Written().clear();
    }

private:
    void Load() {
        const bool loaded = LoadURL(m_id, Folder().page.c_str());
        Check(loaded);  // the page file is there: only its content can fail, and that never fails a load
    }

    void Do(const Command& command) {
        const std::vector<std::string>& f = command.fields;
        const std::string& name = command.name;
        const char* first = f[0].c_str();
        if (name == "load") Load();
        else if (name == "reload") Refresh(m_id);
        else if (name == "reloadctrls") ReloadWEQCtrls(m_id);
        else if (name == "work") WEQDoMessageLoopWork(0);
        else if (name == "package") SetWEQPackageFiles(m_id, (Folder().pageFolder + "/" + f[0]).c_str());
        else if (name == "element") {
            const int number = AddWEQCtrl(m_id, first, f[1].c_str(), 0);
            Check(number == -1 || number >= 1);
        } else if (name == "remove") RemoveWEQCtrl(m_id, first);
        else if (name == "parent") SetWEQCtrlParent(m_id, first, f[1].c_str());
        else if (name == "names") {
            SetWEQCtrlORVName(m_id, first, f[1].c_str());
            SetWEQCtrlParentORVName(m_id, f[1].c_str(), f[2].c_str());
        } else if (name == "fusion") SetWEQCtrlFusionChild(m_id, first, Number(f[1]) != 0);
        else if (name == "rect") {
            const CWEQRect rect(WEQ_Rect_Create(Number(f[1]), Number(f[2]), Number(f[3]), Number(f[4])));
            SetWEQCtrlRect(m_id, first, rect);
            ResizeWEQCtrlByName(GetWEQWindowFromId(m_id), first);
        } else if (name == "layout") {
            const WEQLayout layout = WEQ_Layout_CreateNull();
            void (*const setters[])(WEQLayout, int) = {WEQ_Layout_SetHorAlign,    WEQ_Layout_SetHorValue,
                                                       WEQ_Layout_SetHorSpaceType, WEQ_Layout_SetWidthValue,
                                                       WEQ_Layout_SetVerAlign,    WEQ_Layout_SetVerValue,
                                                       WEQ_Layout_SetVerSpaceType, WEQ_Layout_SetHeightValue};
            for (size_t i = 0; i < 8; ++i) setters[i](layout, Number(f[i + 1]));
            SetWEQCtrlLayout(m_id, first, layout);
            WEQ_Layout_Delete(layout);
        } else if (name == "props") {
            const std::string script = CallScript(f[0], f[1], f[2]);
            if (script.empty()) return;
            SetCtrlPropsByName(m_id, first, script.c_str());
            ExcuteCtrlPropsByName(m_id, first);
        } else if (name == "call") {
            const std::string script = CallScript(f[0], f[1], f[2]);
            if (script.empty()) return;
            WEQValue value = 0;
            ExecuteJavaScript(m_id, script.c_str(), true, &value);
            ReadValue(value, 0);
            WEQ_Value_DeleteValue(value);
        } else if (name == "callback") {
            g_answer = f[1];
            AddWEQCtrlCallBackFunc(m_id, Number(f[0]), Answer);
        } else if (name == "size") {
            MoveWEQWindow(GetWEQWindowFromId(m_id), 0, 0, std::clamp(Number(f[0]), 0, kMaxSide),
                          std::clamp(Number(f[1]), 0, kMaxSide));
        } else if (name == "mouse") {
            static const uint32_t messages[] = {0x0200, 0x0201, 0x0202, 0x0203, 0x0204, 0x0205, 0x0207, 0x020A};
            const uint32_t message = messages[static_cast<unsigned>(Number(f[0])) % std::size(messages)];
            const uint32_t x = static_cast<uint16_t>(Number(f[1])), y = static_cast<uint16_t>(Number(f[2]));
            m_proc(kNative, message, uintptr_t(0x0078) << 16, static_cast<intptr_t>((y << 16) | x));
        } else if (name == "bg") SetWEQWindowBgImage(m_id, first);
        else if (name == "color") {
            SetWEQWindowBgColor(m_id, uint8_t(Number(f[0])), uint8_t(Number(f[1])), uint8_t(Number(f[2])),
                                static_cast<float>(std::strtod(f[3].c_str(), nullptr)));
            SetWEQWindowDrawColor(m_id, Number(f[4]) != 0);
        } else if (name == "title") SetWEQWindowTitle(m_id, first);
    }

    // What the inspection interface reads back holds together.
    void CheckState() {
        const weq::inspect::WindowState state = weq::inspect::Window(m_id);
        Check(state.exists && state.widget);
        for (const weq::inspect::ScriptRun& script : state.scripts) Check(script.ran || !script.error.empty());
        for (const weq::inspect::Element& element : weq::inspect::Elements(m_id)) {
            weq::inspect::RecordedCalls(m_id, element.name);
            weq::inspect::Style(m_id, element.name);
        }
    }

    int m_id = -1;
    WEQClientHandler m_handler = nullptr;
    WEQWindowProc m_proc = nullptr;
};

void RunInput(std::string_view input) {
    const auto [page, commands] = Parse(input);
    Session session;
    session.Run(page, commands);
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The fixed set: every script that the seeds run (the repository's pages and the seeds of
// fuzz/seeds/page, the browser-drawn classes' pages among them).
void LearnSeedScripts() {
    g_learning = true;
    for (const char* folder : {ORV_FUZZ_PAGE_SEEDS, ORV_FUZZ_CLASS_PAGE_SEEDS}) {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
            if (entry.is_regular_file()) RunInput(ReadAll(entry.path()));
    }
    RunInput(ReadAll(std::string(ORV_FUZZ_SAMPLE_PAGE) + "/index.html"));
    g_learning = false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    weq::inspect::RunPagesOnThreads(true);  // in this process, where the sanitizers see the pages
    InitializeWEQ(nullptr, nullptr);
    weq::inspect::SetScriptGate(Gate);
    LearnSeedScripts();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const weq::inspect::HandleCounts before = weq::inspect::Handles();
    RunInput(std::string_view(reinterpret_cast<const char*>(data), size));
    const weq::inspect::HandleCounts after = weq::inspect::Handles();
    // Every handle the target made it deleted; the library misused none.
    Check(after.values == before.values && after.arrays == before.arrays && after.rects == before.rects &&
          after.layouts == before.layouts);
    Check(after.doubleDeletes == before.doubleDeletes && after.staleUses == before.staleUses &&
          after.invalidUses == before.invalidUses && after.foreignDeletes == before.foreignDeletes);
    return 0;
}
