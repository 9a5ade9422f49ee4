// The custom list view through the engine: group and plain modes, where inserts land, the
// selection look and events 128/129, removals (groups with their items, the selection), the grid
// lines its entries draw, and the template controls cloned onto the entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "OneControlWindow.h"
#include "OrvelleKernelCtrls.h"
#include "lists/CustomListView.h"
#include "orvengine/Inspect.h"

namespace {

using ORV::StrWrapper;
using skintest::OneControlWindow;

// Keeps each custom event as {event, a, b}, so a test can compare a whole sequence of events with
// one vector, in the order they arrived.
struct ListViewHostEvents {
    std::vector<std::vector<int>> seen;
    // Static, so it can be handed over as a plain callback. The context must be the address of a
    // ListViewHostEvents, as the fixture passes it; the cast would go wrong with a pointer to
    // anything else.
    static void Record(void* context, int event, const ORV::ORVJSObject&, int a, int b) {
        static_cast<ListViewHostEvents*>(context)->seen.push_back({event, a, b});
    }
    // Hands over the events and leaves the list empty, so the next call returns only what was
    // raised in between.
    std::vector<std::vector<int>> Take() { return std::exchange(seen, {}); }
};

class CustomListViewTest : public ::testing::Test {
protected:
    // Registered in the constructor body, when the window, the view and the event list all exist.
    // Events raised while the view was being built are therefore not recorded.
    CustomListViewTest() { ui.Ctrl().SetCustomEvent_c(&host, ListViewHostEvents::Record); }

    // The names of the entries in position order.
    std::vector<std::string> Names() { return orvengine::ChildAreaNames(ui.control, "Background"); }
    ORV::Rect RectOf(const ORV::CArea& area) { return area.GetRect(area.GetJSObject()); }
    void Click(const ORV::CArea& area, bool twice = false) {
        // Entries may have been inserted just before the click, so the pending work runs before
        // the rectangle is read; otherwise the centre could be taken from a place the entry is not
        // at yet.
        ui.Work();
        const ORV::Rect r = RectOf(area);
        const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
        if (twice) {
            // The double click is injected directly, so the mouse is first moved onto the entry by
            // hand.
            ui.MoveTo(x, y);
            orvengine::InjectDoubleClick(ui.window, x, y);
        } else {
            ui.Click(x, y);
        }
        ui.Work();
    }
    // Groups "G<i>" for the names given, each followed by items "<name>.<j>".
    void Build(const std::vector<std::pair<const char*, int>>& groups) {
        // Everything is appended with index -1, so positions follow the order given and a group
        // counts as an entry itself: {{"A", 2}, {"B", 1}} gives "A" 0, "A.0" 1, "A.1" 2, "B" 3,
        // "B.0" 4. The tests below rely on this numbering.
        for (auto [name, items] : groups) {
            ORV::CArea group = view.InsertGroup(-1, StrWrapper(name), false);
            for (int j = 0; j < items; ++j)
                view.InsertGroupItem(group, -1, StrWrapper(std::string(name) + "." + std::to_string(j)), false);
        }
    }

