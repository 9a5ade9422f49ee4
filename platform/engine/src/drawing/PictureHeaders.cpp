#include "PictureHeaders.h"

#include <string>

namespace orvengine {

bool WithinPictureLimits(int64_t width, int64_t height) {
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
           width * height <= kMaxPicturePixels;
}

namespace {

constexpr size_t kPast = std::string_view::npos;  // a block that runs past the end of the file

unsigned Byte(std::string_view data, size_t pos) { return static_cast<unsigned char>(data[pos]); }
unsigned Little16(std::string_view data, size_t pos) { return Byte(data, pos) | Byte(data, pos + 1) << 8; }
unsigned Big16(std::string_view data, size_t pos) { return Byte(data, pos) << 8 | Byte(data, pos + 1); }
uint32_t Big32(std::string_view data, size_t pos) { return static_cast<uint32_t>(Big16(data, pos)) << 16 | Big16(data, pos + 2); }

std::string SizeRefusal(const std::string& what, int64_t width, int64_t height) {
    return what + " declares " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels; at most " + std::to_string(kMaxPictureSide) + " a side and " +
           std::to_string(kMaxPicturePixels >> 20) + " M in all are read";
}

std::string EndsInside(const std::string& what, size_t at) {
    return "the " + what + " ends inside a block (at byte " + std::to_string(at) + ")";
}

// ---- PNG: the header chunk (IHDR) comes first after the signature ----

std::string CheckPng(std::string_view data, CheckedPicture& checked) {
    constexpr size_t kSizeEnd = 8 + 8 + 8;  // signature, chunk length and type, width and height
    if (data.size() < kSizeEnd) return "the PNG ends inside its header";
    if (Big32(data, 8) != 13 || data.substr(12, 4) != "IHDR") return "the PNG does not start with its header chunk (IHDR)";
    const uint32_t width = Big32(data, 16), height = Big32(data, 20);
    if (!WithinPictureLimits(width, height)) return SizeRefusal("the PNG", width, height);
    checked.frames = 1;
    return {};
}

// ---- JPEG: a walk of the markers up to the end of the picture ----

// SOF0 to SOF15, less DHT (C4), JPG (C8) and DAC (CC), which share their range.
bool IsFrameHeader(unsigned marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Every frame header's size within the limits, and at most kMaxJpegScans scans. Entropy-coded
// data and stray bytes between segments are passed over up to the next marker, as the decoder
// passes over them; a segment is skipped by its length.
std::string CheckJpeg(std::string_view data, CheckedPicture& checked) {
    bool hasFrame = false;
    int scans = 0;
    size_t pos = 2;  // after the start of image
    while (pos + 1 < data.size()) {
        if (Byte(data, pos) != 0xFF) {
            ++pos;
            continue;
        }
        const unsigned marker = Byte(data, pos + 1);
        if (marker == 0xFF) {  // a fill byte before a marker
            ++pos;
            continue;
        }
        // A stuffed 0xFF in entropy-coded data, and the markers without a segment.
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            pos += 2;
            continue;
        }
        if (marker == 0xD9) break;  // the end of the picture
        if (pos + 4 > data.size()) return EndsInside("JPEG", pos);
        const size_t length = Big16(data, pos + 2);  // counts itself
        if (length < 2 || pos + 2 + length > data.size()) return EndsInside("JPEG", pos);
        if (IsFrameHeader(marker)) {
            if (length < 7) return "a frame header of the JPEG is too short (at byte " + std::to_string(pos) + ")";
            const unsigned height = Big16(data, pos + 5), width = Big16(data, pos + 7);
            if (height == 0) return "the JPEG declares its height after its first scan (a DNL marker), which is not read";
            if (!WithinPictureLimits(width, height)) return SizeRefusal("the JPEG", width, height);
            hasFrame = true;
        } else if (marker == 0xDA) {
            if (!hasFrame) return "a scan of the JPEG comes before its frame header";
            if (++scans > kMaxJpegScans) return "the JPEG has more than " + std::to_string(kMaxJpegScans) + " scans";
        }
        pos += 2 + length;
    }
    if (!hasFrame) return "the JPEG has no frame header";
    checked.frames = 1;
    return {};
}

// ---- GIF: a walk of the blocks, copying them up to the last frame read ----

size_t ColorTableSize(unsigned flags) { return flags & 0x80 ? 3u << ((flags & 7) + 1) : 0; }

// Where a chain of data sub-blocks that starts at pos ends (after its terminator), or kPast.
size_t SubBlocksEnd(std::string_view data, size_t pos) {
    while (pos < data.size()) {
        const size_t length = Byte(data, pos);
        pos += 1 + length;
        if (length == 0) return pos;
    }
    return kPast;
}

// The logical screen within the limits, every frame within the screen (the decoder composites
// a frame outside it with a negative size), every block within the file. A file that ends
// between blocks without its trailer is given one.
std::string CheckGif(std::string_view data, CheckedPicture& checked) {
    constexpr size_t kScreenEnd = 13;  // signature and logical screen descriptor
    if (data.size() < kScreenEnd) return "the GIF ends inside its logical screen descriptor";
    const unsigned screenWidth = Little16(data, 6), screenHeight = Little16(data, 8);
    if (!WithinPictureLimits(screenWidth, screenHeight)) return SizeRefusal("the GIF's screen", screenWidth, screenHeight);
    size_t pos = kScreenEnd + ColorTableSize(Byte(data, 10));
    if (pos > data.size()) return "the GIF ends inside its colour table";
    std::string& gif = checked.gif;
    gif.assign(data.substr(0, pos));
    int frames = 0;
    while (frames < kMaxFrames && pos < data.size()) {
        const unsigned block = Byte(data, pos);
        size_t end = kPast;
        if (block == 0x21) {  // an extension: its label, then data sub-blocks
            if (pos + 2 <= data.size()) end = SubBlocksEnd(data, pos + 2);
        } else if (block == 0x2C) {  // an image: descriptor, local colour table, code size, data sub-blocks
            if (pos + 10 > data.size()) return EndsInside("GIF", pos);
            const unsigned left = Little16(data, pos + 1), top = Little16(data, pos + 3);
            const unsigned width = Little16(data, pos + 5), height = Little16(data, pos + 7);
            if (left + width > screenWidth || top + height > screenHeight)
                return "frame " + std::to_string(frames + 1) + " of the GIF lies outside its screen";
            const size_t imageData = pos + 10 + ColorTableSize(Byte(data, pos + 9)) + 1;  // after the code size
            if (imageData <= data.size()) end = SubBlocksEnd(data, imageData);
            ++frames;
        } else if (block == 0x3B) {  // the trailer
            break;
        } else {  // a byte that starts no block: the decoder passes over it to the next block
            ++pos;
            continue;
        }
        if (end == kPast) return EndsInside("GIF", pos);
        gif.append(data.substr(pos, end - pos));
        pos = end;
    }
    if (frames == 0) return "the GIF has no image";
    gif.push_back(0x3B);
    checked.frames = frames;
    return {};
}

struct Format {
    std::string_view signature;
    const char* loaderType;
    std::string (*check)(std::string_view, CheckedPicture&);
};

// BMP, ICO and the other formats of gdk-pixbuf's loaders are not read: skins' pictures are PNG
// and GIF files, and several of those loaders take time or memory without bound (SVG filters,
// an XPM's declared size allocated before it is told).
constexpr Format kFormats[] = {
    {"\x89PNG\r\n\x1a\n", "png", CheckPng},
    {"GIF87a", "gif", CheckGif},
    {"GIF89a", "gif", CheckGif},
    {"\xff\xd8\xff", "jpeg", CheckJpeg},
};

}  // namespace

CheckedPicture CheckPicture(std::string_view file) {
    CheckedPicture checked;
    for (const Format& format : kFormats) {
        if (!file.starts_with(format.signature)) continue;
        checked.refusal = format.check(file, checked);
        if (checked.refusal.empty()) {
            checked.loaderType = format.loaderType;
        } else {
            checked.gif.clear();
        }
        return checked;
    }
    checked.refusal = "the file is no PNG, GIF or JPEG picture (the formats read), by its first bytes";
    return checked;
}

}  // namespace orvengine
