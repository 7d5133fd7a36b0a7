// What the autoplay bot sees of the game each frame, read from the loaded scenes as a player reads the
// screen: where the hero stands, where the tutorial arrow points, which objects of a kind still stand (and
// which fell since the last look), the pickups lying open, the things the rope can catch lying loose and
// whether something hangs on the rope, the carried counts on the counters, and where a world point shows
// on the screen. It only reads: no bus raise, no write to a component or the save.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace Platform {
class Camera;
class SceneManager;
} // namespace Platform

namespace Tavrilo::Host {

class AutoplaySight {
public:
    // An object the hero can swing at that still stands (a felled oak leaves a stump), by its resource
    // kind, or by its name where it has none.
    struct Standing {
        const void* identity = nullptr;
        std::string kind;
        Platform::Vec3 position;
    };

    // Metres between two points on the ground (heights left out).
    static float GroundDistance(Platform::Vec3 a, Platform::Vec3 b);

    // Looks at the scenes again; the queries below answer from this look.
    void Look(const Platform::SceneManager& scenes);

    const std::optional<Platform::Vec3>& Player() const { return player_; }
    // Where the tutorial arrow points while it shows; none while it is hidden.
    const std::optional<Platform::Vec3>& ArrowTarget() const { return arrowTarget_; }
    // The nearest standing object of the kind within radius of centre, or none.
    std::optional<Platform::Vec3> NearestStanding(std::string_view kind, Platform::Vec3 from,
                                                  Platform::Vec3 centre, float radius) const;
    // Objects of the kind that stood at the previous look and lie felled (or are gone) at this one.
    int FelledSinceLastLook(std::string_view kind) const;
    // The nearest pickup open for collection within radius of from, or none; pickups lying where one of
    // the points left out lies are left out.
    std::optional<Platform::Vec3> NearestPickup(Platform::Vec3 from, float radius,
                                                const std::vector<Platform::Vec3>& leftOut = {}) const;
    // The nearest thing the rope can catch (a log, a barrel, a torch: no creature) lying loose within
    // radius of centre, or none.
    std::optional<Platform::Vec3> NearestLoose(Platform::Vec3 from, Platform::Vec3 centre,
                                               float radius) const;
    // Whether something hangs on the hero's rope.
    bool RopeHolds() const { return ropeHolds_; }
    // The text on the quest panel; empty without one.
    const std::string& QuestText() const { return questText_; }
    // The number the counter of the item shows; 0 when no counter shows it.
    int Carried(std::string_view itemId) const;
    // Where a world point shows, in screen units; none without a camera or behind it.
    std::optional<Platform::Vec2> OnScreen(Platform::Vec3 world) const;

private:
    struct Counter {
        std::string item;
        int shown;
    };

    const Platform::Camera* camera_ = nullptr;
    std::optional<Platform::Vec3> player_;
    const void* playerIdentity_ = nullptr;
    std::optional<Platform::Vec3> arrowTarget_;
    std::vector<Standing> standing_;
    std::vector<Standing> standingBefore_;
    std::vector<Platform::Vec3> pickups_;
    std::vector<Standing> loose_;
    bool ropeHolds_ = false;
    std::vector<Counter> counters_;
    std::string questText_;
};

} // namespace Tavrilo::Host
