#pragma once
// The desktop's own message boxes and file, folder and colour dialogs, in a module of their own
// (libOrvWinGtk.so, linked to GTK 3) that the stand-in loads the first time such a dialog is
// shown on a display: a process without a display never loads GTK. This header is the whole
// interface between the two; it is plain C so that the module's two sides agree on it whatever
// compiles them. Texts are UTF-8, paths Linux paths.
#include <stddef.h>
#include <stdint.h>

extern "C" {

enum OrvGtkFileKind { ORV_GTK_OPEN = 0, ORV_GTK_SAVE = 1, ORV_GTK_FOLDER = 2 };

struct OrvGtkFilter {
    const char* name;      // "gltf Files (*.gltf)"
    const char* patterns;  // "*.gltf" or "*.a;*.b"
};

// Called about every 10 ms while a dialog is open, on the thread that shows it, so that the
// owner's windows keep being drawn (their last pictures presented again when exposed).
typedef void (*OrvGtkTick)(void* context);

struct OrvGtkFileRequest {
    int kind;             // OrvGtkFileKind
    const char* title;    // the dialog's title
    uint64_t ownerWindow;  // the owner's X11 window, 0 for none (or not on X11)
    const OrvGtkFilter* filters;
    int filterCount;
    int filterIndex;  // the filter chosen at first, from 0; out of range: the first
    const char* initialFolder;  // null or empty: the chooser's own choice
    const char* initialName;    // a save dialog's name, or a file to select; null or empty: none
    int confirmOverwrite;       // a save dialog asks before replacing a file
    OrvGtkTick tick;
    void* tickContext;
};

struct OrvGtkColorRequest {
    const char* title;
    uint64_t ownerWindow;
    uint32_t initialRgb;  // 0x00RRGGBB
    int showEditor;       // open on the editor (a colour plane and a "#rrggbb" entry)
    OrvGtkTick tick;
    void* tickContext;
};

enum OrvGtkMessageKind {
    ORV_GTK_INFORMATION = 0,
    ORV_GTK_WARNING = 1,
    ORV_GTK_QUESTION = 2,
    ORV_GTK_ERROR = 3,
    ORV_GTK_PLAIN = 4  // no icon
};

struct OrvGtkButton {
    int id;             // what the box answers when the button is chosen
    const char* label;  // "是(Y)": a letter in brackets is the button's access key
};

struct OrvGtkMessageRequest {
    const char* title;
    const char* text;
    int kind;  // OrvGtkMessageKind: the icon shown
    uint64_t ownerWindow;
    const OrvGtkButton* buttons;
    int buttonCount;
    int returnId;  // the button that Enter chooses, focused at first
    int escapeId;  // the answer of Escape and of the window's close
    OrvGtkTick tick;
    void* tickContext;
};

// 1: chosen (*path is the chosen path, to be freed with orv_gtk_free); 0: cancelled;
// -1: no dialog could be shown.
typedef int (*OrvGtkFileDialog)(const OrvGtkFileRequest* request, char** path);
// 1: chosen (*rgb 0x00RRGGBB); 0: cancelled; -1: no dialog could be shown.
typedef int (*OrvGtkColorDialog)(const OrvGtkColorRequest* request, uint32_t* rgb);
// The id of the button chosen (or escapeId); -1: no box could be shown.
typedef int (*OrvGtkMessageBox)(const OrvGtkMessageRequest* request);
typedef void (*OrvGtkFree)(char* text);
// The language of GTK's own labels from now on ("zh_CN"), before a box or dialog is shown.
typedef void (*OrvGtkSetLanguage)(const char* language);
// Whether the file, by its name and its first bytes (head, size of them), is a document that the
// desktop's handler may open: 1, or 0 for a program, a launcher or a script (docs/win.md, "Shell
// execution"). Only GIO is used: no display is needed.
typedef int (*OrvGtkIsDocument)(const char* path, const unsigned char* head, size_t size);

}  // extern "C"

// The module's exported names.
#define ORV_GTK_FILE_DIALOG "orv_gtk_file_dialog"
#define ORV_GTK_COLOR_DIALOG "orv_gtk_color_dialog"
#define ORV_GTK_MESSAGE_BOX "orv_gtk_message_box"
#define ORV_GTK_FREE "orv_gtk_free"
#define ORV_GTK_SET_LANGUAGE "orv_gtk_set_language"
#define ORV_GTK_IS_DOCUMENT "orv_gtk_is_document"
#define ORV_GTK_MODULE "libOrvWinGtk.so"
