// The kernel plug-in as the engine meets it: the .octrl file loaded through the Windows stand-in,
// its entry point run, its six contract exports found by name.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "orv/PlugInContract.h"
#include "orv/ScriptFunction.h"
#include "orv/StrWrapper.h"
#include "orv/TextConversion.h"
#include "win/Module.h"

namespace {

// The plug-in's path the Windows way: "C:" and backslashes.
std::u16string WindowsPath() {
    std::string path = std::string("C:") + ORV_KERNEL_PLUGIN;
    // Turns each forward slash into a backslash, so a build path such as /b/x.octrl is asked for
    // as C:\b\x.octrl.
    for (char& c : path)
        if (c == '/') c = '\\';
    return ORV::Utf8ToUtf16(path);
}

// Loads the plug-in before each test and keeps its handle. No test frees that handle, so tests
// must not rely on a fresh load.
class KernelPlugInTest : public ::testing::Test {
protected:
    void SetUp() override {
        module = win::LoadLibraryW(WindowsPath().c_str());
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use the handle
        // unchecked.
        ASSERT_NE(module, nullptr);
    }

    template <class Proc>
    Proc Export(const char* name) {
        // The cast is unchecked: Proc must match the export's real signature. A missing export
        // only records a failure and returns null, so callers assert the pointer before calling
        // it.
        auto proc = reinterpret_cast<Proc>(win::GetProcAddress(module, name));
        EXPECT_NE(proc, nullptr) << name;
        return proc;
    }

    win::HMODULE module = nullptr;
};

TEST_F(KernelPlugInTest, IsTheOctrlFile) {
    char16_t buffer[4096];
    const win::DWORD units = win::GetModuleFileNameW(module, buffer, 4096);
    EXPECT_TRUE(std::u16string(buffer, units).ends_with(u"\\OrvelleKernelCtrls.octrl"));
    // The same file spelled with forward slashes and no drive must give the same handle, not a
    // second copy.
    EXPECT_EQ(win::LoadLibraryW(ORV::Utf8ToUtf16(ORV_KERNEL_PLUGIN).c_str()), module);
}

TEST_F(KernelPlugInTest, ExportsTheContract) {
    for (const char* name : {"DllMain", "SetPlatform", "GetControlCount", "GetControlName", "GetCtrlFactory",
                             "GetCtrlFuns", "GetJsonDataFuns"})
        EXPECT_NE(win::GetProcAddress(module, name), nullptr) << name;
    // The registry's own functions stay inside.
    for (const char* name : {"InitCtrlRegistry", "LoadJsonResource", "RegisterCtrlType"})
        EXPECT_EQ(win::GetProcAddress(module, name), nullptr) << name;
}

TEST_F(KernelPlugInTest, HasNoTypesYet) {
    auto count = Export<GetControlCountProc>("GetControlCount");
    auto nameAt = Export<GetControlNameProc>("GetControlName");
    ASSERT_TRUE(count && nameAt);
    EXPECT_EQ(count(), 0u);
    // With a count of 0, index 0 is already past the end. The largest index also catches a bounds
    // check that wraps, as index + 1 would.
    EXPECT_TRUE(nameAt(0).IsEmpty());
    EXPECT_TRUE(nameAt(UINT64_MAX).IsEmpty());
    auto factory = Export<GetCtrlFactoryProc>("GetCtrlFactory");
    auto functions = Export<GetCtrlFunsProc>("GetCtrlFuns");
    auto json = Export<GetJsonDataFunsProc>("GetJsonDataFuns");
    ASSERT_TRUE(factory && functions && json);
    for (const char* type : {"ORVButton", "ORVAnimate", "orvbutton", ""}) {
        const ORV::StrWrapper name(type);
        EXPECT_EQ(factory(name), nullptr) << type;
        EXPECT_EQ(functions(name), nullptr) << type;
        EXPECT_EQ(json(name), nullptr) << type;
    }
}

TEST_F(KernelPlugInTest, EntryPointAcceptsEveryReason) {
    auto entry = Export<win::DllEntryProc>("DllMain");
    auto count = Export<GetControlCountProc>("GetControlCount");
    ASSERT_TRUE(entry && count);
    // Loading has already run the entry point, so this process attach is a repeat. It must succeed
    // again and leave the count at 0.
    for (win::DWORD reason : {win::DLL_THREAD_ATTACH, win::DLL_THREAD_DETACH, win::DLL_PROCESS_ATTACH})
        EXPECT_TRUE(entry(module, reason, nullptr)) << reason;
    EXPECT_EQ(count(), 0u);
    auto setPlatform = Export<SetPlatformProc>("SetPlatform");
    ASSERT_NE(setPlatform, nullptr);
    // Nothing is returned to check; the test passes if the call comes back.
    setPlatform(nullptr);  // ignored
}

}  // namespace
