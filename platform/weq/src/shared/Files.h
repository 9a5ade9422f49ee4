#pragma once
// Small file-system helpers on Linux paths (UTF-8).
#include <cstddef>
#include <string>

namespace weq {

// The largest files the library reads: a page, a script or a control page; a background picture.
constexpr size_t kMaxSourceBytes = size_t(64) << 20;
constexpr size_t kMaxPictureBytes = size_t(16) << 20;

// Reads the whole file into bytes when it is a regular file of at most maxBytes. Anything else
// is refused at once, never waited for (a FIFO without a writer, a device, a folder): false, and
// refusal says why ("not a regular file", "larger than 64 MiB", "read error"). A path that names
// nothing that can be opened gives false with refusal empty.
bool ReadFile(const std::string& path, size_t maxBytes, std::string& bytes, std::string& refusal);
bool IsRegularFile(const std::string& path);
bool IsDirectory(const std::string& path);
// The folder part of a path ("" for a bare name), without the trailing "/".
std::string FolderOf(const std::string& path);
// base + "/" + relative, with "." and ".." segments of relative resolved; relative when it is
// absolute already is returned as it is.
std::string JoinPath(const std::string& base, const std::string& relative);
// A source file's bytes as UTF-16: a UTF-8 byte-order mark is dropped; ill-formed UTF-8 becomes
// U+FFFD.
std::u16string DecodeSource(const std::string& bytes);

}  // namespace weq
