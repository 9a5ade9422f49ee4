// The text list's variables and their names, its script table, its member variables, creation,
// and the flat functions of the list and its cells.
#include "lists/TextList.h"

#include <cstdlib>
#include <string>

#include "flat/FlatBodies.h"
#include "frame/CtrlAccess.h"
#include "frame/Flat.h"
#include "frame/Helpers.h"
#include "input/HScrollBar.h"
#include "input/ScrollBar.h"
#include "lists/TextListDetail.h"
#include "orv/Components.h"
#include "orv/JsCppAPIs.h"
#include "orv/ScriptFunction.h"

using ORV::CArea;
using namespace textlist::detail;
using ORV::StrWrapper;

// The table is a static inside the function, so it is built by the first call, whichever code
// makes it, and the same table is returned from then on. A row ties a variable's name to the
// handle the code uses; a third entry is its starting value, except for vecGroupArea and
// vecHeaderArea, where it is the function that copies their records. WriteVar and ReadVar search
// by these names, so renaming a row also changes what their callers must pass.
ORV::MemberVarList& CORVTextList::MemberVars() {
    static ORV::MemberVarList vars{
        {"Index", s_index, 0},
        {"SelectIndex", s_selectIndex, -1},
        {"LockedColCount", s_lockedColCount, 0},
        {"HScrollIndex2", s_hScrollIndex2, 0.0},
        {"DownPositionX", s_downPositionX, 0},
        {"DragLimitWidth", s_dragLimitWidth, 50},
        {"OldWidth", s_oldWidth, 0},
        {"HorPos", s_horPos, 0},
        {"ScrollIndex", s_scrollIndex, 0.0},
        {"SortColIndex", s_sortColIndex, -1},
        {"TotalGroupWidth", s_totalGroupWidth, 0},
        {"FontSize", s_fontSize, 2},
        {"TotalHeaderWidth", s_totalHeaderWidth, 0},
        {"dragHeaderWidthIndex", s_dragHeaderWidthIndex, -1},
        {"TotalRowHeight", s_totalRowHeight, 0},
        {"HeaderHeight", s_headerHeight, 40},
        {"RowHeight", s_rowHeight, 20},
        {"rcRect", s_rcRect, ORV::Rect(0, 0, 100, 20)},
        {"ContentRect", s_contentRect, ORV::Rect(0, 0, 0, 0)},
        {"RowBgRect", s_rowBgRect, ORV::Rect(0, 0, 0, 0)},
        {"TextHorType", s_textHorType, 1},
        {"TextVerType", s_textVerType, 1},
        {"DealColor", s_dealColor, ORV::Color(0, 255, 0, 255)},
        {"TotalColor", s_totalColor, ORV::Color(255, 255, 0, 255)},
        {"SplitColor", s_splitColor, ORV::Color(45, 79, 154, 255)},
        {"FontColor", s_fontColor, ORV::Color(255, 255, 255, 255)},
        {"SelRectColor", s_selRectColor, ORV::Color(250, 223, 38, 255)},
        {"SelRectImg", s_selRectImg, ""},
        {"CanDrag", s_canDrag, false},
        {"AutoHideScroll", s_autoHideScroll, false},
        {"DragMove", s_dragMove, true},
        {"LDown", s_lDown, false},
        {"PositiveSort", s_positiveSort, false},
        {"DrawColor", s_drawColor, true},
        {"ContentDrawColor", s_contentDrawColor, true},
        {"dragHeaderArea", s_dragHeaderArea},
        {"dragArea", s_dragArea},
        {"areaHeaderTemplate", s_areaHeaderTemplate},
        {"areaHeaderUnitTemplate", s_areaHeaderUnitTemplate},
        {"areaContentTemplate", s_areaContentTemplate},
        {"areaHeaderGroupTemplate", s_areaHeaderGroupTemplate},
        {"vScrollBar", s_vScrollBar},
        {"hScrollBar", s_hScrollBar},
        {"vecHeaderWidth", s_vecHeaderWidth},
        {"vecRow", s_vecRow},
        {"vecGroupArea", s_vecGroupArea, CopyOwnedRecords<tagHeaderGroup>},
        {"vecHeaderArea", s_vecHeaderArea, CopyOwnedRecords<tagHeaderItem>},
        {"Fonty", s_fonty},
    };
    return vars;
}

