// Time texts as hosts and scripts hand them to the line charts: the first bytes are a slot
// number, the rest splits at a NUL into a start time and a second time. The slot time is always
// three ":"-joined fields, and for a start of non-negative fields the hours, minutes and seconds
// are within a day; the minutes between two times are finite.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "OrvelleKernelCtrls.h"
#include "frame/Helpers.h"
#include "orv/Alloc.h"

namespace {

bool NonNegativeFields(const std::string& time) {
    std::vector<std::string> fields;
    ORV::SplitString(time, ":", fields);
    for (size_t i = 0; i < 3; ++i)
        if (i < fields.size() && ORV::ReadIntPrefix(fields[i]) < 0) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    uint32_t slot = 0;
    const size_t head = size < sizeof slot ? size : sizeof slot;
    std::memcpy(&slot, data, head);
    const std::string rest(reinterpret_cast<const char*>(data) + head, size - head);
    const size_t cut = rest.find('\0');
    const std::string start = rest.substr(0, cut);
    const std::string other = cut == std::string::npos ? std::string() : rest.substr(cut + 1);

    static CORVDragFoldLine* chart = DragFoldLine_New(nullptr);  // bound to no control
    const ORVStrRecord startText = {start.c_str(), 0}, otherText = {other.c_str(), 0};
    ORVOutStrRecord time = {nullptr, 0};
    DragFoldLine_GetTimebyStartTime(chart, &startText, static_cast<int32_t>(slot), &time);
    if (!time.text || std::strlen(time.text) != time.length) std::abort();
    const std::string result(time.text, time.length);
    ORV::Free(time.text);
    std::vector<std::string> fields;
    ORV::SplitString(result, ":", fields);
    if (fields.size() != 3) std::abort();
    if (NonNegativeFields(start) && (ORV::ReadIntPrefix(fields[0]) >= 24 || ORV::ReadIntPrefix(fields[1]) >= 60 ||
                                     ORV::ReadIntPrefix(fields[2]) >= 60))
        std::abort();
    if (!std::isfinite(DragFoldLine_GetMinByDataTime(chart, &startText, &otherText))) std::abort();
    return 0;
}
