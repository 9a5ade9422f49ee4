// The kernel scroll bar as the engine's bar of an area with "useScrollBar": a list of the test
// plug-in (loaded after the kernel plug-in, so the kernel's bar types win) with 50 rows of 20 px in
// a 200-px area. The engine tells the bar the lengths; the bar scrolls the area itself.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "OneControlWindow.h"
#include "orv/Components.h"
#include "orvengine/Inspect.h"

namespace {

using skintest::CallbackLog;
using ORV::StrWrapper;

class EngineBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(orvengine::LoadPlugIn(ORV_KERNEL_PLUGIN)) << orvengine::LastError();
        ASSERT_TRUE(orvengine::LoadPlugIn(ORV_TEST_PLUGIN)) << orvengine::LastError();
        window = orvengine::CreateTestWindow(600, 500, ORV_SKIN_FOLDER);
        handle = orvengine::AddControl(window, {}, "ORVProbeList", "list");
        ASSERT_FALSE(handle.IsNull()) << orvengine::LastError();
        list = ORV::CCtrlBase(handle).GetArea(StrWrapper("List"), 6);
        list.GetLayout(handle, true)->SetHeightValue(200);
        ORV::CArea row = ORV::CCtrlBase(handle).GetArea(StrWrapper("Row"), 6);
        for (int i = 0; i < 50; ++i) {
            ORV::CArea clone = row.Clone(handle, StrWrapper("R" + std::to_string(i)), list, false, -1);
            clone.GetLayout(handle, true)->SetHeightValue(20);
        }
        orvengine::RunWindowWork(window);
        bar = list.GetVerScrollBar(handle);
        ASSERT_FALSE(bar.GetJSObject().IsNull());
        ASSERT_EQ(bar.GetType().ToStdString(), "ORVScrollBar");
        bar.SetCustomEvent_c(&log, CallbackLog::Record);
    }
    void TearDown() override { orvengine::DestroyWindow(window); }

    ORV::Rect BarRect(const char* area) { return orvengine::AreaRect(bar.GetJSObject(), area); }

    ORV::ORVJSObject window, handle;
    ORV::CArea list;
    ORV::CCtrlBase bar;
    CallbackLog log;
};

TEST_F(EngineBarTest, DraggedThumbScrollsTheAreaAndHidesWhenTheRowsFit) {
    EXPECT_TRUE(bar.IsVisible());
    EXPECT_EQ(bar.GetRect(bar.GetJSObject()), ORV::Rect(185, 0, 200, 200));
    EXPECT_EQ(BarRect("Thumb").GetHeight(), 33);  // track 166 x 200 / 1000
    EXPECT_EQ(BarRect("Thumb").top, 17);

    const int x = 192, y = 30;
    orvengine::InjectMouseMove(window, x, y);
    orvengine::InjectMouseDown(window, x, y);
    orvengine::InjectMouseMove(window, x, y + 300);
    EXPECT_TRUE(orvengine::IsDragMoving(handle));  // the bar marks its owner while the thumb moves
    orvengine::InjectMouseUp(window, x, y + 300);
    EXPECT_FALSE(orvengine::IsDragMoving(handle));
    EXPECT_EQ(BarRect("Thumb").top, 150);
    ASSERT_FALSE(log.events.empty());
    EXPECT_EQ(log.events.back(), (std::pair{545, 800}));
    EXPECT_EQ(list.GetVerOffset(handle), -800);
    orvengine::RunWindowWork(window);
    EXPECT_EQ(orvengine::AreaRect(handle, "R40").top, 0);
    EXPECT_EQ(BarRect("Thumb").top, 150);  // the engine's echo does not move it back

    // The wheel scrolls the area; the engine echoes the new place to the bar.
    orvengine::InjectWheel(window, 50, 50, 120);
    orvengine::RunWindowWork(window);
    EXPECT_EQ(list.GetVerOffset(handle), -770);
    EXPECT_EQ(BarRect("Thumb").top, 145);  // 17 + 133 x 770 / 800

    const double width = list.GetLayout(handle, true)->GetWidthValue();
    for (int i = 49; i >= 10; --i) list.DeleteAreaByName(handle, StrWrapper("R" + std::to_string(i)), 6);
    orvengine::RunWindowWork(window);
    EXPECT_FALSE(bar.IsVisible());
    EXPECT_EQ(list.GetLayout(handle, true)->GetWidthValue(), width);  // an inside bar leaves the layout alone
    EXPECT_EQ(list.GetVerOffset(handle), 0);
}

// The wheel over an area whose only bar is horizontal (the test plug-in's "Wide", 10 cells of
// 80 x 150 px in 200 x 100) scrolls it sideways, never up or down, and the kernel bar's thumb
// follows. The kernel bar's SetScrollPos scrolls its owner again from the thumb's place (it raises
// 272), so the 30 px step lands on the thumb's pixel grid.
TEST_F(EngineBarTest, TheWheelScrollsAnAreaWithOnlyAHorizontalBarSideways) {
    ORV::CCtrlBase(handle).SetVisible(false);
    const ORV::ORVJSObject strip = orvengine::AddControl(window, {}, "ORVProbeStrip", "strip");
    ASSERT_FALSE(strip.IsNull()) << orvengine::LastError();
    ORV::CArea wide = ORV::CCtrlBase(strip).GetArea(StrWrapper("Wide"), 6);
    ORV::CArea cell = ORV::CCtrlBase(strip).GetArea(StrWrapper("WideCell"), 6);
    for (int i = 0; i < 10; ++i) cell.Clone(strip, StrWrapper("C" + std::to_string(i)), wide, false, -1);
    orvengine::RunWindowWork(window);
    ORV::CCtrlBase horizontal = wide.GetHorScrollBar(strip);
    ASSERT_EQ(horizontal.GetType().ToStdString(), "ORVHScrollBar");
    ASSERT_TRUE(horizontal.IsVisible());
    const int thumb = orvengine::AreaRect(horizontal.GetJSObject(), "Thumb").left;

    orvengine::InjectWheel(window, 50, 40, -120);
    orvengine::RunWindowWork(window);
    EXPECT_LT(wide.GetHorOffset(strip), -25);
    EXPECT_GE(wide.GetHorOffset(strip), -30);
    EXPECT_EQ(wide.GetVerOffset(strip), 0);
    EXPECT_GT(orvengine::AreaRect(horizontal.GetJSObject(), "Thumb").left, thumb);
}

}  // namespace
