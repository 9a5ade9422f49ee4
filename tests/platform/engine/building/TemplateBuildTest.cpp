// The engine end to end: controls of the test plug-in built from their templates in an offscreen
// skin window, laid out, driven by injected input and drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "LogEntries.h"
#include "ProbeCtrls.h"
#include "orv/JsCppAPIs.h"
#include "orvengine/Inspect.h"

namespace {

using ORV::StrWrapper;
using logtest::Contains;
using logtest::IndexOf;

// Builds one "ORVProbe" control in a fresh 400 by 300 offscreen window before each test, and
// destroys the window afterwards. Tests set properties or inject input, then read back area
// rectangles, UI states, pixels or the probe log, which the test controls fill as their functions
// are called. That log is shared by all controls and outlives a test, so a test that checks an
// exact log clears it just before the action it looks at. Layout and drawing results are mostly
// read after RunWindowWork or a snapshot has carried out the pending work.
class TemplateBuildTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT leaves SetUp at once. GoogleTest then skips the test body but still runs
        // TearDown, so window may still be unset there.
        ASSERT_TRUE(orvengine::LoadPlugIn(ORV_TEST_PLUGIN)) << orvengine::LastError();
        // Cleared before the control is added, not after: SettersRunInTemplateOrderThenCompletion
        // reads the entries written while the control is built.
        probe::ClearLog();
        window = orvengine::CreateTestWindow(400, 300);
        handle = orvengine::AddControl(window, {}, "ORVProbe", "probe");
        ASSERT_FALSE(handle.IsNull()) << orvengine::LastError();
        ctrl = ORV::CCtrlBase(handle);
        object = ctrl;
    }
    void TearDown() override { orvengine::DestroyWindow(window); }

    // Inside the fixture this method hides the type's short name, so the type has to be written
    // ORV::Rect here and in the tests.
    ORV::Rect Rect(const char* area) { return orvengine::AreaRect(handle, area); }

    // handle, ctrl and object all refer to the same control: the raw handle for the inspection
    // functions, the base class for the general calls, and the probe's own class for its extra
    // functions.
    ORV::ORVJSObject window, handle;
    ORV::CCtrlBase ctrl;
    CProbeCtrl object;
};

TEST_F(TemplateBuildTest, SettersRunInTemplateOrderThenCompletion) {
    // A reference to the live log, not a copy, so the second count below also sees whatever the
    // repeated FinishCreate adds.
    const auto& log = probe::Log();
    ASSERT_GE(log.size(), 5u);
    EXPECT_EQ(log[0], "SetTitle(probe)");
    EXPECT_EQ(log[1], "SetItemWidth(40)");
    EXPECT_EQ(log[2], "SetRatio(0.5)");
    // Completion, once: the template binds "finishCreate", so it completes through that
    // function and the OnFinishCreate operation is not called besides.
    EXPECT_EQ(std::count(log.begin(), log.end(), "finishCreate(Background)"), 1);
    EXPECT_EQ(IndexOf(log, "OnFinishCreate(probe)"), -1);
    // Completing a control that is already complete must do nothing: the count stays at 1.
    ctrl.FinishCreate();
    EXPECT_EQ(std::count(log.begin(), log.end(), "finishCreate(Background)"), 1);
}

TEST_F(TemplateBuildTest, PropertiesAreTypedAndListedInTemplateOrder) {
    std::vector<CORVValueEx*> props = ctrl.GetAllProps();
    // Fatal on purpose, since the loop below indexes props with the ten rows of the table.
    ASSERT_EQ(props.size(), 10u);
    struct Case {
        const char* name;
        int dataType;
    } cases[] = {{"sTitle", 2}, {"iItemWidth", 3}, {"fRatio", 7}, {"bDisabled", 1}, {"bShowHidden", 1},
                 {"sFill", 8},  {"sHotFill", 8},   {"iGap", 3},   {"iMargin", 3},  {"sText", 8}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        CPropFieldBase* field = props[i]->GetDesignPropField();
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->GetName().ToStdString(), cases[i].name);
        EXPECT_EQ(field->GetDataType(), cases[i].dataType) << cases[i].name;
        ASSERT_NE(props[i]->GetPropsRef(), nullptr);
        // Holds only while no property has been set, so the loop comes before the SetPropValue
        // below. After that, the value is 55 while the template's is still 40.
        EXPECT_TRUE(*props[i]->GetPropsRef()->GetTemplateVar() == *props[i]) << cases[i].name;
    }
    // A set value is converted to the declared type; the template default stays.
    ctrl.SetPropValue(StrWrapper("iItemWidth"), CORVValue("55"), true);
    CORVValue width = ctrl.GetPropValue(StrWrapper("iItemWidth"));
    EXPECT_EQ(width.GetDataType(), CORVValue::DT_INT);
    EXPECT_EQ(width.AsInt(), 55);
    // Index 1 is "iItemWidth", its place in the table above.
    EXPECT_EQ(ctrl.GetAllProps()[1]->GetPropsRef()->GetTemplateVar()->AsInt(), 40);
}

