// The gauges and dashboards (webctrls/gauges) in browser window controls, beyond the chart
// tables that every chart class runs through (ChartCases.h): exact look-ups, the templates
// against the methods they apply, the exact call texts of the edge cases, what the page receives,
// the replays, creation under another browser-drawn control, and a skin with one control of each
// class driven headless.
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>

#include "ChartCases.h"
#include "WebClassHarness.h"
#include "WebScriptLog.h"
#include "gauges/DashBoard.h"
#include "gauges/GaugeComplex.h"
#include "gauges/GaugePerfect.h"
#include "gauges/GaugeSimple.h"
#include "orv/MemberVars.h"
#include "orv/PlugInContract.h"
#include "orv/Skin.h"
#include "orv/TextConversion.h"
#include "win/Module.h"

namespace {

using webtest::A;
using webtest::B;
using webtest::D;
using webtest::I;
using webtest::LoggedScript;
using webtest::ScriptLog;
using webtest::T;
using webtest::WebClass;
using Json = nlohmann::ordered_json;

// Class names without a prefix. The tests derive the other spellings from them: "ORVWEQ" in front
// gives the script class, "WEQ" in front and "1" behind the element name of a first control, and
// ".json" behind the template file.
const char* const kGauges[] = {"DashBoard", "DashBoardHalf", "GaugeSimple", "GaugeComplex", "GaugePerfect"};

// Finds a class in the shared chart table by exact name and returns a reference into that table,
// not a copy, so callers may keep pointers to its methods. An unknown name throws, which fails the
// test at the misspelt name rather than at some later comparison.
const WebClass& Gauge(const std::string& name) {
    for (const WebClass& chart : charttest::ChartClasses())
        if (name == chart.name) return chart;
    throw std::out_of_range(name);
}

// Reads a template as an ordered_json, which keeps properties in file order; the checks on key
// lists and positions below depend on that. A file that can't be opened gives an empty text, and
// parsing that throws.
Json TemplateOf(const std::string& name) {
    std::ifstream file(std::string(ORV_WEB_TEMPLATE_DIR) + "/" + name + ".json", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test for the UTF-8 byte order mark. Its three bytes are skipped when present; otherwise the
    // text is parsed from position 0.
    return Json::parse(text.substr(text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0));
}

// Adds gauge shortcuts to the shared harness. The tests use two things from the base class
// throughout: web, the browser window control that gauges are placed in, and id, the window id
// under which scripts, elements and page calls are looked up.
class WebGaugeTest : public webtest::WebClassHarness {
protected:
    // The element name is kept in the control's member variable 0. Reading it from there spares a
    // test from working out the running number at the end of the name.
    static std::string ElementName(const ORV::ORVJSObject& control) {
        return ORV::ReadMemberVar(control, 0).AsString().ToStdString();
    }

    // Runs a script function with these arguments, as the engine does; none of the gauges'
    // functions has a result, so the result value stays untouched.
    static void Call(const ORV::ORVJSObject& control, const char* name, std::vector<CORVValue> args) {
        // The marker goes in as the initial result and must come back unchanged, so a function
        // that starts writing a result is noticed here. The check is non-fatal: the calls after it
        // still run.
        EXPECT_EQ(CallFunction(control, name, std::move(args), CORVValue("untouched")), CORVValue("untouched")) << name;
    }

    // Creates the control in the window its parent belongs to, so the same helper serves a gauge
    // directly in the browser window, inside another control, or in a window without a page. The
    // engine name is "gauge" whatever the class; only the class name varies.
    ORV::ORVJSObject AddGauge(const std::string& name, const ORV::ORVJSObject& parent) {
        return Add(("ORVWEQ" + name).c_str(), "gauge", parent, orvengine::WindowOf(parent));
    }
};

// ---- look-ups and templates ----

TEST(WebGaugeRegistry, LookupsAreExact) {
    // Sizes of the whole function maps. Each is four more than the class's own methods, which the
    // skin test at the end adds up as 28, 21, 12, 39 and 39; DashBoard, for example, has 28 + 4 =
    // 32. A new script function therefore changes the number here, and a new method in the chart
    // table changes that sum as well.
    const std::map<std::string, size_t> counts{
        {"DashBoard", 32}, {"DashBoardHalf", 25}, {"GaugeSimple", 16}, {"GaugeComplex", 43}, {"GaugePerfect", 43}};
    for (const auto& [name, count] : counts) {
        const ORV::ScriptFunctionMap* map = webtest::FunctionMap("ORVWEQ" + name);
        // Fatal, because the next line dereferences the map.
        ASSERT_NE(map, nullptr) << name;
        EXPECT_EQ(map->size(), count) << name;
    }
    struct Lookup {
        const char* control;
        const char* function;
        bool found;
    };
    // Many names differ between the classes only in the case of a letter or in one odd spelling,
    // and scripts call them by exactly that name. The rows marked false use a sibling's spelling
    // or the regular one: SetBackGroundColor belongs to DashBoard, SetBackgroundColor to
    // DashBoardHalf, SetbackgroundColor to GaugeSimple. Evening out the spelling, or ignoring case
    // in the look-up, would fail here.
    const Lookup lookups[] = {
        {"GaugeComplex", "SetMainBgColor", true},
        {"GaugePerfect", "SetMainBgColor", false},
        {"GaugeSimple", "SetMainBgColor", false},
        {"GaugePerfect", "SetCenterMainBackgroundcolor", true},
        {"GaugeComplex", "SetCenterMainBackgroundcolor", false},
        {"GaugePerfect", "SetCenterMainBackgroundColor", false},
        {"DashBoard", "SetBackGroundColor", true},
        {"DashBoard", "SetBackgroundColor", false},
        {"DashBoard", "SetbackgroundColor", false},
        {"DashBoardHalf", "SetBackgroundColor", true},
        {"DashBoardHalf", "SetBackGroundColor", false},
        {"GaugeSimple", "SetbackgroundColor", true},
        {"GaugeSimple", "SetBackgroundColor", false},
        {"GaugeSimple", "SetTitlePosition", false},
        {"GaugeSimple", "SetSeriesDateValue", false},
        {"GaugeComplex", "SetSeriesLeftSize", false},
    };
    for (const Lookup& lookup : lookups)
        EXPECT_EQ(webtest::FunctionMap(std::string("ORVWEQ") + lookup.control)->count(lookup.function) == 1, lookup.found)
            << lookup.control << "." << lookup.function;
}

// Every setFun is a method of the class and every method is applied by exactly one property; a
// Collection has one element per parameter, of the parameter's kind, and lists its elements'
// defaults as its value; the frame is the family's.
TEST(WebGaugeTemplates, PropertiesApplyEveryMethodOnceWithMatchingElements) {
    // Comparing ordered_json objects also compares the order of their members, so the frames below
    // fix the key order in the template files as well as the values.
    const Json layout = Json::parse(R"({"horAlign": "left", "verAlign": "top", "horValue": 0, "verValue": 0,
        "horSpaceType": "fastness", "verSpaceType": "fastness", "widthValue": 400, "heightValue": 400})");
    const Json area = Json::parse(R"({"Background": {"info": {"visible": true, "index": 0, "drawColor": "false",
        "layout": {"horAlign": "left", "verAlign": "top", "horValue": 0, "verValue": 0, "horSpaceType": "rightWidth",
        "verSpaceType": "bottomHeight", "widthValue": 0, "heightValue": 0}, "events": {"resize": "OnBgResized"}}}})");
    // The kind of a method argument as the tables give it, and the template types that carry it.
    auto kind = [](const CORVValue& v) { return v.GetDataType() == CORVValue(1).GetDataType()      ? "int"
                                                : v.GetDataType() == CORVValue(1.5).GetDataType()  ? "double"
                                                : v.GetDataType() == CORVValue(true).GetDataType() ? "bool"
                                                                                                   : "text"; };
    // Three template types carry text. The at() look-ups below throw for a type not listed here,
    // so a new property type has to be entered first.
    const std::map<std::string, std::string> typeKinds{{"Color", "text"},  {"String", "text"},  {"Combo", "text"},
                                                       {"Number", "int"},  {"Double", "double"}, {"Boolean", "bool"}};
    for (const char* name : kGauges) {
        const WebClass& gauge = Gauge(name);
        const Json tmpl = TemplateOf(name);
        EXPECT_EQ(tmpl["type"], gauge.BrowserType());
        EXPECT_EQ(tmpl["layout"], layout) << name;
        EXPECT_EQ(tmpl["Control"]["index"], 0) << name;
        EXPECT_EQ(tmpl["Control"]["ValueState"], Json::parse(R"({"DefaultValue": 0})")) << name;
        EXPECT_EQ(tmpl["Control"]["Area"], area) << name;
        std::map<std::string, const webtest::MethodCase*> methods;
        // The pointers refer to the chart table itself, which Gauge returns by reference. A name
        // listed twice would collapse into one entry here; the multisets compared at the end still
        // count it twice.
        for (const webtest::MethodCase& method : gauge.methods) methods[method.name] = &method;
        // A multiset rather than a set, so that a method applied by two properties shows up as two
        // entries against the single one expected.
        std::multiset<std::string> applied;
        for (const auto& [key, property] : tmpl["Control"]["Props"].items()) {
            const std::string setFun = property["setFun"];
            applied.insert(setFun);
            // Must be fatal: indexing the map with an unknown name would insert a null pointer,
            // and the next line reads through it.
            ASSERT_TRUE(methods.count(setFun)) << name << "." << key;
            const std::vector<CORVValue>& args = methods[setFun]->args;
            // The field names in file order. Comparing the whole list rejects missing, additional
            // and reordered fields in one step; only Collection and Combo carry "data".
            std::vector<std::string> keys;
            for (const auto& [field, value] : property.items()) keys.push_back(field);
            const std::string type = property["type"];
            if (type == "Collection" || type == "Combo")
                EXPECT_EQ(keys, (std::vector<std::string>{"title", "type", "value", "data", "setFun"})) << key;
            else
                EXPECT_EQ(keys, (std::vector<std::string>{"title", "type", "value", "setFun"})) << key;
            // A plain property holds one value, so its method must take exactly one argument of
            // the same kind. A "Number" property, for instance, needs a method whose sample
            // argument in the table is an int.
            if (type != "Collection") {
                ASSERT_EQ(args.size(), 1u) << name << "." << key;
                EXPECT_EQ(typeKinds.at(type), kind(args[0])) << name << "." << key;
                continue;
            }
            const Json& elements = property["data"];
            // Both sizes are fatal checks because the loop below uses one index for the elements,
            // the default list and the arguments.
            ASSERT_EQ(elements.size(), args.size()) << name << "." << key;
            ASSERT_EQ(property["value"].size(), args.size()) << name << "." << key;
            for (size_t i = 0; i < args.size(); ++i) {
                // Four fields in all: title and name are checked on the next line, type and value
                // by the comparisons after it, which leaves no room for a fifth.
                EXPECT_EQ(elements[i].size(), 4u) << key << i;
                EXPECT_TRUE(elements[i].contains("title") && elements[i].contains("name")) << key << i;
                EXPECT_EQ(typeKinds.at(elements[i]["type"]), kind(args[i])) << name << "." << key << " element " << i;
                // The defaults are written twice, once in the list and once in each element.
                // Changing one without the other fails here.
                EXPECT_EQ(elements[i]["value"], property["value"][i]) << name << "." << key << " element " << i;
            }
        }
        // Equality covers both directions: a method without a property is missing from the applied
        // names, and one applied twice is there once too often.
        std::multiset<std::string> expected;
        for (const webtest::MethodCase& method : gauge.methods) expected.insert(method.name);
        EXPECT_EQ(applied, expected) << name;
    }
}

