// The extended button, made by a host in code and built by the engine: its property groups and
// areas, the area accessors before and after a clone, the per-state graphics of its UI-state
// components and the order in which mouse events and the disabled state reach the engine
// control and the components, the click, and the accessors.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "OneControlWindow.h"
#include "basic/ButtonEx.h"
#include "orv/CtrlCreation.h"
#include "orvengine/InspectComponents.h"

namespace {

using skintest::HostLog;
using ORV::StrWrapper;

// Area kind handed to every GetArea and GetGraphicByAreaAndName call in these tests.
constexpr int kAreaType = ORV::AREA_CTRL;

// Binds one host-made CORVButtonEx to an engine control in a 200 x 80 window. Tests act through
// `button` and read the engine's side through `control` and the orvengine inspection calls.
class ButtonExTest : public ::testing::Test {
protected:
    ButtonExTest() {
        window = orvengine::CreateTestWindow(200, 80, ORV_SKIN_FOLDER);
        // The engine control is built around the fixture's own object, so no second CORVButtonEx
        // is involved. The name "ex" comes back in the AccessConfig lines of the call log.
        control = ORV::CreateCtrlByPlugIn(ORV::CCtrlBase(orvengine::WindowRoot(window)), &button, StrWrapper("ex"),
                                          CORVButtonEx::GetScriptFunctionMap);
        // A constructor cannot use the ASSERT macros, which return from the function; a failed
        // creation is reported here and the test body still runs.
        EXPECT_FALSE(control.GetJSObject().IsNull());
        button.SetWidth(120);
        button.SetHeight(40);
        // Settles the layout at 120 x 40, so that a test can read pixels or inject mouse input
        // straight away.
        Work();
    }
    ~ButtonExTest() override {
        // Runs in the destructor's body, before the members are destroyed, so the button object
        // still exists while its control goes with the window.
        orvengine::DestroyWindow(window);
        // Recording and its log are not tied to a window. Both are reset here because later tests
        // compare the whole log and would otherwise see this test's entries.
        orvengine::RecordComponentCalls(false);
        orvengine::ClearComponentCallLog();
    }

    void Work() { orvengine::RunWindowWork(window); }
    // Reads the state by the engine control's handle and not through `button`, so a handle pushed
    // on the button does not change which control is asked.
    int StateOf(const char* area) const { return orvengine::AreaUIState(control.GetJSObject(), area); }
    ORV::ORVJSObject AreaHandle(const char* name) { return button.GetArea(StrWrapper(name), kAreaType).GetJSObject(); }
    // The button's current handle, for the area and graphic calls that want the control they work
    // on as an argument. It is a reference to the button's own handle, not a copy.
    const ORV::ORVJSObject& Handle() { return *button.GetJSObject(); }

    CORVButtonEx button;  // made by the host; it outlives the control
    ORV::ORVJSObject window;
    ORV::CCtrlBase control;
};

TEST_F(ButtonExTest, InitComponentsMakesFourGroupsUnderTheRootInOrder) {
    CPropGroup* root = button.GetRootGroup();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetName().ToStdString(), "Root");
    EXPECT_EQ(root->GetTitle().ToStdString(), "Ctrl Root Prop");
    EXPECT_EQ(root->GetParentGroup(), nullptr);
    // Listed in the expected order of creation: entry i is compared with GetSubGroup(i), so
    // swapping two groups fails even if all four exist.
    const struct {
        const char* name;
        const char* title;
    } expected[] = {{"Base", "控件属性"}, {"Icon", "图标属性"}, {"TextProp", "文字属性"}, {"Background", "背景属性"}};
    // Stops the test on a wrong count, so the loop asks only for indexes 0 to 3.
    ASSERT_EQ(root->GetSubGroupCount(), 4);
    for (int i = 0; i < 4; ++i) {
        CPropGroup* group = root->GetSubGroup(i);
        ASSERT_NE(group, nullptr) << i;
        EXPECT_EQ(group->GetName().ToStdString(), expected[i].name);
        EXPECT_EQ(group->GetTitle().ToStdString(), expected[i].title);
        EXPECT_EQ(group->GetParentGroup(), root);
    }
}

