// Message boxes and the common dialogs, answered as DialogAnswers.h gives.
#include "win/Dialogs.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>

#include "DialogAnswers.h"
#include "GtkDialogs.h"
#include "Utf.h"
#include "Windows.h"
#include "win/App.h"
#include "win/Path.h"

namespace win {

struct ITEMIDLIST {
    std::u16string path;  // the Windows way
};

namespace {

using automation::DialogKind;
using automation::ShownDialog;

struct Answer {
    bool cancel = false;
    int result = 0;
    std::u16string path;                   // a Windows or Linux path in UTF-16
    std::optional<std::string> linuxPath;  // or a Linux path's bytes, as the desktop's dialog gives one
    COLORREF color = 0;
};

struct Automation {
    std::mutex mutex;
    std::map<DialogKind, std::deque<Answer>> queues;
    std::vector<ShownDialog> shown;
    std::set<const ITEMIDLIST*> items;
};

Automation& TheAutomation() {
    static Automation automation;
    return automation;
}

std::optional<Answer> TakeAnswer(DialogKind kind) {
    Automation& automation = TheAutomation();
    std::lock_guard lock(automation.mutex);
    std::deque<Answer>& queue = automation.queues[kind];
    if (queue.empty()) return std::nullopt;
    Answer answer = std::move(queue.front());
    queue.pop_front();
    return answer;
}

void Queue(DialogKind kind, Answer answer) {
    Automation& automation = TheAutomation();
    std::lock_guard lock(automation.mutex);
    automation.queues[kind].push_back(std::move(answer));
}

void Record(ShownDialog shown) {
    Automation& automation = TheAutomation();
    std::lock_guard lock(automation.mutex);
    automation.shown.push_back(std::move(shown));
}

ShownDialog Shown(DialogKind kind, HWND owner) {
    ShownDialog shown{};
    shown.kind = kind;
    shown.owner = owner;
    return shown;
}

thread_local DWORD t_commonDialogError = 0;

// The desktop dialogs' titles when the caller gives none: those of the Windows dialogs.
constexpr const char* kOpenTitle = "打开";
constexpr const char* kSaveTitle = "另存为";
constexpr const char* kFolderTitle = "浏览文件夹";
constexpr const char* kColorTitle = "颜色";

// Shown instead of handing over a chosen name that the application could not reach.
constexpr char16_t kUnusableName[] = u"文件名无效：所选的文件或文件夹无法使用，请重新选择。";

// How a file or folder dialog ended: a Linux path chosen, cancelled, or a name chosen that no
// Linux path stands for.
enum class Choice { Path, Cancelled, Unusable };

// The Linux path that an automation answer names.
Choice AnswerPath(const Answer& answer, std::string& path) {
    if (answer.cancel) return Choice::Cancelled;
    if (answer.linuxPath) {
        path = *answer.linuxPath;
    } else {
        if (!HasLinuxPath(answer.path)) return Choice::Unusable;
        path = ToLinuxPath(answer.path);
    }
    return path.empty() ? Choice::Cancelled : Choice::Path;
}

// The chosen path as the application gets it: absolute, "." and ".." resolved, the Windows way
// ("/tmp/a" gives "C:\tmp\a"). None when that path would not lead back to the same Linux path,
// so that the application never reads or writes another file than the one chosen.
std::optional<std::u16string> PathForApplication(const std::string& chosen) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(chosen, error);
    const std::string linux = (error ? std::filesystem::path(chosen) : absolute).lexically_normal().string();
    std::u16string windows = ToWindowsPath(linux);
    if (ToLinuxPath(windows) != linux) return std::nullopt;
    return windows;
}

// The path for the application, or none after telling the user that the name cannot be used
// (the dialog then counts as cancelled).
std::optional<std::u16string> HandOver(Choice choice, const std::string& chosen, HWND owner) {
    if (choice == Choice::Cancelled) return std::nullopt;
    std::optional<std::u16string> path = choice == Choice::Path ? PathForApplication(chosen) : std::nullopt;
    if (!path) MessageBoxW(owner, kUnusableName, nullptr, MB_OK | MB_ICONWARNING);
    return path;
}

// "a\0b\0c\0d\0\0" -> {"a", "b", "c", "d"}.
std::vector<std::u16string> FilterPairs(LPCWSTR filter) {
    std::vector<std::u16string> parts;
    for (const char16_t* p = filter; p && *p; p += parts.back().size() + 1) parts.emplace_back(p);
    return parts;
}

std::vector<std::pair<int, std::u16string>> MessageBoxButtons(UINT type, int& cancelId) {
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        cancelId = IDCANCEL;
        return {{IDOK, u"确定"}, {IDCANCEL, u"取消"}};
    case MB_YESNO:
        cancelId = IDNO;
        return {{IDYES, u"是(Y)"}, {IDNO, u"否(N)"}};
    case MB_YESNOCANCEL:
        cancelId = IDCANCEL;
        return {{IDYES, u"是(Y)"}, {IDNO, u"否(N)"}, {IDCANCEL, u"取消"}};
    default:
        cancelId = IDOK;
        return {{IDOK, u"确定"}};
    }
}

