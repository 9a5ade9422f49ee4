#pragma once
// Freeing a control object that a plug-in made with new T. The control interface has no virtual
// destructor, so an object is only ever freed as its exact class.
#include <new>
#include <type_traits>

namespace ORV {

// Frees object, made by new T: through T's virtual deleting destructor when the class has one,
// otherwise with T's own destructor followed by freeing the memory. Null does nothing.
template <class T>
void DeleteCtrlObject(T* object) {
    if (!object) return;
    if constexpr (std::has_virtual_destructor_v<T>) {
        delete object;
    } else {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "made by the plain operator new");
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdelete-non-abstract-non-virtual-dtor"
#endif
        object->~T();  // the exact type is known here: no virtual destructor is needed
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
        ::operator delete(object);
    }
}

}  // namespace ORV
