/*
 * Plays one bidder: Initialize gives it a face, name and budget, and each price asked starts a
 * timer that ends in a bid. The bot only announces that bid through `proposed`; it keeps no score
 * of the auction and spends nothing from its budget.
 */
#include "map/harbour/port_auction_bot.h"

#include <fmt/format.h>

#include "core/inventory/inventory_manager.h"
#include "core/utility/names.h"
#include "map/harbour/auction_bubble.h"
#include "map/harbour/port_auctions_config.h"
#include "platform/json/config.h"
#include "platform/kit/kit.h"

namespace torvane {

PortAuctionBot::PortAuctionBot() {
    Height(380);
    face = &kit::Avatar(*this, 220, theme::kBrandLight).At(anchor::kBottom, {0, -40});
    botName = &kit::Pill(*this, "", theme::kBrand, theme::kWhite).FontSize(32).Width(230).At(anchor::kBottom);
    speechBubble = &Add<AuctionBubble>(anchor::kBottom, 38).At(anchor::kTop);
}

void PortAuctionBot::Initialize(int newCharacterIndex, int newBudget) {
    characterIndex = newCharacterIndex;
    budget = newBudget;
    // The men have the even faces.
    botName->SetText(Utility::GetRandomName(characterIndex % 2 == 0));
    ShowFace("neutral");
    HideBubble();
}

void PortAuctionBot::StartDelayedProposalCounter(int currentProposal, bool wasFirstBidGiven) {
    // A budget equal to the price still bids; below it no timer starts, so the bot stays silent.
    if (budget < currentProposal) return;
    const PortAuctionsConfig& config = Config<PortAuctionsConfig>();
    // In the first auction they leave the captain time to speak.
    const bool introduced = InventoryManager::Profile().auctionsIntroduced;
    const float shortest = introduced ? config.minimumAiBidTime : 1;
    // Before the first bid a bot may take up to a whole turn, and after it at most
    // maximumAiBidTime.
    const float longest = introduced && !wasFirstBidGiven ? config.auctionBidTime : config.maximumAiBidTime;
    // The price is fixed when the wait begins, so a pending bid must be stopped once that price is
    // out of date.
    pendingProposal = AfterGameSeconds(Rng().Range(shortest, longest), [this, currentProposal] {
        ShowProposal(currentProposal);
        proposed.Raise(currentProposal);
    });
}

void PortAuctionBot::ShowProposal(int proposedPrice) {
    speechBubble->ShoutBid(proposedPrice);
    face->PunchPosition({0, -24}, 0.4f, 3);
}

void PortAuctionBot::HideBubble() {
    speechBubble->SetActive(false);
}

void PortAuctionBot::ShowOutcome(bool won) {
    ShowFace(won ? "happy" : "sad");
    // A loser's last bid is cleared away, so only the winner still has a bubble.
    won ? speechBubble->Shout("I won!") : HideBubble();
}

void PortAuctionBot::ShowFace(std::string_view mood) {
    // Character 4 with the mood "sad" shows faces/4_sad.
    face->SetArt(fmt::format("faces/{}_{}", characterIndex, mood));
}

}  // namespace torvane
