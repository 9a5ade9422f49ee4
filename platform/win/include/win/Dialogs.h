#pragma once
// Message boxes and the common dialogs (colour, file open and save, folder browser) with Windows
// semantics (docs/win.md, "Message boxes and dialogs"). With a display a message box is a real
// box (SDL's) and the common dialogs are the desktop's own (GTK's choosers, loaded then). A queued
// answer of win/Automation.h comes first, display or not; without a display and without an
// answer a box or dialog gives its cancel answer. Each one is recorded. Before all of that, the
// calling thread's prompt scopes (win/Prompts.h) may refuse it.
#include <cstdint>

#include "orv/Export.h"
#include "win/Types.h"

namespace win {

// ---- message boxes ----
constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_OKCANCEL = 0x00000001;
constexpr UINT MB_YESNOCANCEL = 0x00000003;
constexpr UINT MB_YESNO = 0x00000004;
constexpr UINT MB_ICONERROR = 0x00000010;
constexpr UINT MB_ICONQUESTION = 0x00000020;
constexpr UINT MB_ICONWARNING = 0x00000030;
constexpr UINT MB_ICONINFORMATION = 0x00000040;
constexpr UINT MB_DEFBUTTON1 = 0x00000000;
constexpr UINT MB_DEFBUTTON2 = 0x00000100;
constexpr UINT MB_DEFBUTTON3 = 0x00000200;
constexpr UINT MB_TYPEMASK = 0x0000000F;
constexpr UINT MB_ICONMASK = 0x000000F0;
constexpr UINT MB_DEFMASK = 0x00000F00;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Shows the text with the buttons of type (MB_OK, MB_OKCANCEL, MB_YESNO, MB_YESNOCANCEL), the icon
// of MB_ICON* and the default button of MB_DEFBUTTON* (else the first), and
// returns the button chosen. A null or empty caption is the application's title (AfxGetAppName:
// the executable's file name without extension unless the application object names one). The
// answer without a chooser: IDOK for MB_OK, IDNO for MB_YESNO, IDCANCEL otherwise.
ORV_EXPORT int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);

// ---- colour dialog ----
constexpr DWORD CC_RGBINIT = 0x00000001;
constexpr DWORD CC_FULLOPEN = 0x00000002;
constexpr DWORD CC_ANYCOLOR = 0x00000100;

struct CHOOSECOLORW {
    DWORD lStructSize;
    HWND hwndOwner;
    HWND hInstance;
    COLORREF rgbResult;  // in: the starting colour with CC_RGBINIT (black without); out: the chosen one
    COLORREF* lpCustColors;
    DWORD Flags;
    LPARAM lCustData;
    void* lpfnHook;
    LPCWSTR lpTemplateName;
};
// TRUE with rgbResult set when a colour is chosen; FALSE when cancelled.
ORV_EXPORT BOOL ChooseColorW(CHOOSECOLORW* choose);

// ---- file-open dialog ----
constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_EXPLORER = 0x00080000;
constexpr DWORD FNERR_BUFFERTOOSMALL = 0x3003;

struct OPENFILENAMEW {
    DWORD lStructSize;
    HWND hwndOwner;
    HINSTANCE hInstance;
    LPCWSTR lpstrFilter;  // pairs of NUL-ended texts (description, patterns), ended by one more NUL
    LPWSTR lpstrCustomFilter;
    DWORD nMaxCustFilter;
    DWORD nFilterIndex;
    LPWSTR lpstrFile;  // in: the initial name; out: the chosen full path
    DWORD nMaxFile;
    LPWSTR lpstrFileTitle;  // out, when given: the file name alone
    DWORD nMaxFileTitle;
    LPCWSTR lpstrInitialDir;
    LPCWSTR lpstrTitle;
    DWORD Flags;
    WORD nFileOffset;
    WORD nFileExtension;
    LPCWSTR lpstrDefExt;
    LPARAM lCustData;
    void* lpfnHook;
    LPCWSTR lpTemplateName;
};
// TRUE with the chosen full path (the Windows way) in lpstrFile. FALSE when cancelled, or when
// the path does not fit in nMaxFile units (CommDlgExtendedError gives FNERR_BUFFERTOOSMALL).
ORV_EXPORT BOOL GetOpenFileNameW(OPENFILENAMEW* open);
// The same for a file to save: the desktop's dialog asks before replacing a file with
// OFN_OVERWRITEPROMPT and adds lpstrDefExt to a name without an extension.
ORV_EXPORT BOOL GetSaveFileNameW(OPENFILENAMEW* save);
// The error of the last common dialog of the thread; 0 after a cancel or success.
ORV_EXPORT DWORD CommDlgExtendedError();

// ---- folder browser ----
constexpr UINT BIF_RETURNONLYFSDIRS = 0x00000001;
constexpr UINT BIF_EDITBOX = 0x00000010;
constexpr UINT BIF_NEWDIALOGSTYLE = 0x00000040;
constexpr UINT BIF_USENEWUI = BIF_NEWDIALOGSTYLE | BIF_EDITBOX;

struct ITEMIDLIST;  // opaque: an item of the shell's name space
typedef ITEMIDLIST* PIDLIST_ABSOLUTE;
typedef const ITEMIDLIST* PCIDLIST_ABSOLUTE;

struct BROWSEINFOW {
    HWND hwndOwner;
    PCIDLIST_ABSOLUTE pidlRoot;  // null: the desktop
    LPWSTR pszDisplayName;      // out, when given (MAX_PATH units): the chosen folder's name
    LPCWSTR lpszTitle;
    UINT ulFlags;
    void* lpfn;
    LPARAM lParam;
    int iImage;
};
// The chosen folder as an item (free it with CoTaskMemFree), or null when cancelled.
ORV_EXPORT PIDLIST_ABSOLUTE SHBrowseForFolderW(BROWSEINFOW* browse);
// The item's file-system path, the Windows way, into path (MAX_PATH units). FALSE when the item
// has no file-system path or the path does not fit.
ORV_EXPORT BOOL SHGetPathFromIDListW(PCIDLIST_ABSOLUTE item, LPWSTR path);
ORV_EXPORT void CoTaskMemFree(void* memory);

}  // namespace win
