// Area trees at run time, live child lists, scrolling with the engine's scroll bars, release
// notifications and drawing at scale: the test plug-in's list (a 200 x 300 area "List" of
// 50-pixel rows cloned from its template row "Row", with "useScrollBar") and its scroll-bar
// stand-in, in offscreen skin windows driven by injected input.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "LogEntries.h"
#include "ProbeCtrls.h"
#include "SnapshotCompare.h"
#include "orv/JsCppAPIs.h"
#include "orvengine/Inspect.h"

namespace {

using ORV::StrWrapper;
using Names = std::vector<std::string>;
using logtest::IndexOf;

long Count(const std::vector<std::string>& log, const std::string& entry) {
    return std::count(log.begin(), log.end(), entry);
}

// Lines of the render log that draw a text graphic of the named area.
long TextDraws(const std::string& area) {
    long count = 0;
    for (const std::string& line : orvengine::RenderLog())
        if (line.rfind("Text area=" + area + " ", 0) == 0) ++count;
    return count;
}

long TextDrawsOfRows() {
    long count = 0;
    for (const std::string& line : orvengine::RenderLog())
        if (line.rfind("Text area=R", 0) == 0) ++count;
    return count;
}

class AreaTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(orvengine::LoadPlugIn(ORV_TEST_PLUGIN)) << orvengine::LastError();
        probe::ClearLog();
        window = orvengine::CreateTestWindow(600, 500);
        handle = orvengine::AddControl(window, {}, "ORVProbeList", "list");
        ASSERT_FALSE(handle.IsNull()) << orvengine::LastError();
        ctrl = ORV::CCtrlBase(handle);
        list = ctrl.GetArea(StrWrapper("List"), 6);
        row = ctrl.GetArea(StrWrapper("Row"), 6);
        ASSERT_FALSE(list.GetJSObject().IsNull());
        ASSERT_FALSE(row.GetJSObject().IsNull());
    }
    void TearDown() override {
        orvengine::RecordRenderCalls(false);
        orvengine::ClearRenderLog();
        orvengine::DestroyWindow(window);
    }

    ORV::CArea Clone(const std::string& name, int position = -1) {
        return row.Clone(handle, StrWrapper(name), list, false, position);
    }
    // Rows "R0" ... laid out and drawn.
    void AddRows(int count) {
        for (int i = 0; i < count; ++i) Clone("R" + std::to_string(i));
        orvengine::RunWindowWork(window);
    }
    Names Children() { return orvengine::ChildAreaNames(handle, "List"); }
    ORV::Rect Rect(const char* area) { return orvengine::AreaRect(handle, area); }
    ORV::CCtrlBase Bar() { return list.GetVerScrollBar(handle); }

    ORV::ORVJSObject window, handle;
    ORV::CCtrlBase ctrl;
    ORV::CArea list, row;
};

// ---- clones and deletions ----

TEST_F(AreaTreeTest, ClonesArePlacedAmongTheListedChildren) {
    for (const char* name : {"A", "B", "C"}) Clone(name);
    ORV::CArea added = Clone("new", 1);
    EXPECT_EQ(Children(), (Names{"A", "new", "B", "C"}));  // the template is not listed
    EXPECT_EQ(added.GetAreaIndexInParent(handle, 3), 1);
    EXPECT_TRUE(added.IsCloneArea(handle));
    EXPECT_FALSE(row.IsCloneArea(handle));
    EXPECT_EQ(list.GetChildAreaCount(handle), 4);
    EXPECT_EQ(list.GetChildAreaByIndex(handle, 2, 3).GetName(list.GetChildAreaByIndex(handle, 2, 3).GetJSObject()).ToStdString(), "B");
    // -1, past the end and negative positions append.
    Clone("D", -1);
    Clone("E", 99);
    Clone("F", -7);
    EXPECT_EQ(Children(), (Names{"A", "new", "B", "C", "D", "E", "F"}));

    list.DeleteAreaByIndex(handle, 1, 3);
    list.DeleteAreaByName(handle, StrWrapper("E"), 6);
    EXPECT_EQ(Children(), (Names{"A", "B", "C", "D", "F"}));
    EXPECT_TRUE(added.GetJSObject().IsNull());  // deleted areas are gone
    EXPECT_EQ(added.GetAreaIndexInParent(handle, 3), -1);

    // DeleteAllAreas keeps the template, so cloning still works.
    list.DeleteAllAreas(handle, 6);
    EXPECT_TRUE(Children().empty());
    ASSERT_FALSE(row.GetJSObject().IsNull());
    Clone("G");
    EXPECT_EQ(Children(), (Names{"G"}));
    // Empty and foreign handles do nothing.
    EXPECT_TRUE(ORV::CArea().Clone(handle, StrWrapper("x"), list, false, -1).GetJSObject().IsNull());
    EXPECT_TRUE(row.Clone(handle, StrWrapper("x"), ORV::CArea(), false, -1).GetJSObject().IsNull());
}

// GetNeedResize tells whether the last layout placed an area: a hidden row (or one inside a
// hidden parent) and a template keep stale rectangles and answer false.
TEST_F(AreaTreeTest, NeedResizeAnswersWhetherTheLastLayoutPlacedTheArea) {
    AddRows(3);
    ORV::CArea shown = list.GetChildAreaByIndex(handle, 0, 3);
    ORV::CArea hidden = list.GetChildAreaByIndex(handle, 1, 3);
    hidden.SetVisible(handle, false);
    orvengine::RunWindowWork(window);
    EXPECT_TRUE(shown.GetNeedResize(handle));
    EXPECT_FALSE(hidden.GetNeedResize(handle));
    EXPECT_FALSE(row.GetNeedResize(handle));
    list.SetVisible(handle, false);
    orvengine::RunWindowWork(window);
    EXPECT_FALSE(shown.GetNeedResize(handle));
    EXPECT_FALSE(ORV::CArea().GetNeedResize(handle));
}

TEST_F(AreaTreeTest, AClonesReferenceFollowsItsProperty) {
    ORV::CArea a = Clone("A");
    auto fillOf = [&](const ORV::CArea& area) {
        return ORV::CRectangleGraphic(area.GetGraphicByStateAndName(handle, StrWrapper("fill"), StrWrapper("normal"),
                                                                   StrWrapper("DefaultValue")));
    };
    EXPECT_EQ(fillOf(a).GetColor(handle), ORV::Color(0xd0, 0xe0, 0xf0, 0xff));
    ctrl.SetPropValue(StrWrapper("sRowFill"), CORVValue("0xff112233"), true);
    EXPECT_EQ(fillOf(a).GetColor(handle), ORV::Color(0x11, 0x22, 0x33, 0xff));
    // A clone of the clone keeps following it; a deleted clone's references go with it.
    ORV::CArea b = a.Clone(handle, StrWrapper("B"), list, false, -1);
    list.DeleteAreaByIndex(handle, 0, 3);
    ctrl.SetPropValue(StrWrapper("sRowFill"), CORVValue("0xff445566"), true);
    EXPECT_EQ(fillOf(b).GetColor(handle), ORV::Color(0x44, 0x55, 0x66, 0xff));
}

