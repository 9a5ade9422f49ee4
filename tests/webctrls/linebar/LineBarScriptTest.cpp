// The scripts that the line and bar charts hand the browser library, character for character,
// with their wait flags: every method against the method tables of LineBarTables.h, and a table of
// exact texts (numbers, escapes, arrays, image paths, properties set on a live control).
#include <cstdio>
#include <limits>

#include "LineBarTables.h"
#include "WebClassHarness.h"
#include "linebar/BarYears.h"
#include "linebar/Histogram.h"
#include "linebar/HistogramAndBrokenLine.h"
#include "linebar/LineCategory.h"
#include "linebar/LineConsumption.h"
#include "linebar/LineDouble.h"
#include "linebar/LineLogar.h"
#include "linebar/TriangleBar.h"

namespace {

using linebar::ArrayOf;
using linebar::Classes;
using webtest::Texts;
using webtest::WebClass;

// One logged script: what ran and whether the caller waited for it.
struct Logged {
    // The exact text, with array declarations and closing semicolon, so a change in spacing or
    // quoting fails the comparison.
    std::string script;
    bool wait;
    // Compares both fields, so a correct script sent with the wrong wait flag still fails.
    // Comparing two vectors of these also checks the number and the order of the scripts.
    bool operator==(const Logged&) const = default;
};
// GoogleTest finds this operator through the type's namespace and uses it to print mismatches as
// readable scripts instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Logged& logged) {
    return out << (logged.wait ? "[wait] " : "") << logged.script;
}

class WebLineBarScriptTest : public webtest::WebClassHarness {
protected:
    // Gives each chart a fresh engine name (chart1, chart2 and so on) across all types, whereas
    // the page numbers its elements per type. In ExactTexts the first LineDouble is chart3 to the
    // engine but WEQLineDouble1 in the scripts.
    ORV::ORVJSObject AddChart(const std::string& control) {
        const std::string name = "chart" + std::to_string(++m_charts);
        return Add(("ORVWEQ" + control).c_str(), name.c_str(), web);
    }

    // The scripts logged since the last call, for this test's browser window.
    std::vector<Logged> Logged_() {
        std::vector<Logged> out;
        for (const weq::inspect::ScriptCall& call : weq::inspect::ScriptCalls()) {
            EXPECT_EQ(call.windowId, id) << call.script;
            out.push_back({call.script, call.wait});
        }
        // Emptying the log here is what makes the next call return only newer scripts.
        weq::inspect::ClearScriptCalls();
        return out;
    }

private:
    int m_charts = 0;
};

// A double as "%.2f" prints it, however long.
std::string Printed(double value) {
    // 400 characters hold any finite double: the largest has 309 digits before the point, and
    // sign, point and decimals add four. snprintf returns the length without the final NUL, so the
    // resize trims the rest; 1e300 leaves 304 characters.
    std::string text(400, '\0');
    text.resize(std::snprintf(text.data(), text.size(), "%.2f", value));
    return text;
}

// Every method of every class runs exactly one script: the prefix declaring its arrays in
// parameter order, the element name, ".", its name and its arguments; it waits exactly when the
// method has a result.
TEST_F(WebLineBarScriptTest, EveryMethodRunsItsScriptAndWaitsOnlyForAResult) {
    // Set before the loop because the two legend icon methods of HistogramAndBrokenLine write this
    // folder into their scripts.
    SetWEQCtrlImagePath("D:/img");
    size_t waiting = 0;
    for (const WebClass& spec : Classes()) {
        const ORV::ORVJSObject chart = AddChart(spec.name);
        // The suffix is 1 for every class because the loop adds just one chart of each type to the
        // page.
        const std::string element = spec.BrowserType() + "1";
        // Drops whatever adding the chart may have logged, so that the comparison below sees
        // method calls alone.
        weq::inspect::ClearScriptCalls();
        std::vector<Logged> expected;
        for (const webtest::MethodCase& method : spec.methods) {
            const webtest::CanonicalCall call = webtest::CanonicalCallOf(method);
            CallFunction(chart, method.name, call.values);
            expected.push_back({call.Script(element), method.Waits()});
            // Adds 1 for a method with a result and 0 otherwise. The expected flags come from the
            // table itself, so the fixed total after the loop guards against a result lost or
            // added there; a new getter must raise it.
            waiting += method.Waits();
        }
        EXPECT_EQ(Logged_(), expected) << spec.name;
    }
    EXPECT_EQ(waiting, 3u);  // Histogram's two getters and TriangleBar's
}

// One row of the table in ExactTexts. The call is stored, not run, so the loop can empty the log
// first; logged must list all the scripts of that call in order, since a missing or extra one
// fails.
struct ScriptCase {
    const char* name;
    std::function<void()> call;
    std::vector<Logged> logged;
};

