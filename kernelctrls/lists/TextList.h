/*
 * Declares the list control and, in one macro, the catalogue of its operations. The macro applies
 * whatever macro it is given to each entry, so the class declarations and the script table grow
 * from the same lines. The class declares no data fields: its state lies in the control's member
 * variables, reached through the MemberVar_ accessors, WriteVar and ReadVar. finishCreate fills
 * the templates, the font and the scroll bars, so work that relies on them has to come after it.
 * The private helpers translate between column numbers, list positions, header areas and group
 * records, and keep the totals in step.
 */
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
#define ORV_KC_TEXTLIST_METHODS(M)                                                                                 \
    M(flat, tagRow&, AppendRow)                                                                                    \
    M(flat, void, AppendRows, (uint64_t, count))                                                                   \
    /* Null when the row or the position is out of range. */                                                       \
    M(flat, CCellData*, GetCell, (uint64_t, row), (uint64_t, position))                                            \
    M(script_flat, int, GetColumnCount)                                                                            \
    M(script_flat, int, GetColumnWidth, (uint64_t, column))                                                        \
    M(script_flat, int, GetNewIndexByOldIndex, (uint64_t, row), (uint64_t, key))                                   \
    M(script_flat, int, GetOldIndex, (uint64_t, column))                                                           \
    M(script_flat, int, GetRowCount)                                                                               \
    M(script_flat, int, GetSelectedIndex)                                                                          \
    M(script_flat, void, HideScrollBar)                                                                            \
    M(script_flat, void, InsertColumn, (const ORV::StrWrapper&, title), (int, width))                              \
    M(script_flat, void, InsertColumnByIndex, (uint64_t, position), (const ORV::StrWrapper&, title), (int, width)) \
    M(script_flat, ORV::CArea, InsertGroup, (const ORV::StrWrapper&, title), (uint64_t, width))                    \
    M(script_flat_by_hand, void, InsertGroupColumn, (ORV::CArea, group), (const ORV::StrWrapper&, title),          \
        (uint64_t, width))                                                                                         \
    M(script_flat, void, ReSize) /* the list's own relayout; the control operation ReSize(bool) stays reachable */ \
    M(script_flat, void, RemoveAllItems)                                                                           \
    M(script_flat, void, RemoveColumnByIndex, (uint64_t, position))                                                \
    M(script_flat, void, RemoveGroupByIndex, (uint64_t, id))                                                       \
    M(script_flat, void, RemoveGroupColumnByIndex, (uint64_t, column))                                             \
    M(script_flat, void, RemoveItemByIndex, (uint64_t, row))                                                       \
    M(flat, void, ResetHorScroll)                                                                                  \
    M(flat, void, ResetVerScroll)                                                                                  \
    M(script_flat, void, SetBgColor, (const ORV::StrWrapper&, color))                                              \
    M(script_flat, void, SetBgDrawColor, (bool, drawColor))                                                        \
    M(script_flat, void, SetBgImage, (const ORV::StrWrapper&, path))                                               \
    M(script_flat, void, SetCanDrag, (bool, canDrag))                                                              \
    M(script_flat, void, SetCellBgColor, (uint64_t, row), (uint64_t, position), (const ORV::StrWrapper&, color))   \
    M(script_flat, void, SetCellBgImage, (uint64_t, row), (uint64_t, position), (const ORV::StrWrapper&, path))    \
    M(script_flat, void, SetCellFontSize, (uint64_t, row), (uint64_t, position), (uint64_t, size))                 \
    M(script_flat, void, SetCellText, (uint64_t, row), (uint64_t, position), (const ORV::StrWrapper&, text),       \
        (const ORV::StrWrapper&, color))                                                                           \
    M(script_flat, void, SetCellTextAlignType, (uint64_t, row), (uint64_t, position), (int, horAlign),             \
        (int, verAlign))                                                                                           \
    M(script_flat, void, SetCellTextColor, (uint64_t, row), (uint64_t, position), (const ORV::StrWrapper&, color)) \
    M(script_flat, void, SetColumnVisibleByIndex, (uint64_t, column), (bool, visible))                             \
    M(script_flat, void, SetColumnWidth, (uint64_t, column), (uint64_t, width))                                    \
    M(script_flat, void, SetContentBgImage, (const ORV::StrWrapper&, path))                                        \
    M(script_flat, void, SetDealColor, (const ORV::Color&, color))                                                 \
    M(script_flat, void, SetFontSize, (uint64_t, size))                                                            \
    M(script_flat, void, SetGraphic, (uint64_t, row), (uint64_t, key), (const ORV::StrWrapper&, percent),          \
        (const ORV::StrWrapper&, color))                                                                           \
    M(script_flat, void, SetGroupBgImage, (uint64_t, group), (const ORV::StrWrapper&, path))                       \
    M(script_flat, void, SetGroupColumnWidth, (uint64_t, position), (uint64_t, width))                             \
    M(script_flat_by_hand, void, SetGroupVisible, (ORV::CArea, group), (bool, visible))                            \
    M(script_flat, void, SetHeaderBgColor, (const ORV::StrWrapper&, color))                                        \
    M(script_flat, void, SetHeaderBgImage, (const ORV::StrWrapper&, path))                                         \
    M(script_flat, void, SetHeaderHeight, (uint64_t, height))                                                      \
    M(script_flat, void, SetHeaderItemBgColor, (const ORV::StrWrapper&, color))                                    \
    M(script_flat, void, SetHeaderItemBgColorByIndex, (uint64_t, column), (const ORV::Color&, color))              \
    M(script_flat, void, SetHeaderItemBgImage, (uint64_t, column), (const ORV::StrWrapper&, path))                 \
    M(script_flat, void, SetHeaderItemText, (uint64_t, column), (const ORV::StrWrapper&, title))                   \
    M(script_flat, void, SetHeaderItemTextColor, (uint64_t, column), (const ORV::Color&, color))                   \
    M(script_flat, void, SetLockedColCount, (uint64_t, count))                                                     \
    M(script_flat, void, SetMyText, (uint64_t, row), (uint64_t, key), (const ORV::StrWrapper&, text),              \
        (const ORV::StrWrapper&, color))                                                                           \
    M(script_flat, void, SetRowHeight, (uint64_t, height))                                                         \
    M(script_flat, void, SetRowHeightByIndex, (uint64_t, row), (uint64_t, height))                                 \
    M(script_flat, void, SetScrollAutoHide, (bool, autoHide))                                                      \
    M(script_flat, void, SetSelectColor, (const ORV::Color&, color))                                               \
    M(script_flat, void, SetSelectImage, (const ORV::StrWrapper&, path))                                           \
    M(script_flat, void, SetSplitLineColor, (const ORV::Color&, color))                                            \
    M(script_flat, void, SetTextAlignType, (int, horAlign), (int, verAlign))                                       \
    M(script_flat, void, SetTotalColor, (const ORV::Color&, color))                                                \
    M(script_flat, void, SwapRow, (uint64_t, a), (uint64_t, b))                                                    \
    M(script_flat, void, SwitchCol, (uint64_t, a), (uint64_t, b))                                                  \
    /* ---- painting, layout and scrolling ---- */                                                                 \
    M(script, void, drawGraphics, (ORV::CRender, render), (ORV::CArea, area))                                      \
    M(script, void, wheelEvent, (int, a), (int, b), (int, delta))                                                  \
    M(script, void, ScrollEvent, (ORV::CCtrlBase, sender), (ORV::ORVArray, values))                                \
    M(script, void, HScrollEvent, (ORV::CCtrlBase, sender), (ORV::ORVArray, values))                               \
    M(script, void, bgMouseUp, (ORV::CArea, area), (int, x), (int, y))                                             \
    M(script, void, bgMouseDbClick, (ORV::CArea, area), (int, x), (int, y))                                        \
    M(script, void, scrollMouseMoveOut, (int, x), (int, y))                                                        \
    M(script, void, HideScroll)                                                                                    \
    M(script, void, HeaderUnitMouseDown, (ORV::CArea, area), (int, x), (int, y))                                   \
    M(script, void, HeaderUnitMouseMove, (ORV::CArea, area), (int, x), (int, y))                                   \
    M(script, void, HeaderUnitMouseUp, (ORV::CArea, area), (int, x), (int, y))                                     \
    M(script, void, mouseUp, (int, x), (int, y))                                                                   \
    /* ---- creation and samples ---- */                                                                           \
    M(script, void, finishCreate, (ORV::CArea, area))                                                              \
    M(script, void, CreateDemoData)                                                                                \
    M(script, void, SetData, (const ORV::StrWrapper&, text))                                                       \
    M(script_as, void, CallOnKeyUp, "OnKeyUp", (int, key), (int, repeat), (int, flags))                            \
    M(script_as, void, CallOnMouseOut, "OnMouseOut", (int, x), (int, y))                                           \
    M(script_as, void, CallOnMouseMove, "OnMouseMove", (int, x), (int, y))

