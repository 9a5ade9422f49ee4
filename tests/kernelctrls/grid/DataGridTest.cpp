// The data grid through the engine: columns and rows, cell texts, groups, selection, scrolling
// and grid lines in a skin window, with the events a host hears.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "OneControlWindow.h"
#include "frame/CtrlAccess.h"
#include "grid/DataGrid.h"
#include "grid/DataGridRecords.h"
#include "orv/Platform.h"
#include "orv/ScriptFunction.h"
#include "orvengine/Inspect.h"

namespace {

using ORV::CArea;
using ORV::StrWrapper;

// A listener of the grid's custom events that copies what their pointers show while the event
// is dispatched (the only time they live).
class GridProbe : public ORV::CORVCtrl<GridProbe> {
public:
    struct Seen {
        int event;
        uint64_t values[4];
        std::string text;              // 144: value 2; 147: value 4
        std::vector<int> where;        // 144: the [row, column] array of value 1
    };

    GridProbe() : m_control(orvengine::CreateTestControl(this, "GridProbe", "gridProbe", ORV::ORVJSObject(),
                                                         ORV::GetScriptFunctionMap<GridProbe>)) {}
    ~GridProbe() { orvengine::DestroyTestControl(m_control); }

    void Listen(const ORV::ORVJSObject& grid) {
        for (int event : {144, 145, 146, 147})
            ORV::CCtrlBase(grid).SetEventHandle(event, ORV::CCtrlBase(m_control).GetFunctionHandle("OnEvent"), true,
                                                CORVValue(m_control));
    }

    void OnEvent(ORV::CCtrlBase, ORV::ORVArray values) {
        Seen s{values[0].AsInt(), {values[1].AsUInt64(), values[2].AsUInt64(), values[3].AsUInt64(), values[4].AsUInt64()}, {}, {}};
        if (s.event == 144) {
            if (const auto* where = reinterpret_cast<const ORV::ORVArray*>(s.values[0]))
                for (int i = 0; i < where->GetCount(); ++i) s.where.push_back((*where)[i].AsInt());
            s.text = reinterpret_cast<const char*>(s.values[1]);
        }
        if (s.event == 147) s.text = reinterpret_cast<const char*>(s.values[3]);
        seen.push_back(s);
    }

    std::vector<Seen> Take() { return std::exchange(seen, {}); }
    std::vector<Seen> seen;

private:
    ORV::ORVJSObject m_control;
};

const ORV::ScriptTable<GridProbe> kGridProbeScripts{{"OnEvent", ORV::script<&GridProbe::OnEvent>}};

constexpr uint64_t kGridUnused = 0xFFFFFFFF;

class DataGridTest : public ::testing::Test {
protected:
    DataGridTest() { probe.Listen(ui.control); }

    CArea Area(const char* name) { return grid.GetArea(StrWrapper(name), 6); }
    CArea Child(const char* parent, int index) { return Area(parent).GetChildAreaByIndex(ui.control, index, 3); }
    int Width(CArea area) { return ORV::Truncated(area.GetLayout(ui.control, false)->GetWidthValue()); }
    std::string Name(const CArea& area) { return area.GetName(area.GetJSObject()).ToStdString(); }
    std::vector<std::string> Texts(const ORV::ORVArray& array) {
        std::vector<std::string> texts;
        for (int i = 0; i < array.GetCount(); ++i) texts.push_back(array[i].AsString().ToStdString());
        return texts;
    }
    // rows x columns of text cells reading "<column><row>".
    void Fill(int rows, int columns) {
        for (int c = 0; c < columns; ++c) grid.InsertColumn(-1, StrWrapper("c" + std::to_string(c)), 100, 0);
        for (int r = 0; r < rows; ++r) grid.InsertRow(-1, StrWrapper("r" + std::to_string(r)), false);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                grid.SetItemText(r, c, StrWrapper(std::to_string(c) + std::to_string(r)), StrWrapper(""));
        ui.Work();
        probe.Take();
    }
    void ClickOn(const CArea& area) {
        ui.Work();
        const ORV::Rect r = area.GetRect(area.GetJSObject());
        ui.Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        ui.Work();
    }
    int RowTotal() { return grid.GetRowCount() > 0 ? Width(Child("content", 0)) : -1; }

