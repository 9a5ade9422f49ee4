// Member-variable registration, per-instance values, the copy-on-write accessor and deleters.
#include <gtest/gtest.h>

#include "TestControls.h"
#include "orvengine/Inspect.h"

namespace {

using orvtest::VarCtrl;

ORV::ORVJSObject MakeControl(VarCtrl& object, const char* name) {
    return orvengine::CreateTestControl(&object, "VarCtrl", name, {}, ORV::GetScriptFunctionMap<VarCtrl>);
}

TEST(MemberVarTest, IndicesStayUnsetUntilTheFirstObject) {
    EXPECT_EQ(VarCtrl::s_count, -1);
    EXPECT_EQ(VarCtrl::s_area, -1);
    EXPECT_EQ(VarCtrl::MemberVars().DefinitionIndex(), -1);
    VarCtrl first;
    int index = first.GetMemberVarDefIndex();
    EXPECT_NE(index, -1);
    EXPECT_EQ(VarCtrl::s_count, 0);
    EXPECT_EQ(VarCtrl::s_title, 1);
    EXPECT_EQ(VarCtrl::s_items, 2);
    EXPECT_EQ(VarCtrl::s_area, 3);
    VarCtrl second;  // registers nothing again
    EXPECT_EQ(second.GetMemberVarDefIndex(), index);
}

TEST(MemberVarTest, InstancesStartAtTheDefaultAndKeepTheirOwnValues) {
    VarCtrl a, b;
    ORV::ORVJSObject ha = MakeControl(a, "a"), hb = MakeControl(b, "b");
    EXPECT_EQ(a.GetCount(), 7);
    EXPECT_EQ(ORV::ReadMemberVar(ha, VarCtrl::s_title).AsString().ToStdString(), "untitled");
    a.SetCount(42);
    EXPECT_EQ(a.GetCount(), 42);
    EXPECT_EQ(b.GetCount(), 7);
    EXPECT_EQ(GetMemberVarValue(ha, nullptr, 99), nullptr);
    EXPECT_EQ(GetMemberVarValue(ORV::ORVJSObject(), nullptr, 0), nullptr);
    orvengine::DestroyTestControl(ha);
    orvengine::DestroyTestControl(hb);
}

TEST(MemberVarTest, AccessorReturnsTheSameObjectAndTheDeleterRunsOnceAtTheEnd) {
    VarCtrl object;
    ORV::ORVJSObject handle = MakeControl(object, "c");
    EXPECT_EQ(object.Items(false), nullptr);  // no create: nothing made
    std::vector<int>* items = object.Items();
    items->push_back(1);
    EXPECT_EQ(object.Items(), items);
    CORVValueEx* stored = GetMemberVarValue(handle, GetMemberVarComponent(handle), VarCtrl::s_items);
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(stored->ShouldDelPtr());
    EXPECT_FALSE(stored->IsCopyedValue());
    long allocations = orvengine::LiveAllocations();
    ORV::CArea* area = object.AreaVar();
    ASSERT_NE(area, nullptr);
    orvengine::DestroyTestControl(handle);  // frees the vector and the area wrapper, once each
    EXPECT_LT(orvengine::LiveAllocations(), allocations + 1);
}

// The engine copies the source's pointer values when it clones: the clone's are its own (freed
// with it) from the start, and never name the source's objects.
TEST(MemberVarTest, CloneOwnsACopyFromTheStart) {
    VarCtrl object;
    ORV::ORVJSObject source = MakeControl(object, "source");
    object.Items()->assign({1, 2, 3});
    object.SetCount(5);

    ORV::CCtrlBase clone = ORV::CCtrlBase(source).Clone(ORV::StrWrapper("clone"), ORV::CCtrlBase(), false, true);
    ASSERT_FALSE(clone.GetJSObject().IsNull());
    CORVValueEx* copied = GetMemberVarValue(clone.GetJSObject(), nullptr, VarCtrl::s_items);
    ASSERT_NE(copied, nullptr);
    EXPECT_FALSE(copied->IsCopyedValue());
    EXPECT_TRUE(copied->ShouldDelPtr());
    EXPECT_NE(copied->AsPtr(), GetMemberVarValue(source, nullptr, VarCtrl::s_items)->AsPtr());

    // The clone shares the plug-in object; acting for the clone gives the clone's own vector.
    object.PushJSObject(clone.GetJSObject());
    std::vector<int>* mine = object.Items();
    EXPECT_EQ(object.GetCount(), 5);
    object.PopJSObject();
    std::vector<int>* theirs = object.Items();
    EXPECT_NE(mine, theirs);
    EXPECT_EQ(*mine, (std::vector<int>{1, 2, 3}));
    mine->push_back(4);
    EXPECT_EQ(*theirs, (std::vector<int>{1, 2, 3}));

    orvengine::DestroyTestControl(clone.GetJSObject());
    EXPECT_EQ(*object.Items(), (std::vector<int>{1, 2, 3}));  // the source's vector was not freed
    orvengine::DestroyTestControl(source);
}

// The source going first leaves the clone's copy alone; the clone's wrapper names the clone's own
// copy of the area, without owning it.
TEST(MemberVarTest, CloneKeepsItsValuesWhenTheSourceGoes) {
    VarCtrl object;
    ORV::ORVJSObject source = MakeControl(object, "source");
    object.Items()->assign({4, 5});
    ORV::CCtrlBase clone = ORV::CCtrlBase(source).Clone(ORV::StrWrapper("clone"), ORV::CCtrlBase(), false, true);
    orvengine::DestroyTestControl(source);
    object.PushJSObject(clone.GetJSObject());
    EXPECT_EQ(*object.Items(), (std::vector<int>{4, 5}));
    object.Items()->push_back(6);
    EXPECT_EQ(*object.Items(), (std::vector<int>{4, 5, 6}));
    EXPECT_TRUE(object.AreaVar()->GetJSObject().IsNull()) << "the source had no area in it";
    object.PopJSObject();
    orvengine::DestroyTestControl(clone.GetJSObject());
}

TEST(MemberVarTest, DeletersHandleNullSingleAndArrayForms) {
    EXPECT_FALSE(ORV::DeleteVarValue<orvtest::Counted>(nullptr, false));
    EXPECT_FALSE(ORV::DeleteObjectVarValue(nullptr, false));
    orvtest::Counted::deleted = 0;
    EXPECT_TRUE(ORV::DeleteVarValue<orvtest::Counted>(new orvtest::Counted, false));
    EXPECT_EQ(orvtest::Counted::deleted, 1);
    EXPECT_TRUE(ORV::DeleteVarValue<orvtest::Counted>(new orvtest::Counted[3], true));
    EXPECT_EQ(orvtest::Counted::deleted, 4);
    EXPECT_TRUE(ORV::DeleteObjectVarValue(new ORV::CArea, false));
}

}  // namespace

namespace {

TEST(MemberVarTest, AccessorWithoutAnInstanceGivesAnEmptyObjectAndKeepsNothing) {
    orvtest::VarCtrl unbound;
    long allocations = orvengine::LiveAllocations();
    std::vector<int>* items = unbound.Items();
    ASSERT_NE(items, nullptr);
    EXPECT_TRUE(items->empty());
    items->push_back(1);
    EXPECT_TRUE(unbound.Items()->empty());  // a fresh empty object every time
    EXPECT_EQ(orvengine::LiveAllocations(), allocations);
}

}  // namespace