#define ORV_KC_CLASS CORVTextList

namespace {

// Binding this reference makes the first call to MemberVars() during static initialisation, so the
// table does not have to wait for a list to use it.
const ORV::MemberVarList& s_textListVars = CORVTextList::MemberVars();

using TL = CORVTextList;

// Built from the same method list that declares the methods in the class: an entry added there
// reaches both places, and its name and parameters cannot differ between them.
const ORV::ScriptTable<CORVTextList> s_textListScripts{ORV_KC_TEXTLIST_METHODS(ORV_KC_SCRIPT)};

}  // namespace

// The class's implicit copy assignment hides the base's operator=, so without this one a plain
// control could not be assigned to a list directly. It returns the list type, so the result can be
// used as a list.
CORVTextList& CORVTextList::operator=(const ORV::CCtrlBase& control) {
    CORVCtrl::operator=(control);
    return *this;
}

// The class adds no fields of its own to release here: rows, columns and groups are reached
// through the member variables.
CORVTextList::~CORVTextList() = default;

StrWrapper CORVTextList::GetTypeName() { return StrWrapper("ORVTextList"); }

// ---- member variables ----

// A name the table gives a plain variable reads and writes that variable as it stands; any other
// name reads as empty and writes nothing.
void CORVTextList::WriteVar(const char* name, const CORVValue& value) {
    if (const int index = MemberVars().PlainIndexOf(name); index >= 0) ORV::WriteMemberVar(m_handle, index, value);
}
CORVValue CORVTextList::ReadVar(const char* name) {
    const int index = MemberVars().PlainIndexOf(name);
    return index >= 0 ? ORV::ReadMemberVar(m_handle, index) : CORVValue();
}

// The create flag chooses between the handle's Get and its Find. The accessors below follow the
// same pattern, except MemberVar_dragArea, which uses Get in every case.
CArea* CORVTextList::MemberVar_dragHeaderArea(bool create) {
    return create ? s_dragHeaderArea.Get(*this) : s_dragHeaderArea.Find(*this);
}
CArea* CORVTextList::MemberVar_dragArea() { return s_dragArea.Get(*this); }
CArea* CORVTextList::MemberVar_areaHeaderTemplate(bool create) {
    return create ? s_areaHeaderTemplate.Get(*this) : s_areaHeaderTemplate.Find(*this);
}
CArea* CORVTextList::MemberVar_areaHeaderUnitTemplate(bool create) {
    return create ? s_areaHeaderUnitTemplate.Get(*this) : s_areaHeaderUnitTemplate.Find(*this);
}
CArea* CORVTextList::MemberVar_areaContentTemplate(bool create) {
    return create ? s_areaContentTemplate.Get(*this) : s_areaContentTemplate.Find(*this);
}
CArea* CORVTextList::MemberVar_areaHeaderGroupTemplate(bool create) {
    return create ? s_areaHeaderGroupTemplate.Get(*this) : s_areaHeaderGroupTemplate.Find(*this);
}
ORV::CCtrlBase* CORVTextList::MemberVar_vScrollBar(bool create) {
    return create ? s_vScrollBar.Get(*this) : s_vScrollBar.Find(*this);
}
ORV::CCtrlBase* CORVTextList::MemberVar_hScrollBar(bool create) {
    return create ? s_hScrollBar.Get(*this) : s_hScrollBar.Find(*this);
}
std::vector<int64_t>* CORVTextList::MemberVar_vecHeaderWidth(bool create) {
    return create ? s_vecHeaderWidth.Get(*this) : s_vecHeaderWidth.Find(*this);
}
TextRowList* CORVTextList::MemberVar_vecRow(bool create) { return create ? s_vecRow.Get(*this) : s_vecRow.Find(*this); }
GroupList* CORVTextList::MemberVar_vecGroupArea(bool create) {
    return create ? s_vecGroupArea.Get(*this) : s_vecGroupArea.Find(*this);
}
ColumnList* CORVTextList::MemberVar_vecHeaderArea(bool create) {
    return create ? s_vecHeaderArea.Get(*this) : s_vecHeaderArea.Find(*this);
}
ORV::ORVFont* CORVTextList::MemberVar_Fonty(bool create) { return create ? s_fonty.Get(*this) : s_fonty.Find(*this); }