TEST_F(ButtonExTest, IconAndTextAreChildrenOfTheBackgroundAndTheVariablesHoldTheirWrappers) {
    ORV::CArea background = button.GetArea(StrWrapper("Background"), kAreaType);
    ASSERT_FALSE(background.GetJSObject().IsNull());
    EXPECT_TRUE(background.GetParentArea(Handle()).GetJSObject().IsNull()) << "a top-level area";
    ASSERT_EQ(background.GetChildAreaCount(Handle()), 2);
    // The index order is part of the check: the icon is child 0 and the text child 1.
    EXPECT_EQ(background.GetChildAreaByIndex(Handle(), 0).GetJSObject(), AreaHandle("Icon"));
    EXPECT_EQ(background.GetChildAreaByIndex(Handle(), 1).GetJSObject(), AreaHandle("Text"));

    // Compares engine handles, not wrapper addresses: the member variables and the lookup by name
    // may use different wrappers but must name the same area.
    EXPECT_EQ(button.GetBgArea()->GetJSObject(), background.GetJSObject());
    EXPECT_EQ(button.GetIconArea()->GetJSObject(), AreaHandle("Icon"));
    EXPECT_EQ(button.GetTextArea()->GetJSObject(), AreaHandle("Text"));

    // The layouts: the background and the text fill their parents, the icon is a 20 x 20 square
    // at the left, centred vertically.
    button.SetIconVisible(true);
    // The icon starts hidden, so it is shown and the window's work run before its rectangle is
    // read.
    Work();
    EXPECT_EQ(orvengine::AreaRect(control.GetJSObject(), "Background"), ORV::Rect(0, 0, 120, 40));
    EXPECT_EQ(orvengine::AreaRect(control.GetJSObject(), "Text"), ORV::Rect(0, 0, 120, 40));
    // The numbers are left, top, right and bottom. Centring 20 in a height of 40 leaves (40 - 20)
    // / 2 = 10 above, hence top 10 and bottom 30.
    EXPECT_EQ(orvengine::AreaRect(control.GetJSObject(), "Icon"), ORV::Rect(0, 10, 20, 30));
}

TEST_F(ButtonExTest, TextAndIconVisibility) {
    EXPECT_TRUE(button.IsTextVisible());
    EXPECT_FALSE(button.IsIconVisible()) << "\"iconVisible\" starts false and the engine's link hides the icon";

    button.SetTextVisible(false);
    EXPECT_FALSE(button.IsTextVisible());

    button.SetIconVisible(true);
    // The method has to move the area and the property together; the next two checks read one
    // each.
    EXPECT_TRUE(button.IsIconVisible());
    EXPECT_TRUE(button.GetPropValue(StrWrapper("iconVisible")).AsBool());

    // The property alone moves the icon's area, through the link to the icon's component.
    button.SetPropValue(StrWrapper("iconVisible"), CORVValue(false), true);
    EXPECT_FALSE(button.IsIconVisible());
}

// A clone's area variables are wrappers of its own naming its own copies of the areas; the
// source keeps its wrappers, and the ownership of its areas.
TEST_F(ButtonExTest, AreaAccessorsReuseTheirWrapperAndAClonesNameItsOwnAreas) {
    // The address is kept as well as the handle: the test tells reuse of the same wrapper from a
    // new wrapper that names the same area.
    ORV::CArea* first = button.GetBgArea();
    EXPECT_EQ(button.GetBgArea(), first);
    const ORV::ORVJSObject area = first->GetJSObject();
    ASSERT_TRUE(first->IsOwned());

    ORV::CCtrlBase copy = button.Clone(ORV::CCtrlBase(), false, false, StrWrapper("copy"));
    ASSERT_FALSE(copy.GetJSObject().IsNull());
    // From here to PopJSObject the button's accessors answer for the clone. The pop has to come
    // before the source is checked again, or those checks would read the clone's wrappers.
    button.PushJSObject(copy.GetJSObject());
    ORV::CArea* cloned = button.GetBgArea();
    ORV::CArea* again = button.GetBgArea();
    // A second area is taken from the clone, so that the owner check below does not rest on the
    // background alone.
    const ORV::ORVJSObject clonesText = button.GetTextArea()->GetJSObject();
    button.PopJSObject();

    EXPECT_NE(cloned, first);
    EXPECT_EQ(again, cloned);
    EXPECT_FALSE(cloned->GetJSObject().IsNull());
    EXPECT_NE(cloned->GetJSObject(), area);
    // The owner shows that the handle is really part of the clone; being different from the
    // source's handle would not prove that.
    EXPECT_EQ(cloned->GetOwnerControl(cloned->GetJSObject()).GetJSObject(), copy.GetJSObject());
    EXPECT_EQ(cloned->GetName(cloned->GetJSObject()).ToStdString(), "Background");
    EXPECT_EQ(ORV::CArea(clonesText).GetOwnerControl(clonesText).GetJSObject(), copy.GetJSObject());
    EXPECT_FALSE(cloned->IsOwned()) << "the clone's copy of the area belongs to its tree";
    EXPECT_TRUE(first->IsOwned()) << "the source keeps its ownership";
    EXPECT_EQ(button.GetBgArea(), first);
    EXPECT_EQ(first->GetJSObject(), area);
}

