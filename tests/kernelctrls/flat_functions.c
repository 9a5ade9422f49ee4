/* The flat function interface from a plain C host: the kernel plug-in opened with dlopen, every
 * flat function of the basic controls found by name with dlsym, and one control of each kind
 * driven through _New, a setter, a getter (a text getter into an out-string record where the
 * control has one) and _Delete. The engine controls come from the small host in FlatHost.h. Exits 0 when every check
 * holds; each failed check prints a line. */
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "FlatHost.h"
#include "frame/FlatRecords.h"

/* Each name is looked up by main, whether or not a Drive function calls it later. The counts in
   the group headings add up to kExpectedNames, so a new flat function needs its name here, its
   group's count raised and the sum below changed. */
static const char* const kFlatNames[] = {
    /* button: 24 */
    "Button_New", "Button_Delete", "Button_SetTextVisible", "Button_IsTextVisible", "Button_SetText",
    "Button_GetText", "Button_SetDrawColor", "Button_IsDrawColor", "Button_SetBackColor", "Button_GetBackColor",
    "Button_SetRoundSize", "Button_SetIconVisible", "Button_IsIconVisible", "Button_SetIconMouseState",
    "Button_SetIconOffset", "Button_GetIconOffset", "Button_SetIconSize", "Button_GetIconWidth",
    "Button_GetIconHeight", "Button_SetIconAlignType", "Button_SetTextMouseState", "Button_SetTextOffset",
    "Button_GetTextOffset", "Button_SetBackImage",
    /* check box: 30 */
    "Checkbox_New", "Checkbox_Delete", "Checkbox_SetBgDrawColor", "Checkbox_IsBgDrawColor",
    "Checkbox_SetBackgroundImage", "Checkbox_GetBackgroundImage", "Checkbox_SetBackgroundColor",
    "Checkbox_GetBackgroundColor", "Checkbox_SetCheckIconOffset", "Checkbox_GetCheckIconOffset",
    "Checkbox_SetCheckIconSize", "Checkbox_GetCheckIconWidth", "Checkbox_GetCheckIconHeight",
    "Checkbox_SetCheckIconImage", "Checkbox_SetTextVisible", "Checkbox_IsTextVisible", "Checkbox_SetTextHorOffset",
    "Checkbox_GetTextHorOffset", "Checkbox_SetText", "Checkbox_GetText", "Checkbox_SetFontFamily",
    "Checkbox_GetFontFamily", "Checkbox_SetFontSize", "Checkbox_GetFontSize", "Checkbox_SetFontColor",
    "Checkbox_GetFontColor", "Checkbox_SetSelectState", "Checkbox_GetSelectState", "Checkbox_SetUseThreeState",
    "Checkbox_IsUseThreeState",
    /* radio box: 32 */
    "Radiobox_New", "Radiobox_Delete", "Radiobox_SetData", "Radiobox_GetData", "Radiobox_SetBGDrawImgMode",
    "Radiobox_IsBgDrawImgMode", "Radiobox_SetBackgroundImage", "Radiobox_GetBackgroundImage",
    "Radiobox_SetBackgroundColor", "Radiobox_GetBackgroundColor", "Radiobox_SetTextVisible",
    "Radiobox_IsTextVisible", "Radiobox_SetText", "Radiobox_GetText", "Radiobox_SetTextColor",
    "Radiobox_SetTextSize", "Radiobox_SetIconImage", "Radiobox_GetIconImage", "Radiobox_SetIconOffset",
    "Radiobox_GetIconOffset", "Radiobox_SetIconSize", "Radiobox_GetIconWidth", "Radiobox_GetIconHeight",
    "Radiobox_SetIconVisible", "Radiobox_IsIconVisible", "Radiobox_SetGroupID", "Radiobox_GetGroupID",
    "Radiobox_SelectRadio", "Radiobox_SetSelectState", "Radiobox_GetSelectState", "Radiobox_SetUsePushLike",
    "Radiobox_IsUsePushLike",
    /* label: 38 */
    "Label_New", "Label_Delete", "Label_SetAutoResize", "Label_GetWidth", "Label_GetHeight",
    "Label_GetTextLineCount", "Label_SetDrawColor", "Label_IsDrawColor", "Label_SetBackGroundColor",
    "Label_GetBackGroundColor", "Label_SetBackGroundImage", "Label_GetBackGroundImage", "Label_SetText",
    "Label_GetText", "Label_SetMultiLine", "Label_IsMultiLine", "Label_SetFontSize", "Label_GetFontSize",
    "Label_SetFontColor", "Label_GetFontColor", "Label_SetFontFamily", "Label_GetFontFamily", "Label_SetUnderline",
    "Label_IsUnderline", "Label_SetItalic", "Label_IsItalic", "Label_SetBold", "Label_IsBold", "Label_SetAlignType",
    "Label_GetAlignType", "Label_SetHyperLink", "Label_IsHyperLink", "Label_SetHyperLinkUrl",
    "Label_GetHyperLinkUrl", "Label_SetUseShellExcute", "Label_IsUseShellExcute", "Label_SetOmit", "Label_IsOmit",
    /* link label: 25 */
    "LinkLabel_New", "LinkLabel_Delete", "LinkLabel_SetBackgroundImage", "LinkLabel_SetFontColor",
    "LinkLabel_GetFontColor", "LinkLabel_SetText", "LinkLabel_GetText", "LinkLabel_SetIsMultiLine",
    "LinkLabel_GetIsMultiLine", "LinkLabel_SetFontSize", "LinkLabel_GetFontSize", "LinkLabel_SetFontFamily",
    "LinkLabel_GetFontFamily", "LinkLabel_SetIsUnderline", "LinkLabel_GetIsUnderline", "LinkLabel_SetIsItalic",
    "LinkLabel_GetIsItalic", "LinkLabel_SetIsBold", "LinkLabel_GetIsBold", "LinkLabel_SetIsHyperLinkStyle",
    "LinkLabel_GetIsHyperLinkStyle", "LinkLabel_SetHyperLinkUrl", "LinkLabel_GetHyperLinkUrl",
    "LinkLabel_SetIsAutoOpenUrl", "LinkLabel_GetIsAutoOpenUrl",
    /* LED: 8 */
    "Led_New", "Led_Delete", "Led_SetDrawColor", "Led_SetBgColor", "Led_SetBgImage", "Led_SetLEDText",
    "Led_SetLetterDictionary", "Led_SetLetterImagePath",
    /* progress bar: 21 */
    "ProgressBar_New", "ProgressBar_Delete", "ProgressBar_SetBackColor", "ProgressBar_GetBackColor",
    "ProgressBar_SetForeColor", "ProgressBar_GetForeColor", "ProgressBar_SetBackImage", "ProgressBar_GetBackImage",
    "ProgressBar_SetForeImage", "ProgressBar_GetForeImage", "ProgressBar_SetTextVisible",
    "ProgressBar_GetTextVisible", "ProgressBar_SetFontSize", "ProgressBar_GetFontSize", "ProgressBar_SetFontColor",
    "ProgressBar_GetFontColor", "ProgressBar_SetGap", "ProgressBar_GetGap", "ProgressBar_SetProgress",
    "ProgressBar_GetProgress", "ProgressBar_SetRange",
    /* round picture: 6 */
    "RoundPicture_New", "RoundPicture_Delete", "RoundPicture_SetRadius", "RoundPicture_SetAutoSize",
    "RoundPicture_SetPicturePath", "RoundPicture_GetPicturePath",
    /* animation: 10 */
    "Animate_New", "Animate_Delete", "Animate_IsGifState", "Animate_SetGifState", "Animate_GetCurFramePos",
    "Animate_SetCurFramePos", "Animate_SetGifStart", "Animate_SetGifPause", "Animate_SetGifPath",
    "Animate_SetPicPath",
    /* native-window host: 11 */
    "HwndObj_New", "HwndObj_Delete", "HwndObj_SetBackColor", "HwndObj_GetBackColor", "HwndObj_Attach",
    "HwndObj_Detach", "HwndObj_DetachAll", "HwndObj_IsAttachedHandleExits", "HwndObj_SetWinObjVisible",
    "HwndObj_SetVisible", "HwndObj_ReSize",
};