    // The window must stay declared before the view: members are built in declaration order, and
    // the view takes its control from the window.
    OneControlWindow ui{"ORVCustomListView", 500, 600};
    CORVCustomListView view{ui.Ctrl()};
    ListViewHostEvents host;
};

TEST_F(CustomListViewTest, TemplateDefaultsGiveGroupMode) {
    EXPECT_EQ(view.GetTypeName().ToStdString(), "ORVCustomListView");
    // With the template's own settings the view is in group mode, where plain items are refused
    // with a null area and add no entry; the count of 1 at the end is the group alone.
    EXPECT_TRUE(view.InsertItem(0, StrWrapper("x"), true).GetJSObject().IsNull());
    EXPECT_TRUE(view.AppendItem(StrWrapper("x"), true).GetJSObject().IsNull());
    ORV::CArea group = view.InsertGroup(0, StrWrapper("G"), true);
    EXPECT_FALSE(group.GetJSObject().IsNull());
    EXPECT_TRUE(group.IsCloneArea(ui.control));
    ui.Work();
    EXPECT_EQ(RectOf(group).GetWidth(), 60);
    EXPECT_EQ(RectOf(group).GetHeight(), 40);
    EXPECT_EQ(view.GetItemCount(), 1);
}

TEST_F(CustomListViewTest, PlainModeTakesItemsOnly) {
    ui.Ctrl().SetPropValue(StrWrapper("bHasGroup"), CORVValue(false), true);
    // The view was built before "bHasGroup" changed, so the test calls OnFinishCreate again before
    // it relies on plain mode.
    view.OnFinishCreate();
    EXPECT_TRUE(view.InsertGroup(0, StrWrapper("G"), true).GetJSObject().IsNull());
    view.AppendItem(StrWrapper("a"), false);
    view.AppendItem(StrWrapper("c"), false);
    view.InsertItem(1, StrWrapper("b"), false);
    view.InsertItem(-5, StrWrapper("d"), false);  // outside: appended
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b", "c", "d"}));
    // The id lookup finds "b" under 1, the position it was inserted at, although "c" held that
    // position before it. "d" was added as the fourth entry and is found under 3.
    EXPECT_EQ(view.GetItemById(1).GetJSObject(), view.GetItemByIndex(1).GetJSObject());
    EXPECT_EQ(view.GetItemById(3).GetJSObject(), view.GetItemByIndex(3).GetJSObject());
}

struct GroupInsertCase {
    const char* label;
    std::vector<std::pair<const char*, int>> before;  // groups and their item counts
    // Counts groups, not entries: index 1 with "A" holding one item puts the new group at position
    // 2, behind "A.0".
    int index;
    std::vector<std::string> expected;
};

TEST_F(CustomListViewTest, InsertGroupPositions) {
    const std::vector<GroupInsertCase> cases{
        {"empty view, any index", {}, 5, {"N"}},
        {"index 0", {{"A", 1}, {"B", 0}}, 0, {"N", "A", "A.0", "B"}},
        {"index -1", {{"A", 1}, {"B", 0}}, -1, {"A", "A.0", "B", "N"}},
        {"at the group count", {{"A", 1}, {"B", 0}}, 2, {"A", "A.0", "B", "N"}},
        {"before group 1", {{"A", 1}, {"B", 1}}, 1, {"A", "A.0", "N", "B", "B.0"}},
    };
    for (const GroupInsertCase& c : cases) {
        SCOPED_TRACE(c.label);
        // All cases share one view, so each starts by emptying it.
        view.RemoveAll();
        Build(c.before);
        ORV::CArea added = view.InsertGroup(c.index, StrWrapper("N"), false);
        EXPECT_EQ(Names(), c.expected);
        // The new group takes its place among the groups: an item inserted into it lands after it.
        view.InsertGroupItem(added, 0, StrWrapper("N.0"), false);
        const std::vector<std::string> names = Names();
        const auto at = std::find(names.begin(), names.end(), "N");
        ASSERT_NE(at, names.end());
        EXPECT_EQ(*(at + 1), "N.0");
    }
}

struct ItemInsertCase {
    int items;  // d, the group's items before the insert
    int index;
    // Zero-based and without the group's own entry, so slot 0 is the position right after the
    // group.
    int expectedSlot;  // the new item's place among the group's items
};

TEST_F(CustomListViewTest, InsertGroupItemPositions) {
    // Index 0 to d is taken as it stands; -1 and anything above d append. With d = 3, index 4 and
    // index -1 both end in slot 3, and with no items every index ends in slot 0.
    const std::vector<ItemInsertCase> cases{
        {0, 7, 0}, {0, -1, 0}, {3, 0, 0}, {3, 3, 3}, {3, 4, 3}, {3, -1, 3}, {3, 1, 1},
    };
    for (const ItemInsertCase& c : cases) {
        SCOPED_TRACE("d=" + std::to_string(c.items) + " index=" + std::to_string(c.index));
        view.RemoveAll();
        Build({{"A", c.items}, {"B", 1}});
        ORV::CArea group = view.GetItemByIndex(0);
        ORV::CArea added = view.InsertGroupItem(group, c.index, StrWrapper("N"), false);
        ASSERT_FALSE(added.GetJSObject().IsNull());
        const std::vector<std::string> names = Names();
        // The 1 skips "A" itself. For d = 3 and index 1 the names are A, A.0, N, A.1, A.2, B, B.0,
        // so "N" is at 2.
        EXPECT_EQ(names[1 + c.expectedSlot], "N");
        // "B" follows "A", its d items and the new one, at d + 2 (5 for d = 3). An item that
        // landed outside its group would move it.
        EXPECT_EQ(names[c.items + 2], "B");
    }
    // An area that is no group of this view adds nothing.
    EXPECT_TRUE(view.InsertGroupItem(view.GetItemByIndex(1), 0, StrWrapper("x"), false).GetJSObject().IsNull());
}

TEST_F(CustomListViewTest, SelectingMovesTheLookAndRaisesThePositionAndId) {
    Build({{"A", 1}, {"B", 0}});
    ORV::CArea a = view.GetItemByIndex(0), b = view.GetItemByIndex(2);
    Click(a);
    Click(b);
    // The look has two halves that must change together: the entry that lost the selection is back
    // at state 1 and follows the mouse again, while the selected one is held at state 3 with its
    // mouse handling off.
    EXPECT_EQ(a.GetCurUIState(ui.control), 1);
    EXPECT_TRUE(a.GetMouseState(ui.control));
    EXPECT_EQ(b.GetCurUIState(ui.control), 3);
    EXPECT_FALSE(b.GetMouseState(ui.control));
    EXPECT_EQ(view.GetSelectedItemIndex(), 2);
    EXPECT_EQ(view.GetSelectedItemId(), 2);
    // Each event carries the position, then the id. Both are 2 for "B" because "A.0" takes 1.
    // Taking the events here also leaves only those of the double click for the check below.
    EXPECT_EQ(host.Take(), (std::vector<std::vector<int>>{{128, 0, 0}, {128, 2, 2}}));
    EXPECT_EQ(view.GetSelectedItem(), static_cast<CORVCusListItem*>(view.GetAllItem()[2].AsPtr()));

    Click(a, true);  // a double click selects like a mouse-up
    EXPECT_EQ(a.GetCurUIState(ui.control), 3);
    EXPECT_EQ(b.GetCurUIState(ui.control), 1);
    const std::vector<std::vector<int>> events = host.Take();
    ASSERT_FALSE(events.empty());
    // Only the last event is compared; how many come before it during a double click is left open.
    EXPECT_EQ(events.back(), (std::vector<int>{128, 0, 0}));
}

TEST_F(CustomListViewTest, RemovingAGroupTakesExactlyItsRemainingItems) {
    Build({{"A", 3}, {"B", 2}});
    view.RemoveItemByIndex(2);  // "A.1" alone
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "A.0", "A.2", "B", "B.0", "B.1"}));
    // "A" has two items left, so three entries must go. A group that still counted three items
    // would take "B" along.
    view.RemoveItemByIndex(0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"B", "B.0", "B.1"}));
    EXPECT_EQ(view.GetItemCount(), 3);
    // The remaining group still places its items: the view's groups are in step.
    view.InsertGroupItem(view.GetItemByIndex(0), -1, StrWrapper("B.2"), false);
    EXPECT_EQ(Names(), (std::vector<std::string>{"B", "B.0", "B.1", "B.2"}));
    view.RemoveItemByIndex(0);
    EXPECT_TRUE(Names().empty());
}