TEST_F(ButtonExTest, BackColourLeavesTheDrawWithColourFlag) {
    // Both flag values are tried because SetBackColor must neither set nor clear it. The order
    // matters: the loop ends with true, and the pixel checks below need drawing with colour
    // switched on.
    for (bool drawColor : {false, true}) {
        button.SetDrawColor(drawColor);
        button.SetBackColor(ORV::UISTATE_HOT, ORV::Color(0xff00ff00u));
        EXPECT_EQ(button.IsDrawColor(), drawColor);
        EXPECT_EQ(button.GetBackColor(ORV::UISTATE_HOT).ToORVColor(), 0xff00ff00u);
    }
    // Only the hot state's colour was written, so the normal state still reads opaque blue.
    EXPECT_EQ(button.GetBackColor(ORV::UISTATE_NORMAL).ToORVColor(), 0xff0000ffu) << "the property's default";

    // Drawing with colour: the state's colour graphic, switched by the component.
    Work();
    // No mouse move has been injected yet, so this is the normal state's blue. The move to the
    // same pixel then has to turn it green.
    EXPECT_EQ(orvengine::SnapshotPixel(window, 4, 4), 0xff0000ffu);
    orvengine::InjectMouseMove(window, 4, 4);
    Work();
    EXPECT_EQ(orvengine::SnapshotPixel(window, 4, 4), 0xff00ff00u);
}

TEST_F(ButtonExTest, StartsWithThePicturesAndTheyFollowTheMouse) {
    EXPECT_FALSE(button.IsDrawColor()) << "OnFinishCreate read the undeclared \"showClrBg\" as false";
    // Baseline for the last check, taken before any mouse input.
    const uint32_t normal = orvengine::SnapshotPixel(window, 4, 4);
    // The shift leaves the alpha byte; 0 would mean that nothing was drawn there, and the later
    // comparison with the hot picture would say little.
    ASSERT_NE(normal >> 24, 0u) << "the normal state shows the skin's button picture";

    // The steps build on each other in one window. Releasing gives hot, not normal, because the
    // pointer is still over the button; (180, 70) lies outside the 120 x 40 button but inside the
    // window.
    const struct {
        const char* step;
        int x, y;
        bool press, release;
        int state;
    } steps[] = {{"over", 60, 20, false, false, ORV::UISTATE_HOT},
                 {"pressed", 60, 20, true, false, ORV::UISTATE_PRESS},
                 {"released", 60, 20, false, true, ORV::UISTATE_HOT},
                 {"away", 180, 70, false, false, ORV::UISTATE_NORMAL}};
    for (const auto& s : steps) {
        // Each step moves first, so a press or release happens where the pointer already is.
        orvengine::InjectMouseMove(window, s.x, s.y);
        if (s.press) orvengine::InjectMouseDown(window, s.x, s.y);
        if (s.release) orvengine::InjectMouseUp(window, s.x, s.y);
        EXPECT_EQ(StateOf("Background"), s.state) << s.step;
        EXPECT_EQ(StateOf("Text"), s.state) << s.step;
        EXPECT_EQ(StateOf("Icon"), s.state) << s.step << ": the icon takes no mouse and shows its parent's state";
    }
    // The last step left the pointer outside, so this move enters the button afresh and makes it
    // hot.
    orvengine::InjectMouseMove(window, 4, 4);
    Work();
    EXPECT_NE(orvengine::SnapshotPixel(window, 4, 4), normal) << "the hot picture";
}

