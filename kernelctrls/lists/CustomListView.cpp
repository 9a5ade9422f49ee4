/*
 * Keeps a list of entries, each a clone of one template area under the background area, with an
 * optional bound clone of a template control and optional group headers. The insert methods work
 * out a position and hand it to AddEntry, which puts the child area, the record in "AllItems" and
 * the slot in "BindCtrls" at the same index. The removal methods take all three out again, and
 * much of the code relies on that shared index. Groups have a second list, "vecGroupInfo", in
 * display order. OnFinishCreate has to run before an insert, because it finds the areas that
 * AddEntry clones from and into.
 */
#include "lists/CustomListView.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "flat/FlatBodies.h"
#include "frame/Flat.h"
#include "frame/Helpers.h"
#include "orv/ScriptFunction.h"

using ORV::StrWrapper;

namespace {

// Fills the last two values of a selection event, which carries only a position and an id.
constexpr uint64_t kUnused = 0xFFFFFFFF;
constexpr int kAreaTemplate = 1;
constexpr int kAreaItems = 3;
constexpr int kAreaChild = 6;
constexpr int kNormal = 1;
constexpr int kSelected = 3;

// Widens through the signed type, so a negative number keeps its sign bits: -1 becomes
// 0xFFFFFFFFFFFFFFFF, which stays distinct from kUnused.
uint64_t Word(int value) { return static_cast<uint64_t>(static_cast<int64_t>(value)); }

// A clone's entries: records of its own (freed with it, as the source's are), naming the clone's
// copies of the entries' areas.
void* CopyEntriesVarValue(const void* object, ORV::CloneMap& map) {
    return ORV::CopyOwnedRecordArray<CORVCusListItem>(object, map, [&](const CORVCusListItem& original) {
        auto* copy = new CORVCusListItem(original);
        // Until this call the copied record still names the source's area; without it the clone
        // would select and resize entries of the view it was copied from.
        ORV::RemapHandles(copy->area, map);
        return copy;
    });
}

}  // namespace

namespace {

// These objects are shared by all views of the class; the values belong to one view and are
// reached with Get(*this) and Set(*this, ...). A plain static value here would be common to every
// view.
ORV::MemberVar<ORV::CCtrlBase> s_groupTemp, s_itemTemp;
ORV::MemberVar<std::vector<ORV::CArea>> s_vecGroupArea;
ORV::MemberVar<std::vector<tagCusListGroupInfo>> s_vecGroupInfo;
ORV::MemberVar<int> s_selectedIndex, s_selectedId, s_groupWidth, s_groupHeight, s_itemWidth, s_itemHeight;
ORV::MemberVar<bool> s_hasGroup, s_drawGridLine, s_drawGridHorLine, s_drawGridVerLine;
ORV::MemberVar<ORV::Color> s_gridHorLineColor, s_gridVerLineColor;
ORV::MemberVar<ORV::ORVArray> s_bindCtrls, s_allItems;
ORV::MemberVar<ORV::CArea> s_bgArea, s_itemAreaTemp;
ORV::MemberVar<ORV::ORVArray> s_lineItemWidth;

}  // namespace

// "AllItems" holds record addresses the view makes and frees itself; its deleter frees the
// array only.
ORV::MemberVarList& CORVCustomListView::MemberVars() {
    // A local static, so the table is built once, at the first call. -1 as the default of both
    // selection variables means that nothing is selected; EntryAt answers null for it.
    static ORV::MemberVarList vars{
        {"GroupTemp", s_groupTemp},
        {"ItemTemp", s_itemTemp},
        {"vecGroupArea", s_vecGroupArea},
        {"vecGroupInfo", s_vecGroupInfo},
        {"SelectedIndex", s_selectedIndex, -1},
        {"SelectedId", s_selectedId, -1},
        {"GroupWidth", s_groupWidth, 60},
        {"GroupHeight", s_groupHeight, 40},
        {"ItemWidth", s_itemWidth, 60},
        {"ItemHeight", s_itemHeight, 40},
        {"HasGroup", s_hasGroup, false},
        {"DrawGridLine", s_drawGridLine, false},
        {"DrawGridHorLine", s_drawGridHorLine, false},
        {"DrawGridVerLine", s_drawGridVerLine, false},
        {"GridHorLineColor", s_gridHorLineColor, ORV::Color(0xffff0000u)},
        {"GridVerLineColor", s_gridVerLineColor, ORV::Color(0xffff0000u)},
        {"BindCtrls", s_bindCtrls},
        {"AllItems", s_allItems, CopyEntriesVarValue},
        {"bgArea", s_bgArea},
        {"itemAreaTemp", s_itemAreaTemp},
        {"LineItemWidth", s_lineItemWidth},
    };
    return vars;
}

