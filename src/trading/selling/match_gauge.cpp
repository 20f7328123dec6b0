/*
 * Turns a match rate into a bar, a colour and a percentage, moving all three together from the old
 * value to the new one.
 */
#include "trading/selling/match_gauge.h"

#include "core/utility/formatting.h"
#include "platform/kit/kit.h"
#include "trading/sell_chance/bartering_algorithm.h"

namespace torvane {

// Two blends that meet at gold: 0.25 is halfway from red to gold, 0.5 is pure gold and 0.75 is
// halfway from gold to green. Values outside 0 to 1 are clamped to the end colours.
Color ChanceColor(float chance) {
    return chance < 0.5f ? Lerp(theme::kStop, theme::kGold, Clamp01(2 * chance))
                         : Lerp(theme::kGold, theme::kGo, Clamp01(2 * (chance - 0.5f)));
}

void MatchGauge::Awake() {
    Width(164).Padding({12, 0, 0, 0}).Column(12);
    percent = &kit::Caption(*this, {}).FontSize(28).Tint(theme::kInk);
    matchSlider = &kit::Progress(*this).Height(30);
    Hide();
}

void MatchGauge::ShowMatchRate(const CarData* carInGarage, const ClientData* clientData) {
    if (!carInGarage || !clientData) return;
    // The old movement is stopped first, or two tweens would set the bar at once. The new one
    // starts from the value now shown, so a change midway does not jump.
    movement.Kill();
    movement = TweenValue(*this, matchSlider->Value(), Utility::GetMatchRate(*carInGarage, *clientData), 0.4f,
                          [this](float rate) { SetRate(rate); });
    Show();
}

void MatchGauge::SetRate(float rate) {
    matchSlider->SetValue(rate);
    matchSlider->SetColor(ChanceColor(rate));
    percent->SetText("Match <b>" + std::to_string(Utility::RoundToInt(rate * 100)) + "%</b>");
}

}  // namespace torvane