// The perfect gauge's template is the complex gauge's, property for property, with exactly the
// listed differences.
TEST(WebGaugeTemplates, TwinsDifferOnlyWhereListed) {
    const Json complex = TemplateOf("GaugeComplex");
    const Json perfect = TemplateOf("GaugePerfect");
    const auto& cp = complex["Control"]["Props"];
    const auto& pp = perfect["Control"]["Props"];
    EXPECT_EQ(complex["Control"]["Area"], perfect["Control"]["Area"]);
    // Keys that the two templates spell differently, from complex to perfect. The table of
    // differences below is still keyed by the complex name, also for these two.
    const std::map<std::string, std::string> renamed{{"ControlbgColor", "backgroundColor"},
                                                     {"MainBgColor", "mainBackgroundColor"}};
    // Complex key -> the perfect gauge's (title, value) where they differ.
    const std::map<std::string, Json> differences{
        {"ControlbgColor", Json::parse(R"({"value": "0xff1b1b1b"})")},
        {"seriesLine", Json::parse(R"({"value": 3})")},
        {"seriesLineLength", Json::parse(R"({"value": 12})")},
        {"labelPadding", Json::parse(R"({"title": "主仪表数值内边距"})")},
        {"bkgColor", Json::parse(R"({"value": "0x00000000"})")},
        {"MainBgColor", Json::parse(R"({"value": "0xFF000000", "setFun": "SetCenterMainBackgroundcolor"})")},
        {"CenterColor", Json::parse(R"({"title": "主仪表渐变色"})")},
        {"LeftColor", Json::parse(R"({"title": "左仪表渐变色"})")},
        {"RightColor", Json::parse(R"({"title": "右上表渐变色"})")},
        {"MainNumName", Json::parse(R"({"title": "主仪表数值名"})")},
        {"LeftMainNumName", Json::parse(R"({"title": "左仪表数值名"})")},
        {"LeftMax", Json::parse(R"({"title": "左仪表盘最大值"})")},
        {"LefttitleColor", Json::parse(R"({"value": "0xffffffff"})")},
    };
    // The three colours that start each six-element Collection in the perfect gauge. The three
    // numbers after them are the same in both templates and are not touched.
    const Json perfectColors = Json::parse(R"(["0xFFFF00FF", "0xFF0000CD", "0xFF90EE90"])");
    // With equal sizes, and each complex key leading to its own perfect key in the loop below, the
    // perfect template can't hold a property that goes unchecked.
    ASSERT_EQ(cp.size(), 39u);
    ASSERT_EQ(pp.size(), 39u);
    for (const auto& [key, property] : cp.items()) {
        const std::string perfectKey = renamed.count(key) ? renamed.at(key) : key;
        ASSERT_TRUE(pp.contains(perfectKey)) << key;
        // A copy of the complex property is turned into what the perfect one should be. The update
        // replaces only the fields listed: for "seriesLine" the value becomes 3, while title, type
        // and setFun stay and so must match between the twins.
        Json expected = property;
        if (differences.count(key)) expected.update(differences.at(key));
        // Six elements mark the colour Collections. Both places that hold a default are changed,
        // the list in "value" and the element in "data", since the templates repeat it.
        if (expected["type"] == "Collection" && expected["data"].size() == 6) {
            for (size_t i = 0; i < 3; ++i) {
                expected["value"][i] = perfectColors[i];
                expected["data"][i]["value"] = perfectColors[i];
            }
        }
        EXPECT_EQ(pp[perfectKey], expected) << key;
    }
    // The loop above finds properties by key and would not see one that moved. These positions,
    // counted from 0, pin a few places in the perfect gauge's order; the size check above makes
    // index 32 valid.
    std::vector<std::string> order;
    for (const auto& [key, property] : pp.items()) order.push_back(key);
    EXPECT_EQ(order[2], "CenterMin");
    EXPECT_EQ(order[3], "CenterMax");
    EXPECT_EQ(order[32], "CenterSplitNumber");
}

