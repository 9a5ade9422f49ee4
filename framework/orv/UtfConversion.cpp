// The framework's UTF-16 <-> UTF-8 conversions. Each first measures its result in one quick pass
// over the input (where the text ends, and how long the result is), so the result is allocated
// once at its size, then converts: ASCII sixteen units at a time with SSE2 (every x86-64 has it;
// other targets take the same path a unit at a time), UTF-16 to UTF-8 eight units at a time with
// SSSE3 where the processor has it, everything else one sequence at a time.
// Bad input is replaced as the header says; the careful decoder that does that for UTF-8 is also
// what a conversion falls back to from the first sequence the quick path does not take.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "orv/TextConversion.h"
#include "orv/UnicodeUnits.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#include <tmmintrin.h>
#endif

namespace ORV {
namespace {

using unicode::AppendUtf16;
using unicode::AppendUtf8;
using unicode::IsLeadSurrogate;
using unicode::IsSurrogate;
using unicode::IsTrailSurrogate;
using unicode::kReplacement;

#if defined(__SSE2__)
__m128i Load(const void* at) { return _mm_loadu_si128(static_cast<const __m128i*>(at)); }
void Store(void* at, __m128i value) { _mm_storeu_si128(static_cast<__m128i*>(at), value); }
unsigned Mask(__m128i bytes) { return static_cast<unsigned>(_mm_movemask_epi8(bytes)); }
#endif

// ---- UTF-16 to UTF-8 ----

// The unit or pair at text[i] (of `length` units): how many units it takes and how many UTF-8
// bytes it gives. An unpaired surrogate gives U+FFFD, three bytes.
struct Utf16Step {
    size_t units;
    size_t bytes;
};

Utf16Step Utf16StepAt(const char16_t* text, size_t length, size_t i) {
    const char16_t unit = text[i];
    if (unit < 0x80) return {1, 1};
    if (unit < 0x800) return {1, 2};
    if (IsLeadSurrogate(unit) && i + 1 < length && IsTrailSurrogate(text[i + 1])) return {2, 4};
    return {1, 3};
}

// Where the text ends (its first NUL, or its length) and the UTF-8 size of what comes before.
struct Utf16Extent {
    size_t units;
    size_t bytes;
};

Utf16Extent MeasureUtf16(const char16_t* text, size_t length) {
    size_t i = 0, bytes = 0;
#if defined(__SSE2__)
    // Eight units at a time while there is no NUL among them (a ninth unit is read to see whether
    // the last one starts a pair): each unit gives three bytes, one fewer below 0x800 and one
    // fewer again below 0x80; a lead surrogate with a trail after it counts one, so that the two
    // give four. A compare gives -1 per unit it holds for.
    const __m128i zero = _mm_setzero_si128();
    const __m128i surrogateBits = _mm_set1_epi16(-0x400);  // FC00
    __m128i sums = zero;
    for (; i + 9 <= length; i += 8) {
        const __m128i units = Load(text + i), next = Load(text + i + 1);
        if (Mask(_mm_cmpeq_epi16(units, zero)) != 0) break;
        const __m128i below80 = _mm_cmpeq_epi16(_mm_subs_epu16(units, _mm_set1_epi16(0x7F)), zero);
        const __m128i below800 = _mm_cmpeq_epi16(_mm_subs_epu16(units, _mm_set1_epi16(0x7FF)), zero);
        const __m128i lead = _mm_cmpeq_epi16(_mm_and_si128(units, surrogateBits), _mm_set1_epi16(-0x2800));    // D800
        const __m128i trailNext = _mm_cmpeq_epi16(_mm_and_si128(next, surrogateBits), _mm_set1_epi16(-0x2400));  // DC00
        const __m128i pairStart = _mm_and_si128(lead, trailNext);
        const __m128i sizes = _mm_add_epi16(_mm_add_epi16(_mm_set1_epi16(3), _mm_add_epi16(below80, below800)),
                                            _mm_add_epi16(pairStart, pairStart));
        sums = _mm_add_epi64(sums, _mm_sad_epu8(sizes, zero));  // sizes are 1 to 3: low bytes only
    }
    bytes = static_cast<size_t>(_mm_cvtsi128_si64(sums) + _mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
#endif
    // The rest a unit or a pair at a time, to the first NUL.
    while (i < length) {
        if (text[i] == 0) return {i, bytes};
        const Utf16Step step = Utf16StepAt(text, length, i);
        i += step.units;
        bytes += step.bytes;
    }
    return {length, bytes};
}

// Encodes the unit or pair at text[i] and moves i past it; an unpaired surrogate gives U+FFFD.
inline char* EncodeUtf8At(const char16_t* text, size_t length, size_t& i, char* out) {
    char32_t cp = text[i++];
    if (IsSurrogate(cp)) {
        if (IsLeadSurrogate(cp) && i < length && IsTrailSurrogate(text[i]))
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i++] - 0xDC00);
        else
            cp = kReplacement;  // unpaired: replaced, and the walk goes on at the next unit
    }
    return AppendUtf8(out, cp);
}

#if defined(__SSE2__)
// Eight units at a time. A block is classed once: all ASCII (narrowed), all three-byte (the bulk
// of CJK text), any other mix of one-, two- and three-byte units (each unit's bytes made in a
// 32-bit lane, then closed up), or one with a surrogate (a unit at a time).
constexpr size_t kBlockUnits = 8;
// The room a block needs: its bytes (at most eight three-byte units, 24) and the spare bytes of
// its last store (a 16-byte store at byte 12 at most). The result is written with that much room
// past its end, so that blocks go on to the text's last eight units.
constexpr ptrdiff_t kBlockRoom = 28;

__m128i Select(__m128i mask, __m128i ifSet, __m128i ifClear) {
    return _mm_or_si128(_mm_and_si128(mask, ifSet), _mm_andnot_si128(mask, ifClear));
}

// Each unit's UTF-8 bytes, in a 32-bit lane of its own (units 0-3 in lanes[0], 4-7 in lanes[1]):
// the unit itself, two bytes from 0x80, three from 0x800.
struct UnitLanes {
    __m128i lanes[2];
};

__attribute__((always_inline)) inline UnitLanes LanesOfUnits(__m128i units, __m128i fromX80, __m128i fromX800) {
    const __m128i six = _mm_set1_epi16(0x3F), continuation = _mm_set1_epi16(0x80);
    const __m128i lowSix = _mm_or_si128(_mm_and_si128(units, six), continuation);
    const __m128i midSix = _mm_or_si128(_mm_and_si128(_mm_srli_epi16(units, 6), six), continuation);
    const __m128i twoBytes = _mm_or_si128(_mm_or_si128(_mm_srli_epi16(units, 6), _mm_set1_epi16(0xC0)), _mm_slli_epi16(lowSix, 8));
    const __m128i firstOfThree = _mm_or_si128(_mm_srli_epi16(units, 12), _mm_set1_epi16(0xE0));
    const __m128i firstTwoOfThree = _mm_or_si128(firstOfThree, _mm_slli_epi16(midSix, 8));
    const __m128i firstTwo = Select(fromX800, firstTwoOfThree, Select(fromX80, twoBytes, units));
    const __m128i third = _mm_and_si128(fromX800, lowSix);
    return {{_mm_unpacklo_epi16(firstTwo, third), _mm_unpackhi_epi16(firstTwo, third)}};
}

// Four lanes close up into their bytes in one byte shuffle (SSSE3), chosen by which of the four
// units take two and three bytes: bit k of the index says unit k is from 0x80, bit k + 4 that it
// is from 0x800.
struct CloseUp {
    std::array<std::array<uint8_t, 16>, 256> shuffles;
    std::array<uint8_t, 256> bytes;  // what the four units give: 4 + the bits set in the index
};

constexpr CloseUp kCloseUp = [] {
    CloseUp closeUp{};
    for (unsigned index = 0; index < 256; ++index) {
        unsigned n = 0;
        for (unsigned k = 0; k < 4; ++k) {
            const unsigned size = 1 + ((index >> k) & 1) + ((index >> (k + 4)) & 1);
            for (unsigned j = 0; j < size; ++j) closeUp.shuffles[index][n++] = static_cast<uint8_t>(4 * k + j);
        }
        closeUp.bytes[index] = static_cast<uint8_t>(n);
        while (n < 16) closeUp.shuffles[index][n++] = 0x80;  // a shuffle index with its top bit set gives 0
    }
    return closeUp;
}();

// The bytes of the first `count` (0 to 4) units of a half with the given index.
size_t BytesOfFirstUnits(unsigned index, size_t count) {
    const unsigned units = (1u << count) - 1;
    return kCloseUp.bytes[index & (units | units << 4)] - (4 - count);
}

// The block's first `count` units as UTF-8 at out (and spare bytes after them, which the next
// block overwrites); returns the bytes of those units.
__attribute__((target("ssse3"), always_inline)) inline size_t EncodeMixedBlock(__m128i units, __m128i fromX80,
                                                                                __m128i fromX800, size_t count,
                                                                                char* out) {
    const UnitLanes lanes = LanesOfUnits(units, fromX80, fromX800);
    // Bits 0-7: units from 0x80; bits 8-15: units from 0x800; each half's index from them.
    const unsigned wide = Mask(_mm_packs_epi16(fromX80, fromX800));
    const unsigned low = (wide & 0x0F) | ((wide >> 4) & 0xF0), high = ((wide >> 4) & 0x0F) | ((wide >> 8) & 0xF0);
    const size_t lowBytes = kCloseUp.bytes[low];
    Store(out, _mm_shuffle_epi8(lanes.lanes[0], Load(kCloseUp.shuffles[low].data())));
    Store(out + lowBytes, _mm_shuffle_epi8(lanes.lanes[1], Load(kCloseUp.shuffles[high].data())));
    if (count == kBlockUnits) return lowBytes + kCloseUp.bytes[high];
    return count <= 4 ? BytesOfFirstUnits(low, count) : lowBytes + BytesOfFirstUnits(high, count - 4);
}

// Eight three-byte units as 24 bytes at out (two 64-bit halves of six bytes each, twice).
void EncodeThreeByteBlock(__m128i units, char* out) {
    const __m128i six = _mm_set1_epi16(0x3F), continuation = _mm_set1_epi16(0x80);
    const __m128i first = _mm_or_si128(_mm_srli_epi16(units, 12), _mm_set1_epi16(0xE0));
    const __m128i second = _mm_or_si128(_mm_and_si128(_mm_srli_epi16(units, 6), six), continuation);
    const __m128i third = _mm_or_si128(_mm_and_si128(units, six), continuation);
    const __m128i firstTwo = _mm_or_si128(first, _mm_slli_epi16(second, 8));
    const __m128i lanes[2] = {_mm_unpacklo_epi16(firstTwo, third), _mm_unpackhi_epi16(firstTwo, third)};
    const int top = static_cast<int>(0xFF000000u);
    const __m128i evenLane = _mm_set_epi32(0, 0xFFFFFF, 0, 0xFFFFFF);
    const __m128i oddLaneMoved = _mm_set_epi32(0xFFFF, top, 0xFFFF, top);
    for (const __m128i& words : lanes) {
        const __m128i sixBytes =
            _mm_or_si128(_mm_and_si128(words, evenLane), _mm_and_si128(_mm_srli_epi64(words, 8), oddLaneMoved));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out), sixBytes);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 6), _mm_unpackhi_epi64(sixBytes, sixBytes));
        out += 12;
    }
}

