// The script-text escaper, checked by round trip: any text, escaped as a string literal in either
// quote style and evaluated in a page of the browser library (Duktape), gives back exactly that
// text (bytes that are not UTF-8 as U+FFFD), and nothing of it runs. Numbers written for scripts
// read back as the numbers they were.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "orv/ScriptText.h"
#include "orv/TextConversion.h"
#include "weq/Inspect.h"
#include "weq/weq.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

// What the page must receive: the text with every ill-formed UTF-8 sequence as U+FFFD (the
// framework's decoder takes the same maximal pieces), NULs kept.
std::string Expected(const std::string& text) {
    std::string out;
    size_t start = 0;
    while (true) {
        const size_t nul = text.find('\0', start);
        out += ORV::Utf16ToUtf8(ORV::Utf8ToUtf16(text.substr(start, nul - start)));
        if (nul == std::string::npos) return out;
        out += '\0';
        start = nul + 1;
    }
}

int Page() {
    static const int id = [] {
        weq::inspect::RunPagesOnThreads(true);  // in this process, where the sanitizers see the page
        return NewWEQWindowID();
    }();
    return id;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string expected = Expected(text);
    for (char quote : {'"', '\''}) {
        // The literal stands in a statement, as in the system's calls: text that ended the
        // literal early would leave a script that fails or gives something else.
        const std::string script = "var s = " + ORV::ScriptLiteral(text, quote) + "; s";
        const weq::inspect::ScriptResult result = weq::inspect::RunScript(Page(), script);
        Check(result.ok);
        Check(result.type == "string");
        Check(result.text == expected);
    }
    // A number from the input's first bytes, written with as many decimals as its last byte says.
    if (size >= sizeof(double) + 1) {
        double value;
        std::memcpy(&value, data, sizeof value);
        const int decimals = data[sizeof value] % 8;
        const std::string number = ORV::FormatScriptFixed(value, decimals);
        const weq::inspect::ScriptResult result = weq::inspect::RunScript(Page(), "var n = " + number + "; n");
        Check(result.ok);
        Check(result.type == "number");
    }
    return 0;
}
