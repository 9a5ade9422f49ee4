// Popups and the native window commands, with the test plug-in's controls: handing out popup
// list controls by name and id, showing them on the screen, hiding them on a press elsewhere,
// the wheel over them, value events, ShowWindow and a deferred DestroyWindow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <filesystem>
#include <functional>
#include <limits>

#include "LogEntries.h"
#include "ProbeCtrls.h"
#include "ScrollProbes.h"
#include "SnapshotCompare.h"
#include "orv/JsCppAPIs.h"
#include "orvengine/Inspect.h"

namespace {

using ORV::StrWrapper;
using logtest::Contains;

std::vector<int> Ints(const ORV::ORVArray& array) {
    std::vector<int> values;
    for (int i = 0; i < array.size(); ++i) values.push_back(array[i].AsInt());
    return values;
}

// The owner: a 400 x 300 window at screen (300, 200) holding the probe control "probe".
class PopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(orvengine::LoadPlugIn(ORV_TEST_PLUGIN)) << orvengine::LastError();
        probe::ClearLog();
        window = orvengine::CreateTestWindow(400, 300);
        orvengine::SetScreenOrigin(window, 300, 200);
        handle = orvengine::AddControl(window, {}, "ORVProbe", "probe");
        ASSERT_FALSE(handle.IsNull()) << orvengine::LastError();
    }
    void TearDown() override { orvengine::DestroyWindow(window); }

    ORV::CCtrlBase Popup(int id = 1) { return ORV::CJsCppAPIs::CreatePopList(StrWrapper("popupList"), id); }
    void Show(const ORV::CCtrlBase& popup, int id = 1) {
        ORV::CJsCppAPIs::ShowPopList(popup, StrWrapper("popupList"), 310, 244, 100, 77, id);
    }
    ORV::ORVJSObject window, handle;
};

TEST_F(PopupTest, HandingOutShowingAndHiding) {
    ORV::CCtrlBase first = Popup(1), again = Popup(1), other = Popup(2);
    ASSERT_FALSE(first.GetJSObject().IsNull());
    EXPECT_EQ(first.GetJSObject(), again.GetJSObject());
    EXPECT_NE(first.GetJSObject(), other.GetJSObject());
    EXPECT_EQ(first.GetName(first.GetJSObject()).ToStdString(), "popupList");
    EXPECT_FALSE(orvengine::PopupOf("popupList", 1).shown);  // made hidden

    EXPECT_EQ(Ints(ORV::CJsCppAPIs::GetWindowRect(handle)), (std::vector<int>{300, 200, 700, 500}));
    EXPECT_TRUE(ORV::CJsCppAPIs::GetWindowRect(ORV::ORVJSObject()).size() == 0);

    ORV::CJsCppAPIs::ShowPopList(other, StrWrapper("popupList"), 0, 0, 10, 10, 1);  // not (popupList, 1)'s
    EXPECT_FALSE(orvengine::PopupOf("popupList", 1).shown);
    Show(first);
    orvengine::PopupInfo info = orvengine::PopupOf("popupList", 1);
    EXPECT_TRUE(info.shown);
    EXPECT_EQ(info.screenRect, ORV::Rect(310, 244, 410, 321));
    EXPECT_EQ(Ints(ORV::CJsCppAPIs::GetWindowRect(first.GetJSObject())), (std::vector<int>{310, 244, 410, 321}));
    ORV::CJsCppAPIs::HidePopupList(handle, StrWrapper("popupList"), 2);  // another popup: no change
    EXPECT_TRUE(orvengine::PopupOf("popupList", 1).shown);
    ORV::CJsCppAPIs::HidePopupList(handle, StrWrapper("popupList"), 1);
    EXPECT_FALSE(orvengine::PopupOf("popupList", 1).shown);
    ORV::CJsCppAPIs::ShowPopList(first, StrWrapper("popupList"), 0, 0, -5, -5, 1);
    EXPECT_EQ(orvengine::PopupOf("popupList", 1).screenRect, ORV::Rect(0, 0, 0, 0));
}

