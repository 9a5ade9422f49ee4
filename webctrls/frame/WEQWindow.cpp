#include "frame/WEQWindow.h"

#include <algorithm>
#include <map>

#include "orv/MemberVars.h"
#include "orv/ScriptFunction.h"
#include "weq/weq.h"

using ORV::StrWrapper;

namespace {

const char kBackground[] = "Background";
const char kBackgroundGraphic[] = "bk";
// The first size of a new browser window; the first background resize gives it the control's.
constexpr int kInitialWindowSide = 10;

// The library's window procedure and client handler handed to one skin window, and the first
// browser window made in it (-1 until there is one).
struct WindowProcEntry {
    WEQWindowProc procedure = nullptr;
    WEQClientHandler handler = nullptr;
    int firstWindowId = -1;
};

// Skin windows (by their base object) whose procedure has been handed to the library. An entry
// goes when its skin window has (see ForgetClosedWindows), so that a long session of forms opened
// and closed does not grow the table.
std::map<ORV::CORVWindowBase*, WindowProcEntry>& WindowProcTable() {
    static std::map<ORV::CORVWindowBase*, WindowProcEntry> table;
    return table;
}

// The user data of each browser window (by id): the engine handle of the "bk" graphic of the
// control that created it. The plug-in keeps the handles, so the pointer stays valid after the
// control is gone; the handle then names nothing and a paint does nothing.
std::map<int, ORV::ORVJSObject>& PaintTargets() {
    static std::map<int, ORV::ORVJSObject> targets;
    return targets;
}

// Drops what the plug-in keeps of skin windows and browser windows that are gone: the user data
// of each browser window gone, and the procedure entry of each skin window whose first browser
// window is gone (a browser window goes with the skin window it was created in, and only then).
void ForgetClosedWindows() {
    const auto gone = [](int id) { return GetWEQWindowFromId(id) == nullptr; };
    std::erase_if(PaintTargets(), [&](const auto& entry) { return gone(entry.first); });
    std::erase_if(WindowProcTable(), [&](const auto& entry) {
        return entry.second.firstWindowId != -1 && gone(entry.second.firstWindowId);
    });
}

// The plug-in's image folder: empty when the plug-in loads, released when it unloads.
StrWrapper& ImageFolder() {
    static StrWrapper folder;
    return folder;
}

CWEQLayout MakeWEQLayout(const ORV::ORVReLayout& layout) {
    CWEQLayout result(WEQ_Layout_CreateNull());
    WEQ_Layout_SetHorAlign(result.Get(), layout.horAlign);
    WEQ_Layout_SetHorValue(result.Get(), layout.horValue);
    WEQ_Layout_SetHorSpaceType(result.Get(), layout.horSpaceType);
    WEQ_Layout_SetWidthValue(result.Get(), layout.widthValue);
    WEQ_Layout_SetVerAlign(result.Get(), layout.verAlign);
    WEQ_Layout_SetVerValue(result.Get(), layout.verValue);
    WEQ_Layout_SetVerSpaceType(result.Get(), layout.verSpaceType);
    WEQ_Layout_SetHeightValue(result.Get(), layout.heightValue);
    return result;
}

const ORV::ScriptTable<CORVWEQWindow> s_windowScripts{
    {"OnFinishCreate", ORV::script<&IORVCtrlPlugIn::OnFinishCreate>},
    {"OnBgResized", ORV::script<&CORVWEQWindow::OnBgResized>},
    {"SetDrawColor", ORV::script<&CORVWEQWindow::SetDrawColor>},
    {"SetBgColor", ORV::script<&CORVWEQWindow::SetBgColor>},
    {"SetBgImage", ORV::script<&CORVWEQWindow::SetBgImage>},
    {"SetTitle", ORV::script<&CORVWEQWindow::SetTitle>},
};

}  // namespace

namespace {

ORV::MemberVar<StrWrapper> s_weqCtrlName;
ORV::MemberVar<bool> s_shouldResize, s_finished, s_resize, s_drawColor;
ORV::MemberVar<int> s_windowId;
ORV::MemberVar<void*> s_windowPtr;  // the library's window, which the library owns
ORV::MemberVar<ORV::Rect> s_oldRect;
ORV::MemberVar<std::vector<StrWrapper>> s_ctrlTypes;

}  // namespace

