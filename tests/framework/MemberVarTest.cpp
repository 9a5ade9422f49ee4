// Member-variable registration, per-instance values, the copy-on-write accessor and deleters, and
// the typed handles a class declares beside its table.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

#include "TestControls.h"
#include "orvengine/Inspect.h"

namespace {

using orvtest::VarCtrl;

ORV::ORVJSObject MakeControl(VarCtrl& object, const char* name) {
    return orvengine::CreateTestControl(&object, "VarCtrl", name, {}, ORV::GetScriptFunctionMap<VarCtrl>);
}

// A control class whose member-variable list the case that uses it makes anew before the class's
// first object. A list stays registered for the rest of the process once its class has an object,
// so only a fresh one lets a case see the registration happen, whatever ran before it (another
// case making the class, or the same case in an earlier repeat).
template <class Self>
class FreshListCtrl : public ORV::CORVCtrl<Self> {
public:
    static ORV::MemberVarList& MemberVars() { return *s_vars; }
    static void MakeListAnew(std::initializer_list<ORV::MemberVarDef> defs) {
        s_vars = std::make_unique<ORV::MemberVarList>(defs);
    }

private:
    static inline std::unique_ptr<ORV::MemberVarList> s_vars;
};

// Variables of its own, as VarCtrl has them; only the next case makes one.
class FirstObjectCtrl : public FreshListCtrl<FirstObjectCtrl> {
public:
    ORV::StrWrapper GetTypeName() override { return ORV::StrWrapper("FirstObjectCtrl"); }
    static inline ORV::MemberVar<int> s_count;
    static inline ORV::MemberVar<ORV::StrWrapper> s_title;
    static inline ORV::MemberVar<std::vector<int>> s_items;
    static inline ORV::MemberVar<ORV::CArea> s_area;
};

TEST(MemberVarTest, IndicesStayUnsetUntilTheFirstObject) {
    using C = FirstObjectCtrl;
    C::MakeListAnew({
        {"Count", C::s_count, 7},
        {"Title", C::s_title, "untitled"},
        {"vecItems", C::s_items},
        {"bgArea", C::s_area},
    });
    EXPECT_EQ(C::s_count.Index(), -1);
    EXPECT_EQ(C::s_area.Index(), -1);
    EXPECT_EQ(C::MemberVars().DefinitionIndex(), -1);
    C first;
    int index = first.GetMemberVarDefIndex();
    EXPECT_NE(index, -1);
    EXPECT_EQ(C::s_count.Index(), 0);
    EXPECT_EQ(C::s_title.Index(), 1);
    EXPECT_EQ(C::s_items.Index(), 2);
    EXPECT_EQ(C::s_area.Index(), 3);
    C second;  // registers nothing again
    EXPECT_EQ(second.GetMemberVarDefIndex(), index);
}

TEST(MemberVarTest, InstancesStartAtTheDefaultAndKeepTheirOwnValues) {
    VarCtrl a, b;
    ORV::ORVJSObject ha = MakeControl(a, "a"), hb = MakeControl(b, "b");
    EXPECT_EQ(a.GetCount(), 7);
    EXPECT_EQ(VarCtrl::s_title.Get(ha).ToStdString(), "untitled");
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
    CORVValueEx* stored = GetMemberVarValue(handle, GetMemberVarComponent(handle), VarCtrl::s_items.Index());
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
    CORVValueEx* copied = GetMemberVarValue(clone.GetJSObject(), nullptr, VarCtrl::s_items.Index());
    ASSERT_NE(copied, nullptr);
    EXPECT_FALSE(copied->IsCopyedValue());
    EXPECT_TRUE(copied->ShouldDelPtr());
    EXPECT_NE(copied->AsPtr(), GetMemberVarValue(source, nullptr, VarCtrl::s_items.Index())->AsPtr());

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

// ---- typed handles ----

namespace {

// A control whose table holds a handle of every plain value type and two held objects.
class TypedCtrl : public ORV::CORVCtrl<TypedCtrl> {
public:
    using CORVCtrl::CORVCtrl;
    using CORVCtrl::operator=;
    ORV::StrWrapper GetTypeName() override { return ORV::StrWrapper("TypedCtrl"); }
    static ORV::MemberVarList& MemberVars();
};

ORV::MemberVar<bool> s_flag;
ORV::MemberVar<int> s_count;
ORV::MemberVar<int64_t> s_total;
ORV::MemberVar<double> s_ratio;
ORV::MemberVar<ORV::StrWrapper> s_title;
ORV::MemberVar<ORV::Color> s_shade;
ORV::MemberVar<ORV::Rect> s_frame;
ORV::MemberVar<ORV::Point> s_anchor;
ORV::MemberVar<ORV::ORVJSObject> s_owner;
ORV::MemberVar<int*> s_cursor;
ORV::MemberVar<CORVValue> s_any;
ORV::MemberVar<std::vector<int>> s_items;
ORV::MemberVar<ORV::CArea> s_area;

int s_cursorTarget = 0;

ORV::MemberVarList& TypedCtrl::MemberVars() {
    static ORV::MemberVarList vars{
        {"Flag", s_flag, true},
        {"Count", s_count, 7},
        {"Total", s_total, int64_t{1} << 40},
        {"Ratio", s_ratio, 0.5},
        {"Title", s_title, "untitled"},
        {"Shade", s_shade, ORV::Color(1, 2, 3, 4)},
        {"Frame", s_frame, ORV::Rect(0, 0, 100, 20)},
        {"Anchor", s_anchor, ORV::Point(3, 4)},
        {"Owner", s_owner},
        {"Cursor", s_cursor},
        {"Any", s_any, CORVValue(" ")},
        {"vecItems", s_items},
        {"bgArea", s_area},
    };
    return vars;
}

ORV::ORVJSObject MakeTyped(TypedCtrl& object, const char* name) {
    return orvengine::CreateTestControl(&object, "TypedCtrl", name, {}, ORV::GetScriptFunctionMap<TypedCtrl>);
}

// One row of the table of plain value types: the handle, the default its entry gives and a value
// to write.
template <class T>
struct PlainRow {
    const char* name;
    const ORV::MemberVar<T>& var;
    T byDefault;
    T written;
};

template <class... T>
void ForEachRow(const std::tuple<PlainRow<T>...>& rows, const auto& check) {
    std::apply([&](const auto&... row) { (check(row), ...); }, rows);
}

TEST(MemberVarHandleTest, EachPlainTypeStartsAtItsDefaultKeepsWhatIsWrittenAndIsCopiedToAClone) {
    TypedCtrl a, b;
    ORV::ORVJSObject ha = MakeTyped(a, "a"), hb = MakeTyped(b, "b");
    const auto rows = std::make_tuple(
        PlainRow<bool>{"bool", s_flag, true, false}, PlainRow<int>{"int", s_count, 7, -42},
        PlainRow<int64_t>{"int64_t", s_total, int64_t{1} << 40, -(int64_t{1} << 50)},
        PlainRow<double>{"double", s_ratio, 0.5, -1e300},
        PlainRow<ORV::StrWrapper>{"text", s_title, ORV::StrWrapper("untitled"), ORV::StrWrapper("标题")},
        PlainRow<ORV::Color>{"colour", s_shade, ORV::Color(1, 2, 3, 4), ORV::Color(250, 0, 9, 128)},
        PlainRow<ORV::Rect>{"rect", s_frame, ORV::Rect(0, 0, 100, 20), ORV::Rect(-5, 6, 70, 80)},
        PlainRow<ORV::Point>{"point", s_anchor, ORV::Point(3, 4), ORV::Point(-7, 8)},
        PlainRow<ORV::ORVJSObject>{"handle", s_owner, ORV::ORVJSObject(), hb},
        PlainRow<int*>{"pointer", s_cursor, nullptr, &s_cursorTarget},
        PlainRow<CORVValue>{"any value", s_any, CORVValue(" "), CORVValue(2.5)});

    ForEachRow(rows, [&](const auto& row) {
        EXPECT_EQ(row.var.Get(ha), row.byDefault) << row.name;
        EXPECT_EQ(row.var.Get(b), row.byDefault) << row.name;  // through a control object
        row.var.Set(a, row.written);
        EXPECT_EQ(row.var.Get(a), row.written) << row.name;
        EXPECT_EQ(row.var.Get(hb), row.byDefault) << row.name << ": another instance keeps its own";
    });

    ORV::CCtrlBase clone = ORV::CCtrlBase(ha).Clone(ORV::StrWrapper("clone"), ORV::CCtrlBase(), false, true);
    ASSERT_FALSE(clone.GetJSObject().IsNull());
    // A pointer the instance does not own starts null in a clone (its entry names no copier).
    ForEachRow(rows, [&](const auto& row) {
        const bool shared = !std::is_pointer_v<std::decay_t<decltype(row.written)>>;
        EXPECT_EQ(row.var.Get(clone.GetJSObject()), shared ? row.written : row.byDefault) << row.name;
        row.var.Set(clone.GetJSObject(), row.byDefault);
        EXPECT_EQ(row.var.Get(ha), row.written) << row.name << ": the source keeps its value";
    });
    orvengine::DestroyTestControl(clone.GetJSObject());
    orvengine::DestroyTestControl(ha);
    orvengine::DestroyTestControl(hb);
}

// A held object is made on first use and freed with its instance, by the deleter the table entry
// took from the handle's type.
TEST(MemberVarHandleTest, HeldObjectsAreMadeOnFirstUseAndFreedWithTheInstance) {
    TypedCtrl object;
    orvengine::DestroyTestControl(MakeTyped(object, "first"));  // the type's one-time records
    long allocations = orvengine::LiveAllocations();
    ORV::ORVJSObject handle = MakeTyped(object, "held");
    EXPECT_EQ(s_items.Find(object), nullptr);
    EXPECT_EQ(s_area.Find(handle), nullptr);
    std::vector<int>* items = s_items.Get(object);
    ASSERT_NE(items, nullptr);
    EXPECT_TRUE(items->empty());
    items->push_back(1);
    EXPECT_EQ(s_items.Get(handle), items);
    EXPECT_EQ(s_items.Find(object), items);
    ORV::CArea* area = s_area.Get(object);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(s_area.Find(object), area);
    for (int index : {s_items.Index(), s_area.Index()}) {
        CORVValueEx* stored = GetMemberVarValue(handle, GetMemberVarComponent(handle), index);
        ASSERT_NE(stored, nullptr);
        EXPECT_TRUE(stored->ShouldDelPtr());
    }
    orvengine::DestroyTestControl(handle);
    EXPECT_EQ(orvengine::LiveAllocations(), allocations);
}

// A clone's held objects are copies of its own: never the source's, freed with the clone.
TEST(MemberVarHandleTest, CloneHoldsItsOwnCopyOfEachObject) {
    TypedCtrl object;
    ORV::ORVJSObject source = MakeTyped(object, "source");
    s_items.Get(object)->assign({1, 2, 3});
    const std::vector<int>* sources = s_items.Find(source);
    ORV::CCtrlBase clone = ORV::CCtrlBase(source).Clone(ORV::StrWrapper("clone"), ORV::CCtrlBase(), false, true);
    ASSERT_FALSE(clone.GetJSObject().IsNull());

    std::vector<int>* copy = s_items.Find(clone.GetJSObject());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, sources);
    EXPECT_EQ(*copy, (std::vector<int>{1, 2, 3}));
    copy->push_back(4);
    EXPECT_EQ(*s_items.Find(source), (std::vector<int>{1, 2, 3}));
    object.PushJSObject(clone.GetJSObject());  // acting for the clone reaches the clone's copy
    EXPECT_EQ(s_items.Get(object), copy);
    object.PopJSObject();

    orvengine::DestroyTestControl(clone.GetJSObject());
    EXPECT_EQ(s_items.Find(source), sources);
    EXPECT_EQ(*sources, (std::vector<int>{1, 2, 3}));
    orvengine::DestroyTestControl(source);
}

// A class whose first object only the next test makes.
class LateCtrl : public FreshListCtrl<LateCtrl> {
public:
    ORV::StrWrapper GetTypeName() override { return ORV::StrWrapper("LateCtrl"); }
};

ORV::MemberVar<int> s_lateCount;
ORV::MemberVar<ORV::StrWrapper> s_lateTitle;
ORV::MemberVar<std::vector<int>> s_lateItems;

// Before the class's first object the handles name no variable: a read gives the empty value of
// the type (an empty scratch object for a held one) and a write keeps nothing, on any instance.
TEST(MemberVarHandleTest, HandleReadBeforeRegistrationGivesTheEmptyValueAndKeepsNothing) {
    LateCtrl::MakeListAnew({
        {"LateCount", s_lateCount, 5},
        {"LateTitle", s_lateTitle, "late"},
        {"LateItems", s_lateItems},
    });
    EXPECT_EQ(s_lateCount.Index(), -1);
    EXPECT_EQ(s_lateItems.Index(), -1);
    EXPECT_EQ(LateCtrl::MemberVars().PlainIndexOf("LateCount"), -1);
    TypedCtrl other;
    ORV::ORVJSObject handle = MakeTyped(other, "other");
    long allocations = orvengine::LiveAllocations();
    EXPECT_EQ(s_lateCount.Get(handle), 0);
    s_lateCount.Set(handle, 9);
    EXPECT_EQ(s_lateCount.Get(handle), 0);
    EXPECT_TRUE(s_lateTitle.Get(handle).IsEmpty());
    EXPECT_EQ(s_lateItems.Find(handle), nullptr);
    std::vector<int>* scratch = s_lateItems.Get(handle);
    ASSERT_NE(scratch, nullptr);
    scratch->push_back(1);
    EXPECT_TRUE(s_lateItems.Get(handle)->empty());
    EXPECT_EQ(orvengine::LiveAllocations(), allocations);
    EXPECT_EQ(s_count.Get(handle), 7) << "the instance's own variables are untouched";

    LateCtrl first;
    EXPECT_NE(first.GetMemberVarDefIndex(), -1);
    EXPECT_EQ(s_lateCount.Index(), 0);
    EXPECT_EQ(s_lateTitle.Index(), 1);
    EXPECT_EQ(s_lateItems.Index(), 2);
    ORV::ORVJSObject late = orvengine::CreateTestControl(&first, "LateCtrl", "late", {},
                                                         ORV::GetScriptFunctionMap<LateCtrl>);
    EXPECT_EQ(s_lateCount.Get(late), 5);
    EXPECT_EQ(s_lateTitle.Get(late), "late");
    orvengine::DestroyTestControl(late);
    orvengine::DestroyTestControl(handle);
}

// A variable is found by its name; reads and writes by name reach the plain variables only (a
// held object and a pointer have no plain index).
TEST(MemberVarHandleTest, VariablesAreFoundByName) {
    TypedCtrl object;
    ORV::ORVJSObject handle = MakeTyped(object, "named");
    const ORV::MemberVarList& vars = TypedCtrl::MemberVars();
    const struct {
        const char* name;
        int index, plainIndex;
    } cases[] = {
        {"Flag", s_flag.Index(), s_flag.Index()},
        {"Count", s_count.Index(), s_count.Index()},
        {"Title", s_title.Index(), s_title.Index()},
        {"Owner", s_owner.Index(), s_owner.Index()},
        {"Any", s_any.Index(), s_any.Index()},
        {"Cursor", s_cursor.Index(), -1},
        {"vecItems", s_items.Index(), -1},
        {"bgArea", s_area.Index(), -1},
        {"count", -1, -1},
        {"", -1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vars.IndexOf(c.name), c.index) << c.name;
        EXPECT_EQ(vars.PlainIndexOf(c.name), c.plainIndex) << c.name;
    }
    EXPECT_EQ(s_count.Index(), 1);
    EXPECT_EQ(s_area.Index(), 12);
    orvengine::DestroyTestControl(handle);
}

// A write takes what converts to the handle's type and back unchanged; a held object has no write.
template <class Var, class V>
concept Writable = requires(const Var& var, IORVCtrlPlugIn& control, V value) { var.Set(control, value); };
static_assert(Writable<ORV::MemberVar<int64_t>, int>);
static_assert(Writable<ORV::MemberVar<double>, int>);
static_assert(Writable<ORV::MemberVar<ORV::StrWrapper>, const char*>);
static_assert(Writable<ORV::MemberVar<const int*>, int*>);
static_assert(Writable<ORV::MemberVar<CORVValue>, double>);
static_assert(!Writable<ORV::MemberVar<int>, double>);
static_assert(!Writable<ORV::MemberVar<int>, int64_t>);
static_assert(!Writable<ORV::MemberVar<bool>, int>);
static_assert(!Writable<ORV::MemberVar<double>, int64_t>);
static_assert(!Writable<ORV::MemberVar<double>, bool>);
static_assert(!Writable<ORV::MemberVar<std::vector<int>>, std::vector<int>>);

}  // namespace
