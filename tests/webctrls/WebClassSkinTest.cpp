// The twenty browser-drawn classes of the input widgets and of the tables, progress bars and
// indicators in a skin: one of each in a browser window control (the label inside the form),
// every method called once through the exported classes, as a host that links the plug-in does.
#include <filesystem>

#include "WebClassTables.h"
#include "WebScriptLog.h"
#include "WebTestSupport.h"
#include "indicators/EquiqTable.h"
#include "indicators/HorProgressBar.h"
#include "indicators/HorzBar.h"
#include "indicators/KeyValuePair.h"
#include "indicators/KeyValuePairList.h"
#include "indicators/LabelCarousel.h"
#include "indicators/NumericalLCD.h"
#include "indicators/OverlayCarousel.h"
#include "indicators/ProgressBar.h"
#include "indicators/RightProgressBarHalf.h"
#include "indicators/Table.h"
#include "orv/Skin.h"
#include "widgets/Button.h"
#include "widgets/Checkbox.h"
#include "widgets/ComboBox.h"
#include "widgets/CustomList.h"
#include "widgets/Form.h"
#include "widgets/Label.h"
#include "widgets/Radiobox.h"
#include "widgets/RotateMenu.h"
#include "widgets/Tab.h"

namespace {

using webtest::WebClass;
using webtest::WebTest;
using webtest::WidgetClasses;

// One argument of each parameter type.
template <class P>
P Sample() {
    // The text mixes Chinese, both kinds of quotes, a backslash and a newline, so a method that
    // escapes its argument badly breaks the script it sends. Types without a branch of their own
    // are built from -7.
    if constexpr (std::is_same_v<P, ORV::StrWrapper>) return ORV::StrWrapper("文 \"x\" \\ it's\n");
    else if constexpr (std::is_same_v<P, ORV::ORVArray>) return webtest::Texts({"a\"b", "汉"});
    else if constexpr (std::is_same_v<P, double>) return 0.5;
    else if constexpr (std::is_same_v<P, bool>) return true;
    else return P(-7);
}

// The parameter types are deduced from the member pointer, so a method's signature is never
// repeated here. Decay strips const and references first: a const ORVArray& parameter asks for
// Sample<ORVArray>, the exact type that Sample compares with.
template <class C, class R, class... A>
void CallOnce(C& object, R (C::*method)(A...)) {
    (object.*method)(Sample<std::decay_t<A>>()...);
}

// Applied by a method list to each of its entries. Only the name is used, the signature coming
// from the member pointer, and a variable called object must be in scope where the list is
// expanded.
#define WEB_CALL_ONCE(result, name, parameters, arguments) \
    CallOnce(object, &std::remove_reference_t<decltype(object)>::name);

// Calls every method of a control's class once on the control, in the class's order.
struct ClassCalls {
    // Also the control's name in the skin and the name of the class's row in WidgetClasses(), so
    // the three must agree.
    const char* name;
    void (*callAll)(const ORV::CCtrlBase& control);
    int (*hostDefinitionIndex)();  // of a wrapper that this module makes
};

// For Label this gives the name "Label" and the wrapper type CORVWEQLabel. The lambdas capture
// nothing, which lets them convert to the plain function pointers of ClassCalls.
#define WEB_CLASS_CALLS(N, LIST) \
    {#N, [](const ORV::CCtrlBase& control) { CORVWEQ##N object(control); LIST(WEB_CALL_ONCE) }, \
     [] { return CORVWEQ##N().GetMemberVarDefIndex(); }}

// The test loops over this table, so a class takes part in the calls only with a row here. The
// order of rows is free, because controls and elements are looked up by name.
const ClassCalls kClassCalls[] = {
    WEB_CLASS_CALLS(Label, ORV_WEQ_LABEL_METHODS),
    WEB_CLASS_CALLS(Button, ORV_WEQ_BUTTON_METHODS),
    WEB_CLASS_CALLS(CustomList, ORV_WEQ_CUSTOMLIST_METHODS),
    WEB_CLASS_CALLS(Checkbox, ORV_WEQ_CHECKBOX_METHODS),
    WEB_CLASS_CALLS(ComboBox, ORV_WEQ_COMBOBOX_METHODS),
    WEB_CLASS_CALLS(Form, ORV_WEQ_FORM_METHODS),
    WEB_CLASS_CALLS(Radiobox, ORV_WEQ_RADIOBOX_METHODS),
    WEB_CLASS_CALLS(RotateMenu, ORV_WEQ_ROTATEMENU_METHODS),
    WEB_CLASS_CALLS(Tab, ORV_WEQ_TAB_METHODS),
    WEB_CLASS_CALLS(EquiqTable, ORV_WEQ_EQUIQTABLE_METHODS),
    WEB_CLASS_CALLS(HorProgressBar, ORV_WEQ_HORPROGRESSBAR_METHODS),
    WEB_CLASS_CALLS(HorzBar, ORV_WEQ_HORZBAR_METHODS),
    WEB_CLASS_CALLS(KeyValuePairList, ORV_WEQ_KEYVALUEPAIRLIST_METHODS),
    WEB_CLASS_CALLS(KeyValuePair, ORV_WEQ_KEYVALUEPAIR_METHODS),
    WEB_CLASS_CALLS(LabelCarousel, ORV_WEQ_LABELCAROUSEL_METHODS),
    WEB_CLASS_CALLS(NumericalLCD, ORV_WEQ_NUMERICALLCD_METHODS),
    WEB_CLASS_CALLS(OverlayCarousel, ORV_WEQ_OVERLAYCAROUSEL_METHODS),
    WEB_CLASS_CALLS(ProgressBar, ORV_WEQ_PROGRESSBAR_METHODS),
    WEB_CLASS_CALLS(RightProgressBarHalf, ORV_WEQ_RIGHTPROGRESSBARHALF_METHODS),
    WEB_CLASS_CALLS(Table, ORV_WEQ_TABLE_METHODS),
};

// The skin: a browser window with one control of each class; the label is the form's child, and
// some properties differ from their defaults.
std::string SkinText() {
    std::string controls;
    // Controls stand side by side, 40 wide and 40 apart: nineteen of them end at 760, within the
    // 880 of the browser window. The label is skipped before x advances and leaves no gap.
    int x = 0;
    for (const WebClass& row : WidgetClasses()) {
        if (row.name == std::string("Label")) continue;
        // The control's JSON object stays open here, so that props and children can still be
        // appended; its closing brace is added when it joins the list.
        std::string control = R"({"type": "ORVWEQ)" + std::string(row.name) + R"(", "name": ")" + row.name +
                              R"(", "layout": {"horValue": )" + std::to_string(x) +
                              R"(, "verValue": 10, "widthValue": 40, "heightValue": 30})";
        if (row.name == std::string("Form"))
            control += R"(, "props": {"BorderType": "dashed"}, "children": [{"type": "ORVWEQLabel", "name": "Label",
                "layout": {"widthValue": 20, "heightValue": 10}, "props": {"Text": "皮肤 'x'", "TextSize": 9}}])";
        if (row.name == std::string("Button")) control += R"(, "props": {"IconSize": [30, 20]})";
        if (row.name == std::string("LabelCarousel")) control += R"(, "props": {"ItemArrData": ["甲", "乙"]})";
        controls += (controls.empty() ? "" : ",\n") + control + "}";
        x += 40;
    }
    return R"({"forms": {"Main": {"width": 900, "height": 200, "controls": [
        {"type": "ORVWEQWindow", "name": "web", "layout": {"widthValue": 880, "heightValue": 180},
         "children": [)" + controls + "]}]}}}";
}