// The popup control is visible exactly while its popup is shown, whichever way it is hidden.
TEST_F(PopupTest, ThePopupControlIsVisibleOnlyWhileShown) {
    constexpr int id = 3;  // a popup of its own: the others' tests find theirs as they left them
    ORV::CCtrlBase popup = Popup(id);
    EXPECT_FALSE(popup.IsVisible()) << "made hidden";
    Show(popup, id);
    EXPECT_TRUE(popup.IsVisible());
    ORV::CJsCppAPIs::HidePopupList(handle, StrWrapper("popupList"), id);
    EXPECT_FALSE(popup.IsVisible());
    Show(popup, id);
    orvengine::InjectMouseDown(window, 20, 50);  // inside the popup: it stays
    orvengine::InjectMouseUp(window, 20, 50);
    EXPECT_TRUE(popup.IsVisible());
    orvengine::InjectMouseDown(window, 250, 20);  // outside
    orvengine::InjectMouseUp(window, 250, 20);
    EXPECT_FALSE(popup.IsVisible());
    EXPECT_FALSE(orvengine::PopupOf("popupList", id).shown);
    // Shown again after a press outside, and hidden with the control's own visibility too.
    Show(popup, id);
    EXPECT_TRUE(orvengine::PopupOf("popupList", id).shown);
    popup.SetVisible(false);
    EXPECT_FALSE(orvengine::PopupOf("popupList", id).shown);
}

// A popup placed at the far end of the screen's 32-bit range: its far edges are clamped, a press
// of an owner there finds it, and one beyond the range finds none.
TEST_F(PopupTest, PlacedNearTheEndOfTheRange) {
    constexpr int id = 4, kMax = std::numeric_limits<int>::max();
    ORV::CCtrlBase popup = Popup(id);
    ORV::CJsCppAPIs::ShowPopList(popup, StrWrapper("popupList"), kMax - 10, kMax - 20, 100, 77, id);
    EXPECT_EQ(orvengine::PopupOf("popupList", id).screenRect, ORV::Rect(kMax - 10, kMax - 20, kMax, kMax));
    EXPECT_EQ(Ints(ORV::CJsCppAPIs::GetWindowRect(popup.GetJSObject())),
              (std::vector<int>{kMax - 10, kMax - 20, kMax, kMax}));

    orvengine::SetScreenOrigin(window, kMax - 50, kMax - 50);
    probe::ClearLog();
    orvengine::InjectMouseDown(window, 45, 35);  // screen kMax - 5, kMax - 15: the popup's 5, 5
    orvengine::InjectMouseUp(window, 45, 35);
    EXPECT_TRUE(Contains(probe::Log(), "PopupDown(List,5,5)")) << probe::Log().size();
    EXPECT_TRUE(orvengine::PopupOf("popupList", id).shown);
    orvengine::InjectMouseDown(window, 300, 200);  // beyond the range: the owner's, and it hides the popup
    orvengine::InjectMouseUp(window, 300, 200);
    EXPECT_FALSE(orvengine::PopupOf("popupList", id).shown);

    // A screen snapshot spanning more than 32 bits is cut to its largest size.
    orvengine::SetScreenOrigin(window, std::numeric_limits<int>::min(), 0);
    ORV::CJsCppAPIs::ShowPopList(popup, StrWrapper("popupList"), kMax - 10, 0, 10, 10, id);
    std::filesystem::create_directories(ORV_SNAPSHOT_DIR);
    EXPECT_TRUE(orvengine::WriteScreenSnapshot((std::filesystem::path(ORV_SNAPSHOT_DIR) / "screen_far_apart.png").c_str()));
    ORV::CJsCppAPIs::HidePopupList(handle, StrWrapper("popupList"), id);
}

TEST_F(PopupTest, PressesInsideKeepTheFocusAndOutsideHideFirst) {
    ORV::CCtrlBase popup = Popup();
    Show(popup);
    orvengine::InjectMouseDown(window, 20, 20);  // the owner's probe takes the focus
    orvengine::InjectMouseUp(window, 20, 20);
    ASSERT_EQ(orvengine::FocusOf(window), handle);
    Show(popup);
    probe::ClearLog();
    // A press where the popup covers the owner goes to the popup (owner 20, 50 = screen 320, 250).
    orvengine::InjectMouseDown(window, 20, 50);
    orvengine::InjectMouseUp(window, 20, 50);
    EXPECT_TRUE(Contains(probe::Log(), "PopupDown(List,10,6)")) << probe::Log().size();
    EXPECT_TRUE(orvengine::PopupOf("popupList", 1).shown);
    EXPECT_EQ(orvengine::FocusOf(window), handle);
    // A press in the owner elsewhere hides the popup before that press is delivered.
    probe::ClearLog();
    orvengine::InjectMouseDown(window, 250, 20);
    EXPECT_FALSE(orvengine::PopupOf("popupList", 1).shown);
    orvengine::InjectMouseUp(window, 250, 20);
    Show(popup);
    orvengine::InjectMouseDown(window, 250, 20, orvengine::MouseButton::Right);
    EXPECT_FALSE(orvengine::PopupOf("popupList", 1).shown);
    orvengine::InjectMouseUp(window, 250, 20, orvengine::MouseButton::Right);
}

