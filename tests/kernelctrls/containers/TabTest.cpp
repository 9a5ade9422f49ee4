// The tab control through the engine: items appended and inserted (drawn "Unchecked", their
// parts following the item's value state), selection by click, right click, index and id with
// 624 and 626, the icon's 627, removal, the shared width, the more button shown when the
// rightmost item overflows (also after an insertion at the front), and its popup: the items'
// names at the click plus the window's origin, styled from the member variables, a choice
// selecting the item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OrvelleKernelCtrls.h"
#include "ScriptCall.h"
#include "ValueProbe.h"
#include "EventProbe.h"
#include "containers/Tab.h"
#include "frame/CtrlAccess.h"
#include "input/ScrollBar.h"
#include "orv/Alloc.h"
#include "lists/PopupList.h"
#include "orvengine/Inspect.h"

namespace {

using probetest::SkinWindow;
using probetest::ValueProbe;
using ORV::StrWrapper;
using scripttest::CallScript;

// Passed in both the horizontal and the vertical half of SetReLayout, where the number after it is
// the fixed width or height.
constexpr int kTabFixed = CRelativeLayout::SPACE_FASTNESS;
// What -1 becomes as an unsigned 64-bit number: the index the tab reports while nothing is
// selected.
constexpr uint64_t kAll = ~uint64_t(0);
// Fills the last two values of the events expected below. It is all ones in 32 bits only and so
// differs from kAll; the two can't be swapped.
constexpr uint64_t kUnused = 0xFFFFFFFFu;

// An event with its values widened to unsigned 64 bits, so that whole event lists can be compared
// at once, order included.
struct Seen {
    int event;
    std::vector<uint64_t> values;
    bool operator==(const Seen& o) const { return event == o.event && values == o.values; }
};

struct TabTest : ::testing::Test {
    TabTest() {
        handle = window.Add("ORVTab", "tab", 0, 0);
        // Three items of 100 take 300 and leave one pixel over, so the more button stays hidden
        // unless a test makes the tab narrower.
        Width(301);
        tab = CORVTab(ORV::CCtrlBase(handle));
        // Listening starts before any item exists, so the first selection is recorded too. The
        // close event is included, which makes an unexpected one fail the tests that compare the
        // full list.
        probe.Listen(handle, CORVTab::kSelectEvent);
        probe.Listen(handle, CORVTab::kRightClickEvent);
        probe.Listen(handle, CORVTab::kIconEvent);
        probe.Listen(handle, CORVTab::kCloseEvent);
    }
    void Width(int width) {
        ORV::CCtrlBase(handle).SetReLayout({0, 0, kTabFixed, width, 0, 0, kTabFixed, 30});
        window.Work();
    }
    // The ids run one ahead of the indices (index 0 has id 1) and the names differ from the texts,
    // so a mix-up of index with id, or of name with text, gives a wrong result.
    void AddThree() {
        tab.AppendItem(StrWrapper("Menu"), StrWrapper("File"), 1, StrWrapper(""));
        tab.AppendItem(StrWrapper("Code"), StrWrapper("Source"), 2, StrWrapper(""));
        tab.AppendItem(StrWrapper("Help"), StrWrapper("About"), 3, StrWrapper(""));
        window.Work();
    }
    ORV::CArea Item(int index) { return tab.TabItemAreaByIndex(index); }
    std::string State(const ORV::CArea& area) { return area.GetCurAreaValueState(handle).ToStdString(); }
    ORV::Rect RectOf(const ORV::CArea& area) { return area.GetRect(area.GetJSObject()); }
    // Presses and releases at the middle of the rectangle, after moving the mouse there. The
    // pending work runs last, so the caller can read states and rectangles at once.
    void Click(const ORV::Rect& r, orvengine::MouseButton button = orvengine::MouseButton::Left) {
        const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
        window.MoveTo(x, y);
        orvengine::InjectMouseDown(window.handle, x, y, button);
        orvengine::InjectMouseUp(window.handle, x, y, button);
        window.Work();
    }
    // Hands over the events recorded since the last call and empties the record. Tests also call
    // it just to discard what their own preparation raised.
    std::vector<Seen> Take() {
        std::vector<Seen> out;
        for (const auto& entry : probe.seen) {
            Seen s{entry.event, {}};
            for (const CORVValue& v : entry.values) s.values.push_back(v.AsUInt64());
            out.push_back(s);
        }
        probe.seen.clear();
        return out;
    }
    bool MoreShown() { return ORV::CCtrlBase(handle).GetArea(StrWrapper("BtnMore"), ORV::AREA_CTRL).IsVisible(handle); }