// ---- creation ----

void CORVTextList::finishCreate(CArea) {
    // Runs in a fixed order: properties into variables, variables into the font, then the area
    // templates, then the scroll bars. The properties replace the table's starting values, so the
    // 20 of "RowHeight" gives way to what "iRowHeight" holds. The area argument is not used.
    s_headerHeight.Set(*this, PropInt("iHeaderHeight"));
    s_rowHeight.Set(*this, PropInt("iRowHeight"));
    // Colour properties arrive as texts; the painter reads colours.
    s_fontColor.Set(*this, PropColor("FontColor"));
    // Has to be stored before the font is set up, because the size is read back from the variable
    // there, as the colour is.
    s_fontSize.Set(*this, PropInt("FontSize"));
    s_drawColor.Set(*this, PropBool("bDrawColor"));
    s_contentDrawColor.Set(*this, PropBool("bContentDrawColor"));
    s_selRectColor.Set(*this, PropColor("sSelRectColor"));
    s_selRectImg.Set(*this, PropText("sSelRectImage"));

    // SetTo comes first as the general description; the four setters after it put in the list's
    // own size, colour and alignments. Placed before it, their values could be overwritten. The
    // two alignments are not read from properties here, so they are still the table's 1 unless
    // something changed them earlier.
    ORV::ORVFont* font = s_fonty.Get(*this);
    font->SetTo(StrWrapper("宋体"), 14, 150, 150, 150, 255, false, false, false, true, 1, 1);
    font->SetFontSize(s_fontSize.Get(*this));
    font->SetFontColor(s_fontColor.Get(*this));
    font->SetHorAlign(s_textHorType.Get(*this));
    font->SetVerAlign(s_textVerType.Get(*this));

    *s_areaHeaderTemplate.Get(*this) = GetArea(StrWrapper("header"), 6);
    *s_areaHeaderUnitTemplate.Get(*this) = GetArea(StrWrapper("headerUnit"), 6);
    *s_areaContentTemplate.Get(*this) = GetArea(StrWrapper("content"), 6);
    *s_areaHeaderGroupTemplate.Get(*this) = GetArea(StrWrapper("headerGroup"), 6);

    // Without a control base the function stops here: variables, font and templates are ready, but
    // no scroll bar has been looked up or connected.
    ORV::CCtrlBase* self = GetCtrlBase();
    if (!self) return;
    *s_vScrollBar.Get(*this) = self->GetFirstControlBaseByType(StrWrapper("ORVScrollBar"));
    *s_hScrollBar.Get(*this) = self->GetFirstControlBaseByType(StrWrapper("ORVHScrollBar"));
    const ORV::CCtrlBase me(m_handle);
    // The search result is stored first and tested afterwards, so a list lacking a vertical bar
    // skips this block and still gets its horizontal one connected.
    if (ORV::CCtrlBase* bar = s_vScrollBar.Get(*this); Bound(bar)) {
        // The handler is found by its script name, which comes from the method list: renaming
        // ScrollEvent there without changing this text would break the connection. The list's
        // handle goes along as the event's extra value.
        bar->SetEventHandle(CORVScrollBar::kScrolledEvent, self->GetFunctionHandle(StrWrapper("ScrollEvent")), true,
                            CORVValue(m_handle));
        // The stored control is worked on as a CORVScrollBar here, to tell the bar object which
        // control it belongs to.
        WithBar<CORVScrollBar>(bar, [&](CORVScrollBar& object) { object.SetOwnerCtrl(me); });
    }
    if (ORV::CCtrlBase* bar = s_hScrollBar.Get(*this); Bound(bar)) {
        // Same connection as for the vertical bar, but with the horizontal bar's own event
        // constant and the HScrollEvent handler, whose name is tied to the method list in the same
        // way.
        bar->SetEventHandle(CORVHScrollBar::kScrolledEvent, self->GetFunctionHandle(StrWrapper("HScrollEvent")), true,
                            CORVValue(m_handle));
        WithBar<CORVHScrollBar>(bar, [&](CORVHScrollBar& object) { object.SetOwnerCtrl(me); });
    }
}

