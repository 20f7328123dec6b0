/*
 * Draws one reward as a tile: a car by its picture and name, cash or gems by an icon and an
 * amount. ShowAll builds the tiles and Set fills them; Collect then plays the effect for whatever
 * Set stored last.
 */
#include "map/harbour/drawn_port_auction_reward_panel.h"

#include "core/utility/formatting.h"
#include "platform/kit/kit.h"
#include "ui/car_view/car_imager.h"
#include "ui/rewards/reward_helper.h"

namespace torvane {

using enum PortRewardType;

void DrawnPortAuctionRewardPanel::ShowAll(Widget& parent, const std::vector<DrawnPortContainerReward>& rewards,
                                          bool large) {
    // The old tiles go first, so a repeated call replaces the rewards instead of adding to them.
    parent.DestroyChildren();
    for (const DrawnPortContainerReward& reward : rewards) parent.Add<DrawnPortAuctionRewardPanel>(large).Set(reward);
}

DrawnPortAuctionRewardPanel::DrawnPortAuctionRewardPanel(bool large) {
    const float nameHeight = large ? 58 : 44;
    Height(large ? 250 : 176);
    // The bottom margin keeps the picture clear of the name pill: 60 on a large tile, whose pill
    // is 58 high, and 46 on a small one.
    carImage = &Add<Image>().Fill({6, 8, 6, nameHeight + 2});
    currencyIcon = &Add<Image>().Fill({20, 18, 20, nameHeight + 16});
    amountText = &kit::Pill(*this, "").FontSize(large ? 36 : 28).DockBottom(nameHeight).Padding({8, 0});
    classicRibbon = &kit::Pill(*this, "CLASSIC", theme::kStop, theme::kWhite)
                         .FontSize(21)
                         .Height(34)
                         .Padding({14, 0})
                         .At(anchor::kTopLeft, {-4, -10});
}

void DrawnPortAuctionRewardPanel::Set(const DrawnPortContainerReward& reward) {
    currentReward = reward;
    const bool isClassic = reward.type == ClassicCar;
    // The car data is tested as well as the type, since the name is read through it below.
    const bool isCar = reward.type != SoftCurrency && reward.type != PremiumCurrency && reward.carData;
    Background(isClassic ? theme::kGold.Lighter(0.65f) : theme::kSky, 22);
    amountText->SetText(isCar ? reward.carData->carName : Utility::FormatToThousands(reward.amount));
    amountText->Tint(isClassic ? theme::kInk : theme::kWhite)
        .Background(isClassic ? theme::kGold : theme::kInkLight, 22);
    // Every part is set for both kinds of reward, so a tile can be given a new one without traces
    // of the last.
    classicRibbon->SetActive(isClassic);
    currencyIcon->SetActive(!isCar);
    currencyIcon->SetArt(reward.type == PremiumCurrency ? "shop/gems_2" : "shop/cash_2");
    CarImager::Instance().SetSprite(carImage, isCar ? reward.carData : nullptr);
}

void DrawnPortAuctionRewardPanel::Collect() {
    if (currentReward.type == SoftCurrency) RewardHelper::ShowSoftCurrency(currentReward.amount, *this);
    if (currentReward.type == PremiumCurrency) RewardHelper::ShowPremiumCurrency(currentReward.amount, *this);
    // A car sends nothing flying, so this jolt is its whole effect.
    PunchScale(0.12f, 0.4f, 4);
}

}  // namespace torvane
