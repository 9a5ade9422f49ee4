// The data grid sorted by a click on its sort column's header: texts compared as unsigned bytes,
// the rows in the order of a stable sort with the row headers beside them, group rows in place,
// combo and unknown columns, and the row headers aligned with the rows on their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "GridWithEditor.h"
#include "grid/DataGrid.h"

namespace {

using ORV::CArea;
using ORV::StrWrapper;

class DataGridSortTest : public gridtest::GridWithEditor {};

TEST_F(DataGridSortTest, ComparisonsAreByUnsignedBytes) {
    Fill(2);
    const struct {
        const char *a, *b;
        int result;
    } cases[] = {{"abc", "abd", -1}, {"abd", "abc", 1}, {"ab", "abc", -1}, {"abc", "abc", 0}, {"", "", 0},
                 {"10", "9", -1},    {"Z", "a", -1},    {"\x80", "\x7f", 1}, {"\xC3\x81", "z", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(grid.Compare(StrWrapper(c.a), StrWrapper(c.b)), c.result);
    }
    grid.SetItemText(0, 2, StrWrapper("abc"), StrWrapper(""));
    grid.SetItemText(1, 2, StrWrapper("abd"), StrWrapper(""));
    const CArea first = Child(Area("content"), 0), second = Child(Area("content"), 1);
    EXPECT_EQ(grid.sortFun(first, second), 0);  // no sort column: two empty texts
    grid.SetSortColByIndex(2);
    EXPECT_EQ(grid.sortFun(first, second), -1);
    EXPECT_EQ(grid.sortFun(first, first), 0);
    grid.SetSortColByIndex(9);
    EXPECT_EQ(grid.sortFun(first, second), 0);
}

// A click on the sort column's header orders the rows (stable, by bytes), the row headers
// following, shows the arrow of the direction used and flips it for the next click.
TEST_F(DataGridSortTest, SortColumnClicksOrderTheRowsAscendingThenDescending) {
    Fill(6);
    const char* keys[] = {"b", "a", "B", "a", "10", "9"};
    for (int r = 0; r < 6; ++r) grid.SetItemText(r, 2, StrWrapper(keys[r]), StrWrapper(""));
    const std::vector<ORV::ORVJSObject> rowHandle = {Child(Area("content"), 0).GetJSObject(),
                                                     Child(Area("content"), 5).GetJSObject()};
    ClickOn(Header(1));  // not the sort column
    EXPECT_EQ(RowIds(), (std::vector<std::string>{"00", "01", "02", "03", "04", "05"}));

    grid.SetSortColByIndex(2);
    ClickOn(Header(1));
    EXPECT_EQ(RowIds(), (std::vector<std::string>{"00", "01", "02", "03", "04", "05"}));
    EXPECT_FALSE(Header(2).GetArea(ui.control, StrWrapper("sortArrow")).IsVisible(ui.control));

    ClickOn(Header(2));
    EXPECT_EQ(RowIds(), (std::vector<std::string>{"04", "05", "02", "01", "03", "00"}));
    EXPECT_EQ(HeaderNames(), (std::vector<std::string>{"r4", "r5", "r2", "r1", "r3", "r0"}));
    EXPECT_TRUE(Header(2).GetArea(ui.control, StrWrapper("sortArrow")).IsVisible(ui.control));
    EXPECT_EQ(ArrowPicture(2), grid.GetPropValue(StrWrapper("positiveSortImage")).AsString().ToStdString());
    // The rows are the same areas, moved.
    EXPECT_EQ(Child(Area("content"), 5).GetJSObject(), rowHandle[0]);
    EXPECT_EQ(Child(Area("content"), 1).GetJSObject(), rowHandle[1]);

    ClickOn(Header(2));
    EXPECT_EQ(RowIds(), (std::vector<std::string>{"00", "01", "03", "02", "05", "04"}));
    EXPECT_EQ(HeaderNames(), (std::vector<std::string>{"r0", "r1", "r3", "r2", "r5", "r4"}));
    EXPECT_EQ(ArrowPicture(2), grid.GetPropValue(StrWrapper("reverseSortImage")).AsString().ToStdString());
    ClickOn(Header(2));
    EXPECT_EQ(RowIds(), (std::vector<std::string>{"04", "05", "02", "01", "03", "00"}));
    // The rows still answer the mouse where they now stand.
    probe.Take();
    grid.SetRowItemsSelect(0, true);
    EXPECT_EQ(grid.GetCurSelRowIndex(), 0);
}

// Sort clicks over random keys (many equal, prefixes of each other, bytes above 0x7f) give the
// order std::stable_sort gives over the same comparison: ascending, then descending from the
// order the first click left, then ascending again after some keys changed.
TEST_F(DataGridSortTest, SortClicksOrderAsAStableSortOfTheKeys) {
    constexpr int kRows = 400;
    Fill(kRows);
    std::mt19937 random(23);
    const char* pieces[] = {"", "a", "ab", "b", "B", "10", "9", "\x7f", "\x80", "\xC3\x81"};
    const auto randomKey = [&] {
        std::string key;
        for (int n = static_cast<int>(random() % 3); n >= 0; --n) key += pieces[random() % std::size(pieces)];
        return key;
    };
    std::vector<std::string> keys(kRows);  // by the row's identity (its number at the fill)
    const auto writeKey = [&](int row, int id) {
        keys[id] = randomKey();
        grid.SetItemText(row, 2, StrWrapper(keys[id]), StrWrapper(""));
    };
    for (int r = 0; r < kRows; ++r) writeKey(r, r);
    std::vector<int> order(kRows);  // the identities in row order
    std::iota(order.begin(), order.end(), 0);
    const auto expectSorted = [&](bool ascending) {
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const int c = grid.Compare(StrWrapper(keys[a]), StrWrapper(keys[b]));
            return ascending ? c < 0 : c > 0;
        });
        std::vector<std::string> ids, names;
        for (int id : order) {
            ids.push_back("0" + std::to_string(id));
            names.push_back("r" + std::to_string(id));
        }
        EXPECT_EQ(RowIds(), ids);
        EXPECT_EQ(HeaderNames(), names);
    };
    grid.SetSortColByIndex(2);
    ClickOn(Header(2));
    expectSorted(true);
    ClickOn(Header(2));
    expectSorted(false);
    for (int n = 0; n < 50; ++n) {
        const int row = static_cast<int>(random() % kRows);
        writeKey(row, order[row]);
    }
    ClickOn(Header(2));
    expectSorted(true);
}

