// The browser window control in skin windows: creating its browser window, the skin window's
// procedure and handler, elements, background settings, background resize and painting.
#include "WebTestSupport.h"
#include "orv/Skin.h"

namespace {

using webtest::WebTest;

class WebWindowTest : public WebTest {
protected:
    // Places a control of the form at x, y with a fixed size and lays the window out.
    void Place(const ORV::ORVJSObject& control, int x, int y, int width, int height,
               const ORV::ORVJSObject& skin = {}) {
        ORV::CCtrlBase c(control);
        c.SetWidth(width);
        c.SetHeight(height);
        c.SetX(x);
        c.SetY(y);
        orvengine::RunWindowWork(skin.GetId() ? skin : window);
    }
    static CORVWEQWindow* PlugInObject(const ORV::ORVJSObject& web) {
        return static_cast<CORVWEQWindow*>(ObjectOf(web));
    }
};

ORV::ORVReLayout LayoutOf(int first) {
    return ORV::ORVReLayout{first, first + 1, first + 2, first + 3, first + 4, first + 5, first + 6, first + 7};
}

TEST_F(WebWindowTest, CreationMakesTheBrowserWindowAndHandsOverItsProcedure) {
    const ORV::ORVJSObject web = AddWebWindow();
    const int id = IdOf(web);
    ASSERT_NE(id, -1);
    const weq::inspect::WindowState state = weq::inspect::Window(id);
    EXPECT_TRUE(state.widget);
    ORV::CORVWindowBase* base = ORV::CORVWindow(window).GetWindowBase();
    ASSERT_NE(base, nullptr);
    EXPECT_NE(base->GetHWND(), nullptr);  // an offscreen skin window has its own native handle too
    EXPECT_EQ(state.native, base->GetHWND());
    EXPECT_TRUE(state.offscreen);
    EXPECT_FALSE(state.popup);
    EXPECT_EQ(state.frameRate, 0);
    EXPECT_TRUE(state.transparent);
    EXPECT_NE(state.userData, nullptr);
    // The template's background settings reached the library.
    EXPECT_TRUE(state.drawColor);
    EXPECT_EQ(state.bgRed + state.bgGreen + state.bgBlue, 3 * 255);
    EXPECT_FLOAT_EQ(state.bgAlpha, 1.0f);
    // The first background resize gave it the control's place and size.
    EXPECT_EQ(std::vector<int>({state.x, state.y, state.width, state.height}), std::vector<int>({0, 0, 400, 400}));

    EXPECT_NE(base->GetWEQWindowProc(), nullptr);
    EXPECT_NE(base->GetWEQClientHandler(), nullptr);
    EXPECT_TRUE(weq::inspect::Handler(base->GetHWND()).hasPaintCallback);
}

TEST_F(WebWindowTest, SecondFinishCreateDoesNothing) {
    const ORV::ORVJSObject web = AddWebWindow();
    const int id = IdOf(web);
    PlugInObject(web)->OnFinishCreate();
    EXPECT_EQ(IdOf(web), id);
    EXPECT_EQ(weq::inspect::Library().windowIds, std::vector<int>({id}));
}

// Counts the paints of a test's own callback.
int g_testPaints = 0;
void CountPaint(WEQWindow) { ++g_testPaints; }

TEST_F(WebWindowTest, TwoWindowsInOneSkinWindowShareTheProcedureButNotTheBrowserWindow) {
    const ORV::ORVJSObject first = AddWebWindow("first");
    ORV::CORVWindowBase* base = ORV::CORVWindow(window).GetWindowBase();
    void* procedure = base->GetWEQWindowProc();
    void* handler = base->GetWEQClientHandler();
    // Only the first window registers the paint callback: one registered by the test stays.
    SetClientHandlerDrawPaintCallback(static_cast<WEQClientHandler>(handler), &CountPaint, nullptr);
    const ORV::ORVJSObject second = AddWebWindow("second");
    EXPECT_EQ(base->GetWEQWindowProc(), procedure);
    EXPECT_EQ(base->GetWEQClientHandler(), handler);
    EXPECT_NE(IdOf(first), IdOf(second));
    EXPECT_TRUE(weq::inspect::Window(IdOf(first)).widget);
    EXPECT_TRUE(weq::inspect::Window(IdOf(second)).widget);
    g_testPaints = 0;
    WEQ_DoMessageLoopWork();
    EXPECT_EQ(g_testPaints, 2);
}

// Each paint reaches the "bk" graphic of the control that created the window.
TEST_F(WebWindowTest, EachPaintReachesItsOwnControl) {
    const ORV::ORVJSObject left = AddWebWindow("left");
    const ORV::ORVJSObject right = AddWebWindow("right");
    Place(left, 0, 0, 100, 100);
    Place(right, 200, 0, 100, 100);
    SetProp(left, "BgColor", CORVValue("0xffff0000"));
    SetProp(right, "BgColor", CORVValue("0xff0000ff"));
    // The engine draws the colour itself until a bitmap arrives: the page's drawing shows that
    // the bitmap came.
    Eval(IdOf(left), "weqCanvas.fillRect(0, 0, 50, 100, '#00ff00')");
    Eval(IdOf(right), "weqCanvas.fillRect(50, 0, 50, 100, '#ffff00')");
    WEQ_DoMessageLoopWork();
    orvengine::RunWindowWork(window);
    EXPECT_EQ(orvengine::SnapshotPixel(window, 25, 50), 0xff00ff00u);
    EXPECT_EQ(orvengine::SnapshotPixel(window, 75, 50), 0xffff0000u);
    EXPECT_EQ(orvengine::SnapshotPixel(window, 225, 50), 0xff0000ffu);
    EXPECT_EQ(orvengine::SnapshotPixel(window, 275, 50), 0xffffff00u);
}

TEST_F(WebWindowTest, ChildThatFinishesFirstGivesTheWindowItsId) {
    const ORV::ORVJSObject root = orvengine::WindowRoot(window);
    const ORV::ORVJSObject web = Build(root, "ORVWEQWindow", "web");
    const ORV::ORVJSObject probe = Build(web, "ORVWEQProbe", "probe");
    SetProp(probe, "Title", CORVValue("early"), false);
    Complete(probe);
    const int id = Probe(probe).WindowId();
    ASSERT_NE(id, -1);
    EXPECT_EQ(IdOf(web), id);
    EXPECT_FALSE(weq::inspect::Window(id).widget);
    Complete(web);
    EXPECT_EQ(IdOf(web), id);
    EXPECT_TRUE(weq::inspect::Window(id).widget);
    EXPECT_EQ(weq::inspect::Library().windowIds, std::vector<int>({id}));
    // ReloadWEQCtrls built the element's object again and ran its stored replay once more.
    EXPECT_EQ(Calls(id, "WEQProbe1"), (std::vector<webtest::PageCall>{{"SetTitle", {"early"}}}));
}

TEST_F(WebWindowTest, AddCtrlNamesElementsAndKeepsEachTypeOnce) {
    const ORV::ORVJSObject web = AddWebWindow();
    CORVWEQWindow wrapper = WebWindow(web);
    EXPECT_EQ(wrapper.AddCtrl(ORV::StrWrapper("WEQLabel"), ORV::StrWrapper(""), LayoutOf(10)), "WEQLabel1");
    EXPECT_EQ(wrapper.AddCtrl(ORV::StrWrapper("WEQLabel"), ORV::StrWrapper("WEQLabel1"), LayoutOf(0)), "WEQLabel2");
    EXPECT_EQ(wrapper.AddCtrl(ORV::StrWrapper("WEQGaugeSimple"), ORV::StrWrapper(""), LayoutOf(0)),
              "WEQGaugeSimple1");
    std::vector<std::string> types;
    for (const ORV::StrWrapper& type : *wrapper.GetCtrlTypeList()) types.push_back(type.ToStdString());
    EXPECT_EQ(types, (std::vector<std::string>{"WEQLabel", "WEQGaugeSimple"}));
    const auto label = ElementNamed(IdOf(web), "WEQLabel1");
    ASSERT_TRUE(label);
    // The layout's eight values in the order of ORVReLayout.
    const weq::inspect::Layout& l = label->layout;
    EXPECT_EQ(std::vector<int>({l.horAlign, l.horValue, l.horSpaceType, l.widthValue, l.verAlign, l.verValue,
                                l.verSpaceType, l.heightValue}),
              std::vector<int>({10, 11, 12, 13, 14, 15, 16, 17}));
    EXPECT_EQ(ElementNamed(IdOf(web), "WEQLabel2")->parent, "WEQLabel1");
}

TEST_F(WebWindowTest, ElementNamesOfOtherControls) {
    ASSERT_TRUE(orvengine::LoadPlugIn(ORV_KERNEL_PLUGIN)) << orvengine::LastError();
    const ORV::ORVJSObject web = AddWebWindow();
    const ORV::ORVJSObject probe = AddProbe(web);
    ORV::ORVJSObject radio = Add("ORVRadiobox", "radio", probe);
    CallScript(radio, "SetData", CORVValue("not an element"));
    ASSERT_EQ(CallScript(radio, "GetData").AsString().ToStdString(), "not an element");
    CORVWEQWindow wrapper = WebWindow(web);
    // A browser-drawn control's element name; the window's own (none); a kernel control keeps
    // none, whatever its own variable in that slot holds.
    ORV::ORVJSObject probeHandle = probe;
    EXPECT_EQ(wrapper.GetWEQCtrlName(&probeHandle).ToStdString(), "WEQProbe1");
    ORV::ORVJSObject webHandle = web;
    EXPECT_EQ(wrapper.GetWEQCtrlName(&webHandle).ToStdString(), "");
    EXPECT_EQ(wrapper.GetWEQCtrlName(&radio).ToStdString(), "");
    wrapper.SetWEQCtrlName(&radio, ORV::StrWrapper("x"));
    EXPECT_EQ(wrapper.GetWEQCtrlName(&radio).ToStdString(), "");
    EXPECT_EQ(wrapper.GetWEQCtrlName(nullptr).ToStdString(), "");
}

TEST_F(WebWindowTest, RemoveCtrlRemovesTheControlsElementsDeepestFirst) {
    ASSERT_TRUE(orvengine::LoadPlugIn(ORV_KERNEL_PLUGIN)) << orvengine::LastError();
    const ORV::ORVJSObject web = AddWebWindow();
    ORV::ORVJSObject outer = AddProbe(web, "outer");
    const ORV::ORVJSObject inner = AddProbe(outer, "inner");
    const ORV::ORVJSObject radio = Add("ORVRadiobox", "radio", inner);
    const ORV::ORVJSObject deepest = AddProbe(radio, "deepest");
    const ORV::ORVJSObject other = AddProbe(web, "other");
    const int id = IdOf(web);
    ASSERT_EQ(weq::inspect::Elements(id).size(), 4u);
    // Under a kernel control the parent element is none.
    EXPECT_EQ(ElementNamed(id, ElementOf(inner))->parent, ElementOf(outer));
    EXPECT_EQ(ElementNamed(id, ElementOf(deepest))->parent, "");
    WebWindow(web).RemoveCtrl(&outer, ORV::StrWrapper(ElementOf(outer)));
    const std::vector<weq::inspect::Element> left = weq::inspect::Elements(id);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].name, ElementOf(other));
}

