/*
 * Gives Windows-style code its type names, error numbers and bit-packing helpers at fixed widths,
 * so LONG has 32 bits whatever the platform's long has. The packing helpers undo each other: RGB
 * pairs with GetRValue, GetGValue and GetBValue, and MAKELPARAM pairs with GET_X_LPARAM and
 * GET_Y_LPARAM, which go through LOWORD and HIWORD. Error numbers travel through one slot per
 * thread, written by SetLastError and read by GetLastError, so a caller reads it right after the
 * failure, before another call can replace it.
 */
#pragma once
// The Windows base types and the handful of constants that every area of the stand-in shares.
// Handles are opaque values: nothing outside the stand-in reads through them.
#include <cstdint>

#include "win/Module.h"

namespace win {

// These handle types are all plain void*, so the compiler does not object when one kind is passed
// for another.
typedef void* HWND;
typedef void* HANDLE;
typedef void* HICON;
typedef void* HCURSOR;
typedef void* HMENU;
typedef uint32_t UINT;
typedef int32_t LONG;
typedef uint16_t WORD;
typedef uint8_t BYTE;
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;
typedef intptr_t INT_PTR;
typedef uint32_t COLORREF;  // 0x00BBGGRR: red in the lowest byte
typedef char16_t WCHAR;
typedef const char16_t* LPCWSTR;
typedef char16_t* LPWSTR;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;
constexpr DWORD MAX_PATH = 260;
constexpr DWORD INFINITE = 0xFFFFFFFF;
// Not constexpr, because a constant expression may not contain reinterpret_cast. The value has all
// bits set and so differs from null: a test for null does not catch it.
inline const HANDLE INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(static_cast<intptr_t>(-1));

// Error codes that GetLastError reports.
constexpr DWORD ERROR_SUCCESS = 0;
constexpr DWORD ERROR_FILE_NOT_FOUND = 2;
constexpr DWORD ERROR_PATH_NOT_FOUND = 3;
constexpr DWORD ERROR_TOO_MANY_OPEN_FILES = 4;
constexpr DWORD ERROR_ACCESS_DENIED = 5;
constexpr DWORD ERROR_INVALID_HANDLE = 6;
constexpr DWORD ERROR_NOT_ENOUGH_MEMORY = 8;
constexpr DWORD ERROR_BAD_FORMAT = 11;
constexpr DWORD ERROR_NOT_SAME_DEVICE = 17;
constexpr DWORD ERROR_NO_MORE_FILES = 18;
constexpr DWORD ERROR_WRITE_PROTECT = 19;
constexpr DWORD ERROR_BAD_LENGTH = 24;
constexpr DWORD ERROR_WRITE_FAULT = 29;
constexpr DWORD ERROR_READ_FAULT = 30;
constexpr DWORD ERROR_NOT_SUPPORTED = 50;
constexpr DWORD ERROR_FILE_EXISTS = 80;
constexpr DWORD ERROR_INVALID_PARAMETER = 87;
constexpr DWORD ERROR_BROKEN_PIPE = 109;
constexpr DWORD ERROR_DISK_FULL = 112;
constexpr DWORD ERROR_INSUFFICIENT_BUFFER = 122;
constexpr DWORD ERROR_INVALID_NAME = 123;
constexpr DWORD ERROR_DIR_NOT_EMPTY = 145;
constexpr DWORD ERROR_ALREADY_EXISTS = 183;
constexpr DWORD ERROR_FILENAME_EXCED_RANGE = 206;
constexpr DWORD ERROR_FILE_TOO_LARGE = 223;
constexpr DWORD ERROR_DIRECTORY = 267;
constexpr DWORD ERROR_MR_MID_NOT_FOUND = 317;
constexpr DWORD ERROR_NO_ASSOCIATION = 1155;
constexpr DWORD ERROR_CANCELLED = 1223;
constexpr DWORD ERROR_NOT_ENOUGH_QUOTA = 1816;

// right and bottom lie just outside the area: the width is right - left, with no 1 to add.
struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};

struct POINT {
    LONG x;
    LONG y;
};

// The error of the calling thread's last failed call (thread-local, as on Windows).
ORV_EXPORT DWORD GetLastError();
ORV_EXPORT void SetLastError(DWORD error);

// RGB(255, 128, 0) gives 0x000080FF.
inline constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}
inline constexpr BYTE GetRValue(COLORREF c) { return static_cast<BYTE>(c & 0xFF); }
inline constexpr BYTE GetGValue(COLORREF c) { return static_cast<BYTE>((c >> 8) & 0xFF); }
inline constexpr BYTE GetBValue(COLORREF c) { return static_cast<BYTE>((c >> 16) & 0xFF); }

inline constexpr WORD LOWORD(uintptr_t v) { return static_cast<WORD>(v & 0xFFFF); }
inline constexpr WORD HIWORD(uintptr_t v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
// Each half is cut to 16 bits before it is widened, or the sign bits of a negative low half would
// overwrite the high one: MAKELPARAM(-1, 2) is 0x0002FFFF, from which GET_X_LPARAM reads -1 again.
inline constexpr LPARAM MAKELPARAM(int low, int high) {
    return static_cast<LPARAM>((static_cast<uint32_t>(static_cast<WORD>(low))) |
                               (static_cast<uint32_t>(static_cast<WORD>(high)) << 16));
}
// Signed coordinates packed in an lParam (the windowsx.h macros).
inline constexpr int GET_X_LPARAM(LPARAM l) { return static_cast<int16_t>(LOWORD(static_cast<uintptr_t>(l))); }
inline constexpr int GET_Y_LPARAM(LPARAM l) { return static_cast<int16_t>(HIWORD(static_cast<uintptr_t>(l))); }

}  // namespace win
