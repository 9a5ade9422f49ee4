// The desktop's own message boxes and file, folder and colour dialogs on a display: the GTK module
// (DesktopDialogs.h) is loaded from the stand-in's own folder the first time one is shown, so a
// process without a display never loads GTK.
#include "NativeDialogs.h"

#include <dlfcn.h>

#include <cstring>
#include <mutex>

#include "OwnFolder.h"
#include "Utf.h"
#include "Windows.h"
#include "win/Crt.h"

namespace win {
namespace {

struct DesktopModule {
    OrvDesktopFileDialog fileDialog = nullptr;
    OrvDesktopColorDialog colorDialog = nullptr;
    OrvDesktopMessageBox messageBox = nullptr;
    OrvDesktopSetLanguage setLanguage = nullptr;
    OrvDesktopFree free = nullptr;
    OrvDesktopIsDocument isDocument = nullptr;
};

const DesktopModule* Module() {
    static const DesktopModule module = [] {
        DesktopModule loaded;
        void* library = dlopen(BesideThisLibrary(ORV_DESKTOP_MODULE).c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!library) return loaded;
        loaded.fileDialog = reinterpret_cast<OrvDesktopFileDialog>(dlsym(library, ORV_DESKTOP_FILE_DIALOG));
        loaded.colorDialog = reinterpret_cast<OrvDesktopColorDialog>(dlsym(library, ORV_DESKTOP_COLOR_DIALOG));
        loaded.messageBox = reinterpret_cast<OrvDesktopMessageBox>(dlsym(library, ORV_DESKTOP_MESSAGE_BOX));
        loaded.setLanguage = reinterpret_cast<OrvDesktopSetLanguage>(dlsym(library, ORV_DESKTOP_SET_LANGUAGE));
        loaded.free = reinterpret_cast<OrvDesktopFree>(dlsym(library, ORV_DESKTOP_FREE));
        loaded.isDocument = reinterpret_cast<OrvDesktopIsDocument>(dlsym(library, ORV_DESKTOP_IS_DOCUMENT));
        if (!loaded.fileDialog || !loaded.colorDialog || !loaded.messageBox || !loaded.setLanguage || !loaded.free ||
            !loaded.isDocument)
            loaded = DesktopModule{};
        return loaded;
    }();
    return module.fileDialog ? &module : nullptr;
}

// The module on a display, told the application's language ("chs": Simplified Chinese) so that
// GTK's own labels follow it; none without a display or module.
const DesktopModule* ModuleForDialog() {
    const DesktopModule* module = DisplayInUse() ? Module() : nullptr;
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

NativeAnswer NativeFileDialog(const NativeFileRequest& request, std::string& path) {
    const DesktopModule* module = ModuleForDialog();
    if (!module) return NativeAnswer::Unavailable;
    std::vector<OrvDesktopFilter> filters;
    for (const auto& [name, patterns] : request.filters) filters.push_back({name.c_str(), patterns.c_str()});
    const OrvDesktopFileRequest desktop{request.kind,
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
    const int result = module->fileDialog(&desktop, &chosen);
    ReactivateOwner(request.owner);
    if (result < 0) return NativeAnswer::Unavailable;
    if (result == 0 || !chosen) return NativeAnswer::Cancelled;
    path = chosen;
    module->free(chosen);
    return NativeAnswer::Chosen;
}

NativeAnswer NativeColorDialog(HWND owner, const std::string& title, COLORREF initial, bool showEditor,
                               COLORREF& chosen) {
    const DesktopModule* module = ModuleForDialog();
    if (!module) return NativeAnswer::Unavailable;
    // COLORREF has red in its lowest byte; the module takes 0x00RRGGBB.
    const uint32_t rgb = ((initial & 0xFF) << 16) | (initial & 0xFF00) | ((initial >> 16) & 0xFF);
    const OrvDesktopColorRequest desktop{title.c_str(), OwnerWindow(owner), rgb, showEditor ? 1 : 0, &KeepOwnerDrawn,
                                         nullptr};
    uint32_t picked = 0;
    const int result = module->colorDialog(&desktop, &picked);
    ReactivateOwner(owner);
    if (result < 0) return NativeAnswer::Unavailable;
    if (result == 0) return NativeAnswer::Cancelled;
    chosen = ((picked >> 16) & 0xFF) | (picked & 0xFF00) | ((picked & 0xFF) << 16);
    return NativeAnswer::Chosen;
}

NativeAnswer NativeMessageBoxDialog(const NativeMessageRequest& request, int& chosen) {
    const DesktopModule* module = ModuleForDialog();
    if (!module) return NativeAnswer::Unavailable;
    std::vector<std::string> labels;
    for (const auto& button : request.buttons) labels.push_back(Utf16ToUtf8(button.second));
    std::vector<OrvDesktopButton> buttons;
    for (size_t i = 0; i < labels.size(); ++i) buttons.push_back({request.buttons[i].first, labels[i].c_str()});
    const std::string title = Utf16ToUtf8(request.caption);
    const std::string text = Utf16ToUtf8(request.text);
    const OrvDesktopMessageRequest desktop{title.c_str(),      text.c_str(),     request.kind,
                                           OwnerWindow(request.owner), buttons.data(), static_cast<int>(buttons.size()),
                                           request.returnId,   request.escapeId, &KeepOwnerDrawn,
                                           nullptr};
    const int result = module->messageBox(&desktop);
    ReactivateOwner(request.owner);
    if (result < 0) return NativeAnswer::Unavailable;
    chosen = result;
    return NativeAnswer::Chosen;
}

bool IsDesktopDocument(const std::string& path, const std::string& head) {
    const DesktopModule* module = Module();
    return module &&
           module->isDocument(path.c_str(), reinterpret_cast<const unsigned char*>(head.data()), head.size()) == 1;
}

}  // namespace win
