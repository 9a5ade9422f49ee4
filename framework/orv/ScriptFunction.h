#pragma once
// Script functions: plain functions registered under a name per control class, which the engine
// calls from template events, property setters, timers and other controls.
//
// A class registers its functions as one table next to the class; the adapter of each is
// generated from the method's signature:
//
//   static const ORV::ScriptTable<CORVButton> s_buttonScripts{
//       {"SetText", ORV::script<&CORVButton::SetText>},
//       {"GetText", ORV::script<&CORVButton::GetText>},
//   };
//
// An adapter converts each argument value to its parameter's type (a missing argument reads as
// the empty value of that type), calls the method on the control object and stores a non-void
// result in the result value. Every adapter returns true.
//
// Arrays. The engine calls a property's setter with the property's value as one argument, so a
// Collection or Array property reaches its setter as one array value:
// - a method with an array (const ORVArray&) or value (const CORVValue&) parameter gets the
//   arguments as they are, the array by reference to the engine's value (no copy);
// - any other method that receives exactly one argument, an array, takes its parameters from the
//   array's elements in order (a missing element reads as the empty value): a Collection
//   [30, 20] calls SetIconSize(int width, int height) with 30 and 20.
#include <initializer_list>
#include <map>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "orv/CtrlPlugIn.h"
#include "orv/Objects.h"
#include "orv/Value.h"

namespace ORV {

typedef bool (*ScriptFunction)(void* object, int argc, CORVValue* argv, CORVValue* result);
typedef std::map<std::string, ScriptFunction> ScriptFunctionMap;
typedef ScriptFunctionMap* (*ScriptFunctionMapGetter)();

// The class's map, created on first use (thread-safe) and destroyed at exit.
template <class T>
ScriptFunctionMap* GetScriptFunctionMap() {
    static ScriptFunctionMap map;
    return &map;
}

struct ScriptEntry {
    const char* name;
    ScriptFunction function;
};

// Fills the class's map at load, in table order; a later entry of the same name wins.
template <class T>
struct ScriptTable {
    ScriptTable(std::initializer_list<ScriptEntry> entries) {
        ScriptFunctionMap& map = *GetScriptFunctionMap<T>();
        for (const ScriptEntry& entry : entries) map[entry.name] = entry.function;
    }
};

// ---- argument and result conversion ----

template <class P>
struct ScriptArg;  // ScriptArg<P>::From(value) converts a script value to parameter type P

template <> struct ScriptArg<bool> { static bool From(const CORVValue& v) { return v.AsBool(); } };
template <> struct ScriptArg<int> { static int From(const CORVValue& v) { return v.AsInt(); } };
template <> struct ScriptArg<unsigned> { static unsigned From(const CORVValue& v) { return static_cast<unsigned>(v.AsUInt64()); } };
template <> struct ScriptArg<long> { static long From(const CORVValue& v) { return v.AsInt64(); } };
template <> struct ScriptArg<unsigned long> { static unsigned long From(const CORVValue& v) { return v.AsUInt64(); } };
template <> struct ScriptArg<double> { static double From(const CORVValue& v) { return v.AsDouble(); } };
template <> struct ScriptArg<float> { static float From(const CORVValue& v) { return static_cast<float>(v.AsDouble()); } };
template <> struct ScriptArg<StrWrapper> { static StrWrapper From(const CORVValue& v) { return v.AsString(); } };
template <> struct ScriptArg<std::string> { static std::string From(const CORVValue& v) { return v.AsString().ToStdString(); } };
template <> struct ScriptArg<Color> { static Color From(const CORVValue& v) { return v.AsColor(); } };
template <> struct ScriptArg<Rect> { static Rect From(const CORVValue& v) { return v.AsRect(); } };
template <> struct ScriptArg<Point> { static Point From(const CORVValue& v) { return v.AsPoint(); } };
template <> struct ScriptArg<CORVValue> { static const CORVValue& From(const CORVValue& v) { return v; } };
template <> struct ScriptArg<ORVJSObject> { static ORVJSObject From(const CORVValue& v) { return v.AsObject(); } };
// The engine's own array, by reference; a value that is no array reads as an empty one.
template <> struct ScriptArg<ORVArray> {
    static const ORVArray& From(const CORVValue& v) {
        static const ORVArray none;
        const ORVArray* array = v.AsArray();
        return array ? *array : none;
    }
};
template <> struct ScriptArg<CCtrlBase> { static CCtrlBase From(const CORVValue& v) { return CCtrlBase(v.AsObject()); } };
template <> struct ScriptArg<void*> { static void* From(const CORVValue& v) { return v.AsPtr(); } };
template <class E> struct ScriptArg<Enum<E>> { static Enum<E> From(const CORVValue& v) { return Enum<E>(v.AsInt()); } };
// Wrappers made from a value take its object (areas of area events, surfaces of draw functions).
template <class P>
    requires std::is_base_of_v<CBase, P> && std::is_constructible_v<P, CORVValue> &&
             (!std::is_same_v<P, CCtrlBase>)
struct ScriptArg<P> {
    static P From(const CORVValue& v) { return P(v); }
};

template <class R>
CORVValue ScriptResult(const R& value) {
    if constexpr (std::is_base_of_v<CBase, R>)
        return CORVValue(value.GetJSObject());
    else if constexpr (std::is_same_v<R, ORVJSObject*>)
        return value ? CORVValue(*value) : CORVValue();
    else if constexpr (std::is_pointer_v<R>)
        return CORVValue(static_cast<void*>(const_cast<std::remove_const_t<std::remove_pointer_t<R>>*>(value)));
    else if constexpr (std::is_same_v<R, std::string>)
        return CORVValue(value.c_str());
    else if constexpr (std::is_enum_v<R>)
        return CORVValue(static_cast<int>(value));
    else
        return CORVValue(value);
}

namespace detail {

template <class M>
struct MethodTraits;

template <class C, class R, class... A>
struct MethodTraits<R (C::*)(A...)> {
    using Class = C;
    using Result = R;
    using Args = std::tuple<std::decay_t<A>...>;
};
template <class C, class R, class... A>
struct MethodTraits<R (C::*)(A...) const> : MethodTraits<R (C::*)(A...)> {};

// Parameters that take a whole value: the arguments are never spread for them.
template <class P>
inline constexpr bool kTakesWholeValue = std::is_same_v<P, ORVArray> || std::is_same_v<P, CORVValue>;

template <class Tuple>
struct SpreadsArrays;
template <class... P>
struct SpreadsArrays<std::tuple<P...>> : std::bool_constant<!(kTakesWholeValue<P> || ...)> {};

// The arguments of one call: the engine's argument array, or the elements of its one array
// argument when the method spreads arrays.
struct ScriptArgs {
    int count;
    const CORVValue* values;
    const ORVArray* elements;  // set when the arguments are an array's elements

