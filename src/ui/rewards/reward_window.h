// Hosts the rewards: the tutorials' gifts in itself, and claimable panels beside it. UIManager owns it.
#pragma once

#include "ui/rewards/reward_panel.h"
#include "ui/rewards/reward_tile.h"
#include "ui/windows/popup_window.h"
#include "ui/windows/view_hooks.h"

namespace torvane {

class RewardWindow : public PopupWindow, public Singleton<RewardWindow>, public GemRewardHooks {
public:
    RewardWindow();

    // These do not show the window itself.
    void ShowCurrencyReward(int amount, RewardPanel::RewardType rewardType) {
        CreateCarPanel().ShowCurrencyReward(amount, rewardType);
    }
    void ShowGemReward(int gems) override { ShowCurrencyReward(gems, RewardPanel::RewardType::PremiumCurrency); }
    RewardPanel& CreateCarPanel() { return Parent()->Add<RewardPanel>(); }

    // A large picture in place of the tiles.
    void ShowCarReward(const CarPtr& carData);
    // The tiles' farewell. It grants nothing.
    void HideRewards();

    std::vector<RewardTile*> rewardTiles;

private:
    RewardWindowLayout layout;
};

}  // namespace torvane
