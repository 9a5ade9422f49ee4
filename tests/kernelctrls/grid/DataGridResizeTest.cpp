// The data grid's columns resized by dragging a header edge: the width follows the mouse down to
// the drag limit and within the int range, only the header changes, and columns that cannot be
// dragged keep their widths and the arrow cursor.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "GridWithEditor.h"
#include "orvengine/Inspect.h"

namespace {

using ORV::CArea;

class DataGridResizeTest : public gridtest::GridWithEditor {};

TEST_F(DataGridResizeTest, DraggingARightEdgeResizesTheColumnDownToTheLimit) {
    Fill(2);
    const int y = CentreY(Header(1));
    ASSERT_EQ(RectOf(Header(1)).right, 500);
    ui.Press(500, y);
    const struct {
        int x, y, width;
    } moves[] = {{440, y, 60}, {420, y, 60}, {560, y, 180}, {560, 300, 180}, {600, 400, 220}};
    for (const auto& move : moves) {
        SCOPED_TRACE(move.x);
        ui.MoveTo(move.x, move.y);
        EXPECT_EQ(Width(Header(1)), move.width);
    }
    ui.Release(600, 400);
    // Only the header changes; the cells keep their widths.
    EXPECT_EQ(Width(Cell(0, 1)), 120);
    EXPECT_EQ(Width(Header(0)), 230);
    // After the release a move resizes nothing.
    ui.MoveTo(CentreX(Header(2)), y);
    EXPECT_EQ(Width(Header(1)), 220);
}

TEST_F(DataGridResizeTest, APressNearALeftEdgeResizesTheColumnToTheLeft) {
    Fill(1);
    const int y = CentreY(Header(2));
    ASSERT_EQ(RectOf(Header(2)).left, 500);
    ui.Press(503, y);
    ui.MoveTo(563, y);
    EXPECT_EQ(Width(Header(1)), 180);
    EXPECT_EQ(Width(Header(2)), 100);
    ui.Release(563, y);
    // The left band of the first column has no column to its left.
    const int left = RectOf(Header(0)).left;
    ui.Press(left + 2, y);
    ui.MoveTo(left + 80, y);
    ui.Release(left + 80, y);
    EXPECT_EQ(Width(Header(0)), 230);
}

// A column as wide as an int allows, its right edge brought to x = 500 by placing the grid far
// to the left, dragged by that edge: the new width is the old one plus the travel held to the
// int range, and never below the limit.
TEST_F(DataGridResizeTest, DraggingAColumnOfAnyWidthHoldsItToTheRange) {
    Fill(1);
    const int y = CentreY(Header(1));
    const int left = RectOf(Header(1)).left;  // with the grid at 0
    const struct {
        int old, travel, width;
    } drags[] = {{INT_MAX - 10, 20, INT_MAX}, {INT_MAX - 10, -20, INT_MAX - 30}, {120, 30, 150}};
    for (const auto& drag : drags) {
        SCOPED_TRACE(drag.old);
        CArea(Header(1)).GetLayout(ui.control, false)->SetWidthValue(drag.old);
        ui.Ctrl().GetLayout()->SetHorValue(double(int64_t{500} - left - drag.old));
        ASSERT_EQ(RectOf(Header(1)).right, 500);
        grid.HeaderUnitMouseDown(Header(1), 499, y);
        grid.HeaderUnitMouseMove(Header(1), 499 + drag.travel, y);
        EXPECT_EQ(Width(Header(1)), drag.width);
        grid.HeaderUnitMouseUp(Header(1), 499 + drag.travel, y);
    }
}

TEST_F(DataGridResizeTest, ColumnsThatCannotBeDraggedKeepTheArrowAndTheirWidths) {
    Fill(1);
    const int y = CentreY(Header(1));
    ui.MoveTo(498, y);
    EXPECT_EQ(orvengine::WindowCursor(ui.window), "SizeWE");
    ui.MoveTo(440, y);
    EXPECT_EQ(orvengine::WindowCursor(ui.window), "Arrow");
    grid.SetColumnCanDrag(false);
    ui.MoveTo(498, y);
    EXPECT_EQ(orvengine::WindowCursor(ui.window), "Arrow");
    ui.Press(500, y);
    ui.MoveTo(560, y);
    ui.Release(560, y);
    EXPECT_EQ(Width(Header(1)), 120);
}

// A column inserted into a grid of 600 group rows whose content's live rectangle the grid holds
// (its scroll bars hide when the mouse leaves them): every row gets its cell under the new
// column, the column's width, and the rows the total width.
TEST_F(DataGridResizeTest, AColumnInsertedIntoManyGroupRowsGivesEachRowItsCell) {
    grid.InsertColumn(-1, StrWrapper("a"), 100, 0);
    grid.InsertColumn(-1, StrWrapper("b"), 100, 0);
    for (int g = 0; g < 600; ++g) delete grid.InsertGroup(-1, StrWrapper("g" + std::to_string(g)), false);
    grid.SetScrollBarAutoHide(true);
    ui.Work();
    orvengine::InjectMouseMove(ui.window, 400, 300);
    ui.Work();
    grid.InsertColumn(1, StrWrapper("new"), 70, 0);
    ASSERT_EQ(grid.GetRowCount(), 600);
    for (int r : {0, 299, 599}) {
        CArea row = Child(Area("content"), r);
        EXPECT_EQ(row.GetChildAreaCount(ui.control), 3) << r;
        EXPECT_EQ(Width(Cell(r, 1)), 70) << r;
        EXPECT_EQ(Width(row), 270) << r;
        EXPECT_EQ(RectOf(Cell(r, 1)).left, RectOf(Cell(r, 0)).right) << r;
        EXPECT_EQ(RectOf(Cell(r, 1)).GetWidth(), 70) << r;
    }
}

}  // namespace
