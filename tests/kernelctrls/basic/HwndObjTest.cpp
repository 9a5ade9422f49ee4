// The native-window host through the engine, with real windows of the Windows stand-in
// (offscreen): which windows show, which move onto the host's rectangle, the host's own
// visibility, the window list of a clone, the background colour and the script functions.
//
// HwndObjTest.NumbersThatNameNoWindowAreKeptButChangeNothing gives the host numbers that are no
// handle (0, -1, 0.5, 1e300, NaN, infinity): taking one for a handle unguarded is undefined
// behaviour that only the sanitizer tree (UBSan) reports, since in the release tree it gives a
// handle of no window, which changes nothing either.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "OneControlWindow.h"
#include "basic/HwndObj.h"
#include "win/App.h"

namespace {

using skintest::OneControlWindow;
using ORV::StrWrapper;

// A top-level window of the stand-in, hidden when made, far from the host's rectangle.
class NativeWindow : public win::CWnd {
public:
    NativeWindow() { CreateTopLevel(u"hosted", win::WS_POPUP, win::RECT{900, 900, 930, 920}); }
    ~NativeWindow() override {
        if (m_hWnd) DestroyWindow();
    }

    // The handle as the host takes it.
    double Number() const { return static_cast<double>(reinterpret_cast<uintptr_t>(m_hWnd)); }
    bool Visible() const { return IsWindowVisible(); }
    win::RECT Place() const {
        win::RECT rect{};
        GetWindowRect(&rect);
        return rect;
    }
};

bool operator==(const win::RECT& a, const win::RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

const win::RECT kUnmoved{900, 900, 930, 920};

class HwndObjTest : public ::testing::Test {
protected:
    HwndObjTest() {
        host = ORV::CCtrlBase(ui.control);
        // The host at 10, 20, 200 x 100 within its window.
        host.SetReLayout(ORV::ORVReLayout{0, 10, 0, 200, 0, 20, 0, 100});
        host.ReSize(true);
    }

    win::RECT HostRect() const { return win::RECT{10, 20, 210, 120}; }

    OneControlWindow ui{"ORVHwndObj", 500, 500};
    CORVHwndObj host;
    NativeWindow a, b, c;
};

TEST_F(HwndObjTest, AttachShowsTheWindowOnceWhateverItsFlag) {
    host.Attach(a.Number(), false);
    EXPECT_TRUE(a.Visible()) << "a window is shown on attach, flag or not";
    EXPECT_TRUE(host.IsAttachedHandleExits(a.Number()));
    host.ReSize();
    EXPECT_TRUE(a.Place() == kUnmoved) << "a window attached with the flag clear is not moved";

    // A second attach shows the window again but keeps the entry and its first flag.
    a.ShowWindow(win::SW_HIDE);
    host.Attach(a.Number(), true);
    EXPECT_TRUE(a.Visible());
    host.ReSize();
    EXPECT_TRUE(a.Place() == kUnmoved);
    host.Detach(a.Number());
    EXPECT_FALSE(host.IsAttachedHandleExits(a.Number())) << "one entry, removed by one Detach";
}

TEST_F(HwndObjTest, ShowingOneWindowHidesTheOthersAndKeepsTheirFlags) {
    for (NativeWindow* window : {&a, &b, &c}) host.Attach(window->Number(), true);

    host.SetWinObjVisible(b.Number(), true);
    EXPECT_FALSE(a.Visible());
    EXPECT_TRUE(b.Visible());
    EXPECT_FALSE(c.Visible());

    // The hidden windows are still in the visible set: ReSize moves all three.
    host.ReSize();
    for (NativeWindow* window : {&a, &b, &c}) EXPECT_TRUE(window->Place() == HostRect());
}

TEST_F(HwndObjTest, HidingOneWindowLeavesTheOthersAlone) {
    host.Attach(a.Number(), true);
    host.Attach(b.Number(), true);
    host.Attach(c.Number(), false);
    c.ShowWindow(win::SW_HIDE);

    host.SetWinObjVisible(b.Number(), false);
    EXPECT_TRUE(a.Visible());
    EXPECT_FALSE(b.Visible());
    EXPECT_FALSE(c.Visible());

    host.ReSize();
    EXPECT_TRUE(a.Place() == HostRect());
    EXPECT_TRUE(b.Place() == kUnmoved) << "its flag is cleared";
    EXPECT_TRUE(c.Place() == kUnmoved);
}

TEST_F(HwndObjTest, TheHostsVisibilityIsEveryWindowsAndEveryFlag) {
    host.Attach(a.Number(), true);
    host.Attach(b.Number(), false);

    host.SetVisible(false);
    EXPECT_FALSE(host.IsVisible());
    EXPECT_FALSE(a.Visible());
    EXPECT_FALSE(b.Visible());
    host.ReSize();
    EXPECT_TRUE(a.Place() == kUnmoved) << "every flag is cleared";

    host.SetVisible(true);
    EXPECT_TRUE(host.IsVisible());
    EXPECT_TRUE(a.Visible());
    EXPECT_TRUE(b.Visible());
    host.ReSize();
    EXPECT_TRUE(a.Place() == HostRect());
    EXPECT_TRUE(b.Place() == HostRect()) << "every flag is set";
}

TEST_F(HwndObjTest, DetachingLeavesTheWindowsWhereAndAsTheyWere) {
    host.Attach(a.Number(), true);
    host.Attach(b.Number(), true);
    host.ReSize();
    b.ShowWindow(win::SW_HIDE);

    host.DetachAll();
    EXPECT_FALSE(host.IsAttachedHandleExits(a.Number()));
    EXPECT_TRUE(a.Visible());
    EXPECT_FALSE(b.Visible());
    EXPECT_TRUE(a.Place() == HostRect());
    host.SetVisible(false);
    EXPECT_TRUE(a.Visible()) << "a detached window no longer follows the host";
}

TEST_F(HwndObjTest, NumbersThatNameNoWindowAreKeptButChangeNothing) {
    const double numbers[] = {0, -1, 0.5, 1e300, std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity()};
    for (double number : numbers) {
        host.Attach(number, true);
        host.SetWinObjVisible(number, true);
    }
    host.ReSize();
    host.SetVisible(false);
    EXPECT_TRUE(host.IsAttachedHandleExits(-1));
    EXPECT_FALSE(host.IsAttachedHandleExits(std::nan(""))) << "NaN equals no number, itself included";
}

TEST_F(HwndObjTest, ReSizeWithoutAListOnlyLaysTheHostOut) {
    host.SetReLayout(ORV::ORVReLayout{0, 30, 0, 50, 0, 40, 0, 60});
    host.ReSize();
    const ORV::Rect rect = host.GetRect();
    EXPECT_EQ(rect, ORV::Rect(30, 40, 80, 100));
    EXPECT_TRUE(a.Place() == kUnmoved);
}

// The clone copies the list on its first use; the source's list is its own.
TEST_F(HwndObjTest, AClonesListIsACopyOfItsSources) {
    host.Attach(a.Number(), true);
    ORV::CCtrlBase copy = host.Clone(ORV::CCtrlBase(), false, true, StrWrapper("copy"));
    ASSERT_FALSE(copy.GetJSObject().IsNull());
    CORVHwndObj clone;
    clone = copy;
    EXPECT_TRUE(clone.IsAttachedHandleExits(a.Number()));
    clone.Attach(b.Number(), true);
    clone.Detach(a.Number());
    EXPECT_TRUE(host.IsAttachedHandleExits(a.Number()));
    EXPECT_FALSE(host.IsAttachedHandleExits(b.Number()));
}

TEST_F(HwndObjTest, BackColourTurnsColourDrawingOn) {
    host.SetPropValue(StrWrapper("DrawColor"), CORVValue(false), true);
    host.SetBackColor(ORV::Color(0xff336699u));
    EXPECT_TRUE(host.GetPropValue(StrWrapper("DrawColor")).AsBool());
    EXPECT_EQ(host.GetBackColor().ToORVColor(), 0xff336699u);
    ui.Work();
    EXPECT_EQ(orvengine::SnapshotPixel(ui.window, 50, 50), 0xff336699u);
}

TEST_F(HwndObjTest, TemplateGivesALightGreyBackgroundAndThePlainDefaults) {
    EXPECT_EQ(host.GetTypeName().ToStdString(), "ORVHwndObj");
    EXPECT_EQ(host.GetPreStyleType(), 0);
    EXPECT_EQ(host.GetBackColor().ToORVColor(), 0xfff0f0f0u);
    EXPECT_EQ(orvengine::SnapshotPixel(ui.window, 50, 50), 0xfff0f0f0u);
    EXPECT_NE(CORVHwndObj().GetMemberVarDefIndex(), -1);
}

// The script functions as the engine calls them, on the object the registry made.
TEST_F(HwndObjTest, ScriptFunctionsReachTheMethods) {
    auto* object = static_cast<CORVHwndObj*>(ui.Ctrl().GetCtrlHandle(ui.control)->GetCtrlPlugIn());
    ASSERT_NE(object, nullptr);
    auto call = [&](const char* name, std::vector<CORVValue> args) {
        CORVValue function = ui.Ctrl().GetFunctionHandle(StrWrapper(name));
        EXPECT_FALSE(function.IsNull()) << name;
        CORVValue result;
        auto script = reinterpret_cast<ORV::ScriptFunction>(function.AsPtr());
        if (script) script(static_cast<IORVCtrlPlugIn*>(object), static_cast<int>(args.size()), args.data(), &result);
        return result;
    };
    call("Attach", {CORVValue(a.Number()), CORVValue(false)});
    EXPECT_TRUE(call("IsAttachedHandleExits", {CORVValue(a.Number())}).AsBool());
    call("SetWinObjVisible", {CORVValue(a.Number()), CORVValue(false)});
    EXPECT_FALSE(a.Visible());
    call("SetVisible", {CORVValue(true)});
    EXPECT_TRUE(a.Visible());
    call("ReSize", {});
    EXPECT_TRUE(a.Place() == HostRect());
    call("SetBackColor", {CORVValue(ORV::Color(0xff102030u))});
    EXPECT_EQ(call("GetBackColor", {}).AsColor().ToORVColor(), 0xff102030u);
    call("Detach", {CORVValue(a.Number())});
    call("DetachAll", {});
    EXPECT_FALSE(host.IsAttachedHandleExits(a.Number()));
}

}  // namespace
