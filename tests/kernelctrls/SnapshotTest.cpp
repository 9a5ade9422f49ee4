// What the five basic kernel controls look like with the Tarnby sample skin: each is drawn in its
// normal, hot and pressed states (and checked or selected where it has that) into PNG files in
// the build tree, and one reviewed picture per control is compared with its reference in
// tests/kernelctrls/reference/ within a tolerance, so that font rasterisation differences between
// machines pass. ORV_UPDATE_REFERENCES=1 in the environment writes the references anew.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "OneControlWindow.h"
#include "orv/Objects.h"

namespace {

using skintest::OneControlWindow;

// Two pixels differ when a channel (premultiplied) differs by more than this.
constexpr int kChannelTolerance = 48;
// At most one in kDifferingDivisor of the drawn pixels (not transparent in either picture) may
// differ, and kDifferingFloor at least: the edges of a few glyphs. A check mark (some 30 pixels)
// or a state's other picture is well beyond that.
constexpr long kDifferingDivisor = 200;
constexpr long kDifferingFloor = 12;

// Puts the window's one control into a state, as a user's mouse would.
using StateSetup = std::function<void(OneControlWindow&)>;

void Normal(OneControlWindow&) {}
void Hot(OneControlWindow& ui) { ui.MoveTo(ui.CentreX("Background"), ui.CentreY("Background")); }
void Pressed(OneControlWindow& ui) { ui.Press(ui.CentreX("Background"), ui.CentreY("Background")); }
// Clicked, then the mouse leaves the window.
void Clicked(OneControlWindow& ui) {
    ui.ClickArea("Background");
    ui.MoveTo(-10, -10);
}

// The same for controls whose only top-level area is "Text".
void TextHot(OneControlWindow& ui) { ui.MoveTo(ui.CentreX("Text"), ui.CentreY("Text")); }
void TextPressed(OneControlWindow& ui) { ui.Press(ui.CentreX("Text"), ui.CentreY("Text")); }

struct State {
    const char* name;
    StateSetup setup;
};

struct ControlShots {
    friend void PrintTo(const ControlShots& shots, std::ostream* out) { *out << shots.name; }

    const char* name;  // file names: <name>_<state>.png
    const char* type;
    int width, height;  // the template's size
    std::vector<State> states;
    const char* reviewed;  // the state kept as reference
    StateSetup prepare = Normal;
};

// The link label's texts look alike in every state by default; a link's usual looks show that
// each state draws its own text.
void StyleLink(OneControlWindow& ui) {
    ORV::CCtrlBase control = ui.Ctrl();
    control.SetPropValue(ORV::StrWrapper("sTextContent"),
                         CORVValue("Tarnby;微软雅黑;12;0xff1a5fb4;center;middle;false;false;0;0;false;false;false;false;"), true);
    control.SetPropValue(ORV::StrWrapper("sTextContentHot"),
                         CORVValue("Tarnby;微软雅黑;12;0xff3584e4;center;middle;false;false;0;0;true;false;false;false;"), true);
    control.SetPropValue(ORV::StrWrapper("sTextContentPress"),
                         CORVValue("Tarnby;微软雅黑;12;0xff0b3b7a;center;middle;false;false;0;0;true;false;false;false;"), true);
}

std::vector<ControlShots> AllShots() {
    return {
        {"button", "ORVButton", 120, 40, {{"normal", Normal}, {"hot", Hot}, {"pressed", Pressed}}, "normal"},
        {"checkbox", "ORVCheckbox", 100, 30,
         {{"normal", Normal}, {"hot", Hot}, {"pressed", Pressed}, {"checked", Clicked}}, "checked"},
        {"radiobox", "ORVRadiobox", 100, 30,
         {{"normal", Normal}, {"hot", Hot}, {"pressed", Pressed}, {"selected", Clicked}}, "selected"},
        {"label", "ORVLabel", 300, 100, {{"normal", Normal}, {"hot", TextHot}, {"pressed", TextPressed}}, "normal"},
        {"linklabel", "ORVLinkLabel", 300, 100, {{"normal", Normal}, {"hot", TextHot}, {"pressed", TextPressed}}, "hot",
         StyleLink},
    };
}

std::filesystem::path SnapshotPath(const ControlShots& shots, const char* state) {
    return std::filesystem::path(ORV_SNAPSHOT_DIR) / (std::string(shots.name) + "_" + state + ".png");
}

std::filesystem::path ReferencePath(const ControlShots& shots) {
    return std::filesystem::path(ORV_REFERENCE_DIR) / (std::string(shots.name) + ".png");
}

struct Comparison {
    long differing = -1;  // pixels beyond the tolerance; -1: unreadable, or not the same size
    long drawn = 0;       // pixels not transparent in either picture
};

Comparison Compare(const std::filesystem::path& a, const std::filesystem::path& b) {
    cairo_surface_t* first = cairo_image_surface_create_from_png(a.c_str());
    cairo_surface_t* second = cairo_image_surface_create_from_png(b.c_str());
    Comparison result;
    auto readable = [](cairo_surface_t* s) { return cairo_surface_status(s) == CAIRO_STATUS_SUCCESS; };
    if (readable(first) && readable(second)) {
        cairo_surface_t* images[] = {first, second};
        for (cairo_surface_t*& image : images) {
            // Every PNG as 32-bit ARGB, whatever format cairo read it in.
            cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(image),
                                                               cairo_image_surface_get_height(image));
            cairo_t* cr = cairo_create(argb);
            cairo_set_source_surface(cr, image, 0, 0);
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            cairo_paint(cr);
            cairo_destroy(cr);
            cairo_surface_destroy(image);
            image = argb;
        }
        first = images[0];
        second = images[1];
        const int width = cairo_image_surface_get_width(first), height = cairo_image_surface_get_height(first);
        if (width == cairo_image_surface_get_width(second) && height == cairo_image_surface_get_height(second)) {
            cairo_surface_flush(first);
            cairo_surface_flush(second);
            result.differing = 0;
            for (int y = 0; y < height; ++y) {
                auto* rowA = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(first) + y * cairo_image_surface_get_stride(first));
                auto* rowB = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(second) + y * cairo_image_surface_get_stride(second));
                for (int x = 0; x < width; ++x) {
                    int worst = 0;
                    for (int shift = 0; shift < 32; shift += 8)
                        worst = std::max(worst, std::abs(int((rowA[x] >> shift) & 0xff) - int((rowB[x] >> shift) & 0xff)));
                    if (worst > kChannelTolerance) ++result.differing;
                    if ((rowA[x] | rowB[x]) >> 24) ++result.drawn;
                }
            }
        }
    }
    cairo_surface_destroy(first);
    cairo_surface_destroy(second);
    return result;
}

