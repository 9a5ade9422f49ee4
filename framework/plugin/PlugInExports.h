#pragma once
// The entry point and the six contract exports of a control plug-in, all answered from its one
// registry. A plug-in writes, after its class table:
//
//   ORV_PLUGIN_EXPORTS(kKernelCtrlTable)
#include <cstdint>
#include <type_traits>
#include <vector>

#include "plugin/CtrlRegistry.h"
#include "orv/Export.h"
#include "orv/PlugInContract.h"

// GetControlName returns the framework string by value, as the engine expects; clang would warn
// about a C++ class in a C-linkage result.
#ifdef __clang__
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
#endif

namespace ORV {
// The plug-in's registry (one per module: this header's code is compiled into each plug-in).
inline CtrlRegistry& PlugInRegistry() {
    static CtrlRegistry registry;
    return registry;
}
}  // namespace ORV

// The exports are declared from the contract's function types before they are defined, so a
// definition that strays from the contract does not compile. The plug-in reaches the engine
// through GetPlatform at every use; what the engine passes to SetPlatform is not needed.
#define ORV_PLUGIN_EXPORTS(table)                                                                             \
    extern "C" {                                                                                              \
    ORV_EXPORT std::remove_pointer_t<win::DllEntryProc> DllMain;                                              \
    ORV_EXPORT std::remove_pointer_t<SetPlatformProc> SetPlatform;                                            \
    ORV_EXPORT std::remove_pointer_t<GetControlCountProc> GetControlCount;                                    \
    ORV_EXPORT std::remove_pointer_t<GetControlNameProc> GetControlName;                                      \
    ORV_EXPORT std::remove_pointer_t<GetCtrlFactoryProc> GetCtrlFactory;                                      \
    ORV_EXPORT std::remove_pointer_t<GetCtrlFunsProc> GetCtrlFuns;                                            \
    ORV_EXPORT std::remove_pointer_t<GetJsonDataFunsProc> GetJsonDataFuns;                                    \
                                                                                                              \
    ORV_EXPORT win::BOOL DllMain(win::HINSTANCE module, win::DWORD reason, win::LPVOID) {                     \
        return ORV::RunPlugInEntry(ORV::PlugInRegistry(), table, module, reason);                             \
    }                                                                                                         \
    ORV_EXPORT void SetPlatform(void*) {}                                                                     \
    ORV_EXPORT uint64_t GetControlCount() { return ORV::PlugInRegistry().GetControlCount(); }                 \
    ORV_EXPORT ORV::StrWrapper GetControlName(uint64_t index) { return ORV::PlugInRegistry().GetControlName(index); } \
    ORV_EXPORT CtrlFactory GetCtrlFactory(const ORV::StrWrapper& name) {                                      \
        return ORV::PlugInRegistry().GetCtrlFactory(name);                                                    \
    }                                                                                                         \
    ORV_EXPORT ORV::ScriptFunctionMapGetter GetCtrlFuns(const ORV::StrWrapper& name) {                        \
        return ORV::PlugInRegistry().GetCtrlFuns(name);                                                       \
    }                                                                                                         \
    ORV_EXPORT JsonDataFun GetJsonDataFuns(const ORV::StrWrapper& name) {                                     \
        return ORV::PlugInRegistry().GetJsonDataFuns(name);                                                   \
    }                                                                                                         \
    }
