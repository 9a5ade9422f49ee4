// What the data grid looks like with the Tarnby sample skin: a 3 x 4 grid with texts, with a
// selected row, with a highlighted column, with a collapsed group, with a sort arrow, with the
// editor open over a cell and with a combo cell's popup open, drawn into PNG files in the build
// tree and compared with their reviewed references (SnapshotCompare.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "OneControlWindow.h"
#include "SnapshotCompare.h"
#include "grid/DataGrid.h"

namespace {

using ORV::StrWrapper;
using skintest::OneControlWindow;

// Each entry of AllShots becomes one test that draws a grid in one state and compares the picture
// with its reference. The test opens a new window, fills the grid here, runs the shot's prepare,
// then its act if it has one, and only then draws. Shots share no grid, so their order does not
// matter. Cell texts read column first, then row: row 1, column 2 shows "21".
void Fill(CORVDataGrid& grid) {
    grid.SetPropValue(StrWrapper("fixHeaderWidth"), CORVValue(60), true);
    grid.SetPropValue(StrWrapper("fixHeaderHeight"), CORVValue(30), true);
    for (int c = 0; c < 4; ++c) grid.InsertColumn(-1, StrWrapper("col " + std::to_string(c)), 70, 0);
    for (int r = 0; r < 3; ++r) grid.InsertRow(-1, StrWrapper("row " + std::to_string(r)), false);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) grid.SetItemText(r, c, StrWrapper(std::to_string(c) + std::to_string(r)), StrWrapper(""));
}

struct Shot {
    // GoogleTest finds this by argument-dependent lookup and prints the shot's name in messages
    // instead of the object's raw bytes.
    friend void PrintTo(const Shot& shot, std::ostream* out) { *out << shot.name; }
    // Names the snapshot, its reference and the test case, so it must be unique and hold only
    // letters, digits and underscores.
    const char* name;
    // Called without a check, so a shot with nothing to prepare still needs an empty lambda; act
    // may stay null.
    std::function<void(CORVDataGrid&)> prepare;
    // Prepares with the window at hand (input); true: the whole screen, popups included.
    std::function<void(CORVDataGrid&, OneControlWindow&)> act = nullptr;
    bool screen = false;
};

void ClickAt(OneControlWindow& ui, int x, int y) {
    ui.Work();
    ui.Click(x, y);
    ui.Work();
}

ORV::Rect RectOf(OneControlWindow& ui, const ORV::CArea& area) {
    ui.Work();
    return area.GetRect(area.GetJSObject());
}

// The row counts the children of "content", so group rows count too.
ORV::CArea CellOf(CORVDataGrid& grid, OneControlWindow& ui, int row, int column) {
    const ORV::CArea line = grid.GetArea(StrWrapper("content"), 6).GetChildAreaByIndex(ui.control, row, 3);
    return line.GetChildAreaByIndex(ui.control, column, 3);
}

