#pragma once
// The desktop's own file, folder and colour dialogs, in a module of their own
// (libOrvWinGtk.so, linked to GTK 3) that the stand-in loads the first time such a dialog is
// shown on a display: a process without a display never loads GTK. This header is the whole
// interface between the two; it is plain C so that the module's two sides agree on it whatever
// compiles them. Texts are UTF-8, paths Linux paths.
#include <stdint.h>

extern "C" {

enum OrvDesktopFileKind { ORV_DESKTOP_OPEN = 0, ORV_DESKTOP_SAVE = 1, ORV_DESKTOP_FOLDER = 2 };

struct OrvDesktopFilter {
    const char* name;      // "gltf Files (*.gltf)"
    const char* patterns;  // "*.gltf" or "*.a;*.b"
};

// Called about every 10 ms while a dialog is open, on the thread that shows it, so that the
// owner's windows keep being drawn (their last pictures presented again when exposed).
typedef void (*OrvDesktopTick)(void* context);

struct OrvDesktopFileRequest {
    int kind;             // OrvDesktopFileKind
    const char* title;    // the dialog's title
    uint64_t ownerWindow;  // the owner's X11 window, 0 for none (or not on X11)
    const OrvDesktopFilter* filters;
    int filterCount;
    int filterIndex;  // the filter chosen at first, from 0; out of range: the first
    const char* initialFolder;  // null or empty: the chooser's own choice
    const char* initialName;    // a save dialog's name, or a file to select; null or empty: none
    int confirmOverwrite;       // a save dialog asks before replacing a file
    OrvDesktopTick tick;
    void* tickContext;
};

struct OrvDesktopColorRequest {
    const char* title;
    uint64_t ownerWindow;
    uint32_t initialRgb;  // 0x00RRGGBB
    int showEditor;       // open on the editor (a colour plane and a "#rrggbb" entry)
    OrvDesktopTick tick;
    void* tickContext;
};

// 1: chosen (*path is the chosen path, to be freed with orv_desktop_free); 0: cancelled;
// -1: no dialog could be shown.
typedef int (*OrvDesktopFileDialog)(const OrvDesktopFileRequest* request, char** path);
// 1: chosen (*rgb 0x00RRGGBB); 0: cancelled; -1: no dialog could be shown.
typedef int (*OrvDesktopColorDialog)(const OrvDesktopColorRequest* request, uint32_t* rgb);
typedef void (*OrvDesktopFree)(char* text);

}  // extern "C"

// The module's exported names.
#define ORV_DESKTOP_FILE_DIALOG "orv_desktop_file_dialog"
#define ORV_DESKTOP_COLOR_DIALOG "orv_desktop_color_dialog"
#define ORV_DESKTOP_FREE "orv_desktop_free"
#define ORV_DESKTOP_MODULE "libOrvWinGtk.so"
