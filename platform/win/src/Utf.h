#pragma once
// UTF-8 and UTF-16 for the stand-in's own boundaries (file names, command lines, window titles).
// The framework's conversions live above this library, so it carries its own.
#include <string>
#include <string_view>

#include "win/Utf8.h"

namespace win {

// A byte that is not part of well-formed UTF-8 becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);
// The length of the well-formed UTF-8 sequence at text[i] (setting c to its code point); 0 when
// the byte there does not start one.
size_t DecodeUtf8(std::string_view text, size_t i, char32_t& c);
// A NUL-terminated UTF-16 text, empty for null.
std::u16string_view View(const char16_t* text);

}  // namespace win