#define ORV_KC_CLASS CORVCustomListView

namespace {

// Calling MemberVars here builds the table while the program's statics are set up. The line has to
// stay below the s_ variables, since statics of one file are initialised in the order they are
// written and the table refers to them.
const ORV::MemberVarList& s_customListVars = CORVCustomListView::MemberVars();

const ORV::ScriptTable<CORVCustomListView> s_customListScripts{ORV_KC_CUSTOMLISTVIEW_METHODS(ORV_KC_SCRIPT)};

}  // namespace

CORVCustomListView& CORVCustomListView::operator=(const ORV::CCtrlBase& control) {
    CORVCtrl::operator=(control);
    return *this;
}

CORVCustomListView::~CORVCustomListView() = default;

StrWrapper CORVCustomListView::GetTypeName() { return StrWrapper("ORVCustomListView"); }

// ---- member variables ----

// ---- lifecycle ----

void CORVCustomListView::Destroy(tagInstance*) {
    // Every instance's records are its own: a clone has copies of its source's.
    if (ORV::ORVArray* items = s_allItems.Find(*this)) {
        // The array holds bare addresses, so each record is deleted before the array is emptied;
        // clearing first would lose the only list of them.
        for (int i = 0; i < items->GetCount(); ++i) delete static_cast<CORVCusListItem*>((*items)[i].AsPtr());
        items->clear();
    }
    s_bindCtrls.Get(*this)->clear();
}

void CORVCustomListView::HideTemplate(const ORV::CCtrlBase& control) {
    if (!control.GetJSObject().IsNull()) ORV::CCtrlBase(control.GetJSObject()).SetVisible(false);
}

// The slot is written even when the name finds no control. It then holds an object of no control,
// which HideTemplate skips and which AddEntry treats as having no template.
void CORVCustomListView::FindTemplate(ORV::CCtrlBase* slot, const StrWrapper& name) {
    *slot = GetCtrlBase()->GetControlBaseByName(name);
    HideTemplate(*slot);
}

void CORVCustomListView::OnFinishCreate() {
    *s_bgArea.Get(*this) = GetArea(StrWrapper("Background"), kAreaChild);
    *s_itemAreaTemp.Get(*this) = GetArea(StrWrapper("CustomListArea"), kAreaTemplate);
    // The control's properties replace the defaults of the table, such as 60 by 40, from here on.
    s_groupWidth.Set(*this, PropInt("iGroupWidth"));
    s_groupHeight.Set(*this, PropInt("iGroupHeight"));
    s_itemWidth.Set(*this, PropInt("iItemWidth"));
    s_itemHeight.Set(*this, PropInt("iItemHeight"));
    s_hasGroup.Set(*this, PropBool("bHasGroup"));
    const StrWrapper group = PropText("groupTemp");
    const StrWrapper item = PropText("itemTemp");
    // An empty name leaves the slot as it is, so entries are inserted without a bound control.
    if (group.GetLength() > 0) FindTemplate(s_groupTemp.Get(*this), group);
    if (item.GetLength() > 0) FindTemplate(s_itemTemp.Get(*this), item);
    if (!ORV::CORVRes::IsTestState()) return;
    // The demo entries need the areas, sizes and templates set above. With groups turned on, the
    // calls give group, item, group, item at positions 0 to 3: the item indexes 1 and 3 do not
    // matter, because an empty group takes its first item directly after its header. With groups
    // off, each call returns an empty area.
    const ORV::CArea g1 = InsertGroup(0, group, true);
    InsertGroupItem(g1, 1, item, true);
    const ORV::CArea g2 = InsertGroup(2, group, true);
    InsertGroupItem(g2, 3, item, true);
}

