/*
 * Checks when queued callbacks run: delayed events count down and fire once, while update events
 * step as long as their condition holds and then finish. Most cases drive an invoker directly,
 * with numbered passes that the callbacks record; the last one goes through the bus of a master
 * system. Within a pass the newest event is evaluated first, and one registered by a callback
 * waits for the next pass. Fired, finished and cancelled events leave the queue.
 */
#include "framework/invoker/EventInvokerSystem.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/event/GameEvent.h"
#include "framework/systems/MasterSystem.h"

using Kelbrin::EventInvokerSystem;
using DelayedEvent = EventInvokerSystem::DelayedEvent;
using UpdateEvent = EventInvokerSystem::UpdateEvent;

namespace {

using Log = std::vector<std::string>;

// Runs passes of one invoker and reports the pass number (from 1) at which something happened.
struct Passes {
    EventInvokerSystem invoker;
    int pass = 0;

    void Run(const std::vector<float>& frameTimes) {
        for (float deltaTime : frameTimes) {
            // Counted before the update, so a callback that reads the number sees the pass it is
            // running in.
            ++pass;
            invoker.OnUpdate(deltaTime);
        }
    }
};

// A timed animation as the game writes them: the condition is elapsed < duration, the step adds the frame
// time, the finishing callback comes once the condition fails.
struct TimedAnimation {
    // Zero is a valid duration: the condition then fails at its first check, and the animation
    // finishes without a step.
    explicit TimedAnimation(float totalDuration) : duration(totalDuration) {}

    float duration = 0.0f;
    float elapsed = 0.0f;
    std::vector<int> stepPasses;
    int finishedPass = 0;

    // The callbacks hold this object and the pass counter by reference, so both must outlive the
    // event. The counter is read when a callback runs, not when the event is made.
    std::shared_ptr<UpdateEvent> Make(const int& pass) {
        return std::make_shared<UpdateEvent>(
            [this, &pass](float deltaTime) {
                elapsed += deltaTime;
                stepPasses.push_back(pass);
            },
            [this] { return elapsed < duration; }, [this, &pass] { finishedPass = pass; });
    }
};

// A system after the invoker in the roster that schedules work from its own update.
class Scheduler final : public Kelbrin::AGameSystem, public Kelbrin::IUpdateSystem {
    KELBRIN_SYSTEM(Scheduler)

public:
    std::shared_ptr<DelayedEvent> next;
    void OnUpdate(float) override {
        // Hands its event over once and clears it, so later frames schedule nothing more.
        if (next) {
            gameEvent->OnDelayInvoke.Raise(next);
            next.reset();
        }
    }
};

} // namespace

TEST(EventInvokerSystem, DelayedEventFiresInTheFirstPassThatTakesItsTimeLeftBelowZero) {
    struct Case {
        const char* name;
        float delay;
        std::vector<float> frameTimes;
        int firedPass; // 0: never
    };
    // Frame times of 0.25 are exact in binary, so 0.5 reaches precisely 0 in pass 2 and fires at
    // -0.25 in pass 3. The no-delay rows stay at 0 while the clock stands still, which is not
    // below zero.
    const Case cases[] = {
        {"0.5 s at 0.2 s a frame: 0.3, 0.1, -0.1", 0.5f, {0.2f, 0.2f, 0.2f, 0.2f}, 3},
        {"reaching exactly zero is not enough", 0.5f, {0.25f, 0.25f, 0.25f}, 3},
        {"one long frame", 0.5f, {2.0f, 0.2f}, 1},
        {"no delay waits for a non-zero frame time", 0.0f, {0.0f, 0.0f, 0.1f}, 3},
        {"a stopped clock never fires it", 0.0f, {0.0f, 0.0f, 0.0f, 0.0f}, 0},
    };
    for (const Case& c : cases) {
        Passes passes;
        int firedPass = 0;
        int calls = 0;
        // The callback stores the pass it ran in and counts its calls, since the pass number alone
        // would hide a second firing.
        const auto event = std::make_shared<DelayedEvent>(c.delay, [&] {
            firedPass = passes.pass;
            ++calls;
        });
        passes.invoker.RegisterDelayEvent(event);
        passes.Run(c.frameTimes);
        EXPECT_EQ(firedPass, c.firedPass) << c.name;
        EXPECT_EQ(calls, c.firedPass == 0 ? 0 : 1) << c.name;
        EXPECT_EQ(event->isInvoked, c.firedPass != 0) << c.name;
        // An event that has not fired must still be queued, and a fired one must be gone.
        EXPECT_EQ(passes.invoker.PendingEventCount(), c.firedPass == 0 ? 1u : 0u) << c.name;
        // The configured delay survives the countdown, which changes durationUntilInvoke instead.
        EXPECT_EQ(event->Delay(), c.delay) << c.name;
    }
}

