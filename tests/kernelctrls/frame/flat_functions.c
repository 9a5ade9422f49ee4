/* The flat function interface from a plain C host that compiles against OrvelleKernelCtrls.h
 * alone and links the kernel plug-in: every declared function is the plug-in's export of that
 * name (dlsym finds it at the address the program linked), and one control of each kind is
 * driven through _New, a setter, a getter (a text getter into an out-string record where the
 * control has one) and _Delete. The engine controls come from the small host in FlatHost.h.
 * Exits 0 when every check holds; each failed check prints a line. */
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "FlatHost.h"
#include "KernelFlatFunctions.inc"
#include "OrvelleKernelCtrls.h"

/* An export as a plain function pointer (the object pointer dlsym gives is converted the way
 * POSIX allows). */
typedef void (*AnyFunction)(void);

/* Pairs the name that dlsym looks up with the address the linker gave this program for the same
   function. The address is compared and never called through this type, whose signature is not the
   function's own. */
struct FlatFunction {
    const char* name;
    AnyFunction address;
};

/* The same token gives both the text and the address, so a name cannot end up beside another
   function's address. */
#define FLAT(name) {#name, (AnyFunction)name}

/* Every function that the header declares, in its order (KernelFlatFunctions.inc, written from
 * the same method lists as the header). */
#define FLAT_ENTRY(name) FLAT(name),
/* FLAT_ENTRY adds a comma after each entry; C allows the one left after the last. */
static const struct FlatFunction kFlatFunctions[] = {ORV_KC_FLAT_FUNCTIONS(FLAT_ENTRY)};

/* kFlatCount follows the table, while kExpectedCount is written by hand. A function that drops out
   of the generated list therefore shows up as a difference, and adding one on purpose means
   changing the 1000 as well. */
enum { kFlatCount = sizeof kFlatFunctions / sizeof kFlatFunctions[0], kExpectedCount = 1000 };

/* UI state 1, the templates' "normal", for the text functions that take a state. */
enum { kNormalState = 1 };

/* Raised by Check alone; main turns it into the exit status. */
static int g_failures = 0;

/* A failed check is printed and counted but does not stop the program. Code that goes on to use a
   checked pointer therefore needs its own null test, which is why the drivers return early after a
   failed _New. */
static void Check(int holds, const char* what, const char* detail) {
    if (holds) return;
    ++g_failures;
    fprintf(stderr, "FAILED: %s (%s)\n", what, detail);
}

/* The bytes of the pointer are copied because ISO C defines no conversion from an object pointer
   to a function pointer. A name that is not exported gives null, which cannot equal a linked
   function's address and so fails the comparison in main. */
static AnyFunction Find(void* plugIn, const char* name) {
    AnyFunction function;
    void* address = dlsym(plugIn, name);
    memcpy(&function, &address, sizeof function);
    return function;
}

/* The five controls with a text getter, each given one shape by small adapters: the text
 * functions of the button, the radio box and the link label take a UI state. */
struct TextControl {
    /* The engine's type name, which the host needs to make the control. */
    const char* type;
    /* The prefix of the flat functions, used here only to say in a message which control failed. */
    const char* prefix;
    /* The object travels as void* so that one driver can handle five unrelated control types; it
       must go back to functions from the same table row. */
    void* (*create)(ORVEngineHandle* handle);
    void (*destroy)(void* object);
    void (*setText)(void* object, const ORVStrRecord* text);
    void (*getText)(void* object, ORVOutStrRecord* text);
};

static void* NewButton(ORVEngineHandle* handle) { return Button_New(handle); }
/* Setter and getter use the same state. Reading another state could return a different text and
   fail the read-back. */
static void SetButtonText(void* object, const ORVStrRecord* text) { Button_SetText(object, kNormalState, text); }
static void GetButtonText(void* object, ORVOutStrRecord* text) { Button_GetText(object, kNormalState, text); }
static void* NewCheckbox(ORVEngineHandle* handle) { return Checkbox_New(handle); }
static void SetCheckboxText(void* object, const ORVStrRecord* text) { Checkbox_SetText(object, text); }
static void GetCheckboxText(void* object, ORVOutStrRecord* text) { Checkbox_GetText(object, text); }
static void* NewRadiobox(ORVEngineHandle* handle) { return Radiobox_New(handle); }
static void SetRadioboxText(void* object, const ORVStrRecord* text) { Radiobox_SetText(object, kNormalState, text); }
static void GetRadioboxText(void* object, ORVOutStrRecord* text) { Radiobox_GetText(object, kNormalState, text); }
static void* NewLabel(ORVEngineHandle* handle) { return Label_New(handle); }
static void SetLabelText(void* object, const ORVStrRecord* text) { Label_SetText(object, text); }
static void GetLabelText(void* object, ORVOutStrRecord* text) { Label_GetText(object, text); }
static void* NewLinkLabel(ORVEngineHandle* handle) { return LinkLabel_New(handle); }
static void SetLinkLabelText(void* object, const ORVStrRecord* text) { LinkLabel_SetText(object, kNormalState, text); }
static void GetLinkLabelText(void* object, ORVOutStrRecord* text) { LinkLabel_GetText(object, kNormalState, text); }

/* The _Delete functions fit the destroy column as they are; creation, setting and reading go
   through the adapters above. */
static const struct TextControl kTextControls[] = {
    {"ORVButton", "Button", NewButton, Button_Delete, SetButtonText, GetButtonText},
    {"ORVCheckbox", "Checkbox", NewCheckbox, Checkbox_Delete, SetCheckboxText, GetCheckboxText},
    {"ORVRadiobox", "Radiobox", NewRadiobox, Radiobox_Delete, SetRadioboxText, GetRadioboxText},
    {"ORVLabel", "Label", NewLabel, Label_Delete, SetLabelText, GetLabelText},
    {"ORVLinkLabel", "LinkLabel", NewLinkLabel, LinkLabel_Delete, SetLinkLabelText, GetLinkLabelText},
};