// Clones inserted anywhere and rows deleted anywhere, against a vector of names: after each
// change the count, every row by position, each row's position in its parent, its rectangle and
// the rows a rectangle meets are those of the vector (the list is long enough to be a long list).
TEST_F(AreaTreeTest, RandomInsertionsAndDeletionsKeepPositionsAndRectangles) {
    AddRows(120);
    Names expected;
    for (int i = 0; i < 120; ++i) expected.push_back("R" + std::to_string(i));
    const int top = Rect("List").top;
    std::mt19937 random(7);
    auto pick = [&](size_t below) { return static_cast<int>(random() % below); };
    for (int step = 0; step < 300; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        if (pick(2) == 0 || expected.empty()) {
            const int at = pick(expected.size() + 1);
            const std::string name = "N" + std::to_string(step);
            Clone(name, at);
            expected.insert(expected.begin() + at, name);
        } else {
            const int at = pick(expected.size());
            list.DeleteAreaByIndex(handle, at, 3);
            expected.erase(expected.begin() + at);
        }
        if (step % 3 == 0) orvengine::RunWindowWork(window);  // some changes after a frame
        ASSERT_EQ(list.GetChildAreaCount(handle), static_cast<int>(expected.size()));
        ASSERT_EQ(Children(), expected);
        for (int i = 0; i < static_cast<int>(expected.size()); ++i) {
            ORV::CArea child = list.GetChildAreaByIndex(handle, i, 3);
            ASSERT_EQ(child.GetName(child.GetJSObject()).ToStdString(), expected[i]) << i;
            ASSERT_EQ(child.GetAreaIndexInParent(handle, 3), i);
            ASSERT_EQ(Rect(expected[i].c_str()).top, top + 50 * i) << expected[i];
        }
        int first = -1, count = -1;
        list.GetChildAreasInRect(handle, ORV::Rect(0, top + 75, 200, top + 175), &first, &count);
        const int rows = static_cast<int>(expected.size());
        EXPECT_EQ(first, std::min(1, rows));
        EXPECT_EQ(count, std::clamp(rows - 1, 0, 3));
    }
    list.DeleteAllAreas(handle, 6);
    EXPECT_EQ(list.GetChildAreaCount(handle), 0);
    EXPECT_TRUE(Children().empty());
    Clone("again");
    EXPECT_EQ(Rect("again").top, top);
}

// A long list against a vector of its rows as the bar goes and comes back: scrolled to its end,
// emptied at either end until its rows fit (the bar hides, the rows take the bar's room) and a
// few more, then refilled at either end until they overflow well past a long flow again, some
// times over, one row a step or now and then a run of them. After every step each row stands at
// its place beside the bar or in the whole width, the bar shows exactly while the rows overflow
// and was last told their extent, the visible length and a displacement in range, and the point
// over a row in view hits that row.
TEST_F(AreaTreeTest, RowsStayInPlaceAsTheBarGoesAndComesBack) {
    AddRows(40);
    Names expected;
    for (int i = 0; i < 40; ++i) expected.push_back("R" + std::to_string(i));
    list.SetVerOffset(handle, 300 - 40 * 50);
    const ORV::Rect box = Rect("List");
    std::mt19937 random(11);
    int made = 0;
    auto check = [&](const std::string& step) {
        orvengine::RunWindowWork(window);
        SCOPED_TRACE(step + " at " + std::to_string(expected.size()) + " rows");
        const int rows = static_cast<int>(expected.size()), content = 50 * rows, offset = list.GetVerOffset(handle);
        const bool overflows = content > box.GetHeight();
        ASSERT_EQ(Bar().IsVisible(), overflows);
        EXPECT_GE(offset, std::min(0, box.GetHeight() - content));
        EXPECT_LE(offset, 0);
        // What the bar was told last: its range, and its position then or since (an echo).
        const auto& log = probe::Log();
        const auto last = [&](const std::string& call) {
            return std::find_if(log.rbegin(), log.rend(), [&](const std::string& line) { return line.rfind(call, 0) == 0; });
        };
        const auto info = last("List_VScrollBar:SetScrollInfo("), pos = last("List_VScrollBar:SetScrollPos(");
        ASSERT_NE(info, log.rend());
        const std::string range = std::to_string(content) + "," + std::to_string(box.GetHeight()) + ",";
        EXPECT_EQ(info->substr(0, info->rfind(',') + 1), "List_VScrollBar:SetScrollInfo(" + range);
        EXPECT_EQ(pos < info ? "List_VScrollBar:SetScrollPos(" + std::to_string(offset) + ")"
                             : "List_VScrollBar:SetScrollInfo(" + range + std::to_string(offset) + ")",
                  pos < info ? *pos : *info);
        ASSERT_EQ(Children(), expected);
        const int right = overflows ? box.right - 15 : box.right;
        for (int i = 0; i < rows; ++i) {
            const int top = box.top + offset + 50 * i;
            ASSERT_EQ(Rect(expected[i].c_str()), ORV::Rect(box.left, top, right, top + 50)) << expected[i];
        }
        for (const int y : {box.top + 20, box.top + 160, box.bottom - 10}) {
            const int i = (y - box.top - offset) / 50;
            if (i >= rows) continue;
            orvengine::InjectMouseMove(window, box.left + 30, y);
            EXPECT_EQ(orvengine::AreaUIState(handle, expected[i].c_str()), ORV::UISTATE_HOT) << "hit at " << y;
        }
    };
    check("scrolled to the end");
    for (int cycle = 0; cycle < 3 && !HasFatalFailure(); ++cycle) {
        const std::string round = "cycle " + std::to_string(cycle) + ": ";
        // Mostly one row a step, now and then a run of them before the frame (a fill).
        auto run = [&](unsigned most) { return random() % 4 == 0 ? 1 + static_cast<int>(random() % most) : 1; };
        for (int after = 3; after > 0 && !expected.empty() && !HasFatalFailure();) {
            const bool top = random() % 3 != 0;
            for (int n = run(8); n > 0 && !expected.empty(); --n) {
                list.DeleteAreaByIndex(handle, top ? 0 : static_cast<int>(expected.size()) - 1, 3);
                expected.erase(top ? expected.begin() : expected.end() - 1);
            }
            check(round + "removed at the " + (top ? "top" : "end"));
            if (!Bar().IsVisible()) --after;
        }
        while ((expected.size() < 70 || !Bar().IsVisible()) && !HasFatalFailure()) {
            const bool top = random() % 3 != 0;
            for (int n = run(40); n > 0; --n) {
                const std::string name = "N" + std::to_string(made++);
                Clone(name, top ? 0 : -1);
                expected.insert(top ? expected.begin() : expected.end(), name);
            }
            check(round + "inserted at the " + (top ? "top" : "end"));
        }
    }
}

// Deleting many clones drops their references in batches; the references of the clones that stay
// keep following their property, whichever came before or after the deleted ones.
TEST_F(AreaTreeTest, ReferencesOfTheClonesLeftFollowTheirPropertyAfterManyDeletions) {
    AddRows(900);
    for (int i = 0; i < 800; ++i) list.DeleteAreaByIndex(handle, i % 3 == 0 ? 0 : 1, 3);
    ASSERT_EQ(list.GetChildAreaCount(handle), 100);
    ctrl.SetPropValue(StrWrapper("sRowFill"), CORVValue("0xff123456"), true);
    for (int i = 0; i < 100; ++i) {
        ORV::CArea left = list.GetChildAreaByIndex(handle, i, 3);
        ORV::CRectangleGraphic fill(left.GetGraphicByStateAndName(handle, StrWrapper("fill"), StrWrapper("normal"),
                                                                 StrWrapper("DefaultValue")));
        ASSERT_EQ(fill.GetColor(handle), ORV::Color(0x12, 0x34, 0x56, 0xff)) << i;
    }
    list.DeleteAllAreas(handle, 6);
    ORV::CArea again = Clone("again");
    ORV::CRectangleGraphic fill(again.GetGraphicByStateAndName(handle, StrWrapper("fill"), StrWrapper("normal"),
                                                              StrWrapper("DefaultValue")));
    EXPECT_EQ(fill.GetColor(handle), ORV::Color(0x12, 0x34, 0x56, 0xff));
}

