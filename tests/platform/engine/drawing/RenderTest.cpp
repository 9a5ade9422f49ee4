// Drawing of skin windows: the walk over controls and areas, colour, image, text, GIF, custom-draw
// and wormhole graphics, the drawing surface of draw functions, text and picture measurement,
// and snapshots. Pixel checks on small offscreen windows.
//
// CustomDrawTest.ExtremeValuesAreHarmless checks only that the draw ran: what it catches, an
// overflow of a rectangle, offset, size or picture area at the int limits, is undefined behaviour
// that only the sanitizer tree (UBSan, ASan) stops at.
#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Area.h"
#include "Control.h"
#include "Graphic.h"
#include "Images.h"
#include "Render.h"
#include "Skin.h"
#include "Text.h"
#include "orv/CORVCtrl.h"
#include "orv/JsCppAPIs.h"
#include "orv/Render.h"
#include "orv/ScriptFunction.h"
#include "orvengine/Inspect.h"

namespace {

namespace fs = std::filesystem;
using orvengine::Area;
using orvengine::Control;
using orvengine::Graphic;
using orvengine::GraphicType;
using orvengine::SkinWindow;
using ORV::Color;
using ORV::Rect;

// Colours are 0xAARRGGBB with the channels not multiplied by alpha. That is the form Color(argb)
// takes and Pixel gives back, so one constant serves as both input and expected value. Pixels read
// straight from a surface are premultiplied and agree with these values only where alpha is 0xff.
// kClear is also the answer expected for a point outside the window, so by itself it does not
// prove that a point was reached and left blank.
constexpr uint32_t kClear = 0x00000000;
constexpr uint32_t kRed = 0xffff0000;
constexpr uint32_t kGreen = 0xff00ff00;
constexpr uint32_t kBlue = 0xff0000ff;
constexpr uint32_t kWhite = 0xffffffff;
constexpr uint32_t kBlack = 0xff000000;

// A control class whose draw functions the tests give a body.
class DrawCtrl : public ORV::CORVCtrl<DrawCtrl> {
public:
    ORV::StrWrapper GetTypeName() override { return ORV::StrWrapper("DrawCtrl"); }

    // The count goes up before the body runs, so a call is counted even when no body is set. The
    // handles of both arguments are kept past the call, which lets a test try a render object
    // after its paint has ended.
    void Draw(ORV::CRender render, ORV::CArea area) {
        ++drawCalls;
        lastRender = render.GetJSObject();
        lastArea = area.GetJSObject();
        // An empty std::function throws when called, and DrawWith(nullptr) sets exactly that,
        // hence the check.
        if (onDraw) onDraw(render, area);
    }
    void DrawOther(ORV::CRender render, ORV::CArea area) {
        ++otherCalls;
        if (onDraw) onDraw(render, area);
    }

    std::function<void(ORV::CRender&, ORV::CArea&)> onDraw;
    int drawCalls = 0;
    int otherCalls = 0;
    ORV::ORVJSObject lastRender;
    ORV::ORVJSObject lastArea;
};

// A graphic's drawFun string is matched with the names registered here, so a name that is not in
// the table, such as NoSuchFunction, draws nothing. DrawOther is in the table too, but the test
// that uses it reaches it through drawFunPtr, not by name.
const ORV::ScriptTable<DrawCtrl> s_drawScripts{
    {"Draw", ORV::script<&DrawCtrl::Draw>},
    {"DrawOther", ORV::script<&DrawCtrl::DrawOther>},
};

// Gives the form cairo keeps in an ARGB32 surface: each colour channel multiplied by alpha and
// rounded to the nearest step. For 0x80ff0000 alpha is 128, red becomes (255 * 128 + 127) / 255 =
// 128, and the result is 0x80800000. The shift binds tighter than the mask, so argb >> shift &
// 0xff takes the channel first and masks it afterwards.
uint32_t Premultiplied(uint32_t argb) {
    const uint32_t a = argb >> 24;
    auto channel = [&](int shift) { return ((argb >> shift & 0xff) * a + 127) / 255; };
    return a << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
}

// Bounds of the painted pixels. They start inverted, left and top at INT_MAX and right and bottom
// at -1, so the first pixel met sets all four through min and max. As right and bottom are
// inclusive, a single pixel at x = 5 has width 5 - 5 + 1 = 1. Without the Empty checks a blank
// surface would report a huge negative size.
struct Box {
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;  // inclusive
    int pixels = 0;
    bool Empty() const { return pixels == 0; }
    int Width() const { return Empty() ? 0 : right - left + 1; }
    int Height() const { return Empty() ? 0 : bottom - top + 1; }
};

// Pixels with any coverage.
Box InkBox(cairo_surface_t* surface) {
    Box box;
    // Cairo may still hold drawing back; the flush has to come before the pixel memory is read
    // directly.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Rows lie stride bytes apart, so the row is found in bytes and the column in 32-bit pixels.
    // Only the alpha byte decides: a faint antialiased edge counts as ink, and opaque black does
    // as well. On a surface of zero width or height the loops do not run and the box stays empty.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (reinterpret_cast<const uint32_t*>(data + y * stride)[x] >> 24) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
                ++box.pixels;
            }
    return box;
}

// Gives each test an empty folder of its own and an undrawn 40 x 30 window whose skin folder is
// that folder, with a root control that covers no pixels until areas are added. The helpers build
// areas and graphics under it; Draw paints, then Pixel or Ink looks at the result. A test that
// needs another size changes the window before it draws.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The picture cache is shared by the whole process, so entries and remembered failures of
        // an earlier test would disturb the counts that some tests compare.
        orvengine::ClearImageCache();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep test processes running side by side out of each
        // other's files. The folder is removed before it is created because an earlier run with
        // the same process id may have left one behind.
        folder = fs::path(::testing::TempDir()) /
                 ("orv-render-" + std::to_string(getpid()) + "-" + test->test_suite_name() + "-" + test->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        window = new SkinWindow;
        window->width = 40;
        window->height = 30;
        window->skinFolder = folder.string();
        window->root = orvengine::CreateControl(nullptr, "Form", "form", nullptr, nullptr);
        // The root is made without a parent to take the window from, so the link is set by hand.
        // Controls added later are given the root, or no window at all, through CreateControl's
        // parent argument.
        window->root->window = window;
    }

    void TearDown() override {
        // The window goes while the fixture's members still exist. CustomDrawTest depends on this:
        // its control is still in the tree here and refers to a DrawCtrl that is a member of the
        // fixture.
        delete window;
        fs::remove_all(folder);
        // Recording is a process-wide switch. A test that stops early at a failed ASSERT skips its
        // own reset, so it is switched off and the log emptied here for the next test.
        orvengine::RecordRenderCalls(false);
        orvengine::ClearRenderLog();
    }

    // Without a parent the area goes to the top level of the control, otherwise under the parent.
    // Either way the rectangle is in the control's coordinates, not counted from the parent's
    // corner, as the clipping test shows. With drawColor left false the area shows image graphics
    // and skips colour graphics, so an area meant for AddFill has to pass true.
    Area* AddArea(Control* control, const Rect& rect, bool drawColor = false, Area* parent = nullptr) {
        auto* area = new Area(control, "area" + std::to_string(++areaCount));
        area->drawColor = drawColor;
        if (parent)
            parent->AddChild(area);
        else
            orvengine::AttachTopArea(control, area);
        area->SetRect(rect);  // where it stands in its parent
        return area;
    }

    // Appends the graphic to the list for one UI state of the area's "DefaultValue" entry, making
    // that list on first use. Graphics are drawn in list order, so the one added last ends on top.
    Graphic* AddGraphic(Area* area, GraphicType type, const std::string& name = "g", int uiState = ORV::UISTATE_NORMAL) {
        auto* graphic = new Graphic(area, type, name);
        auto& states = area->StatesFor("DefaultValue").states;
        auto found = std::find_if(states.begin(), states.end(), [&](auto& s) { return s.uiState == uiState; });
        if (found == states.end()) {
            states.push_back(orvengine::UIStateGraphics{uiState, {}});
            // push_back may move the vector's storage and leaves the old iterator invalid, so the
            // new entry is looked up again from the end.
            found = states.end() - 1;
        }
        found->graphics.push_back(graphic);
        return graphic;
    }

    // The fill shows only in an area whose drawColor is true; in any other it is skipped while
    // images, text and custom drawing still appear.
    Graphic* AddFill(Area* area, uint32_t argb) {
        Graphic* graphic = AddGraphic(area, GraphicType::Color);
        graphic->WriteColorStyle().hasFill = true;
        graphic->WriteColorStyle().fillColor = Color(argb);
        return graphic;
    }

    // The path may be absolute or relative to the window's skin folder. The picture shows only in
    // an area whose drawColor is false, the default of AddArea.
    Graphic* AddImage(Area* area, const std::string& path) {
        Graphic* graphic = AddGraphic(area, GraphicType::Image);
        graphic->WriteImage().path = path;
        return graphic;
    }

    // The size is in points, so the default of 12 gives glyphs of a 16 pixel font.
    Graphic* AddText(Area* area, const std::string& text, int size = 12) {
        Graphic* graphic = AddGraphic(area, GraphicType::Text);
        graphic->text = text;
        graphic->WriteTextStyle().fontSize = size;
        return graphic;
    }

    // A control of the draw class under the form, with one area filling rect.
    Control* AddDrawControl(DrawCtrl& object, const Rect& rect) {
        // Callers add the areas themselves, since the control starts without any. The draw
        // function runs on object, so object has to outlive the control: a test with a local
        // DrawCtrl destroys the control before the object leaves its scope.
        Control* control =
            orvengine::CreateControl(&object, "DrawCtrl", "draw", window->root, ORV::GetScriptFunctionMap<DrawCtrl>);
        control->rect = rect;
        return control;
    }

    // Writes a PNG of the given size, each pixel's colour (0xAARRGGBB) from colorAt.
    std::string WritePicture(const std::string& name, int width, int height,
                             const std::function<uint32_t(int, int)>& colorAt) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        // The surface wants premultiplied pixels, and cairo divides alpha out again when it writes
        // the PNG, so the file holds the colours as colorAt gave them, apart from rounding at
        // partial alpha.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                reinterpret_cast<uint32_t*>(data + y * stride)[x] = Premultiplied(colorAt(x, y));
        // Tells cairo that its pixels were changed behind its back; it is due after direct writes
        // and before the surface is used again.
        cairo_surface_mark_dirty(surface);
        const std::string path = (folder / name).string();
        // EXPECT is used because ASSERT returns without a value and cannot stand in a function
        // that returns a string. The name may contain folders, which have to exist already.
        EXPECT_EQ(cairo_surface_write_to_png(surface, path.c_str()), CAIRO_STATUS_SUCCESS);
        cairo_surface_destroy(surface);
        return path;
    }

    // 4 x 4: red, green / blue, white quadrants of 2 x 2.
    std::string Quadrants() {
        return WritePicture("quadrants.png", 4, 4, [](int x, int y) {
            return y < 2 ? (x < 2 ? kRed : kGreen) : (x < 2 ? kBlue : kWhite);
        });
    }

    // Writes bytes as a file of the window's folder; its path.
    template <typename Bytes>
    std::string WriteBytes(const std::string& name, const Bytes& bytes) {
        const std::string path = (folder / name).string();
        // The size is passed as a number of bytes, so Bytes must have one-byte elements, as a
        // std::string or a vector of unsigned char does. The unnamed stream is closed at the end
        // of the statement, so the content is on disk before a caller gets the path.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return path;
    }

    void Draw() { orvengine::RenderWindow(window); }
    // Goes through the public snapshot call, which first draws a pending frame when needDraw is
    // set. Reading a pixel can therefore run draw functions, and a test that counts calls has to
    // check its counters before it reads.
    uint32_t Pixel(int x, int y) { return orvengine::SnapshotPixel(window->handle, x, y); }
    // Looks straight at the surface, with no pending frame drawn first, so Draw has to come before
    // it. It also still works after the controls that were drawn have been destroyed.
    Box Ink() { return InkBox(window->surface); }

    fs::path folder;
    SkinWindow* window = nullptr;
    int areaCount = 0;
};

// ---- the walk over the tree ----

TEST_F(RenderTest, SurfaceIsRecreatedAtTheWindowSizeAndCleared) {
    // The fill covers the whole window, so a red pixel at (39, 29) shows that the surface reaches
    // the last column and row and that right and bottom edges of a rectangle are exclusive.
    Area* area = AddArea(window->root, Rect(0, 0, 40, 30), true);
    Graphic* fill = AddFill(area, kRed);
    Draw();
    ASSERT_NE(window->surface, nullptr);
    EXPECT_EQ(cairo_image_surface_get_format(window->surface), CAIRO_FORMAT_ARGB32);
    EXPECT_EQ(Pixel(39, 29), kRed);
    EXPECT_FALSE(window->needDraw);

    // With its only graphic hidden the second frame has nothing to paint. Red left over from the
    // first frame would show up as ink, so this checks the clearing as well as the new size.
    fill->data.Write().visible = false;
    window->width = 50;
    window->height = 20;
    Draw();
    EXPECT_EQ(cairo_image_surface_get_width(window->surface), 50);
    EXPECT_EQ(cairo_image_surface_get_height(window->surface), 20);
    EXPECT_TRUE(Ink().Empty());

    // A negative height must not reach cairo as it stands, since a surface of negative size is an
    // error. The draw has to yield an empty surface, and a read from it answers kClear.
    window->width = 0;
    window->height = -5;
    Draw();
    EXPECT_EQ(cairo_image_surface_get_width(window->surface), 0);
    EXPECT_EQ(Pixel(0, 0), kClear);
}

