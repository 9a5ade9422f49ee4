// The form through the engine: its background setters and stored settings, engine event 864 once
// per resize, and the two bound kernel scroll bars: sized from how far the children stick out
// (measured unscrolled), offsets moving every recorded child, and the faults that are mended
// (children added after binding, a range cut short by a resize while scrolled).
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "EventProbe.h"
#include "OrvelleKernelCtrls.h"
#include "ScriptCall.h"
#include "containers/Form.h"
#include "input/HScrollBar.h"
#include "input/ScrollBar.h"
#include "orvengine/Inspect.h"

namespace {

using probetest::SkinWindow;
using ORV::StrWrapper;
using scripttest::CallScript;
using scripttest::EventValues;

constexpr int Fixed = CRelativeLayout::SPACE_FASTNESS;

struct FormFixture : ::testing::Test {
    FormFixture() {
        handle = window.Add("ORVForm", "form", 0, 0);
        form = CORVForm(ORV::CCtrlBase(handle));
        vbar = window.Add("ORVScrollBar", "vbar", 450, 0);
        hbar = window.Add("ORVHScrollBar", "hbar", 0, 450);
    }

    // A child of the form: a fixed box at (x, y).
    ORV::ORVJSObject Child(const char* name, double x, double y, int width, int height) {
        const ORV::ORVJSObject child = orvengine::AddControl(window.handle, handle, "ORVButton", name);
        ORV::CCtrlBase(child).SetReLayout({0, static_cast<int32_t>(x), Fixed, width, 0, static_cast<int32_t>(y), Fixed, height});
        window.Work();
        return child;
    }
    void Bind() { form.SetScrollBar(ORV::CCtrlBase(vbar), ORV::CCtrlBase(hbar)); }
    static ORV::Rect Rect(const ORV::ORVJSObject& c) { return ORV::CCtrlBase(c).GetRect(c); }
    static double Ver(const ORV::ORVJSObject& c) { return ORV::CCtrlBase(c).GetLayout()->GetVerValue(); }
    static double Hor(const ORV::ORVJSObject& c) { return ORV::CCtrlBase(c).GetLayout()->GetHorValue(); }
    void Scroll(int offset) { CallScript(handle, "VScrollHandle", {CORVValue(vbar), EventValues(545, offset)}); }
    void Resize(int width, int height) {
        CRelativeLayout* layout = ORV::CCtrlBase(handle).GetLayout();
        layout->SetWidthValue(width);
        layout->SetHeightValue(height);
        ORV::CCtrlBase(handle).ReSize(false);  // the engine's own: lays it out and reports it
        window.Work();
    }
    CORVScrollBar VBar() { return CORVScrollBar(ORV::CCtrlBase(vbar)); }
    CORVHScrollBar HBar() { return CORVHScrollBar(ORV::CCtrlBase(hbar)); }

