// One reward to claim, before a turning light. It is added to a layer, and destroys itself when claimed.
#pragma once

#include "core/cars/car_data.h"
#include "ui/rewards/reward_layout.h"

namespace torvane {

class RewardPanel : public Widget {
public:
    enum class RewardType { SoftCurrency, PremiumCurrency, Car };

    RewardPanel();

    // Granted when claimed.
    void ShowCurrencyReward(int amount, RewardType type);
    // The caller has granted the car.
    void ShowCarReward(const CarPtr& carData);

    Event<> claimed;

private:
    void Present(std::string text);
    void ClaimRewardButton();

    RewardPanelLayout layout;
    RewardType rewardType = RewardType::Car;
    int rewardNumber = 0;
};

}  // namespace torvane
