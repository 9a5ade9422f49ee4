// Conventions of the flat function interface: records, text and array output grown with
// ORVRealloc, bools, colours, the guard every flat function has and the _New/_Delete pair,
// through flat functions of test classes written from a method list as the controls' are.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "FlatWidget.h"
#include "FlatWidgetFlat.h"
#include "TestControls.h"
#include "frame/Flat.h"
#include "orv/Alloc.h"
#include "orvengine/Inspect.h"

extern "C" {
// Checks the flat conventions by three routes: the ORV::flat converters called directly, the flat
// functions written for the two widget classes, and a pair of functions compiled as C. The widget
// methods defined here either store and return plain values or throw, which gives the guard around
// the flat functions something to catch. Tests that use the FlatTest fixture count the allocator's
// live blocks to show that grown buffers are reused and released. A buffer that a record received
// is the caller's to free with ORV::Free, and each object from _New goes back to its own _Delete.
void FlatRecordLayoutFromC(size_t sizes[9]);
uint32_t FlatRecordTextLengthFromC(const ORVStrRecord* record);
}

namespace flattest {

int FlatWidget::destroyed = 0;
int PlainWidget::destroyed = 0;

void FlatWidget::SetText(const ORV::StrWrapper& value) { text = value.ToStdString(); }
ORV::StrWrapper FlatWidget::GetText() { return ORV::StrWrapper(text); }
void FlatWidget::SetFlag(bool value) { flag = value; }
bool FlatWidget::IsFlag() { return flag; }
void FlatWidget::ThrowSetText(const ORV::StrWrapper& value) {
    // Stores the text before throwing, so that a test can see that work done before an exception
    // is kept.
    SetText(value);
    throw std::bad_alloc();
}
// Position 5 lies past the end of a one-character string, so substr throws std::out_of_range
// before any result exists.
ORV::StrWrapper FlatWidget::ThrowGetText() { return ORV::StrWrapper(std::string("x").substr(5)); }
int FlatWidget::ThrowInt() { throw std::bad_alloc(); }
double FlatWidget::ThrowDouble() { throw std::length_error("vector"); }
// An int is not a std::exception, so a guard that catches only that class would let this one
// through.
ORV::Color FlatWidget::ThrowColor() { throw 7; }
ORV::CArea FlatWidget::ThrowArea() { throw std::bad_alloc(); }

}  // namespace flattest

using flattest::FlatWidget;
using flattest::PlainWidget;

// The body of FlatWidget_ThrowByHand, written by hand, which throws.
int32_t FlatThrowByHand(FlatWidget*) { throw std::bad_alloc(); }

