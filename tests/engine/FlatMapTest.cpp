// The object table's hash map against a standard map: random inserts and erases (runs that wrap
// around the array, erases from the middle of runs, growth) must leave every key findable.
#include <gtest/gtest.h>

#include <random>
#include <unordered_map>
#include <vector>

#include "FlatMap.h"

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

}  // namespace
