// What the edit field and the number field look like with the Tarnby sample skin: the field
// normal, focused with text, with its default text, in password mode and disabled, and the
// number field with a value, drawn into PNG files in the build tree and compared with their
// reviewed references in tests/kernelctrls/reference/ (SnapshotCompare.h).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "OneControlWindow.h"
#include "SnapshotCompare.h"
#include "input/EditCtrl.h"
#include "input/NumberEdit.h"

namespace {

using skintest::OneControlWindow;
using ORV::StrWrapper;

struct Shot {
    friend void PrintTo(const Shot& shot, std::ostream* out) { *out << shot.name; }

    const char* name;
    const char* type;
    int width, height;
    std::function<void(OneControlWindow&)> prepare;
};

std::vector<Shot> AllShots() {
    return {
        {"editctrl_normal", "ORVEditCtrl", 120, 60, [](OneControlWindow&) {}},
        {"editctrl_focused_text", "ORVEditCtrl", 120, 60,
         [](OneControlWindow& ui) {
             CORVEditCtrl edit(ui.Ctrl());
             edit.SetCtrlFocus();
             edit.SetText(StrWrapper("Hello"));
         }},
        {"editctrl_default_text", "ORVEditCtrl", 120, 60,
         [](OneControlWindow& ui) { CORVEditCtrl(ui.Ctrl()).SetDefaultText(StrWrapper("Search")); }},
        {"editctrl_password", "ORVEditCtrl", 120, 60,
         [](OneControlWindow& ui) {
             CORVEditCtrl edit(ui.Ctrl());
             edit.SetUsePassWordMode(true);
             edit.SetText(StrWrapper("secret"));
         }},
        {"editctrl_disabled", "ORVEditCtrl", 120, 60,
         [](OneControlWindow& ui) {
             CORVEditCtrl(ui.Ctrl()).SetText(StrWrapper("Fixed"));
             ui.Ctrl().SetPropValue(StrWrapper("bDisable"), CORVValue(true), true);
         }},
        {"numberedit_value", "ORVNumberEdit", 120, 110,
         [](OneControlWindow& ui) { CORVNumberEdit(ui.Ctrl()).SetText(StrWrapper("128")); }},
    };
}

class EditSnapshotTest : public ::testing::TestWithParam<Shot> {};

TEST_P(EditSnapshotTest, MatchesItsReference) {
    const Shot& shot = GetParam();
    std::filesystem::create_directories(ORV_SNAPSHOT_DIR);
    const std::filesystem::path snapshot = std::filesystem::path(ORV_SNAPSHOT_DIR) / (std::string(shot.name) + ".png");
    {
        OneControlWindow ui(shot.type, shot.width, shot.height);
        ASSERT_FALSE(ui.control.IsNull());
        shot.prepare(ui);
        ui.Ctrl().ReDraw();
        ui.Work();
        ASSERT_TRUE(orvengine::WriteSnapshot(ui.window, snapshot.c_str()));
    }
    snapshottest::ExpectMatchesReference(snapshot, std::filesystem::path(ORV_REFERENCE_DIR) / (std::string(shot.name) + ".png"));
}

INSTANTIATE_TEST_SUITE_P(EditControls, EditSnapshotTest, ::testing::ValuesIn(AllShots()),
                         [](const ::testing::TestParamInfo<Shot>& info) { return std::string(info.param.name); });

}  // namespace
