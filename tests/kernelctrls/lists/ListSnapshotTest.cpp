// What the list and the custom list view look like with the Tarnby sample skin, drawn into PNG
// files in the build tree and compared with their reviewed references (SnapshotCompare.h): the
// list with icons, a selected item and checked and half-checked boxes; the custom list view with
// groups, items, grid lines and a selected entry.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ControlShot.h"
#include "OneControlWindow.h"
#include "lists/CustomListView.h"
#include "lists/List.h"

namespace {

using ORV::StrWrapper;
using skintest::OneControlWindow;

using Shot = snapshottest::ControlShot;

void PrepareList(OneControlWindow& ui) {
    CORVList list(ui.Ctrl());
    ui.Ctrl().SetPropValue(StrWrapper("bHasCheckBox"), CORVValue(true), true);
    for (int i = 1; i <= 5; ++i)
        list.AppendIconItem(i, StrWrapper("module/images/CustomIcon.png"), StrWrapper("item " + std::to_string(i)),
                            StrWrapper(""));
    list.SetCheckBoxCheckedById(1);
    CORVListItem* third = list.GetItemById(3);
    third->area.GetArea(ui.control, StrWrapper("checkbox")).SetCurAreaValueState(ui.control, StrWrapper("HalfChecked"));
    list.SetSelectItemById(2);
}

void PrepareCustomListView(OneControlWindow& ui) {
    CORVCustomListView view(ui.Ctrl());
    ORV::CCtrlBase control = ui.Ctrl();
    control.SetPropValue(StrWrapper("bDrawBgColor"), CORVValue(true), true);
    control.SetPropValue(StrWrapper("sBgColor"), CORVValue("0xff20252b"), true);
    control.SetPropValue(StrWrapper("bDrawTempColor"), CORVValue(true), true);
    control.SetPropValue(StrWrapper("sItemNormalColor"), CORVValue("0xff3a4350"), true);
    control.SetPropValue(StrWrapper("sItemHotColor"), CORVValue("0xff4a5568"), true);
    control.SetPropValue(StrWrapper("sItemSelectColor"), CORVValue("0xff2f80ed"), true);
    control.SetPropValue(StrWrapper("iItemGap"), CORVValue(4), true);
    view.SetGroupTempWidth(300);
    view.SetGroupTempHeight(30);
    view.SetItemTempWidth(260);
    view.SetItemTempHeight(24);
    for (int g = 0; g < 2; ++g) {
        ORV::CArea group = view.InsertGroup(-1, StrWrapper("group" + std::to_string(g)), false);
        for (int i = 0; i < 3; ++i) view.InsertGroupItem(group, -1, StrWrapper("item" + std::to_string(i)), false);
    }
    view.SetDrawGridLine(true);
    view.SetDrawGridHorLineAndColor(true, ORV::Color(0xffe0e0e0u));
    view.SetDrawGridVerLineAndColor(true, ORV::Color(0xfff2c94cu));
    ORV::ORVArray widths;
    for (int w : {80, 90, 90}) widths.push_back(CORVValue(w));
    view.SetGridWidthArray(widths);
    view.SetSelectItemByIndex(2);
}

std::vector<Shot> ListShots() {
    return {
        {"list_items", "ORVList", 320, 420, PrepareList},
        {"customlistview_groups", "ORVCustomListView", 440, 540, PrepareCustomListView},
    };
}

class ListSnapshotTest : public ::testing::TestWithParam<Shot> {};

TEST_P(ListSnapshotTest, MatchesItsReference) { snapshottest::DrawAndCompare(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Lists, ListSnapshotTest, ::testing::ValuesIn(ListShots()), snapshottest::ShotName);

}  // namespace
