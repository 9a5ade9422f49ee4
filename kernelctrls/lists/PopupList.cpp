/*
 * Fills, styles, measures and answers clicks on a list of rows cloned from one template. Its data
 * sits in engine member variables, and the fill, style and size methods meet in one PopupRowsShown
 * record, which tells a call how much of the earlier work still holds. Values come in through
 * UpdateItems, which writes the rows at once, or through ShowValuesOnDemand, after which the
 * engine calls FillRow; both paths end in ShowInRow. The item kind has to be chosen before the
 * fill, because changing it redraws nothing by itself.
 */
#include "lists/PopupList.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "frame/CtrlAccess.h"
#include "frame/Flat.h"
#include "frame/Helpers.h"
#include "orv/JsCppAPIs.h"
#include "orv/ScriptFunction.h"

using ORV::StrWrapper;
using AreaList = std::vector<ORV::CArea>;

namespace {

// These statics are handles shared by all popups and hold no popup's data: Get(*this) and
// Set(*this, ...) reach the value belonging to the popup passed in.
ORV::MemberVar<int> s_id;
ORV::MemberVar<ORV::StrWrapper> s_name;
ORV::MemberVar<int> s_itemGap;
ORV::MemberVar<bool> s_textItem, s_colorItem, s_imageItem;
ORV::MemberVar<AreaList> s_itemAreas, s_cloneAreas;
ORV::MemberVar<ORV::CArea> s_listArea, s_itemAreaTemp;
ORV::MemberVar<PopupRowsShown> s_rowsShown;

}  // namespace

ORV::MemberVarList& CORVPopupList::MemberVars() {
    // Built on the first call and shared by later ones. The defaults make a new popup a text list
    // with ID -1 and no gap.
    static ORV::MemberVarList vars{
        {"ID", s_id, -1},
        {"Name", s_name, ""},
        {"ItemGap", s_itemGap, 0},
        {"TextItem", s_textItem, true},
        {"ColorItem", s_colorItem, false},
        {"ImageItem", s_imageItem, false},
        {"vecItemAreas", s_itemAreas},
        {"vecCloneAreas", s_cloneAreas},
        {"listArea", s_listArea},
        {"itemAreaTemp", s_itemAreaTemp},
        {"rowsShown", s_rowsShown, CopyPopupRowsShownVarValue},
    };
    return vars;
}

#define ORV_KC_CLASS CORVPopupList

namespace {

// Forces the list to be built during static initialization. It stands below the handles it binds
// because objects in one source file are initialized in order of definition.
const ORV::MemberVarList& s_popupListVars = CORVPopupList::MemberVars();

// Expands the same macro list that declares the methods in the class, so a method added there is
// both declared and registered for scripts.
const ORV::ScriptTable<CORVPopupList> s_popupListScripts{ORV_KC_POPUPLIST_METHODS(ORV_KC_SCRIPT)};

const StrWrapper kNormal("normal");
const StrWrapper kDefaultValue("DefaultValue");

// A graphic of a row's sub-area in UI state "normal" of value state "DefaultValue".
template <class G>
G RowGraphic(const ORV::ORVJSObject& owner, const ORV::CArea& row, const char* area, const char* graphic) {
    const ORV::CArea sub = row.GetArea(owner, StrWrapper(area));
    return G(sub.GetGraphicByStateAndName(owner, StrWrapper(graphic), kNormal, kDefaultValue));
}

}  // namespace

CORVPopupList& CORVPopupList::operator=(const ORV::CCtrlBase& control) {
    CORVCtrl::operator=(control);
    return *this;
}

CORVPopupList::~CORVPopupList() = default;

StrWrapper CORVPopupList::GetTypeName() { return StrWrapper("ORVPopupList"); }
int CORVPopupList::GetPreStyleType() { return 12; }

// The list area has to be stored first, since the template row is looked up inside it. UpdateItems
// later clones from the one into the other.
void CORVPopupList::OnFinishCreate() {
    ORV::CArea* list = MemberVar_ListArea();
    *list = GetArea(StrWrapper("ListArea"), ORV::AREA_CTRL);
    *MemberVar_ItemAreaTemp() = list->GetArea(m_handle, StrWrapper("Item"));
}

// ---- member variables ----

