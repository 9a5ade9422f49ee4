// The text list through the engine: a skin window holding the list with both kernel bars as its
// children, built by the real plug-in, driven by injected input and read back through the bars,
// the render log and the list's member variables.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "OneControlWindow.h"
#include "TempFolder.h"
#include "input/HScrollBar.h"
#include "input/ScrollBar.h"
#include "lists/TextList.h"
#include "orv/Components.h"
#include "orvengine/Inspect.h"

namespace {

using skintest::CallbackLog;
using ORV::StrWrapper;
using TextListEvents = std::vector<std::pair<int, int>>;

// One drawing call of the render log, cut into its name and its key=value fields.
struct Call {
    std::string name;
    std::string line;
    std::string Field(const std::string& key) const {
        const size_t at = line.find(" " + key + "=");
        if (at == std::string::npos) return "";
        const size_t start = at + key.size() + 2;
        return line.substr(start, line.find(' ', start) - start);
    }
};

class TextListTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 250, kHeight = 100;  // content: 40 to 100 (60 px)

    void SetUp() override {
        ASSERT_TRUE(orvengine::LoadPlugIn(ORV_KERNEL_PLUGIN)) << orvengine::LastError();
        window = orvengine::CreateTestWindow(400, 300, ORV_SKIN_FOLDER);
        handle = orvengine::AddControl(window, {}, "ORVTextList", "list");
        ASSERT_FALSE(handle.IsNull()) << orvengine::LastError();
        Place(handle, 0, 0, kWidth, kHeight);
        vbar = orvengine::AddControl(window, handle, "ORVScrollBar", "vbar");
        hbar = orvengine::AddControl(window, handle, "ORVHScrollBar", "hbar");
        ASSERT_FALSE(vbar.IsNull());
        ASSERT_FALSE(hbar.IsNull());
        Place(vbar, kWidth - 15, 40, 15, 45);
        Place(hbar, 0, kHeight - 15, kWidth - 15, 15);
        list = CORVTextList(ORV::CCtrlBase(handle));
        list.finishCreate(ORV::CArea());  // binds the bars, now that they exist
        ORV::CCtrlBase(handle).SetCustomEvent_c(&log, CallbackLog::Record);
        Work();
    }
    void TearDown() override {
        orvengine::RecordRenderCalls(false);
        orvengine::DestroyWindow(window);
    }

    static void Place(const ORV::ORVJSObject& control, int x, int y, int width, int height) {
        CRelativeLayout* layout = ORV::CCtrlBase(control).GetLayout();
        layout->SetHorValue(x);
        layout->SetVerValue(y);
        layout->SetWidthValue(width);
        layout->SetHeightValue(height);
    }
    void Work() { orvengine::RunWindowWork(window); }
    const testing_support::TempFolder m_scratch;  // where a paint's snapshot goes
    void Columns(const std::vector<int>& widths) {
        for (size_t i = 0; i < widths.size(); ++i) list.InsertColumn(StrWrapper("c" + std::to_string(i)), widths[i]);
    }
    void Rows(int count) {
        list.AppendRows(count);
        list.ReSize();
        Work();
    }
    // The drawing calls of one paint of the list.
    std::vector<Call> Paint(const char* only = nullptr) {
        orvengine::RecordRenderCalls(true);
        orvengine::ClearRenderLog();
        list.ReDraw();
        orvengine::WriteSnapshot(window, (m_scratch.Path() / "textlist.png").c_str());
        std::vector<Call> calls;
        for (const std::string& line : orvengine::RenderLog()) {
            Call call{line.substr(0, line.find(' ')), line};
            if (!only || call.name == only) calls.push_back(call);
        }
        orvengine::RecordRenderCalls(false);
        return calls;
    }
    std::vector<std::string> TextLefts() {
        std::vector<std::string> lefts;
        for (const Call& call : Paint("DrawORVText")) lefts.push_back(call.Field("rect").substr(0, call.Field("rect").find(',')));
        return lefts;
    }
    double Var(const char* name) { return list.ReadVar(name).AsDouble(); }
    TextListEvents Take() { return std::exchange(log.events, {}); }
    void Wheel(int delta) { orvengine::InjectWheel(window, 10, 60, delta); }
    void Click(int x, int y) {
        orvengine::InjectMouseMove(window, x, y);
        orvengine::InjectMouseDown(window, x, y);
        orvengine::InjectMouseUp(window, x, y);
    }

