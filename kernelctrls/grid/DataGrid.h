#pragma once
// The data grid: a corner cell ("fixHeader"), a row of column headers ("header"), a column of row
// headers ("fixCol") and a scrolling "content" whose rows hold one cell per column. Every header,
// row and cell is a run-time clone of a template area; the grid's state is the area tree, its
// template properties and its member variables (the records of DataGridRecords.h among them).
//
// Finding things: column j is child j of "header", row i is child i of "content" (group rows
// included) and its row header child i of "fixCol"; cell j of a row is the row's child j. A
// column's kind (0 text, 1 combo) is the last TypeInfo record of its header.
#include <string>
#include <vector>

#include "frame/KernelExport.h"
#include "frame/MethodList.h"
#include "grid/DataGridRecords.h"
#include "orv/CORVCtrl.h"
#include "orv/MemberVars.h"
#include "orv/Render.h"

// The group handle that InsertGroup hands to its caller: a wrapper of the group row, owned by the
// caller.
class ORVKERNEL_API CORVDataGridGroupItem : public ORV::CArea {
public:
    CORVDataGridGroupItem() = default;
    explicit CORVDataGridGroupItem(const ORV::CArea& groupRow) : ORV::CArea(groupRow) {}
};

// The methods that are script functions, flat functions or both, in the order of the public
// header (frame/MethodList.h).
#define ORV_KC_DATAGRID_METHODS(M)                                                                                \
    M(script_flat, void, DeleteColumnByName, (const ORV::StrWrapper&, name))                                      \
    M(script_flat, void, DeleteColumnByIndex, (int, column))                                                      \
    M(script_flat, void, DeleteRowByName, (const ORV::StrWrapper&, name))                                         \
    M(script_flat, void, DeleteRowByIndex, (int, row))                                                            \
    M(script_flat, OUT(ORV::ORVArray, texts, ORV::flat::Texts), GetColInfoByName, (const ORV::StrWrapper&, name)) \
    M(script_flat, OUT(ORV::ORVArray, texts, ORV::flat::Texts), GetColInfoByIndex, (int, column))                 \
    M(script_flat, OUT(ORV::ORVArray, texts, ORV::flat::Texts), GetRowInfoByIndex, (int, row))                    \
    M(script_flat, OUT(ORV::ORVArray, texts, ORV::flat::Texts), GetHeaderInfo)                                    \
    M(script_flat, AS(ORV::CArea, void*), InsertRow, (int, index), (const ORV::StrWrapper&, name),                \
        (bool, showRadio))                                                                                        \
    M(script_flat, AS(ORV::CArea, void*), InsertColumn, (int, index), (const ORV::StrWrapper&, name),             \
        (int, width),                                                                                             \
        (int, type))                                                                                              \
    M(script_flat, void, SetColumnWidth, (int, column), (int, width))                                             \
    M(script_flat, int, GetRowCount)                                                                              \
    M(script_flat, int, GetColCount)                                                                              \
    M(script_flat, void, SetFixHeaderText, (const ORV::StrWrapper&, text))                                        \
    M(script_flat, void, SetFixHeaderWidth, (int, width))                                                         \
    M(script_flat, void, SetFixHeaderHeight, (int, height))                                                       \
    M(script_flat, void, ShowHorLine, (bool, show))                                                               \
    M(script_flat, void, ShowVerLine, (bool, show))                                                               \
    M(script_flat, void, SetHorLineColor, (const ORV::StrWrapper&, color))                                        \
    M(script_flat, void, SetVerLineColor, (const ORV::StrWrapper&, color))                                        \
    M(script_flat, void, SetColumnCanDrag, (bool, canDrag))                                                       \
    M(script_flat, void, ScrollToRowByIndex, (int, row))                                                          \
    M(script_flat, void, ShowHorScrollBar, (bool, show))                                                          \
    M(script_flat, void, ShowVerScrollBar, (bool, show))                                                          \
    M(script_flat, void, SetRowHeight, (int, height))                                                             \
    M(script_flat, void, SetRowHeightByIndex, (int, row), (int, height))                                          \
    M(script_flat, void, SetFixHeaderTextStyle, (const ORV::StrWrapper&, style))                                  \
    M(script_flat, void, SetHeaderTextStyle, (const ORV::StrWrapper&, style))                                     \
    M(script_flat, void, SetUnitItemTextStyle, (const ORV::StrWrapper&, style))                                   \
    M(script_flat, void, SetFixColTextStyle, (const ORV::StrWrapper&, style))                                     \
    M(script_flat, void, SetHeaderBgDrawColor, (bool, drawColor))                                                 \
    M(script_flat, void, SetBgDrawColor, (bool, drawColor))                                                       \
    M(script_flat, bool, IsBgDrawColor)                                                                           \
    M(script_flat, void, SetBgImgByState, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path))            \
    M(script_flat, void, SetBgColorByState, (Enum<ORV::UISTATE>, state), (const ORV::Color&, color))              \
    /* Whether text is in the cell, the row (column -1) or the column (row -1), passing over the */               \
    /* cell being edited ("clickedArea", or the cell of its combo button). Changes nothing. */                    \
    M(script_flat, bool, CheckExist, (int, row), (int, column), (const ORV::StrWrapper&, text))                   \
    M(script_flat, void, SetScrollBarAutoHide, (bool, autoHide))                                                  \
    M(script_flat, void, SetFixHeaderTextHorAlign, (const ORV::StrWrapper&, align))                               \
    M(script_flat, void, SetFixHeaderTextColor, (const ORV::Color&, color))                                       \
    M(script_flat, void, SetColHeaderItemTextHorAlign, (int, column), (const ORV::StrWrapper&, align))            \
    M(script_flat, void, SetColHeaderItemTextColor, (int, column), (const ORV::Color&, color))                    \
    M(script_flat, void, SetRowHeaderItemTextHorAlign, (int, row), (const ORV::StrWrapper&, align))               \
    M(script_flat, void, SetRowHeaderItemTextColor, (int, row), (const ORV::Color&, color))                       \
    M(script_flat, void, SetContentItemTextHorAlign, (int, row), (int, column), (const ORV::StrWrapper&, align))  \
    M(script_flat, void, SetContentItemTextColor, (int, row), (int, column), (const ORV::Color&, color))          \
    M(script_flat, void, SetContentItemBgColor, (int, row), (int, column), (const ORV::Color&, color))            \
    M(script_flat, void, SetColHeaderItemBgColor, (int, column), (const ORV::Color&, color))                      \
    M(script_flat, void, SetRowHeaderItemBgColor, (int, row), (const ORV::Color&, color))                         \
    M(script_flat, void, SetFixHeaderBgColor, (const ORV::Color&, color))                                         \
    /* Writes an existing cell's text, then raises 144 ([row, column], text). Indexes that name no */             \
    /* cell change nothing and raise nothing. */                                                                  \
    M(script_flat, void, SetItemText, (int, row), (int, column), (const ORV::StrWrapper&, text),                  \
        (const ORV::StrWrapper&, entries))                                                                        \
    M(script_flat, OUT(ORV::StrWrapper, text), GetItemText, (int, row), (int, column))                            \
    M(script_flat, void, SetRowBgColor, (int, row), (const ORV::Color&, color))                                   \
    M(script_flat, void, SetCustomCol, (int, column), (ORV::CCtrlBase, control, const ORVEngineHandle*))          \
    M(flat, CORVDataGridGroupItem*, InsertGroup, (int, index), (const ORV::StrWrapper&, text), (bool, resize))    \
    M(flat, AS(ORV::CArea, void*), InsertGroupItem, (CORVDataGridGroupItem*, group), (int, position),             \
        (const ORV::StrWrapper&, text), (bool, resize))                                                           \
    M(flat_by_hand, void, ExpandGroup, (ORV::CArea, groupRow, const ORVEngineHandle*))                            \
    M(script_flat, void, RemoveGroupByIndex, (int, index))                                                        \
    M(flat, void, RemoveGroupItemByIndex, (CORVDataGridGroupItem*, group), (int, position))                       \
    M(script_flat, void, RemoveAllGroupItem)                                                                      \
    M(script_flat, AS(ORV::CArea, void*), GetGroupByIndex, (int, index))                                          \
    M(script_flat_by_hand, void, SelectRadio, (ORV::CArea, rowHeader, const ORVEngineHandle*), (bool, select))    \
    M(script_flat, OUT(ORV::ORVArray, rows, ORV::flat::Handles), GetCurSelRows)                                   \
    M(script_flat, int, GetCurSelRowIndex)                                                                        \
    M(script_flat, void, SetColItemsSelect, (int, column), (bool, select))                                        \
    M(script_flat, void, SetRowItemsSelect, (int, row), (bool, select))                                           \
    M(script_flat, void, SetMultiSel, (bool, multiSel))                                                           \
    /* -1, 0 or 1: bytes compared as unsigned values, a common prefix putting the shorter first. */               \
    M(script_flat_by_hand, int, Compare, (const ORV::StrWrapper&, first), (const ORV::StrWrapper&, second))       \
    /* Puts the row headers into the order of the content rows. */                                                \
    M(script_flat, void, fixColSortByContent)                                                                     \
    M(script_flat, void, SetSortColByIndex, (int, column))                                                        \
    /* Writes the editor's text into the text cell "clickedArea" names, hides the editor and */                   \
    /* raises 144; anything else in "clickedArea" (a combo button) changes nothing. */                            \
    M(script_flat, void, SetUnitText)                                                                             \
    M(flat, void, SetHorOffset, (int, offset))                                                                    \
    M(flat, void, SetVerOffset, (int, offset))                                                                    \
    M(script, void, rowGroupMouseUp, (ORV::CArea, area), (int, x), (int, y))                                      \
    M(script, void, RowMouseDown, (ORV::CArea, row), (int, x), (int, y))                                          \
    M(script, void, ItemMouseDown, (ORV::CArea, cell), (int, x), (int, y))                                        \
    M(script, void, radioIconMouseUp, (ORV::CArea, icon), (int, x), (int, y))                                     \
    M(script, void, BgMouseUp, (ORV::CArea, area), (int, x), (int, y))                                            \
    M(script, void, HeaderUnitMouseRDown, (ORV::CArea, header), (int, x), (int, y))                               \
    /* Three-way comparison of two content rows by their texts in "SortColIndex", reversed when */                \
    /* "PositiveSort" is false. */                                                                                \
    M(script, int, sortFun, (ORV::CArea, first), (ORV::CArea, second))                                            \
    M(script, void, SortColumn)                                                                                   \
    M(script, void, HeaderUnitMouseDown, (ORV::CArea, header), (int, x), (int, y))                                \
    M(script, void, HeaderUnitMouseMove, (ORV::CArea, header), (int, x), (int, y))                                \
    /* Ends a resize; a click on the sort column's header orders the rows. */                                     \
    M(script, void, HeaderUnitMouseUp, (ORV::CArea, header), (int, x), (int, y))                                  \
    /* ---- editing and combo cells ---- */                                                                       \
    M(script, void, UnitItemMouseDoubleClick, (ORV::CArea, cell), (int, x), (int, y))                             \
    M(script, void, ComboBtnUp, (ORV::CArea, button))                                                             \
    M(script, void, showPopulist, (ORV::CArea, button))                                                           \
    /* 452 of the popup: element 1 is the chosen text, written into the combo cell of the button in */            \
    /* "clickedArea". Fewer than two elements change nothing. */                                                  \
    M(script, void, setText, (ORV::CCtrlBase, sender), (const ORV::ORVArray&, values))                            \
    M(script, void, onFinishCreate, (ORV::CArea, area))                                                           \
    M(script, void, OnVScrollDrag, (ORV::CCtrlBase, sender), (const ORV::ORVArray&, values))                      \
    M(script, void, VerScrollEvent, (ORV::CCtrlBase, sender), (const ORV::ORVArray&, values))                     \
    M(script, void, HorScrollEvent, (ORV::CCtrlBase, sender), (const ORV::ORVArray&, values))                     \
    M(script, void, CustomDrawFun, (ORV::CRender, surface), (ORV::CArea, area))                                   \
    M(script, void, CreateDemoData)                                                                               \
    /* Script-only forms: "InsertGroup", which answers whether a group was made and frees the group */            \
    /* handle, "ExpandGroup" by value, (area, x, y) of the background move and (area, x, delta) of */             \
    /* the wheel. */                                                                                              \
    M(script_as, bool, InsertGroupScript, "InsertGroup", (int, index), (const ORV::StrWrapper&, text),            \
        (bool, resize))                                                                                           \
    M(script_as, void, ExpandGroupScript, "ExpandGroup", (ORV::CArea, groupRow))                                  \
    M(script_shared, ORV::ReturnTrue, "OnResize")                                                                 \
    M(script_as, void, BgMouseMoveScript, "BgMouseMove", (ORV::CArea, area), (int, x), (int, y))                  \
    M(script_as, void, WheelScript, "wheelEvent", (int, area), (int, x), (int, delta))

