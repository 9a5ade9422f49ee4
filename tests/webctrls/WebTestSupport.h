#pragma once
// Browser window controls and browser-drawn controls through the engine: offscreen skin windows,
// the real browser-drawn plug-in, the browser-drawn test plug-in (CORVWEQProbe) and the
// browser-window library stand-in, started fresh for every test.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "WebProbe.h"
#include "frame/WEQHost.h"
#include "frame/WEQWindow.h"
#include "orv/CtrlPlugIn.h"
#include "orv/Objects.h"
#include "orv/ScriptFunction.h"
#include "orvengine/Inspect.h"
#include "weq/Inspect.h"
#include "weq/weq.h"

namespace webtest {

// One call that an element's recording object received: the method and its arguments.
struct PageCall {
    std::string method;
    nlohmann::json args;
    bool operator==(const PageCall&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const PageCall& call) {
    return out << call.method << call.args.dump();
}

class WebTest : public ::testing::Test {
protected:
    void SetUp() override {
        weq::inspect::Reset();
        m_handlesBefore = weq::inspect::Handles();
        ASSERT_TRUE(orvengine::LoadPlugIn(ORV_WEB_PLUGIN)) << orvengine::LastError();
        ASSERT_TRUE(orvengine::LoadPlugIn(ORV_WEB_TEST_PLUGIN)) << orvengine::LastError();
        ASSERT_TRUE(InitWEQ());
        SetWEQCtrlImagePath("");
        window = orvengine::CreateTestWindow(400, 300);
    }

    void TearDown() override {
        for (const ORV::ORVJSObject& skin : m_windows) orvengine::DestroyWindow(skin);
        orvengine::DestroyWindow(window);
        const weq::inspect::HandleCounts misuse = weq::inspect::Handles();
        EXPECT_EQ(misuse.doubleDeletes + misuse.staleUses + misuse.invalidUses + misuse.foreignDeletes, 0u)
            << "browser-library handles were misused";
        weq::inspect::Reset();
        const weq::inspect::HandleCounts after = weq::inspect::Handles();
        EXPECT_EQ(after.values, m_handlesBefore.values) << "value handles leaked";
        EXPECT_EQ(after.arrays, m_handlesBefore.arrays) << "array handles leaked";
        EXPECT_EQ(after.rects, m_handlesBefore.rects) << "rectangle handles leaked";
        EXPECT_EQ(after.layouts, m_handlesBefore.layouts) << "layout handles leaked";
        SetWEQCtrlImagePath("");
        m_folder.reset();
    }

    // A further skin window, destroyed after the test.
    ORV::ORVJSObject NewSkinWindow(int width = 400, int height = 300) {
        m_windows.push_back(orvengine::CreateTestWindow(width, height));
        return m_windows.back();
    }

    // A control of a registered type under parent (null: the form of skin), built and completed.
    ORV::ORVJSObject Add(const char* type, const char* name, const ORV::ORVJSObject& parent = {},
                         const ORV::ORVJSObject& skin = {}) {
        const ORV::ORVJSObject created =
            orvengine::AddControl(skin.GetId() ? skin : window, parent, type, name);
        EXPECT_FALSE(created.IsNull()) << type << ": " << orvengine::LastError();
        return created;
    }
    ORV::ORVJSObject AddWebWindow(const char* name = "web", const ORV::ORVJSObject& parent = {},
                                  const ORV::ORVJSObject& skin = {}) {
        return Add("ORVWEQWindow", name, parent, skin);
    }
    ORV::ORVJSObject AddProbe(const ORV::ORVJSObject& parent, const char* name = "probe") {
        return Add("ORVWEQProbe", name, parent, orvengine::WindowOf(parent));
    }