// Passes itself to CORVCtrl as the template argument. WriteVar and ReadVar hand m_handle to the
// variable store, so a value belongs to the control behind that handle and not to this C++ object;
// do not add fields here for state that must last as long as the control.
class ORVKERNEL_API CORVTextList : public ORV::CORVCtrl<CORVTextList> {
public:
    static constexpr int kTemplateIds[] = {130, -1};
    static constexpr int kRowClickEvent = 111;
    static constexpr int kRowDoubleClickEvent = 112;
    static constexpr int kHideTimer = 1250;

    CORVTextList() = default;
    // Explicit, so a plain control passed where a list is expected does not turn into a list
    // unnoticed: the caller has to state that it means this type.
    explicit CORVTextList(const ORV::CCtrlBase& control) : CORVCtrl(control) {}
    // The class adds no fields, so this copies what the base holds and nothing more.
    CORVTextList(const CORVTextList& other) = default;
    // Serves plain controls. Assigning one CORVTextList to another picks the implicit copy
    // assignment instead, because that is the closer match.
    CORVTextList& operator=(const ORV::CCtrlBase& control);

    ORV::StrWrapper GetTypeName() override;
    // A header drag in progress, then the auto-hidden bars under the pointer.
    void OnMouseMove(int x, int y) override;
    // Scripts get here through CallOnMouseOut, which is published under this method's name; a
    // change to the parameters has to be made in that method list entry as well.
    void OnMouseOut(int x, int y) override;

