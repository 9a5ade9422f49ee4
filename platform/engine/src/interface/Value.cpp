// The variant value and its sequence.
#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Area.h"
#include "Pool.h"
#include "orv/Alloc.h"
#include "orv/Handle.h"
#include "orv/Value.h"

namespace {

// The buffer comes from ORV::Alloc, so it must go back through ORV::Free, as Clear does. The extra
// byte holds the terminator, since the other methods find the length again with strlen.
char* DuplicateText(const char* text, size_t length) {
    char* copy = static_cast<char*>(ORV::Alloc(length + 1));
    std::memcpy(copy, text, length);
    copy[length] = '\0';
    return copy;
}

// Saturates instead of wrapping: 5000000000 becomes 2147483647.
int ClampToInt(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); }

int64_t DoubleToInt64(double d) {
    if (std::isnan(d)) return 0;
    // The limits lie just inside the int64_t range (about 9.223e18), because casting a double
    // outside that range is undefined. Anything beyond them, infinities included, saturates; the
    // rest is cut toward zero, so -2.7 gives -2.
    if (d >= 9.2e18) return INT64_MAX;
    if (d <= -9.2e18) return INT64_MIN;
    return static_cast<int64_t>(d);
}

bool EqualsIgnoreCase(const char* a, const char* b) {
    // The casts to unsigned char matter for UTF-8 bytes above 127, which may be negative as char
    // and are not valid input for tolower.
    for (; *a && *b; ++a, ++b)
        if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return false;
    // At least one text has ended here, so this holds only if both have: "true" does not match
    // "trueish".
    return *a == *b;
}

// Leading blanks, then a decimal or 0x-hexadecimal integer; "true"/"false" read as 1/0.
int64_t ParseInteger(const char* text) {
    while (*text == ' ' || *text == '\t') ++text;
    // The whole rest of the text must match, so "true1" is not read as 1; it has no leading digit
    // and ends as 0.
    if (EqualsIgnoreCase(text, "true")) return 1;
    const char* end = text + std::strlen(text);
    bool negative = *text == '-';
    // The sign is skipped by hand because from_chars reads no sign into an unsigned number.
    const char* digits = (*text == '-' || *text == '+') ? text + 1 : text;
    int base = 10;
    // from_chars does not accept the 0x prefix either, so it is stepped over: "0x1F" is read as
    // "1F" in base 16 and gives 31. A bare "0x" leaves no digits and gives 0.
    if (digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        digits += 2;
        base = 16;
    }
    uint64_t magnitude = 0;
    // Reading stops at the first character that is not a digit of the base, so "12px" gives 12.
    auto [ptr, ec] = std::from_chars(digits, end, magnitude, base);
    if (ptr == digits) return 0;
    // When the number is too large, ptr still stands behind the digits, so the check above does
    // not catch it and it saturates here. A magnitude of 2^63 with a minus also lands here and
    // gives INT64_MIN, which is exact; the negation below therefore cannot overflow.
    if (ec == std::errc::result_out_of_range || magnitude > uint64_t(INT64_MAX)) return negative ? INT64_MIN : INT64_MAX;
    return negative ? -int64_t(magnitude) : int64_t(magnitude);
}

double ParseDouble(const char* text) {
    while (*text == ' ' || *text == '\t') ++text;
    // from_chars takes a minus but no plus.
    if (*text == '+') ++text;
    double value = 0;
    auto [ptr, ec] = std::from_chars(text, text + std::strlen(text), value);
    // Text that does not start as a floating-point number gets a second chance as an integer,
    // which is how "true" becomes 1.0.
    if (ptr == text) return static_cast<double>(ParseInteger(text));
    return value;
}

std::string FormatDouble(double d) {
    // Non-finite values are spelled out here because to_chars would write them as "nan" and "inf".
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same double:
    // 0.1 gives "0.1" and 3.0 gives "3". Such text fits the buffer with room to spare.
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, d);
    return std::string(buffer, ptr);
}

