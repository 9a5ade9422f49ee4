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
#include "lists/TextListRecords.h"
#include "orv/CORVCtrl.h"
#include "orv/MemberVars.h"
#include "orv/Render.h"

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

    // ---- rows and cells ----
    int GetRowCount();
    int GetSelectedIndex();
    // Null when the row or the position is out of range.
    CCellData* GetCell(uint64_t row, uint64_t position);
    tagRow& AppendRow();
    void AppendRows(uint64_t count);
    void RemoveItemByIndex(uint64_t row);
    void RemoveAllItems();
    void SwapRow(uint64_t a, uint64_t b);
    void SetRowHeight(uint64_t height);
    void SetRowHeightByIndex(uint64_t row, uint64_t height);
    void SetCellText(uint64_t row, uint64_t position, const ORV::StrWrapper& text, const ORV::StrWrapper& color);
    void SetCellTextColor(uint64_t row, uint64_t position, const ORV::StrWrapper& color);
    void SetCellBgColor(uint64_t row, uint64_t position, const ORV::StrWrapper& color);
    void SetCellBgImage(uint64_t row, uint64_t position, const ORV::StrWrapper& path);
    void SetCellTextAlignType(uint64_t row, uint64_t position, int horAlign, int verAlign);
    void SetCellFontSize(uint64_t row, uint64_t position, uint64_t size);
    void SetMyText(uint64_t row, uint64_t key, const ORV::StrWrapper& text, const ORV::StrWrapper& color);
    void SetGraphic(uint64_t row, uint64_t key, const ORV::StrWrapper& percent, const ORV::StrWrapper& color);
    int GetNewIndexByOldIndex(uint64_t row, uint64_t key);

    // ---- appearance ----
    void SetFontSize(uint64_t size);
    void SetTextAlignType(int horAlign, int verAlign);
    void SetBgColor(const ORV::StrWrapper& color);
    void SetBgImage(const ORV::StrWrapper& path);
    void SetBgDrawColor(bool drawColor);
    void SetContentBgImage(const ORV::StrWrapper& path);
    void SetSelectColor(const ORV::Color& color);
    void SetSelectImage(const ORV::StrWrapper& path);
    void SetDealColor(const ORV::Color& color);
    void SetTotalColor(const ORV::Color& color);
    void SetSplitLineColor(const ORV::Color& color);
    void SetScrollAutoHide(bool autoHide);

    // ---- painting, layout and scrolling ----
    void drawGraphics(ORV::CRender render, ORV::CArea area);
    void ReSize();  // the list's own relayout; the control operation ReSize(bool) stays reachable
    using ORV::CORVCtrl<CORVTextList>::ReSize;
    void wheelEvent(int a, int b, int delta);
    void ScrollEvent(ORV::CCtrlBase sender, ORV::ORVArray values);
    void HScrollEvent(ORV::CCtrlBase sender, ORV::ORVArray values);
    void bgMouseUp(ORV::CArea area, int x, int y);
    void bgMouseDbClick(ORV::CArea area, int x, int y);
    void scrollMouseMoveOut(int x, int y);
    void HideScroll();
    void HideScrollBar();
    void ResetVerScroll();
    void ResetHorScroll();

    // ---- columns and header ----
    void InsertColumn(const ORV::StrWrapper& title, int width);
    void InsertColumnByIndex(uint64_t position, const ORV::StrWrapper& title, int width);
    void RemoveColumnByIndex(uint64_t position);
    int GetColumnCount();
    int GetColumnWidth(uint64_t column);
    void SetColumnWidth(uint64_t column, uint64_t width);
    int GetOldIndex(uint64_t column);
    void SwitchCol(uint64_t a, uint64_t b);
    void SetColumnVisibleByIndex(uint64_t column, bool visible);
    void SetLockedColCount(uint64_t count);
    void SetCanDrag(bool canDrag);
    void SetHeaderHeight(uint64_t height);
    void SetHeaderBgImage(const ORV::StrWrapper& path);
    void SetHeaderBgColor(const ORV::StrWrapper& color);
    void SetHeaderItemBgColor(const ORV::StrWrapper& color);
    void SetHeaderItemBgImage(uint64_t column, const ORV::StrWrapper& path);
    void SetHeaderItemText(uint64_t column, const ORV::StrWrapper& title);
    void SetHeaderItemTextColor(uint64_t column, const ORV::Color& color);
    void SetHeaderItemBgColorByIndex(uint64_t column, const ORV::Color& color);
    void HeaderUnitMouseDown(ORV::CArea area, int x, int y);
    void HeaderUnitMouseMove(ORV::CArea area, int x, int y);
    void HeaderUnitMouseUp(ORV::CArea area, int x, int y);
    void mouseUp(int x, int y);

    // ---- column groups ----
    ORV::CArea InsertGroup(const ORV::StrWrapper& title, uint64_t width);
    void InsertGroupColumn(ORV::CArea group, const ORV::StrWrapper& title, uint64_t width);
    void SetGroupColumnWidth(uint64_t position, uint64_t width);
    void SetGroupBgImage(uint64_t group, const ORV::StrWrapper& path);
    void SetGroupVisible(ORV::CArea group, bool visible);
    void RemoveGroupByIndex(uint64_t id);
    void RemoveGroupColumnByIndex(uint64_t column);
    // The id of the group at that position of the group list, -1 when there is none.
    int64_t GetGroupId(uint64_t position);
    // Whether address is the handle object of one of this list's live groups (compared only).
    bool IsOwnGroupHandle(const void* address);

    // ---- creation and samples ----
    void finishCreate(ORV::CArea area);
    void CreateDemoData();
    void SetData(const ORV::StrWrapper& text);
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