// References copied with cloned trees: a tree cloned from a tree holding a clone, a part moved out
// of its tree before the tree goes, and a copy of the whole control all keep following their
// property; the tree that went follows nothing.
TEST_F(AreaTreeTest, ReferencesOfClonedTreesFollowTheirPropertyWhereverTheirPartsGo) {
    auto fillOf = [&](const ORV::CCtrlBase& owner, const ORV::CArea& area) {
        return ORV::CRectangleGraphic(area.GetGraphicByStateAndName(owner.GetJSObject(), StrWrapper("fill"),
                                                                   StrWrapper("normal"), StrWrapper("DefaultValue")))
            .GetColor(owner.GetJSObject());
    };
    ORV::CArea a = Clone("A");
    ORV::CArea inner = row.Clone(handle, StrWrapper("Inner"), a, false, -1);
    ORV::CArea c = a.Clone(handle, StrWrapper("C"), list, false, -1);  // holds a copy of "Inner"
    ORV::CArea moved = c.GetChildAreaByIndex(handle, 0, 3);
    ASSERT_FALSE(moved.GetJSObject().IsNull());
    ORV::CArea kept = c.Clone(handle, StrWrapper("D"), list, false, -1);
    list.AddChildArea(handle, moved);
    list.DeleteAreaByName(handle, StrWrapper("C"), 3);
    ASSERT_TRUE(c.GetJSObject().IsNull());
    ORV::CCtrlBase copy = ctrl.Clone(StrWrapper("copy"), ORV::CCtrlBase(orvengine::WindowRoot(window)), false, true);
    ASSERT_FALSE(copy.GetJSObject().IsNull());

    ctrl.SetPropValue(StrWrapper("sRowFill"), CORVValue("0xff102030"), true);
    const ORV::Color set(0x10, 0x20, 0x30, 0xff);
    for (const ORV::CArea* area : {&a, &inner, &moved, &kept}) {
        SCOPED_TRACE(area->GetName(area->GetJSObject()).ToStdString());
        EXPECT_EQ(fillOf(ctrl, *area), set);
    }
    EXPECT_EQ(fillOf(ctrl, kept.GetChildAreaByIndex(handle, 0, 3)), set);
    // The copy of the control follows its own property only, in its copies of every tree.
    ORV::CArea copiedList = copy.GetArea(StrWrapper("List"), 6);
    const int copiedRows = copiedList.GetChildAreaCount(copy.GetJSObject());
    ASSERT_EQ(copiedRows, 3);  // "A", "D" and the moved part
    for (int i = 0; i < copiedRows; ++i)
        EXPECT_NE(fillOf(copy, copiedList.GetChildAreaByIndex(copy.GetJSObject(), i, 3)), set) << i;
    copy.SetPropValue(StrWrapper("sRowFill"), CORVValue("0xff405060"), true);
    for (int i = 0; i < copiedRows; ++i)
        EXPECT_EQ(fillOf(copy, copiedList.GetChildAreaByIndex(copy.GetJSObject(), i, 3)), ORV::Color(0x40, 0x50, 0x60, 0xff)) << i;
    EXPECT_EQ(fillOf(ctrl, a), set);

    // The template row gains a part between two clones: the next clone's copy of it follows too.
    ORV::CArea before = Clone("Before");
    row.Clone(handle, StrWrapper("Part"), row, false, -1);
    ORV::CArea after = Clone("After");
    ASSERT_EQ(before.GetChildAreaCount(handle), 0);
    ASSERT_EQ(after.GetChildAreaCount(handle), 1);
    ctrl.SetPropValue(StrWrapper("sRowFill"), CORVValue("0xff708090"), true);
    const ORV::Color later(0x70, 0x80, 0x90, 0xff);
    EXPECT_EQ(fillOf(ctrl, before), later);
    EXPECT_EQ(fillOf(ctrl, after), later);
    EXPECT_EQ(fillOf(ctrl, after.GetChildAreaByIndex(handle, 0, 3)), later);
}

// ---- live child lists ----

TEST_F(AreaTreeTest, AChildListedTwiceIsShownOnceAndSurvivesLosingAnEntry) {
    for (const char* name : {"A", "B", "C"}) Clone(name);
    CORVValue items = list.GetChildAreaItems(handle, 6);
    ASSERT_NE(items.AsArray(), nullptr);
    ASSERT_EQ(items.AsArray()->GetCount(), 3);
    const CORVValue third = (*items.AsArray())[2];
    items.InsertArrayItem(0, third);
    EXPECT_EQ(Children(), (Names{"C", "A", "B", "C"}));
    EXPECT_EQ(items.AsArray()->GetCount(), 4);  // the value shows the children as they are
    // Laid out, drawn and hit at its first entry.
    orvengine::RecordRenderCalls(true);
    ctrl.ReDraw();
    orvengine::RunWindowWork(window);
    EXPECT_EQ(TextDraws("C"), 1);
    EXPECT_EQ(Rect("C").top, 0);
    EXPECT_EQ(Rect("A").top, 50);

    list.DeleteAreaByIndex(handle, 3, 3);
    EXPECT_EQ(Children(), (Names{"C", "A", "B"}));
    ORV::CArea c(third);
    EXPECT_FALSE(c.GetJSObject().IsNull());
    EXPECT_EQ(c.GetAreaIndexInParent(handle, 3), 0);
}

TEST_F(AreaTreeTest, AnAreaRemovedThroughTheListAndPutBackSurvives) {
    for (const char* name : {"A", "B", "C"}) Clone(name);
    ORV::ORVJSObject dropped;
    {
        CORVValue items = list.GetChildAreaItems(handle, 6);
        const CORVValue first = (*items.AsArray())[0];
        items.RemoveArrayItem(0);
        EXPECT_EQ(Children(), (Names{"B", "C"}));
        EXPECT_FALSE(first.AsObject().IsNull());  // kept while the value lives
        CORVValue copy = items;                   // copies share the list
        copy.InsertArrayItem(2, first);
        EXPECT_EQ(Children(), (Names{"B", "C", "A"}));
        dropped = (*items.AsArray())[1].AsObject();
        items.RemoveArrayItem(1);
        EXPECT_EQ(Children(), (Names{"B", "A"}));
    }
    EXPECT_TRUE(dropped.IsNull());  // removed and not put back: gone with the value
    EXPECT_EQ(Children(), (Names{"B", "A"}));
}

// A top-level area moved into a child list (through the live list or AddChildArea) leaves its
// control's top-level areas: it is laid out and drawn once, at its new place, and deleting it
// through the child list leaves nothing that the next layout or lookup reads.
TEST_F(AreaTreeTest, ATopLevelAreaMovedIntoAChildListLeavesTheTopLevel) {
    ctrl.SetVisible(false);  // only the control of each case draws its "Canvas"
    enum class Move { ThroughTheList, AddChildArea };
    enum class Deletion { All, ByIndex };
    const struct {
        Move move;
        Deletion deletion;
    } cases[] = {
        {Move::ThroughTheList, Deletion::All},
        {Move::ThroughTheList, Deletion::ByIndex},
        {Move::AddChildArea, Deletion::All},
        {Move::AddChildArea, Deletion::ByIndex},
    };
    for (const auto& step : cases) {
        SCOPED_TRACE(testing::Message() << "move " << int(step.move) << ", deletion " << int(step.deletion));
        const ORV::ORVJSObject moved = orvengine::AddControl(window, {}, "ORVProbeList", "moved");
        ASSERT_FALSE(moved.IsNull());
        ORV::CCtrlBase control(moved);
        ORV::CArea area = control.GetArea(StrWrapper("List"), 6);
        ORV::CArea canvas = control.GetArea(StrWrapper("Canvas"), 6);
        control.GetArea(StrWrapper("Row"), 6).Clone(moved, StrWrapper("A"), area, false, -1);
        CORVValue items = area.GetChildAreaItems(moved, 6);
        if (step.move == Move::ThroughTheList)
            items.InsertArrayItem(1, CORVValue(canvas.GetJSObject()));
        else
            area.AddChildArea(moved, canvas);
        EXPECT_EQ(orvengine::ChildAreaNames(moved, "List"), (Names{"A", "Canvas"}));
        EXPECT_EQ(canvas.GetParentArea(moved).GetJSObject(), area.GetJSObject());
        canvas.GetLayout(moved, true)->SetHorValue(0);  // within the list's width
        probe::ClearLog();
        control.ReDraw();
        orvengine::RunWindowWork(window);
        EXPECT_EQ(Count(probe::Log(), "DrawAndAsk"), 1);  // drawn once, in the list
        EXPECT_EQ(orvengine::AreaRect(moved, "Canvas"), ORV::Rect(0, 50, 40, 90));

        if (step.deletion == Deletion::All)
            area.DeleteAllAreas(moved, 6);
        else
            area.DeleteAreaByIndex(moved, 1, 3);
        probe::ClearLog();
        control.ReDraw();
        control.ReSize(true);
        orvengine::RunWindowWork(window);
        EXPECT_TRUE(canvas.GetJSObject().IsNull());
        EXPECT_TRUE(control.GetArea(StrWrapper("Canvas"), 6).GetJSObject().IsNull());
        EXPECT_EQ(Count(probe::Log(), "DrawAndAsk"), 0);
        orvengine::DestroyTestControl(moved);
    }
}

