#pragma once
// The system's text for an error code (docs/win.md, "Error texts").
#include "orv/Export.h"
#include "win/Types.h"

namespace win {

constexpr DWORD FORMAT_MESSAGE_IGNORE_INSERTS = 0x00000200;
constexpr DWORD FORMAT_MESSAGE_FROM_SYSTEM = 0x00001000;

// With FORMAT_MESSAGE_FROM_SYSTEM: writes the system's text for messageId, as the Simplified
// Chinese edition words it and ending in "\r\n", into buffer (size units with the NUL) and returns
// its length without the NUL. 0 when the code has no text here (last error
// ERROR_MR_MID_NOT_FOUND), the buffer is too small (ERROR_INSUFFICIENT_BUFFER) or the flags ask
// for anything else (ERROR_INVALID_PARAMETER). source, languageId and arguments are not used.
ORV_EXPORT DWORD FormatMessageW(DWORD flags, const void* source, DWORD messageId, DWORD languageId, LPWSTR buffer,
                                DWORD size, void* arguments);

}  // namespace win
