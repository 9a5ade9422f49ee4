// Input of skin windows: UI states under the mouse, area events and their arguments, control
// notifications and host handlers, capture, focus and keys, cursor and tooltip, drag-move; and
// the engine clock: timers and GIF frames.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Area.h"
#include "Control.h"
#include "Graphic.h"
#include "Input.h"
#include "Skin.h"
#include "Timers.h"
#include "orv/CORVCtrl.h"
#include "orv/JsCppAPIs.h"
#include "orv/ScriptFunction.h"
#include "orvengine/Inspect.h"

namespace {

using orvengine::Area;
using orvengine::Control;
using orvengine::MouseButton;
using orvengine::SkinWindow;
using ORV::Rect;

// Everything the test controls and host handlers were told, in order.
std::vector<std::string> g_log;

std::string Text(const CORVValue& value) { return value.AsString().ToStdString(); }

// A control that records its notifications and the script functions the engine calls, each line
// "<control>.<what> <arguments>", area arguments by name.
class InputCtrl : public ORV::CORVCtrl<InputCtrl> {
public:
    ORV::StrWrapper GetTypeName() override { return ORV::StrWrapper("InputCtrl"); }

    void OnLButtonDown(int x, int y) override { Note("LButtonDown", {x, y}); }
    void OnLButtonUp(int x, int y) override { Note("LButtonUp", {x, y}); }
    void OnMouseMove(int x, int y) override {
        Note("MouseMove", {x, y});
        if (!moveCursor.empty()) GetCtrlBase()->SetCurCursor(ORV::StrWrapper(moveCursor));
    }
    void OnMouseOut(int x, int y) override { Note("MouseOut", {x, y}); }
    void OnKeyUp(int key, int repeat, int flags) override { Note("KeyUp", {key, repeat, flags}); }

#define RECORDER(name)                                                                               \
    void name(ORV::CArea area, CORVValue a, CORVValue b, CORVValue c, CORVValue d) {                   \
        Record(#name, area, {a, b, c, d});                                                             \
    }
    RECORDER(OnDown)
    RECORDER(OnUp)
    RECORDER(OnClick)
    RECORDER(OnMove)
    RECORDER(OnIn)
    RECORDER(OnOut)
    RECORDER(OnDouble)
    RECORDER(OnRDown)
    RECORDER(OnRUp)
    RECORDER(OnWheel)
    RECORDER(OnKill)
#undef RECORDER

    // Timer functions: the arguments as texts, then the timer id.
    void OnTimer(CORVValue a, CORVValue b, CORVValue c) {
        std::string line = Name() + ".OnTimer@" + std::to_string(orvengine::ClockNow());
        for (const CORVValue* value : {&a, &b, &c})
            if (!value->IsNull()) line += " " + Text(*value);
        g_log.push_back(line);
    }
    // A timer that tries to move the clock itself.
    void AdvanceFromTimer() {
        orvengine::AdvanceClock(1000);
        g_log.push_back(Name() + ".AdvanceFromTimer@" + std::to_string(orvengine::ClockNow()));
    }
    void DestroySelf(ORV::CArea, CORVValue, CORVValue) { orvengine::DestroyControl(orvengine::FindControl(m_handle)); }
    void ReadStates(ORV::CArea area, CORVValue, CORVValue) {
        g_log.push_back(Name() + ".ReadStates " + std::to_string(area.GetCurUIState(m_handle)));
    }

    std::string moveCursor;

private:
    std::string Name() const {
        Control* control = orvengine::FindControl(m_handle);
        return control ? control->name : "?";
    }
    void Note(const char* what, std::vector<int> values) {
        std::string line = Name() + "." + what;
        for (int value : values) line += " " + std::to_string(value);
        g_log.push_back(line);
    }
    void Record(const char* what, const ORV::CArea& area, std::vector<CORVValue> values) {
        Area* target = orvengine::FindArea(area.GetJSObject());
        std::string line = Name() + "." + what + " " + (target ? target->name.str() : "-");
        while (!values.empty() && values.back().IsNull()) values.pop_back();
        for (const CORVValue& value : values) line += " " + Text(value);
        g_log.push_back(line);
    }
};

const ORV::ScriptTable<InputCtrl> s_inputScripts{
    {"OnDown", ORV::script<&InputCtrl::OnDown>},
    {"OnUp", ORV::script<&InputCtrl::OnUp>},
    {"OnClick", ORV::script<&InputCtrl::OnClick>},
    {"OnMove", ORV::script<&InputCtrl::OnMove>},
    {"OnIn", ORV::script<&InputCtrl::OnIn>},
    {"OnOut", ORV::script<&InputCtrl::OnOut>},
    {"OnDouble", ORV::script<&InputCtrl::OnDouble>},
    {"OnRDown", ORV::script<&InputCtrl::OnRDown>},
    {"OnRUp", ORV::script<&InputCtrl::OnRUp>},
    {"OnWheel", ORV::script<&InputCtrl::OnWheel>},
    {"OnKill", ORV::script<&InputCtrl::OnKill>},
    {"OnTimer", ORV::script<&InputCtrl::OnTimer>},
    {"DestroySelf", ORV::script<&InputCtrl::DestroySelf>},
    {"AdvanceFromTimer", ORV::script<&InputCtrl::AdvanceFromTimer>},
    {"ReadStates", ORV::script<&InputCtrl::ReadStates>},
};

void LogHost(void* context, int code, const ORV::CCtrlBase& sender) {
    g_log.push_back(static_cast<const char*>(context) + std::string(".host ") + std::to_string(code));
    (void)sender;
}

void LogKey(void* context, int code, const ORV::CCtrlBase&) {
    g_log.push_back(static_cast<const char*>(context) + std::string(".key ") + std::to_string(code));
}

// A layout that places the object at rect in room, so that a layout keeps the rectangles the
// tests give.
ORV::ORVReLayout Placing(const Rect& rect, const Rect& room) {
    return {0, rect.left - room.left, 0, rect.GetWidth(), 0, rect.top - room.top, 0, rect.GetHeight()};
}

Area* AddArea(Control* control, Area* parent, const char* name, Rect rect, bool mouseState = true) {
    auto* area = new Area(control, name);
    area->layout.Write(area->handle).SetRelayout(Placing(rect, parent ? parent->Rect() : control->rect));
    area->mouseState = mouseState;
    if (parent)
        parent->AddChild(area);
    else
        orvengine::AttachTopArea(control, area);
    area->SetRect(rect);  // where it stands in its parent
    return area;
}

// A 200 x 200 window: the form "form" (area "FormBg") holds the control "btn" at (10, 10)-(110, 60)
// with area "Background" over all of it and two children: "Icon" (12, 12)-(32, 32), which takes no
// mouse input, and "Text" (40, 10)-(110, 60). Host mouse handlers log "<control>.host <code>".
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        window = new SkinWindow;
        window->width = window->height = 200;
        form = Make(&formObject, "form", nullptr, Rect(0, 0, 200, 200));
        window->root = form;
        form->window = window;
        formBg = AddArea(form, nullptr, "FormBg", Rect(0, 0, 200, 200));
        Bind(formBg, {{"mouseDown", "OnDown"}, {"mouseMoveIn", "OnIn"}, {"mouseMoveOut", "OnOut"}});
        btn = Make(&btnObject, "btn", form, Rect(10, 10, 110, 60));
        background = AddArea(btn, nullptr, "Background", Rect(10, 10, 110, 60));
        icon = AddArea(btn, background, "Icon", Rect(12, 12, 32, 32), false);
        text = AddArea(btn, background, "Text", Rect(40, 10, 110, 60));
        Bind(background, {{"mouseDown", "OnDown"}, {"mouseUp", "OnUp"}, {"mouseClick", "OnClick"},
                          {"mouseMoveIn", "OnIn"}, {"mouseMoveOut", "OnOut"}, {"mouseMove", "OnMove"}});
        Bind(text, {{"mouseMoveIn", "OnIn"}, {"mouseMoveOut", "OnOut"}});
        static const char* formName = "form";
        static const char* btnName = "btn";
        formHost = {const_cast<char*>(formName), LogHost};
        btnHost = {const_cast<char*>(btnName), LogHost};
        formObject.SetMouseEvent(&formHost);
        btnObject.SetMouseEvent(&btnHost);
        handle = window->handle;
    }
    void TearDown() override { delete orvengine::FindWindow(handle); }

