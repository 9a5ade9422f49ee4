// The edit field through the engine: focus by click and by SetCtrlFocus with 209, typing and
// Return (210), focus loss (208), the modes passed to the edit graphic (number-only, password,
// length limit, read-only), the default text, text styles cut by position, the focus pictures,
// the mouse-out, disabling with the host's read-only kept, and the border type beside the size.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "EditStates.h"
#include "OneControlWindow.h"
#include "OrvelleKernelCtrls.h"
#include "frame/CtrlAccess.h"
#include "input/EditCtrl.h"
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

// The script functions of a type as the plug-in hands them to the engine.
ORV::ScriptFunctionMap& PlugInScripts(const char* type) {
    win::HMODULE plugIn = win::LoadLibraryW(ORV::Utf8ToUtf16(ORV_KERNEL_PLUGIN).c_str());
    auto functions = reinterpret_cast<GetCtrlFunsProc>(win::GetProcAddress(plugIn, "GetCtrlFuns"));
    return *functions(StrWrapper(type))();
}

constexpr int kBackspace = 0x08, kReturn = 0x0D;
constexpr const char* kTemplateStyle = ";微软雅黑;12;0xff000000;left;middle;false;false;0;0;false;false;false;false;";

class EditCtrlTest : public ::testing::Test {
protected:
    EditCtrlTest() {
        ui.Ctrl().SetCustomEvent_c(&log, CallbackLog::Record);
        ui.Work();
    }

    Events Take() {
        Events codes;
        for (const auto& [event, value] : std::exchange(log.events, {})) codes.push_back(event);
        return codes;
    }
    void Type(const std::string& text) {
        for (const char c : text) orvengine::InjectKeyChar(ui.window, static_cast<unsigned char>(c));
    }
    void ClickField() { ui.ClickArea("Background"); }
    void ClickElsewhere() { ui.Click(250, 90); }

    bool Visible(const char* picture) {
        return ORV::GraphicOf<ORV::CImageGraphic>(edit, "Background", picture, ORV::UISTATE_NORMAL).IsVisible(ui.control);
    }
    std::string PathOf(const char* picture) {
        return ORV::GraphicOf<ORV::CImageGraphic>(edit, "Background", picture, ORV::UISTATE_NORMAL)
            .GetPicturePath(ui.control)
            .ToStdString();
    }
    // Shown pictures as "bg", "focus", "hot" in that order.
    std::string Pictures() {
        std::string shown;
        for (const auto& [name, graphic] : {std::pair{"bg", "bgImg"}, {"focus", "focusBgImg"}, {"hot", "hotBgImg"}})
            if (Visible(graphic)) shown += shown.empty() ? name : std::string("+") + name;
        return shown;
    }
    bool Call(const char* function, std::vector<CORVValue> args, CORVValue* result = nullptr) {
        CORVValue ignored;
        return PlugInScripts("ORVEditCtrl").at(function)(static_cast<IORVCtrlPlugIn*>(&edit), static_cast<int>(args.size()), args.data(),
                                 result ? result : &ignored);
    }
    // The text the edit graphic drew in the last frame.
    std::string DrawnText() {
        orvengine::RecordRenderCalls(true);
        orvengine::ClearRenderLog();
        ui.Ctrl().ReDraw();
        ui.Work();
        orvengine::RecordRenderCalls(false);
        std::string drawn = "<none>";
        for (const std::string& line : orvengine::RenderLog())
            if (line.rfind("Text area=Background text=", 0) == 0) drawn = line.substr(26);
        return drawn;
    }

    // The field's pixels inside its area, drawn afresh.
    std::vector<uint32_t> FieldPixels() {
        ui.Ctrl().ReDraw();
        ui.Work();
        const ORV::Rect r = orvengine::AreaRect(ui.control, "Background");
        std::vector<uint32_t> pixels;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) pixels.push_back(orvengine::SnapshotPixel(ui.window, x, y));
        return pixels;
    }
    long Caret() {
        return orvengine::EditCaret(ORV::GraphicOf<ORV::CEditGraphic>(edit, "Background", "edit", ORV::UISTATE_NORMAL).GetJSObject())
            .caret;
    }

    OneControlWindow ui{"ORVEditCtrl", 300, 100};
    CORVEditCtrl edit{ui.Ctrl()};
    CallbackLog log;
};

