// An area's child list against a plain vector of its entries: random insertions anywhere,
// second entries of a child, removals by position, runs of removals, template flags switched
// and reorders, with every count, lookup by position, position of a child and walk of the
// children checked after each change.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Area.h"
#include "Objects.h"
#include "orv/Value.h"

namespace {

using orvengine::Area;

// The list as a vector: every entry in order.
struct Model {
    std::vector<Area*> entries;

    std::vector<Area*> Listed() const {
        std::vector<Area*> listed;
        for (Area* entry : entries)
            if (!entry->templateArea) listed.push_back(entry);
        return listed;
    }
    // Each area once, at its first entry.
    std::vector<Area*> Children() const {
        std::vector<Area*> children;
        for (Area* entry : entries)
            if (std::find(children.begin(), children.end(), entry) == children.end()) children.push_back(entry);
        return children;
    }
    // The position in entries of the index-th listed entry (the end for any other index): where
    // an insertion before it goes.
    size_t EntryOfListed(int index) const {
        int seen = 0;
        for (size_t i = 0; i < entries.size(); ++i)
            if (!entries[i]->templateArea && seen++ == index) return i;
        return entries.size();
    }
    bool Holds(const Area* area) const { return std::find(entries.begin(), entries.end(), area) != entries.end(); }
};

void ExpectSame(const Area& parent, const Model& model, const std::string& step) {
    SCOPED_TRACE(step);
    const std::vector<Area*> listed = model.Listed();
    const std::vector<Area*> children = model.Children();
    ASSERT_EQ(parent.ListedCount(), static_cast<int>(listed.size()));
    ASSERT_EQ(parent.children.EntryCount(), model.entries.size());
    ASSERT_EQ(parent.children.size(), children.size());
    EXPECT_EQ(parent.children.Entries(), model.entries);
    EXPECT_EQ(parent.Listed(), listed);
    for (size_t i = 0; i < listed.size(); ++i) ASSERT_EQ(parent.ListedAt(static_cast<int>(i)), listed[i]) << i;
    EXPECT_EQ(parent.ListedAt(-1), nullptr);
    EXPECT_EQ(parent.ListedAt(static_cast<int>(listed.size())), nullptr);
    for (Area* child : children) {
        ASSERT_EQ(child->parent, &parent);
        const auto first = std::find(listed.begin(), listed.end(), child);
        const int expected = child->templateArea ? -1 : static_cast<int>(first - listed.begin());
        ASSERT_EQ(parent.ListedIndexOf(child), expected) << child->name;
    }
    EXPECT_EQ(std::vector<Area*>(parent.children.begin(), parent.children.end()), children);
    EXPECT_EQ(std::vector<Area*>(parent.children.rbegin(), parent.children.rend()),
              std::vector<Area*>(children.rbegin(), children.rend()));
}

class ChildListTest : public ::testing::Test {
protected:
    void SetUp() override {
        parent = std::make_unique<Area>(nullptr, "parent");
        for (int i = 0; i < 48; ++i) pool.push_back(new Area(nullptr, "A" + std::to_string(i)));
    }
    void TearDown() override {
        std::vector<Area*> listed = model.Children();
        parent.reset();  // destroys its children
        for (Area* area : pool)
            if (std::find(listed.begin(), listed.end(), area) == listed.end()) delete area;
    }
    // After a removal the model drops the area's parent when it has no entry left.
    void Forget(Area* area) {
        if (!model.Holds(area)) {
            EXPECT_EQ(area->parent, nullptr);
        }
    }

