// The data grid's second half through the engine: column resizing by dragging a header edge,
// sorting by a header click, editing cells in place with the skin's edit control and choosing a
// combo cell's entry from the popup list, with the events a host hears.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "OneControlWindow.h"
#include "frame/CtrlAccess.h"
#include "grid/DataGrid.h"
#include "input/EditCtrl.h"
#include "lists/ComboBox.h"
#include "lists/PopupList.h"
#include "orv/ScriptFunction.h"
#include "orvengine/Inspect.h"

namespace {

using ORV::CArea;
using ORV::StrWrapper;

// Copies what 144 and 148 point at while they are dispatched (the only time it lives).
class EditProbe : public ORV::CORVCtrl<EditProbe> {
public:
    struct Seen {
        int event;
        std::vector<int> where;
        std::string text;
        uint64_t rest[2];
        bool operator==(const Seen&) const = default;
    };

    EditProbe() : m_control(orvengine::CreateTestControl(this, "EditProbe", "editProbe", ORV::ORVJSObject(),
                                                         ORV::GetScriptFunctionMap<EditProbe>)) {}
    ~EditProbe() { orvengine::DestroyTestControl(m_control); }

    void Listen(const ORV::ORVJSObject& grid) {
        for (int event : {144, 148})
            ORV::CCtrlBase(grid).SetEventHandle(event, ORV::CCtrlBase(m_control).GetFunctionHandle("OnEvent"), true,
                                                CORVValue(m_control));
    }

    void OnEvent(ORV::CCtrlBase, ORV::ORVArray values) {
        Seen s{values[0].AsInt(), {}, {}, {values[3].AsUInt64(), values[4].AsUInt64()}};
        if (const auto* where = reinterpret_cast<const ORV::ORVArray*>(values[1].AsUInt64()))
            for (int i = 0; i < where->GetCount(); ++i) s.where.push_back((*where)[i].AsInt());
        if (const auto* text = reinterpret_cast<const char*>(values[2].AsUInt64())) s.text = text;
        seen.push_back(s);
    }

    std::vector<Seen> Take() { return std::exchange(seen, {}); }
    std::vector<Seen> seen;

private:
    ORV::ORVJSObject m_control;
};

const ORV::ScriptTable<EditProbe> kEditProbeScripts{{"OnEvent", ORV::script<&EditProbe::OnEvent>}};

constexpr uint64_t kGridEditUnused = 0xFFFFFFFF;

EditProbe::Seen Event(int event, std::vector<int> where, std::string text) {
    return {event, std::move(where), std::move(text), {kGridEditUnused, kGridEditUnused}};
}

// An 800-wide grid and, on the same form (whose origin is the grid's), the edit control it edits
// its cells with.
class DataGridEditTest : public ::testing::Test {
protected:
    DataGridEditTest() {
        ui.Ctrl().GetLayout()->SetWidthValue(800);
        editor = orvengine::AddControl(ui.window, ORV::ORVJSObject(), "ORVEditCtrl", "cellEditor");
        grid.SetPropValue(StrWrapper("editControlName"), CORVValue("cellEditor"), true);
        grid.onFinishCreate(CArea());
        ui.Work();
        probe.Listen(ui.control);
    }