namespace {

// Live blocks of the engine's allocator, relative to the start of the test.
class FlatTest : public ::testing::Test {
protected:
    long Blocks() const { return orvengine::LiveAllocations() - m_start; }

private:
    // Read when the fixture is built, before the test body runs, so blocks that were already live
    // cancel out: 12 at the start and 13 now make Blocks() return 1.
    long m_start = orvengine::LiveAllocations();
};

TEST_F(FlatTest, OutTextGrowsTheCallersBuffer) {
    // The length of 77 belongs to no buffer. It must be overwritten, not taken as room that is
    // already there.
    ORVOutStrRecord record{nullptr, 77};
    ORV::flat::OutText(&record, "OK");
    ASSERT_NE(record.text, nullptr);
    EXPECT_EQ(record.length, 2u);
    EXPECT_EQ(std::memcmp(record.text, "OK", 3), 0);  // the text and its NUL
    EXPECT_EQ(Blocks(), 1);
    const std::string longer = "a longer text than before, 中文 included";
    ORV::flat::OutText(&record, longer);
    // The length counts bytes, not characters: each of the two Chinese characters takes three
    // bytes in UTF-8.
    EXPECT_EQ(record.length, longer.size());
    EXPECT_EQ(std::string(record.text), longer);
    EXPECT_EQ(Blocks(), 1);  // the same buffer, grown
    ORV::flat::OutText(&record, ORV::StrWrapper(""));
    EXPECT_EQ(record.length, 0u);
    // An empty text still has a buffer holding its NUL, so the record must be freed even at length
    // 0.
    EXPECT_EQ(record.text[0], '\0');
    ORV::Free(record.text);
    EXPECT_EQ(Blocks(), 0);
    ORV::flat::OutText(nullptr, "ignored");  // no record: nothing happens
    EXPECT_EQ(Blocks(), 0);
}

TEST_F(FlatTest, TextInAndOutThroughFlatFunctions) {
    FlatWidget* widget = FlatWidget_New(nullptr);
    const ORVStrRecord in{"按钮 text", 1};  // only the text is read, never the length
    FlatWidget_SetText(widget, &in);
    ORVOutStrRecord out{nullptr, 0};
    FlatWidget_GetText(widget, &out);
    EXPECT_EQ(std::string(out.text), "按钮 text");
    // In UTF-8 that is 6 bytes for the two Chinese characters and 5 for " text", 11 in all,
    // although the input record claimed 1.
    EXPECT_EQ(out.length, std::strlen("按钮 text"));
    const ORVStrRecord nullText{nullptr, 5};
    FlatWidget_SetText(widget, &nullText);
    EXPECT_EQ(widget->text, "");
    // Set to something else first; otherwise the empty text from the previous call would hide a
    // null record that was ignored.
    widget->text = "x";
    FlatWidget_SetText(widget, nullptr);
    EXPECT_EQ(widget->text, "");
    ORV::Free(out.text);
    FlatWidget_Delete(widget);
    EXPECT_EQ(Blocks(), 0);
}

TEST_F(FlatTest, ArrayOfThreeStrings) {
    // Framework strings take blocks of their own: count from here.
    const std::vector<ORV::StrWrapper> five{ORV::StrWrapper("a"), ORV::StrWrapper("bb"), ORV::StrWrapper("ccc"),
                                            ORV::StrWrapper("dddd"), ORV::StrWrapper("eeeee")};
    const long start = Blocks();
    ORVArrayRecord record{nullptr, 0};
    const std::vector<std::string> three{"one", "", "three"};
    ORV::flat::OutTexts(&record, three);
    ASSERT_EQ(record.count, 3u);
    auto* elements = static_cast<ORVOutStrRecord*>(record.data);
    for (size_t i = 0; i < three.size(); ++i) {
        ASSERT_NE(elements[i].text, nullptr);
        EXPECT_EQ(elements[i].length, three[i].size());
        // Comparing one byte more than the size takes in the NUL. For the empty second text, that
        // NUL is all there is to compare.
        EXPECT_EQ(std::memcmp(elements[i].text, three[i].c_str(), three[i].size() + 1), 0);
    }
    EXPECT_EQ(Blocks() - start, 4);  // the array and three texts

    // Growing: the added slots start with null texts and get their own buffers.
    ORV::flat::OutTexts(&record, five);
    ASSERT_EQ(record.count, 5u);
    // Read from the record again, because growing the array may have moved it and left the old
    // pointer dangling.
    elements = static_cast<ORVOutStrRecord*>(record.data);
    for (size_t i = 0; i < five.size(); ++i) EXPECT_EQ(std::string(elements[i].text), five[i].ToStdString());
    // The array and five texts: the first three slots keep their buffers and only two new ones are
    // added.
    EXPECT_EQ(Blocks() - start, 6);

    // Shrinking frees the texts of the dropped slots.
    const std::vector<std::string> one{"only"};
    ORV::flat::OutTexts(&record, one);
    ASSERT_EQ(record.count, 1u);
    EXPECT_EQ(std::string(static_cast<ORVOutStrRecord*>(record.data)[0].text), "only");
    // Of the six blocks, the four texts of the dropped slots are gone, which leaves the array and
    // one text.
    EXPECT_EQ(Blocks() - start, 2);

    // The caller releases everything through the engine's allocator.
    ORV::Free(static_cast<ORVOutStrRecord*>(record.data)[0].text);
    // The array goes after the text, because the pointer to the text is stored in it.
    ORV::Free(record.data);
    EXPECT_EQ(Blocks() - start, 0);
}

TEST_F(FlatTest, ArraysOfIntegersAndPointers) {
    ORVArrayRecord ints{nullptr, 0};
    const std::vector<int32_t> values{7, -1, INT32_MAX, INT32_MIN};
    ORV::flat::OutInts(&ints, values);
    ASSERT_EQ(ints.count, 4u);
    EXPECT_EQ(std::vector<int32_t>(static_cast<int32_t*>(ints.data), static_cast<int32_t*>(ints.data) + 4), values);
    // The span owns nothing and only views ints.data, so it is used up before the next OutInts
    // changes that buffer.
    const std::span<const int32_t> read = ORV::flat::InArray<int32_t>(&ints);
    EXPECT_EQ(std::vector<int32_t>(read.begin(), read.end()), values);
    ORV::flat::OutInts(&ints, std::vector<int32_t>{});
    EXPECT_EQ(ints.count, 0u);
    ORV::Free(ints.data);

    int a = 0, b = 0;
    ORVArrayRecord pointers{nullptr, 0};
    const std::vector<void*> objects{&a, nullptr, &b};
    ORV::flat::OutPointers(&pointers, objects);
    ASSERT_EQ(pointers.count, 3u);
    EXPECT_EQ(static_cast<void**>(pointers.data)[0], &a);
    // A null pointer is an element like the others: it keeps its place and counts towards the 3.
    EXPECT_EQ(static_cast<void**>(pointers.data)[1], nullptr);
    EXPECT_EQ(static_cast<void**>(pointers.data)[2], &b);
    // Frees only the array of addresses; a and b are locals and were never the record's.
    ORV::Free(pointers.data);
    EXPECT_EQ(Blocks(), 0);

    EXPECT_TRUE(ORV::flat::InArray<int32_t>(nullptr).empty());
    const ORVArrayRecord noData{nullptr, 5};
    // A count of 5 with null data must give an empty span, or a caller's loop would read through a
    // null pointer.
    EXPECT_TRUE(ORV::flat::InArray<int32_t>(&noData).empty());
    ORV::flat::OutInts(nullptr, values);  // no record: nothing happens
}

TEST(FlatBoolTest, AnyNonZeroIsTrueAndResultsAreZeroOrOne) {
    FlatWidget* widget = FlatWidget_New(nullptr);
    struct Case {
        int32_t in;
        int32_t out;
    } cases[] = {{0, 0}, {1, 1}, {2, 1}, {-1, 1}, {INT32_MIN, 1}};
    // INT32_MIN has only its top bit set, so a conversion that kept just the low byte would turn
    // it into false. 2 and -1 show that results are normalised to 1 and not passed back as they
    // came.
    for (const Case& c : cases) {
        FlatWidget_SetFlag(widget, c.in);
        EXPECT_EQ(FlatWidget_IsFlag(widget), c.out) << c.in;
    }
    FlatWidget_Delete(widget);
}

// An exception ends the call with the function's neutral result: 0, 0.0, null, the effects made
// before it, and an output record left as it was.
TEST_F(FlatTest, AnExceptionEndsInTheNeutralResult) {
    FlatWidget* widget = FlatWidget_New(nullptr);
    const ORVStrRecord text{const_cast<char*>("kept"), 4};
    FlatWidget_ThrowSetText(widget, &text);
    EXPECT_EQ(widget->text, "kept");
    ORVOutStrRecord out{nullptr, 0};
    FlatWidget_ThrowGetText(widget, &out);
    // The record started as null and 0, so finding the same values shows that the failed call
    // wrote nothing to it.
    EXPECT_EQ(out.text, nullptr);
    EXPECT_EQ(out.length, 0u);
    EXPECT_EQ(FlatWidget_ThrowInt(widget), 0);
    EXPECT_EQ(FlatWidget_ThrowDouble(widget), 0.0);
    EXPECT_EQ(FlatWidget_ThrowColor(widget), ORVColor{0});
    EXPECT_EQ(FlatWidget_ThrowArea(widget), nullptr);
    EXPECT_EQ(FlatWidget_ThrowByHand(widget), 0);
    FlatWidget_Delete(widget);
    EXPECT_EQ(Blocks(), 0);
}

TEST(FlatColorTest, ConvertsTheEnginesColour) {
    const ORV::Color color = ORV::flat::InColor(ORVColor{0x80FF2010});
    // The top byte, 0x80, is the constructor's last argument; the lower three, FF, 20 and 10, are
    // its first three in order.
    EXPECT_EQ(color, ORV::Color(0xFF, 0x20, 0x10, 0x80));
    EXPECT_EQ(ORV::flat::OutColor(color), 0x80FF2010u);
    const ORVColor packed = 0x01020304;
    EXPECT_EQ(ORV::flat::InColor(&packed), ORV::Color(packed));
    // A null pointer reads as the packed colour 0. The cast selects the overload that takes a
    // pointer.
    EXPECT_EQ(ORV::flat::InColor(static_cast<const ORVColor*>(nullptr)), ORV::Color(ORVColor{0}));
    ORVColor out = 0;
    ORV::flat::OutColor(color, &out);
    EXPECT_EQ(out, 0x80FF2010u);
    ORV::flat::OutColor(color, nullptr);  // no place: nothing happens
}

TEST(FlatNewDeleteTest, NewActsForTheEngineControl) {
    // Declared before the control that takes its address: locals are destroyed in reverse order,
    // so the implementation outlives the control.
    orvtest::VarCtrl implementation;
    orvtest::ScopedControl control(&implementation, "flat");
    ORV::ORVJSObject handle = control.handle();
    FlatWidget* widget = FlatWidget_New(&handle);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(*widget->GetJSObject(), control.handle());
    EXPECT_EQ(widget->GetHandleStackDepth(), 0u);
    FlatWidget* other = FlatWidget_New(&handle);
    // Both objects are alive at this point, so different addresses prove that there are two, and
    // each needs its own _Delete.
    EXPECT_NE(other, widget);  // a new object at each call
    FlatWidget_Delete(other);
    FlatWidget_Delete(widget);
}

TEST(FlatNewDeleteTest, NullHandleGivesAnObjectWithAnEmptyHandle) {
    FlatWidget* widget = FlatWidget_New(nullptr);
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->GetJSObject()->IsNull());
    FlatWidget_Delete(widget);
}

