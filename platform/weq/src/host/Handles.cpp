/*
 * Keeps the values, arrays, rectangles and layouts of the C interface in one table, in which the
 * application knows them only by number. The functions lock the single Registry, look the handle
 * up with the expected kind and copy data in or out, so a stale or wrong handle is reported and
 * counted instead of being followed as a pointer. Values and arrays form trees: a value holds its
 * array, an array holds its items, and content is copied deeply through Var whenever it enters or
 * leaves. The holder of an entry decides whether the application may delete it.
 */
#include "Handles.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <mutex>
#include <unordered_map>

#include "Text.h"

namespace weq {

namespace {

// A handle is its kind in the top byte and a serial number that is never reused, so that a
// deleted handle stays recognisable.
enum class Kind : uint8_t { Value = 1, Array = 2, Rect = 3, Layout = 4 };
// Rectangle number 5 is 0x0300000000000005: kind 3 in the top byte and the serial in the 56 bits
// below it.
constexpr int kKindShift = 56;
constexpr uint64_t kSerialMask = (uint64_t(1) << kKindShift) - 1;
// Bounds the list of kept problems; beyond it they are still counted and printed.
constexpr size_t kMaxProblems = 1000;
// The deepest nesting that is copied. It bounds the recursion of Fill and Read.
constexpr int kMaxDepth = 64;

// Caller entries are the application's to delete. Library entries end through
// ReleaseLibraryHandle, and Parent entries together with the value or array that holds them.
enum class Holder { Caller, Library, Parent };

// One record serves all four kinds, and only the fields of its own kind carry meaning; the others
// keep their defaults.
struct Entry {
    Kind kind = Kind::Value;
    Holder holder = Holder::Caller;
    // Value
    WEQValueType type = WEQ_VALUE_NULL;
    bool boolean = false;
    int32_t integer = 0;
    double number = 0;
    std::u16string text;
    // The handle of the array that this value owns, or 0 when its type is not an array.
    WEQArray array = 0;
    // Array
    std::vector<WEQValue> items;
    // Rectangle and layout
    RectFields rect;
    LayoutFields layout;
};

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Value: return "value";
        case Kind::Array: return "array";
        case Kind::Rect: return "rectangle";
        case Kind::Layout: return "layout";
    }
    return "handle";
}

// The methods take no lock themselves: the caller must hold mutex for the whole call and for as
// long as it uses a returned Entry pointer. The mutex is not recursive, so code that holds it must
// stay with these methods and not call the free functions below, which lock again.
class Registry {
public:
    std::mutex mutex;

    uint64_t Create(Kind kind, Holder holder) {
        // Serials start at 1 and the kind is never 0, so no handle equals 0, which stands for
        // "none".
        const uint64_t handle = (uint64_t(kind) << kKindShift) | m_nextSerial++;
        // Counts only values made for the application; copies inside arrays and the library's own
        // values are left out.
        if (kind == Kind::Value && holder == Holder::Caller) ++m_stats.valuesMade;
        Entry entry;
        entry.kind = kind;
        entry.holder = holder;
        m_entries.emplace(handle, std::move(entry));
        return handle;
    }

    // The live entry of the handle, or null (reported, except for handle 0).
    Entry* Find(uint64_t handle, Kind kind, const char* operation) {
        if (handle == 0) return nullptr;
        auto it = m_entries.find(handle);
        // The kind must match as well, so a live rectangle passed as a value is refused.
        if (it != m_entries.end() && it->second.kind == kind) return &it->second;
        // Tells a handle that was once given out from a number that never was, so that the report
        // can name the likelier mistake.
        if (IsIssued(handle, kind)) {
            ++m_stats.staleUses;
            Report(operation, handle, kind, "was deleted already");
        } else {
            ++m_stats.invalidUses;
            Report(operation, handle, kind, "is not a handle of this kind");
        }
        return nullptr;
    }

    void Delete(uint64_t handle, Kind kind, const char* operation) {
        // Deleting 0 is allowed and does nothing, like delete on a null pointer.
        if (handle == 0) return;
        auto it = m_entries.find(handle);
        if (it == m_entries.end() || it->second.kind != kind) {
            if (IsIssued(handle, kind)) {
                ++m_stats.doubleDeletes;
                Report(operation, handle, kind, "was deleted already (double delete)");
            } else {
                ++m_stats.invalidUses;
                Report(operation, handle, kind, "is not a handle of this kind");
            }
            return;
        }
        // Protects items inside an array and rectangles inside a window: if the application
        // deleted them, their holder would keep a dead handle.
        if (it->second.holder != Holder::Caller) {
            ++m_stats.foreignDeletes;
            Report(operation, handle, kind, "belongs to the library or to another handle; not deleted");
            return;
        }
        Destroy(handle);
    }

