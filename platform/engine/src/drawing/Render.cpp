#include "Render.h"

#include "EditDraw.h"
#include "InputHooks.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "Area.h"
#include "Control.h"
#include "Graphic.h"
#include "Images.h"
#include "LongList.h"
#include "Recycled.h"
#include "Skin.h"
#include "Text.h"
#include "orvengine/Inspect.h"

namespace orvengine {

namespace {

constexpr int kMaxSurfaceSide = 32767;  // cairo's limit for image surfaces

// Controls whose draw function runs, innermost last.
std::vector<uint64_t>& ControlsDrawingThemselves() {
    static std::vector<uint64_t> controls;
    return controls;
}

bool Intersects(const ORV::Rect& a, const ORV::Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

ORV::Rect Intersection(const ORV::Rect& a, const ORV::Rect& b) {
    ORV::Rect r(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom));
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
    return r;
}

std::unordered_set<const SkinWindow*>& WindowsBeingDrawn() {
    static std::unordered_set<const SkinWindow*> windows;
    return windows;
}

// The handles of a list of objects, taken before a walk over them that may change the list.
class Handles {
public:
    // The first count objects (all by default).
    template <class T>
    explicit Handles(const std::vector<T*>& objects, size_t count = SIZE_MAX) {
        count = std::min(count, objects.size());
        m_handles->reserve(count);
        for (size_t i = 0; i < count; ++i) m_handles->push_back(objects[i]->handle);
    }
    // The children of a list up to the first that stop says is past what shows.
    template <class Stop>
    Handles(const ChildList& children, Stop stop) {
        for (const Area* child : children.MakeShown()) {
            if (stop(child)) break;
            m_handles->push_back(child->handle);
        }
    }
    // The objects at positions [first, last).
    template <class T>
    Handles(const std::vector<T*>& objects, size_t first, size_t last) {
        last = std::min(last, objects.size());
        for (size_t i = std::min(first, last); i < last; ++i) m_handles->push_back(objects[i]->handle);
    }
    std::vector<ORV::ORVJSObject>::const_iterator begin() const { return m_handles->begin(); }
    std::vector<ORV::ORVJSObject>::const_iterator end() const { return m_handles->end(); }

private:
    Recycled<ORV::ORVJSObject> m_handles;
};

int BorderLineType(const std::string& borderType) {
    if (borderType == "dash") return 1;
    if (borderType == "dot") return 2;
    return 0;
}

int Wrap(int frame, int count) { return count > 0 ? ((frame % count) + count) % count : 0; }

std::string FolderOf(const Graphic& graphic) {
    SkinWindow* window = graphic.area ? WindowOf(graphic.area->owner) : nullptr;
    return window ? window->skinFolder : std::string();
}

// What later drawing hides. Controls are drawn in tree order (a control's areas, then its
// children), so walking that order backwards, a control's own areas show only outside the
// opaque fills of everything drawn after it: a form of many overlapping controls paints each
// pixel about once.
class Occlusion {
public:
    Occlusion(Control* root, const ORV::Rect& frame) {
        std::vector<std::pair<Control*, bool>> order;  // with whether it may hide what lies below
        Collect(root, true, order);
        cairo_region_t* covered = cairo_region_create();
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            auto [control, occludes] = *it;
            ORV::Rect bounds;
            bool any = false;
            for (const Area* area : control->areas) {
                if (!area->visible || area->templateArea || area->Rect().IsEmpty()) continue;
                bounds = any ? Union(bounds, area->Rect()) : area->Rect();
                any = true;
            }
            if (!any) continue;
            bounds = Intersection(bounds, frame);
            cairo_rectangle_int_t box{bounds.left, bounds.top, bounds.GetWidth(), bounds.GetHeight()};
            if (cairo_region_contains_rectangle(covered, &box) != CAIRO_REGION_OVERLAP_OUT) {
                cairo_region_t* visible = cairo_region_create_rectangle(&box);
                cairo_region_subtract(visible, covered);
                m_visible.emplace(control->handle.GetId(), visible);
            }
            ORV::Rect opaque;
            if (occludes && OpaqueFill(*control, opaque)) {
                cairo_rectangle_int_t fill{opaque.left, opaque.top, opaque.GetWidth(), opaque.GetHeight()};
                cairo_region_union_rectangle(covered, &fill);
            }
        }
        cairo_region_destroy(covered);
    }
    ~Occlusion() {
        for (auto& [id, region] : m_visible) cairo_region_destroy(region);
    }
    Occlusion(const Occlusion&) = delete;
    Occlusion& operator=(const Occlusion&) = delete;

