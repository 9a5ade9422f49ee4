#pragma once
// Whole files in memory: the pages that open, new and export read and write. Every step is
// checked: a failure leaves what was on disk as it was and says why, in words for the user.
#include <cstdint>
#include <string>

// The largest page read: a real editor page is far smaller, and a file this large is no page (a
// disk image chosen by mistake, say) that would only exhaust memory.
inline constexpr int64_t kMaxPageBytes = 64 * 1024 * 1024;

// A failed file step: the path it was about and why, in the system's words.
struct FileError {
    std::u16string path;
    std::u16string reason;
};

// Replaces output by the file's bytes up to its first zero byte. Only a regular file of at most
// kMaxPageBytes is read: a folder, a pipe or a device is refused at once, without waiting on it.
// False with the error when the file cannot be read; output is then unchanged.
bool ReadWholeFile(const std::u16string& path, std::string& output, FileError& error);

// Replaces the file by the text: the text is written to a new file beside it
// ("<file>.tarnby-<process id>-<n>", private to its owner), flushed to the disk and closed, each
// step checked, and only then put in the file's place in one step, taking the file's permission
// bits and, where allowed, its owner and group. A file that is a symbolic link is saved into the
// file it leads to (the new file beside that one), and the link stays. False with the error when
// any step fails: the file is then unchanged, byte for byte, and the new file is gone.
bool WriteWholeFile(const std::u16string& path, const std::string& text, FileError& error);

// Removes the new files that saves of the file left behind when they were ended between their
// write and their rename: those of a process that no longer runs or whose executable is not named
// program ("Tarnby.exe"), and those under this process's id, which has saved nothing yet. Call
// once at the start, holding the work folder.
void RemoveLeftoverNewFiles(const std::u16string& path, const std::u16string& program);

// The decimal digits of n, for texts shown to the user.
std::u16string Decimal(unsigned long long n);

// The system's text for a Windows error code, without its line end.
std::u16string SystemErrorText(uint32_t code);

// A file named in a message box: as the desktop names it, in quotation marks.
std::u16string QuotedPath(const std::u16string& path);

// "What failed" with the file and the system's reason, for a message box.
std::u16string FailureText(const std::u16string& what, const FileError& error);
