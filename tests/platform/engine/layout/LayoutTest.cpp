// Layout of controls and areas: sizes and alignments, whole-pixel rounding, flows, hidden and
// template areas, auto-resize, nested controls and the report of what changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "Area.h"
#include "Control.h"
#include "Input.h"
#include "Layout.h"
#include "LongListForms.h"
#include "Scrolling.h"
#include "Skin.h"

namespace ORV {
void PrintTo(const Rect& r, std::ostream* os) {
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
}  // namespace ORV

namespace {

using orvengine::Area;
using orvengine::Control;
using orvengine::FlowType;
using orvengine::LayoutChanges;
using ORV::Rect;

constexpr int Left = CRelativeLayout::ALIGN_NEAR, Top = CRelativeLayout::ALIGN_NEAR;
constexpr int Center = CRelativeLayout::ALIGN_CENTER, Middle = CRelativeLayout::ALIGN_CENTER;
constexpr int Right = CRelativeLayout::ALIGN_FAR, Bottom = CRelativeLayout::ALIGN_FAR;
constexpr int Fastness = CRelativeLayout::SPACE_FASTNESS;
constexpr int Percent = CRelativeLayout::SPACE_PERCENT;
constexpr int RightWidth = CRelativeLayout::SPACE_FAR;  // "bottomHeight" vertically
constexpr int LeftWidth = CRelativeLayout::SPACE_LEFTWIDTH;
constexpr int32_t Max32 = std::numeric_limits<int32_t>::max();
constexpr int32_t Min32 = std::numeric_limits<int32_t>::min();
constexpr double Inf = std::numeric_limits<double>::infinity();

// One direction of a layout.
struct Side {
    int align = Left;
    double value = 0;
    int spaceType = Fastness;
    double size = 0;
};

const Side Fill{Left, 0, RightWidth, 0};

// The long flow placed on demand that the area's children form (their long list in that form), or
// null.
const orvengine::LazyFlow* OnDemandFlowOf(const Area* area) {
    const orvengine::LongList* list = area->Flow();
    return list ? std::get_if<orvengine::LazyFlow>(&list->form) : nullptr;
}

void Apply(CRelativeLayout& layout, const Side& hor, const Side& ver) {
    layout.SetHorAlign(hor.align);
    layout.SetHorValue(hor.value);
    layout.SetHorSpaceType(hor.spaceType);
    layout.SetWidthValue(hor.size);
    layout.SetVerAlign(ver.align);
    layout.SetVerValue(ver.value);
    layout.SetVerSpaceType(ver.spaceType);
    layout.SetHeightValue(ver.size);
}

Control* NewControl(const char* name, Control* parent = nullptr) {
    auto* control = new Control(nullptr, "T");
    control->name = name;
    control->layout = std::make_unique<CRelativeLayout>(control->handle, ORV::StrWrapper("layout"));
    if (parent) {
        control->parent = parent;
        parent->children.push_back(control);
    }
    return control;
}

std::vector<uint64_t> Ids(const std::vector<ORV::ORVJSObject>& handles) {
    std::vector<uint64_t> ids;
    for (const auto& handle : handles) ids.push_back(handle.GetId());
    return ids;
}

// A host control that fills the rectangle it is laid out in, with areas built in each test.
class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        host = NewControl("host");
        Apply(*host->layout, Fill, Fill);
    }
    void TearDown() override { orvengine::DestroyControl(host); }

    Area* TopArea(const char* name, const Side& hor, const Side& ver) {
        auto* area = new Area(host, name);
        Apply(area->layout.Write(area->handle), hor, ver);
        orvengine::AttachTopArea(host, area);
        return area;
    }
    Area* ChildArea(Area* parent, const char* name, const Side& hor, const Side& ver) {
        auto* area = new Area(host, name);
        Apply(area->layout.Write(area->handle), hor, ver);
        parent->AddChild(area);
        return area;
    }
    // A top-level area that fills the host and places its children by flow.
    Area* Container(FlowType flow, int gap) {
        Area* area = TopArea("container", Fill, Fill);
        area->flow = flow;
        area->settings.Write().gap = gap;
        return area;
    }
    LayoutChanges Run(const Rect& where) {
        LayoutChanges changes;
        orvengine::LayoutControl(host, where, &changes);
        return changes;
    }

    Control* host = nullptr;
};

// ---- sizes and alignments ----

struct AxisCase {
    const char* what;
    Side side;
    int32_t nearEdge, farEdge;
};

TEST_F(LayoutTest, HorizontalSizeByEverySpaceTypeAndAlignment) {
    const AxisCase cases[] = {
        {"left fastness", {Left, 5, Fastness, 50}, 15, 65},
        {"center fastness", {Center, 0, Fastness, 50}, 85, 135},
        {"center with offset", {Center, 10, Fastness, 50}, 95, 145},
        {"right fastness", {Right, 5, Fastness, 50}, 155, 205},
        {"left percent", {Left, 0, Percent, 50}, 10, 110},
        {"right percent", {Right, 0, Percent, 25}, 160, 210},
        {"center full percent", {Center, 0, Percent, 100}, 10, 210},
        {"rightWidth margins", {Left, 10, RightWidth, 20}, 20, 190},
        {"rightWidth fills", {Left, 0, RightWidth, 0}, 10, 210},
        {"leftWidth keeps the near edge free", {Right, 0, LeftWidth, 30}, 40, 210},
        {"leftWidth with an offset", {Right, 5, LeftWidth, 30}, 40, 205},
        {"leftWidth aligned left", {Left, 0, LeftWidth, 30}, 10, 180},
    };
    for (const AxisCase& c : cases) {
        SCOPED_TRACE(c.what);
        Area* area = TopArea("a", c.side, {Top, 0, Fastness, 10});
        Run(Rect(10, 20, 210, 120));
        EXPECT_EQ(area->Rect(), Rect(c.nearEdge, 20, c.farEdge, 30));
        orvengine::RemoveArea(area);
    }
}

TEST_F(LayoutTest, VerticalSizeByEverySpaceTypeAndAlignment) {
    const AxisCase cases[] = {
        {"top fastness", {Top, 5, Fastness, 30}, 25, 55},
        {"middle fastness", {Middle, 0, Fastness, 30}, 55, 85},
        {"middle with offset", {Middle, -5, Fastness, 30}, 50, 80},
        {"bottom fastness", {Bottom, 5, Fastness, 30}, 85, 115},
        {"top percent", {Top, 0, Percent, 50}, 20, 70},
        {"bottom percent", {Bottom, 0, Percent, 50}, 70, 120},
        {"bottomHeight margins", {Top, 10, RightWidth, 20}, 30, 100},
        {"top margin aligned bottom", {Bottom, 0, LeftWidth, 30}, 50, 120},
    };
    for (const AxisCase& c : cases) {
        SCOPED_TRACE(c.what);
        Area* area = TopArea("a", {Left, 0, Fastness, 10}, c.side);
        Run(Rect(10, 20, 210, 120));
        EXPECT_EQ(area->Rect(), Rect(10, c.nearEdge, 20, c.farEdge));
        orvengine::RemoveArea(area);
    }
}

// Sizes are truncated toward zero first; positions are computed with the whole size and
// truncated toward zero too.
TEST_F(LayoutTest, FractionalValuesRoundTowardZero) {
    const AxisCase cases[] = {
        {"fraction of size and offset", {Left, 0.5, Fastness, 10.7}, 0, 10},
        {"larger offset fraction", {Left, 2.9, Fastness, 10.2}, 2, 12},
        {"negative position", {Left, -2.7, Fastness, 10}, -2, 8},
        {"centre of an odd width", {Center, 0, Fastness, 20}, 40, 60},
        {"right-aligned percent stays flush", {Right, 0, Percent, 33.3}, 68, 101},
        {"left percent", {Left, 0, Percent, 33.3}, 0, 33},
        {"fractional margins", {Left, 0.5, RightWidth, 0.4}, 0, 100},
    };
    for (const AxisCase& c : cases) {
        SCOPED_TRACE(c.what);
        Area* area = TopArea("a", c.side, {Top, 0, Fastness, 10});
        Run(Rect(0, 0, 101, 100));
        EXPECT_EQ(area->Rect(), Rect(c.nearEdge, 0, c.farEdge, 10));
        orvengine::RemoveArea(area);
    }
}