TEST_F(ButtonExTest, MouseEventsReachTheEngineControlBeforeAnyComponent) {
    struct Probe {
        // Starts at a value the log size will not reach. If the handler never ran, the check for 0
        // below would fail; a start value of 0 would let it pass.
        size_t logAtHandler = std::numeric_limits<size_t>::max();
    } probe;
    // The lambda captures nothing and reaches the probe through the context pointer. It notes how
    // many component calls were logged by the time the handler ran.
    CtrlEventHandler handler{&probe, [](void* context, int, const ORV::CCtrlBase&) {
                                 static_cast<Probe*>(context)->logAtHandler = orvengine::ComponentCallLog().size();
                             }};
    button.SetMouseEvent(&handler);
    // Switched on only now, so the log holds nothing but the calls of the one event dispatched
    // below.
    orvengine::RecordComponentCalls(true);

    button.DispatchMouseEvent(ORV::MOUSE_MOVE, 10, 12);

    EXPECT_EQ(probe.logAtHandler, 0u) << "the host's handler ran before any component was told";
    // The whole log is compared, so an extra call, a missing one or another order fails:
    // background, text, then icon, each with the same coordinates.
    EXPECT_EQ(orvengine::ComponentCallLog(),
              (std::vector<std::string>{"HandleMouseEvent backAreaState type=3 x=10 y=12",
                                        "HandleMouseEvent textAreaState type=3 x=10 y=12",
                                        "HandleMouseEvent iconAreaState type=3 x=10 y=12"}));
    EXPECT_EQ(StateOf("Background"), ORV::UISTATE_HOT);
}

TEST_F(ButtonExTest, DisabledStateReachesTheComponentsBeforeTheEngineControl) {
    orvengine::RecordComponentCalls(true);
    button.SetDisabled(true);
    EXPECT_TRUE(button.IsDisabled());
    button.SetDisabled(false);
    // "controlDisabled" proves the order. It still reads 0 while the components are being disabled
    // and still 1 while they are being enabled, so the engine control changes after all three.
    EXPECT_EQ(orvengine::ComponentCallLog(),
              (std::vector<std::string>{"SetComponentDisabled backAreaState disabled=1 controlDisabled=0",
                                        "SetComponentDisabled textAreaState disabled=1 controlDisabled=0",
                                        "SetComponentDisabled iconAreaState disabled=1 controlDisabled=0",
                                        "SetComponentDisabled backAreaState disabled=0 controlDisabled=1",
                                        "SetComponentDisabled textAreaState disabled=0 controlDisabled=1",
                                        "SetComponentDisabled iconAreaState disabled=0 controlDisabled=1"}));

    // A disabled component shows its "disable" graphics even while its control takes input.
    button.SetDisabled(true);
    EXPECT_EQ(StateOf("Background"), ORV::UISTATE_DISABLE);
    // Goes to the engine control through a plain CCtrlBase and not through the button, so the
    // components are not told and stay disabled. The hover that follows must therefore not turn
    // them hot.
    ORV::CCtrlBase(control).SetDisabled(false);
    orvengine::InjectMouseMove(window, 60, 20);
    EXPECT_EQ(StateOf("Background"), ORV::UISTATE_DISABLE);
    EXPECT_EQ(StateOf("Text"), ORV::UISTATE_DISABLE);
}

TEST_F(ButtonExTest, ClickRaisesCustomEvent16) {
    HostLog custom;
    CtrlEventHandler handler = custom.Handler();
    button.SetCustomEvent(&handler);
    orvengine::InjectMouseMove(window, 60, 20);
    orvengine::InjectMouseDown(window, 60, 20);
    orvengine::InjectMouseUp(window, 60, 20);
    // Compares the full list, so the move, the press and the release together must raise exactly
    // one custom event.
    EXPECT_EQ(custom.codes, std::vector<int>{CORVButtonEx::kClickEvent});
}

