// The scroll container through the engine: a container holding a content label and the two kernel
// scroll bars. Completion binds, measures and places them (each bar shortened by the other's
// thickness), the wheel scrolls 30 px a step within the content (896), the bars' offset events
// move the content (897 for the vertical one), and missing bars or short value arrays are skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "EventProbe.h"
#include "OneControlWindow.h"
#include "input/HScrollBar.h"
#include "input/ScrollBar.h"
#include "input/ScrollContainer.h"
#include "orvengine/Inspect.h"

namespace {

using probetest::SkinWindow;
using skintest::CallbackLog;
using ORV::StrWrapper;
using ContainerEvents = std::vector<std::pair<int, int>>;

constexpr int kContainerFixed = CRelativeLayout::SPACE_FASTNESS;
constexpr uint64_t kUnused = 0xFFFFFFFFu;

ORV::ORVReLayout Box(int width, int height) { return {0, 0, kContainerFixed, width, 0, 0, kContainerFixed, height}; }

// A window with a container of width x height at its top left holding the content "content" of
// docWidth x docHeight, the vertical bar "vbar" (17 wide) and the horizontal bar "hbar" (17 high).
// The container names the content and the bars given; Complete() runs its completion.
struct Container {
    Container(int width, int height, int docWidth, int docHeight, const char* vName = "vbar",
              const char* hName = "hbar", const char* content = "content")
        : window(width + 50, height + 50) {
        control = window.Add("ORVScrollContainer", "container", 0, 0);
        ORV::CCtrlBase(control).SetReLayout(Box(width, height));
        form = Add("ORVLabel", "content", Box(docWidth, docHeight));
        vbar = Add("ORVScrollBar", "vbar", Box(17, 100));
        hbar = Add("ORVHScrollBar", "hbar", Box(100, 17));
        container = ORV::CCtrlBase(control);
        container.SetContainerForm(StrWrapper(content));
        container.SetVScrollBarName(StrWrapper(vName));
        container.SetHScrollBarName(StrWrapper(hName));
        ORV::CCtrlBase(control).SetCustomEvent_c(&log, CallbackLog::Record);
        window.Work();
    }

    ORV::ORVJSObject Add(const char* type, const char* name, const ORV::ORVReLayout& layout) {
        const ORV::ORVJSObject child = window.Add(type, name, 0, 0, control);
        ORV::CCtrlBase(child).SetReLayout(layout);
        return child;
    }

    void Complete() {
        container.OnFinishCreate();
        window.Work();
    }
    static CRelativeLayout& Layout(const ORV::ORVJSObject& c) { return *ORV::CCtrlBase(c).GetLayout(); }
    void Wheel(int delta) { orvengine::InjectWheel(window.handle, 20, 20, delta); }
    ContainerEvents Take() { return std::exchange(log.events, {}); }
    CORVScrollBar VBar() { return CORVScrollBar(ORV::CCtrlBase(vbar)); }
    CORVHScrollBar HBar() { return CORVHScrollBar(ORV::CCtrlBase(hbar)); }