TEST_F(LayoutTest, ZeroNegativeHugeAndNaNValuesStayInRange) {
    const double nan = std::nan("");
    const AxisCase cases[] = {
        {"zero size", {Left, 0, Fastness, 0}, 0, 0},
        {"negative size", {Left, 0, Fastness, -5}, 0, 0},
        {"negative size aligned right", {Right, 0, Fastness, -5}, 200, 200},
        {"margin wider than the parent", {Left, 0, RightWidth, 300}, 0, 0},
        {"leftWidth wider than the parent", {Right, 0, LeftWidth, 300}, 200, 200},
        {"negative percent", {Left, 0, Percent, -50}, 0, 0},
        {"huge size", {Left, 0, Fastness, 1e12}, 0, Max32},
        {"infinite size", {Left, 0, Fastness, Inf}, 0, Max32},
        {"huge offset", {Left, 1e15, Fastness, 10}, Max32, Max32},
        {"huge negative offset", {Left, -1e15, Fastness, 10}, Min32, Min32 + 10},
        {"infinite negative offset", {Left, -Inf, Fastness, 10}, Min32, Min32 + 10},
        {"huge size aligned right", {Right, 0, Fastness, 1e300}, 200 - Max32, 200},
        {"overflowing percent centred", {Center, 0, Percent, 1e308}, -1073741723, 1073741924},
        {"NaN offset and size", {Left, nan, Fastness, nan}, 0, 0},
        {"NaN margin", {Left, 0, RightWidth, nan}, 0, 200},
    };
    for (const AxisCase& c : cases) {
        SCOPED_TRACE(c.what);
        Area* area = TopArea("a", c.side, {Top, 0, Fastness, 10});
        Run(Rect(0, 0, 200, 100));
        EXPECT_EQ(area->Rect(), Rect(c.nearEdge, 0, c.farEdge, 10));
        orvengine::RemoveArea(area);
    }
}

TEST_F(LayoutTest, InvertedParentCountsAsEmpty) {
    Area* area = TopArea("a", {Left, 0, Percent, 100}, {Top, 0, RightWidth, 0});
    Run(Rect(100, 50, 40, 10));
    EXPECT_EQ(host->rect, Rect(100, 50, 100, 50));
    EXPECT_EQ(area->Rect(), Rect(100, 50, 100, 50));
}

TEST_F(LayoutTest, ChildAreasSitInsideTheirParentMovedByItsDisplacement) {
    Area* panel = TopArea("panel", {Left, 10, Fastness, 100}, {Top, 10, Fastness, 100});
    Area* item = ChildArea(panel, "item", {Left, 5, Fastness, 30}, {Top, 5, Fastness, 30});
    Area* inner = ChildArea(item, "inner", {Right, 0, Percent, 50}, {Bottom, 0, Percent, 50});
    panel->SetOffset(false, -10);  // scrolled 10 to the right and 20 down
    panel->SetOffset(true, -20);
    Run(Rect(0, 0, 300, 300));
    EXPECT_EQ(panel->Rect(), Rect(10, 10, 110, 110));
    EXPECT_EQ(item->Rect(), Rect(5, -5, 35, 25));
    EXPECT_EQ(inner->Rect(), Rect(20, 10, 35, 25));
}

// An area keeps the origin it was placed from in 32 bits, and one past that range whole beside
// the record: every origin reads back exactly, through copies and after going back in range.
TEST(PlacedOriginTest, KeepsEveryOriginExactlyAtTheEdgesOfTheRange) {
    constexpr int64_t Max = Max32, Min = Min32;
    struct Case {
        const char* what;
        orvengine::Origin origin;
        bool wide;
    };
    const Case cases[] = {
        {"zero", {0, 0}, false},
        {"the largest narrow values", {Max, Max}, false},
        {"the smallest narrow values", {Min + 1, Min}, false},
        {"x at the marker value", {Min, 0}, true},
        {"x past the top", {Max + 1, 0}, true},
        {"y past the top", {0, Max + 1}, true},
        {"y past the bottom", {0, Min - 1}, true},
        {"far along a long flow", {int64_t(1) << 40, -(int64_t(1) << 40)}, true},
        {"near the 64-bit ends", {INT64_MAX / 4, INT64_MIN / 4}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        orvengine::PlacedOrigin placed;
        placed.Set(c.origin);
        EXPECT_EQ(placed.Get(), c.origin);
        EXPECT_EQ(placed.IsWide(), c.wide);
        const orvengine::PlacedOrigin copy(placed);  // an area's copy takes its source's origin
        EXPECT_EQ(copy.Get(), c.origin);
        orvengine::PlacedOrigin assigned;
        assigned.Set({7, 7});
        assigned = placed;
        EXPECT_EQ(assigned.Get(), c.origin);
        placed.Set({3, -3});  // back in range: the copies keep their own
        EXPECT_EQ(placed.Get(), (orvengine::Origin{3, -3}));
        EXPECT_FALSE(placed.IsWide());
        EXPECT_EQ(copy.Get(), c.origin);
        EXPECT_EQ(assigned.Get(), c.origin);
    }
}

// A child placed while its parent's children count from past the 32-bit range follows its parent
// by the whole distance when the parent comes back: the rectangle a host reads is the one 64-bit
// arithmetic gives, held to the 32-bit range.
TEST_F(LayoutTest, ChildFollowsItsParentFromAnOriginPastThe32BitRange) {
    struct Case {
        const char* what;
        Rect parent;
        int horOffset, verOffset;
    };
    const Case cases[] = {
        {"in range", Rect(10, 20, 30, 40), -5, 5},
        {"right at the top", Rect(Max32 - 10, 0, Max32, 10), 10, 0},
        {"past the top", Rect(Max32 - 10, Max32 - 10, Max32, Max32), Max32, Max32},
        {"at the bottom marker", Rect(Min32, 0, Min32 + 10, 10), 0, 0},
        {"past the bottom", Rect(Min32, Min32, Min32 + 10, Min32 + 10), Min32, Min32},
    };
    const Rect placed(100, -100, 200, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Area* parent = TopArea("parent", {Left, 0, Fastness, 10}, {Top, 0, Fastness, 10});
        Area* child = ChildArea(parent, "child", {Left, 0, Fastness, 10}, {Top, 0, Fastness, 10});
        parent->SetRect(c.parent);
        parent->SetOffset(false, c.horOffset);
        parent->SetOffset(true, c.verOffset);
        child->SetRect(placed);
        EXPECT_EQ(child->Rect(), placed);
        parent->SetOffset(false, 0);
        parent->SetOffset(true, 0);
        parent->SetRect(Rect(0, 0, 10, 10));
        // The parent's children now count from (0, 0): the child moved by minus the old origin.
        const int64_t dx = -(int64_t(c.parent.left) + c.horOffset), dy = -(int64_t(c.parent.top) + c.verOffset);
        const auto held = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, Min32, Max32)); };
        EXPECT_EQ(child->Rect(), Rect(held(placed.left + dx), held(placed.top + dy), held(placed.right + dx),
                                      held(placed.bottom + dy)));
        orvengine::RemoveArea(parent);
    }
}

// ---- flows ----

class FlowLayoutTest : public LayoutTest {
protected:
    // A rectangle no layout produces, to see which areas were left alone.
    static inline const Rect Untouched{-7, -7, -7, -7};
    Area* Skipped(Area* area) {
        area->SetRect(Untouched);
        return area;
    }
};

