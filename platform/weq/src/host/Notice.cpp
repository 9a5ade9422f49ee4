/*
 * Words the reason a page stopped and paints such a sentence into a caller's picture, as white
 * text on a dark rounded box in the middle. The two steps share no state, so the drawing takes any
 * text. Pango wraps and measures the text first, because the box is sized from that measurement
 * and must be filled before the text goes on top.
 */
#include "Notice.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdio>

namespace weq {

namespace {

constexpr const char* kFont = "WenQuanYi Micro Hei";
constexpr double kTextSize = 15;
constexpr double kPadding = 14;
constexpr double kCorner = 8;
constexpr double kMargin = 8;

// The limit in seconds as people write it: "5", "0.3", "12.5".
std::string Seconds(int limitMs) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", limitMs / 1000.0);
    return text;
}

void RoundedRectangle(cairo_t* cr, double x, double y, double width, double height) {
    // Capping the radius at half of each side keeps the corner arcs from overlapping: a box 12
    // high gets a radius of 6.
    const double r = std::min({kCorner, width / 2, height / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + width - r, y + r, r, -G_PI / 2, 0);
    cairo_arc(cr, x + width - r, y + height - r, r, 0, G_PI / 2);
    cairo_arc(cr, x + r, y + height - r, r, G_PI / 2, G_PI);
    cairo_arc(cr, x + r, y + r, r, G_PI, 3 * G_PI / 2);
    cairo_close_path(cr);
}

}  // namespace

std::string NoticeText(PageEnd why, int limitMs) {
    switch (why) {
        case PageEnd::None:
        case PageEnd::TimeLimit: return "页面脚本运行超过 " + Seconds(limitMs) + " 秒，已停止。";
        case PageEnd::OutOfMemory: return "页面内存不足，已停止。";
        case PageEnd::CannotStart: return "页面进程无法启动。";
        case PageEnd::Crashed:
        case PageEnd::Broken:
        case PageEnd::Closed: return "页面进程意外结束，已停止。";
    }
    return "";
}

void DrawNotice(uint8_t* pixels, int width, int height, int stride, const std::string& text, bool dim) {
    // The surface draws straight into the caller's memory without copying or owning it.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, width, height, stride);
    cairo_t* cr = cairo_create(surface);
    if (dim) {
        // The grey covers 55% and leaves 45% of the picture: a channel of 200 becomes about 139.
        cairo_set_source_rgba(cr, 0.35, 0.35, 0.35, 0.55);
        cairo_paint(cr);
    }
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, kFont);
    pango_font_description_set_absolute_size(font, kTextSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
    pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    // A window 300 wide leaves 256 for text; the floor of 1 keeps the width from going negative,
    // since Pango takes -1 as no wrapping.
    const double room = std::max(1.0, width - 2 * (kMargin + kPadding));
    pango_layout_set_width(layout, static_cast<int>(room * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    // The box shrinks around short text: at width 300, text 180 wide gets a box of 208 starting at
    // x 46.
    const double boxWidth = std::min<double>(width - 2 * kMargin, logical.width + 2 * kPadding);
    const double boxHeight = logical.height + 2 * kPadding;
    const double boxX = (width - boxWidth) / 2, boxY = (height - boxHeight) / 2;
    RoundedRectangle(cr, boxX, boxY, boxWidth, boxHeight);
    cairo_set_source_rgba(cr, 0.12, 0.12, 0.12, 0.88);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    // The layout is centred in its width: its left is where the box's room begins.
    cairo_move_to(cr, (width - room) / 2, boxY + kPadding - logical.y);
    pango_cairo_show_layout(cr, layout);
    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_destroy(cr);
    // Finishes pending drawing, so the caller's pixels are complete on return.
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
}

}  // namespace weq
