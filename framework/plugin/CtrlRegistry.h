#pragma once
// The type registry of a control plug-in and the loader of its template resources. Each plug-in
// (kernel and browser) keeps one registry, built by its entry point from a table of its classes
// and only read afterwards through the six contract exports:
//
//   const std::vector<ORV::RegistryEntry> kCtrlTable{
//       ORV::RegistryEntry::Of<CORVAnimate>(),
//       ORV::RegistryEntry::Of<CORVButton>(),
//   };
//
// A registered class has a default constructor, returns its type name from GetTypeName and
// lists its template resource ids, ended by -1, in a static member:
//
//   static constexpr int kTemplateIds[] = {101, -1};
#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "plugin/CtrlObject.h"
#include "orv/CtrlPlugIn.h"
#include "orv/Platform.h"
#include "orv/PlugInContract.h"
#include "orv/ScriptFunction.h"
#include "orv/StrWrapper.h"
#include "win/Module.h"

namespace ORV {

// The three functions that the contract hands out per type name: CtrlFactory, JsonDataFun
// (orv/PlugInContract.h) and ScriptFunctionMapGetter (the class's GetScriptFunctionMap).
using ::CtrlFactory;
using ::JsonDataFun;

// ---- template resources ----

// The plug-in's own module, kept by its entry point; the template resources are read from it.
void SetPlugInModule(win::HMODULE module);
win::HMODULE GetPlugInModule();

// The text of the plug-in's resource of type "JSON" with that id: its bytes up to its size or a
// NUL, whichever comes first, without a leading UTF-8 byte-order mark. The empty text when the
// resource is missing (or id is not a resource number, 1 to 65535).
StrWrapper LoadJsonResource(int id);

// The template made of the resources ids lists, up to the end marker -1 (0xFFFFFFFF as a
// 32-bit unsigned) or the array's end: the first non-empty text, each later one merged into it
// with ORV::MergeJson.
template <class Id, size_t N>
StrWrapper LoadJsonTemplate(const Id (&ids)[N]) {
    StrWrapper result;
    for (const Id id : ids) {
        if (static_cast<int32_t>(id) == -1) break;
        StrWrapper text = LoadJsonResource(static_cast<int32_t>(id));
        result = result.IsEmpty() ? text : MergeJson(result, text);
    }
    return result;
}

// ---- the per-class functions ----

// Frees an object that CreateCtrlInstance<T> made, as its exact class.
template <class T>
void DestroyCtrlInstance(IORVCtrlPlugIn* object) {
    DeleteCtrlObject(static_cast<T*>(object));
}

// The factory: a new object of the class. The engine, when it is the one asking, is told how
// to free it (DestroyCtrlInstance<T>) and does so once the last control that refers to it is
// gone; anyone else who calls the factory owns what it gets.
template <class T>
IORVCtrlPlugIn* CreateCtrlInstance() {
    T* object = new T;
    SetCtrlObjectDestroyer(object, &DestroyCtrlInstance<T>);
    return object;
}

template <class T>
StrWrapper GetCtrlJsonData() {
    static_assert(requires { T::kTemplateIds; },
                  "a registered control class lists its template resource ids in kTemplateIds, ended by -1");
    return LoadJsonTemplate(T::kTemplateIds);
}

// One line of a plug-in's class table.
struct RegistryEntry {
    CtrlFactory factory;
    CtrlObjectDestroyer destroy;  // frees an object that factory made
    ScriptFunctionMapGetter functionMap;
    JsonDataFun jsonData;

    template <class T>
    static constexpr RegistryEntry Of() {
        return {&CreateCtrlInstance<T>, &DestroyCtrlInstance<T>, &GetScriptFunctionMap<T>, &GetCtrlJsonData<T>};
    }
};

// ---- the registry ----

class CtrlRegistry {
public:
    // Builds the registry once: does nothing when the name list is not empty. For each class in
    // table order: a temporary object gives the type name under which its factory, function
    // map and template function are recorded (a name recorded before is overwritten); a second
    // temporary's name is appended to the name list. The first object of a class also
    // registers its member variables with the engine.
    void InitCtrlRegistry(std::span<const RegistryEntry> table);
    // Records the three functions of one type name, overwriting what the name had.
    void RegisterCtrlType(const std::string& name, const RegistryEntry& entry);

    uint64_t GetControlCount() const { return m_ctrlNameList.size(); }
    // The name at index in registration order; the empty text past the end.
    StrWrapper GetControlName(uint64_t index) const;
    // Lookups of a type name (its text up to the first NUL), exact and case-sensitive; null for a
    // name that is not registered.
    CtrlFactory GetCtrlFactory(const StrWrapper& name) const;
    ScriptFunctionMapGetter GetCtrlFuns(const StrWrapper& name) const;
    JsonDataFun GetJsonDataFuns(const StrWrapper& name) const;

    const std::vector<std::string>& CtrlNameList() const { return m_ctrlNameList; }

private:
    std::map<std::string, CtrlFactory> m_factories;
    std::map<std::string, ScriptFunctionMapGetter> m_functionMaps;
    std::map<std::string, JsonDataFun> m_templates;
    std::vector<std::string> m_ctrlNameList;
};

// The body of a plug-in's DllMain: for process attach and thread attach, keeps the module
// handle, builds the registry and asks the engine once for its interface (not kept). Other
// reasons do nothing. Always TRUE.
win::BOOL RunPlugInEntry(CtrlRegistry& registry, std::span<const RegistryEntry> table, win::HINSTANCE module,
                         win::DWORD reason);

}  // namespace ORV
