// The widgets of the harbour's window: the preview of the delivery, the auction floor, and the rewards or lose screen.
#pragma once

#include <array>

#include "map/harbour/port_auctions_config.h"
#include "platform/kit/kit.h"

namespace torvane {

class AuctionBubble;
class PortAuctionBot;
class PortAuctionPanel;

// "BASIC Container", with the name in the container's colour.
std::string ContainerTitle(const PortContainer& container);

struct PortAuctionPanelLayout {
    Widget* rewards;
    Label* startingPriceText;
    SolidButton* startButton;
    SolidButton* buyButton;
    Widget* soldObject;
};

PortAuctionPanelLayout BuildPortAuctionPanelLayout(Widget& root, int index, const PortContainer& container);

struct PortAuctionsLayout {
    // Shows that one of the three sections.
    void ShowSection(Widget* section) const;
    // The share of the turn that is left.
    void SetClock(float fill) const;
    void ShowOutcome(const PortContainer& container, bool won) const;

    Widget* previewSection;
    SolidButton* previewLeaveButton;
    Label* timeToNextContainersText;
    std::array<PortAuctionPanel*, kPortContainerCount> portAuctionPanels;
    SolidButton* requestButton;

    Widget* auctionsSection;
    SolidButton* leaveButton;
    Label* titleText;
    AuctionBubble* auctioneerSpeechBubble;
    Image* containerImage;
    Label* currentPriceText;
    Widget* clock;
    Ring* radialProgress;
    Widget* clockPointer;
    Label* timeLeftText;
    std::array<PortAuctionBot*, 3> bots;
    AuctionBubble* playerSpeechBubble;
    SolidButton* bidButton;

    Widget* rewardsSection;
    Widget* rewardsFrame;
    Widget* rewardsRays;
    Image* rewardsContainerImage;
    Label* rewardsTitleText;
    Widget* winRewardsSection;
    Widget* rewardTiles;
    SolidButton* collectButton;
    Particles* confetti;
    Widget* loseRewardsSection;
    Label* timeLeftRewardsLoseText;
    SolidButton* requestLoseButton;
    SolidButton* loseLeaveButton;
};

PortAuctionsLayout BuildPortAuctionsLayout(Widget& root);

}  // namespace torvane
