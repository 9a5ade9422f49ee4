#pragma once
// The per-state looks of a control's edit graphic through the control's flat functions: the edit
// control and the number edit hand the state number through to the graphic unchanged.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "OrvelleKernelCtrls.h"
#include "orv/Alloc.h"

namespace skintest {

// A control's flat per-state setters and getters.
template <class T>
struct FlatEditStates {
    void (*setBorderColor)(T*, int32_t, ORVColor);
    ORVColor (*getBorderColor)(T*, int32_t);
    void (*setBorderSize)(T*, int32_t, int32_t);
    int32_t (*getBorderSize)(T*, int32_t);
    void (*setBorderType)(T*, int32_t, int32_t);
    int32_t (*getBorderType)(T*, int32_t);
    void (*setFontSize)(T*, int32_t, int32_t);
    int32_t (*getFontSize)(T*, int32_t);
    void (*setFontColor)(T*, int32_t, ORVColor);
    ORVColor (*getFontColor)(T*, int32_t);
    void (*setFontFamily)(T*, int32_t, const ORVStrRecord*);
    void (*getFontFamily)(T*, int32_t, ORVOutStrRecord*);
};

// Every state 0 to 4 reads back what was written to it, apart from the others; a number that is
// no state (-1, 5, 99, INT_MIN) changes none of them and reads the neutral value.
template <class T>
void ExpectEachStateKeepsItsOwnLooks(T* flat, const FlatEditStates<T>& f) {
    // Each accessor writes a value made from a seed and reads it back as text.
    struct Accessor {
        const char* name;
        std::function<void(int32_t state, int seed)> write;
        std::function<std::string(int32_t state)> read;
        std::function<std::string(int seed)> value;
        std::string neutral;
    };
    auto colour = [](int seed) { return 0xff000000u | static_cast<uint32_t>(seed * 0x030507); };
    auto number = [](int base) { return [base](int seed) { return std::to_string(base + seed); }; };
    auto lineType = [](int seed) { return seed % 3; };  // 0 solid, 1 dash, 2 dot
    auto familyName = [](int seed) { return "Family" + std::to_string(seed); };
    const std::vector<Accessor> accessors{
        {"BorderColor", [&](int32_t s, int seed) { f.setBorderColor(flat, s, colour(seed)); },
         [&](int32_t s) { return std::to_string(f.getBorderColor(flat, s)); },
         [&](int seed) { return std::to_string(colour(seed)); }, "0"},
        {"BorderSize", [&](int32_t s, int seed) { f.setBorderSize(flat, s, 20 + seed); },
         [&](int32_t s) { return std::to_string(f.getBorderSize(flat, s)); }, number(20), "0"},
        {"BorderType", [&](int32_t s, int seed) { f.setBorderType(flat, s, lineType(seed)); },
         [&](int32_t s) { return std::to_string(f.getBorderType(flat, s)); },
         [&](int seed) { return std::to_string(lineType(seed)); }, "0"},
        {"FontSize", [&](int32_t s, int seed) { f.setFontSize(flat, s, 10 + seed); },
         [&](int32_t s) { return std::to_string(f.getFontSize(flat, s)); }, number(10), "0"},
        {"FontColor", [&](int32_t s, int seed) { f.setFontColor(flat, s, colour(seed)); },
         [&](int32_t s) { return std::to_string(f.getFontColor(flat, s)); },
         [&](int seed) { return std::to_string(colour(seed)); }, "0"},
        {"FontFamily",
         [&](int32_t s, int seed) {
             const std::string name = familyName(seed);
             const ORVStrRecord record{name.c_str(), static_cast<uint32_t>(name.size())};
             f.setFontFamily(flat, s, &record);
         },
         [&](int32_t s) {
             ORVOutStrRecord out{nullptr, 0};
             f.getFontFamily(flat, s, &out);
             std::string text = out.text ? std::string(out.text, out.length) : std::string();
             ORV::Free(out.text);
             return text;
         },
         familyName, ""},
    };
    // State s gets seed s + 1: neighbouring states, and states 1 and 3, differ in every value.
    for (const Accessor& a : accessors) {
        SCOPED_TRACE(a.name);
        for (int32_t state = 0; state < 5; ++state) a.write(state, state + 1);
        for (int32_t state = 0; state < 5; ++state) EXPECT_EQ(a.read(state), a.value(state + 1)) << "state " << state;
        for (int32_t unknown : {-1, 5, 99, INT_MIN}) {
            a.write(unknown, 9);
            EXPECT_EQ(a.read(unknown), a.neutral) << "state " << unknown;
        }
        for (int32_t state = 0; state < 5; ++state) EXPECT_EQ(a.read(state), a.value(state + 1)) << "state " << state;
    }
}

}  // namespace skintest
