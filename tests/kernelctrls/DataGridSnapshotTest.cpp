// What the data grid looks like with the Tarnby sample skin: a 3 x 4 grid with texts, with a
// selected row, with a highlighted column, and with a collapsed group, drawn into PNG files in
// the build tree and compared with their reviewed references (SnapshotCompare.h).
#include <gtest/gtest.h>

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

// Each case builds one window with a grid in it, fills the grid with the same rows, columns and
// texts, and then lets the case's own callback change it. The result is redrawn, written to a PNG
// and compared with the reference of the same name. The callback runs after the filling, so it can
// address rows and columns by index.
void Fill(CORVDataGrid& grid) {
    grid.SetPropValue(StrWrapper("fixHeaderWidth"), CORVValue(60), true);
    grid.SetPropValue(StrWrapper("fixHeaderHeight"), CORVValue(30), true);
    for (int c = 0; c < 4; ++c) grid.InsertColumn(-1, StrWrapper("col " + std::to_string(c)), 70, 0);
    for (int r = 0; r < 3; ++r) grid.InsertRow(-1, StrWrapper("row " + std::to_string(r)), false);
    // Each text is the column digit followed by the row digit, so row 2, column 1 reads "12" and a
    // swap of the two indexes shows in the picture.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) grid.SetItemText(r, c, StrWrapper(std::to_string(c) + std::to_string(r)), StrWrapper(""));
}

struct Shot {
    // GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw
    // bytes of the struct.
    friend void PrintTo(const Shot& shot, std::ostream* out) { *out << shot.name; }
    // Names both PNG files and the test case, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    std::function<void(CORVDataGrid&)> prepare;
};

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
             // The caller owns the returned group object; it is deleted after its last use.
             delete group;
         }},
    };
}

class DataGridSnapshotTest : public ::testing::TestWithParam<Shot> {};

TEST_P(DataGridSnapshotTest, MatchesItsReference) {
    const Shot& shot = GetParam();
    std::filesystem::create_directories(ORV_SNAPSHOT_DIR);
    const std::filesystem::path snapshot = std::filesystem::path(ORV_SNAPSHOT_DIR) / (std::string(shot.name) + ".png");
    {
        OneControlWindow ui("ORVDataGrid", 500, 260);
        ASSERT_FALSE(ui.control.IsNull());
        CORVDataGrid grid(ui.Ctrl());
        Fill(grid);
        shot.prepare(grid);
        ui.Work();
        ui.Ctrl().ReDraw();
        ui.Work();
        // A failed write ends the test here, so a PNG left by an earlier run is not compared.
        ASSERT_TRUE(orvengine::WriteSnapshot(ui.window, snapshot.c_str()));
    }
    snapshottest::ExpectMatchesReference(snapshot, std::filesystem::path(ORV_REFERENCE_DIR) / (std::string(shot.name) + ".png"));
}

// The first shot runs as Grids/DataGridSnapshotTest.MatchesItsReference/datagrid_texts.
INSTANTIATE_TEST_SUITE_P(Grids, DataGridSnapshotTest, ::testing::ValuesIn(AllShots()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