    skintest::OneControlWindow ui{"ORVDataGrid", 600, 600};
    CORVDataGrid grid{ui.Ctrl()};
    GridProbe probe;
};

TEST_F(DataGridTest, FreshGridHasTheTemplateAndNoCells) {
    EXPECT_EQ(grid.GetTypeName().ToStdString(), "ORVDataGrid");
    EXPECT_EQ(grid.GetPreStyleType(), 2);
    EXPECT_EQ(grid.GetRowCount(), 0);
    EXPECT_EQ(grid.GetColCount(), 0);
    EXPECT_EQ(grid.GetHeaderInfo().GetCount(), 0);
    EXPECT_EQ(grid.GetCurSelRowIndex(), -1);
    EXPECT_EQ(ui.AreaRect("fixHeader"), ORV::Rect(0, 0, 150, 50));
    EXPECT_EQ(ui.AreaRect("header"), ORV::Rect(150, 0, 500, 50));
    EXPECT_EQ(ui.AreaRect("content").left, 150);
    EXPECT_TRUE(grid.IsBgDrawColor());
}

TEST_F(DataGridTest, RowsAndColumnsAreInsertedClampedAndRead) {
    Fill(3, 2);
    const CArea fourth = grid.InsertRow(100, StrWrapper("r3"), false);
    EXPECT_EQ(grid.GetRowCount(), 4);
    EXPECT_EQ(Child("content", 3).GetJSObject(), fourth.GetJSObject());
    EXPECT_EQ(Name(Child("fixCol", 3)), "r3");

    const int before = RowTotal();
    const CArea column = grid.InsertColumn(0, StrWrapper("first"), -1, 0);
    EXPECT_EQ(Width(column), 150);
    EXPECT_EQ(RowTotal(), before + 150);
    // The new first cells are named "0"; the older ones keep their names.
    EXPECT_EQ(Name(Child("content", 0).GetChildAreaByIndex(ui.control, 0, 3)), "0");
    EXPECT_EQ(Name(Child("content", 0).GetChildAreaByIndex(ui.control, 1, 3)), "0");
    EXPECT_EQ(Texts(grid.GetHeaderInfo()), (std::vector<std::string>{"first", "c0", "c1"}));
    EXPECT_EQ(Texts(grid.GetRowInfoByIndex(1)), (std::vector<std::string>{"", "01", "11"}));
    EXPECT_EQ(Texts(grid.GetColInfoByIndex(2)), (std::vector<std::string>{"10", "11", "12", ""}));
    EXPECT_TRUE(grid.GetRowInfoByIndex(4).empty());
    EXPECT_TRUE(grid.GetColInfoByIndex(3).empty());

    grid.DeleteColumnByIndex(3);  // none: nothing changes
    grid.DeleteColumnByIndex(-1);
    EXPECT_EQ(grid.GetColCount(), 3);
    grid.DeleteColumnByName(StrWrapper("first"));
    EXPECT_EQ(RowTotal(), before);
    grid.DeleteRowByName(StrWrapper("r1"));
    EXPECT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(Texts(grid.GetColInfoByIndex(0)), (std::vector<std::string>{"00", "02", ""}));
}

TEST_F(DataGridTest, ComboColumnsReadTheirValueText) {
    Fill(2, 1);
    grid.InsertColumn(-1, StrWrapper("pick"), 80, 1);
    grid.SetItemText(1, 1, StrWrapper("yes"), StrWrapper("yes"));
    EXPECT_EQ(Texts(grid.GetColInfoByIndex(1)), (std::vector<std::string>{"", "yes"}));
    EXPECT_EQ(grid.GetItemText(1, 1).ToStdString(), "yes");
    // An unknown kind gives every row an inert cell that keeps cell j under column j.
    grid.InsertColumn(1, StrWrapper("odd"), 60, 7);
    grid.SetItemText(0, 1, StrWrapper("lost"), StrWrapper(""));
    EXPECT_EQ(grid.GetItemText(0, 1).ToStdString(), "");
    EXPECT_EQ(grid.GetItemText(1, 2).ToStdString(), "yes");
}

// Mended: 144 tells a change that happened, after the write, with copies of the indexes and text.
TEST_F(DataGridTest, SetItemTextRaisesForAnExistingCellAfterWriting) {
    Fill(3, 2);
    grid.SetItemText(99, 0, StrWrapper("x"), StrWrapper(""));
    grid.SetItemText(0, 2, StrWrapper("x"), StrWrapper(""));
    EXPECT_TRUE(probe.Take().empty());
    grid.SetItemText(2, 1, StrWrapper("new"), StrWrapper(""));
    const auto seen = probe.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].event, 144);
    EXPECT_EQ(seen[0].where, (std::vector<int>{2, 1}));
    EXPECT_EQ(seen[0].text, "new");
    EXPECT_EQ(seen[0].values[2], kGridUnused);
    EXPECT_EQ(grid.GetItemText(2, 1).ToStdString(), "new");
    EXPECT_EQ(grid.GetItemText(3, 0).ToStdString(), "");
}

