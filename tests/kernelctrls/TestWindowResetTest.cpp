// The testing interface's window reset, which fuzz targets run between inputs: the window comes
// back as CreateTestWindow gave it (no control under the form, no focus, capture or hover), and
// builds, draws and takes input as a new one does.
#include <gtest/gtest.h>

#include "orv/JsCppAPIs.h"
#include "orv/Objects.h"
#include "orvengine/Inspect.h"

namespace {

class TestWindowReset : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(orvengine::LoadPlugIn(ORV_KERNEL_PLUGIN)) << orvengine::LastError();
        objectsBefore = orvengine::LiveObjects();
        window = orvengine::CreateTestWindow(200, 100, ORV_SKIN_FOLDER);
        objectsOfNewWindow = orvengine::LiveObjects();
    }
    void TearDown() override { orvengine::DestroyWindow(window); }

    // Controls in use: an edit with the focus, a list under the pointer, a press held.
    void Use() {
        orvengine::AddControl(window, ORV::ORVJSObject(), "ORVList", "list");
        const ORV::ORVJSObject edit = orvengine::AddControl(window, ORV::ORVJSObject(), "ORVEditCtrl", "edit");
        ASSERT_FALSE(edit.IsNull());
        orvengine::RunWindowWork(window);
        orvengine::InjectMouseMove(window, 10, 10);
        orvengine::InjectMouseDown(window, 10, 10);
        orvengine::InjectMouseUp(window, 10, 10);
        orvengine::InjectMouseDown(window, 20, 20);
        ORV::CJsCppAPIs::SetFocus(edit, true);
        orvengine::AdvanceEngineClock(1000);
    }

    ORV::ORVJSObject window;
    size_t objectsBefore = 0;
    size_t objectsOfNewWindow = 0;
};

TEST_F(TestWindowReset, LeavesTheWindowAsItWasMade) {
    const uint32_t emptyPixel = orvengine::SnapshotPixel(window, 50, 50);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Use();
        orvengine::ResetTestWindow(window);
        EXPECT_EQ(orvengine::LiveObjects(), objectsOfNewWindow) << "every control under the form went";
        EXPECT_TRUE(orvengine::FocusOf(window).IsNull());
        EXPECT_TRUE(orvengine::CaptureOf(window).IsNull());
        EXPECT_TRUE(orvengine::FocusedEditOf(window).IsNull());
        EXPECT_EQ(orvengine::WindowCursor(window), "Arrow");
        EXPECT_EQ(orvengine::WindowTooltip(window), "");
        EXPECT_EQ(orvengine::PendingLayouts(window), 0u);
        EXPECT_FALSE(orvengine::WindowRoot(window).IsNull());
        EXPECT_EQ(orvengine::SnapshotPixel(window, 50, 50), emptyPixel);
    }
    // The press held before the reset is forgotten: a control built afterwards is drawn and a
    // move captures nothing.
    ASSERT_FALSE(orvengine::AddControl(window, ORV::ORVJSObject(), "ORVButton", "button").IsNull());
    orvengine::RunWindowWork(window);
    EXPECT_GT(orvengine::LiveObjects(), objectsOfNewWindow);
    orvengine::InjectMouseMove(window, 5, 5);
    EXPECT_TRUE(orvengine::CaptureOf(window).IsNull());
}

TEST_F(TestWindowReset, AWindowThatIsGoneOrNoWindowIsLeftAlone) {
    orvengine::ResetTestWindow(ORV::ORVJSObject());
    const ORV::ORVJSObject other = orvengine::CreateTestWindow(10, 10);
    orvengine::DestroyWindow(other);
    orvengine::ResetTestWindow(other);
    EXPECT_EQ(orvengine::LiveObjects(), objectsOfNewWindow);
}

}  // namespace