// ---- exact call texts ----

struct EdgeRow {
    // Class name without its prefix; it must be one of kGauges, since the controls are looked up
    // by it.
    const char* control;
    const char* function;
    // Passed on as they stand, so a row may hold fewer or more values than the function has
    // parameters.
    std::vector<CORVValue> args;
    const char* script;  // after the element name and "."
};

TEST_F(WebGaugeTest, EdgeCasesSendExactlyTheseCalls) {
    // Neither fraction ends in decimal form: they show rounding down to 0.33 and up to 0.67.
    const double third = 1.0 / 3, twoThirds = 2.0 / 3;
    // No decimal digits exist for these; the rows below expect the names JavaScript uses, NaN,
    // Infinity and -Infinity.
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    // Three colours followed by three ratios, shared by the rows of two classes whose
    // SetCenterColor takes the same six values.
    const std::vector<CORVValue> defaultBand{T("0xff91c7ae"), T("0xff63869e"), T("0xffc23531"), D(0.2), D(0.8), D(1)};
    // Rules the rows fix: an int goes out as it is, down to INT_MIN; a double has two decimals and
    // no exponent, so 1e20 is written out in full and -0.004 keeps its sign as -0.00; a flag
    // becomes 1 or 0, and the text "false" counts as 0. In the last row the argument holds the
    // real characters U+2028 and U+2029, while the raw string expects them as written-out escapes;
    // Chinese text and the emoji pass unescaped.
    const std::vector<EdgeRow> rows{
        {"GaugeComplex", "SetSeriesLine", {I(10)}, "SetSeriesLine(10);"},
        {"GaugeComplex", "SetSeriesRadius", {T("50%")}, R"(SetSeriesRadius("50%");)"},
        {"GaugeComplex", "SetLeftMainNumber", {D(1.5)}, "SetLeftMainNumber(1.50);"},
        {"GaugeComplex", "SetCenterColor", defaultBand,
         R"(SetCenterColor("0xff91c7ae","0xff63869e","0xffc23531",0.20,0.80,1.00);)"},
        {"GaugeComplex", "SetGasLabel", {T("E"), T("示例4"), T("F")}, R"(SetGasLabel("E","示例4","F");)"},
        {"GaugeComplex", "SetGasMainvalue", {D(0.004)}, "SetGasMainvalue(0.00);"},
        {"GaugeComplex", "SetGasMainvalue", {D(-0.5)}, "SetGasMainvalue(-0.50);"},
        {"GaugeComplex", "SetWatervalue", {D(2)}, "SetWatervalue(2.00);"},
        {"GaugeComplex", "SetLeftColor", {T("0xff91c7ae"), T("0xff63869e"), T("0xffc23531"), D(third), D(twoThirds), D(1)},
         R"(SetLeftColor("0xff91c7ae","0xff63869e","0xffc23531",0.33,0.67,1.00);)"},
        {"GaugeComplex", "SetCenterMin", {I(-20)}, "SetCenterMin(-20);"},
        {"GaugeComplex", "SetWaterLabel", {T(""), T(""), T("")}, R"(SetWaterLabel("","","");)"},
        {"GaugeComplex", "SetCenterTitleSize", {I(20)}, "SetCenterTitleSize(20);"},
        {"GaugePerfect", "SetCenterMainBackgroundcolor", {T("0xFF000000")}, R"(SetCenterMainBackgroundcolor("0xFF000000");)"},
        {"GaugePerfect", "SetCenterMax", {I(INT_MIN)}, "SetCenterMax(-2147483648);"},
        {"GaugePerfect", "SetWatervalue", {D(-0.004)}, "SetWatervalue(-0.00);"},
        {"GaugePerfect", "SetWatervalue", {D(1e20)}, "SetWatervalue(100000000000000000000.00);"},
        {"GaugePerfect", "SetGasMainvalue", {D(nan)}, "SetGasMainvalue(NaN);"},
        {"GaugePerfect", "SetGasMainvalue", {D(inf)}, "SetGasMainvalue(Infinity);"},
        {"GaugePerfect", "SetLeftMainNumber", {D(-inf)}, "SetLeftMainNumber(-Infinity);"},
        {"GaugeSimple", "SetCenterColor", defaultBand,
         R"(SetCenterColor("0xff91c7ae","0xff63869e","0xffc23531",0.20,0.80,1.00);)"},
        {"GaugeSimple", "SetCenterColor", {T("0xff91c7ae"), T("0xff63869e"), T("0xffc23531"), D(0.004), D(0.666), D(-0.5)},
         R"(SetCenterColor("0xff91c7ae","0xff63869e","0xffc23531",0.00,0.67,-0.50);)"},
        {"GaugeSimple", "SetCenterMin", {I(-10)}, "SetCenterMin(-10);"},
        {"GaugeSimple", "SetSeriesdateValue", {I(50)}, "SetSeriesdateValue(50);"},
        {"GaugeSimple", "SetTitleText", {T("")}, R"(SetTitleText("");)"},
        {"GaugeSimple", "SetCenterTitleSize", {T("0xff112233")}, R"(SetCenterTitleSize("0xff112233");)"},
        // Fewer values than parameters read as empty; extra ones are ignored.
        {"GaugeSimple", "SetCenterColor", {T("a"), T("b")}, R"(SetCenterColor("a","b","",0.00,0.00,0.00);)"},
        {"GaugeSimple", "SetCenterMin", {I(5), I(6)}, "SetCenterMin(5);"},
        {"GaugeSimple", "SetTitleText", {}, R"(SetTitleText("");)"},
        {"DashBoard", "SetOuterStartAndEndAngle", {I(225), I(-45)}, "SetOuterStartAndEndAngle(225,-45);"},
        {"DashBoard", "SetValueRange", {I(100), I(400)}, "SetValueRange(100,400);"},
        {"DashBoard", "SetOuterLineLength", {I(-10)}, "SetOuterLineLength(-10);"},
        {"DashBoard", "SetTextVisible", {B(true)}, "SetTextVisible(1);"},
        {"DashBoard", "SetTextVisible", {B(false)}, "SetTextVisible(0);"},
        {"DashBoard", "SetTextVisible", {T("false")}, "SetTextVisible(0);"},
        {"DashBoard", "SetValueStartStyle", {I(120), T("0x99ff4500")}, R"(SetValueStartStyle(120,"0x99ff4500");)"},
        {"DashBoard", "SetTextContentAndCompany", {T("电压"), T("V")}, R"(SetTextContentAndCompany("电压","V");)"},
        {"DashBoard", "SetTextContentAndCompany", {T(""), T("")}, R"(SetTextContentAndCompany("","");)"},
        {"DashBoard", "SetValueRange", {I(7)}, "SetValueRange(7,0);"},
        {"DashBoardHalf", "SetPointerSize", {I(4), I(100)}, "SetPointerSize(4,100);"},
        {"DashBoardHalf", "SetValueRange", {I(0), I(100)}, "SetValueRange(0,100);"},
        {"DashBoardHalf", "SetValueRange", {I(-50), I(50)}, "SetValueRange(-50,50);"},
        {"DashBoardHalf", "SetTitlePos", {T("center"), T("2%")}, R"(SetTitlePos("center","2%");)"},
        {"DashBoardHalf", "SetBackgroundColor", {T("")}, R"(SetBackgroundColor("");)"},
        {"DashBoardHalf", "SetTitle", {T("a\"b\\c'd\r\ne\u2028f\u2029汉\xF0\x9F\x98\x80")},
         R"(SetTitle("a\"b\\c\'d\r\ne\u2028f\u2029汉😀");)"},
    };
    // One control of each class serves all its rows. It is the first of its class in this page,
    // hence the "1" in the expected element names.
    std::map<std::string, ORV::ORVJSObject> controls;
    for (const char* name : kGauges) controls[name] = AddGauge(name, web);
    for (const EdgeRow& row : rows) {
        // Emptied before each row, so that the comparison with a one-entry list also proves that a
        // call sends one script and nothing besides.
        webtest::ClearScriptLog();
        Call(controls.at(row.control), row.function, row.args);
        EXPECT_EQ(ScriptLog(), (std::vector<LoggedScript>{{id, std::string("WEQ") + row.control + "1." + row.script, false}}))
            << row.control << "." << row.function;
    }
    // The texts alone don't show that the page accepts them. An empty error list after all rows
    // means that NaN, the escapes and the short argument lists ran there too.
    EXPECT_EQ(weq::inspect::Window(id).errors, std::vector<std::string>());
}

