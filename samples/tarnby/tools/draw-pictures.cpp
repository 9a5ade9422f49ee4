// Draws the pictures of the Tarnby sample skin that the kernel controls' templates name under
// "module/images/": the button's background strip, the check and radio box icons, the LED's
// character sprite, the progress bar's two nine-split pictures, the round picture's default
// picture and the animation's GIF (with the same frames as a picture strip), and the
// containers' backgrounds, caption buttons and tab pictures. Each strip holds
// one cell per UI state, at the x offsets that the templates' source rectangles give.
//
//   tarnby_draw_pictures <skin folder>    writes <skin folder>/module/images/...
//
// The generated pictures are kept in the repository, so the sample runs without this program.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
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

// ---- LED ----

// The LED's sprite: one 24 x 48 cell per character of the template's dictionary "0123456789:-",
// side by side. Digits are seven segments, lit ones bright, the others faint.
constexpr int kLedCellWidth = 24, kLedCellHeight = 48;
const char kLedDictionary[] = "0123456789:-";

void LedSegment(cairo_t* cr, double x, double y, double w, double h, bool lit) {
    RoundedRect(cr, x, y, w, h, std::min(w, h) / 2);
    if (lit)
        cairo_set_source_rgb(cr, 1.0, 0.27, 0.2);
    else
        cairo_set_source_rgba(cr, 1.0, 0.27, 0.2, 0.12);
    cairo_fill(cr);
}

// Segments a to g (top, top right, bottom right, bottom, bottom left, top left, middle) of a
// digit, as bits 0 to 6.
constexpr unsigned kDigitSegments[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};

void LedDigit(cairo_t* cr, double x, unsigned segments) {
    const double t = 4, left = x + 2, right = x + kLedCellWidth - 2 - t, top = 2, middle = 22, bottom = 42;
    auto lit = [segments](int bit) { return (segments >> bit & 1) != 0; };
    LedSegment(cr, left + t - 1, top, right - left - t + 2, t, lit(0));
    LedSegment(cr, right, top + t - 1, t, middle - top - t + 2, lit(1));
    LedSegment(cr, right, middle + t - 1, t, bottom - middle - t + 2, lit(2));
    LedSegment(cr, left + t - 1, bottom, right - left - t + 2, t, lit(3));
    LedSegment(cr, left, middle + t - 1, t, bottom - middle - t + 2, lit(4));
    LedSegment(cr, left, top + t - 1, t, middle - top - t + 2, lit(5));
    LedSegment(cr, left + t - 1, middle, right - left - t + 2, t, lit(6));
}

void LedSprite(cairo_t* cr) {
    for (int cell = 0; kLedDictionary[cell]; ++cell) {
        const double x = cell * kLedCellWidth;
        const char c = kLedDictionary[cell];
        if (c >= '0' && c <= '9') {
            LedDigit(cr, x, kDigitSegments[c - '0']);
        } else if (c == ':') {
            LedSegment(cr, x + 9, 13, 6, 6, true);
            LedSegment(cr, x + 9, 29, 6, 6, true);
        } else if (c == '-') {
            LedDigit(cr, x, 0x40);
        }
    }
}

// ---- progress bar ----

// The progress bar's pictures, nine-split by 2 pixels on every side: a light trough and a blue
// bar.
void ProgressPicture(cairo_t* cr, const Rgb& border, const Rgb& top, const Rgb& bottom) {
    RoundedRect(cr, 0.5, 0.5, 11, 11, 2);
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, 12);
    cairo_pattern_add_color_stop_rgb(gradient, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, gradient);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gradient);
    SetColor(cr, border);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// ---- round picture ----

// A small landscape that fills the whole square, so that the circle's clip shows at its corners.
void Landscape(cairo_t* cr) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 100);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.25, 0.55, 0.9);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.75, 0.88, 1.0);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    cairo_arc(cr, 70, 30, 13, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 1.0, 0.84, 0.2);
    cairo_fill(cr);
    cairo_move_to(cr, 0, 75);
    cairo_curve_to(cr, 25, 50, 45, 55, 60, 68);
    cairo_curve_to(cr, 75, 58, 90, 55, 100, 62);
    cairo_line_to(cr, 100, 100);
    cairo_line_to(cr, 0, 100);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.22, 0.6, 0.3);
    cairo_fill(cr);
}

// ---- animation ----

// The animation's frames: a row of dots of which one after the other lights up, at the
// template's size of 120 x 40.
constexpr int kAnimationWidth = 120, kAnimationHeight = 40, kAnimationFrames = 6;

