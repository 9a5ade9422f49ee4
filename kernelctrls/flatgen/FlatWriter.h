#pragma once
// How kernelctrls/flatgen writes a flat function from a method list's entry: the C form of each
// C++ type a list names (its C type and its conversion, a function of frame/Flat.h) and the
// text of the definitions. The generator of the plug-in's sources and header (FlatGen.cpp) and
// the test's generator of its test classes' functions share it.
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "OrvelleKernelCtrls.h"
#include "frame/Flat.h"
#include "frame/MethodList.h"

namespace flatgen {

// ---- the C spelling of the flat functions' types ----

// A C type that the header cannot spell does not compile here.
template <class T>
struct CNameOf;

}  // namespace flatgen

#define FLATGEN_C_NAME(Type, Spelling)                     \
    template <>                                            \
    struct flatgen::CNameOf<Type> {                        \
        static constexpr std::string_view text = Spelling; \
    };
FLATGEN_C_NAME(void, "void")
FLATGEN_C_NAME(int32_t, "int32_t")
FLATGEN_C_NAME(uint64_t, "uint64_t")
FLATGEN_C_NAME(double, "double")
FLATGEN_C_NAME(ORVColor, "ORVColor")
FLATGEN_C_NAME(ORVStrRecord, "ORVStrRecord")
FLATGEN_C_NAME(ORVOutStrRecord, "ORVOutStrRecord")
FLATGEN_C_NAME(ORVArrayRecord, "ORVArrayRecord")
FLATGEN_C_NAME(ORV::ORVJSObject, "ORVEngineHandle")
// An object type the header declares opaque, spelt as the class is named.
#define FLATGEN_OBJECT(Class) FLATGEN_C_NAME(Class, #Class)

