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
#include "orv/Components.h"
#include "orv/JsCppAPIs.h"
#include "orv/ScriptFunction.h"

using ORV::CArea;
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

namespace {

const ORV::MemberVarList& s_textListVars = CORVTextList::MemberVars();

// The process-wide counter of group ids (shared by every text list).
int64_t s_groupIdCounter = 0;

using TL = CORVTextList;

const ORV::ScriptTable<CORVTextList> s_textListScripts{
    {"GetSelectedIndex", ORV::script<&TL::GetSelectedIndex>},
    {"GetColumnWidth", ORV::script<&TL::GetColumnWidth>},
    {"GetNewIndexByOldIndex", ORV::script<&TL::GetNewIndexByOldIndex>},
    {"GetOldIndex", ORV::script<&TL::GetOldIndex>},
    {"GetColumnCount", ORV::script<&TL::GetColumnCount>},
    {"GetRowCount", ORV::script<&TL::GetRowCount>},
    {"SwitchCol", ORV::script<&TL::SwitchCol>},
    {"SwapRow", ORV::script<&TL::SwapRow>},
    {"SetCanDrag", ORV::script<&TL::SetCanDrag>},
    {"SetBgDrawColor", ORV::script<&TL::SetBgDrawColor>},
    {"SetHeaderBgImage", ORV::script<&TL::SetHeaderBgImage>},
    {"SetBgImage", ORV::script<&TL::SetBgImage>},
    {"SetContentBgImage", ORV::script<&TL::SetContentBgImage>},
    {"SetHeaderItemBgImage", ORV::script<&TL::SetHeaderItemBgImage>},
    {"SetCellBgImage", ORV::script<&TL::SetCellBgImage>},
    {"SetCellTextAlignType", ORV::script<&TL::SetCellTextAlignType>},
    {"SetCellBgColor", ORV::script<&TL::SetCellBgColor>},
    {"SetCellTextColor", ORV::script<&TL::SetCellTextColor>},
    {"SetFontSize", ORV::script<&TL::SetFontSize>},
    {"SetCellFontSize", ORV::script<&TL::SetCellFontSize>},
    {"SetTextAlignType", ORV::script<&TL::SetTextAlignType>},
    {"SetHeaderHeight", ORV::script<&TL::SetHeaderHeight>},
    {"SetRowHeight", ORV::script<&TL::SetRowHeight>},
    {"SetRowHeightByIndex", ORV::script<&TL::SetRowHeightByIndex>},
    {"SetBgColor", ORV::script<&TL::SetBgColor>},
    {"SetSelectColor", ORV::script<&TL::SetSelectColor>},
    {"SetSelectImage", ORV::script<&TL::SetSelectImage>},
    {"SetColumnWidth", ORV::script<&TL::SetColumnWidth>},
    {"RemoveColumnByIndex", ORV::script<&TL::RemoveColumnByIndex>},
    {"SetScrollAutoHide", ORV::script<&TL::SetScrollAutoHide>},
    {"SetHeaderItemBgColor", ORV::script<&TL::SetHeaderItemBgColor>},
    {"SetHeaderBgColor", ORV::script<&TL::SetHeaderBgColor>},
    {"SetLockedColCount", ORV::script<&TL::SetLockedColCount>},
    {"SetDealColor", ORV::script<&TL::SetDealColor>},
    {"SetTotalColor", ORV::script<&TL::SetTotalColor>},
    {"SetMyText", ORV::script<&TL::SetMyText>},
    {"SetGraphic", ORV::script<&TL::SetGraphic>},
    {"InsertColumn", ORV::script<&TL::InsertColumn>},
    {"SetHeaderItemTextColor", ORV::script<&TL::SetHeaderItemTextColor>},
    {"SetHeaderItemText", ORV::script<&TL::SetHeaderItemText>},
    {"SetHeaderItemBgColorByIndex", ORV::script<&TL::SetHeaderItemBgColorByIndex>},
    {"InsertColumnByIndex", ORV::script<&TL::InsertColumnByIndex>},
    {"RemoveAllItems", ORV::script<&TL::RemoveAllItems>},
    {"RemoveItemByIndex", ORV::script<&TL::RemoveItemByIndex>},
    {"HideScrollBar", ORV::script<&TL::HideScrollBar>},
    {"OnKeyUp", ORV::script<&TL::CallOnKeyUp>},
    {"mouseUp", ORV::script<&TL::mouseUp>},
    {"drawGraphics", ORV::script<&TL::drawGraphics>},
    {"scrollMouseMoveOut", ORV::script<&TL::scrollMouseMoveOut>},
    {"HideScroll", ORV::script<&TL::HideScroll>},
    {"OnMouseOut", ORV::script<&TL::CallOnMouseOut>},
    {"OnMouseMove", ORV::script<&TL::CallOnMouseMove>},
    {"wheelEvent", ORV::script<&TL::wheelEvent>},
    {"ReSize", ORV::script<static_cast<void (TL::*)()>(&TL::ReSize)>},
    {"SetData", ORV::script<&TL::SetData>},
    {"ScrollEvent", ORV::script<&TL::ScrollEvent>},
    {"HScrollEvent", ORV::script<&TL::HScrollEvent>},
    {"CreateDemoData", ORV::script<&TL::CreateDemoData>},
    {"bgMouseUp", ORV::script<&TL::bgMouseUp>},
    {"HeaderUnitMouseDown", ORV::script<&TL::HeaderUnitMouseDown>},
    {"HeaderUnitMouseMove", ORV::script<&TL::HeaderUnitMouseMove>},
    {"HeaderUnitMouseUp", ORV::script<&TL::HeaderUnitMouseUp>},
    {"finishCreate", ORV::script<&TL::finishCreate>},
    {"InsertGroup", ORV::script<&TL::InsertGroup>},
    {"InsertGroupColumn", ORV::script<&TL::InsertGroupColumn>},
    {"SetSplitLineColor", ORV::script<&TL::SetSplitLineColor>},
    {"SetGroupColumnWidth", ORV::script<&TL::SetGroupColumnWidth>},
    {"SetGroupBgImage", ORV::script<&TL::SetGroupBgImage>},
    {"SetColumnVisibleByIndex", ORV::script<&TL::SetColumnVisibleByIndex>},
    {"SetGroupVisible", ORV::script<&TL::SetGroupVisible>},
    {"SetCellText", ORV::script<&TL::SetCellText>},
    {"bgMouseDbClick", ORV::script<&TL::bgMouseDbClick>},
    {"RemoveGroupByIndex", ORV::script<&TL::RemoveGroupByIndex>},
    {"RemoveGroupColumnByIndex", ORV::script<&TL::RemoveGroupColumnByIndex>},
};


// A header edge zone is 5 pixels wide, bounds included.
constexpr int kEdge = 5;
// A header move starts after more than 10 pixels.
constexpr int kMoveSlop = 10;
// A percent bar leaves the cell's last 50 pixels to the text.
constexpr int kPercentTextRoom = 50;
// The most rows a list holds: 16,777,216, each with its cells. (The row count is answered as a
// 32-bit int, but 2^31 rows would take terabytes: a count up to there would allocate without
// bound before the memory ran out.)
constexpr uint64_t kMaxRows = uint64_t{1} << 24;

int ClampToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}
int ClampHeight(uint64_t value) { return static_cast<int>(std::min<uint64_t>(value, INT_MAX)); }

// The bar's own object of a kernel bar control, bound for the call of f.
template <class Bar, class F>
void WithBar(const ORV::CCtrlBase* bar, F&& f) {
    if (bar) ORV::WithSibling<Bar>(bar->GetJSObject(), std::forward<F>(f));
}

bool Bound(const ORV::CCtrlBase* bar) { return bar && bar->GetJSObject().IsNotNull(); }
bool Bound(const CArea* area) { return area && area->GetJSObject().IsNotNull(); }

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

// ---- shared steps ----

double CORVTextList::WidthOf(const CArea& area) {
    CRelativeLayout* layout = const_cast<CArea&>(area).GetLayout(m_handle, false);
    return layout ? layout->GetWidthValue() : 0;
}
void CORVTextList::SetWidthOf(CArea& area, double width) {
    if (CRelativeLayout* layout = area.GetLayout(m_handle, true)) layout->SetWidthValue(width);
}

int CORVTextList::ColumnPosition(uint64_t column) {
    const ColumnList* columns = MemberVar_vecHeaderArea(false);
    if (!columns) return -1;
    for (size_t i = 0; i < columns->Count(); ++i)
        if (columns->items[i]->index >= 0 && static_cast<uint64_t>(columns->items[i]->index) == column)
            return static_cast<int>(i);
    return -1;
}

CArea* CORVTextList::ColumnArea(uint64_t column) {
    const int p = ColumnPosition(column);
    return p < 0 ? nullptr : &MemberVar_vecHeaderArea()->items[p]->area;
}

tagHeaderGroup* CORVTextList::GroupOf(const CArea& area) {
    if (area.GetJSObject().IsNull()) return nullptr;
    if (GroupList* groups = MemberVar_vecGroupArea(false))
        for (tagHeaderGroup* group : groups->items)
            if (group->area.GetJSObject() == area.GetJSObject()) return group;
    return nullptr;
}

tagHeaderGroup* CORVTextList::GroupHolding(const tagHeaderItem* column) {
    if (GroupList* groups = MemberVar_vecGroupArea(false))
        for (tagHeaderGroup* group : groups->items)
            if (std::find(group->columns.begin(), group->columns.end(), column) != group->columns.end()) return group;
    return nullptr;
}

