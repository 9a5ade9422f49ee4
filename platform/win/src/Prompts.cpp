// Prompt scopes: the calling thread's stack of them, the one check that every message box and
// dialog passes before it is shown, and the record of the refused ones.
#include "win/Prompts.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "DialogAnswers.h"

namespace win {
namespace {

using automation::DialogKind;

thread_local std::vector<PromptScope*> t_scopes;  // innermost last

struct Refusals {
    std::mutex mutex;
    std::vector<DialogKind> kinds;
};

Refusals& TheRefusals() {
    static Refusals refusals;
    return refusals;
}

}  // namespace

PromptScope::PromptScope(bool allowed) : m_allowed(allowed) { t_scopes.push_back(this); }

// Erased wherever it is, so that a scope ended out of order leaves no stale entry behind.
PromptScope::~PromptScope() { std::erase(t_scopes, this); }

int PromptScope::Shown() const { return m_shown; }
int PromptScope::Refused() const { return m_refused; }

bool AdmitPrompt(DialogKind kind) {
    const bool allowed = t_scopes.empty() || t_scopes.back()->m_allowed;
    for (PromptScope* scope : t_scopes) ++(allowed ? scope->m_shown : scope->m_refused);
    if (!allowed) {
        Refusals& refusals = TheRefusals();
        std::lock_guard lock(refusals.mutex);
        refusals.kinds.push_back(kind);
    }
    return allowed;
}

namespace automation {

std::vector<DialogKind> RefusedDialogs() {
    Refusals& refusals = TheRefusals();
    std::lock_guard lock(refusals.mutex);
    return refusals.kinds;
}

void ClearRefusedDialogs() {
    Refusals& refusals = TheRefusals();
    std::lock_guard lock(refusals.mutex);
    refusals.kinds.clear();
}

}  // namespace automation
}  // namespace win
