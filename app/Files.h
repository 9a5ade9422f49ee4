#pragma once
// Whole files in memory: the pages that open, new and export read and write.
#include <string>

// Replaces output by the file's bytes up to its first zero byte. A file that cannot be opened,
// held in memory or read ends the process at once: "File error" (exit code 1), "Memory error" (2)
// or "Reading error" (3) on the standard error stream.
void ReadWholeFile(const std::u16string& path, const std::u16string& mode, std::string& output);
// Writes the text's bytes to the file (mode "wb+" creates or truncates it). A file that cannot
// be opened gets "can't open file" on the standard output stream; the caller goes on.
void WriteWholeFile(const std::u16string& path, const std::u16string& mode, const std::string& text);