// One pass puts the children into a new order, the same areas; anything but a reordering of
// exactly the listed children changes nothing.
TEST_F(AreaTreeTest, ChildrenAreReorderedInOnePassOrNotAtAll) {
    for (const char* name : {"A", "B", "C"}) Clone(name);
    const CORVValue items = list.GetChildAreaItems(handle, 6);
    const ORV::ORVArray& was = *items.AsArray();
    const auto order = [&](std::initializer_list<int> positions) {
        ORV::ORVArray values;
        for (int at : positions) values.push_back(at < 0 ? CORVValue(list.GetJSObject()) : was[at]);
        return values;
    };
    const ORV::ORVJSObject c = was[2].AsObject();
    const struct {
        std::initializer_list<int> positions;
        bool done;
        Names children;
    } cases[] = {
        {{2, 0, 1}, true, {"C", "A", "B"}},
        {{0, 1}, false, {"C", "A", "B"}},        // one missing
        {{0, 0, 1}, false, {"C", "A", "B"}},     // one twice
        {{0, 1, 2, 2}, false, {"C", "A", "B"}},  // one too many
        {{0, 1, -1}, false, {"C", "A", "B"}},    // not a child
        {{1, 2, 0}, true, {"B", "C", "A"}},
    };
    for (const auto& step : cases) {
        EXPECT_EQ(list.SetChildAreaOrder(handle, order(step.positions)), step.done);
        EXPECT_EQ(Children(), step.children);
    }
    EXPECT_EQ(ORV::CArea(CORVValue(c)).GetAreaIndexInParent(handle, 3), 1);
    EXPECT_EQ(list.GetChildAreaByIndex(handle, 1, 3).GetJSObject(), c);
    orvengine::RunWindowWork(window);
    EXPECT_EQ(Rect("B").top, 0);
    EXPECT_EQ(Rect("A").top, 100);
}

// The same by places: the child at order[k] goes to place k; an order that is not a permutation
// of the places changes nothing.
TEST_F(AreaTreeTest, ChildrenArePermutedByPlacesOrNotAtAll) {
    for (const char* name : {"A", "B", "C"}) Clone(name);
    const ORV::ORVJSObject c = list.GetChildAreaByIndex(handle, 2, 3).GetJSObject();
    const struct {
        std::vector<size_t> order;
        bool done;
        Names children;
    } cases[] = {
        {{2, 0, 1}, true, {"C", "A", "B"}},
        {{0, 1}, false, {"C", "A", "B"}},        // a place missing
        {{0, 0, 1}, false, {"C", "A", "B"}},     // a place twice
        {{0, 1, 2, 2}, false, {"C", "A", "B"}},  // one too many
        {{0, 1, 3}, false, {"C", "A", "B"}},     // past the end
        {{1, 2, 0}, true, {"A", "B", "C"}},
        {{}, false, {"A", "B", "C"}},
    };
    for (const auto& step : cases) {
        EXPECT_EQ(list.PermuteChildAreas(handle, step.order), step.done);
        EXPECT_EQ(Children(), step.children);
    }
    EXPECT_EQ(list.GetChildAreaByIndex(handle, 2, 3).GetJSObject(), c);  // the same area, moved
    ASSERT_TRUE(list.PermuteChildAreas(handle, {1, 0, 2}));  // laid out in the new order
    orvengine::RunWindowWork(window);
    EXPECT_EQ(Rect("B").top, 0);
    EXPECT_EQ(Rect("A").top, Rect("B").bottom);
    EXPECT_EQ(Rect("C").top, Rect("A").bottom);
}

// Names are found in tree order after a reorder as before it: a name that a moved child holds is
// looked up again (another area of that name may come first now), while the row template, ahead
// of every listed row, keeps its answer.
TEST_F(AreaTreeTest, NamesAreFoundInTheNewOrderAfterAReorder) {
    const ORV::ORVJSObject first = Clone("D").GetJSObject();
    const ORV::ORVJSObject second = Clone("D").GetJSObject();
    const auto found = [&](const char* name) { return ctrl.GetArea(StrWrapper(name), 6).GetJSObject(); };
    EXPECT_EQ(found("D"), first);
    EXPECT_EQ(found("Row"), row.GetJSObject());
    ASSERT_TRUE(list.PermuteChildAreas(handle, {1, 0}));
    EXPECT_EQ(found("D"), second);
    EXPECT_EQ(found("Row"), row.GetJSObject());
    ASSERT_TRUE(list.PermuteChildAreas(handle, {1, 0}));
    EXPECT_EQ(found("D"), first);
}

// ---- the engine's scroll bars ----

TEST_F(AreaTreeTest, TheAreasBarIsBoundAndToldOfTheContent) {
    AddRows(10);
    const auto& log = probe::Log();
    long owner = IndexOf(log, "List_VScrollBar:SetOwnerCtrl(list)");
    long area = IndexOf(log, "List_VScrollBar:SetOwnerArea(List)");
    long inside = IndexOf(log, "List_VScrollBar:SetInsideCtrl(true)");
    long info = IndexOf(log, "List_VScrollBar:SetScrollInfo(500,300,0)");
    ASSERT_GE(owner, 0);
    EXPECT_LT(owner, area);
    EXPECT_LT(area, inside);
    EXPECT_LT(inside, info);
    EXPECT_EQ(Count(log, "List_VScrollBar:SetScrollInfo(500,300,0)"), 1);
    // The rows are laid out beside the 15-pixel bar, which stands along the area's right edge.
    EXPECT_EQ(Rect("R0"), ORV::Rect(0, 0, 185, 50));
    EXPECT_EQ(Rect("R9"), ORV::Rect(0, 450, 185, 500));
    EXPECT_TRUE(Bar().IsVisible());
    EXPECT_EQ(Bar().GetRect(Bar().GetJSObject()), ORV::Rect(185, 0, 200, 300));

    // With four rows the content fits: the bar hides and the rows take the whole width.
    for (int i = 9; i >= 4; --i) list.DeleteAreaByIndex(handle, i, 3);
    orvengine::RunWindowWork(window);
    EXPECT_TRUE(Count(log, "List_VScrollBar:SetScrollInfo(200,300,0)") == 1);
    EXPECT_FALSE(Bar().IsVisible());
    EXPECT_EQ(Rect("R0"), ORV::Rect(0, 0, 200, 50));
}

TEST_F(AreaTreeTest, TheWheelScrollsTheAreaAndTellsTheBar) {
    AddRows(10);
    probe::ClearLog();
    orvengine::InjectWheel(window, 50, 50, -120);
    EXPECT_EQ(list.GetVerOffset(handle), -30);
    EXPECT_EQ(Rect("R0").top, -30);
    const auto& log = probe::Log();
    long raised = IndexOf(log, "149(-30)");
    ASSERT_GE(raised, 0);
    EXPECT_LT(raised, IndexOf(log, "List_VScrollBar:SetScrollPos(-30)"));
    // Steps stop at the lowest displacement, visible - content = -200.
    std::vector<int> offsets;
    for (int i = 0; i < 7; ++i) {
        orvengine::InjectWheel(window, 50, 50, -120);
        offsets.push_back(list.GetVerOffset(handle));
    }
    EXPECT_EQ(offsets, (std::vector<int>{-60, -90, -120, -150, -180, -200, -200}));
    EXPECT_EQ(Count(log, "149(-200)"), 1);  // staying put is no change
    orvengine::InjectWheel(window, 50, 50, 120);
    EXPECT_EQ(list.GetVerOffset(handle), -170);
    orvengine::InjectWheel(window, 50, 50, 480);  // four notches at once: 120 pixels
    EXPECT_EQ(list.GetVerOffset(handle), -50);
    orvengine::InjectWheel(window, 50, 50, 480);  // kept at the top
    EXPECT_EQ(list.GetVerOffset(handle), 0);
}

