// The title-bar form through the engine: the title text laid out between the icon and the
// leftmost visible caption button, the buttons packed at the right edge, the caption buttons'
// window commands and events (minimise always minimises), the title keeping its style, and the
// close button destroying the window after which its event still reaches the host.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "EventProbe.h"
#include "OneControlWindow.h"
#include "ScriptCall.h"
#include "OrvelleKernelCtrls.h"
#include "containers/TitleForm.h"
#include "frame/CtrlAccess.h"
#include "orv/JsCppAPIs.h"
#include "orv/Skin.h"
#include "orvengine/Inspect.h"
#include "orvengine/InspectNative.h"
#include "win/App.h"
#include "win/Automation.h"
#include "win/Window.h"

namespace {

using probetest::SkinWindow;
using skintest::CallbackLog;
using ORV::StrWrapper;
using scripttest::CallScript;

// Used as the mode beside both the width and the 40 in SetReLayout, so each number is taken as a
// fixed size.
constexpr int kTitleFormFixed = CRelativeLayout::SPACE_FASTNESS;

// Puts one title form in a skin window and records its custom events in log. The layout helpers
// read the engine's layout values directly, so a test can check a setter's result at once.
// Rectangles and clicks go through the engine window.
struct TitleFormTest : ::testing::Test {
    // 120 is the width the control gets by itself, so that value leaves the layout alone. Another
    // width is set as a fixed size, applied with ReSize, and only then is the text width worked
    // out, because it depends on the control's width.
    explicit TitleFormTest(int width = 120) {
        handle = window.Add("ORVTitleForm", "title", 0, 0);
        ORV::CCtrlBase(handle).SetCustomEvent_c(&log, CallbackLog::Record);
        title = CORVTitleForm(ORV::CCtrlBase(handle));
        if (width != 120) {
            ORV::CCtrlBase(handle).SetReLayout({0, 0, kTitleFormFixed, width, 0, 0, kTitleFormFixed, 40});
            ORV::CCtrlBase(handle).ReSize(false);
            title.SetTitleTextWidth();
        }
    }
    // Finds the area by name at each call, so the values read are those after the latest setter.
    CRelativeLayout* Layout(const char* area) {
        return ORV::CCtrlBase(handle).GetArea(StrWrapper(area), ORV::AREA_CTRL).GetLayout(handle, false);
    }
    // Start and width of the title text, as the layout holds them. A negative width therefore
    // shows up as such.
    std::pair<int, int> Text() {
        return {int(Layout("Text")->GetHorValue()), int(Layout("Text")->GetWidthValue())};
    }
    // For the caption buttons this is the distance from the control's right edge. Close at 3 with
    // a width of 14 covers 103 to 117 in a control 120 wide.
    int Hor(const char* area) { return int(Layout(area)->GetHorValue()); }
    // The picture of the maximise button in the normal UI state, which tells whether the button
    // currently offers to maximise or to restore.
    std::string MaxPicture() {
        return ORV::GraphicOf<ORV::CImageGraphic>(title, "Max", "iconImg", ORV::UISTATE_NORMAL)
            .GetPicturePath(handle)
            .ToStdString();
    }
    // Takes the events out of the log while reading them, so each call gives only what was raised
    // since the call before.
    std::vector<int> Events() {
        std::vector<int> events;
        for (const auto& [event, value] : std::exchange(log.events, {})) events.push_back(event);
        return events;
    }
    // Member variable 9, "Max" (the engine numbers a class's variables in registration order).
    bool MaxFlag() { return ORV::ReadMemberVar(handle, 8).AsBool(); }

