// The outlook bar in a skin window: creation builds "GroupCount" groups once and opens group 1,
// clicks open groups, removals keep the group and item lists in step with the area tree, each
// item shows its own copy of the item template control, and indexes outside the groups are
// harmless.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkinForm.h"
#include "containers/OutLookBar.h"
#include "orv/ScriptFunction.h"

// Declared by hand with C linkage, so the creation test can fetch the script function table
// registered under a type name and count its entries.
extern "C" ORV::ScriptFunctionMapGetter GetCtrlFuns(const ORV::StrWrapper& name);

namespace {

using ORV::StrWrapper;
using skintest::SkinForm;

// The props text is pasted between the braces of the "props" object, so it must be a bare list of
// JSON members, such as "GroupCount": 1. An empty text gives an empty object and leaves the bar on
// its defaults.
std::string BarSkin(const std::string& props) {
    return R"([{"type": "ORVButton", "name": "tpl"},
               {"type": "ORVOutLookBar", "name": "bar", "layout": {"widthValue": 200, "heightValue": 300},
                "props": {)" + props + "}}]";
}

class OutLookBarTest : public ::testing::Test {
protected:
    // The skin window is 300 by 400 and the bar in it 200 by 300; the click positions and expected
    // heights below depend on these sizes.
    explicit OutLookBarTest(const std::string& props = "") : ui(300, 400, BarSkin(props)), bar(ui.Ctrl("bar")) {}

    ORV::ORVJSObject Handle() { return ui.Ctrl("bar").GetJSObject(); }
    int Height(const ORV::CArea& area) { return area.GetRect(area.GetJSObject()).GetHeight(); }
    std::string Name(const ORV::CArea& area) { return area.GetName(area.GetJSObject()).ToStdString(); }
    std::vector<std::string> GroupNames() {
        std::vector<std::string> names;
        for (const ORV::CArea& group : *bar.MemberVar_vecGroupArray()) names.push_back(Name(group));
        return names;
    }
    // Pending window work runs first, so that the heights are those laid out after the last
    // change. Without it a test could read the sizes from before an opening.
    std::vector<int> GroupHeights() {
        ui.Work();
        std::vector<int> heights;
        for (const ORV::CArea& group : *bar.MemberVar_vecGroupArray()) heights.push_back(Height(group));
        return heights;
    }
    std::vector<int> ItemHeights() {
        ui.Work();
        std::vector<int> heights;
        for (const ORV::CArea& item : *bar.MemberVar_vecItemArray()) heights.push_back(Height(item));
        return heights;
    }
    // Reads the text from the header's own text graphic, in the normal state, and not from a value
    // kept by the bar. A setter that failed to reach the drawn header would therefore show up
    // here.
    std::string Caption(const ORV::CArea& group) {
        const ORV::CArea header = group.GetArea(Handle(), StrWrapper("GroupContent"));
        return ORV::CTextGraphic(header.GetGraphicByStateAndName(Handle(), StrWrapper("groupText"), StrWrapper("normal"),
                                                                  StrWrapper("DefaultValue")))
            .GetText(Handle())
            .ToStdString();
    }

    // Must stay declared before the bar, because members are built in declaration order and the
    // bar is looked up in this window.
    SkinForm ui;
    CORVOutLookBar bar;
};

// Two items in each of the default three groups, each bound to a copy of the "tpl" button that the
// skin already holds.
class OutLookBarWithTemplateTest : public OutLookBarTest {
protected:
    OutLookBarWithTemplateTest() : OutLookBarTest(R"("itemTemp": "tpl", "ItemCount": 2)") {}
};