// Encodes whole blocks from text[i] while the result has room for one; returns where it stopped.
__attribute__((target("ssse3"))) char* EncodeUtf8Blocks(const char16_t* text, size_t length, size_t& i, char* out,
                                                         const char* outEnd) {
    const __m128i zero = _mm_setzero_si128();
    while (i + kBlockUnits <= length && outEnd - out >= kBlockRoom) {
        const __m128i units = Load(text + i);
        const __m128i surrogate =
            _mm_cmpeq_epi16(_mm_and_si128(units, _mm_set1_epi16(-0x800)), _mm_set1_epi16(-0x2800));  // D800
        const __m128i fromX80 = _mm_xor_si128(_mm_cmpeq_epi16(_mm_subs_epu16(units, _mm_set1_epi16(0x7F)), zero),
                                              _mm_set1_epi16(-1));
        const __m128i fromX800 = _mm_xor_si128(_mm_cmpeq_epi16(_mm_subs_epu16(units, _mm_set1_epi16(0x7FF)), zero),
                                               _mm_set1_epi16(-1));
        if (const unsigned surrogates = Mask(surrogate)) {
            // The units before the first surrogate as a short block, then the surrogate alone.
            const size_t before = __builtin_ctz(surrogates) / 2;
            out += EncodeMixedBlock(units, fromX80, fromX800, before, out);
            i += before;
            out = EncodeUtf8At(text, length, i, out);
            continue;
        }
        if (Mask(fromX80) == 0) {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(units, units));
            out += kBlockUnits;
        } else if (Mask(fromX800) == 0xFFFF) {
            EncodeThreeByteBlock(units, out);
            out += 3 * kBlockUnits;
        } else {
            out += EncodeMixedBlock(units, fromX80, fromX800, kBlockUnits, out);
        }
        i += kBlockUnits;
    }
    return out;
}

