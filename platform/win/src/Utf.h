#pragma once
// UTF-8 and UTF-16 for the stand-in's own boundaries (file names, command lines, window titles).
// The framework's conversions live above this library, so it carries its own.
#include <string>
#include <string_view>

namespace win {

// An unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);
// A byte that is not part of well-formed UTF-8 becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);
// A NUL-terminated UTF-16 text, empty for null.
std::u16string_view View(const char16_t* text);

}  // namespace win
