/*
 * Runs a list whose rows are clones of one template area, each paired with a pooled record that
 * holds its id, data, owner and selected flag. Adding goes through AddItem, which puts the clone
 * and the record's address at the same position, so an index means the same row among the engine's
 * areas and in the items array. Removal takes out both and hands the record back to the pool.
 * Selection works in two steps: a caller sets the record's selected flag, then SelectItem brings
 * the looks and the two selection arrays into line with it. The template and background areas must
 * be bound by OnFinishCreate before the first row is added.
 */
#include "lists/List.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "flat/FlatBodies.h"
#include "frame/Flat.h"
#include "frame/Helpers.h"
#include "orv/Alloc.h"
#include "orv/EventListeners.h"
#include "orv/ScriptFunction.h"

using ORV::StrWrapper;

namespace {

// Fills the event words that carry nothing. It is 0x00000000FFFFFFFF, so it differs from an id of
// -1, which IdWord widens to sixty-four set bits.
constexpr uint64_t kUnused = 0xFFFFFFFF;
// Area kinds the list passes: the template's own areas, the item areas under the background.
constexpr int kAreaTemplate = 1;
// RemoveAt deletes by index within this kind, which works only while the areas stand in the same
// order as the items array.
constexpr int kAreaItems = 3;
constexpr int kAreaAll = 4;
constexpr int kAreaChild = 6;

// Every record the plug-in's lists made, in chunks of kChunk records that never move, so the
// addresses handed out stay valid until the plug-in unloads and the store goes. The chunks come
// from the engine's allocator, whose small blocks are cut from memory it maps a huge page at a
// time: a fill of 100,000 items otherwise met a fresh page every 36 records. A removed item's
// record waits, naming no area, in the spare queue; a new item takes the record that waited
// longest, so the store holds as many records as the lists held items at one time.
class ItemRecords {
public:
    ItemRecords() = default;
    // Copying is off because two stores with the same chunk pointers would destroy and free them
    // twice.
    ItemRecords(const ItemRecords&) = delete;
    ItemRecords& operator=(const ItemRecords&) = delete;
    // Only the first m_made slots hold objects; the rest of the last chunk is raw memory. With 20
    // records made there are two chunks of 16, and slots 20 to 31 are freed without a destructor
    // call. Spare records count as made, so they are destroyed here too.
    ~ItemRecords() {
        for (size_t i = 0; i < m_made; ++i) std::destroy_at(At(i));
        for (CORVListItem* chunk : m_chunks) ORV::Free(chunk);
    }

    // A record made from arg as CORVListItem's constructors make one: a spare one, else a new one.
    template <typename Arg>
    CORVListItem& Make(const Arg& arg) {
        // The whole record is assigned, so nothing of the previous row carries over. The pop comes
        // last: if the assignment throws, the record is still queued and not lost.
        if (!m_spare.empty()) {
            CORVListItem& record = *m_spare.front();
            record = CORVListItem(arg);
            m_spare.pop_front();
            return record;
        }
        // A new chunk is left uninitialised: its records are made in it one by one.
        if (m_made == m_chunks.size() * kChunk) {
            m_chunks.push_back(nullptr);  // room first, so that a block taken is never lost
            try {
                m_chunks.back() = static_cast<CORVListItem*>(ORV::Alloc(kChunk * sizeof(CORVListItem)));
            } catch (...) {
                // Takes the empty slot out again. Left in, it would make the store believe it had
                // 16 more places, and the next call would construct a record at a null chunk.
                m_chunks.pop_back();
                throw;
            }
        }
        // Counted only after construction, so a constructor that throws leaves the slot raw, to be
        // used by the next call and skipped by the destructor.
        CORVListItem& record = *std::construct_at(At(m_made), arg);
        ++m_made;
        return record;
    }
    // A record may be retired once per use. Queued twice, it would be handed to two rows, which
    // would then overwrite each other's id, area and data.
    void Retire(CORVListItem& record) { m_spare.push_back(&record); }

private:
    // Small enough for the engine's pooled blocks (up to 2 KiB with its header).
    static constexpr size_t kChunk = 16;
    // Leaves each record at most 125 bytes (2000 / 16). A field added to CORVListItem that breaks
    // this stops the build, and kChunk then has to shrink.
    static_assert(kChunk * sizeof(CORVListItem) <= 2000);
    // Record 37, for example, is slot 5 of chunk 2 (37 / 16 and 37 % 16).
    CORVListItem* At(size_t i) const { return m_chunks[i / kChunk] + i % kChunk; }
    std::vector<CORVListItem*> m_chunks;
    size_t m_made = 0;
    // Filled at the back and taken from the front, which gives a removed row's record the longest
    // possible rest before it is reused.
    std::deque<CORVListItem*> m_spare;
};

// One store serves all lists here, so a record retired by one list can turn up as a row of
// another.
ItemRecords& Records() {
    static ItemRecords records;
    return records;
}

// The item of record went: the record names no area, keeps its id and data (a host holding it
// reads what it was) and waits to be taken again.
void RetireRecord(CORVListItem& record, const ORV::CArea& none) {
    // Dropped now and not at reuse, since a waiting record would otherwise go on naming an area
    // that has been deleted.
    record.area = none;
    record.selected = false;
    Records().Retire(record);
}

// Compares bytes, so case matters. The lengths are checked first, which keeps memcmp from reading
// past the end of the shorter text.
bool SameText(const StrWrapper& a, const StrWrapper& b) {
    return a.GetLength() == b.GetLength() && std::memcmp(a.GetText(), b.GetText(), a.GetLength()) == 0;
}

// Keeps the sign: 5 stays 5, and -1 becomes 0xFFFFFFFFFFFFFFFF.
uint64_t IdWord(int id) { return static_cast<uint64_t>(static_cast<int64_t>(id)); }

// The names the item paths pass to the engine, made once instead of per call (a fill of 100,000
// items made half a million of them).
struct ItemNames {
    const StrWrapper text{"Text"}, icon{"Icon"}, checkBox{"checkbox"};
    const StrWrapper itemText{"itemText"}, iconImage{"iconImage"}, defaultValue{"DefaultValue"};
    const StrWrapper normal{"normal"}, hot{"hot"}, selected{"selected"};
    // These point at members of this same object, so a copy of the struct would still point into
    // the first one. Names() therefore hands out a reference.
    const StrWrapper* const textStates[3] = {&normal, &hot, &selected};
};

const ItemNames& Names() {
    static const ItemNames names;
    return names;
}

}  // namespace