/* The text read back into the record: the bytes and their NUL, the length without it. */
static void CheckReadBack(const ORVOutStrRecord* out, const char* expected, const char* prefix) {
    /* A null buffer is reported and ends the function, because the three checks after it read
       through the pointer. */
    Check(out->text != NULL, "the getter fills the record's buffer", prefix);
    if (!out->text) return;
    Check(strcmp(out->text, expected) == 0, "the getter gives the text set", prefix);
    /* Length is in bytes, not characters: "Flat ü" must give 7 although it shows six characters. */
    Check(out->length == strlen(expected), "the length counts the bytes without the NUL", prefix);
    Check(out->text[out->length] == '\0', "the text ends with a NUL", prefix);
}

static void DriveTextControl(const struct TextControl* kind) {
    ORVEngineHandle* handle = FlatHostAddControl(kind->type);
    Check(handle != NULL, "the host makes an engine control of the type", kind->type);
    if (!handle) return;

    /* Counted after the engine control exists, so the control's own blocks are part of the
       baseline. What the final comparison measures is the object and the text buffers alone. */
    const long blocksBefore = FlatHostLiveBlocks();
    void* object = kind->create(handle);
    Check(object != NULL, "_New gives an object", kind->prefix);

    /* A null text starts a buffer; a longer text grows the same record's buffer. */
    ORVOutStrRecord out = {NULL, 77};
    const char* shortText = "Flat \xc3\xbc"; /* "Flat ü" in UTF-8: 7 bytes */
    /* The second field stays 0 although the text has 7 bytes, and the whole text must still come
       back. These setters therefore have to take the text up to its NUL and not rely on that
       field. */
    ORVStrRecord in = {shortText, 0};
    kind->setText(object, &in);
    kind->getText(object, &out);
    CheckReadBack(&out, shortText, kind->prefix);
    /* 50 bytes and a NUL do not fit where 7 bytes and a NUL were enough, unless the first buffer
       was made larger than needed. The second read-back shows that the record's pointer and length
       both follow the change. */
    const char* longText = "A longer text that the same buffer has to grow for";
    in.text = longText;
    kind->setText(object, &in);
    kind->getText(object, &out);
    CheckReadBack(&out, longText, kind->prefix);

    /* The buffer belongs to the caller once the getter has filled it. It goes back through the
       host's own free function, and before the block count is compared. */
    FlatHostFree(out.text);
    kind->destroy(object);
    kind->destroy(NULL); /* nothing for a null object */
    Check(FlatHostLiveBlocks() == blocksBefore, "the buffer and the object leave nothing behind", kind->prefix);
}

/* The controls without a text getter: each is made with _New, given a value by one setter, read
 * back by one getter (or, for the LED, which has none, through its template property) and
 * destroyed with _Delete. */
static ORVEngineHandle* AddControl(const char* type, long* blocksBefore) {
    /* The block count is stored even when the host gives no control, so the caller's variable is
       always set. It is taken after the control is made, which leaves the control itself out of
       the later difference. */
    ORVEngineHandle* handle = FlatHostAddControl(type);
    Check(handle != NULL, "the host makes an engine control of the type", type);
    *blocksBefore = FlatHostLiveBlocks();
    return handle;
}

static void CheckNothingLeft(long blocksBefore, const char* prefix) {
    Check(FlatHostLiveBlocks() == blocksBefore, "the buffers and the object leave nothing behind", prefix);
}

static void DriveLed(void) {
    long blocks;
    ORVEngineHandle* handle = AddControl("ORVLed", &blocks);
    /* _New is not called without an engine control; in that case the check below reports the
       missing object and the driver ends. The other drivers follow the same pattern. */
    CORVLed* led = handle ? Led_New(handle) : NULL;
    Check(led != NULL, "_New gives an object", "Led");
    if (!led) return;
    Led_SetBgColor(led, 0xff336699u);
    char color[16];
    /* The property is compared as text: ten characters and a NUL, which fit the 16 bytes. The
       comparison runs only if the host could read the property. */
    Check(FlatHostPropertyText(handle, "sBgColor", color, sizeof color) && strcmp(color, "0xff336699") == 0,
          "Led_SetBgColor sets the fill's property", color);
    Led_Delete(led);
    Led_Delete(NULL);
    CheckNothingLeft(blocks, "Led");
}

/* The data grid through each family: columns and rows, texts into records with their lengths
 * set, an empty cell as a 1-byte "\0" of length 0, an empty array with count 0, groups and the
 * selection. */
