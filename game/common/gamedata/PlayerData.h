// GameData::PlayerData: play time and deaths of the player, kept by the player data system.
#pragma once

#include <cstdint>

namespace Tavrilo::GameDataRecords {

class PlayerData {
public:
    PlayerData() = default;
    PlayerData(std::int32_t seconds, std::int32_t deaths) : playTime(seconds), diedCount(deaths) {}
    template <class V> void Visit(V& v) {
        v("playTime", playTime);
        v("diedCount", diedCount);
    }
    bool operator==(const PlayerData&) const = default;

    // Whole seconds of play.
    std::int32_t PlayTime() const { return playTime; }
    void SetPlayTime(std::int32_t seconds) { playTime = seconds; }
    std::int32_t DiedCount() const { return diedCount; }
    void SetDiedCount(std::int32_t deaths) { diedCount = deaths; }

private:
    std::int32_t playTime = 0;
    std::int32_t diedCount = 0;
};

} // namespace Tavrilo::GameDataRecords