// ---- item record ----

CORVListItem::CORVListItem(const ORV::CArea& source) { area = source; }

// Needs owner, so nothing that reads or writes a child area may run on a record before AddItem has
// set it.
ORV::CArea CORVListItem::ChildArea(const StrWrapper& name) { return area.GetArea(owner, name); }

// Each state has a text graphic of its own. All three are written, or the old text would come back
// as soon as the row turned hot or selected.
void CORVListItem::SetText(const StrWrapper& text) {
    const ItemNames& names = Names();
    const ORV::CArea textArea = ChildArea(names.text);
    for (const StrWrapper* state : names.textStates) {
        ORV::CTextGraphic graphic(textArea.GetGraphicByStateAndName(owner, names.itemText, *state, names.defaultValue));
        graphic.SetText(owner, text);
    }
}

// The record keeps no text; it is read back from the graphic each time. The normal state is enough
// because SetText writes the same text to all three.
StrWrapper CORVListItem::GetText() {
    const ItemNames& names = Names();
    const ORV::CArea textArea = ChildArea(names.text);
    const ORV::CTextGraphic graphic(
        textArea.GetGraphicByStateAndName(owner, names.itemText, names.normal, names.defaultValue));
    return graphic.GetText(owner);
}

StrWrapper CORVListItem::GetData() { return data; }

void CORVListItem::SetIcon(const StrWrapper& path) {
    const ItemNames& names = Names();
    const ORV::CArea icon = ChildArea(names.icon);
    ORV::CImageGraphic graphic(icon.GetGraphicByStateAndName(owner, names.iconImage, names.normal, names.defaultValue));
    graphic.SetPicturePath(owner, path);
}

void CORVListItem::SetCheckBoxImage(const StrWrapper& valueState, const StrWrapper& uiState, const StrWrapper& path) {
    const ORV::CArea box = ChildArea(Names().checkBox);
    // The graphic is named after the value state: "Checked" gives "CheckedImage". The value state
    // is also passed as the value name, where text and icons use the default one.
    const StrWrapper name(valueState.ToStdString() + "Image");
    ORV::CImageGraphic graphic(box.GetGraphicByStateAndName(owner, name, uiState, valueState));
    graphic.SetPicturePath(owner, path);
    graphic.SetRectSoureData(owner, StrWrapper("0 0 0 0"));
}

// ---- member variables and script functions ----

namespace {

// A clone's items: a record of its own (kept in the pool like every record) for each of the
// source's, naming the clone's copy of the item's area; its selection names these records.
void* CopyItemsVarValue(const void* object, ORV::CloneMap& map) {
    // Make copies id, data and flag; the area and owner must then be remapped, or the clone's rows
    // would go on drawing on the source list's areas. The source record lies in the same store,
    // and the reference to it survives a new chunk because records never move.
    return ORV::CopyOwnedRecordArray<CORVListItem>(object, map, [&](const CORVListItem& original) {
        CORVListItem& copy = Records().Make(original);
        ORV::RemapHandles(copy.area, map);
        ORV::RemapHandles(copy.owner, map);
        return &copy;
    });
}

// Selecting by click, id or text records the id, selecting by index records the index, and neither
// updates the other. -1 stands for none.
ORV::MemberVar<int> s_selectedId, s_selectedIndex;
// When true, a left click on a selected row deselects it; when false, the row stays selected.
ORV::MemberVar<bool> s_cancel;
// The first array owns the list's order. The other two describe the selection by record address
// and by id, and the ids can be cleared alone, so code that takes a row out must expect its id to
// be missing.
ORV::MemberVar<ORV::ORVArray> s_allItems, s_curSelectItems, s_multiSelectIds;
ORV::MemberVar<ORV::CArea> s_bgArea, s_itemAreaTemp;

}  // namespace

// The arrays hold record addresses (or ids); their deleters free the arrays, never the records.
ORV::MemberVarList& CORVList::MemberVars() {
    static ORV::MemberVarList vars{
        {"SelectedId", s_selectedId, -1},
        {"SelectdeIndex", s_selectedIndex, -1},
        {"Cancel", s_cancel, false},
        {"AllItems", s_allItems, CopyItemsVarValue},
        {"CurSelectItems", s_curSelectItems},
        {"MultiSelectIds", s_multiSelectIds},
        {"bgArea", s_bgArea},
        {"itemAreaTemp", s_itemAreaTemp},
    };
    return vars;
}

