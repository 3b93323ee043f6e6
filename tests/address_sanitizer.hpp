#pragma once
// GRANOSTEREO_ADDRESS_SANITIZER is defined in a build under AddressSanitizer, which g++ says
// with __SANITIZE_ADDRESS__ and clang with __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define GRANOSTEREO_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GRANOSTEREO_ADDRESS_SANITIZER 1
#endif
#endif