TEST_F(DataGridSortTest, GroupRowsStayWhereTheyAreAndEachRunSortsAlone) {
    Fill(2);
    grid.SetItemText(0, 2, StrWrapper("c"), StrWrapper(""));
    grid.SetItemText(1, 2, StrWrapper("a"), StrWrapper(""));
    CORVDataGridGroupItem* group = grid.InsertGroup(0, StrWrapper("g"), true);
    grid.InsertGroupItem(group, 0, StrWrapper("i0"), true);
    grid.InsertGroupItem(group, 1, StrWrapper("i1"), true);
    grid.SetItemText(3, 0, StrWrapper("x3"), StrWrapper(""));
    grid.SetItemText(3, 2, StrWrapper("z"), StrWrapper(""));
    grid.SetItemText(4, 0, StrWrapper("x4"), StrWrapper(""));
    grid.SetItemText(4, 2, StrWrapper("b"), StrWrapper(""));
    grid.SetSortColByIndex(2);
    ClickOn(Header(2));
    EXPECT_EQ(Child(Area("content"), 2).GetJSObject(), group->GetJSObject());
    EXPECT_EQ(RowIds(), (std::vector<std::string>{"01", "00", "", "x4", "x3"}));
    EXPECT_EQ(HeaderNames(), (std::vector<std::string>{"r1", "r0", "g", "i1", "i0"}));
    delete group;
}

// The sort reads a whole column at once: combo columns by their value text, columns of no
// known kind as empty texts (the order stays), bytes above 0x7f after ASCII; each row header
// stands level with its row after the click's frame.
TEST_F(DataGridSortTest, SortClicksReadComboAndUnknownColumnsAndPlaceTheHeadersByTheirRows) {
    Fill(4);
    grid.InsertColumn(-1, StrWrapper("pick"), 80, 1);
    grid.InsertColumn(-1, StrWrapper("odd"), 60, 7);
    const char* picks[] = {"\xC3\x81", "b", "\x7f", "a"};
    for (int r = 0; r < 4; ++r) grid.SetItemText(r, 4, StrWrapper(picks[r]), StrWrapper(picks[r]));
    grid.SetSortColByIndex(4);
    ClickOn(Header(4));
    EXPECT_EQ(RowIds(), (std::vector<std::string>{"03", "01", "02", "00"}));
    EXPECT_EQ(HeaderNames(), (std::vector<std::string>{"r3", "r1", "r2", "r0"}));
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(RectOf(Child(Area("fixCol"), r)).top, RectOf(Child(Area("content"), r)).top);
    }
    ClickOn(Header(4));
    EXPECT_EQ(RowIds(), (std::vector<std::string>{"00", "02", "01", "03"}));
    grid.SetSortColByIndex(5);
    ClickOn(Header(5));
    EXPECT_EQ(RowIds(), (std::vector<std::string>{"00", "02", "01", "03"}));
    EXPECT_EQ(HeaderNames(), (std::vector<std::string>{"r0", "r2", "r1", "r3"}));
}

// "fixColSortByContent" and "SortColumn" only align the row headers with the rows.
TEST_F(DataGridSortTest, AligningPutsTheSameRowHeadersIntoTheRowOrder) {
    Fill(3);
    std::vector<ORV::ORVJSObject> headers;
    for (int r = 0; r < 3; ++r) headers.push_back(Child(Area("fixCol"), r).GetJSObject());
    CArea content = Area("content");
    ORV::ORVArray order;
    for (int r : {2, 0, 1}) order.push_back(CORVValue(Child(content, r).GetJSObject()));
    ASSERT_TRUE(content.SetChildAreaOrder(ui.control, order));
    grid.fixColSortByContent();
    EXPECT_EQ(HeaderNames(), (std::vector<std::string>{"r2", "r0", "r1"}));
    for (int r = 0; r < 3; ++r) EXPECT_EQ(Child(Area("fixCol"), r).GetJSObject(), headers[(r + 2) % 3]);
    grid.SortColumn();
    EXPECT_EQ(HeaderNames(), (std::vector<std::string>{"r2", "r0", "r1"}));
    EXPECT_EQ(RowIds(), (std::vector<std::string>{"02", "00", "01"}));
}

