/*
 * Drives coroutines from the frame loop. Task::Start runs a routine up to its first wait and hands
 * it to the scheduler, whose Resume then asks whether that wait is over. Awaiting stores the wait
 * and the suspended frame in the shared RunningRoutine, which nested routines reach through their
 * promises. A Cue bypasses the polling and resumes the frame itself.
 */
#include "platform/runtime/routine.h"

#include "platform/runtime/runtime.h"

namespace torvane {

struct RunningRoutine {
    Routine routine;
    Life life;
    unsigned epoch = 0;
    bool stopped = false;
    // The innermost routine, which is the one that waits.
    std::coroutine_handle<> waiting;
    Wait wait;
    std::int64_t waitingSinceFrame = 0;
    // For cues, which must not resume a routine that has ended.
    std::weak_ptr<RunningRoutine> self;

    // Changing the life's routineEpoch ends the routines started under the old number without
    // visiting them.
    bool IsRunning() const { return !stopped && life->alive && life->routineEpoch == epoch && !routine.frame.done(); }

    bool IsDue(bool atEndOfFrame) const {
        // End-of-frame waits match only the end-of-frame pass and the others only the normal one.
        // The former skip the frame check below, so they can be over within the frame they began
        // in.
        if (wait.atEndOfFrame || atEndOfFrame) return wait.atEndOfFrame == atEndOfFrame;
        if (waitingSinceFrame == Time().Frame()) return false;
        // Sixty steps of 1/60 s must count as a second.
        constexpr double kSlack = 1e-6;
        return wait.condition ? wait.condition() : Time().Now(wait.timeKind) + kSlack >= wait.dueTime;
    }
};

void Wait::await_suspend(Routine::Frame frame) const {
    RunningRoutine& running = *frame.promise().running;
    running.waiting = frame;
    running.wait = *this;
    running.waitingSinceFrame = Time().Frame();
}

namespace {

Wait Seconds(TimeKind kind, double seconds) {
    Wait wait;
    wait.timeKind = kind;
    wait.dueTime = Time().Now(kind) + seconds;
    return wait;
}

}  // namespace

Wait RealSeconds(double seconds) {
    return Seconds(TimeKind::Real, seconds);
}

Wait GameSeconds(double seconds) {
    return Seconds(TimeKind::Game, seconds);
}

Wait NextFrame() {
    return {};
}

Wait EndOfFrame() {
    Wait wait;
    wait.atEndOfFrame = true;
    return wait;
}

void Cue::Awaiter::await_suspend(Routine::Frame waiting) const {
    RunningRoutine& running = *waiting.promise().running;
    running.waiting = waiting;
    // Never holds, so the scheduler leaves the routine alone until Raise resumes it.
    running.wait = Until([] { return false; });
    running.waitingSinceFrame = Time().Frame();
    cue->waiter = running.self;
    cue->frame = waiting;
}

void Cue::Raise() {
    const auto running = waiter.lock();
    if (!running || !running->IsRunning() || running->waiting != frame) return;
    // Cleared before resuming, since the routine may wait for this same cue again inside the call.
    waiter.reset();
    // Until it waits again, nothing else may resume it.
    running->waiting = {};
    frame.resume();
}

Task Task::Start(Life life, Routine routine) {
    if (!life->alive) return {};
    const Routine::Frame frame = routine.frame;
    const unsigned epoch = life->routineEpoch;
    const auto running = std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine), std::move(life), epoch});
    // Must be set before the first resume, as the awaiters dereference it.
    frame.promise().running = running.get();
    running->self = running;
    frame.resume();
    Task task;
    task.running = running;
    if (running->IsRunning()) Runtime::Current().routines.Add(running);
    return task;
}

void Task::Stop() const {
    // Only marks it, without destroying the frame, so a routine can stop itself while it is
    // executing.
    if (const auto locked = running.lock()) locked->stopped = true;
}

bool Task::IsRunning() const {
    const auto locked = running.lock();
    return locked && locked->IsRunning();
}

void RoutineScheduler::Resume(bool atEndOfFrame) {
    // By index, since a routine may start others, and up to the count at the start.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& routine = *routines[i];
        if (routine.IsRunning() && routine.IsDue(atEndOfFrame)) routine.waiting.resume();
    }
    if (atEndOfFrame) std::erase_if(routines, [](const auto& routine) { return !routine->IsRunning(); });
}

void RoutineScheduler::Clear() {
    std::exchange(routines, {});
}

}  // namespace torvane