/* The first count follows from the array, the second is written by hand: 24 + 30 + 32 + 38 + 25 =
   149 for the first five groups, 8 + 21 + 6 + 10 = 45 for the next four, and 11 for the
   native-window host, 205 together. An entry dropped by mistake makes the two differ. */
enum { kFlatNameCount = sizeof kFlatNames / sizeof kFlatNames[0], kExpectedNames = 149 + 45 + 11 };

/* UI state 1, the templates' "normal", for the text functions that take a state. */
enum { kNormalState = 1 };

/* These types have to match the exports exactly. The pointers come from dlsym and are cast, so the
   compiler cannot notice a wrong parameter, and a call through the wrong type is undefined.
   Objects and handles pass as void pointers, flags as int32_t, and texts as pointers to records. */
typedef void* (*NewFunction)(void* handle);
typedef void (*DeleteFunction)(void* object);
typedef void (*SetTextFunction)(void* object, const ORVStrRecord* text);
typedef void (*GetTextFunction)(void* object, ORVOutStrRecord* text);
typedef void (*SetStateTextFunction)(void* object, int32_t state, const ORVStrRecord* text);
typedef void (*GetStateTextFunction)(void* object, int32_t state, ORVOutStrRecord* text);
typedef void (*SetColorFunction)(void* object, ORVColor color);
typedef void (*SetIntFunction)(void* object, int32_t value);
typedef int32_t (*GetIntFunction)(void* object);
typedef void (*SetRangeFunction)(void* object, int32_t minimum, int32_t maximum);
typedef ORVColor (*GetColorFunction)(void* object);
typedef void (*ObjectFunction)(void* object);
/* Native windows cross the interface as a double, the same form in which FlatHostNewNativeWindow
   gives them; 0 means there is none. */