TEST_F(WebWindowTest, SetCtrlLayoutReplacesAKnownElementsLayout) {
    const ORV::ORVJSObject web = AddWebWindow();
    const ORV::ORVJSObject probe = AddProbe(web);
    CORVWEQWindow wrapper = WebWindow(web);
    wrapper.SetCtrlLayout(ORV::StrWrapper(ElementOf(probe)), LayoutOf(20));
    EXPECT_EQ(ElementNamed(IdOf(web), ElementOf(probe))->layout.heightValue, 27);
    wrapper.SetCtrlLayout(ORV::StrWrapper("WEQNothing1"), LayoutOf(20));  // no element: nothing
    EXPECT_EQ(weq::inspect::Elements(IdOf(web)).size(), 1u);
}

TEST_F(WebWindowTest, WithoutABrowserWindowNothingReachesTheLibrary) {
    ORV::ORVJSObject web = Build(orvengine::WindowRoot(window), "ORVWEQWindow", "web");
    CORVWEQWindow wrapper = WebWindow(web);
    ASSERT_EQ(wrapper.GetWEQWindowID(), -1);
    wrapper.LoadURL(ORV::StrWrapper("/tmp/nothing.html"));
    wrapper.SetTitle(ORV::StrWrapper("title"));
    wrapper.SetDrawColor(false);
    wrapper.SetBgImage(ORV::StrWrapper("a.png"));
    wrapper.SetCtrlPropsByName(ORV::StrWrapper("WEQProbe1"), ORV::StrWrapper("x();"));
    wrapper.RemoveCtrl(&web, ORV::StrWrapper("WEQProbe1"));
    EXPECT_TRUE(weq::inspect::Library().windowIds.empty());
    EXPECT_EQ(wrapper.GetWEQWindowID(), -1);
}

