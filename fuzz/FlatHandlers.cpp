// Which of the kernel plug-in's input handlers the flat target's seeds enter. The handlers are
// listed from the loaded plug-in (orvengine::InputHandlers: what the types' templates bind to
// input events, and the functions the engine calls by name), together with the receivers of
// control events that the seeds' controls subscribe; each seed runs through the flat target
// (FlatFuzz.cpp, linked in) while the engine's handler hook records what it enters. Prints every
// handler with the seeds that enter it and fails naming those that none enters, so a handler
// added without a seed fails the test run. Usage: fuzz_flat_handlers SEEDS_FOLDER
// With --areas instead it prints where each handler's areas lie in a control of its type built
// alone under the flat target's form (400 x 300), the points a seed aims at.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "orvengine/Inspect.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using Key = std::pair<std::string, std::string>;  // type, function

struct Handler {
    std::string where;
    std::vector<std::string> seeds;  // that enter it, in run order
};

// Handlers that no seed enters yet, each with the reason, to be emptied: the check fails for
// any other handler no seed enters, and for one of these once a seed enters it.
struct Unreached {
    const char* type;
    const char* function;
    const char* reason;
};
constexpr const char* kNoFlatSetter = "its area shows only with a template property no flat function sets";
// A row's cells fill its height, and the row is as wide as the columns: no point of it shows.
constexpr const char* kCoveredByCells = "its area lies wholly under its cells wherever it shows";
const Unreached kUnreached[] = {
    {"ORVList", "CheckBoxMouseUp", kNoFlatSetter},  // bHasCheckBox
    {"ORVTab", "ItemCloseClick", kNoFlatSetter},    // bHasClose
    {"ORVTab", "ItemCloseMouseMove", kNoFlatSetter},
    {"ORVTab", "ItemCloseMouseMoveOut", kNoFlatSetter},
    {"ORVDataGrid", "RowMouseDown", kCoveredByCells},
};

const Unreached* KnownUnreached(const Key& key) {
    for (const Unreached& known : kUnreached)
        if (key.first == known.type && key.second == known.function) return &known;
    return nullptr;
}

std::map<Key, Handler> g_handlers;
std::map<Key, std::vector<std::string>> g_entered;
const std::string* g_seed = nullptr;

void Note(orvengine::HandlerNote note, const std::string& type, const std::string& function) {
    if (note == orvengine::HandlerNote::Subscribed) {
        g_handlers.try_emplace({type, function}, Handler{"receiver of a control event", {}});
        return;
    }
    std::vector<std::string>& seeds = g_entered[{type, function}];
    if (seeds.empty() || seeds.back() != *g_seed) seeds.push_back(*g_seed);
}

// The rectangles of the handlers' areas, type by type.
int PrintAreas() {
    const ORV::ORVJSObject window = orvengine::CreateTestWindow(400, 300);
    for (const orvengine::InputHandler& handler : orvengine::InputHandlers()) {
        const ORV::ORVJSObject control = orvengine::AddControl(window, ORV::ORVJSObject(), handler.type.c_str(), "probe");
        orvengine::RunWindowWork(window);
        std::printf("%s.%s:", handler.type.c_str(), handler.function.c_str());
        for (size_t start = 0; start < handler.where.size();) {
            const size_t end = std::min(handler.where.find(", ", start), handler.where.size());
            const std::string place = handler.where.substr(start, end - start);
            const std::string area = place.substr(0, place.find('.'));
            const ORV::Rect r = orvengine::AreaRect(control, area.c_str());
            std::printf(" %s %d,%d-%d,%d", place.c_str(), r.left, r.top, r.right, r.bottom);
            start = end + 2;
        }
        std::printf("\n");
        orvengine::DestroyTestControl(control);
    }
    orvengine::DestroyWindow(window);
    return 0;
}

std::string SeedList(const std::vector<std::string>& seeds) {
    std::string text = seeds.front();
    if (seeds.size() > 1) text += " (+" + std::to_string(seeds.size() - 1) + ")";
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SEEDS_FOLDER\n", argv[0]);
        return 2;
    }
    if (std::string_view(argv[1]) == "--areas") {
        LLVMFuzzerInitialize(&argc, &argv);
        return PrintAreas();
    }
    std::vector<std::filesystem::path> seeds;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1]))
        if (entry.is_regular_file()) seeds.push_back(entry.path());
    std::sort(seeds.begin(), seeds.end());
    LLVMFuzzerInitialize(&argc, &argv);
    for (const orvengine::InputHandler& handler : orvengine::InputHandlers())
        g_handlers[{handler.type, handler.function}] = {handler.where, {}};
    const size_t listed = g_handlers.size();

    orvengine::SetInputHandlerHook(Note);
    for (const std::filesystem::path& path : seeds) {
        std::ifstream in(path, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const std::string name = path.filename().string();
        g_seed = &name;
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    orvengine::SetInputHandlerHook(nullptr);

    std::vector<const std::pair<const Key, Handler>*> missing, known;
    for (auto& entry : g_handlers) {
        auto entered = g_entered.find(entry.first);
        if (entered != g_entered.end()) entry.second.seeds = entered->second;
        if (entry.second.seeds.empty()) (KnownUnreached(entry.first) ? known : missing).push_back(&entry);
    }
    std::vector<std::string> nowEntered;  // listed as unreached, but a seed enters them
    for (const Unreached& listed : kUnreached) {
        auto entry = g_handlers.find({listed.type, listed.function});
        if (entry == g_handlers.end() || !entry->second.seeds.empty())
            nowEntered.push_back(std::string(listed.type) + "." + listed.function);
    }
    std::printf("%zu input handlers: %zu from the templates and names, %zu receivers the seeds subscribe; "
                "%zu seeds enter %zu of them\n",
                g_handlers.size(), listed, g_handlers.size() - listed, seeds.size(),
                g_handlers.size() - missing.size() - known.size());
    for (const auto& [key, handler] : g_handlers)
        std::printf("  %-20s %-26s %-40s %s\n", key.first.c_str(), key.second.c_str(), handler.where.c_str(),
                    handler.seeds.empty() ? "NONE" : SeedList(handler.seeds).c_str());
    for (const auto* entry : known)
        std::printf("known unreached: %s.%s: %s\n", entry->first.first.c_str(), entry->first.second.c_str(),
                    KnownUnreached(entry->first)->reason);
    std::fflush(stdout);
    for (const std::string& name : nowEntered)
        std::fprintf(stderr, "%s is listed as unreached (kUnreached) but is entered or gone: drop it from the list\n",
                     name.c_str());
    if (missing.empty()) return nowEntered.empty() ? 0 : 1;
    std::fprintf(stderr, "%zu input handlers that no seed of %s enters (fuzz/FlatSeeds.py writes seeds):\n",
                 missing.size(), argv[1]);
    for (const auto* entry : missing)
        std::fprintf(stderr, "  %s.%s (%s)\n", entry->first.first.c_str(), entry->first.second.c_str(),
                     entry->second.where.c_str());
    return 1;
}
