// Coroutines that wait for time to pass:
//
//     Routine Market::Countdown() {
//         while (secondsLeft > 0) {
//             co_await RealSeconds(1);
//             --secondsLeft;
//         }
//     }
//     countdown = StartRoutine(Countdown());
//
// A routine may also await another. Take its parameters by value: references dangle after the first wait.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "platform/runtime/clock.h"
#include "platform/runtime/life.h"

namespace torvane {

struct RunningRoutine;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame frame) const noexcept { return frame.promise().caller; }
    };
    struct promise_type {
        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const { throw; }
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) const {
        frame.promise() = {caller.promise().running, caller};
        return frame;
    }
    void await_resume() const {}

private:
    friend class Task;
    friend struct RunningRoutine;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

// What a routine waits for; made by the functions below.
class [[nodiscard]] Wait {
public:
    Wait() = default;

    bool await_ready() const { return condition && condition(); }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}

    TimeKind timeKind = TimeKind::Real;
    double dueTime = 0;
    bool atEndOfFrame = false;
    std::function<bool()> condition;
};

Wait RealSeconds(double seconds);
Wait GameSeconds(double seconds);
Wait NextFrame();
Wait EndOfFrame();

// Asked once a frame; does not wait when it already holds.
template <class Condition>
Wait Until(Condition&& condition) {
    // GCC 12 destroys the captures of a lambda written inside a co_await expression twice.
    static_assert(std::is_reference_v<Condition> || std::is_trivially_destructible_v<Condition>,
                  "capture by reference, or name the lambda first");
    Wait wait;
    wait.condition = condition;
    return wait;
}

// What a routine waits for when something else says when to go on: `co_await answered;` there, and `answered.Raise()`
// where the answer comes, which resumes the routine inside that call. Raising it while no running routine waits for
// it does nothing. One routine at a time may wait for it.
class Cue {
public:
    struct Awaiter {
        Cue* cue;
        bool await_ready() const { return false; }
        void await_suspend(Routine::Frame frame) const;
        void await_resume() const {}
    };

    Cue() = default;
    Cue(const Cue&) = delete;
    Cue& operator=(const Cue&) = delete;

    Awaiter operator co_await() { return {this}; }
    void Raise();

private:
    std::weak_ptr<RunningRoutine> waiter;
    std::coroutine_handle<> frame;
};

// A started routine. Dropping it does not stop the routine; an empty one is never running.
class Task {
public:
    Task() = default;
    static Task Start(Life life, Routine routine);

    // The routine ends at its current wait, or at its next one when it stops itself.
    void Stop() const;
    bool IsRunning() const;

private:
    std::weak_ptr<RunningRoutine> running;
};

// Resumes the routines whose waits are over. The runtime owns it.
class RoutineScheduler {
public:
    void Add(std::shared_ptr<RunningRoutine> routine) { routines.push_back(std::move(routine)); }
    void Resume(bool atEndOfFrame);
    void Clear();

private:
    std::vector<std::shared_ptr<RunningRoutine>> routines;
};

}  // namespace torvane