#define ORV_KC_CLASS CORVList

namespace {

// Calls MemberVars while the module loads, so the variable list is built before the script table
// below it.
const ORV::MemberVarList& s_listVars = CORVList::MemberVars();

const ORV::ScriptTable<CORVList> s_listScripts{ORV_KC_LIST_METHODS(ORV_KC_SCRIPT)};

}  // namespace

CORVList& CORVList::operator=(const ORV::CCtrlBase& control) {
    CORVCtrl::operator=(control);
    return *this;
}

CORVList::~CORVList() = default;

StrWrapper CORVList::GetTypeName() { return StrWrapper("ORVList"); }
int CORVList::GetPreStyleType() { return 12; }

// Both areas are bound before anything else because AddItem clones the first into the second. Only
// in the engine's test state does the list then fill itself with sample rows, with ids 1 to 5.
void CORVList::OnFinishCreate() {
    *s_itemAreaTemp.Get(*this) = GetArea(StrWrapper("item"), kAreaTemplate);
    *s_bgArea.Get(*this) = GetArea(StrWrapper("BackgroundList"), kAreaChild);
    if (!ORV::CORVRes::IsTestState()) return;
    const char* demo[][3] = {{"item1", "aa"}, {"item2", "bb"}, {"item3", "cc"}, {"item4", "dd"}, {"item5", "ee"}};
    for (int i = 0; i < 5; ++i) AppendItem(i + 1, StrWrapper(demo[i][0]), StrWrapper(demo[i][1]));
}

// ---- items ----

// Items are read through the array's const side, which checks for no copy to make.
CORVListItem* CORVList::ItemAt(int index) {
    const ORV::ORVArray& items = *s_allItems.Get(*this);
    // An index out of range gives null, and so does the -1 that IndexOfId returns for an unknown
    // id. The methods by id rely on this and pass the index on unchecked.
    if (index < 0 || index >= items.GetCount()) return nullptr;
    return static_cast<CORVListItem*>(items[index].AsPtr());
}

// A linear search that gives the first match. Nothing in AddItem keeps ids unique, so the getters
// by id see the first of several equal rows, while the setters by id change all of them.
int CORVList::IndexOfId(int id) {
    const int count = GetItemsCount();
    for (int i = 0; i < count; ++i)
        if (ItemAt(i)->id == id) return i;
    return -1;
}

// The one way a row comes into being. A null icon leaves the icon as the clone brought it from the
// template.
CORVListItem* CORVList::AddItem(int position, int id, const StrWrapper& text, const StrWrapper& data,
                                const StrWrapper* icon) {
    ORV::ORVArray* items = s_allItems.Get(*this);
    // With three rows, 3 is still a valid position and puts the row at the end; 4 or -5 becomes
    // -1, which appends both the area and the record.
    if (position < 0 || position > items->GetCount()) position = -1;
    const ORV::CArea clone = s_itemAreaTemp.Get(*this)->Clone(m_handle, text, *s_bgArea.Get(*this), true, position);
    CORVListItem& item = Records().Make(clone);
    // Comes before the icon and text calls, which reach the row's child areas through the owner.
    item.owner = m_handle;
    item.id = id;
    if (icon) item.SetIcon(*icon);
    item.SetText(text);
    item.data = data;
    const CORVValue address(static_cast<void*>(&item));
    if (position < 0)
        items->push_back(address);
    else
        items->insert(position, address);
    // Listeners get a copy that lives through the dispatch, never the member itself; nobody
    // listening, no copy (appending stays linear).
    if (ORV::HasCustomEventListeners(*GetCtrlBase(), kAddedEvent)) {
        const ORV::ORVArray snapshot(*items);
        DispatchCustomEvent(kAddedEvent, reinterpret_cast<uint64_t>(&snapshot), kUnused, kUnused, kUnused);
    }
    return &item;
}

// Calls neither ReSize nor ReDraw, unlike AppendIconItem and InsertItem, so a long fill is not
// laid out once per row. That is left to the caller.
CORVListItem* CORVList::AppendItem(int id, const StrWrapper& text, const StrWrapper& data) {
    return AddItem(-1, id, text, data, nullptr);
}

CORVListItem* CORVList::AppendIconItem(int id, const StrWrapper& icon, const StrWrapper& text, const StrWrapper& data) {
    CORVListItem* item = AddItem(-1, id, text, data, &icon);
    ReSize(false);
    ReDraw();
    return item;
}

// An index below 0 or beyond the row count appends.
CORVListItem* CORVList::InsertItem(int index, int id, const StrWrapper& text, const StrWrapper& data) {
    CORVListItem* item = AddItem(index, id, text, data, nullptr);
    ReSize(false);
    ReDraw();
    return item;
}

