/*
 * Holds a value between two bounds and shows it as a filled bar and a knob. A touch becomes a
 * fraction of the track's width, then a value in the range, and ends in SetValueWithoutNotify, the
 * one place that clamps the value and moves the parts. SetValue wraps that step and raises
 * `changed` only if the clamped result differs.
 */
#include "platform/kit/slider.h"

#include "platform/kit/theme.h"

namespace torvane {
namespace {

constexpr float kKnob = 84;

}  // namespace

Slider::Slider() {
    Height(110).BlocksTouch();
    const auto addBar = [this]() -> Widget& {
        // The margin of half a knob lets the knob's centre reach both ends of the bar without its
        // edge leaving the slider.
        return Add<Widget>().Span(anchor::kLeft, anchor::kRight).Margin({kKnob / 2, 0}).Height(28);
    };
    track = &addBar().Background(theme::kMist, kRound);
    filled = &track->Add<Widget>().Floating().Background(theme::kGo, kRound);
    // The handle has a rail of its own, so that it stays in front of markers on the track.
    knob = &addBar().Add<Widget>().Floating().Size(kKnob, kKnob).Background(theme::kWhite, kRound);
    knob->Shadow(theme::kInk.WithAlpha(0.22f), 6).Border(theme::kMist, 2);
    dot = &knob->Add<Widget>().Size(54, 54).Background(theme::kGo, kRound);
    SetValueWithoutNotify(0);
}

void Slider::SetRange(float minimum, float maximum) {
    min = minimum;
    // A maximum below the minimum collapses the range to one value, because std::clamp needs
    // ordered bounds.
    max = std::max(minimum, maximum);
    // Fits the present value into the new range: 0.8 in a range of 2 to 5 becomes 2 and raises
    // `changed`.
    SetValue(value);
}

void Slider::SetValue(float wanted) {
    const float former = value;
    SetValueWithoutNotify(wanted);
    if (value != former) changed.Raise(value);
}

void Slider::SetValueWithoutNotify(float wanted) {
    value = std::clamp(wanted, min, max);
    filled->Span({0, 0}, {NormalizedValue(), 1});
    knob->CenterAt({NormalizedValue(), 0.5f});
}

void Slider::SetColor(Color color) {
    filled->SetColor(color);
    dot->SetColor(color);
}

void Slider::Follow(const Pointer& pointer) {
    // The lower limit of 1 avoids dividing by zero while the track has no width. A touch at 300 of
    // 600 gives 0.5, which is 15 in a range of 10 to 20.
    SetNormalizedValue(Clamp01(track->ToLocal(pointer.position).x / std::max(track->GetSize().x, 1.0f)));
}

void Slider::OnPointerDown(const Pointer& pointer) {
    knob->TweenScale(1.15f, 0.1f);
    // A press on the knob away from its centre leaves the value alone; only a drag then moves it.
    if (!knob->CanvasRect().Contains(pointer.position)) Follow(pointer);
}

void Slider::OnPointerUp(const Pointer& /*pointer*/) {
    knob->TweenScale(1, 0.15f);
    released.Raise();
}

void Slider::CollectTargets(std::vector<TouchTarget>& targets) {
    targets.push_back({Name(), "", "slider", knob->CanvasCenter(), {track->CanvasRect().w, CanvasRect().h}});
}

}  // namespace torvane
