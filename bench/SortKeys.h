#pragma once
// The texts that the sort benchmarks put into the sort column, shared by every program that sorts
// so that all of them order the same keys. Keys are seven decimal digits: random ones spread evenly
// over every leading digit; sorted ones rise from 1000000 to 9999999 over the rows (none starts at
// "0"); all-equal ones are one mid-range value.
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace bench {

enum class KeyKind { Random = 0, Sorted = 1, AllEqual = 2 };

inline std::vector<std::string> SortKeys(int rows, KeyKind kind) {
    constexpr unsigned kLow = 1000000, kSpan = 9000000;  // sorted keys: [kLow, kLow + kSpan)
    std::mt19937 random(7);
    std::uniform_int_distribution<unsigned> any(0, 9999999);
    std::vector<std::string> keys;
    keys.reserve(rows > 0 ? size_t(rows) : 0);
    for (int r = 0; r < rows; ++r) {
        unsigned value = 5000000;
        if (kind == KeyKind::Random) value = any(random);
        if (kind == KeyKind::Sorted) value = kLow + static_cast<unsigned>(uint64_t{kSpan} * unsigned(r) / unsigned(rows));
        char key[16];
        std::snprintf(key, sizeof key, "%07u", value);
        keys.emplace_back(key);
    }
    return keys;
}

}  // namespace bench
