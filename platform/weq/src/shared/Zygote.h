#pragma once
// The messages between the library and the process that starts its page processes (the
// "template" process, which forks one page process per request): fixed records on a socket
// that keeps each record whole with the descriptors it carries.
#include <cstdint>

namespace weq::zygote {

// The library's descriptor of the socket, in the template process.
constexpr int kControlFd = 3;

enum class Ask : uint32_t {
    // Start a page process: carries its end of the page's channel and the bitmap memory.
    Start = 1,
    // The page process is no longer wanted: its channel is closed, so it ends by itself; ended
    // after a grace if it does not (busy in a script).
    Retire = 2,
};

struct Request {
    Ask ask = Ask::Start;
    uint32_t id = 0;              // Start: the library's number for the page
    uint64_t memoryLimit = 0;     // Start: the data the page process may take beyond its start
    int32_t processId = 0;        // Retire: the page process
    int32_t graceMs = 0;          // Retire
};

enum class Tell : uint32_t {
    Started = 1,  // carries a process descriptor (pidfd) of the page process, when the system has them
    Ended = 2,    // a page process ended (status as waitpid gives it)
};

struct Report {
    Tell tell = Tell::Started;
    uint32_t id = 0;          // Started: the library's number
    int32_t processId = 0;
    int32_t status = 0;       // Ended
    uint32_t retired = 0;     // Ended: the library had retired it
};

}  // namespace weq::zygote
