// The engine's skin window inside a native window of the Windows stand-in, as Tarnby's dialog
// holds its form: the client size (also after maximising and minimising), the pictures presented
// in the window, and the window's mouse and keyboard messages reaching the controls' host
// handlers and the browser library's window procedure.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <vector>

#include "basic/Button.h"
#include "orv/Skin.h"
#include "orvengine/InspectNative.h"
#include "weq/Inspect.h"
#include "win/App.h"
#include "win/Automation.h"
#include "win/Window.h"

namespace {

namespace automation = win::automation;

// Offscreen whatever the environment (the display is chosen at the first window).
const bool kOffscreen = [] {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    return true;
}();

class NativeWindow : public win::CWnd {
public:
    bool Create(const win::RECT& normal) { return CreateTopLevel(u"native", win::WS_POPUP, normal); }
};

void Pump() {
    win::MSG msg;
    while (win::PeekMessageW(&msg, nullptr, 0, 0, win::PM_REMOVE)) win::DispatchMessageW(&msg);
    ORVMsgLookWork();
}

void RecordCode(void* context, int code, const ORV::CCtrlBase&) { static_cast<std::vector<int>*>(context)->push_back(code); }

bool Contains(const std::vector<int>& codes, int code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

class TarnbyNativeWindow : public testing::Test {
protected:
    void SetUp() override {
        automation::SetScreenSize(1024, 700);
        ASSERT_TRUE(window.Create(win::RECT{100, 50, 740, 530}));  // a client of 640 x 480
        static IORVResource* skin = OpenSkin(ORV::StrWrapper(ORV_TARNBY_SAMPLE "/Tarnby.orv"), 0);
        ASSERT_NE(skin, nullptr);
        form = skin->CreateSkinWindow(ORV::StrWrapper("Tarnby_UI"), window.GetSafeHwnd(), 0);
        ASSERT_NE(form, nullptr);
    }
    void TearDown() override { window.DestroyWindow(); }

    win::HWND Hwnd() const { return window.GetSafeHwnd(); }
    ORV::Rect Place(const char* name) const { return orvengine::NativeControlRect(Hwnd(), name); }

    NativeWindow window;
    ORV::CORVWindow* form = nullptr;
};

TEST_F(TarnbyNativeWindow, TheFormTakesTheClientSizeAndFollowsItsChanges) {
    EXPECT_EQ(orvengine::NativeSkinWindow(Hwnd()), form->GetJSObject());
    EXPECT_EQ(Place("ORVButton_8").right, 640 - 4) << "laid out in the client, not at the form's 1280 x 800";

    window.ShowWindow(win::SW_SHOWNORMAL);
    Pump();
    automation::Frame frame = automation::LastFrame(Hwnd());
    EXPECT_EQ(frame.width, 640);
    EXPECT_EQ(frame.height, 480);
    EXPECT_GE(frame.presentCount, 1);
    EXPECT_EQ(frame.pixels[20 * 640 + 400], 0xff2b3038u) << "the form's background";

    window.ShowWindow(win::SW_SHOWMAXIMIZED);
    Pump();
    EXPECT_EQ(Place("ORVButton_8").right, 1024 - 4);
    EXPECT_EQ(Place("ORVWEQWindow1").bottom, 700);
    frame = automation::LastFrame(Hwnd());
    EXPECT_EQ(frame.width, 1024);
    EXPECT_EQ(frame.height, 700);

    window.ShowWindow(win::SW_MINIMIZE);
    Pump();
    EXPECT_EQ(Place("ORVButton_8").right, 1024 - 4) << "a minimised window keeps its layout";
    window.ShowWindow(win::SW_RESTORE);
    Pump();
    EXPECT_EQ(Place("ORVButton_8").right, 1024 - 4);
    EXPECT_EQ(automation::LastFrame(Hwnd()).width, 1024);
}

TEST_F(TarnbyNativeWindow, TheWindowsMouseAndKeysReachTheControlsAndThePages) {
    window.ShowWindow(win::SW_SHOWNORMAL);
    Pump();
    std::vector<int> mouse;
    std::vector<int> keys;
    CORVButton save;
    save = form->GetCtrlByName(ORV::StrWrapper("ORVButton_Save"));
    CtrlEventHandler mouseRecord{&mouse, &RecordCode};
    save.SetMouseEvent(&mouseRecord);
    CtrlEventHandler keyRecord{&keys, &RecordCode};
    save.SetKeyEvent(&keyRecord);
    const ORV::Rect place = Place("ORVButton_Save");
    const int x = place.GetCenterX();
    const int y = place.GetCenterY();

    automation::InjectClick(Hwnd(), x, y);
    Pump();
    EXPECT_TRUE(Contains(mouse, ORV::MOUSE_MOVEIN));
    EXPECT_TRUE(Contains(mouse, ORV::MOUSE_LBUTTONDOWN));
    EXPECT_TRUE(Contains(mouse, ORV::MOUSE_CLICK));

    mouse.clear();
    automation::InjectWheel(Hwnd(), win::WHEEL_DELTA, x, y);  // a screen position: the window is not at 0, 0
    Pump();
    EXPECT_EQ(mouse, std::vector<int>{ORV::MOUSE_WHEEL});

    automation::InjectKey(Hwnd(), 'A', true);
    automation::InjectKey(Hwnd(), 'A', false);
    automation::InjectText(Hwnd(), u"a");
    Pump();
    EXPECT_EQ(keys, (std::vector<int>{1, 2, 3})) << "down, up and the character, to the focused button";

    mouse.clear();
    win::PostMessageW(Hwnd(), win::WM_MOUSELEAVE, 0, 0);
    Pump();
    EXPECT_EQ(mouse, std::vector<int>{ORV::MOUSE_MOVEOUT});

    // Over the browser window control, the page's window procedure gets the mouse too, for the
    // skin window's own native handle, the one its browser windows were created in.
    void* ownHandle = form->GetWindowBase()->GetHWND();
    const size_t before = weq::inspect::Handler(ownHandle).messages;
    const ORV::Rect browser = Place("ORVWEQWindow1");
    automation::InjectMouseMove(Hwnd(), browser.GetCenterX(), browser.GetCenterY());
    Pump();
    EXPECT_EQ(weq::inspect::Handler(ownHandle).messages, before + 1);
}

}  // namespace
