// The twenty browser-drawn classes of the input widgets and of the tables, progress bars and
// indicators, against their descriptions (WebClassTables.h): the registry's entries, and every
// own script function called as the engine calls it, inside a page and outside any page.
#include <fstream>
#include <iterator>
#include <set>

#include "WebClassTables.h"
#include "WebScriptLog.h"
#include "WebTestSupport.h"
#include "orv/Platform.h"
#include "orv/PlugInContract.h"
#include "orv/TextConversion.h"
#include "win/Module.h"

namespace {

using webtest::MethodCase;
using webtest::WebClass;
using webtest::WidgetClasses;
using webtest::PageCall;
using webtest::WebTest;

using Json = nlohmann::json;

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
    const std::set<std::string> shared{"SetVisible", "SetFusion", "OnBgResized", "OnFinishCreate"};
    for (const WebClass& row : WidgetClasses()) {
        SCOPED_TRACE(row.name);
        const ORV::StrWrapper type(row.TypeName());
        CtrlFactory make = factory(type);
        ASSERT_NE(make, nullptr);
        // Like the engine, the test keeps what the factory made: nothing may delete it.
        // (A vector that outlives the exit, so that the objects stay reachable.)
        static auto* made = new std::vector<IORVCtrlPlugIn*>;
        IORVCtrlPlugIn* object = made->emplace_back(make());
        EXPECT_NE(object, made->emplace_back(make()));
        EXPECT_EQ(object->GetTypeName().ToStdString(), row.TypeName());
        EXPECT_NE(object->GetMemberVarDefIndex(), -1);

        // The template: the resource without its byte-order mark, of the browser type.
        std::ifstream file(std::string(ORV_WEB_TEMPLATE_DIR) + "/" + row.name + ".json", std::ios::binary);
        const std::string onDisk((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        ASSERT_EQ(onDisk.substr(0, 3), "\xEF\xBB\xBF");
        const std::string text = json(type)().ToStdString();
        EXPECT_EQ(text, onDisk.substr(3));
        EXPECT_EQ(Json::parse(text)["type"], row.BrowserType());

        // The map: the four shared functions and the class's own, nothing else.
        std::set<std::string> expected = shared;
        for (const MethodCase& method : row.methods) EXPECT_TRUE(expected.insert(method.name).second) << method.name;
        std::set<std::string> actual;
        for (const auto& [name, function] : *functions(type)()) {
            actual.insert(name);
            EXPECT_NE(function, nullptr) << name;
        }
        EXPECT_EQ(actual, expected);
        EXPECT_EQ(actual.size(), row.methods.size() + 4);
    }
}

// ---- the script functions ----

// Canonical argument values, by code and position, and how the page must receive them.
struct Argument {
    CORVValue value;
    std::string literal;  // in the call text
    std::string prefix;   // statements in front of the element name (arrays)
    Json received;        // what the page function receives
};

// A string literal of texts that hold no characters but quotes, backslashes and Chinese.
std::string Literal(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

Argument Canonical(char code, int position, const std::string& variable) {
    const std::string n = std::to_string(position);
    if (code == 's') {
        const std::string text = "文\"" + n + "\\";
        return {CORVValue(text.c_str()), Literal(text), "", text};
    }
    if (code == 'p') {
        const std::string path = "图\"" + n + ".png";
        return {CORVValue(path.c_str()), Literal("D:/img/" + path), "", "D:/img/" + path};
    }
    if (code == 'i') return {CORVValue(-3 - position), std::to_string(-3 - position), "", -3 - position};
    if (code == 'b') {
        const bool on = position % 2 == 0;
        return {CORVValue(on), on ? "1" : "0", "", on ? 1 : 0};
    }
    if (code == 'd') return {CORVValue(2.5 + position), std::to_string(2 + position) + ".50", "", 2.5 + position};
    // An array: its page variable, declared and filled in front of the call; numbers arrive as texts.
    const std::string text = "x\"" + n;
    ORV::ORVArray items;
    items.push_back(CORVValue(text.c_str()));
    items.push_back(CORVValue(12));
    const std::string prefix =
        "var " + variable + " = [];" + variable + ".push(" + Literal(text) + ");" + variable + ".push(\"12\");";
    return {CORVValue(items), variable, prefix, Json::array({text, "12"})};
}

// What the page answers a waiting call with, and what the script function's result then holds.
struct Answer {
    std::string script;
    CORVValue result;
};
Answer AnswerFor(char result) {
    switch (result) {
        case 'b': return {"true", CORVValue(true)};
        case 'i': return {"-42", CORVValue(-42)};
        case 's': return {"'汉字 \"x\"'", CORVValue("汉字 \"x\"")};
        default: return {"", CORVValue()};
    }
}
CORVValue EmptyResult(char result) {
    switch (result) {
        case 'b': return CORVValue(false);
        case 'i': return CORVValue(0);
        case 's': return CORVValue("");
        default: return CORVValue("untouched");
    }
}

// A value as its data type and text, for comparisons that print.
std::string Describe(const CORVValue& value) {
    return std::to_string(value.GetDataType()) + ":" + value.AsString().ToStdString();
}

class WebClassMethodsTest : public WebTest {
protected:
    // Calls every own script function of the class once with canonical arguments, as the engine
    // does, on a control in a page and on one in no page.
    void CheckMethods(const WebClass& row) {
        SetWEQCtrlImagePath("D:/img");
        const ORV::ORVJSObject web = AddWebWindow();
        const ORV::ORVJSObject control = Add(row.TypeName().c_str(), "control", web);
        const ORV::ORVJSObject outside = Add(row.TypeName().c_str(), "outside", orvengine::WindowRoot(window));
        const int id = IdOf(web);
        const std::string element = ElementOf(control);
        ASSERT_EQ(element, row.BrowserType() + "1");
        ASSERT_EQ(GetMemberVarValue(outside, GetMemberVarComponent(outside), 1)->AsInt(), -1);

        for (const MethodCase& method : row.methods) {
            SCOPED_TRACE(method.name);
            std::vector<CORVValue> values;
            std::string prefix, call = std::string(method.name) + "(";
            Json received = Json::array();
            size_t array = 0;
            for (size_t i = 0; i < method.params.size(); ++i) {
                const char code = method.params[i];
                const std::string variable = code == 'a' ? method.arrays.at(array++) : "";
                const Argument argument = Canonical(code, static_cast<int>(i), variable);
                values.push_back(argument.value);
                prefix += argument.prefix;
                call += (i ? "," : "") + argument.literal;
                received.push_back(argument.received);
            }
            EXPECT_EQ(array, method.arrays.size());
            call += ");";
            const bool waits = method.Waits();
            const Answer answer = AnswerFor(method.result);

            ClearCalls(id, element);
            webtest::ClearScriptLog();
            if (waits) Eval(id, element + ".weqResults." + method.name + " = " + answer.script);
            webtest::ClearScriptLog();
            const CORVValue result = CallScript(control, method.name, values);
            EXPECT_EQ(Calls(id, element), std::vector<PageCall>({{method.name, received}}));
            EXPECT_EQ(webtest::ScriptLog(),
                      (std::vector<webtest::LoggedScript>{{id, prefix + element + "." + call, waits}}));
            EXPECT_EQ(Describe(result), Describe(waits ? answer.result : CORVValue("untouched")));

            // In no page nothing runs, and a result reads false, 0 or "".
            webtest::ClearScriptLog();
            EXPECT_EQ(Describe(CallScript(outside, method.name, values)), Describe(EmptyResult(method.result)));
            EXPECT_TRUE(webtest::ScriptLog().empty());
        }
        EXPECT_TRUE(weq::inspect::Window(id).errors.empty());
    }

    // Runs a script function of the control's class with these arguments and a result value that
    // starts as the text "untouched"; gives the result value.
    static CORVValue CallScript(const ORV::ORVJSObject& control, const char* name, std::vector<CORVValue> values) {
        CORVValue function = ORV::CCtrlBase(control).GetFunctionHandle(ORV::StrWrapper(name));
        auto* script = reinterpret_cast<ORV::ScriptFunction>(function.AsPtr());
        CORVValue result("untouched");
        EXPECT_NE(script, nullptr) << name;
        if (script) {
            EXPECT_TRUE(script(ObjectOf(control), static_cast<int>(values.size()), values.data(), &result));
        }
        return result;
    }
};

TEST_F(WebClassMethodsTest, Label) { CheckMethods(Row("Label")); }
TEST_F(WebClassMethodsTest, Button) { CheckMethods(Row("Button")); }
TEST_F(WebClassMethodsTest, CustomList) { CheckMethods(Row("CustomList")); }
TEST_F(WebClassMethodsTest, Checkbox) { CheckMethods(Row("Checkbox")); }
TEST_F(WebClassMethodsTest, ComboBox) { CheckMethods(Row("ComboBox")); }
TEST_F(WebClassMethodsTest, Form) { CheckMethods(Row("Form")); }
TEST_F(WebClassMethodsTest, Radiobox) { CheckMethods(Row("Radiobox")); }
TEST_F(WebClassMethodsTest, RotateMenu) { CheckMethods(Row("RotateMenu")); }
TEST_F(WebClassMethodsTest, Tab) { CheckMethods(Row("Tab")); }
TEST_F(WebClassMethodsTest, EquiqTable) { CheckMethods(Row("EquiqTable")); }
TEST_F(WebClassMethodsTest, HorProgressBar) { CheckMethods(Row("HorProgressBar")); }
TEST_F(WebClassMethodsTest, HorzBar) { CheckMethods(Row("HorzBar")); }
TEST_F(WebClassMethodsTest, KeyValuePairList) { CheckMethods(Row("KeyValuePairList")); }
TEST_F(WebClassMethodsTest, KeyValuePair) { CheckMethods(Row("KeyValuePair")); }
TEST_F(WebClassMethodsTest, LabelCarousel) { CheckMethods(Row("LabelCarousel")); }
TEST_F(WebClassMethodsTest, NumericalLCD) { CheckMethods(Row("NumericalLCD")); }
TEST_F(WebClassMethodsTest, OverlayCarousel) { CheckMethods(Row("OverlayCarousel")); }
TEST_F(WebClassMethodsTest, ProgressBar) { CheckMethods(Row("ProgressBar")); }
TEST_F(WebClassMethodsTest, RightProgressBarHalf) { CheckMethods(Row("RightProgressBarHalf")); }
TEST_F(WebClassMethodsTest, Table) { CheckMethods(Row("Table")); }

// Every instance has the three member variables of the browser-drawn base and no other.
TEST_F(WebClassMethodsTest, InstancesHoldTheBaseMemberVariablesOnly) {
    for (const WebClass& row : WidgetClasses()) {
        SCOPED_TRACE(row.name);
        const ORV::ORVJSObject control = Add(row.TypeName().c_str(), row.name, orvengine::WindowRoot(window));
        CORVComponentBase* component = GetMemberVarComponent(control);
        ASSERT_NE(component, nullptr);
        const CORVValueEx* name = GetMemberVarValue(control, component, 0);
        const CORVValueEx* id = GetMemberVarValue(control, component, 1);
        const CORVValueEx* fusion = GetMemberVarValue(control, component, 2);
        ASSERT_TRUE(name && id && fusion);
        EXPECT_EQ(name->AsString().ToStdString(), "");
        EXPECT_EQ(id->AsInt(), -1);
        EXPECT_FALSE(fusion->AsBool());
        EXPECT_EQ(GetMemberVarValue(control, component, 3), nullptr);
    }
}

}  // namespace
