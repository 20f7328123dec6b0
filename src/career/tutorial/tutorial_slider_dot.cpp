#include "career/tutorial/tutorial_slider_dot.h"

#include "core/utility/formatting.h"
#include "platform/kit/slider.h"
#include "platform/kit/theme.h"

namespace torvane {
namespace {

// Walks from the middle of the range until the gauge would show the wanted percentage.
float GetValueForChance(const Slider& slider, float sellChance, const std::function<float(int)>& chanceAt) {
    constexpr int kMostSteps = 100;
    int price = static_cast<int>(slider.Max()) / 2;
    const int step = price / 100;
    float chance = 0;
    for (int i = 0; i < kMostSteps && Utility::RoundToInt(chance * 100) != Utility::RoundToInt(sellChance * 100); ++i) {
        chance = chanceAt(price);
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

void TutorialSliderDot::Pulse() {
    if (!pulse.IsPlaying()) pulse = PunchScale(0.2f, 0.5f, 3).Loops(kForever);
}

}  // namespace torvane
