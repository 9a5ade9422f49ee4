// A fresh folder under the system's temporary folder, removed with everything in it at the end.
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "win/Path.h"

namespace testing_support {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orv-win-XXXXXX").string();
        m_path = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    const std::filesystem::path& Path() const { return m_path; }
    // A path inside the folder, the Windows way ("C:\tmp\orv-win-x\name").
    std::u16string Windows(const std::string& relative = "") const {
        return win::ToWindowsPath((relative.empty() ? m_path : m_path / relative).string());
    }

private:
    std::filesystem::path m_path;
};

}  // namespace testing_support
