#pragma once
// What a page draws: its background (a colour or a picture) and its drawing steps (weqCanvas),
// composed into premultiplied BGRA pixels (Cairo's ARGB32 on a little-endian machine).
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace weq {

struct Rgba {
    double red = 0, green = 0, blue = 0, alpha = 0;
};
// "#rgb", "#rrggbb", "#rrggbbaa", "rgb(r, g, b)", "rgba(r, g, b, a)" (a from 0 to 1), "black",
// "white", "red", "green", "blue", "transparent".
bool ParseColor(const std::string& text, Rgba& out);

// One drawing step of the page; "clear" empties the list instead of being kept.
struct CanvasOp {
    enum class Kind { Fill, FillRect, FillText } kind = Kind::Fill;
    double x = 0, y = 0, width = 0, height = 0, size = 0;
    Rgba color;
    std::string text, family;
};

struct Background {
    Background() = default;
    ~Background();
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;

    uint8_t red = 255, green = 255, blue = 255;
    double alpha = 1.0;
    bool drawColor = false;
    cairo_surface_t* image = nullptr;  // the picture, scaled to the window when drawn
    // Decodes a PNG read whole as the picture (none for empty bytes); false when it is none.
    bool SetImage(const std::string& png);
};

// Draws the background, then the steps, into pixels of width x height with stride bytes per row,
// which it clears first.
void Compose(uint8_t* pixels, int width, int height, int stride, const Background& background,
             const std::vector<CanvasOp>& ops);

}  // namespace weq
