// Values that change over time. A tween belongs to an owner, begins on the next frame, and by default runs once, on
// real time, easing out. Tween is a cheap handle: dropping it stops nothing, and an empty one ignores every call.
//
//     pulse = Sequence(*this).Append(icon.TweenScale(1.1f, 0.2f)).AppendInterval(1).Loops(kForever);
//     pulse.Kill();
#pragma once

#include <vector>

#include "platform/runtime/ease.h"
#include "platform/runtime/life.h"
#include "platform/runtime/math.h"

namespace torvane {

class Owner;
struct TweenState;

inline constexpr int kForever = -1;
enum class LoopType { Restart, Yoyo };

class Tween {
public:
    Tween() = default;
    // Calls `apply` every frame with the eased progress.
    Tween(const Owner& owner, float seconds, std::function<void(float)> apply);
    static Tween DelayedCall(const Owner& owner, float seconds, Action action);

    Tween Eased(Ease ease) const;
    Tween Delayed(float seconds) const;
    Tween Loops(int count, LoopType type = LoopType::Restart) const;
    Tween OnGameTime() const;
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;
    // For tidying up when the tween is killed while its owner lives on.
    Tween OnKill(Action action) const;

    bool IsPlaying() const;
    // Stops where it is; OnComplete does not run.
    void Kill() const;
    // Jumps to the end and runs OnComplete. An endless tween is killed.
    void Complete() const;
    // Moves it on by hand.
    void Step(float seconds) const;

protected:
    friend class Sequence;
    std::shared_ptr<TweenState> state;
};

// Tweens and calls laid out on one time line. It takes over the tweens given to it, which follow its clock.
class Sequence : public Tween {
public:
    explicit Sequence(const Owner& owner);

    // After everything so far.
    Sequence& Append(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Action action);
    // Together with what was appended last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& InsertCallback(float atSeconds, Action action);

private:
    float lastAppendTime = 0;
};

// From one value to another: float, Vec2, Vec3 or Color.
template <class T, class Setter>
Tween TweenValue(const Owner& owner, T from, T to, float seconds, Setter set) {
    return Tween(owner, seconds, [=](float t) { set(t == 1 ? to : Lerp(from, to, t)); });
}

// From whatever `get` answers when the tween begins.
template <class T, class Getter, class Setter>
Tween TweenTo(const Owner& owner, Getter get, Setter set, T to, float seconds) {
    return Tween(owner, seconds, [=, from = std::optional<T>()](float t) mutable {
        if (!from) from = get();
        set(t == 1 ? to : Lerp(*from, to, t));
    });
}

// Steps the playing tweens. The runtime owns it.
class TweenScheduler {
public:
    void Add(std::shared_ptr<TweenState> tween) { tweens.push_back(std::move(tween)); }
    void Step();
    void Clear();

private:
    std::vector<std::shared_ptr<TweenState>> tweens;
};

}  // namespace torvane
