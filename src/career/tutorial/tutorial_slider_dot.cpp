#include "career/tutorial/tutorial_slider_dot.h"

#include "core/utility/formatting.h"
#include "platform/kit/slider.h"
#include "platform/kit/theme.h"

namespace torvane {
namespace {

// Walks from the middle of the range until the gauge would show the wanted percentage, and stops at the price that
// shows it, not at the one that a further step would try.
float GetValueForChance(const Slider& slider, float sellChance, const std::function<float(int)>& chanceAt) {
    constexpr int kMostSteps = 100;
    const int wanted = Utility::RoundToInt(sellChance * 100);
    int price = static_cast<int>(slider.Max()) / 2;
    const int step = price / 100;
    for (int i = 0; i < kMostSteps; ++i) {
        const float chance = chanceAt(price);
        if (Utility::RoundToInt(chance * 100) == wanted) break;
        price += chance < sellChance ? -step : step;
    }
    return Clamp01((static_cast<float>(price) - slider.Min()) / (slider.Max() - slider.Min()));
}

}  // namespace

TutorialSliderDot::TutorialSliderDot(const Slider& slider, float chance, const std::function<float(int)>& chanceAt)
    : normalizedValue(GetValueForChance(slider, chance, chanceAt)) {
    Named("slider-dot").Floating().Size(58, 58).CenterAt({normalizedValue, 0.5f});
    Background(theme::kGold, kRound).Border(theme::kWhite, 8).Shadow(theme::kShadow, 5);
}

bool TutorialSliderDot::IsReachedBy(const Slider& slider, bool raisesPrice) const {
    // The handle's middle anywhere over the dot counts as on it.
    const float halfDot = GetSize().x / 2 / std::max(slider.Track().GetSize().x, 1.0f);
    return raisesPrice ? slider.NormalizedValue() >= normalizedValue - halfDot
                       : slider.NormalizedValue() <= normalizedValue + halfDot;
}

void TutorialSliderDot::Pulse() {
    if (!pulse.IsPlaying()) pulse = PunchScale(0.2f, 0.5f, 3).Loops(kForever);
}

}  // namespace torvane