// Aligning headers that already stand in the rows' order keeps every header where it is, also
// a header whose row is gone (it goes after the others).
TEST_F(DataGridSortTest, AligningAlignedOrOrphanedHeadersKeepsThemInPlace) {
    Fill(3);
    grid.fixColSortByContent();
    EXPECT_EQ(HeaderNames(), (std::vector<std::string>{"r0", "r1", "r2"}));
    CArea content = Area("content");
    content.DeleteAreaByIndex(ui.control, 0, 3);
    grid.fixColSortByContent();
    EXPECT_EQ(HeaderNames(), (std::vector<std::string>{"r1", "r2", "r0"}));
    for (int r = 0; r < 2; ++r) EXPECT_EQ(RectOf(Child(Area("fixCol"), r)).top, RectOf(Child(content, r)).top);
}

// Hundreds of rows in a shuffled order, then three of them deleted: each header lands beside
// its own row, and the headers left without a row follow in the order they stood.
TEST_F(DataGridSortTest, AligningManyShuffledRowsPutsEachHeaderBesideItsRow) {
    constexpr int kRows = 300;
    Fill(kRows);
    CArea content = Area("content");
    std::vector<int> order(kRows);
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), std::mt19937(11));
    const CORVValue items = content.GetChildAreaItems(ui.control, 6);
    ORV::ORVArray shuffled;
    for (int r : order) shuffled.push_back((*items.AsArray())[r]);
    ASSERT_TRUE(content.SetChildAreaOrder(ui.control, shuffled));
    grid.fixColSortByContent();
    std::vector<std::string> expected;
    for (int r : order) expected.push_back("r" + std::to_string(r));
    EXPECT_EQ(HeaderNames(), expected);
    std::vector<std::string> orphans;
    for (int at : {200, 100, 0}) {
        orphans.insert(orphans.begin(), expected[at]);
        expected.erase(expected.begin() + at);
        content.DeleteAreaByIndex(ui.control, at, 3);
    }
    grid.fixColSortByContent();
    std::vector<std::string> headers;
    for (int r = 0; r < kRows; ++r) headers.push_back(Name(Child(Area("fixCol"), r)));
    expected.insert(expected.end(), orphans.begin(), orphans.end());
    EXPECT_EQ(headers, expected);
}

// Rows inserted at the top after a sort are clones of the row template, as before it: one cell
// per column with its texts, in the places the rows below them have moved from. A row named like
// the template does not stand in for it.
TEST_F(DataGridSortTest, RowsInsertedAtTheTopAfterASortAreMadeAsWithoutOne) {
    const auto insertAndRead = [&](bool sort) {
        Fill(40);
        for (int r = 0; r < 40; ++r) grid.SetItemText(r, 2, StrWrapper(std::to_string(100 - r)), StrWrapper(""));
        if (sort) {
            grid.SetSortColByIndex(2);
            ClickOn(Header(2));
        }
        for (const char* name : {"row", "x", "y"}) {
            grid.InsertRow(0, StrWrapper(name), false);
            for (int c = 0; c < 4; ++c) grid.SetItemText(0, c, StrWrapper(std::string(name) + std::to_string(c)), StrWrapper(""));
        }
        std::vector<std::string> seen;
        for (int r = 0; r < 4; ++r) {
            CArea row = Child(Area("content"), r);
            seen.push_back(std::to_string(row.GetChildAreaCount(ui.control)));
            for (int c = 0; c < 4; ++c) {
                const ORV::Rect rect = RectOf(Cell(r, c));
                seen.push_back(grid.GetItemText(r, c).ToStdString() + "@" + std::to_string(rect.left) + "," +
                               std::to_string(rect.top) + "," + std::to_string(rect.GetWidth()) + "x" +
                               std::to_string(rect.GetHeight()));
            }
        }
        return seen;
    };
    const std::vector<std::string> unsorted = insertAndRead(false);
    for (int r = 0; r < 3; ++r) EXPECT_EQ(unsorted[5 * r], "4") << r;
    EXPECT_EQ(unsorted[1].substr(0, 3), "y0@");
    while (grid.GetRowCount() > 0) grid.DeleteRowByIndex(0);
    for (int c = 3; c >= 0; --c) grid.DeleteColumnByIndex(c);
    ui.Work();
    // Keys "100" down to "61" compare as texts: the sort keeps row 0 first, and moves the rest.
    EXPECT_EQ(insertAndRead(true), unsorted);
    EXPECT_EQ(grid.GetItemText(4, 0).ToStdString(), "039");
}

}  // namespace