AreaList* CORVPopupList::MemberVar_ItemAreas() { return s_itemAreas.Get(*this); }
AreaList* CORVPopupList::MemberVar_CloneAreas() { return s_cloneAreas.Get(*this); }
ORV::CArea* CORVPopupList::MemberVar_ListArea() { return s_listArea.Get(*this); }
ORV::CArea* CORVPopupList::MemberVar_ItemAreaTemp() {
    return s_itemAreaTemp.Get(*this);
}
PopupRowsShown* CORVPopupList::MemberVar_RowsShown() {
    return s_rowsShown.Get(*this);
}

// Example: "textSize" was applied as "12" to 5 rows and 2 more were cloned since. Setting 12 again
// starts at row 5 and styles rows 5 and 6; setting 14 starts at 0 and styles all 7.
template <class Apply>
void CORVPopupList::StyleRows(const std::string& setting, const std::string& value, Apply apply) {
    AreaList& rows = *MemberVar_ItemAreas();
    PopupRowsShown& shown = *MemberVar_RowsShown();
    // A setting not seen before gets an empty entry with 0 rows, so its first use starts at row 0
    // whatever the value.
    PopupRowsShown::Applied& applied = shown.settings[setting];
    const size_t from = applied.value == value ? std::min(applied.rows, rows.size()) : 0;
    for (size_t k = from; k < rows.size(); ++k) apply(*this, rows[k]);
    applied = {value, rows.size()};
    // The newest callable replaces the older one of the same setting, so FillRow replays one value
    // per setting and not the history of calls.
    shown.looks[setting] = apply;
}

// The three flags are separate variables, so more than one may be set; text wins over colour, and
// colour over image.
CORVPopupList::Kind CORVPopupList::ItemKind() {
    if (s_textItem.Get(*this)) return Kind::Text;
    if (s_colorItem.Get(*this)) return Kind::Color;
    if (s_imageItem.Get(*this)) return Kind::Image;
    return Kind::None;
}

// Writes all three flags so that choosing one kind clears the others. Rows already shown keep
// their old look until the next UpdateItems, which sees that the noted kind differs and refills
// them.
void CORVPopupList::SetKind(Kind kind) {
    s_textItem.Set(*this, kind == Kind::Text);
    s_colorItem.Set(*this, kind == Kind::Color);
    s_imageItem.Set(*this, kind == Kind::Image);
}

ORV::CTextGraphic CORVPopupList::RowText(const ORV::CArea& row) {
    return RowGraphic<ORV::CTextGraphic>(m_handle, row, "ItemText", "textItem");
}

// ---- background ----

void CORVPopupList::SetBGDrawColorMode(bool drawColor) {
    SetProp("bDrawColor", drawColor);
}
bool CORVPopupList::IsBGDrawImgMode() { return !PropBool("bDrawColor"); }
void CORVPopupList::SetBGImgAttr(const StrWrapper& picture) { SetProp("sBgImg", picture); }

void CORVPopupList::SetBackGroundColor(const ORV::Color& color) {
    // Colour and picture mode share the one property "bDrawColor". SetBGImgAttr, unlike this
    // method, stores its picture without switching the mode.
    SetBGDrawColorMode(true);
    ORV::GraphicOf<ORV::CRectangleGraphic>(*this, "BgArea", "bgColor", ORV::UISTATE_NORMAL).SetColor(m_handle, color);
}

// ---- rows' look ----

namespace {
// The commas keep different colours apart: red 1, green 23 gives "1,23" and red 12, green 3 gives
// "12,3", while both would read "123" without them.
std::string ColorKey(const ORV::Color& color) {
    return std::to_string(color.r) + "," + std::to_string(color.g) + "," + std::to_string(color.b) + "," +
           std::to_string(color.a);
}
}  // namespace

void CORVPopupList::SetItemDrawColor(bool drawColor) {
    // The lambdas given to StyleRows capture their arguments by value because they are kept in the
    // record and run again long after the setter has returned.
    StyleRows("itemDrawColor", drawColor ? "1" : "0",
              [drawColor](CORVPopupList& self, ORV::CArea& row) { row.SetDrawColor(self.m_handle, drawColor); });
}