TEST_F(CustomListViewTest, RemovalsKeepTheSelectionTrue) {
    Build({{"A", 2}, {"B", 1}});
    view.SetSelectItemByIndex(3);  // "B"
    // Kept to compare addresses: the selection must stay on the same record while its index
    // changes.
    const CORVCusListItem* selected = view.GetSelectedItem();
    view.RemoveItemByIndex(1);  // an earlier entry
    EXPECT_EQ(view.GetSelectedItemIndex(), 2);
    EXPECT_EQ(view.GetSelectedItem(), selected);
    EXPECT_EQ(view.GetSelectedItemId(), 3);  // ids are never renumbered
    // Takes "B" and "B.0", so no entry is left to carry the selection, and index, id, record and
    // area must all report none.
    view.RemoveItemByIndex(2);  // the selected entry, with its item
    EXPECT_EQ(view.GetSelectedItemIndex(), -1);
    EXPECT_EQ(view.GetSelectedItemId(), -1);
    EXPECT_EQ(view.GetSelectedItem(), nullptr);
    EXPECT_TRUE(view.GetSelectedItemArea().GetJSObject().IsNull());

    view.SetSelectItemByIndex(0);
    view.RemoveAll();
    EXPECT_EQ(view.GetSelectedItemIndex(), -1);
    EXPECT_EQ(view.GetSelectedItemId(), -1);
    EXPECT_EQ(view.GetItemCount(), 0);
    // The template area stays: new entries still come from it.
    EXPECT_FALSE(view.InsertGroup(0, StrWrapper("again"), false).GetJSObject().IsNull());
}