// The parent covers 5 to 19 in both directions and the child asks for x 15 to 34 and y 15 to 24.
// Only the overlap, 15 to 19, may turn blue: (19, 19) is the last such pixel, and (20, 20) lies in
// the child but outside the parent.
TEST_F(RenderTest, AreasClipToTheirRectangleAndChildrenToTheirParents) {
    Area* parent = AddArea(window->root, Rect(5, 5, 20, 20), true);
    AddFill(parent, kRed);
    Area* child = AddArea(window->root, Rect(15, 15, 35, 25), true, parent);
    AddFill(child, kBlue);
    Draw();
    EXPECT_EQ(Pixel(4, 4), kClear);
    EXPECT_EQ(Pixel(5, 5), kRed);
    EXPECT_EQ(Pixel(16, 16), kBlue);  // children after the parent's graphics
    EXPECT_EQ(Pixel(19, 19), kBlue);
    EXPECT_EQ(Pixel(20, 20), kClear);  // the child's part outside its parent
    EXPECT_EQ(Pixel(30, 22), kClear);
}

// Overlaps are arranged so that each rule has its own pixel. At x = 2 only the root's two fills
// meet, at x = 7 the first control (5 to 19) covers the root, and at x = 17 the second control (15
// to 29) covers the first.
TEST_F(RenderTest, GraphicsAreasAndControlsAreDrawnInOrderLastOnTop) {
    Area* area = AddArea(window->root, Rect(0, 0, 10, 10), true);
    AddFill(area, kRed);
    AddFill(area, kGreen);
    DrawCtrl first, second;
    Control* a = AddDrawControl(first, Rect(0, 0, 40, 30));
    AddFill(AddArea(a, Rect(5, 0, 20, 10), true), kBlue);
    Control* b = AddDrawControl(second, Rect(0, 0, 40, 30));
    AddFill(AddArea(b, Rect(15, 0, 30, 10), true), kWhite);
    Draw();
    EXPECT_EQ(Pixel(2, 2), kGreen);
    EXPECT_EQ(Pixel(7, 2), kBlue);   // child controls over the parent's areas
    EXPECT_EQ(Pixel(17, 2), kWhite);  // the later sibling over the earlier
    // The two DrawCtrl objects are locals, while the window lives on until TearDown, so their
    // controls are taken out of the tree here.
    orvengine::DestroyControl(a);
    orvengine::DestroyControl(b);
}