    std::unique_ptr<Area> parent;
    std::vector<Area*> pool;
    Model model;
};

TEST_F(ChildListTest, RandomChangesMatchAPlainVector) {
    std::mt19937 random(20260516);
    auto pick = [&](int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); };
    for (int step = 0; step < 4000; ++step) {
        const int listedCount = static_cast<int>(model.Listed().size());
        const int kind = pick(100);
        std::string what;
        if (kind < 40) {  // an area not listed yet, anywhere (positions past the end append)
            Area* area = pool[pick(static_cast<int>(pool.size()))];
            if (model.Holds(area)) continue;
            const int index = pick(listedCount + 3) - 1;
            what = "insert " + area->name.str() + " at " + std::to_string(index);
            model.entries.insert(model.entries.begin() + static_cast<long>(model.EntryOfListed(index)), area);
            parent->InsertListed(area, index);
        } else if (kind < 45 && !model.entries.empty()) {  // a second entry of a child
            Area* area = model.entries[pick(static_cast<int>(model.entries.size()))];
            const int index = pick(listedCount + 1);
            what = "again " + area->name.str() + " at " + std::to_string(index);
            model.entries.insert(model.entries.begin() + static_cast<long>(model.EntryOfListed(index)), area);
            parent->InsertListed(area, index);
        } else if (kind < 75 && listedCount > 0) {  // one listed entry out
            const int index = pick(listedCount);
            what = "remove at " + std::to_string(index);
            Area* expected = model.entries[model.EntryOfListed(index)];
            model.entries.erase(model.entries.begin() + static_cast<long>(model.EntryOfListed(index)));
            ASSERT_EQ(parent->RemoveListedAt(index), expected) << what;
            Forget(expected);
        } else if (kind < 82 && listedCount > 0) {  // a run of listed entries out; templates stay
            const int first = pick(listedCount);
            const int last = first + pick(std::min(listedCount - first, 12) + 1);
            what = "remove run " + std::to_string(first) + ".." + std::to_string(last);
            std::vector<Area*> removed;
            const size_t from = model.EntryOfListed(first);
            const size_t to = last >= listedCount ? model.entries.size() : model.EntryOfListed(last);
            std::vector<Area*> kept(model.entries.begin(), model.entries.begin() + static_cast<long>(from));
            for (size_t i = from; i < to; ++i)
                (model.entries[i]->templateArea ? kept : removed).push_back(model.entries[i]);
            kept.insert(kept.end(), model.entries.begin() + static_cast<long>(to), model.entries.end());
            model.entries = kept;
            std::vector<Area*> gone;
            for (Area* area : removed)
                if (!model.Holds(area) && std::find(gone.begin(), gone.end(), area) == gone.end()) gone.push_back(area);
            std::vector<Area*> answered = parent->RemoveListedRange(first, last);
            std::sort(answered.begin(), answered.end());
            std::sort(gone.begin(), gone.end());
            ASSERT_EQ(answered, gone) << what;
            for (Area* area : removed) Forget(area);
        } else if (kind < 90 && !model.entries.empty()) {  // a child becomes a template or stops being one
            Area* area = model.entries[pick(static_cast<int>(model.entries.size()))];
            what = "template " + area->name.str();
            area->SetInfoAttr("templateArea", CORVValue(!area->templateArea));
        } else if (kind < 95 && !model.entries.empty()) {  // every entry of a child out
            Area* area = model.entries[pick(static_cast<int>(model.entries.size()))];
            what = "detach " + area->name.str();
            std::erase(model.entries, area);
            parent->DetachChild(area);
            Forget(area);
        } else if (!model.entries.empty()) {  // a reorder: refused while an area is listed twice
            std::vector<Area*> order = model.Listed();
            std::shuffle(order.begin(), order.end(), random);
            what = "reorder";
            const bool plain = model.Children().size() == model.entries.size();
            ASSERT_EQ(parent->ReorderListed(order), plain);
            if (plain) {
                size_t next = 0;
                for (Area*& entry : model.entries)
                    if (!entry->templateArea) entry = order[next++];
            }
        }
        ExpectSame(*parent, model, "step " + std::to_string(step) + ": " + what);
        if (HasFatalFailure()) return;
    }
}

// Taking every entry out in one run leaves the templates listed, in their order.
TEST_F(ChildListTest, RemovingEveryListedEntryKeepsTheTemplates) {
    for (int i = 0; i < 40; ++i) {
        parent->InsertListed(pool[i], -1);
        model.entries.push_back(pool[i]);
    }
    for (int i : {0, 7, 39}) pool[i]->SetInfoAttr("templateArea", CORVValue(true));
    const std::vector<Area*> gone = parent->RemoveListedRange(0, parent->ListedCount());
    EXPECT_EQ(gone.size(), 37u);
    model.entries = {pool[0], pool[7], pool[39]};
    ExpectSame(*parent, model, "all removed");
    for (Area* area : gone) EXPECT_FALSE(area->attached);
    // Out-of-range runs change nothing.
    EXPECT_TRUE(parent->RemoveListedRange(-5, 0).empty());
    EXPECT_TRUE(parent->RemoveListedRange(3, 9).empty());
    ExpectSame(*parent, model, "empty runs");
}

