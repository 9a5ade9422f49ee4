// The round picture through the engine: the circle's radius and centre and the square the picture
// is stretched into, for the control's sizes and sizing modes (the drawing surface's calls
// recorded); nothing drawn without a picture, its size or a positive radius; the picture path
// from the template; the clip as drawn; and the flat functions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OneControlWindow.h"
#include "OrvelleKernelCtrls.h"
#include "basic/RoundPicture.h"
#include "orv/Alloc.h"
#include "orv/MemberVars.h"


namespace {

using skintest::OneControlWindow;
using ORV::StrWrapper;

const char kPicture[] = "module/images/CustomIcon.png";  // 100 x 100
const char kWidePicture[] = "module/images/LED.png";      // 288 x 48

// The calls of one drawing: the clip to the circle and the picture stretched into its square.
std::vector<std::string> RoundDrawing(int centerX, int centerY, int radius, const char* path, int width, int height) {
    const std::string square = std::to_string(centerX - radius) + "," + std::to_string(centerY - radius) + "," +
                               std::to_string(centerX + radius) + "," + std::to_string(centerY + radius);
    return {"SaveState",
            "SetClipRound center=" + std::to_string(centerX) + "," + std::to_string(centerY) +
                " radius=" + std::to_string(radius) + " mode=1",
            "DrawImage dest=" + square + " source=0,0," + std::to_string(width) + "," + std::to_string(height) +
                " path=" + path + " mode=0",
            "RestoreState"};
}

// A round picture of the given size at the top left of a window; the template's own setters
// have run (AutoSize true, Radius 0).
struct RoundPictureWindow {
    RoundPictureWindow(int width, int height) {
        CRelativeLayout* layout = ui.Ctrl().GetLayout();
        layout->SetWidthValue(width);
        layout->SetHeightValue(height);
        ui.Ctrl().ReSize(true);
        ui.Work();
        picture = ORV::CCtrlBase(ui.control);
    }
    ~RoundPictureWindow() { orvengine::RecordRenderCalls(false); }

    std::vector<std::string> Paint() {
        orvengine::ClearRenderLog();
        orvengine::RecordRenderCalls(true);
        picture.ReDraw();
        ui.Work();
        orvengine::RecordRenderCalls(false);
        return orvengine::RenderLog();
    }

