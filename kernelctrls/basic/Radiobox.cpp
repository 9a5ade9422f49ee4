#include "basic/Radiobox.h"

#include <cstring>
#include <deque>
#include <vector>

#include "flat/FlatBodies.h"
#include "frame/CtrlAccess.h"
#include "frame/Flat.h"
#include "frame/Helpers.h"
#include "orv/Alloc.h"
#include "orv/ScriptFunction.h"

using ORV::StrWrapper;

#define ORV_KC_CLASS CORVRadiobox

namespace {

const char kBackground[] = "Background";
const char kIcon[] = "RadioIcon";
const char kText[] = "Text";
const char kTextGraphic[] = "radioText";

// One member of a radio group.
struct RadioRecord {
    int key;    // root id of the control
    int group;  // "radioId" at registration
    ORV::CCtrlBase control;  // does not own the engine control
};

// The plug-in-wide list of radio groups, in registration order. Records are destroyed last
// first when the plug-in unloads; after that the list reads as empty, so a control destroyed
// later finds nothing to remove.
class RadioGroupRegistry {
public:
    ~RadioGroupRegistry() {
        while (!m_records.empty()) m_records.pop_back();
        s_gone = true;
    }
    static std::deque<RadioRecord>* Records() {
        static RadioGroupRegistry registry;
        return s_gone ? nullptr : &registry.m_records;
    }

private:
    std::deque<RadioRecord> m_records;
    static inline bool s_gone = false;
};

bool SameControl(const ORV::CCtrlBase& a, const ORV::CCtrlBase& b) { return a.GetJSObject() == b.GetJSObject(); }

// Removes the records for which matches is true.
template <class Match>
void RemoveRecords(Match matches) {
    std::deque<RadioRecord>* records = RadioGroupRegistry::Records();
    if (!records) return;
    for (auto it = records->begin(); it != records->end();) it = matches(*it) ? records->erase(it) : it + 1;
}

// Calls call(radio box) on the own object of the radio box that control names, bound to that
// control's instance for the call. Nothing happens for a control that is gone or is no radio box.
template <class Call>
void WithRadioObject(const ORV::CCtrlBase& control, Call call) {
    ORV::CallSiblingOfType<CORVRadiobox>(control.GetJSObject(), "ORVRadiobox", call);
}

const ORV::ScriptTable<CORVRadiobox> s_radioboxScripts{ORV_KC_RADIOBOX_METHODS(ORV_KC_SCRIPT)};

}  // namespace

namespace {

// "Data", the text of event 464.
ORV::MemberVar<ORV::StrWrapper> s_data;

ORV::MemberVarList s_radioboxVars{
    {"Data", s_data, ""},
};

}  // namespace

ORV::MemberVarList& CORVRadiobox::MemberVars() { return s_radioboxVars; }

CORVRadiobox& CORVRadiobox::operator=(const ORV::CCtrlBase& control) {
    CORVCtrl::operator=(control);
    return *this;
}

CORVRadiobox::~CORVRadiobox() = default;

StrWrapper CORVRadiobox::GetTypeName() { return StrWrapper("ORVRadiobox"); }
int CORVRadiobox::GetPreStyleType() { return 4; }

// The engine ends an instance: whatever group or root it was registered under, no record may
// keep pointing at it.
void CORVRadiobox::Destroy(tagInstance* instance) {
    const ORV::ORVJSObject* handle = instance ? instance->GetJSObject() : nullptr;
    if (handle) UnregisterControl(ORV::CCtrlBase(*handle));
}

ORV::CCtrlBase CORVRadiobox::Self() { return ORV::CCtrlBase(m_handle); }

// ---- data and background ----

void CORVRadiobox::SetData(StrWrapper data) { s_data.Set(*this, data); }
StrWrapper CORVRadiobox::GetData() { return s_data.Get(*this); }

void CORVRadiobox::SetBGDrawImgMode(bool imageMode) {
    SetProp("bDrawColor", !imageMode);
}
bool CORVRadiobox::IsBGDrawImgMode() { return !PropBool("bDrawColor"); }

void CORVRadiobox::SetBackgroundImage(Enum<ORV::UISTATE> state, const StrWrapper& path) {
    SetBGDrawImgMode(true);
    ORV::GraphicOf<ORV::CImageGraphic>(*this, kBackground, "bgImage", state).SetPicturePath(m_handle, path);
}
StrWrapper CORVRadiobox::GetBackgroundImage(Enum<ORV::UISTATE> state) {
    return ORV::GraphicOf<ORV::CImageGraphic>(*this, kBackground, "bgImage", state).GetPicturePath(m_handle);
}

void CORVRadiobox::SetBackgroundColor(Enum<ORV::UISTATE> state, const ORV::Color& color) {
    SetBGDrawImgMode(false);
    ORV::GraphicOf<ORV::CRectangleGraphic>(*this, kBackground, "bgColor", state).SetColor(m_handle, color);
}
ORV::Color CORVRadiobox::GetBackgroundColor(Enum<ORV::UISTATE> state) {
    return ORV::GraphicOf<ORV::CRectangleGraphic>(*this, kBackground, "bgColor", state).GetColor(m_handle);
}

