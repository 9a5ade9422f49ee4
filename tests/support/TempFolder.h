// A fresh folder under the system's temporary folder, removed with everything in it at the end:
// the one temporary folder of the tests, benchmarks and fuzz targets.
#pragma once
#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "win/Path.h"

namespace testing_support {

class TempFolder {
public:
    // The folder is "<prefix>-XXXXXX", so that one a crash left behind says whose it was. A folder
    // that cannot be made throws: no test runs in a folder it does not own.
    explicit TempFolder(std::string_view prefix = "orv-test") {
        std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
        m_path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    // A path inside the folder, the Windows way ("C:\tmp\orv-test-x\name").
    std::u16string Windows(const std::string& relative = "") const {
        return win::ToWindowsPath((relative.empty() ? m_path : m_path / relative).string());
    }
    // Writes the bytes into a file below the folder, making the folders on its way; its path.
    std::string Write(const std::string& relative, const std::string& bytes) const {
        const std::filesystem::path path = m_path / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

private:
    std::filesystem::path m_path;
};

}  // namespace testing_support
