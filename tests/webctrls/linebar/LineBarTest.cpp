// The thirteen line and bar charts in a browser window: every script function against the method
// tables of LineBarTables.h (through the harness of the browser-drawn classes), exact arguments,
// answers read back from the page, properties set on a live control and replayed at creation,
// and the same controls outside any browser window.
#include <cmath>
#include <limits>

#include "LineBarTables.h"
#include "WebClassHarness.h"
#include "linebar/BarYears.h"
#include "linebar/CrossWiseBar.h"
#include "linebar/Histogram.h"
#include "linebar/HistogramAndBrokenLine.h"
#include "linebar/LineConsumption.h"
#include "linebar/LineDouble.h"
#include "linebar/LineLogar.h"
#include "linebar/TriangleBar.h"

namespace {

using linebar::Classes;
using webtest::PageCall;
using webtest::Texts;
using webtest::WebClass;
using webtest::WebTest;
using Json = nlohmann::json;

using linebar::ArrayOf;

class WebLineBarTest : public webtest::WebClassHarness {
protected:
    // A chart of control name N in the browser window (or under parent), created and completed.
    ORV::ORVJSObject AddChart(const std::string& control, const ORV::ORVJSObject& parent = {}) {
        // The counter starts at 1 in each test, because GoogleTest makes a new fixture object for
        // each one. The first chart is therefore "chart1", a name the last test of this file
        // relies on.
        const std::string name = "chart" + std::to_string(++m_charts);
        return Add(("ORVWEQ" + control).c_str(), name.c_str(), parent.GetId() ? parent : web);
    }
    static std::string Element(const ORV::ORVJSObject& chart) {
        // Member variable 0 holds the name of the page element, such as "WEQBarYears1". The result
        // is empty for a chart outside a browser window and also when the variable is missing.
        const CORVValueEx* value = GetMemberVarValue(chart, GetMemberVarComponent(chart), 0);
        return value ? value->AsString().ToStdString() : std::string();
    }
    std::vector<PageCall> CallsOf(const ORV::ORVJSObject& chart) { return Calls(id, Element(chart)); }

private:
    int m_charts = 0;
};

// Every own script function, called with canonical values of its parameter codes, reaches the
// element's page object as that method with the converted arguments; a method with a result
// hands the page's answer back as the script function's result.
TEST_F(WebLineBarTest, EveryScriptFunctionReachesThePageAsItsMethod) {
    for (const WebClass& spec : Classes()) CheckCanonicalCalls(spec);
}

// Each class keeps exactly the three member variables of the base, in order.
TEST_F(WebLineBarTest, OnlyTheThreeMemberVariablesOfTheBase) {
    for (const WebClass& spec : Classes()) {
        // Built but not yet completed: the first check sees the variables as they are before
        // Complete, the later ones see what Complete has put into them.
        const ORV::ORVJSObject pending = Build(web, spec.TypeName().c_str(), "pending");
        SCOPED_TRACE(spec.name);
        webtest::CheckBaseMemberVariables(pending);
        auto variable = [&](int index) { return GetMemberVarValue(pending, GetMemberVarComponent(pending), index); };
        Complete(pending);
        EXPECT_EQ(variable(0)->AsString().ToStdString(), spec.BrowserType() + "1");
        EXPECT_EQ(variable(1)->AsInt(), id);
        EXPECT_EQ(ObjectOf(pending)->GetTypeName().ToStdString(), spec.TypeName());
        // The next class is built under the same name "pending", so this control leaves the window
        // first.
        ORV::CCtrlBase(web).RemoveChild(ORV::CCtrlBase(pending));
    }
}

// One call on a chart and the single page call it must cause. The second part of received is the
// list of arguments, so a single array argument shows two pairs of brackets: [["21","18"]].
struct ArgumentCase {
    const char* name;
    std::function<void(const ORV::ORVJSObject&)> call;
    PageCall received;
};

TEST_F(WebLineBarTest, ArgumentsReachThePageExactly) {
    const ORV::ORVJSObject histogram = AddChart("Histogram");
    const ORV::ORVJSObject barYears = AddChart("BarYears");
    const ORV::ORVJSObject lineDouble = AddChart("LineDouble");
    const ORV::ORVJSObject brokenLine = AddChart("HistogramAndBrokenLine");
    const ORV::ORVJSObject logar = AddChart("LineLogar");
    const ORV::ORVJSObject consumption = AddChart("LineConsumption");
    const ORV::ORVJSObject triangle = AddChart("TriangleBar");
    // Characters that a script text has to escape: quotes, backslash, line break, the separators
    // U+2028 and U+2029, which older JavaScript takes as line ends, and a piece that would close a
    // quoted argument. The literal is split before "e", because a hex escape takes in every hex
    // digit that follows and \xA8e would be read as one code.
    const std::string special = "a\"b\\c\r\nd\xE2\x80\xA8" "e\xE2\x80\xA9" "汉字');x('";
    // Numbers in an array reach the page as texts, 21 as "21". Doubles are rounded to two
    // decimals: 43.3 stays, 0.004 becomes 0, and 1e300 still arrives whole.
    const ArgumentCase cases[] = {
        {"histogram data as texts",
         [](auto& c) { CORVWEQHistogram(ORV::CCtrlBase(c)).SetData(ArrayOf({CORVValue(21), CORVValue(18)})); },
         {"SetData", Json::parse(R"([["21","18"]])")}},
        {"two arrays in parameter order",
         [](auto& c) { CORVWEQLineDouble(ORV::CCtrlBase(c)).SetxAxisData(Texts({"1月", "2月"}), Texts({"x"})); },
         {"SetxAxisData", Json::parse(R"([["1月","2月"],["x"]])")}},
        {"two empty arrays",
         [](auto& c) { CORVWEQLineDouble(ORV::CCtrlBase(c)).SetxAxisData(ORV::ORVArray(), ORV::ORVArray()); },
         {"SetxAxisData", Json::parse("[[],[]]")}},
        {"doubles with two decimals",
         [](auto& c) { CORVWEQBarYears(ORV::CCtrlBase(c)).SetColumData(-1, 0, 43.3); },
         {"SetColumData", Json::parse("[-1,0,43.3]")}},
        {"a small double rounds to zero",
         [](auto& c) { CORVWEQBarYears(ORV::CCtrlBase(c)).SetColumData(0, 0, 0.004); },
         {"SetColumData", Json::parse("[0,0,0]")}},
        {"a huge double whole",
         [](auto& c) { CORVWEQBarYears(ORV::CCtrlBase(c)).SetColumData(0, 0, 1e300); },
         {"SetColumData", Json::parse("[0,0,1e300]")}},
        {"false as 0, true as 1",
         [](auto& c) {
             // A direct call sends the boolean as the number 0; the replay script further down
             // writes the word false instead.
             CORVWEQBarYears(ORV::CCtrlBase(c)).SetAlignWithLabel(false);
         },
         {"SetAlignWithLabel", {0}}},
        {"legend icon under the image folder, as received",
         [](auto& c) {
             CORVWEQHistogramAndBrokenLine(ORV::CCtrlBase(c))
                 .SetFirstLegendIcon(ORV::StrWrapper("image://WEQHistogramAndBrokenLine/images/a.png"));
         },
         {"SetFirstLegendIcon", {"D:/img/image://WEQHistogramAndBrokenLine/images/a.png"}}},
        {"texts and array elements exactly",
         [&](auto& c) { CORVWEQLineLogar(ORV::CCtrlBase(c)).SetAddData(ORV::StrWrapper(special), Texts({special.c_str()})); },
         {"SetAddData", Json::array({special, Json::array({special})})}},
        {"five arguments of an area",
         [](auto& c) {
             CORVWEQLineConsumption(ORV::CCtrlBase(c))
                 .SetAreaSize(ORV::StrWrapper("示例一"), ORV::StrWrapper("早高峰"), 0, ORV::StrWrapper("07:30"),
                              ORV::StrWrapper("10:00"));
         },
         {"SetAreaSize", Json::parse(R"(["示例一","早高峰",0,"07:30","10:00"])")}},
        {"tip image without the image folder",
         [](auto& c) {
             // The same image folder is set during this call, yet the path arrives as given,
             // unlike the legend icon above.
             CORVWEQTriangleBar(ORV::CCtrlBase(c))
                 .AddData(ORV::StrWrapper(""), -5, ORV::StrWrapper("0xff000000"), ORV::StrWrapper("images/t.png"));
         },
         {"AddData", Json::parse(R"(["",-5,"0xff000000","images/t.png"])")}},
    };
    SetWEQCtrlImagePath("D:/img");
    for (const ORV::ORVJSObject& chart : {histogram, barYears, lineDouble, brokenLine, logar, consumption, triangle})
        ClearCalls(id, Element(chart));
    // Entry i is the chart for cases[i], eleven in both lists. A new case needs its target at the
    // same position, because the loop runs over cases and would read past the end of a shorter
    // list.
    const ORV::ORVJSObject targets[] = {histogram, lineDouble, lineDouble, barYears, barYears, barYears, barYears,
                                        brokenLine, logar, consumption, triangle};
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Some charts serve several cases, barYears four of them; clearing leaves just the call
        // under test.
        ClearCalls(id, Element(targets[i]));
        cases[i].call(targets[i]);
        EXPECT_EQ(CallsOf(targets[i]), std::vector<PageCall>{cases[i].received}) << cases[i].name;
    }
    SetWEQCtrlImagePath("");
    ClearCalls(id, Element(brokenLine));
    CORVWEQHistogramAndBrokenLine(ORV::CCtrlBase(brokenLine)).SetSecondLegendIcon(ORV::StrWrapper("b.png"));
    EXPECT_EQ(CallsOf(brokenLine), (std::vector<PageCall>{{"SetSecondLegendIcon", {"/b.png"}}}));
}

