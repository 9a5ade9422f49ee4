// The exports for the program that hosts the engine (WEQHost.h). Nothing inside the system starts
// the browser library or drives its loop.
#include "frame/WEQHost.h"

#include "frame/WEQWindow.h"
#include "weq/weq.h"

namespace {

const char kSubprocessName[] = "weq_subprocess.exe";

const char* TextOrEmpty(const char* text) { return text ? text : ""; }

}  // namespace

extern "C" {

bool InitWEQ() {
    if (IsInitializedWEQ()) return true;
    SetSubprocessPath(kSubprocessName);
    SetDisableWebSecurity(true);
    return InitializeWEQ(nullptr, nullptr);
}

void ExitWEQ() { ShutdownWEQ(); }

void WEQ_DoMessageLoopWork() {
    if (IsInitializedWEQ()) WEQDoMessageLoopWork(0);
}

void SetWEQCtrlPath(const char* path) { CORVWEQWindow::SetWEQCtrlDir(ORV::StrWrapper(TextOrEmpty(path))); }

void SetWEQCtrlImagePath(const char* path) {
    CORVWEQWindow::SetImageDir(ORV::StrWrapper(TextOrEmpty(path)));
}

}  // extern "C"