// These are the types whose payload is an owned buffer in m_u.text. Clear, CopyFrom and the
// readers all rely on this test, so a new text type must be added here or its buffer would be
// shared and never freed.
bool IsTextType(int type) {
    return type == CORVValue::DT_STRING || type == CORVValue::DT_TEXT || type == CORVValue::DT_IMAGEPATH;
}

// Decides which types compare by numeric value in operator==. Colours and object handles are left
// out, although AsInt64 can read them.
bool IsNumberType(int type) {
    switch (type) {
        case CORVValue::DT_BOOL:
        case CORVValue::DT_INT:
        case CORVValue::DT_INT64:
        case CORVValue::DT_UINT64:
        case CORVValue::DT_FLOAT:
        case CORVValue::DT_DOUBLE:
            return true;
        default:
            return false;
    }
}

}  // namespace

// ---- CORVValue ----

CORVValue::CORVValue() : m_type(DT_NULL) { m_u.u = 0; }
CORVValue::CORVValue(bool value) : m_type(DT_BOOL) {
    // The flag does not fill the payload, so the rest is zeroed first.
    m_u.u = 0;
    m_u.b = value;
}
CORVValue::CORVValue(int value) : m_type(DT_INT) { m_u.i = value; }
// A 32-bit unsigned value does not always fit an int, so it is stored as DT_INT64, where it keeps
// its value.
CORVValue::CORVValue(unsigned int value) : m_type(DT_INT64) { m_u.i = value; }
CORVValue::CORVValue(long value) : m_type(DT_INT64) { m_u.i = value; }
CORVValue::CORVValue(unsigned long value) : m_type(DT_UINT64) { m_u.u = value; }
CORVValue::CORVValue(double value) : m_type(DT_DOUBLE) { m_u.d = value; }
// A textKind that is not a text type falls back to DT_STRING, so that m_type always tells Clear to
// free the buffer. A null pointer is stored as an empty text.
CORVValue::CORVValue(const char* utf8, DataType textKind) : m_type(IsTextType(textKind) ? textKind : DT_STRING) {
    const char* text = utf8 ? utf8 : "";
    m_u.text = DuplicateText(text, std::strlen(text));
}
CORVValue::CORVValue(const ORV::StrWrapper& text, DataType textKind)
    : m_type(IsTextType(textKind) ? textKind : DT_STRING) {
    m_u.text = DuplicateText(text.GetText(), std::strlen(text.GetText()));
}
CORVValue::CORVValue(const ORV::Color& color) : m_type(DT_COLOR) {
    m_u.u = 0;
    m_u.color = color.ToORVColor();
}
CORVValue::CORVValue(const ORV::Rect& rect) : m_type(DT_RECT) {
    m_u.rect[0] = rect.left;
    m_u.rect[1] = rect.top;
    m_u.rect[2] = rect.right;
    m_u.rect[3] = rect.bottom;
}
CORVValue::CORVValue(const ORV::Point& point) : m_type(DT_POINT) {
    m_u.u = 0;
    m_u.point[0] = point.x;
    m_u.point[1] = point.y;
}
// The value owns a copy of its own, which Clear deletes; later changes to the caller's array do
// not show in it.
CORVValue::CORVValue(const ORV::ORVArray& array) : m_type(DT_ARRAY) { m_u.array = new ORV::ORVArray(array); }
// Only the id is kept, and AsObject builds a new handle from it.
CORVValue::CORVValue(const ORV::ORVJSObject& handle) : m_type(DT_OBJECT) { m_u.object = handle.GetId(); }
// The pointer is borrowed, as are those of the next two constructors: copies share it and Clear
// does not delete it.
CORVValue::CORVValue(tagInstance* instance) : m_type(DT_INSTANCE) { m_u.pointer = instance; }
CORVValue::CORVValue(CORVComponentBase* component) : m_type(DT_COMPONENT) { m_u.pointer = component; }
CORVValue::CORVValue(void* pointer) : m_type(DT_POINTER) { m_u.pointer = pointer; }
CORVValue::CORVValue(const CORVValue& other) : m_type(DT_NULL) { CopyFrom(other); }

