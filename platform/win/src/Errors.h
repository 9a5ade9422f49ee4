#pragma once
// The Windows error code for a system error (errno), so that every call of the stand-in reports
// what went wrong the way Windows would: a full disk as ERROR_DISK_FULL, a read-only file system
// as ERROR_WRITE_PROTECT, and so on.
#include <system_error>

#include "win/Types.h"

namespace win {

DWORD ErrorFromErrno(int error);
DWORD ErrorFromCode(const std::error_code& error);
// Sets the last error from errno and returns FALSE, for the many calls that fail that way.
BOOL FailWithErrno();
// Sets the last error given and returns FALSE.
BOOL FailWith(DWORD error);

}  // namespace win