    // Declared first because the constructor body adds the control to it. It is larger than the
    // control, so the right edge the buttons pack against is the control's 120 and not the
    // window's 300.
    SkinWindow window{300, 100};
    ORV::ORVJSObject handle;
    CORVTitleForm title;
    CallbackLog log;
};

TEST_F(TitleFormTest, IsBuiltFromItsTemplate) {
    EXPECT_EQ(title.GetTypeName().ToStdString(), "ORVTitleForm");
    EXPECT_EQ(title.GetPreStyleType(), 5);
    EXPECT_EQ(orvengine::AreaRect(handle, "top"), ORV::Rect(0, 0, 120, 25));
    EXPECT_EQ(orvengine::AreaRect(handle, "Close"), ORV::Rect(103, 5, 117, 19));
    // Min is the leftmost button, 33 from the right edge and 14 wide, so the buttons take 47. The
    // text starts at 20 behind the icon.
    EXPECT_EQ(Text(), std::make_pair(20, 53)) << "120 - (33 + 14) - 20";
    EXPECT_EQ(title.GetDragMinWidth(), -1);
    // Not the height of the "top" area, which is 25 above, so neither number can stand in for the
    // other.
    EXPECT_EQ(title.GetTopHeight(), 4);
    EXPECT_FALSE(title.GetDragable());
}

// Hiding the icon or buttons: where the text starts and how wide it is.
TEST_F(TitleFormTest, TextSpansFromTheIconToTheLeftmostButton) {
    // With Min hidden, Max at 18 is the leftmost button: 120 - (18 + 14) - 20 = 68.
    title.ShowMinIcon(false);
    EXPECT_EQ(Text(), std::make_pair(20, 68));
    // Only Close is left, at 3 from the edge: 120 - (3 + 14) - 20 = 83.
    title.ShowMaxIcon(false);
    EXPECT_EQ(Text(), std::make_pair(20, 83));
    // Both buttons come back first, so the next result shows the effect of the icon alone: the
    // text starts at 0 and gets 120 - 47 = 73.
    title.ShowMinIcon(true);
    title.ShowMaxIcon(true);
    title.ShowTitleBarIcon(false);
    EXPECT_EQ(Text(), std::make_pair(0, 73));
    title.ShowMinIcon(false);
    title.ShowMaxIcon(false);
    // With no icon and no button the text has the full 120.
    title.ShowCloseIcon(false);
    EXPECT_EQ(Text(), std::make_pair(0, 120));
}

// The properties' setters do the same.
TEST_F(TitleFormTest, PropertiesRunTheSetters) {
    // Setting the property by name has to do more than store the value: the area must be hidden
    // and the text widened from 53 to 68, just as ShowMinIcon(false) does.
    ORV::CCtrlBase(handle).SetPropValue(StrWrapper("bShowMinIcon"), CORVValue(false), true);
    EXPECT_FALSE(ORV::CCtrlBase(handle).GetArea(StrWrapper("Min"), ORV::AREA_CTRL).IsVisible(handle));
    EXPECT_EQ(Text(), std::make_pair(20, 68));
}

// The slots lie 15 apart, at 3, 18 and 33 from the right edge, for buttons 14 wide. A hidden
// button gives up its slot and those to its left move over; the order Close, Max, Min from the
// right stays.
TEST_F(TitleFormTest, ButtonsPackAtTheRightEdge) {
    title.ShowCloseIcon(false);
    EXPECT_EQ(Hor("Max"), 3);
    EXPECT_EQ(Hor("Min"), 18);
    // Min now sits at 18, so the text gets the same 68 as when Min was hidden and Max sat there.
    EXPECT_EQ(Text(), std::make_pair(20, 68));
    title.ShowCloseIcon(true);
    EXPECT_EQ(Hor("Max"), 18);
    EXPECT_EQ(Hor("Min"), 33);
    // Close is visible again and keeps slot 3, so Min moves only one slot, from 33 to 18.
    title.ShowMaxIcon(false);
    EXPECT_EQ(Hor("Min"), 18);
    title.ShowCloseIcon(false);
    EXPECT_EQ(Hor("Min"), 3);
    // The checks above read layout values. This one reads a rectangle, so the window's work is run
    // first. An offset of 3 gives 120 - 3 - 14 = 103 as the left edge, where Close normally is.
    window.Work();
    EXPECT_EQ(orvengine::AreaRect(handle, "Min"), ORV::Rect(103, 5, 117, 19));
}

// A control of 60, too narrow for the icon, the three buttons and any text.
struct NarrowTitleFormTest : TitleFormTest {
    NarrowTitleFormTest() : TitleFormTest(60) {}
};

// 60 - (33 + 14) - 20 = -7. The width is not cut off at 0.
TEST_F(NarrowTitleFormTest, ANegativeWidthIsPassedOn) { EXPECT_EQ(Text(), std::make_pair(20, -7)); }

// Two presses of the maximise button: maximised, then restored; 120 twice; the pictures go to the
// restore ones and back.
TEST_F(TitleFormTest, MaximizeTogglesTheWindow) {
    EXPECT_EQ(MaxPicture(), "module/images/icon_zuidahua.png");
    window.ClickArea(handle, "Max");
    // The numbers are the Win32 show commands: 3 is SW_MAXIMIZE, and further down 9 is SW_RESTORE
    // and 6 SW_MINIMIZE.
    EXPECT_EQ(orvengine::WindowShowCommand(window.handle), 3);
    EXPECT_EQ(MaxPicture(), "module/images/icon_huifu.png");
    EXPECT_TRUE(MaxFlag());
    window.ClickArea(handle, "Max");
    EXPECT_EQ(orvengine::WindowShowCommand(window.handle), 9);
    EXPECT_EQ(MaxPicture(), "module/images/icon_zuidahua.png");
    // Reading the events here also empties the log, so that the last check sees the double click's
    // event alone.
    EXPECT_EQ(Events(), (std::vector<int>{120, 120}));
    EXPECT_FALSE(MaxFlag());
    // Calls the control's script function by name instead of injecting mouse input. It maximises
    // like the button does but raises 110 in place of 120.
    CallScript(handle, "DBClick");
    EXPECT_EQ(orvengine::WindowShowCommand(window.handle), 3);
    EXPECT_EQ(Events(), (std::vector<int>{110}));
}

// Every press minimises (a minimised window's button cannot be pressed), whatever happened to the
// window in between.
TEST_F(TitleFormTest, MinimizeAlwaysMinimizes) {
    window.ClickArea(handle, "Min");
    EXPECT_EQ(orvengine::WindowShowCommand(window.handle), 6);
    // Restores the window without the control taking part. A button that toggled on its own record
    // of the state would restore at the next press and give 9, not 6.
    ORV::CJsCppAPIs::ShowWindow(handle, 9);  // restored from outside
    window.ClickArea(handle, "Min");
    EXPECT_EQ(orvengine::WindowShowCommand(window.handle), 6);
    EXPECT_EQ(Events(), (std::vector<int>{121, 121}));
}

// The title keeps its font, colour and offset, also for a text with the style's separator.
TEST_F(TitleFormTest, TitleTextKeepsItsStyle) {
    // The semicolon also separates the fields of the style string. If the text were cut there, "B"
    // would land in the font family's field.
    title.SetTitleText(StrWrapper("A;B"));
    const auto text = ORV::GraphicOf<ORV::CTextGraphic>(title, "Text", "TitleText", ORV::UISTATE_NORMAL);
    EXPECT_EQ(text.GetText(handle).ToStdString(), "A;B");
    EXPECT_EQ(text.GetFontFamily(handle).ToStdString(), "微软雅黑");
    EXPECT_EQ(text.GetFontSize(handle), 12);
    EXPECT_EQ(text.GetHorAlign(handle).ToStdString(), "left");
    EXPECT_EQ(text.GetStyle(handle).ToStdString(),
              "A;B;微软雅黑;12;0xff000000;left;middle;false;false;5;0;false;false;false;false;");
    EXPECT_EQ(title.GetPropValue(StrWrapper("TitleText")).AsString().ToStdString(),
              "A;B;微软雅黑;12;0xff000000;left;middle;false;false;5;0;false;false;false;false;");
    // Replacing "A;B" must remove all of it. Replacing only up to the first semicolon would leave
    // "Plain;B;" and move every later field by one.
    title.SetTitleText(StrWrapper("Plain"));
    EXPECT_EQ(text.GetStyle(handle).ToStdString(),
              "Plain;微软雅黑;12;0xff000000;left;middle;false;false;5;0;false;false;false;false;");
}

// The setter called last decides what is drawn: the colour setter switches colour drawing on and
// the image setter switches it off, so the order of the calls matters.
TEST_F(TitleFormTest, BackgroundSetters) {
    title.SetBackColor(ORV::Color(StrWrapper("0xff203040")));
    EXPECT_TRUE(title.IsDrawColor());
    EXPECT_EQ(title.GetBackColor(), ORV::Color(StrWrapper("0xff203040")));
    title.SetBackImage(StrWrapper("module/images/container/bg.png"));
    EXPECT_FALSE(title.IsDrawColor());
    EXPECT_EQ(title.GetBackImage().ToStdString(), "module/images/container/bg.png");
}

// The close button destroys the window once the click has been handled; 122 reaches the host.
TEST(TitleFormClose, DestroysTheWindowThenRaises122) {
    EXPECT_TRUE(orvengine::LoadPlugIn(ORV_KERNEL_PLUGIN));
    const ORV::ORVJSObject window = orvengine::CreateTestWindow(200, 100, ORV_SKIN_FOLDER);
    const ORV::ORVJSObject handle = orvengine::AddControl(window, ORV::ORVJSObject(), "ORVTitleForm", "title");
    orvengine::RunWindowWork(window);
    CallbackLog log;
    ORV::CCtrlBase(handle).SetCustomEvent_c(&log, CallbackLog::Record);
    // The rectangle is read before the click because the window is gone afterwards. The click goes
    // to its middle, by a move, a press and a release at the same point.
    const ORV::Rect close = orvengine::AreaRect(handle, "Close");
    const int x = (close.left + close.right) / 2, y = (close.top + close.bottom) / 2;
    orvengine::InjectMouseMove(window, x, y);
    orvengine::InjectMouseDown(window, x, y);
    orvengine::InjectMouseUp(window, x, y);
    // Asserts, because the next line reads the first entry.
    ASSERT_EQ(log.events.size(), 1u);
    EXPECT_EQ(log.events[0].first, 122);
    EXPECT_TRUE(orvengine::WindowRoot(window).IsNull()) << "the window is gone";
    // An empty type name is how these tests recognise a control that no longer exists.
    EXPECT_TRUE(ORV::CCtrlBase(handle).GetType().ToStdString().empty());
}

TEST(TitleFormFlat, NewAndDelete) {
    SkinWindow window(200, 100);
    const ORV::ORVJSObject handle = window.Add("ORVTitleForm", "title", 0, 0);
    // GetHandleObject gives a pointer to const, while the flat constructor takes a plain one,
    // hence the cast.
    CORVTitleForm* title = TitleForm_New(const_cast<ORV::ORVJSObject*>(ORV::CObjectBase().GetHandleObject(handle)));
    TitleForm_ShowMinIcon(title, 0);
    // Flags cross the flat interface as integers; 5 goes in as true and is read back as 1.
    TitleForm_SetResizeable(title, 5);
    EXPECT_EQ(TitleForm_GetResizeable(title), 1);
    TitleForm_Delete(title);
    TitleForm_Delete(nullptr);
}


// ---- in a native window of the Windows stand-in ----

namespace native {

// A popup of 120 by 40 pixels that a click on the close button may destroy before the C++ object
// goes, so the destructor asks whether the window still exists.
class NativeWindow : public win::CWnd {
public:
    NativeWindow() { CreateTopLevel(u"frame", win::WS_POPUP, win::RECT{100, 100, 220, 140}); }
    ~NativeWindow() override {
        if (win::IsWindow(m_hWnd)) DestroyWindow();
    }
};

// Loads a form from a skin file into a native window, so that the caption buttons' commands act on
// a window whose state can be queried. GoogleTest's ASSERT macros cannot be used in a constructor:
// a failed step leaves handle null, and each test asserts on it before doing anything else.
struct TitleFormNative : ::testing::Test {
    TitleFormNative() {
        EXPECT_TRUE(orvengine::LoadPlugIn(ORV_KERNEL_PLUGIN));
        // Static, so the skin is opened once and shared by the tests of this fixture that run in
        // the same process.
        static IORVResource* skin = OpenSkin(StrWrapper(ORV_TEST_DATA "/titleform.orv"), 0);
        EXPECT_NE(skin, nullptr);
        window.ShowWindow(win::SW_SHOWNORMAL);
        if (skin) form = skin->CreateSkinWindow(StrWrapper("Frame"), window.m_hWnd, 0);
        EXPECT_NE(form, nullptr);
        if (!form) return;
        skinWindow = form->GetJSObject();
        handle = form->GetCtrlByName(StrWrapper("title")).GetJSObject();
        orvengine::RunWindowWork(skinWindow);
        ORV::CCtrlBase(handle).SetCustomEvent_c(&log, CallbackLog::Record);
    }
    // Injects into the engine's skin window, not into the native one. The rectangle is read at
    // every click, since maximising can move the buttons.
    void Click(const char* area) {
        const ORV::Rect r = orvengine::AreaRect(handle, area);
        const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
        orvengine::InjectMouseMove(skinWindow, x, y);
        orvengine::InjectMouseDown(skinWindow, x, y);
        orvengine::InjectMouseUp(skinWindow, x, y);
    }
    std::vector<int> Events() {
        std::vector<int> events;
        for (const auto& [event, value] : std::exchange(log.events, {})) events.push_back(event);
        return events;
    }
    // Asks the native window, not the control, what state it is in.
    win::automation::ShowState State() { return win::automation::GetShowState(window.m_hWnd); }
    // Dispatches until the queue is empty, without waiting for new messages.
    static void PumpMessages() {
        win::MSG msg;
        while (win::PeekMessageW(&msg, nullptr, 0, 0, win::PM_REMOVE)) win::DispatchMessageW(&msg);
    }