    ORV::ORVJSObject window, handle, vbar, hbar;
    CORVTextList list;
    CallbackLog log;
};

TEST_F(TextListTest, ColumnsSetTheHorizontalDocumentAndTheCellPlaces) {
    Columns({100, 80, 120});
    Rows(1);
    EXPECT_EQ(CORVHScrollBar(ORV::CCtrlBase(hbar)).GetDocWidth(), 300);
    EXPECT_EQ(Var("TotalHeaderWidth"), 300);
    EXPECT_EQ(TextLefts(), (std::vector<std::string>{"0", "100", "180"}));
    EXPECT_EQ(list.GetColumnCount(), 3);
    EXPECT_EQ(list.GetColumnWidth(1), 80);
    EXPECT_EQ(list.GetOldIndex(2), 2);
}

// Five rows of 20 px in 60 px of content: the wheel stops at 40 and never goes above 0.
TEST_F(TextListTest, WheelScrollsByRowsWithinTheContent) {
    Columns({100});
    Rows(5);
    Wheel(120);
    EXPECT_EQ(Var("ScrollIndex"), 0);
    for (int i = 0; i < 4; ++i) Wheel(-120);
    EXPECT_EQ(Var("ScrollIndex"), 40);
    Take();
    Click(10, 45);
    EXPECT_EQ(Take(), (TextListEvents{{111, 2}}));
    EXPECT_EQ(list.GetSelectedIndex(), 2);
}

TEST_F(TextListTest, ClicksSelectRowsAndDoubleClicksReport) {
    Columns({100});
    Rows(2);
    Click(10, 40 + 20);  // the border of rows 0 and 1 belongs to row 0
    EXPECT_EQ(Take(), (TextListEvents{{111, 0}}));
    Click(10, 40 + 21);
    EXPECT_EQ(Take(), (TextListEvents{{111, 1}}));
    Click(10, 40 + 50);  // below the last row
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(list.GetSelectedIndex(), -1);
    orvengine::InjectMouseDown(window, 10, 45);
    orvengine::InjectMouseUp(window, 10, 45);
    orvengine::InjectDoubleClick(window, 10, 45);
    orvengine::InjectMouseUp(window, 10, 45);
    EXPECT_EQ(Take(), (TextListEvents{{111, 0}, {112, 0}, {111, 0}}));
}

// Rows of different heights (one of them none) past several of the steps the row list keeps its
// sums at: a click finds the row under it at each row's first and last pixel, after a height
// changes, a row goes and two rows swap. (The content shows 44 px above the bar.)
TEST_F(TextListTest, ClicksFindRowsOfDifferentHeightsAtTheirEdges) {
    Columns({100});
    Rows(21);
    std::vector<int> heights;
    for (int r = 0; r < 21; ++r) {
        heights.push_back(r == 9 ? 0 : 1 + r % 3);
        list.SetRowHeightByIndex(static_cast<uint64_t>(r), static_cast<uint64_t>(heights.back()));
    }
    const auto check = [&](const char* what) {
        SCOPED_TRACE(what);
        list.ReSize();
        Work();
        int top = 0;
        for (size_t r = 0; r < heights.size(); ++r) {
            const int bottom = top + heights[r];
            for (int y : {top + 1, bottom}) {
                if (heights[r] == 0) break;  // a row of no height is never under the mouse
                Click(10, 40 + y);
                EXPECT_EQ(list.GetSelectedIndex(), static_cast<int>(r)) << "at " << y;
            }
            top = bottom;
        }
        Click(10, 40 + top + 1);  // below the last row
        EXPECT_EQ(list.GetSelectedIndex(), -1);
    };
    check("as set");
    list.SetRowHeightByIndex(3, 3);
    heights[3] = 3;
    check("a height changed");
    list.RemoveItemByIndex(8);
    heights.erase(heights.begin() + 8);
    check("a row removed");
    list.SwapRow(1, 17);
    std::swap(heights[1], heights[17]);
    check("two rows swapped");
}