    // Where the control's areas may show; null: wherever they are.
    const cairo_region_t* VisibleOf(const Control& control) const {
        auto it = m_visible.find(control.handle.GetId());
        return it == m_visible.end() ? nullptr : it->second;
    }

private:
    // Controls attached to an area, and what they hold, show only within the area's clip: they
    // hide nothing.
    static void Collect(Control* control, bool occludes, std::vector<std::pair<Control*, bool>>& order) {
        if (!control->visible) return;
        occludes = occludes && !control->boundArea.GetId() && !control->barOfArea.GetId();
        order.emplace_back(control, occludes);
        for (Control* child : control->children) Collect(child, occludes, order);
    }

    static ORV::Rect Union(const ORV::Rect& a, const ORV::Rect& b) {
        return ORV::Rect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                         std::max(a.bottom, b.bottom));
    }

    // A top-level area that fills its whole rectangle with an opaque colour.
    static bool OpaqueFill(const Control& control, ORV::Rect& rect) {
        for (const Area* area : control.areas) {
            if (!area->visible || area->templateArea || !area->drawColor || area->Rect().IsEmpty()) continue;
            const GraphicList graphics = area->ActiveGraphics();
            for (const Graphic* graphic : graphics)
                if (graphic->data->visible && graphic->data->type == GraphicType::Color && graphic->data->colorStyle->hasFill &&
                    graphic->data->colorStyle->fillColor.a == 255 && graphic->data->colorStyle->roundSize <= 0) {
                    rect = area->Rect();
                    return true;
                }
        }
        return false;
    }

    std::unordered_map<uint64_t, cairo_region_t*> m_visible;
};

// Walks one window's tree. Every object is looked up again by its handle before it is used, so
// a draw function that changes the tree (or destroys the control) cannot leave the walk holding a
// dangling pointer.
class Painter {
public:
    Painter(cairo_t* cr, std::string skinFolder, const ORV::Rect& frame, const Occlusion& occlusion)
        : m_cr(cr), m_skinFolder(std::move(skinFolder)), m_clip(frame), m_occlusion(occlusion) {}

    // The control's areas (those drawn on the top layer last), then its child controls. A control
    // attached to an area (bound to it, or its scroll bar) is drawn only while the area shows,
    // within the area's clip.
    void DrawControl(const ORV::ORVJSObject& handle) {
        Control* control = FindControl(handle);
        if (!control || !control->visible) return;
        const ORV::Rect outer = m_clip;
        bool clipped = false;
        if (control->boundArea.GetId() || control->barOfArea.GetId()) {
            const Area* area = FindArea(control->boundArea.GetId() ? control->boundArea : control->barOfArea);
            if (!area || !IsShown(area)) return;
            m_clip = Intersection(m_clip, ClipOf(area));
            if (m_clip.IsEmpty()) {
                m_clip = outer;
                return;
            }
            cairo_save(m_cr);
            cairo_rectangle(m_cr, m_clip.left, m_clip.top, m_clip.GetWidth(), m_clip.GetHeight());
            cairo_clip(m_cr);
            clipped = true;
        }
        DrawOwnAreas(*control);
        if ((control = FindControl(handle))) {
            const Handles children(control->children);
            for (const ORV::ORVJSObject& child : children) DrawControl(child);
        }
        if (clipped) cairo_restore(m_cr);
        m_clip = outer;
    }

private:
    // The control's areas (those on the top layer last), where later controls leave them showing.
    void DrawOwnAreas(const Control& control) {
        const cairo_region_t* visible = m_occlusion.VisibleOf(control);
        if (visible && cairo_region_is_empty(visible)) return;
        const ORV::Rect outer = m_clip;
        if (visible) {
            cairo_save(m_cr);
            for (int i = 0, n = cairo_region_num_rectangles(visible); i < n; ++i) {
                cairo_rectangle_int_t r;
                cairo_region_get_rectangle(visible, i, &r);
                cairo_rectangle(m_cr, r.x, r.y, r.width, r.height);
            }
            cairo_clip(m_cr);
            cairo_rectangle_int_t extents;
            cairo_region_get_extents(visible, &extents);
            m_clip = Intersection(m_clip, ORV::Rect(extents.x, extents.y, extents.x + extents.width, extents.y + extents.height));
        }
        std::vector<ORV::ORVJSObject> topLayer;
        std::swap(topLayer, m_topLayer);
        const Handles areas(control.areas);
        for (const ORV::ORVJSObject& area : areas) DrawArea(area);
        std::swap(topLayer, m_topLayer);
        for (const ORV::ORVJSObject& area : topLayer) DrawTopLayerArea(area);
        if (visible) cairo_restore(m_cr);
        m_clip = outer;
    }

