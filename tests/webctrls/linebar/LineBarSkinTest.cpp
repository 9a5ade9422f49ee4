// A skin with one browser window holding one chart of each line and bar class (the update line
// chart inside the yearly bar chart, some properties changed), built headless as a host builds
// it: every chart is an element of the page under its parent's element, and the replays ran in
// the page without an error.
#include <map>

#include "LineBarTables.h"
#include "WebClassHarness.h"
#include "orv/Skin.h"

namespace {

using webtest::PageCall;
using webtest::WebTest;
using Json = nlohmann::json;

// The engine names of the charts in the skin, by control name.
const std::map<std::string, std::string> kNames{
    {"Histogram", "histogram"}, {"HistogramAndBrokenLine", "brokenLine"}, {"TriangleBar", "triangle"},
    {"CrossWiseBar", "crossWise"}, {"StackedBarChart", "stacked"}, {"LineLogar", "logar"},
    {"BarYears", "barYears"}, {"LineUpdate", "update"}, {"LineConsumption", "consumption"},
    {"LineStepLine", "stepLine"}, {"LineCategory", "category"}, {"LineMobile", "mobile"},
    {"LineDouble", "double"},
};

class WebLineBarSkinTest : public WebTest {};

TEST_F(WebLineBarSkinTest, EveryChartIsAnElementAndItsReplayRan) {
    IORVResource* skin = OpenSkin(ORV::StrWrapper(ORV_LINEBAR_SKIN), 0);
    ASSERT_NE(skin, nullptr);
    ASSERT_EQ(skin->PrepareSkin(0), 0);
    ORV::CORVWindow* form = skin->CreateSkinWindow(ORV::StrWrapper("LineBar"), nullptr, 0);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(orvengine::LastError(), "");
    const int id = CORVWEQWindow(form->GetCtrlByName(ORV::StrWrapper("web"))).GetWEQWindowID();
    ASSERT_NE(id, -1);

    struct Expected {
        const char* name;     // the engine name in the skin
        const char* element;
        const char* parent;   // the parent element
        std::vector<PageCall> replayed;
    };
    const Expected charts[] = {
        {"histogram", "WEQHistogram1", "",
         {{"SetData", Json::parse(R"([[3,1,4]])")}, {"SetLegend", {"销量 \"月\""}}}},
        {"brokenLine", "WEQHistogramAndBrokenLine1", "",
         {{"SetSecondLegendIcon", {"/images/legend2.png"}}, {"SetDataZommRange", {1, 5}}}},
        {"triangle", "WEQTriangleBar1", "", {{"SetYAxisMaxValue", {500}}}},
        {"crossWise", "WEQCrossWiseBar1", "", {{"SetLegendPos", {"left", "5%"}}, {"SetBarBorderSize", {2.5}}}},
        {"stacked", "WEQStackedBarChart1", "", {{"SetSparesData", {1, 2, 3}}, {"WhetherShowYaxis", {false}}}},
        {"logar", "WEQLineLogar1", "", {{"SetXAxisValue", Json::parse(R"([["甲","乙"]])")}}},
        {"barYears", "WEQBarYears1", "", {{"SetColumData", {1, 2, 7.5}}}},
        {"update", "WEQLineUpdate1", "WEQBarYears1", {{"ShowBgGrid", {false}}, {"SetYAxisInterval", {-5, 5}}}},
        {"consumption", "WEQLineConsumption1", "", {{"SetVisualMap", {2, 10, 3, "0xff112233"}}}},
        {"stepLine", "WEQLineStepLine1", "", {{"SetLineStepType", {"middle"}}}},
        {"category", "WEQLineCategory1", "", {}},
        {"mobile", "WEQLineMobile1", "", {{"SetTitleText", {"标题'一'"}}}},
        {"double", "WEQLineDouble1", "", {{"SetAxisPointerStyle", {"line"}}}},
    };
    EXPECT_EQ(weq::inspect::Elements(id).size(), std::size(charts));
    for (const Expected& chart : charts) {
        const auto element = ElementNamed(id, chart.element);
        ASSERT_TRUE(element) << chart.name;
        EXPECT_EQ(element->engineName, chart.name);
        EXPECT_EQ(element->parent, chart.parent) << chart.name;
        EXPECT_EQ(element->object, "recorder") << chart.name;
        EXPECT_EQ(Calls(id, chart.element), chart.replayed) << chart.name;
        const ORV::Rect rect = form->GetCtrlByName(ORV::StrWrapper(chart.name)).GetRect(
            form->GetCtrlByName(ORV::StrWrapper(chart.name)).GetJSObject());
        EXPECT_EQ(element->rect.right - element->rect.left, rect.GetWidth()) << chart.name;
    }
    EXPECT_EQ(weq::inspect::Window(id).errors, std::vector<std::string>{});

    // Every method of every chart, as a script function with canonical values: each script runs
    // in the page without an error.
    SetWEQCtrlImagePath("D:/img");
    for (const webtest::WebClass& spec : linebar::Classes()) {
        const ORV::ORVJSObject chart = form->GetCtrlByName(ORV::StrWrapper(kNames.at(spec.name))).GetJSObject();
        ClearCalls(id, spec.BrowserType() + "1");
        for (const webtest::MethodCase& method : spec.methods) {
            webtest::CallFunction(chart, method.name, webtest::CanonicalCallOf(method).values);
        }
        EXPECT_EQ(Calls(id, spec.BrowserType() + "1").size(), spec.methods.size()) << spec.name;
    }
    EXPECT_EQ(weq::inspect::Window(id).errors, std::vector<std::string>{});
    orvengine::DestroyWindow(form->GetJSObject());
}

}  // namespace
