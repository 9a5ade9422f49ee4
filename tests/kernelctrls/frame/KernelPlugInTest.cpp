// The kernel plug-in as the engine meets it: the .octrl file loaded through the Windows stand-in,
// its entry point run, its six contract exports found by name.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>

#include "orv/PlugInContract.h"
#include "orv/ScriptFunction.h"
#include "orv/StrWrapper.h"
#include "orv/TextConversion.h"
#include "win/Module.h"

namespace {

// The plug-in's path the Windows way: "C:" and backslashes.
std::u16string WindowsPath() {
    // For example, "/a/b.octrl" becomes "C:\a\b.octrl". The text is then converted from UTF-8 to
    // UTF-16, the form that LoadLibraryW takes.
    std::string path = std::string("C:") + ORV_KERNEL_PLUGIN;
    for (char& c : path)
        if (c == '/') c = '\\';
    return ORV::Utf8ToUtf16(path);
}

class KernelPlugInTest : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running with a null module. The fixture does
    // not unload the module afterwards, so objects and function pointers taken from it stay
    // usable.
    void SetUp() override {
        module = win::LoadLibraryW(WindowsPath().c_str());
        ASSERT_NE(module, nullptr);
    }

    template <class Proc>
    Proc Export(const char* name) {
        // EXPECT records a missing export but still returns null, so callers assert on the
        // pointers before they call through them.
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
    // The same file named with forward slashes and no drive must resolve to the module already
    // loaded, not to a second copy with its own registry.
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

// The registry's fixed order; the names registered so far appear in it in this order.
const char* const kRegistryOrder[] = {
    "ORVAnimate", "ORVButton", "ORVCheckbox", "ORVComboBox", "ORVPopupList", "ORVLabel", "ORVRadiobox",
    "ORVSliderBar", "ORVVerSliderBar", "ORVProgressBar", "ORVScrollBar", "ORVHScrollBar", "ORVForm", "ORVHwndObj",
    "ORVEditCtrl", "ORVNumberEdit", "ORVSplitterBar", "ORVLinkLabel", "ORVRoundPicture", "ORVTitleForm", "ORVList",
    "ORVLed", "ORVTab", "ORVOutLookBar", "ORVDataGrid", "ORVCustomListView", "ORVScrollContainer", "ORVUserDraw",
    "ORVTextList", "ORVDragFoldLine", "ORVZoomBrokenLine",
};

TEST_F(KernelPlugInTest, NamesFollowTheFixedOrder) {
    auto count = Export<GetControlCountProc>("GetControlCount");
    auto nameAt = Export<GetControlNameProc>("GetControlName");
    ASSERT_TRUE(count && nameAt);
    size_t position = 0;
    // Both lists are walked together and position moves forward only. If ORVButton is followed by
    // ORVLabel, position goes from 1 to 5 and skips the three types between them. A name that
    // belongs earlier, or is not listed, drives position to the end and fails the assertion.
    for (uint64_t i = 0; i < count(); ++i) {
        std::string name = nameAt(i).ToStdString();
        while (position < std::size(kRegistryOrder) && name != kRegistryOrder[position]) ++position;
        ASSERT_LT(position, std::size(kRegistryOrder)) << name << " is out of order or unknown";
    }
    EXPECT_GE(count(), 2u);  // grows to 31 as the controls arrive
    EXPECT_TRUE(nameAt(count()).IsEmpty());
    // The largest index catches a bounds check that adds to the index first: UINT64_MAX + 1 wraps
    // to 0 and would pass as in range.
    EXPECT_TRUE(nameAt(UINT64_MAX).IsEmpty());
}

TEST_F(KernelPlugInTest, LookupsAreExactAndCaseSensitive) {
    auto factory = Export<GetCtrlFactoryProc>("GetCtrlFactory");
    auto functions = Export<GetCtrlFunsProc>("GetCtrlFuns");
    auto json = Export<GetJsonDataFunsProc>("GetJsonDataFuns");
    ASSERT_TRUE(factory && functions && json);
    CtrlFactory button = factory(ORV::StrWrapper("ORVButton"));
    ASSERT_NE(button, nullptr);
    // Like the engine, the test keeps the factory's object: the interface cannot delete it.
    static IORVCtrlPlugIn* object = button();
    EXPECT_EQ(object->GetTypeName().ToStdString(), "ORVButton");
    EXPECT_NE(object->GetMemberVarDefIndex(), -1);
    EXPECT_NE(functions(ORV::StrWrapper("ORVButton")), nullptr);
    ORV::StrWrapper text = json(ORV::StrWrapper("ORVButton"))();
    EXPECT_EQ(text.GetText()[0], '{');  // the byte-order mark is gone
    // These names catch case folding, prefix matching, trimming of spaces and a default entry for
    // the empty name. Each of the three lookups must answer null.
    for (const char* type : {"orvbutton", "ORVButtonEx", "ORVButton ", ""}) {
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
    const uint64_t before = count();
    // The process attach is repeated on a module that was already attached when it was loaded.
    // Building the registry again at this point would raise the count compared below.
    for (win::DWORD reason : {win::DLL_THREAD_ATTACH, win::DLL_THREAD_DETACH, win::DLL_PROCESS_ATTACH})
        EXPECT_TRUE(entry(module, reason, nullptr)) << reason;
    EXPECT_EQ(count(), before);  // built once: no duplicates
    auto setPlatform = Export<SetPlatformProc>("SetPlatform");
    ASSERT_NE(setPlatform, nullptr);
    // There is no result to check: the call has to return normally with a null platform.
    setPlatform(nullptr);  // ignored
}

}  // namespace
