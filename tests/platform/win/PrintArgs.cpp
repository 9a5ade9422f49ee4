// A program for the process tests. "--flood N" writes N bytes to standard output and ends
// (whether or not anyone reads them); otherwise it writes its current folder and then each
// argument, each followed by a NUL, so that the tests see exactly what it was given.
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--flood") == 0) {
        const std::string block(4096, 'x');
        for (long left = std::atol(argv[2]); left > 0; left -= static_cast<long>(block.size()))
            if (write(1, block.data(), block.size()) < 0) return 3;  // the reader has gone
        return 0;
    }
    char folder[4096];
    std::string out = getcwd(folder, sizeof folder) ? folder : "";
    out += '\0';
    for (int i = 1; i < argc; ++i) {
        out += argv[i];
        out += '\0';
    }
    return write(1, out.data(), out.size()) == static_cast<ssize_t>(out.size()) ? 0 : 1;
}