class ORVKERNEL_API CORVDataGrid : public ORV::CORVCtrl<CORVDataGrid> {
public:
    static constexpr int kTemplateIds[] = {125, -1};
    static constexpr int kCellTextEvent = 144;
    static constexpr int kRowMouseDownEvent = 145;
    static constexpr int kGroupClickEvent = 146;
    static constexpr int kCellMouseDownEvent = 147;
    static constexpr int kEditOpenedEvent = 148;

    CORVDataGrid() = default;
    explicit CORVDataGrid(const ORV::CCtrlBase& control) : CORVCtrl(control) {}
    CORVDataGrid(const CORVDataGrid& other) = default;
    CORVDataGrid& operator=(const ORV::CCtrlBase& control);
    virtual ~CORVDataGrid();

    ORV::StrWrapper GetTypeName() override;
    int GetPreStyleType() override;

    ORV_KC_DATAGRID_METHODS(ORV_KC_DECLARE)

    void ExpandGroup(ORV::CArea& groupRow);

    static int CompareBytes(const ORV::StrWrapper& first, const ORV::StrWrapper& second);

    void wheelEvent(int delta);
    void BgMouseMove(int x, int y);


    // Whether address is the handle object of a live area of this grid (flat functions check it).
    bool OwnsArea(const ORV::CArea& area) const;

