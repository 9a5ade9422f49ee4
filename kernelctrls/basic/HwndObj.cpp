#include "basic/HwndObj.h"

#include <algorithm>

#include "frame/CtrlAccess.h"
#include "frame/Flat.h"
#include "orv/JsCppAPIs.h"
#include "orv/ScriptFunction.h"

using ORV::StrWrapper;

namespace {

// The instance's own window list (made on first use; a clone starts with a copy of its source's:
// the windows are the host's to show, never the control's to destroy).
ORV::MemberVar<CORVHwndObj::WindowList> s_vecHwnds;

}  // namespace

ORV::MemberVarList& CORVHwndObj::MemberVars() {
    static ORV::MemberVarList vars{
        {"vecHwnds", s_vecHwnds},
    };
    return vars;
}

namespace {

// The fields are registered when the plug-in is loaded, as every class's table is.
const ORV::MemberVarList& s_hwndObjVars = CORVHwndObj::MemberVars();

const ORV::ScriptTable<CORVHwndObj> s_hwndObjScripts{
    {"SetBackColor", ORV::script<&CORVHwndObj::SetBackColor>},
    {"GetBackColor", ORV::script<&CORVHwndObj::GetBackColor>},
    {"Attach", ORV::script<&CORVHwndObj::Attach>},
    {"Detach", ORV::script<&CORVHwndObj::Detach>},
    {"DetachAll", ORV::script<&CORVHwndObj::DetachAll>},
    {"IsAttachedHandleExits", ORV::script<&CORVHwndObj::IsAttachedHandleExits>},
    {"SetWinObjVisible", ORV::script<&CORVHwndObj::SetWinObjVisible>},
    {"SetVisible", ORV::script<&CORVHwndObj::SetVisible>},
    {"ReSize", ORV::script<static_cast<void (CORVHwndObj::*)()>(&CORVHwndObj::ReSize)>},
};

void ShowOrHide(double window, bool visible) {
    ORV::CJsCppAPIs::ShowCtrl(window, visible ? CORVHwndObj::kShow : CORVHwndObj::kHide);
}

}  // namespace

CORVHwndObj& CORVHwndObj::operator=(const ORV::CCtrlBase& control) {
    CORVCtrl::operator=(control);
    return *this;
}

CORVHwndObj::~CORVHwndObj() = default;

StrWrapper CORVHwndObj::GetTypeName() { return StrWrapper("ORVHwndObj"); }

// ---- background ----

void CORVHwndObj::SetBackColor(const ORV::Color& color) {
    SetProp("DrawColor", true);
    ORV::GraphicOf<ORV::CRectangleGraphic>(*this, "Background", "bgColor", ORV::UISTATE_NORMAL).SetColor(m_handle, color);
}

ORV::Color CORVHwndObj::GetBackColor() {
    return ORV::GraphicOf<ORV::CRectangleGraphic>(*this, "Background", "bgColor", ORV::UISTATE_NORMAL).GetColor(m_handle);
}

// ---- the window list ----

void CORVHwndObj::Attach(double window, bool visible) {
    WindowList& windows = *s_vecHwnds.Get(*this);
    bool known = std::any_of(windows.begin(), windows.end(), [&](const WindowEntry& e) { return e.window == window; });
    if (!known) windows.push_back(WindowEntry{window, visible});
    ShowOrHide(window, true);
}

void CORVHwndObj::Detach(double window) {
    WindowList& windows = *s_vecHwnds.Get(*this);
    auto entry = std::find_if(windows.begin(), windows.end(), [&](const WindowEntry& e) { return e.window == window; });
    if (entry != windows.end()) windows.erase(entry);
}

void CORVHwndObj::DetachAll() { s_vecHwnds.Get(*this)->clear(); }

bool CORVHwndObj::IsAttachedHandleExits(double window) {
    const WindowList& windows = *s_vecHwnds.Get(*this);
    return std::any_of(windows.begin(), windows.end(), [&](const WindowEntry& e) { return e.window == window; });
}

void CORVHwndObj::SetWinObjVisible(double window, bool visible) {
    for (WindowEntry& entry : *s_vecHwnds.Get(*this)) {
        if (entry.window == window) {
            entry.visible = visible;
            ShowOrHide(entry.window, visible);
        } else if (visible) {
            ShowOrHide(entry.window, false);  // the other windows keep their flags
        }
    }
}

void CORVHwndObj::SetVisible(bool visible) {
    GetCtrlBase()->SetVisible(visible);
    for (WindowEntry& entry : *s_vecHwnds.Get(*this)) {
        entry.visible = visible;
        ShowOrHide(entry.window, visible);
    }
}

// Reads the list without making one: a host that never had windows only lays itself out.
void CORVHwndObj::ReSize() {
    ORV::CCtrlBase* control = GetCtrlBase();
    control->ReSize(true);
    const ORV::Rect rect = control->GetRect(m_handle);
    const WindowList* windows = s_vecHwnds.Find(*this);
    if (!windows) return;
    for (const WindowEntry& entry : *windows)
        if (entry.visible) ORV::CJsCppAPIs::MoveCtrl(entry.window, rect.left, rect.top, rect.GetWidth(), rect.GetHeight());
}

// ---- flat functions ----

using namespace ORV::flat;

ORV_FLAT_NEW_DELETE(HwndObj, CORVHwndObj)

extern "C" {
ORVKERNEL_API void HwndObj_SetBackColor(CORVHwndObj* h, ORVColor color) try {
    h->SetBackColor(InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API ORVColor HwndObj_GetBackColor(CORVHwndObj* h) try {
    return OutColor(h->GetBackColor());
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void HwndObj_Attach(CORVHwndObj* h, double window, int32_t visible) try {
    h->Attach(window, InBool(visible));
} ORV_FLAT_CATCH
ORVKERNEL_API void HwndObj_Detach(CORVHwndObj* h, double window) try { h->Detach(window); } ORV_FLAT_CATCH
ORVKERNEL_API void HwndObj_DetachAll(CORVHwndObj* h) try { h->DetachAll(); } ORV_FLAT_CATCH
ORVKERNEL_API int32_t HwndObj_IsAttachedHandleExits(CORVHwndObj* h, double window) try {
    return OutBool(h->IsAttachedHandleExits(window));
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void HwndObj_SetWinObjVisible(CORVHwndObj* h, double window, int32_t visible) try {
    h->SetWinObjVisible(window, InBool(visible));
} ORV_FLAT_CATCH
ORVKERNEL_API void HwndObj_SetVisible(CORVHwndObj* h, int32_t visible) try {
    h->SetVisible(InBool(visible));
} ORV_FLAT_CATCH
ORVKERNEL_API void HwndObj_ReSize(CORVHwndObj* h) try { h->ReSize(); } ORV_FLAT_CATCH
}