// Each case hides one link of the chain control, area, graphic. Under the red parent area lies a
// blue child that fills the same rectangle, so the remaining colour tells how far the hiding
// reaches: an area or control takes its children with it, a graphic does not.
TEST_F(RenderTest, HiddenTemplateAndEmptyPartsAreSkipped) {
    struct Case {
        const char* what;
        std::function<void(Control*, Area*, Graphic*)> hide;
    };
    const Case cases[] = {
        {"hidden graphic", [](Control*, Area*, Graphic* g) { g->data.Write().visible = false; }},
        {"hidden area", [](Control*, Area* a, Graphic*) { a->visible = false; }},
        {"template area", [](Control*, Area* a, Graphic*) { a->templateArea = true; }},
        {"empty area rectangle", [](Control*, Area* a, Graphic*) { a->SetRect(Rect(10, 10, 10, 20)); }},
        {"hidden control", [](Control* c, Area*, Graphic*) { c->visible = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawCtrl object;
        Control* control = AddDrawControl(object, Rect(0, 0, 40, 30));
        Area* parent = AddArea(control, Rect(0, 0, 40, 30), true);
        Graphic* fill = AddFill(parent, kRed);
        AddFill(AddArea(control, Rect(0, 0, 40, 30), true, parent), kBlue);
        c.hide(control, parent, fill);
        Draw();
        // Making one side a std::string compares the text; two const char pointers would compare
        // addresses.
        if (c.what == std::string("hidden graphic"))
            EXPECT_EQ(Pixel(1, 1), kBlue);  // only that graphic goes; the child area still draws
        else
            EXPECT_TRUE(Ink().Empty());
        orvengine::DestroyControl(control);
    }
}

// One area holds a blue fill, a red picture, a text and a custom-draw graphic. The flag decides
// only between the first two. The corner pixel shows which background won, the call count shows
// that custom drawing ran, and the pixels that differ from the background show that the text was
// drawn.
TEST_F(RenderTest, DrawColorChoosesColourGraphicsOverImageGraphics) {
    const std::string red = WritePicture("red.png", 2, 2, [](int, int) { return kRed; });
    for (bool drawColor : {true, false}) {
        SCOPED_TRACE(drawColor);
        DrawCtrl object;
        Control* control = AddDrawControl(object, Rect(0, 0, 40, 30));
        Area* area = AddArea(control, Rect(0, 0, 20, 20), drawColor);
        AddFill(area, kBlue);
        AddImage(area, red);
        AddText(area, "Xy")->WriteTextStyle().horAlign = 1;
        AddGraphic(area, GraphicType::CustomDraw)->WriteExtras().drawFun = "Draw";
        Draw();
        const uint32_t background = drawColor ? kBlue : kRed;
        EXPECT_EQ(Pixel(0, 0), background);
        EXPECT_EQ(object.drawCalls, 1);  // other graphic types either way
        int textPixels = 0;
        // Glyph edges are antialiased, so no exact text colour is looked for; more than ten pixels
        // unlike the background are enough to prove that text is there.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) textPixels += Pixel(x, y) != background;
        EXPECT_GT(textPixels, 10);
        orvengine::DestroyControl(control);
    }
}

// ---- colour graphics ----

TEST_F(RenderTest, ColourFillsHonourAlpha) {
    // Pixel divides the alpha out again, so a fill alone on a clear surface reads back as given:
    // 0x80ff0000 is stored as 0x80800000 and returned as 0x80ff0000. With alpha 0 nothing of the
    // colour survives the multiplication, so 0x00353b49 is expected back as kClear.
    const uint32_t fills[] = {kRed, 0x80ff0000, 0x4000ff00, 0x00353b49};
    for (uint32_t fill : fills) {
        SCOPED_TRACE(fill);
        DrawCtrl object;
        Control* control = AddDrawControl(object, Rect(0, 0, 40, 30));
        AddFill(AddArea(control, Rect(0, 0, 10, 10), true), fill);
        Draw();
        EXPECT_EQ(Pixel(5, 5), (fill >> 24) ? fill : kClear);
        orvengine::DestroyControl(control);
    }
    // Semi-transparent over opaque blends.
    Area* area = AddArea(window->root, Rect(0, 0, 10, 10), true);
    // Red at alpha 128 over opaque blue gives red 255 * 128 / 255 = 128 and blue 255 * 127 / 255 =
    // 127, and the result stays opaque. The tolerance of one allows for rounding in the blend.
    AddFill(area, kBlue);
    AddFill(area, 0x80ff0000);
    Draw();
    const uint32_t blend = Pixel(5, 5);
    EXPECT_EQ(blend >> 24, 0xffu);
    EXPECT_NEAR(static_cast<int>(blend >> 16 & 0xff), 128, 1);
    EXPECT_NEAR(static_cast<int>(blend & 0xff), 127, 1);
}

// A border of 2 on a rectangle from 10 to 30 covers columns 10, 11, 28 and 29 and the same rows.
// Pixel (12, 12) is the first one inside it, and (9, 9) shows that the line is not centred on the
// edge, which would put half of it outside.
TEST_F(RenderTest, BordersLieInsideTheRectangle) {
    Area* area = AddArea(window->root, Rect(10, 10, 30, 30), true);
    Graphic* box = AddGraphic(area, GraphicType::Color);
    box->WriteColorStyle().hasBorder = true;
    box->WriteColorStyle().borderColor = Color(kRed);
    box->WriteColorStyle().borderSize = 2;
    Draw();
    EXPECT_EQ(Pixel(10, 10), kRed);
    EXPECT_EQ(Pixel(11, 20), kRed);
    EXPECT_EQ(Pixel(29, 29), kRed);
    EXPECT_EQ(Pixel(12, 12), kClear);
    EXPECT_EQ(Pixel(9, 9), kClear);

    box->WriteColorStyle().hasFill = true;
    box->WriteColorStyle().fillColor = Color(kBlue);
    Draw();
    EXPECT_EQ(Pixel(20, 20), kBlue);
    EXPECT_EQ(Pixel(10, 20), kRed);  // the border over the fill

    box->WriteColorStyle().borderSize = 0;  // no border at all
    Draw();
    EXPECT_EQ(Pixel(10, 10), kBlue);

    // The fill is switched off so that red in the middle can come only from the border. At 100 the
    // border is wider than half of the 20 pixel side, so its opposite sides meet and leave no
    // hole.
    box->WriteColorStyle().hasFill = false;
    box->WriteColorStyle().borderSize = 100;  // wider than half the rectangle: fills it
    Draw();
    EXPECT_EQ(Pixel(20, 20), kRed);
}

TEST_F(RenderTest, RoundCornersLeaveTheCornersOut) {
    Area* area = AddArea(window->root, Rect(0, 0, 20, 20), true);
    Graphic* box = AddFill(area, kRed);
    box->WriteColorStyle().roundSize = 8;
    Draw();
    EXPECT_EQ(Pixel(0, 0), kClear);
    EXPECT_EQ(Pixel(19, 19), kClear);
    EXPECT_EQ(Pixel(10, 0), kRed);
    EXPECT_EQ(Pixel(0, 10), kRed);
    EXPECT_EQ(Pixel(10, 10), kRed);

    // Half the side is 10, which gives a circle around (10, 10). The centre of pixel (1, 1) is at
    // (1.5, 1.5), about 12 away and so outside; at the earlier, smaller setting only the outermost
    // corner pixels are checked.
    box->WriteColorStyle().roundSize = 1000;  // clamped to half the side: a circle
    Draw();
    EXPECT_EQ(Pixel(1, 1), kClear);
    EXPECT_EQ(Pixel(10, 10), kRed);
}

// ---- image graphics ----

TEST_F(RenderTest, SourceRectanglesPickAPartOfThePicture) {
    // The source is left, top, right, bottom in picture pixels, with right and bottom exclusive,
    // and it is cut to the 4 x 4 picture before it is stretched over 8 x 8. {2, 2, 100, 100}
    // becomes 2 to 4 and gives the white quadrant; {-5, -5, 2, 2} becomes 0 to 2 and gives red.
    // All zeros is a special value for the whole picture, while an inverted or outside rectangle
    // draws nothing.
    const std::string quadrants = Quadrants();
    struct Case {
        std::array<int, 4> source;
        uint32_t topLeft, bottomRight;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, kRed, kWhite},          // all zero: the whole picture
        {{2, 0, 4, 2}, kGreen, kGreen},        // one quadrant stretched
        {{2, 2, 100, 100}, kWhite, kWhite},    // clamped to the picture
        {{-5, -5, 2, 2}, kRed, kRed},
        {{3, 3, 1, 1}, kClear, kClear},        // empty: nothing
        {{10, 10, 20, 20}, kClear, kClear},    // outside the picture: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.source[0] << " " << c.source[1] << " " << c.source[2] << " " << c.source[3]);
        DrawCtrl object;
        Control* control = AddDrawControl(object, Rect(0, 0, 40, 30));
        AddImage(AddArea(control, Rect(0, 0, 8, 8)), quadrants)->WriteImage().source = c.source;
        Draw();
        EXPECT_EQ(Pixel(0, 0), c.topLeft);
        EXPECT_EQ(Pixel(7, 7), c.bottomRight);
        orvengine::DestroyControl(control);
    }
}

// Each 2 x 2 quadrant grows to 4 x 4. The pixels checked lie away from the seams at 4, where
// scaling may blend neighbouring colours.
TEST_F(RenderTest, WholePictureIsStretchedOverTheArea) {
    AddImage(AddArea(window->root, Rect(0, 0, 8, 8)), Quadrants());
    Draw();
    EXPECT_EQ(Pixel(1, 1), kRed);
    EXPECT_EQ(Pixel(6, 1), kGreen);
    EXPECT_EQ(Pixel(1, 6), kBlue);
    EXPECT_EQ(Pixel(6, 6), kWhite);
    EXPECT_EQ(Pixel(8, 8), kClear);
}

// 6 x 6 picture: blue corners, green edges, red centre, each 2 x 2.
class NineSplitTest : public RenderTest {
protected:
    // The three colours tell the kinds of part apart: a pixel in both middle bands is the centre,
    // in one band an edge, in neither a corner. With margins of 2 the cuts fall exactly on the
    // colour changes.
    std::string Picture() {
        return WritePicture("nine.png", 6, 6, [](int x, int y) {
            const bool midX = x >= 2 && x < 4, midY = y >= 2 && y < 4;
            return midX && midY ? kRed : (midX || midY) ? kGreen : kBlue;
        });
    }
};

// On 20 x 12 with margins of 2 the corners keep their size and occupy columns 0 to 1 and 18 to 19
// and rows 0 to 1 and 10 to 11. The edges stretch between them and the centre covers columns 2 to
// 17 and rows 2 to 9. The points checked sit on both sides of those cuts.
TEST_F(NineSplitTest, CornersStayEdgesStretchCentreFills) {
    Graphic* image = AddImage(AddArea(window->root, Rect(0, 0, 20, 12)), Picture());
    image->WriteImage().nineSplit = {2, 2, 2, 2};
    Draw();
    for (auto [x, y] : {std::pair{0, 0}, {1, 1}, {18, 0}, {19, 11}, {0, 10}}) EXPECT_EQ(Pixel(x, y), kBlue) << x << "," << y;
    for (auto [x, y] : {std::pair{2, 0}, {10, 1}, {17, 0}, {0, 2}, {1, 6}, {19, 9}, {10, 11}})
        EXPECT_EQ(Pixel(x, y), kGreen) << x << "," << y;
    for (auto [x, y] : {std::pair{2, 2}, {10, 6}, {17, 9}}) EXPECT_EQ(Pixel(x, y), kRed) << x << "," << y;
}

// Margins larger than the picture or the destination have to be reduced until they fit, without
// the sum of two of them overflowing: 1000000000 + 2000000000 is past the int range. Whatever the
// split becomes, the ink has to reach the last column and row of the destination. For the single
// pixel destination only that extent is checked, not the colour.
TEST_F(NineSplitTest, MarginsTooLargeShrinkSafely) {
    const std::string picture = Picture();
    struct Case {
        Rect dest;
        std::array<int, 4> margins;
        bool blueCorner;
    };
    const Case cases[] = {
        {Rect(0, 0, 3, 3), {2, 2, 2, 2}, true},          // wider than the destination
        {Rect(0, 0, 10, 10), {50, 50, 50, 50}, true},    // wider than the picture
        {Rect(0, 0, 10, 10), {-3, -3, 9, 9}, true},      // negative and oversized
        {Rect(0, 0, 20, 20), {3, 3, 3, 3}, true},        // no middle left in the picture
        {Rect(0, 0, 1, 1), {1000000000, 1000000000, 2000000000, 2000000000}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dest.right);
        DrawCtrl object;
        Control* control = AddDrawControl(object, Rect(0, 0, 40, 30));
        AddImage(AddArea(control, c.dest), picture)->WriteImage().nineSplit = c.margins;
        Draw();
        if (c.blueCorner) { EXPECT_EQ(Pixel(0, 0), kBlue); }  // a corner still starts the picture
        const Box ink = Ink();
        EXPECT_EQ(ink.right, c.dest.right - 1);
        EXPECT_EQ(ink.bottom, c.dest.bottom - 1);
        orvengine::DestroyControl(control);
    }
}

TEST_F(RenderTest, RepeatTilesOrStretchesEachPart) {
    // 2 x 1: red, blue.
    const std::string stripe = WritePicture("stripe.png", 2, 1, [](int x, int) { return x == 0 ? kRed : kBlue; });
    // No nine-split is set here, so the whole stripe is the middle part, which the fifth repeat
    // value governs: 2 tiles it and 1 stretches it. Tiled over 8 pixels the colours alternate,
    // with blue at each odd x; stretched, each source pixel becomes 4 wide, so 0 and 1 are red and
    // 7 is blue.
    Graphic* image = AddImage(AddArea(window->root, Rect(0, 0, 8, 1)), stripe);
    image->WriteImage().repeat = {1, 1, 1, 1, 2};
    Draw();
    for (int x = 0; x < 8; ++x) EXPECT_EQ(Pixel(x, 0), x % 2 ? kBlue : kRed) << x;

    image->WriteImage().repeat = {1, 1, 1, 1, 1};
    Draw();
    EXPECT_EQ(Pixel(0, 0), kRed);
    EXPECT_EQ(Pixel(1, 0), kRed);
    EXPECT_EQ(Pixel(7, 0), kBlue);

    // A middle that tiles between two caps: 3 x 1, green between blue.
    const std::string frame = WritePicture("frame.png", 3, 1, [](int x, int) { return x == 1 ? kGreen : kBlue; });
    Graphic* edged = AddImage(AddArea(window->root, Rect(0, 5, 10, 6)), frame);
    // The margins are left, top, right, bottom, so the caps are one pixel wide on the left and
    // right and there is none above or below. Columns 0 and 9 stay blue, and the single green
    // pixel between them is tiled over columns 1 to 8.
    edged->WriteImage().nineSplit = {1, 0, 1, 0};
    edged->WriteImage().repeat = {1, 1, 1, 1, 2};
    Draw();
    EXPECT_EQ(Pixel(0, 5), kBlue);
    EXPECT_EQ(Pixel(5, 5), kGreen);
    EXPECT_EQ(Pixel(9, 5), kBlue);
}

TEST_F(RenderTest, IconsIgnoreNineSplitAndStretch) {
    // If the margins of 1 and the tiling were applied, with tiles starting at the middle's top
    // left, the middle would repeat source pixels 1 and 2 from x = 1 on. Pixel (2, 2) would then
    // be white and (5, 5) red, the reverse of what is expected here.
    Graphic* icon = AddImage(AddArea(window->root, Rect(0, 0, 8, 8)), Quadrants());
    icon->WriteImage().nineSplit = {1, 1, 1, 1};
    icon->WriteImage().repeat = {2, 2, 2, 2, 2};
    icon->data.Write().isIcon = true;
    Draw();
    EXPECT_EQ(Pixel(2, 2), kRed);
    EXPECT_EQ(Pixel(5, 5), kWhite);
}

// The same picture is reached by a relative path with either kind of separator, looked up in the
// skin folder. An empty path and a missing file both draw nothing and do not fail the frame.
TEST_F(RenderTest, PicturePathsAreResolvedByOneRule) {
    fs::create_directories(folder / "module" / "images");
    WritePicture("module/images/dot.png", 1, 1, [](int, int) { return kGreen; });
    const std::string absolute = (folder / "module" / "images" / "dot.png").string();
    struct Case {
        const char* path;
        uint32_t expected;
    };
    const Case cases[] = {
        {"module/images/dot.png", kGreen},     // relative: in the skin folder
        {"module\\images\\dot.png", kGreen},   // Windows separators
        {"", kClear},
        {"module/images/missing.png", kClear},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        DrawCtrl object;
        Control* control = AddDrawControl(object, Rect(0, 0, 40, 30));
        AddImage(AddArea(control, Rect(0, 0, 4, 4)), c.path);
        Draw();
        EXPECT_EQ(Pixel(1, 1), c.expected);
        orvengine::DestroyControl(control);
    }
    // An absolute path ignores the folder. In the second call backslashes are turned in both
    // arguments, and the folder's trailing one does not lead to a double slash. With no folder the
    // name stays relative, without a slash in front that would make it absolute.
    EXPECT_EQ(orvengine::ResolveImagePath(absolute, "/elsewhere"), absolute);
    EXPECT_EQ(orvengine::ResolveImagePath("a\\b.png", "C:\\skins\\"), "C:/skins/a/b.png");
    EXPECT_EQ(orvengine::ResolveImagePath("b.png", ""), "b.png");
}

TEST_F(RenderTest, MissingOrBrokenPicturesDrawNothing) {
    // Two kinds of damage: text without any picture signature, and a file that has the eight bytes
    // of a PNG signature and then ends, so it passes a look at the signature and fails later.
    std::ofstream(folder / "broken.png") << "not a picture";
    std::ofstream(folder / "truncated.png") << "\x89PNG\r\n\x1a\n";
    Area* area = AddArea(window->root, Rect(0, 0, 40, 30));
    // Each path is used three ways, as an icon, with a nine-split and as a GIF graphic, because
    // each has its own way of being drawn and all have to cope without a picture. The list also
    // has a directory and a path through folders that do not exist.
    for (const char* path : {"nowhere.png", "broken.png", "truncated.png", "/", "no/such/dir/x.png"}) {
        AddImage(area, path)->data.Write().isIcon = true;
        AddImage(area, path)->WriteImage().nineSplit = {1, 1, 1, 1};
        Graphic* gif = AddGraphic(area, GraphicType::Gif);
        gif->WriteImage().path = path;
    }
    Draw();
    EXPECT_TRUE(Ink().Empty());
    EXPECT_TRUE(ORV::CJsCppAPIs::GetImageWH(ORV::StrWrapper((folder / "broken.png").string()), 0).empty());
}

// The result is an array of width and height as integers, in that order. Failure is told by an
// empty array, so a caller has to look at the count before it reads the elements.
TEST_F(RenderTest, GetImageWHGivesThePictureSize) {
    const std::string picture = WritePicture("size.png", 7, 3, [](int, int) { return kRed; });
    ORV::ORVArray size = ORV::CJsCppAPIs::GetImageWH(ORV::StrWrapper(picture), 0);
    ASSERT_EQ(size.GetCount(), 2);
    EXPECT_EQ(size[0].GetDataType(), CORVValue::DT_INT);
    EXPECT_EQ(size[0].AsInt(), 7);
    EXPECT_EQ(size[1].AsInt(), 3);
    EXPECT_TRUE(ORV::CJsCppAPIs::GetImageWH(ORV::StrWrapper((folder / "none.png").string()), 0).empty());
    EXPECT_TRUE(ORV::CJsCppAPIs::GetImageWH(ORV::StrWrapper(""), 3).empty());
}

// A GIF whose logical screen is width x height, with one 1 x 1 red image in its corner: a few
// bytes that declare a picture of any size.
std::vector<unsigned char> GifWithScreen(int width, int height) {
    // GIF stores 16-bit numbers low byte first, so a width of 32768 becomes 0x00, 0x80. Values up
    // to 65535 fit.
    auto low = [](int v) { return static_cast<unsigned char>(v & 0xff); };
    auto high = [](int v) { return static_cast<unsigned char>(v >> 8); };
    return {'G', 'I', 'F', '8', '9', 'a', low(width), high(width), low(height), high(height), 0x80, 0, 0,
            0xff, 0, 0, 0, 0, 0xff,
            0x2c, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 0x01, 0,
            0x3b};
}

// The cases stand on both sides of two separate limits. 32767 passes as a side and 32768 does not;
// 4097 x 4096 is 16781312 pixels, just over 4096 x 4096 = 16777216, though both sides are small
// enough. The loader, the animation and the size query all have to agree on each file.
TEST_F(RenderTest, PicturesPastTheLimitsAreRefusedBeforeTheyAreDecoded) {
    struct Case {
        int width, height;
        bool read;
    } cases[] = {
        {32767, 1, true}, {1, 32767, true}, {2048, 2048, true},  // within: sides up to 32767, 16 M pixels
        {32768, 1, false}, {1, 32768, false}, {4097, 4096, false},
        {16384, 16384, false},  // 35 bytes that would cost a gigabyte
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const std::vector<unsigned char> bytes = GifWithScreen(c.width, c.height);
        const std::string path = (folder / ("screen" + std::to_string(c.width) + "x" + std::to_string(c.height) + ".gif")).string();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        EXPECT_EQ(orvengine::LoadImage(path) != nullptr, c.read);
        EXPECT_EQ(orvengine::AnimationFrameCount(path), c.read ? 1 : 0);
        EXPECT_EQ(ORV::CJsCppAPIs::GetImageWH(ORV::StrWrapper(path), 0).GetCount(), c.read ? 2 : 0);
    }
    // The accepted pictures are large, 2048 x 2048 alone takes 16 MiB as ARGB32, so they are
    // dropped at once.
    orvengine::ClearImageCache();
}

// Opening a FIFO for reading normally waits until some process opens it for writing, and /dev/zero
// has no end. A loader that opened or read these like files would hang the test instead of failing
// it, so the file type has to be checked first.
TEST_F(RenderTest, OnlyRegularFilesAreReadAsPictures) {
    const fs::path fifo = folder / "pipe.png";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directories(folder / "dir.png");
    for (const fs::path& path : {fifo, folder / "dir.png", fs::path("/dev/zero")}) {
        SCOPED_TRACE(path.string());
        EXPECT_EQ(orvengine::LoadImage(path.string()), nullptr);  // returns at once: no writer is waited for
        EXPECT_EQ(orvengine::AnimationFrameCount(path.string()), 0);
        EXPECT_TRUE(ORV::CJsCppAPIs::GetImageWH(ORV::StrWrapper(path.string()), 0).empty());
    }
}

// ---- GIF graphics ----

// Two 1 x 1 frames, red (100 ms) then blue (200 ms), looping.
std::vector<unsigned char> TwoFrameGif() {
    // Other tests count on the layout: the colour table ends at byte 19, blocks start at 19, 38,
    // 46, 61 and 69, and the trailer is at 84. Adding or removing a byte shifts the cut points and
    // the positions in the messages that GifsThatEndInsideABlockAreRefused expects.
    return {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0,  // screen, 2-colour table
            0xff, 0, 0, 0, 0, 0xff,                                   // red, blue
            0x21, 0xff, 0x0b, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 3, 1, 0, 0, 0,
            0x21, 0xf9, 4, 0, 10, 0, 0, 0,  // 10 cs
            0x2c, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 0x01, 0,
            0x21, 0xf9, 4, 0, 20, 0, 0, 0,  // 20 cs
            0x2c, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x4c, 0x01, 0,
            0x3b};
}

// Two frames on a screen of 4 x 2, the second 2 x 2 and placed at (left, top).
std::vector<unsigned char> GifWithSecondFrameAt(int left, int top) {
    // The position is written low byte first like the other GIF numbers. On a 4 x 2 screen a 2 x 2
    // frame fits only with left from 0 to 2 and top 0.
    auto low = [](int v) { return static_cast<unsigned char>(v & 0xff); };
    auto high = [](int v) { return static_cast<unsigned char>(v >> 8); };
    return {'G', 'I', 'F', '8', '9', 'a', 4, 0, 2, 0, 0x80, 0, 0,
            0xff, 0, 0, 0, 0, 0xff,
            0x21, 0xff, 0x0b, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 3, 1, 0, 0, 0,
            0x21, 0xf9, 4, 0, 10, 0, 0, 0,
            0x2c, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 0x01, 0,
            0x21, 0xf9, 4, 0, 10, 0, 0, 0,
            0x2c, low(left), high(left), low(top), high(top), 2, 0, 2, 0, 0, 2, 2, 0x84, 0x51, 0,
            0x3b};
}

// A frame must lie within the logical screen: the decoder composites one outside it with a
// negative size, so such a file is refused before it is decoded.
TEST_F(RenderTest, GifsWithAFrameOutsideTheirScreenAreRefused) {
    // A frame may touch the edge but not cross it: 2 + 2 = 4 equals the screen's width, 3 + 2 = 5
    // is past it, and top 1 + 2 = 3 is past the height of 2. The last row has positions with the
    // high bit set, which would turn negative if they were read as signed 16-bit numbers.
    struct Case {
        int left, top;
        bool read;
    } cases[] = {
        {0, 0, true}, {2, 0, true},  // inside, up to the right edge
        {3, 0, false}, {0, 1, false},  // past an edge
        {0xb300, 0, false}, {0, 0xffff, false},  // far outside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + ", " + std::to_string(c.top));
        const std::vector<unsigned char> bytes = GifWithSecondFrameAt(c.left, c.top);
        const std::string path = (folder / ("frame" + std::to_string(c.left) + "_" + std::to_string(c.top) + ".gif")).string();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        EXPECT_EQ(orvengine::LoadImage(path) != nullptr, c.read);
        EXPECT_EQ(orvengine::AnimationFrameCount(path), c.read ? 2 : 0);
    }
    orvengine::ClearImageCache();
}

// Bytes that start no block are passed over by the decoder, which finds the frames after them:
// a frame outside the screen behind such bytes is refused as well, and frames behind them count.
TEST_F(RenderTest, GifFramesBehindBytesThatAreNoBlockAreChecked) {
    struct Case {
        int left;
        bool read;
    } cases[] = {{0, true}, {3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        std::vector<unsigned char> bytes = GifWithSecondFrameAt(c.left, 0);
        // Header and screen descriptor take 13 bytes and the table of two colours 6, so the extra
        // bytes land at offset 19, just where the first block would begin. None of them is 0x21,
        // 0x2c or 0x3b, the bytes that open an extension, an image or the trailer.
        const size_t afterColours = 13 + 6;
        bytes.insert(bytes.begin() + afterColours, {0xff, 0x00, 0xff, 0x41});  // no block starts with these
        const std::string path = (folder / ("junk" + std::to_string(c.left) + ".gif")).string();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        EXPECT_EQ(orvengine::LoadImage(path) != nullptr, c.read);
        EXPECT_EQ(orvengine::AnimationFrameCount(path), c.read ? 2 : 0);
    }
    orvengine::ClearImageCache();
}

TEST_F(RenderTest, GifFramesAreDecodedAndTheCurrentOneIsDrawn) {
    const std::vector<unsigned char> bytes = TwoFrameGif();
    std::ofstream(folder / "blink.gif", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::string path = (folder / "blink.gif").string();
    // Delays are stored in hundredths of a second and given in milliseconds, so 10 becomes 100 and
    // 20 becomes 200. The animation functions do not wrap: index 2 of two frames gives delay 0 and
    // no surface.
    EXPECT_EQ(orvengine::AnimationFrameCount(path), 2);
    EXPECT_EQ(orvengine::AnimationFrameDelay(path, 0), 100);
    EXPECT_EQ(orvengine::AnimationFrameDelay(path, 1), 200);
    EXPECT_EQ(orvengine::AnimationFrameDelay(path, 2), 0);
    EXPECT_EQ(orvengine::AnimationFrame(path, 2), nullptr);

    Graphic* gif = AddGraphic(AddArea(window->root, Rect(0, 0, 4, 4)), GraphicType::Gif);
    gif->WriteImage().path = "blink.gif";
    EXPECT_EQ(orvengine::GifFrameCount(*gif), 2);
    // Drawing wraps the frame number, unlike AnimationFrame: 2 shows frame 0 again and -1 shows
    // the last one. A counter may therefore run on without being reset by whoever advances it.
    const std::pair<int, uint32_t> frames[] = {{0, kRed}, {1, kBlue}, {2, kRed}, {-1, kBlue}};
    for (auto [frame, colour] : frames) {
        gif->data.Write().gifFrame = frame;
        Draw();
        EXPECT_EQ(Pixel(2, 2), colour) << frame;
    }
}

// A still picture becomes an animation when gifXOffset gives the width of one frame: 6 / 2 = 3
// frames, each stretched over the area. The delay then comes from gifInterval, as the file has
// none. Frame 3 wraps to the first.
TEST_F(RenderTest, GifStripModeCutsThePictureByXOffset) {
    WritePicture("strip.png", 6, 2, [](int x, int) { return x < 2 ? kRed : x < 4 ? kGreen : kBlue; });
    Graphic* gif = AddGraphic(AddArea(window->root, Rect(0, 0, 4, 4)), GraphicType::Gif);
    gif->WriteImage().path = "strip.png";
    gif->data.Write().gifXOffset = 2;
    gif->data.Write().gifInterval = 40;
    EXPECT_EQ(orvengine::GifFrameCount(*gif), 3);
    EXPECT_EQ(orvengine::GifFrameDelay(*gif, 1), 40);
    for (auto [frame, colour] : {std::pair{0, kRed}, {1, kGreen}, {2, kBlue}, {3, kRed}}) {
        gif->data.Write().gifFrame = frame;
        Draw();
        EXPECT_EQ(Pixel(0, 0), colour) << frame;
        EXPECT_EQ(Pixel(3, 3), colour) << frame;
    }
}

// ---- what a picture file may declare ----

// A GIF of 1 x 1 frames, red and blue in turn, each shown 100 ms; the last one placed at
// (lastLeft, 0) of the 1 x 1 screen.
std::vector<unsigned char> GifOfFrames(int frames, unsigned char lastLeft = 0) {
    // Takes 19 bytes before the frames, 23 for each frame and one for the trailer, so 100000
    // frames make 2300020 bytes. Only the last frame is moved, and as the screen is 1 x 1 a
    // lastLeft above 0 puts it outside. Odd frames are blue, which lets a test tell 4094 (red)
    // from 4095 (blue).
    std::vector<unsigned char> bytes = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xff, 0, 0, 0, 0, 0xff};
    for (int i = 0; i < frames; ++i) {
        const unsigned char left = i == frames - 1 ? lastLeft : 0;
        const unsigned char pixels = i % 2 ? 0x4c : 0x44;  // colour 1 or 0
        bytes.insert(bytes.end(), {0x21, 0xf9, 4, 0, 10, 0, 0, 0, 0x2c, left, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, pixels, 0x01, 0});
    }
    bytes.push_back(0x3b);
    return bytes;
}

// Gives the raw pixel, which equals the colour constants only when it is opaque. The surface must
// exist and have at least one pixel; nothing is checked here.
uint32_t FirstPixel(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    return *reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
}

// The decoder is given a GIF's first 4,096 frames only (its parse of 100,000 took 84 s): what
// comes after them is never read, not even a frame outside the screen, which would have the
// file refused.
TEST_F(RenderTest, GifFramesPastTheLimitAreCutBeforeTheyAreDecoded) {
    // The misplaced frame is number 99999, far behind the cut at 4096. If the check looked that
    // far, the count would be 0, so 4096 proves both that the file is accepted and that the rest
    // is ignored.
    const std::string path = WriteBytes("frames.gif", GifOfFrames(100000, 5));  // 2.3 MB
    ASSERT_EQ(orvengine::AnimationFrameCount(path), 4096);
    EXPECT_EQ(orvengine::AnimationFrameDelay(path, 0), 100);
    EXPECT_EQ(orvengine::AnimationFrameDelay(path, 4095), 100);
    EXPECT_EQ(FirstPixel(orvengine::AnimationFrame(path, 4094)), kRed);
    EXPECT_EQ(FirstPixel(orvengine::AnimationFrame(path, 4095)), kBlue);
    ASSERT_NE(orvengine::LoadImage(path), nullptr);
    EXPECT_EQ(FirstPixel(orvengine::LoadImage(path)), kRed);
    // Within the limit every frame is read, and one outside the screen is refused.
    EXPECT_EQ(orvengine::AnimationFrameCount(WriteBytes("within.gif", GifOfFrames(4096))), 4096);
    // Here the misplaced frame is number 4095, the last one that is still read, so the whole file
    // is refused. Together with the longer file this fixes the limit from both sides.
    EXPECT_EQ(orvengine::AnimationFrameCount(WriteBytes("outside.gif", GifOfFrames(4096, 5))), 0);
    orvengine::ClearImageCache();
}

// Draws the picture that name names in the window's folder (as a skin names a picture) and
// expects it drawn as missing, reported with its path and the reason.
void ExpectDrawnAsMissing(SkinWindow& window, const std::string& name, const std::string& reason) {
    // The window must have nothing else to draw, since any ink counts as a failure. The control is
    // built by hand because this is no member of the fixture, and it is destroyed at the end so
    // that the next call starts from a blank window again.
    SCOPED_TRACE(name);
    Control* control = orvengine::CreateControl(nullptr, "Button", "button", window.root, nullptr);
    auto* area = new Area(control, "picture");
    orvengine::AttachTopArea(control, area);
    area->SetRect(Rect(0, 0, 40, 30));
    auto* graphic = new Graphic(area, GraphicType::Image, "g");
    graphic->WriteImage().path = name;
    area->StatesFor("DefaultValue").states.push_back(orvengine::UIStateGraphics{ORV::UISTATE_NORMAL, {graphic}});
    orvengine::RenderWindow(&window);
    EXPECT_TRUE(InkBox(window.surface).Empty());
    // Taken right after the frame, before the calls below ask for the same file again and could
    // report on their own. The report has to hold the full path with a colon and, somewhere, the
    // reason.
    const std::string report = orvengine::LastError();
    EXPECT_NE(report.find(window.skinFolder + "/" + name + ": "), std::string::npos) << report;
    EXPECT_NE(report.find(reason), std::string::npos) << report;
    const std::string path = window.skinFolder + "/" + name;
    // The animation and the size query must refuse the file too, not only the drawing.
    EXPECT_EQ(orvengine::AnimationFrameCount(path), 0);
    EXPECT_TRUE(ORV::CJsCppAPIs::GetImageWH(ORV::StrWrapper(path), 0).empty());
    orvengine::DestroyControl(control);
}

// Only PNG, GIF and JPEG are read, known by their signatures: gdk-pixbuf's other loaders are never
// asked (SVG filters took minutes, an XPM's declared size is allocated before it is checked).
TEST_F(RenderTest, PicturesOfOtherFormatsAreDrawnAsMissingAndReported) {
    const std::string svg =
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30"><filter id="b"><feGaussianBlur )svg"
        R"svg(stdDeviation="9"/></filter><rect width="40" height="30" fill="red" filter="url(#b)"/></svg>)svg";
    const std::string xpm = "/* XPM */\nstatic char *p[] = {\n\"2 2 1 1\",\n\"a c #ff0000\",\n\"aa\",\n\"aa\"};\n";
    // 75 bytes that ask a decoder for 3.2 GB before any size check (out of memory in the sanitizer tree).
    const std::string hugeXpm = "/* XPM */\nstatic char *p[] = {\n\"32767 32767 1 1\",\n\"a c #000000\",\n\"a\"};\n";
    const std::vector<unsigned char> bmp = {'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,  // 1 x 1, 24 bits
                                            40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 4, 0, 0, 0,
                                            0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0};
    // The extensions match the contents, so a loader that chose by name or asked gdk-pixbuf to
    // find the format could open some of these. All have to be turned down by the signature check,
    // with one and the same reason.
    WriteBytes("blur.svg", svg);
    WriteBytes("red.xpm", xpm);
    WriteBytes("huge.xpm", hugeXpm);
    WriteBytes("red.bmp", bmp);
    for (const char* name : {"blur.svg", "red.xpm", "huge.xpm", "red.bmp"})
        ExpectDrawnAsMissing(*window, name, "no PNG, GIF or JPEG");
}

// A JPEG of 4 x 4 red pixels, as gdk-pixbuf writes one.
std::vector<unsigned char> SmallJpeg() {
    // The pixbuf has no alpha channel. gdk_pixbuf_fill takes 0xRRGGBBAA, not the 0xAARRGGBB used
    // elsewhere in these tests, so 0xff0000ff is red here.
    GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, false, 8, 4, 4);
    gdk_pixbuf_fill(pixbuf, 0xff0000ff);
    gchar* buffer = nullptr;
    gsize size = 0;
    EXPECT_TRUE(gdk_pixbuf_save_to_buffer(pixbuf, &buffer, &size, "jpeg", nullptr, nullptr));
    // The bytes are copied before g_free, because the buffer that gdk-pixbuf allocated belongs to
    // the caller.
    std::vector<unsigned char> bytes(buffer, buffer + size);
    g_free(buffer);
    g_object_unref(pixbuf);
    return bytes;
}

// Where a JPEG's frame header (SOF0) starts: the markers are walked by their lengths.
size_t FrameHeaderOf(const std::vector<unsigned char>& jpeg) {
    // Starts behind the two-byte start marker. A segment is a two-byte marker and a big-endian
    // length that counts its own two bytes but not the marker, so the next one is 2 + length
    // further: a segment at 2 with length 16 is followed by one at 20. The bound keeps the reads
    // up to pos + 3 inside the data. If there is no such header the result is a position near or
    // past the end, which the caller has to check.
    size_t pos = 2;
    while (pos + 4 <= jpeg.size() && jpeg[pos + 1] != 0xc0) pos += 2 + (jpeg[pos + 2] << 8 | jpeg[pos + 3]);
    return pos;
}

// JPEG stores numbers high byte first, the opposite of GIF: 60000 is 0xea60 and becomes 0xea,
// 0x60. Bits above the lower 16 are dropped.
std::vector<unsigned char> Big16(uint32_t v) { return {static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)}; }

// The size a PNG's header chunk (IHDR) or a JPEG's frame header declares is checked before the
// decoder sees the file; a JPEG of more scans than the limit is refused likewise.
TEST_F(RenderTest, DeclaredSizesPastTheLimitsAreRefusedFromTheHeader) {
    const std::string png = WritePicture("red.png", 4, 4, [](int, int) { return kRed; });
    std::ifstream in(png, std::ios::binary);
    // The extra parentheses around the first iterator are needed; without them the line would
    // declare a function instead of a vector.
    const std::vector<unsigned char> pngBytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<unsigned char> jpegBytes = SmallJpeg();
    auto pngOfSize = [&](uint32_t width, uint32_t height) {
        std::vector<unsigned char> bytes = pngBytes;
        // In a PNG the signature takes 8 bytes and the length and type of the first chunk 4 each,
        // so the width is at 16 and the height at 20, both big-endian. The chunk's checksum is
        // left as it was and no longer fits. The reason expected below is still the declared size,
        // so that check has to come before a decoder could complain of the checksum.
        for (int i = 0; i < 4; ++i) {
            bytes[16 + i] = static_cast<unsigned char>(width >> (24 - 8 * i));
            bytes[20 + i] = static_cast<unsigned char>(height >> (24 - 8 * i));
        }
        return bytes;
    };
    auto jpegOfSize = [&](uint32_t width, uint32_t height) {
        std::vector<unsigned char> bytes = jpegBytes;
        // Behind the marker, the length and one byte of sample precision come the height at offset
        // 5 and then the width at 7, in that order.
        const size_t sof = FrameHeaderOf(bytes);
        const std::vector<unsigned char> h = Big16(height), w = Big16(width);
        std::copy(h.begin(), h.end(), bytes.begin() + sof + 5);
        std::copy(w.begin(), w.end(), bytes.begin() + sof + 7);
        return bytes;
    };
    // A JPEG of 1 x 1 with 65 scans: a progressive picture is shown again after each one.
    std::vector<unsigned char> manyScans = {0xff, 0xd8, 0xff, 0xc2, 0, 11, 8, 0, 1, 0, 1, 1, 1, 0x11, 0};
    // One scan more than the limit of 64. Width and height are both 1, so the size check has
    // nothing to object to and the refusal can come only from the number of scans.
    for (int i = 0; i < 65; ++i) manyScans.insert(manyScans.end(), {0xff, 0xda, 0, 8, 1, 1, 0, 0, 0, 0, 0});
    manyScans.insert(manyScans.end(), {0xff, 0xd9});

    // Both checks make sure that the frame header was found inside the data before jpegOfSize
    // writes up to offset 8 behind it.
    ASSERT_GT(FrameHeaderOf(jpegBytes) + 9, 9u);
    ASSERT_LT(FrameHeaderOf(jpegBytes) + 9, jpegBytes.size());
    // The untouched files must load; otherwise the refusals below could have some other cause than
    // the numbers patched in.
    ASSERT_NE(orvengine::LoadImage(WriteBytes("plain.jpg", jpegBytes)), nullptr) << "a JPEG within the limits is read";
    ASSERT_NE(orvengine::LoadImage(png), nullptr);
    // Some cases break the side limit and others only the limit on pixels: 30000 x 30000 and 5000
    // x 5000 have sides below 32767 but 900 and 25 million pixels. For the largest PNG the product
    // would wrap to 1 in 32 bits and look tiny, and its sides have to be reported as unsigned
    // numbers.
    WriteBytes("wide.png", pngOfSize(32768, 1));
    WriteBytes("large.png", pngOfSize(30000, 30000));
    WriteBytes("far.png", pngOfSize(0xffffffff, 0xffffffff));
    WriteBytes("wide.jpg", jpegOfSize(60000, 1));
    WriteBytes("large.jpg", jpegOfSize(5000, 5000));
    WriteBytes("scans.jpg", manyScans);
    const std::pair<const char*, const char*> cases[] = {
        {"wide.png", "the PNG declares 32768 x 1 pixels"},
        {"large.png", "the PNG declares 30000 x 30000 pixels"},
        {"far.png", "the PNG declares 4294967295 x 4294967295 pixels"},
        {"wide.jpg", "the JPEG declares 60000 x 1 pixels"},
        {"large.jpg", "the JPEG declares 5000 x 5000 pixels"},
        {"scans.jpg", "the JPEG has more than 64 scans"},
    };
    for (const auto& [name, reason] : cases) ExpectDrawnAsMissing(*window, name, reason);
}

// A GIF's blocks are walked within the file: one that ends inside a block is refused (the walk
// never reads past the file); one that ends between blocks without its trailer is given one.
TEST_F(RenderTest, GifsThatEndInsideABlockAreRefused) {
    const std::vector<unsigned char> whole = TwoFrameGif();  // the trailer at 84
    // Each number is how many bytes are kept. 8 ends within the 13 byte header, 16 within the
    // colour table at 13 to 18, and 50 and 58 both within the image that begins at 46, so they
    // report the same position. 19 ends exactly behind the table: no block is cut there, but no
    // image follows either, which is a different reason.
    const std::pair<size_t, const char*> cuts[] = {
        {8, "the GIF ends inside its logical screen descriptor"},
        {16, "the GIF ends inside its colour table"},
        {30, "the GIF ends inside a block (at byte 19)"},  // the loop extension
        {50, "the GIF ends inside a block (at byte 46)"},  // the first image's descriptor
        {58, "the GIF ends inside a block (at byte 46)"},  // its data
        {80, "the GIF ends inside a block (at byte 69)"},  // the second image's data
        {19, "the GIF has no image"},
    };
    for (const auto& [size, reason] : cuts) {
        const std::string name = "cut" + std::to_string(size) + ".gif";
        WriteBytes(name, std::vector<unsigned char>(whole.begin(), whole.begin() + static_cast<long>(size)));
        ExpectDrawnAsMissing(*window, name, reason);
    }
    // Only the last byte, the trailer, is left out. The file then ends on a block boundary, and
    // both frames still count.
    const std::string untrailed = WriteBytes("untrailed.gif", std::vector<unsigned char>(whole.begin(), whole.end() - 1));
    EXPECT_EQ(orvengine::AnimationFrameCount(untrailed), 2);
    orvengine::ClearImageCache();
}

// ---- text graphics ----

TEST_F(RenderTest, FontSizesArePointsAt96Dpi) {
    // Points become pixels by 96 / 72, so 12 gives 16 and 9 gives 12. Zero and negative sizes fall
    // back to 12 points, and sizes above 1000 points are held at 1000, which bounds the glyphs a
    // skin can ask for.
    EXPECT_DOUBLE_EQ(orvengine::FontPixelSize(12), 16);
    EXPECT_DOUBLE_EQ(orvengine::FontPixelSize(9), 12);
    EXPECT_DOUBLE_EQ(orvengine::FontPixelSize(0), 16);
    EXPECT_DOUBLE_EQ(orvengine::FontPixelSize(-4), 16);
    EXPECT_DOUBLE_EQ(orvengine::FontPixelSize(100000), 1000 * 96.0 / 72.0);
}

TEST_F(RenderTest, TextIsPlacedByItsAlignmentInsideItsRectangle) {
    window->width = 160;
    window->height = 60;
    // The rectangle is much larger than the word and its centre is at (80, 30), so near, centre
    // and far placement cannot be mistaken for one another.
    const Rect box(10, 10, 150, 50);
    struct Case {
        int hor, ver;
    };
    for (Case c : {Case{0, 0}, {1, 1}, {2, 2}, {0, 2}, {2, 0}}) {
        SCOPED_TRACE(testing::Message() << c.hor << " " << c.ver);
        DrawCtrl object;
        Control* control = AddDrawControl(object, Rect(0, 0, 160, 60));
        Graphic* text = AddText(AddArea(control, box), "Hello");
        text->WriteTextStyle().horAlign = c.hor;
        text->WriteTextStyle().verAlign = c.ver;
        Draw();
        const Box ink = Ink();
        ASSERT_FALSE(ink.Empty());
        EXPECT_GE(ink.left, box.left);
        EXPECT_LT(ink.right, box.right);
        EXPECT_GE(ink.top, box.top);
        EXPECT_LT(ink.bottom, box.bottom);
        // The margins of a few pixels are needed because glyphs do not fill their line box:
        // letters have space at their sides, and above them is room for accents. They are wider
        // vertically for that reason.
        const int inkCentre = (ink.left + ink.right) / 2;
        if (c.hor == 0) { EXPECT_LE(ink.left, box.left + 3); }
        if (c.hor == 1) { EXPECT_NEAR(inkCentre, box.GetCenterX(), 3); }
        if (c.hor == 2) { EXPECT_GE(ink.right, box.right - 4); }
        if (c.ver == 0) { EXPECT_LE(ink.top, box.top + 6); }
        if (c.ver == 1) { EXPECT_NEAR((ink.top + ink.bottom) / 2, box.GetCenterY(), 4); }
        if (c.ver == 2) { EXPECT_GE(ink.bottom, box.bottom - 6); }
        orvengine::DestroyControl(control);
    }
}

TEST_F(RenderTest, TextOffsetsAndColourApply) {
    window->width = 100;
    Area* area = AddArea(window->root, Rect(0, 0, 100, 30));
    Graphic* text = AddText(area, "Ab");
    text->WriteTextStyle().color = Color(kRed);
    Draw();
    const Box plain = Ink();
    // Glyph edges are antialiased and come back with partial alpha, so most pixels may differ from
    // kRed. One fully covered pixel is enough to prove the colour.
    bool sawRed = false;
    for (int x = plain.left; x <= plain.right; ++x)
        for (int y = plain.top; y <= plain.bottom; ++y) sawRed |= Pixel(x, y) == kRed;
    EXPECT_TRUE(sawRed);

    // The offsets are whole pixels added to the aligned position, so the ink has to move by
    // exactly 20 and 3 without any change in its antialiasing.
    text->WriteTextStyle().horOffset = 20;
    text->WriteTextStyle().verOffset = 3;
    Draw();
    const Box shifted = Ink();
    EXPECT_EQ(shifted.left, plain.left + 20);
    EXPECT_EQ(shifted.top, plain.top + 3);

    text->WriteTextStyle().color = Color(0x00ff0000);  // transparent text draws nothing
    Draw();
    EXPECT_TRUE(Ink().Empty());
}

TEST_F(RenderTest, StylesChangeTheInk) {
    window->width = 120;
    // Draws the same word with one style changed and gives the bounds of its ink. Ink is read
    // after the control is destroyed, which works because it looks at the finished surface and
    // does not draw again.
    auto inkOf = [&](const std::function<void(orvengine::TextStyle&)>& style) {
        DrawCtrl object;
        Control* control = AddDrawControl(object, Rect(0, 0, 120, 30));
        Graphic* text = AddText(AddArea(control, Rect(0, 0, 120, 30)), "acemno");
        style(text->WriteTextStyle());
        Draw();
        orvengine::DestroyControl(control);
        return Ink();
    };
    const Box plain = inkOf([](orvengine::TextStyle&) {});
    const Box bold = inkOf([](orvengine::TextStyle& s) { s.bold = true; });
    const Box italic = inkOf([](orvengine::TextStyle& s) { s.italic = true; });
    const Box underline = inkOf([](orvengine::TextStyle& s) { s.underline = true; });
    const Box strike = inkOf([](orvengine::TextStyle& s) { s.strikeOut = true; });
    const Box bigger = inkOf([](orvengine::TextStyle& s) { s.fontSize = 20; });
    // The word has no descenders, so its ink ends at the baseline: an underline has to push the
    // bottom lower, while a strike-out adds pixels but leaves the bottom alone. For italic only a
    // difference is asked, since slanting may add or remove covered pixels.
    EXPECT_GT(bold.pixels, plain.pixels);
    EXPECT_NE(italic.pixels, plain.pixels);
    EXPECT_GT(underline.bottom, plain.bottom);  // below the baseline of letters without descenders
    EXPECT_GT(strike.pixels, plain.pixels);
    EXPECT_EQ(strike.bottom, plain.bottom);
    EXPECT_GT(bigger.Height(), plain.Height());
}

TEST_F(RenderTest, ChineseTextIsDrawnWithTheAliasedFont) {
    EXPECT_FALSE(orvengine::FontAliasFile().empty());
    for (const char* family : {"微软雅黑", "Microsoft YaHei", "宋体", "SimSun", "MS Shell Dlg"})
        EXPECT_EQ(orvengine::ResolvedFamily(family, "中文"), "WenQuanYi Micro Hei") << family;
    // Latin text in an aliased family uses the alias as well.
    EXPECT_EQ(orvengine::ResolvedFamily("微软雅黑", "Label"), "WenQuanYi Micro Hei");

    // A family name alone does not prove that the characters exist in the font. No unknown glyphs
    // means that none of the four would be shown as a placeholder box.
    orvengine::TextLayout layout(orvengine::TextStyle(), "确定取消", Rect(0, 0, 100, 30));
    EXPECT_EQ(layout.UnknownGlyphs(), 0);

    window->width = 100;
    AddText(AddArea(window->root, Rect(0, 0, 100, 30)), "确定取消");
    Draw();
    const Box ink = Ink();
    EXPECT_GT(ink.Width(), 40);  // four wide characters of a 16 px font
    EXPECT_GT(ink.pixels, 100);
}

TEST_F(RenderTest, MeasurementMatchesDrawing) {
    window->width = 200;
    window->height = 100;
    struct Case {
        const char* what;
        std::string text;
        bool wrap, ellipsis;
        Rect box;
    };
    const Case cases[] = {
        {"one line", "Measure me", false, false, Rect(0, 0, 200, 100)},
        {"Chinese", "中文标签", false, false, Rect(0, 0, 200, 100)},
        {"wrapped", "one two three four five six seven eight", true, false, Rect(0, 0, 80, 100)},
        {"line breaks", "first\nsecond\nthird", false, false, Rect(0, 0, 200, 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawCtrl object;
        Control* control = AddDrawControl(object, Rect(0, 0, 200, 100));
        Graphic* text = AddText(AddArea(control, c.box), c.text);
        text->WriteTextStyle().verAlign = 0;
        text->WriteTextStyle().wordWrap = c.wrap;
        text->WriteTextStyle().ellipsis = c.ellipsis;
        ORV::CTextGraphic wrapper(CORVValue(text->handle));
        // Measured before the window is painted, as a control does when it lays itself out. The
        // array holds width, height and number of lines.
        ORV::ORVArray size = ORV::CJsCppAPIs::GetTextWH(control->handle, wrapper);
        ASSERT_EQ(size.GetCount(), 3);
        const int width = size[0].AsInt(), height = size[1].AsInt(), lines = size[2].AsInt();
        Draw();
        const Box ink = Ink();
        ASSERT_FALSE(ink.Empty());
        // The ink lies inside the measured box, which it nearly fills.
        EXPECT_GE(ink.left, c.box.left);
        // The ink must not leave the measured box, or a control sized by it would clip its text;
        // the lower bounds below keep the box from being much too large. They leave room for side
        // bearings and for the empty parts of a line above and below the letters.
        EXPECT_LE(ink.right, c.box.left + width);
        EXPECT_GE(ink.top, c.box.top);
        EXPECT_LE(ink.bottom, c.box.top + height);
        EXPECT_GE(ink.Width(), width - 6);  // side bearings of the first and last glyph
        EXPECT_GT(ink.Height(), height - 16);
        if (c.wrap) {
            EXPECT_GE(lines, 3);
            EXPECT_LE(width, c.box.GetWidth());
        }
        if (std::string(c.what) == "line breaks") { EXPECT_EQ(lines, 3); }
        if (!c.wrap && !c.ellipsis && c.text.find('\n') == std::string::npos) { EXPECT_EQ(lines, 1); }
        orvengine::DestroyControl(control);
    }
}

// A line cut with an ellipsis is drawn inside its area but measured at its full length, so a
// control sizing itself to its text can grow.
TEST_F(RenderTest, EllipsisLineIsMeasuredAtItsFullLength) {
    window->width = 200;
    window->height = 100;
    DrawCtrl object;
    Control* control = AddDrawControl(object, Rect(0, 0, 200, 100));
    Graphic* text = AddText(AddArea(control, Rect(0, 0, 60, 100)), "a rather long text that does not fit");
    text->WriteTextStyle().verAlign = 0;
    text->WriteTextStyle().ellipsis = true;
    ORV::ORVArray size = ORV::CJsCppAPIs::GetTextWH(control->handle, ORV::CTextGraphic(CORVValue(text->handle)));
    ASSERT_EQ(size.GetCount(), 3);
    // The full text is wider than the area's 60 pixels and is still measured as one line, while
    // the ink drawn afterwards stays within 60.
    EXPECT_GT(size[0].AsInt(), 60);
    EXPECT_EQ(size[2].AsInt(), 1);
    Draw();
    EXPECT_LE(Ink().right, 60);
    orvengine::DestroyControl(control);
}

// Two kinds of nothing are kept apart: a text graphic with empty text gives three zeros, while a
// graphic of another type or a null wrapper gives an empty array. A caller has to check the count
// before it reads a size.
TEST_F(RenderTest, MeasurementOfWhatIsNoText) {
    Area* area = AddArea(window->root, Rect(0, 0, 40, 30));
    Graphic* empty = AddText(area, "");
    Graphic* fill = AddFill(area, kRed);
    ORV::ORVArray none = ORV::CJsCppAPIs::GetTextWH(window->root->handle, ORV::CTextGraphic(CORVValue(empty->handle)));
    ASSERT_EQ(none.GetCount(), 3);
    EXPECT_EQ(none[0].AsInt(), 0);
    EXPECT_EQ(none[1].AsInt(), 0);
    EXPECT_EQ(none[2].AsInt(), 0);
    EXPECT_TRUE(ORV::CJsCppAPIs::GetTextWH(window->root->handle, ORV::CTextGraphic(CORVValue(fill->handle))).empty());
    EXPECT_TRUE(ORV::CJsCppAPIs::GetTextWH(window->root->handle, ORV::CTextGraphic()).empty());
    // Invalid UTF-8 is measured and drawn as replacement characters, never read past.
    empty->text = std::string("ab\xff\xfe", 4);
    ORV::ORVArray bad = ORV::CJsCppAPIs::GetTextWH(window->root->handle, ORV::CTextGraphic(CORVValue(empty->handle)));
    EXPECT_GT(bad[0].AsInt(), 0);
}

TEST_F(RenderTest, EditGraphicsDrawTheirText) {
    Graphic* edit = AddGraphic(AddArea(window->root, Rect(0, 0, 40, 30)), GraphicType::Edit);
    edit->WriteEdit().SetText("ed");
    Draw();
    EXPECT_FALSE(Ink().Empty());
}

// ---- custom-draw graphics and the drawing surface ----

class CustomDrawTest : public RenderTest {
protected:
    // The base part has to run first, as it makes the window whose root the control is added to.
    // The area covers x 5 to 34 and y 5 to 24, smaller than the control on each side, so clipping
    // to it can be seen.
    void SetUp() override {
        RenderTest::SetUp();
        control = AddDrawControl(object, Rect(0, 0, 40, 30));
        area = AddArea(control, Rect(5, 5, 35, 25));
        graphic = AddGraphic(area, GraphicType::CustomDraw);
        graphic->WriteExtras().drawFun = "Draw";
    }
    // Draws once with body as the draw function.
    void DrawWith(std::function<void(ORV::CRender&, ORV::CArea&)> body) {
        // The body stays installed after the call, so a later Draw, or a Pixel that finds a frame
        // pending, runs it again. What it captures by reference has to live that long.
        object.onDraw = std::move(body);
        Draw();
    }

    // A member and not a local, so that it is still there when TearDown deletes the window
    // together with the control that refers to it.
    DrawCtrl object;
    Control* control = nullptr;
    Area* area = nullptr;
    Graphic* graphic = nullptr;
};

TEST_F(CustomDrawTest, DrawFunctionIsCalledOncePerPaintWithSurfaceAndArea) {
    // The function paints the whole control, so the colour's limits show the clip set by the
    // caller: red from (5, 5) to (34, 24) and nothing around it.
    DrawWith([](ORV::CRender& render, ORV::CArea&) { render.FillRectWithColor(Rect(0, 0, 40, 30), Color(kRed), 0); });
    EXPECT_EQ(object.drawCalls, 1);
    EXPECT_EQ(object.lastArea, area->handle);
    EXPECT_EQ(Pixel(5, 5), kRed);
    EXPECT_EQ(Pixel(34, 24), kRed);
    EXPECT_EQ(Pixel(4, 4), kClear);  // clipped to the area
    EXPECT_EQ(Pixel(35, 25), kClear);
    Draw();
    EXPECT_EQ(object.drawCalls, 2);

    // The surface is valid only during the call.
    ORV::CRender stale(CORVValue(object.lastRender));
    // The wrapper is built from the handle kept from the second paint. Its calls have to be
    // ignored and its query answer false, because the cairo context it drew to is no longer its
    // own. The pixel stays red.
    stale.FillRectWithColor(Rect(0, 0, 40, 30), Color(kBlue), 0);
    EXPECT_FALSE(stale.IsExistCacheImage(1));
    EXPECT_EQ(Pixel(10, 10), kRed);
}

TEST_F(CustomDrawTest, DrawFunPtrWinsOverDrawFun) {
    // The pointer names the function directly, so the lookup by name is passed over even though
    // drawFun is still set to "Draw".
    graphic->data.Write().drawFunPtr = reinterpret_cast<void*>(&ORV::script<&DrawCtrl::DrawOther>);
    DrawWith([](ORV::CRender& render, ORV::CArea&) { render.FillRect(Rect(5, 5, 10, 10), ORV::StrWrapper("0xff00ff00"), 1); });
    EXPECT_EQ(object.drawCalls, 0);
    EXPECT_EQ(object.otherCalls, 1);
    EXPECT_EQ(Pixel(6, 6), kGreen);

    graphic->data.Write().drawFunPtr = nullptr;
    graphic->WriteExtras().drawFun = "NoSuchFunction";  // not registered: not called, nothing drawn
    DrawWith(nullptr);
    // The sum is still 1 from the first paint, so neither function was called this time, not even
    // to do nothing.
    EXPECT_EQ(object.drawCalls + object.otherCalls, 1);
    EXPECT_TRUE(Ink().Empty());
}

TEST_F(CustomDrawTest, StateLeftOpenByTheFunctionIsUndone) {
    // This area comes after the custom-draw graphic and covers more than its area does. Both the
    // function's clip and that of its area have to be gone for blue to reach (0, 0) and (39, 29);
    // with the last clip left in force only pixel (30, 20) would be blue.
    Area* after = AddArea(control, Rect(0, 0, 40, 30), true);
    AddFill(after, 0xff0000ff);
    DrawWith([](ORV::CRender& render, ORV::CArea&) {
        render.SaveState();
        render.SaveState();
        render.SetClipRect(Rect(0, 0, 1, 1));
        render.RestoreState();
        render.RestoreState();
        // The surplus call must not undo a state saved by the caller, such as the clip of the
        // area, so restores are allowed only down to the depth the function started at.
        render.RestoreState();  // one too many: ignored
        render.SaveState();
        render.SetClipRect(Rect(30, 20, 31, 21));  // left open
    });
    EXPECT_EQ(Pixel(0, 0), kBlue);  // the next area draws unclipped
    EXPECT_EQ(Pixel(39, 29), kBlue);
}

TEST_F(CustomDrawTest, SurfaceMethodsDraw) {
    const std::string quadrants = Quadrants();
    DrawWith([&](ORV::CRender& render, ORV::CArea&) {
        render.FillRectWithColor(Rect(5, 5, 10, 10), Color(kRed), 0);
        // An outline of width 1 on 10 to 16 covers columns 10 and 15, inside the rectangle like
        // the border of a colour graphic, and leaves the middle at 13 clear.
        render.DrawRectWithColor(Rect(10, 5, 16, 11), Color(kGreen), 1);
        // The end point is exclusive: the line covers x 5 to 19 and exactly one row, which needs
        // it placed on pixel centres; otherwise rows 11 and 12 would each get half of it.
        render.DrawLineWithColor(5, 12, 20, 12, Color(kBlue), 1, ORV::LINETYPE_SOLID);
        // With width 1 the dashes cover x 5 to 7, leave out 8 and go on at 9.
        render.DrawLine(5, 14, 30, 14, ORV::StrWrapper("0xffff0000"), 1, ORV::LINETYPE_DASH);
        // A relative name with a source of the white quadrant, then an absolute path with a source
        // of all zeros, which stands for the whole picture as it does in image graphics. The
        // second is drawn 4 x 4 at its own size, so (29, 8) is its last pixel.
        render.DrawImage(Rect(20, 5, 24, 9), Rect(2, 2, 4, 4), ORV::StrWrapper("quadrants.png"), 0);
        render.DrawImage(Rect(26, 5, 30, 9), Rect(0, 0, 0, 0), ORV::StrWrapper(quadrants), 0);
        render.FillEllipseWithColor(10, 20, Color(kBlue), 3);
        ORV::ORVArray triangle;
        // Six plain numbers make the three points (20, 24), (30, 24) and (25, 16).
        for (int v : {20, 24, 30, 24, 25, 16}) triangle.push_back(CORVValue(v));
        render.FillPolygonWithColor(triangle, Color(kGreen));
    });
    EXPECT_EQ(Pixel(7, 7), kRed);
    EXPECT_EQ(Pixel(10, 8), kGreen);  // outline, one pixel inside the rectangle
    EXPECT_EQ(Pixel(15, 8), kGreen);
    EXPECT_EQ(Pixel(13, 8), kClear);
    for (int x = 5; x < 20; ++x) EXPECT_EQ(Pixel(x, 12), kBlue) << x;
    EXPECT_EQ(Pixel(5, 13), kClear);
    // Dashes: three on, one off, scaled by the width.
    EXPECT_EQ(Pixel(6, 14), kRed);
    EXPECT_EQ(Pixel(8, 14), kClear);
    EXPECT_EQ(Pixel(9, 14), kRed);
    EXPECT_EQ(Pixel(21, 6), kWhite);  // the white quadrant stretched
    EXPECT_EQ(Pixel(26, 5), kRed);
    EXPECT_EQ(Pixel(29, 8), kWhite);
    EXPECT_EQ(Pixel(10, 20), kBlue);
    EXPECT_EQ(Pixel(10, 24), kClear);
    EXPECT_EQ(Pixel(25, 21), kGreen);
    EXPECT_EQ(Pixel(21, 17), kClear);
}

// A circle of radius 5 around (20, 15) still covers (16, 15), but the centre of (15, 10) is about
// 6.4 away. The second clip reaches to 50 and is cut by the area at x 35 and y 25. It works at all
// only because RestoreState took the circle away first.
TEST_F(CustomDrawTest, ClipsNarrowDrawing) {
    DrawWith([](ORV::CRender& render, ORV::CArea&) {
        render.SaveState();
        render.SetClipRound(20, 15, 5, 1);
        render.FillRectWithColor(Rect(0, 0, 40, 30), Color(kRed), 0);
        render.RestoreState();
        render.SaveState();
        render.SetClipRect(Rect(30, 20, 50, 50));  // cannot widen the area's clip
        render.FillRectWithColor(Rect(0, 0, 40, 30), Color(kBlue), 0);
        render.RestoreState();
    });
    EXPECT_EQ(Pixel(20, 15), kRed);
    EXPECT_EQ(Pixel(16, 15), kRed);
    EXPECT_EQ(Pixel(15, 10), kClear);  // outside the circle
    EXPECT_EQ(Pixel(31, 21), kBlue);
    EXPECT_EQ(Pixel(36, 26), kClear);  // outside the area
}

TEST_F(CustomDrawTest, PolygonPointsMayBePointsOrPairsOfNumbers) {
    // The first list mixes two points with a pair of numbers and comes to (5, 5), (15, 5), (15,
    // 15); the string is passed over. That triangle lies above the diagonal, so (13, 7) is inside
    // and (7, 13) is not. The second list has two points and a number without a partner, which is
    // too few for a polygon, and ink below row 15 would show that it was drawn.
    DrawWith([](ORV::CRender& render, ORV::CArea&) {
        ORV::ORVArray points;
        points.push_back(CORVValue(ORV::Point(5, 5)));
        points.push_back(CORVValue(ORV::Point(15, 5)));
        points.push_back(CORVValue(15));
        points.push_back(CORVValue(15));
        points.push_back(CORVValue("text"));  // not a coordinate
        render.FillPolygonWithColor(points, Color(kRed));
        ORV::ORVArray tooFew;
        tooFew.push_back(CORVValue(ORV::Point(20, 20)));
        tooFew.push_back(CORVValue(ORV::Point(30, 20)));
        tooFew.push_back(CORVValue(30));
        render.FillPolygonWithColor(tooFew, Color(kBlue));
    });
    EXPECT_EQ(Pixel(13, 7), kRed);
    EXPECT_EQ(Pixel(7, 13), kClear);
    const Box ink = Ink();
    EXPECT_LT(ink.bottom, 16);
}

TEST_F(CustomDrawTest, TextOfTheFontRecordIsPlacedByItsAlignment) {
    DrawWith([](ORV::CRender& render, ORV::CArea&) {
        ORV::ORVFont font;
        // The arguments after the size are red, green, blue, alpha, then bold, italic, underline
        // and word wrap, then horizontal and vertical alignment. FAR and NEAR together put the
        // text in the top right corner of the rectangle.
        font.SetTo(ORV::StrWrapper("宋体"), 12, 255, 0, 0, 255, false, false, false, false, ORV::ALIGN_FAR, ORV::ALIGN_NEAR);
        render.DrawORVText(Rect(5, 5, 35, 25), ORV::StrWrapper("确定"), font);
    });
    const Box ink = Ink();
    ASSERT_FALSE(ink.Empty());
    EXPECT_GE(ink.right, 30);
    EXPECT_LE(ink.top, 9);
}

// CacheImage takes left, top, width, height and a number; what is drawn until EndCacheImage is
// recorded under that number and shown. The paints here build on one another: the second starts
// from the record the first one left, and the third destroys it.
TEST_F(CustomDrawTest, CachedRegionsAreRecordedAndShownAgain) {
    DrawWith([](ORV::CRender& render, ORV::CArea&) {
        EXPECT_FALSE(render.IsExistCacheImage(7));
        render.CacheImage(5, 5, 10, 10, 7);
        render.FillRectWithColor(Rect(5, 5, 15, 15), Color(kGreen), 0);
        render.EndCacheImage(7);
        EXPECT_TRUE(render.IsExistCacheImage(7));
    });
    EXPECT_EQ(Pixel(10, 10), kGreen);

    // The surface is cleared for each frame, so green can come only from the earlier record: a
    // region that is already recorded is shown again by the pair alone.
    DrawWith([](ORV::CRender& render, ORV::CArea&) {  // nothing drawn in between: shown again
        render.CacheImage(5, 5, 10, 10, 7);
        render.EndCacheImage(7);
    });
    EXPECT_EQ(Pixel(10, 10), kGreen);

    DrawWith([](ORV::CRender& render, ORV::CArea&) {
        render.DestroyCacheImage(7);
        EXPECT_FALSE(render.IsExistCacheImage(7));
        // Recorded anew after the destroy but with nothing drawn, so the old green must not come
        // back.
        render.CacheImage(5, 5, 10, 10, 7);
        render.EndCacheImage(7);
        render.EndCacheImage(8);  // never begun: nothing
        render.CacheImage(0, 0, -4, 0, 9);
        render.EndCacheImage(9);  // empty region: nothing recorded
        EXPECT_FALSE(render.IsExistCacheImage(9));
    });
    EXPECT_EQ(Pixel(10, 10), kClear);

    // Cached regions belong to their control and go with it.
    DrawWith([](ORV::CRender& render, ORV::CArea&) {
        render.CacheImage(5, 5, 10, 10, 3);
        render.FillRectWithColor(Rect(5, 5, 15, 15), Color(kRed), 0);
        render.EndCacheImage(3);
    });
    DrawCtrl otherObject;
    Control* other = AddDrawControl(otherObject, Rect(0, 0, 40, 30));
    AddGraphic(AddArea(other, Rect(0, 0, 40, 30)), GraphicType::CustomDraw)->WriteExtras().drawFun = "Draw";
    // Starts as true so that the check also fails if the function is never called. The first
    // control's body still runs in this frame and records number 3 before the other control asks
    // for it, so the answer shows that numbers are kept apart by control.
    bool otherSees = true;
    otherObject.onDraw = [&](ORV::CRender& render, ORV::CArea&) { otherSees = render.IsExistCacheImage(3); };
    Draw();
    EXPECT_FALSE(otherSees);
    orvengine::DestroyControl(other);
}

TEST_F(CustomDrawTest, CachedRegionsGoWhenTheirControlGoes) {
    // The count covers the whole process, so only the difference to this value means anything.
    const size_t before = orvengine::CachedRegionCount();
    DrawCtrl otherObject;
    Control* other = AddDrawControl(otherObject, Rect(0, 0, 40, 30));
    AddGraphic(AddArea(other, Rect(0, 0, 40, 30)), GraphicType::CustomDraw)->WriteExtras().drawFun = "Draw";
    otherObject.onDraw = [](ORV::CRender& render, ORV::CArea&) {
        for (int id : {1, 2}) {
            render.CacheImage(0, 0, 20, 20, id);
            render.FillRectWithColor(Rect(0, 0, 20, 20), Color(kRed), 0);
            render.EndCacheImage(id);
        }
    };
    Draw();
    EXPECT_EQ(orvengine::CachedRegionCount(), before + 2);
    // Freed with the control, not at the next drawing of a window (an input of a fuzz target
    // that destroys its controls gives back all it took).
    orvengine::DestroyControl(other);
    EXPECT_EQ(orvengine::CachedRegionCount(), before);
}

TEST_F(CustomDrawTest, CallsAreRecordedWhenAskedFor) {
    orvengine::ClearRenderLog();
    orvengine::RecordRenderCalls(true);
    DrawWith([](ORV::CRender& render, ORV::CArea&) {
        // The file does not exist, yet the call is logged: the log holds what the draw function
        // asked for, not what could be drawn. In the second entry the colour has been read and
        // written again, so the capital letters of the input come out small.
        render.DrawImage(Rect(0, 0, 10, 10), Rect(0, 0, 0, 0), ORV::StrWrapper("a.png"), 0);
        render.FillRect(Rect(1, 2, 3, 4), ORV::StrWrapper("0x80FF0000"), 1);
    });
    const std::vector<std::string> expected{"DrawImage dest=0,0,10,10 source=0,0,0,0 path=a.png mode=0",
                                            "FillRect rect=1,2,3,4 color=0x80ff0000 mode=1"};
    EXPECT_EQ(orvengine::RenderLog(), expected);
    orvengine::ClearRenderLog();
    orvengine::RecordRenderCalls(false);
    // Runs the same body once more; an empty log shows that recording is really off and not merely
    // cleared.
    Draw();
    EXPECT_TRUE(orvengine::RenderLog().empty());
}

// The function removes what the walk would visit next: a sibling area, a child of the area being
// drawn and a graphic later in the very list being gone through. The walk may therefore not hold
// on to pointers or iterators across the call. Both removed areas would have covered the window
// with colour, so the empty ink shows that they were left out of this same frame.
TEST_F(CustomDrawTest, TheFunctionMayChangeTheTree) {
    Area* second = AddArea(control, Rect(0, 0, 40, 30), true);
    AddFill(second, kRed);
    Area* child = AddArea(control, Rect(0, 0, 40, 30), true, area);
    AddFill(child, kBlue);
    Graphic* later = AddFill(area, kGreen);
    DrawWith([&](ORV::CRender&, ORV::CArea&) {
        orvengine::RemoveArea(second);
        orvengine::RemoveArea(child);
        auto& graphics = area->StatesFor("DefaultValue").states[0].graphics;
        // The graphic is taken out of the list before it is deleted, so that no dangling pointer
        // stays where the walk may look.
        graphics.erase(std::find(graphics.begin(), graphics.end(), later));
        delete later;
    });
    EXPECT_EQ(object.drawCalls, 1);
    EXPECT_TRUE(Ink().Empty());
}

// A nested RenderWindow returns at once and sets needDraw; a full paint from here would call this
// function again without end. The first two checks come before Pixel on purpose, because reading
// the pixel draws the pending frame and raises the count to 2.
TEST_F(CustomDrawTest, DrawingAgainFromTheFunctionOnlyMarksTheWindow) {
    DrawWith([&](ORV::CRender& render, ORV::CArea&) {
        orvengine::RenderWindow(window);
        render.FillRectWithColor(Rect(5, 5, 10, 10), Color(kRed), 0);
    });
    EXPECT_EQ(object.drawCalls, 1);
    EXPECT_TRUE(window->needDraw);
    EXPECT_EQ(Pixel(6, 6), kRed);  // the pending frame is drawn on the next read
    EXPECT_EQ(object.drawCalls, 2);
}

TEST_F(CustomDrawTest, ExtremeValuesAreHarmless) {
    const int big = INT_MAX, small = INT_MIN;
    // The width of this rectangle, INT_MAX - INT_MIN, is 4294967295 and does not fit an int, so
    // sizes, centres and offsets have to be worked out in a wider type or clamped first.
    area->SetRect(Rect(small, small, big, big));
    // Needed for the colour box below to be drawn at all, since the area was made with drawColor
    // false.
    area->drawColor = true;
    Graphic* box = AddFill(area, 0x20ff0000);
    box->WriteColorStyle().roundSize = big;
    box->WriteColorStyle().hasBorder = true;
    box->WriteColorStyle().borderColor = Color(kBlue);
    box->WriteColorStyle().borderSize = big;
    Graphic* text = AddText(area, "extreme", big);
    text->WriteTextStyle().horOffset = big;
    text->WriteTextStyle().verOffset = small;
    text->WriteTextStyle().wordWrap = text->WriteTextStyle().ellipsis = true;
    Graphic* gif = AddGraphic(area, GraphicType::Gif);
    gif->WriteImage().path = Quadrants();
    gif->data.Write().gifXOffset = big;
    gif->data.Write().gifFrame = small;
    DrawWith([&](ORV::CRender& render, ORV::CArea&) {
        // Line type 7, the inverted text rectangle and the negative radius further on test invalid
        // choices next to large numbers. The cached regions cover a start at the upper limit,
        // where left + width overflows, and one that reaches from the lower limit.
        render.DrawLine(small, small, big, big, ORV::StrWrapper("0xff000000"), big, 7);
        render.DrawLineWithColor(big, 0, big, 0, Color(kRed), small, ORV::LINETYPE_DOT);
        render.FillEllipseWithColor(big, small, Color(kRed), big);
        render.DrawRectWithColor(Rect(small, small, big, big), Color(kRed), big);
        render.CacheImage(big, big, big, big, 1);
        render.EndCacheImage(1);
        render.CacheImage(small, small, big, big, 2);
        render.EndCacheImage(2);
        render.DrawImage(Rect(small, small, big, big), Rect(small, small, big, big), ORV::StrWrapper(gif->data->image->path), 0);
        ORV::ORVFont font;
        font.SetTo(ORV::StrWrapper(""), small, 0, 0, 0, 255, true, true, true, true, small, big);
        render.DrawORVText(Rect(big, big, small, small), ORV::StrWrapper("x"), font);
        render.SetClipRound(small, small, small, 0);
        render.FillRectWithColor(Rect(0, 0, 40, 30), Color(kRed), 0);
    });
    // The count shows that the function was entered once and the frame came to its end; measuring
    // afterwards sends the same oversized font and text style through the layout again.
    EXPECT_EQ(object.drawCalls, 1);
    ORV::ORVArray size = ORV::CJsCppAPIs::GetTextWH(control->handle, ORV::CTextGraphic(CORVValue(text->handle)));
    EXPECT_EQ(size.GetCount(), 3);
}

TEST(RenderFontTest, FontRecordSetters) {
    ORV::ORVFont font;
    EXPECT_EQ(font.family, "微软雅黑");
    EXPECT_EQ(font.size, 12);
    EXPECT_EQ(font.horAlign, ORV::ALIGN_NOTSET);
    // Channels are clamped to 0 to 255, so 300 becomes 255 and -5 becomes 0. An alignment outside
    // the known values becomes NOTSET instead of being stored as 7.
    font.SetTo(ORV::StrWrapper("宋体"), 14, 150, 300, -5, 255, true, false, true, true, 1, 7);
    EXPECT_EQ(font.family, "宋体");
    EXPECT_EQ(font.size, 14);
    EXPECT_EQ(font.color, Color(150, 255, 0, 255));
    EXPECT_TRUE(font.bold && font.underline && font.wordWrap && !font.italic);
    EXPECT_EQ(font.horAlign, ORV::ALIGN_CENTER);
    EXPECT_EQ(font.verAlign, ORV::ALIGN_NOTSET);  // out of range
    // The string has alpha first, while Color takes red, green, blue, alpha: 0x800000ff is blue
    // 255 with alpha 128.
    font.SetTextColor(ORV::StrWrapper("0x800000ff"));
    EXPECT_EQ(font.color, Color(0, 0, 255, 128));
    font.SetFontColor(Color(1, 2, 3, 4));
    EXPECT_EQ(font.color, Color(1, 2, 3, 4));
    font.SetBold(false);
    font.SetVerAlign(ORV::ALIGN_FAR);
    EXPECT_FALSE(font.bold);
    EXPECT_EQ(font.verAlign, ORV::ALIGN_FAR);
}

// ---- wormhole graphics ----

TEST_F(RenderTest, WormholeShowsTheBitmapElseItsBackground) {
    Area* area = AddArea(window->root, Rect(0, 0, 8, 8));
    Graphic* hole = AddGraphic(area, GraphicType::Wormhole);
    // Without a bitmap the background is shown: the flag picks the colour when true and the
    // picture when false.
    hole->WriteExtras().whDrawColor = true;
    hole->WriteExtras().whBackColor = Color(kGreen);
    Draw();
    EXPECT_EQ(Pixel(4, 4), kGreen);

    hole->WriteExtras().whDrawColor = false;
    hole->WriteExtras().whBackImage = WritePicture("back.png", 1, 1, [](int, int) { return kBlue; });
    Draw();
    EXPECT_EQ(Pixel(4, 4), kBlue);

    // 2 x 2 BGRA, top-down: red, green / blue, white; scaled to the area.
    hole->WriteExtras().bitmapWidth = 2;
    hole->WriteExtras().bitmapHeight = 2;
    // Four bytes a pixel, blue first, so 2 x 2 needs 16 bytes. Blue, green, red, alpha is also how
    // an ARGB32 pixel lies in memory on a little-endian machine.
    hole->WriteExtras().bitmap = {0, 0, 255, 255, 0, 255, 0, 255, 255, 0, 0, 255, 255, 255, 255, 255};
    Draw();
    EXPECT_EQ(Pixel(1, 1), kRed);
    EXPECT_EQ(Pixel(6, 1), kGreen);
    EXPECT_EQ(Pixel(1, 6), kBlue);
    EXPECT_EQ(Pixel(6, 6), kWhite);

    // 12 bytes are less than 2 * 2 * 4 = 16, so reading all rows would run past the end. The
    // background picture is shown instead, and (1, 1) turns from red to blue.
    hole->WriteExtras().bitmap.resize(12);  // shorter than its size says: not used
    Draw();
    EXPECT_EQ(Pixel(1, 1), kBlue);
}

// A bitmap from outside (a browser window's, new at every paint) is drawn directly: nothing of it
// is kept, however often it changes, and each frame shows the bitmap as it is now.
TEST_F(RenderTest, AnOutsideBitmapIsDrawnWithoutBeingKept) {
    Area* area = AddArea(window->root, Rect(0, 0, 8, 8));
    Graphic* hole = AddGraphic(area, GraphicType::Wormhole);
    hole->WriteExtras().bitmapWidth = 2;
    hole->WriteExtras().bitmapHeight = 2;
    for (const unsigned char shade : {0, 85, 170, 255}) {
        // Each round fills the vector again at the same size, so a cache keyed by its address or
        // size would go on showing the first shade.
        std::vector<unsigned char>& bitmap = hole->WriteExtras().bitmap;
        bitmap.clear();
        for (int pixel = 0; pixel < 4; ++pixel) bitmap.insert(bitmap.end(), {shade, shade, shade, 255});
        Draw();
        // Opaque grey: a shade of 85 is 0x55 in each channel and gives 0xff555555.
        EXPECT_EQ(Pixel(4, 4), kBlack | shade << 16 | shade << 8 | shade);
    }
    EXPECT_EQ(orvengine::PictureCaches().composedEntries, 0u);
}

// A picture is composed once per parts and size; the composed pictures are bounded in bytes, the
// least recently used going first, and ClearImageCache empties them (so the sanitizer tree sees
// every surface go).
TEST_F(RenderTest, ComposedPicturesStayWithinTheirBudget) {
    // The surface comes from the image cache and stays its property, so it is not destroyed here;
    // it is not used again after the cache is cleared below.
    cairo_surface_t* picture = orvengine::LoadImage(WritePicture("nine.png", 6, 6, [](int, int) { return kRed; }));
    ASSERT_NE(picture, nullptr);
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1024, 1024);
    cairo_t* cr = cairo_create(target);
    orvengine::PictureParts parts;
    parts.nineSplit = {2, 2, 2, 2};
    orvengine::DrawPicture(cr, picture, Rect(0, 0, 100, 50), parts);
    orvengine::DrawPicture(cr, picture, Rect(10, 10, 110, 60), parts);  // the same size elsewhere
    orvengine::PictureCacheStats stats = orvengine::PictureCaches();
    EXPECT_EQ(stats.composedEntries, 1u);
    // 100 x 50 pixels of 4 bytes are 20000 bytes. The second draw differs only in position, so it
    // has to find the entry of the first.
    EXPECT_EQ(stats.composedBytes, 100u * 4 * 50);

    // Twenty pictures of 1000 x ~1000 (4 MB each) pass the budget of 64 MiB.
    constexpr int kSizes = 20;
    // Each height makes another entry of 4000 bytes a row. The budget is 67108864 bytes: the
    // newest 16, of heights 981 to 996, take 63264000, and a seventeenth would bring the sum to
    // 67252000. That lies within one picture of the budget, as the lower bound below asks.
    for (int i = 0; i < kSizes; ++i) orvengine::DrawPicture(cr, picture, Rect(0, 0, 1000, 1000 - i), parts);
    stats = orvengine::PictureCaches();
    EXPECT_LE(stats.composedBytes, stats.composedCapacityBytes);
    EXPECT_EQ(stats.composedCapacityBytes, 64u * 1024 * 1024);
    EXPECT_LT(stats.composedEntries, size_t{kSizes});
    EXPECT_GT(stats.composedBytes, stats.composedCapacityBytes - 4u * 1000 * 1000) << "filled up to the last that fits";
    // The most recent ones are kept.
    orvengine::DrawPicture(cr, picture, Rect(0, 0, 1000, 1000 - (kSizes - 1)), parts);
    EXPECT_EQ(orvengine::PictureCaches().composedEntries, stats.composedEntries);
    EXPECT_EQ(orvengine::PictureCaches().composedBytes, stats.composedBytes);
    const uint32_t* pixels = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(target));
    // The target is 1024 pixels wide with 4 bytes each, so a row takes 1024 pixels of memory and
    // the index is row times 1024 plus column.
    EXPECT_EQ(pixels[500 * 1024 + 500], kRed);

    // The figures are taken again after this call, which must leave no entry and no bytes behind.
    orvengine::ClearImageCache();
    stats = orvengine::PictureCaches();
    EXPECT_EQ(stats.composedEntries, 0u);
    EXPECT_EQ(stats.composedBytes, 0u);
    cairo_destroy(cr);
    cairo_surface_destroy(target);
}

// A file that is no picture is decoded once, not at every request, until it changes; a file
// that is missing is looked for again each time; ClearImageCache forgets the failures.
TEST_F(RenderTest, AnUnreadablePictureIsDecodedOnceUntilItChanges) {
    const std::string path = (folder / "late.png").string();
    EXPECT_EQ(orvengine::LoadImage(path), nullptr);
    EXPECT_EQ(orvengine::PictureCaches().failedLoads, 0u) << "a missing file is not remembered";
    std::ofstream(path, std::ios::binary) << "no picture";
    // Read after the file exists, so that only requests for the unreadable content are counted.
    // The loop makes twelve requests in all, and a single decode has to answer them.
    const uint64_t decodes = orvengine::PictureCaches().decodes;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(orvengine::LoadImage(path), nullptr);
        EXPECT_EQ(orvengine::AnimationFrameCount(path), 0);
        EXPECT_EQ(orvengine::AnimationFrame(path, 0), nullptr);
        EXPECT_EQ(orvengine::AnimationFrameDelay(path, 0), 0);
    }
    EXPECT_EQ(orvengine::PictureCaches().decodes - decodes, 1u) << "once for the picture and the animation both";
    // The failure is remembered separately for the picture and for the animation, hence two for
    // one file. Further down, where only LoadImage asks, the count is one.
    EXPECT_EQ(orvengine::PictureCaches().failedLoads, 2u);

    // The same path now has other content. The change has to be noticed without ClearImageCache,
    // and once both kinds of request have succeeded neither remembered failure is left.
    WritePicture("late.png", 3, 2, [](int, int) { return kGreen; });  // now a picture
    cairo_surface_t* picture = orvengine::LoadImage(path);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(cairo_image_surface_get_width(picture), 3);
    EXPECT_EQ(orvengine::AnimationFrameCount(path), 1);
    EXPECT_EQ(orvengine::PictureCaches().failedLoads, 0u);

    std::ofstream((folder / "bad.png").string(), std::ios::binary) << "still no picture";
    EXPECT_EQ(orvengine::LoadImage((folder / "bad.png").string()), nullptr);
    EXPECT_EQ(orvengine::PictureCaches().failedLoads, 1u);
    orvengine::ClearImageCache();
    EXPECT_EQ(orvengine::PictureCaches().failedLoads, 0u);
}