// ---- entries ----

CORVCusListItem* CORVCustomListView::EntryAt(int index) {
    ORV::ORVArray* items = s_allItems.Get(*this);
    // An index out of range gives null rather than an error. Callers rely on this for the selected
    // index -1 and for walking on until the entries end.
    if (index < 0 || index >= items->GetCount()) return nullptr;
    return static_cast<CORVCusListItem*>((*items)[index].AsPtr());
}

int CORVCustomListView::EntryCount() { return s_allItems.Get(*this)->GetCount(); }

// Asks the control for the area's place among its siblings instead of searching the records. The
// answer is usable as a record index only while areas and records are in the same order.
int CORVCustomListView::PositionOf(const ORV::CArea& area) { return area.GetAreaIndexInParent(m_handle, kAreaItems); }

CORVCusListItem* CORVCustomListView::EntryByHandleObject(const void* address) {
    if (!address) return nullptr;
    // The area the address names, at its place among the entries (they are listed in the order
    // of the records); the walk below only for what is not found there.
    const ORV::ORVJSObject named = ORV::CObjectBase::FromHandleObject(address);
    if (named.IsNull()) return nullptr;
    // The index alone proves nothing, since an area from elsewhere can have an index that is also
    // valid here. The entry counts as found only if its own area is the named object.
    if (CORVCusListItem* entry = EntryAt(ORV::CArea(CORVValue(named)).GetAreaIndexInParent(m_handle, kAreaItems)))
        if (entry->area.GetJSObject() == named) return entry;
    const int count = EntryCount();
    for (int i = 0; i < count; ++i)
        if (ORV::flat::OutHandle(EntryAt(i)->area) == address) return EntryAt(i);
    return nullptr;
}

// Adds one entry of any kind and returns its area. A position outside 0 .. count appends: with 3
// entries, both -1 and 7 become 3. The arrays are changed only after the area has been cloned, so
// a failed clone leaves them as they were. Selection and group counts are not touched here; ReSize
// is left to the callers.
ORV::CArea CORVCustomListView::AddEntry(int position, const StrWrapper& name, int width, int height, bool isGroup,
                                        ORV::CCtrlBase* templateCtrl, bool nameCtrl) {
    const int count = EntryCount();
    if (position < 0 || position > count) position = count;
    ORV::CArea area =
        s_itemAreaTemp.Get(*this)->Clone(m_handle, name, ORV::CArea(*s_bgArea.Get(*this)), false, position);
    // No area, no entry: an object of no control (or of one that is gone) keeps nothing, since
    // its variables are scratch values that nothing frees.
    if (area.GetJSObject().IsNull()) return ORV::CArea();
    if (CRelativeLayout* layout = area.GetLayout(m_handle, true)) {
        layout->SetHeightValue(height);
        layout->SetWidthValue(width);
    }
    auto* record = new CORVCusListItem(ORV::CArea(area));
    // The id is the position at the time of insertion, after the correction above, and later
    // inserts or removals do not renumber it. Two inserts at position 0 give two records with id
    // 0, so an id is not a substitute for an index.
    record->id = position;
    record->isGroup = isGroup;
    s_allItems.Get(*this)->insert(position, CORVValue(static_cast<void*>(record)));

    // One slot per entry, so the slots stay in step with the entries.
    CORVValue bound;
    // Without a template the value stays empty but is still inserted below.
    if (templateCtrl && !templateCtrl->GetJSObject().IsNull()) {
        ORV::CCtrlBase clone = templateCtrl->Clone(StrWrapper(""), *GetCtrlBase(), true, false);
        // Only InsertItem asks for this; the controls of groups and group items do not get the
        // entry's name.
        if (nameCtrl) clone.SetName(clone.GetJSObject(), name);
        // The template is hidden; its clone shows wherever its entry shows.
        clone.SetVisible(true);
        area.SetBindCtrl(m_handle, ORV::CObjectBase(clone.GetJSObject()));
        bound = CORVValue(clone.GetJSObject());
    }
    s_bindCtrls.Get(*this)->insert(position, bound);
    return area;
}