// The places of the group's columns in the header list, from the last to the first.
std::vector<size_t> CORVTextList::PositionsOf(const tagHeaderGroup& group) {
    const std::vector<tagHeaderItem*>& columns = MemberVar_vecHeaderArea()->items;
    std::vector<size_t> positions;
    for (size_t k = 0; k < columns.size(); ++k)
        if (std::find(group.columns.begin(), group.columns.end(), columns[k]) != group.columns.end())
            positions.push_back(k);
    std::reverse(positions.begin(), positions.end());
    return positions;
}

int64_t CORVTextList::GetGroupId(uint64_t position) {
    GroupList* groups = MemberVar_vecGroupArea(false);
    const tagHeaderGroup* group = groups ? groups->At(position) : nullptr;
    return group ? group->id : -1;
}

bool CORVTextList::IsOwnGroupHandle(const void* address) {
    if (!address) return false;
    if (GroupList* groups = MemberVar_vecGroupArea(false))
        for (tagHeaderGroup* group : groups->items)
            if (ORV::CObjectBase().GetHandleObject(group->area.GetJSObject()) == address) return true;
    return false;
}

// The painted width of the columns that show: a column shows while its area does and, for a
// group column, while its group does.
int CORVTextList::ColumnsWidth() {
    const ColumnList* columns = MemberVar_vecHeaderArea(false);
    const std::vector<int64_t>* widths = MemberVar_vecHeaderWidth(false);
    if (!columns || !widths) return 0;
    int64_t sum = 0;
    for (size_t k = 0; k < columns->Count() && k < widths->size(); ++k) {
        tagHeaderItem* column = columns->items[k];
        if (!column->area.IsVisible(m_handle)) continue;
        if (column->inGroup) {
            const tagHeaderGroup* group = GroupHolding(column);
            if (group && !group->area.IsVisible(m_handle)) continue;
        }
        sum += static_cast<int32_t>((*widths)[k]);
    }
    return ClampToInt(sum);
}

int CORVTextList::GroupsWidth() {
    int64_t sum = 0;
    if (GroupList* groups = MemberVar_vecGroupArea(false))
        for (tagHeaderGroup* group : groups->items)
            if (group->area.IsVisible(m_handle)) sum += ORV::Truncated(WidthOf(group->area));
    return ClampToInt(sum);
}

void CORVTextList::UpdateTotals() {
    const TextRowList* rows = MemberVar_vecRow(false);
    const int rowsHeight = rows ? ClampToInt(rows->TotalHeight()) : 0;
    const int columnsWidth = ColumnsWidth();
    const int groupsWidth = GroupsWidth();
    const bool changed = Int(s_totalRowHeight) != rowsHeight || Int(s_totalHeaderWidth) != columnsWidth ||
                         Int(s_totalGroupWidth) != groupsWidth;
    Set(s_totalRowHeight, CORVValue(rowsHeight));
    Set(s_totalHeaderWidth, CORVValue(columnsWidth));
    Set(s_totalGroupWidth, CORVValue(groupsWidth));
    // Once laid out, the bars follow the content at once.
    if (changed && RectVar(s_contentRect).GetHeight() > 0) UpdateBars();
}

// Steps 3 and 4 of the layout: the bars' documents, visible lengths and positions. Bars that
// hide themselves keep the visibility they had.
void CORVTextList::UpdateBars() {
    const ORV::Rect content = RectVar(s_contentRect);
    ORV::CCtrlBase* vBar = MemberVar_vScrollBar(false);
    ORV::CCtrlBase* hBar = MemberVar_hScrollBar(false);
    const bool autoHide = Bool(s_autoHideScroll);
    if (Bound(vBar)) {
        int h = 0;
        if (Bound(hBar))
            if (CRelativeLayout* layout = hBar->GetLayout()) h = ORV::Truncated(layout->GetHeightValue());
        const bool shown = vBar->IsVisible();
        WithBar<CORVScrollBar>(vBar, [&](CORVScrollBar& bar) {
            bar.SetScrollInfo(Int(s_totalRowHeight), ORV::ClampedToInt(int64_t{content.GetHeight()} - h),
                              -ORV::Truncated(Double(s_scrollIndex)));
        });
        if (autoHide && !shown) vBar->SetVisible(false);
    }
    if (Bound(hBar)) {
        const GroupList* groups = MemberVar_vecGroupArea(false);
        const int document = groups && groups->Count() > 0 ? Int(s_totalGroupWidth) : Int(s_totalHeaderWidth);
        const bool shown = hBar->IsVisible();
        WithBar<CORVHScrollBar>(hBar, [&](CORVHScrollBar& bar) {
            bar.SetScrollInfo(document, content.GetWidth(), -ORV::Truncated(Double(s_hScrollIndex2)));
        });
        if (autoHide && !shown) hBar->SetVisible(false);
    }
}

// Locked columns stay at their place, the others move left by offset.
void CORVTextList::PlaceHeaderColumns(double offset) {
    CArea* header = MemberVar_areaHeaderTemplate(false);
    if (!Bound(header)) return;
    const int locked = Int(s_lockedColCount);
    const int count = header->GetChildAreaCount(m_handle);
    double sum = 0;
    for (int i = 0; i < count; ++i) {
        CArea child = header->GetChildAreaByIndex(m_handle, i, 3);
        CRelativeLayout* layout = child.GetLayout(m_handle, true);
        if (!layout) continue;
        layout->SetHorValue(i < locked ? sum : sum - offset);
        sum += layout->GetWidthValue();
    }
    header->ReSize(m_handle);
}

tagRow CORVTextList::MakeRow() {
    CArea* header = MemberVar_areaHeaderTemplate();
    const size_t n = MemberVar_vecHeaderArea()->Count();
    const uint32_t fontSize = static_cast<uint32_t>(Int(s_fontSize));
    tagRow row;
    row.height = std::max(0, Int(s_rowHeight));
    row.cells.resize(n);
    for (size_t j = 0; j < n; ++j) {
        CCellData& cell = row.cells[j];
        cell.columnKey = j;
        cell.fontSize = fontSize;
        cell.area = CArea(*header);  // a wrapper of the header, never owning it
    }
    return row;
}

void CORVTextList::ShowBars(bool visible) {
    if (ORV::CCtrlBase* bar = MemberVar_vScrollBar(false); Bound(bar)) bar->SetVisible(visible);
    if (ORV::CCtrlBase* bar = MemberVar_hScrollBar(false); Bound(bar)) bar->SetVisible(visible);
}

void CORVTextList::SetScrollBarPos(int pos) {
    WithBar<CORVScrollBar>(MemberVar_vScrollBar(false), [&](CORVScrollBar& bar) { bar.SetScrollPos(pos); });
}

void CORVTextList::EraseCellsAt(size_t position) {
    TextRowList* rows = MemberVar_vecRow(false);
    if (!rows) return;
    for (size_t r = 0; r < rows->Count(); ++r) {
        std::vector<CCellData>& cells = rows->Row(r)->cells;
        if (position < cells.size()) cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(position));
    }
}

