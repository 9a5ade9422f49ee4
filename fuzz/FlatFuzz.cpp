// The kernel plug-in's flat functions as a C host calls them, with whatever values it has. The
// input is a program: each step calls one of the functions of OrvelleKernelCtrls.h (the table is
// generated from the header, FlatCalls.cmake) with arguments the input picks, or paints, clicks,
// turns the wheel, types, lets time pass, adds a control or destroys one. Controls are built from
// the plug-in's own templates in an offscreen skin window whose folder holds pictures; the objects
// the functions take are made by the families' _New. docs/fuzzing.md says which arguments are fair.
#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <sanitizer/allocator_interface.h>

#include "OrvelleKernelCtrls.h"
#include "SanitizerOptions.h"
#include "grid/DataGrid.h"
#include "orv/Alloc.h"
#include "orv/Handle.h"
#include "orv/Objects.h"
#include "orvengine/Inspect.h"

namespace {

// ---- the families ----

enum FamilyIndex {
#define ORV_FLAT_NEW(Family, Class) kFamily_##Family,
#define ORV_FLAT_DELETE(Family)
#define ORV_FLAT_FUNCTION(Name, parameters)
#include "FlatCalls.inc"
#undef ORV_FLAT_NEW
#undef ORV_FLAT_DELETE
#undef ORV_FLAT_FUNCTION
    kFamilyCount
};

template <class T>
constexpr int kFamilyOf = -1;
#define ORV_FLAT_NEW(Family, Class) \
    template <>                     \
    constexpr int kFamilyOf<Class> = kFamily_##Family;
#define ORV_FLAT_DELETE(Family)
#define ORV_FLAT_FUNCTION(Name, parameters)
#include "FlatCalls.inc"
#undef ORV_FLAT_NEW
#undef ORV_FLAT_DELETE
#undef ORV_FLAT_FUNCTION

struct Family {
    const char* name;
    const char* type;  // the registered control type: the class name without its "C"
    void* (*make)(ORVEngineHandle*);
    void (*free)(void*);
};

const Family kFamilies[] = {
#define ORV_FLAT_NEW(Family, Class)                                         \
    {#Family, &#Class[1], [](ORVEngineHandle* handle) -> void* { return Family##_New(handle); }, \
     [](void* object) { Family##_Delete(object); }},
#define ORV_FLAT_DELETE(Family)
#define ORV_FLAT_FUNCTION(Name, parameters)
#include "FlatCalls.inc"
#undef ORV_FLAT_NEW
#undef ORV_FLAT_DELETE
#undef ORV_FLAT_FUNCTION
};
static_assert(std::size(kFamilies) == kFamilyCount);

// ---- the input ----

class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool More() const { return m_at < m_size; }
    uint8_t Byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    template <class T>
    T Raw() {
        T value{};
        const size_t n = std::min(sizeof value, m_size - m_at);
        std::memcpy(&value, m_data + m_at, n);
        m_at += n;
        return value;
    }
    std::string Text(size_t limit) {
        const size_t n = std::min<size_t>(Byte() % (limit + 1), m_size - m_at);
        std::string text(reinterpret_cast<const char*>(m_data + m_at), n);
        m_at += n;
        return text;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

// ORV_FUZZ_FLAT_TRACE=1 prints each step, to read what an input that fails does, and how many
// blocks the input kept: libFuzzer runs an input that kept any again and scans the heap after it.
const bool g_trace = std::getenv("ORV_FUZZ_FLAT_TRACE") != nullptr;
long g_liveBlocks = 0;  // counted only when tracing

// ---- the state of one input ----

// An object from a _New, with the engine handle object it was made from (null: no control).
struct Object {
    void* object;
    ORVEngineHandle* handle;
};

// A value as the list of known cases reads it: numbers as themselves, texts by their bytes,
// objects by whether they act for a live control.
struct ArgValue {
    long double number = 0;
    std::string_view text;
    bool objectLive = true;
};
using Args = std::vector<ArgValue>;

struct State {
    explicit State(Bytes bytes) : in(bytes) {}
    Bytes in;
    ORV::ORVJSObject window;
    std::vector<std::vector<ORV::ORVJSObject>> controls;  // built here, live or gone, by type (TypeName)
    std::vector<Object> objects[kFamilyCount];
    std::vector<ORVEngineHandle*> handles;  // every engine handle object seen: controls, areas
    std::vector<CORVListItem*> listItems;
    std::vector<CORVDataGridGroupItem*> groups;  // the caller's: freed at the end
    ORV::ORVJSObject hostCopy;                     // a handle of the host's own
    ORVOutStrRecord outTexts[2] = {};
    ORVArrayRecord outValues = {};                 // integers or pointers
    ORVArrayRecord outTextArray = {};              // string records
    ORVColor colour = 0;
    int focus = 0;  // the family whose functions most calls pick
    // The arguments of the call being made, kept until it returns.
    std::deque<std::string> texts;
    std::deque<ORVStrRecord> records;
    std::deque<std::vector<ORVStrRecord>> recordArrays;
    std::deque<std::vector<int32_t>> intArrays;
    std::deque<ORVArrayRecord> arrays;
    Args args;
};

ORVEngineHandle* HandleObject(const ORV::ORVJSObject& control) {
    return const_cast<ORVEngineHandle*>(ORV::CObjectBase().GetHandleObject(control));
}

bool IsLive(const ORVEngineHandle* handle) { return handle && !ORV::CObjectBase::IsGoneHandleObject(handle); }

// The data grid's template with its edit control named (kEditorMark stands for the name).
constexpr const char* kEditorMark = "@editor@";
std::string g_gridWithEditor;

// The types the target builds: the families first (numbered as FamilyIndex), then the plug-in's
// registered types without flat functions (the zoomable line chart, the user-drawn control), in
// their registration order, so that input reaches them too: drawn, clicked, dragged, wheeled.
std::vector<std::string> g_otherTypes;
size_t g_typeCount = kFamilyCount;

const char* TypeName(size_t type) {
    return type < kFamilyCount ? kFamilies[type].type : g_otherTypes[type - kFamilyCount].c_str();
}

// A control of the type built in the window, under the form or under a control built before.
ORV::ORVJSObject Build(State& s, size_t family) {
    ORV::ORVJSObject parent;  // the form, or now and then a control built before
    const uint8_t under = s.in.Byte();
    const std::vector<ORV::ORVJSObject>& others = s.controls[under % g_typeCount];
    if (under >= 192 && !others.empty()) parent = others[under % others.size()];
    const std::string name = std::string(TypeName(family) + 3) + std::to_string(s.controls[family].size());
    ORV::ORVJSObject control;
    if (family == kFamily_DataGrid && under % 2 && !g_gridWithEditor.empty()) {
        // Now and then a grid whose cells a double click edits: its template names an edit
        // control, built just before it, as a skin would give one.
        const ORV::ORVJSObject editor = Build(s, kFamily_EditCtrl);
        const std::string editorName = "EditCtrl" + std::to_string(s.controls[kFamily_EditCtrl].size() - 1);
        std::string text = g_gridWithEditor;
        text.replace(text.find(kEditorMark), std::strlen(kEditorMark), editorName);
        if (!editor.IsNull()) control = orvengine::AddControlFromTemplate(s.window, parent, "ORVDataGrid", text, name.c_str());
    } else {
        control = orvengine::AddControl(s.window, parent, TypeName(family), name.c_str());
    }
    if (control.IsNull()) return control;
    if (g_trace) {
        const ORV::Rect r = ORV::CObjectBase().GetRect(control);
        std::fprintf(stderr, "[build a %s%s at %d,%d-%d,%d]\n", TypeName(family), parent.IsNull() ? "" : " in a control",
                     r.left, r.top, r.right, r.bottom);
    }
    s.controls[family].push_back(control);
    s.handles.push_back(HandleObject(control));
    return control;
}

Object& NewObject(State& s, int family, ORVEngineHandle* handle) {
    s.objects[family].push_back({kFamilies[family].make(handle), handle});
    return s.objects[family].back();
}

// The family's first object, acting for a control built for it.
Object* MainObject(State& s, int family) {
    if (s.objects[family].empty()) {
        ORV::ORVJSObject control = s.controls[family].empty() ? Build(s, family) : s.controls[family].front();
        NewObject(s, family, control.IsNull() ? nullptr : HandleObject(control));
    }
    Object& object = s.objects[family].front();
    return object.object ? &object : nullptr;
}

// ---- arguments ----

constexpr int32_t kInts[] = {0, 1, -1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 16, 100, 1000, 65535, 65536, 16777215,
                             -16777216, 1 << 30, INT_MAX, INT_MAX - 1, INT_MIN, INT_MIN + 1, 145, 273, 545, 600};
constexpr uint64_t kCounts[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 100, 65536, INT_MAX, 1ull << 31, UINT32_MAX,
                                1ull << 32, 1ull << 40, 1ull << 63, UINT64_MAX, UINT64_MAX - 1};
constexpr double kDoubles[] = {0, 1, -1, 0.5, -0.5, 2, 10, 100, 1e9, -1e9, 2147483648.0, -2147483649.0,
                               1e300, -1e300, 1e308, -1e308, 4.9e-324,
                               std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity()};
const char* const kTexts[] = {
    "", "0", "1", "-1", "2147483648", "-2147483649", "1e308", "-1e308", "nan", "inf", "-inf", "1e999",
    "99999999999999999999", "50%", "100%", "-50%", "1e300%", "150", "#ff0000", "0xff00ff00", "0xzz", "255,0,0",
    "#Name#", "17:-1:00", "23:59:59", "00:00:00", "25:61:61", "a;b;c", "1;2;3;4", ";;;", "\xff\xfe",
    "\xc3", "\xed\xa0\x80", "\xf4\x90\x80\x80", "pic.png", "pic.gif", "strip.png", "missing.png", "../pic.png",
    "/pic.png", "sub\\pic.png", "pic.png;1", "Text", "normal", "hot", "ORVButton", "left", "center", "right",
    "top", "bottom", "true", "false", "  ", "\t\n", "SetText('x')", "\"'\\"};

int32_t TakeInt(State& s) {
    const uint8_t choice = s.in.Byte();
    if (choice < 160) return kInts[choice % std::size(kInts)];
    if (choice < 224) return choice % 32;
    return s.in.Raw<int32_t>();
}

uint64_t TakeCount(State& s) {
    const uint8_t choice = s.in.Byte();
    if (choice < 128) return kCounts[choice % std::size(kCounts)];
    if (choice < 224) return choice % 32;
    return s.in.Raw<uint64_t>();
}

double TakeDouble(State& s) {
    const uint8_t choice = s.in.Byte();
    if (choice < 192) return kDoubles[choice % std::size(kDoubles)];
    if (choice < 224) return choice % 32 - 8;
    return s.in.Raw<double>();
}

ORVStrRecord TextRecord(State& s) {
    const uint8_t choice = s.in.Byte();
    if (choice < 16) return {nullptr, 0};
    if (choice < 160) {
        const char* text = kTexts[choice % std::size(kTexts)];
        return {text, static_cast<uint32_t>(std::strlen(text))};
    }
    if (choice < 168) s.texts.push_back(std::string(1000 + choice, 'a'));
    else s.texts.push_back(s.in.Text(64));  // any bytes, cut at a NUL
    return {s.texts.back().c_str(), static_cast<uint32_t>(s.texts.back().size() + (choice & 7))};
}

ORVEngineHandle* TakeHandle(State& s) {
    const uint8_t choice = s.in.Byte();
    if (choice < 16) return nullptr;
    if (choice < 200 && !s.handles.empty()) return s.handles[s.in.Byte() % s.handles.size()];
    if (choice < 216) return HandleObject(orvengine::WindowRoot(s.window));
    if (choice < 232) {  // the host's own copy of a handle: a foreign address
        if (!s.handles.empty()) {
            const ORVEngineHandle* handle = s.handles[s.in.Byte() % s.handles.size()];
            if (handle && !ORV::CObjectBase::IsGoneHandleObject(handle)) s.hostCopy = *handle;
        }
        return &s.hostCopy;
    }
    // An address that names nothing: only compared, never read.
    return reinterpret_cast<ORVEngineHandle*>(static_cast<uintptr_t>(0x10 + (choice & 0xf0)));
}

template <class T>
T Take(State& s, std::string_view name);

template <class T>
    requires(kFamilyOf<std::remove_pointer_t<T>> >= 0)
T TakeObject(State& s) {
    constexpr int family = kFamilyOf<std::remove_pointer_t<T>>;
    const uint8_t choice = s.in.Byte();
    Object* object = MainObject(s, family);
    if (choice >= 224 && !s.objects[family].empty()) {
        Object& other = s.objects[family][s.in.Byte() % s.objects[family].size()];
        if (other.object) object = &other;
    } else if (choice >= 216) {
        object = &NewObject(s, family, nullptr);  // an object of no control
    }
    if (!object || !object->object) object = &NewObject(s, family, nullptr);
    s.args.push_back({0, {}, IsLive(object->handle)});
    return static_cast<T>(object->object);
}

template <class T>
T Take(State& s, std::string_view name) {
    ArgValue value;
    T result{};
    if constexpr (std::is_same_v<T, int32_t>) {
        result = TakeInt(s);
        value.number = result;
    } else if constexpr (std::is_same_v<T, uint32_t>) {  // ORVColor
        result = s.in.Byte() < 128 ? 0xff000000u | s.in.Byte() : s.in.Raw<uint32_t>();
        value.number = result;
    } else if constexpr (std::is_same_v<T, uint64_t>) {
        result = TakeCount(s);
        value.number = static_cast<long double>(result);
    } else if constexpr (std::is_same_v<T, double>) {
        result = TakeDouble(s);
        value.number = result;
    } else if constexpr (std::is_same_v<T, const ORVColor*>) {
        s.colour = s.in.Raw<uint32_t>();
        result = s.in.Byte() < 32 ? nullptr : &s.colour;
    } else if constexpr (std::is_same_v<T, const ORVStrRecord*>) {
        if (s.in.Byte() < 8) {
            result = nullptr;
        } else {
            s.records.push_back(TextRecord(s));
            result = &s.records.back();
            if (result->text) value.text = result->text;
        }
    } else if constexpr (std::is_same_v<T, ORVOutStrRecord*>) {
        const uint8_t choice = s.in.Byte();
        result = choice < 16 ? nullptr : &s.outTexts[choice & 1];
    } else if constexpr (std::is_same_v<T, ORVArrayRecord*>) {
        // An output array holds texts when its parameter is named so (the header's convention).
        result = s.in.Byte() < 16 ? nullptr : name == "texts" ? &s.outTextArray : &s.outValues;
    } else if constexpr (std::is_same_v<T, const ORVArrayRecord*>) {
        const uint8_t choice = s.in.Byte();
        const size_t n = choice % 8;
        if (choice < 16) {
            result = nullptr;
        } else if (choice < 32) {
            s.arrays.push_back({nullptr, UINT32_MAX});  // no data: no elements, whatever the count
            result = &s.arrays.back();
        } else if (name == "widths") {
            s.intArrays.emplace_back();
            for (size_t i = 0; i < n; ++i) s.intArrays.back().push_back(TakeInt(s));
            s.arrays.push_back({s.intArrays.back().data(), static_cast<uint32_t>(n)});
            result = &s.arrays.back();
        } else {  // "items": string records
            s.recordArrays.emplace_back();
            for (size_t i = 0; i < n; ++i) s.recordArrays.back().push_back(TextRecord(s));
            s.arrays.push_back({s.recordArrays.back().data(), static_cast<uint32_t>(n)});
            result = &s.arrays.back();
        }
    } else if constexpr (std::is_same_v<T, ORVEngineHandle*> || std::is_same_v<T, const ORVEngineHandle*>) {
        result = TakeHandle(s);
    } else if constexpr (std::is_same_v<T, CORVListItem*>) {
        // Item records stay valid while the process runs; only this input's are handed back.
        const uint8_t choice = s.in.Byte();
        result = choice < 32 || s.listItems.empty() ? nullptr : s.listItems[choice % s.listItems.size()];
    } else if constexpr (std::is_same_v<T, CORVDataGridGroupItem*>) {
        // Groups of any grid of this input, live or gone.
        const uint8_t choice = s.in.Byte();
        result = choice < 32 || s.groups.empty() ? nullptr : s.groups[choice % s.groups.size()];
    } else if constexpr (std::is_same_v<T, CCellData*>) {
        // A cell stays valid only until its row changes shape: one asked for just now, or null.
        const uint8_t choice = s.in.Byte();
        Object* list = MainObject(s, kFamily_TextList);
        if (choice >= 32 && list) {
            const uint64_t row = s.in.Byte() % 8, position = s.in.Byte() % 8;
            result = TextList_GetCell(static_cast<CORVTextList*>(list->object), row, position);
        }
    } else {
        return TakeObject<T>(s);
    }
    s.args.push_back(value);
    return result;
}

// ---- results ----

template <class R>
void Keep(State& s, R result) {
    if constexpr (std::is_same_v<R, ORVEngineHandle*> || std::is_same_v<R, void*>) {
        // Areas, rows and controls travel as their engine handle objects.
        if (result) s.handles.push_back(static_cast<ORVEngineHandle*>(result));
    } else if constexpr (std::is_same_v<R, CORVListItem*>) {
        if (result) s.listItems.push_back(result);
    } else if constexpr (std::is_same_v<R, CORVDataGridGroupItem*>) {
        if (result) s.groups.push_back(result);
    } else if constexpr (std::is_arithmetic_v<R>) {
        (void)result;
    } else {
        // The tab's item records, the text list's rows and cells, the custom list view's
        // selected item: theirs, and only valid for a while.
        static_assert(std::is_same_v<R, CORVTabItem*> || std::is_same_v<R, tagRow*> ||
                          std::is_same_v<R, CCellData*> || std::is_same_v<R, CORVCusListItem*>,
                      "a new kind of result: tell the fuzz target what to do with it");
    }
}

// ---- known faults ----

// Calls that end the process or overflow today, each by its function and the argument that
// triggers it, to be emptied as the faults are mended (docs/fuzzing.md). The arguments are
// numbered from 0, the object first.
struct KnownCase {
    const char* function;
    bool (*triggers)(const Args& args);
};

// Past what the controls can hold (counts and indices that allocate), and past what their
// arithmetic can take (values that overflow).
bool Many(const ArgValue& value) { return std::fabs(value.number) > 65536; }

const KnownCase kKnownCases[] = {
    // A line of the drag chart may hold up to 16,777,216 points (a slot is refused above that):
    // a few such lines are within the documented limits but past the fuzzer's memory limit.
    {"DragFoldLine_AddData", [](const Args& a) { return Many(a[2]); }},
    {"DragFoldLine_AddDataLF", [](const Args& a) { return Many(a[2]); }},
};

bool IsKnownCase(std::string_view function, const Args& args) {
    for (const KnownCase& known : kKnownCases)
        if (function == known.function && known.triggers(args)) return true;
    return false;
}

// ---- calls ----

using ParameterNames = std::vector<std::string_view>;


void Trace(std::string_view name, const Args& args) {
    std::fprintf(stderr, "%.*s(", static_cast<int>(name.size()), name.data());
    for (const ArgValue& arg : args)
        std::fprintf(stderr, "%s%Lg \"%.*s\"", &arg == args.data() ? (arg.objectLive ? "live " : "gone ") : ", ",
                     arg.number, static_cast<int>(std::min<size_t>(arg.text.size(), 40)), arg.text.data());
    std::fprintf(stderr, ")\n");
}

template <class R, class... A, size_t... I>
void CallWith(State& s, std::string_view name, R (*function)(A...), const ParameterNames& names,
              std::index_sequence<I...>) {
    s.args.clear();
    std::tuple<A...> args{Take<A>(s, names[I])...};  // a braced list: taken in order
    if (IsKnownCase(name, s.args)) return;
    if (g_trace) Trace(name, s.args);
    if constexpr (std::is_void_v<R>) std::apply(function, args);
    else Keep(s, std::apply(function, args));
}

template <class R, class... A>
void Call(State& s, std::string_view name, R (*function)(A...), const ParameterNames& names) {
    CallWith(s, name, function, names, std::index_sequence_for<A...>{});
}

// Array elements are known by the parameter's name: an input array of "widths" holds integers,
// one of "items" string records; an output array of "texts" string records, any other integers
// or pointers. A new name needs a decision in Take (the target stops at its start without one).
template <class A>
bool ArrayNameKnown(std::string_view name) {
    if constexpr (std::is_same_v<A, const ORVArrayRecord*>) return name == "widths" || name == "items";
    if constexpr (std::is_same_v<A, ORVArrayRecord*>)
        return name == "texts" || name == "items" || name == "ids" || name == "rows" || name == "controls";
    return true;
}

template <class R, class... A, size_t... I>
bool ArrayNamesKnown(R (*)(A...), const ParameterNames& names, std::index_sequence<I...>) {
    return names.size() == sizeof...(A) && (ArrayNameKnown<A>(names[I]) && ...);
}

template <class R, class... A>
bool ArrayNamesKnown(R (*function)(A...), const ParameterNames& names) {
    return ArrayNamesKnown(function, names, std::index_sequence_for<A...>{});
}

struct Function {
    const char* name;
    const char* parameters;  // their names, joined by ","
    void (*call)(State& s, const ParameterNames& names);
    bool (*namesKnown)(const ParameterNames& names);
};

// _New: a handle of a control of its own family (live or gone, the engine's or the host's copy)
// or null. _Delete: one of the family's objects, or null.
void CallNew(State& s, int family) {
    const uint8_t choice = s.in.Byte();
    if (choice < 32) {
        NewObject(s, family, nullptr);
        return;
    }
    if (s.controls[family].empty() || choice >= 224) Build(s, family);
    if (s.controls[family].empty()) return;
    ORVEngineHandle* handle = HandleObject(s.controls[family][s.in.Byte() % s.controls[family].size()]);
    if (choice < 64 && handle && !ORV::CObjectBase::IsGoneHandleObject(handle)) {
        s.hostCopy = *handle;
        handle = &s.hostCopy;
    }
    const bool copy = handle == &s.hostCopy;
    s.objects[family].push_back({kFamilies[family].make(handle), copy ? HandleObject(s.hostCopy) : handle});
}

void CallDelete(State& s, int family) {
    std::vector<Object>& objects = s.objects[family];
    const uint8_t choice = s.in.Byte();
    if (choice < 16 || objects.empty()) {
        kFamilies[family].free(nullptr);
        return;
    }
    const size_t at = choice % objects.size();
    kFamilies[family].free(objects[at].object);
    objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(at));
}

const Function kFunctions[] = {
#define ORV_FLAT_NEW(Family, Class) \
    {#Family "_New", "handle", [](State& s, const ParameterNames&) { CallNew(s, kFamily_##Family); }, nullptr},
#define ORV_FLAT_DELETE(Family) \
    {#Family "_Delete", "object", [](State& s, const ParameterNames&) { CallDelete(s, kFamily_##Family); }, nullptr},
#define ORV_FLAT_FUNCTION(Name, parameters) \
    {#Name, parameters, [](State& s, const ParameterNames& names) { Call(s, #Name, &Name, names); }, \
     [](const ParameterNames& names) { return ArrayNamesKnown(&Name, names); }},
#include "FlatCalls.inc"
#undef ORV_FLAT_NEW
#undef ORV_FLAT_DELETE
#undef ORV_FLAT_FUNCTION
};
constexpr size_t kFunctionCount = std::size(kFunctions);

std::vector<ParameterNames> g_parameterNames;

// Each family's functions in the table: its _New, _Delete and the functions after them.
struct FamilyRange {
    size_t first = 0;
    size_t count = 0;
};
FamilyRange g_families[kFamilyCount];

ParameterNames Split(std::string_view text) {
    ParameterNames names;
    for (size_t start = 0;;) {
        const size_t comma = text.find(',', start);
        names.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return names;
        start = comma + 1;
    }
}

// ---- between calls ----

void DestroySomeControl(State& s) {
    const size_t type = s.in.Byte() % g_typeCount;
    if (s.controls[type].empty()) return;
    const ORV::ORVJSObject& control = s.controls[type][s.in.Byte() % s.controls[type].size()];
    if (g_trace) std::fprintf(stderr, "[destroy a %s]\n", TypeName(type));
    orvengine::DestroyTestControl(control);  // its objects and handles stay: gone ones
}

// A host lays a control out anew: at the step's point, in a size the input gives (the charts'
// plots and axes have room only in a control larger than its template's).
void PlaceSomeControl(State& s, int x, int y) {
    const size_t type = s.in.Byte() % g_typeCount;
    const uint8_t which = s.in.Byte();
    const int width = s.in.Byte() * 400 / 256, height = s.in.Byte() * 300 / 256;
    if (s.controls[type].empty()) return;
    const ORV::ORVJSObject& control = s.controls[type][which % s.controls[type].size()];
    if (g_trace) std::fprintf(stderr, "[place a %s at %d,%d, %d x %d]\n", TypeName(type), x, y, width, height);
    ORV::CCtrlBase placed(control);
    placed.SetX(x);
    placed.SetY(y);
    placed.SetWidth(width);
    placed.SetHeight(height);
}

void Step(State& s) {
    const uint8_t op = s.in.Byte();
    const int x = s.in.Byte() * 400 / 256, y = s.in.Byte() * 300 / 256;
    if (g_trace && op >= 176) std::fprintf(stderr, "[step %d at %d,%d]\n", op, x, y);
    if (op < 176) {
        // Mostly the functions of the family in focus (controls cost time to build and draw),
        // now and then any function.
        const size_t pick = static_cast<size_t>(op) << 8 | s.in.Byte();
        const FamilyRange& range = g_families[s.focus];
        const size_t index = op < 144 ? range.first + pick % range.count : pick % kFunctionCount;
        kFunctions[index].call(s, g_parameterNames[index]);
    } else if (op < 192) {
        orvengine::RunWindowWork(s.window);
    } else if (op < 200) {
        orvengine::InjectMouseMove(s.window, x, y);
        orvengine::InjectMouseDown(s.window, x, y);
        orvengine::InjectMouseMove(s.window, x + op % 9 - 4, y + op % 7 - 3);
        orvengine::InjectMouseUp(s.window, x, y);
    } else if (op < 202) {
        // A drag to a point the input gives, in four moves: splitters, scroll thumbs, column
        // dividers, chart points.
        const int toX = s.in.Byte() * 400 / 256, toY = s.in.Byte() * 300 / 256;
        orvengine::InjectMouseMove(s.window, x, y);
        orvengine::InjectMouseDown(s.window, x, y);
        for (int i = 1; i <= 4; ++i) orvengine::InjectMouseMove(s.window, x + (toX - x) * i / 4, y + (toY - y) * i / 4);
        orvengine::InjectMouseUp(s.window, toX, toY);
    } else if (op < 203) {
        orvengine::InjectMouseMove(s.window, x, y);
        orvengine::InjectMouseDown(s.window, x, y, orvengine::MouseButton::Right);
        orvengine::InjectMouseUp(s.window, x, y, orvengine::MouseButton::Right);
    } else if (op < 204) {
        // A drag along a path: pressed at the step's point, moved through up to 8 points the
        // input gives, released at the last (a press and release in place with none).
        orvengine::InjectMouseMove(s.window, x, y);
        orvengine::InjectMouseDown(s.window, x, y);
        int atX = x, atY = y;
        for (int points = s.in.Byte() % 9; points > 0; --points) {
            atX = s.in.Byte() * 400 / 256;
            atY = s.in.Byte() * 300 / 256;
            orvengine::InjectMouseMove(s.window, atX, atY);
        }
        orvengine::InjectMouseUp(s.window, atX, atY);
    } else if (op < 212) {
        orvengine::InjectMouseMove(s.window, x, y);
        orvengine::InjectWheel(s.window, x, y, (op & 1 ? 120 : -120) * (1 + op % 3));
    } else if (op < 216) {
        orvengine::InjectDoubleClick(s.window, x, y);
    } else if (op < 224) {
        // The arrow keys, then the keys that end or leave an edit: Enter, Escape, Tab, Delete.
        // Enter, Escape and Tab type their own characters, as a keyboard does (an edit's return
        // event comes from the character); the others are followed by a character typed.
        constexpr int kKeys[] = {0x25, 0x26, 0x27, 0x28, 0x0D, 0x1B, 0x09, 0x2E};
        const int key = kKeys[op % 8];
        orvengine::InjectKeyDown(s.window, key);
        orvengine::InjectKeyChar(s.window, key == 0x0D || key == 0x1B || key == 0x09 ? key : op % 2 ? '7' : 'a');
        orvengine::InjectKeyUp(s.window, key);
    } else if (op < 232) {
        // The pointer rests somewhere while time passes: tooltips and the charts' tips show.
        orvengine::InjectMouseMove(s.window, x, y);
        orvengine::AdvanceEngineClock(1 + s.in.Byte() * 10);
    } else if (op < 244) {
        Build(s, s.in.Byte() % g_typeCount);
    } else if (op < 248) {
        DestroySomeControl(s);
    } else if (op < 250) {
        PlaceSomeControl(s, x, y);
    } else {
        s.focus = s.in.Byte() % kFamilyCount;
    }
}

void FreeTexts(ORVArrayRecord& array) {
    auto* slots = static_cast<ORVOutStrRecord*>(array.data);
    for (uint32_t i = 0; slots && i < array.count; ++i) ORV::Free(slots[i].text);
    ORV::Free(array.data);
}

// Every object, record and buffer the host holds, then the window and its controls.
void EndInput(State& s) {
    for (int family = 0; family < kFamilyCount; ++family)
        for (const Object& object : s.objects[family]) kFamilies[family].free(object.object);
    for (CORVDataGridGroupItem* group : s.groups) delete group;
    for (ORVOutStrRecord& text : s.outTexts) ORV::Free(text.text);
    ORV::Free(s.outValues.data);
    FreeTexts(s.outTextArray);
    orvengine::ResetTestWindow(s.window);
    // The data grids' templates with an edit control named (Build): no control built from one
    // is left, and kept they would pile up input after input.
    orvengine::ReleaseGivenTemplates();
}

// The window of every input, made once: a new window would get a skin id of its own, and with
// it its own decoded pictures. Each input starts from it as it was made (ResetTestWindow). An
// input that closes it (a title form's close button) leaves the next input a new one.
ORV::ORVJSObject g_window;
std::string g_pictureFolder;

void MakeWindow() { g_window = orvengine::CreateTestWindow(400, 300, g_pictureFolder.c_str()); }

void RunInput(const uint8_t* data, size_t size) {
    State s(Bytes(data, size));
    s.window = g_window;
    s.controls.resize(g_typeCount);
    s.focus = s.in.Byte() % kFamilyCount;
    for (int steps = 0; steps < 96 && s.in.More(); ++steps) {
        const auto start = std::chrono::steady_clock::now();
        Step(s);
        if (g_trace) {
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
            if (ms.count() >= 10) std::fprintf(stderr, "  (%lld ms)\n", static_cast<long long>(ms.count()));
        }
        s.texts.clear();
        s.records.clear();
        s.recordArrays.clear();
        s.intArrays.clear();
        s.arrays.clear();
    }
    orvengine::RunWindowWork(s.window);
    EndInput(s);
    if (orvengine::WindowRoot(g_window).IsNull()) MakeWindow();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv) {
    orvengine::EchoReports(false);
    // The plug-in beside this program, as the engine loads it; its pictures beside that.
    const std::filesystem::path bin = std::filesystem::absolute((*argv)[0]).parent_path();
    if (!orvengine::LoadPlugIn((bin / "OrvelleKernelCtrls.octrl").c_str())) {
        std::fprintf(stderr, "fuzz_flat: %s\n", orvengine::LastError().c_str());
        std::abort();
    }
    g_pictureFolder = (bin / "fuzz-pictures").string();
    MakeWindow();
    for (const std::string& type : orvengine::RegisteredTypes()) {
        if (!type.starts_with("ORV")) std::abort();  // the control names drop the prefix
        if (std::none_of(std::begin(kFamilies), std::end(kFamilies), [&](const Family& f) { return type == f.type; }))
            g_otherTypes.push_back(type);
    }
    if (g_trace)
        __sanitizer_install_malloc_and_free_hooks([](const volatile void*, size_t) { ++g_liveBlocks; },
                                                  [](const volatile void*) { --g_liveBlocks; });
    g_typeCount = kFamilyCount + g_otherTypes.size();
    {
        std::ifstream in(ORV_FUZZ_GRID_TEMPLATE, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        g_gridWithEditor = text.str();
        const size_t property = g_gridWithEditor.find("\"editControlName\"");
        const std::string empty = "\"value\": \"\"";
        const size_t at = property == std::string::npos ? property : g_gridWithEditor.find(empty, property);
        if (at == std::string::npos) {
            std::fprintf(stderr, "fuzz_flat: the data grid's template has no empty edit control name\n");
            std::abort();
        }
        g_gridWithEditor.insert(at + empty.size() - 1, kEditorMark);
    }
    int family = -1;
    for (const Function& function : kFunctions) {
        if (!function.namesKnown) {  // a _New opens its family's functions
            if (std::string_view(function.name).ends_with("_New")) g_families[++family].first = g_parameterNames.size();
        }
        if (family < 0) std::abort();  // the header opens with a family's _New
        ++g_families[family].count;
        g_parameterNames.push_back(Split(function.parameters));
        if (function.namesKnown && !function.namesKnown(g_parameterNames.back())) {
            std::fprintf(stderr, "fuzz_flat: %s has an array parameter of a new name\n", function.name);
            std::abort();
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const long blocksBefore = g_liveBlocks;
    RunInput(data, size);
    if (g_trace) std::fprintf(stderr, "[the input kept %ld blocks]\n", g_liveBlocks - blocksBefore);
    return 0;
}