void AnimationFrame(cairo_t* cr, int frame) {
    for (int dot = 0; dot < kAnimationFrames; ++dot) {
        const bool lit = dot == frame;
        cairo_arc(cr, 15 + dot * 18, 20, lit ? 7 : 5, 0, 2 * M_PI);
        SetColor(cr, lit ? Hex(0x1f4e8c) : Hex(0xb8c4d0));
        cairo_fill(cr);
    }
}

// The same frames side by side, for the animation's picture mode (an xOffset of 120).
void AnimationStrip(cairo_t* cr) {
    for (int frame = 0; frame < kAnimationFrames; ++frame) {
        cairo_save(cr);
        cairo_translate(cr, frame * kAnimationWidth, 0);
        AnimationFrame(cr, frame);
        cairo_restore(cr);
    }
}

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
        {"module/images/LED.png", kLedCellWidth * 12, kLedCellHeight, LedSprite},
        {"module/images/ProgressBar_Border.png", 12, 12,
         [](cairo_t* cr) { ProgressPicture(cr, Hex(0x8a949e), Hex(0xe6eaee), Hex(0xffffff)); }},
        {"module/images/ProgressBar_Client.png", 12, 12,
         [](cairo_t* cr) { ProgressPicture(cr, Hex(0x24629f), Hex(0x5aa2e8), Hex(0x2f74c0)); }},
        {"module/images/CustomIcon.png", 100, 100, Landscape},
        {"module/images/animation_strip.png", kAnimationWidth * kAnimationFrames, kAnimationHeight, AnimationStrip},
    };
}

// ---- scroll bars and sliders ----

// An arrow of a scroll-bar button pointing up (0), down (1), left (2) or right (3), centred in a
// w x h cell.
void Arrow(cairo_t* cr, double w, double h, int direction, const Look& look) {
    const double cx = w / 2, cy = h / 2, r = 3;
    switch (direction) {
        case 0: cairo_move_to(cr, cx - r, cy + 1.5); cairo_line_to(cr, cx + r, cy + 1.5); cairo_line_to(cr, cx, cy - 1.5); break;
        case 1: cairo_move_to(cr, cx - r, cy - 1.5); cairo_line_to(cr, cx + r, cy - 1.5); cairo_line_to(cr, cx, cy + 1.5); break;
        case 2: cairo_move_to(cr, cx + 1.5, cy - r); cairo_line_to(cr, cx + 1.5, cy + r); cairo_line_to(cr, cx - 1.5, cy); break;
        default: cairo_move_to(cr, cx - 1.5, cy - r); cairo_line_to(cr, cx - 1.5, cy + r); cairo_line_to(cr, cx + 1.5, cy); break;
    }
    cairo_close_path(cr);
    SetColor(cr, look.mark);
    cairo_fill(cr);
}

// One picture per UI state of the scroll bars' thumbs and buttons, the sliders' sliders and the
// splitter bar, named <prefix>_<state>.png; buttons carry an arrow.
void AddStatePictures(std::vector<Picture>& pictures, const std::string& prefix, int w, int h, int arrow,
                      bool withDisable) {
    const std::pair<const char*, const Look*> states[] = {
        {"normal", &kNormal}, {"hot", &kHot}, {"press", &kPress}, {"disable", &kDisable}};
    for (int i = 0; i < (withDisable ? 4 : 3); ++i) {
        const Look* look = states[i].second;
        pictures.push_back({prefix + "_" + states[i].first + ".png", w, h, [=](cairo_t* cr) {
                                Box(cr, 0, w, h, *look, 2.5);
                                if (arrow >= 0) Arrow(cr, w, h, arrow, *look);
                            }});
    }
}