// Mended: a write that a cell cannot take (a column of another kind; a group row's combo cell,
// which has no value) is not told as written.
TEST_F(DataGridTest, SetItemTextRaisesOnlyForAWrittenCell) {
    Fill(1, 1);
    grid.InsertColumn(-1, StrWrapper("pick"), 80, 1);
    grid.InsertColumn(-1, StrWrapper("odd"), 60, 7);
    CORVDataGridGroupItem* group = grid.InsertGroup(0, StrWrapper("g"), true);
    ui.Work();
    probe.Take();
    const struct {
        const char* what;
        int row, column;
        bool written;
    } cases[] = {
        {"text cell", 0, 0, true},         {"combo cell", 0, 1, true},
        {"cell of another kind", 0, 2, false}, {"group row's text cell", 1, 0, true},
        {"group row's combo cell", 1, 1, false}, {"group row's cell of another kind", 1, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        grid.SetItemText(c.row, c.column, StrWrapper("w"), StrWrapper("w"));
        const auto seen = probe.Take();
        EXPECT_EQ(seen.size(), c.written ? 1u : 0u);
        EXPECT_EQ(grid.GetItemText(c.row, c.column).ToStdString(), c.written ? "w" : "");
    }
    delete group;
}

TEST_F(DataGridTest, CheckExistLooksInTheCellTheRowOrTheColumn) {
    Fill(3, 3);
    const struct {
        int row, column;
        const char* text;
        bool found;
    } cases[] = {
        {-1, -1, "00", false}, {1, 2, "21", true}, {1, 2, "20", false}, {-1, 2, "22", true},
        {2, -1, "12", true},   {2, -1, "11", false}, {0, -1, "0", false}, {-1, 0, "00 ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.column) + " " + c.text);
        EXPECT_EQ(grid.CheckExist(c.row, c.column, StrWrapper(c.text)), c.found);
    }
}

// A whole column is searched as its cells read: a combo column by its value text, group rows
// by their group cells, a column of no known kind as empty texts, a column that is not there
// as nothing.
TEST_F(DataGridTest, CheckExistOverAColumnReadsEachKindOfCell) {
    Fill(2, 1);
    grid.InsertColumn(-1, StrWrapper("pick"), 80, 1);
    grid.InsertColumn(-1, StrWrapper("odd"), 60, 7);
    grid.SetItemText(1, 1, StrWrapper("yes"), StrWrapper("yes"));
    CORVDataGridGroupItem* group = grid.InsertGroup(0, StrWrapper("g"), true);
    grid.SetItemText(2, 0, StrWrapper("head"), StrWrapper(""));
    const struct {
        int column;
        const char* text;
        bool found;
    } cases[] = {
        {1, "yes", true}, {1, "Yes", false}, {1, "", true},    {0, "01", true}, {0, "head", true},
        {2, "", true},    {2, "x", false},   {3, "", false},   {-2, "", false}, {1, "01", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.column) + " " + c.text);
        EXPECT_EQ(grid.CheckExist(-1, c.column, StrWrapper(c.text)), c.found);
    }
    EXPECT_EQ(Texts(grid.GetColInfoByIndex(0)), (std::vector<std::string>{"00", "01", "head"}));
    EXPECT_EQ(Texts(grid.GetColInfoByIndex(1)), (std::vector<std::string>{"", "yes", ""}));
    EXPECT_EQ(Texts(grid.GetColInfoByIndex(2)), (std::vector<std::string>{"", "", ""}));
    delete group;
}

// The whole-column reads (GetColInfoByIndex, CheckExist over a column, the sort click) give what
// a read of each cell gives, over random edits of every kind: rows and columns (text, combo and
// of no kind) inserted and deleted anywhere, texts written through the grid and straight into a
// cell's graphic, sort clicks, groups with items, collapsed and removed, selection and restyling.
TEST_F(DataGridTest, ColumnReadsMatchACellByCellReadOverRandomEdits) {
    Fill(6, 3);
    std::mt19937 random(5);
    auto pick = [&](int below) { return below > 0 ? static_cast<int>(random() % static_cast<unsigned>(below)) : 0; };
    std::vector<CORVDataGridGroupItem*> groups;
    const StrWrapper none("");
    for (int step = 0; step < 300; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        const int rows = grid.GetRowCount(), columns = grid.GetColCount();
        const std::string value = "v" + std::to_string(pick(40));
        switch (pick(13)) {
            case 0: grid.InsertRow(pick(rows + 1), StrWrapper("n" + std::to_string(step)), false); break;
            case 1: if (rows > 2) grid.DeleteRowByIndex(pick(rows)); break;
            case 2: case 3: case 4: grid.SetItemText(pick(rows), pick(columns), StrWrapper(value), StrWrapper(value)); break;
            case 5: if (columns < 6) grid.InsertColumn(pick(columns + 1), StrWrapper("k"), 50, std::array{0, 1, 7}[pick(3)]); break;
            case 6: if (columns > 2) grid.DeleteColumnByIndex(pick(columns)); break;
            case 7: {
                const int column = pick(columns);
                grid.SetSortColByIndex(column);
                grid.HeaderUnitMouseUp(Child("header", column), 0, 0);
                break;
            }
            case 8:
                if (CORVDataGridGroupItem* group = grid.InsertGroup(static_cast<int>(groups.size()), StrWrapper("g" + value), false))
                    groups.push_back(group);
                break;
            case 9: if (!groups.empty()) grid.InsertGroupItem(groups[pick(groups.size())], 1000, StrWrapper("i"), false); break;
            case 10: {
                // A host writing a cell's text graphic itself.
                CArea cell = Child("content", pick(rows)).GetChildAreaByIndex(ui.control, pick(columns), 3);
                ORV::CTextGraphic(cell.GetGraphicByStateAndName(ui.control, StrWrapper("text"), StrWrapper("normal"),
                                                                StrWrapper("DefaultValue")))
                    .SetText(ui.control, StrWrapper(value));
                break;
            }
            case 11: grid.SetRowItemsSelect(pick(rows), pick(2) == 0); break;
            case 12:
                if (pick(3) == 0) grid.SetUnitItemTextStyle(StrWrapper("s;Arial;12;0xff000000;left;middle;"));
                else if (!groups.empty()) {
                    CArea groupRow(*groups[pick(groups.size())]);
                    if (pick(2)) grid.ExpandGroup(groupRow); else grid.RemoveGroupByIndex(pick(groups.size()));
                }
                break;
        }
        if (step % 5 == 0) ui.Work();
        for (int j = 0; j < grid.GetColCount(); ++j) {
            std::vector<std::string> cells;
            for (int i = 0; i < grid.GetRowCount(); ++i) cells.push_back(grid.GetItemText(i, j).ToStdString());
            ASSERT_EQ(Texts(grid.GetColInfoByIndex(j)), cells) << "column " << j;
            if (!cells.empty()) {
                EXPECT_TRUE(grid.CheckExist(-1, j, StrWrapper(cells[pick(cells.size())])));
            }
            EXPECT_FALSE(grid.CheckExist(-1, j, StrWrapper("absent")));
        }
    }
    for (CORVDataGridGroupItem* group : groups) delete group;
}

// The records' index of the last record per key area answers as a plain map does, over ids
// spread across the whole range and ids that come near each other (as areas' ids do), while the
// table grows many times.
TEST(DataGridRecordIndexTest, AnswersAsAPlainMapOverRandomIds) {
    std::mt19937_64 random(11);
    grid::LastRecordIndex index;
    std::unordered_map<uint64_t, uint32_t> model;
    const auto expected = [&](uint64_t id) {
        const auto found = model.find(id);
        return found == model.end() ? grid::LastRecordIndex::kNone : found->second;
    };
    EXPECT_EQ(index.Find(7), grid::LastRecordIndex::kNone);
    for (uint32_t position = 0; position < 20000; ++position) {
        const uint64_t id = random() % 2 ? random() : random() % 5000;
        ASSERT_EQ(index.Set(id, position), expected(id)) << "set " << id;
        model[id] = position;
        const uint64_t probe = random() % 2 ? random() % 6000 : random();
        ASSERT_EQ(index.Find(probe), expected(probe)) << "find " << probe;
    }
    EXPECT_EQ(index.size(), model.size());
    for (const auto& [id, position] : model) ASSERT_EQ(index.Find(id), position);
    index.clear();
    EXPECT_EQ(index.Find(model.begin()->first), grid::LastRecordIndex::kNone);
}

// Mended: a wider column widens its rows and "TotalWidth", and deleting it later gives back
// exactly what its cells took.
TEST_F(DataGridTest, ColumnWidthKeepsTheRowsAsWideAsTheirCells) {
    Fill(2, 3);
    EXPECT_EQ(RowTotal(), 300);
    grid.SetColumnWidth(2, 180);
    ui.Work();
    EXPECT_EQ(RowTotal(), 380);
    EXPECT_EQ(Width(Child("content", 1).GetChildAreaByIndex(ui.control, 2, 3)), 180);
    const ORV::Rect row = Child("content", 0).GetRect(Child("content", 0).GetJSObject());
    const CArea last = Child("content", 0).GetChildAreaByIndex(ui.control, 2, 3);
    EXPECT_LE(last.GetRect(last.GetJSObject()).right, row.right);
    grid.SetColumnWidth(5, 10);  // no column
    grid.DeleteColumnByIndex(2);
    EXPECT_EQ(RowTotal(), 200);
}

// Rows given one height share one layout (set without a pointer to it): each is placed at it,
// and one row given another height moves only the rows after it.
TEST_F(DataGridTest, RowHeightsPlaceEveryRowAndOneRowsHeightOnlyThatRow) {
    Fill(4, 2);
    grid.SetRowHeight(30);
    ui.Work();
    auto rect = [&](int row) { return Child("content", row).GetRect(Child("content", row).GetJSObject()); };
    const int gap = rect(1).top - rect(0).bottom;
    for (int r = 0; r < 4; ++r) EXPECT_EQ(rect(r).GetHeight(), 30) << r;
    grid.SetRowHeightByIndex(1, 50);
    grid.SetRowHeightByIndex(9, 70);  // no row
    ui.Work();
    const int heights[] = {30, 50, 30, 30};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(rect(r).GetHeight(), heights[r]) << r;
        if (r > 0) {
            EXPECT_EQ(rect(r).top, rect(r - 1).bottom + gap) << r;
        }
    }
}

