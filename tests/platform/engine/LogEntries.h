#pragma once
// Where an entry stands in a log of the test controls' calls (probe::Log(), the render log).
#include <algorithm>
#include <string>
#include <vector>

namespace logtest {

inline bool Contains(const std::vector<std::string>& log, const std::string& entry) {
    return std::find(log.begin(), log.end(), entry) != log.end();
}

// Position of entry in the log, or -1.
inline long IndexOf(const std::vector<std::string>& log, const std::string& entry) {
    auto it = std::find(log.begin(), log.end(), entry);
    return it == log.end() ? -1 : static_cast<long>(it - log.begin());
}

}  // namespace logtest