// 250 x 20: the bar is 200 x 18 and 75 % of it is filled; text that is no number fills nothing.
TEST_F(TextListTest, PercentCellsDrawTwoBars) {
    Columns({250});
    Rows(2);
    list.GetCell(0, 0)->SetGraphicPercent(StrWrapper("75"));
    list.GetCell(1, 0)->SetGraphicPercent(StrWrapper("abc"));
    std::vector<std::string> fills;
    for (const Call& call : Paint("FillRectWithColor"))
        fills.push_back(call.Field("rect") + " " + call.Field("color"));
    EXPECT_EQ(fills, (std::vector<std::string>{"0,40,200,58 0xffffff00", "0,40,150,58 0xff00ff00",
                                               "0,60,200,78 0xffffff00"}));
}

TEST_F(TextListTest, HiddenColumnTakesNoSpaceAndDrawsNoLine) {
    Columns({100, 100, 100});
    Rows(1);
    list.SetColumnVisibleByIndex(1, false);
    EXPECT_EQ(TextLefts(), (std::vector<std::string>{"0", "100"}));
    std::vector<std::string> lines;
    for (const Call& call : Paint("DrawLineWithColor")) lines.push_back(call.Field("from"));
    EXPECT_EQ(lines, (std::vector<std::string>{"100,40", "200,40"}));
    EXPECT_EQ(Var("TotalHeaderWidth"), 200);
}

// Locked columns keep their header places and their cells; the others scroll by the offset.
TEST_F(TextListTest, LockedColumnsStayPut) {
    Columns({100, 80, 120});
    Rows(1);
    list.SetLockedColCount(2);
    ORV::ORVArray values;
    values.push_back(CORVValue(273));
    values.push_back(CORVValue(30));
    list.HScrollEvent(ORV::CCtrlBase(hbar), values);
    Work();
    EXPECT_EQ(orvengine::AreaRect(handle, "c0").left, 0);
    EXPECT_EQ(orvengine::AreaRect(handle, "c1").left, 100);
    EXPECT_EQ(orvengine::AreaRect(handle, "c2").left, 150);
    EXPECT_EQ(TextLefts(), (std::vector<std::string>{"0", "100", "150"}));
}

TEST_F(TextListTest, HeaderDragResizesAndMoves) {
    Columns({100, 100});
    Rows(1);
    list.SetCanDrag(true);
    Click(10, 60);  // the first release ends the drag that a new list starts with
    EXPECT_FALSE(list.ReadVar("DragMove").AsBool());
    orvengine::InjectMouseMove(window, 98, 20);
    orvengine::InjectMouseDown(window, 98, 20);
    orvengine::InjectMouseMove(window, 18, 20);
    orvengine::InjectMouseUp(window, 18, 20);
    EXPECT_EQ(list.GetColumnWidth(0), 50);

    orvengine::InjectMouseMove(window, 75, 20);
    orvengine::InjectMouseDown(window, 75, 20);
    orvengine::InjectMouseMove(window, 85, 20);
    EXPECT_FALSE(list.ReadVar("DragMove").AsBool());
    orvengine::InjectMouseMove(window, 86, 20);
    EXPECT_TRUE(list.ReadVar("DragMove").AsBool());
    orvengine::InjectMouseUp(window, 86, 20);
}

TEST_F(TextListTest, AutoHiddenBarsHideASecondAfterTheWheel) {
    Columns({400});
    list.SetScrollAutoHide(true);
    Rows(10);
    EXPECT_FALSE(ORV::CCtrlBase(vbar).IsVisible());
    Wheel(-120);
    EXPECT_TRUE(ORV::CCtrlBase(vbar).IsVisible());
    EXPECT_TRUE(ORV::CCtrlBase(hbar).IsVisible());
    orvengine::AdvanceEngineClock(999);
    EXPECT_TRUE(ORV::CCtrlBase(vbar).IsVisible());
    orvengine::AdvanceEngineClock(1);
    EXPECT_FALSE(ORV::CCtrlBase(vbar).IsVisible());
    EXPECT_FALSE(ORV::CCtrlBase(hbar).IsVisible());
}