TEST_F(DataGridTest, ScrollToRowScrollsOnlyPastTheVisibleRows) {
    Fill(12, 1);
    for (int row = 0; row <= 7; ++row) grid.ScrollToRowByIndex(row);
    EXPECT_EQ(Area("content").GetVerOffset(ui.control), 0);
    grid.ScrollToRowByIndex(10);
    EXPECT_EQ(Area("content").GetVerOffset(ui.control), -150);
    EXPECT_EQ(Area("fixCol").GetVerOffset(ui.control), -150);
}

// Mended: a long grid scrolled to its end, emptied from the top until its rows fit (the bar
// goes), then refilled at the top until they overflow again (in one go, then row by row) keeps
// every row and its row header at the rows' pitch after every step, and a mouse press on a row
// in view reaches that row's cell.
TEST_F(DataGridTest, RowsKeepTheirPlacesAsTheBarGoesAndComesBack) {
    ui.Ctrl().GetLayout()->SetHeightValue(350);
    // Rows of 300 px in a content of 450: each stands alone in its row of the flow.
    for (int c = 0; c < 2; ++c) grid.InsertColumn(-1, StrWrapper("c" + std::to_string(c)), 150, 0);
    for (int r = 0; r < 50; ++r) grid.InsertRow(-1, StrWrapper("r" + std::to_string(r)), false);
    ui.Work();
    grid.ScrollToRowByIndex(49);
    ui.Work();
    auto rect = [&](const char* parent, int row) { return Child(parent, row).GetRect(Child(parent, row).GetJSObject()); };
    const int pitch = rect("content", 1).top - rect("content", 0).top;
    ASSERT_GT(pitch, 0);
    auto expectInPlace = [&](const std::string& step) {
        SCOPED_TRACE(step);
        const ORV::Rect box = ui.AreaRect("content");
        const int count = grid.GetRowCount();
        const int top = box.top + Area("content").GetVerOffset(ui.control);
        const int left = box.left + Area("content").GetHorOffset(ui.control);
        const ORV::CCtrlBase bar = Area("content").GetVerScrollBar(ui.control);
        EXPECT_EQ(!bar.GetJSObject().IsNull() && bar.IsVisible(), count * pitch > box.GetHeight());
        for (int r = 0; r < count; ++r) {
            ASSERT_EQ(rect("content", r), ORV::Rect(left, top + pitch * r, left + 300, top + pitch * (r + 1)))
                << "row " << r << " of " << count;
            ASSERT_EQ(rect("fixCol", r).top, top + pitch * r) << "row header " << r << " of " << count;
        }
        const int y = (box.top + box.bottom) / 2, below = y - top;
        if (below / pitch >= count) return;
        probe.Take();
        ui.Click(left + 20, y);
        ui.Work();
        const auto seen = probe.Take();  // a press on the row's first cell raises 147 with its column and row
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].event, 147);
        EXPECT_EQ(seen[0].values[1], 0u);
        EXPECT_EQ(seen[0].values[2], static_cast<uint64_t>(below / pitch));
    };
    expectInPlace("scrolled to the end");
    for (int step = 1; grid.GetRowCount() > 4; ++step) {
        grid.DeleteRowByIndex(0);
        ui.Work();
        expectInPlace("removed " + std::to_string(step));
        if (HasFatalFailure()) return;
    }
    // Refilled at the top in one go, then row by row.
    for (int step = 1; step <= 40; ++step) grid.InsertRow(0, StrWrapper("top" + std::to_string(step)), false);
    ui.Work();
    expectInPlace("refilled");
    for (int step = 41; step <= 60; ++step) {
        grid.InsertRow(0, StrWrapper("top" + std::to_string(step)), false);
        ui.Work();
        expectInPlace("inserted " + std::to_string(step));
        if (HasFatalFailure()) return;
    }
}

