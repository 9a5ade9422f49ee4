#pragma once
// Whether this code is built with AddressSanitizer. GCC defines __SANITIZE_ADDRESS__; clang
// (before version 16) only answers __has_feature(address_sanitizer). The engine's own pools
// and recycled storage are off in such a build, so that every engine object is a block of the
// general heap: freed, it is poisoned, and a use after free of it is reported.
#if defined(__SANITIZE_ADDRESS__)
#define ORV_ADDRESS_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORV_ADDRESS_SANITIZED 1
#endif
#endif

namespace orvengine {

#ifdef ORV_ADDRESS_SANITIZED
constexpr bool kAddressSanitized = true;
#else
constexpr bool kAddressSanitized = false;
#endif

}  // namespace orvengine
