/*
 * Turns colour texts into Rgba values and paints a background and a list of drawing steps into the
 * caller's pixels with Cairo and Pango. Compose paints the background first and then the steps in
 * list order, so a later step covers an earlier one. The steps share one Cairo context: code that
 * changes its scale or operator saves and restores it, and each step sets its own source colour.
 * Colour parsing stands apart from drawing and writes its result only on success.
 */
#include "Canvas.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

namespace weq {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Takes the digits without their "#". The result is written only after every digit has been read,
// so a bad digit leaves out as it was.
bool ParseHex(const std::string& digits, Rgba& out) {
    const size_t n = digits.size();
    if (n != 3 && n != 6 && n != 8) return false;
    int value[8];
    for (size_t i = 0; i < n; ++i)
        if ((value[i] = HexValue(digits[i])) < 0) return false;
    auto channel = [&](size_t index) {
        // A short form's digit counts twice, and d * 16 + d is d * 17: "8" gives 136, the same as
        // "88". In the longer forms channel 1 of "ff8000" takes digits 2 and 3, 8 * 16 + 0 = 128.
        return n == 3 ? (value[index] * 17) / 255.0 : (value[2 * index] * 16 + value[2 * index + 1]) / 255.0;
    };
    out.red = channel(0);
    out.green = channel(1);
    out.blue = channel(2);
    out.alpha = n == 8 ? channel(3) : 1.0;
    return true;
}

// A decimal number of a page ("0.5", "-3", "1e2", a leading "+" or blanks) read the same in
// every locale: strtod would follow the process's locale, which GTK sets, and read "0.5" as 0 in
// a decimal-comma one. Returns the end of the number; at itself when there is none.
const char* ReadDecimal(const char* at, double& value) {
    // Kept from before the blanks are skipped, so that a caller sees "no number" by comparing the
    // result with what it passed in.
    const char* start = at;
    while (*at == ' ') ++at;
    // from_chars refuses a leading "+", so it is skipped here. It stays in place before a "-",
    // which makes "+-3" fail instead of reading as -3.
    if (*at == '+' && at[1] != '-') ++at;
    const auto [end, error] = std::from_chars(at, at + std::strlen(at), value);
    if (end == at) return start;
    // from_chars leaves value untouched when the number is out of range, so it is set here:
    // "1e999" becomes HUGE_VAL, "-1e999" becomes -HUGE_VAL and "1e-999" becomes 0.
    if (error == std::errc::result_out_of_range) {
        const std::string_view number(at, static_cast<size_t>(end - at));
        const bool tiny = number.find("e-") != number.npos || number.find("E-") != number.npos;
        value = tiny ? 0.0 : *at == '-' ? -HUGE_VAL : HUGE_VAL;
    }
    return end;
}

bool ParseFunction(const std::string& text, Rgba& out) {
    const bool withAlpha = text.rfind("rgba(", 0) == 0;
    if (!withAlpha && text.rfind("rgb(", 0) != 0) return false;
    // The last channel starts at 1, so "rgb(" colours, whose loop reads three numbers, come out
    // opaque.
    double channels[4] = {0, 0, 0, 1};
    const char* at = text.c_str() + (withAlpha ? 5 : 4);
    for (int i = 0; i < (withAlpha ? 4 : 3); ++i) {
        const char* end = ReadDecimal(at, channels[i]);
        if (end == at) return false;
        at = end;
        while (*at == ' ') ++at;
        // The comma is optional: "rgb(1 2 3)" reads like "rgb(1, 2, 3)".
        if (*at == ',') ++at;
    }
    while (*at == ' ') ++at;
    if (*at != ')') return false;
    // Out-of-range channels are pulled to the nearest bound, infinities from ReadDecimal included:
    // a red of 300 becomes 255 and then 1.0, and -5 becomes 0.
    auto clamp = [](double v, double max) { return v < 0 ? 0 : v > max ? max : v; };
    out.red = clamp(channels[0], 255) / 255.0;
    out.green = clamp(channels[1], 255) / 255.0;
    out.blue = clamp(channels[2], 255) / 255.0;
    out.alpha = clamp(channels[3], 1);
    return true;
}

}  // namespace

// Names match exactly, case included, so "Red" goes on to ParseFunction and fails there. On false,
// out keeps its former value.
bool ParseColor(const std::string& text, Rgba& out) {
    static const std::pair<const char*, Rgba> named[] = {
        {"black", {0, 0, 0, 1}}, {"white", {1, 1, 1, 1}}, {"red", {1, 0, 0, 1}},
        {"green", {0, 128 / 255.0, 0, 1}}, {"blue", {0, 0, 1, 1}}, {"transparent", {0, 0, 0, 0}}};
    for (const auto& [name, color] : named) {
        if (text == name) {
            out = color;
            return true;
        }
    }
    if (!text.empty() && text[0] == '#') return ParseHex(text.substr(1), out);
    return ParseFunction(text, out);
}