// Takes the record and the width at position out of their lists and frees the record.
void CORVTextList::EraseColumnAt(size_t position) {
    ColumnList* columns = MemberVar_vecHeaderArea();
    std::vector<int64_t>* widths = MemberVar_vecHeaderWidth();
    if (position < widths->size()) widths->erase(widths->begin() + static_cast<std::ptrdiff_t>(position));
    if (position < columns->Count()) {
        tagHeaderItem* column = columns->items[position];
        columns->items.erase(columns->items.begin() + static_cast<std::ptrdiff_t>(position));
        if (GroupList* groups = MemberVar_vecGroupArea(false))
            for (tagHeaderGroup* group : groups->items)
                std::erase(group->columns, column);
        delete column;
    }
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

// ---- rows and cells ----

int CORVTextList::GetRowCount() { return static_cast<int>(MemberVar_vecRow()->Count()); }
int CORVTextList::GetSelectedIndex() { return Int(s_selectIndex); }

CCellData* CORVTextList::GetCell(uint64_t row, uint64_t position) {
    const TextRowList* rows = MemberVar_vecRow(false);
    tagRow* found = rows ? rows->Row(row) : nullptr;
    if (!found || position >= found->cells.size()) return nullptr;
    return &found->cells[position];
}

tagRow& CORVTextList::AppendRow() {
    TextRowList* rows = MemberVar_vecRow();
    tagRow& row = rows->Append(MakeRow());
    UpdateTotals();
    return row;
}

void CORVTextList::AppendRows(uint64_t count) {
    TextRowList* rows = MemberVar_vecRow();
    // A count that would take the list past kMaxRows is refused before anything is allocated.
    if (count > kMaxRows - std::min<uint64_t>(rows->Count(), kMaxRows)) return;
    const tagRow model = MakeRow();
    rows->Reserve(rows->Count() + count);
    for (uint64_t i = 0; i < count; ++i) rows->Append(model);
    UpdateTotals();
}

void CORVTextList::RemoveItemByIndex(uint64_t row) {
    TextRowList* rows = MemberVar_vecRow();
    if (row >= rows->Count()) return;
    rows->Remove(row);
    const int selected = Int(s_selectIndex);
    if (selected >= 0 && static_cast<uint64_t>(selected) == row)
        Set(s_selectIndex, CORVValue(-1));
    else if (selected >= 0 && static_cast<uint64_t>(selected) > row)
        Set(s_selectIndex, CORVValue(selected - 1));
    UpdateTotals();
    ReSize();
    ReDraw();
}

void CORVTextList::RemoveAllItems() {
    MemberVar_vecRow()->Clear();
    MemberVar_vecGroupArea()->Clear();
    Set(s_selectIndex, CORVValue(-1));
    UpdateTotals();
    ReSize();
    ReDraw();
}

void CORVTextList::SwapRow(uint64_t a, uint64_t b) {
    TextRowList* rows = MemberVar_vecRow();
    if (a >= rows->Count() || b >= rows->Count()) return;
    rows->Swap(a, b);
    const int selected = Int(s_selectIndex);
    if (selected >= 0 && static_cast<uint64_t>(selected) == a)
        Set(s_selectIndex, CORVValue(static_cast<int>(b)));
    else if (selected >= 0 && static_cast<uint64_t>(selected) == b)
        Set(s_selectIndex, CORVValue(static_cast<int>(a)));
    ReDraw();
}

void CORVTextList::SetRowHeight(uint64_t height) {
    MemberVar_vecRow()->SetAllHeights(ClampHeight(height));
    UpdateTotals();
    ReDraw();
}

void CORVTextList::SetRowHeightByIndex(uint64_t row, uint64_t height) {
    TextRowList* rows = MemberVar_vecRow();
    if (row >= rows->Count()) return;
    rows->SetHeight(row, ClampHeight(height));
    UpdateTotals();
}

void CORVTextList::SetCellText(uint64_t row, uint64_t position, const StrWrapper& text, const StrWrapper& color) {
    if (CCellData* cell = GetCell(row, position)) {
        cell->text = text;
        if (!color.IsEmpty()) cell->textColor = color;
    }
}
void CORVTextList::SetCellTextColor(uint64_t row, uint64_t position, const StrWrapper& color) {
    if (CCellData* cell = GetCell(row, position)) cell->textColor = color;
}
void CORVTextList::SetCellBgColor(uint64_t row, uint64_t position, const StrWrapper& color) {
    if (CCellData* cell = GetCell(row, position)) cell->bgColor = color;
}
void CORVTextList::SetCellBgImage(uint64_t row, uint64_t position, const StrWrapper& path) {
    if (CCellData* cell = GetCell(row, position)) cell->bgImage = path;
}
void CORVTextList::SetCellTextAlignType(uint64_t row, uint64_t position, int horAlign, int verAlign) {
    if (CCellData* cell = GetCell(row, position)) cell->SetTextAlignType(horAlign, verAlign);
}
void CORVTextList::SetCellFontSize(uint64_t row, uint64_t position, uint64_t size) {
    if (CCellData* cell = GetCell(row, position)) cell->fontSize = static_cast<uint32_t>(size);
}

int CORVTextList::GetNewIndexByOldIndex(uint64_t row, uint64_t key) {
    const TextRowList* rows = MemberVar_vecRow(false);
    const tagRow* found = rows ? rows->Row(row) : nullptr;
    if (!found) return -1;
    for (size_t i = 0; i < found->cells.size(); ++i)
        if (found->cells[i].columnKey == key) return static_cast<int>(i);
    return -1;
}

// The cell that carries the key gets the text; a key that no cell carries does nothing (keys stay
// after column removals, so they may exceed the cell count).
void CORVTextList::SetMyText(uint64_t row, uint64_t key, const StrWrapper& text, const StrWrapper& color) {
    const int d = GetNewIndexByOldIndex(row, key);
    if (d < 0) return;
    SetCellText(row, static_cast<uint64_t>(d), text, color);
}

void CORVTextList::SetGraphic(uint64_t row, uint64_t key, const StrWrapper& percent, const StrWrapper& color) {
    const int d = GetNewIndexByOldIndex(row, key);
    if (d < 0) return;
    if (CCellData* cell = GetCell(row, static_cast<uint64_t>(d))) cell->percent = percent;
    SetColumnWidth(static_cast<uint64_t>(d), 200);
    if (CCellData* cell = GetCell(row, static_cast<uint64_t>(d))) cell->SetTextAlignType(2, 1);
    SetCellText(row, static_cast<uint64_t>(d), percent, color);
}

// ---- appearance ----

void CORVTextList::SetFontSize(uint64_t size) {
    const int value = static_cast<int>(size);
    SetPropValue(StrWrapper("FontSize"), CORVValue(value), true);
    Set(s_fontSize, CORVValue(value));
}
void CORVTextList::SetTextAlignType(int horAlign, int verAlign) {
    Set(s_textHorType, CORVValue(horAlign));
    Set(s_textVerType, CORVValue(verAlign));
}
void CORVTextList::SetBgColor(const StrWrapper& color) {
    SetPropValue(StrWrapper("contentColor"), CORVValue(color), true);
    ReDraw();
}
void CORVTextList::SetBgImage(const StrWrapper& path) { SetPropValue(StrWrapper("sBgImage"), CORVValue(path), true); }
void CORVTextList::SetBgDrawColor(bool drawColor) {
    SetPropValue(StrWrapper("bDrawColor"), CORVValue(drawColor), true);
}
void CORVTextList::SetContentBgImage(const StrWrapper& path) {
    SetPropValue(StrWrapper("sContentBgImage"), CORVValue(path), true);
}
void CORVTextList::SetSelectColor(const ORV::Color& color) {
    SetPropValue(StrWrapper("sSelRectColor"), CORVValue(color.ToString()), true);
    Set(s_selRectColor, CORVValue(color));
}
void CORVTextList::SetSelectImage(const StrWrapper& path) {
    SetPropValue(StrWrapper("sSelRectImage"), CORVValue(path), true);
    Set(s_selRectImg, CORVValue(path));
}
void CORVTextList::SetDealColor(const ORV::Color& color) { Set(s_dealColor, CORVValue(color)); }
void CORVTextList::SetTotalColor(const ORV::Color& color) { Set(s_totalColor, CORVValue(color)); }
void CORVTextList::SetSplitLineColor(const ORV::Color& color) { Set(s_splitColor, CORVValue(color)); }
void CORVTextList::SetScrollAutoHide(bool autoHide) { Set(s_autoHideScroll, CORVValue(autoHide)); }

// ---- painting ----

void CORVTextList::drawGraphics(ORV::CRender render, CArea) {
    render.SaveState();
    ORV::ORVFont* font = MemberVar_Fonty(false);
    const TextRowList* rows = MemberVar_vecRow(false);
    const std::vector<int64_t>* widthList = MemberVar_vecHeaderWidth(false);
    if (!font || !rows || !widthList) {
        render.RestoreState();
        return;
    }
    const int savedHor = font->GetHorAlign();
    const int savedVer = font->GetVerAlign();
    const int baseSize = Int(s_fontSize);
    const ORV::Color baseColor = ColorVar(s_fontColor);
    bool sizeChanged = false, colorChanged = false, horChanged = false, verChanged = false;
    bool firstVisibleRow = true;
    std::vector<int> lines;

    std::vector<int> w(widthList->size());
    for (size_t k = 0; k < w.size(); ++k) w[k] = static_cast<int32_t>((*widthList)[k] & 0xffffffff);
    const ORV::Rect rc = RectVar(s_contentRect);
    const double scroll = Double(s_scrollIndex);
    const double hScroll = Double(s_hScrollIndex2);
    const int selected = Int(s_selectIndex);
    const size_t locked = static_cast<size_t>(std::max(0, Int(s_lockedColCount)));
    const bool drawColor = Bool(s_drawColor);
    const bool contentDrawColor = Bool(s_contentDrawColor);
    const ORV::Color selColor = ColorVar(s_selRectColor);
    const StrWrapper selImage = ORV::ReadMemberVar(m_handle, s_selRectImg).AsString();
    const ORV::Rect rowBg = RectVar(s_rowBgRect);
    const ORV::Color totalColor = ColorVar(s_totalColor);
    const ORV::Color dealColor = ColorVar(s_dealColor);

    // Only the rows that can reach the content are visited: from the first that ends at or
    // below the scrolled top (one pixel early, for the truncation of the offset).
    const int64_t firstY = static_cast<int64_t>(scroll) - 1;
    for (size_t r = rows->FirstEndingAtOrBelow(firstY); r < rows->Count(); ++r) {
        const tagRow& row = *rows->Row(r);
        const int top = ORV::Truncated((rc.GetTop() + static_cast<double>(rows->Top(r))) - scroll);
        if (top > rc.GetBottom()) break;
        if (int64_t{top} + row.height < rc.GetTop()) continue;

        if (selected >= 0 && static_cast<size_t>(selected) == r) {
            ORV::Rect sel;
            sel.SetRect(rowBg.GetX(), top, rowBg.GetWidth(), rowBg.GetHeight());
            if (drawColor)
                render.FillRectWithColor(sel, selColor, 1);
            else if (!selImage.IsEmpty())
                render.DrawImage(sel, ORV::Rect(0, 0, sel.GetWidth(), sel.GetHeight()), selImage, 0);
        }

        // Locked columns do not scroll; the others are clipped to the right of them.
        int lockedRight = rc.GetLeft();
        int64_t x = 0;
        for (size_t k = 0; k < row.cells.size() && k < w.size(); ++k) {
            const CCellData& cell = row.cells[k];
            if (!cell.visible) continue;
            const int64_t offset = x;
            x += w[k];
            const bool isLocked = k < locked;
            const int left = isLocked ? ORV::ClampedToInt(rc.GetLeft() + offset)
                                      : ORV::Truncated((rc.GetLeft() + static_cast<double>(offset)) - hScroll);
            const int right = ORV::ClampedToInt(int64_t{left} + w[k]);
            if (isLocked) lockedRight = std::max(lockedRight, right);
            ORV::Rect clip = rc;
            if (!isLocked && locked > 0) clip.SetLeft(std::min(rc.GetRight(), std::max(rc.GetLeft(), lockedRight)));
            render.SetClipRect(clip);
            if (right < rc.GetLeft() || left > rc.GetRight()) continue;

            ORV::Rect cellRect;
            cellRect.SetRect(left, top, w[k], row.height);
            if (contentDrawColor && !cell.bgColor.IsEmpty()) {
                render.FillRect(cellRect, cell.bgColor, 1);
            } else if (!contentDrawColor && !cell.bgImage.IsEmpty()) {
                const ORV::ORVArray size = ORV::CJsCppAPIs::GetImageWH(cell.bgImage, GetSkinId());
                const int iw = size.GetCount() > 1 ? size[0].AsInt() : 0;
                const int ih = size.GetCount() > 1 ? size[1].AsInt() : 0;
                render.DrawImage(cellRect, ORV::Rect(0, 0, iw, ih), cell.bgImage, 1);
            }
            if (static_cast<int>(cell.fontSize) != baseSize) {
                sizeChanged = true;
                font->SetFontSize(static_cast<int>(cell.fontSize));
            } else if (sizeChanged) {
                sizeChanged = false;
                font->SetFontSize(baseSize);
            }
            if (!cell.textColor.IsEmpty()) {
                colorChanged = true;
                font->SetTextColor(cell.textColor);
            } else if (colorChanged) {
                colorChanged = false;
                font->SetFontColor(baseColor);
            }
            if (cell.horAlign != 3) {
                horChanged = true;
                font->SetHorAlign(cell.horAlign);
            } else if (horChanged) {
                horChanged = false;
                font->SetHorAlign(savedHor);
            }
            if (cell.verAlign != 3) {
                verChanged = true;
                font->SetVerAlign(cell.verAlign);
            } else if (verChanged) {
                verChanged = false;
                font->SetVerAlign(savedVer);
            }
            if (!cell.percent.IsEmpty()) {
                // A percent past 0 to 100 fills the bar or leaves it empty.
                const long p = std::clamp(std::strtol(cell.percent.GetText(), nullptr, 10), 0L, 100L);
                const int full = ORV::ClampedToInt(int64_t{w[k]} - kPercentTextRoom);
                ORV::Rect bar;
                bar.SetRect(left, top, full, row.height - 2);
                if (full > 0 && row.height > 2) render.FillRectWithColor(bar, totalColor, 0);
                const int filled = static_cast<int>(static_cast<double>(p) / 100.0 * full);
                bar.SetRect(left, top, filled, row.height - 2);
                if (filled > 0 && row.height > 2) render.FillRectWithColor(bar, dealColor, 0);
            }
            render.DrawORVText(cellRect, cell.text, *font);
            if (firstVisibleRow) lines.push_back(cellRect.GetRight());
        }
        firstVisibleRow = false;
    }
    render.SetClipRect(rc);
    for (const int line : lines)
        render.DrawLineWithColor(line, rc.GetTop(), line, rc.GetBottom(), ColorVar(s_splitColor), 1, 0);
    // The next paint starts from the control's own font.
    font->SetFontSize(baseSize);
    font->SetFontColor(baseColor);
    font->SetHorAlign(savedHor);
    font->SetVerAlign(savedVer);
    render.RestoreState();
}

// ---- layout and scrolling ----

void CORVTextList::ReSize() {
    if (ORV::CCtrlBase* self = GetCtrlBase()) self->ReSize(true);
    CArea* content = MemberVar_areaContentTemplate();
    const ORV::Rect contentRect = content->GetRect(content->GetJSObject());
    Set(s_contentRect, CORVValue(contentRect));
    ORV::Rect rowBg = RectVar(s_rowBgRect);
    rowBg.SetRect(contentRect.GetLeft(), rowBg.GetTop(), contentRect.GetWidth(), rowBg.GetHeight());
    Set(s_rowBgRect, CORVValue(rowBg));
    const bool autoHide = Bool(s_autoHideScroll);
    Set(s_autoHideScroll, CORVValue(false));  // the layout hides the bars itself below
    UpdateBars();
    Set(s_autoHideScroll, CORVValue(autoHide));
    if (autoHide) {
        if (ORV::CCtrlBase* bar = MemberVar_hScrollBar(false); Bound(bar)) bar->SetVisible(false);
        if (ORV::CCtrlBase* bar = MemberVar_vScrollBar(false); Bound(bar)) bar->SetVisible(false);
    }
    if (Int(s_lockedColCount) != 0) PlaceHeaderColumns(Double(s_hScrollIndex2));
    CArea background = GetArea(StrWrapper("Background"), 6);
    background.ReSize(m_handle);
}

void CORVTextList::wheelEvent(int, int, int delta) {
    const double step = Int(s_rowHeight);
    const double pos = Double(s_scrollIndex) + (delta < 0 ? step : -step);
    const TextRowList* rows = MemberVar_vecRow(false);
    const double max = double(rows ? rows->TotalHeight() : 0) - RectVar(s_contentRect).GetHeight();
    Set(s_scrollIndex, CORVValue(max <= 0 ? 0.0 : std::min(max, std::max(0.0, pos))));
    SetScrollBarPos(-ORV::Truncated(Double(s_scrollIndex)));
    if (Bool(s_autoHideScroll)) {
        ShowBars(true);
        ORV::CJsCppAPIs::ClearInterval(m_handle, kHideTimer);
        if (ORV::CCtrlBase* self = GetCtrlBase())
            ORV::CJsCppAPIs::SetInterval(m_handle, 1000, self->GetFunctionHandle(StrWrapper("HideScrollBar")),
                                         kHideTimer, nullptr, false);
    }
    ReDraw();
}

void CORVTextList::ScrollEvent(ORV::CCtrlBase, ORV::ORVArray values) {
    if (values.GetCount() < 2) return;
    Set(s_scrollIndex, CORVValue(values[1].AsDouble()));
    ReDraw();
}

void CORVTextList::HScrollEvent(ORV::CCtrlBase, ORV::ORVArray values) {
    if (values.GetCount() < 2) return;
    const double x = values[1].AsDouble();
    Set(s_hScrollIndex2, CORVValue(x));
    CArea* header = MemberVar_areaHeaderTemplate();
    if (Int(s_lockedColCount) != 0) {
        PlaceHeaderColumns(x);
    } else if (CRelativeLayout* layout = header->GetLayout(m_handle, true)) {
        layout->SetHorValue(-x);
    }
    header->ReSize(m_handle);
    ReDraw();
}

namespace {

// The row whose span [top, top + height] holds y (the first such), -1 when none.
int HitRow(const TextRowList* rows, int64_t y) {
    if (!rows || y < 0) return -1;
    const size_t r = rows->FirstEndingAtOrBelow(y);
    if (r >= rows->Count() || rows->Top(r) > y) return -1;
    return static_cast<int>(r);
}

}  // namespace

void CORVTextList::bgMouseUp(CArea area, int, int y) {
    const int t = ORV::Truncated(area.GetRect(area.GetJSObject()).GetTop() - Double(s_scrollIndex));
    const TextRowList* rows = MemberVar_vecRow(false);
    const int hit = HitRow(rows, int64_t(y) - t);
    Set(s_selectIndex, CORVValue(hit));
    if (hit < 0) return;
    ORV::Rect rowBg = RectVar(s_rowBgRect);
    rowBg.SetRect(rowBg.GetLeft(), rowBg.GetTop(), rowBg.GetWidth(), rows->Row(hit)->height);
    Set(s_rowBgRect, CORVValue(rowBg));
    DispatchCustomEvent(kRowClickEvent, static_cast<uint64_t>(int64_t(hit)), 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF);
}

void CORVTextList::bgMouseDbClick(CArea area, int, int y) {
    const int t = ORV::Truncated(area.GetRect(area.GetJSObject()).GetTop() - Double(s_scrollIndex));
    const TextRowList* rows = MemberVar_vecRow(false);
    const int hit = HitRow(rows, int64_t(y) - t);
    Set(s_selectIndex, CORVValue(hit));
    if (hit < 0) return;
    ORV::Rect rowBg = RectVar(s_rowBgRect);
    rowBg.SetRect(rowBg.GetLeft(), rowBg.GetTop(), rowBg.GetWidth(), rows->Row(hit)->height);
    Set(s_rowBgRect, CORVValue(rowBg));
    DispatchCustomEvent(kRowDoubleClickEvent, static_cast<uint64_t>(int64_t(hit)), 0xFFFFFFFF, 0xFFFFFFFF,
                        0xFFFFFFFF);
}

void CORVTextList::OnMouseOut(int x, int y) {
    if (Bool(s_autoHideScroll) && !GetRect().PtInRect(x, y, true)) HideScroll();
}

void CORVTextList::scrollMouseMoveOut(int x, int y) {
    if (ORV::CCtrlBase* self = GetCtrlBase()) self->mouseMoveOut(x, y);
    HideScroll();
}

void CORVTextList::HideScroll() {
    ShowBars(false);
    ReDraw();
}

void CORVTextList::HideScrollBar() {
    HideScroll();
    ORV::CJsCppAPIs::ClearInterval(m_handle, kHideTimer);
}

void CORVTextList::ResetVerScroll() { Set(s_scrollIndex, CORVValue(0.0)); }
void CORVTextList::ResetHorScroll() { Set(s_hScrollIndex2, CORVValue(0.0)); }

void CORVTextList::OnMouseMove(int x, int y) {
    if (Bool(s_dragMove)) {
        CArea* dragArea = MemberVar_dragArea();
        CArea* dragHeader = MemberVar_dragHeaderArea();
        if (Bound(dragArea)) {
            const int i = Int(s_dragHeaderWidthIndex);
            if (i == -1 || i < Int(s_lockedColCount)) return;
            const int width = std::max(Int(s_dragLimitWidth), Int(s_oldWidth) + x - Int(s_downPositionX));
            SetWidthOf(*dragArea, width);
            std::vector<int64_t>* widths = MemberVar_vecHeaderWidth();
            if (i >= 0 && static_cast<size_t>(i) < widths->size()) (*widths)[i] = width;
            UpdateTotals();
            ReSize();
            ReDrawImmediately();
        } else if (Bound(dragHeader)) {
            if (CRelativeLayout* layout = dragHeader->GetLayout(m_handle, true))
                layout->SetHorValue(x + Int(s_horPos) - Int(s_downPositionX));
            ReSize();
            ReDrawImmediately();
        }
    }
    if (!Bool(s_autoHideScroll)) return;
    for (ORV::CCtrlBase* bar : {MemberVar_vScrollBar(false), MemberVar_hScrollBar(false)})
        if (Bound(bar) && bar->GetRect(bar->GetJSObject()).PtInRect(x, y, true)) bar->SetVisible(true);
}

// ---- columns ----

void CORVTextList::InsertColumn(const StrWrapper& title, int width) {
    CArea* header = MemberVar_areaHeaderTemplate();
    CArea* unit = MemberVar_areaHeaderUnitTemplate();
    if (!Bound(header) || !Bound(unit)) return;
    CArea column = unit->Clone(m_handle, title, *header, false, -1);
    if (column.GetJSObject().IsNull()) return;
    ORV::CTextGraphic(column.GetGraphicByStateAndName(m_handle, StrWrapper("text"), StrWrapper("normal"),
                                                      StrWrapper("DefaultValue")))
        .SetText(m_handle, title);
    auto* record = new tagHeaderItem;
    record->index = column.GetAreaIndexInParent(m_handle, 3);
    record->area = column;
    if (CRelativeLayout* layout = record->area.GetLayout(m_handle, true)) {
        layout->SetWidthValue(width);
        layout->SetVerValue(0);
    }
    MemberVar_vecHeaderArea()->items.push_back(record);
    MemberVar_vecHeaderWidth()->push_back(width);
    UpdateTotals();
}

void CORVTextList::InsertColumnByIndex(uint64_t position, const StrWrapper& title, int width) {
    ColumnList* columns = MemberVar_vecHeaderArea();
    if (position > columns->Count()) return;
    CArea* header = MemberVar_areaHeaderTemplate();
    CArea* unit = MemberVar_areaHeaderUnitTemplate();
    if (!Bound(header) || !Bound(unit)) return;
    CArea column = unit->Clone(m_handle, title, *header, false, static_cast<int>(position));
    if (column.GetJSObject().IsNull()) return;
    auto* record = new tagHeaderItem;
    record->index = column.GetAreaIndexInParent(m_handle, 3);
    record->area = column;
    columns->items.insert(columns->items.begin() + static_cast<std::ptrdiff_t>(position), record);
    ORV::CTextGraphic(record->area.GetGraphicByStateAndName(m_handle, StrWrapper("text"), StrWrapper("normal"),
                                                            StrWrapper("DefaultValue")))
        .SetText(m_handle, title);
    const uint32_t fontSize = static_cast<uint32_t>(Int(s_fontSize));
    if (TextRowList* rows = MemberVar_vecRow(false)) {
        for (size_t r = 0; r < rows->Count(); ++r) {
            std::vector<CCellData>& cells = rows->Row(r)->cells;
            if (position > cells.size()) continue;
            uint64_t key = 0;
            for (const CCellData& cell : cells) key = std::max(key, cell.columnKey + 1);
            CCellData cell;
            cell.columnKey = key;
            cell.fontSize = fontSize;
            cell.area = CArea(record->area);
            cells.insert(cells.begin() + static_cast<std::ptrdiff_t>(position), cell);
        }
    }
    std::vector<int64_t>* widths = MemberVar_vecHeaderWidth();
    widths->insert(widths->begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(position, widths->size())), width);
    SetWidthOf(record->area, width);
    UpdateTotals();
    ReSize();
    ReDraw();
}