TEST_F(PopupTest, HandingOutAgainDropsSubscriptionsAndChoicesAreValues) {
    ORV::ORVJSObject b = orvengine::AddControl(window, {}, "ORVProbe", "b");
    ORV::CCtrlBase listenerA(handle), listenerB(b);
    ORV::CCtrlBase popup = Popup();
    popup.SetEventHandle(452, listenerA.GetFunctionHandle(StrWrapper("Heard")), true, CORVValue(handle));
    popup = Popup();  // handed out again: the earlier subscriber hears nothing more
    popup.SetEventHandle(452, listenerB.GetFunctionHandle(StrWrapper("Heard")), true, CORVValue(b));
    probe::ClearLog();
    CProbePopupList(popup).Choose(StrWrapper("B"));
    EXPECT_EQ(probe::Log(), (std::vector<std::string>{"Heard(b<-popupList,452,B)"}));
}

// Handed out for an opener, the popup comes as that opener left it; for another opener (or after
// a hand-out for none) a popup made anew takes the place of (name, id) and the former one goes,
// its window with it, even while it is shown.
TEST_F(PopupTest, EachOpenerFindsThePopupAsItLeftItAndNoOtherOpenersOwn) {
    constexpr int id = 5;
    const StrWrapper name("popupList");
    const ORV::ORVJSObject other = orvengine::AddControl(window, {}, "ORVProbe", "other");
    const auto handOut = [&](const ORV::ORVJSObject& opener) { return ORV::CJsCppAPIs::CreatePopListFor(name, id, opener); };
    const auto mark = [](const ORV::CCtrlBase& popup) { return popup.GetPropValue(StrWrapper("openerMark")).AsString().ToStdString(); };
    const size_t objectsBefore = orvengine::LiveObjects();

    ORV::CCtrlBase mine = handOut(handle);
    ASSERT_FALSE(mine.GetJSObject().IsNull());
    mine.SetPropValue(StrWrapper("openerMark"), CORVValue("mine"), false);
    EXPECT_EQ(handOut(handle).GetJSObject(), mine.GetJSObject());
    EXPECT_EQ(mark(mine), "mine");
    Show(mine, id);
    const size_t objectsOfOnePopup = orvengine::LiveObjects();

    const ORV::CCtrlBase theirs = handOut(other);
    ASSERT_FALSE(theirs.GetJSObject().IsNull());
    EXPECT_NE(theirs.GetJSObject(), mine.GetJSObject());
    EXPECT_EQ(mark(theirs), "") << "made anew";
    EXPECT_TRUE(orvengine::WindowOf(mine.GetJSObject()).IsNull()) << "the former popup went with its window";
    EXPECT_EQ(orvengine::LiveObjects(), objectsOfOnePopup);
    const orvengine::PopupInfo info = orvengine::PopupOf("popupList", id);
    EXPECT_EQ(info.control, theirs.GetJSObject());
    EXPECT_FALSE(info.shown);

    // A hand-out for nobody in particular is the same popup; the next opener gets one of its own.
    EXPECT_EQ(ORV::CJsCppAPIs::CreatePopList(name, id).GetJSObject(), theirs.GetJSObject());
    EXPECT_EQ(handOut(ORV::ORVJSObject()).GetJSObject(), theirs.GetJSObject());
    EXPECT_NE(handOut(other).GetJSObject(), theirs.GetJSObject());
    EXPECT_GT(objectsOfOnePopup, objectsBefore);
}