TEST_F(AreaTreeTest, TheBarScrollsItsAreaWithoutBeingEchoed) {
    AddRows(10);
    probe::ClearLog();
    orvengine::InjectMouseDown(window, 190, 120);  // on the bar, 120 below its top
    orvengine::InjectMouseUp(window, 190, 120);
    const auto& log = probe::Log();
    EXPECT_EQ(list.GetVerOffset(handle), -120);
    EXPECT_EQ(Rect("R0").top, -120);
    EXPECT_GE(IndexOf(log, "List_VScrollBar:BarPress(120)"), 0);
    EXPECT_GE(IndexOf(log, "BarScrolled(List_VScrollBar,120)"), 0);
    EXPECT_EQ(Count(log, "149(-120)"), 1);
    for (const std::string& entry : log) EXPECT_EQ(entry.find("SetScrollPos"), std::string::npos) << entry;

    // A control's own change is echoed; setting the current value is none.
    probe::ClearLog();
    list.SetVerOffset(handle, -90);
    EXPECT_EQ(log, (Names{"149(-90)", "List_VScrollBar:SetScrollPos(-90)"}));
    list.SetVerOffset(handle, -90);
    EXPECT_EQ(log.size(), 2u);
    orvengine::RunWindowWork(window);
    EXPECT_EQ(Rect("R0").top, -90);
    // The engine does not clamp what a control sets.
    list.SetVerScroll(handle, -1000.0);
    EXPECT_EQ(list.GetVerOffset(handle), -1000);
    EXPECT_EQ(Rect("R0").top, -1000);
}

TEST_F(AreaTreeTest, AClassWithAWheelFunctionGetsTheWheelByName) {
    ORV::ORVJSObject other = orvengine::AddControl(window, {}, "ORVProbeWheelList", "wheel");
    ASSERT_FALSE(other.IsNull());
    ORV::CCtrlBase wheel(other);
    ORV::CArea area = wheel.GetArea(StrWrapper("List"), 6);
    ORV::CArea template_ = wheel.GetArea(StrWrapper("Row"), 6);
    for (int i = 0; i < 10; ++i) template_.Clone(other, StrWrapper("R" + std::to_string(i)), area, false, -1);
    orvengine::RunWindowWork(window);
    probe::ClearLog();
    orvengine::InjectWheel(window, 40, 50, -120);  // the second list lies over the first
    EXPECT_EQ(probe::Log(), (Names{"wheelEvent(List,40,-120,50,-120)"}));
    EXPECT_EQ(area.GetVerOffset(other), 0);
}

// The engine's wheel scrolls the axis whose bar shows: vertical when both show (as desktop lists
// do), horizontal when only that one shows, and never an axis without a bar showing.
TEST_F(AreaTreeTest, TheWheelScrollsTheAxisWhoseBarShows) {
    ctrl.SetVisible(false);  // only the strip of each case is under the wheel
    const struct {
        const char* area;
        int cells, cellHeight;  // cells of 80 px across
        int hor, ver;           // the displacements after one notch toward the user
        const char* echo;       // the bar told of it
    } cases[] = {
        {"Wide", 5, 150, -30, 0, "Wide_HScrollBar:SetScrollPos(-30)"},  // taller as well, but no vertical bar
        {"Wide", 5, 40, -30, 0, "Wide_HScrollBar:SetScrollPos(-30)"},
        {"Wide", 2, 150, 0, 0, nullptr},  // fits across: no bar shows
        {"Both", 5, 150, 0, -30, "Both_VScrollBar:SetScrollPos(-30)"},  // both bars show
        {"Both", 5, 40, -30, 0, "Both_HScrollBar:SetScrollPos(-30)"},   // only the horizontal one
        {"Both", 2, 150, 0, -30, "Both_VScrollBar:SetScrollPos(-30)"},  // only the vertical one
        {"Both", 2, 40, 0, 0, nullptr},
    };
    for (const auto& step : cases) {
        SCOPED_TRACE(testing::Message() << step.area << " " << step.cells << " x " << step.cellHeight);
        const ORV::ORVJSObject strip = orvengine::AddControl(window, {}, "ORVProbeStrip", "strip");
        ASSERT_FALSE(strip.IsNull()) << orvengine::LastError();
        ORV::CArea area = ORV::CCtrlBase(strip).GetArea(StrWrapper(step.area), 6);
        ORV::CArea cell = ORV::CCtrlBase(strip).GetArea(StrWrapper(std::string(step.area) + "Cell"), 6);
        for (int i = 0; i < step.cells; ++i)
            cell.Clone(strip, StrWrapper("C" + std::to_string(i)), area, false, -1)
                .GetLayout(strip, true)
                ->SetHeightValue(step.cellHeight);
        orvengine::RunWindowWork(window);
        probe::ClearLog();
        orvengine::InjectWheel(window, 50, orvengine::AreaRect(strip, step.area).top + 40, -120);
        EXPECT_EQ(area.GetHorOffset(strip), step.hor);
        EXPECT_EQ(area.GetVerOffset(strip), step.ver);
        long told = 0;
        for (const std::string& entry : probe::Log()) told += entry.find("SetScrollPos") != std::string::npos;
        EXPECT_EQ(told, step.echo ? 1 : 0);
        if (step.echo) {
            EXPECT_EQ(Count(probe::Log(), step.echo), 1);
        }
        orvengine::DestroyTestControl(strip);
    }
}

// ---- notifications ----

TEST_F(AreaTreeTest, TheControlThatTookThePressHearsOfTheReleaseAnywhere) {
    orvengine::InjectMouseDown(window, 20, 20);  // "ListDown" captures the mouse
    EXPECT_EQ(orvengine::CaptureOf(window), handle);
    probe::ClearLog();
    orvengine::InjectMouseUp(window, 500, 400);
    EXPECT_EQ(probe::Log(), (Names{"mouseUp(500,400)"}));
    // The engine's own release handling ends the capture and calls no script.
    ctrl.mouseUp(500, 400);
    EXPECT_TRUE(orvengine::CaptureOf(window).IsNull());
    EXPECT_EQ(probe::Log().size(), 1u);
    // A release over nothing that was pressed reaches nobody.
    orvengine::InjectMouseUp(window, 500, 400);
    EXPECT_EQ(probe::Log().size(), 1u);

    ctrl.SetDragMoving(true);
    EXPECT_TRUE(ctrl.IsDragMoving());
    orvengine::InjectMouseDown(window, 20, 20);
    orvengine::InjectMouseUp(window, 20, 20);
    EXPECT_FALSE(ctrl.IsDragMoving());
}

TEST_F(AreaTreeTest, ACaptureAreaAloneHoldsTheMouseUntilTheRelease) {
    probe::ClearLog();
    ctrl.SetCaptureArea(list);
    EXPECT_EQ(orvengine::CaptureAreaOf(window), list.GetJSObject());
    orvengine::InjectMouseMove(window, 500, 400);
    EXPECT_EQ(probe::Log(), (Names{"ListMove(List,500,400)"}));
    orvengine::InjectMouseUp(window, 500, 400);
    EXPECT_TRUE(orvengine::CaptureOf(window).IsNull());
    probe::ClearLog();
    orvengine::InjectMouseMove(window, 510, 410);
    EXPECT_TRUE(probe::Log().empty());
}

TEST_F(AreaTreeTest, CompletionRunsOncePerControl) {
    const auto& log = probe::Log();
    // The list binds "finishCreate" to its completion; the bar binds none and gets the operation.
    EXPECT_EQ(Count(log, "OnFinishCreate(list)"), 1);
    EXPECT_EQ(Count(log, "OnFinishCreate(List_VScrollBar)"), 1);
    ctrl.FinishCreate();
    EXPECT_EQ(Count(log, "OnFinishCreate(list)"), 1);
}

// ---- drawing ----

TEST_F(AreaTreeTest, ARedrawAskedForDuringTheControlsOwnDrawIsDropped) {
    probe::ClearLog();
    ctrl.ReDraw();
    orvengine::RunWindowWork(window);
    orvengine::RunWindowWork(window);
    EXPECT_EQ(Count(probe::Log(), "DrawAndAsk"), 1);
}

TEST_F(AreaTreeTest, ALongListDrawsItsVisibleRowsOnly) {
    AddRows(10000);
    orvengine::RecordRenderCalls(true);
    ctrl.ReDraw();
    orvengine::RunWindowWork(window);
    EXPECT_EQ(TextDrawsOfRows(), 6);  // rows 0 to 5 fill the 300 pixels
    EXPECT_EQ(TextDraws("R0"), 1);
    EXPECT_EQ(TextDraws("R6"), 0);
    orvengine::ClearRenderLog();
    orvengine::InjectWheel(window, 50, 50, -120);
    orvengine::RunWindowWork(window);
    EXPECT_EQ(TextDrawsOfRows(), 7);  // a part of row 6 shows
    EXPECT_EQ(TextDraws("R6"), 1);
    orvengine::TextLayoutCacheStats cache = orvengine::TextLayoutCache();
    EXPECT_GT(cache.hits, 0u);
    EXPECT_LE(cache.entries, cache.capacity);
}

