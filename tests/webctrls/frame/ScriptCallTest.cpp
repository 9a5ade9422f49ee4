// The script texts of browser-drawn controls, character for character: one method call with
// each kind of argument, the script run for a control, the visibility script and the number form
// of double arguments.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "frame/WEQScriptCall.h"

namespace {

// Builds an array inside an expression, so a row of the table can hold its own argument. The
// elements are copied because an initializer list gives const access to them.
ORV::ORVArray ArrayOf(std::initializer_list<CORVValue> values) {
    ORV::ORVArray array;
    for (const CORVValue& value : values) array.push_back(value);
    return array;
}

// The arguments are a function that fills the script, so one row can mix kinds and order of
// arguments. The expected text is split into call and prefix, because array declarations are
// collected apart from the call that names them.
struct CallCase {
    const char* name;
    const char* method;
    std::function<void(ORV::WEQScriptCall&)> arguments;
    const char* call;
    const char* prefix;
};

// A row without an array parameter expects an empty prefix. In the separator row the literal is
// split before the b, since b is a hex digit and would otherwise be read as part of the \xA8
// escape.
const CallCase kCallCases[] = {
    {"text", "SetText", [](auto& s) { s.AddText("ab"); }, "SetText(\"ab\");", ""},
    {"no parameters", "Refresh", [](auto&) {}, "Refresh();", ""},
    {"int and text without blanks", "InsertItem", [](auto& s) { s.AddInt(3); s.AddText("x"); },
     "InsertItem(3,\"x\");", ""},
    {"negative int", "SetValue", [](auto& s) { s.AddInt(-42); }, "SetValue(-42);", ""},
    {"int limits", "SetRange", [](auto& s) { s.AddInt(INT32_MIN); s.AddInt(INT32_MAX); },
     "SetRange(-2147483648,2147483647);", ""},
    {"booleans as 1 and 0", "SetFlags", [](auto& s) { s.AddBool(true); s.AddBool(false); }, "SetFlags(1,0);", ""},
    {"double rounds down", "SetRotationSpeed", [](auto& s) { s.AddDouble(0.004); }, "SetRotationSpeed(0.00);", ""},
    {"double gets two decimals", "SetRotationSpeed", [](auto& s) { s.AddDouble(2.5); }, "SetRotationSpeed(2.50);",
     ""},
    {"double that is not a number", "SetRatio",
     [](auto& s) { s.AddDouble(std::numeric_limits<double>::quiet_NaN()); }, "SetRatio(NaN);", ""},
    {"quote in a text", "SetText", [](auto& s) { s.AddText("a\"b"); }, "SetText(\"a\\\"b\");", ""},
    {"text that would run", "SetText", [](auto& s) { s.AddText("\");alert(1);//"); },
     "SetText(\"\\\");alert(1);//\");", ""},
    {"line breaks and separators", "SetText", [](auto& s) { s.AddText("a\r\n\xE2\x80\xA8" "b\\"); },
     "SetText(\"a\\r\\n\\u2028b\\\\\");", ""},
    {"image path under the folder", "SetImage", [](auto& s) { s.AddImagePath("D:/img", "a.png"); },
     "SetImage(\"D:/img/a.png\");", ""},
    {"image path without a folder", "SetImage", [](auto& s) { s.AddImagePath("", "a.png"); },
     "SetImage(\"/a.png\");", ""},
    {"array of numbers passed as strings", "SetData",
     [](auto& s) { s.AddArray("arrData", ArrayOf({CORVValue(1), CORVValue(2)})); }, "SetData(arrData);",
     "var arrData = [];arrData.push(\"1\");arrData.push(\"2\");"},
    {"empty array is declared", "SetData", [](auto& s) { s.AddArray("arrData", ORV::ORVArray()); },
     "SetData(arrData);", "var arrData = [];"},
    {"two arrays in parameter order", "SetAxes",
     [](auto& s) {
         // Arrays and plain values interleave: the call keeps parameter order with the names,
         // arrX,7,arrY, while both declarations go to the prefix in that same order.
         s.AddArray("arrX", ArrayOf({CORVValue("a")}));
         s.AddInt(7);
         s.AddArray("arrY", ArrayOf({CORVValue(2.5)}));
     },
     "SetAxes(arrX,7,arrY);", "var arrX = [];arrX.push(\"a\");var arrY = [];arrY.push(\"2.5\");"},
    {"array elements are escaped literals", "SetNames",
     [](auto& s) { s.AddArray("arrData", ArrayOf({CORVValue("x\");y(\""), CORVValue(true)})); },
     "SetNames(arrData);", "var arrData = [];arrData.push(\"x\\\");y(\\\"\");arrData.push(\"true\");"},
};

TEST(WebScriptCall, WritesEachKindOfArgument) {
    for (const CallCase& c : kCallCases) {
        ORV::WEQScriptCall script(c.method);
        c.arguments(script);
        // Finish comes after the last argument; the expected call texts include the closing
        // bracket and semicolon, and are compared after it.
        script.Finish();
        EXPECT_EQ(script.Call(), c.call) << c.name;
        EXPECT_EQ(script.Prefix(), c.prefix) << c.name;
    }
}

TEST(WebScriptCall, ControlScriptIsPrefixElementAndCall) {
    EXPECT_EQ(ORV::ControlScript("", "WEQLabel1", "SetText(\"ab\");"), "WEQLabel1.SetText(\"ab\");");
    // The declaration has to stand before the element's call, because the call refers to the array
    // by its variable name.
    EXPECT_EQ(ORV::ControlScript("var arrData = [];", "WEQTable2", "SetData(arrData);"),
              "var arrData = [];WEQTable2.SetData(arrData);");
}

TEST(WebScriptCall, VisibilityScriptCharacterForCharacter) {
    // The comma before the closing brace belongs to the expected text; leaving it out in the
    // script would fail this comparison.
    EXPECT_EQ(ORV::VisibilityScript("WEQLabel3", true), "$('#WEQLabel3').css({\"display\":\"block\",});");
    EXPECT_EQ(ORV::VisibilityScript("WEQLabel3", false), "$('#WEQLabel3').css({\"display\":\"none\",});");
    // An element name is the library's (type and number); should one hold a quote, it stays text.
    EXPECT_EQ(ORV::VisibilityScript("a'b", true), "$('#a\\'b').css({\"display\":\"block\",});");
}

TEST(WebScriptCall, FormatDoubleAsPercentPointTwoF) {
    // The texts must be readable as script: infinities take the script language's own names, not
    // the inf of C's printf, and 1e21 is written out in full with no exponent. Cutting to two
    // decimals turns 104.114129 into 104.11 and keeps the sign of -1.5.
    const std::pair<double, const char*> cases[] = {
        {0.004, "0.00"},   {104.114129, "104.11"}, {-1.5, "-1.50"},
        {2.5, "2.50"},     {1e21, "1000000000000000000000.00"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(ORV::FormatDouble(value), text) << value;
}

}  // namespace
