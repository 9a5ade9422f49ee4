#pragma once
// The application object: opens the skin, starts the browser library, runs the main dialog
// modally with the engine's and the browser library's per-message work, and shuts the browser
// library down at exit.
#include "orv/Skin.h"
#include "win/App.h"

class CTarnbyApp : public win::CWinApp {
public:
    CTarnbyApp();

    // The start-up; always FALSE, so that the program ends through ExitInstance.
    win::BOOL InitInstance() override;
    // The browser library's and the engine's work for one turn, then one message.
    win::BOOL PumpMessage() override;
    // Shuts the browser library down, then the base's exit.
    int ExitInstance() override;

    // The opened skin (null until it is opened); it lives until the process ends.
    IORVResource* GetSkin() const { return m_skin; }

private:
    IORVResource* m_skin = nullptr;
};

// The application object of the process (the program's theApp; a test makes its own).
CTarnbyApp* TheTarnbyApp();
