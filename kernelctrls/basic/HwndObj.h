#pragma once
// The native-window host: holds windows that the engine does not draw, named by their window
// handles (as numbers). It shows and hides them, moves the visible ones onto its own rectangle
// when asked to resize, and makes them follow its own visibility; several windows can share one
// host, which then switches between them. It draws only a background colour.
#include <vector>

#include "frame/KernelExport.h"
#include "frame/MethodList.h"
#include "orv/CORVCtrl.h"
#include "orv/CloneMap.h"

// The methods that are script functions, flat functions or both, in the order of the public
// header (frame/MethodList.h).
#define ORV_KC_HWNDOBJ_METHODS(M)                                                   \
    M(script_flat, void, SetBackColor, (const ORV::Color&, color))                  \
    M(script_flat, ORV::Color, GetBackColor)                                        \
    /* Adds the window (once) and shows it, whatever visible says. */               \
    M(script_flat, void, Attach, (double, window), (bool, visible))                 \
    /* Forgets the window; it is neither hidden nor moved. */                       \
    M(script_flat, void, Detach, (double, window))                                  \
    M(script_flat, void, DetachAll)                                                 \
    M(script_flat, bool, IsAttachedHandleExits, (double, window))                   \
    /* Showing one window hides every other; hiding one leaves the others alone. */ \
    M(script_flat, void, SetWinObjVisible, (double, window), (bool, visible))       \
    /* The control's own visibility, and every attached window's with it. */        \
    M(script_flat_override, void, SetVisible, (bool, visible))                      \
    M(script_flat, void, ReSize)

class ORVKERNEL_API CORVHwndObj : public ORV::CORVCtrl<CORVHwndObj> {
public:
    static constexpr int kTemplateIds[] = {114, -1};
    // Show commands of the engine's ShowCtrl.
    static constexpr int kShow = 5;
    static constexpr int kHide = 0;

    // One attached window; visible: it belongs to the visible set, which ReSize moves.
    struct WindowEntry {
        double window;
        bool visible;
    };
    using WindowList = std::vector<WindowEntry>;

    CORVHwndObj() = default;
    explicit CORVHwndObj(const ORV::CCtrlBase& control) : CORVCtrl(control) {}
    CORVHwndObj(const CORVHwndObj& other) = default;
    CORVHwndObj& operator=(const ORV::CCtrlBase& control);

    ORV::StrWrapper GetTypeName() override;
    ORV_KC_HWNDOBJ_METHODS(ORV_KC_DECLARE)

    // Lays the control out again, then moves every window of the visible set onto its rectangle.
    // (The control interface's ReSize(bool) stays the engine control's.)
    using CORVCtrl::ReSize;

    static ORV::MemberVarList& MemberVars();

    virtual ~CORVHwndObj();
};

// Window handles are numbers of the host's: a clone's copy names the same windows.
inline void RemapHandles(CORVHwndObj::WindowEntry&, ORV::CloneMap&) {}
