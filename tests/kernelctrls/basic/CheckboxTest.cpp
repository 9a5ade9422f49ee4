// The check box through the engine: what a host sees of clicks in two- and three-state mode, the
// select state by number, and leaving three-state mode while half-checked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OneControlWindow.h"
#include "basic/Checkbox.h"
#include "frame/CtrlAccess.h"

namespace {

using skintest::CallbackLog;
using skintest::OneControlWindow;
using ORV::StrWrapper;

// What the host's custom-event handler saw: each event code with the select state that a
// temporary wrapper around the sender read at that moment, as the application reads it.
struct SeenEvent {
    int code;
    int state;
    bool operator==(const SeenEvent&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SeenEvent& e) { return out << e.code << ":" << e.state; }

struct HostCheckboxLog {
    std::vector<SeenEvent> events;

    CtrlEventHandler Handler() {
        return {this, [](void* context, int code, const ORV::CCtrlBase& sender) {
                    CORVCheckbox box(sender);
                    static_cast<HostCheckboxLog*>(context)->events.push_back({code, static_cast<int>(box.GetSelectState())});
                }};
    }
};

class CheckboxTest : public ::testing::Test {
protected:
    CheckboxTest() {
        box = ORV::CCtrlBase(ui.control);
        CtrlEventHandler handler = host.Handler();
        box.SetCustomEvent(&handler);
        box.SetCustomEvent_c(&values, &CallbackLog::Record);
    }

    // One click on the control; the events it raised, then forgotten.
    std::vector<SeenEvent> Click() {
        host.events.clear();
        values.events.clear();
        ui.ClickArea("Background");
        return host.events;
    }

    std::string ValueState() { return ui.Ctrl().GetCurValueState().ToStdString(); }

