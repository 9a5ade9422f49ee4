#pragma once
// Scopes that allow or refuse the calling thread's message boxes and dialogs (docs/win.md,
// "Message boxes and dialogs").
#include "orv/Export.h"

namespace win {

namespace automation {
enum class DialogKind;  // win/Automation.h
}

// A scope in which the message boxes and dialogs that the calling thread would show are allowed
// or refused: content that is not the user's (a web page asking its host for a file dialog) may
// have one only after a gesture of the user. Scopes nest and the innermost decides; outside every
// scope everything is shown as before. A refused box or dialog is not shown and takes no queued
// automation answer: MessageBoxW gives its answer without a chooser (IDOK for MB_OK, IDNO for
// MB_YESNO, IDCANCEL otherwise), ChooseColorW, GetOpenFileNameW and GetSaveFileNameW FALSE
// (CommDlgExtendedError 0), SHBrowseForFolderW null, DoModal IDCANCEL. A scope counts every box
// and dialog asked for while it is on the stack, those decided by scopes within it too. Scopes
// belong to the thread that makes them and end there, innermost first.
class ORV_EXPORT PromptScope {
public:
    explicit PromptScope(bool allowed);
    ~PromptScope();
    PromptScope(const PromptScope&) = delete;
    PromptScope& operator=(const PromptScope&) = delete;
    int Shown() const;    // boxes and dialogs shown (or answered by the automation interface) inside this scope
    int Refused() const;  // boxes and dialogs refused inside this scope

private:
    friend bool AdmitPrompt(automation::DialogKind kind);  // counts into the scopes (src/Prompts.cpp)

    bool m_allowed;
    int m_shown = 0;
    int m_refused = 0;
};

}  // namespace win