TEST_F(TextListTest, GroupsWidenWithTheirColumns) {
    const ORV::CArea a = list.InsertGroup(StrWrapper("A"), 100);
    EXPECT_EQ(Var("TotalGroupWidth"), 100);
    list.InsertGroupColumn(a, StrWrapper("a1"), 60);
    EXPECT_EQ(list.GetColumnWidth(0), 60);
    EXPECT_EQ(Var("TotalGroupWidth"), 60);
    list.InsertGroupColumn(a, StrWrapper("a2"), 70);
    EXPECT_EQ(Var("TotalGroupWidth"), 130);
    EXPECT_EQ(Var("Index"), 2);
    list.SetGroupColumnWidth(0, 90);
    EXPECT_EQ(Var("TotalGroupWidth"), 160);
    EXPECT_EQ(list.GetColumnWidth(0), 90);
    Rows(2);
    list.SetGroupColumnWidth(1, 300);  // wider than the list: the bar shows
    EXPECT_EQ(Var("TotalGroupWidth"), 390);
    EXPECT_EQ(CORVHScrollBar(ORV::CCtrlBase(hbar)).GetDocWidth(), 390);
    EXPECT_TRUE(ORV::CCtrlBase(hbar).IsVisible());
    list.SetGroupVisible(a, false);
    EXPECT_EQ(Var("TotalGroupWidth"), 0);
    EXPECT_FALSE(list.GetCell(0, 1)->visible);
    EXPECT_FALSE(ORV::CCtrlBase(hbar).IsVisible());
    list.SetGroupVisible(a, true);

    const ORV::CArea b = list.InsertGroup(StrWrapper("B"), 50);
    EXPECT_EQ(list.GetGroupId(1), list.GetGroupId(0) + 1);
    list.InsertGroupColumn(b, StrWrapper("b1"), 40);
    list.AppendRow();
    list.SetMyText(2, 2, StrWrapper("in b"), StrWrapper(""));
    list.RemoveGroupByIndex(static_cast<uint64_t>(list.GetGroupId(0)));
    EXPECT_EQ(list.GetColumnCount(), 1);
    EXPECT_EQ(list.GetColumnWidth(2), 40);
    EXPECT_EQ(list.GetCell(2, 0)->text.ToStdString(), "in b");
    EXPECT_EQ(Var("TotalGroupWidth"), 40);
    EXPECT_EQ(orvengine::ChildAreaNames(handle, "header"), (std::vector<std::string>{"B"}));
    EXPECT_EQ(orvengine::ChildAreaNames(handle, "B"), (std::vector<std::string>{"b1"}));
}

// With a plain column before the group, the group's cells are not at its column numbers: hiding
// and removing the group still act on its own cells and leave the plain column's.
TEST_F(TextListTest, AGroupAfterAPlainColumnHidesAndRemovesItsOwnCells) {
    list.InsertColumn(StrWrapper("P"), 50);
    const ORV::CArea a = list.InsertGroup(StrWrapper("A"), 100);
    list.InsertGroupColumn(a, StrWrapper("a1"), 60);
    Rows(2);
    list.SetMyText(1, 0, StrWrapper("p"), StrWrapper(""));
    list.SetMyText(1, 1, StrWrapper("a"), StrWrapper(""));
    list.SetGroupVisible(a, false);
    EXPECT_TRUE(list.GetCell(1, 0)->visible);
    EXPECT_FALSE(list.GetCell(1, 1)->visible);
    list.SetGroupVisible(a, true);
    EXPECT_TRUE(list.GetCell(1, 1)->visible);
    list.RemoveGroupByIndex(static_cast<uint64_t>(list.GetGroupId(0)));
    EXPECT_EQ(list.GetColumnCount(), 1);
    ASSERT_NE(list.GetCell(1, 0), nullptr);
    EXPECT_EQ(list.GetCell(1, 0)->text.ToStdString(), "p");
    EXPECT_EQ(list.GetCell(1, 1), nullptr);
    EXPECT_EQ(orvengine::ChildAreaNames(handle, "header"), (std::vector<std::string>{"P"}));
}

