#pragma once
// Holders of the browser library's value, array, rectangle and layout handles: each owns one
// handle and deletes it when it goes, also when an operation is left early. The library relies on
// their shape (weq/weq.h): exactly one data member, the 64-bit handle, and a destructor that is
// not trivial, so that a holder passed by reference is the address of its handle and a returned
// one goes through a slot the caller provides. A page callback's returned CWEQValue is taken
// over by the library; a `const CWEQArray&` that the library passes in stays the library's.
#include <type_traits>
#include <utility>

#include "weq/weq.h"

namespace ORV::detail {

template <class Handle, void (*Delete)(Handle)>
class WEQHolder {
public:
    explicit WEQHolder(Handle handle = 0) : m_handle(handle) {}
    WEQHolder(WEQHolder&& other) noexcept : m_handle(std::exchange(other.m_handle, 0)) {}
    WEQHolder& operator=(WEQHolder&& other) noexcept {
        if (this != &other) Reset(std::exchange(other.m_handle, 0));
        return *this;
    }
    WEQHolder(const WEQHolder&) = delete;
    WEQHolder& operator=(const WEQHolder&) = delete;
    ~WEQHolder() { Delete(m_handle); }  // deleting handle 0 does nothing

    Handle Get() const { return m_handle; }
    // Where the library writes a handle (ExecuteJavaScript's result).
    Handle* Address() { return &m_handle; }
    // Gives the handle up without deleting it.
    Handle Release() { return std::exchange(m_handle, 0); }
    // Deletes the handle held and holds handle instead.
    void Reset(Handle handle = 0) { Delete(std::exchange(m_handle, handle)); }

private:
    Handle m_handle;
};

}  // namespace ORV::detail

class CWEQValue : public ORV::detail::WEQHolder<WEQValue, WEQ_Value_DeleteValue> {
public:
    using WEQHolder::WEQHolder;
};

class CWEQArray : public ORV::detail::WEQHolder<WEQArray, WEQ_Array_DeleteArray> {
public:
    using WEQHolder::WEQHolder;
};

class CWEQRect : public ORV::detail::WEQHolder<WEQRect, WEQ_Rect_Delete> {
public:
    using WEQHolder::WEQHolder;
};

class CWEQLayout : public ORV::detail::WEQHolder<WEQLayout, WEQ_Layout_Delete> {
public:
    using WEQHolder::WEQHolder;
};

static_assert(sizeof(CWEQValue) == 8 && sizeof(CWEQArray) == 8 && sizeof(CWEQRect) == 8 && sizeof(CWEQLayout) == 8,
              "the library reads a holder as its one 64-bit handle");
static_assert(!std::is_trivially_destructible_v<CWEQValue>,
              "a holder returned to the library goes through a slot the caller provides");