void CORVPopupList::SetItemColor(Enum<ORV::UISTATE> state, const ORV::Color& color) {
    const StrWrapper name = GetUIStateNameByNumber(state);
    // The state's name is part of the key, so each UI state has its own noted colour and setting
    // one does not make another look changed.
    StyleRows("itemColor " + name.ToStdString(), ColorKey(color), [name, color](CORVPopupList& self, ORV::CArea& row) {
        ORV::CRectangleGraphic(row.GetGraphicByStateAndName(self.m_handle, StrWrapper("itemColor"), name, kDefaultValue))
            .SetColor(self.m_handle, color);
    });
}

void CORVPopupList::SetTextColor(const ORV::Color& color) {
    StyleRows("textColor", ColorKey(color),
              [color](CORVPopupList& self, ORV::CArea& row) { self.RowText(row).SetFontColor(self.m_handle, color); });
}

void CORVPopupList::SetTextSize(int size) {
    StyleRows("textSize", std::to_string(size),
              [size](CORVPopupList& self, ORV::CArea& row) { self.RowText(row).SetFontSize(self.m_handle, size); });
}

void CORVPopupList::SetTextAlignType(bool horizontal, Enum<ORV::ALIGNTYPE> align) {
    const StrWrapper name = GetAlignTypeByNumber(horizontal, align);
    // Horizontal and vertical alignment are noted under separate keys; with a shared one, setting
    // the two in turn would restyle every row each time.
    StyleRows(horizontal ? "horAlign" : "verAlign", name.ToStdString(), [horizontal, name](CORVPopupList& self, ORV::CArea& row) {
        ORV::CTextGraphic text = self.RowText(row);
        if (horizontal)
            text.SetHorAlign(self.m_handle, name);
        else
            text.SetVerAlign(self.m_handle, name);
    });
}

void CORVPopupList::SetTextOffsetValue(bool horizontal, int offset) {
    StyleRows(horizontal ? "horOffset" : "verOffset", std::to_string(offset),
              [horizontal, offset](CORVPopupList& self, ORV::CArea& row) {
                  ORV::CTextGraphic text = self.RowText(row);
                  if (horizontal)
                      text.SetHorOffset(self.m_handle, offset);
                  else
                      text.SetVerOffset(self.m_handle, offset);
              });
}

void CORVPopupList::SetImageItemSize(int height, int width) {
    // Both sizes go into one value, such as "20x30", so a change of either applies both again.
    StyleRows("imageSize", std::to_string(height) + "x" + std::to_string(width), [height, width](CORVPopupList& self, ORV::CArea& row) {
        ORV::CArea image = row.GetArea(self.m_handle, StrWrapper("ItemImage"));
        // An image area that yields no layout is passed over and keeps its size.
        if (CRelativeLayout* layout = image.GetLayout(self.m_handle, true)) {
            layout->SetHeightValue(height);
            layout->SetWidthValue(width);
        }
    });
}

// Visits no row: the height is a property of the popup, which PreferredHeight reads.
void CORVPopupList::SetItemHeight(int height) { SetProp("iRowHeight", height); }

// ---- sizes ----

// The gap is counted between the visible rows only, so no visible row gives the bare inset of
// 2 whatever the gap (a gap above 2 must not turn the height negative).
uint64_t CORVPopupList::PreferredHeight(uint64_t limit) {
    // Cut to 32 bits, so that its product with a limit of at most 32 bits, plus 2, still fits in
    // 64 bits.
    const uint64_t h = static_cast<uint32_t>(PropUInt64("iRowHeight"));
    // After a fill the visible rows are the first ones it filled (it hid the others).
    const PopupRowsShown& shown = *MemberVar_RowsShown();
    // Filled on demand, every value counts as a visible row, made or not.
    int64_t visible = static_cast<int64_t>(shown.onDemand ? shown.values.size()
                                                          : std::min(shown.values.size(), MemberVar_ItemAreas()->size()));
    // With no fill on record the value count says nothing about the rows, so they are asked one by
    // one. After RemoveAllItems there are none to ask and the height is 2.
    if (!shown.filled) {
        visible = 0;
        for (const ORV::CArea& row : *MemberVar_ItemAreas())
            if (row.IsVisible(m_handle)) ++visible;
    }
    if (static_cast<uint64_t>(visible) > limit) return h * limit + 2;
    // Computed signed, so a negative gap draws the rows together. With height 20 and 4 visible
    // rows, a gap of 3 gives 80 + 9 + 2 = 91 and a gap of -2 gives 80 - 6 + 2 = 76.
    const int64_t gap = s_itemGap.Get(*this);
    return static_cast<uint64_t>(static_cast<int64_t>(h) * visible + gap * std::max<int64_t>(visible - 1, 0) + 2);
}

