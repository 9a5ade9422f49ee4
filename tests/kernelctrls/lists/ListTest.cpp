// The list through the engine: items cloned from the template, selection by clicks (single,
// multiple, click-to-clear, right click), check boxes in two and three states, scrolling an item
// to the middle, removals and the records they leave, and the events a host sees.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "orv/ScriptFunction.h"
#include "OneControlWindow.h"
#include "lists/List.h"
#include "orvengine/Inspect.h"

namespace {

using ORV::StrWrapper;
using skintest::OneControlWindow;

// Custom events as a host callback gets them: event and both first values.
struct HostEvents {
    std::vector<std::vector<int>> seen;
    static void Record(void* context, int event, const ORV::ORVJSObject&, int a, int b) {
        static_cast<HostEvents*>(context)->seen.push_back({event, a, b});
    }
    std::vector<std::vector<int>> Take() { return std::exchange(seen, {}); }
};

// A subscriber that records each event's values while it is dispatched; for 353 it also reads
// the array the first value points to (alive only during the dispatch).
class Subscriber : public ORV::CORVCtrl<Subscriber> {
public:
    Subscriber()
        : m_control(orvengine::CreateTestControl(this, "Subscriber", "subscriber", ORV::ORVJSObject(),
                                                 ORV::GetScriptFunctionMap<Subscriber>)) {}
    ~Subscriber() { orvengine::DestroyTestControl(m_control); }
    void Listen(const ORV::ORVJSObject& sender, int event) {
        ORV::CCtrlBase(sender).SetEventHandle(event, ORV::CCtrlBase(m_control).GetFunctionHandle("OnEvent"), true,
                                              CORVValue(m_control));
    }
    void OnEvent(ORV::CCtrlBase, ORV::ORVArray values) {
        seen.push_back(values);
        if (values[0].AsInt() != 353) return;
        addresses.push_back(values[1].AsUInt64());
        counts.push_back(reinterpret_cast<const ORV::ORVArray*>(values[1].AsUInt64())->GetCount());
    }
    std::vector<ORV::ORVArray> seen;
    std::vector<uint64_t> addresses;
    std::vector<int> counts;

private:
    ORV::ORVJSObject m_control;
};
const ORV::ScriptTable<Subscriber> kSubscriberScripts{{"OnEvent", ORV::script<&Subscriber::OnEvent>}};

class ListTest : public ::testing::Test {
protected:
    ListTest() {
        ui.Ctrl().SetCustomEvent_c(&host, HostEvents::Record);
        for (int i = 1; i <= 6; ++i)
            list.AppendItem(i, StrWrapper("item" + std::to_string(i)), StrWrapper("d" + std::to_string(i)));
        ui.Work();
        host.Take();
    }

    CORVListItem* Item(int id) { return list.GetItemById(id); }
    ORV::Rect RectOf(const ORV::CArea& area) { return area.GetRect(area.GetJSObject()); }
    void ClickRect(const ORV::Rect& r, bool right = false) {
        const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
        ui.MoveTo(x, y);
        const auto button = right ? orvengine::MouseButton::Right : orvengine::MouseButton::Left;
        orvengine::InjectMouseDown(ui.window, x, y, button);
        orvengine::InjectMouseUp(ui.window, x, y, button);
        ui.Work();
    }
    void ClickItem(int id, bool right = false) { ClickRect(RectOf(Item(id)->area), right); }
    ORV::CArea CheckBox(int id) { return Item(id)->area.GetArea(ui.control, StrWrapper("checkbox")); }
    std::string BoxState(int id) { return list.GetCheckBoxStateById(id).ToStdString(); }
    std::vector<int> Ints(const ORV::ORVArray& array) {
        std::vector<int> values;
        for (int i = 0; i < array.GetCount(); ++i) values.push_back(array[i].AsInt());
        return values;
    }
    std::vector<CORVListItem*> Records(const ORV::ORVArray& array) {
        std::vector<CORVListItem*> records;
        for (int i = 0; i < array.GetCount(); ++i) records.push_back(static_cast<CORVListItem*>(array[i].AsPtr()));
        return records;
    }

