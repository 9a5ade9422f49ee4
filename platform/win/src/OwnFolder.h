#pragma once
// Module paths inside the stand-in. Its helpers lie beside it: the build puts programs, plug-ins
// and stand-ins side by side, and a program staged elsewhere still loads the stand-in from there.
#include <filesystem>
#include <string>
#include <string_view>

#include "win/Module.h"

namespace win {

// The file of that name in the folder of this library (libOrvWin.so).
std::filesystem::path BesideThisLibrary(std::string_view fileName);
// The module's whole path the Windows way (a null module is the main program), however long;
// empty when module names no module.
std::u16string ModuleFileName(HMODULE module);

}  // namespace win