// ---- text ----

void CORVRadiobox::SetTextVisible(bool visible) { SetProp("bTextVisible", visible); }
bool CORVRadiobox::IsTextVisible() { return PropBool("bTextVisible"); }

void CORVRadiobox::SetText(Enum<ORV::UISTATE> state, const StrWrapper& text) {
    ORV::GraphicOf<ORV::CTextGraphic>(*this, kText, kTextGraphic, state).SetText(m_handle, text);
}
StrWrapper CORVRadiobox::GetText(Enum<ORV::UISTATE> state) {
    return ORV::GraphicOf<ORV::CTextGraphic>(*this, kText, kTextGraphic, state).GetText(m_handle);
}
void CORVRadiobox::SetTextColor(Enum<ORV::UISTATE> state, const ORV::Color& color) {
    ORV::GraphicOf<ORV::CTextGraphic>(*this, kText, kTextGraphic, state).SetFontColor(m_handle, color);
}
void CORVRadiobox::SetTextSize(Enum<ORV::UISTATE> state, int size) {
    ORV::GraphicOf<ORV::CTextGraphic>(*this, kText, kTextGraphic, state).SetFontSize(m_handle, size);
}

// ---- icon ----

void CORVRadiobox::SetIconImage(Enum<ORV::UISTATE> state, const StrWrapper& path) {
    ORV::GraphicOf<ORV::CImageGraphic>(*this, kIcon, "image", state).SetPicturePath(m_handle, path);
}
StrWrapper CORVRadiobox::GetIconImage(Enum<ORV::UISTATE> state) {
    return ORV::GraphicOf<ORV::CImageGraphic>(*this, kIcon, "image", state).GetPicturePath(m_handle);
}

void CORVRadiobox::SetIconOffset(bool horizontal, int offset) {
    SetProp(horizontal ? "iconHorOffset" : "iconVerOffset", offset);
}
int CORVRadiobox::GetIconOffset(bool horizontal) {
    return PropInt(horizontal ? "iconHorOffset" : "iconVerOffset");
}

void CORVRadiobox::SetIconSize(int width, int height) {
    SetProp("iconWidth", width);
    SetProp("iconHeight", height);
}
int CORVRadiobox::GetIconWidth() { return PropInt("iconWidth"); }
int CORVRadiobox::GetIconHeight() { return PropInt("iconHeight"); }

void CORVRadiobox::SetIconVisible(bool visible) { SetProp("showIcon", visible); }
bool CORVRadiobox::IsIconVisible() { return PropBool("showIcon"); }

// ---- group and selection ----

void CORVRadiobox::SetGroupID(int group) {
    SetProp("radioId", group);
    RegisterRadio(GetRootORVId(), group, Self());
}
int CORVRadiobox::GetGroupID() { return PropInt("radioId"); }

void CORVRadiobox::ShowSelected(bool select) {
    ORV::CArea areas[] = {ORV::AreaOf(*this, kBackground), ORV::AreaOf(*this, kIcon), ORV::AreaOf(*this, kText)};
    // Selected areas are fixed in state 6 and leave the mouse alone; deselected ones go back to
    // normal and follow the mouse again.
    for (ORV::CArea& area : areas) area.SetCurUIState(m_handle, select ? ORV::UISTATE_SELECTED : ORV::UISTATE_NORMAL);
    for (ORV::CArea& area : areas) area.SetMouseState(m_handle, !select);
}

void CORVRadiobox::SelectRadio(bool select) {
    if (IsDisabled()) return;
    ShowSelected(select);
    if (select) {
        // The event carries a copy of "Data" that lives only while the event is dispatched.
        const StrWrapper data = GetData();
        auto* copy = static_cast<char*>(ORV::Alloc(data.GetLength() + 1));
        std::memcpy(copy, data.GetText(), data.GetLength() + 1);
        DispatchCustomEvent(kSelectEvent, reinterpret_cast<uintptr_t>(copy), kUnusedEventValue, kUnusedEventValue,
                            kUnusedEventValue);
        ORV::Free(copy);
    }
    SetNeedDraw(true);
    ReDraw();
}

void CORVRadiobox::SetSelectState(bool select) {
    if (select)
        SelectRadioInGroup(GetRootORVId(), Self());
    else
        SelectRadio(false);
    SetNeedDraw(true);
    ReDraw();
}

bool CORVRadiobox::GetSelectState() {
    return ORV::AreaOf(*this, kBackground).GetCurUIState(m_handle) == ORV::UISTATE_SELECTED;
}

void CORVRadiobox::SetUsePushLike(bool pushLike) { SetProp("bPushLike", pushLike); }
bool CORVRadiobox::IsUsePushLike() { return PropBool("bPushLike"); }

// ---- script functions of the template ----

