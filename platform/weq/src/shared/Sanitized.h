#pragma once
// Whether this code is built with AddressSanitizer: GCC says so with __SANITIZE_ADDRESS__, clang
// (before version 16) only through __has_feature. The page processes leave the system's bound on
// their memory to the script heap's limit there, as the sanitizer's shadow memory counts as data.
namespace weq {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSanitized = true;
#else
inline constexpr bool kAddressSanitized = false;
#endif
#else
inline constexpr bool kAddressSanitized = false;
#endif

}  // namespace weq
