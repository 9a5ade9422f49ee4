// The type registry and the template loader shared by the control plug-ins. This library is
// linked into each plug-in with hidden visibility, so every plug-in has its own module handle.
#include "plugin/CtrlRegistry.h"

#include <cstring>

namespace ORV {
namespace {

constexpr unsigned char kUtf8ByteOrderMark[] = {0xEF, 0xBB, 0xBF};
// Resource numbers are 16 bits wide, so without this bound 65637 (65536 + 101) would load resource
// 101.
constexpr int kMaxResourceId = 0xFFFF;
constexpr char16_t kJsonResourceType[] = u"JSON";

win::HMODULE g_plugInModule = nullptr;

// Uses find rather than operator[], so asking for an unknown name adds no entry to the map. The
// mapped types are function pointers, which is why a miss can return nullptr.
template <class Map>
typename Map::mapped_type Lookup(const Map& map, const StrWrapper& name) {
    auto found = map.find(name.ToStdString());
    return found == map.end() ? nullptr : found->second;
}

// The type name of a fresh object of the entry's class.
std::string TemporaryTypeName(const RegistryEntry& entry) {
    IORVCtrlPlugIn* temporary = entry.factory();
    // The name is copied into a std::string before the object is destroyed, so the result does not
    // depend on the object's lifetime.
    std::string name = temporary->GetTypeName().ToStdString();
    entry.destroy(temporary);
    return name;
}

}  // namespace

void SetPlugInModule(win::HMODULE module) { g_plugInModule = module; }
win::HMODULE GetPlugInModule() { return g_plugInModule; }

StrWrapper LoadJsonResource(int id) {
    // MAKEINTRESOURCEW keeps 16 bits: a larger id would find another resource.
    if (id < 1 || id > kMaxResourceId) return StrWrapper();
    win::HMODULE module = g_plugInModule;
    win::HRSRC resource = win::FindResourceW(module, win::MAKEINTRESOURCEW(id), kJsonResourceType);
    if (!resource) return StrWrapper();
    win::HGLOBAL data = win::LoadResource(module, resource);
    const auto* bytes = static_cast<const char*>(win::LockResource(data));
    size_t size = win::SizeofResource(module, resource);
    std::string text;
    if (bytes) {
        // The size test comes first so that memcmp never reads past a resource shorter than the
        // mark. For EF BB BF 7B 7D, size drops from 5 to 2 and the text is "{}".
        if (size >= sizeof kUtf8ByteOrderMark && std::memcmp(bytes, kUtf8ByteOrderMark, sizeof kUtf8ByteOrderMark) == 0) {
            bytes += sizeof kUtf8ByteOrderMark;
            size -= sizeof kUtf8ByteOrderMark;
        }
        // The search is bounded by size because resource data need not end in a NUL. If only the
        // mark was present, size is 0 and the text stays empty.
        const void* nul = std::memchr(bytes, '\0', size);
        text.assign(bytes, nul ? static_cast<const char*>(nul) - bytes : size);
    }
    // The text already holds its own copy of the bytes, which are not used after this call.
    win::FreeResource(data);
    return StrWrapper(text);
}

void CtrlRegistry::InitCtrlRegistry(std::span<const RegistryEntry> table) {
    // RunPlugInEntry calls this on each thread attach too; a filled name list makes those later
    // calls return at once.
    if (!m_ctrlNameList.empty()) return;
    for (const RegistryEntry& entry : table) {
        RegisterCtrlType(TemporaryTypeName(entry), entry);
        // If two entries share a type name, the list holds it twice while the maps keep only the
        // later entry's functions.
        m_ctrlNameList.push_back(TemporaryTypeName(entry));
    }
}

void CtrlRegistry::RegisterCtrlType(const std::string& name, const RegistryEntry& entry) {
    // The three maps are written together under the same key, so a name found in one is found in
    // all.
    m_factories[name] = entry.factory;
    m_functionMaps[name] = entry.functionMap;
    m_templates[name] = entry.jsonData;
}

StrWrapper CtrlRegistry::GetControlName(uint64_t index) const {
    return index < m_ctrlNameList.size() ? StrWrapper(m_ctrlNameList[index]) : StrWrapper();
}

CtrlFactory CtrlRegistry::GetCtrlFactory(const StrWrapper& name) const { return Lookup(m_factories, name); }

ScriptFunctionMapGetter CtrlRegistry::GetCtrlFuns(const StrWrapper& name) const {
    return Lookup(m_functionMaps, name);
}

JsonDataFun CtrlRegistry::GetJsonDataFuns(const StrWrapper& name) const { return Lookup(m_templates, name); }

win::BOOL RunPlugInEntry(CtrlRegistry& registry, std::span<const RegistryEntry> table, win::HINSTANCE module,
                         win::DWORD reason) {
    // Attach reasons may repeat: the handle is simply stored again and the registry is not rebuilt
    // once it has names.
    if (reason == win::DLL_PROCESS_ATTACH || reason == win::DLL_THREAD_ATTACH) {
        SetPlugInModule(module);
        registry.InitCtrlRegistry(table);
        GetPlatform();  // the engine is asked again at every use
    }
    return 1;
}

}  // namespace ORV
