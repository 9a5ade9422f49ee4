// Picture files from outside, through the engine's own loader: the picture, its animation frames
// and delays, and the picture drawn whole, from a source rectangle, nine-split, stretched and
// tiled. The input is written where a skin's pictures live, in a folder of this process's own.
#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "../tests/support/TempFolder.h"
#include "InputFile.h"
#include "Repeat.h"
#include "Images.h"
#include "orvengine/Inspect.h"

namespace {

// The file the inputs are written over, in a folder that goes when the program ends.
fuzzing::InputFile& Picture() {
    static const testing_support::TempFolder folder;
    static fuzzing::InputFile file((folder.Path() / "fuzz.png").string());
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    orvengine::EchoReports(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t inputSize) {
    const auto [data, size] = fuzz::Expanded(input, inputSize);  // Repeat.h: large inputs
    Picture().Write(data, size);
    const std::string& path = Picture().Path();
    orvengine::ClearImageCache();
    cairo_surface_t* picture = orvengine::LoadImage(path);
    const orvengine::Animation& animation = orvengine::LoadAnimation(path);
    if (animation.frames.size() != animation.delays.size()) std::abort();
    const int frames = orvengine::AnimationFrameCount(path);
    for (int frame : {-1, 0, 1, frames - 1, frames}) {
        orvengine::AnimationFrameDelay(path, frame);
        if ((orvengine::AnimationFrame(path, frame) != nullptr) != (frame >= 0 && frame < frames)) std::abort();
    }
    if (picture) {
        if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) std::abort();
        cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 48);
        cairo_t* cr = cairo_create(target);
        orvengine::PictureParts parts;
        orvengine::DrawPicture(cr, picture, ORV::Rect(0, 0, 64, 48), parts);
        parts.source = {1, 1, 1 << 30, -5};
        parts.nineSplit = {3, 3, 3, 3};
        parts.repeat = {2, 2, 2, 2, 2};
        orvengine::DrawPicture(cr, picture, ORV::Rect(-10, 5, 70, 40), parts);
        parts.nineSplit = {1000, 0, 1000, 1 << 30};
        parts.repeat = {1, 2, 1, 2, 1};
        orvengine::DrawPicture(cr, picture, ORV::Rect(0, 0, 3, 2), parts);
        cairo_destroy(cr);
        cairo_surface_destroy(target);
    }
    orvengine::ClearImageCache();
    return 0;
}
