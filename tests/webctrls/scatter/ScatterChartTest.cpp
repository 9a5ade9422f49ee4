// The base scatter chart, the bubble chart and the scatter map (webctrls/scatter) beyond their
// tables in ScatterCases.cpp: the size of each function map and exact look-ups, each template
// against its class's method table, the typical and edge calls as exact (call, script, wait)
// rows, Collections set on a live control, exact replays, the family's behaviour through these
// classes, and a skin with one control of each class driven headless.
#include <algorithm>
#include <climits>
#include <clocale>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <set>

#include "ChartCases.h"
#include "WebClassHarness.h"
#include "WebScriptLog.h"
#include "orv/MemberVars.h"
#include "orv/PlugInContract.h"
#include "orv/Skin.h"
#include "orv/TextConversion.h"
#include "scatter/BaseScatterChart.h"
#include "scatter/BubbleChart.h"
#include "scatter/ScatterMap.h"
#include "win/Module.h"

namespace {

using webtest::A;
using webtest::B;
using webtest::D;
using webtest::I;
using webtest::LoggedScript;
using webtest::MethodCase;
using webtest::ScriptLog;
using webtest::T;
using webtest::WebClass;
using Json = nlohmann::ordered_json;

// Looks a class up by its bare name, such as "BubbleChart", without the ORVWEQ prefix. The
// reference stays valid for the whole run because it points into a function-local static vector
// that nothing changes after it is built.
const WebClass& ClassNamed(const std::string& name) {
    static const std::vector<WebClass> classes = charttest::ScatterChartClasses();
    const auto it = std::find_if(classes.begin(), classes.end(), [&](const WebClass& c) { return c.name == name; });
    // An unknown name throws with that name as its message, so a typing slip ends the test there
    // and end() is not dereferenced.
    if (it == classes.end()) throw std::out_of_range(name);
    return *it;
}

// Parses the JSON template named after the class. The result is an ordered_json, which keeps keys
// in the order of the file; the template test relies on that when it compares key lists as
// vectors.
Json TemplateOf(const WebClass& chart) {
    // Binary mode hands over the bytes as they are stored, with no line-end translation, so the
    // fixed offset below counts real bytes. A file that cannot be opened gives an empty text, and
    // parsing that throws.
    std::ifstream file(std::string(ORV_WEB_TEMPLATE_DIR) + "/" + chart.name + ".json", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The first three bytes are skipped without being looked at, so a template must have exactly
    // three bytes in front of its JSON. The min keeps substr in range: it throws when the start
    // lies beyond the end, so a two-byte file starts at 2 and yields an empty text.
    return Json::parse(text.substr(std::min<size_t>(3, text.size())));
}

// Fixture for the tests that need live controls. The window, its web control and the page id come
// from the harness; this class adds only the shortcut for the chart classes.
class WebScatterTest : public webtest::WebClassHarness {
protected:
    // One short name serves twice: with ORVWEQ in front it is the class to create, and as it
    // stands it is the control's name. The window is taken from the parent, so the same helper
    // works inside the web control and directly under the window root.
    ORV::ORVJSObject AddChart(const char* name, const ORV::ORVJSObject& parent) {
        return Add((std::string("ORVWEQ") + name).c_str(), name, parent, orvengine::WindowOf(parent));
    }
};

// ---- function maps ----

TEST(WebScatterMaps, HoldTheFamilysFourAndTheOwnFunctionsAndLookUpsAreExact) {
    // The size is checked in two ways. The literal catches a function dropped from the
    // registration and the method table together, which the second check alone would accept; the
    // table size plus 4 catches one side changing without the other. For the bubble chart that is
    // 48 rows + 4 = 52.
    for (const auto& [name, size] : std::map<std::string, size_t>{{"BaseScatterChart", 46}, {"BubbleChart", 52}, {"ScatterMap", 21}}) {
        const ORV::ScriptFunctionMap* map = webtest::FunctionMap("ORVWEQ" + name);
        // Stops the test here, since the next line reads through the pointer.
        ASSERT_NE(map, nullptr) << name;
        EXPECT_EQ(map->size(), size) << name;
        EXPECT_EQ(ClassNamed(name).methods.size() + 4, size) << name;
    }
    // One look-up: the class without its prefix, the function name to the letter, and whether the
    // map must hold it.
    struct Lookup {
        const char* type;
        const char* function;
        bool found;
    };
    // Names are matched as exact strings, and spellings such as SetMainTittle or SetMapcenter are
    // the registered ones. Many rows pair a registered spelling with a near miss, so renaming a
    // function breaks both rows of its pair. The last two rows show that neither another case nor
    // a trailing space is forgiven.
    const Lookup lookups[] = {
        {"BubbleChart", "SetXAxisAxisLabelColor", true},       {"BaseScatterChart", "SetXAxisAxisLabelColor", false},
        {"BaseScatterChart", "SetXAxisAxisLableColor", true},  {"BubbleChart", "SetXAxisAxisLableColor", false},
        {"BaseScatterChart", "SetSymbolSize", true},           {"BubbleChart", "SetSymbolSize", false},
        {"BaseScatterChart", "SetYAxisSplitLine", true},       {"BubbleChart", "SetYAxisSplitLine", false},
        {"BaseScatterChart", "SetBaseScattertTitleFontWeight", true},
        {"BaseScatterChart", "SetBaseScatterTitleFontWeight", false},
        {"BubbleChart", "DeleteSCatterDataByName", true},      {"BubbleChart", "DeleteScatterDataByName", false},
        {"BubbleChart", "SetSeriesLableColorByName", true},    {"BubbleChart", "SetSeriesLabelColorByName", false},
        {"ScatterMap", "SetMainTittle", true},                 {"ScatterMap", "SetMainTitle", false},
        {"ScatterMap", "SetMapcenter", true},                  {"ScatterMap", "SetMapCenter", false},
        {"ScatterMap", "AddScatterData", true},                {"ScatterMap", "SetDrawColor", false},
        {"BaseScatterChart", "setdrawcolor", false},           {"BaseScatterChart", "SetDrawColor ", false},
    };
    for (const Lookup& lookup : lookups) {
        const ORV::ScriptFunctionMap* map = webtest::FunctionMap(std::string("ORVWEQ") + lookup.type);
        ASSERT_NE(map, nullptr);
        // Comparing the count with 1 turns it into a bool that can be set against the expected
        // one; the message names class and function, because a bare true or false would not tell
        // which row failed.
        EXPECT_EQ(map->count(lookup.function) == 1, lookup.found) << lookup.type << "." << lookup.function;
    }
}

// ---- templates against the method tables ----

// The parameter kinds of a method, from the argument values of its table row.
enum class Kind { Text, Int, Bool, Double, Array };
// Sorts a value by comparing its type with that of a sample built on the spot, so no type tag is
// named here. Arrays are taken out first, and whatever matches no sample counts as Text.
Kind KindOf(const CORVValue& value) {
    if (value.AsArray()) return Kind::Array;
    if (value.GetDataType() == CORVValue(1).GetDataType()) return Kind::Int;
    if (value.GetDataType() == CORVValue(true).GetDataType()) return Kind::Bool;
    if (value.GetDataType() == CORVValue(1.5).GetDataType()) return Kind::Double;
    return Kind::Text;
}

// The parameter kind that a template type (of a property or a Collection element) fills.
Kind KindOfTemplateType(const Json& entry) {
    // No template type leads to Kind::Array. A property bound to a function that takes an array
    // therefore fails the comparison of kinds, and such functions belong in the list of data
    // functions instead.
    const std::string type = entry["type"];
    // A Combo carries no kind of its own, so its default decides: a JSON true or false makes it
    // Bool, while a default such as "dark" falls through to Text. The text "false" is a string to
    // JSON and so counts as Text too.
    if (type == "Boolean" || (type == "Combo" && entry["value"].is_boolean())) return Kind::Bool;
    if (type == "Number") return Kind::Int;
    if (type == "Float" || type == "Double") return Kind::Double;
    return Kind::Text;  // "String", "string", "Color", "ImageProp", a Combo of texts
}

// Checks both directions. Each property must lead to a function in the class's method table with
// fitting parameters, and the functions that no property reaches must be exactly those listed
// below. A new setter without a property fails, and so does a listed function that gains one.
TEST(WebScatterTemplates, FollowTheFrameAndTheMethodTables) {
    // The functions that no template property applies, by class. The sets are compared for
    // equality at the end of the loop, so a new function of this sort has to be entered here as
    // well as in the method table.
    const std::map<std::string, std::set<std::string>> dataFunctions{
        {"BaseScatterChart", {"ClearScatterData", "SetAddScatterData", "AddOneScatterData", "DeleteDataByIndex",
                              "GetDataByIndex", "SetEditScatterData"}},
        {"BubbleChart", {"ClearScatterData", "AddScatterData", "AddOneScatterData", "DeleteSCatterDataByName",
                         "DeleteDataByIndex", "DeleteDataByYearAndState", "GetDataByIndexAndName", "GetDataByYear",
                         "GetDataByYearAndState", "SetEditScatterData", "SetDataByYearAndState"}},
        {"ScatterMap", {"SetSubTittleLink", "SetScatterData", "AddScatterData"}},
    };
    // The outer frame is the same for each class, so one expected value serves the whole loop.
    // JSON equality also tells types apart: 400 is not "400".
    const Json layout = Json::parse(R"({"horAlign": "left", "verAlign": "top", "horValue": 0, "verValue": 0,
        "horSpaceType": "fastness", "verSpaceType": "fastness", "widthValue": 400, "heightValue": 400})");
    // Here "drawColor" is the text "false" while "visible" is a real boolean; a template that
    // writes either in the other form does not compare equal.
    const Json area = Json::parse(R"({"Background": {"info": {"index": 0, "drawColor": "false", "visible": true,
        "layout": {"horAlign": "left", "verAlign": "top", "horValue": 0, "verValue": 0, "horSpaceType": "rightWidth",
                   "verSpaceType": "bottomHeight", "widthValue": 0, "heightValue": 0},
        "events": {"resize": "OnBgResized"}}}})");
    for (const WebClass& chart : charttest::ScatterChartClasses()) {
        SCOPED_TRACE(chart.name);
        const Json tmpl = TemplateOf(chart);
        // Keys are collected in file order and compared as vectors, so a missing key, an extra one
        // and a changed order all show up in one comparison that prints both lists.
        std::vector<std::string> rootKeys, controlKeys;
        for (auto it = tmpl.begin(); it != tmpl.end(); ++it) rootKeys.push_back(it.key());
        EXPECT_EQ(rootKeys, (std::vector<std::string>{"type", "layout", "Control"}));
        EXPECT_EQ(tmpl["layout"], layout);
        const Json& control = tmpl["Control"];
        for (auto it = control.begin(); it != control.end(); ++it) controlKeys.push_back(it.key());
        EXPECT_EQ(controlKeys, (std::vector<std::string>{"index", "ValueState", "Props", "Area"}));
        EXPECT_EQ(control["index"], 0);
        EXPECT_EQ(control["ValueState"], Json::parse(R"({"DefaultValue": 0})"));
        EXPECT_EQ(control["Area"], area);

        // Index from function name to table row. The pointers lead into chart.methods, which
        // outlives this map, and the map is rebuilt for each class.
        std::map<std::string, const MethodCase*> methods;
        for (const MethodCase& method : chart.methods) methods[method.name] = &method;
        // The setters already claimed by a property. It serves two checks: no setter is claimed
        // twice, and what is left over after the loop is the set of data functions.
        std::set<std::string> applied;
        for (auto it = control["Props"].begin(); it != control["Props"].end(); ++it) {
            SCOPED_TRACE(it.key());
            const Json& prop = it.value();
            const std::string type = prop["type"];
            // Only these two types carry a "data" key: the choices of a Combo, or the element
            // descriptions of a Collection. For the other types a "data" key counts as a mistake
            // in the template.
            const bool hasData = type == "Combo" || type == "Collection";
            std::vector<std::string> keys;
            for (auto key = prop.begin(); key != prop.end(); ++key) keys.push_back(key.key());
            const std::vector<std::string> expectedKeys =
                hasData ? std::vector<std::string>{"title", "type", "value", "data", "setFun"}
                        : std::vector<std::string>{"title", "type", "value", "setFun"};
            EXPECT_EQ(keys, expectedKeys);
            const std::string setFun = prop["setFun"];
            // Has to stop the test before the look-up below: operator[] on a missing name would
            // insert a null pointer, which would then be dereferenced.
            ASSERT_TRUE(methods.count(setFun)) << setFun << " is not registered";
            // insert reports false when the name is already there, so two properties that drive
            // one setter, and would overwrite each other's value, are caught here.
            EXPECT_TRUE(applied.insert(setFun).second) << setFun << " applied by two properties";
            // The argument values of the table row stand in for a signature: how many there are
            // and what type each has is what the template is held to.
            const std::vector<CORVValue>& params = methods[setFun]->args;
            // A Collection spreads over several parameters, one element each.
            // SetScatterColorByName takes four texts, so its property needs four element
            // descriptions and four default values.
            if (type == "Collection") {
                const Json& elements = prop["data"];
                // Both sizes are asserted before the loop, because one index runs through the
                // descriptions, the defaults and the parameters alike.
                ASSERT_EQ(elements.size(), params.size()) << "one element per parameter of " << setFun;
                ASSERT_EQ(prop["value"].size(), elements.size());
                for (size_t i = 0; i < elements.size(); ++i) {
                    std::vector<std::string> elementKeys;
                    for (auto key = elements[i].begin(); key != elements[i].end(); ++key) elementKeys.push_back(key.key());
                    EXPECT_EQ(elementKeys, (std::vector<std::string>{"title", "name", "type", "value"}));
                    // Each default is written twice, in the property's own "value" array and in
                    // the element's description; both copies must agree.
                    EXPECT_EQ(elements[i]["value"], prop["value"][i]);
                    EXPECT_EQ(KindOfTemplateType(elements[i]), KindOf(params[i])) << "element " << i;
                }
            } else {
                // A property that is no Collection supplies a single value, so its setter must
                // have a single parameter. The assertion also covers the params[0] below.
                ASSERT_EQ(params.size(), 1u) << setFun;
                EXPECT_EQ(KindOfTemplateType(prop), KindOf(params[0]));
                if (type == "Combo") {  // the default is the first choice
                    // Guards the [0] on the next line; a Combo without choices ends the test here.
                    ASSERT_FALSE(prop["data"].empty());
                    EXPECT_EQ(prop["value"], prop["data"][0]);
                    if (prop["value"].is_boolean()) {
                    EXPECT_EQ(prop["data"].size(), 2u);
                }
                }
            }
        }
        // The reverse check: table rows that no property named. Comparing whole sets makes a
        // failure print the names on either side.
        std::set<std::string> unapplied;
        for (const MethodCase& method : chart.methods)
            if (!applied.count(method.name)) unapplied.insert(method.name);
        EXPECT_EQ(unapplied, dataFunctions.at(chart.name));
    }
}