TEST(EventInvokerSystem, UpdateEventStepsWhileItsConditionHoldsThenFinishesOneFrameLater) {
    struct Case {
        const char* name;
        float duration;
        float frameTime;
        std::vector<int> stepPasses;
        int finishedPass;
    };
    // At 0.25 s a frame, elapsed is 0.25 and then 0.5; in pass 3 the condition 0.5 < 0.5 fails, so
    // that pass finishes without a step.
    const Case cases[] = {
        // The step that crosses the duration still runs (ratio 1.2), the finishing call comes next frame.
        {"0.5 s at 0.2 s a frame", 0.5f, 0.2f, {1, 2, 3}, 4},
        {"0.5 s at 0.25 s a frame", 0.5f, 0.25f, {1, 2}, 3},
        {"a condition false at once only finishes", 0.0f, 0.2f, {}, 1},
        {"a stopped clock steps forever", 0.5f, 0.0f, {1, 2, 3, 4, 5, 6}, 0},
    };
    for (const Case& c : cases) {
        Passes passes;
        TimedAnimation animation(c.duration);
        const auto event = animation.Make(passes.pass);
        passes.invoker.RegisterUpdateEvent(event);
        // Six passes run beyond the last expected finish in pass 4, so an extra step or a late
        // finish would show up.
        passes.Run(std::vector<float>(6, c.frameTime));
        EXPECT_EQ(animation.stepPasses, c.stepPasses) << c.name;
        EXPECT_EQ(animation.finishedPass, c.finishedPass) << c.name;
        EXPECT_EQ(event->isFinished, c.finishedPass != 0) << c.name;
        // An unfinished event is still marked as invoking after the last pass; finishing is what
        // clears the mark.
        EXPECT_EQ(event->isInvoking, c.finishedPass == 0) << c.name;
    }
}

TEST(EventInvokerSystem, UpdateEventWithoutFinishingCallbackIsDroppedWhenItsConditionFails) {
    Passes passes;
    int steps = 0;
    // The condition is checked before each step: it holds at 0 and 1 steps and fails at 2 in the
    // third pass. With no finishing callback given, the event must simply be dropped there.
    passes.invoker.RegisterUpdateEvent(
        std::make_shared<UpdateEvent>([&steps](float) { ++steps; }, [&steps] { return steps < 2; }));
    passes.Run({0.1f, 0.1f, 0.1f, 0.1f});
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(passes.invoker.PendingEventCount(), 0u);
}

TEST(EventInvokerSystem, LaterRegisteredEventsAreEvaluatedFirstInEveryPass) {
    Passes passes;
    Log log;
    // Both conditions hold through the two passes that run, so the log shows pure evaluation
    // order.
    passes.invoker.RegisterUpdateEvent(std::make_shared<UpdateEvent>([&](float) { log.push_back("older"); },
                                                                     [&] { return passes.pass < 3; }));
    passes.invoker.RegisterUpdateEvent(std::make_shared<UpdateEvent>([&](float) { log.push_back("newer"); },
                                                                     [&] { return passes.pass < 3; }));
    passes.Run({0.1f, 0.1f});
    EXPECT_EQ(log, (Log{"newer", "older", "newer", "older"}));
}