// The pictures of the scrolling controls: scroll bars, sliders, splitter bar, scroll container.
std::vector<Picture> ScrollPictures() {
    std::vector<Picture> pictures;
    const std::string bars = "module/images/scrollbar/";
    AddStatePictures(pictures, bars + "v_thumb", 15, 60, -1, false);
    AddStatePictures(pictures, bars + "v_up", 15, 17, 0, false);
    AddStatePictures(pictures, bars + "v_down", 15, 17, 1, false);
    AddStatePictures(pictures, bars + "h_thumb", 60, 15, -1, false);
    AddStatePictures(pictures, bars + "h_left", 16, 16, 2, false);
    AddStatePictures(pictures, bars + "h_right", 16, 16, 3, false);
    const std::string sliders = "module/images/slider/";
    AddStatePictures(pictures, sliders + "slider", 12, 19, -1, true);
    AddStatePictures(pictures, sliders + "v_slider", 18, 12, -1, true);
    for (const char* slot : {"slot.png", "v_slot.png"})
        pictures.push_back({sliders + slot, 12, 12,
                            [](cairo_t* cr) { ProgressPicture(cr, Hex(0x8a949e), Hex(0xe6eaee), Hex(0xffffff)); }});
    for (const char* fill : {"download.png", "v_download.png"})
        pictures.push_back({sliders + fill, 12, 12,
                            [](cairo_t* cr) { ProgressPicture(cr, Hex(0x8fb8de), Hex(0xc3dcf4), Hex(0xa9cbeb)); }});
    for (const char* fill : {"pass.png", "v_pass.png"})
        pictures.push_back({sliders + fill, 12, 12,
                            [](cairo_t* cr) { ProgressPicture(cr, Hex(0x24629f), Hex(0x5aa2e8), Hex(0x2f74c0)); }});
    AddStatePictures(pictures, "module/images/splitter/splitter", 5, 40, -1, false);
    pictures.push_back({"module/images/container/bg.png", 12, 12,
                        [](cairo_t* cr) { Box(cr, 0, 12, 12, kNormal, 2); }});
    return pictures;
}

// ---- containers ----

// A caption-button glyph in a 14 x 14 cell at x: 0 minimise, 1 maximise, 2 restore, 3 close.
void CaptionGlyph(cairo_t* cr, double x, int glyph, const Look& look) {
    if (&look != &kNormal) {
        RoundedRect(cr, x + 0.5, 0.5, 13, 13, 2);
        SetColor(cr, look.fillBottom);
        cairo_fill(cr);
    }
    SetColor(cr, look.mark);
    cairo_set_line_width(cr, 1.5);
    switch (glyph) {
        case 0: cairo_move_to(cr, x + 3, 10.5); cairo_line_to(cr, x + 11, 10.5); break;
        case 1: cairo_rectangle(cr, x + 3.5, 3.5, 7, 7); break;
        case 2:
            cairo_rectangle(cr, x + 3.5, 5.5, 5, 5);
            cairo_move_to(cr, x + 5.5, 3.5); cairo_line_to(cr, x + 10.5, 3.5); cairo_line_to(cr, x + 10.5, 8.5);
            break;
        default:
            cairo_move_to(cr, x + 3.5, 3.5); cairo_line_to(cr, x + 10.5, 10.5);
            cairo_move_to(cr, x + 10.5, 3.5); cairo_line_to(cr, x + 3.5, 10.5);
            break;
    }
    cairo_stroke(cr);
}

// A strip of three 14 x 14 cells (normal, hot, press) of one caption glyph.
Picture CaptionStrip(const std::string& path, int glyph) {
    return {path, 42, 14, [glyph](cairo_t* cr) {
                const Look* looks[] = {&kNormal, &kHot, &kPress};
                for (int cell = 0; cell < 3; ++cell) CaptionGlyph(cr, cell * 14, glyph, *looks[cell]);
            }};
}

// The pictures of the form, the title-bar form and the tab control.
std::vector<Picture> ContainerPictures() {
    const std::string images = "module/images/";
    std::vector<Picture> pictures{
        {images + "form_bg.png", 8, 8, [](cairo_t* cr) { Box(cr, 0, 8, 8, kNormal, 1.5); }},
        {images + "CustomBgP.png", 12, 12, [](cairo_t* cr) {
             cairo_set_source_rgb(cr, 0.95, 0.96, 0.97);
             cairo_paint(cr);
         }},
        {images + "titleform_top.png", 360, 32, [](cairo_t* cr) {
             const Look bar{Hex(0x24629f), Hex(0x5aa2e8), Hex(0x2f74c0), Hex(0xffffff)};
             Box(cr, 0, 360, 32, bar, 3);
         }},
        {images + "icon_titleform.png", 15, 20, [](cairo_t* cr) {
             cairo_arc(cr, 7.5, 10, 6, 0, 2 * M_PI);
             SetColor(cr, Hex(0xf2b233));
             cairo_fill(cr);
         }},
        CaptionStrip(images + "icon_zuixiaohua.png", 0),
        CaptionStrip(images + "icon_zuidahua.png", 1),
        CaptionStrip(images + "icon_huifu.png", 2),
        {images + "icon_guanbi.png", 14, 14, [](cairo_t* cr) { CaptionGlyph(cr, 0, 3, kNormal); }},
        // The tab's strip is dark under the template's white item texts.
        {images + "tabBg.png", 8, 8, [](cairo_t* cr) {
             const Look strip{Hex(0x2a3a4c), Hex(0x4a5d72), Hex(0x3a4b5e), Hex(0xffffff)};
             Box(cr, 0, 8, 8, strip, 1.5);
         }},
        {images + "tabItemSelect.png", 100, 25, [](cairo_t* cr) {
             const Look selected{Hex(0x24629f), Hex(0x5aa2e8), Hex(0x2f74c0), Hex(0xffffff)};
             Box(cr, 0, 100, 25, selected, 3);
         }},
        {images + "tab_icon.png", 15, 15, [](cairo_t* cr) {
             cairo_rectangle(cr, 3.5, 1.5, 8, 12);
             SetColor(cr, Hex(0xffffff));
             cairo_fill_preserve(cr);
             SetColor(cr, Hex(0x1f4e8c));
             cairo_set_line_width(cr, 1);
             cairo_stroke(cr);
         }},
        {images + "tab_close.png", 15, 15, [](cairo_t* cr) {
             cairo_move_to(cr, 4, 4); cairo_line_to(cr, 11, 11);
             cairo_move_to(cr, 11, 4); cairo_line_to(cr, 4, 11);
             SetColor(cr, Hex(0xffffff));
             cairo_set_line_width(cr, 1.5);
             cairo_stroke(cr);
         }},
    };
    // The more button: a down arrow in a 23 x 23 box per state (the names keep their space).
    const std::pair<const char*, const Look*> more[] = {{"normal", &kNormal}, {"hot", &kHot}, {"press", &kPress}};
    for (const auto& [state, look] : more)
        pictures.push_back({images + "PropertyList_ drop down_" + state + ".png", 23, 23, [look = look](cairo_t* cr) {
                                Box(cr, 0, 23, 23, *look, 2.5);
                                Arrow(cr, 23, 23, 1, *look);
                            }});
    return pictures;
}