// The record stays (its address may be held) but names no area any more; the selection lists
// lose it and its id together.
void CORVList::RemoveAt(int index) {
    CORVListItem* item = ItemAt(index);
    if (!item) return;
    // The area and the array entry go by the same index, so both steps belong together; with one
    // missing, each later row would be paired with its neighbour's area.
    s_bgArea.Get(*this)->DeleteAreaByIndex(m_handle, index, kAreaItems);
    s_allItems.Get(*this)->erase(index);
    ORV::ORVArray* selected = s_curSelectItems.Get(*this);
    const int at = selected->find(CORVValue(static_cast<void*>(item)));
    if (at >= 0) {
        selected->splice(at, 1);
        ORV::ORVArray* ids = s_multiSelectIds.Get(*this);
        // With equal ids it does not matter which one is found, since the entries have the same
        // value. The id can be gone already after ClearMultiSelectIDs, hence the check.
        const int idAt = ids->find(CORVValue(item->id));
        if (idAt >= 0) ids->splice(idAt, 1);
    }
    // Comes last, when no array of this list names the record any more; from here on the next row
    // added anywhere may take it over.
    RetireRecord(*item, ORV::CArea());
}

// An unknown id becomes index -1, for which RemoveAt does nothing. Of several rows with the same
// id the first goes.
void CORVList::RemoveItemById(int id) { RemoveAt(IndexOfId(id)); }
void CORVList::RemoveItemByIndex(int index) { RemoveAt(index); }

void CORVList::RemoveAll() {
    s_bgArea.Get(*this)->DeleteAllAreas(m_handle, kAreaAll);
    // Records handed out stay valid and inert until reused: no area, not selected (one empty
    // wrapper for all).
    ORV::ORVArray* items = s_allItems.Get(*this);
    const ORV::ORVArray& listed = *items;
    const ORV::CArea none;
    for (int i = 0, count = listed.GetCount(); i < count; ++i)
        RetireRecord(*static_cast<CORVListItem*>(listed[i].AsPtr()), none);
    // Cleared only after the loop, which reads the records' addresses from this array. The
    // selection arrays follow, as their addresses now name retired records.
    items->clear();
    s_curSelectItems.Get(*this)->clear();
    s_multiSelectIds.Get(*this)->clear();
    s_selectedId.Set(*this, -1);
    ReSize(false);
    ReDraw();
}

// Without this, a list destroyed with its items kept their records for the life of the plug-in,
// and the next list of as many items made new ones in fresh memory. The records stay valid and
// inert, as RemoveAll leaves them. An instance that never made its items array has none.
void CORVList::Destroy(tagInstance*) {
    // Find can return null where Get is used as always giving an array, so a list that never had
    // items gets none made just to be destroyed.
    ORV::ORVArray* items = s_allItems.Find(*this);
    if (!items) return;
    const ORV::CArea none;
    for (int i = 0, count = items->GetCount(); i < count; ++i)
        RetireRecord(*static_cast<CORVListItem*>((*items)[i].AsPtr()), none);
    // Emptied so that a second call finds nothing to retire; otherwise each record would be queued
    // twice.
    items->clear();
}

// The live array, not a copy: rows added or removed later show through the reference.
const ORV::ORVArray& CORVList::GetAllItems() { return *s_allItems.Get(*this); }
int CORVList::GetItemsCount() { return s_allItems.Get(*this)->GetCount(); }
CORVListItem* CORVList::GetItemById(int id) { return ItemAt(IndexOfId(id)); }

// Asks the engine for the text of one row after another until one matches, so the cost grows with
// the list. Equal texts give the first row.
CORVListItem* CORVList::GetItemByText(const StrWrapper& text) {
    const int count = GetItemsCount();
    for (int i = 0; i < count; ++i)
        if (SameText(ItemAt(i)->GetText(), text)) return ItemAt(i);
    return nullptr;
}

// Gives the name of the row's area, not the text it shows, and an empty text for an unknown id.
StrWrapper CORVList::GetNameById(int id) {
    CORVListItem* item = GetItemById(id);
    return item ? item->area.GetName(item->area.GetJSObject()) : StrWrapper("");
}

ORV::ORVArray CORVList::GetAllItemsText() {
    ORV::ORVArray texts;
    const int count = GetItemsCount();
    for (int i = 0; i < count; ++i) texts.push_back(CORVValue(ItemAt(i)->GetText()));
    return texts;
}

void CORVList::SetItemTextById(int id, const StrWrapper& text) {
    const int count = GetItemsCount();
    for (int i = 0; i < count; ++i) {
        if (ItemAt(i)->id != id) continue;
        ItemAt(i)->SetText(text);
        ReDraw();
    }
}

void CORVList::SetItemTextByIndex(int index, const StrWrapper& text) {
    if (CORVListItem* item = ItemAt(index)) {
        item->SetText(text);
        ReDraw();
    }
}

StrWrapper CORVList::GetItemTextById(int id) {
    CORVListItem* item = GetItemById(id);
    return item ? item->GetText() : StrWrapper("");
}

StrWrapper CORVList::GetItemTextByIndex(int index) {
    CORVListItem* item = ItemAt(index);
    return item ? item->GetText() : StrWrapper("");
}

// The data lives in the record alone and is not drawn, so no redraw is needed.
void CORVList::SetItemDataById(int id, const StrWrapper& data) {
    const int count = GetItemsCount();
    for (int i = 0; i < count; ++i)
        if (ItemAt(i)->id == id) ItemAt(i)->data = data;
}

void CORVList::SetItemDataByIndex(int index, const StrWrapper& data) {
    if (CORVListItem* item = ItemAt(index)) item->data = data;
}