    // An area on the top layer, in the clip its ancestors give it.
    void DrawTopLayerArea(const ORV::ORVJSObject& handle) {
        Area* area = FindArea(handle);
        if (!area || !IsShown(area)) return;
        const ORV::Rect outer = m_clip;
        ORV::Rect clip = area->parent ? ClipOf(area->parent) : m_clip;
        m_clip = Intersection(m_clip, clip);
        cairo_save(m_cr);
        cairo_rectangle(m_cr, m_clip.left, m_clip.top, m_clip.GetWidth(), m_clip.GetHeight());
        cairo_clip(m_cr);
        m_onTopLayer = true;
        DrawArea(handle);
        m_onTopLayer = false;
        cairo_restore(m_cr);
        m_clip = outer;
    }

    // An area and its children, clipped to its rectangle. Areas outside the clip are skipped
    // with their subtrees: nothing of them would show.
    void DrawArea(const ORV::ORVJSObject& handle) {
        Area* area = FindArea(handle);
        if (!area || !area->visible || area->templateArea) return;
        if (area->topLayerDraw && !m_onTopLayer) {
            m_topLayer.push_back(handle);
            return;
        }
        const bool wasOnTop = m_onTopLayer;
        m_onTopLayer = false;  // areas on the top layer below this one wait for their own turn
        const ORV::Rect rect = area->Rect();
        if (rect.GetWidth() <= 0 || rect.GetHeight() <= 0 || !Intersects(rect, m_clip)) {
            m_onTopLayer = wasOnTop;
            return;  // nothing of it or its children shows
        }
        const ORV::Rect outer = m_clip;
        m_clip = Intersection(m_clip, rect);
        cairo_save(m_cr);
        cairo_rectangle(m_cr, rect.left, rect.top, rect.GetWidth(), rect.GetHeight());
        cairo_clip(m_cr);
        // By position, the area found again before each: a draw function may change or destroy
        // what is drawn (the area's graphics may be shared ones, which no handle names).
        for (size_t i = 0, count = area->ActiveGraphics().size(); i < count; ++i) {
            area = FindArea(handle);
            if (!area) break;
            const GraphicList graphics = area->ActiveGraphics();
            if (graphics.size() != count) break;
            if (graphics[i]->data->visible) DrawGraphic(*graphics[i], *area);
        }
        if ((area = FindArea(handle))) DrawChildren(*area);
        cairo_restore(m_cr);
        m_clip = outer;
        m_onTopLayer = wasOnTop;
    }

    // The children in the clip: those a long list finds, else the children in order up to the
    // first that the walk may end at, so a long list costs what shows (only the children before
    // that point are even listed for the walk).
    void DrawChildren(const Area& area) {
        if (FlowSpan span; FindFlowSpan(area, m_clip, span)) {
            const Handles children(span.areas, 0, span.areas.size());
            for (const ORV::ORVJSObject& child : children) DrawArea(child);
            return;
        }
        auto pastClip = [&](const Area* child) { return WalkEndsAt(area, child, m_clip); };
        const Handles children(area.children, pastClip);
        for (const ORV::ORVJSObject& child : children) {
            if (pastClip(FindArea(child))) break;  // a draw function may have moved it
            DrawArea(child);
        }
    }