// ---- edit fields ----

// The edit field's background per state (a white field whose outline shows the state) and the
// number field's background and spin buttons.
std::vector<Picture> EditPictures() {
    std::vector<Picture> pictures;
    const std::string edits = "module/images/edit/";
    const Look field{Hex(0x8a949e), Hex(0xffffff), Hex(0xffffff), Hex(0x1f4e8c)};
    const Look hotField{Hex(0x3b8ddd), Hex(0xffffff), Hex(0xffffff), Hex(0x1f4e8c)};
    const Look focusField{Hex(0x1f4e8c), Hex(0xfdfeff), Hex(0xf2f8fe), Hex(0x1f4e8c)};
    const std::pair<const char*, Look> fields[] = {
        {"edit_normal.png", field}, {"edit_hot.png", hotField}, {"edit_focus.png", focusField}};
    for (const auto& [name, look] : fields)
        pictures.push_back({edits + name, 24, 24, [look](cairo_t* cr) { Box(cr, 0, 24, 24, look, 2.5); }});
    pictures.push_back({edits + "number_bg.png", 24, 24, [field](cairo_t* cr) { Box(cr, 0, 24, 24, field, 2.5); }});
    AddStatePictures(pictures, edits + "spin_up", 21, 12, 0, false);
    AddStatePictures(pictures, edits + "spin_down", 21, 12, 1, false);
    return pictures;
}

// ---- GIF ----

// Cairo writes no GIF, so the animation's GIF is written here: a global palette, every frame the
// whole picture, its pixels mapped to the nearest palette colour (index 0 transparent), and the
// LZW data sent as plain codes with a clear code often enough that the code width never grows.
struct GifFrames {
    std::string path;
    int width, height, frames, delayCentiseconds;
    std::function<void(cairo_t*, int)> draw;
    std::vector<Rgb> palette;  // colours 1 to 15; 0 is transparent
};

class BitWriter {
public:
    void Put(unsigned code, int bits) {
        m_buffer |= code << m_count;
        m_count += bits;
        while (m_count >= 8) {
            m_bytes.push_back(static_cast<uint8_t>(m_buffer & 0xff));
            m_buffer >>= 8;
            m_count -= 8;
        }
    }
    std::vector<uint8_t> Finish() {
        if (m_count > 0) m_bytes.push_back(static_cast<uint8_t>(m_buffer & 0xff));
        return m_bytes;
    }

private:
    std::vector<uint8_t> m_bytes;
    unsigned m_buffer = 0;
    int m_count = 0;
};

// Code size 4: clear is 16, end 17, codes are 5 bits wide. Each literal after the first of a
// run adds a table entry from 18 on; the width would grow at entry 32, so a run stays shorter.
std::vector<uint8_t> LzwPlain(const std::vector<uint8_t>& indices) {
    constexpr unsigned kClear = 16, kEnd = 17;
    constexpr int kBits = 5, kRun = 12;
    BitWriter out;
    for (size_t i = 0; i < indices.size(); ++i) {
        if (i % kRun == 0) out.Put(kClear, kBits);
        out.Put(indices[i], kBits);
    }
    out.Put(kEnd, kBits);
    return out.Finish();
}