    OneControlWindow ui{"ORVList", 400, 500};
    CORVList list{ui.Ctrl()};
    HostEvents host;
};

TEST_F(ListTest, ItemsAreClonesOfTheTemplateInTheBackground) {
    EXPECT_EQ(list.GetTypeName().ToStdString(), "ORVList");
    EXPECT_EQ(list.GetPreStyleType(), 12);
    EXPECT_EQ(list.GetItemsCount(), 6);
    EXPECT_EQ(orvengine::ChildAreaNames(ui.control, "BackgroundList"),
              (std::vector<std::string>{"item1", "item2", "item3", "item4", "item5", "item6"}));
    const ORV::Rect first = RectOf(Item(1)->area), second = RectOf(Item(2)->area);
    EXPECT_EQ(first.GetHeight(), 25);
    EXPECT_EQ(second.top - first.bottom, 5);  // "iItemGap"
    EXPECT_EQ(list.GetItemTextByIndex(1).ToStdString(), "item2");
    EXPECT_EQ(list.GetItemDataById(3).ToStdString(), "d3");
    EXPECT_EQ(list.GetItemTextById(99).ToStdString(), "");
    EXPECT_EQ(list.GetItemByText(StrWrapper("item")), nullptr);  // exact comparison
    EXPECT_EQ(list.GetItemByText(StrWrapper("item4")), Item(4));
    EXPECT_EQ(BoxState(1), "Unchecked");
}

TEST_F(ListTest, InsertPositionsOutsideTheListAppend) {
    list.InsertItem(0, 10, StrWrapper("first"), StrWrapper(""));
    list.InsertItem(3, 11, StrWrapper("fourth"), StrWrapper(""));
    list.InsertItem(-1, 12, StrWrapper("tail1"), StrWrapper(""));
    list.InsertItem(100, 13, StrWrapper("tail2"), StrWrapper(""));
    ui.Work();
    const std::vector<std::string> names = orvengine::ChildAreaNames(ui.control, "BackgroundList");
    EXPECT_EQ(names, (std::vector<std::string>{"first", "item1", "item2", "fourth", "item3", "item4", "item5", "item6",
                                               "tail1", "tail2"}));
    for (int i = 0; i < list.GetItemsCount(); ++i) EXPECT_EQ(list.GetItemTextByIndex(i).ToStdString(), names[i]);
}

TEST_F(ListTest, SingleSelectionKeepsOneRecordAndTheLastId) {
    ClickItem(2);
    ClickItem(3);
    EXPECT_EQ(orvengine::AreaUIState(ui.control, "item2"), 1);
    EXPECT_TRUE(Item(2)->area.GetMouseState(ui.control));
    EXPECT_FALSE(Item(2)->selected);
    EXPECT_EQ(orvengine::AreaUIState(ui.control, "item3"), 6);
    EXPECT_FALSE(Item(3)->area.GetMouseState(ui.control));
    EXPECT_EQ(Records(list.GetSelectedItems()), (std::vector<CORVListItem*>{Item(3)}));
    EXPECT_EQ(Ints(list.GetMultiSelectIDs()), (std::vector<int>{3}));
    EXPECT_EQ(list.GetSelectedItemID(), 3);
    EXPECT_EQ(list.GetSelectedItemText().ToStdString(), "item3");
    EXPECT_EQ(host.Take(), (std::vector<std::vector<int>>{{352, 2, -1}, {352, 3, -1}}));
}

TEST_F(ListTest, SecondClickKeepsOrClearsByCancelAndRightClickToggles) {
    ClickItem(2);
    ClickItem(2);
    EXPECT_TRUE(Item(2)->selected);
    EXPECT_EQ(list.GetSelectedItems().GetCount(), 1);
    EXPECT_EQ(host.Take(), (std::vector<std::vector<int>>{{352, 2, -1}, {352, 2, -1}}));

    list.SetCancelSelect(true);
    ClickItem(2);
    ui.MoveTo(1, 1);  // off the item: back to the mouse, it is no longer hot
    EXPECT_FALSE(Item(2)->selected);
    EXPECT_EQ(orvengine::AreaUIState(ui.control, "item2"), 1);
    EXPECT_TRUE(Item(2)->area.GetMouseState(ui.control));
    EXPECT_TRUE(list.GetSelectedItems().empty());
    EXPECT_TRUE(list.GetMultiSelectIDs().empty());
    EXPECT_EQ(list.GetSelectedItemID(), 2);  // the clicked id, also when the click cleared it
    EXPECT_EQ(host.Take(), (std::vector<std::vector<int>>{{352, 2, -1}}));

    list.SetCancelSelect(false);
    ClickItem(4, true);
    EXPECT_TRUE(Item(4)->selected);
    ClickItem(4, true);
    EXPECT_FALSE(Item(4)->selected);
    EXPECT_EQ(host.Take(), (std::vector<std::vector<int>>{{354, 4, -1}, {354, 4, -1}}));
}

TEST_F(ListTest, MultipleSelectionListsAnItemOnce) {
    list.SetMultiSelect(true);
    ClickItem(2);
    ClickItem(5);
    ClickItem(2);  // "Cancel" false: selected again, listed once
    EXPECT_EQ(Records(list.GetSelectedItems()), (std::vector<CORVListItem*>{Item(2), Item(5)}));
    EXPECT_EQ(Ints(list.GetMultiSelectIDs()), (std::vector<int>{2, 5}));
    list.SetCancelSelect(true);
    ClickItem(2);
    EXPECT_EQ(Records(list.GetSelectedItems()), (std::vector<CORVListItem*>{Item(5)}));
    EXPECT_EQ(Ints(list.GetMultiSelectIDs()), (std::vector<int>{5}));
}

TEST_F(ListTest, SelectionByIdIndexAndTextAndClearing) {
    list.SetMultiSelect(true);
    list.SetSelectItemById(2);
    list.SetSelectItemByIndex(3);
    list.SetSelectItemByIndex(6);  // out of range
    EXPECT_EQ(Ints(list.GetMultiSelectIDs()), (std::vector<int>{2, 4}));
    EXPECT_EQ(list.GetSelectedItemID(), 2);
    EXPECT_TRUE(host.Take().empty());

    EXPECT_FALSE(list.SetSelectItemByText(StrWrapper("nothing"), false));
    EXPECT_TRUE(host.Take().empty());
    EXPECT_TRUE(list.SetSelectItemByText(StrWrapper("item5"), false));
    EXPECT_EQ(list.GetSelectedItemID(), 5);
    EXPECT_EQ(host.Take(), (std::vector<std::vector<int>>{{352, 5, -1}}));

    list.UnSelectItems();
    EXPECT_EQ(host.Take(), (std::vector<std::vector<int>>{{345, 2, -1}, {345, 4, -1}, {345, 5, -1}}));
    EXPECT_TRUE(list.GetSelectedItems().empty());
    EXPECT_EQ(list.GetSelectedItemID(), -1);
}

TEST_F(ListTest, ThreeStateBoxCyclesWithoutEvents) {
    list.SetPropValue(StrWrapper("bHasCheckBox"), CORVValue(true), true);
    list.SetPropValue(StrWrapper("bIsThreeState"), CORVValue(true), true);
    ui.Work();
    std::vector<std::string> states;
    for (int i = 0; i < 4; ++i) {
        ClickRect(RectOf(CheckBox(2)));
        states.push_back(BoxState(2));
    }
    EXPECT_EQ(states, (std::vector<std::string>{"Checked", "HalfChecked", "Unchecked", "Checked"}));
    EXPECT_TRUE(host.Take().empty());
    EXPECT_FALSE(Item(2)->selected);  // a box click selects nothing
}

TEST_F(ListTest, TwoStateBoxRaisesCheckedAndUncheckedWithTextAndId) {
    Subscriber probe;
    probe.Listen(ui.control, 355);
    probe.Listen(ui.control, 356);
    list.SetPropValue(StrWrapper("bHasCheckBox"), CORVValue(true), true);
    ui.Work();
    for (int i = 0; i < 3; ++i) ClickRect(RectOf(CheckBox(3)));
    EXPECT_EQ(BoxState(3), "Checked");
    // The host callback gets the id as the second value (the first is the text).
    EXPECT_EQ(host.Take(), (std::vector<std::vector<int>>{{355, -1, 3}, {356, -1, 3}, {355, -1, 3}}));
    ASSERT_EQ(probe.seen.size(), 3u);
    for (const ORV::ORVArray& values : probe.seen) {
        EXPECT_EQ(values[1].AsString().ToStdString(), "item3");
        EXPECT_EQ(values[2].AsInt(), 3);
    }
    EXPECT_EQ(probe.seen[1][0].AsInt(), 356);
}

TEST_F(ListTest, ScrollingToAnItemCentresItsTop) {
    for (int i = 7; i <= 40; ++i) list.AppendItem(i, StrWrapper("item" + std::to_string(i)), StrWrapper(""));
    ui.Work();
    ASSERT_TRUE(list.SetSelectItemByText(StrWrapper("item20"), true));
    ui.Work();
    EXPECT_EQ(RectOf(Item(20)->area).top, list.GetRect().GetCenterY());
    // The last item cannot come up to the middle: the content's end stays at the bottom.
    list.ScrollToItemById(40);
    ui.Work();
    EXPECT_EQ(RectOf(Item(40)->area).bottom, ui.AreaRect("BackgroundList").bottom);
}

// Mended: a long list scrolled to its end, emptied from the top until it fits (its bar goes),
// then refilled at the top until it overflows again (in one go, then item by item) keeps every
// item at its pitch (25 px and the 5-px gap) and as wide as the room beside the bar, after every
// step; a click on an item in view selects it.
TEST_F(ListTest, ItemsKeepTheirPlacesAsTheBarGoesAndComesBack) {
    for (int i = 7; i <= 60; ++i) list.AppendItem(i, StrWrapper("item" + std::to_string(i)), StrWrapper(""));
    ui.Work();
    list.ScrollToItemById(60);
    ui.Work();
    const ORV::CArea background = list.GetArea(StrWrapper("BackgroundList"), 6);
    auto expectInPlace = [&](const std::string& step) {
        SCOPED_TRACE(step);
        const ORV::Rect box = ui.AreaRect("BackgroundList");
        const ORV::CCtrlBase bar = background.GetVerScrollBar(ui.control);
        const bool barShown = !bar.GetJSObject().IsNull() && bar.IsVisible();
        const int count = list.GetItemsCount();
        EXPECT_EQ(barShown, count * 30 - 5 > box.GetHeight());
        const int width = box.GetWidth() - (barShown ? bar.GetRect(bar.GetJSObject()).GetWidth() : 0);
        const int top = box.top + background.GetVerOffset(ui.control);
        for (int i = 0; i < count; ++i) {
            const CORVListItem* item = static_cast<CORVListItem*>(list.GetAllItems()[i].AsPtr());
            ASSERT_EQ(RectOf(item->area), ORV::Rect(box.left, top + 30 * i, box.left + width, top + 30 * i + 25))
                << "item " << i << " of " << count;
        }
        // The item in the middle of the view takes the click.
        const int y = (box.top + box.bottom) / 2, below = y - top;
        if (below % 30 >= 25 || below / 30 >= count) return;
        const CORVListItem* hit = static_cast<CORVListItem*>(list.GetAllItems()[below / 30].AsPtr());
        ClickRect(ORV::Rect(box.left + 10, y, box.left + 10, y));
        EXPECT_EQ(list.GetSelectedItemID(), hit->id);
        list.UnSelectItems();
        ui.Work();
    };
    expectInPlace("scrolled to the end");
    for (int step = 0; list.GetItemsCount() > 6; ++step) {
        list.RemoveItemByIndex(0);
        ui.Work();
        expectInPlace("removed " + std::to_string(step + 1));
        if (HasFatalFailure()) return;
    }
    // Refilled at the top in one go, then one at a time.
    for (int id = 100; id < 150; ++id) list.InsertItem(0, id, StrWrapper("top" + std::to_string(id)), StrWrapper(""));
    ui.Work();
    expectInPlace("refilled");
    for (int id = 150; id < 170; ++id) {
        list.InsertItem(0, id, StrWrapper("top" + std::to_string(id)), StrWrapper(""));
        ui.Work();
        expectInPlace("inserted " + std::to_string(id));
        if (HasFatalFailure()) return;
    }
}

TEST_F(ListTest, NameKeepsTheFirstText) {
    list.SetItemTextById(2, StrWrapper("renamed"));
    EXPECT_EQ(list.GetItemTextById(2).ToStdString(), "renamed");
    EXPECT_EQ(list.GetNameById(2).ToStdString(), "item2");
    EXPECT_EQ(list.GetNameById(42).ToStdString(), "");
}

TEST_F(ListTest, RemovalsKeepTheSelectionListsInStep) {
    list.SetMultiSelect(true);
    ClickItem(2);
    ClickItem(4);
    CORVListItem* removed = Item(2);
    list.RemoveItemById(2);
    EXPECT_EQ(list.GetItemsCount(), 5);
    EXPECT_EQ(Records(list.GetSelectedItems()), (std::vector<CORVListItem*>{Item(4)}));
    EXPECT_EQ(Ints(list.GetMultiSelectIDs()), (std::vector<int>{4}));
    EXPECT_TRUE(removed->area.GetJSObject().IsNull());  // the record stays, naming nothing
    EXPECT_EQ(removed->id, 2);
    list.SetCheckBoxImage(removed, ORV::VALUESTATE_CHECKED, ORV::UISTATE_NORMAL, StrWrapper("x.png"));

    list.RemoveItemByIndex(7);  // out of range
    EXPECT_EQ(list.GetItemsCount(), 5);
    list.RemoveAll();
    EXPECT_EQ(list.GetItemsCount(), 0);
    EXPECT_TRUE(list.GetSelectedItems().empty());
    EXPECT_TRUE(list.GetMultiSelectIDs().empty());
    EXPECT_EQ(list.GetSelectedItemID(), -1);
    EXPECT_TRUE(orvengine::ChildAreaNames(ui.control, "BackgroundList").empty());
    list.UnSelectItems();  // nothing to do, no item to scroll to
    EXPECT_EQ(host.Take(), (std::vector<std::vector<int>>{{352, 2, -1}, {352, 4, -1}}));  // the clicks only
}

// A removed item's record waits to be reused: a new item takes one that waited (its fields its
// own), and a list filled and cleared round after round keeps no more records than one round's.
TEST_F(ListTest, RemovedRecordsAreReused) {
    // A record keeps its last data text while it waits. Every record taken here gets a text of
    // the rounds' length: the records other tests left waiting, taken by the first loop, wait
    // again and come back in the rounds measured, which would otherwise lengthen their texts
    // (the heap grew once by some 50 KB after a test that left 2,000 records).
    const StrWrapper data("a data text past inline size");
    CORVListItem* removed = Item(3);
    list.RemoveItemById(3);
    std::vector<CORVListItem*> added;
    // The records removed earlier in the process (by other tests) are taken first.
    for (int i = 0; i < 20000 && (added.empty() || added.back() != removed); ++i)
        added.push_back(list.AppendItem(100 + i, StrWrapper("new" + std::to_string(i)), data));
    ASSERT_EQ(added.back(), removed);
    EXPECT_EQ(removed->id, 99 + static_cast<int>(added.size()));
    EXPECT_FALSE(removed->selected);
    EXPECT_EQ(removed->GetText().ToStdString(), "new" + std::to_string(added.size() - 1));
    EXPECT_EQ(removed->GetData().ToStdString(), data.ToStdString());
    EXPECT_EQ(list.GetItemById(removed->id), removed);
    EXPECT_FALSE(removed->area.GetJSObject().IsNull());

    const auto round = [&] {
        for (int i = 0; i < 2000; ++i) list.AppendItem(i, StrWrapper("round"), data);
        list.RemoveAll();
        ui.Work();
        host.Take();  // the host's record of the 2,000 additions
    };
    round();
    const double after = double(orvengine::HeapBytesInUse());
    for (int k = 0; k < 3; ++k) round();
    // New records each round would take 3 x 2,000 x sizeof(CORVListItem) (112 bytes).
    EXPECT_LT(double(orvengine::HeapBytesInUse()) - after, 2000 * 16.0);
}

// A list destroyed with its items leaves their records as RemoveAll does: a record a host kept
// stays readable, naming no area, and the next lists' items take the records again, so windows
// of lists filled and destroyed round after round keep no more records than one round's.
TEST(ListRecords, DestroyedListsRecordsAreReused) {
    const auto round = [](std::vector<CORVListItem*>* kept) {
        OneControlWindow ui{"ORVList", 400, 500};
        CORVList list{ui.Ctrl()};
        for (int i = 0; i < 2000; ++i) {
            CORVListItem* item = list.AppendItem(i, StrWrapper("round"), StrWrapper("a data text past inline size"));
            if (kept) kept->push_back(item);
        }
        ui.Work();
        if (kept) (*kept)[5]->selected = true;
    };
    std::vector<CORVListItem*> kept;
    round(&kept);
    CORVListItem* held = kept[5];
    EXPECT_TRUE(held->area.GetJSObject().IsNull());
    EXPECT_FALSE(held->selected);
    EXPECT_EQ(held->id, 5);
    EXPECT_EQ(held->GetData().ToStdString(), "a data text past inline size");

    const double after = double(orvengine::HeapBytesInUse());
    for (int k = 0; k < 3; ++k) round(nullptr);
    // New records each round would take 3 x 2,000 x sizeof(CORVListItem) (112 bytes).
    EXPECT_LT(double(orvengine::HeapBytesInUse()) - after, 2000 * 16.0);
}

TEST_F(ListTest, CheckBoxesByIdTextAndAll) {
    list.SetCheckBoxCheckedById(2);
    list.SetCheckBoxCheckedByItemText(StrWrapper("item5"));
    EXPECT_EQ(list.GetCheckBoxCheckedCount(), 2);
    EXPECT_EQ(list.GetCheckBoxCheckedItemId(), 2);
    list.SetCheckBoxUnCheckedById(2);
    EXPECT_EQ(list.GetCheckBoxCheckedItemId(), 5);
    list.SetAllCheckBoxUnChecked();
    EXPECT_EQ(list.GetCheckBoxCheckedItemId(), -1);
    list.SetAllCheckBoxChecked();
    EXPECT_EQ(list.GetCheckBoxCheckedCount(), 6);
    EXPECT_EQ(list.GetCheckBoxStateById(77).ToStdString(), "");
}

TEST_F(ListTest, CheckBoxImageActsOnlyOnOwnRecords) {
    list.SetCheckBoxImage(Item(2), ORV::VALUESTATE_HALFCHECKED, ORV::UISTATE_NORMAL, StrWrapper("half.png"));
    const ORV::CArea box = CheckBox(2);
    ORV::CImageGraphic graphic(box.GetGraphicByStateAndName(ui.control, StrWrapper("HalfCheckedImage"),
                                                            StrWrapper("normal"), StrWrapper("HalfChecked")));
    EXPECT_EQ(graphic.GetPicturePath(ui.control).ToStdString(), "half.png");
    // An address that is no record of this list is never read.
    alignas(CORVListItem) unsigned char junk[sizeof(CORVListItem)] = {0xAB};
    list.SetCheckBoxImage(reinterpret_cast<CORVListItem*>(junk), ORV::VALUESTATE_CHECKED, ORV::UISTATE_NORMAL,
                          StrWrapper("x.png"));
}

// An item's parts (check box, icon, text) read as the template's parts until the item writes
// one: their pictures, their text in every state, their place after layout. A write to one
// item's part reaches neither the template nor another item, and every item draws its own text.
TEST_F(ListTest, AnItemsPartsReadAsTheTemplatesUntilOneIsWritten) {
    const ORV::CArea templ = ui.Ctrl().GetArea(StrWrapper("item"), 1);  // the template areas
    auto part = [&](const ORV::CArea& item, const char* name) { return item.GetArea(ui.control, StrWrapper(name)); };
    auto picture = [&](const ORV::CArea& item, const char* area, const char* graphic, const char* state,
                       const char* value) {
        const ORV::CImageGraphic image(part(item, area).GetGraphicByStateAndName(
            ui.control, StrWrapper(graphic), StrWrapper(state), StrWrapper(value)));
        return image.GetPicturePath(ui.control).ToStdString();
    };
    auto text = [&](const ORV::CArea& item, const char* state) {
        const ORV::CTextGraphic graphic(part(item, "Text").GetGraphicByStateAndName(
            ui.control, StrWrapper("itemText"), StrWrapper(state), StrWrapper("DefaultValue")));
        return graphic.GetText(ui.control).ToStdString();
    };
    struct Picture {
        const char *area, *graphic, *state, *value;
    };
    const Picture pictures[] = {{"Icon", "iconImage", "normal", "DefaultValue"},
                                {"checkbox", "CheckedImage", "normal", "Checked"},
                                {"checkbox", "UncheckedImage", "normal", "Unchecked"},
                                {"checkbox", "HalfCheckedImage", "normal", "HalfChecked"}};
    std::vector<std::string> original;
    for (const Picture& p : pictures) original.push_back(picture(templ, p.area, p.graphic, p.state, p.value));
    for (const std::string& path : original) EXPECT_FALSE(path.empty());  // the skin's pictures
    const ORV::Rect textRect = RectOf(part(Item(1)->area, "Text"));
    for (int id = 1; id <= 6; ++id) {
        const ORV::CArea item = Item(id)->area;
        for (size_t i = 0; i < std::size(pictures); ++i) {
            const Picture& p = pictures[i];
            EXPECT_EQ(picture(item, p.area, p.graphic, p.state, p.value), original[i]) << id << " " << p.graphic;
        }
        for (const char* state : {"normal", "hot", "selected"})
            EXPECT_EQ(text(item, state), "item" + std::to_string(id)) << state;
        const ORV::Rect rect = RectOf(part(item, "Text"));
        EXPECT_EQ(rect.GetWidth(), textRect.GetWidth()) << id;
        EXPECT_EQ(rect.GetHeight(), textRect.GetHeight()) << id;
        EXPECT_EQ(rect.top - RectOf(item).top, textRect.top - RectOf(Item(1)->area).top) << id;
    }

    Item(2)->SetIcon(StrWrapper("two.png"));
    list.SetCheckBoxImage(Item(3), ORV::VALUESTATE_CHECKED, ORV::UISTATE_NORMAL, StrWrapper("three.png"));
    ui.Work();
    EXPECT_EQ(picture(Item(2)->area, "Icon", "iconImage", "normal", "DefaultValue"), "two.png");
    EXPECT_EQ(picture(Item(3)->area, "checkbox", "CheckedImage", "normal", "Checked"), "three.png");
    for (const ORV::CArea& other : {templ, Item(1)->area, Item(4)->area}) {
        EXPECT_EQ(picture(other, "Icon", "iconImage", "normal", "DefaultValue"), original[0]);
        EXPECT_EQ(picture(other, "checkbox", "CheckedImage", "normal", "Checked"), original[1]);
    }
    EXPECT_EQ(picture(Item(3)->area, "Icon", "iconImage", "normal", "DefaultValue"), original[0]);
    EXPECT_EQ(picture(Item(2)->area, "checkbox", "CheckedImage", "normal", "Checked"), original[1]);

    orvengine::RecordRenderCalls(true);
    orvengine::ClearRenderLog();
    ui.Ctrl().SetNeedDraw(true);
    ui.Ctrl().ReDraw();
    ui.Work();
    const std::vector<std::string> log = orvengine::RenderLog();
    orvengine::RecordRenderCalls(false);
    for (int id = 1; id <= 6; ++id)
        EXPECT_NE(std::find(log.begin(), log.end(), "Text area=Text text=item" + std::to_string(id)), log.end()) << id;
}

// An item's parts are made when first asked for, yet read as parts made with the item: their
// handles follow the item's in template order, and a property set while most items have made
// none of them (the icon's "visible" reference) reaches every item's part.
TEST_F(ListTest, PartsMadeOnFirstUseKeepTheirHandlesAndReferences) {
    for (int id = 7; id <= 300; ++id) list.AppendItem(id, StrWrapper("item" + std::to_string(id)), StrWrapper("d"));
    ui.Work();
    list.SetIconVisible(false);
    ui.Work();
    for (int id : {1, 150, 300}) {
        const ORV::CArea item = Item(id)->area;
        const uint64_t first = item.GetJSObject().GetId();
        const char* const parts[] = {"checkbox", "Icon", "Text"};
        for (uint64_t i = 0; i < std::size(parts); ++i)
            EXPECT_EQ(item.GetArea(ui.control, StrWrapper(parts[i])).GetJSObject().GetId(), first + 1 + i) << id;
        EXPECT_FALSE(item.GetArea(ui.control, StrWrapper("Icon")).IsVisible(ui.control)) << id;
    }
    list.SetIconVisible(true);
    EXPECT_TRUE(Item(299)->area.GetArea(ui.control, StrWrapper("Icon")).IsVisible(ui.control));
}

TEST_F(ListTest, AddedEventCarriesACopyOfTheItems) {
    Subscriber probe;
    probe.Listen(ui.control, 353);
    list.AppendItem(7, StrWrapper("item7"), StrWrapper(""));
    list.InsertItem(0, 8, StrWrapper("item8"), StrWrapper(""));
    EXPECT_EQ(probe.counts, (std::vector<int>{7, 8}));
    for (uint64_t address : probe.addresses) EXPECT_NE(address, reinterpret_cast<uint64_t>(&list.GetAllItems()));
}

// What the script getters hand out: the record addresses stay opaque values.
TEST_F(ListTest, ItemArraysHandOutNoAddressAsData) {
    const CORVValue items = CORVValue(list.GetAllItems());
    ASSERT_NE(items.AsArray(), nullptr);
    const CORVValue& first = (*items.AsArray())[0];
    EXPECT_EQ(first.AsUInt64(), 0u);
    EXPECT_EQ(first.AsString().ToStdString(), "");
    EXPECT_EQ(first.AsPtr(), Item(1));
}

TEST_F(ListTest, AppearanceSettersRestyleTemplateAndItems) {
    list.SetFontSize(18);
    list.SetItemBgColor(ORV::UISTATE_HOT, ORV::Color(0xff112233u));
    EXPECT_EQ(list.GetFontSize(), 18);
    const ORV::CArea text = Item(3)->area.GetArea(ui.control, StrWrapper("Text"));
    ORV::CTextGraphic graphic(text.GetGraphicByStateAndName(ui.control, StrWrapper("itemText"), StrWrapper("hot"),
                                                            StrWrapper("DefaultValue")));
    EXPECT_EQ(graphic.GetFontSize(ui.control), 18);
    ORV::CRectangleGraphic fill(Item(3)->area.GetGraphicByStateAndName(ui.control, StrWrapper("itemColor"),
                                                                      StrWrapper("hot"), StrWrapper("DefaultValue")));
    EXPECT_EQ(fill.GetColor(ui.control).ToORVColor(), 0xff112233u);
    list.AppendItem(9, StrWrapper("late"), StrWrapper(""));
    ORV::CRectangleGraphic lateFill(list.GetItemById(9)->area.GetGraphicByStateAndName(
        ui.control, StrWrapper("itemColor"), StrWrapper("hot"), StrWrapper("DefaultValue")));
    EXPECT_EQ(lateFill.GetColor(ui.control).ToORVColor(), 0xff112233u);  // cloned from the restyled template

    list.SetItemHeight(30);
    list.SetItemIconSize(20, 18);
    ui.Work();
    EXPECT_EQ(RectOf(Item(1)->area).GetHeight(), 30);
    EXPECT_EQ(list.GetItemIconWidth(), 20);
    EXPECT_EQ(list.GetItemIconHeight(), 18);
    list.SetBackColor(StrWrapper("0xff010203"));
    EXPECT_EQ(list.GetBackColor().ToStdString(), "0xff010203");
}

TEST(ListTestState, FillsFiveDemoItemsOnce) {
    orvengine::SetEngineTestState(true);
    {
        OneControlWindow ui{"ORVList", 400, 500};
        CORVList list{ui.Ctrl()};
        EXPECT_EQ(list.GetItemsCount(), 5);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(static_cast<CORVListItem*>(list.GetAllItems()[i].AsPtr())->id, i + 1);
        EXPECT_EQ(list.GetItemDataById(5).ToStdString(), "ee");
    }
    orvengine::SetEngineTestState(false);
}

}  // namespace
