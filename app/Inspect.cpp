/*
 * Prints one of four fixed tables as plain text, one line per entry, chosen by name. Inspect runs
 * InitComponentRegistry and then hands the stream to the matching printer. The printers only read
 * their tables and write to the stream, so no game has to be running.
 */
#include "app/Inspect.h"

#include "framework/ecs/ECSDefinition.h"
#include "framework/event/GameEventCatalogue.h"
#include "game/GameTypes.h"
#include "game/shell/Roster.h"

namespace Tavrilo::App {

namespace {

void PrintRegistry(std::ostream& out) {
    for (std::int32_t id = 0; id < Kelbrin::ECSDefinition::ComponentCount; ++id) {
        out << id << ' ' << Kelbrin::ECSDefinition::ComponentName(id) << '\n';
    }
}

// Each line pairs the slot's group name with its component name, both looked up by the same slot
// number.
void PrintGroups(std::ostream& out) {
    for (std::int32_t slot = 0; slot < Kelbrin::ECSDefinition::ComponentGroupCount; ++slot) {
        out << slot << ' ' << Kelbrin::ECSDefinition::GroupName(slot) << ' '
            << Kelbrin::ECSDefinition::GroupComponentName(slot) << '\n';
    }
}

// One line per bus field: "<index> <name> notification|query (<argument types>)", followed for a query
// by " -> <result>".
void PrintEvents(std::ostream& out) {
    for (const Kelbrin::GameEventFieldInfo& field : Kelbrin::GAME_EVENT_FIELDS) {
        // Only a query has its result type printed, so the kind decides both the label and the
        // ending of the line.
        const bool isQuery = field.kind == Kelbrin::GameEventFieldKind::Query;
        out << field.index << ' ' << field.name << (isQuery ? " query (" : " notification (")
            << field.argumentTypes << ')';
        if (isQuery) {
            out << " -> " << field.resultType;
        }
        out << '\n';
    }
}

// "<position> <name> <update kind>", with " (not built)" after a system that has no factory yet.
void PrintRoster(std::ostream& out) {
    const auto& roster = Roster();
    for (std::size_t i = 0; i < roster.size(); ++i) {
        // Positions count from 1, unlike the ids and slots above, which count from 0.
        out << i + 1 << ' ' << roster[i].name << ' ' << RosterRunsName(roster[i].runs);
        if (roster[i].create == nullptr) {
            out << " (not built)";
        }
        out << '\n';
    }
}

} // namespace

bool Inspect(std::string_view what, std::ostream& out) {
    // Runs for each request, before any table is read.
    InitComponentRegistry();
    if (what == "registry") {
        PrintRegistry(out);
        return true;
    }
    if (what == "groups") {
        PrintGroups(out);
        return true;
    }
    if (what == "events") {
        PrintEvents(out);
        return true;
    }
    if (what == "roster") {
        PrintRoster(out);
        return true;
    }
    // An unknown name prints nothing; RunCommandLine turns this into exit code 2.
    return false;
}

} // namespace Tavrilo::App