// "WEQCtrlName" comes first: browser-drawn classes register their "CtrlName" first as well, so
// the two share one index (see ElementNameSlot).
ORV::MemberVarList& CORVWEQWindow::MemberVars() {
    static ORV::MemberVarList vars{
        {"WEQCtrlName", s_weqCtrlName, StrWrapper("")},
        {"ShouldResize", s_shouldResize, false},
        {"WEQWindowId", s_windowId, -1},
        {"WEQWindowPtr", s_windowPtr, nullptr},
        {"OldRect", s_oldRect, ORV::Rect(0, 0, 0, 0)},
        {"WEQFinished", s_finished, false},
        {"WEQResize", s_resize, false},
        {"vecCtrlTypes", s_ctrlTypes},
        {"DrawColor", s_drawColor, true},
    };
    return vars;
}

namespace {

// The element name's slot on another control: this class's "WEQCtrlName" index. The engine
// counts member-variable indices within each class, and a browser-drawn class registers its
// "CtrlName" first as this class registers "WEQCtrlName", so on a browser-drawn control the slot
// is its "CtrlName", which holds the same element name. A control whose variable in that slot
// has another name (a kernel control's own variable) has no element name.
CORVValueEx* ElementNameSlot(const ORV::ORVJSObject& handle, int index) {
    CORVValueEx* value = GetMemberVarValue(handle, GetMemberVarComponent(handle), index);
    const CPropFieldBase* field = value ? value->GetDesignPropField() : nullptr;
    if (!field || !(field->GetName() == "WEQCtrlName" || field->GetName() == "CtrlName")) return nullptr;
    return value;
}

}  // namespace

CORVWEQWindow& CORVWEQWindow::operator=(const ORV::CCtrlBase& control) {
    CORVCtrl::operator=(control);
    return *this;
}

CORVWEQWindow::~CORVWEQWindow() = default;

StrWrapper CORVWEQWindow::GetTypeName() { return StrWrapper("ORVWEQWindow"); }

// ---- member variables ----

int CORVWEQWindow::WindowId() { return s_windowId.Get(m_handle); }

void CORVWEQWindow::SetWindowId(int id) { s_windowId.Set(m_handle, id); }

// The window's id, taking a new one when it has none yet (the first element added or the
// window's own creation, whichever comes first).
int CORVWEQWindow::TakeWindowId() {
    int id = WindowId();
    if (id == -1) {
        id = NewWEQWindowID();
        SetWindowId(id);
    }
    return id;
}

WEQWindow CORVWEQWindow::WindowPtr() {
    return static_cast<WEQWindow>(s_windowPtr.Get(m_handle));
}

int CORVWEQWindow::GetWEQWindowID() { return WindowId(); }

std::vector<StrWrapper>* CORVWEQWindow::GetCtrlTypeList() {
    return s_ctrlTypes.Get(m_handle);
}

void CORVWEQWindow::SetWEQCtrlName(ORV::ORVJSObject* handle, const StrWrapper& name) {
    if (handle && ElementNameSlot(*handle, s_weqCtrlName.Index())) s_weqCtrlName.Set(*handle, name);
}

StrWrapper CORVWEQWindow::GetWEQCtrlName(ORV::ORVJSObject* handle) {
    const CORVValueEx* slot = handle ? ElementNameSlot(*handle, s_weqCtrlName.Index()) : nullptr;
    return slot ? slot->AsString() : StrWrapper("");
}

// ---- creation ----

