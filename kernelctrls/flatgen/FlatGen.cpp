// Writes the kernel plug-in's flat functions from the classes' method lists (frame/MethodList.h):
// their definitions, one source per control (flat/<Prefix>Flat.cpp), the declarations of the
// bodies written by hand (flat/FlatBodies.h), the public C header (include/OrvelleKernelCtrls.h)
// and the export check's list. Each list is expanded with ORV_KC_FLAT_ONLY: the functions' names
// come stringised from the list, their C types and conversions from the forms below (by the C++
// type the list names), so the header declares exactly what the sources define. The text around
// the declarations (the header's prologue, the sections' titles and remarks) is kept here.
//
//   FlatGen --write <kernelctrls>  writes the sources and the header into that folder
//   FlatGen --check <kernelctrls>  fails, naming the first line that differs, unless the folder
//                                  holds them byte for byte (and no other source in flat/)
//   FlatGen --functions <file>     writes ORV_KC_FLAT_FUNCTIONS(F), F(name) for every function
//                                  in the header's order, and one such macro per section
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "basic/Animate.h"
#include "basic/Button.h"
#include "basic/Checkbox.h"
#include "basic/HwndObj.h"
#include "basic/Label.h"
#include "basic/Led.h"
#include "basic/LinkLabel.h"
#include "basic/ProgressBar.h"
#include "basic/Radiobox.h"
#include "basic/RoundPicture.h"
#include "charts/DragFoldLine.h"
#include "containers/Form.h"
#include "containers/OutLookBar.h"
#include "containers/Tab.h"
#include "containers/TitleForm.h"
#include "flatgen/FlatWriter.h"
#include "frame/Flat.h"
#include "grid/DataGrid.h"
#include "input/EditCtrl.h"
#include "input/HScrollBar.h"
#include "input/NumberEdit.h"
#include "input/ScrollBar.h"
#include "input/ScrollContainer.h"
#include "input/SliderBar.h"
#include "input/SplitterBar.h"
#include "input/VerSliderBar.h"
#include "lists/ComboBox.h"
#include "lists/CustomListView.h"
#include "lists/List.h"
#include "lists/PopupList.h"
#include "lists/TextList.h"
#include "lists/TextListRecords.h"

// The objects the header declares opaque: each control class and the records they hand out.
FLATGEN_C_NAME(tagRow, "tagRow")
FLATGEN_OBJECT(CORVAnimate)
FLATGEN_OBJECT(CORVButton)
FLATGEN_OBJECT(CORVCheckbox)
FLATGEN_OBJECT(CORVComboBox)
FLATGEN_OBJECT(CORVPopupList)
FLATGEN_OBJECT(CORVLabel)
FLATGEN_OBJECT(CORVRadiobox)
FLATGEN_OBJECT(CORVSliderBar)
FLATGEN_OBJECT(CORVVerSliderBar)
FLATGEN_OBJECT(CORVProgressBar)
FLATGEN_OBJECT(CORVScrollBar)
FLATGEN_OBJECT(CORVHScrollBar)
FLATGEN_OBJECT(CORVForm)
FLATGEN_OBJECT(CORVHwndObj)
FLATGEN_OBJECT(CORVEditCtrl)
FLATGEN_OBJECT(CORVNumberEdit)
FLATGEN_OBJECT(CORVSplitterBar)
FLATGEN_OBJECT(CORVLinkLabel)
FLATGEN_OBJECT(CORVRoundPicture)
FLATGEN_OBJECT(CORVTitleForm)
FLATGEN_OBJECT(CORVList)
FLATGEN_OBJECT(CORVListItem)
FLATGEN_OBJECT(CORVLed)
FLATGEN_OBJECT(CORVTab)
FLATGEN_OBJECT(CORVTabItem)
FLATGEN_OBJECT(CORVTextList)
FLATGEN_OBJECT(CCellData)
FLATGEN_OBJECT(CORVCustomListView)
FLATGEN_OBJECT(CORVCusListItem)
FLATGEN_OBJECT(CORVScrollContainer)
FLATGEN_OBJECT(CORVDataGrid)
FLATGEN_OBJECT(CORVDataGridGroupItem)
FLATGEN_OBJECT(CORVOutLookBar)
FLATGEN_OBJECT(CORVDragFoldLine)