CORVValue& CORVValue::operator=(const CORVValue& other) {
    if (this != &other) {
        CORVValue copy(other);  // other may live inside this value's array
        Clear();
        m_type = copy.m_type;
        m_u = copy.m_u;
        // The payload now belongs to this value; marking the copy as null keeps its destructor
        // from freeing it.
        copy.m_type = DT_NULL;
    }
    return *this;
}

CORVValue::~CORVValue() { Clear(); }

// Frees what the type owns and leaves a null value, so a second call frees nothing. It must run
// before m_type or m_u is overwritten, as the type is what tells how to free the payload.
void CORVValue::Clear() {
    if (IsTextType(m_type))
        ORV::Free(m_u.text);
    else if (m_type == DT_ARRAY)
        delete m_u.array;
    m_type = DT_NULL;
    m_u.u = 0;
}

// Overwrites the type and payload without freeing them, so it may only run on a value that owns
// nothing, as in the copy constructor. Texts and arrays are duplicated; the other payloads are
// copied as they are.
void CORVValue::CopyFrom(const CORVValue& other) {
    m_type = other.m_type;
    if (IsTextType(m_type))
        m_u.text = DuplicateText(other.m_u.text, std::strlen(other.m_u.text));
    else if (m_type == DT_ARRAY)
        m_u.array = new ORV::ORVArray(*other.m_u.array);
    else
        m_u = other.m_u;
}

bool CORVValue::IsText() const { return IsTextType(m_type); }
bool CORVValue::IsNumber() const { return IsNumberType(m_type); }

// DT_INT and DT_INT64 share the field m_u.i. Unsigned values above INT64_MAX saturate, and types
// without a number, such as null, arrays, rects and pointers, give 0.
int64_t CORVValue::AsInt64() const {
    switch (m_type) {
        case DT_BOOL: return m_u.b ? 1 : 0;
        case DT_INT:
        case DT_INT64: return m_u.i;
        case DT_UINT64: return m_u.u > uint64_t(INT64_MAX) ? INT64_MAX : int64_t(m_u.u);
        case DT_FLOAT:
        case DT_DOUBLE: return DoubleToInt64(m_u.d);
        case DT_COLOR: return m_u.color;
        case DT_OBJECT: return int64_t(m_u.object);
        default: return IsTextType(m_type) ? ParseInteger(m_u.text) : 0;
    }
}

int CORVValue::AsInt() const { return ClampToInt(AsInt64()); }

uint64_t CORVValue::AsUInt64() const {
    switch (m_type) {
        case DT_UINT64: return m_u.u;
        case DT_INSTANCE:
        case DT_COMPONENT: return reinterpret_cast<uint64_t>(m_u.pointer);
        // A raw pointer is opaque: only AsPtr gives it back, so no number or text reveals it.
        case DT_POINTER: return 0;
        case DT_OBJECT: return m_u.object;
        // Negative numbers wrap here, so an int of -1 gives 18446744073709551615. Doubles and
        // texts pass through the signed reading and therefore stop at INT64_MAX.
        default: return static_cast<uint64_t>(AsInt64());
    }
}

bool CORVValue::AsBool() const {
    switch (m_type) {
        case DT_NULL: return false;
        case DT_BOOL: return m_u.b;
        case DT_FLOAT:
        case DT_DOUBLE: return m_u.d != 0;
        case DT_INSTANCE:
        case DT_COMPONENT:
        case DT_POINTER: return m_u.pointer != nullptr;
        default:
            // Text counts by its integer part: "2" is true, while "0", "abc" and "0.5" are false.
            // The double 0.5 is true, as it is compared with zero directly.
            if (IsTextType(m_type)) return EqualsIgnoreCase(m_u.text, "true") || ParseInteger(m_u.text) != 0;
            return AsInt64() != 0;
    }
}

double CORVValue::AsDouble() const {
    switch (m_type) {
        case DT_FLOAT:
        case DT_DOUBLE: return m_u.d;
        // Converted directly, because the way through AsInt64 would cut values above INT64_MAX.
        case DT_UINT64: return static_cast<double>(m_u.u);
        default: return IsTextType(m_type) ? ParseDouble(m_u.text) : static_cast<double>(AsInt64());
    }
}

