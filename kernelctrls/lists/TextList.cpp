// The text list's variables and their names, its script table, its member variables, creation,
// and the flat functions of the list and its cells.
#include "lists/TextList.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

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

int CORVTextList::s_index = -1;
int CORVTextList::s_selectIndex = -1;
int CORVTextList::s_lockedColCount = -1;
int CORVTextList::s_hScrollIndex2 = -1;
int CORVTextList::s_downPositionX = -1;
int CORVTextList::s_dragLimitWidth = -1;
int CORVTextList::s_oldWidth = -1;
int CORVTextList::s_horPos = -1;
int CORVTextList::s_scrollIndex = -1;
int CORVTextList::s_sortColIndex = -1;
int CORVTextList::s_totalGroupWidth = -1;
int CORVTextList::s_fontSize = -1;
int CORVTextList::s_totalHeaderWidth = -1;
int CORVTextList::s_dragHeaderWidthIndex = -1;
int CORVTextList::s_totalRowHeight = -1;
int CORVTextList::s_headerHeight = -1;
int CORVTextList::s_rowHeight = -1;
int CORVTextList::s_rcRect = -1;
int CORVTextList::s_contentRect = -1;
int CORVTextList::s_rowBgRect = -1;
int CORVTextList::s_textHorType = -1;
int CORVTextList::s_textVerType = -1;
int CORVTextList::s_dealColor = -1;
int CORVTextList::s_totalColor = -1;
int CORVTextList::s_splitColor = -1;
int CORVTextList::s_fontColor = -1;
int CORVTextList::s_selRectColor = -1;
int CORVTextList::s_selRectImg = -1;
int CORVTextList::s_canDrag = -1;
int CORVTextList::s_autoHideScroll = -1;
int CORVTextList::s_dragMove = -1;
int CORVTextList::s_lDown = -1;
int CORVTextList::s_positiveSort = -1;
int CORVTextList::s_drawColor = -1;
int CORVTextList::s_contentDrawColor = -1;
int CORVTextList::s_dragHeaderArea = -1;
int CORVTextList::s_dragArea = -1;
int CORVTextList::s_areaHeaderTemplate = -1;
int CORVTextList::s_areaHeaderUnitTemplate = -1;
int CORVTextList::s_areaContentTemplate = -1;
int CORVTextList::s_areaHeaderGroupTemplate = -1;
int CORVTextList::s_vScrollBar = -1;
int CORVTextList::s_hScrollBar = -1;
int CORVTextList::s_vecHeaderWidth = -1;
int CORVTextList::s_vecRow = -1;
int CORVTextList::s_vecGroupArea = -1;
int CORVTextList::s_vecHeaderArea = -1;
int CORVTextList::s_fonty = -1;

namespace {

const CORVValue kNone(static_cast<void*>(nullptr));

// The 48 variables and their names, for reading and writing by name.
struct NamedVar {
    const char* name;
    int* index;
};

}  // namespace