// The exported methods build the same calls as the script functions.
TEST_F(WebGaugeTest, ExportedMethodsSendTheirCalls) {
    // These wrappers call the C++ methods directly, without the script function map that Call goes
    // through. The log is emptied only after all three exist, so creation leaves no trace in it.
    CORVWEQGaugeSimple simple{ORV::CCtrlBase(AddGauge("GaugeSimple", web))};
    CORVWEQGaugePerfect perfect{ORV::CCtrlBase(AddGauge("GaugePerfect", web))};
    CORVWEQDashBoard dashboard{ORV::CCtrlBase(AddGauge("DashBoard", web))};
    webtest::ClearScriptLog();
    // The same numbers as in a GaugeSimple row of the edge cases, with the same expected text:
    // 0.004 gives 0.00, 0.666 gives 0.67 and -0.5 gives -0.50.
    simple.SetCenterColor(ORV::StrWrapper("0xff91c7ae"), ORV::StrWrapper("0xff63869e"), ORV::StrWrapper("0xffc23531"),
                          0.004, 0.666, -0.5);
    perfect.SetCenterMainBackgroundcolor(ORV::StrWrapper("0x11223344"));
    dashboard.SetTextVisible(false);
    EXPECT_EQ(ScriptLog(),
              (std::vector<LoggedScript>{
                  {id, R"(WEQGaugeSimple1.SetCenterColor("0xff91c7ae","0xff63869e","0xffc23531",0.00,0.67,-0.50);)", false},
                  {id, R"(WEQGaugePerfect1.SetCenterMainBackgroundcolor("0x11223344");)", false},
                  {id, "WEQDashBoard1.SetTextVisible(0);", false},
              }));
}

