// The button through the engine: the click as the host sees it, the background's switch between
// colour and picture, the icon's alignment and the offsets, and the normal-state text flag.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "OneControlWindow.h"
#include "basic/Button.h"
#include "frame/CtrlAccess.h"

namespace {

using skintest::CallbackLog;
using skintest::HostLog;
using skintest::OneControlWindow;
using ORV::StrWrapper;

constexpr int kCustomEventCode = 16;

class ButtonTest : public ::testing::Test {
protected:
    ButtonTest() { button = ORV::CCtrlBase(ui.control); }

    // The window is larger than the button (120 x 40), so the mouse can leave it.
    OneControlWindow ui{"ORVButton", 160, 60};
    CORVButton button;
};

TEST_F(ButtonTest, ClickRaisesItsEventAndReachesTheHostsMouseHandler) {
    HostLog mouse, custom;
    CtrlEventHandler mouseHandler = mouse.Handler(), customHandler = custom.Handler();
    button.SetMouseEvent(&mouseHandler);
    button.SetCustomEvent(&customHandler);
    CallbackLog values;
    button.SetCustomEvent_c(&values, &CallbackLog::Record);

    ui.ClickArea("Background");

    EXPECT_EQ(custom.codes, std::vector<int>{kCustomEventCode});
    // The four values are unused: 0xFFFFFFFF, read as an int.
    EXPECT_EQ(values.events, (std::vector<std::pair<int, int>>{{kCustomEventCode, -1}}));
    EXPECT_NE(std::find(mouse.codes.begin(), mouse.codes.end(), ORV::MOUSE_CLICK), mouse.codes.end());
    EXPECT_EQ(std::count(mouse.codes.begin(), mouse.codes.end(), ORV::MOUSE_CLICK), 1);
}

TEST_F(ButtonTest, PressReleasedElsewhereIsNoClick) {
    HostLog mouse, custom;
    CtrlEventHandler mouseHandler = mouse.Handler(), customHandler = custom.Handler();
    button.SetMouseEvent(&mouseHandler);
    button.SetCustomEvent(&customHandler);

    ui.Press(60, 20);
    ui.MoveTo(150, 55);
    ui.Release(150, 55);

    EXPECT_TRUE(custom.codes.empty());
    EXPECT_EQ(std::count(mouse.codes.begin(), mouse.codes.end(), ORV::MOUSE_CLICK), 0);
}

// Away from the text, so the pixel is the background's.
constexpr int kProbeX = 4, kProbeY = 4;

TEST_F(ButtonTest, LastOfBackColourAndBackImageDecidesWhatEveryStateShows) {
    const uint32_t pictureNormal = orvengine::SnapshotPixel(ui.window, kProbeX, kProbeY);
    ASSERT_NE(pictureNormal >> 24, 0u) << "the normal state shows the skin's button picture";

    // A colour on the hot state turns the whole background to colour drawing: the normal state
    // shows its own colour (the template's blue) instead of the picture.
    button.SetBackColor(ORV::UISTATE_HOT, ORV::Color(0xff00ff00u));
    EXPECT_TRUE(button.IsDrawColor());
    EXPECT_TRUE(ORV::AreaOf(button, "Background").IsDrawColor(*button.GetJSObject()));
    ui.Work();
    EXPECT_EQ(orvengine::SnapshotPixel(ui.window, kProbeX, kProbeY), 0xff0000ffu);
    ui.MoveTo(kProbeX, kProbeY);
    ui.Work();
    EXPECT_EQ(orvengine::SnapshotPixel(ui.window, kProbeX, kProbeY), 0xff00ff00u);
    EXPECT_EQ(button.GetBackColor(ORV::UISTATE_HOT).ToORVColor(), 0xff00ff00u);

    // A picture on the press state turns every state back to pictures.
    button.SetBackImage(ORV::UISTATE_PRESS, StrWrapper("module/images/button_bg.png;3 3 3 3;1 1 1 1 1;33 0 44 21;0"));
    EXPECT_FALSE(button.IsDrawColor());
    ui.MoveTo(150, 55);
    ui.Work();
    EXPECT_EQ(orvengine::SnapshotPixel(ui.window, kProbeX, kProbeY), pictureNormal);

    // The corner size and the source rectangle leave the flag alone.
    button.SetRoundSize(ORV::UISTATE_NORMAL, 4);
    button.SetBackImageSrc(ORV::UISTATE_NORMAL, StrWrapper("0 0 11 21"));
    EXPECT_FALSE(button.IsDrawColor());
}

TEST_F(ButtonTest, IconAlignmentResetsThatDirectionsOffsetProperty) {
    button.SetIconVisible(true);
    ASSERT_TRUE(button.IsIconVisible());

    button.SetIconOffset(true, 5);
    button.SetIconOffset(false, 3);
    EXPECT_EQ(button.GetIconOffset(true), 5);
    EXPECT_EQ(button.GetIconOffset(false), 3);

    button.SetIconAlignType(true, StrWrapper("right"));
    EXPECT_EQ(button.GetPropValue(StrWrapper("iIconHorValue")).AsInt(), 0);
    EXPECT_EQ(button.GetIconOffset(true), 0);
    EXPECT_EQ(button.GetIconOffset(false), 3) << "the other direction keeps its offset";

    button.SetIconAlignType(false, StrWrapper("bottom"));
    EXPECT_EQ(button.GetPropValue(StrWrapper("iIconVerValue")).AsInt(), 0);
    EXPECT_EQ(button.GetIconOffset(false), 0);

    // The icon (20 x 20) now stands in the bottom right corner of the background.
    button.ReSize(false);
    ui.Work();
    const ORV::Rect icon = ui.AreaRect("Icon"), background = ui.AreaRect("Background");
    EXPECT_EQ(icon.right, background.right);
    EXPECT_EQ(icon.bottom, background.bottom);
    EXPECT_EQ(button.GetIconWidth(), 20);
    EXPECT_EQ(button.GetIconHeight(), 20);
}

// Layout values are doubles; the getters truncate them toward zero.
TEST_F(ButtonTest, OffsetsAreTruncatedTowardZero) {
    const struct {
        double value;
        int read;
    } cases[] = {{2.9, 2}, {-2.9, -2}, {0.5, 0}, {-0.5, 0}, {7.0, 7}};
    for (const char* area : {"Text", "Icon"}) {
        ORV::CArea wrapper = ORV::AreaOf(button, area);
        CRelativeLayout* layout = wrapper.GetLayout(*button.GetJSObject(), true);
        ASSERT_NE(layout, nullptr) << area;
        for (const auto& c : cases) {
            layout->SetHorValue(c.value);
            layout->SetVerValue(-c.value);
            const bool text = std::string(area) == "Text";
            EXPECT_EQ(text ? button.GetTextOffset(true) : button.GetIconOffset(true), c.read) << area << " " << c.value;
            EXPECT_EQ(text ? button.GetTextOffset(false) : button.GetIconOffset(false), -c.read) << area << " " << c.value;
        }
    }
}

TEST_F(ButtonTest, TextVisibilityIsTheNormalStatesOnly) {
    button.SetTextVisible(false);
    EXPECT_FALSE(button.IsTextVisible());
    const ORV::UISTATE states[] = {ORV::UISTATE_NORMAL, ORV::UISTATE_HOT, ORV::UISTATE_PRESS, ORV::UISTATE_DISABLE};
    for (ORV::UISTATE state : states) {
        auto text = ORV::GraphicOf<ORV::CTextGraphic>(button, "Text", "btnText", state);
        EXPECT_EQ(text.IsVisible(*button.GetJSObject()), state != ORV::UISTATE_NORMAL) << state;
    }
    button.SetTextVisible(true);
    EXPECT_TRUE(button.IsTextVisible());
}

TEST_F(ButtonTest, TextsArePerState) {
    button.SetText(ORV::UISTATE_HOT, StrWrapper("Hot"));
    EXPECT_EQ(button.GetText(ORV::UISTATE_HOT).ToStdString(), "Hot");
    EXPECT_EQ(button.GetText(ORV::UISTATE_NORMAL).ToStdString(), "button");
}

}  // namespace
