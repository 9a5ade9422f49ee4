#pragma once
// The rounds of a long session, shared by the soak benchmark and the soak test: every kernel
// control type and every browser-drawn type created, driven (a click, a key, a wheel notch, a
// frame) and destroyed; the sample form opened, drawn and closed; one browser window redrawn.
// What a round leaves behind is read from the engine (heap bytes, engine objects, the factory
// objects alive) and from the system (resident memory).
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "frame/WEQHost.h"
#include "frame/WEQWindow.h"
#include "orv/Objects.h"
#include "orv/Skin.h"
#include "orvengine/Inspect.h"
#include "weq/Inspect.h"

namespace soak {

// Resident memory of this process, in bytes.
inline size_t ResidentBytes() {
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return static_cast<size_t>(resident) * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

// What the process holds at one moment.
struct Held {
    size_t heapBytes = 0;
    size_t residentBytes = 0;
    size_t engineObjects = 0;
    size_t factoryObjects = 0;
    // After the pages' script engines collected their garbage, which they otherwise do on a
    // schedule of their own.
    static Held Now() {
        weq::inspect::CollectPageGarbage();
        return {orvengine::HeapBytesInUse(), ResidentBytes(), orvengine::LiveObjects(),
                orvengine::FactoryObjects().alive};
    }
};

class Session {
public:
    // kernelPlugIn, webPlugIn: the plug-in files; skinFolder: the kernel controls' pictures;
    // sampleSkin: the sample skin file with its form "Tarnby_UI".
    Session(const char* kernelPlugIn, const char* webPlugIn, const char* skinFolder, const char* sampleSkin) {
        if (!orvengine::LoadPlugIn(kernelPlugIn)) return;
        m_kernelTypes = orvengine::RegisteredTypes();
        if (!orvengine::LoadPlugIn(webPlugIn) || !InitWEQ()) return;
        for (const std::string& type : orvengine::RegisteredTypes())
            if (type.rfind("ORVWEQ", 0) == 0 && type != kWebWindowType) m_webTypes.push_back(type);
        m_window = orvengine::CreateTestWindow(kWidth, kHeight, skinFolder);
        m_web = orvengine::AddControl(m_window, ORV::ORVJSObject(), kWebWindowType, "soakWeb");
        Place(m_web, 0, 0, kWidth, kHeight);
        m_webId = CORVWEQWindow(ORV::CCtrlBase(m_web)).GetWEQWindowID();
        m_skin = OpenSkin(ORV::StrWrapper(sampleSkin), 0);
        orvengine::RunWindowWork(m_window);
    }
    ~Session() {
        if (m_window.GetId()) orvengine::DestroyWindow(m_window);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool Ready() const { return m_skin && !m_web.IsNull() && m_webId >= 0 && !m_webTypes.empty(); }
    const std::vector<std::string>& KernelTypes() const { return m_kernelTypes; }
    const std::vector<std::string>& WebTypes() const { return m_webTypes; }

    // Each kernel type in turn: made on the window, driven and drawn, destroyed.
    void KernelRound() {
        ORV::CCtrlBase root(orvengine::WindowRoot(m_window));
        for (const std::string& type : m_kernelTypes) {
            const ORV::ORVJSObject control = orvengine::AddControl(m_window, ORV::ORVJSObject(), type.c_str(), "soak");
            Place(control, 10, 10, 160, 60);
            Drive(m_window, 50, 30);
            root.RemoveChild(ORV::CCtrlBase(control));
            orvengine::RunWindowWork(m_window);
        }
    }

    // Each browser-drawn type in turn: made in the browser window control, driven, painted and
    // drawn, destroyed.
    void WebRound() {
        ORV::CCtrlBase web(m_web);
        for (const std::string& type : m_webTypes) {
            const ORV::ORVJSObject control = orvengine::AddControl(m_window, m_web, type.c_str(), "soakWidget");
            Place(control, 10, 10, 160, 60);
            Drive(m_window, 50, 30);
            WEQ_DoMessageLoopWork();
            orvengine::RunWindowWork(m_window);
            web.RemoveChild(ORV::CCtrlBase(control));
            orvengine::RunWindowWork(m_window);
        }
    }

    // The sample form: opened, drawn (its browser window painted), clicked, closed.
    void FormRound() {
        ORV::CORVWindow* form = m_skin->CreateSkinWindow(ORV::StrWrapper("Tarnby_UI"), nullptr, 0);
        if (!form) return;
        const ORV::ORVJSObject handle = form->GetJSObject();
        orvengine::RunWindowWork(handle);
        WEQ_DoMessageLoopWork();
        Drive(handle, 40, 40);
        WEQ_DoMessageLoopWork();
        orvengine::RunWindowWork(handle);
        orvengine::DestroyWindow(handle);
    }

    // The browser window's page draws something new; the library paints, the engine draws the
    // window with the new bitmap.
    void RedrawRound() {
        m_colour = m_colour == 0x0000ff ? 0x00ff00 : 0x0000ff;
        char script[64];
        std::snprintf(script, sizeof script, "weqCanvas.clear('#%06x')", m_colour);
        weq::inspect::RunScript(m_webId, script);
        WEQ_DoMessageLoopWork();
        orvengine::RunWindowWork(m_window);
    }

private:
    static constexpr const char* kWebWindowType = "ORVWEQWindow";
    static constexpr int kWidth = 640, kHeight = 480;

    static void Place(const ORV::ORVJSObject& control, int x, int y, int width, int height) {
        ORV::CCtrlBase(control).SetReLayout(
            {0, x, CRelativeLayout::SPACE_FASTNESS, width, 0, y, CRelativeLayout::SPACE_FASTNESS, height});
        orvengine::RunWindowWork(orvengine::WindowOf(control));
    }

    // A click, a key typed, a wheel notch and the mouse gone again, then a frame.
    static void Drive(const ORV::ORVJSObject& window, int x, int y) {
        orvengine::InjectMouseMove(window, x, y);
        orvengine::InjectMouseDown(window, x, y);
        orvengine::InjectMouseUp(window, x, y);
        orvengine::InjectKeyDown(window, 'A');
        orvengine::InjectKeyChar(window, 'a');
        orvengine::InjectKeyUp(window, 'A');
        orvengine::InjectWheel(window, x, y, -120);
        orvengine::InjectMouseMove(window, kWidth - 1, kHeight - 1);
        orvengine::RunWindowWork(window);
    }

    std::vector<std::string> m_kernelTypes, m_webTypes;
    ORV::ORVJSObject m_window, m_web;
    int m_webId = -1;
    IORVResource* m_skin = nullptr;
    unsigned m_colour = 0;
};

}  // namespace soak