typedef void (*WindowFunction)(void* object, double window);
typedef void (*WindowFlagFunction)(void* object, double window, int32_t flag);
typedef int32_t (*WindowQueryFunction)(void* object, double window);

/* Counted by Check and turned into the exit code at the end of main, so one run can report several
   failures. */
static int g_failures = 0;

/* Reports and carries on. It does not stop the caller, so code that goes on to use a pointer has
   to test it again after the check. Both texts are printed with %s. */
static void Check(int holds, const char* what, const char* detail) {
    if (holds) return;
    ++g_failures;
    fprintf(stderr, "FAILED: %s (%s)\n", what, detail);
}

/* An export of the plug-in, as a function pointer (the object pointer dlsym gives, converted the
 * way POSIX allows). */
typedef void (*AnyFunction)(void);
/* A name that is not exported gives NULL, which main reports and which the creating and deleting
   helpers test before they call. */
static AnyFunction Find(void* plugIn, const char* name) {
    AnyFunction function;
    void* address = dlsym(plugIn, name);
    /* Copies the bits of the address, as ISO C defines no conversion from an object pointer to a
       function pointer. It relies on both having the same size, which holds on POSIX systems. */
    memcpy(&function, &address, sizeof function);
    return function;
}

/* One control of each kind: its engine type, the prefix of its flat names, and whether its text
 * functions take a UI state. */
struct ControlKind {
    /* The name the engine knows the control by. It differs from the prefix of the flat names:
       "ORVCheckbox" is made by the host, but its functions start with "Checkbox_". */
    const char* type;
    const char* prefix;
    /* Chooses the function type for SetText and GetText. With a wrong value the record's address
       would be passed where the state belongs, or the state where the record belongs. */
    int textTakesState;
};

