#pragma once
// Small file systems for tests of full and read-only disks: a tmpfs mounted on a folder of the
// test's own. Mounting needs root (as CI runs); elsewhere the test is skipped with a message.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

class SmallDisk {
public:
    // Mounts a tmpfs of the given size on folder (made when missing); check Mounted() and skip.
    SmallDisk(const std::filesystem::path& folder, size_t bytes) : m_folder(folder) {
        std::filesystem::create_directories(folder);
        const std::string options = "size=" + std::to_string(bytes);
        if (geteuid() != 0) {
            m_why = "mounting a small file system needs root";
        } else if (mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            m_why = std::string("tmpfs cannot be mounted here: ") + std::strerror(errno);
        } else {
            m_mounted = true;
        }
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk() {
        if (m_mounted) umount2(m_folder.c_str(), MNT_DETACH);
    }

    bool Mounted() const { return m_mounted; }
    const std::string& WhyNot() const { return m_why; }

    // Fills the disk until fewer than leftBytes are free.
    void Fill(size_t leftBytes) const {
        std::ofstream filler(m_folder / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        while (FreeBytes() >= leftBytes && filler.write(block.data(), block.size()).flush()) {
        }
    }
    // Makes the file system read-only.
    bool MakeReadOnly() const {
        return mount("tmpfs", m_folder.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    size_t FreeBytes() const { return std::filesystem::space(m_folder).available; }

    std::filesystem::path m_folder;
    bool m_mounted = false;
    std::string m_why;
};

}  // namespace testing_support

// Skips the test unless the disk is mounted.
#define TESTING_REQUIRE_MOUNTED(disk) \
    if (!(disk).Mounted()) GTEST_SKIP() << (disk).WhyNot()
