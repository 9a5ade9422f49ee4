// What the five basic kernel controls look like with the Tarnby sample skin: each is drawn in its
// normal, hot and pressed states (and checked or selected where it has that) into PNG files in
// the build tree, and every state's picture is compared with its reviewed reference,
// tests/kernelctrls/reference/<control>_<state>.png, within a tolerance, so that font
// rasterisation differences between machines pass. ORV_UPDATE_REFERENCES=1 in the environment
// writes the references anew.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "OneControlWindow.h"
#include "SnapshotCompare.h"
#include "orv/Objects.h"

namespace {

using skintest::OneControlWindow;

// Puts the window's one control into a state, as a user's mouse would.
using StateSetup = std::function<void(OneControlWindow&)>;

void Normal(OneControlWindow&) {}
void Hot(OneControlWindow& ui) { ui.MoveTo(ui.CentreX("Background"), ui.CentreY("Background")); }
void Pressed(OneControlWindow& ui) { ui.Press(ui.CentreX("Background"), ui.CentreY("Background")); }
// Clicked, then the mouse leaves the window.
void Clicked(OneControlWindow& ui) {
    ui.ClickArea("Background");
    ui.MoveTo(-10, -10);
}

// The same for controls whose only top-level area is "Text".
void TextHot(OneControlWindow& ui) { ui.MoveTo(ui.CentreX("Text"), ui.CentreY("Text")); }
void TextPressed(OneControlWindow& ui) { ui.Press(ui.CentreX("Text"), ui.CentreY("Text")); }

struct State {
    const char* name;
    StateSetup setup;
};

struct ControlShots {
    friend void PrintTo(const ControlShots& shots, std::ostream* out) { *out << shots.name; }

    const char* name;  // file names: <name>_<state>.png
    const char* type;
    int width, height;  // the template's size
    std::vector<State> states;
    StateSetup prepare = Normal;
};

// The link label's texts look alike in every state by default; a link's usual looks show that
// each state draws its own text.
void StyleLink(OneControlWindow& ui) {
    ORV::CCtrlBase control = ui.Ctrl();
    control.SetPropValue(ORV::StrWrapper("sTextContent"),
                         CORVValue("Tarnby;微软雅黑;12;0xff1a5fb4;center;middle;false;false;0;0;false;false;false;false;"), true);
    control.SetPropValue(ORV::StrWrapper("sTextContentHot"),
                         CORVValue("Tarnby;微软雅黑;12;0xff3584e4;center;middle;false;false;0;0;true;false;false;false;"), true);
    control.SetPropValue(ORV::StrWrapper("sTextContentPress"),
                         CORVValue("Tarnby;微软雅黑;12;0xff0b3b7a;center;middle;false;false;0;0;true;false;false;false;"), true);
}

std::vector<ControlShots> AllShots() {
    return {
        {"button", "ORVButton", 120, 40, {{"normal", Normal}, {"hot", Hot}, {"pressed", Pressed}}},
        {"checkbox", "ORVCheckbox", 100, 30,
         {{"normal", Normal}, {"hot", Hot}, {"pressed", Pressed}, {"checked", Clicked}}},
        {"radiobox", "ORVRadiobox", 100, 30,
         {{"normal", Normal}, {"hot", Hot}, {"pressed", Pressed}, {"selected", Clicked}}},
        {"label", "ORVLabel", 300, 100, {{"normal", Normal}, {"hot", TextHot}, {"pressed", TextPressed}}},
        {"linklabel", "ORVLinkLabel", 300, 100, {{"normal", Normal}, {"hot", TextHot}, {"pressed", TextPressed}},
         StyleLink},
    };
}

std::filesystem::path SnapshotPath(const ControlShots& shots, const char* state) {
    return std::filesystem::path(ORV_SNAPSHOT_DIR) / (std::string(shots.name) + "_" + state + ".png");
}

std::filesystem::path ReferencePath(const ControlShots& shots, const char* state) {
    return std::filesystem::path(ORV_REFERENCE_DIR) / (std::string(shots.name) + "_" + state + ".png");
}

class SnapshotTest : public ::testing::TestWithParam<ControlShots> {};

// The tolerance lets a few glyph edges differ; a check mark (some 30 pixels) or a state's other
// picture is well beyond it.
TEST_P(SnapshotTest, EveryStateMatchesItsReference) {
    const ControlShots& shots = GetParam();
    std::filesystem::create_directories(ORV_SNAPSHOT_DIR);
    for (const State& state : shots.states) {
        SCOPED_TRACE(state.name);
        OneControlWindow ui(shots.type, shots.width, shots.height);
        ASSERT_FALSE(ui.control.IsNull());
        shots.prepare(ui);
        state.setup(ui);
        ui.Work();
        const std::filesystem::path snapshot = SnapshotPath(shots, state.name);
        ASSERT_TRUE(orvengine::WriteSnapshot(ui.window, snapshot.c_str()));
        snapshottest::ExpectMatchesReference(snapshot, ReferencePath(shots, state.name));
    }
}

INSTANTIATE_TEST_SUITE_P(BasicControls, SnapshotTest, ::testing::ValuesIn(AllShots()),
                         [](const ::testing::TestParamInfo<ControlShots>& info) { return std::string(info.param.name); });

// The snapshots do show the skin's pictures: the button's normal background is not empty.
TEST(SnapshotSkin, ButtonDrawsTheSkinsBackgroundPicture) {
    OneControlWindow ui("ORVButton", 120, 40);
    ui.Work();
    EXPECT_EQ(orvengine::SnapshotPixel(ui.window, 5, 20) >> 24, 0xffu);
}

}  // namespace