TEST(FlatNewDeleteTest, DeleteFreesThroughTheRightDestructor) {
    // The counters are never reset and other tests raise them too, so only the difference from
    // these values means anything.
    const int widgets = FlatWidget::destroyed, plains = PlainWidget::destroyed;
    FlatWidget_Delete(FlatWidget_New(nullptr));
    EXPECT_EQ(FlatWidget::destroyed, widgets + 1);
    // PlainWidget has no virtual destructor and its _Delete takes a void pointer, so the function
    // must delete through the exact type for the counter to rise and the vector's memory to be
    // freed.
    PlainWidget_Delete(PlainWidget_New(nullptr));
    EXPECT_EQ(PlainWidget::destroyed, plains + 1);
    FlatWidget_Delete(nullptr);
    PlainWidget_Delete(nullptr);
    EXPECT_EQ(FlatWidget::destroyed, widgets + 1);
    EXPECT_EQ(PlainWidget::destroyed, plains + 1);
}

TEST(FlatRecordsTest, CAndCppAgreeOnTheLayout) {
    size_t fromC[9];
    FlatRecordLayoutFromC(fromC);
    // The order must match the slots that FlatRecordLayoutFromC fills, since the two arrays are
    // compared index by index.
    const size_t fromCpp[9] = {
        sizeof(ORVStrRecord),    offsetof(ORVStrRecord, text),    offsetof(ORVStrRecord, length),
        sizeof(ORVOutStrRecord), offsetof(ORVOutStrRecord, text), offsetof(ORVOutStrRecord, length),
        sizeof(ORVArrayRecord),  offsetof(ORVArrayRecord, data),  offsetof(ORVArrayRecord, count),
    };
    for (int i = 0; i < 9; ++i) EXPECT_EQ(fromC[i], fromCpp[i]) << i;
    EXPECT_EQ(offsetof(ORVStrRecord, length), sizeof(void*));  // pointer first, then the 32-bit count
    // The length of 0 is wrong on purpose: the C side counts up to the NUL and still finds 4.
    const ORVStrRecord record{"four", 0};
    EXPECT_EQ(FlatRecordTextLengthFromC(&record), 4u);
}

}  // namespace