// The index counts groups, not entries, so two places are worked out: position among the entries
// and slot among the group infos. With entries A, a1, a2, B and index 1, the group B gives
// position 3 and slot 1, and the new group lands between a2 and B. A negative index, or one at or
// past the group count, appends to both lists.
ORV::CArea CORVCustomListView::InsertGroup(int index, const StrWrapper& name, bool resize) {
    if (!s_hasGroup.Get(*this)) return ORV::CArea();
    std::vector<tagCusListGroupInfo>* groups = s_vecGroupInfo.Get(*this);
    const int n = static_cast<int>(groups->size());
    const int c = EntryCount();
    int position = c, slot = n;
    if (n == 0 || index == 0) {
        position = 0;
        slot = 0;
    } else if (index > 0 && index < n) {
        position = PositionOf((*groups)[index].area);
        slot = index;
    }
    ORV::CArea area = AddEntry(position, name, s_groupWidth.Get(*this), s_groupHeight.Get(*this), true,
                               s_groupTemp.Get(*this), false);
    tagCusListGroupInfo info;
    info.area = ORV::CArea(area);
    s_vecGroupInfo.Get(*this)->insert(s_vecGroupInfo.Get(*this)->begin() + slot, info);
    // Passing false skips the layout pass, so a run of inserts can be followed by a single ReSize.
    if (resize) ReSize(false);
    return area;
}

// The index counts from 0 inside the group. Take entries A, a1, a2, B and group A: the header is
// at e = 0, the next group at f = 3, so d = 2 items lie between. Index 1 gives position 2, between
// a1 and a2; index 2, and any index outside 0 .. d, gives 3, the end of the group. An area that is
// not a listed group adds nothing and returns an empty area.
ORV::CArea CORVCustomListView::InsertGroupItem(ORV::CArea group, int index, const StrWrapper& name, bool resize) {
    if (!s_hasGroup.Get(*this) || group.GetJSObject().IsNull()) return ORV::CArea();
    std::vector<tagCusListGroupInfo>* groups = s_vecGroupInfo.Get(*this);
    const int c = EntryCount();
    auto found = std::find_if(groups->begin(), groups->end(), [&](const tagCusListGroupInfo& info) {
        return info.area.GetJSObject() == group.GetJSObject();
    });
    if (found == groups->end()) return ORV::CArea();
    ++found->itemCount;
    const int e = PositionOf(found->area);
    // The group ends where the next one in the list starts, or at the entry count for the last
    // group. This is why "vecGroupInfo" has to stay in the same order as the headers on display.
    const int f = found + 1 == groups->end() ? c : PositionOf((found + 1)->area);
    const int d = f - e - 1;
    int position = f;
    if (d == 0)
        position = e + 1;
    else if (index >= 0 && index <= d)
        position = e + 1 + index;
    ORV::CArea area = AddEntry(position, name, s_itemWidth.Get(*this), s_itemHeight.Get(*this), false,
                               s_itemTemp.Get(*this), false);
    if (resize) ReSize(false);
    return area;
}

// For views without groups only; a view with groups returns an empty area, since an item there has
// to belong to a group. AppendItem goes through here and follows the same rule.
ORV::CArea CORVCustomListView::InsertItem(int index, const StrWrapper& name, bool resize) {
    if (s_hasGroup.Get(*this)) return ORV::CArea();
    ORV::CArea area = AddEntry(index, name, s_itemWidth.Get(*this), s_itemHeight.Get(*this), false,
                               s_itemTemp.Get(*this), true);
    if (resize) ReSize(false);
    return area;
}

ORV::CArea CORVCustomListView::AppendItem(const StrWrapper& name, bool resize) {
    return InsertItem(EntryCount(), name, resize);
}

ORV::CArea CORVCustomListView::GetItemByIndex(int index) {
    CORVCusListItem* entry = EntryAt(index);
    return entry ? ORV::CArea(entry->area) : ORV::CArea();
}

// Walks from the front and returns the first match when several records share an id.
ORV::CArea CORVCustomListView::GetItemById(int id) {
    const int count = EntryCount();
    for (int i = 0; i < count; ++i)
        if (EntryAt(i)->id == id) return ORV::CArea(EntryAt(i)->area);
    return ORV::CArea();
}

