/*
 * Builds and drives a bar of collapsible groups whose state lives in script-visible member
 * variables instead of C++ fields. OnFinishCreate stores the background, the group template and
 * the item template control that AppendGroup and AppendItem work from, so it has to run before
 * them. Those two add what they make to the group and item lists, and Expand rewrites the heights
 * of the listed areas to open one group. Removals keep a fixed order: the list entries go while
 * the areas can still be walked, then the areas are deleted, then Refresh lays out and redraws.
 */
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
// Reading a child and deleting it must use the same kind, or the index could name one area when
// its list entries are dropped and another when it is deleted.
constexpr int kAreaByIndex = 3;
constexpr int kAreaChild = 6;

// Numbered("group", 2) gives "group2"; OnFinishCreate numbers groups, captions and items from 0
// this way.
StrWrapper Numbered(const std::string& prefix, int i) { return StrWrapper(prefix + std::to_string(i)); }

// Looks the graphic up under "normal" and "DefaultValue", so the text and icon setters built on it
// change that one state of the graphic.
ORV::CGraphicBase NormalGraphic(const ORV::CArea& area, const ORV::ORVJSObject& owner, const char* name) {
    return area.GetGraphicByStateAndName(owner, StrWrapper(name), StrWrapper("normal"), StrWrapper("DefaultValue"));
}

}  // namespace

// ---- member variables and script functions ----

namespace {

// These objects are shared by all bars; Get(*this) picks out the value that belongs to one
// control. A new variable also needs its name in MemberVars().
ORV::MemberVar<std::vector<ORV::CArea>> s_vecGroupArray;
ORV::MemberVar<ORV::CCtrlBase> s_ctrlTemplate;
ORV::MemberVar<std::vector<ORV::CArea>> s_vecItemArray;
ORV::MemberVar<ORV::CArea> s_bgArea, s_groupAreTemp;

}  // namespace

ORV::MemberVarList& CORVOutLookBar::MemberVars() {
    // A function-local static is built once, on the first call, and later calls return the same
    // list.
    static ORV::MemberVarList vars{
        {"vecGroupArray", s_vecGroupArray},
        {"ctrlTemplate", s_ctrlTemplate},
        {"vecItemArray", s_vecItemArray},
        {"bgArea", s_bgArea},
        {"groupAreTemp", s_groupAreTemp},
    };
    return vars;
}

#define ORV_KC_CLASS CORVOutLookBar

namespace {

// Calling MemberVars() here builds the list during static initialization. The variables it refers
// to are defined further up in the same file, so they are constructed before it.
const ORV::MemberVarList& s_outLookBarVars = CORVOutLookBar::MemberVars();

// Filled from the same method list that declares the methods in the class, so a method added to
// that list is declared and registered in one step.
const ORV::ScriptTable<CORVOutLookBar> s_outLookBarScripts{ORV_KC_OUTLOOKBAR_METHODS(ORV_KC_SCRIPT)};

}  // namespace

// The class adds no data members of its own, so the base assignment does all the work.
CORVOutLookBar& CORVOutLookBar::operator=(const ORV::CCtrlBase& control) {
    CORVCtrl::operator=(control);
    return *this;
}

CORVOutLookBar::~CORVOutLookBar() = default;

StrWrapper CORVOutLookBar::GetTypeName() { return StrWrapper("ORVOutLookBar"); }
int CORVOutLookBar::GetPreStyleType() { return 1; }

std::vector<ORV::CArea>* CORVOutLookBar::MemberVar_vecGroupArray() {
    // The pointer leads to the live list. Changing it from outside neither creates nor deletes
    // areas, so list and areas must be kept in step by the caller.
    return s_vecGroupArray.Get(*this);
}
ORV::CCtrlBase* CORVOutLookBar::MemberVar_ctrlTemplate() {
    return s_ctrlTemplate.Get(*this);
}
std::vector<ORV::CArea>* CORVOutLookBar::MemberVar_vecItemArray() {
    return s_vecItemArray.Get(*this);
}
ORV::CArea* CORVOutLookBar::MemberVar_bgArea() { return s_bgArea.Get(*this); }
ORV::CArea* CORVOutLookBar::MemberVar_groupAreTemp() {
    return s_groupAreTemp.Get(*this);
}

// ---- helpers ----

void CORVOutLookBar::Refresh() {
    // The layout comes first so that the redraw already uses the new heights.
    ReSize(false);
    SetNeedDraw(true);
    ReDraw();
}

void CORVOutLookBar::SetAreaHeight(ORV::CArea area, double height) {
    // An area that yields no layout is left as it is.
    if (CRelativeLayout* layout = area.GetLayout(m_handle, true)) layout->SetHeightValue(height);
}