    SkinWindow window{600, 600};
    ORV::ORVJSObject handle, vbar, hbar;
    CORVForm form;
};

TEST_F(FormFixture, IsBuiltFromItsTemplate) {
    EXPECT_EQ(form.GetTypeName().ToStdString(), "ORVForm");
    EXPECT_EQ(form.GetPreStyleType(), 6);
    EXPECT_FALSE(std::has_virtual_destructor_v<CORVForm>);
    EXPECT_EQ(orvengine::AreaRect(handle, "Background"), ORV::Rect(0, 0, 400, 400));
    EXPECT_FALSE(form.IsDrawColor());
    EXPECT_EQ(form.GetBackImage().ToStdString(), "module/images/form_bg.png");
    EXPECT_EQ(form.GetBackColor(), ORV::Color(StrWrapper("0xffff00ff")));
    EXPECT_EQ(form.GetDisabledBackColor(), ORV::Color(StrWrapper("0xff555555")));
}

// Colours switch the area to colour drawing, pictures back to the picture, per state.
TEST_F(FormFixture, BackgroundSettersChooseTheDrawing) {
    form.SetBackColor(ORV::Color(StrWrapper("0xff102030")));
    EXPECT_TRUE(form.IsDrawColor());
    EXPECT_EQ(form.GetBackColor(), ORV::Color(StrWrapper("0xff102030")));
    form.SetDisabledBackImage(StrWrapper("module/images/container/bg.png"));
    EXPECT_FALSE(form.IsDrawColor());
    EXPECT_EQ(form.GetDisabledBackImage().ToStdString(), "module/images/container/bg.png");
    EXPECT_EQ(form.GetBackImage().ToStdString(), "module/images/form_bg.png");
    form.SetDisabledBackColor(ORV::Color(StrWrapper("0xff00ff00")));
    EXPECT_EQ(form.GetDisabledBackColor(), ORV::Color(StrWrapper("0xff00ff00")));
    EXPECT_EQ(form.GetBackColor(), ORV::Color(StrWrapper("0xff102030")));
}

// The stored settings keep their defaults until set, through the methods or the script functions.
TEST_F(FormFixture, StoredSettingsAreReadBack) {
    struct Case {
        const char* getter;
        const char* setter;
        int initial;
    };
    const Case cases[] = {
        {"GetLeftWidth", "SetLeftWidth", 4},         {"GetRightWidth", "SetRightWidth", 4},
        {"GetTopHeight", "SetTopHeight", 4},         {"GetBottomHeight", "SetBottomHeight", 4},
        {"GetDragMinWidth", "SetDragMinWidth", -1},  {"GetDragMinHeight", "SetDragMinHeight", -1},
        {"GetDragMaxWidth", "SetDragMaxWidth", -1},  {"GetDragMaxHeight", "SetDragMaxHeight", -1},
        {"IsDragable", "SetDragable", 0},            {"IsPrePixel", "SetPrePixel", 0},
        {"IsResizeable", "SetResizeable", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CallScript(handle, c.getter).AsInt(), c.initial) << c.getter;
        CallScript(handle, c.setter, {CORVValue(1)});
        EXPECT_EQ(CallScript(handle, c.getter).AsInt(), 1) << c.getter;
    }
    form.SetDragMaxHeight(77);
    EXPECT_EQ(form.GetDragMaxHeight(), 77);
    EXPECT_TRUE(form.IsResizeable());
}

// Every resize of "Background" raises 864 once, with its width and height; no change, no event.
TEST_F(FormFixture, ResizeRaisesOne864WithTheAreaSize) {
    std::vector<std::pair<int, int>> seen;
    ORV::CCtrlBase(handle).SetCustomEvent_c(&seen, [](void* context, int event, const ORV::ORVJSObject&, int a, int b) {
        if (event == CORVForm::kResizeEvent) static_cast<std::vector<std::pair<int, int>>*>(context)->emplace_back(a, b);
    });
    Resize(250, 320);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{250, 320}}));
    Resize(250, 320);
    form.ReSize(false);
    EXPECT_EQ(seen.size(), 1u);
}

// SetScrollBar hides the bars; a resize shows and sizes the vertical bar from the deepest child.
TEST_F(FormFixture, BarsAreSizedFromTheOverflow) {
    Child("edge", 0, 360, 50, 40);  // bottom exactly on the form's bottom edge
    Bind();
    EXPECT_FALSE(ORV::CCtrlBase(vbar).IsVisible());
    EXPECT_FALSE(ORV::CCtrlBase(hbar).IsVisible());
    form.ReSize(false);
    EXPECT_FALSE(ORV::CCtrlBase(vbar).IsVisible()) << "an edge on the form's edge is no overflow";

    Child("below", 0, 361, 50, 40);  // 1 px below
    form.ReSize(false);
    EXPECT_TRUE(ORV::CCtrlBase(vbar).IsVisible());
    EXPECT_EQ(VBar().GetDocHeight(), 401);
    EXPECT_EQ(VBar().GetVisibleHeight(), 400);
    EXPECT_FALSE(ORV::CCtrlBase(hbar).IsVisible());

    Child("thirty", 0, 390, 50, 40);
    Child("fifty", 0, 410, 50, 40);
    Child("wide", 380, 0, 60, 20);  // 40 px past the right edge
    form.ReSize(false);
    EXPECT_EQ(VBar().GetDocHeight(), 450);
    EXPECT_TRUE(ORV::CCtrlBase(hbar).IsVisible());
    EXPECT_EQ(HBar().GetDocWidth(), 440);
    EXPECT_EQ(HBar().GetVisibleWidth(), 400);
}

