// A long session leaves nothing behind: after a warm-up, rounds of every kernel control type,
// every browser-drawn type, the sample form opened and closed, and a browser window redrawn keep
// the engine's object count and its factory objects exactly flat and (in the release tree, whose
// allocator HeapBytesInUse reads) the heap within a few bytes a round. A browser window's bitmap,
// new at every paint, is drawn without being kept.
#include <gtest/gtest.h>

#include "AddressSanitized.h"
#include "SoakRounds.h"

namespace {

// The sanitizer tree runs fewer rounds (every allocation there is slow) and checks no bytes:
// its allocator keeps freed blocks in quarantine.
constexpr int kWarmUp = orvengine::kAddressSanitized ? 3 : 20;
constexpr int kRounds = orvengine::kAddressSanitized ? 10 : 200;
constexpr double kMaxHeapBytesPerRound = 64;

soak::Session& TheSession() {
    static soak::Session session(ORV_KERNEL_PLUGIN, ORV_WEB_PLUGIN, ORV_SKIN_FOLDER, ORV_SAMPLE_SKIN);
    return session;
}

struct Group {
    const char* name;
    void (soak::Session::*round)();
    double maxHeapBytesPerRound;
};

TEST(SoakTest, RoundsLeaveNothingBehind) {
    soak::Session& session = TheSession();
    ASSERT_TRUE(session.Ready()) << orvengine::LastError();
    EXPECT_EQ(session.KernelTypes().size(), 31u);
    EXPECT_FALSE(session.WebTypes().empty());
    const Group groups[] = {
        {"kernel types", &soak::Session::KernelRound, kMaxHeapBytesPerRound},
        {"browser-drawn types", &soak::Session::WebRound, kMaxHeapBytesPerRound},
        {"sample form", &soak::Session::FormRound, kMaxHeapBytesPerRound},
        {"browser window redraw", &soak::Session::RedrawRound, kMaxHeapBytesPerRound},
    };
    for (const Group& group : groups) {
        SCOPED_TRACE(group.name);
        for (int i = 0; i < kWarmUp; ++i) (session.*group.round)();
        const soak::Held before = soak::Held::Now();
        const orvengine::PictureCacheStats pictures = orvengine::PictureCaches();
        for (int i = 0; i < kRounds; ++i) (session.*group.round)();
        const soak::Held after = soak::Held::Now();
        EXPECT_EQ(after.engineObjects, before.engineObjects);
        EXPECT_EQ(after.factoryObjects, before.factoryObjects);
        EXPECT_EQ(orvengine::PictureCaches().composedEntries, pictures.composedEntries)
            << "nothing new is composed once every picture was drawn";
        if (!orvengine::kAddressSanitized) {
            const double perRound = (double(after.heapBytes) - double(before.heapBytes)) / kRounds;
            EXPECT_LT(perRound, group.maxHeapBytesPerRound) << "heap bytes a round";
        }
    }
}

}  // namespace