int CORVCustomListView::GetItemCount() { return EntryCount(); }
// Hands out the live array of record addresses, not a copy. An address taken from it is valid only
// until its entry is removed.
const ORV::ORVArray& CORVCustomListView::GetAllItem() { return *s_allItems.Get(*this); }
const ORV::ORVArray& CORVCustomListView::GetAllBindCtrls() { return *s_bindCtrls.Get(*this); }

// Reads the control from the area's own binding, not from the slot in "BindCtrls".
ORV::CCtrlBase CORVCustomListView::GetBindCtrlByIndex(int index) {
    CORVCusListItem* entry = EntryAt(index);
    return entry ? ORV::CCtrlBase(entry->area.GetBindCtrl(m_handle).GetJSObject()) : ORV::CCtrlBase();
}

// Takes one entry out: its area, its record, its control's slot (the control is hidden, not
// destroyed), and keeps the selection and the groups' item counts in step.
void CORVCustomListView::RemoveEntry(int index) {
    CORVCusListItem* entry = EntryAt(index);
    if (!entry) return;
    const int selected = s_selectedIndex.Get(*this);
    // Removing an entry before the selected one moves the selection down by one: with 5 selected,
    // removing 2 makes it 4. The selected id stays, because it belongs to the record and not to
    // the place.
    if (index == selected)
        ClearSelection();
    else if (index < selected)
        s_selectedIndex.Set(*this, selected - 1);
    if (!entry->isGroup) {
        // The item belongs to the nearest group before it.
        for (int i = index - 1; i >= 0; --i) {
            // Skips the item's siblings back to the nearest header, then finds that header's info
            // by its area. This runs before anything is deleted, while the indexes still match. In
            // a view without groups the walk ends with nothing found.
            if (!EntryAt(i)->isGroup) continue;
            for (tagCusListGroupInfo& info : *s_vecGroupInfo.Get(*this))
                if (info.area.GetJSObject() == EntryAt(i)->area.GetJSObject() && info.itemCount > 0) --info.itemCount;
            break;
        }
    }
    s_bgArea.Get(*this)->DeleteAreaByIndex(m_handle, index, kAreaItems);
    // Between this line and the splice the array still holds the freed address, so nothing may
    // look up this index in between.
    delete entry;
    s_allItems.Get(*this)->splice(index, 1);
    ORV::ORVArray* bound = s_bindCtrls.Get(*this);
    if (index < bound->GetCount()) {
        ORV::CCtrlBase((*bound)[index].AsObject()).SetVisible(false);
        bound->splice(index, 1);
    }
}

// Removes a run of entries without adjusting group counts. RemoveItemByIndex, its caller, has
// already erased the info of the group these items belong to.
void CORVCustomListView::RemoveEntries(int first, int count) {
    if (count <= 0) return;
    const int selected = s_selectedIndex.Get(*this);
    // With first 3 and count 2, a selection of 4 is cleared, 7 becomes 5 and 1 stays.
    if (selected >= first && selected < first + count)
        ClearSelection();
    else if (selected >= first + count)
        s_selectedIndex.Set(*this, selected - count);
    ORV::ORVArray* bound = s_bindCtrls.Get(*this);
    for (int i = first; i < first + count; ++i) {
        // The areas close up after each deletion, so the next one to go is again at first. Records
        // and slots keep their places until the splices after the loop and are therefore read at
        // i.
        s_bgArea.Get(*this)->DeleteAreaByIndex(m_handle, first, kAreaItems);
        delete EntryAt(i);
        if (i < bound->GetCount()) ORV::CCtrlBase((*bound)[i].AsObject()).SetVisible(false);
    }
    s_allItems.Get(*this)->splice(first, count);
    bound->splice(first, count);
}

