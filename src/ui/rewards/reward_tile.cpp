/*
 * Fills a tile with a reward's picture, text and colours, then grows the card from nothing and
 * finishes with a punch, confetti and a pop sound.
 */
#include "ui/rewards/reward_tile.h"

#include "core/utility/formatting.h"
#include "ui/car_view/car_imager.h"
#include "ui/sound/audio_manager.h"

namespace torvane {

void RewardTile::ShowReward(RewardType type, const CarPtr& carData, int amount, int colorIndex) {
    constexpr std::array kColors{theme::kGo, theme::kGems, theme::kBrand, theme::kWarm, theme::kGold};
    if (type == RewardType::Car) {
        // A car reward without data leaves the tile as it was, with no animation or sound.
        if (!carData) return;
        CarImager::Instance().SetSprite(layout.rewardImage, carData);
        layout.rewardText->SetText(carData->carName);
    } else {
        layout.rewardImage->SetArt(type == RewardType::Cash ? "shop/cash_2" : "icons/slot");
        layout.rewardText->SetText(
            type == RewardType::Cash ? Utility::FormatToPriceWithCommas(static_cast<float>(amount)) : "Truck slot");
    }
    // The index must be from 0 to 4, since at() throws beyond the five colours.
    layout.card->SetColor(kColors.at(colorIndex).Lighter(0.3f));
    layout.titleBackground->SetColor(kColors.at(colorIndex).Darker(0.25f));
    layout.card->SetActive(true);
    layout.card->SetScale(0);
    layout.card->TweenScale(1, 0.3f);
    // Just past the 0.3 s growth, so that the punch starts from full scale.
    After(0.31f, [this] {
        layout.card->PunchScale(kRewardTilePop, 0.5f, 5);
        layout.confetti->Burst(14);
        AudioManager::Play("pop1", 0.4f);
    });
}

}  // namespace torvane
