// The drawing surface of custom-draw functions (ORV::CRender), its cached regions, the font record
// (ORV::ORVFont) and the recording of drawing-surface calls for tests.
#include <cairo.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <memory>
#include <utility>

#include "Control.h"
#include "DestroyHooks.h"
#include "Images.h"
#include "Render.h"
#include "Text.h"
#include "orv/Render.h"
#include "orvengine/Inspect.h"

namespace orvengine {

namespace {

// Gates both ways into the log, Operate and RecordRenderLine. While it is false, Operate skips its
// describe callback, so no log text is built during normal drawing.
bool g_recording = false;

std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

void Record(const std::string& line) { Log().push_back(line); }

std::string RectText(const ORV::Rect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}
std::string ColorText(const ORV::Color& color) { return color.ToString().ToStdString(); }
std::string PointText(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

// Lets unique_ptr hand a region's picture back to cairo, so that erasing a map entry or replacing
// its picture also releases the surface.
struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};

struct CachedRegion {
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> picture;
};

// Cached regions by (control id, cache id): ids are chosen by each control, so two controls
// never share a region.
std::map<std::pair<uint64_t, int>, CachedRegion>& CachedRegions() {
    // The pair orders entries by control first, then by cache id, so one control's regions lie
    // next to each other. ForgetCacheImages relies on this to erase them as a single range.
    static std::map<std::pair<uint64_t, int>, CachedRegion> regions;
    return regions;
}

// A copy of what the surface holds in rect (the part inside the surface), or null.
cairo_surface_t* CopyRegion(cairo_surface_t* target, const ORV::Rect& rect) {
    // Cairo image surfaces go no further than 32767 pixels a side, so a 40000 wide rect yields a
    // copy of its first 32767 columns instead of a failed surface.
    const int width = std::min(rect.GetWidth(), 32767), height = std::min(rect.GetHeight(), 32767);
    if (width <= 0 || height <= 0) return nullptr;
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(copy);
    // Shifts the target so that its pixel at (left, top) lands on (0, 0) of the copy: with left
    // 30, target column 30 becomes column 0. Here rect is read in the target surface's own
    // coordinates.
    cairo_set_source_surface(cr, target, -static_cast<double>(rect.left), -static_cast<double>(rect.top));
    // SOURCE takes colour and alpha over unchanged; the parts of rect that lie outside the target
    // come out transparent.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    // The caller owns the copy and has to destroy it; EndCacheImage does so by giving it to the
    // region's unique_ptr.
    return copy;
}

// Turns the public font record into the style that TextLayout reads. Fields not assigned here,
// such as strikeOut, ellipsis and the offsets, keep the defaults of TextStyle.
TextStyle StyleOf(const ORV::ORVFont& font) {
    TextStyle style;
    style.fontFamily = font.family;
    style.fontSize = font.size;
    style.color = font.color;
    style.bold = font.bold;
    style.italic = font.italic;
    style.underline = font.underline;
    style.wordWrap = font.wordWrap;
    // Not set: placed as a text graphic is by default, left and in the middle.
    style.horAlign = font.horAlign == ORV::ALIGN_NOTSET ? 0 : font.horAlign;
    // 1 is the centre for TextLayout, which puts half of the free height above the text: a 12
    // pixel high text in a 20 pixel box starts 4 pixels down.
    style.verAlign = font.verAlign == ORV::ALIGN_NOTSET ? 1 : font.verAlign;
    return style;
}

// Values outside the range count as not set, so StyleOf later replaces them with its defaults
// instead of passing an unknown number on to the layout.
int AlignOrNotSet(int align) { return align >= ORV::ALIGN_NEAR && align <= ORV::ALIGN_NOTSET ? align : ORV::ALIGN_NOTSET; }

}  // namespace

// Borrows the context without taking a cairo reference, so the context has to outlive this object.
RenderSurface::RenderSurface(cairo_t* context, std::string folder, uint64_t control)
    : EngineObject(ObjectKind::Render), cr(context), skinFolder(std::move(folder)), controlId(control) {
    attached = true;  // the drawing code owns it; a release through a wrapper never destroys it
}

// Restores nothing by itself: UnwindSaves has to be called while the context is still valid if the
// draw function may have left saves open.
RenderSurface::~RenderSurface() = default;

// Restores once for each counted save, so after three SaveState calls and one RestoreState it
// restores twice. The counter ends at 0, which makes a second call harmless. State changed outside
// any SaveState stays as it is.
void RenderSurface::UnwindSaves() {
    for (; saveDepth > 0; --saveDepth) cairo_restore(cr);
}

// INT_MIN and INT_MAX bracket all possible cache ids, so for control 7 the range covers each (7,
// id) entry and stops before control 8.
void ForgetCacheImages(uint64_t control) {
    auto& regions = CachedRegions();
    regions.erase(regions.lower_bound({control, INT_MIN}), regions.upper_bound({control, INT_MAX}));
}

size_t CachedRegionCount() { return CachedRegions().size(); }

void PruneCacheImages() {
    auto& regions = CachedRegions();
    for (auto it = regions.begin(); it != regions.end();) {
        // The control id in the key doubles as the object handle, so a failed lookup means the
        // control is gone. The iterator advances here or through erase's return value, since the
        // erased iterator may not be incremented.
        if (ObjectTable::Instance().Find<Control>(ORV::ORVJSObject(it->first.first), ObjectKind::Control))
            ++it;
        else
            it = regions.erase(it);
    }
}

bool RecordingRenderCalls() { return g_recording; }
// Checks the flag itself, so it may be called at any time; a caller whose line is costly to build
// can ask RecordingRenderCalls first.
void RecordRenderLine(const std::string& line) {
    if (g_recording) Record(line);
}

// Switching recording on or off leaves the lines gathered so far in place; ClearRenderLog is what
// empties them.
void RecordRenderCalls(bool on) { g_recording = on; }
// Returns a copy, which later drawing or ClearRenderLog does not change.
std::vector<std::string> RenderLog() { return Log(); }
void ClearRenderLog() { Log().clear(); }

}  // namespace orvengine

