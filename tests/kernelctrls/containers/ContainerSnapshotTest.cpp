// What the form, the title-bar form and the tab control look like with the Tarnby sample skin,
// drawn into PNG files in the build tree and compared with their reviewed references in
// tests/kernelctrls/reference/ (SnapshotCompare.h). The tab's open popup is drawn on the screen
// picture, where popups show above their window.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ControlShot.h"
#include "OneControlWindow.h"
#include "SnapshotCompare.h"
#include "containers/Form.h"
#include "containers/Tab.h"
#include "containers/TitleForm.h"
#include "orvengine/Inspect.h"

namespace {

using skintest::OneControlWindow;
using Shot = snapshottest::ControlShot;
using ORV::StrWrapper;

constexpr int Fixed = CRelativeLayout::SPACE_FASTNESS;

void Place(const ORV::ORVJSObject& control, int x, int y, int width, int height) {
    ORV::CCtrlBase(control).SetReLayout({0, x, Fixed, width, 0, y, Fixed, height});
}

// Three items, the second selected (drawn with the selection picture), with icons and close
// buttons; each item's text leaves room for its close button at the end of the item's flow.
void ThreeItems(OneControlWindow& ui, int width) {
    Place(ui.control, 0, 0, width, 30);
    ui.Ctrl().SetPropValue(StrWrapper("bHasIcon"), CORVValue(true), true);
    ui.Ctrl().SetPropValue(StrWrapper("bHasClose"), CORVValue(true), true);
    ui.Ctrl().SetPropValue(StrWrapper("sItemCheckedNorBg"), CORVValue("module/images/tabItemSelect.png"), true);
    ui.Work();
    CORVTab tab(ui.Ctrl());
    for (const char* name : {"Menu", "Code", "Help"}) {
        CORVTabItem* item = tab.AppendItem(StrWrapper(name), StrWrapper(name), 1, StrWrapper(""));
        if (CRelativeLayout* text = item->GetArea(ui.control, StrWrapper("ItemText")).GetLayout(ui.control, true))
            text->SetWidthValue(17);
    }
    tab.SetSelectItem(1);
}

std::vector<Shot> ContainerShots() {
    return {
        // A coloured form whose child reaches below it: the vertical bar shows.
        {"form_colour_bar", "ORVForm", 200, 150,
         [](OneControlWindow& ui) {
             Place(ui.control, 0, 0, 183, 150);
             CORVForm form(ui.Ctrl());
             form.SetBackColor(ORV::Color(StrWrapper("0xffd8e4f0")));
             const ORV::ORVJSObject child = orvengine::AddControl(ui.window, ui.control, "ORVButton", "child");
             Place(child, 20, 100, 100, 100);
             const ORV::ORVJSObject bar = orvengine::AddControl(ui.window, ORV::ORVJSObject(), "ORVScrollBar", "bar");
             Place(bar, 183, 0, 17, 150);
             ui.Work();
             form.SetScrollBar(ORV::CCtrlBase(bar), ORV::CCtrlBase());
             form.ReSize(false);
         }},
        {"titleform_default", "ORVTitleForm", 120, 40, [](OneControlWindow&) {}},
        // After the maximise button: the restore pictures.
        {"titleform_restore", "ORVTitleForm", 120, 40,
         [](OneControlWindow& ui) {
             ui.ClickArea("Max");
             ui.MoveTo(10, 35);
         }},
        {"tab_selected_icon_close", "ORVTab", 320, 30, [](OneControlWindow& ui) { ThreeItems(ui, 320); }},
    };
}

class ContainerSnapshotTest : public ::testing::TestWithParam<Shot> {};

TEST_P(ContainerSnapshotTest, MatchesItsReference) { snapshottest::DrawAndCompare(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Containers, ContainerSnapshotTest, ::testing::ValuesIn(ContainerShots()), snapshottest::ShotName);

// Items overflowing a 250-wide tab, the more button pressed: the popup lists them below it.
TEST(ContainerScreenSnapshot, OverflowWithTheOpenPopup) {
    std::filesystem::create_directories(ORV_SNAPSHOT_DIR);
    const std::filesystem::path snapshot = std::filesystem::path(ORV_SNAPSHOT_DIR) / "tab_overflow_popup.png";
    {
        OneControlWindow ui("ORVTab", 250, 120);
        ThreeItems(ui, 250);
        ui.Work();
        const ORV::Rect more = ui.AreaRect("BtnMore");
        ui.Press((more.left + more.right) / 2 - 60, (more.top + more.bottom) / 2);
        ui.Release((more.left + more.right) / 2 - 60, (more.top + more.bottom) / 2);
        ui.MoveTo(more.left + 5, more.top + 5);
        orvengine::InjectMouseDown(ui.window, more.left + 5, more.top + 5);
        ASSERT_TRUE(orvengine::PopupOf("popupList", 1).shown);
        ui.Work();
        ASSERT_TRUE(orvengine::WriteScreenSnapshot(snapshot.c_str()));
    }
    snapshottest::ExpectMatchesReference(snapshot,
                                         std::filesystem::path(ORV_REFERENCE_DIR) / "tab_overflow_popup.png");
}

}  // namespace
