#pragma once
// The one way every message box and dialog gets its answer: a queued automation answer, else
// the display's box (message boxes and standard dialogs only), else the cancel answer; each
// one recorded. Before all of that, the prompt scopes' check.
#include <string>
#include <utility>
#include <vector>

#include "win/Automation.h"

namespace win {

struct BoxRequest {
    automation::DialogKind kind;
    HWND owner;
    std::u16string caption;
    std::u16string text;
    UINT type;
    std::vector<std::pair<int, std::u16string>> buttons;  // id, label
    int returnId;  // the button Enter chooses
    int cancelId;  // the answer without a chooser, and of Escape
};
// Shows a message box or standard dialog; returns the id chosen.
int AskBox(const BoxRequest& request);

// The check that every message box and dialog passes once, before it takes an answer or is
// shown: whether the calling thread's innermost prompt scope (win/Prompts.h) allows it. Counts
// it as shown or refused in every scope on the thread's stack, and records a refused one for the
// automation interface. true outside every scope.
bool AdmitPrompt(automation::DialogKind kind);

}  // namespace win