using orvengine::RenderSurface;

namespace {

// Looks the surface up by handle on each call instead of keeping a pointer, so a wrapper that
// outlives its draw call gets null here.
RenderSurface* SurfaceOf(const ORV::CRender& render) {
    return orvengine::ObjectTable::Instance().Find<RenderSurface>(render.GetJSObject(), orvengine::ObjectKind::Render);
}

// Runs one drawing operation on the surface the wrapper names; nothing when it is gone. The
// record line is only built when calls are being recorded.
template <class Describe, class Draw>
void Operate(const ORV::CRender& render, Describe&& describe, Draw&& draw) {
    RenderSurface* surface = SurfaceOf(render);
    if (!surface) return;
    // Recorded before drawing and regardless of its result, so calls that end up drawing nothing,
    // such as a fill of an empty rectangle or an unmatched RestoreState, still appear in the log.
    // Both callbacks run before Operate returns, which is why callers can capture their arguments
    // by reference.
    if (orvengine::g_recording) orvengine::Record(describe());
    draw(*surface);
}

void FillRectangle(RenderSurface& surface, const ORV::Rect& rect, const ORV::Color& color) {
    if (rect.GetWidth() <= 0 || rect.GetHeight() <= 0) return;
    // Drops any path still held by the context; it would otherwise be filled along with the
    // rectangle.
    cairo_new_path(surface.cr);
    cairo_rectangle(surface.cr, rect.left, rect.top, rect.GetWidth(), rect.GetHeight());
    orvengine::SetSourceColor(surface.cr, color);
    cairo_fill(surface.cr);
    // EndCacheImage compares this counter with its value at CacheImage to tell whether anything
    // was drawn in between, so a new drawing operation has to raise it too.
    ++surface.inkCount;
}

// Odd widths straddle pixel edges when drawn on whole coordinates; half a pixel puts them on
// whole pixels.
double LineShift(int width) { return width % 2 ? 0.5 : 0.0; }

void StrokeLine(RenderSurface& surface, int x1, int y1, int x2, int y2, const ORV::Color& color, int width,
                int lineType) {
    // Zero and negative widths draw a line one pixel wide.
    width = std::max(1, width);
    const double shift = LineShift(width);
    cairo_t* cr = surface.cr;
    // Keeps the line width and dash pattern from leaking into later drawing.
    cairo_save(cr);
    cairo_new_path(cr);
    // For a line of width 1 from (0,10) to (20,10), shift is 0.5, dx 0 and dy 0.5: the stroke runs
    // along y 10.5 and fills pixel row 10 exactly, while its ends stay at 0 and 20. A slanted line
    // moves by the shift in both directions.
    const double dx = y1 == y2 ? 0 : shift;  // a horizontal line moves down only, a vertical one right only
    const double dy = x1 == x2 ? 0 : shift;
    cairo_move_to(cr, x1 + dx, y1 + dy);
    cairo_line_to(cr, x2 + dx, y2 + dy);
    cairo_set_line_width(cr, width);
    orvengine::SetLineType(cr, lineType, width);
    orvengine::SetSourceColor(cr, color);
    cairo_stroke(cr);
    cairo_restore(cr);
    ++surface.inkCount;
}

}  // namespace