ORV::StrWrapper CORVValue::AsString() const {
    switch (m_type) {
        case DT_NULL: return ORV::StrWrapper("");
        case DT_BOOL: return ORV::StrWrapper(m_u.b ? "true" : "false");
        case DT_INT:
        case DT_INT64: return ORV::StrWrapper(std::to_string(m_u.i));
        case DT_UINT64: return ORV::StrWrapper(std::to_string(m_u.u));
        case DT_FLOAT:
        case DT_DOUBLE: return ORV::StrWrapper(FormatDouble(m_u.d));
        case DT_COLOR: return ORV::Color(m_u.color).ToString();
        // Items are joined by commas through their own AsString, so nested arrays run together:
        // [1, [2, 3]] gives "1,2,3". Null items leave an empty place between commas.
        case DT_ARRAY: {
            std::string joined;
            for (int i = 0; i < m_u.array->GetCount(); ++i) {
                if (i) joined += ',';
                joined += (*m_u.array)[i].AsString().ToStdString();
            }
            return ORV::StrWrapper(joined);
        }
        case DT_RECT:
            return ORV::StrWrapper(std::to_string(m_u.rect[0]) + " " + std::to_string(m_u.rect[1]) + " " +
                                   std::to_string(m_u.rect[2]) + " " + std::to_string(m_u.rect[3]));
        case DT_POINT: return ORV::StrWrapper(std::to_string(m_u.point[0]) + " " + std::to_string(m_u.point[1]));
        // Handles, instances, components and pointers have no text form and give an empty text.
        default: return IsTextType(m_type) ? ORV::StrWrapper(m_u.text) : ORV::StrWrapper("");
    }
}

// Unlike AsString this converts nothing: a number gives "". For text it returns the value's own
// buffer, which is valid only until the value is assigned to, cleared or destroyed.
const char* CORVValue::AsStrWraper() const { return IsTextType(m_type) ? m_u.text : ""; }

// Text is handed to the Color constructor to read, and a number is taken as the colour value
// itself. Other types give colour 0.
ORV::Color CORVValue::AsColor() const {
    if (m_type == DT_COLOR) return ORV::Color(m_u.color);
    if (IsTextType(m_type)) return ORV::Color(std::string(m_u.text));
    if (IsNumberType(m_type)) return ORV::Color(static_cast<ORVColor>(AsUInt64()));
    return ORV::Color(0u);
}

ORV::Rect CORVValue::AsRect() const {
    if (m_type != DT_RECT) return ORV::Rect();
    return ORV::Rect(m_u.rect[0], m_u.rect[1], m_u.rect[2], m_u.rect[3]);
}

// Writes through the pointer change this value in place. It points into the value, so it must not
// be used once the value is gone or holds another type.
ORV::Rect* CORVValue::AsRectPtr() {
    // The payload's four ints have the layout of ORV::Rect.
    static_assert(sizeof(ORV::Rect) == sizeof(m_u.rect));
    return m_type == DT_RECT ? reinterpret_cast<ORV::Rect*>(m_u.rect) : nullptr;
}

ORV::Point CORVValue::AsPoint() const {
    return m_type == DT_POINT ? ORV::Point(m_u.point[0], m_u.point[1]) : ORV::Point();
}

// Hands out the owned array itself, not a copy, so changes reach this value. The pointer dies with
// the array on the next assignment or destruction.
ORV::ORVArray* CORVValue::AsArray() { return m_type == DT_ARRAY ? m_u.array : nullptr; }
const ORV::ORVArray* CORVValue::AsArray() const { return m_type == DT_ARRAY ? m_u.array : nullptr; }

ORV::ORVJSObject CORVValue::AsObject() const {
    if (m_type == DT_OBJECT) return ORV::ORVJSObject(m_u.object);
    // An instance is turned into the handle it carries; a null instance falls through to an empty
    // handle.
    if (m_type == DT_INSTANCE && m_u.pointer) return *static_cast<tagInstance*>(m_u.pointer)->GetJSObject();
    return ORV::ORVJSObject();
}

