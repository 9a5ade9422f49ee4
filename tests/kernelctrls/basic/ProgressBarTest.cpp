// The progress bar through the engine: the value clamped into the range, the bar's width in
// whole percent (also for ranges without span and for ranges that overflow 32 bits), the text of
// the value, the value read from a text, the range setters, the gap, the switch between colour
// and picture, the font and the flat functions.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "OneControlWindow.h"
#include "OrvelleKernelCtrls.h"
#include "basic/ProgressBar.h"
#include "frame/CtrlAccess.h"
#include "orv/Alloc.h"
#include "orv/MemberVars.h"
#include "orv/ScriptFunction.h"


namespace {

using skintest::OneControlWindow;
using ORV::StrWrapper;

// The engine numbers a class's member variables from 0 in registration order.
enum ProgressVar { kMinStart, kMaxEnd, kCurValue };

class ProgressBarTest : public ::testing::Test {
protected:
    ProgressBarTest() { bar = ORV::CCtrlBase(ui.control); }

    int Var(int index) { return ORV::ReadMemberVar(ui.control, index).AsInt(); }
    CRelativeLayout* ForegroundLayout() { return ORV::AreaOf(bar, "Foreground").GetLayout(ui.control, true); }
    int Width() { return ORV::Truncated(ForegroundLayout()->GetWidthValue()); }
    std::string Text() {
        return ORV::GraphicOf<ORV::CTextGraphic>(bar, "text", "ProgressText", ORV::UISTATE_NORMAL).GetText(ui.control).ToStdString();
    }
    void Script(const char* name, std::vector<CORVValue> args) {
        auto function = reinterpret_cast<ORV::ScriptFunction>(bar.GetCtrlBase()->GetFunctionHandle(StrWrapper(name)).AsPtr());
        IORVCtrlPlugIn* object = ui.control.GetCtrlHandle()->GetCtrlPlugIn();
        ASSERT_TRUE(function && object) << name;
        CORVValue result;
        EXPECT_TRUE(function(object, static_cast<int>(args.size()), args.data(), &result)) << name;
    }
    // The range as the two script functions store it: without a test.
    void StoreRange(int minimum, int maximum) {
        Script("SetMinValue", {CORVValue(minimum)});
        Script("SetMaxValue", {CORVValue(maximum)});
    }

