#pragma once
// The contract through which the engine reaches a control plug-in: six exported functions with
// plain names.
#include <cstdint>

#include "orv/CtrlPlugIn.h"
#include "orv/ScriptFunction.h"
#include "orv/StrWrapper.h"

// A new control object of one type.
typedef IORVCtrlPlugIn* (*CtrlFactory)();
// The control type's template (UTF-8 JSON, without a byte-order mark).
typedef ORV::StrWrapper (*JsonDataFun)();

typedef void (*SetPlatformProc)(void* platform);
typedef uint64_t (*GetControlCountProc)();
typedef ORV::StrWrapper (*GetControlNameProc)(uint64_t index);
typedef CtrlFactory (*GetCtrlFactoryProc)(const ORV::StrWrapper& typeName);
typedef ORV::ScriptFunctionMapGetter (*GetCtrlFunsProc)(const ORV::StrWrapper& typeName);
typedef JsonDataFun (*GetJsonDataFunsProc)(const ORV::StrWrapper& typeName);