// The second "AreaSize" of the consumption chart gives four values to the five parameters of
// SetAddAreaSize: its script function reads the four and no further; the fifth reads empty.
TEST_F(WebLineBarTest, FourValuesForFiveParametersReadNothingBeyondThem) {
    const ORV::ORVJSObject chart = AddChart("LineConsumption");
    ClearCalls(id, Element(chart));
    // The values fill the parameters "ssiss" from the left. "07:30" lands on the int and is read
    // up to the colon as 7, "10:00" becomes the fourth, and nothing is left for the fifth.
    CallFunction(chart, "SetAddAreaSize",
             {CORVValue("示例一"), CORVValue("早高峰"), CORVValue("07:30"), CORVValue("10:00")});
    CallFunction(chart, "SetVisualMap", {});
    EXPECT_EQ(CallsOf(chart), (std::vector<PageCall>{
                                  {"SetAddAreaSize", Json::parse(R"(["示例一","早高峰",7,"10:00",""])")},
                                  {"SetVisualMap", Json::parse(R"([0,0,0,""])")},
                              }));
}

// ---- answers read back from the page ----

TEST_F(WebLineBarTest, AnswersOfThePage) {
    const ORV::ORVJSObject histogram = AddChart("Histogram");
    const ORV::ORVJSObject triangle = AddChart("TriangleBar");
    const std::string h = Element(histogram), t = Element(triangle);
    CORVWEQHistogram chart{ORV::CCtrlBase(histogram)};
    CORVWEQTriangleBar bars{ORV::CCtrlBase(triangle)};

    // weqResults holds the page's answer for each method name. The first is the smallest 32-bit
    // int; the second ends in a surrogate pair, which must come back as the four UTF-8 bytes of
    // one character. The doubled backslash leaves the escape for JavaScript to read.
    Eval(id, h + ".weqResults.GetDataByIndex = -2147483648; " + h + ".weqResults.GetLegendText = '汉 \\ud83d\\ude00'");
    Eval(id, t + ".weqResults.GetYAxisMaxValue = 40000");
    EXPECT_EQ(chart.GetDataByIndex(3), -2147483648);
    EXPECT_EQ(chart.GetLegendText().ToStdString(), "汉 \xF0\x9F\x98\x80");
    EXPECT_EQ(bars.GetYAxisMaxValue(), 40000);

    // Answers of another kind: a text for an int, a number for a text, nothing at all.
    Eval(id, h + ".weqResults.GetDataByIndex = '12'; " + h + ".weqResults.GetLegendText = 5");
    Eval(id, "delete " + t + ".weqResults.GetYAxisMaxValue");
    // An answer of the wrong kind is not converted: '12' gives 0, not 12, and 5 gives an empty
    // text, not "5". A missing answer gives 0 as well.
    EXPECT_EQ(chart.GetDataByIndex(0), 0);
    EXPECT_EQ(chart.GetLegendText().ToStdString(), "");
    EXPECT_EQ(bars.GetYAxisMaxValue(), 0);

    // A function set on the element computes the answer from the arguments.
    Eval(id, h + ".GetDataByIndex = function (i) { return i * 10; }");
    // weqResults still holds '12' for this method, so 40 shows that a function on the element goes
    // first. The script function takes the same way: -3 gives -30.
    EXPECT_EQ(chart.GetDataByIndex(4), 40);
    EXPECT_EQ(CallFunction(histogram, "GetDataByIndex", {CORVValue(-3)}).AsInt(), -30);
}

