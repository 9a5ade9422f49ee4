#include "Helpers.h"

namespace ORV {

bool CallOnFinishCreate(void* object, int, CORVValue*, CORVValue*) {
    static_cast<IORVCtrlPlugIn*>(object)->OnFinishCreate();
    return true;
}

bool ReturnTrue(void*, int, CORVValue*, CORVValue*) { return true; }

void SplitString(const std::string& source, const std::string& delimiters, std::vector<std::string>& fields) {
    const std::string text = source;  // the source may be one of the fields
    fields.clear();
    size_t start = 0;
    for (;;) {
        size_t stop = delimiters.empty() ? std::string::npos : text.find_first_of(delimiters, start);
        if (stop == std::string::npos) {
            fields.push_back(text.substr(start));
            return;
        }
        fields.push_back(text.substr(start, stop - start));
        start = text.find_first_not_of(delimiters, stop);
        if (start == std::string::npos) return;
    }
}

}  // namespace ORV