// RemoveAll takes every clone the view made, in one step when they are all the background
// lists and one by one when another area is listed among them (that one stays, in its place):
// either way the clones' handles read as gone, the object table is back to what it held before
// they were made, and the template still makes entries.
TEST_F(CustomListViewTest, RemoveAllTakesEveryCloneAndLeavesNothingBehind) {
    ORV::CArea bg = ui.Ctrl().GetArea(StrWrapper("Background"), 4);
    // The foreign area stays in the background after its pass, so the pass without it has to run
    // first.
    for (const bool foreign : {false, true}) {
        SCOPED_TRACE(foreign ? "with an area of the control listed among the entries" : "entries only");
        ORV::CArea other;
        if (foreign) other = ORV::CORVRes::CreateArea(ui.control, StrWrapper("other"), bg.GetJSObject());
        // Counted after the foreign area is made and before any entry is, so the count must come
        // back to exactly this value once the clones are gone.
        const size_t before = orvengine::LiveObjects();
        Build({{"A", 40}, {"B", 3}});
        if (foreign) {
            // Taken out of its place and listed again between "A.8" and "A.9".
            CORVValue items = bg.GetChildAreaItems(ui.control, 6);
            items.RemoveArrayItem(other.GetAreaIndexInParent(other.GetJSObject(), 3));
            // "A" is at 0 and "A.0" to "A.8" at 1 to 9, so place 10 is the one in front of "A.9".
            items.InsertArrayItem(10, CORVValue(other.GetJSObject()));
            ASSERT_EQ(Names()[10], "other");
            ASSERT_EQ(Names().size(), 46u);
        }
        std::vector<ORV::ORVJSObject> clones;
        // The handles are collected while the entries live, since afterwards the view can no
        // longer name them. There are 45: two groups and 43 items, without the foreign area.
        for (int i = 0; i < view.GetItemCount(); ++i) clones.push_back(view.GetItemByIndex(i).GetJSObject());
        ASSERT_EQ(clones.size(), 45u);
        view.RemoveAll();
        EXPECT_EQ(view.GetItemCount(), 0);
        EXPECT_EQ(Names(), foreign ? std::vector<std::string>{"other"} : std::vector<std::string>{});
        for (const ORV::ORVJSObject& clone : clones) EXPECT_TRUE(clone.IsNull());
        EXPECT_EQ(orvengine::LiveObjects(), before);
        EXPECT_FALSE(view.InsertGroup(-1, StrWrapper("again"), false).GetJSObject().IsNull());
        // Removes the entry just added, so the next pass starts from an empty view.
        view.RemoveAll();
        EXPECT_EQ(Names(), foreign ? std::vector<std::string>{"other"} : std::vector<std::string>{});
    }
}