StrWrapper CORVList::GetItemDataById(int id) {
    CORVListItem* item = GetItemById(id);
    return item ? item->GetData() : StrWrapper("");
}

StrWrapper CORVList::GetItemDataByIndex(int index) {
    CORVListItem* item = ItemAt(index);
    return item ? item->GetData() : StrWrapper("");
}

void CORVList::SetItemIconById(int id, const StrWrapper& path) {
    const int count = GetItemsCount();
    for (int i = 0; i < count; ++i)
        if (ItemAt(i)->id == id) ItemAt(i)->SetIcon(path);
}

void CORVList::SetItemIconByIndex(int index, const StrWrapper& path) {
    if (CORVListItem* item = ItemAt(index)) {
        item->SetIcon(path);
        ReDraw();
    }
}

// ---- selection ----

namespace {

// The row and its text child hold their states separately, so both are set; otherwise the text
// would keep its old look. The mouse state is switched the opposite way to the selection.
void ShowSelected(CORVListItem* item, bool selected) {
    const int state = selected ? ORV::UISTATE_SELECTED : ORV::UISTATE_NORMAL;
    item->area.SetMouseState(item->owner, !selected);
    item->area.SetCurUIState(item->owner, state);
    ORV::CArea text = item->area.GetArea(item->owner, Names().text);
    text.SetMouseState(item->owner, !selected);
    text.SetCurUIState(item->owner, state);
}

}  // namespace

// A record and its id are listed once however often the item is selected again, so one
// deselection takes it out of the selection.
void CORVList::SelectItem(CORVListItem* item, bool scroll) {
    // The caller sets item->selected first; this method only carries the flag out. It raises no
    // event, which is left to the callers.
    ORV::ORVArray* selected = s_curSelectItems.Get(*this);
    ORV::ORVArray* ids = s_multiSelectIds.Get(*this);
    const CORVValue address(static_cast<void*>(item));
    // In single selection the other rows lose flag and look, and both arrays are emptied, the
    // item's own entry included. If A is selected and B is clicked, A is reset, the arrays are
    // cleared, and B is entered afresh below.
    if (!PropBool("bMultiSelect") && !selected->empty()) {
        for (int i = 0; i < selected->GetCount(); ++i) {
            auto* other = static_cast<CORVListItem*>((*selected)[i].AsPtr());
            if (other == item) continue;
            other->selected = false;
            ShowSelected(other, false);
        }
        ids->clear();
        selected->clear();
    }
    ShowSelected(item, item->selected);
    // Searched after the clearing above, so in single selection it is -1 and a selected item is
    // always entered again, while a deselected one needs no removal.
    const int at = selected->find(address);
    if (item->selected) {
        if (at < 0) {
            selected->push_back(address);
            ids->push_back(CORVValue(item->id));
        }
    } else if (at >= 0) {
        selected->splice(at, 1);
        const int idAt = ids->find(CORVValue(item->id));
        if (idAt >= 0) ids->splice(idAt, 1);
    }
    if (scroll) ScrollToItem(item);
    ReDraw();
}

// Back to the top first, so the item's top is read unscrolled; then the displacement that puts
// it at the control's vertical centre, kept within [visible - content, 0].
void CORVList::ScrollToItem(CORVListItem* item) {
    ORV::CArea* bg = s_bgArea.Get(*this);
    // Any scroll left in place would be part of the top read below, and the new displacement would
    // be wrong by that amount.
    bg->SetVerOffset(m_handle, 0);
    bg->SetVerScroll(m_handle, 0);
    const int centre = GetRect().GetCenterY();
    const int top = item->area.GetRect(item->area.GetJSObject()).GetY();
    const ORV::Rect view = bg->GetRect(bg->GetJSObject());
    int contentBottom = view.GetY();
    if (CORVListItem* last = ItemAt(GetItemsCount() - 1))
        contentBottom = last->area.GetRect(last->area.GetJSObject()).GetBottom();
    // The furthest the content may move up. A view 200 high with content 500 high gives -300; with
    // content 120 high the difference is 80, which min turns into 0, so a short list does not move
    // and the clamp's bounds stay in order.
    const int lowest = std::min(0, view.GetHeight() - (contentBottom - view.GetY()));
    // With the centre at 100 and a lowest of -300, a top at 250 gives -150, a top at 480 gives
    // -380 and is held at -300, and a top at 20 gives 80 and is held at 0.
    const int displacement = std::clamp(centre - top, lowest, 0);
    bg->SetVerScroll(m_handle, displacement);
}

void CORVList::ScrollToItemById(int id) {
    if (CORVListItem* item = GetItemById(id)) ScrollToItem(item);
}

// Serves both mouse buttons. The row is found by comparing area handles, and a click on an area
// that belongs to no row changes nothing and raises nothing.
void CORVList::ClickItem(const ORV::CArea& area, bool alwaysToggle, int event) {
    const int count = GetItemsCount();
    CORVListItem* item = nullptr;
    for (int i = 0; i < count && !item; ++i)
        if (ItemAt(i)->area.GetJSObject() == area.GetJSObject()) item = ItemAt(i);
    if (!item) return;
    s_selectedId.Set(*this, item->id);
    const bool cancel = s_cancel.Get(*this);
    // A right click toggles in any case. A left click toggles only after SetCancelSelect(true);
    // otherwise it selects, and a second click on the row leaves it selected.
    item->selected = (alwaysToggle || cancel) ? !item->selected : true;
    SelectItem(item, false);
    // Raised after SelectItem, so a listener that asks for the selection gets the new one. It is
    // raised for a deselecting click too.
    DispatchCustomEvent(event, IdWord(item->id), kUnused, kUnused, kUnused);
}

