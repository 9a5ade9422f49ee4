// A picture of a skin window with a browser window control: the page's bitmap is drawn where the
// control stands, in the background colour that was set, with the page's own drawing on top.
#include <cairo.h>

#include "WebTestSupport.h"

namespace {

using webtest::WebTest;

// A pixel of a PNG file as 0xAARRGGBB (opaque pixels: premultiplying changes nothing).
uint32_t PngPixel(cairo_surface_t* png, int x, int y) {
    const unsigned char* row = cairo_image_surface_get_data(png) + y * cairo_image_surface_get_stride(png);
    return reinterpret_cast<const uint32_t*>(row)[x];
}

class WebSnapshotTest : public WebTest {};

TEST_F(WebSnapshotTest, BackgroundColourShowsWhereThePageBitmapIsDrawn) {
    const ORV::ORVJSObject skin = NewSkinWindow(200, 150);
    const ORV::ORVJSObject web = AddWebWindow("web", {}, skin);
    ORV::CCtrlBase placed(web);
    placed.SetWidth(120);
    placed.SetHeight(80);
    placed.SetX(20);
    placed.SetY(10);
    orvengine::RunWindowWork(skin);
    SetProp(web, "BgColor", CORVValue("0xff2080c0"));
    // A mark of the page's own, so that the picture shows the bitmap and not the engine's
    // fallback colour.
    Eval(IdOf(web), "weqCanvas.fillRect(0, 0, 10, 10, '#ff0000')");
    WEQ_DoMessageLoopWork();
    orvengine::RunWindowWork(skin);

    std::filesystem::create_directories(ORV_SNAPSHOT_DIR);
    const std::string path = std::string(ORV_SNAPSHOT_DIR) + "/web_window_background.png";
    ASSERT_TRUE(orvengine::WriteSnapshot(skin, path.c_str()));
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png), 200);
    EXPECT_EQ(PngPixel(png, 80, 50), 0xff2080c0u);   // the page's background
    EXPECT_EQ(PngPixel(png, 139, 89), 0xff2080c0u);  // up to the control's last pixel
    EXPECT_EQ(PngPixel(png, 25, 15), 0xffff0000u);   // the page's mark at its top left
    EXPECT_NE(PngPixel(png, 10, 5), 0xff2080c0u);    // nothing outside the control
    EXPECT_NE(PngPixel(png, 150, 100), 0xff2080c0u);
    cairo_surface_destroy(png);
}

}  // namespace