// Removing a group takes its items with it; an index with no entry does nothing.
void CORVCustomListView::RemoveItemByIndex(int index) {
    CORVCusListItem* entry = EntryAt(index);
    if (!entry) return;
    if (entry->isGroup) {
        std::vector<tagCusListGroupInfo>* groups = s_vecGroupInfo.Get(*this);
        auto found = std::find_if(groups->begin(), groups->end(), [&](const tagCusListGroupInfo& info) {
            return info.area.GetJSObject() == entry->area.GetJSObject();
        });
        if (found != groups->end()) {
            groups->erase(found);
            // Exactly the group's own items: the entries up to the next group.
            int end = index + 1;
            // Stops at the next header, or at the null that EntryAt gives past the last entry. For
            // A, a1, a2, B and index 0, end becomes 3 and entries 1 and 2 are removed.
            for (CORVCusListItem* next; (next = EntryAt(end)) && !next->isGroup;) ++end;
            RemoveEntries(index + 1, end - index - 1);
        }
    }
    // The header goes last: its items lie behind it, so removing them has not moved index.
    RemoveEntry(index);
    ReDraw();
    ReSize(false);
}

// With nothing selected the index is -1, which finds no entry, so the call has no effect.
void CORVCustomListView::RemoveSelectItem() { RemoveItemByIndex(s_selectedIndex.Get(*this)); }

// The clones among the background's children go; its template, and any other area listed there,
// stays. When every listed child is a clone (the entries are all the view lists) they go in one
// step; otherwise each clone goes by its position, from the last, so that no position moves
// before it is used and nothing copies the list.
void CORVCustomListView::RemoveClones() {
    ORV::CArea* bg = s_bgArea.Get(*this);
    const int count = bg->GetChildAreaCount(m_handle);
    // Filled in rising order, which the binary search below depends on.
    std::vector<int> kept;
    for (int i = 0; i < count; ++i)
        if (!bg->GetChildAreaByIndex(m_handle, i, kAreaChild).IsCloneArea(m_handle)) kept.push_back(i);
    if (kept.empty()) return bg->DeleteAllAreas(m_handle, kAreaChild);
    for (int i = count - 1; i >= 0; --i)
        if (!std::binary_search(kept.begin(), kept.end(), i)) bg->DeleteAreaByIndex(m_handle, i, kAreaItems);
}

void CORVCustomListView::RemoveAll() {
    // Only the areas go here; the records are freed and the arrays emptied below. Bound controls
    // are hidden, not destroyed, as in RemoveEntry.
    RemoveClones();
    ORV::ORVArray* items = s_allItems.Get(*this);
    for (int i = 0; i < items->GetCount(); ++i) delete static_cast<CORVCusListItem*>((*items)[i].AsPtr());
    items->clear();
    ORV::ORVArray* bound = s_bindCtrls.Get(*this);
    for (int i = 0; i < bound->GetCount(); ++i) ORV::CCtrlBase((*bound)[i].AsObject()).SetVisible(false);
    bound->clear();
    s_vecGroupInfo.Get(*this)->clear();
    ClearSelection();
    ReDraw();
    ReSize(false);
}

// ---- selection ----

void CORVCustomListView::ClearSelection() {
    // Forgets the selected area without giving it back its normal state. The callers here are
    // removals, where that area is going away; SelectItem restores the old area itself.
    s_vecGroupArea.Get(*this)->clear();
    s_selectedIndex.Set(*this, -1);
    s_selectedId.Set(*this, -1);
}

int CORVCustomListView::GetSelectedItemIndex() { return s_selectedIndex.Get(*this); }
int CORVCustomListView::GetSelectedItemId() { return s_selectedId.Get(*this); }
ORV::CArea CORVCustomListView::GetSelectedItemArea() { return GetItemByIndex(s_selectedIndex.Get(*this)); }
CORVCusListItem* CORVCustomListView::GetSelectedItem() { return EntryAt(s_selectedIndex.Get(*this)); }
bool CORVCustomListView::HasSelectedItem() { return GetSelectedItem() != nullptr; }