namespace {

using namespace flatgen;

// ---- the header's text ----

// The header up to the first section.
const char* const kPrologue = R"header(/* OrvelleKernelCtrls.h: the flat function interface of the kernel control plug-in, for hosts that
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
#define ORVKC_API __attribute__((visibility("default")))
#else
#define ORVKC_API
#endif

#ifdef __cplusplus
namespace ORV {
class ORVJSObject;
}
/* The engine's handle object of a control. */
typedef ORV::ORVJSObject ORVEngineHandle;
/* A control object: the plug-in's exported class. */
#define ORVKC_OBJECT(Class) class Class;
extern "C" {
#else
typedef struct ORVEngineHandle ORVEngineHandle;
#define ORVKC_OBJECT(Class) typedef struct Class Class;
#endif

/* ---- records ---- */

typedef uint32_t ORVColor;

typedef struct ORVStrRecord {
    const char* text;
    uint32_t length;
} ORVStrRecord;

typedef struct ORVOutStrRecord {
    char* text;
    uint32_t length;
} ORVOutStrRecord;

typedef struct ORVArrayRecord {
    void* data;
    uint32_t count;
} ORVArrayRecord;
)header";

// The header after the last section.
const char* const kEpilogue = R"header(
#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* ORVELLE_KERNEL_CTRLS_H */
)header";


// One control's section: its title (and remarks), its opaque objects, its _New and _Delete, then
// its families' functions.
struct Section {
    std::string title;
    // Each name becomes an ORVKC_OBJECT line ahead of the functions. A record type without
    // functions of its own, such as CORVListItem, still has to be listed if a signature mentions
    // it, or a C host could not compile the header.
    std::vector<std::string> objects;
    // Must not be empty, and the control itself has to come first: the front family's prefix names
    // the section's source, its class header, its list macro and its _New and _Delete. Later
    // families, such as TextListCell, add only their own functions.
    std::vector<Family> families;
    // Copied as plain text between the opaque objects and the functions, so it must end with a
    // newline. The default lets the other rows leave it out; the text list uses it for tagRow,
    // which is a struct and not a class as ORVKC_OBJECT would declare it in C++.
    std::string types = {};  // declarations of other types the functions take
};