    const CORVValue& operator[](int i) const {
        static const CORVValue empty;
        if (elements) return i < elements->GetCount() ? (*elements)[i] : empty;
        return i < count && values ? values[i] : empty;
    }
};

template <class Tuple>
ScriptArgs ArgsOf(int argc, const CORVValue* argv) {
    if constexpr (SpreadsArrays<Tuple>::value) {
        if (argc == 1 && argv)
            if (const ORVArray* array = argv[0].AsArray()) return {argc, argv, array};
    }
    return {argc, argv, nullptr};
}

template <auto Method, class Traits, size_t... I>
void Invoke(void* object, int argc, CORVValue* argv, CORVValue* result, std::index_sequence<I...>) {
    using C = typename Traits::Class;
    using R = typename Traits::Result;
    using Args = typename Traits::Args;
    // The engine hands the control's plug-in object as an untyped pointer.
    C* self = static_cast<C*>(static_cast<IORVCtrlPlugIn*>(object));
    [[maybe_unused]] const ScriptArgs args = ArgsOf<Args>(argc, argv);
    if constexpr (std::is_void_v<R>) {
        (self->*Method)(ScriptArg<std::tuple_element_t<I, Args>>::From(args[I])...);
    } else {
        R value = (self->*Method)(ScriptArg<std::tuple_element_t<I, Args>>::From(args[I])...);
        if (result) *result = ScriptResult(value);
    }
}

}  // namespace detail

// The adapter of a control method, generated from its signature.
template <auto Method>
bool script(void* object, int argc, CORVValue* argv, CORVValue* result) {
    using Traits = detail::MethodTraits<decltype(Method)>;
    detail::Invoke<Method, Traits>(object, argc, argv, result,
                                   std::make_index_sequence<std::tuple_size_v<typename Traits::Args>>{});
    return true;
}

}  // namespace ORV
