/*
 * Keeps a list of shared event objects and evaluates each pending one per OnUpdate pass.
 * Registration through the bus passes both event kinds to Register, which filters out finished and
 * duplicate ones; OnUpdate then calls Evaluate, and IsDone decides whether the slot is emptied.
 * Slots change only by being emptied or appended until the pass ends, which is what lets callbacks
 * register and cancel freely.
 */
#include "framework/invoker/EventInvokerSystem.h"

#include <algorithm>
#include <utility>

#include "framework/FrameworkConfig.h"
#include "framework/event/GameEvent.h"

namespace Kelbrin {

EventInvokerSystem::DelayedEvent::DelayedEvent(float delay, std::function<void()> onInvoke)
    : durationUntilInvoke(delay), delay_(delay) {
    KELBRIN_ASSERT(onInvoke, "a DelayedEvent needs its callback");
    OnInvoke.Attach(std::move(onInvoke));
}

void EventInvokerSystem::DelayedEvent::Evaluate(float deltaTime) {
    if (isInvoked) {
        return;
    }
    durationUntilInvoke -= deltaTime;
    // With a delay of 0.5 and frames of 0.25 the remainder goes 0.25, 0, -0.25, so the event fires
    // on the third pass. A zero delay also needs a frame time above zero.
    if (durationUntilInvoke < 0.0f) {
        // Set before the callbacks run, so one that registers this same event again is turned away
        // by Register.
        isInvoked = true;
        OnInvoke.Raise();
    }
}

EventInvokerSystem::UpdateEvent::UpdateEvent(std::function<void(float)> onInvoke,
                                             std::function<bool()> getIsInvoking,
                                             std::function<void()> onFinished)
    : GetIsInvoking(std::move(getIsInvoking)) {
    // Checks the member, since the parameter has already been moved from.
    KELBRIN_ASSERT(GetIsInvoking, "an UpdateEvent needs its condition");
    if (onInvoke) {
        OnInvoke.Attach(std::move(onInvoke));
    }
    if (onFinished) {
        OnFinished.Attach(std::move(onFinished));
    }
}

void EventInvokerSystem::UpdateEvent::Evaluate(float deltaTime) {
    if (isFinished) {
        return;
    }
    isInvoking = GetIsInvoking();
    if (isInvoking) {
        OnInvoke.Raise(deltaTime);
    } else {
        // Marked finished before OnFinished runs, so a finishing callback cannot register the
        // event again.
        isFinished = true;
        OnFinished.Raise();
    }
}

void EventInvokerSystem::SetupEvents() {
    gameEvent->OnDelayInvoke.Attach<&EventInvokerSystem::RegisterDelayEvent>(this);
    gameEvent->OnUpdateInvoke.Attach<&EventInvokerSystem::RegisterUpdateEvent>(this);
    gameEvent->OnRemoveInvoke.Attach<&EventInvokerSystem::RemoveEvent>(this);
}

void EventInvokerSystem::OnUpdate(float deltaTime) {
    // Only the events pending when the pass began, newest first. Callbacks may register (appended past
    // the end, so first evaluated next pass) and cancel (the slot empties, so a later turn skips it).
    for (std::size_t i = events.size(); i-- > 0;) {
        // A local owner: the event may be cancelled, and its caller's last reference dropped, by its own
        // callbacks while it runs.
        const std::shared_ptr<IEvent> event = events[i];
        if (!event) {
            continue;
        }
        event->Evaluate(deltaTime);
        // The slot is read again by index because a callback may have emptied it, or made the
        // vector reallocate by registering.
        if (event->IsDone() && events[i] == event) {
            events[i] = nullptr;
        }
    }
    std::erase(events, nullptr);
}

void EventInvokerSystem::RegisterDelayEvent(const std::shared_ptr<DelayedEvent>& delayEvent) {
    KELBRIN_ASSERT(delayEvent != nullptr, "OnDelayInvoke raised without an event object");
    Register(delayEvent);
}

void EventInvokerSystem::RegisterUpdateEvent(const std::shared_ptr<UpdateEvent>& updateEvent) {
    KELBRIN_ASSERT(updateEvent != nullptr, "OnUpdateInvoke raised without an event object");
    Register(updateEvent);
}

void EventInvokerSystem::RemoveEvent(const std::shared_ptr<IEvent>& targetEvent) {
    // A null target must stop here, as the search below would otherwise match a slot that is
    // already empty.
    if (targetEvent == nullptr) {
        return;
    }
    const auto found = std::find(events.begin(), events.end(), targetEvent);
    if (found != events.end()) {
        *found = nullptr;
    }
}

// Skips emptied slots, which remain in the list after a cancellation until the next pass compacts
// it.
std::size_t EventInvokerSystem::PendingEventCount() const {
    return static_cast<std::size_t>(
        std::count_if(events.begin(), events.end(), [](const auto& event) { return event != nullptr; }));
}

void EventInvokerSystem::Register(std::shared_ptr<IEvent> event) {
    // A cancelled event passes this test and may be registered again; a delayed one then continues
    // from its remaining time unless ResetDuration was called.
    if (event == nullptr || event->IsDone() || IsPending(event.get())) {
        return;
    }
    events.push_back(std::move(event));
}

// Compares object identity, so two separate events with equal contents can both be pending.
bool EventInvokerSystem::IsPending(const IEvent* event) const {
    return std::any_of(events.begin(), events.end(), [event](const auto& e) { return e.get() == event; });
}

} // namespace Kelbrin
