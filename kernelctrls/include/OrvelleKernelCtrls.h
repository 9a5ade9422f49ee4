/* OrvelleKernelCtrls.h: the flat function interface of the kernel control plug-in, for hosts that
 * drive its controls without its C++ classes. Plain C (C99 or later) and C++; a host includes this
 * header alone and links against (or dlopens) OrvelleKernelCtrls.octrl.
 *
 * Every function has a plain (unmangled) name, Control_Method, and the platform's C calling
 * convention. The plug-in compiles its definitions against these declarations, so they cannot
 * differ.
 *
 * Objects
 * - Control_New(handle) wraps an existing engine control, named by the address of its engine
 *   handle object (ORVEngineHandle, the engine's or a copy of the caller's own), in a new control
 *   object; a null handle gives an object that acts for no control. The engine's handle object of
 *   a control that is gone gives NULL (it is known by its address and not read). The object is
 *   the caller's until Control_Delete(object), which frees it (null does nothing). The engine
 *   control stays the engine's and may outlive the object.
 * - Every other function takes the object that Control_New returned as its first argument; a null
 *   object is the caller's error. The objects are opaque types here (CORVButton, ...).
 *
 * Values
 * - bool: a 32-bit int; an argument is true when it is not 0, a result is exactly 0 or 1.
 * - UI state (the int32_t "state" arguments): 1 normal, 2 hot, 3 press, 4 disable, 6 selected.
 * - Colour: ORVColor, 0xAARRGGBB, by value or through a pointer as each declaration shows (a null
 *   pointer reads as 0). A few functions hand a colour out as its text in an output string.
 * - Integers and doubles travel as themselves; native windows as their handle number (double).
 * - Texts are UTF-8.
 *
 * Records
 * - Input text: an ORVStrRecord whose text is NUL-terminated UTF-8; length is not read. A null
 *   record or text is the empty text.
 * - Output text: an ORVOutStrRecord with a null text, or the buffer that an earlier call filled.
 *   The function grows the buffer with the engine's ORVRealloc to length + 1 bytes, writes the
 *   text and its NUL and sets length to the bytes without the NUL. The buffer is the caller's:
 *   reuse it for later calls and release it through the engine's allocator (ORV::Free).
 * - Arrays: an ORVArrayRecord of count elements (32-bit integers, engine object pointers or
 *   string records). An output array's data is grown the same way to count elements; slots that
 *   the growth adds start zeroed, so a string element's text starts null, and each element's text
 *   is then grown like an output text.
 *
 * The declarations below are written from the classes' method lists by kernelctrls/flatgen (the
 * build target kernel_flat_header rewrites this file, and kernel_flat_header_test fails while it
 * differs): one section per control, in the order the header has always had, holding
 * ORVKC_OBJECT(its class), its _New and _Delete and one line per flat function. */
#ifndef ORVELLE_KERNEL_CTRLS_H
#define ORVELLE_KERNEL_CTRLS_H

#include <stdint.h>

#if defined(__GNUC__) || defined(__clang__)
/* Default visibility keeps these names in the plug-in's dynamic symbol table even when the rest is
   built with hidden visibility, which is what lets a host link against them or find them with
   dlsym. For a compiler that is neither GCC nor Clang the macro is empty, and a declaration then
   carries no export mark. */
#define ORVKC_API __attribute__((visibility("default")))
#else
#define ORVKC_API
#endif