void CORVTextList::RemoveColumnByIndex(uint64_t position) {
    ColumnList* columns = MemberVar_vecHeaderArea();
    if (position >= columns->Count()) return;
    DeleteColumnArea(*columns->items[position]);
    EraseColumnAt(position);
    EraseCellsAt(position);
    UpdateTotals();
}

// Deletes a column's own header area: under the header, or under its group, which narrows by it.
// (With groups in the header, the header's child at a column's position is another area.)
void CORVTextList::DeleteColumnArea(tagHeaderItem& record) {
    const int place = record.area.GetAreaIndexInParent(m_handle, 3);
    if (place < 0) return;
    if (tagHeaderGroup* group = GroupHolding(&record)) {
        SetWidthOf(group->area, WidthOf(group->area) - WidthOf(record.area));
        group->area.DeleteAreaByIndex(m_handle, place, 3);
    } else if (CArea* header = MemberVar_areaHeaderTemplate(); Bound(header)) {
        header->DeleteAreaByIndex(m_handle, place, 3);
    }
}

int CORVTextList::GetColumnCount() { return static_cast<int>(MemberVar_vecHeaderArea()->Count()); }

// A column that no record names reads 0 past the record count and -1 below it.
int CORVTextList::GetColumnWidth(uint64_t column) {
    if (CArea* area = ColumnArea(column)) return ORV::Truncated(WidthOf(*area));
    return column >= MemberVar_vecHeaderArea()->Count() ? 0 : -1;
}