// Hands the library's window procedure and client handler to the skin window, once per skin
// window. A base object at the address of a skin window that is gone belongs to a new skin
// window, which does not hold the recorded handler: it gets its own. windowId is the browser
// window about to be made in it, which tells the entry's skin window gone once it is gone.
void CORVWEQWindow::RegisterWindowProc(ORV::CORVWindowBase* base, void* nativeWindow, int windowId) {
    WindowProcEntry& entry = WindowProcTable()[base];
    if (entry.procedure && base->GetWEQClientHandler() == entry.handler) return;
    WEQClientHandler handler = nullptr;
    WEQWindowProc procedure = GetWindowProc(nativeWindow, &handler);
    SetClientHandlerDrawPaintCallback(handler, &OnWEQWindowPaint, nullptr);
    base->SetWEQWindowProc(reinterpret_cast<void*>(procedure));
    base->SetWEQClientHandler(handler);
    entry = {procedure, handler, windowId};
}

void CORVWEQWindow::OnFinishCreate() {
    if (s_finished.Get(m_handle)) return;
    ORV::CORVWindow skinWindow = GetORVWindow();
    ORV::CORVWindowBase* base = skinWindow.GetWindowBase();
    void* nativeWindow = base ? base->GetHWND() : nullptr;
    // First, so that an entry left by a skin window gone at this address does not stand for it.
    ForgetClosedWindows();
    const int id = TakeWindowId();
    if (base) RegisterWindowProc(base, nativeWindow, id);

    const CWEQRect rect(WEQ_Rect_Create(0, 0, kInitialWindowSide, kInitialWindowSide));
    CreateWEQWidget(id, rect.Get(), nativeWindow, true, false, 0, true);
    s_shouldResize.Set(m_handle, true);
    WEQWindow window = GetWEQWindowFromId(id);
    s_windowPtr.Set(m_handle, static_cast<void*>(window));

    ORV::CArea background = GetArea(StrWrapper(kBackground), ORV::AREA_CTRL);
    const ORV::CWormholeGraphic graphic(background.GetGraphicByStateAndName(
        background.GetJSObject(), StrWrapper(kBackgroundGraphic), StrWrapper("normal"), StrWrapper("DefaultValue")));
    ORV::ORVJSObject& target = PaintTargets()[id];
    target = graphic.GetJSObject();
    SetWEQWindowUserData(window, &target);
    s_finished.Set(m_handle, true);

    SetDrawColor(graphic.IsBackDrawColor(m_handle));
    const ORV::Color* color = graphic.GetBgColor(m_handle);
    SetBgColor(color ? color->ToString() : StrWrapper(""));
    SetBgImage(graphic.GetBackImage(m_handle));
    ReloadWEQCtrls(id);
}

void CORVWEQWindow::OnBgResized(ORV::CArea) {
    const ORV::Rect oldRect = s_oldRect.Get(m_handle);
    const ORV::Rect rect = GetRect();
    const bool shouldResize = s_shouldResize.Get(m_handle);
    if (rect == oldRect && !shouldResize) return;
    if (shouldResize) s_shouldResize.Set(m_handle, false);
    const bool sizeChanged = rect.GetWidth() != oldRect.GetWidth() || rect.GetHeight() != oldRect.GetHeight();
    s_oldRect.Set(m_handle, rect);
    if (WEQWindow window = WindowPtr()) {
        MoveWEQWindow(window, rect.left, rect.top, rect.GetWidth(), rect.GetHeight());
        // A move alone gives no new bitmap: show the one there is at the new place now.
        if (!sizeChanged) OnWEQWindowPaint(window);
    }
}

// ---- elements ----

std::string CORVWEQWindow::AddCtrl(const StrWrapper& type, const StrWrapper& parentName,
                                   const ORV::ORVReLayout& layout) {
    const int id = TakeWindowId();
    const CWEQLayout weqLayout = MakeWEQLayout(layout);
    std::vector<StrWrapper>* types = GetCtrlTypeList();
    if (types && std::find(types->begin(), types->end(), type) == types->end()) types->push_back(type);
    const int number = AddWEQCtrl(id, type.GetText(), parentName.GetText(), weqLayout.Get());
    return type.ToStdString() + std::to_string(number);
}

void CORVWEQWindow::RemoveCtrl(ORV::ORVJSObject* handle, const StrWrapper& name) {
    const int id = WindowId();
    if (id == -1 || !handle) return;
    const ORV::CCtrlBase control(*handle);
    for (int i = 0; i < control.GetChildCount(); ++i) {
        ORV::CCtrlBase child = control.GetChildByIndex(i);
        RemoveCtrl(child.GetJSObjectPtr(), GetWEQCtrlName(child.GetJSObjectPtr()));
    }
    RemoveWEQCtrl(id, name.GetText());
}