/* The kinds whose text can be both set and read, so one routine can drive them all. The other
   controls have a function each further down. */
static const struct ControlKind kKinds[] = {
    {"ORVButton", "Button", 1},   {"ORVCheckbox", "Checkbox", 0},   {"ORVRadiobox", "Radiobox", 1},
    {"ORVLabel", "Label", 0},     {"ORVLinkLabel", "LinkLabel", 1},
};

/* Joins prefix and member with an underscore: "Button" and "SetText" give "Button_SetText". The
   buffer leaves ample room; "HwndObj_IsAttachedHandleExits", for example, has 29 characters. */
static AnyFunction FindMember(void* plugIn, const char* prefix, const char* member) {
    char name[64];
    snprintf(name, sizeof name, "%s_%s", prefix, member);
    return Find(plugIn, name);
}

/* Writes the text for the normal state where the control keeps one per state. GetText has to read
   the same state, or it would not see what was set here. */
static void SetText(void* plugIn, const struct ControlKind* kind, void* object, const char* text) {
    ORVStrRecord record = {text, 0};
    if (kind->textTakesState)
        ((SetStateTextFunction)FindMember(plugIn, kind->prefix, "SetText"))(object, kNormalState, &record);
    else
        ((SetTextFunction)FindMember(plugIn, kind->prefix, "SetText"))(object, &record);
}

/* The record belongs to the caller and may hold a buffer from an earlier call, which the getter
   can reuse or grow. */
static void GetText(void* plugIn, const struct ControlKind* kind, void* object, ORVOutStrRecord* out) {
    if (kind->textTakesState)
        ((GetStateTextFunction)FindMember(plugIn, kind->prefix, "GetText"))(object, kNormalState, out);
    else
        ((GetTextFunction)FindMember(plugIn, kind->prefix, "GetText"))(object, out);
}

/* The text read back into the record: the bytes and their NUL, the length without it. */
static void CheckReadBack(const ORVOutStrRecord* out, const char* expected, const char* prefix) {
    /* A missing buffer is reported once and ends the checks, as the ones below read through the
       pointer. */
    Check(out->text != NULL, "the getter fills the record's buffer", prefix);
    if (!out->text) return;
    Check(strcmp(out->text, expected) == 0, "the getter gives the text set", prefix);
    /* Bytes, not characters: for "Flat ü" the length is 7, because the last letter takes two bytes
       in UTF-8. */
    Check(out->length == strlen(expected), "the length counts the bytes without the NUL", prefix);
    Check(out->text[out->length] == '\0', "the text ends with a NUL", prefix);
}

/* Takes one control through its whole life: made by the host, wrapped by _New, its text set and
   read twice through the same out-record, then released. The live-block count before and after
   shows whether the record's buffer and the wrapper were given back. */
static void DriveControl(void* plugIn, const struct ControlKind* kind) {
    NewFunction create = (NewFunction)FindMember(plugIn, kind->prefix, "New");
    DeleteFunction destroy = (DeleteFunction)FindMember(plugIn, kind->prefix, "Delete");
    void* handle = FlatHostAddControl(kind->type);
    Check(handle != NULL, "the host makes an engine control of the type", kind->type);
    /* Without a control or one of the two functions there is nothing to drive. The missing names
       have been reported by main already. */
    if (!handle || !create || !destroy) return;

    /* Taken after the host has made the engine control, which is not released here and must not
       count as a leak, and before _New, whose object has to be gone at the end. */
    const long blocksBefore = FlatHostLiveBlocks();
    void* object = create(handle);
    Check(object != NULL, "_New gives an object", kind->prefix);

    /* A null text starts a buffer; a longer text grows the same record's buffer. */
    ORVOutStrRecord out = {NULL, 77};
    const char* shortText = "Flat \xc3\xbc"; /* "Flat ü" in UTF-8: 7 bytes */
    SetText(plugIn, kind, object, shortText);
    GetText(plugIn, kind, object, &out);
    CheckReadBack(&out, shortText, kind->prefix);
    /* 50 bytes and a NUL, against 8 bytes for the first text. The record still holds the first
       buffer when the getter is called again. */
    const char* longText = "A longer text that the same buffer has to grow for";
    SetText(plugIn, kind, object, longText);
    GetText(plugIn, kind, object, &out);
    CheckReadBack(&out, longText, kind->prefix);

    /* The getter allocates the buffer but the caller owns it, and gives it back through the host's
       own function. This has to come before the count is compared, or the buffer would show up as
       a leak. */
    FlatHostFree(out.text);
    destroy(object);
    destroy(NULL); /* nothing for a null object */
    Check(FlatHostLiveBlocks() == blocksBefore, "the buffer and the object leave nothing behind", kind->prefix);
}