TEST_F(FlowLayoutTest, HorizontalFlowPlacesChildrenAfterEachOtherWithGap) {
    Area* row = Container(FlowType::Horizontal, 5);
    Area* a = ChildArea(row, "a", {Left, 0, Fastness, 40}, {Top, 0, Percent, 100});
    Area* hidden = Skipped(ChildArea(row, "hidden", {Left, 0, Fastness, 100}, {Top, 0, Fastness, 10}));
    Area* hiddenChild = Skipped(ChildArea(hidden, "hiddenChild", Fill, Fill));
    Area* b = ChildArea(row, "b", {Right, 3, Fastness, 60}, {Middle, 0, Fastness, 20});
    Area* pattern = Skipped(ChildArea(row, "pattern", {Left, 0, Fastness, 100}, {Top, 0, Fastness, 10}));
    Area* patternChild = Skipped(ChildArea(pattern, "patternChild", Fill, Fill));
    Area* rest = ChildArea(row, "rest", {Left, 0, RightWidth, 10}, {Bottom, 0, Fastness, 10});
    hidden->visible = false;
    pattern->templateArea = true;

    Run(Rect(0, 0, 300, 50));
    EXPECT_EQ(a->Rect(), Rect(0, 0, 40, 50));
    EXPECT_EQ(b->Rect(), Rect(48, 15, 108, 35));  // its horValue is an extra offset; alignment only across
    EXPECT_EQ(rest->Rect(), Rect(113, 40, 290, 50));  // the far margin counts from its start
    for (Area* skipped : {hidden, hiddenChild, pattern, patternChild}) {
        EXPECT_EQ(skipped->Rect(), Untouched) << skipped->name;
        EXPECT_TRUE(skipped->needResize) << skipped->name;
        EXPECT_TRUE(skipped->layout->IsChanged()) << skipped->name;
    }
}

TEST_F(FlowLayoutTest, VerticalFlowPlacesChildrenBelowEachOtherWithGap) {
    Area* column = Container(FlowType::Vertical, 4);
    Area* a = ChildArea(column, "a", {Right, 0, Percent, 50}, {Top, 0, Fastness, 30});
    Area* hidden = Skipped(ChildArea(column, "hidden", {Left, 0, Fastness, 10}, {Top, 0, Fastness, 100}));
    Area* b = ChildArea(column, "b", {Center, 0, Fastness, 10}, {Bottom, 2, Fastness, 20});
    Area* rest = ChildArea(column, "rest", Fill, {Top, 0, RightWidth, 0});
    hidden->visible = false;

    Run(Rect(0, 0, 100, 200));
    EXPECT_EQ(a->Rect(), Rect(50, 0, 100, 30));
    EXPECT_EQ(b->Rect(), Rect(45, 36, 55, 56));
    EXPECT_EQ(rest->Rect(), Rect(0, 60, 100, 200));
    EXPECT_EQ(hidden->Rect(), Untouched);
}

TEST_F(FlowLayoutTest, BothSideWrapsToANewRowAtTheRightEdge) {
    Area* grid = Container(FlowType::BothSide, 4);
    auto cell = [&](const char* name, double width, double height, double verValue = 0) {
        return ChildArea(grid, name, {Left, 0, Fastness, width}, {Top, verValue, Fastness, height});
    };
    Area* a = cell("a", 40, 10);
    Area* b = cell("b", 40, 20);
    Area* hidden = Skipped(cell("hidden", 10, 10));
    Area* c = cell("c", 40, 10);
    Area* wide = cell("wide", 120, 5);
    Area* e = cell("e", 10, 10);
    Area* f = cell("f", 10, 10, 3);
    hidden->visible = false;

    Run(Rect(0, 0, 100, 100));
    EXPECT_EQ(a->Rect(), Rect(0, 0, 40, 10));
    EXPECT_EQ(b->Rect(), Rect(44, 0, 84, 20));
    EXPECT_EQ(c->Rect(), Rect(0, 24, 40, 34));     // 88 + 40 passes 100: next row, below the tallest
    EXPECT_EQ(wide->Rect(), Rect(0, 38, 120, 43)); // too wide for any row: alone in its own
    EXPECT_EQ(e->Rect(), Rect(0, 47, 10, 57));
    EXPECT_EQ(f->Rect(), Rect(14, 50, 24, 60));    // its verValue offsets it within the row
    EXPECT_EQ(hidden->Rect(), Untouched);
}

TEST_F(FlowLayoutTest, HiddenAndTemplateTopLevelAreasAreNotLaidOut) {
    Area* hidden = Skipped(TopArea("hidden", Fill, Fill));
    Area* pattern = Skipped(TopArea("pattern", Fill, Fill));
    hidden->visible = false;
    pattern->templateArea = true;
    Run(Rect(0, 0, 100, 100));
    EXPECT_EQ(hidden->Rect(), Untouched);
    EXPECT_EQ(pattern->Rect(), Untouched);
}

// ---- auto-resize ----