    OneControlWindow ui{"ORVRoundPicture", 320, 160};
    CORVRoundPicture picture;
};

TEST(RoundPictureTest, FreshRoundPictureFollowsItsTemplate) {
    RoundPictureWindow window(300, 100);
    CORVRoundPicture& picture = window.picture;
    EXPECT_EQ(picture.GetTypeName().ToStdString(), "ORVRoundPicture");
    EXPECT_EQ(picture.GetPreStyleType(), 6);
    EXPECT_NE(picture.GetMemberVarDefIndex(), -1);
    EXPECT_EQ(picture.GetPicturePath().ToStdString(), kPicture);
    // The engine numbers the member variables in registration order: Radius, ImagePath, AutoSize.
    EXPECT_EQ(ORV::ReadMemberVar(window.ui.control, 0).AsInt(), 0) << "from \"nRadius\", not the default 200";
    EXPECT_TRUE(ORV::ReadMemberVar(window.ui.control, 2).AsBool());
}

// The radius is half the smaller side, or with AutoSize false at most Radius; the circle stands
// at the control's centre; the whole picture is stretched into its square.
TEST(RoundPictureTest, CircleFollowsTheControlsSizeAndTheRadius) {
    const struct {
        const char* name;
        int width, height;
        bool autoSize;
        int radius;
        const char* path;
        std::vector<std::string> calls;
    } cases[] = {
        {"template size", 300, 100, true, 0, kPicture, RoundDrawing(150, 50, 50, kPicture, 100, 100)},
        {"odd square", 101, 101, true, 0, kPicture, RoundDrawing(50, 50, 50, kPicture, 100, 100)},
        {"tall", 60, 150, true, 0, kPicture, RoundDrawing(30, 75, 30, kPicture, 100, 100)},
        {"radius below half", 300, 100, false, 30, kPicture, RoundDrawing(150, 50, 30, kPicture, 100, 100)},
        {"radius above half", 300, 100, false, 80, kPicture, RoundDrawing(150, 50, 50, kPicture, 100, 100)},
        {"radius ignored with auto size", 300, 100, true, 10, kPicture, RoundDrawing(150, 50, 50, kPicture, 100, 100)},
        {"wide picture squeezed", 300, 100, true, 0, kWidePicture, RoundDrawing(150, 50, 50, kWidePicture, 288, 48)},
        {"radius 0", 300, 100, false, 0, kPicture, {}},
        {"negative radius", 300, 100, false, -20, kPicture, {}},
        {"control without height", 300, 0, true, 0, kPicture, {}},
        {"no picture", 300, 100, true, 0, "", {}},
        {"picture the engine cannot read", 300, 100, true, 0, "module/images/none.png", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RoundPictureWindow window(c.width, c.height);
        window.picture.SetAutoSize(c.autoSize);
        window.picture.SetRadius(c.radius);
        window.picture.SetPicturePath(StrWrapper(c.path));
        EXPECT_EQ(window.Paint(), c.calls);
    }
}

// "bCustomSize" false through its setter leaves Radius at the template's 0: nothing shows until
// a radius is set.
TEST(RoundPictureTest, TemplateWithoutAutoSizeShowsNothingUntilARadiusIsSet) {
    RoundPictureWindow window(300, 100);
    window.picture.SetPropValue(StrWrapper("bCustomSize"), CORVValue(false), true);
    EXPECT_TRUE(window.Paint().empty());
    window.picture.SetPropValue(StrWrapper("nRadius"), CORVValue(40), true);
    EXPECT_EQ(window.Paint(), RoundDrawing(150, 50, 40, kPicture, 100, 100));
}

// Finishing creation takes the first ";"-field of "sPictureNormalPath"; the setter takes its
// text whole.
TEST(RoundPictureTest, PicturePathComesFromTheFirstFieldOfTheTemplatesPicture) {
    RoundPictureWindow window(300, 100);
    const struct {
        const char* property;
        const char* path;
    } cases[] = {{"module/images/CustomIcon.png;2 2 2 2;1 1 1 1 1;0 0 0 0;0", kPicture}, {"", ""}, {";module/images/a.png", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.property);
        window.picture.SetPropValue(StrWrapper("sPictureNormalPath"), CORVValue(c.property), true);
        window.picture.OnFinishCreate();
        EXPECT_EQ(window.picture.GetPicturePath().ToStdString(), c.path);
    }
    window.picture.SetPicturePath(StrWrapper("a.png;1 1 1 1"));
    EXPECT_EQ(window.picture.GetPicturePath().ToStdString(), "a.png;1 1 1 1");
}

// What the clip leaves: the picture inside the circle, the corners of its square and the rest of
// the control transparent (the background colour is fully transparent).
TEST(RoundPictureTest, PictureIsClippedToTheCircle) {
    RoundPictureWindow window(300, 100);
    window.ui.Work();
    auto pixel = [&](int x, int y) { return orvengine::SnapshotPixel(window.ui.window, x, y); };
    EXPECT_EQ(pixel(150, 50) >> 24, 0xffu) << "centre";
    EXPECT_EQ(pixel(150, 95) >> 24, 0xffu) << "inside, near the bottom";
    EXPECT_EQ(pixel(103, 3), 0u) << "top left corner of the square";
    EXPECT_EQ(pixel(196, 96), 0u) << "bottom right corner of the square";
    EXPECT_EQ(pixel(60, 50), 0u) << "left of the square";
}

TEST(RoundPictureTest, FlatFunctionsDriveTheControl) {
    RoundPictureWindow window(300, 100);
    CORVRoundPicture* flat = RoundPicture_New(&window.ui.control);
    ASSERT_NE(flat, nullptr);
    const ORVStrRecord path{kWidePicture, 0};
    RoundPicture_SetPicturePath(flat, &path);
    ORVOutStrRecord out{nullptr, 0};
    RoundPicture_GetPicturePath(flat, &out);
    ASSERT_NE(out.text, nullptr);
    EXPECT_EQ(std::string(out.text), kWidePicture);
    EXPECT_EQ(out.length, std::string(kWidePicture).size());
    ORV::Free(out.text);
    RoundPicture_SetAutoSize(flat, 0);
    RoundPicture_SetRadius(flat, 20);
    EXPECT_EQ(window.Paint(), RoundDrawing(150, 50, 20, kWidePicture, 288, 48));
    RoundPicture_SetAutoSize(flat, 2);
    EXPECT_EQ(window.Paint(), RoundDrawing(150, 50, 50, kWidePicture, 288, 48)) << "any non-zero value is true";
    RoundPicture_Delete(flat);
    RoundPicture_Delete(nullptr);
}

}  // namespace
