#include "Files.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "win/File.h"

namespace {

[[noreturn]] void Fail(const char* message, int exitCode) {
    std::fputs(message, stderr);  // without a line end
    std::exit(exitCode);
}

}  // namespace

void ReadWholeFile(const std::u16string& path, const std::u16string& mode, std::string& output) {
    std::FILE* file = win::_wfopen(path.c_str(), mode.c_str());
    if (!file) Fail("File error", 1);
    std::fseek(file, 0, SEEK_END);
    const long position = std::ftell(file);
    std::rewind(file);
    // A size that cannot be taken (a folder, a stream) cannot be read; one beyond the signed
    // 32-bit range cannot be held with its terminating zero.
    if (position < 0) Fail("Reading error", 3);
    if (position >= INT32_MAX) Fail("Memory error", 2);
    const size_t size = static_cast<size_t>(position);
    char* buffer = static_cast<char*>(std::malloc(size + 1));
    if (!buffer) Fail("Memory error", 2);
    buffer[size] = '\0';
    if (std::fread(buffer, 1, size, file) != size) Fail("Reading error", 3);
    std::fclose(file);
    output = buffer;  // up to the first zero byte
    std::free(buffer);
}

void WriteWholeFile(const std::u16string& path, const std::u16string& mode, const std::string& text) {
    std::FILE* file = win::_wfopen(path.c_str(), mode.c_str());
    if (!file) {
        std::printf("can't open file\n");
        std::fflush(stdout);
        return;
    }
    if (!text.empty()) std::fwrite(text.data(), text.size(), 1, file);
    std::fclose(file);
}
