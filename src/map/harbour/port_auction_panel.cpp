/*
 * Offers one container for auction or for gems at once. Set redraws the tile from the current
 * delivery and can be called again for the next. Both buttons check the player's balance first: a
 * shortfall opens a dialog for the missing amount, and otherwise the window takes over with the
 * container's index. Nothing is charged here.
 */
#include "map/harbour/port_auction_panel.h"

#include "core/inventory/inventory_manager.h"
#include "core/utility/formatting.h"
#include "map/harbour/drawn_port_auction_reward_panel.h"
#include "map/harbour/port_auctions_manager.h"
#include "map/harbour/port_auctions_window.h"
#include "platform/json/config.h"
#include "ui/dialogs/dialog_window.h"
#include "ui/sound/audio_manager.h"

namespace torvane {
namespace {

const PortContainer& ContainerAt(int index) {
    // An index out of range throws, rather than reading past the list.
    return Config<PortAuctionsConfig>().containers.at(index);
}

}  // namespace

// The layout is declared before the index and so is built first. That works because containerIndex
// in these initialisers means the parameter, not the field still unset.
PortAuctionPanel::PortAuctionPanel(int containerIndex)
    : layout(BuildPortAuctionPanelLayout(*this, containerIndex, ContainerAt(containerIndex))),
      containerIndex(containerIndex) {
    layout.startButton->OnClick(*this, [this] { StartAuctionButton(); });
    layout.buyButton->OnClick(*this, [this] { BuyButton(); });
}

void PortAuctionPanel::Set() {
    const PortContainer& container = ContainerAt(containerIndex);
    DrawnPortAuctionRewardPanel::ShowAll(*layout.rewards,
                                         PortAuctionsManager::CurrentContainers().at(containerIndex).rewards, false);
    layout.startingPriceText->SetText("Starting Price: " + Utility::FormatPrice(container.minimumPrice));
    layout.buyButton->SetText("Buy Now <sprite index=1>" + std::to_string(container.premiumCurrencyPrice));
    // One flag drives the sold sign and both buttons, so a container that is gone can be neither
    // auctioned nor bought.
    const bool available = PortAuctionsManager::ContainersAvailable()[containerIndex];
    layout.soldObject->SetActive(!available);
    layout.startButton->SetInteractable(available);
    layout.buyButton->SetInteractable(available);
}

void PortAuctionPanel::StartAuctionButton() const {
    // Only the opening price is asked for. With a minimum of 5000 and 3200 in hand, 1800 is
    // missing; a balance of exactly 5000 gets in.
    const std::int64_t missing = ContainerAt(containerIndex).minimumPrice - InventoryManager::Profile().softCurrency;
    if (missing > 0) {
        DialogWindow::Instance().ShowInsufficientFunds(
            static_cast<int>(missing), "PortContainers",
            "You don't have enough money to start this auction. Do you want to buy some?");
        return AudioManager::Play("wrongOffer");
    }
    AudioManager::Play("click");
    PortAuctionsWindow::Instance().StartAuction(containerIndex);
}

void PortAuctionPanel::BuyButton() const {
    // The same test in gems, against the fixed price, as there is no bidding on this path.
    const int missing = ContainerAt(containerIndex).premiumCurrencyPrice - InventoryManager::Profile().premiumCurrency;
    if (missing > 0) {
        DialogWindow::Instance().ShowInsufficientGems("Container", missing);
        return AudioManager::Play("wrongOffer");
    }
    AudioManager::Play("click");
    PortAuctionsWindow::Instance().BuyAuctionNow(containerIndex);
}

}  // namespace torvane
