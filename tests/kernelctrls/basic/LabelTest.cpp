// The label through the engine: event 880 with its text on a release over it, auto size to the
// text as the engine measures it (and only when asked), the template's auto-size flags and
// tooltip at finish, the line count, the background choice, the alignments and the flat functions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "EventProbe.h"
#include "OrvelleKernelCtrls.h"
#include "basic/Label.h"
#include "frame/CtrlAccess.h"
#include "orv/Alloc.h"
#include "orv/JsCppAPIs.h"
#include "orvengine/Inspect.h"


namespace {

using probetest::EventProbe;
using probetest::SkinWindow;
using ORV::StrWrapper;

constexpr int kClickEvent = 880;

// A member variable of a label. The engine numbers a class's member variables from 0 in the
// order of registration: "Width", "Height", "AutoWidth", "AutoHeight".
int MemberVar(const ORV::ORVJSObject& label, const std::string& name) {
    const char* const names[] = {"Width", "Height", "AutoWidth", "AutoHeight"};
    for (int index = 0; index < 4; ++index)
        if (name == names[index]) return ORV::ReadMemberVar(label, index).AsInt();
    ADD_FAILURE() << "no member variable " << name;
    return -1;
}
constexpr uint64_t kLabelUnused = 0xFFFFFFFFu;

class LabelTest : public ::testing::Test {
protected:
    LabelTest() {
        handle = ui.Add("ORVLabel", "label", 0, 0);
        label = ORV::CCtrlBase(handle);
    }

    ORV::CTextGraphic Text() { return ORV::GraphicOf<ORV::CTextGraphic>(label, "Text", "text", ORV::UISTATE_NORMAL); }
    // What the engine measures for the text graphic as it is now: width, height, lines.
    std::vector<int> Measured() {
        const ORV::ORVArray size = ORV::CJsCppAPIs::GetTextWH(handle, Text());
        std::vector<int> values;
        for (int i = 0; i < size.GetCount(); ++i) values.push_back(size[i].AsInt());
        return values;
    }
    int Var(const char* name) { return MemberVar(handle, name); }
    ORV::Rect Rect() { return label.GetRect(); }
    // Runs one of the label's script functions (the plug-in's own) as the engine does.
    void Script(const char* name, std::vector<CORVValue> args) {
        auto function = reinterpret_cast<ORV::ScriptFunction>(label.GetCtrlBase()->GetFunctionHandle(StrWrapper(name)).AsPtr());
        IORVCtrlPlugIn* object = handle.GetCtrlHandle()->GetCtrlPlugIn();
        ASSERT_TRUE(function && object) << name;
        CORVValue result;
        function(object, static_cast<int>(args.size()), args.data(), &result);
    }

