// The user-drawn control through the engine: the host's draw function runs on every paint of the
// control with the surface and the area, a new function replaces the old one, a copy of the
// control object starts without one, and a draw function handed to the engine takes the
// graphic's place.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "OneControlWindow.h"
#include "basic/UserDraw.h"
#include "frame/CtrlAccess.h"

namespace {

using skintest::OneControlWindow;
using ORV::StrWrapper;

// What the draw functions saw, one entry per call.
struct Paint {
    char painter;
    uint64_t area;
};
std::vector<Paint> g_paints;

// Fills the area with its own colour, so the frame shows who drew.
template <char Painter, uint32_t Colour>
void DrawWith(ORV::CRender render, ORV::CArea area) {
    g_paints.push_back(Paint{Painter, area.GetJSObject().GetId()});
    render.FillRectWithColor(area.GetRect(area.GetJSObject()), ORV::Color(Colour), 0);
}
constexpr uint32_t kRed = 0xffff0000u, kBlue = 0xff0000ffu, kGreen = 0xff00ff00u;

// A draw function handed to the engine: a script function of the control's class.
bool DrawDirectly(void*, int argc, CORVValue* argv, CORVValue*) {
    ORV::CArea area(argc > 1 ? argv[1] : CORVValue());
    ORV::CRender render(argc > 0 ? argv[0] : CORVValue());
    g_paints.push_back(Paint{'d', area.GetJSObject().GetId()});
    render.FillRectWithColor(area.GetRect(area.GetJSObject()), ORV::Color(kGreen), 0);
    return true;
}

CORVValue PointerValue(void (*function)(ORV::CRender, ORV::CArea)) { return CORVValue(reinterpret_cast<void*>(function)); }

class UserDrawTest : public ::testing::Test {
protected:
    UserDrawTest() {
        g_paints.clear();
        object = static_cast<CORVUserDraw*>(ui.Ctrl().GetCtrlHandle(ui.control)->GetCtrlPlugIn());
    }

    // Asks for a frame and draws it; the pixel in the middle of the control.
    uint32_t Repaint() {
        ui.Ctrl().ReDraw();
        ui.Work();
        return orvengine::SnapshotPixel(ui.window, 50, 50);
    }
    uint64_t BackgroundId() { return ORV::AreaOf(*object, "Background").GetJSObject().GetId(); }

    OneControlWindow ui{"ORVUserDraw", 160, 120};
    CORVUserDraw* object = nullptr;  // the control's own object, which the engine paints through
};

TEST_F(UserDrawTest, PaintsNothingUntilTheHostHandsItADrawFunction) {
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(Repaint(), 0u);
    EXPECT_TRUE(g_paints.empty());
    object->SetDrawFun(CORVValue());  // a value without a pointer draws nothing either
    EXPECT_EQ(Repaint(), 0u);
}

TEST_F(UserDrawTest, EveryPaintCallsTheDrawFunctionWithTheBackgroundArea) {
    object->SetDrawFun(PointerValue(&DrawWith<'r', kRed>));
    for (int paint = 1; paint <= 3; ++paint) {
        EXPECT_EQ(Repaint(), kRed);
        ASSERT_EQ(g_paints.size(), static_cast<size_t>(paint));
        EXPECT_EQ(g_paints.back().area, BackgroundId());
    }
}

TEST_F(UserDrawTest, ANewDrawFunctionTakesOverFromTheNextPaint) {
    object->SetDrawFun(PointerValue(&DrawWith<'r', kRed>));
    Repaint();
    object->SetDrawFun(PointerValue(&DrawWith<'b', kBlue>));
    EXPECT_EQ(Repaint(), kBlue);
    ASSERT_EQ(g_paints.size(), 2u);
    EXPECT_EQ(g_paints[0].painter, 'r');
    EXPECT_EQ(g_paints[1].painter, 'b');
}

TEST_F(UserDrawTest, ScriptFunctionSetDrawFunTakesARawPointer) {
    CORVValue function = ui.Ctrl().GetFunctionHandle(StrWrapper("SetDrawFun"));
    auto script = reinterpret_cast<ORV::ScriptFunction>(function.AsPtr());
    ASSERT_NE(script, nullptr);
    CORVValue argument = PointerValue(&DrawWith<'b', kBlue>), result;
    EXPECT_TRUE(script(static_cast<IORVCtrlPlugIn*>(object), 1, &argument, &result));
    EXPECT_EQ(Repaint(), kBlue);
}

// A wrapper the host builds around the same control has a function of its own that the paint
// never reads; a copy of the control's object starts without one.
TEST_F(UserDrawTest, CopiesAndOtherWrappersHaveTheirOwnDrawFunction) {
    object->SetDrawFun(PointerValue(&DrawWith<'r', kRed>));
    CORVUserDraw copy(*object);
    copy.CustomDrawFun(ORV::CRender(), ORV::CArea());
    EXPECT_TRUE(g_paints.empty());

    CORVUserDraw wrapper;
    wrapper = ui.Ctrl();
    wrapper.SetDrawFun(PointerValue(&DrawWith<'b', kBlue>));
    EXPECT_EQ(Repaint(), kRed);
}

TEST_F(UserDrawTest, DrawFunctionHandedToTheEngineTakesTheGraphicsPlace) {
    object->SetDrawFun(PointerValue(&DrawWith<'r', kRed>));
    object->SetDrawFunPtr(CORVValue(reinterpret_cast<void*>(&DrawDirectly)));
    EXPECT_EQ(Repaint(), kGreen);
    ASSERT_EQ(g_paints.size(), 1u);
    EXPECT_EQ(g_paints[0].painter, 'd');
    EXPECT_EQ(g_paints[0].area, BackgroundId());
}

TEST_F(UserDrawTest, DrawFunctionForTheEngineNeedsTheAreaAndTheGraphic) {
    object->SetDrawFun(PointerValue(&DrawWith<'r', kRed>));
    ORV::CObjectBase().SetName(ORV::AreaOf(*object, "Background").GetJSObject(), StrWrapper("Renamed"));
    object->SetDrawFunPtr(CORVValue(reinterpret_cast<void*>(&DrawDirectly)));
    EXPECT_EQ(Repaint(), kRed) << "without the area \"Background\" nothing changed";

    // Controls of other types: one without the area, one whose "Background" has no "bgImg".
    for (const char* type : {"ORVLabel", "ORVCheckbox"}) {
        OneControlWindow other(type, 160, 120);
        const uint32_t before = orvengine::SnapshotPixel(other.window, 5, 5);
        CORVUserDraw stranger;
        stranger = other.Ctrl();
        stranger.SetDrawFunPtr(CORVValue(reinterpret_cast<void*>(&DrawDirectly)));
        other.Ctrl().ReDraw();
        other.Work();
        EXPECT_EQ(orvengine::SnapshotPixel(other.window, 5, 5), before) << type;
    }
    EXPECT_EQ(g_paints.size(), 1u) << "only the user-drawn control's own paint";
}

TEST_F(UserDrawTest, HasNoMemberVariablesAndThePlainDefaults) {
    EXPECT_EQ(object->GetTypeName().ToStdString(), "ORVUserDraw");
    EXPECT_EQ(object->GetMemberVarDefIndex(), -1);
    EXPECT_EQ(object->GetPreStyleType(), 0);
    EXPECT_EQ(ui.AreaRect("Background"), ORV::Rect(0, 0, 100, 100)) << "the area fills the 100 x 100 control";
}

}  // namespace