uint8_t NearestIndex(uint32_t argb, const std::vector<Rgb>& palette) {
    const unsigned alpha = argb >> 24;
    if (alpha < 128) return 0;
    // Cairo's pixels are premultiplied.
    const double r = ((argb >> 16) & 0xff) / double(alpha), g = ((argb >> 8) & 0xff) / double(alpha),
                 b = (argb & 0xff) / double(alpha);
    size_t best = 0;
    double bestDistance = 1e9;
    for (size_t i = 0; i < palette.size(); ++i) {
        const double d = (palette[i].r - r) * (palette[i].r - r) + (palette[i].g - g) * (palette[i].g - g) +
                         (palette[i].b - b) * (palette[i].b - b);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return static_cast<uint8_t>(best + 1);
}

std::vector<uint8_t> FrameIndices(const GifFrames& gif, int frame) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, gif.width, gif.height);
    cairo_t* cr = cairo_create(surface);
    gif.draw(cr, frame);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    std::vector<uint8_t> indices;
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < gif.height; ++y)
        for (int x = 0; x < gif.width; ++x)
            indices.push_back(NearestIndex(reinterpret_cast<const uint32_t*>(data + y * stride)[x], gif.palette));
    cairo_surface_destroy(surface);
    return indices;
}

void PutWord(std::vector<uint8_t>& out, int value) {
    out.push_back(static_cast<uint8_t>(value & 0xff));
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xff));
}

std::vector<uint8_t> EncodeGif(const GifFrames& gif) {
    std::vector<uint8_t> out = {'G', 'I', 'F', '8', '9', 'a'};
    PutWord(out, gif.width);
    PutWord(out, gif.height);
    out.insert(out.end(), {0xf3, 0, 0});  // a global table of 16 colours
    out.insert(out.end(), {0, 0, 0});     // 0: transparent
    for (size_t i = 0; i < 15; ++i) {
        const Rgb c = i < gif.palette.size() ? gif.palette[i] : Rgb{0, 0, 0};
        for (double channel : {c.r, c.g, c.b}) out.push_back(static_cast<uint8_t>(std::lround(channel * 255)));
    }
    // Loop for ever.
    out.insert(out.end(), {0x21, 0xff, 0x0b, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 3, 1, 0, 0, 0});
    for (int frame = 0; frame < gif.frames; ++frame) {
        // Graphic control: restore to the background after the frame, colour 0 transparent.
        out.insert(out.end(), {0x21, 0xf9, 4, 0x09});
        PutWord(out, gif.delayCentiseconds);
        out.insert(out.end(), {0, 0});
        out.push_back(0x2c);
        PutWord(out, 0);
        PutWord(out, 0);
        PutWord(out, gif.width);
        PutWord(out, gif.height);
        out.push_back(0);
        out.push_back(4);  // LZW code size
        const std::vector<uint8_t> data = LzwPlain(FrameIndices(gif, frame));
        for (size_t start = 0; start < data.size(); start += 255) {
            const size_t length = std::min<size_t>(255, data.size() - start);
            out.push_back(static_cast<uint8_t>(length));
            out.insert(out.end(), data.begin() + static_cast<long>(start), data.begin() + static_cast<long>(start + length));
        }
        out.push_back(0);
    }
    out.push_back(0x3b);
    return out;
}

std::vector<GifFrames> SkinAnimations() {
    return {{"module/images/icon1.gif", kAnimationWidth, kAnimationHeight, kAnimationFrames, 10, AnimationFrame,
             {Hex(0x1f4e8c), Hex(0xb8c4d0)}}};
}

bool WriteGif(const GifFrames& gif, const std::filesystem::path& skinFolder) {
    const std::filesystem::path file = skinFolder / gif.path;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    const std::vector<uint8_t> bytes = EncodeGif(gif);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) std::fprintf(stderr, "cannot write %s\n", file.c_str());
    return static_cast<bool>(out);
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
    for (const Picture& picture : ScrollPictures()) ok = Write(picture, argv[1]) && ok;
    for (const Picture& picture : EditPictures()) ok = Write(picture, argv[1]) && ok;
    for (const Picture& picture : ContainerPictures()) ok = Write(picture, argv[1]) && ok;
    for (const GifFrames& gif : SkinAnimations()) ok = WriteGif(gif, argv[1]) && ok;
    return ok ? 0 : 1;
}