class WebClassSkinTest : public WebTest {};

TEST_F(WebClassSkinTest, OneOfEachClassInASkinTakesEveryMethodOnce) {
    const std::string path = WriteFile("classes.orv", SkinText());
    IORVResource* skin = OpenSkin(ORV::StrWrapper(path), 0);
    ASSERT_NE(skin, nullptr);
    ORV::CORVWindow* form = skin->CreateSkinWindow(ORV::StrWrapper("Main"), nullptr, 0);
    ASSERT_NE(form, nullptr) << orvengine::LastError();
    // The engine's pending window work runs first, then the browser's message loop, before the
    // test looks at the page and its elements.
    orvengine::RunWindowWork(form->GetJSObject());
    WEQ_DoMessageLoopWork();

    const int id = IdOf(form->GetCtrlByName(ORV::StrWrapper("web")).GetJSObject());
    ASSERT_NE(id, -1);
    // The label counts too, although it is nested in the form rather than listed among the
    // window's children.
    EXPECT_EQ(weq::inspect::Elements(id).size(), WidgetClasses().size());
    for (const ClassCalls& calls : kClassCalls) {
        SCOPED_TRACE(calls.name);
        const ORV::CCtrlBase control = form->GetCtrlByName(ORV::StrWrapper(calls.name));
        ASSERT_FALSE(control.GetJSObject().IsNull());
        // Elements are numbered within their class, and the skin holds one control of each, so
        // Button is "WEQButton1".
        const std::string element = std::string("WEQ") + calls.name + "1";
        const auto added = ElementNamed(id, element);
        ASSERT_TRUE(added);
        EXPECT_EQ(added->engineName, calls.name);
        // A wrapper made here uses the plug-in's registration of the class.
        EXPECT_EQ(calls.hostDefinitionIndex(), ObjectOf(control.GetJSObject())->GetMemberVarDefIndex());
        // The label is the one control with an element as its parent; an empty parent means the
        // top of the page.
        EXPECT_EQ(added->parent, calls.name == std::string("Label") ? "WEQForm1" : "");

        // Properties changed in the skin have already called the page while the controls were
        // created, as SetIconSize has for the button. These calls are counted first and added to
        // the expected total below.
        const size_t replayed = Calls(id, element).size();
        // With the replays out of the log, its size can be compared with the number of methods
        // alone.
        webtest::ClearScriptLog();
        calls.callAll(control);
        // Each method reached the page object once, in the class's order.
        const std::vector<webtest::PageCall> received = Calls(id, element);
        // Stays 0 if no row carries the name, and the count below then fails as soon as the class
        // has made a call.
        size_t methods = 0;
        for (const WebClass& row : WidgetClasses())
            if (row.name == std::string(calls.name)) methods = row.methods.size();
        ASSERT_EQ(received.size(), replayed + methods);
        EXPECT_EQ(webtest::ScriptLog().size(), methods);
    }
    // The replays of the changed properties reached the page.
    EXPECT_EQ(Calls(id, "WEQButton1").front(), (webtest::PageCall{"SetIconSize", {30, 20}}));
    // The skin sets Text and TextSize on the label; the text is the first to be replayed.
    EXPECT_EQ(Calls(id, "WEQLabel1").front(), (webtest::PageCall{"SetText", {"皮肤 'x'"}}));
    // The outer array is the argument list and the inner one its single argument. IconSize
    // differs: its two numbers arrive as two arguments, 30 and 20.
    EXPECT_EQ(Calls(id, "WEQLabelCarousel1").front(),
              (webtest::PageCall{"SetItemArrData", nlohmann::json::parse(R"([["甲","乙"]])")}));
    EXPECT_EQ(weq::inspect::Window(id).errors, std::vector<std::string>());
    orvengine::DestroyWindow(form->GetJSObject());
}

