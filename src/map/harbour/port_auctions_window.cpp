/*
 * Moves the window between a preview of the containers, a running auction and its outcome.
 * Starting an auction and buying outright both pass through TakeContainer, which fixes the
 * container that later steps read through CurrentContainer. From there the path goes to
 * ShowRewards or ShowLose, and collecting leads back to RefreshPreview. isAuctionStarted and
 * isRewardsShown mark the stages in between, and Hide reads them to settle what is still open. The
 * taken rewards live in PortAuctionsManager, which has to be told whether they are secured,
 * collected or given up.
 */
#include "map/harbour/port_auctions_window.h"

#include "core/analytics/analytics_manager.h"
#include "core/inventory/inventory_manager.h"
#include "map/harbour/auction_bubble.h"
#include "map/harbour/drawn_port_auction_reward_panel.h"
#include "map/harbour/port.h"
#include "map/harbour/port_auction_bot.h"
#include "map/harbour/port_auction_panel.h"
#include "map/harbour/port_auctions_manager.h"
#include "map/harbour/port_auctions_tutorial.h"
#include "map/town/map_manager.h"
#include "map/town/town_view.h"
#include "map/window/map_window.h"
#include "platform/runtime/clock.h"
#include "ui/dialogs/dialog_window.h"
#include "ui/sound/audio_manager.h"

