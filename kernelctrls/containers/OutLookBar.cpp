#include "containers/OutLookBar.h"

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <string>

#include "frame/Flat.h"
#include "frame/Helpers.h"
#include "orv/ScriptFunction.h"

using ORV::StrWrapper;

namespace {

// Area kinds the bar passes: a template area by name, children by index, named children.
constexpr int kAreaTemplate = 1;
constexpr int kAreaByIndex = 3;
constexpr int kAreaChild = 6;

StrWrapper Numbered(const std::string& prefix, int i) { return StrWrapper(prefix + std::to_string(i)); }

ORV::CGraphicBase NormalGraphic(const ORV::CArea& area, const ORV::ORVJSObject& owner, const char* name) {
    return area.GetGraphicByStateAndName(owner, StrWrapper(name), StrWrapper("normal"), StrWrapper("DefaultValue"));
}

}  // namespace

// ---- member variables and script functions ----

int CORVOutLookBar::s_vecGroupArray = -1;
int CORVOutLookBar::s_ctrlTemplate = -1;
int CORVOutLookBar::s_vecItemArray = -1;
int CORVOutLookBar::s_bgArea = -1;
int CORVOutLookBar::s_groupAreTemp = -1;

ORV::MemberVarList& CORVOutLookBar::MemberVars() {
    const CORVValue none(static_cast<void*>(nullptr));
    static ORV::MemberVarList vars{
        {"vecGroupArray", &s_vecGroupArray, none, ORV::DeleteAreaVectorVarValue, ORV::CopyAreaVectorVarValue},
        {"ctrlTemplate", &s_ctrlTemplate, none, ORV::DeleteObjectVarValue, ORV::CopyObjectVarValue},
        {"vecItemArray", &s_vecItemArray, none, ORV::DeleteAreaVectorVarValue, ORV::CopyAreaVectorVarValue},
        {"bgArea", &s_bgArea, none, ORV::DeleteObjectVarValue, ORV::CopyObjectVarValue},
        {"groupAreTemp", &s_groupAreTemp, none, ORV::DeleteObjectVarValue, ORV::CopyObjectVarValue},
    };
    return vars;
}

#define ORV_KC_CLASS CORVOutLookBar

namespace {

const ORV::MemberVarList& s_outLookBarVars = CORVOutLookBar::MemberVars();

const ORV::ScriptTable<CORVOutLookBar> s_outLookBarScripts{
    ORV_KC_OUTLOOKBAR_METHODS(ORV_KC_SCRIPT)
    {"OnFinishCreate", ORV::CallOnFinishCreate},
};

}  // namespace

CORVOutLookBar& CORVOutLookBar::operator=(const ORV::CCtrlBase& control) {
    CORVCtrl::operator=(control);
    return *this;
}

CORVOutLookBar::~CORVOutLookBar() = default;

StrWrapper CORVOutLookBar::GetTypeName() { return StrWrapper("ORVOutLookBar"); }
int CORVOutLookBar::GetPreStyleType() { return 1; }

std::vector<ORV::CArea>* CORVOutLookBar::MemberVar_vecGroupArray() {
    return ORV::AccessPointerVar<std::vector<ORV::CArea>>(m_handle, s_vecGroupArray);
}
ORV::CCtrlBase* CORVOutLookBar::MemberVar_ctrlTemplate() {
    return ORV::AccessPointerVar<ORV::CCtrlBase>(m_handle, s_ctrlTemplate);
}
std::vector<ORV::CArea>* CORVOutLookBar::MemberVar_vecItemArray() {
    return ORV::AccessPointerVar<std::vector<ORV::CArea>>(m_handle, s_vecItemArray);
}
ORV::CArea* CORVOutLookBar::MemberVar_bgArea() { return ORV::AccessPointerVar<ORV::CArea>(m_handle, s_bgArea); }
ORV::CArea* CORVOutLookBar::MemberVar_groupAreTemp() {
    return ORV::AccessPointerVar<ORV::CArea>(m_handle, s_groupAreTemp);
}

// ---- helpers ----

int CORVOutLookBar::IntProp(const char* name) { return GetPropValue(StrWrapper(name)).AsInt(); }

void CORVOutLookBar::Refresh() {
    ReSize(false);
    SetNeedDraw(true);
    ReDraw();
}

