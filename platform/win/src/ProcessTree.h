#pragma once
// Ending a process with every process that descends from it. Shared by the stand-in
// (TerminateProcess, job objects) and the job keeper program, which ends a job's processes after
// the program that held the job has gone.
#include <sys/types.h>

namespace win {

struct TreeRoot {
    pid_t pid = 0;
    unsigned long long startTime = 0;  // tells a reused pid apart; 0: not known
    bool withGroup = false;            // the root leads a process group that belongs to its tree
};

// Ends the root, while it is still the process it was, and its descendants: the processes linked
// to it by their parent ids and, with withGroup, the members of its process group (which finds
// descendants whose parent has gone) and theirs. The whole tree is stopped first, so that nothing
// in it can start more processes meanwhile, then killed children before parents. The caller and
// its ancestors are never part of it. A root whose pid now names another process ends nothing.
void EndTree(const TreeRoot& root);

}  // namespace win
