// The auction: a countdown, then turns until one runs out without a new bid. It all waits in game time, so a question
// or a lesson that stops the time freezes it.
#include <numeric>

#include <fmt/format.h>

#include "core/analytics/analytics_manager.h"
#include "core/inventory/inventory_manager.h"
#include "core/utility/formatting.h"
#include "core/utility/list_extensions.h"
#include "map/harbour/auction_bubble.h"
#include "map/harbour/port_auction_bot.h"
#include "map/harbour/port_auctions_manager.h"
#include "map/harbour/port_auctions_tutorial.h"
#include "map/harbour/port_auctions_window.h"
#include "platform/runtime/clock.h"
#include "ui/sound/audio_manager.h"

namespace torvane {
namespace {

// Well below the mayor's gift, so that the player wins the first auction.
constexpr int kFirstAuctionBudget = 60'000;
constexpr int kCountdownSeconds = 3;
// The auctioneer calls "once" and "twice" as a count that falls at this rate a second reaches 2 and 1.
constexpr float kCallsPerSecond = 0.75f;

}  // namespace

void PortAuctionsWindow::StartAuction(int containerIndex) {
    if (!TakeContainer(containerIndex)) return;
    const PortContainer& container = CurrentContainer();
    auctionState = "DuringAuction";
    isAuctionStarted = true;
    wasFirstBidGiven = false;
    currentBotLeader.reset();
    // One step below the minimum, so that the first NextPrice is the minimum itself: with a
    // minimum of 50,000 and a step of 5,000 this is 45,000, and the first bid is 50,000.
    currentPrice = container.minimumPrice - container.step;
    SeatBidders();

    layout.ShowSection(layout.auctionsSection);
    layout.leaveButton->SetInteractable(InventoryManager::Profile().auctionsIntroduced);
    layout.currentPriceText->SetText(Utility::FormatPrice(container.minimumPrice));
    layout.containerImage->SetColor(container.color);
    layout.titleText->SetText(ContainerTitle(container));
    layout.bidButton->SetText("BID");
    layout.bidButton->SetInteractable(false);
    AuctionStarted.Raise();
    turn = StartRoutine(StartCountdown());
    AnalyticsManager::Instance().LogPortAuctionStartEvent({.subtype = container.name});
}

void PortAuctionsWindow::SeatBidders() {
    std::array<int, PortAuctionBot::kFaceCount> faces{};
    std::iota(faces.begin(), faces.end(), 0);
    // Shuffling the whole range and dealing from the front gives the bots different faces; this
    // needs at least as many faces as bots.
    faces = ListExtensions::Shuffle(faces);
    const PortContainer& container = CurrentContainer();
    for (size_t i = 0; i < layout.bots.size(); ++i) {
        const int budget = InventoryManager::Profile().auctionsIntroduced
                               ? Rng().Range(container.minimumPrice, container.maximumPrice)
                               : kFirstAuctionBudget;
        layout.bots[i]->Initialize(faces[i], budget);
    }
}

Routine PortAuctionsWindow::StartCountdown() {
    for (int n = kCountdownSeconds; n > 0; --n) {
        layout.auctioneerSpeechBubble->Say(fmt::format("AUCTION STARTS IN {}...", n));
        co_await GameSeconds(1);
        AudioManager::Play("tick");
    }
    layout.auctioneerSpeechBubble->SetActive(false);
    layout.timeLeftText->SetText("Time left:");
    tutorial->OnCountdownEnded();
    // Awaited inside the same routine, so turn covers the countdown and the first turn, and one
    // Stop ends either.
    co_await PlayTurn();
}

Routine PortAuctionsWindow::PlayTurn() {
    layout.SetClock(1);
    const float pause = Rng().Range(1.0f, 1.5f);
    // The player cannot bid during this pause: StartAuction or StopBidding left the button off,
    // and AskForBids is what turns it on again and asks the bots.
    co_await GameSeconds(pause);
    AskForBids();

    const float length = PortAuctionsManager::Instance().config.auctionBidTime;
    int lastCall = 3;
    for (float timeToEnd = length; timeToEnd > 0;) {
        co_await NextFrame();
        timeToEnd -= Time().GameDelta();
        layout.SetClock(timeToEnd / length);
        // At 0.75 calls a second, the count becomes 2 with about 2.67 seconds left, for "once",
        // and 1 with about 1.33 left, for "twice".
        const int call = static_cast<int>(std::ceil(kCallsPerSecond * timeToEnd));
        // A call is spoken when its number changes, not on each frame. Before the first bid there
        // is no price to call, so the clock runs down without one.
        if (call == lastCall || !wasFirstBidGiven) continue;
        lastCall = call;
        layout.auctioneerSpeechBubble->Shout(
            fmt::format("At {} {}...", HighlightPrice(currentPrice, "009A22"), call == 2 ? "once" : "twice"));
        AudioManager::Play("tick");
    }
    layout.SetClock(0);
    // Must stay last: FinishAuction stops turn, the routine that this runs in.
    FinishAuction();
}

void PortAuctionsWindow::AskForBids() {
    // An optional is true when it holds a value, so a lead by bot 0 counts too. The player is shut
    // out while leading, which shows as no bot leader although a first bid was given.
    const bool playerMayBid = currentBotLeader || !wasFirstBidGiven;
    if (playerMayBid) tutorial->OnPlayersTurn();
    layout.playerSpeechBubble->SetActive(false);
    layout.clock->SetActive(true);
    AudioManager::Play("swosh");
    layout.auctioneerSpeechBubble->Say("Who will give " + HighlightPrice(NextPrice(), "66c43c") + "?");
    layout.bidButton->SetInteractable(playerMayBid);
    for (int i = 0; i < std::ssize(layout.bots); ++i) {
        layout.bots[i]->HideBubble();
        // An empty leader differs from i, so all bots are asked when the player leads; a leading
        // bot is not asked to outbid itself.
        if (currentBotLeader != i) layout.bots[i]->StartDelayedProposalCounter(NextPrice(), wasFirstBidGiven);
    }
}

void PortAuctionsWindow::ProposePrice(int newPrice, std::optional<int> botIndex) {
    AudioManager::Play("placedOffer");
    // Comes first, so that a slower bot or a second press cannot answer at the price just taken.
    // The turn started below then runs on a full clock.
    StopBidding();
    wasFirstBidGiven = true;
    currentPrice = newPrice;
    currentBotLeader = botIndex;
    layout.clock->SetActive(false);
    layout.auctioneerSpeechBubble->SetActive(false);
    layout.currentPriceText->SetText(Utility::FormatPrice(newPrice));
    layout.currentPriceText->ParentWidget()->PunchScale(0.12f, 0.35f, 4);
    turn = StartRoutine(PlayTurn());
}

void PortAuctionsWindow::BidButton() {
    // AddCashPackAndBid also calls this after a short wait, so the auction is checked again here.
    if (!isAuctionStarted) return;
    if (InventoryManager::Profile().softCurrency < NextPrice()) {
        ShowBuyCashPopup();
        return AudioManager::Play("wrongOffer");
    }
    AudioManager::Play("click");
    // Reads NextPrice before ProposePrice raises currentPrice; afterwards the bubble would name
    // one step more than the bid. No cash is taken here, since FinishAuction charges the winner.
    layout.playerSpeechBubble->ShoutBid(NextPrice());
    ProposePrice(NextPrice(), std::nullopt);
}

void PortAuctionsWindow::StopBidding() {
    turn.Stop();
    for (PortAuctionBot* bot : layout.bots) bot->StopDelayedProposalCounter();
    layout.bidButton->SetInteractable(false);
}

void PortAuctionsWindow::FinishAuction() {
    auctionState = "AfterAuction";
    // Cleared before the outcome, so that TryLeave no longer asks and Hide does not forfeit a
    // finished auction.
    isAuctionStarted = false;
    StopBidding();
    layout.timeLeftText->SetText("Time's up!");
    layout.leaveButton->SetInteractable(false);
    for (int i = 0; i < std::ssize(layout.bots); ++i) layout.bots[i]->ShowOutcome(currentBotLeader == i);
    layout.auctioneerSpeechBubble->Shout(wasFirstBidGiven ? "Sold for " + HighlightPrice(currentPrice, "009A22") + "!"
                                                          : "No bids. No sale!");

    // An empty leader alone is not a win, because it also stands for an auction without bids.
    const bool won = wasFirstBidGiven && !currentBotLeader;
    if (won) {
        AudioManager::Play("cheer");
        layout.playerSpeechBubble->Shout("I won!");
        Wallet::Instance().SpendSoftCurrency(currentPrice);
        ShowRewards(true);
    } else {
        layout.playerSpeechBubble->SetActive(false);
        ShowLose();
    }
    ReportResult("Auction", currentPrice, won ? "Win" : "Lose");
}

}  // namespace torvane
