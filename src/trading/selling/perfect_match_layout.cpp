/*
 * Creates the widgets of the gift screen under the given root and returns plain pointers to those
 * that the window animates. They belong to the widget tree, so the struct must not be used after
 * the root is gone.
 */
#include "trading/selling/perfect_match_layout.h"

#include "platform/kit/kit.h"

namespace torvane {

PerfectMatchLayout BuildPerfectMatchLayout(Widget& root) {
    using namespace theme;
    PerfectMatchLayout layout{};
    // Added first so that it lies behind the rest, where it dims the screen and keeps touches from
    // reaching what is below.
    root.Add<Widget>().Fill().Background(kDim.WithAlpha(0.92f)).BlocksTouch();
    layout.aura = &kit::Rays(root, 1200).CenterAt(anchor::kCenter, {0, 60});

    layout.title = &kit::Column(root, 8, Align::Center).CenterAt(anchor::kCenter, {0, -400});
    kit::Icon(*layout.title, "icons/handshake", 200);
    kit::Title(*layout.title, "PERFECT MATCH!").FontSize(104).Tint(kGold).DropShadow();
    kit::Strong(*layout.title, "Your client left you a gift").Tint(kWhite);

    layout.chest = &kit::Icon(root, "icons/chest", 520).CenterAt(anchor::kCenter, {0, 100});
    layout.confetti = &kit::Confetti(root);

    // Takes almost the same place as the title, so the two are not meant to be seen together; the
    // window hides the title before it shows this panel.
    layout.rewardPanel = &kit::Card(root, 4).Column(4, Align::Center).Width(420).CenterAt(anchor::kCenter, {0, -380});
    layout.rewardImage = &kit::Icon(*layout.rewardPanel, "icons/cash", 230);
    layout.rewardText = &kit::Title(*layout.rewardPanel, {}).FontSize(80);
    // Silent because the window plays the click itself when it hides.
    layout.claimButton = &kit::Button(root, "CLAIM").Big().Silent().Named("claim-gift").Width(520);
    layout.claimButton->CenterAt(anchor::kCenter, {0, 520});
    return layout;
}

}  // namespace torvane
