#pragma once
// Control plug-ins: loaded from .octrl files through the Windows stand-in's loader (which runs
// their entry point) and used through the six contract exports.
#include <string>
#include <vector>

#include "orv/PlugInContract.h"

namespace orvengine {

struct ControlTemplate;

struct ControlType {
    std::string name;
    std::string plugInPath;
    CtrlFactory factory = nullptr;
    ORV::ScriptFunctionMapGetter scripts = nullptr;
    JsonDataFun templateText = nullptr;
};

// Loads one plug-in file (once per path). False, with the reason in error, when the file cannot
// be loaded or lacks the contract.
bool LoadPlugIn(const std::string& path, std::string* error);
// The absolute path of the folder of the module that holds the engine's code (the engine library,
// or a program linked with the engine's objects): plug-ins and the font alias file sit there.
// Empty when it cannot be told.
std::string EngineModuleFolder();
// Loads every .octrl file of the engine's plug-in folders (skins/README.md, "Where plug-ins come from"), once.
void LoadDefaultPlugIns();
// The registered type of that name, or null. The first plug-in that registers a name keeps it.
const ControlType* FindType(const std::string& name);
// Every registered type name, in load order.
std::vector<std::string> TypeNames();
// The type's template, read once and kept; null (with the reason reported once) when the plug-in
// gives none or it is malformed.
const ControlTemplate* TemplateOf(const ControlType& type);

}  // namespace orvengine