// The flow's numbers add up from its left edge at 10: "A" is 40 wide and ends at 50, the gap of 5
// puts "B" at 55 to 85, and another gap puts "C" at 90. "Centered" is 60 wide, so (300 - 60) / 2 =
// 120 is its left edge.
TEST_F(TemplateBuildTest, LayoutFollowsEachSpaceType) {
    // The control is 300 x 200 at the window's top left.
    struct Case {
        const char* area;
        ORV::Rect rect;
    } cases[] = {
        {"Background", {0, 0, 300, 200}},
        {"Flow", {10, 10, 290, 40}},
        {"A", {10, 10, 50, 30}},         // flow: first child at the flow's start
        {"B", {55, 10, 85, 30}},         // after A and the gap of 5; the hidden area takes no space
        {"C", {90, 10, 120, 30}},
        {"Percent", {0, 50, 150, 100}},  // 50 % by 25 % of the parent, 50 down
        {"Right", {10, 100, 290, 120}},  // 10 from the left, 10 from the right
        {"Leftw", {100, 130, 300, 150}}, // right-aligned, 100 kept free at the left
        {"Centered", {120, 180, 180, 200}},
        {"Draw", {260, 170, 300, 200}},
    };
    for (const Case& c : cases) EXPECT_EQ(Rect(c.area), c.rect) << c.area;
    // The margin forms' numbers: "rightWidth" 3, "leftWidth" 2.
    EXPECT_EQ(object.GetArea(StrWrapper("Right"), ORV::AREA_CTRL).GetLayout(handle, true)->GetHorSpaceType(), 3);
    EXPECT_EQ(object.GetArea(StrWrapper("Leftw"), ORV::AREA_CTRL).GetLayout(handle, true)->GetHorSpaceType(), 2);
}

TEST_F(TemplateBuildTest, SettingAPropertyReappliesEveryReference) {
    probe::ClearLog();
    ctrl.SetPropValue(StrWrapper("iItemWidth"), CORVValue(60), true);
    ctrl.SetPropValue(StrWrapper("bShowHidden"), CORVValue(true), true);
    ctrl.SetPropValue(StrWrapper("iGap"), CORVValue(0), true);
    // One round of work covers all three changes. "A" now runs from 10 to 10 + 60 = 70; with no
    // gap the shown "Hidden" follows at 70 and is 50 wide, which pushes "B" to 120.
    orvengine::RunWindowWork(window);
    EXPECT_EQ(probe::Log().front(), "SetItemWidth(60)");  // its setter ran with the new value
    EXPECT_EQ(Rect("A"), ORV::Rect(10, 10, 70, 30));
    EXPECT_EQ(Rect("Hidden"), ORV::Rect(70, 10, 120, 30));
    EXPECT_EQ(Rect("B"), ORV::Rect(120, 10, 150, 30));
    // The root's Disable refers to a property too.
    EXPECT_FALSE(ctrl.IsDisabled());
    ctrl.SetPropValue(StrWrapper("bDisabled"), CORVValue(true), true);
    // Read without running window work first: the disabled state has to follow the property at
    // once.
    EXPECT_TRUE(ctrl.IsDisabled());
}

