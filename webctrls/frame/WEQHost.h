#pragma once
// The exports of the browser-drawn plug-in for the program that hosts the engine. The host
// starts the browser library before the first browser window control finishes creation, calls
// WEQ_DoMessageLoopWork from its message loop (it runs the library's timers and paint
// callbacks) and stops the library at the end. Texts are UTF-8 and passed on unchanged; a null
// text counts as empty.
#include "frame/WEQExport.h"

extern "C" {

// Starts the browser library once (a running one is left alone); true when it runs.
ORVWEQ_API bool InitWEQ();
// Shuts the browser library down.
ORVWEQ_API void ExitWEQ();
// One pass of the library's message-loop work while it runs; nothing before InitWEQ.
ORVWEQ_API void WEQ_DoMessageLoopWork();
// The control-page folder (the library's).
ORVWEQ_API void SetWEQCtrlPath(const char* path);
// The image folder: the plug-in's (image-path arguments, property replay) and the library's.
ORVWEQ_API void SetWEQCtrlImagePath(const char* path);

}  // extern "C"
