#pragma once
// A value as a tree, apart from handles: what scripts produce and read, on both sides of the
// page process's boundary.
#include <cstdint>
#include <string>
#include <vector>

#include "weq/weq.h"

namespace weq {

struct Var {
    WEQValueType type = WEQ_VALUE_NULL;
    bool boolean = false;
    int32_t integer = 0;
    double number = 0;
    std::u16string text;
    std::vector<Var> items;

    static Var Null() { return {}; }
    static Var Bool(bool value);
    static Var Int(int32_t value);
    static Var Double(double value);
    static Var String(std::u16string value);
    static Var Array(std::vector<Var> items);
};

// Arrays nest at most this deep, and a value's arrays hold at most this many elements in all.
constexpr int kMaxVarDepth = 32;
constexpr size_t kMaxVarItems = 1048576;

}  // namespace weq