namespace ORV {

using orvengine::AlignOrNotSet;
using orvengine::ColorText;
using orvengine::PointText;
using orvengine::RectText;
using orvengine::StyleOf;

// ---- ORVFont ----

ORVFont::ORVFont()
    : family("微软雅黑"),
      size(12),
      color(0, 0, 0, 255),
      bold(false),
      italic(false),
      underline(false),
      wordWrap(false),
      horAlign(ALIGN_NOTSET),
      verAlign(ALIGN_NOTSET) {}

void ORVFont::SetTo(const StrWrapper& fontFamily, int fontSize, int red, int green, int blue, int alpha, bool isBold,
                    bool isItalic, bool isUnderline, bool wraps, int hor, int ver) {
    // Clamps before narrowing: 300 becomes 255 and -5 becomes 0, where a bare cast to uint8_t
    // would wrap 300 round to 44.
    auto channel = [](int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); };
    SetFontFamily(fontFamily);
    SetFontSize(fontSize);
    color = Color(channel(red), channel(green), channel(blue), channel(alpha));
    bold = isBold;
    italic = isItalic;
    underline = isUnderline;
    wordWrap = wraps;
    SetHorAlign(hor);
    SetVerAlign(ver);
}

void ORVFont::SetFontFamily(const StrWrapper& fontFamily) { family = fontFamily.ToStdString(); }
// Stored as given; the limits apply at layout time, where FontPixelSize takes sizes below 1 as 12
// and those above 1000 as 1000. Size 12 gives 16 pixels.
void ORVFont::SetFontSize(int fontSize) { size = fontSize; }
void ORVFont::SetFontColor(const Color& fontColor) { color = fontColor; }
void ORVFont::SetTextColor(const StrWrapper& text) { color = Color(text); }
void ORVFont::SetHorAlign(int align) { horAlign = AlignOrNotSet(align); }
void ORVFont::SetVerAlign(int align) { verAlign = AlignOrNotSet(align); }
void ORVFont::SetBold(bool isBold) { bold = isBold; }

// ---- CRender ----

void CRender::SaveState() {
    Operate(*this, [] { return std::string("SaveState"); }, [](RenderSurface& s) {
        cairo_save(s.cr);
        // Has to move in step with cairo_save, since RestoreState and UnwindSaves trust this count
        // to stop before the state that the engine saved itself.
        ++s.saveDepth;
    });
}

// A restore without a matching save is ignored: it would undo the engine's own state.
void CRender::RestoreState() {
    Operate(*this, [] { return std::string("RestoreState"); }, [](RenderSurface& s) {
        if (s.saveDepth == 0) return;
        cairo_restore(s.cr);
        --s.saveDepth;
    });
}

// Part of cairo's saved state, so the setting lasts until the matching RestoreState or UnwindSaves
// takes it back.
void CRender::SetAntiAlias(bool on) {
    Operate(*this, [&] { return "SetAntiAlias on=" + std::to_string(on); },
            [&](RenderSurface& s) { cairo_set_antialias(s.cr, on ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE); });
}

