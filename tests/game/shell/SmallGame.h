// The host options of the composition tests: the small game of fixtures/small_game (see its README).
#pragma once

#include "tests/kit/TestHost.h"

namespace TavriloTest {

inline TestHostOptions SmallGame() {
    return {.content = "tests/game/shell/fixtures/small_game"};
}

} // namespace TavriloTest
