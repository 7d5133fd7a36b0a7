// What a run ends with, for `--summary-json` and the closing line: the seed, frames, game time, the loaded
// scenes, members per group, pooled copies per template, the player's position once there is a player, the
// size of the stored save document; the progress the save document holds (quests completed, buildings
// built, upgrade levels, carried counts, deaths, play time); per roster system the bus events it served and
// the members of its groups; per bus field the number of raises.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/Vec3.h"

namespace Kelbrin {
class MasterSystem;
}

namespace Tavrilo::Host {
class GameHost;
}

namespace Tavrilo::App {

using Host::GameHost;

// A name and a count, in a fixed order so that runs compare.
using NamedCount = std::pair<std::string, std::int64_t>;

// The player's progress as the save document has it once every system has written its part.
struct RunProgress {
    // Quests whose reward was applied, in the document's order.
    std::vector<std::string> questsCompleted;
    // Buildings paid in full.
    std::vector<std::string> buildingsBuilt;
    // Upgrade id and level bought.
    std::vector<NamedCount> upgrades;
    // Item id and units the collector carries.
    std::vector<NamedCount> carried;
    std::int32_t deaths = 0;
    // Whole seconds of play the document counts (over every session on the data folder).
    std::int32_t playTime = 0;
};

// One roster position: whether its system is built, how many handler calls of the bus reached it, and the
// member counts of the groups of its component (the component named after the system, as
// "SwingComponent" for "SwingSystem").
struct SystemActivity {
    std::string name;
    bool built = false;
    std::int64_t served = 0;
    std::vector<NamedCount> groups;
};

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
    // Empty before the game has started.
    std::optional<RunProgress> progress;
    // Roster order; empty before the game has started.
    std::vector<SystemActivity> systems;
    // Bus field and raises, in bus order; empty before the game has started.
    std::vector<NamedCount> raises;
};

// The bus counts of the games of a run that have ended: every reload ends a game and starts a new bus, so
// a summary of the whole run adds these to the current game's.
class EndedGames {
public:
    // Takes the counts of a game as it ends; `Listener` hands it to the game process.
    void Add(Kelbrin::MasterSystem& master);
    std::function<void(Kelbrin::MasterSystem&)> Listener() {
        return [this](Kelbrin::MasterSystem& master) { Add(master); };
    }
    // The bus events the roster system served, and the raises of the bus field, over the ended games.
    std::int64_t Served(std::string_view system) const;
    std::int64_t Raises(std::string_view field) const;

private:
    std::map<std::string, std::int64_t, std::less<>> served_;
    std::map<std::string, std::int64_t, std::less<>> raises_;
};

// Reads the run; the systems' Save brings the document in memory up to date first (as the next autosave
// would), after the bus counts are taken, so the summary's own queries and saves are not counted. The
// served and raise counts add those of the ended games.
RunSummary SummarizeRun(GameHost& host, const EndedGames& ended = EndedGames{});

// {"seed": .., "frames": .., "gameTime": .., "scenes": [..], "groups": {..}, "pools": {..}, "player":
// {"position": [..]}, "quests": [..], "buildings": [..], "upgrades": {..}, "carried": {..}, "deaths": ..,
// "playTime": .., "systems": {name: {"built": .., "served": .., "groups": {..}}}, "raises": {..}} with
// "player" only when there is one and the progress, systems and raises only once the game has started.
std::string SummaryJson(const RunSummary& summary);

} // namespace Tavrilo::App