// Clips narrow what is drawn further; they never widen the area's own clip.
void CRender::SetClipRect(const Rect& rect) {
    Operate(*this, [&] { return "SetClipRect rect=" + RectText(rect); }, [&](RenderSurface& s) {
        cairo_new_path(s.cr);
        // An inverted rectangle is reduced to zero size, which clips everything away; cairo would
        // otherwise extend a negative width to the left and leave a visible area.
        cairo_rectangle(s.cr, rect.left, rect.top, std::max(0, rect.GetWidth()), std::max(0, rect.GetHeight()));
        cairo_clip(s.cr);
    });
}

void CRender::SetClipRound(int centerX, int centerY, int radius, int mode) {
    Operate(*this,
            [&] {
                return "SetClipRound center=" + PointText(centerX, centerY) + " radius=" + std::to_string(radius) +
                       " mode=" + std::to_string(mode);
            },
            [&](RenderSurface& s) {
                cairo_new_path(s.cr);
                // With a radius of 0 or less the path stays empty, and clipping to an empty path
                // hides all further drawing until the state is restored. The mode only reaches the
                // log.
                if (radius > 0) cairo_arc(s.cr, centerX, centerY, radius, 0, 2 * M_PI);
                cairo_clip(s.cr);
            });
}

void CRender::DrawImage(const Rect& dest, const Rect& source, const StrWrapper& path, int mode) {
    Operate(*this,
            [&] {
                return "DrawImage dest=" + RectText(dest) + " source=" + RectText(source) + " path=" + path.ToStdString() +
                       " mode=" + std::to_string(mode);
            },
            [&](RenderSurface& s) {
                orvengine::PictureParts parts;
                parts.source = {source.left, source.top, source.right, source.bottom};
                cairo_surface_t* picture =
                    orvengine::LoadImage(orvengine::ResolveImagePath(path.ToStdString(), s.skinFolder));
                orvengine::DrawPicture(s.cr, picture, dest, parts);
                // Counted whatever came of loading the picture, so a cache region around this call
                // is recorded anew.
                ++s.inkCount;
            });
}

void CRender::FillRect(const Rect& rect, const StrWrapper& colorText, int mode) {
    // Parsed once for both callbacks, so the log shows the colour as it was understood, not the
    // text that was passed.
    const Color color(colorText);
    Operate(*this, [&] { return "FillRect rect=" + RectText(rect) + " color=" + ColorText(color) + " mode=" + std::to_string(mode); },
            [&](RenderSurface& s) { FillRectangle(s, rect, color); });
}

void CRender::FillRectWithColor(const Rect& rect, const Color& color, int mode) {
    Operate(*this,
            [&] { return "FillRectWithColor rect=" + RectText(rect) + " color=" + ColorText(color) + " mode=" + std::to_string(mode); },
            [&](RenderSurface& s) { FillRectangle(s, rect, color); });
}

// The outline lies inside the rectangle.
void CRender::DrawRectWithColor(const Rect& rect, const Color& color, int width) {
    Operate(*this,
            [&] { return "DrawRectWithColor rect=" + RectText(rect) + " color=" + ColorText(color) + " width=" + std::to_string(width); },
            [&](RenderSurface& s) {
                const double w = rect.GetWidth(), h = rect.GetHeight();
                if (w <= 0 || h <= 0) return;
                // At least 1, at most half the shorter side, so opposite edges cannot overlap. A
                // 10 x 6 rectangle with width 5 gets a line of 3 and is filled completely.
                const double line = std::min<double>(std::max(1, width), std::min(w, h) / 2);
                cairo_save(s.cr);
                cairo_new_path(s.cr);
                // A stroke is centred on its path, so the path is inset by half the line. With
                // width 2, a 10 x 6 rectangle at (0,0) gives an 8 x 4 path at (1,1), whose outer
                // edge is the rectangle itself.
                cairo_rectangle(s.cr, rect.left + line / 2, rect.top + line / 2, w - line, h - line);
                cairo_set_line_width(s.cr, line);
                orvengine::SetSourceColor(s.cr, color);
                cairo_stroke(s.cr);
                cairo_restore(s.cr);
                ++s.inkCount;
            });
}