TEST_F(WebWindowTest, PageLoadTitleAndCallbacks) {
    const ORV::ORVJSObject web = AddWebWindow();
    const int id = IdOf(web);
    CORVWEQWindow wrapper = WebWindow(web);
    const std::string page = WriteFile("page.html", "<script>var loaded = 'yes';</script>");
    wrapper.LoadURL(ORV::StrWrapper(page));
    EXPECT_EQ(Eval(id, "loaded"), "yes");
    SetProp(web, "sTextContent", CORVValue("编辑器"));
    EXPECT_EQ(weq::inspect::Window(id).title, "编辑器");
    wrapper.SetWEQCtrlCustomEvent(1, [](const CWEQArray& args) {
        const char16_t* text = WEQ_Value_GetWString(WEQ_Array_GetValue(args.Get(), 0));
        return CWEQValue(WEQ_Value_CreateInt(text && text[0] == u'c' ? 7 : 0));
    });
    EXPECT_EQ(Eval(id, "weqCallback(1, 'colour')"), "7");
}

TEST_F(WebWindowTest, BackgroundSettingsPushTheGraphicsValues) {
    const ORV::ORVJSObject web = AddWebWindow();
    const int id = IdOf(web);
    SetProp(web, "BgColor", CORVValue("0x80112233"));
    weq::inspect::WindowState state = weq::inspect::Window(id);
    EXPECT_EQ(std::vector<int>({state.bgRed, state.bgGreen, state.bgBlue}), std::vector<int>({0x11, 0x22, 0x33}));
    EXPECT_NEAR(state.bgAlpha, 128 / 255.0, 1e-6);
    // The text is not read: the graphic's colour (the property's) is what goes.
    SetWEQWindowBgColor(id, 1, 2, 3, 0.5f);
    WebWindow(web).SetBgColor(ORV::StrWrapper("0xff00ff00"));
    EXPECT_EQ(weq::inspect::Window(id).bgGreen, 0x22);
    // A property without a colour pushes nothing.
    SetWEQWindowBgColor(id, 1, 2, 3, 0.5f);
    SetProp(web, "BgColor", CORVValue(""));
    EXPECT_EQ(weq::inspect::Window(id).bgRed, 1);

    SetProp(web, "DrawColor", CORVValue(false));
    EXPECT_FALSE(weq::inspect::Window(id).drawColor);
    SetProp(web, "BgImagePath", CORVValue("back.png"));
    EXPECT_EQ(weq::inspect::Window(id).bgImagePath, "back.png");
}

