// The browser-drawn plug-in as the engine meets it (its entry point, contract and templates) and
// as its host meets it (the browser library's start, stop and loop work, the folders).
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "WebTestSupport.h"
#include "orv/PlugInContract.h"
#include "orv/ScriptFunction.h"
#include "orv/TextConversion.h"
#include "win/Module.h"

namespace {

class WebPlugInTest : public ::testing::Test {
protected:
    void SetUp() override {
        module = win::LoadLibraryW(ORV::Utf8ToUtf16(ORV_WEB_PLUGIN).c_str());
        ASSERT_NE(module, nullptr);
    }

    template <class Proc>
    Proc Export(const char* name) {
        auto proc = reinterpret_cast<Proc>(win::GetProcAddress(module, name));
        EXPECT_NE(proc, nullptr) << name;
        return proc;
    }

    win::HMODULE module = nullptr;
};

TEST_F(WebPlugInTest, ExportsTheContractAndTheHostFunctions) {
    for (const char* name : {"DllMain", "SetPlatform", "GetControlCount", "GetControlName", "GetCtrlFactory",
                             "GetCtrlFuns", "GetJsonDataFuns", "InitWEQ", "ExitWEQ", "WEQ_DoMessageLoopWork",
                             "SetWEQCtrlPath", "SetWEQCtrlImagePath"})
        EXPECT_NE(win::GetProcAddress(module, name), nullptr) << name;
    for (const char* name : {"InitCtrlRegistry", "LoadJsonResource", "RegisterCtrlType"})
        EXPECT_EQ(win::GetProcAddress(module, name), nullptr) << name;
}

// The registry's fixed order of the 71 types; the names registered so far appear in it in this
// order, the browser window first.
const char* const kControlNames[] = {
    "Window", "DashBoard", "RBands", "PolarBrokenLine", "LabelCarousel", "ChinaMap", "Histogram",
    "HistogramAndBrokenLine", "HorzBar", "Radar", "ProgressBar", "SinglePolarBrokenLine", "TriangleBar",
    "RightProgressBarHalf", "MultiPie", "OverlayCarousel", "EquiqTable", "RotatePie", "CrossWiseBar",
    "StackedBarChart", "DashBoardHalf", "Satisfaction", "Form", "Label", "RotateMenu", "HorProgressBar",
    "HighBasicPie", "LabelRoundPie", "PolarBar", "ThreeChinaMap", "PipeGalleryMap", "GouldMap", "Earth",
    "RotatingPlatform", "Soldier", "Tank", "AnnularPie", "LineLogar", "BarYears", "GaugeSimple",
    "NightingaleRoseDiagram", "GaugeComplex", "GaugePerfect", "LineConsumption", "LineStepLine", "ScatterMap",
    "LineCategory", "Button", "Table", "NumericalLCD", "PieChartAnimation", "DutySystemAnimation",
    "3DRingPieChart", "3DTimeBrokenLine", "3DCtrlContainer", "Animation", "AnimationContainer", "LineMobile",
    "LineDouble", "LineUpdate", "Checkbox", "CustomList", "Radiobox", "RosePie", "KeyValuePair",
    "KeyValuePairList", "BaseScatterChart", "BubbleChart", "AnscombeQuartet", "ComboBox", "Tab",
};
static_assert(std::size(kControlNames) == 71);

// Every one of the 71 types is registered (a factory, a function map and a template), once
// each, in the fixed order, and the count is 71.
TEST_F(WebPlugInTest, NamesFollowTheFixedOrderOnceEach) {
    auto count = Export<GetControlCountProc>("GetControlCount");
    auto nameAt = Export<GetControlNameProc>("GetControlName");
    auto factory = Export<GetCtrlFactoryProc>("GetCtrlFactory");
    auto functions = Export<GetCtrlFunsProc>("GetCtrlFuns");
    auto json = Export<GetJsonDataFunsProc>("GetJsonDataFuns");
    ASSERT_TRUE(count && nameAt && factory && functions && json);
    std::vector<std::string> registered;
    for (const char* control : kControlNames) {
        const ORV::StrWrapper name(std::string("ORVWEQ") + control);
        const bool hasFactory = factory(name) != nullptr;
        EXPECT_TRUE(hasFactory) << control;
        EXPECT_EQ(functions(name) != nullptr, hasFactory) << control;
        EXPECT_EQ(json(name) != nullptr, hasFactory) << control;
        if (hasFactory) registered.push_back(name.ToStdString());
    }
    ASSERT_EQ(registered.size(), std::size(kControlNames));
    EXPECT_EQ(registered.front(), "ORVWEQWindow");
    ASSERT_EQ(count(), registered.size());
    for (uint64_t i = 0; i < count(); ++i) EXPECT_EQ(nameAt(i).ToStdString(), registered[i]) << i;
    EXPECT_TRUE(nameAt(count()).IsEmpty());
    EXPECT_TRUE(nameAt(UINT64_MAX).IsEmpty());
}

// A host that makes a wrapper of a browser-drawn class (`CORVWEQLabel label;`, as
// web_class_skin_test does) calls the class's registration, CORVWEQControlBase<T>::Registered(),
// in the plug-in that defines the class: every browser-drawn class exports it, whatever the
// compiler inlined (the test plug-in's probe as well).
TEST_F(WebPlugInTest, EveryBrowserDrawnClassExportsItsRegistration) {
    auto registration = [](const std::string& className) {
        return "_ZN18CORVWEQControlBaseI" + std::to_string(className.size()) + className + "E10RegisteredEv";
    };
    for (const char* control : kControlNames) {
        if (control == std::string("Window")) continue;  // the browser window control is no browser-drawn one
        const std::string symbol = registration(std::string("CORVWEQ") + control);
        EXPECT_NE(win::GetProcAddress(module, symbol.c_str()), nullptr) << symbol;
    }
    const win::HMODULE probePlugIn = win::LoadLibraryW(ORV::Utf8ToUtf16(ORV_WEB_TEST_PLUGIN).c_str());
    ASSERT_NE(probePlugIn, nullptr);
    EXPECT_NE(win::GetProcAddress(probePlugIn, registration("CORVWEQProbe").c_str()), nullptr);
}

TEST_F(WebPlugInTest, LookupsAreExactAndFactoriesMakeNewObjects) {
    auto factory = Export<GetCtrlFactoryProc>("GetCtrlFactory");
    auto functions = Export<GetCtrlFunsProc>("GetCtrlFuns");
    auto json = Export<GetJsonDataFunsProc>("GetJsonDataFuns");
    ASSERT_TRUE(factory && functions && json);
    CtrlFactory make = factory(ORV::StrWrapper("ORVWEQWindow"));
    ASSERT_NE(make, nullptr);
    // Like the engine, the test keeps what the factory made: nothing may delete it.
    static IORVCtrlPlugIn* first = make();
    static IORVCtrlPlugIn* second = make();
    EXPECT_NE(first, second);
    EXPECT_EQ(first->GetTypeName().ToStdString(), "ORVWEQWindow");
    EXPECT_NE(first->GetMemberVarDefIndex(), -1);
    EXPECT_EQ(first->GetPreStyleType(), 0);
    for (const char* type : {"orvweqwindow", "WEQWindow", "ORVWEQWindow ", ""}) {
        const ORV::StrWrapper name(type);
        EXPECT_EQ(factory(name), nullptr) << type;
        EXPECT_EQ(functions(name), nullptr) << type;
        EXPECT_EQ(json(name), nullptr) << type;
    }
}

TEST_F(WebPlugInTest, WindowScriptFunctionsAreRegistered) {
    auto functions = Export<GetCtrlFunsProc>("GetCtrlFuns");
    ASSERT_NE(functions, nullptr);
    ORV::ScriptFunctionMap* map = functions(ORV::StrWrapper("ORVWEQWindow"))();
    ASSERT_NE(map, nullptr);
    std::set<std::string> names;
    for (const auto& [name, function] : *map) names.insert(name);
    EXPECT_EQ(names, (std::set<std::string>{"OnFinishCreate", "OnBgResized", "SetDrawColor", "SetBgColor",
                                            "SetBgImage", "SetTitle"}));
}

// Resource 103 reaches the engine whole: it has no byte-order mark, and nothing is cut.
TEST_F(WebPlugInTest, WindowTemplateIsResource103Whole) {
    auto json = Export<GetJsonDataFunsProc>("GetJsonDataFuns");
    ASSERT_NE(json, nullptr);
    const std::string text = json(ORV::StrWrapper("ORVWEQWindow"))().ToStdString();
    std::ifstream file(std::string(ORV_WEB_TEMPLATE_DIR) + "/Window.json", std::ios::binary);
    const std::string onDisk((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(onDisk.empty());
    EXPECT_NE(onDisk.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(text, onDisk);
    const nlohmann::json tmpl = nlohmann::json::parse(text);
    EXPECT_EQ(tmpl["type"], "WEQWindow");
    EXPECT_EQ(tmpl["layout"]["widthValue"], 400);
    EXPECT_EQ(tmpl["Disable"], false);
    const nlohmann::json& props = tmpl["Control"]["Props"];
    EXPECT_EQ(props["BgColor"]["value"], "0xffffffff");
    EXPECT_EQ(props["sTextContent"]["setFun"], "SetTitle");
    const nlohmann::json& background = tmpl["Control"]["Area"]["Background"];
    EXPECT_EQ(background["info"]["drawColor"], "false");
    EXPECT_EQ(background["info"]["events"]["resize"], "OnBgResized");
    const nlohmann::json& bk = background["DefaultValue"]["states"][0]["graphicBase"][0];
    EXPECT_EQ(bk["name"], "bk");
    EXPECT_EQ(bk["type"], "Wormhole");
    EXPECT_EQ(bk["WHBackColor"], "#BgColor#");
}

TEST_F(WebPlugInTest, ThreadAttachChangesNothing) {
    auto entry = Export<win::DllEntryProc>("DllMain");
    auto count = Export<GetControlCountProc>("GetControlCount");
    ASSERT_TRUE(entry && count);
    const uint64_t before = count();
    for (win::DWORD reason : {win::DLL_THREAD_ATTACH, win::DLL_THREAD_DETACH, win::DLL_PROCESS_ATTACH})
        EXPECT_TRUE(entry(module, reason, nullptr)) << reason;
    EXPECT_EQ(count(), before);
}

// ---- the host exports ----

class WebHostTest : public ::testing::Test {
protected:
    void SetUp() override { weq::inspect::Reset(); }
    void TearDown() override {
        SetWEQCtrlImagePath("");
        weq::inspect::Reset();
    }
};

TEST_F(WebHostTest, InitStartsTheLibraryOnce) {
    ASSERT_FALSE(weq::inspect::Library().initialized);
    EXPECT_TRUE(InitWEQ());
    weq::inspect::LibraryState state = weq::inspect::Library();
    EXPECT_TRUE(state.initialized);
    EXPECT_EQ(state.subprocessPath, "weq_subprocess.exe");
    EXPECT_TRUE(state.webSecurityDisabled);
    // A running library is left alone: its settings stay as they are.
    SetSubprocessPath("other.exe");
    EXPECT_TRUE(InitWEQ());
    EXPECT_EQ(weq::inspect::Library().subprocessPath, "other.exe");
    ExitWEQ();
    EXPECT_FALSE(weq::inspect::Library().initialized);
    ExitWEQ();  // a second stop is the library's business: harmless
}

TEST_F(WebHostTest, LoopWorkRunsOnlyWhileTheLibraryRuns) {
    const int id = NewWEQWindowID();
    ExecuteJavaScript(id, "var ticks = 0; setInterval(function () { ticks++; }, 0);", false, nullptr);
    WEQ_DoMessageLoopWork();
    EXPECT_EQ(weq::inspect::RunScript(id, "ticks").text, "0");
    ASSERT_TRUE(InitWEQ());
    WEQ_DoMessageLoopWork();
    EXPECT_EQ(weq::inspect::RunScript(id, "ticks").text, "1");
}

TEST_F(WebHostTest, FoldersReachTheLibraryUnchanged) {
    const char folder[] = "D:/\xE5\x9B\xBE\xE7\x89\x87/ctrls";  // non-ASCII bytes pass as they are
    SetWEQCtrlPath(folder);
    SetWEQCtrlImagePath("D:/images");
    EXPECT_EQ(weq::inspect::Library().ctrlDir, folder);
    EXPECT_EQ(weq::inspect::Library().imageDir, "D:/images");
    EXPECT_EQ(CORVWEQWindow::GetImageDir().ToStdString(), "D:/images");
    SetWEQCtrlImagePath(nullptr);  // a null text counts as empty
    EXPECT_EQ(CORVWEQWindow::GetImageDir().ToStdString(), "");
    SetWEQCtrlPath(nullptr);
    EXPECT_EQ(weq::inspect::Library().ctrlDir, "");
}

}  // namespace