void CORVOutLookBar::SetAreaHeight(ORV::CArea area, double height) {
    if (CRelativeLayout* layout = area.GetLayout(m_handle, true)) layout->SetHeightValue(height);
}

ORV::CArea CORVOutLookBar::GroupAt(int index) {
    std::vector<ORV::CArea>& groups = *MemberVar_vecGroupArray();
    if (index < 0 || index >= static_cast<int>(groups.size())) return ORV::CArea();
    return ORV::CArea(groups[index]);
}

ORV::CArea CORVOutLookBar::HeaderOf(const ORV::CArea& group) {
    if (group.GetJSObject().IsNull()) return ORV::CArea();
    return group.GetArea(m_handle, StrWrapper("GroupContent"));
}

ORV::CArea CORVOutLookBar::IconOf(int index) {
    const ORV::CArea header = HeaderOf(GroupAt(index));
    if (header.GetJSObject().IsNull()) return ORV::CArea();
    return header.GetArea(m_handle, StrWrapper("GroupIcon"));
}

bool CORVOutLookBar::IsGroup(const ORV::CArea& area) {
    const std::vector<ORV::CArea>& groups = *MemberVar_vecGroupArray();
    return std::any_of(groups.begin(), groups.end(),
                       [&](const ORV::CArea& g) { return g.GetJSObject() == area.GetJSObject(); });
}

void CORVOutLookBar::Forget(std::vector<ORV::CArea>& list, const ORV::ORVJSObject& handle) {
    list.erase(std::remove_if(list.begin(), list.end(), [&](const ORV::CArea& a) { return a.GetJSObject() == handle; }),
               list.end());
}

void CORVOutLookBar::ForgetChildren(const ORV::CArea& area, int first) {
    const int count = area.GetChildAreaCount(m_handle);
    for (int i = std::max(first, 0); i < count; ++i) {
        const ORV::CArea child = area.GetChildAreaByIndex(m_handle, i, kAreaByIndex);
        Forget(*MemberVar_vecItemArray(), child.GetJSObject());
        Forget(*MemberVar_vecGroupArray(), child.GetJSObject());
        ForgetChildren(child, 0);
    }
}

// ---- creation ----

void CORVOutLookBar::OnFinishCreate() {
    *MemberVar_bgArea() = GetArea(StrWrapper("Background"), kAreaChild);
    *MemberVar_groupAreTemp() = GetArea(StrWrapper("GroupArea"), kAreaTemplate);
    const std::string itemTemp = GetPropValue(StrWrapper("itemTemp")).AsString().ToStdString();
    if (!itemTemp.empty()) {
        ORV::CCtrlBase* templateCtrl = MemberVar_ctrlTemplate();
        *templateCtrl = GetCtrlBase()->GetControlBaseByName(StrWrapper(itemTemp.c_str()));
        ORV::CallControl(templateCtrl->GetJSObject(), [](IORVCtrlPlugIn& control) { control.SetVisible(false); });
    }
    const int groups = IntProp("GroupCount");
    const int items = IntProp("ItemCount");
    // The cost arises here: counts whose groups and items together pass the limit build nothing
    // and are reported (a skin's or a host's value; the properties keep them).
    const int64_t areas = int64_t{std::max(groups, 0)} * (1 + int64_t{std::max(items, 0)});
    if (areas > kMaxCreatedAreas) {
        std::cerr << "ORVOutLookBar \"" << GetName().ToStdString() << "\": \"GroupCount\" " << groups
                  << " and \"ItemCount\" " << items << " make " << areas << " groups and items, more than "
                  << kMaxCreatedAreas << "; no group is built\n";
    } else {
        for (int i = 0; i < groups; ++i) {
            const ORV::CArea group = AppendGroup(Numbered("group", i), Numbered("ORVOutLookBar", i));
            for (int j = 0; j < items; ++j) AppendItem(ORV::CArea(group), j, Numbered(itemTemp, j), true);
        }
    }
    SetGroupExpandByIndex(1);
    Refresh();
}

