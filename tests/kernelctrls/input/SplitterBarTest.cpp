// The splitter bar through the engine: a bar between two label controls in a window, dragged by
// injected mouse input. The neighbours' layouts follow the travel since the press within their
// minimum and maximum sizes for each form of size (pixels, percentage, margin), the bar follows the
// mouse whatever its alignment, every move of a drag raises 576, and a bar without its neighbours
// or with a parent of size 0 calls into nothing it does not have.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "EventProbe.h"
#include "OneControlWindow.h"
#include "input/SplitterBar.h"
#include "orvengine/Inspect.h"

namespace {

using probetest::SkinWindow;
using skintest::CallbackLog;
using ORV::StrWrapper;

constexpr int Fixed = CRelativeLayout::SPACE_FASTNESS;
constexpr int Percent = CRelativeLayout::SPACE_PERCENT;
constexpr int FarMargin = CRelativeLayout::SPACE_FAR;  // "rightWidth"/"bottomHeight"
constexpr int Near = CRelativeLayout::ALIGN_NEAR;
constexpr int Centre = CRelativeLayout::ALIGN_CENTER;
constexpr int Far = CRelativeLayout::ALIGN_FAR;

// Horizontal and vertical layouts of the given size, the other direction fixed at 0 and 100 px.
ORV::ORVReLayout Hor(int align, int pos, int space, int width) {
    return {align, pos, space, width, Near, 0, Fixed, 100};
}
ORV::ORVReLayout Ver(int align, int pos, int space, int height) {
    return {Near, 0, Fixed, 100, align, pos, space, height};
}

// A window of width x height holding the up neighbour "up", the bar and the down neighbour
// "down" (labels), each with the given layout, under parent (null: the window's root).
struct Splitter {
    Splitter(int width, int height, ORV::ORVReLayout up, ORV::ORVReLayout bar, ORV::ORVReLayout down,
             bool vertical = false, const char* parentLayout = nullptr)
        : window(width, height) {
        if (parentLayout) {
            parent = window.Add("ORVLabel", "box", 0, 0);
            ORV::CCtrlBase(parent).SetReLayout(ORV::ORVReLayout{Near, 0, Fixed, 0, Near, 0, Fixed, 0});
        }
        upCtrl = Add("ORVLabel", "up", up);
        barCtrl = Add("ORVSplitterBar", "bar", bar);
        downCtrl = Add("ORVLabel", "down", down);
        splitter = ORV::CCtrlBase(barCtrl);
        splitter.SetVerticalDrag(vertical);
        splitter.SetUpFormName(StrWrapper("up"));
        splitter.SetDownFormName(StrWrapper("down"));
        ORV::CCtrlBase(barCtrl).SetCustomEvent_c(&log, CallbackLog::Record);
        window.Work();
    }

    ORV::ORVJSObject Add(const char* type, const char* name, const ORV::ORVReLayout& layout) {
        const ORV::ORVJSObject control = window.Add(type, name, 0, 0, parent);
        ORV::CCtrlBase(control).SetReLayout(layout);
        return control;
    }

    static CRelativeLayout& Layout(const ORV::ORVJSObject& control) { return *ORV::CCtrlBase(control).GetLayout(); }
    int Moves() { return int(std::exchange(log.events, {}).size()); }
    void Press(int x, int y) {
        window.MoveTo(x, y);
        orvengine::InjectMouseDown(window.handle, x, y);
    }
    void Release(int x, int y) { orvengine::InjectMouseUp(window.handle, x, y); }

