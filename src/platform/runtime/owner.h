// The base of everything that starts something lasting. Subscriptions, tweens, routines, delayed calls and guarded
// callbacks end with their owner. Every Node is one; other classes derive from it or keep one as a member.
#pragma once

#include <concepts>
#include <utility>

#include "platform/runtime/life.h"
#include "platform/runtime/routine.h"
#include "platform/runtime/tween.h"

namespace torvane {

class Owner {
public:
    Owner() = default;
    // A copy is a new owner: it takes over nothing.
    Owner(const Owner& /*other*/) {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): it changes nothing, so assigning itself is harmless.
    Owner& operator=(const Owner& /*other*/) { return *this; }
    virtual ~Owner() { life->alive = false; }

    bool IsAlive() const { return life->alive; }
    Life GetLife() const { return life; }

    // Runs the routine up to its first wait at once. It goes on while its node is inactive.
    Task StartRoutine(Routine routine) const { return Task::Start(life, std::move(routine)); }
    // The same for a lambda, whose captures are kept for as long as it runs.
    Task StartRoutine(std::function<Routine()> lambda) const;
    void StopRoutines() { ++life->routineEpoch; }

    // A delayed call, in real or in game time. Kill() on the result cancels it; KillTweens() does not.
    Tween After(float realSeconds, Action action) const;
    Tween AfterGameSeconds(float seconds, Action action) const {
        return After(seconds, std::move(action)).OnGameTime();
    }

    void KillTweens() { ++life->tweenEpoch; }

    // Ends everything begun so far, subscriptions and handles included, and lets the owner begin anew.
    void CancelAll();

    // Wraps a callback so that it does nothing once the owner is gone.
    template <class Callback>
    auto Guard(Callback callback) const {
        return [life = GetLife(), callback = std::move(callback)](auto&&... args) {
            if (life->alive) callback(std::forward<decltype(args)>(args)...);
        };
    }

protected:
    void EndLife() { life->alive = false; }

private:
    std::shared_ptr<LifeState> life = std::make_shared<LifeState>();
};

// A pointer that turns null when its target is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target(target), life(target ? target->GetLife() : nullptr) {}
    Handle(T& target) : Handle(&target) {}

    T* Get() const { return life && life->alive ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const;
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    Life life;
};

[[noreturn]] void FailOnDeadHandle();

template <class T>
T& Handle<T>::operator*() const {
    if (!*this) FailOnDeadHandle();
    return *target;
}

}  // namespace torvane