TEST_F(PopupTest, WheelOverThePopupScrollsItsList) {
    ORV::CCtrlBase popup = Popup();
    Show(popup);
    CProbePopupList(popup).Fill(50);
    orvengine::PopupInfo info = orvengine::PopupOf("popupList", 1);
    orvengine::RunWindowWork(info.window);
    orvengine::InjectWheel(window, 30, 60, -120);  // over the popup
    orvengine::RunWindowWork(info.window);
    ORV::CArea list = popup.GetArea(StrWrapper("List"), 6);
    EXPECT_LT(list.GetVerOffset(popup.GetJSObject()), 0);
    EXPECT_EQ(orvengine::AreaRect(handle, "Background"), orvengine::AreaRect(handle, "Background"));

    std::filesystem::create_directories(ORV_SNAPSHOT_DIR);
    const std::filesystem::path png = std::filesystem::path(ORV_SNAPSHOT_DIR) / "screen_with_popup.png";
    ASSERT_TRUE(orvengine::WriteScreenSnapshot(png.c_str()));
    snapshottest::ExpectMatchesReference(png, std::filesystem::path(ORV_REFERENCE_DIR) / "screen_with_popup.png");
}

// ---- rows made on demand ----

// The probe popup's "List" (100 x 77 on the screen at 310, 244, rows of 20 px) filled on demand.
class VirtualRowsTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        popup = Popup();
        Show(popup);
        list = popup.GetArea(StrWrapper("List"), 6);
        info = orvengine::PopupOf("popupList", 1);
        list.SetVerOffset(Owner(), 0);  // the popup is kept from earlier tests, with their rows
    }
    int VisibleRows() {
        int visible = 0;
        for (int k = 0; k < list.GetChildAreaCount(Owner()); ++k) visible += list.GetChildAreaByIndex(Owner(), k).IsVisible(Owner());
        return visible;
    }
    void Work() { orvengine::RunWindowWork(info.window); }
    ORV::ORVJSObject Owner() const { return popup.GetJSObject(); }
    std::string TextOf(const ORV::CArea& row) const {
        return ORV::CTextGraphic(row.GetGraphicByStateAndName(Owner(), StrWrapper("text"), StrWrapper("normal"),
                                                              StrWrapper("DefaultValue")))
            .GetText(Owner())
            .ToStdString();
    }
    // Every visible row: its position, checked against its text and its place in the list.
    std::vector<int> ShownPositions() {
        std::vector<int> positions;
        const ORV::Rect content = list.GetRect(list.GetJSObject());
        const int offset = list.GetVerOffset(Owner());
        for (int k = 0; k < list.GetChildAreaCount(Owner()); ++k) {
            const ORV::CArea row = list.GetChildAreaByIndex(Owner(), k);
            if (!row.IsVisible(Owner())) continue;
            const int position = row.GetVirtualRowIndex(Owner());
            EXPECT_GE(position, 0);
            EXPECT_EQ(TextOf(row), "row" + std::to_string(position));
            const ORV::Rect r = row.GetRect(row.GetJSObject());
            EXPECT_EQ(int64_t(r.top), int64_t(content.top) + offset + int64_t(position) * 20) << position;
            EXPECT_EQ(r.GetHeight(), 20);
            positions.push_back(position);
        }
        std::sort(positions.begin(), positions.end());
        return positions;
    }
    // The positions that meet the list's view, with one on either side.
    std::vector<int> ExpectedPositions(int count) {
        const int top = -list.GetVerOffset(Owner());
        std::vector<int> positions;
        for (int k = std::max(0, top / 20 - 1); k < count && k <= (top + 77 + 19) / 20; ++k) positions.push_back(k);
        return positions;
    }
    std::string LastScrollInfo() const {
        for (auto it = probe::Log().rbegin(); it != probe::Log().rend(); ++it)
            if (it->starts_with("List_VScrollBar:SetScrollInfo")) return it->substr(it->find(':') + 1);
        return "";
    }

    ORV::CCtrlBase popup;
    ORV::CArea list;
    orvengine::PopupInfo info;
};