    static ORV::MemberVarList& MemberVars();

private:
    // ---- the area tree ----
    // (Defined in DataGridDetail.h, beside the variables they read.)
    inline ORV::CArea& Header();
    inline ORV::CArea& FixCol();
    inline ORV::CArea& Content();
    int ChildCount(const ORV::CArea& parent);
    ORV::CArea Child(const ORV::CArea& parent, int index);
    int IndexInParent(const ORV::CArea& area);
    double WidthValue(ORV::CArea& area);
    void SetWidthValue(ORV::CArea& area, double width);
    // The kind of column j: the last TypeInfo of its header; -1 when there is none.
    int ColumnType(int column);
    // The kind of the column (or row) whose header is header; -1 when there is none.
    int HeaderType(const ORV::CArea& header);
    // A cell's text graphic by its column's kind ("text", or the "Text" of "ComboxValue"); an
    // empty graphic for a column of no text kind.
    ORV::CTextGraphic CellText(const ORV::CArea& cell, int column);
    // The same for a column of kind type.
    ORV::CTextGraphic CellTextOfType(const ORV::CArea& cell, int type);
    // A cell's text graphic by what the cell holds: "text", else the "Text" of "ComboxValue".
    ORV::CTextGraphic CellTextOf(const ORV::CArea& cell);
    // The texts of column j in every content row, in row order, read as a column of kind type
    // ("text", or the "Text" of "ComboxValue") one cell at a time would read them; "" for another
    // kind or a row without that cell.
    std::vector<std::string> ColumnTexts(int column, int type);
    // Has the engine keep the texts of every column as ColumnTexts reads them.
    void KeepColumnTexts();
    // The cell at (row, column), empty when either index names nothing.
    ORV::CArea Cell(int row, int column);
    ORV::CGraphicBase Graphic(const ORV::CArea& area, const char* name, const char* uiState);
    ORV::CGraphicBase Graphic(const ORV::CArea& area, const ORV::StrWrapper& name, const ORV::StrWrapper& uiState);
    ORV::CTextGraphic TextOf(const ORV::CArea& area, const char* uiState);
    ORV::CTextGraphic TextOf(const ORV::CArea& area, const ORV::StrWrapper& uiState);
    std::string TextString(const ORV::CTextGraphic& text);
    void Restyle(ORV::CTextGraphic text, const ORV::StrWrapper& style);
    // Clones the cell template of a kind into row at index, named by index, width wide; binds a
    // copy of the column's custom control when there is one.
    void AddCell(ORV::CArea& row, int column, int type, double width);
    // The same from the kind's template (CellTemplate) and the custom column controls, which a
    // caller adding a whole row looks up once.
    void AddCellFrom(ORV::CArea& cellTemplate, ORV::CArea& row, int column, double width,
                     std::vector<ORV::CCtrlBase>& custom);
    // The template area the cells of a kind are cloned from.
    ORV::CArea CellTemplate(int type);
    // The template area the rows are cloned from, kept once found: a lookup by name after a
    // sort would walk every row before it.
    ORV::CArea& RowTemplate();
    // Row headers of content row.
    ORV::CArea RowHeaderOf(const ORV::CArea& row);
    // Takes a content row and its row header out of the tree.
    void TakeOutRow(const ORV::CArea& row);
    // Forgets a row that left the tree in the selection.
    void DropFromSelection(const ORV::CArea& row);
    // The (row, column) of the cell that "clickedArea" names, or (-1, -1).
    std::pair<int, int> ClickedCell();
    // The row and column of a content cell, (-1, -1) for any other area.
    std::pair<int, int> CellPlace(const ORV::CArea& cell);
    // Whether area is a text cell of a content row (what the editor edits).
    bool IsTextCell(const ORV::CArea& area);
    // A list of an area's children (plain handles, in order), read in one pass.
    std::vector<ORV::ORVJSObject> ChildList(const ORV::CArea& parent);
    // The order that sorts rows (the content's, in order) by their texts in column, stably, each
    // run between group rows on its own, group rows staying where they are: order[k] is the
    // index of the row for place k. Empty when the column cannot be sorted.
    std::vector<size_t> SortedOrder(const std::vector<ORV::ORVJSObject>& rows, int column, bool ascending);
    // Whether headers (the row headers, in order) stand level with rows, each by its record.
    bool HeadersLevelWith(const std::vector<ORV::ORVJSObject>& rows, const std::vector<ORV::ORVJSObject>& headers);
    // A sort click's work: the rows ordered, their headers aligned with them.
    void SortRowsAndHeaders(int column, bool ascending);
    // Writes an open edit back before the rows move.
    void WriteBackOpenEdit();
    // Raises 144 or 148: [row, column] and text, as copies alive for the dispatch.
    void RaiseCellEvent(int event, std::pair<int, int> place, const std::string& text);
};