    void DrawGraphic(const Graphic& graphic, Area& area) {
        switch (graphic.data->type) {
            case GraphicType::Image:
                if (!area.drawColor) DrawImage(graphic, area.Rect());
                break;
            case GraphicType::Color:
                if (area.drawColor) DrawColor(graphic, area.Rect());
                break;
            case GraphicType::Text:
                if (RecordingRenderCalls()) RecordRenderLine("Text area=" + area.name.str() + " text=" + graphic.text.str());
                TextLayout(*graphic.data->textStyle, graphic.text.str(), area.Rect()).Draw(m_cr);
                break;
            case GraphicType::Edit:  // drawing keeps its caret in view: the area's own
                if (Graphic* edit = area.Own(&graphic)) DrawEdit(m_cr, *edit, area, IsFocusedEdit(*edit));
                break;
            case GraphicType::Gif: DrawGif(graphic, area.Rect()); break;
            case GraphicType::CustomDraw: DrawCustom(graphic, area); break;
            case GraphicType::Wormhole: DrawWormhole(graphic, area.Rect()); break;
            case GraphicType::Unknown: break;
        }
    }

    void DrawImage(const Graphic& graphic, const ORV::Rect& rect) {
        cairo_surface_t* picture = LoadImage(ResolveImagePath(graphic.data->image->path, m_skinFolder));
        PictureParts parts;
        parts.source = graphic.data->image->source;
        if (!graphic.data->isIcon) {  // an icon is stretched over the area as a whole
            parts.nineSplit = graphic.data->image->nineSplit;
            parts.repeat = graphic.data->image->repeat;
        }
        DrawPicture(m_cr, picture, rect, parts);
    }

    // Every shape is drawn as a rectangle: "Rectangle" is the only one templates use.
    void DrawColor(const Graphic& graphic, const ORV::Rect& rect) {
        const ColorStyle& style = *graphic.data->colorStyle;
        const double width = rect.GetWidth(), height = rect.GetHeight();
        if (style.hasFill) {
            RoundedRectanglePath(m_cr, rect.left, rect.top, width, height, style.roundSize);
            SetSourceColor(m_cr, style.fillColor);
            cairo_fill(m_cr);
        }
        if (style.hasBorder && style.borderSize > 0) {
            // The border lies inside the rectangle; a border wider than half of it fills it.
            const double size = std::min<double>(style.borderSize, std::min(width, height) / 2);
            const double inset = size / 2;
            cairo_save(m_cr);
            RoundedRectanglePath(m_cr, rect.left + inset, rect.top + inset, width - size, height - size,
                                 std::max(0.0, style.roundSize - inset));
            SetSourceColor(m_cr, style.borderColor);
            cairo_set_line_width(m_cr, size);
            SetLineType(m_cr, BorderLineType(style.borderType), size);
            cairo_stroke(m_cr);
            cairo_restore(m_cr);
        }
    }

    void DrawGif(const Graphic& graphic, const ORV::Rect& rect) {
        const std::string path = ResolveImagePath(graphic.data->image->path, m_skinFolder);
        if (graphic.data->ShowsStrip()) {
            cairo_surface_t* strip = LoadImage(path);
            if (!strip) return;
            const int frames = std::max(1, cairo_image_surface_get_width(strip) / graphic.data->gifXOffset);
            const int left = Wrap(graphic.data->gifFrame, frames) * graphic.data->gifXOffset;
            PictureParts parts;
            parts.source = {left, 0, left + graphic.data->gifXOffset, cairo_image_surface_get_height(strip)};
            DrawPicture(m_cr, strip, rect, parts);
            return;
        }
        const int frames = AnimationFrameCount(path);
        DrawPicture(m_cr, AnimationFrame(path, Wrap(graphic.data->gifFrame, frames)), rect, PictureParts{});
    }