TEST(EventInvokerSystem, EventRegisteredByACallbackWaitsForTheNextPass) {
    Passes passes;
    int secondFiredPass = 0;
    // The inner event has no delay, so the 0.1 s frame would fire it in pass 1 if that pass still
    // visited it.
    passes.invoker.RegisterDelayEvent(std::make_shared<DelayedEvent>(0.0f, [&] {
        passes.invoker.RegisterDelayEvent(
            std::make_shared<DelayedEvent>(0.0f, [&] { secondFiredPass = passes.pass; }));
    }));
    passes.Run({0.1f});
    EXPECT_EQ(secondFiredPass, 0);
    // The one pending event is the inner one; the outer has fired and left.
    EXPECT_EQ(passes.invoker.PendingEventCount(), 1u);
    passes.Run({0.1f});
    EXPECT_EQ(secondFiredPass, 2);
}

TEST(EventInvokerSystem, EventCancelledDuringThePassBeforeItsTurnIsSkipped) {
    Passes passes;
    bool olderFired = false;
    const auto older = std::make_shared<DelayedEvent>(0.0f, [&] { olderFired = true; });
    // Registered first and therefore evaluated second, which gives the other event the chance to
    // cancel it within the same pass.
    passes.invoker.RegisterDelayEvent(older);
    passes.invoker.RegisterDelayEvent(
        std::make_shared<DelayedEvent>(0.0f, [&] { passes.invoker.RemoveEvent(older); }));
    passes.Run({0.1f, 0.1f});
    EXPECT_FALSE(olderFired);
    EXPECT_FALSE(older->isInvoked);
    // Its countdown is untouched: a cancelled event is skipped before the frame time is
    // subtracted, not merely kept from firing.
    EXPECT_EQ(older->durationUntilInvoke, 0.0f);
    EXPECT_EQ(passes.invoker.PendingEventCount(), 0u);
}

TEST(EventInvokerSystem, CancellingAnUpdateEventMidwayStopsItsStepsAndItsFinishingCallback) {
    Passes passes;
    TimedAnimation animation(1.0f);
    const auto event = animation.Make(passes.pass);
    passes.invoker.RegisterUpdateEvent(event);
    passes.Run({0.1f, 0.1f});
    passes.invoker.RemoveEvent(event);
    // The 10 s frame would push elapsed far past the 1 s duration, so a cancelled event that was
    // still watched would finish here.
    passes.Run({0.1f, 0.1f, 10.0f, 0.1f});
    EXPECT_EQ(animation.stepPasses, (std::vector<int>{1, 2}));
    EXPECT_EQ(animation.finishedPass, 0);
    EXPECT_FALSE(event->isFinished);
    // Cancelling leaves both flags as they were, so isInvoking does not tell whether an event is
    // still queued.
    EXPECT_TRUE(event->isInvoking);
}

// Both events are completed in one pass and then cancelled and registered again, while an
// unrelated event waits in the queue.
TEST(EventInvokerSystem, CancellingOrRegisteringAFiredOrFinishedEventChangesNothing) {
    Passes passes;
    int delayedCalls = 0;
    TimedAnimation animation(0.0f);
    const auto delayed = std::make_shared<DelayedEvent>(0.0f, [&delayedCalls] { ++delayedCalls; });
    const auto update = animation.Make(passes.pass);
    passes.invoker.RegisterDelayEvent(delayed);
    passes.invoker.RegisterUpdateEvent(update);
    passes.Run({0.1f});
    ASSERT_TRUE(delayed->isInvoked);
    ASSERT_TRUE(update->isFinished);
    // Saved so that a further countdown of the fired event can be noticed later.
    const float timeLeft = delayed->durationUntilInvoke;

    bool otherFired = false;
    passes.invoker.RegisterDelayEvent(
        std::make_shared<DelayedEvent>(0.5f, [&otherFired] { otherFired = true; }));
    passes.invoker.RemoveEvent(delayed);
    passes.invoker.RemoveEvent(update);
    passes.invoker.RegisterDelayEvent(delayed);
    passes.invoker.RegisterUpdateEvent(update);
    // The one pending event is the 0.5 s one: the removals must not take it out, and the finished
    // events must not be queued again.
    EXPECT_EQ(passes.invoker.PendingEventCount(), 1u);
    passes.Run({1.0f});
    EXPECT_EQ(delayedCalls, 1);
    EXPECT_EQ(animation.finishedPass, 1);
    EXPECT_EQ(delayed->durationUntilInvoke, timeLeft);
    EXPECT_TRUE(otherFired);
}

