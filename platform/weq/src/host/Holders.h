#pragma once
// The system's handle holders as the library sees them, to call page callbacks and read the
// holders that calls pass by reference. The system defines its own classes of the same shape:
// one 64-bit handle and a user-provided destructor, so that both sides pass a holder by
// reference as the address of its handle and return one through a slot that the caller
// provides. The library's destructors do nothing: it deletes the handles itself.
#include "weq/weq.h"

class CWEQValue {
public:
    WEQValue handle;
    ~CWEQValue() {}
};

class CWEQArray {
public:
    WEQArray handle;
    ~CWEQArray() {}
};

class CWEQRect {
public:
    WEQRect handle;
    ~CWEQRect() {}
};

class CWEQLayout {
public:
    WEQLayout handle;
    ~CWEQLayout() {}
};

static_assert(sizeof(CWEQValue) == 8 && sizeof(CWEQArray) == 8 && sizeof(CWEQRect) == 8 && sizeof(CWEQLayout) == 8);