// Destroying runs (what deleting all children does, in one walk over the run) against the
// plain vector: random runs, with templates, second entries and wrapper-owned areas among them,
// each run's areas holding children of their own. The list must match the model after each
// run; an area with no entry left is destroyed with its subtree (its id and its children's find
// nothing, the object table holds exactly the survivors) unless a wrapper owns it, which keeps
// it detached; an area with an entry left outside the run stays a child.
TEST_F(ChildListTest, DestroyingRunsMatchesAPlainVectorAndLeavesNoObjectBehind) {
    std::mt19937 random(20261216);
    auto pick = [&](int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); };
    std::vector<Area*> owned;  // wrapper-owned areas taken out, deleted at the end
    int made = 0;
    auto fresh = [&] {
        auto* area = new Area(nullptr, "R" + std::to_string(made++));
        for (int c = 0; c < 2; ++c) area->InsertListed(new Area(nullptr, area->name.str() + "." + std::to_string(c)), -1);
        area->wrapperOwned = pick(8) == 0;
        area->templateArea = pick(10) == 0;
        return area;
    };
    for (int round = 0; round < 300; ++round) {
        // Grow the list at random places, sometimes listing a child a second time.
        for (int k = pick(12); k > 0; --k) {
            const int listedCount = static_cast<int>(model.Listed().size());
            const bool again = !model.entries.empty() && pick(6) == 0;
            Area* area = again ? model.entries[pick(static_cast<int>(model.entries.size()))] : fresh();
            const int index = pick(listedCount + 2) - 1;
            model.entries.insert(model.entries.begin() + static_cast<long>(model.EntryOfListed(index)), area);
            parent->InsertListed(area, index);
        }
        const int listedCount = static_cast<int>(model.Listed().size());
        if (listedCount == 0) continue;
        const bool all = pick(5) == 0;
        const int first = all ? 0 : pick(listedCount);
        const int last = all ? listedCount : first + pick(listedCount - first + 1);
        const size_t from = model.EntryOfListed(first);
        const size_t to = last >= listedCount ? model.entries.size() : model.EntryOfListed(last);
        std::vector<Area*> kept(model.entries.begin(), model.entries.begin() + static_cast<long>(from)), removed;
        for (size_t i = from; i < to; ++i) (model.entries[i]->templateArea ? kept : removed).push_back(model.entries[i]);
        kept.insert(kept.end(), model.entries.begin() + static_cast<long>(to), model.entries.end());
        model.entries = kept;
        std::vector<Area*> left;  // the areas with no entry left, each once
        for (Area* area : removed)
            if (!model.Holds(area) && std::find(left.begin(), left.end(), area) == left.end()) left.push_back(area);
        std::vector<uint64_t> destroyedIds;
        for (Area* area : left) {
            if (area->wrapperOwned) {
                owned.push_back(area);
                continue;
            }
            destroyedIds.push_back(area->handle.GetId());
            for (Area* child : area->children) destroyedIds.push_back(child->handle.GetId());
        }
        const size_t liveBefore = orvengine::ObjectTable::Instance().LiveCount();
        const std::string what = "round " + std::to_string(round) + ": run " + std::to_string(first) + ".." + std::to_string(last);
        ASSERT_EQ(parent->DestroyListedRange(first, last), left.size()) << what;
        ExpectSame(*parent, model, what);
        EXPECT_EQ(orvengine::ObjectTable::Instance().LiveCount(), liveBefore - destroyedIds.size()) << what;
        for (uint64_t id : destroyedIds) ASSERT_EQ(orvengine::ObjectTable::Instance().Find(id), nullptr) << what;
        for (Area* area : owned) {
            ASSERT_EQ(orvengine::FindArea(area->handle), area) << what;
            EXPECT_FALSE(area->attached);
            EXPECT_EQ(area->parent, nullptr);
        }
        if (HasFatalFailure()) return;
    }
    for (Area* area : owned) delete area;
}

}  // namespace

