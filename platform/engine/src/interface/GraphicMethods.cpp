// Methods of the graphic wrappers and the area wrapper's state and graphic lookups. Each acts on
// the graphic (or area) the wrapper names; the owner handle names the control and is not needed
// to find it. A wrapper that names nothing does nothing.
#include <algorithm>
#include <string_view>

#include "Area.h"
#include "Control.h"
#include "Build.h"
#include "Graphic.h"
#include "Input.h"
#include "ListedTexts.h"
#include "Layout.h"
#include "Pending.h"
#include "Skin.h"
#include "WrapperAccess.h"
#include "orv/Objects.h"

using orvengine::Area;
using orvengine::Graphic;

namespace ORV {

namespace {

// Finds the graphic by handle alone, without looking at its type. The methods below therefore act
// on whatever graphic the handle names, even if it isn't of the wrapper's kind.
Graphic* Self(const CBase* wrapper) { return orvengine::FindGraphic(wrapper->GetJSObject()); }

// Marks the graphic's window for drawing after a change.
void Touched(Graphic* graphic) {
    if (graphic && graphic->area && graphic->area->owner)
        if (orvengine::SkinWindow* window = orvengine::WindowOf(graphic->area->owner)) window->needDraw = true;
}

// The path for the setters below: write first, then tell the area, then mark the window.
// NoteGraphicWrite has to follow the write, so that an area reading the graphic in response meets
// the new value. A setter that bypasses this helper would leave the area uninformed.
template <class F>
void Change(const CBase* wrapper, F&& change) {
    if (Graphic* graphic = Self(wrapper)) {
        change(*graphic);
        if (graphic->area) graphic->area->NoteGraphicWrite();
        Touched(graphic);
    }
}

// The lambda gets a graphic it could write to, but nothing is noted or redrawn afterwards, so it
// must only read.
template <class R, class F>
R Read(const CBase* wrapper, R fallback, F&& read) {
    Graphic* graphic = Self(wrapper);
    return graphic ? read(*graphic) : fallback;
}

// For a null graphic the wrapper keeps the handle it was constructed with. That is how the lookups
// below report that nothing was found.
CGraphicBase WrapperOf(const Graphic* graphic) {
    CGraphicBase wrapper;
    if (graphic) orvengine::WrapperAccess::SetHandle(wrapper, graphic->handle);
    return wrapper;
}

}  // namespace

// ---- CGraphicBase ----

void CGraphicBase::SetVisible(const ORVJSObject&, bool visible) {
    // The flag is written before the focus check below, which needs to see the graphic as already
    // hidden.
    Change(this, [&](Graphic& g) { g.data.Write().visible = visible; });
    // Only hiding can leave the focus on something no longer shown, so showing a graphic skips the
    // check.
    if (Graphic* g = Self(this); g && !visible && g->area && g->area->owner)
        orvengine::CheckFocusShown(orvengine::WindowOf(g->area->owner));
}
bool CGraphicBase::IsVisible(const ORVJSObject&) const { return Read(this, false, [](Graphic& g) { return g.data->visible; }); }

// ---- CClosedGraphic, CRectangleGraphic ----

void CClosedGraphic::SetFillColor(const ORVJSObject&, const Color& color) {
    // The value goes in by attribute name, through SetAttr, rather than straight into the colour
    // style as the border line type does below.
    Change(this, [&](Graphic& g) { g.SetAttr("fillColor", CORVValue(color)); });
}
// Without a fill the answer is Color(0u), whatever fillColor still holds; the border colour below
// follows the same rule with hasBorder.
Color CClosedGraphic::GetFillColor(const ORVJSObject&) const {
    return Read(this, Color(0u), [](Graphic& g) { return g.data->colorStyle->hasFill ? g.data->colorStyle->fillColor : Color(0u); });
}
void CClosedGraphic::SetBorderColor(const ORVJSObject&, const Color& color) {
    Change(this, [&](Graphic& g) { g.SetAttr("borderColor", CORVValue(color)); });
}
Color CClosedGraphic::GetBorderColor(const ORVJSObject&) const {
    return Read(this, Color(0u), [](Graphic& g) { return g.data->colorStyle->hasBorder ? g.data->colorStyle->borderColor : Color(0u); });
}
void CClosedGraphic::SetBorderSize(const ORVJSObject&, int size) { Change(this, [&](Graphic& g) { g.SetAttr("borderSize", CORVValue(size)); }); }
int CClosedGraphic::GetBorderSize(const ORVJSObject&) const { return Read(this, 0, [](Graphic& g) { return g.data->colorStyle->borderSize; }); }
// The style keeps a word, not the number: 1 becomes dash, 2 becomes dot, and any other number,
// such as 0 or 7, becomes solid.
void CClosedGraphic::SetBorderLineType(const ORVJSObject&, int lineType) {
    Change(this, [&](Graphic& g) { g.WriteColorStyle().borderType = lineType == 1 ? "dash" : lineType == 2 ? "dot" : "solid"; });
}

// A rectangle has no colour of its own beside the fill: both names write and read the same value.
void CRectangleGraphic::SetColor(const ORVJSObject& owner, const Color& color) { SetFillColor(owner, color); }
Color CRectangleGraphic::GetColor(const ORVJSObject& owner) const { return GetFillColor(owner); }
void CRectangleGraphic::SetRoundSize(const ORVJSObject&, int radius) { Change(this, [&](Graphic& g) { g.SetAttr("roundSize", CORVValue(radius)); }); }
int CRectangleGraphic::GetRoundSize(const ORVJSObject&) const { return Read(this, 0, [](Graphic& g) { return g.data->colorStyle->roundSize; }); }
void CRectangleGraphic::SetUseRectangle(const ORVJSObject&, const StrWrapper& use) {
    Change(this, [&](Graphic& g) { g.WriteColorStyle().useRectangle = use.ToStdString(); });
}

// ---- CCustomDrawGraphic ----

void CCustomDrawGraphic::SetDrawFunPtr(const ORVJSObject&, const CORVValue& function) {
    // Only the raw pointer is stored. Nothing here keeps the function alive or checks that it can
    // be called.
    Change(this, [&](Graphic& g) { g.data.Write().drawFunPtr = function.AsPtr(); });
}

// ---- CImageGraphic ----

void CImageGraphic::SetPicturePath(const ORVJSObject&, const StrWrapper& path) {
    Change(this, [&](Graphic& g) { g.SetAttr("src", CORVValue(path)); });
}
StrWrapper CImageGraphic::GetPicturePath(const ORVJSObject&) const {
    return Read(this, StrWrapper(""), [](Graphic& g) { return StrWrapper(g.data->image->path); });
}
// Explicit calls always apply, also over a packed picture text's own fields.
void CImageGraphic::SetRectSoureData(const ORVJSObject&, const StrWrapper& source) {
    // SetAttr runs while the packed flag is off, and the flag is then put back to what it was.
    // Leaving it off would change how later attribute writes treat this picture, so the save,
    // clear, set and restore must stay in this order.
    Change(this, [&](Graphic& g) {
        const bool packed = g.data->image->packed;
        g.WriteImage().packed = false;
        g.SetAttr("sourceTarget", CORVValue(source));
        g.WriteImage().packed = packed;
    });
}
void CImageGraphic::SetNineSplitData(const ORVJSObject&, const StrWrapper& margins) {
    // The same steps as for the source rectangle: the flag is off just while SetAttr runs.
    // WriteImage is called anew after SetAttr, so no reference is held across that call.
    Change(this, [&](Graphic& g) {
        const bool packed = g.data->image->packed;
        g.WriteImage().packed = false;
        g.SetAttr("nineSplit", CORVValue(margins));
        g.WriteImage().packed = packed;
    });
}

// ---- CTextGraphic ----

void CTextGraphic::SetText(const ORVJSObject&, const StrWrapper& text) {
    // The text up to its first NUL, read in place rather than through a temporary string.
    Change(this, [&](Graphic& g) { g.text = std::string_view(text.GetText()); });
}
// The text sits on the graphic itself, not in its data or text style, which is why the setter
// above needs no data write. The caller gets a copy.
StrWrapper CTextGraphic::GetText(const ORVJSObject&) const {
    return Read(this, StrWrapper(""), [](Graphic& g) { return StrWrapper(g.text.str()); });
}
// Hands the whole style text to the "text" attribute; the single fields can be changed afterwards
// with the setters below.
void CTextGraphic::SetStyle(const ORVJSObject&, const StrWrapper& style) {
    Change(this, [&](Graphic& g) { g.SetAttr("text", CORVValue(style)); });
}
// Built from the current style fields and the current text, not remembered from SetStyle, so later
// changes such as a new font size are taken into account.
StrWrapper CTextGraphic::GetStyle(const ORVJSObject&) const {
    return Read(this, StrWrapper(""), [](Graphic& g) { return StrWrapper(g.data->textStyle->Format(g.text.view())); });
}
void CTextGraphic::SetFontFamily(const ORVJSObject&, const StrWrapper& family) {
    Change(this, [&](Graphic& g) { g.WriteTextStyle().fontFamily = family.ToStdString(); });
}
StrWrapper CTextGraphic::GetFontFamily(const ORVJSObject&) const {
    return Read(this, StrWrapper(""), [](Graphic& g) { return StrWrapper(g.data->textStyle->fontFamily); });
}
void CTextGraphic::SetFontSize(const ORVJSObject&, int size) { Change(this, [&](Graphic& g) { g.WriteTextStyle().fontSize = size; }); }
int CTextGraphic::GetFontSize(const ORVJSObject&) const { return Read(this, 0, [](Graphic& g) { return g.data->textStyle->fontSize; }); }
void CTextGraphic::SetFontColor(const ORVJSObject&, const Color& color) { Change(this, [&](Graphic& g) { g.WriteTextStyle().color = color; }); }
// Unlike the other getters this returns a pointer into the graphic's own text style, or null when
// the wrapper names nothing. Test it and copy the colour at once: it must not be kept past a later
// write to the graphic or its removal.
const Color* CTextGraphic::GetFontColor(const ORVJSObject&) const {
    return Read(this, static_cast<const Color*>(nullptr), [](Graphic& g) { return &g.data->textStyle->color; });
}
// The colour as text goes through the attribute, while the overload-like SetFontColor above writes
// the Color directly. GetFontColorStr formats the colour now in the style, so it need not repeat
// the text passed here.
void CTextGraphic::SetFontColorStr(const ORVJSObject&, const StrWrapper& color) {
    Change(this, [&](Graphic& g) { g.SetAttr("fontColor", CORVValue(color)); });
}
StrWrapper CTextGraphic::GetFontColorStr(const ORVJSObject&) const {
    return Read(this, StrWrapper(""), [](Graphic& g) { return g.data->textStyle->color.ToString(); });
}
// Numbers outside 0 to 2 are pulled to the nearest end: -1 is stored as 0 and 7 as 2.
void CTextGraphic::SetHorAlign(const ORVJSObject&, int align) { Change(this, [&](Graphic& g) { g.WriteTextStyle().horAlign = std::clamp(align, 0, 2); }); }
void CTextGraphic::SetVerAlign(const ORVJSObject&, int align) { Change(this, [&](Graphic& g) { g.WriteTextStyle().verAlign = std::clamp(align, 0, 2); }); }
// The overload for a word leaves its interpretation to the attribute; no clamping happens here.
void CTextGraphic::SetHorAlign(const ORVJSObject&, const StrWrapper& align) {
    Change(this, [&](Graphic& g) { g.SetAttr("HorAlign", CORVValue(align)); });
}
void CTextGraphic::SetVerAlign(const ORVJSObject&, const StrWrapper& align) {
    Change(this, [&](Graphic& g) { g.SetAttr("VerAlign", CORVValue(align)); });
}
// Asks the attribute for its text instead of returning the number that the style stores.
StrWrapper CTextGraphic::GetHorAlign(const ORVJSObject&) const {
    return Read(this, StrWrapper(""), [](Graphic& g) { return g.GetAttr("HorAlign").AsString(); });
}
StrWrapper CTextGraphic::GetVerAlign(const ORVJSObject&) const {
    return Read(this, StrWrapper(""), [](Graphic& g) { return g.GetAttr("VerAlign").AsString(); });
}
void CTextGraphic::SetHorOffset(const ORVJSObject&, int offset) { Change(this, [&](Graphic& g) { g.WriteTextStyle().horOffset = offset; }); }
void CTextGraphic::SetVerOffset(const ORVJSObject&, int offset) { Change(this, [&](Graphic& g) { g.WriteTextStyle().verOffset = offset; }); }
// Multi-line is the style's word wrap flag and nothing else; the text isn't changed.
void CTextGraphic::SetMultiLine(const ORVJSObject&, bool on) { Change(this, [&](Graphic& g) { g.WriteTextStyle().wordWrap = on; }); }
bool CTextGraphic::IsMultiLine(const ORVJSObject&) const { return Read(this, false, [](Graphic& g) { return g.data->textStyle->wordWrap; }); }
void CTextGraphic::SetUnderline(const ORVJSObject&, bool on) { Change(this, [&](Graphic& g) { g.WriteTextStyle().underline = on; }); }
bool CTextGraphic::IsUnderline(const ORVJSObject&) const { return Read(this, false, [](Graphic& g) { return g.data->textStyle->underline; }); }
void CTextGraphic::SetItalic(const ORVJSObject&, bool on) { Change(this, [&](Graphic& g) { g.WriteTextStyle().italic = on; }); }
bool CTextGraphic::IsItalic(const ORVJSObject&) const { return Read(this, false, [](Graphic& g) { return g.data->textStyle->italic; }); }
void CTextGraphic::SetBold(const ORVJSObject&, bool on) { Change(this, [&](Graphic& g) { g.WriteTextStyle().bold = on; }); }
bool CTextGraphic::IsBold(const ORVJSObject&) const { return Read(this, false, [](Graphic& g) { return g.data->textStyle->bold; }); }
// The flag and the address are independent: setting a URL doesn't make the text a hyperlink, and
// clearing the flag keeps the URL.
void CTextGraphic::SetHyperlink(const ORVJSObject&, bool on) { Change(this, [&](Graphic& g) { g.WriteExtras().hyperlink = on; }); }
bool CTextGraphic::IsHyperlink(const ORVJSObject&) const { return Read(this, false, [](Graphic& g) { return g.data->extras->hyperlink; }); }
void CTextGraphic::SetURL(const ORVJSObject&, const StrWrapper& url) { Change(this, [&](Graphic& g) { g.WriteExtras().url = url.ToStdString(); }); }
StrWrapper CTextGraphic::GetURL(const ORVJSObject&) const {
    return Read(this, StrWrapper(""), [](Graphic& g) { return StrWrapper(g.data->extras->url); });
}
void CTextGraphic::SetUseShellExcute(const ORVJSObject&, bool use) { Change(this, [&](Graphic& g) { g.WriteExtras().useShellExecute = use; }); }
bool CTextGraphic::GetUseShellExcute(const ORVJSObject&) const {
    return Read(this, false, [](Graphic& g) { return g.data->extras->useShellExecute; });
}
// Omit is stored as the style's ellipsis flag.
void CTextGraphic::SetOmit(const ORVJSObject&, bool omit) { Change(this, [&](Graphic& g) { g.WriteTextStyle().ellipsis = omit; }); }
bool CTextGraphic::IsOmit(const ORVJSObject&) const { return Read(this, false, [](Graphic& g) { return g.data->textStyle->ellipsis; }); }

// ---- CArea: lookups and value states ----

namespace {
// A name's position in the table is its number, so "hot" gives 2 and "selected" gives 6.
// Reordering the names would change which stored states the lookups match. The comparison is
// exact, including case.
int UIStateNumber(std::string_view name) {
    static constexpr std::string_view names[] = {"", "normal", "hot", "press", "disable", "focus", "selected"};
    // Starts at 1 because the entry at 0 is only a filler; an empty name matches nothing and falls
    // through to 0.
    for (int i = 1; i < 7; ++i)
        if (name == names[i]) return i;
    // An unknown name isn't an error: callers go on with state 0.
    return 0;
}
}  // namespace

// Returns an area wrapper whose handle stays as constructed when this area is gone or has no area
// of that name, so the caller always gets an object back.
CArea CArea::GetArea(const ORVJSObject&, const StrWrapper& name) const {
    CArea result;
    Area* area = orvengine::FindArea(m_handle);
    if (Area* found = area ? area->FindByName(name.ToStdString()) : nullptr) result.m_handle = found->handle;
    return result;
}

namespace {
// Where a graphic was last found (value state, UI state, graphic positions): the clones of one
// template hold it at the same place, so a walk over them tries that place first.
struct GraphicPlace {
    size_t values = 0, ui = 0, graphic = 0;
    bool known = false;
};

// Finds a graphic by name within one UI state of one value state, both compared exactly. The name
// is tested on the resolved graphic, and that same resolved graphic is returned; it is const, so a
// caller that wants to hand it out for writing has to go through the area's Own first. Null means
// no match.
const Graphic* FindStateGraphic(const Area& area, std::string_view graphic, int uiState, std::string_view valueState,
                                GraphicPlace* place = nullptr) {
    const auto& all = area.ValueStates();
    if (place && place->known && place->values < all.size()) {
        const auto& values = all[place->values];
        if (place->ui < values.states.size() && values.valueState == valueState) {
            const auto& ui = values.states[place->ui];
            if (ui.uiState == uiState && place->graphic < ui.graphics.size() &&
                area.Resolved(ui, place->graphic)->data->name == graphic) {
                // The first match in walk order is the one the full walk finds: no earlier one.
                bool earlier = false;
                for (size_t u = 0; u < place->ui && !earlier; ++u)
                    earlier = values.states[u].uiState == uiState;
                for (size_t g = 0; g < place->graphic && !earlier; ++g) earlier = area.Resolved(ui, g)->data->name == graphic;
                for (size_t v = 0; v < place->values && !earlier; ++v) earlier = all[v].valueState == valueState;
                if (!earlier) return area.Resolved(ui, place->graphic);
            }
        }
    }
    // The walk doesn't stop at the first entry with the right value state or UI state. If that one
    // lacks the graphic, a later entry with the same state is searched too, and the first graphic
    // found in this order wins.
    for (size_t v = 0; v < all.size(); ++v) {
        const auto& values = all[v];
        if (values.valueState != valueState) continue;
        for (size_t u = 0; u < values.states.size(); ++u) {
            const auto& ui = values.states[u];
            if (ui.uiState != uiState) continue;
            for (size_t g = 0; g < ui.graphics.size(); ++g)
                if (area.Resolved(ui, g)->data->name == graphic) {
                    if (place) *place = {v, u, g, true};
                    return area.Resolved(ui, g);
                }
        }
    }
    return nullptr;
}
}  // namespace

// State names become a number for the UI state and stay text for the value state. An unknown UI
// state name is searched as 0.
CGraphicBase CArea::GetGraphicByStateAndName(const ORVJSObject&, const StrWrapper& graphic, const StrWrapper& uiState,
                                             const StrWrapper& valueState) const {
    // Own turns the const graphic that was found into one the area can give out, and the wrapper
    // takes the handle of that one.
    Area* area = orvengine::FindArea(m_handle);
    if (!area) return CGraphicBase();
    // Read in place, up to the first NUL as a copy would be.
    return WrapperOf(area->Own(FindStateGraphic(*area, graphic.GetText(), UIStateNumber(uiState.GetText()), valueState.GetText())));
}

}  // namespace ORV

