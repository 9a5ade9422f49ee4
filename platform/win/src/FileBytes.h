#pragma once
// The byte copy of one open file into another, shared by the file copy and the folder copy.

namespace win {

// Copies from the read position of from to the end into to, with plain reads and writes, so that
// the error is the system's own (a full disk is ENOSPC, not a short write); 0 or the errno.
int CopyFileBytes(int from, int to);

}  // namespace win