TEST_F(ButtonExTest, GetArrayGivesOneTwoThree) {
    ORV::ORVArray values = button.GetArray();
    // Has to hold before the loop indexes the array.
    ASSERT_EQ(values.GetCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(values[i].GetDataType(), CORVValue::DT_INT);
        EXPECT_EQ(values[i].AsInt(), i + 1);
    }
}

TEST_F(ButtonExTest, TextsArePerStateAndFollowTheirProperties) {
    EXPECT_EQ(button.GetText(ORV::UISTATE_NORMAL).ToStdString(), "button");
    button.SetText(ORV::UISTATE_HOT, StrWrapper("Hot"));
    EXPECT_EQ(button.GetText(ORV::UISTATE_HOT).ToStdString(), "Hot");
    EXPECT_EQ(button.GetText(ORV::UISTATE_NORMAL).ToStdString(), "button");

    // Goes through the property instead of SetText. The text is the first of the fields separated
    // by semicolons, so GetText for the pressed state must give "Down".
    button.SetPropValue(StrWrapper("sBtnPreText"),
                        CORVValue("Down;微软雅黑;12;0xff000000;center;middle;false;false;0;0;false;false;false;false;"),
                        true);
    EXPECT_EQ(button.GetText(ORV::UISTATE_PRESS).ToStdString(), "Down");
}

TEST_F(ButtonExTest, TextOffsetsAreTheNormalTextStyles) {
    ORV::ORVJSObject* style = button.GetTextStyle(ORV::UISTATE_NORMAL);
    ASSERT_NE(style, nullptr);
    // FromHandle gives null for a handle that is not a text style, so this checks the kind of
    // object before the offsets are used.
    ASSERT_NE(CTextStyle::FromHandle(*style), nullptr);
    // Two different values, one of them negative, so that mixing up the directions or dropping the
    // sign would show.
    button.SetTextOffset(true, 5);
    button.SetTextOffset(false, -3);
    EXPECT_EQ(button.GetTextOffset(true), 5);
    EXPECT_EQ(button.GetTextOffset(false), -3);
    ORV::ORVJSObject* hot = button.GetTextStyle(ORV::UISTATE_HOT);
    ASSERT_NE(hot, nullptr);
    EXPECT_EQ(CTextStyle::FromHandle(*hot)->GetHorzOffset(*hot), 0) << "only the normal state's style moved";
}

// The style accessors return a null pointer for a state that has no graphics, so a caller must
// test the result before dereferencing it, as these tests do where they go on to use it.
TEST_F(ButtonExTest, StyleObjectsOfStatesWithAndWithoutGraphics) {
    EXPECT_NE(button.GetBackImageStyle(ORV::UISTATE_DISABLE), nullptr);
    EXPECT_NE(button.GetIconImageStyle(ORV::UISTATE_PRESS), nullptr);
    EXPECT_EQ(CTextStyle::FromHandle(*button.GetIconImageStyle(ORV::UISTATE_PRESS)), nullptr) << "a picture's style";
    // The components carry no graphics for "selected" (6).
    EXPECT_EQ(button.GetIconImageStyle(ORV::UISTATE_SELECTED), nullptr);
    EXPECT_EQ(button.GetBackImageStyle(ORV::UISTATE_SELECTED), nullptr);
    EXPECT_EQ(button.GetTextStyle(ORV::UISTATE_SELECTED), nullptr);
}

// The state's background picture changes; unlike the button's, the draw-with-colour flag stays.
TEST_F(ButtonExTest, BackImageSetsTheStatesPicture) {
    const StrWrapper path("module/images/checkBox_bg.png");
    button.SetBackImage(ORV::UISTATE_HOT, path);
    // Reads the path from the "bgImg" graphic of one state, so the hot state's change and the
    // untouched normal state can be checked the same way.
    auto picture = [&](int state) {
        return ORV::CImageGraphic(button.GetGraphicByAreaAndName(StrWrapper("Background"), StrWrapper("bgImg"), state,
                                                                 kAreaType))
            .GetPicturePath(Handle())
            .ToStdString();
    };
    EXPECT_EQ(picture(ORV::UISTATE_HOT), path.ToStdString());
    EXPECT_EQ(picture(ORV::UISTATE_NORMAL), "module/images/button_bg.png");
    EXPECT_FALSE(button.IsDrawColor()) << "the flag stays as it was";
}

