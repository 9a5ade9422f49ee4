// What the popup list and the combo box look like with the Tarnby sample skin, drawn into PNG
// files in the build tree and compared with their reviewed references in
// tests/kernelctrls/reference/ (SnapshotCompare.h).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "OneControlWindow.h"
#include "SnapshotCompare.h"
#include "lists/ComboBox.h"
#include "lists/PopupList.h"

namespace {

using skintest::OneControlWindow;

// One picture to take: the control, its window size and the steps that bring it into the wanted
// state. The name also serves as file name and gtest suffix, so it must be unique and hold only
// letters, digits and underscores.
struct Shot {
    friend void PrintTo(const Shot& shot, std::ostream* out) { *out << shot.name; }

    const char* name;
    const char* type;
    int width, height;
    std::function<void(OneControlWindow&)> prepare;
};

ORV::ORVArray Texts(std::initializer_list<const char*> texts) {
    ORV::ORVArray values;
    for (const char* text : texts) values.push_back(CORVValue(text));
    return values;
}

std::vector<Shot> AllShots() {
    // A combo box showing "Beta", in a window just its size.
    auto combo = [](OneControlWindow& ui) {
        CORVComboBox box(ui.Ctrl());
        box.InsertItems(Texts({"Alpha", "Beta"}));
        // Indexes start at 0, so 1 picks "Beta".
        box.SetSelectItem(1);
        ui.Work();
    };
    // The lambdas copy combo because they run after this function has returned and its locals are
    // gone.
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
             // The button is never released, so the snapshot shows the held state.
             orvengine::InjectMouseDown(ui.window, 50, 10);  // on "Text": no popup ("bOnlyBtnPop")
         }},
        {"combobox_edit", "ORVComboBox", 100, 20,
         [combo](OneControlWindow& ui) {
             combo(ui);
             CORVComboBox(ui.Ctrl()).SetUseEditMode(true);
             // Keys go to the window rather than to a control, so the click inside the box comes
             // before the typing.
             ui.Click(30, 10);
             for (char c : std::string("Gam")) orvengine::InjectKeyChar(ui.window, c);
         }},
        // Three rows, the mouse over the second.
        {"popuplist_hot_row", "ORVPopupList", 100, 100,
         [](OneControlWindow& ui) {
             CORVPopupList list(ui.Ctrl());
             list.UpdateItems(Texts({"Alpha", "Beta", "Gamma"}));
             list.SetBackGroundColor(ORV::Color(0xc8, 0xc8, 0xc8, 0xff));
             // The rows need a layout before the next line can read the area named "Beta" and aim
             // at its centre.
             ui.Work();
             ui.MoveTo(ui.CentreX("Beta"), ui.CentreY("Beta"));
         }},
    };
}

class ListSnapshotTest : public ::testing::TestWithParam<Shot> {};

TEST_P(ListSnapshotTest, MatchesItsReference) {
    const Shot& shot = GetParam();
    std::filesystem::create_directories(ORV_SNAPSHOT_DIR);
    const std::filesystem::path snapshot = std::filesystem::path(ORV_SNAPSHOT_DIR) / (std::string(shot.name) + ".png");
    {
        OneControlWindow ui(shot.type, shot.width, shot.height);
        // The window's constructor only records a failed creation, so the test must stop here
        // before prepare uses a null control.
        ASSERT_FALSE(ui.control.IsNull());
        shot.prepare(ui);
        ui.Ctrl().ReDraw();
        ui.Work();
        ASSERT_TRUE(orvengine::WriteSnapshot(ui.window, snapshot.c_str()));
    }
    // The window is gone by now; only the files are compared. A fully drawn 100 x 20 box may
    // differ in 12 pixels, as 2000 / 200 = 10 is below the floor, and a 100 x 100 list in 50.
    snapshottest::ExpectMatchesReference(snapshot, std::filesystem::path(ORV_REFERENCE_DIR) / (std::string(shot.name) + ".png"));
}

// AllShots runs while gtest registers tests, so engine calls belong inside the prepare lambdas.
INSTANTIATE_TEST_SUITE_P(Lists, ListSnapshotTest, ::testing::ValuesIn(AllShots()),
                         [](const ::testing::TestParamInfo<Shot>& info) { return std::string(info.param.name); });

}  // namespace
