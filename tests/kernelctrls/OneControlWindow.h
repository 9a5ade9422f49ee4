#pragma once
// Kernel controls through the engine: an offscreen skin window of the Tarnby sample skin with one
// control built by the real kernel plug-in, mouse input injected into it, and recorders of what
// the host's handlers are told.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "orv/CtrlPlugIn.h"
#include "orv/Objects.h"
#include "orvengine/Inspect.h"

namespace skintest {

// A window of width x height with one control of type at its top left, named "ctrl". The plug-in
// is loaded on first use.
class OneControlWindow {
public:
    OneControlWindow(const char* type, int width, int height) : OneControlWindow(type, static_cast<const std::string*>(nullptr), width, height) {}
    // The same from a template text of the type's class (a skin's variant of its template); the
    // window's end releases the given templates.
    OneControlWindow(const char* type, const std::string& templateText, int width, int height)
        : OneControlWindow(type, &templateText, width, height) {}
    ~OneControlWindow() {
        orvengine::DestroyWindow(window);
        if (m_givenTemplate) orvengine::ReleaseGivenTemplates();
    }
    OneControlWindow(const OneControlWindow&) = delete;
    OneControlWindow& operator=(const OneControlWindow&) = delete;

    ORV::CCtrlBase Ctrl() const { return ORV::CCtrlBase(control); }
    ORV::Rect AreaRect(const char* area) const { return orvengine::AreaRect(control, area); }

    // The centre of one of the control's areas (in 64 bits: hostile-value tests place areas at
    // the int limits).
    int CentreX(const char* area) const { return static_cast<int>((int64_t{AreaRect(area).left} + AreaRect(area).right) / 2); }
    int CentreY(const char* area) const { return static_cast<int>((int64_t{AreaRect(area).top} + AreaRect(area).bottom) / 2); }

    void MoveTo(int x, int y) { orvengine::InjectMouseMove(window, x, y); }
    void Press(int x, int y) {
        MoveTo(x, y);
        orvengine::InjectMouseDown(window, x, y);
    }
    void Release(int x, int y) { orvengine::InjectMouseUp(window, x, y); }
    void Click(int x, int y) {
        Press(x, y);
        Release(x, y);
    }
    void ClickArea(const char* area) { Click(CentreX(area), CentreY(area)); }
    // Lays out and draws what changed.
    void Work() { orvengine::RunWindowWork(window); }

    ORV::ORVJSObject window;
    ORV::ORVJSObject control;

private:
    OneControlWindow(const char* type, const std::string* templateText, int width, int height)
        : m_givenTemplate(templateText != nullptr) {
        EXPECT_TRUE(orvengine::LoadPlugIn(ORV_KERNEL_PLUGIN)) << orvengine::LastError();
        window = orvengine::CreateTestWindow(width, height, ORV_SKIN_FOLDER);
        control = templateText ? orvengine::AddControlFromTemplate(window, ORV::ORVJSObject(), type, *templateText, "ctrl")
                               : orvengine::AddControl(window, ORV::ORVJSObject(), type, "ctrl");
        EXPECT_FALSE(control.IsNull()) << type << ": " << orvengine::LastError();
        orvengine::RunWindowWork(window);
    }

    bool m_givenTemplate;
};

// Event codes that a host handler received, in order.
struct HostLog {
    std::vector<int> codes;

    CtrlEventHandler Handler() {
        return {this, [](void* context, int code, const ORV::CCtrlBase&) {
                    static_cast<HostLog*>(context)->codes.push_back(code);
                }};
    }
};

// The calls of a SetCustomEvent_c callback: event and its first value, as ints.
struct CallbackLog {
    std::vector<std::pair<int, int>> events;

    static void Record(void* context, int event, const ORV::ORVJSObject&, int a, int) {
        static_cast<CallbackLog*>(context)->events.emplace_back(event, a);
    }
};

}  // namespace skintest
