/*
 * Shows one reward, either currency or a car, and pays it when the player presses the claim
 * button. The Show methods record what is on offer and set the picture, then Present adds the
 * text, animation and sound they share. One of them has to run before a claim, which relies on the
 * recorded type and amount.
 */
#include "ui/rewards/reward_panel.h"

#include "core/utility/formatting.h"
#include "ui/car_view/car_imager.h"
#include "ui/rewards/reward_helper.h"
#include "ui/sound/audio_manager.h"

namespace torvane {

RewardPanel::RewardPanel() : layout(BuildRewardPanelLayout(*this)) {
    layout.claim->OnClick(*this, [this] { ClaimRewardButton(); });
}

void RewardPanel::ShowCurrencyReward(int amount, RewardType type) {
    rewardNumber = amount;
    rewardType = type;
    const bool isCash = type == RewardType::SoftCurrency;
    layout.picture->SetArt(isCash ? "shop/cash_3" : "shop/gems_3");
    Present(isCash ? Utility::FormatToPriceWithCommas(static_cast<float>(amount)) : std::to_string(amount));
}

void RewardPanel::ShowCarReward(const CarPtr& carData) {
    rewardType = RewardType::Car;
    CarImager::Instance().SetSprite(&layout.picture->Size(840, 560), carData, true);
    Present(carData->carName);
}

void RewardPanel::Present(std::string text) {
    layout.rewardText->SetText(std::move(text));
    // The light starts from nothing, so the tween has a full range to grow through.
    layout.wheelBackground->SetScale(0);
    layout.wheelBackground->TweenScale(1, 0.3f);
    layout.picture->PunchScale(0.15f, 0.5f, 5);
    AudioManager::Play("reward");
}

void RewardPanel::ClaimRewardButton() {
    // A car matches neither test, so no currency is paid for it here. The payments come before
    // Destroy because the coins fly from the panel's picture.
    if (rewardType == RewardType::SoftCurrency) RewardHelper::AddSoftCurrency(rewardNumber, *layout.picture);
    if (rewardType == RewardType::PremiumCurrency) RewardHelper::AddPremiumCurrency(rewardNumber, *layout.picture);
    AudioManager::Play("offerAccepted");
    Destroy();
    claimed.Raise();
}

}  // namespace torvane