class SnapshotTest : public ::testing::TestWithParam<ControlShots> {};

TEST_P(SnapshotTest, StatesAreDrawnAndTheReviewedOneMatchesItsReference) {
    const ControlShots& shots = GetParam();
    std::filesystem::create_directories(ORV_SNAPSHOT_DIR);
    for (const State& state : shots.states) {
        OneControlWindow ui(shots.type, shots.width, shots.height);
        ASSERT_FALSE(ui.control.IsNull());
        shots.prepare(ui);
        state.setup(ui);
        ui.Work();
        ASSERT_TRUE(orvengine::WriteSnapshot(ui.window, SnapshotPath(shots, state.name).c_str())) << state.name;
    }

    const std::filesystem::path snapshot = SnapshotPath(shots, shots.reviewed), reference = ReferencePath(shots);
    const char* update = std::getenv("ORV_UPDATE_REFERENCES");
    if (update && std::string(update) == "1") {
        std::filesystem::copy_file(snapshot, reference, std::filesystem::copy_options::overwrite_existing);
        GTEST_SKIP() << "reference written: " << reference;
    }
    const Comparison result = Compare(snapshot, reference);
    ASSERT_GE(result.differing, 0) << "cannot compare " << snapshot << " with " << reference
                                   << " (missing, or another size)";
    EXPECT_LE(result.differing, std::max(kDifferingFloor, result.drawn / kDifferingDivisor))
        << snapshot << " differs from " << reference << " in " << result.differing << " of " << result.drawn
        << " drawn pixels";
}

INSTANTIATE_TEST_SUITE_P(BasicControls, SnapshotTest, ::testing::ValuesIn(AllShots()),
                         [](const ::testing::TestParamInfo<ControlShots>& info) { return std::string(info.param.name); });

// The snapshots do show the skin's pictures: the button's normal background is not empty.
TEST(SnapshotSkin, ButtonDrawsTheSkinsBackgroundPicture) {
    OneControlWindow ui("ORVButton", 120, 40);
    ui.Work();
    EXPECT_EQ(orvengine::SnapshotPixel(ui.window, 5, 20) >> 24, 0xffu);
}

}  // namespace