int MessageKind(UINT type) {
    switch (type & MB_ICONMASK) {
    case MB_ICONERROR: return ORV_GTK_ERROR;
    case MB_ICONWARNING: return ORV_GTK_WARNING;
    case MB_ICONQUESTION: return ORV_GTK_QUESTION;
    case MB_ICONINFORMATION: return ORV_GTK_INFORMATION;
    default: return ORV_GTK_PLAIN;
    }
}

// The desktop's message box (GTK); SDL's where the GTK module cannot start. The id chosen, or -1.
int MessageBoxOnDisplay(const BoxRequest& request) {
    GtkMessageRequest gtk;
    gtk.owner = request.owner;
    gtk.caption = request.caption;
    gtk.text = request.text;
    gtk.kind = request.kind == DialogKind::MessageBox ? MessageKind(request.type) : ORV_GTK_PLAIN;
    gtk.buttons = request.buttons;
    gtk.returnId = request.returnId;
    gtk.escapeId = request.cancelId;
    int chosen = -1;
    if (ShowGtkMessageBox(gtk, chosen) != GtkAnswer::Unavailable) return chosen;
    chosen = NativeMessageBox(request.caption, request.text, request.buttons, request.returnId, request.cancelId);
    EndNativeModal();
    return chosen;
}

// The button that Enter chooses: MB_DEFBUTTON2 and MB_DEFBUTTON3 name the second and third.
int DefaultButton(UINT type, const std::vector<std::pair<int, std::u16string>>& buttons) {
    const size_t index = ((type & MB_DEFMASK) >> 8) < buttons.size() ? (type & MB_DEFMASK) >> 8 : 0;
    return buttons[index].first;
}

}  // namespace

int AskBox(const BoxRequest& request) {
    ShownDialog shown = Shown(request.kind, request.owner);
    shown.caption = request.caption;
    shown.text = request.text;
    shown.type = request.type;
    for (const auto& button : request.buttons) shown.buttons.push_back(button.second);
    const auto isButton = [&](int id) {
        return id == request.cancelId ||
               std::any_of(request.buttons.begin(), request.buttons.end(), [&](const auto& b) { return b.first == id; });
    };
    int result = request.cancelId;
    if (std::optional<Answer> answer = TakeAnswer(request.kind)) {
        shown.automated = true;
        // An answer that the box has no button for gives the cancel answer.
        if (!answer->cancel && isButton(answer->result)) result = answer->result;
    } else if (DisplayInUse()) {
        const int chosen = MessageBoxOnDisplay(request);
        if (chosen >= 0 && isButton(chosen)) result = chosen;
    }
    shown.result = result;
    Record(std::move(shown));
    return result;
}

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
    BoxRequest request{DialogKind::MessageBox, owner, {}, std::u16string(View(text)), type, {}, 0, 0};
    request.caption = caption && *caption ? std::u16string(caption) : std::u16string(View(AfxGetAppName()));
    request.buttons = MessageBoxButtons(type, request.cancelId);
    request.returnId = DefaultButton(type, request.buttons);
    return AdmitPrompt(DialogKind::MessageBox) ? AskBox(request) : request.cancelId;
}

