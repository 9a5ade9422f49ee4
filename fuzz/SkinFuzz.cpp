// Skin files from outside: the reader, the plug-in list, and every form the file names built
// from the real plug-ins' templates (any type of either plug-in), with the pictures they name,
// laid out, drawn, clicked and torn down. (The browser
// library's paints, whole-window bitmaps that the skin does not shape, are left out: they would
// take most of the time.)
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../tests/support/TempFolder.h"
#include "InputFile.h"
#include "Repeat.h"
#include "frame/WEQHost.h"
#include "orv/Skin.h"
#include "orvengine/Inspect.h"
#include "weq/Inspect.h"

namespace {

constexpr size_t kMaxForms = 4;  // forms built per input

// The input is written where a skin lives: a folder of this process's own, holding the sample
// skin's pictures ("module/images/...", as the templates and skins name them), so that the
// pictures a skin names are read and drawn. The folder goes when the program ends.
fuzzing::InputFile& SkinFile() {
    static const testing_support::TempFolder folder;
    static fuzzing::InputFile file([] {
        std::filesystem::copy(ORV_FUZZ_SKIN_PICTURES, folder.Path() / "module", std::filesystem::copy_options::recursive);
        return (folder.Path() / "fuzz.orv").string();
    }());
    return file;
}

// The names of the forms a skin text has, when it is JSON at all (the engine's interface lists none).
std::vector<std::string> FormNames(const std::string& text) {
    std::vector<std::string> names;
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) return names;
    auto forms = document.find("forms");
    if (forms == document.end() || !forms->is_object()) return names;
    for (auto it = forms->begin(); it != forms->end() && names.size() < kMaxForms; ++it) names.push_back(it.key());
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    orvengine::EchoReports(false);
    weq::inspect::RunPagesOnThreads(true);  // in this process, where the sanitizers see the pages
    InitWEQ();  // the browser window control needs the browser library
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t inputSize) {
    const auto [data, size] = fuzz::Expanded(input, inputSize);  // Repeat.h: large inputs
    SkinFile().Write(data, size);
    IORVResource* skin = OpenSkin(ORV::StrWrapper(SkinFile().Path()), 0);
    if (!skin) return 0;
    skin->PrepareSkin(0);
    for (const std::string& name : FormNames(std::string(reinterpret_cast<const char*>(data), size))) {
        ORV::CORVWindow* window = skin->CreateSkinWindow(ORV::StrWrapper(name), nullptr, 0);
        if (!window) continue;
        const ORV::ORVJSObject handle = window->GetJSObject();
        orvengine::RunWindowWork(handle);
        for (int x : {5, 40, 400}) {
            orvengine::InjectMouseMove(handle, x, x / 2);
            orvengine::InjectMouseDown(handle, x, x / 2);
            orvengine::InjectMouseUp(handle, x, x / 2);
        }
        orvengine::RunWindowWork(handle);
        orvengine::DestroyWindow(handle);
    }
    orvengine::CloseAllSkins();
    return 0;
}
