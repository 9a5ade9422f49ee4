#pragma once
// Comparison of a control's snapshot with its reviewed reference picture within a tolerance, so
// that font rasterisation differences between machines pass: two pixels differ when a
// premultiplied channel differs by more than kChannelTolerance, and at most one in
// kDifferingDivisor of the drawn pixels (not transparent in either picture), or kDifferingFloor,
// may differ. ORV_UPDATE_REFERENCES=1 in the environment writes the references anew.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace snapshottest {

constexpr int kChannelTolerance = 48;
constexpr long kDifferingDivisor = 200;
constexpr long kDifferingFloor = 12;

struct Comparison {
    long differing = -1;  // pixels beyond the tolerance; -1: unreadable, or not the same size
    long drawn = 0;       // pixels not transparent in either picture
};

// A PNG as 32-bit ARGB, whatever format cairo read it in; null when it cannot be read.
inline cairo_surface_t* ReadArgb(const std::filesystem::path& path) {
    cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        return nullptr;
    }
    cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(image),
                                                       cairo_image_surface_get_height(image));
    cairo_t* cr = cairo_create(argb);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(image);
    cairo_surface_flush(argb);
    return argb;
}

inline Comparison Compare(const std::filesystem::path& a, const std::filesystem::path& b) {
    cairo_surface_t* first = ReadArgb(a);
    cairo_surface_t* second = ReadArgb(b);
    Comparison result;
    if (first && second && cairo_image_surface_get_width(first) == cairo_image_surface_get_width(second) &&
        cairo_image_surface_get_height(first) == cairo_image_surface_get_height(second)) {
        result.differing = 0;
        const int width = cairo_image_surface_get_width(first), height = cairo_image_surface_get_height(first);
        for (int y = 0; y < height; ++y) {
            auto* rowA = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(first) + y * cairo_image_surface_get_stride(first));
            auto* rowB = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(second) + y * cairo_image_surface_get_stride(second));
            for (int x = 0; x < width; ++x) {
                int worst = 0;
                for (int shift = 0; shift < 32; shift += 8)
                    worst = std::max(worst, std::abs(int((rowA[x] >> shift) & 0xff) - int((rowB[x] >> shift) & 0xff)));
                if (worst > kChannelTolerance) ++result.differing;
                if ((rowA[x] | rowB[x]) >> 24) ++result.drawn;
            }
        }
    }
    if (first) cairo_surface_destroy(first);
    if (second) cairo_surface_destroy(second);
    return result;
}

// The snapshot matches its reference (or, with ORV_UPDATE_REFERENCES=1, becomes it).
inline void ExpectMatchesReference(const std::filesystem::path& snapshot, const std::filesystem::path& reference) {
    const char* update = std::getenv("ORV_UPDATE_REFERENCES");
    if (update && std::string(update) == "1") {
        std::filesystem::copy_file(snapshot, reference, std::filesystem::copy_options::overwrite_existing);
        GTEST_SKIP() << "reference written: " << reference;
    }
    const Comparison result = Compare(snapshot, reference);
    ASSERT_GE(result.differing, 0) << "cannot compare " << snapshot << " with " << reference
                                   << " (missing, or another size)";
    EXPECT_LE(result.differing, std::max(kDifferingFloor, result.drawn / kDifferingDivisor))
        << snapshot << " differs from " << reference << " in " << result.differing << " of " << result.drawn
        << " drawn pixels";
}

}  // namespace snapshottest
