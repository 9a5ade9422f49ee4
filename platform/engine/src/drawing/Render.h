#pragma once
// Drawing of skin windows with Cairo: the control tree, area by area, graphic by graphic, into the
// window's image surface; and the drawing surface that custom-draw functions receive.
#include <cstdint>
#include <string>
#include <vector>

#include "Objects.h"
#include "orv/Types.h"

typedef struct _cairo cairo_t;

namespace orvengine {

struct Graphic;
struct SkinWindow;

// (Re)creates window->surface (ARGB32, width x height, cleared to transparent) and draws the
// window's control tree into it: each visible control, then its visible top-level areas (not
// template areas), each area clipped to its rectangle with its current graphics in order and then
// its child areas, then the control's child controls in order (the last on top). Colour graphics
// are drawn only in areas whose drawColor is set, image graphics only in areas whose drawColor is
// not; every other graphic type always. A call made while the window is being drawn (from a draw
// function) only marks the window to be drawn again.
void RenderWindow(SkinWindow* window);

// The frames a Gif graphic shows: those of its animation, or, in picture mode with an xOffset
// above 0, the picture cut into a strip of frames xOffset pixels wide. At least 1 when the picture can be read,
// else 0. The delay of a frame in ms (-1: the last frame of a one-shot animation stays; for a
// strip, the graphic's interval).
int GifFrameCount(const Graphic& graphic);
int GifFrameDelay(const Graphic& graphic, int frame);

// The drawing surface of one custom-draw call (what ORV::CRender names). It exists only for the
// length of the call and draws with the window's context, clipped to the area being drawn.
struct RenderSurface : EngineObject {
    RenderSurface(cairo_t* context, std::string folder, uint64_t control);
    ~RenderSurface() override;
    // Undoes SaveState calls that the draw function left open.
    void UnwindSaves();

    struct PendingCache {
        int id;
        ORV::Rect rect;
        uint64_t inkAtStart;
    };

    cairo_t* cr;
    std::string skinFolder;  // pictures with relative paths
    uint64_t controlId;      // cached regions belong to the control being drawn
    int saveDepth = 0;
    uint64_t inkCount = 0;  // drawing operations so far
    std::vector<PendingCache> pendingCaches;
};

// The control's own draw function is running (a redraw it asks for then is dropped).
struct Control;
bool InOwnDraw(const Control* control);

// The render log of the inspection interface: whether it records, and a line for it.
bool RecordingRenderCalls();
void RecordRenderLine(const std::string& line);

// Forgets the cached regions of controls that are gone.
void PruneCacheImages();

// Drawing helpers shared by the graphics and the drawing surface.
void SetSourceColor(cairo_t* cr, const ORV::Color& color);
// A rectangle path with corners rounded by radius (clamped to half the shorter side).
void RoundedRectanglePath(cairo_t* cr, double x, double y, double width, double height, double radius);
// ORV::LINETYPE: 0 solid, 1 dash, 2 dot; dashes scale with the line width.
void SetLineType(cairo_t* cr, int lineType, double width);

}  // namespace orvengine
