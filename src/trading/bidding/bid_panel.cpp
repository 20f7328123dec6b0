/*
 * Runs the controls for one offer: ResetAuction sets up a new Bidding and fills the widgets, the
 * first press of the bid button starts the clock, later presses lower the price, and Update lets
 * it climb until Bidding says it is over. The auction, the fixed price and the buy-now option all
 * pay through PayOrOfferSurcharge, which either buys for cash at once or hands the sale to
 * GemSurcharge and its callbacks. These methods act on currentAdvertisement, so ResetAuction must
 * have received an offer before a button or ShowPrice is used.
 */
#include "trading/bidding/bid_panel.h"

#include <algorithm>

#include "core/analytics/analytics_manager.h"
#include "core/hooks/tutorial_hooks.h"
#include "core/inventory/inventory_manager.h"
#include "core/remote/remote_config_manager.h"
#include "core/utility/formatting.h"
#include "platform/haptics/haptics.h"
#include "platform/json/config.h"
#include "platform/kit/slider.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/saturating.h"
#include "trading/bidding/gem_surcharge.h"
#include "trading/garage/quick_sell.h"
#include "trading/market/auctions_config.h"
#include "trading/purchase/car_purchase_popup.h"
#include "ui/dialogs/dialog_window.h"
#include "ui/guide/character_dialog_popup.h"
#include "ui/windows/ui_manager.h"