TEST_F(DataGridTest, GroupsGoAtTheEndAndHoldTheirItemsInOrder) {
    Fill(3, 4);
    CORVDataGridGroupItem* group = grid.InsertGroup(0, StrWrapper("g"), true);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(grid.GetRowCount(), 4);
    EXPECT_EQ(Child("content", 3).GetJSObject(), group->GetJSObject());
    std::vector<std::string> cells;
    for (int j = 0; j < 4; ++j) cells.push_back(Name(CArea(*group).GetChildAreaByIndex(ui.control, j, 3)));
    EXPECT_EQ(cells, (std::vector<std::string>{"0", "1", "2", "3"}));
    // Mended: each item goes after the group's last one, not at the item count.
    const CArea a = grid.InsertGroupItem(group, 0, StrWrapper("a"), true);
    const CArea b = grid.InsertGroupItem(group, 1, StrWrapper("b"), true);
    const CArea c = grid.InsertGroupItem(group, 2, StrWrapper("c"), true);
    EXPECT_EQ(grid.InsertGroupItem(group, 0, StrWrapper("late"), true).GetJSObject().IsNull(), true);
    for (auto [row, at] : {std::pair{a, 4}, {b, 5}, {c, 6}}) EXPECT_EQ(Child("content", at).GetJSObject(), row.GetJSObject());
    EXPECT_EQ(Name(Child("fixCol", 5)), "b");
    EXPECT_EQ(grid.GetGroupByIndex(0).GetJSObject(), group->GetJSObject());
    EXPECT_TRUE(grid.GetGroupByIndex(3).GetJSObject().IsNull());

    grid.RemoveGroupItemByIndex(group, 0);
    EXPECT_EQ(grid.GetRowCount(), 6);
    grid.RemoveGroupByIndex(0);
    EXPECT_EQ(grid.GetRowCount(), 3);
    EXPECT_TRUE(grid.GetGroupByIndex(0).GetJSObject().IsNull());
    EXPECT_EQ(grid.GetColCount(), 4);
    delete group;
}

