// Draws the pictures of the Tarnby sample skin that the kernel controls' templates name under
// "module/images/": the button's background strip and the check and radio box icons. Each strip
// holds one cell per UI state, at the x offsets that the templates' source rectangles give.
//
//   tarnby_draw_pictures <skin folder>    writes <skin folder>/module/images/...
//
// The generated pictures are kept in the repository, so the sample runs without this program.
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Rgb {
    double r, g, b;
};

constexpr Rgb Hex(unsigned value) {
    return {((value >> 16) & 0xff) / 255.0, ((value >> 8) & 0xff) / 255.0, (value & 0xff) / 255.0};
}

// The look of one UI state: outline, fill (top to bottom) and mark colours.
struct Look {
    Rgb border, fillTop, fillBottom, mark;
};

const Look kNormal{Hex(0x8a949e), Hex(0xffffff), Hex(0xe6eaee), Hex(0x1f4e8c)};
const Look kHot{Hex(0x3b8ddd), Hex(0xf2f8fe), Hex(0xd2e6fa), Hex(0x1f4e8c)};
const Look kPress{Hex(0x24629f), Hex(0xc3dcf4), Hex(0xe0edfa), Hex(0x163a6a)};
const Look kDisable{Hex(0xc4c8cc), Hex(0xf4f4f4), Hex(0xf4f4f4), Hex(0xa8acb0)};

void SetColor(cairo_t* cr, const Rgb& c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void FillGradient(cairo_t* cr, const Look& look, double top, double bottom) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, top, 0, bottom);
    cairo_pattern_add_color_stop_rgb(gradient, 0, look.fillTop.r, look.fillTop.g, look.fillTop.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, look.fillBottom.r, look.fillBottom.g, look.fillBottom.b);
    cairo_set_source(cr, gradient);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gradient);
}

// A box with a 1-pixel outline filling the cell at x; the corners stay inside the nine-split
// margins (3 pixels for the button), so stretching keeps them round.
void Box(cairo_t* cr, double x, double w, double h, const Look& look, double radius) {
    RoundedRect(cr, x + 0.5, 0.5, w - 1, h - 1, radius);
    FillGradient(cr, look, 0, h);
    SetColor(cr, look.border);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void CheckMark(cairo_t* cr, double x, const Look& look) {
    cairo_move_to(cr, x + 3.5, 7.5);
    cairo_line_to(cr, x + 6.5, 10.5);
    cairo_line_to(cr, x + 11.5, 4.5);
    SetColor(cr, look.mark);
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void HalfMark(cairo_t* cr, double x, const Look& look) {
    cairo_rectangle(cr, x + 4, 4, 7, 7);
    SetColor(cr, look.mark);
    cairo_fill(cr);
}

void Circle(cairo_t* cr, double x, const Look& look) {
    cairo_arc(cr, x + 7.5, 7.5, 6.5, 0, 2 * M_PI);
    FillGradient(cr, look, 0, 15);
    SetColor(cr, look.border);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void Dot(cairo_t* cr, double x, const Look& look) {
    cairo_arc(cr, x + 7.5, 7.5, 3.5, 0, 2 * M_PI);
    SetColor(cr, look.mark);
    cairo_fill(cr);
}

struct Picture {
    std::string path;  // under the skin folder
    int width, height;
    std::function<void(cairo_t*)> draw;
};

// Check-box icons: cells of 15 x 15 for normal (x 0), hot and press (x 15), disable (x 30).
Picture CheckStrip(const std::string& path, void (*mark)(cairo_t*, double, const Look&)) {
    return {path, 45, 15, [mark](cairo_t* cr) {
                const Look* looks[] = {&kNormal, &kHot, &kDisable};
                for (int cell = 0; cell < 3; ++cell) {
                    Box(cr, cell * 15, 15, 15, *looks[cell], 2);
                    if (mark) mark(cr, cell * 15, *looks[cell]);
                }
            }};
}

std::vector<Picture> SkinPictures() {
    return {
        // Button background: cells of 11 x 21 for normal (x 0), hot (x 11), disable (x 22) and
        // press (x 33); nine-split by 3 or 4 pixels.
        {"module/images/button_bg.png", 44, 21,
         [](cairo_t* cr) {
             const Look* looks[] = {&kNormal, &kHot, &kDisable, &kPress};
             for (int cell = 0; cell < 4; ++cell) Box(cr, cell * 11, 11, 21, *looks[cell], 2.5);
         }},
        CheckStrip("module/images/checkBox_unSelected.png", nullptr),
        CheckStrip("module/images/checkBox_selected.png", CheckMark),
        CheckStrip("module/images/checkBox_halfSelect.png", HalfMark),
        // The checked icon of the disabled check box is taken from x 30 of this strip.
        CheckStrip("module/images/box/checkboxpre.png", CheckMark),
        // The check box's background, stretched over the whole control.
        {"module/images/checkBox_bg.png", 4, 4,
         [](cairo_t* cr) {
             cairo_set_source_rgb(cr, 1, 1, 1);
             cairo_paint(cr);
         }},
        // Radio box icons: normal, hot, press, disable at x 0, 15, 30, 45; the selected icon apart.
        {"module/images/box/radiobox.png", 60, 15,
         [](cairo_t* cr) {
             const Look* looks[] = {&kNormal, &kHot, &kPress, &kDisable};
             for (int cell = 0; cell < 4; ++cell) Circle(cr, cell * 15, *looks[cell]);
         }},
        {"module/images/box/radioboxpre.png", 15, 15,
         [](cairo_t* cr) {
             Circle(cr, 0, kNormal);
             Dot(cr, 0, kNormal);
         }},
    };
}

bool Write(const Picture& picture, const std::filesystem::path& skinFolder) {
    std::filesystem::path file = skinFolder / picture.path;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height);
    cairo_t* cr = cairo_create(surface);
    picture.draw(cr);
    cairo_destroy(cr);
    bool ok = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!ok) std::fprintf(stderr, "cannot write %s\n", file.c_str());
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <skin folder>\n", argv[0]);
        return 2;
    }
    bool ok = true;
    for (const Picture& picture : SkinPictures()) ok = Write(picture, argv[1]) && ok;
    return ok ? 0 : 1;
}