void CORVTextList::SetColumnWidth(uint64_t column, uint64_t width) {
    ColumnList* columns = MemberVar_vecHeaderArea();
    const int p = ColumnPosition(column);
    if (p < 0) return;
    CArea& area = columns->items[p]->area;
    SetWidthOf(area, static_cast<double>(width));
    if (tagHeaderItem* next = columns->At(static_cast<size_t>(p) + 1)) {
        CRelativeLayout* own = area.GetLayout(m_handle, true);
        if (CRelativeLayout* layout = next->area.GetLayout(m_handle, true))
            layout->SetHorValue((own ? own->GetHorValue() : 0) + static_cast<double>(width));
    }
    std::vector<int64_t>* widths = MemberVar_vecHeaderWidth();
    if (column < widths->size()) (*widths)[column] = static_cast<int64_t>(width);
    UpdateTotals();
    ReSize();
    ReDraw();
}

int CORVTextList::GetOldIndex(uint64_t column) { return ColumnPosition(column); }

// Exchanges what two header places show: their cells, widths, titles, colours and visibility.
// Each place keeps its header area and its column record, so a column number goes on naming the
// same place, its area and the cells under it (lookups, removal and hiding agree after any
// number of exchanges). A group's width follows the shown widths of its columns.
void CORVTextList::SwitchCol(uint64_t a, uint64_t b) {
    ColumnList* columns = MemberVar_vecHeaderArea();
    if (a >= columns->Count() || b >= columns->Count() || a == b) return;
    if (TextRowList* rows = MemberVar_vecRow(false))
        for (size_t r = 0; r < rows->Count(); ++r) {
            std::vector<CCellData>& cells = rows->Row(r)->cells;
            if (a < cells.size() && b < cells.size()) std::swap(cells[a], cells[b]);
        }
    tagHeaderItem* columnA = columns->items[a];
    tagHeaderItem* columnB = columns->items[b];
    CArea& areaA = columnA->area;
    CArea& areaB = columnB->area;
    const double widthA = WidthOf(areaA), widthB = WidthOf(areaB);
    const bool shownA = areaA.IsVisible(m_handle), shownB = areaB.IsVisible(m_handle);
    SetWidthOf(areaA, widthB);
    SetWidthOf(areaB, widthA);
    if (shownA != shownB) {
        areaA.SetVisible(m_handle, shownB);
        areaB.SetVisible(m_handle, shownA);
    }
    // Each place's group widens by what its place now shows more than before.
    const double shownWidthA = shownA ? widthA : 0, shownWidthB = shownB ? widthB : 0;
    if (tagHeaderGroup* group = GroupHolding(columnA))
        SetWidthOf(group->area, WidthOf(group->area) + shownWidthB - shownWidthA);
    if (tagHeaderGroup* group = GroupHolding(columnB))
        SetWidthOf(group->area, WidthOf(group->area) + shownWidthA - shownWidthB);
    std::vector<int64_t>* widths = MemberVar_vecHeaderWidth();
    if (a < widths->size() && b < widths->size()) std::swap((*widths)[a], (*widths)[b]);
    const StrWrapper normal("normal"), state("DefaultValue");
    ORV::CTextGraphic textA(areaA.GetGraphicByStateAndName(m_handle, StrWrapper("text"), normal, state));
    ORV::CTextGraphic textB(areaB.GetGraphicByStateAndName(m_handle, StrWrapper("text"), normal, state));
    const StrWrapper titleA = textA.GetText(m_handle), titleB = textB.GetText(m_handle);
    const ORV::Color* colorPtrA = textA.GetFontColor(m_handle);
    const ORV::Color* colorPtrB = textB.GetFontColor(m_handle);
    const ORV::Color fontA = colorPtrA ? *colorPtrA : ORV::Color(), fontB = colorPtrB ? *colorPtrB : ORV::Color();
    textA.SetText(m_handle, titleB);
    textB.SetText(m_handle, titleA);
    if (colorPtrA && colorPtrB) {
        textA.SetFontColor(m_handle, fontB);
        textB.SetFontColor(m_handle, fontA);
    }
    ORV::CRectangleGraphic fillA(areaA.GetGraphicByStateAndName(m_handle, StrWrapper("color"), normal, state));
    ORV::CRectangleGraphic fillB(areaB.GetGraphicByStateAndName(m_handle, StrWrapper("color"), normal, state));
    const ORV::Color colorA = fillA.GetColor(m_handle), colorB = fillB.GetColor(m_handle);
    fillA.SetColor(m_handle, colorB);
    fillB.SetColor(m_handle, colorA);
    UpdateTotals();
}