// Mended: a group row of another grid takes no item here (nor there).
TEST_F(DataGridTest, GroupOfAnotherGridTakesNoItem) {
    skintest::OneControlWindow otherUi{"ORVDataGrid", 300, 300};
    CORVDataGrid other{otherUi.Ctrl()};
    other.InsertColumn(-1, StrWrapper("c"), 100, 0);
    CORVDataGridGroupItem* foreign = other.InsertGroup(0, StrWrapper("g"), true);
    Fill(2, 1);
    EXPECT_TRUE(grid.InsertGroupItem(foreign, 0, StrWrapper("i"), true).GetJSObject().IsNull());
    EXPECT_EQ(grid.GetRowCount(), 2);
    EXPECT_EQ(other.GetRowCount(), 1);
    EXPECT_FALSE(other.InsertGroupItem(foreign, 0, StrWrapper("i"), true).GetJSObject().IsNull());
    EXPECT_EQ(other.GetRowCount(), 2);
    delete foreign;
}

// A click on a group's header collapses it and a second expands it; mended: the group is the
// one clicked whatever index its caller gave it.
TEST_F(DataGridTest, ClickingAGroupHeaderTogglesItsItems) {
    Fill(1, 2);
    for (int index : {5, 0}) {
        SCOPED_TRACE(index);
        CORVDataGridGroupItem* group = grid.InsertGroup(index, StrWrapper("g" + std::to_string(index)), true);
        const CArea item = grid.InsertGroupItem(group, 0, StrWrapper("i"), true);
        const CArea header = Child("fixCol", grid.GetRowCount() - 2);
        probe.Take();
        ClickOn(header);
        EXPECT_FALSE(item.IsVisible(ui.control));
        EXPECT_EQ(header.GetArea(ui.control, StrWrapper("RadioIcon")).GetCurUIState(ui.control), 6);
        auto seen = probe.Take();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].event, 146);
        EXPECT_EQ(seen[0].values[0], static_cast<uint64_t>(index));
        EXPECT_EQ(seen[0].values[1], kGridUnused);
        EXPECT_EQ(seen[0].values[3], kGridUnused);
        ClickOn(header);
        EXPECT_TRUE(item.IsVisible(ui.control));
        EXPECT_EQ(header.GetArea(ui.control, StrWrapper("RadioIcon")).GetCurUIState(ui.control), 1);
        delete group;
    }
    // An ordinary row header raises nothing.
    probe.Take();
    ClickOn(Child("fixCol", 0));
    for (const auto& s : probe.Take()) EXPECT_NE(s.event, 146);
}

// Mended: removing an index that names no group keeps the columns of a grid without rows.
TEST_F(DataGridTest, RemovingNoGroupChangesNothingAndTheLastGroupTakesTheColumns) {
    grid.InsertColumn(-1, StrWrapper("a"), 100, 0);
    grid.RemoveGroupByIndex(3);
    EXPECT_EQ(grid.GetColCount(), 1);
    delete grid.InsertGroup(1, StrWrapper("g"), true);
    grid.RemoveGroupByIndex(1);
    EXPECT_EQ(grid.GetColCount(), 0);
    grid.InsertColumn(-1, StrWrapper("b"), 100, 0);
    grid.InsertRow(-1, StrWrapper("r"), false);
    EXPECT_EQ(RowTotal(), 100);
}

TEST_F(DataGridTest, SelectionFollowsMultiSelAndForgetsGoneRows) {
    Fill(5, 2);
    grid.SetRowItemsSelect(2, true);
    grid.SetRowItemsSelect(4, true);
    EXPECT_EQ(grid.GetCurSelRows().GetCount(), 1);
    EXPECT_EQ(grid.GetCurSelRowIndex(), 4);
    EXPECT_EQ(Child("content", 2).GetCurUIState(ui.control), 6);  // left looking selected
    // Mended: an index with no row changes nothing.
    grid.SetRowItemsSelect(9, true);
    EXPECT_EQ(grid.GetCurSelRows().GetCount(), 1);
    EXPECT_EQ(grid.GetCurSelRowIndex(), 4);

    grid.SetMultiSel(true);
    grid.SetRowItemsSelect(2, true);
    grid.SetRowItemsSelect(2, true);
    EXPECT_EQ(grid.GetCurSelRows().GetCount(), 3);
    grid.SetRowItemsSelect(2, false);
    EXPECT_EQ(grid.GetCurSelRows().GetCount(), 1);
    EXPECT_EQ(Child("content", 2).GetCurUIState(ui.control), 1);
    grid.SetRowItemsSelect(1, true);
    // Mended: a deleted row leaves the selection.
    grid.DeleteRowByIndex(4);
    EXPECT_EQ(grid.GetCurSelRows().GetCount(), 1);
    EXPECT_EQ(grid.GetCurSelRowIndex(), 1);
}

