// The number field through the engine: steps by the spin buttons and the wheel within the
// template's limits (0 to 255) with 384, saturation at the 32-bit ends without limits, the clamp
// when editing ends (384 then 385 on focus loss), SetLimit's order, the text area's pictures
// with 386, text styles into properties (cut by position), and the limits' two homes.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "EditStates.h"
#include "OneControlWindow.h"
#include "OrvelleKernelCtrls.h"
#include "frame/CtrlAccess.h"
#include "input/NumberEdit.h"
#include "orv/PlugInContract.h"
#include "orv/ScriptFunction.h"
#include "orv/TextConversion.h"
#include "orvengine/Inspect.h"
#include "win/Module.h"

namespace {

using skintest::CallbackLog;
using skintest::OneControlWindow;
using ORV::StrWrapper;
using Events = std::vector<int>;

constexpr int kNoLimit = CORVNumberEdit::kNoLimit;

// The script functions of a type as the plug-in hands them to the engine.
ORV::ScriptFunctionMap& NumberEditScripts(const char* type) {
    win::HMODULE plugIn = win::LoadLibraryW(ORV::Utf8ToUtf16(ORV_KERNEL_PLUGIN).c_str());
    auto functions = reinterpret_cast<GetCtrlFunsProc>(win::GetProcAddress(plugIn, "GetCtrlFuns"));
    return *functions(StrWrapper(type))();
}

class NumberEditTest : public ::testing::Test {
protected:
    NumberEditTest() { ui.Ctrl().SetCustomEvent_c(&log, CallbackLog::Record); }

    Events Take() {
        Events codes;
        for (const auto& [event, value] : std::exchange(log.events, {})) codes.push_back(event);
        return codes;
    }
    std::string Text() { return number.GetText().ToStdString(); }
    void SetText(const char* text) { number.SetText(StrWrapper(text)); }
    bool Call(const char* function, std::vector<CORVValue> args) {
        CORVValue result;
        return NumberEditScripts("ORVNumberEdit").at(function)(static_cast<IORVCtrlPlugIn*>(&number),
                                                           static_cast<int>(args.size()), args.data(), &result);
    }
    ORV::CEditGraphic Edit() {
        return ORV::GraphicOf<ORV::CEditGraphic>(number, "textArea", "edit", ORV::UISTATE_NORMAL);
    }
    bool Visible(const char* picture) {
        return ORV::GraphicOf<ORV::CImageGraphic>(number, "textArea", picture, ORV::UISTATE_NORMAL).IsVisible(ui.control);
    }
    std::string Prop(const char* name) { return ui.Ctrl().GetPropValue(StrWrapper(name)).AsString().ToStdString(); }
    int IntProp(const char* name) { return ui.Ctrl().GetPropValue(StrWrapper(name)).AsInt(); }
    void ClickOutside() { ui.Click(250, 150); }

