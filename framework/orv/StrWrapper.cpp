// The framework string. Every buffer comes from the engine's allocator with exactly length + 1
// bytes, so that whichever module ends up holding a string can free it; an empty string holds the
// allocator's one shared empty text (ORV::EmptyText), which freeing leaves alone.
#include "orv/StrWrapper.h"

#include <cstring>
#include <string_view>
#include <type_traits>

#include "orv/Alloc.h"

namespace ORV {

// The engine reads and writes these two fields directly.
static_assert(std::is_standard_layout_v<StrWrapper>);
static_assert(sizeof(StrWrapper) == sizeof(char*) + sizeof(uint64_t));

StrWrapper::StrWrapper() { Assign("", 0); }

StrWrapper::StrWrapper(const char* text, bool isUtf8) {
    if (!text) {
        Assign("", 0);
    } else if (isUtf8) {
        Assign(text, std::strlen(text));
    } else {
        const std::string utf8 = AnsiToUtf8(text);
        Assign(utf8.data(), utf8.size());
    }
}

StrWrapper::StrWrapper(const std::string& text, bool isUtf8) {
    if (isUtf8) {
        Assign(text.data(), text.size());
    } else {
        const std::string utf8 = AnsiToUtf8(text);
        Assign(utf8.data(), utf8.size());
    }
}

StrWrapper::StrWrapper(const std::u16string& text) {
    const std::string utf8 = Utf16ToUtf8(text);
    Assign(utf8.data(), utf8.size());
}

StrWrapper::StrWrapper(const StrWrapper& other) { Assign(other.m_pText, other.m_nLength); }

StrWrapper::StrWrapper(BytesTag, const char* text, uint64_t length) { Assign(text, length); }

StrWrapper& StrWrapper::operator=(const StrWrapper& other) {
    if (this == &other) return *this;
    Free(m_pText);
    Assign(other.m_pText, other.m_nLength);
    return *this;
}

StrWrapper::~StrWrapper() {
    if (!m_pText) return;
    Free(m_pText);
    // Volatile, so that the optimiser cannot drop the store as one into a dying object: storage
    // destroyed twice then finds null and the second destruction does nothing.
    static_cast<char* volatile&>(m_pText) = nullptr;
}

void StrWrapper::Assign(const char* text, uint64_t length) {
    m_nLength = length;
    if (length == 0) {
        m_pText = EmptyText();
        return;
    }
    m_pText = static_cast<char*>(Alloc(length + 1));
    std::memcpy(m_pText, text, length);
    m_pText[length] = '\0';
    m_nLength = length;
}

std::string StrWrapper::ToStdString() const { return std::string(m_pText); }

std::u16string StrWrapper::ToStdWString() const { return Utf8ToUtf16(ToStdString()); }

StrWrapper StrWrapper::operator+(const StrWrapper& other) const {
    // Join in a work buffer grown to the final size, then hand a buffer of exactly that size
    // to the result.
    const uint64_t length = m_nLength + other.m_nLength;
    auto* work = static_cast<char*>(Alloc(m_nLength + 1));
    std::memcpy(work, m_pText, m_nLength + 1);
    work = static_cast<char*>(Realloc(work, length + 1));
    std::memcpy(work + m_nLength, other.m_pText, other.m_nLength + 1);
    StrWrapper joined(BytesTag{}, work, length);
    Free(work);
    return joined;
}

bool StrWrapper::operator==(const StrWrapper& other) const {
    return m_nLength == other.m_nLength && std::memcmp(m_pText, other.m_pText, m_nLength) == 0;
}

bool StrWrapper::operator==(const char* text) const {
    const std::string_view view(text ? text : "");
    return m_nLength == view.size() && std::memcmp(m_pText, view.data(), m_nLength) == 0;
}

StrWrapper MakeStrWrapper(const char16_t* text) {
    if (!text) return StrWrapper();
    const std::string utf8 = Utf16ToUtf8(text, std::char_traits<char16_t>::length(text));
    return StrWrapper(utf8);
}

}  // namespace ORV