// Mended: a text style carries a text of its own; restyling keeps what the cells show.
TEST_F(DataGridTest, SelectingAndStylingKeepTheTexts) {
    Fill(2, 2);
    grid.SetRowItemsSelect(1, true);
    EXPECT_EQ(Texts(grid.GetRowInfoByIndex(1)), (std::vector<std::string>{"01", "11"}));
    grid.SetRowItemsSelect(1, false);
    grid.SetUnitItemTextStyle(StrWrapper(";Sans;14;0xff102030;left;middle;false;false;0;0;false;false;false;false;"));
    grid.SetHeaderTextStyle(StrWrapper(";Sans;14;0xff102030;left;middle;false;false;0;0;false;false;false;false;"));
    EXPECT_EQ(Texts(grid.GetRowInfoByIndex(1)), (std::vector<std::string>{"01", "11"}));
    EXPECT_EQ(Texts(grid.GetHeaderInfo()), (std::vector<std::string>{"c0", "c1"}));
}

TEST_F(DataGridTest, MouseDownsRaiseRowAndCellEvents) {
    Fill(5, 3);
    grid.SetMultiSel(true);
    grid.SetRowItemsSelect(4, true);
    // A row part that no cell covers raises 145; a selected row with "MultiSel" raises nothing.
    grid.RowMouseDown(Child("content", 4), 0, 0);
    grid.RowMouseDown(Child("content", 3), 0, 0);
    auto seen = probe.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].event, 145);
    EXPECT_EQ(seen[0].values[0], 3u);
    EXPECT_EQ(seen[0].values[1], kGridUnused);
    // A mouse-down on a cell raises 147 only.
    ClickOn(Child("content", 3).GetChildAreaByIndex(ui.control, 2, 3));
    seen = probe.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].event, 147);
    EXPECT_EQ(seen[0].values[0], 0u);
    EXPECT_EQ(seen[0].values[1], 2u);
    EXPECT_EQ(seen[0].values[2], 3u);
    EXPECT_EQ(seen[0].text, "23");
    // On a group's cell: type 2 and the group's index.
    CORVDataGridGroupItem* group = grid.InsertGroup(7, StrWrapper("g"), true);
    ClickOn(CArea(*group).GetChildAreaByIndex(ui.control, 1, 3));
    seen = probe.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].values[0], 2u);
    EXPECT_EQ(seen[0].values[1], 1u);
    EXPECT_EQ(seen[0].values[2], 7u);
    delete group;
}

// The grid's template with a background picture "bgImg" in its text cells, as a skin gives them
// (the template's own cells have none, so a column's highlight shows nowhere): "#itemNorImage#",
// with "itemNorImage" and "colSelectBack" declared.
std::string TemplateWithCellPictures() {
    std::ifstream in(std::filesystem::path(ORV_KERNEL_TEMPLATES_DIR) / "DataGrid.json", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    const char* pictures = R"({"Control": {
        "Props": {"itemNorImage": {"type": "ImageProp", "value": "cell.png"},
                  "colSelectBack": {"type": "ImageProp", "value": "column.png"}},
        "Area": {"background": {"info": {"child": {"content": {"info": {"child": {"unitItem": {
            "DefaultValue": {"states": [{"type": "normal", "graphicBase": [
                {"name": "bgImg", "type": "Image", "src": "#itemNorImage#"},
                {"name": "color", "type": "Color", "shape": "Rectangle", "fillColor": "0x00ffffff"},
                {"name": "text", "type": "Text", "text": "#unitItemText#"}]}]}}}}}}}}}}})";
    return ORV::MergeJson(StrWrapper(text), StrWrapper(pictures)).ToStdString();
}