#ifdef __cplusplus
namespace ORV {
/* Declared but not defined, so a host can pass the pointer around without the engine's headers.
   The type stays incomplete here: sizeof, a copy by value or the use of a member does not compile. */
class ORVJSObject;
}
/* The engine's handle object of a control. */
typedef ORV::ORVJSObject ORVEngineHandle;
/* A control object: the plug-in's exported class. */
#define ORVKC_OBJECT(Class) class Class;
extern "C" {
#else
/* C has no namespaces, so the handle becomes an incomplete struct of its own. Only pointers to it
   cross the interface, and unmangled names carry no parameter types, so the C and the C++ spelling
   reach the same functions. */
typedef struct ORVEngineHandle ORVEngineHandle;
/* The typedef lets C write CORVButton* without the word struct, as C++ can after its class
   declaration. Both forms of the macro bring their own semicolon, which is why the uses below have
   none. */
#define ORVKC_OBJECT(Class) typedef struct Class Class;
#endif

/* ---- records ---- */

typedef uint32_t ORVColor;

/* For texts going in. The end is found from the NUL, so {"abc", 0} and {"abc", 3} mean the same
   text, and a text with a NUL in the middle stops there. A piece of a longer buffer has to be
   copied and terminated first, whatever length says. */
typedef struct ORVStrRecord {
    const char* text;
    uint32_t length;
} ORVStrRecord;

/* For texts coming out. Start it as {NULL, 0}: for the result "Hello" the buffer is grown to 6
   bytes and length becomes 5. An uninitialised text pointer would be taken for an earlier buffer
   and handed to the reallocator. */
typedef struct ORVOutStrRecord {
    /* Null or memory from the engine's allocator. A literal, a stack array or a block from another
       allocator must not be put here, since a call may reallocate it. The address can change with
       a call, so do not keep a second copy of the pointer across one. */
    char* text;
    /* Bytes and not characters: an accented letter that takes two bytes in UTF-8 adds 2. The NUL
       is not counted, so the buffer is at least one byte longer. */
    uint32_t length;
} ORVOutStrRecord;

/* The element type is not recorded, so the caller must know it from the function: three int32_t
   take 12 bytes, while three ORVStrRecord take 48 where pointers are 8 bytes wide. Because data is
   a void*, the compiler does not notice a mix-up. */
typedef struct ORVArrayRecord {
    /* An array of output texts has two levels to release: first the text of each element, then
       this block, because the element records lie inside it. Do not reuse one record for functions
       with different element types, or old integers would be read as text pointers. */
    void* data;
    /* Elements and not bytes: five 32-bit ids give count 5 and 20 bytes of data. Start an output
       array with null data and count 0. */
    uint32_t count;
} ORVArrayRecord;

/* ---- animation (CORVAnimate) ---- */

ORVKC_OBJECT(CORVAnimate)
ORVKC_API CORVAnimate* Animate_New(ORVEngineHandle* handle);
/* The parameter is a void*, so an object pointer converts to it without a cast, and the compiler
   does not notice one that belongs to another control. Pass what Animate_New returned, and pass it
   once: the pointer is dangling afterwards. The same goes for the other _Delete functions. */
ORVKC_API void Animate_Delete(void* animation);
ORVKC_API int32_t Animate_IsGifState(CORVAnimate* animation);
/* Any nonzero isGif counts as true, while Animate_IsGifState answers exactly 0 or 1. Compare the
   two as truth values and not as numbers if the host passes something like 2. */
ORVKC_API void Animate_SetGifState(CORVAnimate* animation, int32_t isGif);
ORVKC_API int32_t Animate_GetCurFramePos(CORVAnimate* animation);
ORVKC_API void Animate_SetCurFramePos(CORVAnimate* animation, int32_t frame);
ORVKC_API void Animate_SetGifStart(CORVAnimate* animation);
ORVKC_API void Animate_SetGifPause(CORVAnimate* animation);
ORVKC_API void Animate_SetGifPath(CORVAnimate* animation, const ORVStrRecord* path);
/* Offset comes before interval. Both are int32_t, so swapped arguments compile without a warning.
   Animate_SetGifPath takes neither of them. */
ORVKC_API void Animate_SetPicPath(CORVAnimate* animation, const ORVStrRecord* path, int32_t offset, int32_t interval);

/* ---- button (CORVButton) ---- */

ORVKC_OBJECT(CORVButton)
ORVKC_API CORVButton* Button_New(ORVEngineHandle* handle);
ORVKC_API void Button_Delete(void* button);
ORVKC_API void Button_SetTextVisible(CORVButton* button, int32_t visible);
ORVKC_API int32_t Button_IsTextVisible(CORVButton* button);
/* The text is set for one UI state at a time. The same caption in the five listed states takes
   calls with 1, 2, 3, 4 and 6; a loop from 1 to 5 would miss the selected state and pass a number
   that is not in the list. */
ORVKC_API void Button_SetText(CORVButton* button, int32_t state, const ORVStrRecord* text);
/* One output record can serve for several states in turn, but each call overwrites it. To compare
   the texts of two states, use two records or copy the first text before the second call. */
ORVKC_API void Button_GetText(CORVButton* button, int32_t state, ORVOutStrRecord* text);
/* A switch and not a colour: 0xFFFF0000 passed here merely counts as true. The colour itself goes
   to Button_SetBackColor, once per state. */
ORVKC_API void Button_SetDrawColor(CORVButton* button, int32_t drawColor);
ORVKC_API int32_t Button_IsDrawColor(CORVButton* button);
/* The colour goes in through a pointer, though Button_GetBackColor hands it back by value. NULL
   does not mean "leave it unchanged": it reads as 0, whose alpha is 0. Opaque red is 0xFFFF0000,
   while 0x00FF0000 is the same red with alpha 0. */
ORVKC_API void Button_SetBackColor(CORVButton* button, int32_t state, const ORVColor* color);
ORVKC_API ORVColor Button_GetBackColor(CORVButton* button, int32_t state);
/* State first, then radius; both are int32_t, so a swap is not caught. The interface has no
   function that reads the radius back, so a host that needs it later keeps its own copy. */
ORVKC_API void Button_SetRoundSize(CORVButton* button, int32_t state, int32_t radius);
ORVKC_API void Button_SetIconVisible(CORVButton* button, int32_t visible);
ORVKC_API int32_t Button_IsIconVisible(CORVButton* button);
/* Decides whether the icon takes the mouse. The text has its own switch in
   Button_SetTextMouseState, so changing both parts needs two calls. */
ORVKC_API void Button_SetIconMouseState(CORVButton* button, int32_t takesMouse);
/* The second argument picks the axis and is not a distance: 1 is the horizontal offset, 0 the
   vertical one. An icon offset by 8 horizontally and 4 vertically takes two calls, (1, 8) and (0,
   4). */
ORVKC_API void Button_SetIconOffset(CORVButton* button, int32_t horizontal, int32_t value);
ORVKC_API int32_t Button_GetIconOffset(CORVButton* button, int32_t horizontal);
/* Width first, then height. Some neighbours, such as ComboBox_SetImageItemSize, take the height
   first, so a pair of numbers cannot be passed on blindly. The size is read back with two calls,
   one per dimension. */
ORVKC_API void Button_SetIconSize(CORVButton* button, int32_t width, int32_t height);
ORVKC_API int32_t Button_GetIconWidth(CORVButton* button);
ORVKC_API int32_t Button_GetIconHeight(CORVButton* button);
/* The alignment is a text, where PopupList_SetTextAlignType takes a number for the same kind of
   setting. The flag before it picks the axis, as in Button_SetIconOffset. */
ORVKC_API void Button_SetIconAlignType(CORVButton* button, int32_t horizontal, const ORVStrRecord* align);
ORVKC_API void Button_SetTextMouseState(CORVButton* button, int32_t takesMouse);
/* Works like Button_SetIconOffset with the same axis flag, but for the text. The two offsets are
   separate settings, so shifting icon and text together takes a call for each. */
ORVKC_API void Button_SetTextOffset(CORVButton* button, int32_t horizontal, int32_t value);
ORVKC_API int32_t Button_GetTextOffset(CORVButton* button, int32_t horizontal);
/* One path per state, so pictures for the five UI states take five calls. A null record is the
   empty path. */
ORVKC_API void Button_SetBackImage(CORVButton* button, int32_t state, const ORVStrRecord* path);

/* ---- check box (CORVCheckbox) ---- */

ORVKC_OBJECT(CORVCheckbox)
ORVKC_API CORVCheckbox* Checkbox_New(ORVEngineHandle* handle);
ORVKC_API void Checkbox_Delete(void* checkbox);
ORVKC_API void Checkbox_SetBgDrawColor(CORVCheckbox* checkbox, int32_t drawColor);
ORVKC_API int32_t Checkbox_IsBgDrawColor(CORVCheckbox* checkbox);
/* The state here is the UI state, which says how the box is being used and not whether it is
   ticked. Pictures that depend on the tick go to Checkbox_SetCheckIconImage. */
ORVKC_API void Checkbox_SetBackgroundImage(CORVCheckbox* checkbox, int32_t state, const ORVStrRecord* path);
ORVKC_API void Checkbox_GetBackgroundImage(CORVCheckbox* checkbox, int32_t state, ORVOutStrRecord* path);
/* By pointer, as for the button, while Radiobox_SetBackgroundColor takes the same kind of colour
   by value. Code shared between the two boxes has to allow for that. */
ORVKC_API void Checkbox_SetBackgroundColor(CORVCheckbox* checkbox, int32_t state, const ORVColor* color);
ORVKC_API ORVColor Checkbox_GetBackgroundColor(CORVCheckbox* checkbox, int32_t state);
/* The flag picks the axis for the icon. The text of a check box has a horizontal offset alone, set
   with Checkbox_SetTextHorOffset, which therefore has no such flag. */
ORVKC_API void Checkbox_SetCheckIconOffset(CORVCheckbox* checkbox, int32_t horizontal, int32_t offset);
ORVKC_API int32_t Checkbox_GetCheckIconOffset(CORVCheckbox* checkbox, int32_t horizontal);
ORVKC_API void Checkbox_SetCheckIconSize(CORVCheckbox* checkbox, int32_t width, int32_t height);
ORVKC_API int32_t Checkbox_GetCheckIconWidth(CORVCheckbox* checkbox);
ORVKC_API int32_t Checkbox_GetCheckIconHeight(CORVCheckbox* checkbox);
/* Two states select one picture, the check value first and the UI state second; both are int32_t,
   so a swap compiles. A box with two check values and five UI states has 2 x 5 = 10 pictures to
   set, with three values 15. */
ORVKC_API void Checkbox_SetCheckIconImage(CORVCheckbox* checkbox, int32_t valueState, int32_t uiState, const ORVStrRecord* path);
ORVKC_API void Checkbox_SetTextVisible(CORVCheckbox* checkbox, int32_t visible);
ORVKC_API int32_t Checkbox_IsTextVisible(CORVCheckbox* checkbox);
ORVKC_API void Checkbox_SetTextHorOffset(CORVCheckbox* checkbox, int32_t offset);
ORVKC_API int32_t Checkbox_GetTextHorOffset(CORVCheckbox* checkbox);
/* One text for the whole box: there is no state argument, unlike in Button_SetText and
   Radiobox_SetText. */
ORVKC_API void Checkbox_SetText(CORVCheckbox* checkbox, const ORVStrRecord* text);
ORVKC_API void Checkbox_GetText(CORVCheckbox* checkbox, ORVOutStrRecord* text);
ORVKC_API void Checkbox_SetFontFamily(CORVCheckbox* checkbox, const ORVStrRecord* family);
ORVKC_API void Checkbox_GetFontFamily(CORVCheckbox* checkbox, ORVOutStrRecord* family);
ORVKC_API void Checkbox_SetFontSize(CORVCheckbox* checkbox, int32_t size);
ORVKC_API int32_t Checkbox_GetFontSize(CORVCheckbox* checkbox);
/* Pass the address of a colour variable. The getter returns the colour by value, so its result has
   to be stored in a variable before it can be handed to this function. */
ORVKC_API void Checkbox_SetFontColor(CORVCheckbox* checkbox, const ORVColor* color);
ORVKC_API ORVColor Checkbox_GetFontColor(CORVCheckbox* checkbox);
ORVKC_API void Checkbox_SetSelectState(CORVCheckbox* checkbox, int32_t state);
/* Treat the result as a number and not as a truth value: with Checkbox_SetUseThreeState on, a box
   has a third value, and a plain nonzero test would merge two of them. */
ORVKC_API int32_t Checkbox_GetSelectState(CORVCheckbox* checkbox);
ORVKC_API void Checkbox_SetUseThreeState(CORVCheckbox* checkbox, int32_t threeState);
ORVKC_API int32_t Checkbox_IsUseThreeState(CORVCheckbox* checkbox);

/* ---- combo box (CORVComboBox) ---- */

ORVKC_OBJECT(CORVComboBox)
ORVKC_API CORVComboBox* ComboBox_New(ORVEngineHandle* handle);
ORVKC_API void ComboBox_Delete(void* combo);
ORVKC_API void ComboBox_SetBackImage(CORVComboBox* combo, int32_t state, const ORVStrRecord* path);
ORVKC_API void ComboBox_SetBgImgPath(CORVComboBox* combo, int32_t state, const ORVStrRecord* path);
ORVKC_API void ComboBox_SetPopBtnImg(CORVComboBox* combo, int32_t state, const ORVStrRecord* path);
/* The count is unsigned. In a test such as i < count with an int32_t i, the index is converted
   first, so i = -1 becomes 18446744073709551615 and the test fails. Convert the count to a signed
   type before comparing. */
ORVKC_API uint64_t ComboBox_GetPopupCount(CORVComboBox* combo);
ORVKC_API void ComboBox_SetNoScrollMaxCount(CORVComboBox* combo, int32_t count);
ORVKC_API int32_t ComboBox_GetNoScrollMaxCount(CORVComboBox* combo);
/* Attaches a text of the host's own to an item, apart from what the item shows. The index is a
   position and not an id, so look it up again after items were inserted or removed in front of it. */
ORVKC_API void ComboBox_SetItemData(CORVComboBox* combo, int32_t index, const ORVStrRecord* data);
ORVKC_API void ComboBox_GetItemData(CORVComboBox* combo, int32_t index, ORVOutStrRecord* data);
ORVKC_API void ComboBox_SetSelectedText(CORVComboBox* combo, const ORVStrRecord* text);
ORVKC_API void ComboBox_GetSelectedText(CORVComboBox* combo, ORVOutStrRecord* text);
/* Text, colour and picture each have their own setter and getter for the selected item, matching
   the three ways to insert one: ComboBox_InsertItem, ComboBox_InsertColorItem and
   ComboBox_InsertImageItem. Use the pair that fits the kind of item in the list. */
ORVKC_API void ComboBox_SetSelectedColor(CORVComboBox* combo, ORVColor color);
ORVKC_API ORVColor ComboBox_GetSelectedColor(CORVComboBox* combo);
ORVKC_API void ComboBox_SetSelectedImage(CORVComboBox* combo, const ORVStrRecord* path);
ORVKC_API void ComboBox_GetSelectedImage(CORVComboBox* combo, ORVOutStrRecord* path);
ORVKC_API void ComboBox_SetSelectItem(CORVComboBox* combo, int32_t index);
/* Returns uint64_t, while ComboBox_SetSelectItem takes int32_t. A negative number in this type
   would read as a value near 2^64, so convert the result to a signed type before testing it or
   passing it on. */
ORVKC_API uint64_t ComboBox_GetSelectItem(CORVComboBox* combo);
ORVKC_API void ComboBox_InsertItems(CORVComboBox* combo, const ORVArrayRecord* items);
/* Text comes before data, and both are string records, so a swap is not caught. NULL for data
   gives the empty text. ComboBox_AppendItem takes the same pair without an index. */
ORVKC_API void ComboBox_InsertItem(CORVComboBox* combo, int32_t index, const ORVStrRecord* text, const ORVStrRecord* data);
ORVKC_API void ComboBox_InsertColorItem(CORVComboBox* combo, int32_t index, ORVColor color, const ORVStrRecord* data);
/* Here the first record is a picture path where ComboBox_InsertItem has the text. The signatures
   are identical, so calling the wrong one of the two compiles. */
ORVKC_API void ComboBox_InsertImageItem(CORVComboBox* combo, int32_t index, const ORVStrRecord* image, const ORVStrRecord* data);
ORVKC_API void ComboBox_AppendItem(CORVComboBox* combo, const ORVStrRecord* text, const ORVStrRecord* data);
ORVKC_API void ComboBox_RemoveAllItems(CORVComboBox* combo);
/* Removal works on the selection or, with the function above, on the whole list. Neither takes an
   index, unlike List_RemoveItemByIndex. */
ORVKC_API void ComboBox_RemoveSelectedItems(CORVComboBox* combo);
ORVKC_API void ComboBox_SetPopListName(CORVComboBox* combo, const ORVStrRecord* name);
ORVKC_API void ComboBox_SetFontColor(CORVComboBox* combo, ORVColor color);
ORVKC_API void ComboBox_SetEditFontColor(CORVComboBox* combo, ORVColor color);
/* The popup's font colour is separate from that of the edit part, which has
   ComboBox_SetEditFontColor. Colours in this section go by value, so there is no null case: pass
   0xFF333333 itself and not an address. */
ORVKC_API void ComboBox_SetPopupFontColor(CORVComboBox* combo, ORVColor color);
ORVKC_API void ComboBox_SetFontSize(CORVComboBox* combo, int32_t size);
ORVKC_API void ComboBox_SetEditFontSize(CORVComboBox* combo, int32_t size);
ORVKC_API void ComboBox_SetFontHorAlign(CORVComboBox* combo, int32_t align);
ORVKC_API void ComboBox_SetImageItemHorValue(CORVComboBox* combo, int32_t value);
/* Height first, then width: an image 40 wide and 20 high is passed as (20, 40).
   ComboBox_SetShowImageSize has the same order, whereas the scroll bar sizes further down take the
   width first. */
ORVKC_API void ComboBox_SetImageItemSize(CORVComboBox* combo, int32_t height, int32_t width);
ORVKC_API void ComboBox_SetShowImageSize(CORVComboBox* combo, int32_t height, int32_t width);
ORVKC_API void ComboBox_SetBtnWidth(CORVComboBox* combo, int32_t width);
ORVKC_API void ComboBox_SetPopupBgDrawColor(CORVComboBox* combo, int32_t drawColor);
ORVKC_API void ComboBox_SetPopupFontSize(CORVComboBox* combo, int32_t size);
ORVKC_API void ComboBox_SetPopupFontHorAlign(CORVComboBox* combo, int32_t align);
ORVKC_API void ComboBox_SetPopupFontHorValue(CORVComboBox* combo, int32_t value);
ORVKC_API void ComboBox_SetItemDrawColor(CORVComboBox* combo, int32_t drawColor);
/* Sets the item colour for one UI state, by value. To colour normal and hot rows differently, call
   it with state 1 and again with state 2. */
ORVKC_API void ComboBox_SetItemColor(CORVComboBox* combo, int32_t state, ORVColor color);
ORVKC_API void ComboBox_SetPopupBgColor(CORVComboBox* combo, ORVColor color);
ORVKC_API void ComboBox_SetPopupBgImg(CORVComboBox* combo, const ORVStrRecord* picture);
ORVKC_API void ComboBox_SetScrollBgImgPath(CORVComboBox* combo, const ORVStrRecord* path);
ORVKC_API void ComboBox_SetScrollBgImgSrcNine(CORVComboBox* combo, const ORVStrRecord* source, const ORVStrRecord* nine);
/* Path, source and nine travel together in one call. For a scroll bar used directly they are split
   between ScrollBar_SetThumbImgPath and ScrollBar_SetThumbImgSrcNine. All three are texts, so
   their order is up to the caller to keep. */
ORVKC_API void ComboBox_SetScrollThumbImgPath(CORVComboBox* combo, int32_t state, const ORVStrRecord* path, const ORVStrRecord* source, const ORVStrRecord* nine);
ORVKC_API void ComboBox_SetScrollUpBtnImgPath(CORVComboBox* combo, int32_t state, const ORVStrRecord* path, const ORVStrRecord* source, const ORVStrRecord* nine);
ORVKC_API void ComboBox_SetScrollDownBtnImgPath(CORVComboBox* combo, int32_t state, const ORVStrRecord* path, const ORVStrRecord* source, const ORVStrRecord* nine);
ORVKC_API void ComboBox_SetScrollDownBtnSize(CORVComboBox* combo, int32_t width, int32_t height);
ORVKC_API void ComboBox_SetScrollUpBtnSize(CORVComboBox* combo, int32_t width, int32_t height);
ORVKC_API void ComboBox_SetScrollThumbSize(CORVComboBox* combo, int32_t width, int32_t height);
ORVKC_API void ComboBox_SetPopupAutoSize(CORVComboBox* combo, int32_t width, int32_t height);
/* Height first, although ComboBox_SetPopupAutoSize just above takes the width first. A popup 200
   wide and 120 high is (120, 200) here. */
ORVKC_API void ComboBox_SetPopupSize(CORVComboBox* combo, int32_t height, int32_t width);
ORVKC_API void ComboBox_SetPopupBtnImage(CORVComboBox* combo, int32_t state, const ORVStrRecord* path);
ORVKC_API void ComboBox_SetItemHeight(CORVComboBox* combo, int32_t height);
ORVKC_API void ComboBox_SetUseEditMode(CORVComboBox* combo, int32_t on);
ORVKC_API void ComboBox_SetPopuListVisible(CORVComboBox* combo, int32_t visible);
ORVKC_API int32_t ComboBox_IsBgDrawImg(CORVComboBox* combo);
/* True selects pictures here, while true in ComboBox_SetPopupBgDrawColor selects colours. One "use
   colours" setting in the host has to be negated for this call and passed as it is to the other. */
ORVKC_API void ComboBox_SetBgDrawImg(CORVComboBox* combo, int32_t drawImage);
ORVKC_API void ComboBox_SetBgFillColor(CORVComboBox* combo, int32_t state, ORVColor color);
ORVKC_API void ComboBox_SetBgBorderColor(CORVComboBox* combo, int32_t state, ORVColor color);
ORVKC_API void ComboBox_SetBgBorderSize(CORVComboBox* combo, int32_t state, int32_t size);
ORVKC_API void ComboBox_SetBgBorderType(CORVComboBox* combo, int32_t state, int32_t lineType);
/* One switch for the border as a whole, without a state. Its colour, size and line type are set
   per UI state by the three functions above, so a full description of the border in five states
   takes 15 calls and this one. */
ORVKC_API void ComboBox_ShowBgBorder(CORVComboBox* combo, int32_t show);
ORVKC_API void ComboBox_SetItemGap(CORVComboBox* combo, int32_t gap);
/* The gap comes back as uint64_t although it goes in as int32_t, and PopupList_GetItemGap returns
   int32_t for the same kind of value. Narrow it before passing it back in. */
ORVKC_API uint64_t ComboBox_GetItemGap(CORVComboBox* combo);

/* ---- popup list (CORVPopupList) ---- */

ORVKC_OBJECT(CORVPopupList)
ORVKC_API CORVPopupList* PopupList_New(ORVEngineHandle* handle);
ORVKC_API void PopupList_Delete(void* list);
/* The flag is worded for colours here and for pictures in PopupList_IsBGDrawImgMode, so the value
   passed in must not be compared directly with that function's answer. */
ORVKC_API void PopupList_SetBGDrawColorMode(CORVPopupList* list, int32_t drawColor);
ORVKC_API int32_t PopupList_IsBGDrawImgMode(CORVPopupList* list);
ORVKC_API void PopupList_SetBGImgAttr(CORVPopupList* list, const ORVStrRecord* picture);
ORVKC_API void PopupList_SetBackGroundColor(CORVPopupList* list, ORVColor color);
ORVKC_API void PopupList_SetItemDrawColor(CORVPopupList* list, int32_t drawColor);
/* State before colour. Both are 32-bit integers, so swapped arguments convert silently: the colour
   would arrive as a state and a small number such as 2 as a colour with alpha 0. */
ORVKC_API void PopupList_SetItemColor(CORVPopupList* list, int32_t state, ORVColor color);
ORVKC_API void PopupList_SetTextColor(CORVPopupList* list, ORVColor color);
ORVKC_API void PopupList_SetTextSize(CORVPopupList* list, int32_t size);
/* The first number picks the axis, the second is the alignment as a code. For labels and buttons
   the alignment is a text, so the values are not interchangeable between the controls. */
ORVKC_API void PopupList_SetTextAlignType(CORVPopupList* list, int32_t horizontal, int32_t align);
ORVKC_API void PopupList_SetTextOffsetValue(CORVPopupList* list, int32_t horizontal, int32_t offset);
/* Height first. */
ORVKC_API void PopupList_SetImageItemSize(CORVPopupList* list, int32_t height, int32_t width);
ORVKC_API void PopupList_SetItemHeight(CORVPopupList* list, int32_t height);
/* An unsigned 64-bit height, while functions that take one, such as ComboBox_SetPopupSize, want
   int32_t. Narrow it explicitly, and mind that the height goes first there. */
ORVKC_API uint64_t PopupList_GetPreferenceHeight(CORVPopupList* list);
ORVKC_API uint64_t PopupList_GetPreferenceNoScrollHeight(CORVPopupList* list);
ORVKC_API void PopupList_SetNoScrollMaxCount(CORVPopupList* list, int32_t count);
ORVKC_API void PopupList_RemoveAllItems(CORVPopupList* list);
/* Neither this function nor the two after it takes an index or a value, so they act on the list as
   a whole and not on a single item. */
ORVKC_API void PopupList_SetColorItem(CORVPopupList* list);
ORVKC_API void PopupList_SetTextItem(CORVPopupList* list);
ORVKC_API void PopupList_SetImageItem(CORVPopupList* list);
ORVKC_API void PopupList_SetItemGap(CORVPopupList* list, int32_t gap);
ORVKC_API int32_t PopupList_GetItemGap(CORVPopupList* list);
/* items: an array of ORVStrRecord, one text row each. */
ORVKC_API void PopupList_UpdateItems(CORVPopupList* list, const ORVArrayRecord* items);
ORVKC_API void PopupList_SetPopupListName(CORVPopupList* list, const ORVStrRecord* name);
ORVKC_API void PopupList_SetPopupListID(CORVPopupList* list, int32_t id);
/* What comes back is the address of the bar's engine handle object and not a CORVScrollBar*. To
   use the ScrollBar_ functions on it, wrap it with ScrollBar_New and free that wrapper with
   ScrollBar_Delete; the bar itself stays the engine's. */
ORVKC_API ORVEngineHandle* PopupList_GetVerScrollBar(CORVPopupList* list);

/* ---- label (CORVLabel) ---- */

ORVKC_OBJECT(CORVLabel)
ORVKC_API CORVLabel* Label_New(ORVEngineHandle* handle);
ORVKC_API void Label_Delete(void* label);
ORVKC_API void Label_SetAutoResize(CORVLabel* label, int32_t width, int32_t height);
ORVKC_API int32_t Label_GetWidth(CORVLabel* label);
ORVKC_API int32_t Label_GetHeight(CORVLabel* label);
ORVKC_API int32_t Label_GetTextLineCount(CORVLabel* label);
ORVKC_API void Label_SetDrawColor(CORVLabel* label, int32_t drawColor);
ORVKC_API int32_t Label_IsDrawColor(CORVLabel* label);
/* By value, where the button and the check box take a pointer to the colour.
   Label_GetBackGroundColor returns the same type, so a colour can be copied from one label to
   another in a single expression. */
ORVKC_API void Label_SetBackGroundColor(CORVLabel* label, ORVColor color);
ORVKC_API ORVColor Label_GetBackGroundColor(CORVLabel* label);
ORVKC_API void Label_SetBackGroundImage(CORVLabel* label, const ORVStrRecord* path);
/* Writes the path into the caller's record. To copy it to another label, put the returned text
   pointer into an ORVStrRecord for Label_SetBackGroundImage: the two record types are distinct and
   do not convert to each other. */
ORVKC_API void Label_GetBackGroundImage(CORVLabel* label, ORVOutStrRecord* path);
ORVKC_API void Label_SetText(CORVLabel* label, const ORVStrRecord* text);
ORVKC_API void Label_GetText(CORVLabel* label, ORVOutStrRecord* text);
ORVKC_API void Label_SetMultiLine(CORVLabel* label, int32_t multiLine);
ORVKC_API int32_t Label_IsMultiLine(CORVLabel* label);
/* One size for the label in all states. LinkLabel_SetFontSize takes a UI state before the size, so
   code cannot move between the two controls by a change of prefix alone. */
ORVKC_API void Label_SetFontSize(CORVLabel* label, int32_t size);
ORVKC_API int32_t Label_GetFontSize(CORVLabel* label);
ORVKC_API void Label_SetFontColor(CORVLabel* label, ORVColor color);
ORVKC_API ORVColor Label_GetFontColor(CORVLabel* label);
ORVKC_API void Label_SetFontFamily(CORVLabel* label, const ORVStrRecord* family);
ORVKC_API void Label_GetFontFamily(CORVLabel* label, ORVOutStrRecord* family);
ORVKC_API void Label_SetUnderline(CORVLabel* label, int32_t underline);
ORVKC_API int32_t Label_IsUnderline(CORVLabel* label);
ORVKC_API void Label_SetItalic(CORVLabel* label, int32_t italic);
ORVKC_API int32_t Label_IsItalic(CORVLabel* label);
ORVKC_API void Label_SetBold(CORVLabel* label, int32_t bold);
ORVKC_API int32_t Label_IsBold(CORVLabel* label);
ORVKC_API void Label_SetAlignType(CORVLabel* label, int32_t horizontal, const ORVStrRecord* align);
/* The flag picks the axis to read. Getting both alignments takes two calls, with 1 and with 0, and
   two records if both texts are needed at the same time. */
ORVKC_API void Label_GetAlignType(CORVLabel* label, int32_t horizontal, ORVOutStrRecord* align);
ORVKC_API void Label_SetHyperLink(CORVLabel* label, int32_t hyperlink);
ORVKC_API int32_t Label_IsHyperLink(CORVLabel* label);
/* Stores the address text; whether the label is a hyperlink is a separate setting, made with
   Label_SetHyperLink. Set both to turn a plain label into a link. */
ORVKC_API void Label_SetHyperLinkUrl(CORVLabel* label, const ORVStrRecord* url);
ORVKC_API void Label_GetHyperLinkUrl(CORVLabel* label, ORVOutStrRecord* url);
ORVKC_API void Label_SetUseShellExcute(CORVLabel* label, int32_t use);
ORVKC_API int32_t Label_IsUseShellExcute(CORVLabel* label);
ORVKC_API void Label_SetOmit(CORVLabel* label, int32_t omit);
ORVKC_API int32_t Label_IsOmit(CORVLabel* label);

/* ---- radio box (CORVRadiobox) ---- */

ORVKC_OBJECT(CORVRadiobox)
ORVKC_API CORVRadiobox* Radiobox_New(ORVEngineHandle* handle);
ORVKC_API void Radiobox_Delete(void* radiobox);
/* A text the host attaches to the box, separate from the caption in Radiobox_SetText, and with no
   state argument. */
ORVKC_API void Radiobox_SetData(CORVRadiobox* radiobox, const ORVStrRecord* data);
ORVKC_API void Radiobox_GetData(CORVRadiobox* radiobox, ORVOutStrRecord* data);
/* True means picture mode, whereas the check box has Checkbox_SetBgDrawColor, where true means
   colour. Code that drives both boxes from one flag has to negate it for one of them. */
ORVKC_API void Radiobox_SetBGDrawImgMode(CORVRadiobox* radiobox, int32_t imageMode);
ORVKC_API int32_t Radiobox_IsBgDrawImgMode(CORVRadiobox* radiobox);
ORVKC_API void Radiobox_SetBackgroundImage(CORVRadiobox* radiobox, int32_t state, const ORVStrRecord* path);
ORVKC_API void Radiobox_GetBackgroundImage(CORVRadiobox* radiobox, int32_t state, ORVOutStrRecord* path);
ORVKC_API void Radiobox_SetBackgroundColor(CORVRadiobox* radiobox, int32_t state, ORVColor color);
ORVKC_API ORVColor Radiobox_GetBackgroundColor(CORVRadiobox* radiobox, int32_t state);
ORVKC_API void Radiobox_SetTextVisible(CORVRadiobox* radiobox, int32_t visible);
ORVKC_API int32_t Radiobox_IsTextVisible(CORVRadiobox* radiobox);
ORVKC_API void Radiobox_SetText(CORVRadiobox* radiobox, int32_t state, const ORVStrRecord* text);
ORVKC_API void Radiobox_GetText(CORVRadiobox* radiobox, int32_t state, ORVOutStrRecord* text);
/* Caption, text colour and text size are all per UI state here, while a check box has one of each.
   Setting all three for the five states takes 15 calls. */
ORVKC_API void Radiobox_SetTextColor(CORVRadiobox* radiobox, int32_t state, ORVColor color);
ORVKC_API void Radiobox_SetTextSize(CORVRadiobox* radiobox, int32_t state, int32_t size);
ORVKC_API void Radiobox_SetIconImage(CORVRadiobox* radiobox, int32_t state, const ORVStrRecord* path);
ORVKC_API void Radiobox_GetIconImage(CORVRadiobox* radiobox, int32_t state, ORVOutStrRecord* path);
/* Axis flag first, then the distance, as in Button_SetIconOffset. (0, 6) is a vertical offset of
   6, while (6, 0) is a horizontal offset of 0, since 6 counts as true. */
ORVKC_API void Radiobox_SetIconOffset(CORVRadiobox* radiobox, int32_t horizontal, int32_t offset);
ORVKC_API int32_t Radiobox_GetIconOffset(CORVRadiobox* radiobox, int32_t horizontal);
ORVKC_API void Radiobox_SetIconSize(CORVRadiobox* radiobox, int32_t width, int32_t height);
ORVKC_API int32_t Radiobox_GetIconWidth(CORVRadiobox* radiobox);
ORVKC_API int32_t Radiobox_GetIconHeight(CORVRadiobox* radiobox);
ORVKC_API void Radiobox_SetIconVisible(CORVRadiobox* radiobox, int32_t visible);
ORVKC_API int32_t Radiobox_IsIconVisible(CORVRadiobox* radiobox);
/* The group is a plain number chosen by the host and goes in and out unchanged in type. It has
   nothing to do with the UI states or with an item's position. */
ORVKC_API void Radiobox_SetGroupID(CORVRadiobox* radiobox, int32_t group);
ORVKC_API int32_t Radiobox_GetGroupID(CORVRadiobox* radiobox);
ORVKC_API void Radiobox_SelectRadio(CORVRadiobox* radiobox, int32_t select);
ORVKC_API void Radiobox_SetSelectState(CORVRadiobox* radiobox, int32_t select);
ORVKC_API int32_t Radiobox_GetSelectState(CORVRadiobox* radiobox);
/* A mode switch, separate from the selection: Radiobox_SetSelectState and Radiobox_GetSelectState
   deal with whether the box is chosen. */
ORVKC_API void Radiobox_SetUsePushLike(CORVRadiobox* radiobox, int32_t pushLike);
ORVKC_API int32_t Radiobox_IsUsePushLike(CORVRadiobox* radiobox);

/* ---- slider bar (CORVSliderBar) ---- */

ORVKC_OBJECT(CORVSliderBar)
ORVKC_API CORVSliderBar* SliderBar_New(ORVEngineHandle* handle);
ORVKC_API void SliderBar_Delete(void* slider);
ORVKC_API void SliderBar_SetBackgroundImage(CORVSliderBar* slider, const ORVStrRecord* path);
ORVKC_API void SliderBar_GetBackgroundImage(CORVSliderBar* slider, ORVOutStrRecord* path);
ORVKC_API void SliderBar_SetSlotImage(CORVSliderBar* slider, const ORVStrRecord* path);
ORVKC_API void SliderBar_GetSlotImage(CORVSliderBar* slider, ORVOutStrRecord* path);
ORVKC_API void SliderBar_SetDownloadImg(CORVSliderBar* slider, const ORVStrRecord* path);
ORVKC_API void SliderBar_GetDownloadImg(CORVSliderBar* slider, ORVOutStrRecord* path);
ORVKC_API void SliderBar_SetForeImage(CORVSliderBar* slider, const ORVStrRecord* path);
ORVKC_API void SliderBar_GetForeImage(CORVSliderBar* slider, ORVOutStrRecord* path);
/* The slider is the part whose picture depends on the UI state. Background, slot, download and
   fore pictures have no state argument, so one call each is enough for them. */
ORVKC_API void SliderBar_SetSliderImage(CORVSliderBar* slider, int32_t state, const ORVStrRecord* path);
ORVKC_API void SliderBar_GetSliderImage(CORVSliderBar* slider, int32_t state, ORVOutStrRecord* path);
ORVKC_API void SliderBar_SetDrawColor(CORVSliderBar* slider, int32_t drawColor);
/* Answers 0 or 1, the switch set just above, and not a colour. Functions that hand out a colour in
   this section have the return type ORVColor. */
ORVKC_API int32_t SliderBar_GetDrawColor(CORVSliderBar* slider);
ORVKC_API void SliderBar_SetBackgroundColor(CORVSliderBar* slider, ORVColor color);
ORVKC_API ORVColor SliderBar_GetBackgroundColor(CORVSliderBar* slider);
ORVKC_API void SliderBar_SetSlideSlotColor(CORVSliderBar* slider, ORVColor color);
ORVKC_API ORVColor SliderBar_GetSlideSlotColor(CORVSliderBar* slider);
ORVKC_API void SliderBar_SetDownloadColor(CORVSliderBar* slider, ORVColor color);
ORVKC_API ORVColor SliderBar_GetDownloadColor(CORVSliderBar* slider);
ORVKC_API void SliderBar_SetPassColor(CORVSliderBar* slider, ORVColor color);
ORVKC_API ORVColor SliderBar_GetPassColor(CORVSliderBar* slider);
/* Like the slider's picture, its colour is set per UI state; the other four colours of the bar are
   single values. State goes first, and both arguments are integers, so a swap is not caught. */
ORVKC_API void SliderBar_SetSliderColor(CORVSliderBar* slider, int32_t state, ORVColor color);
ORVKC_API ORVColor SliderBar_GetSliderColor(CORVSliderBar* slider, int32_t state);
ORVKC_API void SliderBar_SetDownloadVisible(CORVSliderBar* slider, int32_t visible);
ORVKC_API int32_t SliderBar_GetDownloadVisible(CORVSliderBar* slider);
/* The interface reads this flag but has no function to set it, unlike SliderBar_GetDownloadVisible
   and its setter. */
ORVKC_API int32_t SliderBar_GetPassVisible(CORVSliderBar* slider);
ORVKC_API void SliderBar_SetSlotHeight(CORVSliderBar* slider, int32_t height);
ORVKC_API int32_t SliderBar_GetSlotHeight(CORVSliderBar* slider);
ORVKC_API void SliderBar_SetSliderWidth(CORVSliderBar* slider, int32_t width);
ORVKC_API int32_t SliderBar_GetSliderWidth(CORVSliderBar* slider);
ORVKC_API void SliderBar_SetGap(CORVSliderBar* slider, int32_t gap);
ORVKC_API int32_t SliderBar_GetGap(CORVSliderBar* slider);
/* A percentage and not a value in the units of SliderBar_SetRange. With a range of 0 to 200,
   halfway is 50 here and 100 for SliderBar_SetCurPos. */
ORVKC_API void SliderBar_SetDownloadCurPos(CORVSliderBar* slider, int32_t percent);
ORVKC_API int32_t SliderBar_GetDownloadCurPos(CORVSliderBar* slider);
ORVKC_API void SliderBar_SetCurPos(CORVSliderBar* slider, int32_t value);
ORVKC_API int32_t SliderBar_GetCurPos(CORVSliderBar* slider);
/* Sets both ends in one call, start first. They are read back one at a time, through
   SliderBar_GetMinRange and SliderBar_GetMaxRange. */
ORVKC_API void SliderBar_SetRange(CORVSliderBar* slider, int32_t start, int32_t end);
ORVKC_API int32_t SliderBar_GetMinRange(CORVSliderBar* slider);
ORVKC_API int32_t SliderBar_GetMaxRange(CORVSliderBar* slider);

/* ---- vertical slider bar (CORVVerSliderBar) ---- */

ORVKC_OBJECT(CORVVerSliderBar)
ORVKC_API CORVVerSliderBar* VerSliderBar_New(ORVEngineHandle* handle);
ORVKC_API void VerSliderBar_Delete(void* slider);
ORVKC_API void VerSliderBar_SetBackgroundImage(CORVVerSliderBar* slider, const ORVStrRecord* path);
ORVKC_API void VerSliderBar_GetBackgroundImage(CORVVerSliderBar* slider, ORVOutStrRecord* path);
ORVKC_API void VerSliderBar_SetSlotImage(CORVVerSliderBar* slider, const ORVStrRecord* path);
ORVKC_API void VerSliderBar_GetSlotImage(CORVVerSliderBar* slider, ORVOutStrRecord* path);
ORVKC_API void VerSliderBar_SetDownloadImg(CORVVerSliderBar* slider, const ORVStrRecord* path);
ORVKC_API void VerSliderBar_GetDownloadImg(CORVVerSliderBar* slider, ORVOutStrRecord* path);
ORVKC_API void VerSliderBar_SetForeImage(CORVVerSliderBar* slider, const ORVStrRecord* path);
ORVKC_API void VerSliderBar_GetForeImage(CORVVerSliderBar* slider, ORVOutStrRecord* path);
ORVKC_API void VerSliderBar_SetSliderImage(CORVVerSliderBar* slider, int32_t state, const ORVStrRecord* path);
ORVKC_API void VerSliderBar_GetSliderImage(CORVVerSliderBar* slider, int32_t state, ORVOutStrRecord* path);
ORVKC_API void VerSliderBar_SetDrawColor(CORVVerSliderBar* slider, int32_t drawColor);
ORVKC_API int32_t VerSliderBar_GetDrawColor(CORVVerSliderBar* slider);
ORVKC_API void VerSliderBar_SetBackgroundColor(CORVVerSliderBar* slider, ORVColor color);
ORVKC_API ORVColor VerSliderBar_GetBackgroundColor(CORVVerSliderBar* slider);
/* The horizontal bar calls its function SliderBar_SetSlideSlotColor, so the two names differ in
   more than the prefix. A macro or a table that builds names by swapping prefixes needs an
   exception here. */
ORVKC_API void VerSliderBar_SetSliderSlotColor(CORVVerSliderBar* slider, ORVColor color);
ORVKC_API ORVColor VerSliderBar_GetSliderSlotColor(CORVVerSliderBar* slider);
ORVKC_API void VerSliderBar_SetDownloadColor(CORVVerSliderBar* slider, ORVColor color);
ORVKC_API ORVColor VerSliderBar_GetDownloadColor(CORVVerSliderBar* slider);
ORVKC_API void VerSliderBar_SetPassColor(CORVVerSliderBar* slider, ORVColor color);
ORVKC_API ORVColor VerSliderBar_GetPassColor(CORVVerSliderBar* slider);
ORVKC_API void VerSliderBar_SetSliderColor(CORVVerSliderBar* slider, int32_t state, ORVColor color);
ORVKC_API ORVColor VerSliderBar_GetSliderColor(CORVVerSliderBar* slider, int32_t state);
ORVKC_API void VerSliderBar_SetDownloadVisible(CORVVerSliderBar* slider, int32_t visible);
ORVKC_API int32_t VerSliderBar_GetDownloadVisible(CORVVerSliderBar* slider);
ORVKC_API int32_t VerSliderBar_GetPassVisible(CORVVerSliderBar* slider);
/* Slot and slider trade dimensions compared with the horizontal bar: the slot has a width here and
   a height there, and the slider a height here and a width there. */
ORVKC_API void VerSliderBar_SetSlotWidth(CORVVerSliderBar* slider, int32_t width);
ORVKC_API int32_t VerSliderBar_GetSlotWidth(CORVVerSliderBar* slider);
ORVKC_API void VerSliderBar_SetSliderHeight(CORVVerSliderBar* slider, int32_t height);
ORVKC_API int32_t VerSliderBar_GetSliderHeight(CORVVerSliderBar* slider);
ORVKC_API void VerSliderBar_SetGap(CORVVerSliderBar* slider, int32_t gap);
ORVKC_API int32_t VerSliderBar_GetGap(CORVVerSliderBar* slider);
ORVKC_API void VerSliderBar_SetDownloadCurPos(CORVVerSliderBar* slider, int32_t percent);
ORVKC_API int32_t VerSliderBar_GetDownloadCurPos(CORVVerSliderBar* slider);
/* A double, where SliderBar_SetCurPos takes int32_t. A host that fetches the function with dlsym
   must use a pointer type that says double: on the common 64-bit calling conventions
   floating-point and integer arguments travel in different registers, so a wrong type delivers
   garbage. */
ORVKC_API void VerSliderBar_SetCurPos(CORVVerSliderBar* slider, double value);
/* Returns a double, so compare with a tolerance or round before using it as a whole number. The
   download position next to it stays an int32_t percentage. */
ORVKC_API double VerSliderBar_GetCurPos(CORVVerSliderBar* slider);
/* The ends of the range are whole numbers although the position between them can be a fraction:
   with 0 to 1 there are positions such as 0.25. */
ORVKC_API void VerSliderBar_SetRange(CORVVerSliderBar* slider, int32_t start, int32_t end);
ORVKC_API int32_t VerSliderBar_GetMinRange(CORVVerSliderBar* slider);
ORVKC_API int32_t VerSliderBar_GetMaxRange(CORVVerSliderBar* slider);

/* ---- progress bar (CORVProgressBar) ---- */

ORVKC_OBJECT(CORVProgressBar)
ORVKC_API CORVProgressBar* ProgressBar_New(ORVEngineHandle* handle);
ORVKC_API void ProgressBar_Delete(void* bar);
/* Background and foreground each have a colour and a picture, set by separate calls without a
   state. Colours go by value. */
ORVKC_API void ProgressBar_SetBackColor(CORVProgressBar* bar, ORVColor color);
ORVKC_API ORVColor ProgressBar_GetBackColor(CORVProgressBar* bar);
ORVKC_API void ProgressBar_SetForeColor(CORVProgressBar* bar, ORVColor color);
ORVKC_API ORVColor ProgressBar_GetForeColor(CORVProgressBar* bar);
ORVKC_API void ProgressBar_SetBackImage(CORVProgressBar* bar, const ORVStrRecord* path);
ORVKC_API void ProgressBar_GetBackImage(CORVProgressBar* bar, ORVOutStrRecord* path);
ORVKC_API void ProgressBar_SetForeImage(CORVProgressBar* bar, const ORVStrRecord* path);
ORVKC_API void ProgressBar_GetForeImage(CORVProgressBar* bar, ORVOutStrRecord* path);
ORVKC_API void ProgressBar_SetTextVisible(CORVProgressBar* bar, int32_t visible);
ORVKC_API int32_t ProgressBar_GetTextVisible(CORVProgressBar* bar);
ORVKC_API void ProgressBar_SetFontSize(CORVProgressBar* bar, int32_t size);
ORVKC_API int32_t ProgressBar_GetFontSize(CORVProgressBar* bar);
ORVKC_API void ProgressBar_SetFontColor(CORVProgressBar* bar, ORVColor color);
ORVKC_API ORVColor ProgressBar_GetFontColor(CORVProgressBar* bar);
ORVKC_API void ProgressBar_SetGap(CORVProgressBar* bar, int32_t gap);
ORVKC_API int32_t ProgressBar_GetGap(CORVProgressBar* bar);
/* The value belongs to the range given to ProgressBar_SetRange and is not a percentage in itself.
   With a range of 50 to 250, the value 100 stands at (100 - 50) / 200 = 25 percent. */
ORVKC_API void ProgressBar_SetProgress(CORVProgressBar* bar, int32_t value);
ORVKC_API int32_t ProgressBar_GetProgress(CORVProgressBar* bar);
/* The bounds cannot be read back through this interface, unlike those of the slider bars, so a
   host that computes percentages has to remember them. */
ORVKC_API void ProgressBar_SetRange(CORVProgressBar* bar, int32_t minimum, int32_t maximum);

/* ---- vertical scroll bar (CORVScrollBar) ---- */

ORVKC_OBJECT(CORVScrollBar)
ORVKC_API CORVScrollBar* ScrollBar_New(ORVEngineHandle* handle);
ORVKC_API void ScrollBar_Delete(void* bar);
ORVKC_API void ScrollBar_SetBgDrawImgMode(CORVScrollBar* bar, int32_t imageMode);
ORVKC_API int32_t ScrollBar_IsBgDrawImgMode(CORVScrollBar* bar);
/* The height of everything that can be scrolled, as against ScrollBar_SetVisibleHeight, the part
   in view. A document of 3000 with 400 visible leaves 3000 - 400 = 2600 to scroll. */
ORVKC_API void ScrollBar_SetDocHeight(CORVScrollBar* bar, int32_t height);
ORVKC_API int32_t ScrollBar_GetDocHeight(CORVScrollBar* bar);
ORVKC_API void ScrollBar_SetVisibleHeight(CORVScrollBar* bar, int32_t height);
ORVKC_API int32_t ScrollBar_GetVisibleHeight(CORVScrollBar* bar);
ORVKC_API void ScrollBar_SetBgColor(CORVScrollBar* bar, ORVColor color);
ORVKC_API void ScrollBar_SetBgImgPath(CORVScrollBar* bar, const ORVStrRecord* path);
/* Completes ScrollBar_SetBgImgPath, which takes the path alone. Source and nine are both texts,
   source first. */
ORVKC_API void ScrollBar_SetBgImgSrcNine(CORVScrollBar* bar, const ORVStrRecord* source, const ORVStrRecord* nine);
ORVKC_API void ScrollBar_SetThumbImgPath(CORVScrollBar* bar, int32_t state, const ORVStrRecord* path);
ORVKC_API void ScrollBar_SetThumbImgSrcNine(CORVScrollBar* bar, int32_t state, const ORVStrRecord* source, const ORVStrRecord* nine);
/* The thumb's position can be read but not set here: X and Y have getters alone, while width and
   height have setters too. The same holds for the up and down buttons below. */
ORVKC_API int32_t ScrollBar_GetThumbX(CORVScrollBar* bar);
ORVKC_API int32_t ScrollBar_GetThumbY(CORVScrollBar* bar);
ORVKC_API int32_t ScrollBar_GetThumbWidth(CORVScrollBar* bar);
ORVKC_API int32_t ScrollBar_GetThumbHeight(CORVScrollBar* bar);
ORVKC_API void ScrollBar_SetThumbWidth(CORVScrollBar* bar, int32_t width);
ORVKC_API void ScrollBar_SetThumbHeight(CORVScrollBar* bar, int32_t height);
ORVKC_API void ScrollBar_SetUpBtnImgPath(CORVScrollBar* bar, int32_t state, const ORVStrRecord* path);
/* The state must match the one used for ScrollBar_SetUpBtnImgPath, since path and source are given
   separately for each UI state. */
ORVKC_API void ScrollBar_SetUpBtnImgSrcNine(CORVScrollBar* bar, int32_t state, const ORVStrRecord* source, const ORVStrRecord* nine);
ORVKC_API int32_t ScrollBar_GetUpButtonX(CORVScrollBar* bar);
ORVKC_API int32_t ScrollBar_GetUpButtonY(CORVScrollBar* bar);
ORVKC_API int32_t ScrollBar_GetUpButtonWidth(CORVScrollBar* bar);
ORVKC_API int32_t ScrollBar_GetUpButtonHeight(CORVScrollBar* bar);
ORVKC_API void ScrollBar_SetUpButtonWidth(CORVScrollBar* bar, int32_t width);
ORVKC_API void ScrollBar_SetUpButtonHeight(CORVScrollBar* bar, int32_t height);
ORVKC_API void ScrollBar_SetDownBtnImgPath(CORVScrollBar* bar, int32_t state, const ORVStrRecord* path);
ORVKC_API void ScrollBar_SetDownBtnImgSrcNine(CORVScrollBar* bar, int32_t state, const ORVStrRecord* source, const ORVStrRecord* nine);
ORVKC_API int32_t ScrollBar_GetDownButtonX(CORVScrollBar* bar);
ORVKC_API int32_t ScrollBar_GetDownButtonY(CORVScrollBar* bar);
ORVKC_API int32_t ScrollBar_GetDownButtonWidth(CORVScrollBar* bar);
ORVKC_API int32_t ScrollBar_GetDownButtonHeight(CORVScrollBar* bar);
ORVKC_API void ScrollBar_SetDownButtonWidth(CORVScrollBar* bar, int32_t width);
ORVKC_API void ScrollBar_SetDownButtonHeight(CORVScrollBar* bar, int32_t height);
/* Areas and controls come in and go out as the addresses of their engine handle objects. */
ORVKC_API void ScrollBar_SetOwnerArea(CORVScrollBar* bar, ORVEngineHandle* area);
ORVKC_API ORVEngineHandle* ScrollBar_GetOwnerArea(CORVScrollBar* bar);
ORVKC_API void ScrollBar_SetInsideCtrl(CORVScrollBar* bar, int32_t inside);
ORVKC_API int32_t ScrollBar_IsInsideCtrl(CORVScrollBar* bar);
/* Takes the control's engine handle object and not the wrapper from a _New function. The pointer
   types are unrelated, so in C++ the mistake does not compile. */
ORVKC_API void ScrollBar_SetOwnerCtrl(CORVScrollBar* bar, ORVEngineHandle* control);
ORVKC_API ORVEngineHandle* ScrollBar_GetOwnerCtrl(CORVScrollBar* bar);
/* The data grid's wheel code passes its offset to the class method of this name: 0 at the top and
   negative further down, so -30 after one notch from the top. */
ORVKC_API void ScrollBar_SetScrollPos(CORVScrollBar* bar, int32_t pos);
/* Gives document height, visible height and position in one call, in that order. All three are
   int32_t, so a wrong order is not caught; (3000, 400, 0) describes a 3000 high document seen
   through 400. */
ORVKC_API void ScrollBar_SetScrollInfo(CORVScrollBar* bar, int32_t docHeight, int32_t visibleHeight, int32_t pos);

/* ---- horizontal scroll bar (CORVHScrollBar) ---- */

ORVKC_OBJECT(CORVHScrollBar)
ORVKC_API CORVHScrollBar* HScrollBar_New(ORVEngineHandle* handle);
ORVKC_API void HScrollBar_Delete(void* bar);
ORVKC_API void HScrollBar_SetBgDrawImgMode(CORVHScrollBar* bar, int32_t imageMode);
ORVKC_API int32_t HScrollBar_IsBgDrawImgMode(CORVHScrollBar* bar);
/* The sideways counterpart of ScrollBar_SetDocHeight: a document 1200 wide with 500 visible leaves
   700 to scroll. CORVHScrollBar is a type of its own, so its objects do not fit the ScrollBar_
   functions. */
ORVKC_API void HScrollBar_SetDocWidth(CORVHScrollBar* bar, int32_t width);
ORVKC_API int32_t HScrollBar_GetDocWidth(CORVHScrollBar* bar);
ORVKC_API void HScrollBar_SetVisibleWidth(CORVHScrollBar* bar, int32_t width);
ORVKC_API int32_t HScrollBar_GetVisibleWidth(CORVHScrollBar* bar);
ORVKC_API void HScrollBar_SetBgColor(CORVHScrollBar* bar, ORVColor color);
ORVKC_API void HScrollBar_SetBgImgPath(CORVHScrollBar* bar, const ORVStrRecord* path);
ORVKC_API void HScrollBar_SetBgImgSrcNine(CORVHScrollBar* bar, const ORVStrRecord* source, const ORVStrRecord* nine);
ORVKC_API void HScrollBar_SetThumbImgPath(CORVHScrollBar* bar, int32_t state, const ORVStrRecord* path);
ORVKC_API void HScrollBar_SetThumbImgSrcNine(CORVHScrollBar* bar, int32_t state, const ORVStrRecord* source, const ORVStrRecord* nine);
ORVKC_API int32_t HScrollBar_GetThumbX(CORVHScrollBar* bar);
ORVKC_API int32_t HScrollBar_GetThumbY(CORVHScrollBar* bar);
ORVKC_API int32_t HScrollBar_GetThumbWidth(CORVHScrollBar* bar);
ORVKC_API int32_t HScrollBar_GetThumbHeight(CORVHScrollBar* bar);
ORVKC_API void HScrollBar_SetThumbWidth(CORVHScrollBar* bar, int32_t width);
ORVKC_API void HScrollBar_SetThumbHeight(CORVHScrollBar* bar, int32_t height);
/* Left and right buttons take the place of the vertical bar's up and down. The pattern is the
   same: the path per state here, source and nine per state in the function below. */
ORVKC_API void HScrollBar_SetLeftBtnImgPath(CORVHScrollBar* bar, int32_t state, const ORVStrRecord* path);
ORVKC_API void HScrollBar_SetLeftBtnImgSrcNine(CORVHScrollBar* bar, int32_t state, const ORVStrRecord* source, const ORVStrRecord* nine);
ORVKC_API int32_t HScrollBar_GetLeftButtonX(CORVHScrollBar* bar);
ORVKC_API int32_t HScrollBar_GetLeftButtonY(CORVHScrollBar* bar);
ORVKC_API int32_t HScrollBar_GetLeftButtonWidth(CORVHScrollBar* bar);
ORVKC_API int32_t HScrollBar_GetLeftButtonHeight(CORVHScrollBar* bar);
ORVKC_API void HScrollBar_SetLeftButtonWidth(CORVHScrollBar* bar, int32_t width);
ORVKC_API void HScrollBar_SetLeftButtonHeight(CORVHScrollBar* bar, int32_t height);
ORVKC_API void HScrollBar_SetRightBtnImgPath(CORVHScrollBar* bar, int32_t state, const ORVStrRecord* path);
ORVKC_API void HScrollBar_SetRightBtnImgSrcNine(CORVHScrollBar* bar, int32_t state, const ORVStrRecord* source, const ORVStrRecord* nine);
ORVKC_API int32_t HScrollBar_GetRightButtonX(CORVHScrollBar* bar);
ORVKC_API int32_t HScrollBar_GetRightButtonY(CORVHScrollBar* bar);
ORVKC_API int32_t HScrollBar_GetRightButtonWidth(CORVHScrollBar* bar);
ORVKC_API int32_t HScrollBar_GetRightButtonHeight(CORVHScrollBar* bar);
ORVKC_API void HScrollBar_SetRightButtonWidth(CORVHScrollBar* bar, int32_t width);
ORVKC_API void HScrollBar_SetRightButtonHeight(CORVHScrollBar* bar, int32_t height);
ORVKC_API void HScrollBar_SetOwnerArea(CORVHScrollBar* bar, ORVEngineHandle* area);
ORVKC_API ORVEngineHandle* HScrollBar_GetOwnerArea(CORVHScrollBar* bar);
ORVKC_API void HScrollBar_SetInsideCtrl(CORVHScrollBar* bar, int32_t inside);
ORVKC_API int32_t HScrollBar_IsInsideCtrl(CORVHScrollBar* bar);
ORVKC_API void HScrollBar_SetOwnerCtrl(CORVHScrollBar* bar, ORVEngineHandle* control);
ORVKC_API ORVEngineHandle* HScrollBar_GetOwnerCtrl(CORVHScrollBar* bar);
ORVKC_API void HScrollBar_SetScrollPos(CORVHScrollBar* bar, int32_t pos);
/* Same order as ScrollBar_SetScrollInfo with widths for heights: the whole first, then the visible
   part, then the position. */
ORVKC_API void HScrollBar_SetScrollInfo(CORVHScrollBar* bar, int32_t docWidth, int32_t visibleWidth, int32_t pos);

/* ---- form (CORVForm) ---- */

ORVKC_OBJECT(CORVForm)
ORVKC_API CORVForm* Form_New(ORVEngineHandle* handle);
ORVKC_API void Form_Delete(void* form);
ORVKC_API void Form_SetDrawColor(CORVForm* form, int32_t drawColor);
ORVKC_API int32_t Form_IsDrawColor(CORVForm* form);
ORVKC_API void Form_SetBackColor(CORVForm* form, ORVColor color);
ORVKC_API ORVColor Form_GetBackColor(CORVForm* form);
ORVKC_API void Form_SetBackImage(CORVForm* form, const ORVStrRecord* path);
ORVKC_API void Form_GetBackImage(CORVForm* form, ORVOutStrRecord* path);
/* The disabled look has functions of its own instead of a state argument. A form therefore has two
   colours and two pictures, the normal and the disabled ones. */
ORVKC_API void Form_SetDisabledBackColor(CORVForm* form, ORVColor color);
ORVKC_API ORVColor Form_GetDisabledBackColor(CORVForm* form);
ORVKC_API void Form_SetDisabledBackImage(CORVForm* form, const ORVStrRecord* path);
ORVKC_API void Form_GetDisabledBackImage(CORVForm* form, ORVOutStrRecord* path);
ORVKC_API int32_t Form_IsDragable(CORVForm* form);
/* The argument is named value here as in the size setters below, but it is a truth value, as are
   those of Form_SetPrePixel and Form_SetResizeable. The widths and heights are true numbers. */
ORVKC_API void Form_SetDragable(CORVForm* form, int32_t value);
ORVKC_API int32_t Form_IsPrePixel(CORVForm* form);
ORVKC_API void Form_SetPrePixel(CORVForm* form, int32_t value);
ORVKC_API int32_t Form_IsResizeable(CORVForm* form);
ORVKC_API void Form_SetResizeable(CORVForm* form, int32_t value);
ORVKC_API int32_t Form_GetLeftWidth(CORVForm* form);
ORVKC_API void Form_SetLeftWidth(CORVForm* form, int32_t value);
ORVKC_API int32_t Form_GetRightWidth(CORVForm* form);
ORVKC_API void Form_SetRightWidth(CORVForm* form, int32_t value);
ORVKC_API int32_t Form_GetTopHeight(CORVForm* form);
ORVKC_API void Form_SetTopHeight(CORVForm* form, int32_t value);
ORVKC_API int32_t Form_GetBottomHeight(CORVForm* form);
ORVKC_API void Form_SetBottomHeight(CORVForm* form, int32_t value);
ORVKC_API int32_t Form_GetDragMinWidth(CORVForm* form);
ORVKC_API void Form_SetDragMinWidth(CORVForm* form, int32_t value);
ORVKC_API int32_t Form_GetDragMinHeight(CORVForm* form);
ORVKC_API void Form_SetDragMinHeight(CORVForm* form, int32_t value);
ORVKC_API int32_t Form_GetDragMaxWidth(CORVForm* form);
/* The limits are set one at a time, so minimum and maximum can cross between two calls. Going from
   100..200 to 300..400, raising the maximum first keeps them in order throughout; going back,
   lower the minimum first. */
ORVKC_API void Form_SetDragMaxWidth(CORVForm* form, int32_t value);
ORVKC_API int32_t Form_GetDragMaxHeight(CORVForm* form);
ORVKC_API void Form_SetDragMaxHeight(CORVForm* form, int32_t value);
/* The vertical bar comes first. Both parameters have the same type, so a swap is not caught. Pass
   the bars' engine handle objects, not what ScrollBar_New and HScrollBar_New returned. */
ORVKC_API void Form_SetScrollBar(CORVForm* form, const ORVEngineHandle* verBar, const ORVEngineHandle* horBar);

/* ---- native-window host (CORVHwndObj) ---- */

ORVKC_OBJECT(CORVHwndObj)
ORVKC_API CORVHwndObj* HwndObj_New(ORVEngineHandle* handle);
ORVKC_API void HwndObj_Delete(void* host);
ORVKC_API void HwndObj_SetBackColor(CORVHwndObj* host, ORVColor color);
ORVKC_API ORVColor HwndObj_GetBackColor(CORVHwndObj* host);
/* The window goes in as the number of its handle converted to double, not as its bits copied into
   one: handle 0x1A2B is 6699.0. A double holds whole numbers exactly up to 2^53, so handles within
   that range come through unchanged. */
ORVKC_API void HwndObj_Attach(CORVHwndObj* host, double window, int32_t visible);
/* Names the window by the same number that HwndObj_Attach was given. HwndObj_DetachAll needs no
   number and deals with all attached windows. */
ORVKC_API void HwndObj_Detach(CORVHwndObj* host, double window);
ORVKC_API void HwndObj_DetachAll(CORVHwndObj* host);
ORVKC_API int32_t HwndObj_IsAttachedHandleExits(CORVHwndObj* host, double window);
/* Shows or hides one attached window. HwndObj_SetVisible, without a window argument, is about the
   host control itself. */
ORVKC_API void HwndObj_SetWinObjVisible(CORVHwndObj* host, double window, int32_t visible);
ORVKC_API void HwndObj_SetVisible(CORVHwndObj* host, int32_t visible);
ORVKC_API void HwndObj_ReSize(CORVHwndObj* host);

/* ---- edit field (CORVEditCtrl) ---- */

ORVKC_OBJECT(CORVEditCtrl)
ORVKC_API CORVEditCtrl* EditCtrl_New(ORVEngineHandle* handle);
ORVKC_API void EditCtrl_Delete(void* edit);
ORVKC_API void EditCtrl_SetDrawColor(CORVEditCtrl* edit, int32_t drawColor);
ORVKC_API int32_t EditCtrl_IsDrawColor(CORVEditCtrl* edit);
ORVKC_API void EditCtrl_SetIsNum(CORVEditCtrl* edit, int32_t isNum);
ORVKC_API int32_t EditCtrl_IsNum(CORVEditCtrl* edit);
ORVKC_API void EditCtrl_SetCtrlFocus(CORVEditCtrl* edit);
ORVKC_API void EditCtrl_SetReadOnly(CORVEditCtrl* edit, int32_t readOnly);
ORVKC_API int32_t EditCtrl_IsReadOnly(CORVEditCtrl* edit);
/* A single switch for the border; its colour, size and line type are set per UI state with the
   functions that follow. */
ORVKC_API void EditCtrl_SetBorderVisible(CORVEditCtrl* edit, int32_t visible);
ORVKC_API void EditCtrl_SetBorderColor(CORVEditCtrl* edit, int32_t state, ORVColor color);
ORVKC_API ORVColor EditCtrl_GetBorderColor(CORVEditCtrl* edit, int32_t state);
ORVKC_API void EditCtrl_SetBorderSize(CORVEditCtrl* edit, int32_t state, int32_t size);
ORVKC_API int32_t EditCtrl_GetBorderSize(CORVEditCtrl* edit, int32_t state);
ORVKC_API void EditCtrl_SetBorderType(CORVEditCtrl* edit, int32_t state, int32_t lineType);
ORVKC_API int32_t EditCtrl_GetBorderType(CORVEditCtrl* edit, int32_t state);
/* The font settings of an edit field depend on the UI state, so a new size for normal and hot
   takes two calls. The text itself has no state. */
ORVKC_API void EditCtrl_SetFontSize(CORVEditCtrl* edit, int32_t state, int32_t size);
ORVKC_API int32_t EditCtrl_GetFontSize(CORVEditCtrl* edit, int32_t state);
ORVKC_API void EditCtrl_SetFontColor(CORVEditCtrl* edit, int32_t state, ORVColor color);
ORVKC_API ORVColor EditCtrl_GetFontColor(CORVEditCtrl* edit, int32_t state);
ORVKC_API void EditCtrl_SetFontFamily(CORVEditCtrl* edit, int32_t state, const ORVStrRecord* family);
ORVKC_API void EditCtrl_GetFontFamily(CORVEditCtrl* edit, int32_t state, ORVOutStrRecord* family);
ORVKC_API void EditCtrl_SetShowDefaultText(CORVEditCtrl* edit, int32_t show);
ORVKC_API int32_t EditCtrl_IsShowDefaultText(CORVEditCtrl* edit);
/* Sets the default text but not whether it is shown, which is the separate switch
   EditCtrl_SetShowDefaultText. The field's real contents go through EditCtrl_SetText. */
ORVKC_API void EditCtrl_SetDefaultText(CORVEditCtrl* edit, const ORVStrRecord* text);
ORVKC_API void EditCtrl_GetDefaultText(CORVEditCtrl* edit, ORVOutStrRecord* text);
ORVKC_API void EditCtrl_SetText(CORVEditCtrl* edit, const ORVStrRecord* text);
ORVKC_API void EditCtrl_GetText(CORVEditCtrl* edit, ORVOutStrRecord* text);
ORVKC_API void EditCtrl_SetPicturePath(CORVEditCtrl* edit, const ORVStrRecord* path);
ORVKC_API void EditCtrl_GetPicturePath(CORVEditCtrl* edit, ORVOutStrRecord* path);
/* Path, source and nine split are three separate texts here, each with its own setter and getter,
   where the scroll bars take the last two together. */
ORVKC_API void EditCtrl_SetSourceTarget(CORVEditCtrl* edit, const ORVStrRecord* source);
ORVKC_API void EditCtrl_GetSourceTarget(CORVEditCtrl* edit, ORVOutStrRecord* source);
ORVKC_API void EditCtrl_SetNineSplit(CORVEditCtrl* edit, const ORVStrRecord* nine);
ORVKC_API void EditCtrl_GetNineSplit(CORVEditCtrl* edit, ORVOutStrRecord* nine);
ORVKC_API void EditCtrl_SetUsePassWordMode(CORVEditCtrl* edit, int32_t password);
ORVKC_API int32_t EditCtrl_IsUsePassWordMode(CORVEditCtrl* edit);
/* The mask is a text and not a char, so characters beyond ASCII fit: the bullet U+2022 is three
   bytes in UTF-8. It belongs with EditCtrl_SetUsePassWordMode, which is a separate switch. */
ORVKC_API void EditCtrl_SetEncryptChar(CORVEditCtrl* edit, const ORVStrRecord* mask);
ORVKC_API void EditCtrl_GetEncryptChar(CORVEditCtrl* edit, ORVOutStrRecord* mask);
/* A plain int32_t that EditCtrl_GetLimitLen reads back. The name of the getter differs from the
   setter by its first word alone, so the two make an ordinary pair. */
ORVKC_API void EditCtrl_SetLimitLen(CORVEditCtrl* edit, int32_t limit);
ORVKC_API int32_t EditCtrl_GetLimitLen(CORVEditCtrl* edit);

/* ---- number field (CORVNumberEdit) ---- */

ORVKC_OBJECT(CORVNumberEdit)
ORVKC_API CORVNumberEdit* NumberEdit_New(ORVEngineHandle* handle);
ORVKC_API void NumberEdit_Delete(void* edit);
ORVKC_API void NumberEdit_SetDrawColor(CORVNumberEdit* edit, int32_t drawColor);
ORVKC_API int32_t NumberEdit_GetDrawColor(CORVNumberEdit* edit);
ORVKC_API void NumberEdit_SetBorderColor(CORVNumberEdit* edit, int32_t state, ORVColor color);
ORVKC_API ORVColor NumberEdit_GetBorderColor(CORVNumberEdit* edit, int32_t state);
ORVKC_API void NumberEdit_SetBorderSize(CORVNumberEdit* edit, int32_t state, int32_t size);
ORVKC_API int32_t NumberEdit_GetBorderSize(CORVNumberEdit* edit, int32_t state);
ORVKC_API void NumberEdit_SetBorderType(CORVNumberEdit* edit, int32_t state, int32_t lineType);
ORVKC_API int32_t NumberEdit_GetBorderType(CORVNumberEdit* edit, int32_t state);
ORVKC_API void NumberEdit_SetFontSize(CORVNumberEdit* edit, int32_t state, int32_t size);
ORVKC_API int32_t NumberEdit_GetFontSize(CORVNumberEdit* edit, int32_t state);
ORVKC_API void NumberEdit_SetFontColor(CORVNumberEdit* edit, int32_t state, ORVColor color);
ORVKC_API ORVColor NumberEdit_GetFontColor(CORVNumberEdit* edit, int32_t state);
ORVKC_API void NumberEdit_SetFontFamily(CORVNumberEdit* edit, int32_t state, const ORVStrRecord* family);
ORVKC_API void NumberEdit_GetFontFamily(CORVNumberEdit* edit, int32_t state, ORVOutStrRecord* family);
ORVKC_API void NumberEdit_SetShowDefaultText(CORVNumberEdit* edit, int32_t show);
ORVKC_API int32_t NumberEdit_IsShowDefaultText(CORVNumberEdit* edit);
ORVKC_API void NumberEdit_SetDefaultText(CORVNumberEdit* edit, const ORVStrRecord* text);
ORVKC_API void NumberEdit_GetDefaultText(CORVNumberEdit* edit, ORVOutStrRecord* text);
ORVKC_API void NumberEdit_SetPicturePath(CORVNumberEdit* edit, const ORVStrRecord* path);
ORVKC_API void NumberEdit_GetPicturePath(CORVNumberEdit* edit, ORVOutStrRecord* path);
ORVKC_API void NumberEdit_SetMaxValue(CORVNumberEdit* edit, int32_t value);
ORVKC_API void NumberEdit_SetMinValue(CORVNumberEdit* edit, int32_t value);
/* The value goes in and comes out as text, so 42 is passed as "42" and the host converts the
   result of NumberEdit_GetText itself. */
ORVKC_API void NumberEdit_SetText(CORVNumberEdit* edit, const ORVStrRecord* text);
ORVKC_API void NumberEdit_GetText(CORVNumberEdit* edit, ORVOutStrRecord* text);
/* Both bounds in one call, lower first: (0, 100). NumberEdit_SetMinValue and
   NumberEdit_SetMaxValue take them one at a time, for a host that changes a single bound. */
ORVKC_API void NumberEdit_SetLimit(CORVNumberEdit* edit, int32_t lower, int32_t upper);
/* The down and up buttons have a picture for each UI state and separate functions, so two buttons
   in five states take ten calls. */
ORVKC_API void NumberEdit_SetDownBtnImage(CORVNumberEdit* edit, int32_t state, const ORVStrRecord* path);
ORVKC_API void NumberEdit_SetUpBtnImage(CORVNumberEdit* edit, int32_t state, const ORVStrRecord* path);

/* ---- splitter bar (CORVSplitterBar) ---- */

ORVKC_OBJECT(CORVSplitterBar)
ORVKC_API CORVSplitterBar* SplitterBar_New(ORVEngineHandle* handle);
ORVKC_API void SplitterBar_Delete(void* splitter);
ORVKC_API void SplitterBar_SetBgDrawColor(CORVSplitterBar* splitter, int32_t drawColor);
ORVKC_API int32_t SplitterBar_GetBgDrawColor(CORVSplitterBar* splitter);
ORVKC_API void SplitterBar_SetBgImage(CORVSplitterBar* splitter, int32_t state, const ORVStrRecord* path);
/* State first, then the colour by value. Background colour and picture are both per UI state,
   while SplitterBar_SetBgDrawColor is one switch without a state. */
ORVKC_API void SplitterBar_SetBgColor(CORVSplitterBar* splitter, int32_t state, ORVColor color);
/* The two neighbours are given by name and not by handle, so the host needs no ORVEngineHandle for
   them. Up and down are set by separate calls. */
ORVKC_API void SplitterBar_SetUpFormName(CORVSplitterBar* splitter, const ORVStrRecord* name);
ORVKC_API void SplitterBar_SetDownFormName(CORVSplitterBar* splitter, const ORVStrRecord* name);
/* The minimum for the up side alone; the other side has SplitterBar_SetDownMin. Leaving at least
   100 on one side and 50 on the other takes both calls. */
ORVKC_API void SplitterBar_SetUpMin(CORVSplitterBar* splitter, int32_t min);
ORVKC_API int32_t SplitterBar_GetUpMin(CORVSplitterBar* splitter);
ORVKC_API void SplitterBar_SetDownMin(CORVSplitterBar* splitter, int32_t min);
ORVKC_API int32_t SplitterBar_GetDownMin(CORVSplitterBar* splitter);
ORVKC_API void SplitterBar_SetVerticalDrag(CORVSplitterBar* splitter, int32_t vertical);
ORVKC_API int32_t SplitterBar_GetVerticalDrag(CORVSplitterBar* splitter);
ORVKC_API void SplitterBar_SetCtrlWidth(CORVSplitterBar* splitter, int32_t width);
ORVKC_API void SplitterBar_SetCtrlHeight(CORVSplitterBar* splitter, int32_t height);

/* ---- link label (CORVLinkLabel) ---- */

ORVKC_OBJECT(CORVLinkLabel)
ORVKC_API CORVLinkLabel* LinkLabel_New(ORVEngineHandle* handle);
ORVKC_API void LinkLabel_Delete(void* label);
ORVKC_API void LinkLabel_SetBackgroundImage(CORVLinkLabel* label, int32_t state, const ORVStrRecord* path);
ORVKC_API void LinkLabel_SetFontColor(CORVLinkLabel* label, int32_t state, ORVColor color);
/* The colour comes out as text, although LinkLabel_SetFontColor takes it as a number. Copying it
   to another label therefore means parsing the text into an ORVColor first, and the call needs an
   output record. */
ORVKC_API void LinkLabel_GetFontColor(CORVLinkLabel* label, int32_t state, ORVOutStrRecord* color);
ORVKC_API void LinkLabel_SetText(CORVLinkLabel* label, int32_t state, const ORVStrRecord* text);
ORVKC_API void LinkLabel_GetText(CORVLinkLabel* label, int32_t state, ORVOutStrRecord* text);
/* Even the line mode depends on the UI state here. The state is the first number and the switch
   the second, and both accept any int32_t, so a swap compiles. */
ORVKC_API void LinkLabel_SetIsMultiLine(CORVLinkLabel* label, int32_t state, int32_t multiLine);
ORVKC_API int32_t LinkLabel_GetIsMultiLine(CORVLinkLabel* label, int32_t state);
ORVKC_API void LinkLabel_SetFontSize(CORVLinkLabel* label, int32_t state, int32_t size);
ORVKC_API int32_t LinkLabel_GetFontSize(CORVLinkLabel* label, int32_t state);
ORVKC_API void LinkLabel_SetFontFamily(CORVLinkLabel* label, int32_t state, const ORVStrRecord* family);
ORVKC_API void LinkLabel_GetFontFamily(CORVLinkLabel* label, int32_t state, ORVOutStrRecord* family);
ORVKC_API void LinkLabel_SetIsUnderline(CORVLinkLabel* label, int32_t state, int32_t underline);
ORVKC_API int32_t LinkLabel_GetIsUnderline(CORVLinkLabel* label, int32_t state);
ORVKC_API void LinkLabel_SetIsItalic(CORVLinkLabel* label, int32_t state, int32_t italic);
ORVKC_API int32_t LinkLabel_GetIsItalic(CORVLinkLabel* label, int32_t state);
/* Bold, italic and underline are each set per UI state. Underlining a link while it is hot takes
   LinkLabel_SetIsUnderline with (2, 1) and with (1, 0) for normal. */
ORVKC_API void LinkLabel_SetIsBold(CORVLinkLabel* label, int32_t state, int32_t bold);
ORVKC_API int32_t LinkLabel_GetIsBold(CORVLinkLabel* label, int32_t state);
ORVKC_API void LinkLabel_SetIsHyperLinkStyle(CORVLinkLabel* label, int32_t hyperlink);
ORVKC_API int32_t LinkLabel_GetIsHyperLinkStyle(CORVLinkLabel* label);
ORVKC_API void LinkLabel_SetHyperLinkUrl(CORVLinkLabel* label, const ORVStrRecord* url);
ORVKC_API void LinkLabel_GetHyperLinkUrl(CORVLinkLabel* label, ORVOutStrRecord* url);
/* Three settings make up a link, all without a state: its style, its address and this switch for
   opening it automatically. Each has its own call. */
ORVKC_API void LinkLabel_SetIsAutoOpenUrl(CORVLinkLabel* label, int32_t autoOpen);
ORVKC_API int32_t LinkLabel_GetIsAutoOpenUrl(CORVLinkLabel* label);

/* ---- round picture (CORVRoundPicture) ---- */

ORVKC_OBJECT(CORVRoundPicture)
ORVKC_API CORVRoundPicture* RoundPicture_New(ORVEngineHandle* handle);
ORVKC_API void RoundPicture_Delete(void* picture);
ORVKC_API void RoundPicture_SetRadius(CORVRoundPicture* picture, int32_t radius);
ORVKC_API void RoundPicture_SetAutoSize(CORVRoundPicture* picture, int32_t autoSize);
/* Takes a path alone; radius and automatic size are separate calls, and of the three settings the
   path is the one that can be read back. */
ORVKC_API void RoundPicture_SetPicturePath(CORVRoundPicture* picture, const ORVStrRecord* path);
ORVKC_API void RoundPicture_GetPicturePath(CORVRoundPicture* picture, ORVOutStrRecord* path);

/* ---- title-bar form (CORVTitleForm) ---- */

ORVKC_OBJECT(CORVTitleForm)
ORVKC_API CORVTitleForm* TitleForm_New(ORVEngineHandle* handle);
ORVKC_API void TitleForm_Delete(void* form);
ORVKC_API void TitleForm_SetDrawColor(CORVTitleForm* form, int32_t drawColor);
ORVKC_API int32_t TitleForm_IsDrawColor(CORVTitleForm* form);
ORVKC_API void TitleForm_SetBackColor(CORVTitleForm* form, ORVColor color);
ORVKC_API ORVColor TitleForm_GetBackColor(CORVTitleForm* form);
ORVKC_API void TitleForm_SetBackImage(CORVTitleForm* form, const ORVStrRecord* path);
ORVKC_API void TitleForm_GetBackImage(CORVTitleForm* form, ORVOutStrRecord* path);
/* The title goes in as a text and has no getter here, so a host that wants it later keeps its own
   copy. */
ORVKC_API void TitleForm_SetTitleText(CORVTitleForm* form, const ORVStrRecord* text);
ORVKC_API void TitleForm_ShowTitleBarIcon(CORVTitleForm* form, int32_t show);
ORVKC_API void TitleForm_ShowMinIcon(CORVTitleForm* form, int32_t show);
/* Each icon of the title bar has its own switch, so showing just the close icon takes 0 for the
   other three and 1 for TitleForm_ShowCloseIcon. */
ORVKC_API void TitleForm_ShowMaxIcon(CORVTitleForm* form, int32_t show);
ORVKC_API void TitleForm_ShowCloseIcon(CORVTitleForm* form, int32_t show);
/* Takes no width: the form is the sole argument, unlike in the other width setters of this
   section. */
ORVKC_API void TitleForm_SetTitleTextWidth(CORVTitleForm* form);
ORVKC_API int32_t TitleForm_GetDragMinWidth(CORVTitleForm* form);
/* A title-bar form has minimum drag sizes alone, while CORVForm also has Form_SetDragMaxWidth and
   Form_SetDragMaxHeight. */
ORVKC_API void TitleForm_SetDragMinWidth(CORVTitleForm* form, int32_t value);
ORVKC_API int32_t TitleForm_GetDragMinHeight(CORVTitleForm* form);
ORVKC_API void TitleForm_SetDragMinHeight(CORVTitleForm* form, int32_t value);
ORVKC_API int32_t TitleForm_GetTopHeight(CORVTitleForm* form);
ORVKC_API void TitleForm_SetTopHeight(CORVTitleForm* form, int32_t value);
ORVKC_API int32_t TitleForm_GetBottomHeight(CORVTitleForm* form);
ORVKC_API void TitleForm_SetBottomHeight(CORVTitleForm* form, int32_t value);
ORVKC_API int32_t TitleForm_GetLeftWidth(CORVTitleForm* form);
ORVKC_API void TitleForm_SetLeftWidth(CORVTitleForm* form, int32_t value);
ORVKC_API int32_t TitleForm_GetRightWidth(CORVTitleForm* form);
ORVKC_API void TitleForm_SetRightWidth(CORVTitleForm* form, int32_t value);
/* The plain form calls this getter Form_IsDragable. The answer is a truth value in both cases, and
   so are the pixel and resize getters that follow. */
ORVKC_API int32_t TitleForm_GetDragable(CORVTitleForm* form);
ORVKC_API void TitleForm_SetDragable(CORVTitleForm* form, int32_t value);
ORVKC_API int32_t TitleForm_GetPrePixel(CORVTitleForm* form);
ORVKC_API void TitleForm_SetPrePixel(CORVTitleForm* form, int32_t value);
ORVKC_API int32_t TitleForm_GetResizeable(CORVTitleForm* form);
ORVKC_API void TitleForm_SetResizeable(CORVTitleForm* form, int32_t value);

/* ---- list (CORVList) ----
 * Items are CORVListItem records, handed out by address; an address stays valid while the
 * process runs (a removed item's record then names no area until a later item reuses it). */

ORVKC_OBJECT(CORVList)
ORVKC_OBJECT(CORVListItem)
ORVKC_API CORVList* List_New(ORVEngineHandle* handle);
ORVKC_API void List_Delete(void* list);
/* The array's elements are record addresses, so read data as CORVListItem**. The block that holds
   the addresses is the caller's to release, while the records they point to are not. */
ORVKC_API void List_GetAllItems(CORVList* list, ORVArrayRecord* items);
ORVKC_API void List_SetSelectItemByText(CORVList* list, const ORVStrRecord* text);
ORVKC_API int32_t List_GetSelectedItemID(CORVList* list);
ORVKC_API void List_GetSelectedItemText(CORVList* list, ORVOutStrRecord* out);
/* The elements are 32-bit ids, so read data as int32_t*. List_GetSelectedItems gives the records
   instead, and an array filled by one must not be reused for the other. */
ORVKC_API void List_GetMultiSelectIDs(CORVList* list, ORVArrayRecord* ids);
ORVKC_API void List_ClearMultiSelectIDs(CORVList* list);
ORVKC_API void List_GetSelectedItems(CORVList* list, ORVArrayRecord* items);
ORVKC_API int32_t List_GetItemsCount(CORVList* list);
/* A kept address can later stand for a different item, because the records are reused. After
   removing items, look the item up again by its id instead of trusting an older pointer. */
ORVKC_API CORVListItem* List_GetItemById(CORVList* list, int32_t id);
ORVKC_API CORVListItem* List_GetItemByText(CORVList* list, const ORVStrRecord* text);
ORVKC_API void List_GetNameById(CORVList* list, int32_t id, ORVOutStrRecord* out);
ORVKC_API CORVListItem* List_AppendItem(CORVList* list, int32_t id, const ORVStrRecord* text, const ORVStrRecord* data);
/* The icon comes before the text, so the text moves one place to the right compared with
   List_AppendItem. All three records have the same type, and a wrong order is not caught. */
ORVKC_API CORVListItem* List_AppendIconItem(CORVList* list, int32_t id, const ORVStrRecord* icon, const ORVStrRecord* text, const ORVStrRecord* data);
/* Index before id: (0, 7) puts an item with id 7 at position 0. Both are int32_t, and
   Tab_InsertItem has them the other way round, so check the order when moving code between the
   two. */
ORVKC_API CORVListItem* List_InsertItem(CORVList* list, int32_t index, int32_t id, const ORVStrRecord* text, const ORVStrRecord* data);
ORVKC_API void List_RemoveItemById(CORVList* list, int32_t id);
ORVKC_API void List_RemoveAll(CORVList* list);
/* Positions shift when an item in front is taken out. To remove positions 1 and 3, remove 3 first;
   after removing 1 the other item would stand at 2. Ids, as in List_RemoveItemById, do not have
   this problem. */
ORVKC_API void List_RemoveItemByIndex(CORVList* list, int32_t index);
ORVKC_API void List_SetSelectItemById(CORVList* list, int32_t id);
ORVKC_API void List_SetSelectItemByIndex(CORVList* list, int32_t index);
ORVKC_API void List_SetAllCheckBoxChecked(CORVList* list);
ORVKC_API void List_SetAllCheckBoxUnChecked(CORVList* list);
ORVKC_API int32_t List_GetCheckBoxCheckedCount(CORVList* list);
ORVKC_API void List_SetCheckBoxCheckedById(CORVList* list, int32_t id);
ORVKC_API void List_SetCheckBoxUnCheckedById(CORVList* list, int32_t id);
ORVKC_API void List_SetCheckBoxCheckedByItemText(CORVList* list, const ORVStrRecord* text);
/* The state is written as a text and not returned as a number, so the call needs an output record
   and the host compares strings. */
ORVKC_API void List_GetCheckBoxStateById(CORVList* list, int32_t id, ORVOutStrRecord* out);
/* Has room for one id. When several boxes can be ticked, List_GetCheckBoxCheckedCount tells
   whether there is more than one. */
ORVKC_API int32_t List_GetCheckBoxCheckedItemId(CORVList* list);
/* Works on an item's address, from List_GetItemById for example, and not on an id. After it come
   the check value and the UI state, in the same order as in Checkbox_SetCheckIconImage. */
ORVKC_API void List_SetCheckBoxImage(CORVList* list, CORVListItem* item, int32_t valueState, int32_t uiState, const ORVStrRecord* path);
/* An array of output texts: read data as ORVOutStrRecord*. Each element has its own buffer, and
   all of them have to be released before the array's block. */
ORVKC_API void List_GetAllItemsText(CORVList* list, ORVArrayRecord* texts);
ORVKC_API void List_SetItemTextById(CORVList* list, int32_t id, const ORVStrRecord* text);
ORVKC_API void List_GetItemTextById(CORVList* list, int32_t id, ORVOutStrRecord* out);
/* The ById and ByIndex twins differ in nothing but the meaning of one int32_t, so the compiler
   cannot help. An item with id 10 at the top of the list is 10 for one and 0 for the other. */
ORVKC_API void List_SetItemTextByIndex(CORVList* list, int32_t index, const ORVStrRecord* text);
ORVKC_API void List_GetItemTextByIndex(CORVList* list, int32_t index, ORVOutStrRecord* out);
ORVKC_API void List_SetItemDataByIndex(CORVList* list, int32_t index, const ORVStrRecord* data);
ORVKC_API void List_GetItemDataByIndex(CORVList* list, int32_t index, ORVOutStrRecord* out);
ORVKC_API void List_SetItemDataById(CORVList* list, int32_t id, const ORVStrRecord* data);
ORVKC_API void List_GetItemDataById(CORVList* list, int32_t id, ORVOutStrRecord* out);
ORVKC_API void List_SetItemIconByIndex(CORVList* list, int32_t index, const ORVStrRecord* path);
ORVKC_API void List_SetItemIconById(CORVList* list, int32_t id, const ORVStrRecord* path);
ORVKC_API void List_SetIconVisible(CORVList* list, int32_t visible);
ORVKC_API int32_t List_IsIconVisible(CORVList* list);
ORVKC_API void List_SetItemIconSize(CORVList* list, int32_t width, int32_t height);
/* Both offsets in one call, x first, where the button takes an axis flag and one distance. There
   is no item argument, so the setting is for the list's icons in general. */
ORVKC_API void List_SetItemIconOffset(CORVList* list, int32_t x, int32_t y);
ORVKC_API int32_t List_GetItemIconOffsetX(CORVList* list);
ORVKC_API int32_t List_GetItemIconOffsetY(CORVList* list);
ORVKC_API int32_t List_GetItemIconWidth(CORVList* list);
ORVKC_API int32_t List_GetItemIconHeight(CORVList* list);
ORVKC_API void List_SetTextHorValue(CORVList* list, int32_t value);
ORVKC_API int32_t List_GetTextHorValue(CORVList* list);
ORVKC_API void List_SetItemInnerGap(CORVList* list, int32_t gap);
ORVKC_API int32_t List_GetItemInnerGap(CORVList* list);
ORVKC_API void List_SetMultiSelect(CORVList* list, int32_t multi);
ORVKC_API int32_t List_IsMultiSelect(CORVList* list);
/* The list's own background colour is a text, while List_SetItemBgColor takes an ORVColor by
   value. The font colour is a text as well, so the two forms exist side by side in this section. */
ORVKC_API void List_SetBackColor(CORVList* list, const ORVStrRecord* color);
ORVKC_API void List_GetBackColor(CORVList* list, ORVOutStrRecord* out);
ORVKC_API void List_SetBackImage(CORVList* list, const ORVStrRecord* path);
ORVKC_API void List_GetBackImage(CORVList* list, ORVOutStrRecord* out);
ORVKC_API void List_SetFontSize(CORVList* list, int32_t size);
ORVKC_API int32_t List_GetFontSize(CORVList* list);
ORVKC_API void List_SetFontColor(CORVList* list, const ORVStrRecord* color);
ORVKC_API void List_GetFontColor(CORVList* list, ORVOutStrRecord* out);
ORVKC_API void List_SetItemBgColor(CORVList* list, int32_t state, ORVColor color);
ORVKC_API void List_SetItemBgImage(CORVList* list, int32_t state, const ORVStrRecord* path);
ORVKC_API void List_SetItemHeight(CORVList* list, int32_t height);
ORVKC_API int32_t List_GetItemHeight(CORVList* list);
ORVKC_API void List_SetBgDrawColorMode(CORVList* list, int32_t drawColor);
ORVKC_API int32_t List_IsBgDrawColorMode(CORVList* list);
/* Concerns the items' background; the list's own background has List_SetBgDrawColorMode. The two
   switches are set and read separately. */
ORVKC_API void List_SetItemBgDrawColorMode(CORVList* list, int32_t drawColor);
ORVKC_API int32_t List_IsItemBgDrawColorMode(CORVList* list);
ORVKC_API void List_SetCancelSelect(CORVList* list, int32_t cancel);

/* ---- LED (CORVLed) ---- */

ORVKC_OBJECT(CORVLed)
ORVKC_API CORVLed* Led_New(ORVEngineHandle* handle);
ORVKC_API void Led_Delete(void* led);
ORVKC_API void Led_SetDrawColor(CORVLed* led, int32_t drawColor);
ORVKC_API void Led_SetBgColor(CORVLed* led, ORVColor color);
ORVKC_API void Led_SetBgImage(CORVLed* led, const ORVStrRecord* path);
/* Besides creating and deleting the object, the LED section consists of setters, so the host has
   to remember what text and colours it has set. */
ORVKC_API void Led_SetLEDText(CORVLed* led, const ORVStrRecord* text);
ORVKC_API void Led_SetLetterDictionary(CORVLed* led, const ORVStrRecord* dictionary);
ORVKC_API void Led_SetLetterImagePath(CORVLed* led, const ORVStrRecord* path);

/* ---- tab control (CORVTab) ---- */

ORVKC_OBJECT(CORVTab)
ORVKC_OBJECT(CORVTabItem)
ORVKC_API CORVTab* Tab_New(ORVEngineHandle* handle);
ORVKC_API void Tab_Delete(void* tab);
/* Name, text, id and icon in that order. Name and text are separate records:
   Tab_GetItemIndexByName looks for the former. The result is the address of an opaque CORVTabItem. */
ORVKC_API CORVTabItem* Tab_AppendItem(CORVTab* tab, const ORVStrRecord* name, const ORVStrRecord* text, int32_t id, const ORVStrRecord* icon);
ORVKC_API void Tab_GetItemArray(CORVTab* tab, ORVArrayRecord* items);
ORVKC_API int32_t Tab_GetItemCount(CORVTab* tab);
ORVKC_API void Tab_GetItemDataById(CORVTab* tab, int32_t id, ORVOutStrRecord* data);
ORVKC_API void Tab_GetItemDataByIndex(CORVTab* tab, int32_t index, ORVOutStrRecord* data);
/* Takes an area's handle address, such as the one from Tab_GetSelectedArea, and answers with a
   position. The item pointers from Tab_AppendItem are of a different type and do not fit. */
ORVKC_API int32_t Tab_GetItemIndex(CORVTab* tab, const ORVEngineHandle* area);
ORVKC_API int32_t Tab_GetItemIndexByName(CORVTab* tab, const ORVStrRecord* name);
ORVKC_API void Tab_GetItemTextByIndex(CORVTab* tab, int32_t index, ORVOutStrRecord* text);
ORVKC_API int32_t Tab_GetItemsTotalWidth(CORVTab* tab);
ORVKC_API ORVEngineHandle* Tab_GetSelectedArea(CORVTab* tab);
ORVKC_API int32_t Tab_GetSelectedItemID(CORVTab* tab);
/* Unsigned 64-bit, while the functions that take a tab index want int32_t. Convert it to a signed
   type before testing for a negative value, which this type cannot show. */
ORVKC_API uint64_t Tab_GetSelectedItemIndex(CORVTab* tab);
/* Despite the first word of its name it returns nothing: both records are inputs, first the
   present name and then the new one. */
ORVKC_API void Tab_GetUpdateItemNameByName(CORVTab* tab, const ORVStrRecord* name, const ORVStrRecord* newName);
/* Id before index, the reverse of List_InsertItem. For an item with id 7 at position 0 the numbers
   are (7, 0). The last record is one text for data and icon together. */
ORVKC_API CORVTabItem* Tab_InsertItem(CORVTab* tab, const ORVStrRecord* name, const ORVStrRecord* text, int32_t id, int32_t index, const ORVStrRecord* dataAndIcon);
ORVKC_API int32_t Tab_IsBgDrawColor(CORVTab* tab);
ORVKC_API void Tab_RemoveAll(CORVTab* tab);
ORVKC_API void Tab_RemoveByIndex(CORVTab* tab, int32_t index);
ORVKC_API void Tab_RemoveItemById(CORVTab* tab, int32_t id);
ORVKC_API void Tab_ReSize(CORVTab* tab);
ORVKC_API void Tab_SetBgColor(CORVTab* tab, ORVColor color);
ORVKC_API void Tab_SetBgDrawColor(CORVTab* tab, int32_t drawColor);
ORVKC_API void Tab_SetBgImage(CORVTab* tab, const ORVStrRecord* path);
ORVKC_API void Tab_SetFontColorByState(CORVTab* tab, int32_t state, ORVColor color);
ORVKC_API void Tab_SetFontFamilyByState(CORVTab* tab, int32_t state, const ORVStrRecord* family);
ORVKC_API void Tab_SetFontSizeByState(CORVTab* tab, int32_t state, int32_t size);
/* The path comes first and the index last, while Tab_SetItemTextByStateAndIndex has index, state
   and then the text. State and index are both int32_t, so it is easy to pass them in the wrong
   order unnoticed. */
ORVKC_API void Tab_SetItemBgByIndexAndState(CORVTab* tab, const ORVStrRecord* path, int32_t state, int32_t index);
ORVKC_API void Tab_SetItemDataById(CORVTab* tab, int32_t id, const ORVStrRecord* data);
ORVKC_API void Tab_SetItemDataByIndex(CORVTab* tab, int32_t index, const ORVStrRecord* data);
ORVKC_API void Tab_SetItemIconByIndexAndState(CORVTab* tab, const ORVStrRecord* path, int32_t state, int32_t index);
ORVKC_API void Tab_SetItemIconVisible(CORVTab* tab, int32_t visible);
/* Index first, then the switch. Tab_SetItemIconVisible, without an index, is the version for the
   tab control as a whole. */
ORVKC_API void Tab_SetItemIconVisibleByIndex(CORVTab* tab, int32_t index, int32_t visible);
ORVKC_API void Tab_SetItemPageVisible(CORVTab* tab, int32_t visible);
ORVKC_API void Tab_SetItemTextByIndex(CORVTab* tab, int32_t index, const ORVStrRecord* text);
ORVKC_API void Tab_SetItemTextByStateAndIndex(CORVTab* tab, int32_t index, int32_t state, const ORVStrRecord* text);
ORVKC_API void Tab_SetItemTextHorOffset(CORVTab* tab, int32_t offset);
ORVKC_API void Tab_SetMoreBtnVisible(CORVTab* tab, int32_t visible);
ORVKC_API void Tab_SetPopupBgColor(CORVTab* tab, ORVColor color);
ORVKC_API void Tab_SetPopupBgDrawColor(CORVTab* tab, int32_t drawColor);
ORVKC_API void Tab_SetPopupFontColor(CORVTab* tab, ORVColor color);
ORVKC_API void Tab_SetPopupFontHorAlign(CORVTab* tab, int32_t align);
ORVKC_API void Tab_SetPopupFontHorValue(CORVTab* tab, int32_t offset);
ORVKC_API void Tab_SetPopupFontSize(CORVTab* tab, int32_t size);
/* The colour is a text here, whereas the popup's background and font colours next to it are
   ORVColor values. */
ORVKC_API void Tab_SetPopupItemColor(CORVTab* tab, int32_t state, const ORVStrRecord* color);
ORVKC_API void Tab_SetPopupItemDrawColor(CORVTab* tab, int32_t drawColor);
ORVKC_API void Tab_SetScrollBgImgPath(CORVTab* tab, const ORVStrRecord* path);
ORVKC_API void Tab_SetScrollBgImgSrcNine(CORVTab* tab, const ORVStrRecord* source, const ORVStrRecord* nine);
ORVKC_API void Tab_SetScrollDownBtnImgPath(CORVTab* tab, int32_t state, const ORVStrRecord* path, const ORVStrRecord* source, const ORVStrRecord* nine);
ORVKC_API void Tab_SetScrollDownBtnSize(CORVTab* tab, int32_t width, int32_t height);
ORVKC_API void Tab_SetScrollThumbImgPath(CORVTab* tab, int32_t state, const ORVStrRecord* path, const ORVStrRecord* source, const ORVStrRecord* nine);
/* Takes a width alone, while the two scroll buttons take width and height, in that order. */
ORVKC_API void Tab_SetScrollThumbWidth(CORVTab* tab, int32_t width);
ORVKC_API void Tab_SetScrollUpBtnImgPath(CORVTab* tab, int32_t state, const ORVStrRecord* path, const ORVStrRecord* source, const ORVStrRecord* nine);
ORVKC_API void Tab_SetScrollUpBtnSize(CORVTab* tab, int32_t width, int32_t height);
ORVKC_API void Tab_SetSelectedArea(CORVTab* tab, const ORVEngineHandle* area);
ORVKC_API int32_t Tab_SetSelectItem(CORVTab* tab, int32_t index);
ORVKC_API void Tab_SetSelectItemById(CORVTab* tab, int32_t id);
/* Returns an int32_t, as Tab_SetSelectItem does, while the version by id returns nothing. Code
   that chooses between the three at run time needs two function pointer types. */
ORVKC_API int32_t Tab_SetSelectItemByIndex(CORVTab* tab, int32_t index);

/* ---- text list (CORVTextList) ---- */
/* Pointers it hands out: a tagRow* from TextList_AppendRow stays valid until its row is removed;
 * a CCellData* from TextList_GetCell (NULL out of range) until its row is removed or that row's
 * cells are inserted or removed (inserting or removing columns or groups). Appending rows,
 * removing other rows, swapping rows, switching columns and writing contents keep both valid.
 * Group areas are the addresses of their engine handle objects (TextList_InsertGroup); the group
 * functions act only on an address of one of the list's live groups. The TextListCell_ functions
 * do nothing for a NULL cell, and their getters then write the empty text. */

ORVKC_OBJECT(CORVTextList)
ORVKC_OBJECT(CCellData)
#ifdef __cplusplus
struct tagRow;
#else
/* In C++ the declaration struct tagRow; already makes the plain name usable, while C needs this
   typedef. It does not go through ORVKC_OBJECT because that macro declares a class in C++. */
typedef struct tagRow tagRow;
#endif
ORVKC_API CORVTextList* TextList_New(ORVEngineHandle* handle);
ORVKC_API void TextList_Delete(void* list);
ORVKC_API tagRow* TextList_AppendRow(CORVTextList* list);
/* Returns no pointers, so the new rows are reached by number: with 10 rows present and a count of
   5 they are 10 to 14. */
ORVKC_API void TextList_AppendRows(CORVTextList* list, uint64_t count);
/* The indices are unsigned: -1 becomes 18446744073709551615, which is out of range and so gives
   NULL. Test the result before reading it, though the TextListCell_ functions accept NULL. */
ORVKC_API CCellData* TextList_GetCell(CORVTextList* list, uint64_t row, uint64_t position);
ORVKC_API int32_t TextList_GetColumnCount(CORVTextList* list);
ORVKC_API int32_t TextList_GetColumnWidth(CORVTextList* list, uint64_t column);
/* Columns have two kinds of number: the place where they stand now, and an old index, called key
   in the functions that use it. This turns a key into the present place; TextList_GetOldIndex goes
   the other way. */
ORVKC_API int32_t TextList_GetNewIndexByOldIndex(CORVTextList* list, uint64_t row, uint64_t key);
ORVKC_API int32_t TextList_GetOldIndex(CORVTextList* list, uint64_t column);
ORVKC_API int32_t TextList_GetRowCount(CORVTextList* list);
ORVKC_API int32_t TextList_GetSelectedIndex(CORVTextList* list);
ORVKC_API void TextList_HideScrollBar(CORVTextList* list);
ORVKC_API void TextList_InsertColumn(CORVTextList* list, const ORVStrRecord* title, int32_t width);
/* Position comes first and the width is int32_t, while the group functions below take uint64_t
   widths. With dlsym, give each function pointer its exact types. */
ORVKC_API void TextList_InsertColumnByIndex(CORVTextList* list, uint64_t position, const ORVStrRecord* title, int32_t width);
/* The returned area address identifies the group for TextList_InsertGroupColumn and
   TextList_SetGroupVisible, so keep it. The usual order is to insert the group first and then its
   columns. */
ORVKC_API ORVEngineHandle* TextList_InsertGroup(CORVTextList* list, const ORVStrRecord* title, uint64_t width);
ORVKC_API void TextList_InsertGroupColumn(CORVTextList* list, ORVEngineHandle* group, const ORVStrRecord* title, uint64_t width);
ORVKC_API void TextList_ReSize(CORVTextList* list);
ORVKC_API void TextList_RemoveAllItems(CORVTextList* list);
/* Changes the cells of the rows, so cell pointers kept from before must be fetched again with
   TextList_GetCell. Row pointers are not affected. */
ORVKC_API void TextList_RemoveColumnByIndex(CORVTextList* list, uint64_t position);
ORVKC_API void TextList_RemoveGroupByIndex(CORVTextList* list, uint64_t id);
ORVKC_API void TextList_RemoveGroupColumnByIndex(CORVTextList* list, uint64_t column);
/* Later rows move up by one, so remove several rows from the highest number to the lowest. For
   rows 2 and 5 that means 5 first. */
ORVKC_API void TextList_RemoveItemByIndex(CORVTextList* list, uint64_t row);
ORVKC_API void TextList_ResetHorScroll(CORVTextList* list);
ORVKC_API void TextList_ResetVerScroll(CORVTextList* list);
ORVKC_API void TextList_SetBgColor(CORVTextList* list, const ORVStrRecord* color);
ORVKC_API void TextList_SetBgDrawColor(CORVTextList* list, int32_t drawColor);
ORVKC_API void TextList_SetBgImage(CORVTextList* list, const ORVStrRecord* path);
ORVKC_API void TextList_SetCanDrag(CORVTextList* list, int32_t canDrag);
ORVKC_API void TextList_SetCellBgColor(CORVTextList* list, uint64_t row, uint64_t position, const ORVStrRecord* color);
ORVKC_API void TextList_SetCellBgImage(CORVTextList* list, uint64_t row, uint64_t position, const ORVStrRecord* path);
ORVKC_API void TextList_SetCellFontSize(CORVTextList* list, uint64_t row, uint64_t position, uint64_t size);
/* Text first, then colour, both as string records. The row comes before the position, and the
   position is where the column stands now. */
ORVKC_API void TextList_SetCellText(CORVTextList* list, uint64_t row, uint64_t position, const ORVStrRecord* text, const ORVStrRecord* color);
/* Both alignments in one call as numbers, horizontal first, where a label takes an axis flag and
   one text. */
ORVKC_API void TextList_SetCellTextAlignType(CORVTextList* list, uint64_t row, uint64_t position, int32_t horAlign, int32_t verAlign);
ORVKC_API void TextList_SetCellTextColor(CORVTextList* list, uint64_t row, uint64_t position, const ORVStrRecord* color);
ORVKC_API void TextList_SetColumnVisibleByIndex(CORVTextList* list, uint64_t column, int32_t visible);
ORVKC_API void TextList_SetColumnWidth(CORVTextList* list, uint64_t column, uint64_t width);
ORVKC_API void TextList_SetContentBgImage(CORVTextList* list, const ORVStrRecord* path);
/* This colour is an ORVColor by value, as are the select, split line and total colours, while cell
   and background colours in the same section are texts. */
ORVKC_API void TextList_SetDealColor(CORVTextList* list, ORVColor color);
ORVKC_API void TextList_SetFontSize(CORVTextList* list, uint64_t size);
/* The percentage is a text and the column is given by its key, not by its present position. To
   start from a position, get the key from TextList_GetOldIndex. */
ORVKC_API void TextList_SetGraphic(CORVTextList* list, uint64_t row, uint64_t key, const ORVStrRecord* percent, const ORVStrRecord* color);
ORVKC_API void TextList_SetGroupBgImage(CORVTextList* list, uint64_t group, const ORVStrRecord* path);
ORVKC_API void TextList_SetGroupColumnWidth(CORVTextList* list, uint64_t position, uint64_t width);
/* The group is given by its area address here, while TextList_SetGroupBgImage takes a number. The
   two are not interchangeable, though both describe a group. */
ORVKC_API void TextList_SetGroupVisible(CORVTextList* list, ORVEngineHandle* group, int32_t visible);
ORVKC_API void TextList_SetHeaderBgColor(CORVTextList* list, const ORVStrRecord* color);
ORVKC_API void TextList_SetHeaderBgImage(CORVTextList* list, const ORVStrRecord* path);
ORVKC_API void TextList_SetHeaderHeight(CORVTextList* list, uint64_t height);
ORVKC_API void TextList_SetHeaderItemBgColor(CORVTextList* list, const ORVStrRecord* color);
/* One column with the colour by value; the function above has no column and takes the colour as a
   text. */
ORVKC_API void TextList_SetHeaderItemBgColorByIndex(CORVTextList* list, uint64_t column, ORVColor color);
ORVKC_API void TextList_SetHeaderItemBgImage(CORVTextList* list, uint64_t column, const ORVStrRecord* path);
ORVKC_API void TextList_SetHeaderItemText(CORVTextList* list, uint64_t column, const ORVStrRecord* title);
ORVKC_API void TextList_SetHeaderItemTextColor(CORVTextList* list, uint64_t column, ORVColor color);
ORVKC_API void TextList_SetLockedColCount(CORVTextList* list, uint64_t count);
/* Same arguments as TextList_SetCellText, except that the column is a key. Once columns have been
   switched, the same number can mean different cells in the two functions. */
ORVKC_API void TextList_SetMyText(CORVTextList* list, uint64_t row, uint64_t key, const ORVStrRecord* text, const ORVStrRecord* color);
ORVKC_API void TextList_SetRowHeight(CORVTextList* list, uint64_t height);
ORVKC_API void TextList_SetRowHeightByIndex(CORVTextList* list, uint64_t row, uint64_t height);
ORVKC_API void TextList_SetScrollAutoHide(CORVTextList* list, int32_t autoHide);
ORVKC_API void TextList_SetSelectColor(CORVTextList* list, ORVColor color);
ORVKC_API void TextList_SetSelectImage(CORVTextList* list, const ORVStrRecord* path);
ORVKC_API void TextList_SetSplitLineColor(CORVTextList* list, ORVColor color);
ORVKC_API void TextList_SetTextAlignType(CORVTextList* list, int32_t horAlign, int32_t verAlign);
ORVKC_API void TextList_SetTotalColor(CORVTextList* list, ORVColor color);
ORVKC_API void TextList_SwapRow(CORVTextList* list, uint64_t a, uint64_t b);
ORVKC_API void TextList_SwitchCol(CORVTextList* list, uint64_t a, uint64_t b);
ORVKC_API void TextListCell_GetGraphicPercent(CCellData* cell, ORVOutStrRecord* percent);
/* Works on a cell pointer, so row and position are not needed again. That makes a loop over one
   cell's settings shorter, as long as the pointer is fetched anew after columns change. */
ORVKC_API void TextListCell_GetText(CCellData* cell, ORVOutStrRecord* text);
ORVKC_API void TextListCell_SetBgColor(CCellData* cell, const ORVStrRecord* color);
ORVKC_API void TextListCell_SetBgImg(CCellData* cell, const ORVStrRecord* path);
ORVKC_API void TextListCell_SetFontSize(CCellData* cell, uint64_t size);
ORVKC_API void TextListCell_SetGraphicPercent(CCellData* cell, const ORVStrRecord* percent);
ORVKC_API void TextListCell_SetText(CCellData* cell, const ORVStrRecord* text, const ORVStrRecord* color);
ORVKC_API void TextListCell_SetTextAlignType(CCellData* cell, int32_t horAlign, int32_t verAlign);

/* ---- custom list view (CORVCustomListView) ----
 * Areas and controls travel as the address of their engine handle object; an area argument
 * must be one of the view's live entries (any other address is only compared, never read). */

ORVKC_OBJECT(CORVCustomListView)
ORVKC_OBJECT(CORVCusListItem)
ORVKC_API CORVCustomListView* CustomListView_New(ORVEngineHandle* handle);
ORVKC_API void CustomListView_Delete(void* view);
/* Hands out an area's handle address. Keep it no longer than the entry lives, for the same address
   must be a live one when it is passed back. */
ORVKC_API ORVEngineHandle* CustomListView_GetItemByIndex(CORVCustomListView* view, int32_t index);
ORVKC_API ORVEngineHandle* CustomListView_GetItemById(CORVCustomListView* view, int32_t id);
ORVKC_API int32_t CustomListView_GetSelectedItemIndex(CORVCustomListView* view);
ORVKC_API int32_t CustomListView_GetSelectedItemId(CORVCustomListView* view);
ORVKC_API ORVEngineHandle* CustomListView_GetSelectedItemArea(CORVCustomListView* view);
/* Gives the opaque record of the selected entry, while CustomListView_GetSelectedItemArea gives
   its area. The functions below that take an entry want the area. */
ORVKC_API CORVCusListItem* CustomListView_GetSelectedItem(CORVCustomListView* view);
ORVKC_API void CustomListView_GetAllItem(CORVCustomListView* view, ORVArrayRecord* items);
ORVKC_API ORVEngineHandle* CustomListView_GetBindCtrlByIndex(CORVCustomListView* view, int32_t index);
ORVKC_API void CustomListView_RemoveItemByIndex(CORVCustomListView* view, int32_t index);
ORVKC_API void CustomListView_RemoveAll(CORVCustomListView* view);
ORVKC_API void CustomListView_RemoveSelectItem(CORVCustomListView* view);
ORVKC_API void CustomListView_SelectItem(CORVCustomListView* view, ORVEngineHandle* area);
/* Fills an array with handle addresses, so read data as ORVEngineHandle**. The block is the
   caller's, the controls behind the addresses are the engine's. */
ORVKC_API void CustomListView_GetAllBindCtrls(CORVCustomListView* view, ORVArrayRecord* controls);
ORVKC_API void CustomListView_SetSelectItemByIndex(CORVCustomListView* view, int32_t index);
ORVKC_API void CustomListView_SetSelectItemById(CORVCustomListView* view, int32_t id);
ORVKC_API void CustomListView_SetGroupTempHeight(CORVCustomListView* view, int32_t height);
ORVKC_API void CustomListView_SetGroupTempWidth(CORVCustomListView* view, int32_t width);
ORVKC_API void CustomListView_SetItemTempHeight(CORVCustomListView* view, int32_t height);
ORVKC_API void CustomListView_SetItemTempWidth(CORVCustomListView* view, int32_t width);
/* Sets the width of one entry by its area. CustomListView_SetItemTempWidth has no area and
   concerns the item template. */
ORVKC_API void CustomListView_SetItemWidth(CORVCustomListView* view, ORVEngineHandle* area, int32_t width);
ORVKC_API void CustomListView_SetItemHeight(CORVCustomListView* view, ORVEngineHandle* area, int32_t height);
ORVKC_API void CustomListView_SetGroupTemp(CORVCustomListView* view, const ORVStrRecord* name);
ORVKC_API void CustomListView_SetItemTemp(CORVCustomListView* view, const ORVStrRecord* name);
ORVKC_API void CustomListView_SetDrawGridLine(CORVCustomListView* view, int32_t draw);
/* The switch comes before the colour. Both are 32-bit integers, so a swap compiles: 0xFF000000
   would then count as true and 1 become the colour, with alpha 0. */
ORVKC_API void CustomListView_SetDrawGridHorLineAndColor(CORVCustomListView* view, int32_t draw, ORVColor color);
ORVKC_API void CustomListView_SetDrawGridVerLineAndColor(CORVCustomListView* view, int32_t draw, ORVColor color);
/* An input array, which the host fills itself: for widths of 80, 120 and 60, data points to an
   int32_t[3] and count is 3. */
ORVKC_API void CustomListView_SetGridWidthArray(CORVCustomListView* view, const ORVArrayRecord* widths);
/* The returned area is what CustomListView_InsertGroupItem takes as its group, so the group has to
   be inserted first. */
ORVKC_API ORVEngineHandle* CustomListView_InsertGroup(CORVCustomListView* view, int32_t index, const ORVStrRecord* name, int32_t resize);
ORVKC_API ORVEngineHandle* CustomListView_InsertGroupItem(CORVCustomListView* view, ORVEngineHandle* group, int32_t index, const ORVStrRecord* name, int32_t resize);
/* The last argument is a truth value. Adding 100 entries with 0 for the first 99 and 1 for the
   last asks for one resize instead of 100. */
ORVKC_API ORVEngineHandle* CustomListView_InsertItem(CORVCustomListView* view, int32_t index, const ORVStrRecord* name, int32_t resize);
ORVKC_API int32_t CustomListView_GetItemCount(CORVCustomListView* view);
ORVKC_API ORVEngineHandle* CustomListView_AppendItem(CORVCustomListView* view, const ORVStrRecord* name, int32_t resize);

/* ---- scroll container (CORVScrollContainer) ---- */

ORVKC_OBJECT(CORVScrollContainer)
ORVKC_API CORVScrollContainer* ScrollContainer_New(ORVEngineHandle* handle);
ORVKC_API void ScrollContainer_Delete(void* container);
/* The form and both scroll bars are given by name, in three separate calls, so no handle objects
   are needed. */
ORVKC_API void ScrollContainer_SetContainerForm(CORVScrollContainer* container, const ORVStrRecord* name);
ORVKC_API void ScrollContainer_SetVScrollBarName(CORVScrollContainer* container, const ORVStrRecord* name);
ORVKC_API void ScrollContainer_SetHScrollBarName(CORVScrollContainer* container, const ORVStrRecord* name);
ORVKC_API void ScrollContainer_SetContainerFormVerOffset(CORVScrollContainer* container, int32_t offset);

/* ---- data grid (CORVDataGrid) ---- */

ORVKC_OBJECT(CORVDataGrid)
ORVKC_OBJECT(CORVDataGridGroupItem)
ORVKC_API CORVDataGrid* DataGrid_New(ORVEngineHandle* handle);
ORVKC_API void DataGrid_Delete(void* grid);
ORVKC_API void DataGrid_DeleteColumnByName(CORVDataGrid* grid, const ORVStrRecord* name);
ORVKC_API void DataGrid_DeleteColumnByIndex(CORVDataGrid* grid, int32_t column);
ORVKC_API void DataGrid_DeleteRowByName(CORVDataGrid* grid, const ORVStrRecord* name);
ORVKC_API void DataGrid_DeleteRowByIndex(CORVDataGrid* grid, int32_t row);
/* Fills an array of texts, so read data as ORVOutStrRecord* and release each element's text before
   the block. The version by index fills the same kind of array and may reuse the record. */
ORVKC_API void DataGrid_GetColInfoByName(CORVDataGrid* grid, const ORVStrRecord* name, ORVArrayRecord* texts);
ORVKC_API void DataGrid_GetColInfoByIndex(CORVDataGrid* grid, int32_t column, ORVArrayRecord* texts);
ORVKC_API void DataGrid_GetRowInfoByIndex(CORVDataGrid* grid, int32_t row, ORVArrayRecord* texts);
ORVKC_API void DataGrid_GetHeaderInfo(CORVDataGrid* grid, ORVArrayRecord* texts);
/* Returns an untyped address, which C++ does not convert without a cast. The grid's own demo code
   passes 0 for the radio argument, to get plain rows. */
ORVKC_API void* DataGrid_InsertRow(CORVDataGrid* grid, int32_t index, const ORVStrRecord* name, int32_t showRadio);
/* Index, name, width, type: the demo code inserts its columns with a width of 50 and the text
   type. Width and type are both int32_t, so a swap is not caught. */
ORVKC_API void* DataGrid_InsertColumn(CORVDataGrid* grid, int32_t index, const ORVStrRecord* name, int32_t width, int32_t type);
ORVKC_API void DataGrid_SetColumnWidth(CORVDataGrid* grid, int32_t column, int32_t width);
ORVKC_API int32_t DataGrid_GetRowCount(CORVDataGrid* grid);
ORVKC_API int32_t DataGrid_GetColCount(CORVDataGrid* grid);
ORVKC_API void DataGrid_SetFixHeaderText(CORVDataGrid* grid, const ORVStrRecord* text);
ORVKC_API void DataGrid_SetFixHeaderWidth(CORVDataGrid* grid, int32_t width);
ORVKC_API void DataGrid_SetFixHeaderHeight(CORVDataGrid* grid, int32_t height);
ORVKC_API void DataGrid_ShowHorLine(CORVDataGrid* grid, int32_t show);
ORVKC_API void DataGrid_ShowVerLine(CORVDataGrid* grid, int32_t show);
/* The colour is a text because the grid keeps its line colours as text properties; the demo code
   uses "0xffdbdee7". */
ORVKC_API void DataGrid_SetHorLineColor(CORVDataGrid* grid, const ORVStrRecord* color);
ORVKC_API void DataGrid_SetVerLineColor(CORVDataGrid* grid, const ORVStrRecord* color);
/* While columns can be dragged, the grid's mouse handling puts the arrow cursor back once the
   pointer is more than five pixels outside the range of the column edges or leaves the header. */
ORVKC_API void DataGrid_SetColumnCanDrag(CORVDataGrid* grid, int32_t canDrag);
ORVKC_API void DataGrid_ScrollToRowByIndex(CORVDataGrid* grid, int32_t row);
ORVKC_API void DataGrid_ShowHorScrollBar(CORVDataGrid* grid, int32_t show);
ORVKC_API void DataGrid_ShowVerScrollBar(CORVDataGrid* grid, int32_t show);
ORVKC_API void DataGrid_SetRowHeight(CORVDataGrid* grid, int32_t height);
ORVKC_API void DataGrid_SetRowHeightByIndex(CORVDataGrid* grid, int32_t row, int32_t height);
ORVKC_API void DataGrid_SetFixHeaderTextStyle(CORVDataGrid* grid, const ORVStrRecord* style);
ORVKC_API void DataGrid_SetHeaderTextStyle(CORVDataGrid* grid, const ORVStrRecord* style);
ORVKC_API void DataGrid_SetUnitItemTextStyle(CORVDataGrid* grid, const ORVStrRecord* style);
ORVKC_API void DataGrid_SetFixColTextStyle(CORVDataGrid* grid, const ORVStrRecord* style);
ORVKC_API void DataGrid_SetHeaderBgDrawColor(CORVDataGrid* grid, int32_t drawColor);
ORVKC_API void DataGrid_SetBgDrawColor(CORVDataGrid* grid, int32_t drawColor);
ORVKC_API int32_t DataGrid_IsBgDrawColor(CORVDataGrid* grid);
ORVKC_API void DataGrid_SetBgImgByState(CORVDataGrid* grid, int32_t state, const ORVStrRecord* path);
ORVKC_API void DataGrid_SetBgColorByState(CORVDataGrid* grid, int32_t state, ORVColor color);
ORVKC_API int32_t DataGrid_CheckExist(CORVDataGrid* grid, int32_t row, int32_t column, const ORVStrRecord* text);
/* With auto-hide on, a bar appears while the pointer is strictly inside its rectangle and goes
   away when it leaves. */
ORVKC_API void DataGrid_SetScrollBarAutoHide(CORVDataGrid* grid, int32_t autoHide);
ORVKC_API void DataGrid_SetFixHeaderTextHorAlign(CORVDataGrid* grid, const ORVStrRecord* align);
ORVKC_API void DataGrid_SetFixHeaderTextColor(CORVDataGrid* grid, ORVColor color);
ORVKC_API void DataGrid_SetColHeaderItemTextHorAlign(CORVDataGrid* grid, int32_t column, const ORVStrRecord* align);
ORVKC_API void DataGrid_SetColHeaderItemTextColor(CORVDataGrid* grid, int32_t column, ORVColor color);
ORVKC_API void DataGrid_SetRowHeaderItemTextHorAlign(CORVDataGrid* grid, int32_t row, const ORVStrRecord* align);
ORVKC_API void DataGrid_SetRowHeaderItemTextColor(CORVDataGrid* grid, int32_t row, ORVColor color);
ORVKC_API void DataGrid_SetContentItemTextHorAlign(CORVDataGrid* grid, int32_t row, int32_t column, const ORVStrRecord* align);
ORVKC_API void DataGrid_SetContentItemTextColor(CORVDataGrid* grid, int32_t row, int32_t column, ORVColor color);
/* Row, column, colour. Neither swapping the first two nor moving the colour is caught, since all
   are 32-bit integers. Row 2, column 5 in opaque red is (2, 5, 0xFFFF0000). */
ORVKC_API void DataGrid_SetContentItemBgColor(CORVDataGrid* grid, int32_t row, int32_t column, ORVColor color);
ORVKC_API void DataGrid_SetColHeaderItemBgColor(CORVDataGrid* grid, int32_t column, ORVColor color);
ORVKC_API void DataGrid_SetRowHeaderItemBgColor(CORVDataGrid* grid, int32_t row, ORVColor color);
ORVKC_API void DataGrid_SetFixHeaderBgColor(CORVDataGrid* grid, ORVColor color);
/* Two texts follow the row and column: what the cell shows and its entries. DataGrid_GetItemText
   has one output record, for the text. */
ORVKC_API void DataGrid_SetItemText(CORVDataGrid* grid, int32_t row, int32_t column, const ORVStrRecord* text, const ORVStrRecord* entries);
ORVKC_API void DataGrid_GetItemText(CORVDataGrid* grid, int32_t row, int32_t column, ORVOutStrRecord* text);
ORVKC_API void DataGrid_SetRowBgColor(CORVDataGrid* grid, int32_t row, ORVColor color);
ORVKC_API void DataGrid_SetCustomCol(CORVDataGrid* grid, int32_t column, const ORVEngineHandle* control);
ORVKC_API CORVDataGridGroupItem* DataGrid_InsertGroup(CORVDataGrid* grid, int32_t index, const ORVStrRecord* text, int32_t resize);
/* Takes the group pointer that DataGrid_InsertGroup returned. DataGrid_ExpandGroup wants the
   handle object of the group's row instead, so the two kinds of address must be kept apart. */
ORVKC_API void* DataGrid_InsertGroupItem(CORVDataGrid* grid, CORVDataGridGroupItem* group, int32_t position, const ORVStrRecord* text, int32_t resize);
ORVKC_API void DataGrid_ExpandGroup(CORVDataGrid* grid, const ORVEngineHandle* groupRow);
ORVKC_API void DataGrid_RemoveGroupByIndex(CORVDataGrid* grid, int32_t index);
ORVKC_API void DataGrid_RemoveGroupItemByIndex(CORVDataGrid* grid, CORVDataGridGroupItem* group, int32_t position);
ORVKC_API void DataGrid_RemoveAllGroupItem(CORVDataGrid* grid);
ORVKC_API void* DataGrid_GetGroupByIndex(CORVDataGrid* grid, int32_t index);
/* The row is named by its header's handle object and not by a number, unlike in
   DataGrid_SetRowItemsSelect. */
ORVKC_API void DataGrid_SelectRadio(CORVDataGrid* grid, const ORVEngineHandle* rowHeader, int32_t select);
ORVKC_API void DataGrid_GetCurSelRows(CORVDataGrid* grid, ORVArrayRecord* rows);
ORVKC_API int32_t DataGrid_GetCurSelRowIndex(CORVDataGrid* grid);
ORVKC_API void DataGrid_SetColItemsSelect(CORVDataGrid* grid, int32_t column, int32_t select);
ORVKC_API void DataGrid_SetRowItemsSelect(CORVDataGrid* grid, int32_t row, int32_t select);
ORVKC_API void DataGrid_SetMultiSel(CORVDataGrid* grid, int32_t multiSel);
/* The first argument is ignored: two texts compare as bytes (-1, 0 or 1). */
ORVKC_API int32_t DataGrid_Compare(CORVDataGrid* ignored, const ORVStrRecord* first, const ORVStrRecord* second);
/* The symbol has a small f after the underscore. C names are case-sensitive, so a dlsym lookup has
   to spell it that way. */
ORVKC_API void DataGrid_fixColSortByContent(CORVDataGrid* grid);
ORVKC_API void DataGrid_SetSortColByIndex(CORVDataGrid* grid, int32_t column);
ORVKC_API void DataGrid_SetUnitText(CORVDataGrid* grid);
/* Moves the header and the content together and stores the offset as given, without clamping it to
   the width of the columns. */
ORVKC_API void DataGrid_SetHorOffset(CORVDataGrid* grid, int32_t offset);
/* Moves the row headers and the content together. Offsets are negative further down: with 30
   pixels a notch, two notches from the top are -60. The value is not clamped here; the wheel code
   brings it back into range at its next step. */
ORVKC_API void DataGrid_SetVerOffset(CORVDataGrid* grid, int32_t offset);

/* ---- outlook bar (CORVOutLookBar) ---- */

ORVKC_OBJECT(CORVOutLookBar)
ORVKC_API CORVOutLookBar* OutLookBar_New(ORVEngineHandle* handle);
ORVKC_API void OutLookBar_Delete(void* bar);
ORVKC_API int32_t OutLookBar_GetGroupCount(CORVOutLookBar* bar);
/* Takes a group's area, as OutLookBar_GetGroupByIndex or OutLookBar_AppendGroup returns it, and
   not the group's number. */
ORVKC_API int32_t OutLookBar_GetGroupItemCount(CORVOutLookBar* bar, ORVEngineHandle* area);
ORVKC_API ORVEngineHandle* OutLookBar_GetGroupByIndex(CORVOutLookBar* bar, int32_t index);
ORVKC_API void OutLookBar_RemoveGroupByIndex(CORVOutLookBar* bar, int32_t index);
ORVKC_API void OutLookBar_RemoveAllGroup(CORVOutLookBar* bar);
/* The group is an area but the item within it a position. When removing several items, start with
   the highest position, since later ones move up. */
ORVKC_API void OutLookBar_RemoveGroupItemByIndex(CORVOutLookBar* bar, ORVEngineHandle* area, int32_t index);
ORVKC_API void OutLookBar_RemoveAllGroupItem(CORVOutLookBar* bar, ORVEngineHandle* area);
ORVKC_API void OutLookBar_SetGroupText(CORVOutLookBar* bar, const ORVStrRecord* text);
/* Index first, then the text, for one group. OutLookBar_SetGroupText above has no index and so
   does not single one out. */
ORVKC_API void OutLookBar_SetGroupTextByIndex(CORVOutLookBar* bar, int32_t index, const ORVStrRecord* text);
ORVKC_API void OutLookBar_SetGroupIcon(CORVOutLookBar* bar, const ORVStrRecord* path);
ORVKC_API void OutLookBar_SetGroupIconByIndex(CORVOutLookBar* bar, int32_t index, const ORVStrRecord* path);
ORVKC_API void OutLookBar_SetGroupIconVisible(CORVOutLookBar* bar, int32_t visible);
ORVKC_API void OutLookBar_SetGroupIconVisibleByIndex(CORVOutLookBar* bar, int32_t index, int32_t visible);
ORVKC_API void OutLookBar_SetItemTemp(CORVOutLookBar* bar, const ORVStrRecord* name);
ORVKC_API void OutLookBar_SetItemTempHeight(CORVOutLookBar* bar, int32_t height);
ORVKC_API void OutLookBar_SetItemGap(CORVOutLookBar* bar, int32_t gap);
ORVKC_API void OutLookBar_SetGroupHeight(CORVOutLookBar* bar, int32_t height);
/* There is no switch for open or closed, just the group's position. */
ORVKC_API void OutLookBar_SetGroupExpandByIndex(CORVOutLookBar* bar, int32_t index);
ORVKC_API ORVEngineHandle* OutLookBar_AppendGroup(CORVOutLookBar* bar, const ORVStrRecord* name, const ORVStrRecord* caption);
/* The group comes from OutLookBar_AppendGroup, so call that first. The number before the name is
   the item's value, and the last argument is a truth value, so a host that adds many items can ask
   for the refresh with the last one alone. */
ORVKC_API ORVEngineHandle* OutLookBar_AppendItem(CORVOutLookBar* bar, ORVEngineHandle* group, int32_t value, const ORVStrRecord* name, int32_t refresh);

/* ---- drag chart (CORVDragFoldLine) ---- */

ORVKC_OBJECT(CORVDragFoldLine)
ORVKC_API CORVDragFoldLine* DragFoldLine_New(ORVEngineHandle* handle);
ORVKC_API void DragFoldLine_Delete(void* chart);
/* The result is a text in the last record; the slot number stands between the two records. Start
   and result have different record types, so the compiler catches a swap. */
ORVKC_API void DragFoldLine_GetTimebyStartTime(CORVDragFoldLine* chart, const ORVStrRecord* start, int32_t slot, ORVOutStrRecord* time);
ORVKC_API double DragFoldLine_GetMinByDataTime(CORVDragFoldLine* chart, const ORVStrRecord* first, const ORVStrRecord* time);
ORVKC_API double DragFoldLine_GetYValueByData(CORVDragFoldLine* chart, double start, double value);
ORVKC_API void DragFoldLine_SetScaleLineColor(CORVDragFoldLine* chart, ORVColor colour);
/* Sets the switch despite its first word: it takes a truth value and returns nothing.
   DragFoldLine_IsYValueNum and DragFoldLine_IsShowTip work the same way, so none of them can be
   used as a question. */
ORVKC_API void DragFoldLine_IsShowYTriangle(CORVDragFoldLine* chart, int32_t show);
ORVKC_API void DragFoldLine_SetTipRectWidth(CORVDragFoldLine* chart, int32_t width);
ORVKC_API void DragFoldLine_SetTipRectHeight(CORVDragFoldLine* chart, int32_t height);
ORVKC_API void DragFoldLine_SetTipFillColor(CORVDragFoldLine* chart, ORVColor colour);
ORVKC_API void DragFoldLine_SetTipRectBorderColor(CORVDragFoldLine* chart, ORVColor colour);
ORVKC_API void DragFoldLine_SetTipTimeColor(CORVDragFoldLine* chart, ORVColor colour);
ORVKC_API void DragFoldLine_SetTipContentColor(CORVDragFoldLine* chart, ORVColor colour);
ORVKC_API void DragFoldLine_SetTipContentValueColor(CORVDragFoldLine* chart, ORVColor colour);
ORVKC_API void DragFoldLine_IsYValueNum(CORVDragFoldLine* chart, int32_t numbers);
ORVKC_API void DragFoldLine_IsShowTip(CORVDragFoldLine* chart, int32_t show);
ORVKC_API void DragFoldLine_SetXLabelCount(CORVDragFoldLine* chart, int32_t count);
ORVKC_API void DragFoldLine_SetXStartTime(CORVDragFoldLine* chart, const ORVStrRecord* start);
ORVKC_API void DragFoldLine_SetXGapTime(CORVDragFoldLine* chart, int32_t gap);
/* A double, although the time gap just above is an int32_t. With dlsym the pointer types must keep
   that difference, or the argument arrives in the wrong register. */
ORVKC_API void DragFoldLine_SetXGapPixelMin(CORVDragFoldLine* chart, double pixels);
ORVKC_API void DragFoldLine_SetYLabelCount(CORVDragFoldLine* chart, int32_t count);
ORVKC_API void DragFoldLine_SetYStartValue(CORVDragFoldLine* chart, int32_t start);
ORVKC_API void DragFoldLine_SetYGapValue(CORVDragFoldLine* chart, int32_t gap);
ORVKC_API void DragFoldLine_SetYPiexlHundred(CORVDragFoldLine* chart, double pixels);
ORVKC_API void DragFoldLine_RemovelineByIndex(CORVDragFoldLine* chart, int32_t line);
ORVKC_API void DragFoldLine_RemoveAll(CORVDragFoldLine* chart);
/* Both colours by value, fill before border, in place of one call each to
   DragFoldLine_SetTipFillColor and DragFoldLine_SetTipRectBorderColor. */
ORVKC_API void DragFoldLine_SetTipBgAndBorderColor(CORVDragFoldLine* chart, ORVColor fill, ORVColor border);
ORVKC_API void DragFoldLine_AddData(CORVDragFoldLine* chart, int32_t line, int32_t slot, double value);
/* The last argument is a colour where DragFoldLine_AddData has a value. In C a double passed here
   would be converted silently, so 12.5 would become the colour 12. */
ORVKC_API void DragFoldLine_AddDataLF(CORVDragFoldLine* chart, int32_t line, int32_t slot, ORVColor colour);
ORVKC_API void DragFoldLine_AddLineLF(CORVDragFoldLine* chart, int32_t line, double level, int32_t width);
/* Separate from DragFoldLine_RemoveAll: the LF functions have their own line numbers to add and
   their own call to clear. */
ORVKC_API void DragFoldLine_RemoveAllLF(CORVDragFoldLine* chart);
/* Name before unit, both texts, then the colour by value and the width. The line number comes
   first and is the one to use in DragFoldLine_AddData and DragFoldLine_RemovelineByIndex. */
ORVKC_API void DragFoldLine_AddLine(CORVDragFoldLine* chart, int32_t line, const ORVStrRecord* name, const ORVStrRecord* unit, ORVColor colour, int32_t width);
ORVKC_API void DragFoldLine_SetZoomScale(CORVDragFoldLine* chart, double scale);
ORVKC_API double DragFoldLine_GetZoomScale(CORVDragFoldLine* chart);
/* The offset is a double in this pair, while DragFoldLine_GetHorDocOffset next to it returns
   int32_t, so the two results should not be mixed without a conversion. */
ORVKC_API void DragFoldLine_SetHorOffset(CORVDragFoldLine* chart, double offset);
ORVKC_API double DragFoldLine_GetHorOffset(CORVDragFoldLine* chart);
ORVKC_API int32_t DragFoldLine_GetHorDocOffset(CORVDragFoldLine* chart);
ORVKC_API int32_t DragFoldLine_GetHorViewWidth(CORVDragFoldLine* chart);
ORVKC_API void DragFoldLine_SetTextSize(CORVDragFoldLine* chart, int32_t size);
ORVKC_API void DragFoldLine_SetHorLineColor(CORVDragFoldLine* chart, ORVColor colour);
ORVKC_API void DragFoldLine_SetVerLineColor(CORVDragFoldLine* chart, ORVColor colour);
ORVKC_API void DragFoldLine_SetHorFontColor(CORVDragFoldLine* chart, ORVColor colour);
ORVKC_API void DragFoldLine_SetVerFontColor(CORVDragFoldLine* chart, ORVColor colour);
/* Start time and gap in one call, as an alternative to DragFoldLine_SetXStartTime and
   DragFoldLine_SetXGapTime. The start is a text here but a number in DragFoldLine_SetYAxesLabel. */
ORVKC_API void DragFoldLine_SetXAxesLabel(CORVDragFoldLine* chart, const ORVStrRecord* start, int32_t gap);
ORVKC_API void DragFoldLine_SetYAxesLabel(CORVDragFoldLine* chart, int32_t start, int32_t gap);
ORVKC_API void DragFoldLine_ReSize(CORVDragFoldLine* chart);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* ORVELLE_KERNEL_CTRLS_H */
