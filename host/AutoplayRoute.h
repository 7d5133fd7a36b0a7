// The bot's route through the hub: a table of steps, each a place to go and what to do there, played in
// order by the autoplay bot (host/AutoplayBot.h). Places are map-local metres of the hub's layout; a step
// with nothing left to count (fell 0) never ends, so the last one keeps the bot playing.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/math/Vec3.h"

namespace Tavrilo::Host {

struct RouteStep {
    enum class Kind {
        // Walk until the player stands within radius of place.
        WalkTo,
        // Around place: swing at the nearest standing object of the kind resObj until `fell` of them have
        // fallen, picking up every drop in sight within radius of place, until the counter of `item` shows
        // at least `carry`. A step with `fell` that finds nothing of the kind standing there as it begins
        // is done at once.
        FellAndGather,
        // Walk into the pay zone at place (within radius) and stand there, the finger up, until the counter
        // of
        // `item` has gone down by `pay` (the price taken unit by unit), or for at most `wait` seconds (a
        // building already paid takes nothing).
        PayAt,
        // Walk into the zone at place (within radius) and stand there, the finger up, until the counter of
        // `item` shows at least `carry` (a converter's output handed over while the hero stands by it), or,
        // without an item, for `wait` seconds (a healing area).
        WaitAt,
        // Let go of the pad and tap the interface element named `button` once it shows (and, with an
        // `item`, once its counter shows at least `carry`; with a `quest`, once the quest panel's text
        // holds it), then wait for what it opens or closes to settle.
        Tap,
        // Walk to place (within radius) and stand there with the finger up, stepping away from the nearest
        // standing object of the kind resObj (the attacker) whenever it comes near, until the game-over
        // screen has shown and the game has started again with the hero back, or for at most `wait`
        // seconds.
        StandUntilDown,
        // Walk to the nearest thing lying loose within radius of place (a spawner's rack or stand) and hold
        // still beside it until the rope catches it. Then, with a `resObj`, walk toward the nearest
        // standing object of that kind within radius of `target` (or toward `target` itself when none
        // stands) and let go `reach` metres short of it, so that the throw flies at it, the step ending
        // once the rope is empty again; without one the step ends at the catch and the finger stays
        // down, so the next steps carry the caught thing along.
        CatchAndThrow,
    };
    // Names the step in the trace ("<frame> autoplay:<id>").
    std::string_view id{};
    Kind kind = Kind::WalkTo;
    // Map-local metres (x right, z up the screen).
    Platform::Vec3 place{};
    float radius = 0.0f;
    std::string_view resObj{};
    std::int32_t fell = 0;
    std::string_view item{};
    std::int32_t carry = 0;
    std::string_view button{};
    std::string_view quest{};
    std::int32_t pay = 0;
    float wait = 0.0f;
    Platform::Vec3 target{};
    float reach = 0.0f;
    // Seconds the whole step may take, 0 for no limit: a step that runs out of time (a way blocked, a
    // target out of reach) is given up, which the bot reports, and the route goes on.
    float limit = 0.0f;

    // Whether the step ends at all.
    bool IsEndless() const { return kind == Kind::FellAndGather && fell == 0 && carry == 0; }
};

// The whole quest chain of the hub and the pine woods, from the grove's oaks to the golem beaten (one
// death on purpose before it), then the grove again as its oaks grow back.
std::span<const RouteStep> HubRoute();

// The world point of a map-local point of the hub (its roots turn the map by -45 degrees about y).
Platform::Vec3 HubWorldPoint(Platform::Vec3 mapLocal);

} // namespace Tavrilo::Host