void CORVList::ItemMouseUp(ORV::CArea area, int, int) { ClickItem(area, false, kSelectedEvent); }
void CORVList::ItemMouseRUp(ORV::CArea area, int, int) { ClickItem(area, true, kRightClickEvent); }

// The unnamed flag has no effect: a row that is found is scrolled to either way. False means no
// row shows the text.
bool CORVList::SetSelectItemByText(const StrWrapper& text, bool) {
    CORVListItem* item = GetItemByText(text);
    if (!item) return false;
    item->selected = true;
    s_selectedId.Set(*this, item->id);
    // Unlike in ClickItem the event goes out before SelectItem. Listeners already see the new id
    // and flag, but the selection arrays still hold the state from before.
    DispatchCustomEvent(kSelectedEvent, IdWord(item->id), kUnused, kUnused, kUnused);
    SelectItem(item, true);
    return true;
}

// Raises no event and goes on past the first match. If two rows share the id, multiple selection
// ends with both selected, single selection with the later one, because its SelectItem call resets
// the earlier.
void CORVList::SetSelectItemById(int id) {
    const int count = GetItemsCount();
    for (int i = 0; i < count; ++i) {
        CORVListItem* item = ItemAt(i);
        if (item->id != id) continue;
        s_selectedId.Set(*this, id);
        item->selected = true;
        SelectItem(item, false);
    }
}

void CORVList::SetSelectItemByIndex(int index) {
    CORVListItem* item = ItemAt(index);
    if (!item) return;
    s_selectedIndex.Set(*this, index);
    item->selected = true;
    SelectItem(item, false);
}

void CORVList::UnSelectItems() {
    s_selectedId.Set(*this, -1);
    const int count = GetItemsCount();
    for (int i = 0; i < count; ++i) {
        CORVListItem* item = ItemAt(i);
        // The count is taken once, before the loop, and each pass may run listeners. If one of
        // them removes rows, ItemAt gives null for the last indexes.
        if (!item || !item->selected) continue;
        item->selected = false;
        DispatchCustomEvent(kUnselectedEvent, IdWord(item->id), kUnused, kUnused, kUnused);
        SelectItem(item, false);
    }
    // Returns the view to the top; an empty list has no first row and is left alone.
    if (CORVListItem* first = ItemAt(0)) ScrollToItem(first);
}

int CORVList::GetSelectedItemID() { return s_selectedId.Get(*this); }
// An id that no row carries gives an empty text, as with the -1 that RemoveAll leaves.
StrWrapper CORVList::GetSelectedItemText() { return GetItemTextById(GetSelectedItemID()); }
const ORV::ORVArray& CORVList::GetSelectedItems() { return *s_curSelectItems.Get(*this); }
const ORV::ORVArray& CORVList::GetMultiSelectIDs() { return *s_multiSelectIds.Get(*this); }
// Empties the id list only. The rows stay selected and stay in the array that GetSelectedItems
// returns.
void CORVList::ClearMultiSelectIDs() { s_multiSelectIds.Get(*this)->clear(); }
void CORVList::SetCancelSelect(bool cancel) { s_cancel.Set(*this, cancel); }

// ---- check boxes ----

ORV::CArea CORVList::CheckBoxOf(CORVListItem* item) { return item->area.GetArea(m_handle, Names().checkBox); }

void CORVList::SetCheckBoxState(CORVListItem* item, const char* state) {
    CheckBoxOf(item).SetCurAreaValueState(m_handle, StrWrapper(state));
}

// One state text and one redraw serve all rows, however long the list is.
void CORVList::SetAllCheckBoxChecked() {
    const StrWrapper state("Checked");
    const int count = GetItemsCount();
    for (int i = 0; i < count; ++i) CheckBoxOf(ItemAt(i)).SetCurAreaValueState(m_handle, state);
    ReDraw();
}

void CORVList::SetAllCheckBoxUnChecked() {
    const StrWrapper state("Unchecked");
    const int count = GetItemsCount();
    for (int i = 0; i < count; ++i) CheckBoxOf(ItemAt(i)).SetCurAreaValueState(m_handle, state);
    ReDraw();
}

void CORVList::SetCheckBoxCheckedById(int id) {
    const int count = GetItemsCount();
    for (int i = 0; i < count; ++i) {
        if (ItemAt(i)->id != id) continue;
        SetCheckBoxState(ItemAt(i), "Checked");
        ReDraw();
    }
}

void CORVList::SetCheckBoxUnCheckedById(int id) {
    const int count = GetItemsCount();
    for (int i = 0; i < count; ++i)
        if (ItemAt(i)->id == id) SetCheckBoxState(ItemAt(i), "Unchecked");
}

void CORVList::SetCheckBoxCheckedByItemText(const StrWrapper& text) {
    const int count = GetItemsCount();
    for (int i = 0; i < count; ++i) {
        if (!SameText(ItemAt(i)->GetText(), text)) continue;
        SetCheckBoxState(ItemAt(i), "Checked");
        ReDraw();
    }
}