    OneControlWindow ui{"ORVCheckbox", 140, 50};
    CORVCheckbox box;
    HostCheckboxLog host;
    CallbackLog values;
};

TEST_F(CheckboxTest, StartsUnchecked) {
    EXPECT_EQ(box.GetSelectState(), 0);
    EXPECT_EQ(ValueState(), "Unchecked");
    EXPECT_FALSE(box.IsUseThreeState());
}

// Each click raises 65 then 66, both carrying the new state, which is already in place when they
// arrive.
TEST_F(CheckboxTest, ClickSequencesGiveTheNewStateToTheHost) {
    const struct {
        bool threeState;
        std::vector<int> states;
    } modes[] = {{false, {1, 0, 1, 0}}, {true, {1, 2, 0, 1, 2}}};
    for (const auto& mode : modes) {
        box.SetSelectState(0);
        box.SetUseThreeState(mode.threeState);
        for (size_t i = 0; i < mode.states.size(); ++i) {
            const int state = mode.states[i];
            EXPECT_EQ(Click(), (std::vector<SeenEvent>{{65, state}, {66, state}})) << "three-state " << mode.threeState << ", click " << i;
            EXPECT_EQ(values.events, (std::vector<std::pair<int, int>>{{65, state}, {66, state}}));
        }
    }
}

TEST_F(CheckboxTest, ClickOnTheIconOrTheTextCountsAsWell) {
    EXPECT_EQ(ui.CentreX("CheckIcon") < ui.CentreX("Text"), true);
    ui.ClickArea("CheckIcon");
    EXPECT_EQ(box.GetSelectState(), 1);
    ui.ClickArea("Text");
    EXPECT_EQ(box.GetSelectState(), 0);
}

TEST_F(CheckboxTest, SelectStateByNumber) {
    const struct {
        bool threeState;
        int before;
        int set;
        int read;
        const char* valueState;
    } cases[] = {
        {false, 0, 1, 1, "Checked"},      {false, 1, 0, 0, "Unchecked"},  {false, 1, 2, 0, "Unchecked"},
        {true, 0, 2, 2, "HalfChecked"},   {true, 2, 1, 1, "Checked"},     {false, 1, 3, 1, "Checked"},
        {false, 1, -1, 1, "Checked"},     {true, 2, 3, 2, "HalfChecked"}, {true, 0, -1, 0, "Unchecked"},
    };
    for (const auto& c : cases) {
        box.SetUseThreeState(true);
        box.SetSelectState(c.before);
        box.SetUseThreeState(c.threeState);
        box.SetSelectState(c.set);
        EXPECT_EQ(box.GetSelectState(), c.read) << c.threeState << " " << c.before << " -> " << c.set;
        EXPECT_EQ(ValueState(), c.valueState);
    }
    EXPECT_TRUE(host.events.empty()) << "setting the state raises no event";
}

TEST_F(CheckboxTest, CheckedStateShowsTheCheckedIcon) {
    const int x = ui.CentreX("CheckIcon"), y = ui.CentreY("CheckIcon");
    const uint32_t unchecked = orvengine::SnapshotPixel(ui.window, x, y);
    box.SetSelectState(1);
    ui.Work();
    const uint32_t checked = orvengine::SnapshotPixel(ui.window, x, y);
    EXPECT_NE(checked, unchecked) << "the check mark crosses the icon's centre";
    box.SetSelectState(0);
    ui.Work();
    EXPECT_EQ(orvengine::SnapshotPixel(ui.window, x, y), unchecked);
}

// Leaving three-state mode moves a half-checked box to "Unchecked", as SetSelectState(0) does:
// the control reads 0 and the next two-state click checks it.
TEST_F(CheckboxTest, LeavingThreeStateModeUnchecksAHalfCheckedBox) {
    box.SetUseThreeState(true);
    box.SetSelectState(2);
    ASSERT_EQ(box.GetSelectState(), 2);

    box.SetUseThreeState(false);
    EXPECT_FALSE(box.IsUseThreeState());
    EXPECT_EQ(box.GetSelectState(), 0);
    EXPECT_EQ(ValueState(), "Unchecked");
    EXPECT_EQ(ORV::AreaOf(box, "Background").GetCurAreaValueState(*box.GetJSObject()).ToStdString(), "Unchecked");
    EXPECT_TRUE(host.events.empty());

    EXPECT_EQ(Click(), (std::vector<SeenEvent>{{65, 1}, {66, 1}}));
    EXPECT_EQ(ValueState(), "Checked");
}

TEST_F(CheckboxTest, LeavingThreeStateModeKeepsOtherStates) {
    box.SetUseThreeState(true);
    box.SetSelectState(1);
    box.SetUseThreeState(false);
    EXPECT_EQ(box.GetSelectState(), 1);
}

// A value state a two-state click does not move (half-checked, set on the engine control
// directly, or one the template does not name) stays, and both events carry 0.
TEST_F(CheckboxTest, ClickLeavesAStateItDoesNotMoveAndReportsZero) {
    for (const char* state : {"HalfChecked", "DefaultValue"}) {
        ui.Ctrl().SetCurValueState(StrWrapper(state));
        const int reads = box.GetSelectState();
        EXPECT_EQ(Click(), (std::vector<SeenEvent>{{65, reads}, {66, reads}})) << state;
        EXPECT_EQ(values.events, (std::vector<std::pair<int, int>>{{65, 0}, {66, 0}})) << state;
        EXPECT_EQ(ValueState(), state);
    }
}

TEST_F(CheckboxTest, BackgroundImageAndColourSwitchTheDrawFlag) {
    box.SetBackgroundColor(ORV::UISTATE_NORMAL, ORV::Color(0xff102030u));
    EXPECT_TRUE(box.IsBgDrawColor());
    EXPECT_EQ(box.GetBackgroundColor(ORV::UISTATE_NORMAL).ToORVColor(), 0xff102030u);
    box.SetBackgroundImage(ORV::UISTATE_HOT, StrWrapper("module/images/checkBox_bg.png"));
    EXPECT_FALSE(box.IsBgDrawColor());
    EXPECT_EQ(box.GetBackgroundImage(ORV::UISTATE_HOT).ToStdString(), "module/images/checkBox_bg.png");
}

}  // namespace
