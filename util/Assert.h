// Assertions for our own bugs: on in debug, asan and test builds, compiled out of release builds unless
// MORVALT_ASSERTS is defined. The message names the likely mistake.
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
