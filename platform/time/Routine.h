// Frame routines: resumable per-frame work written as C++20 coroutines.
//
//     Platform::Routine Blink(int times) {
//         for (int i = 0; i < times; ++i) {
//             Toggle();
//             co_await Platform::WaitSeconds(0.5f);
//         }
//         co_await Platform::NextFrame();
//     }
//     handle = routines.Start(*this, Blink(3));
//
// A routine is created suspended; RoutineScheduler::Start runs its first step and owns it from then on.
// Take parameters by value: a reference parameter or a lambda capture dies before the routine's later
// steps. A member-function routine may use `this` of its owner, since it is stopped with its owner.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace Platform {

class Time;
class RoutineScheduler;

class Routine {
public:
    struct promise_type {
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        // The clocks the waits read; set by the scheduler before the first step.
        const Time* time = nullptr;
        // The frame in which the routine last suspended: it resumes in a later frame only.
        std::uint64_t suspendedInFrame = 0;
        // For a seconds wait, the scaled frame clock at which it is over.
        double resumeAt = 0.0;
        bool waitsForSeconds = false;
        // What the last step threw; the scheduler logs it and ends the routine.
        std::exception_ptr error;
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame_) {
            frame_.destroy();
        }
    }

private:
    friend class RoutineScheduler;
    explicit Routine(Frame frame) : frame_(frame) {}
    Frame Release() { return std::exchange(frame_, {}); }

    Frame frame_;
};

// `co_await NextFrame()`: resume in the next frame, after its updates.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Frame frame) const noexcept;
    void await_resume() const noexcept {}
};

// `co_await WaitSeconds(s)`: resume in the first later frame by which s seconds of scaled game time
// have passed. With the game clock stopped (time scale 0) it does not resume.
struct WaitSeconds {
    explicit WaitSeconds(float scaledSeconds) : seconds(scaledSeconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Frame frame) const noexcept;
    void await_resume() const noexcept {}

    float seconds;
};

// `const Time& time = co_await RoutineTime();`: the clocks of the scheduler that runs this routine, read
// without waiting (the routine goes straight on).
struct RoutineTime {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Frame frame) noexcept {
        time = frame.promise().time;
        return false;
    }
    const Time& await_resume() const noexcept { return *time; }

    const Time* time = nullptr;
};

} // namespace Platform
