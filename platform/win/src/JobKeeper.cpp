// The keeper of one job object: a program of its own, so that the job's processes are ended
// even when the process that holds the job is killed. Started by the job with the read end of
// the job's pipe as its only descriptor besides /dev/null on its standard streams and in a process
// group of its own, so that it holds no terminal and no harness's output; it works in "/".
// Usage: OrvWinJobKeeper <descriptor>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "JobKeeper.h"
#include "ProcessTree.h"

namespace {

// Reads a whole record; false at the end of the pipe (or on an error, which ends it too).
bool ReadRecord(int fd, win::KeeperRecord& record) {
    auto* bytes = reinterpret_cast<char*>(&record);
    size_t got = 0;
    while (got < sizeof record) {
        const ssize_t n = read(fd, bytes + got, sizeof record - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // A Ctrl+C, a hang-up or a plain kill meant for the program must not end the keeper first.
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) ::signal(signal, SIG_IGN);
    // No folder of the program's is kept busy.
    if (chdir("/") != 0) return 2;
    if (argc != 2) return 2;
    const int fd = std::atoi(argv[1]);
    if (fd < 3) return 2;

    bool killOnClose = false;
    std::vector<win::TreeRoot> members;
    for (win::KeeperRecord record{}; ReadRecord(fd, record);) {
        if (record.kind == win::KeeperRecordKind::KillOnClose)
            killOnClose = record.flag != 0;
        else if (record.kind == win::KeeperRecordKind::Member)
            members.push_back({static_cast<pid_t>(record.pid), record.startTime, record.flag != 0});
    }
    close(fd);
    if (killOnClose)
        for (const win::TreeRoot& member : members) win::EndTree(member);
    return 0;
}
