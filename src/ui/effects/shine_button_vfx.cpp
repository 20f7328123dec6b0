/*
 * Moves a half-transparent streak across the widget and back in an endless loop.
 */
#include "ui/effects/shine_button_vfx.h"

#include "platform/kit/kit.h"

namespace torvane {

ShineButtonVFX::ShineButtonVFX()
    : streak(&kit::Icon(*this, "effects/shine", 200).Tint(Color::White().WithAlpha(0.5f))) {
    Floating().Fill({16, 0, 16, 10}).ClipChildren();
}

void ShineButtonVFX::Start() {
    // Half the streak's 200 keeps it just outside: a width of 400 gives -300 to 300.
    const Vec2 start(-GetSize().x / 2 - 100, 0);
    streak->SetPosition(start);
    Sequence(*this)
        .Append(streak->TweenPosition(-start, 0.8f))
        .AppendInterval(1.5f)
        .Append(streak->TweenPosition(start, 0.8f))
        .AppendInterval(1.5f)
        .Loops(kForever);
}

}  // namespace torvane