// Push-like, the text starts where the icon was (at the left edge); otherwise it starts at
// "iTextHorValue", and the icon follows "showIcon".
void CORVRadiobox::SetPushLike(bool pushLike) {
    ORV::CArea background = ORV::AreaOf(*this, kBackground);
    if (background.GetJSObject().IsNull()) return;
    ORV::CArea icon = ORV::AreaOf(*this, kIcon);
    ORV::CArea text = ORV::AreaOf(*this, kText);
    CRelativeLayout* textLayout = text.GetLayout(m_handle, true);
    if (!textLayout) return;
    if (pushLike) {
        icon.SetVisible(m_handle, false);
        textLayout->SetHorValue(0);
    } else {
        icon.SetVisible(m_handle, IsIconVisible());
        textLayout->SetHorValue(PropDouble("iTextHorValue"));
    }
    background.ReSize(m_handle);
}

void CORVRadiobox::DestroyCtrl() { UnregisterRadio(GetRootORVId(), Self()); }

void CORVRadiobox::BgMouseUp(ORV::CArea, int, int) { SelectRadioInGroup(GetRootORVId(), Self()); }

void CORVRadiobox::OnFinishCreate(ORV::CArea) {
    RegisterRadio(GetRootORVId(), PropInt("radioId"), Self());
}

void CORVRadiobox::MirrorHover(const char* source, const char* target, bool entering) {
    const int state = ORV::AreaOf(*this, source).GetCurUIState(m_handle);
    ORV::CArea to = ORV::AreaOf(*this, target);
    to.SetCurUIState(m_handle, state);
    // A selected radio box keeps its areas off the mouse.
    if (entering)
        to.SetMouseState(m_handle, false);
    else if (state != ORV::UISTATE_SELECTED)
        to.SetMouseState(m_handle, true);
    SetNeedDraw(true);
    ReDraw();
}

void CORVRadiobox::OnIconMouseMoveIn(ORV::CArea) { MirrorHover(kIcon, kText, true); }
void CORVRadiobox::OnTextMouseMoveIn(ORV::CArea) { MirrorHover(kText, kIcon, true); }
void CORVRadiobox::OnIconMouseMoveOut(ORV::CArea) { MirrorHover(kIcon, kText, false); }
void CORVRadiobox::OnTextMouseMoveOut(ORV::CArea) { MirrorHover(kText, kIcon, false); }

// ---- the registry ----

// A control that is gone (or an object that never had one) joins no group: its record could never
// be removed, since only the end of a control unregisters it.
void CORVRadiobox::RegisterRadio(int key, int group, const ORV::CCtrlBase& control) {
    std::deque<RadioRecord>* records = RadioGroupRegistry::Records();
    if (!records || control.GetJSObject().IsNull()) return;
    for (auto it = records->rbegin(); it != records->rend(); ++it) {
        if (it->key == key && SameControl(it->control, control)) {
            it->group = group;
            return;
        }
    }
    records->push_back(RadioRecord{key, group, ORV::CCtrlBase(control.GetJSObject())});
}

void CORVRadiobox::UnregisterRadio(int key, const ORV::CCtrlBase& control) {
    RemoveRecords([&](const RadioRecord& record) { return record.key == key && SameControl(record.control, control); });
}

void CORVRadiobox::UnregisterControl(const ORV::CCtrlBase& control) {
    RemoveRecords([&](const RadioRecord& record) { return SameControl(record.control, control); });
}

int CORVRadiobox::CountRadioRecords(const ORV::CCtrlBase& control) {
    std::deque<RadioRecord>* records = RadioGroupRegistry::Records();
    int count = 0;
    if (records)
        for (const RadioRecord& record : *records) count += SameControl(record.control, control) ? 1 : 0;
    return count;
}

// Event 464 is raised once, by the final selection, after every member was deselected (the
// control itself among them when it is registered).
void CORVRadiobox::SelectRadioInGroup(int key, const ORV::CCtrlBase& control) {
    int group = 0;
    bool isRadio = false;
    WithRadioObject(control, [&](CORVRadiobox& radio) {
        group = radio.GetGroupID();
        isRadio = true;
    });
    if (!isRadio) return;
    // The members are taken first: the calls below run other controls' code.
    std::vector<ORV::ORVJSObject> members;
    if (std::deque<RadioRecord>* records = RadioGroupRegistry::Records())
        for (const RadioRecord& record : *records)
            if (record.key == key && record.group == group) members.push_back(record.control.GetJSObject());
    for (const ORV::ORVJSObject& member : members)
        WithRadioObject(ORV::CCtrlBase(member), [](CORVRadiobox& radio) { radio.SelectRadio(false); });
    WithRadioObject(control, [](CORVRadiobox& radio) { radio.SelectRadio(true); });
}

// ---- flat functions ----

using namespace ORV::flat;

// The flat name is spelt "Bg", the method's "BG".
int32_t FlatIsBgDrawImgMode(CORVRadiobox* radiobox) { return OutBool(radiobox->IsBGDrawImgMode()); }

#undef ORV_KC_CLASS