namespace torvane {
namespace {

// Up to this many cars bought, auctions are gentle; up to this many auctions played, the hand helps.
constexpr int kBeginnerPurchases = 1;
// The comparison is inclusive and the count rises when an auction ends, so the hand helps at
// counts 0 to 10.
constexpr int kAuctionsWithHint = 10;
constexpr float kTipDelay = 1.1f;
constexpr int kTapsThatNeedNoTip = 3;

bool IsAuction(const AdvertisementData& offer) {
    return offer.advertisementType == AdvertisementData::AdvertisementType::Auction;
}

void LogIntroduction(const std::string& subject) {
    AnalyticsManager::Instance().LogCustomEvent("tutorial-introduction", subject);
}

}  // namespace

// biddingHelper keeps a reference to layout.bidComponent, so layout must stay declared before it
// in the class.
BidPanel::BidPanel()
    : layout(BuildBidLayout(*this)), biddingHelper(*layout.bidComponent), surcharge(Add<GemSurcharge>()) {
    layout.bidButton->OnClick(*this, [this] { BidButton(); });
    layout.buyButton->OnClick(*this, [this] { BuyButton(); });
    layout.buyNowOptionButton->OnClick(*this, [this] { BuyNowOptionButton(); });
}

// A null offer leaves the panel as it was. A declined surcharge comes back here with the same
// offer, which starts its auction afresh.
void BidPanel::ResetAuction(AdvertisementPtr advertisementData) {
    if (!advertisementData) return;
    currentAdvertisement = std::move(advertisementData);
    AdvertisementData& offer = *currentAdvertisement;
    PlayerProfile& profile = InventoryManager::Profile();
    const bool isAuction = IsAuction(offer);
    const bool isBeginner = isAuction && profile.carsPurchased <= kBeginnerPurchases;

    // The flag lives on the offer, so one set by a buy-now attempt that was then declined has to
    // be cleared.
    offer.wasBoughtInsteadOfBidding = false;
    const int marketValue = offer.carData->MarketValue();
    const int lowestPrice = QuickSellPrice(marketValue);
    // A start of 10,000 gives steps of 350 a tap and, above the lowest price, a band of 5,000 to
    // 15,000. An increase factor of 4 then climbs 1,400 a second, which four taps a second hold
    // level. A beginner starts at 7,500, with 10,000 as the top and 1.6 taps a second to hold.
    bidding = Bidding(offer.price, Config<AuctionsConfig>().priceIncreaseFactor, isBeginner, lowestPrice);
    biddingStarted = false;
    // A tip left from the previous round checks just biddingStarted and the tap count, which a
    // quick new start could satisfy.
    pendingTip.Kill();
    // The quick-sale price is the floor here too: a market value of 10,000 and a factor of 0.3
    // give 3,000, but a lowest price of 4,000 wins.
    buyNowOptionPrice = std::max(
        lowestPrice,
        TruncateToInt(RemoteConfigManager::Instance().parameters.buyNowOptionFactor * static_cast<float>(marketValue)));

    layout.auctionControls->SetActive(isAuction);
    layout.buyComponent->SetActive(!isAuction);
    layout.buyNowPrice->SetText(Utility::FormatPrice(offer.price));
    layout.buyNowOptionButton->SetText("<size=30>BUY NOW</size><br>" + Utility::FormatPrice(buyNowOptionPrice));
    layout.buyNowOptionButton->SetInteractable(!IsTutorialRunning());
    layout.bidButton->SetText("Negotiate");
    layout.bidButton->SetInteractable(true);
    layout.timer->SetActive(false);
    layout.currentPriceScroll->SetRange(bidding.minPrice, bidding.maxPrice);
    layout.minPrice->SetText(Utility::FormatPrice(static_cast<int>(bidding.minPrice)));
    layout.maxPrice->SetText(Utility::FormatPrice(static_cast<int>(bidding.maxPrice)));
    ShowPrice();
    browsingAllowed.Raise(true);

    // The exchange runs for beginners alone, so the flag stays clear until one of them sees an
    // auction. Enable is not called in this branch because closing the advice does it.
    if (isBeginner && !std::exchange(profile.marketIntroduced, true)) {
        ShowTappingAdvice("To buy this car <b>tap \"Negotiate\" as fast as you can </b> to bargain down.");
        LogIntroduction("auctions");
    } else if (isAuction && profile.auctionsCount <= kAuctionsWithHint) {
        biddingHelper.Enable();
    } else {
        biddingHelper.Disable();
    }
}

void BidPanel::BidButton() {
    if (IsTutorialRunning() && !std::exchange(tutorialActionPerformed, true)) {
        Hooks<TutorialHooks>().PerformNextTutorialAction();
    }
    if (!CheckSlot()) return;
    // The press that starts the auction is not a tap: the price stays and tapsDuringBidding
    // remains 0.
    if (biddingStarted) {
        bidding.Tap();
        ShowPrice();
        // Taps can come faster than the 0.4 seconds a pulse lasts, and two pulses would fight over
        // the scale.
        pulse.Kill();
        SolidButton& button = *layout.bidButton;
        pulse = Sequence(*this)
                    .Append(button.TweenScale(0.85f, 0.1f))
                    .Append(button.TweenScale(1.05f, 0.2f))
                    .Append(button.TweenScale(1, 0.1f));
        Haptics::Play(HapticPattern::SoftImpact);
    } else {
        StartBidding();
    }
    biddingHelper.OnPlayerTap();
}

void BidPanel::StartBidding() {
    biddingStarted = true;
    layout.bidButton->SetText("BARGAIN");
    layout.timer->SetActive(true);
    layout.buyNowOptionButton->SetInteractable(false);
    browsingAllowed.Raise(false);
    // ShowBiddingTip sets this flag, so a player who taps three times within the delay sees no tip
    // now but may in a later auction.
    if (InventoryManager::Profile().marketBiddingTipIntroduced) return;
    pendingTip = After(kTipDelay, [this] {
        if (biddingStarted && bidding.tapsDuringBidding < kTapsThatNeedNoTip) ShowBiddingTip();
    });
}

void BidPanel::Update() {
    if (!biddingStarted) return;
    // A tap never ends the auction itself; the next Update notices the price at the edge of the
    // band. AuctionFinished clears biddingStarted, so this happens once an auction.
    if (bidding.IsOver()) return AuctionFinished(false);
    bidding.Climb(Time().GameDelta());
    ShowPrice();
}

void BidPanel::OnDisable() {
    biddingStarted = false;
    biddingHelper.Disable();
}

void BidPanel::ShowPrice() {
    layout.currentPrice->SetText(Utility::FormatPrice(bidding.Price()));
    layout.currentPriceScroll->SetValue(bidding.currentPrice);
    // Compares the whole-number price that the label shows, and a price equal to the market value
    // still counts as a bargain.
    const bool isBargain = bidding.Price() <= currentAdvertisement->carData->MarketValue();
    layout.currentPriceScroll->SetColor(isBargain ? theme::kGo : theme::kStop);
    layout.timer->SetValue(bidding.timeLeft / bidding.auctionDuration);
}

void BidPanel::BuyButton() {
    biddingHelper.Disable();
    // A false answer ends the work here: if the surcharge goes through later, its paid callback
    // raises the event and shows the popup.
    if (!CheckSlot() || !PayOrOfferSurcharge(currentAdvertisement->price)) return;
    CarPurchasePopup::Instance().Show(currentAdvertisement->carData);
    purchased.Raise();
}

void BidPanel::BuyNowOptionButton() {
    if (!CheckSlot()) return;
    // Set before any payment, so that the offer already carries it when BuyCar receives it, by
    // either route.
    currentAdvertisement->wasBoughtInsteadOfBidding = true;
    AuctionFinished(true);
}

void BidPanel::AuctionFinished(bool isBuyNowOption) {
    biddingHelper.Disable();
    if (!isBuyNowOption) {
        AddSaturating(InventoryManager::Profile().auctionsCount, 1);
        AnalyticsManager::Instance().LogCustomEvent("auction-taps", bidding.tapsDuringBidding);
    }
    // The player is still tapping, and would dismiss whatever comes up.
    UIManager::BlockEventSystemForSeconds(0.7f);
    // Must be cleared before paying, or Update would finish the auction again while the surcharge
    // popup is open.
    biddingStarted = false;
    layout.bidButton->SetInteractable(false);

    // Time running out, the top of the band and the bottom all end in a purchase at the current
    // price.
    if (!PayOrOfferSurcharge(isBuyNowOption ? buyNowOptionPrice : bidding.Price())) return;
    if (isBuyNowOption) IntroduceBuyNowOption();
    if (!IsTutorialRunning()) CarPurchasePopup::Instance().Show(currentAdvertisement->carData);
    purchased.Raise();
}

bool BidPanel::PayOrOfferSurcharge(int price) {
    // The callbacks hold this copy, so they pay for the car that was offered even if the panel has
    // moved on to another.
    const AdvertisementPtr offer = currentAdvertisement;
    if (!IsForSale(*offer)) return false;
    if (price <= InventoryManager::Profile().softCurrency) {
        offer->carData->paidValue = price;
        InventoryManager::Instance().BuyCar(offer, true);
        return true;
    }
    const auto paid = [this, offer, price] {
        offer->carData->paidValue = price;
        // False here, against true for a cash purchase, because GemSurcharge has already taken the
        // cash and the gems. paidValue is still the full price.
        InventoryManager::Instance().BuyCar(offer, false, surcharge.CashPaid());
        purchased.Raise();
        CarPurchasePopup::Instance().Show(offer->carData);
    };
    const auto declined = [this] {
        if (IsActiveInHierarchy()) ResetAuction(currentAdvertisement);
    };
    surcharge.ShowGemEquivalentOfferPopup(price, {[this, offer] { return IsForSale(*offer); }, paid, declined});
    return false;
}

// An offer that a rebuild took off the list while it was open can still be bought, but no offer twice.
bool BidPanel::IsForSale(const AdvertisementData& offer) const {
    return std::ranges::count(InventoryManager::Profile().cars, offer.carData) == 0 &&
           Garages::Instance().HasEmptySlot(offer.carData->style);
}

bool BidPanel::CheckSlot() {
    const CarData::Style style = currentAdvertisement->carData->style;
    if (Garages::Instance().HasEmptySlot(style)) return true;
    // Takes the hand away before the popup opens; it stays away until something calls Enable
    // again.
    biddingHelper.Disable();
    DialogWindow::Instance().ShowNoSlotsPopup(style);
    return false;
}

void BidPanel::ShowTappingAdvice(std::string text) {
    biddingHelper.Disable();
    // Closing the bubble also sets the time running again.
    CharacterDialogPopup::Instance().Show({.text = std::move(text),
                                           .popupPosition = CharacterDialogPopup::PopupPosition::Top,
                                           .objectsToHighlight = {layout.bidButton},
                                           .closePopupCallback = Guard([this] { biddingHelper.Enable(); }),
                                           .targetTransform = layout.bidButton,
                                           .animationType = HandPointer::AnimationType::FastTap});
}

void BidPanel::ShowBiddingTip() {
    InventoryManager::Profile().marketBiddingTipIntroduced = true;
    ShowTappingAdvice("Tap \"Bargain\" as fast as you can to bargain down.");
    // Stops the climb and the timer while the player reads.
    Time().SetScale(0);
    UIManager::BlockEventSystemForSeconds(1);
    LogIntroduction("bidding-tip");
}

void BidPanel::IntroduceBuyNowOption() {
    // Reached after cash purchases alone, so one completed with gems leaves the introduction for
    // later.
    if (std::exchange(InventoryManager::Profile().marketBuyNowOptionIntroduced, true)) return;
    CharacterDialogPopup::Instance().Show({.text = "Great! You've used \"Buy Now\" option for the first time."});
    LogIntroduction("auctions-buy-now");
}

}  // namespace torvane