// The one table that the header, the sources, the bodies and the export list are built from; its
// order is their order, so moving a row moves text in the generated files. Each FamilyOf gives the
// prefix of the C names, the name of the object parameter and the functions expanded from a method
// list. The table is built anew on each call. A new control needs a row here, its class header
// included above and listed in kClassHeaders, and a FLATGEN_OBJECT line for each opaque type.
std::vector<Section> Sections() {
    return {
        {"/* ---- animation (CORVAnimate) ---- */", {"CORVAnimate"},
         {FamilyOf<CORVAnimate>("Animate", "animation", FLATGEN_FUNCTIONS(ORV_KC_ANIMATE_METHODS))}},
        {"/* ---- button (CORVButton) ---- */", {"CORVButton"},
         {FamilyOf<CORVButton>("Button", "button", FLATGEN_FUNCTIONS(ORV_KC_BUTTON_METHODS))}},
        {"/* ---- check box (CORVCheckbox) ---- */", {"CORVCheckbox"},
         {FamilyOf<CORVCheckbox>("Checkbox", "checkbox", FLATGEN_FUNCTIONS(ORV_KC_CHECKBOX_METHODS))}},
        {"/* ---- combo box (CORVComboBox) ---- */", {"CORVComboBox"},
         {FamilyOf<CORVComboBox>("ComboBox", "combo", FLATGEN_FUNCTIONS(ORV_KC_COMBOBOX_METHODS))}},
        {"/* ---- popup list (CORVPopupList) ---- */", {"CORVPopupList"},
         {FamilyOf<CORVPopupList>("PopupList", "list", FLATGEN_FUNCTIONS(ORV_KC_POPUPLIST_METHODS))}},
        {"/* ---- label (CORVLabel) ---- */", {"CORVLabel"},
         {FamilyOf<CORVLabel>("Label", "label", FLATGEN_FUNCTIONS(ORV_KC_LABEL_METHODS))}},
        {"/* ---- radio box (CORVRadiobox) ---- */", {"CORVRadiobox"},
         {FamilyOf<CORVRadiobox>("Radiobox", "radiobox", FLATGEN_FUNCTIONS(ORV_KC_RADIOBOX_METHODS))}},
        {"/* ---- slider bar (CORVSliderBar) ---- */", {"CORVSliderBar"},
         {FamilyOf<CORVSliderBar>("SliderBar", "slider", FLATGEN_FUNCTIONS(ORV_KC_SLIDERBAR_METHODS))}},
        {"/* ---- vertical slider bar (CORVVerSliderBar) ---- */", {"CORVVerSliderBar"},
         {FamilyOf<CORVVerSliderBar>("VerSliderBar", "slider", FLATGEN_FUNCTIONS(ORV_KC_VERSLIDERBAR_METHODS))}},
        {"/* ---- progress bar (CORVProgressBar) ---- */", {"CORVProgressBar"},
         {FamilyOf<CORVProgressBar>("ProgressBar", "bar", FLATGEN_FUNCTIONS(ORV_KC_PROGRESSBAR_METHODS))}},
        {"/* ---- vertical scroll bar (CORVScrollBar) ---- */", {"CORVScrollBar"},
         {FamilyOf<CORVScrollBar>("ScrollBar", "bar", FLATGEN_FUNCTIONS(ORV_KC_SCROLLBAR_METHODS))}},
        {"/* ---- horizontal scroll bar (CORVHScrollBar) ---- */", {"CORVHScrollBar"},
         {FamilyOf<CORVHScrollBar>("HScrollBar", "bar", FLATGEN_FUNCTIONS(ORV_KC_HSCROLLBAR_METHODS))}},
        {"/* ---- form (CORVForm) ---- */", {"CORVForm"},
         {FamilyOf<CORVForm>("Form", "form", FLATGEN_FUNCTIONS(ORV_KC_FORM_METHODS))}},
        {"/* ---- native-window host (CORVHwndObj) ---- */", {"CORVHwndObj"},
         {FamilyOf<CORVHwndObj>("HwndObj", "host", FLATGEN_FUNCTIONS(ORV_KC_HWNDOBJ_METHODS))}},
        {"/* ---- edit field (CORVEditCtrl) ---- */", {"CORVEditCtrl"},
         {FamilyOf<CORVEditCtrl>("EditCtrl", "edit", FLATGEN_FUNCTIONS(ORV_KC_EDITCTRL_METHODS))}},
        {"/* ---- number field (CORVNumberEdit) ---- */", {"CORVNumberEdit"},
         {FamilyOf<CORVNumberEdit>("NumberEdit", "edit", FLATGEN_FUNCTIONS(ORV_KC_NUMBEREDIT_METHODS))}},
        {"/* ---- splitter bar (CORVSplitterBar) ---- */", {"CORVSplitterBar"},
         {FamilyOf<CORVSplitterBar>("SplitterBar", "splitter", FLATGEN_FUNCTIONS(ORV_KC_SPLITTERBAR_METHODS))}},
        {"/* ---- link label (CORVLinkLabel) ---- */", {"CORVLinkLabel"},
         {FamilyOf<CORVLinkLabel>("LinkLabel", "label", FLATGEN_FUNCTIONS(ORV_KC_LINKLABEL_METHODS))}},
        {"/* ---- round picture (CORVRoundPicture) ---- */", {"CORVRoundPicture"},
         {FamilyOf<CORVRoundPicture>("RoundPicture", "picture", FLATGEN_FUNCTIONS(ORV_KC_ROUNDPICTURE_METHODS))}},
        {"/* ---- title-bar form (CORVTitleForm) ---- */", {"CORVTitleForm"},
         {FamilyOf<CORVTitleForm>("TitleForm", "form", FLATGEN_FUNCTIONS(ORV_KC_TITLEFORM_METHODS))}},
        {"/* ---- list (CORVList) ----\n"
         " * Items are CORVListItem records, handed out by address; an address stays valid while the\n"
         " * process runs (a removed item's record then names no area until a later item reuses it). */",
         {"CORVList", "CORVListItem"},
         {FamilyOf<CORVList>("List", "list", FLATGEN_FUNCTIONS(ORV_KC_LIST_METHODS))}},
        {"/* ---- LED (CORVLed) ---- */", {"CORVLed"},
         {FamilyOf<CORVLed>("Led", "led", FLATGEN_FUNCTIONS(ORV_KC_LED_METHODS))}},
        {"/* ---- tab control (CORVTab) ---- */", {"CORVTab", "CORVTabItem"},
         {FamilyOf<CORVTab>("Tab", "tab", FLATGEN_FUNCTIONS(ORV_KC_TAB_METHODS))}},
        {"/* ---- text list (CORVTextList) ---- */\n"
         "/* Pointers it hands out: a tagRow* from TextList_AppendRow stays valid until its row is removed;\n"
         " * a CCellData* from TextList_GetCell (NULL out of range) until its row is removed or that row's\n"
         " * cells are inserted or removed (inserting or removing columns or groups). Appending rows,\n"
         " * removing other rows, swapping rows, switching columns and writing contents keep both valid.\n"
         " * Group areas are the addresses of their engine handle objects (TextList_InsertGroup); the group\n"
         " * functions act only on an address of one of the list's live groups. The TextListCell_ functions\n"
         " * do nothing for a NULL cell, and their getters then write the empty text. */",
         {"CORVTextList", "CCellData"},
         {FamilyOf<CORVTextList>("TextList", "list", FLATGEN_FUNCTIONS(ORV_KC_TEXTLIST_METHODS)),
          // A null cell (TextList_GetCell out of range) does nothing; the getters then write the
          // empty text.
          FamilyOf<CCellData>("TextListCell", "cell", FLATGEN_FUNCTIONS(ORV_KC_CELLDATA_METHODS),
                               NullObject::DoesNothing)},
         "#ifdef __cplusplus\n"
         "struct tagRow;\n"
         "#else\n"
         "typedef struct tagRow tagRow;\n"
         "#endif\n"},
        {"/* ---- custom list view (CORVCustomListView) ----\n"
         " * Areas and controls travel as the address of their engine handle object; an area argument\n"
         " * must be one of the view's live entries (any other address is only compared, never read). */",
         {"CORVCustomListView", "CORVCusListItem"},
         {FamilyOf<CORVCustomListView>("CustomListView", "view", FLATGEN_FUNCTIONS(ORV_KC_CUSTOMLISTVIEW_METHODS))}},
        {"/* ---- scroll container (CORVScrollContainer) ---- */", {"CORVScrollContainer"},
         {FamilyOf<CORVScrollContainer>("ScrollContainer", "container",
                                        FLATGEN_FUNCTIONS(ORV_KC_SCROLLCONTAINER_METHODS))}},
        {"/* ---- data grid (CORVDataGrid) ---- */", {"CORVDataGrid", "CORVDataGridGroupItem"},
         {FamilyOf<CORVDataGrid>("DataGrid", "grid", FLATGEN_FUNCTIONS(ORV_KC_DATAGRID_METHODS),
                                 NullObject::CallersError, {{"Compare", "ignored"}})}},
        {"/* ---- outlook bar (CORVOutLookBar) ---- */", {"CORVOutLookBar"},
         {FamilyOf<CORVOutLookBar>("OutLookBar", "bar", FLATGEN_FUNCTIONS(ORV_KC_OUTLOOKBAR_METHODS))}},
        {"/* ---- drag chart (CORVDragFoldLine) ---- */", {"CORVDragFoldLine"},
         {FamilyOf<CORVDragFoldLine>("DragFoldLine", "chart", FLATGEN_FUNCTIONS(ORV_KC_DRAGFOLDLINE_METHODS))}},
    };
}

