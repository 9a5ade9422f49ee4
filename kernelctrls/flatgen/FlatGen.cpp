// Writes the kernel plug-in's public C header, include/OrvelleKernelCtrls.h, from the classes'
// method lists (frame/MethodList.h), and the export check's list of its flat functions. Each
// list is expanded with ORV_KC_FLAT_ONLY: the functions' names come stringised from the list and
// their C types from the forms of frame/Flat.h, spelt by CNameOf below, so the header declares
// exactly what the plug-in defines. The header's text around the declarations (its prologue, the
// sections' titles and remarks) is kept here.
//
//   FlatGen --write <header>       writes the header
//   FlatGen --check <header>       fails, naming the first line that differs, unless the file is
//                                  the header, byte for byte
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

namespace {

// ---- the C spelling of the flat functions' types ----

// A C type that the header cannot spell does not compile here.
template <class T>
struct CNameOf;
#define FLATGEN_C_NAME(Type, Spelling)                     \
    template <>                                            \
    struct CNameOf<Type> {                                 \
        static constexpr std::string_view text = Spelling; \
    };
FLATGEN_C_NAME(void, "void")
FLATGEN_C_NAME(int32_t, "int32_t")
FLATGEN_C_NAME(uint64_t, "uint64_t")
FLATGEN_C_NAME(double, "double")
FLATGEN_C_NAME(ORVColor, "ORVColor")
FLATGEN_C_NAME(ORVStrRecord, "ORVStrRecord")
FLATGEN_C_NAME(ORVOutStrRecord, "ORVOutStrRecord")
FLATGEN_C_NAME(ORVArrayRecord, "ORVArrayRecord")
FLATGEN_C_NAME(ORV::ORVJSObject, "ORVEngineHandle")
FLATGEN_C_NAME(tagRow, "tagRow")
// The objects the header declares opaque: each control class and the records they hand out.
#define FLATGEN_OBJECT(Class) FLATGEN_C_NAME(Class, #Class)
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

// "const ORVStrRecord*", "int32_t", ...
template <class T>
std::string CName() {
    if constexpr (std::is_pointer_v<T>) return CName<std::remove_pointer_t<T>>() + "*";
    else if constexpr (std::is_const_v<T>) return "const " + CName<std::remove_const_t<T>>();
    else return std::string(CNameOf<T>::text);
}

// ---- a list's flat functions ----

struct Parameter {
    std::string type;
    std::string name;
};

struct Function {
    std::string name;
    std::string result;
    std::vector<Parameter> parameters;
    std::optional<Parameter> record;  // the output record, the last parameter
};

// One entry of a list as a Function (ORV_KC_FLAT_ONLY names only the flat functions).
#define ORV_KC_FLAT_ENTRY(result, name, ...)                                    \
    Function{#name, CName<ORV_KC_C_RESULT(result)>(),                          \
             {__VA_OPT__(ORV_KC_EACH(FLATGEN_PARAMETER, __VA_ARGS__))},       \
             ORV_KC_CAT(FLATGEN_RECORD_, ORV_KC_HAS_RECORD(result))(result)},
#define FLATGEN_PARAMETER(parameter) \
    Parameter { CName<ORV_KC_C_TYPE(parameter)>(), ORV_KC_STRING(ORV_KC_PARAMETER_NAME(parameter)) }
#define FLATGEN_RECORD_(result) std::nullopt
#define FLATGEN_RECORD_1(result) \
    Parameter { CName<ORV_KC_C_RECORD_TYPE(result)>(), ORV_KC_STRING(ORV_KC_RECORD_NAME(result)) }

// The flat functions of one class, Prefix_Name(Class* object, ...).
struct Family {
    std::string prefix;
    std::string objectType;
    std::string object;  // the name of the object parameter
    std::vector<Function> functions;
};

template <class Class>
Family FamilyOf(std::string prefix, std::string object, std::vector<Function> functions) {
    return {std::move(prefix), CName<Class*>(), std::move(object), std::move(functions)};
}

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
    std::vector<std::string> objects;
    std::vector<Family> families;
    std::string types = {};  // declarations of other types the functions take
};