/* The controls without a text getter: each is made with _New, given a value by one setter, read
 * back by one getter (or, for the LED, which has none, through its template property) and
 * destroyed with _Delete. */
struct Driven {
    /* Stays NULL when the control, the _New function or the object itself is missing. The drive
       functions test this one field to decide whether to go on. */
    void* object;
    /* The engine control behind the object. It is not released with the object, and the LED's
       check reads its property through it. */
    void* handle;
    /* The number of live blocks that DeleteDriven expects to find again at the end. */
    long blocksBefore;
};

/* Returns the record by value, so the caller holds it on its stack and passes its address to
   DeleteDriven. Failures are reported here, and callers only have to leave when object is NULL. */
static struct Driven NewDriven(void* plugIn, const char* type, const char* prefix) {
    struct Driven driven = {NULL, FlatHostAddControl(type), FlatHostLiveBlocks()};
    NewFunction create = (NewFunction)FindMember(plugIn, prefix, "New");
    Check(driven.handle != NULL, "the host makes an engine control of the type", type);
    if (driven.handle && create) driven.object = create(driven.handle);
    Check(driven.object != NULL, "_New gives an object", prefix);
    return driven;
}

/* Any out-string buffer must be freed by the caller before this runs, since the final comparison
   counts every live block. The second call checks that deleting a null object does nothing. */
static void DeleteDriven(void* plugIn, const char* prefix, const struct Driven* driven) {
    DeleteFunction destroy = (DeleteFunction)FindMember(plugIn, prefix, "Delete");
    if (!destroy) return;
    destroy(driven->object);
    destroy(NULL);
    Check(FlatHostLiveBlocks() == driven->blocksBefore, "the buffers and the object leave nothing behind", prefix);
}

/* Sets the colour through the flat function and reads it back as text from the control's property.
   The number 0xff336699 comes back as the string "0xff336699", alpha first. */
static void DriveLed(void* plugIn) {
    struct Driven led = NewDriven(plugIn, "ORVLed", "Led");
    if (!led.object) return;
    ((SetColorFunction)FindMember(plugIn, "Led", "SetBgColor"))(led.object, 0xff336699u);
    /* The colour's text takes ten characters and a NUL, so it fits. */
    char color[16];
    Check(FlatHostPropertyText(led.handle, "sBgColor", color, sizeof color) && strcmp(color, "0xff336699") == 0,
          "Led_SetBgColor sets the fill's property", color);
    DeleteDriven(plugIn, "Led", &led);
}

/* Covers two things: a value over the range, and a text getter for something that was never set. */
static void DriveProgressBar(void* plugIn) {
    struct Driven bar = NewDriven(plugIn, "ORVProgressBar", "ProgressBar");
    if (!bar.object) return;
    ((SetRangeFunction)FindMember(plugIn, "ProgressBar", "SetRange"))(bar.object, 0, 200);
    ((SetIntFunction)FindMember(plugIn, "ProgressBar", "SetProgress"))(bar.object, 250);
    /* The range 0 to 200 was set first, so the 250 passed to SetProgress is cut to the top end,
       200. */
    Check(((GetIntFunction)FindMember(plugIn, "ProgressBar", "GetProgress"))(bar.object) == 200,
          "ProgressBar_GetProgress gives the value clamped into the range", "200");
    /* No background image has been set, so the getter has to give the one the control starts with. */
    ORVOutStrRecord out = {NULL, 0};
    ((GetTextFunction)FindMember(plugIn, "ProgressBar", "GetBackImage"))(bar.object, &out);
    CheckReadBack(&out, "module/images/ProgressBar_Border.png", "ProgressBar");
    /* Freed before DeleteDriven compares the block counts. */
    FlatHostFree(out.text);
    DeleteDriven(plugIn, "ProgressBar", &bar);
}

