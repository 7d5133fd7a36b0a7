// Upgrades built in code for the progression tests: a swing upgrade and a close-attack upgrade with tables
// of level rows, and the holder entity they are raised on (a player with a purse, a swing, a grab and a
// health).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "framework/ecs/EntityComponent.h"
#include "game/combat/HealthComponent.h"
#include "game/economy/ResCollectorComponent.h"
#include "game/player/PlayerComponent.h"
#include "game/progression/UpgradeHolderComponent.h"
#include "game/progression/Upgrade_CloseAttack.h"
#include "game/progression/Upgrade_Swing.h"
#include "game/swing/SwingComponent.h"
#include "game/swing/SwingGrabComponent.h"
#include "tests/game/economy/EconomyFixture.h"
#include "tests/kit/TestWorld.h"

namespace TavriloTest {

struct SwingRow {
    std::vector<Tavrilo::ResCount> costs;
    std::int32_t attack;
    std::int32_t grab;
    std::int32_t health;
};

inline std::unique_ptr<Tavrilo::Upgrade_Swing> MakeSwingUpgrade(std::string id,
                                                                std::initializer_list<SwingRow> rows) {
    auto upgrade = std::make_unique<Tavrilo::Upgrade_Swing>();
    upgrade->id = std::move(id);
    for (const SwingRow& row : rows) {
        Tavrilo::Upgrade_Swing::Level_Swing level;
        level.costs = row.costs;
        level.attackPowerIncrement = row.attack;
        level.grabWeightIncrement = row.grab;
        level.healthIncrement = row.health;
        upgrade->levels_Swing.push_back(level);
    }
    return upgrade;
}

// The player entity, not yet registered, holding the upgrades at level 0.
inline Kelbrin::EntityComponent& MakeHolder(TestWorld& world,
                                            std::initializer_list<const Tavrilo::Upgrade*> upgrades) {
    auto& holder = world.MakeEntityComponent<Tavrilo::PlayerComponent, Tavrilo::ResCollectorComponent,
                                             Tavrilo::SwingComponent, Tavrilo::SwingGrabComponent,
                                             Tavrilo::HealthComponent, Tavrilo::UpgradeHolderComponent>();
    for (const Tavrilo::Upgrade* upgrade : upgrades) {
        ComponentOf<Tavrilo::UpgradeHolderComponent>(holder).upgrades.emplace_back(upgrade, 0);
    }
    return holder;
}

} // namespace TavriloTest