TEST_F(LayoutTest, AutoResizeTakesTheChildrenExtentInTheFlowDirection) {
    struct Case {
        const char* what;
        FlowType flow;
        Rect expected;
    } cases[] = {
        {"no flow: both directions", FlowType::None, Rect(0, 0, 30, 20)},
        {"horizontal: width", FlowType::Horizontal, Rect(0, 0, 65, 100)},
        {"vertical: height", FlowType::Vertical, Rect(0, 0, 50, 35)},
        {"both sides: height of the rows", FlowType::BothSide, Rect(0, 0, 50, 35)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Area* box = TopArea("box", {Left, 0, Fastness, 50}, {Top, 0, Fastness, 100});
        box->flow = c.flow;
        box->settings.Write().gap = 5;
        box->autoResize = true;
        ChildArea(box, "a", {Left, 0, Fastness, 30}, {Top, 0, Fastness, 10});
        ChildArea(box, "b", {Left, 0, Fastness, 30}, {Top, 0, Fastness, 20});
        Run(Rect(0, 0, 300, 300));
        EXPECT_EQ(box->Rect(), c.expected);
        orvengine::RemoveArea(box);
    }
}

TEST_F(LayoutTest, AutoResizeKeepsAlignmentAndMovesChildrenAlong) {
    Area* box = TopArea("box", {Right, 10, Fastness, 200}, {Top, 0, Fastness, 50});
    box->autoResize = true;
    Area* child = ChildArea(box, "child", {Left, 5, Fastness, 20}, {Top, 5, Fastness, 10});
    Area* grandchild = ChildArea(child, "grandchild", {Left, 1, Fastness, 5}, {Top, 1, Fastness, 5});
    Run(Rect(0, 0, 300, 100));
    EXPECT_EQ(box->Rect(), Rect(265, 0, 290, 15));  // right edge stays 10 from the parent's
    EXPECT_EQ(child->Rect(), Rect(270, 5, 290, 15));
    EXPECT_EQ(grandchild->Rect(), Rect(271, 6, 276, 11));
}

TEST_F(LayoutTest, AutoResizeWithoutVisibleChildrenKeepsItsLayoutSize) {
    Area* empty = TopArea("empty", {Left, 0, RightWidth, 0}, {Top, 0, Percent, 100});
    empty->autoResize = true;
    Area* box = TopArea("box", {Left, 0, Fastness, 200}, {Top, 0, Fastness, 50});
    box->autoResize = true;
    ChildArea(box, "hidden", {Left, 0, Fastness, 10}, {Top, 0, Fastness, 10})->visible = false;
    Run(Rect(0, 0, 300, 100));
    EXPECT_EQ(empty->Rect(), Rect(0, 0, 300, 100));
    EXPECT_EQ(box->Rect(), Rect(0, 0, 200, 50));
}

// An auto-resized area moves what follows it in its parent's flow, and the parent's own
// auto-resize sees the final sizes: one pass settles it, and another changes nothing.
TEST_F(LayoutTest, NestedAutoResizeSettlesInOnePass) {
    Area* outer = TopArea("outer", {Left, 0, Fastness, 300}, {Top, 0, Fastness, 40});
    outer->flow = FlowType::Horizontal;
    outer->settings.Write().gap = 10;
    outer->autoResize = true;
    Area* inner = ChildArea(outer, "inner", {Left, 0, Fastness, 100}, {Top, 0, Percent, 100});
    inner->flow = FlowType::Horizontal;
    inner->settings.Write().gap = 2;
    inner->autoResize = true;
    ChildArea(inner, "x", {Left, 0, Fastness, 10}, {Top, 0, Fastness, 5});
    Area* y = ChildArea(inner, "y", {Left, 0, Fastness, 20}, {Top, 0, Fastness, 5});
    Area* next = ChildArea(outer, "next", {Left, 0, Fastness, 50}, {Top, 0, Fastness, 5});

    Run(Rect(0, 0, 400, 100));
    EXPECT_EQ(inner->Rect(), Rect(0, 0, 32, 40));
    EXPECT_EQ(y->Rect(), Rect(12, 0, 32, 5));
    EXPECT_EQ(next->Rect(), Rect(42, 0, 92, 5));
    EXPECT_EQ(outer->Rect(), Rect(0, 0, 92, 40));

    LayoutChanges again = Run(Rect(0, 0, 400, 100));
    EXPECT_FALSE(again.Any());
    EXPECT_EQ(outer->Rect(), Rect(0, 0, 92, 40));
}

// ---- what a pass reports and clears ----

TEST_F(LayoutTest, ReportsChangedRectanglesParentsFirstAndClearsFlags) {
    Area* row = Container(FlowType::Horizontal, 0);
    Area* a = ChildArea(row, "a", {Left, 0, Fastness, 10}, {Top, 0, Fastness, 10});
    Area* b = ChildArea(row, "b", {Left, 0, Fastness, 10}, {Top, 0, Fastness, 10});
    Area* c = ChildArea(row, "c", {Left, 0, Fastness, 10}, {Top, 0, Fastness, 10});
    Area* zero = ChildArea(row, "zero", {Left, 0, Fastness, 0}, {Top, 0, Fastness, 0});

    // A pass reports what differs from where the previous pass left each area.
    LayoutChanges first = Run(Rect(0, 0, 100, 100));
    EXPECT_EQ(Ids(first.controls), std::vector<uint64_t>{host->handle.GetId()});
    EXPECT_EQ(Ids(first.areas), (std::vector<uint64_t>{row->handle.GetId(), a->handle.GetId(), b->handle.GetId(),
                                                       c->handle.GetId(), zero->handle.GetId()}));
    EXPECT_EQ(zero->Rect(), Rect(30, 0, 30, 0));
    for (Area* area : {row, a, b, c, zero}) {
        EXPECT_FALSE(area->needResize) << area->name;
        EXPECT_FALSE(area->layout->IsChanged()) << area->name;
    }
    EXPECT_FALSE(host->layout->IsChanged());

    EXPECT_FALSE(Run(Rect(0, 0, 100, 100)).Any());

    b->layout.Write(b->handle).SetWidthValue(15);  // moves c along
    EXPECT_TRUE(b->layout->IsChanged());
    LayoutChanges third = Run(Rect(0, 0, 100, 100));
    EXPECT_TRUE(third.controls.empty());
    EXPECT_EQ(Ids(third.areas), (std::vector<uint64_t>{b->handle.GetId(), c->handle.GetId(),
                                                       zero->handle.GetId()}));
    EXPECT_FALSE(b->layout->IsChanged());
}

TEST_F(LayoutTest, LayoutAreasKeepsTheControlsRectangle) {
    Area* area = TopArea("a", {Left, 0, RightWidth, 10}, Fill);
    Control* child = NewControl("child", host);
    Apply(*child->layout, {Left, 0, Fastness, 5}, {Top, 0, Fastness, 5});
    host->rect = Rect(10, 10, 60, 60);
    LayoutChanges changes;
    orvengine::LayoutAreas(host, &changes);
    EXPECT_EQ(host->rect, Rect(10, 10, 60, 60));
    EXPECT_EQ(area->Rect(), Rect(10, 10, 50, 60));
    EXPECT_EQ(child->rect, Rect());  // child controls are not part of it
    EXPECT_EQ(Ids(changes.areas), std::vector<uint64_t>{area->handle.GetId()});
    EXPECT_TRUE(changes.controls.empty());
}

// ---- controls ----

class ControlLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.width = 400;
        window.height = 300;
        root = NewControl("root");
        Apply(*root->layout, {Left, 0, Fastness, 100}, {Top, 0, Fastness, 100});  // the window decides
        root->window = &window;
        window.root = root;  // the window destroys it
        child = NewControl("child", root);
        Apply(*child->layout, {Right, 10, Fastness, 100}, {Bottom, 10, Fastness, 50});
        grandchild = NewControl("grandchild", child);
        Apply(*grandchild->layout, {Center, 0, Percent, 50}, {Middle, 0, Percent, 50});
        background = new Area(child, "background");
        Apply(background->layout.Write(background->handle), Fill, Fill);
        orvengine::AttachTopArea(child, background);
    }

    orvengine::SkinWindow window;
    Control* root = nullptr;
    Control* child = nullptr;
    Control* grandchild = nullptr;
    Area* background = nullptr;
};

TEST_F(ControlLayoutTest, WindowLaysOutTheTreeInWindowCoordinates) {
    window.needDraw = false;
    LayoutChanges changes;
    orvengine::LayoutWindow(&window, &changes);
    EXPECT_EQ(root->rect, Rect(0, 0, 400, 300));
    EXPECT_EQ(child->rect, Rect(290, 240, 390, 290));
    EXPECT_EQ(grandchild->rect, Rect(315, 252, 365, 277));
    EXPECT_EQ(background->Rect(), Rect(290, 240, 390, 290));
    EXPECT_FALSE(window.needLayout);
    EXPECT_TRUE(window.needDraw);
    EXPECT_EQ(Ids(changes.controls), (std::vector<uint64_t>{root->handle.GetId(), child->handle.GetId(),
                                                           grandchild->handle.GetId()}));
    EXPECT_EQ(Ids(changes.areas), std::vector<uint64_t>{background->handle.GetId()});

    window.needDraw = false;
    window.needLayout = true;
    LayoutChanges again;
    orvengine::LayoutWindow(&window, &again);
    EXPECT_FALSE(again.Any());
    EXPECT_FALSE(window.needDraw);
    EXPECT_FALSE(window.needLayout);

    window.width = 500;
    window.height = -20;  // a negative size counts as 0
    orvengine::LayoutWindow(&window);
    EXPECT_EQ(root->rect, Rect(0, 0, 500, 0));
    EXPECT_EQ(child->rect, Rect(390, -60, 490, -10));
}

TEST_F(ControlLayoutTest, RelayoutKeepsTheParentsRectangle) {
    orvengine::LayoutWindow(&window);
    child->layout->SetHorValue(20);
    root->rect = Rect(0, 0, 200, 100);  // as a parent it is used, not laid out again
    LayoutChanges changes;
    orvengine::RelayoutControl(child, &changes);
    EXPECT_EQ(root->rect, Rect(0, 0, 200, 100));
    EXPECT_EQ(child->rect, Rect(80, 40, 180, 90));
    EXPECT_EQ(grandchild->rect, Rect(105, 52, 155, 77));
    EXPECT_EQ(background->Rect(), Rect(80, 40, 180, 90));
    EXPECT_EQ(changes.controls.size(), 2u);

    orvengine::RelayoutControl(root);  // the root goes back over the whole window
    EXPECT_EQ(root->rect, Rect(0, 0, 400, 300));
    EXPECT_EQ(child->rect, Rect(280, 240, 380, 290));
}