// A control page of the histogram type keeps the data it is given and answers from it.
class WebLineBarPageTest : public WebTest {};

TEST_F(WebLineBarPageTest, AControlPageAnswersFromWhatItWasGiven) {
    // A script that keeps state between calls. SetData copies the array, InsertDataByIndex adds
    // without removing, and GetDataByIndex parses its texts, because a text returned for an int
    // would be read as 0.
    WriteFile("ctrls/WEQHistogram/WEQHistogram.js",
              "function WEQHistogram(name, parent) {\n"
              "  var data = [], legend = '';\n"
              "  this.SetData = function (values) { data = values.slice(0); };\n"
              "  this.InsertDataByIndex = function (i, text, value) { data.splice(i, 0, String(value)); };\n"
              "  this.SetLegend = function (text) { legend = text; };\n"
              "  this.GetDataByIndex = function (i) { return parseInt(data[i], 10); };\n"
              "  this.GetLegendText = function () { return legend + ':' + typeof data[0]; };\n"
              "}\n");
    SetWEQCtrlPath((Folder() / "ctrls").c_str());
    const ORV::ORVJSObject web = AddWebWindow();
    const ORV::ORVJSObject histogram = Add("ORVWEQHistogram", "histogram", web);
    CORVWEQHistogram chart{ORV::CCtrlBase(histogram)};
    // The test stops if the element was not made from the script above, since the answers below
    // depend on it.
    ASSERT_EQ(ElementNamed(IdOf(web), "WEQHistogram1")->object, "page");
    chart.SetData(ArrayOf({CORVValue(21), CORVValue(18)}));
    // [21,18] becomes [21,7,18]: the value at position 1 moves to 2, which the three reads below
    // confirm.
    chart.InsertDataByIndex(1, ORV::StrWrapper("x"), 7);
    chart.SetLegend(ORV::StrWrapper("汉\"\\"));
    EXPECT_EQ(chart.GetDataByIndex(0), 21);
    EXPECT_EQ(chart.GetDataByIndex(1), 7);
    EXPECT_EQ(chart.GetDataByIndex(2), 18);
    EXPECT_EQ(chart.GetLegendText().ToStdString(), "汉\"\\:string");  // numbers arrive as texts
}

