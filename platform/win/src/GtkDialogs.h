#pragma once
// GTK's message boxes and file, folder and colour dialogs, the desktop's own, through the module
// of GtkModule.h: used on a display when no automation answer waits. Each is modal to its owner,
// whose last pictures keep being shown while it is open. (SDL's message box, where the module
// cannot start, is the display backend's: NativeMessageBox in Windows.h.)
#include <string>
#include <utility>
#include <vector>

#include "GtkModule.h"
#include "win/Types.h"

namespace win {

enum class GtkAnswer { Chosen, Cancelled, Unavailable };

struct GtkFileRequest {
    int kind = ORV_GTK_OPEN;  // OrvGtkFileKind
    HWND owner = nullptr;
    std::string title;
    std::vector<std::pair<std::string, std::string>> filters;  // (name, patterns) in UTF-8
    int filterIndex = 0;  // from 0
    std::string initialFolder;  // Linux paths
    std::string initialName;
    bool confirmOverwrite = false;
};

struct GtkMessageRequest {
    HWND owner = nullptr;
    std::u16string caption;
    std::u16string text;
    int kind = ORV_GTK_INFORMATION;  // OrvGtkMessageKind
    std::vector<std::pair<int, std::u16string>> buttons;  // id, label
    int returnId = 0;
    int escapeId = 0;
};

// Unavailable without a display, or when the module or GTK cannot start.
GtkAnswer ShowGtkFileDialog(const GtkFileRequest& request, std::string& path);
GtkAnswer ShowGtkColorDialog(HWND owner, const std::string& title, COLORREF initial, bool showEditor,
                             COLORREF& chosen);
// Chosen with the id of the button chosen (or of Escape).
GtkAnswer ShowGtkMessageBox(const GtkMessageRequest& request, int& chosen);

// Whether the file (a Linux path; head its first bytes) is a document that the desktop's handler
// may open, as GIO tells its content type; false for a program, a launcher or a script, and when
// the module cannot be loaded (nothing that cannot be told is handed over). Needs no display.
bool GtkIsDocument(const std::string& path, const std::string& head);

}  // namespace win
