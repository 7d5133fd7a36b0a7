/*
 * Writes one line naming the failed check to stderr, flushes it, then aborts so no code runs on.
 */
#include "util/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace Morvalt::EngineUti {

void AssertFailed(const char* condition, const char* message, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: assertion failed: %s: %s\n", file, line, condition, message);
    std::fflush(stderr);
    std::abort();
}

} // namespace Morvalt::EngineUti
