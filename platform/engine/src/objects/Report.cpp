/*
 * Keeps the latest reported problem for later inspection, echoing it to standard error unless that
 * is switched off, and turns byte offsets into readable positions.
 */
#include "Report.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "orvengine/Inspect.h"

namespace orvengine {

namespace {
std::string g_lastError;
bool g_echoReports = true;
}

void ReportError(const std::string& message) {
    g_lastError = message;
    if (g_echoReports) std::fprintf(stderr, "orvengine: %s\n", message.c_str());
}

void EchoReports(bool on) { g_echoReports = on; }

// The reference is to the live string, so the next report changes what it reads.
const std::string& LastReportedError() { return g_lastError; }

std::string TextPosition(const std::string& text, size_t offset) { return TextPositions(text, {offset}).front(); }

std::vector<std::string> TextPositions(const std::string& text, const std::vector<size_t>& offsets) {
    // Indices are sorted, not the offsets, so the walk only moves forward while results keep the
    // caller's order.
    std::vector<size_t> order(offsets.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return offsets[a] < offsets[b]; });
    std::vector<std::string> positions(offsets.size());
    size_t line = 1, column = 1, i = 0;
    for (size_t next : order) {
        for (; i < offsets[next] && i < text.size(); ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        positions[next] = "line " + std::to_string(line) + ", column " + std::to_string(column);
    }
    return positions;
}

}  // namespace orvengine