// Ratios and values keep "." where the locale writes a decimal comma, in calls and in the replay.
TEST_F(WebGaugeTest, NumbersIgnoreTheLocale) {
#ifdef ORV_TEST_LOCALE_DIR
    // The C library searches this directory when setlocale runs, so the variable has to be set
    // before that call. It is removed right after, so that later locale look-ups don't depend on
    // it.
    setenv("LOCPATH", ORV_TEST_LOCALE_DIR, 1);  // the build's own de_DE.UTF-8
#endif
    // Only the number format changes. When the locale is unavailable, setlocale returns null and
    // leaves the current one in place, so skipping needs no clean-up.
    const bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    unsetenv("LOCPATH");
    if (!comma) GTEST_SKIP() << "no locale with a decimal comma is available";
    // The properties are set between Build and Complete, which puts them into the replay; the
    // setter further down covers the direct call. Both texts are made while the decimal comma is
    // in force.
    const ORV::ORVJSObject control = Build(web, "ORVWEQGaugePerfect", "gauge");
    SetProp(control, "strLeftMainNumber", D(2.25));
    SetProp(control, "RightColor", A({T("a"), T("b"), T("c"), D(0.25), D(0.5), D(0.75)}));
    Complete(control);
    webtest::ClearScriptLog();
    // The double nearest to 1.255 lies slightly below it, so two decimals give -1.25 and not
    // -1.26.
    CORVWEQGaugePerfect(ORV::CCtrlBase(control)).SetGasMainvalue(-1.255);
    const std::string replay = ElementNamed(id, "WEQGaugePerfect1")->propsScript;
    const std::vector<LoggedScript> sent = ScriptLog();
    // Both results are already copied, so the locale can go back before the comparisons and
    // doesn't reach into later tests.
    std::setlocale(LC_NUMERIC, "C");
    // The replay writes numbers in two ways: a single double property with six decimals, 2.250000,
    // and the doubles in a Collection in short form, 0.25 and 0.5. The setter's two decimals are a
    // third form, so the texts are not interchangeable.
    EXPECT_EQ(replay, webtest::ReplayLines({"WEQGaugePerfect1.SetLeftMainNumber(2.250000);",
                             "WEQGaugePerfect1.SetRightColor('a','b','c',0.25,0.5,0.75);"}));
    EXPECT_EQ(sent, (std::vector<LoggedScript>{{id, "WEQGaugePerfect1.SetGasMainvalue(-1.25);", false}}));
}

