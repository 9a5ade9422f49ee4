// Modules of the Windows stand-in: handles, file names, loading with the attach, exports.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestModule.h"
#include "orv/TextConversion.h"
#include "win/Module.h"
#include "win/Types.h"

namespace {

namespace fs = std::filesystem;

// The tests tell the three modules apart by how they enter the process: the first is called
// directly and so is present from the start, the second comes in only through LoadLibraryW, and
// the third is expected to fail every load.
const std::string kLinkedModule = ORV_TEST_LINKED_MODULE;
const std::string kLoadedModule = ORV_TEST_LOADED_MODULE;
const std::string kRefusingModule = ORV_TEST_REFUSING_MODULE;

// Never read or written; only its address counts, as a spot inside the program's own image for
// ProgramModule to look up.
int g_programVariable = 0;

std::u16string U16(const std::string& text) { return ORV::Utf8ToUtf16(text); }

// The Windows form of an absolute Linux path, as the stand-in shows it.
std::u16string WindowsForm(const std::string& linuxPath) {
    // The path must be absolute, because its leading slash becomes the one after the drive:
    // "/tmp/a.so" turns into "C:\tmp\a.so".
    std::string path = "C:" + linuxPath;
    for (char& c : path)
        if (c == '/') c = '\\';
    return U16(path);
}

// Back from the Windows form (only "C:" paths occur here).
fs::path LinuxForm(const std::u16string& windowsPath) {
    std::string path = ORV::Utf16ToUtf8(windowsPath);
    EXPECT_TRUE(path.starts_with("C:\\")) << path;
    // Only the two characters "C:" go; the backslash after them stays and becomes the root slash,
    // so "C:\tmp\a.so" ends as "/tmp/a.so".
    path.erase(0, 2);
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

// The string is built from the returned count, not from the terminating NUL, so a call that fails
// with 0 gives an empty string.
std::u16string FileName(win::HMODULE module) {
    char16_t buffer[4096];
    const win::DWORD units = win::GetModuleFileNameW(module, buffer, 4096);
    return std::u16string(buffer, units);
}

win::HMODULE ProgramModule() { return win::GetModuleFromAddress(&g_programVariable); }
win::HMODULE LinkedModule() { return win::GetModuleFromAddress(TestModuleAddress()); }

TEST(ModuleHandleTest, IsTheBaseOfTheModuleThatHoldsTheAddress) {
    const win::HMODULE program = ProgramModule();
    ASSERT_NE(program, nullptr);
    // A function and a variable lie in different parts of the image, yet both must lead to the
    // same handle.
    EXPECT_EQ(win::GetModuleFromAddress(reinterpret_cast<const void*>(&ProgramModule)), program);
    ASSERT_NE(LinkedModule(), nullptr);
    EXPECT_NE(LinkedModule(), program);
    EXPECT_EQ(win::GetModuleFromAddress(reinterpret_cast<const void*>(&TestModuleAttachCount)), LinkedModule());
    int onTheStack = 0;
    EXPECT_EQ(win::GetModuleFromAddress(&onTheStack), nullptr);
    EXPECT_EQ(win::GetModuleFromAddress(nullptr), nullptr);
}

TEST(ModuleFileNameTest, ShowsTheProgramPathTheWindowsWay) {
    const std::u16string name = FileName(nullptr);
    ASSERT_TRUE(name.starts_with(u"C:\\")) << ORV::Utf16ToUtf8(name);
    EXPECT_EQ(name.find(u'/'), std::u16string::npos);
    EXPECT_TRUE(name.ends_with(u"\\platform_win_module_test"));
    // Both sides are made canonical, so symbolic links in either path can't make the comparison
    // fail.
    EXPECT_EQ(fs::canonical(LinuxForm(name)), fs::canonical("/proc/self/exe"));
    EXPECT_EQ(FileName(ProgramModule()), name);  // null is the main program
}

TEST(ModuleFileNameTest, ShowsALinkedModulesPath) {
    const std::u16string name = FileName(LinkedModule());
    EXPECT_TRUE(name.ends_with(u"\\liborv_test_module_linked.so")) << ORV::Utf16ToUtf8(name);
    EXPECT_EQ(fs::canonical(LinuxForm(name)), fs::canonical(kLinkedModule));
}

// A cut path is told by its result and by ERROR_INSUFFICIENT_BUFFER, so that a caller can grow its
// buffer; a path that fits leaves the last error alone.
TEST(ModuleFileNameTest, TruncatesAsWindowsDoes) {
    const std::u16string full = FileName(nullptr);
    const auto length = static_cast<win::DWORD>(full.size());
    constexpr win::DWORD kUntouched = 0xE000u;
    // With size 5 the buffer takes "C:\", one more character and the NUL, and the result is 5, the
    // size itself. A size equal to the length is still one short, because the NUL needs a unit;
    // length + 1 is the smallest that fits, and the result then leaves the NUL out.
    struct Case {
        win::DWORD size;
        win::DWORD result;
        size_t units;  // units written before the NUL
        win::DWORD error;
    } cases[] = {
        {1, 1, 0, win::ERROR_INSUFFICIENT_BUFFER},
        {5, 5, 4, win::ERROR_INSUFFICIENT_BUFFER},
        {length, length, length - 1, win::ERROR_INSUFFICIENT_BUFFER},
        {length + 1, length, length, kUntouched},
        {length + 100, length, length, kUntouched},
    };
    for (const Case& c : cases) {
        // One unit more than the call is told of: the '#' at index c.size is a guard that must
        // survive. With size 1, the NUL goes to index 0 and the guard sits at index 1.
        std::u16string buffer(c.size + 1, u'#');
        // The marker is set anew before each call, since an error left by the previous case would
        // otherwise pass for this one's.
        win::SetLastError(kUntouched);
        EXPECT_EQ(win::GetModuleFileNameW(nullptr, buffer.data(), c.size), c.result) << c.size;
        EXPECT_EQ(win::GetLastError(), c.error) << c.size;
        EXPECT_EQ(buffer.substr(0, c.units), full.substr(0, c.units)) << c.size;
        EXPECT_EQ(buffer[c.units], u'\0') << c.size;
        EXPECT_EQ(buffer[c.size], u'#') << c.size;  // nothing written past size units
    }
}

TEST(ModuleFileNameTest, BadArgumentsGiveZero) {
    char16_t buffer[8] = {u'#', u'#'};
    EXPECT_EQ(win::GetModuleFileNameW(nullptr, buffer, 0), 0u);
    EXPECT_EQ(buffer[0], u'#');  // size 0: nothing written
    EXPECT_EQ(win::GetModuleFileNameW(nullptr, nullptr, 8), 0u);
    // An address inside a module is not its handle.
    const auto* inside = static_cast<const char*>(ProgramModule()) + 1;
    // The pointer is one byte past the base, so it still lies in the program's image, but only the
    // exact base counts as a handle. Unlike the call with size 0, this failure leaves an empty
    // string in the buffer.
    EXPECT_EQ(win::GetModuleFileNameW(const_cast<char*>(inside), buffer, 8), 0u);
    EXPECT_EQ(buffer[0], u'\0');
    int onTheStack = 0;
    EXPECT_EQ(win::GetModuleFileNameW(&onTheStack, buffer, 8), 0u);
}

TEST(LoadLibraryTest, AttachesALoadedModuleOnce) {
    const win::HMODULE module = win::LoadLibraryW(U16(kLoadedModule).c_str());
    ASSERT_NE(module, nullptr);
    // These have to be fetched by name: a direct call to TestModuleAttachCount would reach the
    // linked module's function, not this module's.
    auto count = reinterpret_cast<TestModuleAttachCountProc>(win::GetProcAddress(module, "TestModuleAttachCount"));
    auto handle = reinterpret_cast<TestModuleAttachHandleProc>(win::GetProcAddress(module, "TestModuleAttachHandle"));
    ASSERT_NE(count, nullptr);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(handle(), module);
    // The same module by another path: the same handle, no second attach.
    const std::u16string windowsPath = WindowsForm(kLoadedModule);
    std::u16string forwardSlashes = windowsPath;
    for (char16_t& c : forwardSlashes)
        if (c == u'\\') c = u'/';
    // The spellings are the Linux path, the "C:\" form, the same with forward slashes, and one
    // with a lower-case drive letter.
    for (const std::u16string& path : {U16(kLoadedModule), windowsPath, forwardSlashes, u"c" + windowsPath.substr(1)})
        EXPECT_EQ(win::LoadLibraryW(path.c_str()), module) << ORV::Utf16ToUtf8(path);
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(fs::canonical(LinuxForm(FileName(module))), fs::canonical(kLoadedModule));
}

TEST(LoadLibraryTest, AttachesALinkedModuleOnceOnItsFirstLoad) {
    // The module is already in the process through linking, so the load must return the existing
    // handle, and the second load, by the Linux path, must not raise the attach count.
    const win::HMODULE module = win::LoadLibraryW(WindowsForm(kLinkedModule).c_str());
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module, LinkedModule());
    EXPECT_EQ(win::LoadLibraryW(U16(kLinkedModule).c_str()), module);
    EXPECT_EQ(TestModuleAttachCount(), 1);
    EXPECT_EQ(TestModuleAttachHandle(), module);
}

TEST(LoadLibraryTest, FindsABareNameBesideTheProgram) {
    // Loading by full path first supplies the handle that the bare name has to arrive at.
    const win::HMODULE module = win::LoadLibraryW(U16(kLoadedModule).c_str());
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(win::LoadLibraryW(u"liborv_test_module_loaded.so"), module);
}

TEST(LoadLibraryTest, FailsCleanly) {
    EXPECT_EQ(win::LoadLibraryW(nullptr), nullptr);
    EXPECT_EQ(win::LoadLibraryW(u""), nullptr);
    EXPECT_EQ(win::LoadLibraryW(u"C:\\no\\such\\module.octrl"), nullptr);
    EXPECT_EQ(win::LoadLibraryW(U16(std::string(ORV_TEST_DATA_DIR) + "/plain.json").c_str()), nullptr);
    // A module whose DllMain refuses its attach is not loaded; each try asks it again.
    EXPECT_EQ(win::LoadLibraryW(U16(kRefusingModule).c_str()), nullptr);
    EXPECT_EQ(win::LoadLibraryW(U16(kRefusingModule).c_str()), nullptr);
}

TEST(GetProcAddressTest, FindsOnlyTheModulesOwnExports) {
    const win::HMODULE linked = LinkedModule();
    EXPECT_EQ(win::GetProcAddress(linked, "TestModuleAttachCount"), reinterpret_cast<void*>(&TestModuleAttachCount));
    EXPECT_NE(win::GetProcAddress(linked, "DllMain"), nullptr);
    // Names that the module's dependencies export.
    EXPECT_EQ(win::GetProcAddress(linked, "GetModuleFromAddress"), nullptr);
    // The same function under its mangled C++ name, the form in which a C++ library exports it. A
    // plain dlsym on a module's handle also searches its dependencies, so these lookups fail only
    // if such matches are turned away.
    EXPECT_EQ(win::GetProcAddress(linked, "_ZN3win20GetModuleFromAddressEPKv"), nullptr);
    EXPECT_EQ(win::GetProcAddress(linked, "malloc"), nullptr);
    EXPECT_EQ(win::GetProcAddress(linked, "NoSuchExport"), nullptr);
    EXPECT_EQ(win::GetProcAddress(linked, nullptr), nullptr);
    // Windows reads such a small pointer value as an export's number, not as text; it must be
    // refused before anything reads a string at address 1.
    EXPECT_EQ(win::GetProcAddress(linked, reinterpret_cast<const char*>(1)), nullptr);  // an ordinal
    EXPECT_EQ(win::GetProcAddress(nullptr, "TestModuleAttachCount"), nullptr);
    // The program itself exports nothing.
    EXPECT_EQ(win::GetProcAddress(ProgramModule(), "TestModuleAttachCount"), nullptr);
    EXPECT_EQ(win::GetProcAddress(ProgramModule(), "main"), nullptr);
}

}  // namespace