#define FLATGEN_FUNCTIONS(list) {list(ORV_KC_FLAT_ONLY)}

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
          FamilyOf<CCellData>("TextListCell", "cell", FLATGEN_FUNCTIONS(ORV_KC_CELLDATA_METHODS))},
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
         {FamilyOf<CORVDataGrid>("DataGrid", "grid", FLATGEN_FUNCTIONS(ORV_KC_DATAGRID_METHODS))}},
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

// A function whose object parameter has another name than its family's.
const std::map<std::string, std::string, std::less<>> kObjectNames = {{"DataGrid_Compare", "ignored"}};

// ---- the header ----


std::string Declaration(const Family& family, const Function& function) {
    const std::string name = family.prefix + "_" + function.name;
    const auto renamed = kObjectNames.find(name);
    std::string line = "ORVKC_API " + function.result + " " + name + "(" + family.objectType + " " +
                       (renamed != kObjectNames.end() ? renamed->second : family.object);
    for (const Parameter& parameter : function.parameters) line += ", " + parameter.type + " " + parameter.name;
    if (function.record) line += ", " + function.record->type + " " + function.record->name;
    return line + ");\n";
}

std::string Header() {
    std::string text = kPrologue;
    for (const Section& section : Sections()) {
        text += "\n" + section.title + "\n\n";
        for (const std::string& object : section.objects) text += "ORVKC_OBJECT(" + object + ")\n";
        text += section.types;
        const Family& control = section.families.front();
        text += "ORVKC_API " + control.objectType + " " + control.prefix + "_New(ORVEngineHandle* handle);\n";
        text += "ORVKC_API void " + control.prefix + "_Delete(void* " + control.object + ");\n";
        for (const Family& family : section.families)
            for (const Function& function : family.functions) {
                const auto remark = kRemarks.find(family.prefix + "_" + function.name);
                if (remark != kRemarks.end()) text += remark->second + "\n";
                text += Declaration(family, function);
            }
    }
    return text + kEpilogue;
}

// ---- the export check's list ----

// Each section's functions as F(name) ..., named by its control's prefix, and all of them.
std::string FunctionList() {
    std::string text = "/* Written by kernelctrls/flatgen from the method lists: every flat function that\n"
                       " * OrvelleKernelCtrls.h declares, in its order, as F(name). */\n";
    std::string all = "#define ORV_KC_FLAT_FUNCTIONS(F)";
    for (const Section& section : Sections()) {
        const std::string& prefix = section.families.front().prefix;
        std::vector<std::string> names = {prefix + "_New", prefix + "_Delete"};
        for (const Family& family : section.families)
            for (const Function& function : family.functions) names.push_back(family.prefix + "_" + function.name);
        text += "#define ORV_KC_FLAT_FUNCTIONS_" + prefix + "(F)";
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
    if (file_path.has_parent_path()) std::filesystem::create_directories(file_path.parent_path(), made);
    std::ofstream file(file_path, std::ios::binary);
    file << text;
    if (!file) std::cerr << "FlatGen: cannot write " << path << "\n";
    return static_cast<bool>(file);
}

// 0 when the file holds the text; else 1, with the first line that differs.
int Check(const std::string& path, const std::string& text) {
    std::ifstream file(path, std::ios::binary);
    const std::string committed{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (committed == text) return 0;
    std::istringstream expected(text), actual(committed);
    std::string want, have;
    for (int line = 1;; ++line) {
        const bool more = static_cast<bool>(std::getline(expected, want));
        const bool held = static_cast<bool>(std::getline(actual, have));
        if (!more && !held) break;
        if (want != have || more != held) {
            std::cerr << path << ":" << line << ": differs from what the method lists give\n  expected: " << want
                      << "\n  found:    " << have << "\n";
            break;
        }
    }
    std::cerr << "build the target kernel_flat_header to rewrite it\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc == 3 ? argv[1] : "";
    if (mode == "--write") return Write(argv[2], Header()) ? 0 : 1;
    if (mode == "--check") return Check(argv[2], Header());
    if (mode == "--functions") return Write(argv[2], FunctionList()) ? 0 : 1;
    std::cerr << "usage: FlatGen --write|--check|--functions <file>\n";
    return 2;
}
