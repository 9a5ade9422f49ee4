// The popup list through the engine: rows cloned from the template row and reused, the row kinds,
// the style setters, the preferred heights, and a release on a row of a shown popup hiding it and
// raising 452 with what the row shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "OneControlWindow.h"
#include "EventProbe.h"
#include "ValueProbe.h"
#include "lists/PopupList.h"
#include "orv/JsCppAPIs.h"
#include "orvengine/Inspect.h"

namespace {

using ORV::StrWrapper;
using skintest::OneControlWindow;

ORV::ORVArray Texts(std::initializer_list<const char*> texts) {
    ORV::ORVArray values;
    for (const char* text : texts) values.push_back(CORVValue(text));
    return values;
}

class PopupListTest : public ::testing::Test {
protected:
    // The visible rows' texts, in list order.
    std::vector<std::string> VisibleTexts() {
        std::vector<std::string> texts;
        for (const ORV::CArea& row : *list.MemberVar_CloneAreas()) {
            if (!row.IsVisible(ui.control)) continue;
            const ORV::CArea text = row.GetArea(ui.control, StrWrapper("ItemText"));
            texts.push_back(ORV::CTextGraphic(text.GetGraphicByStateAndName(ui.control, StrWrapper("textItem"),
                                                                             StrWrapper("normal"),
                                                                             StrWrapper("DefaultValue")))
                                .GetText(ui.control)
                                .ToStdString());
        }
        return texts;
    }
    ORV::CArea Row(size_t k) { return (*list.MemberVar_CloneAreas())[k]; }
    ORV::CArea Sub(size_t k, const char* name) { return Row(k).GetArea(ui.control, StrWrapper(name)); }