    // The 600 width matters to the popup tests: whether the popup opens to the right or the left
    // of the click depends on the room left in this window.
    SkinWindow window{600, 300};
    ORV::ORVJSObject handle;
    CORVTab tab;
    ValueProbe probe;
};

TEST_F(TabTest, IsBuiltFromItsTemplate) {
    EXPECT_EQ(tab.GetTypeName().ToStdString(), "ORVTab");
    EXPECT_EQ(tab.GetPreStyleType(), 2);
    EXPECT_EQ(tab.GetItemCount(), 0);
    // With nothing selected the id is a signed -1, while the index is the unsigned value with all
    // bits set.
    EXPECT_EQ(tab.GetSelectedItemID(), -1);
    EXPECT_EQ(tab.GetSelectedItemIndex(), kAll);
    EXPECT_FALSE(tab.MemberVar_bgArea()->GetJSObject().IsNull());
    EXPECT_FALSE(tab.MemberVar_itemAreaTemp()->GetJSObject().IsNull());
    EXPECT_FALSE(MoreShown());
}

// Items flow left to right, "Unchecked", their text in "ItemText" following the item's state.
TEST_F(TabTest, ItemsAreClonesOfTheTemplate) {
    AddThree();
    EXPECT_EQ(tab.GetItemCount(), 3);
    // Items are 100 wide, so index 1 spans 100 to 200. They are 25 high in a tab of 30, and
    // centring gives a top of (30 - 25) / 2 = 2 in whole pixels.
    EXPECT_EQ(RectOf(Item(1)), ORV::Rect(100, 2, 200, 27)) << "centred: the page is not shown";
    EXPECT_EQ(State(Item(0)), "Unchecked");
    const ORV::CArea text = Item(0).GetArea(handle, StrWrapper("ItemText"));
    EXPECT_EQ(State(text), "Unchecked");
    EXPECT_EQ(tab.GetItemTextByIndex(1).ToStdString(), "Source");
    // An index past the last item gives an empty text.
    EXPECT_EQ(tab.GetItemTextByIndex(5).ToStdString(), "");
    EXPECT_EQ(tab.GetItemIndexByName(StrWrapper("Help")), 2);
    EXPECT_EQ(tab.GetItemIndexByName(StrWrapper("None")), -1);
    EXPECT_EQ(tab.GetItemsTotalWidth(), 300);
    // The text area was fetched before the selection; its state must change together with that of
    // its item.
    tab.SetSelectItem(0);
    EXPECT_EQ(State(text), "Checked");
}

// The first selection reports no previous item; clicking the selected one raises nothing;
// right-clicking it raises 624 with equal indices, then 626 with the position.
TEST_F(TabTest, SelectionEvents) {
    AddThree();
    Click(RectOf(Item(0)));
    // The first value is the index now selected and the second the one before it, here none.
    EXPECT_EQ(Take(), (std::vector<Seen>{{624, {0, kAll, kUnused, kUnused}}}));
    EXPECT_EQ(tab.GetSelectedItemID(), 1);
    EXPECT_EQ(State(Item(0)), "Checked");
    Click(RectOf(Item(0)));
    EXPECT_TRUE(Take().empty());
    Click(RectOf(Item(0)), orvengine::MouseButton::Right);
    // The same midpoint that Click computes, because 626 carries the place of the click.
    const ORV::Rect r = RectOf(Item(0));
    EXPECT_EQ(Take(), (std::vector<Seen>{{624, {0, 0, kUnused, kUnused}},
                                         {626, {uint64_t((r.left + r.right) / 2), uint64_t((r.top + r.bottom) / 2),
                                                kUnused, kUnused}}}));
    // A right click on another item selects it as well, so 624 goes from 0 to 2. Only the first
    // event is compared, as this click's position was not worked out.
    Click(RectOf(Item(2)), orvengine::MouseButton::Right);
    EXPECT_EQ(Take()[0], (Seen{624, {2, 0, kUnused, kUnused}}));
    EXPECT_EQ(State(Item(0)), "Unchecked");
    EXPECT_EQ(State(Item(2)), "Checked");
    // Id 2 is the item at index 1. The event reports indices, not ids: 1 now, 2 before.
    tab.SetSelectItemById(2);
    EXPECT_EQ(Take(), (std::vector<Seen>{{624, {1, 2, kUnused, kUnused}}}));
    // Index 3 is one past the last of three items, so the selection is refused.
    EXPECT_FALSE(tab.SetSelectItem(3));
}

// The second item's icon: 627 with its position and id, "SelectedID" set, the selection's
// states unchanged.
TEST_F(TabTest, IconClickReportsTheItem) {
    ORV::CCtrlBase(handle).SetPropValue(StrWrapper("bHasIcon"), CORVValue(true), true);
    AddThree();
    tab.SetSelectItem(0);
    // Drops the event of the selection just made, leaving only what the icon click raises.
    Take();
    Click(RectOf(Item(1).GetArea(handle, StrWrapper("ItemIcon"))));
    const std::vector<Seen> seen = Take();
    ASSERT_FALSE(seen.empty());
    // Only the last event is compared, so the test does not settle what may come before it. The
    // values are the index 1 and the id 2.
    EXPECT_EQ(seen.back(), (Seen{627, {1, 2, kUnused, kUnused}}));
    EXPECT_EQ(tab.GetSelectedItemID(), 2);
    EXPECT_EQ(State(Item(0)), "Checked");
    EXPECT_EQ(State(Item(1)), "Unchecked");
}

TEST_F(TabTest, InsertAndRemove) {
    AddThree();
    // A negative index is refused: the result is null and the count stays at three. The script
    // function reports the same refusal as false.
    EXPECT_EQ(tab.InsertItem(StrWrapper("Bad"), StrWrapper("x"), 9, -1, StrWrapper("")), nullptr);
    EXPECT_EQ(tab.GetItemCount(), 3);
    EXPECT_FALSE(CallScript(handle, "InsertItem", {CORVValue("Bad"), CORVValue("x"), CORVValue(9), CORVValue(-1),
                                                   CORVValue("")})
                     .AsBool());
    // Index 0 puts the item in front and moves the three others up by one.
    CORVTabItem* first = tab.InsertItem(StrWrapper("Zero"), StrWrapper("0"), 7, 0, StrWrapper("data"));
    ASSERT_NE(first, nullptr);
    window.Work();
    EXPECT_EQ(tab.GetItemIndexByName(StrWrapper("Zero")), 0);
    EXPECT_EQ(State(Item(0)), "Unchecked") << "an inserted item draws like an appended one";
    EXPECT_EQ(RectOf(Item(0)).left, 0);
    EXPECT_EQ(tab.GetItemDataById(7).ToStdString(), "data");
    // An index beyond the end appends. Four items exist by now, so "End" lands at index 4, not 99.
    EXPECT_TRUE(tab.InsertItem(StrWrapper("End"), StrWrapper("e"), 8, 99, StrWrapper("")) != nullptr);
    EXPECT_EQ(tab.GetItemIndexByName(StrWrapper("End")), 4);

    tab.SetSelectItem(1);
    Take();
    // Removing the selected item clears the selection, both the id and the area, without raising
    // an event.
    tab.RemoveByIndex(1);
    EXPECT_EQ(tab.GetSelectedItemID(), -1);
    EXPECT_TRUE(tab.GetSelectedArea().GetJSObject().IsNull());
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(tab.GetItemCount(), 4);
    EXPECT_EQ(tab.MemberVar_vecAreaInfo()->size(), 4u) << "the record goes with its item";
    // Removes by id: 3 belongs to "Help", whatever its index has become after the insertions.
    tab.RemoveItemById(3);
    EXPECT_EQ(tab.GetItemIndexByName(StrWrapper("Help")), -1);
    // Index 0 is "Zero", whose id is 7; that is the id expected after RemoveAll.
    tab.SetSelectItem(0);
    tab.RemoveAll();
    EXPECT_EQ(tab.GetItemCount(), 0);
    EXPECT_EQ(tab.GetSelectedItemID(), 7) << "RemoveAll keeps the selection's id";
    EXPECT_TRUE(tab.MemberVar_vecAreaInfo()->empty());
}

// With "bAutoReSize" the control's width is shared among the items.
TEST_F(TabTest, AutoResizeSharesTheWidth) {
    ORV::CCtrlBase(handle).SetPropValue(StrWrapper("bAutoReSize"), CORVValue(true), true);
    AddThree();
    // 301 shared among three items is 100 each in whole pixels, with one pixel left over.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Item(i).GetLayout(handle, false)->GetWidthValue(), 100) << i;
    EXPECT_FALSE(MoreShown());
}

// Three 100-wide items in 250 show the more button, also when the third went in at the front.
TEST_F(TabTest, OverflowShowsTheMoreButton) {
    // Room for two items of 100, not for three.
    Width(250);
    tab.AppendItem(StrWrapper("A"), StrWrapper("A"), 1, StrWrapper(""));
    tab.AppendItem(StrWrapper("B"), StrWrapper("B"), 2, StrWrapper(""));
    EXPECT_FALSE(MoreShown());
    // The new item takes 0 to 100 and pushes "B" to 200 to 300, past the 250 edge. The overflowing
    // item is thus an older one, not the one just inserted.
    tab.InsertItem(StrWrapper("C"), StrWrapper("C"), 3, 0, StrWrapper(""));
    EXPECT_TRUE(MoreShown());
    // Index 2 is the "B" that was pushed out. The two items left end at 200, so the button goes
    // again.
    tab.RemoveByIndex(2);
    EXPECT_FALSE(MoreShown());
    // This time the appended item itself is the one that ends at 300.
    tab.AppendItem(StrWrapper("D"), StrWrapper("D"), 4, StrWrapper(""));
    EXPECT_TRUE(MoreShown());
}

// The popup lists the names, 100 wide and as high as it prefers, at the click plus the window's
// origin; a choice selects the item.
TEST_F(TabTest, MoreButtonOpensThePopup) {
    Width(250);
    AddThree();
    // Selects the last item, so the choice made in the popup later has a known previous index, 2.
    tab.SetSelectItem(2);
    Take();
    ASSERT_TRUE(MoreShown());
    // An origin away from zero separates screen positions from window positions; with 0, 0 a
    // forgotten origin would go unnoticed.
    orvengine::SetScreenOrigin(window.handle, 1000, 500);
    // The colour is set before the popup opens and checked on a row's text afterwards.
    tab.SetPopupFontColor(ORV::Color(StrWrapper("0xff112233")));
    tab.SetPopupFontSize(-1);
    const ORV::Rect more = orvengine::AreaRect(handle, "BtnMore");
    const int x = (more.left + more.right) / 2, y = (more.top + more.bottom) / 2;
    window.MoveTo(x, y);
    orvengine::InjectMouseDown(window.handle, x, y);
    orvengine::InjectMouseUp(window.handle, x, y);

    const orvengine::PopupInfo popup = orvengine::PopupOf("popupList", 1);
    ASSERT_TRUE(popup.shown);
    CORVPopupList list{ORV::CCtrlBase(popup.control)};
    // Only visible rows are collected, so a hidden row area in the list does not count as an
    // entry.
    std::vector<std::string> rows;
    for (const ORV::CArea& row : *list.MemberVar_ItemAreas())
        if (row.IsVisible(popup.control)) rows.push_back(row.GetName(row.GetJSObject()).ToStdString());
    EXPECT_EQ(rows, (std::vector<std::string>{"Menu", "Code", "Help"}));
    EXPECT_EQ(popup.screenRect.GetWidth(), 100);
    EXPECT_EQ(popup.screenRect.GetHeight(), int(list.GetPreferenceHeight()));
    EXPECT_EQ(popup.screenRect.top, 500 + y);
    EXPECT_EQ(popup.screenRect.left, 1000 + x) << "x + 100 stays within the 600-wide window";
    // The text graphic of the first row in its normal state, which shows whether the tab's font
    // colour got as far as the row.
    const auto text = ORV::CTextGraphic((*list.MemberVar_ItemAreas())[0]
                                            .GetArea(popup.control, StrWrapper("ItemText"))
                                            .GetGraphicByStateAndName(popup.control, StrWrapper("textItem"),
                                                                      StrWrapper("normal"), StrWrapper("DefaultValue")));
    EXPECT_EQ(*text.GetFontColor(popup.control), ORV::Color(StrWrapper("0xff112233")));
    EXPECT_TRUE(ORV::ReadMemberVar(handle, 17).AsBool()) << "btnMoreClicked";

    // These coordinates are relative to the popup's own window, so the mouse input goes to that
    // window and not to the tab's.
    const ORV::Rect code = orvengine::AreaRect(popup.control, "Code");
    const int cx = (code.left + code.right) / 2, cy = (code.top + code.bottom) / 2;
    orvengine::InjectMouseMove(popup.window, cx, cy);
    orvengine::InjectMouseDown(popup.window, cx, cy);
    orvengine::InjectMouseUp(popup.window, cx, cy);
    // The choice is an ordinary selection: "Code" at index 1 replaces index 2. It also closes the
    // popup.
    EXPECT_EQ(Take(), (std::vector<Seen>{{624, {1, 2, kUnused, kUnused}}}));
    EXPECT_FALSE(orvengine::PopupOf("popupList", 1).shown);
    EXPECT_EQ(tab.GetSelectedItemID(), 2);
}

// Near the window's right edge the popup opens to the left of the click.
TEST_F(TabTest, PopupFlipsNearTheRightEdge) {
    // Puts the tab at 550 to 600, against the right edge of the 600 wide window.
    ORV::CCtrlBase(handle).SetReLayout({0, 550, kTabFixed, 50, 0, 0, kTabFixed, 30});
    window.Work();
    AddThree();
    orvengine::SetScreenOrigin(window.handle, 0, 0);
    // Opened to the right, the popup would end at 560 + 100 = 660, past the window's 600. It is
    // placed at 560 - 100 = 460 instead, and with the origin at 0, 0 that is its screen position
    // too.
    CallScript(handle, "BtnMoreClick", {CORVValue(), CORVValue(560), CORVValue(10)});
    const orvengine::PopupInfo popup = orvengine::PopupOf("popupList", 1);
    ASSERT_TRUE(popup.shown);
    EXPECT_EQ(popup.screenRect.left, 460);
}

// Popup styles by state: element s for state s, unset ones skipped.
TEST_F(TabTest, PopupStylesAreKeptByState) {
    // Setting state 2 first makes the array grow to three elements, of which 0 and 1 stay null.
    tab.SetPopupItemColor(2, StrWrapper("0xff00ff00"));
    ASSERT_EQ(tab.MemberVar_PopupItemColor()->GetCount(), 3);
    EXPECT_TRUE((*tab.MemberVar_PopupItemColor())[0].IsNull());
    // A second value for the same state replaces the first.
    tab.SetPopupItemColor(2, StrWrapper("0xff0000ff"));
    EXPECT_EQ((*tab.MemberVar_PopupItemColor())[2].AsString().ToStdString(), "0xff0000ff");
    // Thumb pictures are kept in the same way, but as optional records: state 1 gives two
    // elements, with element 0 holding no value.
    tab.SetScrollThumbImgPath(1, StrWrapper("t.png"), StrWrapper("0 0 1 1"), StrWrapper("1 1 1 1"));
    ASSERT_EQ(tab.MemberVar_vecThumbImg()->size(), 2u);
    EXPECT_FALSE((*tab.MemberVar_vecThumbImg())[0].has_value());
    EXPECT_EQ((*tab.MemberVar_vecThumbImg())[1]->source, "0 0 1 1");
    // A negative state is ignored and the array keeps its three elements.
    tab.SetPopupItemColor(-1, StrWrapper("0xff000000"));
    EXPECT_EQ(tab.MemberVar_PopupItemColor()->GetCount(), 3);
}

// The popup's bar takes the stored pictures and sizes at the opening: only the states given a
// picture, a state given only empty texts keeps the bar's own.
TEST_F(TabTest, ThePopupBarTakesTheStoredPicturesAtTheOpening) {
    Width(250);
    AddThree();
    // The pictures and the button size are stored on the tab first. The popup is opened after
    // that, since the opening is when its bar receives them.
    tab.SetScrollThumbImgPath(ORV::UISTATE_HOT, StrWrapper("module/images/combobox/btn_hot.png"), StrWrapper(""), StrWrapper(""));
    tab.SetScrollThumbImgPath(ORV::UISTATE_NORMAL, StrWrapper(""), StrWrapper(""), StrWrapper(""));
    tab.SetScrollUpBtnImgPath(ORV::UISTATE_HOT, StrWrapper("module/images/combobox/btn_normal.png"), StrWrapper(""), StrWrapper(""));
    tab.SetScrollUpBtnSize(9, 11);
    CallScript(handle, "BtnMoreClick", {CORVValue(), CORVValue(10), CORVValue(10)});
    const orvengine::PopupInfo popup = orvengine::PopupOf("popupList", 1);
    ASSERT_TRUE(popup.shown);
    const ORV::CCtrlBase barBase = CORVPopupList(ORV::CCtrlBase(popup.control)).GetVerScrollBar();
    ASSERT_FALSE(barBase.GetJSObject().IsNull());
    CORVScrollBar bar(barBase);
    // Reads the picture path from the bar's own graphic for a state, so the checks see what the
    // bar would draw and not what the tab has stored.
    auto picture = [&](const char* area, const char* graphic, int state) {
        return ORV::GraphicOf<ORV::CImageGraphic>(bar, area, graphic, state)
            .GetPicturePath(barBase.GetJSObject())
            .ToStdString();
    };
    EXPECT_EQ(picture("Thumb", "ThumbImg", ORV::UISTATE_HOT), "module/images/combobox/btn_hot.png");
    // The normal state was given only empty texts, so the bar must still have a picture of its own
    // here.
    EXPECT_NE(picture("Thumb", "ThumbImg", ORV::UISTATE_NORMAL), "");
    EXPECT_EQ(picture("ButtonUp", "upBtnImg", ORV::UISTATE_HOT), "module/images/combobox/btn_normal.png");
    EXPECT_EQ(bar.GetUpButtonWidth(), 9);
    EXPECT_EQ(bar.GetUpButtonHeight(), 11);
}

TEST_F(TabTest, ScriptFunctions) {
    EXPECT_TRUE(CallScript(handle, "AppendItem", {CORVValue("Menu"), CORVValue("M"), CORVValue(1), CORVValue("")}).AsBool());
    EXPECT_EQ(CallScript(handle, "GetItemTextByIndex", {CORVValue(5)}).AsString().ToStdString(), "");
    EXPECT_EQ(CallScript(handle, "GetItemIndexByName", {CORVValue("None")}).AsInt(), -1);
    // Id 1 is the single item at index 0; the script function must return that very area.
    EXPECT_EQ(CallScript(handle, "GetTabItemByID", {CORVValue(1)}).AsObject(), Item(0).GetJSObject());
    // An index past the last item gives a null object.
    EXPECT_TRUE(CallScript(handle, "GetTabItemByIndex", {CORVValue(4)}).AsObject().IsNull());
    // Changes both the name and the text of the item found under the old name, as the next two
    // checks show.
    CallScript(handle, "GetUpdateItemNameByName", {CORVValue("Menu"), CORVValue("File")});
    EXPECT_EQ(tab.GetItemIndexByName(StrWrapper("File")), 0);
    EXPECT_EQ(tab.GetItemTextByIndex(0).ToStdString(), "File");
    EXPECT_EQ(CallScript(handle, "GetItemCount").AsInt(), 1);
}

// In the engine's test state a new tab fills three demonstration items and selects the first.
TEST(TabDemo, TestStateFillsDemonstrationItems) {
    // The state is needed only while the tab is created. It is switched off straight afterwards so
    // that it does not carry over into other tests; the items already made stay.
    orvengine::SetEngineTestState(true);
    SkinWindow window(400, 100);
    const ORV::ORVJSObject handle = window.Add("ORVTab", "tab", 0, 0);
    orvengine::SetEngineTestState(false);
    CORVTab tab{ORV::CCtrlBase(handle)};
    ASSERT_EQ(tab.GetItemCount(), 3);
    EXPECT_EQ(tab.GetSelectedItemIndex(), 0u);
    EXPECT_EQ(tab.GetSelectedItemID(), 1);
    tab.GetUpdateItemNameByName(StrWrapper("Code"), StrWrapper("Source"));
    EXPECT_EQ(tab.GetItemIndexByName(StrWrapper("Source")), 1);
    EXPECT_EQ(tab.GetItemTextByIndex(1).ToStdString(), "Source");
}

TEST(TabFlat, ItemsThroughTheFlatFunctions) {
    SkinWindow window(400, 100);
    const ORV::ORVJSObject handle = window.Add("ORVTab", "tab", 0, 0);
    // The flat functions work on a separately created object for the same control, which
    // Tab_Delete releases at the end.
    CORVTab* tab = Tab_New(const_cast<ORV::ORVJSObject*>(ORV::CObjectBase().GetHandleObject(handle)));
    ORVArrayRecord items{nullptr, 0};
    Tab_GetItemArray(tab, &items);
    EXPECT_EQ(items.count, 0u);
    // A text record is a pointer with its length, so the empty text is given as length 0 and not
    // as a null pointer.
    const ORVStrRecord name{"A", 1}, none{"", 0};
    CORVTabItem* item = Tab_AppendItem(tab, &name, &name, 4, &none);
    // An appended item is not selected by itself: the selected area belongs to no item yet, and
    // its index is -1.
    EXPECT_EQ(Tab_GetItemIndex(tab, Tab_GetSelectedArea(tab)), -1);
    Tab_SetSelectItemByIndex(tab, 0);
    EXPECT_EQ(Tab_GetItemIndex(tab, Tab_GetSelectedArea(tab)), 0);
    Tab_GetItemArray(tab, &items);
    ASSERT_EQ(items.count, 1u);
    // The array holds item pointers, and the first is the same pointer that the append returned.
    EXPECT_EQ(static_cast<void**>(items.data)[0], item);
    // The caller releases the array with the engine's own Free. Only the array is freed here, not
    // the items it points to.
    ORV::Free(items.data);
    Tab_Delete(tab);
    // Deleting null must be harmless.
    Tab_Delete(nullptr);
}

}  // namespace