static void DriveRoundPicture(void* plugIn) {
    struct Driven picture = NewDriven(plugIn, "ORVRoundPicture", "RoundPicture");
    if (!picture.object) return;
    /* The file name is one character of three bytes, so the whole path is 14 + 3 + 4 = 21 bytes,
       and that is the length CheckReadBack expects. */
    const char* path = "module/images/\xe5\x9b\xbe.png"; /* a name in UTF-8 */
    ORVStrRecord record = {path, 0};
    ((SetTextFunction)FindMember(plugIn, "RoundPicture", "SetPicturePath"))(picture.object, &record);
    ORVOutStrRecord out = {NULL, 0};
    ((GetTextFunction)FindMember(plugIn, "RoundPicture", "GetPicturePath"))(picture.object, &out);
    CheckReadBack(&out, path, "RoundPicture");
    FlatHostFree(out.text);
    DeleteDriven(plugIn, "RoundPicture", &picture);
}

/* The state is set with 2 and read back as 1: any gif mode the setter accepts this way is reported
   as a plain true. */
static void DriveAnimate(void* plugIn) {
    struct Driven animate = NewDriven(plugIn, "ORVAnimate", "Animate");
    if (!animate.object) return;
    ((SetIntFunction)FindMember(plugIn, "Animate", "SetGifState"))(animate.object, 2);
    Check(((GetIntFunction)FindMember(plugIn, "Animate", "IsGifState"))(animate.object) == 1,
          "Animate_IsGifState gives 1 in gif mode", "Animate");
    DeleteDriven(plugIn, "Animate", &animate);
}

/* The host with one native window of the stand-in: shown on attach, hidden and shown again, moved
 * onto the host's rectangle (the template's 400 x 400 at the window's top left). */
