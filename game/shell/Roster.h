// The roster: the 71 game systems in their fixed order, listed once. The order is the order of bus
// subscription, Load, Save, StartGame and the per-frame and per-step updates. A system that is not built
// yet keeps its place with no factory, so inspection can show the whole roster.
#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/systems/AGameSystem.h"

namespace Tavrilo {

// Which update loop of the master system runs the system.
enum class RosterRuns { None, Update, FixedStep };

struct RosterEntry {
    std::string_view name;
    RosterRuns runs = RosterRuns::None;
    // Creates the system with its default constructor; null while the system is not built.
    std::unique_ptr<Kelbrin::AGameSystem> (*create)() = nullptr;
};

inline constexpr std::size_t ROSTER_SIZE = 71;

// The roster in order; position n (1-based) is element n - 1.
const std::array<RosterEntry, ROSTER_SIZE>& Roster();

// "update", "fixed step" or "-".
std::string_view RosterRunsName(RosterRuns runs);

// Every built system of the roster, created in roster order.
std::vector<std::unique_ptr<Kelbrin::AGameSystem>> CreateRosterSystems();

} // namespace Tavrilo