// Gives an empty area for a bad index instead of failing; callers test its JS object for null
// before they use it.
ORV::CArea CORVOutLookBar::GroupAt(int index) {
    std::vector<ORV::CArea>& groups = *s_vecGroupArray.Get(*this);
    if (index < 0 || index >= static_cast<int>(groups.size())) return ORV::CArea();
    return ORV::CArea(groups[index]);
}

// Passes emptiness on: an empty group gives an empty header, so HeaderOf(GroupAt(index)) needs a
// single null test at its end.
ORV::CArea CORVOutLookBar::HeaderOf(const ORV::CArea& group) {
    if (group.GetJSObject().IsNull()) return ORV::CArea();
    return group.GetArea(m_handle, StrWrapper("GroupContent"));
}

// Walks group, header, icon, and returns an empty area as soon as the group or the header is
// empty.
ORV::CArea CORVOutLookBar::IconOf(int index) {
    const ORV::CArea header = HeaderOf(GroupAt(index));
    if (header.GetJSObject().IsNull()) return ORV::CArea();
    return header.GetArea(m_handle, StrWrapper("GroupIcon"));
}

// Compares handles, because the areas in the list are separate CArea objects from the one passed
// in.
bool CORVOutLookBar::IsGroup(const ORV::CArea& area) {
    const std::vector<ORV::CArea>& groups = *s_vecGroupArray.Get(*this);
    return std::any_of(groups.begin(), groups.end(),
                       [&](const ORV::CArea& g) { return g.GetJSObject() == area.GetJSObject(); });
}

// Removes all entries with this handle; a handle that is not in the list changes nothing.
void CORVOutLookBar::Forget(std::vector<ORV::CArea>& list, const ORV::ORVJSObject& handle) {
    list.erase(std::remove_if(list.begin(), list.end(), [&](const ORV::CArea& a) { return a.GetJSObject() == handle; }),
               list.end());
}

// Recurses through the whole subtree, so entries of nested areas go too. It must run before the
// deletion, since it finds the entries by walking children that still exist. A negative first
// counts as 0.
void CORVOutLookBar::ForgetChildren(const ORV::CArea& area, int first) {
    const int count = area.GetChildAreaCount(m_handle);
    for (int i = std::max(first, 0); i < count; ++i) {
        const ORV::CArea child = area.GetChildAreaByIndex(m_handle, i, kAreaByIndex);
        Forget(*s_vecItemArray.Get(*this), child.GetJSObject());
        Forget(*s_vecGroupArray.Get(*this), child.GetJSObject());
        ForgetChildren(child, 0);
    }
}

// ---- creation ----

void CORVOutLookBar::OnFinishCreate() {
    *s_bgArea.Get(*this) = GetArea(StrWrapper("Background"), kAreaChild);
    *s_groupAreTemp.Get(*this) = GetArea(StrWrapper("GroupArea"), kAreaTemplate);
    const std::string itemTemp = PropText("itemTemp").ToStdString();
    if (!itemTemp.empty()) {
        ORV::CCtrlBase* templateCtrl = s_ctrlTemplate.Get(*this);
        *templateCtrl = GetCtrlBase()->GetControlBaseByName(StrWrapper(itemTemp.c_str()));
        // The named control serves as a model for the copies, so it is hidden itself; AppendItem
        // makes each copy visible again.
        ORV::CallControl(templateCtrl->GetJSObject(), [](IORVCtrlPlugIn& control) { control.SetVisible(false); });
    }
    // Negative counts build nothing: they count as 0 in the sum below, and the loops do not run.
    const int groups = PropInt("GroupCount");
    const int items = PropInt("ItemCount");
    // The cost arises here: counts whose groups and items together pass the limit build nothing
    // and are reported (a skin's or a host's value; the properties keep them).
    const int64_t areas = int64_t{std::max(groups, 0)} * (1 + int64_t{std::max(items, 0)});
    // With 3 groups of 4 items the sum is 3 * (1 + 4) = 15. The 64-bit product cannot overflow for
    // any two int counts, and a sum equal to the limit is still built.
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
    // Index 1 is the second group. With fewer than two groups Expand returns early without a
    // layout, which is why Refresh follows in any case.
    SetGroupExpandByIndex(1);
    Refresh();
}