TEST_F(WebWindowTest, DefaultColourIsPushedForAnyText) {
    const ORV::ORVJSObject web = AddWebWindow();
    const int id = IdOf(web);
    SetWEQWindowBgColor(id, 1, 2, 3, 0.5f);
    WebWindow(web).SetBgColor(ORV::StrWrapper("0xff00ff00"));
    const weq::inspect::WindowState state = weq::inspect::Window(id);
    EXPECT_EQ(std::vector<int>({state.bgRed, state.bgGreen, state.bgBlue}), std::vector<int>({255, 255, 255}));
    EXPECT_FLOAT_EQ(state.bgAlpha, 1.0f);
}

TEST_F(WebWindowTest, BackgroundResizeFollowsTheControl) {
    const ORV::ORVJSObject web = AddWebWindow();
    const int id = IdOf(web);
    Place(web, 30, 40, 200, 100);
    weq::inspect::WindowState state = weq::inspect::Window(id);
    EXPECT_EQ(std::vector<int>({state.x, state.y, state.width, state.height}), std::vector<int>({30, 40, 200, 100}));
    // A move alone shows the bitmap there is at the new place at once, with no new paint.
    WEQ_DoMessageLoopWork();
    Place(web, 100, 40, 200, 100);
    EXPECT_EQ(weq::inspect::Window(id).x, 100);
    EXPECT_EQ(orvengine::SnapshotPixel(window, 150, 90), 0xffffffffu);
    EXPECT_EQ(orvengine::SnapshotPixel(window, 50, 90), 0u);
}