// Compares the full state name, so a "HalfChecked" box is not counted.
int CORVList::GetCheckBoxCheckedCount() {
    int checked = 0;
    const int count = GetItemsCount();
    for (int i = 0; i < count; ++i)
        if (CheckBoxOf(ItemAt(i)).GetCurAreaValueState(m_handle).ToStdString() == "Checked") ++checked;
    return checked;
}

// Gives the first checked row from the top, or -1 when there is none.
int CORVList::GetCheckBoxCheckedItemId() {
    const int count = GetItemsCount();
    for (int i = 0; i < count; ++i)
        if (CheckBoxOf(ItemAt(i)).GetCurAreaValueState(m_handle).ToStdString() == "Checked") return ItemAt(i)->id;
    return -1;
}

StrWrapper CORVList::GetCheckBoxStateById(int id) {
    CORVListItem* item = GetItemById(id);
    return item ? CheckBoxOf(item).GetCurAreaValueState(m_handle) : StrWrapper("");
}

void CORVList::SetCheckBoxImage(CORVListItem* item, Enum<ORV::VALUESTATE> valueState, Enum<ORV::UISTATE> uiState,
                                const StrWrapper& path) {
    // The address is only compared with this list's records, so a foreign one is never read.
    if (s_allItems.Get(*this)->find(CORVValue(static_cast<void*>(item))) < 0) return;
    item->SetCheckBoxImage(GetValueStateNameByNumber(valueState.value), GetUIStateNameByNumber(uiState.value), path);
}

void CORVList::CheckBoxMouseUp(ORV::CArea area, int, int) {
    // The click arrives on the check box, whose parent area is the row, so the row is found by
    // comparing its handle with the parent's.
    const ORV::CArea parent = area.GetParentArea(m_handle);
    int id = 0;
    std::string text;
    const int count = GetItemsCount();
    for (int i = 0; i < count; ++i) {
        CORVListItem* item = ItemAt(i);
        if (item->area.GetJSObject() != parent.GetJSObject()) continue;
        id = item->id;
        text = item->GetText().ToStdString();
        break;
    }
    const bool threeState = PropBool("bIsThreeState");
    const std::string state = area.GetCurAreaValueState(m_handle).ToStdString();
    // With three states each click moves on from "Unchecked" to "Checked" to "HalfChecked" and
    // back to "Unchecked". No event is raised in this mode, and an unknown state stays as it is.
    if (threeState) {
        const char* next = state == "HalfChecked" ? "Unchecked"
                           : state == "Unchecked" ? "Checked"
                           : state == "Checked"   ? "HalfChecked"
                                                  : nullptr;
        if (next) area.SetCurAreaValueState(m_handle, StrWrapper(next));
        return;
    }
    int event = 0;
    if (state == "Unchecked") {
        area.SetCurAreaValueState(m_handle, StrWrapper("Checked"));
        event = kCheckedEvent;
    } else if (state == "Checked") {
        area.SetCurAreaValueState(m_handle, StrWrapper("Unchecked"));
        event = kUncheckedEvent;
    } else {
        // A two-state box in another state, such as "HalfChecked", is neither changed nor
        // reported.
        return;
    }
    // The text travels as a value, so subscribers get it and no address leaves the list.
    ORV::ORVArray values;
    values.push_back(CORVValue(text.c_str()));
    // Subscribers read these by position: the text first, then the id.
    values.push_back(CORVValue(id));
    GetCtrlBase()->DispatchValueEvent(event, values);
}

// ---- appearance ----

void CORVList::SetIntProp(const char* name, int value, bool resize) {
    // Passing false lets a caller store several values and have the layout run once, with the last
    // of them.
    SetProp(name, value);
    if (resize) ReSize(false);
}

void CORVList::SetIconVisible(bool visible) { SetProp("bHasIcon", visible); }
bool CORVList::IsIconVisible() { return PropBool("bHasIcon"); }
// The width is stored without a layout and the height with one, so the pair costs a single ReSize.
// SetItemIconOffset does the same.
void CORVList::SetItemIconSize(int width, int height) {
    SetIntProp("iIconWidth", width, false);
    SetIntProp("iIconHeight", height, true);
}
int CORVList::GetItemIconWidth() { return PropInt("iIconWidth"); }
int CORVList::GetItemIconHeight() { return PropInt("iIconHeight"); }
void CORVList::SetItemIconOffset(int x, int y) {
    SetIntProp("iIconHorValue", x, false);
    SetIntProp("iIconVerValue", y, true);
}
int CORVList::GetItemIconOffsetX() { return PropInt("iIconHorValue"); }
int CORVList::GetItemIconOffsetY() { return PropInt("iIconVerValue"); }
void CORVList::SetTextHorValue(int value) { SetIntProp("iTextHorValue", value, true); }
int CORVList::GetTextHorValue() { return PropInt("iTextHorValue"); }
void CORVList::SetItemInnerGap(int gap) { SetIntProp("itemInnerGap", gap, true); }
int CORVList::GetItemInnerGap() { return PropInt("itemInnerGap"); }
void CORVList::SetItemHeight(int height) { SetIntProp("iItemHeight", height, true); }
int CORVList::GetItemHeight() { return PropInt("iItemHeight"); }
// Switching this off does not touch rows already selected. SelectItem reads the property on each
// call, so the surplus ones are reset at the next selection.
void CORVList::SetMultiSelect(bool multi) { SetProp("bMultiSelect", multi); }
bool CORVList::IsMultiSelect() { return PropBool("bMultiSelect"); }
void CORVList::SetBgDrawColorMode(bool drawColor) { SetProp("bDraw", drawColor); }
bool CORVList::IsBgDrawColorMode() { return PropBool("bDraw"); }
void CORVList::SetItemBgDrawColorMode(bool drawColor) {
    SetProp("itemBgDraw", drawColor);
}
bool CORVList::IsItemBgDrawColorMode() { return PropBool("itemBgDraw"); }
void CORVList::SetBackColor(const StrWrapper& color) {
    SetProp("sBgColor", color);
    ReDraw();
}
StrWrapper CORVList::GetBackColor() { return PropText("sBgColor"); }
void CORVList::SetBackImage(const StrWrapper& path) {
    SetProp("sBgImage", path);
    ReDraw();
}
StrWrapper CORVList::GetBackImage() { return PropText("sBgImage"); }