    // Removes the entry and everything it holds.
    void Destroy(uint64_t handle) {
        auto it = m_entries.find(handle);
        if (it == m_entries.end()) return;
        // Moved out before the erase, so that the list of items outlives its table entry while the
        // children are destroyed.
        Entry entry = std::move(it->second);
        m_entries.erase(it);
        if (entry.array) Destroy(entry.array);
        for (WEQValue item : entry.items) Destroy(item);
    }

    uint64_t NewValue(const Var& content, Holder holder, int depth = 0) {
        const uint64_t handle = Create(Kind::Value, holder);
        Fill(handle, content, depth);
        return handle;
    }

    // Items become Parent entries one level deeper, whoever holds the array itself, so they are
    // deleted only along with it.
    uint64_t NewArray(const std::vector<Var>& items, Holder holder, int depth) {
        const uint64_t handle = Create(Kind::Array, holder);
        std::vector<WEQValue> children;
        children.reserve(items.size());
        for (const Var& item : items) children.push_back(NewValue(item, Holder::Parent, depth + 1));
        m_entries.at(handle).items = std::move(children);
        return handle;
    }

    // Sets a live value's content, replacing an array it held.
    void Fill(uint64_t handle, const Var& content, int depth) {
        // Destroying the old array first is possible because content is a separate copy, even when
        // it was read from this same value. Handles to the old array and its items are stale
        // afterwards.
        WEQArray oldArray = m_entries.at(handle).array;
        if (oldArray) Destroy(oldArray);
        WEQArray array = 0;
        if (content.type == WEQ_VALUE_ARRAY)
            array = NewArray(depth < kMaxDepth ? content.items : std::vector<Var>(), Holder::Parent, depth);
        Entry& entry = m_entries.at(handle);
        entry.type = content.type;
        entry.boolean = content.boolean;
        entry.integer = content.integer;
        entry.number = content.number;
        // The text is emptied for other types, so a value that was a string does not keep its old
        // characters.
        entry.text = content.type == WEQ_VALUE_STRING ? content.text : std::u16string();
        entry.array = array;
    }

    // Makes a deep copy that shares nothing with the table, so it can be used after the lock is
    // released. Arrays at the depth limit come out empty.
    Var Read(const Entry& entry, int depth = 0) {
        Var out;
        out.type = entry.type;
        out.boolean = entry.boolean;
        out.integer = entry.integer;
        out.number = entry.number;
        out.text = entry.text;
        if (entry.type == WEQ_VALUE_ARRAY && entry.array && depth < kMaxDepth) out.items = ReadItems(entry.array, depth);
        return out;
    }

    std::vector<Var> ReadItems(uint64_t array, int depth) {
        std::vector<Var> items;
        auto it = m_entries.find(array);
        if (it == m_entries.end()) return items;
        for (WEQValue item : it->second.items) {
            auto child = m_entries.find(item);
            // An item without an entry is skipped, which would make the result shorter than the
            // list.
            if (child != m_entries.end()) items.push_back(Read(child->second, depth + 1));
        }
        return items;
    }

    HandleStats Stats() {
        // Starts from the running counters and adds the live entries, counted in one walk over the
        // table. The application's are counted by kind and the library's as one total; Parent
        // entries appear in neither.
        HandleStats stats = m_stats;
        for (const auto& [handle, entry] : m_entries) {
            if (entry.holder == Holder::Library) ++stats.libraryOwned;
            if (entry.holder != Holder::Caller) continue;
            switch (entry.kind) {
                case Kind::Value: ++stats.values; break;
                case Kind::Array: ++stats.arrays; break;
                case Kind::Rect: ++stats.rects; break;
                case Kind::Layout: ++stats.layouts; break;
            }
        }
        return stats;
    }