BOOL ChooseColorW(CHOOSECOLORW* choose) {
    t_commonDialogError = 0;
    if (!choose || !AdmitPrompt(DialogKind::ColorDialog)) return FALSE;
    ShownDialog shown = Shown(DialogKind::ColorDialog, choose->hwndOwner);
    shown.flags = choose->Flags;
    shown.initialColor = (choose->Flags & CC_RGBINIT) ? choose->rgbResult : 0;
    shown.result = IDCANCEL;
    std::optional<Answer> answer = TakeAnswer(DialogKind::ColorDialog);
    shown.automated = answer.has_value();
    COLORREF chosen = 0;
    bool accepted = answer && !answer->cancel;
    if (accepted) {
        chosen = answer->color;
    } else if (!answer) {
        accepted = ShowGtkColorDialog(choose->hwndOwner, kColorTitle, shown.initialColor & 0x00FFFFFF, (choose->Flags & CC_FULLOPEN) != 0,
                                     chosen) == GtkAnswer::Chosen;
    }
    if (accepted) {
        shown.result = IDOK;
        shown.color = chosen & 0x00FFFFFF;
        choose->rgbResult = shown.color;
    }
    Record(shown);
    return shown.result == IDOK ? TRUE : FALSE;
}

namespace {

// What the desktop's file dialog is asked: the Windows request in Linux terms.
GtkFileRequest GtkFileRequestOf(const OPENFILENAMEW& open, bool save) {
    GtkFileRequest request;
    request.kind = save ? ORV_GTK_SAVE : ORV_GTK_OPEN;
    request.owner = open.hwndOwner;
    request.title = open.lpstrTitle && *open.lpstrTitle ? Utf16ToUtf8(open.lpstrTitle) : (save ? kSaveTitle : kOpenTitle);
    const std::vector<std::u16string> parts = FilterPairs(open.lpstrFilter);
    for (size_t i = 0; i + 1 < parts.size(); i += 2) request.filters.emplace_back(Utf16ToUtf8(parts[i]), Utf16ToUtf8(parts[i + 1]));
    // nFilterIndex counts from 1; 0 is the custom filter, which the chooser does not have.
    request.filterIndex = open.nFilterIndex > 0 ? static_cast<int>(open.nFilterIndex) - 1 : 0;
    if (open.lpstrInitialDir && *open.lpstrInitialDir) request.initialFolder = ToLinuxPath(open.lpstrInitialDir);
    if (open.lpstrFile && open.nMaxFile > 0) {
        const std::u16string initial(open.lpstrFile, std::find(open.lpstrFile, open.lpstrFile + open.nMaxFile, u'\0'));
        if (!initial.empty()) request.initialName = ToLinuxPath(initial);
    }
    request.confirmOverwrite = save && (open.Flags & OFN_OVERWRITEPROMPT);
    return request;
}

// A name saved without an extension gets the default one, as Windows gives it.
std::string WithDefaultExtension(std::string path, LPCWSTR extension) {
    if (!extension || !*extension) return path;
    const size_t name = path.rfind('/') + 1;  // npos + 1 is 0
    if (path.find('.', name) == std::string::npos) path += "." + Utf16ToUtf8(extension);
    return path;
}

// The chosen Linux path, from the automation queue or the desktop's dialog. A save dialog's name
// from the desktop (or answered as the desktop would) gets the default extension.
Choice ChooseFileName(const OPENFILENAMEW& open, bool save, ShownDialog& shown, std::string& chosen) {
    bool fromDesktop = true;
    if (std::optional<Answer> answer = TakeAnswer(DialogKind::FileDialog)) {
        shown.automated = true;
        const Choice choice = AnswerPath(*answer, chosen);
        if (choice != Choice::Path) return choice;
        fromDesktop = answer->linuxPath.has_value();
    } else if (ShowGtkFileDialog(GtkFileRequestOf(open, save), chosen) != GtkAnswer::Chosen) {
        return Choice::Cancelled;
    }
    if (save && fromDesktop) chosen = WithDefaultExtension(chosen, open.lpstrDefExt);
    return Choice::Path;
}

// The file dialogs' common part: the answer the Windows way into the structure.
BOOL AskFileName(OPENFILENAMEW* open, bool save) {
    t_commonDialogError = 0;
    if (!open || !AdmitPrompt(DialogKind::FileDialog)) return FALSE;
    ShownDialog shown = Shown(DialogKind::FileDialog, open->hwndOwner);
    shown.flags = open->Flags;
    shown.caption = View(open->lpstrTitle);
    shown.filter = FilterPairs(open->lpstrFilter);
    shown.save = save;
    shown.result = IDCANCEL;
    std::string chosen;
    const Choice choice = ChooseFileName(*open, save, shown, chosen);
    if (std::optional<std::u16string> handed = HandOver(choice, chosen, open->hwndOwner)) {
        const std::u16string& path = *handed;
        shown.path = path;
        if (!open->lpstrFile || path.size() + 1 > open->nMaxFile) {
            t_commonDialogError = FNERR_BUFFERTOOSMALL;
            if (open->lpstrFile && open->nMaxFile >= 1)  // Windows puts the size needed in the first unit
                open->lpstrFile[0] = static_cast<char16_t>(std::min<size_t>(path.size() + 1, 0xFFFF));
        } else {
            path.copy(open->lpstrFile, path.size());
            open->lpstrFile[path.size()] = u'\0';
            const size_t nameStart = path.rfind(u'\\') + 1;  // there is always one: the path is absolute
            const size_t dot = path.rfind(u'.');
            open->nFileOffset = static_cast<WORD>(std::min<size_t>(nameStart, 0xFFFF));
            const size_t extension = dot != std::u16string::npos && dot > nameStart ? dot + 1 : path.size();
            open->nFileExtension = static_cast<WORD>(std::min<size_t>(extension, 0xFFFF));
            if (open->lpstrFileTitle && open->nMaxFileTitle > 0) {
                const std::u16string name = path.substr(nameStart);
                const size_t units = std::min<size_t>(name.size(), open->nMaxFileTitle - 1);
                name.copy(open->lpstrFileTitle, units);
                open->lpstrFileTitle[units] = u'\0';
            }
            shown.result = IDOK;
        }
    }
    Record(shown);
    return shown.result == IDOK ? TRUE : FALSE;
}

}  // namespace