void CORVCustomListView::SelectItem(ORV::CArea area) {
    std::vector<ORV::CArea>* previous = s_vecGroupArea.Get(*this);
    // The old selection is reset before the new one is marked. When the same area is selected
    // again, it passes through normal and still ends as selected; the reverse order would leave it
    // unmarked.
    for (ORV::CArea& old : *previous) {
        old.SetMouseState(m_handle, true);
        old.SetCurUIState(m_handle, kNormal);
    }
    previous->clear();
    area.SetCurUIState(m_handle, kSelected);
    // Stays off until the loop above turns it on again at the next selection.
    area.SetMouseState(m_handle, false);
    previous->emplace_back(area);
    const int position = PositionOf(area);
    s_selectedIndex.Set(*this, position);
    const int count = EntryCount();
    for (int i = 0; i < count; ++i) {
        CORVCusListItem* entry = EntryAt(i);
        // Finds the record to learn its id. The event is raised only for an area that has one.
        if (entry->area.GetJSObject() != area.GetJSObject()) continue;
        s_selectedId.Set(*this, entry->id);
        const bool groups = s_hasGroup.Get(*this);
        // The event depends on whether the view uses groups, not on the kind of entry chosen. An
        // entry at position 2 with id 5 sends 2 and 5.
        DispatchCustomEvent(groups ? kGroupSelectedEvent : kItemSelectedEvent, Word(position), Word(entry->id),
                            kUnused, kUnused);
        break;
    }
    ReDraw();
}

void CORVCustomListView::OnItemMouseUp(ORV::CArea area, int, int) {
    SelectItem(area);
    ReDraw();
}

void CORVCustomListView::SetSelectItemByIndex(int index) { SelectItem(GetItemByIndex(index)); }
void CORVCustomListView::SetSelectItemById(int id) { SelectItem(GetItemById(id)); }

// ---- sizes and templates ----

void CORVCustomListView::SetGroupTempHeight(int height) { s_groupHeight.Set(*this, height); }
// The template sizes are read by AddEntry, so a change applies to entries inserted afterwards;
// those already listed keep their layout.
void CORVCustomListView::SetGroupTempWidth(int width) { s_groupWidth.Set(*this, width); }
void CORVCustomListView::SetItemTempHeight(int height) { s_itemHeight.Set(*this, height); }
void CORVCustomListView::SetItemTempWidth(int width) { s_itemWidth.Set(*this, width); }

// Changes this one entry's layout and leaves the template size alone. Neither ReSize nor ReDraw is
// called here.
void CORVCustomListView::SetItemWidth(ORV::CArea area, int width) {
    if (CRelativeLayout* layout = area.GetLayout(m_handle, true)) layout->SetWidthValue(width);
}

void CORVCustomListView::SetItemHeight(ORV::CArea area, int height) {
    if (CRelativeLayout* layout = area.GetLayout(m_handle, true)) layout->SetHeightValue(height);
}

// An empty name changes the property only, and a template found earlier stays in use. Entries
// already inserted keep the controls cloned for them.
void CORVCustomListView::SetGroupTemp(const StrWrapper& name) {
    SetProp("groupTemp", name);
    if (name.GetLength() > 0) FindTemplate(s_groupTemp.Get(*this), name);
}

void CORVCustomListView::SetItemTemp(const StrWrapper& name) {
    SetProp("itemTemp", name);
    if (name.GetLength() > 0) FindTemplate(s_itemTemp.Get(*this), name);
}

// ---- grid lines and looks ----

void CORVCustomListView::SetDrawGridLine(bool draw) { s_drawGridLine.Set(*this, draw); }

// The colour is stored even when draw is false. Lines appear only if SetDrawGridLine has turned
// the grid on as well, since DrawLines tests that switch first.
void CORVCustomListView::SetDrawGridHorLineAndColor(bool draw, const ORV::Color& color) {
    s_drawGridHorLine.Set(*this, draw);
    s_gridHorLineColor.Set(*this, color);
}

void CORVCustomListView::SetDrawGridVerLineAndColor(bool draw, const ORV::Color& color) {
    s_drawGridVerLine.Set(*this, draw);
    s_gridVerLineColor.Set(*this, color);
}

void CORVCustomListView::SetGridWidthArray(const ORV::ORVArray& widths) {
    ORV::ORVArray* stored = s_lineItemWidth.Get(*this);
    stored->clear();
    *stored = widths;
}

void CORVCustomListView::SetItemBgColorByIndex(int index, Enum<ORV::UISTATE> state, const ORV::Color& color) {
    CORVCusListItem* entry = EntryAt(index);
    if (!entry) return;
    // This property belongs to the whole view, not to the entry. SetItemBgImageByIndex sets it to
    // false, so the later of the two calls decides its value for all entries.
    SetProp("bDrawTempColor", true);
    ORV::CRectangleGraphic graphic(entry->area.GetGraphicByStateAndName(
        m_handle, StrWrapper("bgColor"), GetUIStateNameByNumber(state.value), StrWrapper("DefaultValue")));
    graphic.SetColor(m_handle, color);
}