// The blocks need SSSE3, which nearly every x86-64 has; without it every unit takes the
// careful path below.
bool HasSsse3() {
    static const bool has = (__builtin_cpu_init(), __builtin_cpu_supports("ssse3"));
    return has;
}
#endif

#if defined(__SSE2__)
constexpr size_t kSpareBytes = kBlockRoom;
#else
constexpr size_t kSpareBytes = 0;
#endif

// Encodes the first `length` units of text (no NUL among them) into [out, outEnd), which has room
// for what the measure counted and kSpareBytes more.
void EncodeUtf8(const char16_t* text, size_t length, char* out, const char* outEnd) {
    size_t i = 0;
#if defined(__SSE2__)
    if (HasSsse3()) out = EncodeUtf8Blocks(text, length, i, out, outEnd);
#endif
    while (i < length) out = EncodeUtf8At(text, length, i, out);
}

// ---- UTF-8 to UTF-16 ----

// What a UTF-8 lead byte announces: the sequence length (0 when the byte cannot start one) and
// the range allowed for the second byte. Narrowing that range is what rules out overlong forms,
// encoded surrogates and code points above U+10FFFF; later bytes are always 80..BF.
struct Utf8Lead {
    uint8_t length;
    uint8_t secondMin;
    uint8_t secondMax;
};

