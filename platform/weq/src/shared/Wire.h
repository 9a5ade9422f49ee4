#pragma once
// The byte form of the messages between the library and its page processes: a frame is a 32-bit
// length (of what follows), a kind byte and the fields, little-endian, texts with a 32-bit
// length first. A Reader never reads past its message: a field that is not there, or a count
// larger than what is left, makes it fail, and every later read gives an empty value.
#include <cstdint>
#include <string>
#include <string_view>

#include "Var.h"

namespace weq::wire {

class Writer {
public:
    explicit Writer(uint8_t kind);
    Writer& U8(uint8_t value);
    Writer& Bool(bool value) { return U8(value ? 1 : 0); }
    Writer& I32(int32_t value) { return U32(static_cast<uint32_t>(value)); }
    Writer& U32(uint32_t value);
    Writer& U64(uint64_t value);
    Writer& F64(double value);
    Writer& Bytes(std::string_view bytes);
    Writer& Text16(std::u16string_view text);
    // Arrays deeper than kMaxVarDepth are written empty, as the page reads them.
    Writer& Value(const Var& value);
    // Bytes of the frame so far.
    size_t Size() const { return m_frame.size(); }
    // The whole frame, its length filled in.
    std::string Finish();

private:
    void ValueAt(const Var& value, int depth);
    std::string m_frame;
};

class Reader {
public:
    explicit Reader(std::string_view fields) : m_rest(fields) {}
    uint8_t U8();
    bool Bool() { return U8() != 0; }
    int32_t I32() { return static_cast<int32_t>(U32()); }
    uint32_t U32();
    uint64_t U64();
    double F64();
    std::string Bytes();
    std::u16string Text16();
    Var Value();
    // Every read so far found its field.
    bool Ok() const { return m_ok; }
    bool AtEnd() const { return m_rest.empty(); }

private:
    bool Take(size_t size, std::string_view& out);
    Var ValueAt(int depth);
    std::string_view m_rest;
    bool m_ok = true;
    size_t m_items = 0;  // the elements of the value being read
};

// The frame's header: its length field and kind byte.
constexpr size_t kFrameHeader = 5;

}  // namespace weq::wire
