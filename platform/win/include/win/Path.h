#pragma once
// The one rule between Windows paths and Linux paths (docs/win.md, "Path mapping"): backslashes
// are separators, drive C: is the Linux root, any other drive X: is the folder /mnt/x, and an
// absolute Linux path is shown as "C:" followed by the path with backslashes.
#include <string>
#include <string_view>

#include "orv/Export.h"

namespace win {

// "C:\opt\x" -> "/opt/x"; "D:\data" -> "/mnt/d/data"; "\\?\C:\x" -> "/x"; "dir\file" -> "dir/file".
// A Linux path passes unchanged. The result is UTF-8.
ORV_EXPORT std::string ToLinuxPath(std::u16string_view windowsPath);
// "/opt/x/Tarnby" -> "C:\opt\x\Tarnby"; a relative path only changes its separators. A Linux name
// that is not UTF-8 shows U+FFFD for each bad byte.
ORV_EXPORT std::u16string ToWindowsPath(std::string_view linuxPath);

}  // namespace win
