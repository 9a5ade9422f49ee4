#pragma once
// Narrow text for the browser library: the runtime locale's code page, as the library takes
// paths and the application's scripts.
#include <string>

#include "orv/TextConversion.h"

// The text in the code page; UTF-8 when the code page cannot represent it (a file name with a
// character outside code page 936), which the library then reads as UTF-8, instead of an empty
// text that would name no file at all.
inline std::string TextForLibrary(const std::u16string& text) {
    std::string narrow = ORV::WideToAnsi(text);
    if (narrow.empty() && !text.empty()) narrow = ORV::Utf16ToUtf8(text);
    return narrow;
}