    Control* Make(InputCtrl* object, const char* name, Control* parent, Rect rect) {
        Control* control = orvengine::CreateControl(object, "InputCtrl", name, parent, ORV::GetScriptFunctionMap<InputCtrl>);
        control->rect = rect;
        if (control->layout) control->layout->SetRelayout(Placing(rect, parent ? parent->rect : rect));
        return control;
    }
    static void Bind(Area* area, std::vector<std::pair<std::string, std::string>> events) {
        for (auto& [event, function] : events) area->SetEvent(event, function);
    }
    // Log lines since the last call.
    std::vector<std::string> Take() {
        std::vector<std::string> lines;
        lines.swap(g_log);
        return lines;
    }
    std::vector<int> States() {
        orvengine::RefreshUIStates(btn);
        return {background->uiState, icon->uiState, text->uiState};
    }
    void Move(int x, int y) { orvengine::InjectMouseMove(handle, x, y); }
    // Moves there and forgets what the move logged.
    void Hover(int x, int y) {
        Move(x, y);
        Take();
    }
    void Down(int x, int y, MouseButton button = MouseButton::Left) { orvengine::InjectMouseDown(handle, x, y, button); }
    void Up(int x, int y, MouseButton button = MouseButton::Left) { orvengine::InjectMouseUp(handle, x, y, button); }