static void DriveDataGrid(void) {
    long blocks;
    ORVEngineHandle* handle = AddControl("ORVDataGrid", &blocks);
    CORVDataGrid* grid = handle ? DataGrid_New(handle) : NULL;
    Check(grid != NULL, "_New gives an object", "DataGrid");
    if (!grid) return;
    ORVStrRecord a = {"a", 1}, bb = {"bb", 2}, r0 = {"r0", 2}, r1 = {"r1", 2}, empty = {"", 0}, x = {"x", 1};
    /* Index -1 appends, for columns and rows alike: "a" becomes column 0 and "bb" column 1, the
       order that the header check below expects. */
    Check(DataGrid_InsertColumn(grid, -1, &a, 80, 0) != NULL, "DataGrid_InsertColumn gives the header", "");
    DataGrid_InsertColumn(grid, -1, &bb, 80, 0);
    /* The returned row pointer is kept because the selection check further down must get this same
       address back. */
    void* row = DataGrid_InsertRow(grid, -1, &r0, 0);
    DataGrid_InsertRow(grid, -1, &r1, 0);
    Check(row != NULL && DataGrid_GetRowCount(grid) == 2 && DataGrid_GetColCount(grid) == 2,
          "rows and columns are counted", "2 x 2");
    /* Column 1 now holds "bb" over "x", while column 0 has no cell text. The later checks depend
       on this layout. */
    DataGrid_SetItemText(grid, 0, 1, &bb, &empty);
    DataGrid_SetItemText(grid, 1, 1, &x, &empty);
    /* An index of -1 means that direction is not fixed. The first call searches column 1 over the
       rows and finds "x" in row 1; the second searches row 0 over the columns, where the texts are
       "" and "bb". */
    Check(DataGrid_CheckExist(grid, -1, 1, &x) == 1 && DataGrid_CheckExist(grid, 0, -1, &x) == 0,
          "DataGrid_CheckExist looks in the column or the row", "x");
    /* Taken once the grid holds its contents, so from here on a difference comes from buffers
       handed to this function. */
    long before = FlatHostLiveBlocks();

    ORVArrayRecord texts = {NULL, 0};
    DataGrid_GetHeaderInfo(grid, &texts);
    ORVOutStrRecord* slots = (ORVOutStrRecord*)texts.data;
    Check(texts.count == 2 && strcmp(slots[0].text, "a") == 0 && slots[0].length == 1 &&
              strcmp(slots[1].text, "bb") == 0 && slots[1].length == 2,
          "DataGrid_GetHeaderInfo fills the texts and their lengths", "a, bb");
    /* The array record is used again with the buffer it already has. Its data pointer is read anew
       after the call, since refilling may have moved the buffer and left the old slots pointer
       stale. */
    DataGrid_GetColInfoByIndex(grid, 1, &texts);
    slots = (ORVOutStrRecord*)texts.data;
    Check(texts.count == 2 && strcmp(slots[0].text, "bb") == 0 && slots[0].length == 2 && slots[1].length == 1,
          "DataGrid_GetColInfoByIndex fills the column", "bb, x");
    /* Row 7 does not exist in a grid of two rows. The count must drop to 0 and not keep the 2 from
       the column before. */
    DataGrid_GetRowInfoByIndex(grid, 7, &texts);
    Check(texts.count == 0, "an empty info array has count 0", "");
    FlatHostFree(texts.data);

    ORVOutStrRecord text = {NULL, 0};
    /* This cell was never given a text. The getter must still supply a buffer with a NUL in it, so
       that callers can read the text without testing for null. */
    DataGrid_GetItemText(grid, 0, 0, &text);
    Check(text.text != NULL && text.text[0] == '\0' && text.length == 0, "an empty cell reads as \"\"", "0,0");
    DataGrid_GetItemText(grid, 1, 1, &text);
    Check(strcmp(text.text, "x") == 0 && text.length == 1, "DataGrid_GetItemText reads the cell", "1,1");
    FlatHostFree(text.text);
    Check(FlatHostLiveBlocks() == before, "the caller's buffers were the only ones", "DataGrid");

    /* A group handle from DataGrid_InsertGroup is the caller's and no flat function frees it, so
     * this program, which must leave nothing behind, reaches the groups without making one. */
    Check(DataGrid_GetGroupByIndex(grid, 0) == NULL, "no group gives NULL", "");
    DataGrid_RemoveAllGroupItem(grid);
    Check(DataGrid_GetRowCount(grid) == 2, "removing no group keeps the rows", "");

    ORVArrayRecord rows = {NULL, 0};
    /* The call is made once with no selection and once with row 0 selected, through the same array
       record, so it must work both from a null buffer and from what the first call left there. */
    DataGrid_GetCurSelRows(grid, &rows);
    Check(rows.count == 0, "nothing selected gives count 0", "");
    DataGrid_SetRowItemsSelect(grid, 0, 2);
    DataGrid_GetCurSelRows(grid, &rows);
    Check(rows.count == 1 && ((void**)rows.data)[0] == row && DataGrid_GetCurSelRowIndex(grid) == 0,
          "the selected row is the one DataGrid_InsertRow gave", "");
    FlatHostFree(rows.data);

    /* Texts compare as unsigned bytes, the shorter of a common prefix first; the first argument
     * is ignored. */
    ORVStrRecord abc = {"abc", 3}, abd = {"abd", 3}, ab = {"ab", 2}, high = {"\x80", 1}, tilde = {"\x7f", 1};
    Check(DataGrid_Compare(NULL, &abc, &abd) == -1 && DataGrid_Compare(NULL, &ab, &abc) == -1 &&
              DataGrid_Compare(grid, &abd, &abc) == 1 && DataGrid_Compare(NULL, &abc, &ab) == 1 &&
              DataGrid_Compare(NULL, &abc, &abc) == 0 && DataGrid_Compare(NULL, &empty, &empty) == 0,
          "DataGrid_Compare orders texts by their bytes", "abc, abd, ab");
    /* With signed chars 0x80 would be -128 and sort before 0x7f; compared as unsigned bytes it is
       128 and sorts after 127. */
    Check(DataGrid_Compare(NULL, &high, &tilde) == 1 && DataGrid_Compare(NULL, &tilde, &high) == -1 &&
              DataGrid_Compare(NULL, &high, &a) == 1,
          "a byte of 0x80 sorts after every ASCII byte", "0x80");
    /* The rows keep their order (nothing sorts them here); the headers follow them; no editor:
     * writing back does nothing. */
    DataGrid_SetSortColByIndex(grid, 1);
    DataGrid_fixColSortByContent(grid);
    DataGrid_SetUnitText(grid);
    /* The buffer this record pointed to was freed above. Without the reset the getter would be
       handed a dangling pointer to reuse or grow. */
    text.text = NULL;
    text.length = 0;
    DataGrid_GetItemText(grid, 1, 1, &text);
    Check(DataGrid_GetRowCount(grid) == 2 && strcmp(text.text, "x") == 0, "sorting and editing keep the cells", "");
    FlatHostFree(text.text);
    DataGrid_Delete(grid);
    DataGrid_Delete(NULL);
}

static void DriveProgressBar(void) {
    long blocks;
    ORVEngineHandle* handle = AddControl("ORVProgressBar", &blocks);
    CORVProgressBar* bar = handle ? ProgressBar_New(handle) : NULL;
    Check(bar != NULL, "_New gives an object", "ProgressBar");
    if (!bar) return;
    ProgressBar_SetRange(bar, 0, 200);
    /* 250 lies above the range 0 to 200 set just before, so the stored value must become 200. The
       range has to be set first for this result. */
    ProgressBar_SetProgress(bar, 250);
    Check(ProgressBar_GetProgress(bar) == 200, "ProgressBar_GetProgress gives the value clamped into the range",
          "200");
    ORVOutStrRecord out = {NULL, 0};
    /* Nothing in this driver sets the image, so the path read here is the one the control starts
       with. A changed default has to be changed here too. */
    ProgressBar_GetBackImage(bar, &out);
    CheckReadBack(&out, "module/images/ProgressBar_Border.png", "ProgressBar");
    FlatHostFree(out.text);
    ProgressBar_Delete(bar);
    CheckNothingLeft(blocks, "ProgressBar");
}

