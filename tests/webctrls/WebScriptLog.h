#pragma once
// The browser library's script log as the browser-drawn class tests read it: each
// ExecuteJavaScript call with its window id, script and wait flag.
#include <ostream>
#include <string>
#include <vector>

#include "weq/Inspect.h"

namespace webtest {

struct LoggedScript {
    int id = 0;
    std::string script;
    bool wait = false;
    bool operator==(const LoggedScript&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const LoggedScript& s) {
    return out << "[" << s.id << (s.wait ? " wait] " : "] ") << s.script;
}

inline std::vector<LoggedScript> ScriptLog() {
    std::vector<LoggedScript> log;
    for (const weq::inspect::ScriptCall& call : weq::inspect::ScriptCalls())
        log.push_back({call.windowId, call.script, call.wait});
    return log;
}
inline void ClearScriptLog() { weq::inspect::ClearScriptCalls(); }

}  // namespace webtest