    // Expands to one declaration for each entry of the method list, in this public section. A
    // listed method must not be declared again by hand, while one that is missing from the list,
    // such as GetGroupId, has to be.
    ORV_KC_TEXTLIST_METHODS(ORV_KC_DECLARE)

    using ORV::CORVCtrl<CORVTextList>::ReSize;

    // The id of the group at that position of the group list, -1 when there is none.
    int64_t GetGroupId(uint64_t position);
    // Whether address is the handle object of one of this list's live groups (compared only).
    bool IsOwnGroupHandle(const void* address);


    // ---- member variables ----
    ORV::CArea* MemberVar_dragHeaderArea(bool create = true);
    // Has no create flag, unlike its neighbours: a caller cannot ask for a mere lookup here.
    ORV::CArea* MemberVar_dragArea();
    // Set in finishCreate from the area named "header". Before that has run, the accessor gives an
    // area that has not been filled from it.
    ORV::CArea* MemberVar_areaHeaderTemplate(bool create = true);
    ORV::CArea* MemberVar_areaHeaderUnitTemplate(bool create = true);
    // Set in finishCreate from the area named "content", together with the other templates.
    ORV::CArea* MemberVar_areaContentTemplate(bool create = true);
    ORV::CArea* MemberVar_areaHeaderGroupTemplate(bool create = true);
    // A pointer from here does not prove that there is a scroll bar: finishCreate stores the
    // result of its search as it comes and tests it with Bound before using it. Other users need
    // the same test.
    ORV::CCtrlBase* MemberVar_vScrollBar(bool create = true);
    // Looked up and connected separately from the vertical bar, so one of the two can be there
    // without the other.
    ORV::CCtrlBase* MemberVar_hScrollBar(bool create = true);
    // Holds one width for each header position. SetData takes its size as the number of columns,
    // so it has to grow and shrink together with the column records and the cells of the rows.
    std::vector<int64_t>* MemberVar_vecHeaderWidth(bool create = true);
    // Pointers to rows are handed out and stay valid until their row is removed, so a change of
    // container must keep a row at its address while others are added or removed.
    TextRowList* MemberVar_vecRow(bool create = true);
    // Registered with CopyOwnedRecords<tagHeaderGroup> as its copy function, so a change to how
    // these records are held has to suit that function too.
    GroupList* MemberVar_vecGroupArea(bool create = true);
    // Ordered by header position, not by column number: a column number must be turned into a
    // position before it is used as a subscript. Like the groups, it is registered with a copy
    // function of its own.
    ColumnList* MemberVar_vecHeaderArea(bool create = true);
    // finishCreate copies size, colour and alignments from the variables into this font. WriteVar
    // changes a variable and does not itself touch the font, so writing "FontSize" that way leaves
    // the font for the caller to update.
    ORV::ORVFont* MemberVar_Fonty(bool create = true);
    // One table serves every list: it holds names, handles and starting values, while the current
    // values are kept for each control.
    static ORV::MemberVarList& MemberVars();