TEST_F(FormFixture, NoChildrenHideBothBars) {
    Bind();
    ORV::CCtrlBase(vbar).SetVisible(true);
    ORV::CCtrlBase(hbar).SetVisible(true);
    form.ReSize(false);
    EXPECT_FALSE(ORV::CCtrlBase(vbar).IsVisible());
    EXPECT_FALSE(ORV::CCtrlBase(hbar).IsVisible());
    EXPECT_TRUE(form.MemberVar_vecVerCtrlLayData()->empty());
}

// Recorded values are truncated; an offset is absolute: the same offset twice leaves the same place.
TEST_F(FormFixture, OffsetsMoveRecordedChildren) {
    const ORV::ORVJSObject a = Child("a", 5.9, 10.7, 50, 20), b = Child("b", 0, -3.5, 50, 20);
    Bind();
    EXPECT_EQ(*form.MemberVar_vecVerCtrlLayData(), (std::vector<int>{10, -3}));
    EXPECT_EQ(*form.MemberVar_vecHorCtrlLayData(), (std::vector<int>{5, 0}));
    Scroll(0);
    EXPECT_EQ(Ver(a), 10);
    EXPECT_EQ(Ver(b), -3);
    for (int twice = 0; twice < 2; ++twice) {
        Scroll(25);
        EXPECT_EQ(Ver(a), -15);
        EXPECT_EQ(Ver(b), -28);
    }
    EXPECT_EQ(Rect(a).top, -15);
    CallScript(handle, "HScrollHandle", {CORVValue(hbar), EventValues(273, 7)});
    EXPECT_EQ(Hor(a), -2);

    // Binding again appends a second set; the first stays in use.
    Bind();
    EXPECT_EQ(form.MemberVar_vecVerCtrlLayData()->size(), 4u);
    Scroll(1);
    EXPECT_EQ(Ver(a), 9);
}

// A child added after binding has no recorded value and stays where it is; an array without an
// offset moves nothing.
TEST_F(FormFixture, UnrecordedChildrenAndShortArraysStay) {
    const ORV::ORVJSObject a = Child("a", 0, 10, 50, 20);
    Bind();
    const ORV::ORVJSObject late = Child("late", 0, 100, 50, 20);
    Scroll(30);
    EXPECT_EQ(Ver(a), -20);
    EXPECT_EQ(Ver(late), 100);
    ORV::ORVArray shortValues;
    shortValues.push_back(CORVValue(545));
    CallScript(handle, "VScrollHandle", {CORVValue(vbar), CORVValue(shortValues)});
    CallScript(handle, "VScrollHandle", {});
    EXPECT_EQ(Ver(a), -20);
}