TEST_F(EditCtrlTest, FreshControl) {
    EXPECT_EQ(edit.GetTypeName().ToStdString(), "ORVEditCtrl");
    EXPECT_EQ(edit.GetPreStyleType(), 13);
    EXPECT_NE(edit.GetMemberVarDefIndex(), -1);
    EXPECT_EQ(PlugInScripts("ORVEditCtrl").size(), 50u);
    EXPECT_EQ(Pictures(), "bg");
    EXPECT_EQ(edit.GetText().ToStdString(), "");
    EXPECT_FALSE(edit.IsReadOnly());
    EXPECT_EQ(edit.GetFontFamily(ORV::EDITUISTATE_NORMAL).ToStdString(), "微软雅黑");
    EXPECT_EQ(edit.GetFontSize(ORV::EDITUISTATE_FOCUS), 12);
    EXPECT_EQ(edit.GetDefaultText().ToStdString(), kTemplateStyle);
}

// Click, type, Return, click elsewhere: the pictures follow the focus and each step raises its
// event once.
TEST_F(EditCtrlTest, ClickTypeReturnAndLeave) {
    ClickField();
    EXPECT_EQ(Take(), (Events{209}));
    EXPECT_EQ(Pictures(), "focus");
    Type("ab");
    orvengine::InjectKeyChar(ui.window, kBackspace);
    Type("c");
    EXPECT_EQ(edit.GetText().ToStdString(), "ac");
    EXPECT_TRUE(Take().empty());
    orvengine::InjectKeyChar(ui.window, kReturn);
    EXPECT_EQ(Take(), (Events{210}));
    EXPECT_EQ(Pictures(), "bg");
    ClickElsewhere();
    EXPECT_EQ(Take(), (Events{208}));
    EXPECT_EQ(Pictures(), "bg");
    EXPECT_EQ(edit.GetText().ToStdString(), "ac");
}

// Removing the focused field from its parent raises 208 before it goes: the host's handler still
// reads its text.
TEST_F(EditCtrlTest, RemovingTheFocusedFieldRaises208WhileItStands) {
    ClickField();
    Type("kept");
    Take();
    struct Seen {
        CORVEditCtrl* edit;
        std::string text;
    } seen{&edit, ""};
    ui.Ctrl().SetCustomEvent_c(&seen, [](void* context, int event, const ORV::ORVJSObject&, int, int) {
        auto* self = static_cast<Seen*>(context);
        if (event == 208) self->text = self->edit->GetText().ToStdString();
    });
    EXPECT_TRUE(ui.Ctrl().GetParent().RemoveChild(ui.Ctrl()));
    EXPECT_EQ(Take(), (Events{208}));
    EXPECT_EQ(seen.text, "kept");
    EXPECT_TRUE(orvengine::FocusOf(ui.window).IsNull());
}

TEST_F(EditCtrlTest, SetCtrlFocusFocusesTheGraphicAndRaises209) {
    edit.SetCtrlFocus();
    EXPECT_FALSE(orvengine::FocusedEditOf(ui.window).IsNull());
    EXPECT_EQ(Take(), (Events{209}));
    EXPECT_EQ(Pictures(), "focus");
    Type("7");
    EXPECT_EQ(edit.GetText().ToStdString(), "7");
}

