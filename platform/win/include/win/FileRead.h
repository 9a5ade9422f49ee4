#pragma once
// The stand-ins' one reader of outside files (docs/win.md, "Files and folders"): the engine's
// skin files and the browser library's pages, scripts and pictures. Like win/Utf8.h it lives here
// because this library is the one both of them link, and a stand-in never includes another's code.
#include <cstddef>
#include <string>

#include "orv/Export.h"

namespace win {

// Reads the whole file at the Linux path into bytes when it is a regular file of at most maxBytes.
// Anything else is refused at once, never waited for: the file is opened without waiting
// (O_NONBLOCK; links are followed) and checked on what was opened, so a FIFO without a writer, a
// device or a folder gives false with refusal "not a regular file", and a larger file, sparse or
// not, "larger than N MiB" before anything is read (also one that grows past the bound while it
// is read); a read that fails gives "read error". A path that names nothing that can be opened
// (or holds a NUL) gives false with refusal empty and errno set.
ORV_EXPORT bool ReadRegularFile(const std::string& path, size_t maxBytes, std::string& bytes, std::string& refusal);

}  // namespace win