TEST_F(AreaTreeTest, TheListScrolledByItsBarMatchesItsReference) {
    AddRows(10);
    orvengine::InjectMouseDown(window, 190, 30);
    orvengine::InjectMouseUp(window, 190, 30);
    orvengine::RunWindowWork(window);
    ASSERT_EQ(list.GetVerOffset(handle), -30);
    std::filesystem::create_directories(ORV_SNAPSHOT_DIR);
    const std::filesystem::path snapshot = std::filesystem::path(ORV_SNAPSHOT_DIR) / "list_scrolled.png";
    ASSERT_TRUE(orvengine::WriteSnapshot(window, snapshot.c_str()));
    snapshottest::ExpectMatchesReference(snapshot, std::filesystem::path(ORV_REFERENCE_DIR) / "list_scrolled.png");
}

TEST_F(AreaTreeTest, WhatALaterOpaqueControlCoversIsNotDrawn) {
    // Two probes (an opaque background and a custom-drawn corner) at the same place.
    ORV::CCtrlBase under(orvengine::AddControl(window, {}, "ORVProbe", "under"));
    ORV::CCtrlBase over(orvengine::AddControl(window, {}, "ORVProbe", "over"));
    auto drawsAfterAFrame = [&] {
        probe::ClearLog();
        ctrl.ReDraw();
        orvengine::RunWindowWork(window);
        return Count(probe::Log(), "DrawProbe(Draw)");
    };
    EXPECT_EQ(drawsAfterAFrame(), 1);
    EXPECT_EQ(orvengine::SnapshotPixel(window, 150, 20), 0xff00ff00u);
    over.SetX(310);  // moved clear of the lower probe
    orvengine::RunWindowWork(window);
    EXPECT_EQ(drawsAfterAFrame(), 2);
    over.SetX(0);
    over.SetVisible(false);
    EXPECT_EQ(drawsAfterAFrame(), 1);  // the lower one's, which shows again
    EXPECT_EQ(orvengine::SnapshotPixel(window, 150, 20), 0xff00ff00u);  // the lower one's own fill
}

// ---- controls attached to areas, flows of child controls ----

TEST_F(AreaTreeTest, ABoundControlFollowsItsAreaAndOthersFlow) {
    AddRows(10);
    ORV::CCtrlBase first(orvengine::AddControl(window, handle, "ORVProbeLabel", "first"));
    ORV::CCtrlBase second(orvengine::AddControl(window, handle, "ORVProbeLabel", "second"));
    ORV::CCtrlBase bound(orvengine::AddControl(window, handle, "ORVProbeLabel", "bound"));
    ORV::CArea r2 = list.GetChildAreaByIndex(handle, 2, 3);
    r2.SetBindCtrl(handle, ORV::CObjectBase(bound.GetJSObject()));
    orvengine::RunWindowWork(window);
    EXPECT_EQ(r2.GetBindCtrl(handle).GetJSObject(), bound.GetJSObject());
    auto rectOf = [](const ORV::CCtrlBase& c) { return c.GetRect(c.GetJSObject()); };
    EXPECT_EQ(rectOf(bound), Rect("R2"));
    // Unbound children follow the vertical flow of the control's first area ("List").
    EXPECT_EQ(rectOf(first), ORV::Rect(0, 0, 80, 20));
    EXPECT_EQ(rectOf(second), ORV::Rect(0, 20, 80, 40));
    // The bound control moves with its area.
    list.SetVerScroll(handle, -100.0);
    EXPECT_EQ(rectOf(bound), ORV::Rect(0, 0, 185, 50));
    list.SetVerScroll(handle, -140.0);
    EXPECT_EQ(rectOf(bound).top, -40);
    ORV::CCtrlBase none;
    r2.SetBindCtrl(handle, ORV::CObjectBase(none.GetJSObject()));
    EXPECT_TRUE(r2.GetBindCtrl(handle).GetJSObject().IsNull());
}

// GetControlBaseByPt finds what input hits: a bound control and an engine bar only while their
// area shows and only within its clip.
TEST_F(AreaTreeTest, TheControlAtAPointIsTheOneInputHits) {
    AddRows(10);
    ctrl.GetLayout()->SetHeightValue(500);  // room below "List", whose rows reach past its bottom
    ORV::CCtrlBase bound(orvengine::AddControl(window, handle, "ORVProbeLabel", "bound"));
    ORV::CCtrlBase below(orvengine::AddControl(window, handle, "ORVProbeLabel", "below"));
    list.GetChildAreaByIndex(handle, 2, 3).SetBindCtrl(handle, ORV::CObjectBase(bound.GetJSObject()));
    list.GetChildAreaByIndex(handle, 6, 3).SetBindCtrl(handle, ORV::CObjectBase(below.GetJSObject()));
    orvengine::RunWindowWork(window);
    ASSERT_EQ(below.GetRect(below.GetJSObject()), Rect("R6"));  // 300 to 350: out of the list's clip
    const ORV::CCtrlBase root(orvengine::WindowRoot(window));
    const auto at = [&](int x, int y) { return root.GetControlBaseByPt(x, y).GetJSObject(); };
    const auto pressed = [&](int x, int y) {  // what a press focuses: the control input hits
        orvengine::InjectMouseDown(window, x, y);
        orvengine::InjectMouseUp(window, x, y);
        return orvengine::FocusOf(window);
    };
    EXPECT_EQ(at(190, 20), Bar().GetJSObject());
    EXPECT_EQ(at(50, 120), bound.GetJSObject());
    EXPECT_EQ(at(50, 320), handle);
    EXPECT_EQ(pressed(50, 320), handle);

    list.GetChildAreaByIndex(handle, 2, 3).SetVisible(handle, false);  // "bound" hides with its area
    orvengine::RunWindowWork(window);
    EXPECT_EQ(at(50, 120), handle);
    EXPECT_EQ(pressed(50, 120), handle);
    list.SetVisible(handle, false);  // and the bar with "List"
    orvengine::RunWindowWork(window);
    EXPECT_EQ(at(190, 20), handle);
    EXPECT_EQ(pressed(190, 20), handle);
}

TEST_F(AreaTreeTest, HandleObjectsAndLiveRectangles) {
    ORV::CArea a = Clone("A");
    orvengine::RunWindowWork(window);
    ORV::CObjectBase objects;
    const ORV::ORVJSObject* own = objects.GetHandleObject(a.GetJSObject());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(*own, a.GetJSObject());
    EXPECT_EQ(objects.GetHandleObject(a.GetJSObject()), own);  // one address while it lives
    EXPECT_EQ(ORV::CObjectBase::FromHandleObject(own), a.GetJSObject());
    const ORV::ORVJSObject copy = a.GetJSObject();
    EXPECT_TRUE(ORV::CObjectBase::FromHandleObject(&copy).IsNull());  // not the engine's
    EXPECT_EQ(objects.GetHandleObject(ORV::ORVJSObject()), nullptr);
    EXPECT_FALSE(ORV::CObjectBase::IsGoneHandleObject(own));
    EXPECT_FALSE(ORV::CObjectBase::IsGoneHandleObject(&copy));
    EXPECT_FALSE(ORV::CObjectBase::IsGoneHandleObject(nullptr));

    ORV::Rect* rect = objects.GetRectObject(a.GetJSObject());
    ASSERT_NE(rect, nullptr);
    rect->SetHeight(10);
    EXPECT_EQ(Rect("A").GetHeight(), 10);  // until the next layout
    ctrl.ReSize(true);
    EXPECT_EQ(Rect("A").GetHeight(), 50);

    list.DeleteAreaByIndex(handle, 0, 3);
    EXPECT_TRUE(ORV::CObjectBase::FromHandleObject(own).IsNull());
    EXPECT_TRUE(ORV::CObjectBase::IsGoneHandleObject(own)) << "known by its address once gone";
    EXPECT_FALSE(ORV::CObjectBase::IsGoneHandleObject(&copy));
    EXPECT_EQ(objects.GetRectObject(copy), nullptr);
}

