#include "platform/widgets/button.h"

#include "platform/runtime/registry.h"

namespace torvane {

Button& Button::Sound(std::string clipName) {
    sound = std::move(clipName);
    return *this;
}

Button& Button::Motionless() {
    squeezes = false;
    return *this;
}

void Button::Squeeze(float to, float seconds, Ease ease) {
    if (!squeezes) return;
    squeeze.Kill();
    squeeze = TweenValue(*this, pressScale, to, seconds, [this](float value) { pressScale = value; })
                  .Eased(ease)
                  .OnKill([this] { pressScale = 1; });
}

void Button::OnPointerDown(const Pointer& /*pointer*/) {
    // The same few units for a small button and a whole card.
    const float squeezed = 1 - std::min(0.08f, 20 / std::max(LocalRect().w, 1.0f));
    // A quick tap must show too, so the squeeze begins half-way.
    if (squeezes) pressScale = Lerp(1.0f, squeezed, 0.6f);
    Squeeze(squeezed, 0.05f, Ease::OutQuad);
    pressed.Raise();
}

void Button::OnPointerUp(const Pointer& /*pointer*/) {
    Squeeze(1, 0.2f, Ease::OutBack);
    released.Raise();
}

void Button::OnTap(const Pointer& /*pointer*/) {
    if (!sound.empty()) Hooks<WidgetHooks>().PlaySound(sound);
    clicked.Raise();
}

bool Button::ContainsPoint(Vec2 local) const {
    // Small buttons reach beyond their edges, to stay a finger wide.
    constexpr float kFinger = 88;
    const Rect rect = LocalRect();
    return !rect.IsEmpty() && Rect::Around(rect.Center(), glm::max(rect.Size(), Vec2(kFinger))).Contains(local);
}

}  // namespace torvane