BOOL GetOpenFileNameW(OPENFILENAMEW* open) { return AskFileName(open, false); }
BOOL GetSaveFileNameW(OPENFILENAMEW* save) { return AskFileName(save, true); }

DWORD CommDlgExtendedError() { return t_commonDialogError; }

PIDLIST_ABSOLUTE SHBrowseForFolderW(BROWSEINFOW* browse) {
    if (!browse || !AdmitPrompt(DialogKind::FolderBrowser)) return nullptr;
    ShownDialog shown = Shown(DialogKind::FolderBrowser, browse->hwndOwner);
    shown.caption = View(browse->lpszTitle);
    shown.flags = browse->ulFlags;
    shown.result = IDCANCEL;
    std::optional<Answer> answer = TakeAnswer(DialogKind::FolderBrowser);
    shown.automated = answer.has_value();
    std::string folder;
    Choice choice = Choice::Cancelled;
    if (answer) {
        choice = AnswerPath(*answer, folder);
    } else {
        GtkFileRequest request;
        request.kind = ORV_GTK_FOLDER;
        request.owner = browse->hwndOwner;
        request.title = browse->lpszTitle && *browse->lpszTitle ? Utf16ToUtf8(browse->lpszTitle) : kFolderTitle;
        if (ShowGtkFileDialog(request, folder) == GtkAnswer::Chosen) choice = Choice::Path;
    }
    PIDLIST_ABSOLUTE item = nullptr;
    if (std::optional<std::u16string> handed = HandOver(choice, folder, browse->hwndOwner)) {
        shown.result = IDOK;
        shown.path = *handed;
        item = new ITEMIDLIST{shown.path};
        {
            Automation& automation = TheAutomation();
            std::lock_guard lock(automation.mutex);
            automation.items.insert(item);
        }
        if (browse->pszDisplayName) {
            const std::u16string name = shown.path.substr(shown.path.rfind(u'\\') + 1);
            const size_t units = std::min<size_t>(name.size(), MAX_PATH - 1);
            name.copy(browse->pszDisplayName, units);
            browse->pszDisplayName[units] = u'\0';
        }
    }
    Record(shown);
    return item;
}