// A remark above one function's declaration.
const std::map<std::string, std::string, std::less<>> kRemarks = {
    {"PopupList_SetImageItemSize", "/* Height first. */"},
    {"PopupList_UpdateItems", "/* items: an array of ORVStrRecord, one text row each. */"},
    {"ScrollBar_SetOwnerArea",
     "/* Areas and controls come in and go out as the addresses of their engine handle objects. */"},
    {"DataGrid_Compare", "/* The first argument is ignored: two texts compare as bytes (-1, 0 or 1). */"},
};


// ---- the header ----

std::string Header() {
    // The text is put together in memory and is the same for --write and --check, so any change to
    // a blank line or a space here makes the check fail until the header is written again.
    std::string text = kPrologue;
    for (const Section& section : Sections()) {
        text += "\n" + section.title + "\n\n";
        // No semicolon is added, because the macro's expansion already carries it in both its C
        // and its C++ form.
        for (const std::string& object : section.objects) text += "ORVKC_OBJECT(" + object + ")\n";
        text += section.types;
        // Only the front family gets _New and _Delete. A CCellData, for instance, is handed out by
        // TextList_GetCell and belongs to its list, so there is no function to create or free one.
        const Family& control = section.families.front();
        // These two are not in the method lists and are spelled out here. The objectType already
        // includes the star: the vertical slider gives "ORVKC_API CORVVerSliderBar*
        // VerSliderBar_New(ORVEngineHandle* handle);".
        text += "ORVKC_API " + control.objectType + " " + control.prefix + "_New(ORVEngineHandle* handle);\n";
        text += "ORVKC_API void " + control.prefix + "_Delete(void* " + control.object + ");\n";
        for (const Family& family : section.families)
            for (const Function& function : family.functions) {
                // Remarks are found by the full flat name, prefix included, such as
                // DataGrid_Compare. After a method is renamed its key in kRemarks has to follow,
                // since a key that matches no function adds nothing and raises no error.
                const auto remark = kRemarks.find(FlatName(family, function));
                if (remark != kRemarks.end()) text += remark->second + "\n";
                text += Declaration(family, function);
            }
    }
    // The epilogue's raw string starts with a line break, which gives the blank line after the
    // last declaration.
    return text + kEpilogue;
}