    CArea Area(const char* name) { return grid.GetArea(StrWrapper(name), 6); }
    CArea Child(const CArea& parent, int index) { return parent.GetChildAreaByIndex(ui.control, index, 3); }
    CArea Header(int column) { return Child(Area("header"), column); }
    CArea Cell(int row, int column) { return Child(Child(Area("content"), row), column); }
    ORV::Rect RectOf(const CArea& area) {
        ui.Work();
        return area.GetRect(area.GetJSObject());
    }
    int Width(const CArea& area) { return ORV::Truncated(CArea(area).GetLayout(ui.control, false)->GetWidthValue()); }
    std::string Name(const CArea& area) { return area.GetName(area.GetJSObject()).ToStdString(); }
    int CentreX(const CArea& area) { return (RectOf(area).left + RectOf(area).right) / 2; }
    int CentreY(const CArea& area) { return (RectOf(area).top + RectOf(area).bottom) / 2; }
    void ClickOn(const CArea& area) {
        ui.Click(CentreX(area), CentreY(area));
        ui.Work();
    }
    void DoubleClickOn(const CArea& area) {
        const int x = CentreX(area), y = CentreY(area);
        ui.Click(x, y);
        orvengine::InjectDoubleClick(ui.window, x, y);
        ui.Release(x, y);
        ui.Work();
    }
    void Type(const std::string& text) {
        for (char c : text) orvengine::InjectKeyChar(ui.window, c);
    }
    std::string EditorText() { return CORVEditCtrl(ORV::CCtrlBase(editor)).GetText().ToStdString(); }
    bool EditorShown() { return ORV::CCtrlBase(editor).IsVisible(); }
    // Column widths 230, 120, 100, 100: column 1 runs from 380 to 500; cells read "<column><row>".
    void Fill(int rows) {
        const int widths[] = {230, 120, 100, 100};
        for (int c = 0; c < 4; ++c) grid.InsertColumn(-1, StrWrapper("c" + std::to_string(c)), widths[c], 0);
        for (int r = 0; r < rows; ++r) grid.InsertRow(-1, StrWrapper("r" + std::to_string(r)), false);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < 4; ++c)
                grid.SetItemText(r, c, StrWrapper(std::to_string(c) + std::to_string(r)), StrWrapper(""));
        ui.Work();
        probe.Take();
    }
    // Column 0 of every row (its identity) and the row headers' names, in row order.
    std::vector<std::string> RowIds() {
        std::vector<std::string> ids;
        for (int r = 0; r < grid.GetRowCount(); ++r) ids.push_back(grid.GetItemText(r, 0).ToStdString());
        return ids;
    }
    std::vector<std::string> HeaderNames() {
        std::vector<std::string> names;
        for (int r = 0; r < grid.GetRowCount(); ++r) names.push_back(Name(Child(Area("fixCol"), r)));
        return names;
    }
    std::string ArrowPicture(int column) {
        CArea arrow = Header(column).GetArea(ui.control, StrWrapper("sortArrow"));
        ORV::CImageGraphic image(arrow.GetGraphicByStateAndName(ui.control, StrWrapper("sortImg"), StrWrapper("normal"),
                                                                StrWrapper("DefaultValue")));
        return image.GetPicturePath(ui.control).ToStdString();
    }

    skintest::OneControlWindow ui{"ORVDataGrid", 900, 600};
    CORVDataGrid grid{ui.Ctrl()};
    ORV::ORVJSObject editor;
    EditProbe probe;
};