tagInstance* CORVValue::AsInstance() const {
    if (m_type == DT_INSTANCE) return static_cast<tagInstance*>(m_u.pointer);
    // An object value holds only an id, so the instance is looked up through a temporary handle on
    // each call.
    if (m_type == DT_OBJECT) return ORV::ORVJSObject(m_u.object).GetCtrlHandle();
    return nullptr;
}

CORVComponentBase* CORVValue::AsComponent() const {
    return m_type == DT_COMPONENT ? static_cast<CORVComponentBase*>(m_u.pointer) : nullptr;
}

// The counterpart of AsUInt64 for raw pointers: it is the one accessor that returns the address of
// a DT_POINTER value.
void* CORVValue::AsPtr() const {
    return (m_type == DT_POINTER || m_type == DT_INSTANCE || m_type == DT_COMPONENT) ? m_u.pointer : nullptr;
}

// A value that lists an area's children (CArea::GetChildAreaItems) changes the children; its
// items then show the children as they are.
void CORVValue::InsertArrayItem(int index, const CORVValue& item) {
    if (m_type != DT_ARRAY) return;
    if (orvengine::LiveChildList* live = orvengine::ArrayAccess::LiveOf(*m_u.array)) {
        orvengine::LiveInsert(*live, index, item);
        // LiveInsert changes the area's children and not the items, so the items are rebuilt from
        // the area afterwards. References to items taken earlier do not survive this.
        orvengine::ArrayAccess::Refresh(*m_u.array);
        return;
    }
    m_u.array->insert(index, item);
}

void CORVValue::RemoveArrayItem(int index) {
    if (m_type != DT_ARRAY) return;
    if (orvengine::LiveChildList* live = orvengine::ArrayAccess::LiveOf(*m_u.array)) {
        // As on insertion, the area is changed first and the items are then read back from it.
        orvengine::LiveRemove(*live, index);
        orvengine::ArrayAccess::Refresh(*m_u.array);
        return;
    }
    m_u.array->erase(index);
}

bool CORVValue::operator==(const CORVValue& other) const {
    // Numbers compare by value across types, so true, 1 and 1.0 are all equal. The widest kind
    // present picks the comparison: double, then unsigned, then signed.
    if (IsNumberType(m_type) && IsNumberType(other.m_type)) {
        bool floating = m_type == DT_FLOAT || m_type == DT_DOUBLE || other.m_type == DT_FLOAT ||
                        other.m_type == DT_DOUBLE;
        if (floating) return AsDouble() == other.AsDouble();
        // Compared as signed, two different values above INT64_MAX would both saturate and look
        // equal.
        if (m_type == DT_UINT64 || other.m_type == DT_UINT64) return AsUInt64() == other.AsUInt64();
        return AsInt64() == other.AsInt64();
    }
    // The kind of text does not matter, only its bytes: a DT_STRING equals a DT_IMAGEPATH with the
    // same content.
    if (IsTextType(m_type) && IsTextType(other.m_type)) return std::strcmp(m_u.text, other.m_u.text) == 0;
    // Past the number and text cases nothing is converted, so the text "1" is not equal to the
    // number 1.
    if (m_type != other.m_type) return false;
    switch (m_type) {
        case DT_NULL: return true;
        case DT_COLOR: return m_u.color == other.m_u.color;
        case DT_ARRAY: return *m_u.array == *other.m_u.array;
        case DT_RECT: return std::memcmp(m_u.rect, other.m_u.rect, sizeof m_u.rect) == 0;
        case DT_POINT: return m_u.point[0] == other.m_u.point[0] && m_u.point[1] == other.m_u.point[1];
        case DT_OBJECT: return m_u.object == other.m_u.object;
        // Instances, components and raw pointers are equal when they hold the same address.
        default: return m_u.pointer == other.m_u.pointer;
    }
}

// ---- CORVValueEx ----

