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
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "../tests/support/TempFolder.h"
#include "Repeat.h"
#include "frame/WEQHost.h"
#include "orv/Objects.h"
#include "orvengine/Inspect.h"
#include "weq/Inspect.h"

namespace {

std::vector<std::string> g_types;
std::string g_folder;

// What the target reads of a template, gathered while the text is parsed (without building the
// document, whose allocations cost more than the rest of the target's own work): the top-level
// "type" and the property names of the first body ("Control", else the first of "Modes" by name),
// as a parsed document gives them (the last of duplicate keys wins; names in order, at most 256).
class TemplateOutline {
public:
    explicit TemplateOutline(std::string_view text) {
        if (text.starts_with("\xef\xbb\xbf")) text.remove_prefix(3);  // as the engine's reader
        m_valid = nlohmann::json::sax_parse(text, this) && m_topIsObject;
    }

    const std::string* Type() const { return m_valid && m_hasType ? &m_type : nullptr; }
    std::vector<std::string> PropertyNames() const {
        std::vector<std::string> names;
        const Body* body = !m_valid ? nullptr
                           : m_control.present ? &m_control
                           : m_modesIsObject && !m_modes.empty() ? &m_modes.begin()->second : nullptr;
        if (!body || !body->isObject || !body->propsIsObject) return names;
        for (const std::string& name : body->props) {
            if (names.size() == 256) break;
            names.push_back(name);
        }
        return names;
    }

    // The parser's events.
    bool null() { return Value(false, nullptr); }
    bool boolean(bool) { return Value(false, nullptr); }
    bool number_integer(nlohmann::json::number_integer_t) { return Value(false, nullptr); }
    bool number_unsigned(nlohmann::json::number_unsigned_t) { return Value(false, nullptr); }
    bool number_float(nlohmann::json::number_float_t, const std::string&) { return Value(false, nullptr); }
    bool string(std::string& text) { return Value(false, &text); }
    bool binary(nlohmann::json::binary_t&) { return Value(false, nullptr); }
    bool start_object(size_t) {
        Value(true, nullptr);
        m_open.push_back(Open{true, {}});
        return true;
    }
    bool key(std::string& name) {
        m_open.back().key = std::move(name);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(size_t) {
        Value(false, nullptr);
        m_open.push_back(Open{false, {}});
        return true;
    }
    bool end_array() { return Close(); }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception&) { return false; }

private:
    struct Body {
        bool present = false, isObject = false, propsIsObject = false;
        std::set<std::string> props;
    };
    struct Open {
        bool object;
        std::string key;  // of the member being read, in an object
    };

    // Whether the value now starting has the path of keys given (every container on it an object).
    bool At(std::initializer_list<std::string_view> path) const {
        if (m_open.size() != path.size()) return false;
        size_t i = 0;
        for (std::string_view key : path) {
            const Open& open = m_open[i++];
            if (!open.object || (!key.empty() && open.key != key)) return false;
        }
        return true;
    }
    const std::string& KeyAt(size_t depth) const { return m_open[depth].key; }

    // A value starts (an object when isObject; text for a string).
    bool Value(bool isObject, const std::string* text) {
        if (m_open.empty()) {
            m_topIsObject = isObject;
        } else if (At({"type"})) {
            m_hasType = text != nullptr;
            if (text) m_type = *text;
        } else if (At({"Control"})) {
            m_control = Body{true, isObject, false, {}};
        } else if (At({"Modes"})) {
            m_modes.clear();
            m_modesIsObject = isObject;
        } else if (At({"Control", "Props"})) {
            m_control.propsIsObject = isObject;
            m_control.props.clear();
        } else if (At({"Modes", ""})) {
            m_modes[KeyAt(1)] = Body{true, isObject, false, {}};
        } else if (At({"Control", "Props", ""})) {
            m_control.props.insert(KeyAt(2));
        } else if (At({"Modes", "", "Props"})) {
            Body& mode = m_modes[KeyAt(1)];
            mode.propsIsObject = isObject;
            mode.props.clear();
        } else if (At({"Modes", "", "Props", ""})) {
            m_modes[KeyAt(1)].props.insert(KeyAt(3));
        }
        return true;
    }
    bool Close() {
        m_open.pop_back();
        return true;
    }

    std::vector<Open> m_open;  // the containers the parser is in, outermost first
    bool m_valid = false, m_topIsObject = false, m_hasType = false, m_modesIsObject = false;
    std::string m_type;
    Body m_control;
    std::map<std::string, Body> m_modes;
};

std::string TypeOf(const TemplateOutline& outline, const uint8_t* data, size_t size) {
    if (const std::string* type = outline.Type())
        for (const std::string& known : g_types)
            if (known == *type) return known;
    return g_types[(size ? data[0] : 0) % g_types.size()];
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv) {
    orvengine::EchoReports(false);
    weq::inspect::RunPagesOnThreads(true);  // in this process, where the sanitizers see the pages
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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t inputSize) {
    const auto [data, size] = fuzz::Expanded(input, inputSize);  // Repeat.h: large inputs
    const std::string text(reinterpret_cast<const char*>(data), size);
    const TemplateOutline outline(text);
    const std::string type = TypeOf(outline, data, size);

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
        for (const std::string& name : outline.PropertyNames()) {
            if (orvengine::WindowOf(control).IsNull()) break;  // a setter destroyed it
            ORV::CCtrlBase(control).SetPropValue(ORV::StrWrapper(name), values[i++ % std::size(values)], true);
        }
        orvengine::RunWindowWork(window);
    }
    orvengine::ResetTestWindow(window);
    orvengine::ReleaseGivenTemplates();
    return 0;
}