void CRender::DrawLine(int x1, int y1, int x2, int y2, const StrWrapper& colorText, int width, int lineType) {
    const Color color(colorText);
    Operate(*this,
            [&] {
                return "DrawLine from=" + PointText(x1, y1) + " to=" + PointText(x2, y2) + " color=" + ColorText(color) +
                       " width=" + std::to_string(width) + " type=" + std::to_string(lineType);
            },
            [&](RenderSurface& s) { StrokeLine(s, x1, y1, x2, y2, color, width, lineType); });
}

void CRender::DrawLineWithColor(int x1, int y1, int x2, int y2, const Color& color, int width, int lineType) {
    Operate(*this,
            [&] {
                return "DrawLineWithColor from=" + PointText(x1, y1) + " to=" + PointText(x2, y2) + " color=" + ColorText(color) +
                       " width=" + std::to_string(width) + " type=" + std::to_string(lineType);
            },
            [&](RenderSurface& s) { StrokeLine(s, x1, y1, x2, y2, color, width, lineType); });
}

void CRender::FillPolygonWithColor(const ORVArray& points, const Color& color) {
    // Points, or numbers taken in pairs as x and y; a number without a partner is ignored.
    std::vector<std::pair<double, double>> corners;
    bool hasX = false;
    double x = 0;
    for (int i = 0; i < points.GetCount(); ++i) {
        const CORVValue& value = points[i];
        if (value.GetDataType() == CORVValue::DT_POINT) {
            corners.emplace_back(value.AsPoint().x, value.AsPoint().y);
            // A point discards an x that still waits for its partner: 1, point (5,6), 2, 3 gives
            // the corners (5,6) and (2,3). Values that are neither points nor numbers are skipped
            // and leave a waiting x in place.
            hasX = false;
        } else if (value.IsNumber() && hasX) {
            corners.emplace_back(x, value.AsDouble());
            hasX = false;
        } else if (value.IsNumber()) {
            x = value.AsDouble();
            hasX = true;
        }
    }
    Operate(*this,
            [&] {
                // The log cuts the coordinates to whole numbers, so a corner drawn at 2.7 is
                // listed as 2.
                std::string line = "FillPolygonWithColor points=";
                for (size_t i = 0; i < corners.size(); ++i)
                    line += (i ? " " : "") + PointText(static_cast<int>(corners[i].first), static_cast<int>(corners[i].second));
                return line + " color=" + ColorText(color);
            },
            [&](RenderSurface& s) {
                // Fewer than three corners enclose no area; returning here also leaves inkCount
                // alone.
                if (corners.size() < 3) return;
                cairo_new_path(s.cr);
                cairo_move_to(s.cr, corners[0].first, corners[0].second);
                for (size_t i = 1; i < corners.size(); ++i) cairo_line_to(s.cr, corners[i].first, corners[i].second);
                cairo_close_path(s.cr);
                orvengine::SetSourceColor(s.cr, color);
                cairo_fill(s.cr);
                ++s.inkCount;
            });
}

void CRender::FillEllipseWithColor(int x, int y, const Color& color, int radius) {
    Operate(*this,
            [&] {
                return "FillEllipseWithColor center=" + PointText(x, y) + " radius=" + std::to_string(radius) + " color=" + ColorText(color);
            },
            [&](RenderSurface& s) {
                // Takes a single radius for both directions, so the shape is a circle around (x,
                // y).
                if (radius <= 0) return;
                cairo_new_path(s.cr);
                cairo_arc(s.cr, x, y, radius, 0, 2 * M_PI);
                orvengine::SetSourceColor(s.cr, color);
                cairo_fill(s.cr);
                ++s.inkCount;
            });
}

void CRender::DrawORVText(const Rect& rect, const StrWrapper& text, const ORVFont& font) {
    Operate(*this,
            [&] {
                return "DrawORVText rect=" + RectText(rect) + " text=" + text.ToStdString() + " font=" + font.family + "," +
                       std::to_string(font.size) + "," + ColorText(font.color);
            },
            [&](RenderSurface& s) {
                // The layout is built for this call, but its Pango part comes from the layout
                // cache, so repeating the same text and style does not lay it out again. Nothing
                // here clips the text to rect; the rectangle places it and, with wordWrap, sets
                // the width of its lines.
                orvengine::TextLayout(StyleOf(font), text.ToStdString(), rect).Draw(s.cr);
                ++s.inkCount;
            });
}