TEST_F(WebWindowTest, FirstResizeAfterCreationMovesEvenAnUnchangedRectangle) {
    const ORV::ORVJSObject web = Build(orvengine::WindowRoot(window), "ORVWEQWindow", "web");
    orvengine::RunWindowWork(window);  // laid out, "resize" sent before the browser window exists
    Complete(web);
    const int id = IdOf(web);
    ASSERT_EQ(weq::inspect::Window(id).width, 10);
    PlugInObject(web)->OnBgResized(ORV::CArea());
    EXPECT_EQ(weq::inspect::Window(id).width, 400);
    WEQ_DoMessageLoopWork();
    const int paints = weq::inspect::Window(id).paintCount;
    PlugInObject(web)->OnBgResized(ORV::CArea());  // nothing changed now: nothing happens
    WEQ_DoMessageLoopWork();
    EXPECT_EQ(weq::inspect::Window(id).paintCount, paints);
}

// The paint callback hands a browser window's bitmap to the control that made the window, and
// only to it: without a window, without user data, or with its control gone, nothing changes.
TEST_F(WebWindowTest, PaintCallbackEdgeCases) {
    const uint32_t background = orvengine::SnapshotPixel(window, 300, 250);  // no control there
    const ORV::ORVJSObject shown = AddWebWindow("shown");
    const ORV::ORVJSObject gone = AddWebWindow("gone");
    Place(shown, 0, 0, 50, 50);
    Place(gone, 100, 0, 50, 50);
    ASSERT_EQ(orvengine::SnapshotPixel(window, 300, 250), background);
    // Before the library has a bitmap the control is redrawn without one: its colour shows.
    SetProp(shown, "BgColor", CORVValue("0xff00ff00"));
    OnWEQWindowPaint(GetWEQWindowFromId(IdOf(shown)));
    EXPECT_EQ(orvengine::SnapshotPixel(window, 10, 10), 0xff00ff00u);
    // Then the page's drawing.
    Eval(IdOf(shown), "weqCanvas.clear('#0000ff')");
    WEQ_DoMessageLoopWork();
    orvengine::RunWindowWork(window);
    ASSERT_EQ(orvengine::SnapshotPixel(window, 10, 10), 0xff0000ffu);

    // No window, and a browser window without user data (not made by a window control).
    OnWEQWindowPaint(nullptr);
    OnWEQWindowPaint(GetWEQWindowFromId(NewWEQWindowID()));
    orvengine::RunWindowWork(window);
    EXPECT_EQ(orvengine::SnapshotPixel(window, 10, 10), 0xff0000ffu);

    // A control that is gone: the library still paints its browser window, and the bitmap
    // reaches nothing: not its old place, not the other control.
    const int goneId = IdOf(gone);
    ORV::CCtrlBase(orvengine::WindowRoot(window)).RemoveChild(ORV::CCtrlBase(gone));
    orvengine::RunWindowWork(window);
    ASSERT_EQ(orvengine::SnapshotPixel(window, 110, 10), background);  // the removed control is not drawn
    Eval(goneId, "weqCanvas.clear('#ff0000')");
    const int paints = weq::inspect::Window(goneId).paintCount;
    WEQ_DoMessageLoopWork();
    ASSERT_EQ(weq::inspect::Window(goneId).paintCount, paints + 1);
    orvengine::RunWindowWork(window);
    EXPECT_EQ(orvengine::SnapshotPixel(window, 110, 10), background);
    EXPECT_EQ(orvengine::SnapshotPixel(window, 10, 10), 0xff0000ffu);
}