// ---- properties ----

TEST_F(WebLineBarTest, PropertiesSetOnALiveControlReachThePage) {
    const ORV::ORVJSObject category = AddChart("LineCategory");
    const ORV::ORVJSObject crossWise = AddChart("CrossWiseBar");
    const ORV::ORVJSObject update = AddChart("LineUpdate");
    const ORV::ORVJSObject consumption = AddChart("LineConsumption");
    for (const ORV::ORVJSObject& chart : {category, crossWise, update, consumption}) ClearCalls(id, Element(chart));
    SetProp(category, "AlignWithLabel", CORVValue(false));
    SetProp(category, "yAxisTextSize", CORVValue(9));
    SetProp(crossWise, "BarBorderSize", CORVValue(2.7));  // NumberF: the setter takes an int
    SetProp(update, "TableName", CORVValue("表\n名"));
    // A collection's elements are its setter's parameters.
    SetProp(update, "YAxisInterval", CORVValue(ArrayOf({CORVValue(-5), CORVValue(5)})));
    // The template has this key three times. The last entry wins, and its setter is SetVisualMap,
    // so the four values go there and not to SetAreaSize.
    SetProp(consumption, "AreaSize", CORVValue(ArrayOf({CORVValue(1), CORVValue(9), CORVValue(4), CORVValue("0xff00ff00")})));
    EXPECT_EQ(CallsOf(category), (std::vector<PageCall>{{"SetAlignWithLabel", {0}}, {"SetyAxisSize", {9}}}));
    // The fraction is cut off: 2.7 arrives as 2, where rounding would give 3.
    EXPECT_EQ(CallsOf(crossWise), (std::vector<PageCall>{{"SetBarBorderSize", {2}}}));
    EXPECT_EQ(CallsOf(update), (std::vector<PageCall>{{"SetTableName", {"表\n名"}}, {"SetYAxisInterval", {-5, 5}}}));
    EXPECT_EQ(CallsOf(consumption), (std::vector<PageCall>{{"SetVisualMap", {1, 9, 4, "0xff00ff00"}}}));
}