TEST_F(ControlLayoutTest, MinimumAndMaximumSizesLimitAControl) {
    child->maxWidth = 60;
    child->minHeight = 80;
    orvengine::LayoutWindow(&window);
    EXPECT_EQ(child->rect, Rect(330, 210, 390, 290));
}

TEST(LooseControlLayoutTest, ParentlessControlOrOneWithoutLayoutKeepsItsRectangle) {
    Control* loose = NewControl("loose");
    loose->rect = Rect(5, 5, 55, 55);
    auto* area = new Area(loose, "a");
    Apply(area->layout.Write(area->handle), {Left, 0, RightWidth, 5}, Fill);
    orvengine::AttachTopArea(loose, area);
    orvengine::RelayoutControl(loose);
    EXPECT_EQ(loose->rect, Rect(5, 5, 55, 55));
    EXPECT_EQ(area->Rect(), Rect(5, 5, 50, 55));

    auto* bare = new Control(nullptr, "T");  // built without a layout
    bare->rect = Rect(1, 2, 3, 4);
    orvengine::LayoutControl(bare, Rect(0, 0, 100, 100));
    EXPECT_EQ(bare->rect, Rect(1, 2, 3, 4));

    orvengine::DestroyControl(bare);
    orvengine::DestroyControl(loose);
}

TEST(LooseControlLayoutTest, NullArgumentsDoNothing) {
    orvengine::LayoutControl(nullptr, Rect(0, 0, 10, 10));
    orvengine::LayoutWindow(nullptr);
    orvengine::RelayoutControl(nullptr);
    orvengine::LayoutAreas(nullptr);
    orvengine::SkinWindow empty;
    orvengine::LayoutWindow(&empty);
    EXPECT_FALSE(empty.needLayout);
}

// ---- long flows ----

// A long flow against a plain model of its rows: random insertions, removals, size changes,
// rows hidden and shown, scrolling and a changed room, with every row's rectangle (read in a
// random order: a read places what the pass left), its cell's, the scroll extents and the rows
// a clip meets checked after each pass.
struct RowModel {
    Area* row;
    Area* cell;
    int offset;    // along the flow
    int length;    // along the flow (a share of the content when percent)
    bool percent;
    int across;    // the horValue (verValue) across the flow
    int size;      // across the flow (a share of the content when acrossPercent)
    bool visible = true;
    bool acrossPercent = false;
    int cellRight = 2;  // the cell's offset from the row's right edge
};

class LongFlowTest : public LayoutTest, public ::testing::WithParamInterface<FlowType> {
protected:
    bool Horizontal() const { return GetParam() == FlowType::Horizontal; }

    void AddRow(int index, std::mt19937& random) {
        auto pick = [&](int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); };
        RowModel model{nullptr, nullptr, pick(3), 8 + pick(20), pick(5) == 0 && !fixedRows, pick(6), 0};
        // Rows of a both-side flow are too wide to share a row.
        model.size = GetParam() == FlowType::BothSide ? 180 + pick(100) : 20 + pick(200);
        if (model.percent) model.length = 1 + pick(10);
        // Fixed rows take a share of the room across now and then, so that they follow it.
        model.acrossPercent = fixedRows && pick(3) == 0 && !acrossFixed;
        if (model.acrossPercent) model.size = GetParam() == FlowType::BothSide ? 60 + pick(40) : 20 + pick(80);
        const Side along{Left, double(model.offset), model.percent ? Percent : Fastness, double(model.length)};
        const Side across{Left, double(model.across), model.acrossPercent ? Percent : Fastness, double(model.size)};
        auto* row = new Area(host, "row");
        // A control lists a copy of its row template first and sets it up after.
        if (!setUpAfterListing) Apply(row->layout.Write(row->handle), Horizontal() ? along : across, Horizontal() ? across : along);
        container->InsertListed(row, index);
        if (setUpAfterListing) Apply(row->layout.Write(row->handle), Horizontal() ? along : across, Horizontal() ? across : along);
        model.row = row;
        model.cell = ChildArea(row, "cell", {Right, 2, Fastness, 7}, {Bottom, 1, Fastness, 5});
        rows.insert(rows.begin() + index, model);
    }

    // What the flow places: each shown row after the one before, gap apart.
    std::vector<Rect> Expected() const {
        const Rect& box = container->Rect();
        const int64_t left = int64_t(box.left) + container->Offset(false), top = int64_t(box.top) + container->Offset(true);
        const int width = box.GetWidth(), height = box.GetHeight();
        std::vector<Rect> expected;
        int64_t reached = 0;
        for (const RowModel& model : rows) {
            if (!model.visible) {
                expected.emplace_back();
                continue;
            }
            const int room = Horizontal() ? width : height, roomAcross = Horizontal() ? height : width;
            const int length = model.percent ? static_cast<int>(room * model.length / 100.0) : model.length;
            const int size = model.acrossPercent ? static_cast<int>(roomAcross * model.size / 100.0) : model.size;
            if (Horizontal()) {
                const int32_t x = static_cast<int32_t>(left + reached + model.offset), y = static_cast<int32_t>(top + model.across);
                expected.emplace_back(x, y, x + length, y + size);
            } else {
                const int32_t x = static_cast<int32_t>(left + model.across), y = static_cast<int32_t>(top + reached + model.offset);
                expected.emplace_back(x, y, x + size, y + length);
            }
            reached += model.offset + length + kGap;
        }
        return expected;
    }

    void ExpectRows(std::mt19937& random, const std::string& step) {
        SCOPED_TRACE(step);
        const std::vector<Rect> expected = Expected();
        std::vector<size_t> order(rows.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::shuffle(order.begin(), order.end(), random);
        int64_t farAlong = INT64_MIN, farAcross = INT64_MIN;
        for (size_t i : order) {
            if (!rows[i].visible) continue;
            const Rect& want = expected[i];
            ASSERT_EQ(rows[i].row->Rect(), want) << "row " << i;
            const int cellRight = rows[i].cellRight;
            ASSERT_EQ(rows[i].cell->Rect(), Rect(want.right - 7 - cellRight, want.bottom - 6, want.right - cellRight, want.bottom - 1))
                << "row " << i;
            farAlong = std::max<int64_t>(farAlong, Horizontal() ? want.right : want.bottom);
            farAcross = std::max<int64_t>(farAcross, Horizontal() ? want.bottom : want.right);
        }
        // The scroll extents: from the unscrolled origin to the farthest edge.
        const Rect& box = container->Rect();
        const int64_t originX = int64_t(box.left) + container->Offset(false), originY = int64_t(box.top) + container->Offset(true);
        const int64_t farX = Horizontal() ? farAlong : farAcross, farY = Horizontal() ? farAcross : farAlong;
        EXPECT_EQ(orvengine::ExtentOf(container, false).content, farX == INT64_MIN ? 0 : std::max<int64_t>(farX - originX, 0));
        EXPECT_EQ(orvengine::ExtentOf(container, true).content, farY == INT64_MIN ? 0 : std::max<int64_t>(farY - originY, 0));
        // The rows a clip meets: from the first ending past its start to the last starting before its end.
        for (int probe = 0; probe < 4; ++probe) {
            const int from = static_cast<int>(random() % 900) - 100, to = from + static_cast<int>(random() % 200);
            std::vector<Area*> want;
            for (size_t i = 0; i < rows.size(); ++i) {
                if (!rows[i].visible) continue;
                const Rect& r = expected[i];
                const int start = Horizontal() ? r.left : r.top, end = Horizontal() ? r.right : r.bottom;
                if (end > from && start < to) want.push_back(rows[i].row);
            }
            const Rect clip = Horizontal() ? Rect(from, 0, to, 1) : Rect(0, from, 1, to);
            orvengine::FlowSpan span;
            // A short flow is walked whole: it has neither an index nor a flow placed on demand.
            if (!orvengine::FindFlowSpan(*container, clip, span)) {
                ASSERT_LT(rows.size(), 32u) << "a long flow to be searched";
                break;
            }
            EXPECT_EQ(span.areas, want) << from << ".." << to;
        }
        ExpectHits(expected);
    }

    // A point at the near corner of each row in view hits that row (its cell lies at the far one).
    void ExpectHits(const std::vector<Rect>& expected) const {
        const Rect& box = container->Rect();
        for (size_t i = 0; i < rows.size(); ++i) {
            const Rect& r = expected[i];
            if (!rows[i].visible || r.IsEmpty() || !box.PtInRect(r.left, r.top)) continue;
            ASSERT_EQ(orvengine::AreaAt(host, r.left, r.top), rows[i].row) << "hit at row " << i;
        }
    }

    // How far the shown rows reach along the flow from the content's start in a room of that
    // length along it (0 for none).
    int64_t ExpectedLength(int room) const {
        int64_t reached = 0, far = 0;
        for (const RowModel& model : rows) {
            if (!model.visible) continue;
            const int length = model.percent ? static_cast<int>(room * model.length / 100.0) : model.length;
            far = reached + model.offset + length;
            reached = far + kGap;
        }
        return far;
    }

    void RemoveRow(size_t index) {
        ASSERT_EQ(container->RemoveListedAt(static_cast<int>(index)), rows[index].row);
        orvengine::DestroyDetached(rows[index].row);
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(index));
    }

    // The sum of the shown rows' advances (rows of fixed lengths).
    int64_t ExpectedAdvance() const {
        int64_t sum = 0;
        for (const RowModel& model : rows)
            if (model.visible) sum += model.offset + model.length + kGap;
        return sum;
    }

    // 300 random changes, each followed by a pass and a check of every row against the model:
    // of a flow of 60 rows, or (RandomSteps) of the container as it is.
    void RandomChanges(std::mt19937& random);
    void RandomSteps(std::mt19937& random, Rect where);
    // Rows taken away at either end until the flow fits its room and a few more, then rows
    // added at either end until it overflows well past a long flow again, cycles times, each
    // step (one row, or now and then a run of them) followed by a pass and a check of every
    // row. While the rows overflow the room along the flow, a bar takes kBar pixels of the room
    // across (the right edge; in a horizontal flow the bottom), and the displacement is kept in
    // range, as the engine's scroll bars do.
    void FitAndOverflow(std::mt19937& random, int cycles);
    static constexpr int kBar = 15;

    static constexpr int kGap = 3;
    Area* container = nullptr;
    std::vector<RowModel> rows;
    bool fixedRows = false;    // no row takes a share of the content along the flow
    bool roomOneWay = false;   // the room changes in one direction at a time
    bool acrossFixed = false;  // no row takes a share of the room across the flow
    bool setUpAfterListing = false;  // rows get their layouts after they are listed
    bool cellChanges = false;  // cells move within their rows now and then
};