TEST_F(CustomListViewTest, GridLinesOverEachEntry) {
    ui.Ctrl().GetLayout()->SetVerValue(0);
    view.SetGroupTempWidth(200);
    Build({{"A", 0}, {"B", 0}});
    view.SetDrawGridLine(true);
    view.SetDrawGridHorLineAndColor(true, ORV::Color(0xff00ff00u));
    view.SetDrawGridVerLineAndColor(true, ORV::Color(0xff0000ffu));
    ORV::ORVArray widths;
    for (int w : {100, 50, 80}) widths.push_back(CORVValue(w));
    view.SetGridWidthArray(widths);
    ui.Work();
    const ORV::Rect top = RectOf(view.GetItemByIndex(0)), second = RectOf(view.GetItemByIndex(1));
    ASSERT_EQ(top.top, view.GetRect().top);

    // Forces one full redraw with recording on and returns only the line calls, in drawing order.
    // The log is cleared first so that calls from an earlier redraw are not counted again.
    auto linesDrawn = [&] {
        orvengine::RecordRenderCalls(true);
        orvengine::ClearRenderLog();
        ui.Ctrl().SetNeedDraw(true);
        ui.Ctrl().ReDraw();
        ui.Work();
        std::vector<std::string> lines;
        for (const std::string& line : orvengine::RenderLog())
            if (line.rfind("DrawLineWithColor", 0) == 0) lines.push_back(line);
        orvengine::RecordRenderCalls(false);
        return lines;
    };
    // Builds the exact text of a log entry. Here x is an offset from the entry's left edge,
    // whereas the horizontal helper takes an absolute y.
    auto vertical = [](const ORV::Rect& r, int x) {
        return "DrawLineWithColor from=" + std::to_string(r.left + x) + "," + std::to_string(r.top) +
               " to=" + std::to_string(r.left + x) + "," + std::to_string(r.bottom) + " color=0xff0000ff width=1 type=0";
    };
    auto horizontal = [](const ORV::Rect& r, int y) {
        return "DrawLineWithColor from=" + std::to_string(r.left) + "," + std::to_string(y) + " to=" +
               std::to_string(r.right) + "," + std::to_string(y) + " color=0xff00ff00 width=1 type=0";
    };
    // Column lines stand at the running sums of the widths: 100, 150 and 230, the last lying
    // beyond the 200 wide entry and not drawn. The first entry begins at the view's top edge and
    // draws no horizontal lines; the second draws one at its top and one at its bottom, before its
    // column lines.
    EXPECT_EQ(linesDrawn(), (std::vector<std::string>{vertical(top, 100), vertical(top, 150),
                                                       horizontal(second, second.top), horizontal(second, second.bottom),
                                                       vertical(second, 100), vertical(second, 150)}));

    widths.clear();
    for (int w : {250, 10}) widths.push_back(CORVValue(w));
    view.SetGridWidthArray(widths);
    // With horizontal lines off only column lines could appear, and the sums 250 and 260 are both
    // beyond the entry's width.
    view.SetDrawGridHorLineAndColor(false, ORV::Color(0xff00ff00u));
    EXPECT_TRUE(linesDrawn().empty());
    view.SetDrawGridHorLineAndColor(true, ORV::Color(0xff00ff00u));
    // Horizontal lines are enabled again just above, so an empty result shows that this switch
    // overrules both directions.
    view.SetDrawGridLine(false);
    EXPECT_TRUE(linesDrawn().empty());
}

TEST_F(CustomListViewTest, TemplateControlsAreClonedBoundAndHidden) {
    ORV::ORVJSObject groupTpl = orvengine::AddControl(ui.window, ORV::ORVJSObject(), "ORVLabel", "groupTpl");
    ORV::ORVJSObject itemTpl = orvengine::AddControl(ui.window, ORV::ORVJSObject(), "ORVLabel", "itemTpl");
    view.SetGroupTemp(StrWrapper("groupTpl"));
    view.SetItemTemp(StrWrapper("itemTpl"));
    // Setting a template hides the template control itself; the clones bound to entries are shown,
    // as checked below for "I".
    EXPECT_FALSE(ORV::CCtrlBase(groupTpl).IsVisible());
    EXPECT_FALSE(ORV::CCtrlBase(itemTpl).IsVisible());
    view.InsertGroup(0, StrWrapper("G"), false);
    view.InsertGroupItem(view.GetItemByIndex(0), 0, StrWrapper("I"), false);
    view.InsertGroup(-1, StrWrapper("H"), false);
    ui.Work();

    ORV::CCtrlBase bound = view.GetBindCtrlByIndex(1);
    ASSERT_FALSE(bound.GetJSObject().IsNull());
    EXPECT_EQ(bound.GetType().ToStdString(), "ORVLabel");
    EXPECT_TRUE(bound.IsVisible());
    EXPECT_EQ(bound.GetRect(bound.GetJSObject()), RectOf(view.GetItemByIndex(1)));
    const ORV::ORVArray& slots = view.GetAllBindCtrls();
    // One slot for each entry, in position order: "G" 0, "I" 1, "H" 2.
    ASSERT_EQ(slots.GetCount(), 3);
    EXPECT_EQ(slots[1].AsObject(), bound.GetJSObject());

    view.RemoveItemByIndex(2);  // hidden, not destroyed
    EXPECT_EQ(view.GetAllBindCtrls().GetCount(), 2);
    view.RemoveAll();
    EXPECT_FALSE(bound.IsVisible());
    EXPECT_TRUE(view.GetAllBindCtrls().empty());
    EXPECT_EQ(orvengine::ChildAreaNames(ui.control, "Background").size(), 0u);
    EXPECT_FALSE(view.InsertGroup(0, StrWrapper("again"), false).GetJSObject().IsNull());
}

