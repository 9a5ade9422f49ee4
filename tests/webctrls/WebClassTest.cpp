// The twenty browser-drawn classes of the input widgets and of the tables, progress bars and
// indicators, against their descriptions (WebClassTables.h) through the harness of the
// browser-drawn classes: the registry's entries, and every own script function called as the
// engine calls it, inside a page and outside any page.
#include <algorithm>

#include "WebClassHarness.h"
#include "WebClassTables.h"
#include "orv/Platform.h"
#include "orv/PlugInContract.h"
#include "orv/TextConversion.h"
#include "win/Module.h"

namespace {

using webtest::WebClass;
using webtest::WidgetClasses;

const WebClass& Row(const std::string& name) {
    for (const WebClass& row : WidgetClasses())
        if (name == row.name) return row;
    throw std::runtime_error("no class " + name);
}

// ---- the registry ----

class WebClassRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        module = win::LoadLibraryW(ORV::Utf8ToUtf16(ORV_WEB_PLUGIN).c_str());
        ASSERT_NE(module, nullptr);
        names = Export<GetControlNameProc>("GetControlName");
        count = Export<GetControlCountProc>("GetControlCount");
        factory = Export<GetCtrlFactoryProc>("GetCtrlFactory");
        functions = Export<GetCtrlFunsProc>("GetCtrlFuns");
        json = Export<GetJsonDataFunsProc>("GetJsonDataFuns");
    }
    template <class Proc>
    Proc Export(const char* name) {
        return reinterpret_cast<Proc>(win::GetProcAddress(module, name));
    }

    win::HMODULE module = nullptr;
    GetControlNameProc names = nullptr;
    GetControlCountProc count = nullptr;
    GetCtrlFactoryProc factory = nullptr;
    GetCtrlFunsProc functions = nullptr;
    GetJsonDataFunsProc json = nullptr;
};

TEST_F(WebClassRegistryTest, TheTwentyNamesStandAtTheirPositions) {
    ASSERT_TRUE(names && count);
    std::vector<std::string> registered;
    for (uint64_t i = 0; i < count(); ++i) registered.push_back(names(i).ToStdString());
    // Every class before another in the fixed order stands before it among those registered.
    std::vector<const WebClass*> byPosition;
    for (const WebClass& row : WidgetClasses()) byPosition.push_back(&row);
    std::sort(byPosition.begin(), byPosition.end(), [](auto a, auto b) { return a->position < b->position; });
    size_t last = 0;
    for (const WebClass* row : byPosition) {
        const auto at = std::find(registered.begin(), registered.end(), row->TypeName());
        ASSERT_NE(at, registered.end()) << row->name;
        const size_t index = static_cast<size_t>(at - registered.begin());
        EXPECT_GT(index, last) << row->name << " out of order";
        EXPECT_LE(index, static_cast<size_t>(row->position - 1)) << row->name;
        last = index;
    }
}

TEST_F(WebClassRegistryTest, FactoriesTemplatesAndFunctionMaps) {
    ASSERT_TRUE(factory && functions && json);
    for (const WebClass& row : WidgetClasses()) webtest::CheckRegistration(row);
}

// ---- the script functions ----

// Every own script function called with canonical arguments, in a page and in no page.
class WebClassMethodsTest : public webtest::WebClassHarness {};

TEST_F(WebClassMethodsTest, Label) { CheckCanonicalCalls(Row("Label")); }
TEST_F(WebClassMethodsTest, Button) { CheckCanonicalCalls(Row("Button")); }
TEST_F(WebClassMethodsTest, CustomList) { CheckCanonicalCalls(Row("CustomList")); }
TEST_F(WebClassMethodsTest, Checkbox) { CheckCanonicalCalls(Row("Checkbox")); }
TEST_F(WebClassMethodsTest, ComboBox) { CheckCanonicalCalls(Row("ComboBox")); }
TEST_F(WebClassMethodsTest, Form) { CheckCanonicalCalls(Row("Form")); }
TEST_F(WebClassMethodsTest, Radiobox) { CheckCanonicalCalls(Row("Radiobox")); }
TEST_F(WebClassMethodsTest, RotateMenu) { CheckCanonicalCalls(Row("RotateMenu")); }
TEST_F(WebClassMethodsTest, Tab) { CheckCanonicalCalls(Row("Tab")); }
TEST_F(WebClassMethodsTest, EquiqTable) { CheckCanonicalCalls(Row("EquiqTable")); }
TEST_F(WebClassMethodsTest, HorProgressBar) { CheckCanonicalCalls(Row("HorProgressBar")); }
TEST_F(WebClassMethodsTest, HorzBar) { CheckCanonicalCalls(Row("HorzBar")); }
TEST_F(WebClassMethodsTest, KeyValuePairList) { CheckCanonicalCalls(Row("KeyValuePairList")); }
TEST_F(WebClassMethodsTest, KeyValuePair) { CheckCanonicalCalls(Row("KeyValuePair")); }
TEST_F(WebClassMethodsTest, LabelCarousel) { CheckCanonicalCalls(Row("LabelCarousel")); }
TEST_F(WebClassMethodsTest, NumericalLCD) { CheckCanonicalCalls(Row("NumericalLCD")); }
TEST_F(WebClassMethodsTest, OverlayCarousel) { CheckCanonicalCalls(Row("OverlayCarousel")); }
TEST_F(WebClassMethodsTest, ProgressBar) { CheckCanonicalCalls(Row("ProgressBar")); }
TEST_F(WebClassMethodsTest, RightProgressBarHalf) { CheckCanonicalCalls(Row("RightProgressBarHalf")); }
TEST_F(WebClassMethodsTest, Table) { CheckCanonicalCalls(Row("Table")); }

// Every instance has the three member variables of the browser-drawn base and no other.
TEST_F(WebClassMethodsTest, InstancesHoldTheBaseMemberVariablesOnly) {
    for (const WebClass& row : WidgetClasses()) {
        SCOPED_TRACE(row.name);
        webtest::CheckBaseMemberVariables(Add(row.TypeName().c_str(), row.name, orvengine::WindowRoot(window)));
    }
}

}  // namespace