void CORVTextList::SetColumnVisibleByIndex(uint64_t column, bool visible) {
    ColumnList* columns = MemberVar_vecHeaderArea();
    const int p = ColumnPosition(column);
    if (p < 0) return;
    tagHeaderItem* record = columns->items[p];
    if (record->area.IsVisible(m_handle) == visible) return;
    record->area.SetVisible(m_handle, visible);
    if (TextRowList* rows = MemberVar_vecRow(false))
        for (size_t r = 0; r < rows->Count(); ++r)
            if (CCellData* cell = GetCell(r, static_cast<uint64_t>(p))) cell->visible = visible;
    const double width = WidthOf(record->area);
    if (GroupList* groups = MemberVar_vecGroupArea(false))
        for (tagHeaderGroup* group : groups->items)
            for (tagHeaderItem* member : group->columns)
                if (member->area.GetJSObject() == record->area.GetJSObject()) {
                    SetWidthOf(group->area, WidthOf(group->area) + (visible ? width : -width));
                    break;
                }
    UpdateTotals();
}

void CORVTextList::SetLockedColCount(uint64_t count) {
    Set(s_canDrag, CORVValue(false));
    Set(s_lockedColCount, CORVValue(static_cast<int>(count)));
    CArea* header = MemberVar_areaHeaderTemplate();
    if (!Bound(header)) return;
    if (count == 0) {
        header->SetLayoutType(m_handle, StrWrapper("horizontal"));
        return;
    }
    header->SetLayoutType(m_handle, StrWrapper(""));
    const int children = header->GetChildAreaCount(m_handle);
    for (int i = 0; i < children && static_cast<uint64_t>(i) < count; ++i)
        header->GetChildAreaByIndex(m_handle, i, 3).SetTopLayerDraw(m_handle, true);
}

void CORVTextList::SetCanDrag(bool canDrag) { Set(s_canDrag, CORVValue(canDrag)); }

void CORVTextList::SetHeaderHeight(uint64_t height) {
    const int value = static_cast<int>(height);
    SetPropValue(StrWrapper("iHeaderHeight"), CORVValue(value), true);
    Set(s_headerHeight, CORVValue(value));
    if (CArea* header = MemberVar_areaHeaderTemplate(); Bound(header))
        if (CRelativeLayout* layout = header->GetLayout(m_handle, true)) layout->SetHeightValue(value);
    if (ORV::CCtrlBase* bar = MemberVar_vScrollBar(false); Bound(bar)) {
        SetScrollBarPos(0);
        if (CRelativeLayout* layout = bar->GetLayout()) layout->SetVerValue(value);
    }
}

void CORVTextList::SetHeaderBgImage(const StrWrapper& path) {
    SetPropValue(StrWrapper("sHeaderImage"), CORVValue(path), true);
}
void CORVTextList::SetHeaderBgColor(const StrWrapper& color) {
    SetPropValue(StrWrapper("headerColor"), CORVValue(color), true);
}
void CORVTextList::SetHeaderItemBgColor(const StrWrapper& color) {
    SetPropValue(StrWrapper("headerItemColor"), CORVValue(color), true);
}

void CORVTextList::SetHeaderItemBgImage(uint64_t column, const StrWrapper& path) {
    if (CArea* area = ColumnArea(column))
        ORV::CImageGraphic(area->GetGraphicByStateAndName(m_handle, StrWrapper("image"), StrWrapper("normal"),
                                                          StrWrapper("DefaultValue")))
            .SetPicturePath(m_handle, path);
}

void CORVTextList::SetHeaderItemText(uint64_t column, const StrWrapper& title) {
    CArea* area = ColumnArea(column);
    if (!area) return;
    ORV::CTextGraphic(area->GetGraphicByStateAndName(m_handle, StrWrapper("text"), StrWrapper("normal"),
                                                     StrWrapper("DefaultValue")))
        .SetText(m_handle, title);
    ReDraw();
}

void CORVTextList::SetHeaderItemTextColor(uint64_t column, const ORV::Color& color) {
    CArea* area = ColumnArea(column);
    if (!area) return;
    ORV::CTextGraphic(area->GetGraphicByStateAndName(m_handle, StrWrapper("text"), StrWrapper("normal"),
                                                     StrWrapper("DefaultValue")))
        .SetFontColor(m_handle, color);
    ReDraw();
}

void CORVTextList::SetHeaderItemBgColorByIndex(uint64_t column, const ORV::Color& color) {
    CArea* area = ColumnArea(column);
    if (!area) return;
    ORV::CRectangleGraphic(area->GetGraphicByStateAndName(m_handle, StrWrapper("color"), StrWrapper("normal"),
                                                          StrWrapper("DefaultValue")))
        .SetColor(m_handle, color);
    ReDraw();
}

// ---- header drag ----

void CORVTextList::HeaderUnitMouseDown(CArea area, int x, int) {
    if (!Bool(s_canDrag)) return;
    Set(s_lDown, CORVValue(true));
    *MemberVar_dragHeaderArea() = CArea();
    *MemberVar_dragArea() = CArea();
    const int p = area.GetAreaIndexInParent(m_handle, 3);
    const ORV::Rect rect = area.GetRect(area.GetJSObject());
    const int l = rect.GetLeft(), r = rect.GetRight();
    const bool leftEdge = l <= x && x <= l + kEdge;
    const bool rightEdge = r - kEdge <= x && x <= r;
    if (leftEdge || rightEdge) Set(s_dragMove, CORVValue(true));
    if (rightEdge) {
        *MemberVar_dragArea() = area;
        Set(s_dragHeaderWidthIndex, CORVValue(p));
    } else if (!leftEdge) {
        *MemberVar_dragHeaderArea() = area;
    } else {
        CArea parent = area.GetParentArea(m_handle);
        const int count = parent.GetChildAreaCount(m_handle);
        *MemberVar_dragArea() = (p > 0 && p < count) ? parent.GetChildAreaByIndex(m_handle, p - 1, 3) : CArea();
        Set(s_dragHeaderWidthIndex, CORVValue(p - 1));
    }
    Set(s_downPositionX, CORVValue(x));
    if (CArea* dragArea = MemberVar_dragArea(); Bound(dragArea))
        Set(s_oldWidth, CORVValue(ORV::Truncated(WidthOf(*dragArea))));
}

void CORVTextList::HeaderUnitMouseMove(CArea area, int x, int) {
    if (!Bool(s_canDrag)) return;
    const ORV::Rect rect = area.GetRect(area.GetJSObject());
    const int l = rect.GetLeft(), r = rect.GetRight();
    if ((l <= x && x <= l + kEdge) || (r - kEdge <= x && x <= r)) {
        SetCurCursor(StrWrapper("SizeWE"));
        return;
    }
    SetCurCursor(StrWrapper("Arrow"));
    if (!Bool(s_dragMove) && Bool(s_lDown) && std::abs(x - Int(s_downPositionX)) > kMoveSlop) {
        Set(s_dragMove, CORVValue(true));
        CArea* dragged = MemberVar_dragHeaderArea();
        CRelativeLayout* layout = Bound(dragged) ? dragged->GetLayout(m_handle, true) : nullptr;
        Set(s_horPos, CORVValue(layout ? ORV::Truncated(layout->GetHorValue()) : 0));
        if (CArea* header = MemberVar_areaHeaderTemplate(); Bound(header))
            header->SetLayoutType(m_handle, StrWrapper(""));
    }
}

void CORVTextList::mouseUp(int x, int y) {
    if (!Bool(s_dragMove) && !Bool(s_lDown)) {
        if (ORV::CCtrlBase* self = GetCtrlBase()) self->mouseUp(x, y);
        return;
    }
    SetCurCursor(StrWrapper("Arrow"));
    Set(s_dragMove, CORVValue(false));
    Set(s_lDown, CORVValue(false));
    CArea* dragged = MemberVar_dragHeaderArea();
    CArea* header = MemberVar_areaHeaderTemplate();
    if (Bound(dragged) && Bound(header)) {
        const auto centre = [&](CArea& area) {
            CRelativeLayout* layout = area.GetLayout(m_handle, true);
            return layout ? static_cast<int>(layout->GetHorValue() + layout->GetWidthValue() * 0.5) : 0;
        };
        const int c = centre(*dragged);
        const int count = header->GetChildAreaCount(m_handle);
        int n = 0;
        for (int i = 0; i < count - 1; ++i) {
            CArea child = header->GetChildAreaByIndex(m_handle, i, 3);
            if (child.GetJSObject() == dragged->GetJSObject()) continue;
            if (centre(child) > c) break;
            ++n;
        }
        const int p = dragged->GetAreaIndexInParent(m_handle, 3);
        // The exchange is SwitchCol's alone: the header's areas keep their places.
        if (p >= 0 && n != p) {
            SwitchCol(static_cast<uint64_t>(p), static_cast<uint64_t>(n));
            ReSize();
        }
        dragged->SetTopLayerDraw(m_handle, false);
        header->SetLayoutType(m_handle, StrWrapper("horizontal"));
        header->ReSize(m_handle);
    }
    *MemberVar_dragArea() = CArea();
    *MemberVar_dragHeaderArea() = CArea();
}