    // The draw function gets a drawing surface that exists for the length of the call; the
    // context's state is restored afterwards whatever the function left open.
    void DrawCustom(const Graphic& graphic, const Area& area) {
        Control* control = area.owner;
        if (!control || !control->plugIn) return;
        const auto function = reinterpret_cast<ORV::ScriptFunction>(graphic.data->drawFunPtr);
        const std::string name = graphic.data->extras->drawFun;
        if (!function && name.empty()) return;
        cairo_save(m_cr);
        auto* surface = new RenderSurface(m_cr, m_skinFolder, control->handle.GetId());
        ControlsDrawingThemselves().push_back(control->handle.GetId());
        std::vector<CORVValue> args{CORVValue(surface->handle), CORVValue(area.handle)};
        if (function) {
            IORVCtrlPlugIn* object = control->plugIn;
            const PlugInCall underWay;  // the object outlives the call, even when the control does not
            CORVValue result;
            object->PushJSObject(control->handle);
            function(object, static_cast<int>(args.size()), args.data(), &result);
            object->PopJSObject();
        } else {
            control->CallScript(name, args);
        }
        ControlsDrawingThemselves().pop_back();
        surface->UnwindSaves();
        delete surface;
        cairo_restore(m_cr);
    }

    // The outside bitmap when there is one (premultiplied BGRA, top-down, scaled to the area),
    // otherwise the background colour or picture.
    void DrawWormhole(const Graphic& graphic, const ORV::Rect& rect) {
        const GraphicExtras& extras = *graphic.data->extras;
        const int width = extras.bitmapWidth, height = extras.bitmapHeight;
        const bool hasBitmap = width > 0 && height > 0 && width <= kMaxSurfaceSide && height <= kMaxSurfaceSide &&
                               extras.bitmap.size() >= static_cast<size_t>(width) * height * 4;
        if (hasBitmap) {
            cairo_surface_t* bitmap = cairo_image_surface_create_for_data(const_cast<unsigned char*>(extras.bitmap.data()),
                                                                          CAIRO_FORMAT_ARGB32, width, height, width * 4);
            DrawPicture(m_cr, bitmap, rect, PictureParts{});
            cairo_surface_destroy(bitmap);
        } else if (extras.whDrawColor) {
            cairo_rectangle(m_cr, rect.left, rect.top, rect.GetWidth(), rect.GetHeight());
            SetSourceColor(m_cr, extras.whBackColor);
            cairo_fill(m_cr);
        } else if (!extras.whBackImage.empty()) {
            DrawPicture(m_cr, LoadImage(ResolveImagePath(extras.whBackImage, m_skinFolder)), rect, PictureParts{});
        }
    }

    cairo_t* m_cr;
    std::string m_skinFolder;
    ORV::Rect m_clip;  // what the current area may draw in
    std::vector<ORV::ORVJSObject> m_topLayer;  // the control's areas drawn after the others
    bool m_onTopLayer = false;
    const Occlusion& m_occlusion;
};

void PrepareSurface(SkinWindow* window) {
    const int width = std::clamp(window->width, 0, kMaxSurfaceSide);
    const int height = std::clamp(window->height, 0, kMaxSurfaceSide);
    if (window->surface && cairo_image_surface_get_width(window->surface) == width &&
        cairo_image_surface_get_height(window->surface) == height)
        return;
    if (window->surface) cairo_surface_destroy(window->surface);
    window->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
}

// Draws the window when it has no frame yet, or an outdated one.
SkinWindow* DrawnWindow(const ORV::ORVJSObject& handle) {
    SkinWindow* window = FindWindow(handle);
    if (!window) return nullptr;
    const bool sizeChanged = window->surface && (cairo_image_surface_get_width(window->surface) != window->width ||
                                                 cairo_image_surface_get_height(window->surface) != window->height);
    if (!window->surface || window->needDraw || sizeChanged) RenderWindow(window);
    return FindWindow(handle);
}