TEST_P(LongFlowTest, RandomChangesMatchAPlainModel) {
    std::mt19937 random(1216);
    RandomChanges(random);
}

// Rows of fixed lengths keep their advances when only the room across the flow changes (as when a
// scroll bar appears); their rectangles and the extents still follow the new room.
TEST_P(LongFlowTest, FixedRowsFollowTheRoomAcrossTheFlow) {
    std::mt19937 random(1217);
    fixedRows = true;
    roomOneWay = true;
    RandomChanges(random);
}

// Rows filled into a long flow after a pass get their advances as they come (set up after they
// are listed, as a control sets up its rows, the flow starting on demand as it grows long
// enough): the sums are exact before the next pass and no row is left for it to visit. Rows of
// fixed width keep their advances and reaches when the room across changes (a scroll bar that
// appears), and stay exact through random changes after.
TEST_P(LongFlowTest, RowsFilledAfterAPassHaveTheirAdvancesAsTheyCome) {
    std::mt19937 random(1218);
    fixedRows = acrossFixed = roomOneWay = setUpAfterListing = cellChanges = true;
    container = Container(GetParam(), kGap);
    Rect where(10, 20, 310, 420);
    Run(where);
    for (int i = 0; i < 500; ++i) AddRow(i, random);
    ASSERT_TRUE(OnDemandFlowOf(container) && OnDemandFlowOf(container)->active) << "placed on demand before the pass";
    EXPECT_TRUE(OnDemandFlowOf(container)->dirty.empty()) << "rows left for the pass";
    EXPECT_EQ(container->children.TotalAdvance(), ExpectedAdvance());
    Run(where);
    ExpectRows(random, "after the fill");
    where = Horizontal() ? Rect(10, 20, 310, 400) : Rect(10, 20, 290, 420);
    Run(where);
    EXPECT_FALSE(OnDemandFlowOf(container)->reachStale) << "reaches computed again";
    ExpectRows(random, "narrowed across");
    RandomSteps(random, where);
}

void LongFlowTest::RandomChanges(std::mt19937& random) {
    container = Container(GetParam(), kGap);
    for (int i = 0; i < 60; ++i) AddRow(i, random);
    RandomSteps(random, Rect(10, 20, 310, 420));
}

void LongFlowTest::RandomSteps(std::mt19937& random, Rect where) {
    auto pick = [&](int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); };
    for (int step = 0; step < 300; ++step) {
        const int kind = pick(100);
        std::string what;
        if (kind < 30) {
            const int index = pick(static_cast<int>(rows.size()) + 1);
            what = "insert at " + std::to_string(index);
            AddRow(index, random);
        } else if (kind < 50 && rows.size() > 40) {
            const int index = pick(static_cast<int>(rows.size()));
            what = "remove at " + std::to_string(index);
            ASSERT_EQ(container->RemoveListedAt(index), rows[static_cast<size_t>(index)].row);
            orvengine::DestroyDetached(rows[static_cast<size_t>(index)].row);
            rows.erase(rows.begin() + index);
        } else if (kind < 65) {
            RowModel& model = rows[static_cast<size_t>(pick(static_cast<int>(rows.size())))];
            model.length = model.percent ? 1 + pick(10) : pick(30);
            what = "length " + std::to_string(model.length);
            if (Horizontal()) model.row->layout.Write(model.row->handle).SetWidthValue(model.length);
            else model.row->layout.Write(model.row->handle).SetHeightValue(model.length);
        } else if (kind < 80) {
            RowModel& model = rows[static_cast<size_t>(pick(static_cast<int>(rows.size())))];
            model.visible = !model.visible;
            what = model.visible ? "show" : "hide";
            model.row->SetInfoAttr("visible", CORVValue(model.visible));
        } else if (kind < 90) {
            what = "scroll";
            container->SetOffset(!Horizontal(), -pick(400));
        } else if (kind < 95) {
            what = "room";
            const int way = roomOneWay ? pick(2) : 2;  // 0 across, 1 along, 2 both
            const bool widthChanges = way == 2 || (way == 0) != Horizontal(), heightChanges = way == 2 || (way == 1) != Horizontal();
            where = Rect(10, 20, widthChanges ? 310 + pick(40) : where.right, heightChanges ? 420 + pick(40) : where.bottom);
        } else if (cellChanges && kind >= 97) {
            RowModel& model = rows[static_cast<size_t>(pick(static_cast<int>(rows.size())))];
            model.cellRight = pick(10);
            what = "cell " + std::to_string(model.cellRight);
            model.cell->layout.Write(model.cell->handle).SetHorValue(model.cellRight);
        } else {
            what = "nothing";
        }
        Run(where);
        ASSERT_TRUE(OnDemandFlowOf(container) && OnDemandFlowOf(container)->active) << "placed on demand";
        ExpectRows(random, "step " + std::to_string(step) + ": " + what);
        if (HasFatalFailure()) return;
    }
}

