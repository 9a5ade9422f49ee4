// Resources of the Windows stand-in: files embedded by the build, byte for byte, looked up per
// module by type and number.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "TestModule.h"
#include "orv/TextConversion.h"
#include "win/Module.h"

namespace {

const std::string kDataDir = ORV_TEST_DATA_DIR;

// Only its address matters: it lies in the program's own image, so it leads to the program's
// module, both for lookups and as the owner in RegisterResource.
int g_programVariable = 0;
// The two arrays differ in length and have no ending NUL, so a replacement that kept the old size
// would show up as "two" instead of "two!".
const unsigned char kFirstBytes[] = {'o', 'n', 'e'};
const unsigned char kSecondBytes[] = {'t', 'w', 'o', '!'};

win::HMODULE ProgramModule() { return win::GetModuleFromAddress(&g_programVariable); }
win::HMODULE LinkedModule() { return win::GetModuleFromAddress(TestModuleAddress()); }
win::HMODULE LoadedModule() { return win::LoadLibraryW(ORV::Utf8ToUtf16(ORV_TEST_LOADED_MODULE).c_str()); }

// Binary mode keeps the bytes unconverted. A file that can't be opened is reported as a failure
// and read as an empty string, since ASSERT can't be used in a function that returns a value.
std::string ReadFile(const std::string& name) {
    std::ifstream file(kDataDir + "/" + name, std::ios::binary);
    EXPECT_TRUE(file) << name;
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The resource's bytes, or nothing when one of the steps fails.
std::optional<std::string> ResourceBytes(win::HMODULE module, int id, const char16_t* type = u"JSON") {
    win::HRSRC resource = win::FindResourceW(module, win::MAKEINTRESOURCEW(id), type);
    if (!resource) return std::nullopt;
    win::HGLOBAL data = win::LoadResource(module, resource);
    const auto* bytes = static_cast<const char*>(win::LockResource(data));
    const win::DWORD size = win::SizeofResource(module, resource);
    // An empty resource still has a non-null address, so it comes back as an empty string, while
    // nullopt means a step failed.
    if (!bytes) return std::nullopt;
    // The size is passed explicitly because the data may contain NULs and need not end with one.
    // The copy is taken before the resource is freed.
    std::string result(bytes, size);
    // FreeResource reports success as 0, the reverse of most calls of this API.
    EXPECT_EQ(win::FreeResource(data), 0);
    return result;
}

TEST(EmbeddedResourceTest, HoldsEachFileByteForByte) {
    struct Case {
        int id;
        const char* file;
    } cases[] = {{101, "bom.json"}, {102, "plain.json"}, {103, "binary.bin"}, {104, "empty.bin"}};
    for (const Case& c : cases) {
        const std::optional<std::string> bytes = ResourceBytes(ProgramModule(), c.id);
        ASSERT_TRUE(bytes) << c.id;
        EXPECT_EQ(*bytes, ReadFile(c.file)) << c.file;
    }
}

TEST(EmbeddedResourceTest, KeepsMarksLineEndsAndNuls) {
    const std::string bom = *ResourceBytes(ProgramModule(), 101);
    EXPECT_EQ(bom.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(bom.find("\r\n"), std::string::npos);
    EXPECT_NE(bom.find("\xE5\xBE\xAE\xE8\xBD\xAF"), std::string::npos);  // UTF-8 text stays as it is
    EXPECT_EQ(ResourceBytes(ProgramModule(), 102)->front(), '{');
    const std::string binary = *ResourceBytes(ProgramModule(), 103);
    ASSERT_EQ(binary.size(), 519u);
    // The first 512 bytes are the values 0 to 255 twice over, so NULs stand at 0 and 256. The cast
    // is needed where char is signed: byte 200 would otherwise compare as -56. The last 7 bytes
    // are covered by the comparison with the whole file.
    for (int i = 0; i < 512; ++i) ASSERT_EQ(static_cast<unsigned char>(binary[i]), i % 256) << i;
}

TEST(EmbeddedResourceTest, AnEmptyFileIsAResourceOfSizeZero) {
    win::HRSRC resource = win::FindResourceW(ProgramModule(), win::MAKEINTRESOURCEW(104), u"JSON");
    ASSERT_NE(resource, nullptr);
    EXPECT_EQ(win::SizeofResource(ProgramModule(), resource), 0u);
    EXPECT_NE(win::LockResource(win::LoadResource(ProgramModule(), resource)), nullptr);
}

TEST(ResourceLookupTest, EachModuleSeesOnlyItsOwnResources) {
    // A null module means the main program, so without this check a failed load would look up the
    // program's own 101 and show only as wrong content.
    ASSERT_NE(LoadedModule(), nullptr);
    EXPECT_EQ(ResourceBytes(ProgramModule(), 101), ReadFile("bom.json"));
    EXPECT_EQ(ResourceBytes(LinkedModule(), 101), ReadFile("module_linked.json"));
    EXPECT_EQ(ResourceBytes(LoadedModule(), 101), ReadFile("module_loaded.json"));
    EXPECT_EQ(ResourceBytes(LinkedModule(), 102), std::nullopt);  // only the program has 102
    EXPECT_EQ(ResourceBytes(nullptr, 102), ReadFile("plain.json"));  // null: the main program
}

// A name "#" plus decimal digits equals the numeric id, leading zeros included, while "101"
// without the "#" is an ordinary name. Ids must lie in 1 to 65535: 70000 has to be refused, not
// cut to 16 bits, which would make it 4464. Types match without regard to case but in full, so
// "JSONX" isn't "JSON".
TEST(ResourceLookupTest, NamesAndTypes) {
    const char16_t* const byNumber = win::MAKEINTRESOURCEW(101);
    struct Case {
        const char16_t* name;
        const char16_t* type;
        bool found;
    } cases[] = {
        {byNumber, u"JSON", true},
        {u"#101", u"JSON", true},
        {u"#0101", u"JSON", true},
        {byNumber, u"json", true},
        {byNumber, u"Json", true},
        {u"101", u"JSON", false},
        {u"#", u"JSON", false},
        {u"#10a", u"JSON", false},
        {u"#70000", u"JSON", false},
        {u"#0", u"JSON", false},
        {win::MAKEINTRESOURCEW(0), u"JSON", false},
        {win::MAKEINTRESOURCEW(999), u"JSON", false},
        {byNumber, u"PNG", false},
        {byNumber, u"JSONX", false},
        {byNumber, win::MAKEINTRESOURCEW(10), false},
        {nullptr, u"JSON", false},
        {byNumber, nullptr, false},
    };
    for (const Case& c : cases) {
        const bool found = win::FindResourceW(ProgramModule(), c.name, c.type) != nullptr;
        // A numeric name is a small integer in a pointer's place, and converting it as text would
        // read memory at address 101. It is printed as a number instead, and null comes out as
        // "#0".
        EXPECT_EQ(found, c.found) << (win::IS_INTRESOURCE(c.name) ? "#" + std::to_string(reinterpret_cast<uintptr_t>(c.name))
                                                                  : ORV::Utf16ToUtf8(c.name));
    }
}

TEST(ResourceLookupTest, BadHandlesGiveNothing) {
    int notAResource = 0;
    EXPECT_EQ(win::LoadResource(ProgramModule(), nullptr), nullptr);
    // The address is valid but was never given out as a resource, so a check for null alone
    // wouldn't be enough to refuse it.
    EXPECT_EQ(win::LoadResource(ProgramModule(), &notAResource), nullptr);
    EXPECT_EQ(win::LockResource(nullptr), nullptr);
    EXPECT_EQ(win::LockResource(&notAResource), nullptr);
    EXPECT_EQ(win::SizeofResource(ProgramModule(), nullptr), 0u);
    EXPECT_EQ(win::SizeofResource(ProgramModule(), &notAResource), 0u);
    EXPECT_EQ(win::FreeResource(nullptr), 0);
}

TEST(ResourceLookupTest, FreeingLeavesTheDataInPlace) {
    win::HRSRC resource = win::FindResourceW(ProgramModule(), win::MAKEINTRESOURCEW(102), u"JSON");
    win::HGLOBAL data = win::LoadResource(ProgramModule(), resource);
    const void* bytes = win::LockResource(data);
    win::FreeResource(data);
    win::FreeResource(data);
    // The pointer taken before the two frees must equal a newly locked one, and its bytes are then
    // read to show that they are unchanged.
    EXPECT_EQ(win::LockResource(win::LoadResource(ProgramModule(), resource)), bytes);
    EXPECT_EQ(std::string(static_cast<const char*>(bytes), win::SizeofResource(ProgramModule(), resource)),
              ReadFile("plain.json"));
}

TEST(RegisterResourceTest, RegisteringAgainReplacesTheData) {
    // Registrations last beyond the test that makes them, so each test here uses a type of its
    // own: TEST, BAD or THREAD.
    win::RegisterResource(&g_programVariable, u"TEST", 500, kFirstBytes, sizeof kFirstBytes);
    win::HRSRC first = win::FindResourceW(nullptr, win::MAKEINTRESOURCEW(500), u"TEST");
    win::RegisterResource(&g_programVariable, u"test", 500, kSecondBytes, sizeof kSecondBytes);
    // "TEST" and "test" are the same type, so the second call updates the existing entry: the
    // handle found earlier stays the same while its bytes and size change.
    EXPECT_EQ(win::FindResourceW(nullptr, win::MAKEINTRESOURCEW(500), u"TEST"), first);
    EXPECT_EQ(ResourceBytes(nullptr, 500, u"TEST"), "two!");
}

TEST(RegisterResourceTest, IgnoresBadRegistrations) {
    int onTheStack = 0;
    win::RegisterResource(&g_programVariable, u"BAD", 0, kFirstBytes, 3);
    win::RegisterResource(&g_programVariable, u"BAD", -1, kFirstBytes, 3);
    win::RegisterResource(&g_programVariable, u"BAD", 65536 + 7, kFirstBytes, 3);
    win::RegisterResource(&g_programVariable, nullptr, 8, kFirstBytes, 3);
    win::RegisterResource(&g_programVariable, u"BAD", 9, nullptr, 3);
    win::RegisterResource(&onTheStack, u"BAD", 10, kFirstBytes, 3);  // in no module
    win::RegisterResource(nullptr, u"BAD", 11, kFirstBytes, 3);
    // MAKEINTRESOURCEW keeps the low 16 bits, so -1 would turn up as 0xFFFF and 65536 + 7 as 7 if
    // a registration were cut down instead of ignored. Id 0 is left out, as a lookup of 0 finds
    // nothing anyway.
    for (int id : {0xFFFF, 7, 8, 9, 10, 11})
        EXPECT_EQ(win::FindResourceW(nullptr, win::MAKEINTRESOURCEW(id), u"BAD"), nullptr) << id;
}

TEST(RegisterResourceTest, IsSafeFromSeveralThreads) {
    constexpr int kThreads = 4;
    constexpr int kPerThread = 100;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < kPerThread; ++i) {
                // Each thread has its own block of 100 ids: thread 2 at step 5 registers 1205, and
                // the four together fill 1000 to 1399 without overlap.
                const int id = 1000 + t * kPerThread + i;
                win::RegisterResource(&g_programVariable, u"THREAD", id, kFirstBytes, sizeof kFirstBytes);
                EXPECT_NE(win::FindResourceW(nullptr, win::MAKEINTRESOURCEW(id), u"THREAD"), nullptr);
                // Looks up an entry that was there before the threads began, while other threads
                // may be adding theirs.
                EXPECT_NE(win::FindResourceW(nullptr, win::MAKEINTRESOURCEW(101), u"JSON"), nullptr);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    // With the threads joined, all 400 entries are read again, which would reveal one that was
    // lost or damaged by a later registration.
    for (int id = 1000; id < 1000 + kThreads * kPerThread; ++id)
        EXPECT_EQ(ResourceBytes(nullptr, id, u"THREAD"), "one") << id;
}

}  // namespace