uint8_t Unpremultiply(uint32_t value, uint32_t alpha) {
    return static_cast<uint8_t>(std::min<uint32_t>(255, (value * 255 + alpha / 2) / alpha));
}

}  // namespace

void SetSourceColor(cairo_t* cr, const ORV::Color& color) {
    cairo_set_source_rgba(cr, color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0);
}

void RoundedRectanglePath(cairo_t* cr, double x, double y, double width, double height, double radius) {
    cairo_new_path(cr);
    radius = std::min(radius, std::min(width, height) / 2);
    if (radius <= 0) {
        cairo_rectangle(cr, x, y, width, height);
        return;
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + width - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x + width - radius, y + height - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x + radius, y + height - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void SetLineType(cairo_t* cr, int lineType, double width) {
    const double unit = std::max(1.0, width);
    if (lineType == 1) {
        const double dashes[] = {3 * unit, unit};
        cairo_set_dash(cr, dashes, 2, 0);
    } else if (lineType == 2) {
        const double dots[] = {unit, unit};
        cairo_set_dash(cr, dots, 2, 0);
    } else {
        cairo_set_dash(cr, nullptr, 0, 0);
    }
}

void RenderWindow(SkinWindow* window) {
    if (!window) return;
    auto& drawing = WindowsBeingDrawn();
    if (drawing.count(window)) {
        window->needDraw = true;
        return;
    }
    PruneCacheImages();
    PrepareSurface(window);
    // Cleared before drawing: a draw function that asks for another frame sets it again.
    window->needDraw = false;
    cairo_surface_t* surface = cairo_surface_reference(window->surface);
    cairo_t* cr = cairo_create(surface);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    drawing.insert(window);
    const ORV::Rect frame(0, 0, cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    if (window->root) {
        const Occlusion occlusion(window->root, frame);
        Painter(cr, window->skinFolder, frame, occlusion).DrawControl(window->root->handle);
    }
    drawing.erase(window);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
}

bool InOwnDraw(const Control* control) {
    const auto& drawing = ControlsDrawingThemselves();
    return control && std::find(drawing.begin(), drawing.end(), control->handle.GetId()) != drawing.end();
}

int GifFrameCount(const Graphic& graphic) {
    const std::string path = ResolveImagePath(graphic.data->image->path, FolderOf(graphic));
    if (graphic.data->ShowsStrip()) {
        cairo_surface_t* strip = LoadImage(path);
        return strip ? std::max(1, cairo_image_surface_get_width(strip) / graphic.data->gifXOffset) : 0;
    }
    return AnimationFrameCount(path);
}

int GifFrameDelay(const Graphic& graphic, int frame) {
    if (graphic.data->ShowsStrip()) return graphic.data->gifInterval;
    return AnimationFrameDelay(ResolveImagePath(graphic.data->image->path, FolderOf(graphic)), frame);
}

bool WriteSnapshot(const ORV::ORVJSObject& handle, const char* path) {
    SkinWindow* window = DrawnWindow(handle);
    if (!window || !window->surface || !path) return false;
    return cairo_surface_write_to_png(window->surface, path) == CAIRO_STATUS_SUCCESS;
}

uint32_t SnapshotPixel(const ORV::ORVJSObject& handle, int x, int y) {
    SkinWindow* window = DrawnWindow(handle);
    if (!window || !window->surface) return 0;
    cairo_surface_t* surface = window->surface;
    if (x < 0 || y < 0 || x >= cairo_image_surface_get_width(surface) || y >= cairo_image_surface_get_height(surface))
        return 0;
    cairo_surface_flush(surface);
    const unsigned char* row = cairo_image_surface_get_data(surface) + static_cast<size_t>(y) * cairo_image_surface_get_stride(surface);
    const uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
    const uint32_t alpha = pixel >> 24;
    if (alpha == 0) return 0;
    return alpha << 24 | static_cast<uint32_t>(Unpremultiply(pixel >> 16 & 0xff, alpha)) << 16 |
           static_cast<uint32_t>(Unpremultiply(pixel >> 8 & 0xff, alpha)) << 8 | Unpremultiply(pixel & 0xff, alpha);
}

}  // namespace orvengine