void CRender::CacheImage(int x, int y, int width, int height, int id) {
    Rect rect;
    rect.SetRect(x, y, width, height);
    // Draws nothing: it notes the rectangle and the ink count so far for the EndCacheImage with
    // the same id. Several regions may be open at once, and nested ones work.
    Operate(*this, [&] { return "CacheImage rect=" + RectText(rect) + " id=" + std::to_string(id); },
            [&](RenderSurface& s) { s.pendingCaches.push_back(RenderSurface::PendingCache{id, rect, s.inkCount}); });
}

// What was drawn since the matching CacheImage is recorded under the id; with nothing drawn in
// between, a recorded region is shown again instead.
void CRender::EndCacheImage(int id) {
    Operate(*this, [&] { return "EndCacheImage id=" + std::to_string(id); }, [&](RenderSurface& s) {
        // Searches from the newest entry back, so if an id was opened twice, the inner CacheImage
        // is closed first.
        auto pending = std::find_if(s.pendingCaches.rbegin(), s.pendingCaches.rend(),
                                    [&](const RenderSurface::PendingCache& p) { return p.id == id; });
        if (pending == s.pendingCaches.rend()) return;
        // Copied because the erase below destroys the entry.
        const RenderSurface::PendingCache cache = *pending;
        // A reverse iterator's base is one past its element. For the entry at index 1,
        // pending.base() is index 2, while std::next(pending).base() is index 1, the one to erase.
        s.pendingCaches.erase(std::next(pending).base());
        auto& regions = orvengine::CachedRegions();
        const auto key = std::make_pair(s.controlId, id);
        auto recorded = regions.find(key);
        // Typical use: the first time, the function draws between the two calls, the count rises
        // from 0 to 4, say, and the region is copied. Later it finds the id with IsExistCacheImage
        // and draws nothing, so the counts match and the copy is shown. With equal counts but no
        // recorded region, the current pixels are copied.
        if (s.inkCount == cache.inkAtStart && recorded != regions.end()) {
            cairo_save(s.cr);
            cairo_new_path(s.cr);
            cairo_set_source_surface(s.cr, recorded->second.picture.get(), cache.rect.left, cache.rect.top);
            // The size comes from the recorded picture, the position from the current CacheImage
            // call, so a region can be shown elsewhere, unscaled.
            cairo_rectangle(s.cr, cache.rect.left, cache.rect.top, cairo_image_surface_get_width(recorded->second.picture.get()),
                            cairo_image_surface_get_height(recorded->second.picture.get()));
            cairo_fill(s.cr);
            cairo_restore(s.cr);
            // Showing a region counts as drawing, so an enclosing region still open is copied
            // afresh when it ends.
            ++s.inkCount;
            return;
        }
        // Copies all that the target holds in the rectangle, including what was there before
        // CacheImage.
        cairo_surface_t* copy = orvengine::CopyRegion(cairo_get_target(s.cr), cache.rect);
        // Replacing the picture frees the previous one. A null copy, from an empty rectangle,
        // leaves an earlier region untouched.
        if (copy) regions[key].picture.reset(copy);
    });
}

// Bypasses Operate, so this query leaves no line in the log; it is false when the surface is gone.
bool CRender::IsExistCacheImage(int id) {
    RenderSurface* surface = SurfaceOf(*this);
    return surface && orvengine::CachedRegions().count(std::make_pair(surface->controlId, id)) > 0;
}

void CRender::DestroyCacheImage(int id) {
    // Erasing an id that was not recorded does nothing. An open CacheImage with this id stays
    // pending, and its EndCacheImage then records a new copy.
    Operate(*this, [&] { return "DestroyCacheImage id=" + std::to_string(id); },
            [&](RenderSurface& s) { orvengine::CachedRegions().erase(std::make_pair(s.controlId, id)); });
}

}  // namespace ORV