TEST_F(ButtonExTest, IconLayoutFollowsItsMethodsAndItsProperties) {
    EXPECT_EQ(button.GetIconWidth(), 20);
    EXPECT_EQ(button.GetIconHeight(), 20);
    // Width and height differ here, so swapped arguments would be noticed; the defaults are both
    // 20.
    button.SetIconSize(24, 16);
    EXPECT_EQ(button.GetIconWidth(), 24);
    EXPECT_EQ(button.GetIconHeight(), 16);

    button.SetIconOffset(true, 7);
    button.SetIconOffset(false, 2);
    EXPECT_EQ(button.GetIconOffset(true), 7);
    // Changing the horizontal alignment drops the horizontal offset from 7 to 0, in the layout and
    // in "iIconHorValue". The vertical offset of 2 must survive.
    button.SetIconAlignType(true, StrWrapper("right"));
    EXPECT_EQ(button.GetIconOffset(true), 0) << "the offset property went to 0 and drives the layout";
    EXPECT_EQ(button.GetPropValue(StrWrapper("iIconHorValue")).AsInt(), 0);
    EXPECT_EQ(button.GetIconOffset(false), 2);

    // The other direction: the property is written and the method has to read the new width.
    button.SetPropValue(StrWrapper("iIconWidth"), CORVValue(30), true);
    EXPECT_EQ(button.GetIconWidth(), 30);
    button.SetIconVisible(true);
    Work();
    const ORV::Rect icon = orvengine::AreaRect(control.GetJSObject(), "Icon");
    // With the offset reset to 0 the icon ends at the button's right edge, 120, and its width of
    // 30 puts the left edge at 90. A leftover offset of 7 would move it.
    EXPECT_EQ(icon.right, 120) << "right-aligned";
    EXPECT_EQ(icon.GetWidth(), 30);
}

// A clone shares the components and keeps an object of its own in each: its areas switch alone.
TEST_F(ButtonExTest, AClonesAreasSwitchOnTheirOwn) {
    ORV::CCtrlBase copy = button.Clone(ORV::CCtrlBase(), false, true, StrWrapper("copy"));
    ASSERT_FALSE(copy.GetJSObject().IsNull());
    Work();
    orvengine::InjectMouseMove(window, 60, 20);  // the clone lies on top of its source
    // The point lies within both controls. The clone's state is read by the clone's own handle,
    // and StateOf then shows that the source did not switch along with it.
    EXPECT_EQ(orvengine::AreaUIState(copy.GetJSObject(), "Background"), ORV::UISTATE_HOT);
    EXPECT_EQ(StateOf("Background"), ORV::UISTATE_NORMAL);
}

TEST_F(ButtonExTest, ScriptFunctionsAreAllTheMethodsButGetArray) {
    ORV::ScriptFunctionMap* map = CORVButtonEx::GetScriptFunctionMap();
    ASSERT_NE(map, nullptr);
    // An exact count, so it has to be updated whenever a script function is added or removed.
    EXPECT_EQ(map->size(), 25u);
    EXPECT_EQ(map->count("GetArray"), 0u);
    ASSERT_EQ(map->count("SetText"), 1u);
    CORVValue args[] = {CORVValue(ORV::UISTATE_HOT), CORVValue("From a script")}, result;
    // Calls the entry as a script call would arrive: the object as its plug-in interface, the
    // number of arguments, the arguments and a place for the result.
    EXPECT_TRUE(map->at("SetText")(static_cast<IORVCtrlPlugIn*>(&button), 2, args, &result));
    EXPECT_EQ(button.GetText(ORV::UISTATE_HOT).ToStdString(), "From a script");
    // GetTextStyle's result carries the style object's handle.
    CORVValue state(ORV::UISTATE_NORMAL), styleResult;
    map->at("GetTextStyle")(static_cast<IORVCtrlPlugIn*>(&button), 1, &state, &styleResult);
    EXPECT_EQ(styleResult.AsObject(), *button.GetTextStyle(ORV::UISTATE_NORMAL));
}