namespace flatgen {

// "const ORVStrRecord*", "int32_t", ...
template <class T>
std::string CName() {
    if constexpr (std::is_pointer_v<T>) return CName<std::remove_pointer_t<T>>() + "*";
    else if constexpr (std::is_const_v<T>) return "const " + CName<std::remove_const_t<T>>();
    else return std::string(CNameOf<T>::text);
}

// ---- the C forms of the methods' parameters and results ----

// The list's spelling of a type without const and reference: "Enum<ORV::UISTATE>".
inline std::string BareType(std::string_view type) {
    if (type.starts_with("const ")) type.remove_prefix(6);
    while (!type.empty() && (type.back() == '&' || type.back() == ' ')) type.remove_suffix(1);
    return std::string(type);
}

// InForm<T, As>: for a method parameter of type T (const and reference dropped), C, the flat
// function's parameter type, and In(value, type), the expression the method gets (a conversion of
// frame/Flat.h). As is the C type or form the list names; void takes T's default. A type that has
// no form does not compile here.
template <class T, class As = void>
struct InForm;

// The value as it is.
template <class T>
struct AsItIs {
    using C = T;
    static std::string In(const std::string& value, const std::string&) { return value; }
};
// The value through one conversion of frame/Flat.h.
template <class T, const char* Conversion>
struct Converted {
    using C = T;
    static std::string In(const std::string& value, const std::string&) { return Conversion + ("(" + value + ")"); }
};
inline constexpr char kInBool[] = "InBool";
inline constexpr char kInText[] = "InText";
inline constexpr char kInColor[] = "InColor";
inline constexpr char kInArea[] = "InArea";
inline constexpr char kInControl[] = "InControl";
inline constexpr char kInTexts[] = "InTexts";
inline constexpr char kInInts[] = "InInts";
inline constexpr char kToUnsigned[] = "static_cast<unsigned>";

template <> struct InForm<bool> : Converted<int32_t, kInBool> {};
template <> struct InForm<int> : AsItIs<int32_t> {};
template <> struct InForm<uint64_t> : AsItIs<uint64_t> {};
template <> struct InForm<double> : AsItIs<double> {};
template <> struct InForm<unsigned, int32_t> : Converted<int32_t, kToUnsigned> {};
template <class E>
struct InForm<Enum<E>> {
    using C = int32_t;
    static std::string In(const std::string& value, const std::string& type) { return type + "(" + value + ")"; }
};
template <class T> struct InForm<T*> : AsItIs<T*> {};
template <> struct InForm<ORV::StrWrapper> : Converted<const ORVStrRecord*, kInText> {};
template <> struct InForm<ORV::Color> : Converted<ORVColor, kInColor> {};
template <> struct InForm<ORV::Color, const ORVColor*> : Converted<const ORVColor*, kInColor> {};
template <> struct InForm<ORV::CArea> : Converted<ORV::ORVJSObject*, kInArea> {};
template <> struct InForm<ORV::CArea, const ORV::ORVJSObject*> : Converted<const ORV::ORVJSObject*, kInArea> {};
template <> struct InForm<ORV::CCtrlBase> : Converted<ORV::ORVJSObject*, kInControl> {};
template <> struct InForm<ORV::CCtrlBase, const ORV::ORVJSObject*> : Converted<const ORV::ORVJSObject*, kInControl> {};
template <> struct InForm<ORV::ORVArray, ORV::flat::Texts> : Converted<const ORVArrayRecord*, kInTexts> {};
template <> struct InForm<ORV::ORVArray, ORV::flat::Ints> : Converted<const ORVArrayRecord*, kInInts> {};

// OutForm<R, As>: how the flat function gives a method's result of type R. Returned: C, the flat
// function's result type, and the statement "before call after;". Into an output record: Record,
// the record's type, and the statement "before record, call after;"; the function returns void.
template <class R, class As = void>
struct OutForm;

inline constexpr char kNothing[] = "";
inline constexpr char kReturn[] = "return ";
inline constexpr char kClose[] = ")";

template <class T, const char* Before, const char* After = kNothing>
struct Returned {
    using C = T;
    static constexpr const char* before = Before;
    static constexpr const char* after = After;
};
template <class T, const char* Conversion>
struct IntoRecord {
    using Record = T;
    static constexpr const char* conversion = Conversion;
};
inline constexpr char kReturnAddress[] = "return &";
inline constexpr char kReturnBool[] = "return OutBool(";
inline constexpr char kReturnColor[] = "return OutColor(";
inline constexpr char kReturnHandle[] = "return OutHandle(";
inline constexpr char kReturnInt32[] = "return static_cast<int32_t>(";
inline constexpr char kOutText[] = "OutText";
inline constexpr char kOutTexts[] = "OutTexts";
inline constexpr char kOutInts[] = "OutInts";
inline constexpr char kOutPointers[] = "OutPointers";
inline constexpr char kOutHandles[] = "OutHandles";

template <> struct OutForm<void> : Returned<void, kNothing> {};
template <> struct OutForm<bool> : Returned<int32_t, kReturnBool, kClose> {};
template <> struct OutForm<int> : Returned<int32_t, kReturn> {};
template <> struct OutForm<uint64_t> : Returned<uint64_t, kReturn> {};
template <> struct OutForm<double> : Returned<double, kReturn> {};
template <> struct OutForm<uint64_t, int32_t> : Returned<int32_t, kReturnInt32, kClose> {};
template <class E> struct OutForm<Enum<E>> : Returned<int32_t, kReturn> {};
template <class T> struct OutForm<T*> : Returned<T*, kReturn> {};
// A record the control keeps, handed out by its address.
template <class T> struct OutForm<T&> : Returned<T*, kReturnAddress> {};
template <> struct OutForm<ORV::Color> : Returned<ORVColor, kReturnColor, kClose> {};
template <> struct OutForm<ORV::CArea> : Returned<ORV::ORVJSObject*, kReturnHandle, kClose> {};
template <> struct OutForm<ORV::CArea&> : Returned<ORV::ORVJSObject*, kReturnHandle, kClose> {};
template <> struct OutForm<ORV::CArea, void*> : Returned<void*, kReturnHandle, kClose> {};
template <> struct OutForm<ORV::CCtrlBase> : Returned<ORV::ORVJSObject*, kReturnHandle, kClose> {};
// A control the object keeps (null: none).
template <> struct OutForm<ORV::CCtrlBase*> : Returned<ORV::ORVJSObject*, kReturnHandle, kClose> {};
template <> struct OutForm<ORV::StrWrapper> : IntoRecord<ORVOutStrRecord*, kOutText> {};
template <> struct OutForm<ORV::ORVArray, ORV::flat::Texts> : IntoRecord<ORVArrayRecord*, kOutTexts> {};
template <> struct OutForm<ORV::ORVArray, ORV::flat::Ints> : IntoRecord<ORVArrayRecord*, kOutInts> {};
template <> struct OutForm<ORV::ORVArray, ORV::flat::Pointers> : IntoRecord<ORVArrayRecord*, kOutPointers> {};
template <> struct OutForm<ORV::ORVArray, ORV::flat::Handles> : IntoRecord<ORVArrayRecord*, kOutHandles> {};
template <class As> struct OutForm<ORV::ORVArray&, As> : OutForm<ORV::ORVArray, As> {};
template <class As> struct OutForm<const ORV::ORVArray&, As> : OutForm<ORV::ORVArray, As> {};

template <class Form>
concept RecordForm = requires { typename Form::Record; };

// ---- a list's flat functions ----

struct Parameter {
    std::string type;
    std::string name;
    std::string in;  // the value the method gets
};

struct Result {
    std::string type;                 // the C result type
    std::optional<Parameter> record;  // the output record, the last parameter
    std::string before, after;        // around the method's call: the statement that gives it
    std::string neutral;              // what the function returns when it ends an exception
    std::string empty;                // the method's empty result (for a null object)
};

struct Function {
    std::string name;
    bool byHand;  // its body is Flat<Name>, written by hand
    Result result;
    std::vector<Parameter> parameters;
    std::string object = {};  // the name of its object parameter
};

template <class T, class As = void>
Parameter ParameterOf(std::string_view type, std::string_view name) {
    using Form = InForm<std::remove_cvref_t<T>, As>;
    return {CName<typename Form::C>(), std::string(name), Form::In(std::string(name), BareType(type))};
}

template <class C>
std::string NeutralOf() {
    if constexpr (std::is_void_v<C>) return "";
    else if constexpr (std::is_pointer_v<C>) return "nullptr";
    else if constexpr (std::is_floating_point_v<C>) return "0.0";
    else return "0";
}

// The result form of type (the list's spelling) written into the record of that name, or
// returned when the name is empty.
template <class R, class As = void>
Result ResultOf(std::string_view type, std::string_view name) {
    const std::string record(name);
    using Form = OutForm<R, As>;
    if constexpr (RecordForm<Form>) {
        if (record.empty())
            throw std::runtime_error("the result " + std::string(type) + " goes into a record: OUT(type, name)");
        return {"void", Parameter{CName<typename Form::Record>(), record, ""},
                std::string(Form::conversion) + "(" + record + ", ", ")", "", BareType(type) + "()"};
    } else {
        if (!record.empty())
            throw std::runtime_error("the result " + std::string(type) + " is returned, not written into " + record);
        return {CName<typename Form::C>(), std::nullopt, Form::before, Form::after, NeutralOf<typename Form::C>(), ""};
    }
}

// One entry of a list as a Function (ORV_KC_FLAT_ONLY names only the flat functions).
#define ORV_KC_FLAT_ENTRY(byHand, result, name, ...)                                                     \
    Function{#name, byHand == 1,                                                                         \
             ResultOf<ORV_KC_RESULT_FORM(result)>(ORV_KC_STRING(ORV_KC_RESULT_TYPE(result)),              \
                                                  ORV_KC_STRING(ORV_KC_RECORD_NAME(result))),             \
             {__VA_OPT__(ORV_KC_EACH(FLATGEN_PARAMETER, __VA_ARGS__))}},
#define FLATGEN_PARAMETER(parameter)                                                        \
    ParameterOf<ORV_KC_PARAMETER_FORM(parameter)>(ORV_KC_STRING(ORV_KC_PARAMETER_TYPE(parameter)), \
                                                  ORV_KC_STRING(ORV_KC_PARAMETER_NAME(parameter)))

// What a class's flat functions do with a null object: it is the caller's error, or (records that
// a control hands out as null when there is none) they do nothing and give the empty result.
enum class NullObject { CallersError, DoesNothing };

// The flat functions of one class, Prefix_Name(Class* object, ...).
struct Family {
    std::string prefix;
    std::string objectType;
    std::string object;  // the name of the object parameter
    std::vector<Function> functions;
    NullObject null = NullObject::CallersError;
};

// A class's family, each function's object parameter named object unless renamed names another
// for it (by the function's name).
template <class Class>
Family FamilyOf(std::string prefix, std::string object, std::vector<Function> functions,
                NullObject null = NullObject::CallersError, const std::map<std::string, std::string>& renamed = {}) {
    for (Function& function : functions) {
        const auto other = renamed.find(function.name);
        function.object = other != renamed.end() ? other->second : object;
    }
    return {std::move(prefix), CName<Class*>(), std::move(object), std::move(functions), null};
}

// A list's flat functions, for FamilyOf. Each list is a function of its own: one function of all
// of them takes the compiler minutes.
#define FLATGEN_FUNCTIONS(list) [] { return std::vector<Function>{list(ORV_KC_FLAT_ONLY)}; }()

// ---- the functions' text ----

// "int32_t Button_IsTextVisible(CORVButton* button)", with the name given.
inline std::string Signature(const Family& family, const Function& function, const std::string& name) {
    std::string line = function.result.type + " " + name + "(" + family.objectType + " " + function.object;
    for (const Parameter& parameter : function.parameters) line += ", " + parameter.type + " " + parameter.name;
    if (function.result.record) line += ", " + function.result.record->type + " " + function.result.record->name;
    return line + ")";
}

inline std::string FlatName(const Family& family, const Function& function) {
    return family.prefix + "_" + function.name;
}

// "ORVKC_API void Button_SetTextVisible(CORVButton* button, int32_t visible);\n"
inline std::string Declaration(const Family& family, const Function& function) {
    return "ORVKC_API " + Signature(family, function, FlatName(family, function)) + ";\n";
}

// "    statement\n" for each statement.
inline std::string Lines(const std::vector<std::string>& statements) {
    std::string text;
    for (const std::string& statement : statements) text += "    " + statement + "\n";
    return text;
}

// The function: the body's lines in a function try block whose handler gives the neutral result.
inline std::string Guarded(const std::string& signature, const std::vector<std::string>& body,
                           const std::string& neutral) {
    return "ORVKC_API " + signature + " try {\n" + Lines(body) + "} catch (...) {\n" +
           (neutral.empty() ? "" : Lines({"return " + neutral + ";"})) + "}\n";
}

// A flat function's definition: it converts its arguments, calls the method of its name (or its
// body written by hand, Flat<Name>) and converts the result.
inline std::string Definition(const Family& family, const Function& function) {
    const Result& result = function.result;
    const std::string& object = function.object;
    std::vector<std::string> body;
    if (family.null == NullObject::DoesNothing) {
        if (result.record) {
            body.push_back("if (!" + object + ") {");
            body.push_back("    " + result.before + result.empty + result.after + ";");
            body.push_back("    return;");
            body.push_back("}");
        } else {
            body.push_back("if (!" + object + ") return" + (result.neutral.empty() ? "" : " " + result.neutral) + ";");
        }
    }
    if (function.byHand) {
        std::string call = "Flat" + function.name + "(" + object;
        for (const Parameter& parameter : function.parameters) call += ", " + parameter.name;
        if (result.record) call += ", " + result.record->name;
        body.push_back((result.type == "void" ? "" : "return ") + call + ");");
    } else {
        std::string call = object + "->" + function.name + "(";
        for (size_t i = 0; i < function.parameters.size(); ++i) call += (i ? ", " : "") + function.parameters[i].in;
        body.push_back(result.before + call + ")" + result.after + ";");
    }
    return Guarded(Signature(family, function, FlatName(family, function)), body, result.neutral);
}

inline bool HasBodiesByHand(const std::vector<Family>& families) {
    for (const Family& family : families)
        for (const Function& function : family.functions)
            if (function.byHand) return true;
    return false;
}

// The source of one control's flat functions: after the comment and the includes (the class
// header, then the bodies' declarations when it has bodies written by hand), its _New and
// _Delete, then every family's functions.
inline std::string Source(const std::string& comment, const std::string& classHeader, const std::string& bodies,
                          const std::vector<Family>& families) {
    const Family& control = families.front();
    const std::string objectClass = control.objectType.substr(0, control.objectType.size() - 1);
    std::string text = comment + "#include \"" + classHeader + "\"\n";
    if (HasBodiesByHand(families)) text += "#include \"" + bodies + "\"\n";
    text += "#include \"frame/Flat.h\"\n\nusing namespace ORV::flat;\n\nextern \"C\" {\n\n";
    text += Guarded(control.objectType + " " + control.prefix + "_New(ORVEngineHandle* handle)",
                    {"return NewControl<" + objectClass + ">(handle);"}, "nullptr");
    text += "\n" + Guarded("void " + control.prefix + "_Delete(void* " + control.object + ")",
                           {"DeleteControl<" + objectClass + ">(" + control.object + ");"}, "");
    for (const Family& family : families)
        for (const Function& function : family.functions) text += "\n" + Definition(family, function);
    return text + "\n}  // extern \"C\"\n";
}

// The declarations of the families' bodies written by hand.
inline std::string BodyDeclarations(const std::vector<Family>& families) {
    std::string text;
    for (const Family& family : families)
        for (const Function& function : family.functions)
            if (function.byHand) text += Signature(family, function, "Flat" + function.name) + ";\n";
    return text;
}

}  // namespace flatgen