// ---- the sources ----

// The class headers, one per section, found by the section's prefix.
const char* const kClassHeaders[] = {
    "basic/Animate.h",       "basic/Button.h",          "basic/Checkbox.h",       "basic/HwndObj.h",
    "basic/Label.h",         "basic/Led.h",             "basic/LinkLabel.h",      "basic/ProgressBar.h",
    "basic/Radiobox.h",      "basic/RoundPicture.h",    "charts/DragFoldLine.h",  "containers/Form.h",
    "containers/OutLookBar.h", "containers/Tab.h",      "containers/TitleForm.h", "grid/DataGrid.h",
    "input/EditCtrl.h",      "input/HScrollBar.h",      "input/NumberEdit.h",     "input/ScrollBar.h",
    "input/ScrollContainer.h", "input/SliderBar.h",     "input/SplitterBar.h",    "input/VerSliderBar.h",
    "lists/ComboBox.h",      "lists/CustomListView.h",  "lists/List.h",           "lists/PopupList.h",
    "lists/TextList.h",
};

// Links a section to its class header through the file name alone, so the header must be named
// exactly after the front family's prefix: "VerSliderBar" finds "input/VerSliderBar.h". The result
// goes into the generated source's comment and is handed to the writer as that source's class
// header.
std::string ClassHeader(const Section& section) {
    const std::string& prefix = section.families.front().prefix;
    // The slash in the pattern makes the whole file name match. Without it "ScrollBar.h" would
    // already match "input/HScrollBar.h", which stands earlier in the table. The loop variable is
    // a string built from each literal because ends_with is a member of std::string.
    for (const std::string header : kClassHeaders)
        if (header.ends_with("/" + prefix + ".h")) return header;
    // Reached when a row was added to Sections but not to kClassHeaders. Files builds all texts
    // before anything is written, so the exception stops --write with the folder still unchanged;
    // main reports it and returns 1.
    throw std::runtime_error("no class header for the section " + prefix);
}