    // A control made by its type's factory under parent, built from its template but not yet
    // completed (its OnFinishCreate has not run).
    static ORV::ORVJSObject Build(const ORV::ORVJSObject& parent, const char* type, const char* name) {
        ORV::CCtrlBase under(parent);
        const ORV::CCtrlBase created = under.CreateCtrlByType(ORV::StrWrapper(type), ORV::StrWrapper(name));
        EXPECT_FALSE(created.GetJSObject().IsNull()) << type;
        return created.GetJSObject();
    }
    static void Complete(const ORV::ORVJSObject& control) { ORV::CCtrlBase(control).FinishCreate(); }

    // Runs a script function of the control's class, as the engine does, and gives its result.
    static CORVValue CallScript(const ORV::ORVJSObject& control, const char* name, CORVValue argument = CORVValue()) {
        CORVValue function = ORV::CCtrlBase(control).GetFunctionHandle(ORV::StrWrapper(name));
        auto* script = reinterpret_cast<ORV::ScriptFunction>(function.AsPtr());
        CORVValue result;
        EXPECT_NE(script, nullptr) << name;
        if (script) script(ObjectOf(control), 1, &argument, &result);
        return result;
    }

    // The plug-in object that implements a control (the one its factory made).
    static IORVCtrlPlugIn* ObjectOf(const ORV::ORVJSObject& control) { return control.GetCtrlHandle()->GetCtrlPlugIn(); }

    static CORVWEQWindow WebWindow(const ORV::ORVJSObject& control) { return CORVWEQWindow(ORV::CCtrlBase(control)); }
    static CORVWEQProbe Probe(const ORV::ORVJSObject& control) { return CORVWEQProbe(ORV::CCtrlBase(control)); }
    static int IdOf(const ORV::ORVJSObject& webWindow) { return WebWindow(webWindow).GetWEQWindowID(); }
    static std::string ElementOf(const ORV::ORVJSObject& probe) { return Probe(probe).ElementName().ToStdString(); }

    // Sets a property as the property editor does (its setter runs).
    static void SetProp(const ORV::ORVJSObject& control, const char* name, const CORVValue& value,
                        bool callSetter = true) {
        ORV::CCtrlBase(control).SetPropValue(ORV::StrWrapper(name), value, callSetter);
    }

    // The calls the element's recording object received, in order.
    static std::vector<PageCall> Calls(int id, const std::string& element) {
        std::vector<PageCall> calls;
        const auto recorded = weq::inspect::RecordedCalls(id, element);
        EXPECT_TRUE(recorded.has_value()) << element << " has no recording object";
        if (recorded)
            for (const weq::inspect::RecordedCall& call : *recorded)
                calls.push_back({call.method, nlohmann::json::parse(call.argsJson)});
        return calls;
    }
    static void ClearCalls(int id, const std::string& element) { Eval(id, element + ".weqCalls.length = 0"); }

    // Runs a script in the window's page; its result as the inspection interface gives it.
    static std::string Eval(int id, const std::string& script) {
        const weq::inspect::ScriptResult result = weq::inspect::RunScript(id, script);
        EXPECT_TRUE(result.ok) << script << ": " << result.error;
        return result.text;
    }

    static std::optional<weq::inspect::Element> ElementNamed(int id, const std::string& name) {
        for (const weq::inspect::Element& element : weq::inspect::Elements(id))
            if (element.name == name) return element;
        return std::nullopt;
    }

    // A fresh temporary folder, removed after the test.
    const std::filesystem::path& Folder() {
        if (!m_folder) m_folder.emplace("web-test");
        return m_folder->Path();
    }
    std::string WriteFile(const std::string& relative, const std::string& text) {
        Folder();
        return m_folder->Write(relative, text);
    }

    ORV::ORVJSObject window;

private:
    weq::inspect::HandleCounts m_handlesBefore;
    std::vector<ORV::ORVJSObject> m_windows;
    std::optional<testing_support::TempFolder> m_folder;
};

// An engine array of texts.
inline ORV::ORVArray Texts(std::initializer_list<const char*> texts) {
    ORV::ORVArray array;
    for (const char* text : texts) array.push_back(CORVValue(text));
    return array;
}

}  // namespace webtest
