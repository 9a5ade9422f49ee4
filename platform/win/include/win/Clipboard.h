#pragma once
// Global memory and the clipboard, as the engine's edit graphics use them: text goes on the
// clipboard as CF_UNICODETEXT in a movable global-memory block that the clipboard then owns.
#include <cstddef>
#include <string>

#include "orv/Export.h"
#include "win/Types.h"

namespace win {

typedef void* HGLOBAL;

constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr UINT CF_UNICODETEXT = 13;

// Blocks are known by handle: a handle the stand-in did not hand out (or already freed) is
// refused (null, 0 or FALSE), never read through.
ORV_EXPORT HGLOBAL GlobalAlloc(UINT flags, size_t bytes);
ORV_EXPORT void* GlobalLock(HGLOBAL memory);
ORV_EXPORT BOOL GlobalUnlock(HGLOBAL memory);
ORV_EXPORT size_t GlobalSize(HGLOBAL memory);
// Null when freed; the handle itself when it names no block.
ORV_EXPORT HGLOBAL GlobalFree(HGLOBAL memory);

// One owner at a time: OpenClipboard fails while another call has it open.
ORV_EXPORT BOOL OpenClipboard(HWND owner);
ORV_EXPORT BOOL CloseClipboard();
ORV_EXPORT BOOL EmptyClipboard();
// The clipboard takes the block (it frees it when emptied or replaced); only CF_UNICODETEXT.
ORV_EXPORT HANDLE SetClipboardData(UINT format, HANDLE data);
// The clipboard's own block, valid until the clipboard changes; null when it holds no text.
ORV_EXPORT HANDLE GetClipboardData(UINT format);

namespace automation {
// The clipboard's text (UTF-16, up to its first NUL) and a way to put text there, for tests.
ORV_EXPORT std::u16string ClipboardText();
ORV_EXPORT void SetClipboardText(const std::u16string& text);
}  // namespace automation

}  // namespace win