constexpr Utf8Lead ClassifyLead(uint8_t b) {
    if (b < 0x80) return {1, 0, 0};
    if (b < 0xC2) return {0, 0, 0};  // continuation byte, or overlong two-byte lead
    if (b < 0xE0) return {2, 0x80, 0xBF};
    if (b == 0xE0) return {3, 0xA0, 0xBF};  // below A0 would be overlong
    if (b == 0xED) return {3, 0x80, 0x9F};  // above 9F would be a surrogate
    if (b < 0xF0) return {3, 0x80, 0xBF};
    if (b == 0xF0) return {4, 0x90, 0xBF};  // below 90 would be overlong
    if (b < 0xF4) return {4, 0x80, 0xBF};
    if (b == 0xF4) return {4, 0x80, 0x8F};  // above 8F would exceed U+10FFFF
    return {0, 0, 0};
}

constexpr std::array<Utf8Lead, 256> kLeads = [] {
    std::array<Utf8Lead, 256> leads{};
    for (int b = 0; b < 256; ++b) leads[b] = ClassifyLead(static_cast<uint8_t>(b));
    return leads;
}();

bool IsContinuation(uint8_t b) { return (b & 0xC0) == 0x80; }

// Where the text ends (its first NUL, or its size) and how many units it gives if it is
// well-formed: one per byte that is not a continuation byte, one more per four-byte lead.
struct Utf8Extent {
    size_t bytes;
    size_t units;
};

