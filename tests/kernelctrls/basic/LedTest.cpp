// The LED through the engine: the sprite cells it draws for a text (the drawing surface's calls
// recorded), their places for each alignment and offset, what finishing creation takes from the
// template, the background colour's property, and the flat functions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OneControlWindow.h"
#include "OrvelleKernelCtrls.h"
#include "basic/Led.h"
#include "orv/MemberVars.h"
#include "orv/ScriptFunction.h"


namespace {

using skintest::OneControlWindow;
using ORV::StrWrapper;

const char kSprite[] = "module/images/LED.png";

// The engine numbers a class's member variables from 0 in registration order.
enum LedVar { kWordImage, kWordDic, kDefaultText, kTextHorAlign, kTextVerAlign, kNumberHeight, kNumberWidth };

// One drawn cell: where it goes and which sprite cell it shows, as the drawing surface records
// them ("DrawImage dest=l,t,r,b source=l,t,r,b path=... mode=0").
std::string Cell(int x, int y, int spriteCell, int width = 24, int height = 48, const char* path = kSprite) {
    auto rect = [](int left, int top, int w, int h) {
        return std::to_string(left) + "," + std::to_string(top) + "," + std::to_string(left + w) + "," +
               std::to_string(top + h);
    };
    return "DrawImage dest=" + rect(x, y, width, height) + " source=" + rect(spriteCell * width, 0, width, height) +
           " path=" + path + " mode=0";
}

// An LED of 200 x 60 at (10, 20) in a larger window, so that its own rectangle shows in every
// place.
class LedTest : public ::testing::Test {
protected:
    LedTest() {
        led = ORV::CCtrlBase(ui.control);
        CRelativeLayout* layout = ui.Ctrl().GetLayout();
        layout->SetHorValue(10);
        layout->SetVerValue(20);
        layout->SetWidthValue(200);
        layout->SetHeightValue(60);
        ui.Ctrl().ReSize(true);
        ui.Work();
    }
    ~LedTest() override { orvengine::RecordRenderCalls(false); }

    // The drawing surface's calls of one paint of the control.
    std::vector<std::string> Paint() {
        orvengine::ClearRenderLog();
        orvengine::RecordRenderCalls(true);
        led.ReDraw();
        ui.Work();
        orvengine::RecordRenderCalls(false);
        return orvengine::RenderLog();
    }
    // Template properties, then finishing creation, as the engine does it.
    void Finish(const char* property, const char* value) {
        led.SetPropValue(StrWrapper(property), CORVValue(value), true);
        led.OnFinishCreate();
    }
    std::string Var(int index) { return ORV::ReadMemberVar(ui.control, index).AsString().ToStdString(); }
    void Script(const char* name, std::vector<CORVValue> args) {
        auto function = reinterpret_cast<ORV::ScriptFunction>(led.GetCtrlBase()->GetFunctionHandle(StrWrapper(name)).AsPtr());
        IORVCtrlPlugIn* object = ui.control.GetCtrlHandle()->GetCtrlPlugIn();
        ASSERT_TRUE(function && object) << name;
        CORVValue result;
        EXPECT_TRUE(function(object, static_cast<int>(args.size()), args.data(), &result)) << name;
    }