// "button (CORVButton)", from the section's title.
std::string What(const Section& section) {
    // Drops remark lines below the title. For a title of one line find gives npos, and substr then
    // takes the whole string.
    std::string title = section.title.substr(0, section.title.find('\n'));
    title = title.substr(std::string_view("/* ---- ").size());
    // The next " ----" ends the name: in the button's title it is found at position 19, which
    // leaves "button (CORVButton)".
    return title.substr(0, title.find(" ----"));
}

// Used both as the path that Files writes and as the bodies' header given to each source, so the
// two cannot drift apart.
const char* const kBodies = "flat/FlatBodies.h";

std::string SourceName(const Section& section) { return "flat/" + section.families.front().prefix + "Flat.cpp"; }

// Prepares the head comment and leaves the function definitions to the writer in flatgen, which
// gets all of the section's families. The class header's path is looked up twice, once for the
// comment's wording and once for the writer.
std::string Source(const Section& section) {
    const std::string comment =
        "// The flat functions of the " + What(section) + ", declared in include/OrvelleKernelCtrls.h,\n"
        "// written from the method list in " + ClassHeader(section) + " by kernelctrls/flatgen: the build target\n"
        "// kernel_flat_header rewrites this file with the header, and kernel_flat_header_test fails\n"
        "// while either differs. Each converts its arguments (frame/Flat.h), calls its method or its\n"
        "// body written by hand and converts the result; an exception ends in its neutral result.\n";
    // The qualifier selects the writer's function; the one defined here has the same name and
    // would otherwise be found first.
    return flatgen::Source(comment, ClassHeader(section), kBodies, section.families);
}

// The declarations of the bodies written by hand.
std::string Bodies() {
    // This text goes into flat/FlatBodies.h, whose declarations use the C records and types, hence
    // the include of the public header at its end.
    std::string text =
        "#pragma once\n"
        "// The bodies of the flat functions written by hand (the kinds flat_by_hand and\n"
        "// script_flat_by_hand of frame/MethodList.h), declared from the method lists by kernelctrls/flatgen.\n"
        "// Each is defined in its class's source and called by its flat function (flat/<Prefix>Flat.cpp),\n"
        "// which carries the guard; it takes the flat function's C parameters and gives its C result.\n"
        "#include \"OrvelleKernelCtrls.h\"\n";
    // A section whose methods all have generated calls is left out, so its title does not stand
    // above an empty list. When a method list gains its first body written by hand, the section
    // appears here by itself.
    for (const Section& section : Sections())
        if (HasBodiesByHand(section.families))
            text += "\n// " + What(section) + "\n" + BodyDeclarations(section.families);
    return text;
}

// Every file the generator writes, by its path in the kernelctrls folder.
std::vector<std::pair<std::string, std::string>> Files() {
    // Paths are relative and use forward slashes; the callers join them to the folder. WriteAll,
    // CheckAll and Strays all take this same list, so a file added here is written, compared and
    // kept from removal together.
    std::vector<std::pair<std::string, std::string>> files = {{"include/OrvelleKernelCtrls.h", Header()},
                                                              {kBodies, Bodies()}};
    // One source for each section, which with the two headers makes 31 files for the present 29
    // sections.
    for (const Section& section : Sections()) files.emplace_back(SourceName(section), Source(section));
    return files;
}

