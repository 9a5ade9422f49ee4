#include "Text.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <list>
#include <unordered_map>

#include "PlugIns.h"
#include "orvengine/Inspect.h"

namespace orvengine {

namespace {

constexpr const char* kAliasFileName = "orvelle-fonts.conf";
constexpr const char* kFallbackFamily = "sans-serif";
constexpr int kMaxExtent = 1 << 20;

// The alias file sits next to the module that holds this code (the engine library, or a test
// program linked with the engine statically); the source tree's copy is the fallback. The path
// is absolute: fontconfig looks a relative one up in its own configuration folders.
std::string FindAliasFile() {
    namespace fs = std::filesystem;
    std::error_code error;
    const std::string folder = EngineModuleFolder();
    if (!folder.empty()) {
        fs::path candidate = fs::path(folder) / kAliasFileName;
        if (fs::is_regular_file(candidate, error)) return candidate.string();
    }
#ifdef ORV_ENGINE_FONTS_CONF
    if (fs::is_regular_file(ORV_ENGINE_FONTS_CONF, error)) return ORV_ENGINE_FONTS_CONF;
#endif
    return std::string();
}

// The engine's fonts: a configuration of its own (so no other user of fontconfig can change it
// and the aliases are in place before the first layout), a font map on it and one context with
// fixed font options, so metrics never depend on the surface drawn to.
struct Fonts {
    std::string aliasFile;
    PangoFontMap* map = nullptr;
    PangoContext* context = nullptr;
};

Fonts* CreateFonts() {
    auto* fonts = new Fonts;
    FcConfig* config = FcInitLoadConfigAndFonts();
    fonts->aliasFile = FindAliasFile();
    if (fonts->aliasFile.empty()) {
        std::fprintf(stderr, "orvengine: %s not found; Windows font names fall back to the system's fonts\n",
                     kAliasFileName);
    } else if (!FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(fonts->aliasFile.c_str()), FcTrue)) {
        std::fprintf(stderr, "orvengine: %s could not be read\n", fonts->aliasFile.c_str());
        fonts->aliasFile.clear();
    }
    fonts->map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    if (!fonts->map) fonts->map = pango_cairo_font_map_new();
    if (PANGO_IS_FC_FONT_MAP(fonts->map)) pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fonts->map), config);
    FcConfigDestroy(config);  // the font map holds its own reference

    fonts->context = pango_font_map_create_context(fonts->map);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(fonts->context, options);
    cairo_font_options_destroy(options);
    pango_context_set_language(fonts->context, pango_language_from_string("zh-cn"));
    return fonts;
}

// Created on first use and kept for the life of the process.
Fonts& TheFonts() {
    static Fonts* fonts = CreateFonts();
    return *fonts;
}

// Pango needs valid UTF-8; invalid bytes are shown as U+FFFD.
std::string ValidUtf8(const std::string& text) {
    if (g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return text;
    gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    std::string result(valid);
    g_free(valid);
    return result;
}

PangoFontDescription* FontOf(const TextStyle& style) {
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, style.fontFamily.empty() ? kFallbackFamily : style.fontFamily.c_str());
    pango_font_description_set_absolute_size(font, FontPixelSize(style.fontSize) * PANGO_SCALE);
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font, style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return font;
}

void ApplyDecorations(PangoLayout* layout, const TextStyle& style) {
    if (!style.underline && !style.strikeOut) return;
    PangoAttrList* attributes = pango_attr_list_new();
    if (style.underline) pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (style.strikeOut) pango_attr_list_insert(attributes, pango_attr_strikethrough_new(TRUE));
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
}

// 0 near, 1 centre, 2 far: the share of the free space that goes before the text.
double AlignFactor(int align) { return align == 1 ? 0.5 : align == 2 ? 1.0 : 0.0; }

PangoAlignment PangoAlignOf(int align) {
    return align == 1 ? PANGO_ALIGN_CENTER : align == 2 ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT;
}

}  // namespace

double FontPixelSize(int size) {
    if (size < 1) size = 12;
    return std::min(size, 1000) * 96.0 / 72.0;
}

