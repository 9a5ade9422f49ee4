#pragma once
// Text layout with Pango. Drawing and measuring go through the same layout, so a measured text
// is exactly the text that is drawn.
//
// Font sizes are Windows point sizes at 96 dpi: size 12 is 16 pixels. Fonts come from the
// engine's own font configuration: the system's, plus the alias file shipped with the engine
// (orvelle-fonts.conf next to the library), which maps the Windows UI fonts to WenQuanYi Micro Hei.
// Layouts are made and drawn on the user-interface thread only.
#include <cstddef>
#include <string>

#include "Graphic.h"
#include "orv/Types.h"

typedef struct _cairo cairo_t;
typedef struct _PangoLayout PangoLayout;

namespace orvengine {

// The pixel size of a font size; sizes below 1 read as 12, sizes above 1000 as 1000.
double FontPixelSize(int size);

struct TextMetrics {
    int width = 0;
    int height = 0;
    int lines = 0;
};

// A text laid out by its style in a box: wrapped (wordWrap) or cut with an ellipsis (ellipsis)
// at the box's width, aligned in the box and shifted by the style's offsets. A box without width
// neither wraps nor cuts.
class TextLayout {
public:
    TextLayout(const TextStyle& style, const std::string& text, const ORV::Rect& box);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    // Width and height of the laid-out text and its number of lines; all 0 for an empty text.
    TextMetrics Metrics() const;
    // Draws the text in the style's colour (the caller clips).
    void Draw(cairo_t* cr) const;
    // Where the text's top-left corner is drawn.
    double X() const { return m_x; }
    double Y() const { return m_y; }
    // The family of the font that draws the first character (after aliases and fallback).
    std::string FirstFontFamily() const;
    // The pixel offset from X() of the boundary before the byte at index (one line of text).
    double OffsetOfIndex(size_t index) const;
    // The byte index of the character boundary nearest to the pixel offset dx from X().
    size_t IndexAtOffset(double dx) const;
    // Characters that no font could draw (shown as boxes).
    int UnknownGlyphs() const;

private:
    PangoLayout* m_layout = nullptr;
    ORV::Color m_color;
    bool m_empty = true;
    double m_x = 0;
    double m_y = 0;
};

// The family of the font that draws the first character of text when family is asked for.
std::string ResolvedFamily(const std::string& family, const std::string& text);
// The alias file the engine loaded, or "" when none was found.
const std::string& FontAliasFile();

}  // namespace orvengine