    InputCtrl formObject, btnObject;  // outlive the controls they implement
    CtrlEventHandler formHost{}, btnHost{};
    SkinWindow* window = nullptr;
    ORV::ORVJSObject handle;
    Control* form = nullptr;
    Control* btn = nullptr;
    Area* formBg = nullptr;
    Area* background = nullptr;
    Area* icon = nullptr;
    Area* text = nullptr;
};

constexpr int N = ORV::UISTATE_NORMAL, H = ORV::UISTATE_HOT, P = ORV::UISTATE_PRESS, D = ORV::UISTATE_DISABLE,
              S = ORV::UISTATE_SELECTED;

// ---- UI states ----

TEST_F(InputTest, MouseGivesHotPressAndNormalAndAreasWithoutMouseInputShowTheirParents) {
    enum Action { MoveTo, Press, Release };
    struct Step {
        Action action;
        int x, y;
        std::vector<int> states;  // Background, Icon, Text
    };
    const Step steps[] = {
        {MoveTo, 5, 5, {N, N, N}},     // over the form only
        {MoveTo, 50, 30, {H, H, H}},   // over Text: its parent is hot too, Icon shows Background
        {MoveTo, 20, 20, {H, H, N}},   // over Icon, which takes no input: Background is hovered
        {Press, 60, 30, {P, P, P}},    // pressed over Text
        {MoveTo, 150, 150, {P, P, P}}, // held outside: still pressed
        {Release, 150, 150, {N, N, N}},
        {Press, 150, 150, {N, N, N}},  // a press that starts elsewhere
        {MoveTo, 50, 30, {H, H, H}},   // is not a press of the button
        {Release, 50, 30, {H, H, H}},
    };
    for (const Step& step : steps) {
        if (step.action == MoveTo) Move(step.x, step.y);
        if (step.action == Press) Down(step.x, step.y);
        if (step.action == Release) Up(step.x, step.y);
        EXPECT_EQ(States(), step.states) << "after step to " << step.x << ", " << step.y;
    }
    EXPECT_EQ(orvengine::AreaUIState(btn->handle, "Text"), H);
    EXPECT_EQ(orvengine::AreaUIState(btn->handle, "Missing"), 0);
}

TEST_F(InputTest, StateChangeMarksTheWindowForRedraw) {
    Move(5, 5);
    window->needDraw = false;
    Move(6, 6);
    EXPECT_FALSE(window->needDraw);
    Move(50, 30);
    EXPECT_TRUE(window->needDraw);
}

TEST_F(InputTest, GlobalEventAreaFollowsItsParent) {
    icon->mouseState = true;
    icon->globalEvent = true;
    Move(80, 30);  // over Text, not over Icon
    EXPECT_EQ(States(), (std::vector<int>{H, H, H}));
    Down(80, 30);
    EXPECT_EQ(States(), (std::vector<int>{P, P, P}));
}

TEST_F(InputTest, DisabledControlShowsDisableAndGetsNoInput) {
    btn->disabled = true;
    EXPECT_EQ(States(), (std::vector<int>{D, D, D}));
    Hover(5, 5);
    Move(50, 30);
    Down(50, 30);
    Up(50, 30);
    orvengine::InjectWheel(handle, 50, 30, 120);
    EXPECT_EQ(States(), (std::vector<int>{D, D, D}));
    // Nothing reaches the button or its host, and the form under it is not told either, apart
    // from the mouse leaving it.
    EXPECT_EQ(Take(), (std::vector<std::string>{"form.OnOut FormBg 50 30", "form.MouseOut 50 30", "form.host 5"}));

    btn->disabled = false;
    form->disabled = true;  // a disabled parent disables its children
    EXPECT_EQ(States(), (std::vector<int>{D, D, D}));
    Down(50, 30);
    EXPECT_TRUE(Take().empty());
}