void CORVWEQWindow::SetCtrlLayout(const StrWrapper& name, const ORV::ORVReLayout& layout) {
    const int id = WindowId();
    if (id == -1) return;
    if (const WEQLayout current = GetWEQCtrlLayout(id, name.GetText())) {
        const CWEQLayout replacement = MakeWEQLayout(layout);
        WEQ_Layout_FromAnother(current, replacement.Get());
    }
    ResizeWEQCtrlByName(GetWEQWindowFromId(id), name.GetText());
}

void CORVWEQWindow::SetCtrlPropsByName(const StrWrapper& name, const StrWrapper& script) {
    const int id = WindowId();
    if (id != -1) ::SetCtrlPropsByName(id, name.GetText(), script.GetText());
}

void CORVWEQWindow::ExcuteCtrlPropsByName(const StrWrapper& name) {
    const int id = WindowId();
    if (id != -1) ::ExcuteCtrlPropsByName(id, name.GetText());
}

void CORVWEQWindow::LoadURL(const StrWrapper& url) {
    const int id = WindowId();
    if (id != -1) ::LoadURL(id, url.GetText());
}

void CORVWEQWindow::SetWEQCtrlRect(const StrWrapper& name, const CWEQRect& rect) {
    const int id = WindowId();
    if (id == -1) return;
    ::SetWEQCtrlRect(id, name.GetText(), rect);
    ResizeWEQCtrlByName(GetWEQWindowFromId(id), name.GetText());
}

void CORVWEQWindow::SetWEQCtrlParent(const StrWrapper& name, const StrWrapper& parentName) {
    const int id = WindowId();
    if (id != -1) ::SetWEQCtrlParent(id, name.GetText(), parentName.GetText());
}

void CORVWEQWindow::SetWEQCtrlCustomEvent(int event, WEQCtrlCallBackFunc function) {
    const int id = WindowId();
    if (id != -1) AddWEQCtrlCallBackFunc(id, event, function);
}

// ---- background ----

ORV::CWormholeGraphic CORVWEQWindow::BackgroundGraphic() {
    return ORV::CWormholeGraphic(GetGraphicByAreaAndName(StrWrapper(kBackground), StrWrapper(kBackgroundGraphic),
                                                         ORV::UISTATE_NORMAL, ORV::AREA_CTRL));
}

void CORVWEQWindow::SetDrawColor(bool drawColor) {
    const int id = WindowId();
    if (id == -1) return;
    BackgroundGraphic().SetBackDrawColor(m_handle, drawColor);
    s_drawColor.Set(m_handle, drawColor);
    SetWEQWindowDrawColor(id, drawColor);
}

void CORVWEQWindow::SetBgColor(const StrWrapper&) {
    const int id = WindowId();
    if (id == -1) return;
    if (const ORV::Color* color = BackgroundGraphic().GetBgColor(m_handle))
        SetWEQWindowBgColor(id, color->r, color->g, color->b, static_cast<float>(color->a / 255.0));
}

void CORVWEQWindow::SetBgImage(const StrWrapper& path) {
    const int id = WindowId();
    if (id == -1) return;
    BackgroundGraphic().SetBackImage(m_handle, path);
    SetWEQWindowBgImage(id, path.GetText());
}

void CORVWEQWindow::SetTitle(const StrWrapper& title) {
    const int id = WindowId();
    if (id != -1) SetWEQWindowTitle(id, title.GetText());
}

// ---- folders ----

void CORVWEQWindow::SetWEQCtrlDir(const StrWrapper& path) { ::SetWEQCtrlDir(path.GetText()); }

void CORVWEQWindow::SetImageDir(const StrWrapper& path) {
    ImageFolder() = path;
    SetWEQImageDir(path.GetText());
}

StrWrapper CORVWEQWindow::GetImageDir() { return ImageFolder(); }
