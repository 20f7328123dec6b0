// The purchase controls under a market offer: the tapping game of an auction, or the button of a fixed price. Owned by
// AuctionsCarPanel.
#pragma once

#include "core/profile/advertisement_data.h"
#include "trading/bidding/bid_layout.h"
#include "trading/bidding/bidding.h"
#include "trading/bidding/bidding_helper.h"

namespace torvane {

class GemSurcharge;

class BidPanel : public Widget {
public:
    BidPanel();

    void ResetAuction(AdvertisementPtr advertisementData);
    void BidButton();
    void BuyButton();
    void BuyNowOptionButton();

    const BidLayout& Layout() const { return layout; }

    // False from the first bid until the next reset: the player cannot browse away from a running auction.
    Event<bool> browsingAllowed;
    Event<> purchased;

private:
    void Update() override;
    void OnDisable() override;

    void StartBidding();
    void AuctionFinished(bool isBuyNowOption);
    // Buys for cash and answers true, or else offers the gem surcharge.
    bool PayOrOfferSurcharge(int price);
    bool IsForSale(const AdvertisementData& offer) const;
    // Tells the player when there is no room.
    bool CheckSlot();
    void ShowPrice();
    void ShowTappingAdvice(std::string text);
    void ShowBiddingTip();
    void IntroduceBuyNowOption();

    BidLayout layout;
    BiddingHelper biddingHelper;
    GemSurcharge& surcharge;
    AdvertisementPtr currentAdvertisement;
    Bidding bidding;
    int buyNowOptionPrice = 0;
    bool biddingStarted = false;
    bool tutorialActionPerformed = false;
    Tween pendingTip, pulse;
};

}  // namespace torvane