    OneControlWindow ui{"ORVLed", 320, 120};
    CORVLed led;
};

TEST_F(LedTest, FreshLedDrawsTheTemplatesTenDigits) {
    EXPECT_EQ(led.GetTypeName().ToStdString(), "ORVLed");
    EXPECT_EQ(led.GetPreStyleType(), 0);
    EXPECT_NE(led.GetMemberVarDefIndex(), -1);
    EXPECT_EQ(Var(kWordImage), kSprite);
    EXPECT_EQ(Var(kWordDic), "0123456789:-");
    EXPECT_EQ(Var(kDefaultText), "0123456789");
    std::vector<std::string> expected;
    for (int digit = 0; digit < 10; ++digit) expected.push_back(Cell(10 + digit * 28, 20, digit));
    EXPECT_EQ(Paint(), expected);
}

// Each byte is looked up in the dictionary; a byte it lacks keeps its place empty; a byte it
// holds twice shows its first cell. Right alignment ends the row at the right edge (the gaps
// count), centring puts the row's middle at the control's.
TEST_F(LedTest, CellsFollowTheTextTheDictionaryAndTheAlignment) {
    const struct {
        const char* name;
        const char* text;
        const char* dictionary;
        const char* horAlign;
        const char* verAlign;
        int gap;
        std::vector<std::string> cells;
    } cases[] = {
        {"clock time", "12:30", "0123456789:-", "left", "top", 4,
         {Cell(10, 20, 1), Cell(38, 20, 2), Cell(66, 20, 10), Cell(94, 20, 3), Cell(122, 20, 0)}},
        {"a blank keeps its place", "1 2", "0123456789:-", "left", "top", 4, {Cell(10, 20, 1), Cell(66, 20, 2)}},
        {"first occurrence", "7", "0770", "left", "top", 4, {Cell(10, 20, 1)}},
        // Span 5 x 24 + 4 x 4 = 136: the last cell ends at the right edge, 210.
        {"right", "12:30", "0123456789:-", "right", "top", 4,
         {Cell(74, 20, 1), Cell(102, 20, 2), Cell(130, 20, 10), Cell(158, 20, 3), Cell(186, 20, 0)}},
        {"right with a blank", "1 2", "0123456789:-", "right", "top", 4, {Cell(130, 20, 1), Cell(186, 20, 2)}},
        // Half the width 100, half the span 40 (three cells, two gaps).
        {"center", "1-2", "0123456789:-", "center", "top", 4, {Cell(70, 20, 1), Cell(98, 20, 11), Cell(126, 20, 2)}},
        {"center without gaps", "1-2", "0123456789:-", "center", "top", 0,
         {Cell(74, 20, 1), Cell(98, 20, 11), Cell(122, 20, 2)}},
        {"an unknown alignment is left", "12", "0123456789:-", "Right", "top", 4, {Cell(10, 20, 1), Cell(38, 20, 2)}},
        {"middle", "1", "0123456789:-", "left", "middle", 4, {Cell(10, 26, 1)}},
        {"bottom", "1", "0123456789:-", "left", "bottom", 4, {Cell(10, 32, 1)}},
        {"an unknown vertical alignment is top", "1", "0123456789:-", "left", "centre", 4, {Cell(10, 20, 1)}},
        {"no byte in the dictionary", "ab", "0123456789:-", "left", "top", 4, {}},
        {"empty dictionary", "12", "", "left", "top", 4, {}},
        {"empty text", "", "0123456789:-", "left", "top", 4, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        led.SetPropValue(StrWrapper("sTextHorAlign"), CORVValue(c.horAlign), true);
        led.SetPropValue(StrWrapper("sTextVerAlign"), CORVValue(c.verAlign), true);
        led.SetPropValue(StrWrapper("nNumberGap"), CORVValue(c.gap), true);
        led.OnFinishCreate();
        led.SetLEDText(StrWrapper(c.text));
        led.SetLetterDictionary(StrWrapper(c.dictionary));
        EXPECT_EQ(Paint(), c.cells);
    }
}

TEST_F(LedTest, OffsetsAndCellSizeMoveAndCutEveryCell) {
    led.SetLEDText(StrWrapper("1:2"));
    led.SetNumberHorValue(5);
    led.SetNumberVerValue(-3);
    EXPECT_EQ(Paint(), (std::vector<std::string>{Cell(15, 17, 1), Cell(43, 17, 10), Cell(71, 17, 2)}));

    led.SetNumberWidth(10);
    led.SetNumberHeight(20);
    led.SetNumberGap(1);
    EXPECT_EQ(Paint(), (std::vector<std::string>{Cell(15, 17, 1, 10, 20), Cell(26, 17, 10, 10, 20),
                                                 Cell(37, 17, 2, 10, 20)}));
    led.SetNumberWidth(0);
    EXPECT_TRUE(Paint().empty()) << "cells without width are not drawn";
}

// Finishing creation takes the sprite as the first ";"-field of "sLetterImage"; the setter takes
// its text whole. Without a sprite path nothing is drawn, whatever the text.
TEST_F(LedTest, SpritePathComesFromTheFirstFieldOfTheTemplatesPicture) {
    const struct {
        const char* property;
        const char* wordImage;
    } cases[] = {{"module/images/LED.png;0 0 0 0;1 1 1 1 1;0 0 0 0;0", kSprite}, {"", ""}, {";module/images/LED.png", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.property);
        Finish("sLetterImage", c.property);
        EXPECT_EQ(Var(kWordImage), c.wordImage);
        EXPECT_EQ(Paint().size(), std::string(c.wordImage).empty() ? 0u : 10u);
    }
    led.SetLetterImagePath(StrWrapper("module/images/LED.png;2 2 2 2"));
    EXPECT_EQ(Var(kWordImage), "module/images/LED.png;2 2 2 2");
}

// Member variables set before finishing creation are replaced by the template's; running it
// twice gives the same; the offsets are not in the template and stay.
TEST_F(LedTest, FinishingCreationTakesTheTemplatesValues) {
    led.SetLEDText(StrWrapper("9"));
    led.SetLetterDictionary(StrWrapper("9"));
    led.SetNumberHeight(5);
    led.SetNumberWidth(6);
    led.SetNumberHorValue(7);
    led.SetPropValue(StrWrapper("sDefaultText"), CORVValue("-1"), true);
    led.OnFinishCreate();
    Script("OnFinishCreate", {});
    EXPECT_EQ(Var(kDefaultText), "-1");
    EXPECT_EQ(Var(kWordDic), "0123456789:-");
    EXPECT_EQ(ORV::ReadMemberVar(ui.control, kNumberHeight).AsInt(), 48);
    EXPECT_EQ(ORV::ReadMemberVar(ui.control, kNumberWidth).AsInt(), 24);
    EXPECT_EQ(Var(kTextHorAlign), "left");
    EXPECT_EQ(Var(kTextVerAlign), "top");
    EXPECT_EQ(Paint(), (std::vector<std::string>{Cell(17, 20, 11), Cell(45, 20, 1)}));
}

// The background colour reaches the fill graphic through "sBgColor", by the method, the script
// function and the flat function alike.
TEST_F(LedTest, BackgroundColourIsTheFillsProperty) {
    led.SetDrawColor(true);
    const struct {
        const char* how;
        uint32_t color;
    } cases[] = {{"method", 0xff2060a0u}, {"script function", 0xff10c040u}, {"flat function", 0xffc08000u}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        const std::string how = c.how;
        if (how == "method") {
            led.SetBgColor(ORV::Color(c.color));
        } else if (how == "script function") {
            Script("SetBgColor", {CORVValue(ORV::Color(c.color))});
        } else {
            CORVLed* flat = Led_New(&ui.control);
            Led_SetBgColor(flat, c.color);
            Led_Delete(flat);
        }
        EXPECT_EQ(led.GetPropValue(StrWrapper("sBgColor")).AsColor().ToORVColor(), c.color);
        EXPECT_TRUE(led.GetPropValue(StrWrapper("bgColor")).IsNull()) << "no property of the graphic's name";
        ui.Work();
        EXPECT_EQ(orvengine::SnapshotPixel(ui.window, 205, 75), c.color) << "the fill in the corner, below the digits";
    }
    led.SetDrawColor(false);
    ui.Work();
    EXPECT_EQ(orvengine::SnapshotPixel(ui.window, 205, 75), 0u);
}

TEST_F(LedTest, FlatFunctionsDriveTheControl) {
    CORVLed* flat = Led_New(&ui.control);
    ASSERT_NE(flat, nullptr);
    const ORVStrRecord text{"3-1", 0}, dictionary{"-0123", 0}, sprite{kSprite, 0}, picture{"module/images/none.png", 0};
    Led_SetLEDText(flat, &text);
    Led_SetLetterDictionary(flat, &dictionary);
    Led_SetLetterImagePath(flat, &sprite);
    Led_SetBgImage(flat, &picture);
    Led_SetDrawColor(flat, 2);
    EXPECT_EQ(Paint(), (std::vector<std::string>{Cell(10, 20, 4), Cell(38, 20, 0), Cell(66, 20, 2)}));
    EXPECT_EQ(led.GetPropValue(StrWrapper("sBgImage")).AsString().ToStdString(), "module/images/none.png");
    EXPECT_TRUE(led.GetPropValue(StrWrapper("bDrawColor")).AsBool());
    Led_Delete(flat);
    Led_Delete(nullptr);
    EXPECT_EQ(Var(kDefaultText), "3-1") << "the engine control outlives the wrapper";
}

}  // namespace
