#include "host/AutoplayBot.h"

#include <cmath>
#include <string>

#include "platform/Services.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"
#include "platform/ui/UiLayoutPass.h"

namespace Tavrilo::Host {

namespace {

// Where the finger goes down, in screen units: the middle of the reference screen, clear of the buttons.
constexpr Platform::Vec2 PAD_CENTRE{Platform::Screen::REFERENCE_WIDTH * 0.5f,
                                    Platform::Screen::REFERENCE_HEIGHT * 0.5f};
// How far the finger drags from the pad's centre to walk, in screen units (the pad's full reach).
constexpr float DRAG = 200.0f;
// Metres from the target's centre at which the hero stops and holds for the rope to swing.
constexpr float SWING_REACH = 2.8f;
// Metres between where the tutorial arrow points and a standing object for the arrow to name it.
constexpr float ARROW_MATCH = 0.5f;
// Metres around the hero within which pickups are gone after before the next target.
constexpr float PICKUP_SIGHT = 8.0f;
// Frames the bot walks after one pickup before it leaves it lying as out of reach, and the metres within
// which a pickup seen again is the same one.
constexpr long CHASE_FRAMES = 300;
constexpr float SAME_PICKUP = 0.3f;
// Metres a frame below which a steered hero counts as stopped, the frames stopped after which it steps
// aside, and the frames of the step aside.
constexpr float STUCK_STEP = 0.01f;
constexpr long STUCK_FRAMES = 30;
constexpr long SIDESTEP_FRAMES = 20;
// Frames between the resting finger's one-unit wiggles.
constexpr long WIGGLE_FRAMES = 6;
// Metres from a loose thing at which the hero stops and holds for the rope to catch it, and the frames a
// throw waits with the rope empty for the thrown thing to land.
constexpr float CATCH_REACH = 1.5f;
constexpr long THROW_SETTLE_FRAMES = 60;
// Frames a tap step waits after its press for what the button opens or closes (a panel's animation).
constexpr long TAP_SETTLE_FRAMES = 45;

// The middle of the shown interface element of that name (pressable, when asked), or none.
std::optional<Platform::Vec2> ShownCentre(const Platform::Services& services, std::string_view name,
                                          bool pressable) {
    for (const Platform::UiElement& element : Platform::UiLayoutPass::Run(
             *services.scenes, services.screen->Size(), Platform::Camera::Main(*services.scenes))) {
        if (element.object->name == name && (element.interactable || !pressable) && element.alpha > 0.0f) {
            return element.bounds.Center();
        }
    }
    return std::nullopt;
}

// Metres within which a stand looks for its attacker, the distance it keeps from it (its back turned, the
// close attack's zone ahead of the hero then just misses the attacker's body), and the share of the way
// back to the stand's place added to a step away.
constexpr float ATTACKER_SIGHT = 20.0f;
constexpr float KEEP_OUT = 3.3f;
constexpr float PULL_TO_PLACE = 0.15f;
// The interface element that covers the screen when the hero falls.
constexpr std::string_view GAME_OVER_SCREEN = "game_over";

} // namespace

void AutoplayBot::Deliver() {
    sight_.Look(*services_.scenes);
    if (step_ >= route_.size() || !sight_.Player()) {
        Release();
        return;
    }
    if (!begun_) {
        Begin(step_);
    }
    const RouteStep& step = route_[step_];
    if (OutOfTime(step)) {
        return;
    }
    switch (step.kind) {
    case RouteStep::Kind::WalkTo:
        WalkTo(step);
        break;
    case RouteStep::Kind::FellAndGather:
        FellAndGather(step);
        break;
    case RouteStep::Kind::PayAt:
        PayAt(step);
        break;
    case RouteStep::Kind::WaitAt:
        WaitAt(step);
        break;
    case RouteStep::Kind::Tap:
        Tap(step);
        break;
    case RouteStep::Kind::StandUntilDown:
        StandUntilDown(step);
        break;
    case RouteStep::Kind::CatchAndThrow:
        CatchAndThrow(step);
        break;
    }
}

void AutoplayBot::Begin(std::size_t step) {
    step_ = step;
    begun_ = step_ < route_.size();
    felled_ = 0;
    stepFrames_.reset();
    sawGameOver_ = false;
    begunAt_ = services_.time->FrameClock();
    if (begun_ && onStep) {
        onStep(route_[step_].id);
    }
}

void AutoplayBot::WalkTo(const RouteStep& step) {
    const Platform::Vec3 place = HubWorldPoint(step.place);
    if (AutoplaySight::GroundDistance(*sight_.Player(), place) <= step.radius) {
        // Something carried on the rope stays on it: the finger only lifts with the rope empty.
        if (!sight_.RopeHolds()) {
            Release();
        }
        Begin(step_ + 1);
        return;
    }
    Steer(place);
}

bool AutoplayBot::OutOfTime(const RouteStep& step) {
    if (step.limit <= 0.0f || services_.time->FrameClock() - begunAt_ < step.limit) {
        return false;
    }
    if (onGiveUp) {
        onGiveUp(std::string(step.id) + ":gave_up");
    }
    Release();
    Begin(step_ + 1);
    return true;
}

void AutoplayBot::FellAndGather(const RouteStep& step) {
    felled_ += sight_.FelledSinceLastLook(step.resObj);
    const Platform::Vec3 player = *sight_.Player();
    const Platform::Vec3 place = HubWorldPoint(step.place);
    // Nothing of the kind standing as the step begins (a thrown barrel's blast broke it): nothing to fell.
    if (!stepFrames_) {
        stepFrames_ = 0;
        if (step.fell > 0 && !sight_.NearestStanding(step.resObj, player, place, step.radius)) {
            Begin(step_ + 1);
            return;
        }
    }
    const std::optional<Platform::Vec3> pickup = ReachablePickup(player, place, step.radius);
    if (!step.IsEndless() && !pickup && felled_ >= step.fell && sight_.Carried(step.item) >= step.carry) {
        Release();
        Begin(step_ + 1);
        return;
    }
    if (pickup) {
        Steer(*pickup);
        return;
    }
    std::optional<Platform::Vec3> target = sight_.NearestStanding(step.resObj, player, place, step.radius);
    // Where the tutorial arrow points at a standing object of the kind, that one is next.
    if (const std::optional<Platform::Vec3>& arrow = sight_.ArrowTarget()) {
        if (const std::optional<Platform::Vec3> pointed =
                sight_.NearestStanding(step.resObj, *arrow, place, step.radius);
            pointed && AutoplaySight::GroundDistance(*arrow, *pointed) <= ARROW_MATCH) {
            target = pointed;
        }
    }
    if (!target) {
        // Everything is felled: wait at the place for it to grow back.
        if (AutoplaySight::GroundDistance(player, place) > SWING_REACH) {
            Steer(place);
        } else {
            Release();
        }
        return;
    }
    if (AutoplaySight::GroundDistance(player, *target) > SWING_REACH) {
        Steer(*target);
    } else {
        Hold();
    }
}

std::optional<Platform::Vec3> AutoplayBot::ReachablePickup(Platform::Vec3 player, Platform::Vec3 place,
                                                           float radius) {
    const std::optional<Platform::Vec3> pickup = sight_.NearestPickup(player, PICKUP_SIGHT, unreachable_);
    if (!pickup || AutoplaySight::GroundDistance(*pickup, place) > radius) {
        chaseFrames_ = 0;
        return std::nullopt;
    }
    chaseFrames_ =
        chasing_ && AutoplaySight::GroundDistance(*chasing_, *pickup) < SAME_PICKUP ? chaseFrames_ + 1 : 0;
    chasing_ = pickup;
    if (chaseFrames_ < CHASE_FRAMES) {
        return pickup;
    }
    // Walked after for long without reaching it: it lies where the hero cannot go (down in the chasm).
    unreachable_.push_back(*pickup);
    chaseFrames_ = 0;
    return std::nullopt;
}

bool AutoplayBot::Arrived(const RouteStep& step) {
    if (stepFrames_) {
        return true;
    }
    const Platform::Vec3 place = HubWorldPoint(step.place);
    if (AutoplaySight::GroundDistance(*sight_.Player(), place) > step.radius) {
        Steer(place);
        return false;
    }
    Release();
    stepFrames_ = 0;
    arrivedAt_ = services_.time->FrameClock();
    carriedOnArrival_ = sight_.Carried(step.item);
    return false;
}

void AutoplayBot::PayAt(const RouteStep& step) {
    if (!Arrived(step)) {
        return;
    }
    const bool paid = carriedOnArrival_ - sight_.Carried(step.item) >= step.pay;
    if (paid || services_.time->FrameClock() - arrivedAt_ >= step.wait) {
        Begin(step_ + 1);
    }
}

void AutoplayBot::WaitAt(const RouteStep& step) {
    if (!Arrived(step)) {
        return;
    }
    const bool waited = step.item.empty() ? services_.time->FrameClock() - arrivedAt_ >= step.wait
                                          : sight_.Carried(step.item) >= step.carry;
    if (waited) {
        Begin(step_ + 1);
    }
}

void AutoplayBot::Tap(const RouteStep& step) {
    if (stepFrames_) {
        ++*stepFrames_;
        if (*stepFrames_ == 1) {
            Release();
        } else if (*stepFrames_ >= TAP_SETTLE_FRAMES) {
            Begin(step_ + 1);
        }
        return;
    }
    if (pressed_) {
        // The pad's finger lifts a frame before the tap comes down.
        Release();
        return;
    }
    if ((!step.item.empty() && sight_.Carried(step.item) < step.carry) ||
        sight_.QuestText().find(step.quest) == std::string::npos) {
        return;
    }
    if (const std::optional<Platform::Vec2> centre = ShownCentre(services_, step.button, true)) {
        finger_ = *centre;
        services_.pointer->Press(Platform::PointerDevice::MOUSE_ID, finger_);
        pressed_ = true;
        stepFrames_ = 0;
    }
}

void AutoplayBot::StandUntilDown(const RouteStep& step) {
    if (!Arrived(step)) {
        return;
    }
    // The close attack strikes on its own whatever comes into its zone ahead of the hero: the hero steps
    // away from the attacker whenever it comes that near (and so turns its back on it), drawn back toward
    // the place so as not to be cornered, and stands with the finger up otherwise.
    const Platform::Vec3 player = *sight_.Player();
    const Platform::Vec3 place = HubWorldPoint(step.place);
    const std::optional<Platform::Vec3> attacker =
        sight_.NearestStanding(step.resObj, player, player, ATTACKER_SIGHT);
    if (attacker && AutoplaySight::GroundDistance(player, *attacker) < KEEP_OUT) {
        Platform::Vec3 away = player - *attacker;
        away.y = 0.0f;
        Steer(player + away * (2.0f / std::max(away.Magnitude(), 1e-3f)) + (place - player) * PULL_TO_PLACE);
    } else {
        Release();
    }
    const bool gameOverShows = ShownCentre(services_, GAME_OVER_SCREEN, false).has_value();
    sawGameOver_ = sawGameOver_ || gameOverShows;
    if ((sawGameOver_ && !gameOverShows) || services_.time->FrameClock() - arrivedAt_ >= step.wait) {
        Begin(step_ + 1);
    }
}

void AutoplayBot::CatchAndThrow(const RouteStep& step) {
    const Platform::Vec3 player = *sight_.Player();
    if (stepFrames_) {
        // Let go: the release motion flies the thing off the rope, and it lands a moment later.
        stepFrames_ = sight_.RopeHolds() ? 0 : *stepFrames_ + 1;
        if (*stepFrames_ >= THROW_SETTLE_FRAMES) {
            Begin(step_ + 1);
        }
        return;
    }
    if (!sight_.RopeHolds()) {
        const Platform::Vec3 place = HubWorldPoint(step.place);
        const std::optional<Platform::Vec3> loose = sight_.NearestLoose(player, place, step.radius);
        const Platform::Vec3 to = loose.value_or(place);
        if (AutoplaySight::GroundDistance(player, to) > CATCH_REACH) {
            Steer(to);
        } else {
            Hold();
        }
        return;
    }
    if (step.resObj.empty()) {
        Begin(step_ + 1);
        return;
    }
    const Platform::Vec3 target = HubWorldPoint(step.target);
    const Platform::Vec3 aim =
        sight_.NearestStanding(step.resObj, player, target, step.radius).value_or(target);
    if (AutoplaySight::GroundDistance(player, aim) > step.reach) {
        Steer(aim);
        return;
    }
    Release();
    stepFrames_ = 0;
}

void AutoplayBot::Steer(Platform::Vec3 target) {
    const Platform::Vec3 player = *sight_.Player();
    Platform::Vec3 ahead = target - player;
    ahead.y = 0.0f;
    // Walking into something (a rock, a trunk, a corner) the hero stops: it steps aside for a moment, to
    // its right of the way ahead, and then heads for the target again.
    const bool walking = lastSteered_ && AutoplaySight::GroundDistance(*lastSteered_, player) >= STUCK_STEP;
    stuckFrames_ = walking || sidestepFrames_ > 0 ? 0 : stuckFrames_ + 1;
    lastSteered_ = player;
    if (stuckFrames_ >= STUCK_FRAMES) {
        sidestepFrames_ = SIDESTEP_FRAMES;
        stuckFrames_ = 0;
    }
    if (sidestepFrames_ > 0) {
        --sidestepFrames_;
        ahead = Platform::Vec3{ahead.z, 0.0f, -ahead.x};
    }
    const float length = std::sqrt(ahead.x * ahead.x + ahead.z * ahead.z);
    const std::optional<Platform::Vec2> from = sight_.OnScreen(player);
    const std::optional<Platform::Vec2> to = sight_.OnScreen(player + ahead / std::max(length, 1e-3f));
    if (!from || !to || length < 1e-3f) {
        Hold();
        return;
    }
    const Platform::Vec2 screen = *to - *from;
    const float screenLength = std::sqrt(screen.x * screen.x + screen.y * screen.y);
    PressIfUp();
    heldFrames_ = 0;
    finger_ = PAD_CENTRE + screen * (DRAG / std::max(screenLength, 1e-3f));
    services_.pointer->Move(Platform::PointerDevice::MOUSE_ID, finger_);
}

void AutoplayBot::Hold() {
    lastSteered_.reset();
    PressIfUp();
    ++heldFrames_;
    const bool up = (heldFrames_ / WIGGLE_FRAMES) % 2 == 1;
    finger_ = PAD_CENTRE + Platform::Vec2{0.0f, up ? 1.0f : 0.0f};
    services_.pointer->Move(Platform::PointerDevice::MOUSE_ID, finger_);
}

void AutoplayBot::Release() {
    lastSteered_.reset();
    if (pressed_) {
        services_.pointer->Release(Platform::PointerDevice::MOUSE_ID, finger_);
        pressed_ = false;
    }
}

void AutoplayBot::PressIfUp() {
    if (!pressed_) {
        finger_ = PAD_CENTRE;
        services_.pointer->Press(Platform::PointerDevice::MOUSE_ID, finger_);
        pressed_ = true;
        heldFrames_ = 0;
    }
}

} // namespace Tavrilo::Host
