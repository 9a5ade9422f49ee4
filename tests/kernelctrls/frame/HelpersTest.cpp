// Shared script functions, the string splitter and the guards around calls into another
// control's object.
#include <gtest/gtest.h>

#include "TestControls.h"
#include "frame/Helpers.h"
#include "orvengine/Inspect.h"

namespace {

using orvtest::VarCtrl;

// The delimiter string is a set of characters, so " ," splits at a space or a comma. A run of
// delimiters after a field ends it once: "1;;2" gives two fields and "1;;;" gives one. A leading
// delimiter still closes an empty first field, and an empty source gives one empty field, not
// none.
TEST(SplitStringTest, Fields) {
    struct Case {
        const char* source;
        const char* delimiters;
        std::vector<std::string> fields;
    } cases[] = {
        {"1;2;3", ";", {"1", "2", "3"}},
        {"1;;2", ";", {"1", "2"}},
        {";1", ";", {"", "1"}},
        {"1;", ";", {"1"}},
        {"1;;;", ";", {"1"}},
        {"", ";", {""}},
        {"a b,c", " ,", {"a", "b", "c"}},
        {"a,b", "", {"a,b"}},
        {"12:30:05", ":", {"12", "30", "05"}},
    };
    for (const Case& c : cases) {
        // The vector starts with old content, so the comparison fails if the splitter adds to its
        // output instead of replacing it.
        std::vector<std::string> fields{"stale", "content"};
        ORV::SplitString(c.source, c.delimiters, fields);
        EXPECT_EQ(fields, c.fields) << '"' << c.source << '"';
    }
}

TEST(SplitStringTest, SourceMayBeOneOfTheFields) {
    std::vector<std::string> fields{"x;y"};
    // The source is an element of the output vector: clearing that vector before the source is
    // read or copied would destroy the text being split.
    ORV::SplitString(fields[0], ";", fields);
    EXPECT_EQ(fields, (std::vector<std::string>{"x", "y"}));
}

// Text styles are cut by position: an empty field keeps its place.
TEST(SplitTextStyleTest, FieldsKeepTheirPositions) {
    // Each ';' closes one field, even an empty one, and text after the last ';' forms a final
    // field. So ";;14;" keeps "14" at index 2, where SplitString would merge the doubled
    // delimiter, and the empty style gives no field at all.
    const struct {
        const char* style;
        std::vector<std::string> fields;
    } cases[] = {
        {";Arial;12;", {"", "Arial", "12"}},
        {";;14;", {"", "", "14"}},
        {";Arial;;0xff00ff00;", {"", "Arial", "", "0xff00ff00"}},
        {"x;y", {"x", "y"}},
        {";;", {"", ""}},
        {";", {""}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(ORV::SplitTextStyle(c.style), c.fields) << '"' << c.style << '"';
}

TEST(ReadIntPrefixTest, DecimalPrefixSaturated) {
    // Leading spaces and one sign are accepted, then digits up to the first other character;
    // without a digit the value is 0. Values outside int stop at its limits. The minimum is
    // written as -2147483647 - 1 because 2147483648 does not fit an int before the minus is
    // applied.
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"42", 42},          {"  -7x", -7},       {"+12", 12},           {"007", 7},
        {"abc", 0},          {"", 0},             {"-", 0},              {"1 2", 1},
        {"2147483647", 2147483647},               {"2147483648", 2147483647},
        {"99999999999999999999", 2147483647},     {"-2147483648", -2147483647 - 1},
        {"-99999999999999999999", -2147483647 - 1},
    };
    for (const auto& c : cases) EXPECT_EQ(ORV::ReadIntPrefix(c.text), c.value) << '"' << c.text << '"';
}

TEST(ReadHexPairTest, TwoDigitsAtMost) {
    // The second argument is a character offset: 4 skips "0xff" and reads "c0".
    EXPECT_EQ(ORV::ReadHexPair("0xffc0c0c0", 4), 0xc0);
    EXPECT_EQ(ORV::ReadHexPair("0xff12ABcd", 6), 0xab);
    EXPECT_EQ(ORV::ReadHexPair("0xff1", 4), 1);   // one character left
    EXPECT_EQ(ORV::ReadHexPair("0xff", 4), 0);    // none left
    // An offset far past the end must give 0 without reading there.
    EXPECT_EQ(ORV::ReadHexPair("0xff", 40), 0);
    EXPECT_EQ(ORV::ReadHexPair("0xffg1", 4), 0);  // stops at a non-digit
    // A single digit before the stop counts as the low one: 1, not 0x10.
    EXPECT_EQ(ORV::ReadHexPair("0xff1z", 4), 1);
}

TEST(SharedScriptsTest, OnFinishCreateCallsTheNotificationAndLeavesTheResult) {
    VarCtrl object;
    CORVValue result("untouched");
    EXPECT_TRUE(ORV::CallOnFinishCreate(static_cast<IORVCtrlPlugIn*>(&object), 0, nullptr, &result));
    EXPECT_EQ(object.finishCount, 1);
    EXPECT_EQ(result.AsString().ToStdString(), "untouched");
    EXPECT_TRUE(ORV::ReturnTrue(nullptr, 0, nullptr, nullptr));
}

// One VarCtrl object serves two engine controls. The tests compare *object.GetJSObject() with the
// two handles to see which control the object is acting for at that moment.
class SiblingCallTest : public ::testing::Test {
protected:
    void SetUp() override {
        first = orvengine::CreateTestControl(&object, "VarCtrl", "first");
        // A clone shares the plug-in object, so calls for it go through the handle stack.
        second = ORV::CCtrlBase(first).Clone(ORV::StrWrapper("second"), {}, false, true).GetJSObject();
    }
    void TearDown() override {
        orvengine::DestroyTestControl(second);
        orvengine::DestroyTestControl(first);
    }
    VarCtrl object;
    ORV::ORVJSObject first, second;
};

TEST_F(SiblingCallTest, GuardsUndoTheBindingOnEveryWayOut) {
    auto callSecond = [&](bool leaveEarly) {
        tagInstance* instance = nullptr;
        IORVCtrlPlugIn* sibling = ORV::AttachSibling(second, &instance);
        // The guard is built right after the attach, so its destructor undoes the binding on the
        // early return as well as at the normal end.
        ORV::DetachCloneInsGuard guard(sibling, instance);
        EXPECT_EQ(*sibling->GetJSObject(), second);
        if (leaveEarly) return;
        static_cast<VarCtrl*>(sibling)->SetCount(1);
    };
    callSecond(true);
    EXPECT_EQ(*object.GetJSObject(), first);
    callSecond(false);
    EXPECT_EQ(*object.GetJSObject(), first);
    // SetCount ran while the object was bound to the second control, so the value landed there and
    // the first control keeps its 7.
    EXPECT_EQ(VarCtrl::s_count.Get(second), 1);
    EXPECT_EQ(VarCtrl::s_count.Get(first), 7);

    {
        IORVCtrlPlugIn* sibling = ORV::AttachSibling(second);
        ORV::PopJSObjectGuard guard(sibling);
        EXPECT_EQ(*sibling->GetJSObject(), second);
    }
    EXPECT_EQ(*object.GetJSObject(), first);
}

TEST_F(SiblingCallTest, NestedAttachKeepsTheOuterBinding) {
    tagInstance* outer = second.GetCtrlHandle();
    outer->AttachCloneIns(second);
    {
        // The object calls through itself while already acting for the second instance.
        tagInstance* inner = first.GetCtrlHandle();
        // Bindings nest: this detach must go back to the second control, which was current before
        // it, and the outer detach then goes back to the first.
        inner->AttachCloneIns(first);
        EXPECT_EQ(*object.GetJSObject(), first);
        inner->DetachCloneIns();
    }
    EXPECT_EQ(*object.GetJSObject(), second);
    outer->DetachCloneIns();
    EXPECT_EQ(*object.GetJSObject(), first);
}

TEST_F(SiblingCallTest, BindingSetWithoutAPushIsRestored) {
    // Attaching has to save the binding it finds, not the last one pushed, or the detach below
    // would lose this one.
    object.SetJSObject(second);  // a binding made without the stack
    tagInstance* instance = first.GetCtrlHandle();
    instance->AttachCloneIns(first);
    instance->DetachCloneIns();
    EXPECT_EQ(*object.GetJSObject(), second);
    object.SetJSObject(first);
}

TEST(SiblingCallNoObjectTest, NothingIsBoundWithoutAnObject) {
    ORV::ORVJSObject none(123456);
    // A non-null start value shows that a failed attach writes null to the out parameter instead
    // of leaving it alone.
    tagInstance* instance = reinterpret_cast<tagInstance*>(1);
    EXPECT_EQ(ORV::AttachSibling(none, &instance), nullptr);
    EXPECT_EQ(instance, nullptr);
    { ORV::DetachCloneInsGuard guard(nullptr, nullptr); }
    { ORV::PopJSObjectGuard guard(nullptr); }
}

}  // namespace
