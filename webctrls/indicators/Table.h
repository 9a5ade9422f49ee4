/*
 * Declares a grid control whose cells live in the page, while the program sends changes by row and
 * column index. Its macro list mixes plain setters, calls that take whole arrays and calls that
 * return an int or a bool. Table.cpp expands the same rows into bodies and script entries, so the
 * order and the types of a row hold for C++ callers and scripts alike.
 */
#pragma once
// The browser-drawn table: header, rows, columns, sizes, scroll bars and colours, kept and drawn
// by the page. The array methods declare their page variable in front of the call. SetBgImage
// sends its path as it is.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the class and of its script functions (WEQMethodList.h).
#define ORV_WEQ_TABLE_METHODS(M)                                                                         \
    M(void, SetTableHeader, (const ORV::ORVArray& titles), (array("arrTitle", titles)))                  \
    M(void, AppendRows, (const ORV::ORVArray& rows), (array("arrRows", rows)))                           \
    M(void, SetImageAlign, (const ORV::StrWrapper& align), (align))                                      \
    M(void, AppendColumn, (const ORV::StrWrapper& title, int width), (title, width))                     \
    M(void, AppendRowColumn, (int count), (count))                                                       \
    M(int, InsertColumn, (int index, const ORV::StrWrapper& title, int width), (index, title, width))    \
    M(bool, RemoveColumnByIndex, (int index), (index))                                                   \
    M(void, SetVerScrollbarInfo, (int value1, int value2, int value3, int value4, int value5),           \
      (value1, value2, value3, value4, value5))                                                          \
    M(void, SetHorScrollbarInfo, (int value1, int value2, int value3, int value4, int value5),           \
      (value1, value2, value3, value4, value5))                                                          \
    M(void, SetScrollbarColor,                                                                           \
      (const ORV::StrWrapper& color1, const ORV::StrWrapper& color2, const ORV::StrWrapper& color3,      \
       const ORV::StrWrapper& color4),                                                                   \
      (color1, color2, color3, color4))                                                                  \
    M(void, AppendRow, (const ORV::ORVArray& cells, int value), (array("arrData", cells), value))        \
    M(int, InsertRow, (int index, const ORV::ORVArray& cells, int value),                                \
      (index, array("arrData", cells), value))                                                           \
    M(int, RemoveRowByIndex, (int index), (index))                                                       \
    M(bool, SetTableHeaderTextByIndex, (int index, const ORV::StrWrapper& text), (index, text))          \
    M(bool, SetItemData, (int row, int column, const ORV::StrWrapper& text), (row, column, text))        \
    M(void, ClearRows, (), ())                                                                           \
    M(void, ClearAll, (), ())                                                                            \
    M(void, SetColumnsWidth, (const ORV::ORVArray& widths), (array("arrWidth", widths)))                 \
    M(bool, SetColumnWidthByIndex, (int index, int width), (index, width))                               \
    M(void, SetRowsHeight, (int height), (height))                                                       \
    M(bool, SetRowHeightByIndex, (int index, int height), (index, height))                               \
    M(void, SetBgDrawColor, (bool drawColor), (drawColor))                                               \
    M(bool, IsDrawColor, (), ())                                                                         \
    M(void, SetBgColor, (const ORV::StrWrapper& color), (color))                                         \
    M(void, SetBgImage, (const ORV::StrWrapper& path), (path))                                           \
    M(bool, SetTableHeaderTextColorByIndex, (const ORV::StrWrapper& color, int index), (color, index))   \
    M(bool, SetItemTextColor, (const ORV::StrWrapper& color, int row, int column), (color, row, column))

// The base receives this class as its template argument and so finds the constants below at
// compile time.
class ORVWEQ_API CORVWEQTable : public CORVWEQControlBase<CORVWEQTable> {
public:
    static constexpr char kControlName[] = "Table";
    // There is no kRunsWithoutWaiting beside this list, since rows such as InsertRow and
    // SetItemData return results.
    static constexpr int kTemplateIds[] = {163, -1};

    CORVWEQTable() = default;
    // Hands an existing control to the base; explicit rules out a silent conversion from any
    // CCtrlBase.
    explicit CORVWEQTable(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    // Argument order is not uniform. SetItemData takes row, column and then the text, but
    // SetItemTextColor takes the colour first: cell 3, 1 is SetItemData(3, 1, text) and
    // SetItemTextColor(color, 3, 1). The header setters differ in the same way. Return types
    // differ too: RemoveColumnByIndex gives a bool, RemoveRowByIndex an int. In InsertRow the
    // array keeps its place between index and value, where the page variable arrData stands for
    // it. SetBgImage does not use image(), so its caller must supply the full path, unlike with
    // the LCD's method of that name.
    ORV_WEQ_TABLE_METHODS(ORV_WEQ_DECLARE)
};