namespace torvane {

PortAuctionsWindow::PortAuctionsWindow()
    : layout(BuildPortAuctionsLayout(*this)), tutorial(&Add<PortAuctionsTutorial>(layout)) {
    for (Button* leave : {layout.previewLeaveButton, layout.leaveButton, layout.loseLeaveButton})
        leave->OnClick(*this, [this] { TryLeave({}); });
    layout.bidButton->OnClick(*this, [this] { BidButton(); });
    layout.collectButton->OnClick(*this, [this] { CollectButton(); });
    layout.requestButton->OnClick(*this, [this] { RequestNewContainers(); });
    layout.requestLoseButton->OnClick(*this, [this] {
        // The preview comes first, so a player short of gems gets the dialog over the preview
        // instead of the lose screen.
        RefreshPreview();
        RequestNewContainers();
    });
    for (int i = 0; i < std::ssize(layout.bots); ++i) {
        // The index is the bot's place in layout.bots; AskForBids and FinishAuction compare
        // currentBotLeader with the same numbering.
        layout.bots[i]->proposed.Subscribe(*this, [this, i](int price) { ProposePrice(price, i); });
    }
}

bool PortAuctionsWindow::IsHarbourTutorialRunning() const {
    return Port::Instance().Introduction().IsRunning();
}

const PortContainer& PortAuctionsWindow::CurrentContainer() const {
    return PortAuctionsManager::Instance().config.containers.at(currentContainerIndex);
}

void PortAuctionsWindow::Show() {
    if (IsShown() || Port::Instance().Introduction().TryBegin()) return;
    // Needed even after the welcome, since auctionsIntroduced can still be false then. It runs
    // ahead of RefreshPreview, so that the panels show a refilled delivery.
    if (!InventoryManager::Profile().auctionsIntroduced) PortIntroduction::ReserveFirstContainer();
    Window::Show();
    MapWindow::Instance().ShowFloatingElements(false);
    RefreshPreview();
    tutorial->OnWindowOpened();
}

void PortAuctionsWindow::OnWillShow() {
    Window::OnWillShow();
    PortAuctionsManager& manager = PortAuctionsManager::Instance();
    manager.ContainersFilled.Subscribe(whileShown, [this](const auto&) { RefreshAuctionPanels(); });
    manager.ContainersAvailabilityChanged.Subscribe(whileShown, [this](const auto&) { RefreshAuctionPanels(); });
    manager.TimeToNextContainerUpdated.Subscribe(whileShown, [this](double span) { ShowTimeToNextContainers(span); });
    // A dialog can send the player to the shop, and a link anywhere.
    MapManager::Instance().shownChanged.Subscribe(whileShown, [this](bool shown) {
        if (!shown) Hide();
    });
}

// Settles what is unfinished before the window goes: paid rewards are collected and a running
// auction is forfeited. It asks nothing, so a caller that wants the question goes through
// TryLeave.
void PortAuctionsWindow::Hide() {
    if (!IsShown()) return;
    if (isRewardsShown) CollectButton();
    Window::Hide();
    TownView::Instance().SetCovered(false);
    // The flag is cleared as it is read, so the forfeit runs once. After FinishAuction it is
    // already false, and closing the lose screen reports no second result.
    if (std::exchange(isAuctionStarted, false)) {
        StopBidding();
        CloseOffer();
        PortAuctionsManager::Instance().GiveUpTakenRewards();
        ReportResult("Auction", currentPrice, "Leave");
    }
    MapWindow::Instance().ShowFloatingElements(true);
    Port::Instance().LeaveCloseUp();
    tutorial->OnWindowClosed();
}

void PortAuctionsWindow::OnWillHide() {
    Window::OnWillHide();
    // Logs the stage at which the player left. Buying outright does not change auctionState, so a
    // player who buys and then closes is still logged as BeforeAuction.
    AnalyticsManager::Instance().LogCustomEvent("port-leave", auctionState);
}

// False means that the window is still open, even if the player then picks LEAVE; that choice
// reaches the caller through leftCallback. When no auction runs the callback is not called, and
// true is the whole answer.
bool PortAuctionsWindow::TryLeave(Action leftCallback) {
    if (!isAuctionStarted) {
        Hide();
        return true;
    }
    // Holds the countdown and the turn clock while the question is up. Both answers set the scale
    // back to 1, and LEAVE does so before Hide.
    Time().SetScale(0);
    const auto leave = [this, leftCallback] {
        Time().SetScale(1);
        Hide();
        if (leftCallback) leftCallback();
    };
    DialogWindow::Instance().Show(
        "Auction in progress. Are you sure you want to leave and lose auction progress?", "Warning", Guard(leave),
        [] { Time().SetScale(1); }, "LEAVE", "STAY");
    return false;
}

void PortAuctionsWindow::RefreshAuctionPanels() const {
    for (PortAuctionPanel* panel : layout.portAuctionPanels) panel->Set();
}

void PortAuctionsWindow::RefreshPreview() {
    const PortAuctionsManager& manager = PortAuctionsManager::Instance();
    auctionState = "BeforeAuction";
    RefreshAuctionPanels();
    const std::string request = "REQUEST NEW CONTAINERS <sprite index=1>" + std::to_string(manager.config.refreshPrice);
    layout.requestButton->SetText(request);
    layout.requestLoseButton->SetText(request);
    ShowTimeToNextContainers(manager.GetTimeSpanToNextContainers());
    layout.ShowSection(layout.previewSection);
    layout.timeLeftText->SetText("Ready to\nstart");
    layout.clock->SetActive(false);
    layout.playerSpeechBubble->SetActive(false);
}

void PortAuctionsWindow::ShowTimeToNextContainers(double seconds) const {
    const std::string text = "New Container coming in: " + FormatDeliveryTime(seconds);
    layout.timeToNextContainersText->SetText(text);
    layout.timeLeftRewardsLoseText->SetText(text);
}

void PortAuctionsWindow::RequestNewContainers() {
    PortAuctionsManager& manager = PortAuctionsManager::Instance();
    PlayerProfile& profile = InventoryManager::Profile();
    const int price = manager.config.refreshPrice;
    // With a price of 50 and 30 gems, the dialog is given the missing 20, and nothing is spent or
    // refilled.
    if (profile.premiumCurrency < price) {
        return DialogWindow::Instance().ShowInsufficientGems("ContainersSpeedUp", price - profile.premiumCurrency);
    }
    // A negative span counts as 0, and a fraction is dropped, so 12.9 becomes 12.
    const auto secondsLeft = static_cast<int>(std::max(manager.GetTimeSpanToNextContainers(), 0.0));
    // Logged ahead of FillContainers, so the count and the time describe the delivery that is
    // being replaced.
    AnalyticsManager::Instance().LogPortAuctionRefreshEvent({.remainingContainers = profile.ContainersAvailableCount(),
                                                             .remainingTime = secondsLeft,
                                                             .refreshNumber = profile.CountContainersRefresh()});
    Wallet::Instance().SpendPremiumCurrency(
        {.premiumCurrencyAmount = price, .type = "SpeedUp", .subtype = "RefreshContainers", .time = secondsLeft});
    manager.FillContainers();
    ShowTimeToNextContainers(manager.GetTimeSpanToNextContainers());
    Port::Instance().ShowShipInPort();
    InventoryManager::SaveProfile();
}

// Refuses while an auction runs or rewards wait, so the current container cannot change under
// them. This sets neither flag: StartAuction and ShowRewards do that after it succeeds.
bool PortAuctionsWindow::TakeContainer(int containerIndex) {
    if (isAuctionStarted || isRewardsShown || !PortAuctionsManager::ContainersAvailable().at(containerIndex))
        return false;
    currentContainerIndex = containerIndex;
    PortAuctionsManager::Instance().TakeContainer(containerIndex);
    return true;
}

void PortAuctionsWindow::BuyAuctionNow(int containerIndex) {
    if (!TakeContainer(containerIndex)) return;
    const PortContainer& container = CurrentContainer();
    Wallet::Instance().SpendPremiumCurrency(
        {.premiumCurrencyAmount = container.premiumCurrencyPrice, .type = "ContainerBuyNow", .id = container.name});
    ShowRewards(false);
    ReportResult("BuyNow", container.premiumCurrencyPrice, "Win");
}

void PortAuctionsWindow::ShowRewards(bool withDelay) {
    // From the moment of payment, so that the player cannot walk away during the pause.
    isRewardsShown = true;
    // Runs before the pause, because both callers have already spent the price by now.
    PortAuctionsManager::Instance().SecureTakenRewards();
    const auto show = [this] {
        DrawnPortAuctionRewardPanel::ShowAll(*layout.rewardTiles, PortAuctionsManager::Instance().TakenRewards(), true);
        layout.collectButton->SetInteractable(true);
        layout.ShowOutcome(CurrentContainer(), true);
        AudioManager::Play("reward");
        tutorial->OnRewardsShown();
    };
    if (withDelay) {
        whileShown.AfterGameSeconds(1, show);
    } else {
        show();
    }
}

void PortAuctionsWindow::ShowLose() {
    // The rewards are given up at once; the wait below delays just the sound and the lose screen,
    // by one game second.
    PortAuctionsManager::Instance().GiveUpTakenRewards();
    tutorial->OnAuctionLost();
    whileShown.AfterGameSeconds(1, [this] {
        AudioManager::Play("dialogWindowAlert");
        layout.ShowOutcome(CurrentContainer(), false);
    });
}

// Also called by Hide, so it must work without a press. The button is disabled first, so that it
// takes no second press while the preview is still 0.7 seconds away.
void PortAuctionsWindow::CollectButton() {
    isRewardsShown = false;
    layout.collectButton->SetInteractable(false);
    for (auto* tile : layout.rewardTiles->Children<DrawnPortAuctionRewardPanel>()) tile->Collect();
    PortAuctionsManager::Instance().CollectTakenRewards();
    Port::Instance().ShowNextContainerIndicator();
    whileShown.After(0.7f, [this] { RefreshPreview(); });
}

void PortAuctionsWindow::ReportResult(const std::string& type, int price, const std::string& result) const {
    AnalyticsManager::Instance().LogPortAuctionEvent(
        {.type = type, .subtype = CurrentContainer().name, .price = price, .result = result});
}

}  // namespace torvane
