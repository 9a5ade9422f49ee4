#pragma once
// The text list: a header of column titles (areas cloned from "headerUnit", optionally under
// group areas cloned from "headerGroup") over a content area in which the control paints rows of
// text cells itself. It scrolls with the kernel scroll bars among its child controls and the
// wheel, selects a row on a click (event 111) and reports double clicks (112).
//
// Column numbers. A column record keeps the header place it was made at ("index"); a column
// number names the record whose index equals it. Header positions (cells, widths, records) are
// positions in the lists; each position keeps its record and its header area. SwitchCol
// exchanges what two positions show (cells, widths, titles, colours, visibility).
#include <cstdint>

#include "frame/KernelExport.h"
#include "frame/MethodList.h"
#include "lists/TextListRecords.h"
#include "orv/CORVCtrl.h"
#include "orv/MemberVars.h"
#include "orv/Render.h"

// The methods that are script functions, flat functions or both, in the order of the public
// header (frame/MethodList.h).
#define ORV_KC_TEXTLIST_METHODS(M)                                                                             \
    M(F, tagRow&, AppendRow)                                                                                   \
    M(F, void, AppendRows, (uint64_t, count))                                                                  \
    /* Null when the row or the position is out of range. */                                                   \
    M(F, CCellData*, GetCell, (uint64_t, row), (uint64_t, position))                                           \
    M(SF, int, GetColumnCount)                                                                                 \
    M(SF, int, GetColumnWidth, (uint64_t, column))                                                             \
    M(SF, int, GetNewIndexByOldIndex, (uint64_t, row), (uint64_t, key))                                        \
    M(SF, int, GetOldIndex, (uint64_t, column))                                                                \
    M(SF, int, GetRowCount)                                                                                    \
    M(SF, int, GetSelectedIndex)                                                                               \
    M(SF, void, HideScrollBar)                                                                                 \
    M(SF, void, InsertColumn, (const ORV::StrWrapper&, title), (int, width))                                   \
    M(SF, void, InsertColumnByIndex, (uint64_t, position), (const ORV::StrWrapper&, title), (int, width))      \
    M(SF, ORV::CArea, InsertGroup, (const ORV::StrWrapper&, title), (uint64_t, width))                         \
    M(SX, void, InsertGroupColumn, (ORV::CArea, group), (const ORV::StrWrapper&, title), (uint64_t, width))    \
    M(SF, void, ReSize) /* the list's own relayout; the control operation ReSize(bool) stays reachable */      \
    M(SF, void, RemoveAllItems)                                                                                \
    M(SF, void, RemoveColumnByIndex, (uint64_t, position))                                                     \
    M(SF, void, RemoveGroupByIndex, (uint64_t, id))                                                            \
    M(SF, void, RemoveGroupColumnByIndex, (uint64_t, column))                                                  \
    M(SF, void, RemoveItemByIndex, (uint64_t, row))                                                            \
    M(F, void, ResetHorScroll)                                                                                 \
    M(F, void, ResetVerScroll)                                                                                 \
    M(SF, void, SetBgColor, (const ORV::StrWrapper&, color))                                                   \
    M(SF, void, SetBgDrawColor, (bool, drawColor))                                                             \
    M(SF, void, SetBgImage, (const ORV::StrWrapper&, path))                                                    \
    M(SF, void, SetCanDrag, (bool, canDrag))                                                                   \
    M(SF, void, SetCellBgColor, (uint64_t, row), (uint64_t, position), (const ORV::StrWrapper&, color))        \
    M(SF, void, SetCellBgImage, (uint64_t, row), (uint64_t, position), (const ORV::StrWrapper&, path))         \
    M(SF, void, SetCellFontSize, (uint64_t, row), (uint64_t, position), (uint64_t, size))                      \
    M(SF, void, SetCellText, (uint64_t, row), (uint64_t, position), (const ORV::StrWrapper&, text),            \
        (const ORV::StrWrapper&, color))                                                                       \
    M(SF, void, SetCellTextAlignType, (uint64_t, row), (uint64_t, position), (int, horAlign), (int, verAlign)) \
    M(SF, void, SetCellTextColor, (uint64_t, row), (uint64_t, position), (const ORV::StrWrapper&, color))      \
    M(SF, void, SetColumnVisibleByIndex, (uint64_t, column), (bool, visible))                                  \
    M(SF, void, SetColumnWidth, (uint64_t, column), (uint64_t, width))                                         \
    M(SF, void, SetContentBgImage, (const ORV::StrWrapper&, path))                                             \
    M(SF, void, SetDealColor, (const ORV::Color&, color))                                                      \
    M(SF, void, SetFontSize, (uint64_t, size))                                                                 \
    M(SF, void, SetGraphic, (uint64_t, row), (uint64_t, key), (const ORV::StrWrapper&, percent),               \
        (const ORV::StrWrapper&, color))                                                                       \
    M(SF, void, SetGroupBgImage, (uint64_t, group), (const ORV::StrWrapper&, path))                            \
    M(SF, void, SetGroupColumnWidth, (uint64_t, position), (uint64_t, width))                                  \
    M(SX, void, SetGroupVisible, (ORV::CArea, group), (bool, visible))                                         \
    M(SF, void, SetHeaderBgColor, (const ORV::StrWrapper&, color))                                             \
    M(SF, void, SetHeaderBgImage, (const ORV::StrWrapper&, path))                                              \
    M(SF, void, SetHeaderHeight, (uint64_t, height))                                                           \
    M(SF, void, SetHeaderItemBgColor, (const ORV::StrWrapper&, color))                                         \
    M(SF, void, SetHeaderItemBgColorByIndex, (uint64_t, column), (const ORV::Color&, color))                   \
    M(SF, void, SetHeaderItemBgImage, (uint64_t, column), (const ORV::StrWrapper&, path))                      \
    M(SF, void, SetHeaderItemText, (uint64_t, column), (const ORV::StrWrapper&, title))                        \
    M(SF, void, SetHeaderItemTextColor, (uint64_t, column), (const ORV::Color&, color))                        \
    M(SF, void, SetLockedColCount, (uint64_t, count))                                                          \
    M(SF, void, SetMyText, (uint64_t, row), (uint64_t, key), (const ORV::StrWrapper&, text),                   \
        (const ORV::StrWrapper&, color))                                                                       \
    M(SF, void, SetRowHeight, (uint64_t, height))                                                              \
    M(SF, void, SetRowHeightByIndex, (uint64_t, row), (uint64_t, height))                                      \
    M(SF, void, SetScrollAutoHide, (bool, autoHide))                                                           \
    M(SF, void, SetSelectColor, (const ORV::Color&, color))                                                    \
    M(SF, void, SetSelectImage, (const ORV::StrWrapper&, path))                                                \
    M(SF, void, SetSplitLineColor, (const ORV::Color&, color))                                                 \
    M(SF, void, SetTextAlignType, (int, horAlign), (int, verAlign))                                            \
    M(SF, void, SetTotalColor, (const ORV::Color&, color))                                                     \
    M(SF, void, SwapRow, (uint64_t, a), (uint64_t, b))                                                         \
    M(SF, void, SwitchCol, (uint64_t, a), (uint64_t, b))                                                       \
    /* ---- painting, layout and scrolling ---- */                                                             \
    M(S, void, drawGraphics, (ORV::CRender, render), (ORV::CArea, area))                                       \
    M(S, void, wheelEvent, (int, a), (int, b), (int, delta))                                                   \
    M(S, void, ScrollEvent, (ORV::CCtrlBase, sender), (ORV::ORVArray, values))                                 \
    M(S, void, HScrollEvent, (ORV::CCtrlBase, sender), (ORV::ORVArray, values))                                \
    M(S, void, bgMouseUp, (ORV::CArea, area), (int, x), (int, y))                                              \
    M(S, void, bgMouseDbClick, (ORV::CArea, area), (int, x), (int, y))                                         \
    M(S, void, scrollMouseMoveOut, (int, x), (int, y))                                                         \
    M(S, void, HideScroll)                                                                                     \
    M(S, void, HeaderUnitMouseDown, (ORV::CArea, area), (int, x), (int, y))                                    \
    M(S, void, HeaderUnitMouseMove, (ORV::CArea, area), (int, x), (int, y))                                    \
    M(S, void, HeaderUnitMouseUp, (ORV::CArea, area), (int, x), (int, y))                                      \
    M(S, void, mouseUp, (int, x), (int, y))                                                                    \
    /* ---- creation and samples ---- */                                                                       \
    M(S, void, finishCreate, (ORV::CArea, area))                                                               \
    M(S, void, CreateDemoData)                                                                                 \
    M(S, void, SetData, (const ORV::StrWrapper&, text))

