// What the text list looks like with the Tarnby sample skin: a group over two columns and a plain
// column with its sort arrow, a selected row, cells with their own colours, a percent bar and the
// column lines, drawn into a PNG file in the build tree and compared with its reviewed reference
// in tests/kernelctrls/reference/ (SnapshotCompare.h).
#include <gtest/gtest.h>

#include <filesystem>

#include "OneControlWindow.h"
#include "SnapshotCompare.h"
#include "lists/TextList.h"
#include "orv/Components.h"

namespace {

using ORV::StrWrapper;
using skintest::OneControlWindow;

TEST(TextListSnapshotTest, MatchesItsReference) {
    std::filesystem::create_directories(ORV_SNAPSHOT_DIR);
    const std::filesystem::path snapshot = std::filesystem::path(ORV_SNAPSHOT_DIR) / "textlist.png";
    {
        OneControlWindow ui("ORVTextList", 360, 160);
        ASSERT_FALSE(ui.control.IsNull());
        CRelativeLayout* layout = ui.Ctrl().GetLayout();
        layout->SetWidthValue(360);
        layout->SetHeightValue(160);
        CORVTextList list(ui.Ctrl());
        for (const char* drawColor : {"bDrawColorHeader", "bDrawColorHeaderGroup", "bDrawColorHeaderUnit"})
            ui.Ctrl().SetPropValue(StrWrapper(drawColor), CORVValue(true), true);
        list.SetHeaderBgColor(StrWrapper("0xff202830"));
        list.SetHeaderItemBgColor(StrWrapper("0xffc8d4e0"));
        ui.Ctrl().SetPropValue(StrWrapper("headerGroupColor"), CORVValue("0xff90a8c0"), true);
        const ORV::CArea group = list.InsertGroup(StrWrapper("Group"), 100);
        list.InsertGroupColumn(group, StrWrapper("Name"), 90);
        list.InsertGroupColumn(group, StrWrapper("Size"), 80);
        list.InsertColumn(StrWrapper("Done"), 170);
        list.AppendRows(4);
        for (uint64_t r = 0; r < 4; ++r) {
            list.SetCellText(r, 0, StrWrapper("file " + std::to_string(r)), StrWrapper(""));
            list.SetCellText(r, 1, StrWrapper(std::to_string((r + 1) * 120) + " KB"), StrWrapper(""));
        }
        list.SetCellBgColor(0, 0, StrWrapper("0xff804020"));
        list.SetCellTextColor(2, 1, StrWrapper("0xff40e0ff"));
        list.GetCell(1, 2)->SetGraphicPercent(StrWrapper("60"));
        list.WriteVar("SortColIndex", CORVValue(1));  // the header place of "Done"
        list.ReSize();
        ui.Work();
        // A click on row 3 selects it (and ends the drag that a new list starts with); a click on
        // "Done" then shows its sort arrow.
        ui.Click(20, 40 + 3 * 20 + 5);
        const ORV::Rect done = orvengine::AreaRect(ui.control, "Done");
        ui.Click(done.left + 40, done.top + 10);
        list.ReDraw();
        ui.Work();
        ASSERT_TRUE(orvengine::WriteSnapshot(ui.window, snapshot.c_str()));
    }
    snapshottest::ExpectMatchesReference(snapshot, std::filesystem::path(ORV_REFERENCE_DIR) / "textlist.png");
}

}  // namespace
