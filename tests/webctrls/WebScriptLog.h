#pragma once
// PENDING: the browser library's script log (review issue); until it lands, nothing is logged.
#include <ostream>
#include <string>
#include <vector>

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
constexpr bool kScriptLogPending = true;
inline std::vector<LoggedScript> ScriptLog() { return {}; }
inline void ClearScriptLog() {}

}  // namespace webtest