    OneControlWindow ui{"ORVPopupList", 200, 300};
    CORVPopupList list{ui.Ctrl()};
};

TEST_F(PopupListTest, FreshListIsBuiltFromItsTemplate) {
    EXPECT_EQ(list.GetTypeName().ToStdString(), "ORVPopupList");
    EXPECT_EQ(list.GetPreStyleType(), 12);
    EXPECT_EQ(ui.AreaRect("BgArea"), ORV::Rect(0, 0, 100, 100));
    EXPECT_EQ(ui.AreaRect("ListArea"), ORV::Rect(1, 1, 99, 99));  // inset by one pixel
    EXPECT_FALSE(list.MemberVar_ListArea()->GetJSObject().IsNull());
    EXPECT_FALSE(list.MemberVar_ItemAreaTemp()->GetJSObject().IsNull());
    EXPECT_TRUE(list.MemberVar_CloneAreas()->empty());
    EXPECT_EQ(list.GetItemGap(), 0);
    EXPECT_FALSE(list.GetVerScrollBar().GetJSObject().IsNull());
}

// Rows are cloned once and then reused: a shorter list hides the surplus, a longer one shows it
// again with new texts, and the engine holds no more objects than after the first update.
TEST_F(PopupListTest, UpdatesReuseRows) {
    list.UpdateItems(Texts({"A", "B", "C"}));
    ui.Work();
    EXPECT_EQ(VisibleTexts(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(list.MemberVar_ItemAreas()->size(), 3u);
    EXPECT_EQ(ui.AreaRect("A"), ORV::Rect(1, 1, 99, 26));
    EXPECT_EQ(ui.AreaRect("B"), ORV::Rect(1, 26, 99, 51));
    const size_t objects = orvengine::LiveObjects();

    list.UpdateItems(Texts({"D"}));
    EXPECT_EQ(VisibleTexts(), (std::vector<std::string>{"D"}));
    list.UpdateItems(Texts({"E", "F"}));
    ui.Work();
    EXPECT_EQ(VisibleTexts(), (std::vector<std::string>{"E", "F"}));
    EXPECT_FALSE(Row(2).IsVisible(ui.control));
    EXPECT_EQ(list.MemberVar_CloneAreas()->size(), 3u);
    EXPECT_EQ(orvengine::LiveObjects(), objects);
}

// After RemoveAllItems the rows no longer take styles or count; the next update puts every row
// made back in the item list, position for position.
TEST_F(PopupListTest, RemoveAllItemsThenUpdate) {
    list.UpdateItems(Texts({"A", "B", "C"}));
    list.RemoveAllItems();
    EXPECT_TRUE(list.MemberVar_ItemAreas()->empty());
    EXPECT_EQ(list.GetPreferenceHeight(), 2u);
    list.SetTextSize(20);  // no row
    list.UpdateItems(Texts({"P", "Q"}));
    const auto& items = *list.MemberVar_ItemAreas();
    const auto& clones = *list.MemberVar_CloneAreas();
    ASSERT_EQ(items.size(), clones.size());
    for (size_t k = 0; k < items.size(); ++k) EXPECT_EQ(items[k].GetJSObject(), clones[k].GetJSObject()) << k;
    EXPECT_EQ(VisibleTexts(), (std::vector<std::string>{"P", "Q"}));
    list.UpdateItems(Texts({"A", "B", "C", "D"}));
    EXPECT_EQ(items.size(), 4u);
    EXPECT_EQ(clones.size(), 4u);
}

TEST_F(PopupListTest, PreferredHeights) {
    const struct {
        int rows, gap;
        uint64_t height;
    } cases[] = {
        {0, 0, 2}, {0, 5, 2},  // no row: the inset alone, whatever the gap
        {3, 0, 77}, {5, 0, 127}, {7, 0, 127}, {3, 3, 83}, {7, 3, 127},
    };
    const char* texts[] = {"1", "2", "3", "4", "5", "6", "7"};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " rows, gap " + std::to_string(c.gap));
        ORV::ORVArray values;
        for (int i = 0; i < c.rows; ++i) values.push_back(CORVValue(texts[i]));
        list.UpdateItems(values);
        list.SetItemGap(c.gap);
        EXPECT_EQ(list.GetPreferenceHeight(), c.height);
        EXPECT_EQ(list.GetPreferenceNoScrollHeight(), c.height);  // "noScrollCount" 5
    }
    list.UpdateItems(Texts({"1", "2", "3", "4", "5", "6", "7"}));
    list.SetItemGap(0);
    list.SetNoScrollMaxCount(8);
    EXPECT_EQ(list.GetPreferenceNoScrollHeight(), 177u);
    EXPECT_EQ(list.GetPreferenceHeight(), 127u);
    list.SetItemHeight(30);
    EXPECT_EQ(list.GetPreferenceHeight(), 152u);
    EXPECT_EQ(ui.AreaRect("1").GetHeight(), 30);  // the rows follow "iRowHeight" once laid out
}

TEST_F(PopupListTest, KindFlagsAndBackground) {
    list.SetColorItem();
    list.SetTextItem();
    list.UpdateItems(Texts({"A"}));
    EXPECT_TRUE(Sub(0, "ItemText").IsVisible(ui.control));
    EXPECT_FALSE(Sub(0, "ItemColor").IsVisible(ui.control));

    list.SetColorItem();
    ORV::ORVArray colours;
    colours.push_back(CORVValue(ORV::Color(200, 10, 20, 255)));
    list.UpdateItems(colours);
    EXPECT_FALSE(Sub(0, "ItemText").IsVisible(ui.control));
    EXPECT_TRUE(Sub(0, "ItemColor").IsVisible(ui.control));
    EXPECT_FALSE(Sub(0, "ItemImage").IsVisible(ui.control));

    list.SetImageItem();
    list.UpdateItems(Texts({"module/images/popuplist/icon.png"}));
    EXPECT_TRUE(Sub(0, "ItemImage").IsVisible(ui.control));
    EXPECT_FALSE(Sub(0, "ItemColor").IsVisible(ui.control));

    EXPECT_TRUE(list.IsBGDrawImgMode());
    list.SetBGDrawColorMode(true);
    EXPECT_FALSE(list.IsBGDrawImgMode());
    list.SetBGDrawColorMode(false);
    list.SetBackGroundColor(ORV::Color(1, 2, 3, 255));
    EXPECT_FALSE(list.IsBGDrawImgMode());
    EXPECT_EQ(ORV::CRectangleGraphic(list.GetGraphicByAreaAndName(StrWrapper("BgArea"), StrWrapper("bgColor"), 1, 6))
                  .GetColor(ui.control),
              ORV::Color(1, 2, 3, 255));
}

// Style setters reach the rows present; rows cloned later show the template's look.
TEST_F(PopupListTest, StyleSettersReachThePresentRows) {
    list.UpdateItems(Texts({"A", "B"}));
    list.SetImageItemSize(20, 40);
    list.SetTextSize(17);
    list.SetTextColor(ORV::Color(9, 8, 7, 255));
    list.SetItemColor(2, ORV::Color(5, 5, 5, 255));
    list.SetItemDrawColor(true);
    list.UpdateItems(Texts({"A", "B", "C"}));
    for (size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const bool styled = k < 2;
        CRelativeLayout* image = Sub(k, "ItemImage").GetLayout(ui.control, true);
        EXPECT_EQ(image->GetHeightValue(), styled ? 20 : 25);
        EXPECT_EQ(image->GetWidthValue(), styled ? 40 : 100);
        const ORV::CTextGraphic text(Sub(k, "ItemText").GetGraphicByStateAndName(
            ui.control, StrWrapper("textItem"), StrWrapper("normal"), StrWrapper("DefaultValue")));
        EXPECT_EQ(text.GetFontSize(ui.control), styled ? 17 : 12);
        const ORV::CRectangleGraphic hot(Row(k).GetGraphicByStateAndName(ui.control, StrWrapper("itemColor"),
                                                                         StrWrapper("hot"), StrWrapper("DefaultValue")));
        EXPECT_EQ(hot.GetColor(ui.control), styled ? ORV::Color(5, 5, 5, 255) : ORV::Color(255, 255, 255, 255));
        EXPECT_EQ(Row(k).IsDrawColor(ui.control), styled);
    }
}

// A refill rewrites only rows whose value or kind changed and hides only rows that showed; a
// setting given again reaches the rows made since, a new value every row.
TEST_F(PopupListTest, RefillsAndRestylesKeepEveryRowAsIfMadeAnew) {
    const auto textSize = [&](size_t k) {
        return ORV::CTextGraphic(Sub(k, "ItemText").GetGraphicByStateAndName(ui.control, StrWrapper("textItem"),
                                                                             StrWrapper("normal"), StrWrapper("DefaultValue")))
            .GetFontSize(ui.control);
    };
    list.UpdateItems(Texts({"A", "B"}));
    list.SetTextSize(17);
    list.UpdateItems(Texts({"A", "B", "C"}));
    EXPECT_EQ(textSize(2), 12);  // made after the setting
    list.SetTextSize(17);
    for (size_t k = 0; k < 3; ++k) EXPECT_EQ(textSize(k), 17) << k;
    list.SetTextSize(20);
    for (size_t k = 0; k < 3; ++k) EXPECT_EQ(textSize(k), 20) << k;

    const struct {
        std::initializer_list<const char*> fill;
        std::vector<std::string> shown;
    } fills[] = {
        {{"A"}, {"A"}}, {{"A", "X", "C"}, {"A", "X", "C"}}, {{"A", "X", "C"}, {"A", "X", "C"}},
        {{}, {}},       {{"B", "B"}, {"B", "B"}},           {{"B", "B", "C", "D"}, {"B", "B", "C", "D"}},
    };
    for (const auto& f : fills) {
        SCOPED_TRACE(f.shown.size());
        list.UpdateItems(Texts(f.fill));
        ui.Work();
        EXPECT_EQ(VisibleTexts(), f.shown);
        EXPECT_EQ(list.GetPreferenceHeight(), 25 * std::min<uint64_t>(f.shown.size(), 5) + 2);
    }
    EXPECT_EQ(ui.AreaRect("D").top, 76);  // the fourth row, laid out after the refills
    EXPECT_EQ(ui.AreaRect("D").bottom, 101);

    // A change of kind shows every row's new part, also for values equal to the old ones.
    list.SetColorItem();
    ORV::ORVArray colours;
    colours.push_back(CORVValue(ORV::Color(1, 2, 3, 255)));
    list.UpdateItems(colours);
    EXPECT_TRUE(Sub(0, "ItemColor").IsVisible(ui.control));
    EXPECT_FALSE(Sub(0, "ItemText").IsVisible(ui.control));
    EXPECT_FALSE(Row(1).IsVisible(ui.control));
    list.SetTextItem();
    list.UpdateItems(Texts({"B", "B"}));
    EXPECT_TRUE(Sub(0, "ItemText").IsVisible(ui.control));
    EXPECT_FALSE(Sub(0, "ItemColor").IsVisible(ui.control));
    EXPECT_EQ(VisibleTexts(), (std::vector<std::string>{"B", "B"}));
}

// Filled on demand: rows only for the values in view, each taking the settings given so far
// wherever it is made; UpdateItems afterwards (another opener) shows its own rows in flow order.
TEST_F(PopupListTest, OnDemandRowsTakeTheSettingsAndUpdateItemsTakesOver) {
    std::vector<CORVValue> values;
    for (int i = 0; i < 1000; ++i) values.emplace_back(("v" + std::to_string(i)).c_str());
    const PopupFill fill{ui.control, 7, 1};
    list.ShowValuesOnDemand(std::move(values), fill);
    list.SetTextSize(17);
    list.SetItemColor(2, ORV::Color(5, 5, 5, 255));
    ui.Work();
    EXPECT_TRUE(list.HoldsFill(fill));
    EXPECT_FALSE(list.HoldsFill({ui.control, 8, 1}));
    EXPECT_EQ(list.GetPreferenceHeight(), 127u);
    EXPECT_LT(list.MemberVar_CloneAreas()->size(), 10u);
    EXPECT_EQ(VisibleTexts().front(), "v0");

    list.MemberVar_ListArea()->SetVerScroll(ui.control, -25.0 * 600);
    ui.Work();
    const auto& rows = *list.MemberVar_CloneAreas();
    EXPECT_LT(rows.size(), 12u);
    bool sawRow600 = false;
    for (size_t k = 0; k < rows.size(); ++k) {
        SCOPED_TRACE(k);
        if (!Row(k).IsVisible(ui.control)) continue;
        const int position = Row(k).GetVirtualRowIndex(ui.control);
        const ORV::CTextGraphic text(Sub(k, "ItemText").GetGraphicByStateAndName(
            ui.control, StrWrapper("textItem"), StrWrapper("normal"), StrWrapper("DefaultValue")));
        EXPECT_EQ(text.GetText(ui.control).ToStdString(), "v" + std::to_string(position));
        EXPECT_EQ(text.GetFontSize(ui.control), 17);
        const ORV::CRectangleGraphic hot(Row(k).GetGraphicByStateAndName(ui.control, StrWrapper("itemColor"),
                                                                         StrWrapper("hot"), StrWrapper("DefaultValue")));
        EXPECT_EQ(hot.GetColor(ui.control), ORV::Color(5, 5, 5, 255));
        if (position == 600) {
            sawRow600 = true;
            EXPECT_EQ(Row(k).GetRect(Row(k).GetJSObject()).top, 1);
        }
    }
    EXPECT_TRUE(sawRow600);

    list.UpdateItems(Texts({"A", "B", "C"}));
    ui.Work();
    EXPECT_FALSE(list.HoldsFill(fill));
    EXPECT_EQ(VisibleTexts(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(list.GetPreferenceHeight(), 77u);
    for (size_t k = 0, shown = 0; k < rows.size(); ++k) {
        if (!Row(k).IsVisible(ui.control)) continue;
        EXPECT_EQ(Row(k).GetRect(Row(k).GetJSObject()).top, 1 + 25 * static_cast<int>(shown++)) << k;
        EXPECT_EQ(Row(k).GetVirtualRowIndex(ui.control), -1);
    }
}

// Filled on demand with 100,000 values, the rows that meet the view are drawn and hit whatever
// order their reuse lists them in: wheel steps at the top of the list, in its middle and at its
// end; a release on the first row and on the last reports their values.
TEST_F(PopupListTest, OnDemandRowsInViewAreDrawnAndHitAtEitherEnd) {
    constexpr int kValues = 100000;
    std::vector<CORVValue> values;
    for (int i = 0; i < kValues; ++i) values.emplace_back(("v" + std::to_string(i)).c_str());
    list.ShowValuesOnDemand(std::move(values), {ui.control, 1, 1});
    ui.Work();
    probetest::ValueProbe probe;
    probe.Listen(ui.control, CORVPopupList::kChoiceEvent);
    ORV::CArea listArea = *list.MemberVar_ListArea();
    const ORV::Rect view = listArea.GetRect(listArea.GetJSObject());
    const auto textOf = [&](size_t k) {
        return ORV::CTextGraphic(Sub(k, "ItemText").GetGraphicByStateAndName(ui.control, StrWrapper("textItem"), StrWrapper("normal"),
                                                                             StrWrapper("DefaultValue")))
            .GetText(ui.control)
            .ToStdString();
    };
    // The rows shown that meet the view: their values, and where the row of a position stands.
    const auto inView = [&] {
        std::vector<std::string> texts;
        for (size_t k = 0; k < list.MemberVar_CloneAreas()->size(); ++k) {
            const ORV::Rect r = Row(k).GetRect(Row(k).GetJSObject());
            if (Row(k).IsVisible(ui.control) && r.bottom > view.top && r.top < view.bottom) texts.push_back(textOf(k));
        }
        std::sort(texts.begin(), texts.end());
        return texts;
    };
    const auto rowAt = [&](int position) {
        for (size_t k = 0; k < list.MemberVar_CloneAreas()->size(); ++k)
            if (Row(k).IsVisible(ui.control) && Row(k).GetVirtualRowIndex(ui.control) == position) return Row(k).GetRect(Row(k).GetJSObject());
        return ORV::Rect();
    };
    orvengine::RecordRenderCalls(true);
    const auto drawnAfter = [&](const std::function<void()>& change) {
        orvengine::ClearRenderLog();
        change();
        ui.Work();
        std::vector<std::string> drawn;
        for (const std::string& line : orvengine::RenderLog())
            if (line.starts_with("Text area=ItemText text=")) drawn.push_back(line.substr(line.find("text=") + 5));
        std::sort(drawn.begin(), drawn.end());
        return drawn;
    };
    const int x = (view.left + view.right) / 2, y = (view.top + view.bottom) / 2;
    const double end = -(25.0 * kValues - view.GetHeight());
    // A change, then the frame it asks for: every row in view is drawn.
    const auto step = [&](const std::function<void()>& change) {
        const int before = listArea.GetVerOffset(ui.control);
        const std::vector<std::string> drawn = drawnAfter(change);
        if (listArea.GetVerOffset(ui.control) != before || !drawn.empty()) {
            EXPECT_EQ(drawn, inView()) << "at " << listArea.GetVerOffset(ui.control);
        }
        EXPECT_GE(inView().size(), 4u);
    };
    for (const double at : {-25.0 * 3, -25.0 * 50000, end}) {
        step([&] { listArea.SetVerScroll(ui.control, at); });
        for (const int delta : {-120, -120, -120, 120, 120, 120, 120, 120})
            step([&] { orvengine::InjectWheel(ui.window, x, y, delta); });
    }
    orvengine::RecordRenderCalls(false);

    listArea.SetVerScroll(ui.control, end);
    ui.Work();
    const ORV::Rect last = rowAt(kValues - 1);
    ui.Click((last.left + last.right) / 2, (last.top + last.bottom) / 2);
    ASSERT_EQ(probe.seen.size(), 1u);
    EXPECT_EQ(probe.seen[0].Text(0), "v99999");
    listArea.SetVerScroll(ui.control, 0);
    ui.Work();
    const ORV::Rect first = rowAt(0);
    ui.Click((first.left + first.right) / 2, (first.top + first.bottom) / 2);
    ASSERT_EQ(probe.seen.size(), 2u);
    EXPECT_EQ(probe.seen[1].Text(0), "v0");
}

// ---- the popup in use ----

// The owner: a 400 x 300 window at screen (300, 200); the popup shown at screen (310, 244). Each
// case's popup is made anew: it is handed out for the case's own window, which no earlier case
// opened it for, so no case finds the item kind or rows another left.
class PopupInUseTest : public ::testing::Test {
protected:
    PopupInUseTest() {
        orvengine::SetScreenOrigin(window.handle, 300, 200);
        probe.Listen(popup.GetJSObject(), CORVPopupList::kChoiceEvent);
        list.SetPopupListName(StrWrapper("popupList"));
        list.SetPopupListID(kId);
    }
    void Show(std::initializer_list<const char*> texts) {
        list.UpdateItems(Texts(texts));
        ORV::CJsCppAPIs::ShowPopList(popup, StrWrapper("popupList"), 310, 244, 100,
                                     static_cast<int>(list.GetPreferenceHeight()), kId);
    }
    // Releases the mouse in the middle of row k, pressed there first (owner coordinates).
    void ReleaseOnRow(size_t k) {
        const ORV::CArea row = (*list.MemberVar_CloneAreas())[k];
        const ORV::Rect r = row.GetRect(row.GetJSObject());
        const int x = (r.left + r.right) / 2 + 10, y = (r.top + r.bottom) / 2 + 44;
        window.MoveTo(x, y);
        orvengine::InjectMouseDown(window.handle, x, y);
        orvengine::InjectMouseUp(window.handle, x, y);
    }
    bool Shown() { return orvengine::PopupOf("popupList", kId).shown; }

    static constexpr int kId = 7001;
    probetest::SkinWindow window{400, 300};
    ORV::CCtrlBase popup =
        ORV::CJsCppAPIs::CreatePopListFor(StrWrapper("popupList"), kId, orvengine::WindowRoot(window.handle));
    CORVPopupList list{popup};
    probetest::ValueProbe probe;
};

TEST_F(PopupInUseTest, ReleaseOnARowHidesThenReportsItsText) {
    ASSERT_FALSE(popup.GetJSObject().IsNull());
    Show({"A", "B", "A"});
    ASSERT_TRUE(Shown());
    EXPECT_EQ(orvengine::PopupOf("popupList", kId).screenRect, ORV::Rect(310, 244, 410, 321));
    orvengine::RunWindowWork(orvengine::PopupOf("popupList", kId).window);
    ReleaseOnRow(2);
    EXPECT_FALSE(Shown());
    ASSERT_EQ(probe.seen.size(), 1u);
    EXPECT_EQ(probe.seen[0].event, 452);
    EXPECT_EQ(probe.seen[0].Text(0), "A");
}

// Hidden means not visible: the popup control's IsVisible() follows every way of hiding it.
TEST_F(PopupInUseTest, ThePopupControlIsVisibleOnlyWhileShown) {
    ASSERT_FALSE(popup.GetJSObject().IsNull());
    EXPECT_FALSE(popup.IsVisible()) << "handed out hidden";
    Show({"A", "B"});
    EXPECT_TRUE(popup.IsVisible());
    ReleaseOnRow(1);  // the row hides its popup
    EXPECT_FALSE(popup.IsVisible());
    Show({"A", "B"});
    EXPECT_TRUE(popup.IsVisible());
    orvengine::InjectMouseDown(window.handle, 250, 20);  // a press outside the popup
    orvengine::InjectMouseUp(window.handle, 250, 20);
    EXPECT_FALSE(popup.IsVisible());
    Show({"A"});
    ORV::CJsCppAPIs::HidePopupList(popup.GetJSObject(), StrWrapper("popupList"), kId);
    EXPECT_FALSE(popup.IsVisible());
    EXPECT_FALSE(Shown());
}

TEST_F(PopupInUseTest, ColourRowsReportTheColourAndNoKindReportsNothing) {
    list.SetColorItem();
    ORV::ORVArray colours;
    colours.push_back(CORVValue(ORV::Color(10, 20, 30, 255)));
    colours.push_back(CORVValue(ORV::Color(200, 100, 50, 255)));
    list.UpdateItems(colours);
    ORV::CJsCppAPIs::ShowPopList(popup, StrWrapper("popupList"), 310, 244, 100, 52, kId);
    ReleaseOnRow(1);
    EXPECT_FALSE(Shown());
    ASSERT_EQ(probe.seen.size(), 1u);
    EXPECT_EQ(probe.seen[0].values.at(0).AsColor(), ORV::Color(200, 100, 50, 255));

    // No kind flag ("TextItem", "ColorItem", "ImageItem" are variables 3 to 5): a release
    // neither hides nor reports.
    list.SetTextItem();
    list.UpdateItems(Texts({"x", "y"}));
    for (int flag : {3, 4, 5}) ORV::WriteMemberVar(popup.GetJSObject(), flag, CORVValue(false));
    ORV::CJsCppAPIs::ShowPopList(popup, StrWrapper("popupList"), 310, 244, 100, 52, kId);
    ReleaseOnRow(0);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(probe.seen.size(), 1u);
    ORV::CJsCppAPIs::HidePopupList(popup.GetJSObject(), StrWrapper("popupList"), kId);
}

TEST_F(PopupInUseTest, TenRowsScroll) {
    Show({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
    EXPECT_EQ(list.GetPreferenceHeight(), 127u);
    orvengine::RunWindowWork(orvengine::PopupOf("popupList", kId).window);
    ORV::CCtrlBase bar = list.GetVerScrollBar();
    ASSERT_FALSE(bar.GetJSObject().IsNull());
    EXPECT_TRUE(bar.IsVisible());
}

}  // namespace