    std::vector<std::string> Problems() { return m_problems; }
    // Clears only the counters and the problem list. Live handles stay valid and the serial goes
    // on, so old numbers do not come back.
    void ResetDiagnostics() {
        m_problems.clear();
        m_stats = HandleStats();
    }

private:
    bool IsIssued(uint64_t handle, Kind kind) const {
        const uint64_t serial = handle & kSerialMask;
        // m_nextSerial is the number to be given out next, so the issued ones run from 1 to one
        // below it.
        return (handle >> kKindShift) == uint64_t(kind) && serial > 0 && serial < m_nextSerial;
    }

    void Report(const char* operation, uint64_t handle, Kind kind, const char* what) {
        // snprintf cuts a longer line to fit and still ends it with a null.
        char line[256];
        std::snprintf(line, sizeof line, "%s: %s handle 0x%llx %s", operation, KindName(kind),
                      static_cast<unsigned long long>(handle), what);
        std::fprintf(stderr, "weq: %s\n", line);
        if (m_problems.size() < kMaxProblems) m_problems.emplace_back(line);
    }

    std::unordered_map<uint64_t, Entry> m_entries;
    uint64_t m_nextSerial = 1;
    HandleStats m_stats;
    std::vector<std::string> m_problems;
};

Registry& Handles() {
    static Registry* registry = new Registry;  // never destroyed: handles may be deleted during exit
    return *registry;
}

// The public Owner has no counterpart for Parent; that holder is set only within the registry and
// by WEQ_Array_AddValue.
Holder ToHolder(Owner owner) { return owner == Owner::Caller ? Holder::Caller : Holder::Library; }

using Lock = std::lock_guard<std::mutex>;

