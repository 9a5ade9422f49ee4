#pragma once
// The framework string: the text of every interface between the engine, the plug-ins and their
// hosts. Two fields shared with the engine: a NUL-terminated buffer from ORV::Alloc and its length.
// A live string never has a null buffer; the empty string is a one-byte buffer holding NUL.
#include <cstdint>
#include <string>

#include "orv/TextConversion.h"

namespace ORV {

class StrWrapper {
public:
    StrWrapper();
    // isUtf8 true: the bytes are copied as they are; false: converted from the runtime
    // locale's code page (AnsiToUtf8). A null text gives the empty string.
    StrWrapper(const char* text, bool isUtf8 = true);
    // The same rule on all of the standard string's bytes.
    StrWrapper(const std::string& text, bool isUtf8 = true);
    explicit StrWrapper(const std::u16string& text);
    StrWrapper(const StrWrapper& other);
    StrWrapper& operator=(const StrWrapper& other);
    ~StrWrapper();

    const char* GetText() const { return m_pText; }
    uint64_t GetLength() const { return m_nLength; }
    bool IsEmpty() const { return m_nLength == 0; }

    // The text up to its first NUL.
    std::string ToStdString() const;
    std::u16string ToStdWString() const;

    StrWrapper operator+(const StrWrapper& other) const;
    bool operator==(const StrWrapper& other) const;
    bool operator==(const char* text) const;

private:
    struct BytesTag {};
    // A string holding a copy of exactly these bytes.
    StrWrapper(BytesTag, const char* text, uint64_t length);
    // Takes a new buffer of length + 1 bytes holding the bytes and a NUL (the old one is not freed).
    void Assign(const char* text, uint64_t length);

    char* m_pText;
    uint64_t m_nLength;
};

// A new framework string from NUL-terminated UTF-16 text (null gives the empty string).
StrWrapper MakeStrWrapper(const char16_t* text);

}  // namespace ORV