TEST(EventInvokerSystem, ResetDurationRestartsTheCountDownOfAPendingEvent) {
    Passes passes;
    int firedPass = 0;
    const auto event = std::make_shared<DelayedEvent>(0.3f, [&] { firedPass = passes.pass; });
    passes.invoker.RegisterDelayEvent(event);
    passes.Run({0.25f});
    event->ResetDuration();
    EXPECT_EQ(event->durationUntilInvoke, 0.3f);
    passes.Run({0.25f, 0.25f});
    EXPECT_EQ(firedPass, 3);
}

TEST(EventInvokerSystem, EventMayDropItsLastOutsideOwnerAndCancelItselfFromItsCallback) {
    Passes passes;
    std::shared_ptr<DelayedEvent> held;
    int calls = 0;
    // The callback gives up the last owner outside the invoker while it is still running. The
    // invoker must hold a reference of its own until the call returns, or the callback would be
    // destroyed under itself.
    held = std::make_shared<DelayedEvent>(0.0f, [&] {
        ++calls;
        passes.invoker.RemoveEvent(held);
        held.reset();
    });
    passes.invoker.RegisterDelayEvent(held);
    passes.Run({0.1f, 0.1f});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(passes.invoker.PendingEventCount(), 0u);
}

TEST(EventInvokerSystem, BusRegistrationsBeforeTheFrameRunThatFrameAndThoseOfLaterUpdatesTheNext) {
    std::vector<std::unique_ptr<Kelbrin::AGameSystem>> roster;
    // The roster order is the update order here: the invoker has finished its pass when the
    // scheduler raises its event, so that event waits a frame.
    roster.push_back(std::make_unique<EventInvokerSystem>());
    roster.push_back(std::make_unique<Scheduler>());
    // Taken before the roster is moved away; moving the owning pointers does not move the systems,
    // so the address stays valid.
    auto* scheduler = static_cast<Scheduler*>(roster.back().get());
    Kelbrin::MasterSystem master(std::move(roster));
    Kelbrin::GameEvent& bus = master.GetGameEvent();

    Log log;
    // Captured by reference, so each log entry carries the frame in which its callback ran.
    int frame = 1;
    // Raised by input or a physics step, before the frame's updates.
    bus.OnDelayInvoke.Raise(
        std::make_shared<DelayedEvent>(0.0f, [&] { log.push_back("early@" + std::to_string(frame)); }));
    scheduler->next =
        std::make_shared<DelayedEvent>(0.0f, [&] { log.push_back("late@" + std::to_string(frame)); });
    // Its condition is constantly true, so it would log a step in each of the three frames if the
    // removal below had no effect.
    const std::shared_ptr<UpdateEvent> cancelled =
        std::make_shared<UpdateEvent>([&](float) { log.push_back("cancelled step"); }, [] { return true; });
    bus.OnUpdateInvoke.Raise(cancelled);
    bus.OnRemoveInvoke.Raise(cancelled);
    for (; frame <= 3; ++frame) {
        master.OnUpdate(0.1f);
    }
    EXPECT_EQ(log, (Log{"early@1", "late@2"}));
}
