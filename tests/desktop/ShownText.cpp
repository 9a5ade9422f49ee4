/*
 * Finds a text in a picture by drawing the text afresh and comparing that drawing with every place
 * where it fits. Both ShowsText functions take a picture from the screen and hold the result of
 * TextMatch against kShownTextMatch. TextMatch has DrawText make the pattern once and AreaSums add
 * up the picture once, so that the brightness and contrast of each place cost only a few lookups.
 * Nothing is kept between calls.
 */
#include "ShownText.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace desktop {

namespace {

// Turns points into pixels: at 96 dots an inch, a 10 point font is 10 * 96 / 72, about 13.3 pixels
// high.
constexpr double kToolkitDotsPerInch = 96;

// The text drawn black on white as GTK draws a label, cut to its ink with one pixel around it.
// A font map of its own: Pango's default one belongs to the thread that shows the dialogs.
GreyPicture DrawText(const std::string& text, const std::string& font) {
    PangoFontMap* fonts = pango_cairo_font_map_new();
    PangoContext* context = pango_font_map_create_context(fonts);
    cairo_font_options_t* options = cairo_font_options_create();
    // Antialiasing and hinting decide the grey levels at the glyphs' edges and the spacing of the
    // letters. Options other than those of the program that drew the text would lower the match of
    // the very same text.
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_MEDIUM);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    pango_cairo_context_set_font_options(context, options);
    pango_cairo_context_set_resolution(context, kToolkitDotsPerInch);
    PangoLayout* layout = pango_layout_new(context);
    pango_layout_set_text(layout, text.c_str(), -1);
    PangoFontDescription* description = pango_font_description_from_string(font.c_str());
    pango_layout_set_font_description(layout, description);
    PangoRectangle ink{}, logical{};
    pango_layout_get_pixel_extents(layout, &ink, &logical);

    GreyPicture drawn{ink.width + 2, ink.height + 2, {}};
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, drawn.width, drawn.height);
    cairo_t* cairo = cairo_create(surface);
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_paint(cairo);
    cairo_set_source_rgb(cairo, 0, 0, 0);
    // The ink seldom begins at the layout's origin. With ink.x = 1 and ink.y = 4 the origin goes
    // to (0, -3), which puts the first ink at (1, 1), just inside the border.
    cairo_move_to(cairo, 1 - ink.x, 1 - ink.y);
    pango_cairo_show_layout(cairo, layout);
    // Cairo asks for a flush before the surface's memory is read directly.
    cairo_surface_flush(surface);
    const unsigned char* pixels = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < drawn.height; ++y) {
        // The stride counts bytes and may exceed the width of the row, so the row is found in
        // bytes before it is read as 32-bit pixels.
        const auto* row = reinterpret_cast<const uint32_t*>(pixels + static_cast<ptrdiff_t>(y) * stride);
        // The drawing is grey, so its three colour channels are equal and the lowest byte is
        // enough.
        for (int x = 0; x < drawn.width; ++x) drawn.grey.push_back(static_cast<float>(row[x] & 0xFF));
    }
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    pango_font_description_free(description);
    g_object_unref(layout);
    cairo_font_options_destroy(options);
    g_object_unref(context);
    g_object_unref(fonts);
    return drawn;
}

// Sums over rectangles of a picture in constant time: the sums of the grey levels and of their
// squares above and left of each point.
class AreaSums {
public:
    // The tables have one row and one column more than the picture, left at zero, so rectangles at
    // the top or left edge need no special case.
    explicit AreaSums(const GreyPicture& picture)
        : m_width(picture.width + 1), m_sums(static_cast<size_t>(m_width) * (picture.height + 1)),
          m_squares(m_sums.size()) {
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                const double grey = picture.At(x, y);
                // The areas to the left and above both contain the corner area, so it is taken off
                // once. For the rows 1 2 and 3 4, the last entry is 4 + 4 + 3 - 1 = 10.
                At(m_sums, x + 1, y + 1) = grey + At(m_sums, x, y + 1) + At(m_sums, x + 1, y) - At(m_sums, x, y);
                At(m_squares, x + 1, y + 1) =
                    grey * grey + At(m_squares, x, y + 1) + At(m_squares, x + 1, y) - At(m_squares, x, y);
            }
    }
    double Sum(int x, int y, int width, int height) const { return Area(m_sums, x, y, width, height); }
    double Squares(int x, int y, int width, int height) const { return Area(m_squares, x, y, width, height); }

private:
    double& At(std::vector<double>& table, int x, int y) { return table[static_cast<size_t>(y) * m_width + x]; }
    double At(const std::vector<double>& table, int x, int y) const { return table[static_cast<size_t>(y) * m_width + x]; }
    // The rectangle must lie within the picture, as nothing checks it here. In the same example
    // the lower right pixel alone is 10 - 4 - 3 + 1 = 4.
    double Area(const std::vector<double>& table, int x, int y, int width, int height) const {
        return At(table, x + width, y + height) - At(table, x, y + height) - At(table, x + width, y) + At(table, x, y);
    }
    // Must stay ahead of the tables: members are initialised in this order, and the size of m_sums
    // is computed from it, as that of m_squares is from m_sums.
    int m_width;
    std::vector<double> m_sums;
    std::vector<double> m_squares;
};

}  // namespace

double TextMatch(const GreyPicture& picture, const std::string& text, const std::string& font) {
    const GreyPicture drawn = DrawText(text, font);
    if (drawn.width > picture.width || drawn.height > picture.height) return -1;
    const double count = static_cast<double>(drawn.grey.size());
    double mean = 0;
    for (float grey : drawn.grey) mean += grey;
    mean /= count;
    std::vector<double> centred;
    double spread = 0;
    for (float grey : drawn.grey) {
        // The centred values add up to zero, so the mean of the picture's area drops out of the
        // product below and need not be subtracted there.
        centred.push_back(grey - mean);
        spread += (grey - mean) * (grey - mean);
    }
    const AreaSums sums(picture);
    double best = -1;
    for (int y = 0; y + drawn.height <= picture.height; ++y) {
        for (int x = 0; x + drawn.width <= picture.width; ++x) {
            const double sum = sums.Sum(x, y, drawn.width, drawn.height);
            // This is the sum of squared deviations, not divided by the count: levels 0, 0, 255,
            // 255 give 130050 - 510 * 510 / 4 = 65025.
            const double variance = sums.Squares(x, y, drawn.width, drawn.height) - sum * sum / count;
            // It also keeps the division below away from zero and rounding noise. If every place
            // is skipped, the result stays -1.
            if (variance < 1e-6 * count) continue;  // a plain area holds no text
            double together = 0;  // the centred drawing's sum with the picture's grey levels
            for (int row = 0; row < drawn.height; ++row) {
                const float* shown = &picture.grey[static_cast<size_t>(y + row) * picture.width + x];
                const double* wanted = &centred[static_cast<size_t>(row) * drawn.width];
                for (int column = 0; column < drawn.width; ++column) together += shown[column] * wanted[column];
            }
            // Light text on a dark ground matches as well as dark text on a light one.
            best = std::max(best, std::fabs(together) / std::sqrt(variance * spread));
        }
    }
    return best;
}

bool ShowsText(const XScreen& screen, unsigned long window, const std::string& text) {
    // A picture smaller than the text yields -1 and so counts as not showing it.
    return TextMatch(screen.Picture(window), text) >= kShownTextMatch;
}

bool ShowsText(const XScreen& screen, const ScreenRect& area, const std::string& text, const std::string& font) {
    return TextMatch(screen.Picture(area), text, font) >= kShownTextMatch;
}

}  // namespace desktop