// ---- children of the form ----

class WebFormChildrenTest : public WebTest {};

// The parent is recorded twice: as the page's element name, "WEQForm1", and as the engine's
// control name, "form".
TEST_F(WebFormChildrenTest, ALabelInTheFormIsUnderTheFormsElement) {
    const ORV::ORVJSObject web = AddWebWindow();
    const ORV::ORVJSObject form = Add("ORVWEQForm", "form", web);
    const ORV::ORVJSObject label = Add("ORVWEQLabel", "label", form);
    const auto added = ElementNamed(IdOf(web), ElementOf(label));
    ASSERT_TRUE(added);
    EXPECT_EQ(ElementOf(form), "WEQForm1");
    EXPECT_EQ(added->parent, "WEQForm1");
    EXPECT_EQ(added->parentEngineName, "form");
}

// The engine's tree and the page's tree differ here: the button between label and window is no
// parent element for the page, so the element's parent is empty while the engine's parent is still
// "button".
TEST_F(WebFormChildrenTest, ALabelUnderAKernelControlIsAtTheTopOfThePage) {
    // ORVButton comes from the kernel plug-in, which has to be loaded before a control of that
    // type is added.
    ASSERT_TRUE(orvengine::LoadPlugIn(ORV_KERNEL_PLUGIN)) << orvengine::LastError();
    const ORV::ORVJSObject web = AddWebWindow();
    const ORV::ORVJSObject button = Add("ORVButton", "button", web);
    const ORV::ORVJSObject label = Add("ORVWEQLabel", "label", button);
    const auto added = ElementNamed(IdOf(web), ElementOf(label));
    ASSERT_TRUE(added);
    EXPECT_EQ(added->parent, "");
    EXPECT_EQ(added->parentEngineName, "button");
}

}  // namespace
