#pragma once

// SARVOLI_LEAK_SANITIZER is defined when the build carries LeakSanitizer (with AddressSanitizer), whose
// interface is then included.
#if defined(__SANITIZE_ADDRESS__)
#define SARVOLI_LEAK_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SARVOLI_LEAK_SANITIZER 1
#endif
#endif

#ifdef SARVOLI_LEAK_SANITIZER
#include <sanitizer/lsan_interface.h>
#endif