ORV::MemberVarList& CORVTextList::MemberVars() {
    static ORV::MemberVarList vars{
        {"Index", &s_index, CORVValue(0)},
        {"SelectIndex", &s_selectIndex, CORVValue(-1)},
        {"LockedColCount", &s_lockedColCount, CORVValue(0)},
        {"HScrollIndex2", &s_hScrollIndex2, CORVValue(0.0)},
        {"DownPositionX", &s_downPositionX, CORVValue(0)},
        {"DragLimitWidth", &s_dragLimitWidth, CORVValue(50)},
        {"OldWidth", &s_oldWidth, CORVValue(0)},
        {"HorPos", &s_horPos, CORVValue(0)},
        {"ScrollIndex", &s_scrollIndex, CORVValue(0.0)},
        {"SortColIndex", &s_sortColIndex, CORVValue(-1)},
        {"TotalGroupWidth", &s_totalGroupWidth, CORVValue(0)},
        {"FontSize", &s_fontSize, CORVValue(2)},
        {"TotalHeaderWidth", &s_totalHeaderWidth, CORVValue(0)},
        {"dragHeaderWidthIndex", &s_dragHeaderWidthIndex, CORVValue(-1)},
        {"TotalRowHeight", &s_totalRowHeight, CORVValue(0)},
        {"HeaderHeight", &s_headerHeight, CORVValue(40)},
        {"RowHeight", &s_rowHeight, CORVValue(20)},
        {"rcRect", &s_rcRect, CORVValue(ORV::Rect(0, 0, 100, 20))},
        {"ContentRect", &s_contentRect, CORVValue(ORV::Rect(0, 0, 0, 0))},
        {"RowBgRect", &s_rowBgRect, CORVValue(ORV::Rect(0, 0, 0, 0))},
        {"TextHorType", &s_textHorType, CORVValue(1)},
        {"TextVerType", &s_textVerType, CORVValue(1)},
        {"DealColor", &s_dealColor, CORVValue(ORV::Color(0, 255, 0, 255))},
        {"TotalColor", &s_totalColor, CORVValue(ORV::Color(255, 255, 0, 255))},
        {"SplitColor", &s_splitColor, CORVValue(ORV::Color(45, 79, 154, 255))},
        {"FontColor", &s_fontColor, CORVValue(ORV::Color(255, 255, 255, 255))},
        {"SelRectColor", &s_selRectColor, CORVValue(ORV::Color(250, 223, 38, 255))},
        {"SelRectImg", &s_selRectImg, CORVValue("")},
        {"CanDrag", &s_canDrag, CORVValue(false)},
        {"AutoHideScroll", &s_autoHideScroll, CORVValue(false)},
        {"DragMove", &s_dragMove, CORVValue(true)},
        {"LDown", &s_lDown, CORVValue(false)},
        {"PositiveSort", &s_positiveSort, CORVValue(false)},
        {"DrawColor", &s_drawColor, CORVValue(true)},
        {"ContentDrawColor", &s_contentDrawColor, CORVValue(true)},
        {"dragHeaderArea", &s_dragHeaderArea, kNone, ORV::DeleteObjectVarValue, ORV::CopyObjectVarValue},
        {"dragArea", &s_dragArea, kNone, ORV::DeleteObjectVarValue, ORV::CopyObjectVarValue},
        {"areaHeaderTemplate", &s_areaHeaderTemplate, kNone, ORV::DeleteObjectVarValue, ORV::CopyObjectVarValue},
        {"areaHeaderUnitTemplate", &s_areaHeaderUnitTemplate, kNone, ORV::DeleteObjectVarValue,
         ORV::CopyObjectVarValue},
        {"areaContentTemplate", &s_areaContentTemplate, kNone, ORV::DeleteObjectVarValue, ORV::CopyObjectVarValue},
        {"areaHeaderGroupTemplate", &s_areaHeaderGroupTemplate, kNone, ORV::DeleteObjectVarValue,
         ORV::CopyObjectVarValue},
        {"vScrollBar", &s_vScrollBar, kNone, ORV::DeleteObjectVarValue, ORV::CopyObjectVarValue},
        {"hScrollBar", &s_hScrollBar, kNone, ORV::DeleteObjectVarValue, ORV::CopyObjectVarValue},
        {"vecHeaderWidth", &s_vecHeaderWidth, kNone, ORV::DeleteVarValue<std::vector<int64_t>>,
         ORV::CopyVarValue<std::vector<int64_t>>},
        {"vecRow", &s_vecRow, kNone, DeleteRowListVarValue, CopyRowListVarValue},
        {"vecGroupArea", &s_vecGroupArea, kNone, DeleteGroupListVarValue, CopyOwnedRecords<tagHeaderGroup>},
        {"vecHeaderArea", &s_vecHeaderArea, kNone, DeleteColumnListVarValue, CopyOwnedRecords<tagHeaderItem>},
        {"Fonty", &s_fonty, kNone, ORV::DeleteVarValue<ORV::ORVFont>, ORV::CopyVarValue<ORV::ORVFont>},
    };
    return vars;
}

#define ORV_KC_CLASS CORVTextList

