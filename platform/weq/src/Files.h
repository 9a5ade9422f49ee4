#pragma once
// Small file-system helpers on Linux paths (UTF-8).
#include <string>

namespace weq {

bool ReadFile(const std::string& path, std::string& bytes);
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
