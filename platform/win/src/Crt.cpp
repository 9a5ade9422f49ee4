// The C runtime's locale and code-page conversions. Two locales exist: "C" (ASCII only) and
// "chs" (code page 936, converted by iconv, whose name for it is CP936, an alias of GBK).
// The locale is process-wide; one mutex guards it and the iconv descriptors, which are opened
// the first time "chs" is selected and kept for the life of the process.
#include "win/Crt.h"

#include <iconv.h>
#include <strings.h>

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>
#include <type_traits>

namespace win {
namespace {

static_assert(std::endian::native == std::endian::little, "UTF-16 units are converted as UTF-16LE");

constexpr size_t kError = static_cast<size_t>(-1);
const iconv_t kNoIconv = reinterpret_cast<iconv_t>(-1);

constexpr const char* kCLocale = "C";
constexpr const char* kChsLocale = "chs";

class Runtime {
public:
    ~Runtime() {
        if (m_toUtf16 != kNoIconv) iconv_close(m_toUtf16);
        if (m_fromUtf16 != kNoIconv) iconv_close(m_fromUtf16);
    }

    std::mutex mutex;
    const char* locale = kCLocale;

    // Opens the code-page 936 descriptors once; false when iconv lacks them.
    bool OpenChs() {
        if (m_toUtf16 == kNoIconv) m_toUtf16 = iconv_open("UTF-16LE", "CP936");
        if (m_fromUtf16 == kNoIconv) m_fromUtf16 = iconv_open("CP936", "UTF-16LE");
        return m_toUtf16 != kNoIconv && m_fromUtf16 != kNoIconv;
    }
    iconv_t ToUtf16() const { return m_toUtf16; }
    iconv_t FromUtf16() const { return m_fromUtf16; }

private:
    iconv_t m_toUtf16 = kNoIconv;
    iconv_t m_fromUtf16 = kNoIconv;
};

Runtime& TheRuntime() {
    static Runtime runtime;
    return runtime;
}

bool IsKnownCategory(int category) {
    switch (category) {
    case LC_ALL: case LC_COLLATE: case LC_CTYPE: case LC_MONETARY: case LC_NUMERIC: case LC_TIME:
        return true;
    default:
        return false;
    }
}

// Locale names are matched without regard to case, as the Windows runtime does.
const char* CanonicalLocale(const char* name) {
    if (strcasecmp(name, kCLocale) == 0) return kCLocale;
    if (strcasecmp(name, kChsLocale) == 0) return kChsLocale;
    return nullptr;
}

// Runs one iconv conversion of in[0, inBytes). With out set, writes at most outBytes and stops
// before the first character that does not fit; with out null, only counts. Returns the bytes
// written or counted, or kError on an invalid, incomplete or unrepresentable sequence.
size_t Convert(iconv_t cd, const char* in, size_t inBytes, char* out, size_t outBytes) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);  // a failed call may leave state behind
    char* inPos = const_cast<char*>(in);
    if (out) {
        char* outPos = out;
        size_t outLeft = outBytes;
        if (iconv(cd, &inPos, &inBytes, &outPos, &outLeft) == kError && errno != E2BIG) return kError;
        return outBytes - outLeft;
    }
    size_t total = 0;
    char chunk[1024];
    while (inBytes > 0) {
        char* outPos = chunk;
        size_t outLeft = sizeof chunk;
        if (iconv(cd, &inPos, &inBytes, &outPos, &outLeft) == kError && errno != E2BIG) return kError;
        total += sizeof chunk - outLeft;
    }
    return total;
}

// ASCII in both directions: values from 0x80 up have no character in the "C" locale.
template <typename From, typename To>
size_t ConvertAscii(To* dst, const From* src, size_t count) {
    size_t n = 0;
    for (; src[n] != 0 && (!dst || n < count); ++n) {
        const auto value = static_cast<std::make_unsigned_t<From>>(src[n]);
        if (value >= 0x80) return kError;
        if (dst) dst[n] = static_cast<To>(value);
    }
    return n;
}

}  // namespace

const char* setlocale(int category, const char* locale) {
    Runtime& rt = TheRuntime();
    std::lock_guard lock(rt.mutex);
    if (!IsKnownCategory(category)) return nullptr;
    if (!locale) return rt.locale;
    const char* name = CanonicalLocale(locale);
    if (!name || (name == kChsLocale && !rt.OpenChs())) return nullptr;
    // Only the code page matters to this runtime; the other categories accept the name alone.
    if (category == LC_ALL || category == LC_CTYPE) rt.locale = name;
    return name;
}

size_t mbstowcs(char16_t* dst, const char* src, size_t count) {
    if (!src) return kError;
    Runtime& rt = TheRuntime();
    std::lock_guard lock(rt.mutex);
    size_t units;
    if (rt.locale == kChsLocale) {
        const size_t room = count > SIZE_MAX / sizeof(char16_t) ? SIZE_MAX : count * sizeof(char16_t);
        const size_t bytes = Convert(rt.ToUtf16(), src, std::strlen(src), reinterpret_cast<char*>(dst), room);
        units = bytes == kError ? kError : bytes / sizeof(char16_t);
    } else {
        units = ConvertAscii(dst, src, count);
    }
    if (dst && units != kError && units < count) dst[units] = u'\0';
    return units;
}

size_t wcstombs(char* dst, const char16_t* src, size_t count) {
    if (!src) return kError;
    Runtime& rt = TheRuntime();
    std::lock_guard lock(rt.mutex);
    size_t bytes;
    if (rt.locale == kChsLocale) {
        const size_t units = std::char_traits<char16_t>::length(src);
        bytes = Convert(rt.FromUtf16(), reinterpret_cast<const char*>(src), units * sizeof(char16_t), dst,
                        count);
    } else {
        bytes = ConvertAscii(dst, src, count);
    }
    if (dst && bytes != kError && bytes < count) dst[bytes] = '\0';
    return bytes;
}

}  // namespace win