// ---- layout at scale ----

// Layouts asked for wait until something reads their result: fifty appends, one pass.
TEST_F(AreaTreeTest, LayoutsWaitUntilTheirResultIsRead) {
    AddRows(2);
    for (int i = 2; i < 50; ++i) {
        Clone("R" + std::to_string(i));
        ctrl.ReSize(true);
    }
    EXPECT_EQ(orvengine::PendingLayouts(window), 1u);  // the list, once
    const int top = Rect("List").top;                  // a read runs it
    EXPECT_EQ(orvengine::PendingLayouts(window), 0u);
    EXPECT_EQ(Rect("R49").top, top + 49 * 50);
    // A layout value changed without a ReSize is laid out at the next read as well.
    list.GetChildAreaByIndex(handle, 0, 3).GetLayout(handle, true)->SetHeightValue(80);
    EXPECT_EQ(orvengine::PendingLayouts(window), 1u);
    EXPECT_EQ(Rect("R1").top, top + 80);
    // Input settles first: a press lands on the row where it now stands.
    orvengine::InjectMouseMove(window, 50, top + 85);
    EXPECT_EQ(orvengine::AreaUIState(handle, "R1"), ORV::UISTATE_HOT);
}

// A control that holds a live rectangle is laid out at each change, since the host reads the
// rectangle without asking; in a batch (a method changing many areas) it is laid out once, when
// the batch ends, and a rectangle read meanwhile is current.
TEST_F(AreaTreeTest, ABatchLaysOutAControlHoldingALiveRectangleOnceWhenItEnds) {
    AddRows(2);
    ORV::CObjectBase objects;
    const ORV::Rect* live = objects.GetRectObject(list.GetChildAreaByIndex(handle, 1, 3).GetJSObject());
    ASSERT_NE(live, nullptr);
    const int top = live->top;
    const auto insertFirst = [&](const std::string& name) {
        Clone(name, 0);
        ctrl.ReSize(true);
    };
    insertFirst("N0");
    EXPECT_EQ(live->top, top + 50);  // at once
    {
        const ORV::CLayoutBatch batch;
        insertFirst("N1");
        insertFirst("N2");
        EXPECT_EQ(live->top, top + 50);  // held back
        EXPECT_EQ(Rect("R1").top, top + 150);  // a read runs what was held
        EXPECT_EQ(live->top, top + 150);
        {
            const ORV::CLayoutBatch inner;
            insertFirst("N3");
        }
        EXPECT_EQ(live->top, top + 150);  // the outermost batch has not ended
    }
    EXPECT_EQ(live->top, top + 200);
    insertFirst("N4");
    EXPECT_EQ(live->top, top + 250);  // at once again
}

// A scroll step moves the rows where they stand, laying nothing out; hit testing and UI states
// follow, and the row the pointer left while out of view turns normal.
TEST_F(AreaTreeTest, ScrollingMovesTheRowsWithoutALayout) {
    AddRows(1000);
    const int top = Rect("List").top;
    orvengine::InjectMouseMove(window, 50, top + 5);
    EXPECT_EQ(orvengine::AreaUIState(handle, "R0"), ORV::UISTATE_HOT);
    list.SetVerOffset(handle, -24000);  // row 480 at the top
    EXPECT_EQ(orvengine::PendingLayouts(window), 0u);
    EXPECT_EQ(Rect("R480").top, top);
    EXPECT_EQ(Rect("R999").bottom, top + 50000 - 24000);
    int first = -1, count = -1;  // what a custom draw walks: the rows in view
    list.GetChildAreasInRect(handle, Rect("List"), &first, &count);
    EXPECT_EQ(first, 480);
    EXPECT_EQ(count, 6);
    orvengine::InjectMouseMove(window, 50, top + 60);
    EXPECT_EQ(orvengine::AreaUIState(handle, "R481"), ORV::UISTATE_HOT);
    EXPECT_EQ(orvengine::AreaUIState(handle, "R0"), ORV::UISTATE_NORMAL);  // out of view, refreshed
    orvengine::InjectWheel(window, 50, top + 60, 120);  // 30 up: the point now meets row 480
    EXPECT_EQ(list.GetVerOffset(handle), -23970);
    orvengine::InjectMouseMove(window, 50, top + 60);
    EXPECT_EQ(orvengine::AreaUIState(handle, "R480"), ORV::UISTATE_HOT);
    EXPECT_EQ(orvengine::AreaUIState(handle, "R481"), ORV::UISTATE_NORMAL);
    // A layout after scrolling places the rows where the displacement says.
    list.GetChildAreaByIndex(handle, 0, 3).GetLayout(handle, true)->SetHeightValue(60);
    EXPECT_EQ(Rect("R480").top, top - 23970 + 480 * 50 + 10);
}

// A name lookup finds the first area of that name in tree order however the tree changed since
// the last lookup of it.
TEST_F(AreaTreeTest, NameLookupsFollowTheTree) {
    AddRows(3);
    const auto found = [&](const char* name) { return ctrl.GetArea(StrWrapper(name), 6).GetJSObject(); };
    const ORV::ORVJSObject r2 = found("R2");
    ASSERT_FALSE(r2.IsNull());
    EXPECT_EQ(found("R2"), r2);
    const ORV::ORVJSObject earlier = Clone("R2", 0).GetJSObject();  // comes first now
    EXPECT_EQ(found("R2"), earlier);
    ORV::CObjectBase objects;
    objects.SetName(earlier, StrWrapper("first"));
    EXPECT_EQ(found("R2"), r2);
    list.DeleteAreaByName(handle, StrWrapper("R2"), 6);
    EXPECT_TRUE(found("R2").IsNull());
    EXPECT_EQ(found("first"), earlier);
}

// A whole column read through the list's kept texts gives what a read of each child gives, after
// every kind of change: rows and cells cloned and deleted anywhere, texts written directly and
// through the template property, rows renamed, reordered, parked and put back (written while
// away), other graphics written. Both queries are kept from the start (read as they are
// written) and asked for late (read on first use).
TEST_F(AreaTreeTest, ListedTextsMatchAReadOfEachChildAfterEveryChange) {
    const StrWrapper none(""), text("text"), normal("normal"), values("DefaultValue");
    const auto textOf = [&](ORV::CArea area) {
        return ORV::CTextGraphic(area.GetGraphicByStateAndName(handle, text, normal, values)).GetText(handle).ToStdString();
    };
    const auto setText = [&](ORV::CArea area, const std::string& value) {
        ORV::CTextGraphic(area.GetGraphicByStateAndName(handle, text, normal, values)).SetText(handle, StrWrapper(value));
    };
    // Each row holds two cells (clones of the row template under the row).
    const auto addRow = [&](const std::string& name, int at) {
        ORV::CArea added = Clone(name, at);
        for (int c = 0; c < 2; ++c) row.Clone(handle, StrWrapper(name + "c" + std::to_string(c)), added, false, -1);
        return added;
    };
    list.KeepListedTexts(handle, -1, none, text, normal, values);
    list.KeepListedTexts(handle, 1, none, text, normal, values);
    for (int i = 0; i < 30; ++i) addRow("R" + std::to_string(i), -1);
    std::mt19937 random(11);
    auto pick = [&](int below) { return below > 0 ? static_cast<int>(random() % static_cast<unsigned>(below)) : 0; };
    std::vector<ORV::CArea> parked;
    ORV::CObjectBase objects;
    for (int step = 0; step < 400; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        const int rows = list.GetChildAreaCount(handle);
        ORV::CArea some = list.GetChildAreaByIndex(handle, pick(rows), 3);
        const std::string value = "t" + std::to_string(step);
        switch (pick(12)) {
            case 0: addRow("N" + std::to_string(step), pick(rows + 1)); break;
            case 1: if (rows > 1) list.DeleteAreaByIndex(handle, pick(rows), 3); break;
            case 2: setText(some, value); break;
            case 3: setText(some.GetChildAreaByIndex(handle, pick(some.GetChildAreaCount(handle)), 3), value); break;
            case 4: ctrl.SetPropValue(StrWrapper("sRowText"), CORVValue((value + ";Arial;12;0xff000000;left;middle;").c_str()), true); break;
            case 5: objects.SetName(some.GetJSObject(), StrWrapper(value)); break;
            case 6: {
                const CORVValue items = list.GetChildAreaItems(handle, 6);
                ORV::ORVArray order = *items.AsArray();
                for (int i = order.GetCount() - 1; i > 0; --i) std::swap(order[i], order[pick(i + 1)]);
                list.SetChildAreaOrder(handle, order);
                break;
            }
            case 7: if (rows > 1) { list.RemoveChildArea(handle, some, 2, false); parked.push_back(some); } break;
            case 8: if (!parked.empty()) { setText(parked.back(), value); list.AddChildArea(handle, parked.back()); parked.pop_back(); } break;
            case 9: some.DeleteAreaByIndex(handle, 0, 3); break;
            case 10: row.Clone(handle, StrWrapper(value), some, false, pick(3)); break;
            case 11: {
                const ORV::CGraphicBase fill = some.GetGraphicByStateAndName(handle, StrWrapper("fill"), normal, values);
                ORV::CRectangleGraphic(fill).SetColor(handle, ORV::Color(255, 1, 2, 3));
                break;
            }
        }
        if (step % 7 == 0) orvengine::RunWindowWork(window);
        std::vector<std::string> own, second;
        for (int i = 0; i < list.GetChildAreaCount(handle); ++i) {
            ORV::CArea child = list.GetChildAreaByIndex(handle, i, 3);
            own.push_back(textOf(child));
            ORV::CArea cell = child.GetChildAreaByIndex(handle, 1, 3);
            second.push_back(cell.GetJSObject().IsNull() ? std::string() : textOf(cell));
        }
        ASSERT_EQ(list.GetListedTexts(handle, -1, none, text, normal, values), own);
        ASSERT_EQ(list.GetListedTexts(handle, 1, none, text, normal, values), second);
        if (step == 200) {
            EXPECT_EQ(list.GetListedTexts(handle, 0, none, text, normal, values).size(), own.size());
        }
    }
}

