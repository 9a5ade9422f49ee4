/*
 * Generates the equipment table's methods from one macro list, in which an entry gives the return
 * type, the name, the parameters and the arguments to pass on. The class body declares the methods
 * from it, and EquiqTable.cpp fills the script table and defines them from the same entries, so a
 * new entry reaches all three places at once. Every entry returns void, so these methods cannot
 * read back what was set.
 */
#pragma once
// The browser-drawn equipment table: rows of a time, three names and a count, with header, row,
// column and cell colours, kept and drawn by the page. Only SetOddBgpic puts the image folder in
// front of its path.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the class and of its script functions (WEQMethodList.h).
#define ORV_WEQ_EQUIQTABLE_METHODS(M)                                                           \
    M(void, SetDataByIndex, (int index, int value), (index, value))                             \
    M(void, SetTableContByIndex, (int row, int column, const ORV::StrWrapper& text),            \
      (row, column, text))                                                                      \
    M(void, AddNewLine,                                                                         \
      (const ORV::StrWrapper& time, const ORV::StrWrapper& name1, const ORV::StrWrapper& name2, \
       const ORV::StrWrapper& name3, int count),                                                \
      (time, name1, name2, name3, count))                                                       \
    M(void, DeleteByIndex, (int index), (index))                                                \
    M(void, SetTrBorderColorByIndex, (int index, const ORV::StrWrapper& color), (index, color)) \
    M(void, AddNewList, (), ())                                                                 \
    M(void, DeleteListByIndex, (int index), (index))                                            \
    M(void, SetListBgColorByIndex, (int index, const ORV::StrWrapper& color), (index, color))   \
    M(void, SetBackgroundColor, (const ORV::StrWrapper& color), (color))                        \
    M(void, SetTableBgColorByIndex, (int row, int column, const ORV::StrWrapper& color),        \
      (row, column, color))                                                                     \
    M(void, SetOddBgpic, (const ORV::StrWrapper& path), (image(path)))                          \
    M(void, SetTowofColumnsColor,                                                               \
      (int index1, int index2, const ORV::StrWrapper& color1, const ORV::StrWrapper& color2),   \
      (index1, index2, color1, color2))                                                         \
    M(void, SetTabHeadStyle, (int size, const ORV::StrWrapper& color), (size, color))           \
    M(void, SetBgImagesByIndexListThree, (), ())

// Adds no data members, only constants and generated methods. Passing itself to the base as the
// template argument lets the base reach those constants at compile time.
class ORVWEQ_API CORVWEQEquiqTable : public CORVWEQControlBase<CORVWEQEquiqTable> {
public:
    static constexpr char kControlName[] = "EquiqTable";
    static constexpr int kTemplateIds[] = {121, -1};
    // Fits a list without return values; the progress bar, whose list has getters, does not
    // declare this flag.
    static constexpr bool kRunsWithoutWaiting = true;

    CORVWEQEquiqTable() = default;
    // Explicit, so a general control does not silently become a table in a call.
    explicit CORVWEQEquiqTable(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    // The inner parentheses keep a list such as (row, column, text) one macro argument despite its
    // commas.
    ORV_WEQ_EQUIQTABLE_METHODS(ORV_WEQ_DECLARE)
};
