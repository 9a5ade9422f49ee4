#include "Images.h"

#include <cairo.h>
#include <fcntl.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "PictureHeaders.h"
#include "Report.h"
#include "orvengine/Inspect.h"

namespace orvengine {

// The skins provide the real answer; this default knows no skin.
__attribute__((weak)) std::string SkinFolderOf(int) { return std::string(); }

namespace {

// Limits that keep a hostile or broken file from exhausting memory or time: the file's size and
// the frames composited from it. What a file may declare (its size, a GIF's frames) is checked
// in PictureHeaders.h before its pixels are decoded: a few bytes can declare a picture of
// gigabytes, which a decoder would allocate and fill.
constexpr off_t kMaxPictureBytes = 64 * 1024 * 1024;
constexpr int64_t kMaxAnimationPixels = 64 * 1024 * 1024;  // all frames together

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

struct CachedAnimation {
    std::vector<SurfacePtr> owned;
    Animation view;
};

std::unordered_map<std::string, SurfacePtr>& ImageCache() {
    static std::unordered_map<std::string, SurfacePtr> cache;
    return cache;
}

std::unordered_map<std::string, CachedAnimation>& AnimationCache() {
    static std::unordered_map<std::string, CachedAnimation> cache;
    return cache;
}

uint64_t g_decodes = 0;

// Every picture the caches hold carries an id of its own, never reused. Composed pictures are
// keyed by it: an entry is never taken for a later picture at the same address, and a picture
// from outside the caches (a browser window's bitmap, new at every frame) has none and is not
// composed.
const cairo_user_data_key_t kPictureIdKey{};
uint64_t g_nextPictureId = 1;

void MarkCachedPicture(cairo_surface_t* picture) {
    cairo_surface_set_user_data(picture, &kPictureIdKey, reinterpret_cast<void*>(g_nextPictureId++), nullptr);
}

uint64_t CachedPictureId(cairo_surface_t* picture) {
    return reinterpret_cast<uintptr_t>(cairo_surface_get_user_data(picture, &kPictureIdKey));
}

// What a file was when it was read: a file that is no longer so is read again.
struct FileStamp {
    dev_t device;
    ino_t inode;
    off_t size;
    int64_t modified, changed;  // ns
    bool operator==(const FileStamp&) const = default;
};

std::optional<FileStamp> StampOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    auto ns = [](const timespec& t) { return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec; };
    return FileStamp{info.st_dev, info.st_ino, info.st_size, ns(info.st_mtim), ns(info.st_ctim)};
}

// Files that could not be read as pictures, remembered so that a bad picture is not decoded
// again every time it is asked for, until the file changes (or ClearImageCache). A missing file
// is not remembered: finding it missing again costs no more than the look.
class FailedLoads {
public:
    // Whether path failed as it is now (stamp: the file now).
    bool Remembers(const std::string& path, const FileStamp& stamp) const {
        auto found = m_failed.find(path);
        return found != m_failed.end() && found->second == stamp;
    }
    void Remember(const std::string& path, const FileStamp& stamp) {
        if (m_failed.size() >= kCapacity && !m_failed.count(path)) m_failed.erase(m_failed.begin());
        m_failed.insert_or_assign(path, stamp);
    }
    void Forget(const std::string& path) { m_failed.erase(path); }
    void Clear() { m_failed.clear(); }
    size_t Size() const { return m_failed.size(); }

private:
    static constexpr size_t kCapacity = 1024;
    std::unordered_map<std::string, FileStamp> m_failed;
};

FailedLoads& FailedImages() {
    static FailedLoads failed;
    return failed;
}

FailedLoads& FailedAnimations() {
    static FailedLoads failed;
    return failed;
}

uint8_t Premultiply(uint8_t value, uint8_t alpha) { return static_cast<uint8_t>((value * alpha + 127) / 255); }

// gdk-pixbuf gives straight RGB(A) bytes; cairo wants premultiplied native-endian ARGB words.
SurfacePtr SurfaceFromPixbuf(const GdkPixbuf* pixbuf) {
    const int width = gdk_pixbuf_get_width(pixbuf);
    const int height = gdk_pixbuf_get_height(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const int rowstride = gdk_pixbuf_get_rowstride(pixbuf);
    const bool hasAlpha = gdk_pixbuf_get_has_alpha(pixbuf);
    if (gdk_pixbuf_get_bits_per_sample(pixbuf) != 8 || channels < (hasAlpha ? 4 : 3)) return nullptr;
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    const guint8* pixels = gdk_pixbuf_read_pixels(pixbuf);
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    cairo_surface_flush(surface.get());
    for (int y = 0; y < height; ++y) {
        const guint8* source = pixels + static_cast<size_t>(y) * rowstride;
        auto* target = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width; ++x, source += channels) {
            const uint8_t alpha = hasAlpha ? source[3] : 255;
            target[x] = static_cast<uint32_t>(alpha) << 24 | Premultiply(source[0], alpha) << 16 |
                        Premultiply(source[1], alpha) << 8 | Premultiply(source[2], alpha);
        }
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

// The bytes of a picture file, or why there are none. Only a regular file is read (a FIFO or a
// device could keep the user-interface thread waiting for ever), and only one of at most
// kMaxPictureBytes.
std::optional<std::string> ReadPictureFile(const std::string& path, std::string& refusal) {
    // Not blocking: opening a FIFO that nobody writes to would wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        refusal = std::string("cannot be opened (") + std::strerror(errno) + ")";
        return std::nullopt;
    }
    std::optional<std::string> bytes;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        refusal = "is no regular file";
    } else if (info.st_size > kMaxPictureBytes) {
        refusal = "is larger than " + std::to_string(kMaxPictureBytes >> 20) + " MiB";
    } else {
        std::string data(static_cast<size_t>(info.st_size), '\0');
        size_t done = 0;
        while (done < data.size()) {
            const ssize_t n = ::read(fd, data.data() + done, data.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        data.resize(done);  // a file that shrank meanwhile gives what it had
        bytes = std::move(data);
    }
    ::close(fd);
    return bytes;
}

// The decoder tells the declared size (a GIF's logical screen) before it decodes any pixel; a
// size of 0 x 0 asked for then makes it stop with an error.
void CheckDeclaredSize(GdkPixbufLoader* loader, int width, int height, gpointer refused) {
    if (WithinPictureLimits(width, height)) return;
    *static_cast<bool*>(refused) = true;
    gdk_pixbuf_loader_set_size(loader, 0, 0);
}

struct AnimationDeleter {
    void operator()(GdkPixbufAnimation* animation) const { g_object_unref(animation); }
};
using AnimationPtr = std::unique_ptr<GdkPixbufAnimation, AnimationDeleter>;

// A picture file's bytes as decoded: its animation (a still picture has one frame), or why it
// is refused.
struct DecodedPicture {
    AnimationPtr animation;
    int frames = 0;       // the frames given to the decoder
    std::string refusal;  // "" when the animation was decoded
};

std::string ErrorText(GError* error) { return error && error->message ? error->message : "no reason given"; }

// Gives the loader its input a piece at a time. The GIF loader takes each block out of the front
// of what it holds, moving the rest: given a whole file at once, it moved the file once for
// every block (a GIF of 4,096 frames, 45 MB, took minutes; 2 s in pieces of 16 KiB, which
// cost no more than larger ones).
bool WriteInPieces(GdkPixbufLoader* loader, std::string_view input, GError** error) {
    constexpr size_t kPiece = 16 * 1024;
    for (size_t at = 0; at < input.size(); at += kPiece) {
        const std::string_view piece = input.substr(at, kPiece);
        if (!gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(piece.data()), piece.size(), error))
            return false;
    }
    return true;
}

// Writes the input to the loader and closes it (always, even after a failed write): the
// decoder's reason when either failed, "" otherwise.
std::string WriteAndClose(GdkPixbufLoader* loader, std::string_view input) {
    GError* error = nullptr;
    std::string reason;
    if (!WriteInPieces(loader, input, &error)) reason = ErrorText(error);
    g_clear_error(&error);
    if (!gdk_pixbuf_loader_close(loader, &error) && reason.empty()) reason = ErrorText(error);
    g_clear_error(&error);
    return reason;
}

// Decodes a picture file's bytes: only PNG, GIF and JPEG, each by its own loader, after its header
// was checked (PictureHeaders.h); a GIF's frames past the limit are cut before the decoder sees
// them.
DecodedPicture DecodePicture(const std::string& bytes) {
    ++g_decodes;
    DecodedPicture result;
    CheckedPicture checked = CheckPicture(bytes);
    if (!checked.loaderType) {
        result.refusal = std::move(checked.refusal);
        return result;
    }
    GError* error = nullptr;
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type(checked.loaderType, &error);
    if (!loader) {
        result.refusal = std::string("there is no ") + checked.loaderType + " decoder (" + ErrorText(error) + ")";
        g_clear_error(&error);
        return result;
    }
    // A second line behind the header check: the decoder tells the size it found before it
    // decodes any pixel; a size of 0 x 0 asked for then makes it stop with an error.
    bool refused = false;
    g_signal_connect(loader, "size-prepared", G_CALLBACK(CheckDeclaredSize), &refused);
    std::string reason = WriteAndClose(loader, checked.DecoderBytes(bytes));
    GdkPixbufAnimation* animation = reason.empty() && !refused ? gdk_pixbuf_loader_get_animation(loader) : nullptr;
    if (refused) {
        reason = "the decoder found a size past the limits";
    } else if (!animation && reason.empty()) {
        reason = "the decoder gave no picture";
    } else if (animation) {
        // A decoder that does not tell its size before decoding is held to the limits afterwards.
        const int width = gdk_pixbuf_animation_get_width(animation), height = gdk_pixbuf_animation_get_height(animation);
        if (WithinPictureLimits(width, height)) {
            result.animation.reset(GDK_PIXBUF_ANIMATION(g_object_ref(animation)));
        } else {
            reason = "the picture is " + std::to_string(width) + " x " + std::to_string(height) + " pixels, past the limits";
        }
    }
    g_object_unref(loader);
    if (result.animation) {
        result.frames = checked.frames;
    } else {
        result.refusal = std::string("cannot be decoded as ") + checked.loaderType + ": " + reason;
    }
    return result;
}

// How many frames of an animation to decode: every frame is composited at the animation's size,
// so the pixel budget bounds their number as well as kMaxFrames does.
int FramesToDecode(GdkPixbufAnimation* animation, int declaredFrames) {
    const int64_t framePixels = std::max<int64_t>(
        1, static_cast<int64_t>(gdk_pixbuf_animation_get_width(animation)) * gdk_pixbuf_animation_get_height(animation));
    const int64_t affordable = std::max<int64_t>(1, kMaxAnimationPixels / framePixels);
    return static_cast<int>(std::clamp<int64_t>(declaredFrames, 1, std::min<int64_t>(kMaxFrames, affordable)));
}

// Steps an animation iterator by each frame's own delay, taking one composited frame per step.
void DecodeFrames(GdkPixbufAnimation* animation, int frameCount, CachedAnimation& result) {
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    GTimeVal time = {0, 0};
    GdkPixbufAnimationIter* iter = gdk_pixbuf_animation_get_iter(animation, &time);
    int64_t pixels = 0;
    for (int i = 0; i < frameCount; ++i) {
        GdkPixbuf* frame = gdk_pixbuf_animation_iter_get_pixbuf(iter);
        if (!frame) break;
        pixels += static_cast<int64_t>(gdk_pixbuf_get_width(frame)) * gdk_pixbuf_get_height(frame);
        SurfacePtr surface = pixels <= kMaxAnimationPixels ? SurfaceFromPixbuf(frame) : nullptr;
        if (!surface) break;
        MarkCachedPicture(surface.get());
        const int delay = gdk_pixbuf_animation_iter_get_delay_time(iter);
        result.view.frames.push_back(surface.get());
        result.view.delays.push_back(delay);
        result.owned.push_back(std::move(surface));
        if (delay < 0) break;  // a one-shot animation ends here
        g_time_val_add(&time, static_cast<glong>(delay) * 1000);
        gdk_pixbuf_animation_iter_advance(iter, &time);
    }
    g_object_unref(iter);
    G_GNUC_END_IGNORE_DEPRECATIONS
}

// A picture file as decoded, for both of its readers: LoadImage takes its first frame, and
// LoadAnimation its frames. A file asked for both ways is read and decoded once: the last file
// decoded is kept until both have taken it, another file is decoded, or ClearImageCache (at most
// one decoded picture beside the caches).
struct DecodedFile {
    std::string path;
    FileStamp stamp{};
    AnimationPtr animation;  // null: the bytes are no picture (or past the limits)
    int frames = 0;          // the frames given to the decoder
    // The still picture (an animation's first frame) as a surface, converted once for both readers:
    // a still file's picture is also its animation's only frame.
    SurfacePtr still;
    bool stillConverted = false;
    bool takenAsImage = false, takenAsAnimation = false;
};

std::optional<DecodedFile>& LastDecoded() {
    static std::optional<DecodedFile> last;
    return last;
}

// The file decoded as it is now (stamp), from the last decode when that was of this file so.
DecodedFile& DecodeFile(const std::string& path, const FileStamp& stamp) {
    std::optional<DecodedFile>& last = LastDecoded();
    if (last && last->path == path && last->stamp == stamp) return *last;
    last.reset();  // the previous picture goes before the next is decoded
    last.emplace();
    last->path = path;
    last->stamp = stamp;
    std::string refusal;
    if (const std::optional<std::string> bytes = ReadPictureFile(path, refusal)) {
        DecodedPicture decoded = DecodePicture(*bytes);
        last->animation = std::move(decoded.animation);
        last->frames = decoded.frames;
        refusal = std::move(decoded.refusal);
    }
    // Reported once: a file that failed is not decoded again until it changes.
    if (!last->animation) ReportError(path + ": " + refusal + "; it is drawn as a missing picture");
    return *last;
}

// The decoded file's still picture, converted at the first request; null when there is none. The
// caller takes a reference of its own.
cairo_surface_t* StillPicture(DecodedFile& file) {
    if (!file.stillConverted) {
        file.stillConverted = true;
        GdkPixbuf* pixbuf = file.animation ? gdk_pixbuf_animation_get_static_image(file.animation.get()) : nullptr;
        file.still = pixbuf ? SurfaceFromPixbuf(pixbuf) : nullptr;
        if (file.still) MarkCachedPicture(file.still.get());
    }
    return file.still.get();
}

SurfacePtr Referenced(cairo_surface_t* surface) { return SurfacePtr(surface ? cairo_surface_reference(surface) : nullptr); }

// Notes that a reader took the decoded file; once both have, it is dropped.
void TakeDecoded(bool asImage) {
    std::optional<DecodedFile>& last = LastDecoded();
    if (!last) return;
    (asImage ? last->takenAsImage : last->takenAsAnimation) = true;
    if (last->takenAsImage && last->takenAsAnimation) last.reset();
}

CachedAnimation ReadAnimation(DecodedFile& file) {
    CachedAnimation result;
    GdkPixbufAnimation* animation = file.animation.get();
    if (!animation) return result;
    if (gdk_pixbuf_animation_is_static_image(animation)) {
        if (SurfacePtr surface = Referenced(StillPicture(file))) {
            result.view.frames.push_back(surface.get());
            result.view.delays.push_back(-1);
            result.owned.push_back(std::move(surface));
        }
    } else {
        DecodeFrames(animation, FramesToDecode(animation, file.frames), result);
    }
    return result;
}

int PictureWidth(cairo_surface_t* picture) { return cairo_image_surface_get_width(picture); }
int PictureHeight(cairo_surface_t* picture) { return cairo_image_surface_get_height(picture); }

ORV::Rect SourceRect(cairo_surface_t* picture, const std::array<int, 4>& source) {
    const int width = PictureWidth(picture);
    const int height = PictureHeight(picture);
    if (source == std::array<int, 4>{0, 0, 0, 0}) return ORV::Rect(0, 0, width, height);
    return ORV::Rect(std::clamp(source[0], 0, width), std::clamp(source[1], 0, height), std::clamp(source[2], 0, width),
                     std::clamp(source[3], 0, height));
}

// Cut points of one axis, in the source and in the destination: near margin, middle, far margin.
struct AxisSplit {
    std::array<int, 4> source;
    std::array<int, 4> dest;
};

AxisSplit SplitAxis(int sourceStart, int sourceLength, int destStart, int destLength, int nearMargin, int farMargin) {
    // Margins that do not fit the source share it in proportion.
    int64_t nearPart = std::max(0, nearMargin), farPart = std::max(0, farMargin);
    if (nearPart + farPart > sourceLength) {
        const int64_t total = nearPart + farPart;
        nearPart = nearPart * sourceLength / total;
        farPart = sourceLength - nearPart;
    }
    // Margins that do not fit the destination, or leave the source no middle to stretch, share
    // the destination in proportion.
    int64_t destNear = nearPart, destFar = farPart;
    if (nearPart + farPart > 0 && (nearPart + farPart == sourceLength || nearPart + farPart > destLength)) {
        destNear = nearPart * destLength / (nearPart + farPart);
        destFar = destLength - destNear;
    }
    const int near = static_cast<int>(nearPart), far = static_cast<int>(farPart);
    const int dn = static_cast<int>(destNear), df = static_cast<int>(destFar);
    return AxisSplit{{sourceStart, sourceStart + near, sourceStart + sourceLength - far, sourceStart + sourceLength},
                     {destStart, destStart + dn, destStart + destLength - df, destStart + destLength}};
}

// Draws the source cell scaled into the destination cell, or tiled at its own size along the
// tiled directions.
void DrawCell(cairo_t* cr, cairo_surface_t* picture, const ORV::Rect& source, const ORV::Rect& dest, bool tileX,
              bool tileY) {
    const int sw = source.GetWidth(), sh = source.GetHeight();
    const int dw = dest.GetWidth(), dh = dest.GetHeight();
    if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
    cairo_surface_t* part = cairo_surface_create_for_rectangle(picture, source.left, source.top, sw, sh);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(part);
    cairo_matrix_t matrix;
    cairo_matrix_init_scale(&matrix, tileX ? 1.0 : static_cast<double>(sw) / dw, tileY ? 1.0 : static_cast<double>(sh) / dh);
    cairo_matrix_translate(&matrix, -static_cast<double>(dest.left), -static_cast<double>(dest.top));
    cairo_pattern_set_matrix(pattern, &matrix);
    // Padding keeps a stretched cell from sampling its neighbours at the edges.
    cairo_pattern_set_extend(pattern, tileX || tileY ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
    cairo_save(cr);
    cairo_set_source(cr, pattern);
    cairo_new_path(cr);
    cairo_rectangle(cr, dest.left, dest.top, dw, dh);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(pattern);
    cairo_surface_destroy(part);
}

}  // namespace

std::string ResolveImagePath(const std::string& path, const std::string& folder) {
    if (path.empty()) return std::string();
    std::string file = path;
    std::replace(file.begin(), file.end(), '\\', '/');
    if (file[0] == '/' || folder.empty()) return file;
    std::string base = folder;
    std::replace(base.begin(), base.end(), '\\', '/');
    return base.back() == '/' ? base + file : base + "/" + file;
}

cairo_surface_t* LoadImage(const std::string& resolvedPath) {
    if (resolvedPath.empty()) return nullptr;
    auto& cache = ImageCache();
    auto found = cache.find(resolvedPath);
    if (found != cache.end()) return found->second.get();
    // The stamp is taken before the bytes are read: a file that changes meanwhile is read again.
    const std::optional<FileStamp> stamp = StampOf(resolvedPath);
    if (!stamp) return nullptr;
    if (FailedImages().Remembers(resolvedPath, *stamp)) return nullptr;
    // An animation's still picture is its first frame.
    SurfacePtr surface = Referenced(StillPicture(DecodeFile(resolvedPath, *stamp)));
    TakeDecoded(true);
    if (!surface) {
        FailedImages().Remember(resolvedPath, *stamp);
        return nullptr;
    }
    FailedImages().Forget(resolvedPath);
    return cache.emplace(resolvedPath, std::move(surface)).first->second.get();
}

const Animation& LoadAnimation(const std::string& resolvedPath) {
    static const Animation none;
    if (resolvedPath.empty()) return none;
    auto& cache = AnimationCache();
    auto found = cache.find(resolvedPath);
    if (found != cache.end()) return found->second.view;
    const std::optional<FileStamp> stamp = StampOf(resolvedPath);
    if (!stamp || FailedAnimations().Remembers(resolvedPath, *stamp)) return none;
    CachedAnimation animation = ReadAnimation(DecodeFile(resolvedPath, *stamp));
    TakeDecoded(false);
    if (animation.view.frames.empty()) {
        FailedAnimations().Remember(resolvedPath, *stamp);
        return none;
    }
    FailedAnimations().Forget(resolvedPath);
    return cache.emplace(resolvedPath, std::move(animation)).first->second.view;
}

int AnimationFrameCount(const std::string& resolvedPath) {
    return static_cast<int>(LoadAnimation(resolvedPath).frames.size());
}

int AnimationFrameDelay(const std::string& resolvedPath, int frame) {
    const Animation& animation = LoadAnimation(resolvedPath);
    if (frame < 0 || frame >= static_cast<int>(animation.delays.size())) return 0;
    return animation.delays[static_cast<size_t>(frame)];
}

cairo_surface_t* AnimationFrame(const std::string& resolvedPath, int frame) {
    const Animation& animation = LoadAnimation(resolvedPath);
    if (frame < 0 || frame >= static_cast<int>(animation.frames.size())) return nullptr;
    return animation.frames[static_cast<size_t>(frame)];
}

namespace {

// Composed pictures by cached picture (its id), parts and size: a nine-part picture is cut and
// stretched once per size and then only copied, so that a form of many equal buttons draws each
// frame in copies. Bounded in bytes, the least recently used out first.
struct ComposedKey {
    uint64_t picture;
    std::array<int, 13> parts;
    int width, height;
    bool operator==(const ComposedKey&) const = default;
};
struct ComposedKeyHash {
    size_t operator()(const ComposedKey& key) const {
        size_t hash = std::hash<uint64_t>()(key.picture);
        for (int value : key.parts) hash = hash * 31 + static_cast<size_t>(value);
        return (hash * 31 + static_cast<size_t>(key.width)) * 31 + static_cast<size_t>(key.height);
    }
};
constexpr size_t kComposedBudget = 64 * 1024 * 1024;
constexpr int64_t kMaxComposedPixels = 1024 * 1024;  // larger pictures are drawn directly

class ComposedCache {
public:
    cairo_surface_t* Find(const ComposedKey& key) {
        auto found = m_index.find(key);
        if (found == m_index.end()) return nullptr;
        m_order.splice(m_order.begin(), m_order, found->second);  // now the most recent
        return found->second->surface.get();
    }
    // Keeps surface (bytes large) under key, dropping the least recently used entries until it
    // fits. What is larger than the whole budget is not kept: null.
    cairo_surface_t* Add(const ComposedKey& key, SurfacePtr surface, size_t bytes) {
        if (bytes > kComposedBudget) return nullptr;
        while (m_bytes + bytes > kComposedBudget && !m_order.empty()) {
            m_bytes -= m_order.back().bytes;
            m_index.erase(m_order.back().key);
            m_order.pop_back();
        }
        m_order.push_front(Entry{key, std::move(surface), bytes});
        m_index.emplace(key, m_order.begin());
        m_bytes += bytes;
        return m_order.front().surface.get();
    }
    void Clear() {
        m_index.clear();
        m_order.clear();
        m_bytes = 0;
    }
    size_t Entries() const { return m_order.size(); }
    size_t Bytes() const { return m_bytes; }

private:
    struct Entry {
        ComposedKey key;
        SurfacePtr surface;
        size_t bytes;
    };
    std::list<Entry> m_order;  // the most recently used first
    std::unordered_map<ComposedKey, std::list<Entry>::iterator, ComposedKeyHash> m_index;
    size_t m_bytes = 0;
};

ComposedCache& TheComposedCache() {
    static ComposedCache cache;
    return cache;
}

void DrawParts(cairo_t* cr, cairo_surface_t* picture, const ORV::Rect& source, const ORV::Rect& dest,
               const PictureParts& parts);

// Whether cr draws over by a whole-pixel shift only (where a copy of the composed picture gives
// the same pixels as drawing its parts).
bool ShiftsOnly(cairo_t* cr) {
    if (cairo_get_operator(cr) != CAIRO_OPERATOR_OVER) return false;
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    return m.xx == 1 && m.yy == 1 && m.xy == 0 && m.yx == 0 && m.x0 == static_cast<int>(m.x0) &&
           m.y0 == static_cast<int>(m.y0);
}

// The composed picture, or null for a picture the caches do not hold (drawn directly).
cairo_surface_t* ComposedPicture(cairo_surface_t* picture, const ORV::Rect& source, const ORV::Rect& dest,
                                 const PictureParts& parts) {
    const uint64_t id = CachedPictureId(picture);
    if (!id) return nullptr;
    ComposedKey key{id, {}, dest.GetWidth(), dest.GetHeight()};
    std::copy(parts.source.begin(), parts.source.end(), key.parts.begin());
    std::copy(parts.nineSplit.begin(), parts.nineSplit.end(), key.parts.begin() + 4);
    std::copy(parts.repeat.begin(), parts.repeat.end(), key.parts.begin() + 8);
    ComposedCache& cache = TheComposedCache();
    if (cairo_surface_t* found = cache.Find(key)) return found;
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, key.width, key.height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    cairo_t* composer = cairo_create(surface.get());
    DrawParts(composer, picture, source, ORV::Rect(0, 0, key.width, key.height), parts);
    cairo_destroy(composer);
    cairo_surface_flush(surface.get());
    const size_t bytes = static_cast<size_t>(cairo_image_surface_get_stride(surface.get())) * key.height;
    return cache.Add(key, std::move(surface), bytes);
}

}  // namespace

void ClearImageCache() {
    TheComposedCache().Clear();  // its keys name the pictures that go now
    LastDecoded().reset();
    ImageCache().clear();
    AnimationCache().clear();
    FailedImages().Clear();
    FailedAnimations().Clear();
}

PictureCacheStats PictureCaches() {
    return PictureCacheStats{TheComposedCache().Entries(), TheComposedCache().Bytes(), kComposedBudget,
                             FailedImages().Size() + FailedAnimations().Size(), g_decodes};
}

void DrawPicture(cairo_t* cr, cairo_surface_t* picture, const ORV::Rect& dest, const PictureParts& parts) {
    if (!cr || !picture || dest.GetWidth() <= 0 || dest.GetHeight() <= 0) return;
    const ORV::Rect source = SourceRect(picture, parts.source);
    if (source.GetWidth() <= 0 || source.GetHeight() <= 0) return;
    const int64_t pixels = static_cast<int64_t>(dest.GetWidth()) * dest.GetHeight();
    if (pixels <= kMaxComposedPixels && ShiftsOnly(cr)) {
        if (cairo_surface_t* composed = ComposedPicture(picture, source, dest, parts)) {
            cairo_save(cr);
            cairo_set_source_surface(cr, composed, dest.left, dest.top);
            cairo_new_path(cr);
            cairo_rectangle(cr, dest.left, dest.top, dest.GetWidth(), dest.GetHeight());
            cairo_fill(cr);
            cairo_restore(cr);
            return;
        }
    }
    DrawParts(cr, picture, source, dest, parts);
}

namespace {

void DrawParts(cairo_t* cr, cairo_surface_t* picture, const ORV::Rect& source, const ORV::Rect& dest,
               const PictureParts& parts) {
    const auto& margins = parts.nineSplit;
    const AxisSplit columns =
        SplitAxis(source.left, source.GetWidth(), dest.left, dest.GetWidth(), margins[0], margins[2]);
    const AxisSplit rows = SplitAxis(source.top, source.GetHeight(), dest.top, dest.GetHeight(), margins[1], margins[3]);
    auto tiled = [&](int part) { return parts.repeat[static_cast<size_t>(part)] == 2; };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Corners are never tiled; an edge tiles along its length; the centre both ways.
            bool tileX = false, tileY = false;
            if (row == 1 && column == 1) tileX = tileY = tiled(4);
            else if (row == 1) tileY = tiled(column == 0 ? 0 : 2);
            else if (column == 1) tileX = tiled(row == 0 ? 1 : 3);
            const ORV::Rect sourceCell(columns.source[column], rows.source[row], columns.source[column + 1],
                                       rows.source[row + 1]);
            const ORV::Rect destCell(columns.dest[column], rows.dest[row], columns.dest[column + 1], rows.dest[row + 1]);
            DrawCell(cr, picture, sourceCell, destCell, tileX, tileY);
        }
    }
}

}  // namespace

}  // namespace orvengine