    SkinWindow ui{400, 300};
    ORV::ORVJSObject handle;
    CORVLabel label;
};

TEST_F(LabelTest, FreshLabelFollowsItsTemplate) {
    EXPECT_EQ(label.GetTypeName().ToStdString(), "ORVLabel");
    EXPECT_EQ(label.GetPreStyleType(), 1);
    EXPECT_EQ(label.GetText().ToStdString(), "Label");
    EXPECT_EQ(Rect(), ORV::Rect(0, 0, 300, 100));
    EXPECT_EQ(label.GetWidth(), 300);
    EXPECT_EQ(label.GetHeight(), 100);
    EXPECT_EQ(label.GetAlignType(true).ToStdString(), "center");
    EXPECT_EQ(label.GetAlignType(false).ToStdString(), "middle");
    EXPECT_TRUE(label.IsOmit()) << "the template's bOmit reached the text through SetOmit";
    EXPECT_FALSE(label.IsDrawColor());
    for (const char* var : {"Width", "Height", "AutoWidth", "AutoHeight"}) EXPECT_EQ(Var(var), 0) << var;
}

// The release over the text raises 880 with the current text, a link or not.
TEST_F(LabelTest, ReleaseOverTheTextRaisesItsText) {
    EventProbe probe;
    probe.Listen(handle, kClickEvent);
    const struct {
        const char* text;
        bool hyperlink;
        const char* url;
    } cases[] = {{"plain", false, ""}, {"a link 链接", true, "https://example.org/"}, {"", false, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        label.SetText(StrWrapper(c.text));
        label.SetHyperLink(c.hyperlink);
        label.SetHyperLinkUrl(StrWrapper(c.url));
        probe.seen.clear();
        const long blocks = orvengine::LiveAllocations();
        ui.ClickArea(handle, "Text");
        ASSERT_EQ(probe.seen.size(), 1u);
        EXPECT_EQ(probe.seen[0].event, kClickEvent);
        EXPECT_EQ(probe.seen[0].sender, handle.GetId());
        EXPECT_EQ(probe.seen[0].text, c.text);
        for (uint64_t value : probe.seen[0].rest) EXPECT_EQ(value, kLabelUnused);
        EXPECT_EQ(orvengine::LiveAllocations(), blocks) << "the text is freed after the dispatch";
    }
}

// Auto size stores both measured values and changes only the directions switched on; the
// control then has exactly the measured size.
TEST_F(LabelTest, AutoSizeGivesTheControlTheMeasuredSize) {
    const struct {
        bool width, height;
    } cases[] = {{true, true}, {false, true}, {true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("width ") + (c.width ? "on" : "off") + ", height " + (c.height ? "on" : "off"));
        SkinWindow window{400, 300};
        const ORV::ORVJSObject control = window.Add("ORVLabel", "label", 0, 0);
        CORVLabel fresh{ORV::CCtrlBase(control)};
        fresh.SetText(StrWrapper("Auto sized 文本"));
        const ORV::ORVArray size = ORV::CJsCppAPIs::GetTextWH(
            control, ORV::GraphicOf<ORV::CTextGraphic>(fresh, "Text", "text", ORV::UISTATE_NORMAL));
        ASSERT_EQ(size.GetCount(), 3);
        const int width = size[0].AsInt(), height = size[1].AsInt();
        ASSERT_GT(width, 0);
        ASSERT_LT(width, 300);
        ASSERT_GT(height, 0);

        fresh.SetAutoResize(c.width, c.height);
        EXPECT_EQ(MemberVar(control, "Width"), width);
        EXPECT_EQ(MemberVar(control, "Height"), height);
        EXPECT_EQ(fresh.GetPropValue(StrWrapper("bWidthAutoSize")).AsBool(), c.width);
        EXPECT_EQ(fresh.GetPropValue(StrWrapper("bHeightAutoSize")).AsBool(), c.height);
        EXPECT_EQ(fresh.GetWidth(), c.width ? width : 300);
        EXPECT_EQ(fresh.GetHeight(), c.height ? height : 100);
        EXPECT_EQ(orvengine::AreaRect(control, "Text"), fresh.GetRect()) << "the text area follows";
    }
}

TEST_F(LabelTest, OnlySetTextSetAutoResizeAndReSizeMeasure) {
    // Without auto size nothing is measured.
    label.SetText(StrWrapper("short"));
    label.ReSize();
    EXPECT_EQ(Var("Width"), 0);
    EXPECT_EQ(Rect(), ORV::Rect(0, 0, 300, 100));

    label.SetAutoResize(true, true);
    const ORV::Rect fitted = Rect();
    EXPECT_EQ(fitted.GetWidth(), Var("Width"));

    // With auto size on, a new text is measured once it is in place. (Omit off: the engine
    // measures an omitted text as it draws it, cut at the label's current width.)
    label.SetOmit(false);
    label.SetText(StrWrapper("a rather longer text"));
    EXPECT_GT(Rect().GetWidth(), fitted.GetWidth());
    EXPECT_EQ(Rect().GetWidth(), Var("Width"));
    EXPECT_EQ(Measured()[0], Var("Width"));

    // Style changes never resize, until the next measurement.
    const ORV::Rect before = Rect();
    label.SetFontSize(24);
    label.SetBold(true);
    label.SetItalic(true);
    label.SetUnderline(true);
    label.SetMultiLine(true);
    label.SetAlignType(true, StrWrapper("left"));
    label.SetFontFamily(StrWrapper("SimSun"));
    EXPECT_EQ(Rect(), before);
    label.ReSize();
    EXPECT_GT(Rect().GetHeight(), before.GetHeight());

    // Switching auto size off keeps the last size.
    const ORV::Rect last = Rect();
    label.SetAutoResize(false, false);
    label.SetText(StrWrapper("x"));
    EXPECT_EQ(Rect(), last);
}

// "finishCreate" of "Text": the template's auto-size flags switch auto size on but measure
// nothing; false flags write nothing; a non-empty tooltip is set.
TEST_F(LabelTest, FinishCreateTakesTheTemplatesFlagsAndTooltip) {
    const ORV::CArea text = ORV::AreaOf(label, "Text");
    label.SetTooltip(StrWrapper("kept"));
    label.SetPropValue(StrWrapper("bWidthAutoSize"), CORVValue(true), true);
    Script("OnFinishCreate", {CORVValue(text.GetJSObject())});
    EXPECT_EQ(Var("AutoWidth"), 1);
    EXPECT_EQ(Var("AutoHeight"), 0);
    EXPECT_EQ(label.GetTooltip().ToStdString(), "kept") << "an empty ToolTip leaves the tooltip alone";
    EXPECT_EQ(Rect(), ORV::Rect(0, 0, 300, 100)) << "the template width until the first measurement";

    label.SetText(StrWrapper("now"));
    EXPECT_LT(Rect().GetWidth(), 300);
    EXPECT_EQ(Rect().GetHeight(), 100);

    label.SetPropValue(StrWrapper("bWidthAutoSize"), CORVValue(false), true);
    label.SetPropValue(StrWrapper("ToolTip"), CORVValue("提示"), true);
    Script("OnFinishCreate", {CORVValue(text.GetJSObject())});
    EXPECT_EQ(Var("AutoWidth"), 1) << "a false property writes nothing";
    EXPECT_EQ(label.GetTooltip().ToStdString(), "提示");
}

TEST_F(LabelTest, LineCountIsAtLeastOne) {
    const struct {
        const char* text;
        int lines;
    } cases[] = {{"", 1}, {"one", 1}, {"one\ntwo\nthree", 3}};
    for (const auto& c : cases) {
        label.SetText(StrWrapper(c.text));
        EXPECT_EQ(label.GetTextLineCount(), c.lines) << c.text;
    }
}

// A label whose control has no template areas: the engine measures nothing (an empty result),
// and nothing is read past it.
TEST(LabelWithoutTemplate, ShortMeasurementChangesNothing) {
    CORVLabel object;
    const ORV::ORVJSObject control =
        orvengine::CreateTestControl(&object, "ORVLabel", "bare");
    CRelativeLayout* layout = ORV::CCtrlBase(control).GetLayout();
    ASSERT_NE(layout, nullptr);
    layout->SetRelayout(ORV::ORVReLayout{0, 0, CRelativeLayout::SPACE_PERCENT, 50, 0, 0, CRelativeLayout::SPACE_PERCENT, 40});
    object.SetAutoResize(true, true);
    object.SetText(StrWrapper("text"));
    EXPECT_EQ(MemberVar(control, "Width"), 0);
    EXPECT_EQ(MemberVar(control, "Height"), 0);
    EXPECT_EQ(layout->GetHorSpaceType(), CRelativeLayout::SPACE_PERCENT);
    EXPECT_EQ(layout->GetWidthValue(), 50);
    EXPECT_EQ(layout->GetVerSpaceType(), CRelativeLayout::SPACE_PERCENT);
    EXPECT_EQ(layout->GetHeightValue(), 40);
    EXPECT_EQ(object.GetTextLineCount(), 1);
    orvengine::DestroyTestControl(control);
}

// The colour and picture setters choose the background; SetDrawColor switches between the two
// without touching either.
TEST_F(LabelTest, LastBackgroundSetterDecidesTheBackground) {
    const int x = 2, y = 2;  // away from the centred text
    label.SetBackGroundColor(ORV::Color(0xffcc0000u));
    ui.Work();
    EXPECT_TRUE(label.IsDrawColor());
    EXPECT_EQ(label.GetBackGroundColor().ToORVColor(), 0xffcc0000u);
    EXPECT_EQ(orvengine::SnapshotPixel(ui.handle, x, y), 0xffcc0000u);

    label.SetBackGroundImage(StrWrapper("module/images/none.png"));
    ui.Work();
    EXPECT_FALSE(label.IsDrawColor());
    EXPECT_EQ(orvengine::SnapshotPixel(ui.handle, x, y), 0u);

    label.SetDrawColor(true);
    ui.Work();
    EXPECT_EQ(orvengine::SnapshotPixel(ui.handle, x, y), 0xffcc0000u);
    EXPECT_EQ(label.GetBackGroundImage().ToStdString(), "module/images/none.png");
}

TEST_F(LabelTest, AlignTypeChangesOneDirection) {
    const struct {
        bool horizontal;
        const char* align;
        const char* horizontalAfter;
        const char* verticalAfter;
    } cases[] = {{true, "right", "right", "middle"}, {false, "bottom", "right", "bottom"}, {true, "left", "left", "bottom"},
                 {false, "top", "left", "top"}};
    for (const auto& c : cases) {
        label.SetAlignType(c.horizontal, StrWrapper(c.align));
        EXPECT_EQ(label.GetAlignType(true).ToStdString(), c.horizontalAfter) << c.align;
        EXPECT_EQ(label.GetAlignType(false).ToStdString(), c.verticalAfter) << c.align;
    }
}

TEST_F(LabelTest, HyperlinkAttributesAreTheTextGraphics) {
    label.SetHyperLink(true);
    label.SetHyperLinkUrl(StrWrapper("https://example.org/"));
    label.SetUseShellExcute(true);
    label.SetOmit(false);
    EXPECT_TRUE(Text().IsHyperlink(handle));
    EXPECT_EQ(Text().GetURL(handle).ToStdString(), "https://example.org/");
    EXPECT_TRUE(label.IsUseShellExcute());
    EXPECT_FALSE(label.IsOmit());
}

TEST_F(LabelTest, FlatFunctionsDriveTheControl) {
    CORVLabel* flat = Label_New(&handle);
    ASSERT_NE(flat, nullptr);

    const ORVStrRecord text{"flat 文本", 0};
    Label_SetText(flat, &text);
    ORVOutStrRecord out{nullptr, 0};
    Label_GetText(flat, &out);
    ASSERT_NE(out.text, nullptr);
    EXPECT_EQ(std::string(out.text), "flat 文本");
    EXPECT_EQ(out.length, std::string("flat 文本").size());
    Label_GetAlignType(flat, 0, &out);  // the same buffer again
    EXPECT_EQ(std::string(out.text), "middle");
    EXPECT_EQ(out.length, 6u);
    ORV::Free(out.text);

    Label_SetBold(flat, 2);
    EXPECT_EQ(Label_IsBold(flat), 1);
    Label_SetFontColor(flat, 0x80123456u);
    EXPECT_EQ(Label_GetFontColor(flat), 0x80123456u);
    Label_SetAutoResize(flat, 1, 0);
    EXPECT_EQ(Label_GetWidth(flat), Var("Width"));

    Label_Delete(flat);
    Label_Delete(nullptr);
    EXPECT_EQ(label.GetText().ToStdString(), "flat 文本") << "the engine control outlives the wrapper";
}

// The template fuzz target builds the real classes over templates of its own: the registered
// class and its script functions with the given template's properties; a text that is no
// template, or a type that no plug-in registers, builds nothing and says why.
TEST(GivenTemplateTest, BuildsTheRegisteredClassOverTheGivenTemplate) {
    ASSERT_TRUE(orvengine::LoadPlugIn(ORV_KERNEL_PLUGIN)) << orvengine::LastError();
    const std::vector<std::string> types = orvengine::RegisteredTypes();
    EXPECT_NE(std::find(types.begin(), types.end(), "ORVLabel"), types.end());
    const ORV::ORVJSObject window = orvengine::CreateTestWindow(200, 100, ORV_SKIN_FOLDER);
    const std::string text = R"({"type": "ORVLabel", "layout": {"widthValue": 50, "heightValue": 20},
        "Control": {"Props": {"givenOnly": {"type": "Number", "value": 7}}}})";
    const ORV::ORVJSObject control = orvengine::AddControlFromTemplate(window, ORV::ORVJSObject(), "ORVLabel", text, "given");
    ASSERT_FALSE(control.IsNull()) << orvengine::LastError();
    EXPECT_EQ(ORV::CCtrlBase(control).GetPropValue(ORV::StrWrapper("givenOnly")).AsInt(), 7);
    orvengine::RunWindowWork(window);

    EXPECT_TRUE(orvengine::AddControlFromTemplate(window, ORV::ORVJSObject(), "ORVLabel", "{", "broken").IsNull());
    EXPECT_FALSE(orvengine::LastError().empty());
    EXPECT_TRUE(orvengine::AddControlFromTemplate(window, ORV::ORVJSObject(), "ORVNoSuchType", text, "none").IsNull());
    EXPECT_NE(orvengine::LastError().find("ORVNoSuchType"), std::string::npos);
    orvengine::DestroyWindow(window);
    orvengine::ReleaseGivenTemplates();
}

}  // namespace
