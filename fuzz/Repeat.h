#pragma once
// Large inputs from small ones: an input that starts with kRepeatMark is a list of fragments, each
// repeated a number of times, which the target expands before the reader sees it, so that
// libFuzzer can make objects of 100,000 members, templates of 10,000 properties or GIFs of
// 100,000 frames by mutating a few bytes. Any other input is read as it is.
//
//   "\0RPT" then segments: count (4 bytes, little-endian), length (2 bytes), fragment bytes
//
// The count's low 24 bits repeat the fragment (0 to 16,777,215 times); bit 24 numbers it: each
// zero byte of the fragment becomes the repetition's number in decimal (distinct keys). A
// segment cut short takes the bytes there are. The expansion stops at kMaxExpanded bytes (the
// last repetition cut there), so that an input costs the reader a bounded time and memory.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace fuzz {

constexpr std::string_view kRepeatMark{"\0RPT", 4};
constexpr size_t kMaxExpanded = 8u << 20;

// The input as the reader gets it: data itself, or its expansion written into storage.
inline std::string_view ExpandRepeats(const uint8_t* data, size_t size, std::string& storage) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (!input.starts_with(kRepeatMark)) return input;
    storage.clear();
    size_t at = kRepeatMark.size();
    while (at + 6 <= size && storage.size() < kMaxExpanded) {
        uint32_t count = 0;
        uint16_t length = 0;
        std::memcpy(&count, data + at, 4);
        std::memcpy(&length, data + at + 4, 2);
        at += 6;
        const std::string_view fragment = input.substr(at, length);
        at += fragment.size();
        const bool numbered = count & (1u << 24);
        for (uint32_t i = 0; i < (count & 0xFFFFFFu) && storage.size() < kMaxExpanded; ++i) {
            if (!numbered) {
                storage.append(fragment.substr(0, kMaxExpanded - storage.size()));
                continue;
            }
            const std::string number = std::to_string(i);
            for (char c : fragment) {
                if (c) storage.push_back(c);
                else storage.append(number);
            }
        }
    }
    if (storage.size() > kMaxExpanded) storage.resize(kMaxExpanded);
    return storage;
}

// The same for a target's entry point: the bytes it reads, valid until the next call.
struct Bytes {
    const uint8_t* data;
    size_t size;
};
inline Bytes Expanded(const uint8_t* data, size_t size) {
    static std::string storage;
    const std::string_view bytes = ExpandRepeats(data, size, storage);
    return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
}

}  // namespace fuzz
