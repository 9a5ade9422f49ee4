// Control templates from outside, for the real classes of both plug-ins: a control of a
// registered type (its class and script functions) built from the fuzzed template instead of its
// own, in a skin window whose folder holds the sample skin's pictures; completed, laid out,
// drawn, clicked and turned, every property of the template set again with values of other kinds
// (setters run, "#Name#" references follow), destroyed. The type is the template's "type" when a
// plug-in registers it, else the one the first byte picks.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../tests/support/TempFolder.h"
#include "frame/WEQHost.h"
#include "orv/Objects.h"
#include "orvengine/Inspect.h"

namespace {

std::vector<std::string> g_types;
std::string g_folder;

std::string TypeOf(const nlohmann::json& document, const uint8_t* data, size_t size) {
    if (document.is_object()) {
        auto type = document.find("type");
        if (type != document.end() && type->is_string())
            for (const std::string& known : g_types)
                if (known == type->get_ref<const std::string&>()) return known;
    }
    return g_types[(size ? data[0] : 0) % g_types.size()];
}

// The template's property names ("Control" or the first of "Modes", then "Props").
std::vector<std::string> PropertyNames(const nlohmann::json& document) {
    std::vector<std::string> names;
    if (!document.is_object()) return names;
    const nlohmann::json* body = nullptr;
    if (auto control = document.find("Control"); control != document.end()) body = &*control;
    if (auto modes = document.find("Modes"); !body && modes != document.end() && modes->is_object() && !modes->empty())
        body = &*modes->begin();
    if (!body || !body->is_object()) return names;
    auto props = body->find("Props");
    if (props == body->end() || !props->is_object()) return names;
    for (auto it = props->begin(); it != props->end() && names.size() < 256; ++it) names.push_back(it.key());
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv) {
    orvengine::EchoReports(false);
    InitWEQ();
    const std::filesystem::path bin = std::filesystem::absolute((*argv)[0]).parent_path();
    for (const char* plugIn : {"OrvelleKernelCtrls.octrl", "OrvelleWEQCtrls.octrl"})
        if (!orvengine::LoadPlugIn((bin / plugIn).c_str())) {
            std::fprintf(stderr, "fuzz_class_template: %s\n", orvengine::LastError().c_str());
            std::abort();
        }
    g_types = orvengine::RegisteredTypes();
    if (g_types.empty()) std::abort();
    // The pictures the templates name ("module/images/..."), in a folder of this process's own
    // that goes when the program ends.
    static const testing_support::TempFolder folder;
    std::filesystem::copy(ORV_FUZZ_SKIN_PICTURES, folder.Path() / "module", std::filesystem::copy_options::recursive);
    g_folder = folder.Path().string();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const bool bom = text.starts_with("\xef\xbb\xbf");  // as the engine's reader, past a byte-order mark
    const nlohmann::json document = nlohmann::json::parse(bom ? text.substr(3) : text, nullptr, false);
    const std::string type = TypeOf(document, data, size);

    // One window for every input (a new one would decode the pictures again under a skin id of
    // its own), returned to its first state after each.
    static const ORV::ORVJSObject window = orvengine::CreateTestWindow(240, 160, g_folder.c_str());
    const ORV::ORVJSObject control = orvengine::AddControlFromTemplate(window, ORV::ORVJSObject(), type.c_str(), text, "fuzz");
    if (!control.IsNull()) {
        orvengine::RunWindowWork(window);
        for (auto [x, y] : {std::pair{2, 2}, {40, 20}, {200, 140}}) {
            orvengine::InjectMouseMove(window, x, y);
            orvengine::InjectMouseDown(window, x, y);
            orvengine::InjectMouseUp(window, x, y);
            orvengine::InjectWheel(window, x, y, -120);
        }
        // Every property again, with a value of another kind: references follow, setters run.
        const CORVValue values[] = {CORVValue("#x#"), CORVValue(-1), CORVValue(1e300), CORVValue(true),
                                    CORVValue("module/images/icon1.gif")};
        size_t i = 0;
        for (const std::string& name : PropertyNames(document)) {
            if (orvengine::WindowOf(control).IsNull()) break;  // a setter destroyed it
            ORV::CCtrlBase(control).SetPropValue(ORV::StrWrapper(name), values[i++ % std::size(values)], true);
        }
        orvengine::RunWindowWork(window);
    }
    orvengine::ResetTestWindow(window);
    orvengine::ReleaseGivenTemplates();
    return 0;
}
