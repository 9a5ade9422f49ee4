// The data grid's cells edited in place with the skin's edit control and a combo cell's entry
// chosen from the popup list, with the events a host hears (resizing: DataGridResizeTest.cpp,
// sorting: DataGridSortTest.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "GridWithEditor.h"
#include "grid/DataGrid.h"
#include "input/EditCtrl.h"
#include "lists/ComboBox.h"
#include "lists/PopupList.h"
#include "orvengine/Inspect.h"

namespace {

using ORV::CArea;
using ORV::StrWrapper;
using gridtest::EditProbe;
using gridtest::Event;

class DataGridEditTest : public gridtest::GridWithEditor {};

TEST_F(DataGridEditTest, ResizingSortingAndEditingScriptFunctionsAreRegistered) {
    for (const char* name : {"SetUnitText", "SortColumn", "sortFun", "Compare", "fixColSortByContent", "HeaderUnitMouseDown",
                             "HeaderUnitMouseMove", "HeaderUnitMouseUp", "UnitItemMouseDoubleClick", "setText",
                             "showPopulist", "ComboBtnUp", "SetSortColByIndex"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(ui.Ctrl().GetFunctionHandle(StrWrapper(name)).AsPtr(), nullptr);
    }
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
    // The rows the popup shows, in order, found by their place in "ListArea" (rows made on demand
    // all carry the template row's name).
    std::vector<CArea> ShownRows() {
        const ORV::ORVJSObject owner = Popup().control;
        const CArea list = CORVPopupList{ORV::CCtrlBase(owner)}.GetArea(StrWrapper("ListArea"), 6);
        std::vector<CArea> rows;
        for (int i = 0; i < list.GetChildAreaCount(owner); ++i)
            if (CArea row = list.GetChildAreaByIndex(owner, i); row.IsVisible(owner)) rows.push_back(row);
        return rows;
    }
    std::string TextOf(const CArea& row) {
        const ORV::ORVJSObject owner = Popup().control;
        return ORV::CTextGraphic(row.GetArea(owner, StrWrapper("ItemText"))
                                     .GetGraphicByStateAndName(owner, StrWrapper("textItem"), StrWrapper("normal"),
                                                               StrWrapper("DefaultValue")))
            .GetText(owner)
            .ToStdString();
    }
    std::vector<std::string> Offered() {
        std::vector<std::string> texts;
        for (const CArea& row : ShownRows()) texts.push_back(TextOf(row));
        return texts;
    }
    void Choose(const std::string& entry) {
        const ORV::ORVJSObject window = orvengine::WindowOf(Popup().control);
        for (const CArea& row : ShownRows()) {
            if (TextOf(row) != entry) continue;
            const ORV::Rect r = row.GetRect(row.GetJSObject());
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

// A window near the end of the 32-bit screen range: the popup opens at the range's end, not
// wrapped to its far negative end.
TEST_F(DataGridComboTest, APopupOfAWindowAtTheScreenRangesEndStaysThere) {
    orvengine::SetScreenOrigin(ui.window, INT32_MAX - 1000, INT32_MAX - 10);
    ClickButton(1);
    ASSERT_TRUE(Popup().shown);
    EXPECT_EQ(Popup().screenRect.left, INT32_MAX - 1000 + RectOf(Cell(1, 4)).left);
    EXPECT_EQ(Popup().screenRect.top, INT32_MAX);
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

// Both open the popup of ("popupList", 1), but nothing a combo box gave it shows in the grid's:
// not its item kind (colours), its background colour, its row height, its text colour or its
// rows' colours. The combo box then finds its own look again.
TEST_F(DataGridComboTest, TheCellsPopupShowsNothingAComboBoxGaveItsOwn) {
    const ORV::ORVJSObject combo = orvengine::AddControl(ui.window, ORV::ORVJSObject(), "ORVComboBox", "combo");
    CORVComboBox box{ORV::CCtrlBase(combo)};
    box.RemoveAllItems();
    ORV::WriteMemberVar(combo, 14, CORVValue(false));  // "TextItem" off: colour items
    box.InsertColorItem(0, ORV::Color(0x10, 0x20, 0x30, 0xff), StrWrapper(""));
    box.SetPopupBgColor(ORV::Color(200, 0, 0, 255));
    box.SetPopupFontColor(ORV::Color(0, 0, 255, 255));
    box.SetItemHeight(40);
    box.SetItemColor(3, ORV::Color(1, 1, 1, 255));  // press
    const auto look = [&] {
        CORVPopupList list{ORV::CCtrlBase(Popup().control)};
        const ORV::ORVJSObject owner = Popup().control;
        const ORV::CArea row = (*list.MemberVar_ItemAreas()).at(0);
        const ORV::CTextGraphic text(row.GetArea(owner, StrWrapper("ItemText"))
                                         .GetGraphicByStateAndName(owner, StrWrapper("textItem"), StrWrapper("normal"),
                                                                   StrWrapper("DefaultValue")));
        const ORV::CRectangleGraphic press(
            row.GetGraphicByStateAndName(owner, StrWrapper("itemColor"), StrWrapper("press"), StrWrapper("DefaultValue")));
        return std::tuple(list.GetPropValue(StrWrapper("bDrawColor")).AsBool(),
                          list.GetPropValue(StrWrapper("iRowHeight")).AsInt(), *text.GetFontColor(owner),
                          press.GetColor(owner));
    };
    box.ShowPopuList(CArea());
    ASSERT_TRUE(Popup().shown);
    EXPECT_EQ(look(), std::tuple(true, 40, ORV::Color(0, 0, 255, 255), ORV::Color(1, 1, 1, 255)));
    ClickOn(Cell(0, 0));  // hides it

    ClickButton(1);
    ASSERT_TRUE(Popup().shown);
    EXPECT_EQ(Offered(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Popup().screenRect.GetHeight(), 2 * 25 + 2);
    // The popup list's template: no background colour, rows of 25, grey text, white rows.
    EXPECT_EQ(look(), std::tuple(false, 25, ORV::Color(0x69, 0x69, 0x69, 0xff), ORV::Color(255, 255, 255, 255)));
    Choose("b");
    ui.Work();
    EXPECT_EQ(grid.GetItemText(1, 4).ToStdString(), "b");

    box.ShowPopuList(CArea());
    EXPECT_EQ(look(), std::tuple(true, 40, ORV::Color(0, 0, 255, 255), ORV::Color(1, 1, 1, 255)));
}

}  // namespace
