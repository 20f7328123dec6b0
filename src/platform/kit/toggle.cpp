/*
 * Flips a switch by sliding its knob and blending its colour together, with taps animated and
 * calls from code applied at once.
 */
#include "platform/kit/toggle.h"

#include "platform/kit/theme.h"

namespace torvane {

Toggle::Toggle() : knob(&Add<Widget>().Size(60, 60).Background(theme::kWhite, kRound).Shadow(theme::kShadow, 4)) {
    Size(140, 76).Background(theme::kDisabled, kRound);
    SetOn(false);
    OnClick(*this, [this] {
        Switch(!on, 0.15f);
        changed.Raise(on);
    });
}

void Toggle::Switch(bool value, float seconds) {
    on = value;
    // A quick second tap would otherwise leave two slides pulling the knob opposite ways.
    slide.Kill();
    slide = Sequence(*this)
                .Append(knob->TweenPosition({on ? 32 : -32, 0}, seconds))
                .Join(TweenColor(on ? theme::kGo : theme::kDisabled, seconds));
    // Shows the end state right away instead of at the next update.
    if (seconds <= 0) slide.Complete();
}

}  // namespace torvane