TEST_F(CustomListViewTest, EntriesWithoutControlsKeepTheSlotsAligned) {
    Build({{"A", 1}});  // no templates: empty slots
    ORV::ORVJSObject itemTpl = orvengine::AddControl(ui.window, ORV::ORVJSObject(), "ORVLabel", "itemTpl");
    view.SetItemTemp(StrWrapper("itemTpl"));
    view.InsertGroupItem(view.GetItemByIndex(0), -1, StrWrapper("A.1"), false);
    const ORV::ORVArray& slots = view.GetAllBindCtrls();
    ASSERT_EQ(slots.GetCount(), 3);
    // An entry without a control still takes a slot, holding a null object. Without it the control
    // of "A.1", entry 2, would be found at slot 0.
    EXPECT_TRUE(slots[0].AsObject().IsNull());
    EXPECT_TRUE(slots[1].AsObject().IsNull());
    EXPECT_EQ(slots[2].AsObject(), view.GetBindCtrlByIndex(2).GetJSObject());
    (void)itemTpl;
}

TEST_F(CustomListViewTest, ForeignAreaAddressesAreOnlyCompared) {
    Build({{"A", 0}});
    int junk[4] = {1, 2, 3, 4};
    // The array is no engine object, so the call may only compare its address with those of the
    // entries; with no match the selection stays at -1.
    CustomListView_SelectItem(&view, reinterpret_cast<ORVEngineHandle*>(junk));
    EXPECT_EQ(view.GetSelectedItemIndex(), -1);
    EXPECT_EQ(CustomListView_InsertGroupItem(&view, reinterpret_cast<ORVEngineHandle*>(junk), 0, nullptr, 0), nullptr);
    ORVEngineHandle* group = CustomListView_GetItemByIndex(&view, 0);
    CustomListView_SelectItem(&view, group);
    EXPECT_EQ(view.GetSelectedItemIndex(), 0);
}

// Removing a group moves a later selection back by the group and its items; an area of the
// view that is no entry (its background) is not taken for one, whatever its place.
TEST_F(CustomListViewTest, RemovingAGroupMovesALaterSelectionAndOnlyEntriesAreFound) {
    Build({{"A", 3}, {"B", 1}, {"C", 0}});
    view.SetSelectItemByIndex(5);  // "B.0"
    const CORVCusListItem* selected = view.GetSelectedItem();
    // "A" and its three items go, four entries in all, so the selected "B.0" moves from 5 to 1 and
    // three of seven entries remain.
    CustomListView_RemoveItemByIndex(&view, 0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"B", "B.0", "C"}));
    EXPECT_EQ(view.GetSelectedItemIndex(), 1);
    EXPECT_EQ(view.GetSelectedItem(), selected);
    EXPECT_EQ(view.GetItemCount(), 3);

    const ORV::CArea background = ui.Ctrl().GetArea(StrWrapper("Background"), 6);
    ASSERT_FALSE(background.GetJSObject().IsNull());
    // A real area of this control, unlike a made-up address, so the insert must be refused because
    // it is no entry and not because the handle is invalid.
    const auto* address = ORV::CObjectBase(background.GetJSObject()).GetHandleObject(background.GetJSObject());
    EXPECT_EQ(CustomListView_InsertGroupItem(&view, const_cast<ORVEngineHandle*>(address), 0, nullptr, 0), nullptr);
    ORVEngineHandle* last = CustomListView_GetItemByIndex(&view, 2);
    // "C" is a group, so the same call with a null text of length 0 succeeds and adds the fourth
    // entry.
    EXPECT_NE(CustomListView_InsertGroupItem(&view, last, -1, nullptr, 0), nullptr);
    EXPECT_EQ(view.GetItemCount(), 4);
}

TEST(CustomListViewTestState, DemoEntriesGetTheirPositionsAsIds) {
    // Set before the window exists, because the demo entries are already there once the view is
    // built. The fixture builds its window before a test body runs, so this test does without it.
    orvengine::SetEngineTestState(true);
    {
        OneControlWindow ui{"ORVCustomListView", 500, 600};
        CORVCustomListView view{ui.Ctrl()};
        ASSERT_EQ(view.GetItemCount(), 4);
        for (int i = 0; i < 4; ++i) {
            const auto* entry = static_cast<CORVCusListItem*>(view.GetAllItem()[i].AsPtr());
            EXPECT_EQ(entry->id, i);
            // The demo entries alternate, group then item, so even positions are groups.
            EXPECT_EQ(entry->isGroup, i % 2 == 0);
        }
    }
    // Switched off only after the inner block has destroyed the view and the window, so that later
    // tests start without demo entries.
    orvengine::SetEngineTestState(false);
}

}  // namespace
