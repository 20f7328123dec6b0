// The harbour's window: the delivery's three containers, the auction for one of them, and its outcome. Owned by
// UIManager's panel layer. The auction itself is in port_auctions_window_bidding.cpp, and the offers to a player who
// cannot afford a bid in port_auctions_window_offers.cpp.
#pragma once

#include "map/harbour/port_auctions_layout.h"
#include "map/town/map_hooks.h"
#include "ui/hud/hud_hooks.h"
#include "ui/windows/view_hooks.h"
#include "ui/windows/window.h"

namespace torvane {

class PortAuctionsTutorial;

class PortAuctionsWindow : public Window,
                           public Singleton<PortAuctionsWindow>,
                           public HarbourViewHooks,
                           public HarbourLeaveHooks,
                           public MapHarbourHooks {
public:
    PortAuctionsWindow();

    // For a player who is new to the harbour, the first call only begins the captain's welcome.
    void Show() override;
    // Gives up a running auction.
    void Hide() override;
    // Closes the window and answers true; during an auction it asks first, and runs the callback if the player leaves.
    bool TryLeave(Action leftCallback) override;

    // Neither does anything for a container that is gone.
    void StartAuction(int containerIndex);
    void BuyAuctionNow(int containerIndex);
    // The player's bid has no index.
    void ProposePrice(int newPrice, std::optional<int> botIndex);
    void RefreshAuctionPanels() const;

    bool IsAuctionStarted() const { return isAuctionStarted; }
    // The auction stands still for an offer of cash or gems.
    bool IsOfferOpen() const { return isOfferOpen; }
    // Rewards must be collected before anything else.
    bool IsRewardsShown() const override { return isRewardsShown; }
    void ShowAuctionsWindow() override { Show(); }
    bool IsAuctionWindowShown() const override { return IsShown(); }
    bool IsHarbourTutorialRunning() const override;

    Event<> AuctionStarted;

private:
    void OnWillShow() override;
    void OnWillHide() override;

    const PortContainer& CurrentContainer() const;
    bool TakeContainer(int containerIndex);
    void RefreshPreview();
    void ShowTimeToNextContainers(double seconds) const;
    void RequestNewContainers();
    void ShowRewards(bool withDelay);
    void ShowLose();
    void CollectButton();
    void ReportResult(const std::string& type, int price, const std::string& result) const;

    int NextPrice() const { return currentPrice + CurrentContainer().step; }
    void SeatBidders();
    Routine StartCountdown();
    Routine PlayTurn();
    void AskForBids();
    void BidButton();
    void FinishAuction();
    void StopBidding();

    void ShowBuyCashPopup();
    void ShowBuyGemsPopup();
    void OnPurchaseEnded(bool purchased);
    void PayForCashPack() const;
    void AddCashPackAndBid();
    void CloseOffer();

    PortAuctionsLayout layout;
    PortAuctionsTutorial* tutorial;
    // For analytics.
    std::string auctionState = "BeforeAuction";
    int currentContainerIndex = 0;
    int currentPrice = 0;
    // Empty while the player leads or nobody has bid.
    std::optional<int> currentBotLeader;
    bool wasFirstBidGiven = false;
    bool isAuctionStarted = false;
    bool isRewardsShown = false;
    bool isOfferOpen = false;
    int cashPackIndex = 0;
    // The start's countdown, and then each turn.
    Task turn;
    Tween cashPackPayment;
};

}  // namespace torvane
