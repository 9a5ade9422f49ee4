// Script-function maps and the adapters generated from method signatures.
#include <gtest/gtest.h>

#include "TestControls.h"

namespace {

using orvtest::VarCtrl;

// Looks up script functions by name and calls them with raw engine values, checking how the
// generated adapters fill typed parameters and store results. Find returns null for an unknown
// name, and most tests call its result directly, so a name missing from the table would crash
// rather than fail an expectation. VarCtrl records what its methods received, and the tests read
// those fields after each call; a second call on the same object overwrites them.
ORV::ScriptFunction Find(const char* name) {
    ORV::ScriptFunctionMap& map = *ORV::GetScriptFunctionMap<VarCtrl>();
    auto it = map.find(name);
    return it == map.end() ? nullptr : it->second;
}

TEST(ScriptFunctionTest, MapHoldsTheTableByExactName) {
    EXPECT_NE(Find("Configure"), nullptr);
    EXPECT_EQ(Find("configure"), nullptr);
    // Equal pointers mean one shared map per class, not a new map for each request.
    EXPECT_EQ(ORV::GetScriptFunctionMap<VarCtrl>(), ORV::GetScriptFunctionMap<VarCtrl>());
}

TEST(ScriptFunctionTest, LaterRegistrationOfANameWins) {
    // A local type has a map of its own, so registering "Run" leaves VarCtrl's table untouched.
    struct Marker {};
    ORV::ScriptFunction succeed = [](void*, int, CORVValue*, CORVValue*) { return true; };
    ORV::ScriptTable<Marker> first{{"Run", succeed}};
    // Constructing a table is what registers its entries, so the order of these two declarations
    // decides which function is kept.
    ORV::ScriptTable<Marker> second{{"Run", ORV::script<&VarCtrl::GetCount>}};
    EXPECT_EQ((*ORV::GetScriptFunctionMap<Marker>())["Run"], ORV::script<&VarCtrl::GetCount>);
}

TEST(ScriptFunctionTest, ArgumentsAreConvertedByParameterType) {
    VarCtrl object;
    // The text "true" becomes a bool, 2.9 is cut to 2 rather than rounded to 3, 15 becomes the
    // text "15" and "0.25" is parsed as a number.
    CORVValue args[] = {CORVValue("true"), CORVValue(2.9), CORVValue(15), CORVValue("0.25")};
    CORVValue result(123);
    // The function takes a void*, so the cast fixes which base address is passed; a bare &object
    // could be a different address.
    EXPECT_TRUE(Find("Configure")(static_cast<IORVCtrlPlugIn*>(&object), 4, args, &result));
    EXPECT_TRUE(object.lastFlag);
    EXPECT_EQ(object.lastNumber, 2);
    EXPECT_EQ(object.lastText, "15");
    EXPECT_DOUBLE_EQ(object.lastRatio, 0.25);
    EXPECT_EQ(result.AsInt(), 123);  // a void method leaves the result alone
}

TEST(ScriptFunctionTest, MissingArgumentsReadAsEmptyValues) {
    VarCtrl object;
    CORVValue only[] = {CORVValue(true)};
    CORVValue result;
    Find("Configure")(static_cast<IORVCtrlPlugIn*>(&object), 1, only, &result);
    EXPECT_TRUE(object.lastFlag);
    EXPECT_EQ(object.lastNumber, 0);
    EXPECT_EQ(object.lastText, "");
    EXPECT_EQ(object.lastRatio, 0.0);
    // With no arguments, the null array must not be read nor the null result written. The flag was
    // true after the first call, so false shows that the method ran again with an empty value.
    Find("Configure")(static_cast<IORVCtrlPlugIn*>(&object), 0, nullptr, nullptr);
    EXPECT_FALSE(object.lastFlag);
}

ORV::ORVArray ArrayOf(std::initializer_list<CORVValue> values) {
    ORV::ORVArray array;
    for (const CORVValue& value : values) array.push_back(value);
    return array;
}

// A Collection or Array property reaches its setter as one array argument.
TEST(ScriptFunctionTest, OneArrayArgumentGivesTheParametersItsElements) {
    VarCtrl object;
    // The argument count is 1 although Configure takes four parameters; the single array is spread
    // over them in order.
    CORVValue all[] = {CORVValue(ArrayOf({CORVValue(true), CORVValue(30), CORVValue("x"), CORVValue(0.5)}))};
    Find("Configure")(static_cast<IORVCtrlPlugIn*>(&object), 1, all, nullptr);
    EXPECT_TRUE(object.lastFlag);
    EXPECT_EQ(object.lastNumber, 30);
    EXPECT_EQ(object.lastText, "x");
    EXPECT_DOUBLE_EQ(object.lastRatio, 0.5);
    // Missing elements read as empty values; elements past the parameters are not read.
    CORVValue shorter[] = {CORVValue(ArrayOf({CORVValue(false), CORVValue(20)}))};
    // The call before left "x" and 0.5 behind, so the empty readings below prove that the missing
    // elements were passed on and not skipped.
    Find("Configure")(static_cast<IORVCtrlPlugIn*>(&object), 1, shorter, nullptr);
    EXPECT_EQ(object.lastNumber, 20);
    EXPECT_EQ(object.lastText, "");
    EXPECT_EQ(object.lastRatio, 0.0);
    CORVValue longer[] = {CORVValue(ArrayOf({CORVValue(4), CORVValue(5)}))};
    CORVValue result;
    Find("Describe")(static_cast<IORVCtrlPlugIn*>(&object), 1, longer, &result);
    EXPECT_EQ(result.AsString().ToStdString(), "n=4");
    // An array among several arguments is one argument like any other.
    CORVValue two[] = {CORVValue(ArrayOf({CORVValue(true)})), CORVValue(9)};
    // With two arguments nothing is spread, so 9 lands in the second parameter.
    Find("Configure")(static_cast<IORVCtrlPlugIn*>(&object), 2, two, nullptr);
    EXPECT_EQ(object.lastNumber, 9);
}

TEST(ScriptFunctionTest, ArrayAndValueParametersTakeTheArgumentWhole) {
    VarCtrl object;
    CORVValue items[] = {CORVValue(ArrayOf({CORVValue(1), CORVValue(2)}))};
    Find("TakeItems")(static_cast<IORVCtrlPlugIn*>(&object), 1, items, nullptr);
    EXPECT_EQ(object.lastItems, items[0].AsArray());  // the engine's array itself, not a copy
    // A parameter of the general value type also stops the spreading; otherwise the method would
    // see the first element, a number, instead of the array.
    Find("TakeValue")(static_cast<IORVCtrlPlugIn*>(&object), 1, items, nullptr);
    EXPECT_EQ(object.lastValueType, CORVValue::DT_ARRAY);
    CORVValue text[] = {CORVValue("not an array")};
    Find("TakeItems")(static_cast<IORVCtrlPlugIn*>(&object), 1, text, nullptr);
    // A value that is no array still arrives as a non-null, empty array. The fatal check guards
    // the dereference on the next line.
    ASSERT_NE(object.lastItems, nullptr);
    EXPECT_TRUE(object.lastItems->empty());
}

TEST(ScriptFunctionTest, ResultsAreStored) {
    VarCtrl object;
    CORVValue number[] = {CORVValue(4)};
    CORVValue result;
    Find("Describe")(static_cast<IORVCtrlPlugIn*>(&object), 1, number, &result);
    EXPECT_EQ(result.AsString().ToStdString(), "n=4");
    CORVValue color[] = {CORVValue(ORV::Color(1, 2, 3, 4))};
    // The result still holds the text from Describe and is replaced by a colour. Shade swaps the
    // first and third components, so 1, 2, 3, 4 comes back as 3, 2, 1, 4, which would expose
    // components passed in the wrong places.
    Find("Shade")(static_cast<IORVCtrlPlugIn*>(&object), 1, color, &result);
    EXPECT_EQ(result.AsColor(), ORV::Color(3, 2, 1, 4));
}

TEST(ScriptFunctionTest, AreaArgumentsAreBuiltFromTheValue) {
    VarCtrl object;
    CORVValue args[] = {CORVValue(ORV::ORVJSObject(77))};
    Find("OnAreaEvent")(static_cast<IORVCtrlPlugIn*>(&object), 1, args, nullptr);
    // The handle is made from a bare number, and the area built from it must carry that same
    // number to the method.
    EXPECT_EQ(object.lastArea, 77u);
}

TEST(ScriptFunctionTest, NotificationFunctionsCallTheInterfaceOperation) {
    VarCtrl object;
    CORVValue result(5);
    // Success is reported by the return value alone; the operation yields nothing, so the result
    // slot keeps its 5.
    EXPECT_TRUE(Find("OnFinishCreate")(static_cast<IORVCtrlPlugIn*>(&object), 0, nullptr, &result));
    EXPECT_EQ(object.finishCount, 1);
    EXPECT_EQ(result.AsInt(), 5);
}

}  // namespace