// With groups in the header, the header's child at a column's position is not that column's area.
TEST_F(TextListTest, RemovingAGroupColumnByPositionDeletesOnlyItsOwnArea) {
    list.InsertColumn(StrWrapper("P"), 50);
    const ORV::CArea a = list.InsertGroup(StrWrapper("A"), 100);
    list.InsertGroupColumn(a, StrWrapper("a1"), 60);
    list.InsertGroupColumn(a, StrWrapper("a2"), 70);
    list.RemoveColumnByIndex(1);
    EXPECT_EQ(orvengine::ChildAreaNames(handle, "header"), (std::vector<std::string>{"P", "A"}));
    EXPECT_EQ(orvengine::ChildAreaNames(handle, "A"), (std::vector<std::string>{"a2"}));
    EXPECT_EQ(Var("TotalGroupWidth"), 70);
}

TEST_F(TextListTest, VerticalDocumentFollowsRemovalsAndHeights) {
    Columns({100});
    Rows(5);
    CORVScrollBar bar{ORV::CCtrlBase(vbar)};
    EXPECT_EQ(bar.GetDocHeight(), 100);
    list.RemoveItemByIndex(0);
    EXPECT_EQ(bar.GetDocHeight(), 80);
    list.SetRowHeight(30);
    EXPECT_EQ(bar.GetDocHeight(), 120);
    list.SetRowHeightByIndex(0, 10);
    EXPECT_EQ(Var("TotalRowHeight"), 100);
    list.RemoveAllItems();
    EXPECT_EQ(Var("TotalRowHeight"), 0);
}

// A cell of its own size does not leak into the next cell or the next paint.
TEST_F(TextListTest, CustomFontSizeIsRestored) {
    Columns({100, 100});
    Rows(1);
    list.SetCellFontSize(0, 1, 30);
    for (int paint = 0; paint < 2; ++paint) {
        std::vector<std::string> fonts;
        for (const Call& call : Paint("DrawORVText")) fonts.push_back(call.Field("font"));
        ASSERT_EQ(fonts.size(), 2u);
        EXPECT_EQ(fonts[0], "宋体,14,0xffffffff") << "paint " << paint;
        EXPECT_EQ(fonts[1], "宋体,30,0xffffffff");
    }
}

// ---- tables ----

