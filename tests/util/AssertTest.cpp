#include "util/Assert.h"

#include <gtest/gtest.h>

#include "tests/DeathTestGuard.h"

namespace {

bool Holds(bool value) {
    return value;
}

} // namespace

// Test builds keep the asserts whatever the build type, release with debug info included.
TEST(AssertDeathTest, AFailedAssertAbortsWithItsPlaceConditionAndMessageInEveryTestBuild) {
    TAVRILO_SKIP_DEATH_TEST_UNDER_EMULATOR();
    EXPECT_DEATH(MORVALT_ASSERT(Holds(false), "the likely mistake"),
                 "AssertTest.cpp:[0-9]+: assertion failed: Holds\\(false\\): the likely mistake");
}