namespace {

const ORV::MemberVarList& s_textListVars = CORVTextList::MemberVars();


using TL = CORVTextList;

const ORV::ScriptTable<CORVTextList> s_textListScripts{
    ORV_KC_TEXTLIST_METHODS(ORV_KC_SCRIPT)
    {"OnKeyUp", ORV::script<&TL::CallOnKeyUp>},
    {"OnMouseOut", ORV::script<&TL::CallOnMouseOut>},
    {"OnMouseMove", ORV::script<&TL::CallOnMouseMove>},
};

}  // namespace

CORVTextList& CORVTextList::operator=(const ORV::CCtrlBase& control) {
    CORVCtrl::operator=(control);
    return *this;
}

CORVTextList::~CORVTextList() = default;

StrWrapper CORVTextList::GetTypeName() { return StrWrapper("ORVTextList"); }

// ---- member variables ----

int CORVTextList::Int(int index) { return ORV::ReadMemberVar(m_handle, index).AsInt(); }
// The list's double variables are its scroll offsets, which a script may set to any number: they
// read as pixels within the 32-bit range (negated, still within it), NaN as 0.
double CORVTextList::Double(int index) {
    const double value = ORV::ReadMemberVar(m_handle, index).AsDouble();
    return std::isnan(value) ? 0.0 : std::clamp(value, double{-INT32_MAX}, double{INT32_MAX});
}
bool CORVTextList::Bool(int index) { return ORV::ReadMemberVar(m_handle, index).AsBool(); }
void CORVTextList::Set(int index, const CORVValue& value) { ORV::WriteMemberVar(m_handle, index, value); }
ORV::Color CORVTextList::ColorVar(int index) { return ORV::ReadMemberVar(m_handle, index).AsColor(); }
ORV::Rect CORVTextList::RectVar(int index) { return ORV::ReadMemberVar(m_handle, index).AsRect(); }

int* CORVTextList::PlainVarIndex(const char* name) {
    static const NamedVar kNamedVars[] = {
    {"Index", &s_index}, {"SelectIndex", &s_selectIndex}, {"LockedColCount", &s_lockedColCount},
    {"HScrollIndex2", &s_hScrollIndex2}, {"DownPositionX", &s_downPositionX},
    {"DragLimitWidth", &s_dragLimitWidth}, {"OldWidth", &s_oldWidth}, {"HorPos", &s_horPos},
    {"ScrollIndex", &s_scrollIndex}, {"SortColIndex", &s_sortColIndex},
    {"TotalGroupWidth", &s_totalGroupWidth}, {"FontSize", &s_fontSize},
    {"TotalHeaderWidth", &s_totalHeaderWidth}, {"dragHeaderWidthIndex", &s_dragHeaderWidthIndex},
    {"TotalRowHeight", &s_totalRowHeight}, {"HeaderHeight", &s_headerHeight},
    {"RowHeight", &s_rowHeight}, {"rcRect", &s_rcRect}, {"ContentRect", &s_contentRect},
    {"RowBgRect", &s_rowBgRect}, {"TextHorType", &s_textHorType}, {"TextVerType", &s_textVerType},
    {"DealColor", &s_dealColor}, {"TotalColor", &s_totalColor}, {"SplitColor", &s_splitColor},
    {"FontColor", &s_fontColor}, {"SelRectColor", &s_selRectColor}, {"SelRectImg", &s_selRectImg},
    {"CanDrag", &s_canDrag}, {"AutoHideScroll", &s_autoHideScroll}, {"DragMove", &s_dragMove},
    {"LDown", &s_lDown}, {"PositiveSort", &s_positiveSort}, {"DrawColor", &s_drawColor},
    {"ContentDrawColor", &s_contentDrawColor},
};
    for (const NamedVar& var : kNamedVars)
        if (std::string(var.name) == name) return var.index;
    return nullptr;
}

void CORVTextList::WriteVar(const char* name, const CORVValue& value) {
    if (int* index = PlainVarIndex(name)) Set(*index, value);
}
CORVValue CORVTextList::ReadVar(const char* name) {
    int* index = PlainVarIndex(name);
    return index ? ORV::ReadMemberVar(m_handle, *index) : CORVValue();
}