namespace orvengine {

namespace {
// The text the query finds below holder (the child itself, or its cell): "" where it finds none.
std::string_view TextBelow(Area* holder, const ListedTextCache::Query& query) {
    // An empty part means the holder itself is searched; otherwise the search moves to the area of
    // that name below it. The null test after this covers both a missing holder and a part that
    // isn't there.
    if (holder && !query.part.empty()) holder = holder->FindByName(query.part);
    if (!holder) return {};
    const Graphic* g = ORV::FindStateGraphic(*holder, query.graphic, query.uiState, query.valueState);
    // The result is a view into the graphic's text, not a copy, so it must be used before that
    // text changes. A graphic with empty text and no graphic at all look the same to the caller.
    return g ? g->text.view() : std::string_view();
}
}  // namespace

// A negative cell means the child itself; 0 and up picks the child's listed entry at that index,
// so cell 2 reads from its third entry.
std::string_view ReadListedText(Area& child, const ListedTextCache::Query& query) {
    return TextBelow(query.cell < 0 ? &child : child.ListedAt(query.cell), query);
}

// Returns the query with these five values, making it if needed. The reference holds only until
// the next call, since erasing or adding a query can move the others. A new query starts with no
// entries, so its texts are read on first use.
ListedTextCache::Query& ListedTextCache::Find(int cell, const std::string& part, const std::string& graphic, int uiState,
                                              const std::string& valueState) {
    for (Query& q : queries)
        if (q.cell == cell && q.uiState == uiState && q.part == part && q.graphic == graphic && q.valueState == valueState)
            return q;
    // The query created first is dropped to make room. A hit doesn't move a query back, so
    // frequent use doesn't protect it.
    if (queries.size() >= kMaxQueries) queries.erase(queries.begin());
    queries.push_back(Query{cell, uiState, part, graphic, valueState, {}});
    return queries.back();
}

// The number stored in a child is only a hint: it may date from before the slots were cleared or
// belong to another list. It counts only if it is in range and the slot names this very area. The
// id is compared as well as the address, because a new area can be created where a deleted one
// stood.
uint32_t ListedTextCache::KnownSlot(const Area& child) const {
    const uint32_t slot = child.listedTextSlot;
    if (slot < slots.size() && slots[slot].area == &child && slots[slot].id == child.handle.GetId()) return slot;
    return kNoSlot;
}

uint32_t ListedTextCache::SlotOf(Area& child) {
    const uint32_t known = KnownSlot(child);
    if (known != kNoSlot) return known;
    // The new slot's number is the size before the push: with 3 slots in use the child gets 3. The
    // order of these two statements matters.
    child.listedTextSlot = static_cast<uint32_t>(slots.size());
    // Epochs start at 1, since 0 is what Restart gives entries to mark them as out of date.
    slots.push_back(Slot{&child, child.handle.GetId(), 1});
    return child.listedTextSlot;
}

// Rebuilds the order of slot numbers from the list's entries, and does nothing while it is still
// valid. Must run before the order is read.
void ListedTextCache::Refresh(const Area& list) {
    if (orderValid) return;
    const std::vector<Area*> listed = list.children.ListedEntries();
    // The slots of children that left are given up once they are most of them.
    if (slots.size() > 2 * listed.size() + 1024) {
        // With 100 listed children this happens above 1224 slots. Entries are indexed by slot
        // number, so they have to go together with the slots: otherwise a new child given slot 0
        // at epoch 1 could be matched with the old text of another child.
        slots.clear();
        for (Query& q : queries) q.entries.clear();
    }
    order.clear();
    order.reserve(listed.size());
    // Children that already have a slot keep it, and with it their cached texts, even if their
    // position changed. One listed twice appears twice in the order with the same slot.
    for (Area* child : listed) order.push_back(SlotOf(*child));
    orderValid = true;
}

// Extends the order by one child instead of rebuilding it. The flag is set without any check, so
// this is correct only when the order already covered all entries before this child.
void ListedTextCache::Appended(Area& child) {
    order.push_back(SlotOf(child));
    orderValid = true;
}

// Raising the epoch makes the entries of this slot out of date in all queries at once, without
// visiting them; they are read again when next asked for. A child without a slot here has nothing
// cached.
void ListedTextCache::Changed(const Area& child) {
    const uint32_t slot = KnownSlot(child);
    if (slot != kNoSlot && ++slots[slot].epoch == 0) Restart(slot);
}

// Used when the epoch counter wraps round to 0. Counting on from there would sooner or later reach
// a number that an old entry still carries, and that stale text would pass as current. So the
// entries go to 0 and the slot begins again at 1.
void ListedTextCache::Restart(uint32_t slot) {
    for (Query& q : queries)
        if (slot < q.entries.size()) q.entries[slot].epoch = 0;
    slots[slot].epoch = 1;
}

// Brings the entries up to date right after a write, instead of only marking the whole child as
// changed. The texts of its other cells stay valid, because the slot's epoch isn't raised.
void ListedTextCache::GraphicWritten(Area& child, const Area* cell) {
    const uint32_t slot = KnownSlot(child);
    if (slot == kNoSlot) return;
    // With an area listed twice below it, which entry a cell index names is not worth working out.
    if (child.children.size() != child.children.EntryCount()) return Changed(child);
    // No cell gives -1, so the loop then skips the queries that name a cell and refreshes just
    // those on the child itself.
    const int cellIndex = cell ? child.ListedIndexOf(cell) : -1;
    for (Query& q : queries) {
        // With cell index 2, queries on cell 2 are read again and those on cell 0 are skipped.
        // Queries with a negative cell are always read again, as their search starts at the child.
        if (q.cell >= 0 && q.cell != cellIndex) continue;
        // Entries may be shorter than the slots, as children can get slots after the query was
        // last used. Growing to the full slot count avoids a resize for each further child.
        if (q.entries.size() <= slot) q.entries.resize(slots.size());
        // Each child of child is listed once: the cell a query names at cellIndex is cell itself.
        Entry& entry = q.entries[slot];
        entry.text = TextBelow(q.cell < 0 ? &child : const_cast<Area*>(cell), q);
        // Stamping the entry with the slot's current epoch is what lets GetListedTexts use the
        // text without reading the child again.
        entry.epoch = slots[slot].epoch;
    }
}

}  // namespace orvengine