TEST_F(InputTest, SetCurUIStateFixesTheStateUntilNormalIsSet) {
    ORV::CArea wrapper(btn->wrapper.GetArea(ORV::StrWrapper("Text"), ORV::AREA_CTRL));
    wrapper.SetCurUIState(btn->handle, S);
    Move(50, 30);
    EXPECT_EQ(States(), (std::vector<int>{H, H, S}));
    Down(50, 30);
    EXPECT_EQ(States(), (std::vector<int>{P, P, S}));
    Up(50, 30);

    btn->disabled = true;  // disabled wins over a fixed state, which comes back afterwards
    EXPECT_EQ(wrapper.GetCurUIState(btn->handle), D);
    btn->disabled = false;
    EXPECT_EQ(wrapper.GetCurUIState(btn->handle), S);

    for (int invalid : {0, 7, -1}) wrapper.SetCurUIState(btn->handle, invalid);
    EXPECT_EQ(wrapper.GetCurUIState(btn->handle), S);

    wrapper.SetCurUIState(btn->handle, N);  // back to the mouse, which is over Text
    EXPECT_EQ(wrapper.GetCurUIState(btn->handle), H);
    EXPECT_FALSE(text->uiStateFixed);
}

TEST_F(InputTest, MouseStateOffStopsSwitchingButNotEvents) {
    ORV::CArea wrapper(btn->wrapper.GetArea(ORV::StrWrapper("Text"), ORV::AREA_CTRL));
    wrapper.SetCurUIState(btn->handle, H);
    wrapper.SetMouseState(btn->handle, false);
    Move(150, 150);
    EXPECT_EQ(States(), (std::vector<int>{N, N, H}));  // fixed: the mouse leaving does not switch it
    wrapper.SetCurUIState(btn->handle, N);
    Move(50, 30);
    EXPECT_EQ(States(), (std::vector<int>{H, H, H}));  // no mouse input: shows its parent's state
    Take();
    Down(50, 30);
    EXPECT_EQ(Take().front(), "btn.OnDown Background 50 30");
}

TEST_F(InputTest, AreaEventHandlerSeesTheNewStates) {
    text->SetEvent("mouseMoveIn", "ReadStates");
    Move(50, 30);
    std::vector<std::string> lines = Take();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "btn.ReadStates 2"), lines.end());
}

// ---- events and notifications ----

TEST_F(InputTest, EnteringAndLeavingSendsOutAndInAlongTheChains) {
    Move(5, 5);
    EXPECT_EQ(Take(), (std::vector<std::string>{"form.host 4", "form.OnIn FormBg 5 5", "form.MouseMove 5 5",
                                                "form.host 3"}));
    Move(50, 30);
    EXPECT_EQ(Take(), (std::vector<std::string>{
                          "form.OnOut FormBg 50 30", "form.MouseOut 50 30", "form.host 5",  // the form is left
                          "btn.host 4", "btn.OnIn Background 50 30", "btn.OnIn Text 50 30",  // outermost first
                          "btn.OnMove Background 50 30",  // Text binds no mouseMove: its parent gets it
                          "btn.MouseMove 50 30", "btn.host 3"}));
    Move(20, 20);  // Text is left, Background stays hovered
    EXPECT_EQ(Take(), (std::vector<std::string>{"btn.OnOut Text 20 20", "btn.OnMove Background 20 20",
                                                "btn.MouseMove 20 20", "btn.host 3"}));
    Move(150, 20);
    EXPECT_EQ(Take(), (std::vector<std::string>{"btn.OnOut Background 150 20", "btn.MouseOut 150 20", "btn.host 5",
                                                "form.host 4", "form.OnIn FormBg 150 20", "form.MouseMove 150 20",
                                                "form.host 3"}));
}

TEST_F(InputTest, ClickDeliversAreaEventsNotificationsAndHostCodes) {
    Hover(50, 30);
    Down(50, 30);
    EXPECT_EQ(Take(), (std::vector<std::string>{"btn.OnDown Background 50 30", "btn.LButtonDown 50 30", "btn.host 1"}));
    Up(52, 31);
    EXPECT_EQ(Take(), (std::vector<std::string>{"btn.OnUp Background 52 31", "btn.OnClick Background 52 31",
                                                "btn.LButtonUp 52 31", "btn.host 2"}));
}

TEST_F(InputTest, AreaWithItsOwnBindingTakesTheEventAndUnregisteredNamesPassThrough) {
    text->SetEvent("mouseDown", "OnDouble");  // Text's own handler, not Background's
    icon->SetEvent("mouseDown", "NotRegistered");
    Hover(50, 30);
    Down(50, 30);
    EXPECT_EQ(Take().front(), "btn.OnDouble Text 50 30");
    Up(50, 30);
    Hover(20, 20);
    Down(20, 20);
    EXPECT_EQ(Take().front(), "btn.OnDown Background 20 20");
}

