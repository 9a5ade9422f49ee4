#pragma once
// The one harness of the browser-drawn classes: a fixture with a browser window, and the checks
// that drive a class from its table (WebClassTable.h): its registration (factory, script-function
// map, template resource), its member variables, each script function called with canonical
// arguments from its parameter codes or with the exact arguments of the table, and its template
// properties replayed at creation and set afterwards. A new class is tested by adding its table.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "WebClassTable.h"
#include "WebScriptLog.h"
#include "WebTestSupport.h"
#include "orv/MemberVars.h"
#include "orv/PlugInContract.h"
#include "orv/TextConversion.h"
#include "win/Module.h"

namespace webtest {

// The script functions every browser-drawn class registers besides its own.
inline std::set<std::string> BaseFunctions() { return {"SetVisible", "SetFusion", "OnBgResized", "OnFinishCreate"}; }

// An export of the browser-drawn plug-in, loaded as the engine loads it.
template <class Proc>
Proc PlugInExport(const char* name) {
    static const win::HMODULE module = win::LoadLibraryW(ORV::Utf8ToUtf16(ORV_WEB_PLUGIN).c_str());
    return reinterpret_cast<Proc>(win::GetProcAddress(module, name));
}

// The script-function map of a registered type, as the plug-in hands it to the engine.
inline ORV::ScriptFunctionMap* FunctionMap(const std::string& type) {
    const auto functions = PlugInExport<GetCtrlFunsProc>("GetCtrlFuns");
    const ORV::ScriptFunctionMapGetter getter = functions ? functions(ORV::StrWrapper(type.c_str())) : nullptr;
    return getter ? getter() : nullptr;
}

// The template file of a class as it lies in the templates folder, byte-order mark included.
inline std::string TemplateFile(const WebClass& table) {
    std::ifstream file(std::string(ORV_WEB_TEMPLATE_DIR) + "/" + table.name + ".json", std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// Runs a script function of the control's class with these arguments, as the engine does (on
// the plug-in object its factory made), and gives the result value, which starts as start.
inline CORVValue CallFunction(const ORV::ORVJSObject& control, const char* name, std::vector<CORVValue> args,
                              CORVValue start = CORVValue()) {
    CORVValue function = ORV::CCtrlBase(control).GetFunctionHandle(ORV::StrWrapper(name));
    auto* script = reinterpret_cast<ORV::ScriptFunction>(function.AsPtr());
    EXPECT_NE(script, nullptr) << name;
    if (script) {
        IORVCtrlPlugIn* object = control.GetCtrlHandle()->GetCtrlPlugIn();
        EXPECT_TRUE(script(object, static_cast<int>(args.size()), args.data(), &start));
    }
    return start;
}

// A canonical argument of a parameter code at a position: its value, its text in the call, the
// statements in front of the element name (an array's page variable) and what the page receives.
// Texts hold quotes, backslashes and Chinese; numbers in arrays arrive as texts.
struct CanonicalArgument {
    CORVValue value;
    std::string literal;
    std::string prefix;
    nlohmann::json received;
};

// A string literal of texts that hold no characters but quotes, backslashes and Chinese.
inline std::string QuotedLiteral(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

inline CanonicalArgument Canonical(char code, int position, const std::string& arrayVariable) {
    const std::string n = std::to_string(position);
    switch (code) {
        case 's': {
            const std::string text = "文\"" + n + "\\";
            return {CORVValue(text.c_str()), QuotedLiteral(text), "", text};
        }
        case 'p': {
            const std::string path = "图\"" + n + ".png";
            return {CORVValue(path.c_str()), QuotedLiteral("D:/img/" + path), "", "D:/img/" + path};
        }
        case 'i': return {CORVValue(-3 - position), std::to_string(-3 - position), "", -3 - position};
        case 'b': {
            const bool on = position % 2 == 0;
            return {CORVValue(on), on ? "1" : "0", "", on ? 1 : 0};
        }
        case 'd': return {CORVValue(2.5 + position), std::to_string(2 + position) + ".50", "", 2.5 + position};
        case 'a': {
            const std::string& v = arrayVariable;
            const std::string text = "x\"" + n;
            ORV::ORVArray items;
            items.push_back(CORVValue(text.c_str()));
            items.push_back(CORVValue(12));
            const std::string prefix = "var " + v + " = [];" + v + ".push(" + QuotedLiteral(text) + ");" + v + ".push(\"12\");";
            return {CORVValue(items), v, prefix, nlohmann::json::array({text, "12"})};
        }
    }
    ADD_FAILURE() << "unknown parameter code " << code;
    return {};
}

// A declared script function called with canonical arguments: the values, the script it sends to
// an element and what the page function receives.
struct CanonicalCall {
    std::vector<CORVValue> values;
    std::string prefix, call;
    nlohmann::json received = nlohmann::json::array();
    std::string Script(const std::string& element) const { return prefix + element + "." + call; }
};

inline CanonicalCall CanonicalCallOf(const MethodCase& method) {
    CanonicalCall out;
    out.call = std::string(method.name) + "(";
    const size_t arrays = static_cast<size_t>(std::count(method.params.begin(), method.params.end(), 'a'));
    EXPECT_EQ(arrays, method.arrays.size()) << method.name << ": one page variable per array parameter";
    size_t array = 0;
    for (size_t i = 0; i < method.params.size(); ++i) {
        const char code = method.params[i];
        const std::string variable = code == 'a' && array < method.arrays.size() ? method.arrays[array++] : "";
        const CanonicalArgument argument = Canonical(code, static_cast<int>(i), variable);
        out.values.push_back(argument.value);
        out.prefix += argument.prefix;
        out.call += (i ? "," : "") + argument.literal;
        out.received.push_back(argument.received);
    }
    out.call += ");";
    return out;
}

// What the page answers a waiting call with, and what the script function's result then holds.
struct PageAnswer {
    std::string script;
    CORVValue result;
};
inline PageAnswer AnswerFor(char result) {
    switch (result) {
        case 'b': return {"true", CORVValue(true)};
        case 'i': return {"-42", CORVValue(-42)};
        case 's': return {"'汉字 \"x\" \\ud83d\\ude00'", CORVValue("汉字 \"x\" \xF0\x9F\x98\x80")};
        default: return {"", CORVValue()};
    }
}
// The result of a function with a result outside any page: false, 0 or "".
inline CORVValue EmptyResult(char result) {
    switch (result) {
        case 'b': return CORVValue(false);
        case 'i': return CORVValue(0);
        case 's': return CORVValue("");
        default: return CORVValue("untouched");
    }
}

// A value as its data type and text, for comparisons that print.
inline std::string Describe(const CORVValue& value) {
    return std::to_string(value.GetDataType()) + ":" + value.AsString().ToStdString();
}

// The replay lines of a table's properties as the element stores them.
inline std::string ReplayLines(const std::vector<std::string>& lines) {
    std::string script;
    for (const std::string& line : lines) script += "    " + line + "\n";
    return script;
}

// The map holds the base functions and every function of the table, nothing else.
inline void CheckFunctionMap(const WebClass& table) {
    std::set<std::string> expected = BaseFunctions();
    for (const MethodCase& method : table.methods)
        EXPECT_TRUE(expected.insert(method.name).second) << method.name << " twice in the table";
    const ORV::ScriptFunctionMap* map = FunctionMap(table.TypeName());
    ASSERT_NE(map, nullptr) << table.name;
    std::set<std::string> names;
    for (const auto& [name, function] : *map) {
        names.insert(name);
        EXPECT_NE(function, nullptr) << name;
    }
    EXPECT_EQ(names, expected) << table.name;
    EXPECT_EQ(map->size(), table.methods.size() + 4) << table.name;
}

// The registration: the factory makes distinct objects of the type with member variables;
// the map holds the base functions and every function of the table, nothing else; the
// template resource is the file without its byte-order mark, of the browser type.
inline void CheckRegistration(const WebClass& table) {
    SCOPED_TRACE(table.name);
    const ORV::StrWrapper type(table.TypeName());
    const auto factory = PlugInExport<GetCtrlFactoryProc>("GetCtrlFactory");
    const auto json = PlugInExport<GetJsonDataFunsProc>("GetJsonDataFuns");
    ASSERT_TRUE(factory && json);
    CtrlFactory make = factory(type);
    ASSERT_NE(make, nullptr);
    // Like the engine, the test keeps what the factory made: nothing may delete it.
    // (A vector that outlives the exit, so that the objects stay reachable.)
    static auto* kept = new std::vector<IORVCtrlPlugIn*>;
    IORVCtrlPlugIn* first = kept->emplace_back(make());
    IORVCtrlPlugIn* second = kept->emplace_back(make());
    EXPECT_NE(first, second);
    EXPECT_EQ(first->GetTypeName().ToStdString(), table.TypeName());
    EXPECT_NE(first->GetMemberVarDefIndex(), -1);
    EXPECT_EQ(first->GetMemberVarDefIndex(), second->GetMemberVarDefIndex());

    CheckFunctionMap(table);

    const std::string onDisk = TemplateFile(table);
    ASSERT_EQ(onDisk.substr(0, 3), "\xEF\xBB\xBF");
    ASSERT_NE(json(type), nullptr);
    const std::string text = json(type)().ToStdString();
    EXPECT_TRUE(text == onDisk.substr(3)) << "the resource is the file without its mark";
    EXPECT_EQ(nlohmann::json::parse(text)["type"], table.BrowserType());
}

// The three member variables of the browser-drawn base and no other: the element name, the
// window id and the fusion flag, as a control in no page holds them.
inline void CheckBaseMemberVariables(const ORV::ORVJSObject& control) {
    CORVComponentBase* component = GetMemberVarComponent(control);
    ASSERT_NE(component, nullptr);
    const CORVValueEx* name = GetMemberVarValue(control, component, 0);
    const CORVValueEx* windowId = GetMemberVarValue(control, component, 1);
    const CORVValueEx* fusion = GetMemberVarValue(control, component, 2);
    ASSERT_TRUE(name && windowId && fusion);
    EXPECT_EQ(name->AsString().ToStdString(), "");
    EXPECT_EQ(windowId->AsInt(), -1);
    EXPECT_EQ(fusion->GetDataType(), CORVValue::DT_BOOL);
    EXPECT_FALSE(fusion->AsBool());
    // Of their kinds: a text, an int and a bool.
    EXPECT_EQ(ORV::ReadMemberVar(control, 0), CORVValue(""));
    EXPECT_EQ(ORV::ReadMemberVar(control, 1), CORVValue(-1));
    EXPECT_EQ(ORV::ReadMemberVar(control, 2), CORVValue(false));
    EXPECT_TRUE(ORV::ReadMemberVar(control, 3).IsNull());
    EXPECT_EQ(GetMemberVarValue(control, component, 3), nullptr) << "a fourth member variable";
}

class WebClassHarness : public WebTest {
protected:
    void SetUp() override {
        WebTest::SetUp();
        web = AddWebWindow();
        id = IdOf(web);
    }

    static CORVValue CallFunction(const ORV::ORVJSObject& control, const char* name, std::vector<CORVValue> args,
                                  CORVValue start = CORVValue()) {
        return webtest::CallFunction(control, name, std::move(args), std::move(start));
    }

    // Calls every declared script function of the class once with canonical arguments, as the
    // engine does, on a control in the page and on one in no page. In the page each sends its
    // one script (waiting exactly when it has a result), the page function receives the
    // arguments, and a result is the page's answer; in no page nothing runs and a result reads
    // false, 0 or "".
    void CheckCanonicalCalls(const WebClass& table) {
        SCOPED_TRACE(table.name);
        SetWEQCtrlImagePath("D:/img");
        const ORV::ORVJSObject control = Add(table.TypeName().c_str(), table.name, web);
        const ORV::ORVJSObject outside =
            Add(table.TypeName().c_str(), (std::string(table.name) + "Outside").c_str(), orvengine::WindowRoot(window));
        const std::string element = ElementOf(control);
        ASSERT_EQ(element, table.Element());
        ASSERT_EQ(ElementNamed(id, element)->type, table.BrowserType());
        ASSERT_EQ(GetMemberVarValue(outside, GetMemberVarComponent(outside), 1)->AsInt(), -1);

        for (const MethodCase& method : table.methods) {
            SCOPED_TRACE(method.name);
            const CanonicalCall call = CanonicalCallOf(method);
            const PageAnswer answer = AnswerFor(method.result);
            ClearCalls(id, element);
            if (method.Waits()) Eval(id, element + ".weqResults." + method.name + " = " + answer.script);
            ClearScriptLog();
            const CORVValue result = CallFunction(control, method.name, call.values, CORVValue("untouched"));
            EXPECT_EQ(Calls(id, element), std::vector<PageCall>({{method.name, call.received}}));
            EXPECT_EQ(ScriptLog(), (std::vector<LoggedScript>{{id, call.Script(element), method.Waits()}}));
            EXPECT_EQ(Describe(result), Describe(method.Waits() ? answer.result : CORVValue("untouched")));

            ClearScriptLog();
            EXPECT_EQ(Describe(CallFunction(outside, method.name, call.values, CORVValue("untouched"))),
                      Describe(EmptyResult(method.result)));
            EXPECT_TRUE(ScriptLog().empty());
        }
        EXPECT_EQ(weq::inspect::Window(id).errors, std::vector<std::string>());
    }

    // Each script function given as an exact call sends exactly its script, waiting when the
    // table says so.
    void CheckExactCalls(const WebClass& table) {
        SetWEQCtrlImagePath("D:/img");
        const ORV::ORVJSObject control = Add(table.TypeName().c_str(), "chart", web);
        ASSERT_EQ(ElementOf(control), table.Element());
        EXPECT_EQ(ORV::ReadMemberVar(control, 1), CORVValue(id));
        for (const MethodCase& method : table.methods) {
            ClearScriptLog();
            CallFunction(control, method.name, method.args);
            EXPECT_EQ(ScriptLog(), std::vector<LoggedScript>({{id, method.script, method.Waits()}})) << method.name;
        }
        EXPECT_EQ(weq::inspect::Window(id).errors, std::vector<std::string>());
    }

    // Every property of the table changed before creation is replayed in template order through
    // its setter; set afterwards, it calls its setter, which sends the setter's statement.
    void CheckPropertyReplay(const WebClass& table) {
        SetWEQCtrlImagePath("D:/img");
        const ORV::ORVJSObject control = Build(web, table.TypeName().c_str(), "chart");
        std::vector<std::string> replay;
        for (const PropertyCase& property : table.properties) {
            SetProp(control, property.key, property.value);
            replay.insert(replay.end(), property.replay.begin(), property.replay.end());
        }
        ClearScriptLog();
        Complete(control);
        ASSERT_EQ(ElementOf(control), table.Element());
        const auto element = ElementNamed(id, table.Element());
        ASSERT_TRUE(element);
        EXPECT_EQ(element->type, table.BrowserType());
        EXPECT_TRUE(element->hasPropsScript);
        EXPECT_EQ(element->propsScript, ReplayLines(replay));
        for (const PropertyCase& property : table.properties) {
            ClearScriptLog();
            SetProp(control, property.key, property.value);
            EXPECT_EQ(ScriptLog(), std::vector<LoggedScript>({{id, property.script, false}})) << property.key;
        }
        EXPECT_EQ(weq::inspect::Window(id).errors, std::vector<std::string>());
    }

    ORV::ORVJSObject web;
    int id = -1;
};

}  // namespace webtest