    // Plain member variables by name, for the flat setters and tests.
    void WriteVar(const char* name, const CORVValue& value);
    // Returns a copy of the value. A misspelt name raises no error and looks the same as a
    // variable holding an empty value, so take the spelling from MemberVars(), where "DragMove"
    // starts with a capital and "dragArea" does not.
    CORVValue ReadVar(const char* name);

    // Because a destructor and a copy constructor are declared, the compiler adds no move
    // operations: moving a list object copies it.
    virtual ~CORVTextList();

private:
    // Gives a reference to the handle this object holds, so it must not be kept longer than the
    // object.
    const ORV::ORVJSObject& H() const { return m_handle; }
    // Finds the place of the record whose index equals the number. With records whose indexes run
    // 2, 0, 1, column 0 is at position 1 and column 2 at position 0. The result is signed while
    // the column is not, so check its range before using it as a subscript.
    int ColumnPosition(uint64_t column);
    // Takes a column number, not a position, and so depends on the same translation as
    // ColumnPosition.
    ORV::CArea* ColumnArea(uint64_t column);
    // InsertGroupColumn and SetGroupVisible receive a group as its area, while the list keeps
    // records; this leads from the one to the other.
    tagHeaderGroup* GroupOf(const ORV::CArea& area);
    // InsertColumn makes a column without naming a group, so a caller has to allow for a column
    // that no group holds.
    tagHeaderGroup* GroupHolding(const tagHeaderItem* column);
    // The positions are a snapshot returned by value, and erasing a column makes them stale. To
    // erase positions 2 and 3, take 3 first: after erasing 2, the former 3 would have become 2.
    std::vector<size_t> PositionsOf(const tagHeaderGroup& group);
    // Area widths are doubles, whereas the width list holds 64-bit integers, so a value moved from
    // here into that list loses its fraction.
    double WidthOf(const ORV::CArea& area);
    void SetWidthOf(ORV::CArea& area, double width);
    // Keeps "TotalRowHeight", "TotalHeaderWidth" and "TotalGroupWidth" equal to the sums they
    // stand for, and the bars' documents with them.
    void UpdateTotals();
    int ColumnsWidth();
    int GroupsWidth();
    // Either bar may be unbound, as finishCreate connects each by itself, so the two have to be
    // treated separately.
    void UpdateBars();
    void PlaceHeaderColumns(double offset);
    // Returns the row by value, so it is not yet part of the list. A pointer to be handed out must
    // be taken from the stored row, not from this result.
    tagRow MakeRow();
    void ShowBars(bool visible);
    void SetScrollBarPos(int pos);
    // Takes a header position. Cell pointers handed out earlier for the rows concerned are no
    // longer valid afterwards, because those end when a row's cells are removed.
    void EraseCellsAt(size_t position);
    // Takes a position too, so a column number has to go through ColumnPosition first. Later
    // columns move up: with four columns, erasing position 1 turns the former position 2 into 1.
    // Records, widths and cells must lose the same position, or the rows would show their texts
    // under the wrong titles.
    void EraseColumnAt(size_t position);
    // Needs the record itself, so it has to be called while the record is still in the list,
    // before its entry is erased.
    void DeleteColumnArea(tagHeaderItem& record);
};
