#include "Report.h"

#include <cstdio>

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

const std::string& LastReportedError() { return g_lastError; }

std::string TextPosition(const std::string& text, size_t offset) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace orvengine
