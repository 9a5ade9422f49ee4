#pragma once
// The application object: opens the skin, starts the browser library, runs the main dialog
// modally with the engine's and the browser library's per-message work, and shuts the browser
// library down at exit.
#include <string>

#include "orv/Skin.h"
#include "win/App.h"

// The program's exit codes where it cannot do its job (docs/tarnby.md, "Exit codes"); 0 after its
// close button, 1 without a display (the Windows stand-in's).
enum TarnbyExitCode : int {
    kExitSkinUnread = 2,        // the skin file could not be read
    kExitNoWorkFolder = 3,      // the work folder beside the executable is missing
    kExitWorkFolderInUse = 4,   // another Tarnby works on the same work folder
    kExitExecutableUnread = 5,  // the executable's whole path could not be read
};

class CTarnbyApp : public win::CWinApp {
public:
    CTarnbyApp();

    // The start-up; always FALSE, so that the program ends through ExitInstance.
    win::BOOL InitInstance() override;
    // The browser library's and the engine's work for one turn, then one message.
    win::BOOL PumpMessage() override;
    // Shuts the browser library down, then the base's exit; the start-up's fault code if it had one.
    int ExitInstance() override;

    // Tells a fault that keeps the program from its job, in a box (error icon, owned by the main
    // window while there is one) and on standard error, and makes code the exit code.
    void FailStart(TarnbyExitCode code, const std::u16string& text);

    // The opened skin (null until it is opened); it lives until the process ends.
    IORVResource* GetSkin() const { return m_skin; }

private:
    IORVResource* m_skin = nullptr;
    int m_startFault = 0;
};

// The application object of the process (the program's theApp; a test makes its own).
CTarnbyApp* TheTarnbyApp();
