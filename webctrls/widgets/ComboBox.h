/*
 * Declares the combo box through a list of rows that ComboBox.cpp expands again for the script
 * table and the definitions. The rows fall into groups: items and selection, the button, the
 * background with its border, the selected text, and the options with the look of their items.
 * Both backgrounds, the box's and the options', have a draw-colour flag that can be set and read
 * back. Colours, sizes and alignments have setters only, so a caller who must restore one has to
 * keep the old value; the item height is the size that can be read.
 */
#pragma once
// The browser-drawn combo box. Its items and selection live in the page: the item methods and the
// getters ask the page and wait for its answer. SetBtnImg sends its path as it is; SetBgImage and
// SetOptionBgImg put the image folder in front.
#include "frame/WEQControlBase.h"
#include "frame/WEQExport.h"
#include "frame/WEQMethodList.h"

// The methods in the order of the class and of its script functions (WEQMethodList.h).
#define ORV_WEQ_COMBOBOX_METHODS(M)                                                         \
    M(int, AppendItem, (const ORV::StrWrapper& text), (text))                               \
    M(int, InsertItem, (int index, const ORV::StrWrapper& text), (index, text))             \
    M(bool, ChangeItemTextByIndex, (int index, const ORV::StrWrapper& text), (index, text)) \
    M(bool, RemoveItemByIndex, (int index), (index))                                        \
    M(void, RemoveAllItems, (), ())                                                         \
    M(bool, SetSelectedItemByText, (const ORV::StrWrapper& text), (text))                   \
    M(int, SetSelectedItemByIndex, (int index), (index))                                    \
    M(ORV::StrWrapper, GetSelectedItemText, (), ())                                         \
    M(int, GetSelectedItemIndex, (), ())                                                    \
    M(void, SetNoScrollCount, (int count), (count))                                         \
    M(void, SetItemHeight, (int height), (height))                                          \
    M(int, GetItemHeight, (), ())                                                           \
    M(void, SetBtnVisible, (bool visible), (visible))                                       \
    M(bool, IsBtnVisible, (), ())                                                           \
    M(void, SetBtnSize, (int width, int height), (width, height))                           \
    M(void, SetBtnImg, (const ORV::StrWrapper& path), (path))                               \
    M(void, SetBgDrawColor, (bool drawColor), (drawColor))                                  \
    M(bool, IsBgDrawColor, (), ())                                                          \
    M(void, SetBgImage, (const ORV::StrWrapper& path), (image(path)))                       \
    M(void, SetBgColor, (const ORV::StrWrapper& color), (color))                            \
    M(void, SetBgBorderColor, (const ORV::StrWrapper& color), (color))                      \
    M(void, SetBgBorderSize, (int size), (size))                                            \
    M(void, SetSelectedTextColor, (const ORV::StrWrapper& color), (color))                  \
    M(void, SetSelectedTextSize, (int size), (size))                                        \
    M(void, SetSelectedTextHorAlign, (const ORV::StrWrapper& align), (align))               \
    M(void, SetSelectedTextVerAlign, (const ORV::StrWrapper& align), (align))               \
    M(void, SetOptionBgDrawColor, (bool drawColor), (drawColor))                            \
    M(bool, IsOptionBgDrawColor, (), ())                                                    \
    M(void, SetOptionBgColor, (const ORV::StrWrapper& color), (color))                      \
    M(void, SetOptionBgImg, (const ORV::StrWrapper& path), (image(path)))                   \
    M(void, SetOptionBorderColor, (const ORV::StrWrapper& color), (color))                  \
    M(void, SetOptionBorderSize, (int size), (size))                                        \
    M(void, SetItemNorColor, (const ORV::StrWrapper& color), (color))                       \
    M(void, SetItemHotColor, (const ORV::StrWrapper& color), (color))                       \
    M(void, SetItemSelectedColor, (const ORV::StrWrapper& color), (color))                  \
    M(void, SetItemNorTextFontColor, (const ORV::StrWrapper& color), (color))               \
    M(void, SetItemHotTextFontColor, (const ORV::StrWrapper& color), (color))               \
    M(void, SetItemSelectTextFontColor, (const ORV::StrWrapper& color), (color))            \
    M(void, SetOptionTextHorAlign, (const ORV::StrWrapper& align), (align))                 \
    M(void, SetOptionTextVerAlign, (const ORV::StrWrapper& align), (align))                 \
    M(void, SetOptionFontSize, (int size), (size))

// As the template argument of its own base, this class is still incomplete while the base is
// instantiated. The constants below can thus be used inside the base's method bodies, but not in
// its class-level declarations.
class ORVWEQ_API CORVWEQComboBox : public CORVWEQControlBase<CORVWEQComboBox> {
public:
    // Nine elements with the closing null, for eight letters.
    static constexpr char kControlName[] = "ComboBox";
    // 181 belongs to this class alone among the controls here, and -1 keeps the last place.
    static constexpr int kTemplateIds[] = {181, -1};

    // Written out because the converting constructor below suppresses the implicit default one.
    CORVWEQComboBox() = default;
    // Takes direct initialisation only: CORVWEQComboBox box(control) can use it, CORVWEQComboBox
    // box = control cannot. Assignment to an existing combo box goes through the base's operators,
    // which the using line keeps from being hidden.
    explicit CORVWEQComboBox(const ORV::CCtrlBase& control) : CORVWEQControlBase(control) {}
    using CORVWEQControlBase::operator=;

    // Result types differ between methods that look alike: SetSelectedItemByText returns bool and
    // SetSelectedItemByIndex returns int, as AppendItem and InsertItem do. In a condition an int
    // of 0 counts as false, so the int results should not be tested as if they were success flags.
    // InsertItem and ChangeItemTextByIndex take the index before the text.
    ORV_WEQ_COMBOBOX_METHODS(ORV_WEQ_DECLARE)
};