int ClampToInt(double number) {
    // NaN must be sorted out first: it fails both range comparisons, and converting it to int is
    // undefined, as it is for numbers outside the range. 2.9 gives 2, -2.9 gives -2 and 1e10 gives
    // 2147483647.
    if (std::isnan(number)) return 0;
    const double truncated = std::trunc(number);
    if (truncated >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (truncated <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int>(truncated);
}

template <typename Function>
auto WithValue(WEQValue handle, const char* operation, Function function) {
    // The function runs with the lock held and gets null for a dead handle, so it has to handle
    // null and must not call anything that locks the registry again.
    Registry& registry = Handles();
    Lock lock(registry.mutex);
    return function(registry.Find(handle, Kind::Value, operation), registry);
}

int GetLayoutField(WEQLayout layout, int index, const char* operation) {
    LayoutFields fields;
    // A layout that cannot be read gives 0, which looks the same as a field that holds 0. The
    // index is not checked, so callers must pass one that exists.
    return ReadLayout(layout, fields, operation) ? fields.field[index] : 0;
}

void SetLayoutField(WEQLayout layout, int index, int value, const char* operation) {
    Registry& registry = Handles();
    Lock lock(registry.mutex);
    // Changes the single field in place under one lock; reading and writing the whole layout
    // separately could lose a change made by another thread in between.
    if (Entry* entry = registry.Find(layout, Kind::Layout, operation)) entry->layout.field[index] = value;
}

int GetRectField(WEQRect rect, int RectFields::*field, const char* operation) {
    RectFields fields;
    return ReadRect(rect, fields, operation) ? fields.*field : 0;
}

}  // namespace

WEQValue NewValue(const Var& value, Owner owner) {
    Registry& registry = Handles();
    Lock lock(registry.mutex);
    return registry.NewValue(value, ToHolder(owner));
}

WEQArray NewArray(const std::vector<Var>& items, Owner owner) {
    Registry& registry = Handles();
    Lock lock(registry.mutex);
    return registry.NewArray(items, ToHolder(owner), 0);
}

bool AssignValue(WEQValue value, const Var& content, const char* operation) {
    Registry& registry = Handles();
    Lock lock(registry.mutex);
    // Checked first because Fill uses at(), which throws for a handle that has no entry.
    if (!registry.Find(value, Kind::Value, operation)) return false;
    registry.Fill(value, content, 0);
    return true;
}

bool ReadValue(WEQValue value, Var& out, const char* operation) {
    Registry& registry = Handles();
    Lock lock(registry.mutex);
    const Entry* entry = registry.Find(value, Kind::Value, operation);
    if (!entry) return false;
    // The copy is made while the lock is held, and on failure out keeps what the caller had in it.
    out = registry.Read(*entry);
    return true;
}

bool ReadArray(WEQArray array, std::vector<Var>& out, const char* operation) {
    Registry& registry = Handles();
    Lock lock(registry.mutex);
    if (!registry.Find(array, Kind::Array, operation)) return false;
    out = registry.ReadItems(array, 0);
    return true;
}

namespace {

// Rectangles and layouts are plain records kept in their entries: one way to make, read and write
// each.
template <class Fields, Fields Entry::*Member>
uint64_t NewRecord(Kind kind, const Fields& fields, Owner owner, const char* operation) {
    // Member selects the field of Entry that holds the record, so rectangles and layouts share
    // this code. The kind passed along must belong to that member.
    Registry& registry = Handles();
    Lock lock(registry.mutex);
    const uint64_t handle = registry.Create(kind, ToHolder(owner));
    // This Find cannot return null: the entry was created under the same lock, with the same kind.
    registry.Find(handle, kind, operation)->*Member = fields;
    return handle;
}

template <class Fields, Fields Entry::*Member>
bool ReadRecord(uint64_t handle, Kind kind, Fields& out, const char* operation) {
    Registry& registry = Handles();
    Lock lock(registry.mutex);
    const Entry* entry = registry.Find(handle, kind, operation);
    if (!entry) return false;
    out = entry->*Member;
    return true;
}

template <class Fields, Fields Entry::*Member>
bool WriteRecord(uint64_t handle, Kind kind, const Fields& fields, const char* operation) {
    Registry& registry = Handles();
    Lock lock(registry.mutex);
    Entry* entry = registry.Find(handle, kind, operation);
    // On a dead handle nothing is written; Find has already reported it under the operation's
    // name.
    if (!entry) return false;
    entry->*Member = fields;
    return true;
}

}  // namespace

WEQRect NewRect(const RectFields& fields, Owner owner) {
    return NewRecord<RectFields, &Entry::rect>(Kind::Rect, fields, owner, "NewRect");
}
bool ReadRect(WEQRect rect, RectFields& out, const char* operation) {
    return ReadRecord<RectFields, &Entry::rect>(rect, Kind::Rect, out, operation);
}
bool WriteRect(WEQRect rect, const RectFields& fields, const char* operation) {
    return WriteRecord<RectFields, &Entry::rect>(rect, Kind::Rect, fields, operation);
}

WEQLayout NewLayout(const LayoutFields& fields, Owner owner) {
    return NewRecord<LayoutFields, &Entry::layout>(Kind::Layout, fields, owner, "NewLayout");
}
bool ReadLayout(WEQLayout layout, LayoutFields& out, const char* operation) {
    return ReadRecord<LayoutFields, &Entry::layout>(layout, Kind::Layout, out, operation);
}
bool WriteLayout(WEQLayout layout, const LayoutFields& fields, const char* operation) {
    return WriteRecord<LayoutFields, &Entry::layout>(layout, Kind::Layout, fields, operation);
}

void ReleaseLibraryHandle(uint64_t handle) {
    Registry& registry = Handles();
    Lock lock(registry.mutex);
    // Goes straight to Destroy, since Delete would refuse an entry held by the library. A handle
    // of 0 or one already gone is ignored without a report.
    registry.Destroy(handle);
}

HandleStats GetHandleStats() {
    Registry& registry = Handles();
    Lock lock(registry.mutex);
    return registry.Stats();
}

std::vector<std::string> HandleProblems() {
    Registry& registry = Handles();
    Lock lock(registry.mutex);
    return registry.Problems();
}

void ResetHandleDiagnostics() {
    Registry& registry = Handles();
    Lock lock(registry.mutex);
    registry.ResetDiagnostics();
}

}  // namespace weq

using namespace weq;

