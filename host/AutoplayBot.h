// The autoplay bot: plays the game through the pointer as a finger does (press, drag, hold, release),
// steering only from what the game shows (AutoplaySight: the hero, the tutorial arrow, whose object is the
// next one felled where it points at one of the step's kind, the objects standing round it, the pickups,
// the counters), and follows a route of steps (AutoplayRoute.h). Driven once a frame from the
// frame loop's input step, like a scripted pointer; it never raises a bus field nor writes game state, so
// with the same seed two runs play the same.
//
// Steering: the finger presses at the pad's centre and drags toward where the target shows on the screen,
// seen from where the hero shows; beside the target it holds still (a one-unit wiggle every few frames, as
// a resting finger does) so that the rope swings; between steps, or with nothing to do, it lets go. A tap
// presses on an interface element's middle and lets go in the next frame.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "host/AutoplayRoute.h"
#include "host/AutoplaySight.h"
#include "platform/input/PointerDevice.h"
#include "platform/math/Vec2.h"

namespace Platform {
struct Services;
}

namespace Tavrilo::Host {

class AutoplayBot {
public:
    // Plays on the services' scenes, pointer and screen, which must outlive the bot.
    AutoplayBot(std::span<const RouteStep> route, const Platform::Services& services)
        : route_(route), services_(services) {}

    // Looks at the game and moves the finger for this frame.
    void Deliver();

    // The step being played; the route's length once every step is done.
    std::size_t StepIndex() const { return step_; }
    // Told of each step as it begins, with the step's id.
    std::function<void(std::string_view stepId)> onStep;
    // Told of a step given up when its time ran out, with "<step id>:gave_up".
    std::function<void(std::string_view note)> onGiveUp;

private:
    void Begin(std::size_t step);
    void WalkTo(const RouteStep& step);
    void FellAndGather(const RouteStep& step);
    void PayAt(const RouteStep& step);
    void WaitAt(const RouteStep& step);
    void Tap(const RouteStep& step);
    void StandUntilDown(const RouteStep& step);
    void CatchAndThrow(const RouteStep& step);
    // Gives the step up when its time limit has run out; true then.
    bool OutOfTime(const RouteStep& step);
    // The nearest pickup in sight, within radius of place, that the hero has not given up on as out of
    // reach.
    std::optional<Platform::Vec3> ReachablePickup(Platform::Vec3 player, Platform::Vec3 place, float radius);
    // Walks into the step's place; true once the hero has stood there (the finger let go at arrival).
    bool Arrived(const RouteStep& step);
    // Drags toward a world point from where the hero stands.
    void Steer(Platform::Vec3 target);
    void Hold();
    void Release();
    // Presses at the pad's centre when the finger is up.
    void PressIfUp();

    std::span<const RouteStep> route_;
    const Platform::Services& services_;
    AutoplaySight sight_;
    std::size_t step_ = 0;
    bool begun_ = false;
    bool pressed_ = false;
    Platform::Vec2 finger_;
    long heldFrames_ = 0;
    int felled_ = 0;
    // Frames since a tap's press, or since the hero stood in a pay zone, while such a step runs; none
    // before.
    std::optional<long> stepFrames_;
    // The game time at which the step began.
    double begunAt_ = 0.0;
    // The game time at which the hero stood in the pay zone, and the counter of the item to pay with then.
    double arrivedAt_ = 0.0;
    int carriedOnArrival_ = 0;
    // Where the hero stood at the last steered frame (none after a hold or a release), the frames it has
    // not moved since while steered, and the frames of a step aside still to walk.
    std::optional<Platform::Vec3> lastSteered_;
    long stuckFrames_ = 0;
    long sidestepFrames_ = 0;
    // The pickup walked after, for how many frames, and those left lying as out of reach.
    std::optional<Platform::Vec3> chasing_;
    long chaseFrames_ = 0;
    std::vector<Platform::Vec3> unreachable_;
    // Whether the game-over screen has shown since the step began.
    bool sawGameOver_ = false;
};

} // namespace Tavrilo::Host
