/*
 * Builds and turns a two-colour wheel whose red arc covers the chance of refusal. Spin picks a
 * resting angle that agrees with a decision already made by the caller, so the turn shows the
 * outcome and does not draw it. While that decision is on display, new odds are stored but not
 * drawn; ResetSpinnerRotation turns the wheel back and draws the latest ones.
 */
#include "trading/selling/sell_chance.h"

#include "core/analytics/analytics_manager.h"
#include "core/utility/formatting.h"
#include "platform/kit/kit.h"
#include "ui/guide/character_dialog_popup.h"

namespace torvane {

void SellChance::Awake() {
    constexpr float kThickness = 42;
    Size(kDiameter, kDiameter);
    shadow = &kit::Icon(*this, "effects/glow", kDiameter * 1.7f).Tint(theme::kWhite.WithAlpha(0.45f)).Inactive();
    Add<Widget>().Fill(-10).Background(theme::kWhite, kRound);
    wheel = &Add<Widget>().Fill();
    wheel->Add<Ring>(theme::kGo, kThickness).Fill();
    rejectArc = &wheel->Add<Ring>(theme::kStop, kThickness, 0.0f).Fill();
    Widget& texts = kit::Column(*this, -6, Align::Center);
    percentText = &kit::Title(texts, {}).FontSize(70);
    kit::Caption(texts, "sell chance").FontSize(27);
}

void SellChance::UpdateChance(float probability) {
    currentProbability = probability;
    if (!showsDecision) DrawChance();
}

void SellChance::DrawChance() {
    percentText->SetText(std::to_string(Utility::RoundToInt(currentProbability)) + "%");
    // At 70 percent the red arc takes 0.3 of the ring and is turned by 0.7 * 180 = 126 degrees,
    // which centres it on the bottom and leaves green for 126 degrees on either side of the top.
    const float rejectShare = (100 - currentProbability) / 100;
    rejectArc->SetAmount(rejectShare);
    rejectArc->SetRotation((1 - rejectShare) * 180);
}

bool SellChance::PointsAtSale() const {
    return std::abs(wheel->Rotation()) <= (1 - rejectArc->Amount()) * 180;
}

void SellChance::Spin(bool isSuccess) {
    turning.Kill();
    wheel->SetRotation(0);
    SetScale(1);
    DrawChance();
    showsDecision = true;

    // With 70 percent this is 126 degrees: a sale rests within 119.7 of the top and a refusal
    // between 126.5 and 179.9. The min keeps the range in order near 100 percent, where its lower
    // bound would be 180.5.
    const float halfSector = currentProbability / 100 * 180;
    if (isSuccess) {
        endZRotation = Rng().Range(-0.95f * halfSector, 0.95f * halfSector);
    } else {
        const float side = Rng().Range(-1.0f, 1.0f) < 0 ? -1 : 1;
        endZRotation = side * Rng().Range(std::min(halfSector + 0.5f, 179.9f), 179.9f);
    }
    turning = Sequence(*this)
                  .Append(wheel->TweenRotation(80, kAnimationDuration / 4).Eased(Ease::InOutQuart))
                  .Append(wheel->TweenRotation(-80, kAnimationDuration / 4).Eased(Ease::InOutQuart))
                  .Append(wheel->TweenRotation(endZRotation, kAnimationDuration / 2).Eased(Ease::Linear));
}

void SellChance::SpeedUpAnimation() {
    // The target is the one that Spin chose, so hurrying does not change the outcome.
    TurnTo(endZRotation, 0.1f, Ease::Linear);
}

void SellChance::ResetSpinnerRotation() {
    showsDecision = false;
    DrawChance();
    TurnTo(0, 0.2f, Ease::OutQuad);
}

void SellChance::TurnTo(float degrees, float seconds, Ease ease) {
    turning.Kill();
    turning = wheel->TweenRotation(degrees, seconds).Eased(ease);
}

void SellChance::ShowInfoButton() {
    CharacterDialogPopup::Instance().Show(
        {.text = "Try to sell cars tailored to the customer's requirements. The type of car matters the most."});
    AnalyticsManager::Instance().LogCustomEvent("bartering-info-displayed", "1");
}

}  // namespace torvane