ORV::CArea CORVOutLookBar::AppendGroup(const StrWrapper& name, const StrWrapper& caption) {
    const int height = IntProp("groupHeight");
    ORV::CArea group =
        MemberVar_groupAreTemp()->Clone(m_handle, name, ORV::CArea(*MemberVar_bgArea()), true, -1);
    SetAreaHeight(ORV::CArea(group), height);
    const ORV::CArea header = HeaderOf(group);
    SetAreaHeight(ORV::CArea(header), height);
    ORV::CTextGraphic(NormalGraphic(header, m_handle, "groupText")).SetText(m_handle, caption);
    Refresh();
    MemberVar_vecGroupArray()->push_back(ORV::CArea(group));
    return group;
}

ORV::CArea CORVOutLookBar::AppendItem(ORV::CArea group, int, const StrWrapper& name, bool refresh) {
    if (group.GetJSObject().IsNull()) return ORV::CArea();
    ORV::CArea itemTemplate = GetArea(StrWrapper("ItemArea"), kAreaChild);
    ORV::CArea item = itemTemplate.Clone(m_handle, name, group, true, -1);
    const ORV::ORVJSObject templateCtrl = MemberVar_ctrlTemplate()->GetJSObject();
    if (!templateCtrl.IsNull()) {
        ORV::CCtrlBase copy;
        const ORV::CCtrlBase self(*GetCtrlBase());
        ORV::CallControl(templateCtrl, [&](IORVCtrlPlugIn& control) { copy = control.Clone(self, true, false, StrWrapper("")); });
        if (!copy.GetJSObject().IsNull()) {
            // The copy of a hidden template starts hidden; the item area decides when it shows.
            ORV::CallControl(copy.GetJSObject(), [](IORVCtrlPlugIn& control) { control.SetVisible(true); });
            item.SetBindCtrl(m_handle, ORV::CObjectBase(copy.GetJSObject()));
        }
    }
    item.SetVisible(m_handle, true);
    if (refresh) Refresh();
    MemberVar_vecItemArray()->push_back(ORV::CArea(item));
    return item;
}

// ---- opening ----

void CORVOutLookBar::Expand(const ORV::CArea& group) {
    if (group.GetJSObject().IsNull()) return;
    const int height = GetRect().GetHeight();
    const int groupHeight = IntProp("groupHeight");
    const int itemHeight = IntProp("itemTempHeight");
    const int gap = IntProp("iItemGap");
    const int count = GetGroupCount();
    for (const ORV::CArea& g : *MemberVar_vecGroupArray()) SetAreaHeight(ORV::CArea(g), groupHeight);
    const int64_t open = static_cast<int64_t>(height) - static_cast<int64_t>(groupHeight) * (count - 1) - gap;
    SetAreaHeight(ORV::CArea(group), static_cast<double>(static_cast<int32_t>(open)));
    for (const ORV::CArea& item : *MemberVar_vecItemArray()) SetAreaHeight(ORV::CArea(item), 0);
    const int children = group.GetChildAreaCount(m_handle);
    for (int i = 1; i < children; ++i) SetAreaHeight(group.GetChildAreaByIndex(m_handle, i, kAreaByIndex), itemHeight);
    Refresh();
}

void CORVOutLookBar::SetGroupExpandByIndex(int index) { Expand(GroupAt(index)); }
void CORVOutLookBar::OnGroupMouseUp(ORV::CArea area, int, int) { Expand(area); }

// ---- queries and removals ----

int CORVOutLookBar::GetGroupCount() { return IntProp("GroupCount"); }

int CORVOutLookBar::GetGroupItemCount(ORV::CArea area) {
    if (area.GetJSObject().IsNull()) return 0;
    return area.GetChildAreaCount(m_handle);
}

ORV::CArea CORVOutLookBar::GetGroupByIndex(int index) { return GroupAt(index); }

void CORVOutLookBar::RemoveGroupByIndex(int index) {
    ORV::CArea* bg = MemberVar_bgArea();
    if (index < 0 || index >= bg->GetChildAreaCount(m_handle)) return;
    const ORV::CArea child = bg->GetChildAreaByIndex(m_handle, index, kAreaByIndex);
    ForgetChildren(child, 0);
    Forget(*MemberVar_vecGroupArray(), child.GetJSObject());
    bg->DeleteAreaByIndex(m_handle, index, kAreaByIndex);
    Refresh();
}

void CORVOutLookBar::RemoveAllGroup() {
    ORV::CArea* bg = MemberVar_bgArea();
    ForgetChildren(*bg, 0);
    bg->DeleteAllAreas(m_handle, kAreaChild);
    Refresh();
}