// ---- exact calls ----

// A script function called with these values on the first element of its class, with this image
// folder, sends exactly this script ("" for nothing).
struct EdgeCase {
    // The class name without its prefix, which is also the key into the map of controls that Run
    // is given.
    const char* control;
    // Put in place before the call. Rows that send no picture carry a folder too, so that no row
    // depends on the one before it.
    const char* folder;
    // The function name, its arguments and the script expected from it; the expected wait flag is
    // taken from Waits() on the same case.
    MethodCase call;
};

// The rows with these values expect the words NaN and -Infinity in the script, which are valid
// JavaScript; the text a C library prints for them is not.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInfinity = std::numeric_limits<double>::infinity();

// The expected list and the recorded one are both made by walking this table in order, so entry n
// of one belongs to entry n of the other.
const std::vector<EdgeCase>& EdgeCases() {
    static const std::vector<EdgeCase> cases{
        // The base scatter chart's list.
        {"BaseScatterChart", "", {"ClearScatterData", {}, "WEQBaseScatterChart1.ClearScatterData();"}},
        {"BaseScatterChart", "", {"SetDrawColor", {B(false)}, "WEQBaseScatterChart1.SetDrawColor(0);"}},
        {"BaseScatterChart", "", {"SetXAxisSplitLine", {B(true)}, "WEQBaseScatterChart1.SetXAxisSplitLine(1);"}},
        {"BaseScatterChart", "", {"SetSymbolSize", {I(-5)}, "WEQBaseScatterChart1.SetSymbolSize(-5);"}},
        {"BaseScatterChart", "", {"AddOneScatterData", {D(0.004), D(-3.456)}, "WEQBaseScatterChart1.AddOneScatterData(0.00,-3.46);"}},
        {"BaseScatterChart", "", {"AddOneScatterData", {D(1.005), I(2)}, "WEQBaseScatterChart1.AddOneScatterData(1.00,2.00);"}},
        {"BaseScatterChart", "", {"SetEditScatterData", {I(3), D(1.5), I(-2)}, "WEQBaseScatterChart1.SetEditScatterData(3,1.50,-2.00);"}},
        {"BaseScatterChart", "", {"SetAddScatterData", {A({})}, "var arrData = [];WEQBaseScatterChart1.SetAddScatterData(arrData);"}},
        {"BaseScatterChart", "", {"SetAddScatterData", {A({I(1), D(2.5), T("x\"y")})},
                                  R"(var arrData = [];arrData.push("1");arrData.push("2.5");arrData.push("x\"y");WEQBaseScatterChart1.SetAddScatterData(arrData);)"}},
        {"BaseScatterChart", "", {"SetCtrlBgImg", {T("bg.png")}, R"(WEQBaseScatterChart1.SetCtrlBgImg("/bg.png");)"}},
        {"BaseScatterChart", "", {"SetBaseScatterTitle", {T("")}, R"(WEQBaseScatterChart1.SetBaseScatterTitle("");)"}},
        {"BaseScatterChart", "", {"GetDataByIndex", {I(2)}, "WEQBaseScatterChart1.GetDataByIndex(2);"}},
        // Numbers at their edges, in any locale: "." always, every digit, script words.
        {"BaseScatterChart", "", {"SetSymbolSize", {I(INT_MIN)}, "WEQBaseScatterChart1.SetSymbolSize(-2147483648);"}},
        {"BaseScatterChart", "", {"AddOneScatterData", {D(1e20), D(-0.0)}, "WEQBaseScatterChart1.AddOneScatterData(100000000000000000000.00,-0.00);"}},
        {"BaseScatterChart", "", {"AddOneScatterData", {D(kNaN), D(-kInfinity)}, "WEQBaseScatterChart1.AddOneScatterData(NaN,-Infinity);"}},
        // Fewer values than parameters read as 0, false or ""; further values are not read.
        {"BaseScatterChart", "", {"SetEditScatterData", {I(7)}, "WEQBaseScatterChart1.SetEditScatterData(7,0.00,0.00);"}},
        {"BaseScatterChart", "", {"SetSymbolSize", {}, "WEQBaseScatterChart1.SetSymbolSize(0);"}},
        {"BaseScatterChart", "", {"SetSymbolSize", {I(3), I(4)}, "WEQBaseScatterChart1.SetSymbolSize(3);"}},
        {"BaseScatterChart", "", {"SetXAxisSplitLine", {}, "WEQBaseScatterChart1.SetXAxisSplitLine(0);"}},
        {"BaseScatterChart", "", {"SetDrawColor", {T("false")}, "WEQBaseScatterChart1.SetDrawColor(0);"}},
        // Texts reach the page exactly, and none of them runs.
        {"BaseScatterChart", "", {"SetBaseScatterTitle", {T("it's \"x\" \\ \r\n \u2028\u2029 散点 😀")},
                                  R"(WEQBaseScatterChart1.SetBaseScatterTitle("it\'s \"x\" \\ \r\n \u2028\u2029 散点 😀");)"}},
        {"BaseScatterChart", "", {"SetBaseScatterTitle", {T("\");alert(1);//")}, R"(WEQBaseScatterChart1.SetBaseScatterTitle("\");alert(1);//");)"}},
        // The image folder as it is set, backslashes included, in front of every picture path.
        {"BaseScatterChart", "C:\\res\\skin", {"SetCtrlBgImg", {T("WEQBaseScatterChart/images/bg.png")},
                                               R"(WEQBaseScatterChart1.SetCtrlBgImg("C:\\res\\skin/WEQBaseScatterChart/images/bg.png");)"}},
        {"BubbleChart", "C:/res", {"SetCtrlBgImg", {T("")}, R"(WEQBubbleChart1.SetCtrlBgImg("C:/res/");)"}},
        // The bubble chart's list.
        {"BubbleChart", "", {"ClearScatterData", {}, "WEQBubbleChart1.ClearScatterData();"}},
        {"BubbleChart", "", {"SetDrawColor", {B(false)}, "WEQBubbleChart1.SetDrawColor(0);"}},
        {"BubbleChart", "", {"SetCtrlBgColor", {T("0xfff7f8fa"), T("0xffcdd0d5")}, R"(WEQBubbleChart1.SetCtrlBgColor("0xfff7f8fa","0xffcdd0d5");)"}},
        {"BubbleChart", "", {"SetScatterColorByName", {T("1990"), T("0xff7F2432"), T("0xfffb767b"), T("0xffcc2e48")},
                             R"(WEQBubbleChart1.SetScatterColorByName("1990","0xff7F2432","0xfffb767b","0xffcc2e48");)"}},
        {"BubbleChart", "", {"SetSeriesLableFontSizeByName", {I(12), T("1990")}, R"(WEQBubbleChart1.SetSeriesLableFontSizeByName(12,"1990");)"}},
        {"BubbleChart", "", {"AddOneScatterData", {D(0.004), D(1234.5), I(7), T(""), T("1990")},
                             R"(WEQBubbleChart1.AddOneScatterData(0.00,1234.50,7,"","1990");)"}},
        {"BubbleChart", "", {"AddScatterData", {A({}), T("1990")}, R"(var arrData = [];WEQBubbleChart1.AddScatterData(arrData,"1990");)"}},
        {"BubbleChart", "", {"AddScatterData", {A({T("a"), I(2), T("c'")}), T("1990")},
                             R"(var arrData = [];arrData.push("a");arrData.push("2");arrData.push("c\'");WEQBubbleChart1.AddScatterData(arrData,"1990");)"}},
        {"BubbleChart", "", {"SetEditScatterData", {T("1990"), I(3), D(1.5), I(-2)}, R"(WEQBubbleChart1.SetEditScatterData("1990",3,1.50,-2.00);)"}},
        {"BubbleChart", "", {"SetDataByYearAndState", {T("1990"), T(""), D(3.14159), I(20)},
                             R"(WEQBubbleChart1.SetDataByYearAndState("1990","",3.14,20.00);)"}},
        {"BubbleChart", "", {"DeleteDataByIndex", {I(-1), T("1990")}, R"(WEQBubbleChart1.DeleteDataByIndex(-1,"1990");)"}},
        {"BubbleChart", "", {"SetCtrlBgImg", {T("bg.png")}, R"(WEQBubbleChart1.SetCtrlBgImg("/bg.png");)"}},
        {"BubbleChart", "", {"GetDataByYear", {T("1990")}, R"(WEQBubbleChart1.GetDataByYear("1990");)"}},
        // A number given for a text goes as its text; a text for an int as its number.
        {"BubbleChart", "", {"DeleteSCatterDataByName", {I(1990)}, R"(WEQBubbleChart1.DeleteSCatterDataByName("1990");)"}},
        {"BubbleChart", "", {"SetLegendTextSize", {T("14")}, "WEQBubbleChart1.SetLegendTextSize(14);"}},
        // One array for a setter of several texts: its elements are the arguments.
        {"BubbleChart", "", {"SetScatterColorByName", {A({T("1991"), T("0xff000000")})},
                             R"(WEQBubbleChart1.SetScatterColorByName("1991","0xff000000","","");)"}},
        // The scatter map's list.
        {"ScatterMap", "", {"SetMapcenter", {D(104.114129), D(37.550339)}, "WEQScatterMap1.SetMapcenter(104.11,37.55);"}},
        {"ScatterMap", "", {"SetMapcenter", {D(-0.004), D(0.004)}, "WEQScatterMap1.SetMapcenter(-0.00,0.00);"}},
        {"ScatterMap", "", {"SetScatterData", {A({})}, "var arrData = [];WEQScatterMap1.SetScatterData(arrData);"}},
        {"ScatterMap", "", {"SetScatterData", {A({I(3), I(4)})}, R"(var arrData = [];arrData.push("3");arrData.push("4");WEQScatterMap1.SetScatterData(arrData);)"}},
        {"ScatterMap", "", {"AddScatterData", {T("北京"), D(116.4), D(39.9), I(80)}, R"(WEQScatterMap1.AddScatterData("北京",116.40,39.90,80);)"}},
        {"ScatterMap", "", {"SetMapDrag", {B(true)}, "WEQScatterMap1.SetMapDrag(1);"}},
        {"ScatterMap", "", {"SetMapZoom", {I(-3)}, "WEQScatterMap1.SetMapZoom(-3);"}},
        {"ScatterMap", "", {"SetScaleControl", {B(false)}, "WEQScatterMap1.SetScaleControl(0);"}},
        {"ScatterMap", "", {"SetSubTittleLink", {T("https://example.com/?a=1&b='2'")},
                            R"(WEQScatterMap1.SetSubTittleLink("https://example.com/?a=1&b=\'2\'");)"}},
    };
    return cases;
}

// Adds the run over the whole table, kept apart from the test body because it is needed twice,
// once in each locale.
class WebScatterCallTest : public WebScatterTest {
protected:
    // Plays each row on the control of its class and returns one entry per row, so the result can
    // be compared with the expected list as a whole.
    std::vector<LoggedScript> Run(const std::map<std::string, ORV::ORVJSObject>& controls) {
        std::vector<LoggedScript> sent;
        for (const EdgeCase& edge : EdgeCases()) {
            SetWEQCtrlImagePath(edge.folder);
            // Emptied right before the call, so that the log read afterwards belongs to this row
            // alone.
            webtest::ClearScriptLog();
            CallFunction(controls.at(edge.control), edge.call.name, edge.call.args, CORVValue("untouched"));
            const std::vector<LoggedScript> log = ScriptLog();
            // A row that sent no script, or several, still takes up its place: it is recorded with
            // id -2 and a text such as "2 scripts", which no row expects. Later rows keep their
            // positions and the failure shows the count.
            sent.push_back(log.size() == 1 ? log[0] : LoggedScript{-2, std::to_string(log.size()) + " scripts", false});
        }
        return sent;
    }
};

// Every row, with the wait flag and the result value left as it was (no method answers). Run
// again where the locale writes a decimal comma: the numbers do not change.
TEST_F(WebScatterCallTest, TypicalAndEdgeCallsSendExactlyTheseScriptsWithoutWaiting) {
    std::map<std::string, ORV::ORVJSObject> controls;
    // One control of each class, each the first of its class in this page, which is why the
    // expected scripts address names ending in 1.
    for (const char* name : {"BaseScatterChart", "BubbleChart", "ScatterMap"}) controls[name] = AddChart(name, web);
    std::vector<LoggedScript> expected;
    // The harness's page id goes with each script, so a script sent to another window would fail
    // even if its text were right.
    for (const EdgeCase& edge : EdgeCases()) expected.push_back({id, edge.call.script, edge.call.Waits()});
    EXPECT_EQ(Run(controls), expected);
    for (const char* name : {"BaseScatterChart", "BubbleChart"}) {  // what a Get... function leaves
        // The two classes name their getters differently. The argument is the number 1 for both,
        // which the bubble chart's text parameter takes as "1".
        const char* getter = name == std::string("BubbleChart") ? "GetDataByYear" : "GetDataByIndex";
        // The result starts out as "untouched" and must come back so; a function that wrote even
        // an empty result would be noticed.
        EXPECT_EQ(CallFunction(controls[name], getter, {I(1)}, CORVValue("untouched")), CORVValue("untouched")) << name;
    }
    // Beyond matching as text, the scripts must have left no error in the page.
    EXPECT_EQ(weq::inspect::Window(id).errors, std::vector<std::string>());
#ifdef ORV_TEST_LOCALE_DIR
    // The C library looks for locales in LOCPATH, so this has to be set before setlocale is
    // called.
    setenv("LOCPATH", ORV_TEST_LOCALE_DIR, 1);  // the build's own de_DE.UTF-8
#endif
    // setlocale returns null when the locale cannot be found and then leaves the current one in
    // place, so the skip below has nothing to restore.
    const bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    unsetenv("LOCPATH");
    if (!comma) GTEST_SKIP() << "no locale with a decimal comma is available";
    // With a decimal comma, 1.50 would come out as 1,50 and turn one argument into two:
    // SetEditScatterData("1990",3,1,50,-2,00) has six arguments where four are meant.
    const std::vector<LoggedScript> underComma = Run(controls);
    // The locale belongs to the whole process. It goes back to "C" before the comparison, so
    // neither the failure output nor the tests that follow run under the comma.
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(underComma, expected);
}

// A Collection set on a live control calls its setter with the elements as the arguments; a
// short one reads the missing as empty, a long one's further elements are not read. Boolean choices
// set as 1 or 0.
TEST_F(WebScatterTest, CollectionsSetAfterCreationGiveTheirElementsAsArguments) {
    const ORV::ORVJSObject bubble = AddChart("BubbleChart", web);
    const ORV::ORVJSObject map = AddChart("ScatterMap", web);
    const ORV::ORVJSObject base = AddChart("BaseScatterChart", web);
    // Drops whatever creating the three controls has logged; from here on each SetProp adds one
    // script, in the order of the calls.
    webtest::ClearScriptLog();
    SetProp(bubble, "ScatterColor", A({T("1991"), T("0xff7F2432"), T("0xfffb767b"), T("0xffcc2e48")}));
    SetProp(bubble, "LablefontSize", A({I(14)}));
    SetProp(bubble, "CtrlBgColor", A({T("a"), T("b"), T("c")}));
    // The setter's parameters decide the form of the numbers: doubles are cut to two decimals, and
    // the whole numbers in the next call come out as 116.00 and 40.00.
    SetProp(map, "Mapcenter", A({D(104.114129), D(37.550339)}));
    SetProp(map, "Mapcenter", A({I(116), I(40)}));
    SetProp(map, "ScaleControl", B(true));
    SetProp(base, "yAxisSplitLine", B(false));
    SetProp(base, "xAxisSplitLine", T("false"));  // a boolean choice reads the text as the engine does
    // Eight properties set, eight scripts, none of them waiting. Live calls write texts in double
    // quotes and booleans as 1 or 0, unlike the replay at creation, which uses single quotes and
    // the words true and false.
    EXPECT_EQ(ScriptLog(), (std::vector<LoggedScript>{
                               {id, R"(WEQBubbleChart1.SetScatterColorByName("1991","0xff7F2432","0xfffb767b","0xffcc2e48");)", false},
                               {id, R"(WEQBubbleChart1.SetSeriesLableFontSizeByName(14,"");)", false},
                               {id, R"(WEQBubbleChart1.SetCtrlBgColor("a","b");)", false},
                               {id, "WEQScatterMap1.SetMapcenter(104.11,37.55);", false},
                               {id, "WEQScatterMap1.SetMapcenter(116.00,40.00);", false},
                               {id, "WEQScatterMap1.SetScaleControl(1);", false},
                               {id, "WEQBaseScatterChart1.SetYAxisSplitLine(0);", false},
                               {id, "WEQBaseScatterChart1.SetXAxisSplitLine(0);", false},
                           }));
}

// ---- replay at creation ----

// Every element of a replayed Collection that is no number is an escaped literal: series names
// and colours arrive as texts, and a skin's text cannot run as code.
TEST_F(WebScatterTest, ReplayOfABubbleChartWritesItsCollectionElementsAsLiterals) {
    // Build stops short of finishing the control. Properties set between Build and Complete are
    // not sent one by one but gathered into the element's script, which is what this test reads.
    const ORV::ORVJSObject bubble = Build(web, "ORVWEQBubbleChart", "bubble");
    SetProp(bubble, "CtrlBgColor", A({T("0xfff7f8fa"), T("0xff000000")}));  // one element differs
    SetProp(bubble, "LegendTextSize", I(12));                               // the default
    SetProp(bubble, "ScatterColor", A({T("1991"), T("0xff7F2432"), T("0xfffb767b"), T("0xffcc2e48")}));
    // The first element tries to close the literal and the call. In the replay its quote is
    // escaped, so the page receives the whole text as one argument.
    SetProp(bubble, "LableColor", A({T("');alert(1);//"), T("1990")}));
    SetProp(bubble, "LablefontSize", A({I(14), T("2015")}));
    Complete(bubble);
    // Five properties were set but four lines are expected, since the legend size equals its
    // default. A Collection is replayed whole as soon as one element differs: the unchanged first
    // colour is sent as well.
    EXPECT_EQ(ElementNamed(id, "WEQBubbleChart1")->propsScript,
              webtest::ReplayLines({R"(WEQBubbleChart1.SetCtrlBgColor('0xfff7f8fa','0xff000000');)",
                     R"(WEQBubbleChart1.SetScatterColorByName('1991','0xff7F2432','0xfffb767b','0xffcc2e48');)",
                     R"(WEQBubbleChart1.SetSeriesLableColorByName('\');alert(1);//','1990');)",
                     R"(WEQBubbleChart1.SetSeriesLableFontSizeByName(14,'2015');)"}));
    // What the page's functions were really called with, after the script had run. This shows that
    // the escapes decode to the original text, and that 14 arrives as a number while "2015" stays
    // a text.
    EXPECT_EQ(Calls(id, "WEQBubbleChart1"),
              (std::vector<webtest::PageCall>{
                  {"SetCtrlBgColor", Json::parse(R"(["0xfff7f8fa","0xff000000"])")},
                  {"SetScatterColorByName", Json::parse(R"(["1991","0xff7F2432","0xfffb767b","0xffcc2e48"])")},
                  {"SetSeriesLableColorByName", Json::parse(R"(["');alert(1);//","1990"])")},
                  {"SetSeriesLableFontSizeByName", Json::parse(R"([14,"2015"])")},
              }));
    EXPECT_EQ(weq::inspect::Window(id).errors, std::vector<std::string>());
}

// Boolean choices replay as words, the centre's elements as the numbers they are, a picture
// under the image folder; defaults are not sent.
TEST_F(WebScatterTest, ReplayOfAScatterMapAndABaseScatterChart) {
    // Set before the controls are completed, because the folder becomes part of the replayed
    // picture path.
    SetWEQCtrlImagePath("C:/res");
    const ORV::ORVJSObject map = Build(web, "ORVWEQScatterMap", "map");
    SetProp(map, "MainTittle", T("城市数据散点示例"));  // the default
    // Replay keeps a number as it is, 116.4, where a live call of the same setter writes 116.40.
    SetProp(map, "Mapcenter", A({D(116.4), D(39.9)}));
    SetProp(map, "MapDrag", B(false));
    SetProp(map, "MapStyle", T("dark"));
    SetProp(map, "ScaleControl", B(true));
    Complete(map);
    const ORV::ORVJSObject base = Build(web, "ORVWEQBaseScatterChart", "base");
    // Expected in the replay as C:/res/WEQBaseScatterChart/images/bg.png: the folder goes in
    // front, backslashes turn into slashes, and the part from the semicolon on is left out.
    SetProp(base, "CtrlBgImg", T("WEQBaseScatterChart\\images\\bg.png;0 0 0 0"));
    SetProp(base, "symbolSize", I(20));  // the default
    SetProp(base, "yAxisSplitLine", B(false));
    // Set after the split line, yet expected before it in the replay, so the order of the lines
    // does not follow the order in which properties were set. The line separator U+2028 must
    // appear as an escape.
    SetProp(base, "baseScatterTitle", T("it's \"x\"\u2028"));
    Complete(base);
    EXPECT_EQ(ElementNamed(id, "WEQScatterMap1")->propsScript,
              webtest::ReplayLines({"WEQScatterMap1.SetMapcenter(116.4,39.9);", "WEQScatterMap1.SetMapDrag(false);",
                     "WEQScatterMap1.SetMapStyle('dark');", "WEQScatterMap1.SetScaleControl(true);"}));
    EXPECT_EQ(ElementNamed(id, "WEQBaseScatterChart1")->propsScript,
              webtest::ReplayLines({"WEQBaseScatterChart1.SetCtrlBgImg('C:/res/WEQBaseScatterChart/images/bg.png');",
                     R"(WEQBaseScatterChart1.SetBaseScatterTitle('it\'s \"x\"\u2028');)",
                     "WEQBaseScatterChart1.SetYAxisSplitLine(false);"}));
    // Index 1 is the title, as the picture is called first. The text must come back with both
    // kinds of quotes and the separator intact.
    EXPECT_EQ(Calls(id, "WEQBaseScatterChart1")[1], (webtest::PageCall{"SetBaseScatterTitle", Json::array({"it's \"x\"\u2028"})}));
    EXPECT_EQ(weq::inspect::Window(id).errors, std::vector<std::string>());
}

// An untouched control still gets a script, only an empty one. The two checks keep that apart from
// an element that has none.
TEST_F(WebScatterTest, ControlsAtTheirDefaultsReplayNothing) {
    for (const char* name : {"BaseScatterChart", "BubbleChart", "ScatterMap"}) {
        AddChart(name, web);
        const auto element = ElementNamed(id, std::string("WEQ") + name + "1");
        // ElementNamed may find nothing; the assertion comes before the element is read.
        ASSERT_TRUE(element) << name;
        EXPECT_TRUE(element->hasPropsScript) << name;
        EXPECT_EQ(element->propsScript, "") << name;
    }
}

// ---- the family, through these classes ----

// Calls before creation are dropped; a second OnFinishCreate adds no second element;
// visibility runs its script only in a page and always sets the engine's.
TEST_F(WebScatterTest, CreationAndVisibilityFollowTheFamily) {
    // Only built, not completed, so there is no element yet that a call could address.
    const ORV::ORVJSObject map = Build(web, "ORVWEQScatterMap", "map");
    CORVWEQScatterMap wrapper{ORV::CCtrlBase(map)};
    webtest::ClearScriptLog();
    // One call goes through the C++ wrapper and the next through the script function, so both
    // routes are shown to send nothing at this stage.
    wrapper.SetMapZoom(3);
    CallFunction(map, "SetMapcenter", {D(1), D(2)});
    EXPECT_EQ(ScriptLog(), std::vector<LoggedScript>());
    Complete(map);
    // Finishing is tried three times in all, the last time directly on the object behind the
    // control; the page must still hold a single element.
    Complete(map);
    ObjectOf(map)->OnFinishCreate();
    const std::vector<weq::inspect::Element> elements = weq::inspect::Elements(id);
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements[0].name, "WEQScatterMap1");
    webtest::ClearScriptLog();
    CallFunction(map, "SetVisible", {B(false)});
    EXPECT_FALSE(ORV::CCtrlBase(map).IsVisible());
    // The script is compared character by character, including the comma after "none" that the
    // visibility script writes.
    EXPECT_EQ(ScriptLog(), (std::vector<LoggedScript>{{id, R"($('#WEQScatterMap1').css({"display":"none",});)", false}}));

    // The parent here is the window root and not the web control, so this chart belongs to no page
    // and has nowhere to send a script.
    const ORV::ORVJSObject outside = AddChart("BubbleChart", orvengine::WindowRoot(window));
    webtest::ClearScriptLog();
    CallFunction(outside, "SetVisible", {B(false)});
    CallFunction(outside, "OnBgResized", {CORVValue()});
    CallFunction(outside, "SetFusion", {B(true)});
    EXPECT_FALSE(ORV::CCtrlBase(outside).IsVisible());
    EXPECT_EQ(ScriptLog(), std::vector<LoggedScript>());
    // Member variables are read by number. Although nothing was sent, the engine side has its
    // state: -1 in the first, the value GetWEQWindowID is tested against below, and true in the
    // second.
    EXPECT_EQ(ORV::ReadMemberVar(outside, 1), CORVValue(-1));
    EXPECT_EQ(ORV::ReadMemberVar(outside, 2), CORVValue(true));
}

// ---- a skin with one control of each class ----

TEST_F(WebScatterTest, SkinWithEachScatterChartRunsItsReplaysAndMethodsInThePage) {
    const std::string path = std::string(ORV_WEB_TEST_DATA_DIR) + "/Scatter.orv";
    IORVResource* skin = OpenSkin(ORV::StrWrapper(path.c_str()), 0);
    ASSERT_NE(skin, nullptr);
    // The skin has to be prepared, with 0 as the result, before a window can be created from it.
    ASSERT_EQ(skin->PrepareSkin(0), 0);
    // Comes before the window is created, since creation is when the controls' replays are
    // written.
    SetWEQCtrlImagePath("D:/img");
    ORV::CORVWindow* form = skin->CreateSkinWindow(ORV::StrWrapper("Scatter"), nullptr, 0);
    ASSERT_NE(form, nullptr);
    // The skin brings its own web control, so scripts must carry this id and not the harness's. An
    // id of -1 would mean there is no page to inspect.
    const int browser = CORVWEQWindow(form->GetCtrlByName(ORV::StrWrapper("browser"))).GetWEQWindowID();
    ASSERT_NE(browser, -1);
    // Keyed by element name, so the comparison does not depend on the order of the elements. It
    // also fails on an element too many, or on one that is missing.
    std::map<std::string, std::string> replays;
    for (const weq::inspect::Element& element : weq::inspect::Elements(browser)) replays[element.name] = element.propsScript;
    // The values come from the skin file, not from SetProp, yet the same rules show: single
    // quotes, escapes, booleans as words, and numbers without padding.
    EXPECT_EQ(replays, (std::map<std::string, std::string>{
                           {"WEQBaseScatterChart1",
                            webtest::ReplayLines({"WEQBaseScatterChart1.SetSymbolSize(8);",
                                   R"(WEQBaseScatterChart1.SetBaseScatterTitle('散点\u2028\"标题\"');)",
                                   "WEQBaseScatterChart1.SetYAxisSplitLine(false);"})},
                           {"WEQBubbleChart1",
                            webtest::ReplayLines({"WEQBubbleChart1.SetCtrlBgColor('0xff000000','0xffffffff');",
                                   R"(WEQBubbleChart1.SetScatterColorByName('1991','0xff7F2432','0xfffb767b','\');alert(1);//');)",
                                   "WEQBubbleChart1.SetSeriesLableFontSizeByName(14,'2015');"})},
                           {"WEQScatterMap1",
                            webtest::ReplayLines({"WEQScatterMap1.SetMapcenter(116.4,39.9);", "WEQScatterMap1.SetMapStyle('dark');",
                                   "WEQScatterMap1.SetScaleControl(true);"})},
                       }));
    // Counts across all classes; the total is held against literal numbers after the loop.
    size_t sent = 0;
    for (const WebClass& chart : charttest::ScatterChartClasses()) {
        // In this skin each chart control is named after its class, which lets the class list
        // drive the loop.
        const ORV::CCtrlBase control = form->GetCtrlByName(ORV::StrWrapper(chart.name));
        ASSERT_FALSE(control.GetJSObject().IsNull()) << chart.name;
        webtest::ClearScriptLog();
        // Plays the whole method table with its typical arguments; each call is expected to send
        // one script, the getters included.
        for (const MethodCase& method : chart.methods) CallFunction(control.GetJSObject(), method.name, method.args);
        // Called on the object itself, this adds one script more, hence the + 1 in the size below.
        ObjectOf(control.GetJSObject())->SetVisible(false);
        const std::vector<LoggedScript> log = ScriptLog();
        EXPECT_EQ(log.size(), chart.methods.size() + 1) << chart.name;
        for (const LoggedScript& script : log) EXPECT_EQ(script.id, browser) << script.script;
        sent += log.size();
    }
    // 42, 48 and 17 methods and one visibility script for each of the three classes make 110. The
    // literals keep the loop from passing on an empty or shortened class list, whose own sizes
    // would still agree.
    EXPECT_EQ(sent, 42u + 48u + 17u + 3u);
    EXPECT_EQ(weq::inspect::Window(browser).errors, std::vector<std::string>());
    // Comes last, after the page's errors have been read, because the page belongs to this form.
    orvengine::DestroyWindow(form->GetJSObject());
}

}  // namespace
