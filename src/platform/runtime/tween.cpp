/*
 * Plays timed values and callbacks, alone or nested in sequences. A Tween is a handle to a shared
 * TweenState; the scheduler adds each frame's length to its elapsed time and calls PlayTo. That
 * splits the time into passes, and PlayPass applies the eased value and plays the children, whose
 * time comes from the parent and not from the scheduler. For the way back of a yoyo, Pose takes
 * over.
 */
#include "platform/runtime/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/runtime/runtime.h"

namespace torvane {
namespace {

// Frame lengths add up to a little less than round durations.
constexpr double kSlack = 1e-5;

// Runs a copy, since a callback may end or change the tween that holds it.
// NOLINTNEXTLINE(performance-unnecessary-value-param): the copy is the point.
void Run(Action action) {
    if (action) action();
}

}  // namespace

struct TweenState {
    struct Child {
        double startTime;
        std::shared_ptr<TweenState> tween;
    };

    Life life;
    unsigned epoch = 0;
    bool survivesKillTweens = false;
    std::int64_t createdInFrame = 0;

    double duration = 0, delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    TimeKind timeKind = TimeKind::Real;
    std::function<void(float)> apply;
    Action onUpdate, onComplete, onKill;
    std::vector<Child> children;

    double elapsed = 0;
    int loopsPlayed = 0;
    bool inSequence = false, finished = false, killed = false;

    // DelayedCall sets survivesKillTweens, so a change of the life's tweenEpoch cancels other
    // tweens but not that one; the end of the life cancels both.
    bool IsCancelled() const { return killed || !life->alive || (!survivesKillTweens && life->tweenEpoch != epoch); }
    bool IsPlaying() const { return !finished && !IsCancelled(); }
    double TotalDuration() const { return delay + duration * std::max(loops, 1); }
    bool IsBackwards(int loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }

    void Kill() {
        if (finished || killed) return;
        // Set before the callback, so that an onKill that calls Kill again returns at the check
        // above.
        killed = true;
        if (life->alive) Run(onKill);
        for (const Child& child : children) child.tween->Kill();
    }

    void Rewind() {
        finished = false;
        loopsPlayed = 0;
        for (const Child& child : children) child.tween->Rewind();
    }

    // Shows the values at a time within one pass without running callbacks, as the way back of a yoyo needs.
    void Pose(double time) {
        if (IsCancelled()) return;
        if (apply) apply(Evaluate(ease, duration > 0 ? static_cast<float>(time / duration) : 1));
        // Children ahead of this time go back to their start, last one first, so that where
        // several drive one value the earliest has the final say. With 1 s children at 0 and 1, a
        // pose at 0.5 resets the second and then shows the first at half its time.
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (time <= child->startTime + child->tween->delay && child->tween->loopsPlayed > 0) {
                child->tween->Pose(0);
                child->tween->loopsPlayed = 0;
            }
        }
        for (const Child& child : children) {
            if (const double local = time - child.startTime - child.tween->delay; local > 0) child.tween->Pose(local);
        }
    }

    void PlayPass(double time) {
        if (IsBackwards(loopsPlayed)) {
            Pose(duration - time);
        } else {
            if (apply) apply(Evaluate(ease, duration > 0 ? static_cast<float>(time / duration) : 1));
            for (std::size_t i = 0; i < children.size() && !IsCancelled(); ++i) {
                children[i].tween->PlayTo(time - children[i].startTime);
            }
        }
        if (!IsCancelled()) Run(onUpdate);
    }

    // Plays forward to a time since the start, running every callback on the way.
    void PlayTo(double time) {
        if (IsCancelled()) Kill();
        time -= delay;
        if (time < -kSlack) return;
        // A long step plays each completed pass at its full length, so no end value is skipped:
        // with a duration of 1 s and three loops, a time of 2.5 plays two whole passes and then
        // 0.5 of the third.
        while (IsPlaying() && time + kSlack >= duration * (loopsPlayed + 1)) {
            PlayPass(duration);
            if (!IsPlaying()) return;
            ++loopsPlayed;
            finished = loops != kForever && loopsPlayed >= loops;
            if (finished) return Run(onComplete);
            if (!IsBackwards(loopsPlayed)) {
                for (const Child& child : children) child.tween->Rewind();
            }
            // An endless tween of no length would never leave the loop, so it gets one pass a
            // call.
            if (duration <= 0 && loops == kForever) return;
        }
        // The slack can complete a pass early, as 0.999995 does for 1 s, which leaves a remainder
        // just below zero.
        if (IsPlaying()) PlayPass(std::max(0.0, time - duration * loopsPlayed));
    }
};

