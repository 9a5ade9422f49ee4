// The desktop's own file, folder and colour dialogs on a display: the GTK module
// (DesktopDialogs.h) is loaded from the stand-in's own folder the first time one is shown, so a
// process without a display never loads GTK.
#include "NativeDialogs.h"

#include <dlfcn.h>

#include <mutex>

#include "OwnFolder.h"
#include "Windows.h"

namespace win {
namespace {

// The three entry points are usable only as a set. With the null defaults, a default-made value
// means that the module is not available.
struct DesktopModule {
    OrvDesktopFileDialog fileDialog = nullptr;
    OrvDesktopColorDialog colorDialog = nullptr;
    OrvDesktopFree free = nullptr;
};

// The function-local static runs the load once, even with several threads calling. A failed load
// is remembered too, so later calls return null without trying dlopen again. The library is never
// closed, because the stored pointers lead into it.
const DesktopModule* Module() {
    static const DesktopModule module = [] {
        DesktopModule loaded;
        void* library = dlopen(BesideThisLibrary(ORV_DESKTOP_MODULE).c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!library) return loaded;
        loaded.fileDialog = reinterpret_cast<OrvDesktopFileDialog>(dlsym(library, ORV_DESKTOP_FILE_DIALOG));
        loaded.colorDialog = reinterpret_cast<OrvDesktopColorDialog>(dlsym(library, ORV_DESKTOP_COLOR_DIALOG));
        loaded.free = reinterpret_cast<OrvDesktopFree>(dlsym(library, ORV_DESKTOP_FREE));
        // One missing symbol discards the other two, so the test of fileDialog alone below answers
        // for all three.
        if (!loaded.fileDialog || !loaded.colorDialog || !loaded.free) loaded = DesktopModule{};
        return loaded;
    }();
    return module.fileDialog ? &module : nullptr;
}

void KeepOwnerDrawn(void*) { PumpNativeEventsWhileModal(); }

// 0 stands for no owner window, when the handle has no window record.
uint64_t OwnerWindow(HWND owner) {
    std::shared_ptr<WindowRecord> window = FindWindowRecord(owner);
    return window ? NativeX11Window(*window) : 0;
}

// The owner is the active window again once the dialog is gone, as on Windows.
void ReactivateOwner(HWND owner) {
    if (std::shared_ptr<WindowRecord> window = FindWindowRecord(owner)) FocusNative(*window);
}

}  // namespace

NativeAnswer NativeFileDialog(const NativeFileRequest& request, std::string& path) {
    const DesktopModule* module = DisplayInUse() ? Module() : nullptr;
    if (!module) return NativeAnswer::Unavailable;
    std::vector<OrvDesktopFilter> filters;
    // The binding is a reference into request.filters, so the c_str() pointers stay valid during
    // the dialog. A copy per pass would leave them dangling.
    for (const auto& [name, patterns] : request.filters) filters.push_back({name.c_str(), patterns.c_str()});
    // This struct only borrows: its strings belong to request and its filter array to the local
    // vector, and both outlive the call below.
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
    // Done before the result is looked at, so that the owner gets the focus back after a cancelled
    // or failed dialog too.
    ReactivateOwner(request.owner);
    if (result < 0) return NativeAnswer::Unavailable;
    if (result == 0 || !chosen) return NativeAnswer::Cancelled;
    // The text is copied first, then handed back to the module's own free function. path is left
    // untouched on every other outcome.
    path = chosen;
    module->free(chosen);
    return NativeAnswer::Chosen;
}

NativeAnswer NativeColorDialog(HWND owner, const std::string& title, COLORREF initial, bool showEditor,
                               COLORREF& chosen) {
    const DesktopModule* module = DisplayInUse() ? Module() : nullptr;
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
    // The same swap of red and blue in reverse: a picked 0x00112233 gives 0x11 | 0x2200 |
    // 0x330000, the COLORREF 0x00332211. chosen is written only here.
    chosen = ((picked >> 16) & 0xFF) | (picked & 0xFF00) | ((picked & 0xFF) << 16);
    return NativeAnswer::Chosen;
}

}  // namespace win