CArea* CORVTextList::MemberVar_dragHeaderArea(bool create) {
    return ORV::AccessPointerVar<CArea>(m_handle, s_dragHeaderArea, create);
}
CArea* CORVTextList::MemberVar_dragArea() { return ORV::AccessPointerVar<CArea>(m_handle, s_dragArea); }
CArea* CORVTextList::MemberVar_areaHeaderTemplate(bool create) {
    return ORV::AccessPointerVar<CArea>(m_handle, s_areaHeaderTemplate, create);
}
CArea* CORVTextList::MemberVar_areaHeaderUnitTemplate(bool create) {
    return ORV::AccessPointerVar<CArea>(m_handle, s_areaHeaderUnitTemplate, create);
}
CArea* CORVTextList::MemberVar_areaContentTemplate(bool create) {
    return ORV::AccessPointerVar<CArea>(m_handle, s_areaContentTemplate, create);
}
CArea* CORVTextList::MemberVar_areaHeaderGroupTemplate(bool create) {
    return ORV::AccessPointerVar<CArea>(m_handle, s_areaHeaderGroupTemplate, create);
}
ORV::CCtrlBase* CORVTextList::MemberVar_vScrollBar(bool create) {
    return ORV::AccessPointerVar<ORV::CCtrlBase>(m_handle, s_vScrollBar, create);
}
ORV::CCtrlBase* CORVTextList::MemberVar_hScrollBar(bool create) {
    return ORV::AccessPointerVar<ORV::CCtrlBase>(m_handle, s_hScrollBar, create);
}
std::vector<int64_t>* CORVTextList::MemberVar_vecHeaderWidth(bool create) {
    return ORV::AccessPointerVar<std::vector<int64_t>>(m_handle, s_vecHeaderWidth, create);
}
TextRowList* CORVTextList::MemberVar_vecRow(bool create) {
    return ORV::AccessPointerVar<TextRowList>(m_handle, s_vecRow, create);
}
GroupList* CORVTextList::MemberVar_vecGroupArea(bool create) {
    return ORV::AccessPointerVar<GroupList>(m_handle, s_vecGroupArea, create);
}
ColumnList* CORVTextList::MemberVar_vecHeaderArea(bool create) {
    return ORV::AccessPointerVar<ColumnList>(m_handle, s_vecHeaderArea, create);
}
ORV::ORVFont* CORVTextList::MemberVar_Fonty(bool create) {
    return ORV::AccessPointerVar<ORV::ORVFont>(m_handle, s_fonty, create);
}

// ---- creation ----