// Repeated keys follow the engine's rule: the last entry at the first one's place.
TEST_F(WebLineBarTest, RepeatedKeysAreTheLastEntryAtTheFirstPlace) {
    // place is the index of the key's first entry, setter belongs to its last entry, and dropped
    // is the setter of an entry that must be gone. For "AreaSize" at 7, 8 and 9, place is 7,
    // SetVisualMap comes from 9, and SetAddAreaSize from 8 is dropped.
    struct Case {
        const char* control;
        size_t count, place;
        const char* key;
        const char* setter;
        const char* dropped;
    };
    for (const Case& c : {Case{"LineConsumption", 23, 7, "AreaSize", "SetVisualMap", "SetAddAreaSize"},
                          Case{"StackedBarChart", 19, 5, "BarColor", "SetBarColor", "SetBgBarColor"}}) {
        const ORV::ORVJSObject chart = AddChart(c.control);
        std::vector<std::string> names, setters;
        for (CORVValueEx* value : ORV::CCtrlBase(chart).GetAllProps()) {
            names.push_back(value->GetDesignPropField()->GetName().ToStdString());
            setters.push_back(CDesignerPropField(value->GetDesignPropField()).GetSetFun().ToStdString());
        }
        // Stops on a wrong count, because place is used as an index right after.
        ASSERT_EQ(names.size(), c.count) << c.control;
        EXPECT_EQ(names[c.place], c.key);
        EXPECT_EQ(setters[c.place], c.setter);
        EXPECT_EQ(std::count(names.begin(), names.end(), c.key), 1);
        EXPECT_EQ(std::count(setters.begin(), setters.end(), c.dropped), 0) << c.control;
    }
}

// ---- replay at creation ----

