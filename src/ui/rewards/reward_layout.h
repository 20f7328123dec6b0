// The widgets of the reward panel, of a reward tile and of the window that holds the tiles.
#pragma once

#include "platform/kit/kit.h"

namespace torvane {

struct RewardPanelLayout {
    Widget* wheelBackground;
    Image* picture;
    Label* rewardText;
    Button* claim;
};
RewardPanelLayout BuildRewardPanelLayout(Widget& root);

// A tile grows by this share of its size as it pops in and as it leaves.
inline constexpr float kRewardTilePop = 0.15f;
inline constexpr Vec2 kRewardTileSize{300, 330};

struct RewardTileLayout {
    Widget *card, *titleBackground;
    Image* rewardImage;
    Label* rewardText;
    Particles* confetti;
};
RewardTileLayout BuildRewardTileLayout(Widget& root);

struct RewardWindowLayout {
    Widget *tutorialRewardsWrap, *carRewardForTutorial;
    // The tiles stand two over three.
    Widget *upperRow, *lowerRow;
    Image* carRewardForTutorialImage;
};
RewardWindowLayout BuildRewardWindowLayout(Widget& root);

}  // namespace torvane
