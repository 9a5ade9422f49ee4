#include "WebProbe.h"

#include <vector>

#include "frame/CtrlRegistry.h"
#include "orv/PlugInContract.h"

using ORV::StrWrapper;

namespace {

const ORV::WEQScriptTable<CORVWEQProbe> s_probeScripts{
    {"SetTitle", ORV::script<&CORVWEQProbe::SetTitle>},
    {"SetCount", ORV::script<&CORVWEQProbe::SetCount>},
    {"SetEnabled", ORV::script<&CORVWEQProbe::SetEnabled>},
    {"SetRatio", ORV::script<&CORVWEQProbe::SetRatio>},
    {"SetIcon", ORV::script<&CORVWEQProbe::SetIcon>},
    {"SetTint", ORV::script<&CORVWEQProbe::SetTint>},
    {"SetItems", ORV::script<&CORVWEQProbe::SetItems>},
    {"SetFields", ORV::script<&CORVWEQProbe::SetFields>},
    {"SetSeries", ORV::script<&CORVWEQProbe::SetSeries>},
    {"SetMatrix", ORV::script<&CORVWEQProbe::SetMatrix>},
    {"Refresh", ORV::script<&CORVWEQProbe::Refresh>},
    {"GetLater", ORV::script<&CORVWEQProbe::GetLater>},
    {"GetTitle", ORV::script<&CORVWEQProbe::GetTitle>},
    {"GetCount", ORV::script<&CORVWEQProbe::GetCount>},
    {"IsEnabled", ORV::script<&CORVWEQProbe::IsEnabled>},
    {"Echo", ORV::script<&CORVWEQProbe::Echo>},
};

}  // namespace

void CORVWEQProbe::SetTitle(const StrWrapper& title) { call("SetTitle", title); }
void CORVWEQProbe::SetCount(int count) { call("SetCount", count); }
void CORVWEQProbe::SetEnabled(bool enabled) { call("SetEnabled", enabled); }
void CORVWEQProbe::SetRatio(double ratio) { call("SetRatio", ratio); }
void CORVWEQProbe::SetIcon(const StrWrapper& path) { call("SetIcon", image(path)); }
void CORVWEQProbe::SetTint(const StrWrapper& color) { call("SetTint", color); }
void CORVWEQProbe::SetItems(const ORV::ORVArray& items) { call("SetItems", array("arrData", items)); }
void CORVWEQProbe::SetFields(const ORV::ORVArray& fields) { call("SetFields", array("arrFields", fields)); }
void CORVWEQProbe::SetSeries(const StrWrapper& name, int index, bool shown, double ratio, const StrWrapper& icon) {
    call("SetSeries", name, index, shown, ratio, image(icon));
}
void CORVWEQProbe::SetMatrix(const ORV::ORVArray& rows, const ORV::ORVArray& columns) {
    call("SetMatrix", array("arrRows", rows), array("arrColumns", columns));
}
void CORVWEQProbe::Refresh() { call("Refresh"); }
void CORVWEQProbe::GetLater() { call("GetLater"); }

StrWrapper CORVWEQProbe::GetTitle() { return call<StrWrapper>("GetTitle"); }
int CORVWEQProbe::GetCount() { return call<int>("GetCount"); }
bool CORVWEQProbe::IsEnabled() { return call<bool>("IsEnabled"); }
StrWrapper CORVWEQProbe::Echo(const StrWrapper& text) { return call<StrWrapper>("Echo", text); }

int CORVWEQProbe::WindowId() { return GetWEQWindowId_(&m_handle); }
StrWrapper CORVWEQProbe::ElementName() { return GetCtrlName_(&m_handle); }
bool CORVWEQProbe::IsFusion() { return IsFusionChild_(&m_handle); }

// ---- the plug-in ----

namespace {

const std::vector<ORV::RegistryEntry> kWebProbeTable{
    ORV::RegistryEntry::Of<CORVWEQProbe>(),
};

ORV::CtrlRegistry& Registry() {
    static ORV::CtrlRegistry registry;
    return registry;
}

}  // namespace

extern "C" {
ORV_EXPORT win::BOOL DllMain(win::HINSTANCE module, win::DWORD reason, win::LPVOID) {
    return ORV::RunPlugInEntry(Registry(), kWebProbeTable, module, reason);
}
ORV_EXPORT void SetPlatform(void*) {}
ORV_EXPORT uint64_t GetControlCount() { return Registry().GetControlCount(); }
ORV_EXPORT ORV::StrWrapper GetControlName(uint64_t index) { return Registry().GetControlName(index); }
ORV_EXPORT CtrlFactory GetCtrlFactory(const ORV::StrWrapper& name) { return Registry().GetCtrlFactory(name); }
ORV_EXPORT ORV::ScriptFunctionMapGetter GetCtrlFuns(const ORV::StrWrapper& name) { return Registry().GetCtrlFuns(name); }
ORV_EXPORT JsonDataFun GetJsonDataFuns(const ORV::StrWrapper& name) { return Registry().GetJsonDataFuns(name); }
}