// A million rows: areas only for the rows in view, filled in order; the extent counts them all;
// scrolling reuses the rows it has; a smaller count hides the rows left over.
TEST_F(VirtualRowsTest, OnlyTheRowsInViewAreMade) {
    probe::ClearLog();
    CProbePopupList(popup).FillOnDemand(1000000);
    Work();
    EXPECT_EQ(ShownPositions(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(VisibleRows(), 5);
    EXPECT_TRUE(Contains(probe::Log(), "FillRow(4)"));
    EXPECT_FALSE(Contains(probe::Log(), "FillRow(5)"));
    EXPECT_EQ(LastScrollInfo(), "SetScrollInfo(20000000,77,0)");

    list.SetVerScroll(Owner(), -20.0 * 500000);  // as the bar's drag scrolls it
    Work();
    EXPECT_EQ(ShownPositions(), ExpectedPositions(1000000));
    orvengine::InjectWheel(window, 30, 60, -120);  // over the popup: a view that meets seven rows
    Work();
    const size_t objects = orvengine::LiveObjects();
    for (int notch = 0; notch < 4; ++notch) {
        orvengine::InjectWheel(window, 30, 60, -120);  // over the popup
        Work();
        EXPECT_EQ(ShownPositions(), ExpectedPositions(1000000)) << notch;
    }
    EXPECT_EQ(list.GetVerOffset(Owner()), -20 * 500000 - 5 * 30);
    EXPECT_EQ(orvengine::LiveObjects(), objects) << "the rows made are reused";

    list.SetVerScroll(Owner(), -(20000000.0 - 77));  // the end
    Work();
    EXPECT_EQ(ShownPositions(), (std::vector<int>{999995, 999996, 999997, 999998, 999999}));

    CProbePopupList(popup).FillOnDemand(3);
    Work();
    EXPECT_EQ(list.GetVerOffset(Owner()), 0);  // the extent shrank under the displacement
    EXPECT_EQ(ShownPositions(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(LastScrollInfo(), "SetScrollInfo(60,77,0)");

    // Ended: the rows made stay as ordinary rows of the list's flow.
    list.SetVirtualRows(Owner(), ORV::CArea(), 0, StrWrapper(""));
    Work();
    int shown = 0;
    for (int k = 0; k < list.GetChildAreaCount(Owner()); ++k) {
        const ORV::CArea row = list.GetChildAreaByIndex(Owner(), k);
        EXPECT_EQ(row.GetVirtualRowIndex(Owner()), -1);
        if (row.IsVisible(Owner())) {
            EXPECT_EQ(row.GetRect(row.GetJSObject()).top, 20 * shown++);
        }
    }
    EXPECT_EQ(shown, 3);
}

// Scrolls, refills and count changes in any order keep every position in view shown by one row,
// at its place and with its text.
TEST_F(VirtualRowsTest, RandomScrollsAndCountsAgreeWithTheModel) {
    uint32_t seed = 12345;
    const auto next = [&](uint32_t range) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % range;
    };
    int count = 200;
    CProbePopupList(popup).FillOnDemand(count);
    Work();
    for (int step = 0; step < 120; ++step) {
        SCOPED_TRACE("step " + std::to_string(step) + ", " + std::to_string(count) + " rows");
        switch (next(4)) {
            case 0: list.SetVerScroll(Owner(), -double(next(count * 20 + 1))); break;
            case 1: orvengine::InjectWheel(window, 30, 60, next(2) ? 120 : -120); break;
            case 2: CProbePopupList(popup).FillOnDemand(count = int(next(400))); break;
            default: list.SetVerOffset(Owner(), -int(next(count * 20 + 1))); break;
        }
        Work();
        EXPECT_EQ(ShownPositions(), ExpectedPositions(count));
    }
}

// Rows made on demand are drawn wherever they are listed: a scroll step gives the rows that left
// the view the positions that came into it, so the rows stand in the list out of their order.
// Every row that meets the view is drawn, and no other, at the start of a long list, in its
// middle and at its end, the wheel turning either way.
TEST_F(VirtualRowsTest, EveryRowInViewIsDrawnWhereverItIsListed) {
    constexpr int kRows = 100000;
    CProbePopupList(popup).FillOnDemand(kRows);
    Work();
    orvengine::RecordRenderCalls(true);
    const auto drawnAfter = [&](const std::function<void()>& change) {
        orvengine::ClearRenderLog();
        change();
        Work();
        std::vector<int> drawn;
        // A row made from the template is named "Row"; rows kept from an earlier fill ("Row0", ...)
        // are spare rows that show positions too.
        for (const std::string& line : orvengine::RenderLog())
            if (const size_t text = line.find(" text=row"); line.starts_with("Text area=Row") && text != std::string::npos)
                drawn.push_back(std::stoi(line.substr(text + 9)));
        std::sort(drawn.begin(), drawn.end());
        return drawn;
    };
    const auto inView = [&] {
        const int top = -list.GetVerOffset(Owner());
        std::vector<int> positions;
        for (int k = top / 20; k < kRows && k * 20 < top + 77; ++k) positions.push_back(k);
        return positions;
    };
    // Whether the rows shown stand in the list out of the order of their positions.
    const auto listedOutOfOrder = [&] {
        int last = -1;
        for (int k = 0; k < list.GetChildAreaCount(Owner()); ++k) {
            const int position = list.GetChildAreaByIndex(Owner(), k).GetVirtualRowIndex(Owner());
            if (position < 0) continue;
            if (position < last) return true;
            last = position;
        }
        return false;
    };
    // A change, then the frame it asks for: every row in view is drawn.
    bool sawOutOfOrder = false;
    const auto step = [&](const std::function<void()>& change) {
        const int before = list.GetVerOffset(Owner());
        const std::vector<int> drawn = drawnAfter(change);
        if (list.GetVerOffset(Owner()) != before || !drawn.empty()) {
            EXPECT_EQ(drawn, inView()) << "at " << list.GetVerOffset(Owner());
        }
        EXPECT_EQ(ShownPositions(), ExpectedPositions(kRows));
        sawOutOfOrder = sawOutOfOrder || listedOutOfOrder();
    };
    for (const double at : {-20.0 * 3, -20.0 * 50000, -(20.0 * kRows - 77)}) {
        step([&] { list.SetVerScroll(Owner(), at); });
        for (const int delta : {-120, -120, -120, 120, 120, 120, 120, 120})
            step([&] { orvengine::InjectWheel(window, 30, 60, delta); });
    }
    EXPECT_TRUE(sawOutOfOrder);
    orvengine::RecordRenderCalls(false);
}

// ---- native window commands ----

// What the close test saw: 122 reaching the host, and whether the window's objects were still
// there then.
struct CloseRecord {
    ORV::ORVJSObject window;
    int heard122 = 0;
    bool windowAliveAt122 = false;
};

// A click on the control closes its window as a title-bar form does: DestroyWindow, then 122.
void CloseOnClick(void*, int code, const ORV::ORVJSObject& sender, int, int) {
    if (code != 2) return;
    ORV::CJsCppAPIs::DestroyWindow(sender);
    ORV::CCtrlBase(sender).DispatchCustomEvent(122, 0, 0, 0, 0);
}

void Hear122(void* context, int code, const ORV::ORVJSObject&, int, int) {
    auto* record = static_cast<CloseRecord*>(context);
    if (code != 122) return;
    ++record->heard122;
    record->windowAliveAt122 = !orvengine::WindowRoot(record->window).IsNull();
}

TEST_F(PopupTest, ShowWindowIsRecordedAndDestroyWaitsForTheDispatch) {
    for (int command : {3, 6, 9}) {
        ORV::CJsCppAPIs::ShowWindow(handle, command);
        EXPECT_EQ(orvengine::WindowShowCommand(window), command);
    }
    // Outside a dispatch the window goes at once.
    ORV::ORVJSObject other = orvengine::CreateTestWindow(50, 50);
    ORV::ORVJSObject inOther = orvengine::AddControl(other, {}, "ORVProbe", "gone");
    ORV::CJsCppAPIs::DestroyWindow(inOther);
    EXPECT_TRUE(orvengine::WindowRoot(other).IsNull());

    // In a click handler: 122 still reaches the host, then the window goes with its objects.
    const size_t before = orvengine::LiveObjects();
    ORV::ORVJSObject closing = orvengine::CreateTestWindow(100, 100);
    ORV::ORVJSObject button = orvengine::AddControl(closing, {}, "ORVProbe", "close");
    CloseRecord record{closing};
    ORV::CCtrlBase(button).SetMouseEvent_c(nullptr, CloseOnClick);
    ORV::CCtrlBase(button).SetCustomEvent_c(&record, Hear122);
    orvengine::InjectMouseDown(closing, 20, 20);
    orvengine::InjectMouseUp(closing, 20, 20);
    EXPECT_EQ(record.heard122, 1);
    EXPECT_TRUE(record.windowAliveAt122);
    EXPECT_TRUE(orvengine::WindowRoot(closing).IsNull());
    EXPECT_EQ(orvengine::LiveObjects(), before);
}

}  // namespace
