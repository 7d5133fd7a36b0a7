// Runs deferred work for systems that never wait: one-shot callbacks after a delay and per-frame steps
// that run while a condition holds. Callers pack the work into an event object, keep it (shared) when they
// may cancel it, and hand it over through the bus; the invoker evaluates all pending events once per frame,
// newest first, and drops each one when it is done. It is the first update system of the roster, so an
// event registered before the frame's updates (input, physics, triggers) is first evaluated in that frame
// and one registered by an update system in the next.
// Serves: OnDelayInvoke, OnUpdateInvoke, OnRemoveInvoke
// Raises: nothing
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "framework/event/Notification.h"
#include "framework/systems/AGameSystem.h"

namespace Kelbrin {

class EventInvokerSystem final : public AGameSystem, public IUpdateSystem {
    KELBRIN_SYSTEM(EventInvokerSystem)

public:
    // What the invoker evaluates once per frame.
    class IEvent {
    public:
        virtual ~IEvent() = default;
        virtual void Evaluate(float deltaTime) = 0;
        // True once the event has fired or finished; the invoker then drops it, right after its callbacks.
        virtual bool IsDone() const = 0;
    };

    // One callback list after a delay of summed frame times. Fires in the first pass after which the
    // frame times since registration exceed the delay (strictly); with the clock stopped it never fires.
    class DelayedEvent final : public IEvent {
    public:
        // The callback is required.
        DelayedEvent(float delay, std::function<void()> onInvoke);

        // The work to do; more steps may be attached before the event fires.
        Notification<> OnInvoke;
        // Time left, in seconds.
        float durationUntilInvoke = 0.0f;
        // True once OnInvoke has run; never cleared.
        bool isInvoked = false;

        // The delay as constructed, in seconds.
        float Delay() const { return delay_; }
        // Restarts the count-down; a fired event stays fired.
        void ResetDuration() { durationUntilInvoke = delay_; }

        void Evaluate(float deltaTime) override;
        bool IsDone() const override { return isInvoked; }

    private:
        float delay_ = 0.0f;
    };

    // A step every frame while a condition holds, then a finishing callback list once the condition fails.
    // The condition is asked before each step, so one that is false at once gives only the finishing call.
    class UpdateEvent final : public IEvent {
    public:
        // The condition is required; the finishing callback may be empty.
        UpdateEvent(std::function<void(float)> onInvoke, std::function<bool()> getIsInvoking,
                    std::function<void()> onFinished = {});

        // The per-frame step, given the frame time in seconds.
        Notification<float> OnInvoke;
        // Asked before every step; the event runs while it returns true.
        std::function<bool()> GetIsInvoking;
        // Run once, when the condition first fails.
        Notification<> OnFinished;
        bool isFinished = false;
        // The last answer of GetIsInvoking.
        bool isInvoking = true;

        void Evaluate(float deltaTime) override;
        bool IsDone() const override { return isFinished; }
    };

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    // OnDelayInvoke: appends the event to the pending list. An event that already fired, or is already
    // pending, is left as it is (registering it again would fire nothing, or evaluate it twice a frame).
    void RegisterDelayEvent(const std::shared_ptr<DelayedEvent>& delayEvent);
    // OnUpdateInvoke: as RegisterDelayEvent, for per-frame events; a finished event is left as it is.
    void RegisterUpdateEvent(const std::shared_ptr<UpdateEvent>& updateEvent);
    // OnRemoveInvoke: drops a pending event; none of its callbacks runs and its fields stay as they are.
    // Cancelling an event that is not pending (fired, finished, never registered, null) does nothing.
    void RemoveEvent(const std::shared_ptr<IEvent>& targetEvent);

    // Events registered and not yet done or cancelled.
    std::size_t PendingEventCount() const;

private:
    void Register(std::shared_ptr<IEvent> event);
    bool IsPending(const IEvent* event) const;

    // Pending events in registration order. Cancelling empties a slot instead of erasing it, so that the
    // pass can walk by index while callbacks register and cancel; the pass compacts the list at its end.
    std::vector<std::shared_ptr<IEvent>> events;
};

} // namespace Kelbrin