static void DriveRoundPicture(void) {
    long blocks;
    ORVEngineHandle* handle = AddControl("ORVRoundPicture", &blocks);
    CORVRoundPicture* picture = handle ? RoundPicture_New(handle) : NULL;
    Check(picture != NULL, "_New gives an object", "RoundPicture");
    if (!picture) return;
    /* The name is one character of three bytes, so the path has 19 characters but 21 bytes, and
       CheckReadBack expects a length of 21. */
    const char* path = "module/images/\xe5\x9b\xbe.png"; /* a name in UTF-8 */
    const ORVStrRecord record = {path, 0};
    RoundPicture_SetPicturePath(picture, &record);
    ORVOutStrRecord out = {NULL, 0};
    RoundPicture_GetPicturePath(picture, &out);
    CheckReadBack(&out, path, "RoundPicture");
    FlatHostFree(out.text);
    RoundPicture_Delete(picture);
    CheckNothingLeft(blocks, "RoundPicture");
}

static void DriveAnimate(void) {
    long blocks;
    ORVEngineHandle* handle = AddControl("ORVAnimate", &blocks);
    CORVAnimate* animation = handle ? Animate_New(handle) : NULL;
    Check(animation != NULL, "_New gives an object", "Animate");
    if (!animation) return;
    /* 2 goes in and 1 must come out: a nonzero value counts as true, and the getter gives a plain
       0 or 1. */
    Animate_SetGifState(animation, 2);
    Check(Animate_IsGifState(animation) == 1, "Animate_IsGifState gives 1 in gif mode", "Animate");
    Animate_Delete(animation);
    CheckNothingLeft(blocks, "Animate");
}

/* The host with one native window of the stand-in: shown on attach, hidden and shown again, moved
 * onto the host's rectangle (the template's 400 x 400 at the window's top left). */
static void DriveHwndObj(void) {
    /* Window handles cross this interface as double, with 0 for none. The window is made before
       the block count is taken, so it does not appear as something left behind. */
    const double window = FlatHostNewNativeWindow();
    Check(window != 0, "the host makes a native window", "HwndObj");
    long blocks;
    ORVEngineHandle* handle = AddControl("ORVHwndObj", &blocks);
    CORVHwndObj* host = handle ? HwndObj_New(handle) : NULL;
    Check(host != NULL, "_New gives an object", "HwndObj");
    /* The rest needs both the object and the window, so the lack of either ends the driver. */
    if (!host || window == 0) return;
    HwndObj_SetBackColor(host, 0xff336699u);
    Check(HwndObj_GetBackColor(host) == 0xff336699u, "HwndObj_GetBackColor gives the colour set", "HwndObj");
    HwndObj_Attach(host, window, 1);
    Check(FlatHostNativeWindowVisible(window), "HwndObj_Attach shows the window", "HwndObj");
    Check(HwndObj_IsAttachedHandleExits(host, window) == 1, "HwndObj_IsAttachedHandleExits gives 1 for an attached window",
          "HwndObj");
    HwndObj_SetWinObjVisible(host, window, 0);
    Check(!FlatHostNativeWindowVisible(window), "HwndObj_SetWinObjVisible hides the window", "HwndObj");
    HwndObj_SetVisible(host, 2); /* 2 counts as true */
    Check(FlatHostNativeWindowVisible(window), "HwndObj_SetVisible shows every window", "HwndObj");
    HwndObj_ReSize(host);
    /* Starts as zeros, so a call that reports success without filling the array fails on the two
       400s. */
    int place[4] = {0, 0, 0, 0};
    Check(FlatHostNativeWindowPlace(window, place) && place[0] == 0 && place[1] == 0 && place[2] == 400 &&
              place[3] == 400,
          "HwndObj_ReSize moves the window onto the host", "HwndObj");
    HwndObj_Detach(host, window);
    Check(HwndObj_IsAttachedHandleExits(host, window) == 0, "HwndObj_Detach forgets the window", "HwndObj");
    /* The one window has already been detached, so this call runs on an empty set and must simply
       return. */
    HwndObj_DetachAll(host);
    HwndObj_Delete(host);
    CheckNothingLeft(blocks, "HwndObj");
}

/* The scroll bars: lengths in, the thumb's length out, and the owner control as the address of
 * its engine handle object, which a foreign address does not replace with anything. */
static void DriveScrollBars(void) {
    long blocks;
    ORVEngineHandle* handle = AddControl("ORVScrollBar", &blocks);
    CORVScrollBar* bar = handle ? ScrollBar_New(handle) : NULL;
    Check(bar != NULL, "_New gives an object", "ScrollBar");
    if (!bar) return;
    /* Content of 1000 with a visible length of 200 at offset 0. The horizontal bar below gets the
       same two lengths and must arrive at the same thumb length, 113. */
    ScrollBar_SetScrollInfo(bar, 1000, 200, 0);
    Check(ScrollBar_GetThumbHeight(bar) == 113, "ScrollBar_SetScrollInfo sizes the thumb", "113");
    Check(ScrollBar_GetDocHeight(bar) == 1000, "ScrollBar_GetDocHeight gives the content length", "1000");
    /* The bar's own handle serves as the owner here; the check needs a handle the engine knows,
       whichever control it belongs to. */
    ScrollBar_SetOwnerCtrl(bar, handle);
    Check(ScrollBar_GetOwnerCtrl(bar) == handle, "ScrollBar_GetOwnerCtrl gives the bound control's handle", "owner");
    /* The address of a local variable is not an engine handle. It must be recognised as unknown
       rather than read as one, and the owner bound above must be gone afterwards, not kept. */
    int foreign = 0;
    ScrollBar_SetOwnerCtrl(bar, (ORVEngineHandle*)(void*)&foreign);
    Check(ScrollBar_GetOwnerCtrl(bar) == NULL, "a foreign address binds no owner", "foreign");
    /* The bar's area and control wrappers belong to its engine control, not to the object. */
    ScrollBar_Delete(bar);
    ScrollBar_Delete(NULL);

    handle = AddControl("ORVHScrollBar", &blocks);
    CORVHScrollBar* hbar = handle ? HScrollBar_New(handle) : NULL;
    Check(hbar != NULL, "_New gives an object", "HScrollBar");
    if (!hbar) return;
    /* The offset is negative because the content moves towards the start. -400 is half of the 800
       that content of 1000 can move behind 200, so this places the thumb away from both ends of
       its travel. */
    HScrollBar_SetScrollInfo(hbar, 1000, 200, -400);
    Check(HScrollBar_GetThumbWidth(hbar) == 113, "HScrollBar_SetScrollInfo sizes the thumb", "113");
    Check(HScrollBar_GetThumbX(hbar) == 243, "HScrollBar_SetScrollInfo places the thumb", "243");
    HScrollBar_SetInsideCtrl(hbar, 5);
    Check(HScrollBar_IsInsideCtrl(hbar) == 1, "HScrollBar_IsInsideCtrl gives 1", "inside");
    HScrollBar_Delete(hbar);
}