TEST_F(TemplateBuildTest, MouseSwitchesUIStatesAndDeliversAreaEvents) {
    // (200, 60) lies in none of the child areas placed in LayoutFollowsEachSpaceType, so
    // "Background" itself is hit.
    orvengine::InjectMouseMove(window, 200, 60);
    EXPECT_EQ(orvengine::AreaUIState(handle, "Background"), ORV::UISTATE_HOT);
    orvengine::InjectMouseDown(window, 200, 60);
    EXPECT_EQ(orvengine::AreaUIState(handle, "Background"), ORV::UISTATE_PRESS);
    // Released one pixel away from the press, so the log shows that the click carries the release
    // point and that a small movement still counts as a click.
    orvengine::InjectMouseUp(window, 201, 61);
    orvengine::InjectMouseMove(window, 390, 290);  // off the control
    EXPECT_EQ(orvengine::AreaUIState(handle, "Background"), ORV::UISTATE_NORMAL);
    const auto& log = probe::Log();
    // Checks only that each entry is present, not the order they came in.
    for (const char* entry : {"mouseMoveIn(Background,200,60)", "mouseDown(Background,200,60)",
                              "OnLButtonDown(200,60)", "mouseUp(Background,201,61)", "mouseClick(Background,201,61)",
                              "OnLButtonUp(201,61)", "mouseMoveOut(Background,390,290)"})
        EXPECT_TRUE(Contains(log, entry)) << entry;
    // Events of the child areas without a binding reach the area that binds them.
    probe::ClearLog();
    orvengine::InjectMouseDown(window, 20, 15);  // over "A", inside "Flow"
    EXPECT_TRUE(Contains(probe::Log(), "mouseDown(Background,20,15)"));
    orvengine::InjectMouseUp(window, 20, 15);
}

TEST_F(TemplateBuildTest, WheelReachesTheBindingArea) {
    // The point touches the top edge of "Right", yet the entry must name "Background", the area
    // that binds the wheel.
    orvengine::InjectWheel(window, 100, 100, -120);
    EXPECT_TRUE(Contains(probe::Log(), "wheel(Background,-120,-120)"));
}

// Collects the event codes a control reports to its host. The handler is a context pointer plus a
// plain function, so Record is static and gets its HostLog back from the context.
struct HostLog {
    std::vector<int> codes;
    static void Record(void* context, int code, const ORV::CCtrlBase&) {
        static_cast<HostLog*>(context)->codes.push_back(code);
    }
};

TEST_F(TemplateBuildTest, ClickReachesTheHostHandlerAsCodeTwo) {
    HostLog host;
    CtrlEventHandler record{&host, &HostLog::Record};
    object.SetMouseEvent(&record);
    orvengine::InjectMouseDown(window, 150, 150);
    orvengine::InjectMouseUp(window, 150, 150);
    // Searches for the click instead of comparing the whole list, because the press and release
    // may report codes of their own.
    EXPECT_NE(std::find(host.codes.begin(), host.codes.end(), ORV::MOUSE_CLICK), host.codes.end());
}

TEST_F(TemplateBuildTest, CustomEventReachesHostAndListenerSynchronously) {
    ORV::ORVJSObject listener = orvengine::AddControl(window, {}, "ORVProbe", "listener");
    CProbeCtrl listenerObject;
    listenerObject = ORV::CCtrlBase(listener);
    listenerObject.Listen(StrWrapper("probe"));
    listenerObject.Listen(StrWrapper("probe"));  // the same subscription counts once
    HostLog host;
    CtrlEventHandler record{&host, &HostLog::Record};
    object.SetCustomEvent(&record);
    // Cleared after the listener is built, since building a probe writes entries too and the check
    // below compares the whole log.
    probe::ClearLog();
    object.Fire(5);
    // No window work runs between Fire and these checks, so both deliveries must happen inside the
    // call. Comparing whole vectors also proves that each came once, despite the repeated Listen.
    EXPECT_EQ(host.codes, std::vector<int>{CProbeCtrl::kFiredEvent});
    EXPECT_EQ(probe::Log(), std::vector<std::string>{"Heard(listener<-probe,77,5)"});
}

TEST_F(TemplateBuildTest, CloneHasItsOwnAreasReferencesAndPointerVariable) {
    object.Items()->assign({1, 2});
    ORV::CCtrlBase clone = ctrl.Clone(StrWrapper("clone"), ORV::CCtrlBase(orvengine::WindowRoot(window)), false, true);
    ASSERT_FALSE(clone.GetJSObject().IsNull());
    CProbeCtrl cloneObject;
    cloneObject = clone;
    // Points at the clone's own vector. It starts with the original's {1, 2}, and the 3 added
    // through it must not show up in the original.
    std::vector<int>* theirs = cloneObject.Items();
    EXPECT_EQ(*theirs, (std::vector<int>{1, 2}));
    theirs->push_back(3);
    EXPECT_EQ(*object.Items(), (std::vector<int>{1, 2}));
    // A property set on the clone changes the clone's areas only.
    clone.SetPropValue(StrWrapper("iItemWidth"), CORVValue(80), true);
    clone.ReSize(false);
    orvengine::RunWindowWork(window);
    EXPECT_EQ(orvengine::AreaRect(clone.GetJSObject(), "A").GetWidth(), 80);
    EXPECT_EQ(Rect("A").GetWidth(), 40);
}