TEST_F(OutLookBarTest, CreationBuildsThreeGroupsOnceAndOpensGroupOne) {
    EXPECT_EQ(bar.GetTypeName().ToStdString(), "ORVOutLookBar");
    EXPECT_EQ(bar.GetPreStyleType(), 1);
    EXPECT_EQ(GroupNames(), (std::vector<std::string>{"group0", "group1", "group2"}));
    // The area tree must hold the groups under "Background" in the same order as the bar's own
    // list.
    EXPECT_EQ(orvengine::ChildAreaNames(Handle(), "Background"), GroupNames());
    EXPECT_EQ(Caption(bar.GetGroupByIndex(0)), "ORVOutLookBar0");
    EXPECT_EQ(Caption(bar.GetGroupByIndex(2)), "ORVOutLookBar2");
    // The heights fill the bar: 50 + 200 + 50 = 300. The closed groups show just their 50 high
    // header.
    EXPECT_EQ(GroupHeights(), (std::vector<int>{50, 200, 50}));
    EXPECT_EQ(ItemHeights(), (std::vector<int>{0, 60, 0}));
    EXPECT_EQ(bar.GetGroupCount(), 3);
    EXPECT_EQ(bar.GetGroupItemCount(bar.GetGroupByIndex(1)), 2);  // header and item
    // Counts the bar's script functions, so adding or removing one means changing this number too.
    EXPECT_EQ(GetCtrlFuns(StrWrapper("ORVOutLookBar"))()->size(), 22u);
}

TEST_F(OutLookBarTest, ClickOnAHeaderOpensThatGroup) {
    // The middle of the first header: half of the 200 width, and half of the 50 that group 0 takes
    // while closed.
    ui.Click(100, 25);
    EXPECT_EQ(GroupHeights(), (std::vector<int>{200, 50, 50}));
    EXPECT_EQ(ItemHeights(), (std::vector<int>{60, 0, 0}));
    ui.Click(100, 25);  // the open group again: the same heights
    EXPECT_EQ(GroupHeights(), (std::vector<int>{200, 50, 50}));
}

TEST_F(OutLookBarTest, IndexesOutsideTheGroupsChangeNothing) {
    // One below the first index, one past the last of three groups, and one far outside.
    for (int index : {-1, 3, 1000}) {
        EXPECT_TRUE(bar.GetGroupByIndex(index).GetJSObject().IsNull());
        bar.SetGroupTextByIndex(index, StrWrapper("x"));
        bar.SetGroupIconByIndex(index, StrWrapper("x.png"));
        bar.SetGroupIconVisibleByIndex(index, false);
        bar.SetGroupExpandByIndex(index);
        bar.RemoveGroupByIndex(index);
        // Here the index counts the children of group 1, which has two, so the three values lie
        // outside that range as well.
        bar.RemoveGroupItemByIndex(bar.GetGroupByIndex(1), index);
    }
    EXPECT_EQ(GroupNames().size(), 3u);
    EXPECT_EQ(GroupHeights(), (std::vector<int>{50, 200, 50}));
    EXPECT_EQ(bar.GetGroupItemCount(ORV::CArea()), 0);
}

TEST_F(OutLookBarTest, RemovalsTakeTheirEntriesOut) {
    // The groups behind the removed one move down, so "group1" now answers to index 0. Its item
    // goes too, taking the item list from three entries to two.
    bar.RemoveGroupByIndex(0);
    EXPECT_EQ(Name(bar.GetGroupByIndex(0)), "group1");
    EXPECT_EQ(GroupNames(), (std::vector<std::string>{"group1", "group2"}));
    EXPECT_EQ(bar.MemberVar_vecItemArray()->size(), 2u);

    // Removing a group's items keeps its header, so the next opening sizes only items.
    const ORV::CArea group = bar.GetGroupByIndex(0);
    bar.RemoveAllGroupItem(ORV::CArea(group));
    EXPECT_EQ(bar.GetGroupItemCount(ORV::CArea(group)), 1);
    EXPECT_EQ(Caption(group), "ORVOutLookBar1");
    EXPECT_EQ(bar.MemberVar_vecItemArray()->size(), 1u);
    bar.SetGroupExpandByIndex(0);
    ui.Work();
    EXPECT_EQ(Height(group.GetArea(Handle(), StrWrapper("GroupContent"))), 50);

    // Index 1 is the item, since the header is child 0. The group at index 1 is by now "group2",
    // and its item is the last one in the list.
    bar.RemoveGroupItemByIndex(bar.GetGroupByIndex(1), 1);
    EXPECT_TRUE(bar.MemberVar_vecItemArray()->empty());
    bar.RemoveAllGroup();
    EXPECT_TRUE(bar.MemberVar_vecGroupArray()->empty());
    EXPECT_TRUE(orvengine::ChildAreaNames(Handle(), "Background").empty());
    // Opening a group in an empty bar, and the layout after it, must simply run through.
    bar.SetGroupExpandByIndex(0);
    ui.Work();
}

