#pragma once
// Conversions between the framework's UTF-8 text, UTF-16 text and narrow text in the code page
// of the runtime locale. None of them fails: bad input gives U+FFFD (UTF forms) or the empty text
// (code-page forms), never a read past the input.
#include <cstddef>
#include <string>

namespace ORV {

// UTF-16 to UTF-8. Stops at the first NUL unit. An unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(const std::u16string& text);
// The same on the units text[0] .. text[length - 1] (null text gives the empty text).
std::string Utf16ToUtf8(const char16_t* text, size_t length);
// UTF-8 to UTF-16. Stops at the first NUL byte. Each maximal ill-formed subsequence becomes one
// U+FFFD and decoding resumes at the first byte not taken into it.
std::u16string Utf8ToUtf16(const std::string& text);
// Runtime-locale code page to UTF-8; empty when the text is not valid in that code page.
std::string AnsiToUtf8(const std::string& text);
// UTF-16 to the runtime-locale code page; empty when a character has no representation there.
std::string WideToAnsi(const std::u16string& text);

}  // namespace ORV
