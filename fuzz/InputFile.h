// A file that each input is written over, for the targets whose readers take a path. The file
// is opened once and kept open: each input replaces its bytes in place (written, then cut to the
// input's length), which costs a fraction of opening and emptying it again for every input.
#pragma once
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace fuzzing {

class InputFile {
public:
    explicit InputFile(std::string path) : m_path(std::move(path)) {
        m_fd = ::open(m_path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (m_fd < 0) {
            std::perror(m_path.c_str());
            std::abort();
        }
    }
    ~InputFile() { ::close(m_fd); }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // The file holds exactly data from now on (its size and change time change with it).
    void Write(const uint8_t* data, size_t size) {
        size_t done = 0;
        while (done < size) {
            const ssize_t n = ::pwrite(m_fd, data + done, size - done, static_cast<off_t>(done));
            if (n <= 0) std::abort();  // the folder is the target's own: a failed write is no input's fault
            done += static_cast<size_t>(n);
        }
        if (::ftruncate(m_fd, static_cast<off_t>(size)) != 0) std::abort();
    }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
    int m_fd = -1;
};

}  // namespace fuzzing
