#pragma once
// Code point to UTF-8 and to UTF-16, and UTF-16 text to UTF-8: the one set of encoders of the
// stand-ins. The engine and the browser-window library link this library (the engine through the
// framework's string, which uses its code pages), and stand-ins never include the system's code,
// so the framework's own conversions stay apart from them. Decoders stay with their users: each
// boundary has its own rule for what an ill-formed sequence becomes.
#include <string>
#include <string_view>

#include "orv/Export.h"

namespace win {

// Appends the code point's UTF-8 sequence (1 to 4 bytes). A surrogate (U+D800 to U+DFFF) or a
// value above U+10FFFF is no character: it is written as U+FFFD.
ORV_EXPORT void AppendUtf8(std::string& out, char32_t codePoint);

// Appends one UTF-16 unit as its own sequence (1 to 3 bytes), a surrogate included: the form
// CESU-8 is made of, where a pair is two sequences and a lone half survives.
ORV_EXPORT void AppendUtf8Unit(std::string& out, char16_t unit);

// Appends the code point as one UTF-16 unit, or as a surrogate pair above U+FFFF.
ORV_EXPORT void AppendUtf16(std::u16string& out, char32_t codePoint);

// UTF-16 text as UTF-8; an unpaired surrogate becomes U+FFFD.
ORV_EXPORT std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace win
