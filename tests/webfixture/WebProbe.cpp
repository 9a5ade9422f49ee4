#include "WebProbe.h"

#include <vector>

#include "frame/PlugInExports.h"
#include "frame/WEQControlDefinition.h"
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
    {"SetIconSize", ORV::script<&CORVWEQProbe::SetIconSize>},
    {"SetShown", ORV::script<&CORVWEQProbe::SetShown>},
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
void CORVWEQProbe::SetIconSize(int width, int height) { call("SetIconSize", width, height); }
void CORVWEQProbe::SetShown(bool shown) { call("SetShown", shown); }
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

}  // namespace

ORV_PLUGIN_EXPORTS(kWebProbeTable)