// ---- the export check's list ----

// Each section's functions as F(name) ..., named by its control's prefix, and all of them.
std::string FunctionList() {
    // Produces macros that take another macro F: whoever includes the result defines F for one
    // name and expands the list with it. It is written to the path given on the command line and
    // is not part of Files, so --check does not compare it.
    std::string text = "/* Written by kernelctrls/flatgen from the method lists: every flat function that\n"
                       " * OrvelleKernelCtrls.h declares, in its order, as F(name). */\n";
    // Collected separately while the sections are walked and appended at the end. It names the
    // section macros instead of repeating their functions, so a name is written in one place only.
    std::string all = "#define ORV_KC_FLAT_FUNCTIONS(F)";
    for (const Section& section : Sections()) {
        const std::string& prefix = section.families.front().prefix;
        // The method lists do not hold these two, so they are put in front here, matching where
        // Header declares them.
        std::vector<std::string> names = {prefix + "_New", prefix + "_Delete"};
        // Each family's own prefix is used: the macro ORV_KC_FLAT_FUNCTIONS_TextList holds
        // TextListCell_ names after the TextList_ ones.
        for (const Family& family : section.families)
            for (const Function& function : family.functions) names.push_back(family.prefix + "_" + function.name);
        text += "#define ORV_KC_FLAT_FUNCTIONS_" + prefix + "(F)";
        // The backslash and line break come before each entry and not after it, so the last name
        // ends without a continuation and the next #define is not drawn into this macro.
        for (const std::string& name : names) text += " \\\n    F(" + name + ")";
        text += "\n";
        all += " \\\n    ORV_KC_FLAT_FUNCTIONS_" + prefix + "(F)";
    }
    return text + all + "\n";
}

// ---- files ----

// The file's folder is made first: not every CMake generator makes a custom command's.
bool Write(const std::string& path, const std::string& text) {
    const std::filesystem::path file_path(path);
    std::error_code made;
    // A bare file name has no parent and needs no folder. The error code keeps a failure from
    // throwing; if the folder is still not there, opening the file fails and is reported below.
    if (file_path.has_parent_path()) std::filesystem::create_directories(file_path.parent_path(), made);
    // Binary mode keeps each "\n" as one byte on platforms that would turn it into two, which the
    // byte comparison in Check depends on. Opening also empties an existing file, so it is
    // rewritten even when its text has not changed.
    std::ofstream file(file_path, std::ios::binary);
    file << text;
    if (!file) std::cerr << "FlatGen: cannot write " << path << "\n";
    // The stream converts to bool only explicitly, hence the cast. A file that could not be opened
    // has put the stream into its failed state, and the caller gets false.
    return static_cast<bool>(file);
}

// 0 when the file holds the text; else 1, with the first line that differs.
int Check(const std::string& path, const std::string& text) {
    // Read in binary as well, so that a file whose line ends were converted to CR LF counts as
    // different and does not pass unseen.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        // A missing file counts as one difference and does not end the run, so CheckAll goes on to
        // name the others.
        std::cerr << path << ": missing\n";
        return 1;
    }
    // The braces matter: with parentheses this line could be parsed as the declaration of a
    // function. The iterators read the file unformatted, so spaces and line breaks are kept.
    const std::string committed{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // This comparison of the whole text alone decides the result; the loop below serves the
    // message.
    if (committed == text) return 0;
    std::istringstream expected(text), actual(committed);
    std::string want, have;
    // Lines are counted from 1, so that the printed path:line can be opened in an editor.
    for (int line = 1;; ++line) {
        const bool more = static_cast<bool>(std::getline(expected, want));
        const bool held = static_cast<bool>(std::getline(actual, have));
        if (!more && !held) break;
        // Comparing the strings is not enough when one text is longer: if the expected text has
        // one more blank line at its end, both strings are empty there and only more != held shows
        // the difference.
        if (want != have || more != held) {
            std::cerr << path << ":" << line << ": differs from what the method lists give\n  expected: " << want
                      << "\n  found:    " << have << "\n";
            break;
        }
    }
    return 1;
}