size_t Utf8UnitsOf(uint8_t b) { return (IsContinuation(b) ? 0 : 1) + (b >= 0xF0 ? 1 : 0); }

Utf8Extent MeasureUtf8(const uint8_t* bytes, size_t size) {
    size_t i = 0, units = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time while there is no NUL among them. As signed bytes, continuation
    // bytes are -128..-65 and four-byte leads -16..-1; a compare gives -1 per byte that counts.
    const __m128i zero = _mm_setzero_si128();
    __m128i sums = zero;
    for (; i + 16 <= size; i += 16) {
        const __m128i block = Load(bytes + i);
        if (Mask(_mm_cmpeq_epi8(block, zero)) != 0) break;
        const __m128i starts = _mm_cmpgt_epi8(block, _mm_set1_epi8(-65));
        const __m128i fourByteLeads = _mm_and_si128(_mm_cmpgt_epi8(block, _mm_set1_epi8(-17)), _mm_cmplt_epi8(block, zero));
        const __m128i counts = _mm_sub_epi8(zero, _mm_add_epi8(starts, fourByteLeads));
        sums = _mm_add_epi64(sums, _mm_sad_epu8(counts, zero));
    }
    units = static_cast<size_t>(_mm_cvtsi128_si64(sums) + _mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
#endif
    for (; i < size; ++i) {
        if (bytes[i] == 0) return {i, units};
        units += Utf8UnitsOf(bytes[i]);
    }
    return {size, units};
}

// Decodes every byte from `bytes`, replacing each maximal ill-formed subsequence by one U+FFFD,
// and appends the units to out.
void AppendUtf8Carefully(const uint8_t* bytes, size_t size, std::u16string& out) {
    const size_t start = out.size();
    out.resize(start + size);  // one unit per byte is enough: only four-byte sequences give two
    char16_t* end = out.data() + start;
    size_t i = 0;
    while (i < size) {
        const uint8_t lead = bytes[i++];
        const Utf8Lead info = kLeads[lead];
        if (info.length == 1) {
            *end++ = lead;
            continue;
        }
        if (info.length == 0) {
            *end++ = kReplacement;
            continue;
        }
        // Take continuation bytes while they fit; the first one that does not ends the ill-formed
        // part and is decoded afresh.
        char32_t cp = lead & (0x7F >> info.length);
        int taken = 1;
        while (taken < info.length && i < size) {
            const uint8_t minByte = taken == 1 ? info.secondMin : 0x80;
            const uint8_t maxByte = taken == 1 ? info.secondMax : 0xBF;
            if (bytes[i] < minByte || bytes[i] > maxByte) break;
            cp = (cp << 6) | (bytes[i++] & 0x3F);
            ++taken;
        }
        end = taken == info.length ? AppendUtf16(end, cp) : AppendUtf16(end, kReplacement);
    }
    out.resize(end - out.data());
}

#if defined(__SSE2__)
// Widens sixteen bytes at `bytes` to units at out and returns how many of them, from the first,
// are ASCII and so are kept.
size_t WidenAscii(const uint8_t* bytes, char16_t* out) {
    const __m128i block = Load(bytes);
    Store(out, _mm_unpacklo_epi8(block, _mm_setzero_si128()));
    Store(out + 8, _mm_unpackhi_epi8(block, _mm_setzero_si128()));
    const unsigned notAscii = Mask(block);
    return notAscii == 0 ? 16 : __builtin_ctz(notAscii);
}
#endif

bool IsThreeByteUnit(char32_t cp) { return cp >= 0x800 && !IsSurrogate(cp); }

// The unit of the three bytes in the low 24 bits of word (the first byte lowest), or 0 when they
// are not a well-formed three-byte sequence (a wrong lead or continuation byte, an overlong form,
// a surrogate).
char16_t ThreeByteUnit(uint64_t word) {
    if ((word & 0xC0C0F0) != 0x8080E0) return 0;
    const char32_t cp = ((word & 0x0F) << 12) | ((word >> 2) & 0xFC0) | ((word >> 16) & 0x3F);
    return IsThreeByteUnit(cp) ? static_cast<char16_t>(cp) : 0;
}

// Eight bytes from `bytes` with the first lowest.
uint64_t LoadLittleEndian(const uint8_t* bytes) {
    uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    return word;
}

// Decodes a run of three-byte sequences, two at a time (the bulk of CJK text); returns the bytes
// taken, a multiple of six.
size_t DecodeThreeByteRun(const uint8_t* bytes, size_t size, char16_t*& out) {
    size_t i = 0;
    while (size - i >= 8) {
        const uint64_t word = LoadLittleEndian(bytes + i);
        const char16_t first = ThreeByteUnit(word), second = ThreeByteUnit(word >> 24);
        if (first == 0 || second == 0) break;
        out[0] = first;
        out[1] = second;
        out += 2;
        i += 6;
    }
    return i;
}

// Decodes well-formed text into [out, outEnd), which has room for the units the measure
// counted; returns where it stopped: at size, or at the first sequence that is not well-formed.
size_t DecodeUtf16(const uint8_t* bytes, size_t size, char16_t*& end, const char16_t* outEnd) {
    char16_t* out = end;
    size_t i = 0;
    while (i < size) {
        const uint8_t b0 = bytes[i];
        if (b0 < 0x80) {
#if defined(__SSE2__)
            // Sixteen bytes widened at once where the result has room for them; the ones up to the
            // first that is not ASCII are kept.
            if (i + 16 <= size && outEnd - out >= 16) {
                const size_t taken = WidenAscii(bytes + i, out);
                i += taken;
                out += taken;
                continue;
            }
#endif
            *out++ = b0;
            ++i;
            continue;
        }
        if (const size_t run = DecodeThreeByteRun(bytes + i, size - i, out)) {
            i += run;
            continue;
        }
        if (size - i >= 3) {
            if (const char16_t unit = ThreeByteUnit(bytes[i] | (bytes[i + 1] << 8) | (bytes[i + 2] << 16))) {
                *out++ = unit;
                i += 3;
                continue;
            }
        }
        const Utf8Lead lead = kLeads[b0];
        if (lead.length == 0 || size - i < lead.length) break;
        const uint8_t b1 = bytes[i + 1];
        if (b1 < lead.secondMin || b1 > lead.secondMax) break;
        if (lead.length == 2) {
            *out++ = static_cast<char16_t>(((b0 & 0x1F) << 6) | (b1 & 0x3F));
            i += 2;
            continue;
        }
        const uint8_t b2 = bytes[i + 2], b3 = lead.length == 4 ? bytes[i + 3] : 0;
        if (lead.length == 3 || !IsContinuation(b2) || !IsContinuation(b3)) break;  // a good three-byte one was taken above
        out = AppendUtf16(out, ((b0 & 0x07) << 18) | ((b1 & 0x3F) << 12) | ((b2 & 0x3F) << 6) | (b3 & 0x3F));
        i += 4;
    }
    end = out;
    return i;
}

}  // namespace

std::string Utf16ToUtf8(const char16_t* text, size_t length) {
    if (!text) return {};
    const Utf16Extent extent = MeasureUtf16(text, length);
    std::string out(extent.bytes + kSpareBytes, '\0');
    EncodeUtf8(text, extent.units, out.data(), out.data() + out.size());
    out.resize(extent.bytes);
    return out;
}

std::string Utf16ToUtf8(const std::u16string& text) { return Utf16ToUtf8(text.data(), text.size()); }

std::u16string Utf8ToUtf16(const std::string& text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const Utf8Extent extent = MeasureUtf8(bytes, text.size());
    std::u16string out(extent.units, u'\0');
    char16_t* end = out.data();
    const size_t decoded = DecodeUtf16(bytes, extent.bytes, end, out.data() + out.size());
    out.resize(end - out.data());
    // Ill-formed text: the rest, from the sequence the quick path stopped at, goes carefully.
    if (decoded < extent.bytes) AppendUtf8Carefully(bytes + decoded, extent.bytes - decoded, out);
    return out;
}

}  // namespace ORV
