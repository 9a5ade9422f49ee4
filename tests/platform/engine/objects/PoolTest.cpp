// The small-block pool and the shared allocator built on it: blocks of every size class are
// distinct, aligned and whole; texts keep their bytes when Realloc moves them between the pool
// and the general heap; every block is counted until it is freed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

#include "AddressSanitized.h"
#include "Pool.h"
#include "Recycled.h"
#include "orv/Alloc.h"
#include "orv/Objects.h"
#include "orvengine/Inspect.h"

#if ORV_SANITIZER_TREE
#include <sanitizer/asan_interface.h>
#endif

namespace {

// Sizes at the edges of the size classes, and past the largest pooled block.
const size_t kSizes[] = {1, 15, 16, 17, 24, 25, 48, 56, 255, 256, 257, 320, 321, 2047, 2048, 2049, 5000};

// What any type of the size may need: its size's largest power of two, up to 16.
size_t AlignmentFor(size_t size) { return std::min<size_t>(16, size & (~size + 1)); }

TEST(PoolTest, BlocksOfEverySizeAreDistinctAlignedAndWhole) {
    struct Taken {
        unsigned char* block;
        size_t size;
        unsigned char mark;
    };
    std::vector<Taken> taken;
    for (int round = 0; round < 3; ++round)  // the later rounds take back what the first gave
        for (size_t size : kSizes)
            for (int copy = 0; copy < 40; ++copy) {
                auto* block = static_cast<unsigned char*>(orvengine::PoolTake(size));
                ASSERT_EQ(reinterpret_cast<uintptr_t>(block) % AlignmentFor(size), 0u) << size;
                const auto mark = static_cast<unsigned char>(taken.size() * 7 + 1);
                std::memset(block, mark, size);
                taken.push_back({block, size, mark});
                if (round == 0 && copy % 2) {  // give every other one back at once
                    orvengine::PoolGive(taken.back().block, size);
                    taken.pop_back();
                }
            }
    // A block overlapping another would have had its bytes overwritten by the later one.
    for (const Taken& t : taken)
        for (size_t i = 0; i < t.size; ++i) ASSERT_EQ(t.block[i], t.mark) << "block of " << t.size;
    for (const Taken& t : taken) orvengine::PoolGive(t.block, t.size);
}

// A whole list destroyed gives back hundreds of thousands of blocks at once, of small and large
// classes interleaved; taken again, each comes back once, whole, and while they are free the
// pool counts their bytes (in the pooled tree; the sanitizer tree frees to the heap).
TEST(PoolTest, BlocksGivenBackByTheHundredThousandAreTakenAgainOnceEach) {
    const size_t sizes[] = {16, 32, 48, 208, 2048};  // whole blocks of their classes
    constexpr int kEach = 20000;
    struct Taken {
        unsigned char* block;
        size_t size;
    };
    std::vector<Taken> taken;
    for (int i = 0; i < kEach; ++i)
        for (size_t size : sizes) taken.push_back({static_cast<unsigned char*>(orvengine::PoolTake(size)), size});
    const size_t freeBefore = orvengine::PoolFreeBytes();
    for (size_t i = taken.size(); i-- > 0;) orvengine::PoolGive(taken[i].block, taken[i].size);
    if (!orvengine::kAddressSanitized) {
        size_t given = 0;
        for (const Taken& t : taken) given += t.size;
        EXPECT_EQ(orvengine::PoolFreeBytes(), freeBefore + given);
    }
    std::vector<Taken> again;
    for (const Taken& t : taken) again.push_back({static_cast<unsigned char*>(orvengine::PoolTake(t.size)), t.size});
    for (size_t i = 0; i < again.size(); ++i) std::memset(again[i].block, static_cast<int>(i % 251) + 1, again[i].size);
    // A block overlapping another would have had its bytes overwritten by the later one.
    for (size_t i = 0; i < again.size(); ++i) {
        const std::vector<unsigned char> marked(again[i].size, static_cast<unsigned char>(i % 251 + 1));
        ASSERT_EQ(std::memcmp(again[i].block, marked.data(), marked.size()), 0) << "block " << i << " of " << again[i].size;
    }
    if (!orvengine::kAddressSanitized) {
        EXPECT_EQ(orvengine::PoolFreeBytes(), freeBefore);
    }
    for (const Taken& t : again) orvengine::PoolGive(t.block, t.size);
}

// Blocks given back in an order unrelated to their addresses (a sorted grid torn down) come back
// slab by slab, each slab's lowest address first: what is built from them next lies close
// together. No block is handed out twice.
TEST(PoolTest, BlocksGivenBackInAnyOrderComeBackSlabBySlabInAddressOrder) {
    if (orvengine::kAddressSanitized) GTEST_SKIP() << "the sanitizer tree takes every block from the heap";
    constexpr size_t kSize = 176, kCount = 20000;  // about 54 slabs
    constexpr uintptr_t kSlab = 64 * 1024;
    std::vector<void*> blocks;
    for (size_t i = 0; i < kCount; ++i) blocks.push_back(orvengine::PoolTake(kSize));
    std::vector<void*> shuffled = blocks;
    std::mt19937 random(7);
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    for (void* block : shuffled) orvengine::PoolGive(block, kSize);

    std::vector<uintptr_t> again;
    for (size_t i = 0; i < kCount; ++i) again.push_back(reinterpret_cast<uintptr_t>(orvengine::PoolTake(kSize)));
    std::vector<uintptr_t> slabsDone;
    for (size_t i = 1; i < again.size(); ++i) {
        const uintptr_t slab = again[i] / kSlab, before = again[i - 1] / kSlab;
        if (slab == before) {
            ASSERT_GT(again[i], again[i - 1]) << "block " << i << " within its slab";
        } else {
            slabsDone.push_back(before);
            ASSERT_EQ(std::count(slabsDone.begin(), slabsDone.end(), slab), 0) << "block " << i << " goes back to a slab left";
        }
    }
    std::sort(again.begin(), again.end());
    EXPECT_EQ(std::adjacent_find(again.begin(), again.end()), again.end()) << "a block handed out twice";
    for (uintptr_t block : again) orvengine::PoolGive(reinterpret_cast<void*>(block), kSize);
}

// A block freed on another thread joins that thread's blocks and is handed out there again,
// whole; the thread it came from never sees it free.
TEST(PoolTest, BlocksFreedOnAnotherThreadAreTakenAgainThere) {
    constexpr size_t kSize = 48, kCount = 5000;
    std::vector<unsigned char*> blocks;
    for (size_t i = 0; i < kCount; ++i) blocks.push_back(static_cast<unsigned char*>(orvengine::PoolTake(kSize)));
    std::vector<unsigned char*> retaken;
    std::thread other([&] {
        for (unsigned char* block : blocks) orvengine::PoolGive(block, kSize);
        for (size_t i = 0; i < kCount; ++i) retaken.push_back(static_cast<unsigned char*>(orvengine::PoolTake(kSize)));
        for (size_t i = 0; i < kCount; ++i) std::memset(retaken[i], static_cast<int>(i % 251) + 1, kSize);
    });
    other.join();
    std::vector<unsigned char*> mine;
    for (size_t i = 0; i < kCount; ++i) mine.push_back(static_cast<unsigned char*>(orvengine::PoolTake(kSize)));
    for (unsigned char* block : mine) std::memset(block, 0, kSize);
    for (size_t i = 0; i < kCount; ++i) {
        const std::vector<unsigned char> marked(kSize, static_cast<unsigned char>(i % 251 + 1));
        ASSERT_EQ(std::memcmp(retaken[i], marked.data(), kSize), 0) << "block " << i << " taken on the other thread";
    }
    if (!orvengine::kAddressSanitized) {
        std::sort(blocks.begin(), blocks.end());
        for (unsigned char* block : mine) ASSERT_FALSE(std::binary_search(blocks.begin(), blocks.end(), block));
    }
    for (unsigned char* block : mine) orvengine::PoolGive(block, kSize);
    std::thread([&] {
        for (unsigned char* block : retaken) orvengine::PoolGive(block, kSize);
    }).join();
}

// The pool maps its memory from the system in large chunks, outside the general heap's count:
// the bytes in use still grow by what is taken (here more than a chunk's worth) and fall back as
// it is given, never by the memory behind it.
TEST(PoolTest, BytesInUseFollowTheBlocksTakenNotTheMemoryBehindThem) {
    if (orvengine::kAddressSanitized) GTEST_SKIP() << "the sanitizer tree takes every block from the heap";
    constexpr size_t kSize = 96, kCount = 50000;  // 4.8 MB
    std::vector<void*> blocks;
    blocks.reserve(kCount);
    const double before = double(orvengine::HeapBytesInUse());
    for (size_t i = 0; i < kCount; ++i) blocks.push_back(orvengine::PoolTake(kSize));
    const double taken = double(kSize * kCount);
    EXPECT_NEAR(double(orvengine::HeapBytesInUse()) - before, taken, 0.01 * taken);
    for (void* block : blocks) orvengine::PoolGive(block, kSize);
    EXPECT_NEAR(double(orvengine::HeapBytesInUse()), before, 0.01 * taken);
}

TEST(PoolTest, ReallocKeepsTheTextAcrossPoolAndHeap) {
    const long live = orvengine::LiveAllocations();
    auto* text = static_cast<char*>(ORV::Alloc(5));
    std::memcpy(text, "abcd", 5);
    // Growing within the pool, out to the heap, on the heap, and back into the pool.
    for (size_t size : {size_t(5), size_t(40), size_t(300), size_t(4000), size_t(100000), size_t(64), size_t(3)}) {
        text = static_cast<char*>(ORV::Realloc(text, size));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(std::memcmp(text, "abc", 3), 0) << "after growing to " << size;
        std::memset(text + 3, 'z', size - 3);  // the whole new size is writable
    }
    EXPECT_EQ(orvengine::LiveAllocations(), live + 1);
    ORV::Free(text);
    void* empty = ORV::Alloc(0);  // a zero-size block is a real, freeable block
    ASSERT_NE(empty, nullptr);
    ORV::Free(empty);
    ORV::Free(nullptr);
    EXPECT_EQ(orvengine::LiveAllocations(), live);
}

// The build says whether it is the sanitizer tree (ORV_SANITIZER_TREE), independently of how the
// engine detects the sanitizer, so a detection that misses it fails here.
TEST(PoolTest, TheSanitizerTreeKeepsNoFreedBlock) {
#if !ORV_SANITIZER_TREE
    EXPECT_FALSE(orvengine::kAddressSanitized);
    GTEST_SKIP() << "only the sanitizer tree frees every block to the sanitizer";
#else
    ASSERT_TRUE(orvengine::kAddressSanitized) << "the engine does not see the address sanitizer";
    void* block = orvengine::PoolTake(64);
    orvengine::PoolGive(block, 64);
    EXPECT_TRUE(__asan_address_is_poisoned(block)) << "a pool block";

    void* text = ORV::Alloc(24);
    ORV::Free(text);
    EXPECT_TRUE(__asan_address_is_poisoned(text)) << "an ORV::Alloc block";

    // Engine objects: a window's form control and one of its areas, through the rectangles the
    // engine hands out (a member of each object).
    const ORV::ORVJSObject window = orvengine::CreateTestWindow(100, 80);
    const ORV::ORVJSObject form = orvengine::WindowRoot(window);
    ORV::CObjectBase object;
    const ORV::Rect* formRect = object.GetRectObject(form);
    ORV::CArea area = ORV::CORVRes::CreateArea(form, ORV::StrWrapper("probe"), form);
    const ORV::Rect* areaRect = object.GetRectObject(area.GetJSObject());
    ASSERT_NE(formRect, nullptr);
    ASSERT_NE(areaRect, nullptr);
    area = ORV::CArea();
    orvengine::DestroyWindow(window);
    EXPECT_TRUE(__asan_address_is_poisoned(formRect)) << "a control";
    EXPECT_TRUE(__asan_address_is_poisoned(areaRect)) << "an area";

    // A walk's storage is not handed on to the next walk.
    const int* items = nullptr;
    {
        orvengine::Recycled<int> step;
        step->assign(8, 1);
        items = step->data();
    }
    EXPECT_TRUE(__asan_address_is_poisoned(items)) << "a walk's storage";
#endif
}

}  // namespace
