/*
 * Opening a popup first asks the offer whether it can still be bought, then has the offer fill the
 * card. A tap on the buy button goes to the offer, which starts the store purchase; the rewards
 * are granted there and not here. The windows learn of the outcome through the offer's Purchased
 * event and close.
 */
#include "services/offers/offer_windows.h"

#include "core/analytics/analytics_manager.h"
#include "core/inventory/inventory_manager.h"
#include "services/offers/time_countdown.h"

namespace torvane {
namespace {

constexpr int kSalesBetweenOffers = 15;
constexpr const char* kWelcomePopupName = "WelcomePackPopup";

}  // namespace

SpecialOfferWindow::SpecialOfferWindow(SpecialOffer& specialOffer, Color color)
    : layout(BuildOfferPopupLayout(*this, specialOffer.data.title, specialOffer.data.tagline, color)),
      specialOffer(specialOffer) {
    layout.closeButton->OnClick(*this, [this] { Hide(); });
    layout.offer.buyButton->OnClick(*this, [this] { Buy(); });
    // Subscribed once for the window's life and not per opening, so OnOfferPurchased also runs for
    // a purchase delivered while the popup is closed.
    specialOffer.Purchased.Subscribe(*this, [this] { OnOfferPurchased(); });
}

void SpecialOfferWindow::Show() {
    if (specialOffer.CanBePurchased()) TryShow();
}

void SpecialOfferWindow::OnWillShow() {
    PopupWindow::OnWillShow();
    specialOffer.TryShow(layout.offer);
}

void SpecialOfferWindow::OnShown() {
    // The offer may have gone while the popup waited in the queue.
    if (!specialOffer.CanBePurchased()) Hide();
}

OneTimeOfferWindow::OneTimeOfferWindow(OneTimeOffer& offer) : SpecialOfferWindow(offer, theme::kGems) {
    InventoryManager::Instance().carsSoldChanged.Subscribe(*this, [this](int carsSold) {
        // Zero needs its own test because 0 % 15 is 0 as well. Sales 15, 30 and 45 ask for the
        // popup, and Show turns the request down once the offer is bought.
        if (carsSold > 0 && carsSold % kSalesBetweenOffers == 0) Show();
    });
}

void OneTimeOfferWindow::OnOfferPurchased() {
    AnalyticsManager::Instance().LogCustomEvent("onetime-pack-purchased", InventoryManager::Profile().carsSold);
    Hide();
}

WelcomePackPopup::WelcomePackPopup(TimedOffer& offer)
    : SpecialOfferWindow(offer, theme::kWarm),
      offer(offer),
      countdown(layout.offer.timeLabel->Add<TimeCountdown>(*layout.offer.timeLabel, TimeCountdown::Format::Full)) {
    layout.offer.timer->SetActive(true);
    countdown.Ended.Subscribe(*this, [this] { Hide(); });
}

void WelcomePackPopup::OnTutorialFinished() {
    if (offer.WasPurchased()) return;
    // The deadline has to be set before the popup opens, since its countdown reads it from the
    // profile.
    TimedOffer::Init();
    InventoryManager::SaveProfile();
    ShowFrom("tutorial");
}

void WelcomePackPopup::ShowFrom(std::string origin) {
    buyOrigin = std::move(origin);
    Show();
}

void WelcomePackPopup::OnWillShow() {
    SpecialOfferWindow::OnWillShow();
    countdown.Show();
    AnalyticsManager::Instance().LogPopupOpen({.popupName = kWelcomePopupName});
}

void WelcomePackPopup::OnWillHide() {
    SpecialOfferWindow::OnWillHide();
    countdown.Hide();
    AnalyticsManager::Instance().LogPopupExit(kWelcomePopupName);
}

void WelcomePackPopup::Buy() {
    // The offer keeps the origin because it reports it when the rewards are granted, which happens
    // after the store has answered.
    offer.buyOrigin = buyOrigin;
    SpecialOfferWindow::Buy();
}

}  // namespace torvane