void CORVTextList::HeaderUnitMouseUp(CArea area, int, int) {
    if (!Bool(s_dragMove) && area.GetAreaIndexInParent(m_handle, 3) == Int(s_sortColIndex)) {
        CArea arrow = area.GetArea(m_handle, StrWrapper("sortArrow"));
        arrow.SetVisible(m_handle, true);
        const bool positive = Bool(s_positiveSort);
        const CORVValue path = GetPropValue(StrWrapper(positive ? "positiveSortImage" : "reverseSortImage"));
        ORV::CImageGraphic(arrow.GetGraphicByStateAndName(m_handle, StrWrapper("sortImg"), StrWrapper("normal"),
                                                          StrWrapper("DefaultValue")))
            .SetPicturePath(m_handle, path.AsString());
        Set(s_positiveSort, CORVValue(!positive));
    }
    Set(s_dragMove, CORVValue(false));
    area.ReSize(m_handle);
    ReDraw();
}

// ---- column groups ----

CArea CORVTextList::InsertGroup(const StrWrapper& title, uint64_t width) {
    CArea* header = MemberVar_areaHeaderTemplate();
    CArea* groupTemplate = MemberVar_areaHeaderGroupTemplate();
    if (!Bound(header) || !Bound(groupTemplate)) return CArea();
    CArea area = groupTemplate->Clone(m_handle, title, *header, false, -1);
    if (area.GetJSObject().IsNull()) return CArea();
    ORV::CTextGraphic(area.GetGraphicByStateAndName(m_handle, StrWrapper("text"), StrWrapper("normal"),
                                                    StrWrapper("DefaultValue")))
        .SetText(m_handle, title);
    auto* group = new tagHeaderGroup;
    group->id = s_groupIdCounter++;
    group->area = area;
    MemberVar_vecGroupArea()->items.push_back(group);
    SetWidthOf(group->area, static_cast<double>(width));
    UpdateTotals();
    return CArea(group->area);
}

void CORVTextList::InsertGroupColumn(CArea groupArea, const StrWrapper& title, uint64_t width) {
    Set(s_canDrag, CORVValue(false));
    Set(s_dragMove, CORVValue(false));
    tagHeaderGroup* group = GroupOf(groupArea);
    CArea* unit = MemberVar_areaHeaderUnitTemplate();
    if (!group || !Bound(unit)) return;
    CArea column = unit->Clone(m_handle, title, group->area, false, -1);
    if (column.GetJSObject().IsNull()) return;
    ORV::CTextGraphic(column.GetGraphicByStateAndName(m_handle, StrWrapper("text"), StrWrapper("normal"),
                                                      StrWrapper("DefaultValue")))
        .SetText(m_handle, title);
    auto* record = new tagHeaderItem;
    record->inGroup = true;
    record->index = Int(s_index);
    record->area = column;
    SetWidthOf(record->area, static_cast<double>(width));
    group->columns.push_back(record);
    int64_t sum = 0;
    for (tagHeaderItem* member : group->columns) sum += ORV::Truncated(WidthOf(member->area));
    SetWidthOf(group->area, ClampToInt(sum));
    MemberVar_vecHeaderArea()->items.push_back(record);
    Set(s_index, CORVValue(Int(s_index) + 1));
    MemberVar_vecHeaderWidth()->push_back(static_cast<int64_t>(width));
    UpdateTotals();
}

void CORVTextList::SetGroupColumnWidth(uint64_t position, uint64_t width) {
    ColumnList* columns = MemberVar_vecHeaderArea();
    if (position >= columns->Count()) return;
    tagHeaderItem* record = columns->items[position];
    const double old = WidthOf(record->area);
    SetWidthOf(record->area, static_cast<double>(width));
    std::vector<int64_t>* widths = MemberVar_vecHeaderWidth();
    if (position < widths->size()) (*widths)[position] = static_cast<int64_t>(width);
    if (tagHeaderGroup* group = GroupHolding(record))
        SetWidthOf(group->area, WidthOf(group->area) - old + static_cast<double>(width));
    UpdateTotals();
}

void CORVTextList::SetGroupBgImage(uint64_t group, const StrWrapper& path) {
    GroupList* groups = MemberVar_vecGroupArea(false);
    tagHeaderGroup* found = groups ? groups->At(group) : nullptr;
    if (!found) return;
    ORV::CImageGraphic(found->area.GetGraphicByStateAndName(m_handle, StrWrapper("image"), StrWrapper("normal"),
                                                            StrWrapper("DefaultValue")))
        .SetPicturePath(m_handle, path);
}

void CORVTextList::SetGroupVisible(CArea groupArea, bool visible) {
    tagHeaderGroup* group = GroupOf(groupArea);
    if (!group) return;
    group->area.SetVisible(m_handle, visible);
    if (TextRowList* rows = MemberVar_vecRow(false))
        for (size_t position : PositionsOf(*group))
            for (size_t r = 0; r < rows->Count(); ++r) {
                std::vector<CCellData>& cells = rows->Row(r)->cells;
                if (position < cells.size()) cells[position].visible = visible;
            }
    UpdateTotals();
    WithBar<CORVHScrollBar>(MemberVar_hScrollBar(false), [&](CORVHScrollBar& bar) {
        bar.SetScrollInfo(Int(s_totalGroupWidth), GetRect().GetWidth(), 0);
    });
    CArea* header = MemberVar_areaHeaderTemplate();
    if (Int(s_lockedColCount) == 0 && Bound(header)) {
        if (CRelativeLayout* layout = header->GetLayout(m_handle, true)) layout->SetHorValue(0);
        header->ReSize(m_handle);
    }
    Set(s_hScrollIndex2, CORVValue(0.0));
    ReDraw();
}

// Removes the group with that id: its columns' cells in every row, its column records and widths
// (all found by the columns' places in the header list, which the cells share whatever plain
// columns come before) and its own header area.
void CORVTextList::RemoveGroupByIndex(uint64_t id) {
    GroupList* groups = MemberVar_vecGroupArea(false);
    if (!groups) return;
    const auto found = std::find_if(groups->items.begin(), groups->items.end(), [&](const tagHeaderGroup* group) {
        return group->id >= 0 && static_cast<uint64_t>(group->id) == id;
    });
    if (found == groups->items.end()) return;
    tagHeaderGroup* group = *found;
    for (size_t position : PositionsOf(*group)) {  // from the last, so the earlier ones stay put
        EraseCellsAt(position);
        EraseColumnAt(position);
    }
    CArea* header = MemberVar_areaHeaderTemplate();
    const int place = group->area.GetAreaIndexInParent(m_handle, 3);
    if (Bound(header) && place >= 0) header->DeleteAreaByIndex(m_handle, place, 3);
    groups->items.erase(std::find(groups->items.begin(), groups->items.end(), group));
    delete group;
    UpdateTotals();
    WithBar<CORVHScrollBar>(MemberVar_hScrollBar(false), [&](CORVHScrollBar& bar) {
        bar.SetScrollInfo(Int(s_totalGroupWidth), GetRect().GetWidth(), 0);
    });
}

void CORVTextList::RemoveGroupColumnByIndex(uint64_t column) {
    ColumnList* columns = MemberVar_vecHeaderArea();
    const int p = ColumnPosition(column);
    if (p < 0) return;
    tagHeaderItem* record = columns->items[p];
    if (!GroupHolding(record)) return;
    EraseCellsAt(static_cast<size_t>(p));
    DeleteColumnArea(*record);
    EraseColumnAt(static_cast<size_t>(p));
    UpdateTotals();
}

// ---- flat functions ----
// Pointers handed out: a tagRow* lives until its row is removed; a CCellData* until its row is
// removed or that row's cells are inserted or removed (TextListRecords.h). Group areas cross as
// the addresses of their engine handle objects, accepted only for this list's live groups.

using namespace ORV::flat;

ORV_FLAT_NEW_DELETE(TextList, CORVTextList)