uint64_t CORVPopupList::GetPreferenceHeight() { return PreferredHeight(kMaxSizedRows); }
uint64_t CORVPopupList::GetPreferenceNoScrollHeight() {
    return PreferredHeight(static_cast<uint32_t>(PropUInt64("noScrollCount")));
}
void CORVPopupList::SetNoScrollMaxCount(int count) {
    SetProp("noScrollCount", count);
}

// ---- items ----

// The rows stay as they are, but what was noted of them is forgotten: the next fill and styles
// go over every row again.
void CORVPopupList::RemoveAllItems() {
    // Has to come before the record is reset: it reads onDemand there, and with that flag gone the
    // engine would not be told to give up its virtual rows.
    StopOnDemand();
    // The clone list is left alone, so the next fill finds the two sizes unequal and restores this
    // list from it instead of cloning again.
    MemberVar_ItemAreas()->clear();
    *MemberVar_RowsShown() = PopupRowsShown();
}
void CORVPopupList::SetColorItem() { SetKind(Kind::Color); }
void CORVPopupList::SetTextItem() { SetKind(Kind::Text); }
void CORVPopupList::SetImageItem() { SetKind(Kind::Image); }
void CORVPopupList::SetItemGap(int gap) { s_itemGap.Set(*this, gap); }
int CORVPopupList::GetItemGap() { return s_itemGap.Get(*this); }
void CORVPopupList::SetPopupListName(StrWrapper name) { s_name.Set(*this, name); }
void CORVPopupList::SetPopupListID(int id) { s_id.Set(*this, id); }

ORV::CCtrlBase CORVPopupList::GetVerScrollBar() { return GetFirstControlBaseByType(StrWrapper("ORVScrollBar")); }

// Rows that already show their value for the kind are left alone, as are rows already hidden, so
// that refilling with the same values touches no row and lays nothing out.
void CORVPopupList::UpdateItems(ORV::ORVArray values) {
    // If rows were made on demand, this leaves a blank record, so the code below takes no row's
    // content for granted and sets each one again.
    StopOnDemand();
    ORV::CArea* list = MemberVar_ListArea();
    list->SetVerOffset(m_handle, 0);
    AreaList& clones = *MemberVar_CloneAreas();
    AreaList& items = *MemberVar_ItemAreas();
    PopupRowsShown& shown = *MemberVar_RowsShown();
    // After RemoveAllItems the item list is refilled from every row made, so that position k
    // names the same row in both lists again.
    if (items.size() != clones.size()) items = clones;

    const Kind kind = ItemKind();
    // Rows from here on were hidden by the last fill; before any fill every row may show.
    const size_t wereShown = shown.filled ? shown.values.size() : clones.size();
    // Must follow the reading of wereShown, which needs the old count. With the values cleared no
    // comparison below can match, so every row up to n is written again.
    if (!shown.filled || shown.kind != static_cast<int>(kind)) shown.values.clear();
    bool changed = false;
    const size_t n = static_cast<size_t>(std::max(values.GetCount(), 0));
    // Hides just the surplus: going from 8 values to 5 hides rows 5, 6 and 7, and going from 5 to
    // 8 skips the loop.
    for (size_t k = n; k < std::min(wereShown, clones.size()); ++k) {
        clones[k].SetVisible(m_handle, false);
        items[k].SetVisible(m_handle, false);
        changed = true;
    }
    ORV::CArea* templateRow = MemberVar_ItemAreaTemp();
    for (size_t j = 0; j < n; ++j) {
        const CORVValue& value = values[static_cast<int>(j)];
        // The type is compared as well, so a value that compares equal but has another type is
        // still written to its row.
        if (j < shown.values.size() && shown.values[j].GetDataType() == value.GetDataType() && shown.values[j] == value)
            continue;
        changed = true;
        // The loop rises by one and each step leaves entry j in place, so j is at most the size
        // here and push_back lands exactly at position j.
        if (j < shown.values.size())
            shown.values[j] = value;
        else
            shown.values.push_back(value);
        // Adding to both lists in the same step keeps position j naming the same row in each.
        if (j >= clones.size()) {
            clones.push_back(templateRow->Clone(m_handle, value.AsString(), *list, true, static_cast<int>(j)));
            items.push_back(clones.back());
        }
        // A reused row may have been hidden by an earlier, shorter fill.
        clones[j].SetVisible(m_handle, true);
        items[j].SetVisible(m_handle, true);
        ShowInRow(clones[j], value, kind);
    }
    // Forgets the values of hidden rows. If 8 values shrink to 5 and the same 8 return, rows 5 to
    // 7 match nothing noted and so are made visible again.
    shown.values.resize(n);
    shown.filled = true;
    shown.kind = static_cast<int>(kind);
    // Layout is asked for once, after all rows are done, and not at all when no row changed.
    if (changed) list->ReSize(m_handle);
}