/* The combo box: string records in as items, the shown text out into a record whose buffer
 * the function grows from nothing, the shown item's index out. */
static void DriveComboBox(void) {
    long blocks;
    ORVEngineHandle* handle = AddControl("ORVComboBox", &blocks);
    CORVComboBox* combo = handle ? ComboBox_New(handle) : NULL;
    Check(combo != NULL, "_New gives an object", "ComboBox");
    if (!combo) return;
    const ORVStrRecord texts[2] = {{"x", 1}, {"abc", 3}};
    /* The cast drops const because the record's data field is a plain void pointer; the same
       record type also carries arrays out of the interface. */
    const ORVArrayRecord items = {(void*)texts, 2};
    ComboBox_InsertItems(combo, &items);
    Check(ComboBox_GetPopupCount(combo) == 2, "ComboBox_InsertItems replaces the items", "2");
    const ORVStrRecord abc = {"abc", 3};
    /* The selection is made by text and read back in two ways: as the text itself and as index 1,
       its place after "x". */
    ComboBox_SetSelectedText(combo, &abc);
    ORVOutStrRecord out = {NULL, 0};
    ComboBox_GetSelectedText(combo, &out);
    Check(out.length == 3, "ComboBox_GetSelectedText sets the length", "3");
    CheckReadBack(&out, "abc", "ComboBox");
    FlatHostFree(out.text);
    Check(ComboBox_GetSelectItem(combo) == 1, "ComboBox_GetSelectItem finds the shown item", "1");
    /* A null array is accepted and means no items; the earlier two must not remain. */
    ComboBox_InsertItems(combo, NULL);
    Check(ComboBox_GetPopupCount(combo) == 0, "ComboBox_InsertItems with no items empties the list", "0");
    /* The index is unsigned, so "none" is its largest value. A caller has to compare with that
       value, since a test for less than zero would never be true. */
    Check(ComboBox_GetSelectItem(combo) == UINT64_MAX, "no item is all bits set", "none");
    ComboBox_Delete(combo);
    CheckNothingLeft(blocks, "ComboBox");
}

/* The popup list: string records in as rows, the preferred height out (three rows of 25 with
 * gap 3 and the one-pixel inset), the list area's bar as its engine handle. */
static void DrivePopupList(void) {
    long blocks;
    ORVEngineHandle* handle = AddControl("ORVPopupList", &blocks);
    CORVPopupList* list = handle ? PopupList_New(handle) : NULL;
    Check(list != NULL, "_New gives an object", "PopupList");
    if (!list) return;
    const ORVStrRecord rows[3] = {{"A", 1}, {"B", 1}, {"C", 1}};
    const ORVArrayRecord items = {(void*)rows, 3};
    PopupList_UpdateItems(list, &items);
    PopupList_SetItemGap(list, 3);
    /* Three rows of 25 make 75, the two gaps between them add 6, and one pixel at the top and the
       bottom adds 2: 83. The gap counts between rows, not after each one. */
    Check(PopupList_GetPreferenceHeight(list) == 83, "PopupList_GetPreferenceHeight sizes the rows", "83");
    Check(PopupList_GetItemGap(list) == 3, "PopupList_GetItemGap gives the gap", "3");
    Check(PopupList_GetVerScrollBar(list) != NULL, "PopupList_GetVerScrollBar gives the list's bar", "bar");
    PopupList_UpdateItems(list, NULL);
    /* With no rows the number of gaps must be 0. Taking rows minus one without a limit would give
       -1 gap of 3 and a height of -1 instead of 2. */
    Check(PopupList_GetPreferenceHeight(list) == 2, "no row is the inset alone, whatever the gap", "2");
    PopupList_Delete(list);
}

static void DriveSplitterBar(void) {
    long blocks;
    ORVEngineHandle* handle = AddControl("ORVSplitterBar", &blocks);
    CORVSplitterBar* splitter = handle ? SplitterBar_New(handle) : NULL;
    Check(splitter != NULL, "_New gives an object", "SplitterBar");
    if (!splitter) return;
    SplitterBar_SetUpMin(splitter, 80);
    Check(SplitterBar_GetUpMin(splitter) == 80, "SplitterBar_GetUpMin gives the stored minimum", "80");
    SplitterBar_SetVerticalDrag(splitter, 1);
    char direction[16];
    /* One setter has to keep two things in step: the flag that the getter reads and the text
       property in the engine. Checking the flag alone would miss a property left at its old
       direction. */
    Check(SplitterBar_GetVerticalDrag(splitter) == 1 &&
              FlatHostPropertyText(handle, "moveDir", direction, sizeof direction) && strcmp(direction, "Vertical") == 0,
          "SplitterBar_SetVerticalDrag sets the flag and the direction property", direction);
    SplitterBar_Delete(splitter);
    CheckNothingLeft(blocks, "SplitterBar");
}

static void DriveScrollContainer(void) {
    long blocks;
    ORVEngineHandle* handle = AddControl("ORVScrollContainer", &blocks);
    CORVScrollContainer* container = handle ? ScrollContainer_New(handle) : NULL;
    Check(container != NULL, "_New gives an object", "ScrollContainer");
    if (!container) return;
    ORVStrRecord name = {"content", 0};
    /* The name goes in with its second field at 0 and must be stored in full, so here too the text
       is taken up to its NUL. */
    ScrollContainer_SetContainerForm(container, &name);
    char stored[16];
    Check(FlatHostPropertyText(handle, "ContainerForm", stored, sizeof stored) && strcmp(stored, "content") == 0,
          "ScrollContainer_SetContainerForm stores the name", stored);
    /* No check follows: the call has to return normally on a container that has been given nothing
       but the name of its form. */
    ScrollContainer_SetContainerFormVerOffset(container, 40);
    ScrollContainer_Delete(container);
    CheckNothingLeft(blocks, "ScrollContainer");
}