// A setter that styles one graphic in all states reaches each state's graphic of that name once.
TEST_F(AreaTreeTest, GraphicsByNameCoverEveryState) {
    ORV::ORVJSObject probeCtrl = orvengine::AddControl(window, {}, "ORVProbe", "probe");
    ORV::CArea background = ORV::CCtrlBase(probeCtrl).GetArea(StrWrapper("Background"), 6);
    const std::vector<ORV::CGraphicBase> fills = background.GetGraphicsByName(probeCtrl, StrWrapper("fill"));
    ASSERT_EQ(fills.size(), 3u);
    for (const char* state : {"normal", "hot", "press"}) {
        const ORV::CGraphicBase one =
            background.GetGraphicByStateAndName(probeCtrl, StrWrapper("fill"), StrWrapper(state), StrWrapper("DefaultValue"));
        EXPECT_EQ(std::count_if(fills.begin(), fills.end(),
                                [&](const ORV::CGraphicBase& g) { return g.GetJSObject() == one.GetJSObject(); }),
                  1)
            << state;
    }
    EXPECT_TRUE(background.GetGraphicsByName(probeCtrl, StrWrapper("none")).empty());
    EXPECT_TRUE(ORV::CArea().GetGraphicsByName(probeCtrl, StrWrapper("fill")).empty());
}

TEST(EngineTestState, IsOffUntilATestSetsIt) {
    EXPECT_FALSE(ORV::CORVRes::IsTestState());
    orvengine::SetEngineTestState(true);
    EXPECT_TRUE(ORV::CORVRes::IsTestState());
    orvengine::SetEngineTestState(false);
}

TEST(EngineFrameworkTypes, RectangleEditsAndArraySplice) {
    ORV::Rect r(1, 2, 11, 22);
    r.SetX(5);
    r.SetY(0);
    EXPECT_EQ(r, ORV::Rect(5, 0, 15, 20));
    r.SetTo(0, 0, 3, 4);
    r.SetLeft(1);
    r.SetBottom(9);
    EXPECT_EQ(r, ORV::Rect(1, 0, 3, 9));
    ORV::ORVArray a;
    for (int i = 0; i < 5; ++i) a.push_back(CORVValue(i));
    a.splice(1, 2);
    ASSERT_EQ(a.GetCount(), 3);
    EXPECT_EQ(a[1].AsInt(), 3);
    a.splice(2, 10);  // clamped
    a.splice(-1, 1);  // outside: nothing
    EXPECT_EQ(a.GetCount(), 2);
    ORV::ORVFont font;
    font.SetTo(StrWrapper("宋体"), 14, 1, 2, 3, 4, true, false, true, false, 1, 2);
    EXPECT_EQ(font.GetFontFamily(), "宋体");
    EXPECT_EQ(font.GetFontSize(), 14);
    EXPECT_TRUE(font.IsBold() && font.IsUnderline() && !font.IsItalic());
    EXPECT_EQ(font.GetHorAlign(), 1);
}

// Values that own memory (texts, nested arrays) move as the array grows, inserts, erases and
// splices into another array: each keeps its value once, and a copy stays independent.
TEST(EngineFrameworkTypes, ArrayKeepsOwningValuesAsItGrowsAndMoves) {
    auto textOf = [](int i) { return "value number " + std::to_string(i); };
    ORV::ORVArray a;
    for (int i = 0; i < 1000; ++i) {
        if (i % 2) {
            a.push_back(CORVValue(StrWrapper(textOf(i))));
        } else {
            ORV::ORVArray nested;
            nested.push_back(CORVValue(StrWrapper(textOf(i))));
            a.push_back(CORVValue(nested));
        }
    }
    auto at = [&](const ORV::ORVArray& array, int index) {
        const CORVValue& v = array[index];
        return v.IsText() ? v.AsString().ToStdString() : (*v.AsArray())[0].AsString().ToStdString();
    };
    const ORV::ORVArray copy(a);
    a.insert(0, CORVValue("first"));
    a.erase(1);
    ORV::ORVArray b;
    b.push_back(CORVValue("kept"));
    b.splice(1, a, 1, 10);
    ASSERT_EQ(a.GetCount(), 990);
    ASSERT_EQ(b.GetCount(), 11);
    EXPECT_EQ(at(a, 0), "first");
    EXPECT_EQ(at(b, 0), "kept");
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(at(b, i), textOf(i));
    for (int i = 1; i < 990; ++i) EXPECT_EQ(at(a, i), textOf(i + 10)) << i;
    for (int i = 0; i < 1000; ++i) EXPECT_EQ(at(copy, i), textOf(i)) << i;
}

}  // namespace

namespace {

// A form built control by control lays itself out when it is next read or drawn: reading each
// control as it comes, or all of them once every one is added, gives the same rectangles (the
// controls' and their areas'), before the first frame and after it.
TEST(FormBuiltControlByControl, ReadsTheRectanglesOfAFormLaidOutAtEachAddition) {
    ASSERT_TRUE(orvengine::LoadPlugIn(ORV_TEST_PLUGIN)) << orvengine::LastError();
    const auto build = [](bool readEach) {
        const ORV::ORVJSObject window = orvengine::CreateTestWindow(600, 500);
        std::vector<ORV::ORVJSObject> controls;
        std::vector<std::string> early;
        const auto read = [&](const ORV::ORVJSObject& control) {
            const ORV::Rect r = ORV::CCtrlBase(control).GetRect(control), a = orvengine::AreaRect(control, "Row");
            return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
                   std::to_string(r.bottom) + "/" + std::to_string(a.left) + "," + std::to_string(a.bottom);
        };
        for (int i = 0; i < 6; ++i) {
            controls.push_back(orvengine::AddControl(window, controls.empty() ? ORV::ORVJSObject() : controls[0],
                                                     "ORVProbeList", ("c" + std::to_string(i)).c_str()));
            if (readEach) early.push_back(read(controls.back()));
        }
        std::vector<std::string> seen;
        for (const ORV::ORVJSObject& control : controls) seen.push_back(read(control));
        if (readEach) {
            EXPECT_EQ(seen.back(), early.back());  // the last one read as it came: nothing moved it since
        }
        orvengine::RunWindowWork(window);
        for (const ORV::ORVJSObject& control : controls) seen.push_back(read(control));
        orvengine::DestroyWindow(window);
        return seen;
    };
    EXPECT_EQ(build(false), build(true));
}

}  // namespace