// Writes the value into the graphic of the kind, then shows that sub-area and hides the other two.
// With kind None the row stays as it was.
void CORVPopupList::ShowInRow(ORV::CArea& row, const CORVValue& value, Kind kind) {
    if (kind == Kind::None) return;
    const char* show = "ItemText";
    if (kind == Kind::Text) {
        ORV::CTextGraphic text = RowText(row);
        text.SetText(m_handle, value.AsString());
        text.SetVisible(m_handle, true);
    } else if (kind == Kind::Color) {
        auto swatch = RowGraphic<ORV::CRectangleGraphic>(m_handle, row, "ItemColor", "colorItem");
        swatch.SetColor(m_handle, value.AsColor());
        swatch.SetVisible(m_handle, true);
        show = "ItemColor";
    } else {
        auto picture = RowGraphic<ORV::CImageGraphic>(m_handle, row, "ItemImage", "imageItem");
        picture.SetPicturePath(m_handle, value.AsString());
        picture.SetVisible(m_handle, true);
        show = "ItemImage";
    }
    // A reused row may still show the part of another kind, so all three are set. The string_view
    // makes the test compare characters; two plain char pointers would compare addresses.
    for (const char* sub : {"ItemText", "ItemColor", "ItemImage"})
        row.GetArea(m_handle, StrWrapper(sub)).SetVisible(m_handle, std::string_view(sub) == show);
}

// ---- rows made on demand ----

// The values are kept whole (the only copy of them the popup makes); the engine asks for the
// rows in view through FillRow at the next layout. The rows made so far become its spare rows.
void CORVPopupList::ShowValuesOnDemand(std::vector<CORVValue> values, const PopupFill& fill) {
    ORV::CArea* list = MemberVar_ListArea();
    list->SetVerOffset(m_handle, 0);
    AreaList& clones = *MemberVar_CloneAreas();
    AreaList& items = *MemberVar_ItemAreas();
    if (items.size() != clones.size()) items = clones;
    PopupRowsShown& shown = *MemberVar_RowsShown();
    // The record's settings and looks are left in place, so styles given before this fill also
    // reach rows made after it.
    shown.values = std::move(values);
    shown.filled = true;
    shown.kind = static_cast<int>(ItemKind());
    shown.onDemand = true;
    shown.fill = fill;
    // The engine takes the count as an int, so a longer list is held at INT32_MAX instead of
    // wrapping to a negative number.
    const int count = static_cast<int>(std::min<size_t>(shown.values.size(), INT32_MAX));
    // Comes last because FillRow reads the record and turns calls away unless onDemand and the
    // values are already set. The text has to match the name of that script method.
    list->SetVirtualRows(m_handle, *MemberVar_ItemAreaTemp(), count, StrWrapper("FillRow"));
}

// The kind is compared with the current flags, so a SetKind since the fill makes it stale. A null
// opener is refused, since otherwise two default PopupFill objects would count as the same fill.
bool CORVPopupList::HoldsFill(const PopupFill& fill) {
    const PopupRowsShown& shown = *MemberVar_RowsShown();
    return shown.onDemand && shown.fill == fill && shown.kind == static_cast<int>(ItemKind()) &&
           !fill.opener.IsNull();
}

