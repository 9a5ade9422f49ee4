#pragma once
// What the .cpp of a browser-drawn class includes, and the plug-in's class table, and no other
// file: the class's script table and, with it, the class's statics (WEQControlBase.h). Defining
// the statics here, in the plug-in that defines the class, keeps one registration per class in
// the process: a host module that makes a wrapper of the class sees only their declaration and
// uses the plug-in's.
#include <initializer_list>

#include "frame/WEQControlBase.h"
#include "orv/ScriptFunction.h"
#include "plugin/CtrlRegistry.h"

template <class T>
typename CORVWEQControlBase<T>::Registration& CORVWEQControlBase<T>::Registered() {
    static Registration registration;
    return registration;
}

namespace ORV {

// The class's line of its plug-in's class table (plugin/CtrlRegistry.h).
template <class T>
RegistryEntry WEQRegistryEntry() {
    return RegistryEntry::Of<T>();
}

}  // namespace ORV

// Instantiates the class's registration and its line of the class table explicitly, at namespace
// scope in the class's own .cpp, after its script table. A compiler emits an implicit instantiation
// only where it keeps a call to it, and clang inlines every call in an optimised build: without
// this the plug-in would export no Registered() and a host that makes a wrapper of the class would
// not link. Made in the class's file, the table's line (the class's factory and destroyer, its
// constructor and destructor) is compiled where the rest of the class is: the class table, which
// names all seventy, only declares them (ORV_WEQ_REGISTERED_ELSEWHERE); made there, they took a
// minute and a half of one compile.
#define ORV_WEQ_EXPORT_REGISTRATION(T)                                              \
    template CORVWEQControlBase<T>::Registration& CORVWEQControlBase<T>::Registered(); \
    template ORV::RegistryEntry ORV::WEQRegistryEntry<T>();

// In the class table's file: the class's line is made in the class's own file.
#define ORV_WEQ_REGISTERED_ELSEWHERE(T) extern template ORV::RegistryEntry ORV::WEQRegistryEntry<T>();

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
