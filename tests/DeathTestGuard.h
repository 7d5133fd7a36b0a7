// Death tests fork the test process. Under the user-mode emulator that runs the cross builds' tests the
// forked child never exits (and the re-executing style cannot start an emulated binary), so those builds
// skip them; the native builds run them.
#pragma once

#include <gtest/gtest.h>

#ifndef TAVRILO_TESTS_UNDER_EMULATOR
#define TAVRILO_TESTS_UNDER_EMULATOR 0
#endif

#define TAVRILO_SKIP_DEATH_TEST_UNDER_EMULATOR()                                                             \
    do {                                                                                                     \
        if (TAVRILO_TESTS_UNDER_EMULATOR) {                                                                  \
            GTEST_SKIP() << "death tests do not run under the emulator";                                     \
        }                                                                                                    \
    } while (false)
