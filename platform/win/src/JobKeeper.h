#pragma once
// What a job object tells its keeper. The keeper (the program OrvWinJobKeeper beside the
// stand-in) is started when the job is made; it reads these records from a pipe whose write end
// only the job's process holds. When that end closes (the job's last handle is closed, or its
// process ends in any way, a kill included) the keeper reads the end of the pipe, ends the job's
// processes with their trees if the job kills on close, and exits.
#include <cstdint>

namespace win {

inline constexpr char kJobKeeperProgram[] = "OrvWinJobKeeper";

enum class KeeperRecordKind : uint32_t {
    KillOnClose = 1,  // flag: whether closing the job ends its processes
    Member = 2,       // a process of the job: pid, startTime, flag: its process group counts
};

// One write of a record is atomic (well below PIPE_BUF), so a record is never read in pieces
// from two writers, and the keeper reads every record written before the end.
struct KeeperRecord {
    KeeperRecordKind kind;
    uint32_t flag;
    int64_t pid;
    uint64_t startTime;
};

}  // namespace win