TEST_F(InputTest, PressAndReleaseOnDifferentPlaces) {
    // Pressed on Icon, released on Text: up but no area click; still a click of the control.
    Hover(20, 20);
    Down(20, 20);
    Take();
    Up(50, 30);
    EXPECT_EQ(Take(), (std::vector<std::string>{"btn.OnUp Background 50 30", "btn.LButtonUp 50 30", "btn.host 2",
                                                "btn.OnIn Text 50 30"}));
    // Pressed on the button, released outside it: the press is dropped.
    Down(50, 30);
    Take();
    Up(150, 150);
    for (const std::string& line : Take()) EXPECT_EQ(line.find(".OnUp"), std::string::npos) << line;
    // Pressed outside, released on the button: no release reaches the button.
    Down(150, 150);
    Hover(50, 30);
    Up(50, 30);
    EXPECT_TRUE(Take().empty());
}

TEST_F(InputTest, DoubleClickRightButtonAndWheel) {
    Bind(background, {{"mouseDoubleClick", "OnDouble"}, {"mouseRDown", "OnRDown"}, {"mouseRUp", "OnRUp"},
                      {"wheelEvent", "OnWheel"}});
    Hover(50, 30);
    orvengine::InjectDoubleClick(handle, 50, 30);
    EXPECT_EQ(Take(), (std::vector<std::string>{"btn.OnDouble Background 50 30", "btn.LButtonDown 50 30", "btn.host 6"}));
    Up(50, 30);
    Take();
    Down(50, 30, MouseButton::Right);
    Up(50, 30, MouseButton::Right);
    EXPECT_EQ(Take(), (std::vector<std::string>{"btn.OnRDown Background 50 30", "btn.host 7", "btn.OnRUp Background 50 30",
                                                "btn.host 8"}));
    // Wheel: (area, x, delta, y, delta).
    orvengine::InjectWheel(handle, 50, 30, -120);
    EXPECT_EQ(Take(), (std::vector<std::string>{"btn.OnWheel Background 50 -120 30 -120", "btn.host 9"}));
}

TEST_F(InputTest, WheelGoesUpToTheParentControlUnlessAnAreaTakesIt) {
    formBg->SetEvent("wheelEvent", "OnWheel");
    Hover(50, 30);
    orvengine::InjectWheel(handle, 50, 30, 120);
    EXPECT_EQ(Take(), (std::vector<std::string>{"form.OnWheel FormBg 50 120 30 120", "btn.host 9"}));
    background->enableMouseWheel = true;  // takes the wheel without a binding
    orvengine::InjectWheel(handle, 50, 30, 120);
    EXPECT_EQ(Take(), (std::vector<std::string>{"btn.host 9"}));
}

TEST_F(InputTest, HandlerThatDestroysItsControlEndsTheDispatch) {
    background->SetEvent("mouseDown", "DestroySelf");
    ORV::ORVJSObject btnHandle = btn->handle;
    Hover(50, 30);
    Down(50, 30);
    EXPECT_EQ(orvengine::FindControl(btnHandle), nullptr);
    EXPECT_TRUE(Take().empty());  // neither the notification nor the host handler ran
    Up(50, 30);  // the mouse is over the form now
    Move(60, 40);
    EXPECT_EQ(Take(), (std::vector<std::string>{"form.host 4", "form.OnIn FormBg 50 30", "form.MouseMove 60 40",
                                                "form.host 3"}));
}

// ---- capture ----

TEST_F(InputTest, CaptureTakesAllMouseInputUntilReleased) {
    ORV::CJsCppAPIs::SetCapture(btn->handle, false);
    EXPECT_EQ(orvengine::CaptureOf(handle), btn->handle);
    EXPECT_TRUE(orvengine::CaptureAreaOf(handle).IsNull());
    Move(150, 150);  // over the form, and outside the window
    Move(-40, 500);
    Down(-40, 500);
    Up(-40, 500);
    EXPECT_EQ(Take(), (std::vector<std::string>{"btn.host 4", "btn.MouseMove 150 150", "btn.host 3", "btn.MouseMove -40 500",
                                                "btn.host 3", "btn.LButtonDown -40 500", "btn.host 1",
                                                "btn.LButtonUp -40 500"}));
    ORV::CJsCppAPIs::ReleaseCapture(form->handle, false);  // not the holder: nothing changes
    EXPECT_EQ(orvengine::CaptureOf(handle), btn->handle);
    ORV::CJsCppAPIs::ReleaseCapture(btn->handle, false);
    EXPECT_TRUE(orvengine::CaptureOf(handle).IsNull());
    Move(150, 150);
    EXPECT_EQ(Take().back(), "form.host 3");
}

