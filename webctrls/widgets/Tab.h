/*
 * Sets out the tab strip's methods as rows that serve three expansions: the declarations here, and
 * the script entries and definitions in Tab.cpp. The strip and its items are styled separately,
 * each with its own draw-colour flag, colours and pictures, and both flags can be read back. The
 * layout mode, border, gap and font size have setters only, so their current values cannot be
 * asked for through these methods.
 */
#pragma once
// The browser-drawn tab strip. Its items and selection live in the page; GetSelectedItemText and
// SetSelectedItemByText answer integers, as the page does. The four picture setters put the image
// folder in front of their paths.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the class and of its script functions (WEQMethodList.h).
#define ORV_WEQ_TAB_METHODS(M)                                                              \
    M(int, AppendItem, (const ORV::StrWrapper& text), (text))                               \
    M(int, InsertItem, (int index, const ORV::StrWrapper& text), (index, text))             \
    M(bool, ChangeItemTextByIndex, (int index, const ORV::StrWrapper& text), (index, text)) \
    M(bool, RemoveItemByIndex, (int index), (index))                                        \
    M(void, RemoveAllItems, (), ())                                                         \
    M(int, SetSelectedItemByText, (const ORV::StrWrapper& text), (text))                    \
    M(int, SetSelectedItemByIndex, (int index), (index))                                    \
    M(int, GetSelectedItemIndex, (), ())                                                    \
    M(int, GetSelectedItemText, (), ())                                                     \
    M(void, SetVerticalLayoutMode, (bool vertical), (vertical))                             \
    M(void, SetBgDrawColor, (bool drawColor), (drawColor))                                  \
    M(bool, IsBgDrawColor, (), ())                                                          \
    M(void, SetBgImg, (const ORV::StrWrapper& path), (image(path)))                         \
    M(void, SetBgColor, (const ORV::StrWrapper& color), (color))                            \
    M(void, SetBorderColor, (const ORV::StrWrapper& color), (color))                        \
    M(void, SetBorderSize, (int size), (size))                                              \
    M(void, SetItemDrawColor, (bool drawColor), (drawColor))                                \
    M(bool, IsItemDrawColor, (), ())                                                        \
    M(void, SetItemNorColor, (const ORV::StrWrapper& color), (color))                       \
    M(void, SetItemHotColor, (const ORV::StrWrapper& color), (color))                       \
    M(void, SetItemSelectedColor, (const ORV::StrWrapper& color), (color))                  \
    M(void, SetItemNorImg, (const ORV::StrWrapper& path), (image(path)))                    \
    M(void, SetItemHotImg, (const ORV::StrWrapper& path), (image(path)))                    \
    M(void, SetItemSelectedImg, (const ORV::StrWrapper& path), (image(path)))               \
    M(void, SetItemNorTextFontColor, (const ORV::StrWrapper& color), (color))               \
    M(void, SetItemHotTextFontColor, (const ORV::StrWrapper& color), (color))               \
    M(void, SetItemSelectTextFontColor, (const ORV::StrWrapper& color), (color))            \
    M(void, SetTextHorAlign, (const ORV::StrWrapper& align), (align))                       \
    M(void, SetTextVerAlign, (const ORV::StrWrapper& align), (align))                       \
    M(void, SetFontSize, (int size), (size))                                                \
    M(void, SetItemGap, (int gap), (gap))

// Leaves out kRunsWithoutWaiting, as do the other controls here that have methods returning a
// value.
class ORVWEQ_API CORVWEQTab : public CORVWEQControlBase<CORVWEQTab> {
public:
    // Four elements: three letters and the closing null.
    static constexpr char kControlName[] = "Tab";
    // 182 is this class's own among the controls here, with -1 kept last.
    static constexpr int kTemplateIds[] = {182, -1};

    // Declared because the constructor below removes the implicit default one.
    CORVWEQTab() = default;
    // Explicit, so a control becomes a tab strip only where the code asks for it; the using line
    // keeps the base's assignment operators from being hidden.
    explicit CORVWEQTab(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    // SetSelectedItemByText returns int here but bool in the combo box, so code shared between the
    // two must not assume one result type. GetSelectedItemText gives an int as well: a caller who
    // needs the words has to keep the texts it passed to AppendItem, InsertItem and
    // ChangeItemTextByIndex.
    ORV_WEQ_TAB_METHODS(ORV_WEQ_DECLARE)
};