    SkinWindow window;
    ORV::ORVJSObject control, form, vbar, hbar;
    CORVScrollContainer container;
    CallbackLog log;
};

TEST(ScrollContainerTest, RegistersAsAType) {
    Container c(300, 400, 300, 900);
    EXPECT_EQ(c.container.GetTypeName().ToStdString(), "ORVScrollContainer");
    EXPECT_EQ(c.container.GetPreStyleType(), 6);
    EXPECT_EQ(c.container.GetPropValue(StrWrapper("ContainerForm")).AsString().ToStdString(), "content");
}

// 300 x 900 in 300 x 400 with the vertical bar only: the bar gets (900, 400, 0) along the right
// edge, the wheel moves the content 30 px a step down to -500 and back up to 0.
TEST(ScrollContainerTest, WheelScrollsWithinTheContent) {
    Container c(300, 400, 300, 900, "vbar", "");
    Container::Layout(c.form).SetHorValue(10);
    Container::Layout(c.form).SetVerValue(-20);
    c.Complete();
    EXPECT_EQ(Container::Layout(c.form).GetHorValue(), 0);
    EXPECT_EQ(Container::Layout(c.form).GetVerValue(), 0);
    EXPECT_EQ(c.VBar().GetDocHeight(), 900);
    EXPECT_EQ(c.VBar().GetVisibleHeight(), 400);
    EXPECT_EQ(Container::Layout(c.vbar).GetHorAlign(), CRelativeLayout::ALIGN_FAR);
    EXPECT_EQ(Container::Layout(c.vbar).GetHeightValue(), 400);
    EXPECT_EQ(c.VBar().GetOwnerCtrl()->GetJSObject(), c.control);
    EXPECT_EQ(c.Take(), ContainerEvents{});

    ContainerEvents expected;
    for (int step = 1; step <= 17; ++step) {
        c.Wheel(-120);
        expected.emplace_back(896, std::max(-30 * step, -500));
    }
    EXPECT_EQ(c.Take(), expected);
    EXPECT_EQ(Container::Layout(c.form).GetVerValue(), -500);

    c.container.SetContainerFormVerOffset(20);
    c.Wheel(120);
    EXPECT_EQ(c.Take(), (ContainerEvents{{896, 0}}));
    EXPECT_EQ(Container::Layout(c.form).GetVerValue(), 0);
}

// 800 x 900 in 400 x 400 with both bars: each is 383 long and told 383 visible; the wheel's range
// is 500 + the horizontal bar's 17.
TEST(ScrollContainerTest, BothBarsLeaveTheCornerFree) {
    Container c(400, 400, 800, 900);
    c.Complete();
    EXPECT_EQ(Container::Layout(c.vbar).GetHeightValue(), 383);
    EXPECT_EQ(c.VBar().GetDocHeight(), 900);
    EXPECT_EQ(c.VBar().GetVisibleHeight(), 383);
    EXPECT_EQ(Container::Layout(c.hbar).GetWidthValue(), 383);
    EXPECT_EQ(Container::Layout(c.hbar).GetVerAlign(), CRelativeLayout::ALIGN_FAR);
    EXPECT_EQ(c.HBar().GetDocWidth(), 800);
    EXPECT_EQ(c.HBar().GetVisibleWidth(), 383);
    for (int step = 0; step < 18; ++step) c.Wheel(-120);
    EXPECT_EQ(c.Take().back(), std::make_pair(896, -517));
}

// A skin that gives the horizontal bar a height of INT_MIN: the vertical bar's visible length,
// the container's height less that thickness, is held to the int range instead of wrapping.
TEST(ScrollContainerTest, AnyBarThicknessKeepsTheOtherBarsLengthInRange) {
    for (const int thickness : {INT_MIN, INT_MAX}) {
        SCOPED_TRACE(thickness);
        Container c(400, 200, 800, 900);
        Container::Layout(c.hbar).SetHeightValue(thickness);
        c.Complete();
        const int64_t visible = std::clamp<int64_t>(int64_t(200) - thickness, INT_MIN, INT_MAX);
        EXPECT_EQ(Container::Layout(c.vbar).GetHeightValue(), double(visible));
    }
}

TEST(ScrollContainerTest, ContentNoTallerThanTheContainer) {
    {
        Container c(300, 400, 300, 200);
        c.Complete();
        c.Wheel(-120);
        EXPECT_EQ(c.Take(), ContainerEvents{});
    }
    Container c(300, 400, 300, 400);
    c.Complete();
    c.Wheel(-120);
    EXPECT_EQ(c.Take(), (ContainerEvents{{896, 0}}));
    EXPECT_EQ(Container::Layout(c.form).GetVerValue(), 0);
}

// The bars' content offsets move the content to minus them; only the vertical one raises 897.
TEST(ScrollContainerTest, BarOffsetsMoveTheContent) {
    Container c(400, 400, 800, 900);
    c.Complete();
    ORV::CCtrlBase(c.vbar).DispatchCustomEvent(CORVScrollBar::kScrolledEvent, 120, kUnused, kUnused, kUnused);
    EXPECT_EQ(Container::Layout(c.form).GetVerValue(), -120);
    EXPECT_EQ(c.Take(), (ContainerEvents{{897, -120}}));
    ORV::CCtrlBase(c.hbar).DispatchCustomEvent(CORVHScrollBar::kScrolledEvent, 60, kUnused, kUnused, kUnused);
    EXPECT_EQ(Container::Layout(c.form).GetHorValue(), -60);
    EXPECT_EQ(c.Take(), ContainerEvents{});
    // The wheel goes on from the bar's offset.
    c.Wheel(120);
    EXPECT_EQ(c.Take(), (ContainerEvents{{896, -90}}));

    ORV::ORVArray shortValues;
    shortValues.push_back(CORVValue(CORVScrollBar::kScrolledEvent));
    c.container.OnVScrollDrag(ORV::CCtrlBase(c.vbar), shortValues);
    c.container.OnHScrollDrag(ORV::CCtrlBase(c.hbar), ORV::ORVArray());
    EXPECT_EQ(Container::Layout(c.form).GetVerValue(), -90);
    EXPECT_EQ(Container::Layout(c.form).GetHorValue(), -60);
    EXPECT_EQ(c.Take(), ContainerEvents{});
}

// No clamping and no event; the vertical bar's thumb is put where SetScrollPos puts it.
TEST(ScrollContainerTest, SetContainerFormVerOffsetScrollsFromOutside) {
    Container c(300, 400, 300, 900, "vbar", "");
    c.Complete();
    const int top = orvengine::AreaRect(c.vbar, "Thumb").top;
    c.container.SetContainerFormVerOffset(50);
    c.window.Work();
    EXPECT_EQ(Container::Layout(c.form).GetVerValue(), -50);
    const int placed = orvengine::AreaRect(c.vbar, "Thumb").top;
    EXPECT_GT(placed, top);
    c.VBar().SetScrollPos(-50);
    c.window.Work();
    EXPECT_EQ(orvengine::AreaRect(c.vbar, "Thumb").top, placed);
    c.container.SetContainerFormVerOffset(5000);
    EXPECT_EQ(Container::Layout(c.form).GetVerValue(), -5000);
    EXPECT_EQ(c.Take(), ContainerEvents{});
}

// A horizontal bar that is not there adds nothing to the corner or to the wheel's range.
TEST(ScrollContainerTest, MissingHorizontalBarIsSkipped) {
    Container c(400, 400, 800, 900, "vbar", "nobody");
    c.Complete();
    EXPECT_EQ(Container::Layout(c.vbar).GetHeightValue(), 400);
    EXPECT_EQ(c.VBar().GetVisibleHeight(), 400);
    for (int step = 0; step < 18; ++step) c.Wheel(-120);
    EXPECT_EQ(c.Take().back(), std::make_pair(896, -500));
    // A name that is not a bar of the right kind counts as no bar.
    c.container.SetHScrollBarName(StrWrapper("vbar"));
    c.Wheel(120);
    EXPECT_EQ(c.Take(), (ContainerEvents{{896, -470}}));
}

TEST(ScrollContainerTest, ContainerWithoutItsContentStaysInert) {
    Container c(400, 400, 800, 900, "vbar", "hbar", "nobody");
    const double barHeight = Container::Layout(c.vbar).GetHeightValue();
    c.Complete();
    EXPECT_EQ(Container::Layout(c.vbar).GetHeightValue(), barHeight);
    EXPECT_EQ(c.VBar().GetDocHeight(), -1);
    ORV::CCtrlBase(c.vbar).DispatchCustomEvent(CORVScrollBar::kScrolledEvent, 120, kUnused, kUnused, kUnused);
    EXPECT_EQ(c.Take(), ContainerEvents{});
}

}  // namespace
