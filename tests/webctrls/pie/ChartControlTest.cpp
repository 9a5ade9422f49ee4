// The pie, polar and radar charts and the Anscombe quartet chart (webctrls/pie, webctrls/scatter)
// in browser window controls: each class's script functions, member variables and template
// properties against its tables (ChartCases.cpp), the radar's getters, the exact texts of typical
// calls and replays, and a skin with one chart of each class driven headless.
#include <algorithm>
#include <clocale>
#include <fstream>
#include <iterator>
#include <set>

#include "ChartCases.h"
#include "WebClassHarness.h"
#include "orv/MemberVars.h"
#include "orv/PlugInContract.h"
#include "orv/Skin.h"
#include "orv/TextConversion.h"
#include "pie/AnnularPie.h"
#include "pie/NightingaleRoseDiagram.h"
#include "pie/RBands.h"
#include "pie/Radar.h"
#include "pie/SinglePolarBrokenLine.h"
#include "scatter/AnscombeQuartet.h"
#include "win/Module.h"

namespace {

using webtest::A;
using webtest::I;
using webtest::LoggedScript;
using webtest::ScriptLog;
using webtest::T;
using webtest::WebClass;

// Fixture for the tests that add charts one by one. WebClassHarness supplies the window, the
// browser control web with its id, and the helpers that build, call and inspect controls.
class WebChartTest : public webtest::WebClassHarness {
protected:
    // The element name a chart keeps ("CtrlName", its first member variable).
    static std::string ElementName(const ORV::ORVJSObject& chart) {
        // Index 0 holds only as long as the element name stays the first member variable a chart
        // registers.
        return ORV::ReadMemberVar(chart, 0).AsString().ToStdString();
    }