    SkinWindow window;
    ORV::ORVJSObject parent, upCtrl, barCtrl, downCtrl;
    CORVSplitterBar splitter;
    CallbackLog log;
};

TEST(SplitterBarTest, FreshBarTakesLimitsAndDirectionFromItsProperties) {
    Splitter s(600, 100, Hor(Near, 0, Fixed, 200), Hor(Near, 200, Fixed, 5), Hor(Near, 205, Fixed, 300));
    EXPECT_EQ(s.splitter.GetTypeName().ToStdString(), "ORVSplitterBar");
    EXPECT_EQ(s.splitter.GetPreStyleType(), 0);
    EXPECT_EQ(s.splitter.GetUpMin(), 50);
    EXPECT_EQ(s.splitter.GetDownMin(), 50);

    const struct {
        const char* moveDir;
        bool before, after;
    } cases[] = {
        {"Vertical", false, true}, {"Horizontal", true, false}, {"Diagonal", false, false}, {"Diagonal", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moveDir);
        s.splitter.SetVerticalDrag(c.before);
        s.splitter.SetPropValue(StrWrapper("moveDir"), CORVValue(c.moveDir), false);
        s.splitter.SetPropValue(StrWrapper("iUpMin"), CORVValue(70), false);
        s.splitter.onBgFinishCreate(ORV::CArea());
        EXPECT_EQ(s.splitter.GetVerticalDrag(), c.after);
        EXPECT_EQ(s.splitter.GetUpMin(), 70);
    }
}

// Two left-aligned neighbours of 200 and 300 px in a 600-px parent, minimums 50: the travel moves
// the shared edge, the right neighbour's position with it, and stops where a neighbour keeps 50.
TEST(SplitterBarTest, HorizontalDragSharesTheRoomWithinTheMinimums) {
    Splitter s(600, 100, Hor(Near, 0, Fixed, 200), Hor(Near, 200, Fixed, 5), Hor(Near, 205, Fixed, 300));
    s.Press(202, 50);
    EXPECT_EQ(orvengine::CaptureOf(s.window.handle), s.barCtrl);
    const struct {
        int x;
        int left, right, rightPos, bar;
    } moves[] = {
        {242, 240, 260, 245, 240},  // 40 to the right
        {482, 450, 50, 455, 450},   // 280 stops at 250
        {2, 50, 450, 55, 50},       // 200 to the left stops at -150
        {-100, 50, 450, 55, 50},    // further: still limited, still an event
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(m.x);
        s.window.MoveTo(m.x, 50);
        EXPECT_EQ(Splitter::Layout(s.upCtrl).GetWidthValue(), m.left);
        EXPECT_EQ(Splitter::Layout(s.downCtrl).GetWidthValue(), m.right);
        EXPECT_EQ(Splitter::Layout(s.downCtrl).GetHorValue(), m.rightPos);
        EXPECT_EQ(Splitter::Layout(s.barCtrl).GetHorValue(), m.bar);
        EXPECT_EQ(s.Moves(), 1);
        EXPECT_EQ(orvengine::AreaUIState(s.barCtrl, "BgArea"), 3);
        EXPECT_EQ(orvengine::WindowCursor(s.window.handle), "SizeWE");
    }
    s.Release(-100, 50);
    EXPECT_TRUE(orvengine::CaptureOf(s.window.handle).IsNull());
    EXPECT_NE(orvengine::AreaUIState(s.barCtrl, "BgArea"), 3);
    s.window.MoveTo(300, 50);
    EXPECT_EQ(s.Moves(), 0);
}

TEST(SplitterBarTest, MaximumLimitsUnlessItIsZero) {
    for (const int max : {0, 220}) {
        SCOPED_TRACE(max);
        Splitter s(600, 100, Hor(Near, 0, Fixed, 200), Hor(Near, 200, Fixed, 5), Hor(Near, 205, Fixed, 300));
        ORV::CCtrlBase(s.upCtrl).SetMaxWidth(max);
        s.Press(202, 50);
        s.window.MoveTo(242, 50);
        EXPECT_EQ(Splitter::Layout(s.upCtrl).GetWidthValue(), max ? 220 : 240);
        EXPECT_EQ(Splitter::Layout(s.downCtrl).GetWidthValue(), max ? 280 : 260);
        s.Release(242, 50);
    }
}

// Percentages of a 400-px parent: a 25 % left neighbour dragged 20 px becomes 30 %; a 50 %
// right neighbour, left- or right-aligned, stops the travel at 150 px (50 px left of it).
TEST(SplitterBarTest, PercentNeighboursAreResizedInPercent) {
    {
        Splitter s(400, 100, Hor(Near, 0, Percent, 25), Hor(Near, 100, Fixed, 5), Hor(Near, 105, Fixed, 200));
        s.Press(102, 50);
        s.window.MoveTo(122, 50);
        EXPECT_EQ(Splitter::Layout(s.upCtrl).GetWidthValue(), 30);
        EXPECT_EQ(Splitter::Layout(s.downCtrl).GetWidthValue(), 180);
        s.Release(122, 50);
    }
    const struct {
        int align, pos, movedPos;
    } rights[] = {{Near, 155, 305}, {Far, 0, 0}};
    for (const auto& r : rights) {
        SCOPED_TRACE(r.align);
        Splitter s(400, 100, Hor(Near, 0, Fixed, 150), Hor(Near, 150, Fixed, 5), Hor(r.align, r.pos, Percent, 50));
        s.Press(152, 50);
        s.window.MoveTo(452, 50);
        EXPECT_EQ(Splitter::Layout(s.barCtrl).GetHorValue(), 300);
        EXPECT_EQ(Splitter::Layout(s.upCtrl).GetWidthValue(), 300);
        EXPECT_EQ(Splitter::Layout(s.downCtrl).GetWidthValue(), (200 - 150) * 100 / 400);
        EXPECT_EQ(Splitter::Layout(s.downCtrl).GetHorValue(), r.movedPos);
        s.Release(452, 50);
    }
}

// Vertically: a top-aligned upper neighbour whose height value is its distance from the parent's
// bottom (100 in a 500-px parent: 400 high) dragged down 30 keeps 70 from the bottom.
TEST(SplitterBarTest, VerticalDragMovesTheMarginOfTheUpperNeighbour) {
    Splitter s(100, 500, Ver(Near, 0, FarMargin, 100), Ver(Near, 400, Fixed, 5), Ver(Near, 405, Fixed, 95), true);
    EXPECT_EQ(ORV::CCtrlBase(s.upCtrl).GetHeight(), 400);
    s.window.MoveTo(50, 402);
    EXPECT_EQ(orvengine::WindowCursor(s.window.handle), "SizeNS");
    s.Press(50, 402);
    s.window.MoveTo(50, 432);
    EXPECT_EQ(Splitter::Layout(s.upCtrl).GetHeightValue(), 70);
    EXPECT_EQ(Splitter::Layout(s.barCtrl).GetVerValue(), 430);
    EXPECT_EQ(Splitter::Layout(s.downCtrl).GetVerValue(), 435);
    EXPECT_EQ(Splitter::Layout(s.downCtrl).GetHeightValue(), 65);
    EXPECT_EQ(s.Moves(), 1);
    s.Release(50, 432);
    EXPECT_EQ(orvengine::WindowCursor(s.window.handle), "Arrow");
}

// A centred bar follows the mouse: its horizontal value grows with the travel.
TEST(SplitterBarTest, CentredBarFollowsTheMouse) {
    Splitter s(600, 100, Hor(Near, 0, Fixed, 297), Hor(Centre, 0, Fixed, 6), Hor(Near, 303, Fixed, 297));
    s.Press(300, 50);
    s.window.MoveTo(310, 50);
    EXPECT_EQ(Splitter::Layout(s.barCtrl).GetHorValue(), 10);
    EXPECT_EQ(Splitter::Layout(s.upCtrl).GetWidthValue(), 307);
    s.Release(310, 50);
}

TEST(SplitterBarTest, BarWithoutItsNeighbourOnlySetsTheCursor) {
    Splitter s(600, 100, Hor(Near, 0, Fixed, 200), Hor(Near, 200, Fixed, 5), Hor(Near, 205, Fixed, 300));
    s.splitter.SetDownFormName(StrWrapper("nobody"));
    s.Press(202, 50);
    EXPECT_TRUE(orvengine::CaptureOf(s.window.handle).IsNull());
    s.window.MoveTo(203, 50);
    EXPECT_EQ(orvengine::WindowCursor(s.window.handle), "SizeWE");
    s.Release(203, 50);
    s.window.MoveTo(242, 50);
    EXPECT_EQ(Splitter::Layout(s.upCtrl).GetWidthValue(), 200);
    EXPECT_EQ(Splitter::Layout(s.barCtrl).GetHorValue(), 200);
    EXPECT_EQ(s.Moves(), 0);
}

// A parent of size 0 gives percentages no size: the percent neighbour is neither limited nor
// changed, the fixed one and the bar move.
TEST(SplitterBarTest, ParentOfSizeZeroLeavesPercentNeighboursAlone) {
    Splitter s(600, 100, Hor(Near, 0, Percent, 50), Hor(Near, 0, Fixed, 5), Hor(Near, 5, Fixed, 300), false, "box");
    ASSERT_EQ(ORV::CCtrlBase(s.parent).GetWidth(), 0);
    s.splitter.OnLButtonDown(2, 10);
    s.splitter.OnMouseMove(-38, 10);
    EXPECT_EQ(Splitter::Layout(s.upCtrl).GetWidthValue(), 50);
    EXPECT_EQ(Splitter::Layout(s.barCtrl).GetHorValue(), -40);
    EXPECT_EQ(Splitter::Layout(s.downCtrl).GetWidthValue(), 340);
    EXPECT_EQ(s.Moves(), 1);
    s.splitter.OnLButtonUp(-38, 10);
}

TEST(SplitterBarTest, SettersWriteTheirValues) {
    Splitter s(600, 100, Hor(Near, 0, Fixed, 200), Hor(Near, 200, Fixed, 5), Hor(Near, 205, Fixed, 300));
    s.splitter.SetCtrlWidth(8);
    s.splitter.SetCtrlHeight(90);
    EXPECT_EQ(Splitter::Layout(s.barCtrl).GetWidthValue(), 8);
    EXPECT_EQ(Splitter::Layout(s.barCtrl).GetHeightValue(), 90);
    s.splitter.SetDownMin(120);
    EXPECT_EQ(s.splitter.GetDownMin(), 120);
    s.splitter.SetBgDrawColor(true);
    EXPECT_TRUE(s.splitter.GetBgDrawColor());
    s.splitter.SetVerticalDrag(true);
    EXPECT_EQ(s.splitter.GetPropValue(StrWrapper("moveDir")).AsString().ToStdString(), "Vertical");
    s.splitter.SetBgImage(ORV::UISTATE_NORMAL, StrWrapper("module/images/LED.png"));
    s.splitter.SetBgColor(ORV::UISTATE_NORMAL, ORV::Color(0xff102030u));
    EXPECT_EQ(s.Moves(), 0);
}

}  // namespace
