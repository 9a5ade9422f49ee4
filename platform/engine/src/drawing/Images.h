#pragma once
// Pictures: loading (PNG, GIF and JPEG files, their headers checked before they are decoded:
// PictureHeaders.h), a cache of decoded pictures keyed by resolved path, animation frames, and
// drawing a picture with a source rectangle, nine-split margins and per-part repeat.
#include <array>
#include <string>
#include <vector>

#include "orv/Types.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace orvengine {

// The folder of a skin's pictures (provided with the skins; "" for an unknown skin).
std::string SkinFolderOf(int skinId);

// The file a picture path names. Backslashes are folder separators; an absolute path is used as
// it is; a relative path is looked up in folder (a relative folder, or none, is relative to the
// working directory). An empty path names nothing ("").
std::string ResolveImagePath(const std::string& path, const std::string& folder);

// The picture as a premultiplied ARGB32 surface owned by the cache, or null when the file is
// missing or cannot be decoded. A file that cannot be decoded (no PNG, GIF or JPEG, past the
// limits, malformed) is reported with its path and the reason, and remembered (at most 1,024 of
// them) and not read again until it changes (its size, times or inode) or ClearImageCache; a
// missing file is looked for again every time. A picture stays cached, unchanged, until
// ClearImageCache. A file asked for both as a picture and as an animation (below), one after the
// other, is read and decoded once; when it is a still picture, its picture is also its animation's
// only frame (one surface).
cairo_surface_t* LoadImage(const std::string& resolvedPath);
// Empties every picture cache: decoded pictures and animations, composed pictures and the
// files remembered as unreadable.
void ClearImageCache();

// The frames of an animated picture (for GIF files every frame, composited as shown; for other
// formats the first frame) with their delays in ms (-1: the last frame stays). Empty when the
// file cannot be read (remembered as LoadImage's failures are). Owned by the cache.
struct Animation {
    std::vector<cairo_surface_t*> frames;
    std::vector<int> delays;
};
const Animation& LoadAnimation(const std::string& resolvedPath);
int AnimationFrameCount(const std::string& resolvedPath);
int AnimationFrameDelay(const std::string& resolvedPath, int frame);  // 0 for a frame that does not exist
cairo_surface_t* AnimationFrame(const std::string& resolvedPath, int frame);  // null likewise

// How a picture is drawn. source: x1 y1 x2 y2 in the picture (all 0: the whole picture; clamped
// to the picture). nineSplit: left top right bottom margins of the source: corners are drawn
// unscaled, edges stretched along their length, the centre both ways; margins larger than the
// source or the destination shrink to fit. repeat: per part (left, top, right, bottom edge,
// centre), 1 stretch, 2 tile. A picture of the caches above is composed once per parts and size
// and then copied (up to 64 MiB of composed pictures, least recently used out); any other
// surface (an outside bitmap) is drawn directly and nothing of it is kept.
struct PictureParts {
    std::array<int, 4> source{0, 0, 0, 0};
    std::array<int, 4> nineSplit{0, 0, 0, 0};
    std::array<int, 5> repeat{1, 1, 1, 1, 1};
};
void DrawPicture(cairo_t* cr, cairo_surface_t* picture, const ORV::Rect& dest, const PictureParts& parts);

}  // namespace orvengine
