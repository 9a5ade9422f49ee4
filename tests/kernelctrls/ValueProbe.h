#pragma once
// A listener control (outside every window) for value events: subscribed to custom events of
// other controls, it keeps each dispatch's values as they were given (texts, colours, numbers).
#include <string>
#include <vector>

#include "orv/CORVCtrl.h"
#include "orv/ScriptFunction.h"
#include "orvengine/Inspect.h"

namespace probetest {

struct SeenValues {
    int event;
    std::vector<CORVValue> values;  // the values after the event number

    std::string Text(size_t i) const { return i < values.size() ? values[i].AsString().ToStdString() : "<none>"; }
};

class ValueProbe : public ORV::CORVCtrl<ValueProbe> {
public:
    ValueProbe()
        : m_control(orvengine::CreateTestControl(this, "ValueProbe", "valueProbe", ORV::ORVJSObject(),
                                                 ORV::GetScriptFunctionMap<ValueProbe>)) {}
    ~ValueProbe() { orvengine::DestroyTestControl(m_control); }
    ValueProbe(const ValueProbe&) = delete;
    ValueProbe& operator=(const ValueProbe&) = delete;

    void Listen(const ORV::ORVJSObject& sender, int event) {
        ORV::CCtrlBase(sender).SetEventHandle(event, ORV::CCtrlBase(m_control).GetFunctionHandle("OnValues"), true,
                                              CORVValue(m_control));
    }

    // "OnValues": (sender, [event, values...]).
    void OnValues(ORV::CCtrlBase, ORV::ORVArray values) {
        SeenValues entry{values.GetCount() > 0 ? values[0].AsInt() : -1, {}};
        for (int i = 1; i < values.GetCount(); ++i) entry.values.push_back(values[i]);
        seen.push_back(entry);
    }

    // An array of text values.
    static ORV::ORVArray Values(std::initializer_list<const char*> texts) {
        ORV::ORVArray values;
        for (const char* text : texts) values.push_back(CORVValue(text));
        return values;
    }

    std::vector<SeenValues> seen;

private:
    ORV::ORVJSObject m_control;
};

inline const ORV::ScriptTable<ValueProbe> kValueProbeScripts{{"OnValues", ORV::script<&ValueProbe::OnValues>}};

}  // namespace probetest
