#pragma once
// The one rule between Windows paths and Linux paths (docs/win.md, "Path mapping"): backslashes
// are separators, drive C: is the Linux root, any other drive X: is the folder /mnt/x, and an
// absolute Linux path is shown as "C:" followed by the path with backslashes. Every Linux path
// is shown as a Windows path that maps back to exactly the same bytes.
#include <string>
#include <string_view>

#include "orv/Export.h"

namespace win {

// "C:\opt\x" -> "/opt/x"; "D:\data" -> "/mnt/d/data"; "\\?\C:\x" -> "/x"; "dir\file" -> "dir/file".
// A Linux path passes unchanged. U+F05C and U+F03A are a name's "\" and ":", a lone surrogate
// U+DC80 to U+DCFF is the byte 0x80 to 0xFF; any other unpaired surrogate becomes U+FFFD.
ORV_EXPORT std::string ToLinuxPath(std::u16string_view windowsPath);
// "/opt/x/Tarnby" -> "C:\opt\x\Tarnby"; a relative path only changes its separators. A name's "\"
// and ":" are shown as U+F05C and U+F03A, each byte that is not part of well-formed UTF-8 (and
// each byte of a name's own U+F05C or U+F03A) as U+DC00 + the byte.
ORV_EXPORT std::u16string ToWindowsPath(std::string_view linuxPath);
// Whether every unit of the path stands for a Linux character or byte: false when it holds an
// unpaired surrogate outside U+DC80 to U+DCFF, which names no Linux file.
ORV_EXPORT bool HasLinuxPath(std::u16string_view windowsPath);
// The path as the desktop names the file to its user, for texts the user reads and may paste:
// the Linux path ("C:\tmp\a.html" -> "/tmp/a.html"), bytes that are no UTF-8 as U+FFFD.
ORV_EXPORT std::u16string DesktopPath(std::u16string_view windowsPath);

}  // namespace win