extern "C" {
ORVKERNEL_API tagRow* TextList_AppendRow(CORVTextList* p) try { return &p->AppendRow(); } ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void TextList_AppendRows(CORVTextList* p, uint64_t count) try { p->AppendRows(count); } ORV_FLAT_CATCH
ORVKERNEL_API CCellData* TextList_GetCell(CORVTextList* p, uint64_t row, uint64_t position) try {
    return p->GetCell(row, position);
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API int32_t TextList_GetColumnCount(CORVTextList* p) try { return p->GetColumnCount(); } ORV_FLAT_CATCH_RESULT
ORVKERNEL_API int32_t TextList_GetColumnWidth(CORVTextList* p, uint64_t column) try {
    return p->GetColumnWidth(column);
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API int32_t TextList_GetNewIndexByOldIndex(CORVTextList* p, uint64_t row, uint64_t key) try {
    return p->GetNewIndexByOldIndex(row, key);
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API int32_t TextList_GetOldIndex(CORVTextList* p, uint64_t column) try {
    return p->GetOldIndex(column);
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API int32_t TextList_GetRowCount(CORVTextList* p) try { return p->GetRowCount(); } ORV_FLAT_CATCH_RESULT
ORVKERNEL_API int32_t TextList_GetSelectedIndex(CORVTextList* p) try {
    return p->GetSelectedIndex();
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void TextList_HideScrollBar(CORVTextList* p) try { p->HideScrollBar(); } ORV_FLAT_CATCH
ORVKERNEL_API void TextList_InsertColumn(CORVTextList* p, const ORVStrRecord* title, int32_t width) try {
    p->InsertColumn(InText(title), width);
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_InsertColumnByIndex(CORVTextList* p, uint64_t position, const ORVStrRecord* title,
                                                int32_t width) try {
    p->InsertColumnByIndex(position, InText(title), width);
} ORV_FLAT_CATCH
ORVKERNEL_API ORVEngineHandle* TextList_InsertGroup(CORVTextList* p, const ORVStrRecord* title, uint64_t width) try {
    return OutHandle(p->InsertGroup(InText(title), width));
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void TextList_InsertGroupColumn(CORVTextList* p, ORVEngineHandle* group, const ORVStrRecord* title,
                                              uint64_t width) try {
    if (p->IsOwnGroupHandle(group)) p->InsertGroupColumn(InArea(group), InText(title), width);
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_ReSize(CORVTextList* p) try { p->ReSize(); } ORV_FLAT_CATCH
ORVKERNEL_API void TextList_RemoveAllItems(CORVTextList* p) try { p->RemoveAllItems(); } ORV_FLAT_CATCH
ORVKERNEL_API void TextList_RemoveColumnByIndex(CORVTextList* p, uint64_t position) try {
    p->RemoveColumnByIndex(position);
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_RemoveGroupByIndex(CORVTextList* p, uint64_t id) try {
    p->RemoveGroupByIndex(id);
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_RemoveGroupColumnByIndex(CORVTextList* p, uint64_t column) try {
    p->RemoveGroupColumnByIndex(column);
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_RemoveItemByIndex(CORVTextList* p, uint64_t row) try {
    p->RemoveItemByIndex(row);
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_ResetHorScroll(CORVTextList* p) try { p->ResetHorScroll(); } ORV_FLAT_CATCH
ORVKERNEL_API void TextList_ResetVerScroll(CORVTextList* p) try { p->ResetVerScroll(); } ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetBgColor(CORVTextList* p, const ORVStrRecord* color) try {
    p->SetBgColor(InText(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetBgDrawColor(CORVTextList* p, int32_t drawColor) try {
    p->SetBgDrawColor(InBool(drawColor));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetBgImage(CORVTextList* p, const ORVStrRecord* path) try {
    p->SetBgImage(InText(path));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetCanDrag(CORVTextList* p, int32_t canDrag) try {
    p->SetCanDrag(InBool(canDrag));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetCellBgColor(CORVTextList* p, uint64_t row, uint64_t position,
                                           const ORVStrRecord* color) try {
    p->SetCellBgColor(row, position, InText(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetCellBgImage(CORVTextList* p, uint64_t row, uint64_t position,
                                           const ORVStrRecord* path) try {
    p->SetCellBgImage(row, position, InText(path));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetCellFontSize(CORVTextList* p, uint64_t row, uint64_t position, uint64_t size) try {
    p->SetCellFontSize(row, position, size);
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetCellText(CORVTextList* p, uint64_t row, uint64_t position, const ORVStrRecord* text,
                                        const ORVStrRecord* color) try {
    p->SetCellText(row, position, InText(text), InText(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetCellTextAlignType(CORVTextList* p, uint64_t row, uint64_t position, int32_t horAlign,
                                                 int32_t verAlign) try {
    p->SetCellTextAlignType(row, position, horAlign, verAlign);
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetCellTextColor(CORVTextList* p, uint64_t row, uint64_t position,
                                             const ORVStrRecord* color) try {
    p->SetCellTextColor(row, position, InText(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetColumnVisibleByIndex(CORVTextList* p, uint64_t column, int32_t visible) try {
    p->SetColumnVisibleByIndex(column, InBool(visible));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetColumnWidth(CORVTextList* p, uint64_t column, uint64_t width) try {
    p->SetColumnWidth(column, width);
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetContentBgImage(CORVTextList* p, const ORVStrRecord* path) try {
    p->SetContentBgImage(InText(path));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetDealColor(CORVTextList* p, ORVColor color) try {
    p->SetDealColor(InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetFontSize(CORVTextList* p, uint64_t size) try { p->SetFontSize(size); } ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetGraphic(CORVTextList* p, uint64_t row, uint64_t key, const ORVStrRecord* percent,
                                       const ORVStrRecord* color) try {
    p->SetGraphic(row, key, InText(percent), InText(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetGroupBgImage(CORVTextList* p, uint64_t group, const ORVStrRecord* path) try {
    p->SetGroupBgImage(group, InText(path));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetGroupColumnWidth(CORVTextList* p, uint64_t position, uint64_t width) try {
    p->SetGroupColumnWidth(position, width);
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetGroupVisible(CORVTextList* p, ORVEngineHandle* group, int32_t visible) try {
    if (p->IsOwnGroupHandle(group)) p->SetGroupVisible(InArea(group), InBool(visible));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetHeaderBgColor(CORVTextList* p, const ORVStrRecord* color) try {
    p->SetHeaderBgColor(InText(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetHeaderBgImage(CORVTextList* p, const ORVStrRecord* path) try {
    p->SetHeaderBgImage(InText(path));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetHeaderHeight(CORVTextList* p, uint64_t height) try {
    p->SetHeaderHeight(height);
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetHeaderItemBgColor(CORVTextList* p, const ORVStrRecord* color) try {
    p->SetHeaderItemBgColor(InText(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetHeaderItemBgColorByIndex(CORVTextList* p, uint64_t column, ORVColor color) try {
    p->SetHeaderItemBgColorByIndex(column, InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetHeaderItemBgImage(CORVTextList* p, uint64_t column, const ORVStrRecord* path) try {
    p->SetHeaderItemBgImage(column, InText(path));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetHeaderItemText(CORVTextList* p, uint64_t column, const ORVStrRecord* title) try {
    p->SetHeaderItemText(column, InText(title));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetHeaderItemTextColor(CORVTextList* p, uint64_t column, ORVColor color) try {
    p->SetHeaderItemTextColor(column, InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetLockedColCount(CORVTextList* p, uint64_t count) try {
    p->SetLockedColCount(count);
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetMyText(CORVTextList* p, uint64_t row, uint64_t key, const ORVStrRecord* text,
                                      const ORVStrRecord* color) try {
    p->SetMyText(row, key, InText(text), InText(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetRowHeight(CORVTextList* p, uint64_t height) try {
    p->SetRowHeight(height);
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetRowHeightByIndex(CORVTextList* p, uint64_t row, uint64_t height) try {
    p->SetRowHeightByIndex(row, height);
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetScrollAutoHide(CORVTextList* p, int32_t autoHide) try {
    p->SetScrollAutoHide(InBool(autoHide));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetSelectColor(CORVTextList* p, ORVColor color) try {
    p->SetSelectColor(InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetSelectImage(CORVTextList* p, const ORVStrRecord* path) try {
    p->SetSelectImage(InText(path));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetSplitLineColor(CORVTextList* p, ORVColor color) try {
    p->SetSplitLineColor(InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetTextAlignType(CORVTextList* p, int32_t horAlign, int32_t verAlign) try {
    p->SetTextAlignType(horAlign, verAlign);
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetTotalColor(CORVTextList* p, ORVColor color) try {
    p->SetTotalColor(InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SwapRow(CORVTextList* p, uint64_t a, uint64_t b) try { p->SwapRow(a, b); } ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SwitchCol(CORVTextList* p, uint64_t a, uint64_t b) try {
    p->SwitchCol(a, b);
} ORV_FLAT_CATCH

// A null cell (GetCell out of range) does nothing; the getters then write the empty text.
ORVKERNEL_API void TextListCell_GetGraphicPercent(CCellData* cell, ORVOutStrRecord* percent) try {
    OutText(percent, cell ? cell->GetGraphicPercent() : StrWrapper(""));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextListCell_GetText(CCellData* cell, ORVOutStrRecord* text) try {
    OutText(text, cell ? cell->GetText() : StrWrapper(""));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextListCell_SetBgColor(CCellData* cell, const ORVStrRecord* color) try {
    if (cell) cell->SetBgColor(InText(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextListCell_SetBgImg(CCellData* cell, const ORVStrRecord* path) try {
    if (cell) cell->SetBgImg(InText(path));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextListCell_SetFontSize(CCellData* cell, uint64_t size) try {
    if (cell) cell->SetFontSize(size);
} ORV_FLAT_CATCH
ORVKERNEL_API void TextListCell_SetGraphicPercent(CCellData* cell, const ORVStrRecord* percent) try {
    if (cell) cell->SetGraphicPercent(InText(percent));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextListCell_SetText(CCellData* cell, const ORVStrRecord* text, const ORVStrRecord* color) try {
    if (cell) cell->SetText(InText(text), InText(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextListCell_SetTextAlignType(CCellData* cell, int32_t horAlign, int32_t verAlign) try {
    if (cell) cell->SetTextAlignType(horAlign, verAlign);
} ORV_FLAT_CATCH
}
