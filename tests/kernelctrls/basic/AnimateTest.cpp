// The animation through the engine: frames advancing as the engine clock moves, in picture mode
// (a strip) and in gif mode (the sample GIF), stopping on Stop and not starting while hidden;
// the mode switches of SetGifPath and SetPicPath, the frame position, the loop flag, the frame
// actually drawn, the template without a byte-order mark, and the flat functions.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "OneControlWindow.h"
#include "OrvelleKernelCtrls.h"
#include "basic/Animate.h"
#include "frame/CtrlAccess.h"
#include "orv/PlugInContract.h"

extern "C" {
JsonDataFun GetJsonDataFuns(const ORV::StrWrapper& name);
}

namespace {

using skintest::OneControlWindow;
using ORV::StrWrapper;

// The sample skin's animation: six frames of 120 x 40, as a GIF and as a strip side by side.
const char kGif[] = "module/images/icon1.gif";
const char kStrip[] = "module/images/animation_strip.png";
constexpr int kFrames = 6, kFrameWidth = 120;
// The template's interval.
constexpr int kTemplateTime = 100;

class AnimateTest : public ::testing::Test {
protected:
    AnimateTest() { animate = ORV::CCtrlBase(ui.control); }

    int Frame() { return animate.GetCurFramePos(); }
    // The frame each advance of the clock leaves.
    std::vector<int> FramesAfter(const std::vector<int>& steps) {
        std::vector<int> frames;
        for (int ms : steps) {
            orvengine::AdvanceEngineClock(ms);
            frames.push_back(Frame());
        }
        return frames;
    }
    ORV::CGifGraphic Gif() { return ORV::GraphicOf<ORV::CGifGraphic>(animate, "Background", "gif", ORV::UISTATE_NORMAL); }