namespace {

// What a text's layout depends on (its place does not count).
struct LayoutKey {
    std::string text;
    const TextStyle& style;
    int width;   // the box's width when it wraps or cuts the text, else -1
    int height;  // the box's height when wrapped text is cut, else -1

    std::string Flat() const {
        std::string key;
        key.reserve(text.size() + style.fontFamily.size() + 40);
        key += text;
        key += '\0';
        key += style.fontFamily;
        key += '\0';
        for (int number : {style.fontSize, style.horAlign, width, height}) key += std::to_string(number) + ',';
        for (bool flag : {style.bold, style.italic, style.underline, style.strikeOut, style.wordWrap, style.ellipsis})
            key += flag ? '1' : '0';
        return key;
    }
};

// Layouts kept between frames, the least recently used going first beyond the capacity: a
// long list redrawn as it scrolls lays each of its texts out once.
class LayoutCache {
public:
    static constexpr size_t kCapacity = 16384;  // a screenful of small cells, each text its own

    struct Entry {
        PangoLayout* layout;
        PangoRectangle logical;
    };

    const Entry* Find(const std::string& key) {
        auto it = m_index.find(key);
        if (it == m_index.end()) {
            ++m_misses;
            return nullptr;
        }
        ++m_hits;
        m_order.splice(m_order.begin(), m_order, it->second);
        return &it->second->second;
    }

    const Entry& Add(const std::string& key, PangoLayout* layout, const PangoRectangle& logical) {
        m_order.emplace_front(key, Entry{layout, logical});
        m_index[m_order.front().first] = m_order.begin();
        while (m_order.size() > kCapacity) {
            g_object_unref(m_order.back().second.layout);
            m_index.erase(m_order.back().first);
            m_order.pop_back();
        }
        return m_order.front().second;
    }

    TextLayoutCacheStats Stats() const { return {m_order.size(), kCapacity, m_hits, m_misses}; }

private:
    std::list<std::pair<std::string, Entry>> m_order;  // most recent first
    std::unordered_map<std::string, std::list<std::pair<std::string, Entry>>::iterator> m_index;
    uint64_t m_hits = 0, m_misses = 0;
};

LayoutCache& TheLayoutCache() {
    static auto* cache = new LayoutCache;  // kept for the life of the process, like the fonts
    return *cache;
}

PangoLayout* MakeLayout(const LayoutKey& key, int boxHeight) {
    const TextStyle& style = key.style;
    PangoLayout* layout = pango_layout_new(TheFonts().context);
    pango_layout_set_text(layout, key.text.c_str(), static_cast<int>(key.text.size()));
    PangoFontDescription* font = FontOf(style);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    ApplyDecorations(layout, style);
    pango_layout_set_alignment(layout, PangoAlignOf(style.horAlign));
    if (key.width >= 0) {
        pango_layout_set_width(layout, key.width * PANGO_SCALE);
        if (style.wordWrap) pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        if (style.ellipsis) {
            pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
            // Wrapped text keeps the lines that fit the box; the last one ends with the ellipsis.
            if (style.wordWrap && boxHeight > 0) pango_layout_set_height(layout, boxHeight * PANGO_SCALE);
        }
    }
    return layout;
}

}  // namespace

TextLayoutCacheStats TextLayoutCache() { return TheLayoutCache().Stats(); }

