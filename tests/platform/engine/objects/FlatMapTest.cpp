// The object table's maps against a standard map. The hash map (handle objects by address):
// random inserts and erases (runs that wrap around the array, erases from the middle of runs,
// growth) must leave every key findable. The id table (objects by id): ids in sequence, erased
// at random, in runs and whole pages, must find exactly what lives, and nothing for ids never
// handed out.
#include <gtest/gtest.h>

#include <random>
#include <unordered_map>
#include <vector>

#include "FlatMap.h"
#include "IdTable.h"

namespace {

TEST(FlatMapTest, AgreesWithAStandardMapThroughInsertsErasesAndGrowth) {
    std::vector<int> values(64);
    orvengine::FlatMap<int> map;
    std::unordered_map<uint64_t, int*> model;
    std::mt19937_64 random(7);
    std::vector<uint64_t> keys;
    for (int step = 0; step < 20000; ++step) {
        // Small keys crowd into few runs; large ones spread; id-like keys come in sequence.
        const uint64_t key = step % 3 == 0 ? 1 + random() % 300 : step % 3 == 1 ? random() | 1 : step + 1;
        if (random() % 3 != 0 && !model.count(key)) {
            int* value = &values[key % values.size()];
            map.Insert(key, value);
            model[key] = value;
            keys.push_back(key);
        } else if (!keys.empty()) {
            const uint64_t gone = keys[random() % keys.size()];
            map.Erase(gone);
            model.erase(gone);
        }
        if (step % 997 == 0) {
            for (uint64_t k : keys) ASSERT_EQ(map.Find(k), model.count(k) ? model[k] : nullptr) << "key " << k;
        }
    }
    EXPECT_EQ(map.size(), model.size());
    for (uint64_t k : keys) EXPECT_EQ(map.Find(k), model.count(k) ? model[k] : nullptr);
    EXPECT_EQ(map.Find(0), nullptr);
    map.Erase(0);
    map.Erase(123456789);  // not stored: nothing changes
    EXPECT_EQ(map.size(), model.size());
}

TEST(IdTableTest, AgreesWithAStandardMapThroughSequentialIdsAndErasedRuns) {
    std::vector<int> values(64);
    orvengine::IdTable<int> table;
    std::unordered_map<uint64_t, int*> model;
    std::mt19937_64 random(11);
    uint64_t next = 1;
    auto check = [&](uint64_t upTo) {
        for (uint64_t id = 0; id < upTo + 700; ++id) ASSERT_EQ(table.Find(id), model.count(id) ? model[id] : nullptr) << "id " << id;
    };
    for (int round = 0; round < 60; ++round) {
        for (int k = static_cast<int>(random() % 1500); k > 0; --k, ++next) {
            int* value = &values[next % values.size()];
            table.Insert(next, value);
            model[next] = value;
        }
        // A few single ids anywhere, then a run of consecutive ids (a subtree that goes).
        for (int k = 0; k < 20 && next > 1; ++k) {
            const uint64_t id = 1 + random() % (next - 1);
            table.Erase(id, next);
            model.erase(id);
        }
        const uint64_t from = 1 + random() % next, to = std::min(next, from + random() % 2000);
        for (uint64_t id = from; id < to; ++id) {
            table.Erase(id, next);
            model.erase(id);
        }
        ASSERT_EQ(table.size(), model.size()) << "round " << round;
        if (round % 10 == 0) check(next);
        if (HasFatalFailure()) return;
    }
    check(next);
    // Ids never handed out, far past the last, and 0.
    EXPECT_EQ(table.Find(0), nullptr);
    EXPECT_EQ(table.Find(next + 12345), nullptr);
    EXPECT_EQ(table.Find(~uint64_t(0)), nullptr);
    table.Erase(~uint64_t(0), next);  // nothing stored there: nothing changes
    table.Erase(0, next);
    EXPECT_EQ(table.size(), model.size());
    // Every id erased: the table is empty and still answers.
    for (uint64_t id = 1; id < next; ++id) table.Erase(id, next);
    EXPECT_EQ(table.size(), 0u);
    EXPECT_EQ(table.Find(next - 1), nullptr);
}

}  // namespace
