// What the two sliders share, each with its own areas and properties: a picture setter makes
// its area draw the picture and keeps the path in its property, a colour setter makes the area
// draw the colour and keeps it, and the download level, the pass level's visibility, the draw
// mode and the range are kept where each slider's template reads them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "OneControlWindow.h"
#include "frame/CtrlAccess.h"
#include "input/SliderBar.h"
#include "input/VerSliderBar.h"

namespace {

using skintest::OneControlWindow;
using ORV::StrWrapper;

// One picture or colour accessor pair of a slider, with the area it switches and the property
// that keeps the value.
template <class Slider>
struct AreaLook {
    const char* area;
    const char* property;
    // Either the picture pair or the colour pair is filled and the other stays empty.
    // ExpectAreasSwitch tells the two kinds of row apart by whether this function is set.
    std::function<void(Slider&, const StrWrapper&)> setPicture;
    std::function<StrWrapper(Slider&)> getPicture;
    std::function<void(Slider&, const ORV::Color&)> setColour;
    std::function<ORV::Color(Slider&)> getColour;
};

// Runs all rows on one control in table order, so a row starts from the state the earlier rows
// left. Both tables list an area's picture row before its colour row, so the colour check sees the
// area change over from a picture.
template <class Slider>
void ExpectAreasSwitch(const char* type, const std::vector<AreaLook<Slider>>& looks) {
    OneControlWindow ui{type, 200, 200};
    Slider slider{ui.Ctrl()};
    // Gives each row a value of its own, so a value left by an earlier row can't pass for the one
    // just set.
    int seed = 1;
    for (const AreaLook<Slider>& look : looks) {
        SCOPED_TRACE(std::string(type) + " " + look.area + " " + look.property);
        ORV::CArea area = ORV::AreaOf(slider, look.area);
        // A fatal failure returns from this function, so the remaining rows are skipped too.
        ASSERT_FALSE(area.GetJSObject().IsNull());
        if (look.setPicture) {
            const std::string path = "picture" + std::to_string(seed++) + ".png";
            look.setPicture(slider, StrWrapper(path));
            EXPECT_FALSE(area.IsDrawColor(ui.control));
            // The property is read from the control as well as through the getter; a setter and
            // getter that agreed on a wrong property would pass the getter check alone.
            EXPECT_EQ(ui.Ctrl().GetPropValue(StrWrapper(look.property)).AsString().ToStdString(), path);
            EXPECT_EQ(look.getPicture(slider).ToStdString(), path);
        } else {
            // Opaque, with three different colour bytes, so swapped channels would show. The fifth
            // row, for example, has seed 5 and gets 0xff050a0f.
            const uint32_t colour = 0xff000000u | static_cast<uint32_t>(seed++ * 0x010203);
            look.setColour(slider, ORV::Color(colour));
            EXPECT_TRUE(area.IsDrawColor(ui.control));
            EXPECT_EQ(ui.Ctrl().GetPropValue(StrWrapper(look.property)).AsColor().ToORVColor(), colour);
            EXPECT_EQ(look.getColour(slider).ToORVColor(), colour);
        }
    }
}

// Picture rows set a picture, colour rows a colour.
template <class S>
AreaLook<S> Picture(const char* area, const char* property, void (S::*set)(const StrWrapper&), StrWrapper (S::*get)()) {
    // The initializers follow the field order of AreaLook; the two trailing nulls leave the colour
    // functions empty.
    return {area, property, [set](S& s, const StrWrapper& v) { (s.*set)(v); }, [get](S& s) { return (s.*get)(); },
            nullptr, nullptr};
}
template <class S>
AreaLook<S> Colour(const char* area, const char* property, void (S::*set)(const ORV::Color&), ORV::Color (S::*get)()) {
    // The nulls in the picture places send this row into the colour branch of ExpectAreasSwitch.
    return {area, property, nullptr, nullptr, [set](S& s, const ORV::Color& v) { (s.*set)(v); },
            [get](S& s) { return (s.*get)(); }};
}

TEST(SliderAppearanceTest, HorizontalSliderSwitchesItsOwnAreas) {
    using S = CORVSliderBar;
    // Four picture rows use seeds 1 to 4, then four colour rows over the same areas use 5 to 8.
    // The "Foreground" colour goes through the SetPassColor pair.
    ExpectAreasSwitch<S>("ORVSliderBar", {
        Picture<S>("Background", "sBackImage", &S::SetBackgroundImage, &S::GetBackgroundImage),
        Picture<S>("SlideSlot", "sSlotImage", &S::SetSlotImage, &S::GetSlotImage),
        Picture<S>("Download", "sDownloadImg", &S::SetDownloadImg, &S::GetDownloadImg),
        Picture<S>("Foreground", "sForeImage", &S::SetForeImage, &S::GetForeImage),
        Colour<S>("Background", "BackgroundColor", &S::SetBackgroundColor, &S::GetBackgroundColor),
        Colour<S>("SlideSlot", "SlideSlotColor", &S::SetSlideSlotColor, &S::GetSlideSlotColor),
        Colour<S>("Download", "DownloadColor", &S::SetDownloadColor, &S::GetDownloadColor),
        Colour<S>("Foreground", "ForegroundColor", &S::SetPassColor, &S::GetPassColor),
    });
}

TEST(SliderAppearanceTest, UprightSliderSwitchesItsOwnAreas) {
    using S = CORVVerSliderBar;
    // The slot colour accessors are SetSliderSlotColor and GetSliderSlotColor here, but
    // SetSlideSlotColor and GetSlideSlotColor on the horizontal slider, so the two tables can't
    // share their member pointers.
    ExpectAreasSwitch<S>("ORVVerSliderBar", {
        Picture<S>("VerBackground", "sVerBackImage", &S::SetBackgroundImage, &S::GetBackgroundImage),
        Picture<S>("VerSlideSlot", "sVerSlotImage", &S::SetSlotImage, &S::GetSlotImage),
        Picture<S>("VerDownload", "sVerDownloadImg", &S::SetDownloadImg, &S::GetDownloadImg),
        Picture<S>("VerForeground", "sVerForeImage", &S::SetForeImage, &S::GetForeImage),
        Colour<S>("VerBackground", "VerBackgroundColor", &S::SetBackgroundColor, &S::GetBackgroundColor),
        Colour<S>("VerSlideSlot", "VerSlideSlotColor", &S::SetSliderSlotColor, &S::GetSliderSlotColor),
        Colour<S>("VerDownload", "VerDownloadColor", &S::SetDownloadColor, &S::GetDownloadColor),
        Colour<S>("VerForeground", "VerForegroundColor", &S::SetPassColor, &S::GetPassColor),
    });
}

// The levels, the draw mode and the range, each in the slider's own property or variable.
template <class Slider>
void ExpectLevelsKept(const char* type, const char* drawColor, const char* downloadVisible, const char* passVisible,
                      const char* downloadPos, const char* sliderArea) {
    SCOPED_TRACE(type);
    OneControlWindow ui{type, 200, 200};
    Slider slider{ui.Ctrl()};
    // Reads the control anew at each call, so a check sees the value after the latest setter.
    auto property = [&](const char* name) { return ui.Ctrl().GetPropValue(StrWrapper(name)); };
    // Both values are tried, so a flag that merely starts out right can't pass.
    for (bool on : {true, false}) {
        slider.SetDrawColor(on);
        EXPECT_EQ(property(drawColor).AsBool(), on);
        EXPECT_EQ(slider.GetDrawColor(), on);
        slider.SetDownloadVisible(on);
        EXPECT_EQ(property(downloadVisible).AsBool(), on);
        EXPECT_EQ(slider.GetDownloadVisible(), on);
        // The pass level's flag is written straight into the property, so this checks only that
        // the getter reads the same one.
        ui.Ctrl().SetPropValue(StrWrapper(passVisible), CORVValue(on), true);
        EXPECT_EQ(slider.GetPassVisible(), on);
    }
    slider.SetDownloadCurPos(37);
    EXPECT_EQ(property(downloadPos).AsInt(), 37);
    EXPECT_EQ(slider.GetDownloadCurPos(), 37);
    // A negative start and an end above 100 differ from the 0 to 100 a fresh slider has.
    slider.SetRange(-5, 500);
    EXPECT_EQ(slider.GetMinRange(), -5);
    EXPECT_EQ(slider.GetMaxRange(), 500);
    slider.SetSliderImage(ORV::UISTATE_PRESS, StrWrapper("press.png"));
    EXPECT_EQ(slider.GetSliderImage(ORV::UISTATE_PRESS).ToStdString(), "press.png");
    // Looks at the graphic for the pressed state itself, so the path must have reached what the
    // area draws and not only what the getter returns.
    EXPECT_EQ(ORV::GraphicOf<ORV::CImageGraphic>(slider, sliderArea, "SliderImage", ORV::UISTATE_PRESS)
                  .GetPicturePath(ui.control)
                  .ToStdString(),
              "press.png");
    slider.SetSliderColor(ORV::UISTATE_HOT, ORV::Color(0xff102030u));
    EXPECT_EQ(slider.GetSliderColor(ORV::UISTATE_HOT).ToORVColor(), 0xff102030u);
}

TEST(SliderAppearanceTest, LevelsAndRangeAreKeptPerSlider) {
    // The names are passed by position and are all plain strings, so a swapped pair would still
    // compile. The order is draw mode, download visibility, pass visibility, download level,
    // slider area.
    ExpectLevelsKept<CORVSliderBar>("ORVSliderBar", "bDrawColor", "bDownloadVisible", "bForegroundVisible",
                                    "iDownloadCurPos", "Slider");
    ExpectLevelsKept<CORVVerSliderBar>("ORVVerSliderBar", "bVerDrawColor", "bVerDownloadVisible",
                                       "bVerForegroundVisible", "iVerDownloadCurPos", "VerSlider");
}

}  // namespace
