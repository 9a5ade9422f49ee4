// Values and custom events as controls rely on them: raw pointers stay opaque through every
// conversion, and a control can ask whether anyone would hear one of its custom events.
#include <gtest/gtest.h>

#include "orv/CORVCtrl.h"
#include "orv/EventListeners.h"
#include "orv/ScriptFunction.h"
#include "orvengine/Inspect.h"

namespace {

TEST(RawPointerValue, OnlyAsPtrGivesTheAddressBack) {
    int target = 7;
    const CORVValue value(static_cast<void*>(&target));
    EXPECT_EQ(value.AsPtr(), &target);
    EXPECT_EQ(value.AsUInt64(), 0u);
    EXPECT_EQ(value.AsInt64(), 0);
    EXPECT_EQ(value.AsInt(), 0);
    EXPECT_EQ(value.AsDouble(), 0.0);
    EXPECT_EQ(value.AsString().ToStdString(), "");
    EXPECT_FALSE(value.IsNumber());
    ORV::ORVArray records;
    records.push_back(value);
    EXPECT_EQ(CORVValue(records).AsString().ToStdString(), "");
    EXPECT_EQ(records.find(CORVValue(static_cast<void*>(&target))), 0);  // equality still compares
}

class Listener : public ORV::CORVCtrl<Listener> {
public:
    Listener() : handle(orvengine::CreateTestControl(this, "Listener", "listener", {}, ORV::GetScriptFunctionMap<Listener>)) {}
    ~Listener() { orvengine::DestroyTestControl(handle); }
    void OnEvent(ORV::CCtrlBase, ORV::ORVArray) {}
    ORV::ORVJSObject handle;
};
const ORV::ScriptTable<Listener> kListenerScripts{{"OnEvent", ORV::script<&Listener::OnEvent>}};

TEST(CustomEventListeners, CountHostsAndSubscribersOfTheEvent) {
    Listener sender, listener;
    ORV::CCtrlBase control(sender.handle);
    EXPECT_FALSE(ORV::HasCustomEventListeners(control, 353));
    control.SetEventHandle(354, ORV::CCtrlBase(listener.handle).GetFunctionHandle("OnEvent"), true,
                           CORVValue(listener.handle));
    EXPECT_FALSE(ORV::HasCustomEventListeners(control, 353));  // another event's subscriber
    EXPECT_TRUE(ORV::HasCustomEventListeners(control, 354));
    control.SetCustomEvent_c(nullptr, [](void*, int, const ORV::ORVJSObject&, int, int) {});
    EXPECT_TRUE(ORV::HasCustomEventListeners(control, 353));  // a host callback hears every event
    EXPECT_FALSE(ORV::HasCustomEventListeners(ORV::CCtrlBase(), 353));
}

}  // namespace
