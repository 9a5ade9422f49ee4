/*
 * Builds one message frame in a string and takes the fields of a received one apart again. A
 * Writer appends to a single buffer whose length field stays zero until Finish fills it in, so
 * Finish comes last. A Reader consumes its view from the front, and its reads all go through Take,
 * which holds the one failure flag; a caller can therefore read a run of fields and check Ok once
 * afterwards. Fields carry no names or tags, so both sides must use the same order. Only a Var
 * describes itself, by a kind byte before each value.
 */
#include "Wire.h"

#include <cstring>

namespace weq::wire {

namespace {

template <class T>
void Append(std::string& out, T value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));  // the machine is little-endian, as the wire is
    out.append(bytes, sizeof(T));
}

}  // namespace

Writer::Writer(uint8_t kind) {
    m_frame.reserve(64);
    Append<uint32_t>(m_frame, 0);
    m_frame.push_back(static_cast<char>(kind));
}

Writer& Writer::U8(uint8_t value) {
    m_frame.push_back(static_cast<char>(value));
    return *this;
}

Writer& Writer::U32(uint32_t value) {
    Append(m_frame, value);
    return *this;
}

Writer& Writer::U64(uint64_t value) {
    Append(m_frame, value);
    return *this;
}

Writer& Writer::F64(double value) {
    Append(m_frame, value);
    return *this;
}

Writer& Writer::Bytes(std::string_view bytes) {
    U32(static_cast<uint32_t>(bytes.size()));
    m_frame.append(bytes);
    return *this;
}

Writer& Writer::Text16(std::u16string_view text) {
    U32(static_cast<uint32_t>(text.size()));
    m_frame.append(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t));
    return *this;
}

Writer& Writer::Value(const Var& value) {
    ValueAt(value, 0);
    return *this;
}

// The outermost value has depth 0, so arrays at depths 0 to 31 keep their elements and one at
// depth 32 is written with count 0, the only count ValueAt of the Reader accepts there.
void Writer::ValueAt(const Var& value, int depth) {
    U8(static_cast<uint8_t>(value.type));
    switch (value.type) {
        case WEQ_VALUE_BOOL: Bool(value.boolean); break;
        case WEQ_VALUE_INT: I32(value.integer); break;
        case WEQ_VALUE_DOUBLE: F64(value.number); break;
        case WEQ_VALUE_STRING: Text16(value.text); break;
        case WEQ_VALUE_ARRAY: {
            const bool tooDeep = depth >= kMaxVarDepth;
            U32(tooDeep ? 0 : static_cast<uint32_t>(value.items.size()));
            if (!tooDeep)
                for (const Var& item : value.items) ValueAt(item, depth + 1);
            break;
        }
        case WEQ_VALUE_NULL: break;
    }
}

std::string Writer::Finish() {
    // The length leaves out its own four bytes: a kind byte and one U32 make a frame of 9 bytes
    // and a length of 5.
    const uint32_t length = static_cast<uint32_t>(m_frame.size() - sizeof(uint32_t));
    std::memcpy(m_frame.data(), &length, sizeof length);
    // Gives the buffer away, so the Writer is spent after this.
    return std::move(m_frame);
}

// A failed take consumes nothing and clears m_ok for good. On success out points into the message
// itself, with no copy made.
bool Reader::Take(size_t size, std::string_view& out) {
    if (!m_ok || size > m_rest.size()) {
        m_ok = false;
        return false;
    }
    out = m_rest.substr(0, size);
    m_rest.remove_prefix(size);
    return true;
}

uint8_t Reader::U8() {
    std::string_view bytes;
    return Take(1, bytes) ? static_cast<uint8_t>(bytes[0]) : 0;
}

uint32_t Reader::U32() {
    std::string_view bytes;
    uint32_t value = 0;
    if (Take(sizeof value, bytes)) std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

uint64_t Reader::U64() {
    std::string_view bytes;
    uint64_t value = 0;
    if (Take(sizeof value, bytes)) std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

double Reader::F64() {
    std::string_view bytes;
    double value = 0;
    if (Take(sizeof value, bytes)) std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

std::string Reader::Bytes() {
    std::string_view bytes;
    const uint32_t size = U32();
    return Take(size, bytes) ? std::string(bytes) : std::string();
}

std::u16string Reader::Text16() {
    std::string_view bytes;
    // Held in 64 bits so that doubling cannot wrap: in 32 bits a count of 0x80000000 would become
    // 0 bytes and pass Take.
    const uint64_t units = U32();
    if (!Take(units * sizeof(char16_t), bytes)) return {};
    std::u16string text(units, u'\0');
    std::memcpy(text.data(), bytes.data(), bytes.size());
    return text;
}

Var Reader::Value() {
    // The element budget is per value, so a second value in the same message starts afresh.
    m_items = 0;
    return ValueAt(0);
}

Var Reader::ValueAt(int depth) {
    switch (U8()) {
        case WEQ_VALUE_NULL: return Var::Null();
        case WEQ_VALUE_BOOL: return Var::Bool(Bool());
        case WEQ_VALUE_INT: return Var::Int(I32());
        case WEQ_VALUE_DOUBLE: return Var::Double(F64());
        case WEQ_VALUE_STRING: return Var::String(Text16());
        case WEQ_VALUE_ARRAY: {
            const uint32_t count = U32();
            // Each element takes at least its kind byte, and a value holds kMaxVarItems in all:
            // more is no message of ours.
            if (depth >= kMaxVarDepth ? count != 0 : (count > kMaxVarItems - m_items || count > m_rest.size())) {
                m_ok = false;
                return Var::Null();
            }
            // Counted before the elements are read, so nested arrays share what is left: after an
            // outer array of 1000000, those inside it may hold 48576 together. The sum never
            // passes kMaxVarItems, which keeps the subtraction above from wrapping.
            m_items += count;
            std::vector<Var> items;
            items.reserve(count);
            for (uint32_t i = 0; i < count && m_ok; ++i) items.push_back(ValueAt(depth + 1));
            // A failure in any element drops the whole array instead of returning part of it.
            return m_ok ? Var::Array(std::move(items)) : Var::Null();
        }
        default: m_ok = false; return Var::Null();
    }
}

}  // namespace weq::wire
