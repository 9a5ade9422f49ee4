/*
 * Loads control plug-ins from shared libraries and answers which control types they offer and with
 * which template. Loading fills one process-wide registry that the lookups by name read, so a type
 * is found only once its plug-in has been loaded. Templates are parsed later, on first request,
 * and either the parsed template or the fact that it failed is kept.
 */
#include "PlugIns.h"
#include "Report.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>

#include "Template.h"
#include "orv/TextConversion.h"
#include "win/Module.h"

namespace orvengine {

namespace {

struct Registry {
    std::vector<std::string> loaded;  // plug-in paths, in load order
    std::deque<ControlType> types;  // pointers to entries stay valid as more are added
    std::map<std::string, std::unique_ptr<ControlTemplate>> templates;
    std::map<std::string, bool> templateFailed;
    bool defaultsLoaded = false;
};

Registry& TheRegistry() {
    // Never destroyed: plug-ins and templates stay until the process ends.
    static Registry* registry = new Registry;
    return *registry;
}

template <class Proc>
Proc Resolve(win::HMODULE module, const char* name) {
    return reinterpret_cast<Proc>(win::GetProcAddress(module, name));
}

}  // namespace

// dladdr names the main program by its argv[0] and a library by the name the loader found it
// under (a relative library path gives a relative name): the main program's path comes from the
// kernel instead, and any other name is made absolute against the working folder, which the
// loader resolved it in.
std::string EngineModuleFolder() {
    namespace fs = std::filesystem;
    Dl_info info{};
    link_map* module = nullptr;
    if (!dladdr1(reinterpret_cast<void*>(&EngineModuleFolder), &info, reinterpret_cast<void**>(&module),
                 RTLD_DL_LINKMAP))
        return std::string();
    std::error_code error;
    // The loader's link map holds an empty name for the main program.
    const bool mainProgram = !module || !module->l_name || !*module->l_name;
    const fs::path path = mainProgram ? fs::read_symlink("/proc/self/exe", error) : fs::absolute(module->l_name, error);
    if (error || path.empty()) return std::string();
    // For example, /opt/app/./lib/engine.so gives /opt/app/lib.
    return path.lexically_normal().parent_path().string();
}

bool LoadPlugIn(const std::string& path, std::string* error) {
    Registry& registry = TheRegistry();
    std::error_code ec;
    // Different spellings of one existing path become the same string, so the check below
    // recognises a plug-in that is already loaded.
    std::string canonical = std::filesystem::weakly_canonical(path, ec).string();
    if (ec) {  // a name too long for the file system, a folder that cannot be searched, ...
        if (error) *error = path + ": cannot be loaded: " + ec.message();
        return false;
    }
    for (const std::string& loaded : registry.loaded)
        if (loaded == canonical) return true;
    win::HMODULE module = win::LoadLibraryW(ORV::Utf8ToUtf16(canonical).c_str());
    if (!module) {
        // dlerror returns null when no loader error is pending, and a null pointer must not be
        // appended to a string, hence the fallback text.
        const char* reason = dlerror();
        if (error) *error = path + ": cannot be loaded: " + (reason ? reason : "its entry point refused the load");
        return false;
    }
    auto count = Resolve<GetControlCountProc>(module, "GetControlCount");
    auto nameAt = Resolve<GetControlNameProc>(module, "GetControlName");
    auto factory = Resolve<GetCtrlFactoryProc>(module, "GetCtrlFactory");
    auto funs = Resolve<GetCtrlFunsProc>(module, "GetCtrlFuns");
    auto json = Resolve<GetJsonDataFunsProc>(module, "GetJsonDataFuns");
    // Registering a type uses all five of these exports; SetPlatform below is optional.
    if (!count || !nameAt || !factory || !funs || !json) {
        if (error) *error = path + ": not a control plug-in (the contract exports are missing)";
        return false;
    }
    if (auto setPlatform = Resolve<SetPlatformProc>(module, "SetPlatform")) setPlatform(nullptr);
    registry.loaded.push_back(canonical);
    uint64_t n = count();
    for (uint64_t i = 0; i < n; ++i) {
        std::string name = nameAt(i).ToStdString();
        // The first plug-in to register a name keeps it: if a.octrl and then b.octrl offer the
        // same type, the one from a.octrl stays, and the other types of b.octrl are still added.
        if (name.empty() || FindType(name)) continue;
        ORV::StrWrapper key(name);
        registry.types.push_back(ControlType{name, canonical, factory(key), funs(key), json(key)});
    }
    return true;
}

void LoadDefaultPlugIns() {
    Registry& registry = TheRegistry();
    if (registry.defaultsLoaded) return;
    // Set before loading, so the folder is scanned once per process and plug-ins that failed are
    // not tried again by a later call.
    registry.defaultsLoaded = true;
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    const std::string folder = EngineModuleFolder();
    for (const auto& entry : std::filesystem::directory_iterator(folder.empty() ? "." : folder, ec))
        if (entry.path().extension() == ".octrl") files.push_back(entry.path());
    // Directory iteration has no specified order. Sorting fixes the load order, and with it which
    // plug-in wins a repeated type name.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::string error;
        // A plug-in that fails is reported and the loop goes on with the next one.
        if (!LoadPlugIn(file.string(), &error)) ReportError(error);
    }
}

const ControlType* FindType(const std::string& name) {
    for (const ControlType& type : TheRegistry().types)
        if (type.name == name) return &type;
    return nullptr;
}

std::vector<std::string> TypeNames() {
    std::vector<std::string> names;
    for (const ControlType& type : TheRegistry().types) names.push_back(type.name);
    return names;
}

// Parses the type's template on first use and returns the kept one afterwards. Null means that the
// type supplies no template or that its text did not parse.
const ControlTemplate* TemplateOf(const ControlType& type) {
    Registry& registry = TheRegistry();
    auto it = registry.templates.find(type.name);
    if (it != registry.templates.end()) return it->second.get();
    if (registry.templateFailed[type.name] || !type.templateText) return nullptr;
    std::string error;
    auto tmpl = ParseTemplate(type.name, type.templateText().ToStdString(),
                              type.plugInPath + " (template of " + type.name + ")", &error);
    if (!tmpl) {
        // Remembered so that later calls return null without parsing and reporting the same error
        // again.
        registry.templateFailed[type.name] = true;
        ReportError(error);
        return nullptr;
    }
    return (registry.templates[type.name] = std::move(tmpl)).get();
}

}  // namespace orvengine
