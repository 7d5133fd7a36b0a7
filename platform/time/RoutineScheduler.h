// Runs frame routines for their owner behaviours: the first step inside Start, later steps from Tick,
// which the frame loop calls once per frame after the updates. A routine ends when it returns, when it is
// stopped, or when its owner's object is switched off or destroyed; Start refuses an owner that is off.
//
// The owner is checked whenever the routine would resume: destroyed, off, or switched off at any moment
// since the routine started (even if it is on again) ends the routine for good.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/reflect/Handle.h"
#include "platform/scene/Behaviour.h"
#include "platform/time/Routine.h"

namespace Platform {

class Log;
class Time;

// Names one started routine; empty when Start refused it.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class RoutineScheduler {
public:
    // The waits read time; refusals and routines that throw are reported to log when there is one.
    explicit RoutineScheduler(const Time& time, Log* log = nullptr) : time_(time), log_(log) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Starts routine on owner and runs its first step before returning. Refused (an empty handle and a
    // warning) when the owner's object is not active in a loaded scene.
    RoutineHandle Start(Behaviour& owner, Routine routine);
    // Ends the routine; nothing for an empty or ended handle. A routine that stops itself runs on to its
    // next wait and ends there.
    void Stop(RoutineHandle handle);
    // Ends every routine of owner.
    void StopAll(const Behaviour& owner);
    // Whether the routine was started and has not ended.
    bool IsRunning(RoutineHandle handle) const;

    // Resumes, in start order, every routine whose wait is over; ends those whose owner is gone or off.
    void Tick();

private:
    struct Entry {
        std::uint64_t id;
        Handle<Behaviour> owner;
        // The owner's DisableCount at the start: a later switch-off ends the routine.
        std::uint32_t ownerDisableCount;
        Routine::Frame frame;
        // Inside one of its steps: ending it now would destroy the running coroutine.
        bool running = false;
        bool stopped = false;
    };

    void Resume(Entry& entry);
    void End(Entry& entry);
    void ReportFailure(const Entry& entry);
    Entry* Find(RoutineHandle handle) const;

    const Time& time_;
    Log* log_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 1;
    bool ticking_ = false;
};

} // namespace Platform