static void DriveSliders(void) {
    long blocks;
    ORVEngineHandle* handle = AddControl("ORVSliderBar", &blocks);
    CORVSliderBar* slider = handle ? SliderBar_New(handle) : NULL;
    Check(slider != NULL, "_New gives an object", "SliderBar");
    if (!slider) return;
    /* No range is set here, so the limit of 100 is the one the slider starts with. */
    SliderBar_SetCurPos(slider, 150);
    Check(SliderBar_GetCurPos(slider) == 100, "SliderBar_SetCurPos clamps into the range", "100");
    ORVStrRecord in = {"slot.png", 0};
    ORVOutStrRecord out = {NULL, 0};
    SliderBar_SetDownloadImg(slider, &in);
    SliderBar_GetDownloadImg(slider, &out);
    CheckReadBack(&out, "slot.png", "SliderBar");
    FlatHostFree(out.text);
    SliderBar_Delete(slider);
    CheckNothingLeft(blocks, "SliderBar");

    /* AddControl overwrites the block count, so the second slider is measured from its own
       baseline. */
    handle = AddControl("ORVVerSliderBar", &blocks);
    CORVVerSliderBar* upright = handle ? VerSliderBar_New(handle) : NULL;
    Check(upright != NULL, "_New gives an object", "VerSliderBar");
    if (!upright) return;
    /* The fraction must survive unrounded. 33.25 has an exact binary form, so comparing with == is
       reliable; a value such as 33.1 would depend on how each side was rounded. */
    VerSliderBar_SetCurPos(upright, 33.25);
    Check(VerSliderBar_GetCurPos(upright) == 33.25, "VerSliderBar_GetCurPos gives the stored value", "33.25");
    VerSliderBar_Delete(upright);
    CheckNothingLeft(blocks, "VerSliderBar");
}

static void DriveEdits(void) {
    long blocks;
    ORVEngineHandle* handle = AddControl("ORVEditCtrl", &blocks);
    CORVEditCtrl* edit = handle ? EditCtrl_New(handle) : NULL;
    Check(edit != NULL, "_New gives an object", "EditCtrl");
    if (!edit) return;
    ORVStrRecord in = {"typed text", 0};
    ORVOutStrRecord out = {NULL, 0};
    EditCtrl_SetText(edit, &in);
    EditCtrl_GetText(edit, &out);
    CheckReadBack(&out, "typed text", "EditCtrl");
    FlatHostFree(out.text);
    EditCtrl_SetBorderType(edit, 1, 2);
    Check(EditCtrl_GetBorderType(edit, 1) == 2, "EditCtrl_GetBorderType gives the line type", "2");
    EditCtrl_Delete(edit);
    CheckNothingLeft(blocks, "EditCtrl");

    handle = AddControl("ORVNumberEdit", &blocks);
    CORVNumberEdit* number = handle ? NumberEdit_New(handle) : NULL;
    Check(number != NULL, "_New gives an object", "NumberEdit");
    if (!number) return;
    ORVStrRecord value = {"300", 0};
    ORVOutStrRecord clamped = {NULL, 0};
    /* The text is set before the limit. 300 is therefore already in the control when 0 to 255
       arrives, and the value read afterwards must be 255, not the old text. */
    NumberEdit_SetText(number, &value);
    NumberEdit_SetLimit(number, 0, 255);
    NumberEdit_GetText(number, &clamped);
    CheckReadBack(&clamped, "255", "NumberEdit");
    FlatHostFree(clamped.text);
    NumberEdit_Delete(number);
    CheckNothingLeft(blocks, "NumberEdit");
}

/* The list: three items in, their texts out as three string records, an item record by id, and a
 * foreign record address that SetCheckBoxImage compares and never reads. */
static void DriveList(void) {
    long blocks;
    ORVEngineHandle* handle = AddControl("ORVList", &blocks);
    CORVList* list = handle ? List_New(handle) : NULL;
    Check(list != NULL, "_New gives an object", "List");
    if (!list) return;
    const char* texts[3] = {"one", "two \xc3\xbc", "three"};
    /* Ids start at 1 while the array starts at 0, so id 2 belongs to texts[1]. The string records
       last for one turn of the loop, so the list cannot go on using their addresses after the
       call. */
    for (int i = 0; i < 3; ++i) {
        const ORVStrRecord text = {texts[i], 0};
        const ORVStrRecord data = {"d", 0};
        Check(List_AppendItem(list, i + 1, &text, &data) != NULL, "List_AppendItem gives the record", texts[i]);
    }
    ORVArrayRecord all = {NULL, 0};
    List_GetAllItemsText(list, &all);
    Check(all.count == 3, "List_GetAllItemsText fills three records", "3");
    /* The second limit keeps texts[i] inside its three entries if the list ever reports more
       records. */
    for (uint32_t i = 0; i < all.count && i < 3; ++i) {
        const ORVOutStrRecord* record = (const ORVOutStrRecord*)all.data + i;
        Check(record->text && strcmp(record->text, texts[i]) == 0 && record->length == strlen(texts[i]),
              "each record holds its item's text", texts[i]);
        /* Each record's text is a buffer of its own and is freed first; the array freed after the
           loop holds the pointers to them. */
        FlatHostFree(record->text);
    }
    FlatHostFree(all.data);
    CORVListItem* second = List_GetItemById(list, 2);
    Check(second != NULL, "List_GetItemById finds the item", "2");
    List_SetSelectItemById(list, 2);
    Check(List_GetSelectedItemID(list) == 2, "List_GetSelectedItemID gives the selected id", "2");
    unsigned char foreign[64];
    /* The bytes are filled with a pattern so that a pointer read out of this block would be a wild
       address, and following it would very likely crash instead of passing unnoticed. */
    memset(foreign, 0xAB, sizeof foreign);
    const ORVStrRecord path = {"x.png", 0};
    List_SetCheckBoxImage(list, (CORVListItem*)(void*)foreign, 2, 1, &path);
    List_SetCheckBoxImage(list, second, 2, 1, &path);
    ORVOutStrRecord out = {NULL, 0};
    /* The ids in the list are 1 to 3. For 9 the getter must still allocate and give an empty text,
       so a caller cannot tell an unknown id from an item without text by this result. */
    List_GetItemTextById(list, 9, &out);
    Check(out.text != NULL && out.length == 0 && out.text[0] == '\0', "an unknown id gives the empty text", "9");
    FlatHostFree(out.text);
    List_Delete(list);
}