// A file asked for as a picture and then as an animation (or the other way round) is read and
// decoded once for both, and both see the same pixels; a file that changes is decoded again.
TEST_F(RenderTest, APictureAndItsAnimationShareOneDecode) {
    const std::vector<unsigned char> gif = TwoFrameGif();
    const std::string gifPath = (folder / "shared.gif").string();
    std::ofstream(gifPath, std::ios::binary).write(reinterpret_cast<const char*>(gif.data()), gif.size());
    const std::string pngPath = WritePicture("shared.png", 3, 2, [](int, int) { return kGreen; });
    struct Case {
        std::string path;
        bool animationFirst;
        int frames;
        uint32_t first;
    } cases[] = {{gifPath, false, 2, kRed}, {gifPath, true, 2, kRed}, {pngPath, false, 1, kGreen}, {pngPath, true, 1, kGreen}};
    auto pixel = [](cairo_surface_t* surface) {
        cairo_surface_flush(surface);
        return *reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + (c.animationFirst ? ", animation first" : ", picture first"));
        orvengine::ClearImageCache();
        const uint64_t decodes = orvengine::PictureCaches().decodes;
        // Asks for the animation first only in the cases that say so; in the others the count is
        // asked below, after the picture. In both orders the second request must reuse the decode
        // of the first.
        const int frames = c.animationFirst ? orvengine::AnimationFrameCount(c.path) : 0;
        cairo_surface_t* picture = orvengine::LoadImage(c.path);
        EXPECT_EQ(c.animationFirst ? frames : orvengine::AnimationFrameCount(c.path), c.frames);
        EXPECT_EQ(orvengine::PictureCaches().decodes - decodes, 1u);
        ASSERT_NE(picture, nullptr);
        ASSERT_NE(orvengine::AnimationFrame(c.path, 0), nullptr);
        EXPECT_EQ(pixel(picture), c.first);
        EXPECT_EQ(pixel(orvengine::AnimationFrame(c.path, 0)), c.first);
        if (c.frames == 1) {
            // The very same surface is expected, not just equal pixels, so a still picture takes
            // up memory only once.
            EXPECT_EQ(orvengine::AnimationFrame(c.path, 0), picture) << "a still picture is converted once";
        }
    }
    // Another file decoded in between, and the first changed: each read is decoded.
    orvengine::ClearImageCache();
    // Three decodes, not two: the PNG came between the GIF's picture and its animation, so the
    // decode that could have been shared was gone. The counter is not set back by ClearImageCache,
    // and with the PNG read once before and once after its change it reaches five.
    const uint64_t decodes = orvengine::PictureCaches().decodes;
    ASSERT_NE(orvengine::LoadImage(gifPath), nullptr);
    ASSERT_NE(orvengine::LoadImage(pngPath), nullptr);
    EXPECT_EQ(orvengine::AnimationFrameCount(gifPath), 2);
    EXPECT_EQ(orvengine::PictureCaches().decodes - decodes, 3u);
    orvengine::ClearImageCache();
    ASSERT_NE(orvengine::LoadImage(pngPath), nullptr);
    // Gives the file another size and colour after its picture was loaded. The animation has to
    // show the new content, five pixels wide and blue, and not share the older decode.
    WritePicture("shared.png", 5, 1, [](int, int) { return kBlue; });
    ASSERT_NE(orvengine::AnimationFrame(pngPath, 0), nullptr);
    EXPECT_EQ(cairo_image_surface_get_width(orvengine::AnimationFrame(pngPath, 0)), 5);
    EXPECT_EQ(pixel(orvengine::AnimationFrame(pngPath, 0)), kBlue);
    EXPECT_EQ(orvengine::PictureCaches().decodes - decodes, 5u);
    orvengine::ClearImageCache();
}

