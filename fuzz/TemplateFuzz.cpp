// Control templates from outside: the reader, the merge of templates, and a control built from
// each template that reads (property setters, "#Name#" references, areas, states and graphics),
// completed, laid out, drawn, driven by the mouse, its properties set again, and destroyed.
#include <cstdint>
#include <string>
#include <vector>

#include "Build.h"
#include "Repeat.h"
#include "Control.h"
#include "Skin.h"
#include "Template.h"
#include "orv/CORVCtrl.h"
#include "orv/Render.h"
#include "orv/ScriptFunction.h"
#include "orvengine/Inspect.h"

namespace {

using orvengine::Json;

// The control class of the fuzzed templates: every script function a template names is one of
// the methods below, as a control's would be, with the argument kinds controls take.
class FuzzCtrl : public ORV::CORVCtrl<FuzzCtrl> {
public:
    ORV::StrWrapper GetTypeName() override { return ORV::StrWrapper("FuzzCtrl"); }

    void TakeInt(int value) { m_last = CORVValue(value); }
    void TakeDouble(double value) { m_last = CORVValue(value); }
    void TakeText(const ORV::StrWrapper& text) { m_last = CORVValue(text); }
    void TakeArray(ORV::ORVArray array) { m_last = CORVValue(array); }
    // A setter that sets another property (the template's first): setters that run setters. The
    // name is given once, so that a template of many such setters costs what the control's does.
    void Forward(CORVValue value) {
        if (!m_forwardTo.empty()) SetPropValue(ORV::StrWrapper(m_forwardTo), value, true);
    }
    void ForwardTo(std::string name) { m_forwardTo = std::move(name); }
    void OnArea(ORV::CArea area) { m_last = CORVValue(area.GetRect(area.GetJSObject()).GetWidth()); }
    void Draw(ORV::CRender render, ORV::CArea area) {
        const ORV::Rect rect = area.GetRect(area.GetJSObject());
        render.FillRect(rect, ORV::StrWrapper("0xff00ff00"), 0);
    }

private:
    CORVValue m_last;
    std::string m_forwardTo;
};

const ORV::ScriptFunction kMethods[] = {
    ORV::script<&FuzzCtrl::TakeInt>, ORV::script<&FuzzCtrl::TakeDouble>, ORV::script<&FuzzCtrl::TakeText>,
    ORV::script<&FuzzCtrl::TakeArray>, ORV::script<&FuzzCtrl::Forward>, ORV::script<&FuzzCtrl::OnArea>,
};

// Binds every function name the template gives ("setFun", "drawFun", event bindings) to a method.
void BindNames(const Json& value, ORV::ScriptFunctionMap& map, bool inEvents = false) {
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (it->is_string() && (inEvents || it.key() == "setFun")) {
                const std::string& name = it->get_ref<const std::string&>();
                map[name] = kMethods[name.size() % std::size(kMethods)];
            } else if (it->is_string() && it.key() == "drawFun") {
                map[it->get<std::string>()] = ORV::script<&FuzzCtrl::Draw>;
            } else {
                BindNames(*it, map, it.key() == "events");
            }
        }
    } else if (value.is_array()) {
        for (const Json& item : value) BindNames(item, map);
    }
}

const char kSmallTemplate[] = R"({"type": "FuzzCtrl", "layout": {"widthValue": 10}, "Control": {"Props": {"a": {"type": "Number", "value": 1}}}})";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    orvengine::EchoReports(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t inputSize) {
    const auto [data, size] = fuzz::Expanded(input, inputSize);  // Repeat.h: large inputs
    const std::string text(reinterpret_cast<const char*>(data), size);
    ORV::MergeJson(ORV::StrWrapper(kSmallTemplate), ORV::StrWrapper(text));
    ORV::MergeJson(ORV::StrWrapper(text), ORV::StrWrapper(kSmallTemplate));

    std::string error;
    std::unique_ptr<orvengine::ControlTemplate> tmpl = orvengine::ParseTemplate("FuzzCtrl", text, "fuzz.json", &error);
    if (!tmpl) return 0;
    ORV::ScriptFunctionMap& map = *ORV::GetScriptFunctionMap<FuzzCtrl>();
    map.clear();
    BindNames(tmpl->root, map);

    static const ORV::ORVJSObject window = orvengine::CreateTestWindow(160, 90);
    orvengine::SkinWindow* skinWindow = orvengine::FindWindow(window);
    FuzzCtrl object;
    if (!tmpl->properties.empty()) object.ForwardTo(tmpl->properties.front()->name);
    orvengine::Control* control = orvengine::CreateControl(&object, "FuzzCtrl", "fuzz", skinWindow->root,
                                                           ORV::GetScriptFunctionMap<FuzzCtrl>);
    const ORV::ORVJSObject handle = control->handle;
    orvengine::BuildFromTemplate(control, *tmpl);
    if (orvengine::Control* built = orvengine::FindControl(handle)) orvengine::CompleteTree(built);
    orvengine::RunWindowWork(window);
    for (auto [x, y] : {std::pair{2, 2}, {40, 20}, {150, 80}}) {
        orvengine::InjectMouseMove(window, x, y);
        orvengine::InjectMouseDown(window, x, y);
        orvengine::InjectMouseUp(window, x, y);
    }
    // Every property again, with a value of another kind: references follow, setters run.
    const CORVValue values[] = {CORVValue("#x#"), CORVValue(-1), CORVValue(1e300), CORVValue(true)};
    size_t i = 0;
    for (const auto& def : tmpl->properties) {
        orvengine::Control* alive = orvengine::FindControl(handle);
        if (!alive) break;
        alive->SetProperty(def->name, values[i++ % std::size(values)], true);
    }
    orvengine::RunWindowWork(window);
    if (orvengine::Control* alive = orvengine::FindControl(handle)) orvengine::DestroyControl(alive);
    orvengine::RunWindowWork(window);
    // What the input made goes with it, so that its allocations and frees balance and the leak
    // checker looks only after an input that kept memory.
    orvengine::ResetTestWindow(window);
    map.clear();
    return 0;
}
