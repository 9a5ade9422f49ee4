/*
 * Paints a window's picture in memory with cairo and Pango. ComposeBitmap draws the background and
 * then the recorded canvas operations, in order, into a fresh buffer, and swaps it into the window
 * only when the size or a pixel differs; its result tells the caller which it was. memDC, bmpData
 * and bmpRect then describe that buffer, and their pixel pointers hold only until the next change.
 * A background image has to be decoded by LoadBackgroundImage beforehand.
 */
#include <pango/pangocairo.h>

#include <algorithm>

#include "Files.h"
#include "Window.h"

namespace weq {

namespace {

// Bounds the buffer: 8192 * 8192 pixels of 4 bytes are 256 MiB. A window 10000 wide gets a bitmap
// 8192 wide.
constexpr int kMaxSide = 8192;
constexpr const char* kDefaultFont = "WenQuanYi Micro Hei";

void SetColor(cairo_t* cr, const Rgba& color) {
    cairo_set_source_rgba(cr, color.red, color.green, color.blue, color.alpha);
}

// A colour takes precedence over an image; with neither, the buffer stays transparent. The colour
// parts are scaled from 0-255 to cairo's 0-1, while bgAlpha is passed as it is.
void DrawBackground(cairo_t* cr, const Window& window, int width, int height) {
    if (window.drawColor) {
        cairo_set_source_rgba(cr, window.bgRed / 255.0, window.bgGreen / 255.0, window.bgBlue / 255.0,
                              window.bgAlpha);
        cairo_paint(cr);
    } else if (window.bgImage) {
        const int imageWidth = cairo_image_surface_get_width(window.bgImage);
        const int imageHeight = cairo_image_surface_get_height(window.bgImage);
        // Keeps the scale below from dividing by zero.
        if (imageWidth <= 0 || imageHeight <= 0) return;
        cairo_save(cr);
        // Stretches the image over the whole window without keeping its proportions: 200 x 100 in
        // a window of 400 x 300 is scaled by 2 and by 3.
        cairo_scale(cr, static_cast<double>(width) / imageWidth, static_cast<double>(height) / imageHeight);
        cairo_set_source_surface(cr, window.bgImage, 0, 0);
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);  // no fading at the edges
        cairo_paint(cr);
        cairo_restore(cr);
    }
}

void DrawText(cairo_t* cr, const CanvasOp& op) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, op.family.empty() ? kDefaultFont : op.family.c_str());
    const double size = std::clamp(op.size, 1.0, 1000.0);
    // An absolute size is in device units, not points, and Pango counts in 1/1024: size 16 is
    // passed as 16384.
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, op.text.c_str(), static_cast<int>(op.text.size()));
    SetColor(cr, op.color);
    // The point is the top left corner of the text's layout, not its baseline.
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
                // SOURCE replaces what is there instead of blending, so a half-transparent fill
                // also wipes the window background. The restore brings back blending for the
                // operations that follow.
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

bool ComposeBitmap(Window& window) {
    const int width = std::clamp(window.width, 0, kMaxSide);
    const int height = std::clamp(window.height, 0, kMaxSide);
    if (width == 0 || height == 0) {
        // Without an area the bitmap is dropped, which counts as a change only if there was one.
        const bool changed = window.hasBitmap;
        window.hasBitmap = false;
        window.pixels.clear();
        window.memDC = {};
        window.bmpData = {};
        return changed;
    }
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    // Zero bytes are transparent pixels, so parts that nothing paints stay see-through.
    std::vector<uint8_t> next(static_cast<size_t>(stride) * height, 0);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(next.data(), CAIRO_FORMAT_ARGB32, width, height,
                                                                   stride);
    cairo_t* cr = cairo_create(surface);
    DrawBackground(cr, window, width, height);
    DrawCanvas(cr, window.canvas);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    // The surface draws straight into next, so it is flushed and released before the bytes are
    // compared and swapped.
    cairo_surface_destroy(surface);

    // The sizes are compared as well as the bytes, since 100 x 50 and 50 x 100 both take 20000
    // bytes.
    const bool changed = !window.hasBitmap || window.memDC.width != width || window.memDC.height != height ||
                         window.pixels != next;
    if (!changed) return false;
    window.pixels.swap(next);
    window.hasBitmap = true;
    window.memDC = {width, height, stride, 0, window.pixels.data()};
    // Created once and rewritten on later changes, so the rectangle's handle stays the same for
    // the window.
    if (!window.bmpRect) window.bmpRect = NewRect({}, Owner::Library);
    WriteRect(window.bmpRect, {0, 0, width, height}, "bitmap");
    // Holds the address of memDC inside the window, so the Window object must not move; the
    // library's table keeps it behind a unique_ptr.
    window.bmpData = {reinterpret_cast<uint64_t>(&window.memDC), static_cast<uint64_t>(window.pixels.size()),
                      reinterpret_cast<uint64_t>(window.pixels.data()), window.bmpRect};
    return true;
}

bool LoadBackgroundImage(Window& window, std::string& refusal) {
    refusal.clear();
    // The old image goes first, so after a failed load the window has none. An empty path is the
    // way to remove an image and counts as success.
    if (window.bgImage) cairo_surface_destroy(window.bgImage);
    window.bgImage = nullptr;
    if (window.bgImagePath.empty()) return true;
    // Read as every file the library reads: a regular file only (a device or a pipe could block
    // the reader), of a bounded size; then decoded from memory.
    std::string png;
    if (!ReadFile(window.bgImagePath, kMaxPictureBytes, png, refusal)) return false;
    std::string_view rest(png);
    cairo_surface_t* image = cairo_image_surface_create_from_png_stream(
        [](void* closure, unsigned char* data, unsigned int length) {
            std::string_view& unread = *static_cast<std::string_view*>(closure);
            // Cairo asks for the data piece by piece; a cut-off file ends here as a read error
            // instead of a read past the buffer.
            if (unread.size() < length) return CAIRO_STATUS_READ_ERROR;
            unread.copy(reinterpret_cast<char*>(data), length);
            unread.remove_prefix(length);
            return CAIRO_STATUS_SUCCESS;
        },
        &rest);
    // On failure cairo returns an error surface and not null, so the status has to be checked. A
    // picture that cannot be decoded gives false with refusal left empty.
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        return false;
    }
    window.bgImage = image;
    return true;
}

}  // namespace weq