// A browser window goes with the skin window it was created in. Forms of a skin with a browser
// window control (and a browser-drawn control in it), drawn and destroyed again and again, leave
// no browser window, page or client handler behind, and the browser window of a form that lives
// on keeps working: its elements, scripts and paints.
TEST_F(WebWindowTest, ADestroyedFormTakesItsBrowserWindowAndPageAlong) {
    constexpr int kForms = 100;
    const std::string path = WriteFile("one.orv", R"({"forms": {"Main": {"width": 300, "height": 200, "controls": [
        {"type": "ORVWEQWindow", "name": "web", "layout": {"widthValue": 200, "heightValue": 100},
         "children": [{"type": "ORVWEQProbe", "name": "probe", "layout": {"widthValue": 20, "heightValue": 10}}]}]}}})");
    IORVResource* skin = OpenSkin(ORV::StrWrapper(path), 0);
    ASSERT_NE(skin, nullptr);
    const ORV::ORVJSObject live = AddWebWindow("live");
    Place(live, 0, 0, 100, 100);
    const ORV::ORVJSObject probe = AddProbe(live);
    const int liveId = IdOf(live);

    std::vector<void*> nativeHandles;
    for (int i = 0; i < kForms; ++i) {
        ORV::CORVWindow* form = skin->CreateSkinWindow(ORV::StrWrapper("Main"), nullptr, 0);
        ASSERT_NE(form, nullptr) << orvengine::LastError();
        const ORV::ORVJSObject handle = form->GetJSObject();
        orvengine::RunWindowWork(handle);
        const int id = IdOf(form->GetCtrlByName(ORV::StrWrapper("web")).GetJSObject());
        ASSERT_TRUE(weq::inspect::Window(id).widget);
        ASSERT_EQ(weq::inspect::Elements(id).size(), 1u);
        nativeHandles.push_back(weq::inspect::Window(id).native);
        WEQ_DoMessageLoopWork();
        orvengine::RunWindowWork(handle);
        orvengine::DestroyWindow(handle);
        ASSERT_FALSE(weq::inspect::Window(id).exists) << "form " << i;
    }
    const weq::inspect::LibraryState state = weq::inspect::Library();
    EXPECT_EQ(state.windowIds, std::vector<int>({liveId}));
    EXPECT_EQ(state.pages, 1u);
    EXPECT_EQ(state.clientHandlers, 1u);
    std::sort(nativeHandles.begin(), nativeHandles.end());
    EXPECT_EQ(std::unique(nativeHandles.begin(), nativeHandles.end()), nativeHandles.end())
        << "each skin window has a native handle of its own";

    // The live form's browser window works as before.
    SetProp(probe, "Title", CORVValue("later"));
    EXPECT_EQ(Calls(liveId, ElementOf(probe)).back(), (webtest::PageCall{"SetTitle", {"later"}}));
    Eval(liveId, "weqCanvas.clear('#00ff00')");
    WEQ_DoMessageLoopWork();
    orvengine::RunWindowWork(window);
    EXPECT_EQ(orvengine::SnapshotPixel(window, 50, 50), 0xff00ff00u);
}

TEST_F(WebWindowTest, ImageFolderIsThePlugInsAndTheLibrarys) {
    CORVWEQWindow::SetImageDir(ORV::StrWrapper("D:/img"));
    EXPECT_EQ(CORVWEQWindow::GetImageDir().ToStdString(), "D:/img");
    EXPECT_EQ(weq::inspect::Library().imageDir, "D:/img");
    CORVWEQWindow::SetWEQCtrlDir(ORV::StrWrapper("D:/ctrls"));
    EXPECT_EQ(weq::inspect::Library().ctrlDir, "D:/ctrls");
}

}  // namespace
