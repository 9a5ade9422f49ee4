#pragma once
// The C runtime's locale and code-page conversions, with Windows semantics: wide text is UTF-16.
// The locale is process-wide. "C" is ASCII; "chs" is code page 936 (GBK).
#include <clocale>
#include <cstddef>

#include "orv/Export.h"

namespace win {

// Sets the runtime locale for the category (LC_ALL or LC_CTYPE change the code page; LC_COLLATE,
// LC_MONETARY, LC_NUMERIC and LC_TIME accept a known name without effect). Names match without
// regard to case. Returns the locale's name ("C" or "chs"), or null when the name or category is
// unknown (the locale is then unchanged). A null name only queries the code-page locale.
ORV_EXPORT const char* setlocale(int category, const char* locale);

// Multibyte (current code page) to UTF-16. Writes at most count units into dst (dst may be
// null to only count). Returns the units written without a NUL, or (size_t)-1 on an invalid
// multibyte sequence.
ORV_EXPORT size_t mbstowcs(char16_t* dst, const char* src, size_t count);

// UTF-16 to multibyte in the current code page. Writes at most count bytes into dst (null to only
// count). Returns the bytes written without a NUL, or (size_t)-1 when a character cannot be
// represented.
ORV_EXPORT size_t wcstombs(char* dst, const char16_t* src, size_t count);

}  // namespace win