namespace {

// The advances along a flow that the list sums, against a vector of (area, advance, reach):
// random insertions, removals and changes of advances, with the offset of every entry, the
// total, the farthest reach and the entry at random offsets checked after each change.
struct Advanced {
    Area* area;
    int64_t advance;
    int64_t reach;
};

void ExpectSameAdvances(const Area& parent, const std::vector<Advanced>& model, std::mt19937& random,
                        const std::string& step) {
    SCOPED_TRACE(step);
    int64_t before = 0, reach = INT64_MIN;
    for (const Advanced& entry : model) {
        ASSERT_EQ(parent.children.AdvanceBefore(entry.area->entryInParent), before) << entry.area->name.str();
        before += entry.advance;
        reach = std::max(reach, entry.reach);
    }
    EXPECT_EQ(parent.children.TotalAdvance(), before);
    EXPECT_EQ(parent.children.MaxReach(), reach);
    for (int probe = 0; probe < 8; ++probe) {
        const int64_t offset = static_cast<int64_t>(random() % static_cast<unsigned>(before + 20)) - 10;
        const Area* expected = nullptr;
        int64_t upTo = 0;
        for (const Advanced& entry : model)
            if ((upTo += entry.advance) > offset) {
                expected = entry.area;
                break;
            }
        const orvengine::ChildList::Node* found = parent.children.FirstEndingPast(offset);
        ASSERT_EQ(found ? found->area : nullptr, expected) << "offset " << offset;
    }
}

TEST_F(ChildListTest, AdvancesMatchAPlainVector) {
    std::mt19937 random(20261216);
    auto pick = [&](int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); };
    std::vector<Advanced> advances;
    auto holds = [&](const Area* area) {
        return std::any_of(advances.begin(), advances.end(), [&](const Advanced& entry) { return entry.area == area; });
    };
    for (int step = 0; step < 3000; ++step) {
        const int kind = pick(100);
        std::string what;
        if (kind < 45) {  // a new entry anywhere, with an advance of its own (zero as often as not)
            Area* area = pool[pick(static_cast<int>(pool.size()))];
            if (holds(area)) continue;
            const int index = pick(static_cast<int>(advances.size()) + 1);
            const int64_t advance = pick(2) ? pick(40) : 0, reach = pick(300) - 50;
            what = "insert " + area->name.str() + " at " + std::to_string(index);
            parent->InsertListed(area, index);
            parent->children.SetAdvance(area->entryInParent, advance, reach, true);
            advances.insert(advances.begin() + index, {area, advance, reach});
        } else if (kind < 70 && !advances.empty()) {  // one entry out
            const int index = pick(static_cast<int>(advances.size()));
            what = "remove at " + std::to_string(index);
            ASSERT_EQ(parent->RemoveListedAt(index), advances[static_cast<size_t>(index)].area);
            advances.erase(advances.begin() + index);
        } else if (kind < 78 && !advances.empty()) {  // a run out
            const int first = pick(static_cast<int>(advances.size()));
            const int last = first + pick(std::min(static_cast<int>(advances.size()) - first, 9) + 1);
            what = "remove run " + std::to_string(first) + ".." + std::to_string(last);
            parent->RemoveListedRange(first, last);
            advances.erase(advances.begin() + first, advances.begin() + last);
        } else if (!advances.empty()) {  // an entry's advance and reach change
            Advanced& entry = advances[static_cast<size_t>(pick(static_cast<int>(advances.size())))];
            entry.advance = pick(60);
            entry.reach = pick(500) - 100;
            what = "advance of " + entry.area->name.str();
            parent->children.SetAdvance(entry.area->entryInParent, entry.advance, entry.reach, true);
        }
        std::vector<Area*> areas;
        for (const Advanced& entry : advances) areas.push_back(entry.area);
        model.entries = areas;
        ExpectSame(*parent, model, "step " + std::to_string(step) + ": " + what);
        ExpectSameAdvances(*parent, advances, random, "step " + std::to_string(step) + ": " + what);
        if (HasFatalFailure()) return;
    }
}

}  // namespace

namespace {

// An entry's advance is held to [0, 2^32 - 1] and its reach to the 32-bit range (as every edge
// is), whatever is given: the sums of a long flow of such entries stay exact, and a reach below
// the range still counts as a reach.
TEST_F(ChildListTest, AdvancesAndReachesPastTheirRangesAreHeldToThem) {
    struct Case {
        int64_t advance, reach;
        int64_t heldAdvance, heldReach;
    };
    const Case cases[] = {
        {5'000'000'000, 3'000'000'000, UINT32_MAX, INT32_MAX},
        {INT64_MAX, INT64_MIN, UINT32_MAX, int64_t(INT32_MIN) + 1},
        {-7, -3'000'000'000, 0, int64_t(INT32_MIN) + 1},
        {UINT32_MAX, INT32_MAX, UINT32_MAX, INT32_MAX},
        {12, -40, 12, -40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.advance) + " " + std::to_string(c.reach));
        for (Area* area : pool) {
            parent->InsertListed(area, -1);
            parent->children.SetAdvance(area->entryInParent, c.advance, c.reach, true);
        }
        const int64_t count = static_cast<int64_t>(pool.size());
        EXPECT_EQ(parent->children.TotalAdvance(), count * c.heldAdvance);
        EXPECT_EQ(parent->children.MaxReach(), c.heldReach);
        for (int64_t i = 0; i < count; ++i)
            ASSERT_EQ(parent->children.AdvanceBefore(pool[size_t(i)]->entryInParent), i * c.heldAdvance) << i;
        if (c.heldAdvance > 0) {
            const orvengine::ChildList::Node* last = parent->children.FirstEndingPast((count - 1) * c.heldAdvance);
            ASSERT_NE(last, nullptr);
            EXPECT_EQ(last->area, pool.back());
        }
        parent->RemoveListedRange(0, static_cast<int>(count));
    }
}

}  // namespace