// A long flow emptied at its ends until it fits (the bar goes and the flow is short), then
// refilled at its ends until it overflows again (the bar comes back and the flow is long again):
// the rows that stayed are placed by the flow they are in now, not where a flow before left them.
TEST_P(LongFlowTest, RowsStayInPlaceAsTheFlowFitsAndOverflowsAgain) {
    std::mt19937 random(1219);
    container = Container(GetParam(), kGap);
    for (int i = 0; i < 60; ++i) AddRow(i, random);
    FitAndOverflow(random, 4);
}

// The same for rows set up after they are listed, as a list fills them, and rows that keep their
// length across (their advances and reaches stay when the bar comes and goes).
TEST_P(LongFlowTest, RowsFilledAsTheyComeStayInPlaceAsTheFlowFitsAndOverflowsAgain) {
    std::mt19937 random(1220);
    fixedRows = acrossFixed = setUpAfterListing = cellChanges = true;
    container = Container(GetParam(), kGap);
    Run(Rect(10, 20, 310, 420));
    for (int i = 0; i < 60; ++i) AddRow(i, random);
    FitAndOverflow(random, 4);
}

void LongFlowTest::FitAndOverflow(std::mt19937& random, int cycles) {
    auto pick = [&](int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); };
    const Rect full(10, 20, 310, 420);
    bool barShown = false;
    auto pass = [&](const std::string& what) {
        // The room along the flow is the same with or without the bar: whether the rows overflow
        // it follows from the model alone.
        const int room = Horizontal() ? full.GetWidth() : full.GetHeight();
        barShown = ExpectedLength(room) > room;
        const Rect where = !barShown ? full : Horizontal() ? Rect(10, 20, 310, 420 - kBar) : Rect(10, 20, 310 - kBar, 420);
        const int lowest = static_cast<int>(std::min<int64_t>(0, room - ExpectedLength(room)));
        container->SetOffset(!Horizontal(), std::clamp(container->Offset(!Horizontal()), lowest, 0));
        Run(where);
        ExpectRows(random, what + (barShown ? ", bar shown" : ", no bar") + " at " + std::to_string(rows.size()) + " rows");
    };
    pass("filled");
    container->SetOffset(!Horizontal(), INT32_MIN / 2);  // scrolled to the end
    pass("scrolled to the end");
    for (int cycle = 0; cycle < cycles && !HasFatalFailure(); ++cycle) {
        const std::string round = "cycle " + std::to_string(cycle) + ": ";
        // Mostly one row a step, now and then a run of them before the pass (a fill).
        auto run = [&](int most) { return pick(4) == 0 ? 1 + pick(most) : 1; };
        for (int after = 3; after > 0 && !rows.empty() && !HasFatalFailure();) {
            const bool top = pick(3) != 0;  // mostly from the top, as a log trims its oldest lines
            for (int n = run(8); n > 0 && !rows.empty() && !HasFatalFailure(); --n) RemoveRow(top ? 0 : rows.size() - 1);
            pass(round + "removed at the " + (top ? "top" : "end"));
            if (!barShown) --after;
        }
        while ((rows.size() < 70 || !barShown) && !HasFatalFailure()) {
            const bool top = pick(3) != 0;
            for (int n = run(40); n > 0; --n) {
                const size_t at = top ? 0 : rows.size();
                AddRow(static_cast<int>(at), random);
                if (pick(8) == 0) rows[at].row->SetInfoAttr("visible", CORVValue(rows[at].visible = false));
            }
            pass(round + "inserted at the " + (top ? "top" : "end"));
        }
    }
}

// Rows of a both-side flow that each stood alone in their row share rows once the room widens
// enough: the flow is placed whole again.
TEST_F(LayoutTest, LongRowsThatCanShareARowAfterTheRoomWidensArePlacedSideBySide) {
    Area* flow = Container(FlowType::BothSide, 4);
    Run(Rect(0, 0, 300, 400));
    for (int i = 0; i < 40; ++i) ChildArea(flow, "row", {Left, 0, Fastness, 180}, {Top, 0, Fastness, 10});
    ASSERT_TRUE(OnDemandFlowOf(flow) && OnDemandFlowOf(flow)->active);
    Run(Rect(0, 0, 300, 400));
    EXPECT_EQ(flow->ListedAt(1)->Rect(), Rect(0, 14, 180, 24));
    Run(Rect(0, 0, 380, 400));  // 180 + 4 + 180 fit
    EXPECT_FALSE(OnDemandFlowOf(flow));
    EXPECT_EQ(flow->ListedAt(1)->Rect(), Rect(184, 0, 364, 10));
    EXPECT_EQ(flow->ListedAt(2)->Rect(), Rect(0, 14, 180, 24));
}

// A row that changed in one long flow and moved to another before a pass is placed by its new one.
TEST_F(LayoutTest, RowMovedBetweenLongFlowsIsPlacedInItsNewOne) {
    Area* first = TopArea("first", Fill, Fill);
    Area* second = TopArea("second", {Left, 100, Fastness, 50}, {Top, 10, Fastness, 300});
    for (Area* flow : {first, second}) {
        flow->flow = FlowType::Vertical;
        flow->settings.Write().gap = 1;
        for (int i = 0; i < 40; ++i) ChildArea(flow, "row", {Left, 0, Fastness, 20}, {Top, 0, Fastness, 10});
    }
    Run(Rect(0, 0, 400, 400));
    ASSERT_TRUE(OnDemandFlowOf(first) && OnDemandFlowOf(second));
    Area* moved = first->ListedAt(3);
    moved->layout.Write(moved->handle).SetHeightValue(25);  // waits in the first flow's list of changed rows
    second->InsertListed(moved, 5);
    Run(Rect(0, 0, 400, 400));
    EXPECT_EQ(moved->Rect(), Rect(100, 10 + 5 * 11, 120, 10 + 5 * 11 + 25));
    EXPECT_EQ(second->ListedAt(6)->Rect(), Rect(100, 10 + 5 * 11 + 26, 120, 10 + 5 * 11 + 36));
    EXPECT_EQ(first->ListedAt(3)->Rect(), Rect(0, 33, 20, 43));
}