TEST_F(TemplateBuildTest, TimerFiresAsTheClockAdvances) {
    probe::ClearLog();
    object.StartTicking(100);
    // The clock advances by the given amount. At 99 the first tick is still 1 away; 250 more makes
    // 349, past the ticks due at 100, 200 and 300, hence 3.
    orvengine::AdvanceEngineClock(99);
    EXPECT_TRUE(probe::Log().empty());
    orvengine::AdvanceEngineClock(250);
    EXPECT_EQ(std::count(probe::Log().begin(), probe::Log().end(), "Tick(probe,1)"), 3);
    // The 1 is the timer's id, the same number that its "Tick(probe,1)" entries carry.
    ORV::CJsCppAPIs::ClearInterval(handle, 1);
    orvengine::AdvanceEngineClock(500);
    EXPECT_EQ(std::count(probe::Log().begin(), probe::Log().end(), "Tick(probe,1)"), 3);
}

TEST_F(TemplateBuildTest, CustomDrawIsCalledOnEveryPaintAndShowsInTheSnapshot) {
    probe::ClearLog();
    std::string path = (std::filesystem::temp_directory_path() / "orv_probe_snapshot.png").string();
    ASSERT_TRUE(orvengine::WriteSnapshot(window, path.c_str()));
    EXPECT_TRUE(std::filesystem::file_size(path) > 0);
    EXPECT_EQ(std::count(probe::Log().begin(), probe::Log().end(), "DrawProbe(Draw)"), 1);
    // The draw function's fill (red) inside its area; the background's colour (green) outside.
    EXPECT_EQ(orvengine::SnapshotPixel(window, 290, 175), 0xffc81e1eu);
    EXPECT_EQ(orvengine::SnapshotPixel(window, 200, 60), 0xff00ff00u);
    ctrl.ReDraw();
    orvengine::RunWindowWork(window);
    // The total for the whole test: one paint for the snapshot and one for the redraw. The two
    // pixel reads in between must not have painted again.
    EXPECT_EQ(std::count(probe::Log().begin(), probe::Log().end(), "DrawProbe(Draw)"), 2);
    std::filesystem::remove(path);
}

TEST_F(TemplateBuildTest, ChildrenCompleteAfterTheirParent) {
    probe::ClearLog();
    ORV::CCtrlBase child = ctrl.CreateCtrlByType(StrWrapper("ORVProbe"), StrWrapper("child"));
    ASSERT_FALSE(child.GetJSObject().IsNull());
    ORV::ORVJSObject parentAgain = orvengine::AddControl(window, {}, "ORVProbe", "parent");
    orvengine::AddControl(window, parentAgain, "ORVProbe", "kid");
    const auto& log = probe::Log();
    EXPECT_LT(IndexOf(log, "completed(parent)"), IndexOf(log, "completed(kid)"));
    // Finding the child by name through ctrl shows that CreateCtrlByType attached it to the
    // control it was called on.
    EXPECT_EQ(ctrl.GetChildByName(StrWrapper("child")).GetType().ToStdString(), "ORVProbe");
}

TEST_F(TemplateBuildTest, DestroyedInstancesAreToldAndTheirVariablesFreed) {
    ORV::ORVJSObject other = orvengine::AddControl(window, {}, "ORVProbe", "other");
    CProbeCtrl otherObject;
    otherObject = ORV::CCtrlBase(other);
    otherObject.Items()->push_back(1);
    probe::ClearLog();
    // Taken while the control and its filled vector are alive. The check at the end asks only for
    // a lower count, not an exact one.
    long blocks = orvengine::LiveAllocations();
    EXPECT_TRUE(ORV::CCtrlBase(orvengine::WindowRoot(window)).RemoveChild(ORV::CCtrlBase(other)));
    EXPECT_TRUE(Contains(probe::Log(), "Destroy(other)"));
    // The test's own copy of the handle turns null once the control is gone; nobody resets it.
    EXPECT_TRUE(other.IsNull());
    EXPECT_LT(orvengine::LiveAllocations(), blocks);
}