TEST_F(InputTest, CaptureToAreaRoutesToTheCaptureArea) {
    ORV::CArea textWrapper(btn->wrapper.GetArea(ORV::StrWrapper("Text"), ORV::AREA_CTRL));
    text->SetEvent("mouseDown", "OnDown");
    btn->wrapper.SetCaptureArea(textWrapper);
    ORV::CJsCppAPIs::SetCapture(btn->handle, true);
    EXPECT_EQ(orvengine::CaptureAreaOf(handle), text->handle);
    Move(20, 20);  // over Icon: the capture area stays the hovered one
    EXPECT_EQ(States(), (std::vector<int>{H, H, H}));
    Hover(20, 20);
    Down(150, 150);
    EXPECT_EQ(Take().front(), "btn.OnDown Text 150 150");
}

TEST_F(InputTest, CaptureOfADestroyedControlEnds) {
    ORV::CJsCppAPIs::SetCapture(btn->handle, false);
    orvengine::DestroyControl(btn);
    EXPECT_TRUE(orvengine::CaptureOf(handle).IsNull());
    Move(50, 30);
    EXPECT_EQ(Take().back(), "form.host 3");
}

// ---- cursor and tooltip ----

TEST_F(InputTest, CursorAndTooltipFollowTheHoveredControlAndArea) {
    btn->wrapper.SetCurCursor(ORV::StrWrapper("Hand"));
    btn->tooltip = "button tip";
    text->settings.Write().tooltip = "text tip";
    Move(50, 30);
    EXPECT_EQ(orvengine::WindowCursor(handle), "Hand");
    EXPECT_EQ(orvengine::WindowTooltip(handle), "text tip");
    Move(20, 20);
    EXPECT_EQ(orvengine::WindowTooltip(handle), "button tip");
    Move(150, 150);
    EXPECT_EQ(orvengine::WindowCursor(handle), "Arrow");
    EXPECT_EQ(orvengine::WindowTooltip(handle), "");
    // A control that sets its cursor on every move shows it at once.
    btnObject.moveCursor = "SizeWE";
    Move(50, 30);
    EXPECT_EQ(orvengine::WindowCursor(handle), "SizeWE");
}

// ---- focus and keys ----

TEST_F(InputTest, ClickFocusesAndKeysGoToTheFocusedControl) {
    static const char* btnName = "btn";
    CtrlEventHandler keys{const_cast<char*>(btnName), LogKey};
    btnObject.SetKeyEvent(&keys);
    Bind(background, {{"killFocus", "OnKill"}});
    Bind(text, {{"killFocus", "OnKill"}});
    orvengine::InjectKeyDown(handle, 65);  // no focus yet: nobody
    EXPECT_TRUE(Take().empty());
    Down(50, 30);
    Up(50, 30);
    EXPECT_EQ(orvengine::FocusOf(handle), btn->handle);
    Take();
    orvengine::InjectKeyDown(handle, 65, 0);
    orvengine::InjectKeyChar(handle, 'a', 0);
    orvengine::InjectKeyUp(handle, 65, 1, 0);
    EXPECT_EQ(Take(), (std::vector<std::string>{"btn.key 1", "btn.key 3", "btn.KeyUp 65 1 0", "btn.key 2"}));
    // Losing the focus: every area that binds killFocus gets it, in tree order.
    ORV::CJsCppAPIs::SetFocus(form->handle, true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"btn.OnKill Background", "btn.OnKill Text"}));
    EXPECT_EQ(orvengine::FocusOf(handle), form->handle);
    ORV::CJsCppAPIs::SetFocus(btn->handle, false);  // not focused: nothing changes
    EXPECT_EQ(orvengine::FocusOf(handle), form->handle);
    ORV::CJsCppAPIs::SetFocus(form->handle, false);
    EXPECT_TRUE(orvengine::FocusOf(handle).IsNull());
}

TEST_F(InputTest, DisabledFocusedControlGetsNoKeys) {
    ORV::CJsCppAPIs::SetFocus(btn->handle, true);
    btn->disabled = true;
    orvengine::InjectKeyUp(handle, 65, 1, 0);
    EXPECT_TRUE(Take().empty());
}

// ---- drag-move ----

