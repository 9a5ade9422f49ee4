#pragma once
// Kernel controls through the engine, several to a window: windows of the sample skin holding
// controls built by the real kernel plug-in, clicks injected into them, and a listener that
// records custom events together with the text their first value points to (read while the
// event is dispatched, the only time that text lives).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "orv/CORVCtrl.h"
#include "orv/ScriptFunction.h"
#include "orvengine/Inspect.h"

namespace probetest {

// One custom event as the listener saw it.
struct SeenEvent {
    int event;
    uint64_t sender;        // id of the sending control
    std::string text;       // the NUL-terminated text at value 1
    uint64_t rest[3];       // values 2 to 4
};

// A listener control (outside every window): subscribed to custom events of other controls, it
// records each dispatch.
class EventProbe : public ORV::CORVCtrl<EventProbe> {
public:
    EventProbe() : m_control(orvengine::CreateTestControl(this, "EventProbe", "probe", ORV::ORVJSObject(),
                                                          ORV::GetScriptFunctionMap<EventProbe>)) {}
    ~EventProbe() { orvengine::DestroyTestControl(m_control); }
    EventProbe(const EventProbe&) = delete;
    EventProbe& operator=(const EventProbe&) = delete;

    void Listen(const ORV::ORVJSObject& sender, int event) {
        ORV::CCtrlBase(sender).SetEventHandle(event, ORV::CCtrlBase(m_control).GetFunctionHandle("OnEvent"), true,
                                              CORVValue(m_control));
    }

    // "OnEvent": (sender, [event, a, b, c, d]).
    void OnEvent(ORV::CCtrlBase sender, ORV::ORVArray values) {
        const auto* text = reinterpret_cast<const char*>(values[1].AsUInt64());
        seen.push_back(SeenEvent{values[0].AsInt(), sender.GetJSObject().GetId(), text ? text : "<null>",
                                 {values[2].AsUInt64(), values[3].AsUInt64(), values[4].AsUInt64()}});
    }

    std::vector<SeenEvent> seen;

private:
    ORV::ORVJSObject m_control;
};

inline const ORV::ScriptTable<EventProbe> kEventProbeScripts{{"OnEvent", ORV::script<&EventProbe::OnEvent>}};

// A window of the sample skin; the plug-in is loaded on first use.
class SkinWindow {
public:
    SkinWindow(int width, int height) {
        EXPECT_TRUE(orvengine::LoadPlugIn(ORV_KERNEL_PLUGIN)) << orvengine::LastError();
        handle = orvengine::CreateTestWindow(width, height, ORV_SKIN_FOLDER);
    }
    ~SkinWindow() { orvengine::DestroyWindow(handle); }
    SkinWindow(const SkinWindow&) = delete;
    SkinWindow& operator=(const SkinWindow&) = delete;

    // A control of the type under parent (null: the form), its layout moved to x, y.
    ORV::ORVJSObject Add(const char* type, const char* name, int x, int y,
                         const ORV::ORVJSObject& parent = ORV::ORVJSObject()) {
        ORV::ORVJSObject control = orvengine::AddControl(handle, parent, type, name);
        EXPECT_FALSE(control.IsNull()) << type << ": " << orvengine::LastError();
        if (CRelativeLayout* layout = ORV::CCtrlBase(control).GetLayout()) {
            layout->SetHorValue(x);
            layout->SetVerValue(y);
        }
        Work();
        return control;
    }

    void Work() { orvengine::RunWindowWork(handle); }
    void MoveTo(int x, int y) { orvengine::InjectMouseMove(handle, x, y); }
    // Moves to the middle of the control's area, presses and releases there.
    void ClickArea(const ORV::ORVJSObject& control, const char* area) {
        const ORV::Rect r = orvengine::AreaRect(control, area);
        const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
        MoveTo(x, y);
        orvengine::InjectMouseDown(handle, x, y);
        orvengine::InjectMouseUp(handle, x, y);
    }

    ORV::ORVJSObject handle;
};

}  // namespace probetest
