// What a run ends with, for `--summary-json` and the closing line: the seed, frames, game time, the loaded
// scenes, members per group, pooled copies per template, the player's position once there is a player, and
// the size of the stored save document.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/math/Vec3.h"

namespace Tavrilo::Host {
class GameHost;
}

namespace Tavrilo::App {

using Host::GameHost;

struct RunSummary {
    // The seed the run's random engine started from.
    std::uint64_t seed = 0;
    std::uint64_t frames = 0;
    double gameTime = 0.0;
    std::vector<std::string> scenes;
    // Group name and member count, in slot order.
    std::vector<std::pair<std::string, std::int32_t>> groups;
    // Template name and number of copies.
    std::vector<std::pair<std::string, std::int32_t>> pools;
    std::optional<Platform::Vec3> playerPosition;
    // Length of the text stored under "GameSave"; 0 when nothing is stored.
    std::size_t saveBytes = 0;
};

RunSummary SummarizeRun(GameHost& host);

// {"seed": .., "frames": .., "gameTime": .., "scenes": [..], "groups": {..}, "pools": {..}, "player":
// {"position": [..]}} with "player" only when there is one.
std::string SummaryJson(const RunSummary& summary);

} // namespace Tavrilo::App
