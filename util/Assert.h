// The one assert mechanism for our own bugs; each layer's prefixed macro (KELBRIN_ASSERT) is an alias of
// it. On wherever NDEBUG is not defined or MORVALT_ASSERTS is: the build defines MORVALT_ASSERTS in every
// build type that builds the tests (the TAVRILO_ASSERTS option), so release test builds check too. The
// message names the likely mistake.
#pragma once

namespace Morvalt::EngineUti {

// Prints "<file>:<line>: assertion failed: <condition>: <message>" to stderr and aborts.
[[noreturn]] void AssertFailed(const char* condition, const char* message, const char* file, int line);

} // namespace Morvalt::EngineUti

#if !defined(NDEBUG) || defined(MORVALT_ASSERTS)
#define MORVALT_ASSERT(condition, message)                                                                   \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            ::Morvalt::EngineUti::AssertFailed(#condition, message, __FILE__, __LINE__);                     \
        }                                                                                                    \
    } while (false)
#else
#define MORVALT_ASSERT(condition, message)                                                                   \
    do {                                                                                                     \
        (void)sizeof(condition);                                                                             \
    } while (false)
#endif