void CORVOutLookBar::RemoveGroupItemByIndex(ORV::CArea area, int index) {
    if (area.GetJSObject().IsNull() || index < 0 || index >= area.GetChildAreaCount(m_handle)) return;
    const ORV::CArea child = area.GetChildAreaByIndex(m_handle, index, kAreaByIndex);
    ForgetChildren(child, 0);
    Forget(*MemberVar_vecItemArray(), child.GetJSObject());
    Forget(*MemberVar_vecGroupArray(), child.GetJSObject());
    area.DeleteAreaByIndex(m_handle, index, kAreaByIndex);
    Refresh();
}

void CORVOutLookBar::RemoveAllGroupItem(ORV::CArea area) {
    if (area.GetJSObject().IsNull()) return;
    if (IsGroup(area)) {
        // The header is the group's first child: only the items after it go.
        ForgetChildren(area, 1);
        for (int i = area.GetChildAreaCount(m_handle) - 1; i >= 1; --i) area.DeleteAreaByIndex(m_handle, i, kAreaByIndex);
    } else {
        ForgetChildren(area, 0);
        area.DeleteAllAreas(m_handle, kAreaChild);
    }
    Refresh();
}

// ---- headers ----

void CORVOutLookBar::SetGroupText(const StrWrapper& text) {
    const int count = static_cast<int>(MemberVar_vecGroupArray()->size());
    for (int i = 0; i < count; ++i) SetGroupTextByIndex(i, text);
}

void CORVOutLookBar::SetGroupTextByIndex(int index, const StrWrapper& text) {
    const ORV::CArea header = HeaderOf(GroupAt(index));
    if (header.GetJSObject().IsNull()) return;
    ORV::CTextGraphic(NormalGraphic(header, m_handle, "groupText")).SetText(m_handle, text);
}

void CORVOutLookBar::SetGroupIcon(const StrWrapper& path) {
    SetPropValue(StrWrapper("groupIcon"), CORVValue(path), true);
    Refresh();
}

void CORVOutLookBar::SetGroupIconByIndex(int index, const StrWrapper& path) {
    const ORV::CArea icon = IconOf(index);
    if (icon.GetJSObject().IsNull()) return;
    ORV::CImageGraphic(NormalGraphic(icon, m_handle, "groupIcon")).SetPicturePath(m_handle, path);
    Refresh();
}

void CORVOutLookBar::SetGroupIconVisible(bool visible) {
    SetPropValue(StrWrapper("bGroupHasIcon"), CORVValue(visible), true);
    Refresh();
}

void CORVOutLookBar::SetGroupIconVisibleByIndex(int index, bool visible) {
    const ORV::CArea icon = IconOf(index);
    if (icon.GetJSObject().IsNull()) return;
    NormalGraphic(icon, m_handle, "groupIcon").SetVisible(m_handle, visible);
    Refresh();
}

// ---- items and sizes ----

void CORVOutLookBar::SetItemTemp(const StrWrapper& name) {
    SetPropValue(StrWrapper("itemTemp"), CORVValue(name), true);
    if (name.GetLength() == 0) return;
    *MemberVar_ctrlTemplate() = GetCtrlBase()->GetControlBaseByName(name);
}

void CORVOutLookBar::SetItemTempHeight(int height) { SetPropValue(StrWrapper("itemTempHeight"), CORVValue(height), true); }
void CORVOutLookBar::SetItemGap(int gap) { SetPropValue(StrWrapper("iItemGap"), CORVValue(gap), true); }

void CORVOutLookBar::SetGroupHeight(int height) {
    for (const ORV::CArea& group : *MemberVar_vecGroupArray()) {
        SetAreaHeight(ORV::CArea(group), height);
        SetAreaHeight(HeaderOf(group), height);
    }
    ReSize(false);
}

// ---- flat functions ----

using namespace ORV::flat;

ORV_FLAT_NEW_DELETE(OutLookBar, CORVOutLookBar)

#define ORV_KC_PREFIX OutLookBar
ORV_KC_OUTLOOKBAR_METHODS(ORV_KC_FLAT)
#undef ORV_KC_PREFIX

#undef ORV_KC_CLASS