// ---- snapshots ----

TEST_F(RenderTest, SnapshotsAreWrittenAsPng) {
    AddFill(AddArea(window->root, Rect(0, 0, 20, 30), true), 0x80ff0000);
    // Marks a frame as pending; nothing calls Draw here, so the file can have content only if
    // WriteSnapshot paints first.
    window->needDraw = true;
    const std::string path = (folder / "shot.png").string();
    ASSERT_TRUE(orvengine::WriteSnapshot(window->handle, path.c_str()));
    cairo_surface_t* read = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(read), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(read), 40);
    EXPECT_EQ(cairo_image_surface_get_height(read), 30);
    // Cairo loads a PNG with alpha as premultiplied pixels, so the first one is 0x80800000.
    // SnapshotPixel below gives the same colour with alpha divided out, 0x80ff0000.
    const uint32_t pixel = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(read))[0];
    EXPECT_EQ(pixel, Premultiplied(0x80ff0000));
    cairo_surface_destroy(read);

    EXPECT_EQ(orvengine::SnapshotPixel(window->handle, 5, 5), 0x80ff0000u);
    // The area ends at x = 20, so (30, 5) is inside the window but unpainted, while -1 and 40 are
    // just outside. All three give the same answer, without an error.
    EXPECT_EQ(orvengine::SnapshotPixel(window->handle, 30, 5), kClear);
    EXPECT_EQ(orvengine::SnapshotPixel(window->handle, -1, 5), kClear);
    EXPECT_EQ(orvengine::SnapshotPixel(window->handle, 40, 5), kClear);
    // A folder that does not exist, a null path and a null window all have to be reported by false
    // and not crash.
    EXPECT_FALSE(orvengine::WriteSnapshot(window->handle, (folder / "no" / "dir.png").string().c_str()));
    EXPECT_FALSE(orvengine::WriteSnapshot(window->handle, nullptr));
    EXPECT_FALSE(orvengine::WriteSnapshot(ORV::ORVJSObject(), path.c_str()));
    EXPECT_EQ(orvengine::SnapshotPixel(ORV::ORVJSObject(), 0, 0), kClear);
}

TEST_F(RenderTest, SnapshotDrawsAWindowThatWasNeverDrawn) {
    // Opaque black is used because a clear pixel is also what a window without a surface could
    // answer; black proves that the read itself brought about the drawing.
    AddFill(AddArea(window->root, Rect(0, 0, 40, 30), true), kBlack);
    ASSERT_EQ(window->surface, nullptr);
    EXPECT_EQ(orvengine::SnapshotPixel(window->handle, 1, 1), kBlack);
}

}  // namespace