TEST_F(InputTest, DragMoveFollowsTheMouseInItsDirectionWithinLimits) {
    text->dragMove = true;
    text->settings.Write().dragMoveDir = "horizontal";
    text->layout.Write(text->handle).SetHorValue(30);
    text->layout.Write(text->handle).SetVerValue(0);
    Bind(text, {{"mouseUp", "OnUp"}});
    ORV::CArea wrapper(btn->wrapper.GetArea(ORV::StrWrapper("Text"), ORV::AREA_CTRL));
    wrapper.SetLimitHorDragMove(btn->handle, 20, 60);
    EXPECT_FALSE(wrapper.GetStartDrag(btn->handle));

    Down(50, 30);
    window->needLayout = false;
    EXPECT_TRUE(wrapper.GetStartDrag(btn->handle));
    Move(60, 45);  // 10 right, 15 down: only the horizontal part counts
    EXPECT_EQ(text->layout->GetHorValue(), 40);
    EXPECT_EQ(text->layout->GetVerValue(), 0);
    EXPECT_EQ(text->Rect(), Rect(50, 10, 120, 60));
    EXPECT_TRUE(window->needLayout);
    Move(200, 30);  // the left edge stops at 60
    EXPECT_EQ(text->Rect().left, 60);
    EXPECT_EQ(text->layout->GetHorValue(), 50);
    Move(-100, 30);  // and at 20
    EXPECT_EQ(text->Rect().left, 20);
    Take();
    Up(-100, 180);  // the dragged area gets the release wherever it happens
    EXPECT_EQ(Take().front(), "btn.OnUp Text -100 180");
    EXPECT_FALSE(wrapper.GetStartDrag(btn->handle));
}

TEST_F(InputTest, DragLimitsBelowTheirMinimumHoldTheEdge) {
    text->dragMove = true;  // no direction: both ways
    text->layout.Write(text->handle).SetVerAlign(CRelativeLayout::ALIGN_FAR);
    text->layout.Write(text->handle).SetVerValue(0);
    orvengine::SetDragLimits(text, false, 15, 5);
    Down(50, 30);
    Move(55, 40);
    EXPECT_EQ(text->Rect().left, 45);
    EXPECT_EQ(text->Rect().top, 15);
    EXPECT_EQ(text->layout->GetVerValue(), -5);  // bottom-aligned: the value grows upward
}

TEST_F(InputTest, DragLimitsGoWithTheirArea) {
    const size_t before = orvengine::DragLimitCount();
    orvengine::SetDragLimits(text, true, 0, 10);
    orvengine::SetDragLimits(text, false, 0, 10);
    EXPECT_EQ(orvengine::DragLimitCount(), before + 1);
    // Freed as the area goes, not when another area next gets limits.
    orvengine::RemoveArea(text);
    text = nullptr;
    EXPECT_EQ(orvengine::DragLimitCount(), before);
}

// ---- timers and the clock ----

class TimerTest : public InputTest {
protected:
    CORVValue Function(const char* name) { return btn->wrapper.GetFunctionHandle(ORV::StrWrapper(name)); }
    int64_t start = orvengine::ClockNow();
    std::string At(int64_t offset) { return "@" + std::to_string(start + offset); }
};

TEST_F(TimerTest, TimersRunInTimeOrderWithTheirArgumentsAndId) {
    ORV::ORVArray args;
    args.push_back(CORVValue(false));
    ORV::CJsCppAPIs::SetInterval(btn->handle, 400, Function("OnTimer"), 3110, &args, true);
    ORV::CJsCppAPIs::SetInterval(form->handle, 250, form->wrapper.GetFunctionHandle(ORV::StrWrapper("OnTimer")), 7,
                                 nullptr, false);
    orvengine::AdvanceEngineClock(399);
    EXPECT_EQ(Take(), (std::vector<std::string>{"form.OnTimer" + At(250) + " 7"}));
    orvengine::AdvanceEngineClock(1000);  // the repeating timer as often as it fits
    EXPECT_EQ(Take(), (std::vector<std::string>{"btn.OnTimer" + At(400) + " false 3110",
                                                "btn.OnTimer" + At(800) + " false 3110",
                                                "btn.OnTimer" + At(1200) + " false 3110"}));
    EXPECT_EQ(orvengine::EngineClockNow(), start + 1399);
    ORV::CJsCppAPIs::ClearInterval(btn->handle, 3110);
    orvengine::AdvanceEngineClock(5000);
    EXPECT_TRUE(Take().empty());
}

