// The type registry shared by the control plug-ins, its entry point and the template loader, with
// small control classes of this test and templates embedded in the test program.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "plugin/CtrlRegistry.h"
#include "orv/CORVCtrl.h"
#include "orv/MemberVars.h"
#include "orv/ScriptFunction.h"

namespace {

const std::string kDataDir = ORV_TEST_DATA_DIR;

// Opens in binary mode so the bytes compare exactly with the embedded templates, with no line-end
// conversion. A file that does not open fails the test but does not stop it: the result is then an
// empty string.
std::string ReadFile(const std::string& name) {
    std::ifstream file(kDataDir + "/" + name, std::ios::binary);
    EXPECT_TRUE(file) << name;
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Counts the objects of the test classes alive and made.
struct Lifetime {
    static int live;
    static int made;
    Lifetime() { ++live, ++made; }
    // Delegates to the default constructor so that a copy counts as alive and made too. An
    // implicit copy constructor would count nothing, while the copy's destructor would still lower
    // live, which could then go below zero.
    Lifetime(const Lifetime&) : Lifetime() {}
    ~Lifetime() { --live; }
};
int Lifetime::live = 0;
int Lifetime::made = 0;

// A kernel-style class: a virtual destructor after the control interface's operations.
template <class T>
class TestCtrl : public ORV::CORVCtrl<T> {
public:
    virtual ~TestCtrl() = default;
    Lifetime lifetime;
};

class AlphaCtrl : public TestCtrl<AlphaCtrl> {
public:
    static constexpr int kTemplateIds[] = {201, -1};
    ORV::StrWrapper GetTypeName() override { return ORV::StrWrapper("TestAlpha"); }
    void Poke() {}
};
const ORV::ScriptTable<AlphaCtrl> s_alphaScripts{{"Poke", ORV::script<&AlphaCtrl::Poke>}};

class BetaCtrl : public TestCtrl<BetaCtrl> {
public:
    static constexpr int kTemplateIds[] = {202, -1};
    ORV::StrWrapper GetTypeName() override { return ORV::StrWrapper("TestBeta"); }
};

class DeltaCtrl : public TestCtrl<DeltaCtrl> {
public:
    // Two ids before the end mark: the template of this class is the merge of resources 203 and
    // 204, which TwoTemplatesAreMerged checks.
    static constexpr int kTemplateIds[] = {203, 204, -1};
    ORV::StrWrapper GetTypeName() override { return ORV::StrWrapper("TestDelta"); }
};

class MissingCtrl : public TestCtrl<MissingCtrl> {
public:
    // No resource has the number 299, so the class registers normally but its template comes out
    // empty.
    static constexpr int kTemplateIds[] = {299, -1};
    ORV::StrWrapper GetTypeName() override { return ORV::StrWrapper("TestMissing"); }
};

// A browser-style class: no virtual destructor, ids ended by 0xFFFFFFFF.
class NulCtrl final : public ORV::CORVCtrl<NulCtrl> {
public:
    static constexpr uint32_t kTemplateIds[] = {205, 0xFFFFFFFF};
    ORV::StrWrapper GetTypeName() override { return ORV::StrWrapper("TestNul"); }
    Lifetime lifetime;
};

// Reports the name of another class.
class AlphaTwinCtrl : public TestCtrl<AlphaTwinCtrl> {
public:
    // The id is BetaCtrl's and does not matter here: the test that uses this class compares only
    // which functions the registry holds, never the template text.
    static constexpr int kTemplateIds[] = {202, -1};
    ORV::StrWrapper GetTypeName() override { return ORV::StrWrapper("TestAlpha"); }
};

// A class with member variables, used by one test only: its first object registers them.
class VarsCtrl : public TestCtrl<VarsCtrl> {
public:
    static constexpr int kTemplateIds[] = {-1};
    ORV::StrWrapper GetTypeName() override { return ORV::StrWrapper("TestVars"); }
    static ORV::MemberVarList& MemberVars();
    static inline ORV::MemberVar<int> s_size;
};
ORV::MemberVarList s_varsCtrlVars{{"Size", VarsCtrl::s_size, 3}};
ORV::MemberVarList& VarsCtrl::MemberVars() { return s_varsCtrlVars; }

// Only the address counts. It lies inside the test program, so the module found from it is the one
// that has the templates embedded.
int g_programVariable = 0;
win::HMODULE ProgramModule() { return win::GetModuleFromAddress(&g_programVariable); }

// Beta stands before Alpha on purpose for the order test: a registry that sorted its names would
// not match. Keep the order in step with kNames, since the factory test uses one index for both.
const std::vector<ORV::RegistryEntry> kTable{
    ORV::RegistryEntry::Of<BetaCtrl>(),    ORV::RegistryEntry::Of<AlphaCtrl>(), ORV::RegistryEntry::Of<DeltaCtrl>(),
    ORV::RegistryEntry::Of<MissingCtrl>(), ORV::RegistryEntry::Of<NulCtrl>(),
};
const std::vector<std::string> kNames{"TestBeta", "TestAlpha", "TestDelta", "TestMissing", "TestNul"};

class CtrlRegistryTest : public ::testing::Test {
protected:
    // Resets made, so a test sees only the objects of its own registry build. live is not reset: a
    // test that leaves an object undestroyed also upsets the later checks that live is 0 in the
    // same run.
    void SetUp() override {
        Lifetime::made = 0;
        ASSERT_TRUE(ORV::RunPlugInEntry(registry, kTable, ProgramModule(), win::DLL_PROCESS_ATTACH));
    }

    // Uses EXPECT, since a gtest ASSERT cannot stand in a function that returns a value. The null
    // check below it keeps an unknown name from being called as a function.
    std::string Template(const char* name) {
        JsonDataFun function = registry.GetJsonDataFuns(ORV::StrWrapper(name));
        EXPECT_NE(function, nullptr) << name;
        return function ? function().ToStdString() : std::string();
    }

    ORV::CtrlRegistry registry;
};

TEST_F(CtrlRegistryTest, ListsTheNamesInTableOrder) {
    EXPECT_EQ(registry.CtrlNameList(), kNames);
    ASSERT_EQ(registry.GetControlCount(), kNames.size());
    for (size_t i = 0; i < kNames.size(); ++i) EXPECT_EQ(registry.GetControlName(i).ToStdString(), kNames[i]);
    // The first index past the end gives an empty name. UINT64_MAX checks the same for an index
    // that would become -1 if it were narrowed to a signed int.
    EXPECT_TRUE(registry.GetControlName(kNames.size()).IsEmpty());
    EXPECT_TRUE(registry.GetControlName(UINT64_MAX).IsEmpty());
}

TEST_F(CtrlRegistryTest, BuildingDestroysBothTemporariesOfEachClass) {
    // Every class of the table holds one Lifetime, so made counts whole objects: five classes with
    // two temporaries each make 10.
    EXPECT_EQ(Lifetime::made, 2 * static_cast<int>(kTable.size()));
    EXPECT_EQ(Lifetime::live, 0);
}

// The length 14 in the second case is 9 letters, the NUL and the 4 letters of "tail". It is given
// explicitly because a string built from the bare literal would stop at the NUL and test nothing
// new.
TEST_F(CtrlRegistryTest, LookupsAreExactAndCaseSensitive) {
    struct Case {
        std::string name;
        bool found;
    } cases[] = {
        {"TestAlpha", true},
        {std::string("TestAlpha\0tail", 14), true},  // the text up to the first NUL
        {"testalpha", false},
        {"TESTALPHA", false},
        {"TestAlpha ", false},
        {"TestAlph", false},
        {"AlphaCtrl", false},
        {"", false},
    };
    for (const Case& c : cases) {
        const ORV::StrWrapper name(c.name);
        EXPECT_EQ(registry.GetCtrlFactory(name) != nullptr, c.found) << c.name;
        EXPECT_EQ(registry.GetCtrlFuns(name) != nullptr, c.found) << c.name;
        EXPECT_EQ(registry.GetJsonDataFuns(name) != nullptr, c.found) << c.name;
    }
}

TEST_F(CtrlRegistryTest, RecordsEachClassesFunctions) {
    const ORV::StrWrapper alpha("TestAlpha");
    // Comparing addresses shows that the registry holds the class's own instantiation of each
    // function template. The last check also calls one of them, to see that the script table
    // registered above is reached.
    EXPECT_EQ(registry.GetCtrlFactory(alpha), &ORV::CreateCtrlInstance<AlphaCtrl>);
    EXPECT_EQ(registry.GetCtrlFuns(alpha), &ORV::GetScriptFunctionMap<AlphaCtrl>);
    EXPECT_EQ(registry.GetJsonDataFuns(alpha), &ORV::GetCtrlJsonData<AlphaCtrl>);
    EXPECT_TRUE(registry.GetCtrlFuns(alpha)()->contains("Poke"));
}

TEST_F(CtrlRegistryTest, AFactoryMakesANewObjectAtEachCall) {
    for (const std::string& name : kNames) {
        CtrlFactory factory = registry.GetCtrlFactory(ORV::StrWrapper(name));
        ASSERT_NE(factory, nullptr) << name;
        IORVCtrlPlugIn* first = factory();
        IORVCtrlPlugIn* second = factory();
        EXPECT_NE(first, second);
        EXPECT_EQ(first->GetTypeName().ToStdString(), name);
        // The index comes from the address of name, so the loop must bind by reference: a copy
        // would not lie in kNames. For "TestDelta" the difference is 2, and kTable[2] is
        // DeltaCtrl.
        const ORV::RegistryEntry& entry = kTable[&name - kNames.data()];
        // Goes through the entry because the factory returns only the interface, and NulCtrl has
        // no virtual destructor through which a plain delete could reach its members.
        entry.destroy(first);
        entry.destroy(second);
    }
    EXPECT_EQ(Lifetime::live, 0);
}

TEST_F(CtrlRegistryTest, AnotherAttachChangesNothing) {
    const int made = Lifetime::made;
    EXPECT_TRUE(ORV::RunPlugInEntry(registry, kTable, ProgramModule(), win::DLL_THREAD_ATTACH));
    EXPECT_TRUE(ORV::RunPlugInEntry(registry, kTable, ProgramModule(), win::DLL_PROCESS_ATTACH));
    EXPECT_EQ(registry.CtrlNameList(), kNames);
    EXPECT_EQ(Lifetime::made, made);  // no temporaries either
}

TEST_F(CtrlRegistryTest, DetachesDoNothing) {
    int elsewhere = 0;
    // The value 7 is none of the four reasons Windows defines. The address of a local is passed as
    // the module, so a call that stored it would make GetPlugInModule differ from the program's
    // module.
    for (win::DWORD reason : {win::DLL_PROCESS_DETACH, win::DLL_THREAD_DETACH, win::DWORD{7}}) {
        EXPECT_TRUE(ORV::RunPlugInEntry(registry, kTable, &elsewhere, reason));
        EXPECT_EQ(ORV::GetPlugInModule(), ProgramModule());
    }
    EXPECT_EQ(registry.CtrlNameList(), kNames);
}

TEST_F(CtrlRegistryTest, AnEntryOfAKnownNameIsOverwritten) {
    ORV::CtrlRegistry twins;
    const ORV::RegistryEntry table[] = {ORV::RegistryEntry::Of<AlphaCtrl>(), ORV::RegistryEntry::Of<AlphaTwinCtrl>()};
    twins.InitCtrlRegistry(table);
    const ORV::StrWrapper alpha("TestAlpha");
    EXPECT_EQ(twins.GetCtrlFactory(alpha), &ORV::CreateCtrlInstance<AlphaTwinCtrl>);
    EXPECT_EQ(twins.GetCtrlFuns(alpha), &ORV::GetScriptFunctionMap<AlphaTwinCtrl>);
    EXPECT_EQ(twins.GetJsonDataFuns(alpha), &ORV::GetCtrlJsonData<AlphaTwinCtrl>);
}

TEST_F(CtrlRegistryTest, TemplateWithoutItsByteOrderMark) {
    const std::string file = ReadFile("alpha_bom.json");
    // Guards the data file itself: had it lost its mark, substr(3) would cut real text and the
    // comparison below would fail for a misleading reason.
    ASSERT_EQ(file.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(Template("TestAlpha"), file.substr(3));
}

TEST_F(CtrlRegistryTest, TemplateWithoutAMarkIsUnchanged) { EXPECT_EQ(Template("TestBeta"), ReadFile("beta_plain.json")); }

TEST_F(CtrlRegistryTest, MissingTemplateIsEmpty) { EXPECT_EQ(Template("TestMissing"), ""); }

TEST_F(CtrlRegistryTest, TemplateEndsAtANul) { EXPECT_EQ(Template("TestNul"), "{\"type\": \"TestNul\"}"); }

TEST_F(CtrlRegistryTest, TwoTemplatesAreMerged) {
    // Compares parsed values, so the spacing and key order of the merged text are free. Both
    // "first" and "second" must survive under the same Props, which a merge that replaced whole
    // objects would not manage.
    const nlohmann::json merged = nlohmann::json::parse(Template("TestDelta"));
    EXPECT_EQ(merged["type"], "TestDelta");
    EXPECT_EQ(merged["Control"]["Props"]["first"]["value"], 1);
    EXPECT_EQ(merged["Control"]["Props"]["second"]["value"], "two");
}

TEST_F(CtrlRegistryTest, LoadJsonResource) {
    struct Case {
        int id;
        std::string text;
    } cases[] = {
        {202, ReadFile("beta_plain.json")},
        {206, ""},              // only the mark
        {207, "\xEF\xBB"},      // too short to be the mark
        {299, ""},              // missing
        {0, ""},
        {-1, ""},
        {0x10000 + 202, ""},    // not a resource number, not 202
    };
    // The id 0x10000 + 202 is 65738; cut to 16 bits it would be 202 and load Beta's template, so
    // the expected empty text shows that the range is checked first.
    for (const Case& c : cases) EXPECT_EQ(ORV::LoadJsonResource(c.id).ToStdString(), c.text) << c.id;
}

TEST_F(CtrlRegistryTest, LoadJsonTemplateStopsAtTheArraysEnd) {
    // With no end mark, only the array's own length can stop the loader. In the second array the
    // mark comes first, so the 202 behind it must not be loaded.
    const int unterminated[] = {202};
    EXPECT_EQ(ORV::LoadJsonTemplate(unterminated).ToStdString(), ReadFile("beta_plain.json"));
    const int empty[] = {-1, 202};
    EXPECT_TRUE(ORV::LoadJsonTemplate(empty).IsEmpty());
}

TEST(CtrlRegistryMemberVarTest, ObjectsHaveTheirDefinitionIndexOnceTheRegistryIsBuilt) {
    // Holds only while no other test makes a VarsCtrl in the same process, which is why the class
    // is left out of kTable. Building the registry makes its temporaries, and the first of them
    // registers the variables.
    EXPECT_EQ(VarsCtrl::MemberVars().DefinitionIndex(), -1);  // nothing has made a VarsCtrl yet
    ORV::CtrlRegistry registry;
    const ORV::RegistryEntry table[] = {ORV::RegistryEntry::Of<VarsCtrl>()};
    registry.InitCtrlRegistry(table);
    IORVCtrlPlugIn* object = registry.GetCtrlFactory(ORV::StrWrapper("TestVars"))();
    EXPECT_NE(object->GetMemberVarDefIndex(), -1);
    EXPECT_NE(VarsCtrl::s_size.Index(), -1);
    table[0].destroy(object);
}

}  // namespace