namespace ORV {

namespace {
// The cache is made on first use and owned by the list's extras, so lists that are never asked for
// texts don't carry one.
orvengine::ListedTextCache& ListedTextsOf(Area& list) {
    std::unique_ptr<orvengine::ListedTextCache>& texts = list.OwnExtras().listedTexts;
    if (!texts) texts = std::make_unique<orvengine::ListedTextCache>();
    return *texts;
}
}  // namespace

// The texts come from the list's cache (ListedTexts.h): one pass over its order, each child read
// through its cells only when it changed since it was last read.
std::vector<std::string> CArea::GetListedTexts(const ORVJSObject&, int cell, const StrWrapper& part,
                                               const StrWrapper& graphic, const StrWrapper& uiState,
                                               const StrWrapper& valueState) const {
    std::vector<std::string> texts;
    Area* area = orvengine::FindArea(m_handle);
    if (!area) return texts;
    orvengine::ListedTextCache& cache = ListedTextsOf(*area);
    // Refresh has to come before the entries are resized below, as it can add slots or clear them
    // all.
    cache.Refresh(*area);
    orvengine::ListedTextCache::Query& query = cache.Find(cell, part.ToStdString(), graphic.ToStdString(),
                                                          UIStateNumber(uiState.ToStdString()), valueState.ToStdString());
    // From here on each slot number in the order is a valid index into the entries. The query
    // reference stays good through the loop, because Find isn't called again.
    query.entries.resize(cache.slots.size());
    texts.resize(cache.order.size());
    // The result has one text for each listed entry, in list order. A child where nothing is found
    // gives an empty text rather than being left out, so positions in the result match positions
    // in the list.
    for (size_t i = 0; i < cache.order.size(); ++i) {
        const uint32_t slot = cache.order[i];
        orvengine::ListedTextCache::Entry& entry = query.entries[slot];
        const uint32_t epoch = cache.slots[slot].epoch;
        // A slot in the order is a listed child's: its area is alive.
        if (entry.epoch != epoch)
            entry = {epoch, orvengine::ReadListedText(*const_cast<Area*>(cache.slots[slot].area), query)};
        texts[i] = entry.text.view();
    }
    return texts;
}

// Registers the query without reading a text, so that later writes to graphics can fill its
// entries through GraphicWritten. It serves a later GetListedTexts only when that passes the same
// five values.
void CArea::KeepListedTexts(const ORVJSObject&, int cell, const StrWrapper& part, const StrWrapper& graphic,
                            const StrWrapper& uiState, const StrWrapper& valueState) {
    Area* area = orvengine::FindArea(m_handle);
    if (!area) return;
    orvengine::ListedTextCache& cache = ListedTextsOf(*area);
    cache.Refresh(*area);  // appended children then keep the order
    cache.Find(cell, part.ToStdString(), graphic.ToStdString(), UIStateNumber(uiState.ToStdString()),
               valueState.ToStdString());
}

// Searches with the area's current UI state, so the same name can give another graphic once the
// state changes.
CGraphicBase CArea::GetGraphicByName(const ORVJSObject&, const StrWrapper& graphic) const {
    Area* area = orvengine::FindArea(m_handle);
    return WrapperOf(area ? area->FindGraphic(graphic.ToStdString(), area->uiState) : nullptr);
}

// Takes the matches from all the area's graphics, not just those of the current state, so one name
// can give several wrappers. No area gives an empty list.
std::vector<CGraphicBase> CArea::GetGraphicsByName(const ORVJSObject&, const StrWrapper& graphic) const {
    std::vector<CGraphicBase> found;
    Area* area = orvengine::FindArea(m_handle);
    if (!area) return found;
    const std::string wanted = graphic.ToStdString();
    for (const Graphic* g : area->AllGraphics())
        if (g->data->name == wanted) found.push_back(WrapperOf(area->Own(g)));
    return found;
}

// Stores the state on the area and marks the window for drawing; no layout is requested here.
void CArea::SetCurAreaValueState(const ORVJSObject&, const StrWrapper& valueState) {
    if (Area* area = orvengine::FindArea(m_handle)) {
        area->settings.Write().ownValueState = valueState.ToStdString();
        if (orvengine::SkinWindow* window = orvengine::WindowOf(area->owner)) window->needDraw = true;
    }
}

// Answers the state that is active, which is worked out by ActiveValueState and need not be the
// text last set above.
StrWrapper CArea::GetCurAreaValueState(const ORVJSObject&) const {
    Area* area = orvengine::FindArea(m_handle);
    return StrWrapper(area ? area->ActiveValueState() : std::string());
}

// Only asks for a layout, and for the whole owning control rather than this area. New rectangles
// shouldn't be expected on return.
void CArea::ReSize(const ORVJSObject&) {
    Area* area = orvengine::FindArea(m_handle);
    if (area && area->owner) orvengine::RequestLayout(area->owner, true);
}

// Whether the last layout placed the area: it and its ancestors show and are no templates. A
// hidden area keeps the rectangle of when it last showed, which this tells apart.
bool CArea::GetNeedResize(const ORVJSObject&) const {
    // Climbs from the area to its root and stops at the first one that is hidden or a template: a
    // visible area in a hidden parent gives false at the second step.
    for (const Area* area = orvengine::FindArea(m_handle); area; area = area->parent) {
        if (!area->visible || area->templateArea) return false;
        // Only the root answers true, once each area on the way up has passed the test.
        if (!area->parent) return true;
    }
    // Reached only when the handle names no area, since otherwise the loop returns at the root at
    // the latest.
    return false;
}

}  // namespace ORV