class WebLineBarReplayTest : public WebLineBarTest {
protected:
    // The replay stored for a chart whose properties were set before it was completed.
    std::string ReplayOf(const std::string& control, std::initializer_list<std::pair<const char*, CORVValue>> props,
                         ORV::ORVJSObject* created = nullptr) {
        // The order matters: properties set between Build and Complete end up in the one script
        // that is stored with the element and read back here.
        const ORV::ORVJSObject chart = Build(web, ("ORVWEQ" + control).c_str(), "replayed");
        for (const auto& [name, value] : props) SetProp(chart, name, value, false);
        Complete(chart);
        if (created) *created = chart;
        const auto element = ElementNamed(id, Element(chart));
        // An empty script and no script are different results, and hasPropsScript tells them
        // apart. The check does not stop on failure, so the return has to test element again.
        EXPECT_TRUE(element && element->hasPropsScript) << control;
        return element ? element->propsScript : std::string();
    }
};

TEST_F(WebLineBarReplayTest, DefaultsReplayNothing) {
    // Each class still stores a script, but an empty one: properties left at their template values
    // write no line.
    for (const WebClass& spec : Classes()) EXPECT_EQ(ReplayOf(spec.name, {}), "") << spec.name;
}

TEST_F(WebLineBarReplayTest, ChangedPropertiesAreReplayedInTemplateOrder) {
    SetWEQCtrlImagePath("D:/img");
    struct Case {
        const char* control;
        std::initializer_list<std::pair<const char*, CORVValue>> props;
        const char* replay;
    };
    // Lines follow the template, not the order of setting: BarYears sets ColumData first and
    // replays it last. Values are written by kind: a collection becomes separate arguments, an
    // array becomes arr with one push per element, and 2.7 is written as 2.700000. The legend icon
    // loses the part from the semicolon on, gets forward slashes and has the folder put in front.
    // Quotes, backslashes and line breaks in texts are escaped.
    const Case cases[] = {
        {"Histogram", {{"ArrDataProp", CORVValue(ArrayOf({CORVValue(1), CORVValue(2)}))}},
         "    var arr = [];\n    arr.push(1);\n    arr.push(2);\n    WEQHistogram1.SetData(arr);\n"},
        {"LineConsumption",
         {{"LineWidth", CORVValue(3)}, {"AreaSize", CORVValue(ArrayOf({CORVValue(1), CORVValue(9), CORVValue(4),
                                                                      CORVValue("0xff00ff00")}))},
          {"NodeSize", CORVValue(6)}},
         "    WEQLineConsumption1.SetLineWidth(3);\n    WEQLineConsumption1.SetVisualMap(1,9,4,'0xff00ff00');\n"
         "    WEQLineConsumption1.SetNodeSize(6);\n"},
        {"CrossWiseBar", {{"BarBorderSize", CORVValue(2.7)}}, "    WEQCrossWiseBar1.SetBarBorderSize(2.700000);\n"},
        {"LineCategory", {{"AlignWithLabel", CORVValue(false)}}, "    WEQLineCategory1.SetAlignWithLabel(false);\n"},
        {"BarYears",
         {{"ColumData", CORVValue(ArrayOf({CORVValue(1), CORVValue(2), CORVValue(0.5)}))},
          {"AxisTickInside", CORVValue(false)}, {"AxisPointerStyle", CORVValue("line")}},
         "    WEQBarYears1.SetAxisPointerStyle('line');\n    WEQBarYears1.SetAxisTickInside(false);\n"
         "    WEQBarYears1.SetColumData(1,2,0.5);\n"},
        {"HistogramAndBrokenLine", {{"FirstLegendIcon", CORVValue("X\\images\\b.png;0 0 0 0")}},
         "    WEQHistogramAndBrokenLine1.SetFirstLegendIcon('D:/img/X/images/b.png');\n"},
        {"LineStepLine", {{"TitleText", CORVValue("it's \\ \"x\"\n")}, {"YAxisSplitLineVisible", CORVValue(false)}},
         "    WEQLineStepLine1.SetTitleText('it\\'s \\\\ \\\"x\\\"\\n');\n"
         "    WEQLineStepLine1.SetYAxisSplitLineVisible(false);\n"},
        {"LineLogar", {{"XAxisName", CORVValue(Texts({"a'"}))}},
         "    var arr = [];\n    arr.push('a\\'');\n    WEQLineLogar1.SetXAxisValue(arr);\n"},
        {"StackedBarChart", {{"BarColor", CORVValue(Texts({"1", "2", "3", "4"}))}},
         "    WEQStackedBarChart1.SetBarColor('1','2','3','4');\n"},
    };
    for (const Case& c : cases) {
        ORV::ORVJSObject chart;
        EXPECT_EQ(ReplayOf(c.control, c.props, &chart), c.replay) << c.control;
        // The replay ran in the page: its calls are the element's first.
        EXPECT_FALSE(CallsOf(chart).empty()) << c.control;
        // Each case builds its chart under the name "replayed", so the old one is removed before
        // the next.
        ORV::CCtrlBase(web).RemoveChild(ORV::CCtrlBase(chart));
        Eval(id, "1");  // the page still runs
    }
}

