// A C++ host links against the kernel classes as their headers give them: every method of a class,
// also one whose code a shared base holds, must be exported under the class's own name. The list
// of methods is written from the headers by ExportListGen at build time; the test takes each
// method's address as the compiler resolves it, asks the loaded plug-in which exported name is at
// that address and finds the method by that mangled name.
#include <cxxabi.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Where a method's code is: its address, or for a virtual method its slot in the class's table.
struct FunctionAddress {
    const void* function = nullptr;
    std::ptrdiff_t slotOffset = -1;  // bytes from the table's first slot
};

struct ExportedMethod {
    const char* className;
    const char* name;
    const char* signature;
    FunctionAddress address;
};

// A pointer to a member function of the given signature as the class's own: a base's member
// converts to it. Its representation is the function's address, or one more than the byte offset
// of its slot.
template <class Class, class Function>
FunctionAddress MemberAddress(Function Class::*pointer) {
    struct Representation {
        std::uintptr_t pointer;
        std::ptrdiff_t adjustment;
    } representation;
    static_assert(sizeof(Representation) == sizeof pointer);
    std::memcpy(&representation, &pointer, sizeof pointer);
    if (representation.pointer & 1) return {nullptr, static_cast<std::ptrdiff_t>(representation.pointer - 1)};
    return {reinterpret_cast<const void*>(representation.pointer), -1};
}

template <class Function>
FunctionAddress StaticAddress(Function* pointer) {
    return {reinterpret_cast<const void*>(pointer), -1};
}

}  // namespace

// The classes' headers and, per class, the list of its methods.
#include "KernelClassExports.inc"

namespace {

std::string Demangled(const char* name) {
    int status = 0;
    char* text = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string result = status == 0 ? text : name;
    std::free(text);
    return result;
}

// The start of the mangled name of Class::name: "_ZN" (or "_ZNK" for a const method) and the
// two names with their lengths; an operator by its code.
bool NamesTheClassOwnMethod(const std::string& symbol, const std::string& className, const std::string& name) {
    const std::string method = name == "operator=" ? "aS" : std::to_string(name.size()) + name;
    const std::string nested = std::to_string(className.size()) + className + method;
    return symbol.starts_with("_ZN" + nested) || symbol.starts_with("_ZNK" + nested);
}

TEST(KernelClassExportsTest, EveryMethodIsExportedUnderItsOwnClassName) {
    void* plugin = dlopen(ORV_KERNEL_PLUGIN, RTLD_NOW);
    ASSERT_NE(plugin, nullptr) << dlerror();
    size_t methods = 0, classes = 0;
    for (const std::vector<ExportedMethod>& list : KernelClassExports()) {
        ++classes;
        for (const ExportedMethod& method : list) {
            ++methods;
            const std::string className = method.className;
            const std::string what = className + "::" + method.name + " " + method.signature;
            const void* function = method.address.function;
            if (method.address.slotOffset >= 0) {
                const std::string table = "_ZTV" + std::to_string(className.size()) + className;
                const auto* vtable = static_cast<const char*>(dlsym(plugin, table.c_str()));
                ASSERT_NE(vtable, nullptr) << className << " exports no virtual table";
                // The slots start after the offset to the top and the type information.
                std::memcpy(&function, vtable + 2 * sizeof(void*) + method.address.slotOffset, sizeof function);
            }
            Dl_info info{};
            const char* symbol = dladdr(function, &info) && info.dli_sname ? info.dli_sname : "";
            if (!NamesTheClassOwnMethod(symbol, className, method.name)) {
                ADD_FAILURE() << what << " is exported as " << (*symbol ? Demangled(symbol) : "nothing");
                continue;
            }
            EXPECT_EQ(dlsym(plugin, symbol), function) << what << ": " << symbol << " is not the plug-in's";
        }
    }
    // The headers name the classes and their methods: an empty list would test nothing.
    EXPECT_GE(classes, 31u);
    EXPECT_GE(methods, 1000u);
    std::cout << "checked " << methods << " exported methods of " << classes << " kernel classes\n";
    ::testing::Test::RecordProperty("methods", static_cast<int>(methods));
    ::testing::Test::RecordProperty("classes", static_cast<int>(classes));
    dlclose(plugin);
}

}  // namespace
