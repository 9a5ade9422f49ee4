#pragma once
// The picture formats the engine reads (PNG, GIF, JPEG), known by their signatures, and what a
// file's own header declares, checked before any decoder sees its bytes: a picture's size
// against the pixel bound, a GIF's frames against the frame limit (cut to it) and its blocks
// against the end of the file. Everything here reads within the bytes given and costs time
// linear in them.
#include <cstdint>
#include <string>
#include <string_view>

namespace orvengine {

// What a picture may declare: the bound holds before the decoder allocates anything.
constexpr int kMaxPictureSide = 32767;                   // what a cairo surface can hold
constexpr int64_t kMaxPicturePixels = 16 * 1024 * 1024;  // one picture, or a GIF's screen
constexpr int kMaxFrames = 4096;                         // a GIF's frames given to the decoder
// A progressive JPEG's scans: each is a pass over the whole picture, so that a small file of
// many scans would cost the picture's pixels many times over.
constexpr int kMaxJpegScans = 64;

bool WithinPictureLimits(int64_t width, int64_t height);

// A file's bytes as the decoder is to be given them, or why it is not to be decoded.
struct CheckedPicture {
    const char* loaderType = nullptr;  // gdk-pixbuf's name of the format's loader; null: refused
    std::string refusal;               // why the file is refused ("" when it is not)
    // A GIF's blocks up to the end of its last frame given to the decoder (at most kMaxFrames),
    // with a trailer; bytes that start no block are left out. Empty for the other formats,
    // whose decoder is given the file as it is.
    std::string gif;
    int frames = 0;  // a GIF's frames in gif; 1 for the other formats

    // What the decoder is given, for the file the check read.
    std::string_view DecoderBytes(std::string_view file) const { return gif.empty() ? file : std::string_view(gif); }
};

CheckedPicture CheckPicture(std::string_view file);

}  // namespace orvengine
