#pragma once
// Skins: a skin file holds forms; the engine builds a form's controls in a skin window drawn
// inside a native parent window.
#include "orv/Export.h"
#include "orv/Objects.h"
#include "orv/StrWrapper.h"

class IORVResource {
public:
    // Loads the plug-ins the skin needs and reads its forms; returns 0 on success.
    virtual int PrepareSkin(int flags) = 0;
    // Builds the form's controls in a new skin window inside the native window parent and
    // completes them. Null when the skin has no such form. The window belongs to the engine.
    virtual ORV::CORVWindow* CreateSkinWindow(const ORV::StrWrapper& form, void* parent, int flags) = 0;
    virtual int GetSkinId() const = 0;

protected:
    ~IORVResource() = default;
};

// Opens a skin file (a path relative to the current directory, or absolute). Null when the file
// cannot be read or is not a skin; the problem is reported on standard error with the file, the
// line and the reason. An opened skin stays open for the life of the process.
ORV_ENGINE_API IORVResource* OpenSkin(const ORV::StrWrapper& path, int flags);
// The engine's work for one turn of the user-interface thread's message loop: timers, layout,
// drawing, presenting skin windows.
ORV_ENGINE_API void ORVMsgLookWork();

namespace ORV {
// Sets the engine's locale; returns the previous one's name (the caller frees it).
ORV_ENGINE_API StrWrapper SetORVDllLocale(const char* locale);
}  // namespace ORV
