#include "Files.h"

#include <algorithm>
#include <string_view>

#include "win/Error.h"
#include "win/File.h"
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

// A new file beside the given one, under a name that no file has: it is made with CREATE_NEW, so
// no other file is ever written over.
win::HANDLE CreateNewFileBeside(const std::u16string& path, std::u16string& newPath) {
    const unsigned long long process = win::GetCurrentProcessId();
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        newPath = path + u".tarnby-" + Decimal(process) + u"-" + Decimal(attempt);
        const win::HANDLE file = win::CreateFileW(newPath.c_str(), win::GENERIC_WRITE, 0, nullptr, win::CREATE_NEW,
                                                  win::FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != win::INVALID_HANDLE_VALUE || win::GetLastError() != win::ERROR_FILE_EXISTS) return file;
    }
    return win::INVALID_HANDLE_VALUE;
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
    std::u16string newPath;
    FileHandle file(CreateNewFileBeside(path, newPath));
    if (!file.IsOpen()) return FailWithLastError(error, path);
    const bool written = WriteAll(file.Get(), text) && win::FlushFileBuffers(file.Get());
    const win::DWORD writeError = win::GetLastError();
    const bool closed = file.Close();
    if (!written || !closed) {
        const win::DWORD code = written ? win::GetLastError() : writeError;
        win::DeleteFileW(newPath.c_str());
        return Fail(error, path, SystemErrorText(code));
    }
    if (!win::MoveFileExW(newPath.c_str(), path.c_str(), win::MOVEFILE_REPLACE_EXISTING | win::MOVEFILE_WRITE_THROUGH)) {
        const win::DWORD code = win::GetLastError();
        win::DeleteFileW(newPath.c_str());
        return Fail(error, path, SystemErrorText(code));
    }
    return true;
}
