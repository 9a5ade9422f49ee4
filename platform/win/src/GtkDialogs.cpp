// The gtk's own message boxes and file, folder and colour dialogs on a display: the GTK module
// (GtkModule.h) is loaded from the stand-in's own folder the first time one is shown, so a
// process without a display never loads GTK.
#include "GtkDialogs.h"

#include <dlfcn.h>

#include <cstring>
#include <mutex>

#include "OwnFolder.h"
#include "Utf.h"
#include "Windows.h"
#include "win/Crt.h"

namespace win {
namespace {

struct LoadedModule {
    OrvGtkFileDialog fileDialog = nullptr;
    OrvGtkColorDialog colorDialog = nullptr;
    OrvGtkMessageBox messageBox = nullptr;
    OrvGtkSetLanguage setLanguage = nullptr;
    OrvGtkFree free = nullptr;
    OrvGtkIsDocument isDocument = nullptr;
};

const LoadedModule* Module() {
    static const LoadedModule module = [] {
        LoadedModule loaded;
        void* library = dlopen(BesideThisLibrary(ORV_GTK_MODULE).c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!library) return loaded;
        loaded.fileDialog = reinterpret_cast<OrvGtkFileDialog>(dlsym(library, ORV_GTK_FILE_DIALOG));
        loaded.colorDialog = reinterpret_cast<OrvGtkColorDialog>(dlsym(library, ORV_GTK_COLOR_DIALOG));
        loaded.messageBox = reinterpret_cast<OrvGtkMessageBox>(dlsym(library, ORV_GTK_MESSAGE_BOX));
        loaded.setLanguage = reinterpret_cast<OrvGtkSetLanguage>(dlsym(library, ORV_GTK_SET_LANGUAGE));
        loaded.free = reinterpret_cast<OrvGtkFree>(dlsym(library, ORV_GTK_FREE));
        loaded.isDocument = reinterpret_cast<OrvGtkIsDocument>(dlsym(library, ORV_GTK_IS_DOCUMENT));
        if (!loaded.fileDialog || !loaded.colorDialog || !loaded.messageBox || !loaded.setLanguage || !loaded.free ||
            !loaded.isDocument)
            loaded = LoadedModule{};
        return loaded;
    }();
    return module.fileDialog ? &module : nullptr;
}

// The module on a display, told the application's language ("chs": Simplified Chinese) so that
// GTK's own labels follow it; none without a display or module.
const LoadedModule* ModuleForDialog() {
    const LoadedModule* module = DisplayInUse() ? Module() : nullptr;
    if (!module) return nullptr;
    const char* locale = win::setlocale(LC_ALL, nullptr);
    if (locale && std::strcmp(locale, "chs") == 0) module->setLanguage("zh_CN");
    return module;
}

void KeepOwnerDrawn(void*) { PumpNativeEventsWhileModal(); }

// A box or dialog opened without an owner belongs to the window it was opened from, the one
// that had the keyboard focus last: it stays above that window, as the user expects.
std::shared_ptr<WindowRecord> OwnerRecord(HWND owner) {
    std::shared_ptr<WindowRecord> window = FindWindowRecord(owner);
    return window ? window : FindWindowRecord(LastActiveWindow());
}

uint64_t OwnerWindow(HWND owner) {
    std::shared_ptr<WindowRecord> window = OwnerRecord(owner);
    return window ? NativeX11Window(*window) : 0;
}

// Once the dialog is gone: the input that reached the owner's windows while it was open is
// dropped, the owner is drawn again where the dialog was, and it is the active window again, as
// on Windows.
void ReactivateOwner(HWND owner) {
    EndNativeModal();
    if (std::shared_ptr<WindowRecord> window = OwnerRecord(owner)) FocusNative(*window);
}

}  // namespace

GtkAnswer ShowGtkFileDialog(const GtkFileRequest& request, std::string& path) {
    const LoadedModule* module = ModuleForDialog();
    if (!module) return GtkAnswer::Unavailable;
    std::vector<OrvGtkFilter> filters;
    for (const auto& [name, patterns] : request.filters) filters.push_back({name.c_str(), patterns.c_str()});
    const OrvGtkFileRequest gtk{request.kind,
                                request.title.c_str(),
                                OwnerWindow(request.owner),
                                filters.data(),
                                static_cast<int>(filters.size()),
                                request.filterIndex,
                                request.initialFolder.c_str(),
                                request.initialName.c_str(),
                                request.confirmOverwrite ? 1 : 0,
                                &KeepOwnerDrawn,
                                nullptr};
    char* chosen = nullptr;
    const int result = module->fileDialog(&gtk, &chosen);
    ReactivateOwner(request.owner);
    if (result < 0) return GtkAnswer::Unavailable;
    if (result == 0 || !chosen) return GtkAnswer::Cancelled;
    path = chosen;
    module->free(chosen);
    return GtkAnswer::Chosen;
}

GtkAnswer ShowGtkColorDialog(HWND owner, const std::string& title, COLORREF initial, bool showEditor,
                             COLORREF& chosen) {
    const LoadedModule* module = ModuleForDialog();
    if (!module) return GtkAnswer::Unavailable;
    // COLORREF has red in its lowest byte; the module takes 0x00RRGGBB.
    const uint32_t rgb = ((initial & 0xFF) << 16) | (initial & 0xFF00) | ((initial >> 16) & 0xFF);
    const OrvGtkColorRequest gtk{title.c_str(), OwnerWindow(owner), rgb, showEditor ? 1 : 0, &KeepOwnerDrawn,
                                 nullptr};
    uint32_t picked = 0;
    const int result = module->colorDialog(&gtk, &picked);
    ReactivateOwner(owner);
    if (result < 0) return GtkAnswer::Unavailable;
    if (result == 0) return GtkAnswer::Cancelled;
    chosen = ((picked >> 16) & 0xFF) | (picked & 0xFF00) | ((picked & 0xFF) << 16);
    return GtkAnswer::Chosen;
}

GtkAnswer ShowGtkMessageBox(const GtkMessageRequest& request, int& chosen) {
    const LoadedModule* module = ModuleForDialog();
    if (!module) return GtkAnswer::Unavailable;
    std::vector<std::string> labels;
    for (const auto& button : request.buttons) labels.push_back(Utf16ToUtf8(button.second));
    std::vector<OrvGtkButton> buttons;
    for (size_t i = 0; i < labels.size(); ++i) buttons.push_back({request.buttons[i].first, labels[i].c_str()});
    const std::string title = Utf16ToUtf8(request.caption);
    const std::string text = Utf16ToUtf8(request.text);
    const OrvGtkMessageRequest gtk{title.c_str(),      text.c_str(),     request.kind,
                                   OwnerWindow(request.owner), buttons.data(), static_cast<int>(buttons.size()),
                                   request.returnId,   request.escapeId, &KeepOwnerDrawn,
                                   nullptr};
    const int result = module->messageBox(&gtk);
    ReactivateOwner(request.owner);
    if (result < 0) return GtkAnswer::Unavailable;
    chosen = result;
    return GtkAnswer::Chosen;
}

bool GtkIsDocument(const std::string& path, const std::string& head) {
    const LoadedModule* module = Module();
    return module &&
           module->isDocument(path.c_str(), reinterpret_cast<const unsigned char*>(head.data()), head.size()) == 1;
}

}  // namespace win