// The files in flat/ that the generator does not write (a class's that is gone).
std::vector<std::filesystem::path> Strays(const std::filesystem::path& folder,
                                          const std::vector<std::pair<std::string, std::string>>& files) {
    // The paths are joined to the folder as it was given, and the directory iterator below builds
    // its entries from that same folder, so both sides are spelled alike whether it is relative or
    // absolute. Paths compare by their elements, not by the kind of separator.
    std::set<std::filesystem::path> written;
    for (const auto& [path, text] : files) written.insert(folder / path);
    std::vector<std::filesystem::path> strays;
    std::error_code listed;
    // With the error code a flat/ folder that does not exist yet gives an empty listing instead of
    // an exception, so the first --write into a new folder works. Only the direct entries of flat/
    // are looked at.
    for (const auto& entry : std::filesystem::directory_iterator(folder / "flat", listed))
        if (!written.count(entry.path())) strays.push_back(entry.path());
    return strays;
}

// Brings the folder to exactly what Files describes. A file written by hand must not be kept in
// flat/, because whatever the list does not name there is deleted.
int WriteAll(const std::filesystem::path& folder) {
    // All texts are finished before the first removal or write, so an error while they are built
    // leaves the folder as it was.
    const auto files = Files();
    // Strays hands back a finished list, so nothing is removed while the directory is being
    // iterated. A removal that fails throws and is reported by main.
    for (const std::filesystem::path& stray : Strays(folder, files)) std::filesystem::remove(stray);
    // Stops at the first file that cannot be written; those before it already hold their new text,
    // and another run writes them all again.
    for (const auto& [path, text] : files)
        if (!Write((folder / path).string(), text)) return 1;
    return 0;
}

// Changes nothing on disk. It does not stop at the first difference, so one run names every file
// that differs, is missing or should not be there.
int CheckAll(const std::filesystem::path& folder) {
    const auto files = Files();
    int differing = 0;
    // Check returns 0 or 1, so the sum is the number of files that differ.
    for (const auto& [path, text] : files) differing += Check((folder / path).string(), text);
    for (const std::filesystem::path& stray : Strays(folder, files)) {
        std::cerr << stray.string() << ": not written from the method lists\n";
        // A leftover source fails the check even when all expected files match; this is how a
        // control dropped from Sections is noticed.
        ++differing;
    }
    if (differing) std::cerr << "build the target kernel_flat_header to rewrite them\n";
    // The count is reduced to 1 because it becomes the exit code, of which many systems keep only
    // the low 8 bits: 256 differences would otherwise read as success.
    return differing ? 1 : 0;
}

}  // namespace

// Exit codes: 0 for success, 1 for a difference or a failure, 2 for a wrong command line. The try
// around the body also turns errors thrown by the generator or the file system into a message and
// a 1.
int main(int argc, char** argv) try {
    // Any other number of arguments leaves the mode empty, so none of the branches is taken and
    // argv[2] is read only when it exists.
    const std::string mode = argc == 3 ? argv[1] : "";
    if (mode == "--write") return WriteAll(argv[2]);
    if (mode == "--check") return CheckAll(argv[2]);
    // Write reports success as true, which has to be turned into the exit code 0.
    if (mode == "--functions") return Write(argv[2], FunctionList()) ? 0 : 1;
    std::cerr << "usage: FlatGen --write|--check <kernelctrls folder> | --functions <file>\n";
    // Also reached for an unknown mode with the right number of arguments.
    return 2;
} catch (const std::exception& error) {
    std::cerr << "FlatGen: " << error.what() << "\n";
    return 1;
}