// Every own script function, called with the table's typed values, reaches the page object with
// exactly those texts and numbers (doubles to two decimals, flags as 1 and 0).
TEST_F(WebGaugeTest, ThePageReceivesTheValuesConverted) {
    for (const char* name : kGauges) {
        const WebClass& gauge = Gauge(name);
        const ORV::ORVJSObject control = AddGauge(name, web);
        const std::string element = ElementName(control);
        // Drops whatever creation itself called on the page object; from here on call number i
        // belongs to method number i of the table.
        ClearCalls(id, element);
        for (const webtest::MethodCase& method : gauge.methods) Call(control, method.name, method.args);
        const std::vector<webtest::PageCall> calls = Calls(id, element);
        // Fatal, since the loop below uses the same index for the received calls and the method
        // table.
        ASSERT_EQ(calls.size(), gauge.methods.size()) << name;
        for (size_t i = 0; i < calls.size(); ++i) {
            const webtest::MethodCase& method = gauge.methods[i];
            EXPECT_EQ(calls[i].method, method.name);
            ASSERT_EQ(calls[i].args.size(), method.args.size()) << method.name;
            for (size_t a = 0; a < method.args.size(); ++a) {
                const CORVValue& sent = method.args[a];
                const nlohmann::json& received = calls[i].args[a];
                // The expected number is rounded to hundredths as the call text is: 1/3 arrives as
                // 0.33. The tolerance grows with the value, because a fixed one would be too tight
                // for large numbers.
                if (sent.GetDataType() == CORVValue(1.5).GetDataType())
                    EXPECT_NEAR(received.get<double>(), std::round(sent.AsDouble() * 100) / 100, 1e-9 * (1 + std::fabs(sent.AsDouble())))
                        << method.name << " " << a;
                else if (sent.GetDataType() == CORVValue(true).GetDataType())
                    EXPECT_EQ(received, sent.AsBool() ? 1 : 0) << method.name;
                else if (sent.GetDataType() == CORVValue(1).GetDataType())
                    EXPECT_EQ(received, sent.AsInt()) << method.name;
                else
                    EXPECT_EQ(received, sent.AsString().ToStdString()) << method.name << " " << a;
            }
        }
    }
    EXPECT_EQ(weq::inspect::Window(id).errors, std::vector<std::string>());
}

// ---- replays ----