TextLayout::TextLayout(const TextStyle& style, const std::string& text, const ORV::Rect& box) : m_color(style.color) {
    // Pango measures in 1/1024 pixel in 32 bits: boxes beyond a million pixels count as that;
    // an inverted box has no size.
    const int boxWidth = std::clamp(box.GetWidth(), 0, kMaxExtent);
    const int boxHeight = std::clamp(box.GetHeight(), 0, kMaxExtent);
    const bool limited = boxWidth > 0 && (style.wordWrap || style.ellipsis);
    const LayoutKey key{ValidUtf8(text), style, limited ? boxWidth : -1,
                        limited && style.ellipsis && style.wordWrap ? boxHeight : -1};
    m_empty = key.text.empty();
    const std::string flat = key.Flat();
    LayoutCache& cache = TheLayoutCache();
    const LayoutCache::Entry* entry = cache.Find(flat);
    if (!entry) {
        PangoLayout* made = MakeLayout(key, boxHeight);
        PangoRectangle measured;
        pango_layout_get_pixel_extents(made, nullptr, &measured);
        entry = &cache.Add(flat, made, measured);
    }
    m_layout = PANGO_LAYOUT(g_object_ref(entry->layout));
    const PangoRectangle logical = entry->logical;
    // A layout with a width aligns its lines within the box itself; otherwise the block is
    // placed by the alignment.
    double freeWidth = limited ? 0 : boxWidth - logical.width;
    m_x = static_cast<double>(box.left) + style.horOffset + static_cast<int>(freeWidth * AlignFactor(style.horAlign));
    m_y = static_cast<double>(box.top) + style.verOffset +
          static_cast<int>((boxHeight - logical.height) * AlignFactor(style.verAlign));
}

TextLayout::~TextLayout() { g_object_unref(m_layout); }

TextMetrics TextLayout::Metrics() const {
    if (m_empty) return TextMetrics{};
    PangoRectangle logical;
    pango_layout_get_pixel_extents(m_layout, nullptr, &logical);
    return TextMetrics{logical.width, logical.height, pango_layout_get_line_count(m_layout)};
}

void TextLayout::Draw(cairo_t* cr) const {
    if (m_empty || m_color.a == 0) return;
    cairo_save(cr);
    cairo_set_source_rgba(cr, m_color.r / 255.0, m_color.g / 255.0, m_color.b / 255.0, m_color.a / 255.0);
    cairo_move_to(cr, m_x, m_y);
    pango_cairo_show_layout(cr, m_layout);
    cairo_restore(cr);
}

std::string TextLayout::FirstFontFamily() const {
    PangoLayoutLine* line = pango_layout_get_line_readonly(m_layout, 0);
    if (!line || !line->runs) return std::string();
    auto* run = static_cast<PangoGlyphItem*>(line->runs->data);
    if (!run || !run->item || !run->item->analysis.font) return std::string();
    PangoFontDescription* description = pango_font_describe(run->item->analysis.font);
    const char* family = pango_font_description_get_family(description);
    std::string result = family ? family : "";
    pango_font_description_free(description);
    return result;
}

double TextLayout::OffsetOfIndex(size_t index) const {
    const char* text = pango_layout_get_text(m_layout);
    const size_t length = text ? std::strlen(text) : 0;
    PangoRectangle place;
    pango_layout_index_to_pos(m_layout, static_cast<int>(std::min(index, length)), &place);
    return static_cast<double>(place.x) / PANGO_SCALE;
}

size_t TextLayout::IndexAtOffset(double dx) const {
    // An offset beyond either end of the line hits that end: clamped just past the line's width
    // so it fits Pango's 32-bit units however far away the text starts (NaN reads as 0).
    int width = 0;
    pango_layout_get_size(m_layout, &width, nullptr);
    const double x = std::isnan(dx) ? 0.0 : std::clamp(dx * PANGO_SCALE, -1.0 * PANGO_SCALE, double(width) + PANGO_SCALE);
    int index = 0, trailing = 0;
    pango_layout_xy_to_index(m_layout, static_cast<int>(x), 0, &index, &trailing);
    const char* text = pango_layout_get_text(m_layout);
    const char* at = text + index;
    // A click past the middle of a character puts the caret after it.
    while (trailing-- > 0 && *at) at = g_utf8_next_char(at);
    return static_cast<size_t>(at - text);
}

int TextLayout::UnknownGlyphs() const { return pango_layout_get_unknown_glyphs_count(m_layout); }

std::string ResolvedFamily(const std::string& family, const std::string& text) {
    TextStyle style;
    style.fontFamily = family;
    return TextLayout(style, text, ORV::Rect()).FirstFontFamily();
}

const std::string& FontAliasFile() { return TheFonts().aliasFile; }

}  // namespace orvengine
