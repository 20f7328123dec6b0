// Widget's animation shortcuts.
#include "platform/widgets/widget.h"

namespace torvane {
namespace {

// Both closures keep a reference to the field, so it must live as long as the tween; the callers
// pass members of the owner itself.
template <class T>
Tween TweenField(const Owner& owner, T& field, T to, float seconds) {
    return TweenTo(
        owner, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

}  // namespace

Tween Widget::TweenPosition(Vec2 to, float seconds) {
    return TweenField(*this, position, to, seconds);
}

Tween Widget::TweenScale(Vec2 to, float seconds) {
    return TweenField(*this, scale, to, seconds);
}

Tween Widget::TweenRotation(float to, float seconds) {
    return TweenField(*this, rotation, to, seconds);
}

Tween Widget::TweenAlpha(float to, float seconds) {
    return TweenField(*this, alpha, to, seconds);
}

// Goes through the virtual getter and setter instead of `fill`, so that subclasses with a colour
// of their own animate that one.
Tween Widget::TweenColor(Color to, float seconds) {
    return TweenTo(
        *this, [this] { return GetColor(); }, [this](Color color) { SetColor(color); }, to, seconds);
}

Tween Widget::Jump(Vec2 to, float height, int jumps, float seconds) {
    // The start is read at the first step, not when Jump is called.
    const auto apply = [=, this, from = std::optional<Vec2>()](float t) mutable {
        if (!from) from = position;
        // y points down, so subtracting the height lifts the widget.
        position = Lerp(*from, to, t) - Vec2(0, height * JumpCurve(t, jumps));
    };
    return Tween(*this, seconds, apply).Eased(Ease::Linear);
}

// Applies the final value once more when the tween is killed, so `apply` must come to rest at 1.
// Time stays linear because the curves do their own shaping.
Tween Widget::Wobbling(float seconds, std::function<void(float)> apply) {
    const Tween tween = Tween(*this, seconds, apply).Eased(Ease::Linear);
    return tween.OnKill([apply = std::move(apply)] { apply(1); });
}

// Writes to `wobble` and leaves `scale` alone, so a TweenScale can run at the same time.
Tween Widget::PunchScale(float amount, float seconds, int vibrato, float elasticity) {
    return Wobbling(seconds,
                    [=, this](float t) { wobble.scale = amount * PunchCurve(t, seconds, vibrato, elasticity); });
}

Tween Widget::PunchPosition(Vec2 amount, float seconds, int vibrato, float elasticity) {
    return Wobbling(seconds,
                    [=, this](float t) { wobble.position = amount * PunchCurve(t, seconds, vibrato, elasticity); });
}

// Shares `wobble.position` with PunchPosition: while both run they overwrite each other rather
// than add up.
Tween Widget::ShakePosition(Vec2 strength, float seconds, int vibrato) {
    return Wobbling(seconds, [=, this](float t) {
        wobble.position = strength * Vec2(ShakeCurve(t, seconds, vibrato, 0), ShakeCurve(t, seconds, vibrato, 1));
    });
}

Tween Widget::ShakeRotation(float degrees, float seconds, int vibrato) {
    return Wobbling(seconds, [=, this](float t) { wobble.rotation = degrees * ShakeCurve(t, seconds, vibrato); });
}

}  // namespace torvane