static void DriveHwndObj(void* plugIn) {
    /* Made before NewDriven takes its block count, so whatever the window itself occupies is part
       of the starting number and does not look like a leak. */
    const double window = FlatHostNewNativeWindow();
    Check(window != 0, "the host makes a native window", "HwndObj");
    struct Driven host = NewDriven(plugIn, "ORVHwndObj", "HwndObj");
    if (!host.object || window == 0) return;
    ((SetColorFunction)FindMember(plugIn, "HwndObj", "SetBackColor"))(host.object, 0xff336699u);
    /* Colours pass as plain numbers in both directions, so the same value must come back
       unchanged. */
    Check(((GetColorFunction)FindMember(plugIn, "HwndObj", "GetBackColor"))(host.object) == 0xff336699u,
          "HwndObj_GetBackColor gives the colour set", "HwndObj");
    ((WindowFlagFunction)FindMember(plugIn, "HwndObj", "Attach"))(host.object, window, 1);
    /* Attach was called with its flag at 1 and shows the window; the next steps hide this one
       window by its handle and then show all of them at once. */
    Check(FlatHostNativeWindowVisible(window), "HwndObj_Attach shows the window", "HwndObj");
    /* Exactly 1 is expected here and exactly 0 after Detach, so the query has to give a proper
       flag and not just something other than zero. */
    Check(((WindowQueryFunction)FindMember(plugIn, "HwndObj", "IsAttachedHandleExits"))(host.object, window) == 1,
          "HwndObj_IsAttachedHandleExits gives 1 for an attached window", "HwndObj");
    ((WindowFlagFunction)FindMember(plugIn, "HwndObj", "SetWinObjVisible"))(host.object, window, 0);
    Check(!FlatHostNativeWindowVisible(window), "HwndObj_SetWinObjVisible hides the window", "HwndObj");
    ((SetIntFunction)FindMember(plugIn, "HwndObj", "SetVisible"))(host.object, 2); /* 2 counts as true */
    Check(FlatHostNativeWindowVisible(window), "HwndObj_SetVisible shows every window", "HwndObj");
    ((ObjectFunction)FindMember(plugIn, "HwndObj", "ReSize"))(host.object);
    /* Starts at zero so that a place that was never filled in fails on the two 400s. As the corner
       is at 0, 0, the last two numbers are the same whether read as a size or as the right and
       bottom edges. */
    int place[4] = {0, 0, 0, 0};
    Check(FlatHostNativeWindowPlace(window, place) && place[0] == 0 && place[1] == 0 && place[2] == 400 &&
              place[3] == 400,
          "HwndObj_ReSize moves the window onto the host", "HwndObj");
    ((WindowFunction)FindMember(plugIn, "HwndObj", "Detach"))(host.object, window);
    /* Asks about the same window as before, which still exists; only the host's record of it is
       gone. */
    Check(((WindowQueryFunction)FindMember(plugIn, "HwndObj", "IsAttachedHandleExits"))(host.object, window) == 0,
          "HwndObj_Detach forgets the window", "HwndObj");
    ((ObjectFunction)FindMember(plugIn, "HwndObj", "DetachAll"))(host.object);
    /* DetachAll has just run with no window left attached, so it also had to cope with an empty
       list. The native window is still there and is in the count on both sides. */
    DeleteDriven(plugIn, "HwndObj", &host);
}

/* Looks up the names first, which needs only the library, and then drives the controls, which
   needs the host's engine. Failing to load either ends the run at once; a failed check does not. */
int main(void) {
    /* RTLD_NOW resolves every symbol while loading, so an unresolved one fails here with a message
       from dlerror and not in the middle of a later call. */
    void* plugIn = dlopen(ORV_KERNEL_PLUGIN, RTLD_NOW);
    if (!plugIn) {
        fprintf(stderr, "FAILED: dlopen %s: %s\n", ORV_KERNEL_PLUGIN, dlerror());
        return 1;
    }
    /* The "205" is only text for the message and has to be changed by hand together with
       kExpectedNames. */
    Check(kFlatNameCount == kExpectedNames, "the list holds every flat name", "205");
    /* Goes through the whole list even after a miss, so one run names every function that is
       absent. */
    for (int i = 0; i < kFlatNameCount; ++i) Check(Find(plugIn, kFlatNames[i]) != NULL, "dlsym finds the name", kFlatNames[i]);

    /* Has to come before the first Drive call, because the host cannot make engine controls until
       it is open. */
    if (!FlatHostOpen(ORV_KERNEL_PLUGIN)) {
        fprintf(stderr, "FAILED: the engine cannot load %s\n", ORV_KERNEL_PLUGIN);
        return 1;
    }
    /* The five kinds with a text share one routine; the controls after them each need their own
       setters and checks. */
    for (size_t i = 0; i < sizeof kKinds / sizeof kKinds[0]; ++i) DriveControl(plugIn, &kKinds[i]);
    DriveLed(plugIn);
    DriveProgressBar(plugIn);
    DriveRoundPicture(plugIn);
    DriveAnimate(plugIn);
    DriveHwndObj(plugIn);
    /* Comes last, after the objects made from the host's controls have been deleted. */
    FlatHostClose();

    if (g_failures) fprintf(stderr, "%d check(s) failed\n", g_failures);
    else printf("%d flat names found; every control driven\n", kFlatNameCount);
    /* Gives 1 and not the count itself: an exit status keeps only its low eight bits, so 256
       failures would look like success. */
    return g_failures ? 1 : 0;
}