    NativeWindow window;
    ORV::CORVWindow* form = nullptr;
    ORV::ORVJSObject skinWindow, handle;
    CallbackLog log;
};

using win::automation::ShowState;

TEST_F(TitleFormNative, MaximizeTwiceMaximizesThenRestores) {
    ASSERT_FALSE(handle.IsNull());
    Click("Max");
    EXPECT_EQ(State(), ShowState::Maximized);
    // Runs the window's work after the size change, before Click reads the button's rectangle
    // again.
    orvengine::RunWindowWork(skinWindow);
    Click("Max");
    EXPECT_EQ(State(), ShowState::Normal);
    EXPECT_EQ(Events(), (std::vector<int>{120, 120}));
    EXPECT_FALSE(ORV::ReadMemberVar(handle, 8).AsBool());
}

TEST_F(TitleFormNative, MinimizeMinimizesEveryTime) {
    ASSERT_FALSE(handle.IsNull());
    Click("Min");
    EXPECT_EQ(State(), ShowState::Minimized);
    window.ShowWindow(win::SW_RESTORE);  // restored from outside
    EXPECT_EQ(State(), ShowState::Normal);
    Click("Min");
    EXPECT_EQ(State(), ShowState::Minimized);
    EXPECT_EQ(Events(), (std::vector<int>{121, 121}));
}

TEST_F(TitleFormNative, CloseDestroysTheWindowThen122ReachesTheHost) {
    ASSERT_FALSE(handle.IsNull());
    Click("Close");
    EXPECT_EQ(Events(), (std::vector<int>{122}));
    EXPECT_FALSE(win::IsWindow(window.m_hWnd));
}

// What a host's handler of 122 sees when the close button is clicked through the native window.
struct SightAtClose {
    win::HWND hwnd = nullptr;
    const win::CWnd* host = nullptr;
    ORV::ORVJSObject skinWindow, title;
    int heard = 0;
    // These start at the opposite of what the test expects, so a handler that never runs cannot
    // make the checks pass.
    bool nativeWindowExists = true, hostHasItsWindow = true, engineShowsIt = true, formHasItsWindow = true;
    bool titleThere = false;