    OneControlWindow ui{"ORVProgressBar", 320, 40};
    CORVProgressBar bar;
};

// The template's setters ran with its values: half full in 0 to 100, the text 50%.
TEST_F(ProgressBarTest, FreshBarIsHalfFull) {
    EXPECT_EQ(bar.GetTypeName().ToStdString(), "ORVProgressBar");
    EXPECT_EQ(bar.GetPreStyleType(), 2);
    EXPECT_EQ(Var(kMinStart), 0);
    EXPECT_EQ(Var(kMaxEnd), 100);
    EXPECT_EQ(bar.GetProgress(), 50);
    EXPECT_EQ(Width(), 50);
    EXPECT_EQ(Text(), "50%");
    EXPECT_EQ(ui.AreaRect("Foreground"), ORV::Rect(0, 0, 150, 15));
    EXPECT_EQ(ui.AreaRect("Background"), ORV::Rect(0, 0, 300, 15));
}

// The value is clamped into the range; the width is its whole percentage of the range, computed
// without overflow, and 0 for a range without span (no division); the text is the value.
TEST_F(ProgressBarTest, WidthAndTextFollowTheValueInTheRange) {
    const struct {
        int minimum, maximum, value;
        int stored, width;
        const char* text;
    } cases[] = {
        {0, 100, 150, 100, 100, "100%"},
        {0, 100, -5, 0, 0, "0%"},
        {0, 100, 0, 0, 0, "0%"},
        {0, 100, 50, 50, 50, "50%"},
        {0, 200, 150, 150, 75, "150%"},
        {-50, 50, 0, 0, 50, "0%"},
        {0, 3, 1, 1, 33, "1%"},
        {10, 10, 7, 10, 0, "10%"},     // no span: width 0, the value still shown
        {150, 100, 20, 150, 0, "150%"}, // minimum above maximum: every value is the minimum
        {INT_MIN, INT_MAX, 0, 0, 50, "0%"},
        {INT_MIN, INT_MAX, INT_MAX, INT_MAX, 100, "2147483647%"},
        {INT_MIN, INT_MAX, INT_MIN, INT_MIN, 0, "-2147483648%"},
        {-2000000000, 2000000000, 1000000000, 1000000000, 75, "1000000000%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.minimum) + " to " + std::to_string(c.maximum) + ", value " + std::to_string(c.value));
        StoreRange(c.minimum, c.maximum);
        bar.SetProgress(c.value);
        EXPECT_EQ(bar.GetProgress(), c.stored);
        EXPECT_EQ(Width(), c.width);
        EXPECT_EQ(Text(), c.text);
        ui.Work();
        EXPECT_EQ(ui.AreaRect("Foreground").GetWidth(), 300 * c.width / 100);
    }
}

TEST_F(ProgressBarTest, SetRangeTakesOnlyARangeWithSpan) {
    bar.SetProgress(80);
    for (auto [minimum, maximum] : {std::pair{10, 10}, {20, 10}}) {
        bar.SetRange(minimum, maximum);
        EXPECT_EQ(Var(kMinStart), 0);
        EXPECT_EQ(Var(kMaxEnd), 100);
        EXPECT_EQ(bar.GetProgress(), 80);
        EXPECT_EQ(Width(), 80);
    }
    bar.SetRange(0, 50);
    EXPECT_EQ(bar.GetProgress(), 50);
    EXPECT_EQ(Width(), 100);
    EXPECT_EQ(Text(), "50%");
}

// "SetProgressValue", the setter of "sText", reads the value from the text part of a text style:
// blanks, a sign and digits; anything else gives 0; beyond 32 bits the nearer end of the range.
TEST_F(ProgressBarTest, ValueFromATextIsItsFirstFieldsLeadingNumber) {
    StoreRange(INT_MIN, INT_MAX);
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"50;微软雅黑;12;0xffff0000;center;middle;false;false;0;0;false;false;false;false;", 50},
        {"75;微软雅黑;12", 75},
        {"abc;12", 0},
        {"", 0},
        {";75", 0},
        {"  42abc", 42},
        {" \t-17;", -17},
        {"+8", 8},
        {"-", 0},
        {"99999999999;", INT_MAX},
        {"-99999999999999999999999", INT_MIN},
        {"2147483648", INT_MAX},
        {"-2147483648", INT_MIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        bar.SetProgress(123);
        Script("SetProgressValue", {CORVValue(c.text)});
        EXPECT_EQ(bar.GetProgress(), c.value);
    }
    // A value from a text is clamped into the range like any other.
    StoreRange(0, 100);
    Script("SetProgressValue", {CORVValue("250;")});
    EXPECT_EQ(bar.GetProgress(), 100);
    EXPECT_EQ(Text(), "100%");
}

// "FinishCreate" completes the control and takes the value from "sText".
TEST_F(ProgressBarTest, FinishCreateTakesTheValueOfTheTextStyle) {
    bar.SetPropValue(StrWrapper("sText"), CORVValue("64;微软雅黑;12;0xffff0000;center;middle;"), false);
    EXPECT_EQ(bar.GetProgress(), 50) << "set without its setter";
    Script("FinishCreate", {});
    EXPECT_EQ(bar.GetProgress(), 64);
    EXPECT_EQ(Text(), "64%");
}

TEST_F(ProgressBarTest, RangeScriptFunctionsStoreOneEndAndApplyTheValue) {
    bar.SetProgress(80);
    Script("SetMaxValue", {CORVValue(60)});
    EXPECT_EQ(Var(kMaxEnd), 60);
    EXPECT_EQ(bar.GetProgress(), 60);
    Script("SetMinValue", {CORVValue(150)});
    EXPECT_EQ(Var(kMinStart), 150);
    bar.SetProgress(10);
    EXPECT_EQ(bar.GetProgress(), 150);
    EXPECT_EQ(Width(), 0);
}

// A hidden text is left alone; shown again it keeps the old value until the next one.
TEST_F(ProgressBarTest, HiddenTextKeepsTheOldValue) {
    bar.SetTextVisible(false);
    EXPECT_FALSE(bar.GetTextVisible());
    bar.SetProgress(70);
    EXPECT_EQ(bar.GetProgress(), 70);
    EXPECT_EQ(Width(), 70);
    EXPECT_EQ(Text(), "50%");
    EXPECT_FALSE(ORV::AreaOf(bar, "text").IsVisible(ui.control)) << "the area follows \"bShowText\"";
    bar.SetTextVisible(true);
    EXPECT_EQ(Text(), "50%");
    bar.SetProgress(71);
    EXPECT_EQ(Text(), "71%");
}

// The gap insets the foreground at the left, the top and the bottom.
TEST_F(ProgressBarTest, GapInsetsTheForeground) {
    bar.SetGap(3);
    EXPECT_EQ(bar.GetGap(), 3);
    CRelativeLayout* layout = ForegroundLayout();
    EXPECT_EQ(layout->GetHorValue(), 3);
    EXPECT_EQ(layout->GetVerValue(), 3);
    EXPECT_EQ(layout->GetHeightValue(), 3);
    bar.ReSize(true);
    ui.Work();
    EXPECT_EQ(ui.AreaRect("Foreground"), ORV::Rect(3, 3, 153, 12));
}

// The last of the colour and the picture setters of a part decides how it is drawn.
TEST_F(ProgressBarTest, LastSetterOfAPartDecidesColourOrPicture) {
    const int backX = 250, foreX = 20, y = 7;
    bar.SetBackColor(ORV::Color(0xff112233u));
    bar.SetForeColor(ORV::Color(0xff445566u));
    ui.Work();
    EXPECT_EQ(bar.GetBackColor().ToORVColor(), 0xff112233u);
    EXPECT_EQ(bar.GetForeColor().ToORVColor(), 0xff445566u);
    EXPECT_EQ(orvengine::SnapshotPixel(ui.window, backX, y), 0xff112233u);
    EXPECT_EQ(orvengine::SnapshotPixel(ui.window, foreX, y), 0xff445566u);

    bar.SetBackImage(StrWrapper("module/images/ProgressBar_Border.png"));
    bar.SetForeImage(StrWrapper("module/images/none.png"));
    ui.Work();
    EXPECT_FALSE(bar.GetPropValue(StrWrapper("bgDrawColor")).AsBool());
    EXPECT_FALSE(bar.GetPropValue(StrWrapper("frontDrawColor")).AsBool());
    EXPECT_EQ(bar.GetBackImage().ToStdString(), "module/images/ProgressBar_Border.png");
    EXPECT_EQ(bar.GetForeImage().ToStdString(), "module/images/none.png");
    EXPECT_NE(orvengine::SnapshotPixel(ui.window, backX, y), 0xff112233u) << "the trough picture again";
    EXPECT_NE(orvengine::SnapshotPixel(ui.window, foreX, y), 0xff445566u) << "a missing picture draws nothing";
    EXPECT_EQ(orvengine::SnapshotPixel(ui.window, foreX, y), orvengine::SnapshotPixel(ui.window, backX, y));
}

// The font setters change the text graphic, not the property "sText".
TEST_F(ProgressBarTest, FontIsTheTextGraphics) {
    const std::string style = bar.GetPropValue(StrWrapper("sText")).AsString().ToStdString();
    bar.SetFontSize(20);
    bar.SetFontColor(ORV::Color(0xff00aa00u));
    EXPECT_EQ(bar.GetFontSize(), 20);
    EXPECT_EQ(bar.GetFontColor().ToORVColor(), 0xff00aa00u);
    EXPECT_EQ(bar.GetPropValue(StrWrapper("sText")).AsString().ToStdString(), style);
}

TEST_F(ProgressBarTest, FlatFunctionsDriveTheControl) {
    CORVProgressBar* flat = ProgressBar_New(&ui.control);
    ASSERT_NE(flat, nullptr);
    ProgressBar_SetRange(flat, 0, 200);
    ProgressBar_SetProgress(flat, 150);
    EXPECT_EQ(ProgressBar_GetProgress(flat), 150);
    EXPECT_EQ(Width(), 75);
    ProgressBar_SetBackColor(flat, 0xff0000ffu);
    EXPECT_EQ(ProgressBar_GetBackColor(flat), 0xff0000ffu);
    ProgressBar_SetTextVisible(flat, 2);
    EXPECT_EQ(ProgressBar_GetTextVisible(flat), 1);

    // The count excludes the terminating NUL.
    ORVOutStrRecord out{nullptr, 0};
    ProgressBar_GetBackImage(flat, &out);
    ASSERT_NE(out.text, nullptr);
    EXPECT_EQ(std::string(out.text), "module/images/ProgressBar_Border.png");
    EXPECT_EQ(out.length, std::string("module/images/ProgressBar_Border.png").size());
    const ORVStrRecord fore{"module/images/a.png", 0};
    ProgressBar_SetForeImage(flat, &fore);
    ProgressBar_GetForeImage(flat, &out);
    EXPECT_EQ(std::string(out.text), "module/images/a.png");
    EXPECT_EQ(out.length, 19u);
    ORV::Free(out.text);

    ProgressBar_Delete(flat);
    ProgressBar_Delete(nullptr);
    EXPECT_EQ(bar.GetProgress(), 150) << "the engine control outlives the wrapper";
}

}  // namespace