// The default constructor sets the flag that Reserved5 reports and registers the definitions
// once; the constructor from a control and the assignment copy its handle; a copy takes the
// handle and the flag but not the source's handle stack.
TEST_F(ButtonExTest, Construction) {
    const int index = button.GetMemberVarDefIndex();
    // An index of -1 means that no member variable definitions are registered.
    EXPECT_NE(index, -1);
    EXPECT_TRUE(button.Reserved5()) << "the default constructor sets the flag";

    CORVButtonEx made;
    EXPECT_TRUE(made.Reserved5());
    // GetJSObject gives a pointer to the handle; for an object not yet bound the pointer is usable
    // and the handle behind it is null.
    EXPECT_TRUE(made.GetJSObject()->IsNull());
    CORVButtonEx bound(control);
    EXPECT_FALSE(bound.Reserved5());
    EXPECT_EQ(*bound.GetJSObject(), control.GetJSObject());
    EXPECT_EQ(made.GetMemberVarDefIndex(), index) << "registered once";
    EXPECT_EQ(bound.GetMemberVarDefIndex(), index);
    made = control;
    EXPECT_EQ(*made.GetJSObject(), control.GetJSObject());
    EXPECT_TRUE(made.Reserved5()) << "assignment takes the handle only";

    // Any handle other than the control's would do; the icon's area only supplies one that is not
    // null.
    const ORV::ORVJSObject other = AreaHandle("Icon");
    button.PushJSObject(other);
    // Copied while the pushed handle is on top, so the copy takes that one and not the control's.
    CORVButtonEx copy(button);
    EXPECT_EQ(*copy.GetJSObject(), other);
    EXPECT_TRUE(copy.Reserved5());
    // The same pop gives different results: the copy has nothing beneath and ends with a null
    // handle, while the source returns to the control.
    copy.PopJSObject();
    EXPECT_TRUE(copy.GetJSObject()->IsNull()) << "the copy has no stack to fall back on";
    button.PopJSObject();
    EXPECT_EQ(*button.GetJSObject(), control.GetJSObject()) << "the source's stack is its own";
}

// What the class overrides: its names and style type, the configuration calls that reach the
// engine control (AccessConfig with both flags set, GenerateTemplateJson without), and the size
// notification, which does nothing.
TEST_F(ButtonExTest, TheOverriddenOperations) {
    // The type name is "ORVButton" although the class is CORVButtonEx, so the name does not tell
    // the two apart.
    EXPECT_EQ(button.GetTypeName().ToStdString(), "ORVButton");
    EXPECT_EQ(button.GetPreStyleType(), 2);

    orvengine::RecordComponentCalls(true);
    // Tries all four flag combinations and passes 42 only when both are set, 7 otherwise. The
    // single "value=int 42" line in the log thus shows which call got through.
    for (bool write : {false, true})
        for (bool full : {false, true}) button.AccessConfig(write, CORVValue(write && full ? 42 : 7), full);
    // Only its address matters: a value that can be recognised when the log prints it.
    int marker = 0;
    // Both calls return true, but only the one with false leaves a line in the log, so the result
    // does not tell whether the engine control was reached.
    EXPECT_TRUE(button.GenerateTemplateJson(true, CORVValue(static_cast<void*>(&marker))));
    EXPECT_TRUE(button.GenerateTemplateJson(false, CORVValue(static_cast<void*>(&marker))));
    // The log prints the pointer as text, so the expected line is built with the same address at
    // run time.
    char pointer[32];
    std::snprintf(pointer, sizeof pointer, "%p", static_cast<void*>(&marker));
    EXPECT_EQ(orvengine::ComponentCallLog(),
              (std::vector<std::string>{"AccessConfig ex write=1 full=1 value=int 42",
                                        std::string("AccessConfig ex write=0 full=0 value=pointer ") + pointer}));

    // Recording stays on and only the old lines go, so an empty log at the end means that no
    // recorded call was made.
    orvengine::ClearComponentCallLog();
    const ORV::Rect before = button.GetRect();
    // The sizes passed differ from the button's 120 x 40, so a handler that applied them would
    // change the rectangle compared below.
    button.OnReserved83(10, 10);  // the engine's size notification
    Work();
    EXPECT_EQ(button.GetRect(), before);
    EXPECT_TRUE(orvengine::ComponentCallLog().empty());
}

}  // namespace