TEST_F(WebGaugeTest, ReplayOfASimpleGauge) {
    // Properties set before Complete are collected into one script that the element carries, one
    // line for each property that is sent. That script quotes texts with ' and escapes both kinds
    // of quote, whereas the setters quote with ".
    const ORV::ORVJSObject gauge = Build(web, "ORVWEQGaugeSimple", "gauge");
    SetProp(gauge, "TitleText", T("it's \"x\""));
    SetProp(gauge, "TitlePostion", T("left"));
    SetProp(gauge, "SeriesdateValue", I(-5));
    SetProp(gauge, "CenterColor", A({T("0xff000000"), T("0xff63869e"), T("0xffc23531"), D(0.25), D(0.8), I(1)}));
    // This property is applied by SetCenterTitleSize, in spite of both names: the method takes a
    // colour text, as the last line of the replay shows.
    SetProp(gauge, "titleColor", T("0xff112233"));
    Complete(gauge);
    EXPECT_EQ(ElementNamed(id, "WEQGaugeSimple1")->propsScript,
              "    WEQGaugeSimple1.SetTitleText('it\\'s \\\"x\\\"');\n"
              "    WEQGaugeSimple1.SetTitlePostion('left');\n"
              "    WEQGaugeSimple1.SetSeriesdateValue(-5);\n"
              "    WEQGaugeSimple1.SetCenterColor('0xff000000','0xff63869e','0xffc23531',0.25,0.8,1);\n"
              "    WEQGaugeSimple1.SetCenterTitleSize('0xff112233');\n");
    // The page ran it: its object received the texts exactly.
    const std::vector<webtest::PageCall> calls = Calls(id, "WEQGaugeSimple1");
    // Checked before indexing: five properties were set and each produced one call.
    ASSERT_EQ(calls.size(), 5u);
    // The backslashes of the replay exist only in the script source; after the page has run it,
    // the text is the one that was set.
    EXPECT_EQ(calls[0], (webtest::PageCall{"SetTitleText", nlohmann::json::parse(R"(["it's \"x\""])")}));
    EXPECT_EQ(calls[3], (webtest::PageCall{"SetCenterColor",
                                           nlohmann::json::parse(R"(["0xff000000","0xff63869e","0xffc23531",0.25,0.8,1])")}));
    // A Collection set afterwards goes through the setter: doubles with two decimals.
    webtest::ClearScriptLog();
    // The control is complete by now, so the assignment sends a call at once and the stored replay
    // is not involved.
    SetProp(gauge, "CenterColor", A({T("0xff91c7ae"), T("0xff63869e"), T("0xffc23531"), D(0.004), D(0.666), D(-0.5)}));
    EXPECT_EQ(ScriptLog(), (std::vector<LoggedScript>{
                               {id, R"(WEQGaugeSimple1.SetCenterColor("0xff91c7ae","0xff63869e","0xffc23531",0.00,0.67,-0.50);)", false}}));
}

// Only what differs from the class's own defaults is sent: "seriesLine" 3 is the perfect gauge's
// default but not the complex gauge's; "CenterMax" 220 is both defaults.
TEST_F(WebGaugeTest, ReplayComparesWithEachClassesOwnDefaults) {
    // Both gauges get the same two values, so a difference between their replays can come only
    // from the defaults of their classes.
    for (const char* name : {"GaugeComplex", "GaugePerfect"}) {
        const ORV::ORVJSObject gauge = Build(web, (std::string("ORVWEQ") + name).c_str(), name);
        SetProp(gauge, "seriesLine", I(3));
        SetProp(gauge, "CenterMax", I(220));
        Complete(gauge);
    }
    EXPECT_EQ(ElementNamed(id, "WEQGaugeComplex1")->propsScript, webtest::ReplayLines({"WEQGaugeComplex1.SetSeriesLine(3);"}));
    // Nothing differs from the defaults, so the script is empty. The next line tells this apart
    // from an element that was given no script at all.
    EXPECT_EQ(ElementNamed(id, "WEQGaugePerfect1")->propsScript, "");
    EXPECT_TRUE(ElementNamed(id, "WEQGaugePerfect1")->hasPropsScript);
}

// A Collection replays whole when one element differs; an empty default that stays empty is not
// sent; a Collection's texts are literals, whatever they hold.
TEST_F(WebGaugeTest, ReplayOfDashboards) {
    const ORV::ORVJSObject dashboard = Build(web, "ORVWEQDashBoard", "dashboard");
    // Set as a pair and sent as a pair; the setter takes both ends of the range, so one changed
    // element can't be sent alone.
    SetProp(dashboard, "ValueRange", A({I(100), I(500)}));
    // The replay writes a flag as false, while the setter writes the same value as 0.
    SetProp(dashboard, "TextVisible", B(false));
    // The text begins with the characters that would close the literal and the call. The replay
    // escapes the quote, so all of it stays one argument, and the page gets it back unchanged
    // further down.
    SetProp(dashboard, "TextContentAndCompany", A({T("');alert(1);//"), T("V")}));
    Complete(dashboard);
    EXPECT_EQ(ElementNamed(id, "WEQDashBoard1")->propsScript,
              webtest::ReplayLines({"WEQDashBoard1.SetValueRange(100,500);", "WEQDashBoard1.SetTextVisible(false);",
                     R"(WEQDashBoard1.SetTextContentAndCompany('\');alert(1);//','V');)"}));
    const ORV::ORVJSObject half = Build(web, "ORVWEQDashBoardHalf", "half");
    // The empty text is this property's default too, so only SetTitlePos appears in the replay and
    // among the calls the page received.
    SetProp(half, "BgColor", T(""));
    SetProp(half, "TitlePos", A({T("center"), T("5%")}));
    Complete(half);
    EXPECT_EQ(ElementNamed(id, "WEQDashBoardHalf1")->propsScript,
              webtest::ReplayLines({R"(WEQDashBoardHalf1.SetTitlePos('center','5%');)"}));
    EXPECT_EQ(Calls(id, "WEQDashBoardHalf1"),
              (std::vector<webtest::PageCall>{{"SetTitlePos", nlohmann::json::parse(R"(["center","5%"])")}}));
    const std::vector<webtest::PageCall> calls = Calls(id, "WEQDashBoard1");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2].args, nlohmann::json::parse(R"(["');alert(1);//","V"])"));
    EXPECT_EQ(weq::inspect::Window(id).errors, std::vector<std::string>());
}

// ---- creation ----

// A gauge's element has the window's "" as its parent, or the element of the browser-drawn
// control it stands in; a second completion adds no second element.
TEST_F(WebGaugeTest, ParentElementsAndOneElementPerControl) {
    const ORV::ORVJSObject direct = AddGauge("GaugeSimple", web);
    // Completes the finished control twice more, once through the C++ object and once through the
    // script function. The element count at the end of the test shows whether either of them added
    // one.
    ObjectOf(direct)->OnFinishCreate();
    Call(direct, "OnFinishCreate", {});
    const ORV::ORVJSObject form = Add("ORVWEQForm", "form", web);
    const ORV::ORVJSObject inForm = AddGauge("GaugeComplex", form);
    EXPECT_EQ(ElementNamed(id, "WEQGaugeSimple1")->parent, "");
    EXPECT_EQ(ElementNamed(id, ElementName(inForm))->parent, ElementName(form));
    // The second argument given to Add for the form, its engine name, is also passed along,
    // separately from the name of its element.
    EXPECT_EQ(ElementNamed(id, ElementName(inForm))->parentEngineName, "form");
    // The simple gauge, the form and the complex gauge.
    EXPECT_EQ(weq::inspect::Elements(id).size(), 3u);
}

// The same rule as for a form, with another class of container: the parent is the container's own
// element and not the window's "".
TEST_F(WebGaugeTest, AGaugeInA3DContainerHasTheContainersElementAsParent) {
    const ORV::ORVJSObject container = Add("ORVWEQ3DCtrlContainer", "container", web);
    const ORV::ORVJSObject inContainer = AddGauge("GaugePerfect", container);
    EXPECT_EQ(ElementNamed(id, ElementName(inContainer))->parent, ElementName(container));
}

// Outside a page no script runs and the library is not asked for anything, visibility included;
// the engine control is still hidden.
TEST_F(WebGaugeTest, OutsideAPageNothingIsSentOrAsked) {
    // A new skin window without a browser control in it, so the gauges below have no page to send
    // to.
    const ORV::ORVJSObject root = orvengine::WindowRoot(NewSkinWindow());
    const size_t windows = weq::inspect::Library().windowIds.size();
    for (const char* name : kGauges) {
        const ORV::ORVJSObject gauge = AddGauge(name, root);
        // Counted after the gauge exists, so the comparison covers only the calls that follow and
        // not its creation.
        const weq::inspect::HandleCounts before = weq::inspect::Handles();
        webtest::ClearScriptLog();
        // Visibility is changed through the C++ method and through the script function, since each
        // could reach the library in its own way. The engine control has to end up hidden all the
        // same.
        ObjectOf(gauge)->SetVisible(false);
        Call(gauge, "SetVisible", {B(false)});
        Call(gauge, "OnBgResized", {CORVValue()});
        // Every own method of the class is called once; without a page each must return without
        // leaving a script in the log or a new handle behind.
        for (const webtest::MethodCase& method : Gauge(name).methods) Call(gauge, method.name, method.args);
        EXPECT_FALSE(ORV::CCtrlBase(gauge).IsVisible()) << name;
        EXPECT_EQ(ScriptLog(), std::vector<LoggedScript>()) << name;
        EXPECT_EQ(weq::inspect::Handles().rects, before.rects) << name;
        EXPECT_EQ(weq::inspect::Handles().values, before.values) << name;
    }
    // None of the calls may have opened a library window in order to have somewhere to send to.
    EXPECT_EQ(weq::inspect::Library().windowIds.size(), windows);
    EXPECT_EQ(weq::inspect::HandleProblems(), std::vector<std::string>());
}

// ---- a skin with one control of each class ----

TEST_F(WebGaugeTest, SkinWithEveryGaugeRunsItsReplaysAndMethodsInThePage) {
    // The whole path is taken from a skin file: open, prepare, create the window, then find the
    // controls by name. Each step is a fatal check because the next one uses its result.
    const std::string path = std::string(ORV_WEB_TEST_DATA_DIR) + "/Gauges.orv";
    IORVResource* skin = OpenSkin(ORV::StrWrapper(path.c_str()), 0);
    ASSERT_NE(skin, nullptr);
    ASSERT_EQ(skin->PrepareSkin(0), 0);
    ORV::CORVWindow* form = skin->CreateSkinWindow(ORV::StrWrapper("Gauges"), nullptr, 0);
    ASSERT_NE(form, nullptr);
    // The id comes from the skin's own browser control, not from the fixture's window; -1 means
    // that it has no library window.
    const int browser = CORVWEQWindow(form->GetCtrlByName(ORV::StrWrapper("browser"))).GetWEQWindowID();
    ASSERT_NE(browser, -1);
    std::map<std::string, std::string> replays;
    // Copied before any method is called, so these are the scripts that arose from the properties
    // stored in the skin.
    for (const weq::inspect::Element& element : weq::inspect::Elements(browser)) replays[element.name] = element.propsScript;
    EXPECT_EQ(replays.size(), 5u);
    // Indexing the map with a missing name gives an empty text, so an absent element fails the
    // comparison instead of stopping the test.
    EXPECT_EQ(replays["WEQGaugeSimple1"],
              webtest::ReplayLines({R"(WEQGaugeSimple1.SetTitleText('it\'s \"x\"');)", "WEQGaugeSimple1.SetTitlePostion('left');",
                     "WEQGaugeSimple1.SetCenterColor('0xff000000','0xff63869e','0xffc23531',0.25,0.8,1);"}));
    EXPECT_EQ(replays["WEQDashBoard1"],
              webtest::ReplayLines({"WEQDashBoard1.SetValueRange(0,500);", "WEQDashBoard1.SetTextVisible(false);",
                     "WEQDashBoard1.SetTextContentAndCompany('电流','A');"}));
    EXPECT_EQ(replays["WEQDashBoardHalf1"],
              webtest::ReplayLines({"WEQDashBoardHalf1.SetBackgroundColor('0xff000000');", "WEQDashBoardHalf1.SetTitlePos('left','5%');"}));
    // The stored label contains a line break, which must appear as \n in the literal: a raw break
    // would end a quoted JavaScript string in the middle.
    EXPECT_EQ(replays["WEQGaugeComplex1"],
              webtest::ReplayLines({"WEQGaugeComplex1.SetSeriesLine(3);", R"(WEQGaugeComplex1.SetGasLabel('左','中\n间','右');)"}));
    EXPECT_EQ(replays["WEQGaugePerfect1"], webtest::ReplayLines({"WEQGaugePerfect1.SetLeftMainNumber(2.250000);"}));
    // Running totals over all classes: scripts logged against methods called.
    size_t sent = 0, methods = 0;
    for (const char* name : kGauges) {
        // In the skin the controls are named after their classes without the prefix, so kGauges
        // also serves for finding them.
        const ORV::CCtrlBase control = form->GetCtrlByName(ORV::StrWrapper(name));
        ASSERT_FALSE(control.GetJSObject().IsNull()) << name;
        ASSERT_EQ(ElementName(control.GetJSObject()), std::string("WEQ") + name + "1");
        webtest::ClearScriptLog();
        for (const webtest::MethodCase& method : Gauge(name).methods) Call(control.GetJSObject(), method.name, method.args);
        ObjectOf(control.GetJSObject())->SetVisible(false);
        sent += ScriptLog().size();
        methods += Gauge(name).methods.size();
    }
    // Own methods in the order of kGauges, 139 together. It guards the next check: a shortened
    // method table would otherwise lower both sides and still pass.
    EXPECT_EQ(methods, 28u + 21u + 12u + 39u + 39u);
    // One script for each method and one for hiding each of the five gauges: 139 + 5 = 144.
    EXPECT_EQ(sent, methods + 5u);
    EXPECT_EQ(weq::inspect::Window(browser).errors, std::vector<std::string>());
    // The window goes last, because its controls and the error list of its browser are read up to
    // this point.
    orvengine::DestroyWindow(form->GetJSObject());
}

}  // namespace