TEST_F(TextListTest, SwitchedColumnsKeepTheirKeys) {
    Columns({100, 80, 120});
    Rows(1);
    list.SwitchCol(0, 1);
    const struct {
        uint64_t key;
        int position;
    } cases[] = {{0, 1}, {1, 0}, {2, 2}, {3, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(list.GetNewIndexByOldIndex(0, c.key), c.position);
        list.SetMyText(0, c.key, StrWrapper("k" + std::to_string(c.key)), StrWrapper(""));
        if (c.position >= 0) {
            EXPECT_EQ(list.GetCell(0, c.position)->text.ToStdString(), "k" + std::to_string(c.key));
        }
    }
    EXPECT_EQ(list.GetNewIndexByOldIndex(5, 0), -1);
    EXPECT_EQ(list.GetColumnWidth(0), 80);  // the first header place now shows the second column
    EXPECT_EQ(TextLefts(), (std::vector<std::string>{"0", "80", "180"}));
}

// Each header place keeps its area and record: exchanges move what the places show, so every
// title stays over its own cells, at their width, and a column number names one place for
// lookups, removal and hiding alike. (Header areas are named by the title they were made with.)
TEST_F(TextListTest, SwitchedColumnsKeepTitlesOverTheirCells) {
    const int widths[] = {100, 80, 120};
    for (int i = 0; i < 3; ++i) list.InsertColumn(StrWrapper("T" + std::to_string(i)), widths[i]);
    Rows(1);
    for (uint64_t k = 0; k < 3; ++k) list.SetMyText(0, k, StrWrapper("c" + std::to_string(k)), StrWrapper(""));
    // What one paint shows: each header area's title, and each cell text's left and right edges.
    const auto shown = [&] {
        list.ReSize();
        Work();
        std::map<std::string, std::string> seen;
        for (const Call& call : Paint()) {
            if (call.name == "Text") seen[call.Field("area")] = call.Field("text");
            if (call.name == "DrawORVText") {
                const std::string rect = call.Field("rect");
                const size_t right = rect.find(',', rect.find(',') + 1) + 1;
                seen[call.Field("text")] = rect.substr(0, rect.find(',')) + "-" + rect.substr(right, rect.find(',', right) - right);
            }
        }
        return seen;
    };
    const auto edges = [&](const char* area) {
        const ORV::Rect r = orvengine::AreaRect(handle, area);
        return std::to_string(r.left) + "-" + std::to_string(r.right);
    };
    list.SwitchCol(0, 1);
    list.SwitchCol(1, 2);
    std::map<std::string, std::string> seen = shown();
    const char* expected[][4] = {{"T0", "T1", "c1", "0-80"}, {"T1", "T2", "c2", "80-200"}, {"T2", "T0", "c0", "200-300"}};
    for (const auto& place : expected) {
        SCOPED_TRACE(place[0]);
        EXPECT_EQ(seen[place[0]], place[1]);
        EXPECT_EQ(seen[place[2]], place[3]);
        EXPECT_EQ(edges(place[0]), place[3]);
    }
    EXPECT_EQ(list.GetColumnWidth(1), 120);

    // One more exchange (T0/c0 T2/c2 T1/c1), then hiding and removing by column number act on
    // the place that number names, its title and its cells together.
    list.SwitchCol(0, 2);
    list.SetColumnVisibleByIndex(1, false);
    seen = shown();
    EXPECT_EQ(seen.count("T1"), 0u);  // the area at place 1 is hidden
    EXPECT_EQ(seen.count("c2"), 0u);
    EXPECT_EQ(seen["T2"], "T1");
    EXPECT_EQ(seen["c1"], "100-180");
    list.SetColumnVisibleByIndex(1, true);
    list.RemoveColumnByIndex(0);
    EXPECT_EQ(orvengine::ChildAreaNames(handle, "header"), (std::vector<std::string>{"T1", "T2"}));
    seen = shown();
    EXPECT_EQ(seen["T1"], "T2");
    EXPECT_EQ(seen["T2"], "T1");
    EXPECT_EQ(seen.count("c0"), 0u);
    EXPECT_EQ(list.GetCell(0, 0)->text.ToStdString(), "c2");
}

TEST_F(TextListTest, SetGraphicMakesAPercentCell) {
    Columns({100, 100});
    Rows(1);
    list.SetGraphic(0, 0, StrWrapper("50"), StrWrapper(""));
    const CCellData* cell = list.GetCell(0, 0);
    EXPECT_EQ(cell->percent.ToStdString(), "50");
    EXPECT_EQ(cell->text.ToStdString(), "50");
    EXPECT_EQ(cell->horAlign, 2);
    EXPECT_EQ(cell->verAlign, 1);
    EXPECT_EQ(list.GetColumnWidth(0), 200);

    list.SwitchCol(0, 1);
    list.SetGraphic(0, 0, StrWrapper("20"), StrWrapper(""));
    EXPECT_EQ(list.GetCell(0, 1)->text.ToStdString(), "20");
    EXPECT_EQ(list.GetCell(0, 0)->text.ToStdString(), "");
}

TEST_F(TextListTest, RemovingAColumnKeepsTheOthers) {
    Columns({100, 80, 120});
    Rows(2);
    for (uint64_t k = 0; k < 3; ++k) list.SetMyText(1, k, StrWrapper("t" + std::to_string(k)), StrWrapper(""));
    list.RemoveColumnByIndex(1);
    EXPECT_EQ(list.GetColumnCount(), 2);
    EXPECT_EQ(orvengine::ChildAreaNames(handle, "header"), (std::vector<std::string>{"c0", "c2"}));
    EXPECT_EQ(list.GetCell(1, 1)->text.ToStdString(), "t2");
    EXPECT_EQ(Var("TotalHeaderWidth"), 220);
    list.SetMyText(1, 2, StrWrapper("again"), StrWrapper(""));  // key 2 is past the cell count
    EXPECT_EQ(list.GetCell(1, 1)->text.ToStdString(), "again");
    list.AppendRow();
    EXPECT_EQ(list.GetCell(2, 1)->columnKey, 1u);
    list.InsertColumnByIndex(1, StrWrapper("n"), 50);
    const CCellData* added = list.GetCell(1, 1);
    EXPECT_EQ(added->columnKey, 3u);
    EXPECT_TRUE(added->visible);
    EXPECT_EQ(added->horAlign, 3);
}

TEST_F(TextListTest, SelectionFollowsRemovalsAndSwaps) {
    Columns({100});
    const struct {
        const char* what;
        int select;
        void (*change)(CORVTextList&);
        int expected;
    } cases[] = {
        {"remove it", 2, [](CORVTextList& l) { l.RemoveItemByIndex(2); }, -1},
        {"remove an earlier row", 2, [](CORVTextList& l) { l.RemoveItemByIndex(0); }, 1},
        {"remove a later row", 2, [](CORVTextList& l) { l.RemoveItemByIndex(3); }, 2},
        {"remove all", 2, [](CORVTextList& l) { l.RemoveAllItems(); }, -1},
        {"swap it", 2, [](CORVTextList& l) { l.SwapRow(2, 4); }, 4},
        {"swap onto it", 2, [](CORVTextList& l) { l.SwapRow(0, 2); }, 0},
        {"swap others", 2, [](CORVTextList& l) { l.SwapRow(0, 1); }, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        list.RemoveAllItems();
        list.AppendRows(5);
        list.WriteVar("SelectIndex", CORVValue(c.select));
        c.change(list);
        EXPECT_EQ(list.GetSelectedIndex(), c.expected);
    }
}

// A cell's texts hold nothing until set, and again once set empty; set, each reads back whole
// (embedded NULs included) through copies and moves of the cell.
TEST(TextListCellTest, TextsHoldNothingWhileEmpty) {
    CCellData cell;
    for (const CellText* text : {&cell.text, &cell.textColor, &cell.bgColor, &cell.bgImage, &cell.percent}) {
        EXPECT_TRUE(text->IsEmpty());
        EXPECT_STREQ(text->GetText(), "");
    }
    cell.SetText(StrWrapper("c3"), StrWrapper(""));
    EXPECT_EQ(cell.GetText().ToStdString(), "c3");
    EXPECT_TRUE(cell.textColor.IsEmpty());
    cell.SetBgColor(StrWrapper(std::string("a\0b", 3)));
    const CCellData copy(cell);
    EXPECT_EQ(copy.text.ToStdString(), "c3");
    EXPECT_EQ(copy.bgColor.GetLength(), 3u);
    EXPECT_EQ(StrWrapper(copy.bgColor).GetLength(), 3u);
    CellText moved(std::move(cell.text));
    EXPECT_EQ(moved.ToStdString(), "c3");
    cell.SetText(StrWrapper(""), StrWrapper(""));
    EXPECT_TRUE(cell.text.IsEmpty());
    EXPECT_EQ(copy.text.ToStdString(), "c3");
}

// Texts up to CellText::kInline bytes are held in the word, longer ones in a block: both read
// back whole (embedded NULs included) through copies, moves and writes of the other kind.
TEST(TextListCellTest, ShortAndLongTextsReadBackWhole) {
    const std::string texts[] = {"7", "123456", std::string("a\0b", 3), "1234567", "a longer text of a cell", ""};
    CellText held;
    for (const std::string& written : texts) {
        SCOPED_TRACE(written);
        CellText text{StrWrapper(written)};
        EXPECT_EQ(text.GetLength(), written.size());
        EXPECT_EQ(std::string(text.GetText(), text.GetLength()), written);
        EXPECT_EQ(text.GetText()[written.size()], '\0');
        EXPECT_EQ(text.IsEmpty(), written.empty());
        const CellText copy(text);
        const StrWrapper wrapped(copy);
        EXPECT_EQ(std::string(wrapped.GetText(), wrapped.GetLength()), written);
        const std::string before(held.GetText(), held.GetLength());
        held = text;  // over the previous text, of either kind
        EXPECT_EQ(std::string(held.GetText(), held.GetLength()), written);
        CellText moved(std::move(text));
        EXPECT_EQ(std::string(moved.GetText(), moved.GetLength()), written);
        EXPECT_TRUE(text.IsEmpty());
        text = StrWrapper(before);
        EXPECT_EQ(std::string(text.GetText(), text.GetLength()), before);
        EXPECT_EQ(std::string(copy.GetText(), copy.GetLength()), written);
    }
    EXPECT_TRUE(held.IsEmpty());
    EXPECT_EQ(sizeof(CellText), sizeof(void*));
}

}  // namespace
