// What the popup list and the combo box look like with the Tarnby sample skin, drawn into PNG
// files in the build tree and compared with their reviewed references in
// tests/kernelctrls/reference/ (SnapshotCompare.h).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ControlShot.h"
#include "OneControlWindow.h"
#include "lists/ComboBox.h"
#include "lists/PopupList.h"

namespace {

using skintest::OneControlWindow;

using Shot = snapshottest::ControlShot;

ORV::ORVArray Texts(std::initializer_list<const char*> texts) {
    ORV::ORVArray values;
    for (const char* text : texts) values.push_back(CORVValue(text));
    return values;
}

std::vector<Shot> PopupShots() {
    // A combo box showing "Beta", in a window just its size.
    auto combo = [](OneControlWindow& ui) {
        CORVComboBox box(ui.Ctrl());
        box.InsertItems(Texts({"Alpha", "Beta"}));
        box.SetSelectItem(1);
        ui.Work();
    };
    return {
        {"combobox_normal", "ORVComboBox", 100, 20, combo},
        {"combobox_hot", "ORVComboBox", 100, 20,
         [combo](OneControlWindow& ui) {
             combo(ui);
             ui.MoveTo(50, 10);
         }},
        {"combobox_pressed", "ORVComboBox", 100, 20,
         [combo](OneControlWindow& ui) {
             combo(ui);
             ui.MoveTo(50, 10);
             orvengine::InjectMouseDown(ui.window, 50, 10);  // on "Text": no popup ("bOnlyBtnPop")
         }},
        {"combobox_edit", "ORVComboBox", 100, 20,
         [combo](OneControlWindow& ui) {
             combo(ui);
             CORVComboBox(ui.Ctrl()).SetUseEditMode(true);
             ui.Click(30, 10);
             for (char c : std::string("Gam")) orvengine::InjectKeyChar(ui.window, c);
         }},
        // Three rows, the mouse over the second.
        {"popuplist_hot_row", "ORVPopupList", 100, 100,
         [](OneControlWindow& ui) {
             CORVPopupList list(ui.Ctrl());
             list.UpdateItems(Texts({"Alpha", "Beta", "Gamma"}));
             list.SetBackGroundColor(ORV::Color(0xc8, 0xc8, 0xc8, 0xff));
             ui.Work();
             ui.MoveTo(ui.CentreX("Beta"), ui.CentreY("Beta"));
         }},
    };
}

class PopupSnapshotTest : public ::testing::TestWithParam<Shot> {};

TEST_P(PopupSnapshotTest, MatchesItsReference) { snapshottest::DrawAndCompare(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Popups, PopupSnapshotTest, ::testing::ValuesIn(PopupShots()), snapshottest::ShotName);

}  // namespace