TEST_F(TimerTest, SameControlAndIdReplacesAndTiesRunInArmingOrder) {
    ORV::CJsCppAPIs::SetInterval(btn->handle, 100, Function("OnTimer"), 1, nullptr, false);
    ORV::CJsCppAPIs::SetInterval(form->handle, 50, form->wrapper.GetFunctionHandle(ORV::StrWrapper("OnTimer")), 1,
                                 nullptr, false);
    ORV::CJsCppAPIs::SetInterval(btn->handle, 50, Function("OnTimer"), 1, nullptr, false);  // replaces the first
    orvengine::AdvanceEngineClock(200);
    EXPECT_EQ(Take(), (std::vector<std::string>{"form.OnTimer" + At(50) + " 1", "btn.OnTimer" + At(50) + " 1"}));
}

TEST_F(TimerTest, TimerOfADestroyedControlIsDropped) {
    ORV::CJsCppAPIs::SetInterval(btn->handle, 10, Function("OnTimer"), 5, nullptr, true);
    size_t pending = orvengine::PendingTimerCount();
    orvengine::DestroyControl(btn);
    orvengine::AdvanceEngineClock(100);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(orvengine::PendingTimerCount(), pending - 1);
}

TEST_F(TimerTest, BadTimerRequestsAreHarmless) {
    ORV::CJsCppAPIs::SetInterval(btn->handle, 10, CORVValue(), 1, nullptr, true);  // no function
    ORV::CJsCppAPIs::SetInterval(ORV::ORVJSObject(), 10, Function("OnTimer"), 2, nullptr, true);  // no control
    ORV::CJsCppAPIs::SetInterval(btn->handle, 0, Function("OnTimer"), 3, nullptr, true);  // runs every 1 ms
    orvengine::AdvanceEngineClock(3);
    EXPECT_EQ(Take().size(), 3u);
    orvengine::AdvanceEngineClock(-50);
    EXPECT_EQ(orvengine::EngineClockNow(), start + 3);
    ORV::CJsCppAPIs::ClearInterval(btn->handle, 3);
}

TEST_F(TimerTest, TimerCannotMoveTheClockWhileItRuns) {
    ORV::CJsCppAPIs::SetInterval(btn->handle, 10, Function("AdvanceFromTimer"), 1, nullptr, false);
    ORV::CJsCppAPIs::SetInterval(btn->handle, 30, Function("OnTimer"), 2, nullptr, false);
    orvengine::AdvanceEngineClock(40);
    EXPECT_EQ(Take(), (std::vector<std::string>{"btn.AdvanceFromTimer" + At(10), "btn.OnTimer" + At(30) + " 2"}));
    EXPECT_EQ(orvengine::EngineClockNow(), start + 40);
}

TEST_F(TimerTest, EachInstanceOfASharedObjectIsBoundForItsTimer) {
    Control* twin = Make(&btnObject, "twin", form, Rect(120, 10, 180, 60));
    ORV::CJsCppAPIs::SetInterval(btn->handle, 20, Function("OnTimer"), 1, nullptr, false);
    ORV::CJsCppAPIs::SetInterval(twin->handle, 10, twin->wrapper.GetFunctionHandle(ORV::StrWrapper("OnTimer")), 1,
                                 nullptr, false);
    orvengine::AdvanceEngineClock(20);
    EXPECT_EQ(Take(), (std::vector<std::string>{"twin.OnTimer" + At(10) + " 1", "btn.OnTimer" + At(20) + " 1"}));
}

// A picture strip of three 10 x 10 frames, shown as a GIF graphic cut by its xOffset.
TEST_F(TimerTest, ShownGifGraphicsStepOnTheirInterval) {
    std::string path = ::testing::TempDir() + "input_test_strip.png";
    cairo_surface_t* strip = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 30, 10);
    ASSERT_EQ(cairo_surface_write_to_png(strip, path.c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(strip);
    auto* gif = new orvengine::Graphic(icon, orvengine::GraphicType::Gif, "anim");
    gif->WriteImage().path = path;
    gif->data.Write().gifXOffset = 10;
    gif->data.Write().gifInterval = 100;
    gif->data.Write().gifTimerOn = true;  // a GIF graphic steps only while its timer runs
    icon->StatesFor("DefaultValue").states.push_back(orvengine::UIStateGraphics{N, {gif}});

    orvengine::AdvanceEngineClock(250);
    EXPECT_EQ(gif->data->gifFrame, 2);
    orvengine::AdvanceEngineClock(50);  // 300 ms shown: wraps to the first frame
    EXPECT_EQ(gif->data->gifFrame, 0);
    icon->visible = false;  // hidden: keeps its frame
    orvengine::AdvanceEngineClock(1000);
    EXPECT_EQ(gif->data->gifFrame, 0);
    icon->visible = true;
    orvengine::AdvanceEngineClock(100);
    EXPECT_EQ(gif->data->gifFrame, 1);
    std::remove(path.c_str());
}

}  // namespace
