/*
 * Expands the probe's method list into its script table and its method bodies, and exports a
 * plug-in whose registry holds that one control.
 */
#include "WebProbe.h"

#include <vector>

#include "plugin/PlugInExports.h"
#include "frame/WEQControlDefinition.h"
#include "orv/PlugInContract.h"

using ORV::StrWrapper;

#define ORV_WEQ_CLASS CORVWEQProbe

namespace {
// Made from the same list as the method bodies below, so both follow a change to it.
const ORV::WEQScriptTable<CORVWEQProbe> s_probeScripts{ORV_WEQ_PROBE_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_PROBE_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

int CORVWEQProbe::WindowId() { return GetWEQWindowId_(&m_handle); }
StrWrapper CORVWEQProbe::ElementName() { return GetCtrlName_(&m_handle); }
bool CORVWEQProbe::IsFusion() { return IsFusionChild_(&m_handle); }

// ---- the plug-in ----

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQProbe)

namespace {

const std::vector<ORV::RegistryEntry> kWebProbeTable{
    ORV::RegistryEntry::Of<CORVWEQProbe>(),
};

}  // namespace

ORV_PLUGIN_EXPORTS(kWebProbeTable)
