/*
 * Pins down the roster, the ordered table that names each game system, says how it runs and may
 * hold a function to create it. The first two tests check the table alone, and the last two create
 * systems and compare them with their entries. Adding, moving or retyping a system therefore means
 * changing the counts and positions here as well.
 */
#include "game/shell/Roster.h"

#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

using Tavrilo::Roster;
using Tavrilo::RosterRuns;

TEST(Roster, HoldsSeventyOneUniqueSystemsWithTwentySevenUpdateAndFourFixedStep) {
    const auto& roster = Roster();
    // A name used twice would be kept once and leave the set short of 71.
    std::set<std::string_view> names;
    for (const auto& entry : roster) {
        names.insert(entry.name);
    }
    EXPECT_EQ(names.size(), 71u);
    auto count = [&](RosterRuns runs) {
        return std::count_if(roster.begin(), roster.end(), [runs](const auto& e) { return e.runs == runs; });
    };
    EXPECT_EQ(count(RosterRuns::Update), 27);
    EXPECT_EQ(count(RosterRuns::FixedStep), 4);
}

TEST(Roster, KeepsTheFixedPositions) {
    const auto& roster = Roster();
    // Positions count from one, hence the subtraction when indexing.
    const std::pair<std::size_t, std::string_view> positions[] = {
        {1, "PoolSystem"},        {3, "EventInvokerSystem"},
        {6, "AutoDisableSystem"}, {9, "IntersceneManagerSystem"},
        {12, "CameraSystem"},     {26, "GrabbableSystem"},
        {60, "QuestSystem"},      {71, "AnalyticsBridgeSystem"},
    };
    for (const auto& [position, name] : positions) {
        EXPECT_EQ(roster[position - 1].name, name) << "position " << position;
    }
    // With the count of four in the test above, these positions account for every fixed-step
    // entry.
    const std::size_t fixedSteps[] = {12, 16, 17, 26};
    for (std::size_t position : fixedSteps) {
        EXPECT_EQ(roster[position - 1].runs, RosterRuns::FixedStep) << roster[position - 1].name;
    }
}

TEST(Roster, EveryBuiltSystemHasTheDeclaredNameAndUpdateKind) {
    for (const auto& entry : Roster()) {
        // An entry may have no create function; there is then no system to compare.
        if (entry.create == nullptr) {
            continue;
        }
        const auto system = entry.create();
        EXPECT_EQ(std::string_view(system->Name()), entry.name);
        // Both interfaces are checked against the entry, so a system that implements one its entry
        // doesn't declare fails as well as one that lacks it.
        const bool updates = dynamic_cast<Kelbrin::IUpdateSystem*>(system.get()) != nullptr;
        const bool steps = dynamic_cast<Kelbrin::IFixedUpdateSystem*>(system.get()) != nullptr;
        EXPECT_EQ(updates, entry.runs == RosterRuns::Update) << entry.name;
        EXPECT_EQ(steps, entry.runs == RosterRuns::FixedStep) << entry.name;
    }
}

TEST(Roster, CreatesTheBuiltSystemsInRosterOrder) {
    const auto systems = Tavrilo::CreateRosterSystems();
    std::size_t next = 0;
    for (const auto& system : systems) {
        const auto& roster = Roster();
        // Each search begins just past the previous match, so entries may be skipped, but a system
        // that repeats or comes too early isn't found.
        const auto it = std::find_if(roster.begin() + static_cast<std::ptrdiff_t>(next), roster.end(),
                                     [&](const auto& e) { return e.name == system->Name(); });
        ASSERT_NE(it, roster.end()) << system->Name() << " is out of order";
        next = static_cast<std::size_t>(it - roster.begin()) + 1;
    }
    EXPECT_FALSE(systems.empty());
}