namespace {

constexpr const char* kDefaultFont = "WenQuanYi Micro Hei";

void SetColor(cairo_t* cr, const Rgba& color) {
    cairo_set_source_rgba(cr, color.red, color.green, color.blue, color.alpha);
}

// A colour takes precedence over a picture. With neither, the pixels stay as Compose cleared them,
// fully transparent.
void DrawBackground(cairo_t* cr, const Background& background, int width, int height) {
    if (background.drawColor) {
        cairo_set_source_rgba(cr, background.red / 255.0, background.green / 255.0, background.blue / 255.0,
                              background.alpha);
        cairo_paint(cr);
    } else if (background.image) {
        const int imageWidth = cairo_image_surface_get_width(background.image);
        const int imageHeight = cairo_image_surface_get_height(background.image);
        // The sizes are divisors below.
        if (imageWidth <= 0 || imageHeight <= 0) return;
        cairo_save(cr);
        // Each axis scales by itself, so the picture fills the window without keeping its
        // proportions: 100 x 50 in a window of 800 x 600 is scaled by 8 and 12.
        cairo_scale(cr, static_cast<double>(width) / imageWidth, static_cast<double>(height) / imageHeight);
        cairo_set_source_surface(cr, background.image, 0, 0);
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);  // no fading at the edges
        cairo_paint(cr);
        cairo_restore(cr);
    }
}

void DrawText(cairo_t* cr, const CanvasOp& op) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, op.family.empty() ? kDefaultFont : op.family.c_str());
    // A step whose size was never set holds 0 and is drawn at size 1.
    const double size = std::clamp(op.size, 1.0, 1000.0);
    // An absolute size is in device units rather than points, so the screen's resolution does not
    // alter it. Pango counts in 1/PANGO_SCALE units.
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, op.text.c_str(), static_cast<int>(op.text.size()));
    SetColor(cr, op.color);
    // Pango places the layout's top left corner at the current point, so y is the top of the text
    // and not its baseline.
    cairo_move_to(cr, op.x, op.y);
    pango_cairo_show_layout(cr, layout);
    pango_font_description_free(font);
    g_object_unref(layout);
}

void DrawCanvas(cairo_t* cr, const std::vector<CanvasOp>& ops) {
    for (const CanvasOp& op : ops) {
        switch (op.kind) {
            case CanvasOp::Kind::Fill:
                cairo_save(cr);
                // SOURCE replaces the pixels, alpha included, so filling with a transparent colour
                // erases what was drawn. The default operator would blend and leave them
                // unchanged. The restore below brings it back for the next steps.
                cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
                SetColor(cr, op.color);
                cairo_paint(cr);
                cairo_restore(cr);
                break;
            case CanvasOp::Kind::FillRect:
                SetColor(cr, op.color);
                cairo_rectangle(cr, op.x, op.y, op.width, op.height);
                cairo_fill(cr);
                break;
            case CanvasOp::Kind::FillText: DrawText(cr, op); break;
        }
    }
}

}  // namespace

Background::~Background() {
    if (image) cairo_surface_destroy(image);
}

bool Background::SetImage(const std::string& png) {
    if (image) cairo_surface_destroy(image);
    // Cleared before decoding, so that a failure leaves no pointer to the destroyed surface. The
    // former picture is gone even when the new bytes do not decode.
    image = nullptr;
    if (png.empty()) return true;
    // The reader below moves this view forward as Cairo asks for bytes. It copies nothing and is
    // used only during the call, while png is alive.
    std::string_view rest(png);
    cairo_surface_t* decoded = cairo_image_surface_create_from_png_stream(
        [](void* closure, unsigned char* data, unsigned int length) {
            std::string_view& unread = *static_cast<std::string_view*>(closure);
            // Cairo needs exactly length bytes, so a PNG that is cut short ends as a read error.
            if (unread.size() < length) return CAIRO_STATUS_READ_ERROR;
            unread.copy(reinterpret_cast<char*>(data), length);
            unread.remove_prefix(length);
            return CAIRO_STATUS_SUCCESS;
        },
        &rest);
    // Cairo reports failure through the surface's status, not a null pointer, and the error
    // surface is released like any other.
    if (cairo_surface_status(decoded) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(decoded);
        return false;
    }
    image = decoded;
    return true;
}

void Compose(uint8_t* pixels, int width, int height, int stride, const Background& background,
             const std::vector<CanvasOp>& ops) {
    // The cast comes first so that the product is computed in size_t and cannot overflow an int.
    std::memset(pixels, 0, static_cast<size_t>(stride) * height);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, width, height, stride);
    cairo_t* cr = cairo_create(surface);
    DrawBackground(cr, background, width, height);
    DrawCanvas(cr, ops);
    cairo_destroy(cr);
    // The surface borrows the caller's pixels. Flushing makes sure that pending drawing has
    // reached them before the surface goes.
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
}

}  // namespace weq
