#pragma once
// What the .cpp of a browser-drawn class includes, and the plug-in's class table, and no other
// file: the class's script table and, with it, the class's statics (WEQControlBase.h). Defining
// the statics here, in the plug-in that defines the class, keeps one registration per class in
// the process: a host module that makes a wrapper of the class sees only their declaration and
// uses the plug-in's.
#include <initializer_list>

#include "frame/WEQControlBase.h"
#include "orv/ScriptFunction.h"

template <class T>
typename CORVWEQControlBase<T>::Registration& CORVWEQControlBase<T>::Registered() {
    static Registration registration;
    return registration;
}

// Instantiates the class's registration explicitly, at namespace scope in the plug-in that
// defines the class (its class table applies it to every class it registers). A compiler emits
// an implicit instantiation only where it keeps a call to it, and clang inlines every call in
// an optimised build: without this the plug-in would export no Registered() and a host that
// makes a wrapper of the class would not link.
#define ORV_WEQ_EXPORT_REGISTRATION(T) template CORVWEQControlBase<T>::Registration& CORVWEQControlBase<T>::Registered();

namespace ORV {

// The script functions of a browser-drawn class: the four that every such class has
// ("SetVisible", "SetFusion", "OnBgResized", "OnFinishCreate"), then the class's own, each
// under its method's name, filled into the class's map when the plug-in loads. Building the table
// also registers the class's member variables then.
template <class T>
struct WEQScriptTable {
    WEQScriptTable(std::initializer_list<ScriptEntry> own) {
        CORVWEQControlBase<T>::Registered();
        const ScriptTable<T> shared{
            {"SetVisible", script<&IORVCtrlPlugIn::SetVisible>},
            {"SetFusion", script<&CORVWEQControlBase<T>::SetFusion>},
            {"OnBgResized", script<&CORVWEQControlBase<T>::OnBgResized>},
            {"OnFinishCreate", script<&IORVCtrlPlugIn::OnFinishCreate>},
        };
        const ScriptTable<T> ownTable(own);
    }
};

}  // namespace ORV