TEST_F(WebLineBarScriptTest, ExactTexts) {
    // The result is dropped on purpose: this chart takes the name WEQHistogram1, so the cases
    // below prove that a script addresses its own chart and not just the first of its type.
    AddChart("Histogram");
    const ORV::ORVJSObject histogram = AddChart("Histogram");  // WEQHistogram2
    const ORV::ORVJSObject lineDouble = AddChart("LineDouble");
    const ORV::ORVJSObject barYears = AddChart("BarYears");
    const ORV::ORVJSObject brokenLine = AddChart("HistogramAndBrokenLine");
    const ORV::ORVJSObject logar = AddChart("LineLogar");
    const ORV::ORVJSObject consumption = AddChart("LineConsumption");
    const ORV::ORVJSObject category = AddChart("LineCategory");
    const ORV::ORVJSObject crossWise = AddChart("CrossWiseBar");
    const ORV::ORVJSObject triangle = AddChart("TriangleBar");
    CORVWEQHistogram h{ORV::CCtrlBase(histogram)};
    CORVWEQLineDouble d{ORV::CCtrlBase(lineDouble)};
    CORVWEQBarYears y{ORV::CCtrlBase(barYears)};
    CORVWEQHistogramAndBrokenLine b{ORV::CCtrlBase(brokenLine)};
    CORVWEQLineLogar l{ORV::CCtrlBase(logar)};
    CORVWEQLineConsumption c{ORV::CCtrlBase(consumption)};
    CORVWEQLineCategory g{ORV::CCtrlBase(category)};
    CORVWEQTriangleBar t{ORV::CCtrlBase(triangle)};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Quotes, backslash, line breaks, the script engine's line separators, Chinese; a NUL in a text.
    const std::string special = "a\"b\\c\rd\ne\xE2\x80\xA8" "f\xE2\x80\xA9" "汉'";
    const std::string escaped = "a\\\"b\\\\c\\rd\\ne\\u2028f\\u2029汉\\'";
    const std::string withNul = special + '\0' + "z";
    const ScriptCase cases[] = {
        {"histogram data, numbers as texts", [&] { h.SetData(ArrayOf({CORVValue(21), CORVValue(18)})); },
         {{"var ArrData = [];ArrData.push(\"21\");ArrData.push(\"18\");WEQHistogram2.SetData(ArrData);", false}}},
        {"two arrays, declared in parameter order", [&] { d.SetxAxisData(Texts({"a"}), Texts({"b", "c"})); },
         {{"var arrData = [];arrData.push(\"a\");var arrLastData = [];arrLastData.push(\"b\");"
           "arrLastData.push(\"c\");WEQLineDouble1.SetxAxisData(arrData,arrLastData);",
           false}}},
        {"an empty array keeps its declaration", [&] { l.SetXAxisValue(ORV::ORVArray()); },
         {{"var arrName = [];WEQLineLogar1.SetXAxisValue(arrName);", false}}},
        {"doubles with two decimals, whole, NaN",
         [&] {
             // 0.004 shows rounding to 0.00, 1e300 that large values are written out in digits
             // without an exponent, and NaN that it goes out as the bare script word. The index -1
             // passes through unchanged.
             for (double value : {43.3, 0.004, -1.5, 1e300, nan}) y.SetColumData(0, -1, value);
         },
         {{"WEQBarYears1.SetColumData(0,-1,43.30);", false},
          {"WEQBarYears1.SetColumData(0,-1,0.00);", false},
          {"WEQBarYears1.SetColumData(0,-1,-1.50);", false},
          {"WEQBarYears1.SetColumData(0,-1," + Printed(1e300) + ");", false},
          {"WEQBarYears1.SetColumData(0,-1,NaN);", false}}},
        {"legend icon with and without the image folder, as received",
         [&] {
             SetWEQCtrlImagePath("D:/img");
             b.SetFirstLegendIcon(ORV::StrWrapper("a.png"));
             b.SetSecondLegendIcon(ORV::StrWrapper("image://WEQHistogramAndBrokenLine/images/x.png"));
             SetWEQCtrlImagePath("");
             b.SetFirstLegendIcon(ORV::StrWrapper("a.png"));
         },
         {{"WEQHistogramAndBrokenLine1.SetFirstLegendIcon(\"D:/img/a.png\");", false},
          {"WEQHistogramAndBrokenLine1.SetSecondLegendIcon(\"D:/img/image://WEQHistogramAndBrokenLine/images/x.png\");",
           false},
          {"WEQHistogramAndBrokenLine1.SetFirstLegendIcon(\"/a.png\");", false}}},
        {"tip images without the image folder",
         [&] {
             // The folder is set so that its absence from the script means something: this method
             // takes its path as plain text, which is why its table row has the code s and not p.
             SetWEQCtrlImagePath("D:/img");
             t.ChangeDataTipImgByName(ORV::StrWrapper("n"), ORV::StrWrapper("images/t.png"));
             SetWEQCtrlImagePath("");
         },
         {{"WEQTriangleBar1.ChangeDataTipImgByName(\"n\",\"images/t.png\");", false}}},
        {"texts and array elements escaped",
         [&] {
             l.SetTextName(ORV::StrWrapper(withNul));
             // Uses the text without the NUL, because a C string would end there.
             l.AddDataForProp(Texts({special.c_str()}));
         },
         {{"WEQLineLogar1.SetTextName(\"" + escaped + "\\u0000z\");", false},
          {"var arrData = [];arrData.push(\"" + escaped + "\");WEQLineLogar1.AddDataForProp(arrData);", false}}},
        {"false as 0", [&] { g.SetAlignWithLabel(false); }, {{"WEQLineCategory1.SetAlignWithLabel(0);", false}}},
        {"both SetAddData variables",
         [&] {
             // The two classes share the method name and parameters but declare different array
             // variables, nData and arrData, so neither text can be derived from the other.
             l.SetAddData(ORV::StrWrapper("l"), Texts({"1"}));
             c.SetAddData(ORV::StrWrapper("l"), Texts({"1"}));
         },
         {{"var nData = [];nData.push(\"1\");WEQLineLogar1.SetAddData(\"l\",nData);", false},
          {"var arrData = [];arrData.push(\"1\");WEQLineConsumption1.SetAddData(\"l\",arrData);", false}}},
        {"getters wait",
         [&] {
             // The results are ignored; what counts is the wait flag and that -3 reaches the
             // script unchecked.
             h.GetDataByIndex(-3);
             h.GetLegendText();
             t.GetYAxisMaxValue();
         },
         {{"WEQHistogram2.GetDataByIndex(-3);", true},
          {"WEQHistogram2.GetLegendText();", true},
          {"WEQTriangleBar1.GetYAxisMaxValue();", true}}},
        {"visibility in a page", [&] { ObjectOf(category)->SetVisible(false); },
         {{"$('#WEQLineCategory1').css({\"display\":\"none\",});", false}}},
        {"properties set on a live control",
         [&] {
             // Setting a property on a chart already in the page runs the script of its setter.
             // The integer parameter cuts the fraction off: 2.7 gives 2, where rounding would give
             // 3.
             SetProp(category, "AlignWithLabel", CORVValue(false));
             SetProp(crossWise, "BarBorderSize", CORVValue(2.7));
         },
         {{"WEQLineCategory1.SetAlignWithLabel(0);", false}, {"WEQCrossWiseBar1.SetBarBorderSize(2);", false}}},
        {"four values of a collection for five parameters",
         [&] {
             // A single array argument is spread over the parameters ssiss. The third is an
             // integer, so "07:30" yields 7, while "10:00" lands on a text and stays whole; the
             // missing fifth becomes an empty text.
             CallFunction(consumption, "SetAddAreaSize",
                          {CORVValue(ArrayOf({CORVValue("示例一"), CORVValue("早高峰"), CORVValue("07:30"),
                                              CORVValue("10:00")}))});
         },
         {{"WEQLineConsumption1.SetAddAreaSize(\"示例一\",\"早高峰\",7,\"10:00\",\"\");", false}}},
    };
    // This c hides the LineConsumption wrapper of the same name, but the lambdas have already
    // captured the wrapper.
    for (const ScriptCase& c : cases) {
        weq::inspect::ClearScriptCalls();
        c.call();
        EXPECT_EQ(Logged_(), c.logged) << c.name;
    }
    // The scripts also ran in the page, so one with the expected text that failed there would show
    // up here.
    EXPECT_EQ(weq::inspect::Window(id).errors, std::vector<std::string>{});
}

// Outside any browser window nothing reaches the library, visibility included.
TEST_F(WebLineBarScriptTest, OutsideAPageNothingIsLogged) {
    // The root of a plain skin window, with no browser control above the chart.
    const ORV::ORVJSObject root = orvengine::WindowRoot(NewSkinWindow());
    const ORV::ORVJSObject chart = Add("ORVWEQHistogram", "outside", root, orvengine::WindowOf(root));
    weq::inspect::ClearScriptCalls();
    CORVWEQHistogram h{ORV::CCtrlBase(chart)};
    h.SetData(Texts({"1"}));
    // With no page to ask, the getters return at once with 0 and an empty text.
    EXPECT_EQ(h.GetDataByIndex(1), 0);
    EXPECT_EQ(h.GetLegendText().ToStdString(), "");
    ObjectOf(chart)->SetVisible(false);
    // The control itself still records the change, although no script carries it to a page.
    EXPECT_FALSE(ORV::CCtrlBase(chart).IsVisible());
    EXPECT_TRUE(weq::inspect::ScriptCalls().empty());
}

}  // namespace