// Applies change to the template and to all present rows. With childArea given it works on that
// child of each, with null on the row area itself.
template <class Change>
void CORVList::RestyleItems(const StrWrapper* childArea, Change change) {
    std::vector<ORV::CArea> areas;
    // The template is included so that rows cloned later come with the new style; without it only
    // the rows present now would change.
    areas.emplace_back(*s_itemAreaTemp.Get(*this));
    const int count = GetItemsCount();
    for (int i = 0; i < count; ++i) areas.emplace_back(ItemAt(i)->area);
    for (ORV::CArea& area : areas) {
        const ORV::CArea target = childArea ? area.GetArea(m_handle, *childArea) : ORV::CArea(area);
        change(target);
    }
}

// The property is what GetFontSize reads back, while the graphics are what is drawn, so both are
// written. Each text has one graphic per state, and all three get the size.
void CORVList::SetFontSize(int size) {
    SetProp("iFontSize", size);
    RestyleItems(&Names().text, [&](const ORV::CArea& text) {
        const ItemNames& names = Names();
        for (const StrWrapper* state : names.textStates) {
            ORV::CTextGraphic graphic(
                text.GetGraphicByStateAndName(m_handle, names.itemText, *state, names.defaultValue));
            graphic.SetFontSize(m_handle, size);
        }
    });
}
int CORVList::GetFontSize() { return PropInt("iFontSize"); }

void CORVList::SetFontColor(const StrWrapper& color) {
    SetProp("sFontColor", color);
    RestyleItems(&Names().text, [&](const ORV::CArea& text) {
        const ItemNames& names = Names();
        for (const StrWrapper* state : names.textStates) {
            ORV::CTextGraphic graphic(
                text.GetGraphicByStateAndName(m_handle, names.itemText, *state, names.defaultValue));
            graphic.SetFontColorStr(m_handle, color);
        }
    });
}
StrWrapper CORVList::GetFontColor() { return PropText("sFontColor"); }

// Changes the background of the given state only; the other states keep their colours. The
// template is changed with the rows, so new rows match.
void CORVList::SetItemBgColor(Enum<ORV::UISTATE> state, const ORV::Color& color) {
    const StrWrapper stateName = GetUIStateNameByNumber(state.value), name("itemColor");
    RestyleItems(nullptr, [&](const ORV::CArea& item) {
        ORV::CRectangleGraphic graphic(
            item.GetGraphicByStateAndName(m_handle, name, stateName, Names().defaultValue));
        graphic.SetColor(m_handle, color);
    });
    ReDraw();
}

void CORVList::SetItemBgImage(Enum<ORV::UISTATE> state, const StrWrapper& path) {
    const StrWrapper stateName = GetUIStateNameByNumber(state.value), name("itemImg");
    RestyleItems(nullptr, [&](const ORV::CArea& item) {
        ORV::CImageGraphic graphic(
            item.GetGraphicByStateAndName(m_handle, name, stateName, Names().defaultValue));
        graphic.SetPicturePath(m_handle, path);
    });
    ReDraw();
}

// ---- script forms ----

bool CORVList::HasItemWithId(int id) { return GetItemById(id) != nullptr; }
// Script callers get a yes or no here, where the C++ method returns the record's address.
bool CORVList::HasItemWithText(const StrWrapper& text) { return GetItemByText(text) != nullptr; }
// The result is true whatever happens in AppendItem, and no layout or redraw follows, just as for
// C++ callers.
bool CORVList::ScriptAppendItem(int id, const StrWrapper& text, const StrWrapper& data) {
    AppendItem(id, text, data);
    return true;
}
bool CORVList::ScriptAppendIconItem(int id, const StrWrapper& icon, const StrWrapper& text, const StrWrapper& data) {
    AppendIconItem(id, icon, text, data);
    return true;
}
bool CORVList::ScriptInsertItem(int index, int id, const StrWrapper& text, const StrWrapper& data) {
    InsertItem(index, id, text, data);
    return true;
}
bool CORVList::ScriptSetSelectItemByText(const StrWrapper& text) { return SetSelectItemByText(text, true); }

// ---- flat functions ----

using namespace ORV::flat;

// The flat function returns nothing and passes the flag as the script function does.
void FlatSetSelectItemByText(CORVList* list, const ORVStrRecord* text) {
    list->SetSelectItemByText(InText(text), true);
}

#undef ORV_KC_CLASS