class ORVKERNEL_API CORVTextList : public ORV::CORVCtrl<CORVTextList> {
public:
    static constexpr int kTemplateIds[] = {130, -1};
    static constexpr int kRowClickEvent = 111;
    static constexpr int kRowDoubleClickEvent = 112;
    static constexpr int kHideTimer = 1250;

    CORVTextList() = default;
    explicit CORVTextList(const ORV::CCtrlBase& control) : CORVCtrl(control) {}
    CORVTextList(const CORVTextList& other) = default;
    CORVTextList& operator=(const ORV::CCtrlBase& control);

    ORV::StrWrapper GetTypeName() override;
    // A header drag in progress, then the auto-hidden bars under the pointer.
    void OnMouseMove(int x, int y) override;
    void OnMouseOut(int x, int y) override;

    ORV_KC_TEXTLIST_METHODS(ORV_KC_DECLARE)

    using ORV::CORVCtrl<CORVTextList>::ReSize;

    // The id of the group at that position of the group list, -1 when there is none.
    int64_t GetGroupId(uint64_t position);
    // Whether address is the handle object of one of this list's live groups (compared only).
    bool IsOwnGroupHandle(const void* address);

    void CallOnKeyUp(int key, int repeat, int flags);
    void CallOnMouseOut(int x, int y);
    void CallOnMouseMove(int x, int y);