    OneControlWindow ui{"ORVNumberEdit", 300, 200};
    CORVNumberEdit number{ui.Ctrl()};
    CallbackLog log;
};

TEST_F(NumberEditTest, FreshControl) {
    EXPECT_EQ(number.GetTypeName().ToStdString(), "ORVNumberEdit");
    EXPECT_EQ(number.GetPreStyleType(), 13);
    EXPECT_NE(number.GetMemberVarDefIndex(), -1);
    EXPECT_EQ(NumberEditScripts("ORVNumberEdit").size(), 38u);
    EXPECT_TRUE(Visible("bgImg"));
    EXPECT_FALSE(Visible("focusBgImg"));
    EXPECT_NE(Edit().GetUpperLimit(ui.control), 255);  // "bgFinishCreate" left the graphic's limits alone
    EXPECT_TRUE(Edit().IsNum(ui.control));
}

// The template's limits 0 and 255, by each of the four ways to step; every step raises 384,
// also when nothing changed.
TEST_F(NumberEditTest, StepsStayWithinTheLimits) {
    const struct {
        const char* from;
        bool up;
        const char* to;
    } cases[] = {{"254", true, "255"}, {"255", true, "255"}, {"300", true, "255"}, {"0", false, "0"},
                 {"-7", false, "0"},   {"10", false, "9"},   {"abc", true, "1"},   {"", false, "0"}};
    const int x = ui.CentreX("textArea"), y = ui.CentreY("textArea");
    for (const auto& c : cases) {
        for (int way = 0; way < 4; ++way) {
            SCOPED_TRACE(std::string(c.from) + (c.up ? " up" : " down") + ", way " + std::to_string(way));
            SetText(c.from);
            if (way == 0) ui.ClickArea(c.up ? "upBtn" : "downBtn");
            if (way == 1) orvengine::InjectWheel(ui.window, x, y, c.up ? 120 : -120);
            if (way == 2) Call("OnWheelEvent", {CORVValue(), CORVValue(1), CORVValue(0), CORVValue(1), CORVValue(c.up ? 1 : 0)});
            if (way == 3) Call(c.up ? "upBtnMouseClick" : "downBtnMouseClick", {CORVValue()});
            EXPECT_EQ(Text(), c.to);
            const Events events = Take();
            EXPECT_EQ(events.back(), 384);
            EXPECT_EQ(std::count(events.begin(), events.end(), 384), 1);
        }
    }
}

// Without limits the value stops at the ends of the 32-bit range; text beyond reads as the end.
TEST_F(NumberEditTest, StepsSaturateWithoutLimits) {
    number.SetMaxValue(kNoLimit);
    number.SetMinValue(kNoLimit);
    const struct {
        const char* from;
        bool up;
        const char* to;
    } cases[] = {{"2147483646", true, "2147483647"},  {"2147483647", true, "2147483647"},
                 {"99999999999", true, "2147483647"}, {"-2147483647", false, "-2147483648"},
                 {"-2147483648", false, "-2147483648"}, {"-99999999999", false, "-2147483648"},
                 {"1000", true, "1001"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        SetText(c.from);
        Call(c.up ? "upBtnMouseClick" : "downBtnMouseClick", {CORVValue()});
        EXPECT_EQ(Text(), c.to);
        EXPECT_EQ(Take(), (Events{384}));
    }
    SetText("5000000");
    Call("killFocusEvent", {});
    EXPECT_EQ(Text(), "5000000");  // no limit applies
}

// Focus loss clamps twice, through the edit graphic's focus loss (384) and then the text area's
// (385); the mouse down that focused the field switched its pictures and raised 386.
TEST_F(NumberEditTest, FocusLossClampsAndRaises384Then385) {
    for (const auto& [typed, kept] : {std::pair{"300", "255"}, {"42", "42"}}) {
        SCOPED_TRACE(typed);
        SetText("");
        ui.ClickArea("textArea");
        EXPECT_EQ(Take(), (Events{386}));
        EXPECT_FALSE(Visible("bgImg"));
        EXPECT_TRUE(Visible("focusBgImg"));
        for (const char* p = typed; *p; ++p) orvengine::InjectKeyChar(ui.window, *p);
        EXPECT_EQ(Text(), typed);
        ClickOutside();
        EXPECT_EQ(Text(), kept);
        EXPECT_EQ(Take(), (Events{384, 385}));
        EXPECT_TRUE(Visible("bgImg"));
        EXPECT_FALSE(Visible("focusBgImg"));
    }
    ui.ClickArea("textArea");
    orvengine::InjectKeyChar(ui.window, '9');
    orvengine::InjectKeyChar(ui.window, '9');
    orvengine::InjectKeyChar(ui.window, '9');
    Take();
    orvengine::InjectKeyChar(ui.window, 0x0D);
    EXPECT_EQ(Text(), "255");
    EXPECT_EQ(Take(), (Events{384}));
}

TEST_F(NumberEditTest, SetLimitRewritesOnlyValuesAtOrBeyondALimit) {
    const struct {
        const char* from;
        int lower, upper;
        const char* to;
    } cases[] = {
        {"7", 10, 5, "5"},   // both apply to the value first read: the upper limit stays
        {"007", 7, 100, "7"}, {"+12", 0, 255, "+12"}, {" 42x", 0, 255, " 42x"}, {"abc", 0, 255, "0"},
        {"abc", -5, 255, "abc"}, {"-3", kNoLimit, 255, "-3"}, {"900", 0, kNoLimit, "900"}, {"255", 0, 255, "255"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " in " + std::to_string(c.lower) + ".." + std::to_string(c.upper));
        SetText(c.from);
        number.SetLimit(c.lower, c.upper);
        EXPECT_EQ(Text(), c.to);
    }
    EXPECT_TRUE(Take().empty());
}

TEST_F(NumberEditTest, LimitSettersReachTheGraphicButNotTheProperties) {
    number.SetMaxValue(10);
    number.SetMinValue(-10);
    EXPECT_EQ(Edit().GetUpperLimit(ui.control), 10);
    EXPECT_EQ(Edit().GetLowerLimit(ui.control), -10);
    EXPECT_EQ(IntProp("iMaxValue"), 255);
    EXPECT_EQ(IntProp("iMinValue"), 0);
    SetText("10");
    Call("upBtnMouseClick", {CORVValue()});
    EXPECT_EQ(Text(), "10");
    SetText("-10");
    Call("downBtnMouseClick", {CORVValue()});
    EXPECT_EQ(Text(), "-10");

    // "bgFinishCreate" copies the properties into the limits again, not into the graphic.
    ui.Ctrl().SetPropValue(StrWrapper("iMaxValue"), CORVValue(3), true);
    Call("bgFinishCreate", {CORVValue()});
    EXPECT_EQ(Edit().GetUpperLimit(ui.control), 10);
    SetText("2");
    Call("upBtnMouseClick", {CORVValue()});
    Call("upBtnMouseClick", {CORVValue()});
    EXPECT_EQ(Text(), "3");
}

// A style sets the properties of the fields it has; by position, an empty family stays empty.
TEST_F(NumberEditTest, TextStylesBecomeProperties) {
    const struct {
        const char* style;
        const char* family;
        int size, red, green, blue;
    } cases[] = {
        {";微软雅黑;12;0xff000000;left;middle;false;false;0;0;false;false;false;false;", "微软雅黑", 12, 0, 0, 0},
        {";Arial;16;0xffc0c0c0;", "Arial", 16, 192, 192, 192},
        {";;14;", "", 14, 192, 192, 192},           // no colour field: the colour stays
        {";Tahoma;9;0xff12;", "Tahoma", 9, 0x12, 0, 0},  // a short colour: missing pairs are 0
        {";Tahoma;9;0xff1;", "Tahoma", 9, 1, 0, 0},
        {";Tahoma;9;;", "Tahoma", 9, 0, 0, 0},
        {";Verdana", "Verdana", 9, 0, 0, 0},        // fewer fields: only those present
        {"", "Verdana", 9, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        EXPECT_TRUE(Call("SetTextInfo", {CORVValue(c.style)}));
        EXPECT_EQ(Prop("sFontFamily"), c.family);
        EXPECT_EQ(IntProp("iFontSize"), c.size);
        EXPECT_EQ(IntProp("iFontColorR"), c.red);
        EXPECT_EQ(IntProp("iFontColorG"), c.green);
        EXPECT_EQ(IntProp("iFontColorB"), c.blue);
    }
    // The properties drive the edit graphic through their bindings.
    EXPECT_EQ(number.GetFontFamily(ORV::EDITUISTATE_NORMAL).ToStdString(), "Verdana");
    EXPECT_EQ(number.GetFontSize(ORV::EDITUISTATE_NORMAL), 9);

    Call("SetDefaultTextInfo", {CORVValue(";Courier;11;0xff0a0b0c;")});
    EXPECT_EQ(Prop("sDefaultFontFamily"), "Courier");
    EXPECT_EQ(IntProp("iDefaultFontSize"), 11);
    EXPECT_EQ(IntProp("iDefaultFontColorR"), 10);
    EXPECT_EQ(IntProp("iDefaultFontColorG"), 11);
    EXPECT_EQ(IntProp("iDefaultFontColorB"), 12);
    EXPECT_EQ(Prop("sFontFamily"), "Verdana");
}

TEST_F(NumberEditTest, DefaultTextAndPictures) {
    EXPECT_EQ(number.GetDefaultText().ToStdString(),
              ";微软雅黑;12;0xff000000;left;middle;false;false;0;0;false;false;false;false;");
    EXPECT_FALSE(number.IsShowDefaultText());
    number.SetDefaultText(StrWrapper("abc"));
    EXPECT_TRUE(number.IsShowDefaultText());
    EXPECT_EQ(number.GetDefaultText().ToStdString(), "abc");
    EXPECT_EQ(Text(), "");

    const auto path = [&](const char* area, const char* graphic, int state) {
        return ORV::GraphicOf<ORV::CImageGraphic>(number, area, graphic, state).GetPicturePath(ui.control).ToStdString();
    };
    const std::string pressed = path("upBtn", "upBtnPress", ORV::UISTATE_PRESS);
    number.SetUpBtnImage(ORV::UISTATE_NORMAL, StrWrapper("up.png"));
    number.SetDownBtnImage(ORV::UISTATE_NORMAL, StrWrapper("down.png"));
    EXPECT_EQ(path("upBtn", "upBtnNormal", ORV::UISTATE_NORMAL), "up.png");
    EXPECT_EQ(path("downBtn", "downNormal", ORV::UISTATE_NORMAL), "down.png");
    number.SetUpBtnImage(ORV::UISTATE_PRESS, StrWrapper("other.png"));  // no "upBtnNormal" there
    number.SetDownBtnImage(ORV::UISTATE_HOT, StrWrapper("other.png"));
    EXPECT_EQ(path("upBtn", "upBtnPress", ORV::UISTATE_PRESS), pressed);
    EXPECT_EQ(path("upBtn", "upBtnNormal", ORV::UISTATE_NORMAL), "up.png");
    EXPECT_EQ(path("downBtn", "downNormal", ORV::UISTATE_NORMAL), "down.png");

    number.SetPicturePath(StrWrapper("bg.png"));
    EXPECT_EQ(number.GetPicturePath().ToStdString(), "bg.png");
    number.SetDrawColor(true);
    EXPECT_TRUE(number.GetDrawColor());
    number.SetBorderSize(ORV::EDITUISTATE_FOCUS, 2);
    number.SetBorderType(ORV::EDITUISTATE_FOCUS, ORV::LINETYPE_DOT);
    EXPECT_EQ(number.GetBorderSize(ORV::EDITUISTATE_FOCUS), 2);
    EXPECT_EQ(number.GetBorderType(ORV::EDITUISTATE_FOCUS), ORV::LINETYPE_DOT);
    number.SetFontColor(ORV::EDITUISTATE_FOCUS, ORV::Color(0xff102030u));
    EXPECT_EQ(number.GetFontColor(ORV::EDITUISTATE_FOCUS).ToORVColor(), 0xff102030u);
}

TEST_F(NumberEditTest, FlatPerStateLooksKeepEachStateAndIgnoreUnknownStates) {
    CORVNumberEdit* flat = NumberEdit_New(&ui.control);
    ASSERT_NE(flat, nullptr);
    skintest::ExpectEachStateKeepsItsOwnLooks<CORVNumberEdit>(
        flat, {NumberEdit_SetBorderColor, NumberEdit_GetBorderColor, NumberEdit_SetBorderSize, NumberEdit_GetBorderSize,
               NumberEdit_SetBorderType, NumberEdit_GetBorderType, NumberEdit_SetFontSize, NumberEdit_GetFontSize,
               NumberEdit_SetFontColor, NumberEdit_GetFontColor, NumberEdit_SetFontFamily, NumberEdit_GetFontFamily});
    NumberEdit_Delete(flat);
}

// "iBorderLeft" or "iBorderTop" as large as a 32-bit value, in a control away from the window's
// corner: drawn, pressed and typed into (the caret as in the edit control's test).
TEST_F(NumberEditTest, HugeInsetsAreDrawnAndPressed) {
    constexpr int Fixed = CRelativeLayout::SPACE_FASTNESS;
    ui.Ctrl().SetReLayout({CRelativeLayout::ALIGN_NEAR, 20, Fixed, 120, CRelativeLayout::ALIGN_NEAR, 20, Fixed, 60});
    for (const auto& [inset, typed] : {std::pair{"iBorderLeft", "712"}, {"iBorderTop", "127"}}) {
        SCOPED_TRACE(inset);
        ui.Ctrl().SetPropValue(StrWrapper(inset), CORVValue(INT_MAX), true);
        SetText("12");
        ui.Work();
        ui.ClickArea("textArea");
        ui.Work();  // drawn focused
        orvengine::InjectKeyChar(ui.window, '7');
        ui.Work();
        EXPECT_EQ(Text(), typed);
        ClickOutside();
        ui.Ctrl().SetPropValue(StrWrapper(inset), CORVValue(3), true);
    }
}

}  // namespace