TEST_F(OutLookBarTest, SettersReachEveryGroup) {
    bar.SetGroupText(StrWrapper("same"));
    for (const ORV::CArea& group : *bar.MemberVar_vecGroupArray()) EXPECT_EQ(Caption(group), "same");
    bar.SetGroupTextByIndex(2, StrWrapper("last"));
    EXPECT_EQ(Caption(bar.GetGroupByIndex(2)), "last");
    // Sets the open group as well: its 200 becomes 30 like the others.
    bar.SetGroupHeight(30);
    EXPECT_EQ(GroupHeights(), (std::vector<int>{30, 30, 30}));
    const ORV::CArea group = bar.AppendGroup(StrWrapper("extra"), StrWrapper("Extra"));
    EXPECT_EQ(Caption(group), "Extra");
    EXPECT_EQ(bar.GetGroupCount(), 3);  // the property, not the groups that exist
    // Without an item template control an item is an empty area.
    const ORV::CArea item = bar.AppendItem(ORV::CArea(group), 0, StrWrapper("it"), true);
    EXPECT_FALSE(item.GetJSObject().IsNull());
    EXPECT_TRUE(item.GetBindCtrl(Handle()).GetJSObject().IsNull());
    // The appended group follows the first three, so its index is 3. Opening it puts the closed
    // groups back to 50, not to the 30 set above.
    bar.SetGroupExpandByIndex(3);
    EXPECT_EQ(GroupHeights(), (std::vector<int>{50, 50, 50, 200}));
}

TEST_F(OutLookBarWithTemplateTest, EachItemShowsItsOwnCopyOfTheTemplate) {
    EXPECT_FALSE(ui.Ctrl("tpl").IsVisible());
    const std::vector<ORV::CArea>& items = *bar.MemberVar_vecItemArray();
    // Three groups with two items each.
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(Name(items[0]), "tpl0");
    EXPECT_EQ(Name(items[1]), "tpl1");
    std::vector<ORV::ORVJSObject> copies;
    // Compares each copy with the template and with the copies met before it, so two items sharing
    // one control would fail.
    for (const ORV::CArea& item : items) {
        const ORV::ORVJSObject copy = item.GetBindCtrl(Handle()).GetJSObject();
        ASSERT_FALSE(copy.IsNull());
        EXPECT_NE(copy, ui.Ctrl("tpl").GetJSObject());
        EXPECT_EQ(std::count(copies.begin(), copies.end(), copy), 0);
        copies.push_back(copy);
    }
    ui.Work();
    // The open group's items are 60 high and their copies stand over them.
    const ORV::CArea& shown = items[2];
    // The list runs group by group, two items each, so entries 0 and 1 belong to group 0 and entry
    // 2 is the first item of group 1, the one opened at creation.
    const ORV::Rect place = shown.GetRect(shown.GetJSObject());
    EXPECT_EQ(place.GetHeight(), 60);
    const ORV::CCtrlBase copy(shown.GetBindCtrl(Handle()).GetJSObject());
    EXPECT_EQ(copy.GetRect(copy.GetJSObject()), place);
}

// The parameter is the "GroupCount" written into the skin.
class OutLookBarCountTest : public ::testing::TestWithParam<int> {};

// "GroupCount" 1 opens nothing (creation opens index 1); 0 builds nothing.
TEST_P(OutLookBarCountTest, SmallGroupCounts) {
    const int count = GetParam();
    SkinForm ui(300, 400, BarSkin(R"("GroupCount": )" + std::to_string(count)));
    CORVOutLookBar bar(ui.Ctrl("bar"));
    ui.Work();
    const std::vector<ORV::CArea>& groups = *bar.MemberVar_vecGroupArray();
    ASSERT_EQ(groups.size(), static_cast<size_t>(count));
    // The single group stays at its header's 50 instead of the 200 of an open one. With no groups
    // the loop is empty and the size check above is the whole test.
    for (const ORV::CArea& group : groups) EXPECT_EQ(group.GetRect(group.GetJSObject()).GetHeight(), 50);
}
INSTANTIATE_TEST_SUITE_P(Counts, OutLookBarCountTest, ::testing::Values(0, 1));

}  // namespace
