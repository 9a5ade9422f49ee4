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

#include "ControlShot.h"
#include "OneControlWindow.h"
#include "input/EditCtrl.h"
#include "input/NumberEdit.h"

namespace {

using skintest::OneControlWindow;
using ORV::StrWrapper;

using Shot = snapshottest::ControlShot;

std::vector<Shot> EditShots() {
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

TEST_P(EditSnapshotTest, MatchesItsReference) { snapshottest::DrawAndCompare(GetParam()); }

INSTANTIATE_TEST_SUITE_P(EditControls, EditSnapshotTest, ::testing::ValuesIn(EditShots()), snapshottest::ShotName);

}  // namespace
