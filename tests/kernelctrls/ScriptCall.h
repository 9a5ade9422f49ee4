#pragma once
// Runs a control's script function (the plug-in's own, found through the engine) the way the
// engine does: on the control's object, with argument values, giving the result value.
#include <gtest/gtest.h>

#include <vector>

#include "orv/Objects.h"
#include "orv/ScriptFunction.h"

namespace scripttest {

inline CORVValue CallScript(const ORV::ORVJSObject& control, const char* name, std::vector<CORVValue> args = {}) {
    auto function = reinterpret_cast<ORV::ScriptFunction>(
        ORV::CCtrlBase(control).GetFunctionHandle(ORV::StrWrapper(name)).AsPtr());
    IORVCtrlPlugIn* object = control.GetCtrlHandle()->GetCtrlPlugIn();
    CORVValue result;
    EXPECT_TRUE(function && object) << name;
    if (!function || !object) return result;
    object->PushJSObject(control);
    EXPECT_TRUE(function(object, static_cast<int>(args.size()), args.data(), &result)) << name;
    object->PopJSObject();
    return result;
}

// An event's value array as a bar raises it: [event, value].
inline CORVValue EventValues(int event, int value) {
    ORV::ORVArray values;
    values.push_back(CORVValue(event));
    values.push_back(CORVValue(value));
    return CORVValue(values);
}

}  // namespace scripttest