// ---- outside any browser window ----

TEST_F(WebLineBarTest, OutsideABrowserWindowNothingRunsAndAnswersAreEmpty) {
    const ORV::ORVJSObject root = orvengine::WindowRoot(NewSkinWindow());
    // Counted while the fixture's browser window already exists, so the check at the end sees just
    // what the two charts add.
    const size_t windowsBefore = weq::inspect::Library().windowIds.size();
    const ORV::ORVJSObject histogram = Add("ORVWEQHistogram", "outside", root, orvengine::WindowOf(root));
    const ORV::ORVJSObject triangle = Add("ORVWEQTriangleBar", "outside2", root, orvengine::WindowOf(root));
    EXPECT_EQ(Element(histogram), "");
    // Without an element, the setter has nowhere to send its data, and the getters fall back to 0
    // and an empty text, through the class as well as through a script function.
    CORVWEQHistogram chart{ORV::CCtrlBase(histogram)};
    chart.SetData(ArrayOf({CORVValue(1)}));
    EXPECT_EQ(chart.GetDataByIndex(0), 0);
    EXPECT_EQ(chart.GetLegendText().ToStdString(), "");
    EXPECT_EQ(CORVWEQTriangleBar(ORV::CCtrlBase(triangle)).GetYAxisMaxValue(), 0);
    EXPECT_EQ(CallFunction(histogram, "GetLegendText", {}).AsString().ToStdString(), "");
    // Visibility belongs to the control itself, so it has to change even though there is no
    // element to follow it.
    ObjectOf(histogram)->SetVisible(false);
    EXPECT_FALSE(ORV::CCtrlBase(histogram).IsVisible());
    // The templates name this function for the background's resize event, so it has to cope with a
    // chart that has no element.
    CallFunction(histogram, "OnBgResized", {CORVValue()});
    EXPECT_EQ(weq::inspect::Library().windowIds.size(), windowsBefore);
    // id is the fixture's browser window; no elements there shows that neither chart ended up in
    // the wrong window.
    EXPECT_EQ(weq::inspect::Elements(id).size(), 0u);
}

// A second completion adds no second element; a chart inside another chart is its child element.
TEST_F(WebLineBarTest, OneElementPerControlAndChildrenUnderTheirParentElement) {
    const ORV::ORVJSObject outer = AddChart("BarYears");
    const ORV::ORVJSObject inner = AddChart("LineUpdate", outer);
    // AddChart has already completed both charts. The second completion reaches outer through its
    // object and inner through the script function, and neither way may add an element.
    ObjectOf(outer)->OnFinishCreate();
    CallFunction(inner, "OnFinishCreate", {});
    EXPECT_EQ(weq::inspect::Elements(id).size(), 2u);
    // parent is the name of the page element, while parentEngineName is the control's name in the
    // engine, here the first one that AddChart gave out.
    EXPECT_EQ(ElementNamed(id, Element(inner))->parent, "WEQBarYears1");
    EXPECT_EQ(ElementNamed(id, Element(inner))->parentEngineName, "chart1");
}

}  // namespace