CORVValueEx::CORVValueEx() = default;
CORVValueEx::CORVValueEx(const CORVValue& value) : CORVValue(value) {}
CORVValueEx::~CORVValueEx() = default;
// Replaces only the value; m_bValueCopy stays as it was.
CORVValueEx& CORVValueEx::operator=(const CORVValue& value) {
    CORVValue::operator=(value);
    return *this;
}
void CORVValueEx::SetValueCopy(bool copy, bool) { m_bValueCopy = copy; }
// Fields are never inherited between instances in this engine: every instance has its own.
bool CORVValueEx::IsPropFieldInherit() const { return false; }
int CORVValueEx::GetPropFieldIndex() const { return -1; }

// ---- ORVArray ----

namespace ORV {

// Arrays are made for every script call that passes a wrapper, and every area wrapper holds two:
// an array's record is made on its first write (from the pool), so the many that stay empty cost
// nothing but their pointer.
namespace {

// An element of an array's record. It moves by taking the payload, so a growing array relocates
// its values instead of copying each one (a text or nested array is not duplicated and freed).
struct Slot : CORVValue {
    using CORVValue::CORVValue;
    // Inherited constructors do not include the base's copy constructor, so this one is needed to
    // store a plain CORVValue in the vector.
    Slot(const CORVValue& value) : CORVValue(value) {}
    Slot(const Slot& other) = default;
    // noexcept is what lets std::vector move its elements when it grows; without it the vector
    // would copy them.
    Slot(Slot&& other) noexcept { Take(other); }
    Slot& operator=(const Slot& other) = default;
    Slot& operator=(Slot&& other) noexcept {
        // Without this check, assigning a slot to itself would clear the value before taking it.
        if (this != &other) {
            Clear();
            Take(other);
        }
        return *this;
    }
    ~Slot() = default;

private:
    // Takes over the payload without freeing the one held, so the slot must be empty: newly
    // constructed, or cleared as in the move assignment. The source becomes null, so its
    // destructor frees nothing.
    void Take(Slot& other) noexcept {
        m_type = other.m_type;
        m_u = other.m_u;
        other.m_type = DT_NULL;
        other.m_u.u = 0;
    }
};

}  // namespace

struct ORVArray::Impl : orvengine::Pooled {
    std::vector<Slot> items;
    std::shared_ptr<orvengine::LiveChildList> live;  // shared by the copies of a live child list
};

// Lets the reading methods work without a null check and without creating a record: all arrays
// that have none share one empty record.
const ORVArray::Impl& ORVArray::Read() const {
    static const Impl* const empty = new Impl;  // never destroyed: arrays may be read at exit
    return m_pImpl ? *m_pImpl : *empty;
}

// Creates the record on first use, so methods call it only once they know there is something to
// change.
ORVArray::Impl& ORVArray::Write() {
    if (!m_pImpl) m_pImpl = new Impl;
    return *m_pImpl;
}

ORVArray::ORVArray() : m_pImpl(nullptr), m_bCollection(false) {}
// Items are copied in depth, while a live child list stays shared between the copies. An array
// without a record is copied without making one.
ORVArray::ORVArray(const ORVArray& other)
    : m_pImpl(other.m_pImpl ? new Impl(*other.m_pImpl) : nullptr), m_bCollection(other.m_bCollection) {}
ORVArray& ORVArray::operator=(const ORVArray& other) {
    if (this != &other) {
        // The copy is made before the old record is deleted, because other may be an array nested
        // in this one's items and would be destroyed with them.
        Impl* copy = other.m_pImpl ? new Impl(*other.m_pImpl) : nullptr;
        delete m_pImpl;
        m_pImpl = copy;
        m_bCollection = other.m_bCollection;
    }
    return *this;
}
ORVArray::~ORVArray() { delete m_pImpl; }

int ORVArray::GetCount() const { return static_cast<int>(Read().items.size()); }
void ORVArray::push_back(const CORVValue& value) { Write().items.push_back(value); }
void ORVArray::insert(int index, const CORVValue& value) {
    auto& items = Write().items;
    // Positions outside the list are pulled to its ends: with 3 items, -5 inserts at the front and
    // 99 appends.
    index = std::clamp(index, 0, static_cast<int>(items.size()));
    items.insert(items.begin() + index, value);
}
void ORVArray::erase(int index) {
    // An index outside the list is ignored before Write, so an empty array gets no record from it.
    if (index < 0 || index >= GetCount()) return;
    auto& items = Write().items;
    items.erase(items.begin() + index);
}
// Keeps the record and its live link; ArrayAccess::Refresh depends on that when it refills the
// items.
void ORVArray::clear() {
    if (m_pImpl) m_pImpl->items.clear();
}

void ORVArray::splice(int index, int count) {
    if (index < 0 || index >= GetCount() || count <= 0) return;
    auto& items = Write().items;
    // Cuts the count to what is left: with 5 items, index 3 and count 10 remove the last 2.
    count = std::min(count, static_cast<int>(items.size()) - index);
    items.erase(items.begin() + index, items.begin() + index + count);
}

void ORVArray::splice(int index, ORVArray& other, int from, int count) {
    const int available = other.GetCount();
    from = std::clamp(from, 0, available);
    count = std::clamp(count, 0, available - from);
    if (count == 0) return;
    auto& source = other.Write().items;
    // The range is parked in its own vector because other may be this same array. It is taken out
    // before index is clamped, so index counts in the shortened list: moving 2 items from position
    // 0 of [a, b, c, d] to index 3 clamps to 2 and gives [c, d, a, b].
    std::vector<Slot> moved(std::make_move_iterator(source.begin() + from),
                            std::make_move_iterator(source.begin() + from + count));
    source.erase(source.begin() + from, source.begin() + from + count);
    auto& items = Write().items;
    index = std::clamp(index, 0, static_cast<int>(items.size()));
    items.insert(items.begin() + index, moved.begin(), moved.end());
}

// Uses the value's operator==, so searching for 1 also finds 1.0 or true. Returns the first match,
// or -1.
int ORVArray::find(const CORVValue& value) const {
    const auto& items = Read().items;
    auto it = std::find(items.begin(), items.end(), value);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

CORVValue& ORVArray::operator[](int index) {
    if (index >= 0 && index < GetCount()) return Write().items[index];
    // An index outside the list gives a throwaway value, so writes to it are lost and the array
    // does not grow. It is reset on each such call, which also changes what an earlier reference
    // to it sees.
    thread_local CORVValue scratch;
    scratch = CORVValue();
    return scratch;
}

const CORVValue& ORVArray::operator[](int index) const {
    const auto& items = Read().items;
    if (index >= 0 && index < static_cast<int>(items.size())) return items[index];
    static const CORVValue none;
    return none;
}

// Arrays with the same items still differ if only one is marked as a collection. The live link is
// not compared.
bool ORVArray::operator==(const ORVArray& other) const {
    return m_bCollection == other.m_bCollection && Read().items == other.Read().items;
}

}  // namespace ORV

namespace orvengine {

// The link is stored before Refresh, which reads it to fill the items. Items held before are
// dropped.
void ArrayAccess::Bind(ORV::ORVArray& array, std::shared_ptr<LiveChildList> live) {
    array.Write().live = std::move(live);
    Refresh(array);
}

// Null for an ordinary array. The array's record keeps ownership, so the pointer must not be
// deleted.
LiveChildList* ArrayAccess::LiveOf(const ORV::ORVArray& array) { return array.Read().live.get(); }

void ArrayAccess::Refresh(ORV::ORVArray& array) {
    // Clearing comes first, so an array whose area can no longer be found ends up empty and does
    // not keep outdated children.
    array.clear();
    if (LiveChildList* live = LiveOf(array))
        if (Area* area = FindArea(live->area)) {
            const std::vector<Area*> listed = area->Listed();
            auto& items = array.Write().items;
            items.reserve(listed.size());  // a long list is not copied as it grows
            // Items hold the children's handles, not Area pointers.
            for (Area* child : listed) items.emplace_back(child->handle);
        }
}

}  // namespace orvengine
