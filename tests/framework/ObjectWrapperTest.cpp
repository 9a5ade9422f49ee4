// Engine object wrappers: kinds, copying, the ownership-moving area assignment, release once.
#include <gtest/gtest.h>

#include "TestControls.h"
#include "orv/Objects.h"
#include "orvengine/Inspect.h"

namespace {

// Exercises wrappers that name an engine object by its handle and may or may not own it. Each test
// gets a fresh host control, makes detached areas under it, and then copies, assigns or releases
// their wrappers. The outcome is read from the engine: the live-object count must return to its
// earlier value, and the stale-release count must not move. A handle copied out beforehand becomes
// null once its object is gone, which shows the moment of release.
class ObjectWrapperTest : public ::testing::Test {
protected:
    void SetUp() override { control = orvengine::CreateTestControl(&object, "Plain", "host"); }
    // Runs before the fixture's members are destroyed, so the plug-in object is still alive while
    // its control goes.
    void TearDown() override { orvengine::DestroyTestControl(control); }

    // A detached area that the returned wrapper owns.
    ORV::CArea OwnedArea(const char* name) { return ORV::CORVRes::CreateArea(control, ORV::StrWrapper(name), {}); }

    orvtest::PlainCtrl object;
    ORV::ORVJSObject control;
};

TEST_F(ObjectWrapperTest, KindCodesFollowTheClass) {
    ORV::CObjectBase base(control);
    struct Case {
        // A reference avoids slicing the wrapper to CBase. The temporaries in the table live as
        // long as the array because brace initialisation binds them directly; a constructor added
        // to Case would leave these references dangling.
        const ORV::CBase& wrapper;
        int kind;
    } cases[] = {
        {base, 17},
        {ORV::CArea(), 15},
        {ORV::CCtrlBase(), 16},
        {ORV::CGraphicBase(base), 0},
        {ORV::CClosedGraphic(base), 1},
        {ORV::CCustomDrawGraphic(base), 2},
        {ORV::CEditGraphic(base), 3},
        {ORV::CGifGraphic(base), 4},
        {ORV::CImageGraphic(base), 5},
        {ORV::CTextGraphic(base), 7},
        {ORV::CRectangleGraphic(base), 8},
        {ORV::CRender(), 21},
    };
    // The code comes from the wrapper's class, not from the object: the same control reads 17
    // through base and 7 through CTextGraphic.
    for (const Case& c : cases) EXPECT_EQ(c.wrapper.GetKind(), c.kind);
}

TEST_F(ObjectWrapperTest, GraphicFromWrapperSharesTheObjectWithoutOwningIt) {
    ORV::CArea owner = OwnedArea("a");
    ORV::CRectangleGraphic graphic(owner);
    EXPECT_EQ(graphic.GetKind(), 8);
    EXPECT_EQ(graphic.GetJSObject(), owner.GetJSObject());
    EXPECT_FALSE(graphic.IsOwned());
    EXPECT_TRUE(owner.IsOwned());
}

TEST_F(ObjectWrapperTest, OwnedAreaIsReleasedOnceWhenItsWrapperGoes) {
    size_t live = orvengine::LiveObjects();
    size_t stale = orvengine::StaleReleases();
    {
        ORV::CArea area = OwnedArea("a");
        EXPECT_TRUE(area.IsOwned());
        EXPECT_GT(orvengine::LiveObjects(), live);
    }
    // The inner block has ended, so the wrapper's destructor has already run.
    EXPECT_EQ(orvengine::LiveObjects(), live);
    EXPECT_EQ(orvengine::StaleReleases(), stale);
}

TEST_F(ObjectWrapperTest, AssignmentMovesOwnershipAndReleasesTheTargetsObject) {
    size_t live = orvengine::LiveObjects();
    size_t stale = orvengine::StaleReleases();
    ORV::CArea a = OwnedArea("a");
    // Taken with a alive and b not yet made, so it is the exact count to expect once b's own area
    // has gone.
    size_t withA = orvengine::LiveObjects();
    {
        ORV::CArea b = OwnedArea("b");
        // Saved before the assignment, after which b names a's area and its old object could no
        // longer be checked.
        ORV::ORVJSObject bObject = b.GetJSObject();
        b = a;  // b's own area goes now
        EXPECT_TRUE(bObject.IsNull());
        EXPECT_EQ(orvengine::LiveObjects(), withA);
        EXPECT_TRUE(b.IsOwned());
        EXPECT_FALSE(a.IsOwned());
        // Only ownership moves; a goes on naming the object, and its handle is valid just as long
        // as b keeps the area.
        EXPECT_EQ(b.GetJSObject(), a.GetJSObject());
        EXPECT_EQ(b.GetKind(), 15);
    }
    // b released a's area; a owns nothing and releases nothing.
    EXPECT_EQ(orvengine::LiveObjects(), live);
    // An explicit release through a wrapper that no longer owns anything must not reach the engine
    // as a second release.
    a.ReleaseJSObject();
    EXPECT_EQ(orvengine::StaleReleases(), stale);
}

TEST_F(ObjectWrapperTest, CopyNeverOwns) {
    ORV::CArea owner = OwnedArea("a");
    ORV::ORVJSObject object = owner.GetJSObject();
    { ORV::CArea copy(owner); EXPECT_FALSE(copy.IsOwned()); }
    // The copy was destroyed at the end of its block; had it owned the area, this handle would now
    // be null.
    EXPECT_FALSE(object.IsNull());
    EXPECT_TRUE(owner.IsOwned());
}

TEST_F(ObjectWrapperTest, SelfAssignmentKeepsOwnership) {
    size_t live = orvengine::LiveObjects();
    ORV::CArea a = OwnedArea("a");
    size_t withA = orvengine::LiveObjects();
    ORV::CArea& alias = a;
    // An assignment that released the target before looking at the source would free the very area
    // it is about to take.
    a = alias;
    EXPECT_TRUE(a.IsOwned());
    // Shows that the area does add to the count, so the equality below can tell keeping from
    // losing it.
    EXPECT_GT(withA, live);
    EXPECT_EQ(orvengine::LiveObjects(), withA);
}

TEST_F(ObjectWrapperTest, AreaFromAnEmptyValueOwnsAndReleasesNothing) {
    size_t stale = orvengine::StaleReleases();
    {
        // The braces matter: with parentheses this would declare a function taking a function, not
        // an area.
        ORV::CArea area{CORVValue()};
        EXPECT_EQ(area.GetJSObject().GetId(), 0u);
        EXPECT_FALSE(area.IsOwned());
    }
    EXPECT_EQ(orvengine::StaleReleases(), stale);
}

TEST_F(ObjectWrapperTest, AreaFromAValueTakesItsObject) {
    ORV::CArea owner = OwnedArea("a");
    ORV::CArea area{CORVValue(owner.GetJSObject())};
    EXPECT_EQ(area.GetJSObject(), owner.GetJSObject());
    EXPECT_FALSE(area.IsOwned());
}

TEST_F(ObjectWrapperTest, AreaAddedToTheControlOutlivesItsWrapper) {
    ORV::CCtrlBase ctrl(control);
    ORV::ORVJSObject added;
    {
        ORV::CArea area = OwnedArea("Background");
        ctrl.AddArea(area);
        added = area.GetJSObject();
    }
    // The wrapper that created the area is gone, yet the area stays, because adding it handed its
    // lifetime to the control.
    EXPECT_FALSE(added.IsNull());
    EXPECT_EQ(ctrl.GetArea(ORV::StrWrapper("Background"), ORV::AREA_CTRL).GetJSObject(), added);
    // The area is identified by its handle, so a new, non-owning wrapper is enough to remove and
    // end it.
    ctrl.RemoveArea(ORV::CArea{CORVValue(added)});
    EXPECT_TRUE(added.IsNull());
}

TEST_F(ObjectWrapperTest, CallsOnAGoneObjectAreHarmless) {
    ORV::CArea area = OwnedArea("a");
    ORV::CArea copy(area);
    // The owner releases the object while the copy still names it, which leaves the copy with a
    // handle to nothing.
    area.ReleaseJSObject();
    copy.SetVisible(control, false);
    EXPECT_FALSE(copy.IsVisible(control));
    EXPECT_EQ(copy.GetLayout(control, true), nullptr);
    ORV::CCtrlBase none;
    none.SetWidth(10);
    EXPECT_EQ(none.GetWidth(), 0);
    EXPECT_EQ(none.GetChilds().GetCount(), 0);
}

}  // namespace