    // ---- member variables ----
    ORV::CArea* MemberVar_dragHeaderArea(bool create = true);
    ORV::CArea* MemberVar_dragArea();
    ORV::CArea* MemberVar_areaHeaderTemplate(bool create = true);
    ORV::CArea* MemberVar_areaHeaderUnitTemplate(bool create = true);
    ORV::CArea* MemberVar_areaContentTemplate(bool create = true);
    ORV::CArea* MemberVar_areaHeaderGroupTemplate(bool create = true);
    ORV::CCtrlBase* MemberVar_vScrollBar(bool create = true);
    ORV::CCtrlBase* MemberVar_hScrollBar(bool create = true);
    std::vector<int64_t>* MemberVar_vecHeaderWidth(bool create = true);
    TextRowList* MemberVar_vecRow(bool create = true);
    GroupList* MemberVar_vecGroupArea(bool create = true);
    ColumnList* MemberVar_vecHeaderArea(bool create = true);
    ORV::ORVFont* MemberVar_Fonty(bool create = true);
    static ORV::MemberVarList& MemberVars();

    // Plain member variables by name, for the flat setters and tests.
    void WriteVar(const char* name, const CORVValue& value);
    CORVValue ReadVar(const char* name);

    virtual ~CORVTextList();

private:
    const ORV::ORVJSObject& H() const { return m_handle; }
    int ColumnPosition(uint64_t column);
    ORV::CArea* ColumnArea(uint64_t column);
    tagHeaderGroup* GroupOf(const ORV::CArea& area);
    tagHeaderGroup* GroupHolding(const tagHeaderItem* column);
    std::vector<size_t> PositionsOf(const tagHeaderGroup& group);
    double WidthOf(const ORV::CArea& area);
    void SetWidthOf(ORV::CArea& area, double width);
    // Keeps "TotalRowHeight", "TotalHeaderWidth" and "TotalGroupWidth" equal to the sums they
    // stand for, and the bars' documents with them.
    void UpdateTotals();
    int ColumnsWidth();
    int GroupsWidth();
    void UpdateBars();
    void PlaceHeaderColumns(double offset);
    tagRow MakeRow();
    void ShowBars(bool visible);
    void SetScrollBarPos(int pos);
    void EraseCellsAt(size_t position);
    void EraseColumnAt(size_t position);
    void DeleteColumnArea(tagHeaderItem& record);
};