void CORVTextList::finishCreate(CArea) {
    const struct {
        const char* prop;
        int* var;
    } copies[] = {{"iHeaderHeight", &s_headerHeight}, {"iRowHeight", &s_rowHeight},
                  {"FontColor", &s_fontColor},         {"FontSize", &s_fontSize},
                  {"bDrawColor", &s_drawColor},        {"bContentDrawColor", &s_contentDrawColor},
                  {"sSelRectColor", &s_selRectColor},  {"sSelRectImage", &s_selRectImg}};
    for (const auto& copy : copies) Set(*copy.var, GetPropValue(StrWrapper(copy.prop)));
    // Colour properties arrive as texts; the painter reads colours.
    Set(s_fontColor, CORVValue(ORV::ReadMemberVar(m_handle, s_fontColor).AsColor()));
    Set(s_selRectColor, CORVValue(ORV::ReadMemberVar(m_handle, s_selRectColor).AsColor()));

    ORV::ORVFont* font = MemberVar_Fonty();
    font->SetTo(StrWrapper("宋体"), 14, 150, 150, 150, 255, false, false, false, true, 1, 1);
    font->SetFontSize(Int(s_fontSize));
    font->SetFontColor(ColorVar(s_fontColor));
    font->SetHorAlign(Int(s_textHorType));
    font->SetVerAlign(Int(s_textVerType));

    *MemberVar_areaHeaderTemplate() = GetArea(StrWrapper("header"), 6);
    *MemberVar_areaHeaderUnitTemplate() = GetArea(StrWrapper("headerUnit"), 6);
    *MemberVar_areaContentTemplate() = GetArea(StrWrapper("content"), 6);
    *MemberVar_areaHeaderGroupTemplate() = GetArea(StrWrapper("headerGroup"), 6);

    ORV::CCtrlBase* self = GetCtrlBase();
    if (!self) return;
    *MemberVar_vScrollBar() = self->GetFirstControlBaseByType(StrWrapper("ORVScrollBar"));
    *MemberVar_hScrollBar() = self->GetFirstControlBaseByType(StrWrapper("ORVHScrollBar"));
    const ORV::CCtrlBase me(m_handle);
    if (ORV::CCtrlBase* bar = MemberVar_vScrollBar(); Bound(bar)) {
        bar->SetEventHandle(CORVScrollBar::kScrolledEvent, self->GetFunctionHandle(StrWrapper("ScrollEvent")), true,
                            CORVValue(m_handle));
        WithBar<CORVScrollBar>(bar, [&](CORVScrollBar& object) { object.SetOwnerCtrl(me); });
    }
    if (ORV::CCtrlBase* bar = MemberVar_hScrollBar(); Bound(bar)) {
        bar->SetEventHandle(CORVHScrollBar::kScrolledEvent, self->GetFunctionHandle(StrWrapper("HScrollEvent")), true,
                            CORVValue(m_handle));
        WithBar<CORVHScrollBar>(bar, [&](CORVHScrollBar& object) { object.SetOwnerCtrl(me); });
    }
}

void CORVTextList::CallOnKeyUp(int key, int repeat, int flags) { OnKeyUp(key, repeat, flags); }
void CORVTextList::CallOnMouseOut(int x, int y) { OnMouseOut(x, y); }
void CORVTextList::CallOnMouseMove(int x, int y) { OnMouseMove(x, y); }

void CORVTextList::CreateDemoData() {
    SetPropValue(StrWrapper("headerItemColor"), CORVValue("0x00ff0000"), true);
    SetPropValue(StrWrapper("headerColor"), CORVValue("0xff00ff00"), true);
    SetTextAlignType(0, 1);
    for (int i = 0; i < 7; ++i) InsertColumn(StrWrapper("Header" + std::to_string(i)), 100);
    AppendRows(20);
    for (uint64_t i = 0; i < 20; ++i)
        for (uint64_t j = 0; j < 7; ++j)
            SetMyText(i, j, StrWrapper(std::to_string(i) + std::to_string(j)), StrWrapper(""));
}

void CORVTextList::SetData(const StrWrapper&) {
    tagRow& row = AppendRow();
    const size_t count = MemberVar_vecHeaderWidth()->size();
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

ORV_FLAT_NEW_DELETE(TextList, CORVTextList)

namespace {

// The group functions act only on an address of one of this list's live groups, so they are
// written by hand.
void FlatInsertGroupColumn(CORVTextList* list, ORVEngineHandle* group, const ORVStrRecord* title, uint64_t width) {
    if (list->IsOwnGroupHandle(group)) list->InsertGroupColumn(InArea(group), InText(title), width);
}

void FlatSetGroupVisible(CORVTextList* list, ORVEngineHandle* group, int32_t visible) {
    if (list->IsOwnGroupHandle(group)) list->SetGroupVisible(InArea(group), InBool(visible));
}

}  // namespace

#define ORV_KC_PREFIX TextList
ORV_KC_TEXTLIST_METHODS(ORV_KC_FLAT)
#undef ORV_KC_PREFIX

#undef ORV_KC_CLASS

// A null cell (GetCell out of range) does nothing; the getters then write the empty text.
template <>
inline constexpr bool ORV::flat::kNullObjectDoesNothing<CCellData> = true;

#define ORV_KC_CLASS CCellData
#define ORV_KC_PREFIX TextListCell
ORV_KC_CELLDATA_METHODS(ORV_KC_FLAT)
#undef ORV_KC_PREFIX
#undef ORV_KC_CLASS