namespace {

std::shared_ptr<TweenState> MakeState(Life life, float seconds) {
    auto state = std::make_shared<TweenState>();
    state->epoch = life->tweenEpoch;
    state->life = std::move(life);
    state->duration = std::max(seconds, 0.0f);
    state->createdInFrame = Time().Frame();
    return state;
}

}  // namespace

Tween::Tween(const Owner& owner, float seconds, std::function<void(float)> apply)
    : state(MakeState(owner.GetLife(), seconds)) {
    state->apply = std::move(apply);
    Runtime::Current().tweens.Add(state);
}

Tween Tween::DelayedCall(const Owner& owner, float seconds, Action action) {
    const Tween call(owner, seconds, nullptr);
    call.state->survivesKillTweens = true;
    return call.OnComplete(std::move(action));
}

Tween Tween::Eased(Ease ease) const {
    if (state) state->ease = ease;
    return *this;
}

Tween Tween::Delayed(float seconds) const {
    if (state) state->delay = seconds;
    return *this;
}

Tween Tween::Loops(int count, LoopType type) const {
    if (state) std::tie(state->loops, state->loopType) = std::pair(count, type);
    return *this;
}

Tween Tween::OnGameTime() const {
    if (state) state->timeKind = TimeKind::Game;
    return *this;
}

Tween Tween::OnUpdate(Action action) const {
    if (state) state->onUpdate = std::move(action);
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    if (state) state->onComplete = std::move(action);
    return *this;
}

Tween Tween::OnKill(Action action) const {
    if (state) state->onKill = std::move(action);
    return *this;
}

bool Tween::IsPlaying() const {
    return state && state->IsPlaying();
}

void Tween::Kill() const {
    // The copy keeps the state alive if a callback drops the last other reference.
    if (const auto kept = state) kept->Kill();
}

void Tween::Complete() const {
    if (!IsPlaying()) return;
    // There is no end to jump to, so this runs onKill and not onComplete.
    if (state->loops == kForever) return Kill();
    const auto kept = state;
    kept->PlayTo(kept->TotalDuration());
}

void Tween::Step(float seconds) const {
    if (const auto kept = state) kept->PlayTo(kept->elapsed += seconds);
}

Sequence::Sequence(const Owner& owner) : Tween(owner, 0, nullptr) {}

Sequence& Sequence::Append(const Tween& tween) {
    // Remembered so that a following Join starts alongside: Append 2 s, Append 1 s and Join 3 s
    // start at 0, 2 and 2, for a length of 5.
    lastAppendTime = static_cast<float>(state->duration);
    return Join(tween);
}

Sequence& Sequence::AppendInterval(float seconds) {
    lastAppendTime = static_cast<float>(state->duration);
    state->duration += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(Action action) {
    lastAppendTime = static_cast<float>(state->duration);
    return InsertCallback(lastAppendTime, std::move(action));
}

Sequence& Sequence::Join(const Tween& tween) {
    return Insert(lastAppendTime, tween);
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    if (!tween.state) return *this;
    tween.state->inSequence = true;
    // Kept in order of time, so that a long frame plays them in order.
    const double startTime = atSeconds;
    const auto later = std::ranges::upper_bound(state->children, startTime, {}, &TweenState::Child::startTime);
    state->children.insert(later, {startTime, tween.state});
    // The child's length is read once, here, so its delay and loops must be set before it is
    // inserted.
    state->duration = std::max(state->duration, startTime + tween.state->TotalDuration());
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, Action action) {
    Tween call;
    // Not given to the scheduler: the sequence plays it, and a backward pass leaves it out because
    // Pose runs no callbacks.
    call.state = MakeState(state->life, 0);
    return Insert(atSeconds, call.OnComplete(std::move(action)));
}

void TweenScheduler::Step() {
    const Clock& clock = Time();
    // By index, since a callback may start other tweens.
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        TweenState& tween = *tweens[i];
        // A tween made this frame starts counting with the next one, as this frame's length passed
        // before it existed.
        if (tween.inSequence || tween.createdInFrame == clock.Frame()) continue;
        const float delta = tween.timeKind == TimeKind::Real ? clock.RealDelta() : clock.GameDelta();
        if (delta > 0) tween.PlayTo(tween.elapsed += delta);
    }
    // Catches those the loop above skipped, such as tweens cancelled while game time stands still,
    // so that their Kill does not wait for time to move.
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        if (!tweens[i]->inSequence && tweens[i]->IsCancelled()) tweens[i]->Kill();
    }
    std::erase_if(tweens, [](const auto& tween) { return tween->inSequence || tween->finished || tween->killed; });
}

void TweenScheduler::Clear() {
    std::exchange(tweens, {});
}

}  // namespace torvane