TEST_F(DataGridEditTest, TheSecondHalfsScriptFunctionsAreRegistered) {
    for (const char* name : {"SetUnitText", "SortColumn", "sortFun", "Compare", "fixColSortByContent", "HeaderUnitMouseDown",
                             "HeaderUnitMouseMove", "HeaderUnitMouseUp", "UnitItemMouseDoubleClick", "setText",
                             "showPopulist", "ComboBtnUp", "SetSortColByIndex"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(ui.Ctrl().GetFunctionHandle(StrWrapper(name)).AsPtr(), nullptr);
    }
}

// ---- column resizing ----

TEST_F(DataGridEditTest, DraggingARightEdgeResizesTheColumnDownToTheLimit) {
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

TEST_F(DataGridEditTest, APressNearALeftEdgeResizesTheColumnToTheLeft) {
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
TEST_F(DataGridEditTest, DraggingAColumnOfAnyWidthHoldsItToTheRange) {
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

TEST_F(DataGridEditTest, ColumnsThatCannotBeDraggedKeepTheArrowAndTheirWidths) {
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

// ---- sorting ----

TEST_F(DataGridEditTest, ComparisonsAreByUnsignedBytes) {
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
TEST_F(DataGridEditTest, SortColumnClicksOrderTheRowsAscendingThenDescending) {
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
TEST_F(DataGridEditTest, SortClicksOrderAsAStableSortOfTheKeys) {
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

TEST_F(DataGridEditTest, GroupRowsStayWhereTheyAreAndEachRunSortsAlone) {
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
TEST_F(DataGridEditTest, SortClicksReadComboAndUnknownColumnsAndPlaceTheHeadersByTheirRows) {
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
TEST_F(DataGridEditTest, AligningPutsTheSameRowHeadersIntoTheRowOrder) {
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
TEST_F(DataGridEditTest, AligningAlignedOrOrphanedHeadersKeepsThemInPlace) {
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
TEST_F(DataGridEditTest, AligningManyShuffledRowsPutsEachHeaderBesideItsRow) {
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

// ---- editing ----

TEST_F(DataGridEditTest, ADoubleClickEditsTheCellAndAClickElsewhereWritesItBack) {
    Fill(5);
    grid.SetItemText(3, 2, StrWrapper("abc"), StrWrapper(""));
    probe.Take();
    const ORV::Rect cell = RectOf(Cell(3, 2));
    DoubleClickOn(Cell(3, 2));
    EXPECT_TRUE(EditorShown());
    EXPECT_EQ(ORV::CCtrlBase(editor).GetRect(editor), cell);
    EXPECT_EQ(EditorText(), "abc");
    EXPECT_EQ(grid.GetItemText(3, 2).ToStdString(), "");
    EXPECT_EQ(probe.Take(), (std::vector<EditProbe::Seen>{Event(148, {3, 2}, "abc")}));
    EXPECT_EQ(orvengine::FocusOf(ui.window), editor);

    CORVEditCtrl(ORV::CCtrlBase(editor)).SetText(StrWrapper(""));
    Type("xyz");
    // A query while the editor is open neither finds the edited cell nor stops the write-back.
    EXPECT_FALSE(grid.CheckExist(3, 2, StrWrapper("xyz")));
    ClickOn(Cell(1, 1));
    EXPECT_EQ(grid.GetItemText(3, 2).ToStdString(), "xyz");
    EXPECT_FALSE(EditorShown());
    EXPECT_EQ(probe.Take(), (std::vector<EditProbe::Seen>{Event(144, {3, 2}, "xyz")}));

    // "clickedArea" stays: a later write-back writes the editor's text into that cell again.
    CORVEditCtrl(ORV::CCtrlBase(editor)).SetText(StrWrapper("again"));
    grid.SetUnitText();
    EXPECT_EQ(grid.GetItemText(3, 2).ToStdString(), "again");
    EXPECT_EQ(probe.Take(), (std::vector<EditProbe::Seen>{Event(144, {3, 2}, "again")}));
}

// Mended in the engine: hiding the focused editor is a focus loss, so the right press that
// hides it writes the text back instead of losing it.
TEST_F(DataGridEditTest, ARightPressOnAHeaderWhileEditingWritesBack) {
    Fill(3);
    DoubleClickOn(Cell(1, 1));
    ASSERT_TRUE(EditorShown());
    probe.Take();
    CORVEditCtrl(ORV::CCtrlBase(editor)).SetText(StrWrapper("kept"));
    const int x = CentreX(Header(3)), y = CentreY(Header(3));
    orvengine::InjectMouseDown(ui.window, x, y, orvengine::MouseButton::Right);
    orvengine::InjectMouseUp(ui.window, x, y, orvengine::MouseButton::Right);
    ui.Work();
    EXPECT_FALSE(EditorShown());
    EXPECT_EQ(grid.GetItemText(1, 1).ToStdString(), "kept");
    EXPECT_EQ(probe.Take(), (std::vector<EditProbe::Seen>{Event(144, {1, 1}, "kept")}));
}

TEST_F(DataGridEditTest, ASortClickWritesAnOpenEditBackFirst) {
    Fill(3);
    grid.SetSortColByIndex(1);
    DoubleClickOn(Cell(0, 1));
    CORVEditCtrl(ORV::CCtrlBase(editor)).SetText(StrWrapper("z"));
    probe.Take();
    ClickOn(Header(1));
    EXPECT_EQ(RowIds(), (std::vector<std::string>{"01", "02", "00"}));
    EXPECT_EQ(grid.GetItemText(2, 1).ToStdString(), "z");
    EXPECT_EQ(probe.Take(), (std::vector<EditProbe::Seen>{Event(144, {0, 1}, "z")}));
}

// A cell partly under the row headers ("fixHeaderWidth" from the grid's left edge) opens
// nothing, also after the corner was narrowed; "clickedArea" is still set.
TEST_F(DataGridEditTest, ACellUnderTheRowHeadersOpensNoEditor) {
    Fill(2);
    grid.SetHorOffset(-10);
    ui.Work();
    ASSERT_EQ(RectOf(Cell(1, 0)).left, 140);
    DoubleClickOn(Cell(1, 0));
    EXPECT_FALSE(EditorShown());
    EXPECT_EQ(grid.GetItemText(1, 0).ToStdString(), "01");
    CORVEditCtrl(ORV::CCtrlBase(editor)).SetText(StrWrapper("w"));
    grid.SetUnitText();
    EXPECT_EQ(grid.GetItemText(1, 0).ToStdString(), "w");
    probe.Take();
    grid.SetFixHeaderWidth(100);
    grid.SetHorOffset(0);
    ui.Work();
    DoubleClickOn(Cell(0, 0));
    EXPECT_FALSE(EditorShown());
}

// Mended: "CheckExist" passes over only the cell being edited, whose text "clickedArea" keeps.
TEST_F(DataGridEditTest, CheckExistPassesOverTheEditedCellOnly) {
    Fill(5);
    DoubleClickOn(Cell(4, 2));
    CORVEditCtrl(ORV::CCtrlBase(editor)).SetText(StrWrapper("a"));
    ClickOn(Cell(0, 0));
    ASSERT_EQ(grid.GetItemText(4, 2).ToStdString(), "a");
    EXPECT_FALSE(grid.CheckExist(-1, 2, StrWrapper("a")));
    EXPECT_FALSE(grid.CheckExist(4, -1, StrWrapper("a")));
    grid.SetItemText(1, 2, StrWrapper("a"), StrWrapper(""));
    EXPECT_TRUE(grid.CheckExist(-1, 2, StrWrapper("a")));
    grid.SetItemText(4, 3, StrWrapper("a"), StrWrapper(""));
    EXPECT_TRUE(grid.CheckExist(4, -1, StrWrapper("a")));
    // The queries changed nothing: the cell is still the one written back into.
    CORVEditCtrl(ORV::CCtrlBase(editor)).SetText(StrWrapper("b"));
    grid.SetUnitText();
    EXPECT_EQ(grid.GetItemText(4, 2).ToStdString(), "b");
}

TEST_F(DataGridEditTest, WithoutAnEditorADoubleClickChangesNothing) {
    skintest::OneControlWindow plain{"ORVDataGrid", 600, 300};
    CORVDataGrid bare(plain.Ctrl());
    bare.InsertColumn(-1, StrWrapper("c"), 100, 0);
    bare.InsertRow(-1, StrWrapper("r"), false);
    bare.SetItemText(0, 0, StrWrapper("t"), StrWrapper(""));
    bare.SetColItemsSelect(0, true);
    bare.UnitItemMouseDoubleClick(bare.GetArea(StrWrapper("content"), 6).GetChildAreaByIndex(plain.control, 0, 3)
                                      .GetChildAreaByIndex(plain.control, 0, 3),
                                  0, 0);
    bare.SetUnitText();
    EXPECT_EQ(bare.GetItemText(0, 0).ToStdString(), "t");
}

// ---- combo cells ----

class DataGridComboTest : public DataGridEditTest {
protected:
    DataGridComboTest() {
        orvengine::SetScreenOrigin(ui.window, 300, 200);
        Fill(3);
        grid.SetColumnWidth(0, 100);  // the combo column ends at 690, inside the grid
        grid.InsertColumn(-1, StrWrapper("pick"), 120, 1);
        for (const char* entry : {"a", "b"}) grid.SetItemText(1, 4, StrWrapper("a"), StrWrapper(entry));
        grid.SetItemText(2, 4, StrWrapper("c"), StrWrapper("c"));
        ui.Work();
        probe.Take();
    }
    CArea Button(int row) { return Cell(row, 4).GetArea(ui.control, StrWrapper("ComboxButton")); }
    // The button stands partly below its cell: a click goes to the part the cell shows.
    void ClickButton(int row) {
        const ORV::Rect button = RectOf(Button(row)), cell = RectOf(Cell(row, 4));
        const int top = std::max(button.top, cell.top), bottom = std::min(button.bottom, cell.bottom);
        ui.Click((button.left + button.right) / 2, (top + bottom) / 2);
        ui.Work();
    }
    orvengine::PopupInfo Popup() { return orvengine::PopupOf("popupList", 1); }
    std::vector<std::string> Offered() {
        std::vector<std::string> texts;
        const orvengine::PopupInfo popup = Popup();
        CORVPopupList list{ORV::CCtrlBase(popup.control)};
        for (const std::string& name : orvengine::ChildAreaNames(popup.control, "ListArea")) {
            CArea item = list.GetArea(StrWrapper(name.c_str()), 6);
            if (!item.IsVisible(popup.control)) continue;
            ORV::CTextGraphic text(item.GetArea(popup.control, StrWrapper("ItemText"))
                                       .GetGraphicByStateAndName(popup.control, StrWrapper("textItem"),
                                                                 StrWrapper("normal"), StrWrapper("DefaultValue")));
            texts.push_back(text.GetText(popup.control).ToStdString());
        }
        return texts;
    }
    void Choose(const std::string& entry) {
        const orvengine::PopupInfo popup = Popup();
        const ORV::ORVJSObject window = orvengine::WindowOf(popup.control);
        for (const std::string& name : orvengine::ChildAreaNames(popup.control, "ListArea")) {
            CORVPopupList list{ORV::CCtrlBase(popup.control)};
            CArea item = list.GetArea(StrWrapper(name.c_str()), 6);
            ORV::CTextGraphic text(item.GetArea(popup.control, StrWrapper("ItemText"))
                                       .GetGraphicByStateAndName(popup.control, StrWrapper("textItem"),
                                                                 StrWrapper("normal"), StrWrapper("DefaultValue")));
            if (!item.IsVisible(popup.control) || text.GetText(popup.control).ToStdString() != entry) continue;
            const ORV::Rect r = item.GetRect(item.GetJSObject());
            const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
            orvengine::InjectMouseMove(window, x, y);
            orvengine::InjectMouseDown(window, x, y);
            orvengine::InjectMouseUp(window, x, y);
            return;
        }
        ADD_FAILURE() << "no entry " << entry;
    }
};

TEST_F(DataGridComboTest, TheButtonOffersTheCellsEntriesUnderTheCell) {
    ClickButton(1);
    orvengine::PopupInfo popup = Popup();
    ASSERT_TRUE(popup.shown);
    EXPECT_EQ(Offered(), (std::vector<std::string>{"a", "b"}));
    const ORV::Rect cell = RectOf(Cell(1, 4));
    const int height = static_cast<int>(CORVPopupList(ORV::CCtrlBase(popup.control)).GetPreferenceHeight());
    EXPECT_EQ(popup.screenRect, ORV::Rect(300 + cell.left, 200 + cell.bottom, 300 + cell.right, 200 + cell.bottom + height));

    ClickOn(Cell(0, 0));  // hides the popup
    ClickButton(1);
    EXPECT_EQ(Offered(), (std::vector<std::string>{"a", "b"}));
    ClickOn(Cell(0, 0));
    ClickButton(2);
    EXPECT_EQ(Offered(), (std::vector<std::string>{"c"}));
}

TEST_F(DataGridComboTest, ChoosingAnEntryWritesItAndRaisesNothing) {
    ClickButton(1);
    Choose("b");
    ui.Work();
    EXPECT_FALSE(Popup().shown);
    EXPECT_EQ(grid.GetItemText(1, 4).ToStdString(), "b");
    EXPECT_TRUE(probe.Take().empty());
    // An event without an entry changes nothing.
    grid.setText(ORV::CCtrlBase(), ORV::ORVArray());
    EXPECT_EQ(grid.GetItemText(1, 4).ToStdString(), "b");
}

// Mended: after a combo button was clicked, a write-back acts on no cell and raises nothing.
TEST_F(DataGridComboTest, AWriteBackAfterAComboClickChangesNothing) {
    DoubleClickOn(Cell(0, 1));
    CORVEditCtrl(ORV::CCtrlBase(editor)).SetText(StrWrapper("e"));
    ClickButton(1);
    probe.Take();
    const std::vector<std::string> before = {grid.GetItemText(1, 4).ToStdString(), grid.GetItemText(1, 3).ToStdString()};
    grid.SetUnitText();
    EXPECT_TRUE(probe.Take().empty());
    EXPECT_EQ(before, (std::vector<std::string>{grid.GetItemText(1, 4).ToStdString(), grid.GetItemText(1, 3).ToStdString()}));
}

// The popup's subscriptions go to whoever opened it last: a combo box's choice leaves the grid's
// cells alone.
TEST_F(DataGridComboTest, AChoiceInAPopupAComboBoxOpenedLaterLeavesTheGridAlone) {
    ClickButton(1);
    ClickOn(Cell(0, 0));
    const ORV::ORVJSObject combo = orvengine::AddControl(ui.window, ORV::ORVJSObject(), "ORVComboBox", "combo");
    CORVComboBox box{ORV::CCtrlBase(combo)};
    ORV::ORVArray entries;
    for (const char* text : {"one", "two"}) entries.push_back(CORVValue(text));
    box.InsertItems(entries);
    box.ShowPopuList(CArea());
    ASSERT_TRUE(Popup().shown);
    Choose("two");
    ui.Work();
    EXPECT_EQ(grid.GetItemText(1, 4).ToStdString(), "a");
}

}  // namespace
