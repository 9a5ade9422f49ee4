/*
 * Supplies two stock script functions, two splitters for packed text and two number readers that
 * report no failure: a reader stops at the first character that does not fit and returns what it
 * has gathered.
 */
#include "Helpers.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace ORV {

bool CallOnFinishCreate(void* object, int, CORVValue*, CORVValue*) {
    // The cast is unchecked, so object must have been an IORVCtrlPlugIn* when it became a void*.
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
        // Jumping over the whole run makes ";a;;b;" split at ";" into "", "a" and "b".
        start = text.find_first_not_of(delimiters, stop);
        if (start == std::string::npos) return;
    }
}

std::vector<std::string> SplitTextStyle(const std::string& style) {
    std::vector<std::string> fields;
    size_t start = 0;
    // Stepping just one past each ';' keeps empty fields in place: "a;;b" gives "a", "" and "b".
    for (size_t stop; (stop = style.find(';', start)) != std::string::npos; start = stop + 1)
        fields.push_back(style.substr(start, stop - start));
    if (start < style.size()) fields.push_back(style.substr(start));
    return fields;
}

int ReadIntPrefix(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;  // saturates at one past the 32-bit range, so it never overflows
    // The cap 2147483648 is one above INT_MAX so that its negation is exactly INT_MIN; capped at
    // INT_MAX, "-2147483648" would come out one too high.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min(value * 10 + (text[i] - '0'), static_cast<long long>(INT_MAX) + 1);
    if (negative) value = -value;
    return static_cast<int>(std::clamp(value, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}

int ReadHexPair(const std::string& text, size_t pos) {
    int value = 0;
    // Since i starts at pos, the subtraction cannot wrap; "fF" gives 15 * 16 + 15 = 255, and "7G"
    // gives 7.
    for (size_t i = pos; i < text.size() && i - pos < 2; ++i) {
        const char c = text[i];
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0) break;
        value = value * 16 + digit;
    }
    return value;
}

}  // namespace ORV