// A long flow placed whole (each row fits itself to its cell, so the pass places every row): the
// rows a clip meets, found by where the rows end, the extent along the flow and the hits agree
// with the rows' own rectangles through random insertions, removals, cells that grow and shrink,
// rows hidden and shown, rows listed twice, templates among them, scrolling and a changed room.
// (Rows of a both-side flow are as high as each other, so several share a row in order.)
TEST_P(LongFlowTest, AFlowPlacedWholeFindsItsRowsByWhereTheyEnd) {
    std::mt19937 random(1221);
    auto pick = [&](int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); };
    const bool rowsShareLines = GetParam() == FlowType::BothSide;
    container = Container(GetParam(), kGap);
    auto cellSide = [&](bool across) {
        const bool fixed = rowsShareLines && !across;
        return Side{Left, 2, Fastness, double(fixed ? 12 : 4 + pick(40))};
    };
    auto addRow = [&](int index) {
        auto* row = new Area(host, "row");
        row->autoResize = true;
        const Side offset{Left, double(rowsShareLines ? 0 : pick(4)), Fastness, 0};
        Apply(row->layout.Write(row->handle), Horizontal() ? offset : Side{}, Horizontal() ? Side{} : offset);
        container->InsertListed(row, index);
        ChildArea(row, "cell", cellSide(!Horizontal()), cellSide(Horizontal()));
    };
    for (int i = 0; i < 60; ++i) addRow(i);
    const bool vertical = !Horizontal();
    Rect where(10, 20, 310, 420);
    for (int step = 0; step < 300 && !HasFatalFailure(); ++step) {
        const int kind = pick(100), listed = container->ListedCount();
        if (kind < 30) {
            addRow(pick(listed + 1));
        } else if (kind < 50 && listed > 40) {
            Area* gone = container->RemoveListedAt(pick(listed));
            if (gone && !gone->parent) orvengine::DestroyDetached(gone);
        } else if (kind < 65) {
            Area* row = container->ListedAt(pick(listed));
            Area* cell = row->ListedAt(0);
            Apply(cell->layout.Write(cell->handle), cellSide(!Horizontal()), cellSide(Horizontal()));
            cell->NoteChange();
        } else if (kind < 80) {
            container->ListedAt(pick(listed))->SetInfoAttr("visible", CORVValue(pick(2) == 0));
        } else if (kind < 90) {
            container->SetOffset(vertical, -pick(400));
        } else if (kind < 93) {
            container->InsertListed(container->ListedAt(pick(listed)), pick(listed + 1));  // a second entry
        } else if (kind < 96) {
            auto* pattern = new Area(host, "pattern");
            pattern->templateArea = true;
            container->InsertListed(pattern, pick(listed + 1));
        } else {
            where = Rect(10, 20, 310 + pick(40), 420 + pick(40));
        }
        Run(where);
        SCOPED_TRACE("step " + std::to_string(step));
        std::vector<Area*> shown;
        bool ordered = true;
        int64_t farEnd = INT64_MIN;
        for (Area* child : container->children) {
            if (!child->visible || child->templateArea) continue;
            const Rect& r = child->Rect();
            if (!shown.empty()) {
                const Rect& before = shown.back()->Rect();
                ordered = ordered && (vertical ? r.top >= before.top && r.bottom >= before.bottom
                                               : r.left >= before.left && r.right >= before.right);
            }
            shown.push_back(child);
            farEnd = std::max<int64_t>(farEnd, vertical ? r.bottom : r.right);
        }
        const Rect& box = container->Rect();
        const int64_t origin = vertical ? int64_t(box.top) + container->Offset(true) : int64_t(box.left) + container->Offset(false);
        EXPECT_EQ(orvengine::ExtentOf(container, vertical).content, std::max<int64_t>(farEnd - origin, 0));
        for (int probe = 0; probe < 4; ++probe) {
            const int from = pick(1000) - 200, to = from + pick(200);
            std::vector<Area*> want;
            for (Area* child : shown) {
                const Rect& r = child->Rect();
                if ((vertical ? r.bottom : r.right) > from && (vertical ? r.top : r.left) < to) want.push_back(child);
            }
            orvengine::FlowSpan span;
            const bool found = orvengine::FindFlowSpan(*container, vertical ? Rect(0, from, 1, to) : Rect(from, 0, to, 1), span);
            ASSERT_EQ(found, shown.size() >= 32 && ordered) << shown.size() << " rows shown";
            if (found) {
                EXPECT_EQ(span.areas, want) << from << ".." << to;
            }
        }
        for (Area* child : shown) {
            const Rect& r = child->Rect();
            if (!r.IsEmpty() && box.PtInRect(r.left, r.top)) {
                ASSERT_EQ(orvengine::AreaAt(host, r.left, r.top), child);
            }
        }
    }
}

// A rectangle set on a row of a flow placed whole (as a drag moves one) counts at once, before
// the next pass: a clip just past where the row ended meets it.
TEST_F(LayoutTest, ARowsRectangleSetFromOutsideCountsBeforeTheNextPass) {
    Area* container = Container(FlowType::Vertical, 2);
    for (int i = 0; i < 40; ++i) {
        auto* row = new Area(host, "row");
        row->autoResize = true;
        container->InsertListed(row, i);
        ChildArea(row, "cell", {Left, 0, Fastness, 50}, {Top, 0, Fastness, 10});
    }
    Run(Rect(0, 0, 200, 300));
    Area* row = container->ListedAt(1);
    const Rect before = row->Rect();
    row->SetRect(Rect(before.left, before.top, before.right, before.bottom + 15));
    orvengine::FlowSpan span;
    const bool found = orvengine::FindFlowSpan(*container, Rect(0, before.bottom, 1, before.bottom + 1), span);
    if (found) {
        EXPECT_NE(std::find(span.areas.begin(), span.areas.end(), row), span.areas.end());
    }
    EXPECT_EQ(orvengine::AreaAt(host, 5, before.bottom), row);  // in the gap below the row's old end
}

INSTANTIATE_TEST_SUITE_P(Flows, LongFlowTest,
                         ::testing::Values(FlowType::Vertical, FlowType::Horizontal, FlowType::BothSide),
                         [](const auto& info) {
                             return std::string(info.param == FlowType::Vertical     ? "Vertical"
                                                : info.param == FlowType::Horizontal ? "Horizontal"
                                                                                     : "BothSide");
                         });

}  // namespace

namespace {

// A layout keeps its four values with their fractions and gives their integer form (toward zero,
// held in range, NaN as 0) in GetRelayout; alignments and space types out of range are held at
// the nearest one; SetRelayout and CopyFrom take every value.
TEST(LayoutRecordTest, KeepsEveryValueAndGivesItsIntegerForm) {
    struct Case {
        const char* what;
        int align, spaceType;
        double value, size;
        int32_t valuePixels, sizePixels;
        int alignKept, spaceTypeKept;
    };
    const Case cases[] = {
        {"fractions", Center, Percent, 2.9, 33.3, 2, 33, Center, Percent},
        {"negative fractions", Right, RightWidth, -2.7, -0.5, -2, 0, Right, RightWidth},
        {"huge values", Left, LeftWidth, 1e15, -1e300, Max32, Min32, Left, LeftWidth},
        {"infinite and NaN", Left, Fastness, -Inf, std::nan(""), Min32, 0, Left, Fastness},
        {"alignment and space type past the last", 7, 9, 1, 1, 1, 1, Right, RightWidth},
        {"alignment and space type below the first", -4, -1, 0, 0, 0, 0, Left, Fastness},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRelativeLayout layout{ORV::ORVJSObject()};
        Apply(layout, {c.align, c.value, c.spaceType, c.size}, {c.align, c.value, c.spaceType, c.size});
        EXPECT_EQ(layout.GetHorAlign(), c.alignKept);
        EXPECT_EQ(layout.GetVerSpaceType(), c.spaceTypeKept);
        if (!std::isnan(c.size)) {
            EXPECT_EQ(layout.GetWidthValue(), c.size);
        }
        EXPECT_EQ(layout.GetHorValue(), c.value);
        const ORV::ORVReLayout pixels = layout.GetRelayout();
        EXPECT_EQ(pixels.horAlign, c.alignKept);
        EXPECT_EQ(pixels.verAlign, c.alignKept);
        EXPECT_EQ(pixels.horSpaceType, c.spaceTypeKept);
        EXPECT_EQ(pixels.verSpaceType, c.spaceTypeKept);
        EXPECT_EQ(pixels.horValue, c.valuePixels);
        EXPECT_EQ(pixels.verValue, c.valuePixels);
        EXPECT_EQ(pixels.widthValue, c.sizePixels);
        EXPECT_EQ(pixels.heightValue, c.sizePixels);

        CRelativeLayout copy{ORV::ORVJSObject()};
        copy.CopyFrom(layout);
        EXPECT_EQ(copy.GetHorValue(), layout.GetHorValue());  // fractions included
        EXPECT_EQ(copy.GetVerAlign(), c.alignKept);
        EXPECT_EQ(copy.GetRelayout().widthValue, c.sizePixels);
        CRelativeLayout fromPixels{ORV::ORVJSObject()};
        fromPixels.SetRelayout(pixels);
        EXPECT_EQ(fromPixels.GetRelayout().horValue, c.valuePixels);
        EXPECT_EQ(fromPixels.GetRelayout().heightValue, c.sizePixels);
        EXPECT_EQ(fromPixels.GetHorSpaceType(), c.spaceTypeKept);
    }
}

}  // namespace
