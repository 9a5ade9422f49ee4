#pragma once
// A descriptor behind a handle: pipe ends, the standard streams and opened files.
#include "Handles.h"

namespace win {

struct FileObject : KernelObject {
    FileObject(int fd, bool owned) : fd(fd), owned(owned) {}
    ~FileObject() override;
    // Closes an owned descriptor once; 0, or the errno that close reported.
    int Close();
    int fd;
    bool owned;  // the standard streams stay open when their handle goes
};

// A handle that owns the descriptor (close-on-exec, not inherited).
HANDLE AddFileHandle(int fd);

}  // namespace win