    // A static function, because the callback is a plain pointer; the object comes back through
    // context. Events other than 122 leave the record as it is.
    static void Record(void* context, int event, const ORV::ORVJSObject&, int, int) {
        auto* sight = static_cast<SightAtClose*>(context);
        if (event != 122) return;
        ++sight->heard;
        sight->nativeWindowExists = win::IsWindow(sight->hwnd);
        sight->hostHasItsWindow = sight->host->m_hWnd != nullptr;  // its WM_DESTROY has run
        sight->engineShowsIt = !orvengine::NativeSkinWindow(sight->hwnd).IsNull();
        // A missing base and a base without a window handle both count as the form having lost its
        // window.
        ORV::CORVWindowBase* base = ORV::CORVWindow(sight->skinWindow).GetWindowBase();
        sight->formHasItsWindow = base && base->GetHWND();
        sight->titleThere = !ORV::CCtrlBase(sight->title).GetType().ToStdString().empty();
    }
};

// The native window is gone when the close button's DestroyWindow returns, before 122: the host
// sees it gone, and no input reaches it; the form's controls stay until the click is handled.
TEST_F(TitleFormNative, TheNativeWindowIsGoneBefore122) {
    ASSERT_FALSE(handle.IsNull());
    const win::HWND hwnd = window.m_hWnd;
    // Fills the first four members in their declared order; the counter and the flags keep their
    // initial values. The handle is copied beforehand because the host's own member is cleared
    // when the window goes.
    SightAtClose sight{hwnd, &window, skinWindow, handle};
    ORV::CCtrlBase(handle).SetCustomEvent_c(&sight, SightAtClose::Record);
    const ORV::Rect close = orvengine::AreaRect(handle, "Close");
    // The click enters through the native window this time, unlike Click, which hands the input to
    // the engine directly.
    win::automation::InjectClick(hwnd, close.GetCenterX(), close.GetCenterY());
    PumpMessages();
    EXPECT_EQ(sight.heard, 1);
    EXPECT_FALSE(sight.nativeWindowExists);
    EXPECT_FALSE(sight.hostHasItsWindow);
    EXPECT_FALSE(sight.engineShowsIt);
    EXPECT_FALSE(sight.formHasItsWindow);
    EXPECT_TRUE(sight.titleThere) << "the dispatch that runs still reaches the form's controls";
    // titleThere was noted inside the handler, while this is read after the click has ended.
    // Together they show that the form outlives its native window until the dispatch returns.
    EXPECT_TRUE(orvengine::WindowRoot(skinWindow).IsNull()) << "the form goes when the click is handled";
    EXPECT_FALSE(win::PostMessageW(hwnd, win::WM_LBUTTONDOWN, 0, 0)) << "no input reaches it";
}

}  // namespace native

}  // namespace
