#include "Files.h"

#include <algorithm>
#include <string_view>

#include "win/Error.h"
#include "win/File.h"
#include "win/Path.h"
#include "win/Process.h"

namespace {

constexpr char16_t kNotARegularFile[] = u"这不是普通文件（文件夹、管道和设备不能作为页面读取）。";
constexpr char16_t kTooLarge[] = u"文件大于 64 MiB，不能作为页面读取。";
constexpr char16_t kChangedWhileRead[] = u"文件在读取时发生了变化。";

bool Fail(FileError& error, const std::u16string& path, std::u16string reason) {
    error = {path, std::move(reason)};
    return false;
}

bool FailWithLastError(FileError& error, const std::u16string& path) {
    return Fail(error, path, SystemErrorText(win::GetLastError()));
}

// Closes the handle once, whatever way the owner is left.
class FileHandle {
public:
    explicit FileHandle(win::HANDLE handle) : m_handle(handle) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() {
        if (IsOpen()) win::CloseHandle(m_handle);
    }
    bool IsOpen() const { return m_handle != win::INVALID_HANDLE_VALUE; }
    win::HANDLE Get() const { return m_handle; }
    // Closes now: the close's own error counts for a file that was written.
    bool Close() {
        const win::HANDLE handle = m_handle;
        m_handle = win::INVALID_HANDLE_VALUE;
        return win::CloseHandle(handle) != win::FALSE;
    }

private:
    win::HANDLE m_handle;
};

// Reads exactly size bytes; fewer (the file shrank, a read error) fails.
bool ReadAll(win::HANDLE file, std::string& bytes, size_t size) {
    bytes.resize(size);
    size_t done = 0;
    while (done < size) {
        win::DWORD got = 0;
        if (!win::ReadFile(file, bytes.data() + done, static_cast<win::DWORD>(size - done), &got, nullptr)) return false;
        if (got == 0) {
            win::SetLastError(win::ERROR_SUCCESS);  // the file ended early: told by the caller
            return false;
        }
        done += got;
    }
    return true;
}

bool WriteAll(win::HANDLE file, std::string_view bytes) {
    constexpr size_t kChunk = 1u << 30;  // WriteFile takes a 32-bit count
    while (!bytes.empty()) {
        const size_t part = std::min(bytes.size(), kChunk);
        win::DWORD written = 0;
        if (!win::WriteFile(file, bytes.data(), static_cast<win::DWORD>(part), &written, nullptr)) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

constexpr char16_t kNewFileMark[] = u".tarnby-";

// A new file beside the given one, under a name that no file has: it is made with CREATE_NEW, so
// no other file is ever written over. A temporary one is private to its owner until it takes the
// place and protection of the file it replaces.
win::HANDLE CreateNewFileBeside(const std::u16string& path, bool temporary, std::u16string& newPath) {
    const unsigned long long process = win::GetCurrentProcessId();
    const win::DWORD attributes = temporary ? win::FILE_ATTRIBUTE_TEMPORARY : win::FILE_ATTRIBUTE_NORMAL;
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        newPath = path + kNewFileMark + Decimal(process) + u"-" + Decimal(attempt);
        const win::HANDLE file =
            win::CreateFileW(newPath.c_str(), win::GENERIC_WRITE, 0, nullptr, win::CREATE_NEW, attributes, nullptr);
        if (file != win::INVALID_HANDLE_VALUE || win::GetLastError() != win::ERROR_FILE_EXISTS) return file;
    }
    return win::INVALID_HANDLE_VALUE;
}

// The file that is saved for path: the file a link leads to, so that the link stays, or path
// itself. Empty when nothing is there to replace.
std::u16string FileToReplace(const std::u16string& path) {
    FileHandle file(win::CreateFileW(path.c_str(), win::GENERIC_READ, win::FILE_SHARE_READ, nullptr, win::OPEN_EXISTING,
                                     win::FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsOpen()) return {};
    std::u16string final(win::MAX_PATH, u'\0');
    win::DWORD length = win::GetFinalPathNameByHandleW(file.Get(), final.data(), static_cast<win::DWORD>(final.size()), 0);
    if (length >= final.size()) {
        final.resize(length);
        length = win::GetFinalPathNameByHandleW(file.Get(), final.data(), length, 0);
    }
    if (length == 0 || length >= final.size()) return path;
    final.resize(length);
    return final;
}

// Whether the process runs under the program's executable name.
bool IsRunningProgram(win::DWORD processId, const std::u16string& program) {
    win::HANDLE snapshot = win::CreateToolhelp32Snapshot(win::TH32CS_SNAPPROCESS, 0);
    if (snapshot == win::INVALID_HANDLE_VALUE) return true;  // cannot tell: kept
    win::PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    bool found = false;
    for (win::BOOL more = win::Process32FirstW(snapshot, &entry); more && !found;
         more = win::Process32NextW(snapshot, &entry))
        found = entry.th32ProcessID == processId && program == entry.szExeFile;
    win::CloseHandle(snapshot);
    return found;
}

// The process id in a new file's name "<page>.tarnby-<id>-<n>"; 0 when the name is no such file.
win::DWORD WriterOf(std::u16string_view name, std::u16string_view page) {
    const std::u16string_view mark = kNewFileMark;
    if (!name.starts_with(page) || name.substr(page.size(), mark.size()) != mark) return 0;
    name.remove_prefix(page.size() + mark.size());
    const size_t dash = name.find(u'-');
    if (dash == 0 || dash == std::u16string_view::npos || dash + 1 == name.size() || dash > 9) return 0;
    const auto digits = [](std::u16string_view text) {
        return std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
    };
    if (!digits(name.substr(0, dash)) || !digits(name.substr(dash + 1))) return 0;
    win::DWORD id = 0;
    for (char16_t c : name.substr(0, dash)) id = id * 10 + (c - u'0');
    return id;
}

}  // namespace

std::u16string Decimal(unsigned long long n) {
    std::u16string digits;
    do digits.insert(digits.begin(), static_cast<char16_t>(u'0' + n % 10));
    while (n /= 10);
    return digits;
}

std::u16string SystemErrorText(uint32_t code) {
    char16_t text[512];
    win::DWORD length = win::FormatMessageW(win::FORMAT_MESSAGE_FROM_SYSTEM | win::FORMAT_MESSAGE_IGNORE_INSERTS,
                                            nullptr, code, 0, text, sizeof text / sizeof text[0], nullptr);
    while (length > 0 && (text[length - 1] == u'\r' || text[length - 1] == u'\n')) --length;
    if (length > 0) return std::u16string(text, length);
    return u"系统错误 " + Decimal(code) + u"。";
}

std::u16string QuotedPath(const std::u16string& path) { return u"“" + win::DesktopPath(path) + u"”"; }

std::u16string FailureText(const std::u16string& what, const FileError& error) {
    return what + u"\n" + QuotedPath(error.path) + u"：\n" + error.reason;
}

bool ReadWholeFile(const std::u16string& path, std::string& output, FileError& error) {
    FileHandle file(win::CreateFileW(path.c_str(), win::GENERIC_READ, win::FILE_SHARE_READ, nullptr,
                                     win::OPEN_EXISTING, win::FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsOpen()) return FailWithLastError(error, path);
    if (win::GetFileType(file.Get()) != win::FILE_TYPE_DISK) return Fail(error, path, kNotARegularFile);
    win::LARGE_INTEGER size{};
    if (!win::GetFileSizeEx(file.Get(), &size)) return FailWithLastError(error, path);
    if (size.QuadPart > kMaxPageBytes) return Fail(error, path, kTooLarge);
    std::string bytes;
    if (!ReadAll(file.Get(), bytes, static_cast<size_t>(size.QuadPart))) {
        const win::DWORD code = win::GetLastError();
        return code ? FailWithLastError(error, path) : Fail(error, path, kChangedWhileRead);
    }
    bytes.resize(std::min(bytes.find('\0'), bytes.size()));  // up to the first zero byte
    output = std::move(bytes);
    return true;
}

bool WriteWholeFile(const std::u16string& path, const std::string& text, FileError& error) {
    // A file that is there is replaced keeping its protection and links; a new one is renamed in.
    const std::u16string replaced = FileToReplace(path);
    std::u16string newPath;
    FileHandle file(CreateNewFileBeside(replaced.empty() ? path : replaced, !replaced.empty(), newPath));
    if (!file.IsOpen()) return FailWithLastError(error, path);
    const bool written = WriteAll(file.Get(), text) && win::FlushFileBuffers(file.Get());
    const win::DWORD writeError = win::GetLastError();
    const bool closed = file.Close();
    if (!written || !closed) {
        const win::DWORD code = written ? win::GetLastError() : writeError;
        win::DeleteFileW(newPath.c_str());
        return Fail(error, path, SystemErrorText(code));
    }
    const bool moved = replaced.empty()
                           ? win::MoveFileExW(newPath.c_str(), path.c_str(), win::MOVEFILE_WRITE_THROUGH)
                           : win::ReplaceFileW(replaced.c_str(), newPath.c_str(), nullptr, win::REPLACEFILE_WRITE_THROUGH,
                                               nullptr, nullptr);
    if (!moved) {
        const win::DWORD code = win::GetLastError();
        win::DeleteFileW(newPath.c_str());
        return Fail(error, path, SystemErrorText(code));
    }
    return true;
}

void RemoveLeftoverNewFiles(const std::u16string& path, const std::u16string& program) {
    const std::u16string replaced = FileToReplace(path);
    const std::u16string& page = replaced.empty() ? path : replaced;
    const size_t separator = page.rfind(u'\\');
    const std::u16string folder = page.substr(0, separator + 1), name = page.substr(separator + 1);
    win::WIN32_FIND_DATAW found{};
    const win::HANDLE find = win::FindFirstFileW((folder + name + kNewFileMark + u"*").c_str(), &found);
    if (find == win::INVALID_HANDLE_VALUE) return;
    const win::DWORD own = win::GetCurrentProcessId();
    do {
        const win::DWORD writer = WriterOf(found.cFileName, name);
        // This process has written nothing yet: a file under its id is an earlier one's.
        if (writer && (writer == own || !IsRunningProgram(writer, program))) win::DeleteFileW((folder + found.cFileName).c_str());
    } while (win::FindNextFileW(find, &found));
    win::FindClose(find);
}