/* The custom list view: a group and an item through area addresses; a foreign address selects
 * nothing. */
static void DriveCustomListView(void) {
    long blocks;
    ORVEngineHandle* handle = AddControl("ORVCustomListView", &blocks);
    CORVCustomListView* view = handle ? CustomListView_New(handle) : NULL;
    Check(view != NULL, "_New gives an object", "CustomListView");
    if (!view) return;
    const ORVStrRecord name = {"G", 0};
    ORVEngineHandle* group = CustomListView_InsertGroup(view, 0, &name, 1);
    Check(group != NULL, "CustomListView_InsertGroup gives the group's area", "G");
    Check(CustomListView_InsertGroupItem(view, group, 0, &name, 1) != NULL, "an item goes into the group", "G");
    /* A group counts as an entry like its items, so one group with one item gives 2. */
    Check(CustomListView_GetItemCount(view) == 2, "CustomListView_GetItemCount counts both entries", "2");
    int foreign[8] = {0};
    /* The view has to match the address against its own areas. An address it does not know must
       leave the index at -1, which the next check sees before a real selection is made. */
    CustomListView_SelectItem(view, (ORVEngineHandle*)(void*)foreign);
    Check(CustomListView_GetSelectedItemIndex(view) == -1, "a foreign area address selects nothing", "-1");
    CustomListView_SelectItem(view, group);
    Check(CustomListView_GetSelectedItemIndex(view) == 0, "the group's own address selects it", "0");
    ORVArrayRecord controls = {NULL, 0};
    CustomListView_GetAllBindCtrls(view, &controls);
    /* The slots are counted but not read; the array that holds them is the caller's to free. */
    Check(controls.count == 2, "one control slot per entry", "2");
    FlatHostFree(controls.data);
    CustomListView_Delete(view);
}

/* The containers: a form reads back a setting and binds no bar for foreign handles, a title-bar
 * form lays its text out, a tab appends, selects and lists its items. */
static void DriveContainers(void) {
    long blocks;
    ORVEngineHandle* handle = AddControl("ORVForm", &blocks);
    CORVForm* form = handle ? Form_New(handle) : NULL;
    Check(form != NULL, "_New gives an object", "Form");
    if (form) {
        Form_SetLeftWidth(form, 9);
        Check(Form_GetLeftWidth(form) == 9, "Form_GetLeftWidth reads what was set", "9");
        Form_Delete(form);
    }
    Form_Delete(NULL);
    /* The balance is checked before the binding step below, whose records stay with the engine
       control and would show up in the count. */
    CheckNothingLeft(blocks, "Form");
    /* Binding keeps its records with the engine control: a null and a foreign handle bind no bar. */
    form = handle ? Form_New(handle) : NULL;
    /* This is a second form object on the same engine control, made after the first was deleted.
       The address of blocks serves as the foreign handle. */
    if (form) {
        Form_SetScrollBar(form, NULL, (ORVEngineHandle*)&blocks);
        Form_Delete(form);
    }

    handle = AddControl("ORVTitleForm", &blocks);
    CORVTitleForm* title = handle ? TitleForm_New(handle) : NULL;
    Check(title != NULL, "_New gives an object", "TitleForm");
    /* A failure here skips the title form alone, so the tab below is still driven. */
    if (title) {
        const ORVStrRecord text = {"Title", 5};
        TitleForm_SetTitleText(title, &text);
        TitleForm_ShowMinIcon(title, 0);
        TitleForm_SetDragable(title, 7);
        Check(TitleForm_GetDragable(title) == 1, "TitleForm_GetDragable gives 0 or 1", "1");
        TitleForm_Delete(title);
    }
    TitleForm_Delete(NULL);

    handle = AddControl("ORVTab", &blocks);
    CORVTab* tab = handle ? Tab_New(handle) : NULL;
    Check(tab != NULL, "_New gives an object", "Tab");
    if (!tab) return;
    const ORVStrRecord name = {"Menu", 4}, text = {"Text", 4}, none = {"", 0};
    Check(Tab_AppendItem(tab, &name, &text, 7, &none) != NULL, "Tab_AppendItem gives the item", "Menu");
    /* Unlike the data grid, where -1 appends, the tab refuses a negative index. The count of 1
       checked below confirms that nothing was added. */
    Check(Tab_InsertItem(tab, &name, &text, 8, -1, &none) == NULL, "a negative index inserts nothing", "-1");
    /* Selection goes by index and the id is read back: index 0 must lead to 7, the id given when
       the item was appended. */
    Check(Tab_SetSelectItem(tab, 0) == 1 && Tab_GetSelectedItemID(tab) == 7, "Tab_SetSelectItem selects", "7");
    Check(Tab_GetSelectedItemIndex(tab) == 0 && Tab_GetItemCount(tab) == 1, "one item, selected", "0");
    ORVOutStrRecord out = {NULL, 0};
    Tab_GetItemTextByIndex(tab, 0, &out);
    CheckReadBack(&out, "Text", "Tab");
    FlatHostFree(out.text);
    ORVArrayRecord items = {NULL, 0};
    Tab_GetItemArray(tab, &items);
    Check(items.count == 1, "one item pointer", "1");
    FlatHostFree(items.data);
    Tab_RemoveAll(tab);
    Tab_Delete(tab);
    Tab_Delete(NULL);
}