std::vector<Shot> AllShots() {
    return {
        {"datagrid_texts", [](CORVDataGrid&) {}},
        {"datagrid_selected_row", [](CORVDataGrid& grid) { grid.SetRowItemsSelect(1, true); }},
        {"datagrid_column", [](CORVDataGrid& grid) {
             grid.SetPropValue(StrWrapper("colSelectBack"), CORVValue("module/images/btnHot.png"), true);
             grid.SetColItemsSelect(2, true);
         }},
        {"datagrid_collapsed_group", [](CORVDataGrid& grid) {
             CORVDataGridGroupItem* group = grid.InsertGroup(0, StrWrapper("group"), true);
             grid.InsertGroupItem(group, 0, StrWrapper("item"), true);
             ORV::CArea row(*group);
             grid.ExpandGroup(row);
             // The caller owns this wrapper; the group's row stays in the grid after it is
             // deleted.
             delete group;
         }},
        {"datagrid_sort_arrow", [](CORVDataGrid&) {},
         [](CORVDataGrid& grid, OneControlWindow& ui) {
             grid.SetPropValue(StrWrapper("positiveSortImage"), CORVValue("module/images/scrollbar/v_up_normal.png"), true);
             // Makes the sort visible: the column reads "10", "11", "12", already in order, but
             // with "b" in row 0 the ascending byte order is "11", "12", "b".
             grid.SetItemText(0, 1, StrWrapper("b"), StrWrapper(""));
             // Must come before the click, since a click on a header that is not the sort column's
             // leaves the rows alone.
             grid.SetSortColByIndex(1);
             const ORV::CArea header = grid.GetArea(StrWrapper("header"), 6).GetChildAreaByIndex(ui.control, 1, 3);
             const ORV::Rect r = RectOf(ui, header);
             ClickAt(ui, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
         }},
        {"datagrid_editor", [](CORVDataGrid&) {},
         [](CORVDataGrid& grid, OneControlWindow& ui) {
             orvengine::AddControl(ui.window, ORV::ORVJSObject(), "ORVEditCtrl", "cellEditor");
             grid.SetPropValue(StrWrapper("editControlName"), CORVValue("cellEditor"), true);
             // Called by hand because the grid's control was created before "editControlName" was
             // set.
             grid.onFinishCreate(ORV::CArea());
             const ORV::Rect r = RectOf(ui, CellOf(grid, ui, 1, 2));
             const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
             ClickAt(ui, x, y);
             orvengine::InjectDoubleClick(ui.window, x, y);
             ui.Release(x, y);
         }},
        {"datagrid_combo_popup", [](CORVDataGrid&) {},
         [](CORVDataGrid& grid, OneControlWindow& ui) {
             // Columns 0 to 3 come from Fill, so this one, appended with kind 1 (combo), is column
             // 4.
             grid.InsertColumn(-1, StrWrapper("pick"), 90, 1);
             for (const char* entry : {"red", "green", "blue"}) grid.SetItemText(0, 4, StrWrapper("red"), StrWrapper(entry));
             const ORV::CArea cell = CellOf(grid, ui, 0, 4);
             const ORV::Rect b = RectOf(ui, cell.GetArea(ui.control, StrWrapper("ComboxButton")));
             const ORV::Rect c = RectOf(ui, cell);
             // Aims at the middle of the part of the button inside the cell. With a button from 20
             // to 60 and a cell from 0 to 30 this gives 25, while the button's own middle, 40,
             // would miss the cell.
             ClickAt(ui, (b.left + b.right) / 2, (std::max(b.top, c.top) + std::min(b.bottom, c.bottom)) / 2);
         },
         true},
    };
}

class DataGridSnapshotTest : public ::testing::TestWithParam<Shot> {};

TEST_P(DataGridSnapshotTest, MatchesItsReference) {
    const Shot& shot = GetParam();
    std::filesystem::create_directories(ORV_SNAPSHOT_DIR);
    const std::filesystem::path snapshot = std::filesystem::path(ORV_SNAPSHOT_DIR) / (std::string(shot.name) + ".png");
    {
        OneControlWindow ui("ORVDataGrid", 500, 260);
        // Leaves the test before a grid is built on a null control.
        ASSERT_FALSE(ui.control.IsNull());
        CORVDataGrid grid(ui.Ctrl());
        Fill(grid);
        shot.prepare(grid);
        if (shot.act) shot.act(grid, ui);
        ui.Work();
        ui.Ctrl().ReDraw();
        ui.Work();
        // A failed write ends the test here, so a file left by an earlier run is not compared.
        if (shot.screen)
            ASSERT_TRUE(orvengine::WriteScreenSnapshot(snapshot.c_str()));
        else
            ASSERT_TRUE(orvengine::WriteSnapshot(ui.window, snapshot.c_str()));
    }
    // Runs after the block has closed, with the grid and then its window already destroyed.
    snapshottest::ExpectMatchesReference(snapshot, std::filesystem::path(ORV_REFERENCE_DIR) / (std::string(shot.name) + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Grids, DataGridSnapshotTest, ::testing::ValuesIn(AllShots()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