BOOL SHGetPathFromIDListW(PCIDLIST_ABSOLUTE item, LPWSTR path) {
    if (!path) return FALSE;
    path[0] = u'\0';
    Automation& automation = TheAutomation();
    std::lock_guard lock(automation.mutex);
    if (!item || !automation.items.count(item) || item->path.size() >= MAX_PATH) return FALSE;
    item->path.copy(path, item->path.size());
    path[item->path.size()] = u'\0';
    return TRUE;
}

// Only items of the folder browser come from the task allocator here; anything else is left.
void CoTaskMemFree(void* memory) {
    auto* item = static_cast<ITEMIDLIST*>(memory);
    {
        Automation& automation = TheAutomation();
        std::lock_guard lock(automation.mutex);
        if (!automation.items.erase(item)) return;
    }
    delete item;
}

namespace automation {

namespace {

Answer Result(int result) {
    Answer answer;
    answer.result = result;
    return answer;
}

Answer Path(std::u16string path) {
    Answer answer = Result(IDOK);
    answer.path = std::move(path);
    return answer;
}

Answer DesktopPath(std::string linuxPath) {
    Answer answer = Result(IDOK);
    answer.linuxPath = std::move(linuxPath);
    return answer;
}

}  // namespace

void AnswerNextMessageBox(int button) { Queue(DialogKind::MessageBox, Result(button)); }
void AnswerNextDialog(int result) { Queue(DialogKind::Dialog, Result(result)); }
void AnswerNextColorDialog(COLORREF color) {
    Answer answer = Result(IDOK);
    answer.color = color;
    Queue(DialogKind::ColorDialog, answer);
}
void AnswerNextFileDialog(std::u16string path) { Queue(DialogKind::FileDialog, Path(std::move(path))); }
void AnswerNextFolderBrowser(std::u16string path) { Queue(DialogKind::FolderBrowser, Path(std::move(path))); }
void AnswerNextFileDialogAsDesktop(std::string linuxPath) {
    Queue(DialogKind::FileDialog, DesktopPath(std::move(linuxPath)));
}
void AnswerNextFolderBrowserAsDesktop(std::string linuxPath) {
    Queue(DialogKind::FolderBrowser, DesktopPath(std::move(linuxPath)));
}
void CancelNext(DialogKind kind) {
    Answer answer = Result(IDCANCEL);
    answer.cancel = true;
    Queue(kind, answer);
}

void ClearAnswers() {
    Automation& automation = TheAutomation();
    std::lock_guard lock(automation.mutex);
    automation.queues.clear();
}

size_t PendingAnswers(DialogKind kind) {
    Automation& automation = TheAutomation();
    std::lock_guard lock(automation.mutex);
    auto it = automation.queues.find(kind);
    return it == automation.queues.end() ? 0 : it->second.size();
}

std::vector<ShownDialog> ShownDialogs() {
    Automation& automation = TheAutomation();
    std::lock_guard lock(automation.mutex);
    return automation.shown;
}

void ClearShownDialogs() {
    Automation& automation = TheAutomation();
    std::lock_guard lock(automation.mutex);
    automation.shown.clear();
}

bool UsesDisplay() { return DisplayInUse(); }

}  // namespace automation
}  // namespace win