// This and the next two forward to the event methods. The method list publishes them as script_as
// entries, so a script calls "OnKeyUp" while the C++ member behind it has a different name from
// the event method.
void CORVTextList::CallOnKeyUp(int key, int repeat, int flags) { OnKeyUp(key, repeat, flags); }
void CORVTextList::CallOnMouseOut(int x, int y) { OnMouseOut(x, y); }
void CORVTextList::CallOnMouseMove(int x, int y) { OnMouseMove(x, y); }

// Expects an empty list: columns are made first, then rows, and the texts are addressed from row 0
// and column 0. A cell shows its row number followed by its column number, so row 3, column 4
// reads "34" and row 12, column 5 reads "125".
void CORVTextList::CreateDemoData() {
    SetProp("headerItemColor", "0x00ff0000");
    SetProp("headerColor", "0xff00ff00");
    SetTextAlignType(0, 1);
    for (int i = 0; i < 7; ++i) InsertColumn(StrWrapper("Header" + std::to_string(i)), 100);
    AppendRows(20);
    for (uint64_t i = 0; i < 20; ++i)
        for (uint64_t j = 0; j < 7; ++j)
            SetMyText(i, j, StrWrapper(std::to_string(i) + std::to_string(j)), StrWrapper(""));
}

// Ignores its text argument and appends one row of made-up numbers, for trying out the list.
void CORVTextList::SetData(const StrWrapper&) {
    tagRow& row = AppendRow();
    const size_t count = s_vecHeaderWidth.Get(*this)->size();
    // Stops one short of the last column: with 7 widths, cells 0 to 5 are filled and cell 6 is
    // left as AppendRow made it. Writing the test as i + 1 < count also keeps an empty list right,
    // since count - 1 would wrap round to a huge number at 0. The second test covers a row with
    // fewer cells than there are widths.
    for (size_t i = 0; i + 1 < count && i < row.cells.size(); ++i) {
        const int v = 10 * std::rand();
        const int value = std::rand() == 0 ? -v - 102 : v + 102;
        row.cells[i].text = StrWrapper(std::to_string(value));
    }
}

// ---- flat functions ----
// Pointers handed out: a tagRow* lives until its row is removed; a CCellData* until its row is
// removed or that row's cells are inserted or removed (TextListRecords.h). Group areas cross as
// the addresses of their engine handle objects, accepted only for this list's live groups.

using namespace ORV::flat;

// The group functions act only on an address of one of this list's live groups, so they are
// written by hand.
void FlatInsertGroupColumn(CORVTextList* list, ORVEngineHandle* group, const ORVStrRecord* title, uint64_t width) {
    // The address is checked against the live groups before InArea turns it into an area, so a
    // pointer to a group already removed is not used as one. When the check fails the call does
    // nothing and reports nothing.
    if (list->IsOwnGroupHandle(group)) list->InsertGroupColumn(InArea(group), InText(title), width);
}

// Same order as above: the ownership check first, the conversion after it. The flag arrives as a
// 32-bit integer and becomes a bool through InBool.
void FlatSetGroupVisible(CORVTextList* list, ORVEngineHandle* group, int32_t visible) {
    if (list->IsOwnGroupHandle(group)) list->SetGroupVisible(InArea(group), InBool(visible));
}

#undef ORV_KC_CLASS
