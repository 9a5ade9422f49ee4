#pragma once
// Text at the library's boundary: UTF-8 and code-page text in, UTF-16 inside, and the script
// engine's internal encoding (CESU-8: every UTF-16 unit, surrogates included, as its own
// 1-3 byte sequence), which converts to and from UTF-16 exactly.
#include <cstdint>
#include <string>
#include <string_view>

#include "win/Utf8.h"

namespace weq {

// Each ill-formed subsequence becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);
// Unpaired surrogates become U+FFFD (the stand-ins' one encoder).
using win::Utf16ToUtf8;

std::string Utf16ToCesu8(std::u16string_view text);
// Also takes 4-byte UTF-8 sequences (as a surrogate pair); a byte that starts no sequence
// becomes U+FFFD.
std::u16string Cesu8ToUtf16(std::string_view text);
// ASCII text is the same in all three: copied as it is (a page's long texts mostly are).
bool IsAscii(std::string_view text);
inline std::string Cesu8ToUtf8(std::string_view text) {
    return IsAscii(text) ? std::string(text) : Utf16ToUtf8(Cesu8ToUtf16(text));
}
inline std::string Utf8ToCesu8(std::string_view text) {
    return IsAscii(text) ? std::string(text) : Utf16ToCesu8(Utf8ToUtf16(text));
}

// Narrow text in the runtime locale's code page; false when the code page rejects it (null reads
// as empty). Never read any other way: text that is not valid in the code page is refused.
bool CodePageToUtf16(const char* text, std::u16string& out);

// UTF-8 from a caller (null reads as empty); each ill-formed subsequence becomes U+FFFD.
std::u16string FromUtf8(const char* text);

// A Windows path or file:// URL as a Linux path (UTF-8), by the Windows stand-in's rule
// (win::ToLinuxPath: backslashes become "/", "C:" is the root, another drive d: is /mnt/d);
// "file://" URLs lose their scheme and local host and are percent-decoded first.
std::string ToLinuxPath(std::string path);
// Percent-decoding of %XX (other text unchanged).
std::string PercentDecode(std::string_view text);

// A URL's scheme in lower case ("http", "file", ...), but never a drive letter ("C:"); false
// when the text has none.
bool HasScheme(const std::string& text, std::string& scheme);
// The text before a query or fragment ("?" or "#").
std::string StripQuery(const std::string& text);

// A size for messages: "64 MiB" when it is whole MiB, else "1000 bytes".
std::string SizeText(uint64_t bytes);

}  // namespace weq