// A right press on a column header shows "colSelectBack" in every cell of its column; the column
// it selected before gets "itemNorImage" back, and so does the selected column when the
// background takes a mouse-up. A column the grid does not have changes nothing.
TEST_F(DataGridTest, ARightPressOnAHeaderSelectsItsColumn) {
    skintest::OneControlWindow skinned("ORVDataGrid", TemplateWithCellPictures(), 600, 600);
    CORVDataGrid pictured(skinned.Ctrl());
    for (int c = 0; c < 4; ++c) pictured.InsertColumn(-1, StrWrapper("c" + std::to_string(c)), 80, 0);
    for (int r = 0; r < 2; ++r) pictured.InsertRow(-1, StrWrapper("r" + std::to_string(r)), false);
    skinned.Work();
    const auto child = [&](const CArea& parent, int index) { return parent.GetChildAreaByIndex(skinned.control, index, 3); };
    using Pictures = std::vector<std::string>;
    // Each row's cells' pictures, column by column.
    const auto shown = [&] {
        std::vector<Pictures> rows(2);
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 4; ++c) {
                const CArea cell = child(child(pictured.GetArea(StrWrapper("content"), 6), r), c);
                const ORV::CImageGraphic picture(cell.GetGraphicByStateAndName(
                    skinned.control, StrWrapper("bgImg"), StrWrapper("normal"), StrWrapper("DefaultValue")));
                rows[r].push_back(picture.GetPicturePath(skinned.control).ToStdString());
            }
        return rows;
    };
    const auto everyRow = [](const Pictures& row) { return std::vector<Pictures>{row, row}; };
    const auto rightPress = [&](int column) {
        const CArea header = child(pictured.GetArea(StrWrapper("header"), 6), column);
        const ORV::Rect r = header.GetRect(header.GetJSObject());
        const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
        orvengine::InjectMouseDown(skinned.window, x, y, orvengine::MouseButton::Right);
        orvengine::InjectMouseUp(skinned.window, x, y, orvengine::MouseButton::Right);
        skinned.Work();
    };
    const std::vector<Pictures> none = everyRow({"cell.png", "cell.png", "cell.png", "cell.png"});
    ASSERT_EQ(shown(), none);

    rightPress(3);
    EXPECT_EQ(shown(), everyRow({"cell.png", "cell.png", "cell.png", "column.png"}));
    rightPress(1);
    EXPECT_EQ(shown(), everyRow({"cell.png", "column.png", "cell.png", "cell.png"}));
    skinned.Click(300, 300);  // the grid's background, below the rows
    skinned.Work();
    EXPECT_EQ(shown(), none);
    pictured.SetColItemsSelect(5, true);  // no such column
    EXPECT_EQ(shown(), none);
}

// The wheel steps 30 px within [content − rows × "fixHeaderHeight", 0]; the row headers follow
// every step; a bar drag sets where the next step starts.
TEST_F(DataGridTest, WheelAndBarScrollTheContentAndTheRowHeaders) {
    ui.Ctrl().GetLayout()->SetHeightValue(350);
    Fill(10, 2);
    const int x = ui.CentreX("content"), y = ui.CentreY("content");
    std::vector<int> offsets;
    for (int step = 0; step < 8; ++step) {
        orvengine::InjectWheel(ui.window, x, y, -120);
        ui.Work();
        offsets.push_back(Area("content").GetVerOffset(ui.control));
        EXPECT_EQ(Area("fixCol").GetVerOffset(ui.control), offsets.back());
    }
    EXPECT_EQ(offsets, (std::vector<int>{-30, -60, -90, -120, -150, -180, -200, -200}));
    orvengine::InjectWheel(ui.window, x, y, 120);
    ui.Work();
    EXPECT_EQ(Area("content").GetVerOffset(ui.control), -170);

    const ORV::CCtrlBase bar = Area("content").GetVerScrollBar(ui.control);
    ASSERT_FALSE(bar.GetJSObject().IsNull());
    ORV::CCtrlBase(bar).DispatchCustomEvent(545, 120, kGridUnused, kGridUnused, kGridUnused);
    orvengine::InjectWheel(ui.window, x, y, 120);
    ui.Work();
    EXPECT_EQ(Area("content").GetVerOffset(ui.control), -90);
    EXPECT_EQ(Area("fixCol").GetVerOffset(ui.control), -90);

    grid.SetHorOffset(-40);
    EXPECT_EQ(Area("header").GetHorOffset(ui.control), -40);
    EXPECT_EQ(Area("content").GetHorOffset(ui.control), -40);
}

TEST_F(DataGridTest, WheelOverRowsThatFitChangesNothing) {
    Fill(3, 1);
    orvengine::InjectWheel(ui.window, ui.CentreX("content"), ui.CentreY("content"), -120);
    ui.Work();
    EXPECT_EQ(Area("content").GetVerOffset(ui.control), 0);
}

// The lines of a 2 x 2 grid: the corner's edges, one per column and one per row, and the border.
TEST_F(DataGridTest, GridLinesAreDrawnWhereTheCellsEnd) {
    Fill(2, 2);
    grid.ShowHorLine(true);
    orvengine::RecordRenderCalls(true);
    orvengine::ClearRenderLog();
    ui.Ctrl().ReDraw();
    ui.Work();
    std::vector<std::string> lines;
    for (const std::string& call : orvengine::RenderLog())
        if (call.rfind("DrawLine", 0) == 0) lines.push_back(call);
    orvengine::RecordRenderCalls(false);
    ASSERT_EQ(lines.size(), 3u + 3u + 4u) << ::testing::PrintToString(lines);
    EXPECT_NE(lines[0].find("150"), std::string::npos);
}

TEST_F(DataGridTest, TestStateFillsTheDemoData) {
    orvengine::SetEngineTestState(true);
    skintest::OneControlWindow demo{"ORVDataGrid", 600, 600};
    orvengine::SetEngineTestState(false);
    CORVDataGrid shown{demo.Ctrl()};
    EXPECT_EQ(shown.GetColCount(), 7);
    EXPECT_EQ(shown.GetRowCount(), 5);
    EXPECT_EQ(shown.GetItemText(2, 3).ToStdString(), "32");
    EXPECT_EQ(shown.GetRowInfoByIndex(0).GetCount(), 7);
}

}  // namespace