// Scrolled to the end, then made shorter: the range still reaches the last pixel, the offset is
// kept, and scrolling to the new end shows the child's bottom on the form's bottom. Made tall
// enough for everything, the bar goes and the children return.
TEST_F(FormFixture, ResizeWhileScrolledKeepsTheWholeRange) {
    const ORV::ORVJSObject tall = Child("tall", 0, 0, 50, 600);
    Bind();
    form.ReSize(false);
    ASSERT_EQ(VBar().GetDocHeight(), 600);
    Scroll(200);
    ASSERT_EQ(Rect(tall).bottom, 400);

    Resize(400, 300);
    EXPECT_EQ(VBar().GetDocHeight(), 600);
    EXPECT_EQ(VBar().GetVisibleHeight(), 300);
    EXPECT_EQ(Ver(tall), -200);
    Scroll(VBar().GetDocHeight() - VBar().GetVisibleHeight());
    EXPECT_EQ(Rect(tall).bottom, 300);

    Resize(400, 500);  // offset 300 no longer fits: kept at the new end, 100
    EXPECT_EQ(Ver(tall), -100);
    EXPECT_EQ(Rect(tall).bottom, 500);
    Resize(400, 700);
    EXPECT_FALSE(ORV::CCtrlBase(vbar).IsVisible());
    EXPECT_EQ(Ver(tall), 0);
}

// Mended: the offset is the one the last scroll event set, not read off the first child, so a
// child the host moves itself stays where the host put it on the next resize, and the thumb
// and the other children keep the scrolled place.
TEST_F(FormFixture, ResizeKeepsTheScrolledOffsetWhateverTheHostMoved) {
    const ORV::ORVJSObject first = Child("first", 0, 10, 50, 20), tall = Child("tall", 60, 0, 50, 600);
    Bind();
    form.ReSize(false);
    ORV::CCtrlBase(first).GetLayout()->SetVerValue(100);  // moved down by the host, never scrolled
    form.ReSize(false);
    EXPECT_EQ(Ver(first), 100);
    EXPECT_EQ(Ver(tall), 0);

    Scroll(200);
    form.ReSize(false);
    const int thumbAt200 = VBar().GetThumbY();
    ORV::CCtrlBase(first).GetLayout()->SetVerValue(-150);  // moved by the host while scrolled
    form.ReSize(false);
    EXPECT_EQ(Ver(first), -150);
    EXPECT_EQ(Ver(tall), -200);
    EXPECT_EQ(VBar().GetThumbY(), thumbAt200);
    Scroll(0);
    EXPECT_EQ(Ver(first), 10);
    EXPECT_EQ(Ver(tall), 0);
}

// The bar's own scrolling (a press on its down button) reaches the form through 545.
TEST_F(FormFixture, TheBarScrollsTheChildren) {
    ORV::CCtrlBase(vbar).SetReLayout({0, 450, Fixed, 17, 0, 0, Fixed, 300});
    window.Work();
    const ORV::ORVJSObject tall = Child("tall", 0, 0, 50, 800);
    Bind();
    form.ReSize(false);
    window.Work();
    window.ClickArea(vbar, "ButtonDown");
    window.Work();
    EXPECT_LT(Ver(tall), 0);
}

// Only scroll bars of the right kind are bound: another control is left alone.
TEST_F(FormFixture, ForeignControlsAreNoBars) {
    const ORV::ORVJSObject button = window.Add("ORVButton", "button", 450, 500);
    Child("below", 0, 390, 50, 40);
    form.SetScrollBar(ORV::CCtrlBase(hbar), ORV::CCtrlBase(button));
    form.ReSize(false);
    EXPECT_TRUE(ORV::CCtrlBase(button).IsVisible());
    EXPECT_TRUE(ORV::CCtrlBase(hbar).IsVisible()) << "a horizontal bar is no vertical bar";
}

TEST(FormFlat, NewAndDeleteTheObject) {
    SkinWindow window(200, 200);
    const ORV::ORVJSObject handle = window.Add("ORVForm", "form", 0, 0);
    CORVForm* form = Form_New(const_cast<ORV::ORVJSObject*>(ORV::CObjectBase().GetHandleObject(handle)));
    Form_SetTopHeight(form, 12);
    EXPECT_EQ(Form_GetTopHeight(form), 12);
    Form_Delete(form);
    Form_Delete(nullptr);
    CORVForm* none = Form_New(nullptr);
    EXPECT_TRUE(none->GetJSObject()->IsNull());
    Form_Delete(none);
}

}  // namespace