void CORVCustomListView::SetItemBgImageByIndex(int index, Enum<ORV::UISTATE> state, const StrWrapper& path) {
    CORVCusListItem* entry = EntryAt(index);
    if (!entry) return;
    SetProp("bDrawTempColor", false);
    ORV::CImageGraphic graphic(entry->area.GetGraphicByStateAndName(
        m_handle, StrWrapper("bgImg"), GetUIStateNameByNumber(state.value), StrWrapper("DefaultValue")));
    graphic.SetPicturePath(m_handle, path);
}

void CORVCustomListView::DrawLines(ORV::CRender render, ORV::CArea area) {
    if (!s_drawGridLine.Get(*this)) return;
    const ORV::Rect r = area.GetRect(area.GetJSObject());
    const int controlTop = GetRect().GetTop();
    // An entry flush with the control's top gets neither line; where the next entry touches it,
    // that entry's top line marks the border.
    if (s_drawGridHorLine.Get(*this) && r.top != controlTop) {
        const ORV::Color color = s_gridHorLineColor.Get(*this);
        render.DrawLineWithColor(r.left, r.top, r.right, r.top, color, 1, 0);
        render.DrawLineWithColor(r.left, r.bottom, r.right, r.bottom, color, 1, 0);
    }
    if (s_drawGridVerLine.Get(*this)) {
        const ORV::Color color = s_gridVerLineColor.Get(*this);
        const ORV::ORVArray* widths = s_lineItemWidth.Get(*this);
        // In 64 bits: the widths a host gives may sum past the 32-bit range.
        int64_t x = 0;
        // The widths are added up from the left edge and a line is drawn after each but the last.
        // For an area from 10 to 200 and widths 50, 60, 70, the lines are at 60 and 120. An empty
        // or one-element array draws none.
        for (int i = 0; i + 1 < widths->GetCount(); ++i) {
            x += (*widths)[i].AsInt();
            // A line that would fall on the right edge or beyond it is left out. The subtraction
            // is widened too, so that a far-apart left and right cannot overflow.
            if (x < int64_t{r.right} - r.left) {
                const int at = ORV::ClampedToInt(r.left + x);
                render.DrawLineWithColor(at, r.top, at, r.bottom, color, 1, 0);
            }
        }
    }
}

// ---- flat functions ----

using namespace ORV::flat;

// The area arguments of these four are accepted only as one of this view's live entries, so they
// are written by hand.
namespace {

// An entry's area found by its handle object's address; an empty area for any other address.
ORV::CArea EntryArea(CORVCustomListView* view, const ORVEngineHandle* address) {
    CORVCusListItem* entry = view->EntryByHandleObject(address);
    return entry ? ORV::CArea(entry->area) : ORV::CArea();
}

}  // namespace

// An address that matches no entry leaves the current selection alone.
void FlatSelectItem(CORVCustomListView* view, ORVEngineHandle* area) {
    const ORV::CArea entry = EntryArea(view, area);
    if (!entry.GetJSObject().IsNull()) view->SelectItem(entry);
}

void FlatSetItemWidth(CORVCustomListView* view, ORVEngineHandle* area, int32_t width) {
    const ORV::CArea entry = EntryArea(view, area);
    if (!entry.GetJSObject().IsNull()) view->SetItemWidth(entry, width);
}

void FlatSetItemHeight(CORVCustomListView* view, ORVEngineHandle* area, int32_t height) {
    const ORV::CArea entry = EntryArea(view, area);
    if (!entry.GetJSObject().IsNull()) view->SetItemHeight(entry, height);
}

ORVEngineHandle* FlatInsertGroupItem(CORVCustomListView* view, ORVEngineHandle* group, int32_t index,
                                     const ORVStrRecord* name, int32_t resize) {
    // An unknown group address becomes an empty area, which InsertGroupItem turns down before it
    // changes anything.
    return OutHandle(view->InsertGroupItem(EntryArea(view, group), index, InText(name), InBool(resize)));
}

#undef ORV_KC_CLASS