void CORVPopupList::ScrollToTop() { MemberVar_ListArea()->SetVerOffset(m_handle, 0); }

// A row first seen joins both row lists and takes every setting given so far.
void CORVPopupList::FillRow(ORV::CArea row, int position) {
    PopupRowsShown& shown = *MemberVar_RowsShown();
    // Turns away a call that arrives after the on-demand fill has ended, or for a position beyond
    // the present values.
    if (!shown.onDemand || position < 0 || static_cast<size_t>(position) >= shown.values.size()) return;
    if (row.GetParentArea(m_handle).GetJSObject() != MemberVar_ListArea()->GetJSObject()) return;  // no row of the list
    AreaList& clones = *MemberVar_CloneAreas();
    const ORV::ORVJSObject handle = row.GetJSObject();
    // Rows are recognised by their engine object, since the engine hands the same row back for
    // other positions as the list scrolls.
    const bool known = std::any_of(clones.begin(), clones.end(),
                                   [&](const ORV::CArea& made) { return made.GetJSObject() == handle; });
    if (!known) {
        clones.push_back(row);
        MemberVar_ItemAreas()->push_back(row);
        const auto looks = shown.looks;  // a setter may run from here and change the map
        for (const auto& [setting, apply] : looks) apply(*this, row);
        // Counts the new row as styled: when the seventh row joins, each setting is noted for 7
        // rows, and a setter repeating its value starts past the end and touches nothing.
        for (auto& [setting, applied] : MemberVar_RowsShown()->settings) applied.rows = MemberVar_ItemAreas()->size();
    }
    // The values may have changed while the settings ran, so the position is checked again. The
    // kind is the one noted at the fill, which keeps rows scrolled into view like those already
    // there.
    PopupRowsShown& now = *MemberVar_RowsShown();
    if (static_cast<size_t>(position) < now.values.size())
        ShowInRow(row, now.values[static_cast<size_t>(position)], static_cast<Kind>(now.kind));
}

// Returns early for an ordinary fill, whose record has to survive so that UpdateItems can skip
// unchanged rows.
void CORVPopupList::StopOnDemand() {
    PopupRowsShown& shown = *MemberVar_RowsShown();
    if (!shown.onDemand) return;
    MemberVar_ListArea()->SetVirtualRows(m_handle, ORV::CArea(), 0, StrWrapper(""));
    // Drops the noted styles along with the values, so the next setters visit every row in the
    // item list.
    shown = PopupRowsShown();
}

// ---- event handler ----

void CORVPopupList::itemMouseUp(ORV::CArea row, int, int) {
    const Kind kind = ItemKind();
    if (kind == Kind::None) return;
    const StrWrapper name = s_name.Get(*this);
    const int id = s_id.Get(*this);
    // The choice is read from the row's own graphic, so it works alike for both ways of filling.
    // Name, id and value are all taken before hiding and dispatching, which may run code that
    // refills the row.
    ORV::ORVArray values;
    if (kind == Kind::Text)
        values.push_back(CORVValue(RowText(row).GetText(m_handle)));
    else if (kind == Kind::Color)
        values.push_back(
            CORVValue(RowGraphic<ORV::CRectangleGraphic>(m_handle, row, "ItemColor", "colorItem").GetColor(m_handle)));
    else
        values.push_back(
            CORVValue(RowGraphic<ORV::CImageGraphic>(m_handle, row, "ItemImage", "imageItem").GetPicturePath(m_handle)));
    ORV::CJsCppAPIs::HidePopupList(m_handle, name, id);
    GetCtrlBase()->DispatchValueEvent(kChoiceEvent, values);
}

#undef ORV_KC_CLASS

ORV::Point PopupScreenPoint(const ORV::ORVArray& windowRect, int64_t x, int64_t y) {
    const bool placed = windowRect.GetCount() >= 2;
    // Widened to 64 bits before adding: a left edge of 2147483000 plus x = 1000 gives 2147484000,
    // which is then held at 2147483647, where 32-bit addition would overflow.
    const int64_t left = placed ? windowRect[0].AsInt() : 0, top = placed ? windowRect[1].AsInt() : 0;
    return ORV::Point(ORV::ClampedToInt(left + x), ORV::ClampedToInt(top + y));
}
