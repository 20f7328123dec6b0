/*
 * Fills two rows with five gift tiles, and either replaces them with one large car picture or
 * shrinks them away one after another.
 */
#include "ui/rewards/reward_window.h"

#include "ui/car_view/car_imager.h"
#include "ui/rewards/reward_helper.h"

namespace torvane {

RewardWindow::RewardWindow() : layout(BuildRewardWindowLayout(*this)) {
    // Two tiles go above and three below; this order is also the order in which they leave.
    for (Widget* row : {layout.upperRow, layout.upperRow, layout.lowerRow, layout.lowerRow, layout.lowerRow}) {
        rewardTiles.push_back(&row->Add<RewardTile>());
    }
}

void RewardWindow::ShowCarReward(const CarPtr& carData) {
    layout.tutorialRewardsWrap->SetActive(false);
    if (!carData) return;
    CarImager::Instance().SetSprite(layout.carRewardForTutorialImage, carData, true);
    layout.carRewardForTutorial->SetActive(true);
}

void RewardWindow::HideRewards() {
    RewardHelper::ShowSoftCurrency(5000, *rewardTiles.front());
    float delay = 0;
    for (RewardTile* tile : rewardTiles) {
        // The delay grows per tile: the first waits 0.1 s, the fifth 0.5 s, so the last is gone
        // after 1 s.
        Sequence(*tile)
            .AppendInterval(delay += 0.1f)
            .Append(tile->TweenScale(1 + kRewardTilePop, 0.3f))
            .Append(tile->TweenScale(0, 0.2f));
    }
}

}  // namespace torvane
