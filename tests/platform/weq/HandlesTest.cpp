// Value, array, rectangle and layout handles: kinds and the reads across kinds, deep copies,
// ownership of handles that getters return, and the counting of leaks and misuse.
#include <cmath>
#include <limits>
#include <string>

#include "WeqTestSupport.h"

namespace {

using weq::inspect::Handles;
using weqtest::WeqTest;

// Calls the library's C functions on values, arrays, rectangles and layouts and compares what they
// return, and what Handles() counts, with fixed expectations. Handles sit in holders such as
// CWEQValue, or stay bare where a getter's owner keeps them or the test deletes them by hand.
// Misuse tests expect exact totals, so the diagnostics must start at zero, and each of those tests
// resets them as its last step or just before checking the reset.
class WeqHandlesTest : public WeqTest {};

// One row of the conversion table. make is a plain function pointer, so its lambdas cannot
// capture, and each handle is created when the loop reaches its row.
struct ReadCase {
    const char* name;
    WEQValue (*make)();
    WEQValueType type;
    bool asBool;
    int asInt;
    const char16_t* asText;  // null: no text
};

// Reads every value through every getter. Doubles lose their fraction toward zero (2.9 gives 2,
// -2.9 gives -2), 1e20 is held at the largest int, and NaN reads as false and 0. Text gives 0 as
// an int, and is true only when it is not empty. A string made from a null pointer is still of the
// string kind, with empty text.
TEST_F(WeqHandlesTest, EachKindReadsAsEveryKind) {
    const ReadCase cases[] = {
        {"null", [] { return WEQ_Value_CreateNull(); }, WEQ_VALUE_NULL, false, 0, nullptr},
        {"int 0", [] { return WEQ_Value_CreateInt(0); }, WEQ_VALUE_INT, false, 0, nullptr},
        {"int -7", [] { return WEQ_Value_CreateInt(-7); }, WEQ_VALUE_INT, true, -7, nullptr},
        {"bool true", [] { return WEQ_Value_CreateBool(true); }, WEQ_VALUE_BOOL, true, 1, nullptr},
        {"double 2.9", [] { return WEQ_Value_CreateDouble(2.9); }, WEQ_VALUE_DOUBLE, true, 2, nullptr},
        {"double -2.9", [] { return WEQ_Value_CreateDouble(-2.9); }, WEQ_VALUE_DOUBLE, true, -2, nullptr},
        {"double 1e20", [] { return WEQ_Value_CreateDouble(1e20); }, WEQ_VALUE_DOUBLE, true, 2147483647, nullptr},
        {"double NaN", [] { return WEQ_Value_CreateDouble(std::nan("")); }, WEQ_VALUE_DOUBLE, false, 0, nullptr},
        {"string", [] { return WEQ_Value_CreateString("ab"); }, WEQ_VALUE_STRING, true, 0, u"ab"},
        {"empty string", [] { return WEQ_Value_CreateString(""); }, WEQ_VALUE_STRING, false, 0, u""},
        {"null string", [] { return WEQ_Value_CreateString(nullptr); }, WEQ_VALUE_STRING, false, 0, u""},
    };
    for (const ReadCase& c : cases) {
        CWEQValue value(c.make());
        EXPECT_EQ(WEQ_Value_GetType(value.Get()), c.type) << c.name;
        EXPECT_EQ(WEQ_Value_GetBool(value.Get()), c.asBool) << c.name;
        EXPECT_EQ(WEQ_Value_GetInt(value.Get()), c.asInt) << c.name;
        const char16_t* text = WEQ_Value_GetWString(value.Get());
        if (c.asText)
            EXPECT_EQ(std::u16string(text ? text : u"(null)"), c.asText) << c.name;
        else
            EXPECT_EQ(text, nullptr) << c.name;
        EXPECT_EQ(WEQ_Value_GetArray(value.Get()), 0u) << c.name;
    }
}

TEST_F(WeqHandlesTest, TextKeepsEveryUnitAndTheValueOwnsIt) {
    // Quotes, a backslash, line breaks, the two Unicode separators, Chinese and an emoji. The
    // emoji needs two UTF-16 units (D83D DE00) but four UTF-8 bytes, so the UTF-8 route below must
    // rebuild the pair.
    const std::u16string text = u"a\"b\\c\r\n\u2028\u2029中文\U0001F600";
    CWEQValue wide(WEQ_Value_CreateWString(text.c_str()));
    EXPECT_EQ(std::u16string(WEQ_Value_GetWString(wide.Get())), text);
    CWEQValue fromUtf8(WEQ_Value_CreateString(weqtest::ToUtf8(text).c_str()));
    EXPECT_EQ(std::u16string(WEQ_Value_GetWString(fromUtf8.Get())), text);
    // The pointer stays valid as long as the value does.
    const char16_t* kept = WEQ_Value_GetWString(wide.Get());
    // Creating a second string would overwrite the first one's text if both shared one conversion
    // buffer.
    CWEQValue other(WEQ_Value_CreateString("x"));
    EXPECT_EQ(std::u16string(kept), text);
}

TEST_F(WeqHandlesTest, ArraysAreCopiedDeeplyAndTheirElementsBelongToThem) {
    CWEQArray inner(WEQ_Array_CreateArray());
    CWEQValue one(WEQ_Value_CreateInt(1));
    CWEQValue two(WEQ_Value_CreateString("two"));
    ASSERT_TRUE(WEQ_Array_AddValue(inner.Get(), one.Get()));
    ASSERT_TRUE(WEQ_Array_AddValue(inner.Get(), two.Get()));
    // nested takes its own copy of inner while inner has two elements.
    CWEQValue nested(WEQ_Value_CreateArray(inner.Get()));
    CWEQArray outer(WEQ_Array_CreateArray());
    ASSERT_TRUE(WEQ_Array_AddValue(outer.Get(), nested.Get()));

    CWEQArray copy(WEQ_Array_CreateArrayByAnother(outer.Get()));
    // inner now has three elements, yet the array read through copy below must still have two.
    WEQ_Array_AddValue(inner.Get(), one.Get());  // changes neither outer nor the copy
    ASSERT_EQ(WEQ_Array_GetLength(copy.Get()), 1);
    const WEQValue first = WEQ_Array_GetValue(copy.Get(), 0);
    EXPECT_EQ(WEQ_Value_GetType(first), WEQ_VALUE_ARRAY);
    const WEQArray items = WEQ_Value_GetArray(first);
    ASSERT_EQ(WEQ_Array_GetLength(items), 2);
    EXPECT_EQ(WEQ_Value_GetInt(WEQ_Array_GetValue(items, 0)), 1);
    EXPECT_EQ(std::u16string(WEQ_Value_GetWString(WEQ_Array_GetValue(items, 1))), u"two");
    // With two elements the valid indexes are 0 and 1; one past the end and a negative index both
    // give handle 0.
    EXPECT_EQ(WEQ_Array_GetValue(items, 2), 0u);
    EXPECT_EQ(WEQ_Array_GetValue(items, -1), 0u);

    // Elements and nested arrays are not the caller's: only the five holders count.
    EXPECT_EQ(Handles().values, 3u);
    // These are inner, outer and copy; the arrays nested inside outer and copy add nothing to the
    // count.
    EXPECT_EQ(Handles().arrays, 3u);
    // A handle from a getter cannot be deleted by the caller; the try is counted.
    WEQ_Value_DeleteValue(first);
    EXPECT_EQ(Handles().foreignDeletes, 1u);
    // The refused delete leaves the element usable, still with its kind.
    EXPECT_EQ(WEQ_Value_GetType(first), WEQ_VALUE_ARRAY);
    weq::inspect::ResetHandleDiagnostics();
}

TEST_F(WeqHandlesTest, ElementsOfADeletedArrayAreGoneWithIt) {
    // A bare handle, because the array has to go in the middle of the test.
    WEQArray array = WEQ_Array_CreateArray();
    CWEQValue one(WEQ_Value_CreateInt(1));
    WEQ_Array_AddValue(array, one.Get());
    const WEQValue element = WEQ_Array_GetValue(array, 0);
    WEQ_Array_DeleteArray(array);
    // The element held 1; after its array is deleted, its handle reads as 0 and the read counts as
    // one stale use.
    EXPECT_EQ(WEQ_Value_GetInt(element), 0);
    EXPECT_EQ(Handles().staleUses, 1u);
    weq::inspect::ResetHandleDiagnostics();
}

TEST_F(WeqHandlesTest, ValueCopiesAreIndependent) {
    CWEQValue original(WEQ_Value_CreateString("abc"));
    CWEQValue copy(WEQ_Value_CreateValue(original.Get()));
    EXPECT_NE(copy.Get(), original.Get());
    EXPECT_EQ(std::u16string(WEQ_Value_GetWString(copy.Get())), u"abc");
    // Copying handle 0 yields a real value of the null kind, not handle 0.
    CWEQValue ofNothing(WEQ_Value_CreateValue(0));
    EXPECT_EQ(WEQ_Value_GetType(ofNothing.Get()), WEQ_VALUE_NULL);
}

TEST_F(WeqHandlesTest, RectanglesAndLayouts) {
    CWEQRect rect(WEQ_Rect_Create(1, 2, 30, 40));
    EXPECT_EQ(WEQ_Rect_GetLeft(rect.Get()), 1);
    EXPECT_EQ(WEQ_Rect_GetTop(rect.Get()), 2);
    EXPECT_EQ(WEQ_Rect_GetRight(rect.Get()), 30);
    EXPECT_EQ(WEQ_Rect_GetBottom(rect.Get()), 40);
    CWEQRect copy(WEQ_Rect_CreateByAnother(rect.Get()));
    EXPECT_TRUE(WEQ_Rect_EqualAnother(rect.Get(), copy.Get()));
    // Only the bottom edge changes, from 40 to 41, which shows both that equality looks at it and
    // that the copy is separate.
    WEQ_Rect_Set(copy.Get(), 1, 2, 30, 41);
    EXPECT_FALSE(WEQ_Rect_EqualAnother(rect.Get(), copy.Get()));
    CWEQRect empty(WEQ_Rect_CreateNull());
    CWEQRect ofNothing(WEQ_Rect_CreateByAnother(0));
    EXPECT_TRUE(WEQ_Rect_EqualAnother(empty.Get(), ofNothing.Get()));
    // A null rectangle is still an object, so it does not equal handle 0.
    EXPECT_FALSE(WEQ_Rect_EqualAnother(empty.Get(), 0));

    WEQLayout layout = WEQ_Layout_CreateNull();
    // Setters and getters are paired by index, so both tables must keep the same order and the
    // loops' count of 8 must match their length.
    void (*const setters[])(WEQLayout, int) = {WEQ_Layout_SetHorAlign,   WEQ_Layout_SetHorValue,
                                               WEQ_Layout_SetHorSpaceType, WEQ_Layout_SetWidthValue,
                                               WEQ_Layout_SetVerAlign,   WEQ_Layout_SetVerValue,
                                               WEQ_Layout_SetVerSpaceType, WEQ_Layout_SetHeightValue};
    int (*const getters[])(WEQLayout) = {WEQ_Layout_GetHorAlign,   WEQ_Layout_GetHorValue,
                                         WEQ_Layout_GetHorSpaceType, WEQ_Layout_GetWidthValue,
                                         WEQ_Layout_GetVerAlign,   WEQ_Layout_GetVerValue,
                                         WEQ_Layout_GetVerSpaceType, WEQ_Layout_GetHeightValue};
    // Each field gets its own number, 10 to 17, so a field copied to the wrong place shows: index
    // 3 writes width value 13, and getter 3 must read 13 from the copy.
    for (int i = 0; i < 8; ++i) setters[i](layout, 10 + i);
    WEQLayout other = WEQ_Layout_CreateNull();
    EXPECT_TRUE(WEQ_Layout_FromAnother(other, layout));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(getters[i](other), 10 + i) << i;
    WEQ_Layout_Delete(layout);
    WEQ_Layout_Delete(other);
}

TEST_F(WeqHandlesTest, LiveHandlesAreCounted) {
    // Comparing with a baseline keeps the test independent of handles that are already live.
    const weq::inspect::HandleCounts before = Handles();
    const WEQValue value = WEQ_Value_CreateNull();
    const WEQArray array = WEQ_Array_CreateArray();
    const WEQRect rect = WEQ_Rect_CreateNull();
    const WEQLayout layout = WEQ_Layout_CreateNull();
    const weq::inspect::HandleCounts during = Handles();
    EXPECT_EQ(during.values, before.values + 1);
    EXPECT_EQ(during.arrays, before.arrays + 1);
    EXPECT_EQ(during.rects, before.rects + 1);
    EXPECT_EQ(during.layouts, before.layouts + 1);
    WEQ_Value_DeleteValue(value);
    WEQ_Array_DeleteArray(array);
    WEQ_Rect_Delete(rect);
    WEQ_Layout_Delete(layout);
    EXPECT_EQ(Handles().values, before.values);
}

TEST_F(WeqHandlesTest, MisuseIsDetectedAndHarmless) {
    const WEQValue value = WEQ_Value_CreateInt(5);
    WEQ_Value_DeleteValue(value);
    // Counted as a double delete and not as a stale use; the two stale uses below come from the
    // two reads.
    WEQ_Value_DeleteValue(value);  // double delete
    EXPECT_EQ(Handles().doubleDeletes, 1u);
    EXPECT_EQ(WEQ_Value_GetInt(value), 0);  // stale use
    EXPECT_EQ(WEQ_Value_GetWString(value), nullptr);
    EXPECT_EQ(Handles().staleUses, 2u);

    const WEQRect rect = WEQ_Rect_Create(0, 0, 1, 1);
    // A handle of the wrong kind counts as an invalid use, like the number below that was never
    // issued, which makes two.
    WEQ_Value_DeleteValue(rect);                 // a rectangle is no value
    EXPECT_EQ(WEQ_Value_GetInt(0x1234), 0);      // never issued
    EXPECT_EQ(Handles().invalidUses, 2u);
    EXPECT_EQ(WEQ_Rect_GetRight(rect), 1);       // the rectangle is untouched
    WEQ_Rect_Delete(rect);

    // Handle 0 is "none": harmless and not counted.
    WEQ_Value_DeleteValue(0);
    WEQ_Array_DeleteArray(0);
    EXPECT_EQ(WEQ_Array_GetLength(0), 0);
    EXPECT_EQ(Handles().invalidUses, 2u);
    // One double delete, two stale uses and two invalid uses make five; the calls with handle 0
    // add none.
    EXPECT_EQ(weq::inspect::HandleProblems().size(), 5u);
    weq::inspect::ResetHandleDiagnostics();
    EXPECT_EQ(Handles().doubleDeletes, 0u);
}

}  // namespace