    // The window is taken from the parent, so a caller chooses only where the chart stands: under
    // a browser control it has a page, directly under the window root it has none.
    ORV::ORVJSObject AddChart(const WebClass& chart, const ORV::ORVJSObject& parent) {
        return Add(chart.TypeName().c_str(), "chart", parent, orvengine::WindowOf(parent));
    }
};

// ---- the registry ----

// The charts stand in the registry in their fixed order, whatever other classes are registered
// around them, and each hands out its template resource without the byte-order mark.
TEST(WebChartRegistry, ChartsAreRegisteredInOrderWithTheirTemplates) {
    // The parameterized suite below runs over the indices 0 to kChartCount - 1, so a table of
    // another length would leave classes untested or be read past its end.
    ASSERT_EQ(charttest::ChartClasses().size(), charttest::kChartCount);
    const win::HMODULE module = win::LoadLibraryW(ORV::Utf8ToUtf16(ORV_WEB_PLUGIN).c_str());
    auto count = reinterpret_cast<GetControlCountProc>(win::GetProcAddress(module, "GetControlCount"));
    auto nameAt = reinterpret_cast<GetControlNameProc>(win::GetProcAddress(module, "GetControlName"));
    auto json = reinterpret_cast<GetJsonDataFunsProc>(win::GetProcAddress(module, "GetJsonDataFuns"));
    // All three exports are called below, so a missing one has to end the test here.
    ASSERT_TRUE(count && nameAt && json);
    std::vector<std::string> registered;
    for (uint64_t i = 0; i < count(); ++i) registered.push_back(nameAt(i).ToStdString());
    const char* const fixedOrder[] = {"RBands", "PolarBrokenLine", "Radar", "SinglePolarBrokenLine", "MultiPie",
                                      "RotatePie", "Satisfaction", "HighBasicPie", "LabelRoundPie", "PolarBar",
                                      "AnnularPie", "NightingaleRoseDiagram", "RosePie", "AnscombeQuartet"};
    // Each search starts where the previous name was found, not at the beginning. Other classes
    // may therefore stand between two charts, but a chart that comes before its predecessor is not
    // found any more.
    auto at = registered.begin();
    for (const char* name : fixedOrder) {
        at = std::find(at, registered.end(), std::string("ORVWEQ") + name);
        // Stopping at the first miss names the right chart; going on from the end of the list
        // would report every later name as missing too.
        ASSERT_NE(at, registered.end()) << name << " missing or out of order";
    }
    // At least one class that is not a chart has to be registered as well.
    EXPECT_GE(registered.size(), 1 + charttest::kChartCount);

    for (const WebClass& chart : charttest::ChartClasses()) {
        const JsonDataFun templateOf = json(ORV::StrWrapper(chart.TypeName().c_str()));
        ASSERT_NE(templateOf, nullptr) << chart.name;
        const std::string text = templateOf().ToStdString();
        // Binary mode keeps the byte-order mark and the CR LF line ends as they are in the file,
        // which the byte-for-byte comparison below needs.
        std::ifstream file(std::string(ORV_WEB_TEMPLATE_DIR) + "/" + chart.name + ".json", std::ios::binary);
        const std::string onDisk((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // This also catches a file that could not be opened: its text is empty, so the first three
        // characters differ, and the test ends before substr(3) would throw on a string that
        // short.
        ASSERT_EQ(onDisk.substr(0, 3), "\xEF\xBB\xBF") << chart.name;
        EXPECT_EQ(text, onDisk.substr(3)) << chart.name;
        EXPECT_NE(onDisk.find("\r\n"), std::string::npos) << chart.name;
        // ordered_json keeps the keys in file order. The plain json type sorts them, and the order
        // check below would then compare against the alphabet.
        const nlohmann::ordered_json tmpl = nlohmann::ordered_json::parse(text);
        EXPECT_EQ(tmpl["type"], chart.BrowserType());
        // Checked first because operator[] on a const JSON object must not be given a key that is
        // absent.
        ASSERT_TRUE(tmpl["Control"].contains("Props")) << chart.name;
        const nlohmann::ordered_json& props = tmpl["Control"]["Props"];
        ASSERT_TRUE(props.is_object()) << chart.name;
        // Compared as sequences, so a property that is missing, added or merely moved in the
        // template fails here. The order matters because replays follow it.
        std::vector<std::string> keys, expected;
        for (auto it = props.begin(); it != props.end(); ++it) keys.push_back(it.key());
        for (const webtest::PropertyCase& property : chart.properties) expected.push_back(property.key);
        EXPECT_EQ(keys, expected) << chart.name;
        for (const webtest::PropertyCase& property : chart.properties)
            EXPECT_EQ(props[property.key]["setFun"], property.setFun) << chart.name << "." << property.key;
    }
}

// ---- every class against its tables ----

class WebChartClassTest : public WebChartTest, public ::testing::WithParamInterface<size_t> {
protected:
    // The test parameter is an index into the shared table, not the chart itself.
    const WebClass& Chart() const { return charttest::ChartClasses()[GetParam()]; }
};

TEST_P(WebChartClassTest, FunctionMapHoldsTheSharedFunctionsAndEveryMethod) { webtest::CheckRegistration(Chart()); }

// The three member variables of every browser-drawn control, at their defaults outside a
// window, where no method sends anything.
TEST_P(WebChartClassTest, OutsideAWindowTheMemberVariablesKeepTheirDefaultsAndNothingIsSent) {
    // The parent is the window root and not the browser control, so the chart has no page to send
    // to.
    const ORV::ORVJSObject chart = AddChart(Chart(), orvengine::WindowRoot(window));
    IORVCtrlPlugIn* object = ObjectOf(chart);
    EXPECT_EQ(object->GetTypeName().ToStdString(), Chart().TypeName());
    EXPECT_NE(object->GetMemberVarDefIndex(), -1);
    webtest::CheckBaseMemberVariables(chart);
    // Emptied after the chart is created, so that the final check covers only the method calls and
    // property changes that follow.
    webtest::ClearScriptLog();
    for (const webtest::MethodCase& method : Chart().methods) CallFunction(chart, method.name, method.args);
    for (const webtest::PropertyCase& property : Chart().properties) SetProp(chart, property.key, property.value);
    EXPECT_EQ(ScriptLog(), std::vector<LoggedScript>());
}

TEST_P(WebChartClassTest, EachScriptFunctionSendsItsStatement) { CheckExactCalls(Chart()); }

// Every property changed before creation is replayed in template order through its setter;
// set afterwards, it calls its setter, which sends the setter's statement.
TEST_P(WebChartClassTest, PropertiesReplayInTemplateOrderAndCallTheirSetters) { CheckPropertyReplay(Chart()); }

// The upper bound of Range is exclusive: the last index is kChartCount - 1.
INSTANTIATE_TEST_SUITE_P(WebCharts, WebChartClassTest, ::testing::Range<size_t>(0, charttest::kChartCount),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             // The chart's name replaces the index in the test name, so a failure
                             // or a test filter names the class. Google Test accepts only letters,
                             // digits and underscores here, and each name once.
                             return std::string(charttest::ChartClasses()[info.param].name);
                         });

// ---- exact texts of typical calls ----

TEST_F(WebChartTest, ArraysBecomePageVariablesDeclaredInFrontOfTheCall) {
    // These tests call the C++ wrapper classes directly instead of going through the script
    // functions. Each control is the first of its class in the window, so each element name ends
    // in 1, whatever other classes were added before it.
    CORVWEQAnnularPie pie(ORV::CCtrlBase(Add("ORVWEQAnnularPie", "pie", web)));
    CORVWEQNightingaleRoseDiagram rose(ORV::CCtrlBase(Add("ORVWEQNightingaleRoseDiagram", "rose", web)));
    CORVWEQSinglePolarBrokenLine line(ORV::CCtrlBase(Add("ORVWEQSinglePolarBrokenLine", "line", web)));
    webtest::ClearScriptLog();
    // The temporary value made by A lives until the end of the statement, so the array taken from
    // it may be used only within this call.
    pie.SetPieCenter(*A({T("50%"), T("50%")}).AsArray());
    // An empty array still declares its variable, with no push after it, so the call never names
    // something undefined.
    pie.SetPieRadius(ORV::ORVArray());
    // Numbers in an array are pushed as quoted text: 20 becomes "20".
    rose.SetRadius(*A({I(20), I(110)}).AsArray());
    // The array keeps its place among the arguments, second here, and only its variable name
    // stands in the call. The boolean goes as 0.
    line.AddValueLine(ORV::StrWrapper("A"), *A({T("3"), T("7")}).AsArray(), ORV::StrWrapper("B"), ORV::StrWrapper("C"),
                      ORV::StrWrapper("D"), false);
    // Each log entry holds the browser window, the statement and whether the sender waits for an
    // answer. None of these calls waits.
    EXPECT_EQ(ScriptLog(),
              (std::vector<LoggedScript>{
                  {id, R"(var strPieCenter = [];strPieCenter.push("50%");strPieCenter.push("50%");WEQAnnularPie1.SetPieCenter(strPieCenter);)", false},
                  {id, R"(var strPieRadius = [];WEQAnnularPie1.SetPieRadius(strPieRadius);)", false},
                  {id, R"(var strRadius = [];strRadius.push("20");strRadius.push("110");WEQNightingaleRoseDiagram1.SetRadius(strRadius);)", false},
                  {id, R"(var arr = [];arr.push("3");arr.push("7");WEQSinglePolarBrokenLine1.AddValueLine("A",arr,"B","C","D",0);)", false},
              }));
}

// A collection property's values are its setter's arguments, in the order of its elements.
TEST_F(WebChartTest, CollectionValuesAreTheSettersArguments) {
    const ORV::ORVJSObject pie = Add("ORVWEQAnnularPie", "pie", web);
    webtest::ClearScriptLog();
    SetProp(pie, "PieData", A({I(2), I(100), T("x")}));
    SetProp(pie, "PieData", A({I(4)}));  // a short collection: the missing arguments read as empty
    // A missing number is sent as 0 and a missing text as "". Nothing is carried over from the
    // first call, whose 100 and "x" do not appear again.
    EXPECT_EQ(ScriptLog(), (std::vector<LoggedScript>{{id, R"(WEQAnnularPie1.SetstrPieData(2,100,"x");)", false},
                                                {id, R"(WEQAnnularPie1.SetstrPieData(4,0,"");)", false}}));
}

// Four methods put the image folder in front of their path; the other picture methods send their
// path as it is.
TEST_F(WebChartTest, OnlyTheImagePathMethodsUseTheImageFolder) {
    // The folder is given without a trailing slash; the methods that use it add the "/"
    // themselves.
    SetWEQCtrlImagePath("D:/img");
    CORVWEQRBands bands(ORV::CCtrlBase(Add("ORVWEQRBands", "bands", web)));
    CORVWEQRadar radar(ORV::CCtrlBase(Add("ORVWEQRadar", "radar", web)));
    CORVWEQAnscombeQuartet quartet(ORV::CCtrlBase(Add("ORVWEQAnscombeQuartet", "quartet", web)));
    const ORV::StrWrapper picture("a.png");
    webtest::ClearScriptLog();
    // The same "a.png" goes through four methods of one class: the first two put the folder in
    // front, the last two do not.
    bands.AddPicture(picture);
    bands.SetBgImage(picture);
    bands.SetImagePathByIndex(1, picture);
    bands.SetGroundBgImage(picture);
    // The path already contains "images/", yet the method sends it unchanged. Only the replay on
    // creation puts such a path under the folder, as the radar's replay test shows.
    radar.SetNormalPic(ORV::StrWrapper("WEQRadar/images/a.png"));
    radar.SetCheckPic(picture);
    quartet.SetCtrlBgImg(ORV::StrWrapper("WEQAnscombeQuartet/images/bg.png"));
    SetWEQCtrlImagePath("");
    bands.AddPicture(picture);  // no folder: a bare "/" in front
    EXPECT_EQ(ScriptLog(),
              (std::vector<LoggedScript>{
                  {id, R"(WEQRBands1.AddPicture("D:/img/a.png");)", false},
                  {id, R"(WEQRBands1.SetBgImage("D:/img/a.png");)", false},
                  {id, R"(WEQRBands1.SetImagePathByIndex(1,"a.png");)", false},
                  {id, R"(WEQRBands1.SetGroundBgImage("a.png");)", false},
                  {id, R"(WEQRadar1.SetNormalPic("WEQRadar/images/a.png");)", false},
                  {id, R"(WEQRadar1.SetCheckPic("a.png");)", false},
                  {id, R"(WEQAnscombeQuartet1.SetCtrlBgImg("D:/img/WEQAnscombeQuartet/images/bg.png");)", false},
                  {id, R"(WEQRBands1.AddPicture("/a.png");)", false},
              }));
}

// Doubles go with two decimals, rounded as "%.2f" rounds, with "." also where the locale writes
// a decimal comma.
TEST_F(WebChartTest, CoordinatesHaveTwoDecimalsWhateverTheLocale) {
    CORVWEQAnscombeQuartet quartet(ORV::CCtrlBase(Add("ORVWEQAnscombeQuartet", "quartet", web)));
    // The double nearest to 2.675 lies just below it, so it rounds to 2.67 and not 2.68. -0.004
    // rounds to zero but keeps its sign and gives -0.00. The plain integer -2 gets no decimals.
    const std::vector<LoggedScript> expected{
        {id, R"(WEQAnscombeQuartet1.AddOneScatterData(3.14,8.00,"I");)", false},
        {id, R"(WEQAnscombeQuartet1.ChangeScatterData("I",-2,2.67,-1.50);)", false},
        {id, R"(WEQAnscombeQuartet1.AddOneScatterData(0.00,-0.00,"I");)", false},
    };
    // Clears the log first and returns a copy of it, so the runs under the two locales can be
    // compared with the same expected list.
    auto send = [&] {
        webtest::ClearScriptLog();
        quartet.AddOneScatterData(3.14159, 8, ORV::StrWrapper("I"));
        quartet.ChangeScatterData(ORV::StrWrapper("I"), -2, 2.675, -1.5);
        quartet.AddOneScatterData(0.004, -0.004, ORV::StrWrapper("I"));
        return ScriptLog();
    };
    EXPECT_EQ(send(), expected);
#ifdef ORV_TEST_LOCALE_DIR
    // glibc looks in LOCPATH for locale data, so the test does not depend on the locales installed
    // on the machine.
    setenv("LOCPATH", ORV_TEST_LOCALE_DIR, 1);  // the build's own de_DE.UTF-8
#endif
    // setlocale returns null and changes nothing when the locale cannot be loaded, so the skip
    // below has no locale to restore.
    const bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    unsetenv("LOCPATH");
    if (!comma) GTEST_SKIP() << "no locale with a decimal comma is available";
    // The log is taken first and judged only after the "C" locale is back. The locale belongs to
    // the whole process, and a decimal comma left behind would reach the tests that follow.
    const std::vector<LoggedScript> underComma = send();
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(underComma, expected);
}

// ---- the radar's getters ----

TEST_F(WebChartTest, RadarGettersWaitAndReturnWhatThePageAnswers) {
    // The control is kept next to its wrapper so that getters can be called both directly and as
    // script functions.
    const ORV::ORVJSObject control = Add("ORVWEQRadar", "radar", web);
    CORVWEQRadar radar{ORV::CCtrlBase(control)};
    // The page looks up its answer to a getter here, under the getter's name.
    const std::string results = "WEQRadar1.weqResults.";
    Eval(id, results + "GetTipTextColor = '\\ud83d\\ude00 颜色'");  // beyond U+FFFF, and Chinese
    // Two levels of escaping apply: C++ turns this into '线"\'\\', which JavaScript reads as 线, a
    // double quote, a single quote and one backslash.
    Eval(id, results + "GetRadarLineColor = '线\"\\'\\\\'");
    Eval(id, results + "GetBgColor = '0xff4569FF'");
    Eval(id, results + "GetMiddleColor = '中间'");
    Eval(id, results + "GetOutSideRadarColor = '外'");
    Eval(id, results + "GetTipFontSize = 22");
    // An answer is prepared for GetRadarMax too, so the unchanged result below shows that the call
    // ignores it, not that there was none.
    Eval(id, results + "GetRadarMax = 100");
    webtest::ClearScriptLog();
    // The surrogate pair D83D DE00 stands for U+1F600, which has to arrive as the single four-byte
    // UTF-8 sequence F0 9F 98 80 and not as two three-byte halves.
    EXPECT_EQ(radar.GetTipTextColor().ToStdString(), "\xF0\x9F\x98\x80 颜色");
    EXPECT_EQ(radar.GetRadarLineColor().ToStdString(), "线\"'\\");
    EXPECT_EQ(radar.GetBgColor().ToStdString(), "0xff4569FF");
    EXPECT_EQ(CallFunction(control, "GetMiddleColor", {}).AsString().ToStdString(), "中间");
    EXPECT_EQ(CallFunction(control, "GetOutSideRadarColor", {}).AsString().ToStdString(), "外");
    const CORVValue size = CallFunction(control, "GetTipFontSize", {});
    EXPECT_EQ(size, CORVValue(22));
    EXPECT_EQ(size.GetDataType(), CORVValue(22).GetDataType());  // stored as an int
    EXPECT_EQ(radar.GetTipFontSize(), 22);
    // GetRadarMax sends its call without waiting and leaves the result as it was.
    EXPECT_EQ(CallFunction(control, "GetRadarMax", {}, CORVValue("untouched")), CORVValue("untouched"));
    // GetTipFontSize appears twice because it was called once as a script function and once
    // through the wrapper; each call asks the page again.
    EXPECT_EQ(ScriptLog(), (std::vector<LoggedScript>{
                                 {id, "WEQRadar1.GetTipTextColor();", true},
                                 {id, "WEQRadar1.GetRadarLineColor();", true},
                                 {id, "WEQRadar1.GetBgColor();", true},
                                 {id, "WEQRadar1.GetMiddleColor();", true},
                                 {id, "WEQRadar1.GetOutSideRadarColor();", true},
                                 {id, "WEQRadar1.GetTipFontSize();", true},
                                 {id, "WEQRadar1.GetTipFontSize();", true},
                                 {id, "WEQRadar1.GetRadarMax();", false},
                             }));
}

// Without a page to ask, text getters fall back to an empty string and the number getter to 0,
// both through the wrapper and as a script function.
TEST_F(WebChartTest, RadarGettersOutsideAWindowGiveEmptyResultsAndSendNothing) {
    const ORV::ORVJSObject control = Add("ORVWEQRadar", "radar", orvengine::WindowRoot(window));
    CORVWEQRadar radar{ORV::CCtrlBase(control)};
    webtest::ClearScriptLog();
    EXPECT_EQ(radar.GetTipTextColor().ToStdString(), "");
    EXPECT_EQ(radar.GetRadarLineColor().ToStdString(), "");
    EXPECT_EQ(radar.GetBgColor().ToStdString(), "");
    EXPECT_EQ(radar.GetMiddleColor().ToStdString(), "");
    EXPECT_EQ(radar.GetOutSideRadarColor().ToStdString(), "");
    EXPECT_EQ(radar.GetTipFontSize(), 0);
    EXPECT_EQ(CallFunction(control, "GetTipFontSize", {}), CORVValue(0));
    // It returns nothing to compare; the empty log below is its check.
    radar.GetRadarMax();
    EXPECT_EQ(ScriptLog(), std::vector<LoggedScript>());
}

// ---- replay on creation, exact ----

TEST_F(WebChartTest, ReplayOfAnAnnularPie) {
    // Build leaves the control unfinished until Complete. Property changes made in between are not
    // sent one by one but gathered into the element's replay script.
    const ORV::ORVJSObject pie = Build(web, "ORVWEQAnnularPie", "pie");
    SetProp(pie, "LegendLeft", T("center"));
    // A property's key need not match its setter's name: nLegendFont replays through
    // SetLegendLabelSize.
    SetProp(pie, "nLegendFont", I(14));
    // The replay writes texts in single quotes and puts a backslash before both kinds of quote, so
    // neither can end the literal early.
    SetProp(pie, "PieName", T("访\"问'"));
    // In a replay the array is called arr and each push is a line of its own, whereas the direct
    // call uses strPieRadius and puts everything on one line.
    SetProp(pie, "PieRadius", A({T("40%"), T("60%")}));
    SetProp(pie, "PieData", A({I(2), I(100), T("a'b")}));
    Complete(pie);
    EXPECT_EQ(ElementNamed(id, "WEQAnnularPie1")->propsScript,
              webtest::ReplayLines({R"(WEQAnnularPie1.SetLegendLeft('center');)", R"(WEQAnnularPie1.SetLegendLabelSize(14);)",
                     R"(WEQAnnularPie1.SetPieName('访\"问\'');)", R"(var arr = [];)", R"(arr.push('40%');)",
                     R"(arr.push('60%');)", R"(WEQAnnularPie1.SetPieRadius(arr);)",
                     R"(WEQAnnularPie1.SetstrPieData(2,100,'a\'b');)"}));
}

// A text naming a picture under "images/" replays under the image folder; the methods send it
// without.
TEST_F(WebChartTest, ReplayOfARadarPutsPicturesUnderTheImageFolder) {
    // Set before the radar is built, because the folder is written into the replay script itself.
    SetWEQCtrlImagePath("D:/img");
    const ORV::ORVJSObject radar = Build(web, "ORVWEQRadar", "radar");
    SetProp(radar, "OutSideColor", A({T("0xff000000"), T("0xffffffff")}));
    // The replay turns the backslashes into slashes and drops the ";1", so the page receives
    // D:/img/WEQRadar/images/a.png.
    SetProp(radar, "NormalPic", T("WEQRadar\\images\\a.png;1"));
    Complete(radar);
    EXPECT_EQ(ElementNamed(id, "WEQRadar1")->propsScript,
              webtest::ReplayLines({R"(WEQRadar1.SetOutSideColor('0xff000000','0xffffffff');)",
                     R"(WEQRadar1.SetNormalPic('D:/img/WEQRadar/images/a.png');)"}));
}

// The split-line choices are booleans: false replays as false, which a page reads as false.
TEST_F(WebChartTest, ReplayOfAnAnscombeQuartetKeepsItsBooleanChoices) {
    const ORV::ORVJSObject quartet = Build(web, "ORVWEQAnscombeQuartet", "quartet");
    SetProp(quartet, "XAxisMinValueAndMaxValue", A({I(-5), I(20)}));
    SetProp(quartet, "XAxisSplitLine", CORVValue(false));
    Complete(quartet);
    EXPECT_EQ(ElementNamed(id, "WEQAnscombeQuartet1")->propsScript,
              webtest::ReplayLines({R"(WEQAnscombeQuartet1.SetXAxisMinValueAndMaxValue(-5,20);)",
                     R"(WEQAnscombeQuartet1.SetXAxisSplitLine(false);)"}));
    webtest::ClearScriptLog();
    // After creation the same kind of choice goes through the setter, which writes the boolean as
    // 0 where the replay writes false.
    SetProp(quartet, "YAxisSplitLine", CORVValue(false));
    EXPECT_EQ(ScriptLog(), (std::vector<LoggedScript>{{id, "WEQAnscombeQuartet1.SetYAxisSplitLine(0);", false}}));
}

// A high-basic pie has no methods of its own: an element, an empty replay, resize and fusion.
TEST_F(WebChartTest, HighBasicPieIsAnElementWithAnEmptyReplay) {
    const ORV::ORVJSObject pie = Build(web, "ORVWEQHighBasicPie", "pie");
    // Called before Complete, so the choice has to be remembered and show up on the element once
    // it is created.
    CallFunction(pie, "SetFusion", {CORVValue(true)});
    Complete(pie);
    const auto element = ElementNamed(id, "WEQHighBasicPie1");
    ASSERT_TRUE(element);
    // Tells an empty replay script, which is expected here, from an element that was given none at
    // all.
    EXPECT_TRUE(element->hasPropsScript);
    EXPECT_EQ(element->propsScript, "");
    EXPECT_TRUE(element->fusionChild);
    // The annular pie has SetPieRadius; here the lookup must give a null handle instead of a
    // function borrowed from another pie.
    EXPECT_EQ(ORV::CCtrlBase(pie).GetFunctionHandle(ORV::StrWrapper("SetPieRadius")).AsPtr(), nullptr);
    ORV::CCtrlBase(pie).SetX(25);
    // The new position is checked only after the window's pending work has run, and on a freshly
    // fetched element.
    orvengine::RunWindowWork(window);
    EXPECT_EQ(ElementNamed(id, "WEQHighBasicPie1")->rect.left, 25);
}

// ---- a skin with one chart of each class ----

TEST_F(WebChartTest, SkinWithEveryChartRunsItsReplaysAndMethodsInThePage) {
    const std::string path = std::string(ORV_WEB_TEST_DATA_DIR) + "/Charts.orv";
    IORVResource* skin = OpenSkin(ORV::StrWrapper(path.c_str()), 0);
    ASSERT_NE(skin, nullptr);
    ASSERT_EQ(skin->PrepareSkin(0), 0);
    // The folder has to be in place before the window is created, since the replays are built
    // during creation.
    SetWEQCtrlImagePath("D:/img");
    ORV::CORVWindow* form = skin->CreateSkinWindow(ORV::StrWrapper("Charts"), nullptr, 0);
    ASSERT_NE(form, nullptr);
    const int browser = CORVWEQWindow(form->GetCtrlByName(ORV::StrWrapper("browser"))).GetWEQWindowID();
    ASSERT_NE(browser, -1);
    std::vector<std::string> replayed;
    // Only scripts with content count, because a chart whose properties were left alone has an
    // empty replay.
    for (const weq::inspect::Element& element : weq::inspect::Elements(browser))
        if (!element.propsScript.empty()) replayed.push_back(element.name);
    EXPECT_GE(replayed.size(), 5u) << "the skin changes properties of several charts";
    size_t sent = 0;
    for (const WebClass& chart : charttest::ChartClasses()) {
        const ORV::CCtrlBase control = form->GetCtrlByName(ORV::StrWrapper(chart.name));
        if (control.GetJSObject().IsNull()) continue;  // another skin's class; the count below still needs all of this skin's
        // rfind with position 0 tests for a prefix: the element name is the browser type followed
        // by a number, as in WEQRadar1.
        ASSERT_EQ(ElementName(control.GetJSObject()).rfind(chart.BrowserType(), 0), 0u) << chart.name;
        // Emptied for each chart, so the size added below counts this chart's statements once.
        webtest::ClearScriptLog();
        for (const webtest::MethodCase& method : chart.methods) CallFunction(control.GetJSObject(), method.name, method.args);
        // Hiding the chart sends one more statement, which is counted along with those of its
        // methods.
        ObjectOf(control.GetJSObject())->SetVisible(false);
        sent += ScriptLog().size();
    }
    // 312 statements come from the methods in the tables and 14 from hiding each of the 14 charts.
    // A chart skipped above would leave the sum short.
    EXPECT_EQ(sent, 312u + 14u);
    // Read after all replays and calls, so a script error from either shows up in the list.
    const weq::inspect::WindowState state = weq::inspect::Window(browser);
    EXPECT_EQ(state.errors, std::vector<std::string>());
    orvengine::DestroyWindow(form->GetJSObject());
}

}  // namespace
