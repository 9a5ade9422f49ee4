// Packed text styles as scripts and templates hand them to the kernel controls: cutting by
// position and reading the numbers and colour digits of the fields. The fields joined again give
// back the text; the number readers never read past a field and agree with the C library.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "frame/Helpers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string style(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> fields = ORV::SplitTextStyle(style);

    std::string joined;
    for (size_t i = 0; i < fields.size(); ++i) joined += (i ? ";" : "") + fields[i];
    if (!style.empty() && style.back() == ';') joined += ';';
    if (joined != style) std::abort();

    for (const std::string& field : fields) {
        const long long expected =
            std::clamp(std::strtoll(field.c_str(), nullptr, 10), static_cast<long long>(INT_MIN),
                       static_cast<long long>(INT_MAX));
        if (ORV::ReadIntPrefix(field) != expected) std::abort();
        for (size_t pos = 0; pos <= field.size() + 2; ++pos) {
            const int pair = ORV::ReadHexPair(field, pos);
            if (pair < 0 || pair > 255) std::abort();
        }
    }
    return 0;
}
