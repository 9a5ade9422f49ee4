#pragma once
// The stand-in's helpers lie beside it: the build puts programs, plug-ins and stand-ins side by
// side, and a program staged elsewhere still loads the stand-in from there.
#include <filesystem>
#include <string_view>

namespace win {

// The file of that name in the folder of this library (libOrvWin.so).
std::filesystem::path BesideThisLibrary(std::string_view fileName);

}  // namespace win