// Each mode reaches the graphic: what typing leaves, and what the field draws.
TEST_F(EditCtrlTest, ModesShapeWhatTypingLeaves) {
    const struct {
        const char* name;
        void (*set)(CORVEditCtrl&);
        const char* typed;
        const char* text;
        const char* drawn;
    } cases[] = {
        {"number-only", [](CORVEditCtrl& e) { e.SetIsNum(true); }, "a1b2", "12", "12"},
        {"password", [](CORVEditCtrl& e) { e.SetUsePassWordMode(true); }, "abc", "abc", "***"},
        {"mask", [](CORVEditCtrl& e) { e.SetUsePassWordMode(true); e.SetEncryptChar(StrWrapper("#")); }, "ab", "ab", "##"},
        {"length limit", [](CORVEditCtrl& e) { e.SetLimitLen(3); }, "abcd", "abc", "abc"},
        {"read-only", [](CORVEditCtrl& e) { e.SetReadOnly(true); }, "xyz", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OneControlWindow fresh{"ORVEditCtrl", 300, 100};
        CORVEditCtrl field{fresh.Ctrl()};
        c.set(field);
        fresh.ClickArea("Background");
        for (const char* p = c.typed; *p; ++p) orvengine::InjectKeyChar(fresh.window, *p);
        EXPECT_EQ(field.GetText().ToStdString(), c.text);
        orvengine::RecordRenderCalls(true);
        orvengine::ClearRenderLog();
        fresh.Ctrl().ReDraw();
        fresh.Work();
        orvengine::RecordRenderCalls(false);
        const std::vector<std::string> lines = orvengine::RenderLog();
        EXPECT_NE(std::find(lines.begin(), lines.end(), std::string("Text area=Background text=") + c.drawn),
                  lines.end());
    }
    edit.SetIsNum(true);
    edit.SetUsePassWordMode(true);
    edit.SetEncryptChar(StrWrapper("#"));
    edit.SetLimitLen(3);
    EXPECT_TRUE(edit.IsNum());
    EXPECT_TRUE(edit.IsUsePassWordMode());
    EXPECT_EQ(edit.GetEncryptChar().ToStdString(), "#");
    EXPECT_EQ(edit.GetLimitLen(), 3);
}

// SetText stores any text unfiltered, raises nothing; GetText reads the graphic.
TEST_F(EditCtrlTest, SetTextIsStoredAsGiven) {
    edit.SetIsNum(true);
    edit.SetLimitLen(2);
    edit.SetText(StrWrapper("abcd"));
    EXPECT_EQ(edit.GetText().ToStdString(), "abcd");
    EXPECT_TRUE(Take().empty());
}

TEST_F(EditCtrlTest, DefaultTextShowsWhileEmptyAndUnfocused) {
    EXPECT_FALSE(edit.IsShowDefaultText());
    edit.SetDefaultText(StrWrapper("abc"));
    EXPECT_TRUE(edit.IsShowDefaultText());
    EXPECT_EQ(edit.GetDefaultText().ToStdString(), "abc");
    EXPECT_EQ(DrawnText(), "abc");
    ClickField();
    EXPECT_EQ(DrawnText(), "");
    Type("q");
    ClickElsewhere();
    EXPECT_EQ(DrawnText(), "q");
    edit.SetText(StrWrapper(""));
    EXPECT_EQ(DrawnText(), "abc");
    edit.SetShowDefaultText(false);
    EXPECT_EQ(DrawnText(), "");
}

// Fields are cut by position: an empty field leaves its attribute alone.
TEST_F(EditCtrlTest, TextStylesSetTheStatesFields) {
    EXPECT_TRUE(Call("SetTextInfo", {CORVValue(4), CORVValue("x;Arial;16;0xffff0000;center;top;false;false;3;-2;")}));
    EXPECT_EQ(edit.GetFontFamily(ORV::EDITUISTATE_FOCUS).ToStdString(), "Arial");
    EXPECT_EQ(edit.GetFontSize(ORV::EDITUISTATE_FOCUS), 16);
    EXPECT_EQ(edit.GetFontColor(ORV::EDITUISTATE_FOCUS).ToORVColor(), 0xffff0000u);
    EXPECT_EQ(edit.GetFontSize(ORV::EDITUISTATE_NORMAL), 12);
    EXPECT_EQ(edit.GetText().ToStdString(), "");  // field 0 is not the text

    Call("SetNorTextInfo", {CORVValue(";Courier;;0xff00ff00;")});
    EXPECT_EQ(edit.GetFontFamily(ORV::EDITUISTATE_NORMAL).ToStdString(), "Courier");
    EXPECT_EQ(edit.GetFontSize(ORV::EDITUISTATE_NORMAL), 12);
    EXPECT_EQ(edit.GetFontColor(ORV::EDITUISTATE_NORMAL).ToORVColor(), 0xff00ff00u);

    Call("SetDefaultTextInfo", {CORVValue(";;9")});  // fewer fields: only those present
    EXPECT_EQ(edit.GetFontSize(ORV::EDITUISTATE_DEFAULTTEXT), 9);
    EXPECT_EQ(edit.GetFontFamily(ORV::EDITUISTATE_DEFAULTTEXT).ToStdString(), "微软雅黑");
    Call("SetFocusTextInfo", {CORVValue("")});
    Call("SetFocusTextInfo", {CORVValue(";;x14;")});  // no digits: 0
    EXPECT_EQ(edit.GetFontSize(ORV::EDITUISTATE_FOCUS), 0);

    ui.Ctrl().SetPropValue(StrWrapper("sFocusTextInfo"), CORVValue(";Tahoma;20;"), true);  // the property's setter
    EXPECT_EQ(edit.GetFontFamily(ORV::EDITUISTATE_FOCUS).ToStdString(), "Tahoma");
    EXPECT_EQ(edit.GetFontSize(ORV::EDITUISTATE_FOCUS), 20);
}

TEST_F(EditCtrlTest, FocusPicturesFollowTheStoredFlag) {
    Call("SetFocusImgGraVisible", {CORVValue(true), CORVValue(false)});
    EXPECT_EQ(Pictures(), "bg");  // without store the flag (false) decides
    Call("SetFocusImgGraVisible", {CORVValue(true), CORVValue(true)});
    EXPECT_EQ(Pictures(), "focus");
    Call("SetFocusImgGraVisible", {CORVValue(false), CORVValue(false)});
    EXPECT_EQ(Pictures(), "focus");
    Call("killFocusEvent", {});
    EXPECT_EQ(Pictures(), "bg");
    EXPECT_EQ(Take(), (Events{208}));
    edit.FinishCreate();
    EXPECT_EQ(Pictures(), "bg");
}

// A mouse-out still inside the control changes no picture; one outside resets them.
TEST_F(EditCtrlTest, MouseOutInsideOnlyRedraws) {
    ORV::GraphicOf<ORV::CImageGraphic>(edit, "Background", "hotBgImg", ORV::UISTATE_NORMAL).SetVisible(ui.control, true);
    const ORV::CArea background = ORV::AreaOf(edit, "Background");
    Call("OnMouseMoveOut", {CORVValue(background.GetJSObject()), CORVValue(50), CORVValue(25)});
    EXPECT_EQ(Pictures(), "bg+hot");
    Call("OnMouseMoveOut", {CORVValue(background.GetJSObject()), CORVValue(100), CORVValue(50)});  // on the edge
    EXPECT_EQ(Pictures(), "bg+hot");
    Call("OnMouseMoveOut", {CORVValue(background.GetJSObject()), CORVValue(150), CORVValue(25)});
    EXPECT_EQ(Pictures(), "bg");
    ui.MoveTo(50, 25);
    ui.MoveTo(250, 90);  // a real move-in and move-out: no hover picture, no event
    EXPECT_EQ(Pictures(), "bg");
    EXPECT_TRUE(Take().empty());
}

// Disabling swaps the hover and focus pictures for the normal one and makes the field read-only;
// enabling restores both pictures from their properties (as they are then) and the read-only the
// host asked for.
TEST_F(EditCtrlTest, DisableThenEnableRestoresPicturesAndReadOnly) {
    const auto disable = [&](bool disabled) {
        ui.Ctrl().SetPropValue(StrWrapper("bDisable"), CORVValue(disabled), true);
    };
    ui.Ctrl().SetPropValue(StrWrapper("normalBg"), CORVValue("n.png"), false);
    disable(true);
    EXPECT_EQ(PathOf("focusBgImg"), "n.png");
    EXPECT_EQ(PathOf("hotBgImg"), "n.png");
    EXPECT_TRUE(edit.IsReadOnly());
    ui.Ctrl().SetPropValue(StrWrapper("focusBgImg"), CORVValue("f.png"), false);
    ui.Ctrl().SetPropValue(StrWrapper("hotBgImg"), CORVValue("h.png"), false);
    disable(false);
    EXPECT_EQ(PathOf("focusBgImg"), "f.png");
    EXPECT_EQ(PathOf("hotBgImg"), "h.png");
    EXPECT_FALSE(edit.IsReadOnly());

    edit.SetReadOnly(true);
    disable(true);
    disable(false);
    EXPECT_TRUE(edit.IsReadOnly());  // enabling kept the host's read-only

    edit.SetReadOnly(false);
    disable(true);
    edit.SetReadOnly(false);  // while disabled: recorded only
    EXPECT_TRUE(edit.IsReadOnly());
    edit.SetReadOnly(true);
    disable(false);
    EXPECT_TRUE(edit.IsReadOnly());
    Call("SetReadOnly", {CORVValue(false)});
    EXPECT_FALSE(edit.IsReadOnly());
    EXPECT_FALSE(ui.Ctrl().GetPropValue(StrWrapper("bReadOnly")).AsBool());  // no property written
}

TEST_F(EditCtrlTest, BorderTypeAndSizeAreIndependent) {
    edit.SetBorderSize(ORV::EDITUISTATE_NORMAL, 3);
    edit.SetBorderType(ORV::EDITUISTATE_NORMAL, ORV::LINETYPE_DASH);
    EXPECT_EQ(edit.GetBorderSize(ORV::EDITUISTATE_NORMAL), 3);
    EXPECT_EQ(edit.GetBorderType(ORV::EDITUISTATE_NORMAL), ORV::LINETYPE_DASH);
    edit.SetBorderSize(ORV::EDITUISTATE_NORMAL, 5);
    EXPECT_EQ(edit.GetBorderType(ORV::EDITUISTATE_NORMAL), ORV::LINETYPE_DASH);
    EXPECT_EQ(edit.GetBorderType(ORV::EDITUISTATE_FOCUS), ORV::LINETYPE_SOLID);
    edit.SetBorderColor(ORV::EDITUISTATE_FOCUS, ORV::Color(0xff112233u));
    EXPECT_EQ(edit.GetBorderColor(ORV::EDITUISTATE_FOCUS).ToORVColor(), 0xff112233u);
    edit.SetFontColor(ORV::EDITUISTATE_HOT, ORV::Color(0xff445566u));
    EXPECT_EQ(edit.GetFontColor(ORV::EDITUISTATE_HOT).ToORVColor(), 0xff445566u);
    CORVValue result;
    Call("GetBorderType", {CORVValue(1)}, &result);
    EXPECT_EQ(result.AsInt(), ORV::LINETYPE_DASH);
}

TEST_F(EditCtrlTest, PropertySettersAndTooltip) {
    edit.SetPicturePath(StrWrapper("p.png"));
    edit.SetSourceTarget(StrWrapper("0 0 4 4"));
    edit.SetNineSplit(StrWrapper("1 1 1 1"));
    edit.SetDrawColor(true);
    EXPECT_EQ(edit.GetPicturePath().ToStdString(), "p.png");
    EXPECT_EQ(edit.GetSourceTarget().ToStdString(), "0 0 4 4");
    EXPECT_EQ(edit.GetNineSplit().ToStdString(), "1 1 1 1");
    EXPECT_TRUE(edit.IsDrawColor());
    EXPECT_EQ(PathOf("bgImg"), "p.png");  // through the binding

    edit.FinishCreate();
    EXPECT_EQ(ui.Ctrl().GetTooltip().ToStdString(), "");
    ui.Ctrl().SetPropValue(StrWrapper("ToolTip"), CORVValue("Type here"), true);
    EXPECT_EQ(ui.Ctrl().GetTooltip().ToStdString(), "");  // only FinishCreate applies it
    Call("FinishCreate", {});
    EXPECT_EQ(ui.Ctrl().GetTooltip().ToStdString(), "Type here");
}

TEST_F(EditCtrlTest, FlatPerStateLooksKeepEachStateAndIgnoreUnknownStates) {
    CORVEditCtrl* flat = EditCtrl_New(&ui.control);
    ASSERT_NE(flat, nullptr);
    skintest::ExpectEachStateKeepsItsOwnLooks<CORVEditCtrl>(
        flat, {EditCtrl_SetBorderColor, EditCtrl_GetBorderColor, EditCtrl_SetBorderSize, EditCtrl_GetBorderSize,
               EditCtrl_SetBorderType, EditCtrl_GetBorderType, EditCtrl_SetFontSize, EditCtrl_GetFontSize,
               EditCtrl_SetFontColor, EditCtrl_GetFontColor, EditCtrl_SetFontFamily, EditCtrl_GetFontFamily});
    EditCtrl_Delete(flat);
}

// The user types a text far wider than the field, which scrolls it to keep the caret in view,
// and leaves the field; a text set then has its caret at its end and is drawn from its start, as
// in a field that was never scrolled: a short one whole, a long one from its first characters.
TEST_F(EditCtrlTest, ATextSetAfterALongTypedOneIsDrawnFromItsStart) {
    const std::string typed(60, 'w');
    std::vector<std::pair<std::string, std::vector<uint32_t>>> cases;
    for (const std::string& text : {std::string("ab"), std::string(60, 'm')}) {
        edit.SetText(StrWrapper(text.c_str()));
        cases.emplace_back(text, FieldPixels());
    }
    for (const auto& [text, neverScrolled] : cases) {
        SCOPED_TRACE(text);
        edit.SetText(StrWrapper(""));
        ClickField();
        Type(typed);
        ui.Work();  // drawn focused: scrolled to the caret at the end
        ClickElsewhere();
        ui.Work();
        edit.SetText(StrWrapper(text.c_str()));
        EXPECT_EQ(Caret(), static_cast<long>(text.size()));
        EXPECT_TRUE(FieldPixels() == neverScrolled);
        Take();
    }
}

// "iBorderLeft" or "iBorderTop" as large as a 32-bit value, in a control away from the window's
// corner: drawn, pressed and typed into. The text has no room left; a press left of where it
// would start puts the caret before it, one below keeps its place along the line.
TEST_F(EditCtrlTest, HugeInsetsAreDrawnAndPressed) {
    constexpr int Fixed = CRelativeLayout::SPACE_FASTNESS;
    ui.Ctrl().SetReLayout({CRelativeLayout::ALIGN_NEAR, 20, Fixed, 200, CRelativeLayout::ALIGN_NEAR, 20, Fixed, 40});
    for (const auto& [inset, typed] : {std::pair{"iBorderLeft", "dabc"}, {"iBorderTop", "abcd"}}) {
        SCOPED_TRACE(inset);
        ui.Ctrl().SetPropValue(StrWrapper(inset), CORVValue(INT_MAX), true);
        edit.SetText(StrWrapper("abc"));
        ui.Work();
        ClickField();
        ui.Work();  // drawn focused
        Type("d");
        ui.Work();
        EXPECT_EQ(edit.GetText().ToStdString(), typed);
        ClickElsewhere();
        ui.Ctrl().SetPropValue(StrWrapper(inset), CORVValue(2), true);
    }
}

// An edit 2^30 px wide anchored to the window's right edge: its text starts that far to the left
// of a press in the window, which puts the caret at the text's end.
TEST_F(EditCtrlTest, APressFarFromWhereTheTextStartsPutsTheCaretAtItsEnd) {
    constexpr int Fixed = CRelativeLayout::SPACE_FASTNESS;
    ui.Ctrl().SetReLayout({CRelativeLayout::ALIGN_FAR, 0, Fixed, 1 << 30, CRelativeLayout::ALIGN_NEAR, 10, Fixed, 30});
    edit.SetText(StrWrapper("abc"));
    ui.Work();
    ASSERT_EQ(ui.Ctrl().GetRect(ui.control).right, 300);
    ui.Click(150, 25);
    ui.Work();
    Type("d");
    EXPECT_EQ(edit.GetText().ToStdString(), "abcd");
}

}  // namespace