extern "C" {

// ---- values ----

WEQValue WEQ_Value_CreateNull() { return NewValue(Var::Null()); }
WEQValue WEQ_Value_CreateInt(int value) { return NewValue(Var::Int(value)); }
WEQValue WEQ_Value_CreateBool(bool value) { return NewValue(Var::Bool(value)); }
WEQValue WEQ_Value_CreateDouble(double value) { return NewValue(Var::Double(value)); }
WEQValue WEQ_Value_CreateString(const char* utf8) { return NewValue(Var::String(FromUtf8(utf8))); }

WEQValue WEQ_Value_CreateWString(const char16_t* text) {
    // A null text becomes an empty string value, because constructing a u16string from null is
    // undefined.
    return NewValue(Var::String(text ? std::u16string(text) : std::u16string()));
}

WEQValue WEQ_Value_CreateArray(WEQArray array) {
    // The items are copied, so the new value has an array of its own and the caller still has to
    // delete the one it passed. An array that cannot be read gives a value with an empty array.
    std::vector<Var> items;
    ReadArray(array, items, "WEQ_Value_CreateArray");
    return NewValue(Var::Array(std::move(items)));
}

WEQValue WEQ_Value_CreateValue(WEQValue other) {
    Var content;
    ReadValue(other, content, "WEQ_Value_CreateValue");
    return NewValue(content);
}

void WEQ_Value_DeleteValue(WEQValue value) {
    Registry& registry = Handles();
    Lock lock(registry.mutex);
    // An array inside the value and all its items go with it, so handles obtained from them are
    // stale afterwards.
    registry.Delete(value, Kind::Value, "WEQ_Value_DeleteValue");
}

WEQValueType WEQ_Value_GetType(WEQValue value) {
    // A dead handle reads as null, so the type alone does not tell it from a real null value; the
    // problem list does.
    return WithValue(value, "WEQ_Value_GetType",
                     [](Entry* entry, Registry&) { return entry ? entry->type : WEQ_VALUE_NULL; });
}

bool WEQ_Value_GetBool(WEQValue value) {
    return WithValue(value, "WEQ_Value_GetBool", [](Entry* entry, Registry&) {
        if (!entry) return false;
        // Follows the truth rules of JavaScript: NaN and the empty string are false, while an
        // empty array and the string "0" are true.
        switch (entry->type) {
            case WEQ_VALUE_BOOL: return entry->boolean;
            case WEQ_VALUE_INT: return entry->integer != 0;
            case WEQ_VALUE_DOUBLE: return entry->number != 0 && !std::isnan(entry->number);
            case WEQ_VALUE_STRING: return !entry->text.empty();
            case WEQ_VALUE_ARRAY: return true;
            case WEQ_VALUE_NULL: break;
        }
        return false;
    });
}

int WEQ_Value_GetInt(WEQValue value) {
    return WithValue(value, "WEQ_Value_GetInt", [](Entry* entry, Registry&) {
        if (!entry) return 0;
        // Strings are not parsed, so "12" gives 0, as do arrays and null. Doubles lose their
        // fraction and are held to the int range.
        switch (entry->type) {
            case WEQ_VALUE_BOOL: return entry->boolean ? 1 : 0;
            case WEQ_VALUE_INT: return static_cast<int>(entry->integer);
            case WEQ_VALUE_DOUBLE: return ClampToInt(entry->number);
            default: return 0;
        }
    });
}

double WEQ_Value_GetDouble(WEQValue value) {
    return WithValue(value, "WEQ_Value_GetDouble", [](Entry* entry, Registry&) {
        if (!entry) return 0.0;
        switch (entry->type) {
            case WEQ_VALUE_BOOL: return entry->boolean ? 1.0 : 0.0;
            case WEQ_VALUE_INT: return static_cast<double>(entry->integer);
            // Doubles are returned unchanged, NaN and infinities included.
            case WEQ_VALUE_DOUBLE: return entry->number;
            default: return 0.0;
        }
    });
}

const char16_t* WEQ_Value_GetWString(WEQValue value) {
    return WithValue(value, "WEQ_Value_GetWString", [](Entry* entry, Registry&) -> const char16_t* {
        // The pointer leads into the entry's own text, so it must be copied before the value is
        // assigned again or deleted. Null means that the value is no string; an empty string gives
        // a pointer to a terminator.
        return entry && entry->type == WEQ_VALUE_STRING ? entry->text.c_str() : nullptr;
    });
}

WEQArray WEQ_Value_GetArray(WEQValue value) {
    return WithValue(value, "WEQ_Value_GetArray", [](Entry* entry, Registry&) -> WEQArray {
        // The array still belongs to the value: WEQ_Array_DeleteArray refuses it, and it ends when
        // the value is deleted or gets new content.
        return entry && entry->type == WEQ_VALUE_ARRAY ? entry->array : 0;
    });
}

// ---- arrays ----

WEQArray WEQ_Array_CreateArray() {
    Registry& registry = Handles();
    Lock lock(registry.mutex);
    return registry.NewArray({}, Holder::Caller, 0);
}

WEQArray WEQ_Array_CreateArrayByAnother(WEQArray other) {
    Registry& registry = Handles();
    Lock lock(registry.mutex);
    // Reading and creating happen under one lock, through the registry's own methods; the free
    // ReadArray and NewArray would lock again. When other cannot be read, the result is a new
    // empty array.
    std::vector<Var> items;
    if (registry.Find(other, Kind::Array, "WEQ_Array_CreateArrayByAnother")) items = registry.ReadItems(other, 0);
    return registry.NewArray(items, Holder::Caller, 0);
}

void WEQ_Array_DeleteArray(WEQArray array) {
    Registry& registry = Handles();
    Lock lock(registry.mutex);
    registry.Delete(array, Kind::Array, "WEQ_Array_DeleteArray");
}

int WEQ_Array_GetLength(WEQArray array) {
    Registry& registry = Handles();
    Lock lock(registry.mutex);
    const Entry* entry = registry.Find(array, Kind::Array, "WEQ_Array_GetLength");
    // A dead handle gives 0, like an empty array.
    return entry ? static_cast<int>(entry->items.size()) : 0;
}

WEQValue WEQ_Array_GetValue(WEQArray array, int index) {
    Registry& registry = Handles();
    Lock lock(registry.mutex);
    const Entry* entry = registry.Find(array, Kind::Array, "WEQ_Array_GetValue");
    // An index outside the array gives 0 without a report; only a bad array handle is recorded.
    if (!entry || index < 0 || static_cast<size_t>(index) >= entry->items.size()) return 0;
    // This is the item itself and not a copy, so assigning to it changes the array, and it must
    // not be deleted by the caller.
    return entry->items[index];
}

bool WEQ_Array_AddValue(WEQArray array, WEQValue value) {
    Registry& registry = Handles();
    Lock lock(registry.mutex);
    if (!registry.Find(array, Kind::Array, "WEQ_Array_AddValue")) return false;
    const Entry* source = registry.Find(value, Kind::Value, "WEQ_Array_AddValue");
    if (!source) return false;
    // The array gets a deep copy, so the caller keeps its own value and still has to delete it.
    // Even a value that contains a copy of this same array can be added, since no entry ends up
    // holding itself and Destroy comes to an end.
    const WEQValue copy = registry.NewValue(registry.Read(*source), Holder::Parent);
    registry.Find(array, Kind::Array, "WEQ_Array_AddValue")->items.push_back(copy);
    return true;
}

// ---- rectangles ----

WEQRect WEQ_Rect_Create(int left, int top, int right, int bottom) {
    // The edges are stored as given, without sorting them, so right may be less than left.
    return NewRect({left, top, right, bottom}, Owner::Caller);
}
WEQRect WEQ_Rect_CreateNull() { return NewRect({}, Owner::Caller); }

WEQRect WEQ_Rect_CreateByAnother(WEQRect other) {
    RectFields fields;
    // The result is not checked: with a dead handle, fields keeps its initial values and a new
    // rectangle is still made.
    ReadRect(other, fields, "WEQ_Rect_CreateByAnother");
    return NewRect(fields, Owner::Caller);
}

void WEQ_Rect_Delete(WEQRect rect) {
    Registry& registry = Handles();
    Lock lock(registry.mutex);
    registry.Delete(rect, Kind::Rect, "WEQ_Rect_Delete");
}

bool WEQ_Rect_EqualAnother(WEQRect rect, WEQRect other) {
    RectFields a, b;
    // Both are read before the comparison, so that two bad handles are both reported. A rectangle
    // that cannot be read equals nothing, not even itself.
    const bool haveA = ReadRect(rect, a, "WEQ_Rect_EqualAnother");
    const bool haveB = ReadRect(other, b, "WEQ_Rect_EqualAnother");
    return haveA && haveB && a == b;
}

bool WEQ_Rect_Set(WEQRect rect, int left, int top, int right, int bottom) {
    return WriteRect(rect, {left, top, right, bottom}, "WEQ_Rect_Set");
}
int WEQ_Rect_GetLeft(WEQRect rect) { return GetRectField(rect, &RectFields::left, "WEQ_Rect_GetLeft"); }
int WEQ_Rect_GetTop(WEQRect rect) { return GetRectField(rect, &RectFields::top, "WEQ_Rect_GetTop"); }
int WEQ_Rect_GetRight(WEQRect rect) { return GetRectField(rect, &RectFields::right, "WEQ_Rect_GetRight"); }
int WEQ_Rect_GetBottom(WEQRect rect) { return GetRectField(rect, &RectFields::bottom, "WEQ_Rect_GetBottom"); }

// ---- layouts ----

WEQLayout WEQ_Layout_CreateNull() { return NewLayout({}, Owner::Caller); }

WEQLayout WEQ_Layout_CreateByAnother(WEQLayout other) {
    LayoutFields fields;
    ReadLayout(other, fields, "WEQ_Layout_CreateByAnother");
    return NewLayout(fields, Owner::Caller);
}

void WEQ_Layout_Delete(WEQLayout layout) {
    Registry& registry = Handles();
    Lock lock(registry.mutex);
    registry.Delete(layout, Kind::Layout, "WEQ_Layout_Delete");
}

bool WEQ_Layout_FromAnother(WEQLayout layout, WEQLayout other) {
    LayoutFields fields;
    // The source is read first, so a bad one leaves the target unchanged. Copying a layout onto
    // itself works, because each step takes the lock separately.
    if (!ReadLayout(other, fields, "WEQ_Layout_FromAnother")) return false;
    return WriteLayout(layout, fields, "WEQ_Layout_FromAnother");
}

// The setters and getters share one numbering of the field array: 0 to 3 for the horizontal values
// and width, 4 to 7 for the vertical ones and height. A setter and its getter must keep the same
// index.
void WEQ_Layout_SetHorAlign(WEQLayout layout, int value) { SetLayoutField(layout, 0, value, "WEQ_Layout_SetHorAlign"); }
void WEQ_Layout_SetHorValue(WEQLayout layout, int value) { SetLayoutField(layout, 1, value, "WEQ_Layout_SetHorValue"); }
void WEQ_Layout_SetHorSpaceType(WEQLayout layout, int value) {
    SetLayoutField(layout, 2, value, "WEQ_Layout_SetHorSpaceType");
}
void WEQ_Layout_SetWidthValue(WEQLayout layout, int value) {
    SetLayoutField(layout, 3, value, "WEQ_Layout_SetWidthValue");
}
void WEQ_Layout_SetVerAlign(WEQLayout layout, int value) { SetLayoutField(layout, 4, value, "WEQ_Layout_SetVerAlign"); }
void WEQ_Layout_SetVerValue(WEQLayout layout, int value) { SetLayoutField(layout, 5, value, "WEQ_Layout_SetVerValue"); }
void WEQ_Layout_SetVerSpaceType(WEQLayout layout, int value) {
    SetLayoutField(layout, 6, value, "WEQ_Layout_SetVerSpaceType");
}
void WEQ_Layout_SetHeightValue(WEQLayout layout, int value) {
    SetLayoutField(layout, 7, value, "WEQ_Layout_SetHeightValue");
}
// Each getter copies the whole layout under the lock and picks one number, so several calls in a
// row are not one consistent snapshot if another thread writes between them.
int WEQ_Layout_GetHorAlign(WEQLayout layout) { return GetLayoutField(layout, 0, "WEQ_Layout_GetHorAlign"); }
int WEQ_Layout_GetHorValue(WEQLayout layout) { return GetLayoutField(layout, 1, "WEQ_Layout_GetHorValue"); }
int WEQ_Layout_GetHorSpaceType(WEQLayout layout) { return GetLayoutField(layout, 2, "WEQ_Layout_GetHorSpaceType"); }
int WEQ_Layout_GetWidthValue(WEQLayout layout) { return GetLayoutField(layout, 3, "WEQ_Layout_GetWidthValue"); }
int WEQ_Layout_GetVerAlign(WEQLayout layout) { return GetLayoutField(layout, 4, "WEQ_Layout_GetVerAlign"); }
int WEQ_Layout_GetVerValue(WEQLayout layout) { return GetLayoutField(layout, 5, "WEQ_Layout_GetVerValue"); }
int WEQ_Layout_GetVerSpaceType(WEQLayout layout) { return GetLayoutField(layout, 6, "WEQ_Layout_GetVerSpaceType"); }
int WEQ_Layout_GetHeightValue(WEQLayout layout) { return GetLayoutField(layout, 7, "WEQ_Layout_GetHeightValue"); }

}  // extern "C"