/* The outlook bar: groups as area addresses; a foreign address counts nothing. */
static void DriveOutLookBar(void) {
    long blocks;
    ORVEngineHandle* handle = AddControl("ORVOutLookBar", &blocks);
    CORVOutLookBar* bar = handle ? OutLookBar_New(handle) : NULL;
    Check(bar != NULL, "_New gives an object", "OutLookBar");
    if (!bar) return;
    /* Three groups exist before this driver adds one, at indexes 0 to 2. */
    Check(OutLookBar_GetGroupCount(bar) == 3, "OutLookBar_GetGroupCount gives the property", "3");
    ORVEngineHandle* group = OutLookBar_GetGroupByIndex(bar, 1);
    Check(group != NULL, "OutLookBar_GetGroupByIndex gives the group's area", "1");
    Check(OutLookBar_GetGroupByIndex(bar, 7) == NULL, "an index past the groups gives no area", "7");
    Check(OutLookBar_GetGroupItemCount(bar, group) == 2, "the group holds its header and item", "2");
    int foreign[8] = {0};
    Check(OutLookBar_GetGroupItemCount(bar, (ORVEngineHandle*)(void*)foreign) == 0, "a foreign address", "0");
    const ORVStrRecord name = {"g", 0};
    ORVEngineHandle* added = OutLookBar_AppendGroup(bar, &name, &name);
    /* The item is appended only if the group was made, so a null group address is not passed on. */
    Check(added != NULL && OutLookBar_AppendItem(bar, added, 0, &name, 1) != NULL, "a new group and item", "g");
    /* Index 3 is the group just appended, after the three that were there from the start. */
    OutLookBar_SetGroupExpandByIndex(bar, 3);
    OutLookBar_RemoveAllGroup(bar);
    Check(OutLookBar_GetGroupByIndex(bar, 0) == NULL, "no group after RemoveAllGroup", "0");
    OutLookBar_Delete(bar);
    OutLookBar_Delete(NULL);
}

/* The drag chart: a slot time into a record grown in place, minutes between times, the zoom
 * factor. */
static void DriveDragFoldLine(void) {
    long blocks;
    ORVEngineHandle* handle = AddControl("ORVDragFoldLine", &blocks);
    CORVDragFoldLine* chart = handle ? DragFoldLine_New(handle) : NULL;
    Check(chart != NULL, "_New gives an object", "DragFoldLine");
    if (!chart) return;
    const ORVStrRecord start = {"23:59:59", 0};
    ORVOutStrRecord time = {NULL, 0};
    /* Each slot is one second, and the clock wraps at midnight: one slot after 23:59:59 is
       00:00:00, not 24:00:00. */
    DragFoldLine_GetTimebyStartTime(chart, &start, 1, &time);
    CheckReadBack(&time, "00:00:00", "DragFoldLine");
    /* One of the 125 seconds reaches midnight and the other 124 make 00:02:04. The record still
       holds the buffer from the first call. */
    DragFoldLine_GetTimebyStartTime(chart, &start, 125, &time);
    CheckReadBack(&time, "00:02:04", "DragFoldLine");
    FlatHostFree(time.text);
    const ORVStrRecord later = {"17:14:30", 0}, first = {"17:12:00", 0};
    /* From 17:12:00 to 17:14:30 is 150 seconds, so 2.5 minutes: seconds count as a fraction of a
       minute. The earlier time goes first. */
    Check(DragFoldLine_GetMinByDataTime(chart, &first, &later) == 2.5, "DragFoldLine_GetMinByDataTime", "2.5");
    DragFoldLine_SetZoomScale(chart, 2.0);
    Check(DragFoldLine_GetZoomScale(chart) == 2.0, "DragFoldLine_GetZoomScale gives the factor", "2");
    DragFoldLine_AddData(chart, 1, 3, 4.5);
    DragFoldLine_ReSize(chart);
    Check(DragFoldLine_GetHorDocOffset(chart) == 1, "a chart never dragged ends its axis at 1", "1");
    DragFoldLine_Delete(chart);
    DragFoldLine_Delete(NULL);
}

int main(void) {
    /* The program is also linked with the plug-in, so this has to give a handle to the library
       already in the process. A separate copy would have other addresses and fail the comparisons
       below. RTLD_NOW resolves every symbol at once, so an unresolved one is reported here and not
       in the middle of a driver. */
    void* plugIn = dlopen(ORV_KERNEL_PLUGIN, RTLD_NOW);
    if (!plugIn) {
        fprintf(stderr, "FAILED: dlopen %s: %s\n", ORV_KERNEL_PLUGIN, dlerror());
        return 1;
    }
    Check(kFlatCount == kExpectedCount, "the header declares every flat function", "1000");
    /* Each function gets its own check, so the output names every export that is absent or
       differs. */
    for (int i = 0; i < kFlatCount; ++i)
        Check(Find(plugIn, kFlatFunctions[i].name) == kFlatFunctions[i].address,
              "the declared function is the plug-in's export of that name", kFlatFunctions[i].name);

    /* The host must be open before the first driver asks it for a control. Without it no driver
       could do anything, so the program ends here. */
    if (!FlatHostOpen(ORV_KERNEL_PLUGIN)) {
        fprintf(stderr, "FAILED: the engine cannot load %s\n", ORV_KERNEL_PLUGIN);
        return 1;
    }
    for (size_t i = 0; i < sizeof kTextControls / sizeof kTextControls[0]; ++i) DriveTextControl(&kTextControls[i]);
    DriveLed();
    DriveDataGrid();
    DriveProgressBar();
    DriveScrollBars();
    DriveComboBox();
    DrivePopupList();
    DriveSliders();
    DriveEdits();
    DriveSplitterBar();
    DriveScrollContainer();
    DriveRoundPicture();
    DriveAnimate();
    DriveHwndObj();
    DriveList();
    DriveCustomListView();
    DriveContainers();
    DriveOutLookBar();
    DriveDragFoldLine();
    /* The host is closed while the plug-in handle is still held, so the plug-in's code remains
       loaded during whatever the host does on closing. */
    FlatHostClose();
    dlclose(plugIn);

    if (g_failures) fprintf(stderr, "%d check(s) failed\n", g_failures);
    else printf("%d flat functions declared and exported; every control driven\n", kFlatCount);
    /* The count itself is not used as the status: the system keeps its low eight bits, so 256
       failures would read as success. */
    return g_failures ? 1 : 0;
}
