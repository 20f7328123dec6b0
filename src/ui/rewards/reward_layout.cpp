/*
 * Builds the widgets for three reward displays: a panel with a claim button, a single tile, and
 * the window that arranges tiles in two rows. Each function fills the root it is given and returns
 * pointers to the parts that its owner will fill or animate. Pictures and amounts start empty, and
 * the tile's card and the tutorial car start hidden.
 */
#include "ui/rewards/reward_layout.h"

namespace torvane {

using namespace theme;

namespace {

// The light behind a reward turns briskly, to celebrate.
constexpr float kWheelSecondsPerTurn = 5;

}  // namespace

RewardPanelLayout BuildRewardPanelLayout(Widget& root) {
    RewardPanelLayout layout{};
    root.Fill().Add<Dimmer>(kDim.WithAlpha(0.88f));
    Widget& column = kit::Column(root, 30, Align::Center);
    kit::Title(column, "YOUR REWARD").FontSize(84).Tint(kGold);
    // The stage has a fixed size, so the title, amount and button keep their places when
    // ShowCarReward widens the picture from 440 to 840.
    Widget& stage = column.Add<Widget>().Size(840, 640);
    layout.wheelBackground = &kit::Rays(stage, 940, kGold.WithAlpha(0.75f), kWheelSecondsPerTurn).Named("light-wheel");
    layout.picture = &stage.Add<Image>().Size(440, 440);
    layout.rewardText = &kit::Title(column, "").FontSize(110).Tint(kWhite).DropShadow();
    layout.claim = &kit::Button(column, "CLAIM").Big().Silent().Named("reward-claim").Width(520);
    return layout;
}

RewardTileLayout BuildRewardTileLayout(Widget& root) {
    RewardTileLayout layout{};
    root.Size(kRewardTileSize.x, kRewardTileSize.y);
    layout.card =
        &root.Add<Widget>().Named("reward-tile").Fill().Background(kBrand, kCardRadius).Border(kWhite, 6).Inactive();
    kit::Rays(*layout.card, 270, kWhite.WithAlpha(0.6f), kWheelSecondsPerTurn)
        .Named("light-wheel")
        .At(anchor::kTop, {0, 4});
    layout.rewardImage = &layout.card->Add<Image>().Size(270, 180).At(anchor::kTop, {0, 40});
    layout.titleBackground = &layout.card->Add<Widget>().DockBottom(76).Margin({16, 0, 16, 16}).Background(kBrand, 24);
    layout.rewardText = &kit::Heading(*layout.titleBackground, "").FontSize(42).Tint(kWhite);
    // The confetti hangs from the root and not from the card, so hiding or scaling the card leaves
    // it alone.
    layout.confetti = &kit::Confetti(root);
    return layout;
}

RewardWindowLayout BuildRewardWindowLayout(Widget& root) {
    RewardWindowLayout layout{};
    root.Add<Dimmer>(kDim.WithAlpha(0.85f));
    // The tiles grow as they pop in and as they leave; their gaps leave room for that.
    const float across = kRewardTileSize.x * kRewardTilePop, down = kRewardTileSize.y * kRewardTilePop;
    // The gaps come from the growth of a tile: 300 * 0.15 = 45 across and 330 * 0.15 = 49.5 down.
    // Two neighbours at full size each spread by half of that towards the other, so they meet
    // without overlapping. Raising kRewardTilePop widens the gaps with it.
    layout.tutorialRewardsWrap = &kit::Column(root, down).At(anchor::kCenter, {0, 130});
    layout.upperRow = &kit::Row(*layout.tutorialRewardsWrap, across, Align::Center);
    layout.lowerRow = &kit::Row(*layout.tutorialRewardsWrap, across, Align::Center);
    // The car is attached to the root, outside the rows, so it can be shown without taking a place
    // among the tiles.
    layout.carRewardForTutorial = &root.Add<Widget>().Inactive();
    kit::Rays(*layout.carRewardForTutorial, 940, kGold.WithAlpha(0.75f));
    layout.carRewardForTutorialImage = &layout.carRewardForTutorial->Add<Image>().Size(840, 560);
    return layout;
}

}  // namespace torvane
