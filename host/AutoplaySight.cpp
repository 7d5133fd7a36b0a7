/*
 * Takes a snapshot of the loaded scenes and answers the bot's questions from it. Look walks the
 * enabled entity holders once and sorts what it finds into lists of standing objects, loose
 * things, pickups and counters; the queries then filter those lists and never go back to the
 * scenes, except that OnScreen asks the camera found by that look. The previous standing list is
 * kept for one look so that FelledSinceLastLook can compare the two. Fallen objects must therefore
 * be counted after each Look and before the next, or those falls are lost.
 */
#include "host/AutoplaySight.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "framework/ecs/EntityComponent.h"
#include "game/combat/HealthComponent.h"
#include "game/economy/ResCountPanelComponent.h"
#include "game/economy/ResDropComponent.h"
#include "game/economy/ResItem.h"
#include "game/economy/ResObjComponent.h"
#include "game/player/PlayerComponent.h"
#include "game/player/TutorialArrow.h"
#include "game/player/TutorialArrowComponent.h"
#include "game/progression/QuestUIComponent.h"
#include "game/swing/GrabbableComponent.h"
#include "game/swing/SwingGrabComponent.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/TextLabel.h"

namespace Tavrilo::Host {

namespace {

// Metres around a left-out point within which pickups stay left out (a resting pickup bobs in place).
constexpr float LEFT_OUT_RADIUS = 0.5f;

// The whole text as a count; 0 for anything else.
int CountIn(const std::string& text) {
    // The end check rejects text that only starts with a number: "12" gives 12, but "12/20" stops
    // at the slash and gives 0. Empty text and a number too large for an int give 0 as well.
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// The nearest of points within radius of from, or none; the first of equals wins, so looks repeat.
std::optional<Platform::Vec3> Nearest(const std::vector<Platform::Vec3>& points, Platform::Vec3 from,
                                      float radius) {
    std::optional<Platform::Vec3> best;
    // Starting at radius and accepting an equal distance lets in a point exactly on the edge; once
    // there is a best, only a strictly nearer one replaces it. With radius 5 and distances 5, 3, 3
    // the first is taken, then the second, and the third loses the tie.
    float bestDistance = radius;
    for (const Platform::Vec3 at : points) {
        if (const float d = AutoplaySight::GroundDistance(from, at);
            d <= bestDistance && (!best || d < bestDistance)) {
            best = at;
            bestDistance = d;
        }
    }
    return best;
}

} // namespace

float AutoplaySight::GroundDistance(Platform::Vec3 a, Platform::Vec3 b) {
    const Platform::Vec3 d = b - a;
    return std::sqrt(d.x * d.x + d.z * d.z);
}

void AutoplaySight::Look(const Platform::SceneManager& scenes) {
    camera_ = Platform::Camera::Main(scenes);
    // Must come before the walk fills standing_ again. The clear after it is needed because a
    // moved-from vector has no guaranteed content.
    standingBefore_ = std::move(standing_);
    standing_.clear();
    pickups_.clear();
    loose_.clear();
    ropeHolds_ = false;
    // The owner of the hanging thing, known only once the walk reaches the player. The thing
    // itself may be visited earlier, so it goes into loose_ first and is taken out after the walk.
    const void* held = nullptr;
    counters_.clear();
    questText_.clear();
    player_.reset();
    arrowTarget_.reset();
    // Entity holders in the order they were switched on.
    auto look = [this, &held](const Kelbrin::EntityComponent& entity) {
        const Kelbrin::EntityComponent* holder = &entity;
        const Platform::SceneObject& object = holder->GetSceneObject();
        if (PlayerComponent* player = nullptr; holder->TryGetComponentRaw(player)) {
            player_ = object.Position();
            playerIdentity_ = holder;
            if (SwingGrabComponent* grab = nullptr; holder->TryGetComponentRaw(grab)) {
                const GrabbableComponent* hanging = grab->currentGrabbedComponent.Get();
                ropeHolds_ = hanging != nullptr;
                held = hanging != nullptr ? hanging->owner : nullptr;
            }
        }
        if (TutorialArrowComponent* holderOfArrow = nullptr; holder->TryGetComponentRaw(holderOfArrow)) {
            const TutorialArrow* arrow = holderOfArrow->arrow.Get();
            if (arrow != nullptr && arrow->GetSceneObject().ActiveInHierarchy() &&
                arrow->Target() != nullptr) {
                arrowTarget_ = arrow->Target()->Position();
            }
        }
        ResObjComponent* resObj = nullptr;
        HealthComponent* health = nullptr;
        // A resource object goes by its kind; a health without one (the camp's ward totem) by its name.
        if (holder->TryGetComponentRaw(health) && !health->isDead) {
            // The kind test is done only for living holders, and a resource object whose id is
            // unset falls back to its object name too. Dead ones stay off the list, which is what
            // makes them count as felled.
            const bool ofAKind = holder->TryGetComponentRaw(resObj) && resObj->id.Get() != nullptr;
            standing_.push_back({holder, ofAKind ? resObj->id->ID() : object.name, object.Position()});
        }
        if (GrabbableComponent* grabbable = nullptr;
            holder->TryGetComponentRaw(grabbable) && !holder->TryGetComponentRaw(health)) {
            // Identity here is the holder's owner, not the holder as in standing_, because it is
            // compared with held, which is an owner too.
            loose_.push_back({holder->owner, object.name, object.Position()});
        }
        if (ResDropComponent* drop = nullptr;
            holder->TryGetComponentRaw(drop) && drop->canBeCollected && !drop->isCollected) {
            pickups_.push_back(object.Position());
        }
        if (QuestUIComponent* quest = nullptr; holder->TryGetComponentRaw(quest)) {
            if (const Platform::TextLabel* text = quest->text.Get()) {
                questText_ = text->text;
            }
        }
        if (ResCountPanelComponent* counter = nullptr;
            holder->TryGetComponentRaw(counter) && counter->item != nullptr) {
            const Platform::TextLabel* text = counter->countText.Get();
            // A counter without a label is still listed, showing 0.
            counters_.push_back({counter->item->ID(), text != nullptr ? CountIn(text->text) : 0});
        }
    };
    const void* playerBefore = playerIdentity_;
    // Reset so that a look that finds no player differs from one that did. Both losing the player
    // and getting one back then drop the earlier standing list.
    playerIdentity_ = nullptr;
    scenes.ForEachEnabled<Kelbrin::EntityComponent>(look);
    // What hangs on the rope does not lie loose.
    std::erase_if(loose_, [held](const Standing& s) { return held != nullptr && s.identity == held; });
    // A reload builds the scenes anew: what stood before is not felled, only gone with the old scenes.
    if (playerIdentity_ != playerBefore) {
        // With nothing to compare against, FelledSinceLastLook answers 0 for this look instead of
        // counting the whole old scene as felled.
        standingBefore_.clear();
    }
}

// Radius limits the distance from centre, while nearness is measured from `from` without a limit.
// With centre at x 0, radius 10 and the hero at x 30, objects at x 4, 9 and 12 give the one at 9:
// the one at 12 is nearer to the hero but outside the circle.
std::optional<Platform::Vec3> AutoplaySight::NearestStanding(std::string_view kind, Platform::Vec3 from,
                                                             Platform::Vec3 centre, float radius) const {
    std::vector<Platform::Vec3> candidates;
    for (const Standing& s : standing_) {
        if (s.kind == kind && GroundDistance(centre, s.position) <= radius) {
            candidates.push_back(s.position);
        }
    }
    return Nearest(candidates, from, std::numeric_limits<float>::max());
}

std::optional<Platform::Vec3> AutoplaySight::NearestLoose(Platform::Vec3 from, Platform::Vec3 centre,
                                                          float radius) const {
    std::vector<Platform::Vec3> candidates;
    for (const Standing& s : loose_) {
        if (GroundDistance(centre, s.position) <= radius) {
            candidates.push_back(s.position);
        }
    }
    return Nearest(candidates, from, std::numeric_limits<float>::max());
}

// Matches by identity, so an object that moved still stands and one that newly appeared adds
// nothing. If oaks A, B and C stood before and A, C and D stand now, the answer is 1. Asking again
// before the next Look gives the same number.
int AutoplaySight::FelledSinceLastLook(std::string_view kind) const {
    int felled = 0;
    for (const Standing& before : standingBefore_) {
        // Felled objects lie as stumps or, like raiders, are gone from the scene.
        const bool stands = std::any_of(standing_.begin(), standing_.end(), [&before](const Standing& now) {
            return now.identity == before.identity;
        });
        felled += before.kind == kind && !stands ? 1 : 0;
    }
    return felled;
}

// Unlike the two queries above, radius is measured from `from` itself. A pickup 0.3 m from a
// left-out point is skipped, one exactly 0.5 m away is not.
std::optional<Platform::Vec3> AutoplaySight::NearestPickup(Platform::Vec3 from, float radius,
                                                           const std::vector<Platform::Vec3>& leftOut) const {
    std::vector<Platform::Vec3> open;
    for (const Platform::Vec3 at : pickups_) {
        if (std::none_of(leftOut.begin(), leftOut.end(),
                         [at](Platform::Vec3 out) { return GroundDistance(at, out) < LEFT_OUT_RADIUS; })) {
            open.push_back(at);
        }
    }
    return Nearest(open, from, radius);
}

// The first counter with the item's id wins. A result of 0 can also mean that the counter is
// absent or its text is not a plain number.
int AutoplaySight::Carried(std::string_view itemId) const {
    for (const Counter& counter : counters_) {
        if (counter.item == itemId) {
            return counter.shown;
        }
    }
    return 0;
}

std::optional<Platform::Vec2> AutoplaySight::OnScreen(Platform::Vec3 world) const {
    if (camera_ == nullptr) {
        return std::nullopt;
    }
    const Platform::Vec3 screen = camera_->WorldToScreenPoint(world);
    // z is the depth in front of the camera; at zero or below, x and y would not mark a place the
    // player can see. Points beyond the screen's edges are still returned, so callers must check
    // the bounds themselves.
    if (screen.z <= 0.0f) {
        return std::nullopt;
    }
    return Platform::Vec2{screen.x, screen.y};
}

} // namespace Tavrilo::Host