// Clones the group template into the background, gives group and header the closed height from
// "groupHeight", sets the caption and then lists the group. The creation limit is tested in
// OnFinishCreate, not here.
ORV::CArea CORVOutLookBar::AppendGroup(const StrWrapper& name, const StrWrapper& caption) {
    const int height = PropInt("groupHeight");
    ORV::CArea group =
        s_groupAreTemp.Get(*this)->Clone(m_handle, name, ORV::CArea(*s_bgArea.Get(*this)), true, -1);
    SetAreaHeight(ORV::CArea(group), height);
    const ORV::CArea header = HeaderOf(group);
    SetAreaHeight(ORV::CArea(header), height);
    ORV::CTextGraphic(NormalGraphic(header, m_handle, "groupText")).SetText(m_handle, caption);
    Refresh();
    // From here on GroupAt, IsGroup and Expand can find the group; its index is the list size
    // before this line.
    s_vecGroupArray.Get(*this)->push_back(ORV::CArea(group));
    return group;
}

// The unnamed int is ignored: OnFinishCreate passes the item's position, but it has no effect. A
// null group gives an empty area and lists nothing.
ORV::CArea CORVOutLookBar::AppendItem(ORV::CArea group, int, const StrWrapper& name, bool refresh) {
    if (group.GetJSObject().IsNull()) return ORV::CArea();
    ORV::CArea itemTemplate = GetArea(StrWrapper("ItemArea"), kAreaChild);
    ORV::CArea item = itemTemplate.Clone(m_handle, name, group, true, -1);
    const ORV::ORVJSObject templateCtrl = s_ctrlTemplate.Get(*this)->GetJSObject();
    if (!templateCtrl.IsNull()) {
        // Filled inside the call below, so it stays empty if no copy is made, and the null test
        // after it skips the binding.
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
    // A caller that adds many items can pass false and lay out once at the end.
    if (refresh) Refresh();
    s_vecItemArray.Get(*this)->push_back(ORV::CArea(item));
    return item;
}

// ---- opening ----

void CORVOutLookBar::Expand(const ORV::CArea& group) {
    if (group.GetJSObject().IsNull()) return;
    const int height = GetRect().GetHeight();
    const int groupHeight = PropInt("groupHeight");
    const int itemHeight = PropInt("itemTempHeight");
    const int gap = PropInt("iItemGap");
    const int count = GetGroupCount();
    // The given group gets the closed height here too; the line after the sum overwrites it, so
    // the order of the two matters.
    for (const ORV::CArea& g : *s_vecGroupArray.Get(*this)) SetAreaHeight(ORV::CArea(g), groupHeight);
    // With height 400, groupHeight 30, count 3 and gap 5 the open group gets 400 - 30 * 2 - 5 =
    // 335. The 64-bit arithmetic keeps the product from overflowing.
    const int64_t open = static_cast<int64_t>(height) - static_cast<int64_t>(groupHeight) * (count - 1) - gap;
    SetAreaHeight(ORV::CArea(group), static_cast<double>(static_cast<int32_t>(open)));
    // Collapses the items of all groups, so the loop below has to come after it to give the open
    // group's items their height back.
    for (const ORV::CArea& item : *s_vecItemArray.Get(*this)) SetAreaHeight(ORV::CArea(item), 0);
    const int children = group.GetChildAreaCount(m_handle);
    // Starts at 1 because child 0 is the header, which keeps its height.
    for (int i = 1; i < children; ++i) SetAreaHeight(group.GetChildAreaByIndex(m_handle, i, kAreaByIndex), itemHeight);
    Refresh();
}

void CORVOutLookBar::SetGroupExpandByIndex(int index) { Expand(GroupAt(index)); }
// The event delivers the group area itself, so no index lookup is needed; the mouse position is
// not used.
void CORVOutLookBar::OnGroupMouseUp(ORV::CArea area, int, int) { Expand(area); }

// ---- queries and removals ----

int CORVOutLookBar::GetGroupCount() { return PropInt("GroupCount"); }

int CORVOutLookBar::GetGroupItemCount(ORV::CArea area) {
    if (area.GetJSObject().IsNull()) return 0;
    return area.GetChildAreaCount(m_handle);
}

ORV::CArea CORVOutLookBar::GetGroupByIndex(int index) { return GroupAt(index); }

void CORVOutLookBar::RemoveGroupByIndex(int index) {
    ORV::CArea* bg = s_bgArea.Get(*this);
    // The index counts the background's child areas, and the bounds are tested against them, not
    // against the group list.
    if (index < 0 || index >= bg->GetChildAreaCount(m_handle)) return;
    const ORV::CArea child = bg->GetChildAreaByIndex(m_handle, index, kAreaByIndex);
    // Drops the items of the group first, then the group itself, and deletes last; child and its
    // children must still exist for the first two steps.
    ForgetChildren(child, 0);
    Forget(*s_vecGroupArray.Get(*this), child.GetJSObject());
    bg->DeleteAreaByIndex(m_handle, index, kAreaByIndex);
    Refresh();
}

void CORVOutLookBar::RemoveAllGroup() {
    ORV::CArea* bg = s_bgArea.Get(*this);
    // Takes groups and their items out of both lists in one walk, since the recursion starts at
    // the background.
    ForgetChildren(*bg, 0);
    bg->DeleteAllAreas(m_handle, kAreaChild);
    Refresh();
}

void CORVOutLookBar::RemoveGroupItemByIndex(ORV::CArea area, int index) {
    // On a group, index 0 is the header and index 1 the first item.
    if (area.GetJSObject().IsNull() || index < 0 || index >= area.GetChildAreaCount(m_handle)) return;
    const ORV::CArea child = area.GetChildAreaByIndex(m_handle, index, kAreaByIndex);
    ForgetChildren(child, 0);
    // Both lists are searched because area may be any area: a child of the background is a group,
    // a child of a group is an item.
    Forget(*s_vecItemArray.Get(*this), child.GetJSObject());
    Forget(*s_vecGroupArray.Get(*this), child.GetJSObject());
    area.DeleteAreaByIndex(m_handle, index, kAreaByIndex);
    Refresh();
}

void CORVOutLookBar::RemoveAllGroupItem(ORV::CArea area) {
    if (area.GetJSObject().IsNull()) return;
    if (IsGroup(area)) {
        // The header is the group's first child: only the items after it go.
        ForgetChildren(area, 1);
        // Counts down because each deletion would move the later children to lower indexes. With 4
        // children it deletes 3, 2 and 1 and leaves the header at 0.
        for (int i = area.GetChildAreaCount(m_handle) - 1; i >= 1; --i) area.DeleteAreaByIndex(m_handle, i, kAreaByIndex);
    } else {
        ForgetChildren(area, 0);
        area.DeleteAllAreas(m_handle, kAreaChild);
    }
    Refresh();
}

// ---- headers ----

void CORVOutLookBar::SetGroupText(const StrWrapper& text) {
    // Counts the groups that are listed, not "GroupCount".
    const int count = static_cast<int>(s_vecGroupArray.Get(*this)->size());
    for (int i = 0; i < count; ++i) SetGroupTextByIndex(i, text);
}

void CORVOutLookBar::SetGroupTextByIndex(int index, const StrWrapper& text) {
    const ORV::CArea header = HeaderOf(GroupAt(index));
    if (header.GetJSObject().IsNull()) return;
    ORV::CTextGraphic(NormalGraphic(header, m_handle, "groupText")).SetText(m_handle, text);
}

// Sets the property for the bar as a whole; SetGroupIconByIndex writes the picture into a single
// group's graphic instead.
void CORVOutLookBar::SetGroupIcon(const StrWrapper& path) {
    SetProp("groupIcon", path);
    Refresh();
}

void CORVOutLookBar::SetGroupIconByIndex(int index, const StrWrapper& path) {
    const ORV::CArea icon = IconOf(index);
    if (icon.GetJSObject().IsNull()) return;
    ORV::CImageGraphic(NormalGraphic(icon, m_handle, "groupIcon")).SetPicturePath(m_handle, path);
    Refresh();
}

void CORVOutLookBar::SetGroupIconVisible(bool visible) {
    SetProp("bGroupHasIcon", visible);
    Refresh();
}

// Hides or shows the picture graphic inside the icon area; the area itself and the property
// "bGroupHasIcon" stay as they are.
void CORVOutLookBar::SetGroupIconVisibleByIndex(int index, bool visible) {
    const ORV::CArea icon = IconOf(index);
    if (icon.GetJSObject().IsNull()) return;
    NormalGraphic(icon, m_handle, "groupIcon").SetVisible(m_handle, visible);
    Refresh();
}

// ---- items and sizes ----

void CORVOutLookBar::SetItemTemp(const StrWrapper& name) {
    SetProp("itemTemp", name);
    // An empty name is stored in the property, but the template control found earlier stays in
    // use.
    if (name.GetLength() == 0) return;
    *s_ctrlTemplate.Get(*this) = GetCtrlBase()->GetControlBaseByName(name);
}

// Stored only: Expand reads this height and the gap, so they take effect the next time a group is
// opened.
void CORVOutLookBar::SetItemTempHeight(int height) { SetProp("itemTempHeight", height); }
void CORVOutLookBar::SetItemGap(int gap) { SetProp("iItemGap", gap); }

// Group and header get the same height, as in AppendGroup, so a closed group shows exactly its
// header.
void CORVOutLookBar::SetGroupHeight(int height) {
    for (const ORV::CArea& group : *s_vecGroupArray.Get(*this)) {
        SetAreaHeight(ORV::CArea(group), height);
        SetAreaHeight(HeaderOf(group), height);
    }
    ReSize(false);
}

#undef ORV_KC_CLASS