    OneControlWindow ui{"ORVAnimate", 160, 60};
    CORVAnimate animate;
};

// With "AutoStart" true and visible at creation it runs at once, in the mode of "IsGif" (false:
// picture mode, which plays the GIF's own frames when the strip has no xOffset).
TEST_F(AnimateTest, FreshAnimationRunsOnTheEngineClock) {
    EXPECT_EQ(animate.GetTypeName().ToStdString(), "ORVAnimate");
    EXPECT_EQ(animate.GetPreStyleType(), 0);
    EXPECT_EQ(animate.GetMemberVarDefIndex(), -1);
    EXPECT_FALSE(animate.IsGifState());
    EXPECT_TRUE(animate.IsLoopUpdateFramePos());
    EXPECT_EQ(Frame(), 0);
    EXPECT_EQ(FramesAfter({kTemplateTime - 1, 1, kTemplateTime, 4 * kTemplateTime}), (std::vector<int>{0, 1, 2, 0}));
}

// Picture mode steps the strip by its offset on its interval; Stop holds the frame whatever the
// clock does; Start counts the interval from then on.
TEST_F(AnimateTest, StripAdvancesOnItsIntervalAndStopsOnStop) {
    animate.SetPicPath(StrWrapper(kStrip), kFrameWidth, 40);
    EXPECT_FALSE(animate.IsGifState());
    EXPECT_EQ(animate.GetPropValue(StrWrapper("imagePath")).AsString().ToStdString(), kStrip);
    EXPECT_EQ(animate.GetPropValue(StrWrapper("xOffset")).AsInt(), kFrameWidth);
    EXPECT_EQ(animate.GetPropValue(StrWrapper("Time")).AsInt(), 40);
    EXPECT_EQ(FramesAfter({40, 40, 20, 20, 120}), (std::vector<int>{1, 2, 2, 3, 0}));

    animate.Stop();
    EXPECT_EQ(FramesAfter({40, 1000}), (std::vector<int>{0, 0}));
    orvengine::AdvanceEngineClock(30);
    animate.Start();
    EXPECT_EQ(FramesAfter({30, 10}), (std::vector<int>{0, 1})) << "the interval counts from Start";
}

// Gif mode plays the GIF file's frames on the template's interval.
TEST_F(AnimateTest, GifModePlaysTheFilesFrames) {
    animate.SetGifPath(StrWrapper(kGif));
    EXPECT_TRUE(animate.IsGifState());
    EXPECT_EQ(animate.GetPropValue(StrWrapper("imagePath")).AsString().ToStdString(), kGif);
    std::vector<int> expected;
    for (int frame = 1; frame <= kFrames; ++frame) expected.push_back(frame % kFrames);
    EXPECT_EQ(FramesAfter(std::vector<int>(kFrames, kTemplateTime)), expected);
}

// SetGifPath neither stops nor starts the timer; SetPicPath restarts it with the new interval.
TEST_F(AnimateTest, SetGifPathKeepsTheTimerSetPicPathRestartsIt) {
    animate.Stop();
    animate.SetGifPath(StrWrapper(kGif));
    EXPECT_EQ(FramesAfter({500}), (std::vector<int>{0})) << "still stopped";
    animate.Start();
    animate.SetGifPath(StrWrapper(kGif));
    EXPECT_EQ(FramesAfter({kTemplateTime}), (std::vector<int>{1})) << "still running";

    orvengine::AdvanceEngineClock(kTemplateTime / 2);
    animate.SetPicPath(StrWrapper(kStrip), kFrameWidth, 30);
    EXPECT_EQ(FramesAfter({29, 1}), (std::vector<int>{1, 2})) << "the new interval, counted from the call";
}

// A hidden control does not start, neither at creation with "AutoStart" nor by Start; showing
// it starts nothing; Start while visible does.
TEST_F(AnimateTest, HiddenAnimationDoesNotStart) {
    ORV::CCtrlBase hidden = ORV::CCtrlBase(orvengine::WindowRoot(ui.window)).CreateCtrlByType(StrWrapper("ORVAnimate"),
                                                                                              StrWrapper("hidden"));
    ASSERT_FALSE(hidden.GetJSObject().IsNull());
    hidden.SetVisible(false);
    hidden.FinishCreate();
    CORVAnimate control;
    control = hidden;
    orvengine::AdvanceEngineClock(kTemplateTime);
    hidden.SetVisible(true);
    orvengine::AdvanceEngineClock(kTemplateTime);
    EXPECT_EQ(control.GetCurFramePos(), 0) << "created hidden: not running";

    hidden.SetVisible(false);
    control.Start();
    hidden.SetVisible(true);
    orvengine::AdvanceEngineClock(kTemplateTime);
    EXPECT_EQ(control.GetCurFramePos(), 0) << "Start while hidden does nothing";

    // SetPicPath on a hidden control changes the mode and the properties only.
    control.SetGifState(true);
    hidden.SetVisible(false);
    control.SetPicPath(StrWrapper(kStrip), kFrameWidth, 20);
    EXPECT_FALSE(control.IsGifState());
    EXPECT_EQ(control.GetPropValue(StrWrapper("Time")).AsInt(), 20);
    hidden.SetVisible(true);
    orvengine::AdvanceEngineClock(100);
    EXPECT_EQ(control.GetCurFramePos(), 0);

    control.Start();
    orvengine::AdvanceEngineClock(20);
    EXPECT_EQ(control.GetCurFramePos(), 1);
}

// The frame position wraps into the frames; without the loop flag the timer ends on the last
// frame.
TEST_F(AnimateTest, FramePositionAndLoopFlag) {
    animate.SetPicPath(StrWrapper(kStrip), kFrameWidth, 10);
    const std::pair<int, int> positions[] = {{3, 3}, {kFrames, 0}, {kFrames + 2, 2}, {-1, kFrames - 1}};
    for (auto [set, read] : positions) {
        animate.SetCurFramePos(set);
        EXPECT_EQ(Frame(), read) << set;
    }
    animate.SetCurFramePos(2);
    animate.SetLoopUpdateFramePos(false);
    EXPECT_FALSE(animate.IsLoopUpdateFramePos());
    EXPECT_EQ(FramesAfter({20, 100, 100}), (std::vector<int>{4, kFrames - 1, kFrames - 1}));
    animate.SetLoopUpdateFramePos(true);
    EXPECT_EQ(FramesAfter({100}), (std::vector<int>{kFrames - 1})) << "the timer ended";
    animate.Start();
    EXPECT_EQ(FramesAfter({10}), (std::vector<int>{0}));
}

// The frame on screen is the frame at the position: frame n lights dot n (dark blue).
TEST_F(AnimateTest, DrawnFrameIsTheCurrentOne) {
    for (const char* path : {kStrip, kGif}) {
        SCOPED_TRACE(path);
        if (std::string(path) == kGif)
            animate.SetGifPath(StrWrapper(path));
        else
            animate.SetPicPath(StrWrapper(path), kFrameWidth, 50);
        animate.Stop();
        for (int frame : {0, 3, 5}) {
            animate.SetCurFramePos(frame);
            ui.Work();
            EXPECT_EQ(orvengine::SnapshotPixel(ui.window, 15 + frame * 18, 20), 0xff1f4e8cu) << frame;
            EXPECT_NE(orvengine::SnapshotPixel(ui.window, 15 + (frame + 1) % kFrames * 18, 20), 0xff1f4e8cu) << frame;
        }
    }
}

// The animation's template is the only kernel template stored without a byte-order mark; every
// template reaches the engine without one.
TEST(AnimateTemplate, TemplatesReachTheEngineWithoutAMark) {
    ASSERT_TRUE(orvengine::LoadPlugIn(ORV_KERNEL_PLUGIN)) << orvengine::LastError();  // runs its entry point
    const struct {
        const char* type;
        const char* file;
        bool storedWithMark;
    } cases[] = {{"ORVAnimate", "Animate.json", false},
                 {"ORVLed", "Led.json", true},
                 {"ORVProgressBar", "ProgressBar.json", true},
                 {"ORVRoundPicture", "RoundPicture.json", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        std::ifstream in(std::filesystem::path(ORV_KERNEL_TEMPLATES_DIR) / c.file, std::ios::binary);
        std::string stored{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ASSERT_FALSE(stored.empty());
        EXPECT_EQ(stored.starts_with("\xEF\xBB\xBF"), c.storedWithMark);
        JsonDataFun json = GetJsonDataFuns(StrWrapper(c.type));
        ASSERT_NE(json, nullptr);
        EXPECT_EQ(json().ToStdString(), c.storedWithMark ? stored.substr(3) : stored);
    }
}

TEST_F(AnimateTest, FlatFunctionsDriveTheControl) {
    CORVAnimate* flat = Animate_New(&ui.control);
    ASSERT_NE(flat, nullptr);
    Animate_SetGifState(flat, 2);
    EXPECT_EQ(Animate_IsGifState(flat), 1);
    Animate_SetGifState(flat, 0);
    EXPECT_EQ(Animate_IsGifState(flat), 0);

    const ORVStrRecord strip{kStrip, 0}, gif{kGif, 0};
    Animate_SetPicPath(flat, &strip, kFrameWidth, 25);
    EXPECT_EQ(Animate_IsGifState(flat), 0);
    orvengine::AdvanceEngineClock(50);
    EXPECT_EQ(Animate_GetCurFramePos(flat), 2);
    Animate_SetGifPause(flat);
    orvengine::AdvanceEngineClock(50);
    EXPECT_EQ(Animate_GetCurFramePos(flat), 2);
    Animate_SetCurFramePos(flat, 4);
    Animate_SetGifStart(flat);
    orvengine::AdvanceEngineClock(25);
    EXPECT_EQ(Animate_GetCurFramePos(flat), 5);
    Animate_SetGifPath(flat, &gif);
    EXPECT_EQ(Animate_IsGifState(flat), 1);
    EXPECT_EQ(animate.GetPropValue(StrWrapper("imagePath")).AsString().ToStdString(), kGif);

    Animate_Delete(flat);
    Animate_Delete(nullptr);
    EXPECT_TRUE(animate.IsGifState()) << "the engine control outlives the wrapper";
}

}  // namespace