TEST_F(TemplateBuildTest, TemplateWithAByteOrderMarkLoads) {
    ORV::ORVJSObject label = orvengine::AddControl(window, {}, "ORVProbeLabel", "label");
    ASSERT_FALSE(label.IsNull()) << orvengine::LastError();
    // The caption is not ASCII, so this also checks that the template's characters arrive intact.
    EXPECT_EQ(ORV::CCtrlBase(label).GetPropValue(StrWrapper("sCaption")).AsString().ToStdString(), "标签");
    EXPECT_EQ(ORV::CCtrlBase(label).GetWidth(), 80);
}

TEST_F(TemplateBuildTest, UnknownTypeGivesANullHandle) {
    EXPECT_TRUE(orvengine::AddControl(window, {}, "ORVNoSuchThing", "x").IsNull());
    // The message only has to mention the unknown type; its wording is left free.
    EXPECT_NE(orvengine::LastError().find("ORVNoSuchThing"), std::string::npos);
}

}  // namespace

namespace {

// Edit fields built from their template: the template's edit keys, typing, and the four events.
TEST(TemplateEditTest, TemplateEditFieldsTypeAndReportFocus) {
    // This test does not use the fixture, so it loads the plug-in and creates and destroys its
    // window itself.
    ASSERT_TRUE(orvengine::LoadPlugIn(ORV_TEST_PLUGIN)) << orvengine::LastError();
    ORV::ORVJSObject window = orvengine::CreateTestWindow(300, 100);
    ORV::ORVJSObject a = orvengine::AddControl(window, {}, "ORVProbeEdit", "a");
    ORV::ORVJSObject b = orvengine::AddControl(window, {}, "ORVProbeEdit", "b");
    ASSERT_FALSE(b.IsNull()) << orvengine::LastError();
    // Moves "b" 50 down, clear of "a", so that the clicks at y 10 and y 60 below land on different
    // fields.
    ORV::CCtrlBase(b).GetLayout()->SetVerValue(50);
    orvengine::RunWindowWork(window);
    // Looks the edit graphic up afresh on each call. Its functions still take the control as an
    // argument.
    auto edit = [](const ORV::ORVJSObject& control) {
        return ORV::CEditGraphic(
            ORV::CCtrlBase(control).GetGraphicByAreaAndName(StrWrapper("Background"), StrWrapper("edit"), 1, 6));
    };
    // Empty and unfocused: the template's default text in state 0's font; GetText stays "".
    orvengine::RecordRenderCalls(true);
    orvengine::ClearRenderLog();
    ORV::CCtrlBase(a).ReDraw();
    // The pixel's value is ignored: reading it makes the requested redraw happen while render
    // calls are being recorded.
    orvengine::SnapshotPixel(window, 0, 0);
    EXPECT_TRUE(Contains(orvengine::RenderLog(), "Text area=Background text=请输入"));
    orvengine::RecordRenderCalls(false);
    EXPECT_EQ(edit(a).GetText(a).ToStdString(), "");
    EXPECT_EQ(edit(a).GetFontColorByState(a, 0), ORV::Color(0x90, 0x90, 0x90, 0xff));

    probe::ClearLog();
    orvengine::InjectMouseDown(window, 20, 10);
    orvengine::InjectMouseUp(window, 20, 10);
    for (char16_t c : std::u16string(u"ab")) orvengine::InjectKeyChar(window, c);
    // 0x0D is the carriage return that Enter sends. It must raise editReturnEvent and leave the
    // text at "ab", as checked further down.
    orvengine::InjectKeyChar(window, 0x0D);
    orvengine::InjectMouseDown(window, 20, 60);
    orvengine::InjectMouseUp(window, 20, 60);
    // The whole log is compared, so order counts: "a" reports both of its losses before "b"
    // reports its focus, and the typed letters add no entries.
    EXPECT_EQ(probe::Log(), (std::vector<std::string>{"editGotFocus(a)", "editReturnEvent(a)", "editLoseFocus(a)",
                                                      "killFocus(a)", "editGotFocus(b)"}));
    EXPECT_EQ(ORV::CJsCppAPIs::GetEditText(edit(a).GetEditORVObj(a)).ToStdString(), "ab");
    probe::ClearLog();
    // Hiding the focused field must take its focus away within the call, with the same two events
    // as a click elsewhere and no other field gaining focus.
    ORV::CCtrlBase(b).SetVisible(false);
    EXPECT_EQ(probe::Log(), (std::vector<std::string>{"editLoseFocus(b)", "killFocus(b)"}));
    orvengine::DestroyWindow(window);
}

}  // namespace
