// Script-function maps and the adapters generated from method signatures.
#include <gtest/gtest.h>

#include "TestControls.h"

namespace {

using orvtest::VarCtrl;

ORV::ScriptFunction Find(const char* name) {
    ORV::ScriptFunctionMap& map = *ORV::GetScriptFunctionMap<VarCtrl>();
    auto it = map.find(name);
    return it == map.end() ? nullptr : it->second;
}

TEST(ScriptFunctionTest, MapHoldsTheTableByExactName) {
    EXPECT_NE(Find("Configure"), nullptr);
    EXPECT_EQ(Find("configure"), nullptr);
    EXPECT_EQ(ORV::GetScriptFunctionMap<VarCtrl>(), ORV::GetScriptFunctionMap<VarCtrl>());
}

TEST(ScriptFunctionTest, LaterRegistrationOfANameWins) {
    struct Marker {};
    ORV::ScriptFunction succeed = [](void*, int, CORVValue*, CORVValue*) { return true; };
    ORV::ScriptTable<Marker> first{{"Run", succeed}};
    ORV::ScriptTable<Marker> second{{"Run", ORV::script<&VarCtrl::GetCount>}};
    EXPECT_EQ((*ORV::GetScriptFunctionMap<Marker>())["Run"], ORV::script<&VarCtrl::GetCount>);
}

TEST(ScriptFunctionTest, ArgumentsAreConvertedByParameterType) {
    VarCtrl object;
    CORVValue args[] = {CORVValue("true"), CORVValue(2.9), CORVValue(15), CORVValue("0.25")};
    CORVValue result(123);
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
    Find("Configure")(static_cast<IORVCtrlPlugIn*>(&object), 0, nullptr, nullptr);
    EXPECT_FALSE(object.lastFlag);
}

TEST(ScriptFunctionTest, ResultsAreStored) {
    VarCtrl object;
    CORVValue number[] = {CORVValue(4)};
    CORVValue result;
    Find("Describe")(static_cast<IORVCtrlPlugIn*>(&object), 1, number, &result);
    EXPECT_EQ(result.AsString().ToStdString(), "n=4");
    CORVValue color[] = {CORVValue(ORV::Color(1, 2, 3, 4))};
    Find("Shade")(static_cast<IORVCtrlPlugIn*>(&object), 1, color, &result);
    EXPECT_EQ(result.AsColor(), ORV::Color(3, 2, 1, 4));
}

TEST(ScriptFunctionTest, AreaArgumentsAreBuiltFromTheValue) {
    VarCtrl object;
    CORVValue args[] = {CORVValue(ORV::ORVJSObject(77))};
    Find("OnAreaEvent")(static_cast<IORVCtrlPlugIn*>(&object), 1, args, nullptr);
    EXPECT_EQ(object.lastArea, 77u);
}

TEST(ScriptFunctionTest, NotificationFunctionsCallTheInterfaceOperation) {
    VarCtrl object;
    CORVValue result(5);
    EXPECT_TRUE(Find("OnFinishCreate")(static_cast<IORVCtrlPlugIn*>(&object), 0, nullptr, &result));
    EXPECT_EQ(object.finishCount, 1);
    EXPECT_EQ(result.AsInt(), 5);
}

}  // namespace
